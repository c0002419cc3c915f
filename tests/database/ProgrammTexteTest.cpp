#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The program started as it ships: the settings load the texts of the system's language from the
// product database the build made, and every lookup answers from them.
TEST(ProgrammTexte, TheStartedProgramShowsTheTextsOfItsLanguage) {
    struct Fall {
        QLocale locale;
        const char* ja;
        const char* deutschland;
    };
    const Fall faelle[] = {
        {QLocale(QLocale::German, QLocale::Germany), "Ja", "Deutschland"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Yes", "Germany"},
        {QLocale(QLocale::Czech, QLocale::CzechRepublic), "Ano", "Německo"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.locale.name().toStdString());
        TQuiranFabriken fabriken;
        fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(fabriken));
        TQuiranSpracheinstellungen::setSystemLocale(f.locale);
        {
            TQuiranTestUmgebung umgebung;
            TQuiranTools* tools = umgebung.starteDienste();
            tools->setKommandozeile({QStringLiteral("quiran")});
            tools->starteProgramm();
            EXPECT_EQ(tools->getLocalizedString(2127, QStringLiteral("?")), QString::fromUtf8(f.ja));
            EXPECT_EQ(tools->getLocalizedString(3246, QStringLiteral("?")), QString::fromUtf8(f.deutschland));
            // An id without a row in the language keeps the default of the code.
            EXPECT_EQ(tools->getLocalizedString(99999, QStringLiteral("Vorgabe")), QStringLiteral("Vorgabe"));
            EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
        }
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }
}

} // namespace
