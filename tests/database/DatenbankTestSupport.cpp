/*
 * Sets up a run whose data folder is temporary, generates the product database files in it and
 * hands out the access to them. The expected order is erzeugeDateien, then aendere for special
 * rows, then db(), because the access is created on the first db() call and kept from then on.
 * Error messages are read back from the recorded dialogs of the test environment.
 */
#include "DatenbankTestSupport.h"

#include "ProduktdbGenerator.h"
#include "foundation/QuiranTools.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

TProduktdatenbankUmgebung::TProduktdatenbankUmgebung() {
    tools = umgebung.starteDienste();
    tools->appPath = daten.path() + QLatin1Char('/');
    QDir(daten.path()).mkpath(QStringLiteral("data"));
}

TProduktdatenbankUmgebung::~TProduktdatenbankUmgebung() {
    // The access goes first, while the services and the temporary folder still exist.
    access.reset();
}

QString TProduktdatenbankUmgebung::pfad(t_Produktdatei datei) const {
    return daten.path() + QLatin1String("/data/") +
           (datei == t_Produktdatei::ARTIKEL ? DB_DATEI_ARTIKEL : DB_DATEI_ARTIKEL_NEU);
}

bool TProduktdatenbankUmgebung::erzeugeDateien() {
    for (const auto datei : {t_Produktdatei::ARTIKEL, t_Produktdatei::ARTIKEL_NEU}) {
        const QString quelle =
            QStringLiteral(QUIRAN_PRODUKTDB_QUELLEN) +
            (datei == t_Produktdatei::ARTIKEL ? QLatin1String("/ARTIKEL") : QLatin1String("/ARTIKEL_NEU"));
        const QString meldung = erzeugeProduktdatenbank(quelle, pfad(datei));
        EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
        if (!meldung.isEmpty())
            return false;
    }
    return true;
}

void TProduktdatenbankUmgebung::aendere(t_Produktdatei datei, const QStringList& anweisungen) {
    const QString name = QStringLiteral("test-aendern");
    {
        // The inner scope ends the connection handle and its queries before removeDatabase, which
        // Qt requires for a connection no longer in use.
        QSqlDatabase verbindung = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        verbindung.setDatabaseName(pfad(datei));
        ASSERT_TRUE(verbindung.open());
        for (const QString& sql : anweisungen) {
            QSqlQuery q(verbindung);
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
        verbindung.close();
    }
    QSqlDatabase::removeDatabase(name);
}

TQuiranDatabaseAccess& TProduktdatenbankUmgebung::db() {
    if (!access)
        access = std::make_unique<TQuiranDatabaseAccess>(tools);
    return *access;
}

QStringList TProduktdatenbankUmgebung::fehlermeldungen() const {
    return umgebung.dialoge->texte("fehler");
}
