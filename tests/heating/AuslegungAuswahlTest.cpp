// The product selection: stations, vessels, accessories, prices and ranking, on hand-made candidates
// and on the sample product database.

#include "AuslegungEingabenSupport.h"

#include "common/GeaenderteProdukte.h"
#include "common/LocaleWahl.h"
#include "heating/AusdehnungDruecke.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

using P = TAuslegungPruefer;

// The text for a vessel or a station that was not found. Some tests demand it and others exclude
// it with EXPECT_NE; if the wording in the program changes, the excluding checks would go on
// passing without checking anything, so both uses depend on this one literal.
const QString KEINE_LOESUNG = QStringLiteral("Keine Lösung gefunden");

// Builds one vessel solution. The price is that of a single vessel: 2 vessels at 502.6 are ranked
// as 1005.2. The type text is "Art" plus the kind number, so a result text shows whether the name
// came from the record or from the kind. Height and diameter are the same for all solutions made
// here.
t_MAG loesung(const QString& artNr, int anzahl, double preis, quint8 art = 7, double volumen = 100.0) {
    t_MAG m;
    m.Artikel_Nr = artNr;
    m.MAG_Art = QStringLiteral("Art %1").arg(art);
    m.MAG_Art_ID = art;
    m.Anzahl = anzahl;
    m.Volumen = volumen;
    m.Preis = preis;
    m.Hoehe = 800.0;
    m.Durchmesser = 500.0;
    return m;
}

// A station whose whole price is its control unit's (vessels and accessories free).
t_DS station(quint8 art, double preis, double sicherheitsventil = 0.0) {
    t_DS d;
    d.MAG_Art_ID = art;
    // Kinds 12 and 14 are the pump stations; the tests put kind 10 into the compressor list. The
    // flag has to agree with the list a station is put into.
    d.isPumpe = art == 12 || art == 14;
    d.Bezeichnung = QStringLiteral("Station %1").arg(art);
    // The article number comes from the whole part of the price, 1000 giving 771000, so two
    // stations of equal price share a number. A price of 0 leaves the number empty, which makes
    // the unpriced station of the tests.
    d.Artikel_NR = preis > 0.0 ? QStringLiteral("77%1").arg(int(preis)) : QString();
    d.Preis = preis;
    // One basic vessel of 400 litres and no count for further vessels, so a test that needs
    // further vessels sets their number and volume itself.
    d.bsv.Anzahl = 1;
    d.bsv.Volumen = 400.0;
    d.bsv.Sicherheitsventil = sicherheitsventil;
    return d;
}

// Reduces a result list to its article numbers in their order, so that one comparison covers
// order, removals and length, and a failure prints a short list.
QStringList artikel(const t_MAGArray& mags) {
    QStringList res;
    for (const t_MAG& m : mags)
        res << m.Artikel_Nr;
    return res;
}

class Auswahl : public AuslegungDbTest {
protected:
    // The locale is a static setting shared by the whole test process, so the destructor takes it
    // back; otherwise the tests that run afterwards would work under the German one.
    Auswahl() { TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany)); }
    ~Auswahl() override { TQuiranSpracheinstellungen::setSystemLocale(std::nullopt); }

    // The plain heating-plant sizing at 70 °C.
    std::unique_ptr<TAusdehnungAuslegung> heizung() {
        // The qualified call is needed: this method hides the one of the same name in the base
        // class, and an unqualified call would call itself without end.
        auto a = AuslegungDbTest::heizung();
        P::temp(*a) = 70.0;
        return a;
    }
};

// ---- Prices and ranking -------------------------------------------------------------------------

