// The separate system circuit on the sample product database: its temperatures and water contents with
// their limits and dependent values, the water reserve, the nominal vessel volume, the filling pressures,
// the safety valves, the output record and its project XML from the template, a stored project and the
// predecessor.

#include "ModulTestSupport.h"

#include "database/quiranDatabaseRecords.h"
#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/SystemkreisBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "shell/Quiran4Abbildung.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>

namespace {

class Systemkreis : public TeilTest<TSystemkreisBerechnung, SYSTEMKREIS> {
protected:
    TSystemkreisBerechnung* kreis(const QString& inhalt, bool starteAnwendung) {
        return ausInhalt(inhalt, starteAnwendung);
    }
};

// A temperature of the circuit: its name, its setter and its getter.
struct TWert {
    const char* name;
    t_DialogueForPermission (*setzen)(TSystemkreisTemperaturen&, double);
    double (*lesen)(const TSystemkreisTemperaturen&);
};
const TWert VORLAUF{"flow", [](TSystemkreisTemperaturen& t, double w) { return t.setVorlauf(w); },
                    [](const TSystemkreisTemperaturen& t) { return t.getVorlauf(); }};
const TWert RUECKLAUF{"return", [](TSystemkreisTemperaturen& t, double w) { return t.setRuecklauf(w); },
                      [](const TSystemkreisTemperaturen& t) { return t.getRuecklauf(); }};
const TWert PRIMAER{"primary", [](TSystemkreisTemperaturen& t, double w) { return t.setPrimaer(w); },
                    [](const TSystemkreisTemperaturen& t) { return t.getPrimaer(); }};
const TWert FROSTSCHUTZ{"glycol", [](TSystemkreisTemperaturen& t, double w) { return t.setFrostschutz(w); },
                        [](const TSystemkreisTemperaturen& t) { return t.getFrostschutz(); }};

TEST_F(Systemkreis, TemperaturesKeepTheirOrderAndTheGlycolShareItsMinimum) {
    const struct {
        double vorlauf;
        const TWert& wert;
        double eingabe;
        double erwartet;
        bool meldung;
    } faelle[] = {
        {50.0, RUECKLAUF, 60.0, 45.0, true},   {70.0, RUECKLAUF, 70.0, 65.0, true},
        {60.0, PRIMAER, 40.0, 70.0, true},     {60.0, PRIMAER, 150.0, 135.0, true},
        {60.0, FROSTSCHUTZ, 10.0, 25.0, true}, {60.0, FROSTSCHUTZ, 0.0, 0.0, false},
        {60.0, FROSTSCHUTZ, 60.0, 50.0, true}, {60.0, VORLAUF, 80.0, 70.0, true},
    };
    TSystemkreisTemperaturen& t = *ausVorlage()->getTemperaturen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.wert.name) + " " + std::to_string(f.eingabe));
        t.setVorlauf(f.vorlauf);
        const t_DialogueForPermission d = f.wert.setzen(t, f.eingabe);
        const double ist = f.wert.lesen(t);
        EXPECT_DOUBLE_EQ(ist, f.erwartet);
        EXPECT_EQ(d.haveToShow, f.meldung);
        EXPECT_TRUE(d.isItJustAMessage || !d.haveToShow);
    }
    t.setFrostschutz(0.0);
    EXPECT_TRUE(t.setFrostschutz(10.0).translation.contains(QStringLiteral("25 %")));
}

