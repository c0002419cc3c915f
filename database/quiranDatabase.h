#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TQuiranTools;
class TQuiranPelm;
class TPelmProduktdaten;
class TQuiran4Leser;
struct t_PelmHeizungsanlage;
class QSqlDatabase;
struct sqlite3;

// Loads Qt's SQLite driver for the run, so that the first connection to the product database finds it
// loaded: the start has it done on its thread ahead. Any thread may call it.
void ladeSqlTreiberVoraus();

// The two files of the product database in the program's data folder.
inline constexpr QLatin1String DB_DATEI_ARTIKEL{"ARTIKEL.sqlite"};
inline constexpr QLatin1String DB_DATEI_ARTIKEL_NEU{"ARTIKEL_NEU.sqlite"};

// The table of each file that holds its stored queries by name.
inline constexpr QLatin1String DB_TABELLE_ABFRAGEN{"gespeicherte_abfragen"};

enum class t_Produktdatei { ARTIKEL, ARTIKEL_NEU };

// How the product files are read. The program keeps one connection per file, opened as never
// changing, with its statements prepared once, and remembers the answers of its queries, the prices
// and the Swiss numbers of the catalogue. The other two are the common ways the benchmark compares it
// with: a kept connection that looks up and prepares every statement anew, and a new connection for
// every query; neither keeps anything between two queries.
enum class t_Lesart { PROGRAMM, JEDE_ANWEISUNG_NEU, VERBINDUNG_JE_ABFRAGE };

// A read failure of the product database; caught inside the operation that ran the query.
class TQuiranDatenbankFehler : public std::runtime_error {
public:
    explicit TQuiranDatenbankFehler(const QString& meldung, const QString& art = QString());
    QString meldung() const;
    // The kind of failure (a missing file, a damaged file, a missing table ...): one message box per
    // kind and run, however many queries fail alike. Empty: a kind of its own, the message text.
    QString art() const { return fehlerArt.isEmpty() ? meldung() : fehlerArt; }

private:
    QString fehlerArt;
};

// A parameter of a query, named as the stored query names it ("@name").
struct t_AbfrageParameter {
    QString name;
    QVariant wert;
};

// The columns of a query's result by name. A name that two columns share means the first of them; a
// name spelt in another case finds its column too.
class TQuiranSpalten {
public:
    // The names of the result's columns in their order.
    explicit TQuiranSpalten(const QStringList& namen);
    int anzahl() const { return spalten; }
    // The index of the column, or -1 when the result has none of that name.
    int index(const QString& spalte) const;
    // The same for the n-th read of a row: a reader asks for the same columns in the same order row
    // after row, so the name asked for last time at that place is tried first.
    int index(const QString& spalte, int n) const;

private:
    int spalten = 0;
    QHash<QString, int> exakt;
    QHash<QString, int> gefaltet;
    struct Gelesen {
        QString spalte;
        int index = -1;
    };
    mutable QList<Gelesen> zuletzt;
};

// One row of a query's result; columns are taken by name, and a missing column fails the operation.
class TQuiranDatenzeile {
public:
    // werte are the row's values in the order of spalten, the columns of the result.
    TQuiranDatenzeile(const QVariant* werte, const TQuiranSpalten& spalten);

    QVariant wert(const QString& spalte) const;
    // Texts pass through rehandleString; Null gives the empty text.
    QString text(const QString& spalte) const;
    double zahl(const QString& spalte) const;
    int ganzzahl(const QString& spalte) const;
    bool wahr(const QString& spalte) const;

private:
    const QVariant& feld(const QString& spalte) const;

    const QVariant* werte;
    const TQuiranSpalten& spalten;
    mutable int gelesen = 0;
};

// The gateway to the product database; every product fact and every text reaches the program
// through it. Each file keeps one read-only connection for the life of the object; it is opened on
// first use and opened again by the next operation when that failed.
class TQuiranDatabaseAccess : public TQuiranDAL {
public:
    explicit TQuiranDatabaseAccess(TQuiranTools* toolsObject);
    ~TQuiranDatabaseAccess() override;