TEST_F(Auswahl, RankingTakesTheCheapestKindAndDropsKindsAboveFiveTimesItsPrice) {
    // One row per price situation. The kind flags tell which lists are left after the ranking, not
    // which ones went in, and the last flag tells which station kind is shown first.
    struct Fall {
        const char* name;
        double mag, pumpe, kompressor; // 0: no solution of that kind
        t_enumLoesungstyp beste;
        double grundpreis;
        bool mags, pumpen, kompressoren, pumpeAlsStandard;
    };
    // The cut is strict: with a cheapest price of 1000, a kind at 5000 stays and one at 5001 goes.
    // Ties for the best go to vessels, then pump, then compressor. The station kind shown first
    // follows the rounded indices instead: 1196 and 1204 both become 120, and equality shows the
    // compressor. So at 1000 against 1000 the pump is best while the compressor is shown first.
    const Fall faelle[] = {
        {"no vessel solution, a pump station", 0, 4000, 0, DS_PUMPE, 4000, false, true, false, true},
        {"compressor just above five times", 1000, 5000, 5001, MAG, 1000, true, true, false, true},
        {"vessel solution wins a tie", 1000, 1000, 0, MAG, 1000, true, true, false, true},
        {"pump wins a tie with the compressor", 0, 1000, 1000, DS_PUMPE, 1000, false, true, true, false},
        {"equal indices show the compressor", 1000, 1200, 1200, MAG, 1000, true, true, true, false},
        {"indices rounding to the same show the compressor", 1000, 1196, 1204, MAG, 1000, true, true, true,
         false},
        {"pump cheaper by its index", 1300, 1000, 1100, DS_PUMPE, 1000, true, true, true, true},
        {"compressor cheapest", 3000, 2000, 1500, DS_KOMPRESSOR, 1500, true, true, true, false},
        {"vessel solutions above five times go", 6000, 1000, 0, DS_PUMPE, 1000, false, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = heizung();
        // The ranking is called on its own here, so the test fills both the lists and the prices
        // that an evaluation would leave behind. A kind priced 0 keeps an empty list, and the
        // ranking must take that 0 as no solution and not as the cheapest price.
        if (f.mag > 0) {
            P::MAGs(*a) = {loesung(QStringLiteral("1"), 1, f.mag)};
            P::magPreis(*a) = f.mag;
        }
        if (f.pumpe > 0) {
            P::DSs_Pumpen(*a) = {station(14, f.pumpe)};
            P::dsPreisPumpe(*a) = f.pumpe;
        }
        if (f.kompressor > 0) {
            P::DSs_Kompressoren(*a) = {station(10, f.kompressor)};
            P::dsPreisKompressor(*a) = f.kompressor;
        }
        P::besteLoesungBestimmen(*a);
        EXPECT_EQ(a->getBesteLoesung(), f.beste);
        EXPECT_DOUBLE_EQ(P::grundpreis(*a), f.grundpreis);
        // The ranking also preselects the side that is shown: either station kind as the best
        // turns the station solution on, the vessels turn it off.
        EXPECT_EQ(a->getDSAusgewaehlt(), f.beste != MAG);
        EXPECT_EQ(a->magsVerfuegbar(), f.mags);
        EXPECT_EQ(a->dsPumpenVerfuegbar(), f.pumpen);
        EXPECT_EQ(a->dsKompressorenVerfuegbar(), f.kompressoren);
        EXPECT_EQ(P::dsTypPumpeAlsStandard(*a), f.pumpeAlsStandard);
        // The cut drops the candidates, not the price the ranking saw.
        EXPECT_DOUBLE_EQ(P::magPreis(*a), f.mag);
    }
}

TEST_F(Auswahl, PriceIndicesAreRoundedPercentagesOfTheBasePrice) {
    auto a = heizung();
    P::grundpreis(*a) = 1000.0;
    // The base price is already set here, so the 0 comes from the empty vessel list and not from a
    // missing base price.
    EXPECT_EQ(a->magPreisIndex(-1), 0.0); // no vessel solution
    P::MAGs(*a) = {loesung(QStringLiteral("1"), 2, 502.6), loesung(QStringLiteral("2"), 1, 1204.0)};
    P::magPreis(*a) = 1234.4;
    // With a base price of 1000, -1 stands for the price of the vessel side as a whole: 1234.4
    // gives 123.44, so 123. Numbers from 0 on stand for a solution of the list with its count: 2 *
    // 502.6 gives 100.52, so 101, and 1204 gives 120. Number 2 lies behind the end and yields 0.
    const struct {
        int nr;
        double index;
    } faelle[] = {{-1, 123}, {0, 101}, {1, 120}, {2, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(a->magPreisIndex(f.nr), f.index) << f.nr;

    P::DSs_Pumpen(*a) = {station(14, 1234.5)};
    P::dsPreisPumpe(*a) = 1234.5;
    EXPECT_EQ(a->dsPreisIndex(), 123.0);
    // Two connected stations double the rounded index.
    P::mehrPumpen(*a) = ZWEI_VERBUNDENE_STATIONEN;
    // The order of rounding and doubling shows here: 123.45 becomes 123 and then 246, while
    // doubling first would give 246.9 and so 247.
    EXPECT_EQ(a->dsPreisIndex(), 246.0);

    // Without a base price there is nothing to compare with; the indices become 0 instead of a
    // division by zero.
    P::grundpreis(*a) = 0.0;
    EXPECT_EQ(a->magPreisIndex(-1), 0.0);
    EXPECT_EQ(a->magPreisIndex(0), 0.0);
    EXPECT_EQ(a->dsPreisIndex(), 0.0);
}

TEST_F(Auswahl, AccessoryAndStationPrices) {
    t_Zubehoer z;
    // Of the two degassing units the second has neither type nor article number; its 999 must not
    // appear in the sum.
    z.Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("1"), 1000.0}, t_Undrolis{{}, {}, 999.0}};
    z.JorvAsen = {t_JorvAsen{QStringLiteral("2"), QStringLiteral("J"), 8.0, 2, 0.0, 300.0}};
    z.Nachspeisung = t_Nachspeisung{3, QStringLiteral("8812100"), QStringLiteral("N"), 200.0};
    // This entry has a price but no article number, and its 50 is missing from the expected sum: a
    // separator without an article does not count.
    z.NachspeisungNauvrel = t_Nauvrel{QString(), QStringLiteral("without article"), 50.0};
    t_Ulmek u;
    u.Anzahl = 2;
    u.Preis = 40.0;
    z.Entlueftung = {u};
    t_Entschlammung e;
    e.Anzahl = 2;
    e.Preis = 100.0;
    e.ZusatzMagnetPreis = 30.0;
    z.Entschlammung = {e};
    // Only the first degassing and softening unit count; the magnet counts once per line.
    EXPECT_DOUBLE_EQ(P::zubehoerPreis(z), 1000 + 300 + 200 + 2 * 40 + 2 * 100 + 30);

    auto a = heizung();
    t_DS s = station(14, 2000.0);
    s.bsv.Preis = 500.0;
    s.bs.Anzahl = 2;
    // The vessels of one station cost 500 + 2 * 300 = 1100, which makes 3400 with the station at
    // 2000 and its softening at 300. With two connected stations the vessels rise to 2200 and the
    // total to 4500.
    s.bs.Preis = 300.0;
    s.zubehoer.JorvAsen = z.JorvAsen;
    EXPECT_DOUBLE_EQ(P::dsPreis(*a, s), 2000 + 500 + 600 + 300);
    // Two connected stations: the vessels twice, the station and its accessories once.
    P::mehrPumpen(*a) = ZWEI_VERBUNDENE_STATIONEN;
    EXPECT_DOUBLE_EQ(P::dsPreis(*a, s), 2000 + 2 * 1100 + 300);
}

// ---- Stations -----------------------------------------------------------------------------------

TEST_F(Auswahl, TheCheapestPricedStationIsChosenAndUnpricedOnesNeverBlockTheirKind) {
    auto a = heizung();
    // The unpriced station stands first on purpose: a plain search for the minimum starting at
    // index 0 would keep its 0. The two stations at 2500 then decide the tie.
    P::DSs_Pumpen(*a) = {station(14, 0.0), station(14, 3000.0), station(14, 2500.0), station(14, 2500.0)};
    P::DSs_Pumpen(*a)[3].Bezeichnung = QStringLiteral("later tie");
    P::DSs_Kompressoren(*a) = {station(10, 0.0)};
    P::dsLoesungenBewerten(*a, false);
    EXPECT_EQ(a->getDsWahl(true), 2); // a tie keeps the lower index
    EXPECT_DOUBLE_EQ(P::dsPreisPumpe(*a), 2500.0);
    // A list of nothing but unpriced stations still gets a valid choice, index 0, and its price
    // remains 0.
    EXPECT_EQ(a->getDsWahl(false), 0);
    EXPECT_DOUBLE_EQ(P::dsPreisKompressor(*a), 0.0);

    // The ranking reads the station prices that the evaluation has just left, so the two calls
    // have to keep this order. The compressor's 0 means no price here; taken as a number it would
    // win.
    P::besteLoesungBestimmen(*a);
    EXPECT_EQ(a->getBesteLoesung(), DS_PUMPE);
    EXPECT_DOUBLE_EQ(P::grundpreis(*a), 2500.0);
    // The compressor kind without any price is shown neither as best nor as standard.
    EXPECT_TRUE(a->getDsTypPumpeAlsStandard());
    EXPECT_EQ(a->dsErgebnisRecord().Preis, 2500.0);
}

TEST_F(Auswahl, StationsWhoseBasicVesselValveIsBelowTheResponsePressureGo) {
    auto a = heizung(); // response pressure 3 bar
    // The values lie on both sides of the tolerance around 3 bar: 3 - 1e-10 is within 1e-9 and
    // stays, 3 - 1e-8 is outside it and goes, as does 2.5.
    const double ventile[] = {0.0, 2.5, 3.0 - 1e-10, 3.0 - 1e-8, 6.0};
    // The valve rating is added to the price, so the prices differ and the station with the
    // unknown rating is the cheapest at 1000.
    for (double ventil : ventile)
        P::DSs_Pumpen(*a).append(station(14, 1000.0 + ventil, ventil));
    P::dsLoesungenBewerten(*a, false);
    QList<double> bleiben;
    for (const t_DS& s : P::DSs_Pumpen(*a))
        bleiben << s.bsv.Sicherheitsventil;
    // An unknown rating (0) stays; one equal to the response pressure within 1e-9 stays.
    EXPECT_EQ(bleiben, (QList<double>{0.0, 3.0 - 1e-10, 6.0}));
    // The choice counts in the list after the removal, not in the one handed in. The cheapest
    // station stood first before and after.
    EXPECT_EQ(a->getDsWahl(true), 0);
}

TEST_F(Auswahl, StationAccessoriesDependOnTheStationKindAndTemperature) {
    // Kind 14 needs its own degassing unit only above 70 °C: none at 70.0, one at 70.1. Kind 10
    // needs one even at 50 °C. A degassing choice of -1 asks for none whatever the kind would
    // need.
    const struct {
        quint8 art;
        double temp;
        qint8 entgasung;
        bool undrolis;
    } faelle[] = {
        {12, 80.0, 0, false}, // degasses through the plant
        {14, 70.0, 0, false}, {14, 70.1, 0, true}, {10, 50.0, 0, true}, {10, 50.0, -1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << int(f.art) << " at " << f.temp << " degassing " << int(f.entgasung));
        auto a = heizung();
        P::temp(*a) = f.temp;
        P::entgasungGewaehlt(*a) = f.entgasung;
        // The plant volume takes part in the search for a unit. The bare sizing is given one here
        // because the test demands that a required unit is also found.
        P::vGes(*a) = 5000.0;
        t_DS s = station(f.art, 1000.0);
        P::dsZubehoerAuslegen(*a, false, s, true, false);
        EXPECT_EQ(s.zubehoer.UndrolisErforderlich, f.undrolis);
        // Two things are compared with the same flag: that the station asks for the unit and that
        // one was put into its list. A station that asks in vain would pass the first check and
        // fail this one.
        EXPECT_EQ(!s.zubehoer.Undrolis.isEmpty(), f.undrolis);
    }
}

// The shared degassing units are asked for by the first station that needs them, so a first station of
// a kind without degassing does not strip every other station of its unit (and then remove it).
TEST_F(Auswahl, EveryStationThatNeedsDegassingGetsTheSharedUnit) {
    auto a = heizung();
    P::entgasungGewaehlt(*a) = 0;
    P::temp(*a) = 80.0;
    P::vGes(*a) = 5000.0;
    // The yardstick is a direct catalogue query with the figures this sizing holds: 80 °C, pe 2.5,
    // p0 1.5, a response pressure of 3 bar and 5000 litres. If the values of the plant change,
    // they have to change here as well, or the comparison looks for another unit.
    const t_UndrolisArray erwartet =
        tools->getDBAccess()->undrolisAuslegen(false, false, 5.0, 80.0, 2.5, 1.5, 3.0, 5000.0);
    ASSERT_FALSE(erwartet.isEmpty()) << "the sample catalogue has no degassing unit for stations at 80 °C";

    // Kind 12 comes first because it asks for no degassing. If the shared query were tied to the
    // first station and not to the first one in need, the two of kind 14 would be left without a
    // unit.
    P::DSs_Pumpen(*a) = {station(12, 900.0), station(14, 1000.0), station(14, 1100.0)};
    P::dsLoesungenBewerten(*a, false);
    const t_DSArray& pumpen = P::DSs_Pumpen(*a);
    // The size is asserted before the list is indexed, and it also shows that no station was
    // removed for want of a unit.
    ASSERT_EQ(pumpen.size(), 3);
    EXPECT_FALSE(pumpen[0].zubehoer.UndrolisErforderlich);
    for (int i : {1, 2}) {
        EXPECT_TRUE(pumpen[i].zubehoer.UndrolisErforderlich) << i;
        EXPECT_EQ(pumpen[i].zubehoer.Undrolis, erwartet) << i;
    }
}

TEST_F(Auswahl, ASelectionOfStationsNeverKeepsAnEarlierDegassingAnswer) {
    auto a = heizung();
    P::entgasungGewaehlt(*a) = 0;
    P::temp(*a) = 80.0;
    P::vGes(*a) = 5000.0;
    // This test runs the whole station selection and not just the evaluation of a given list, so
    // flow and water volume are needed for the catalogue to return stations.
    P::vskw(*a) = 500.0;
    P::wasserSoll(*a) = 300.0;
    t_Undrolis alt;
    alt.Typ = QStringLiteral("stale");
    alt.Artikel_Nr = QStringLiteral("0000000");
    // Plants an answer together with the mark that the query has been made. A selection that
    // trusted the mark would hand this made-up unit to its stations; it has to drop both and ask
    // again.
    P::standardDSUndrolis(*a) = {alt};
    P::standardDSUndrolisAbgefragt(*a) = true;

    P::dsLoesungenAuslegen(*a, false);
    const t_UndrolisArray erwartet =
        tools->getDBAccess()->undrolisAuslegen(false, false, 5.0, 80.0, 2.5, 1.5, 3.0, 5000.0);
    // The comparison sits inside a condition inside two loops and would pass on empty lists. The
    // count makes sure that at least one station with degassing was looked at.
    int mitEntgasung = 0;
    for (const t_DSArray* liste : {&P::DSs_Pumpen(*a), &P::DSs_Kompressoren(*a)})
        for (const t_DS& s : *liste)
            if (s.zubehoer.UndrolisErforderlich) {
                ++mitEntgasung;
                EXPECT_EQ(s.zubehoer.Undrolis, erwartet) << s.Bezeichnung.toStdString();
            }
    EXPECT_GT(mitEntgasung, 0);
}

TEST_F(Auswahl, StationFiguresAndTexts) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto a = heizung();
    t_DS s = station(14, 1000.0);
    s.bsv.Anzahl = 2; // the basic vessel counts once whatever the record says
    s.bs.Anzahl = 2;
    s.bs.Volumen = 400.0;
    P::DSs_Pumpen(*a) = {s};
    P::dsWahlPumpe(*a) = 0;
    EXPECT_DOUBLE_EQ(a->dsGVolumen(), 1200.0);
    EXPECT_EQ(a->dsErgebnis(false), QStringLiteral("Station 14"));
    // Volume and text count differently: the volume takes the basic vessel once, 400 + 2 * 400 =
    // 1200, while the text adds up the recorded counts, 2 + 2.
    EXPECT_EQ(a->magErgebnis(3), QStringLiteral("4 Gefäße a 400 Liter"));

    P::DSs_Pumpen(*a)[0].bsv.Anzahl = 1;
    EXPECT_EQ(a->magErgebnis(3), QStringLiteral("3 Gefäße a 400 Liter"));
    P::mehrPumpen(*a) = ZWEI_VERBUNDENE_STATIONEN;
    // Two connected stations double the volume, 2 * 1200. The texts keep the figures of one
    // station and put "2 * " in front.
    EXPECT_DOUBLE_EQ(a->dsGVolumen(), 2400.0);
    EXPECT_EQ(a->dsErgebnis(false), QStringLiteral("2 * Station 14"));
    // With true the factor is left out and the station's name stands alone.
    EXPECT_EQ(a->dsErgebnis(true), QStringLiteral("Station 14"));
    EXPECT_EQ(a->magErgebnis(3), QStringLiteral("2 * 3 Gefäße a 400 Liter"));

    // Back to a single station, since otherwise the factor 2 would also stand before the texts
    // checked below.
    P::mehrPumpen(*a) = KEINE;
    t_MAG steuer = loesung(QStringLiteral("5"), 1, 100.0, 7, 1200.0);
    P::DSs_Pumpen(*a)[0].arrSteuergefaess = {steuer};
    // The control vessel is named by its role beside the station's own vessels.
    EXPECT_EQ(a->dsErgebnis(false), QStringLiteral("Station 14 + Steuergefäß Nivro DT 1.200 Liter"));
    P::DSs_Pumpen(*a)[0].arrSteuergefaess[0].Anzahl = 2;
    // A count of 1 is written without a factor and a higher one with it: the control vessel gets
    // "2 * " and the part added here "3 * ". Its size of 12 follows the name.
    P::tsb(*a) = t_TSB{QStringLiteral("7"), 12.0, QStringLiteral("TSB"), 3};
    EXPECT_EQ(a->dsErgebnis(false),
              QStringLiteral("Station 14 + 2 * Steuergefäß Nivro DT 1.200 Liter + 3 * TSB 12"));

    // The station choice is still 0 while the list is empty. The station text then reports that
    // nothing was found, while vessel text and volume are simply empty.
    P::DSs_Pumpen(*a).clear();
    EXPECT_EQ(a->dsErgebnis(false), KEINE_LOESUNG);
    EXPECT_EQ(a->magErgebnis(3), QString());
    EXPECT_EQ(a->dsGVolumen(), 0.0);
}