// Return and primary flow are the user's: the flow carries them along and says so.
TEST_F(Systemkreis, ReturnAndPrimaryFollowTheFlowAndAreTold) {
    TSystemkreisTemperaturen& t = *ausVorlage()->getTemperaturen();
    t.setVorlauf(50.0);
    t.setPrimaer(90.0);
    t.setRuecklauf(45.0);
    t.setVorlauf(70.0);
    t.setRuecklauf(65.0);
    EXPECT_FALSE(t.setVorlauf(70.0).haveToShow);
    EXPECT_DOUBLE_EQ(t.getRuecklauf(), 65.0);

    t.setVorlauf(50.0);
    t.setRuecklauf(40.0);
    t.setPrimaer(50.0);
    const t_DialogueForPermission d = t.setVorlauf(30.0);
    EXPECT_EQ(d.translation,
              QStringLiteral("Der Wert Rücklauftemperatur wurde nach der Regel tr < tv auf 25 °C gesetzt."));
    EXPECT_DOUBLE_EQ(t.getRuecklauf(), 25.0);
    EXPECT_DOUBLE_EQ(t.getPrimaer(), 50.0);
    EXPECT_DOUBLE_EQ(t.getSTB(), 40.0);
    // The limiter is the flow's, also above a cooler primary side.
    t.setPrimaer(35.0);
    EXPECT_DOUBLE_EQ(t.getPrimaer(), 35.0);
    EXPECT_DOUBLE_EQ(t.getSTB(), 40.0);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(Systemkreis, PipeContentAndTheLimitsOfTheWaterContents) {
    EXPECT_NEAR(TSystemkreisWasserinhalte::eVerlegeartAnbTeil(20.0, 10.0), 3.1416, 1e-4);
    EXPECT_DOUBLE_EQ(TSystemkreisWasserinhalte::eVerlegeartAnbTeil(20.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(TSystemkreisWasserinhalte::eVerlegeartAnbTeil(500.0, -3.0), 0.0);
    EXPECT_NEAR(
        TSystemkreisWasserinhalte::berechneInhaltDurchAnbindeleitungen({{{20.0, 10.0}, {20.0, 10.0}}}),
        6.2832, 1e-4);
    t_systemkreisAnbindeleitungen l{-5.0, 2e6};
    TSystemkreisWasserinhalte::setAnbindeleitung(l);
    EXPECT_EQ(l, (t_systemkreisAnbindeleitungen{0.0, 1000000.0}));

    TSystemkreisBerechnung* m = ausVorlage();
    TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    const TSystemkreisTemperaturen& t = *m->getTemperaturen();
    ASSERT_FALSE(w.getVolumenbestimmungBekannt());
    const t_DialogueForPermission d = w.setErzeugerleistung(40000);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_EQ(w.getErzeugerleistung(), 30000);
    EXPECT_NEAR(
        w.getGesamtinhalt(),
        TSystemkreisWasserinhalte::schaetzeInhalt(30000, KUNSTSTOFF_FBH, t.getVorlauf(), t.getRuecklauf()),
        1e-9);
    EXPECT_TRUE(w.setGesamtAnbindeleitung(200000.0).haveToShow);
    EXPECT_DOUBLE_EQ(w.getGesamtAnbindeleitung(), 100000.0);
    EXPECT_TRUE(w.setSonstigerInhalt(-1.0).haveToShow);
    EXPECT_DOUBLE_EQ(w.getSonstigerInhalt(), 0.0);
}

TEST_F(Systemkreis, TheContentIsEstimatedOrTheSumOfItsParts) {
    TSystemkreisBerechnung* m = ausVorlage();
    TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    TSystemkreisTemperaturen& t = *m->getTemperaturen();
    const auto schaetzung = [&](t_enumAusdehnungFBHTypen typ) {
        return TSystemkreisWasserinhalte::schaetzeInhalt(w.getErzeugerleistung(), typ, t.getVorlauf(),
                                                         t.getRuecklauf());
    };
    // The template's content is the estimate of its own values.
    EXPECT_NEAR(w.getGesamtinhalt(), schaetzung(KUNSTSTOFF_FBH), 1e-6);

    w.setGesamtHeizkreisFBH(100.0);
    w.setGesamtAnbindeleitung(20.0);
    w.setSonstigerInhalt(5.0);
    EXPECT_NEAR(w.getGesamtinhalt(), schaetzung(KUNSTSTOFF_FBH), 1e-6);
    w.setVolumenbestimmungBekannt(true);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 125.0);
    // In detailed mode the type is only stored.
    w.setFBHTyp(KUPFER_FBH);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 125.0);
    w.setSonstigerInhalt(15.0);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 135.0);
    w.setErzeugerleistung(80);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 135.0);

    w.setVolumenbestimmungBekannt(false);
    EXPECT_NEAR(w.getGesamtinhalt(), schaetzung(KUPFER_FBH), 1e-9);
    EXPECT_DOUBLE_EQ(w.getGesamtHeizkreisFBH(), 100.0);
    EXPECT_DOUBLE_EQ(w.getGesamtAnbindeleitung(), 20.0);
    EXPECT_DOUBLE_EQ(w.getSonstigerInhalt(), 15.0);
    w.setFBHTyp(KUNSTSTOFF_KLIMABODEN);
    EXPECT_NEAR(w.getGesamtinhalt(), schaetzung(KUNSTSTOFF_KLIMABODEN), 1e-9);

    // A typed content stands until a source changes; the same output again is no change.
    w.setGesamtinhalt(777.0);
    w.setErzeugerleistung(80);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 777.0);
    // New circuit temperatures do not estimate again by themselves.
    t.setVorlauf(60.0);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), 777.0);
    w.setErzeugerleistung(90);
    EXPECT_NEAR(w.getGesamtinhalt(), schaetzung(KUNSTSTOFF_KLIMABODEN), 1e-9);

    // New pipe rows leave the pipes' content to be set on its own.
    w.setArrAnbindeleitungen({{{20.0, 10.0}}});
    EXPECT_DOUBLE_EQ(w.getGesamtAnbindeleitung(), 20.0);
    EXPECT_EQ(w.getArrAnbindeleitungen().at(0), (t_systemkreisAnbindeleitungen{20.0, 10.0}));
}

