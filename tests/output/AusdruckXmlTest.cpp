// The compact print XML: its element order, its attributes and the file "printAlt.xml".

#include "AusdruckTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {

// Hands TAusdruckXML fixed results in place of computed ones, so the expected XML follows from the
// few values below. Row counts matter: the tests expect as many generator and filling-pressure
// elements as the rows here call for, so a row added here changes them too.
class THeizungsQuelle : public TAusdruckQuelle {
public:
    std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() override {
        t_Ausgabe_Heizungsanlage r;
        r.erzeugerDaten = {
            {QStringLiteral("Gusskessel"), 100, 20, QStringLiteral("DN 20"), QStringLiteral("DN 25")},
            {QStringLiteral("BHKW"), 50, 10, QStringLiteral("DN 20"), QStringLiteral("DN 20")}};
        r.systemDaten = {{QStringLiteral("Plattenheizkörper"), 100, 150, 900}};
        r.fuelldrucktabelle = {{10, 1.5}, {20, 1.6}};
        r.vorlauftemperatur = 70;
        return r;
    }
    // An engaged optional with default fields: the source reports a result, though nothing is
    // filled in. The tests on these parts look at the element order and not at values.
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override { return t_Ausgabe_NurEntgasung{}; }
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override {
        return TRecAusgabeErdwaermequelle{};
    }
};

// Meant for comparison with a whole expected list, so that names, number and order are checked in
// one step. Text nodes and deeper levels are left out; a null element gives an empty list.
QStringList kinder(const QDomElement& e) {
    QStringList res;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        res << k.tagName();
    return res;
}

// Counts from zero among direct children of the same name, so kind(c, "part", 1) passes over the
// two tables between the parts. Beyond the last one it returns a null element, whose attributes
// read as empty, so a chained lookup that misses ends in an empty text and not in a crash.
QDomElement kind(const QDomElement& e, const QString& name, int n = 0) {
    QDomElement k = e.firstChildElement(name);
    for (int i = 0; i < n && !k.isNull(); ++i)
        k = k.nextSiblingElement(name);
    return k;
}

class DruckXml : public AusdruckTest {
protected:
    // Builds, serialises and parses one document and returns its root. datenblatt goes into
    // ausdruckAlt and so picks the layout. Each call parses into the same member, so a test
    // finishes with one document before it reads the next.
    QDomElement lies(t_enumProgrammteil teil, bool datenblatt) {
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = datenblatt;
        TAusdruckXML x(tools, teil, false, o, &quelle);
        x.openDatanorm();
        xmlText = x.XML();
        QString fehler;
        EXPECT_TRUE(dokument.setContent(xmlText, &fehler)) << fehler.toStdString();
        return dokument.documentElement();
    }
    THeizungsQuelle quelle;
    QDomDocument dokument;
    // The text before parsing, kept because an XML declaration at its start can be looked for
    // there and not among the child elements.
    QString xmlText;
};

