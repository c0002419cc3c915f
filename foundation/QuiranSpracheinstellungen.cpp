#include "foundation/QuiranSpracheinstellungen.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <exception>
#include <memory>

namespace {

std::optional<QLocale>& systemLocaleOverride() {
    static std::optional<QLocale> locale;
    return locale;
}

QLocale systemLocale() {
    return systemLocaleOverride().value_or(QLocale::system());
}

bool& localeFolgtSprache() {
    static bool folgt = false;
    return folgt;
}

} // namespace

const QList<t_QuiranRegion>& quiranRegionen() {
    static const QList<t_QuiranRegion> tabelle = {
        {INTERNATIONAL, "INT", "PPL_EXPORT", {3247, "International"}, {0, 0, 0, 0, 0}, 10, "€", {1, 2, 0, 0}},
        {GERMANY,
         "D",
         "D",
         {3246, "Germany"},
         {0x0407, 0x042E, 0x0800, 0x082E, 0x0C00},
         1,
         "€",
         {1, 2, 0, 0}},
        {AUSTRIA, "AT", "PPL_EXPORT", {3245, "Austria"}, {0x0C07, 0, 0, 0, 0}, 10, "€", {1, 2, 0, 0}},
        {SWITZERLAND,
         "CH",
         "CH",
         {3243, "Schweiz"},
         {0x0417, 0x0807, 0x0810, 0x100C, 0},
         11,
         "CHF",
         {1, 2, 0, 0}},
        {CZECHIA, "CZ", "CZ", {3241, "Tschechien"}, {0x0405, 0, 0, 0, 0}, 10, "€", {1, 2, 3, 0}},
    };
    return tabelle;
}

const QList<t_SpracheZuID>& quiranSprachen() {
    static const QList<t_SpracheZuID> tabelle = {
        {-1, "", "D", 999, {3248, "IDs"}, 1},
        {7, "de", "D", 0, {2733, "Deutsch"}, 1},
        {9, "en", "EN", 11, {2734, "Englisch"}, 1},
        {5, "cs", "CZ", 18, {2978, "Tschechisch"}, 238},
    };
    return tabelle;
}

quint16 windowsSprachID(const QLocale& locale) {
    struct Eintrag {
        QLocale::Language sprache;
        QLocale::Territory land;
        quint16 id;
    };
    // Full ids of the regions' languages and of the languages users commonly run.
    static const Eintrag voll[] = {
        {QLocale::German, QLocale::Germany, 0x0407},        {QLocale::UpperSorbian, QLocale::Germany, 0x042E},
        {QLocale::LowerSorbian, QLocale::Germany, 0x082E},  {QLocale::German, QLocale::Austria, 0x0C07},
        {QLocale::German, QLocale::Switzerland, 0x0807},    {QLocale::Romansh, QLocale::Switzerland, 0x0417},
        {QLocale::Italian, QLocale::Switzerland, 0x0810},   {QLocale::French, QLocale::Switzerland, 0x100C},
        {QLocale::German, QLocale::Luxembourg, 0x1007},     {QLocale::French, QLocale::Luxembourg, 0x140C},
        {QLocale::German, QLocale::Liechtenstein, 0x1407},  {QLocale::Czech, QLocale::CzechRepublic, 0x0405},
        {QLocale::Polish, QLocale::Poland, 0x0415},         {QLocale::English, QLocale::UnitedStates, 0x0409},
        {QLocale::English, QLocale::UnitedKingdom, 0x0809}, {QLocale::French, QLocale::France, 0x040C},
        {QLocale::Italian, QLocale::Italy, 0x0410},         {QLocale::Dutch, QLocale::Netherlands, 0x0413},
    };
    if (locale.language() == QLocale::C)
        return 0;
    for (const auto& e : voll)
        if (e.sprache == locale.language() && e.land == locale.territory())
            return e.id;
    return 0;
}

