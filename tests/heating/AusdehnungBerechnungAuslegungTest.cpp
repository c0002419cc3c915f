#include "AusdehnungBerechnungTestSupport.h"
#include "AuslegungTestSupport.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/ModulFabriken.h"

#include <QFile>

#include <cmath>

namespace {

using P = TAuslegungPruefer;
using Heizungsauslegung = BerechnungDbTest;

// ---- From the inputs to the chosen products -------------------------------------------------------

struct Referenzanlage {
    const char* name;
    int leistung;
    double ansprech;
    bool station;
    const char* artikel; // the chosen vessel or station
    const char* meldung; // the safety device article of the generator
};

const Referenzanlage REFERENZANLAGEN[] = {
    {"small house, 20 kW", 20, 0.0, false, "8306020", "WMSN1"},
    {"mid-size plant, 500 kW", 500, 0.0, true, "8810100", "WMSN2"},
    {"large plant, 5 MW at 6 bar", 5000, 6.0, true, "8810210", "WMSN2"},
};

TEST_F(Heizungsauslegung, ReferencePlantsFromInputsToPricedProducts) {
    for (const Referenzanlage& ref : REFERENZANLAGEN) {
        SCOPED_TRACE(ref.name);
        auto* m = berechnet(ref.leistung, ref.ansprech);
        TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(m->getHeizungAuslegung(0), nullptr);
        EXPECT_EQ(W->getDSAusgewaehlt(), ref.station);
        EXPECT_EQ(m->druckFuerDS(), ref.station);
        const QString gewaehlt = ref.station ? W->dsArtikelNr() : W->magArtikelNr(0);
        EXPECT_EQ(gewaehlt, QString::fromLatin1(ref.artikel));
        EXPECT_GT(ref.station ? W->dsErgebnisRecord().Preis : W->magErgebnisRecord().Preis, 0.0);
        if (!ref.station)
            EXPECT_DOUBLE_EQ(W->magPreisIndex(-1), 100.0);
        else
            EXPECT_DOUBLE_EQ(W->dsPreisIndex(), 100.0);

        // The output record names the same product; the article list starts with it and carries the
        // generator's safety devices.
        const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(false);
        EXPECT_EQ(r.ds, ref.station);
        EXPECT_EQ(r.ergebnisArtNr, gewaehlt);
        EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
        EXPECT_EQ(r.erzeugerDaten.size(), 1);
        EXPECT_DOUBLE_EQ(r.erzeugerDaten[0].leistung, ref.leistung);
        EXPECT_DOUBLE_EQ(r.ansprechdruckSV, m->getDruecke()->getAnsprech());
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        const QList<QStringList> gruppen = nummern(liste);
        ASSERT_EQ(gruppen.size(), 2);
        EXPECT_EQ(gruppen[0].value(0), gewaehlt);
        EXPECT_EQ(liste[1].Bereich, ABSICHERUNG_WE_NR);
        EXPECT_EQ(liste[1].NrIfNeeded, 1);
        EXPECT_TRUE(gruppen[1].contains(QStringLiteral("9250000")));
        EXPECT_TRUE(gruppen[1].contains(QString::fromLatin1(ref.meldung)));
        // The safety valve carries the generator's power and the valve's pressure as presets.
        bool ventil = false;
        for (const auto& a : liste[1].DatanormBereich) {
            if (a.AnzeigePosition != 90 || !a.Artikelnummer.startsWith(QStringLiteral("SV")))
                continue;
            ventil = true;
            ASSERT_EQ(a.Vorgaben.size(), 2);
            EXPECT_DOUBLE_EQ(QLocale().toDouble(a.Vorgaben[0]), ref.leistung);
            EXPECT_DOUBLE_EQ(QLocale().toDouble(a.Vorgaben[1]), m->getDruecke()->getAnsprech());
        }
        EXPECT_TRUE(ventil);
        // Only the maker's articles: the safety devices of other makes drop out.
        EXPECT_EQ(finde(m->aktuelleArtikelliste(true), QString::fromLatin1(ref.meldung)), nullptr);
    }
}

// The pressure of a vessel of volume G, pre-pressurised to p0 and filled at pf, once the water of the plant
// has expanded by dV: Boyle-Mariotte on the gas cushion.
double heissDruck(double G, double p0, double pf, double dV) {
    const double gasBeimFuellen = G * (p0 + 1.0) / (pf + 1.0);
    return (p0 + 1.0) * G / (gasBeimFuellen - dV) - 1.0;
}

struct Kennzahlen {
    const char* name;
    t_enumRegionen region;
    int leistung;
    double ansprech; // 0: the proposed safety-valve pressure
    double statisch;
    double stb;
    const char* gefaess;    // the first vessel solution
    double fuelldruck;      // printed for it at 10 °C, bar
    bool station;           // the station is the chosen solution
    double stationsreserve; // litres the station's vessels hold beyond the expansion
};

const Kennzahlen KENNZAHLEN[] = {
    {"20 kW", GERMANY, 20, 0.0, 1.0, 75.0, "8306020", 1.456, false, 174.31},
    {"500 kW", GERMANY, 500, 0.0, 1.0, 75.0, "8323015", 1.335, true, 54.60},
    {"5 MW at 6 bar", GERMANY, 5000, 6.0, 1.0, 75.0, "8323020", 1.962, true, 343.59},
    {"Switzerland, 20 kW", SWITZERLAND, 20, 0.0, 1.0, 75.0, "8306025", 1.947, false, 175.74},
    {"Switzerland, 500 kW", SWITZERLAND, 500, 0.0, 1.0, 75.0, "8323010", 1.605, true, 86.19},
    // The region's final pressure psv / 1.3 stays 0.5 bar above p0 2.33: psv 4.0, pe 3.08.
    {"Switzerland, pst 1.6 and limiter at 110 °C, 20 kW", SWITZERLAND, 20, 0.0, 1.6, 110.0, "8307000", 2.973,
     false, 175.74},
    {"Switzerland, pst 1.6 and limiter at 110 °C, 500 kW", SWITZERLAND, 500, 0.0, 1.6, 110.0, "8323010",
     2.657, true, 86.19},
};

TEST_F(Heizungsauslegung, AVesselFilledAtThePrintedPressureStaysBelowTheFinalPressureWhenHot) {
    for (const Kennzahlen& k : KENNZAHLEN) {
        SCOPED_TRACE(k.name);
        region(k.region);
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = k.leistung;
        vorlage.statisch = k.statisch;
        vorlage.stb = k.stb;
        auto* m = anlage(vorlage);
        if (k.ansprech > 0.0)
            m->getDruecke()->setAnsprech(k.ansprech, false);
        m->berechneLoesung(false, false);
        TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
        ASSERT_NE(W, nullptr);
        const double p0 = m->getDruecke()->getMindestbetrieb();
        const double pe = m->getDruecke()->getAnlagenend();
        // The valve opens at least half a bar above the final pressure.
        EXPECT_GE(m->getDruecke()->getAnsprech() - pe, 0.5 - 1e-9);

        EXPECT_EQ(W->getMagWahl(), 0);
        EXPECT_EQ(W->magArtikelNr(0), QString::fromLatin1(k.gefaess));
        EXPECT_NEAR(m->fuelldruck(false), k.fuelldruck, 0.0005);
        // Every vessel solution, filled at the printed pressure or at the result page's, ends at or below
        // pe once the water has expanded as far as the nominal volume counts on.
        const double expansion = m->getTemperaturen()->ausdehnung() / 100.0 * P::v(*W);
        for (int i = 0; i < W->magAnzahl(); ++i) {
            W->setMagWahl(i);
            const double G = W->magGVolumen();
            EXPECT_LE(heissDruck(G, p0, m->fuelldruck(false), expansion), pe + 1e-9) << i;
            EXPECT_LE(heissDruck(G, p0, W->magFuelldruck(), expansion), pe + 1e-9) << i;
        }
        W->setMagWahl(0);

        // The station's reserve is what its vessels hold beyond the expansion, with its sign; the output
        // shows the same.
        EXPECT_EQ(W->getDSAusgewaehlt(), k.station);
        EXPECT_NEAR(W->dsWasservorlageInh(), k.stationsreserve, 0.005);
        if (!k.station)
            continue;
        EXPECT_DOUBLE_EQ(m->berechneAusgabedaten(false).wasservorlageInh, W->dsWasservorlageInh());
        // Vessels too small for the expansion show a missing reserve, never a positive one.
        P::v(*W) *= 10.0;
        const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(false);
        EXPECT_LT(r.wasservorlageInh, 0.0);
        EXPECT_LT(r.wasservorlageEff, 0.0);
    }
}

// Swiss projects as an older version saved them, opened as the program opens a project.
class SchweizerVorversion : public Heizungsauslegung {
protected:
    void SetUp() override {
        Heizungsauslegung::SetUp();
        // The parts of a project are opened through the factories the program installs.
        TQuiranFabriken fabriken;
        installiereModulFabriken(fabriken);
        setQuiranFabriken(std::move(fabriken));
        region(SWITZERLAND);
    }
    void TearDown() override {
        setQuiranFabriken({});
        Heizungsauslegung::TearDown();
    }
    // Opens the parts file datei of the test data, which holds gespeichert, as the project nummer; the
    // lines of the opening information are returned through gemeldet, joined by "|", with plain blanks.
    void oeffne(const QString& datei, const QString& nummer, const QString& gespeichert, QString& gemeldet) {
        QFile f(QStringLiteral(QUIRAN_HEIZUNGTESTDATEN "/") + datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString teile = QString::fromUtf8(f.readAll());
        ASSERT_TRUE(teile.contains(gespeichert));
        tools->neuesProjekt();
        anlage();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        ASSERT_TRUE(tools->saveFileForProject(teile, EXT_TEILE));
        tools->neuesProjekt();
        tools->getLadeverluste().leere();
        ASSERT_TRUE(tools->ladeProjekt(nummer, QString()));
        QStringList zeilen;
        for (const t_Ladeanpassung& a : tools->getLadeverluste().anpassungen())
            zeilen.append(anpassungText(tools, a).replace(QChar(0x00A0), QLatin1Char(' ')));
        gemeldet = zeilen.join(u'|');
    }
};

// A Swiss project an older version saved with an inflow pressure of 5 bar, a typed valve of 6.0 bar (the
// least one it took then for p0 5) and the Dorviken station chosen with its control vessel and insulation.
// By the Swiss rule that valve's final pressure 6.0 / 1.3 lies below p0, so no vessel could work: the load
// raises it to the least one p0 needs, 1.3 × (5.0 + 0.5) = 7.15 on the region's half-bar steps 7.5 bar, no
// further, and tells it in the Swiss rule's words. The station's vessels are not made for 7.5 bar: the
// sizing for the raised valve replaces them, and the opening information names the station and what
// stands in its place.
TEST_F(SchweizerVorversion, ATypedValveOpensRaisedAndAStationItsValveRulesOutIsNamed) {
    QString gemeldet;
    ASSERT_NO_FATAL_FAILURE(oeffne(QStringLiteral("schweiz_station_vorversion.xml"),
                                   QStringLiteral("Station"),
                                   QStringLiteral("<ansprech>6.000000000</ansprech>"), gemeldet));
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_NE(m, nullptr);
    const TAusdehnungDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getMindestbetrieb(), 5.0);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 7.5);
    EXPECT_TRUE(d.isManualAnsprech());
    EXPECT_NEAR(d.getAnlagenend(), 7.5 / 1.3, 1e-9);
    EXPECT_TRUE(gemeldet.contains(
        QStringLiteral("psv 6.0 → 7.5 bar(ü), psv ≥ 1.3 × (po + 0.5) (Schweizer Regel: Enddruck psv / 1.3 "
                       "mindestens 0.5 bar über po)")))
        << gemeldet.toStdString();
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("pe 5.5 → 5.8 bar(ü), folgt psv")))
        << gemeldet.toStdString();

    const TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_NE(W, nullptr);
    EXPECT_DOUBLE_EQ(P::pSoll(*const_cast<TAusdehnungAuslegung*>(W)), 7.5);
    QStringList ersetzt;
    for (const t_Wahlersatzzeile& z : tools->getLadeverluste().ersetzteWahl())
        ersetzt.append(z.text);
    EXPECT_TRUE(ersetzt.join(u'|').contains(QStringLiteral("Dorviken VS 2-1/60")))
        << ersetzt.join(u'|').toStdString();
    EXPECT_FALSE(W->getDSAusgewaehlt());
}

