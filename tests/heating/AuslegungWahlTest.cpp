// The user's changes of a sizing's choice and the dialogues they return.

#include "AuslegungEingabenSupport.h"

#include "database/quiranDatabase.h"

#include <functional>

namespace {

using P = TAuslegungPruefer;

// The message texts are compared whole, so any change of wording, even of an umlaut, fails the
// tests. Two belong to a change of size, the two after them to a change of count.
const QString KEINE_GROESSEREN = QStringLiteral("Bei diesem Typ gibt es keine größeren Gefäße!");
const QString KEINE_KLEINEREN = QStringLiteral("Bei diesem Typ gibt es keine kleineren Gefäße!");
const QString KEINE_MEHR = QStringLiteral("Keine Lösung mit mehr Gefäßen gefunden!");
const QString KEINE_WENIGER = QStringLiteral("Keine Lösung mit weniger Gefäßen gefunden!");
// Belongs to a change of vessel size that crosses the limit. Yes puts the basic selection back.
const QString FRAGE_GRUNDAUSWAHL = QStringLiteral(
    "Das Gefäß überschreitet das Druckinhaltsprodukt 3000. Möchten Sie das Gefäß wieder auf die Grundauswahl "
    "setzen?");
// Belongs to a switch of the station kind. Here yes carries the change out, the opposite of the
// question above.
const QString FRAGE_FORTFAHREN = QStringLiteral(
    "Diese Lösung überschreitet das Druckinhaltsprodukt 3000. Möchten Sie wirklich fortfahren?");

// A message needs no answer, a question does. Checking isItJustAMessage keeps a dialogue with the
// right text but the wrong kind from passing.
bool istMeldung(const t_DialogueForPermission& d, const QString& text) {
    return d.haveToShow && d.isItJustAMessage && d.translation == text;
}
bool istFrage(const t_DialogueForPermission& d, const QString& text) {
    return d.haveToShow && !d.isItJustAMessage && d.translation == text;
}
// Only the beginning of this question is compared; the rest of its text is not checked.
bool istFrage1284(const t_DialogueForPermission& d) {
    return d.haveToShow && !d.isItJustAMessage &&
           d.translation.startsWith(
               QStringLiteral("Die Berechnung hat als optimale Lösung eine pumpengesteuerte"));
}

// The article number is derived from the volume, so 200 l gives "1200", and two vessels of equal
// volume share one number. The kind is always 6 unless a test overwrites it.
t_MAG gefaess(const QString& art, int anzahl, double volumen, double preis) {
    t_MAG m;
    m.MAG_Art = art;
    m.Anzahl = anzahl;
    m.Volumen = volumen;
    m.Preis = preis;
    m.MAG_Art_ID = 6;
    m.Artikel_Nr = QStringLiteral("1%1").arg(int(volumen));
    return m;
}

// A station with one basic vessel of the given volume.
t_DS station(quint8 art, bool isPumpe, double bsvVolumen, double preis = 1000.0) {
    // Names and numbers follow from the kind: 12 gives "Station 12" and article "9912". The basic
    // vessel takes the same kind but gets no article number and no neighbours in the catalogue; a
    // test that needs them sets them itself.
    t_DS d;
    d.MAG_Art_ID = art;
    d.isPumpe = isPumpe;
    d.Bezeichnung = QStringLiteral("Station %1").arg(art);
    d.Artikel_NR = QStringLiteral("99%1").arg(art);
    d.Preis = preis;
    d.bsv.Anzahl = 1;
    d.bsv.Volumen = bsvVolumen;
    d.bsv.MAG_Art_ID = art;
    return d;
}

class AuslegungWahl : public AuslegungDbTest {
protected:
    // A heating-plant sizing without any selection, with the pressures and limits the tables use.
    std::unique_ptr<TAusdehnungAuslegung> leereAuslegung() {
        // The fields are overwritten after heizung() has built the sizing, so the tests start from
        // these values whatever it filled in.
        auto a = heizung();
        P::vSoll(*a) = 20.0;
        P::p0(*a) = 1.0;
        P::wasserSoll(*a) = 20.0;
        P::hSoll(*a) = 5000;
        P::dmSoll(*a) = 5000;
        // Must not be zero: at 0.0 the basic selection of stations leaves the list as it is, which
        // one of the tests below relies on.
        P::temp(*a) = 70.0;
        // Index 0 names the first vessel as soon as a test fills the list. The stations start with
        // KEINE_WAHL instead, since a zero there would already pick the first station.
        P::magWahl(*a) = 0;
        P::dsWahlPumpe(*a) = KEINE_WAHL;
        P::dsWahlKompressor(*a) = KEINE_WAHL;
        return a;
    }
    // The product database's record of a vessel article, with its price of the current region.
    t_MAG artikel(TAusdehnungAuslegung& a, const QString& artNr) {
        // The limits come from the sizing, so hSoll and dmSoll must be set before this is called,
        // as leereAuslegung does.
        const t_MAG m = tools->getDBAccess()->magLadeArtikel(artNr, 0.0, 0.0, P::hSoll(a), P::dmSoll(a), 0.0);
        // An ASSERT cannot be used in a function that returns a value. A missing article is
        // therefore reported, and the test goes on with the record it got.
        EXPECT_EQ(m.Artikel_Nr, artNr) << "the sample catalogue has no priced vessel " << artNr.toStdString();
        return m;
    }
};

// ---- Vessel solutions ------------------------------------------------------------------------------

TEST_F(AuslegungWahl, VesselSizeFollowsTheCatalogueChainAndReportsItsEnds) {
    // Covers one step in each direction inside the chain, both ends, and an index just outside
    // either side of the one-element list. At an end the vessel stays and a message appears; with
    // a bad index nothing happens and no message is due.
    const struct {
        const char* artNr;
        int magNr;
        bool groesser;
        const char* erwartet; // article afterwards
        QString meldung;      // empty: no dialogue
    } faelle[] = {
        {"8306020", 0, true, "8306025", {}},
        {"8306020", 0, false, "8306015", {}},
        {"8306065", 0, true, "8306065", KEINE_GROESSEREN},
        {"8306000", 0, false, "8306000", KEINE_KLEINEREN},
        {"8306020", 1, true, "8306020", {}},  // index past the list
        {"8306020", -1, true, "8306020", {}}, // negative index
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.artNr);
        auto a = leereAuslegung();
        P::MAGs(*a) = {artikel(*a, QString::fromLatin1(f.artNr))};
        P::standardMAGs(*a) = P::MAGs(*a);
        // A marker value: finding 123.0 again after the call shows that the price was not
        // recalculated.
        P::magPreis(*a) = 123.0;
        // The last argument is the user's consent. With false the change itself is tried; with
        // true the call would go back to the basic selection instead.
        const t_DialogueForPermission d = a->magGefaessGroesseAendern(f.magNr, f.groesser, false);
        if (f.meldung.isEmpty())
            EXPECT_FALSE(d.haveToShow) << d.translation.toStdString();
        else
            EXPECT_TRUE(istMeldung(d, f.meldung)) << d.translation.toStdString();
        EXPECT_EQ(P::MAGs(*a).at(0).Artikel_Nr, QString::fromLatin1(f.erwartet));
        // The choice and its price are the caller's business.
        EXPECT_EQ(a->getMagWahl(), 0);
        EXPECT_EQ(P::magPreis(*a), 123.0);
    }
}

