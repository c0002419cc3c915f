/*
 * Turns descriptions of a heating plant into a DXF schematic and checks which symbols are placed,
 * where, and what reaches the file. Tests fill a t_QuiranDXFInformation, and the fixture's helpers
 * hand it to a TQuiranDXF: plaetze and namen look at the element list before anything is written,
 * texte parses the finished content. Later tests write real files, first with obstacles in the
 * way, then for a Python script that reads them back. Errors arrive as entries in the dialog list
 * of umgebung, which the tests with obstacles clear before each attempt so that they can count the
 * messages.
 */
#include "common/TestSupport.h"
#include "common/TmpfsHindernisse.h"
#include "drawing/QuiranDXF.h"
#include "drawing/u_dxfcanvas.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Shift in x that the vessel and its line get beside a single steel boiler; for a heat exchanger
// or individual protection the tests below expect positions without it.
constexpr double P = -0.31864407;

struct TPlatz {
    QString name;
    double x = 0;
    double y = 0;
    int texte = 0;
};

t_QuiranDXFErzeuger stahlkessel() {
    t_QuiranDXFErzeuger g;
    g.Stahlkessel = true;
    return g;
}

// The schematic reads its symbols from the program's image folder in the build tree.
class SchemaTest : public ::testing::Test {
protected:
    // As a member, umgebung is built before this body runs, and it hands out the tools here. The
    // path is turned to the build tree before a test can ask for a symbol.
    SchemaTest() {
        tools = umgebung.starteDienste();
        tools->appPath = QStringLiteral(QUIRAN_DATEN_AUSGABE "/");
    }

    // Builds the element list without writing a file and copies what the tests compare. The
    // pointers from GetElement are read while liste still holds the list. An element without a
    // file name is kept as <text>, so that the indices match those of the list.
    QList<TPlatz> plaetze(const t_QuiranDXFInformation& info) {
        TQuiranDXF dxf(tools);
        dxf.dxfInfo = info;
        const auto liste = dxf.elementListe();
        QList<TPlatz> res;
        for (int i = 0; i < liste->Count(); ++i) {
            const TDXFElement* e = liste->GetElement(i);
            res.append({e->Filename.isEmpty() ? QStringLiteral("<text>") : e->Filename, e->Vector.x,
                        e->Vector.y, int(e->ElementTexts.size())});
        }
        return res;
    }

    QStringList namen(const t_QuiranDXFInformation& info) {
        QStringList res;
        for (const TPlatz& p : plaetze(info))
            res << p.name;
        return res;
    }

    // The TEXT entities of the file: text, x, y, height.
    struct TTextEintrag {
        QString text;
        double x, y, hoehe;
    };
    QList<TTextEintrag> texte(const t_QuiranDXFInformation& info) {
        TQuiranDXF dxf(tools);
        dxf.dxfInfo = info;
        // Splitting at the line feed leaves the carriage return on the lines. Numbers are trimmed,
        // but a text loses just this last character, since a text of one blank must survive.
        const QList<QByteArray> z = dxf.dxfInhalt().split('\n');
        QList<TTextEintrag> res;
        // A DXF file alternates a line with a group code and a line with its value, hence the step
        // of 2. The offsets rely on the fixed order in which the writer puts the pairs of a TEXT:
        // counted from its 0 line, x stands at i + 7, y at i + 9, the height at i + 13 and the
        // text at i + 15. The loop bound keeps the largest offset inside the list.
        for (qsizetype i = 0; i + 15 < z.size(); i += 2)
            if (z[i].trimmed() == "0" && z[i + 1].trimmed() == "TEXT")
                res.append({fromAnsi(z[i + 15].chopped(1)), z[i + 7].trimmed().toDouble(),
                            z[i + 9].trimmed().toDouble(), z[i + 13].trimmed().toDouble()});
        return res;
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
};

TEST_F(SchemaTest, OneSteelBoilerWithItsVessel) {
    t_QuiranDXFInformation info;
    info.Waermeerzeuger = {stahlkessel()};
    info.Waermeerzeuger[0].WEAbschlammbehaelter = true;
    const QList<TPlatz> p = plaetze(info);
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0].name, QStringLiteral("Verbr"));
    EXPECT_EQ(p[1].name, QStringLiteral("KesselAS"));
    EXPECT_FLOAT_EQ(p[1].x, -3);
    // Eleven texts and the label, and the blank of the first symbol that carries texts.
    EXPECT_EQ(p[1].texte, 13);
    EXPECT_EQ(p[2].name, QStringLiteral("ADL"));
    EXPECT_FLOAT_EQ(p[2].x, P + 1.30204953662);
    EXPECT_FLOAT_EQ(p[2].y, -0.8612929);
    EXPECT_EQ(p[3].name, QStringLiteral("MAG"));
    EXPECT_FLOAT_EQ(p[3].x, P + 1.13318883682);
    EXPECT_FLOAT_EQ(p[3].y, -1.5155696);

    // Beside a heat exchanger nothing moves.
    info.Waermeerzeuger[0].Indirekt = true;
    // Stahlkessel is still set here; Indirekt takes precedence, so the symbol becomes WTAS and ADL
    // and MAG go to their unshifted places.
    const QList<TPlatz> w = plaetze(info);
    EXPECT_EQ(w[1].name, QStringLiteral("WTAS"));
    EXPECT_FLOAT_EQ(w[2].x, 1.30204953662);
    EXPECT_FLOAT_EQ(w[3].x, 1.13318883682);
}

