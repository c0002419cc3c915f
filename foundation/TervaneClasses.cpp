/*
 * Holds a text table with its parser, file formats, searches and sorts, and a set of static
 * helpers for strings, numbers, bits, files and URLs. The table is stored by columns, and the row
 * count is read from the first column, so each change has to keep the columns equally long.
 * Loading decodes bytes to text and hands it to the parser, which collects the cells of a row and
 * writes them through SetItems, growing the table as needed. The sorted searches and
 * InsertRowSorted rely on rows that are already in ascending order under the comparison they use.
 * Errors in indexes, numbers and files are reported by exceptions, while a failed search returns
 * false.
 */
#include "foundation/TervaneClasses.h"

#include "foundation/Codepages.h"
#include "foundation/Vizuruz_Converter.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

// Cuts characters with codes up to 32 from both ends, so control characters go as well as blanks,
// while a no-break space (160) stays, which QString::trimmed would remove.
QString TrimControl(const QString& s) {
    qsizetype a = 0;
    qsizetype e = s.size();
    while (a < e && s[a].unicode() <= 32)
        ++a;
    while (e > a && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(a, e - a);
}

namespace {

// Integer text as the table's numeric search and sort read it: optional blanks and sign, then
// decimal digits, or hexadecimal after "$" or "0x".
int strToIntStrict(const QString& text) {
    // Reads "$1F" as 31 and "-0x10" as -16. The sign comes before the base mark, so it is taken
    // off first.
    QString t = text.trimmed();
    bool negativ = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativ = t.startsWith(u'-');
        t.remove(0, 1);
    }
    int basis = 10;
    if (t.startsWith(u'$')) {
        basis = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        basis = 16;
        t.remove(0, 2);
    }
    // toLongLong accepts a sign of its own, so a second one as in "--5" or "$-5" has to be refused
    // here.
    bool ok = !t.isEmpty() && t[0] != u'+' && t[0] != u'-';
    // The 64-bit value leaves room for 2147483648, the magnitude of INT_MIN, before the sign is
    // applied and the int range checked.
    qlonglong wert = ok ? t.toLongLong(&ok, basis) : 0;
    if (negativ)
        wert = -wert;
    if (!ok || wert < INT_MIN || wert > INT_MAX)
        throw ETervaneConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return static_cast<int>(wert);
}

QString truncateAtNull(const QString& s) {
    const qsizetype p = s.indexOf(QChar(0));
    return p < 0 ? s : s.left(p);
}

QString decode(const QByteArray& bytes, QStringConverter::Encoding encoding) {
    // The mark is handled by the callers, so it must reach them as a character.
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// A device that can seek is read from its start, wherever the caller left it; a sequential one is
// read from its current place.
QByteArray readAll(QIODevice& stream) {
    if (!stream.isSequential())
        stream.seek(0);
    return stream.readAll();
}

// Doubles the delimiter inside a cell, so that the parser does not take it for the end of the
// cell. With an empty delimiter cells are written bare and there is nothing to double.
QString withDoubledDelimiter(const QString& cell, const QString& td) {
    if (td.isEmpty())
        return cell;
    QString result = cell;
    return result.replace(td, td + td);
}

void writeFile(const QString& FileName, const QByteArray& bytes) {
    const t_Schreibergebnis ergebnis = schreibeAtomar(FileName, bytes);
    if (!ergebnis.ok())
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geschrieben werden: %2")
                                    .arg(QDir::toNativeSeparators(FileName), ergebnis.meldung));
}

QByteArray readFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2")
                                    .arg(QDir::toNativeSeparators(FileName), file.errorString()));
    return file.readAll();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TCSVFileLoad

TCSVFileLoad::TCSVFileLoad(TCSVFile* table) : CSV(table) {}

// Completes the test for a delimiter of several characters after its first one has matched.
// TextPos is 1-based and already one further, so the zero-based place of that first character is
// TextPos - 2. A match also consumes the rest of the delimiter; a mismatch leaves TextPos alone,
// so the character can still be treated as text.
bool TCSVFileLoad::testDelimiter(const QString& delimiter) {
    // The character just read stands at TextPos - 1.
    const qsizetype start = TextPos - 2;
    if (start < 0 || start + delimiter.size() > Text.size())
        return false;
    if (QStringView(Text).mid(start, delimiter.size()) != delimiter)
        return false;
    TextPos += static_cast<int>(delimiter.size()) - 1;
    return true;
}

// Counts the line ends outside quotes to size the table before parsing. A doubled text delimiter
// flips inQuotes twice and so changes nothing. A last line without a line end is not counted;
// SetItems adds its row later. TextPos and c are used up here and must be set anew afterwards.
int TCSVFileLoad::countLineEnds() {
    int anzahl = 0;
    bool inQuotes = false;
    TextPos = 1;
    while (TextPos <= TextLen) {
        c = Text[TextPos - 1];
        ++TextPos;
        if (IsTextDelimiter && IsTextDelimiter()) {
            inQuotes = !inQuotes;
        } else if (c == u'\r' && !inQuotes) {
            if (TextPos <= TextLen && Text[TextPos - 1] == u'\n')
                ++anzahl;
            ++TextPos;
        }
    }
    return anzahl;
}

bool TCSVFileLoad::nextChar(QChar& ch) {
    if (TextPos > TextLen)
        return false;
    ch = Text[TextPos - 1];
    ++TextPos;
    return true;
}

// Closes the current cell and resets the quoting state, so the next cell starts unquoted. The text
// is cut at its first null character.
void TCSVFileLoad::endCell() {
    Arr.append(truncateAtNull(s));
    ArrLen = static_cast<int>(Arr.size());
    s.clear();
    CellStarted = false;
    ++Col;
}

// Writes the collected cells as one row. Rows may differ in length: a longer one widens the table
// through SetItems, a shorter one leaves its remaining cells empty.
void TCSVFileLoad::endRow() {
    for (int i = 0; i < Arr.size(); ++i)
        CSV->SetItems(i, Row, Arr[i]);
    ++Row;
    Arr.clear();
    ArrLen = 0;
    Col = 0;
}

// Outside quotes a row ends at CR LF together; a lone CR or a lone LF becomes part of the cell. An
// empty line still closes a cell first and so gives a row with one empty cell.
void TCSVFileLoad::ordinaryChar() {
    if (c == u'\r' && TextPos <= TextLen && Text[TextPos - 1] == u'\n') {
        ++TextPos;
        endCell();
        endRow();
        return;
    }
    s += c;
}

