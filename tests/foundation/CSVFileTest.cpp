/*
 * Checks the table class TCSVFile and its variant TCSVFileEx: parsing text into cells, writing and
 * reading files, editing rows and columns, searching and sorting. Cells are addressed by column
 * first and row second, and the table stays rectangular, with short rows filled up by empty cells.
 * Two helpers, zeilenVon() and zeigen(), turn a table into one line of text, so that a failed
 * comparison can be read. Searches named "sorted" need a table already ordered by the same
 * columns. Delimiters are passed with each call, so writing and reading must be given the same
 * ones.
 */
#include "TervaneTestPrint.h"
#include "common/LocaleWahl.h"
#include "foundation/TervaneClasses.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Tabelle = QList<QStringList>;

Tabelle zeilenVon(const TCSVFile& csv) {
    Tabelle t;
    // Each row is fetched with all its columns, so filled-up cells appear as empty texts.
    for (int r = 0; r < csv.GetRowCount(); ++r)
        t.append(csv.GetRow(r));
    return t;
}

QString zeigen(const Tabelle& t) {
    QStringList zeilen;
    for (const QStringList& z : t) {
        QStringList zellen;
        // Brackets tell an empty cell from none at all: a row of "a" and an empty text becomes
        // "[a] []". Line ends inside a cell are written out, so they can't be mistaken for rows.
        // The cell is a copy because replace() changes it in place.
        for (QString zelle : z)
            zellen.append(u'[' +
                          zelle.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n")) +
                          u']');
        zeilen.append(zellen.join(u' '));
    }
    return zeilen.join(QLatin1String(" / "));
}

QByteArray utf16le(const QString& s) {
    // Written without a byte order mark. Callers that need one put it in front themselves.
    QStringEncoder enc(QStringConverter::Utf16LE);
    return enc.encode(s);
}

TEST(CSVFileParse, TableOfTexts) {
    const struct {
        const char* name;
        // Text delimiter, may be empty or longer than one character. Inside an enclosed part, two
        // in a row stand for one: in "#say ##hi###" the last three are one literal character and
        // the closing delimiter. Enclosing may also begin in the middle of a cell.
        QString td;
        // Field delimiter, matched as a whole. With "||" a single bar is content, also as the last
        // character of the text.
        QString fd;
        // Only CR LF ends a row. A lone CR or LF stays in the cell, as does a CR LF inside an
        // enclosed part, and an enclosed part that is never closed runs to the end of the text.
        QString text;
        // The widest row sets the number of columns. A delimiter before a line end opens another
        // empty cell, but one at the very end of the text doesn't. Likewise an empty enclosed part
        // alone at the end adds no row, while with a delimiter after it the cell counts. A zero
        // character drops the rest of its cell.
        Tabelle erwartet;
    } faelle[] = {
        {"zwei Zeilen", "#", ";", "a;b\r\nc;d", {{"a", "b"}, {"c", "d"}}},
        {"zwei Zeilen mit Zeilenende", "#", ";", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"Trenner vor Zeilenende", "#", ";", "a;\r\n", {{"a", ""}}},
        {"Trenner am Textende", "#", ";", "a;", {{"a"}}},
        {"Trenner in Anfuehrung", "#", ";", "#x;y#;z", {{"x;y", "z"}}},
        {"verdoppelter Texttrenner", "#", ";", "#say ##hi###", {{"say #hi#"}}},
        {"Zeilenende in Anfuehrung", "#", ";", "#l1\r\nl2#;b\r\nc", {{"l1\r\nl2", "b"}, {"c", ""}}},
        {"einzelnes LF", "#", ";", "a\nb;c", {{"a\nb", "c"}}},
        {"CR ohne LF", "#", ";", "a\rb;c", {{"a\rb", "c"}}},
        {"CR am Textende", "#", ";", "a;b\r", {{"a", "b\r"}}},
        {"ohne Texttrenner", "", ";", "#a;b\r\nc", {{"#a", "b"}, {"c", ""}}},
        {"zweistelliger Feldtrenner", "", "||", "a||b\r\na|b", {{"a", "b"}, {"a|b", ""}}},
        {"zweistelliger Trenner am Ende", "", "||", "a|", {{"a|"}}},
        {"leerer Text", "#", ";", "", {}},
        {"leere Zeile dazwischen", "#", ";", "a;b\r\n\r\nc", {{"a", "b"}, {"", ""}, {"c", ""}}},
        {"leere Anfuehrung allein", "#", ";", "a\r\n##", {{"a"}}},
        {"leere Anfuehrung mit Trenner", "#", ";", "##;x", {{"", "x"}}},
        {"offene Anfuehrung", "#", ";", "#offen;x\r\ny", {{"offen;x\r\ny"}}},
        {"Texttrenner mitten in der Zelle", "\"", ",", "ab\"c,d\",e", {{"abc,d", "e"}}},
        {"Zeichen 0 beendet die Zelle", "", ";", QString::fromLatin1("a\0b;c", 5), {{"a", "c"}}},
        {"zweistelliger Texttrenner", "''", ";", "''a;b'';c", {{"a;b", "c"}}},
        {"Tabulator ohne Texttrenner", "", "\t", "x\ty\r\n", {{"x", "y"}}},
    };
    for (const auto& f : faelle) {
        TCSVFile csv;
        csv.LoadFromString(f.td, f.fd, f.text);
        EXPECT_EQ(zeigen(zeilenVon(csv)), zeigen(f.erwartet)) << f.name;
    }
}

