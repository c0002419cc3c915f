#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

class TQuiranTools;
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
};