// Decides what a text delimiter means. In an unquoted cell it opens the quotes, and text read
// before it is kept. In a quoted cell the next character decides: a field delimiter or CR LF ends
// the cell, a second text delimiter stands for a literal one, anything else is read again as cell
// text. So "a""b" in quotes gives a"b.
void TCSVFileLoad::textDelimiterRule() {
    if (!CellStarted) {
        CellStarted = true;
        return;
    }
    // Place of the character after the delimiter, so that the look-ahead can be taken back if it
    // turns out to be plain text.
    const int zurueck = TextPos;
    // The text ends with the closing delimiter; Run then stores the open cell and row.
    if (!nextChar(c2))
        return;
    const QChar gelesen = c;
    // The delimiter tests look at the member c, so the look-ahead character is put there for the
    // tests and the old one restored on each path.
    c = c2;
    if (IsFieldDelimiter && IsFieldDelimiter()) {
        c = gelesen;
        endCell();
        return;
    }
    if (IsTextDelimiter()) {
        c = gelesen;
        s += TextDelimiter[0];
        return;
    }
    c = gelesen;
    if (c2 == u'\r') {
        if (TextPos <= TextLen && Text[TextPos - 1] == u'\n') {
            ++TextPos;
            endCell();
            endRow();
            return;
        }
        // A CR as the very last character behind the closing delimiter is dropped.
        if (TextPos > TextLen)
            return;
    }
    // The closing delimiter is dropped and the cell stays quoted.
    TextPos = zurueck;
}

// Parses aText into the table in one pass after sizing it. The table should be cleared before, as
// LoadFromString does, because cells that no parsed row reaches keep their content.
void TCSVFileLoad::Run(const QString& aTextDelimiter, const QString& aFieldDelimiter, const QString& aText) {
    TextDelimiter = aTextDelimiter;
    FieldDelimiter = aFieldDelimiter;
    Text = aText;
    TextLen = static_cast<int>(Text.size());
    TextPos = 1;
    Arr.clear();
    ArrLen = 0;
    Row = 0;
    Col = 0;
    CellStarted = false;
    s.clear();

    // An unset IsTextDelimiter means that quoting is off. A delimiter of one character needs a
    // plain comparison; a longer one also goes through testDelimiter, which moves TextPos on a
    // match, so each test may run once per character read.
    IsFieldDelimiter = nullptr;
    IsTextDelimiter = nullptr;
    if (FieldDelimiter.size() == 1)
        IsFieldDelimiter = [this] { return c == FieldDelimiter[0]; };
    else if (FieldDelimiter.size() > 1)
        IsFieldDelimiter = [this] { return c == FieldDelimiter[0] && testDelimiter(FieldDelimiter); };
    if (TextDelimiter.size() == 1)
        IsTextDelimiter = [this] { return c == TextDelimiter[0]; };
    else if (TextDelimiter.size() > 1)
        IsTextDelimiter = [this] { return c == TextDelimiter[0] && testDelimiter(TextDelimiter); };

    if (FieldDelimiter.isEmpty()) {
        // Without a field delimiter there is nothing to split: the whole text is the one cell.
        CSV->FastEditOn(1, 1);
        CSV->SetItems(0, 0, truncateAtNull(Text));
        CSV->FastEditOff(false);
        return;
    }

    // Rows are allocated in one go, since growing them one by one would resize the columns for
    // each line; columns are added when a cell first needs them.
    CSV->FastEditOn(1, static_cast<quint32>(countLineEnds()));
    TextPos = 1;

    // The order of the tests carries the quoting rules: the text delimiter is looked at first,
    // then an open quoted cell takes the character as it is, and field delimiters and line ends
    // count only outside quotes.
    while (nextChar(c)) {
        if (IsTextDelimiter && IsTextDelimiter())
            textDelimiterRule();
        else if (CellStarted)
            s += c;
        else if (IsFieldDelimiter())
            endCell();
        else
            ordinaryChar();
    }
    // Text without a final CR LF leaves its last cell and row open, and they are stored here. A
    // text that ends right after a field delimiter gets no further empty cell: "a;" gives one
    // cell.
    if (!s.isEmpty())
        endCell();
    if (!Arr.isEmpty())
        endRow();
    CSV->FastEditOff(false);
}

// ---------------------------------------------------------------------------------------------
// TCSVFile

namespace {

// The one collation of the tables: linguistic and case-sensitive, in the user's locale. It follows a
// change of the default locale, so that search, insertion and sort never mix two orders.
const QCollator& tabellenSortierung() {
    static QCollator sortierung{QLocale()};
    if (sortierung.locale() != QLocale())
        sortierung = QCollator(QLocale());
    return sortierung;
}

} // namespace

// Reduces the collator's result to -1, 0 or 1, so that callers can pass it on in the same form as
// the numeric comparisons.
int TCSVFile::CompareLocale(const QString& a, const QString& b) {
    const int r = tabellenSortierung().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void TCSVFile::checkCol(int ACol) const {
    if (ACol < 0 || ACol >= GetColCount())
        throw ETervaneRangeError(QStringLiteral("Spaltenindex außerhalb der Tabelle (%1)").arg(ACol));
}

void TCSVFile::checkRow(int ARow) const {
    if (ARow < 0 || ARow >= GetRowCount())
        throw ETervaneRangeError(QStringLiteral("Zeilenindex außerhalb der Tabelle (%1)").arg(ARow));
}

void TCSVFile::checkCell(int ACol, int ARow) const {
    checkCol(ACol);
    checkRow(ARow);
}

// The old content has to go first, because the parser only resizes the table and overwrites cells.
void TCSVFile::LoadFromString(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& s) {
    Clear();
    TCSVFileLoad parser(this);
    parser.Run(TextDelimiter, FieldDelimiter, s);
}

void TCSVFile::LoadFromStringList(const QString& TextDelimiter, const QString& FieldDelimiter,
                                  const QStringList& StringList) {
    QString text;
    // The parser ends a row at CR LF, so each line gets one. A quoted cell left open in one line
    // runs on into the next.
    for (const QString& zeile : StringList)
        text += zeile + QStringLiteral("\r\n");
    LoadFromString(TextDelimiter, FieldDelimiter, text);
}

// Recognises UTF-16 little endian by its mark, which is cut off before decoding; other input is
// read as ANSI. This matches what SaveToFile and SaveToFileAnsi write.
void TCSVFile::LoadFromStream(const QString& TextDelimiter, const QString& FieldDelimiter,
                              QIODevice& Stream) {
    const QByteArray bytes = readAll(Stream);
    QString text;
    if (bytes.size() > 1 && static_cast<quint8>(bytes[0]) == 0xFF && static_cast<quint8>(bytes[1]) == 0xFE)
        text = decode(bytes.mid(2), QStringConverter::Utf16LE);
    else
        text = fromAnsi(bytes);
    LoadFromString(TextDelimiter, FieldDelimiter, text);
}

void TCSVFile::LoadFromFile(const QString& TextDelimiter, const QString& FieldDelimiter,
                            const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2")
                                    .arg(QDir::toNativeSeparators(FileName), file.errorString()));
    LoadFromStream(TextDelimiter, FieldDelimiter, file);
}

// Writes UTF-16 little endian with each cell in text delimiters and CR LF between rows, none after
// the last. The encoder adds no mark by itself, so the two bytes are put in front; LoadFromStream
// needs them to tell the format from ANSI.
void TCSVFile::SaveToFile(const QString& TextDelimiter, const QString& FieldDelimiter,
                          const QString& FileName) const {
    QStringList zeilen;
    for (int r = 0; r < GetRowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < GetColCount(); ++c)
            zellen.append(TextDelimiter + withDoubledDelimiter(FItems[c][r], TextDelimiter) + TextDelimiter);
        zeilen.append(zellen.join(FieldDelimiter));
    }
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QByteArray bytes("\xFF\xFE", 2);
    bytes += encoder.encode(zeilen.join(QStringLiteral("\r\n")));
    writeFile(FileName, bytes);
}

