#include "foundation/Vizuruz_Converter.h"

#include "common/LocaleWahl.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray liesBytes(const QString& path) {
    QFile datei(path);
    if (!datei.open(QIODevice::ReadOnly))
        return QByteArray("<nicht lesbar>");
    return datei.readAll();
}

void schreibeBytes(const QString& path, const QByteArray& bytes) {
    QFile datei(path);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bytes), bytes.size());
}

// A text value, or an integer with a decimals argument, must not slip into another overload.
template <typename V>
concept NimmtWert = requires(QString& xml, const QString& tag, V v) {
    TVizuruz::addXML(xml, tag, v);
};
template <typename V>
concept NimmtWertFrei = requires(QString& xml, const QString& tag, V v) {
    addXML(xml, tag, v);
};
template <typename V>
concept NimmtWertMitZahl = requires(QString& xml, const QString& tag, V v) {
    addXML(xml, tag, v, quint8(9));
};
static_assert(!NimmtWert<const char*>);
static_assert(!NimmtWertFrei<const char*>);
static_assert(!NimmtWert<QLatin1String>);
static_assert(!NimmtWert<QString>);
static_assert(NimmtWert<bool> && NimmtWert<int> && NimmtWertFrei<bool> && NimmtWertFrei<QDateTime>);
static_assert(!NimmtWertMitZahl<int> && !NimmtWertMitZahl<bool>);
static_assert(NimmtWertMitZahl<double> && NimmtWertMitZahl<const char*> && NimmtWertMitZahl<QString>);

TEST(VizuruzMaskierung, RoundTripsAndEntityOrder) {
    const struct {
        const char* text;
        const char* maskiert;
    } faelle[] = {
        {"x<y", "x&lt;y"},
        {"a & b", "a &amp; b"},
        {"\"zitat\" 'x'", "&quot;zitat&quot; &apos;x&apos;"},
        {"<tag>", "&lt;tag&gt;"},
        // Text that already looks masked must come back as typed.
        {"&lt;", "&amp;lt;"},
        {"&amp;gt;", "&amp;amp;gt;"},
        {"", ""},
        {"Größe € 5", "Größe € 5"},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(TVizuruz::maskiere(text), QString::fromUtf8(f.maskiert)) << f.text;
        EXPECT_EQ(TVizuruz::demaskiere(TVizuruz::maskiere(text)), text) << f.text;
    }
    EXPECT_EQ(TVizuruz::demaskiere(QStringLiteral("&LT;b&Gt; & &unbekannt; &amp")),
              QStringLiteral("<b> & &unbekannt; &amp"));
}

TEST(VizuruzElemente, BuildAndReadBack) {
    EXPECT_EQ(xmlTag(QStringLiteral("a"), QStringLiteral("x<y"), true), QStringLiteral("<a>x&lt;y</a>"));
    EXPECT_EQ(xmlTag(XmlProjekt::name, QStringLiteral("x<y"), false), QStringLiteral("<name>x<y</name>"));
    EXPECT_EQ(contentOfXmlTag(QStringLiteral("a"), QStringLiteral("<a>x&lt;y</a>"), true),
              QStringLiteral("x<y"));
    EXPECT_EQ(contentOfXmlTag(QStringLiteral("a"), QStringLiteral("<a>x&lt;y</a>"), false),
              QStringLiteral("x&lt;y"));

    QString xml;
    addXML(xml, XmlProjekt::nummer, QStringLiteral("P&1"), true);
    addXML(xml, XmlProjekt::name, QStringLiteral("P&1"), false);
    addXML(xml, XmlProjekt::regionID, 42);
    addXML(xml, XmlProjekt::sprachID, -7);
    addXML(xml, XmlProjekt::versionsnr, true);
    addXML(xml, XmlProjekt::versionsnrIntern, false);
    EXPECT_EQ(xml, QStringLiteral("<nummer>P&amp;1</nummer><name>P&1</name><regionID>42</regionID>"
                                  "<sprachID>-7</sprachID><versionsnr>1</versionsnr>"
                                  "<versionsnrIntern>0</versionsnrIntern>"));
}

