/*
 * Asks the user where an output file goes or for one line of text, either through a function set
 * beforehand or through Qt's own dialogs. The file questions build a proposal from a start folder
 * and a cleaned file name, show the dialog, then pass the answer through the extension and
 * overwrite check and remember its folder. The set functions live in static holders shared by the
 * whole program, and an empty holder means the Qt dialog. An empty file name stands for both
 * cancelling and declining, and every later step passes it on untouched.
 */
#include "output/QuiranAusgabeDialoge.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>

namespace {

// The static inside the function is built on first use, so a setter may run during the start-up of
// another source file. The reference lets the setter and the question work on the same object.
TDateiDialog& dateiDialog() {
    static TDateiDialog dialog;
    return dialog;
}

TTextDialog& textDialog() {
    static TTextDialog dialog;
    return dialog;
}

TDateiFilterDialog& dateiFilterDialog() {
    static TDateiFilterDialog dialog;
    return dialog;
}

QString abbrechen() {
    return getLocalizedText(9607, QStringLiteral("Abbrechen"));
}

// The saved project number.
QString gespeicherteNummer() {
    TQuiranTools* tools = getToolsInstance();
    const TQuiranProjekt* p = tools ? tools->getProjektverwaltung() : nullptr;
    return p ? p->getProjektnummer() : QString();
}

const QString LETZTER_ORDNER = QStringLiteral("Ausgabe/LetzterOrdner");

// QSettings cannot be copied: the unnamed object is built directly in the caller's variable, and
// returning a named local would not compile.
QSettings benutzerEinstellungen() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"),
                     QStringLiteral("Quiran pro"));
}

// The folder the last output file went to, while it is there; else the project's folder, else the
// save folder.
QString startOrdner() {
    const QString letzter = benutzerEinstellungen().value(LETZTER_ORDNER).toString();
    if (!letzter.isEmpty() && QFileInfo(letzter).isDir())
        return letzter;
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return QString();
    const QString ordner = tools->getPathToProjectFolder();
    return QFileInfo(ordner).isDir() ? ordner : tools->getPathToSaveFolder();
}

// The output file's folder is where the next save dialog starts.
void merkeOrdner(const QString& datei) {
    // A cancelled or declined question arrives here as empty text and leaves the remembered folder
    // as it was.
    if (datei.isEmpty())
        return;
    QSettings einstellungen = benutzerEinstellungen();
    einstellungen.setValue(LETZTER_ORDNER, QFileInfo(datei).absolutePath());
}

// The number in the start folder, with the extension; the folder alone without a number.
QString ausgabeVorschlag(const QString& endung, const QString& nummer) {
    const QString ordner = startOrdner();
    // The text in nummer is already a finished file name, so "4711 Heizung" with ".dxf" becomes
    // "4711 Heizung.dxf" inside the folder.
    return nummer.isEmpty() ? ordner : QDir(ordner).filePath(nummer + endung);
}

// The chosen name with its extension; empty when an existing file is not to be replaced.
QString mitEndungUndErlaubnis(QString datei, const QString& endung) {
    if (datei.isEmpty())
        return QString();
    // This comes before the existence check, so that the question is about the file that will
    // really be written. With ".dxf", "Plan.DXF" stays as it is and "Plan.v2" becomes
    // "Plan.v2.dxf".
    if (!datei.endsWith(endung, Qt::CaseInsensitive))
        datei += endung;
    if (QFileInfo::exists(datei) &&
        zeigeBestaetigung(
            getLocalizedText(3118, QStringLiteral("Datei existiert bereits.\r\nÜberschreiben?")), true) !=
            mrYes)
        return QString();
    return datei;
}

// The desktop's save dialog; the program asks the overwrite question itself.
void richteSpeicherdialogEin(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog would check the name as typed, before the extension is appended, and the user
    // could be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept, getLocalizedText(938, QStringLiteral("Speichern")));
    dialog.setLabelText(QFileDialog::Reject, abbrechen());
}

} // namespace

