#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranPelmKopfdaten.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

class QSqlDatabase;
class QSqlQuery;

// ---- Values as the offer database stores them ------------------------------------------------------

// Applied in place to every text the offer database receives: an apostrophe becomes a double quote,
// a longer text is cut to maxLength characters, an empty text becomes one blank unless keepEmpty.
void textToSql(QString& text, bool keepEmpty, int maxLength);
// The value rounded half away from zero to the given decimals; a NaN or an infinity is stored as Null.
QVariant floatToSql(int decimals, double value);

// ---- Connection and schema --------------------------------------------------------------------------

enum class t_PelmTreiber { SQLITE, POSTGRESQL };

struct t_PelmVerbindung {
    t_PelmTreiber treiber = t_PelmTreiber::SQLITE;
    // SQLite: the file; PostgreSQL: the database name.
    QString datenbank;
    QString host;
    int port = 5432;
    QString benutzer;
    QString passwort;
};

// The stored connection data (scrambled) in the user data folder; without it the offer database is
// the SQLite file PELM_SQLITE_DATEI there.
inline constexpr QLatin1String PELM_VERBINDUNGSDATEI{"angebotsdatenbank.cfg"};
inline constexpr QLatin1String PELM_SQLITE_DATEI{"angebote.sqlite"};
// The schema this program writes; kept in the table PELM_TABELLE_VERSION.
inline constexpr int PELM_SCHEMAVERSION = 1;
inline constexpr QLatin1String PELM_TABELLE_VERSION{"Quiran_Schemaversion"};

// The plain connection text holds "variante.schluessel=wert" lines, variante "standard" or "lokal";
// keys treiber (QSQLITE or QPSQL), datenbank, host, port, benutzer, passwort. A variant without a
// treiber line is the default SQLite file.
t_PelmVerbindung pelmVerbindungAusText(const QString& text, bool lokal, const QString& standardDatei);
// Whether text is such a connection text throughout: not empty, every line of that form with a known
// key, a known driver, a port from 1 to 65535, and a file for every SQLite variant. A file that gives
// anything else is damaged, however much of it could be read.
bool pelmVerbindungstextGueltig(const QString& text);

// The offer database's 14 tables by the index of their role; the empty text for other indexes.
QString DB_PELM_TABELLE(int index);

// A failed statement of the offer database, named by its query.
class TPelmFehler : public std::runtime_error {
public:
    TPelmFehler(const QString& abfrage, const QString& meldung);
    QString abfrage;
};

// ---- Product facts the position lines need ----------------------------------------------------------

struct t_PelmWertEinheit {
    int Position = 0;
    bool Charakteristisch = false;
    QString Vorgabe;
    QString Stelligkeit;
    // The unit the slot's value stands with in the tender text; empty where none.
    QString Einheit;
};

class TPelmProduktdaten {
public:
    virtual ~TPelmProduktdaten() = default;
    // The price of an article in the current region's price list, 0 when it has none.
    virtual double artikelPreis(const QString& artikelNr) = 0;
    // Whether an article-list group lists an alternative solution.
    virtual bool istAlternative(const t_InnerArrQuiranInputDatanorm& gruppe,
                                t_enumProgrammteil programmteil) = 0;
    // The value slots of an article's tender text in order; false when they could not be read.
    virtual bool werteEinheiten(const QString& artikelNr, QList<t_PelmWertEinheit>& zeilen) = 0;
};

// ---- Records of the parts' technical values ---------------------------------------------------------

