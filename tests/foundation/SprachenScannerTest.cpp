#include "TervaneTestPrint.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/SprachenStrings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProtokollDialoge : public TQuiranStillerDialogService {
public:
    explicit ProtokollDialoge(QStringList* fehler) : fFehler(fehler) {}
    int zeigeFehler(const QString& text) override {
        fFehler->append(text);
        return mrOk;
    }

private:
    QStringList* fFehler;
};

class SprachenScanner : public ::testing::Test {
protected:
    void SetUp() override { setDialogService(std::make_unique<ProtokollDialoge>(&fehler)); }
    void TearDown() override { setDialogService(nullptr); }

    QString datei(const QString& name, const QString& text) {
        const QString pfad = dir.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return pfad;
    }

    // "name:index=text" of every row, in table order.
    static QStringList zeilen(const TSprachenStrings& t) {
        QStringList result;
        for (int i = 0; i < t.Count(); ++i) {
            const TSprachenString* z = t.Items(i);
            result.append(QStringLiteral("%1|%2|%3:%4=%5")
                              .arg(z->Formular, z->ControlName,
                                   TSprachenStrings::GetKomponentenString(z->KomponentenArt))
                              .arg(z->Index)
                              .arg(z->Uebersetzungen[sprDeutsch]));
        }
        return result;
    }

    QTemporaryDir dir;
    QStringList fehler;
};

const QString PasText = QStringLiteral("unit Unit1;\r\n"
                                       "interface\r\n"
                                       "const\r\n"
                                       "  Texte: array[0..3] of string = ('Ja', 'Nein', 'Don''t', 'Ja');\r\n"
                                       "  // INTERRUPT_TRANSLATION\r\n"
                                       "  Geheim: array[0..0] of string = ('Intern');\r\n"
                                       "  // RESUME_TRANSLATION\r\n"
                                       "  Mehr : array [0..1] of string = (\r\n"
                                       "    'Eins', // ein Kommentar mit ' Apostroph\r\n"
                                       "    'Zwei');\r\n"
                                       "  { INTERRUPT_TR_ABC }\r\n"
                                       "  Proj: array[0..0] of string = ('Projekt');\r\n"
                                       "  { RESUME_TR_ABC }\r\n"
                                       "implementation\r\n"
                                       "begin\r\n"
                                       "  ShowMessage('Nicht im Array');\r\n"
                                       "end.\r\n");

TEST_F(SprachenScanner, ReadPasCollectsArrayTextsOutsidePauses) {
    const QString pas = datei(QStringLiteral("Unit1.pas"), PasText);
    TSprachenStrings t;
    t.ProjectSpecific = QStringLiteral("abc");
    t.ReadPas(pas);
    EXPECT_EQ(zeilen(t), QStringList({"|Texte|Undefiniert:0=Ja", "|Texte|Undefiniert:1=Nein",
                                      "|Texte|Undefiniert:2=Don't", "|Mehr|Undefiniert:0=Eins",
                                      "|Mehr|Undefiniert:1=Zwei"}));
    EXPECT_EQ(t.Items(0)->Art, ssaPointer);
    EXPECT_EQ(t.Items(0)->Dateiname, QStringLiteral("Unit1.pas"));

    TSprachenStrings ohneProjekt;
    ohneProjekt.ReadPas(pas);
    EXPECT_TRUE(zeilen(ohneProjekt).contains(QStringLiteral("|Proj|Undefiniert:0=Projekt")));

    t.Subtractive = true;
    t.ReadPas(pas);
    EXPECT_EQ(t.Count(), 0);

    TSprachenStrings gesperrt;
    gesperrt.ReadPas(
        datei(QStringLiteral("Unit2.pas"), QStringLiteral("unit Unit2; // do_not_translate\r\n") + PasText));
    EXPECT_EQ(gesperrt.Count(), 0);
    EXPECT_THROW(gesperrt.ReadPas(dir.filePath(QStringLiteral("fehlt.pas"))), ETervaneFileError);
}