TEST(CSVFileParse, EmptyFieldDelimiterKeepsWholeTextInOneCell) {
    TCSVFile csv;
    // Without a field delimiter nothing is split, not even at the line end.
    csv.LoadFromString(QStringLiteral("#"), QString(), QStringLiteral("x;y\r\nz"));
    ASSERT_EQ(csv.GetColCount(), 1);
    ASSERT_EQ(csv.GetRowCount(), 1);
    EXPECT_EQ(csv.GetItems(0, 0), QStringLiteral("x;y\r\nz"));
}

TEST(CSVFileParse, LoadFromStringListJoinsLines) {
    TCSVFile csv;
    // The lines are joined as rows, and the second one is filled up to two cells.
    csv.LoadFromStringList(QString(), QStringLiteral(";"), {QStringLiteral("a;b"), QStringLiteral("c")});
    EXPECT_EQ(zeigen(zeilenVon(csv)), zeigen({{"a", "b"}, {"c", ""}}));
}

TEST(CSVFileParse, MalformedInputNeverFails) {
    // There is no expected table for these texts. Loading has to end without an exception, which
    // would fail the test, and leave a rectangular table.
    const QString texte[] = {
        "#", "##", "###", "#\r", "#\r\n", "\r", "\n\r", ";;;", "#;#;#", "a#b#c#\r\n#", QString(3, QChar(0))};
    for (const QString& t : texte) {
        for (const QString& td : {QString(), QStringLiteral("#"), QStringLiteral("##")}) {
            TCSVFile csv;
            csv.LoadFromString(td, QStringLiteral(";;"), t);
            // The row check below sees the table after this second load. The first load only has
            // to come to an end.
            csv.LoadFromString(td, QStringLiteral(";"), t);
            for (int r = 0; r < csv.GetRowCount(); ++r)
                EXPECT_EQ(csv.GetRow(r).size(), csv.GetColCount());
        }
    }
}

TEST(CSVFileWrite, SaveToFileWritesUtf16WithDoubledDelimiter) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("t.csv"));
    TCSVFile csv;
    // Writing to an empty table makes it one cell large.
    csv.SetItems(0, 0, QStringLiteral("a#b"));
    csv.SaveToFile(QStringLiteral("#"), QStringLiteral(";"), datei);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file begins with the UTF-16LE mark FF FE. The cell "a#b" is enclosed and its own
    // delimiter doubled, and no line end follows the last row.
    EXPECT_EQ(f.readAll(), QByteArray("\xFF\xFE", 2) + utf16le(QStringLiteral("#a##b#")));
}

