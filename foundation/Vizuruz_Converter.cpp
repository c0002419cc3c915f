/*
 * Reads and writes text files whose characters may be XORed with one key, and builds and searches
 * the XML in them as plain strings. On reading, dekodiere picks the encoding from the first bytes
 * and undoes the XOR; loadDokument, loadElement and elementAus then demand that the text begins
 * and ends with the tag they expect. On writing, textDatei makes the bytes and schreibeAtomar
 * passes them to a TOrdner. Single values are found by text search, while contentListOfXmlTag and
 * indentXML run a QXmlStreamReader and cut the raw text at its offsets. The one state kept is
 * Path, which the constructor stores for the saveFile that takes no path.
 */
#include "foundation/Vizuruz_Converter.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranNetz.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranTemporaerdatei.h"
#include "foundation/whandle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <sys/stat.h>

namespace {

// XORed onto each UTF-16 unit, so the same step scrambles and unscrambles: "A" (0x41) becomes
// 0x1B, and 0x1B becomes "A" again. Scrambled files already stored can be read only with this
// value.
constexpr char16_t SCHLUESSEL = 0x5A;
constexpr int ABRUF_ZEITLIMIT_MS = 30000;

// The name is inserted as given, so this tag is 2 characters longer than the name and the closing
// one 3. The slices in elementAus, loadElement and contentListOfXmlTag count on these lengths.
QString oeffnendesTag(const QString& tag) {
    return QStringLiteral("<") + tag + QStringLiteral(">");
}

QString schliessendesTag(const QString& tag) {
    return QStringLiteral("</") + tag + QStringLiteral(">");
}

// The element appended in place: a stored sizing writes tens of thousands of them, and each
// temporary text would cost its memory.
void haengeElementAn(QString& xml, const QString& tag, QStringView value) {
    TVizuruz::oeffneXML(xml, tag);
    xml.append(value);
    TVizuruz::schliesseXML(xml, tag);
}

// The time separator of the default locale, taken from its short time format. Only a single
// punctuation character is used, so that the written text stays readable for the date reader.
QString zeitTrenner() {
    // A format "HH:mm" gives ":" and "H.mm" gives ".". Letters inside quotes are literal text in a
    // Qt format, so an "h" there is not taken for the hour.
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    bool zitat = false;
    for (; i < format.size(); ++i) {
        if (format[i] == u'\'')
            zitat = !zitat;
        else if (!zitat && (format[i] == u'h' || format[i] == u'H'))
            break;
    }
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H'))
        ++i;
    // Exactly one character must stand between the hour and the minute. With "HH:mm" i is 2 here
    // and format[3] is the "m"; a longer separator falls through to ":".
    if (i + 1 < format.size() && format[i + 1] == u'm') {
        const QChar c = format[i];
        // A space, a letter or a digit would clash with the pattern of contentOfXmlTagDateTime or
        // with the format letters, and a quote would end the literal that alsLiteral makes.
        if (!c.isLetterOrNumber() && !c.isSpace() && c != u'\'')
            return QString(c);
    }
    return QStringLiteral(":");
}

// Quotes keep QDateTime::toString from reading the separator as part of the format. The text must
// hold no quote itself, which zeitTrenner sees to.
QString alsLiteral(const QString& text) {
    return QStringLiteral("'") + text + QStringLiteral("'");
}

// Judges by the leading bytes alone. Input shorter than a pattern does not match it, so an empty
// file, like one without a known mark, counts as ANSI.
int kodierungDerBytes(QByteArrayView b) {
    auto beginntMit = [&b](std::initializer_list<unsigned char> muster) {
        if (b.size() < static_cast<qsizetype>(muster.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char m : muster)
            if (static_cast<unsigned char>(b[i++]) != m)
                return false;
        return true;
    };
    if (beginntMit({0xEF, 0xBB, 0xBF}))
        return TVizuruz::KODIERUNG_UTF8;
    // Must be tested before UTF-16LE, whose mark FF FE is the beginning of this one; the other way
    // round this case would never be reached.
    if (beginntMit({0xFF, 0xFE, 0x00, 0x00}))
        return TVizuruz::KODIERUNG_UTF32LE;
    if (beginntMit({0x00, 0x00, 0xFE, 0xFF}))
        return TVizuruz::KODIERUNG_UTF32BE;
    if (beginntMit({0xFF, 0xFE}))
        return TVizuruz::KODIERUNG_UTF16LE;
    if (beginntMit({0xFE, 0xFF}))
        return TVizuruz::KODIERUNG_UTF16BE;
    if (beginntMit({'{', '\r'}))
        return TVizuruz::KODIERUNG_RTF;
    return TVizuruz::KODIERUNG_ANSI;
}

// The scrambled UTF-16LE text of bytes (without its byte-order mark), unscrambled; the characters
// are read four at a time.
QString entschluesselt(QByteArrayView bytes) {
    // Half a character at the end would be dropped here, which is why dekodiere turns away an odd
    // length first.
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(text.data());
    const char* b = bytes.data();
    // The multiplication puts the key into each of the four 16-bit lanes: 0x005A005A005A005A.
    constexpr quint64 VIER = quint64(SCHLUESSEL) * 0x0001000100010001ULL;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        // The bytes need not lie on an 8-byte boundary, so the block is read and written with the
        // helpers that allow any position.
        const quint64 block = qFromLittleEndian<quint64>(b + 2 * i) ^ VIER;
        qToUnaligned(qToLittleEndian(block), z + i);
    }
    // The 0 to 3 characters left over: with n = 10 the blocks cover 0 to 7 and this loop 8 and 9.
    // Together they must fill all of text, which was created uninitialized.
    for (; i < n; ++i)
        z[i] = char16_t(qFromLittleEndian<quint16>(b + 2 * i) ^ SCHLUESSEL);
    return text;
}

// Where the text of the element just closed by the reader ends: its closing tag is the last "</"
// before the reader's position; an empty-element tag has none after its start.
qsizetype inhaltsEnde(const QString& dokument, const QXmlStreamReader& reader, qsizetype innenStart) {
    // In "<a>x</a>" the content starts at 3 and the reader stands at 8; the last "</" is at 4, so
    // the content is the one character at 3. For "<a/>" the search finds nothing or an earlier
    // element's tag, and the content is empty.
    const qsizetype ende = dokument.lastIndexOf(QStringLiteral("</"), reader.characterOffset() - 1);
    return ende < innenStart ? innenStart : ende;
}

// mkpath also succeeds when the folder is already there, so a repeated save into it is no error.
bool erzeugeOrdner(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(path);
}

// One element of the layout of indentXML: its tag text and the raw text between its tags.
struct Knoten {
    QString name;
    // Offsets into the text given to indentXML; the node copies nothing, so that text must stay
    // unchanged until the output is written.
    qsizetype innenStart = 0;
    qsizetype innenEnde = 0;
    // Set when text other than white space stands directly in the element. Line breaks added there
    // would change its value.
    bool hatText = false;
    std::vector<Knoten> kinder;
};

// Writes the element and, by recursion, what is inside it; the caller has already placed the
// indent before it. "<a><b>1</b></a>" becomes "<a>", a new line with one tab and "<b>1</b>", and a
// new line with "</a>". An empty-element tag comes out as an opening and a closing tag.
void schreibeEingerueckt(const Knoten& k, int ebene, const QString& dok, QString& out) {
    out += oeffnendesTag(k.name);
    if (k.kinder.empty() || k.hatText) {
        // The raw stretch already contains the children of a mixed element, so they are not
        // visited as well.
        out += dok.mid(k.innenStart, k.innenEnde - k.innenStart);
    } else {
        for (const Knoten& kind : k.kinder) {
            out += QStringLiteral("\r\n") + QString(ebene + 1, u'\t');
            schreibeEingerueckt(kind, ebene + 1, dok, out);
        }
        out += QStringLiteral("\r\n") + QString(ebene, u'\t');
    }
    out += schliessendesTag(k.name);
}

} // namespace