    // Forgets the cached price of the plain make-up set; the other two stay cached.
    void clearAll() override;

    // The files the connections open. SQLite files carry no password, so nothing else is needed.
    QString DB_CONNECTIONSTRING() const;
    QString DB_NEU_CONNECTIONSTRING() const;

    static QString rehandleString(const QString& value);
    // True for the empty text and for text made only of digits and the decimal separator of the
    // user's number settings (the default QLocale).
    static bool IsNumeric(const QString& s);
    // True for a value of a tender text that is a number: the empty text (it reads as 0) and digits
    // with at most one decimal separator, "." or ",", after an optional leading minus, whatever the
    // desktop's number settings. Presets and catalogue values are written with "."; a comma is read as
    // well.
    static bool IsZahlwert(const QString& s);
    // The decimals a figure of the catalogue is written with wherever it stands: a whole one without any,
    // as the maker's own texts name it ("…500 Liter, 10 bar, …"), any other with its stellen.
    static int katalogStellen(double zahl, int stellen);
    // The decimals of a number in a value slot of a tender text, in every place that writes one (the
    // text itself, the offer database's value rows): a value of the catalogue, and a preset pressure,
    // which stands in bar beside those texts, as katalogStellen gives them; another preset with the
    // slot's stelligkeit; each with at least mindestens (t_QuiranInputDatanormArtikel::VorgabeStellen).
    static int wertStellen(double zahl, const QString& stelligkeit, bool charakteristisch,
                           const QString& einheit, int mindestens);

    // Texts (translations of the program's text ids).
    t_ArrQuiranTranslation initTranslation(int sprachkuerzel) override;
    void destroyTranslations(t_ArrQuiranTranslation& trans) override;
    t_ArrQuiranTranslation searchPossibleTranslations(const QString& text);
    t_ArrQuiranTranslation searchPossibleTranslations(int textID);

    // ---- Vessels and stations of the sizing ----
    // At most this many vessels make one vessel solution.
    static constexpr int MAX_MAG_ANZAHL = 10;
    // mehrPumpen takes the ordinal of the sizing's multi-pump setting (2: two connected stations).
    void magAuslegen(t_MAGArray& MAGs, double Vol, double Wasser, double TV, double p, double h, double dm,
                     int Einsatzbereich, const QString& SP_ID, const QString& elrondPfad);
    t_MAG magLadeArtikel(const QString& artNr, double magVnSoll, double wasserSoll, double hSoll,
                         double dmSoll, double pSoll);
    bool magAnzahlMagArt(double vnSoll, double wasserSoll, double pSoll, double hSoll, double dmSoll,
                         double Vskw, bool mehr, t_MAG& mag);
    t_BS_Typen bsAuslegen(int mehrPumpen, double psoll, double dsWasser, int hoehe, int durchmesser,
                          const QString& sprachenID, t_enumBSArt art);
    bool weiseBSDemDSZu(t_enumBSArt art, t_DS& forDS, const t_BS_Typen& BSTypen, double groesseIfNecessary);
    void dsAuslegen(t_DSArray& DSs_Pumpen, t_DSArray& DSs_Kompressoren, int mehrPumpen, int dsGruppe,
                    double p0, double pe, double psoll, double temp, double dsWasser, bool laermschutz,
                    int hoehe, int durchmesser, const QString& sprachenID, double menge, double qm);
    QString anDHAuslegen(int ANR_ID, double inhalt, double psv);

