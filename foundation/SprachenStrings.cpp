/*
 * Keeps a table of texts with their translations and puts a chosen language into string arrays and
 * HTML pages. The scanners collect German texts from Pascal units, form descriptions and HTML
 * pages; the table can be written to a tab-separated file and read back. Rows are owned by one
 * list, and scanning or loading adds to what is already there, so a fresh start needs Clear first.
 * With Subtractive set, the unit and form scanners remove matching rows instead. Each row also
 * remembers the language last applied to it, and TranslateArray2 skips rows that already carry the
 * wanted one.
 */
#include "foundation/SprachenStrings.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/webspider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QString Tab = QStringLiteral("\t");
// Marks a translation that is meant to be empty. An empty cell means "not translated" and is
// passed over, so "@@" is needed to blank a text; AppliedText turns it into an empty string.
const QString Leertext = QStringLiteral("@@");

// Kinds that name fonts, folders and extensions: nothing to translate, so the file leaves them out.
bool wirdNichtGeschrieben(TControlKomponentenArt art) {
    return art == ckaFontName || art == ckaTabActiveFontName || art == ckaDefaultExt ||
           art == ckaDefFontName || art == ckaDefPreFontName || art == ckaInitialDir;
}

// Tab separates the columns of the saved table, so a tab inside a text is doubled before it is
// written.
QString feld(const QString& text) {
    QString t = text;
    return t.replace(Tab, Tab + Tab);
}

// How a scanned or translated text file was stored, so that a translated copy is stored alike.
enum class Ablage { Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE };

// Text and storage form travel together, so that TranslateHTML can hand the form of the source
// page on to schreibeText.
struct GelesenerText {
    QString text;
    Ablage ablage = Ablage::Ansi;
};

// A byte-order mark decides; without one, text that is valid UTF-8 is taken as such, anything else
// as ANSI.
GelesenerText leseText(const QString& Datei) {
    QFile file(Datei);
    if (!file.open(QIODevice::ReadOnly))
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden: %2")
                                    .arg(QDir::toNativeSeparators(Datei), file.errorString()));
    const QByteArray bytes = file.readAll();
    // ConvertInitialBom makes the decoder keep a leading mark as a character. The real mark is cut
    // off by the callers below, so a second one behind it stays part of the text.
    const auto dekodiere = [](const QByteArray& b, QStringConverter::Encoding e) {
        QStringDecoder d(e, QStringConverter::Flag::ConvertInitialBom);
        return QString(d.decode(b));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {dekodiere(bytes.mid(3), QStringConverter::Utf8), Ablage::Utf8Bom};
    if (bytes.startsWith("\xFF\xFE"))
        return {dekodiere(bytes.mid(2), QStringConverter::Utf16LE), Ablage::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {dekodiere(bytes.mid(2), QStringConverter::Utf16BE), Ablage::Utf16BE};
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    // Assigning to a QString is what runs the decoder, so hasError can be asked only after this
    // line. Plain ASCII passes as UTF-8 too and is written back with the same bytes.
    const QString alsUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return {alsUtf8, Ablage::Utf8};
    return {fromAnsi(bytes), Ablage::Ansi};
}

// Counterpart of leseText: it puts the byte-order mark back that was cut off on reading. A failed
// write is raised as ETervaneFileError, just like a failed read.
void schreibeText(const QString& Datei, const QString& text, Ablage ablage) {
    QByteArray bytes;
    switch (ablage) {
    case Ablage::Ansi:
        bytes = toAnsi(text);
        break;
    case Ablage::Utf8:
        bytes = text.toUtf8();
        break;
    case Ablage::Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case Ablage::Utf16LE: {
        // The encoder writes no mark by default, so the two bytes are put in front by hand; here
        // and for big endian their order must match the encoding.
        QStringEncoder e(QStringConverter::Utf16LE);
        bytes = QByteArray("\xFF\xFE", 2) + QByteArray(e.encode(text));
        break;
    }
    case Ablage::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE);
        bytes = QByteArray("\xFE\xFF", 2) + QByteArray(e.encode(text));
        break;
    }
    }
    const t_Schreibergebnis ergebnis = schreibeAtomar(Datei, bytes);
    if (!ergebnis.ok())
        throw ETervaneFileError(QStringLiteral("Datei %1 kann nicht geschrieben werden: %2")
                                    .arg(QDir::toNativeSeparators(Datei), ergebnis.meldung));
}

// Text without a line break is returned whole, so a marker in a one-line file is found as well.
QString ersteZeile(const QString& text) {
    const qsizetype ende = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return ende < 0 ? text : text.left(ende);
}

// CR LF and runs of blanks become single blanks.
QString einfacheBlanks(const QString& text) {
    // The line breaks are replaced first, so that the blanks they leave behind are merged with
    // their neighbours in the second step. ReadHTML and TranslateHTML both use this, which lets
    // stored texts and page texts match.
    return TSystemTools::Replace(
        TSystemTools::Replace(text, QStringLiteral("\r\n"), QStringLiteral(" "), false), QStringLiteral("  "),
        QStringLiteral(" "), false);
}

// Decides by the first two bytes: FF alone or FF followed by a line break counts as binary, while
// FF FE, the start of a UTF-16 text, does not. A file that cannot be opened counts as text, so
// that ReadTextDFM reports it.
bool istBinaeresFormular(const QString& Datei) {
    QFile file(Datei);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray anfang = file.read(2);
    return anfang.size() >= 1 && static_cast<quint8>(anfang[0]) == 0xFF &&
           (anfang.size() == 1 || anfang[1] == '\n' || anfang[1] == '\r');
}