// Writes ANSI and encloses a cell only where asked or where its content calls for it. With ";" and
// a quote mark as delimiters, a;b and a b are enclosed while ab stays bare.
void TCSVFile::SaveToFileAnsi(const QString& TextDelimiter, const QString& FieldDelimiter,
                              const QString& FileName, bool ADelimitTextAlways) const {
    // Each text contains the empty string, so without this test an empty delimiter would make the
    // function enclose all cells.
    const auto enthaelt = [](const QString& zelle, const QString& teil) {
        return !teil.isEmpty() && zelle.contains(teil);
    };
    QStringList zeilen;
    for (int r = 0; r < GetRowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < GetColCount(); ++c) {
            const QString& zelle = FItems[c][r];
            const bool einschliessen = ADelimitTextAlways || enthaelt(zelle, TextDelimiter) ||
                                       enthaelt(zelle, FieldDelimiter) || zelle.contains(u' ') ||
                                       zelle.contains(u'\r') || zelle.contains(u'\n');
            const QString text = withDoubledDelimiter(zelle, TextDelimiter);
            zellen.append(einschliessen ? TextDelimiter + text + TextDelimiter : text);
        }
        zeilen.append(zellen.join(FieldDelimiter));
    }
    writeFile(FileName, toAnsi(zeilen.join(QStringLiteral("\r\n"))));
}