TEST(CSVFileWrite, SaveToFileAnsiEnclosesOnlyWhereNeeded) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("t.csv"));
    TCSVFile csv;
    // One cell for each reason: none, a space, the field delimiter, the text delimiter and a
    // letter beyond ASCII that needs no enclosing.
    csv.AddRow({QStringLiteral("ab"), QStringLiteral("a b"), QStringLiteral("x;y"), QStringLiteral("q#"),
                QStringLiteral("ä")});
    csv.AddRow({QStringLiteral("l1\r\nl2"), QString(), QString(), QString(), QStringLiteral("€")});
    csv.SaveToFileAnsi(QStringLiteral("#"), QStringLiteral(";"), datei, false);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Umlaut and euro sign are single bytes, E4 and 80 as in Windows-1252. Empty cells are written
    // as nothing between the delimiters. "q#" becomes "#q###": opening delimiter, q, the doubled
    // character and the closing delimiter.
    EXPECT_EQ(f.readAll(), QByteArray("ab;#a b#;#x;y#;#q###;\xE4\r\n#l1\r\nl2#;;;;\x80"));

    // With true as the last argument, "ab" is enclosed too, although it doesn't need it.
    csv.SaveToFileAnsi(QStringLiteral("#"), QStringLiteral(";"), datei, true);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("#ab#;#a b#;"));
}

TEST(CSVFileWrite, AsString) {
    TCSVFile csv;
    // A table without rows gives an empty text, not an empty enclosed cell.
    EXPECT_EQ(csv.AsString(QStringLiteral("#"), QStringLiteral(",")), QString());
    csv.AddRow({QStringLiteral("a"), QStringLiteral("b")});
    csv.AddRow({QStringLiteral("c"), QStringLiteral("d#")});
    // Here cells are enclosed whether they need it or not. Rows are separated by CR LF, with none
    // after the last.
    EXPECT_EQ(csv.AsString(QStringLiteral("#"), QStringLiteral(",")), QStringLiteral("#a#,#b#\r\n#c#,#d###"));
}

TEST(CSVFileWrite, RoundTripThroughFileKeepsCells) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("t.csv"));
    // Cells that are hard to restore: delimiters of both kinds, a line end, a single space, an
    // empty cell between others, and one made of text delimiters only.
    const Tabelle daten = {{"a\"b", "x;y", "Größe €"}, {"l1\r\nl2", "", " "}, {"\"\"", ";", "z"}};
    TCSVFile csv;
    for (const QStringList& z : daten)
        csv.AddRow(z);
    csv.SaveToFile(QStringLiteral("\""), QStringLiteral(";"), datei);
    TCSVFile gelesen;
    gelesen.LoadFromFile(QStringLiteral("\""), QStringLiteral(";"), datei);
    EXPECT_EQ(zeigen(zeilenVon(gelesen)), zeigen(daten));
}

