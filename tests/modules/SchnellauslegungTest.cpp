// The quick sizing: its three figures and their rules, its project XML, its sizing on the sample catalogue
// with the separators and the product the user chose.

#include "ModulTestSupport.h"

#include "foundation/QuiranProjekt.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/SchnellauslegungBerechnung.h"

namespace {

// Checks the quick sizing from its three typed figures to the product it proposes. The tests
// follow the data: the setters bound set point, output and content, the XML carries them,
// auslegungsWerte() turns them into sizing figures, and berechneLoesung() or berechneErgebnis()
// fills the result that getAuslegung() hands out. A module comes either from the template or,
// through teil(), from an XML string, while eingabe() builds the three figures alone. A result has
// to be calculated or loaded before it is read.
class Schnellauslegung : public TeilTest<TSchnellauslegungBerechnung, SCHNELLAUSLEGUNG> {
protected:
    // With starteAnwendung true the values in the XML go through the setters and their limits;
    // with false they are taken as stored, even out of range.
    TSchnellauslegungBerechnung* teil(const QString& xml, bool starteAnwendung) {
        return ausInhalt(xml, starteAnwendung);
    }
    std::unique_ptr<TSchnellauslegungSonstigerInput> eingabe(double regler, int leistung, double inhalt) {
        return std::make_unique<TSchnellauslegungSonstigerInput>(tools, regler, leistung, inhalt, true);
    }
};

// The values come in as text so that a test can write figures the setters would refuse. The
// three-argument arg() fills all places in one pass, so a value is not searched for place markers
// itself.
QString sonstigerInput(const QString& regler, const QString& leistung, const QString& inhalt) {
    return QStringLiteral("<schnellauslegung><sonstigerInput><regler>%1</regler><erzeugerleistung>%2"
                          "</erzeugerleistung><anlageninhalt>%3</anlageninhalt></sonstigerInput>"
                          "</schnellauslegung>")
        .arg(regler, leistung, inhalt);
}

TEST_F(Schnellauslegung, TheSetPointGivesReturnAndLimiterAndReportsItsLimits) {
    // The set point is held between 30 and 105 °C, the return lies 20 K below it and the limiter 5
    // K above: 120 typed becomes 105, with 85 and 110. NaN compares false with every bound, so it
    // needs a row of its own; it has to end at the lower limit and be reported.
    const struct {
        double eingabe;
        double regler;
        double ruecklauf;
        double stb;
        bool meldung;
    } faelle[] = {
        {90.0, 90.0, 70.0, 95.0, false},
        {15.0, 30.0, 10.0, 35.0, true},
        {120.0, 105.0, 85.0, 110.0, true},
        {std::nan(""), 30.0, 10.0, 35.0, true},
    };
    // One object serves all rows, so each row also shows that the result depends on the figure
    // typed and not on the one before.
    auto s = eingabe(70.0, 100, 0.0);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const t_DialogueForPermission d = s->setRegler(f.eingabe);
        EXPECT_EQ(d.haveToShow, f.meldung);
        EXPECT_EQ(s->getRegler(), f.regler);
        EXPECT_EQ(s->getRuecklauf(), f.ruecklauf);
        EXPECT_EQ(s->getSTB(), f.stb);
    }
    EXPECT_TRUE(s->setRegler(15.0).translation.contains(QStringLiteral("max. Sollwert Regler")));
    // A stored set point below 20 °C gives no return temperature below 0.
    TSchnellauslegungSonstigerInput gespeichert(tools, 12.0, 0, 0.0, false);
    // 12 − 20 would be −8, so the return is held at 0. The limiter still follows the stored
    // figure: 12 + 5 = 17.
    EXPECT_EQ(gespeichert.getRuecklauf(), 0.0);
    EXPECT_EQ(gespeichert.getSTB(), 17.0);
}

