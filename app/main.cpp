#include "app/QuiranFabriken.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpeicher.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "heating_pages/HeizungsSeiten.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QApplication>
#include <QSettings>

#include <exception>
#include <memory>

int main(int argc, char** argv) {
    behalteFreigegebenenSpeicher();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiran Pro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quiran Pro"));
    QApplication::setApplicationVersion(QStringLiteral(QUIRAN_VERSION));
    QApplication::setFont(standardSchrift(9));

    InstallHintHidePause(6000);
    setDialogService(std::make_unique<TQuiranStandardDialogService>());
    installiereQuiranFabriken();
    registriereProjektverwaltung();
    registriereHeizungsanlageSeiten();
    registriereAusgabe();

    // The modes decide where the services keep the user's data, so they are read before them.
    QStringList argumente = QCoreApplication::arguments();
    const QSettings programmEinstellungen(QSettings::IniFormat, QSettings::UserScope,
                                          QStringLiteral("Tervane"), QStringLiteral("Quiran pro"));
    const t_QuiranProgrammModi modi = leseProgrammModi(programmEinstellungen, argumente);

    int rc = 0;
    {
        // The domain base object and the services object live inside the application object's life.
        TQuiranLauf lauf(modi);
        lauf.tools()->setKommandozeile(argumente);
        std::unique_ptr<TfrmMainGUIRahmen> rahmen;
        try {
            rahmen = std::make_unique<TfrmMainGUIRahmen>();
        } catch (const std::exception& e) {
            zeigeFehler(QString::fromLocal8Bit(e.what()));
            return 1;
        }
        rahmen->show();
        rc = app.exec();
        rahmen.reset();
    }
    setDialogService(nullptr);
    return rc;
}
