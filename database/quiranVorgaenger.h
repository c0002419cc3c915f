#pragma once

#include "database/quiranDatabaseRecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

// The rows of one table of a predecessor project database, each a map from column name to text.
using t_Quiran4Zeilen = QList<QHash<QString, QString>>;

// A table of a predecessor project database that cannot be read.
class TQuiran4Fehler : public std::runtime_error {
public:
    explicit TQuiran4Fehler(const QString& meldung) : std::runtime_error(meldung.toStdString()) {}
    QString meldung() const { return QString::fromStdString(what()); }
};

// Reads whole tables of a predecessor project database; throws TQuiran4Fehler.
class TQuiran4Leser {
public:
    virtual ~TQuiran4Leser() = default;
    virtual t_Quiran4Zeilen leseTabelle(const QString& mdbPath, const QString& tabelle) = 0;
};

// Linux has no Jet engine: the tables are read through the mdbtools program mdb-export.
class TMdbExportLeser : public TQuiran4Leser {
public:
    explicit TMdbExportLeser(QString programm = QStringLiteral("mdb-export"), int zeitlimitMs = 60000);
    t_Quiran4Zeilen leseTabelle(const QString& mdbPath, const QString& tabelle) override;

private:
    QString programm;
    int zeitlimitMs;
};

// The rows of mdb-export's CSV output: comma-separated, the first line names the columns, fields in
// double quotes may hold commas, line breaks and doubled quotes. Throws TQuiran4Fehler when a row has
// another number of fields than the header.
t_Quiran4Zeilen leseMdbExportCsv(const QByteArray& csv);

// Turns the rows of "tbl_Projekt" and "tbl_Eigenschaft" into the projects in ascending Projekt_ID,
// each with its property rows in table order.
t_Arr_Quiran4_Projekte quiran4ProjekteAusZeilen(const t_Quiran4Zeilen& projekte,
                                                const t_Quiran4Zeilen& eigenschaften);