TEST_F(Systemkreis, ReserveAndNominalVolume) {
    const struct {
        double V;
        double prozent;
        double liter;
    } reserven[] = {{400.0, 0.75, 3.0}, {1000.0, 0.5, 5.0}, {0.0, 0.5, 0.0}, {600.0, 0.5, 3.0}};
    TSystemkreisBerechnung* m = ausVorlage();
    TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    w.setVolumenbestimmungBekannt(true);
    for (const auto& r : reserven) {
        w.setSonstigerInhalt(r.V);
        const t_VolumenvorlageAusgabe v = m->berVolumenvorlage();
        EXPECT_NEAR(v.Prozent, r.prozent, 1e-12) << r.V;
        EXPECT_NEAR(v.Tatsaechlich, r.liter, 1e-12) << r.V;
    }

    EXPECT_NEAR(TSystemkreisBerechnung::nennvolumen(1000.0, 2.5, 0.5, 1.5, 2.5), 105.0, 1e-9);
    // No room between p0 and pe leaves no volume to give, and no division by zero.
    EXPECT_DOUBLE_EQ(TSystemkreisBerechnung::nennvolumen(1000.0, 2.5, 0.5, 2.5, 2.5), 0.0);
    EXPECT_DOUBLE_EQ(TSystemkreisBerechnung::nennvolumen(1000.0, 2.5, 0.5, 3.0, 2.5), 0.0);

    // The sizing is built from the circuit's own values.
    w.setSonstigerInhalt(1000.0);
    const TAusdehnungDruecke& d = *m->getDruecke();
    const TAuslegungsWerte a = m->auslegungsWerte();
    EXPECT_EQ(a.auslegenFuer, SYSTEMKREIS);
    EXPECT_EQ(a.einsatz, EINSATZBEREICH_SYSTEMKREIS);
    EXPECT_NEAR(a.eMagNennVolumen_Vol,
                TSystemkreisBerechnung::nennvolumen(1000.0, m->getTemperaturen()->getAusdehnung(), 0.5,
                                                    d.getMindestbetrieb(), d.getAnlagenend()),
                1e-9);
    EXPECT_EQ(a.hoehe_h, 8000);
    EXPECT_EQ(a.durchmesser_dm, 2000);
    EXPECT_DOUBLE_EQ(a.nachspeise_cPnsp, d.getMindestbetrieb() + 1.5);
    EXPECT_DOUBLE_EQ(a.berechnungsvolumen_cV, 1000.0);
    EXPECT_DOUBLE_EQ(a.statischerDruck_pst, d.getStatisch());
    EXPECT_EQ(a.entgasung, KEINE_AUSWAHL);
}

