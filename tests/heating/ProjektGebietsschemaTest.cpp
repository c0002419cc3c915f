#include "HeizungTestSupport.h"

#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "modules/ModulFabriken.h"

#include <QDate>

namespace {

struct TGebiet {
    const char* name;
    QLocale locale;
    t_enumRegionen region;
};

void PrintTo(const TGebiet& g, std::ostream* os) {
    *os << g.name;
}

const TGebiet GEBIETE[] = {
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), GERMANY},
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), INTERNATIONAL},
    {"cs_CZ", QLocale(QLocale::Czech, QLocale::CzechRepublic), CZECHIA},
};

// A project saved under one language and region and opened under another: the header's date is the
// same day, shown the new locale's way, and the plant's values are the same numbers.
class ProjektUnterGebietsschema : public HeizungTest,
                                  public ::testing::WithParamInterface<std::tuple<TGebiet, TGebiet>> {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        installiereModulFabriken(f);
        setQuiranFabriken(std::move(f));
        HeizungTest::SetUp();
    }
    void TearDown() override {
        HeizungTest::TearDown();
        setQuiranFabriken({});
    }
};

TEST_P(ProjektUnterGebietsschema, OpensWithTheSameDateAndValues) {
    const auto& [gespeichert, geoeffnet] = GetParam();
    const QDate tag(2025, 3, 4);

    QLocale::setDefault(gespeichert.locale);
    region(gespeichert.region);
    tools->neuesProjekt();
    TAnlagenVorlage v;
    v.vorlauf = 82.5;
    v.ruecklauf = 61.5;
    v.statisch = 1.75;
    auto* heizung = anlage(v);
    heizung->getSystem()->setSonstigerInhalt(55.5);
    heizung->getErzeuger()->getErzeugerElement(0)->setInhalt(123.456);
    TQuiranProjekt* kopf = tools->getProjektverwaltung();
    kopf->setProjektnummer(QStringLiteral("Rundreise"));
    // The user types the date as the locale shows it.
    kopf->setDatum(QLocale().toString(tag, QLocale::ShortFormat));
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);

    QLocale::setDefault(geoeffnet.locale);
    region(geoeffnet.region);
    tools->neuesProjekt();
    umgebung.dialoge->antworten({mrYes});
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Rundreise"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getDatum(), TQuiranProjekt::datumAnzeige(tag));
    const auto* geladen = tools->getHeizungsanlage();
    ASSERT_NE(geladen, nullptr);
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getVorlauf(), 82.5);
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getRuecklauf(), 61.5);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getStatisch(), 1.75);
    EXPECT_DOUBLE_EQ(geladen->getSystem()->getSonstigerInhalt(), 55.5);
    EXPECT_DOUBLE_EQ(geladen->getErzeuger()->getErzeugerElement(0)->getInhalt(), 123.456);
}

INSTANTIATE_TEST_SUITE_P(Paare, ProjektUnterGebietsschema,
                         ::testing::Combine(::testing::ValuesIn(GEBIETE), ::testing::ValuesIn(GEBIETE)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_nach_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
