#include "app/QuiranFabriken.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/QuiranMessageBoxDialogService.h"
#include "foundation/gui/whandleForms.h"

#include <QApplication>
#include <QMainWindow>

#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quiran Pro"));
    QApplication::setApplicationVersion(QStringLiteral(QUIRAN_VERSION));

    InstallHintHidePause(6000);
    setDialogService(std::make_unique<TQuiranMessageBoxDialogService>());
    installiereQuiranFabriken();

    int rc = 0;
    {
        // The domain base object and the services object live inside the application object's life.
        TQuiranLauf lauf;
        QMainWindow fenster;
        fenster.setWindowTitle(QStringLiteral("Quiran Pro"));
        fenster.resize(1024, 700);
        try {
            lauf.tools()->starteProgramm();
            lauf.tools()->beendeStartVorgang();
        } catch (const std::exception& e) {
            zeigeFehler(QString::fromLocal8Bit(e.what()));
        }
        fenster.show();
        rc = app.exec();
    }
    setDialogService(nullptr);
    return rc;
}
