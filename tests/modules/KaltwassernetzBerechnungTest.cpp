// The chilled-water network's calculation and outputs on the sample product database: the nominal
// volumes, the filling-pressure rows, the sizings of the whole network and of each individually protected
// generator, the separators, the expansion lines, the output and offer-database records, the article list
// with its alternative and its GAEB file, the project XML, a converted project, and small and large
// networks end to end.

#include "ModulTestSupport.h"

#include "common/GaebPruefung.h"

#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranGaeb.h"
#include "shell/Quiran4Abbildung.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace {

// Fixture for the chilled-water tests. In the sizing index used throughout, -1 is the whole
// network and 0 upward are the individually protected generators. Sizings exist only after a
// calculation, so a test changes its inputs first, calculates, and then fetches the sizing
// pointers.
class Kaltwassernetz : public TeilTest<TKaltwassernetzBerechnung, KALTWASSERNETZ> {
protected:
    // Opens a network from the content of its XML element, without the surrounding tag. The tests
    // that read a saved or converted project go through here, the others start from the template.
    TKaltwassernetzBerechnung* netz(const QString& inhalt, bool starteAnwendung) {
        return ausInhalt(inhalt, starteAnwendung);
    }
    // The template's network with n equal chillers.
    TKaltwassernetzBerechnung* mitErzeugern(int n, int leistung, double inhalt, bool einzeln) {
        // Nothing is calculated here: the caller may still change temperatures, pressures or
        // volumes and then calls the calculation itself. The template already brings generator 0,
        // so that one is overwritten and only n - 1 are added. For n = 3 the loop runs for i = 1
        // and 2.
        TKaltwassernetzBerechnung* m = ausVorlage();
        TKaltwassernetzErzeuger* E = m->getErzeuger();
        E->getErzeugerElement(0)->setLeistung(leistung);
        E->getErzeugerElement(0)->setInhalt(inhalt);
        for (int i = 1; i < n; ++i)
            E->addErzeugerElement(KUEHLMASCHINE, leistung, inhalt);
        E->setEinzelabsicherung(einzeln);
        return m;
    }
    // Two generators of 29,000 kW, which exceed every valve curve, on 200,000 l of pipes, calculated:
    // the network m and its sizing W.
    void grossesNetz(TKaltwassernetzBerechnung*& m, TAusdehnungAuslegung*& W) {
        // The results come back through reference parameters because ASSERT_TRUE returns from the
        // enclosing function and therefore needs a void one. That return ends only this helper, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise a test would go on with a
        // null W.
        m = mitErzeugern(2, 29000, 3000.0, false);
        m->getSystem()->setRohrnetz(200000.0);
        m->berechneLoesung(false);
        W = m->getAuslegung(-1);
        ASSERT_TRUE(W);
    }
    // The meaning of nr depends on the area: for the network 0 is the main solution and 1 its
    // alternative, for the generators it is the generator's number counted from 1, one more than
    // its element index.
    static QStringList artikelnummern(const t_ArrQuiranInputDatanormArtikel& liste,
                                      t_enumDatanormBereich bereich, int nr) {
        return artikelDerGruppe(liste, bereich, nr);
    }
};

