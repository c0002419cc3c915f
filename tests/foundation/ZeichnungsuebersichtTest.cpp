/*
 * Checks the page that lists articles with links to their customer drawings, from collecting the
 * articles to the file on disk. The fixture starts the services with a database of fixed answers
 * and gives two program parts a fixed article list. The tests then pass a collected or hand-made
 * list to zeichnungsuebersichtHtml or saveZeichnungsuebersichtHtml and read the page back as XML,
 * so they compare the texts a reader sees and not the escaped source. What the fakes were asked is
 * kept in static members, because the services create or own the objects.
 */
#include "common/TestSupport.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// A product database that knows the customer drawings and short texts of a few articles.
class TZeichnungsDatenbank : public TQuiranDAL {
public:
    explicit TZeichnungsDatenbank(TQuiranTools* t) { addObj(t); }
    // The names are chosen for their difficulties: one has an extension already, one holds markup
    // characters and quotes, and one a blank and "#". Any other number, such as 0000001, has no
    // drawing.
    QString getKundenzeichnung(const QString& nr) override {
        if (nr == QLatin1String("8306045"))
            return QStringLiteral("Kundenzeichnung_8306045.pdf");
        if (nr == QLatin1String("47&11"))
            return QStringLiteral("KZ <A&B> \"x\"");
        if (nr == QLatin1String("0000002"))
            return QStringLiteral("Zeichnung 12#3");
        return QString();
    }
    // Notes the presets it is called with before answering. The texts for articles other than
    // 8306045 contain "<", ">" and "&" to test the escaping.
    QStringList datanormKurztexte(const QString& nr, const QStringList& vorgaben) override {
        vorgabenGesehen.append(vorgaben);
        if (nr == QLatin1String("8306045"))
            return {QStringLiteral("Gefäß N 200"), QString()};
        return {QStringLiteral("Station <Dorviken> & Co"), QStringLiteral("Zeile 2 > 1")};
    }
    // Static, as a factory creates the database and the tests hold no pointer to it. It therefore
    // keeps its content from one test to the next until SetUp clears it.
    static inline QList<QStringList> vorgabenGesehen;
};

t_QuiranInputDatanormArtikel artikel(const char* nr, QStringList vorgaben = {}) {
    t_QuiranInputDatanormArtikel a;
    a.Artikelnummer = QString::fromLatin1(nr);
    a.Menge = 1;
    a.Vorgaben = std::move(vorgaben);
    return a;
}

// A part manager with a fixed article list.
class TArtikelTeil : public TQuiranProgrammteilBerechnung {
public:
    explicit TArtikelTeil(TQuiranTools* t) { addObj(t); }
    QString createXML() override { return QString(); }
    // Two groups with four entries, of which 8306045 occurs in both and 0000001 has no drawing.
    // The counts in the tests below depend on exactly this list.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override {
        nurQuiranGefragt = nurQuiranArtikel;
        t_InnerArrQuiranInputDatanorm g0, g1;
        g0.DatanormBereich = {artikel("8306045"), artikel("0000001")};
        g1.Bereich = ABSICHERUNG_WE_NR;
        g1.NrIfNeeded = 1;
        g1.DatanormBereich = {artikel("47&11", {QStringLiteral("3.5")}), artikel("8306045")};
        return {g0, g1};
    }
    static inline bool nurQuiranGefragt = false;
};

class Zeichnungsuebersicht : public ::testing::Test {
protected:
    void SetUp() override {
        TZeichnungsDatenbank::vorgabenGesehen.clear();
        // The factory has to be in place before starteDienste, since the services get their
        // database through it.
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TZeichnungsDatenbank>(t); };
        setQuiranFabriken(std::move(f));
        tools = umgebung.starteDienste();
        // WASSERERWAERMER is left without such a manager on purpose; one test uses it as a part
        // that yields no articles.
        for (t_enumProgrammteil teil : {HEIZUNGSANLAGE, SCHNELLAUSLEGUNG})
            *tools->managerFeld(teil) = std::make_unique<TArtikelTeil>(tools);
    }
    void TearDown() override {
        // The services end before the factories are reset, the reverse of SetUp.
        umgebung.beendeDienste();
        setQuiranFabriken({});
    }

    // The written file: UTF-16 little-endian behind its byte-order mark.
    QString lies(const QString& name) {
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
        // The byte order is fixed here and the two bytes of the mark are cut off, so the returned
        // text starts with the page itself.
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16(bytes.mid(2));
    }

    // Every text of the page that is not markup, in order, and the links.
    static void lese(const QString& seite, QStringList& texte, QStringList& links) {
        // The reader turns entities back into characters, so the results can be compared with the
        // original texts. Both lists are only added to and should be passed in empty. The loop
        // also ends at malformed markup, which the error check after it then reports.
        QXmlStreamReader xml(seite);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters() && !xml.isWhitespace())
                texte << xml.text().toString();
            if (xml.isStartElement() && xml.name() == QLatin1String("a"))
                links << xml.attributes().value(QLatin1String("href")).toString();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at " << xml.characterOffset();
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
    QTemporaryDir dir;
};