TEST_F(DruckXml, TheHeatingDataListInItsOrderWithNotationsHeaderAndFooter) {
    const QDomElement xml = lies(HEIZUNGSANLAGE, false);
    EXPECT_EQ(xml.tagName(), QStringLiteral("xml"));
    EXPECT_FALSE(xmlText.startsWith(QStringLiteral("<?xml")));
    EXPECT_EQ(kinder(xml),
              (QStringList{"notationen", "programmteil", "header", "footer", "content", "datanorm"}));

    const QDomElement n = kind(xml, "notationen");
    EXPECT_EQ(kinder(n), (QStringList{"timestamp", "info", "tag", "tag", "tag", "tag", "tag", "tag", "tag",
                                      "attribute", "attribute", "attribute", "attribute", "attribute",
                                      "attribute", "attribute", "attribute", "attribute"}));
    // The time of the run cannot be foreseen, so the pattern checks the form alone: two-digit day
    // and month, four-digit year, then hour and minute.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(kind(n, "timestamp").attribute("v"))
                    .hasMatch());
    // Index 6 is the last of the seven "tag" entries. The parser has resolved the escapes already,
    // so angle brackets and quotes compare as plain characters.
    EXPECT_EQ(kind(n, "tag", 6).attribute("v"), QStringLiteral("<t> means <text>"));
    EXPECT_EQ(kind(n, "attribute", 4).attribute("v"), QStringLiteral("\"m\" means \"marked\""));
    EXPECT_EQ(kind(n, "attribute", 5).attribute("v"), QStringLiteral("\"nr\" means \"index / nr\""));

    EXPECT_EQ(kind(xml, "programmteil").attribute("v"), QStringLiteral("1"));
    EXPECT_EQ(kind(xml, "programmteil").attribute("alternativ"), QStringLiteral("0"));

    const QDomElement h = kind(xml, "header");
    EXPECT_EQ(kinder(h), (QStringList{"logo", "firmenkopf", "versionsnr", "projekt", "projektnr", "datum",
                                      "sachbearbeiter", "seite", "bemerkung"}));
    EXPECT_EQ(kind(h, "firmenkopf").elementsByTagName("l").size(), 3);
    EXPECT_EQ(kind(h, "projekt").attribute("v"), QStringLiteral("Schule Nord"));
    EXPECT_EQ(kind(h, "seite").attribute("v"), QStringLiteral("=PageNumber"));
    EXPECT_FALSE(kind(h, "seite").hasAttribute("a"));
    // The remark from optionen() has three lines, yet two are expected here, while the letterhead
    // above keeps its three.
    EXPECT_EQ(kind(h, "bemerkung").elementsByTagName("l").size(), 2);
    const QDomElement f = kind(xml, "footer");
    EXPECT_EQ(kind(f, "mail").attribute("i"), QStringLiteral("1"));
    EXPECT_EQ(kind(f, "internet").attribute("a"), QStringLiteral("2"));

    const QDomElement c = kind(xml, "content");
    EXPECT_EQ(kinder(c), (QStringList{"part", "table", "table", "part", "fuelldruckElem"}));
    EXPECT_EQ(kind(c, "table").attribute("nr"), QStringLiteral("0"));
    EXPECT_EQ(kind(c, "table", 1).attribute("nr"), QStringLiteral("1"));
    // Parts and tables have separate numbers: the second part is the fourth child and still has
    // number 1.
    EXPECT_EQ(kind(c, "part", 1).attribute("nr"), QStringLiteral("1"));
    const QDomElement tbl = kind(kind(c, "table"), "tbl");
    EXPECT_EQ(kinder(tbl), (QStringList{"e", "e"}));
    EXPECT_EQ(kinder(kind(tbl, "e")), (QStringList{"h", "r"}));
    // elementsByTagName() collects from all levels in document order, so index 1 is the second
    // cell found under the first generator, whichever row holds it.
    EXPECT_EQ(kind(tbl, "e").elementsByTagName("c").at(1).toElement().attribute("v"),
              QStringLiteral("Gusskessel"));
    EXPECT_EQ(kinder(kind(c, "table")), (QStringList{"headline", "tbl", "contentSub"}));

    // The first section: its title centred, rows with one cell left to the layout and a right-aligned
    // value.
    const QDomElement e = kind(kind(c, "part"), "e");
    EXPECT_EQ(kinder(e), (QStringList{"headline", "img64", "t"}));
    EXPECT_EQ(kind(e, "headline").attribute("a"), QStringLiteral("1"));
    EXPECT_TRUE(kind(e, "img64").hasAttribute("v"));
    // The third block of the first part and the third line in it. The lookup goes by position, so
    // a line inserted ahead of the flow temperature breaks it.
    const QDomElement vorlauf =
        kind(kind(kind(c, "part"), "e", 2), "t").elementsByTagName("l").at(2).toElement();
    EXPECT_EQ(kind(vorlauf, "c").attribute("v"), QStringLiteral("Vorlauftemperatur"));
    EXPECT_FALSE(kind(vorlauf, "c").hasAttribute("a"));
    EXPECT_EQ(kind(vorlauf, "c", 1).attribute("a"), QStringLiteral("2"));
    EXPECT_EQ(kind(vorlauf, "c", 1).attribute("v"), QStringLiteral("70"));
    EXPECT_EQ(kind(kind(kind(c, "part"), "e"), "t").elementsByTagName("l").at(0).toElement().attribute("b"),
              QStringLiteral("1"));

    const QDomElement fd = kind(c, "fuelldruckElem");
    EXPECT_EQ(kinder(fd), (QStringList{"headline", "fuelldruck"}));
    EXPECT_EQ(kinder(kind(fd, "fuelldruck")),
              (QStringList{"firstLine", "tblHead", "tblContent", "lastLine"}));
    EXPECT_EQ(kind(kind(fd, "fuelldruck"), "tblContent").elementsByTagName("l").size(), 2);
    EXPECT_EQ(kind(fd, "headline").attribute("u"), QStringLiteral("1"));
    EXPECT_FALSE(kind(fd, "headline").hasAttribute("h"));
}

