#pragma once

// The language-string table of the utility library: rows that name a place in the user interface (a
// property of a component on a form, an element of a string array, or a text of an HTML page) and
// carry that place's text in 26 languages. Applying rows to a form lives in
// foundation/gui/SprachenStringsForms.h; everything here works without widgets.

#include "foundation/TervaneClasses.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QIODevice;

enum TSprachen : int {
    sprUndefiniert = 0,
    sprDeutsch = 1,
    sprEnglisch = 2,
    sprFranzoesisch = 3,
    sprNiederlaendisch = 4,
    sprItalienisch = 5,
    sprDaenisch = 6,
    sprNorwegisch = 7,
    sprFinnisch = 8,
    sprSpanisch = 9,
    sprGriechisch = 10,
    sprTuerkisch = 11,
    sprPolnisch = 12,
    sprUngarisch = 13,
    sprTschechisch = 14,
    sprRussisch = 15,
    sprSchwedisch = 16,
    sprSlowenisch = 17,
    sprKroatisch = 18,
    sprLitauisch = 19,
    sprEstnisch = 20,
    sprLettisch = 21,
    sprSerbisch = 22,
    sprRumaenisch = 23,
    sprSlowakisch = 24,
    sprBulgarisch = 25,
};
inline constexpr int SprachenAnzahl = 26;

// German names of the languages, indexed by TSprachen; they head the columns of the table file.
inline const std::array<QString, SprachenAnzahl> SprachenNamen{
    QStringLiteral("Undefiniert"), QStringLiteral("Deutsch"),        QStringLiteral("Englisch"),
    QStringLiteral("Französisch"), QStringLiteral("Niederländisch"), QStringLiteral("Italienisch"),
    QStringLiteral("Dänisch"),     QStringLiteral("Norwegisch"),     QStringLiteral("Finnisch"),
    QStringLiteral("Spanisch"),    QStringLiteral("Griechisch"),     QStringLiteral("Türkisch"),
    QStringLiteral("Polnisch"),    QStringLiteral("Ungarisch"),      QStringLiteral("Tschechisch"),
    QStringLiteral("Russisch"),    QStringLiteral("Schwedisch"),     QStringLiteral("Slowenisch"),
    QStringLiteral("Kroatisch"),   QStringLiteral("Litauisch"),      QStringLiteral("Estnisch"),
    QStringLiteral("Lettisch"),    QStringLiteral("Serbisch"),       QStringLiteral("Rumänisch"),
    QStringLiteral("Slowakisch"),  QStringLiteral("Bulgarisch")};

// Native names of the languages, indexed by TSprachen.
inline const std::array<QString, SprachenAnzahl> SprachenMutterNamen{
    QStringLiteral("Undefiniert"), QStringLiteral("Deutsch"),    QStringLiteral("English"),
    QStringLiteral("Français"),    QStringLiteral("Nederlands"), QStringLiteral("Italiano"),
    QStringLiteral("Dansk"),       QStringLiteral("Norwegian"),  QStringLiteral("Finnish"),
    QStringLiteral("Español"),     QStringLiteral("Greek"),      QStringLiteral("Türkçe"),
    QStringLiteral("Polski"),      QStringLiteral("Magyar"),     QStringLiteral("Cesky"),
    QStringLiteral("Russkiy"),     QStringLiteral("Swenska"),    QStringLiteral("Slovenšcina"),
    QStringLiteral("Hrvatski"),    QStringLiteral("Lietuviu"),   QStringLiteral("Eesti"),
    QStringLiteral("Latviešu"),    QStringLiteral("Srpski"),     QStringLiteral("Româna"),
    QStringLiteral("Slovencina"),  QStringLiteral("Bulgaria")};

// Windows primary language id of each language (0: none).
inline constexpr std::array<quint16, SprachenAnzahl> SprachenWindowsIDs{
    0, 7, 9, 12, 19, 16, 6, 20, 11, 10, 8, 31, 21, 14, 5, 25, 29, 36, 26, 39, 37, 38, 26, 24, 27, 0};