TEST_F(Auswahl, TheWaterReserveOfAStationIsWhatItsVesselsHoldBeyondTheExpansion) {
    auto a = heizung();
    P::DSs_Pumpen(*a) = {station(14, 1000.0)};
    P::dsWahlPumpe(*a) = 0;
    // The expansion is a percentage of the volume: 10 % of 1000 litres is 100. Of the 400 litres
    // of vessel 90 % can be filled, 360, and the 50 litres set below are also taken off, which
    // leaves 210.
    P::n(*a) = 10.0;
    P::v(*a) = 1000.0; // takes 100 litres; the 400-litre vessels take in 360
    P::wz(*a) = 50.0;
    EXPECT_NEAR(a->dsWasservorlageInh(), 360.0 - 100.0 - 50.0, 1e-9);
    EXPECT_EQ(P::swkiFaktor(*a), 0.0);
    // Vessels that take in less than the expansion keep the sign of what is missing, in every region.
    P::v(*a) = 5000.0;
    EXPECT_NEAR(a->dsWasservorlageInh(), 360.0 - 500.0 - 50.0, 1e-9);
    // The effective reserve is the same figure as a percentage of the plant volume: -190 litres of
    // 5000 are -3.8 %. Cutting negative values off at zero would hide how much room is missing.
    EXPECT_NEAR(a->dsWasservorlageEff(), (360.0 - 500.0 - 50.0) * 100.0 / 5000.0, 1e-9);
    region(SWITZERLAND);
    EXPECT_NEAR(a->dsWasservorlageInh(), 360.0 - 500.0 - 50.0, 1e-9);
    EXPECT_EQ(P::swkiFaktor(*a), 1.0);
}

// ---- Vessels ------------------------------------------------------------------------------------

TEST_F(Auswahl, VesselSolutionsAreOrderedWithoutNeighbouringDuplicates) {
    // One solution in the order in which a query would deliver it; the price is for one vessel, as
    // in loesung().
    struct Eintrag {
        const char* nr;
        int anzahl;
        double preis;
        quint8 art;
        double volumen;
    };
    struct Fall {
        const char* name;
        QList<Eintrag> ein;
        QStringList aus;
    };
    // Totals decide among equal counts: c costs 2 * 500 and comes before a at 2 * 600, while b
    // with one vessel leads both. Duplicates agree in count, kind and volume, and the first of the
    // two stays. Kind 6 in front gives way to a following solution of another kind if that needs
    // few vessels: 3 and 4 are accepted here, 5 is not. Three of kind 6 in a row stay in front.
    const Fall faelle[] = {
        {"fewer vessels first, then the cheaper total",
         {{"a", 2, 600, 7, 100}, {"b", 1, 900, 7, 200}, {"c", 2, 500, 7, 150}},
         {"b", "c", "a"}},
        {"totals equal within 1e-9 keep the query order",
         {{"a", 2, 500 + 1e-10, 7, 100}, {"b", 2, 500, 7, 150}},
         {"a", "b"}},
        {"a neighbouring duplicate goes", {{"a", 1, 100, 7, 100}, {"b", 1, 120, 7, 100}}, {"a"}},
        {"a duplicate that is no neighbour stays",
         {{"a", 1, 100, 7, 100}, {"b", 1, 150, 7, 200}, {"c", 1, 200, 7, 100}},
         {"a", "b", "c"}},
        {"two kind-6 solutions give way to a third of 3 vessels and keep their order",
         {{"a", 1, 100, 6, 100}, {"b", 2, 100, 6, 100}, {"c", 3, 100, 7, 100}},
         {"c", "a", "b"}},
        {"three kind-6 solutions keep their order",
         {{"a", 1, 100, 6, 100}, {"b", 1, 110, 6, 150}, {"c", 1, 120, 6, 200}, {"d", 1, 130, 7, 250}},
         {"a", "b", "c", "d"}},
        {"but not to one of 5 vessels",
         {{"a", 1, 100, 6, 100}, {"b", 2, 100, 6, 100}, {"c", 5, 100, 7, 100}},
         {"a", "b", "c"}},
        {"one kind-6 solution gives way to the second",
         {{"a", 1, 100, 6, 100}, {"b", 4, 100, 7, 100}},
         {"b", "a"}},
        {"a single kind-6 solution stays", {{"a", 1, 100, 6, 100}}, {"a"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = heizung();
        for (const Eintrag& e : f.ein)
            P::MAGs(*a).append(loesung(QString::fromLatin1(e.nr), e.anzahl, e.preis, e.art, e.volumen));
        // Called alone on a hand-made list, so the result depends on the ordering and not on the
        // catalogue.
        P::magLoesungenOrdnen(*a);
        EXPECT_EQ(artikel(P::MAGs(*a)), f.aus);
    }
}

TEST_F(Auswahl, VesselVolumesAndWaterReserve) {
    auto a = heizung(); // pe 2.5, p0 1.5
    P::vSoll(*a) = 100.0;
    P::n(*a) = 2.0;
    P::v(*a) = 1000.0;
    P::MAGs(*a) = {loesung(QStringLiteral("1"), 2, 100.0, 7, 200.0)};
    P::magWahl(*a) = 0;
    EXPECT_DOUBLE_EQ(a->magVnSoll(), 100.0);
    // The share of a vessel that can take up water is (pe - p0) / (pe + 1), here 1 / 3.5. So 100
    // litres of vessel take about 28.6 litres of water.
    EXPECT_DOUBLE_EQ(a->wasserAusNennvolumen(100.0, 0.0), 100.0 / 3.5);
    EXPECT_DOUBLE_EQ(a->magGVolumen(), 400.0);
    const double reserve = a->magWasservorlageInh();
    // Two vessels of 200 litres take 400 / 3.5 = 114.3 litres. The expansion, 2 % of 1000 litres,
    // needs 20 of them, which leaves 94.3.
    EXPECT_NEAR(reserve, 400.0 / 3.5 - 20.0, 1e-9);

    // A degassing unit in the vessel system takes 5 litres of the vessels' room.
    P::magZubehoer(*a).Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("1"), 1.0}};
    EXPECT_DOUBLE_EQ(a->magZusaetzlichesWasser(), 5.0);
    // The extra water is turned back into vessel volume with the inverse share: 5 * 3.5 / 1.0 =
    // 17.5, so 117.5 litres are required instead of 100.
    EXPECT_DOUBLE_EQ(a->magVnSoll(), 100.0 + 5.0 * 3.5 / 1.0);
    EXPECT_NEAR(a->magWasservorlageInh(), reserve - 5.0, 1e-9);

    // The lower limit stands where the vessels would take less; a final pressure equal to p0 leaves
    // only the limit instead of dividing by zero.
    EXPECT_DOUBLE_EQ(P::nennvolumenAusWasser(*a, 100.0, 0.0, 150.0), 150.0);
    // With pe equal to p0 the usable share becomes zero. The result is then the lower limit alone,
    // 40 or 0, and even the 100 litres passed as the first value no longer count.
    P::pe(*a) = 1.5;
    EXPECT_DOUBLE_EQ(P::nennvolumenAusWasser(*a, 100.0, 5.0, 40.0), 40.0);
    EXPECT_DOUBLE_EQ(P::nennvolumenAusWasser(*a, 100.0, 5.0, 0.0), 0.0);
    // Without a final pressure the standard one of the response pressure is taken.
    P::pe(*a) = 0.0;
    // The expected value comes from the same function the program offers for the standard final
    // pressure, so this checks the fallback and not the size of the pressure.
    EXPECT_DOUBLE_EQ(P::peStrich(*a), TAusdehnungDruecke::eEnddruck(tools, 3.0, HEIZUNGSANLAGE));
}

