// The Swiss pressure-volume rule, the identity checks that keep a sizing, and the predecessor's result.

#include "AuslegungEingabenSupport.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace {

using P = TAuslegungPruefer;

// The console test compares this line whole, before and after the rule's output, so both the
// character and the length of 40 count.
const QString STRICHE(40, QLatin1Char('-'));

// Builds a vessel solution by hand, so a test can set volumes and prices without asking the
// catalogue. The price is per vessel, and the kind id is 7 whatever name is passed. The article
// number joins name and volume: N with 1500 litres becomes N-1500, so the count does not show in
// it.
t_MAG gefaess(const QString& art, int anzahl, double volumen, double preis) {
    t_MAG m;
    m.MAG_Art = art;
    m.MAG_Art_ID = 7;
    m.Artikel_Nr = QStringLiteral("%1-%2").arg(art).arg(volumen);
    m.Anzahl = anzahl;
    m.Volumen = volumen;
    m.Preis = preis;
    return m;
}

// A station with a basic vessel and follow-up vessels of the same volume; its price is its control unit's.
t_DS station(const QString& name, bool pumpe, double volumen, int folgegefaesse, double preis) {
    t_DS d;
    // The kind id has to agree with the pump flag: 14 goes with a pump station, 10 with a
    // compressor station.
    d.MAG_Art_ID = pumpe ? 14 : 10;
    d.isPumpe = pumpe;
    d.Bezeichnung = name;
    d.Artikel_NR = QStringLiteral("77%1").arg(int(preis));
    d.Preis = preis;
    d.bsv.Anzahl = 1;
    d.bsv.Volumen = volumen;
    d.bs.Anzahl = folgegefaesse;
    // Without follow-up vessels their volume is 0 too, so a record with count 0 carries no
    // leftover volume.
    d.bs.Volumen = folgegefaesse > 0 ? volumen : 0.0;
    return d;
}

// Fixture for the tests below; it adds a search over the console lines that the test environment
// collects.
class Laender : public AuslegungDbTest {
protected:
    // Matches a complete console line and not a part of it, so the expected text must carry the
    // figures exactly as printed, such as 3.00*900.00=2700.00.
    bool konsoleEnthaelt(const QString& text) const {
        for (const auto& zeile : umgebung.konsole)
            if (zeile.first == text)
                return true;
        return false;
    }
};

// ---- Pressure-volume rule -----------------------------------------------------------------------

TEST_F(Laender, OutsideSwitzerlandEveryVesselAndCompressorKeepsTheRule) {
    // At a response pressure of 3 bar a vessel of 5000 litres gives 15000 bar litres, five times
    // the Swiss limit. A true verdict therefore shows that the limit is not applied in these
    // regions.
    for (t_enumRegionen r : {GERMANY, AUSTRIA, INTERNATIONAL, CZECHIA}) {
        region(r);
        auto a = heizung();
        P::MAGs(*a) = {gefaess(QStringLiteral("N"), 1, 5000.0, 100.0)};
        P::DSs_Kompressoren(*a) = {station(QStringLiteral("K"), false, 5000.0, 0, 100.0)};
        // Emptied after the plant is built, so that the later check for an empty console sees
        // nothing but what the rule checks print.
        umgebung.konsole.clear();
        // The lists hold one entry, so 0 is the one valid index. The others must give true as
        // well: outside Switzerland the verdict does not depend on the index.
        for (int nr : {-1, 0, 1, INT_MAX}) {
            EXPECT_TRUE(a->check3000Mag(nr, 0)) << r << " " << nr;
            EXPECT_TRUE(a->check3000DsKompressor(nr, 0)) << r << " " << nr;
        }
        EXPECT_TRUE(umgebung.konsole.isEmpty());
        EXPECT_EQ(P::MAGs(*a)[0].Anzahl, 1); // no retry with more vessels
    }
}

TEST_F(Laender, PumpStationsAreAllowedWhereverTheyExist) {
    for (t_enumRegionen r : {GERMANY, SWITZERLAND}) {
        region(r);
        auto a = heizung();
        // The plant starts without pump stations, and an empty list gives false in both regions.
        EXPECT_FALSE(a->check3000DsPumpe(0, 0));
        P::DSs_Pumpen(*a) = {station(QStringLiteral("P"), true, 5000.0, 3, 100.0)};
        // The index -1 is accepted as soon as the list has an entry, and 5000 litres at 3 bar do
        // not matter even in Switzerland. What counts for pumps is that a station exists.
        EXPECT_TRUE(a->check3000DsPumpe(-1, 0));
    }
}

