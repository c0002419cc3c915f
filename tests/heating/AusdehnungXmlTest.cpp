/*
 * Checks that a heating plant survives being written to XML and read back, and what becomes of
 * input that is incomplete, malformed or outside the limits. The central comparison is text
 * against text: write, load, write again. The flag given to installiere separates two ways of
 * loading: a stored project keeps its figures as they are, a template passes them through the
 * setters. The last test goes through the program's own factories to add a plant from the
 * new-project template.
 */
#include "HeizungTestSupport.h"

#include <QRegularExpression>

#include "foundation/Vizuruz_Converter.h"
#include "modules/ModulFabriken.h"

namespace {

// Every input written and read back gives the same XML: the stored fields survive, and the derived
// elements written for the outputs are recomputed, not read.
class XmlRundreise : public HeizungTest, public ::testing::WithParamInterface<bool> {
protected:
    // The suite runs once as it is and once with the German locale, whose decimal comma would
    // spoil the text if a number were written or read through the default locale.
    void SetUp() override {
        HeizungTest::SetUp();
        if (GetParam())
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Fills the plant with values that differ from the proposals and mostly have decimals, so a
    // field that is lost or rounded shows up as a difference in the XML.
    TAusdehnungBerechnung* vielfaeltigeAnlage() {
        TAnlagenVorlage v;
        v.berechnungsart = MITTLERE_ANLAGENTEMPERATUR;
        v.vorlauf = 90.0;
        v.ruecklauf = 75.0;
        v.frostschutz = 30.0;
        v.statisch = 1.7;
        auto* heizung = anlage(v);
        auto* T = heizung->getTemperaturen();
        T->setExpertenmodus(true);
        // The return is already 75 from the template; it is sent again with permission so that the
        // upstream vessel is chosen in expert mode.
        T->setRuecklauf(75.0, true);
        T->setSTB(101.3);
        auto* D = heizung->getDruecke();
        D->setMindestbetrieb(2.25, false);
        D->setAnsprech(4.5, false);
        D->setAnlagenend(3.7, false);
        D->setExpertenmodus(true);
        auto* E = heizung->getErzeuger();
        E->addErzeugerElement(5, 250, -1, 120.0);
        E->getErzeugerElement(0)->setInhalt(123.456);
        E->setEinzelabsicherung(true);
        E->setVermeideEntspannungstopf(true);
        auto* S = heizung->getSystem();
        S->setSonstigerInhalt(55.5);
        S->setPufferspeicher(800);
        t_arrDNLaengen laengen{};
        laengen[2] = 40;
        laengen[7] = 12;
        // The volume is calculated from the same lengths, so the two stored figures agree.
        S->setArrLaengenBeiDNs(laengen, TSolaranlageRohrleitungen::dnGesamtInhalt(laengen));
        t_arrAusdehnungHeizflaechenFBH rows{};
        // Row 0 stays empty on purpose: the position of a row has to survive as well, not just its
        // content.
        rows[1] = {16.5, 0.1, 42.25};
        S->addSystemElementLeist(5, 30, rows, -1);
        // The first circuit is entered by share and has its own temperatures, the second is
        // entered by power and has a typed content, so both ways of entry are written.
        S->getSystemElement(0)->setAnteil(60.5);
        S->getSystemElement(0)->setVorlauf(80.0);
        S->getSystemElement(0)->setRuecklauf(62.5);
        S->getSystemElement(1)->setInhalt(321.0);
        auto* A = heizung->getAnforderungen();
        // Marks the requirements as opened, which is why the flag for the first opening reads
        // false after loading.
        A->firstAnforderungenSetting();
        A->setWasserhaerte(17.5);
        A->setEntgasungGewaehlt(1);
        A->setEntschlSchutzErzeuger(true);
        A->setEntschlSchutzDurchGewaehlt(2);
        A->setHoehe(1800);
        A->setDurchmesser(750);
        A->setMehrpumpenanlage(DOPPELAGGREGAT);
        return heizung;
    }
};

// Each part is first loaded alone from the XML of the whole plant, so its loader has to find its
// own section among the others. Then the whole plant is loaded in one go.
TEST_P(XmlRundreise, EveryInputReadsBackWhatItWrote) {
    auto* heizung = vielfaeltigeAnlage();
    const QString ganz = heizung->createXML();

    auto* T = heizung->getTemperaturen();
    EXPECT_EQ(TAusdehnungTemperaturen::loadXML(tools, heizung, ganz, false, HEIZUNGSANLAGE)->createXML(),
              T->createXML());
    EXPECT_EQ(TAusdehnungDruecke::loadXML(tools, ganz, false, HEIZUNGSANLAGE)->createXML(),
              heizung->getDruecke()->createXML());
    const auto erzeuger = TAusdehnungErzeuger::loadXML(tools, ganz, false, HEIZUNGSANLAGE);
    EXPECT_EQ(erzeuger->createXML(), heizung->getErzeuger()->createXML());
    EXPECT_EQ(erzeuger->anzahlElemente(), 2);
    // The system is loaded with the generators and the temperatures, because its circuits take
    // their power and, without own values, their flow and return from them.
    EXPECT_EQ(TAusdehnungSystem::loadXML(tools, ganz, false, heizung->getErzeuger(), T)->createXML(),
              heizung->getSystem()->createXML());
    EXPECT_EQ(TAusdehnungAnforderungen::loadXML(tools, ganz, false, HEIZUNGSANLAGE)->createXML(),
              heizung->getAnforderungen()->createXML());

    // The whole plant, through the program-services object as a stored project.
    auto* geladen = installiere(TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, ganz, false), false);
    EXPECT_EQ(geladen->createXML(), ganz);
    // Equal XML cannot reveal a field that is never written, so single values are compared with
    // what was entered.
    EXPECT_TRUE(geladen->getTemperaturen()->isManualSTB());
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getSTB(), 101.3);
    EXPECT_EQ(geladen->getTemperaturen()->getMembranschutzGewaehlt(), VORSCHALTGEFAESS);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getAnlagenend(), 3.7);
    EXPECT_TRUE(geladen->getDruecke()->isManualAnlagenend());
    EXPECT_DOUBLE_EQ(geladen->getErzeuger()->getErzeugerElement(0)->getInhalt(), 123.456);
    EXPECT_DOUBLE_EQ(geladen->getErzeuger()->getErzeugerElement(1)->getPrimaertemperatur(), 120.0);
    EXPECT_TRUE(geladen->getErzeuger()->getEinzelabsicherung());
    const auto* kreis = geladen->getSystem()->getSystemElement(0);
    EXPECT_TRUE(kreis->getTemperaturenManuell());
    EXPECT_DOUBLE_EQ(kreis->getRuecklauf(), 62.5);
    EXPECT_DOUBLE_EQ(kreis->getAnteil(), 60.5);
    EXPECT_DOUBLE_EQ(geladen->getSystem()->getSystemElement(1)->getArrHeizflaechenFBH()[1].flaeche, 42.25);
    EXPECT_EQ(geladen->getSystem()->getArrLaengenBeiDNs()[7], 12);
    EXPECT_EQ(geladen->getAnforderungen()->getEntgasungGewaehlt(), 1);
    EXPECT_DOUBLE_EQ(geladen->getAnforderungen()->getWasserhaerte(false), 17.5);
    EXPECT_EQ(geladen->getAnforderungen()->getMehrpumpenanlage(), DOPPELAGGREGAT);
    EXPECT_FALSE(geladen->getAnforderungen()->getAnforderungenDasErsteMalGeoeffnet());
}