TEST(VizuruzElemente, ContentOfXmlTagTable) {
    const struct {
        const char* xml;
        const char* tag;
        const char* inhalt;
    } faelle[] = {
        {"<a>1</a><b>2</b>", "b", "2"},
        {"<a>1</a><b>2</b>", "c", ""},
        {"<ab>1</ab><a>2</a>", "a", "2"},
        {"<A>1</A>", "a", ""},
        {"", "a", ""},
        {"<a></a>", "a", ""},
        // One level of same-name nesting comes back whole, siblings included.
        {"<a><a>1</a>2</a>", "a", "<a>1</a>2"},
        {"<e><l><e>A</e><e>B</e></l><g>3</g></e><x>9</x>", "e", "<l><e>A</e><e>B</e></l><g>3</g>"},
        // Deeper nesting ends at the first closing tag after a piece without an opening tag.
        {"<a><a><a>x</a></a></a>", "a", "<a><a>x</a>"},
        // Missing closing tags give no content.
        {"<a>1", "a", ""},
        {"<a><a>1</a>2", "a", ""},
        {"<a><a><a>", "a", ""},
        // A stray closing tag before the element does not cut it.
        {"</a><a>x</a>", "a", "x"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TVizuruz::contentOfXmlTag(QString::fromUtf8(f.tag), QString::fromUtf8(f.xml), false),
                  QString::fromUtf8(f.inhalt))
            << f.xml << " / " << f.tag;
}

TEST(VizuruzElemente, NestingLoopEndsOnArbitraryTagSoup) {
    const QString stuecke[] = {QStringLiteral("<a>"), QStringLiteral("</a>"), QStringLiteral("x"),
                               QStringLiteral("<a"), QStringLiteral("/a>")};
    QRandomGenerator zufall(4711);
    for (int runde = 0; runde < 3000; ++runde) {
        QString xml;
        const int anzahl = zufall.bounded(1, 30);
        for (int i = 0; i < anzahl; ++i)
            xml += stuecke[zufall.bounded(5)];
        const QString inhalt = TVizuruz::contentOfXmlTag(QStringLiteral("a"), xml, false);
        // Whatever is found is a piece of the text itself.
        EXPECT_TRUE(inhalt.isEmpty() || xml.contains(inhalt)) << xml.toStdString();
    }
}

TEST(VizuruzLeser, BoolIntDblTable) {
    const struct {
        const char* xml;
        bool b;
        int i;
        double d;
    } faelle[] = {
        {"<v>1</v>", true, 1, 1.0},        {"<v>0</v>", false, 0, 0.0},        {"<v>2</v>", false, 2, 2.0},
        {"<v>true</v>", false, 0, 0.0},    {"<v></v>", false, 0, 0.0},         {"<w>1</w>", false, 0, 0.0},
        {"<v>2,5</v>", false, 2, 2.5},     {"<v>-3.75</v>", false, -3, -3.75}, {"<v>1.0</v>", true, 1, 1.0},
        {"<v>12 kW</v>", false, 12, 12.0},
    };
    for (const auto& f : faelle) {
        const QString xml = QString::fromUtf8(f.xml);
        const QString tag = QStringLiteral("v");
        EXPECT_EQ(contentOfXmlTagBool(tag, xml), f.b) << f.xml;
        EXPECT_EQ(contentOfXmlTagInt(tag, xml), f.i) << f.xml;
        EXPECT_DOUBLE_EQ(contentOfXmlTagDbl(tag, xml), f.d) << f.xml;
    }
}

TEST(VizuruzLeser, DoublesInTheLocaleFormatReadBack) {
    const struct {
        const char* locale;
        double wert;
        int decimals;
        const char* text;
    } faelle[] = {
        {"C", 2.5, 3, "2.500"},
        {"C", 12345.678901234, 9, "12345.678901234"},
        {"de_DE", 12345.5, 3, "12345,500"},
        {"de_DE", -1.25, 2, "-1,25"},
        {"de_DE", 7.0, 0, "7"},
        {"sv_SE", -0.125, 3, "-0,125"},
        {"fi_FI", 3.5, 1, "3,5"},
        // A separator the readers do not know is not written.
        {"ar_EG", 1.5, 2, "1.50"},
    };
    for (const auto& f : faelle) {
        const TLocaleWahl wahl{QLocale(QString::fromUtf8(f.locale))};
        QString xml;
        addXML(xml, QStringLiteral("d"), f.wert, static_cast<quint8>(f.decimals));
        EXPECT_EQ(xml, QStringLiteral("<d>") + QString::fromUtf8(f.text) + QStringLiteral("</d>"))
            << f.locale;
        EXPECT_NEAR(contentOfXmlTagDbl(QStringLiteral("d"), xml), f.wert, 0.5 * std::pow(10.0, -f.decimals))
            << f.locale;
    }
}

TEST(VizuruzLeser, DatesReadBackWhateverLocaleWroteThem) {
    const QDateTime zeitpunkt(QDate(2026, 12, 12), QTime(11, 1, 16, 7));
    const struct {
        const char* locale;
        const char* text;
    } faelle[] = {
        {"C", "12.12.2026 11:01:16.007"},
        {"de_DE", "12.12.2026 11:01:16.007"},
        {"fi_FI", "12.12.2026 11.01.16.007"},
    };
    const char* leseLocales[] = {"C", "de_DE", "fi_FI"};
    for (const auto& f : faelle) {
        QString xml;
        {
            const TLocaleWahl wahl{QLocale(QString::fromUtf8(f.locale))};
            TVizuruz::addXML(xml, QStringLiteral("datum"), zeitpunkt);
        }
        EXPECT_EQ(xml, QStringLiteral("<datum>") + QString::fromUtf8(f.text) + QStringLiteral("</datum>"));
        for (const char* leser : leseLocales) {
            const TLocaleWahl wahl{QLocale(QString::fromUtf8(leser))};
            EXPECT_EQ(TVizuruz::contentOfXmlTagDateTime(QStringLiteral("datum"), xml), zeitpunkt)
                << "geschrieben " << f.locale << ", gelesen " << leser;
        }
    }
    const struct {
        const char* text;
        QDateTime wert;
    } kurzformen[] = {
        {"<d>1.2.2024 7:05</d>", QDateTime(QDate(2024, 2, 1), QTime(7, 5))},
        {"<d>1.2.2024 7.05.09</d>", QDateTime(QDate(2024, 2, 1), QTime(7, 5, 9))},
        {"<d>01.02.2024</d>", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
    };
    for (const auto& k : kurzformen)
        EXPECT_EQ(TVizuruz::contentOfXmlTagDateTime(QStringLiteral("d"), QString::fromUtf8(k.text)), k.wert)
            << k.text;
    for (const char* unlesbar : {"<d></d>", "<d>gestern</d>", "<d>31.02.2024 10:00:00.000</d>",
                                 "<d>1.2.2024 10:00.00</d>", "<d>1.2.2024 25:00</d>", ""}) {
        const QDateTime vorher = QDateTime::currentDateTime();
        const QDateTime gelesen =
            TVizuruz::contentOfXmlTagDateTime(QStringLiteral("d"), QString::fromUtf8(unlesbar));
        EXPECT_GE(gelesen, vorher) << unlesbar;
        EXPECT_LE(gelesen, QDateTime::currentDateTime()) << unlesbar;
    }
}

TEST(VizuruzListe, ListsRepeatedElementsAsWritten) {
    const QString xml = QStringLiteral("<kopf>0</kopf><liste><e>1</e><x>9</x><e>a &amp; b&lt;</e>"
                                       "<e><e>2</e><f>€😀</f></e><e/><e></e></liste><e>fremd</e>");
    const QStringList erwartet{QStringLiteral("1"), QStringLiteral("a &amp; b&lt;"),
                               QStringLiteral("<e>2</e><f>€😀</f>"), QString(), QString()};
    EXPECT_EQ(contentListOfXmlTag(QStringLiteral("liste"), xml, QStringLiteral("e")), erwartet);
    EXPECT_TRUE(contentListOfXmlTag(QStringLiteral("fehlt"), xml, QStringLiteral("e")).isEmpty());
    EXPECT_TRUE(contentListOfXmlTag(QStringLiteral("liste"), xml, QStringLiteral("y")).isEmpty());
}

TEST(VizuruzListe, MalformedContentThrows) {
    const char* faelle[] = {
        "<liste><e>1</liste>",          "<liste><e>1</f></liste>",     "<liste>a & b</liste>",
        "<liste><e>&nbsp;</e></liste>", "<liste><e a=1>x</e></liste>",
    };
    for (const char* f : faelle)
        EXPECT_THROW(contentListOfXmlTag(QStringLiteral("liste"), QString::fromUtf8(f), QStringLiteral("e")),
                     EQuiranXmlFehler)
            << f;
    const QString mitNull = QStringLiteral("<liste><e>") + QChar(0) + QStringLiteral("</e></liste>");
    EXPECT_THROW(contentListOfXmlTag(QStringLiteral("liste"), mitNull, QStringLiteral("e")),
                 EQuiranXmlFehler);
}

TEST(VizuruzLayout, IndentsTheFirstElement) {
    EXPECT_EQ(
        TVizuruz::indentXML(QStringLiteral("<a><b>1</b><c><d>x&lt;</d><e/></c></a><z>2</z>")),
        QStringLiteral("<a>\r\n\t<b>1</b>\r\n\t<c>\r\n\t\t<d>x&lt;</d>\r\n\t\t<e></e>\r\n\t</c>\r\n</a>"));
    EXPECT_EQ(TVizuruz::indentXML(QStringLiteral("<a><b>1</a>")), QStringLiteral("<a><b>1</a>"));
}

TEST(VizuruzVerschluesselung, ScrambleIsItsOwnInverse) {
    const QString text = QStringLiteral("Z<xml>Größe € 😀</xml>") + QChar(0) + QStringLiteral("Ende");
    const QString verschluesselt = TVizuruz::convert(text);
    EXPECT_EQ(verschluesselt[0], QChar(0));
    EXPECT_EQ(verschluesselt[1].unicode(), u'<' ^ 0x5A);
    EXPECT_EQ(verschluesselt.size(), text.size());
    EXPECT_EQ(TVizuruz::unConvert(verschluesselt), text);
}

class VizuruzDatei : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }
};