// Font character set of texts in each language, as the Windows font character-set numbers
// (1 default, 161 Greek, 162 Turkish, 238 East European, 204 Cyrillic, 186 Baltic).
inline constexpr std::array<quint8, SprachenAnzahl> SprachenCharsets{
    1,   1,   1,   1, 1,   1,   1,   1,   1,   1,   161, 162, 238,
    238, 238, 204, 1, 238, 238, 186, 186, 186, 238, 238, 238, 204};

enum TSprachenStringArt : int { ssaControl = 0, ssaPointer = 1 };

enum TControlKomponentenArt : int {
    ckaUndefiniert = 0,
    ckaHTMLElement = 1,
    ckaCaption = 2,
    ckaText = 3,
    ckaHint = 4,
    ckaFontName = 5,
    ckaLinesStrings = 6,
    ckaTabActiveFontName = 7,
    ckaItemsStrings = 8,
    ckaEditMask = 9,
    ckaTitle = 10,
    ckaFilter = 11,
    ckaDefaultExt = 12,
    ckaFileName = 13,
    ckaPasswordChar = 14,
    ckaDefFontName = 15,
    ckaDefPreFontName = 16,
    ckaInitialDir = 17,
    ckaTabHintsStrings = 18,
    ckaHeaderCaption = 19,
    ckaColumnCaption = 20,
    ckaColumnWideText = 21,
    ckaHeaderFontName = 22,
    ckaWideDefaultText = 23,
    ckaEditLabelCaption = 24,
};
inline constexpr int KomponentenArtAnzahl = 25;

// The kind strings that name a kind in the table file, indexed by TControlKomponentenArt.
inline const std::array<QString, KomponentenArtAnzahl> KomponentenStrings{
    QStringLiteral("Undefiniert"),
    QStringLiteral("HTML-Element"),
    QStringLiteral("Caption"),
    QStringLiteral("Text"),
    QStringLiteral("Hint"),
    QStringLiteral("Font.Name"),
    QStringLiteral("Lines.Strings"),
    QStringLiteral("TabActiveFont.Name"),
    QStringLiteral("Items.Strings"),
    QStringLiteral("EditMask"),
    QStringLiteral("Title"),
    QStringLiteral("Filter"),
    QStringLiteral("DefaultExt"),
    QStringLiteral("FileName"),
    QStringLiteral("PasswordChar"),
    QStringLiteral("DefFontName"),
    QStringLiteral("DefPreFontName"),
    QStringLiteral("InitialDir"),
    QStringLiteral("TabHints.Strings"),
    QStringLiteral("HeaderCaption"),
    QStringLiteral("Column.Caption"),
    QStringLiteral("Column.WideText"),
    QStringLiteral("Header.Font.Name"),
    QStringLiteral("WideDefaultText"),
    QStringLiteral("EditLabel.Caption")};

// The texts of one row in every language; empty means "no text in this language", "@@" stands for
// the empty text.
using TSprachenfeld = std::array<QString, SprachenAnzahl>;

// One row of the table.
class TSprachenString {
public:
    // A property of a component on a form; an empty Control names the form itself.
    TSprachenString(const QString& Formular, const QString& Control, TControlKomponentenArt KomponentenArt,
                    int Index, TSprachen Sprache, const QString& Text, const QString& Dateiname);
    // An element of a string array.
    TSprachenString(TSprachen Sprache, const QString& Text, const QString& Dateiname,
                    const QString& ArrayName, int ElementNummer);

    TSprachenStringArt Art = ssaControl;
    QString ControlName;
    QString Dateiname;
    QString Formular;
    int Index = 0;
    QString Inhalt;
    TControlKomponentenArt KomponentenArt = ckaUndefiniert;
    void* P = nullptr;
    // The language last applied from this row.
    TSprachen Sprache = sprUndefiniert;
    TSprachenfeld Uebersetzungen;
};

class TSprachenStrings {
public:
    TSprachenStrings();
    ~TSprachenStrings();
    TSprachenStrings(const TSprachenStrings&) = delete;
    TSprachenStrings& operator=(const TSprachenStrings&) = delete;