// false keeps the locale as it is, true switches to German.
INSTANTIATE_TEST_SUITE_P(Gebietsschema, XmlRundreise, ::testing::Values(false, true));

using XmlLesen = HeizungTest;

// The XML is altered as text to hold figures that the setters would not let through.
TEST_F(XmlLesen, StoredValuesAreTakenAsTheyAreAndDerivedOnesIgnored) {
    auto* heizung = anlage();
    QString xml = heizung->createXML();
    // Out of its limits in the file: a stored project keeps it; the derived expansion is recomputed.
    xml.replace(QStringLiteral("<frostschutz>0.000000000</frostschutz>"),
                QStringLiteral("<frostschutz>10.000000000</frostschutz>"));
    const int a = xml.indexOf(QStringLiteral("<ausdehnung>"));
    const int b = xml.indexOf(QStringLiteral("</ausdehnung>"));
    // Makes sure that both tags were found in this order, since the length b - a is used next.
    ASSERT_GT(b, a);
    // Replaces everything from the opening tag up to the closing one, which stays in place; the
    // opening tag is therefore part of the new text.
    xml.replace(a, b - a, QStringLiteral("<ausdehnung>99"));
    auto* geladen = installiere(TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, xml, false), false);
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getFrostschutz(), 10.0);
    // The share is in percent when stored and a fraction in the formula, so 10 becomes 0.1. A
    // result of 99 would mean that the written output had been read back.
    EXPECT_NEAR(geladen->getTemperaturen()->ausdehnung(),
                TAusdehnungTemperaturen::ausdehnungsfaktor(70, 10, 0.1) * 100.0, 1e-12);

    // A template passes the same value through its setter.
    auto* neu = installiere(TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, xml, false), true);
    // 10 % lies below the least dosage, so the setter raises it to 25.
    EXPECT_DOUBLE_EQ(neu->getTemperaturen()->getFrostschutz(), 25.0);
}