// Follows the question through both stages: the change is made first and asked about afterwards,
// and yes then undoes it. The later blocks show that only crossing the limit counts, and only in
// Switzerland.
TEST_F(AuslegungWahl, SwissVesselOverThePressureVolumeLimitAsksToGoBack) {
    region(SWITZERLAND);
    auto a = leereAuslegung();
    P::pSoll(*a) = 6.0;
    P::pe(*a) = 5.5;
    // 500 l at 6 bar is exactly 3000 and keeps the limit; the next size does not.
    const t_MAG grund = artikel(*a, QStringLiteral("8323010"));
    P::MAGs(*a) = {grund};
    // The answer yes restores from this list, so it must hold the vessel from before the change.
    P::standardMAGs(*a) = {grund};

    t_DialogueForPermission d = a->magGefaessGroesseAendern(0, true, false);
    EXPECT_TRUE(istFrage(d, FRAGE_GRUNDAUSWAHL)) << d.translation.toStdString();
    // The larger vessel stays until the user answers.
    EXPECT_EQ(P::MAGs(*a).at(0).Artikel_Nr, QStringLiteral("8323015"));

    // Yes: back to the basic selection of this solution.
    d = a->magGefaessGroesseAendern(0, true, true);
    // The direction passed in was still "larger", yet the smaller basic vessel returns: with
    // consent the direction plays no part.
    EXPECT_FALSE(d.haveToShow);
    EXPECT_EQ(P::MAGs(*a).at(0), grund);

    // A vessel that was over the limit already never asks.
    P::MAGs(*a) = {artikel(*a, QStringLiteral("8323015"))};
    // Both the old and the new size lie above 3000 here, so the limit is not crossed by this step.
    d = a->magGefaessGroesseAendern(0, true, false);
    EXPECT_FALSE(d.haveToShow) << d.translation.toStdString();
    EXPECT_EQ(P::MAGs(*a).at(0).Artikel_Nr, QStringLiteral("8323020"));

    // Outside Switzerland the same change never asks.
    region(GERMANY);
    // The sizing is the one built under Switzerland, so this also shows that the region counts at
    // the time of the change and not at construction.
    P::MAGs(*a) = {grund};
    d = a->magGefaessGroesseAendern(0, true, false);
    EXPECT_FALSE(d.haveToShow) << d.translation.toStdString();
    EXPECT_EQ(P::MAGs(*a).at(0).Artikel_Nr, QStringLiteral("8323015"));
}

