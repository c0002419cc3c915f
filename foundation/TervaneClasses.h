#pragma once

// The maker's utility library: an in-memory table of strings read from and written to delimited
// text, and a collection of general string, number, file and URL helpers. The exchange of a table
// with a string grid and the helpers that walk widget trees live in foundation/gui/TervaneClassesGui.h.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <stdexcept>

class QIODevice;

// Failures of the utility library. File and conversion errors are raised to the caller, who decides
// where they end.
class ETervaneError : public std::runtime_error {
public:
    explicit ETervaneError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
// A file could not be opened, read or written.
class ETervaneFileError : public ETervaneError {
public:
    using ETervaneError::ETervaneError;
};
// A text is not the number it has to be.
class ETervaneConvertError : public ETervaneError {
public:
    using ETervaneError::ETervaneError;
};
// A cell, row, column or list index outside the table.
class ETervaneRangeError : public ETervaneError {
public:
    using ETervaneError::ETervaneError;
};

// The encoding a delimited text file is read with; Erkennen chooses it by the byte-order mark and
// falls back to the ANSI code page (Windows-1252).
enum class TTextEncoding { Erkennen, ANSI, UTF8, Unicode, BigEndianUnicode };

class TCSVFile {
public:
    TCSVFile() = default;
    virtual ~TCSVFile() = default;

    // Reading and writing. TextDelimiter and FieldDelimiter may have any length, also none.
    void LoadFromString(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& s);
    void LoadFromStringList(const QString& TextDelimiter, const QString& FieldDelimiter,
                            const QStringList& StringList);
    // Reads the whole device from position 0: UTF-16LE after the bytes FF FE, otherwise ANSI.
    void LoadFromStream(const QString& TextDelimiter, const QString& FieldDelimiter, QIODevice& Stream);
    void LoadFromFile(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& FileName);
    // UTF-16LE with byte-order mark, every cell enclosed in the text delimiter.
    void SaveToFile(const QString& TextDelimiter, const QString& FieldDelimiter,
                    const QString& FileName) const;
    // ANSI without byte-order mark; a cell is enclosed only when it has to be or ADelimitTextAlways.
    void SaveToFileAnsi(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& FileName,
                        bool ADelimitTextAlways) const;
    QString AsString(const QString& TextDelimiter, const QString& FieldDelimiter) const;

    // Cells. GetItems needs both indexes inside the table; SetItems grows the table instead.
    QString GetItems(int ACol, int ARow) const;
    void SetItems(int ACol, int ARow, const QString& Value);
    int GetColCount() const;
    int GetRowCount() const;

    void Clear();
    void AddRow(const QStringList& Data);
    void AddCol(const QStringList& Data);
    void InsertRow(int Index, const QStringList& Data);
    void InsertCol(int Index, const QStringList& Data);
    void InsertRowSorted(const QStringList& Data, int SortCol);
    void DeleteRow(int ARow);
    void DeleteCol(int ACol);
    void ExchangeRows(int Index1, int Index2);
    void Exchange(int Index1, int Index2) { ExchangeRows(Index1, Index2); }
    QStringList GetRow(int ARow) const;
    QStringList GetCol(int ACol) const;
    void Append(const TCSVFile& CSV);
    bool RowIsEmpty(int ARow) const;
    bool ColIsEmpty(int ACol) const;
    void FastEditOn(quint32 x, quint32 y);
    void FastEditOff(bool SetRealDimensions);

    // Linear search from row Start on; Index is -1 when nothing is found.
    bool Find(const QString& S, int Col, int& Index, int Start, bool CaseSensitive) const;
    bool FindPart(const QString& S, int Col, int& Index, int Start, bool CaseSensitive) const;
    bool FindMultiple(const QStringList& S, const QList<int>& Cols, int& Index, int Start,
                      bool CaseSensitive) const;
    int CountOccurrences(const QString& S, int Col, int Index, int Start, bool CaseSensitive) const;

