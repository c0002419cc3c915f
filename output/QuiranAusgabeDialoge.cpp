#include "output/QuiranAusgabeDialoge.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

namespace {

TDateiDialog& dateiDialog() {
    static TDateiDialog dialog;
    return dialog;
}

TTextDialog& textDialog() {
    static TTextDialog dialog;
    return dialog;
}

QString abbrechen() {
    return getLocalizedText(9607, QStringLiteral("Abbrechen"));
}

} // namespace

void setDateiDialog(TDateiDialog dialog) {
    dateiDialog() = std::move(dialog);
}

void setTextDialog(TTextDialog dialog) {
    textDialog() = std::move(dialog);
}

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

QString frageAusgabedatei(QWidget* owner, const QString& titel, const QString& filter,
                          const QString& endung) {
    TQuiranTools* tools = getToolsInstance();
    QString nummer;
    QString ordner;
    if (tools) {
        if (const TQuiranProjekt* p = tools->getProjektverwaltung())
            nummer = p->getProjektnummer();
        ordner = tools->getPathToProjectFolder();
        if (!QFileInfo(ordner).isDir())
            ordner = tools->getPathToSaveFolder();
    }
    // A project without number proposes its folder only.
    const QString vorschlag = nummer.isEmpty() ? ordner : QDir(ordner).filePath(nummer + endung);
    QString datei;
    if (dateiDialog()) {
        datei = dateiDialog()(owner, titel, vorschlag, filter);
    } else {
        QFileDialog dialog(owner, titel, vorschlag, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The overwrite question is the program's own, below.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setLabelText(QFileDialog::Accept, getLocalizedText(938, QStringLiteral("Speichern")));
        dialog.setLabelText(QFileDialog::Reject, abbrechen());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            datei = dialog.selectedFiles().constFirst();
    }
    if (datei.isEmpty())
        return QString();
    if (!datei.endsWith(endung, Qt::CaseInsensitive))
        datei += endung;
    if (QFileInfo::exists(datei) &&
        zeigeBestaetigung(
            getLocalizedText(3118, QStringLiteral("Datei exisitiert bereits.\r\nÜberschreiben?")), false) !=
            mrYes)
        return QString();
    return datei;
}