TEST_F(Laender, InSwitzerlandAVesselMayHoldAtMost3000BarLitres) {
    region(SWITZERLAND);
    // The limit itself is allowed: 3 bar times 1000 litres is exactly 3000 and passes, while 3
    // times 1000.001 is 3000.003 and fails.
    const struct {
        double volumen;
        bool ok;
    } faelle[] = {{1000.0, true}, {999.0, true}, {1000.001, false}, {1500.0, false}};
    for (const auto& f : faelle) {
        auto a = heizung(); // response pressure 3 bar
        // Two vessels of a kind: no retry with more of them.
        P::MAGs(*a) = {gefaess(QStringLiteral("N"), 2, f.volumen, 100.0)};
        P::DSs_Kompressoren(*a) = {station(QStringLiteral("K"), false, f.volumen, 1, 100.0)};
        EXPECT_EQ(a->check3000Mag(0, 0), f.ok) << f.volumen;
        EXPECT_EQ(a->check3000DsKompressor(0, 0), f.ok) << f.volumen;
        // The unchanged counts prove that the verdict was reached on the given records and not on
        // a replacement with more vessels.
        EXPECT_EQ(P::MAGs(*a)[0].Anzahl, 2);
        EXPECT_EQ(P::DSs_Kompressoren(*a)[0].bs.Anzahl, 1);
    }
    auto a = heizung();
    // The checks in the loop above have printed their own lines. They must go, because the next
    // comparison is on the complete output of a single check.
    umgebung.konsole.clear();
    P::MAGs(*a) = {gefaess(QStringLiteral("N"), 2, 1500.0, 100.0)};
    EXPECT_FALSE(a->check3000Mag(0, 0));
    // Keeps the text of each console entry and drops its second part, so the lines can be compared
    // as one list, order included.
    const QStringList zeilen = [&] {
        QStringList res;
        for (const auto& z : umgebung.konsole)
            res << z.first;
        return res;
    }();
    EXPECT_EQ(zeilen, (QStringList{STRICHE, QStringLiteral("MAG: psv*vn=3.00*1500.00=4500.00"),
                                   QStringLiteral("3000er-Bedingung nicht erfuellt."), STRICHE}));
    // The same product for a compressor station that keeps the limit: 3 times 900 is 2700. The
    // console still holds the vessel's lines here, so the test searches for this line instead of
    // comparing the whole output.
    P::DSs_Kompressoren(*a) = {station(QStringLiteral("K"), false, 900.0, 1, 100.0)};
    EXPECT_TRUE(a->check3000DsKompressor(0, 0));
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("DSKompressor: psv*vn=3.00*900.00=2700.00")));
    // An index outside the list keeps no rule.
    for (int nr : {-1, 1}) {
        // Both lists have one entry, so -1 and 1 lie just before and just after the valid index 0.
        // In Switzerland such an index gives false, the opposite of the other regions.
        EXPECT_FALSE(a->check3000Mag(nr, 0)) << nr;
        EXPECT_FALSE(a->check3000DsKompressor(nr, 0)) << nr;
    }
}