// Builds the same text as SaveToFile, without mark or encoding, ready to be read again by
// LoadFromString.
QString TCSVFile::AsString(const QString& TextDelimiter, const QString& FieldDelimiter) const {
    QStringList zeilen;
    for (int r = 0; r < GetRowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < GetColCount(); ++c)
            zellen.append(TextDelimiter + withDoubledDelimiter(FItems[c][r], TextDelimiter) + TextDelimiter);
        zeilen.append(zellen.join(FieldDelimiter));
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

// Reading does not grow the table: an index outside it throws, unlike in SetItems.
QString TCSVFile::GetItems(int ACol, int ARow) const {
    checkCell(ACol, ARow);
    return FItems[ACol][ARow];
}

// Writes a cell and enlarges the table to reach it, filling the gap with empty cells. On an empty
// table SetItems(2, 3, ...) creates three columns of four rows. Only negative indexes are refused.
void TCSVFile::SetItems(int ACol, int ARow, const QString& Value) {
    if (ACol < 0 || ARow < 0)
        throw ETervaneRangeError(QStringLiteral("Negativer Tabellenindex (%1, %2)").arg(ACol).arg(ARow));
    if (ARow >= GetRowCount()) {
        // The row count lives in the columns, so a first column must exist before rows can be
        // added.
        if (FItems.isEmpty())
            FItems.append(QStringList());
        for (QStringList& spalte : FItems)
            spalte.resize(ARow + 1);
    }
    if (ACol >= GetColCount()) {
        const int zeilen = std::max(GetRowCount(), 1);
        while (FItems.size() <= ACol) {
            QStringList spalte;
            spalte.resize(zeilen);
            FItems.append(spalte);
        }
        // A first column of no rows has to match the new ones.
        for (QStringList& spalte : FItems)
            spalte.resize(zeilen);
    }
    FItems[ACol][ARow] = Value;
}

int TCSVFile::GetColCount() const {
    return static_cast<int>(FItems.size());
}

// Stands for the whole table because the columns are kept equally long. Without columns there are
// no rows, yet a table whose rows were all deleted still has its columns.
int TCSVFile::GetRowCount() const {
    return FItems.isEmpty() ? 0 : static_cast<int>(FItems[0].size());
}

void TCSVFile::Clear() {
    FItems.clear();
}

void TCSVFile::AddRow(const QStringList& Data) {
    // Taken once before the loop, since the first SetItems already raises the row count. Empty
    // Data therefore adds no row.
    const int zeile = GetRowCount();
    for (int i = 0; i < Data.size(); ++i)
        SetItems(i, zeile, Data[i]);
}

// Appends a column. Data longer than the table adds rows to the other columns too; shorter Data
// leaves the lower cells empty.
void TCSVFile::AddCol(const QStringList& Data) {
    const int spalte = GetColCount();
    for (int i = 0; i < Data.size(); ++i)
        SetItems(spalte, i, Data[i]);
}

// Inside the table the rows from Index on move down, and empty Data leaves an empty row there. At
// or behind the end SetItems does the growing: Index 5 in a table of three rows leaves rows 3 and
// 4 empty.
void TCSVFile::InsertRow(int Index, const QStringList& Data) {
    if (Index < 0)
        throw ETervaneRangeError(QStringLiteral("Zeilenindex außerhalb der Tabelle (%1)").arg(Index));
    if (Index < GetRowCount()) {
        for (QStringList& spalte : FItems)
            spalte.insert(Index, QString());
    }
    for (int i = 0; i < Data.size(); ++i)
        SetItems(i, Index, Data[i]);
}

// Works like InsertRow for columns. The new column gets the current row count at once, so that the
// columns stay equally long before any cell is set.
void TCSVFile::InsertCol(int Index, const QStringList& Data) {
    if (Index < 0)
        throw ETervaneRangeError(QStringLiteral("Spaltenindex außerhalb der Tabelle (%1)").arg(Index));
    if (Index < GetColCount()) {
        QStringList spalte;
        spalte.resize(GetRowCount());
        FItems.insert(Index, spalte);
    }
    for (int i = 0; i < Data.size(); ++i)
        SetItems(Index, i, Data[i]);
}

// Expects the rows in ascending CompareLocale order of SortCol, as Sort leaves them without
// descending or numerical order. If FindSorted meets an equal text, the new row goes in front of
// the row it hit; otherwise it goes to the place reported for the miss.
void TCSVFile::InsertRowSorted(const QStringList& Data, int SortCol) {
    int index = 0;
    if (SortCol < 0 || SortCol >= Data.size())
        throw ETervaneRangeError(QStringLiteral("Sortierspalte außerhalb der Daten (%1)").arg(SortCol));
    if (GetRowCount() > 0)
        FindSorted(Data[SortCol], SortCol, index);
    InsertRow(index, Data);
}

// An index outside the table is ignored here and in DeleteCol, whereas ExchangeRows and GetRow
// throw.
void TCSVFile::DeleteRow(int ARow) {
    if (ARow < 0 || ARow >= GetRowCount())
        return;
    for (QStringList& spalte : FItems)
        spalte.removeAt(ARow);
}

void TCSVFile::DeleteCol(int ACol) {
    if (ACol < 0 || ACol >= GetColCount())
        return;
    FItems.removeAt(ACol);
}

void TCSVFile::ExchangeRows(int Index1, int Index2) {
    checkRow(Index1);
    checkRow(Index2);
    for (QStringList& spalte : FItems)
        spalte.swapItemsAt(Index1, Index2);
}

QStringList TCSVFile::GetRow(int ARow) const {
    checkRow(ARow);
    QStringList zeile;
    for (const QStringList& spalte : FItems)
        zeile.append(spalte[ARow]);
    return zeile;
}

QStringList TCSVFile::GetCol(int ACol) const {
    checkCol(ACol);
    return FItems[ACol];
}

void TCSVFile::Append(const TCSVFile& CSV) {
    // A copy first, so that a table may append itself.
    const TCSVFile quelle = CSV;
    for (int r = 0; r < quelle.GetRowCount(); ++r) {
        // Fixed before the inner loop, because the first cell written already adds the row.
        // Columns are matched by position, and extra ones in the source widen the table.
        const int zeile = GetRowCount();
        for (int c = 0; c < quelle.GetColCount(); ++c)
            SetItems(c, zeile, quelle.FItems[c][r]);
    }
}

// The range is checked column by column, so a table without columns reports true for any index.
bool TCSVFile::RowIsEmpty(int ARow) const {
    for (const QStringList& spalte : FItems) {
        if (ARow < 0 || ARow >= spalte.size())
            throw ETervaneRangeError(QStringLiteral("Zeilenindex außerhalb der Tabelle (%1)").arg(ARow));
        if (!spalte[ARow].isEmpty())
            return false;
    }
    return true;
}

bool TCSVFile::ColIsEmpty(int ACol) const {
    // Without rows the answer is true before the column is checked, so no index throws in that
    // case.
    if (GetRowCount() == 0)
        return true;
    checkCol(ACol);
    return std::all_of(FItems[ACol].cbegin(), FItems[ACol].cend(),
                       [](const QString& z) { return z.isEmpty(); });
}

// Sets the size to x columns and y rows in one step. Cells inside the new size keep their text,
// new ones are empty, and those outside are lost.
void TCSVFile::FastEditOn(quint32 x, quint32 y) {
    FFastEdit = true;
    FItems.resize(x);
    for (QStringList& spalte : FItems)
        spalte.resize(y);
}

void TCSVFile::FastEditOff(bool SetRealDimensions) {
    FFastEdit = false;
    if (!SetRealDimensions || GetColCount() == 0 || GetRowCount() == 0)
        return;
    // Strips empty rows and columns from the end only; empty ones in between stay. At least one
    // row and one column are left, even if the remaining cell is empty.
    while (GetRowCount() > 1 && RowIsEmpty(GetRowCount() - 1))
        DeleteRow(GetRowCount() - 1);
    while (GetColCount() > 1 && ColIsEmpty(GetColCount() - 1))
        DeleteCol(GetColCount() - 1);
}

// Searches downwards from Start for a cell equal to S; a negative Start means the first row.
// Without case sensitivity both sides are compared in upper case by the rules of the default
// locale. A miss sets Index to -1. The column is checked inside the loop, so a bad one does not
// throw when there are no rows to look at.
bool TCSVFile::Find(const QString& S, int Col, int& Index, int Start, bool CaseSensitive) const {
    const QString gesucht = CaseSensitive ? S : QLocale().toUpper(S);
    for (int r = std::max(Start, 0); r < GetRowCount(); ++r) {
        checkCol(Col);
        const QString& zelle = FItems[Col][r];
        if (CaseSensitive ? zelle == gesucht : QLocale().toUpper(zelle) == gesucht) {
            Index = r;
            return true;
        }
    }
    Index = -1;
    return false;
}

// Like Find, but S may stand anywhere in the cell. An empty S is contained in each text and so
// hits the first row searched.
bool TCSVFile::FindPart(const QString& S, int Col, int& Index, int Start, bool CaseSensitive) const {
    const QString gesucht = CaseSensitive ? S : QLocale().toUpper(S);
    for (int r = std::max(Start, 0); r < GetRowCount(); ++r) {
        checkCol(Col);
        const QString& zelle = FItems[Col][r];
        if ((CaseSensitive ? zelle : QLocale().toUpper(zelle)).contains(gesucht)) {
            Index = r;
            return true;
        }
    }
    Index = -1;
    return false;
}

// Finds the first row in which S[k] equals the cell in column Cols[k] for each k. Surplus texts in
// S are ignored, too few throw, and an empty column list counts as not found.
bool TCSVFile::FindMultiple(const QStringList& S, const QList<int>& Cols, int& Index, int Start,
                            bool CaseSensitive) const {
    Index = -1;
    if (Cols.isEmpty())
        return false;
    if (S.size() < Cols.size())
        throw ETervaneRangeError(QStringLiteral("Weniger Suchtexte als Spalten"));
    for (int c : Cols)
        checkCol(c);
    for (int r = std::max(Start, 0); r < GetRowCount(); ++r) {
        bool alle = true;
        for (int k = 0; k < Cols.size() && alle; ++k) {
            const QString& zelle = FItems[Cols[k]][r];
            alle = CaseSensitive ? zelle == S[k] : QLocale().toUpper(zelle) == QLocale().toUpper(S[k]);
        }
        if (alle) {
            Index = r;
            return true;
        }
    }
    return false;
}

int TCSVFile::CountOccurrences(const QString& S, int Col, int Index, int Start, bool CaseSensitive) const {
    int anzahl = 0;
    int ab = Start;
    while (Find(S, Col, Index, ab, CaseSensitive)) {
        ++anzahl;
        // Going on behind the last hit counts each row once and ends the loop. Index is a copy, so
        // the caller's value does not change.
        ab = Index + 1;
    }
    return anzahl;
}

// Binary search shared by the sorted lookups. gleich decides a hit, vergleich gives the direction,
// and among several equal rows any may be returned. On a miss Index can receive the place where
// the value would be inserted. With rows b, d, f and the value e, the middle row 1 sends the
// search to row 2; e lies before f and nothing is left to search, so Index becomes 2.
bool TCSVFile::findSortedBy(const std::function<int(int)>& vergleich, const std::function<bool(int)>& gleich,
                            int& Index, bool setIndexOnMiss) const {
    if (GetRowCount() == 0) {
        Index = 0;
        return false;
    }
    int lo = 0;
    int hi = GetRowCount() - 1;
    for (;;) {
        const int mid = (lo + hi) / 2;
        if (gleich(mid)) {
            Index = mid;
            return true;
        }
        // The sign tells where the wanted value lies relative to the row.
        const int r = vergleich(mid);
        // The tests against hi and lo keep lo <= hi; once the direction leads out of the remaining
        // range, the search is over.
        if (r > 0 && mid < hi) {
            lo = mid + 1;
        } else if (r < 0 && mid > lo) {
            hi = mid - 1;
        } else {
            // FindSortedNumerical leaves the caller's Index as it was on a miss, except in a table
            // without rows, where it is set to 0.
            if (setIndexOnMiss)
                Index = r < 0 ? mid : mid + 1;
            return false;
        }
    }
}

// Direction comes from the linguistic order, a hit from exact equality of the text. Rows have to
// be in ascending CompareLocale order, or the search turns the wrong way.
bool TCSVFile::FindSorted(const QString& S, int Col, int& Index) const {
    if (GetRowCount() > 0)
        checkCol(Col);
    return findSortedBy([&](int r) { return CompareLocale(S, FItems[Col][r]); },
                        [&](int r) { return FItems[Col][r] == S; }, Index, true);
}

// The first column that differs decides, so the columns count in the order of Cols. S needs at
// least as many texts as Cols, which FindSortedMultiple checks beforehand.
int TCSVFile::compareKeys(const QStringList& S, const QList<int>& Cols, int Row) const {
    for (int k = 0; k < Cols.size(); ++k) {
        const int r = CompareLocale(S[k], FItems[Cols[k]][Row]);
        if (r != 0)
            return r;
    }
    return 0;
}

// A hit here means that the collation finds the keys equal, not exact equality as in FindSorted.
// The rows must be sorted by the same columns in the same order.
bool TCSVFile::FindSortedMultiple(const QStringList& S, const QList<int>& Cols, int& Index) const {
    if (GetRowCount() > 0) {
        if (S.size() < Cols.size())
            throw ETervaneRangeError(QStringLiteral("Weniger Suchtexte als Spalten"));
        for (int c : Cols)
            checkCol(c);
    }
    return findSortedBy([&](int r) { return compareKeys(S, Cols, r); },
                        [&](int r) { return compareKeys(S, Cols, r) == 0; }, Index, true);
}

// Needs rows in ascending numerical order, which differs from text order: 9 comes before 10. Each
// cell the search visits must hold an integer, otherwise strToIntStrict throws.
bool TCSVFile::FindSortedNumerical(int I, int Col, int& Index) const {
    if (GetRowCount() > 0)
        checkCol(Col);
    return findSortedBy(
        [&](int r) {
            const int wert = strToIntStrict(FItems[Col][r]);
            return I < wert ? -1 : (I > wert ? 1 : 0);
        },
        [&](int r) { return strToIntStrict(FItems[Col][r]) == I; }, Index, false);
}

void TCSVFile::Sort(int ACol, bool DescendSorting, bool NumericalSort) {
    SortMultiple({ACol}, DescendSorting, NumericalSort);
}

// Compares two rows by the first column of Cols in which their texts differ, falling back to the
// last one. With Cols {0, 1} the rows (a, x) and (a, b) are decided by column 1. Cols must not be
// empty. A numerical sort converts just the deciding column, so the columns before it may hold
// plain text as long as it is equal.
int TCSVFile::compareRows(int a, int b, const QList<int>& Cols, bool NumericalSort) const {
    int spalte = Cols.last();
    for (int k = 0; k + 1 < Cols.size(); ++k) {
        if (FItems[Cols[k]][a] != FItems[Cols[k]][b]) {
            spalte = Cols[k];
            break;
        }
    }
    if (NumericalSort) {
        const int x = strToIntStrict(FItems[spalte][a]);
        const int y = strToIntStrict(FItems[spalte][b]);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return CompareLocale(FItems[spalte][a], FItems[spalte][b]);
}

// Selection sort: each pass looks for the best remaining row and swaps it into place p across all
// columns. It needs n * (n - 1) / 2 comparisons, so time grows with the square of the row count.
// Rows with equal keys may change their order, because a swap can carry one past another.
// DescendSorting applies to all columns in Cols alike.
void TCSVFile::SortMultiple(const QList<int>& Cols, bool DescendSorting, bool NumericalSort) {
    if (Cols.isEmpty() || GetRowCount() == 0)
        return;
    for (int c : Cols)
        checkCol(c);
    for (int p = 0; p < GetRowCount(); ++p) {
        int best = p;
        for (int r = p + 1; r < GetRowCount(); ++r) {
            const int v = compareRows(r, best, Cols, NumericalSort);
            if (DescendSorting ? v > 0 : v < 0)
                best = r;
        }
        if (best != p)
            ExchangeRows(p, best);
    }
}

// ---------------------------------------------------------------------------------------------
// TCSVFileEx

void TCSVFileEx::LoadFromStream(const QString& TextDelimiter, const QString& FieldDelimiter,
                                QIODevice& Stream, TTextEncoding Encoding) {
    // Unlike the base class, this version takes an encoding from the caller or, with Erkennen,
    // derives it from the mark at the start: EF BB BF, FE FF or FF FE, and ANSI without one.
    const QByteArray bytes = readAll(Stream);
    const auto beginnt = [&bytes](const char* mark, int n) { return bytes.startsWith(QByteArray(mark, n)); };
    const bool utf8Mark = beginnt("\xEF\xBB\xBF", 3);
    const bool beMark = beginnt("\xFE\xFF", 2);
    const bool leMark = beginnt("\xFF\xFE", 2);
    if (Encoding == TTextEncoding::Erkennen) {
        if (utf8Mark)
            Encoding = TTextEncoding::UTF8;
        else if (beMark)
            Encoding = TTextEncoding::BigEndianUnicode;
        else if (leMark)
            Encoding = TTextEncoding::Unicode;
        else
            Encoding = TTextEncoding::ANSI;
    }
    QString text;
    switch (Encoding) {
    case TTextEncoding::UTF8:
        text = decode(bytes, QStringConverter::Utf8);
        break;
    case TTextEncoding::Unicode:
        text = decode(bytes, QStringConverter::Utf16LE);
        break;
    case TTextEncoding::BigEndianUnicode:
        text = decode(bytes, QStringConverter::Utf16BE);
        break;
    default:
        text = fromAnsi(bytes);
        break;
    }
    // decode keeps a mark as one character, so with the encoding that fits the mark, removing a
    // single character is enough, even for the three bytes of UTF-8.
    if (utf8Mark || beMark || leMark)
        text.remove(0, 1);
    LoadFromString(TextDelimiter, FieldDelimiter, text);
}

void TCSVFileEx::LoadFromFile(const QString& TextDelimiter, const QString& FieldDelimiter,
                              const QString& FileName, TTextEncoding Encoding) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2")
                                    .arg(QDir::toNativeSeparators(FileName), file.errorString()));
    LoadFromStream(TextDelimiter, FieldDelimiter, file, Encoding);
}