int windowsPrimaerSprachID(const QLocale& locale) {
    struct Eintrag {
        QLocale::Language sprache;
        QLocale::Territory land;
        quint16 id;
    };
    static const Eintrag primaer[] = {
        {QLocale::German, QLocale::AnyTerritory, 0x0407},  {QLocale::English, QLocale::AnyTerritory, 0x0409},
        {QLocale::Czech, QLocale::AnyTerritory, 0x0405},   {QLocale::French, QLocale::AnyTerritory, 0x040C},
        {QLocale::Italian, QLocale::AnyTerritory, 0x0410}, {QLocale::Polish, QLocale::AnyTerritory, 0x0415},
        {QLocale::Dutch, QLocale::AnyTerritory, 0x0413},   {QLocale::Romansh, QLocale::AnyTerritory, 0x0417},
    };
    for (const auto& e : primaer)
        if (e.sprache == locale.language())
            return e.id & 0x3FF;
    return 0;
}

void TQuiranSpracheinstellungen::setSystemLocale(std::optional<QLocale> locale) {
    systemLocaleOverride() = std::move(locale);
}

void TQuiranSpracheinstellungen::setLocaleFolgtSprache(bool folgt) {
    localeFolgtSprache() = folgt;
}

void TQuiranSpracheinstellungen::wendeLocaleAn() {
    if (!localeFolgtSprache())
        return;
    // The project holds its date as shown: it is read in the format it was shown in and shown anew.
    TQuiranProjekt* projekt = tools ? tools->getProjektverwaltung() : nullptr;
    const QString gespeichert = projekt ? TQuiranProjekt::datumFuerDatei(projekt->getDatum()) : QString();
    QLocale::setDefault(dokumentLocale(this));
    if (projekt)
        projekt->setDatum(TQuiranProjekt::datumFuerAnzeige(gespeichert));
}

TQuiranSpracheinstellungen::TQuiranSpracheinstellungen(TQuiranTools* toolsObject, const QString& appPath) {
    Q_UNUSED(appPath);
    addObj(toolsObject);
    try {
        leseEinstellungen();
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromUtf8(e.what()));
    }
    ladeUebersetzungen();
    // Told once, in the chosen language: the defaults just written replace the damaged files.
    if (einstellungenBeschaedigt)
        zeigeFehler(
            getLocalizedString(9303, QStringLiteral("Die Einstellungsdatei ist beschädigt und konnte nicht "
                                                    "gelesen werden. Es gelten die Standardeinstellungen, "
                                                    "auch für den Speicherordner der Projekte.")));
}

TQuiranSpracheinstellungen::~TQuiranSpracheinstellungen() {
    aktArrSprachen.clear();
    if (tools && tools->database)
        tools->database->destroyTranslations(arrTranslations);
    arrTranslations.clear();
}

t_QuiranRegion TQuiranSpracheinstellungen::sucheRegion(t_enumRegionen id) {
    for (const auto& r : quiranRegionen())
        if (r.id == id)
            return r;
    return quiranRegionen().at(0);
}

t_QuiranRegion TQuiranSpracheinstellungen::ersteRegion(quint16 langID) {
    for (const auto& r : quiranRegionen())
        for (quint16 id : r.systemLangIDs) {
            if (id == 0)
                break;
            if (id == langID)
                return r;
        }
    return quiranRegionen().at(0);
}

void TQuiranSpracheinstellungen::ermittleSprachenZuRegion(t_enumRegionen region,
                                                          t_ArrSpracheZuID& res) const {
    const auto& regionen = quiranRegionen();
    // Only the first four rows are searched; any other region gets the last row's languages.
    t_QuiranRegion zeile = regionen.at(4);
    for (int i = 0; i < 4; ++i)
        if (regionen.at(i).id == region) {
            zeile = regionen.at(i);
            break;
        }
    res.clear();
    if (tools && tools->idsSichtbarVersion)
        res.append(quiranSprachen().at(0));
    for (quint8 index : zeile.sprachenIndices)
        if (index >= 1 && index <= 3)
            res.append(quiranSprachen().at(index));
}