bool istIdentZeichen(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

// ---------------------------------------------------------------------------------------------

TSprachenString::TSprachenString(const QString& aFormular, const QString& Control,
                                 TControlKomponentenArt aKomponentenArt, int aIndex, TSprachen aSprache,
                                 const QString& Text, const QString& aDateiname)
    : Art(ssaControl), ControlName(Control), Dateiname(aDateiname), Formular(aFormular), Index(aIndex),
      KomponentenArt(aKomponentenArt) {
    // Fills the slot of one language. loadRows passes sprUndefiniert with an empty text here and
    // sets the language slots afterwards.
    Uebersetzungen[aSprache] = Text;
}

// Builds a row for an array element: the array name takes the place of the control and Formular
// stays empty. That empty Formular is what collectPasText and TranslateArray2 go by.
TSprachenString::TSprachenString(TSprachen aSprache, const QString& Text, const QString& aDateiname,
                                 const QString& ArrayName, int ElementNummer)
    : Art(ssaPointer), ControlName(ArrayName), Dateiname(aDateiname), Index(ElementNummer) {
    Uebersetzungen[aSprache] = Text;
}

TSprachenStrings::TSprachenStrings() = default;
TSprachenStrings::~TSprachenStrings() = default;

// The list keeps ownership. The pointer stays good while rows are added, but dies when its row is
// removed by Clear, Delete or a subtractive scan.
TSprachenString* TSprachenStrings::Items(int Index) const {
    if (Index < 0 || Index >= Count())
        throw ETervaneRangeError(QStringLiteral("Listenindex außerhalb der Liste (%1)").arg(Index));
    return Liste[static_cast<size_t>(Index)].get();
}

// Takes ownership and returns the position of the new row, which shifts once earlier rows are
// removed. Duplicates are not looked for here: the scanners ask Exists first, and loadRows takes
// the rows as they stand in the file.
int TSprachenStrings::Add(std::unique_ptr<TSprachenString> Item) {
    Liste.push_back(std::move(Item));
    return Count() - 1;
}

void TSprachenStrings::Clear() {
    Liste.clear();
}

// The form variant: all five values must agree, with case respected. The text is one of them, so a
// caption that was changed in the form gets a new row beside the old one.
bool TSprachenStrings::Exists(const QString& Formular, const QString& Control, const QString& Text,
                              TControlKomponentenArt Art, int Index, TSprachen Sprache) const {
    return std::any_of(Liste.cbegin(), Liste.cend(), [&](const auto& z) {
        return z->Formular == Formular && z->ControlName == Control && z->KomponentenArt == Art &&
               z->Index == Index && z->Uebersetzungen[Sprache] == Text;
    });
}

// The variant for units and HTML pages, where file name and text alone decide; array name and
// element are not compared.
bool TSprachenStrings::Exists(const QString& Datei, const QString& Text, TSprachen Sprache) const {
    return std::any_of(Liste.cbegin(), Liste.cend(), [&](const auto& z) {
        return z->Dateiname == Datei && z->Uebersetzungen[Sprache] == Text;
    });
}

// Removes all rows at this place, whatever their kind or text. Upper and lower case must agree.
void TSprachenStrings::Delete(const QString& Formular, const QString& Control, const QString& Dateiname,
                              int Index) {
    std::erase_if(Liste, [&](const auto& z) {
        return z->Formular == Formular && z->ControlName == Control && z->Index == Index &&
               z->Dateiname == Dateiname;
    });
}

// Changes only the note of which language the rows carry, no text. After SetLanguage(x),
// TranslateArray for x finds nothing to do, while for another language the rows are applied again.
void TSprachenStrings::SetLanguage(TSprachen Sprache) {
    for (auto& z : Liste)
        z->Sprache = Sprache;
}

// Percentage of rows with a text in this language: 3 of 4 rows give 100 / 4 * 3 = 75. A cell
// holding "@@" is not empty and so counts as translated. The early return for an empty list avoids
// a division by zero.
float TSprachenStrings::GetTranslationRate(TSprachen Sprache) const {
    if (Liste.empty())
        return 0.0f;
    const auto anzahl = std::count_if(Liste.cbegin(), Liste.cend(),
                                      [&](const auto& z) { return !z->Uebersetzungen[Sprache].isEmpty(); });
    return 100.0f / static_cast<float>(Liste.size()) * static_cast<float>(anzahl);
}

// The limit itself is enough. An empty table has rate 0 and so passes only for a limit of 0 or
// less.
bool TSprachenStrings::IsTranslated(TSprachen Sprache, float Rate) const {
    return GetTranslationRate(Sprache) >= Rate;
}

// Writes a heading row, then five fixed columns followed by one column for each language in the
// order of the language enum. loadRows finds the fields by position, not by heading, so both have
// to change together.
std::unique_ptr<TCSVFile> TSprachenStrings::AsCSV() const {
    auto csv = std::make_unique<TCSVFile>();
    QStringList kopf{QStringLiteral("Dateiname"), QStringLiteral("Formular"), QStringLiteral("Control"),
                     QStringLiteral("Art"), QStringLiteral("Index")};
    for (const QString& name : SprachenNamen)
        kopf.append(name);
    csv->AddRow(kopf);
    for (const auto& z : Liste) {
        if (wirdNichtGeschrieben(z->KomponentenArt))
            continue;
        QStringList zeile{feld(z->Dateiname), feld(z->Formular), feld(z->ControlName),
                          feld(GetKomponentenString(z->KomponentenArt)), QString::number(z->Index)};
        for (const QString& text : z->Uebersetzungen)
            zeile.append(feld(text));
        csv->AddRow(zeile);
    }
    return csv;
}

void TSprachenStrings::SaveAsCSV(const QString& Datei) const {
    AsCSV()->SaveToFile(QString(), Tab, Datei);
}

// Appends the rows of a table laid out as AsCSV writes it; rows already in the list stay. Row 0 is
// the heading and is skipped.
void TSprachenStrings::loadRows(const TCSVFile& CSV) {
    for (int r = 1; r < CSV.GetRowCount(); ++r) {
        if (CSV.RowIsEmpty(r))
            continue;
        const QStringList f = CSV.GetRow(r);
        // Short rows are allowed: a field beyond the end of the row reads as empty.
        const auto feldAn = [&f](int i) { return i < f.size() ? f[i] : QString(); };
        QString indexText = feldAn(4);
        // An empty index field means 0. Anything else that is no whole number ends the loading
        // with an exception, and the rows added before it remain in the list.
        if (indexText.isEmpty())
            indexText = QStringLiteral("0");
        bool ok = false;
        const int index = indexText.trimmed().toInt(&ok);
        if (!ok)
            throw ETervaneConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(indexText));
        // Loaded rows are all built as control rows, even those that came from an array. Array
        // rows must therefore be recognised by their empty Formular and not by Art. An unknown
        // kind name becomes ckaUndefiniert.
        auto zeile = std::make_unique<TSprachenString>(feldAn(1), feldAn(2), GetKomponentenArt(feldAn(3)),
                                                       index, sprUndefiniert, QString(), feldAn(0));
        // The language columns start at field 5. Surplus columns are ignored, and languages
        // missing at the end of the row stay empty.
        for (int k = 0; k < SprachenAnzahl && 5 + k < f.size(); ++k)
            zeile->Uebersetzungen[k] = f[5 + k];
        // A row of at most six fields has room for a single text, which is taken as German. With
        // exactly six fields the loop above has put f[5] into slot 0, and this line also puts it
        // into the German slot.
        if (f.size() <= 6)
            zeile->Uebersetzungen[sprDeutsch] = feldAn(5);
        Add(std::move(zeile));
    }
}

