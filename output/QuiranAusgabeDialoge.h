#pragma once

// The questions of the file outputs of the output page: where a file goes, and a line of text. Tests
// put their own answers in place, so that no test waits on a dialog.

#include <QString>

#include <functional>

class QWidget;

// Shows the save dialog with a proposed file and one filter; the empty text when cancelled.
using TDateiDialog = std::function<QString(QWidget* owner, const QString& titel, const QString& vorschlag,
                                           const QString& filter)>;
// nullptr restores the desktop's dialog.
void setDateiDialog(TDateiDialog dialog);

// Asks for one line of text; false when cancelled.
using TTextDialog =
    std::function<bool(QWidget* owner, const QString& titel, const QString& frage, QString& text)>;
void setTextDialog(TTextDialog dialog);
bool frageText(QWidget* owner, const QString& titel, const QString& frage, QString& text);

// Where an output file goes: the save dialog proposes the project number in the project's folder;
// the extension (".dxf") is appended when the chosen name does not end with it, and an existing file is
// replaced only after Yes to the overwrite question. The empty text when the user cancels or declines.
QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter, const QString& endung);