// Sorts system error numbers into the few classes a caller can tell apart. An exhausted quota
// counts as a full disk, and an unlisted number as ANDERER.
t_Schreibfehler schreibfehlerAus(int fehlernummer) {
    switch (fehlernummer) {
    case ENOSPC:
    case EDQUOT:
        return t_Schreibfehler::DATENTRAEGER_VOLL;
    case ENAMETOOLONG:
        return t_Schreibfehler::NAME_ZU_LANG;
    case EACCES:
    case EPERM:
    case EROFS:
        return t_Schreibfehler::KEIN_ZUGRIFF;
    // What the program opens without following a link fails so where a link stands.
    case ELOOP:
        return t_Schreibfehler::VERKNUEPFUNG;
    default:
        return t_Schreibfehler::ANDERER;
    }
}

// Keeps the number and the system's own wording beside the class, so that an ANDERER can still be
// told apart.
t_Schreibergebnis schreibergebnisAus(int fehlernummer) {
    return {schreibfehlerAus(fehlernummer), qt_error_string(fehlernummer), fehlernummer};
}

t_Schreibergebnis schreibeAtomar(const QString& path, const QByteArray& bytes) {
    // A path that names a folder names no file.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return schreibergebnisAus(EISDIR);
    // "a/b.txt" is split into the folder "a" and the name "b.txt"; a bare name gets the folder
    // ".". No missing folder is made here, so callers that may need one call erzeugeOrdner before.
    const QFileInfo info(path);
    // The folder is opened once; the checks and the write are made in it.
    TOrdner ordner = TOrdner::oeffne(info.path());
    if (!ordner.offen())
        return schreibergebnisAus(ordner.fehler());
    return ordner.schreibe(info.fileName(), bytes);
}