TEST_F(SchemaTest, ProtectionLinesOfSeveralGenerators) {
    t_QuiranDXFInformation info;
    // Generators stand 3 units apart towards the left, the first at x = -3, the second at -6.
    // Their lines are named by position: ADL1 for the first, ADLN for one in between, ADLL for the
    // last. With two generators the second is already the last.
    info.Waermeerzeuger = {stahlkessel(), stahlkessel(), stahlkessel()};
    EXPECT_EQ(namen(info),
              (QStringList{"Verbr", "Kessel", "ADL1", "Kessel", "ADLN", "Kessel", "ADLL", "MAG"}));
    info.Waermeerzeuger[0].AbsicherungLeitung = true;
    info.Waermeerzeuger.removeLast();
    const QList<TPlatz> p = plaetze(info);
    EXPECT_EQ(p[2].name, QStringLiteral("ADL1ts"));
    EXPECT_FLOAT_EQ(p[2].x, -3 + 1.3171462);
    EXPECT_EQ(p[4].name, QStringLiteral("ADLL"));
    EXPECT_FLOAT_EQ(p[4].x, -6 + 1.3171462);
    EXPECT_FLOAT_EQ(p[4].y, -0.2538826);

    // Individual protection: a vessel per generator, and the plant's line at the first one.
    info.Einzelabsicherung = true;
    info.Waermeerzeuger[1].TSB = true;
    EXPECT_EQ(namen(info), (QStringList{"Verbr", "Kessel", "EA", "ts", "Kessel", "EATS", "MAG"}));
    // Index 3 is ts, the plant's line, and index 5 the EATS of the second generator; its TSB flag
    // makes it EATS instead of EA.
    const QList<TPlatz> e = plaetze(info);
    EXPECT_FLOAT_EQ(e[3].x, 1.2560504); // no shift with individual protection
    EXPECT_FLOAT_EQ(e[5].x, -6 + 0.6234923);
}

TEST_F(SchemaTest, ReliefTankAndLimiters) {
    t_QuiranDXFInformation info;
    t_QuiranDXFErzeuger g = stahlkessel();
    g.Entspannungstopf = true;
    g.ZweitesTaz = true;
    g.WEMaxDruckbegrenzer = true;
    info.Waermeerzeuger = {g};
    info.DS = true;
    info.DorviJurn = true;
    info.DSDorvikenTyp = 1;
    EXPECT_EQ(namen(info), (QStringList{"Verbr", "Kessel", "DBGK", "ET", "D1"}));
    EXPECT_FLOAT_EQ(plaetze(info)[3].x, -3 + 2.23564 - 0.31864407);

    // WT_TAZ2 and WT_PAZ appear with EntspannungstopfERSK but not beside ET, although ZweitesTaz
    // and WEMaxDruckbegrenzer are set in both runs.
    info.Waermeerzeuger[0].Entspannungstopf = false;
    info.Waermeerzeuger[0].EntspannungstopfERSK = true;
    EXPECT_EQ(namen(info), (QStringList{"Verbr", "Kessel", "DBGK", "ETERSK", "WT_TAZ2", "WT_PAZ", "D1"}));

    t_QuiranDXFErzeuger wt;
    wt.Indirekt = true;
    wt.WTTaz = true;
    wt.WEMaxDruckbegrenzer = true;
    t_QuiranDXFErzeuger fest;
    fest.WEGross = true;
    info.Waermeerzeuger = {wt, fest};
    // DorviJurn and the Dorviken type are still set from above; with DS off they have no effect,
    // and MAG is drawn instead of a station.
    info.DS = false;
    EXPECT_EQ(namen(info),
              (QStringList{"Verbr", "WT", "WT_TAZ", "DBGWT", "ADL1", "festkess", "fK_g100", "ADLL", "MAG"}));
}