// A count change depends on the database finding a solution. If it finds none, the message names
// the direction and the record must stay equal in every compared field.
TEST_F(AuslegungWahl, VesselCountWithoutASolutionReportsItAndKeepsTheRecord) {
    auto a = leereAuslegung();
    // No vessel kind 99 exists, so the database finds no other count.
    t_MAG m = gefaess(QStringLiteral("Unbekannt"), 2, 100.0, 50.0);
    m.MAG_Art_ID = 99;
    P::MAGs(*a) = {m};
    P::standardMAGs(*a) = {m};
    EXPECT_TRUE(istMeldung(a->magGefaessAnzahlAendern(0, true, false), KEINE_MEHR));
    EXPECT_TRUE(istMeldung(a->magGefaessAnzahlAendern(0, false, false), KEINE_WENIGER));
    EXPECT_EQ(P::MAGs(*a).at(0), m);
    // Index 3 lies past the one-element list, so not even the message appears.
    EXPECT_FALSE(a->magGefaessAnzahlAendern(3, true, false).haveToShow);

    // With permission the record goes back to the basic selection.
    P::MAGs(*a)[0].Anzahl = 7;
    // Going back needs no catalogue entry: kind 99 is still unknown, but the count returns from 7
    // to 2 because the record is taken from standardMAGs.
    EXPECT_FALSE(a->magGefaessAnzahlAendern(0, true, true).haveToShow);
    EXPECT_EQ(P::MAGs(*a).at(0), m);
}

// An additional vessel simply raises the count, here from 2 to 3, without asking for consent. The
// fixed type is recognised by its name regardless of upper and lower case, which is why it appears
// twice in the table.
TEST_F(AuslegungWahl, AdditionalVesselGrowsTheCountByOneExceptForTheFixedType) {
    const struct {
        const char* art;
        int anzahlDanach;
        QString meldung;
    } faelle[] = {
        {"Nivro N", 3, {}},
        {"dolvane kuppa", 2, KEINE_MEHR},
        {"Dolvane Kuppa", 2, KEINE_MEHR},
    };
    for (const auto& f : faelle) {
        auto a = leereAuslegung();
        P::MAGs(*a) = {gefaess(QString::fromLatin1(f.art), 2, 100.0, 50.0)};
        const t_DialogueForPermission d = a->magZusaetzlichesGefaess(0);
        EXPECT_EQ(d.haveToShow, !f.meldung.isEmpty()) << f.art;
        if (!f.meldung.isEmpty()) {
            EXPECT_TRUE(istMeldung(d, f.meldung)) << f.art;
        }
        EXPECT_EQ(P::MAGs(*a).at(0).Anzahl, f.anzahlDanach) << f.art;
        // The list has one vessel, so 1 and -1 are the nearest indices outside it. Both are
        // ignored without a message.
        EXPECT_FALSE(a->magZusaetzlichesGefaess(1).haveToShow);
        EXPECT_FALSE(a->magZusaetzlichesGefaess(-1).haveToShow);
    }
}

// Both records are altered first, so the test can tell restoring record 1 from restoring the whole
// list: record 0 must keep its count of 5. Choice and price stay as they were, too.
TEST_F(AuslegungWahl, BasicSelectionRestoresOneRecordOnly) {
    auto a = leereAuslegung();
    const t_MAGArray grund = {gefaess(QStringLiteral("A"), 1, 100, 10),
                              gefaess(QStringLiteral("B"), 2, 200, 20)};
    P::MAGs(*a) = grund;
    P::standardMAGs(*a) = grund;
    P::MAGs(*a)[0].Anzahl = 5;
    P::MAGs(*a)[1].Anzahl = 6;
    P::magWahl(*a) = 1;
    P::magPreis(*a) = 77.0;
    EXPECT_FALSE(a->magGrundauswahl(1).haveToShow);
    EXPECT_EQ(P::MAGs(*a).at(1), grund.at(1));
    EXPECT_EQ(P::MAGs(*a).at(0).Anzahl, 5);
    EXPECT_EQ(a->getMagWahl(), 1);
    EXPECT_EQ(P::magPreis(*a), 77.0);

    // A basic selection shorter than the list (a foreign list put in place) is never read past its end.
    P::standardMAGs(*a) = {grund.at(0)};
    EXPECT_FALSE(a->magGrundauswahl(1).haveToShow);
    EXPECT_EQ(P::MAGs(*a).at(1), grund.at(1));
    // Index 2 lies outside both lists.
    EXPECT_FALSE(a->magGrundauswahl(2).haveToShow);
    EXPECT_FALSE(a->magGrundauswahl(-1).haveToShow);
}

// ---- Stations ----------------------------------------------------------------------------------------

