#pragma once

#include "database/quiranPelm.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

class QSqlDatabase;

// The driver in the names of the tests that run on both, and in their failure messages.
std::string pelmTreiberName(const ::testing::TestParamInfo<t_PelmTreiber>& info);
void PrintTo(t_PelmTreiber treiber, std::ostream* os);

// The rows of a statement on the offer database, each as column name to value; a failing statement
// fails the test.
QList<QVariantMap> pelmZeilen(const QSqlDatabase& db, const QString& sql, const QVariantList& werte = {});

// A throw-away PostgreSQL server for the tests of this program: started on first need, with its data
// and its socket in a temporary folder, stopped when the tests end. Where it cannot be started,
// fehler() says why and the tests that need it skip.
class TPostgresTestServer {
public:
    static TPostgresTestServer& instanz();
    static void beende();

    bool laeuft() const { return gestartet; }
    QString fehler() const { return meldung; }
    // A new empty database on the server, for one test.
    t_PelmVerbindung neueDatenbank();

    ~TPostgresTestServer();

private:
    TPostgresTestServer();
    bool fuehreAus(const QString& programm, const QStringList& argumente, QString& ausgabe);

    std::unique_ptr<QTemporaryDir> dir;
    QString bin;
    bool alsNobody = false;
    bool gestartet = false;
    QString meldung;
    int port = 5432;
    int naechsteDatenbank = 0;
};