struct t_PelmHeizungsanlage {
    // Generators 1 to 9; typ, leistung, inhalt, adlKlein, adlGross of each.
    std::array<t_AusgabeErzeugerdaten, 9> waermeerzeuger;
    QString adlKleinGesamt, adlGrossGesamt;
    double vorlauftemperatur = 0, ruecklauftemperatur = 0, ausdehnungskoeffizient = 0, frostschutz = 0,
           mindestbetriebsdruck = 0;
    int dorvikenKorrektur = 0;
    double anlagenenddruck = 0, stb = 0, statischerDruck = 0, ansprechdruckSV = 0, druckbegrenzerMin = 0,
           druckbegrenzerMax = 0;
    int anforderungen = 0;
    QString funktionsanforderungen;
    double durchmesserMax = 0, aufstellhoeheMax = 0;
    double radiatorenKW = 0, radiatorenP = 0, radiatorenInh = 0, plattenKW = 0, plattenP = 0, plattenInh = 0,
           lueftungKW = 0, lueftungP = 0, lueftungInh = 0, konvektorenKW = 0, konvektorenP = 0,
           konvektorenInh = 0, fussbodenheizungKW = 0, fussbodenheizungP = 0, fussbodenheizungInh = 0,
           rohrnetzKW = 0, rohrnetzP = 0, rohrnetzInh = 0;
    double fernleitung = 0, sonstiges = 0, anlageninhalt = 0, waermeerzeugerInhalt = 0, pufferspeicher = 0,
           anlageninhaltGS = 0, ausdehnungsvolumen = 0, wasservorlageP = 0, wasservorlageL = 0,
           wasservorlageEff = 0, wasservorlageInh = 0;
    bool ds = false;
    // Measuring points 10, 20, ... 120.
    std::array<double, 12> messpunkt{};
    double nachspeisedruck = 0, haerteIST = 0, haerteSOLL = 0;
};

struct t_PelmKaltwassernetz {
    // Chillers 1 to 6; leistung, inhalt, adlKlein, adlGross of each.
    std::array<t_AusgabeErzeugerdaten, 6> kaeltemaschine;
    QString adlKleinGesamt, adlGrossGesamt;
    double kuehlregister = 0, rohrnetz = 0, fernleitungen = 0, pufferspeicher = 0, sonstiges = 0,
           gesamtinhalt = 0, wasservorlageP = 0, vorlauftemperatur = 0, ruecklauftemperatur = 0, minTemp = 0,
           maxtemp = 0, ausdehnungskoeffizient = 0, frostschutz = 0, mindestbetriebsdruck = 0,
           anlagenenddruck = 0, statischerDruck = 0, zulaufdruck = 0, ansprechdruckSV = 0, durchmesserMax = 0,
           aufstellhoeheMax = 0;
    int anforderungen = 0;
    double wasservorlageEff = 0, wasservorlageInh = 0;
    bool ds = false;
    int dorvikenKorrektur = 0;
    // Measuring points 10, 20, ... 70.
    std::array<double, 7> messpunkt{};
};

struct t_PelmWassererwaermer {
    double leistung = 0, volumen = 0, temperatur = 0, minTemp = 0, ausdehnungsfaktor = 0, ruhedruck = 0,
           vordruck = 0, ansprechdruckSV = 0, durchmesserMax = 0, aufstellhoeheMax = 0, pumpenzulaufdruck = 0;
    int byPass = 0;
    bool trinkwasser = false;
    double spitzenvolumenstrom = 0;
};

struct t_PelmSolaranlage {
    double kollektorinhalt = 0, kollektorflaeche = 0, rohrleitung = 0, wt = 0, anlagevolumen = 0,
           stillstand = 0, minTemp = 0, frostschutz = 0, ausdehnungsfaktor = 0, statischerDruck = 0,
           verdampfungsdruck = 0, verdampfungstemp = 0, druckdifferenzPumpe = 0, mindestbetriebsdruck = 0,
           ansprechdruckSV = 0, enddruck = 0, hoehe = 0, durchmesser = 0, fuelldruck = 0;
};

struct t_PelmSystemkreis {
    double leistung = 0, inhalt = 0, vorlauftemperatur = 0, ruecklauftemperatur = 0,
           ausdehnungskoeffizient = 0, frostschutz = 0, mindestbetriebsdruck = 0, anlagenenddruck = 0,
           fuelldruck = 0, stw = 0, statischerDruck = 0, ansprechdruckSV = 0, durchmesserMax = 0,
           aufstellhoeheMax = 0, wasservorlageP = 0, wasservorlageEff = 0, wasservorlageInh = 0;
    std::array<double, 7> messpunkt{};
};