// Reports failure through Error and lets no std::exception out of the read. A web read leaves
// Error false even when getHTML gives an empty text or a status line, so there the caller has to
// look at Content.
TVizuruz::TVizuruz(const QString& Path, bool Kodiert, QString& Content, bool& Error, bool FromHTTP) {
    Content.clear();
    Error = false;
    try {
        if (FromHTTP) {
            Content = getHTML(Path);
            if (Kodiert)
                Content = unConvert(Content);
            return;
        }
        const QFileInfo info(Path);
        if (!info.exists()) {
            Error = true;
            return;
        }
        // Stored as soon as the path is known to exist, so it is set even when the read below
        // fails. After a web read it stays unset.
        this->Path = Path;
        // Devices and pipes could block or never end; only plain files are read.
        if (!info.isFile()) {
            Error = true;
            return;
        }
        QFile datei(Path);
        if (!datei.open(QIODevice::ReadOnly)) {
            Error = true;
            return;
        }
        const QByteArray bytes = datei.readAll();
        // readAll returns what it got up to a failure; without this question a file read in part
        // would pass for a whole one.
        if (datei.error() != QFileDevice::NoError) {
            Error = true;
            return;
        }
        Error = !dekodiere(bytes, Kodiert, Content);
    } catch (const std::exception&) {
        Content.clear();
        Error = true;
    }
}

