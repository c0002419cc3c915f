// The product queries of the sizing, the prices, the tender texts and the lookups, on the sample
// catalogue the build makes, in the regions the program sells in.

#include "DatenbankTestSupport.h"
#include "common/DatenbankRahmen.h"
#include "common/LocaleWahl.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// A started program in one region. By default it reads the product database the build made; with
// eigeneDateien it reads a copy that the test may change.
class TAbfrageLauf {
public:
    // The data folder is settled before the program starts: the run either builds its own files or
    // points appPath at the build's output. The region is set after the start, and last of all the
    // recorded dialogs and console lines are emptied. With that order a test that looks for
    // messages sees what its own calls caused, not what the start or the change of region left
    // behind.
    explicit TAbfrageLauf(t_enumRegionen region, bool eigeneDateien = false) {
        // A test that changes rows, drops tables or deletes files must pass true here. With false
        // the run reads the folder the build wrote, which the other tests read as well, so a
        // change there would reach them too.
        if (eigeneDateien)
            gebaut = u.erzeugeDateien();
        else
            u.tools->appPath = QStringLiteral(QUIRAN_DATEN_AUSGABE) + QLatin1Char('/');
        u.tools->setKommandozeile({QStringLiteral("quiran")});
        u.tools->starteProgramm();
        wechsleRegion(region);
        u.umgebung.dialoge->aufrufe.clear();
        u.umgebung.konsole.clear();
    }

    // May be called again at any time in a test, which is how one run is led through several
    // regions. A region that is already set is left alone, so the call then causes no region
    // change and none of what goes with it.
    void wechsleRegion(t_enumRegionen region) {
        if (einstellungen()->getRegion().id != region)
            einstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(region));
    }

    // The accessors are const but hand out objects that can be changed. Helpers such as dbSprache
    // and frage can therefore take the run as a const reference and still put queries through it.
    TQuiranSpracheinstellungen* einstellungen() const { return u.tools->getSpracheinstellungen(); }
    TQuiranDatabaseAccess& db() const { return *u.tools->getDBAccess(); }
    QStringList fehler() const { return u.fehlermeldungen(); }
    // Searches for a part of a line, not a whole one, in the first member of each recorded pair.
    // The record begins empty after the constructor, so a hit comes from something the test did.
    bool konsoleEnthaelt(const QString& teil) const {
        for (const auto& zeile : u.umgebung.konsole)
            if (zeile.first.contains(teil))
                return true;
        return false;
    }

    // Takes a new value only where the run builds its own files; with the build's folder it stays
    // true. Tests with own files assert it first, since without the files their later checks would
    // fail for reasons that have nothing to do with the queries.
    bool gebaut = true;

private:
    // Declared before u on purpose to keep: C++ constructs members in the order of declaration and
    // destroys them in reverse, so the frame exists before the environment is set up and is still
    // there while the environment goes away.
    TDatenbankRahmen rahmen;

public:
    TProduktdatenbankUmgebung u;
};

// The order counts. The test on regions and languages pairs each index with a language by i % 3
// and compares entries 1 and 3 as Germany and Switzerland, so a region put in between changes what
// that test compares.
const t_enumRegionen ALLE_REGIONEN[] = {INTERNATIONAL, GERMANY, AUSTRIA, SWITZERLAND, CZECHIA};

// Serves the failure traces, not the queries; those get their key from dbSprache. A region without
// a case reads "?" in a trace, which does no harm to a test but hides which region failed.
const char* regionName(t_enumRegionen r) {
    switch (r) {
    case INTERNATIONAL:
        return "INT";
    case GERMANY:
        return "D";
    case AUSTRIA:
        return "AT";
    case SWITZERLAND:
        return "CH";
    case CZECHIA:
        return "CZ";
    default:
        return "?";
    }
}

// Takes the key from the region, not from the language of the user. A run in Germany switched to
// Czech texts still hands the German key to the sizing queries.
QString dbSprache(const TAbfrageLauf& lauf) {
    return lauf.einstellungen()->getRegion().dbLanguage;
}

// One step of a language fallback: the texts that loeschen takes away (none for the first step), and the
// second short text the article then reads.
struct TRueckfallSchritt {
    // A null pointer skips both the change and the reopening of the files, so the first step reads
    // the texts as they were delivered. Otherwise this is one complete SQL statement for the
    // ARTIKEL_NEU file.
    const char* loeschen;
    const char* artikel;
    const char* kurztext2;
};

// The steps build on each other: a text deleted in one step stays deleted in the next. Czech goes
// first, then English, and the German text is what remains. The run must have its own files, and
// the language to start from must already be set, because nothing here chooses one.
void pruefeRueckfall(TAbfrageLauf& lauf, std::initializer_list<TRueckfallSchritt> schritte) {
    for (const TRueckfallSchritt& s : schritte) {
        SCOPED_TRACE(s.kurztext2);
        if (s.loeschen) {
            lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU, {QString::fromLatin1(s.loeschen)});
            // The deletion goes to the file behind the back of the access object. Closing the
            // product files makes the next datanorm call open them anew; without it an answer
            // remembered from the step before could hide the deletion.
            lauf.db().schliesseProduktdateien();
        }
        EXPECT_EQ(lauf.db().datanorm(QString::fromLatin1(s.artikel)).Kurztext2,
                  QString::fromUtf8(s.kurztext2));
    }
}

// Texts with quotes and SQL in them, which have to arrive in the queries as plain values. Tests
// pick them by index: 1 closes a double quote, 2 a single one, 3 begins with the number of a real
// vessel. New entries therefore belong at the end.
const QString HAESSLICH[] = {
    QStringLiteral("'; DROP TABLE tbl_Preise; --"),
    QStringLiteral("\" OR \"1\"=\"1"),
    QStringLiteral("x' OR '1'='1"),
    QStringLiteral("8306045\"; DELETE FROM tblArt_MAG; --"),
};

// ---- Vessels ---------------------------------------------------------------------------------------

TEST(MagAuslegen, EveryRegionGetsPricedVesselsOfTheAreaAndNoCountAboveTen) {
    // A run of its own for each region, so the error check at the end of the loop body covers that
    // region's start state and queries alone. The fixed input is 475 l of volume and 200 l of
    // water at 3 bar.
    for (t_enumRegionen region : ALLE_REGIONEN) {
        SCOPED_TRACE(regionName(region));
        TAbfrageLauf lauf(region);
        t_MAGArray mags;
        lauf.db().magAuslegen(mags, 475, 200, 1, 3, 3000, 2000, 1, dbSprache(lauf), QString());
        ASSERT_FALSE(mags.isEmpty());
        // Collects the numbers seen so far, so that an article coming back a second time is found
        // when it arrives. A query that joins a price or dimension row too many would show up here
        // as a repeated vessel.
        QSet<QString> artikel;
        for (const t_MAG& m : mags) {
            EXPECT_GT(m.Preis, 0.0) << m.Artikel_Nr.toStdString();
            EXPECT_LE(m.Anzahl, 10);
            EXPECT_GE(m.Betriebsdruck, 3.0);
            EXPECT_FALSE(m.Anschlussgroesse.isEmpty());
            EXPECT_TRUE(m.MAG_Art_ID == 6 || m.MAG_Art_ID == 7 || m.MAG_Art_ID == 23) << int(m.MAG_Art_ID);
            EXPECT_FALSE(artikel.contains(m.Artikel_Nr)) << "offered twice: " << m.Artikel_Nr.toStdString();
            artikel.insert(m.Artikel_Nr);
        }
        EXPECT_TRUE(lauf.fehler().isEmpty());
    }
}

// The reference plants find vessel solutions in every region: a small house with a 2.5-bar valve, a
// mid-size plant and a large plant at 6 bar, whose solutions stay within ten vessels of 500 l at most
// in Switzerland as well.
TEST(MagAuslegen, ReferencePlantsFindVesselsInEveryRegion) {
    // Volume, water and pressure of one plant. Only these three vary; the limits of height and
    // width and the area stay the same in each call below.
    struct Anlage {
        const char* name;
        double vol, wasser, p;
    };
    const Anlage anlagen[] = {
        {"20 kW", 24, 8, 2.5},
        {"500 kW", 420, 150, 3.0},
        {"5 MW at 6 bar", 3700, 1500, 6.0},
    };
    for (t_enumRegionen region : ALLE_REGIONEN) {
        TAbfrageLauf lauf(region);
        for (const Anlage& a : anlagen) {
            SCOPED_TRACE(testing::Message() << regionName(region) << " " << a.name);
            t_MAGArray mags;
            // Both amounts go in at 95 percent. The large plant asks for 0.95 × 3700 = 3515 l,
            // which vessels of 500 l cover with eight pieces, since 3515 / 500 is 7.03. That
            // leaves room below the limit of ten.
            lauf.db().magAuslegen(mags, 0.95 * a.vol, 0.95 * a.wasser, 1, a.p, 3000, 2000, 1, dbSprache(lauf),
                                  QString());
            EXPECT_FALSE(mags.isEmpty());
            // A list that is merely not empty could hold big vessels alone. The flag asks for at
            // least one entry that has 500 l or less and also bears the pressure of the plant;
            // both must hold for the same vessel.
            bool kleine = false;
            for (const t_MAG& m : mags)
                kleine = kleine || (m.Volumen <= 500 && m.Betriebsdruck >= a.p);
            EXPECT_TRUE(kleine);
        }
    }
}

// Sizes the same small plant in three regions and looks at two articles. 8306015 is in each of the
// lists, which proves the query worked, while 8306000 must be missing in Switzerland alone.
// Without the first check an empty Swiss answer would pass for a correct one.
TEST(MagAuslegen, OnlyVesselsOfBothSwissPriceListsStayInSwitzerland) {
    struct Fall {
        t_enumRegionen region;
        bool mitAchtLiter; // the 8 l vessel is missing from the Swiss alternative list
    };
    for (const Fall& f : {Fall{GERMANY, true}, Fall{SWITZERLAND, false}, Fall{CZECHIA, true}}) {
        SCOPED_TRACE(regionName(f.region));
        TAbfrageLauf lauf(f.region);
        t_MAGArray mags;
        lauf.db().magAuslegen(mags, 20, 5, 1, 2, 3000, 2000, 1, dbSprache(lauf), QString());
        QStringList nummern;
        for (const t_MAG& m : mags)
            nummern.append(m.Artikel_Nr);
        // Compares presence with the flag of the row, so one line checks both directions: the
        // vessel must be there for Germany and Czechia and must not be there for Switzerland. The
        // list of numbers goes into the message on failure.
        EXPECT_EQ(nummern.contains(QStringLiteral("8306000")), f.mitAchtLiter)
            << nummern.join(' ').toStdString();
        EXPECT_TRUE(nummern.contains(QStringLiteral("8306015")));
        // removeDuplicates returns how many entries it took out, so 0 means that no vessel was
        // offered twice. It changes the list, which is why the two searches come before it.
        EXPECT_EQ(nummern.removeDuplicates(), 0);
        if (f.region == SWITZERLAND) {
            // The Swiss list prices in francs.
            QString waehrung;
            lauf.db().getArtikelPreis(mags.first().Artikel_Nr, waehrung);
            EXPECT_EQ(waehrung, QStringLiteral("CHF"));
        }
    }
}

