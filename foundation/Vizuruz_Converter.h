#pragma once

// XML kept as plain text: domain classes append elements to a string and read values back by
// searching for an element's tags; only lists of repeated elements go through a parser. The same
// class loads and saves the program's text files (byte-order mark detection, UTF-16, UTF-8 or ANSI,
// optionally scrambled so that project and settings files cannot be read in an editor).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <type_traits>

// Malformed XML met by the list reader; the one failure of this unit that reaches its caller.
class EQuiranXmlFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a write failed, so that a message can name the real cause.
enum class t_Schreibfehler {
    KEINER = 0,
    DATENTRAEGER_VOLL, // no space left on the device, or the disk quota is used up
    NAME_ZU_LANG,      // a file name or path longer than the file system allows
    KEIN_ZUGRIFF,      // no permission, or a read-only file system
    VERKNUEPFUNG,      // a symbolic link stands at the file's name
    BELEGT,            // another instance of the program kept the save folder for its own save or rename
    ANDERER,
};

struct t_Schreibergebnis {
    t_Schreibfehler fehler = t_Schreibfehler::KEINER;
    // The system's own text of the failure (for the console), or the program's text of a failure no
    // system error number names; empty after a write that worked.
    QString meldung;
    // The system error number (errno) of the failure; 0 where none names it. Messages tell it in the
    // user's language (systemfehlerText in foundation/QuiranTools.h), never by meldung.
    int fehlernummer = 0;
    bool ok() const { return fehler == t_Schreibfehler::KEINER; }
};

// Writes bytes to path all or nothing: the new file replaces the previous one in one step, and only
// once every byte has reached the disk; after any failure the previous file is as it was. A symbolic
// link at path is never written through (VERKNUEPFUNG), a folder at path or an empty path fail. Every
// file the program writes goes through here. Before it writes, it removes the temporary files that
// killed writes left in path's folder (QuiranTemporaerdatei.h) and those that writes of earlier
// builds left of path. Never throws.
t_Schreibergebnis schreibeAtomar(const QString& path, const QByteArray& bytes);

// The cause behind a system error number (errno) of a failed file operation.
t_Schreibfehler schreibfehlerAus(int fehlernummer);
// The result of a file operation that failed with the system error number fehlernummer.
t_Schreibergebnis schreibergebnisAus(int fehlernummer);

class TVizuruz {
public:
    // Codes of the encoding detection, from the first bytes of a file.
    enum Textkodierung : int {
        KODIERUNG_ANSI = 0,
        KODIERUNG_UTF8 = 1,
        KODIERUNG_UTF16LE = 2,
        KODIERUNG_UTF16BE = 3,
        KODIERUNG_UTF32LE = 4,
        KODIERUNG_UTF32BE = 5,
        KODIERUNG_RTF = 6,
    };

    // Loads the text of Path (or fetches it as a web page with FromHTTP) into Content.
    TVizuruz(const QString& Path, bool Kodiert, QString& Content, bool& Error, bool FromHTTP);

    // Writes Text scrambled as UTF-16 over the file this instance loaded; Error when there is none.
    void saveFile(const QString& Text, bool& Error) const;

    static QString xmlTag(const QString& tag, const QString& value, bool maskiereValue);
    // The element tag holding the elements of a list's entries one after another, each as element
    // writes it (a member of the entries' class; the list holds pointers to them).
    template <class Liste, class Element>
    static QString listenXML(const QString& tag, const Liste& liste, Element element) {
        QString xml;
        for (const auto& e : liste)
            xml += std::invoke(element, *e);
        return xmlTag(tag, xml, false);
    }
    // The opening and the closing tag of an element whose content is appended in between: a large
    // content is then never copied into its element.
    static void oeffneXML(QString& xml, const QString& tag);
    static void schliesseXML(QString& xml, const QString& tag);
    static void addXML(QString& xml, const QString& tag, const QString& value, bool maskiereValue);
    static void addXML(QString& xml, const QString& tag, int value);
    static void addXML(QString& xml, const QString& tag, double value, quint8 Decimals);
    static void addXML(QString& xml, const QString& tag, const QDateTime& value);
    static void addXML(QString& xml, const QString& tag, bool value);
    // A text value without its masking flag would otherwise be written as the Boolean 1.
    template <typename T>
    requires std::is_pointer_v<T>
    static void addXML(QString& xml, const QString& tag, T value) = delete;
    // An integer with a second argument would otherwise be written as a real.
    template <typename T, typename U>
    requires std::is_integral_v<T>
    static void addXML(QString& xml, const QString& tag, T value, U Decimals) = delete;

    static QString maskiere(const QString& text);
    static QString demaskiere(const QString& text);