TEST_F(Kaltwassernetz, NominalVolumesOfTheNetworkAndOfAGenerator) {
    // The expected volumes follow (expansion + reserve) * (pe + 1) / (pe - p0). For 10,000 l this
    // is (120 + 50) * 3.5 / 1 = 595. For the 200 l generator the reserve of 0.5 % would be 1 l and
    // becomes 3 l: 3 * 3.5 = 10.5 without expansion, (2.4 + 3) * 3.5 = 18.9 with it. Equal
    // pressures would divide by zero and give 0 instead.
    const struct {
        const char* fall;
        double vn;
        double erwartet;
    } faelle[] = {
        {"10000 l, 1.2 %, reserve 0.5 %, 1.5/2.5 bar",
         TKaltwassernetzBerechnung::berEKkNennvolumen(2.5, 1.5, 10000, 1.2, 0.5), 595.0},
        {"no margin between p0 and pe",
         TKaltwassernetzBerechnung::berEKkNennvolumen(1.5, 1.5, 10000, 1.2, 0.5), 0.0},
        {"200 l generator: the reserve is raised from 1 l to 3 l",
         TKaltwassernetzBerechnung::berEKkKmNennvolumen(true, 200, 2.5, 1.5, 0.0, 0.5), 10.5},
        {"generator with expansion",
         TKaltwassernetzBerechnung::berEKkKmNennvolumen(true, 200, 2.5, 1.5, 1.2, 0.5), 18.9},
        {"no individual protection",
         TKaltwassernetzBerechnung::berEKkKmNennvolumen(false, 200, 2.5, 1.5, 1.2, 0.5), 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(f.vn, f.erwartet, 1e-9) << f.fall;
}

TEST_F(Kaltwassernetz, FillingPressureRowsRunInTensBetweenTheSystemTemperatures) {
    // The table starts at the minimum itself, goes on with the whole tens above it and ends at the
    // maximum, even when that is no ten: 4 to 25 gives 4, 10, 20, 25. When no ten lies in the
    // range, the next one follows in place of the maximum, so 4 to 6 gives 4, 10 and 12.5 to 12.5
    // gives 12.5, 20.
    const struct {
        double min;
        double max;
        QList<double> zeilen;
    } faelle[] = {
        {4.0, 6.0, {4, 10}},        {-5.5, 30.0, {-5.5, 0, 10, 20, 30}},
        {10.0, 30.0, {10, 20, 30}}, {4.0, 25.0, {4, 10, 20, 25}},
        {12.5, 12.5, {12.5, 20}},
    };
    for (const auto& f : faelle) {
        const t_arrFuelldruck t =
            TKaltwassernetzBerechnung::fuelldrucktabelleMag(f.min, f.max, 0.0, 1.5, 0.0, 100.0, 1000.0, 5.0);
        EXPECT_EQ(temperaturen(t), f.zeilen) << f.min << " " << f.max;
        EXPECT_FALSE(std::signbit(t.constFirst().fuelltemperatur) && t.constFirst().fuelltemperatur == 0.0);
    }
    // The first row expands nothing: (1.5 + 1) * 100 / (100 - 5) - 1.
    const t_arrFuelldruck t =
        TKaltwassernetzBerechnung::fuelldrucktabelleMag(10, 10, 0, 1.5, 0, 100, 1000, 5);
    // Equal limits on a whole ten give a single row, unlike 12.5 to 12.5 above. The assertion also
    // protects the access to the first row below.
    ASSERT_EQ(t.size(), 1);
    EXPECT_NEAR(t.constFirst().fuelldruck, 2.5 * 100 / 95 - 1, 1e-12);
    // No room left (a denominator of 0) and a negative pressure both show 0.
    EXPECT_DOUBLE_EQ(
        TKaltwassernetzBerechnung::fuelldrucktabelleMag(10, 10, 0, 1.5, 0, 5, 0, 5)[0].fuelldruck, 0.0);
    // With a vessel of 5 l and a reserve of 50 l the formula gives 2.5 * 5 / (5 - 50) - 1, about
    // -1.28, which is shown as 0. In the call before, vessel and reserve are both 5 l, so the
    // denominator itself is 0.
    EXPECT_DOUBLE_EQ(
        TKaltwassernetzBerechnung::fuelldrucktabelleMag(10, 10, 0, 1.5, 0, 5, 0, 50)[0].fuelldruck, 0.0);
    // A temperature that is no number gives no table, one far beyond the limits no endless one.
    EXPECT_TRUE(TKaltwassernetzBerechnung::fuelldrucktabelleMag(std::numeric_limits<double>::quiet_NaN(), 30,
                                                                0, 1.5, 0, 100, 1000, 5)
                    .isEmpty());
    // At one row for each ten, a maximum of 1e12 would need about 1e11 rows. The table has to stop
    // by itself long before that.
    EXPECT_LE(TKaltwassernetzBerechnung::fuelldrucktabelleMag(4, 1e12, 0, 1.5, 0, 100, 1000, 5).size(), 10);
}

TEST_F(Kaltwassernetz, TheTemplateSizesAPricedSolutionOnTheNetworksValues) {
    TKaltwassernetzBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    // Opening the template does not size anything, so the network has no sizing until the
    // calculation below.
    EXPECT_EQ(m->getAuslegung(-1), nullptr);
    m->berechneErgebnis(false);
    TAusdehnungAuslegung* W = m->getAuslegung(-1);
    ASSERT_TRUE(W);
    EXPECT_EQ(m->getErgebnisAuslegung(true), W);
    EXPECT_EQ(m->anzahlAuslegungen(), 1);
    EXPECT_TRUE(W->isErgebnisVorhanden());
    EXPECT_EQ(W->getEinsatzbereich(), EINSATZBEREICH_KALTWASSERNETZ);
    // The station and the vessel solution keep separate result records. The price has to be read
    // from the record of the solution that is chosen, as the other one need not be filled.
    EXPECT_GT(W->getDSAusgewaehlt() ? W->dsErgebnisRecord().Preis : W->magErgebnisRecord().Preis, 0.0);

    // These are the input values for the network's sizing. Without individual protection the
    // calculation volume and the whole volume are the same 6,200 l; the next test shows where they
    // part.
    const TAuslegungsWerte w = m->auslegungsWerteNetz();
    const double V = m->getSystem()->gesamterInhalt(-1);
    EXPECT_DOUBLE_EQ(V, 6200.0);
    EXPECT_DOUBLE_EQ(w.berechnungsvolumen_cV, V);
    EXPECT_DOUBLE_EQ(w.gesamtVolumen_cVges, V);
    // The nominal volume is recomputed from the module's own pressures, contents and expansion
    // with a reserve of 0.5 %, so the check holds that the right values reach the formula, while
    // the formula itself is tested above.
    EXPECT_NEAR(w.eMagNennVolumen_Vol,
                TKaltwassernetzBerechnung::berEKkNennvolumen(m->getDruecke()->getAnlagenend(),
                                                             m->getDruecke()->getMindestbetrieb(), V,
                                                             m->getTemperaturen()->ausdehnung(), 0.5),
                1e-9);
    EXPECT_DOUBLE_EQ(w.temperatur_cTemp, 12.0);
    EXPECT_DOUBLE_EQ(w.cSTB, 90.0);
    EXPECT_EQ(w.erzeugerLeistung, 500);
}

TEST_F(Kaltwassernetz, IndividualProtectionKeepsOneSizingPerGeneratorAndCountsTheirContentsTwice) {
    TKaltwassernetzBerechnung* m = mitErzeugern(3, 200, 150.0, false);
    // The generators were created without protection, so the query is true first. Setting the
    // protection for the whole module must then reach every one of the three.
    EXPECT_TRUE(m->erzeugerOhneEinzelabsicherung());
    m->setzeEinzelabsicherung();
    EXPECT_FALSE(m->erzeugerOhneEinzelabsicherung());
    EXPECT_TRUE(m->isEinzelabsicherung());
    EXPECT_EQ(m->anzahlErzeuger(), 3);

    m->berechneLoesung(false);
    // Three generators and the network itself make four sizings.
    ASSERT_EQ(m->anzahlAuslegungen(), 4);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m->getErzeugerAuslegung(i)) << i;
        // A generator's sizing must have been made for the generator's current input values. This
        // is only demanded while the network has a vessel solution; with a station chosen the
        // comparison is left open.
        EXPECT_TRUE(m->getAuslegung(i)->isIdentic(m->auslegungsWerteErzeuger(i)) ||
                    m->getAuslegung(-1)->getDSAusgewaehlt());
    }
    // With three generators the valid indices are -1 to 2, and an index outside gives null. The
    // generator getter does not accept -1, which stands for the network only in the general
    // getter.
    EXPECT_EQ(m->getAuslegung(3), nullptr);
    EXPECT_EQ(m->getAuslegung(-2), nullptr);
    EXPECT_EQ(m->getErzeugerAuslegung(-1), nullptr);
    // The generators' contents are in the network's volume and count once more in its whole volume.
    const TAuslegungsWerte w = m->auslegungsWerteNetz();
    EXPECT_DOUBLE_EQ(w.berechnungsvolumen_cV, m->getSystem()->gesamterInhalt(-1));
    // The 450 l are the three generators of 150 l each.
    EXPECT_DOUBLE_EQ(w.gesamtVolumen_cVges, m->getSystem()->gesamterInhalt(-1) + 450.0);
    EXPECT_FALSE(w.dsWithDorvikenSteuergefaess);

    // Only the generators: a changed network keeps its sizing until the whole is calculated.
    TAusdehnungAuslegung* gesamt = m->getAuslegung(-1);
    // The larger consumer volume would change the network's input values, so a full calculation
    // could no longer rely on the old sizing. Calculating with true must leave the network's
    // object in place all the same.
    m->getSystem()->setVerbraucher(2500.0);
    m->berechneLoesung(true);
    EXPECT_EQ(m->getAuslegung(-1), gesamt);
    // After the deletion two generators remain, and the calculation has to drop the sizing of the
    // third: 2 + 1 = 3. A leftover would otherwise belong to a generator that no longer exists.
    m->getErzeuger()->deleteErzeugerElement(2);
    m->berechneLoesung(true);
    EXPECT_EQ(m->anzahlAuslegungen(), 3);

    // Without individual protection the generator sizings are removed by the next calculation, and
    // only the network's stays.
    m->getErzeuger()->setEinzelabsicherung(false);
    m->berechneLoesung(false);
    EXPECT_EQ(m->anzahlAuslegungen(), 1);
    EXPECT_EQ(m->getErzeugerAuslegung(0), nullptr);
}

