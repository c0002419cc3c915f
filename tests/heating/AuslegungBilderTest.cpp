// The pictures of a sizing's result: the operating point on the chosen station's characteristic and
// the usage of the vessels, drawn offscreen into images.

#include "AuslegungEingabenSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranBilder.h"
#include "heating/AusdehnungAuslegungBilder.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using P = TAuslegungPruefer;

const QColor WEISS(255, 255, 255);
const QColor BLAU(0, 0, 255);
const QColor GRAU(100, 100, 100);
const QColor ROT(255, 0, 0);

class AuslegungBilder : public LeereAuslegungTest {
protected:
    QImage leeresBild(int w, int h) {
        QImage bild(w, h, QImage::Format_ARGB32);
        bild.fill(Qt::black);
        return bild;
    }
    QImage magBild(int w, int h) {
        QImage bild = leeresBild(w, h);
        QPainter p(&bild);
        a->magNutzungsgradBild(&p, WEISS, w, h, QStringLiteral("Sans"));
        return bild;
    }
    QImage dsBild(int w, int h) {
        QImage bild = leeresBild(w, h);
        QPainter p(&bild);
        a->dsNutzungsgradBild(&p, WEISS, w, h, QStringLiteral("Sans"));
        return bild;
    }
    bool kennlinie(QImage& bild, bool kaltwasser) {
        bild = leeresBild(500, 330);
        QPainter p(&bild);
        return a->dsKennlinienBild(&p, WEISS, 500, 330, QStringLiteral("Sans"), Qt::black, kaltwasser, 10, 8);
    }
    void waehleStation(const t_DS& st, t_enumMehrpumpenanlage mehrPumpen = KEINE) {
        P::waehleStation(*a, st, mehrPumpen);
    }
    // A vessel solution of one kind; the plant's pressures make half the volume water.
    void waehleGefaesse(int anzahl, double volumen) {
        t_MAG mag;
        mag.Anzahl = anzahl;
        mag.Volumen = volumen;
        mag.MAG_Art_ID = 7;
        P::MAGs(*a) = {mag};
        P::magWahl(*a) = 0;
        P::pe(*a) = 3.0;
        P::p0(*a) = 1.0;
        P::vSoll(*a) = 100.0;
    }

    static int zaehle(const QImage& bild, const QColor& farbe) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == farbe)
                    ++n;
        return n;
    }
    // The runs of non-background pixels along one row.
    static int laeufe(const QImage& bild, int y) {
        int n = 0;
        bool drin = false;
        for (int x = 0; x < bild.width(); ++x) {
            const bool jetzt = bild.pixelColor(x, y) != WEISS;
            if (jetzt && !drin)
                ++n;
            drin = jetzt;
        }
        return n;
    }
};

