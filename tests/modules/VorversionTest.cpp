// Projects as the previous release saved them, one of every part, each calculated (the solar plant also
// with an evaporation temperature the user typed): each opens without a word and without anything to
// save, so that closing asks nothing, in the language it was saved in and in another; so does each once
// this release saved it.

#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "common/Vorversionsprojekte.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Vorversion : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        tools->beendeStartVorgang();
        tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    }
    void TearDown() override {
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ModulTest::TearDown();
    }
    TLocaleWahl locale{QLocale(QLocale::German, QLocale::Germany)};
};

TEST_F(Vorversion, AProjectOfThePreviousReleaseOpensQuietInEveryLanguage) {
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sp->getSprache();
    const struct {
        int sprache;
        QLocale locale;
    } sprachen[] = {{1, QLocale(QLocale::German, QLocale::Germany)},
                    {2, QLocale(QLocale::English, QLocale::UnitedKingdom)},
                    {3, QLocale(QLocale::Czech, QLocale::CzechRepublic)}};
    const auto oeffneStill = [&](const QString& nummer) {
        umgebung.dialoge->aufrufe.clear();
        ASSERT_TRUE(tools->ladeProjekt(nummer, QString()));
        EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty())
            << umgebung.dialoge->aufrufe.value(0).second.toStdString();
        EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    };
    for (const auto& s : sprachen) {
        sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(s.sprache));
        locale.setze(s.locale);
        for (const t_Vorversionsprojekt& p : VORVERSIONSPROJEKTE) {
            const QString nummer = QLatin1String(p.nummer);
            SCOPED_TRACE(nummer.toStdString() + " " + s.locale.name().toStdString());
            ASSERT_NO_FATAL_FAILURE(
                legeVorversionsprojekt(tools, QStringLiteral(QUIRAN_MODULTESTDATEN "/vorversion"), nummer));
            ASSERT_NO_FATAL_FAILURE(oeffneStill(nummer));
        }
    }
    // Saved by this release in the last language, each opens as quietly in the others.
    for (const t_Vorversionsprojekt& p : VORVERSIONSPROJEKTE) {
        const QString nummer = QLatin1String(p.nummer);
        ASSERT_TRUE(tools->ladeProjekt(nummer, QString()));
        bool erlaubnis = true;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage) << p.nummer;
    }
    for (const auto& s : sprachen) {
        sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(s.sprache));
        locale.setze(s.locale);
        for (const t_Vorversionsprojekt& p : VORVERSIONSPROJEKTE) {
            SCOPED_TRACE(std::string(p.nummer) + " saved again, " + s.locale.name().toStdString());
            ASSERT_NO_FATAL_FAILURE(oeffneStill(QLatin1String(p.nummer)));
        }
    }
    sp->aendereRegionUndSprache(sp->getRegion(), vorher);
}

} // namespace