// The plant's temperatures cannot be reached while a stored plant is being built, so its vapour
// pressure reads 0 then: loading must not re-propose the pressures that were proposed with it.
TEST_F(XmlLesen, PressuresProposedAboveTheVapourPressureLoadUnchanged) {
    // The assertions first establish that the pressure is a proposal containing the vapour
    // pressure. Proposed again with a vapour pressure of 0, it would come out as 1.0 + 0.2 = 1.2
    // instead of 1.63.
    auto* heizung = anlage();
    heizung->getTemperaturen()->setExpertenmodus(true);
    heizung->getTemperaturen()->setSTB(110.0);
    const auto* D = heizung->getDruecke();
    ASSERT_DOUBLE_EQ(D->getZulauf(), 0.0);
    ASSERT_DOUBLE_EQ(D->getMindestbetrieb(), 1.63); // pst 1.0 + vapour pressure 0.43 + margin 0.2
    ASSERT_FALSE(D->isManualMindestbetrieb());
    const QString xml = heizung->createXML();
    auto* geladen = installiere(TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, xml, false), false);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getMindestbetrieb(), 1.63);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getAnsprech(), 3.0);
    EXPECT_FALSE(geladen->getDruecke()->isManualMindestbetrieb());
    EXPECT_EQ(geladen->createXML(), xml);
}

TEST_F(XmlLesen, MissingLimiterSettingAndEmptyInputs) {
    auto* heizung = installiere(QStringLiteral("<temperaturen><vorlauf>80</vorlauf><ruecklauf>60</ruecklauf>"
                                               "<regler>80</regler></temperaturen>"),
                                false);
    // Without a stored limiter one is proposed from the set point: 80 + 5 = 85.
    EXPECT_DOUBLE_EQ(heizung->getTemperaturen()->getSTB(), 85.0);
    EXPECT_EQ(heizung->getErzeuger()->anzahlElemente(), 0);
    EXPECT_EQ(heizung->getSystem()->anzahlElemente(), 0);
    // Missing pressures pass their setters: p0 is proposed, a missing valve is raised to its minimum.
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getStatisch(), 0.2);
    // The proposal is the static pressure plus the margin, 0.2 + 0.2 = 0.4.
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getMindestbetrieb(), 0.4);
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getAnsprech(), 1.5);
    // The raised valve pressure counts as set by hand, because it went through its setter and was
    // not proposed.
    EXPECT_TRUE(heizung->getDruecke()->isManualAnsprech());
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getAnlagenend(), 1.0);
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getNachspeise(), 2.5);
    const QString xml = heizung->createXML();
    // The order of the elements is part of the format: temperatures first, the stored result
    // directly after the requirements, the sizings last.
    EXPECT_TRUE(
        xml.startsWith(QStringLiteral("<heizungsanlage><temperaturen><berechnungsart>0</berechnungsart>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("</anforderungen><quiran4Ergebnis>")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</ergebnisAuslegung></heizungsanlage>")));
}

// Both lists hold an element with an unclosed typ. Such a list loads as empty instead of with
// half-read entries, and the rest of the plant is still built.
TEST_F(XmlLesen, MalformedListLoadsEmpty) {
    auto* heizung =
        installiere(QStringLiteral("<erzeuger><erzeugerListe><erzeuger><typ>2</erzeuger>"
                                   "</erzeugerListe></erzeuger><system><verbraucherListe><verbraucher>"
                                   "<typ></verbraucherListe></system>"),
                    false);
    EXPECT_EQ(heizung->getErzeuger()->anzahlElemente(), 0);
    EXPECT_EQ(heizung->getSystem()->anzahlElemente(), 0);
}

TEST_F(XmlLesen, UnderfloorRows) {
    t_arrAusdehnungHeizflaechenFBH rows{};
    // Rows 1 and 3 stay zero, so the loop below also checks that the gaps come back in their
    // places.
    rows[0] = {14, 0.15, 100};
    rows[2] = {20, 0.2, 12.5};
    const QString xml = TAusdehnungSystemElement::createArrHeizflaechenFBHXML(rows);
    EXPECT_TRUE(
        xml.startsWith(QStringLiteral("<heizkreise><heizflaeche><durchmesser>14.000000000</durchmesser>")));
    // The volume of a row is written along with it: 100 / 0.15 m of pipe at 0.1539 litres per
    // metre make 102.625.
    EXPECT_TRUE(xml.contains(QStringLiteral("<inhalt>102.625")));
    const t_arrAusdehnungHeizflaechenFBH zurueck = TAusdehnungSystemElement::loadArrHeizflaechenFBH(xml);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(zurueck[i].durchmesser, rows[i].durchmesser);
        EXPECT_DOUBLE_EQ(zurueck[i].abstand, rows[i].abstand);
        EXPECT_DOUBLE_EQ(zurueck[i].flaeche, rows[i].flaeche);
    }
    // An empty text still gives four rows, with zeros in the last one, so callers can index them
    // without a check.
    const t_arrAusdehnungHeizflaechenFBH leer = TAusdehnungSystemElement::loadArrHeizflaechenFBH(QString());
    EXPECT_DOUBLE_EQ(leer[3].flaeche, 0.0);
}

} // namespace