TEST_F(DruckXml, TheDatasheetLayoutsAndTheirOrder) {
    const QDomElement heizung = lies(HEIZUNGSANLAGE, true);
    EXPECT_EQ(kind(heizung, "programmteil").attribute("alternativ"), QStringLiteral("1"));
    const QDomElement c = kind(heizung, "content");
    EXPECT_EQ(kinder(c), (QStringList{"headline", "erzeuger", "part", "system", "part", "fuelldruckElem"}));
    // The two generators of the source and ahead of them a bold line, which makes three.
    EXPECT_EQ(kinder(kind(c, "erzeuger")), (QStringList{"e", "e", "e"}));
    EXPECT_EQ(kind(kind(kind(c, "erzeuger"), "e"), "l").attribute("b"), QStringLiteral("1"));
    EXPECT_EQ(kind(kind(c, "fuelldruckElem"), "headline").attribute("h"), QStringLiteral("1"));

    const QDomElement entgasung = lies(NUR_ENTGASUNG, true);
    EXPECT_EQ(kinder(kind(entgasung, "content")), (QStringList{"headline", "part"}));
    // The geothermal source has no filling-pressure element in either layout.
    EXPECT_EQ(kinder(kind(lies(ERDWAERMEQUELLE, false), "content")),
              (QStringList{"part", "table", "table", "part"}));
    EXPECT_EQ(kinder(kind(lies(ERDWAERMEQUELLE, true), "content")),
              (QStringList{"headline", "erzeuger", "part", "system", "part"}));
}

TEST_F(DruckXml, TheQuickSizingHasAnEmptyContentAndAnEmptyArticleList) {
    const QDomElement xml = lies(SCHNELLAUSLEGUNG, false);
    EXPECT_TRUE(kinder(kind(xml, "content")).isEmpty());
    const QDomElement dn = kind(xml, "datanorm");
    EXPECT_EQ(kinder(dn), (QStringList{"colNames", "elements", "lastLine"}));
    const QDomNodeList namen = kind(dn, "colNames").elementsByTagName("c");
    ASSERT_EQ(namen.size(), 6);
    for (int i = 0; i < namen.size(); ++i) {
        // attribute() gives an empty text for a missing attribute too, so its presence is checked
        // on its own before the value.
        EXPECT_TRUE(namen.at(i).toElement().hasAttribute("v"));
        EXPECT_TRUE(namen.at(i).toElement().attribute("v").isEmpty());
    }
    EXPECT_TRUE(kinder(kind(dn, "elements")).isEmpty());
}

TEST_F(DruckXml, PrintAltIsWrittenAsUtf16WithByteOrderMarkAndAFailureKeepsTheOldFile) {
    QTemporaryDir dir;
    TAusdruckXML x(tools, HEIZUNGSANLAGE, false, optionen(), &quelle);
    const QString datei = dir.filePath(QStringLiteral("printAlt.xml"));
    ASSERT_TRUE(x.speichereXML(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    const QString text = utf16(bytes.mid(2));
    // Not scrambled: the text reads as it was built (up to the minute of its time stamp).
    EXPECT_TRUE(text.startsWith(QStringLiteral("<xml>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Vorlauftemperatur")));
    // The same QFile is opened again at the end, which fails on an open file; closing also keeps
    // this handle off printAlt.xml during the attempts below.
    f.close();

    // A folder in the way: the write fails and the file before stays as it was.
    const QString blockiert = dir.filePath(QStringLiteral("ordner"));
    ASSERT_TRUE(QDir().mkpath(blockiert));
    EXPECT_FALSE(x.speichereXML(blockiert));
    // Here a plain file stands where the path needs a folder, so the target cannot be created.
    // That file is the one written before, and its bytes must be the same afterwards.
    EXPECT_FALSE(x.speichereXML(datei + QStringLiteral("/nicht/da.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

} // namespace