TEST_F(Systemkreis, BeforeACalculationTheRecordHasNoResult) {
    TSystemkreisBerechnung* m = ausVorlage();
    ASSERT_FALSE(m->getAuslegung());
    EXPECT_DOUBLE_EQ(m->fuelldruck(), 0.0);
    EXPECT_TRUE(m->fuelldrucktabelle().isEmpty());
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    const t_Ausgabe_Systemkreis r = m->berechneAusgabedaten(false);
    EXPECT_DOUBLE_EQ(r.fuelldruck, 0.0);
    EXPECT_TRUE(r.fuelldrucktabelle.isEmpty());
    EXPECT_TRUE(r.messpunkte.isEmpty());
    EXPECT_DOUBLE_EQ(r.wasservorlageEff, 0.0);
    EXPECT_DOUBLE_EQ(r.wasservorlageInh, 0.0);
    EXPECT_TRUE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_TRUE(r.ergebnisArtNr.isEmpty());
    EXPECT_DOUBLE_EQ(r.leistung, 50.0);
    EXPECT_DOUBLE_EQ(r.stw, 50.0);
    EXPECT_DOUBLE_EQ(r.durchmesserMax, 2000.0);
    EXPECT_DOUBLE_EQ(r.aufstellhoeheMax, 8000.0);
    EXPECT_EQ(m->berechneAusgabedaten(true).messpunkte, QList<double>(7, 0.0));
}

TEST_F(Systemkreis, TheTemplateSizesAPricedVesselWithItsFillingPressures) {
    TSystemkreisBerechnung* m = ausVorlage();
    m->berechneErgebnis(false);
    TAusdehnungAuslegung* a = m->getAuslegung();
    ASSERT_NO_FATAL_FAILURE(
        pruefeErgebnisAuslegung(a, m->getErgebnisAuslegung(false), EINSATZBEREICH_SYSTEMKREIS));
    EXPECT_GT(a->magErgebnisRecord().Preis, 0.0);

    const struct {
        double vorlauf;
        QList<double> zeilen;
    } tabellen[] = {{45.0, {10, 20, 30, 40}}, {70.0, {10, 20, 30, 40, 50, 60, 70}}, {30.0, {10, 20, 30}}};
    for (const auto& f : tabellen) {
        m->getTemperaturen()->setVorlauf(f.vorlauf);
        const t_arrFuelldruck tabelle = m->fuelldrucktabelle();
        EXPECT_EQ(temperaturen(tabelle), f.zeilen) << f.vorlauf;
        ASSERT_FALSE(tabelle.isEmpty());
        EXPECT_NEAR(tabelle.first().fuelldruck, m->fuelldruck(), 1e-12);
        for (const t_Fuelldruckelement& z : tabelle)
            EXPECT_GE(z.fuelldruck, 0.0);
    }

    m->getTemperaturen()->setVorlauf(45.0);
    m->berechneLoesung();
    const t_Ausgabe_Systemkreis r = m->berechneAusgabedaten(false);
    EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_FALSE(r.ergebnisArtNr.isEmpty());
    EXPECT_GT(r.wasservorlageInh, 0.0);
    EXPECT_EQ(r.messpunkte.size(), 4);
    const t_Ausgabe_Systemkreis p = m->berechneAusgabedaten(true);
    ASSERT_EQ(p.messpunkte.size(), 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_DOUBLE_EQ(p.messpunkte.at(k), k < 4 ? r.messpunkte.at(k) : 0.0) << k;

    const QStringList artikel = artikelnummern(m->aktuelleArtikelliste(false));
    EXPECT_TRUE(artikel.contains(r.ergebnisArtNr)) << artikel.join(' ').toStdString();

    TAusdruckTeilQuelle quelle(tools);
    const std::optional<t_Ausgabe_Systemkreis> ausgabe = quelle.systemkreis();
    ASSERT_TRUE(ausgabe);
    EXPECT_EQ(*ausgabe, r);
}

TEST_F(Systemkreis, TheValveIsADiaphragmValveUpTo900kWAt2Point5Or3Bar) {
    const struct {
        double psv;
        int leistung;
        bool membran;
    } faelle[] = {
        {3.0, 800, true}, {3.0, 1000, false}, {4.0, 800, false}, {3.0, 900, true}, {3.0, 901, false}};
    TSystemkreisBerechnung* m = ausVorlage();
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.leistung);
        m->getDruecke()->setAnsprech(f.psv, false);
        ASSERT_DOUBLE_EQ(m->getDruecke()->getAnsprech(), f.psv);
        m->getWasserinhalte()->setErzeugerleistung(f.leistung);
        const QStringList artikel = artikelnummern(m->aktuelleArtikelliste(false));
        const QStringList ventile = artikel.filter(QRegularExpression(QStringLiteral("^SV")));
        ASSERT_EQ(ventile.size(), 1) << artikel.join(' ').toStdString();
        EXPECT_EQ(ventile.first().startsWith(QStringLiteral("SVH")), f.membran)
            << ventile.first().toStdString();
    }
}