    // Binary search in columns sorted ascending; a miss gives the insert position in Index (except
    // FindSortedNumerical, which leaves Index as it was).
    bool FindSorted(const QString& S, int Col, int& Index) const;
    bool FindSortedMultiple(const QStringList& S, const QList<int>& Cols, int& Index) const;
    bool FindSortedNumerical(int I, int Col, int& Index) const;
    void Sort(int ACol, bool DescendSorting, bool NumericalSort);
    void SortMultiple(const QList<int>& Cols, bool DescendSorting, bool NumericalSort);

    // The collation of the sorted search and of the sort; search, insertion and sort share it.
    static int CompareLocale(const QString& a, const QString& b);

protected:
    bool FFastEdit = false;
    // Columns of cells: the cell in column c and row r is FItems[c][r].
    QList<QStringList> FItems;

private:
    void checkCell(int ACol, int ARow) const;
    void checkCol(int ACol) const;
    void checkRow(int ARow) const;
    // -1, 0 or 1 for the rows a and b over the key columns.
    int compareRows(int a, int b, const QList<int>& Cols, bool NumericalSort) const;
    int compareKeys(const QStringList& S, const QList<int>& Cols, int Row) const;
    bool findSortedBy(const std::function<int(int)>& vergleich, const std::function<bool(int)>& gleich,
                      int& Index, bool setIndexOnMiss) const;
};

class TCSVFileEx : public TCSVFile {
public:
    using TCSVFile::LoadFromFile;
    using TCSVFile::LoadFromStream;
    // Reads with the given encoding, or chooses it by the byte-order mark (EF BB BF, FE FF, FF FE);
    // a leading mark is dropped.
    void LoadFromStream(const QString& TextDelimiter, const QString& FieldDelimiter, QIODevice& Stream,
                        TTextEncoding Encoding);
    void LoadFromFile(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& FileName,
                      TTextEncoding Encoding);
};

// The parser state while a text fills a table.
class TCSVFileLoad {
public:
    explicit TCSVFileLoad(TCSVFile* table);
    void Run(const QString& TextDelimiter, const QString& FieldDelimiter, const QString& Text);

    // Finished cells of the current row.
    QStringList Arr;
    int ArrLen = 0;
    QChar c, c2, c3;
    // The current cell was opened by a text delimiter.
    bool CellStarted = false;
    int Col = 0;
    int Row = 0;
    QString s;
    TCSVFile* CSV = nullptr;
    QString Text;
    int TextLen = 0;
    // 1-based position of the next character.
    int TextPos = 1;
    QString FieldDelimiter;
    QString TextDelimiter;
    // Tests whether the character just read starts the delimiter; unset for an empty delimiter.
    std::function<bool()> IsFieldDelimiter;
    std::function<bool()> IsTextDelimiter;

private:
    bool testDelimiter(const QString& delimiter);
    int countLineEnds();
    bool nextChar(QChar& ch);
    void endCell();
    void endRow();
    void ordinaryChar();
    void textDelimiterRule();
};

using StringArray = QStringList;
using DoubleArray = QList<double>;
// Eight bits, index 0 the lowest.
using TBits = std::array<bool, 8>;
enum class TCharset : int { ANSI = 0, UTF8 = 1 };
enum TFormatType : int { cfsInternational = 0, cfsGerman = 1 };

// A complete set of number, date and currency formats, as the format helpers take them.
struct TFormatSettings {
    int CurrencyFormat = 0;
    int NegCurrFormat = 0;
    // QChar() stands for "no thousand separator".
    QChar ThousandSeparator;
    QChar DecimalSeparator = u'.';
    int CurrencyDecimals = 2;
    QChar DateSeparator = u'-';
    QChar TimeSeparator = u':';
    QChar ListSeparator = u';';
    QString CurrencyString;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    // Index 0 is Monday.
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;
    int TwoDigitYearCenturyWindow = 50;
};

// The German day names, index 1 ("Sonntag") to 7 ("Samstag").
inline const std::array<QString, 8> WochentagNamen{QString(),
                                                   QStringLiteral("Sonntag"),
                                                   QStringLiteral("Montag"),
                                                   QStringLiteral("Dienstag"),
                                                   QStringLiteral("Mittwoch"),
                                                   QStringLiteral("Donnerstag"),
                                                   QStringLiteral("Freitag"),
                                                   QStringLiteral("Samstag")};

// General helpers; never instantiated. Positions are 1-based, 0 means "not found".
class TSystemTools {
public:
    TSystemTools() = delete;