TEST_F(Schnellauslegung, TheOutputSetsTheSmallestContentAndATypedContentIsRaisedToIt) {
    // Each step works on the state the steps before it left.
    const struct {
        // The order of the rows matters. 100 kW ask for at least 1420 l, so 1000 l are raised and
        // 2000 l stay, yet setting the output again, even to the same figure, puts the content
        // back to 1420 l. Without output the smallest content is 0 and 5 l stand. Output and
        // content both end at 2000000.
        const char* schritt;
        std::function<void(TSchnellauslegungSonstigerInput&)> tue;
        int leistung;
        double inhalt;
    } schritte[] = {
        {"output 100 kW", [](auto& s) { s.setErzeugerleistung(100); }, 100, 1420.0},
        {"1000 l typed", [](auto& s) { s.setAnlageninhalt(1000.0); }, 100, 1420.0},
        {"2000 l typed", [](auto& s) { s.setAnlageninhalt(2000.0); }, 100, 2000.0},
        {"the same output again", [](auto& s) { s.setErzeugerleistung(100); }, 100, 1420.0},
        {"output -5 kW", [](auto& s) { s.setErzeugerleistung(-5); }, 0, 0.0},
        {"5 l typed without output", [](auto& s) { s.setAnlageninhalt(5.0); }, 0, 5.0},
        {"no number typed", [](auto& s) { s.setAnlageninhalt(std::nan("")); }, 0, 0.0},
        {"-3 l typed", [](auto& s) { s.setAnlageninhalt(-3.0); }, 0, 0.0},
        {"output 3000000 kW", [](auto& s) { s.setErzeugerleistung(3000000); }, 2000000, 2000000.0},
        {"output 0 kW", [](auto& s) { s.setErzeugerleistung(0); }, 0, 0.0},
        {"3000000 l typed", [](auto& s) { s.setAnlageninhalt(3000000.0); }, 0, 2000000.0},
    };
    auto s = eingabe(70.0, 0, 0.0);
    for (const auto& f : schritte) {
        // Names the step in a failure. A wrong step can make later ones fail too, since they build
        // on its state, so the first failure is the one to look at.
        SCOPED_TRACE(f.schritt);
        f.tue(*s);
        EXPECT_EQ(s->getErzeugerleistung(), f.leistung);
        EXPECT_DOUBLE_EQ(s->getAnlageninhalt(), f.inhalt);
    }
}

TEST_F(Schnellauslegung, ATemplatePassesTheSettersAndAStoredProjectStaysAsStored) {
    // 200 °C come down to 105 and the 10 l rise to the 1420 l that 100 kW need.
    TSchnellauslegungBerechnung* m = teil(sonstigerInput("200", "100", "10"), true);
    EXPECT_EQ(m->getSonstigerInput()->getRegler(), 105.0);
    EXPECT_EQ(m->getSonstigerInput()->getErzeugerleistung(), 100);
    EXPECT_DOUBLE_EQ(m->getSonstigerInput()->getAnlageninhalt(), 1420.0);
    // Read as a stored project, a set point, an output and a content that the setters would change
    // all stay.
    m = teil(sonstigerInput("200", "-7", "10"), false);
    EXPECT_EQ(m->getSonstigerInput()->getRegler(), 200.0);
    EXPECT_EQ(m->getSonstigerInput()->getErzeugerleistung(), -7);
    EXPECT_EQ(m->getSonstigerInput()->getAnlageninhalt(), 10.0);
    // Missing values read as 0.
    m = teil(QStringLiteral("<schnellauslegung></schnellauslegung>"), false);
    EXPECT_EQ(m->getSonstigerInput()->getRegler(), 0.0);
    EXPECT_EQ(m->getSonstigerInput()->getErzeugerleistung(), 0);
}

TEST_F(Schnellauslegung, TheProjectXmlHoldsTheFiguresAndComesBackAsItWasWritten) {
    TSchnellauslegungBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    TSchnellauslegungSonstigerInput* s = m->getSonstigerInput();
    // The template's own figures; the sizing test below counts on the same 70 °C, 100 kW and 1420
    // l.
    EXPECT_EQ(s->getRegler(), 70.0);
    EXPECT_EQ(s->getErzeugerleistung(), 100);
    EXPECT_DOUBLE_EQ(s->getAnlageninhalt(), 1420.0);
    s->setRegler(82.5);
    s->setErzeugerleistung(250);
    // The content has to follow the output, because setErzeugerleistung() would overwrite it with
    // the smallest content.
    s->setAnlageninhalt(4321.5);
    m->getDruecke()->setStatisch(2.3);
    const QString xml = m->createXML();
    // Pins the order of the elements and the number format: nine decimals for set point and
    // content, none for the output, which is an int.
    EXPECT_TRUE(xml.startsWith(QStringLiteral(
        "<schnellauslegung><sonstigerInput><regler>82.500000000</regler><erzeugerleistung>250"
        "</erzeugerleistung><anlageninhalt>4321.500000000</anlageninhalt></sonstigerInput><druecke>")))
        << qPrintable(xml);
    EXPECT_LT(xml.indexOf(QStringLiteral("</druecke>")), xml.indexOf(QStringLiteral("<anforderungen>")));
    EXPECT_LT(xml.indexOf(QStringLiteral("</anforderungen>")),
              xml.indexOf(QStringLiteral("<quiran4Ergebnis>")));
    // Nothing has been calculated yet, so no result may be written.
    EXPECT_FALSE(xml.contains(QStringLiteral("ergebnisAuslegung")));

    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    const QString mitErgebnis = m->createXML();
    EXPECT_TRUE(mitErgebnis.contains(QStringLiteral("<ergebnisAuslegung>")));
    TSchnellauslegungBerechnung* wieder = teil(mitErgebnis, false);
    // Comparing the whole text catches any field that is lost or rounded on the way in or out,
    // including those no other line names.
    EXPECT_EQ(wieder->createXML(), mitErgebnis);
    EXPECT_EQ(wieder->getSonstigerInput()->getRegler(), 82.5);
    EXPECT_EQ(wieder->getDruecke()->getStatisch(), 2.3);
    // No calculation ran on this module, so its result can only come from the XML.
    ASSERT_TRUE(wieder->getAuslegung());
}