struct t_PelmDruckerhoehung {
    int pumpenanzahl = 0;
    double volumenstrom = 0;
    int schaltungen = 0;
    QString pumpenbetrieb, anschluss, dreckwasser, berechnung;
    double versorgungsdruck = 0, ruhedruck = 0, foerderhoehe = 0, einschaltdruck = 0, ausschaltdruck = 0,
           volumenvorgabe = 0, durchmesserMax = 0, aufstellhoeheMax = 0;
};

struct t_PelmNurEntgasung {
    double inhalt = 0;
    QString druckhaltesystem;
    double mindestbetriebsdruck = 0, enddruck = 0, ansprechdruckSV = 0;
};

struct t_PelmWaermeuebertrager {
    QString Typ, ArtikelNr;
    double Leistung = 0;
    QString MediumP;
    quint8 KonzP = 0;
    QString ZustandP;
    double FlowP = 0, TeP = 0, TaSP = 0, TaIP = 0, DepSP = 0, DepIP = 0, CpP = 0, RhoP = 0, LamP = 0,
           EtaP = 0;
    QString MediumS;
    quint8 KonzS = 0;
    QString ZustandS;
    double FlowS = 0, TeS = 0, TaSs = 0, TaIS = 0, DepSS = 0, DepIS = 0, CpS = 0, RhoS = 0, LamS = 0,
           EtaS = 0;
    double Delta_tm = 0, Fist = 0, Fsoll = 0, LeistungI = 0, LeistungS = 0, kWert = 0, VFaktor = 0,
           Flaechenueberschuss = 0;
    QString SchaltungP, SchaltungS;
    int Platten = 0;
    double Betriebsdruck = 0, Pruefdruck = 0, Betriebstemperatur = 0, Laenge = 0, Breite = 0, Abstand_b = 0,
           Hoehe = 0, Abstand_h = 0, Gewicht = 0;
    QString Anschluesse;
    double InhaltS3S4 = 0, InhaltS1S2 = 0, vAnschlP = 0, vAnschlS = 0, vPlatteP = 0, vPlatteS = 0, ReyP = 0,
           ReyS = 0;
    QString Zeichnung;
};

// ---- Where the parts' records go --------------------------------------------------------------------

// How the offer database keeps a part's record: its table by the index of its role and by name, the
// table's key column and the names its statements are reported by. leereSpalten gives the columns of
// an empty record, which lay the table out.
struct t_PelmTeil {
    t_enumProgrammteil teil = AUSWAHL;
    int tabelle = 0;
    QLatin1String tabellenName;
    QLatin1String idSpalte;
    QLatin1String abfrageName;
    QLatin1String schreibName;
    t_PelmSpalten (*leereSpalten)() = nullptr;
};

// ---- The offer database ----------------------------------------------------------------------------

// Stores parts' results into offers that exist in the offer database. One connection for the life
// of the object, opened on first use; the schema is created when the database has none.
class TQuiranPelm : public TPelmKopfdatenSchreiber {
public:
    using Konsole = std::function<void(const QString& zeile)>;

    TQuiranPelm(const t_PelmVerbindung& verbindung, TPelmProduktdaten& produkt, Konsole konsole);
    ~TQuiranPelm() override;

    TQuiranPelm(const TQuiranPelm&) = delete;
    TQuiranPelm& operator=(const TQuiranPelm&) = delete;

    // The open connection; throws TPelmFehler when it cannot be opened or its schema not created.
    QSqlDatabase verbindung();

    // The ten highest offer numbers, each followed by CR LF.
    bool pelm_CHECK_LastID(QString& checkID);

    t_PelmKopfdatenErgebnis pelmKopfdaten(const t_PelmKopfdatenAuftrag& auftrag) override;