const QString DfmText = QStringLiteral("object Form1: TForm1\r\n"
                                       "  Left = 0\r\n"
                                       "  Caption = 'Hauptfenster'\r\n"
                                       "  object Button1: TButton\r\n"
                                       "    Caption = 'Button1'\r\n"
                                       "    Hint = 'Zeile 1'#13#10'Zeile 2'\r\n"
                                       "  end\r\n"
                                       "  object Label1: TLabel\r\n"
                                       "    Caption = \r\n"
                                       "      'Lange ' +\r\n"
                                       "      'Beschriftung'\r\n"
                                       "  end\r\n"
                                       "  object ComboBox1: TComboBox\r\n"
                                       "    Items.Strings = (\r\n"
                                       "      'Eins'\r\n"
                                       "      'Zwei')\r\n"
                                       "  end\r\n"
                                       "  object Grid1: TDBGrid\r\n"
                                       "    Columns = <\r\n"
                                       "      item\r\n"
                                       "        Caption = 'Kopf'\r\n"
                                       "      end\r\n"
                                       "      item\r\n"
                                       "        Caption = 'Fuss'\r\n"
                                       "      end>\r\n"
                                       "    Hint = 'Tabelle'\r\n"
                                       "  end\r\n"
                                       "  object Image1: TImage\r\n"
                                       "    Picture.Data = {\r\n"
                                       "      0A544A504547496D616765 'Kein Text'}\r\n"
                                       "  end\r\n"
                                       "  object Edit1: TEdit\r\n"
                                       "    Text = 'D'#252'sseldorf'\r\n"
                                       "    Tag = 'a' + Name\r\n"
                                       "  end\r\n"
                                       "  Hint = 'Formular'\r\n"
                                       "end\r\n");

TEST_F(SprachenScanner, ReadTextDFMCollectsStringProperties) {
    TSprachenStrings t;
    t.ReadTextDFM(datei(QStringLiteral("Unit1.dfm"), DfmText));
    EXPECT_EQ(
        zeilen(t),
        QStringList({"Form1||Caption:0=Hauptfenster", "Form1|Button1|Hint:0=Zeile 1\r\nZeile 2",
                     "Form1|Label1|Caption:0=Lange Beschriftung", "Form1|ComboBox1|Items.Strings:0=Eins",
                     "Form1|ComboBox1|Items.Strings:1=Zwei", "Form1|Grid1|Column.Caption:0=Kopf",
                     "Form1|Grid1|Column.Caption:1=Fuss", "Form1|Grid1|Hint:0=Tabelle",
                     "Form1|Edit1|Text:0=Düsseldorf", "Form1||Hint:0=Formular"}));
    EXPECT_TRUE(fehler.isEmpty());

    t.ReadTextDFM(dir.filePath(QStringLiteral("Unit1.dfm")));
    EXPECT_EQ(t.Count(), 10);
    t.Subtractive = true;
    t.ReadTextDFM(dir.filePath(QStringLiteral("Unit1.dfm")));
    EXPECT_EQ(t.Count(), 0);
}

TEST_F(SprachenScanner, ReadTextDFMHonoursUnitMarkerAndReportsUnreadableFiles) {
    datei(QStringLiteral("Unit3.pas"), QStringLiteral("unit Unit3; {DO_NOT_TRANSLATE}\r\n"));
    TSprachenStrings t;
    t.ReadTextDFM(datei(QStringLiteral("Unit3.dfm"), DfmText));
    EXPECT_EQ(t.Count(), 0);
    t.ReadTextDFM(dir.filePath(QStringLiteral("fehlt.dfm")));
    EXPECT_EQ(t.Count(), 0);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler.first().contains(QStringLiteral("fehlt.dfm")));
}

const QString HtmlText = QStringLiteral("<html><head><title>Willkommen</title></head><body><img alt=\"Ja\">"
                                        "<p class=\"x\">Gr&ouml;&szlig;e  und\r\nGewicht</p>"
                                        "<p>Ja <b>fett</b> Ende</p><p>Ohne</p></body></html>");

