#pragma once

// Applying the language-string table to a form, and the translated texts of the message dialogs.
//
// A form is a QWidget tree. The row's Formular is the form's objectName, its ControlName the
// objectName of a QObject anywhere below the form (empty: the form itself). The kinds map to:
//   Caption            QAction/QAbstractButton/QLabel text, QMenu/QGroupBox title; the form's
//                      window title; otherwise a writable "text" property
//   Text               "text" property (QLineEdit, QLabel, buttons), QPlainTextEdit/QTextEdit plain
//                      text, the edit text of an editable QComboBox
//   Hint               toolTip of a QWidget or QAction
//   Font.Name          font family of a QWidget
//   Lines.Strings      line Index of a QPlainTextEdit/QTextEdit that has more than Index lines
//   Items.Strings      item Index of a QComboBox that has more than Index items
//   EditMask           inputMask of a QLineEdit
//   Title, Filter, DefaultExt, FileName
//                      window title, name filters ("Text|*.txt|All|*.*" becomes "Text (*.txt)",
//                      "All (*.*)"), default suffix and selected file of a QFileDialog
//   PasswordChar       a non-empty text puts a QLineEdit into password echo mode (Qt draws its own
//                      mask character)
//   TabHints.Strings   tab tool tip Index of a QTabWidget that has more than Index tabs
//   Column.Caption     header text of column Index of a QTreeWidget or QTableWidget
// Other kinds, and targets of other classes, change nothing.

#include "foundation/SprachenStrings.h"

class QWidget;

// Applies the control rows of Form in Sprache; nothing for a null form.
void Translate(TSprachenStrings& Tabelle, QWidget* Form, TSprachen Sprache);

// Translates CResourceStrings() in Sprache and makes the standard buttons of every later dialog
// (yes, no, OK, cancel, help, abort, retry, ignore, yes to all, no to all) show them.
void TranslateResources(TSprachenStrings& Tabelle, TSprachen Sprache);