TEST_F(AuslegungWahl, StationVesselChangeWithoutAVesselReportsTheKindOfChange) {
    using Aenderung = t_DialogueForPermission (*)(TAusdehnungAuslegung&, bool, int);
    // Lambdas without a capture convert to a plain function pointer, which brings calls with
    // different parameters under one signature. Consent is false in all of them. The alternative
    // size is the exception in the table: finding nothing there is no reason for a message.
    const struct {
        const char* name;
        Aenderung aendern;
        QString meldung;
    } faelle[] = {
        {"larger",
         [](TAusdehnungAuslegung& a, bool p, int nr) {
             return a.dsGefaessGroesseAendern(p, nr, true, false);
         },
         KEINE_GROESSEREN},
        {"smaller",
         [](TAusdehnungAuslegung& a, bool p, int nr) {
             return a.dsGefaessGroesseAendern(p, nr, false, false);
         },
         KEINE_KLEINEREN},
        {"more",
         [](TAusdehnungAuslegung& a, bool p, int nr) { return a.dsGefaessAnzahlAendern(p, nr, true, false); },
         KEINE_MEHR},
        {"fewer",
         [](TAusdehnungAuslegung& a, bool p, int nr) {
             return a.dsGefaessAnzahlAendern(p, nr, false, false);
         },
         KEINE_WENIGER},
        {"additional",
         [](TAusdehnungAuslegung& a, bool p, int nr) { return a.dsZusaetzlichesGefaess(p, nr, false); },
         KEINE_MEHR},
        {"alternative",
         [](TAusdehnungAuslegung& a, bool p, int nr) { return a.dsGefaessAlternativeGroesse(p, nr, false); },
         {}},
    };
    // The same table runs for both lists, since every change takes the station kind as an argument
    // and has to pick its list by it.
    for (const bool pumpe : {true, false}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.name);
            auto a = leereAuslegung();
            // A station family the catalogue does not know: no basic vessel is ever found for it.
            const t_DS st = station(99, pumpe, 400.0);
            (pumpe ? P::DSs_Pumpen(*a) : P::DSs_Kompressoren(*a)) = {st};
            const t_DialogueForPermission d = f.aendern(*a, pumpe, 0);
            if (f.meldung.isEmpty())
                EXPECT_FALSE(d.haveToShow) << d.translation.toStdString();
            else
                EXPECT_TRUE(istMeldung(d, f.meldung)) << d.translation.toStdString();
            // The whole station is compared, so a half-done change, such as a raised count without
            // a matching vessel, would show up.
            EXPECT_EQ(a->dsArrayErgebnis(pumpe).at(0), st);
            // Indices outside the list change nothing, even with permission.
            EXPECT_FALSE(f.aendern(*a, pumpe, 1).haveToShow);
            EXPECT_FALSE(f.aendern(*a, pumpe, -1).haveToShow);
            EXPECT_FALSE(a->dsGefaessGroesseAendern(pumpe, 1, true, true).haveToShow);
            // Comparing with a one-element list checks the length as well as the content; consent
            // for a bad index must not start a new selection.
            EXPECT_EQ(a->dsArrayErgebnis(pumpe), t_DSArray{st});
        }
    }
}

// The counterpart of the unknown family above: this station's basic vessel has a place in the
// catalogue, so the change succeeds without a dialogue.
TEST_F(AuslegungWahl, StationBasicVesselGrowsAlongTheCatalogue) {
    auto a = leereAuslegung();
    P::wasserSoll(*a) = 200.0;
    t_DS st = station(12, true, 400.0);
    // Gives the hand-made vessel its place in the chain, between 8312005 and 8312015. The latter
    // is the article expected after the change.
    st.bsv.Artikel_Nr = QStringLiteral("8312010");
    st.bsv.Nachfolger = QStringLiteral("8312015");
    st.bsv.Vorgaenger = QStringLiteral("8312005");
    st.bs.MAG_Art_ID = MAG_ART_ID_LEER;
    P::DSs_Pumpen(*a) = {st};
    P::dsWahlPumpe(*a) = 0;
    // A marker again, so that a recalculated price would be noticed.
    P::dsPreisPumpe(*a) = 4321.0;

    const t_DialogueForPermission d = a->dsGefaessGroesseAendern(true, 0, true, false);
    EXPECT_FALSE(d.haveToShow) << d.translation.toStdString();
    const t_DS neu = a->dsArrayErgebnis(true).at(0);
    EXPECT_EQ(neu.bsv.Artikel_Nr, QStringLiteral("8312015"));
    // The helper set 400 l, so 500 l can only come with the record of the next article. Not just
    // the number was exchanged.
    EXPECT_DOUBLE_EQ(neu.bsv.Volumen, 500.0);
    // The price and choice of the station stay until the user picks it again.
    EXPECT_EQ(P::dsPreisPumpe(*a), 4321.0);
    EXPECT_EQ(a->getDsWahl(true), 0);
}