namespace {

TEST_F(XmlLesen, StoredResultsSurviveASave) {
    const QString ergebnisse = QStringLiteral("<quiran4Ergebnis><vorhanden>1</vorhanden><typ>N 200</typ>"
                                              "<volumen>200</volumen><anzahl>1</anzahl></quiran4Ergebnis>");
    QString inhalt = TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, anlage()->createXML(), false);
    // The written plant already contains this element, so it is taken out before the filled one is
    // added; otherwise there would be two.
    inhalt.remove(QRegularExpression(QStringLiteral("<quiran4Ergebnis>.*</quiran4Ergebnis>")));
    auto* geladen = installiere(inhalt + ergebnisse, false);
    EXPECT_TRUE(geladen->getQuiran4Ergebnis().Vorhanden);
    EXPECT_EQ(geladen->getQuiran4Ergebnis().Typ, QStringLiteral("N 200"));
    // The result was appended at the end of the input but is written back word for word in its
    // fixed place after the requirements.
    EXPECT_TRUE(geladen->createXML().contains(QStringLiteral("</anforderungen>") + ergebnisse));
    // A plant without sizings still writes the (empty) element of its sizings.
    EXPECT_TRUE(anlage()->createXML().contains(QStringLiteral("<ergebnisAuslegung>")));
}

} // namespace

namespace {

// A heating plant added to a project starts from the new-project template of the data folder.
TEST_F(XmlLesen, NewPlantFromTheTemplate) {
    // The factories are filled in a local object first and then handed over as a whole; they have
    // to be in place before integriereDaten builds the plant.
    TQuiranFabriken f;
    installiereModulFabriken(f);
    setQuiranFabriken(std::move(f));
    tools->neuesProjekt();
    bool regionGleich = false;
    const bool integriert = tools->integriereDaten(XmlBereich::heizungsanlage, regionGleich, false, false);
    // Reset before the first assertion: a failing ASSERT leaves the function at once and would
    // otherwise keep the factories installed for the tests that follow.
    setQuiranFabriken({});
    ASSERT_TRUE(integriert);
    const auto* heizung = tools->getHeizungsanlage();
    ASSERT_NE(heizung, nullptr);
    const auto* T = heizung->getTemperaturen();
    EXPECT_EQ(T->getBerechnungsart(), EN12828);
    EXPECT_DOUBLE_EQ(T->getVorlauf(), 70.0);
    EXPECT_DOUBLE_EQ(T->getRuecklauf(), 50.0);
    EXPECT_DOUBLE_EQ(T->getSTB(), 75.0);
    EXPECT_FALSE(T->isManualSTB());
    const auto* D = heizung->getDruecke();
    EXPECT_DOUBLE_EQ(D->getStatisch(), 1.5);
    // The static pressure plus the margin, 1.5 + 0.2 = 1.7; the limiter of 75 adds no vapour
    // pressure.
    EXPECT_DOUBLE_EQ(D->getMindestbetrieb(), 1.7);
    EXPECT_DOUBLE_EQ(D->getAnsprech(), 3.0);
    EXPECT_DOUBLE_EQ(D->getAnlagenend(), 2.5);
    EXPECT_DOUBLE_EQ(D->getNachspeise(), 4.0);
    // The template's pressures must arrive as proposals, or they would no longer follow when the
    // user changes the plant.
    EXPECT_FALSE(D->isManualMindestbetrieb() || D->isManualAnsprech() || D->isManualAnlagenend() ||
                 D->isManualNachspeise());
    ASSERT_EQ(heizung->getErzeuger()->anzahlElemente(), 1);
    EXPECT_EQ(heizung->getErzeuger()->gesamtLeistung(), 100);
    ASSERT_EQ(heizung->getSystem()->anzahlElemente(), 1);
    // The single circuit uses up the full 100 kW of the generator, so nothing is left to
    // distribute.
    EXPECT_EQ(heizung->getSystem()->getRestwaerme(), 0);
    EXPECT_TRUE(heizung->getAnforderungen()->getAnforderungenDasErsteMalGeoeffnet());
    EXPECT_EQ(heizung->getAnforderungen()->getHoehe(), 10000);
}

} // namespace