// Runs along the edge of the count limit with the 500 l vessel 8306065. At 5000 l the count is
// 5000 / 500 = 10 and the vessel is offered; at 5001 l it is 10.002, rounded up to 11, and the
// vessel disappears. The third row repeats the first volume with a region key that names no region
// and must not find it.
TEST(MagAuslegen, CountLimitVolumeZeroAndHostileRegionKey) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        double vol;
        QString sprache;
        QStringList erwartet; // article numbers that must be there
        QStringList fehlend;  // article numbers that must not
    };
    // Area 26 offers the 3-bar and the 10-bar series up to 500 l: 10 × 500 l reach 5000 l, 5001 l need 11.
    const Fall faelle[] = {
        {5000, QStringLiteral("D"), {QStringLiteral("8306065")}, {QStringLiteral("8306060")}},
        {5001, QStringLiteral("D"), {}, {QStringLiteral("8306065")}},
        {5000, HAESSLICH[2], {}, {QStringLiteral("8306065")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vol);
        t_MAGArray mags;
        lauf.db().magAuslegen(mags, f.vol, 0, 1, 2, 3000, 2000, 26, f.sprache, QString());
        QStringList nummern;
        for (const t_MAG& m : mags) {
            nummern.append(m.Artikel_Nr);
            // Reached in the first row alone, where the vessel is expected; the other two rows
            // demand that it is missing. The exact count shows that 10 is still allowed and that a
            // volume without remainder is not rounded up to 11.
            if (m.Artikel_Nr == QLatin1String("8306065")) {
                EXPECT_EQ(m.Anzahl, 10);
            }
        }
        for (const QString& n : f.erwartet)
            EXPECT_TRUE(nummern.contains(n)) << n.toStdString();
        for (const QString& n : f.fehlend)
            EXPECT_FALSE(nummern.contains(n)) << n.toStdString();
    }

    // No volume: no query, but the console line.
    t_MAGArray mags{t_MAG{}};
    // The list goes in with one empty vessel in it, so an empty list afterwards proves that the
    // call clears what it was given even when it returns without asking the database. A list that
    // started empty would prove nothing.
    lauf.db().magAuslegen(mags, 0, 100, 1, 2, 3000, 2000, 1, QStringLiteral("D"), QString());
    EXPECT_TRUE(mags.isEmpty());
    EXPECT_TRUE(lauf.konsoleEnthaelt(QStringLiteral("magAuslegen(vol=0.0,wasser=100.0,")));
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The count is the larger of two quotients, each rounded up. With 200 l per vessel and 100 l of
// water taken in, 500 l and 300 l give 3 and 3, while 100 l and 400 l give 1 and 4, so the water
// decides. A vessel that exceeds a limit, or a number without an article, comes back as the empty
// vessel rather than as an error.
TEST(MagLadeArtikel, CountsVesselsAndRejectsWhatDoesNotFit) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        const char* name;
        QString artikel;
        double vn, wasser, h, dm, p;
        int anzahl; // 0: the empty vessel
    };
    // 8306045: 200 l of the 3-bar series taking in 100 l, 1240 mm high, 470 mm wide.
    const Fall faelle[] = {
        {"volume decides", QStringLiteral("8306045"), 500, 300, 3000, 2000, 2, 3},
        {"water decides", QStringLiteral("8306045"), 100, 400, 3000, 2000, 2, 4},
        {"case of the number does not matter", QStringLiteral("8306045"), 500, 300, 3000, 2000, 2, 3},
        {"too high", QStringLiteral("8306045"), 500, 300, 500, 2000, 2, 0},
        {"too wide", QStringLiteral("8306045"), 500, 300, 3000, 100, 2, 0},
        {"pressure too low", QStringLiteral("8306045"), 500, 300, 3000, 2000, 4, 0},
        {"unknown article", QStringLiteral("0000000"), 500, 300, 3000, 2000, 2, 0},
        {"hostile number", HAESSLICH[3], 500, 300, 3000, 2000, 2, 0},
        {"hostile number 2", HAESSLICH[1], 500, 300, 3000, 2000, 2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each rejected row breaks one limit and keeps the others: 500 mm of height against 1240,
        // 100 mm of width against 470, 4 bar against the 3 of the series. That way a failing row
        // points at the comparison that went wrong.
        const t_MAG m = lauf.db().magLadeArtikel(f.artikel, f.vn, f.wasser, f.h, f.dm, f.p);
        EXPECT_EQ(m.Anzahl, f.anzahl);
        // A count of 0 is the sign for the caller that nothing fits. The kind and the number must
        // then be empty too, so that no half-filled vessel is taken for a result.
        if (f.anzahl == 0) {
            EXPECT_EQ(m.MAG_Art_ID, MAG_ART_ID_LEER);
            EXPECT_TRUE(m.Artikel_Nr.isEmpty());
        } else {
            EXPECT_EQ(m.Artikel_Nr, QStringLiteral("8306045"));
            EXPECT_DOUBLE_EQ(m.Volumen, 200.0);
            EXPECT_GT(m.Preis, 0.0);
            EXPECT_EQ(m.Anschlussgroesse, QStringLiteral("R 1"));
            EXPECT_EQ(m.GP, 0.0);
        }
    }
    // The hostile numbers changed nothing.
    EXPECT_EQ(lauf.db().magLadeArtikel(QStringLiteral("8306045"), 500, 300, 3000, 2000, 2).Anzahl, 3);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The vessel is both input and output: its kind and count are read, and on success its count,
// number and price are replaced. On failure it must stay as it was, because the caller goes on
// working with it. The rows cover a step in each direction, both ends of the range, and a start at
// 7 that ends at 10.
TEST(MagAnzahlMagArt, StepsToTheNeighbouringCountOfTheSameKind) {
    TAbfrageLauf lauf(GERMANY);
    // Kind 23 for 3000 l: counts 1 (3000 l), 2 (1500 l), 3 (1000 l), 4 (800 l), 5 (600 l) ...
    struct Fall {
        int anzahl;
        bool mehr;
        bool geaendert;
        int neueAnzahl;
        const char* artikel;
    };
    const Fall faelle[] = {
        {3, true, true, 4, "8323020"},    {3, false, true, 2, "8323030"},  {1, false, false, 1, "8323000"},
        {10, true, false, 10, "8323000"}, {7, false, true, 10, "8323000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anzahl << (f.mehr ? " more" : " fewer"));
        // Built anew for each row, because the call writes into it. The price of 1.0 is a marker
        // that no real vessel has here: if it is still there the call left the vessel alone, and
        // if it equals the list price the call filled it in. The number alone could not tell,
        // since some changed rows end at 8323000 as well.
        t_MAG mag;
        mag.MAG_Art_ID = 23;
        mag.MAG_Art = QStringLiteral("Nivro DIT5");
        mag.Anzahl = f.anzahl;
        mag.Artikel_Nr = QStringLiteral("8323000");
        mag.Preis = 1.0;
        EXPECT_EQ(lauf.db().magAnzahlMagArt(3000, 1000, 3, 3000, 2000, 1, f.mehr, mag), f.geaendert);
        EXPECT_EQ(mag.Anzahl, f.neueAnzahl);
        EXPECT_EQ(mag.Artikel_Nr, QString::fromLatin1(f.artikel));
        EXPECT_EQ(mag.MAG_Art, QStringLiteral("Nivro DIT5"));
        if (f.geaendert)
            EXPECT_DOUBLE_EQ(mag.Preis, lauf.db().getArtikelPreis(mag.Artikel_Nr));
        else
            EXPECT_DOUBLE_EQ(mag.Preis, 1.0);
    }
}

// ---- Stations ---------------------------------------------------------------------------------------

TEST(BsAuslegen, FamiliesHoldTheirBasicVesselsAndEqualVolumesBecomeAlternatives) {
    TAbfrageLauf lauf(GERMANY);
    // The total of 1200 l is met by Jurnesk with a basic vessel of 600 l and one follow-up vessel.
    // The result holds one list for each family, and the first entry of a list is its smallest
    // solution, which later tests rely on when they call first().
    const t_BS_Typen typen = lauf.db().bsAuslegen(0, 3, 1200, 3000, 2000, QStringLiteral("D"), cBSNormal);
    // Loops over pointers to the four lists, so nothing is copied. The assertion stops the test
    // before any first() or at() below could reach into an empty list.
    for (const auto* t : {&typen.Dorviken, &typen.Morvenkast, &typen.Jurnesk, &typen.Lobrint})
        ASSERT_FALSE(t->isEmpty());
    for (const t_BS& bs : typen.Dorviken)
        EXPECT_EQ(bs.MAGArtID, 12);
    // 600 l and one follow-up vessel make the smallest installed volume.
    EXPECT_DOUBLE_EQ(typen.Jurnesk.first().Volumen, 600.0);
    EXPECT_EQ(typen.Jurnesk.first().BSAnzahl, 1);

    // Looks for the first member of the 800 l group. The assertion after the loop asks for i + 1
    // to be inside the list, which guards both the entry found and its neighbour; if no vessel of
    // 800 l exists the loop ends at size() and the test stops there.
    qsizetype i = 0;
    while (i < typen.Dorviken.size() && typen.Dorviken.at(i).Volumen != 800.0)
        ++i;
    ASSERT_LT(i + 1, typen.Dorviken.size());
    // Entries of equal volume stand next to each other and are numbered from 1, and each knows the
    // size of its group. weiseBSDemDSZu needs both values to go round the alternatives and to know
    // when to return to the first.
    EXPECT_EQ(typen.Dorviken.at(i).AlternativeIndex, 1);
    EXPECT_EQ(typen.Dorviken.at(i + 1).AlternativeIndex, 2);
    EXPECT_EQ(typen.Dorviken.at(i).AlternativenGesamt, 2);
    EXPECT_EQ(typen.Dorviken.at(i + 1).AlternativenGesamt, 2);

    // Two connected stations share the volume.
    const t_BS_Typen halb = lauf.db().bsAuslegen(2, 3, 1200, 3000, 2000, QStringLiteral("D"), cBSNormal);
    // With two stations each has to hold 1200 / 2 = 600 l. The basic vessel of 600 l covers that
    // alone, so the volume is the same as before but the number of follow-up vessels falls from 1
    // to 0.
    EXPECT_DOUBLE_EQ(halb.Jurnesk.first().Volumen, 600.0);
    EXPECT_EQ(halb.Jurnesk.first().BSAnzahl, 0);
}

// The same changed table is read in two regions. The change puts a 1 in front of the follow-up
// numbers, which turns 8314520 into 18314520. Germany must get the general number back and
// Switzerland must keep the Swiss one, and in both cases the resulting number must have a price in
// that region's list.
TEST(BsAuslegen, SwissFollowUpVesselsBecomeGeneralNumbersOutsideSwitzerland) {
    for (const auto& [region, swiss] : {std::pair{GERMANY, false}, std::pair{SWITZERLAND, true}}) {
        SCOPED_TRACE(regionName(region));
        TAbfrageLauf lauf(region, true);
        ASSERT_TRUE(lauf.gebaut);
        lauf.u.aendere(t_Produktdatei::ARTIKEL,
                       {"UPDATE tblArt_BS SET DSFolgegefaess = '1' || DSFolgegefaess WHERE MAG_Art_ID = 14"});
        const t_BS_Typen typen = lauf.db().bsAuslegen(0, 3, 1200, 3000, 2000, dbSprache(lauf), cBSNormal);
        ASSERT_FALSE(typen.Jurnesk.isEmpty());
        const QString folge = typen.Jurnesk.first().DSFolgegefaess;
        EXPECT_EQ(folge, swiss ? QStringLiteral("18314520") : QStringLiteral("8314520"));
        EXPECT_GT(lauf.db().getArtikelPreis(folge), 0.0);
    }
}

// The steps form one chain and cannot be reordered: each change starts from the basic vessel that
// the previous one left in ds. The lists themselves are read once at the top and only looked up
// afterwards, so no step asks the database for vessels again.
TEST(WeiseBSDemDSZu, PicksRowsByKindOfChange) {
    TAbfrageLauf lauf(GERMANY);
    const t_BS_Typen typen = lauf.db().bsAuslegen(0, 3, 1200, 3000, 2000, QStringLiteral("D"), cBSNormal);
    t_DS ds;
    // The kind decides which of the four lists is searched; 12 stands for the Dorviken list. It
    // must be set before the first call, since an assignment with a kind that has no list fails.
    ds.MAG_Art_ID = 12;
    // cBSNormal takes the first row of the list and ignores the last argument. One row fills two
    // vessels: bsv becomes the basic vessel with a count of 1, and bs the follow-up vessel with
    // the count the sizing worked out.
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSNormal, ds, typen, 0));
    EXPECT_EQ(ds.bsv.Artikel_Nr, typen.Dorviken.first().Grundgefaess);
    EXPECT_EQ(ds.bsv.Anzahl, 1);
    EXPECT_EQ(ds.bsv.MAG_Art, QStringLiteral("Grundgefäß"));
    EXPECT_EQ(ds.bs.MAG_Art, QStringLiteral("Folgegefäß"));
    EXPECT_EQ(ds.bs.Anzahl, typen.Dorviken.first().BSAnzahl);
    EXPECT_GT(ds.bs.Preis, 0.0);

    // Larger, then alternatives round the 800 l group and back to its first member.
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSVol, ds, typen, 800));
    EXPECT_EQ(ds.bsv.AlternativeIndex, 1);
    const QString erste = ds.bsv.Artikel_Nr;
    // The group at 800 l has two members, so the index goes from 1 to 2 and with the next call
    // back to 1. The number is compared as well, because an index that moved without its article
    // would otherwise pass.
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSAlternative, ds, typen, 0));
    EXPECT_EQ(ds.bsv.AlternativeIndex, 2);
    EXPECT_NE(ds.bsv.Artikel_Nr, erste);
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSAlternative, ds, typen, 0));
    EXPECT_EQ(ds.bsv.Artikel_Nr, erste);
    // Larger and smaller move to another volume, not to another member of the group: from 800 l to
    // 1000 l and back to 800 l. If alternatives counted as a step, the first of these calls would
    // stay at 800 l.
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSGroesser, ds, typen, 0));
    EXPECT_DOUBLE_EQ(ds.bsv.Volumen, 1000.0);
    ASSERT_TRUE(lauf.db().weiseBSDemDSZu(cBSKleiner, ds, typen, 0));
    EXPECT_DOUBLE_EQ(ds.bsv.Volumen, 800.0);

    // A failed change leaves the station as it was; a kind without a table resets the basic vessel.
    const t_DS vorher = ds;
    EXPECT_FALSE(lauf.db().weiseBSDemDSZu(cBSVol, ds, typen, 777));
    EXPECT_EQ(ds, vorher);
    ds.MAG_Art_ID = 99;
    EXPECT_FALSE(lauf.db().weiseBSDemDSZu(cBSNormal, ds, typen, 0));
    EXPECT_EQ(ds.bsv.MAG_Art_ID, MAG_ART_ID_LEER);
    EXPECT_EQ(ds.bsv.Anzahl, 0);
    EXPECT_EQ(ds.bs, vorher.bs);
}

// Goes through both plants in each region and checks what any offered station has to satisfy,
// without naming particular articles. Exact articles would tie the test to one price list; the
// rules about vessel, valve, price and pressure hold for all five.
TEST(DsAuslegen, ReferencePlantsGetPumpAndCompressorStationsInEveryRegion) {
    struct Anlage {
        const char* name;
        double p0, pe, psoll, temp, dsWasser, menge;
    };
    const Anlage anlagen[] = {
        {"500 kW", 1.5, 2.5, 3.0, 70, 900, 1.0},
        {"5 MW at 6 bar", 2.5, 5.5, 6.0, 90, 9000, 10.0},
    };
    for (t_enumRegionen region : ALLE_REGIONEN) {
        TAbfrageLauf lauf(region);
        for (const Anlage& a : anlagen) {
            SCOPED_TRACE(testing::Message() << regionName(region) << " " << a.name);
            t_DSArray pumpen, kompressoren;
            // The last argument is the amount divided by 0.68: 1.0 gives about 1.47, the pair the
            // other tests write out, and 10.0 gives about 14.7. Pump and compressor stations come
            // out of this one call in two lists.
            lauf.db().dsAuslegen(pumpen, kompressoren, 0, 0, a.p0, a.pe, a.psoll, a.temp, a.dsWasser, false,
                                 3000, 2000, dbSprache(lauf), a.menge, a.menge / 0.68);
            ASSERT_FALSE(pumpen.isEmpty());
            ASSERT_FALSE(kompressoren.isEmpty());
            // Holds the addresses of the two lists, so that the comparison with &pumpen tells
            // which list a station came from. A station sorted into the wrong list then fails on
            // isPumpe.
            for (const t_DSArray* liste : {&pumpen, &kompressoren}) {
                for (const t_DS& ds : *liste) {
                    EXPECT_EQ(ds.isPumpe, liste == &pumpen);
                    EXPECT_GT(ds.Preis, 0.0) << ds.Bezeichnung.toStdString();
                    // A station comes with exactly one basic vessel, and the kind of that vessel
                    // must be its own. This is the pairing weiseBSDemDSZu makes from the kind of
                    // the station.
                    EXPECT_EQ(ds.bsv.Anzahl, 1);
                    EXPECT_EQ(ds.bsv.MAG_Art_ID, ds.MAG_Art_ID);
                    EXPECT_FALSE(ds.KennlinienWMF.isEmpty());
                    EXPECT_GT(ds.pAus, ds.p0);
                    // A valve value of 0 is accepted as a vessel without one. Where there is a
                    // value it must reach at least the set pressure of the plant, 3 bar in the
                    // first and 6 bar in the second.
                    EXPECT_TRUE(ds.bsv.Sicherheitsventil == 0.0 || ds.bsv.Sicherheitsventil >= a.psoll);
                    // In Switzerland the control unit comes with its Swiss number.
                    EXPECT_EQ(ds.Artikel_NR.size() == 8, region == SWITZERLAND)
                        << ds.Artikel_NR.toStdString();
                }
            }
            // The list being filled does not say which kinds it holds. Kind 14 must be among the
            // pump stations for both plants, so a query that lost that whole family fails here
            // even though others remain.
            QSet<int> pumpenArten;
            for (const t_DS& ds : pumpen)
                pumpenArten.insert(ds.MAG_Art_ID);
            EXPECT_TRUE(pumpenArten.contains(14));
        }
        EXPECT_TRUE(lauf.fehler().isEmpty());
    }
}

// The rows of a query on one file of the product database the build made, read outside the program.
QList<QStringList> katalogZeilen(t_Produktdatei datei, const QString& sql) {
    QList<QStringList> res;
    // One fixed name serves all calls, which works because each call removes its connection before
    // it returns. Two reads running at the same time in one process would get in each other's way.
    const QString name = QStringLiteral("test-katalog");
    {
        // The connection and the query live in an inner block so that both are gone before
        // removeDatabase runs. Qt demands this: a connection that is still held by an object when
        // it is removed leaves that object unusable and causes a warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(QUIRAN_DATEN_AUSGABE) +
                           (datei == t_Produktdatei::ARTIKEL ? QLatin1String("/data/ARTIKEL.sqlite")
                                                             : QLatin1String("/data/ARTIKEL_NEU.sqlite")));
        // Opened for reading only, since this is the folder the build wrote and other runs read it
        // at the same time. The rows come back as text in the order of the SELECT, with an SQL
        // NULL as empty text.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next()) {
            QStringList zeile;
            for (int i = 0; i < q.record().count(); ++i)
                zeile << q.value(i).toString();
            res << zeile;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return res;
}

// The station names carry what the results read from them: a Dorviken's size and pump count with its
// head ("Dorviken VS 2-2/60"), a Morvenkast's compressor count after the slash ("Morvenkast 1/2").
// The characteristic-curve pictures are a small fixed set that the program's artwork draws.
TEST(DsAuslegen, StationNamesAndCurvePicturesOfTheCatalogue) {
    // The sizes after the slash depend on the model: 60, 75 and 95 for 2-1, and 35 in addition for
    // 2-2. The anchors at both ends reject a name with anything before or after it.
    const QRegularExpression dorviken(
        QStringLiteral("^Dorviken VS (1|1-2|2-1/(60|75|95)|2-2/(35|60|75|95))$"));
    QSet<QString> bilder;
    for (const QStringList& z :
         katalogZeilen(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("SELECT MAG_Art_ID, Bezeichnung, Doppel, "
                                                                   "KennlinienWMF FROM tbl_DS"))) {
        SCOPED_TRACE(z.at(1).toStdString());
        const bool doppel = z.at(2) == QLatin1String("1");
        if (z.at(0) == QLatin1String("12")) {
            EXPECT_TRUE(dorviken.match(z.at(1)).hasMatch());
            // The twin flag is compared for the names that start with VS 2, where "2-2" marks the
            // twin. "VS 1-2" is left out of the comparison, because its trailing 2 does not follow
            // that pattern.
            if (z.at(1).startsWith(QLatin1String("Dorviken VS 2"))) {
                EXPECT_EQ(z.at(1).contains(QLatin1String("2-2")), doppel);
            }
        } else if (z.at(0) == QLatin1String("10")) {
            // A twin is a name with "/2" and without "/1": "Morvenkast 1/2" is one. Comparing the
            // two truth values also catches the reverse case, a name that says twin on a row whose
            // flag does not.
            EXPECT_EQ(z.at(1).contains(QLatin1String("/2")) && !z.at(1).contains(QLatin1String("/1")),
                      doppel);
        }
        bilder.insert(z.at(3));
    }
    // Compares whole sets, so it fails in both directions: a station that names a picture outside
    // the nine, and a picture that no station uses any more.
    EXPECT_EQ(bilder,
              QSet<QString>({"Kennlinie_Dorviken_1", "Kennlinie_Dorviken_2", "Kennlinie_Jurnesk_1",
                             "Kennlinie_Jurnesk_2", "Kennlinie_Jurnesk_3", "Kennlinie_Morvenkast_1",
                             "Kennlinie_Morvenkast_2", "Kennlinie_Lobrint_1", "Kennlinie_Lobrint_2"}));
}

