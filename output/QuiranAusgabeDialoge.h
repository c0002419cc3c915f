#pragma once

// The questions of the file outputs of the output page: where a file goes, and a line of text. Tests
// put their own answers in place, so that no test waits on a dialog.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>
#include <QStringList>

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

// Where an output file of a part goes: the save dialog proposes the project number and the part's name
// (ausgabeDateiname) in the folder the last output file went to (kept in the user's settings), else in the
// project's folder, else in the save folder; the extension (".dxf") is appended when the chosen name does
// not end with it, and an existing file is replaced only after Yes to the overwrite question. The empty
// text when the user cancels or declines.
QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter, const QString& endung,
                          t_enumProgrammteil teil);
// As above, proposing the given number (the one on the output page, saved or not) instead of the saved one.
QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter, const QString& endung,
                          const QString& nummer, t_enumProgrammteil teil);
// A project number as a file name: trimmed, and every character that no file name may hold (a path
// separator, a colon, a wildcard) replaced by "_".
QString dateinameAusNummer(const QString& nummer);
// The name, without extension, an output file of the part is proposed under: the project number and, after
// a blank, the part's name in the current language, so that the parts of one project propose files of their
// own; made a file name as dateinameAusNummer does. Empty without a number (the dialog then opens on the
// folder alone); the number alone for a value that names no part.
QString ausgabeDateiname(const QString& nummer, t_enumProgrammteil teil);
// The file name of the picture of page seite (counted from 1) of the part's printout: ausgabeDateiname, "_",
// the page number and ".jpg"; the part's name alone stands for ausgabeDateiname without a number, so that
// the pictures of two parts never share a name.
QString seitenbildDateiname(const QString& nummer, t_enumProgrammteil teil, int seite);

// The file chosen in a save dialog with several filters, and the index of the filter it was chosen
// under; the empty file when the user cancels or declines.
struct t_Dateiwahl {
    QString datei;
    int filter = 0;
};
// Shows the save dialog with several filters, the one at vorgewaehlt preselected.
using TDateiFilterDialog =
    std::function<t_Dateiwahl(QWidget* owner, const QString& titel, const QString& vorschlag,
                              const QStringList& filter, int vorgewaehlt)>;
// nullptr restores the desktop's dialog.
void setDateiFilterDialog(TDateiFilterDialog dialog);
// As the dialog with one filter, with one extension per filter: the chosen filter's extension is proposed,
// appended and checked for an existing file.
t_Dateiwahl frageAusgabedatei(QWidget* owner, const QString& titel, const QStringList& filter,
                              const QStringList& endungen, int vorgewaehlt, t_enumProgrammteil teil);