TEST_F(SchemaTest, StationsByTypeWithLargerTypesCountedAsTheLargest) {
    // One type number is set per row, the others stay 0. A menge above 1 asks for follow-up
    // vessels, which either add a symbol, such as BSV, or change the station's own one, such as
    // d21 to D21F. Dorviken 9 comes out as the D22 of type 3 in its follow-up form, so a number
    // past the table still gives a drawing.
    const struct {
        const char* fall;
        int jurnesk, dorviken, morvenkast, lobrint, menge;
        bool undrolis;
        QStringList station;
    } faelle[] = {
        {"Jurnesk", 1, 0, 0, 0, 1, false, {"jurn", "jurn_anschl"}},
        {"Jurnesk with follow-up vessels and degassing",
         1,
         0,
         0,
         0,
         2,
         true,
         {"jurn_f", "jurn_anschl_g70", "UTAMBR"}},
        {"Dorviken VS 1 with follow-up vessel", 0, 1, 0, 0, 2, false, {"D1", "BSV"}},
        {"Dorviken VS 2-1", 0, 2, 0, 0, 1, false, {"d21"}},
        {"Dorviken VS 2-1 with follow-up vessel", 0, 2, 0, 0, 3, false, {"D21F"}},
        {"Dorviken VS 2-2", 0, 3, 0, 0, 1, false, {"D22"}},
        {"Dorviken type beyond the table", 0, 9, 0, 0, 2, false, {"D22F"}},
        {"Morvenkast", 0, 0, 1, 0, 1, false, {"morv1"}},
        {"Morvenkast /2 with follow-up vessel", 0, 0, 7, 0, 2, false, {"morv2", "morvFolgegefaess"}},
        {"Lobrint", 0, 0, 0, 1, 1, false, {"Morvenkast Compact"}},
    };
    for (const auto& f : faelle) {
        t_QuiranDXFInformation info;
        info.DS = true;
        info.DorviJurn = f.jurnesk + f.dorviken > 0;
        info.DSJurneskTyp = f.jurnesk;
        info.DSDorvikenTyp = f.dorviken;
        info.DSMorvenkastTyp = f.morvenkast;
        info.DSLobrintTyp = f.lobrint;
        info.DSMenge = f.menge;
        info.Undrolis = f.undrolis;
        // No generator is set in this table, yet Verbr still comes first.
        EXPECT_EQ(namen(info), QStringList{QStringLiteral("Verbr")} + f.station) << f.fall;
    }
}

TEST_F(SchemaTest, AccessoriesCloseUpWhateverSubsetIsPresent) {
    t_QuiranDXFInformation info;
    info.DS = true;
    info.DSMorvenkastTyp = 1;
    info.Undrolis = true;
    info.NauvRel = true;
    const QList<TPlatz> p = plaetze(info);
    ASSERT_EQ(p.last().name, QStringLiteral("Nauvrel"));
    EXPECT_FLOAT_EQ(p.last().x, 4.6222309814708);
    EXPECT_FLOAT_EQ(p.last().y, -1.3700433582973);

    t_QuiranDXFInformation mag;
    mag.ZubehoerVorhanden = true;
    mag.PirLandexo = true;
    mag.JorvAsen = 2;
    mag.Wendokari = true;
    mag.NauvRel = true;
    EXPECT_EQ(namen(mag),
              (QStringList{"Verbr", "MAG", "AnbinZub", "PL", "Jorvasen2", "Wendokari", "Nauvrel", "Wasser"}));
    const QList<TPlatz> m = plaetze(mag);
    // Each accessory starts where the one before it ends.
    EXPECT_FLOAT_EQ(m[3].x, 2.0981474182105);
    // The sums add up the steps from the left: 0.454 leads past PL, 0.560 + 0.005 past Jorvasen2.
    // Leaving one accessory out therefore moves the following ones, and these numbers change.
    EXPECT_FLOAT_EQ(m[4].x, 2.0981474182105 + 0.4541190382341);
    EXPECT_FLOAT_EQ(m[5].x, 2.0981474182105 + 0.4541190382341 + 0.55995270004 + 0.00480882932597612);
    EXPECT_FLOAT_EQ(m[7].y, -1.6705557745369 + 0.004808829326 + 0.31426882144);

    t_QuiranDXFInformation dorviken;
    dorviken.DS = true;
    dorviken.DorviJurn = true;
    dorviken.DSDorvikenTyp = 3;
    dorviken.JorvAsen = 1;
    dorviken.NauvRel = true;
    const QList<TPlatz> d = plaetze(dorviken);
    EXPECT_EQ(d[2].name, QStringLiteral("Jorvasen"));
    EXPECT_FLOAT_EQ(d[2].x, 0.0957037 + 1.89779262554);
    EXPECT_EQ(d[3].name, QStringLiteral("DFUELLS"));
    EXPECT_FLOAT_EQ(d[3].y, 0.0121009 - 0.79747739941);
}