void TSprachenStrings::LoadCSV(const QString& Datei, TTextEncoding Encoding) {
    TCSVFileEx csv;
    csv.LoadFromFile(QString(), Tab, Datei, Encoding);
    loadRows(csv);
}

void TSprachenStrings::LoadFromStream(QIODevice& Stream) {
    // Read like a list of lines: a byte-order mark decides the encoding, else ANSI.
    TCSVFileEx roh;
    roh.LoadFromStream(QString(), QString(), Stream, TTextEncoding::Erkennen);
    // No separators were passed above, so cell 0,0 is taken as the whole text and split into lines
    // and columns by TakeFromString. A stream without rows adds nothing.
    TakeFromString(roh.GetRowCount() > 0 ? roh.GetItems(0, 0) : QString());
}

void TSprachenStrings::TakeFromString(const QString& S) {
    QString text = S;
    // CR LF has to be replaced before the single CR, or each Windows line end would turn into two
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList zeilen = text.split(u'\n');
    // A final line break leaves an empty last entry: "a\nb\n" splits into "a", "b" and "". That
    // entry is dropped so that it does not become a row.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    TCSVFile csv;
    csv.LoadFromStringList(QString(), Tab, zeilen);
    loadRows(csv);
}

// Turns a table cell into the text to show. With UTF8 set, the cell is taken to hold UTF-8 bytes
// that were read as ANSI: in a Western code page "Ã¼" goes back to the bytes C3 BC, which decode
// to "ü".
QString TSprachenStrings::AppliedText(const TSprachenString& Row, TSprachen Sprache) const {
    const QString& text = Row.Uebersetzungen[Sprache];
    if (text == Leertext)
        return QString();
    return UTF8 ? QString::fromUtf8(toAnsi(text)) : text;
}

void TSprachenStrings::TranslateArray(QStringList& Feld, TSprachen Sprache, const QString& ArrayName,
                                      const QString& Dateiname) {
    TranslateArray2(Feld, Sprache, ArrayName, 0, Dateiname);
}

