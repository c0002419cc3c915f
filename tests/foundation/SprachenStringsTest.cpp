/*
 * Pins down how the language table behaves through its public calls: looking up language names and
 * numbers, querying and deleting rows, translating string arrays, and writing the table as
 * tab-separated text and reading it back. A row is addressed either by form, control and kind or
 * by array name and element, with its texts indexed by language. Translating marks the rows it has
 * used, so the array tests depend on the order of their calls and reset the marks in between. The
 * resource strings are one list shared by the whole process, and the test that changes them puts
 * them back.
 */
#include "foundation/SprachenStrings.h"
#include "TervaneTestPrint.h"
#include "foundation/Codepages.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a row for one element of a string array instead of a form component. The array name ends
// up in ControlName, as the round trip test checks, and the defaults address the array Texte in
// unit1.pas.
std::unique_ptr<TSprachenString> arrayZeile(int element, TSprachen sprache, const QString& text,
                                            const QString& array = QStringLiteral("Texte"),
                                            const QString& datei = QStringLiteral("unit1.pas")) {
    return std::make_unique<TSprachenString>(sprache, text, datei, array, element);
}

TEST(SprachenTabellen, NamesIdsAndCharsets) {
    // The flag picks the set of names: true looks among the languages' own names, false among the
    // German ones. So "english" is found only with true and "ENGLISCH" with false. Case is
    // ignored, umlauts included, and an empty or unknown name gives sprUndefiniert instead of an
    // error.
    const struct {
        const char* name;
        bool mutter;
        TSprachen erwartet;
    } namen[] = {{"english", true, sprEnglisch},    {"english", false, sprUndefiniert},
                 {"ENGLISCH", false, sprEnglisch},  {"français", true, sprFranzoesisch},
                 {"TÜRKISCH", false, sprTuerkisch}, {"", false, sprUndefiniert},
                 {"Bulgaria", true, sprBulgarisch}};
    for (const auto& f : namen)
        EXPECT_EQ(TSprachenStrings::StringToTSprachen(QString::fromUtf8(f.name), f.mutter), f.erwartet)
            << f.name;
    EXPECT_EQ(TSprachenStrings::TSprachenToString(sprNiederlaendisch, false),
              QStringLiteral("Niederländisch"));
    EXPECT_EQ(TSprachenStrings::TSprachenToString(sprNiederlaendisch, true), QStringLiteral("Nederlands"));

    // The numbers do not map one to one. 25 and 35 both read as Russian, while Serbian and
    // Croatian are both written as 26, which reads back as Croatian. Bulgarian is written as 0 and
    // so comes back as sprUndefiniert, so a language can't be kept reliably as this number alone.
    const struct {
        quint16 id;
        TSprachen sprache;
    } ids[] = {{35, sprRussisch},   {25, sprRussisch},   {26, sprKroatisch},   {7, sprDeutsch},
               {27, sprSlowakisch}, {0, sprUndefiniert}, {99, sprUndefiniert}, {9, sprEnglisch}};
    for (const auto& f : ids)
        EXPECT_EQ(TSprachenStrings::WordToTSprachen(f.id), f.sprache) << f.id;
    EXPECT_EQ(TSprachenStrings::TSprachenToWord(sprBulgarisch), 0);
    EXPECT_EQ(TSprachenStrings::TSprachenToWord(sprSerbisch), 26);
    EXPECT_EQ(TSprachenStrings::TSprachenToWord(sprKroatisch), 26);
    EXPECT_EQ(TSprachenStrings::TSprachenToWord(sprTuerkisch), 31);

    const struct {
        TSprachen sprache;
        quint8 charset;
    } charsets[] = {{sprUndefiniert, 1}, {sprSpanisch, 1},   {sprGriechisch, 161}, {sprTuerkisch, 162},
                    {sprPolnisch, 238},  {sprRussisch, 204}, {sprSchwedisch, 1},   {sprLitauisch, 186},
                    {sprLettisch, 186},  {sprSerbisch, 238}, {sprSlowakisch, 238}, {sprBulgarisch, 204}};
    // The enum value is used directly as the array index, so the order of SprachenCharsets has to
    // follow that of TSprachen. A language inserted in only one of them shifts the entries behind
    // it.
    for (const auto& f : charsets)
        EXPECT_EQ(SprachenCharsets[f.sprache], f.charset) << f.sprache;

    EXPECT_EQ(TSprachenStrings::GetKomponentenArt(QStringLiteral("items.strings")), ckaItemsStrings);
    EXPECT_EQ(TSprachenStrings::GetKomponentenArt(QStringLiteral("Gibtsnicht")), ckaUndefiniert);
    EXPECT_EQ(TSprachenStrings::GetKomponentenString(ckaEditLabelCaption),
              QStringLiteral("EditLabel.Caption"));
    EXPECT_EQ(GetCurrentLanguage(), sprUndefiniert);
}