    // ---- Prices, article numbers, dimensions and drawings ----
    double getArtikelPreis(const QString& Artikel_Nr, QString& waehrungskZ);
    double getArtikelPreis(const QString& Artikel_Nr);
    QString getArtikelnummerCH(const QString& Artikel_Nr);
    QString getKundenzeichnung(const QString& Artikel_Nr) override;
    // The lists are optional (nullptr); when given they stay parallel, one entry per example.
    void datanormSkizze(const QString& Artikelnummer, QString& skizze, QString& foto,
                        QStringList* instDateiname, QStringList* instBeschreibung);
    t_ZeichnungDatenArray zeichnungLaden(const QString& ArtikelNr);
    t_QuiranArtikelDaten getArtikelDaten(const QString& ArtikelNr);
    bool zeichnungSkizze(const QString& ArtikelNr, double& durchmesser, double& hoehe, double& breite,
                         double& laenge);

    // ---- Tender texts and the article list ----
    t_QuiranDatanorm datanorm(const QString& Artikelnummer);
    // stellen: the decimals each preset is written with at least (t_QuiranInputDatanormArtikel).
    t_QuiranDatanorm datanorm(const QString& Artikelnummer, const t_StringArray& vorgaben,
                              const QList<quint8>& stellen = {});
    // An article's tender text with its presets, each with the decimals the article asks of it.
    t_QuiranDatanorm datanorm(const t_QuiranInputDatanormArtikel& artikel) {
        return datanorm(artikel.Artikelnummer, artikel.Vorgaben, artikel.VorgabeStellen);
    }
    QStringList datanormKurztexte(const QString& Artikelnummer, const QStringList& vorgaben) override;
    // A preset value handed with an article: nine decimals with "." whatever the desktop's number
    // settings; the tender text shows it in the number format of the document's language.
    static QString vorgabe(double x);
    // vorgabeStellen: the decimals each preset is written with at least (t_QuiranInputDatanormArtikel).
    void addDatanormartikel(t_ArrQuiranInputDatanormArtikel& ArtikelList, const QString& Artikelnr, int Menge,
                            const QStringList& Vorgaben, t_enumDatanormBereich bereich, int nrIfNeeded,
                            int position, bool nurQuiranArtikel, const TReplaceArray& AReplaceArray,
                            const QList<quint8>& vorgabeStellen = {});
    t_DatanormTeilBezeichnung getDatanormteilBezeichnung(t_enumDatanormBereich bereich, int nrIfNeeded,
                                                         t_enumProgrammteil programmteil);
    static t_StringArray getLines(const QString& content, const QString& seperator);
    static void addLinesToStringList(QStringList& liste, const QString& content, const QString& seperator);

    // ---- Accessories of the sizing ----
    // The bounds of every degassing unit beside its own figures: temperature in °C, p0 and pe in bar
    // gauge, the total volume in litres.
    struct t_UndrolisGrenzen {
        static constexpr double T_MIN = 4.0;
        static constexpr double T_MAX = 90.0;
        static constexpr double P0_MIN = 1.0;
        static constexpr double PE_MAX = 9.0;
        static constexpr double VGES_MAX = 2000000.0;
    };
    t_UndrolisArray undrolisAuslegen(bool forMAG, bool Gly, double V, double T, double Pe, double P0,
                                     double PSV, double VGes);
    // Every degassing unit that undrolisAuslegen could offer for the kind of pressure maintenance and the
    // glycol, whatever the plant's values: those with a price and a text in the region's languages.
    t_UndrolisArray undrolisAngebot(bool forMAG, bool Gly);
    // ohnePreis, where given, names the softening the rule chose ("Jorvasen 1 (6811600)") when the price
    // list has no price for it, and is empty otherwise.
    t_JorvAsenArray jorvAsenAuslegen(int gesamtheizleistung, int kleinsteKesselleistung, double gesamtVolumen,
                                     double dh, double& dhSoll, QString* ohnePreis = nullptr);
    void ulmekAuslegen(double vSollIntern, t_UlmekArray& ulmekArray, t_enumDatanormBereich bereich,
                       int nrIfNeeded, t_enumProgrammteil AProgrammteil);
    QString anAbschlammbehaelter(double vSoll, int& anzahl, double& groesse, double& preis);
    QString anPlomik(double vSoll, int& anzahl, double& groesse, double& preis, QString& AOutZusatzMagnet,
                     double& AOutZusatzMagnetPreis, t_enumProgrammteil AProgrammteil, bool AMitMagnet);
    // wasserzaehler: 1 with contact water meter, 256 with water meter, 512 without. ohnePreis, where given,
    // names the make-up the rule chose ("Tuspelandor Auto (8688500)") when the price list has no price for
    // it (the make-up then has type -1), and is empty otherwise.
    void magNachspeisungAuslegen(bool trinkwassernetz, int wasserzaehler, double p0, double pnsp, double v,
                                 t_Zubehoer& zubehoer, QString* ohnePreis = nullptr);
    void dsNachspeisungAuslegen(const t_DS& ds, double pnsp, t_Zubehoer& zubehoer,
                                QString* ohnePreis = nullptr);
    void nauvrelAuslegen(int wasserzaehler, bool trinkwassernetz, bool kompakt, t_Zubehoer& zubehoer);
    TRecMsrOptions msrGetEnabledOptions(const QString& AArtikelNr, bool AForMasterSlave);
    QStringList msrListRelevantArtNr();