TEST_F(Schnellauslegung, TheSizingTakesTheQuickSizingsFigures) {
    TSchnellauslegungBerechnung* m = ausVorlage();
    const TAusdehnungDruecke* d = m->getDruecke();
    const TAuslegungsWerte w = m->auslegungsWerte();
    // 50 °C is the return temperature to the set point of 70 °C.
    const double n = TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(70.0, 50.0, 0.0);
    EXPECT_EQ(w.auslegenFuer, SCHNELLAUSLEGUNG);
    EXPECT_EQ(w.einsatz, 1);
    EXPECT_DOUBLE_EQ(w.berechnungsvolumen_cV, 1420.0);
    EXPECT_DOUBLE_EQ(w.gesamtVolumen_cVges, 1420.0);
    EXPECT_DOUBLE_EQ(w.ausdehnung_cN, n);
    EXPECT_DOUBLE_EQ(w.vnUhlmann_cVnpa, TAusdehnungBerechnung::berVNUhlmann(1420.0, n, d->getMindestbetrieb(),
                                                                            d->getAnlagenend()));
    // EN 12828 expands from 10 °C to the set point.
    const double e = TAusdehnungTemperaturen::ausdehnungsfaktor(70.0, 10.0, 0.0) * 100.0;
    // The expected volume comes from the same function the program has for it. This pins which
    // figures are handed over, with the pressures read from the module, and not the formula
    // itself.
    EXPECT_DOUBLE_EQ(w.eMagNennVolumen_Vol,
                     TAusdehnungBerechnung::berEMagNennVolumen(
                         tools, -1, 1420.0, 1420.0, false, d->getAnlagenend(), d->getMindestbetrieb(), 0.0,
                         70.0, nullptr, EN12828, e, false, 100, false, 0.0));
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(w.eMagNennVolumen_Vol, 0.0);
    EXPECT_DOUBLE_EQ(w.cSTB, 75.0);
    EXPECT_DOUBLE_EQ(w.temperatur_cTemp, 50.0);
    EXPECT_DOUBLE_EQ(w.volumenstrom_cQvskw, 100.0);
    EXPECT_EQ(w.erzeugerLeistung, 100);
    EXPECT_EQ(w.mindestLeistung, 100);
    EXPECT_EQ(w.ansprechdruckSV_cP, d->getAnsprech());
    EXPECT_EQ(w.statischerDruck_pst, d->getStatisch());
    EXPECT_FALSE(w.frostschutz_cGlycol);
    EXPECT_TRUE(w.withMSR);

    // Above 4000 kW a plant without a multi-pump setting needs a double unit.
    for (const auto& [leistung, mehrPumpen] : {std::pair{4000, KEINE}, std::pair{4001, DOPPELAGGREGAT}}) {
        m->getSonstigerInput()->setErzeugerleistung(leistung);
        EXPECT_EQ(m->auslegungsWerte().mehrPumpen, mehrPumpen) << leistung;
    }
}

TEST_F(Schnellauslegung, TheProductTheUserChoseStaysInASavedProject) {
    TSchnellauslegungBerechnung* m = ausVorlage();
    m->berechneErgebnis(false);
    TAusdehnungAuslegung* a = m->getAuslegung();
    ASSERT_TRUE(a);
    // The station can only be chosen where the sizing found a pump or a compressor unit.
    ASSERT_TRUE(a->dsPumpenVerfuegbar() || a->dsKompressorenVerfuegbar());
    a->setDSAusgewaehlt(true, true);
    // Without this check a choice that was not taken would show up only after the reload and look
    // like a fault of saving.
    ASSERT_TRUE(a->getDSAusgewaehlt());

    const QString xml = m->createXML();
    m = teil(xml, false);
    // Calculating again after loading must not drop the choice read from the XML.
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    EXPECT_TRUE(m->getAuslegung()->getDSAusgewaehlt());
}

