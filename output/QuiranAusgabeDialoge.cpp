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
    bool ok = false;
    const QString antwort = QInputDialog::getText(owner, titel, frage, QLineEdit::Normal, text, &ok);
    if (ok)
        text = antwort;
    return ok;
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
    const QString vorschlag = QDir(ordner).filePath(nummer + endung);
    QString datei = dateiDialog() ? dateiDialog()(owner, titel, vorschlag, filter)
                                  : QFileDialog::getSaveFileName(owner, titel, vorschlag, filter, nullptr,
                                                                 QFileDialog::DontConfirmOverwrite);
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