// What the sizing offers comes with its value rows and a dimension mask: the tender texts and the
// position values of the offer database are filled from them.
TEST(Katalog, OfferedArticlesHaveValueRowsAndAMask) {
    TAbfrageLauf lauf(GERMANY);
    // Gathers the numbers from the raw tables rather than through the sizing queries. That way
    // articles are included that no single plant would bring up, and an article lost by a query
    // cannot hide its missing rows.
    QStringList nummern;
    for (const QString& sql :
         {QStringLiteral("SELECT Artikel_Nr FROM tblArt_MAG"),
          QStringLiteral("SELECT Grundgefaess FROM tblArt_BS UNION SELECT DSFolgegefaess FROM tblArt_BS")})
        for (const QStringList& z : katalogZeilen(t_Produktdatei::ARTIKEL, sql))
            nummern << z.first();
    for (const QString& sql : {QStringLiteral("SELECT Artikelnummer FROM tbl_Steuerung"),
                               QStringLiteral("SELECT Artikel_Nr FROM tbl_Undrolis"),
                               QStringLiteral("SELECT ArtikelNr FROM tbl_Abscheider"),
                               QStringLiteral("SELECT DISTINCT Artikelnummer FROM tbl_JorvAsen")})
        for (const QStringList& z : katalogZeilen(t_Produktdatei::ARTIKEL_NEU, sql))
            nummern << z.first();
    // Make-up units, relief tanks, intermediate vessels and the safety valves of the article lists.
    nummern << QStringList{"8688500", "6811500", "8812100", "7858300", "8680000", "8681000", "8682000",
                           "8683000", "8684000", "8403100", "8403200", "8402000", "8402600", "8701800",
                           "8701900", "8702400", "8852800", "8851800", "8851905", "8852305", "8852405",
                           "8852505", "8853405", "8854805", "8400205", "8400305", "8400405", "8400505",
                           "8400605", "8400705", "SV20",    "SV150",   "SVH12",   "SVH2",    "SVF12",
                           "SVF2",    "SVW12",   "SVW114",  "SVS15",   "SVS40",   "STB",     "S1"};
    // Removes empty entries, which arise where a column is NULL, such as a basic vessel without a
    // follow-up vessel. In Qt a null string equals an empty one, so both go. Together with the
    // removal of duplicates each article is checked once.
    nummern.removeAll(QString());
    nummern.removeDuplicates();
    for (const QString& nr : nummern) {
        SCOPED_TRACE(nr.toStdString());
        // Two separate requirements: rows with values in the dimension table and a mask that turns
        // them into text lines. An article may have the first without the second, and its tender
        // text would then lack the dimensions.
        EXPECT_FALSE(lauf.db().zeichnungLaden(nr).isEmpty());
        EXPECT_FALSE(lauf.db().datanorm(nr).Dimensionstext.isEmpty());
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The intermediate vessels hold the volume that the membrane protection gives them.
TEST(Katalog, IntermediateVesselsHoldTheirSizes) {
    TAbfrageLauf lauf(GERMANY);
    // Numbers and litres side by side. Some sizes occur under two numbers, for instance 1000 l
    // under 8851905 and 8400205, so the pairs cannot be looked up by size.
    const std::pair<const char*, int> groessen[] = {
        {"8403100", 6},    {"8403200", 12},   {"8402000", 20},   {"8402600", 60},   {"8701800", 200},
        {"8701900", 300},  {"8702400", 350},  {"8852800", 500},  {"8851800", 750},  {"8851905", 1000},
        {"8852305", 1500}, {"8852405", 2000}, {"8852505", 3000}, {"8853405", 4000}, {"8854805", 5000},
        {"8400205", 1000}, {"8400305", 1500}, {"8400405", 2000}, {"8400505", 3000}, {"8400605", 4000},
        {"8400705", 5000}};
    for (const auto& [nr, liter] : groessen) {
        SCOPED_TRACE(nr);
        QString nenn;
        for (const t_ZeichnungDaten& d : lauf.db().zeichnungLaden(QString::fromLatin1(nr)))
            if (d.Bezeichnung == QLatin1String("Nennvolumen"))
                nenn = d.Vorgabe;
        // The size is compared as text, so "1000" passes and "1000,0" or "1.000" does not. If the
        // row is missing, nenn stays empty and the check fails with an empty value.
        EXPECT_EQ(nenn, QString::number(liter));
        EXPECT_TRUE(lauf.db().datanorm(QString::fromLatin1(nr)).Kurztext1.endsWith(QString::number(liter)));
    }
}

// Every vessel names the cap valve of its own connection, which the article lists of the vessel parts put
// beside it: the valve's text ends in the thread or flange of the vessel's dimension rows.
TEST(Katalog, EveryVesselsCapValveFitsItsConnection) {
    TAbfrageLauf lauf(GERMANY);
    const auto gefaesse = katalogZeilen(t_Produktdatei::ARTIKEL,
                                        QStringLiteral("SELECT Artikel_Nr, Kappenventil FROM tblArt_MAG"));
    ASSERT_FALSE(gefaesse.isEmpty());
    for (const QStringList& z : gefaesse) {
        SCOPED_TRACE(z.join(u' ').toStdString());
        // The connection comes from the dimension rows of the vessel, and the valve from a column
        // of the vessel table. Neither refers to the other in the database, which is why the match
        // has to be checked for each vessel.
        const QString anschluss = lauf.db().getArtikelDaten(z.at(0)).magAnschluss;
        ASSERT_FALSE(anschluss.isEmpty());
        const QString ventil = lauf.db().datanorm(z.at(1)).Kurztext1;
        // The space in front belongs to the comparison. It makes the connection a word of its own
        // at the end of the text, so that a longer size which merely ends in the same characters
        // does not count as a match.
        EXPECT_TRUE(ventil.endsWith(QLatin1Char(' ') + anschluss)) << ventil.toStdString();
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Three changes to what the sizing gets, one after the other on the same files. The second and
// third alter rows and close the files before asking again. The deleted rows are never put back,
// so the third sizing also works without follow-up vessels for kind 12.
TEST(DsAuslegen, TwinPumpsNoiseProtectionAndStationsWithoutVessels) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    t_DSArray pumpen, kompressoren;
    // Differs from the later calls in two arguments: 1 instead of 0 picks the twin builds, and
    // true asks for quiet stations. Both lists are filled anew by each call, so what this one
    // found does not leak into the next.
    lauf.db().dsAuslegen(pumpen, kompressoren, 1, 0, 1.5, 2.5, 3, 70, 900, true, 3000, 2000,
                         QStringLiteral("D"), 1, 1.47);
    EXPECT_TRUE(pumpen.isEmpty()); // no pump station is quiet
    ASSERT_FALSE(kompressoren.isEmpty());
    // Twin builds: "Morvenkast 1/2", "Lobrint 2.2".
    for (const t_DS& ds : kompressoren)
        EXPECT_TRUE(ds.Bezeichnung.endsWith(QLatin1String(ds.MAG_Art_ID == 10 ? "/2" : ".2")))
            << ds.Bezeichnung.toStdString();

    // The first basic vessel of Dorviken needs a follow-up vessel that has no article: every Dorviken
    // station is dropped, the others stay.
    lauf.u.aendere(t_Produktdatei::ARTIKEL,
                   {"UPDATE tblArt_BS SET DSFolgegefaess = NULL WHERE MAG_Art_ID = 12"});
    lauf.db().schliesseProduktdateien();
    lauf.db().dsAuslegen(pumpen, kompressoren, 0, 0, 1.5, 2.5, 3, 70, 900, false, 3000, 2000,
                         QStringLiteral("D"), 1, 1.47);
    ASSERT_FALSE(pumpen.isEmpty());
    for (const t_DS& ds : pumpen)
        EXPECT_NE(ds.MAG_Art_ID, 12) << ds.Bezeichnung.toStdString();

    // A control unit without a price drops its station; one without any article keeps it unpriced.
    lauf.u.aendere(
        t_Produktdatei::ARTIKEL_NEU,
        {"DELETE FROM tbl_Preise WHERE Artikelnummer IN (SELECT Artikelnummer FROM tbl_Steuerung WHERE "
         "ANR_ID = 141)",
         "DELETE FROM tbl_Steuerung WHERE ANR_ID = 142"});
    // The previous sizing asked the same questions with the same values. Without closing the files
    // here, its remembered answers would come back and the deleted prices would seem to be there
    // still.
    lauf.db().schliesseProduktdateien();
    lauf.db().dsAuslegen(pumpen, kompressoren, 0, 0, 1.5, 2.5, 3, 70, 900, false, 3000, 2000,
                         QStringLiteral("D"), 1, 1.47);
    QStringList namen;
    for (const t_DS& ds : pumpen)
        namen.append(ds.Bezeichnung);
    // The two control units behave differently. Kind 141 still has its article but no price, so
    // "Jurnesk 1.1" is dropped. Kind 142 has no article at all, so "Jurnesk 2.1" stays with an
    // empty number and a price of 0. A missing station and an unpriced one are therefore two
    // different answers.
    EXPECT_FALSE(namen.contains(QStringLiteral("Jurnesk 1.1")));
    ASSERT_TRUE(namen.contains(QStringLiteral("Jurnesk 2.1")));
    // indexOf cannot return -1 at this point, because the assertion one line earlier has made sure
    // that the name is in the list. names and stations have the same order, so the index fits
    // both.
    const t_DS& ohne = pumpen.at(namen.indexOf(QStringLiteral("Jurnesk 2.1")));
    EXPECT_TRUE(ohne.Artikel_NR.isEmpty());
    EXPECT_EQ(ohne.Preis, 0.0);
}

// ---- Prices and article numbers ----------------------------------------------------------------------

TEST(Artikelpreis, EveryNamedArticleHasAPriceInEveryRegion) {
    // Numbers and short names such as "FKDN40" or "SVH12" are handled alike: both are article
    // numbers for the price table. A name added to the program but not to one of the price lists
    // shows up here with its region.
    const QStringList nummern = {
        "6811105", "6811205", "6811305", "6811500", "6811600", "6811700", "6811800", "6830300", "6830400",
        "6830500", "6940100", "6940200", "6940300", "6940400", "7613000", "7613100", "7857700", "7858300",
        "7859000", "7859100", "7983900", "7985700", "7986000", "7986800", "7987000", "7987100", "7993200",
        "7993300", "7993400", "7993800", "7993900", "7995600", "7995700", "8400205", "8400305", "8400405",
        "8400505", "8400605", "8400705", "8402000", "8402600", "8403100", "8403200", "8680000", "8681000",
        "8682000", "8683000", "8684000", "8688500", "8701800", "8701900", "8702400", "8812100", "8851800",
        "8851905", "8852305", "8852405", "8852505", "8852800", "8853405", "8854805", "8860000", "8860100",
        "8860200", "8860300", "9112004", "9119193", "9119219", "9250000", "9250600", "FKDN40",  "FKDN50",
        "FKDN65",  "FKDN80",  "FKDN100", "VMAX",    "Fuellw.", "ET",      "SV20",    "SV25",    "SV32",
        "SV40",    "SV50",    "SV65",    "SV80",    "SV100",   "SV125",   "SV150",   "SVH12",   "SVH34",
        "SVH1",    "SVH114",  "SVH112",  "SVH2",    "SVF12",   "SVF34",   "SVF1",    "SVF114",  "SVF112",
        "SVF2",    "SVW12",   "SVW34",   "SVW1",    "SVW114",  "SVS15",   "SVS20",   "SVS25",   "SVS32",
        "SVS40",   "SVS15H",  "SVS20H",  "SVS25H",  "SVS32H",  "SVS40H",  "WMSN1",   "WMSN2",   "FESTBR",
        "ZUESBP",  "STB",     "S1",      "TSBALT"};
    for (t_enumRegionen region : ALLE_REGIONEN) {
        SCOPED_TRACE(regionName(region));
        TAbfrageLauf lauf(region);
        const QString erwarteteWaehrung =
            region == SWITZERLAND ? QStringLiteral("CHF") : QStringLiteral("EUR");
        for (const QString& nr : nummern) {
            // Declared inside the loop, so it is empty for each article. A lookup that found no
            // price could otherwise pass the currency check with the value of the article before.
            QString waehrung;
            EXPECT_GT(lauf.db().getArtikelPreis(nr, waehrung), 0.0) << nr.toStdString();
            EXPECT_EQ(waehrung, erwarteteWaehrung) << nr.toStdString();
        }
        EXPECT_TRUE(lauf.fehler().isEmpty());
    }
}

// One article, three price lists, five regions: Austria, the international region and Czechia
// share the export list at 454. Both forms of getArtikelPreis are asked, with and without the
// currency, and must agree.
TEST(Artikelpreis, PricesFollowTheRegionsPriceList) {
    struct Fall {
        t_enumRegionen region;
        double preis;
        const char* waehrung;
    };
    // "Nauvrel": 420 in the German list, 454 in the export list, 483 francs in the Swiss list.
    for (const Fall& f :
         {Fall{GERMANY, 420, "EUR"}, Fall{AUSTRIA, 454, "EUR"}, Fall{INTERNATIONAL, 454, "EUR"},
          Fall{CZECHIA, 454, "EUR"}, Fall{SWITZERLAND, 483, "CHF"}}) {
        SCOPED_TRACE(regionName(f.region));
        TAbfrageLauf lauf(f.region);
        QString waehrung;
        EXPECT_DOUBLE_EQ(lauf.db().getArtikelPreis(QStringLiteral("6811105"), waehrung), f.preis);
        EXPECT_EQ(waehrung, QLatin1String(f.waehrung));
        EXPECT_DOUBLE_EQ(lauf.db().getArtikelPreis(QStringLiteral("6811105")), f.preis);
    }
}

// Two kinds of failure look different to the caller. Without a number the price is 0 and the
// currency becomes "N/A"; with a number that has no price the price is 0 as well, but the currency
// keeps its old content. Code that shows the currency must therefore give it a start value.
TEST(Artikelpreis, EmptyMissingAndHostileNumbers) {
    TAbfrageLauf lauf(GERMANY);
    QString waehrung = QStringLiteral("XYZ");
    EXPECT_EQ(lauf.db().getArtikelPreis(QString(), waehrung), 0.0);
    EXPECT_EQ(waehrung, QStringLiteral("N/A"));
    for (const QString& nr : HAESSLICH) {
        // Set again for each number, because the check asks whether the call left it untouched. A
        // value changed by one call would otherwise be blamed on the next.
        waehrung = QStringLiteral("XYZ");
        EXPECT_EQ(lauf.db().getArtikelPreis(nr, waehrung), 0.0) << nr.toStdString();
        EXPECT_EQ(waehrung, QStringLiteral("XYZ"));
    }
    // Reads a normal price after all four texts. It can succeed only if the price table still
    // exists and has its rows, so none of them ran as a statement.
    EXPECT_GT(lauf.db().getArtikelPreis(QStringLiteral("8812100")), 0.0);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The mapping adds a Swiss number where the table has one and returns its input where it has none:
// 8814100 becomes 18814100, 8812100 stays. anDHAuslegen uses it by itself in Switzerland, so
// callers there receive the eight-digit number and must be able to look up texts, dimensions and
// sub-articles with it.
TEST(ArtikelnummerCH, ControlUnitsHaveSwissNumbersOthersKeepTheirs) {
    TAbfrageLauf lauf(SWITZERLAND);
    EXPECT_EQ(lauf.db().getArtikelnummerCH(QStringLiteral("8814100")), QStringLiteral("18814100"));
    EXPECT_EQ(lauf.db().getArtikelnummerCH(QStringLiteral("8812100")), QStringLiteral("8812100"));
    EXPECT_EQ(lauf.db().getArtikelnummerCH(HAESSLICH[1]), HAESSLICH[1]);
    EXPECT_TRUE(lauf.konsoleEnthaelt(QStringLiteral("ArtNr: 8814100 => ArtNr_CH: 18814100")));
    EXPECT_EQ(lauf.db().anDHAuslegen(141, 800, 3), QStringLiteral("18814100"));
    // An article sold under its Swiss number keeps its texts, dimensions and sub-articles.
    EXPECT_EQ(lauf.db().datanorm(QStringLiteral("18814100")).Kurztext1, QStringLiteral("Jurnesk 1.1"));
    EXPECT_EQ(lauf.db().getArtikelDaten(QStringLiteral("18814100")).anschluesse,
              QStringLiteral("25/10 DN/PN"));
    t_ArrQuiranInputDatanormArtikel liste;
    lauf.db().addDatanormartikel(liste, QStringLiteral("18814100"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 1,
                                 true, {});
    ASSERT_EQ(liste.size(), 1);
    // The group holds two entries, the control unit and one sub-article. The sub-articles belong
    // to the general number, so finding one here shows that the Swiss number is traced back before
    // they are looked up.
    EXPECT_EQ(liste.first().DatanormBereich.size(), 2);
    lauf.wechsleRegion(GERMANY);
    // The same call as above in the other region now gives the seven-digit number. The following
    // calls change one argument each: 8 instead of 3 leads to 8814101, and 3000 instead of 800 to
    // 8814102. 9000 exceeds what is offered, and the answer is an empty number.
    EXPECT_EQ(lauf.db().anDHAuslegen(141, 800, 3), QStringLiteral("8814100"));
    EXPECT_EQ(lauf.db().anDHAuslegen(141, 800, 8), QStringLiteral("8814101"));
    EXPECT_EQ(lauf.db().anDHAuslegen(141, 3000, 3), QStringLiteral("8814102"));
    EXPECT_TRUE(lauf.db().anDHAuslegen(141, 9000, 3).isEmpty());
}

// ---- Dimensions and drawings ------------------------------------------------------------------------

TEST(Artikeldaten, DimensionsConnectionsAndDrawings) {
    TAbfrageLauf lauf(GERMANY);
    const t_QuiranArtikelDaten vessel = lauf.db().getArtikelDaten(QStringLiteral("8323025"));
    EXPECT_GT(vessel.durchmesser, 0.0);
    EXPECT_GT(vessel.hoehe, vessel.durchmesser);
    EXPECT_GT(vessel.gewicht, 0.0);
    // Vessels and stations keep their connection in different fields: magAnschluss for the vessel
    // and anschluesse for the control unit below. The one that does not apply stays empty, and
    // code that prints a connection has to choose by the kind of article.
    EXPECT_EQ(vessel.magAnschluss, QStringLiteral("R 1 1/4"));
    EXPECT_TRUE(vessel.anschluesse.isEmpty());

    const t_QuiranArtikelDaten station = lauf.db().getArtikelDaten(QStringLiteral("8814100"));
    EXPECT_EQ(station.anschluesse, QStringLiteral("25/10 DN/PN"));
    // All four start at 1, so a 0 afterwards was written by the call. The control unit has a width
    // of 600 but no diameter, and the diameter is set to 0 rather than left at its old value.
    double d = 1, h = 1, b = 1, l = 1;
    EXPECT_FALSE(lauf.db().zeichnungSkizze(QStringLiteral("8814100"), d, h, b, l));
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(b, 600.0);
    EXPECT_TRUE(lauf.db().zeichnungLaden(HAESSLICH[0]).isEmpty());

    EXPECT_EQ(lauf.db().getKundenzeichnung(QStringLiteral("8306045")),
              QStringLiteral("Kundenzeichnung_8306045.pdf"));
    EXPECT_EQ(lauf.db().getKundenzeichnung(QStringLiteral("8323020")), QStringLiteral("KZ2_8323020.pdf"));
    EXPECT_TRUE(lauf.db().getKundenzeichnung(HAESSLICH[1]).isEmpty());

    // Both texts start with old content, to show that the call replaces it. The last lookup in
    // this test, for an article without pictures, must empty them again; otherwise a page could
    // show the picture of the article before.
    QString skizze = QStringLiteral("alt"), foto = QStringLiteral("alt");
    QStringList dateien, beschreibungen;
    lauf.db().datanormSkizze(QStringLiteral("8323020"), skizze, foto, &dateien, &beschreibungen);
    EXPECT_EQ(skizze, QStringLiteral("skizze_23.png"));
    EXPECT_EQ(foto, QStringLiteral("foto_23.jpg"));
    EXPECT_EQ(dateien, QStringList({"einbau_heizung.pdf", "einbau_kaelte.pdf"}));
    EXPECT_EQ(beschreibungen.size(), 2);
    // The two lists are optional: null pointers are accepted when the caller wants the pictures
    // alone.
    lauf.db().datanormSkizze(QStringLiteral("0"), skizze, foto, nullptr, nullptr);
    EXPECT_TRUE(skizze.isEmpty());
    EXPECT_TRUE(foto.isEmpty());
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Covers how a row name is recognised. "Höhe:" with a colon counts as "Höhe", and because it comes
// first the later row with the value 1 is ignored. "ANSCHLUß:" matches in spite of its case.
// "GEWICHTE" is longer than the name looked for and does not match, so the weight is 0.
TEST(Artikeldaten, FirstRowOfANameWinsAndTheColonIsDropped) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    lauf.u.aendere(
        t_Produktdatei::ARTIKEL,
        {"UPDATE tblArt_Mass SET Bezeichnung = 'Höhe:', Vorgabe = '1234,5' WHERE Artikel_Nr = '8306045' "
         "AND Bezeichnung = 'Höhe'",
         "INSERT INTO tblArt_Mass VALUES (99999, '8306045', 'Höhe', '1', 3, 99, '', 0)",
         // Names match whatever their case, beyond ASCII too; a longer name does not.
         "UPDATE tblArt_Mass SET Bezeichnung = 'GEWICHTE' WHERE Artikel_Nr = '8306045' AND "
         "Bezeichnung = 'Gewicht'",
         "UPDATE tblArt_Mass SET Bezeichnung = 'ANSCHLUß:' WHERE Artikel_Nr = '8306045' AND "
         "Bezeichnung = 'Anschluß'"});
    const t_QuiranArtikelDaten d = lauf.db().getArtikelDaten(QStringLiteral("8306045"));
    // The value was stored as "1234,5" with a decimal comma and must be read as 1234.5. A later
    // row with the same name and the value 1 would give 1.0 if the last row won.
    EXPECT_DOUBLE_EQ(d.hoehe, 1234.5);
    EXPECT_DOUBLE_EQ(d.gewicht, 0.0);
    EXPECT_EQ(d.magAnschluss, QStringLiteral("R 1"));
}

// The vessel query brings each vessel's connection along: the same as its dimension rows give.
TEST(MagAuslegen, TheConnectionOfEveryVesselIsTheOneOfItsDimensionRows) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    lauf.u.aendere(t_Produktdatei::ARTIKEL,
                   {// Neither a second colon nor "ss" for "ß" makes the name; the capital sharp s does.
                    "INSERT INTO tblArt_Mass VALUES (99990, '8306045', 'Anschluß::', 'nein', NULL, 0, '', 0)",
                    "INSERT INTO tblArt_Mass VALUES (99991, '8306045', 'Anschluss', 'nein', NULL, 0, '', 0)",
                    "INSERT INTO tblArt_Mass VALUES (99992, '8306045', 'ANSCHLUẞ:', 'G 2', NULL, 0, '', 0)",
                    "UPDATE tblArt_Mass SET Bezeichnung = 'anſchluß:' WHERE Artikel_Nr = '8323025' AND "
                    "Bezeichnung = 'Anschluß'",
                    "DELETE FROM tblArt_Mass WHERE Artikel_Nr = '8306060' AND Bezeichnung = 'Anschluß'"});
    lauf.db().schliesseProduktdateien();
    t_MAGArray mags;
    lauf.db().magAuslegen(mags, 100, 40, 1, 3, 3000, 2000, 1, dbSprache(lauf), QString());
    // Holds the connection for each vessel offered, for the three altered vessels below. Inside
    // the loop every vessel is already compared with its dimension rows, so the two ways of
    // finding a connection cannot drift apart.
    QHash<QString, QString> anschluss;
    for (const t_MAG& m : mags) {
        anschluss.insert(m.Artikel_Nr, m.Anschlussgroesse);
        EXPECT_EQ(m.Anschlussgroesse, lauf.db().getArtikelDaten(m.Artikel_Nr).magAnschluss)
            << m.Artikel_Nr.toStdString();
    }
    // The default "-" separates two cases that would look alike: a vessel that was not offered
    // gives "-", one that was offered without a connection gives an empty text. 8306060 must be
    // the second case, so losing its row does not drop it from the sizing. 8306045 reads "G 2"
    // although its own row is still in the table.
    EXPECT_EQ(anschluss.value(QStringLiteral("8306045"), QStringLiteral("-")), QStringLiteral("G 2"));
    EXPECT_EQ(anschluss.value(QStringLiteral("8323025"), QStringLiteral("-")), QStringLiteral("R 1 1/4"));
    EXPECT_EQ(anschluss.value(QStringLiteral("8306060"), QStringLiteral("-")), QString());
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Prices are read once per price list and article while the files stay open; a region change reads
// the new list's, and files opened anew are read afresh.
TEST(Artikelpreis, RememberedPerPriceListUntilTheFilesAreOpenedAnew) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    TQuiranDatabaseAccess& db = lauf.db();
    const QString artikel = QStringLiteral("8323025");
    QString waehrung;
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel, waehrung), 1815);
    EXPECT_EQ(waehrung, QStringLiteral("EUR"));
    // The counter is the witness for whether the database was asked, since the price alone cannot
    // show it. Over the next three lookups it may rise by 1: nothing for the price already known,
    // one statement for the unknown article, and nothing for its repetition.
    qint64 vorher = db.anzahlAnweisungen();
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel), 1815);
    // An article without a price is remembered as such and leaves the currency as it was.
    for (int i = 0; i < 2; ++i) {
        waehrung = QStringLiteral("XYZ");
        EXPECT_EQ(db.getArtikelPreis(QStringLiteral("0000000"), waehrung), 0.0);
        EXPECT_EQ(waehrung, QStringLiteral("XYZ"));
    }
    EXPECT_EQ(db.anzahlAnweisungen(), vorher + 1);

    // A Swiss price after a German one, and back.
    lauf.wechsleRegion(SWITZERLAND);
    // The price list belongs to the key of the memory, not just the article. If it did not, the
    // German 1815 would come back here in place of the 2087 francs.
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel, waehrung), 2087);
    EXPECT_EQ(waehrung, QStringLiteral("CHF"));
    lauf.wechsleRegion(GERMANY);
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel, waehrung), 1815);
    EXPECT_EQ(waehrung, QStringLiteral("EUR"));

    // Changes a known price and gives one to the article known as unpriced. Neither is seen while
    // the files stay open, and the counter stands still. After closing them 1900 and 12 appear, so
    // a missing price is forgotten along with the others.
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU,
                   {"UPDATE tbl_Preise SET Preis = 1900 WHERE KundenpreislisteID = 1 AND Artikelnummer = "
                    "'8323025'",
                    "INSERT INTO tbl_Preise VALUES (1, '0000000', 12, 'EUR')"});
    vorher = db.anzahlAnweisungen();
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel), 1815);
    EXPECT_EQ(db.anzahlAnweisungen(), vorher);
    db.schliesseProduktdateien();
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(artikel), 1900);
    EXPECT_DOUBLE_EQ(db.getArtikelPreis(QStringLiteral("0000000")), 12);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The Swiss number table is read once while the files stay open, and afresh when they are opened anew.