    // Prices belong to the region's price list: a region change forgets all three make-up-set prices
    // and every other price read so far.
    void regionGeaendert() override;

    // ---- Article list, contacts and fluid data ----
    t_ArrQuiranProduktinfoArtikel loadArtikelliste(bool nurQuiranProdukte);
    t_QuiranStammService sucheStammService(int inKarte);
    t_QuiranStammService sucheStammServicePLZ(const QString& plz);
    t_QuiranStammService sucheServiceInKarte(int InKarte);
    t_QuiranStammService sucheAussendienst(int inKarte);
    t_QuiranStammService sucheStammFachberaterPLZ(const QString& plz);
    t_QuiranStammService sucheAussendienstInKarte(int InKarte);
    t_ArrQuiranWTStoffdaten loadStoffdaten();
    t_ArrQuiranWtProdukt loadWTArtikelliste();

    // Stored queries name their parameters "@name"; the SQLite driver binds only ":name".
    static QString benannteParameterFuerTreiber(const QString& sql);

    // SQL statements asked of the product files by this object so far (the benchmark divides its time
    // by them), those answered from memory included; and how many of them were.
    qint64 anzahlAnweisungen() const { return anweisungen; }
    qint64 anzahlAusDemSpeicher() const { return ausDemSpeicher; }
    // The remembered answers are kept in two generations; the young one closes as soon as it holds more
    // than this many values (a text counts for its characters, an answer for its key besides), so that a
    // generation holds at most this many and the answer that took it past them. An answer larger than
    // this is not kept. The program's memory for them stays below a few megabytes however long it runs.
    static constexpr qsizetype WERTE_JE_GENERATION = qsizetype(1) << 16;
    // What the remembered answers cost now, in values as above: at most two generations' worth and the
    // largest answer kept, so never more than three generations' worth.
    qsizetype anzahlGemerkterWerte() const;
    // The product files are read as never changing while they are open. Closes both: the next read
    // opens them anew and reads answers, prices and Swiss numbers afresh (after the files were
    // replaced). Never during a read.
    void schliesseProduktdateien();
    // For the benchmark's comparison only; a change closes both files, so that the next read opens
    // them the new way.
    void setLesart(t_Lesart lesart);

    // Greater than 0 while a part manager builds the article list of an alternative solution.
    int iAusdruckAlternative = 0;

    // ---- Offer database (quiranPelmZugang.cpp) ----
    // The plain connection text of the offer database, read once from its scrambled file.
    QString DB_PELM_CONNECTIONSTRING();
    // The offer database, opened on first use.
    TQuiranPelm& pelm();
    bool pelm_CHECK_LastID(QString& checkID);
    // The offer database's header writer, opened on first use like pelm().
    TPelmKopfdatenSchreiber* pelmKopfdatenSchreiber() override;
    // A part's record of the offer database from its columns (TQuiranPelm::pelmTeilsatz).
    bool pelmTeilsatz(t_enumProgrammteil programmteil, int angebotID, int positionsID,
                      const t_PelmSpalten& spalten, bool ueberschreiben);
    bool pelmHeizungsanlage(int angebotID, int positionsID, const t_PelmHeizungsanlage& w,
                            bool ueberschreiben);