// A Swiss project an older version saved with pst 1.6 and an inflow pressure of 4.5 bar, whose valve that
// version derived as 6.0 bar with pe 5.0 = p0 + 0.5, below the Swiss least valve 1.3 × (4.5 + 0.5) = 6.5.
// The valve was the program's, so it opens as today's proposal for the plant, 4.5 / 0.6 × 1.3 → 10 bar,
// still derived, with pe = 10 / 1.3; both are named in the opening information, and the sizing is made for
// them. A change of pst and back moves nothing.
TEST_F(SchweizerVorversion, ADerivedValveTodaysRuleRejectsOpensAsTodaysProposal) {
    QString gemeldet;
    ASSERT_NO_FATAL_FAILURE(oeffne(
        QStringLiteral("schweiz_pst16_pz45_vorversion.xml"), QStringLiteral("Pst16Pz45"),
        QStringLiteral("<ansprech>6.000000000</ansprech><anlagenend>5.000000000</anlagenend>"), gemeldet));
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_NE(m, nullptr);
    TAusdehnungDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getStatisch(), 1.6);
    EXPECT_DOUBLE_EQ(d.getMindestbetrieb(), 4.5);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 10.0);
    EXPECT_FALSE(d.isManualAnsprech());
    EXPECT_NEAR(d.getAnlagenend(), 10.0 / 1.3, 1e-9);
    EXPECT_FALSE(d.isManualAnlagenend());
    // Named by the term that gives 10 bar, not by the least valve, which gives 6.5; the final pressure as
    // its field shows it.
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("psv 6.0 → 10.0 bar(ü), psv ≥ 1.3 × po / 0.6")))
        << gemeldet.toStdString();
    EXPECT_FALSE(gemeldet.contains(QStringLiteral("(po + 0.5)"))) << gemeldet.toStdString();
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("pe 5.0 → 7.7 bar(ü)"))) << gemeldet.toStdString();
    const TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_NE(W, nullptr);
    EXPECT_DOUBLE_EQ(P::pSoll(*const_cast<TAusdehnungAuslegung*>(W)), 10.0);

    d.setStatisch(1.7);
    d.setStatisch(1.6);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 10.0);
    EXPECT_NEAR(d.getAnlagenend(), 10.0 / 1.3, 1e-9);
}