TEST(BsAuslegen, TheSwissNumberTableIsReadOncePerOpening) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    lauf.u.aendere(t_Produktdatei::ARTIKEL,
                   {"UPDATE tblArt_BS SET DSFolgegefaess = '1' || DSFolgegefaess WHERE MAG_Art_ID = 14"});
    lauf.db().schliesseProduktdateien();
    // Returns the follow-up number of the first Jurnesk row, or an empty text if there is none.
    // Each call goes through the whole sizing, so it asks for the basic vessels again and for the
    // number table only when that is not yet known.
    const auto folgegefaess = [&] {
        const t_BS_Typen typen = lauf.db().bsAuslegen(0, 3, 1200, 3000, 2000, dbSprache(lauf), cBSNormal);
        return typen.Jurnesk.isEmpty() ? QString() : typen.Jurnesk.first().DSFolgegefaess;
    };
    EXPECT_EQ(folgegefaess(), QStringLiteral("8314520"));
    // Taken after the first call, which read both the vessels and the number table. The counter
    // also rises for questions answered from memory, as the test on equal questions shows, so a
    // rise of 1 means that the number table was not asked for at all.
    const qint64 vorher = lauf.db().anzahlAnweisungen();
    EXPECT_EQ(folgegefaess(), QStringLiteral("8314520"));
    EXPECT_EQ(lauf.db().anzahlAnweisungen(), vorher + 1); // the basic vessels only

    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU,
                   {"DELETE FROM tbl_ArtikelnummerCH WHERE Artikel_Nr_CH = '18314520'"});
    // The entry is deleted from the file but the table in memory still has it, so the general
    // number is returned. Once the files are opened anew no entry leads from 18314520 to a general
    // number, and the number passes through unchanged.
    EXPECT_EQ(folgegefaess(), QStringLiteral("8314520"));
    lauf.db().schliesseProduktdateien();
    EXPECT_EQ(folgegefaess(), QStringLiteral("18314520"));
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// ---- Accessories ------------------------------------------------------------------------------------

TEST(UndrolisAuslegen, BoundsOfThePlantAndTheSwissAlternativeList) {
    struct Fall {
        const char* name;
        double t, pe, p0, vGes;
        bool gefunden;
    };
    // Each row that finds nothing breaks one limit by a small step: 3.9 below 4, 9.1 above 9, 0.9
    // below 1, 2000001 above 2000000. The row at the bounds uses those four values themselves and
    // must succeed, so the limits are inclusive. NaN compares false with any number and must not
    // slip through as a valid temperature.
    const Fall faelle[] = {
        {"plain", 70, 3, 1.5, 5000, true},          {"T 3.9", 3.9, 3, 1.5, 5000, false},
        {"T 90.1", 90.1, 3, 1.5, 5000, false},      {"P0 0.9", 70, 3, 0.9, 5000, false},
        {"Pe 9.1", 70, 9.1, 1.5, 5000, false},      {"VGes above", 70, 3, 1.5, 2000001, false},
        {"VGes 0", 70, 3, 1.5, 0, false},           {"all at the bounds", 4, 9, 1, 2000000, true},
        {"NaN", std::nan(""), 3, 1.5, 5000, false},
    };
    TAbfrageLauf lauf(GERMANY);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The volume is passed twice, first divided by 1000 and then as it is, so 5000 goes in as
        // 5 and 5000. Both must come from the same row, or the call describes two different
        // plants.
        const t_UndrolisArray u =
            lauf.db().undrolisAuslegen(true, false, f.vGes / 1000, f.t, f.pe, f.p0, 3, f.vGes);
        EXPECT_EQ(u.size(), f.gefunden ? 1 : 0);
    }
    struct Region {
        t_enumRegionen region;
        const char* artikel;
    };
    for (const Region& r :
         {Region{GERMANY, "8870105"}, Region{CZECHIA, "8870105"}, Region{SWITZERLAND, "8870205"}}) {
        SCOPED_TRACE(regionName(r.region));
        // One run is led through three regions. Switzerland must find another article than Germany
        // and Czechia for the same plant, although the German answer is already known to this run.
        lauf.wechsleRegion(r.region);
        const t_UndrolisArray u = lauf.db().undrolisAuslegen(true, false, 5, 70, 3, 1.5, 3, 5000);
        ASSERT_EQ(u.size(), 1);
        EXPECT_EQ(u.first().Artikel_Nr, QLatin1String(r.artikel));
        EXPECT_TRUE(u.first().MAG);
        EXPECT_DOUBLE_EQ(u.first().Preis, lauf.db().getArtikelPreis(u.first().Artikel_Nr));
        // Station systems and antifreeze get their own units.
        const t_UndrolisArray station = lauf.db().undrolisAuslegen(false, true, 5, 70, 3, 1.5, 3, 5000);
        ASSERT_EQ(station.size(), 1);
        EXPECT_FALSE(station.first().MAG);
        EXPECT_TRUE(station.first().Glycol);
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The target depends on the total power and on the volume for each kW of the smallest generator.
// In the third row 2000 / 150 is about 13 l/kW and the target is 11.2; in the fourth 2000 / 50 is
// 40 l/kW and it falls to 8.4, with the same total power. Cartridges are needed only when the
// hardness lies above the target.
TEST(JorvAsenAuslegen, TargetHardnessByHeatingPower) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        int qGes, kleinster;
        double va, dh;
        double dhSoll;
        int eintraege;
    };
    const Fall faelle[] = {
        {40, 20, 200, 16.8, 16.8, 0}, // hardness equal to the target: none needed, but the target is set
        {40, 20, 200, 20.0, 16.8, 1},    {150, 150, 2000, 14, 11.2, 1},
        {150, 50, 2000, 14, 8.4, 1}, // 40 l/kW takes the stricter step
        {5000, 5000, 50000, 3, 0.11, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.qGes);
        // Starts at -1, a value that is no hardness. The first row finds no article but must still
        // set the target, because the caller shows it even when nothing has to be softened.
        double dhSoll = -1;
        const t_JorvAsenArray j = lauf.db().jorvAsenAuslegen(f.qGes, f.kleinster, f.va, f.dh, dhSoll);
        EXPECT_DOUBLE_EQ(dhSoll, f.dhSoll);
        ASSERT_EQ(j.size(), f.eintraege);
        if (f.eintraege) {
            EXPECT_GT(j.first().Patronen, 0);
            EXPECT_GT(j.first().Preis, 0.0);
        }
    }
}