// Returns false only for a UTF-16 text of odd length. Content is then empty, and otherwise holds
// the text without its UTF-16 mark.
bool TVizuruz::dekodiere(const QByteArray& bytes, bool Kodiert, QString& Content) {
    Content.clear();
    const int kodierung = kodierungDerBytes(bytes);
    // A UTF-16 text whose first character is U+0000 (a scrambled "Z") starts like UTF-32; the
    // program writes no UTF-32, so both are read as the UTF-16 files it does write.
    if (kodierung == KODIERUNG_UTF16LE || kodierung == KODIERUNG_UTF32LE) {
        // The mark is two bytes and each unit is two, so a whole file has an even length.
        if (bytes.size() % 2 != 0)
            return false;
        if (Kodiert) {
            // Decoded and unscrambled in one pass: a project file holds millions of characters.
            Content = entschluesselt(QByteArrayView(bytes).sliced(2));
            // Must return here: unConvert further down would apply the XOR a second time and
            // scramble the text again.
            return true;
        }
        // The file's mark is already sliced off. The flag keeps the decoder from swallowing a
        // U+FEFF that follows it as if it were another mark.
        QStringDecoder decoder(QStringDecoder::Utf16LE,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        Content = decoder(QByteArrayView(bytes).sliced(2));
    } else {
        Content = fromAnsi(bytes);
    }
    if (Kodiert)
        Content = unConvert(std::move(Content));
    return true;
}

namespace {

// Looks only at the two ends of the text, not at the balance of the tags between. For the tag "a",
// "<a>1</a>" is GANZ, "<a>1" and a lone "<" are ENDET_VORZEITIG, "<b>" is FREMD, and nothing but
// white space is LEER.
TVizuruz::t_Dokumentbefund befundDesTexts(const QString& text, const QString& tag) {
    using B = TVizuruz::t_Dokumentbefund;
    const QString auf = oeffnendesTag(tag);
    const QString zu = schliessendesTag(tag);
    const QStringView kern = QStringView(text).trimmed();
    if (kern.isEmpty())
        return B::LEER;
    // A file cut inside its very first tag holds the beginning of it.
    if (!kern.startsWith(auf))
        return auf.startsWith(kern) ? B::ENDET_VORZEITIG : B::FREMD;
    // The length test gives both tags room of their own, so callers can subtract the two lengths
    // without going below zero.
    return kern.size() >= auf.size() + zu.size() && kern.endsWith(zu) ? B::GANZ : B::ENDET_VORZEITIG;
}

} // namespace

// Expects scrambled bytes and gives the content between the outer tags, still masked; Content
// stays empty on failure.
bool TVizuruz::elementAus(const QByteArray& bytes, const QString& tag, QString& Content) {
    QString text;
    Content.clear();
    if (!dekodiere(bytes, true, text) || befundDesTexts(text, tag) != t_Dokumentbefund::GANZ)
        return false;
    const QStringView kern = QStringView(text).trimmed();
    // The opening tag takes name + 2 characters and both together 2 * name + 5. "<a>xy</a>" has 9,
    // so 9 - 2 - 5 = 2 are taken from position 3. The copy is needed because the view points into
    // the local text.
    Content = kern.sliced(tag.size() + 2, kern.size() - 2 * tag.size() - 5).toString();
    return true;
}

TVizuruz::t_Dokumentbefund TVizuruz::pruefeDokument(const QByteArray& bytes, const QString& tag) {
    QString text;
    // A UTF-16 file of an odd length was cut inside its last character.
    if (!dekodiere(bytes, true, text))
        return t_Dokumentbefund::ENDET_VORZEITIG;
    return befundDesTexts(text, tag);
}

// Writes back to the file the constructor read, scrambled and as UTF-16LE however it was stored
// before. It does not bring back a file that has since gone.
void TVizuruz::saveFile(const QString& Text, bool& Error) const {
    Error = false;
    if (Path.isEmpty() || !QFileInfo(Path).isFile()) {
        Error = true;
        return;
    }
    saveFile(Text, Error, Path, true, false);
}

// Nothing keeps track of open elements: the caller closes each with schliesseXML under the same
// name, the innermost first.
void TVizuruz::oeffneXML(QString& xml, const QString& tag) {
    xml.append(u'<').append(tag).append(u'>');
}

void TVizuruz::schliesseXML(QString& xml, const QString& tag) {
    xml.append(u"</").append(tag).append(u'>');
}

QString TVizuruz::xmlTag(const QString& tag, const QString& value, bool maskiereValue) {
    QString xml;
    // The exact length when masking adds nothing: the tag "a" around "xy" needs 2 + 2 + 5 = 9
    // characters.
    xml.reserve(2 * tag.size() + value.size() + 5);
    addXML(xml, tag, value, maskiereValue);
    return xml;
}

void TVizuruz::addXML(QString& xml, const QString& tag, const QString& value, bool maskiereValue) {
    // Unmasked values go in raw, which lets whole elements be nested but needs "<" and "&" in
    // plain text masked beforehand. The masked temporary lives until the call ends, by which time
    // its characters have been appended.
    haengeElementAn(xml, tag, maskiereValue ? maskiere(value) : value);
}

void TVizuruz::addXML(QString& xml, const QString& tag, int value) {
    haengeElementAn(xml, tag, QString::number(value));
}

void TVizuruz::addXML(QString& xml, const QString& tag, double value, quint8 Decimals) {
    // QString::number writes "." under any locale. With two decimals 2.5 is stored as "2,50" where
    // the locale has a comma and as "2.50" elsewhere.
    QString text = QString::number(value, 'f', Decimals);
    // The tolerant reader knows "." and ","; any other separator would not read back.
    if (QLocale().decimalPoint() == QStringLiteral(","))
        text.replace(u'.', u',');
    haengeElementAn(xml, tag, text);
}

void TVizuruz::addXML(QString& xml, const QString& tag, const QDateTime& value) {
    const QString t = alsLiteral(zeitTrenner());
    // Only the two separators inside the time follow the locale; the dots of the date and before
    // the milliseconds are fixed, as the reader's pattern demands.
    const QString format =
        QStringLiteral("dd.MM.yyyy hh") + t + QStringLiteral("mm") + t + QStringLiteral("ss.zzz");
    haengeElementAn(xml, tag, value.toString(format));
}

void TVizuruz::addXML(QString& xml, const QString& tag, bool value) {
    // Both branches are int, so this picks the int overload and not itself. contentOfXmlTagBool
    // accepts just this 1 as true.
    addXML(xml, tag, value ? 1 : 0);
}

QString TVizuruz::maskiere(const QString& text) {
    QString s = text;
    // The ampersand has to go first; later it would also hit those of the other entities and turn
    // "&lt;" into "&amp;lt;".
    s.replace(u'&', QStringLiteral("&amp;"));
    s.replace(u'<', QStringLiteral("&lt;"));
    s.replace(u'>', QStringLiteral("&gt;"));
    s.replace(u'"', QStringLiteral("&quot;"));
    s.replace(u'\'', QStringLiteral("&apos;"));
    return s;
}

// One pass from left to right, so that a masked "&lt;" typed by the user comes back as "&lt;" and
// not as "<".
QString TVizuruz::demaskiere(const QString& text) {
    static const struct {
        QLatin1String entitaet;
        char16_t zeichen;
    } entitaeten[] = {
        {QLatin1String("&amp;"), u'&'},  {QLatin1String("&lt;"), u'<'},    {QLatin1String("&gt;"), u'>'},
        {QLatin1String("&quot;"), u'"'}, {QLatin1String("&apos;"), u'\''},
    };
    QString out;
    // Each entity shrinks to one character, so the result is never longer than the input.
    out.reserve(text.size());
    const QStringView rest(text);
    for (qsizetype i = 0; i < text.size();) {
        bool ersetzt = false;
        if (text[i] == u'&') {
            for (const auto& e : entitaeten) {
                if (rest.sliced(i).startsWith(e.entitaet, Qt::CaseInsensitive)) {
                    out += QChar(e.zeichen);
                    // Jumping over the whole entity keeps the "&" just produced from being joined
                    // with what follows: "&amp;lt;" gives "&" and then the plain letters "lt;".
                    i += e.entitaet.size();
                    ersetzt = true;
                    break;
                }
            }
        }
        // An ampersand that begins none of the five entities is copied as it stands.
        if (!ersetzt)
            out += text[i++];
    }
    return out;
}

// Takes the first "<tag>" at any depth; an opening tag with attributes does not match. An absent,
// an empty and an unclosed element all give an empty text, so a caller who must tell them apart
// has to look at xml itself.
QString TVizuruz::contentOfXmlTag(const QString& tag, const QString& xml, bool demaskiereValue) {
    const QString auf = oeffnendesTag(tag);
    const QString zu = schliessendesTag(tag);
    const qsizetype pAuf = xml.indexOf(auf);
    if (pAuf < 0)
        return {};
    const qsizetype inhaltStart = pAuf + auf.size();
    qsizetype pZu = xml.indexOf(zu, inhaltStart);
    if (pZu < 0)
        return {};
    QString content = xml.mid(inhaltStart, pZu - inhaltStart);
    // One level of same-name nesting: each closing tag that follows a piece holding an opening
    // tag belongs to that inner element, so the content runs on to the next closing tag. Every
    // step moves strictly forward, and an element left open gives no content.
    if (content.contains(auf)) {
        // For "<a>1<a>2</a>3</a>" the first content is "1<a>2". The next piece is "3", which makes
        // "1<a>2</a>3", and as that piece opens no further "<a>" the loop ends.
        QString stueck;
        do {
            const qsizetype stueckStart = pZu + zu.size();
            const qsizetype naechstes = xml.indexOf(zu, stueckStart);
            if (naechstes < 0)
                return {};
            stueck = xml.mid(stueckStart, naechstes - stueckStart);
            content += zu + stueck;
            pZu = naechstes;
        } while (stueck.contains(auf));
    }
    // Unmasking comes last, since a masked "&lt;a&gt;" in a value would otherwise look like a tag
    // to the search above.
    return demaskiereValue ? demaskiere(content) : content;
}

bool TVizuruz::contentOfXmlTagBool(const QString& tag, const QString& xml) {
    return contentOfXmlTagInt(tag, xml) == 1;
}

int TVizuruz::contentOfXmlTagInt(const QString& tag, const QString& xml) {
    return StrToIntTolerant(contentOfXmlTag(tag, xml, false));
}

double TVizuruz::contentOfXmlTagDbl(const QString& tag, const QString& xml) {
    return StrToFloatTolerant(contentOfXmlTag(tag, xml, false));
}

QDateTime TVizuruz::contentOfXmlTagDateTime(const QString& tag, const QString& xml) {
    // The time separator is that of the locale the text was written under, which need not be
    // today's: any one non-digit character between hours, minutes and seconds is accepted.
    static const QRegularExpression muster(QStringLiteral(
        R"(^([0-9]{1,2})\.([0-9]{1,2})\.([0-9]{4})(?:\s+([0-9]{1,2})([^0-9\s])([0-9]{1,2})(?:\5([0-9]{1,2})(?:\.([0-9]{1,3}))?)?)?$)"));
    const QRegularExpressionMatch treffer = muster.match(contentOfXmlTag(tag, xml, false).trimmed());
    if (treffer.hasMatch()) {
        // Group 5 is the separator and is left out below. A group that did not match is an empty
        // text and gives 0, so a date without a time is read as midnight.
        const auto zahl = [&treffer](int gruppe) { return treffer.captured(gruppe).toInt(); };
        const QDate datum(zahl(3), zahl(2), zahl(1));
        const QTime zeit(zahl(4), zahl(6), zahl(7), zahl(8));
        // The pattern checks digits only; a 31st of February or an hour 25 passes it and is caught
        // here.
        if (datum.isValid() && zeit.isValid())
            return QDateTime(datum, zeit);
    }
    // A missing or unreadable value gives the present moment, so two reads of the same text can
    // differ.
    return QDateTime::currentDateTime();
}

QStringList TVizuruz::contentListOfXmlTag(const QString& tag, const QString& xml,
                                          const QString& elementTags) {
    // Left masked, because unmasked values could hold characters the XML reader would take for
    // markup.
    const QString inhalt = contentOfXmlTag(tag, xml, false);
    // A list that opens but never closes is damage, not an empty list: its entries would be lost
    // without a word.
    if (inhalt.isEmpty()) {
        // An empty content can mean absent, truly empty or unclosed. Only an opening tag that is
        // not followed at once by its closing tag is the damaged case.
        const qsizetype auf = xml.indexOf(oeffnendesTag(tag));
        if (auf >= 0 && !QStringView(xml).sliced(auf + tag.size() + 2).startsWith(schliessendesTag(tag)))
            throw EQuiranXmlFehler(QStringLiteral("XML-Fehler in <%1>: das Element wird nicht geschlossen")
                                       .arg(tag)
                                       .toStdString());
    }
    // The reader accepts a single root element, so the entries are wrapped in one; they then stand
    // at depth 2.
    const QString dokument = QStringLiteral("<xmlMain>") + inhalt + QStringLiteral("</xmlMain>");
    QXmlStreamReader reader(dokument);
    QStringList liste;
    int tiefe = 0;
    bool sammeln = false;
    qsizetype start = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++tiefe;
            // Elements of the same name further down are part of an entry and start none of their
            // own.
            if (tiefe == 2 && reader.name() == elementTags) {
                sammeln = true;
                start = reader.characterOffset();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (tiefe == 2 && sammeln) {
                // The entry is the element's text as written, between its own tags.
                liste << dokument.mid(start, inhaltsEnde(dokument, reader, start) - start);
                // Otherwise the end of a following sibling with another name would add a second
                // entry from the old start.
                sammeln = false;
            }
            --tiefe;
        }
    }
    // The loop also ends on an error, so the entries gathered so far may be incomplete and are
    // given up. Line and column count within the wrapped list, not within xml.
    if (reader.hasError())
        throw EQuiranXmlFehler(QStringLiteral("XML-Fehler in <%1> (Zeile %2, Spalte %3): %4")
                                   .arg(tag)
                                   .arg(reader.lineNumber())
                                   .arg(reader.columnNumber())
                                   .arg(reader.errorString())
                                   .toStdString());
    return liste;
}