// A Swiss project the build before saved with pst 1.5 and p0 1.81, whose derived valve that build leapt to
// 4.0 bar (pe 4.0 / 1.3). Today's proposal is the least valve 1.3 × (1.81 + 0.5) = 3.003 on its half-bar
// step, 3.5 bar: the stored valve above it opens at it, still derived, named with that rule and the final
// pressures as their field shows them; the sizing is made for 3.5 bar, and pst up and back moves nothing.
TEST_F(SchweizerVorversion, ADerivedValveAboveTodaysProposalOpensAtIt) {
    QString gemeldet;
    ASSERT_NO_FATAL_FAILURE(oeffne(
        QStringLiteral("schweiz_pst15_p0181_vorversion.xml"), QStringLiteral("Pst15P0181"),
        QStringLiteral("<ansprech>4.000000000</ansprech><anlagenend>3.076923077</anlagenend>"), gemeldet));
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_NE(m, nullptr);
    TAusdehnungDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getMindestbetrieb(), 1.81);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 3.5);
    EXPECT_FALSE(d.isManualAnsprech());
    EXPECT_NEAR(d.getAnlagenend(), 3.5 / 1.3, 1e-9);
    EXPECT_FALSE(d.isManualAnlagenend());
    EXPECT_TRUE(
        gemeldet.contains(QStringLiteral("psv 4.0 → 3.5 bar(ü), psv ≥ 1.3 × (po + 0.5) (Schweizer Regel")))
        << gemeldet.toStdString();
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("pe 3.1 → 2.7 bar(ü), folgt psv")))
        << gemeldet.toStdString();
    const TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_NE(W, nullptr);
    EXPECT_DOUBLE_EQ(P::pSoll(*const_cast<TAusdehnungAuslegung*>(W)), 3.5);
    EXPECT_TRUE(W->fehlteile().isEmpty());

    d.setStatisch(1.6);
    d.setStatisch(1.5);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 3.5);
    EXPECT_NEAR(d.getAnlagenend(), 3.5 / 1.3, 1e-9);
}

