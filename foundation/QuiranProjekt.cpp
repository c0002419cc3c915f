/*
 * Holds the header fields of a project and carries them between their displayed form and the
 * stored XML. createXML writes six fields and turns the date from the user's locale into
 * yyyy-MM-dd; loadFromXML reads them back and reverses that. The project number leads to the
 * project's folder and file, so a number passing through the setter is cleaned first. The number
 * at loading or at the last rename is kept beside the current one, and comparing the two tells
 * whether a save goes to a new name.
 */
#include "foundation/QuiranProjekt.h"

#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <utility>

namespace {

// Tests one UTF-16 unit by its code. The space (32) counts as forbidden like the slash (47) and
// backslash (92), while letters, umlauts and the full stop pass.
bool istVerboten(char16_t c) {
    switch (c) {
    case 32:
    case 34:
    case 39:
    case 43:
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case 91:
    case 92:
    case 93:
    case 94:
    case 124:
    case 42:
    case 47:
    case 63:
        return true;
    default:
        // A file name cannot hold a null character either.
        return c == 0;
    }
}

// The locale's short date format with the year in four digits: a two-digit year reads back as a
// year of the 1900s.
QString datumsFormat() {
    // "dd.MM.yy" becomes "dd.MM.yyyy"; the check comes first because replacing "yy" inside "yyyy"
    // would double the year to eight letters.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// A date format that reads a day or month given with one digit as well as with two.
QString ohneFuehrendeNullen(const QString& format) {
    // Walks the format in runs of equal characters and shortens only runs of exactly two d or M:
    // "dd.MM.yyyy" gives "d.M.yyyy", while a month name such as "MMM" stays whole.
    QString res;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == format.at(i))
            ++n;
        const bool zweistellig = n == 2 && (format.at(i) == u'd' || format.at(i) == u'M');
        res += zweistellig ? QString(format.at(i)) : format.mid(i, n);
        i += n;
    }
    return res;
}

const QString ISO_DATUM = QStringLiteral("yyyy-MM-dd");

// The pattern demands the full digit form before parsing; a text like "2024-02-30" passes it but
// still comes back as an invalid date.
QDate isoDatum(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return muster.match(text).hasMatch() ? QDate::fromString(text, ISO_DATUM) : QDate();
}

} // namespace

