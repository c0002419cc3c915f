#pragma once

#include "foundation/Codepages.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranPelmKopfdaten.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

enum t_enumRegionen : int {
    NONE = 0,
    INTERNATIONAL = 1,
    GERMANY = 2,
    AUSTRIA = 3,
    LUXEMBOURG = 4,
    SWITZERLAND = 5,
    POLAND = 6,
    CZECHIA = 7,
};

struct t_QuiranRegion {
    t_enumRegionen id = NONE;
    QString kuerzel;
    QString dbLanguage;
    t_LocalizedString translation;
    std::array<quint16, 5> systemLangIDs{};
    quint8 preisID = 0;
    QString waehrung;
    std::array<quint8, 4> sprachenIndices{};
};

struct t_SpracheZuID {
    int windowsID = 0;
    QString sprachbezeichnung;
    QString dbLanguage;
    qint16 sprachKuerzel = 0;
    t_LocalizedString translation;
    int charset = 0;
};
using t_ArrSpracheZuID = QList<t_SpracheZuID>;

struct t_QuiranStandardUnternehmen {
    QString firmenkopf;
    QString sachbearbeiter;
    bool fax = false;
};

struct t_QuiranTextformat {
    int seitenlaenge = 0;
    int linkerRand = 0;
};

struct t_QuiranProgrammOptionen {
    bool alwaysStayOnTop = false;
    bool detailsImmerAktiviert = false;
};

namespace XmlEinstellungen {
QUIRAN_XML(regionID, "regionID");
QUIRAN_XML(sprachID, "sprachID");
QUIRAN_XML(saveDirWinRechteKompatibel, "saveDirWinRechteKompatibel");
QUIRAN_XML(saveDir, "saveDir");
QUIRAN_XML(standardFirmenkopf, "standardFirmenkopf");
QUIRAN_XML(standardSachbearbeiter, "standardSachbearbeiter");
QUIRAN_XML(standardFax, "standardFax");
QUIRAN_XML(txtFormatSeitenlaenge, "txtFormatSeitenlaenge");
QUIRAN_XML(txtFormatLinkerRand, "txtFormatLinkerRand");
QUIRAN_XML(programmoptionen, "programmoptionen");
QUIRAN_XML(alwaysStayOnTop, "alwaysStayOnTop");
QUIRAN_XML(detailsImmerAktiviert, "detailsImmerAktiviert");
} // namespace XmlEinstellungen

inline constexpr QLatin1String SETTINGS_DATEI{"usersettings.cfg"};
inline constexpr QLatin1String SETTINGS_SICHERUNG{"usersettings.bck.cfg"};
// Added to the calculation kind of an offer-database header with prices.
inline constexpr int PELM_MIT_PREISEN = 128;

// The regions and languages the program knows, in their fixed order.
const QList<t_QuiranRegion>& quiranRegionen();
const QList<t_SpracheZuID>& quiranSprachen();

// The full Windows language id (primary and sub-language) of a locale's language and territory, as the
// regions list them; 0 when the pair has none.
quint16 windowsSprachID(const QLocale& locale);
// The primary Windows language id of a locale's language alone; 0 when unknown.
int windowsPrimaerSprachID(const QLocale& locale);

// The user's settings of the program: region, language, save folder and its mode, letterhead and
// clerk, the text report's page format, program options, and the texts of the current language.
class TQuiranSpracheinstellungen : public TQuiranBLL {
public:
    TQuiranSpracheinstellungen(TQuiranTools* toolsObject, const QString& appPath);
    ~TQuiranSpracheinstellungen() override;

    QString getLocalizedString(int id, const QString& description) const;
    t_SpracheZuID getSprache() const { return sprache; }
    const t_QuiranRegion& getRegion() const { return region; }
    t_ArrSpracheZuID getAktArrSprachen() const { return aktArrSprachen; }
    bool getProgrammZuerstGeladen() const { return programmZuerstGeladen; }

    static t_QuiranRegion sucheRegion(t_enumRegionen id);
    void ermittleSprachenZuRegion(t_enumRegionen region, t_ArrSpracheZuID& res) const;
    // The first region whose system language ids hold langID; INTERNATIONAL when none does.
    static t_QuiranRegion ersteRegion(quint16 langID);

    void aendereRegion(const t_QuiranRegion& region);
    void aendereRegionUndSprache(const t_QuiranRegion& region, const t_SpracheZuID& sprache);
    // Writes the settings file; False when neither the file nor its backup could be written.
    bool saveSettings();