// Sizes a plant from the sample catalogue, picks a solution with one vessel above the limit and
// runs the check on it twice: first without the retry, then with it. The order matters, because
// the second run rewrites the entry in the list.
TEST_F(Laender, ASingleSwissVesselOverTheLimitIsReplacedByMoreOfItsKind) {
    region(SWITZERLAND);
    auto a = heizung();
    // These values are the input of the vessel sizing below and must be set before it runs. With 6
    // bar the limit of 3000 allows a vessel of at most 500 litres.
    P::pSoll(*a) = 6.0;
    P::pe(*a) = 5.4;
    P::p0(*a) = 1.2;
    P::vSoll(*a) = 550.0;
    P::vskw(*a) = 500.0;
    P::magLoesungenAuslegen(*a, false);
    // Takes the first solution made of one vessel that breaks the limit; nr stays -1 if the
    // catalogue offers none.
    int nr = -1;
    for (int i = 0; i < a->magAnzahl() && nr < 0; ++i)
        if (P::MAGs(*a)[i].Anzahl == 1 && 6.0 * P::MAGs(*a)[i].Volumen > 3000.0)
            nr = i;
    // Has to stop the test, since nr is used as a list index from here on and -1 would reach
    // outside the list.
    ASSERT_GE(nr, 0) << "the sample catalogue has no single vessel above 500 litres for this plant";
    // A copy and not a reference: the later check replaces the entry in place, and the old state
    // is needed for comparison.
    const t_MAG vorher = P::MAGs(*a)[nr];

    // Only the verdict: nothing changes.
    EXPECT_FALSE(a->check3000Mag(nr, INT_MAX));
    EXPECT_EQ(P::MAGs(*a)[nr], vorher);

    umgebung.konsole.clear();
    const bool ok = a->check3000Mag(nr, 0);
    const t_MAG nachher = P::MAGs(*a)[nr];
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("Es wird auf kleinere Gefaesse geprueft.")));
    EXPECT_GT(nachher.Anzahl, 1);
    EXPECT_EQ(nachher.MAG_Art_ID, vorher.MAG_Art_ID);
    // The replacement itself may still be too large, so true is not demanded. The verdict must fit
    // the new entry: vessels of 400 litres give 2400 and true, vessels of 600 litres give 3600 and
    // false.
    EXPECT_EQ(ok, 6.0 * nachher.Volumen <= 3000.0);
}

// The ranking takes the cheapest kind that keeps the limit of 3000 bar litres, and falls back to
// the cheapest of all if none keeps it. In the first case the vessels cost 2 times 500, which is
// 1000, but hold 3 times 1500, which is 4500, so the pump for 2000 wins. In the fifth the
// compressor for 1000 holds 4500 as well, so the vessels win although they cost 1600.
TEST_F(Laender, InSwitzerlandTheRankingAvoidsAKindThatBreaksTheRule) {
    // One line-up of offers. A zero volume or pump price leaves the list of that kind empty, and
    // its price is then not set either.
    struct Fall {
        const char* name;
        double magVolumen, magPreis; // per vessel, two vessels; 0: no vessel solution
        double pumpe;                // 0: no pump station
        double kompVolumen, kompPreis;
        t_enumLoesungstyp beste;
    };
    const Fall faelle[] = {
        {"cheapest vessels over the limit give way to the pump", 1500, 500, 2000, 0, 0, DS_PUMPE},
        {"or to a compressor without pumps", 1500, 500, 0, 900, 1500, DS_KOMPRESSOR},
        {"the cheaper station of the two that keep it", 1500, 500, 2000, 900, 1500, DS_KOMPRESSOR},
        {"the pump when it is the cheaper one", 1500, 500, 1400, 900, 1500, DS_PUMPE},
        {"a compressor over the limit gives way to the vessels", 900, 800, 0, 1500, 1000, MAG},
        {"nothing keeps it: the cheapest stays", 1500, 500, 0, 1500, 1500, MAG},
        {"cheapest vessels within the limit stay", 900, 500, 2000, 900, 1500, MAG},
    };
    region(SWITZERLAND);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = heizung();
        if (f.magVolumen > 0) {
            // Two vessels, so that the check does not replace them by more of their kind and the
            // volumes in the table stay as given.
            P::MAGs(*a) = {gefaess(QStringLiteral("N"), 2, f.magVolumen, f.magPreis)};
            // The price that is ranked covers both vessels, while the record and the table hold
            // the price of one.
            P::magPreis(*a) = 2 * f.magPreis;
        }
        if (f.pumpe > 0) {
            // With 5000 litres the pump station would be far over the limit. It wins its cases all
            // the same, because the limit does not bind pump stations.
            P::DSs_Pumpen(*a) = {station(QStringLiteral("P"), true, 5000.0, 1, f.pumpe)};
            P::dsPreisPumpe(*a) = f.pumpe;
        }
        if (f.kompVolumen > 0) {
            P::DSs_Kompressoren(*a) = {station(QStringLiteral("K"), false, f.kompVolumen, 1, f.kompPreis)};
            P::dsPreisKompressor(*a) = f.kompPreis;
        }
        P::besteLoesungBestimmen(*a);
        EXPECT_EQ(a->getBesteLoesung(), f.beste);
        // The flag for a station does not tell the two kinds apart: it must be set for a pump and
        // for a compressor, and clear for vessels.
        EXPECT_EQ(a->getDSAusgewaehlt(), f.beste != MAG);
    }
}