TEST_F(SchemaTest, TextsStandBelowTheirAnchorsAndTheLegendAtTheLowerLeft) {
    t_QuiranDXFInformation info;
    info.Legende = true;
    info.Waermeerzeuger = {stahlkessel()};
    info.ZubehoerVorhanden = true;
    info.Wendokari = true;
    const QList<TTextEintrag> t = texte(info);
    ASSERT_FALSE(t.isEmpty());
    // The first symbol with texts gets a blank at its own position.
    EXPECT_EQ(t[0].text, QStringLiteral(" "));
    EXPECT_NEAR(t[0].x, -3, 1e-6);
    // A text is written 0.09 below its anchor: the blank anchored at height 0 comes out at -0.09,
    // the label anchored at 3.89 at 3.80.
    EXPECT_NEAR(t[0].y, -0.09, 1e-6);
    bool label = false;
    bool kubik = false;
    QList<TTextEintrag> legende;
    for (const TTextEintrag& e : t) {
        if (e.text == QStringLiteral("Wärmeerzeuger 1")) {
            label = true;
            EXPECT_NEAR(e.x, -3 + 0.92, 1e-6);
            EXPECT_NEAR(e.y, 3.89 - 0.09, 1e-6);
            EXPECT_DOUBLE_EQ(e.hoehe, 0.08);
        }
        kubik = kubik || e.text == QStringLiteral("m3");
        EXPECT_FALSE(e.text.contains(QChar(0x00B3)));
        // The text height tells the two groups apart: the legend is written at 0.04, the
        // generator's label at 0.08.
        if (e.hoehe == 0.04)
            legende << e;
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(kubik);
    // Sixteen lines, the first 0.05 below the lower-left corner of the drawing, each 0.05 lower.
    ASSERT_EQ(legende.size(), 16);
    EXPECT_EQ(legende[0].text, QStringLiteral("Kennbuchstaben der EMSR-Technik"));
    EXPECT_EQ(legende[2].text, QStringLiteral(" "));
    EXPECT_EQ(legende[15].text, QStringLiteral(" "));
    for (qsizetype i = 1; i < legende.size(); ++i) {
        EXPECT_NEAR(legende[i].x, legende[0].x, 1e-6);
        EXPECT_NEAR(legende[i - 1].y - legende[i].y, 0.05, 1e-6);
    }
    // The extremes can start at 0 because the plant reaches into negative x and y, as the first
    // blank shows. The legend is left out of the search, or it would be compared with itself.
    double tiefster = 0;
    double linkester = 0;
    for (const TTextEintrag& e : t)
        if (e.hoehe != 0.04) {
            tiefster = std::min(tiefster, e.y);
            linkester = std::min(linkester, e.x);
        }
    EXPECT_LT(legende[0].y, tiefster);
    EXPECT_LE(legende[0].x, linkester);
}

// Every symbol that any schematic names is shipped under exactly that name.
TEST_F(SchemaTest, EverySymbolNamedIsShipped) {
    // Collects the descriptions in two sweeps, generators first, then stations with accessories: 3
    // * 64 * 2 = 384 and 9 * 2 * 32 = 576 cases, 960 in all. Fields that share a bit are switched
    // together, which keeps the number small; not every combination of fields is covered.
    QList<t_QuiranDXFInformation> faelle;
    for (int art = 0; art < 3; ++art)
        for (int flags = 0; flags < 64; ++flags) {
            t_QuiranDXFInformation info;
            t_QuiranDXFErzeuger g;
            g.Indirekt = art == 0;
            g.Stahlkessel = art == 1;
            g.WEAbschlammbehaelter = flags & 1;
            g.WTTaz = g.WEMaxDruckbegrenzer = flags & 2;
            g.WEGross = flags & 4;
            g.TSB = g.AbsicherungLeitung = flags & 8;
            g.Entspannungstopf = flags & 16;
            g.EntspannungstopfERSK = g.ZweitesTaz = flags & 32;
            // Three equal generators bring out the symbols for first, middle and last place; the
            // list with one generator follows as a case of its own.
            info.Waermeerzeuger = {g, g, g};
            info.Einzelabsicherung = flags & 1;
            info.AnlagenAbschlammbehaelter = flags & 2;
            faelle << info;
            info.Waermeerzeuger = {g};
            faelle << info;
        }
    for (int station = 0; station < 9; ++station)
        for (int menge = 1; menge <= 2; ++menge)
            for (int zubehoer = 0; zubehoer < 32; ++zubehoer) {
                t_QuiranDXFInformation info;
                info.DS = station > 0;
                info.DSJurneskTyp = station == 1;
                info.DSDorvikenTyp = station >= 2 && station <= 4 ? station - 1 : 0;
                info.DSMorvenkastTyp = station == 5 || station == 6 ? station - 4 : 0;
                info.DSLobrintTyp = station == 7 || station == 8;
                info.DorviJurn = info.DSJurneskTyp + info.DSDorvikenTyp > 0;
                info.DSMenge = menge;
                info.Undrolis = zubehoer & 1;
                info.ZubehoerVorhanden = zubehoer & 2;
                info.PirLandexo = info.SorvintK = zubehoer & 4;
                info.TuspElandor = info.MorvenkastNachspeiseventil = zubehoer & 8;
                // Bits 8 and 16 shifted down give 0 to 3, and the remainder folds 3 back to 0: 8
                // gives 1, 16 gives 2, 24 gives 0 again.
                info.JorvAsen = (zubehoer >> 3) % 3;
                info.Wendokari = info.NauvRel = zubehoer & 16;
                faelle << info;
            }
    QSet<QString> gesehen;
    const QString ordner = QStringLiteral(QUIRAN_DATEN_AUSGABE "/images/DXFDATA");
    for (const t_QuiranDXFInformation& info : faelle)
        for (const QString& name : namen(info))
            if (name != QStringLiteral("<text>") && !gesehen.contains(name)) {
                gesehen.insert(name);
                const QString datei = name + QStringLiteral(".EMS");
                EXPECT_TRUE(QFile::exists(ordner + QLatin1Char('/') + datei)) << datei.toStdString();
            }
    // Guards the sweep itself: if a change keeps the loops from reaching some symbol, the file
    // checks alone would still pass. A symbol newly named by one of these cases changes this
    // number too.
    EXPECT_EQ(gesehen.size(), 56);
    // Nothing may have been reported on the way, so an entry in the console list becomes a failure
    // with its own text.
    for (const auto& zeile : umgebung.konsole)
        ADD_FAILURE() << zeile.first.toStdString();
}

TEST_F(SchemaTest, AFileThatCannotBeWrittenIsOneMessageAndFalse) {
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("alt.dxf"));
    ASSERT_TRUE(schreibeDatei(alt, "alt"));
    TQuiranDXF dxf(tools);
    dxf.dxfInfo.Waermeerzeuger = {stahlkessel()};
    // Three ways to fail: a path below a regular file, an empty name, and the name of an existing
    // directory. The first uses alt.dxf as if it were a folder, and that file must keep its
    // content.
    for (const QString& name : {alt + QStringLiteral("/neu.dxf"), QString(), dir.path()}) {
        umgebung.dialoge->aufrufe.clear();
        EXPECT_FALSE(dxf.DrawToDXF(name));
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1) << name.toStdString();
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        EXPECT_TRUE(umgebung.dialoge->aufrufe[0].second.startsWith(
            QStringLiteral("DXF-Datei konnte nicht gespeichert werden.")));
    }
    EXPECT_EQ(liesDatei(alt), "alt");

    umgebung.dialoge->aufrufe.clear();
    EXPECT_TRUE(dxf.DrawToDXF(alt));
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    // The content is produced a second time for this comparison, so it has to come out the same on
    // both calls; a time of day written into the file would break this.
    EXPECT_EQ(liesDatei(alt), dxf.dxfInhalt());
}