TEST(SprachenStringsRows, ExistsDeleteAndRate) {
    TSprachenStrings t;
    // An empty table rates 0 instead of dividing by a row count of zero.
    EXPECT_EQ(t.GetTranslationRate(sprEnglisch), 0.0f);
    t.Add(
        std::make_unique<TSprachenString>("Form1", "Button1", ckaCaption, 0, sprDeutsch, "OK", "unit1.dfm"));
    t.Add(
        std::make_unique<TSprachenString>("Form1", "Button1", ckaHint, 0, sprDeutsch, "Hilfe", "unit1.dfm"));
    t.Add(std::make_unique<TSprachenString>("Form1", "Memo1", ckaLinesStrings, 2, sprDeutsch, "x",
                                            "unit1.dfm"));
    t.Add(arrayZeile(0, sprEnglisch, QStringLiteral("Yes")));
    // One row of the four has an English text, so the rate is 1 / 4 = 25 percent. The limit given
    // to IsTranslated is inclusive: 25.0 passes and 25.5 does not.
    EXPECT_FLOAT_EQ(t.GetTranslationRate(sprEnglisch), 25.0f);
    EXPECT_TRUE(t.IsTranslated(sprEnglisch, 25.0f));
    EXPECT_FALSE(t.IsTranslated(sprEnglisch, 25.5f));
    // A component row is found only if kind and language match as well; the two calls below change
    // one of them each and miss. Array rows have an overload of their own that goes by file, text
    // and language.
    EXPECT_TRUE(t.Exists("Form1", "Button1", "OK", ckaCaption, 0, sprDeutsch));
    EXPECT_FALSE(t.Exists("Form1", "Button1", "OK", ckaHint, 0, sprDeutsch));
    EXPECT_FALSE(t.Exists("Form1", "Button1", "OK", ckaCaption, 0, sprEnglisch));
    EXPECT_TRUE(t.Exists("unit1.pas", "Yes", sprEnglisch));
    EXPECT_FALSE(t.Exists("unit2.pas", "Yes", sprEnglisch));
    // Delete takes no kind, so the Caption and the Hint row of Button1 both go. Memo1 and the
    // array row stay, which makes 2 the first index out of range further down.
    t.Delete("Form1", "Button1", "unit1.dfm", 0);
    EXPECT_EQ(t.Count(), 2);
    t.SetLanguage(sprFinnisch);
    EXPECT_EQ(t.Items(1)->Sprache, sprFinnisch);
    EXPECT_THROW(t.Items(2), ETervaneRangeError);
}