// ---- Identity checks ----------------------------------------------------------------------------

TEST_F(Laender, ASizingIsIdenticOnlyWhileEveryInputStaysTheSame) {
    // One sizing is built from these inputs and then compared with altered copies of them. The
    // sizing itself is not rebuilt between the rows.
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.withMSR = true;
    // Filled in so that the rows on article, size and count change a real entry: the article in
    // its letter case or number, the size from 12 to 13, the count from 1 to 2.
    e.membranschutz_TSB = t_TSB{QStringLiteral("tsb-1"), 12.0, QStringLiteral("TSB"), 1};
    auto a = erzeuge(tools, e);
    // If the unaltered inputs did not match, the rows that expect a difference would pass without
    // proving anything, so the test stops here.
    ASSERT_TRUE(a->isIdentic(e));

    using Aenderung = std::function<void(TAuslegungsWerte&)>;
    // The first three rows are changes a sizing must survive. In the others a single altered input
    // is enough to make it a different one, even a Swiss factor of 1e-8. An input that joins the
    // identity check needs a row of its own here.
    const struct {
        const char* name;
        Aenderung aendere;
        bool identisch;
    } faelle[] = {
        {"the measuring options", [](auto& x) { x.withMSR = false, x.elektroKapazitaetsermittlung = true; },
         true},
        {"a TSB article in other letter case",
         [](auto& x) { x.membranschutz_TSB.ArtikelNr = QStringLiteral("TSB-1"); }, true},
        {"volumes within 0.001",
         [](auto& x) {
             // The shifts go up and down by 0.0009, just inside the tolerance of 0.001. The row
             // for the nominal volume further down adds 0.002 and must be noticed.
             x.eMagNennVolumen_Vol += 0.0009, x.berechnungsvolumen_cV -= 0.0009,
                 x.gesamtVolumen_cVges += 0.0009;
         },
         true},
        {"the response pressure by 0.5 bar", [](auto& x) { x.ansprechdruckSV_cP += 0.5; }, false},
        {"the part", [](auto& x) { x.auslegenFuer = SCHNELLAUSLEGUNG; }, false},
        {"the area of use", [](auto& x) { x.einsatz = EINSATZBEREICH_SYSTEMKREIS; }, false},
        {"the nominal volume", [](auto& x) { x.eMagNennVolumen_Vol += 0.002; }, false},
        {"the Uhlmann volume", [](auto& x) { x.vnUhlmann_cVnpa = 1.0; }, false},
        {"the height", [](auto& x) { x.hoehe_h -= 1; }, false},
        {"the diameter", [](auto& x) { x.durchmesser_dm -= 1; }, false},
        {"p0", [](auto& x) { x.mindestBetrieb_cP0 += 0.1; }, false},
        {"the make-up pressure", [](auto& x) { x.nachspeise_cPnsp += 0.1; }, false},
        {"the final pressure", [](auto& x) { x.anlagenEnd_cPe += 0.1; }, false},
        {"the expansion", [](auto& x) { x.ausdehnung_cN += 0.1; }, false},
        {"the plant volume", [](auto& x) { x.berechnungsvolumen_cV += 1.0; }, false},
        {"the total volume", [](auto& x) { x.gesamtVolumen_cVges += 1.0; }, false},
        {"the flow", [](auto& x) { x.volumenstrom_cQvskw += 1.0; }, false},
        {"the safety limiter", [](auto& x) { x.cSTB += 1.0; }, false},
        {"the temperature", [](auto& x) { x.temperatur_cTemp += 1.0; }, false},
        {"antifreeze", [](auto& x) { x.frostschutz_cGlycol = true; }, false},
        {"the water allowance", [](auto& x) { x.wz_cWz = 1.0; }, false},
        {"the hardness", [](auto& x) { x.wasserhaerte_dH = 1.0; }, false},
        {"the static pressure", [](auto& x) { x.statischerDruck_pst += 0.1; }, false},
        {"the TSB article", [](auto& x) { x.membranschutz_TSB.ArtikelNr = QStringLiteral("tsb-2"); }, false},
        {"the TSB size", [](auto& x) { x.membranschutz_TSB.Groesse += 1.0; }, false},
        {"the TSB count", [](auto& x) { x.membranschutz_TSB.Anzahl = 2; }, false},
        {"the redundancy", [](auto& x) { x.mehrPumpen = DOPPELAGGREGAT; }, false},
        {"noise protection", [](auto& x) { x.laermschutz = true; }, false},
        {"softening", [](auto& x) { x.enthaertung = true; }, false},
        {"drinking-water make-up", [](auto& x) { x.cTrinkwassernetz = true; }, false},
        {"the smallest output", [](auto& x) { x.mindestLeistung += 1; }, false},
        {"the total output", [](auto& x) { x.erzeugerLeistung += 1; }, false},
        {"the degassing", [](auto& x) { x.entgasung = 1; }, false},
        {"automatic operation", [](auto& x) { x.autoBetriebNachspStoer = true; }, false},
        {"dirt separation", [](auto& x) { x.entschlammung = true; }, false},
        {"its plant protection", [](auto& x) { x.entschlSchutzAnlage = true; }, false},
        {"its generator protection", [](auto& x) { x.entschlSchutzErzeuger = true; }, false},
        {"its kind", [](auto& x) { x.entschlSchutzDurchGewaehlt = 2; }, false},
        {"the Swiss factor", [](auto& x) { x.swkiFaktor = 1e-8; }, false},
        {"the control vessels", [](auto& x) { x.dsWithDorvikenSteuergefaess = true; }, false},
    };
    for (const auto& f : faelle) {
        // A fresh copy for each row keeps the changes from adding up.
        TAuslegungsWerte geaendert = e;
        f.aendere(geaendert);
        EXPECT_EQ(a->isIdentic(geaendert), f.identisch) << f.name;
    }
}