// A write that does not reach the disk whole is one message and False, and the old file (or the
// file behind a link) stays as it was.
TEST_F(SchemaTest, AWriteCutShortOrLedAwayKeepsTheOldFile) {
    QTemporaryDir dir;
    TQuiranDXF dxf(tools);
    dxf.dxfInfo.Waermeerzeuger = {stahlkessel()};
    for (t_Schreibhindernis art : alleSchreibhindernisse) {
        SCOPED_TRACE(hindernisName(art));
        umgebung.dialoge->aufrufe.clear();
        const QString name = dir.filePath(QStringLiteral("%1/anlage.dxf").arg(int(art)));
        TSchreibhindernis hindernis(art, name, QByteArrayLiteral("vorher"));
        // The result is kept and checked after aufheben, so that the obstacle is gone before an
        // assertion can leave the test and before the old content is compared.
        const bool geschrieben = dxf.DrawToDXF(name);
        hindernis.aufheben();
        EXPECT_FALSE(geschrieben);
        EXPECT_TRUE(hindernis.unveraendert());
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
    }
}

// On a full disk and on a read-only one the message names the file and the cause, and the old
// file stays.
TEST_F(SchemaTest, AFailedWriteNamesTheFileAndTheCause) {
    TKleinesTmpfs tmpfs(256);
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs: " << tmpfs.grund().toStdString();
    const QString name = tmpfs.pfad() + QStringLiteral("anlage.dxf");
    ASSERT_TRUE(schreibeDatei(name, "vorher"));
    TQuiranDXF dxf(tools);
    dxf.dxfInfo.Waermeerzeuger = {stahlkessel()};
    for (const auto& f : tmpfsHindernisse(tmpfs)) {
        SCOPED_TRACE(f.fall);
        umgebung.dialoge->aufrufe.clear();
        f.setzen();
        // EXPECT and not ASSERT: a return at this point would skip aufheben and leave the obstacle
        // in place.
        EXPECT_FALSE(dxf.DrawToDXF(name));
        f.aufheben();
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
        // The message has three parts joined by CR LF: the fixed sentence, the full path, and the
        // cause that belongs to this obstacle.
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].second,
                  QStringLiteral("DXF-Datei konnte nicht gespeichert werden.\r\n") + name +
                      QStringLiteral("\r\n") + f.ursache);
        EXPECT_EQ(liesDatei(name), "vorher");
    }
    // A link at the name is named as such.
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("link.dxf"));
    TSchreibhindernis hindernis(t_Schreibhindernis::VERKNUEPFUNG, link, "vorher");
    umgebung.dialoge->aufrufe.clear();
    EXPECT_FALSE(dxf.DrawToDXF(link));
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_TRUE(umgebung.dialoge->aufrufe[0].second.endsWith(QStringLiteral(
        "An dieser Stelle steht eine symbolische Verknüpfung; durch sie wird nicht geschrieben.")));
}