// Plants whose p0 leaves no final pressure under the highest valve of their region (EN: pe ≥ p0 + 0.5 and
// pe ≤ 0.9 × 10 bar; Switzerland: 10 / 1.3 ≥ p0 + 0.5): no message names a rule its figure breaks, nothing
// is sized on such pressures, and the vessel or station is named with the figures and what to change.
// Saved and opened again, the plant is the same, without a word.
using Ventilmangel = SchweizerVorversion;

TEST_F(Ventilmangel, APlantNoValveServesIsNamedAndNothingIsSizedOnIt) {
    const struct {
        t_enumRegionen region;
        double stb, pst, p0;
        const char* figuren;    // the cause in figures
        const char* hoechstens; // the highest p0 a valve serves
    } faelle[] = {
        {GERMANY, 110.0, 8.3, 8.93,
         "po = 8.93 bar(ü) verlangt pe ≥ po + 0.5 = 9.43 bar(ü); das höchste Sicherheitsventil psv = 10.0 "
         "bar(ü) lässt pe ≤ 0.9 × psv = 9.0 bar(ü) zu.",
         "8.5 bar(ü)"},
        {GERMANY, 110.0, 7.9, 8.53, "verlangt pe ≥ po + 0.5 = 9.03 bar(ü)", "8.5 bar(ü)"},
        {SWITZERLAND, 75.0, 6.9, 7.2,
         "po = 7.2 bar(ü) verlangt pe ≥ po + 0.5 = 7.7 bar(ü); das höchste Sicherheitsventil psv = 10.0 "
         "bar(ü) lässt pe ≤ psv / 1.3 = 7.69 bar(ü) zu.",
         "7.19 bar(ü)"},
        {SWITZERLAND, 75.0, 7.2, 7.5, "verlangt pe ≥ po + 0.5 = 8.0 bar(ü)", "7.19 bar(ü)"},
    };
    int nummer = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("region %1, pst %2").arg(f.region).arg(f.pst).toStdString());
        region(f.region);
        tools->neuesProjekt();
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = 500;
        auto* m = anlage(vorlage);
        TAusdehnungDruecke& d = *m->getDruecke();
        d.setExpertenmodus(true);
        m->getTemperaturen()->setExpertenmodus(true);
        m->getTemperaturen()->setSTB(f.stb);
        // A typed valve that the static pressure moves is told by a rule its figure keeps.
        d.setAnsprech(6.0, false);
        const t_DialogueForPermission dlg = d.setStatisch(f.pst);
        EXPECT_FALSE(dlg.translation.contains(QStringLiteral("(po +"))) << dlg.translation.toStdString();
        EXPECT_FALSE(dlg.translation.contains(QStringLiteral("/ 0.9"))) << dlg.translation.toStdString();
        EXPECT_NEAR(d.getMindestbetrieb(), f.p0, 1e-9);
        EXPECT_DOUBLE_EQ(d.getAnsprech(), 10.0);
        EXPECT_TRUE(d.keinVentil());
        // A typed final pressure is refused by no rule that 9.4 or 7.7 breaks: it keeps its distance to p0.
        const t_DialogueForPermission getippt = d.setAnlagenend(9.8, false);
        EXPECT_FALSE(getippt.translation.contains(QStringLiteral("psv")))
            << getippt.translation.toStdString();
        EXPECT_DOUBLE_EQ(d.getAnlagenend(), 9.8);
        EXPECT_FALSE(d.setAnlagenend(f.p0, false).translation.contains(QStringLiteral("psv")));
        EXPECT_NEAR(d.getAnlagenend(), rundeHochAufStellen(f.p0 + 0.5, 1), 1e-9);

        m->berechneLoesung(false, false);
        const TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(const_cast<TAusdehnungAuslegung*>(W)->magAnzahl(), 0);
        EXPECT_EQ(W->dsAnzahlGesamt(), 0);
        // The page names the cause; no message blames the degassing.
        EXPECT_FALSE(W->showMeldungenNachBerechnung().haveToShow);
        const QList<t_Fehlteil> fehlt = m->fehlendeTeile();
        ASSERT_EQ(fehlt.size(), 1);
        EXPECT_EQ(fehlt.constFirst().was, QStringLiteral("Membranausdehnungsgefäß oder Druckhaltestation"));
        const QString grund = fehlt.constFirst().mitRat();
        EXPECT_TRUE(grund.contains(QString::fromUtf8(f.figuren))) << grund.toStdString();
        EXPECT_TRUE(
            grund.contains(QStringLiteral("Senken Sie den statischen Druck, die Sicherheitstemperatur "
                                          "oder den Zulaufdruck der Umwälzpumpe, bis po höchstens ") +
                           QString::fromUtf8(f.hoechstens)))
            << grund.toStdString();

        const double psv = d.getAnsprech();
        const double pe = d.getAnlagenend();
        const QString projekt = QStringLiteral("Ventil%1").arg(++nummer);
        tools->getProjektverwaltung()->setProjektnummer(projekt);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        tools->neuesProjekt();
        tools->getLadeverluste().leere();
        ASSERT_TRUE(tools->ladeProjekt(projekt, QString()));
        EXPECT_TRUE(tools->getLadeverluste().anpassungen().isEmpty());
        TAusdehnungBerechnung* n = tools->getHeizungsanlage();
        ASSERT_NE(n, nullptr);
        const TAusdehnungDruecke& g = *n->getDruecke();
        EXPECT_NEAR(g.getMindestbetrieb(), f.p0, 1e-9);
        EXPECT_GE(g.getMindestbetrieb(), g.getStatisch() + g.verdampfungsdruck() - 1e-9);
        EXPECT_DOUBLE_EQ(g.getAnsprech(), psv);
        EXPECT_DOUBLE_EQ(g.getAnlagenend(), pe);
        EXPECT_EQ(n->fehlendeTeile(), fehlt);
    }
}