// Computing the water reserve alters the factor kept in the sizing, while the plant goes on
// handing in the value it had before. The identity check has to bridge that gap for a factor of 0
// without accepting a real surcharge.
TEST_F(Laender, TheSwissWaterReserveKeepsASizingWithoutSurchargeIdentic) {
    region(SWITZERLAND);
    for (const bool ds : {false, true}) {
        TAuslegungsWerte e = testWerte();
        e.eMagNennVolumen_Vol = 300.0;
        e.swkiFaktor = 0.0;
        auto a = erzeuge(tools, e);
        // Station and vessel reserves are computed by different methods, and either of them
        // replaces the factor.
        if (ds)
            a->dsWasservorlageInh();
        else
            a->magWasservorlageInh();
        // The reserve took the factor of exactly 0 as 1 ...
        EXPECT_DOUBLE_EQ(P::swkiFaktor(*a), 1.0) << ds;
        // ... and the plant that hands in its 0 again still finds its sizing, with the user's choices.
        EXPECT_TRUE(a->isIdentic(e)) << ds;
        TAuslegungsWerte anders = e;
        // 1.5 is neither the 0 handed in nor the 1 that took its place, so it must count as a
        // change.
        anders.swkiFaktor = 1.5;
        EXPECT_FALSE(a->isIdentic(anders)) << ds;
    }
}

TEST_F(Laender, APlantWithoutTemperatureMatchesAnyTemperatureAndLimiter) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    // A stored temperature of 0 means that none was given. It switches off the comparison of both
    // the temperature and the limiter, which would otherwise notice a change of 1 degree, as the
    // table of inputs above shows.
    e.temperatur_cTemp = 0.0;
    e.cSTB = 95.0;
    auto a = erzeuge(tools, e);
    // Runs through six pairs, among them the unaltered one with 0 and 95. A limiter of 110 against
    // the stored 95 must still match.
    for (double temp : {0.0, 50.0}) {
        for (double stb : {0.0, 95.0, 110.0}) {
            TAuslegungsWerte x = e;
            x.temperatur_cTemp = temp;
            x.cSTB = stb;
            EXPECT_TRUE(a->isIdentic(x)) << temp << " " << stb;
        }
    }
}