void TQuiranSpracheinstellungen::sucheSprache(int windowsID) {
    int gesucht = windowsID;
    for (int versuch = 0; versuch < 3; ++versuch) {
        writelnQuiran(QStringLiteral("\r\nSuche nach Sprachen-ID %1...").arg(gesucht));
        for (const auto& s : aktArrSprachen)
            if (s.windowsID == gesucht) {
                sprache = s;
                writelnQuiran(QStringLiteral("Sprache ist ") + s.sprachbezeichnung);
                writelnQuiran(QStringLiteral("Sprachkuerzel ist %1").arg(s.sprachKuerzel));
                return;
            }
        gesucht = gesucht == 9 ? 7 : 9;
    }
    // Every region offers German and English; this is reached only with an empty language list.
    sprache = quiranSprachen().at(1);
}

namespace {

// The content of a settings file that is whole and names a region; empty otherwise.
QString brauchbareEinstellungen(const QString& datei) {
    QString xml;
    if (!TVizuruz::loadElement(datei, XmlProjekt::xml, xml) ||
        contentOfXmlTagInt(XmlEinstellungen::regionID, xml) <= 0)
        return QString();
    return xml;
}

} // namespace

void TQuiranSpracheinstellungen::leseEinstellungen() {
    const QString ordner = tools ? tools->userDir : QString();
    // The backup exists only when the settings file could not be written, so it is the newer one; a
    // damaged backup must not hide a good settings file.
    QString xml = brauchbareEinstellungen(ordner + SETTINGS_SICHERUNG);
    if (xml.isEmpty())
        xml = brauchbareEinstellungen(ordner + SETTINGS_DATEI);
    bool geladen = !xml.isEmpty();
    einstellungenBeschaedigt = !geladen && (QFileInfo::exists(ordner + SETTINGS_SICHERUNG) ||
                                            QFileInfo::exists(ordner + SETTINGS_DATEI));

    // The defaults are in place before a first start writes the file.
    txtFormat = {72, 8};
    programmZuerstGeladen = true;
    if (geladen) {
        region =
            sucheRegion(static_cast<t_enumRegionen>(contentOfXmlTagInt(XmlEinstellungen::regionID, xml)));
        programmZuerstGeladen = false;
    }
    if (programmZuerstGeladen) {
        geladen = false;
        aendereRegion(ersteRegion(windowsSprachID(systemLocale())));
    }
    ermittleSprachenZuRegion(region.id, aktArrSprachen);

    const int sprachID = geladen ? contentOfXmlTagInt(XmlEinstellungen::sprachID, xml) : 0;
    if (sprachID <= 0)
        sucheSprache(windowsPrimaerSprachID(systemLocale()));
    else
        sucheSprache(sprachID);

    bool standardOrdner = true;
    QString gespeicherterOrdner;
    if (geladen) {
        standardOrdner = contentOfXmlTagInt(XmlEinstellungen::saveDirWinRechteKompatibel, xml) == 1;
        gespeicherterOrdner = contentOfXmlTag(XmlEinstellungen::saveDir, xml, true);
        standardUnternehmen.firmenkopf = contentOfXmlTag(XmlEinstellungen::standardFirmenkopf, xml, true);
        standardUnternehmen.sachbearbeiter =
            contentOfXmlTag(XmlEinstellungen::standardSachbearbeiter, xml, true);
        standardUnternehmen.fax = contentOfXmlTagInt(XmlEinstellungen::standardFax, xml) == 1;
        // A file without a line width (as first starts used to write it) holds no text format at all;
        // with one, a margin of 0 is a choice of its own.
        const int seite = contentOfXmlTagInt(XmlEinstellungen::txtFormatSeitenlaenge, xml);
        if (seite > 0) {
            txtFormat.seitenlaenge = seite;
            const QString rand = contentOfXmlTag(XmlEinstellungen::txtFormatLinkerRand, xml, false).trimmed();
            if (!rand.isEmpty() && contentOfXmlTagInt(XmlEinstellungen::txtFormatLinkerRand, xml) >= 0)
                txtFormat.linkerRand = contentOfXmlTagInt(XmlEinstellungen::txtFormatLinkerRand, xml);
        }
        const QString opt = contentOfXmlTag(XmlEinstellungen::programmoptionen, xml, false);
        optionen.alwaysStayOnTop = contentOfXmlTagInt(XmlEinstellungen::alwaysStayOnTop, opt) == 1;
        optionen.detailsImmerAktiviert =
            contentOfXmlTagInt(XmlEinstellungen::detailsImmerAktiviert, opt) == 1;
    }
    if (tools) {
        if (standardOrdner || gespeicherterOrdner.isEmpty())
            tools->setSaveDirToWinKompatible(false);
        else
            tools->setSaveDir(gespeicherterOrdner, false);
    }
}