TEST_F(Kaltwassernetz, AMissingGeneratorSizingGivesEmptyResultsInsteadOfFailing) {
    TKaltwassernetzBerechnung* m = mitErzeugern(2, 200, 150.0, false);
    m->berechneLoesung(false);
    ASSERT_EQ(m->anzahlAuslegungen(), 1);
    // The filling pressures of a network without content of its own belong to generator 0's sizing,
    // which is not calculated yet.
    TKaltwassernetzSystem* S = m->getSystem();
    // All three contents have to be 0, since any remaining one would give the network content of
    // its own and its own sizing would supply the filling pressures.
    S->setVerbraucher(0.0);
    S->setRohrnetz(0.0);
    S->setPufferspeicher(0.0);
    // The protection is switched on after the calculation and no new one follows. This is what
    // creates the state under test: protected generators, but only the network's sizing.
    m->getErzeuger()->setEinzelabsicherung(true);
    EXPECT_TRUE(m->fuelldrucktabelle(false, false).isEmpty());
    EXPECT_DOUBLE_EQ(m->fuelldruck(false), 0.0);
    const t_Ausgabe_Kaltwassernetz r = m->berechneAusgabedaten(true);
    EXPECT_TRUE(r.fuelldrucktabelle.isEmpty());
    // The offer database has seven fixed places for measuring points, so an empty table gives
    // seven zeros rather than an empty list.
    EXPECT_EQ(r.messpunkte, QList<double>(7, 0.0));
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    // The article list must still serve both the network and generator 1, although the generator
    // has no sizing to take a vessel from.
    EXPECT_FALSE(artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0).isEmpty());
    EXPECT_FALSE(artikelnummern(liste, ABSICHERUNG_WE_NR, 1).isEmpty());
    EXPECT_FALSE(artikelnummern(liste, ABSICHERUNG_WE_NR, 1).contains(QStringLiteral("9250000")));
}