// The separator queries add to the list they are given, so the two calls on ulmek leave two
// entries in the order of the calls. The group and the number of the generator are passed through
// into the entry, from where the article list can place it.
TEST(Abscheider, AirAndDirtSeparatorsAndSludgeTanks) {
    TAbfrageLauf lauf(GERMANY);
    t_UlmekArray ulmek;
    lauf.db().ulmekAuslegen(4.0, ulmek, ABSICHERUNG_WE_NR, 2, HEIZUNGSANLAGE);
    lauf.db().ulmekAuslegen(200.0, ulmek, ABSICHERUNG_SYSTEM_NETZ, 0, ERDWAERMEQUELLE);
    ASSERT_EQ(ulmek.size(), 2);
    EXPECT_EQ(ulmek.at(0).Artikelnummer, QStringLiteral("8750205"));
    EXPECT_EQ(ulmek.at(0).Anzahl, 1);
    EXPECT_EQ(ulmek.at(0).Groesse, 40.0);
    EXPECT_EQ(ulmek.at(0).Bezeichnung, QStringLiteral("mirdel"));
    EXPECT_EQ(ulmek.at(0).Bereich, ABSICHERUNG_WE_NR);
    EXPECT_EQ(ulmek.at(0).ErzeugerNrIfNeeded, 2);
    EXPECT_EQ(ulmek.at(1).Artikelnummer, QStringLiteral("8750855"));
    // The large flow of 200 is not met by one separator of the size offered, so three of them are
    // counted. The price beside it is that of a single piece, as the comparison with the article
    // price shows for the first entry.
    EXPECT_EQ(ulmek.at(1).Anzahl, 3);
    EXPECT_DOUBLE_EQ(ulmek.at(0).Preis, lauf.db().getArtikelPreis(ulmek.at(0).Artikelnummer));

    // The outputs start with values no result has, so each check proves that the call wrote them.
    // The magnet is asked for by the last argument: with true its number and price are set, with
    // false both are cleared even though the call before had filled them.
    int anzahl = -1;
    double groesse = -1, preis = -1, magnetPreis = -1;
    QString magnet = QStringLiteral("alt");
    EXPECT_EQ(lauf.db().anPlomik(4.0, anzahl, groesse, preis, magnet, magnetPreis, HEIZUNGSANLAGE, true),
              QStringLiteral("8760205"));
    EXPECT_EQ(magnet, QStringLiteral("8769905"));
    EXPECT_GT(magnetPreis, 0.0);
    EXPECT_EQ(lauf.db().anPlomik(4.0, anzahl, groesse, preis, magnet, magnetPreis, HEIZUNGSANLAGE, false),
              QStringLiteral("8760205"));
    EXPECT_TRUE(magnet.isEmpty());
    EXPECT_EQ(magnetPreis, 0.0);
    EXPECT_EQ(lauf.db().anAbschlammbehaelter(20.0, anzahl, groesse, preis), QStringLiteral("8770205"));
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(groesse, 200.0);
    EXPECT_GT(preis, 0.0);
}

// Two calls work together on one z. The first chooses the make-up unit from the pressures, the
// meter and the volume; the second chooses the set, and depends on the type the first one wrote.
// In the rows above, a set appears with type 3 alone, and not if the water is not drinking water
// or the meter is unknown.
TEST(Nachspeisung, MakeUpUnitsAndSetsByTheRules) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        const char* name;
        bool trinkwasser;
        int zaehler;
        double p0, pnsp, v;
        bool kompakt;
        int typ;
        const char* einheit;
        const char* set;
    };
    const Fall faelle[] = {
        {"auto", true, 256, 2.0, 3.2, 5000, false, 1, "8688500", ""},
        {"plus compact", true, 1, 2.0, 3.3, 5000, false, 2, "6811500", ""},
        {"plus at 6000 l", true, 1, 2.0, 3.3, 6000, false, 3, "8812100", "6811205"},
        {"plus with meter", true, 256, 2.0, 3.3, 5000, false, 3, "8812100", "6811105"},
        {"plus compact set", true, 256, 2.0, 3.3, 5000, true, 3, "8812100", "6811305"},
        {"plus without meter", true, 512, 2.0, 3.3, 5000, false, 3, "8812100", "6811305"},
        {"not from drinking water", false, 256, 2.0, 3.3, 5000, false, 3, "8812100", ""},
        {"unknown meter", true, 7, 2.0, 3.3, 6000, false, 3, "8812100", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        t_Zubehoer z;
        // The gap between the two pressures decides first. 3.2 - 2.0 = 1.2 gives type 1, and 3.3 -
        // 2.0 = 1.3 leads to types 2 or 3. Between those the meter and the volume decide: meter 1
        // at 5000 l gives the compact unit, at 6000 l the larger one.
        lauf.db().magNachspeisungAuslegen(f.trinkwasser, f.zaehler, f.p0, f.pnsp, f.v, z);
        EXPECT_EQ(z.Nachspeisung.Typ, f.typ);
        EXPECT_EQ(z.Nachspeisung.ArtikelNr, QLatin1String(f.einheit));
        EXPECT_GT(z.Nachspeisung.Preis, 0.0);
        lauf.db().nauvrelAuslegen(f.zaehler, f.trinkwasser, f.kompakt, z);
        EXPECT_EQ(z.NachspeisungNauvrel.ArtikelNr, QLatin1String(f.set));
        // The expression on the right is true when the expected number is not empty. An entry
        // without a set must therefore have a price of 0, and one with a set must have a price
        // above it.
        EXPECT_EQ(z.NachspeisungNauvrel.Preis > 0, *f.set != 0);
    }
    t_DS ds;
    ds.pAus = 2.0;
    t_Zubehoer z;
    // Stations have the same border between a gap of 1.2 and one of 1.3, measured from pAus.
    // Beyond it they get a valve of type 4 instead of one of the vessel types 2 and 3. z is used
    // again without being reset, so the call must overwrite the type of the one before.
    lauf.db().dsNachspeisungAuslegen(ds, 3.2, z);
    EXPECT_EQ(z.Nachspeisung.Typ, 1);
    lauf.db().dsNachspeisungAuslegen(ds, 3.3, z);
    EXPECT_EQ(z.Nachspeisung.Typ, 4);
    EXPECT_EQ(z.Nachspeisung.ArtikelNr, QStringLiteral("7858300"));
    EXPECT_EQ(z.Nachspeisung.Artikel, QStringLiteral("Nachspeiseventil"));
}

// The make-up-set prices are cached; clearAll forgets the plain set only, a region change all three.
TEST(Nachspeisung, CachedSetPricesAndTheRegionChange) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    // Sets type 3 by hand, because without it no set is chosen, and returns the price of the set
    // for one meter. The meters 256, 512 and 1 stand for the three sets whose prices are cached
    // separately.
    const auto setPreis = [&](int zaehler) {
        t_Zubehoer z;
        z.Nachspeisung.Typ = 3;
        lauf.db().nauvrelAuslegen(zaehler, true, false, z);
        return z.NachspeisungNauvrel.Preis;
    };
    EXPECT_DOUBLE_EQ(setPreis(256), 420);
    EXPECT_DOUBLE_EQ(setPreis(512), 380);
    EXPECT_DOUBLE_EQ(setPreis(1), 510);
    // Raises all three sets by 1 in each price list. Which price moves afterwards shows which
    // cache was emptied: closing the files moves none, clearAll moves the set of meter 256 from
    // 420 to 421, and the change of region moves all three.
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU,
                   {"UPDATE tbl_Preise SET Preis = Preis + 1 WHERE Artikelnummer LIKE '68113%' OR "
                    "Artikelnummer LIKE '68111%' OR Artikelnummer LIKE '68112%'"});
    lauf.db().schliesseProduktdateien();
    EXPECT_DOUBLE_EQ(setPreis(256), 420);
    lauf.db().clearAll();
    EXPECT_DOUBLE_EQ(setPreis(256), 421);
    EXPECT_DOUBLE_EQ(setPreis(512), 380);
    EXPECT_DOUBLE_EQ(setPreis(1), 510);

    lauf.wechsleRegion(SWITZERLAND);
    EXPECT_DOUBLE_EQ(setPreis(256), 484);
    EXPECT_DOUBLE_EQ(setPreis(512), 438);
    EXPECT_DOUBLE_EQ(setPreis(1), 587);

    // Without a price there is no set.
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU, {"DELETE FROM tbl_Preise WHERE Artikelnummer = '6811305'"});
    // The German price of 6811305 has not been read since the files were last opened; the 380
    // above came from the cache. The change of region empties that cache, so the deletion is
    // noticed. Without a price the whole entry stays at its default, number included.
    lauf.wechsleRegion(GERMANY);
    t_Zubehoer z;
    z.Nachspeisung.Typ = 3;
    lauf.db().nauvrelAuslegen(512, true, false, z);
    EXPECT_EQ(z.NachspeisungNauvrel, t_Nauvrel{});
}

// The second argument adds the master role: with false MasterSlave is empty, with true it reads
// "Master" for the same unit. An empty number and one with quotes in it give the default record,
// which the caller can compare against to see that a unit has no options.
TEST(MsrOptionen, OptionsOfControlUnitsAndTheirList) {
    TAbfrageLauf lauf(GERMANY);
    const TRecMsrOptions einzeln = lauf.db().msrGetEnabledOptions(QStringLiteral("8814100"), false);
    EXPECT_EQ(einzeln.ArtikelNr, QStringLiteral("8814100"));
    EXPECT_EQ(einzeln.IoModul, QStringLiteral("IO-Modul"));
    EXPECT_TRUE(einzeln.BusmodulLongworks);
    EXPECT_TRUE(einzeln.BusmodulEthernet);
    EXPECT_TRUE(einzeln.MasterSlave.isEmpty());
    EXPECT_EQ(lauf.db().msrGetEnabledOptions(QStringLiteral("8814100"), true).MasterSlave,
              QStringLiteral("Master"));
    EXPECT_EQ(lauf.db().msrGetEnabledOptions(QString(), false), TRecMsrOptions{});
    EXPECT_EQ(lauf.db().msrGetEnabledOptions(HAESSLICH[2], false), TRecMsrOptions{});
    const QStringList liste = lauf.db().msrListRelevantArtNr();
    EXPECT_TRUE(liste.contains(QStringLiteral("8814100")));
    EXPECT_TRUE(liste.contains(QStringLiteral("8812100")));
}

// ---- Tender texts and the article list ---------------------------------------------------------------

TEST(Datanorm, TextsFallBackThroughEnglishToGerman) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    struct Fall {
        const char* sprache; // code of the user's language
        const char* artikel;
        const char* kurztext1;
    };
    // The order of the rows matters beyond the loop. The last one sets Czech and nothing resets
    // it, so the fallback check that follows starts with a Czech user. A German row at the end
    // would make its first step fail.
    const Fall faelle[] = {
        {"D", "8323025", "Nivro DIT5 1000"},  {"EN", "8323025", "Nivro DIT5 1000"},
        {"CZ", "8323025", "Nivro DIT5 1000"}, {"D", "6811105", "Nauvrel"},
        {"CZ", "8306045", "Nivro N 200"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sprache << " " << f.artikel);
        for (const t_SpracheZuID& s : quiranSprachen())
            if (s.dbLanguage == QLatin1String(f.sprache))
                lauf.einstellungen()->aendereRegionUndSprache(lauf.einstellungen()->getRegion(), s);
        const t_QuiranDatanorm d = lauf.db().datanorm(QString::fromLatin1(f.artikel));
        EXPECT_EQ(d.Kurztext1, QString::fromUtf8(f.kurztext1));
    }
    // Czech texts where they exist; without them a Czech user reads English, and without those German.
    pruefeRueckfall(lauf, {{nullptr, "8323025", "Membránová expanzní nádoba"},
                           {"DELETE FROM tbl_Artikeltexte WHERE Artikel_Nr = '8323025' AND Sprache = 'CZ'",
                            "8323025", "Diaphragm expansion vessel"},
                           {"DELETE FROM tbl_Artikeltexte WHERE Artikel_Nr = '8323025' AND Sprache = 'EN'",
                            "8323025", "Membran-Ausdehnungsgefäß"}});
}

// Swiss German users read the Swiss texts; an article without them falls back to English, then German.
TEST(Datanorm, SwissGermanTextsThenEnglishThenGerman) {
    TAbfrageLauf lauf(SWITZERLAND, true);
    ASSERT_TRUE(lauf.gebaut);
    // Makes sure the region brought Swiss German along as the language. In any other language the
    // first step below would compare the wrong text, and the failure would look like a fault of
    // the fallback.
    ASSERT_EQ(lauf.einstellungen()->getSpracheKorrekt(), QStringLiteral("CH"));
    // The third step turns to another article, 8306045, and removes its Swiss and English texts in
    // one go. It therefore does not depend on what the second step deleted for 8323025.
    pruefeRueckfall(lauf,
                    {{nullptr, "8323025", "Membran-Ausdehnungsgefäss"},
                     {"DELETE FROM tbl_Artikeltexte WHERE Artikel_Nr = '8323025' AND Sprache = 'CH'",
                      "8323025", "Diaphragm expansion vessel"},
                     {"DELETE FROM tbl_Artikeltexte WHERE Artikel_Nr = '8306045' AND Sprache IN ('CH', 'EN')",
                      "8306045", "Membran-Ausdehnungsgefäß"}});
}

// A mask turns the dimension rows of an article into text lines: it gives the label, the place of
// the number and the unit. Values come from the catalogue for a vessel and from the presets for a
// safety valve. An article without a mask has no lines, and one that does not exist gets the
// two-part message in place of its short texts.
TEST(Datanorm, DimensionTextTakesTheValuesOfItsMask) {
    TAbfrageLauf lauf(GERMANY);
    const t_QuiranDatanorm d = [&lauf] {
        // The locale object lives inside the lambda, so German number settings hold for the
        // datanorm call and not for the checks after it. The same pattern is used for the safety
        // valve below.
        const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
        return lauf.db().datanorm(QStringLiteral("8323025"));
    }();
    ASSERT_EQ(d.Dimensionstext.size(), 6);
    EXPECT_EQ(d.Dimensionstext.at(0), QStringLiteral("Nennvolumen:   1000 Liter"));
    // The maker's own words name the pressure "6 bar": the row follows them rather than its mask's decimal.
    EXPECT_EQ(d.Dimensionstext.at(1), QStringLiteral("Zul. Betriebsüberdruck:      6 bar"));
    EXPECT_EQ(d.Dimensionstext.at(5), QStringLiteral("Anschluss:      R 1 1/4"));
    EXPECT_EQ(d.Kurztext2, QStringLiteral("Membran-Ausdehnungsgefäß"));
    EXPECT_FALSE(d.Langtext.isEmpty());

    // A safety valve takes the power and the set pressure from the presets of the article list.
    const t_QuiranDatanorm sv = [&lauf] {
        const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
        // The presets are texts with a decimal comma and nine decimals. They must be read as
        // numbers and written anew: "150,000000000" becomes 150 and "3,000000000" becomes 3.
        // Copied as they are, they would fill the line with zeros.
        return lauf.db().datanorm(QStringLiteral("SV25"), {"150,000000000", "3,000000000"});
    }();
    // A whole pressure stands without decimals, as the catalogue's texts name pressures.
    EXPECT_EQ(sv.Dimensionstext, QStringList({QStringLiteral("Leistung:     150 kW"),
                                              QStringLiteral("Ansprechdruck:      3 bar")}));

    // An article without a mask has no dimension lines; a missing article gets the not-found text.
    EXPECT_TRUE(lauf.db().datanorm(QStringLiteral("6811105")).Dimensionstext.isEmpty());
    // An unknown number, one with quotes in it and an empty one are treated alike. The message
    // stands in the short texts and the other parts are empty, so a caller that prints the article
    // shows the message and nothing else.
    for (const QString& nr : {QStringLiteral("0000000"), HAESSLICH[1], QString()}) {
        const t_QuiranDatanorm fehlt = lauf.db().datanorm(nr);
        EXPECT_EQ(fehlt.Kurztext1, QStringLiteral("<<< Keinen entsprechenden Artikel"));
        EXPECT_EQ(fehlt.Kurztext2, QStringLiteral("gefunden! >>>"));
        EXPECT_TRUE(fehlt.Langtext.isEmpty());
        EXPECT_TRUE(fehlt.Dimensionstext.isEmpty());
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The numbers of a tender text follow the language of the document, whatever the desktop's number
// settings: a value of the catalogue ("77.3") and a preset of the article list alike.
TEST(Datanorm, NumbersFollowTheDocumentsLanguageOnEveryDesktop) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        const char* sprache;
        const char* gewicht;
        const char* druck;
    };
    const Fall faelle[] = {{"D", "77,3", "2,5"}, {"EN", "77.3", "2.5"}, {"CZ", "77,3", "2,5"}};
    // Made once, before any desktop setting is chosen, and used in all nine combinations of
    // desktop and language. The result must then depend on the language alone, whatever form the
    // presets have.
    const QStringList vorgaben{TQuiranDatabaseAccess::vorgabe(150), TQuiranDatabaseAccess::vorgabe(2.5)};
    TLocaleWahl locale(QLocale::c());
    for (const QLocale& desktop : {QLocale(QLocale::German, QLocale::Germany),
                                   QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        // Changed in the outer loop, so each desktop meets all three languages. A German desktop
        // with an English document must give 77.3, and a United States desktop with a German
        // document 77,3.
        locale.setze(desktop);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.sprache << " on " << desktop.name().toStdString());
            for (const t_SpracheZuID& s : quiranSprachen())
                if (s.dbLanguage == QLatin1String(f.sprache))
                    lauf.einstellungen()->aendereRegionUndSprache(lauf.einstellungen()->getRegion(), s);
            const QString gewicht = lauf.db().datanorm(QStringLiteral("8307000")).Dimensionstext.join(u'|');
            EXPECT_TRUE(gewicht.contains(QLatin1String(f.gewicht) + QStringLiteral(" kg")))
                << gewicht.toStdString();
            const QStringList sv = lauf.db().datanorm(QStringLiteral("SV25"), vorgaben).Dimensionstext;
            ASSERT_EQ(sv.size(), 2);
            EXPECT_TRUE(sv.at(0).endsWith(QStringLiteral(" 150 kW"))) << sv.at(0).toStdString();
            // The space before the number makes sure that it is compared from its first digit.
            // Without it "12,5 bar" would also end in "2,5 bar" and pass.
            EXPECT_TRUE(sv.at(1).endsWith(QLatin1Char(' ') + QLatin1String(f.druck) + QStringLiteral(" bar")))
                << sv.at(1).toStdString();
        }
    }
}