// Writes the translations into Feld, which is one stretch of a longer run of numbered elements.
// IndexStart counts stretches of the length of Feld: with 3 entries and IndexStart 1, the row with
// Index 4 lands at 4 - 1 * 3 = 1. Rows whose place falls outside Feld are left for other calls.
void TSprachenStrings::TranslateArray2(QStringList& Feld, TSprachen Sprache, const QString& ArrayName,
                                       int IndexStart, const QString& Dateiname) {
    const qsizetype laenge = Feld.size();
    for (auto& z : Liste) {
        // Passes over rows without a translation, rows that belong to a form, and rows already
        // applied in this language. Entries of Feld without a usable row keep the text they have.
        if (z->Uebersetzungen[Sprache].isEmpty() || !z->Formular.isEmpty() || z->Sprache == Sprache)
            continue;
        if (z->ControlName.compare(ArrayName, Qt::CaseInsensitive) != 0)
            continue;
        // An empty Dateiname accepts arrays of this name from all units.
        if (!Dateiname.isEmpty() && z->Dateiname.compare(Dateiname, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype n = z->Index - IndexStart * laenge;
        if (n < 0 || n >= laenge)
            continue;
        Feld[n] = AppliedText(*z, Sprache);
        // From here on the row counts as applied, so a repeated call for the same language does
        // not write it again.
        z->Sprache = Sprache;
    }
}

// Hands out a reference to a single list, so that TranslateResources can overwrite the texts in
// place. The rows of the table refer to the entries by position, "&Ja" being number 4, so entries
// must not be reordered without renumbering those rows.
QStringList& CResourceStrings() {
    static QStringList texte{QStringLiteral("Warnung"),
                             QStringLiteral("Fehler"),
                             QStringLiteral("Informationen"),
                             QStringLiteral("Bestätigung"),
                             QStringLiteral("&Ja"),
                             QStringLiteral("&Nein"),
                             QStringLiteral("OK"),
                             QStringLiteral("Abbrechen"),
                             QStringLiteral("&Hilfe"),
                             QStringLiteral("Keine Hilfe verfügbar"),
                             QStringLiteral("Hilfe"),
                             QStringLiteral("&Abbrechen"),
                             QStringLiteral("&Wiederholen"),
                             QStringLiteral("&Ignorieren"),
                             QStringLiteral("&Alle"),
                             QStringLiteral("&Alle Nein"),
                             QStringLiteral("A&lle Ja")};
    return texte;
}

// The two names must equal the array and file columns of the table rows, apart from case. Renaming
// the list or this file without changing them would leave these texts untranslated.
void TSprachenStrings::TranslateResources(TSprachen Sprache) {
    TranslateArray(CResourceStrings(), Sprache, QStringLiteral("CResourceStrings"),
                   QStringLiteral("SprachenStrings.cpp"));
}

// Compares without regard to case. An unknown name is no error and gives ckaUndefiniert.
TControlKomponentenArt TSprachenStrings::GetKomponentenArt(const QString& K) {
    for (int i = 0; i < KomponentenArtAnzahl; ++i)
        if (KomponentenStrings[i].compare(K, Qt::CaseInsensitive) == 0)
            return static_cast<TControlKomponentenArt>(i);
    return ckaUndefiniert;
}

// A value outside the table gets the first name, so that the array is not read beyond its ends.
QString TSprachenStrings::GetKomponentenString(TControlKomponentenArt K) {
    return K >= 0 && K < KomponentenArtAnzahl ? KomponentenStrings[K] : KomponentenStrings[0];
}

// Muttersprache chooses between the two name tables. Values out of range are treated as
// sprUndefiniert before the table is read.
QString TSprachenStrings::TSprachenToString(TSprachen Sprache, bool Muttersprache) {
    if (Sprache < 0 || Sprache >= SprachenAnzahl)
        Sprache = sprUndefiniert;
    return Muttersprache ? SprachenMutterNamen[Sprache] : SprachenNamen[Sprache];
}

// Inverse of TSprachenToString, provided the same Muttersprache is passed. Case is ignored, and an
// unknown name gives sprUndefiniert.
TSprachen TSprachenStrings::StringToTSprachen(const QString& S, bool Muttersprache) {
    const auto& namen = Muttersprache ? SprachenMutterNamen : SprachenNamen;
    for (int i = 0; i < SprachenAnzahl; ++i)
        if (namen[i].compare(S, Qt::CaseInsensitive) == 0)
            return static_cast<TSprachen>(i);
    return sprUndefiniert;
}

// Out-of-range values give 0, which WordToTSprachen reads as sprUndefiniert again.
quint16 TSprachenStrings::TSprachenToWord(TSprachen Sprache) {
    return Sprache >= 0 && Sprache < SprachenAnzahl ? SprachenWindowsIDs[Sprache] : 0;
}

TSprachen TSprachenStrings::WordToTSprachen(quint16 Lang) {
    if (Lang == 0)
        return sprUndefiniert;
    // Id 26 stands for Croatian and Serbian alike and gives the first; 35 is an old Russian id.
    if (Lang == 35)
        return sprRussisch;
    // The search runs upwards and stops at the first hit, so for an id that occurs twice the order
    // of the languages decides.
    for (int i = 1; i < SprachenAnzahl; ++i)
        if (SprachenWindowsIDs[i] == Lang)
            return static_cast<TSprachen>(i);
    return sprUndefiniert;
}

// The table shared by the whole program, created on the first call. Other TSprachenStrings objects
// have lists of their own.
TSprachenStrings& SprachStrings() {
    static TSprachenStrings tabelle;
    return tabelle;
}

namespace {
TSprachen aktuelleSprache = sprUndefiniert;
}

// Stores the value and nothing more: no text is translated, and the languages noted in the rows of
// the table are not touched.
void SetCurrentLanguage(TSprachen Value) {
    aktuelleSprache = Value;
}

TSprachen GetCurrentLanguage() {
    return aktuelleSprache;
}

// ---------------------------------------------------------------------------------------------
// Scanners and the HTML translation

void TSprachenStrings::collectPasText(const QString& text, const QString& arrayName, int element,
                                      const QString& dateiname) {
    if (text.isEmpty())
        return;
    if (Subtractive) {
        // A subtractive scan takes away the rows of this unit with this German text, whatever
        // their array or element. The test for an empty Formular protects rows that came from a
        // form.
        std::erase_if(Liste, [&](const auto& z) {
            return z->Dateiname == dateiname && z->Formular.isEmpty() &&
                   z->Uebersetzungen[sprDeutsch] == text;
        });
        return;
    }
    if (!Exists(dateiname, text, sprDeutsch))
        Add(std::make_unique<TSprachenString>(sprDeutsch, text, dateiname, arrayName, element));
}

// Walks once through a unit and collects the string literals that stand in array declarations;
// literals elsewhere are stepped over. Two states steer it: pausiert, switched by markers, and
// imArray, set by the word "array" and cleared by "begin" or by a semicolon at the end of a line.
// An unreadable file raises an exception.
void TSprachenStrings::ReadPas(const QString& Datei) {
    const QString text = leseText(Datei).text;
    // The first line is put in upper case, so this marker may be written in either case. The pause
    // and resume markers further down are matched exactly.
    if (ersteZeile(text).toUpper().contains(QLatin1String("DO_NOT_TRANSLATE")))
        return;
    const QString dateiname = QFileInfo(Datei).fileName();
    // Project markers are built in upper case, so they must stand in upper case in the unit. The
    // checks for an empty project name keep a bare "INTERRUPT_TR_" from working as a marker.
    const QString projekt = ProjectSpecific.toUpper();
    const QString pauseProjekt = QStringLiteral("INTERRUPT_TR_") + projekt;
    const QString weiterProjekt = QStringLiteral("RESUME_TR_") + projekt;

    bool pausiert = false;
    bool imArray = false;
    QString arrayName;
    int element = 0;
    const qsizetype n = text.size();
    const auto liegtAn = [&text](qsizetype i, const QString& wort) {
        return QStringView(text).mid(i, wort.size()) == wort;
    };
    const auto liegtAnKlein = [&text](qsizetype i, QLatin1String wort) {
        return QStringView(text).mid(i, wort.size()).compare(wort, Qt::CaseInsensitive) == 0;
    };
    // The markers inside a comment pause or resume the reading as anywhere else.
    const auto markerIn = [&](qsizetype von, qsizetype bis) {
        for (qsizetype k = von; k < bis; ++k) {
            if (liegtAn(k, QStringLiteral("INTERRUPT_TRANSLATION")) ||
                (!projekt.isEmpty() && liegtAn(k, pauseProjekt)))
                pausiert = true;
            else if (liegtAn(k, QStringLiteral("RESUME_TRANSLATION")) ||
                     (!projekt.isEmpty() && liegtAn(k, weiterProjekt)))
                pausiert = false;
        }
    };
    qsizetype i = 0;
    while (i < n) {
        // The markers sit in comments, so they are looked for everywhere.
        if (liegtAn(i, QStringLiteral("INTERRUPT_TRANSLATION")))
            pausiert = true;
        else if (liegtAn(i, QStringLiteral("RESUME_TRANSLATION")))
            pausiert = false;
        else if (!projekt.isEmpty() && liegtAn(i, pauseProjekt))
            pausiert = true;
        else if (!projekt.isEmpty() && liegtAn(i, weiterProjekt))
            pausiert = false;

        const QChar c = text[i];
        if (c == u'/' && i + 1 < n && text[i + 1] == u'/') {
            // A line comment: an apostrophe in it opens no literal, but markers in it count.
            qsizetype ende = i;
            while (ende < n && text[ende] != u'\r' && text[ende] != u'\n')
                ++ende;
            markerIn(i + 2, ende);
            // Goes on at the line break itself, or at the end of the text, so that the main loop
            // sees the break.
            i = ende;
            continue;
        }
        if (c == u'{') {
            qsizetype ende = text.indexOf(u'}', i + 1);
            // A comment that is never closed reaches to the end of the text.
            if (ende < 0)
                ende = n;
            markerIn(i + 1, ende);
            i = ende + 1;
            continue;
        }
        // Collects a literal up to its closing apostrophe. A doubled apostrophe stands for one, so
        // 'it''s' gives it's.
        if (c == u'\'') {
            QString literal;
            qsizetype k = i + 1;
            while (k < n) {
                if (text[k] == u'\'') {
                    if (k + 1 < n && text[k + 1] == u'\'') {
                        literal += u'\'';
                        k += 2;
                        continue;
                    }
                    break;
                }
                literal += text[k++];
            }
            if (imArray) {
                if (!pausiert)
                    collectPasText(literal, arrayName, element, dateiname);
                // Counts each literal of the array, also paused or empty ones, because
                // TranslateArray2 takes the number as the position in the array. If the second of
                // three texts is paused, the third still gets element 2.
                ++element;
            }
            i = k + 1;
            continue;
        }
        if (liegtAnKlein(i, QLatin1String(":array")) || liegtAnKlein(i, QLatin1String(" array"))) {
            // Both spellings are six characters long, so i + 6 is the character behind the word. A
            // letter, digit or underscore there means a longer name such as "array2".
            const bool wortEnde = i + 6 >= n || !istIdentZeichen(text[i + 6]);
            if (wortEnde) {
                // The array name is found by going backwards: in "Namen: array" the colon is
                // stepped over first, then the letters are followed to the start of "Namen". The
                // element count starts again at 0.
                qsizetype k = i - 1;
                while (k >= 0 && (text[k] == u' ' || text[k] == u':' || text[k] == u'\t'))
                    --k;
                const qsizetype ende = k + 1;
                while (k >= 0 && istIdentZeichen(text[k]))
                    --k;
                arrayName = text.mid(k + 1, ende - k - 1);
                imArray = true;
                element = 0;
                i += 6;
                continue;
            }
        }
        if (imArray) {
            // "begin" ends the array only as a word of its own, so neither "beginnen" nor "xbegin
            // " does.
            const bool beginEnde = liegtAnKlein(i, QLatin1String("begin")) && i + 5 < n &&
                                   (text[i + 5] == u' ' || text[i + 5] == u'\r' || text[i + 5] == u'\t' ||
                                    text[i + 5] == u'\n') &&
                                   (i == 0 || !istIdentZeichen(text[i - 1]));
            // A semicolon counts only directly before a line break. One in the middle of a line,
            // as between the fields of a record constant, leaves the array open.
            const bool semikolonEnde =
                c == u';' && i + 1 < n && (text[i + 1] == u'\n' || text[i + 1] == u'\r');
            if (beginEnde || semikolonEnde)
                imArray = false;
        }
        ++i;
    }
}

namespace {

// Decodes a string value of a form description: quoted parts, "#" codes, "+" joining the parts.
// Returns false when the value is no plain literal.
bool dekodiereLiteral(const QString& wert, QString& ergebnis) {
    ergebnis.clear();
    bool inAnfuehrung = false;
    bool gesehen = false;
    qsizetype i = 0;
    const qsizetype n = wert.size();
    while (i < n) {
        const QChar c = wert[i];
        if (inAnfuehrung) {
            if (c == u'\'') {
                if (i + 1 < n && wert[i + 1] == u'\'') {
                    ergebnis += u'\'';
                    i += 2;
                    continue;
                }
                inAnfuehrung = false;
            } else {
                ergebnis += c;
            }
            ++i;
            continue;
        }
        if (c == u'\'') {
            inAnfuehrung = true;
            gesehen = true;
            ++i;
        } else if (c == u'#') {
            qsizetype k = i + 1;
            while (k < n && wert[k].isDigit())
                ++k;
            // Only decimal codes are known: "#" without a digit behind it, as in "#$41", makes the
            // whole value no literal.
            if (k == i + 1)
                return false;
            const int code = wert.mid(i + 1, k - i - 1).toInt();
            // Codes of 0 or above 0xFFFF do not fit one QChar and add nothing, but the value still
            // counts as a literal. A number too large for int comes back from toInt as 0 and is
            // dropped in the same way.
            if (code > 0 && code <= 0xFFFF)
                ergebnis += QChar(static_cast<char16_t>(code));
            gesehen = true;
            i = k;
        } else if (c == u' ' || c == u'+' || c == u'\t') {
            ++i;
        } else {
            return false;
        }
    }
    return gesehen;
}

} // namespace

void TSprachenStrings::ReadTextDFM(const QString& Datei) {
    const QFileInfo info(Datei);
    // The marker is looked for in the unit beside the form: for Main.dfm, and also for a converted
    // Main.txt, that is Main.pas in the same folder. If there is no such unit, the form is read.
    const QString unit = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".pas");
    if (QFileInfo::exists(unit)) {
        try {
            if (ersteZeile(leseText(unit).text).toUpper().contains(QLatin1String("DO_NOT_TRANSLATE")))
                return;
        } catch (const ETervaneFileError&) {
            // An unreadable unit carries no marker.
        }
    }
    GelesenerText gelesen;
    try {
        gelesen = leseText(Datei);
    } catch (const ETervaneFileError&) {
        // An unreadable form is shown to the user and then skipped, so a scan of a folder goes on
        // with the next file.
        zeigeFehler(QStringLiteral("Die Datei %1 kann nicht gelesen werden. Eventuell muss sie von Hand als "
                                   "Text-Formular gespeichert werden.")
                        .arg(QDir::toNativeSeparators(Datei)));
        return;
    }
    QString text = gelesen.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    readTextDFMLines(text.split(u'\n'), info.fileName());
}

// Goes through the form line by line. komponenten holds the names of the open objects, the
// innermost last; the first object names the form. Texts are handed to erfasse, which adds or
// removes rows under the form, the innermost object and the property name.
void TSprachenStrings::readTextDFMLines(const QStringList& zeilen, const QString& dateiname) {
    QString formular;
    QStringList komponenten;
    // Inside a collection ("Name = <" ... "end>") its items close with "end" as well.
    bool inSammlung = false;
    bool inSpalten = false;
    int itemTiefe = 0;
    // The items of a collection are numbered; a column's caption belongs to the column of its number.
    int itemNummer = -1;
    const auto erfasse = [&](const QString& eigenschaft, int index, const QString& wert) {
        if (wert.isEmpty() || komponenten.isEmpty())
            return;
        const QString komponente = komponenten.last();
        // With one open object the property belongs to the form itself, which is stored with an
        // empty control name.
        const QString control = komponenten.size() == 1 ? QString() : komponente;
        // A text equal to the name of the form or component is taken for the preset caption and
        // not collected.
        if (wert == formular || wert == komponente)
            return;
        const TControlKomponentenArt art = GetKomponentenArt(eigenschaft);
        if (Subtractive) {
            std::erase_if(Liste, [&](const auto& z) {
                return z->Formular == formular && z->ControlName == control && z->KomponentenArt == art &&
                       z->Index == index && z->Uebersetzungen[sprDeutsch] == wert;
            });
            return;
        }
        if (!Exists(formular, control, wert, art, index, sprDeutsch))
            Add(std::make_unique<TSprachenString>(formular, control, art, index, sprDeutsch, wert,
                                                  dateiname));
    };

    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QString zeile = zeilen[z].trimmed();
        // All three words open a block that closes with "end". Each must put a name on the stack,
        // or the later "end" would remove the wrong component.
        if (zeile.startsWith(QLatin1String("object ")) || zeile.startsWith(QLatin1String("inherited ")) ||
            zeile.startsWith(QLatin1String("inline "))) {
            // From "object Button1: TButton" the part behind the first blank is kept, and of that
            // the part before the colon: "Button1".
            QString rest = zeile.section(u' ', 1);
            const QString name = rest.section(u':', 0, 0).trimmed();
            if (formular.isEmpty())
                formular = name;
            komponenten.append(name);
            continue;
        }
        if (zeile == QLatin1String("item")) {
            if (inSammlung) {
                ++itemTiefe;
                ++itemNummer;
            }
            continue;
        }
        // Closes the last item and the collection in one line, so the depth is set back to 0
        // instead of being counted down.
        if (zeile == QLatin1String("end>")) {
            inSammlung = false;
            inSpalten = false;
            itemTiefe = 0;
            continue;
        }
        if (zeile == QLatin1String("end")) {
            // Inside a collection an "end" belongs to the open item. Without this test it would
            // take the enclosing component off the stack, and the texts after it would go to the
            // wrong control.
            if (inSammlung && itemTiefe > 0)
                --itemTiefe;
            else if (!komponenten.isEmpty())
                komponenten.removeLast();
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1String(" = "));
        // A value that starts on the next line leaves just "Caption =" after trimming, without the
        // blank behind the sign. Such lines must pass as well.
        if (gleich < 0 && !zeile.endsWith(QLatin1String(" ="))) {
            continue;
        }
        const QString name = gleich >= 0 ? zeile.left(gleich).trimmed() : zeile.chopped(2).trimmed();
        QString wert = gleich >= 0 ? zeile.mid(gleich + 3).trimmed() : QString();
        // Inside "Columns" a property gets the prefix once: "Caption" becomes "Column.Caption", so
        // it is looked up as a kind separate from the caption of a control.
        const QString eigenschaft =
            inSpalten && !name.startsWith(QLatin1String("Column.")) ? QStringLiteral("Column.") + name : name;
        if (wert == QLatin1String("{") || wert.startsWith(u'{')) {
            // A binary block: skipped up to its closing brace.
            while (z < zeilen.size() && !zeilen[z].contains(u'}'))
                ++z;
            continue;
        }
        if (wert == QLatin1String("<")) {
            // Only a bare "<" opens a collection. An empty one, written "<>", has no "end>" and
            // must not set the state; it falls through and is dismissed as no literal. The number
            // starts at -1 so that the first item gets 0.
            inSammlung = true;
            inSpalten = name == QLatin1String("Columns");
            itemTiefe = 0;
            itemNummer = -1;
            continue;
        }
        if (wert.startsWith(u'(')) {
            // An item list: one literal per line, each with its index, up to the closing parenthesis.
            QString eintrag = wert.mid(1).trimmed();
            int index = 0;
            for (;;) {
                bool ende = eintrag.endsWith(u')');
                if (ende)
                    eintrag.chop(1);
                // Joins an entry that continues on the next line: "'abc' +" followed by "'def')"
                // becomes "'abc' 'def'", decoded as "abcdef". The closing parenthesis is looked
                // for again after each added line, because it may stand behind the last part.
                while (eintrag.endsWith(u'+') && z + 1 < zeilen.size() && !ende) {
                    eintrag = eintrag.chopped(1) + zeilen[++z].trimmed();
                    ende = eintrag.endsWith(u')');
                    if (ende)
                        eintrag.chop(1);
                }
                QString dekodiert;
                // Nothing behind the opening parenthesis, or a closing one alone on its line, is
                // no entry and takes no number. An entry that is no plain literal is not collected
                // but still counts, so the entries after it keep their positions.
                if (!eintrag.trimmed().isEmpty()) {
                    if (dekodiereLiteral(eintrag, dekodiert))
                        erfasse(eigenschaft, index, dekodiert);
                    ++index;
                }
                if (ende || z + 1 >= zeilen.size())
                    break;
                eintrag = zeilen[++z].trimmed();
            }
            continue;
        }
        // A value over several lines: parts joined with "+", or starting on the next line.
        while ((wert.isEmpty() || wert.endsWith(u'+')) && z + 1 < zeilen.size()) {
            // Only a line beginning with an apostrophe or "#" continues the value. Anything else
            // is left for the main loop, which would otherwise miss a property or an "end".
            const QString naechste = zeilen[z + 1].trimmed();
            if (!naechste.startsWith(u'\'') && !naechste.startsWith(u'#'))
                break;
            wert += naechste;
            ++z;
        }
        QString dekodiert;
        // Inside an item the number of the item becomes the index, so the second column stores its
        // caption with index 1. Ordinary properties have index 0.
        if (dekodiereLiteral(wert, dekodiert))
            erfasse(eigenschaft, inSammlung && itemTiefe > 0 ? itemNummer : 0, dekodiert);
    }
}