// ---------------------------------------------------------------------------------------------
// TSystemTools

int TSystemTools::PosExt(const QString& SubStr, const QString& Str, int Start) {
    // Positions are 1-based and 0 means not found, which the callers below build on. Start below 1
    // counts as 1: PosExt("b", "abcb", 3) gives 4. An empty SubStr is never found, so Replace
    // cannot loop on it.
    if (SubStr.isEmpty())
        return 0;
    const qsizetype ab = std::max(Start, 1) - 1;
    if (ab >= Str.size())
        return 0;
    return static_cast<int>(Str.indexOf(SubStr, ab)) + 1;
}

QString TSystemTools::Replace(const QString& Str, const QString& SubStr1, const QString& SubStr2, bool Once) {
    QString result = Str;
    int p = PosExt(SubStr1, result, 1);
    // Turning two blanks into one in "a", three blanks, "b": the hit at 2 leaves two blanks, the
    // search restarts at 2 + 1 - 2 + 1 = 2, hits again and leaves one.
    while (p > 0) {
        result.replace(p - 1, SubStr1.size(), SubStr2);
        if (Once)
            break;
        // Searching again from where the replacement ends minus the old length lets a shorter
        // replacement collapse runs ("  " -> " ") and still always moves forward.
        p = PosExt(SubStr1, result,
                   p + static_cast<int>(SubStr2.size()) - static_cast<int>(SubStr1.size()) + 1);
    }
    return result;
}