// Its own inverse: "AB" becomes 0x1B 0x18, and a second call gives "AB" back. Length and positions
// stay the same.
QString TVizuruz::convert(QString Text) {
    // A text handed over whole (a file just read) is changed in place rather than copied, four
    // characters at a time: a project file holds millions.
    char16_t* z = reinterpret_cast<char16_t*>(Text.data());
    const qsizetype n = Text.size();
    constexpr quint64 VIER = quint64(SCHLUESSEL) * 0x0001000100010001ULL;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 block;
        // memcpy allows any alignment. All four lanes of the key are equal, so the byte order of
        // the machine does not matter here.
        std::memcpy(&block, z + i, sizeof block);
        block ^= VIER;
        std::memcpy(z + i, &block, sizeof block);
    }
    for (; i < n; ++i)
        z[i] ^= SCHLUESSEL;
    return Text;
}

QString TVizuruz::unConvert(QString Text) {
    return convert(std::move(Text));
}

int TVizuruz::erkenneTextkodierung(const QString& Path) {
    QFile datei(Path);
    // The kind of file is checked before opening, as opening a pipe could block. A file that
    // cannot be read is reported as ANSI too.
    if (!QFileInfo(Path).isFile() || !datei.open(QIODevice::ReadOnly))
        return KODIERUNG_ANSI;
    // The longest mark kodierungDerBytes knows has four bytes.
    return kodierungDerBytes(datei.read(4));
}