// Trimming comes first, so a trailing line break vanishes instead of turning into "_". Characters
// are replaced one for one: "47/11:2" gives "47_11_2". Different numbers can therefore end in the
// same name.
QString dateinameAusNummer(const QString& nummer) {
    QString name = nummer.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

namespace {

// The part's name in the current language; empty for a value that names no part.
QString teilName(t_enumProgrammteil teil) {
    const t_ProgrammteilZeile* zeile = programmteilZeile(teil);
    return zeile ? getLocalizedTextRec(lokalisiert(zeile->name)).trimmed() : QString();
}

} // namespace

QString ausgabeDateiname(const QString& nummer, t_enumProgrammteil teil) {
    const QString n = nummer.trimmed();
    const QString name = teilName(teil);
    if (n.isEmpty() || name.isEmpty())
        return dateinameAusNummer(n);
    // Cleaning follows the joining, so the translated part name is covered as well.
    return dateinameAusNummer(n + QLatin1Char(' ') + name);
}

QString seitenbildDateiname(const QString& nummer, t_enumProgrammteil teil, int seite) {
    QString name = ausgabeDateiname(nummer, teil);
    // Without a number ausgabeDateiname drops the part's name too, so it is fetched again here and
    // cleaned.
    if (name.isEmpty())
        name = dateinameAusNummer(teilName(teil));
    return QStringLiteral("%1_%2.jpg").arg(name).arg(seite);
}

void setDateiDialog(TDateiDialog dialog) {
    dateiDialog() = std::move(dialog);
}

void setTextDialog(TTextDialog dialog) {
    textDialog() = std::move(dialog);
}

// The caller's text is the initial value and is overwritten by the Qt dialog only on OK. An empty
// line confirmed with OK still returns true.
bool frageText(QWidget* owner, const QString& titel, const QString& frage, QString& text) {
    if (textDialog())
        return textDialog()(owner, titel, frage, text);
    QInputDialog dialog(owner);
    dialog.setWindowTitle(titel);
    dialog.setLabelText(frage);
    dialog.setTextValue(text);
    dialog.setOkButtonText(getLocalizedText(2776, QStringLiteral("OK")));
    dialog.setCancelButtonText(abbrechen());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter, const QString& endung,
                          t_enumProgrammteil teil) {
    return frageAusgabedatei(owner, titel, filter, endung, gespeicherteNummer(), teil);
}

QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter, const QString& endung,
                          const QString& nummer, t_enumProgrammteil teil) {
    const QString vorschlag = ausgabeVorschlag(endung, ausgabeDateiname(nummer, teil));
    QString datei;
    if (dateiDialog()) {
        datei = dateiDialog()(owner, titel, vorschlag, filter);
    } else {
        QFileDialog dialog(owner, titel, vorschlag, filter);
        richteSpeicherdialogEin(dialog);
        // constFirst needs a list that is not empty, hence the second condition.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            datei = dialog.selectedFiles().constFirst();
    }
    // Answers of a set function take this path too, so they get the same extension and overwrite
    // question as the dialog's.
    datei = mitEndungUndErlaubnis(datei, endung);
    merkeOrdner(datei);
    return datei;
}

void setDateiFilterDialog(TDateiFilterDialog dialog) {
    dateiFilterDialog() = std::move(dialog);
}

t_Dateiwahl frageAusgabedatei(QWidget* owner, const QString& titel, const QStringList& filter,
                              const QStringList& endungen, int vorgewaehlt, t_enumProgrammteil teil) {
    // The two lists belong together by index. An empty list would also leave the clamp below
    // without a valid range.
    if (filter.isEmpty() || filter.size() != endungen.size())
        return {};
    // With three filters, a preselection of 5 becomes 2 and -1 becomes 0.
    vorgewaehlt = qBound(0, vorgewaehlt, int(filter.size()) - 1);
    const QString vorschlag =
        ausgabeVorschlag(endungen.at(vorgewaehlt), ausgabeDateiname(gespeicherteNummer(), teil));
    t_Dateiwahl wahl;
    if (dateiFilterDialog()) {
        wahl = dateiFilterDialog()(owner, titel, vorschlag, filter, vorgewaehlt);
    } else {
        QFileDialog dialog(owner, titel, vorschlag);
        dialog.setNameFilters(filter);
        dialog.selectNameFilter(filter.at(vorgewaehlt));
        richteSpeicherdialogEin(dialog);
        // The proposed name follows the chosen filter, so that "1234.d82" does not become "1234.d82.d81".
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filter, &endungen](const QString& f) {
                const qsizetype neu = filter.indexOf(f);
                const QString name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
                if (neu < 0 || name.isEmpty())
                    return;
                // Only a known extension is exchanged: for "1234.d82" and the new ".d81", the last
                // four characters are cut and "1234.d81" is selected. A name with none of the
                // extensions is left alone and gets its extension after the dialog.
                for (const QString& endung : endungen)
                    if (name.endsWith(endung, Qt::CaseInsensitive)) {
                        dialog.selectFile(name.left(name.size() - endung.size()) + endungen.at(neu));
                        return;
                    }
            });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            wahl.datei = dialog.selectedFiles().constFirst();
            wahl.filter = int(filter.indexOf(dialog.selectedNameFilter()));
        }
    }
    // indexOf gives -1 for an unknown filter, and a set function may return any index; both must
    // be in range before endungen is read.
    wahl.filter = qBound(0, wahl.filter, int(filter.size()) - 1);
    // The extension follows the filter finally chosen, not the preselected one. After a refusal
    // the file is empty, while the filter index stays set.
    wahl.datei = mitEndungUndErlaubnis(wahl.datei, endungen.at(wahl.filter));
    merkeOrdner(wahl.datei);
    return wahl;
}