TEST_F(Kaltwassernetz, TheSizingGetsSeparatorsForTheNetworkAndEachGenerator) {
    TKaltwassernetzBerechnung* m = mitErzeugern(2, 400, 100.0, false);
    double tv = 0, tr = 0;
    QList<double> leistungen;
    ASSERT_TRUE(m->absicherungFuerZubehoer(true, tv, tr, leistungen));
    EXPECT_DOUBLE_EQ(tv, 6.0);
    EXPECT_DOUBLE_EQ(tr, 12.0);
    // The capacities begin with the sum of all generators, 2 * 400 = 800, followed by each
    // generator's own.
    EXPECT_EQ(leistungen, (QList<double>{800, 400, 400}));

    // The separator requirements must be set before the calculation, which picks the separators
    // together with the solution.
    TAusdehnungAnforderungen* A = m->getAnforderungen();
    A->setEntschlammung(true, true, 0);
    A->setEntschlSchutzAnlage(true);
    A->setEntschlSchutzErzeuger(true);
    A->setEntschlSchutzDurchGewaehlt(0);
    m->berechneLoesung(false);
    const TAusdehnungAuslegung* W = m->getAuslegung(-1);
    ASSERT_TRUE(W);
    // Station and vessel solution each carry their own separator result, so the one of the chosen
    // solution is checked.
    pruefeAbscheider(W->getDSAusgewaehlt() ? W->dsEntschlammungErgebnis() : W->magEntschlammungErgebnis(),
                     {1, 2});
}

TEST_F(Kaltwassernetz, ExpansionLinesOfAVesselSolutionCarryHalfTheCapacity) {
    TKaltwassernetzBerechnung* m = mitErzeugern(2, 1500, 300.0, false);
    // The strings are filled beforehand so that the check below proves they are cleared when there
    // is no sizing yet, and not merely left as they were.
    QString klein = QStringLiteral("x"), gross = QStringLiteral("y");
    m->ausdehnungsleitungenGesamt(klein, gross);
    EXPECT_TRUE(klein.isEmpty());
    EXPECT_TRUE(gross.isEmpty());
    m->berechneLoesung(false);
    TAusdehnungAuslegung* W = m->getAuslegung(-1);
    ASSERT_TRUE(W);
    // The calculation decides by itself between station and vessels, while this test needs the
    // vessels. The choice is changed only where necessary, and the assertion after it stops the
    // test if the change was not accepted.
    if (W->getDSAusgewaehlt())
        W->setDSAusgewaehlt(false, true);
    ASSERT_FALSE(W->getDSAusgewaehlt());
    m->ausdehnungsleitungenGesamt(klein, gross);
    // Two generators of 1,500 kW make 3,000 kW, and the vessel solution sizes its lines for half
    // of that, 1,500 kW. The fixed widths below additionally catch a change in the width lookup
    // itself, which the comparison with the same function could not.
    EXPECT_EQ(klein, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 1500, false));
    EXPECT_EQ(gross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 1500, true));
    EXPECT_EQ(klein, QStringLiteral("DN 25"));
    EXPECT_EQ(gross, QStringLiteral("DN 32"));
    EXPECT_EQ(m->berechneAusgabedaten(false).erzeugerGesamt.adlKlein, klein);
}