QString TQuiranSpracheinstellungen::einstellungenXML() const {
    QString inhalt;
    addXML(inhalt, XmlEinstellungen::regionID, static_cast<int>(region.id));
    addXML(inhalt, XmlEinstellungen::sprachID, sprache.windowsID);
    addXML(inhalt, XmlEinstellungen::saveDirWinRechteKompatibel,
           boolToInt(tools && tools->isSaveDirWinKompatible()));
    addXML(inhalt, XmlEinstellungen::saveDir, tools ? tools->saveDir : QString(), true);
    addXML(inhalt, XmlEinstellungen::standardFirmenkopf, standardUnternehmen.firmenkopf, true);
    addXML(inhalt, XmlEinstellungen::standardSachbearbeiter, standardUnternehmen.sachbearbeiter, true);
    addXML(inhalt, XmlEinstellungen::standardFax, boolToInt(standardUnternehmen.fax));
    addXML(inhalt, XmlEinstellungen::txtFormatSeitenlaenge, txtFormat.seitenlaenge);
    addXML(inhalt, XmlEinstellungen::txtFormatLinkerRand, txtFormat.linkerRand);
    QString opt;
    addXML(opt, XmlEinstellungen::alwaysStayOnTop, boolToInt(optionen.alwaysStayOnTop));
    addXML(opt, XmlEinstellungen::detailsImmerAktiviert, boolToInt(optionen.detailsImmerAktiviert));
    addXML(inhalt, XmlEinstellungen::programmoptionen, opt, false);
    return xmlTag(XmlProjekt::xml, inhalt, false);
}

bool TQuiranSpracheinstellungen::speichereEinstellungen() {
    const QString ordner = tools ? tools->userDir : QString();
    const QString text = einstellungenXML();
    schreibfehler = false;
    if (TVizuruz::saveFile(text, ordner, SETTINGS_DATEI, true)) {
        QFile::remove(ordner + SETTINGS_SICHERUNG);
        return true;
    }
    if (TVizuruz::saveFile(text, ordner, SETTINGS_SICHERUNG, true))
        return true;
    schreibfehler = true;
    return false;
}