// No valve the pressures page allows boils below 135 °C; a stored project may carry a lower one.
TEST_F(Systemkreis, APrimarySideTooHotForTheValveAddsItsReliefTank) {
    TSystemkreisBerechnung* v = ausVorlage();
    v->berechneLoesung();
    QString xml = TVizuruz::contentOfXmlTag(XmlBereich::systemkreis, v->createXML(), false);
    const QString psv = TVizuruz::contentOfXmlTag(XmlDruecke::ansprech, xml, false);
    xml.replace(QStringLiteral("<ansprech>%1</ansprech>").arg(psv), QStringLiteral("<ansprech>2</ansprech>"));
    TSystemkreisBerechnung* m = kreis(xml, false);
    ASSERT_DOUBLE_EQ(m->getDruecke()->getAnsprech(), 2.0);
    m->getWasserinhalte()->setErzeugerleistung(200);
    m->getTemperaturen()->setPrimaer(90.0);
    ASSERT_FALSE(TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(90.0, 2.0));
    const QStringList ohne = artikelnummern(m->aktuelleArtikelliste(false));
    // A cool primary side takes the small valves.
    EXPECT_TRUE(ohne.contains(QStringLiteral("SV20")) || ohne.contains(QStringLiteral("SV25")))
        << ohne.join(' ').toStdString();

    m->getTemperaturen()->setPrimaer(135.0);
    ASSERT_TRUE(TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(135.0, 2.0));
    const QStringList mit = artikelnummern(m->aktuelleArtikelliste(false));
    const QStringList ventile = mit.filter(QRegularExpression(QStringLiteral("^SV")));
    ASSERT_EQ(ventile.size(), 1) << mit.join(' ').toStdString();
    const QString topf = TAusdehnungErzeugerElement::getETArtNr(false, 2.0, ventile.first());
    ASSERT_FALSE(topf.isEmpty());
    EXPECT_TRUE(mit.contains(topf)) << mit.join(' ').toStdString();
    EXPECT_FALSE(ohne.contains(topf));
}

// A stored p0 below 0 bar (kept as stored) would give a filling pressure below 0; it is 0, as the
// table's rows are.
TEST_F(Systemkreis, TheFillingPressureIsNeverBelowZero) {
    TSystemkreisBerechnung* m = ausVorlage();
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    QString xml = TVizuruz::contentOfXmlTag(XmlBereich::systemkreis, m->createXML(), false);
    const QString p0 = TVizuruz::contentOfXmlTag(XmlDruecke::mindestbetrieb, xml, false);
    xml.replace(QStringLiteral("<mindestbetrieb>%1</mindestbetrieb>").arg(p0),
                QStringLiteral("<mindestbetrieb>-0.5</mindestbetrieb>"));
    TSystemkreisBerechnung* n = kreis(xml, false);
    ASSERT_TRUE(n->getAuslegung());
    ASSERT_DOUBLE_EQ(n->getDruecke()->getMindestbetrieb(), -0.5);
    EXPECT_DOUBLE_EQ(n->fuelldruck(), 0.0);
    EXPECT_DOUBLE_EQ(n->fuelldrucktabelle().first().fuelldruck, 0.0);
    EXPECT_DOUBLE_EQ(n->berechneAusgabedaten(true).messpunkte.first(), 0.0);
}