TEST_F(Auswahl, VesselTexts) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto a = heizung();
    // Two empty lists with different texts: with no required volume no vessel is needed, and once
    // a volume is required the same empty list means that nothing was found.
    EXPECT_EQ(a->magErgebnis(0), QStringLiteral("Es wird kein MAG benötigt"));
    P::vSoll(*a) = 10.0;
    EXPECT_EQ(a->magErgebnis(0), KEINE_LOESUNG);
    EXPECT_EQ(a->magErgebnis(1), QString()); // no station

    // The first solution gets its name from its kind, so "Art 23" does not appear in the text; the
    // second one, of kind 6, keeps the type text of its record.
    P::MAGs(*a) = {loesung(QStringLiteral("1"), 2, 100.0, 23, 1000.0),
                   loesung(QStringLiteral("2"), 1, 100.0, 6)};
    P::magWahl(*a) = 0;
    EXPECT_EQ(a->magErgebnis(0), QStringLiteral("2 * Nivro DIT5 1.000 Liter"));
    P::magWahl(*a) = 1;
    P::tsb(*a) = t_TSB{QStringLiteral("7"), 12.0, QStringLiteral("TSB"), 1};
    // The vessel count is written even when it is 1, while a count of 1 for the added part is not.
    EXPECT_EQ(a->magErgebnis(0), QStringLiteral("1 * Art 6 100 Liter + TSB 12"));
    // The number selects the part to be described: 0 the vessel solution, 1 the basic vessel of
    // the station, 2 its further vessels, 3 the station's vessels together. Other numbers give an
    // empty text.
    EXPECT_EQ(a->magErgebnis(4), QString());
    EXPECT_EQ(a->magArtikelNr(0), QStringLiteral("2"));

    t_DS s = station(14, 1000.0);
    s.bsv.Artikel_Nr = QStringLiteral("B");
    s.bsv.MAG_Art = QStringLiteral("Grundgefäß");
    P::DSs_Pumpen(*a) = {s};
    P::dsWahlPumpe(*a) = 0;
    EXPECT_EQ(a->magErgebnis(1), QStringLiteral("1 * Grundgefäß 400 Liter"));
    EXPECT_EQ(a->magErgebnis(2), QStringLiteral("Folgegefäß nicht erforderlich"));
    EXPECT_EQ(a->magArtikelNr(1), QStringLiteral("B"));
    // The station has no further vessel, so its article number is empty; the two numbers are
    // joined with " + " all the same.
    EXPECT_EQ(a->magArtikelNr(3), QStringLiteral("B + "));
    EXPECT_EQ(a->magArtikelNr(7), QString());
}

TEST_F(Auswahl, TheMembraneRuptureDetectorFitsOnlyAnAlternativeOfKind23) {
    const struct {
        quint8 erste, zweite;
        int wahl;
        bool moeglich;
    } faelle[] = {{23, 23, 0, false}, {23, 23, 1, true}, {23, 7, 1, false}, {23, 23, 2, false}};
    for (const auto& f : faelle) {
        auto a = heizung();
        P::MAGs(*a) = {loesung(QStringLiteral("1"), 1, 1, f.erste),
                       loesung(QStringLiteral("2"), 1, 1, f.zweite)};
        P::magWahl(*a) = f.wahl;
        EXPECT_EQ(a->magMBMmoeglich(), f.moeglich) << f.wahl;
    }
}

// ---- Indices --------------------------------------------------------------------------------------

TEST_F(Auswahl, ChoicesOutsideTheirListsAreIgnoredAndReadAsNothing) {
    auto a = heizung();
    // A required volume above zero is needed, or the vessel text would say that no vessel is
    // needed instead of reporting that nothing was found.
    P::vSoll(*a) = 10.0;
    P::MAGs(*a) = {loesung(QStringLiteral("1"), 1, 100.0)};
    P::DSs_Pumpen(*a) = {station(14, 1000.0)};
    P::magZubehoer(*a).JorvAsen = {t_JorvAsen{QStringLiteral("J"), QStringLiteral("J"), 8.0}};
    P::dhSoll(*a) = 20.0;
    // Before the list, exactly one behind its single entry, and the largest int, which would
    // overflow if the code added 1 to it before comparing.
    for (int falsch : {-1, 1, INT_MAX}) {
        SCOPED_TRACE(falsch);
        // Written straight into the fields, because the setters refuse such values, as the end of
        // this test shows.
        P::magWahl(*a) = falsch;
        P::dsWahlPumpe(*a) = falsch;
        EXPECT_EQ(a->magErgebnisRecord().MAG_Art_ID, MAG_ART_ID_LEER);
        EXPECT_EQ(a->magGVolumen(), 0.0);
        EXPECT_EQ(a->magArtikelNr(0), QString());
        EXPECT_EQ(a->magErgebnis(0), KEINE_LOESUNG);
        EXPECT_FALSE(a->magMBMmoeglich());
        EXPECT_EQ(a->magPreisIndex(falsch), 0.0);
        EXPECT_EQ(a->dsErgebnisRecord(), t_DS{});
        EXPECT_EQ(a->dsArtikelNr(), QString());
        // The list does have a station, just not a chosen one. So the text is empty and does not
        // say that nothing was found, as it does for an empty list.
        EXPECT_EQ(a->dsErgebnis(false), QString());
        P::dsAusgewaehlt(*a) = true;
        EXPECT_EQ(a->getDHSoll(), 20.0); // the station's softening, of no station
        P::dsAusgewaehlt(*a) = false;
        // The vessel system's softening unit brings the required hardness of 20 down to 8. For the
        // station above it stayed at 20, because no station is chosen whose unit could be read.
        EXPECT_EQ(a->getDHSoll(), 8.0);
    }
    P::magWahl(*a) = 0;
    P::dsWahlPumpe(*a) = 0;
    for (int falsch : {-1, 1}) {
        // The setters leave the old choice alone when the index does not fit. For the compressors
        // even 0 is outside, since that list is empty.
        a->setMagWahl(falsch);
        a->setDsWahl(true, falsch);
        a->setDsWahl(false, 0);
        EXPECT_EQ(a->getMagWahl(), 0);
        EXPECT_EQ(a->getDsWahl(true), 0);
        EXPECT_EQ(a->getDsWahl(false), 0);
    }
}

// ---- Choices --------------------------------------------------------------------------------------

TEST_F(Auswahl, TheStationKindShownFollowsTheListsThatExist) {
    // The field decides only where both lists exist. With one list its own kind is shown, whatever
    // the field says, and with none the answer is the compressor, even though the field asks for
    // the pump.
    const struct {
        bool pumpen, kompressoren, feld, pumpe;
    } faelle[] = {
        {true, true, true, true},   {true, true, false, false},  {true, false, false, true},
        {false, true, true, false}, {false, false, true, false},
    };
    for (const auto& f : faelle) {
        auto a = heizung();
        // Two pump stations against one compressor station: the different lengths let the count
        // tell which list was read.
        if (f.pumpen)
            P::DSs_Pumpen(*a) = {station(14, 1000.0), station(14, 1100.0)};
        if (f.kompressoren)
            P::DSs_Kompressoren(*a) = {station(10, 1200.0)};
        P::dsTypPumpeAlsStandard(*a) = f.feld;
        EXPECT_EQ(a->getDsTypPumpeAlsStandard(), f.pumpe);
        EXPECT_EQ(a->dsAnzahl(), f.pumpe ? (f.pumpen ? 2 : 0) : (f.kompressoren ? 1 : 0));
    }
}

TEST_F(Auswahl, HeatInsulationFitsTheKind12StationOfAHeatingPlant) {
    // Both the part of the program and the station kind have to fit: kind 12 fails in the chilled
    // water net, and kind 14 fails in the heating plant.
    const struct {
        t_enumProgrammteil teil;
        quint8 art;
        bool moeglich;
    } faelle[] = {
        {HEIZUNGSANLAGE, 12, true},
        {SCHNELLAUSLEGUNG, 12, true},
        {KALTWASSERNETZ, 12, false},
        {HEIZUNGSANLAGE, 14, false},
    };
    for (const auto& f : faelle) {
        auto a = heizung();
        P::auslegenFuer(*a) = f.teil;
        P::DSs_Pumpen(*a) = {station(f.art, 1000.0)};
        EXPECT_EQ(a->dsIsWaermedaemmungMoeglich(), f.moeglich);
        EXPECT_FALSE(a->getDsDorviWaermedaemmung());
        // The setter takes the wish in silence but keeps it only where insulation is possible, so
        // the getter returns the same answer as the check above.
        a->setDsDorviWaermedaemmung(true);
        EXPECT_EQ(a->getDsDorviWaermedaemmung(), f.moeglich);
    }
}