void TSprachenStrings::ReadBinaryDFM(const QString& Datei) {
    // The converter is an outside program of the Windows tool chain; where it does not exist, the
    // converted file is missing and reported as unreadable below.
    const QString ordner = QCoreApplication::applicationDirPath();
    QProcess::startDetached(QDir(ordner).filePath(QStringLiteral("convert.exe")), {Datei}, ordner);
    TSystemTools::Pause(1000);
    // The last four characters, ".dfm", give way to ".txt"; max keeps the length from going below
    // 0 for very short names. The text file is only an intermediate step and is removed after
    // reading.
    const QString txt = Datei.left(std::max<qsizetype>(Datei.size() - 4, 0)) + QStringLiteral(".txt");
    ReadTextDFM(txt);
    QFile::remove(txt);
}

// Collects the visible texts of a page as rows of kind ckaHTMLElement with empty form and control
// names. TranslateHTML looks for that kind together with the file name.
void TSprachenStrings::ReadHTML(const QString& Datei) {
    const QString text = leseText(Datei).text;
    // Pages take no part in a subtractive scan; their rows stay.
    if (Subtractive)
        return;
    const QString dateiname = QFileInfo(Datei).fileName();
    THTMLCode html;
    html.Parse(text);
    for (int t = 0; t < html.GetTagCount(); ++t) {
        const QString inhalt = html.GetTags(t)->Inhalt;
        if (TrimControl(THTMLCode::HTMLDecode(THTMLCode::FilterInnerTags(inhalt))).isEmpty())
            continue;
        const QString einfach = einfacheBlanks(inhalt);
        // The texts between the tags of the content, and the text after its last tag.
        QStringList stuecke;
        qsizetype ab = 0;
        qsizetype p;
        // Cuts the content at its inner tags: "Hallo <b>Welt</b>!" gives "Hallo ", "Welt" and,
        // after the loop, "!".
        while ((p = einfach.indexOf(u'<', ab)) >= 0) {
            stuecke.append(einfach.mid(ab, p - ab));
            const qsizetype q = einfach.indexOf(u'>', p);
            // If a tag is never closed, the rest of the content is given up: the last piece
            // becomes empty and is skipped below.
            if (q < 0) {
                ab = einfach.size();
                break;
            }
            ab = q + 1;
        }
        stuecke.append(einfach.mid(ab));
        for (const QString& roh : std::as_const(stuecke)) {
            const QString stueck = TrimControl(THTMLCode::HTMLDecode(roh));
            if (stueck.isEmpty())
                continue;
            // The table may hold the text in quoted form, with outer quotes and inner ones
            // doubled. Both forms are looked up, so that such a text is not added a second time.
            QString zitiert = stueck;
            zitiert = u'"' + zitiert.replace(u'"', QStringLiteral("\"\"")) + u'"';
            if (Exists(dateiname, stueck, sprDeutsch) || Exists(dateiname, zitiert, sprDeutsch))
                continue;
            Add(std::make_unique<TSprachenString>(QString(), QString(), ckaHTMLElement, 0, sprDeutsch, stueck,
                                                  dateiname));
        }
    }
}