// Searches the reversed text from the front and converts the place back. For the blank in "a b c"
// the reversed text gives 2, and 5 - 2 + 1 = 4 is the 1-based place of the last blank.
int TSystemTools::RightPos(const QString& Substr, const QString& S) {
    QString umgekehrt(S.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < S.size(); ++i)
        umgekehrt[i] = S[S.size() - 1 - i];
    const int p = PosExt(Substr, umgekehrt, 1);
    return p > 0 ? static_cast<int>(S.size()) - p + 1 : 0;
}

int TSystemTools::RightPosExt(const QString& SubStr, const QString& Str, int Start) {
    // Start counts from the right end: 1 searches the whole text and 3 leaves out the last two
    // characters, so in "a b c" the last blank is then found at 2.
    const qsizetype laenge = Str.size() - Start + 1;
    if (laenge <= 0)
        return 0;
    return RightPos(SubStr, Str.left(laenge));
}

// Empty parts in the middle are kept, an empty one at the end is not: "a;;b" gives three parts,
// "a;b;" two. An empty text gives no parts, an empty Delimiter the whole text as one.
StringArray TSystemTools::Split(const QString& Str, const QString& Delimiter, bool TrimParts) {
    StringArray result;
    if (Str.isEmpty())
        return result;
    qsizetype ab = 0;
    if (!Delimiter.isEmpty()) {
        qsizetype p;
        while ((p = Str.indexOf(Delimiter, ab)) >= 0) {
            const QString teil = Str.mid(ab, p - ab);
            result.append(TrimParts ? TrimControl(teil) : teil);
            ab = p + Delimiter.size();
        }
    }
    if (ab < Str.size()) {
        const QString rest = Str.mid(ab);
        result.append(TrimParts ? TrimControl(rest) : rest);
    }
    return result;
}

int TSystemTools::CharsInString(const QString& s, QChar c) {
    return static_cast<int>(s.count(c));
}

// Reduces each run of characters with codes up to 32 to one blank. The ends are trimmed first, so
// the result neither starts nor ends with such a blank.
QString TSystemTools::InnerTrim(const QString& Str) {
    const QString t = TrimControl(Str);
    QString result;
    result.reserve(t.size());
    bool inLauf = false;
    for (QChar ch : t) {
        if (ch.unicode() <= 32) {
            if (!inLauf)
                result += u' ';
            inLauf = true;
        } else {
            result += ch;
            inLauf = false;
        }
    }
    return result;
}

QString TSystemTools::RemoveSpecialCharacters(const QString& Str) {
    QString result;
    for (QChar ch : Str)
        if (ch.unicode() > 32)
            result += ch;
    return result;
}

// Replaces "##" and three decimal digits by the character with that code, so "##065" becomes "A".
// Codes wrap at 256, which makes 321 an "A" too. Marks followed by other characters make the whole
// result empty; with fewer than three characters behind them the text stays as it is.
QString TSystemTools::ReplaceCharSign(const QString& s) {
    QString result = s;
    int p = PosExt(QStringLiteral("##"), result, 1);
    while (p > 0) {
        // p is 1-based; the three digits follow the two marks.
        if (result.size() - (p + 1) < 3)
            break;
        const QString ziffern = result.mid(p + 1, 3);
        // isDigit also accepts digits of other scripts, hence the additional limit to ASCII.
        for (QChar z : ziffern)
            if (!z.isDigit() || z.unicode() > 127)
                return QString();
        result.replace(p - 1, 5, QChar(static_cast<char16_t>(ziffern.toInt() % 256)));
        // Goes on behind the inserted character, so a "#" produced by code 035 does not form a new
        // mark with the text after it.
        p = PosExt(QStringLiteral("##"), result, p + 1);
    }
    return result;
}

QChar TSystemTools::StrToChar(const QString& Str, QChar EmptyStringChar) {
    return Str.isEmpty() ? EmptyStringChar : Str[0];
}