bool TQuiranSpracheinstellungen::saveSettings() {
    const bool ok = speichereEinstellungen();
    if (!ok)
        zeigeFehler(
            getLocalizedString(9001, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.")));
    return ok;
}

void TQuiranSpracheinstellungen::aendereRegion(const t_QuiranRegion& region) {
    this->region = region;
    if (tools && tools->database)
        tools->database->regionGeaendert();
    saveSettings();
}

void TQuiranSpracheinstellungen::aendereRegionUndSprache(const t_QuiranRegion& region,
                                                         const t_SpracheZuID& sprache) {
    this->region = region;
    this->sprache = sprache;
    ermittleSprachenZuRegion(region.id, aktArrSprachen);
    if (tools && tools->database)
        tools->database->regionGeaendert();
    saveSettings();
    ladeUebersetzungen();
}

void TQuiranSpracheinstellungen::ladeUebersetzungen() {
    if (tools && tools->database)
        tools->database->destroyTranslations(arrTranslations);
    arrTranslations.clear();
    translationIndex.clear();
    try {
        if (tools && tools->database)
            arrTranslations = tools->database->initTranslation(sprache.sprachKuerzel);
    } catch (const std::exception&) {
        arrTranslations.clear();
    }
    for (int i = 0; i < arrTranslations.size(); ++i)
        if (!translationIndex.contains(arrTranslations.at(i).ID))
            translationIndex.insert(arrTranslations.at(i).ID, i);
    ladeQtUebersetzung(sprache.sprachbezeichnung);
    wendeLocaleAn();
}

bool TQuiranSpracheinstellungen::ladeQtUebersetzung(const QString& sprachbezeichnung) {
    // Qt's own dialogs (the file dialogs) speak the program's language, not the desktop's.
    static std::unique_ptr<QTranslator> uebersetzer;
    if (!QCoreApplication::instance())
        return false;
    if (uebersetzer) {
        QCoreApplication::removeTranslator(uebersetzer.get());
        uebersetzer.reset();
    }
    // Qt's texts are English.
    if (sprachbezeichnung.isEmpty() || sprachbezeichnung == QLatin1String("en"))
        return true;
    auto neu = std::make_unique<QTranslator>();
    if (!neu->load(QStringLiteral("qtbase_") + sprachbezeichnung,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(neu.get());
    uebersetzer = std::move(neu);
    return true;
}

QString TQuiranSpracheinstellungen::getLocalizedString(int id, const QString& description) const {
    const auto it = translationIndex.constFind(id);
    if (it != translationIndex.constEnd())
        return arrTranslations.at(it.value()).uebersetzung.Uebersetzung;
    if (id != keinText.translationID)
        writelnQuiran(QStringLiteral("ID %1 nicht gefunden. Es wird '%2' genommen").arg(id).arg(description),
                      true);
    return description;
}

bool TQuiranSpracheinstellungen::setStandardFirmenkopf(const QString& kopf) {
    QStringList zeilen = zeilenumbruecheCrLf(kopf).split(QLatin1String("\r\n"));
    bool gekuerzt = false;
    if (zeilen.size() > 4) {
        zeilen = zeilen.mid(0, 4);
        gekuerzt = true;
    }
    QString text = zeilen.join(QLatin1String("\r\n"));
    if (text.size() > 255) {
        text.truncate(255);
        gekuerzt = true;
    }
    standardUnternehmen.firmenkopf = text;
    return gekuerzt;
}

void TQuiranSpracheinstellungen::setStandardSachbearbeiter(const QString& value) {
    standardUnternehmen.sachbearbeiter = value.left(50);
    if (tools && tools->getProjektverwaltung())
        tools->getProjektverwaltung()->setBearbeiter(standardUnternehmen.sachbearbeiter);
}

t_DialogueForPermission TQuiranSpracheinstellungen::checkTextformat(t_QuiranTextformat& format, bool save) {
    t_DialogueForPermission d = keinDialog;
    const QString seitenText = QStringLiteral("Die Zeilenbreite muss zwischen 60 und 80 Zeichen liegen!");
    if (format.seitenlaenge < 60 || format.seitenlaenge > 80) {
        format.seitenlaenge = format.seitenlaenge < 60 ? 60 : 80;
        d = setzeDialog(getLocalizedString(1153, seitenText), true);
    }
    const QString randText = QStringLiteral("Der linke Rand muss zwischen 0 und 10 liegen!");
    if (format.linkerRand < 0 || format.linkerRand > 10) {
        format.linkerRand = format.linkerRand < 0 ? 0 : 10;
        d = setzeDialog(getLocalizedString(1218, randText), true);
    }
    if (save)
        txtFormat = format;
    return d;
}

QString TQuiranSpracheinstellungen::getSpracheKorrekt() const {
    if (region.id == SWITZERLAND) {
        if (sprache.dbLanguage.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("CH");
        if (sprache.dbLanguage.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("CF");
    }
    return sprache.dbLanguage;
}

QString TQuiranSpracheinstellungen::getRegionAlternativ() const {
    return region.id == SWITZERLAND ? QStringLiteral("PPL_CH") : QString();
}

bool TQuiranSpracheinstellungen::isPreiseVisible() const {
    return region.id != POLAND && region.id != CZECHIA;
}

bool TQuiranSpracheinstellungen::isSteuergefaessBeiDorviken() const {
    return region.id != GERMANY;
}

bool TQuiranSpracheinstellungen::isEntspannungstopfEnabled() const {
    return region.id != SWITZERLAND;
}

t_PelmKopfdatenErgebnis TQuiranSpracheinstellungen::saveInPelm(const t_PelmKopfdatenAuftrag& auftrag,
                                                               bool mitPreisen, int einsatzbereich) const {
    if (!tools || !tools->pelmVersion)
        return {};
    TQuiranDAL* db = tools->getDBAccess<TQuiranDAL>();
    TPelmKopfdatenSchreiber* schreiber = db ? db->pelmKopfdatenSchreiber() : nullptr;
    if (!schreiber)
        return {};
    t_PelmKopfdatenAuftrag kopf = auftrag;
    kopf.berechnungsart = einsatzbereich + (mitPreisen ? 128 : 0);
    kopf.firmenkopf = standardUnternehmen.firmenkopf;
    kopf.waehrungssymbol = QStringLiteral("€");
    kopf.flags = standardUnternehmen.fax ? 1 : 0;
    return schreiber->pelmKopfdaten(kopf);
}

QString anderesLandText(const TQuiranTools* tools, const QString& projekt, t_enumRegionen datei,
                        t_enumRegionen programm) {
    const auto text = [tools](int id, const char* vorgabe) {
        return TQuiranBLL::getLocalizedString(id, QString::fromUtf8(vorgabe), tools);
    };
    const t_QuiranRegion a = TQuiranSpracheinstellungen::sucheRegion(datei);
    const t_QuiranRegion b = TQuiranSpracheinstellungen::sucheRegion(programm);
    // A region this build does not know is named by its number; what differs is not known either.
    const bool bekannt = a.id == datei;
    QStringList anders;
    if (bekannt && a.dbLanguage != b.dbLanguage)
        anders << text(11306, "die Produktauswahl");
    if (bekannt && a.preisID != b.preisID)
        anders << text(11307, "die Preisliste");
    if (bekannt && a.waehrung != b.waehrung)
        anders << text(11308, "die Währung (<X> statt <Y>)")
                      .replace(QLatin1String("<X>"), b.waehrung)
                      .replace(QLatin1String("<Y>"), a.waehrung);
    // Switzerland sizes by its own guideline and limit, Germany gives its pump stations no control
    // vessels: between these and any other region the sizing's rules differ.
    const auto eigeneRegeln = [](t_enumRegionen r) { return r == SWITZERLAND || r == GERMANY; };
    if (bekannt && a.id != b.id && (eigeneRegeln(a.id) || eigeneRegeln(b.id)))
        anders << text(11309, "die Regeln der Auslegung");
    QString t = text(11305, "Das Projekt <P> wurde mit der Region <A> berechnet, das Programm ist auf die "
                            "Region <B> eingestellt. Geöffnet wird es mit den Einstellungen der Region <B>.");
    t.replace(QLatin1String("<P>"), projekt);
    if (!anders.isEmpty())
        t += u' ' + text(11310, "Anders sind dort: <X>.")
                        .replace(QLatin1String("<X>"), anders.join(QStringLiteral(", ")));
    t += QStringLiteral("\r\n") +
         text(11311,
              "Berechnete Werte und gewählte Produkte können deshalb von den gespeicherten abweichen.") +
         QStringLiteral("\r\n\r\n") +
         text(11312, "Möchten Sie das Projekt mit der Region <B> öffnen? Um es mit der Region <A> zu öffnen, "
                     "wählen Sie Nein und stellen die Region in den Einstellungen um.");
    t.replace(QLatin1String("<A>"),
              bekannt ? TQuiranBLL::getLocalizedString(a.translation, tools) : QString::number(int(datei)));
    t.replace(QLatin1String("<B>"), TQuiranBLL::getLocalizedString(b.translation, tools));
    return t;
}

QLocale dokumentLocale(const TQuiranSpracheinstellungen* einstellungen) {
    const QString sprache = einstellungen ? einstellungen->getSprache().sprachbezeichnung : QString();
    if (sprache == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (sprache == QLatin1String("cs"))
        return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    return QLocale(QLocale::German, QLocale::Germany);
}

t_Codepage dokumentCodepage(const TQuiranSpracheinstellungen* einstellungen) {
    return codepageZumZeichensatz(einstellungen ? einstellungen->getSprache().charset : 0);
}