// Writes a translated copy of the page to Ziel, stored in the same way as the source. Rows are
// found by the file name of Quelle and by their text in AlteSprache, so that language must be the
// one the page is written in. Texts without a translation are copied unchanged.
void TSprachenStrings::TranslateHTML(const QString& Quelle, const QString& Ziel, TSprachen Sprache,
                                     TSprachen AlteSprache) {
    const GelesenerText gelesen = leseText(Quelle);
    const QString dateiname = QFileInfo(Quelle).fileName();
    const QString seite = einfacheBlanks(gelesen.text);

    const auto ersatzFuer = [&](const QString& stueck, QString& ersatz) {
        for (const auto& z : Liste) {
            if (z->KomponentenArt != ckaHTMLElement || z->Dateiname != dateiname ||
                z->Uebersetzungen[Sprache].isEmpty())
                continue;
            QString alt = z->Uebersetzungen[AlteSprache];
            alt.remove(u'"');
            // The table text is brought to the same blanks as the page before the comparison,
            // since the page went through einfacheBlanks as well. The first matching row wins.
            if (TrimControl(einfacheBlanks(alt)) != stueck)
                continue;
            ersatz = AppliedText(*z, Sprache);
            return true;
        }
        return false;
    };

    // Every text between two tags is translated at its own place, so a text that also appears in an
    // attribute or earlier on the page is left alone there.
    QString ergebnis;
    ergebnis.reserve(seite.size());
    qsizetype ab = 0;
    for (;;) {
        const qsizetype zu = seite.indexOf(u'>', ab);
        if (zu < 0)
            break;
        const qsizetype auf = seite.indexOf(u'<', zu + 1);
        if (auf < 0)
            break;
        // Copies everything up to and including ">" and then deals with the text before the next
        // "<". For "<p>Hallo</p>" zu is 2 and auf is 8: "<p>" is copied, "Hallo" is looked up, and
        // the next round starts at 8.
        ergebnis += QStringView(seite).mid(ab, zu + 1 - ab);
        const QString roh = seite.mid(zu + 1, auf - zu - 1);
        const QString kern = TrimControl(roh);
        QString ersatz;
        if (!kern.isEmpty() && ersatzFuer(TrimControl(THTMLCode::HTMLDecode(kern)), ersatz)) {
            // The replacement takes the place of the core only; the blanks around it stay, so
            // words do not run into neighbouring tags.
            const qsizetype vorne = roh.indexOf(kern);
            ergebnis += roh.left(vorne) + ersatz + roh.mid(vorne + kern.size());
        } else {
            ergebnis += roh;
        }
        ab = auf;
    }
    // The loop stops when no further text between two tags follows. What is left, such as the last
    // closing tag, is added here; a page without tags arrives here whole.
    ergebnis += QStringView(seite).mid(ab);
    schreibeText(Ziel, ergebnis, gelesen.ablage);
}