TEST_F(Auswahl, SwitchingBetweenStationAndVesselSolution) {
    // The last two flags are the result: whether the station is selected afterwards, and whether a
    // question has to be shown. In Switzerland pressure times volume may reach 3000: at 3 bar a
    // vessel of 900 litres gives 2700 and passes, one of 1500 gives 4500 and needs permission.
    // Until permission is given the selection stays as it was.
    const struct {
        t_enumRegionen region;
        bool mags, stationen;
        double kompVolumen; // the shown station is a compressor station with this basic vessel
        bool vorher, wunsch, erlaubt;
        bool nachher, frage;
    } faelle[] = {
        {GERMANY, true, true, 1500, false, true, false, true, false},
        {GERMANY, true, false, 0, false, true, false, false, false},   // no station: the vessels stay
        {GERMANY, false, true, 1500, true, false, false, true, false}, // no vessels: the station stays
        {GERMANY, false, false, 0, false, true, false, false, false},
        {SWITZERLAND, true, true, 900, false, true, false, true, false},
        {SWITZERLAND, true, true, 1500, false, true, false, false, true},
        {SWITZERLAND, true, true, 1500, false, true, true, true, false},
        {SWITZERLAND, true, true, 1500, true, false, false, false, false}, // the vessels keep the rule
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.region << " " << f.mags << f.stationen << " " << f.kompVolumen
                                        << " " << f.vorher << f.wunsch << f.erlaubt);
        region(f.region);
        auto a = heizung();
        if (f.mags)
            P::MAGs(*a) = {loesung(QStringLiteral("1"), 2, 100.0, 7, 500.0)};
        if (f.stationen) {
            t_DS k = station(10, 1000.0);
            k.bsv.Volumen = f.kompVolumen;
            k.bs.Anzahl = 1;
            P::DSs_Kompressoren(*a) = {k};
        }
        P::magWahl(*a) = 0;
        P::dsWahlKompressor(*a) = 0;
        P::dsAusgewaehlt(*a) = f.vorher;
        // The second argument says that the user has already agreed. A caller that gets a question
        // back has to ask it and call again with true; the first call has changed nothing.
        const t_DialogueForPermission d = a->setDSAusgewaehlt(f.wunsch, f.erlaubt);
        EXPECT_EQ(a->getDSAusgewaehlt(), f.nachher);
        EXPECT_EQ(d.haveToShow, f.frage);
        if (f.frage) {
            // It has to be a question with an answer, not a mere message, and it names the limit
            // of 3000.
            EXPECT_FALSE(d.isItJustAMessage);
            EXPECT_TRUE(d.translation.contains(QStringLiteral("3000")));
        }
    }
}

TEST_F(Auswahl, ChoosingASolutionRefreshesItsOptionsAndPrice) {
    auto a = heizung();
    P::MAGs(*a) = {loesung(QStringLiteral("1"), 1, 100.0), loesung(QStringLiteral("2"), 2, 100.0)};
    t_DS teuer = station(10, 3000.0);
    teuer.bsv.Preis = 500.0;
    P::DSs_Kompressoren(*a) = {station(10, 1000.0), teuer};
    a->setMagWahl(1);
    EXPECT_EQ(a->getMagWahl(), 1);
    a->setDsWahl(false, 1);
    EXPECT_EQ(a->getDsWahl(false), 1);
    // The price follows the choice at once, vessel included: 3000 + 500. Without that the price
    // index would still belong to the station chosen before.
    EXPECT_DOUBLE_EQ(P::dsPreisKompressor(*a), 3500.0);

    // Restoring lists saved by a dialog.
    const t_DSArray pumpen{station(14, 800.0), station(14, 900.0)};
    // Both station lists are replaced in one go, so the empty second list removes the compressor
    // stations. The choice is given for the pumps, and the price is taken from the new list: index
    // 1 costs 900.
    a->ueberschreibeDsArrayErgebnis(pumpen, {}, true, 1);
    EXPECT_EQ(a->dsArrayErgebnis(true), pumpen);
    EXPECT_TRUE(a->dsArrayErgebnis(false).isEmpty());
    EXPECT_EQ(a->getDsWahl(true), 1);
    EXPECT_DOUBLE_EQ(P::dsPreisPumpe(*a), 900.0);
    a->ueberschreibeMagArrayErgebnis({});
    EXPECT_EQ(a->magAnzahl(), 0);
}

TEST_F(Auswahl, OptionsHandedInReplaceThoseOfTheirKindAndTheOldOnesGoBack) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.withMSR = true;
    auto a = erzeuge(tools, e);
    ASSERT_TRUE(a->isMsrMAGMoeglich());
    ASSERT_TRUE(a->isMsrDSMoeglich());
    THeizungsanlageMsrOptionen* mag = a->getMsrMAG();
    THeizungsanlageMsrOptionen* ds = a->getMsrDS();

    auto kopie = THeizungsanlageMsrOptionen::Copy(ds);
    // The plain pointer is taken before the move, because afterwards the unique_ptr is empty and
    // the new object could no longer be recognised.
    THeizungsanlageMsrOptionen* neu = kopie.get();
    // The options themselves know whether they belong to a station, and that decides which pair is
    // replaced. The old object comes back with its ownership, so the pointer compared below is
    // still alive.
    auto alt = a->setMsr(std::move(kopie));
    EXPECT_EQ(alt.get(), ds);
    EXPECT_EQ(a->getMsrDS(), neu);
    EXPECT_EQ(a->getMsrMAG(), mag);

    // Nothing handed in clears the vessel options, never the station's.
    auto altMag = a->setMsr(nullptr);
    EXPECT_EQ(altMag.get(), mag);
    EXPECT_FALSE(a->isMsrMAGMoeglich());
    EXPECT_EQ(a->getMsrDS(), neu);
}

// ---- Re-selections and special selections --------------------------------------------------------

TEST_F(Auswahl, ChangingTheRedundancySelectsTheStationsAgain) {
    region(AUSTRIA); // no question about individually protected generators
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.volumenstrom_cQvskw = 500.0;
    auto a = erzeuge(tools, e);
    ASSERT_GT(a->dsAnzahlGesamt(), 0);
    // The sample catalogue numbers the double units of a station from 1000 on.
    for (const t_DS& s : a->dsArrayErgebnis(true))
        EXPECT_LT(s.ANR_ID, 1000) << s.Bezeichnung.toStdString();

    bool neu = false, erlaubt = false;
    // The changed name serves as a marker: a new selection would fetch the stations again and lose
    // it. Asking for the redundancy that is already set must leave the list alone.
    a->dsArrayErgebnis(true)[0].Bezeichnung = QStringLiteral("changed by the user");
    a->aendereMehrpumpen(KEINE, neu, erlaubt);
    EXPECT_EQ(a->dsArrayErgebnis(true)[0].Bezeichnung, QStringLiteral("changed by the user"));

    a->aendereMehrpumpen(DOPPELAGGREGAT, neu, erlaubt);
    EXPECT_EQ(a->getMehrpumpen(), DOPPELAGGREGAT);
    EXPECT_FALSE(neu);
    // Asserted because the loop below would pass on an empty list without having seen a double
    // unit.
    ASSERT_GT(a->dsArrayErgebnis(true).size(), 0);
    for (const t_DS& s : a->dsArrayErgebnis(true))
        EXPECT_GE(s.ANR_ID, 1000) << s.Bezeichnung.toStdString();
    // The new list may be shorter than the old one, so a choice carried over could point behind
    // its end.
    EXPECT_TRUE(a->getDsWahl(true) >= 0 && a->getDsWahl(true) < a->dsArrayErgebnis(true).size());
}

TEST_F(Auswahl, ControlVesselsGoToEveryPumpStationOfKind12) {
    region(AUSTRIA);
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.dsWithDorvikenSteuergefaess = true;
    auto a = erzeuge(tools, e);
    // The set of control vessels the sizing has chosen once. It is compared as a whole with the
    // stations below, so a station with part of the set would fail.
    const t_MAGArray steuer = P::dsStandardArrDorvikenSteuergefaess(*a);
    ASSERT_FALSE(steuer.isEmpty());
    // Without a station of kind 12 the comparison would hold trivially with empty sets; the flag
    // makes sure that one was seen.
    bool dorviken = false;
    for (const t_DS& s : a->dsArrayErgebnis(true)) {
        dorviken = dorviken || s.MAG_Art_ID == 12;
        EXPECT_EQ(s.arrSteuergefaess, s.MAG_Art_ID == 12 ? steuer : t_MAGArray{})
            << s.Bezeichnung.toStdString();
    }
    EXPECT_TRUE(dorviken);
    for (const t_DS& s : a->dsArrayErgebnis(false))
        EXPECT_TRUE(s.arrSteuergefaess.isEmpty());

    e.dsWithDorvikenSteuergefaess = false;
    // The same input without the option, which shows that the vessels come from the option and not
    // from the station records.
    auto ohne = erzeuge(tools, e);
    for (const t_DS& s : ohne->dsArrayErgebnis(true))
        EXPECT_TRUE(s.arrSteuergefaess.isEmpty());
}

TEST_F(Auswahl, ARequiredDegassingUnitThatFitsNowhereLeavesNoSolution) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.entgasung = 0;
    e.temperatur_cTemp = 95.0; // above every degassing unit of the catalogue
    auto a = erzeuge(tools, e);
    EXPECT_EQ(a->magAnzahl(), 0);
    EXPECT_EQ(a->dsAnzahlGesamt(), 0);
    EXPECT_EQ(a->magErgebnis(0), KEINE_LOESUNG);
    EXPECT_EQ(a->dsErgebnis(false), KEINE_LOESUNG);
    // With no station the make-up record has the type -1, which tells it apart from a unit that
    // was chosen.
    EXPECT_EQ(a->dsNachspeisungErgebnis().Typ, -1);

    // The counter-check changes nothing but the temperature. It shows that the missing unit
    // emptied the lists and not some other value of the input.
    e.temperatur_cTemp = 70.0;
    auto mitEntgasung = erzeuge(tools, e);
    EXPECT_GT(mitEntgasung->magAnzahl(), 0);
    EXPECT_TRUE(mitEntgasung->getMagZubehoer().UndrolisErforderlich);
    EXPECT_FALSE(mitEntgasung->magUndrolisErgebnis().Artikel_Nr.isEmpty());
}