TEST_F(VizuruzDatei, ScrambledUtf16RoundTripAndBytesOnDisk) {
    // A leading "Z" becomes U+0000 and makes the file start like UTF-32; it still reads back.
    const QString texte[] = {
        QStringLiteral("<xml><a>Größe € 😀</a></xml>"),
        QStringLiteral("Z<xml>Z</xml>"),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
        QString(),
    };
    for (const QString& text : texte) {
        const QString datei = pfad(QStringLiteral("projekt.qpr"));
        bool fehler = true;
        TVizuruz::saveFile(text, fehler, datei, true, false);
        ASSERT_FALSE(fehler);
        const QByteArray bytes = liesBytes(datei);
        ASSERT_EQ(bytes.size(), 2 + 2 * text.size());
        EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE"));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto einheit = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                                       (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
            EXPECT_EQ(einheit, text[i].unicode() ^ 0x5A);
        }
        QString gelesen;
        EXPECT_TRUE(TVizuruz::load(datei, true, gelesen, false));
        EXPECT_EQ(gelesen, text);
        EXPECT_TRUE(TVizuruz::load(datei, false, gelesen, false));
        EXPECT_EQ(gelesen, TVizuruz::convert(text));
    }
}

TEST_F(VizuruzDatei, PlainUtf16AndUtf8Bytes) {
    const QString text = QStringLiteral("<a>Ä€</a>");
    bool fehler = true;
    TVizuruz::saveFile(text, fehler, pfad(QStringLiteral("u16.xml")), false, false);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("u16.xml"))),
              QByteArray("\xFF\xFE<\0a\0>\0\xC4\0\xAC\x20<\0/\0a\0>\0", 20));
    fehler = true;
    TVizuruz::saveFile(text, fehler, pfad(QStringLiteral("u8.xml")), false, true);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("u8.xml"))),
              QByteArray("\xEF\xBB\xBF<a>\xC3\x84\xE2\x82\xAC</a>"));
    // UTF-8 is read as ANSI text: the byte-order mark stays as three characters.
    QString gelesen;
    EXPECT_TRUE(TVizuruz::load(pfad(QStringLiteral("u8.xml")), false, gelesen, false));
    EXPECT_EQ(gelesen, fromAnsi(QByteArray("\xEF\xBB\xBF<a>\xC3\x84\xE2\x82\xAC</a>")));
    EXPECT_EQ(gelesen.left(3), QStringLiteral("ï»¿"));
}