// Four ways to an empty table: an empty list, two program parts and an article without a drawing.
// SCHNELLAUSLEGUNG does have a manager with drawn articles here, so its empty table shows that
// zeichnungsuebersichtArtikel leaves this part out.
TEST_F(Zeichnungsuebersicht, PartWithoutDrawingsHasHeaderAndAnEmptyTable) {
    t_AusdruckOptionen optionen;
    optionen.nummer = QStringLiteral("P-1");
    for (const auto& liste :
         {t_ArrQuiranInputDatanormArtikel{}, tools->zeichnungsuebersichtArtikel(SCHNELLAUSLEGUNG, true),
          tools->zeichnungsuebersichtArtikel(WASSERERWAERMER, true),
          t_ArrQuiranInputDatanormArtikel{{{artikel("0000001")}, ABSICHERUNG_SYSTEM_NETZ, 0}}}) {
        const QString name = dir.filePath(QStringLiteral("leer.htm"));
        ASSERT_TRUE(tools->saveZeichnungsuebersichtHtml(name, optionen, liste));
        const QString seite = lies(name);
        EXPECT_TRUE(seite.startsWith(
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"")));
        EXPECT_FALSE(seite.contains(QLatin1Char('\n')));
        QStringList texte, links;
        lese(seite, texte, links);
        EXPECT_TRUE(links.isEmpty());
        // Only the project number is set, so "P-1" is the one value among the labels; empty
        // options leave no text behind.
        EXPECT_EQ(texte, (QStringList{"Quiran-Zeichnungsübersicht", "Projektnummer:", "P-1",
                                      "Project title:", "Sachbearbeiter:", "Date:", "Remarks", "Auslegen für",
                                      "Zeichnungsübersicht", "Artikel-Nr", "Artikel", "Kundenzeichnung"}));
    }
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(Zeichnungsuebersicht, EveryTextIsEscapedAndEveryDrawingLinked) {
    t_AusdruckOptionen optionen;
    optionen.nummer = QStringLiteral("A&B");
    optionen.bezeichnung = QStringLiteral("<script>alert(1)</script>");
    optionen.sachbearbeiter = QStringLiteral("\"Meier\" & 'Söhne'");
    optionen.datum = QStringLiteral("1.2.2024");
    optionen.bemerkungen = QStringLiteral("Zeile <1>\r\nZeile & 2");
    optionen.adresse = QStringLiteral("Straße 1\r\n12345 Ort");
    const t_ArrQuiranInputDatanormArtikel liste = tools->zeichnungsuebersichtArtikel(HEIZUNGSANLAGE, true);
    EXPECT_TRUE(TArtikelTeil::nurQuiranGefragt);
    const QString name = dir.filePath(QStringLiteral("seite.htm"));
    ASSERT_TRUE(tools->saveZeichnungsuebersichtHtml(name, optionen, liste));
    const QString seite = lies(name);
    // The file holds exactly what zeichnungsuebersichtHtml returns, so checking one covers both.
    EXPECT_EQ(seite, tools->zeichnungsuebersichtHtml(optionen, liste));
    EXPECT_FALSE(seite.contains(QStringLiteral("<script")));

    QStringList texte, links;
    lese(seite, texte, links);
    // Remarks and address were given with line breaks, and each of their lines is expected as a
    // text of its own.
    for (const QString& t :
         {optionen.nummer, optionen.bezeichnung, optionen.sachbearbeiter, QStringLiteral("Zeile <1>"),
          QStringLiteral("Zeile & 2"), QStringLiteral("Straße 1"), QStringLiteral("12345 Ort"),
          QStringLiteral("Station <Dorviken> & Co"), QStringLiteral("Zeile 2 > 1"), QStringLiteral("47&11")})
        EXPECT_TRUE(texte.contains(t)) << t.toStdString();
    // The same article appears once per occurrence in the list; the drawing's own extension is not doubled.
    EXPECT_EQ(texte.count(QStringLiteral("8306045")), 2);
    const QString basis = TQuiranTools::kundenzeichnungenBasisadresse();
    EXPECT_TRUE(basis.endsWith(QStringLiteral("ausschreibung/KundenZ/")));
    // Three of the four list entries have a drawing (8306045 twice and 47&11), and each gets four
    // links: pdf, dxf, stp and dwg.
    ASSERT_EQ(links.size(), 12);
    EXPECT_EQ(links.mid(0, 4),
              (QStringList{basis + "Kundenzeichnung_8306045.pdf", basis + "Kundenzeichnung_8306045.dxf",
                           basis + "Kundenzeichnung_8306045.stp", basis + "Kundenzeichnung_8306045.dwg"}));
    // Names are URL-encoded, so that blanks, "#" and the like still lead to the drawing.
    EXPECT_EQ(links[4], basis + QStringLiteral("KZ%20%3CA%26B%3E%20%22x%22.pdf"));
    EXPECT_EQ(QUrl(links[4]).fileName(), QStringLiteral("KZ <A&B> \"x\".pdf"));
    // The short texts carry the article's presets.
    EXPECT_TRUE(TZeichnungsDatenbank::vorgabenGesehen.contains(QStringList{QStringLiteral("3.5")}));
}