TEST_F(Systemkreis, TheXmlKeepsInputsRowsAndSizingWithItsChoice) {
    TSystemkreisBerechnung* m = ausVorlage();
    TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    w.setHeizflaecheFBH(1, 14.0, 0.15, 100.0);
    w.setArrAnbindeleitungen({{{20.0, 10.0}, {}, {}, {32.0, 5.5}}});
    w.setGesamtAnbindeleitung(7.0);
    w.setSonstigerInhalt(300.0);
    w.setVolumenbestimmungBekannt(true);
    w.setFBHTyp(KUPFER_FBH);
    m->getTemperaturen()->setFrostschutz(30.0);
    m->berechneLoesung();
    const int gewaehlt = waehleLetztes(*m->getAuslegung());
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(
        pruefeElement(xml, "<systemkreis><wasserinhalte><erzeugerleistung>50<",
                      {"</wasserinhalte><temperaturen><vorlauf>", "</temperaturen><druecke>",
                       "</druecke><quiran4Ergebnis>", "<anbindGesamtInhalt>", "<ergebnisAuslegung>"}));

    const t_Ausgabe_Systemkreis vorher = m->berechneAusgabedaten(false);
    const t_SystemkreisWasserinhalteWerte werte = w.getWerte();
    TSystemkreisBerechnung* n = kreis(TVizuruz::contentOfXmlTag(XmlBereich::systemkreis, xml, false), false);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    const t_SystemkreisWasserinhalteWerte geladen = n->getWasserinhalte()->getWerte();
    EXPECT_EQ(geladen.arrAnbindeleitungen, werte.arrAnbindeleitungen);
    EXPECT_DOUBLE_EQ(geladen.arrHeizflaechenFBH.at(1).abstand, 0.15);
    EXPECT_EQ(geladen.fbhTyp, KUPFER_FBH);
    EXPECT_TRUE(geladen.volumenbestimmungBekannt);
    EXPECT_DOUBLE_EQ(geladen.gesamtinhalt, werte.gesamtinhalt);
    // The restored sizing's volumes come back at the file's nine decimals.
    t_Ausgabe_Systemkreis nachher = n->berechneAusgabedaten(false);
    EXPECT_NEAR(nachher.wasservorlageInh, vorher.wasservorlageInh, 1e-8);
    EXPECT_NEAR(nachher.wasservorlageEff, vorher.wasservorlageEff, 1e-8);
    ASSERT_EQ(nachher.fuelldrucktabelle.size(), vorher.fuelldrucktabelle.size());
    for (qsizetype i = 0; i < vorher.fuelldrucktabelle.size(); ++i) {
        EXPECT_NEAR(nachher.fuelldrucktabelle.at(i).fuelldruck, vorher.fuelldrucktabelle.at(i).fuelldruck,
                    1e-8);
        EXPECT_NEAR(nachher.messpunkte.at(i), vorher.messpunkte.at(i), 1e-8);
    }
    EXPECT_NEAR(nachher.fuelldruck, vorher.fuelldruck, 1e-8);
    nachher.wasservorlageInh = vorher.wasservorlageInh;
    nachher.wasservorlageEff = vorher.wasservorlageEff;
    nachher.fuelldrucktabelle = vorher.fuelldrucktabelle;
    nachher.messpunkte = vorher.messpunkte;
    nachher.fuelldruck = vorher.fuelldruck;
    EXPECT_EQ(nachher, vorher);
    n->berechneLoesung();
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(n->getAuslegung()->getMagWahl(), gewaehlt);
    EXPECT_EQ(n->createXML(), xml);
}

