#pragma once

// The pages of the plant modules on the product database of the build and the program's part managers,
// with German number settings; and a program folder of their own whose engine folder may hold the engine
// the build made.

#include "../heating_pages/SeitenTestSupport.h"
#include "common/DatenbankRahmen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranMotorordner.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "modules/ModulFabriken.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// While it lives, the screens follow the number format of the program's language, as in the program; at its
// end the language, and the number format the tests run in, come back.
class TSprachformatDerBildschirme {
public:
    explicit TSprachformatDerBildschirme(TQuiranSpracheinstellungen* sprachen)
        : sprachen(sprachen), sprache(sprachen->getSprache()) {
        TQuiranSpracheinstellungen::setLocaleFolgtSprache(true);
    }
    ~TSprachformatDerBildschirme() {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), sprache);
        TQuiranSpracheinstellungen::setLocaleFolgtSprache(false);
        QLocale::setDefault(locale);
    }
    TSprachformatDerBildschirme(const TSprachformatDerBildschirme&) = delete;
    TSprachformatDerBildschirme& operator=(const TSprachformatDerBildschirme&) = delete;

private:
    TQuiranSpracheinstellungen* sprachen;
    t_SpracheZuID sprache;
    QLocale locale;
};

class ModulSeitenTest : public SeitenTest {
protected:
    // The program runs from programm, with the data of the build; with motor (a library file) its engine
    // folder holds that engine. The engine's library loaded before is let go.
    void eigenerProgrammordner(const QTemporaryDir& programm, const QString& motor = QString()) {
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ASSERT_TRUE(programm.isValid());
        const QString daten = QDir(tools->appPath + QStringLiteral("../share/quiran")).absolutePath();
        ASSERT_TRUE(QDir(daten).exists()) << daten.toStdString();
        ASSERT_TRUE(QDir().mkpath(programm.filePath(QStringLiteral("bin"))));
        ASSERT_TRUE(QDir().mkpath(programm.filePath(QStringLiteral("share"))));
        ASSERT_TRUE(QFile::link(daten, programm.filePath(QStringLiteral("share/quiran"))));
        tools->appPath = programm.filePath(QStringLiteral("bin")) + u'/';
        if (motor.isEmpty())
            return;
        const QString ordner = motorPfade(tools->appPath).ordner;
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_TRUE(QFile::copy(motor, ordner + HALVIX_BIBLIOTHEK));
    }

    TDatenbankRahmen rahmen{installiereModulFabriken};
};