// Yes replaces the whole list by a fresh selection, unlike a vessel, where one record returns. The
// list is damaged in three ways first: a changed count, a missing station and the wrong station
// kind. The comparison with the saved list then shows that nothing of this survives.
TEST_F(AuslegungWahl, YesToTheStationQuestionSelectsEveryStationAnewAndKeepsTheUsersPick) {
    TAnlagenVorlage vorlage;
    vorlage.erzeugerLeistung = 500;
    // Without individual protection the German rule for pump stations, tested further down, could
    // come into play.
    vorlage.einzelabsicherung = true;
    const TAuslegungsWerte e = werteAusHeizung(tools, anlage(vorlage));
    auto a = erzeuge(tools, e);
    const t_DSArray pumpen = a->dsArrayErgebnis(true);
    // One station is removed below and index letzte - 1 is used afterwards. With a single station
    // that index would be -1.
    ASSERT_GE(pumpen.size(), 2)
        << "the sample catalogue offers the 500 kW plant fewer than two pump stations";
    const int letzte = int(pumpen.size()) - 1;
    P::DSs_Pumpen(*a)[letzte].bsv.Anzahl = 9;
    // Shifts the altered station down by one. With three stations letzte is 2, and the station
    // with 9 vessels now stands at index 1, the one passed to the call.
    P::DSs_Pumpen(*a).removeFirst();
    P::dsTypPumpeAlsStandard(*a) = false;

    EXPECT_FALSE(a->dsGefaessAnzahlAendern(true, letzte - 1, true, true).haveToShow);
    EXPECT_EQ(a->dsArrayErgebnis(true), pumpen);
    EXPECT_TRUE(a->getDsTypPumpeAlsStandard());
    // The pick is kept as an index, not as a station. In the example it is still 1, which in the
    // complete list names the second station and no longer the altered one.
    EXPECT_EQ(a->getDsWahl(true), letzte - 1);
    // The price is set anew for the station that the index names now, unlike in a plain change of
    // size.
    EXPECT_EQ(P::dsPreisPumpe(*a), P::dsPreis(*a, pumpen.at(letzte - 1)));
}

// Each row has a single reason for no selection: the program part in the first two, where the
// temperature is valid, and the zero temperature in the last.
TEST_F(AuslegungWahl, BasicStationSelectionOnlyWhereStationsAreSelected) {
    const struct {
        t_enumProgrammteil teil;
        double temp;
    } faelle[] = {
        {SOLARANLAGE, 70.0},
        {NUR_ENTGASUNG, 70.0},
        {HEIZUNGSANLAGE, 0.0},
    };
    for (const auto& f : faelle) {
        auto a = leereAuslegung();
        P::auslegenFuer(*a) = f.teil;
        P::temp(*a) = f.temp;
        const t_DS st = station(12, true, 400.0);
        P::DSs_Pumpen(*a) = {st};
        P::dsWahlPumpe(*a) = 0;
        EXPECT_FALSE(a->dsGrundauswahl(true, 0).haveToShow);
        // A selection would have replaced the hand-made station, so finding it unchanged shows
        // that none was run.
        EXPECT_EQ(P::DSs_Pumpen(*a), t_DSArray{st}) << f.teil;
    }
}

// ---- Station kind ---------------------------------------------------------------------------------

TEST_F(AuslegungWahl, SwissStationKindOverTheLimitAsksBeforeSwitching) {
    region(SWITZERLAND);
    // The limit is 3000: 6 bar times 1000 l gives 6000 and asks, 6 bar times 400 l gives 2400 and
    // does not. The pump station also has 400 l, so only the target of the switch can cause the
    // question.
    const struct {
        double kompressorVolumen;
        bool frage;
    } faelle[] = {
        {1000.0, true}, // 6 bar * 1000 l
        {400.0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kompressorVolumen);
        auto a = leereAuslegung();
        P::pSoll(*a) = 6.0;
        P::DSs_Pumpen(*a) = {station(10, true, 400.0)};
        P::DSs_Kompressoren(*a) = {station(27, false, f.kompressorVolumen)};
        // Both kinds need a valid choice, because the switch moves from the chosen pump station to
        // the chosen compressor station.
        P::dsWahlPumpe(*a) = 0;
        P::dsWahlKompressor(*a) = 0;
        P::dsTypPumpeAlsStandard(*a) = true;
        P::dsAusgewaehlt(*a) = true;

        // Both variables are passed by reference and carry state between the calls: erlaubt goes
        // in as the user's consent and comes back changed.
        bool neu = false;
        bool erlaubt = false;
        t_DialogueForPermission d = a->setDsTypPumpeAlsStandard(false, neu, erlaubt);
        EXPECT_FALSE(neu);
        if (!f.frage) {
            EXPECT_FALSE(d.haveToShow);
            EXPECT_FALSE(a->getDsTypPumpeAlsStandard());
            continue;
        }
        EXPECT_TRUE(istFrage(d, FRAGE_FORTFAHREN)) << d.translation.toStdString();
        EXPECT_TRUE(a->getDsTypPumpeAlsStandard()) << "the change is undone until the user agrees";
        // Comes back true before anybody has agreed. It is prepared for the repeated call, which
        // the page makes only after a yes.
        EXPECT_TRUE(erlaubt);

        // Yes: the page repeats the change with permission.
        d = a->setDsTypPumpeAlsStandard(false, neu, erlaubt);
        EXPECT_FALSE(d.haveToShow);
        EXPECT_FALSE(a->getDsTypPumpeAlsStandard());
        // The consent holds for one change only and is used up by it.
        EXPECT_FALSE(erlaubt);

        // The kind already set never asks, even over the limit.
        erlaubt = false;
        // Without consent and over the limit, as in the first call, but the compressor kind is
        // already set, so there is no switch to ask about.
        d = a->setDsTypPumpeAlsStandard(false, neu, erlaubt);
        EXPECT_FALSE(d.haveToShow);
        EXPECT_FALSE(a->getDsTypPumpeAlsStandard());
    }
}