TEST_F(VizuruzDatei, EncodingDetectionTable) {
    const struct {
        QByteArray bytes;
        int code;
    } faelle[] = {
        {QByteArray("\xEF\xBB\xBFx", 4), 1},
        {QByteArray("\xFF\xFE\x00\x00", 4), 4},
        {QByteArray("\x00\x00\xFE\xFF", 4), 5},
        {QByteArray("\xFF\xFE<\x00", 4), 2},
        {QByteArray("\xFF\xFE", 2), 2},
        {QByteArray("\xFE\xFF\x00<", 4), 3},
        {QByteArray("{\r\n", 3), 6},
        {QByteArray("{\\rtf", 5), 0},
        {QByteArray("<xml>", 5), 0},
        {QByteArray(), 0},
        {QByteArray("\xFF", 1), 0},
        {QByteArray("\xEF\xBB", 2), 0},
    };
    int n = 0;
    for (const auto& f : faelle) {
        const QString datei = pfad(QStringLiteral("k%1").arg(n++));
        schreibeBytes(datei, f.bytes);
        EXPECT_EQ(TVizuruz::erkenneTextkodierung(datei), f.code) << f.bytes.toHex().constData();
    }
    EXPECT_EQ(TVizuruz::erkenneTextkodierung(pfad(QStringLiteral("fehlt"))), 0);
    EXPECT_EQ(TVizuruz::erkenneTextkodierung(dir.path()), 0);
}