TEST_F(Heizungsauslegung, IndividuallyProtectedGeneratorsGetVesselSizingsOfTheirOwn) {
    auto* m = berechnet(100);
    auto* E = m->getErzeuger();
    E->addErzeugerElement(2, 200, -1, 0);
    E->addErzeugerElement(2, 300, -1, 0);
    E->setEinzelabsicherung(true);
    m->berechneLoesung(false, false);
    for (int i = -1; i < 3; ++i)
        ASSERT_NE(m->getHeizungAuslegung(i), nullptr) << i;
    EXPECT_EQ(m->getHeizungAuslegung(3), nullptr);
    EXPECT_EQ(m->getHeizungAuslegung(-2), nullptr);
    for (int i = 0; i < 3; ++i) {
        const TAusdehnungAuslegung* Wi = m->getHeizungAuslegung(i);
        EXPECT_FALSE(Wi->getDSAusgewaehlt()) << i;
        EXPECT_EQ(Wi->dsAnzahlGesamt(), 0) << i;
        EXPECT_DOUBLE_EQ(P::v(*const_cast<TAusdehnungAuslegung*>(Wi)), E->getErzeugerElement(i)->getInhalt());
    }
    // The whole plant is sized on the system alone.
    EXPECT_DOUBLE_EQ(P::v(*m->getHeizungAuslegung(-1)), m->getSystem()->gesamtInhalt(-1, false));

    // Only the generators are checked again; the whole plant's sizing stays even though it no longer fits.
    TAusdehnungAuslegung* gesamt = m->getHeizungAuslegung(-1);
    TAusdehnungAuslegung* zweiter = m->getHeizungAuslegung(1);
    gesamt->setMagWahl(gesamt->magAnzahl() - 1);
    m->getDruecke()->setAnsprech(m->getDruecke()->getAnsprech() + 0.5, false);
    m->berechneLoesung(false, true);
    EXPECT_EQ(m->getHeizungAuslegung(-1), gesamt);
    EXPECT_EQ(gesamt->getMagWahl(), gesamt->magAnzahl() - 1);
    EXPECT_DOUBLE_EQ(P::pSoll(*m->getHeizungAuslegung(1)), m->getDruecke()->getAnsprech());
    Q_UNUSED(zweiter);

    E->deleteErzeugerElement(2);
    m->berechneLoesung(false, false);
    EXPECT_NE(m->getHeizungAuslegung(1), nullptr);
    EXPECT_EQ(m->getHeizungAuslegung(2), nullptr);

    E->setEinzelabsicherung(false);
    m->berechneLoesung(false, false);
    EXPECT_NE(m->getHeizungAuslegung(-1), nullptr);
    EXPECT_EQ(m->getHeizungAuslegung(0), nullptr);
}