TEST(SprachenStringsArrays, TranslateArrayMarksAppliedRows) {
    TSprachenStrings t;
    t.Add(arrayZeile(0, sprEnglisch, QStringLiteral("Yes")));
    t.Add(arrayZeile(2, sprEnglisch, QStringLiteral("@@")));
    t.Add(arrayZeile(4, sprEnglisch, QStringLiteral("Four")));
    t.Add(arrayZeile(1, sprEnglisch, QStringLiteral("other file"), QStringLiteral("Texte"),
                     QStringLiteral("unit2.pas")));
    t.Add(std::make_unique<TSprachenString>("Form1", "Texte", ckaCaption, 1, sprEnglisch, "form row",
                                            "unit1.pas"));

    // Element 0 takes "Yes" and element 2 becomes empty, because "@@" stands for a deliberately
    // empty translation. Element 1 keeps its text: the row from unit2.pas belongs to another file,
    // and the Form1 row is a component row although its name, index and file would fit. The row
    // for element 4 lies beyond the three entries and is ignored. Array and file names are
    // compared without regard to case.
    QStringList feld{QStringLiteral("Ja"), QStringLiteral("Vielleicht"), QStringLiteral("Nein")};
    t.TranslateArray(feld, sprEnglisch, QStringLiteral("TEXTE"), QStringLiteral("UNIT1.PAS"));
    EXPECT_EQ(feld, QStringList({"Yes", "Vielleicht", ""}));

    // The rows used above are now marked as being in English, so the same call on a fresh array
    // changes nothing.
    QStringList nochmal{QStringLiteral("Ja"), QStringLiteral("Vielleicht"), QStringLiteral("Nein")};
    t.TranslateArray(nochmal, sprEnglisch, QStringLiteral("Texte"), QStringLiteral("unit1.pas"));
    EXPECT_EQ(nochmal, QStringList({"Ja", "Vielleicht", "Nein"}));

    // Setting the rows back to sprUndefiniert clears the marks; without this the next call would
    // find nothing left to apply.
    t.SetLanguage(sprUndefiniert);
    QStringList zweiter{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // The 1 selects the second stretch of a flattened two-dimensional array. With three entries
    // per stretch it covers elements 3 to 5, so the row for element 4 lands at 4 - 3 = 1 and the
    // rows for 0 and 2 fall outside.
    t.TranslateArray2(zweiter, sprEnglisch, QStringLiteral("Texte"), 1, QStringLiteral("unit1.pas"));
    EXPECT_EQ(zweiter, QStringList({"a", "Four", "c"}));

    t.SetLanguage(sprUndefiniert);
    QStringList jedeDatei{QStringLiteral("a"), QStringLiteral("b")};
    // An empty file name matches rows of any file, so the unit2.pas row now fills element 1. The
    // component row with the same index still stays out.
    t.TranslateArray(jedeDatei, sprEnglisch, QStringLiteral("Texte"), QString());
    EXPECT_EQ(jedeDatei, QStringList({"Yes", "other file"}));

    TSprachenStrings utf8;
    // With this flag the stored characters are turned back into ANSI bytes and read as UTF-8: the
    // seven characters stored here become the five of "Größe". The literal is split before the e
    // because the hex escape would otherwise take it as a further digit.
    utf8.UTF8 = true;
    // Stored as one character per byte of the ANSI code page.
    utf8.Add(arrayZeile(0, sprDeutsch,
                        fromAnsi(QByteArray("Gr\xC3\xB6\xC3\x9F"
                                            "e"))));
    QStringList einer{QStringLiteral("x")};
    utf8.TranslateArray(einer, sprDeutsch, QStringLiteral("Texte"), QString());
    EXPECT_EQ(einer.first(), QStringLiteral("Größe"));
}

TEST(SprachenStringsArrays, ResourceStringsTranslateOnce) {
    // Stops the test on a wrong size, before the fixed indexes below could reach past the end of
    // the list.
    ASSERT_EQ(CResourceStrings().size(), CResourceStringsAnzahl);
    EXPECT_EQ(CResourceStrings()[3], QStringLiteral("Bestätigung"));
    EXPECT_EQ(CResourceStrings()[16], QStringLiteral("A&lle Ja"));
    TSprachenStrings t;
    t.Add(arrayZeile(6, sprEnglisch, QStringLiteral("Okay"), QStringLiteral("CResourceStrings"),
                     QStringLiteral("SprachenStrings.cpp")));
    // CResourceStrings hands out the list itself, not a copy, so the German texts are saved here
    // and written back at the end. The checks in between are EXPECT and not ASSERT, since an
    // ASSERT that fails would leave the function before the restore.
    const QStringList vorher = CResourceStrings();
    t.TranslateResources(sprEnglisch);
    EXPECT_EQ(CResourceStrings()[6], QStringLiteral("Okay"));
    EXPECT_EQ(CResourceStrings()[7], QStringLiteral("Abbrechen"));
    CResourceStrings() = vorher;
}

TEST(SprachenStringsFile, AsCsvLeavesOutFontRowsAndDoublesTabs) {
    TSprachenStrings t;
    t.Add(std::make_unique<TSprachenString>("Form1", "Label1", ckaCaption, 0, sprDeutsch, "a\tb", "u.dfm"));
    t.Add(std::make_unique<TSprachenString>("Form1", "Label1", ckaFontName, 0, sprDeutsch, "Arial", "u.dfm"));
    t.Add(std::make_unique<TSprachenString>("Form1", "", ckaInitialDir, 0, sprDeutsch, "C:/", "u.dfm"));
    const auto csv = t.AsCSV();
    // Header plus one data row: of the three rows only the caption is exported, the font name and
    // the initial directory are not.
    ASSERT_EQ(csv->GetRowCount(), 2);
    ASSERT_EQ(csv->GetColCount(), 5 + SprachenAnzahl);
    EXPECT_EQ(csv->GetRow(0).mid(0, 7),
              QStringList({"Dateiname", "Formular", "Control", "Art", "Index", "Undefiniert", "Deutsch"}));
    // GetItems takes the column first, then the row. Column 30 is the five key columns plus
    // language number 25.
    EXPECT_EQ(csv->GetItems(30, 0), QStringLiteral("Bulgarisch"));
    EXPECT_EQ(csv->GetRow(1).mid(0, 7),
              QStringList({"u.dfm", "Form1", "Label1", "Caption", "0", "", "a\t\tb"}));
}

TEST(SprachenStringsFile, SaveAndLoadRoundTrip) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("sprachen.txt"));
    TSprachenStrings t;
    auto z =
        std::make_unique<TSprachenString>("Form1", "Memo1", ckaLinesStrings, 3, sprDeutsch, "Zeile", "u.dfm");
    z->Uebersetzungen[sprEnglisch] = QStringLiteral("Line");
    // The marker for an empty translation has to survive the file unchanged; it is resolved only
    // when a text is applied.
    z->Uebersetzungen[sprBulgarisch] = QStringLiteral("@@");
    t.Add(std::move(z));
    t.Add(arrayZeile(2, sprDeutsch, QStringLiteral("Größe")));
    t.SaveAsCSV(datei);

    TSprachenStrings gelesen;
    gelesen.LoadCSV(datei, TTextEncoding::Erkennen);
    ASSERT_EQ(gelesen.Count(), 2);
    const TSprachenString* a = gelesen.Items(0);
    EXPECT_EQ(a->Formular, QStringLiteral("Form1"));
    EXPECT_EQ(a->ControlName, QStringLiteral("Memo1"));
    EXPECT_EQ(a->KomponentenArt, ckaLinesStrings);
    EXPECT_EQ(a->Index, 3);
    EXPECT_EQ(a->Dateiname, QStringLiteral("u.dfm"));
    EXPECT_EQ(a->Uebersetzungen[sprEnglisch], QStringLiteral("Line"));
    EXPECT_EQ(a->Uebersetzungen[sprBulgarisch], QStringLiteral("@@"));
    EXPECT_EQ(gelesen.Items(1)->Uebersetzungen[sprDeutsch], QStringLiteral("Größe"));
    EXPECT_EQ(gelesen.Items(1)->ControlName, QStringLiteral("Texte"));
    EXPECT_THROW(gelesen.LoadCSV(dir.filePath(QStringLiteral("fehlt.txt")), TTextEncoding::Erkennen),
                 ETervaneFileError);
}