// The order matters: pairs are reduced to LF before single CRs, otherwise one CR LF would end up
// as two breaks. Text that already has CR LF comes out unchanged.
QString zeilenumbruecheCrLf(const QString& text) {
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

TQuiranProjekt::TQuiranProjekt(TQuiranTools* toolsObject, const QString& bezeichnung, const QString& datum,
                               const QString& beschreibung, const QString& bearbeiter, const QString& adresse,
                               const QString& projektnummer, bool ersterAufruf, bool loadFromQuiran4I) {
    Q_UNUSED(ersterAufruf);
    addObj(toolsObject);
    QString nummer = projektnummer;
    QString titel = bezeichnung;
    // Without a number the cleaned title takes its place and the title is emptied: "Haus 5/2"
    // becomes number "Haus_5_2".
    if (nummer.isEmpty()) {
        nummer = bereinigeNummer(titel);
        titel.clear();
    }
    // This branch goes through the setters, which clean the number and normalise the address's
    // line breaks, and leaves the old number empty, so that saveUnderNewProjectname answers true.
    // The other branch takes the values as they are and treats the number as the one already saved
    // under.
    if (loadFromQuiran4I) {
        setProjektnummer(nummer);
        oldProjektnummer.clear();
        setBezeichnung(titel);
        setDatum(datum);
        setBeschreibung(beschreibung);
        setBearbeiter(bearbeiter);
        setAdresse(adresse);
    } else {
        this->bezeichnung = titel;
        this->datum = datum;
        this->beschreibung = beschreibung;
        this->bearbeiter = bearbeiter;
        this->adresse = adresse;
        this->projektnummer = nummer;
        oldProjektnummer = nummer;
    }
}

TQuiranProjekt::~TQuiranProjekt() = default;

QString TQuiranProjekt::bereinigeNummer(const QString& value) {
    QString s = value;
    for (QChar& c : s)
        if (istVerboten(c.unicode()))
            c = QLatin1Char('_');
    return s;
}

void TQuiranProjekt::setProjektnummer(const QString& value) {
    // An empty value leaves the current number standing, since folder and file are named from it.
    if (value.isEmpty())
        return;
    projektnummer = bereinigeNummer(value);
}

// Case is ignored: changing "abc" to "ABC" is no new name. An empty old number means that the
// project has not been saved under one yet.
bool TQuiranProjekt::saveUnderNewProjectname() const {
    return oldProjektnummer.isEmpty() || oldProjektnummer.compare(projektnummer, Qt::CaseInsensitive) != 0;
}

bool TQuiranProjekt::hasAlternativeSavePath(const QString& alternativePath) {
    if (alternativePath.isEmpty())
        return false;
    return QFileInfo(alternativePath).isDir();
}

bool TQuiranProjekt::projectExists() const {
    if (!tools)
        return false;
    const QString ordner = TQuiranTools::projektOrdner(tools->basisOrdner(this), projektnummer);
    if (ordner.isEmpty())
        return false;
    // The file bears the name of its folder. The folder path is joined without a separator, so it
    // has to end in one.
    return QFileInfo(ordner + QDir(ordner).dirName() + QLatin1Char('.') + EXT_PROJEKT).isFile();
}

QString TQuiranProjekt::datumAnzeige(const QDate& datum) {
    return QLocale().toString(datum, datumsFormat());
}

QString TQuiranProjekt::datumFuerDatei(const QString& anzeige) {
    const QString text = anzeige.trimmed();
    // Day and month typed with or without a leading zero; a two-digit year is one of this century.
    QDate d = QLocale().toDate(text, ohneFuehrendeNullen(datumsFormat()));
    if (!d.isValid()) {
        // Second try with the locale's own short format. A two-digit year is read as 19xx, so with
        // "dd.MM.yy" the text "5.3.24" gives 1924 and the added century makes it 2024-03-05. A
        // format with "yyyy" gets no such shift.
        const QString kurz = QLocale().dateFormat(QLocale::ShortFormat);
        d = QLocale().toDate(text, ohneFuehrendeNullen(kurz));
        if (d.isValid() && !kurz.contains(QLatin1String("yyyy")))
            d = d.addYears(100);
    }
    if (!d.isValid())
        d = isoDatum(text);
    return d.isValid() ? d.toString(ISO_DATUM) : anzeige;
}

QString TQuiranProjekt::datumFuerAnzeige(const QString& gespeichert) {
    // With a German locale "2024-03-05" is shown as "05.03.2024". Trimming serves only the test;
    // text that is no such date goes back untrimmed.
    const QDate d = isoDatum(gespeichert.trimmed());
    return d.isValid() ? datumAnzeige(d) : gespeichert;
}

QString TQuiranProjekt::createXML(bool enclose) const {
    QString inhalt;
    addXML(inhalt, XmlProjekt::nummer, projektnummer, true);
    addXML(inhalt, XmlProjekt::name, bezeichnung, true);
    addXML(inhalt, XmlProjekt::datum, datumFuerDatei(datum), true);
    addXML(inhalt, XmlProjekt::beschreibung, beschreibung, true);
    addXML(inhalt, XmlProjekt::bearbeiter, bearbeiter, true);
    addXML(inhalt, XmlProjekt::adresse, adresse, true);
    const QString xml = xmlTag(XmlProjekt::projektverwaltung, inhalt, false);
    return enclose ? xmlTag(XmlProjekt::xml, xml, false) : xml;
}

t_LocalizedString TQuiranProjekt::feldName(QStringView tag) {
    // Holds the same six tags that createXML writes; a field added there needs an entry here, or
    // its name comes back empty.
    static const struct {
        QLatin1String tag;
        t_LocalizedString feld;
    } felder[] = {
        {XmlProjekt::nummer, {829, QStringLiteral("Projektnummer")}},
        {XmlProjekt::name, {2866, QStringLiteral("Projektbezeichnung")}},
        {XmlProjekt::datum, {2867, QStringLiteral("Datum")}},
        {XmlProjekt::beschreibung, {2870, QStringLiteral("Bemerkungen")}},
        {XmlProjekt::bearbeiter, {2868, QStringLiteral("Sachbearbeiter")}},
        {XmlProjekt::adresse, {3104, QStringLiteral("Auslegen für")}},
    };
    for (const auto& f : felder)
        if (tag == f.tag)
            return f.feld;
    return {};
}

TQuiranProjekt* TQuiranProjekt::loadFromXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                            bool starteAnwendung, const QString& ordnerName) {
    const QString x = contentOfXmlTag(XmlProjekt::projektverwaltung, xmlContent, false);
    QString nummer = contentOfXmlTag(XmlProjekt::nummer, x, true);
    QString name = contentOfXmlTag(XmlProjekt::name, x, true);
    // The folder name identifies the project number.
    if (!ordnerName.isEmpty() && ordnerName.compare(name, Qt::CaseInsensitive) == 0)
        std::swap(nummer, name);
    // The last argument, false, takes the number uncleaned and also as the old number, so saving
    // without a rename stays in the same project.
    return new TQuiranProjekt(
        toolsObject, name, datumFuerAnzeige(contentOfXmlTag(XmlProjekt::datum, x, true)),
        contentOfXmlTag(XmlProjekt::beschreibung, x, true), contentOfXmlTag(XmlProjekt::bearbeiter, x, true),
        contentOfXmlTag(XmlProjekt::adresse, x, true), nummer, starteAnwendung, false);
}