    // Writes the record of a part: a new row for the offer and position, or with ueberschreiben the
    // existing one updated, with the columns in the order given. False for a part without a record and
    // when the write failed (the failure then is reported and its statement kept).
    bool pelmTeilsatz(t_enumProgrammteil programmteil, int angebotID, int positionsID,
                      const t_PelmSpalten& spalten, bool ueberschreiben);
    // The records of the parts, each written by pelmTeilsatz from spalten(w).
    bool pelmHeizungsanlage(int angebotID, int positionsID, const t_PelmHeizungsanlage& w,
                            bool ueberschreiben);
    bool pelmKaltwassernetz(int angebotID, int positionsID, const t_PelmKaltwassernetz& w,
                            bool ueberschreiben);
    bool pelmWassererwaermer(int angebotID, int positionsID, const t_PelmWassererwaermer& w,
                             bool ueberschreiben);
    bool pelmSolaranlage(int angebotID, int positionsID, const t_PelmSolaranlage& w, bool ueberschreiben);
    bool pelmSystemkreis(int angebotID, int positionsID, const t_PelmSystemkreis& w, bool ueberschreiben);
    bool pelmDruckerhoehung(int angebotID, int positionsID, const t_PelmDruckerhoehung& w,
                            bool ueberschreiben);
    bool pelmNurEntgasung(int angebotID, int positionsID, const t_PelmNurEntgasung& w, bool ueberschreiben);
    bool pelmWaermeuebertrager(int angebotID, int positionsID, const t_PelmWaermeuebertrager& w,
                               bool ueberschreiben);
    bool pelmErdwaermequelle(int angebotID, int positionsID, const TRecAusgabeErdwaermequelle& AData,
                             bool ueberschreiben);

    // The columns of each part record, as the writers bind them.
    static t_PelmSpalten spalten(const t_PelmHeizungsanlage& w);
    static t_PelmSpalten spalten(const t_PelmKaltwassernetz& w);
    static t_PelmSpalten spalten(const t_PelmWassererwaermer& w);
    static t_PelmSpalten spalten(const t_PelmSolaranlage& w);
    static t_PelmSpalten spalten(const t_PelmSystemkreis& w);
    static t_PelmSpalten spalten(const t_PelmDruckerhoehung& w);
    static t_PelmSpalten spalten(const t_PelmNurEntgasung& w);
    static t_PelmSpalten spalten(const t_PelmWaermeuebertrager& w);
    static t_PelmSpalten spalten(const TRecAusgabeErdwaermequelle& w);

    // The name of the last statement that failed.
    QString letzteFehlerAbfrage() const { return fehlerAbfrage; }

private:
    struct t_Zeile {
        int id = 0;
        int reihenfolge = 0;
        QString artikelNr;
        QString lvPosition;
    };
    QSqlQuery fuehreAus(const QString& abfrage, const QString& sql, const QVariantList& werte);
    void meldeFehler(const QString& abfrage);
    bool istPostgres() const;
    void erzeugeSchema(QSqlDatabase& db);

    // Finds the offer numbered strProjectID: sets angebotID, idVorhanden, connectionSuccess and
    // errorInQuery of ergebnis; false when the lookup failed.
    bool pelmAbfrageAngebot(const QString& strProjectID, t_PelmKopfdatenErgebnis& ergebnis);
    void pelmAngebotPositionen(int angebotID, const QString& projektbezeichnung, const QString& einsatz,
                               const t_ArrQuiranInputDatanormArtikel& datanorm, bool ueberschreiben,
                               int& positionsID, t_enumProgrammteil programmteil);
    QList<t_Zeile> lesePositionen(int angebotID);
    static int pelmAngebotLfdNummer(const QList<t_Zeile>& zeilen);
    int pelmAngeboteNewLine(int angebotID, int reihenfolge, QString einsatz, QString projektbezeichnung,
                            int lfdNummer);
    void pelmAbfrageArtikelDaten(const QString& artikelNr, double& preis, int& lieferzeit, QString& kurztext,
                                 QString& preiskennzeichen);
    void pelmInputArtikelliste(int angebotID, int reihenfolge, t_enumProgrammteil programmteil,
                               const t_ArrQuiranInputDatanormArtikel& datanorm, int lfdNummer);
    // vorgabeStellen: the decimals each preset is written with at least (t_QuiranInputDatanormArtikel).
    void pelmAngeboteWerteEinheiten(int positionID, const QString& artikelNr, const t_StringArray& vorgaben,
                                    const QList<quint8>& vorgabeStellen);
    void pelmAngebotePositionsWert(int positionID, const t_PelmWertEinheit& slot, int& zaehler,
                                   const t_StringArray& vorgaben, const QList<quint8>& vorgabeStellen);