TEST_F(Zeichnungsuebersicht, ALinkWithBlankOrHashLeadsToItsDrawingAndTheLogoIsShipped) {
    const t_ArrQuiranInputDatanormArtikel liste{{{artikel("0000002")}, ABSICHERUNG_SYSTEM_NETZ, 0}};
    const QString seite = tools->zeichnungsuebersichtHtml({}, liste);
    QStringList texte, links;
    lese(seite, texte, links);
    ASSERT_EQ(links.size(), 4);
    const QUrl pdf(links[0]);
    EXPECT_TRUE(pdf.isValid());
    // An unencoded "#" would start the fragment and cut the file name down to "Zeichnung 12".
    EXPECT_TRUE(pdf.fragment().isEmpty());
    EXPECT_EQ(pdf.fileName(), QStringLiteral("Zeichnung 12#3.pdf"));

    // The page's logo is a picture of the program's own, installed with it.
    QXmlStreamReader xml(seite);
    QString logo;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("img"))
            logo = xml.attributes().value(QLatin1String("src")).toString();
    ASSERT_FALSE(logo.isEmpty());
    // The address must be a local file URL that leads to an existing file, not just any text in
    // the attribute.
    EXPECT_TRUE(QFileInfo(QUrl(logo).toLocalFile()).isFile()) << logo.toStdString();
}

TEST_F(Zeichnungsuebersicht, BaseAddressIsASetting) {
    // The user's own settings stay untouched: this run keeps its settings in a folder of its own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"),
                            QStringLiteral("Quiran pro"));
    // Stored without a closing "/", which kundenzeichnungenBasisadresse has to add: file names are
    // appended directly to the address.
    einstellungen.setValue(QStringLiteral("Zeichnungsuebersicht/Kundenzeichnungen"),
                           QStringLiteral("https://zeichnungen.example.org/KundenZ"));
    einstellungen.sync();
    EXPECT_EQ(TQuiranTools::kundenzeichnungenBasisadresse(),
              QStringLiteral("https://zeichnungen.example.org/KundenZ/"));
    // With the setting gone, the built-in address applies again.
    einstellungen.remove(QStringLiteral("Zeichnungsuebersicht"));
    einstellungen.sync();
    EXPECT_TRUE(
        TQuiranTools::kundenzeichnungenBasisadresse().endsWith(QStringLiteral("/ausschreibung/KundenZ/")));
}

TEST_F(Zeichnungsuebersicht, FailedWriteIsReportedAndKeepsTheOldFile) {
    const QString datei = dir.filePath(QStringLiteral("alt.htm"));
    ASSERT_TRUE(schreibeDatei(datei, "alt"));
    t_AusdruckOptionen optionen;
    // Two targets that cannot be written: a path that treats an existing file as a folder, and a
    // folder itself.
    for (const QString& name : {datei + QStringLiteral("/neu.htm"), dir.path()}) {
        umgebung.dialoge->aufrufe.clear();
        EXPECT_FALSE(tools->saveZeichnungsuebersichtHtml(name, optionen, {}));
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
        EXPECT_EQ(umgebung.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        EXPECT_TRUE(umgebung.dialoge->aufrufe[0].second.startsWith(
            QStringLiteral("Datei konnte nicht gespeichert werden.")));
    }
    // The failed attempt below this file's path must not have replaced or emptied it.
    EXPECT_EQ(liesDatei(datei), "alt");
}

} // namespace