TEST_F(VizuruzDatei, DamagedFilesGiveEmptyContentOrAnError) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool kodiert;
        bool fehler;
        QString inhalt;
    } faelle[] = {
        {"leer", QByteArray(), true, false, QString()},
        {"ein Byte", QByteArray("\xFF", 1), false, false, QStringLiteral("ÿ")},
        {"nur BOM", QByteArray("\xFF\xFE", 2), true, false, QString()},
        {"UTF-16 ungerade", QByteArray("\xFF\xFE<\x00x", 5), false, true, QString()},
        {"abgeschnittenes UTF-32-Bild", QByteArray("\xFF\xFE\x00\x00\x41", 5), true, true, QString()},
        {"Binaerdaten", QByteArray("\x00\x01\x02\x80\xFE", 5), false, false,
         fromAnsi(QByteArray("\x00\x01\x02\x80\xFE", 5))},
        {"kein XML", QByteArray("Hallo Welt"), false, false, QStringLiteral("Hallo Welt")},
        {"offenes Element", QByteArray("\xFF\xFE<\x00x\x00m\x00l\x00>\x00", 12), false, false,
         QStringLiteral("<xml>")},
    };
    for (const auto& f : faelle) {
        const QString datei = pfad(QString::fromUtf8(f.name));
        schreibeBytes(datei, f.bytes);
        QString inhalt = QStringLiteral("alt");
        bool fehler = !f.fehler;
        TVizuruz leser(datei, f.kodiert, inhalt, fehler, false);
        EXPECT_EQ(fehler, f.fehler) << f.name;
        EXPECT_EQ(inhalt, f.inhalt) << f.name;
        EXPECT_TRUE(TVizuruz::contentOfXmlTag(QStringLiteral("xml"), inhalt, false).isEmpty()) << f.name;
        EXPECT_EQ(TVizuruz::load(datei, f.kodiert, inhalt, false), !f.fehler) << f.name;
    }
    QString inhalt = QStringLiteral("alt");
    EXPECT_FALSE(TVizuruz::load(pfad(QStringLiteral("fehlt.qpr")), true, inhalt, false));
    EXPECT_TRUE(inhalt.isEmpty());
    EXPECT_FALSE(TVizuruz::load(dir.path(), true, inhalt, false));
}