    // The list of rows; the table owns them.
    int Count() const { return static_cast<int>(Liste.size()); }
    TSprachenString* Items(int Index) const;
    int Add(std::unique_ptr<TSprachenString> Item);
    void Clear();

    bool Exists(const QString& Formular, const QString& Control, const QString& Text,
                TControlKomponentenArt Art, int Index, TSprachen Sprache) const;
    bool Exists(const QString& Datei, const QString& Text, TSprachen Sprache) const;
    void Delete(const QString& Formular, const QString& Control, const QString& Dateiname, int Index);
    void SetLanguage(TSprachen Sprache);
    float GetTranslationRate(TSprachen Sprache) const;
    bool IsTranslated(TSprachen Sprache, float Rate) const;

    // The table file: tab-separated, no text delimiter, a header row, 26 language columns.
    std::unique_ptr<TCSVFile> AsCSV() const;
    void SaveAsCSV(const QString& Datei) const;
    void LoadCSV(const QString& Datei, TTextEncoding Encoding);
    void LoadFromStream(QIODevice& Stream);
    void TakeFromString(const QString& S);

    void TranslateArray(QStringList& Feld, TSprachen Sprache, const QString& ArrayName,
                        const QString& Dateiname);
    void TranslateArray2(QStringList& Feld, TSprachen Sprache, const QString& ArrayName, int IndexStart,
                         const QString& Dateiname);
    // Translates CResourceStrings(); the dialogs show them once the widget side has redirected their
    // texts (foundation/gui/SprachenStringsForms.h).
    void TranslateResources(TSprachen Sprache);

    // The text of a row in a language as it is applied: "@@" gives the empty text, UTF8 decodes.
    QString AppliedText(const TSprachenString& Row, TSprachen Sprache) const;

    // Scanners that collect German rows from the sources of a program, and the HTML translation.
    void TranslateHTML(const QString& Quelle, const QString& Ziel, TSprachen Sprache, TSprachen AlteSprache);
    void ReadDirectory(const QString& Dir, bool PAS, bool DFM, bool HTML);
    // Returns the scanned files; the clipboard of the original tool is the caller's matter here.
    QStringList ReadDPR(const QString& Datei);
    void ReadPas(const QString& Datei);
    void ReadTextDFM(const QString& Datei);
    void ReadBinaryDFM(const QString& Datei);
    void ReadHTML(const QString& Datei);

    static TControlKomponentenArt GetKomponentenArt(const QString& K);
    static QString GetKomponentenString(TControlKomponentenArt K);
    static QString TSprachenToString(TSprachen Sprache, bool Muttersprache);
    static TSprachen StringToTSprachen(const QString& S, bool Muttersprache);
    static quint16 TSprachenToWord(TSprachen Sprache);
    static TSprachen WordToTSprachen(quint16 Lang);

    // The scanners remove found rows instead of adding them.
    bool Subtractive = false;
    // Project word of the project-specific markers of the scanners.
    QString ProjectSpecific;
    // Stored texts are UTF-8 byte sequences (one character per byte) and are decoded when applied.
    bool UTF8 = false;
    // Kept as a plain setting; no operation reads it.
    int TargetCodePage = 1252;

private:
    void loadRows(const TCSVFile& CSV);
    void readTextDFMLines(const QStringList& zeilen, const QString& dateiname);
    void collectPasText(const QString& text, const QString& arrayName, int element, const QString& dateiname);

    std::vector<std::unique_ptr<TSprachenString>> Liste;
};

// The one table of the program.
TSprachenStrings& SprachStrings();

// The current language; starts as sprUndefiniert.
void SetCurrentLanguage(TSprachen Value);
TSprachen GetCurrentLanguage();

// The 17 texts of the message dialogs: captions for warning, error, information and confirmation;
// buttons yes, no, OK, cancel, help; no help available; help caption; buttons abort, retry, ignore,
// all, no to all, yes to all.
QStringList& CResourceStrings();
inline constexpr int CResourceStringsAnzahl = 17;
