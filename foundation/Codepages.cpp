/*
 * Turns text into the bytes of Windows-1252, Windows-1250 and code pages 850 and 852 and back, by
 * searching fixed tables for a character's place or indexing them with a byte. The conversions
 * turn one UTF-16 unit into one byte, so lengths match, and what a page lacks becomes "?".
 * StrToOem chains them: it folds variant signs, passes the text through the ANSI page and then
 * writes the OEM page. schreibbarInCodepage works in front of it: it asks character by character
 * what would end as "?" and puts in spellings that may be longer.
 */
#include "foundation/Codepages.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Windows-1252, bytes 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> cp1252Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code page 850, bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> cp850Hoch = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Windows-1250, bytes 0x80 to 0xFF; the five unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 128> cp1250Hoch = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Code page 852, bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> cp852Hoch = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7, 0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE,
    0x0179, 0x00C4, 0x0106, 0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A, 0x015B, 0x00D6,
    0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D,
    0x017E, 0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x011A, 0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE, 0x011B, 0x2518, 0x250C,
    0x2588, 0x2584, 0x0162, 0x016E, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4, 0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0};

// A single-byte code page whose lower half is ASCII and whose upper half is the table.
QByteArray nachTabelle(const QString& text, const std::array<char16_t, 128>& hoch) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char b = '?';
        if (u < 0x80) {
            b = static_cast<char>(u);
        } else {
            const auto* p = std::find(hoch.begin(), hoch.end(), u);
            if (p != hoch.end())
                b = static_cast<char>(0x80 + (p - hoch.begin()));
        }
        out.append(b);
    }
    return out;
}

// The table must cover all of 0x80 to 0xFF, since it is indexed without a further check. Byte 0x84
// reads entry 4, which is "ä" in code pages 850 and 852 but "„" in Windows-1250.
QString ausTabelle(const QByteArray& bytes, const std::array<char16_t, 128>& hoch) {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, byte 0x84 would be -124, pass the test for ASCII and come out as
        // 0xFF84; the cast keeps it at 132.
        const auto u = static_cast<unsigned char>(b);
        out.append(QChar(u < 0x80 ? char16_t(u) : hoch[u - 0x80]));
    }
    return out;
}

// Outside 0x80 to 0x9F the page agrees with the first 256 Unicode characters, so 32 entries are
// enough: 0x80 is looked up and gives the euro sign, 0xE4 is "ä" under its own number.
char16_t ansiZeichen(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? cp1252Hoch[b - 0x80] : char16_t(b);
}

// Undoes ansiZeichen for each of the 256 bytes. Characters 0x80 to 0x9F are searched rather than
// passed through: U+0081 finds itself at place 1 and becomes 0x81, while U+0080 becomes "?"
// because the euro sign holds that byte.
char ansiByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t k = 0; k < cp1252Hoch.size(); ++k)
        if (cp1252Hoch[k] == c)
            return static_cast<char>(0x80 + k);
    return '?';
}

// Has no second range to pass through as ansiByte does, because code page 850 keeps the accented
// letters in other places: "ü" is 0xFC in Unicode but entry 1 of the table, so its byte is 0x81.
char oemByte(char16_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    for (std::size_t k = 0; k < cp850Hoch.size(); ++k)
        if (cp850Hoch[k] == c)
            return static_cast<char>(0x80 + k);
    return '?';
}

} // namespace

QByteArray toAnsi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(ansiByte(c.unicode()));
    return out;
}

// Loses nothing: each byte gives a character of its own, so toAnsi of the result restores the
// bytes, the five unassigned ones included.
QString fromAnsi(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(ansiZeichen(static_cast<unsigned char>(b))));
    return out;
}

// Gives the same bytes as toOem for the Western European family: both search cp850Hoch and both
// fall back to "?".
QByteArray toOem850(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(oemByte(c.unicode()));
    return out;
}

// Bytes below 0x20 stay control characters, so line ends come through unchanged.
QString fromOem850(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out.append(QChar(u < 0x80 ? char16_t(u) : cp850Hoch[u - 0x80]));
    }
    return out;
}