TEST_F(Laender, DegassingOnlyIsIdenticForTheSameKindAndValues) {
    // Both sizings get the same values and differ just in the flag for a vessel, so the four
    // checks that follow isolate that flag.
    auto station =
        TAusdehnungAuslegung::CreateForNurEntgasung(tools, false, 2.5, 1.5, 5000, 80, 3, false, true);
    auto mag = TAusdehnungAuslegung::CreateForNurEntgasung(tools, true, 2.5, 1.5, 5000, 80, 3, false, true);
    EXPECT_TRUE(station->isNurEntgasungIdentic(false, 2.5, 1.5, 5000, 80, 3, false, true));
    EXPECT_FALSE(station->isNurEntgasungIdentic(true, 2.5, 1.5, 5000, 80, 3, false, true));
    EXPECT_TRUE(mag->isNurEntgasungIdentic(true, 2.5, 1.5, 5000, 80, 3, false, true));
    EXPECT_FALSE(mag->isNurEntgasungIdentic(false, 2.5, 1.5, 5000, 80, 3, false, true));
    // The pressure is compared with a tolerance that lies between these two steps: 1e-10 is taken
    // as equal, 1e-8 is not.
    EXPECT_TRUE(mag->isNurEntgasungIdentic(true, 2.5 + 1e-10, 1.5, 5000, 80, 3, false, true));
    EXPECT_FALSE(mag->isNurEntgasungIdentic(true, 2.5 + 1e-8, 1.5, 5000, 80, 3, false, true));
    // 5001 instead of 5000 and either of the two closing flags are enough to break the match.
    EXPECT_FALSE(mag->isNurEntgasungIdentic(true, 2.5, 1.5, 5001, 80, 3, false, true));
    EXPECT_FALSE(mag->isNurEntgasungIdentic(true, 2.5, 1.5, 5000, 80, 3, true, true));
    EXPECT_FALSE(mag->isNurEntgasungIdentic(true, 2.5, 1.5, 5000, 80, 3, false, false));
}

// ---- Predecessor result -------------------------------------------------------------------------

TEST_F(Laender, PredecessorResultRoundTripsThroughItsXml) {
    // The name holds angle brackets, an ampersand and quotation marks, which would damage the XML
    // if they were written as they are.
    const t_quiran4Ergebnis e{true, QStringLiteral("Nivro <N> & \"Co\""), 800, 3};
    const QString xml = TAusdehnungAuslegung::createQuiran4ErgebnisXML(e);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<quiran4Ergebnis><vorhanden>1</vorhanden><typ>")));
    EXPECT_TRUE(
        xml.endsWith(QStringLiteral("</typ><volumen>800</volumen><anzahl>3</anzahl></quiran4Ergebnis>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<N>")));
    // The result is read from inside another element, as the reader has to find its own part in a
    // larger text. The name must come back with its special characters restored.
    const t_quiran4Ergebnis zurueck = TAusdehnungAuslegung::loadQuiran4ErgebnisXML(
        QStringLiteral("<teil>") + xml + QStringLiteral("</teil>"));
    EXPECT_TRUE(zurueck.Vorhanden);
    EXPECT_EQ(zurueck.Typ, e.Typ);
    EXPECT_EQ(zurueck.Volumen, 800);
    EXPECT_EQ(zurueck.Anzahl, 3);

    // A result counts as present when its mark is exactly 1; a 2, a missing mark, a foreign
    // element and an empty text all read as absent. Parts missing from a present result come back
    // as an empty name and zeros.
    const struct {
        const char* xml;
        bool vorhanden;
    } faelle[] = {
        {"<quiran4Ergebnis><vorhanden>1</vorhanden></quiran4Ergebnis>", true},
        {"<quiran4Ergebnis><vorhanden>2</vorhanden><typ>N</typ></quiran4Ergebnis>", false},
        {"<quiran4Ergebnis></quiran4Ergebnis>", false},
        {"<heizungsanlage></heizungsanlage>", false},
        {"", false},
    };
    for (const auto& f : faelle) {
        const t_quiran4Ergebnis r = TAusdehnungAuslegung::loadQuiran4ErgebnisXML(QString::fromLatin1(f.xml));
        EXPECT_EQ(r.Vorhanden, f.vorhanden) << f.xml;
        if (f.vorhanden) {
            EXPECT_TRUE(r.Typ.isEmpty());
            EXPECT_EQ(r.Volumen, 0);
            EXPECT_EQ(r.Anzahl, 0);
        }
    }
}