// A single chiller's expansion line is the network's: its row shows the widths of the total row, with
// a vessel solution (half the capacity) and with a station (from its name) alike. With several chillers,
// and for a chiller protected on its own, each row keeps the widths of its own capacity.
TEST_F(Kaltwassernetz, ASingleChillersRowShowsTheNetworksExpansionLines) {
    // Each of the three arrangements runs with vessels and with a station, six cases in all. Only
    // one chiller without protection of its own shares the line with the network.
    for (const auto& [anzahl, einzeln] : {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}}) {
        for (const bool station : {false, true}) {
            SCOPED_TRACE(testing::Message() << anzahl << (einzeln ? " protected on its own" : "")
                                            << (station ? " with a station" : " with vessels"));
            TKaltwassernetzBerechnung* m = mitErzeugern(anzahl, 3000, 300.0, einzeln);
            m->berechneLoesung(false);
            TAusdehnungAuslegung* W = m->getAuslegung(-1);
            ASSERT_TRUE(W);
            // Both solutions are forced in turn, whatever the calculation chose, so that neither
            // branch of the line widths goes untested.
            if (W->getDSAusgewaehlt() != station)
                W->setDSAusgewaehlt(station, true);
            ASSERT_EQ(W->getDSAusgewaehlt(), station);
            const t_Ausgabe_Kaltwassernetz r = m->berechneAusgabedaten(false);
            ASSERT_EQ(r.erzeugerDaten.size(), anzahl);
            ASSERT_FALSE(r.erzeugerGesamt.adlKlein.isEmpty());
            const t_AusgabeErzeugerdaten& zeile = r.erzeugerDaten.constFirst();
            if (anzahl == 1 && !einzeln) {
                // With vessels the shared width is that for 1,500 kW, half of the single chiller's
                // 3,000 kW. A row computed from its own capacity would show the width for 3,000 kW
                // and contradict the total row.
                EXPECT_EQ(zeile.adlKlein, r.erzeugerGesamt.adlKlein);
                EXPECT_EQ(zeile.adlGross, r.erzeugerGesamt.adlGross);
            } else {
                // Here the row is sized for the chiller's full 3,000 kW, whether the network
                // totals 6,000 kW with two chillers or the single one is protected on its own.
                EXPECT_EQ(zeile.adlKlein, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 3000, false));
                EXPECT_EQ(zeile.adlGross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 3000, true));
            }
        }
    }
}

TEST_F(Kaltwassernetz, TheOfferDatabaseTakesSixGeneratorsAndSevenMeasuringPoints) {
    // Seven generators exceed the six places of the offer database and two leave four of them
    // unused. The capacity depends on the count, 700 kW or 200 kW each, so values left over from
    // the first run would show in the second.
    for (const int anzahl : {7, 2}) {
        TKaltwassernetzBerechnung* m = mitErzeugern(anzahl, 100 * anzahl, 50.0, false);
        m->berechneLoesung(false);
        const t_Ausgabe_Kaltwassernetz pelm = m->berechneAusgabedaten(true);
        ASSERT_EQ(pelm.erzeugerDaten.size(), 6) << anzahl;
        // The normal output is not cut or padded: it has exactly one row for each generator.
        EXPECT_EQ(m->berechneAusgabedaten(false).erzeugerDaten.size(), anzahl);
        for (int i = 0; i < 6; ++i) {
            // Of seven generators the last is left out. Of two, the rows with index 2 to 5 are
            // filled with zeros and an empty type.
            const bool da = i < anzahl;
            EXPECT_DOUBLE_EQ(pelm.erzeugerDaten.at(i).leistung, da ? 100.0 * anzahl : 0.0) << i;
            EXPECT_DOUBLE_EQ(pelm.erzeugerDaten.at(i).inhalt, da ? 50.0 : 0.0) << i;
            EXPECT_EQ(pelm.erzeugerDaten.at(i).typ.isEmpty(), !da) << i;
        }
        const t_PelmKaltwassernetz w = TKaltwassernetzBerechnung::pelmWerte(pelm);
        EXPECT_DOUBLE_EQ(w.kaeltemaschine[1].leistung, 100.0 * anzahl);
        EXPECT_EQ(w.adlKleinGesamt, pelm.erzeugerGesamt.adlKlein);
        EXPECT_DOUBLE_EQ(w.maxtemp, 35.0);
        EXPECT_EQ(w.anforderungen, pelm.anforderungen);
    }
    EXPECT_FALSE(tools->pelmVersion);
    // Outside the version with the offer database, saving has to be refused and must not leave a
    // database file in the user directory.
    EXPECT_FALSE(tools->getKaltwassernetz()->saveInPelm(1, 2, QStringLiteral("Kühlung"), false, false));
    EXPECT_FALSE(QDir(tools->userDir).exists(PELM_SQLITE_DATEI));
}

TEST_F(Kaltwassernetz, MeasuringPointsAreTheRowsAtWholeTensForTheOfferDatabase) {
    TKaltwassernetzBerechnung* m = ausVorlage();
    // Limits of 4 and 25 are no whole tens, so the table gets a first and a last row that must not
    // reach the offer database.
    m->getTemperaturen()->setSystemMin(4.0);
    m->getTemperaturen()->setSystemMax(25.0);
    m->berechneLoesung(false);
    TAusdehnungAuslegung* W = m->getAuslegung(-1);
    ASSERT_TRUE(W);
    // The checks on r further down expect a result without a station, so the vessel solution is
    // chosen here if the calculation took the other one.
    if (W->getDSAusgewaehlt())
        W->setDSAusgewaehlt(false, true);
    const t_Ausgabe_Kaltwassernetz r = m->berechneAusgabedaten(false);
    ASSERT_EQ(temperaturen(r.fuelldrucktabelle), (QList<double>{4, 10, 20, 25}));
    ASSERT_EQ(r.messpunkte.size(), 4);
    const t_Ausgabe_Kaltwassernetz pelm = m->berechneAusgabedaten(true);
    // Rows 1 and 2 are those at 10 and 20 degrees. They move to the front, the rows at 4 and 25
    // degrees are dropped, and zeros fill the list up to seven.
    EXPECT_EQ(pelm.messpunkte, (QList<double>{r.messpunkte.at(1), r.messpunkte.at(2), 0, 0, 0, 0, 0}));
    EXPECT_FALSE(r.ds);
    EXPECT_DOUBLE_EQ(r.dsFuelldruck, 0.0);
    // The coefficient is a percentage, hence the division by 100.
    EXPECT_DOUBLE_EQ(r.ausdehnungsvolumen, r.ausdehnungskoeffizient / 100.0 * r.gesamtinhalt);
    EXPECT_EQ(r.einzelabsicherungStr, QStringLiteral("Nein"));
}