// Compares with a single number, so an unknown, zero or negative charset selects the Western
// European pages instead of failing.
t_Codepage codepageZumZeichensatz(int charset) {
    constexpr int MITTELEUROPAEISCHER_ZEICHENSATZ = 238;
    return charset == MITTELEUROPAEISCHER_ZEICHENSATZ ? t_Codepage::MITTELEUROPAEISCH
                                                      : t_Codepage::WESTEUROPAEISCH;
}

// Has to stay in step with the tables that toAnsi and fromAnsi choose for the family, or the
// number would name another page than the one the bytes are in.
int ansiCodepage(t_Codepage codepage) {
    return codepage == t_Codepage::MITTELEUROPAEISCH ? 1250 : 1252;
}

int oemCodepage(t_Codepage codepage) {
    return codepage == t_Codepage::MITTELEUROPAEISCH ? 852 : 850;
}

// Windows-1250 differs from Unicode's numbering above 0xA0 as well, so it needs a table for the
// whole upper half; the Western page takes the short way through ansiByte.
QByteArray toAnsi(const QString& text, t_Codepage codepage) {
    return codepage == t_Codepage::MITTELEUROPAEISCH ? nachTabelle(text, cp1250Hoch) : toAnsi(text);
}

QString fromAnsi(const QByteArray& bytes, t_Codepage codepage) {
    return codepage == t_Codepage::MITTELEUROPAEISCH ? ausTabelle(bytes, cp1250Hoch) : fromAnsi(bytes);
}

// The family decides whether a letter survives: "ř" (0x0159) is entry 125 of cp852Hoch and becomes
// 0xFD, but it is "?" in code page 850.
QByteArray toOem(const QString& text, t_Codepage codepage) {
    return nachTabelle(text, codepage == t_Codepage::MITTELEUROPAEISCH ? cp852Hoch : cp850Hoch);
}

QString fromOem(const QByteArray& bytes, t_Codepage codepage) {
    return ausTabelle(bytes, codepage == t_Codepage::MITTELEUROPAEISCH ? cp852Hoch : cp850Hoch);
}

// A character must be in both pages to survive. "▒" has byte 0xB1 in code page 850 but is missing
// from Windows-1252, and "€" is in Windows-1252 but not in 850, so both end as "?".
QByteArray StrToOem(const QString& text, t_Codepage codepage) {
    // A sign that is only a form of another character (the superscript "³" of "m³", which the Central
    // European pages lack) is written as that character, one for one, so that a record keeps its width.
    QString text1 = text;
    for (QChar& c : text1) {
        // Canonical decompositions are those of accented letters. They are skipped so that no
        // accent is dropped here; schreibbarInCodepage does that.
        if (c.unicode() < 0x80 || c.decompositionTag() == QChar::NoDecomposition ||
            c.decompositionTag() == QChar::Canonical)
            continue;
        const QString form = QString(c).normalized(QString::NormalizationForm_KD);
        // The form must be a single unit, or "½", which decomposes into three, would widen the
        // record. The OEM page must also lack the character itself, so "³" keeps its own byte in
        // code page 850 and turns into "3" only for 852.
        if (form.size() == 1 && toOem(form, codepage) != "?" && toOem(QString(c), codepage) == "?")
            c = form.at(0);
    }
    // Through the ANSI code page first, so that a character it cannot hold is "?" in both.
    return toOem(fromAnsi(toAnsi(text1, codepage), codepage), codepage);
}