    QString getStandardFirmenkopf() const { return standardUnternehmen.firmenkopf; }
    QString getStandardSachbearbeiter() const { return standardUnternehmen.sachbearbeiter; }
    bool getStandardFax() const { return standardUnternehmen.fax; }
    void setStandardFax(bool fax) { standardUnternehmen.fax = fax; }
    bool setStandardFirmenkopf(const QString& kopf);
    void setStandardSachbearbeiter(const QString& value);

    t_QuiranTextformat getTxtFormat() const { return txtFormat; }
    t_DialogueForPermission checkTextformat(t_QuiranTextformat& txtFormat, bool save);
    t_QuiranProgrammOptionen getProgrammOptionen() const { return optionen; }
    void setProgrammOptionen(const t_QuiranProgrammOptionen& optionen) { this->optionen = optionen; }

    QString getSpracheKorrekt() const;
    QString getRegionAlternativ() const;
    bool isPreiseVisible() const;
    bool isSteuergefaessBeiDorviken() const;
    bool isEntspannungstopfEnabled() const;

    // The system locale that the first start reads; tests put their own in place.
    static void setSystemLocale(std::optional<QLocale> locale);
    // With true, the program's default locale (every QLocale() of the screens and messages) follows the
    // language in force, as the documents do, and the open project's date is shown in its format. The
    // program sets it at its start; tests that do not keep the locale they pin.
    static void setLocaleFolgtSprache(bool folgt);
    // Installs Qt's own translation (qtbase_<code>.qm) for a language ("de", "cs"), replacing the one
    // installed before; English, Qt's own language, needs none. False when the translation is missing.
    static bool ladeQtUebersetzung(const QString& sprachbezeichnung);
    // Whether the last write reached neither the settings file nor its backup.
    bool getSchreibfehler() const { return schreibfehler; }

    // Stores the current part's position block and header row (and, through auftrag.teilsatz, its part
    // record) into an offer of the offer database. The kind of calculation (einsatzbereich, plus 128
    // mitPreisen), the standard letterhead, its fax flag and the currency symbol "€" are the settings'
    // own and take the place of those in auftrag. Outside the offer-database mode nothing is written and
    // the result is the empty one (not stored, no connection). The project number is text: numbers like
    // "A_B_C_1" reach the offer header unchanged.
    t_PelmKopfdatenErgebnis saveInPelm(const t_PelmKopfdatenAuftrag& auftrag, bool mitPreisen,
                                       int einsatzbereich) const;

private:
    void leseEinstellungen();
    void sucheSprache(int windowsID);
    bool speichereEinstellungen();
    void ladeUebersetzungen();
    void wendeLocaleAn();
    QString einstellungenXML() const;

    t_QuiranRegion region;
    t_SpracheZuID sprache;
    t_ArrSpracheZuID aktArrSprachen;
    bool programmZuerstGeladen = false;
    t_QuiranStandardUnternehmen standardUnternehmen;
    t_QuiranTextformat txtFormat;
    t_QuiranProgrammOptionen optionen;
    t_ArrQuiranTranslation arrTranslations;
    QHash<int, int> translationIndex;
    bool schreibfehler = false;
    // Settings files were there, but none was whole: the defaults are in use.
    bool einstellungenBeschaedigt = false;
};

// The question before a project calculated under region datei opens in a program set to region programm:
// it names the project, both regions and what the program sizes otherwise (its product range, its price
// list, its currency and the rules of the country where they differ), says that calculated values and
// chosen products may then differ from the stored ones and how the project opens under its own region
// instead. In the user's language through tools (German without).
QString anderesLandText(const TQuiranTools* tools, const QString& projekt, t_enumRegionen datei,
                        t_enumRegionen programm);

// The number and date format of the settings' language, for its documents and its screens alike:
// German, English (United Kingdom: "14/12/2026", "1,234.5") or Czech; German without settings and for
// the text-id display, whose defaults are German. The desktop's locale never decides.
QLocale dokumentLocale(const TQuiranSpracheinstellungen* einstellungen);
// The code pages of the documents of the settings' language, as a system set up for that language has
// them: Central European for Czech, Western European for German, English and without settings.
t_Codepage dokumentCodepage(const TQuiranSpracheinstellungen* einstellungen);