TEST(SprachenStringsFile, LoaderRules) {
    const QString kopf = QStringLiteral("Dateiname\tFormular\tControl\tArt\tIndex\tUndefiniert\tDeutsch\r\n");
    TSprachenStrings t;
    // An empty index is 0; empty rows are skipped.
    t.TakeFromString(
        kopf + QStringLiteral("f.dfm\tForm1\tB\tcaption\t\tU\r\n\r\nf.dfm\tForm1\tC\tHint\t2\tU\tD\r\n"));
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Items(0)->Index, 0);
    EXPECT_EQ(t.Items(0)->KomponentenArt, ckaCaption);
    EXPECT_EQ(t.Items(0)->Uebersetzungen[sprDeutsch], QString());
    EXPECT_EQ(t.Items(1)->Uebersetzungen[sprDeutsch], QStringLiteral("D"));

    // A file with a single text column gives that text to German as well.
    TSprachenStrings einSpaltig;
    // The last line counts even without a line end, and a bare \n separates lines as well as \r\n.
    einSpaltig.TakeFromString(
        QStringLiteral("Dateiname\tFormular\tControl\tArt\tIndex\tText\nf\tF\tC\tHint\t1\tNur"));
    ASSERT_EQ(einSpaltig.Count(), 1);
    EXPECT_EQ(einSpaltig.Items(0)->Uebersetzungen[sprUndefiniert], QStringLiteral("Nur"));
    EXPECT_EQ(einSpaltig.Items(0)->Uebersetzungen[sprDeutsch], QStringLiteral("Nur"));

    // Builds a row with three texts more than there are languages. Texts are assigned by position,
    // not by the header, which names only two languages here: t25 goes to language 25, and the
    // surplus is dropped.
    QString lang = QStringLiteral("f\tF\tC\tText\t1");
    for (int k = 0; k < SprachenAnzahl + 3; ++k)
        lang += QStringLiteral("\tt%1").arg(k);
    TSprachenStrings breit;
    breit.TakeFromString(kopf + lang);
    ASSERT_EQ(breit.Count(), 1);
    EXPECT_EQ(breit.Items(0)->Uebersetzungen[sprBulgarisch], QStringLiteral("t25"));

    TSprachenStrings falsch;
    // Only an empty index is read as 0; one that is not a number rejects the input.
    EXPECT_THROW(falsch.TakeFromString(kopf + QStringLiteral("f\tF\tC\tText\teins\tx")),
                 ETervaneConvertError);

    // The byte order mark lets the stream loader recognise UTF-8. QBuffer works on this array
    // without copying it, so the array has to outlive the buffer.
    QByteArray bytes =
        QByteArray("\xEF\xBB\xBF") + (kopf + QStringLiteral("f\tF\tC\tText\t1\tx\tMaß")).toUtf8();
    QBuffer puffer(&bytes);
    ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
    TSprachenStrings strom;
    strom.LoadFromStream(puffer);
    ASSERT_EQ(strom.Count(), 1);
    EXPECT_EQ(strom.Items(0)->Uebersetzungen[sprDeutsch], QStringLiteral("Maß"));
}

} // namespace
