/*
 * Asks for a target file, has the tools object collect the articles and write them as an HTML
 * page, then opens the result. Each refusal returns before anything is written. The wait cursor
 * covers just the collecting and writing, not the dialogs.
 */
#include "foundation/gui/Zeichnungsuebersicht.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The hourglass for the length of a scope, also when the scope is left by an exception.
class TWarteCursor {
public:
    // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore
    // twice.
    TWarteCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWarteCursor(const TWarteCursor&) = delete;
    TWarteCursor& operator=(const TWarteCursor&) = delete;
};

} // namespace

bool saveZeichnungsuebersichtHtml(QWidget* AOwner, TQuiranTools* tools, t_enumProgrammteil programmteil,
                                  t_AusdruckOptionen& optionen) {
    if (!tools)
        return false;
    // This changes the caller's options, and the value stays set even when the user cancels.
    optionen.nurQuiranArtikel = true;

    QFileDialog dialog(AOwner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is the program's own, below.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(QStringLiteral("HTML (*.htm)"));
    dialog.selectFile(optionen.nummer);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString dateiname = dialog.selectedFiles().constFirst();
    if (dateiname.isEmpty())
        return false;
    // "plan" becomes "plan.htm", while "plan.html" already contains the suffix and stays. The
    // existence check below needs this final name.
    if (!dateiname.contains(QStringLiteral(".htm")))
        dateiname += QStringLiteral(".htm");
    if (QFileInfo::exists(dateiname) &&
        zeigeBestaetigung(
            tools->getLocalizedString(3118, QStringLiteral("Datei exisitiert bereits.\r\nÜberschreiben?")),
            true) != mrYes)
        return false;

    bool geschrieben = false;
    {
        // Destroyed at the end of the block, so the normal cursor is back before the page opens.
        const TWarteCursor warten;
        const t_ArrQuiranInputDatanormArtikel artikel =
            tools->zeichnungsuebersichtArtikel(programmteil, optionen.nurQuiranArtikel);
        geschrieben = tools->saveZeichnungsuebersichtHtml(dateiname, optionen, artikel);
    }
    if (geschrieben)
        ExecuteShell(dateiname);
    return geschrieben;
}