    static int PosExt(const QString& SubStr, const QString& Str, int Start);
    static QString Replace(const QString& Str, const QString& SubStr1, const QString& SubStr2, bool Once);
    static int RightPos(const QString& Substr, const QString& S);
    static int RightPosExt(const QString& SubStr, const QString& Str, int Start);
    // Consecutive delimiters give empty parts; a trailing delimiter gives no empty last part.
    static StringArray Split(const QString& Str, const QString& Delimiter, bool TrimParts);
    static int CharsInString(const QString& s, QChar c);
    static QString InnerTrim(const QString& Str);
    static QString RemoveSpecialCharacters(const QString& Str);
    static QString ReplaceCharSign(const QString& s);
    static QChar StrToChar(const QString& Str, QChar EmptyStringChar);
    static QString FloatToStrAsNeeded(double d);
    static QString GetWeekDay(int n);
    static QString GetWeekDay(int n, int Len);
    static TFormatSettings GetCustomFormatSettings(TFormatType formatType);
    static QString ArrayToString(const QList<double>& Arr, const QString& StartString,
                                 const QString& EndString, const TFormatSettings& FormatSettings);
    // Raises ETervaneConvertError for a part that is no number.
    static DoubleArray StringToDoubleArray(const QString& Str, const QString& StartString,
                                           const QString& EndString, const TFormatSettings& FormatSettings);
    static void GetBoundarys(double v, const QList<double>& arr, int& lBnd, int& hBnd);
    static double Interpolier(double minWert1, double maxWert1, double Wert1, double minWert2,
                              double maxWert2, bool ExtrapolationZulassen);
    static TBits ByteToBits(quint8 b);
    static int BitsToInt(const QList<bool>& Bits);
    static int BitsToInt(const TBits& Bits);
    static void TwistBytes(void* Data, quint32 Len);
    static quint16 GenerateCRC_CCITT(const void* Data, quint16 Size);
    // Raises ETervaneFileError when the file cannot be read.
    static QByteArray EncryptFile(const QString& FileName, bool Decode);
    static qint64 GetFileSize(const QString& FileName);
    static int GetDirList(QStringList& FileList, const QString& Dir, int Attributes, const QString& Pattern);
    // Linux keeps no settable creation time: Created is accepted and has no effect.
    static void SetFileDate(const QString& FileName, const QDateTime& LastModified,
                            const QDateTime& LastAccessed, const QDateTime& Created);
    static QString GetQueryString(const QString& URI, const QString& Query);
    // Raises ETervaneConvertError for an escape without two hexadecimal digits.
    static QString URLDecode(const QString& s, TCharset Charset);
    // Keeps the event queue running for Zeit milliseconds.
    static void Pause(int Zeit);
    static void WrapStringList(QStringList& sl, quint16 CharsPerLine);

    // Attribute masks of GetDirList.
    static constexpr int faReadOnly = 0x01;
    static constexpr int faHidden = 0x02;
    static constexpr int faSysFile = 0x04;
    static constexpr int faDirectory = 0x10;
    static constexpr int faArchive = 0x20;
    static constexpr int faAnyFile = 0x3F;
    // The file system's answers of GetDirList when nothing matched.
    static constexpr int ERROR_FILE_NOT_FOUND = 2;
    static constexpr int ERROR_PATH_NOT_FOUND = 3;
};

// Trims every character with a code of 32 or less at both ends.
QString TrimControl(const QString& s);