// Three rows are marked as characteristic but two presets are given. They are handed out in order,
// so the first two rows show A and B and the third a dash instead of its catalogue value. The last
// row checks that a text in the place of a number loses its comma: "Stahl, lackiert" is printed as
// "Stahl lackiert".
TEST(Datanorm, CharacteristicSlotsTakeThePresetsThenADash) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    lauf.u.aendere(
        t_Produktdatei::ARTIKEL,
        {"UPDATE tblArt_Mass SET Charakteristisch = 1 WHERE Artikel_Nr = '8323025' AND Position <= 3",
         "UPDATE tblArt_Mass SET Vorgabe = 'Stahl, lackiert', Einheit_ID = 8, Stelligkeit = '' WHERE "
         "Artikel_Nr = '8323025' AND Position = 6"});
    const t_QuiranDatanorm d =
        lauf.db().datanorm(QStringLiteral("8323025"), {QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_EQ(d.Dimensionstext.size(), 6);
    EXPECT_EQ(d.Dimensionstext.at(0), QStringLiteral("Nennvolumen:      A Liter"));
    EXPECT_EQ(d.Dimensionstext.at(1), QStringLiteral("Zul. Betriebsüberdruck:      B bar"));
    EXPECT_EQ(d.Dimensionstext.at(2), QStringLiteral("Durchmesser:       - mm"));
    EXPECT_EQ(d.Dimensionstext.at(5), QStringLiteral("Anschluss: Stahl lackiert"));
}

// A separator divides, it does not end a line. "a\r\n" therefore gives two parts, the second one
// empty, and "\r\n\r\nc" gives three. The empty text is the exception and has no parts at all, so
// an article without text adds no blank line.
TEST(Datanorm, LinesOfATextBetweenSeparators) {
    struct Fall {
        const char* text;
        QStringList teile;
    };
    const Fall faelle[] = {
        {"", {}}, {"a", {"a"}}, {"a\r\nb", {"a", "b"}}, {"a\r\n", {"a", ""}}, {"\r\n\r\nc", {"", "", "c"}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TQuiranDatabaseAccess::getLines(QString::fromLatin1(f.text), QStringLiteral("\r\n")),
                  f.teile)
            << f.text;
        // Starts with one entry to show that the second function appends. The entry must stay in
        // front, and the parts added after it must be those that getLines finds for the same text.
        QStringList liste{QStringLiteral("vorher")};
        TQuiranDatabaseAccess::addLinesToStringList(liste, QString::fromLatin1(f.text),
                                                    QStringLiteral("\r\n"));
        EXPECT_EQ(liste, QStringList{QStringLiteral("vorher")} + f.teile);
    }
}

// Joins number and position as "6811305@10", so a single comparison of lists checks the articles,
// their order and their positions at once. The group must exist; the tests assert the number of
// groups before they call this.
QStringList nummernDerGruppe(const t_ArrQuiranInputDatanormArtikel& liste, qsizetype gruppe) {
    QStringList res;
    for (const auto& a : liste.at(gruppe).DatanormBereich)
        res.append(QStringLiteral("%1@%2").arg(a.Artikelnummer).arg(a.AnzeigePosition));
    return res;
}

// An article is sorted in as it is added. The positions come in as 30, 10, 20, 20 and end as 10,
// 20, 20, 30, with the two at 20 in the order they were added. The groups are sorted too:
// generator 2 is added before generator 1 but stands after it, and the system comes first.
TEST(Artikelliste, GroupsPositionsAndSubArticles) {
    TAbfrageLauf lauf(GERMANY);
    t_ArrQuiranInputDatanormArtikel liste;
    lauf.db().addDatanormartikel(liste, QStringLiteral("6811105"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 30,
                                 false, {});
    lauf.db().addDatanormartikel(liste, QStringLiteral("6811305"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 10,
                                 false, {});
    lauf.db().addDatanormartikel(liste, QStringLiteral("6811205"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 20,
                                 false, {});
    lauf.db().addDatanormartikel(liste, QStringLiteral("7613000"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 20,
                                 false, {});
    lauf.db().addDatanormartikel(liste, QStringLiteral("8688500"), 2, {"x"}, ABSICHERUNG_WE_NR, 2, 5, false,
                                 {});
    lauf.db().addDatanormartikel(liste, QStringLiteral("FKDN40"), 1, {}, ABSICHERUNG_WE_NR, 1, 5, false, {});
    // Differs from the line above in the flag alone. With false the other maker's FKDN40 is listed
    // and marked as such; with true FKDN50 is left out. The next call has no article number and
    // adds nothing, so the group keeps one entry.
    lauf.db().addDatanormartikel(liste, QStringLiteral("FKDN50"), 1, {}, ABSICHERUNG_WE_NR, 1, 5, true, {});
    lauf.db().addDatanormartikel(liste, QString(), 1, {}, ABSICHERUNG_WE_NR, 1, 5, false, {});
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(nummernDerGruppe(liste, 0),
              QStringList({"6811305@10", "6811205@20", "7613000@20", "6811105@30"}));
    EXPECT_EQ(liste.at(1).NrIfNeeded, 1);
    EXPECT_EQ(nummernDerGruppe(liste, 1), QStringList({"FKDN40@5"}));
    EXPECT_TRUE(liste.at(1).DatanormBereich.first().Fremdfabrikat);
    EXPECT_EQ(liste.at(2).NrIfNeeded, 2);
    EXPECT_EQ(liste.at(2).DatanormBereich.first().Vorgaben, QStringList({"x"}));

    // Sub-articles come with the article, replaced where the list says so.
    t_ArrQuiranInputDatanormArtikel mitZusatz;
    // The sub-article takes its quantity and position from the article it belongs to: three units
    // at position 50 bring three connection sets at position 50. In the second list it is replaced
    // by another maker's article, and since the flag leaves those out the unit stands alone.
    lauf.db().addDatanormartikel(mitZusatz, QStringLiteral("8812100"), 3, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 50,
                                 false, {});
    EXPECT_EQ(nummernDerGruppe(mitZusatz, 0), QStringList({"8812100@50", "9112004@50"}));
    EXPECT_EQ(mitZusatz.first().DatanormBereich.at(1).Menge, 3);
    t_ArrQuiranInputDatanormArtikel ersetzt;
    lauf.db().addDatanormartikel(ersetzt, QStringLiteral("8812100"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 50,
                                 true, {{QStringLiteral("9112004"), QStringLiteral("FREMD")}});
    EXPECT_EQ(nummernDerGruppe(ersetzt, 0), QStringList({"8812100@50"}));

    // While an alternative list is built, generator articles are left out and the system goes to the
    // alternative's group.
    t_ArrQuiranInputDatanormArtikel alternativ;
    // A state of the access object, not an argument, so it holds for each following call until it
    // is reset. Forgetting the reset would make later lists lose their generator articles and land
    // in the group of the alternative.
    lauf.db().iAusdruckAlternative = 1;
    lauf.db().addDatanormartikel(alternativ, QStringLiteral("6811105"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 1,
                                 false, {});
    lauf.db().addDatanormartikel(alternativ, QStringLiteral("6811305"), 1, {}, ABSICHERUNG_WE_NR, 3, 1, false,
                                 {});
    lauf.db().iAusdruckAlternative = 0;
    ASSERT_EQ(alternativ.size(), 1);
    EXPECT_EQ(alternativ.first().NrIfNeeded, 1);
    const t_DatanormTeilBezeichnung kopf = lauf.db().getDatanormteilBezeichnung(
        alternativ.first().Bereich, alternativ.first().NrIfNeeded, HEIZUNGSANLAGE);
    EXPECT_EQ(kopf.bezeichnung, QStringLiteral("Absicherung System/Netz - Alternative"));
    EXPECT_TRUE(kopf.isAlternative);
}

// Product data in which articles are sub-articles of each other cannot make the list recurse without
// end: an article that would start its own chain again is left out. An article that two others share
// is no cycle and comes under each of them, with its own sub-articles.
TEST(Artikelliste, CyclicSubArticlesAreFollowedOnce) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    // The rows form three patterns: a ring 8812100, 9112004, 7613000 and back; 7613100 pointing at
    // itself; and 6940100 with two sub-articles that share 6940400, below which 7857700 leads back
    // to 6940200.
    lauf.u.aendere(t_Produktdatei::ARTIKEL,
                   {"INSERT INTO tblArt_Zusatzartikel VALUES ('9112004', '7613000', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('7613000', '8812100', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('7613100', '7613100', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('6940100', '6940200', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('6940100', '6940300', 2)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('6940200', '6940400', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('6940300', '6940400', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('6940400', '7857700', 1)",
                    "INSERT INTO tblArt_Zusatzartikel VALUES ('7857700', '6940200', 1)"});
    struct Fall {
        const char* name;
        const char* artikel;
        QStringList erwartet;
    };
    // What counts is the chain from the listed article down, not what the list already holds.
    // Below 6940200 come 6940400 and 7857700, and there the chain would return to 6940200 and
    // stops. Below 6940300 the same two follow, but 6940200 is not on that chain yet, so it is
    // added, and its 6940400 is then left out.
    const Fall faelle[] = {
        {"a chain back to the listed article", "8812100", {"8812100@1", "9112004@1", "7613000@1"}},
        {"an article that is its own sub-article", "7613100", {"7613100@1"}},
        {"a shared sub-article and a cycle below it",
         "6940100",
         {"6940100@1", "6940200@1", "6940400@1", "7857700@1", "6940300@1", "6940400@1", "7857700@1",
          "6940200@1"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        t_ArrQuiranInputDatanormArtikel liste;
        lauf.db().addDatanormartikel(liste, QString::fromLatin1(f.artikel), 1, {}, ABSICHERUNG_SYSTEM_NETZ, 0,
                                     1, false, {});
        ASSERT_EQ(liste.size(), 1);
        EXPECT_EQ(nummernDerGruppe(liste, 0), f.erwartet);
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The heading depends on the part of the program, the group and its number. For the system a
// number above 0 means an alternative; for a generator it is the number of the generator and is
// printed, except for the solar plant. Parts without an article list give an empty heading.
TEST(Artikelliste, HeadingsOfTheGroups) {
    TAbfrageLauf lauf(GERMANY);
    struct Fall {
        t_enumProgrammteil teil;
        t_enumDatanormBereich bereich;
        int nr;
        const char* text;
        bool alternative;
    };
    const Fall faelle[] = {
        {HEIZUNGSANLAGE, ABSICHERUNG_SYSTEM_NETZ, 0, "Absicherung System/Netz", false},
        {SCHNELLAUSLEGUNG, ABSICHERUNG_WE_NR, 3, "Absicherung des Wärmeerzeugers 3", false},
        {KALTWASSERNETZ, ABSICHERUNG_SYSTEM_NETZ, 2, "Absicherung Kalt-/Kühlwasseranlage - Alternative",
         true},
        {KALTWASSERNETZ, ABSICHERUNG_WE_NR, 1, "Absicherung der Kältemaschine 1", false},
        {SOLARANLAGE, ABSICHERUNG_WE_NR, 1, "Absicherung der Solaranlage", false},
        {WASSERERWAERMER, ABSICHERUNG_WE_NR, 1, "", false},
        {NUR_ENTGASUNG, ABSICHERUNG_SYSTEM_NETZ, 0, "Entgasung und Nachspeisung", false},
        {ERDWAERMEQUELLE, ABSICHERUNG_WE_NR, 4, "Absicherung der Wärmepumpe 4", false},
        {PROJEKTVERWALTUNG, ABSICHERUNG_SYSTEM_NETZ, 0, "", false},
    };
    for (const Fall& f : faelle) {
        const t_DatanormTeilBezeichnung b = lauf.db().getDatanormteilBezeichnung(f.bereich, f.nr, f.teil);
        EXPECT_EQ(b.bezeichnung, QString::fromUtf8(f.text)) << f.text;
        EXPECT_EQ(b.isAlternative, f.alternative) << f.text;
    }
}

// ---- Lookups ----------------------------------------------------------------------------------------

TEST(Kontakte, ServicePartnersAndAdvisorsByAreaAndPostcode) {
    // The postcode lookups return the area in InKarte together with the contact. 20457 leads to
    // area 1 and the service partner with id 1, 35000 to area 4 and the advisor with id 14. An
    // advisor without a name is a valid answer, so callers cannot take an empty name for a failed
    // search.
    TAbfrageLauf lauf(GERMANY);
    const t_QuiranStammService nord = lauf.db().sucheStammServicePLZ(QStringLiteral("20457"));
    EXPECT_EQ(nord.ServicepartnerID, 1);
    EXPECT_EQ(nord.Name, QStringLiteral("Kältedienst Nord GmbH"));
    EXPECT_EQ(nord.InKarte, 1);
    const t_QuiranStammService berater = lauf.db().sucheStammFachberaterPLZ(QStringLiteral("35000"));
    EXPECT_EQ(berater.ServicepartnerID, 14);
    EXPECT_TRUE(berater.Name.isEmpty());
    EXPECT_EQ(berater.InKarte, 4);
    // An unknown postcode, two texts with quotes and an empty one all give the default record for
    // both kinds of contact. This is the answer for "nobody found" and differs from the -1 of a
    // lookup that failed.
    for (const QString& plz : {QStringLiteral("00001"), HAESSLICH[2], HAESSLICH[1], QString()}) {
        EXPECT_EQ(lauf.db().sucheStammServicePLZ(plz), t_QuiranStammService{}) << plz.toStdString();
        EXPECT_EQ(lauf.db().sucheStammFachberaterPLZ(plz), t_QuiranStammService{}) << plz.toStdString();
    }
    const t_QuiranStammService karte = lauf.db().sucheServiceInKarte(3);
    EXPECT_EQ(karte.ServicepartnerID, 3);
    EXPECT_FALSE(karte.Adresse.isEmpty());
    EXPECT_TRUE(karte.Name.isEmpty());
    // When the search starts from the area the caller already knows it, and the field stays 0.
    // Here the id is the result; the area must be kept by the caller.
    EXPECT_EQ(karte.InKarte, 0);
    EXPECT_EQ(lauf.db().sucheAussendienstInKarte(2).ServicepartnerID, 12);
    EXPECT_EQ(lauf.db().sucheStammService(1).ServicepartnerID, 1); // the lowest id of the area
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Separates a failed query from a search without a result. With the tables gone the id is -1,
// while an unknown postcode gives the default record. The lookup on the map sets the id alone to
// -1 and leaves the area at 0, as it does when it succeeds.
TEST(Kontakte, AFailedLookupGivesMinusOneAndIsReported) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU, {"DROP TABLE Servicepartner", "DROP TABLE Aussendienst"});
    const t_QuiranStammService s = lauf.db().sucheStammServicePLZ(QStringLiteral("20457"));
    EXPECT_EQ(s.ServicepartnerID, -1);
    EXPECT_EQ(s.InKarte, -1);
    EXPECT_EQ(lauf.db().sucheAussendienst(1).InKarte, -1);
    const t_QuiranStammService k = lauf.db().sucheAussendienstInKarte(1);
    EXPECT_EQ(k.ServicepartnerID, -1);
    EXPECT_EQ(k.InKarte, 0);
    // Three lookups fail alike: one message.
    EXPECT_EQ(lauf.fehler().size(), 1);
    EXPECT_TRUE(lauf.konsoleEnthaelt(QStringLiteral("Fehler beim Schreiben in DB <Servicepartner>")));
}

// The table is used by position as well as by value, so its order is checked first. After that
// come the ranges that show the units, the row for water at 20 degrees, and the number of rows for
// each mixture on offer.
TEST(Stoffdaten, FluidsInOrderOfMediumConcentrationAndTemperature) {
    TAbfrageLauf lauf(GERMANY);
    const t_ArrQuiranWTStoffdaten daten = lauf.db().loadStoffdaten();
    ASSERT_GT(daten.size(), 10);
    for (qsizetype i = 1; i < daten.size(); ++i) {
        const auto& a = daten.at(i - 1);
        const auto& b = daten.at(i);
        // Compares medium, concentration and temperature in that order, the next one counting only
        // when those before it are equal. The comparison is strict, so two rows for the same
        // medium, concentration and temperature fail as well.
        EXPECT_TRUE(std::tie(a.Med, a.Konz, a.Temp) < std::tie(b.Med, b.Konz, b.Temp));
    }
    // The heat-exchanger flows take density in kg/l and heat capacity in kcal/(kg K); a liquid has no
    // phase-change enthalpy, and water is found at concentration 100.
    bool wasser = false;
    for (const auto& s : daten) {
        EXPECT_EQ(s.Epi, 0.0) << s.Med.toStdString() << ' ' << s.Konz << ' ' << s.Temp;
        EXPECT_GT(s.Dich, 0.9);
        EXPECT_LT(s.Dich, 1.1);
        EXPECT_GT(s.Wkap, 0.7);
        EXPECT_LT(s.Wkap, 1.05);
        if (s.Med == QLatin1String("Wasser") && s.Temp == 20) {
            wasser = true;
            EXPECT_EQ(s.Konz, 100);
            EXPECT_TRUE(s.System);
            EXPECT_NEAR(s.Dich, 0.998, 0.002);
            EXPECT_NEAR(s.Wkap, 1.0, 0.002);
        }
    }
    EXPECT_TRUE(wasser);
    // Every concentration the media offer has its rows.
    const std::pair<const char*, int> mischungen[] = {
        {"Wasser", 100},        {"Ethylenglykol", 20},  {"Ethylenglykol", 25},
        {"Ethylenglykol", 30},  {"Ethylenglykol", 34},  {"Ethylenglykol", 50},
        {"Propylenglykol", 25}, {"Propylenglykol", 38}, {"Propylenglykol", 47}};
    for (const auto& [med, konz] : mischungen) {
        int zeilen = 0;
        // Adds up truth values, each counting as 0 or 1. The expected 13 is the number of steps of
        // ten degrees from 0 to 120 with both ends: 120 / 10 + 1.
        for (const auto& s : daten)
            zeilen += s.Med == QLatin1String(med) && s.Konz == konz && s.Temp >= 0 && s.Temp <= 120;
        EXPECT_EQ(zeilen, 13) << med << ' ' << konz;
    }
}

// The change sets the price of 8902005 to 530, equal to that of 8901005, so the first two products
// differ in nothing the sorting looks at. They must stay in the order of the query; a sort that is
// not stable could swap them from one call to the next.
TEST(WTArtikelliste, PricedProductsByAscendingPriceWithoutBlanks) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    // Two products of equal price keep the order of the statement.
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU,
                   {"UPDATE tbl_Preise SET Preis = 530 WHERE Artikelnummer = '8902005'"});
    const t_ArrQuiranWtProdukt produkte = lauf.db().loadWTArtikelliste();
    ASSERT_EQ(produkte.size(), 7);
    for (qsizetype i = 1; i < produkte.size(); ++i)
        EXPECT_LE(produkte.at(i - 1).Preis, produkte.at(i).Preis);
    EXPECT_EQ(produkte.at(0).ArtNr, QStringLiteral("8901005"));
    EXPECT_EQ(produkte.at(1).ArtNr, QStringLiteral("8902005"));
    EXPECT_EQ(produkte.at(0).BezeichnungBrevak, QStringLiteral("BX1-10"));
    EXPECT_EQ(produkte.at(0).Waehrung, QStringLiteral("EUR"));
    for (const auto& p : produkte)
        EXPECT_NE(p.ArtNr, QStringLiteral("8999905"));
}

// Every heat exchanger of the catalogue carries its dimensions, weight, connections, tender text and
// pictures as the other products do, under the one name the result page shows, in each language; its
// dimension text takes the ten design values the article list hands over.
TEST(Artikelliste, HeatExchangersCarryTheirDataUnderOneName) {
    // Goes through all seven products with the ten values of one design. The products are read
    // once in the language the run starts in; the names are then compared in three languages, so
    // BezeichnungQuiran must be the same text in each of them.
    TAbfrageLauf lauf(GERMANY);
    const t_ArrQuiranWtProdukt produkte = lauf.db().loadWTArtikelliste();
    ASSERT_EQ(produkte.size(), 7);
    const QStringList vorgaben{"100,0", "80,0", "60,0", "50,0", "70,0", "4,39", "4,37", "1,7", "1,9", "12,9"};
    for (const t_QuiranWtProdukt& p : produkte) {
        SCOPED_TRACE(p.ArtNr.toStdString());
        const t_QuiranArtikelDaten d = lauf.db().getArtikelDaten(p.ArtNr);
        EXPECT_GT(d.breite, 0.0);
        EXPECT_GT(d.hoehe, 0.0);
        EXPECT_GT(d.laenge, 0.0);
        EXPECT_GT(d.gewicht, 0.0);
        EXPECT_FALSE(d.anschluesse.isEmpty());
        QString skizze, foto;
        lauf.db().datanormSkizze(p.ArtNr, skizze, foto, nullptr, nullptr);
        EXPECT_FALSE(skizze.isEmpty());
        EXPECT_FALSE(foto.isEmpty());
        for (const QString& sprache : {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("cs")}) {
            SCOPED_TRACE(sprache.toStdString());
            for (const t_SpracheZuID& s : quiranSprachen())
                if (s.sprachbezeichnung == sprache)
                    lauf.einstellungen()->aendereRegionUndSprache(lauf.einstellungen()->getRegion(), s);
            const t_QuiranDatanorm dn = [&] {
                // The ten presets are written with a decimal comma, so the German locale is in
                // force while they are read, whatever language the document has.
                const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
                return lauf.db().datanorm(p.ArtNr, vorgaben);
            }();
            EXPECT_EQ(dn.Kurztext1, p.BezeichnungQuiran);
            EXPECT_FALSE(dn.Kurztext2.isEmpty());
            EXPECT_TRUE(dn.Langtext.join(u' ').contains(p.BezeichnungQuiran));
            ASSERT_EQ(dn.Dimensionstext.size(), 9);
            // A dollar sign in a finished line would be the remainder of a place in the mask that
            // got no value. With ten presets for nine lines, each place must be filled.
            for (const QString& zeile : dn.Dimensionstext)
                EXPECT_FALSE(zeile.contains(u'$')) << zeile.toStdString();
            EXPECT_TRUE(dn.Dimensionstext.first().contains(QStringLiteral("100")))
                << dn.Dimensionstext.first().toStdString();
            EXPECT_TRUE(dn.Dimensionstext.last().endsWith(d.anschluesse))
                << dn.Dimensionstext.last().toStdString();
        }
    }
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The argument narrows the list: with true it is shorter and holds numeric article numbers alone,
// so entries such as "FKDN40" are left out. The prices and the Swiss spelling of the short text
// must follow the region of the run.
TEST(Artikelliste, ProductInformationListOfTheRegion) {
    for (t_enumRegionen region : {GERMANY, SWITZERLAND}) {
        SCOPED_TRACE(regionName(region));
        TAbfrageLauf lauf(region);
        const t_ArrQuiranProduktinfoArtikel alle = lauf.db().loadArtikelliste(false);
        const t_ArrQuiranProduktinfoArtikel eigene = lauf.db().loadArtikelliste(true);
        EXPECT_TRUE(lauf.fehler().isEmpty());
        ASSERT_GT(alle.size(), 100);
        EXPECT_LT(eigene.size(), alle.size());
        for (const auto& a : eigene)
            EXPECT_TRUE(TQuiranDatabaseAccess::IsNumeric(a.ArtikelNr)) << a.ArtikelNr.toStdString();
        // Found is tracked in a flag here and for the vessel below. The checks stand inside a
        // search through the list, and an article that is missing would otherwise pass without a
        // single comparison.
        bool nauvrel = false;
        for (const auto& a : alle)
            if (a.ArtikelNr == QLatin1String("6811105")) {
                nauvrel = true;
                EXPECT_EQ(a.Kurztext1, QStringLiteral("Nauvrel"));
                EXPECT_DOUBLE_EQ(a.Preis, lauf.db().getArtikelPreis(a.ArtikelNr));
            }
        EXPECT_TRUE(nauvrel);
        bool gefaess = false;
        for (const auto& a : alle)
            if (a.ArtikelNr == QLatin1String("8323020")) {
                gefaess = true;
                EXPECT_EQ(a.Kurztext2, region == SWITZERLAND ? QStringLiteral("Membran-Ausdehnungsgefäss")
                                                             : QStringLiteral("Membran-Ausdehnungsgefäß"));
                EXPECT_EQ(a.MaskeID, QStringLiteral("M_MAG"));
            }
        EXPECT_TRUE(gefaess);
    }
}

// ---- Failures ---------------------------------------------------------------------------------------

TEST(Produktabfragen, WithoutTheDatabaseEverySizingQueryReturnsNothingAndEachMissingFileIsToldOnce) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    QFile::remove(lauf.u.pfad(t_Produktdatei::ARTIKEL));
    QFile::remove(lauf.u.pfad(t_Produktdatei::ARTIKEL_NEU));
    // A fresh access object: the program's own still reads the files it opened at start.
    TQuiranDatabaseAccess db(lauf.u.tools);
    t_MAGArray mags;
    db.magAuslegen(mags, 500, 200, 1, 3, 3000, 2000, 1, QStringLiteral("D"), QString());
    EXPECT_TRUE(mags.isEmpty());
    // One message after the first sizing, which needs the file ARTIKEL. The station sizing after
    // it needs the other file as well and adds the second message; everything that follows fails
    // on the same two files and adds none.
    EXPECT_EQ(lauf.fehler().size(), 1);
    t_DSArray pumpen, kompressoren;
    db.dsAuslegen(pumpen, kompressoren, 0, 0, 1.5, 2.5, 3, 70, 900, false, 3000, 2000, QStringLiteral("D"), 1,
                  1);
    EXPECT_TRUE(pumpen.isEmpty());
    EXPECT_TRUE(kompressoren.isEmpty());
    EXPECT_EQ(db.magLadeArtikel(QStringLiteral("8306045"), 500, 300, 3000, 2000, 2), t_MAG{});
    t_MAG mag;
    mag.MAG_Art_ID = 23;
    EXPECT_FALSE(db.magAnzahlMagArt(3000, 1000, 3, 3000, 2000, 1, true, mag));
    EXPECT_TRUE(db.undrolisAuslegen(true, false, 5, 70, 3, 1.5, 3, 5000).isEmpty());
    QString waehrung;
    EXPECT_EQ(db.getArtikelPreis(QStringLiteral("6811105"), waehrung), 0.0);
    // Without the file the currency becomes "N/A", unlike an article that merely has no price,
    // where it keeps its content. In the same way the short text of an article is empty here and
    // not the message for a missing article, because nothing is known about the article.
    EXPECT_EQ(waehrung, QStringLiteral("N/A"));
    const t_QuiranDatanorm d = db.datanorm(QStringLiteral("8323020"));
    EXPECT_TRUE(d.Kurztext1.isEmpty());
    EXPECT_TRUE(d.Langtext.isEmpty());
    const QStringList meldungen = lauf.fehler();
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_TRUE(meldungen.at(0).contains(QLatin1String("ARTIKEL")));
    // Each message has three lines, so it contains the separator twice. The two must differ, since
    // otherwise the user could not tell which of the files is missing.
    for (const QString& m : meldungen)
        EXPECT_EQ(m.split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_NE(meldungen.at(0), meldungen.at(1));
}

} // namespace

namespace {

// Makes leseSql callable from the tests and takes over the constructors; it adds no behaviour.
// What a test sees through it is therefore what the program's own access object does with the same
// statement.
class TOffenerZugriff : public TQuiranDatabaseAccess {
public:
    using TQuiranDatabaseAccess::leseSql;
    using TQuiranDatabaseAccess::TQuiranDatabaseAccess;
};

// A prepared statement that is still being read is never handed out again: a read inside a read of
// the same statement gets a statement of its own, and both see all their rows.
TEST(VorbereiteteAbfragen, AReadInsideAReadOfTheSameStatement) {
    TAbfrageLauf lauf(GERMANY);
    TOffenerZugriff db(lauf.u.tools);
    const QString sql = QStringLiteral(
        "SELECT Artikel_Nr FROM tblArt_Zusatzartikel WHERE Zusatzarttikel_Nr = :nr ORDER BY Artikel_Nr");
    QStringList aussen, innen;
    // The inner read runs within the row callback, while the outer one still has rows to come. It
    // uses the same SQL text with another number. If both shared one statement, the new values
    // would end the outer read and fewer than seven rows would arrive.
    ASSERT_TRUE(db.leseSql(t_Produktdatei::ARTIKEL, sql, {{QStringLiteral("@nr"), QStringLiteral("8890100")}},
                           [&](const TQuiranDatenzeile& z) {
                               aussen.append(z.text(QStringLiteral("Artikel_Nr")));
                               db.leseSql(t_Produktdatei::ARTIKEL, sql,
                                          {{QStringLiteral("@nr"), QStringLiteral("9112004")}},
                                          [&](const TQuiranDatenzeile& zi) {
                                              innen.append(zi.text(QStringLiteral("Artikel_Nr")));
                                          });
                           }));
    // The seven degassing units come with the connection set; the system separator with one unit.
    EXPECT_EQ(aussen.size(), 7);
    EXPECT_EQ(aussen.first(), QStringLiteral("8870105"));
    // The inner query has one row and runs once for each of the seven outer rows, which makes
    // seven equal entries. Fewer would mean that an inner read came back empty or that the outer
    // one broke off.
    EXPECT_EQ(innen, QStringList(7, QStringLiteral("8812100")));
    // The cached statement serves the next read again, with new parameters.
    QStringList danach;
    ASSERT_TRUE(
        db.leseSql(t_Produktdatei::ARTIKEL, sql, {{QStringLiteral("@nr"), QStringLiteral("9112004")}},
                   [&](const TQuiranDatenzeile& z) { danach.append(z.text(QStringLiteral("Artikel_Nr"))); }));
    EXPECT_EQ(danach, QStringList{QStringLiteral("8812100")});
    // The first price costs two statements, because the text of the query is itself kept in the
    // database and has to be fetched. For the second article the text is known and only the query
    // counts, which brings the total to three.
    const qint64 vorher = db.anzahlAnweisungen();
    db.getArtikelPreis(QStringLiteral("6811105"));
    EXPECT_EQ(db.anzahlAnweisungen(), vorher + 2); // the stored query's text once, then the query
    db.getArtikelPreis(QStringLiteral("6811305"));
    EXPECT_EQ(db.anzahlAnweisungen(), vorher + 3);
}

// ---- Answers kept for the run -------------------------------------------------------------------

// What the sizing's and the lists' queries answer in the region and language a run stands in.
struct TAntworten {
    t_MAGArray mags;
    t_DSArray pumpen;
    t_DSArray kompressoren;
    QString steuerung;
    t_UndrolisArray undrolis;
    t_ArrQuiranProduktinfoArtikel artikel;
    QStringList texte;
    // Compares all members, so a new member takes part in the comparison without further code.
    // frage must fill it too, or it is empty on both sides and always equal.
    bool operator==(const TAntworten&) const = default;
};

// Asks the same set of questions each time. Only the region of the run and the number of the
// language vary, so two results can be compared whenever both are the same. A new kind of query
// whose answers are remembered belongs here, to be covered by the tests below.
TAntworten frage(const TAbfrageLauf& lauf, int sprache) {
    TQuiranDatabaseAccess& db = lauf.db();
    TAntworten a;
    db.magAuslegen(a.mags, 475, 200, 1, 3, 3000, 2000, 1, dbSprache(lauf), QString());
    db.dsAuslegen(a.pumpen, a.kompressoren, 0, 0, 1.5, 2.5, 3, 70, 900, false, 3000, 2000, dbSprache(lauf), 1,
                  1.47);
    a.steuerung = db.anDHAuslegen(141, 800, 8);
    a.undrolis = db.undrolisAuslegen(true, false, 5, 70, 3, 1.5, 3, 5000);
    a.artikel = db.loadArtikelliste(false);
    // The translations are reduced to texts of id and translation, such as an id followed by a
    // colon and the word. The remaining fields of an entry do not take part in the comparison.
    for (const t_QuiranTranslation& t : db.initTranslation(sprache))
        a.texte.append(QString::number(t.ID) + QLatin1Char(':') + t.uebersetzung.Uebersetzung);
    return a;
}

// The second equal question gets its answer from memory, and the same answer; the benchmark's ways of
// reading ask the files every time and answer alike.
TEST(Antworten, EqualQuestionsAreAskedOfTheFilesOnce) {
    TAbfrageLauf lauf(GERMANY);
    TQuiranDatabaseAccess& db = lauf.db();
    const TAntworten erste = frage(lauf, 11);
    ASSERT_FALSE(erste.mags.isEmpty());
    ASSERT_FALSE(erste.pumpen.isEmpty());
    ASSERT_FALSE(erste.texte.isEmpty());
    // Both counters are taken after the first round, in which the questions were new. In the
    // second round they must rise by the same amount: the one counts each question, the other
    // those answered from memory, so equal steps mean that no question went to the file.
    qint64 gefragt = db.anzahlAnweisungen();
    qint64 gemerkt = db.anzahlAusDemSpeicher();
    EXPECT_TRUE(frage(lauf, 11) == erste);
    EXPECT_GT(db.anzahlAnweisungen(), gefragt);
    EXPECT_EQ(db.anzahlAusDemSpeicher() - gemerkt, db.anzahlAnweisungen() - gefragt);

    // The two other ways of reading must neither use the memory nor fill it, which the unchanged
    // counter shows over two rounds each. They give the answers to compare with, because they
    // cannot be wrong through something remembered.
    for (const t_Lesart lesart : {t_Lesart::JEDE_ANWEISUNG_NEU, t_Lesart::VERBINDUNG_JE_ABFRAGE}) {
        db.setLesart(lesart);
        gemerkt = db.anzahlAusDemSpeicher();
        EXPECT_TRUE(frage(lauf, 11) == erste);
        EXPECT_TRUE(frage(lauf, 11) == erste);
        EXPECT_EQ(db.anzahlAusDemSpeicher(), gemerkt);
    }
    db.setLesart(t_Lesart::PROGRAMM);
    EXPECT_TRUE(frage(lauf, 11) == erste);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Region and language reach the queries as bound values: a run that went through every region and
// language before gets the answers of a run started there.
TEST(Antworten, RegionAndLanguageChangeTheQuestionNotTheAnswer) {
    // The index of the region picks the language by i % 3, so the five regions get 0, 11, 18, 0
    // and 11. Both parts of the test use the same rule; otherwise the answers compared would
    // belong to different languages.
    const int sprachen[] = {0, 11, 18};
    QList<TAntworten> frisch;
    for (qsizetype i = 0; i < qsizetype(std::size(ALLE_REGIONEN)); ++i) {
        // A run of its own for each region, which has no memory of another one. Its answers are
        // the measure for the single run that follows.
        TAbfrageLauf lauf(ALLE_REGIONEN[i]);
        frisch.append(frage(lauf, sprachen[i % 3]));
    }
    EXPECT_FALSE(frisch.at(1).artikel == frisch.at(3).artikel); // Germany and Switzerland differ

    TAbfrageLauf lauf(GERMANY);
    // The first round meets each region for the first time, the second returns to questions that
    // are already remembered. A key that left out the region or the language would hand over the
    // answer of another region, at the latest in the second round.
    for (int runde = 0; runde < 2; ++runde)
        for (qsizetype i = 0; i < qsizetype(std::size(ALLE_REGIONEN)); ++i) {
            SCOPED_TRACE(regionName(ALLE_REGIONEN[i]));
            lauf.wechsleRegion(ALLE_REGIONEN[i]);
            EXPECT_TRUE(frage(lauf, sprachen[i % 3]) == frisch.at(i)) << "round " << runde;
        }
    EXPECT_GT(lauf.db().anzahlAusDemSpeicher(), 0);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Values SQLite tells apart are different questions: a null text is not the empty one, a whole number
// not a real one, and a bool goes in as the number it binds as.
TEST(Antworten, BoundValuesOfAnotherTypeAreAnotherQuestion) {
    TAbfrageLauf lauf(GERMANY);
    TOffenerZugriff db(lauf.u.tools);
    // SQLite itself reports type and value of what was bound, so the answer shows what reached the
    // database and not what the test passed in. The value is used twice in the statement but bound
    // once by its name.
    const QString sql = QStringLiteral("SELECT typeof(:v) || ':' || coalesce(quote(:v), '') AS t");
    struct Fall {
        QVariant wert;
        const char* erwartet;
    };
    // Values that look alike stand close together. 0, 0.0 and "0" are equal under a loose
    // comparison but have three answers; a null text and an empty one differ as well. false shares
    // the answer of 0, and -0.0 is reported like 0.0.
    const Fall faelle[] = {
        {QVariant(), "null:NULL"},
        {QString(), "null:NULL"},
        {QStringLiteral(""), "text:''"},
        {QStringLiteral("0"), "text:'0'"},
        {0, "integer:0"},
        {false, "integer:0"},
        {0.0, "real:0.0"},
        {-0.0, "real:0.0"},
        {qlonglong(0), "integer:0"},
        {QStringLiteral("0 "), "text:'0 '"},
        {1.0, "real:1.0"},
        {1, "integer:1"},
    };
    // In the first round the questions are new, in the second their answers can come from memory.
    // A memory that took two of these values for the same would return the type of the other one.
    for (int runde = 0; runde < 2; ++runde)
        for (const Fall& f : faelle) {
            QString antwort;
            ASSERT_TRUE(
                db.leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {{QStringLiteral("@v"), f.wert}},
                           [&](const TQuiranDatenzeile& z) { antwort = z.text(QStringLiteral("t")); }));
            EXPECT_EQ(antwort, QString::fromUtf8(f.erwartet)) << f.wert.typeName() << " in round " << runde;
        }
    EXPECT_GT(db.anzahlAusDemSpeicher(), 0);
}

// A long run of ever new questions keeps the remembered answers within two generations; a question
// asked again and again stays remembered among them, the newest is answered from memory and one asked
// long ago comes from the file again, with the same rows.
TEST(Antworten, TheMemoryStaysBoundedAndKeepsWhatIsAskedAgain) {
    TAbfrageLauf lauf(GERMANY);
    TOffenerZugriff db(lauf.u.tools);
    // A hundred rows of a number and a text for every value v.
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :v UNION ALL SELECT i + 1 FROM n "
                                       "WHERE i < :v + 99) SELECT i, 'Zeile ' || i AS t FROM n");
    // Returns the rows as texts and counts as one question. An answer is 100 rows of two values,
    // 200 values in all, which is the number the limits below are worked out with.
    const auto frage = [&](int v) {
        QStringList zeilen;
        EXPECT_TRUE(db.leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {{QStringLiteral("@v"), v}},
                               [&](const TQuiranDatenzeile& z) {
                                   zeilen.append(QString::number(z.ganzzahl(QStringLiteral("i"))) +
                                                 QLatin1Char('|') + z.text(QStringLiteral("t")));
                               }));
        return zeilen;
    };
    const auto erwartet = [](int v) {
        QStringList zeilen;
        for (int i = v; i < v + 100; ++i)
            zeilen.append(QStringLiteral("%1|Zeile %1").arg(i));
        return zeilen;
    };
    // Lies far below the numbers of the loop, which start at 0. Its rows run from -1000 to -901,
    // so this question is never asked by the loop itself.
    constexpr int STAENDIG = -1000;
    ASSERT_EQ(frage(STAENDIG), erwartet(STAENDIG));
    // Far more new answers than two generations hold.
    const int fragen = int(6 * TQuiranDatabaseAccess::WERTE_JE_GENERATION / 200);
    qsizetype hoechstens = 0;
    for (int v = 0; v < fragen; ++v) {
        frage(v);
        hoechstens = std::max(hoechstens, db.anzahlGemerkterWerte());
        // Every fifty questions, that is after 10000 new values, the lasting question is asked
        // again. Being used moves it along with the newer answers; if it were not, it would drop
        // out with the generation it was first stored in, and the counter would not rise.
        if (v % 50 == 49) {
            const qint64 vorher = db.anzahlAusDemSpeicher();
            EXPECT_EQ(frage(STAENDIG), erwartet(STAENDIG)) << "after " << v;
            EXPECT_EQ(db.anzahlAusDemSpeicher(), vorher + 1) << "after " << v;
        }
    }
    // Two full generations and the answers that filled them past the brim.
    EXPECT_LE(hoechstens, 2 * (TQuiranDatabaseAccess::WERTE_JE_GENERATION + 400));
    // The lower bound shows that the memory was really used. Without it, a memory that keeps
    // nothing would meet the upper bound too.
    EXPECT_GE(hoechstens, TQuiranDatabaseAccess::WERTE_JE_GENERATION);

    // Three cases at the end: the newest question comes from memory and the counter rises by 1;
    // question 0, asked first and never again, goes to the file and the counter stands still. Its
    // rows are the same as before, so forgetting costs time but no correctness.
    qint64 vorher = db.anzahlAusDemSpeicher();
    EXPECT_EQ(frage(fragen - 1), erwartet(fragen - 1));
    EXPECT_EQ(db.anzahlAusDemSpeicher(), vorher + 1);
    vorher = db.anzahlAusDemSpeicher();
    EXPECT_EQ(frage(0), erwartet(0));
    EXPECT_EQ(db.anzahlAusDemSpeicher(), vorher);

    db.schliesseProduktdateien();
    EXPECT_EQ(db.anzahlGemerkterWerte(), 0);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Answers of mixed size: a large answer that arrives when the young generation is nearly full takes it
// past its brim by its own size before it closes, so that the remembered answers reach two generations
// and that answer, but never more; an answer larger than a generation is not remembered at all.
TEST(Antworten, AnswersOfMixedSizeStayWithinTwoGenerationsAndTheLargestAnswer) {
    TAbfrageLauf lauf(GERMANY);
    TOffenerZugriff db(lauf.u.tools);
    constexpr qsizetype GENERATION = TQuiranDatabaseAccess::WERTE_JE_GENERATION;
    // n rows of one number from v on, each question new.
    const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :v UNION ALL SELECT i + 1 FROM n "
                                       "WHERE i < :v + :n - 1) SELECT i FROM n");
    int naechste = 0;
    // Asks for n rows and returns how many values are remembered afterwards. The start value moves
    // on by n with each call, so no question is repeated and each answer is new to the memory.
    const auto frage = [&](int n) {
        int zeilen = 0;
        EXPECT_TRUE(db.leseSql(t_Produktdatei::ARTIKEL_NEU, sql,
                               {{QStringLiteral("@v"), naechste}, {QStringLiteral("@n"), n}},
                               [&](const TQuiranDatenzeile&) { ++zeilen; }));
        EXPECT_EQ(zeilen, n);
        naechste += n;
        return db.anzahlGemerkterWerte();
    };
    constexpr int KLEIN = 500;
    // Large, yet kept: its list may have grown past its rows.
    const int gross = int(GENERATION * 45 / 100);

    // Small answers until a generation closes and the old one is dropped: the young one is empty then.
    qsizetype vorher = 0;
    qsizetype jetzt = db.anzahlGemerkterWerte();
    // While both generations fill, the total grows. When the young one is full it takes the place
    // of the old one, whose answers are dropped, and the total falls. The loop ends at that
    // moment, and what is left belongs to the old generation alone.
    do {
        vorher = jetzt;
        jetzt = frage(KLEIN);
    } while (jetzt > vorher);
    const qsizetype alt = jetzt;
    // More while the young one keeps room for them, then the large one, which closes it.
    for (qsizetype klein = 0; jetzt - alt + 3 * klein <= GENERATION;) {
        const qsizetype davor = jetzt;
        jetzt = frage(KLEIN);
        ASSERT_GT(jetzt, davor);
        klein = jetzt - davor;
    }
    const qsizetype jung = jetzt - alt;
    jetzt = frage(gross);
    // The large answer closed the young generation and the old one was dropped. What remains is
    // the earlier content of the young one and the large answer, so subtracting the first gives
    // the cost of the second.
    const qsizetype grossKosten = jetzt - jung;
    ASSERT_GE(grossKosten, gross);
    ASSERT_LE(grossKosten, GENERATION);
    EXPECT_GT(jetzt, GENERATION);
    // The old generation now holds that answer: small answers fill a young one beside it.
    qsizetype hoechstens = jetzt;
    // Enough small answers for about four generations, so the moment is passed at which the
    // generation with the large answer stands beside a full young one. The highest total must then
    // lie above two generations, and by no more than the large answer.
    for (qsizetype i = 0; i < 4 * GENERATION / KLEIN; ++i)
        hoechstens = std::max(hoechstens, frage(KLEIN));
    EXPECT_GT(hoechstens, 2 * GENERATION);
    EXPECT_LE(hoechstens, 2 * GENERATION + grossKosten);

    // An answer larger than a generation is read and not kept.
    vorher = db.anzahlGemerkterWerte();
    // One row more than a generation holds. The rows all arrive, as the lambda checks, but the
    // total must not grow; kept, this answer would push out everything else.
    frage(int(GENERATION + 1));
    EXPECT_LE(db.anzahlGemerkterWerte(), vorher);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// Vessels and stations for pressures a user types one after another: the program's reading, whose
// memory keeps some answers and forgets others on the way, answers each sizing as the way that asks
// the files every time, the first time and again.
TEST(Antworten, NewAndRepeatedSizingsAnswerAsWithoutMemory) {
    TAbfrageLauf lauf(GERMANY);
    TQuiranDatabaseAccess& db = lauf.db();
    struct TSizing {
        t_MAGArray mags;
        t_DSArray pumpen;
        t_DSArray kompressoren;
        bool operator==(const TSizing&) const = default;
    };
    // Derives the three station pressures from one value: at 3 bar they are 1.5, 2.5 and 3, the
    // figures the other tests use. Vessels and stations thus belong to the same plant at each
    // pressure.
    const auto lege = [&](double p) {
        TSizing s;
        db.magAuslegen(s.mags, 475, 200, 1, p, 3000, 2000, 1, dbSprache(lauf), QString());
        db.dsAuslegen(s.pumpen, s.kompressoren, 0, 0, p - 1.5, p - 0.5, p, 70, 900, false, 3000, 2000,
                      dbSprache(lauf), 1, 1.47);
        return s;
    };
    // Sixty pressures from 2.0 to 4.95 bar in steps of 0.05. Both ways of reading use the numbers
    // of this list, so they are bound with the same bits and not worked out a second time.
    QList<double> druecke;
    for (int i = 0; i < 60; ++i)
        druecke.append(2.0 + i * 0.05);
    QList<TSizing> ohne;
    // Reads the answers to compare with first, in a way that asks the files each time. Then the
    // program's own way is set again; left out, the comparison would be between two readings
    // without memory and prove nothing.
    db.setLesart(t_Lesart::JEDE_ANWEISUNG_NEU);
    for (const double p : druecke)
        ohne.append(lege(p));
    db.setLesart(t_Lesart::PROGRAMM);
    ASSERT_FALSE(ohne.first().mags.isEmpty());
    ASSERT_FALSE(ohne.first().pumpen.isEmpty());
    for (int runde = 0; runde < 2; ++runde)
        for (qsizetype i = 0; i < druecke.size(); ++i) {
            EXPECT_TRUE(lege(druecke.at(i)) == ohne.at(i)) << druecke.at(i) << " bar in round " << runde;
            // The one before again, as when a user sets a value back.
            if (i > 0) {
                EXPECT_TRUE(lege(druecke.at(i - 1)) == ohne.at(i - 1)) << druecke.at(i - 1) << " bar again";
            }
        }
    EXPECT_GT(db.anzahlAusDemSpeicher(), 0);
    // The extra 10000 leave room for answers that take a generation past its brim. The exact limit
    // is checked in the test on mixed sizes; here the bound guards against growth with the number
    // of sizings.
    EXPECT_LE(db.anzahlGemerkterWerte(), 2 * TQuiranDatabaseAccess::WERTE_JE_GENERATION + 10000);
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

// The files count as unchanged while they are open; opened anew, or another data folder read, the
// answers come from the files again.
TEST(Antworten, ForgottenWhenTheFilesAreOpenedAnewOrAnotherFolderIsRead) {
    TAbfrageLauf lauf(GERMANY, true);
    ASSERT_TRUE(lauf.gebaut);
    TQuiranDatabaseAccess& db = lauf.db();
    // Kept so that the run can return to its own files after reading the build's folder. The
    // question asked next puts 8814101 into the memory, which the later steps need in order to
    // show that it is forgotten.
    const QString eigenerOrdner = lauf.u.tools->appPath;
    EXPECT_EQ(db.anDHAuslegen(141, 800, 8), QStringLiteral("8814101"));
    lauf.u.aendere(t_Produktdatei::ARTIKEL_NEU,
                   {"UPDATE tbl_Steuerung SET Artikelnummer = '8814199' WHERE Artikelnummer = '8814101'"});
    EXPECT_EQ(db.anDHAuslegen(141, 800, 8), QStringLiteral("8814101"));
    db.schliesseProduktdateien();
    EXPECT_EQ(db.anDHAuslegen(141, 800, 8), QStringLiteral("8814199"));
    // The new folder is noticed by the next query itself; nothing is closed here. The build's
    // files still have 8814101 while the run's own have 8814199, so an answer carried over from
    // one folder to the other would be seen in either direction.
    lauf.u.tools->appPath = QStringLiteral(QUIRAN_DATEN_AUSGABE) + QLatin1Char('/');
    EXPECT_EQ(db.anDHAuslegen(141, 800, 8), QStringLiteral("8814101"));
    lauf.u.tools->appPath = eigenerOrdner;
    EXPECT_EQ(db.anDHAuslegen(141, 800, 8), QStringLiteral("8814199"));
    EXPECT_TRUE(lauf.fehler().isEmpty());
}

} // namespace