TEST_F(VizuruzDatei, AnsiFiles) {
    // An empty text still creates the file, and the flag is cleared by the call itself.
    bool fehler = true;
    TVizuruz::saveAnsiFile(QByteArray(), fehler, pfad(QStringLiteral("leer.txt")), false);
    EXPECT_FALSE(fehler);
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("leer.txt"))));
    EXPECT_EQ(QFileInfo(pfad(QStringLiteral("leer.txt"))).size(), 0);

    const QByteArray ansi = toAnsi(QStringLiteral("Größe 5 €"));
    fehler = true;
    TVizuruz::saveAnsiFile(ansi, fehler, pfad(QStringLiteral("a.txt")), false);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("a.txt"))), ansi);

    // Scrambled ANSI text goes through the code page twice; plain Latin text survives it.
    EXPECT_TRUE(TVizuruz::saveAnsiFile(QByteArray("Masse <5>"), pfad(QStringLiteral("x/y")),
                                       QStringLiteral("k.txt"), true));
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("x/y/k.txt"))),
              toAnsi(TVizuruz::convert(QStringLiteral("Masse <5>"))));
    QString gelesen;
    EXPECT_TRUE(TVizuruz::load(pfad(QStringLiteral("x/y/k.txt")), true, gelesen, false));
    EXPECT_EQ(gelesen, QStringLiteral("Masse <5>"));
}

TEST_F(VizuruzDatei, SaveIntoNewFolderCreatesAllParents) {
    const QString ordner = pfad(QStringLiteral("a/b/c"));
    EXPECT_TRUE(
        TVizuruz::saveFile(QStringLiteral("<xml>1</xml>"), ordner, QStringLiteral("teile.qpt"), true));
    QString gelesen;
    EXPECT_TRUE(TVizuruz::load(QDir(ordner).filePath(QStringLiteral("teile.qpt")), true, gelesen, false));
    EXPECT_EQ(gelesen, QStringLiteral("<xml>1</xml>"));
}

TEST_F(VizuruzDatei, InstanceWritesOverTheFileItLoaded) {
    const QString datei = pfad(QStringLiteral("p.qpr"));
    bool fehler = false;
    TVizuruz::saveFile(QStringLiteral("alt"), fehler, datei, true, false);
    QString inhalt;
    TVizuruz geladen(datei, true, inhalt, fehler, false);
    ASSERT_FALSE(fehler);
    geladen.saveFile(QStringLiteral("neu"), fehler);
    EXPECT_FALSE(fehler);
    EXPECT_TRUE(TVizuruz::load(datei, true, inhalt, false));
    EXPECT_EQ(inhalt, QStringLiteral("neu"));

    TVizuruz ohneDatei(pfad(QStringLiteral("fehlt")), true, inhalt, fehler, false);
    EXPECT_TRUE(fehler);
    fehler = false;
    ohneDatei.saveFile(QStringLiteral("x"), fehler);
    EXPECT_TRUE(fehler);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("fehlt"))));
}