// ---- Pump stations need individually protected generators in Germany --------------------------------

class PumpenstationBereich : public AuslegungWahl {
protected:
    // The base SetUp has to run first, since the plant is created with what it prepares.
    void SetUp() override {
        AuslegungWahl::SetUp();
        TAnlagenVorlage vorlage;
        vorlage.einzelabsicherung = false;
        heizung = anlage(vorlage);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer without checking it.
        ASSERT_NE(heizung, nullptr);
    }
    // A sizing whose chosen solution is a pump station of the given kind.
    std::unique_ptr<TAusdehnungAuslegung> mitPumpe(quint8 art) {
        // Meets the conditions of the question as far as the sizing is concerned; region and
        // generators are the other half. The kind is left to the test because the rule does not
        // hold for every kind.
        auto a = leereAuslegung();
        P::DSs_Pumpen(*a) = {station(art, true, 400.0)};
        P::dsWahlPumpe(*a) = 0;
        P::dsPreisPumpe(*a) = 1500.0;
        P::dsTypPumpeAlsStandard(*a) = true;
        P::dsAusgewaehlt(*a) = true;
        return a;
    }
    // Reads the plant anew at each call, so it shows what showDSBereich has changed there.
    bool einzelabgesichert() const { return heizung->getErzeuger()->getEinzelabsicherung(); }

    // Hides the function heizung() within this class. leereAuslegung belongs to the base class and
    // still calls the function. The plant is not deleted here.
    TAusdehnungBerechnung* heizung = nullptr;
};

// The prices compared are dsPreisKompressor and magPreis, not the prices in the records. A
// compressor wins only if strictly cheaper: 1000 against 2000 switches the kind, 1000 against 1000
// takes the vessel. A price of 0.0 for a missing solution must not win, as the two "only" rows
// show. With nothing to fall back to, the station is still deselected.
TEST_F(PumpenstationBereich, QuestionFallsBackToTheCheaperOfCompressorAndVessel) {
    const struct {
        const char* name;
        bool mitKompressor;
        bool mitMags;
        double kompressorPreis;
        double magPreis;
        bool pumpeDanach;   // dsTypPumpeAlsStandard afterwards
        bool stationDanach; // dsAusgewaehlt afterwards
    } faelle[] = {
        {"compressor cheaper", true, true, 1000.0, 2000.0, false, true},
        {"vessel cheaper", true, true, 2000.0, 1000.0, true, false},
        {"equal prices: vessel", true, true, 1000.0, 1000.0, true, false},
        {"only compressors", true, false, 5000.0, 0.0, false, true},
        {"only vessels", false, true, 0.0, 5000.0, true, false},
        {"nothing else", false, false, 0.0, 0.0, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = mitPumpe(12);
        if (f.mitKompressor) {
            P::DSs_Kompressoren(*a) = {station(27, false, 400.0)};
            P::dsWahlKompressor(*a) = 0;
            P::dsPreisKompressor(*a) = f.kompressorPreis;
        }
        if (f.mitMags)
            P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 1, 200, 500)};
        P::magPreis(*a) = f.magPreis;

        // Starts as true so that the check below proves the call resets it.
        bool neu = true;
        bool erlaubt = false;
        const t_DialogueForPermission d = a->showDSBereich(neu, erlaubt, false);
        EXPECT_TRUE(istFrage1284(d)) << d.translation.toStdString();
        EXPECT_FALSE(neu);
        // Unlike the switch of the station kind, this question does not hand back a prepared
        // consent.
        EXPECT_FALSE(erlaubt);
        EXPECT_EQ(P::dsTypPumpeAlsStandard(*a), f.pumpeDanach);
        EXPECT_EQ(a->getDSAusgewaehlt(), f.stationDanach);
        // The question alone must leave the plant's data untouched; only a yes may change them.
        EXPECT_FALSE(einzelabgesichert());
    }
}