bool TVizuruz::load(const QString& Path, bool kodiert, QString& Content, bool FromHTTP) {
    bool error = false;
    try {
        // The object serves only to run its constructor, which fills Content and error by
        // reference.
        TVizuruz leser(Path, kodiert, Content, error, FromHTTP);
    } catch (const std::exception&) {
        error = true;
    }
    if (error)
        Content.clear();
    return !error;
}

bool TVizuruz::loadElement(const QString& Path, const QString& tag, QString& Content) {
    QString text;
    if (!loadDokument(Path, tag, text)) {
        Content.clear();
        return false;
    }
    // loadDokument has found both outer tags, so the slice below, cut as in elementAus, cannot get
    // a negative length.
    const QStringView kern = QStringView(text).trimmed();
    Content = kern.sliced(tag.size() + 2, kern.size() - 2 * tag.size() - 5).toString();
    return true;
}

// Gives the whole text, outer tags and surrounding white space included, and only when it is
// complete; in all other cases Content is empty.
bool TVizuruz::loadDokument(const QString& Path, const QString& tag, QString& Content) {
    Content.clear();
    QString text;
    if (!load(Path, true, text, false) || befundDesTexts(text, tag) != t_Dokumentbefund::GANZ)
        return false;
    Content = std::move(text);
    return true;
}