TEST_F(Heizungsauslegung, HooksOfTheSizing) {
    auto* m = berechnet(100);
    m->getErzeuger()->addErzeugerElement(2, 250, -1, 0);
    double tv = 0, tr = 0;
    QList<double> leistungen;
    ASSERT_TRUE(m->absicherungFuerZubehoer(false, tv, tr, leistungen));
    EXPECT_DOUBLE_EQ(tv, m->getTemperaturen()->getVorlauf());
    EXPECT_DOUBLE_EQ(tr, m->getTemperaturen()->getRuecklauf());
    EXPECT_EQ(leistungen, (QList<double>{350, 100, 250}));
    EXPECT_TRUE(m->erzeugerOhneEinzelabsicherung());
    m->setzeEinzelabsicherung();
    EXPECT_TRUE(m->getErzeuger()->getEinzelabsicherung());
    EXPECT_FALSE(m->erzeugerOhneEinzelabsicherung());
}

TEST_F(Heizungsauslegung, NoSizingBeforeTheFirstCalculation) {
    auto* m = anlage();
    EXPECT_EQ(m->getHeizungAuslegung(-1), nullptr);
    EXPECT_EQ(m->getHeizungAuslegung(0), nullptr);
    EXPECT_FALSE(m->druckFuerDS());
    EXPECT_TRUE(m->fuelldrucktabelle(false).isEmpty());
    EXPECT_DOUBLE_EQ(m->fuelldruck(true), 0.0);
    t_VolumenvorlageAusgabe w{1, 1};
    double eff = 1, inh = 1;
    m->getWasservorlage(w, eff, inh, false);
    EXPECT_EQ(w, t_VolumenvorlageAusgabe{});
    EXPECT_DOUBLE_EQ(eff, 0.0);
    EXPECT_DOUBLE_EQ(inh, 0.0);
    QString klein = QStringLiteral("x"), gross = QStringLiteral("y");
    m->ausdehnungsleitungenGesamt(klein, gross);
    EXPECT_TRUE(klein.isEmpty());
    EXPECT_TRUE(gross.isEmpty());
}

// ---- Storing and restoring ----------------------------------------------------------------------