    // ---- Predecessor project database (quiranVorgaenger.cpp) ----
    // All projects of a predecessor "Projekt.mdb" with their properties. An empty path, a folder, a
    // missing file and a file that cannot be read give the empty list and the reason in fehler; a
    // database without projects gives it with an empty fehler.
    t_Arr_Quiran4_Projekte loadQuiran4Projekte(const QString& mdbPath, QString& fehler);
    // The reader of predecessor files; tests put their own in place.
    void setQuiran4Leser(std::unique_ptr<TQuiran4Leser> leser);

protected:
    using ZeilenLeser = std::function<void(const TQuiranDatenzeile& zeile)>;

    // Run a stored query of a file, or SQL text, and hand every row to leseZeile in query order. A
    // failure shows the failure report and ends the reading; the rows read before stay with the
    // caller. Returns false after a failure.
    bool leseGespeicherteAbfrage(t_Produktdatei datei, const QString& abfrage,
                                 const QList<t_AbfrageParameter>& parameter, const ZeilenLeser& leseZeile);
    bool leseSql(t_Produktdatei datei, const QString& sql, const QList<t_AbfrageParameter>& parameter,
                 const ZeilenLeser& leseZeile);

    // The three-line failure report in the error dialog, once per kind of failure and run.
    void zeigeDatenbankFehler(const std::exception& fehler) const;

    // The region of the settings at call time (the default region without settings).
    t_QuiranRegion aktuelleRegion() const;
    QString regionAlternativ() const;
    bool istSchweiz() const;

    double _berechneterNauvrelPreis = 0.0;
    double _berechneterNauvrelKompaktPreis = 0.0;
    double _berechneterNauvrelKontaktPreis = 0.0;
    bool _nauvrelPreisBerechnet = false;
    bool _nauvrelKompaktPreisBerechnet = false;
    bool _nauvrelKontaktPreisBerechnet = false;
    QString _dbPelm;
    // The connection file is read once a run, so that a damaged one is told once.
    bool _dbPelmGelesen = false;
    TArrPelmTbls _dbPelmTbl;

private:
    // The kinds of failure already reported in this run.
    mutable QSet<QString> gemeldeteFehlerarten;
    struct TAbfrageSpeicher;

    // ok is false after a failed read, which leaves the rows read before.
    t_tblUmschluesselnCH ladeUmschluesselnCH(bool& ok);
    // Swiss numbers to general ones (case-folded Swiss number to the first general number of the
    // table), from the table read once per connection.
    QHash<QString, QString> umschluesselungNachAllgemein();
    // The general number of a Swiss one; nachAllgemein maps case-folded Swiss numbers to the first
    // general number of the table, and is empty in Switzerland, where numbers stay.
    QString umschluesselnAusCH(const QString& nummer, const QHash<QString, QString>& nachAllgemein) const;
    t_QuiranPreDatanorm ladeDatanormTexte(const QString& artikelnummer, const QString& sprache);
    bool sprachAlternativVorhanden(const QString& artikelnummer, const QString& listenCode);
    // The degassing units of the query for these values that have a price and a text in the region's
    // languages, in the query's order; only the first with nurErste.
    t_UndrolisArray undrolisMitPreis(bool forMAG, bool Gly, double V, double T, double Pe, double P0,
                                     double PSV, bool nurErste);
    double nauvrelPreis(const QString& artikelnummer, double& preis, bool& berechnet);
    t_QuiranStammService sucheKontakt(const QString& sql, const QString& abfrageName, int inKarte,
                                      bool mitName, bool nurIdUndAdresse);
    int suchePlzGebiet(const QString& sicht, const QString& spalte, const QString& plz);
    void fuegeDatanormartikelEin(t_ArrQuiranInputDatanormArtikel& ArtikelList, int gruppe,
                                 const t_QuiranInputDatanormArtikel& artikel);
    void fuegeZusatzartikelEin(t_ArrQuiranInputDatanormArtikel& ArtikelList, int gruppe,
                               const QString& artikelnr, int Menge, int position, bool nurQuiranArtikel,
                               const TReplaceArray& AReplaceArray, QSet<QString>& kette);