namespace {

QByteArray textDatei(const QString& Text, bool konvertieren, bool toUtf8) {
    // Scrambling comes before the mark is put in front: the mark has to stay readable, as
    // kodierungDerBytes looks for it in scrambled files too.
    const QString text = konvertieren ? TVizuruz::convert(Text) : Text;
    QByteArray bytes;
    if (toUtf8) {
        bytes = QByteArray("\xEF\xBB\xBF", 3);
        QStringEncoder encoder(QStringEncoder::Utf8);
        bytes += QByteArray(encoder(text));
    } else {
        // The encoder writes no mark unless told to, so it is added by hand; dekodiere takes these
        // two bytes off again.
        bytes = QByteArray("\xFF\xFE", 2);
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        bytes += QByteArray(encoder(text));
    }
    return bytes;
}

} // namespace

void TVizuruz::saveFile(const QString& Text, bool& Error, const QString& Path, bool konvertieren,
                        bool toUtf8) {
    // Reduces the result to yes or no; schreibeDatei writes the same way and keeps the reason for
    // a failure.
    Error = !schreibeAtomar(Path, textDatei(Text, konvertieren, toUtf8)).ok();
}

t_Schreibergebnis TVizuruz::schreibeDatei(const QString& Text, const QString& Path, bool konvertieren) {
    return schreibeAtomar(Path, textDatei(Text, konvertieren, false));
}

// Gives exactly the bytes schreibeDatei would write for the same arguments, without touching the
// disk.
QByteArray TVizuruz::dateiInhalt(const QString& Text, bool konvertieren) {
    return textDatei(Text, konvertieren, false);
}