TEST(CSVFileRead, StreamEncodings) {
    const struct {
        const char* name;
        // Bytes as they stand in the stream. The UTF-16BE case gives its length of 10 explicitly
        // because it contains zero bytes, at which a plain literal would end.
        QByteArray bytes;
        // Selects the overload that takes an encoding. The plain one recognises only the UTF-16LE
        // mark, reads anything else as ANSI and so keeps a UTF-8 mark as three characters.
        bool ex;
        // Used only when ex is set. Erkennen goes by the mark and falls back to ANSI without one.
        // With UTF8 given, a mark may be there or not, and it doesn't become part of the first
        // cell.
        TTextEncoding encoding;
        QString erwartet;
    } faelle[] = {
        {"UTF-16LE mit Marke", QByteArray("\xFF\xFE", 2) + utf16le(QStringLiteral("Maß;b")), false,
         TTextEncoding::Erkennen, QStringLiteral("Maß")},
        {"ANSI ohne Marke", QByteArray("Ma\xDF;b"), false, TTextEncoding::Erkennen, QStringLiteral("Maß")},
        {"UTF-8-Marke bleibt als Zeichen", QByteArray("\xEF\xBB\xBFx;b"), false, TTextEncoding::Erkennen,
         QStringLiteral("ï»¿x")},
        {"ein Byte FF", QByteArray("\xFF"), false, TTextEncoding::Erkennen, QStringLiteral("ÿ")},
        {"Ex: UTF-8-Marke", QByteArray("\xEF\xBB\xBFMa\xC3\x9F;b"), true, TTextEncoding::Erkennen,
         QStringLiteral("Maß")},
        {"Ex: UTF-16BE-Marke", QByteArray("\xFE\xFF\x00M\x00\xDF\x00;\x00x", 10), true,
         TTextEncoding::Erkennen, QStringLiteral("Mß")},
        {"Ex: UTF-16LE-Marke", QByteArray("\xFF\xFE", 2) + utf16le(QStringLiteral("ü;b")), true,
         TTextEncoding::Erkennen, QStringLiteral("ü")},
        {"Ex: ANSI", QByteArray("\xFC;b"), true, TTextEncoding::Erkennen, QStringLiteral("ü")},
        {"Ex: UTF-8 ausdruecklich", QByteArray("\xC3\xBC;b"), true, TTextEncoding::UTF8, QStringLiteral("ü")},
        {"Ex: UTF-8 ausdruecklich mit Marke", QByteArray("\xEF\xBB\xBF\xC3\xBC;b"), true, TTextEncoding::UTF8,
         QStringLiteral("ü")},
    };
    for (const auto& f : faelle) {
        // QBuffer needs an array it may change, and the table is const. The array is declared
        // before the buffer and so outlives it.
        QByteArray bytes = f.bytes;
        QBuffer puffer(&bytes);
        ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
        // The stream is left at its end on purpose: loading has to start from the beginning by
        // itself.
        puffer.seek(bytes.size());
        TCSVFileEx csv;
        if (f.ex)
            csv.LoadFromStream(QString(), QStringLiteral(";"), puffer, f.encoding);
        else
            csv.LoadFromStream(QString(), QStringLiteral(";"), puffer);
        // Stops before a cell is read from a table that may have no row.
        ASSERT_GE(csv.GetRowCount(), 1) << f.name;
        EXPECT_EQ(csv.GetItems(0, 0), f.erwartet) << f.name;
    }
}

TEST(CSVFileRead, MissingFileRaises) {
    QTemporaryDir dir;
    TCSVFileEx csv;
    // Loading raises for a missing file in both overloads, and saving raises when the folder is
    // missing.
    EXPECT_THROW(csv.LoadFromFile(QString(), QStringLiteral(";"), dir.filePath(QStringLiteral("fehlt.csv"))),
                 ETervaneFileError);
    EXPECT_THROW(csv.LoadFromFile(QString(), QStringLiteral(";"), dir.filePath(QStringLiteral("fehlt.csv")),
                                  TTextEncoding::Erkennen),
                 ETervaneFileError);
    EXPECT_THROW(csv.SaveToFile(QString(), QStringLiteral(";"), dir.filePath(QStringLiteral("nein/x.csv"))),
                 ETervaneFileError);
}

TEST(CSVFileCells, SetItemsGrowsAndGetItemsChecks) {
    TCSVFile csv;
    // Column 5 and row 3 of an empty table make it 6 columns by 4 rows, and the cells in between
    // are empty.
    csv.SetItems(5, 3, QStringLiteral("x"));
    EXPECT_EQ(csv.GetColCount(), 6);
    EXPECT_EQ(csv.GetRowCount(), 4);
    EXPECT_EQ(csv.GetItems(0, 0), QString());
    EXPECT_EQ(csv.GetItems(5, 3), QStringLiteral("x"));
    // Reading and exchanging check their indexes, unlike SetItems, which grows the table. The
    // first invalid index is the count itself.
    EXPECT_THROW(csv.GetItems(6, 0), ETervaneRangeError);
    EXPECT_THROW(csv.GetItems(0, 4), ETervaneRangeError);
    EXPECT_THROW(csv.GetItems(-1, 0), ETervaneRangeError);
    EXPECT_THROW(csv.ExchangeRows(0, 4), ETervaneRangeError);
}