TEST_F(Systemkreis, AStoredProjectKeepsItsValuesAndMissingPipesReadAsZero) {
    TSystemkreisBerechnung* m =
        kreis(QStringLiteral(
                  "<wasserinhalte><erzeugerleistung>40000</erzeugerleistung><gesamtinhalt>-5</gesamtinhalt>"
                  "<volumenbestimmungBekannt>2</volumenbestimmungBekannt><fbhTypGewaehlt>9</fbhTypGewaehlt>"
                  "<anbindeleitungen><leitung><durchmesser>25</durchmesser><laenge>4</laenge></leitung>"
                  "</anbindeleitungen></wasserinhalte>"
                  "<temperaturen><vorlauf>80</vorlauf><ruecklauf>90</ruecklauf><primaer>20</primaer>"
                  "<frostschutz>10</frostschutz></temperaturen>"),
              false);
    const TSystemkreisWasserinhalte& w = *m->getWasserinhalte();
    EXPECT_EQ(w.getErzeugerleistung(), 40000);
    EXPECT_DOUBLE_EQ(w.getGesamtinhalt(), -5.0);
    EXPECT_FALSE(w.getVolumenbestimmungBekannt());
    EXPECT_EQ(w.getFBHTyp(), KUNSTSTOFF_FBH);
    EXPECT_EQ(w.getArrAnbindeleitungen().at(0), (t_systemkreisAnbindeleitungen{25.0, 4.0}));
    EXPECT_EQ(w.getArrAnbindeleitungen().at(3), t_systemkreisAnbindeleitungen{});
    const TSystemkreisTemperaturen& t = *m->getTemperaturen();
    EXPECT_DOUBLE_EQ(t.getVorlauf(), 80.0);
    EXPECT_DOUBLE_EQ(t.getRuecklauf(), 90.0);
    EXPECT_DOUBLE_EQ(t.getPrimaer(), 20.0);
    EXPECT_DOUBLE_EQ(t.getFrostschutz(), 10.0);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(Systemkreis, AConvertedProjectOpensWithItsValues) {
    const t_Arr_Quiran4_Eigenschaften zeilen = quiran4Zeilen({
        {45, "Berechnungsarten", "4"},
        {30, "Vorlauftemperatur", "55"},
        {30, "Ruecklauftemperatur", "40"},
        {30, "Primaertemperatur", "110"},
        {30, "Frostschutz", "30"},
        {30, "Leistung", "120"},
        {30, "Volumen", "900"},
        {46, "Berechnungsart", "1"},
        {46, "Heizkreis", "500"},
        {46, "Anbindeleitung", "50"},
        {46, "Sonstiges", "350"},
        {46, "Naeherungstyp", "3"},
        {85, "Hdm1", "16"},
        {85, "Hab1", "0.2"},
        {85, "HFl1", "80"},
        {85, "Adm2", "25"},
        {85, "Al2", "12"},
    });
    QString inhalt;
    ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::systemkreis, inhalt));
    TSystemkreisBerechnung* m = kreis(inhalt, false);
    const TSystemkreisTemperaturen& t = *m->getTemperaturen();
    EXPECT_DOUBLE_EQ(t.getVorlauf(), 55.0);
    EXPECT_DOUBLE_EQ(t.getRuecklauf(), 40.0);
    EXPECT_DOUBLE_EQ(t.getPrimaer(), 110.0);
    EXPECT_DOUBLE_EQ(t.getFrostschutz(), 30.0);
    const t_SystemkreisWasserinhalteWerte w = m->getWasserinhalte()->getWerte();
    EXPECT_EQ(w.erzeugerleistung, 120);
    EXPECT_DOUBLE_EQ(w.gesamtinhalt, 900.0);
    EXPECT_TRUE(w.volumenbestimmungBekannt);
    EXPECT_DOUBLE_EQ(w.gesamtHeizkreisFBH, 500.0);
    EXPECT_DOUBLE_EQ(w.gesamtAnbindeleitung, 50.0);
    EXPECT_DOUBLE_EQ(w.sonstigerInhalt, 350.0);
    EXPECT_EQ(w.fbhTyp, KUPFER_FBH);
    EXPECT_DOUBLE_EQ(w.arrHeizflaechenFBH.at(0).durchmesser, 16.0);
    EXPECT_DOUBLE_EQ(w.arrHeizflaechenFBH.at(0).abstand, 0.2);
    EXPECT_DOUBLE_EQ(w.arrHeizflaechenFBH.at(0).flaeche, 80.0);
    EXPECT_EQ(w.arrAnbindeleitungen.at(1), (t_systemkreisAnbindeleitungen{25.0, 12.0}));
}

} // namespace