// A degassing unit that no product fits is named with the figure that no unit allows, the least or most
// every unit has, and what the user can change; the vessels it takes with it are not named again.
TEST_F(Auswahl, ADegassingUnitThatNoProductFitsIsNamedWithTheFigureNoUnitAllows) {
    // The expected texts contain German number formats such as 9,45 and 2.500.000, so the locale
    // is held for the whole test.
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    const QString abhilfe = QStringLiteral(" Ändern Sie diese Werte oder wählen Sie unter „Anlagenentlüftung "
                                           "und Entgasung“ den statischen Abscheider für Gasblasen.");
    // Each row pushes the input past a limit and states the full reason. The row for the valve
    // breaks two at once, final pressure 9.45 over 9.0 and response pressure 10.5 over 10.0, and
    // both have to be named, one sentence after the other.
    const struct {
        const char* name;
        std::function<void(TAuslegungsWerte&)> aendere;
        const char* grund;
    } faelle[] = {
        {"temperature", [](TAuslegungsWerte& e) { e.temperatur_cTemp = 95.0; },
         "tr = 95 °C liegt über den 90 °C, die jede Entgasung höchstens zulässt."},
        {"p0", [](TAuslegungsWerte& e) { e.mindestBetrieb_cP0 = 0.8; },
         "po = 0,8 bar(ü) liegt unter den 1,0 bar(ü), die jede Entgasung mindestens braucht."},
        {"valve",
         [](TAuslegungsWerte& e) {
             e.ansprechdruckSV_cP = 10.5;
             e.anlagenEnd_cPe = 9.45;
         },
         "pe = 9,45 bar(ü) liegt über den 9,0 bar(ü), die jede Entgasung höchstens zulässt. psv = 10,5 "
         "bar(ü) "
         "liegt über den 10,0 bar(ü), die jede Entgasung höchstens zulässt."},
        {"volume", [](TAuslegungsWerte& e) { e.gesamtVolumen_cVges = 2500000.0; },
         "Va = 2.500.000 Liter liegt über den 2.000.000 Liter, die jede Entgasung höchstens zulässt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TAuslegungsWerte e = testWerte();
        e.eMagNennVolumen_Vol = 300.0;
        e.entgasung = 0;
        // Applied last, so that the values of the row replace those of the common input.
        f.aendere(e);
        auto a = erzeuge(tools, e);
        ASSERT_EQ(a->magAnzahl(), 0);
        const QList<t_Fehlteil> fehlt = a->fehlteile();
        ASSERT_FALSE(fehlt.isEmpty());
        EXPECT_EQ(fehlt.constFirst().bereich, ABSICHERUNG_SYSTEM_NETZ);
        EXPECT_EQ(fehlt.constFirst().was, QStringLiteral("Entgasung zum Membranausdehnungsgefäß"));
        EXPECT_EQ(fehlt.constFirst().grund, QString::fromUtf8(f.grund));
        // The expected advice begins with a blank that the returned advice does not have, so one
        // is put in front for the comparison.
        EXPECT_EQ(QLatin1Char(' ') + fehlt.constFirst().rat, abhilfe);
        // A station degassing on its own may stand; where none does, the stations' unit is named too.
        QStringList was;
        for (const t_Fehlteil& t : fehlt)
            was << t.was;
        // Compares two truth values: the stations' unit is named exactly when no station is left.
        // A station of a kind that needs no unit of its own can survive the limit.
        EXPECT_EQ(was.contains(QStringLiteral("Entgasung zur Druckhaltestation")), a->dsAnzahlGesamt() == 0);
        EXPECT_FALSE(was.contains(QStringLiteral("Membranausdehnungsgefäß oder Druckhaltestation")));
    }

    // With the unit that fits, nothing is named.
    TAuslegungsWerte e = testWerte();
    e.entgasung = 0;
    auto a = erzeuge(tools, e);
    ASSERT_GT(a->magAnzahl(), 0);
    EXPECT_TRUE(a->fehlteile().isEmpty());
}

// Where neither a vessel nor a station fits, the vessels' cause is named in figures, with what would let
// one fit.
TEST_F(Auswahl, NoVesselNorStationIsNamedWithTheVesselsCause) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    // Reason and advice are given by their beginnings only. What follows holds figures from the
    // catalogue, which may change with the product data.
    const struct {
        const char* name;
        std::function<void(TAuslegungsWerte&)> aendere;
        const char* was;
        const char* anfang;
        const char* abhilfe;
    } faelle[] = {
        {"room",
         [](TAuslegungsWerte& e) {
             e.hoehe_h = 300;
             e.durchmesser_dm = 300;
         },
         "Membranausdehnungsgefäß oder Druckhaltestation",
         "Kein Gefäß für 3,0 bar(ü) ist höchstens 300 mm hoch und 300 mm breit: das niedrigste ist ",
         "Lassen Sie eine größere Höhe oder einen größeren Durchmesser zu."},
        {"valve without temperature",
         [](TAuslegungsWerte& e) {
             // Without a temperature no station is considered, so the missing part is named as the
             // vessel alone, unlike in the row above, where either would have done.
             e.temperatur_cTemp = 0.0;
             e.ansprechdruckSV_cP = 30.0;
             e.anlagenEnd_cPe = 27.0;
         },
         "Membranausdehnungsgefäß", "Das Sicherheitsventil psv = 30,0 bar(ü) liegt über den ",
         "Ein Gefäß findet sich mit psv ≤ "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TAuslegungsWerte e = testWerte();
        f.aendere(e);
        auto a = erzeuge(tools, e);
        ASSERT_EQ(a->magAnzahl() + a->dsAnzahlGesamt(), 0);
        const QList<t_Fehlteil> fehlt = a->fehlteile();
        // One entry and no more: the missing station must not be reported a second time beside the
        // vessel.
        ASSERT_EQ(fehlt.size(), 1);
        EXPECT_EQ(fehlt.constFirst().was, QString::fromUtf8(f.was));
        EXPECT_TRUE(fehlt.constFirst().grund.startsWith(QString::fromUtf8(f.anfang)))
            << fehlt.constFirst().grund.toStdString();
        EXPECT_TRUE(fehlt.constFirst().rat.startsWith(QString::fromUtf8(f.abhilfe)))
            << fehlt.constFirst().rat.toStdString();
    }
}

TEST_F(Auswahl, TheChilledWaterNetAsksForStationsWithHalfTheFlow) {
    auto heiz = heizung();
    auto kalt = leer(KALTWASSERNETZ);
    P::vskw(*heiz) = 1000.0;
    P::vskw(*kalt) = 1000.0;
    // The same flow value gives 0.68 for the heating plant and 0.34 for the chilled water net.
    EXPECT_DOUBLE_EQ(heiz->dsKennfeldMenge(), 0.68);
    EXPECT_DOUBLE_EQ(kalt->dsKennfeldMenge(), 0.34);
    P::wasserSoll(*heiz) = 90.0;
    // Station vessels can be filled to 90 %, so 90 litres of water need 90 / 0.9 = 100 litres of
    // vessel.
    EXPECT_DOUBLE_EQ(heiz->dsVnSoll(), 100.0);
}

// ---- Separators and their protection list -----------------------------------------------------------

// A part manager that protects the whole plant and three generators.
class TSchutzTeil : public TQuiranProgrammteilBerechnung {
public:
    explicit TSchutzTeil(QList<double> leistungen) : leistungen(std::move(leistungen)) {}
    QString createXML() override { return {}; }
    // Entry 0 of the list is the whole plant, the entries after it are the generators in their
    // order. The plant's power is raised by 1 for dirt separators, so a result shows which of the
    // two questions was asked. The list given to the constructor must not be empty, as entry 0 is
    // written to.
    bool absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                 QList<double>& liste) const override {
        tv = 70.0;
        tr = 50.0;
        liste = leistungen;
        if (fuerEntschlammung)
            liste[0] += 1.0;
        return true;
    }
    QList<double> leistungen;
};

TEST_F(Auswahl, AirSeparatorsProtectThePlantOrEachGenerator) {
    // 20 kW take 0.86 m³/h, 100 kW 4.3 m³/h, 500 kW 21.5 m³/h: the sizes 25, 40 and 80.
    tools->inputErdwaermequelle = std::make_unique<TSchutzTeil>(QList<double>{500, 20, 100, 20});
    auto a = leer(ERDWAERMEQUELLE);
    // 2 asks for a separator at each generator and 1 for a single one for the plant; 0 and -1,
    // tried at the end, ask for none.
    P::entgasungGewaehlt(*a) = 2;
    const t_UlmekArray je = P::entlueftungAuslegen(*a);
    ASSERT_EQ(je.size(), 3);
    // The powers 20, 100 and 20 in the order of the list. The 500 of the plant must not appear,
    // since its entry 0 is skipped here.
    const double groessen[] = {25, 40, 25};
    for (int i = 0; i < 3; ++i) {
        // The generator number is the index in the protection list, and it starts at 1 because 0
        // is the plant.
        EXPECT_EQ(je[i].ErzeugerNrIfNeeded, i + 1);
        EXPECT_EQ(je[i].Bereich, ABSICHERUNG_WE_NR);
        EXPECT_EQ(je[i].Groesse, groessen[i]);
        EXPECT_EQ(je[i].Bezeichnung, QStringLiteral("mirdel"));
    }
    P::entgasungGewaehlt(*a) = 1;
    const t_UlmekArray anlage = P::entlueftungAuslegen(*a);
    ASSERT_EQ(anlage.size(), 1);
    EXPECT_EQ(anlage[0].ErzeugerNrIfNeeded, 0);
    EXPECT_EQ(anlage[0].Bereich, ABSICHERUNG_SYSTEM_NETZ);
    EXPECT_EQ(anlage[0].Groesse, 80);
    for (qint8 keine : {qint8(0), qint8(-1)}) {
        P::entgasungGewaehlt(*a) = keine;
        EXPECT_TRUE(P::entlueftungAuslegen(*a).isEmpty());
    }
}