// The file read back by a DXF library of its own: release 12, a clean audit, lines and texts on
// their layers, and a label with an umlaut where the placement puts it.
TEST_F(SchemaTest, TwoPlantsReadBackByEzdxf) {
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        GTEST_SKIP() << "no /usr/bin/python3";
    QTemporaryDir dir;

    t_QuiranDXFInformation station;
    station.Legende = true;
    t_QuiranDXFErzeuger fest;
    fest.WEGross = true;
    fest.WEAbschlammbehaelter = true;
    station.Waermeerzeuger = {fest};
    station.DS = true;
    station.DorviJurn = true;
    station.DSDorvikenTyp = 1;
    station.DSMenge = 2;
    station.JorvAsen = 1;
    station.NauvRel = true;
    station.AnlagenAbschlammbehaelter = true;

    t_QuiranDXFInformation gefaess;
    t_QuiranDXFErzeuger wt;
    wt.Indirekt = true;
    wt.WTTaz = true;
    gefaess.Waermeerzeuger = {wt, stahlkessel()};
    gefaess.Waermeerzeuger[0].Entspannungstopf = true;
    gefaess.ZubehoerVorhanden = true;
    gefaess.TuspElandor = true;
    gefaess.Wendokari = true;

    // erwartet holds triples of text, x and y, which go to the script as arguments. 17 significant
    // digits bring a double through its text form unchanged. For the station's label the sum is
    // rounded to float before 0.09 is taken off; worked out in double alone, the later digits
    // would differ.
    const struct {
        const char* name;
        t_QuiranDXFInformation info;
        QStringList erwartet;
    } faelle[] = {
        {"station.dxf",
         station,
         {QStringLiteral("Wärmeerzeuger 1"), QString::number(-3 + 0.33551438707 + 0.58, 'g', 17),
          QString::number(double(float(-0.02238864801 + 3.91)) - 0.09, 'g', 17), QStringLiteral("DF-"),
          QString::number(-0.7124163 + 0.305, 'g', 17), QString::number(-1.5150178 + 0.84 - 0.09, 'g', 17)}},
        {"gefaess.dxf",
         gefaess,
         {QStringLiteral("Wärmeerzeuger 2"), QString::number(-6 + 0.92, 'g', 17),
          QString::number(3.89 - 0.09, 'g', 17)}},
    };
    for (const auto& f : faelle) {
        TQuiranDXF dxf(tools);
        dxf.dxfInfo = f.info;
        const QString datei = dir.filePath(QLatin1String(f.name));
        ASSERT_TRUE(dxf.DrawToDXF(datei));
        QProcess p;
        // Error output joins the normal output, so a Python traceback ends up in the failure
        // message below.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(python,
                QStringList{QStringLiteral(QUIRAN_TESTDATEN "/../dxf_pruefen.py"), datei} + f.erwartet);
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString ausgabe = QString::fromUtf8(p.readAll());
        // Exit code 3 is the script's answer when ezdxf is missing: the test is then skipped,
        // which also leaves the loop. Another code than 0 is a failure.
        if (p.exitCode() == 3)
            GTEST_SKIP() << "python3-ezdxf is not installed (script/setup installs it)";
        EXPECT_EQ(p.exitCode(), 0) << f.name << ": " << ausgabe.toStdString();
    }
}