    static QString contentOfXmlTag(const QString& tag, const QString& xml, bool demaskiereValue);
    static bool contentOfXmlTagBool(const QString& tag, const QString& xml);
    static int contentOfXmlTagInt(const QString& tag, const QString& xml);
    static double contentOfXmlTagDbl(const QString& tag, const QString& xml);
    static QDateTime contentOfXmlTagDateTime(const QString& tag, const QString& xml);
    // Throws EQuiranXmlFehler when the content of the element is not well-formed.
    static QStringList contentListOfXmlTag(const QString& tag, const QString& xml,
                                           const QString& elementTags);

    static QString convert(QString Text);
    static QString unConvert(QString Text);

    static int erkenneTextkodierung(const QString& Path);

    static bool load(const QString& Path, bool kodiert, QString& Content, bool FromHTTP);
    // Loads a scrambled file of the program (project files, settings) and gives the content of its
    // outer element tag; False when the file cannot be read or does not hold that whole element (a
    // cut-off, foreign or unscrambled file), so that a damaged file is never taken for an empty one.
    static bool loadElement(const QString& Path, const QString& tag, QString& Content);
    // The file loadElement reads, whole, when it holds that whole element: Content is the file's text,
    // the element and blanks around it. Nothing is copied out of it (a parts file holds millions of
    // characters).
    static bool loadDokument(const QString& Path, const QString& tag, QString& Content);
    // The text of a file's bytes as load reads them (kodiert: scrambled); false for bytes no file of the
    // program holds (UTF-16 of an odd length).
    static bool dekodiere(const QByteArray& bytes, bool kodiert, QString& Content);
    // loadElement for the bytes of a file read already.
    static bool elementAus(const QByteArray& bytes, const QString& tag, QString& Content);
    // How the bytes of a scrambled file of the program hold the whole element tag, as loadDokument
    // reads them: GANZ where they do, otherwise why not.
    enum class t_Dokumentbefund {
        GANZ,
        LEER,            // nothing but blanks, or no bytes at all
        ENDET_VORZEITIG, // the element opens and its end is missing (cut off, also inside a character)
        FREMD,           // the text does not begin with the element: a foreign or unscrambled file
    };
    static t_Dokumentbefund pruefeDokument(const QByteArray& bytes, const QString& tag);
    static void saveFile(const QString& Text, bool& Error, const QString& Path, bool konvertieren,
                         bool toUtf8);
    // The scrambled (konvertieren) or plain UTF-16 file of saveFile, with the cause of a failure.
    static t_Schreibergebnis schreibeDatei(const QString& Text, const QString& Path, bool konvertieren);
    // The bytes schreibeDatei writes.
    static QByteArray dateiInhalt(const QString& Text, bool konvertieren);
    static bool saveFile(const QString& Text, const QString& Path, const QString& FileName,
                         bool konvertieren);
    static void saveAnsiFile(const QByteArray& Text, bool& Error, const QString& Path, bool konvertieren);
    static bool saveAnsiFile(const QByteArray& Text, const QString& Path, const QString& FileName,
                             bool konvertieren);

    static QString getHTML(const QString& AUrl);
    static QString indentXML(const QString& xml);

private:
    QString Path;
};

inline QString xmlTag(const QString& tag, const QString& value, bool maskiereValue) {
    return TVizuruz::xmlTag(tag, value, maskiereValue);
}
inline void oeffneXML(QString& xml, const QString& tag) {
    TVizuruz::oeffneXML(xml, tag);
}
inline void schliesseXML(QString& xml, const QString& tag) {
    TVizuruz::schliesseXML(xml, tag);
}
inline void addXML(QString& xml, const QString& tag, const QString& value, bool maskiereValue) {
    TVizuruz::addXML(xml, tag, value, maskiereValue);
}
inline void addXML(QString& xml, const QString& tag, int value) {
    TVizuruz::addXML(xml, tag, value);
}
inline void addXML(QString& xml, const QString& tag, double value, quint8 Decimals) {
    TVizuruz::addXML(xml, tag, value, Decimals);
}
inline void addXML(QString& xml, const QString& tag, const QDateTime& value) {
    TVizuruz::addXML(xml, tag, value);
}
inline void addXML(QString& xml, const QString& tag, bool value) {
    TVizuruz::addXML(xml, tag, value);
}
template <typename T>
requires std::is_pointer_v<T>
void addXML(QString& xml, const QString& tag, T value) = delete;
template <typename T, typename U>
requires std::is_integral_v<T>
void addXML(QString& xml, const QString& tag, T value, U Decimals) = delete;

inline QString contentOfXmlTag(const QString& tag, const QString& xml, bool demaskiereValue) {
    return TVizuruz::contentOfXmlTag(tag, xml, demaskiereValue);
}
inline bool contentOfXmlTagBool(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagBool(tag, xml);
}
inline int contentOfXmlTagInt(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagInt(tag, xml);
}
inline double contentOfXmlTagDbl(const QString& tag, const QString& xml) {
    return TVizuruz::contentOfXmlTagDbl(tag, xml);
}
inline QStringList contentListOfXmlTag(const QString& tag, const QString& xml, const QString& elementTags) {
    return TVizuruz::contentListOfXmlTag(tag, xml, elementTags);
}