// Here the call changes the plant and not the sizing: the generator becomes individually
// protected, the station stays chosen, and neu tells the caller to calculate again. The consent is
// used up in the process.
TEST_F(PumpenstationBereich, YesSwitchesIndividualProtectionOnAndAsksForRecalculation) {
    auto a = mitPumpe(12);
    bool neu = false;
    bool erlaubt = true;
    const t_DialogueForPermission d = a->showDSBereich(neu, erlaubt, false);
    EXPECT_FALSE(d.haveToShow);
    EXPECT_TRUE(neu);
    EXPECT_FALSE(erlaubt);
    EXPECT_TRUE(einzelabgesichert());
    EXPECT_TRUE(a->getDSAusgewaehlt());

    // Now protected: the same station no longer asks.
    neu = false;
    // erlaubt is false by now, so it is the changed plant and not the consent that keeps the
    // question away.
    EXPECT_FALSE(a->showDSBereich(neu, erlaubt, false).haveToShow);
    EXPECT_FALSE(neu);
}

// The vessel is the choice here and the pump station only the alternative. The question then
// withdraws the alternative and leaves both the choice and the station kind alone, so no fallback
// by price takes place.
TEST_F(PumpenstationBereich, AlternativePumpStationIsHiddenInsteadOfTheChoice) {
    auto a = mitPumpe(14);
    P::dsAusgewaehlt(*a) = false;
    P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 1, 200, 500)};
    P::bErgebnisAlternative(*a) = true;
    bool neu = false;
    bool erlaubt = false;
    // With false as the last argument a chosen vessel would raise no question, as the next table
    // shows. True turns the check to the alternative.
    EXPECT_TRUE(istFrage1284(a->showDSBereich(neu, erlaubt, true)));
    EXPECT_FALSE(a->isErgebnisAlternative());
    EXPECT_FALSE(a->getDSAusgewaehlt());
    EXPECT_TRUE(P::dsTypPumpeAlsStandard(*a));
}

// Starting from a state that does ask, each row removes a single condition, so a failing row names
// the condition that is no longer respected.
TEST_F(PumpenstationBereich, NoQuestionWhereTheRuleDoesNotApply) {
    const struct {
        const char* name;
        // A std::function is needed because two of the lambdas capture this, which a plain
        // function pointer cannot hold.
        std::function<void(TAusdehnungAuslegung&)> vorbereiten;
    } faelle[] = {
        {"station kind 10", [](TAusdehnungAuslegung& a) { P::DSs_Pumpen(a)[0].MAG_Art_ID = 10; }},
        {"no pump", [](TAusdehnungAuslegung& a) { P::DSs_Pumpen(a)[0].isPumpe = false; }},
        {"vessel chosen", [](TAusdehnungAuslegung& a) { P::dsAusgewaehlt(a) = false; }},
        {"other part", [](TAusdehnungAuslegung& a) { P::auslegenFuer(a) = SCHNELLAUSLEGUNG; }},
        {"Austria", [this](TAusdehnungAuslegung&) { region(AUSTRIA); }},
        {"protected generators",
         [this](TAusdehnungAuslegung&) { heizung->getErzeuger()->setEinzelabsicherung(true); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Rows change the region and the shared plant, so both are reset each time. Otherwise
        // Austria would still be set in the last row and hide what it tests.
        region(GERMANY);
        heizung->getErzeuger()->setEinzelabsicherung(false);
        auto a = mitPumpe(12);
        // Runs after the sizing is built, so the row's change has to be noticed at the time of the
        // question.
        f.vorbereiten(*a);
        bool neu = false;
        bool erlaubt = false;
        EXPECT_FALSE(a->showDSBereich(neu, erlaubt, false).haveToShow);
        EXPECT_EQ(P::DSs_Pumpen(*a).size(), 1);
        EXPECT_FALSE(neu);
    }
}

// ---- Alternatives ------------------------------------------------------------------------------------

TEST_F(AuslegungWahl, AlternativeNeedsBothKindsOfSolution) {
    // All four combinations of the two kinds. Asking for an alternative is granted only if there
    // is something on both sides to switch between.
    const struct {
        bool mags;
        bool stationen;
        bool alternative;
    } faelle[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& f : faelle) {
        auto a = leereAuslegung();
        if (f.mags)
            P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 1, 200, 500)};
        if (f.stationen) {
            P::DSs_Pumpen(*a) = {station(10, true, 400.0)};
            P::dsWahlPumpe(*a) = 0;
            P::dsTypPumpeAlsStandard(*a) = true;
        }
        // The start value is read rather than assumed, since the test sets no choice itself. The
        // checks below only compare against it.
        const bool vorher = a->getDSAusgewaehlt();
        a->setErgebnisAlternative(true);
        EXPECT_EQ(a->isErgebnisAlternative(), f.alternative) << f.mags << f.stationen;
        a->setzeAlternative();
        EXPECT_EQ(a->getDSAusgewaehlt(), f.alternative ? !vorher : vorher);
        a->setzeAlternativeRueckgaengig();
        // Holds in all rows: with an alternative the switch is reversed, without one neither call
        // does anything.
        EXPECT_EQ(a->getDSAusgewaehlt(), vorher);
        a->setErgebnisAlternative(false);
        EXPECT_FALSE(a->isErgebnisAlternative());
    }
}