TEST_F(Kaltwassernetz, BelowFourDegreesReturnTheMembranesGetIntermediateVessels) {
    // The groups are 0 for the network and 1 and 2 for the generators. Exactly 4.0 degrees still
    // needs no intermediate vessel, even with protection, while 3.9 does: for the network alone,
    // or for the network and both generators if these are protected.
    const struct {
        double ruecklauf;
        bool einzeln;
        QList<int> gruppen;
    } faelle[] = {
        {4.0, true, {}},
        {3.9, false, {0}},
        {3.9, true, {0, 1, 2}},
    };
    for (const auto& f : faelle) {
        TKaltwassernetzBerechnung* m = mitErzeugern(2, 300, 400.0, f.einzeln);
        TKaltwassernetzTemperaturen* T = m->getTemperaturen();
        T->setFrostschutz(30.0);
        T->setVorlauf(0.0);
        T->setSystemMin(0.0);
        T->setRuecklauf(f.ruecklauf);
        // If the setter had adjusted the value, the case would silently test another temperature
        // and no longer the limit at 4 degrees.
        ASSERT_DOUBLE_EQ(T->getRuecklauf(), f.ruecklauf);
        m->berechneLoesung(false);
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        const double psv = m->getDruecke()->getAnsprech();
        QList<int> gruppen;
        const QString netzTsb = m->getErzeuger()->eTSBArtikelnummer(psv).ArtikelNr;
        // An empty number would never be found in the list, and the case that expects no
        // intermediate vessel would then pass without testing anything.
        ASSERT_FALSE(netzTsb.isEmpty());
        if (artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0).contains(netzTsb))
            gruppen << 0;
        for (int i = 0; i < 2; ++i) {
            const QString tsb = m->getErzeuger()->getErzeugerElement(i)->eTSBArtikelnummer(psv).ArtikelNr;
            // The element index counts from 0 and the article group from 1, therefore i + 1.
            if (!tsb.isEmpty() && artikelnummern(liste, ABSICHERUNG_WE_NR, i + 1).contains(tsb))
                gruppen << i + 1;
        }
        EXPECT_EQ(gruppen, f.gruppen) << f.ruecklauf << " " << f.einzeln;
    }
}

TEST_F(Kaltwassernetz, EachGeneratorGetsItsSafetyValveAndTheAlternativeFollowsTheStation) {
    // 29,000 kW exceed every valve curve: no safety valve, but still the generator's article.
    TKaltwassernetzBerechnung* m = nullptr;
    TAusdehnungAuslegung* W = nullptr;
    ASSERT_NO_FATAL_FAILURE(grossesNetz(m, W));
    ASSERT_TRUE(W->getDSAusgewaehlt()) << "a large network should choose a station";
    // The alternative is only listed when it is asked for, and the request takes effect only if
    // the other solution exists. For this reason it is read back before the list is examined.
    W->setErgebnisAlternative(true);
    ASSERT_TRUE(W->isErgebnisAlternative()) << "the network should also have a vessel solution";
    const double psv = m->getDruecke()->getAnsprech();
    ASSERT_TRUE(TKaltwassernetzErzeugerElement::berechneFSV(29000, psv).isEmpty());
    TQuiranDatabaseAccess* db = tools->getDBAccess();

    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    EXPECT_TRUE(artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0).contains(W->dsArtikelNr()));
    const QStringList alternative = artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 1);
    // The station is the main solution in group 0, so the alternative in group 1 has to be the
    // vessel.
    EXPECT_TRUE(alternative.contains(W->magArtikelNr(0))) << alternative.join(' ').toStdString();
    for (const int nr : {1, 2}) {
        const QStringList erzeuger = artikelnummern(liste, ABSICHERUNG_WE_NR, nr);
        // A chiller gets no boiler safety group.
        EXPECT_FALSE(erzeuger.contains(QStringLiteral("9250000"))) << nr;
        for (const QString& a : erzeuger)
            EXPECT_FALSE(a.startsWith(QLatin1String("SVF"))) << a.toStdString();
    }
    // The list leaves the main solution chosen and the database filing the main list again.
    EXPECT_TRUE(W->getDSAusgewaehlt());
    EXPECT_EQ(db->iAusdruckAlternative, 0);

    // The list is fetched again without a new calculation. The safety valve must therefore follow
    // the generator's current capacity and not the state at the last sizing; 2,000 kW lie within
    // the valve curves again.
    m->getErzeuger()->getErzeugerElement(0)->setLeistung(2000);
    const QStringList erster = artikelnummern(m->aktuelleArtikelliste(false), ABSICHERUNG_WE_NR, 1);
    EXPECT_TRUE(erster.contains(TKaltwassernetzErzeugerElement::berechneFSV(2000, psv)));
}

