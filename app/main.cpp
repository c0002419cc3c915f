#include "app/QuiranFabriken.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranBilder.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpeicher.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "output/QuiranSilbentrennung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QApplication>
#include <QSettings>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    behalteFreigegebenenSpeicher();
    // Qt takes the first thread that asks for its thread data as its main thread: this one, before the
    // start's pictures, fonts and database driver are read on a thread of their own while Qt connects to
    // the screen.
    QThread::currentThread();
    std::optional<TStartImVoraus> startVoraus(std::in_place,
                                              startBildDateien(TQuiranTools::bilderOrdnerFuer(
                                                  argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())),
                                              &ladeSqlTreiberVoraus);
    QApplication app(argc, argv);
    startVoraus->anwendungSteht();
    QApplication::setApplicationName(QStringLiteral("Quiran Pro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quiran Pro"));
    QApplication::setApplicationVersion(QStringLiteral(QUIRAN_VERSION));
    QApplication::setFont(standardSchrift(9));

    InstallHintHidePause(6000);
    setDialogService(std::make_unique<TQuiranStandardDialogService>());
    installiereQuiranFabriken();
    // The pages register themselves with the rows of the page lists that name them.
    registriereSeitenlisten();
    registriereProjektverwaltung();
    registriereHeizungsanlageSeiten();
    registriereModulSeiten();
    registriereAusgabe();

    // The modes decide where the services keep the user's data, so they are read before them.
    QStringList argumente = QCoreApplication::arguments();
    const QSettings programmEinstellungen(QSettings::IniFormat, QSettings::UserScope,
                                          QStringLiteral("Tervane"), QStringLiteral("Quiran pro"));
    const t_QuiranProgrammModi modi = leseProgrammModi(programmEinstellungen, argumente);

    // Screens, messages and dates speak the formats of the program's language, not the desktop's.
    TQuiranSpracheinstellungen::setLocaleFolgtSprache(true);
    // Reads the hyphenation patterns of a language when a document first needs them, and stops a reading
    // under way before the application object goes.
    TTrennmusterLeser trennmuster;
    int rc = 0;
    {
        // The domain base object and the services object live inside the application object's life.
        TQuiranLauf lauf(modi);
        lauf.tools()->setKommandozeile(argumente);
        std::unique_ptr<TfrmMainGUIRahmen> rahmen;
        QString fehler;
        try {
            rahmen = std::make_unique<TfrmMainGUIRahmen>();
        } catch (const std::exception& e) {
            fehler = QString::fromLocal8Bit(e.what());
        }
        // The start is built; what it did not need of the work ahead is not done any more.
        startVoraus.reset();
        if (!rahmen) {
            zeigeFehler(fehler);
            return 1;
        }
        rahmen->show();
        rc = app.exec();
        rahmen.reset();
    }
    setDialogService(nullptr);
    return rc;
}