namespace {

// The forms of the signs the documents' texts use that a DOS code page may lack, in ASCII.
const QHash<char16_t, QString>& asciiFormen() {
    // Built at the first call and kept until the program ends, so the returned reference and
    // iterators into it stay valid.
    static const QHash<char16_t, QString> formen{
        {u'≤', QStringLiteral("<=")},     {u'≥', QStringLiteral(">=")},     {u'≠', QStringLiteral("<>")},
        {u'≈', QStringLiteral("~")},      {u'±', QStringLiteral("+/-")},    {u'×', QStringLiteral("x")},
        {u'÷', QStringLiteral(":")},      {u'·', QStringLiteral(".")},      {u'•', QStringLiteral("-")},
        {u'…', QStringLiteral("...")},    {u'–', QStringLiteral("-")},      {u'—', QStringLiteral("-")},
        {u'‒', QStringLiteral("-")},      {u'−', QStringLiteral("-")},      {u'‐', QStringLiteral("-")},
        {u'‑', QStringLiteral("-")},      {u'„', QStringLiteral("\"")},     {u'“', QStringLiteral("\"")},
        {u'”', QStringLiteral("\"")},     {u'‟', QStringLiteral("\"")},     {u'«', QStringLiteral("\"")},
        {u'»', QStringLiteral("\"")},     {u'‚', QStringLiteral("'")},      {u'‘', QStringLiteral("'")},
        {u'’', QStringLiteral("'")},      {u'‹', QStringLiteral("'")},      {u'›', QStringLiteral("'")},
        {u'′', QStringLiteral("'")},      {u'″', QStringLiteral("\"")},     {u'´', QStringLiteral("'")},
        {u'€', QStringLiteral("EUR")},    {u'→', QStringLiteral("->")},     {u'←', QStringLiteral("<-")},
        {u'↔', QStringLiteral("<->")},    {u'⇒', QStringLiteral("=>")},     {u'∞', QStringLiteral("inf")},
        {u'√', QStringLiteral("sqrt")},   {u'Δ', QStringLiteral("d")},      {u'∆', QStringLiteral("d")},
        {u'Ω', QStringLiteral("Ohm")},    {u'µ', QStringLiteral("u")},      {u'μ', QStringLiteral("u")},
        {u'Ø', QStringLiteral("D")},      {u'ø', QStringLiteral("d")},      {u'⌀', QStringLiteral("D")},
        {u'½', QStringLiteral("1/2")},    {u'¼', QStringLiteral("1/4")},    {u'¾', QStringLiteral("3/4")},
        {u'‰', QStringLiteral("o/oo")},   {u'§', QStringLiteral("Par.")},   {u'©', QStringLiteral("(c)")},
        {u'®', QStringLiteral("(R)")},    {u'™', QStringLiteral("(TM)")},   {u'\u00A0', QStringLiteral(" ")},
        {u'\u202F', QStringLiteral(" ")}, {u'\u2009', QStringLiteral(" ")}, {u'\u2007', QStringLiteral(" ")},
        {u'\u00AD', QString()},           {u'\u200B', QString()},
    };
    return formen;
}

// Tests by writing the text and looking for "?", so a text with a question mark of its own counts
// as not writable. The caller therefore lets ASCII through before asking.
bool schreibbar(const QString& text, t_Codepage codepage) {
    return !StrToOem(text, codepage).contains('?');
}

} // namespace

QString schreibbarInCodepage(const QString& text, t_Codepage codepage) {
    QString res;
    res.reserve(text.size());
    for (const QChar c : text) {
        const QString zeichen(c);
        // Signs the pages do hold must not reach the replacements: "±" stays in the Western pages
        // and becomes "+/-" only in the Central European ones. There "³" passes here too, because
        // StrToOem itself writes it as "3".
        if (c.unicode() < 0x80 || schreibbar(zeichen, codepage)) {
            res += c;
            continue;
        }
        // The table must come before the decomposition, which drops combining marks: "≠"
        // decomposes into "=" and a combining stroke and would end as "=", the opposite of what
        // was meant.
        if (const auto form = asciiFormen().constFind(c.unicode()); form != asciiFormen().cend()) {
            res += *form;
            continue;
        }
        // A letter the page lacks with its accent is written without it ("ő" as "o" in code page 850).
        QString zerlegt;
        // This decomposition also splits fractions: "⅓" gives "1", the fraction slash U+2044 and
        // "3". The pages lack that slash, so "/" replaces it and the result is "1/3".
        for (const QChar teil : zeichen.normalized(QString::NormalizationForm_KD))
            if (teil.category() != QChar::Mark_NonSpacing)
                zerlegt += teil == QChar(0x2044) ? QChar(u'/') : teil;
        // The stripped form counts only if something is left, it differs from the character and
        // all of it can be written. A lone combining mark leaves nothing and "ł" has no
        // decomposition, so both stay, and StrToOem writes them as "?" in the Western pages.
        res += !zerlegt.isEmpty() && zerlegt != zeichen && schreibbar(zerlegt, codepage) ? zerlegt : zeichen;
    }
    return res;
}