// Reads one folder without its subfolders. The names are sorted, so the rows come in the same
// order on each run, forms first, then units, then pages.
void TSprachenStrings::ReadDirectory(const QString& Dir, bool PAS, bool DFM, bool HTML) {
    const QDir ordner(Dir);
    if (DFM) {
        for (const QString& name : ordner.entryList({QStringLiteral("*.dfm")}, QDir::Files, QDir::Name)) {
            const QString datei = ordner.filePath(name);
            if (istBinaeresFormular(datei))
                ReadBinaryDFM(datei);
            else
                ReadTextDFM(datei);
        }
    }
    if (PAS) {
        for (const QString& name : ordner.entryList({QStringLiteral("*.pas")}, QDir::Files, QDir::Name))
            ReadPas(ordner.filePath(name));
    }
    if (HTML) {
        for (const QString& name : ordner.entryList({QStringLiteral("*.htm*")}, QDir::Files, QDir::Name))
            ReadHTML(ordner.filePath(name));
    }
}

// Reads the units that a project file lists in the form "Main in 'Main.pas'", each with its form
// if there is one. Returns the paths in the order of reading, a form directly after its unit. A
// listed unit that cannot be opened ends the run with the exception from ReadPas.
QStringList TSprachenStrings::ReadDPR(const QString& Datei) {
    const QString text = leseText(Datei).text;
    const QDir projektOrdner = QFileInfo(Datei).absoluteDir();
    QStringList gelesen;
    const QStringList zeilen = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& zeile : zeilen) {
        if (!zeile.contains(QLatin1String(" in '")))
            continue;
        // The path stands between the first two apostrophes of the line; a line with only one is
        // passed over.
        const qsizetype a = zeile.indexOf(u'\'');
        const qsizetype b = zeile.indexOf(u'\'', a + 1);
        if (b < 0)
            continue;
        QString pfad = zeile.mid(a + 1, b - a - 1);
        pfad.replace(u'\\', u'/');
        // A drive letter or a leading slash marks a full path. Other paths are relative to the
        // folder of the project file, not to the current folder.
        const bool absolut = (pfad.size() > 1 && pfad[1] == u':') || pfad.startsWith(u'/');
        if (!absolut)
            pfad = projektOrdner.filePath(pfad);
        ReadPas(pfad);
        gelesen.append(pfad);
        // Swaps the last three letters, so "Main.pas" becomes "Main.dfm". Units without a form are
        // common, hence the test for the file before it is read.
        const QString formular = pfad.left(std::max<qsizetype>(pfad.size() - 3, 0)) + QStringLiteral("dfm");
        if (QFileInfo::exists(formular)) {
            if (istBinaeresFormular(formular))
                ReadBinaryDFM(formular);
            else
                ReadTextDFM(formular);
            gelesen.append(formular);
        }
    }
    return gelesen;
}