TEST(CSVFileCells, RowAndColumnEditing) {
    TCSVFile csv;
    csv.AddRow({"a", "b"});
    csv.AddRow({"c", "d"});
    // A row shorter than the table is filled up with empty cells.
    csv.InsertRow(1, {"x"});
    EXPECT_EQ(zeigen(zeilenVon(csv)), zeigen({{"a", "b"}, {"x", ""}, {"c", "d"}}));
    csv.InsertCol(0, {"1", "2", "3"});
    EXPECT_EQ(zeigen(zeilenVon(csv)), zeigen({{"1", "a", "b"}, {"2", "x", ""}, {"3", "c", "d"}}));
    // A column shorter than the table leaves the lower rows empty, just as a short row does.
    csv.InsertCol(1, {"k"});
    EXPECT_EQ(zeigen(zeilenVon(csv)),
              zeigen({{"1", "k", "a", "b"}, {"2", "", "x", ""}, {"3", "", "c", "d"}}));
    csv.DeleteCol(1);
    // Deleting a column or row that doesn't exist is ignored rather than raised, also for a
    // negative index.
    csv.DeleteCol(9);
    csv.DeleteCol(-1);
    csv.DeleteRow(1);
    csv.DeleteRow(5);
    EXPECT_EQ(zeigen(zeilenVon(csv)), zeigen({{"1", "a", "b"}, {"3", "c", "d"}}));
    // Three values for two rows: the table gets a third row, whose earlier columns are empty.
    csv.AddCol({"e", "f", "g"});
    EXPECT_EQ(zeigen(zeilenVon(csv)),
              zeigen({{"1", "a", "b", "e"}, {"3", "c", "d", "f"}, {"", "", "", "g"}}));
    EXPECT_TRUE(csv.RowIsEmpty(2) == false);
    // Exchanges rows 0 and 2, so the last column reads g, f, e.
    csv.Exchange(0, 2);
    EXPECT_EQ(csv.GetCol(3), QStringList({"g", "f", "e"}));
    // Appending a table to itself must take the three rows present at the start and not follow its
    // own growth.
    csv.Append(csv);
    EXPECT_EQ(csv.GetRowCount(), 6);
    // Row 5 is the copy of row 2, which holds the former first row since the exchange.
    EXPECT_EQ(csv.GetRow(5), QStringList({"1", "a", "b", "e"}));
    TCSVFile leer;
    // On a table without cells, index 0 counts as empty instead of being out of range.
    EXPECT_TRUE(leer.RowIsEmpty(0));
    EXPECT_TRUE(leer.ColIsEmpty(0));
}

TEST(CSVFileCells, FastEditOffCutsTrailingEmptyRowsAndColumns) {
    TCSVFile csv;
    // Makes room before the cells are filled. Until FastEditOff(true) cuts it, the table is larger
    // than its content.
    csv.FastEditOn(3, 4);
    csv.SetItems(0, 0, QStringLiteral("a"));
    csv.SetItems(1, 1, QStringLiteral("b"));
    csv.FastEditOff(true);
    // The filled cells (0, 0) and (1, 1) need two columns and two rows, the rest is cut.
    EXPECT_EQ(csv.GetColCount(), 2);
    EXPECT_EQ(csv.GetRowCount(), 2);

    TCSVFile leer;
    leer.FastEditOn(3, 3);
    leer.FastEditOff(true);
    // Cutting stops at one cell, even if nothing was filled in.
    EXPECT_EQ(leer.GetColCount(), 1);
    EXPECT_EQ(leer.GetRowCount(), 1);
}

class CSVFileSuche : public ::testing::Test {
protected:
    void SetUp() override {
        // Four rows, in no order by any column. "d" and "x" occur twice each, so start row and
        // second key make a difference.
        for (const char* z : {"b|10|x", "d|2|Äpfel", "f|30|x", "d|7|y"})
            csv.AddRow(QString::fromUtf8(z).split(u'|'));
    }
    TCSVFile csv;
};