TEST(AuslegungBilderLayout, VesselSymbolsFitThePicture) {
    struct Fall {
        int anzahl, breite, hoehe;
        t_GefaessLayout erwartet;
    };
    const Fall faelle[] = {
        // One vessel: the height limits it, 300 * 46 / 73 wide, centred.
        {1, 200, 300, {189, 300, 189, 0, 0, 242, 8, 5}},
        // Three vessels: cells of 95, symbols of 71 with a pipe of 16 below them.
        {3, 300, 150, {71, 113, 95, 16, 2, 91, 3, 19}},
        {0, 300, 150, {}},
        {-2, 300, 150, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(gefaessLayout(f.anzahl, f.breite, f.hoehe), f.erwartet) << f.anzahl << " " << f.breite;
    // The pipe below several vessels always fits into the picture.
    for (int n = 2; n <= 12; ++n)
        for (int h = 10; h <= 400; h += 13) {
            const t_GefaessLayout l = gefaessLayout(n, 500, h);
            if (l.breite > 5) {
                EXPECT_LE(l.hoehe + l.rohrTiefe, h) << n << " " << h;
            }
        }
}

TEST_F(AuslegungBilder, UsageTextIsAWholePercentInTheUsersFormat) {
    EXPECT_EQ(nutzungsgradText(0.853, QStringLiteral("%")), QStringLiteral("85 %"));
    EXPECT_EQ(nutzungsgradText(0.005, QStringLiteral("%")), QStringLiteral("1 %"));
    EXPECT_EQ(nutzungsgradText(12.3456, QStringLiteral("%")), QStringLiteral("1.235 %"));
}

TEST_F(AuslegungBilder, OneVesselFilledToItsShare) {
    waehleGefaesse(1, 100.0);
    const QImage bild = magBild(200, 300);
    ASSERT_EQ(bild.size(), QSize(200, 300));
    // Symbol from x 5 to 194 with walls of 8: half of the inside is water.
    EXPECT_EQ(bild.pixelColor(2, 150), WEISS);
    EXPECT_EQ(bild.pixelColor(8, 150), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(40, 250), BLAU);
    EXPECT_EQ(bild.pixelColor(40, 160), BLAU);
    EXPECT_EQ(bild.pixelColor(40, 140), GRAU);
    EXPECT_EQ(bild.pixelColor(40, 60), GRAU);
    EXPECT_EQ(bild.pixelColor(197, 150), WEISS);
}

TEST_F(AuslegungBilder, ZeroVesselVolumeDrawsAnEmptyVessel) {
    waehleGefaesse(1, 0.0);
    const QImage bild = magBild(200, 300);
    EXPECT_EQ(zaehle(bild, BLAU), 0);
    EXPECT_GT(zaehle(bild, GRAU), 0);

    // A station whose vessels hold nothing.
    t_DS st;
    st.bsv.Anzahl = 1;
    waehleStation(st);
    P::wasserSoll(*a) = 90.0;
    const QImage station = dsBild(200, 300);
    EXPECT_EQ(zaehle(station, BLAU), 0);
    EXPECT_GT(zaehle(station, GRAU), 0);
}

TEST_F(AuslegungBilder, WithoutASolutionOnlyTheBackgroundIsDrawn) {
    for (const QImage& bild : {magBild(120, 80), dsBild(120, 80)})
        EXPECT_EQ(zaehle(bild, WEISS), 120 * 80);
}

TEST_F(AuslegungBilder, TwoConnectedStationsShowFourVesselsJoinedByPipes) {
    t_DS st;
    st.bsv.Anzahl = 1;
    st.bsv.Volumen = 200;
    st.bs.Anzahl = 1;
    st.bs.Volumen = 200;
    waehleStation(st, ZWEI_VERBUNDENE_STATIONEN);
    P::wasserSoll(*a) = 300.0;
    const QImage bild = dsBild(400, 200);
    const t_GefaessLayout l = gefaessLayout(4, 400, 200);
    EXPECT_EQ(laeufe(bild, l.hoehe * 9 / 10), 4);
    // The pipe runs below the symbols from the first centre to the last.
    const int rohr = l.hoehe + l.rohrTiefe - 1;
    EXPECT_EQ(bild.pixelColor(l.x0 + l.breite / 2, rohr), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(l.x0 + 3 * l.zelle + l.breite / 2 - 1, rohr), QColor(Qt::black));
    EXPECT_EQ(laeufe(bild, rohr), 1);
    EXPECT_GT(zaehle(bild, BLAU), 0);
}

TEST_F(AuslegungBilder, OperatingPointOnTheStationsCharacteristic) {
    t_DS st;
    st.MAG_Art_ID = 12;
    st.p0 = 1.5;
    st.KennlinienWMF = QStringLiteral("Kennlinie_Dorviken_1");
    waehleStation(st);
    P::vskw(*a) = 6000.0; // 6 MW
    QImage bild;
    ASSERT_TRUE(kennlinie(bild, false));
    ASSERT_EQ(bild.size(), QSize(500, 330));
    // 6 MW of 30 across 453 pixels, 1.5 bar of 10 up 265 pixels, from the origin at 31, 22.
    const int x = 31 + 90;
    const int y = 22 + 225;
    EXPECT_EQ(bild.pixelColor(60, y), ROT);
    EXPECT_EQ(bild.pixelColor(60, y - 1), ROT);
    EXPECT_NE(bild.pixelColor(60, y + 2), ROT);
    EXPECT_EQ(bild.pixelColor(x, 270), ROT);
    EXPECT_NE(bild.pixelColor(x + 2, 270), ROT);
    EXPECT_NE(bild.pixelColor(x + 5, y), ROT);
    // The plot area of the heating background; the chilled-water one has its own tint.
    const QColor heizung = bild.pixelColor(440, 40);
    QImage kalt;
    ASSERT_TRUE(kennlinie(kalt, true));
    EXPECT_NE(kalt.pixelColor(440, 40), heizung);
    EXPECT_NE(heizung, QColor(Qt::black));
}

TEST_F(AuslegungBilder, MissingCharacteristicIsReportedAndDrawsNoOperatingPoint) {
    QImage bild;
    EXPECT_FALSE(kennlinie(bild, false)); // no station at all
    for (const QString& name : {QStringLiteral("Kennlinie_Unbekannt"), QString()}) {
        t_DS st;
        st.p0 = 1.5;
        st.KennlinienWMF = name;
        waehleStation(st);
        P::vskw(*a) = 6000.0;
        EXPECT_FALSE(kennlinie(bild, false)) << name.toStdString();
        EXPECT_EQ(zaehle(bild, ROT), 0);
        // The background and the texts are drawn all the same.
        EXPECT_NE(bild.pixelColor(440, 40), QColor(Qt::black));
    }
}

// Every characteristic that a station of the catalogue names has its picture in the program's images,
// drawn in the 30 MW by 10 bar frame.
TEST_F(AuslegungBilder, EveryCharacteristicOfTheCatalogueDraws) {
    QStringList namen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kennlinien"));
        db.setDatabaseName(tools->getDBAccess()->DB_NEU_CONNECTIONSTRING());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT DISTINCT KennlinienWMF FROM tbl_DS ORDER BY KennlinienWMF")));
        while (q.next())
            namen.append(q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kennlinien"));
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& name : std::as_const(namen)) {
        SCOPED_TRACE(name.toStdString());
        const QImage kurve = ladeBild(tools->getPathToImageFolder() + QStringLiteral("Grafiken/") + name +
                                      QStringLiteral(".wmf"));
        ASSERT_FALSE(kurve.isNull());
        EXPECT_EQ(kurve.size(), QSize(453, 265));
        t_DS st;
        st.KennlinienWMF = name;
        st.p0 = 1.0;
        waehleStation(st);
        P::vskw(*a) = 1000.0;
        QImage bild;
        EXPECT_TRUE(kennlinie(bild, false));
        EXPECT_GT(zaehle(bild, ROT), 0);
    }
}

} // namespace