bool TVizuruz::saveFile(const QString& Text, const QString& Path, const QString& FileName,
                        bool konvertieren) {
    if (!erzeugeOrdner(Path))
        return false;
    bool error = false;
    saveFile(Text, error, QDir(Path).filePath(FileName), konvertieren, false);
    return !error;
}

void TVizuruz::saveAnsiFile(const QByteArray& Text, bool& Error, const QString& Path, bool konvertieren) {
    Error = false;
    // The XOR works on characters, so the bytes are widened to text and narrowed again. Without
    // scrambling they are written untouched, and no mark is added in either case.
    const QByteArray bytes = konvertieren ? toAnsi(convert(fromAnsi(Text))) : Text;
    Error = !schreibeAtomar(Path, bytes).ok();
}

bool TVizuruz::saveAnsiFile(const QByteArray& Text, const QString& Path, const QString& FileName,
                            bool konvertieren) {
    if (!erzeugeOrdner(Path))
        return false;
    bool error = false;
    saveAnsiFile(Text, error, QDir(Path).filePath(FileName), konvertieren);
    return !error;
}

// Blocks in a local event loop; nothing on a window's path calls it.
QString TVizuruz::getHTML(const QString& AUrl) {
    // An event loop needs the application object; without one the result is empty.
    if (!QCoreApplication::instance())
        return {};
    QString adresse = AUrl.trimmed();
    // Lower case serves the comparison only. The request keeps the spelling given, since paths can
    // depend on it.
    const QString klein = adresse.toLower();
    if (!klein.contains(QStringLiteral("http://")) && !klein.contains(QStringLiteral("https://")))
        adresse.prepend(QStringLiteral("http://"));
    const QUrl url(adresse);
    if (!url.isValid())
        return {};

    TNetzAnfrage anfrage;
    anfrage.adresse = url;
    anfrage.benutzerKennung = QStringLiteral("InetURL:/1.0");
    anfrage.immerAusDemNetz = true;
    anfrage.systemProxy = true;
    anfrage.zeitlimitMs = ABRUF_ZEITLIMIT_MS;
    anfrage.fristMs = ABRUF_ZEITLIMIT_MS;
    const TNetzAntwort antwort = netzAbruf(anfrage, true);

    // Without an HTTP status there is no answer to report, so the text is empty. Any status but
    // 200 and 302 comes back as text, such as "Status:404".
    if (antwort.httpStatus == 0)
        return {};
    if (antwort.httpStatus != 200 && antwort.httpStatus != 302)
        return QStringLiteral("Status:") + QString::number(antwort.httpStatus);
    // The decoder follows a byte-order mark or the charset named in the page. If Qt has no decoder
    // for it, the bytes are read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(antwort.daten);
    return decoder.isValid() ? QString(decoder(antwort.daten)) : QString::fromUtf8(antwort.daten);
}

// Gives the root element laid out anew, or xml unchanged when no root element is read to its end,
// as with empty or broken input.
QString TVizuruz::indentXML(const QString& xml) {
    QXmlStreamReader reader(xml);
    // The open elements, outermost first, as pointers into the kinder vectors. They stay valid
    // because only the innermost open element gets new children, and none of its children is on
    // the stack at that moment.
    std::vector<Knoten*> stapel;
    Knoten wurzel;
    bool wurzelGelesen = false;
    while (!reader.atEnd() && !wurzelGelesen) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            Knoten* neu = nullptr;
            if (stapel.empty()) {
                neu = &wurzel;
            } else {
                stapel.back()->kinder.emplace_back();
                neu = &stapel.back()->kinder.back();
            }
            neu->name = reader.qualifiedName().toString();
            neu->innenStart = reader.characterOffset();
            stapel.push_back(neu);
        } else if (token == QXmlStreamReader::EndElement && !stapel.empty()) {
            stapel.back()->innenEnde = inhaltsEnde(xml, reader, stapel.back()->innenStart);
            stapel.pop_back();
            // An empty stack means the root has closed, which ends the loop before anything after
            // it is read.
            wurzelGelesen = stapel.empty();
        } else if (token == QXmlStreamReader::Characters && !reader.isWhitespace() && !stapel.empty()) {
            // White space between tags does not count, so a text that is already indented can be
            // laid out again.
            stapel.back()->hatText = true;
        }
    }
    if (!wurzelGelesen)
        return xml;
    QString out;
    schreibeEingerueckt(wurzel, 0, xml, out);
    return out;
}