QString TSystemTools::FloatToStrAsNeeded(double d) {
    if (std::isnan(d))
        return QStringLiteral("NAN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const QString komma = QLocale().decimalPoint();
    QString text;
    // Formats with six decimals and then with one fewer each time until the last digit is not 0:
    // 1.5 stops at one decimal, 2 at none. Stopping at zero decimals keeps the zeros of a whole
    // number such as 10.
    for (int stellen = 6; stellen >= 0; --stellen) {
        text = QString::number(d, 'f', stellen);
        if (stellen == 0 || !text.endsWith(u'0'))
            break;
    }
    return text.replace(u'.', komma);
}

QString TSystemTools::GetWeekDay(int n) {
    // Valid numbers are 1 to 7; others give an empty text, which the variant with Len passes on.
    if (n < 1 || n > 7)
        return QString();
    return WochentagNamen[n];
}

QString TSystemTools::GetWeekDay(int n, int Len) {
    const QString name = GetWeekDay(n);
    return Len > 0 ? name.left(Len) : name;
}

// Builds fixed settings that do not depend on the system's locale. cfsGerman selects the German
// set; any other value gets the English names with year-first dates and a decimal point. Both
// lists of day names begin with Monday.
TFormatSettings TSystemTools::GetCustomFormatSettings(TFormatType formatType) {
    TFormatSettings fs;
    // The number of names copied comes from the target array, so each list must have at least that
    // many entries.
    const auto liste = [](const char* const* namen, auto& ziel) {
        for (size_t i = 0; i < ziel.size(); ++i)
            ziel[i] = QString::fromUtf8(namen[i]);
    };
    fs.CurrencyDecimals = 2;
    fs.TimeSeparator = u':';
    fs.ListSeparator = u';';
    // Minutes are written nn because mm stands for the month in the date formats.
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TwoDigitYearCenturyWindow = 50;
    if (formatType == cfsGerman) {
        static const char* const kurzMonate[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                                 "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
        static const char* const langMonate[] = {"Januar",    "Februar", "März",     "April",
                                                 "Mai",       "Juni",    "Juli",     "August",
                                                 "September", "Oktober", "November", "Dezember"};
        static const char* const kurzTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
        static const char* const langTage[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                               "Freitag", "Samstag",  "Sonntag"};
        fs.CurrencyFormat = 3;
        fs.NegCurrFormat = 8;
        fs.ThousandSeparator = u'.';
        fs.DecimalSeparator = u',';
        fs.DateSeparator = u'.';
        fs.CurrencyString = QStringLiteral("€");
        fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        fs.LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
        liste(kurzMonate, fs.ShortMonthNames);
        liste(langMonate, fs.LongMonthNames);
        liste(kurzTage, fs.ShortDayNames);
        liste(langTage, fs.LongDayNames);
    } else {
        static const char* const kurzMonate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        static const char* const langMonate[] = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
        static const char* const kurzTage[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        static const char* const langTage[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
        fs.CurrencyFormat = 0;
        fs.NegCurrFormat = 2;
        fs.ThousandSeparator = QChar();
        fs.DecimalSeparator = u'.';
        fs.DateSeparator = u'-';
        fs.CurrencyString = QStringLiteral("¤");
        fs.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
        fs.LongDateFormat = QStringLiteral("dddd, d mmmm yyyy");
        liste(kurzMonate, fs.ShortMonthNames);
        liste(langMonate, fs.LongMonthNames);
        liste(kurzTage, fs.ShortDayNames);
        liste(langTage, fs.LongDayNames);
    }
    return fs;
}

namespace {

// The general number format with 15 significant digits: the shortest text, in scientific form
// ("1E20", "1.5E-7") only where the plain one would need it.
QString formatGeneral(double v, const TFormatSettings& fs) {
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString text = QString::number(v, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        QString mantisse = text.left(e);
        QString exponent = text.mid(e + 1);
        const bool negativ = exponent.startsWith(u'-');
        // Brings the exponent into short form: from "1.5e-07" the sign is remembered and removed,
        // leading zeros are dropped down to the last digit, and the result is "1.5E-7".
        exponent.remove(0, exponent.startsWith(u'-') || exponent.startsWith(u'+') ? 1 : 0);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = mantisse + u'E' + (negativ ? QStringLiteral("-") : QString()) + exponent;
    }
    return text.replace(u'.', fs.DecimalSeparator);
}

// Accepts only the decimal separator of fs and no thousands separators: with a comma "1,5", ",5"
// and "5," are valid, "1.5" is not. An empty text throws.
double strToFloatStrict(const QString& text, const TFormatSettings& fs) {
    const QString t = TrimControl(text);
    const QString komma = QRegularExpression::escape(QString(fs.DecimalSeparator));
    const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(komma));
    if (!re.match(t).hasMatch())
        throw ETervaneConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    QString c = t;
    // The pattern has ruled out other separators, so after this replacement the C locale reads the
    // number independently of the user's settings.
    c.replace(fs.DecimalSeparator, u'.');
    bool ok = false;
    const double wert = QLocale::c().toDouble(c, &ok);
    // A text of the right shape can still fail, for example "1E999", which is beyond the range of
    // double.
    if (!ok)
        throw ETervaneConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return wert;
}

} // namespace

QString TSystemTools::ArrayToString(const QList<double>& Arr, const QString& StartString,
                                    const QString& EndString, const TFormatSettings& FormatSettings) {
    QStringList teile;
    for (double v : Arr)
        teile.append(formatGeneral(v, FormatSettings));
    // With the German settings 1.5 and 2 become "1,5; 2" between the two frame texts.
    // StringToDoubleArray trims the blank away again.
    return StartString + teile.join(QString(FormatSettings.ListSeparator) + u' ') + EndString;
}

DoubleArray TSystemTools::StringToDoubleArray(const QString& Str, const QString& StartString,
                                              const QString& EndString,
                                              const TFormatSettings& FormatSettings) {
    // The frame is removed by length alone, not compared, so StartString and EndString must be as
    // long as those used for writing. Too short a text gives an empty array, while an empty part
    // between two separators throws.
    const qsizetype laenge = Str.size() - StartString.size() - EndString.size();
    const QString kern = laenge > 0 ? Str.mid(StartString.size(), laenge) : QString();
    DoubleArray result;
    for (const QString& teil : Split(kern, QString(FormatSettings.ListSeparator), true))
        result.append(strToFloatStrict(teil, FormatSettings));
    return result;
}

// Finds the neighbours of v in an ascending array; hBnd is the first element not below v. In {1,
// 3, 5} the value 4 gives 1 and 2, the exact value 3 gives 0 and 1, and 0 gives 0 twice. If v lies
// above all elements or the array is empty, both are -1.
void TSystemTools::GetBoundarys(double v, const QList<double>& arr, int& lBnd, int& hBnd) {
    for (int i = 0; i < arr.size(); ++i) {
        if (!(arr[i] < v)) {
            hBnd = i;
            lBnd = i == 0 ? 0 : i - 1;
            return;
        }
    }
    lBnd = -1;
    hBnd = -1;
}

double TSystemTools::Interpolier(double minWert1, double maxWert1, double Wert1, double minWert2,
                                 double maxWert2, bool ExtrapolationZulassen) {
    if (!ExtrapolationZulassen) {
        if (Wert1 < minWert1)
            return std::min(minWert2, maxWert2);
        if (Wert1 > maxWert1)
            return std::max(minWert2, maxWert2);
    }
    // Maps the share of the first range onto the second: 5 in 0 to 10 is 50 percent and gives 150
    // in 100 to 200. A first range of zero width would divide by zero, so it yields minWert2.
    if (minWert1 != maxWert1)
        return minWert2 +
               (maxWert2 - minWert2) / 100.0 * (100.0 / (maxWert1 - minWert1) * (Wert1 - minWert1));
    return minWert2;
}

// Index 0 holds the lowest bit: 5 sets entries 0 and 2. BitsToInt reads the same order.
TBits TSystemTools::ByteToBits(quint8 b) {
    TBits bits{};
    for (int i = 0; i < 8; ++i)
        bits[i] = (b >> i) & 1;
    return bits;
}

int TSystemTools::BitsToInt(const QList<bool>& Bits) {
    int result = 0;
    // Stops after 31 entries, so the sign bit is not touched and the result cannot be negative;
    // further entries are ignored.
    for (int i = 0; i < Bits.size() && i < 31; ++i)
        if (Bits[i])
            result += 1 << i;
    return result;
}

int TSystemTools::BitsToInt(const TBits& Bits) {
    return BitsToInt(QList<bool>(Bits.begin(), Bits.end()));
}

// Reverses the bytes in place, which converts a value between little and big endian. The caller
// vouches for Len bytes at Data.
void TSystemTools::TwistBytes(void* Data, quint32 Len) {
    if (Len == 0 || !Data)
        return;
    auto* bytes = static_cast<unsigned char*>(Data);
    std::reverse(bytes, bytes + Len);
}

quint16 TSystemTools::GenerateCRC_CCITT(const void* Data, quint16 Size) {
    // The table holds the effect of each possible leading byte for the polynomial 0x1021 and is
    // built once, on first use. Entry 1 starts as 0x0100, reaches 0x8000 after seven shifts and
    // becomes 0x1021 with the eighth.
    static const std::array<quint16, 256> tabelle = [] {
        std::array<quint16, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint16 crc = static_cast<quint16>(i << 8);
            for (int b = 0; b < 8; ++b)
                crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021)
                                     : static_cast<quint16>(crc << 1);
            t[i] = crc;
        }
        return t;
    }();
    // The start value is 0 and the highest bit goes first, so leading zero bytes do not change the
    // result. Another start value would give other checksums for the same data.
    quint16 crc = 0;
    const auto* bytes = static_cast<const unsigned char*>(Data);
    for (quint16 i = 0; i < Size; ++i)
        crc = static_cast<quint16>((crc << 8) ^ tabelle[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

// Returns the changed content and leaves the file as it is. Each byte is shifted by its 1-based
// position modulo 256, with wrap-around: 250 at the tenth place becomes 260 & 255 = 4, and
// decoding turns 4 - 10 back into 250. Encoding and decoding must therefore both start at the
// first byte.
QByteArray TSystemTools::EncryptFile(const QString& FileName, bool Decode) {
    QByteArray bytes = readFile(FileName);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int schritt = static_cast<int>((i + 1) % 256);
        const int wert = static_cast<quint8>(bytes[i]) + (Decode ? -schritt : schritt);
        bytes[i] = static_cast<char>(static_cast<quint8>(wert & 0xFF));
    }
    return bytes;
}

// Opening the file first makes a missing or unreadable one throw instead of giving a size of 0.
qint64 TSystemTools::GetFileSize(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2")
                                    .arg(QDir::toNativeSeparators(FileName), file.errorString()));
    return file.size();
}

// Fills FileList with bare names in no particular order and returns 0 or a Windows error code. An
// empty Dir means the current folder, an empty Pattern all names. With faDirectory the entries "."
// and ".." are listed as well where the pattern fits.
int TSystemTools::GetDirList(QStringList& FileList, const QString& Dir, int Attributes,
                             const QString& Pattern) {
    FileList.clear();
    QString ordner = Dir;
    if (!ordner.isEmpty() && !ordner.endsWith(u'/'))
        ordner += u'/';
    const QDir dir(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    if (!dir.exists())
        return ERROR_PATH_NOT_FOUND;
    // Plain files always match; folders, hidden and system entries only when the mask asks for them.
    QDir::Filters filter = QDir::Files;
    if (Attributes & faDirectory)
        filter |= QDir::Dirs;
    if (Attributes & faHidden)
        filter |= QDir::Hidden;
    if (Attributes & faSysFile)
        filter |= QDir::System;
    FileList =
        dir.entryList(QStringList{Pattern.isEmpty() ? QStringLiteral("*") : Pattern}, filter, QDir::Unsorted);
    return FileList.isEmpty() ? ERROR_FILE_NOT_FOUND : 0;
}

void TSystemTools::SetFileDate(const QString& FileName, const QDateTime& LastModified,
                               const QDateTime& LastAccessed, const QDateTime& Created) {
    Q_UNUSED(Created);
    // File times keep the two-second steps of the DOS date and time the times pass through.
    const auto aufZweiSekunden = [](const QDateTime& t) {
        QDateTime r = t;
        r.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second() & ~1));
        return r;
    };
    QFile file(FileName);
    if (!file.open(QIODevice::ReadWrite))
        return;
    file.setFileTime(aufZweiSekunden(LastAccessed), QFileDevice::FileAccessTime);
    file.setFileTime(aufZweiSekunden(LastModified), QFileDevice::FileModificationTime);
}

// Case is ignored by lowering both texts, so the returned values are in lower case too.
// Neighbouring hits are joined by commas: "?a=1&a=2&b=3" with "a" gives "1,2". The search ends at
// the first other parameter after a hit.
QString TSystemTools::GetQueryString(const QString& URI, const QString& Query) {
    const QString uri = URI.toLower();
    const QString query = Query.toLower();
    const qsizetype frage = uri.indexOf(u'?');
    if (frage < 0)
        return QString();
    const QStringList parameter = uri.mid(frage + 1).split(u'&');
    QStringList werte;
    bool gefunden = false;
    for (const QString& p : parameter) {
        if (p.startsWith(query)) {
            gefunden = true;
            const qsizetype gleich = p.indexOf(u'=');
            werte.append(gleich >= 0 ? p.mid(gleich + 1) : QString());
        } else if (gefunden) {
            break;
        }
    }
    return werte.join(u',');
}

QString TSystemTools::URLDecode(const QString& s, TCharset Charset) {
    QString text = s;
    // Has to come before the percent codes are resolved; otherwise a plus sign sent as %2B would
    // turn into a blank.
    text.replace(u'+', u' ');
    qsizetype p = text.indexOf(u'%');
    while (p >= 0) {
        const QString hex = text.mid(p + 1, 2);
        const auto istHex = [](QChar z) {
            return (z >= u'0' && z <= u'9') || (z >= u'a' && z <= u'f') || (z >= u'A' && z <= u'F');
        };
        // toInt would also take a sign, so the two characters are tested one by one; a cut-off
        // code at the end of the text fails here and throws.
        bool ok = hex.size() == 2 && istHex(hex[0]) && istHex(hex[1]);
        const int code = ok ? hex.toInt(&ok, 16) : 0;
        if (!ok)
            throw ETervaneConvertError(QStringLiteral("'%%1' ist kein gültiger Hexadezimalwert").arg(hex));
        text.replace(p, 3, QChar(static_cast<char16_t>(code)));
        // Continues behind the decoded character, so a percent sign that came from %25 is not
        // decoded a second time: "%2541" gives "%41".
        p = text.indexOf(u'%', p + 1);
    }
    if (Charset == TCharset::ANSI)
        return text;
    QByteArray bytes;
    // So far each code is a character of its own, such as two for %C3%A4. Characters below 256 are
    // turned back into single bytes, so that the UTF-8 decoding below can join those two into one
    // "ä".
    for (QChar ch : text) {
        if (ch.unicode() < 256)
            bytes.append(static_cast<char>(ch.unicode()));
        else
            bytes.append(QString(ch).toUtf8());
    }
    return QString::fromUtf8(bytes);
}

void TSystemTools::Pause(int Zeit) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() <= Zeit) {
        // Events are handled while waiting, so timers and slots may run inside this call, and
        // callers must expect their state to change. The short sleep keeps the loop from using a
        // full processor core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Breaks lines at blanks until they have at most CharsPerLine characters. With a limit of 7, "aa
// bb cc dd" first loses " dd", then " cc", leaving "aa bb" and "cc dd" as the next line. A line
// without blanks stays too long.
void TSystemTools::WrapStringList(QStringList& sl, quint16 CharsPerLine) {
    for (int i = 0; i < sl.size(); ++i) {
        QString rest;
        while (sl[i].size() > CharsPerLine && sl[i].contains(u' ')) {
            const int p = RightPos(QStringLiteral(" "), sl[i]);
            rest = sl[i].mid(p - 1) + rest;
            sl[i].truncate(p - 1);
        }
        // The remainder becomes the next line, and the outer loop reaches it there and wraps it
        // again if needed. It begins with the blank at which the line was cut, hence the trim.
        if (!rest.isEmpty())
            sl.insert(i + 1, TrimControl(rest));
    }
}