// Caps the size of files this process may write, as a full disk would.
class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t bytes) {
        vorherSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit neu = vorher;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, vorherSignal);
    }
    DateiGrenze(const DateiGrenze&) = delete;
    DateiGrenze& operator=(const DateiGrenze&) = delete;

private:
    rlimit vorher{};
    void (*vorherSignal)(int) = nullptr;
};

TEST_F(VizuruzDatei, FailedWriteReportsAndKeepsTheOldFile) {
    const QString datei = pfad(QStringLiteral("usersettings.cfg"));
    bool fehler = true;
    TVizuruz::saveFile(QStringLiteral("<xml>alt</xml>"), fehler, datei, true, false);
    ASSERT_FALSE(fehler);
    const QByteArray alt = liesBytes(datei);
    TVizuruz::saveAnsiFile(QByteArray("alt"), fehler, pfad(QStringLiteral("liste.d83")), false);
    ASSERT_FALSE(fehler);

    const QString gross = QStringLiteral("<xml>") + QString(20000, u'x') + QStringLiteral("</xml>");
    {
        DateiGrenze grenze(4096);
        TVizuruz::saveFile(gross, fehler, datei, true, false);
        EXPECT_TRUE(fehler);
        fehler = false;
        TVizuruz::saveFile(gross, fehler, datei, false, true);
        EXPECT_TRUE(fehler);
        fehler = false;
        TVizuruz::saveAnsiFile(toAnsi(gross), fehler, pfad(QStringLiteral("liste.d83")), false);
        EXPECT_TRUE(fehler);
    }
    EXPECT_EQ(liesBytes(datei), alt);
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("liste.d83"))), QByteArray("alt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // A file where a folder should be: nothing can be created below it.
    schreibeBytes(pfad(QStringLiteral("block")), QByteArray("x"));
    fehler = false;
    TVizuruz::saveFile(QStringLiteral("x"), fehler, pfad(QStringLiteral("block/p.qpr")), true, false);
    EXPECT_TRUE(fehler);
    EXPECT_FALSE(TVizuruz::saveFile(QStringLiteral("x"), pfad(QStringLiteral("block/sub")),
                                    QStringLiteral("p.qpr"), true));
    EXPECT_FALSE(TVizuruz::saveAnsiFile(QByteArray("x"), pfad(QStringLiteral("block/sub")),
                                        QStringLiteral("p.txt"), false));
    EXPECT_EQ(liesBytes(pfad(QStringLiteral("block"))), QByteArray("x"));
}

// Answers every request with one fixed HTTP response.
class KleinerServer {
public:
    explicit KleinerServer(QByteArray antwort) : antwort(std::move(antwort)) {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    anfragen += s->readAll();
                    if (anfragen.contains("\r\n\r\n")) {
                        s->write(this->antwort);
                        s->disconnectFromHost();
                    }
                });
            }
        });
        server.listen(QHostAddress::LocalHost);
    }
    QString adresse() const { return QStringLiteral("127.0.0.1:%1/seite").arg(server.serverPort()); }
    QByteArray anfragen;

private:
    QTcpServer server;
    QByteArray antwort;
};

TEST(VizuruzSeite, FetchesPageOrStatus) {
    for (const char* variable : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(variable);
    {
        KleinerServer server("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                             "Content-Length: 14\r\nConnection: close\r\n\r\n<p>Gr\xC3\xB6\xC3\x9F"
                             "e</p>");
        EXPECT_EQ(TVizuruz::getHTML(server.adresse()), QStringLiteral("<p>Größe</p>"));
        EXPECT_TRUE(server.anfragen.contains("User-Agent: InetURL:/1.0"));
    }
    {
        KleinerServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(TVizuruz::getHTML(QStringLiteral("http://") + server.adresse()),
                  QStringLiteral("Status:404"));
    }
}

} // namespace