// The limit applies on the way to the alternative but not on the way back, and a refused switch
// must not be undone. Both halves use the same sizing.
TEST_F(AuslegungWahl, SwissAlternativeAlwaysReturnsToTheUsersChoice) {
    region(SWITZERLAND);
    // The user chose a compressor station over the limit with consent; the vessel keeps the limit.
    auto a = leereAuslegung();
    P::pSoll(*a) = 6.0;
    // At 6 bar one vessel of 100 l gives 600 and both together 1200, well below 3000. The station
    // with 1000 l gives 6000.
    P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 2, 100, 500)};
    P::DSs_Kompressoren(*a) = {station(27, false, 1000.0)};
    P::dsWahlKompressor(*a) = 0;
    P::dsTypPumpeAlsStandard(*a) = false;
    P::dsAusgewaehlt(*a) = true;
    a->setErgebnisAlternative(true);
    // Without an alternative the calls below would do nothing, and the second half would pass
    // without testing the limit.
    ASSERT_TRUE(a->isErgebnisAlternative());

    a->setzeAlternative();
    EXPECT_FALSE(a->getDSAusgewaehlt());
    // The way back would fail the limit, but it restores the user's own choice.
    a->setzeAlternativeRueckgaengig();
    EXPECT_TRUE(a->getDSAusgewaehlt());

    // With the vessel chosen, the station over the limit is not switched to, and the undo then switches
    // nothing either.
    P::dsAusgewaehlt(*a) = false;
    a->setzeAlternative();
    EXPECT_FALSE(a->getDSAusgewaehlt());
    // The undo has to know that the switch was refused. Simply reversing the choice would select
    // the station over the limit.
    a->setzeAlternativeRueckgaengig();
    EXPECT_FALSE(a->getDSAusgewaehlt());
}

// ---- Make-up set of the measuring options -------------------------------------------------------------

TEST_F(AuslegungWahl, WaterMeterChoosesTheMakeUpSetOfTheSolution) {
    // The first three rows differ only in the water meter and each expects its own set. The last
    // repeats the first without the drinking water network, and then the set is empty.
    const struct {
        int wasserzaehler;
        bool trinkwassernetz;
        const char* set;
    } faelle[] = {
        {MSR_WASSERZAEHLER_MIT, true, "6811105"},
        {MSR_WASSERZAEHLER_OHNE, true, "6811305"},
        {MSR_WASSERZAEHLER_KONTAKT, true, "6811205"},
        {MSR_WASSERZAEHLER_MIT, false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wasserzaehler);
        auto a = leereAuslegung();
        P::trinkwassernetz(*a) = f.trinkwassernetz;
        P::MAGs(*a) = {gefaess(QStringLiteral("Nivro N"), 1, 200, 500)};
        // The second station is the chosen one, so code that simply took the first would fail.
        P::DSs_Pumpen(*a) = {station(10, true, 400.0), station(10, true, 600.0)};
        P::dsWahlPumpe(*a) = 1;
        P::dsTypPumpeAlsStandard(*a) = true;

        // The second argument decides whose set changes: false means the vessel solution, true the
        // chosen station.
        a->changeNachspeisung(f.wasserzaehler, false);
        EXPECT_EQ(a->magNachspeisungNauvrelErgebnis().ArtikelNr, QString::fromLatin1(f.set));
        // Checked before the station's own call, as afterwards the set would be there anyway.
        EXPECT_TRUE(P::DSs_Pumpen(*a).at(1).zubehoer.NachspeisungNauvrel.ArtikelNr.isEmpty());

        a->changeNachspeisung(f.wasserzaehler, true);
        EXPECT_EQ(P::DSs_Pumpen(*a).at(1).zubehoer.NachspeisungNauvrel.ArtikelNr, QString::fromLatin1(f.set));
        EXPECT_TRUE(P::DSs_Pumpen(*a).at(0).zubehoer.NachspeisungNauvrel.ArtikelNr.isEmpty());
    }
}

// Covers an empty list, no choice, and a choice just past the only station. In each case there is
// no station to write to, and none may be created.
TEST_F(AuslegungWahl, WaterMeterWithoutAChosenStationChangesNothing) {
    auto a = leereAuslegung();
    // With the network and a meter a set would be found, as in the first row of the test above. An
    // unchanged station is therefore due to the choice alone.
    P::trinkwassernetz(*a) = true;
    a->changeNachspeisung(MSR_WASSERZAEHLER_MIT, true);
    EXPECT_TRUE(P::DSs_Pumpen(*a).isEmpty());
    const t_DS st = station(10, true, 400.0);
    P::DSs_Pumpen(*a) = {st};
    P::dsTypPumpeAlsStandard(*a) = true;
    for (const int wahl : {KEINE_WAHL, 1}) {
        P::dsWahlPumpe(*a) = wahl;
        a->changeNachspeisung(MSR_WASSERZAEHLER_MIT, true);
        EXPECT_EQ(P::DSs_Pumpen(*a), t_DSArray{st});
    }
}

} // namespace