    QString dateiPfad(t_Produktdatei datei) const;
    QString verbindungsName(t_Produktdatei datei) const;
    // The open connection of a file; throws TQuiranDatenbankFehler when the file cannot be opened.
    QSqlDatabase verbindung(t_Produktdatei datei);
    // The same as SQLite's own handle, found without Qt's registry of connections while the file stays
    // open for the same path.
    sqlite3* offeneDatei(t_Produktdatei datei);
    t_ArrQuiranTranslation sucheTexte(const QString& bedingungSprachen, const QString& bedingungOriginal,
                                      const QList<t_AbfrageParameter>& parameter);

    // The SQL text of a stored query; throws TQuiranDatenbankFehler when it is missing.
    QString gespeicherteAbfrage(t_Produktdatei datei, const QString& abfrage);
    // Runs a query and hands over its rows; failures are thrown. A stored query passes its name, by
    // which its prepared statement is found again. In the program's way of reading, the rows of a query
    // are kept by its statement and bound values: the files do not change while they are open, so an
    // equal question gets the rows of the first answer again.
    void leseOderWirf(t_Produktdatei datei, const QString& sql, const QList<t_AbfrageParameter>& parameter,
                      const ZeilenLeser& leseZeile, const QString& abfrageName = QString());
    // Forgets the prepared queries of a file and their answers; they must go before their connection
    // does.
    void vergissAbfragen(t_Produktdatei datei);

    QString verbindungArtikel;
    QString verbindungArtikelNeu;
    // The paths of the two files and the program folder they were found for.
    mutable QString pfadeFuer;
    mutable QString pfadArtikel;
    mutable QString pfadArtikelNeu;
    qint64 anweisungen = 0;
    qint64 ausDemSpeicher = 0;
    t_Lesart art = t_Lesart::PROGRAMM;
    // The catalogue's prices by price list and article, read once while the file stays open: a sizing
    // asks for the same few dozen again and again. Kept in the program's way of reading only.
    struct TPreis {
        double preis = 0.0;
        QString waehrung;
        bool gefunden = false;
    };
    QHash<QPair<int, QString>, TPreis> preise;
    // The Swiss number table's map to general numbers, read once while the file stays open.
    std::optional<QHash<QString, QString>> nachAllgemeinCH;
    // Reads under way per file; a read inside a read keeps the connection of the outer one.
    std::array<int, 2> leseTiefe{};
    // One read of a file, nested reads included; in the benchmark's ways of reading its end forgets
    // the prepared statements, and with a connection per query closes the connection.
    struct TLesen {
        TLesen(TQuiranDatabaseAccess& db, t_Produktdatei datei);
        ~TLesen();
        TLesen(const TLesen&) = delete;
        TLesen& operator=(const TLesen&) = delete;
        TQuiranDatabaseAccess& db;
        t_Produktdatei datei;
        int& tiefe;
    };
    // Prepared queries, their answers and stored-query texts per file, kept while its connection stays
    // open.
    std::unique_ptr<TAbfrageSpeicher> speicher;

    friend class TPelmProduktdatenDB;
    std::unique_ptr<TPelmProduktdaten> pelmProdukt;
    std::unique_ptr<TQuiranPelm> pelmDB;
    std::unique_ptr<TQuiran4Leser> quiran4Leser;
};
