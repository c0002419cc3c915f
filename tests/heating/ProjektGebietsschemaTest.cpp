/*
 * Saves a project, starts a new one and loads the saved one back through the shared tools object,
 * then checks what came back. The first test does this for pairs of locale and region, with the
 * default locale switched between save and load. The second asks for unsaved changes after saves,
 * edits and loads, ending with a stored value the load has to correct. In both, the new project
 * before the load makes the later checks read values from the file instead of those still in
 * memory.
 */
#include "HeizungTestSupport.h"

#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// The name becomes part of the generated test name, so it has to be unique and made of letters,
// digits and underscores.
struct TGebiet {
    const char* name;
    QLocale locale;
    t_enumRegionen region;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TGebiet.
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
class ProjektUnterGebietsschema : public HeizungMitModulenTest,
                                  public ::testing::WithParamInterface<std::tuple<TGebiet, TGebiet>> {};

TEST_P(ProjektUnterGebietsschema, OpensWithTheSameDateAndValues) {
    const auto& [gespeichert, geoeffnet] = GetParam();
    // Day and month are both below 13, so a swapped order gives a valid but different date: US
    // 3/4/25 read day first is 3 April.
    const QDate tag(2025, 3, 4);

    // Set before the date is formatted, because a default-constructed QLocale takes the default of
    // that moment.
    QLocale::setDefault(gespeichert.locale);
    region(gespeichert.region);
    tools->neuesProjekt();
    TAnlagenVorlage v;
    v.vorlauf = 82.5;
    v.ruecklauf = 61.5;
    v.statisch = 1.75;
    auto* heizung = anlage(v);
    heizung->getSystem()->setSonstigerInhalt(55.5);
    // Three decimals expose a wrong separator: German reads the point as a grouping sign, which
    // turns 123.456 into 123456.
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
    // Queued before the load, so a question raised during it finds its answer.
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

// Three by three gives nine ordered pairs, including each locale with itself as the plain case.
INSTANTIATE_TEST_SUITE_P(Paare, ProjektUnterGebietsschema,
                         ::testing::Combine(::testing::ValuesIn(GEBIETE), ::testing::ValuesIn(GEBIETE)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_nach_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace

namespace {

// Whether the project differs from what was saved, loaded or started new.
class UngesicherteAenderungen : public ProjektUnterGebietsschema {};

// Run without a parameter, so GetParam() must not be called here.
TEST_F(UngesicherteAenderungen, ALoadIsTheSavedStateAndOnlyARealChangeDiffersFromIt) {
    region(GERMANY);
    tools->neuesProjekt();
    auto* heizung = anlage();
    heizung->berechneLoesung(false, false);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Stand"));
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    heizung->getSystem()->setSonstigerInhalt(55.5);
    EXPECT_TRUE(tools->hatUngesicherteAenderungen());
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());

    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Stand"), QString()));
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    // The answer comes from the loaded state every time it is asked.
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    tools->getHeizungsanlage()->getSystem()->setSonstigerInhalt(60.0);
    EXPECT_TRUE(tools->hatUngesicherteAenderungen());
    // Back at the saved 55.5 the project counts as unchanged, so the answer depends on the values
    // and not on whether a setter ran.
    tools->getHeizungsanlage()->getSystem()->setSonstigerInhalt(55.5);
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    tools->getProjektverwaltung()->setBezeichnung(QStringLiteral("Turnhalle"));
    EXPECT_TRUE(tools->hatUngesicherteAenderungen());

    // A load that corrects a value out of its limits is no change; a change after it is one.
    QString teile = tools->createXML();
    static const QRegularExpression leistung(QStringLiteral("<leistung>100</leistung>"));
    // Without a match the replacement would do nothing and the correction below would go untested.
    ASSERT_TRUE(teile.contains(leistung));
    teile.replace(leistung, QStringLiteral("<leistung>40000</leistung>"));
    ASSERT_TRUE(tools->saveFileForProject(teile, EXT_TEILE));
    // Neither round saves, so both load the same edited file; the second then moves 55.5 to 70.
    for (const bool aendern : {false, true}) {
        SCOPED_TRACE(aendern);
        tools->neuesProjekt();
        ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Stand"), QString()));
        const auto* erzeuger = tools->getHeizungsanlage()->getErzeuger()->getErzeugerElement(0);
        // Proves the load did correct the value, 40000 to 30000, before the change check relies on
        // it.
        ASSERT_EQ(erzeuger->getLeistung(), 30000);
        if (aendern)
            tools->getHeizungsanlage()->getSystem()->setSonstigerInhalt(70.0);
        EXPECT_EQ(tools->hatUngesicherteAenderungen(), aendern);
        EXPECT_EQ(tools->hatUngesicherteAenderungen(), aendern);
    }
}

} // namespace
