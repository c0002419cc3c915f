#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

class TQuiranTools;
class TQuiranPelm;
class TPelmProduktdaten;
class TQuiran4Leser;
struct t_PelmHeizungsanlage;
struct t_PelmKaltwassernetz;
struct t_PelmWassererwaermer;
struct t_PelmSolaranlage;
struct t_PelmSystemkreis;
struct t_PelmDruckerhoehung;
struct t_PelmNurEntgasung;
struct t_PelmWaermeuebertrager;
class QSqlDatabase;
class QSqlQuery;

// The two files of the product database in the program's data folder.
inline constexpr QLatin1String DB_DATEI_ARTIKEL{"ARTIKEL.sqlite"};
inline constexpr QLatin1String DB_DATEI_ARTIKEL_NEU{"ARTIKEL_NEU.sqlite"};

// The table of each file that holds its stored queries by name.
inline constexpr QLatin1String DB_TABELLE_ABFRAGEN{"gespeicherte_abfragen"};

enum class t_Produktdatei { ARTIKEL, ARTIKEL_NEU };

// A read failure of the product database; caught inside the operation that ran the query.
class TQuiranDatenbankFehler : public std::runtime_error {
public:
    explicit TQuiranDatenbankFehler(const QString& meldung);
    QString meldung() const;
};

// A parameter of a query, named as the stored query names it ("@name").
struct t_AbfrageParameter {
    QString name;
    QVariant wert;
};

// One row of a running query; columns are taken by name, and a missing column fails the operation.
class TQuiranDatenzeile {
public:
    explicit TQuiranDatenzeile(const QSqlQuery& query) : query(query) {}

    QVariant wert(const QString& spalte) const;
    // Texts pass through rehandleString; Null gives the empty text.
    QString text(const QString& spalte) const;
    double zahl(const QString& spalte) const;
    int ganzzahl(const QString& spalte) const;
    bool wahr(const QString& spalte) const;

private:
    const QSqlQuery& query;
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

    // Texts (translations of the program's text ids).
    t_ArrQuiranTranslation initTranslation(int sprachkuerzel) override;
    void destroyTranslations(t_ArrQuiranTranslation& trans) override;
    t_ArrQuiranTranslation searchPossibleTranslations(const QString& text);
    t_ArrQuiranTranslation searchPossibleTranslations(int textID);

    // Stored queries name their parameters "@name"; the SQLite driver binds only ":name".
    static QString benannteParameterFuerTreiber(const QString& sql);

    // Greater than 0 while a part manager builds the article list of an alternative solution.
    int iAusdruckAlternative = 0;

    // ---- Offer database (quiranPelmZugang.cpp) ----
    // The plain connection text of the offer database, read once from its scrambled file.
    QString DB_PELM_CONNECTIONSTRING();
    // The offer database, opened on first use.
    TQuiranPelm& pelm();
    bool pelm_CHECK_LastID(QString& checkID);
    bool pelmKopfdaten(const QString& projektnummer, const QString& projektbezeichnung,
                       const QString& sachbearbeiter, const QString& bemerkung, const QString& adresse,
                       const QString& datum, int berechnungsart, const QString& firmenkopf,
                       const QString& waehrungssymbol, int flags, int& angebotID, int& positionsID,
                       const QString& strProjectID, bool ueberschreiben, bool& eintragVorhandenIfNeeded,
                       bool& connectionSuccess, bool& idVorhanden, QString& errorInQuery,
                       const t_ArrQuiranInputDatanormArtikel& datanorm, const QString& einsatz,
                       t_enumProgrammteil programmteil, const t_PelmTeilsatzSchreiber& teilsatz) override;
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

    // ---- Predecessor project database (quiranVorgaenger.cpp) ----
    // All projects of a predecessor "Projekt.mdb" with their properties. An empty path, a folder or a
    // missing file give the empty list; a file that cannot be read gives the empty list and the
    // reason in fehler.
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

    // The three-line failure report in the error dialog.
    void zeigeDatenbankFehler(const QString& systemmeldung) const;

    double _berechneterNauvrelPreis = 0.0;
    double _berechneterNauvrelKompaktPreis = 0.0;
    double _berechneterNauvrelKontaktPreis = 0.0;
    bool _nauvrelPreisBerechnet = false;
    bool _nauvrelKompaktPreisBerechnet = false;
    bool _nauvrelKontaktPreisBerechnet = false;
    QString _dbPelm;
    TArrPelmTbls _dbPelmTbl;

private:
    QString dateiPfad(t_Produktdatei datei) const;
    QString verbindungsName(t_Produktdatei datei) const;
    // The open connection of a file; throws TQuiranDatenbankFehler when the file cannot be opened.
    QSqlDatabase verbindung(t_Produktdatei datei);
    t_ArrQuiranTranslation sucheTexte(const QString& bedingungSprachen, const QString& bedingungOriginal,
                                      const QList<t_AbfrageParameter>& parameter);

    QString verbindungArtikel;
    QString verbindungArtikelNeu;

    friend class TPelmProduktdatenDB;
    std::unique_ptr<TPelmProduktdaten> pelmProdukt;
    std::unique_ptr<TQuiranPelm> pelmDB;
    std::unique_ptr<TQuiran4Leser> quiran4Leser;
};