// A Czech drawing read back by the DXF library: its texts keep their háčeks, because the file declares the
// Central European page they are written in.
TEST(DxfCesky, ACzechDrawingReadsBackByEzdxfWithItsLetters) {
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        GTEST_SKIP() << "no /usr/bin/python3";
    // The coordinates are exact in float, such as -2.25, so the casts in the AddText call lose
    // nothing and the expected strings can be made from the doubles.
    const struct {
        QString text;
        double x, y;
    } texte[] = {
        {QStringLiteral("Identifikační písmena měření a regulace"), 1.5, -2.25},
        {QStringLiteral("Výměník tepla 1"), -3.0, 0.5},
        {QStringLiteral("ČŘŮŽĚ čřůžě"), 0.25, 4.0},
    };
    TDXFWriter w(t_Codepage::MITTELEUROPAEISCH);
    w.AddLine(QStringLiteral("ZEICHNUNG"), QColor(Qt::black), {0, 0, 0}, {1, 1, 0});
    QStringList erwartet;
    for (const auto& t : texte) {
        // TDXFWriter is used directly, without the placement of TQuiranDXF: the expected y is t.y
        // itself and not 0.09 lower.
        w.AddText(QStringLiteral("TEXTE"), QColor(Qt::black),
                  {static_cast<float>(t.x), static_cast<float>(t.y), 0}, 0.08, 0, t.text);
        erwartet << t.text << QString::number(t.x, 'g', 17) << QString::number(t.y, 'g', 17);
    }
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("cesky.dxf"));
    ASSERT_TRUE(w.SaveToFile(datei));
    // Checked on the raw bytes, since this header entry tells a reader how to decode the texts:
    // the variable's name, group code 3, then the code page.
    EXPECT_TRUE(liesDatei(datei).contains("$DWGCODEPAGE\r\n  3\r\nANSI_1250\r\n"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(python, QStringList{QStringLiteral(QUIRAN_TESTDATEN "/../dxf_pruefen.py"), datei} + erwartet);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString ausgabe = QString::fromUtf8(p.readAll());
    if (p.exitCode() == 3)
        GTEST_SKIP() << "python3-ezdxf is not installed (script/setup installs it)";
    EXPECT_EQ(p.exitCode(), 0) << ausgabe.toStdString();
}

} // namespace