TEST_F(Auswahl, DirtSeparatorsOfTheGeneratorsComeBeforeThePlants) {
    tools->inputErdwaermequelle = std::make_unique<TSchutzTeil>(QList<double>{500, 20, 100, 20});
    const struct {
        qint8 art;
        const char* name;
        bool magnet;
    } arten[] = {{2, "Plomik D", true}, {0, "Plomik D", false}, {1, "EB", false}};
    // The choice sets both the product and the magnet: 2 and 0 lead to the same separator with and
    // without a magnet, 1 to another one without.
    for (const auto& f : arten) {
        SCOPED_TRACE(f.name);
        auto a = leer(ERDWAERMEQUELLE);
        P::entschlammung(*a) = true;
        P::entschlSchutzAnlage(*a) = true;
        P::entschlSchutzErzeuger(*a) = true;
        P::entschlSchutzDurchGewaehlt(*a) = f.art;
        const t_EntschlammungArray liste = P::entschlammungAuslegen(*a);
        ASSERT_EQ(liste.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // The plant's entry comes last in the result although it is the first in the
            // protection list; its number is 0, as for the air separators.
            const int nr = i < 3 ? i + 1 : 0;
            EXPECT_EQ(liste[i].ErzeugerNrIfNeeded, nr);
            EXPECT_EQ(liste[i].Bereich, nr == 0 ? ABSICHERUNG_SYSTEM_NETZ : ABSICHERUNG_WE_NR);
            EXPECT_EQ(liste[i].Bezeichnung, QString::fromUtf8(f.name));
            EXPECT_GT(liste[i].Preis, 0.0);
            EXPECT_EQ(!liste[i].ZusatzMagnetArtNr.isEmpty(), f.magnet);
            EXPECT_EQ(liste[i].ZusatzMagnetPreis > 0.0, f.magnet);
        }
        P::entschlSchutzErzeuger(*a) = false;
        ASSERT_EQ(P::entschlammungAuslegen(*a).size(), 1);
        // The main switch wins: the protection of the plant is still asked for, but with the
        // switch off the list is empty.
        P::entschlammung(*a) = false;
        EXPECT_TRUE(P::entschlammungAuslegen(*a).isEmpty());
    }
}

TEST_F(Auswahl, TheWholePlantEntryIsTheSizingsOwnPowerWhereThePartSaysSo) {
    const QList<double> teil{500, 20, 100, 20};
    const struct {
        t_enumProgrammteil teil;
        bool fuerEntschlammung;
        QList<double> erwartet;
    } faelle[] = {
        {ERDWAERMEQUELLE, false, teil},
        {ERDWAERMEQUELLE, true, {501, 20, 100, 20}},
        {KALTWASSERNETZ, false, {300, 20, 100, 20}},
        {KALTWASSERNETZ, true, {501, 20, 100, 20}},
        {HEIZUNGSANLAGE, true, {300, 20, 100, 20}},
        {SCHNELLAUSLEGUNG, false, {300, 300}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.teil << " " << f.fuerEntschlammung);
        tools->inputErdwaermequelle = std::make_unique<TSchutzTeil>(teil);
        tools->inputKaltwassernetz = std::make_unique<TSchutzTeil>(teil);
        tools->inputHeizungsanlage = std::make_unique<TSchutzTeil>(teil);
        tools->inputSchnellauslegung = std::make_unique<TSchutzTeil>(teil);
        auto a = leer(f.teil);
        P::qGes(*a) = 300;
        double tv = 0.0, tr = 0.0;
        QList<double> liste;
        EXPECT_TRUE(P::absicherungsListe(*a, f.fuerEntschlammung, tv, tr, liste));
        EXPECT_EQ(liste, f.erwartet);
        EXPECT_EQ(tv, 70.0);
        EXPECT_EQ(tr, 50.0);
        tools->inputHeizungsanlage.reset();
        tools->inputSchnellauslegung.reset();
    }
    // Parts without separators, and a part without its manager, have no list.
    for (t_enumProgrammteil teilOhne : {SOLARANLAGE, WASSERERWAERMER, KALTWASSERNETZ}) {
        tools->inputKaltwassernetz.reset();
        auto a = leer(teilOhne);
        // The outputs start with values other than zero and the list with an entry, so that the
        // checks show that a refused call clears them and does not just leave them alone.
        double tv = 1.0, tr = 1.0;
        QList<double> liste{1.0};
        EXPECT_FALSE(P::absicherungsListe(*a, false, tv, tr, liste));
        EXPECT_TRUE(liste.isEmpty());
        EXPECT_EQ(tv, 0.0);
    }
    tools->inputErdwaermequelle.reset();
}

TEST_F(Auswahl, GeothermalVesselsGetNoDegassingButTheirOtherAccessories) {
    tools->inputErdwaermequelle = std::make_unique<TSchutzTeil>(QList<double>{100, 100});
    auto a = leer(ERDWAERMEQUELLE);
    // The empty sizing has no input of its own, so the figures that the search for accessories
    // needs are set by hand.
    P::pe(*a) = 2.5;
    P::p0(*a) = 1.5;
    P::pSoll(*a) = 3.0;
    P::pnsp(*a) = 4.0;
    P::v(*a) = 1000.0;
    P::vGes(*a) = 1000.0;
    P::temp(*a) = 10.0;
    // This asks for an air separator for the whole plant, which the geothermal source does get;
    // what it is refused is the degassing unit. One separator of each sort is expected, since
    // neither asks for the generators.
    P::entgasungGewaehlt(*a) = 1;
    P::autoBetriebNachspStoer(*a) = true;
    P::entschlammung(*a) = true;
    P::entschlSchutzAnlage(*a) = true;
    P::magZubehoerAuslegen(*a, false, false);
    const t_Zubehoer& z = P::magZubehoer(*a);
    EXPECT_FALSE(z.UndrolisErforderlich);
    EXPECT_TRUE(z.Undrolis.isEmpty());
    EXPECT_GT(z.Nachspeisung.Typ, 0);
    EXPECT_EQ(z.Entlueftung.size(), 1);
    EXPECT_EQ(z.Entschlammung.size(), 1);
    tools->inputErdwaermequelle.reset();
}

// ---- Construction --------------------------------------------------------------------------------

TEST_F(Auswahl, APlantWithoutTemperatureGetsNoStation) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    // A temperature this close to zero counts as not given: it is stored as exactly 0, and the
    // limit of 95 entered beside it is dropped too. The vessels do not depend on it and are still
    // selected.
    e.temperatur_cTemp = 1e-10;
    e.cSTB = 95.0;
    auto a = erzeuge(tools, e);
    EXPECT_EQ(a->dsAnzahlGesamt(), 0);
    EXPECT_EQ(P::temp(*a), 0.0);
    EXPECT_EQ(P::stb(*a), 0.0);
    EXPECT_EQ(a->getDsWahl(true), 0);
    EXPECT_EQ(a->getDsWahl(false), 0);
    EXPECT_GT(a->magAnzahl(), 0);

    // The same input with a real temperature does find stations, so the temperature was the cause.
    e.temperatur_cTemp = 70.0;
    EXPECT_GT(erzeuge(tools, e)->dsAnzahlGesamt(), 0);
}

TEST_F(Auswahl, OnlyTheHeatingPlantsQuickSizingAndChilledWaterGetStations) {
    const struct {
        t_enumProgrammteil teil;
        qint8 einsatz;
        bool stationen;
    } faelle[] = {
        {HEIZUNGSANLAGE, EINSATZBEREICH_HEIZUNGSANLAGE, true},
        {KALTWASSERNETZ, EINSATZBEREICH_KALTWASSERNETZ, true},
        {WASSERERWAERMER, EINSATZBEREICH_WASSERERWAERMER, false},
        {SOLARANLAGE, EINSATZBEREICH_SOLARANLAGE, false},
        {SYSTEMKREIS, EINSATZBEREICH_SYSTEMKREIS, false},
        {ERDWAERMEQUELLE, EINSATZBEREICH_ERDWAERMEQUELLE, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.teil);
        // The log is shared by the rows. Without clearing it, the query of an earlier row could
        // satisfy the search below.
        umgebung.konsole.clear();
        TAuslegungsWerte e = testWerte();
        e.auslegenFuer = f.teil;
        e.einsatz = f.einsatz;
        e.eMagNennVolumen_Vol = 300.0;
        auto a = erzeuge(tools, e);
        EXPECT_EQ(a->dsAnzahlGesamt() > 0, f.stationen);
        // The geothermal source asks for the vessels of separate system circuits.
        const int bereich = f.teil == ERDWAERMEQUELLE ? EINSATZBEREICH_SYSTEMKREIS : f.einsatz;
        bool gefragt = false;
        for (const auto& zeile : umgebung.konsole)
            gefragt = gefragt || zeile.first.contains(QStringLiteral("einsatz=%1,").arg(bereich));
        EXPECT_TRUE(gefragt);
    }
}

TEST_F(Auswahl, NoVesselVolumeMeansNoVesselQueryAndNoStation) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 0.0;
    auto a = erzeuge(tools, e);
    // No vessel was looked for, so the choice is the special value and not 0. The text likewise
    // says that none is needed, not that none was found.
    EXPECT_EQ(a->getMagWahl(), KEINE_WAHL);
    EXPECT_EQ(a->magAnzahl(), 0);
    EXPECT_EQ(a->dsAnzahlGesamt(), 0);
    EXPECT_EQ(a->magErgebnis(0), QStringLiteral("Es wird kein MAG benötigt"));
    // An empty result does not prove that nothing was asked, so the log is searched for the call
    // itself.
    for (const auto& zeile : umgebung.konsole)
        EXPECT_FALSE(zeile.first.contains(QStringLiteral("magAuslegen("))) << zeile.first.toStdString();
}

TEST_F(Auswahl, ASizingKeepsTheRegionOfItsCreationAndItsBasicSelection) {
    TAuslegungsWerte e = testWerte();
    e.eMagNennVolumen_Vol = 300.0;
    e.withMSR = true;
    auto a = erzeuge(tools, e);
    const QString deutsch = P::region(*a);
    EXPECT_FALSE(deutsch.isEmpty());
    // Changes the region of the program after the sizing was made. The sizing has stored its own
    // and must go on using it, or an open result would change under the user.
    region(AUSTRIA);
    EXPECT_EQ(P::region(*a), deutsch);
    // The basic selection is kept beside the working list, and right after creation the two are
    // equal.
    EXPECT_EQ(P::standardMAGs(*a), P::MAGs(*a));
    ASSERT_TRUE(a->isMsrMAGMoeglich());
    ASSERT_TRUE(a->isMsrDSMoeglich());
    // The options point back to the sizing that owns them. A copy or an exchange of either has to
    // keep this link right.
    EXPECT_EQ(a->getMsrMAG()->getAuslegung(), a.get());
    EXPECT_FALSE(a->getMsrMAG()->isForDS());
    EXPECT_TRUE(a->getMsrDS()->isForDS());

    e.withMSR = false;
    auto ohne = erzeuge(tools, e);
    EXPECT_FALSE(ohne->isMsrMAGMoeglich());
    EXPECT_FALSE(ohne->isMsrDSMoeglich());
}