// The search compares name, volume and count for vessels, and name and volume for stations. It
// tries the vessels first and stores the index of the hit as the user's choice. The steps build on
// each other, since the choice made by one call is the state the next one starts from.
TEST_F(Laender, ThePredecessorsChoiceIsFoundAmongTheSolutions) {
    auto a = heizung();
    // The two vessel solutions differ in nothing but their count, so the count must decide. The
    // second pump station bears the vessels' name, to show which list is searched first.
    P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 1, 800, 100),
                   gefaess(QStringLiteral("Nivro N"), 3, 800, 100)};
    P::DSs_Pumpen(*a) = {station(QStringLiteral("Jurnesk"), true, 800, 0, 1000),
                         station(QStringLiteral("Nivro N"), true, 800, 0, 1000)};
    P::DSs_Kompressoren(*a) = {station(QStringLiteral("Morvenkast"), false, 500, 0, 1000)};
    P::dsTypPumpeAlsStandard(*a) = true;
    P::magWahl(*a) = 0;
    P::dsWahlPumpe(*a) = 0;
    P::dsWahlKompressor(*a) = 0;

    // Nothing imported: nothing changes.
    EXPECT_FALSE(a->checkQuiran4Wahl(t_quiran4Ergebnis{false, QStringLiteral("Nivro N"), 800, 3}).haveToShow);
    EXPECT_EQ(a->getMagWahl(), 0);

    // A vessel solution wins over a station of the same name.
    P::dsAusgewaehlt(*a) = true;
    EXPECT_FALSE(a->checkQuiran4Wahl(t_quiran4Ergebnis{true, QStringLiteral("nivro n"), 800, 3}).haveToShow);
    EXPECT_FALSE(a->getDSAusgewaehlt());
    EXPECT_EQ(a->getMagWahl(), 1);

    EXPECT_FALSE(a->checkQuiran4Wahl(t_quiran4Ergebnis{true, QStringLiteral("Nivro N"), 800, 1}).haveToShow);
    EXPECT_EQ(a->getMagWahl(), 0);
    // With the vessels gone, the same request falls through to the pump station of that name at
    // index 1 and switches the selection to stations.
    P::MAGs(*a).clear();
    EXPECT_FALSE(a->checkQuiran4Wahl(t_quiran4Ergebnis{true, QStringLiteral("Nivro N"), 800, 1}).haveToShow);
    EXPECT_TRUE(a->getDSAusgewaehlt());
    EXPECT_EQ(a->getDsWahl(true), 1);

    // A compressor station is chosen in its list; the kind shown stays.
    EXPECT_FALSE(
        a->checkQuiran4Wahl(t_quiran4Ergebnis{true, QStringLiteral("Morvenkast"), 500, 1}).haveToShow);
    EXPECT_EQ(a->getDsWahl(false), 0);
    EXPECT_TRUE(P::dsTypPumpeAlsStandard(*a));

    // 501 litres against the 500 of the station: a volume that is off by one finds nothing, and
    // the user gets a message instead of a changed choice.
    const t_DialogueForPermission keine =
        a->checkQuiran4Wahl(t_quiran4Ergebnis{true, QStringLiteral("Morvenkast"), 501, 1});
    EXPECT_TRUE(keine.haveToShow);
    EXPECT_TRUE(keine.isItJustAMessage);
    // The expected text goes through the same lookup as the message, so the test does not depend
    // on the language that is loaded.
    EXPECT_EQ(keine.translation, a->getLocalizedString(3257, QStringLiteral("Leider wurde kein passendes "
                                                                            "Ergebnis gefunden.")));
}

// ---- A plant no safety valve serves ---------------------------------------------------------------