TEST_F(Schnellauslegung, SeparatorsProtectThePlantAtTheSetPointAndTheReturnTemperature) {
    TSchnellauslegungBerechnung* m = ausVorlage();
    m->getSonstigerInput()->setRegler(90.0);
    m->getSonstigerInput()->setErzeugerleistung(500);
    double tv = 0.0, tr = 0.0;
    QList<double> leistungen;
    ASSERT_TRUE(m->absicherungFuerZubehoer(false, tv, tr, leistungen));
    EXPECT_EQ(tv, 90.0);
    EXPECT_EQ(tr, 70.0);
    // The full output of 500 kW stands in both entries; it is not shared out between them.
    EXPECT_EQ(leistungen, (QList<double>{500.0, 500.0}));

    m->berechneLoesung();
    TAusdehnungAnforderungen* an = m->getAnforderungen();
    ASSERT_FALSE(an->getAnforderungenDasErsteMalGeoeffnet());
    an->setEntgasung(true, true);
    an->setEntgasungGewaehlt(1);
    an->setEntschlammung(true, false, 0);
    // Makes sure the choice was accepted before the calculation that depends on it.
    ASSERT_EQ(an->getEntgasungGewaehlt(), 1);
    // The separators were asked for after the first calculation, so only a second one can bring
    // them into the result.
    m->berechneLoesung();
    const TAusdehnungAuslegung* a = m->getAuslegung();
    ASSERT_TRUE(a);
    const t_UlmekArray luft = a->magEntlueftungErgebnis();
    ASSERT_EQ(luft.size(), 1);
    EXPECT_EQ(luft[0].Bereich, ABSICHERUNG_SYSTEM_NETZ);
    EXPECT_FALSE(luft[0].Bezeichnung.isEmpty());
    // 500 kW between 90 and 70 °C circulate 21.5 m³/h.
    EXPECT_EQ(luft[0].Groesse, 80);
    const t_EntschlammungArray schlamm = a->magEntschlammungErgebnis();
    ASSERT_EQ(schlamm.size(), 1);
    EXPECT_EQ(schlamm[0].Bereich, ABSICHERUNG_SYSTEM_NETZ);
    EXPECT_GT(schlamm[0].Preis, 0.0);
}

TEST_F(Schnellauslegung, FromTheTemplateToAPricedProductThatASavedProjectKeeps) {
    TSchnellauslegungBerechnung* m = ausVorlage();
    auto* ergebnis = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(SCHNELLAUSLEGUNG));
    // The module registered in the services object must be the very one the template gave, reached
    // here through the result interface.
    ASSERT_EQ(ergebnis, m);
    ergebnis->berechneErgebnis(false);
    TAusdehnungAuslegung* a = ergebnis->getErgebnisAuslegung(true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getEinsatzbereich(), 1);
    ASSERT_TRUE(a->isErgebnisVorhanden());
    ASSERT_TRUE(a->magsVerfuegbar());
    const QString artikel = a->magArtikelNr(0);
    EXPECT_FALSE(artikel.isEmpty());
    EXPECT_FALSE(a->magErgebnis(0).isEmpty());
    EXPECT_GT(a->magPreisIndex(0), 0.0);
    // No record, no articles, no offer row.
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    tools->pelmVersion = true;
    // Saving is refused even with pelmVersion switched on.
    EXPECT_FALSE(m->saveInPelm(1, 1, QString(), false, false));

    // The user takes the station, saves the project and opens it again: the same sizing with that choice,
    // kept by the next calculation.
    ASSERT_TRUE(a->dsPumpenVerfuegbar() || a->dsKompressorenVerfuegbar());
    a->setDSAusgewaehlt(true, true);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("SA-1"));
    // A fatal failure inside the helper would only leave the helper; the macro ends this test as
    // well, before it reads a project that did not load.
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(QStringLiteral("SA-1"), SCHNELLAUSLEGUNG));
    m = tools->getSchnellauslegung();
    ASSERT_TRUE(m && m->getAuslegung());
    // Read before any new calculation, so the article number comes from the saved project.
    EXPECT_EQ(m->getAuslegung()->magArtikelNr(0), artikel);
    a = m->getAuslegung();
    EXPECT_TRUE(a->getDSAusgewaehlt());
    m->berechneErgebnis(false);
    // The calculation has to keep the same result object, and with it the user's choice, instead
    // of putting a new one in its place.
    EXPECT_EQ(m->getAuslegung(), a);
    EXPECT_TRUE(a->getDSAusgewaehlt());
}

} // namespace