TEST_F(Auswahl, DegassingOnlyForAStationHasOneBareStationWithTheDegassingUnit) {
    // The second argument chooses the side, false for a station and true for the vessel system, as
    // in the second half. The figures after it are pe, p0, plant volume, temperature and response
    // pressure.
    auto a =
        TAusdehnungAuslegung::CreateForNurEntgasung(tools, false, 2.5, 1.5, 5000.0, 80.0, 3.0, false, true);
    const t_DSArray& pumpen = a->dsArrayErgebnis(true);
    ASSERT_EQ(pumpen.size(), 1);
    // This station is a mere carrier for its accessories: no article, no price, no vessels. Code
    // that goes through the station list has to cope with such an entry.
    EXPECT_TRUE(pumpen[0].Artikel_NR.isEmpty());
    EXPECT_EQ(pumpen[0].Preis, 0.0);
    EXPECT_EQ(pumpen[0].bsv.Anzahl + pumpen[0].bs.Anzahl, 0);
    EXPECT_TRUE(pumpen[0].zubehoer.UndrolisErforderlich);
    EXPECT_FALSE(pumpen[0].zubehoer.Undrolis.isEmpty());
    EXPECT_FALSE(pumpen[0].zubehoer.Undrolis[0].MAG);
    EXPECT_EQ(a->getDsWahl(true), 0);
    EXPECT_TRUE(a->getDsTypPumpeAlsStandard());
    EXPECT_EQ(a->getEinsatzbereich(), EINSATZBEREICH_NUR_ENTGASUNG);
    EXPECT_TRUE(a->isMsrDSMoeglich());
    EXPECT_TRUE(a->isMsrMAGMoeglich()); // degassing only always has options for the vessel system

    auto mag =
        TAusdehnungAuslegung::CreateForNurEntgasung(tools, true, 2.5, 1.5, 5000.0, 80.0, 3.0, false, true);
    EXPECT_EQ(mag->magAnzahl(), 0);
    // The list is empty, yet the choice is 0 and not the special value for no choice, which a
    // sizing without a vessel volume has.
    EXPECT_EQ(mag->getMagWahl(), 0);
    EXPECT_FALSE(mag->magUndrolisErgebnis().Artikel_Nr.isEmpty());
    EXPECT_TRUE(mag->magUndrolisErgebnis().MAG);
    EXPECT_EQ(mag->dsAnzahlGesamt(), 0);
}

// ---- Reference plants -------------------------------------------------------------------------------

struct Referenzanlage {
    const char* name;
    int leistung;
    double ansprech; // 0: the proposed response pressure
    // False does not claim that no station is found; it merely skips the checks on stations for
    // that plant.
    bool stationen;
};

const Referenzanlage REFERENZANLAGEN[] = {
    {"small house, 20 kW", 20, 0.0, false},
    {"mid-size plant, 500 kW", 500, 0.0, true},
    {"large plant, 5 MW at 6 bar", 5000, 6.0, true},
};

const t_enumRegionen ALLE_REGIONEN[] = {INTERNATIONAL, GERMANY, AUSTRIA, LUXEMBOURG,
                                        SWITZERLAND,   POLAND,  CZECHIA};

TEST_F(Auswahl, ReferencePlantsGetRankedSolutionsInEveryRegion) {
    for (t_enumRegionen r : ALLE_REGIONEN) {
        region(r);
        for (const Referenzanlage& ref : REFERENZANLAGEN) {
            SCOPED_TRACE(testing::Message() << "region " << r << ", " << ref.name);
            TAnlagenVorlage vorlage;
            vorlage.erzeugerLeistung = ref.leistung;
            auto* m = anlage(vorlage);
            if (ref.ansprech > 0.0)
                m->getDruecke()->setAnsprech(ref.ansprech, false);
            const TAuslegungsWerte e = werteAusHeizung(tools, m);
            auto a = erzeuge(tools, e);

            ASSERT_GT(a->magAnzahl(), 0);
            EXPECT_EQ(a->getMagWahl(), 0);
            // Carries the count of the solution before, so the loop checks that the counts do not
            // fall along the list. The exchange of leading kind-6 solutions could break this
            // order, so a plant added to the table must not bring it about.
            int anzahl = 0;
            for (const t_MAG& mag : a->magArrayErgebnis()) {
                EXPECT_GT(mag.Preis, 0.0) << mag.Artikel_Nr.toStdString();
                EXPECT_GE(mag.Anzahl, anzahl);
                anzahl = mag.Anzahl;
            }
            EXPECT_NE(a->magErgebnis(0), KEINE_LOESUNG);
            EXPECT_GT(P::grundpreis(*a), 0.0);
            if (ref.stationen) {
                ASSERT_GT(a->dsAnzahl(), 0);
                EXPECT_FALSE(a->dsArtikelNr().isEmpty());
                EXPECT_NE(a->dsErgebnis(false), KEINE_LOESUNG);
                EXPECT_GT(a->dsPreisIndex(), 0.0);
                EXPECT_TRUE(a->isMsrDSMoeglich());
            }
            // The best kind is priced at 100 %, every other one above.
            const double besterIndex = a->getBesteLoesung() == MAG ? a->magPreisIndex(-1) : a->dsPreisIndex();
            // Exact comparison is possible because the best price is divided by itself and then
            // rounded.
            EXPECT_EQ(besterIndex, 100.0);
            EXPECT_GE(a->magPreisIndex(-1), 100.0);
            EXPECT_EQ(a->getDSAusgewaehlt(), a->getBesteLoesung() != MAG);
            EXPECT_TRUE(a->isMsrMAGMoeglich());
            // The sizing recognises the very input it was made from as unchanged.
            EXPECT_TRUE(a->isIdentic(e));
        }
    }
}

// In Switzerland a vessel of 6 bar may hold 500 litres at most; the large plant still finds solutions
// of small vessels among its candidates.
TEST_F(Auswahl, TheLargeSwissPlantFindsVesselsWithinThePressureVolumeLimit) {
    region(SWITZERLAND);
    TAnlagenVorlage vorlage;
    vorlage.erzeugerLeistung = 5000;
    auto* m = anlage(vorlage);
    // At 6 bar the limit of 3000 for pressure times volume leaves 3000 / 6 = 500 litres for a
    // vessel.
    m->getDruecke()->setAnsprech(6.0, false);
    auto a = erzeuge(tools, werteAusHeizung(tools, m));
    int kleine = 0;
    // Counts the candidates within the limit. Larger ones may stand beside them, and one small
    // solution is enough to leave the user a way out.
    for (int i = 0; i < a->magAnzahl(); ++i)
        kleine += a->check3000Mag(i, INT_MAX) ? 1 : 0;
    EXPECT_GT(kleine, 0);
}

// A unit the sizing leaves out is named by the limit that binds: the make-up whose chosen article has no
// price names that article (the check asks for the article the sizing chose, whichever water meter the
// measuring options hold later), and vessels that the height or diameter allowed hold down below the
// volume they could reach are short in count because of that limit, not the pressures; where no station
// fits either, its cause stands beside the vessels'.
TEST_F(Auswahl, AMissingUnitIsNamedByTheLimitThatBinds) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    const QString preise = QStringLiteral("DELETE FROM tbl_Preise WHERE Artikelnummer IN ");
    // Each row has its own changes to the product data beside those to the input. Reason and
    // advice are compared by their beginnings.
    const struct {
        const char* name;
        QStringList sql;
        std::function<void(TAuslegungsWerte&)> aendere;
        const char* was;
        const char* grund;
        const char* rat;
    } faelle[] = {
        {"make-up whose chosen article has no price",
         {preise + QStringLiteral("('6811500')")},
         [](TAuslegungsWerte& e) {
             e.entgasung = 1;
             e.autoBetriebNachspStoer = true;
             e.cTrinkwassernetz = true;
             e.elektroKapazitaetsermittlung = true;
             e.withMSR = true;
         },
         "Nachspeiseeinrichtung",
         "Die Preisliste führt für Tuspelandor Plus Compact (6811500) keinen Preis.",
         "Falls nicht gebraucht, nehmen Sie „automatischer Betrieb mit Nachspeisung und Störmeldung“ "
         "zurück."},
        {"height and diameter hold the vessels down",
         {},
         [](TAuslegungsWerte& e) {
             e.eMagNennVolumen_Vol = 40000.0;
             e.hoehe_h = 1400;
             e.durchmesser_dm = 600;
         },
         "Membranausdehnungsgefäß oder Druckhaltestation",
         "Höhe ≤ 1.400 mm",
         "Lassen Sie"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Has to exist before the sizing is made, because the sizing reads the prices while it is
        // created. It lives for one pass of the loop, so each row gets an object of its own; the
        // second row hands it no changes.
        TGeaenderteProdukte produkte(tools, f.sql);
        TAuslegungsWerte e = testWerte();
        f.aendere(e);
        auto a = erzeuge(tools, e);
        const QList<t_Fehlteil> fehlt = a->fehlteile();
        // Collects what was reported, so that a failed search below prints the entries there were.
        QStringList alle;
        for (const t_Fehlteil& t : fehlt)
            alle << t.was + QStringLiteral(": ") + t.mitRat();
        // Searched by name and not taken from the front, since other missing parts may stand
        // before it. The assertion that follows is needed because the iterator is used afterwards.
        const auto t = std::find_if(fehlt.cbegin(), fehlt.cend(),
                                    [&](const t_Fehlteil& x) { return x.was == QString::fromUtf8(f.was); });
        ASSERT_NE(t, fehlt.cend()) << alle.join(u'\n').toStdString();
        EXPECT_TRUE(t->grund.startsWith(QString::fromUtf8(f.grund))) << t->grund.toStdString();
        EXPECT_TRUE(t->rat.startsWith(QString::fromUtf8(f.rat))) << t->rat.toStdString();
        // Never the pressures' advice where a size limit binds.
        EXPECT_FALSE(t->rat.contains(QStringLiteral("Vordruck"))) << t->rat.toStdString();
    }
}

} // namespace