    static const t_PelmTeil* teilZu(t_enumProgrammteil programmteil);
    bool schreibeTeilsatz(const t_PelmTeil& teil, int angebotID, int positionsID,
                          const t_PelmSpalten& spalten, bool ueberschreiben);

    t_PelmVerbindung verbindungsdaten;
    TPelmProduktdaten& produkt;
    Konsole konsole;
    QString verbindungsName;
    QString fehlerAbfrage;
};

// The columns of an empty record of W, which lay out its table.
template <class W> t_PelmSpalten leereSpalten() {
    return TQuiranPelm::spalten(W{});
}

// The parts that keep a record, in the order of their tables.
inline const std::array<t_PelmTeil, 9>& pelmTeile() {
    using L = QLatin1String;
    static const std::array<t_PelmTeil, 9> teile = {{
        {HEIZUNGSANLAGE, 5, L("Quiran_Heizungsanlage"), L("Heizungsanlage_ID"),
         L("ADOQueryPelmAbfrageHeizungsanlage"), L("ADOQueryPelmHeizungsanlage"),
         &leereSpalten<t_PelmHeizungsanlage>},
        {KALTWASSERNETZ, 6, L("Quiran_Kaltwassernetz"), L("KK_ID"), L("ADOQueryPelmAbfrageKaltwasser"),
         L("ADOQueryPelmKaltwassernetz"), &leereSpalten<t_PelmKaltwassernetz>},
        {WASSERERWAERMER, 7, L("Quiran_Wassererwaermer"), L("TW_ID"), L("ADOQueryPelmAbfrageTrinkwasser"),
         L("ADOQueryPelmTrinkwasser"), &leereSpalten<t_PelmWassererwaermer>},
        {SOLARANLAGE, 8, L("Quiran_Solaranlage"), L("Solar_ID"), L("ADOQueryPelmAbfrageSolaranlage"),
         L("ADOQueryPelmSolaranlage"), &leereSpalten<t_PelmSolaranlage>},
        {SYSTEMKREIS, 9, L("Quiran_Systemkreis"), L("ZK_ID"), L("ADOQueryPelmAbfrageSystemkreis"),
         L("ADOQueryPelmSystemkreis"), &leereSpalten<t_PelmSystemkreis>},
        {DRUCKERHOEHUNG, 10, L("Quiran_Druckerhoehung"), L("Ausgabe_ID"),
         L("ADOQueryPelmAbfrageDruckerhoehung"), L("ADOQueryPelmDruckerhoehung"),
         &leereSpalten<t_PelmDruckerhoehung>},
        {NUR_ENTGASUNG, 11, L("Quiran_NurEntgasung"), L("Entgasung_ID"), L("ADOQueryPelmAbfrageNurEntgasung"),
         L("ADOQueryPelmNurEntgasung"), &leereSpalten<t_PelmNurEntgasung>},
        {WAERMEUEBERTRAGER, 12, L("Quiran_Waermeuebertrager"), L("Brendalux_ID"),
         L("ADOQueryPelmAbfrageWaermeuebertrager"), L("ADOQueryPelmWaermeuebertrager"),
         &leereSpalten<t_PelmWaermeuebertrager>},
        {ERDWAERMEQUELLE, 13, L("Quiran_Erdwaermequelle"), L("Ewq_ID"), L("ADOQueryPelmAbfrageEwq"),
         L("ADOQueryPelmEwq"), &leereSpalten<TRecAusgabeErdwaermequelle>},
    }};
    return teile;
}