TEST_F(SprachenScanner, ReadHTMLCollectsTextsOnce) {
    TSprachenStrings t;
    t.Add(std::make_unique<TSprachenString>(QString(), QString(), ckaHTMLElement, 0, sprDeutsch,
                                            QStringLiteral("\"Ohne\""), QStringLiteral("seite.html")));
    t.ReadHTML(datei(QStringLiteral("seite.html"), HtmlText));
    EXPECT_EQ(zeilen(t), QStringList({"||HTML-Element:0=\"Ohne\"", "||HTML-Element:0=Willkommen",
                                      "||HTML-Element:0=Größe und Gewicht", "||HTML-Element:0=Ja",
                                      "||HTML-Element:0=fett", "||HTML-Element:0=Ende"}));
    const int anzahl = t.Count();
    t.ReadHTML(dir.filePath(QStringLiteral("seite.html")));
    EXPECT_EQ(t.Count(), anzahl);
    TSprachenStrings abziehend;
    abziehend.Subtractive = true;
    abziehend.ReadHTML(dir.filePath(QStringLiteral("seite.html")));
    EXPECT_EQ(abziehend.Count(), 0);
}

TEST_F(SprachenScanner, TranslateHTMLReplacesTextsAtTheirPlace) {
    const QString quelle = datei(QStringLiteral("seite.html"), HtmlText);
    TSprachenStrings t;
    const auto zeile = [&t](const QString& deutsch, const QString& englisch, const QString& datei) {
        auto z = std::make_unique<TSprachenString>(QString(), QString(), ckaHTMLElement, 0, sprDeutsch,
                                                   deutsch, datei);
        z->Uebersetzungen[sprEnglisch] = englisch;
        t.Add(std::move(z));
    };
    zeile(QStringLiteral("Willkommen"), QStringLiteral("Welcome"), QStringLiteral("seite.html"));
    zeile(QStringLiteral("\"Ja\""), QStringLiteral("Yes"), QStringLiteral("seite.html"));
    zeile(QStringLiteral("Größe  und Gewicht"), QStringLiteral("Size &amp; weight"),
          QStringLiteral("seite.html"));
    zeile(QStringLiteral("Ende"), QStringLiteral("@@"), QStringLiteral("seite.html"));
    zeile(QStringLiteral("Ohne"), QStringLiteral("Without"), QStringLiteral("andere.html"));
    const QString ziel = dir.filePath(QStringLiteral("seite_en.html"));
    t.TranslateHTML(quelle, ziel, sprEnglisch, sprDeutsch);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral(
                  "<html><head><title>Welcome</title></head><body><img alt=\"Ja\">"
                  "<p class=\"x\">Size &amp; weight</p><p>Yes <b>fett</b> </p><p>Ohne</p></body></html>"));
    EXPECT_THROW(t.TranslateHTML(dir.filePath(QStringLiteral("fehlt.html")), ziel, sprEnglisch, sprDeutsch),
                 ETervaneFileError);
}

TEST_F(SprachenScanner, DirectoryAndProjectScans) {
    datei(QStringLiteral("Unit1.pas"), PasText);
    datei(QStringLiteral("Unit1.dfm"), DfmText);
    datei(QStringLiteral("seite.htm"), HtmlText);
    TSprachenStrings t;
    t.ReadDirectory(dir.path() + u'/', true, true, false);
    EXPECT_EQ(t.Count(), 10 + 6);
    t.ReadDirectory(dir.path(), false, false, true);
    EXPECT_EQ(t.Count(), 10 + 6 + 6);

    datei(QStringLiteral("sub/Unit2.pas"), QStringLiteral("const X: array[0..0] of string = ('Unten');\r\n"));
    const QString dpr =
        datei(QStringLiteral("Projekt1.dpr"),
              QStringLiteral("program Projekt1;\r\nuses\r\n  Forms,\r\n"
                             "  Unit1 in 'Unit1.pas' {Form1},\r\n  Unit2 in 'sub\\Unit2.pas';\r\n"));
    TSprachenStrings p;
    const QStringList gelesen = p.ReadDPR(dpr);
    EXPECT_EQ(gelesen, QStringList({dir.filePath(QStringLiteral("Unit1.pas")),
                                    dir.filePath(QStringLiteral("Unit1.dfm")),
                                    dir.filePath(QStringLiteral("sub/Unit2.pas"))}));
    EXPECT_EQ(p.Count(), 10 + 6 + 1);
}

} // namespace