TEST_F(CSVFileSuche, LinearSearch) {
    int index = 99;
    EXPECT_TRUE(csv.Find(QStringLiteral("x"), 2, index, 0, true));
    EXPECT_EQ(index, 0);
    // The search begins with row 1, so the match in row 0 is passed over and row 2 found.
    EXPECT_TRUE(csv.Find(QStringLiteral("x"), 2, index, 1, true));
    EXPECT_EQ(index, 2);
    // A start behind the last row 3 is not an error. The search fails and sets the index to -1.
    EXPECT_FALSE(csv.Find(QStringLiteral("x"), 2, index, 4, true));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(csv.Find(QStringLiteral("äpfel"), 2, index, 0, true));
    // Ignoring case has to work for umlauts as well.
    EXPECT_TRUE(csv.Find(QStringLiteral("äpfel"), 2, index, 0, false));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(csv.FindPart(QStringLiteral("PF"), 2, index, 0, false));
    EXPECT_EQ(index, 1);
    // Row 1 matches "d" but not "7", so both columns together first match in row 3.
    EXPECT_TRUE(csv.FindMultiple({"d", "7"}, {0, 1}, index, 0, true));
    EXPECT_EQ(index, 3);
    // Without columns there is nothing to match, and the result is false. More columns than values
    // raises instead.
    EXPECT_FALSE(csv.FindMultiple({"d"}, {}, index, 0, true));
    EXPECT_THROW(csv.FindMultiple({"d"}, {0, 1}, index, 0, true), ETervaneRangeError);
    // Rows 0 and 2 match. Starting at row 1 leaves only the second.
    EXPECT_EQ(csv.CountOccurrences(QStringLiteral("x"), 2, index, 0, true), 2);
    EXPECT_EQ(csv.CountOccurrences(QStringLiteral("x"), 2, index, 1, true), 1);
}

TEST_F(CSVFileSuche, SortSingleAndMultipleKeys) {
    csv.Sort(0, false, false);
    EXPECT_EQ(csv.GetCol(0), QStringList({"b", "d", "d", "f"}));
    // The last argument compares as numbers: 2 comes before 10.
    csv.Sort(1, false, true);
    EXPECT_EQ(csv.GetCol(1), QStringList({"2", "7", "10", "30"}));
    // Descending as text, where the first character decides: 7, 30, 2, 10.
    csv.Sort(1, true, false);
    EXPECT_EQ(csv.GetCol(1), QStringList({"7", "30", "2", "10"}));
    // A single cell that is no number makes the numerical sort raise.
    csv.SetItems(1, 0, QStringLiteral("zehn"));
    EXPECT_THROW(csv.Sort(1, false, true), ETervaneConvertError);
}

TEST(CSVFileSort, NumericalKeysDecideByLaterColumnWhereEarlierAreEqual) {
    TCSVFile csv;
    for (const char* z : {"10|1", "9|4", "10|0", "9|12"})
        csv.AddRow(QString::fromLatin1(z).split(u'|'));
    // The equal values 9 and 9 are decided by 4 and 12. Compared as text, 12 would come first.
    csv.SortMultiple({0, 1}, false, true);
    EXPECT_EQ(csv.AsString(QString(), QStringLiteral("|")), QStringLiteral("9|4\r\n9|12\r\n10|0\r\n10|1"));
    // Descending applies to both keys, so the result is the exact reverse.
    csv.SortMultiple({0, 1}, true, true);
    EXPECT_EQ(csv.AsString(QString(), QStringLiteral("|")), QStringLiteral("10|1\r\n10|0\r\n9|12\r\n9|4"));
    // An empty list of keys leaves the rows as they are.
    csv.SortMultiple({}, false, true);
    EXPECT_EQ(csv.GetItems(0, 0), QStringLiteral("10"));
}

TEST(CSVFileSort, SortAndSortedSearchShareTheLinguisticOrderOfTheLocale) {
    // The language must be chosen before the first comparison, since both sorting and searching
    // depend on it.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    TCSVFile csv;
    for (const char* z : {"Zucker", "Äpfel", "apfel", "Apfel", "Birne"})
        csv.AddRow({QString::fromUtf8(z)});
    csv.Sort(0, false, false);
    // Umlauts stand with their base letter, not behind "Z" as their code points would put them.
    const QStringList sortiert = csv.GetCol(0);
    EXPECT_LT(sortiert.indexOf(QStringLiteral("Äpfel")), sortiert.indexOf(QStringLiteral("Birne")));
    EXPECT_LT(sortiert.indexOf(QStringLiteral("apfel")), sortiert.indexOf(QStringLiteral("Birne")));
    EXPECT_EQ(sortiert.last(), QStringLiteral("Zucker"));
    // Every row is found again, and a new row is inserted where the sort would put it.
    for (const QString& wert : sortiert) {
        int index = -1;
        EXPECT_TRUE(csv.FindSorted(wert, 0, index)) << wert.toStdString();
        // The value itself is compared, so a hit on "Apfel" when "apfel" was asked for counts as
        // wrong.
        EXPECT_EQ(csv.GetItems(0, index), wert);
    }
    csv.InsertRowSorted({QStringLiteral("Öl")}, 0);
    QStringList erwartet = sortiert;
    // "Öl" belongs between "Birne" and "Zucker", that is, directly before the last entry.
    erwartet.insert(erwartet.size() - 1, QStringLiteral("Öl"));
    EXPECT_EQ(csv.GetCol(0), erwartet);
}