TEST_F(Heizungsauslegung, StoredPlantComesBackWithoutRecalculation) {
    struct Fall {
        const char* name;
        int leistung;
        std::function<void(TAusdehnungAuslegung&)> aendere;
    };
    const Fall faelle[] = {
        {"station chosen", 500, [](TAusdehnungAuslegung&) {}},
        {"second vessel chosen", 20, [](TAusdehnungAuslegung& W) { W.setMagWahl(1); }},
        {"no vessel chosen, texts to escape", 20,
         [](TAusdehnungAuslegung& W) {
             P::MAGs(W).clear();
             P::standardMAGs(W).clear();
             P::magWahl(W) = KEINE_WAHL;
             P::tsb(W).Bezeichnung = QStringLiteral("A & B <Zwischengefäß> > C");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* m = berechnet(f.leistung);
        f.aendere(*m->getHeizungAuslegung(-1));
        const QString xml = m->createXML();
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        const t_Ausgabe_Heizungsanlage ausgabe = m->berechneAusgabedaten(false);
        const QString inhalt = TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, xml, false);

        const TAusdehnungAuslegung* alt = m->getHeizungAuslegung(-1);
        const int magWahl = alt->getMagWahl();
        const int magAnzahl = alt->magAnzahl();
        const bool ds = alt->getDSAusgewaehlt();
        const t_TSB tsb = alt->getTSB();
        auto* geladen = installiere(inhalt, false);
        const TAusdehnungAuslegung* W = geladen->getHeizungAuslegung(-1);
        ASSERT_NE(W, nullptr);
        // The choice comes back as it was stored; a new selection would have refilled and re-ranked it.
        EXPECT_EQ(W->getMagWahl(), magWahl);
        EXPECT_EQ(W->magAnzahl(), magAnzahl);
        EXPECT_EQ(W->getDSAusgewaehlt(), ds);
        EXPECT_EQ(W->getTSB(), tsb);
        EXPECT_EQ(geladen->createXML(), xml);
        // Reals are stored with nine decimals: the derived reserve may differ in its last digits.
        t_Ausgabe_Heizungsanlage b = geladen->berechneAusgabedaten(false);
        EXPECT_NEAR(b.wasservorlageEff, ausgabe.wasservorlageEff, 1e-6);
        EXPECT_NEAR(b.wasservorlageInh, ausgabe.wasservorlageInh, 1e-6);
        b.wasservorlageEff = ausgabe.wasservorlageEff;
        b.wasservorlageInh = ausgabe.wasservorlageInh;
        ASSERT_EQ(b.fuelldrucktabelle.size(), ausgabe.fuelldrucktabelle.size());
        for (qsizetype i = 0; i < b.fuelldrucktabelle.size(); ++i)
            EXPECT_NEAR(b.fuelldrucktabelle[i].fuelldruck, ausgabe.fuelldrucktabelle[i].fuelldruck, 1e-6);
        b.fuelldrucktabelle = ausgabe.fuelldrucktabelle;
        b.messpunkte = ausgabe.messpunkte;
        EXPECT_NEAR(b.fuelldruck, ausgabe.fuelldruck, 1e-6);
        b.fuelldruck = ausgabe.fuelldruck;
        EXPECT_TRUE(b == ausgabe);
        EXPECT_EQ(geladen->aktuelleArtikelliste(false), liste);

        // The next calculation of the unchanged plant finds the restored sizing identic and keeps it with
        // the stored choice.
        geladen->berechneLoesung(false, false);
        EXPECT_EQ(geladen->getHeizungAuslegung(-1), W);
        EXPECT_EQ(W->getMagWahl(), magWahl);
        EXPECT_EQ(W->getDSAusgewaehlt(), ds);
    }
}

TEST_F(Heizungsauslegung, PredecessorResultIsKept) {
    auto* m = anlage();
    const QString inhalt = TVizuruz::contentOfXmlTag(XmlBereich::heizungsanlage, m->createXML(), false);
    QString mitVorgaenger = inhalt;
    const QString vorgaenger =
        TAusdehnungAuslegung::createQuiran4ErgebnisXML({true, QStringLiteral("N <80> & Co"), 80, 2});
    const qsizetype von = mitVorgaenger.indexOf(QStringLiteral("<quiran4Ergebnis>"));
    const qsizetype bis = mitVorgaenger.indexOf(QStringLiteral("</quiran4Ergebnis>")) + 18;
    ASSERT_GE(von, 0);
    mitVorgaenger.replace(von, bis - von, vorgaenger);
    auto* geladen = installiere(mitVorgaenger, false);
    const t_quiran4Ergebnis e = geladen->getQuiran4Ergebnis();
    EXPECT_TRUE(e.Vorhanden);
    EXPECT_EQ(e.Typ, QStringLiteral("N <80> & Co"));
    EXPECT_EQ(e.Volumen, 80);
    EXPECT_EQ(e.Anzahl, 2);
    EXPECT_TRUE(geladen->createXML().contains(vorgaenger));
    EXPECT_TRUE(geladen->createXML().contains(QStringLiteral("<ergebnisAuslegung>")));
    EXPECT_EQ(geladen->getHeizungAuslegung(-1), nullptr);
}

// ---- Rules that read the sizing -----------------------------------------------------------------

TEST_F(Heizungsauslegung, FillingPressureTable) {
    TAnlagenVorlage vorlage;
    vorlage.vorlauf = 75;
    vorlage.regler = 75;
    vorlage.stb = 80;
    auto* m = anlage(vorlage);
    m->berechneLoesung(false, false);
    TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_NE(W, nullptr);
    const t_arrFuelldruck tabelle = m->fuelldrucktabelle(false);
    ASSERT_EQ(tabelle.size(), 7);
    EXPECT_EQ(m->getArrFuelldrucktabelle(), tabelle);
    for (int i = 0; i < tabelle.size(); ++i)
        EXPECT_DOUBLE_EQ(tabelle[i].fuelltemperatur, 10.0 * (i + 1));
    // At 10 °C the water has not expanded: the vessel holds only its reserve.
    const double p0 = m->getDruecke()->getMindestbetrieb();
    const double G = W->magGVolumen();
    const double X = G - W->magWasservorlageInh() - W->magZusaetzlichesWasser();
    EXPECT_NEAR(tabelle[0].fuelldruck, std::max((p0 + 1) * G / X - 1, 0.0), 1e-12);
    EXPECT_DOUBLE_EQ(m->fuelldruck(false), tabelle[0].fuelldruck);
    // Warmer filling water has expanded more and needs a higher pressure.
    for (int i = 1; i < tabelle.size(); ++i)
        EXPECT_GE(tabelle[i].fuelldruck, tabelle[i - 1].fuelldruck) << i;

    // A station is filled to its switch-off pressure.
    const t_arrFuelldruck ds = m->fuelldrucktabelle(true);
    ASSERT_EQ(ds.size(), 1);
    EXPECT_DOUBLE_EQ(ds[0].fuelltemperatur, 10.0);
    EXPECT_DOUBLE_EQ(ds[0].fuelldruck, W->dsErgebnisRecord().pAus);
    EXPECT_EQ(m->getArrFuelldrucktabelle(), ds);

    // The 70 % option and individual protection without system content read generator 0's sizing:
    // without it there is no table.
    m->getErzeuger()->setEinzelabsicherung(true);
    m->getSystem()->getSystemElement(0)->setInhalt(0);
    ASSERT_TRUE(m->istEinzelabsicherungOhneAnlageninhalt());
    EXPECT_TRUE(m->fuelldrucktabelle(false).isEmpty());
    m->berechneLoesung(false, false);
    ASSERT_NE(m->getHeizungAuslegung(0), nullptr);
    EXPECT_EQ(m->fuelldrucktabelle(false).size(), 7);
}

TEST_F(Heizungsauslegung, WaterReserveOfTheSizedVolume) {
    auto* m = berechnet(100);
    t_VolumenvorlageAusgabe w;
    double eff = 0, inh = 0;
    m->getWasservorlage(w, eff, inh, false);
    const double vAnl = m->getSystem()->gesamtInhalt(-1, false);
    const double vGes = vAnl + m->getErzeuger()->gesamtInhalt(-1, false);
    EXPECT_EQ(w, TAusdehnungBerechnung::ermittleVolumenvorlage(m->getErzeuger(), 70, vGes, vAnl));
    EXPECT_DOUBLE_EQ(inh, m->getHeizungAuslegung(-1)->magWasservorlageInh());
    EXPECT_DOUBLE_EQ(eff, m->getHeizungAuslegung(-1)->magWasservorlageEff());
    m->getWasservorlage(w, eff, inh, true);
    EXPECT_DOUBLE_EQ(inh, m->getHeizungAuslegung(-1)->dsWasservorlageInh());

    // With individual protection the reserve belongs to the system content alone, in percent and litres.
    m->getErzeuger()->setEinzelabsicherung(true);
    m->berechneLoesung(false, false);
    m->getWasservorlage(w, eff, inh, false);
    EXPECT_NEAR(w.Tatsaechlich, w.Prozent / 100.0 * vAnl, 1e-9);
}

TEST_F(Heizungsauslegung, ExpansionLinesOfDorvikenStations) {
    auto* m = berechnet(500);
    TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_TRUE(W->getDSAusgewaehlt());
    const t_DS station = W->dsErgebnisRecord();
    ASSERT_EQ(station.MAG_Art_ID, 12);
    const struct {
        const char* name;
        double p0;
        const char* klein;
        const char* gross;
    } faelle[] = {
        {"Dorviken VS 1", 1.0, "DN 25", "DN 32"},      {"Dorviken VS 2-1/75", 1.0, "DN 32", "DN 40"},
        {"Dorviken VS 2-2/35", 1.0, "DN 32", "DN 40"}, {"Dorviken VS 2-2/60", 3.5, "DN 50", "DN 65"},
        {"Dorviken VS 2-2/60", 3.6, "DN 40", "DN 50"}, {"Dorviken VS 2-2/75", 4.5, "DN 50", "DN 65"},
        {"Dorviken VS 2-2/95", 6.1, "DN 40", "DN 50"}, {"Dorviken 1.1", 1.0, "", ""},
    };
    for (const auto& f : faelle) {
        W->dsArrayErgebnis(station.isPumpe)[W->getDsWahl(station.isPumpe)].Bezeichnung =
            QString::fromLatin1(f.name);
        m->getDruecke()->setMindestbetrieb(f.p0, false);
        ASSERT_DOUBLE_EQ(m->getDruecke()->getMindestbetrieb(), f.p0);
        QString klein, gross;
        m->ausdehnungsleitungenGesamt(klein, gross);
        EXPECT_EQ(klein, QString::fromLatin1(f.klein)) << f.name << " " << f.p0;
        EXPECT_EQ(gross, QString::fromLatin1(f.gross)) << f.name << " " << f.p0;
    }
    // A vessel solution follows the system's power.
    W->setDSAusgewaehlt(false, true);
    QString klein, gross;
    m->ausdehnungsleitungenGesamt(klein, gross);
    EXPECT_EQ(klein,
              TAusdehnungBerechnung::ausdehnungsleitungen(tools, m->getSystem()->gesamtLeistung(), false));
    EXPECT_EQ(gross,
              TAusdehnungBerechnung::ausdehnungsleitungen(tools, m->getSystem()->gesamtLeistung(), true));
}

} // namespace