// The GAEB file of a network whose result shows its alternative: the alternative's articles are
// alternative positions, priced but outside the file's total, which is that of the chosen solution.
TEST_F(Kaltwassernetz, TheGaebFileListsTheAlternativeApartAndOutsideItsTotal) {
    TKaltwassernetzBerechnung* m = nullptr;
    TAusdehnungAuslegung* W = nullptr;
    ASSERT_NO_FATAL_FAILURE(grossesNetz(m, W));
    // This list has to be taken before the alternative is switched on, as it is the reference for
    // the total. Both lists come from the same sizing and differ only by that switch.
    const t_ArrQuiranInputDatanormArtikel ohne = m->aktuelleArtikelliste(true);
    W->setErgebnisAlternative(true);
    ASSERT_TRUE(W->isErgebnisAlternative());
    const t_ArrQuiranInputDatanormArtikel mit = m->aktuelleArtikelliste(true);
    const qsizetype alternativen = artikelnummern(mit, ABSICHERUNG_SYSTEM_NETZ, 1).size();
    ASSERT_GT(alternativen, 0);

    t_AusdruckOptionen o;
    o.kurztext = true;
    // Writes the GAEB file for a list and reads it back with the checker. The date is fixed so
    // that the file does not depend on the clock. As the lambda returns a value, it can only use
    // EXPECT and not ASSERT.
    const auto gaeb = [&](const t_ArrQuiranInputDatanormArtikel& liste) {
        TQuiranGaeb g(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt inhalt = g.erstelleInhalt(liste, KALTWASSERNETZ);
        EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        return pruefeGaeb(TQuiranGaeb::dateiInhalt(inhalt.text));
    };
    const t_GaebPruefung a = gaeb(mit);
    const t_GaebPruefung b = gaeb(ohne);
    EXPECT_EQ(a.fehler, QString());
    // Every article of the alternative must come back as an alternative position, none lost and
    // none turned into a normal one.
    EXPECT_EQ(a.alternativen.size(), alternativen);
    EXPECT_GT(a.summeAlternativen, 0);
    // The total written in the file has to match the sum of its normal positions, although the
    // alternatives carry prices too.
    EXPECT_EQ(a.summe.toLongLong(), a.summePositionen);
    // The total is that of the file without the alternative.
    EXPECT_EQ(a.summe, b.summe);
    EXPECT_TRUE(b.alternativen.isEmpty());
}

TEST_F(Kaltwassernetz, TheXmlKeepsInputsPredecessorResultAndEverySizingWithItsChoice) {
    TKaltwassernetzBerechnung* m = mitErzeugern(2, 300, 150.0, true);
    m->berechneLoesung(false);
    ASSERT_EQ(m->anzahlAuslegungen(), 3);
    TAusdehnungAuslegung* W = m->getAuslegung(-1);
    const bool ds = W->getDSAusgewaehlt();
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(pruefeElement(xml, "<kaltwassernetz><temperaturen>", {"<ergebnisAuslegung>"}));
    // The output is kept as a value before the project is read again, so the comparison below does
    // not depend on what happens to m.
    const t_Ausgabe_Kaltwassernetz vorher = m->berechneAusgabedaten(false);

    TKaltwassernetzBerechnung* n =
        netz(TVizuruz::contentOfXmlTag(XmlBereich::kaltwassernetz, xml, false), false);
    ASSERT_EQ(n->anzahlAuslegungen(), 3);
    const TAusdehnungAuslegung* restauriert = n->getAuslegung(0);
    EXPECT_EQ(n->getAuslegung(-1)->getDSAusgewaehlt(), ds);
    // Writing the restored network must give the same text again, character for character. This
    // catches every saved value that is lost or formatted differently on the way.
    EXPECT_EQ(n->createXML(), xml);
    const t_Ausgabe_Kaltwassernetz nachher = n->berechneAusgabedaten(false);
    EXPECT_EQ(nachher.ergebnisArtNr, vorher.ergebnisArtNr);
    EXPECT_EQ(nachher.erzeugerDaten, vorher.erzeugerDaten);
    n->berechneLoesung(false);
    // The restored sizing still fits its input values, so the calculation must keep the very same
    // object. A new one would discard the choice that was read from the project.
    EXPECT_EQ(n->getAuslegung(0), restauriert);
}

TEST_F(Kaltwassernetz, AConvertedProjectOpensWithItsValues) {
    // Each row is a group number, a key and a value as text. The keys of the older format differ
    // from the present names: Kuehlregister becomes the consumers' volume and Volumenvorlage the
    // water reserve.
    const t_Arr_Quiran4_Eigenschaften zeilen = quiran4Zeilen({
        {45, "Berechnungsarten", "8"},
        {47, "Frostschutz", "30"},
        {47, "Vorlauftemperatur", "-2"},
        {47, "Ruecklauftemperatur", "5"},
        {47, "MinTemp", "-4"},
        {47, "MaxTemp", "32"},
        {47, "Statischer Druck", "2.5"},
        {47, "Volumenvorlage", "1.5"},
        {48, "Kuehlregister", "1200"},
        {48, "Rohrnetz", "3400"},
        {48, "Pufferspeicher", "500"},
        {84, "Anzahl", "2"},
        {84, "Leistung 1", "250"},
        {84, "Inhalt 1", "80"},
        {84, "Leistung 2", "350"},
        {84, "Inhalt 2", "90"},
    });
    QString inhalt;
    ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::kaltwassernetz, inhalt));
    TKaltwassernetzBerechnung* m = netz(inhalt, false);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getFrostschutz(), 30.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getSystemMin(), -4.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getSystemMax(), 32.0);
    EXPECT_DOUBLE_EQ(m->getSystem()->getVerbraucher(), 1200.0);
    EXPECT_DOUBLE_EQ(m->getSystem()->getRohrnetz(), 3400.0);
    EXPECT_DOUBLE_EQ(m->getSystem()->getPufferspeicher(), 500.0);
    EXPECT_DOUBLE_EQ(m->getSystem()->getWasservorlage(), 1.5);
    ASSERT_EQ(m->getErzeuger()->anzahlElemente(), 2);
    // The old rows number their generators from 1, so "Leistung 2" and "Inhalt 2" arrive at
    // element 1.
    EXPECT_EQ(m->getErzeuger()->getErzeugerElement(1)->getLeistung(), 350);
    EXPECT_DOUBLE_EQ(m->getErzeuger()->getErzeugerElement(1)->getInhalt(), 90.0);
    // Saved and opened again, nothing is lost.
    const QString xml = m->createXML();
    EXPECT_EQ(netz(TVizuruz::contentOfXmlTag(XmlBereich::kaltwassernetz, xml, false), false)->createXML(),
              xml);
}