TEST(CSVFileSortedSearch, InsertPositions) {
    TCSVFile csv;
    int index = 42;
    // In an empty table nothing is found and the place to insert is 0.
    EXPECT_FALSE(csv.FindSorted(QStringLiteral("a"), 0, index));
    EXPECT_EQ(index, 0);
    for (const char* z : {"b", "d", "f"})
        csv.AddRow({QString::fromLatin1(z)});
    // On a miss the index is the row before which the value belongs: "c" gives 1, between "b" and
    // "d", and "g" gives 3, the row count, which means at the end.
    const struct {
        const char* wert;
        bool treffer;
        int index;
    } faelle[] = {{"a", false, 0}, {"b", true, 0}, {"c", false, 1}, {"d", true, 1},
                  {"e", false, 2}, {"f", true, 2}, {"g", false, 3}};
    for (const auto& f : faelle) {
        // Set to an impossible value so that a result left over from the last case can't pass.
        index = -5;
        EXPECT_EQ(csv.FindSorted(QString::fromLatin1(f.wert), 0, index), f.treffer) << f.wert;
        EXPECT_EQ(index, f.index) << f.wert;
    }
    // Each insertion keeps the order, which the next one relies on.
    csv.InsertRowSorted({QStringLiteral("e")}, 0);
    csv.InsertRowSorted({QStringLiteral("a")}, 0);
    csv.InsertRowSorted({QStringLiteral("z")}, 0);
    EXPECT_EQ(csv.GetCol(0), QStringList({"a", "b", "d", "e", "f", "z"}));

    TCSVFile leer;
    // The first row inserted into an empty table also sets its columns.
    leer.InsertRowSorted({QStringLiteral("k"), QStringLiteral("1")}, 0);
    EXPECT_EQ(leer.GetRow(0), QStringList({"k", "1"}));
}

TEST(CSVFileSortedSearch, MultipleKeysAndNumerical) {
    TCSVFile csv;
    for (const char* z : {"a|2", "a|9", "b|1", "c|5"})
        csv.AddRow(QString::fromLatin1(z).split(u'|'));
    int index = -1;
    EXPECT_TRUE(csv.FindSortedMultiple({"a", "9"}, {0, 1}, index));
    EXPECT_EQ(index, 1);
    // "b" with "0" would stand before the row "b" with "1", so the place to insert is 2.
    EXPECT_FALSE(csv.FindSortedMultiple({"b", "0"}, {0, 1}, index));
    EXPECT_EQ(index, 2);

    TCSVFile zahlen;
    // In numerical order. As text, 10 would stand before 2.
    for (const char* z : {"2", "10", "30"})
        zahlen.AddRow({QString::fromLatin1(z)});
    EXPECT_TRUE(zahlen.FindSortedNumerical(10, 0, index));
    EXPECT_EQ(index, 1);
    index = 77;
    EXPECT_FALSE(zahlen.FindSortedNumerical(5, 0, index));
    // Unlike the text search, a numerical miss leaves the index untouched, so it gives no place to
    // insert.
    EXPECT_EQ(index, 77);
    // Replaces the 10 in row 1. A cell that can't be converted raises and is not treated as a
    // miss.
    zahlen.SetItems(0, 1, QStringLiteral("zehn"));
    EXPECT_THROW(zahlen.FindSortedNumerical(10, 0, index), ETervaneConvertError);
}

} // namespace