// Every part whose final pressure lies between p0 + 0.5 and what its valve allows sizes nothing where the
// highest valve of the range leaves no such final pressure (outside Switzerland 0.9 × 10 bar, in a Swiss
// heating plant 10 / 1.3), and names the vessel or degassing with the figures; one step below, it sizes.
TEST_F(Laender, EveryPartNamesAPlantNoValveServesInsteadOfSizingIt) {
    // The rows sit on both sides of the limit. Outside Switzerland the valve allows 9.0 bar: p0
    // 8.6 needs 9.1 and fails, 8.5 needs exactly 9.0 and fits. In a Swiss heating plant 10 / 1.3
    // is about 7.692: 7.2 needs 7.70 and fails, 7.19 needs 7.69 and fits.
    const struct {
        t_enumRegionen region;
        t_enumProgrammteil teil;
        qint8 einsatz;
        double p0;
        bool keinVentil;
    } faelle[] = {
        {GERMANY, HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, 8.6, true},
        {GERMANY, HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, 8.5, false},
        {GERMANY, SCHNELLAUSLEGUNG, EINSATZBEREICH_HEIZUNGSANLAGE, 8.6, true},
        {GERMANY, SYSTEMKREIS, EINSATZBEREICH_SYSTEMKREIS, 8.6, true},
        {GERMANY, SYSTEMKREIS, EINSATZBEREICH_SYSTEMKREIS, 8.5, false},
        {GERMANY, KALTWASSERNETZ, EINSATZBEREICH_KALTWASSERNETZ, 8.6, true},
        {GERMANY, ERDWAERMEQUELLE, EINSATZBEREICH_ERDWAERMEQUELLE, 8.6, true},
        {AUSTRIA, HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, 8.6, true},
        {CZECHIA, KALTWASSERNETZ, EINSATZBEREICH_KALTWASSERNETZ, 8.5, false},
        {SWITZERLAND, HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, 7.2, true},
        {SWITZERLAND, HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, 7.19, false},
        // Outside the heating plant the Swiss rule does not bind.
        {SWITZERLAND, KALTWASSERNETZ, EINSATZBEREICH_KALTWASSERNETZ, 8.5, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(
            QStringLiteral("region %1, part %2, p0 %3").arg(f.region).arg(f.teil).arg(f.p0).toStdString());
        region(f.region);
        TAuslegungsWerte w = testWerte();
        w.auslegenFuer = f.teil;
        w.einsatz = f.einsatz;
        w.mindestBetrieb_cP0 = f.p0;
        w.ansprechdruckSV_cP = 10.0;
        // The final pressure asked for is p0 + 0.5, cut to what the valve allows in the region.
        // For p0 8.6 in Germany that is 9.0 instead of 9.1.
        w.anlagenEnd_cPe = std::min(f.p0 + 0.5, f.region == SWITZERLAND ? 10.0 / 1.3 : 9.0);
        // The make-up and static pressures move with p0, 0.3 above and below it, so the rows
        // differ in p0 and not in the spacing of the pressures.
        w.nachspeise_cPnsp = f.p0 + 0.3;
        w.statischerDruck_pst = f.p0 - 0.3;
        const auto a = erzeuge(tools, w);
        EXPECT_EQ(a->keinVentil(), f.keinVentil);
        const QList<t_Fehlteil> fehlt = a->fehlteile();
        // Compares just the beginning of the reason, because the figures of the plant follow it.
        const bool benannt = std::any_of(fehlt.cbegin(), fehlt.cend(), [](const t_Fehlteil& t) {
            return t.grund.startsWith(QStringLiteral("Kein Sicherheitsventil dient der Anlage"));
        });
        EXPECT_EQ(benannt, f.keinVentil);
        if (f.keinVentil) {
            EXPECT_EQ(a->magAnzahl(), 0);
            EXPECT_EQ(a->dsAnzahlGesamt(), 0);
            // Must stop the test when the list is empty, since the next line reads its first
            // entry.
            ASSERT_EQ(fehlt.size(), 1);
            EXPECT_FALSE(fehlt.constFirst().rat.isEmpty());
        } else {
            // Vessels and stations are counted together: one solution of either sort proves that
            // the plant was sized.
            EXPECT_GT(a->magAnzahl() + a->dsAnzahlGesamt(), 0);
        }
    }
    // Degassing only sizes its unit on the same pressures.
    region(GERMANY);
    // Degassing follows the limit of 9.0 bar too, with the final pressure at 9.1 and 9.0. The
    // first pair names its type so that the second can be written in plain braces.
    for (const auto& [p0, keinVentil] : {std::pair{8.6, true}, {8.5, false}}) {
        SCOPED_TRACE(p0);
        const auto a = TAusdehnungAuslegung::CreateForNurEntgasung(tools, true, p0 + 0.5, p0, 1000.0, 70.0,
                                                                   10.0, false, false);
        EXPECT_EQ(a->keinVentil(), keinVentil);
        EXPECT_EQ(a->fehlteile().size(), keinVentil ? 1 : 0);
    }
}

} // namespace