TEST_F(Kaltwassernetz, SmallAndLargeNetworksEndToEnd) {
    const struct {
        const char* fall;
        int anzahl;
        int leistung;
        double inhalt;
        double rohrnetz;
        bool einzeln;
    } faelle[] = {
        {"small", 1, 50, 20.0, 300.0, false},
        {"large", 5, 2500, 1500.0, 150000.0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TKaltwassernetzBerechnung* m = mitErzeugern(f.anzahl, f.leistung, f.inhalt, f.einzeln);
        // Consumers and buffer are set to 0 so that the template's volumes do not blur the sizes:
        // the contents come from the pipes and the generators alone.
        m->getSystem()->setVerbraucher(0.0);
        m->getSystem()->setPufferspeicher(0.0);
        m->getSystem()->setRohrnetz(f.rohrnetz);
        m->berechneErgebnis(false);
        TAusdehnungAuslegung* W = m->getAuslegung(-1);
        ASSERT_TRUE(W);
        EXPECT_TRUE(W->isErgebnisVorhanden());
        // The small network has one sizing, the large one with five protected generators has six.
        EXPECT_EQ(m->anzahlAuslegungen(), f.einzeln ? f.anzahl + 1 : 1);
        const t_Ausgabe_Kaltwassernetz r = m->berechneAusgabedaten(false);
        EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
        EXPECT_FALSE(r.ergebnisArtNr.isEmpty());
        EXPECT_FALSE(r.fuelldrucktabelle.isEmpty());
        EXPECT_FALSE(r.erzeugerGesamt.adlKlein.isEmpty());
        // The total row carries the sum of the capacities: 50 kW for the small network and 5 *
        // 2,500 = 12,500 kW for the large one.
        EXPECT_DOUBLE_EQ(r.erzeugerGesamt.leistung, double(f.anzahl * f.leistung));
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        // The article number shown as the result must be the one that is listed for the network's
        // main solution, so that output and article list name the same product.
        EXPECT_TRUE(artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0).contains(r.ergebnisArtNr));
        for (int nr = 1; nr <= f.anzahl; ++nr)
            EXPECT_FALSE(artikelnummern(liste, ABSICHERUNG_WE_NR, nr).contains(QStringLiteral("9250000")))
                << nr;
        // The printout gets its data through tools and not from m. Comparing the whole record
        // ensures that it shows the same values as the module's own output.
        TAusdruckTeilQuelle quelle(tools);
        const std::optional<t_Ausgabe_Kaltwassernetz> ausgabe = quelle.kaltwassernetz();
        ASSERT_TRUE(ausgabe);
        EXPECT_EQ(*ausgabe, r);
        EXPECT_TRUE(quelle.behaelternutzung(KALTWASSERNETZ, DRUCKSEITIG, W->getDSAusgewaehlt()).has_value());
    }
}

} // namespace
