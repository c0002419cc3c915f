#pragma once

// For as long as it lives, the program reads a copy of the product database the build made, changed by
// SQL statements: a test takes a price or a product out of the catalogue without touching the build's files.

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TGeaenderteProdukte {
public:
    TGeaenderteProdukte(TQuiranTools* tools, const QStringList& anweisungen) : tools(tools) {
        if (anweisungen.isEmpty())
            return;
        const QDir quelle(tools->getPathToDataFolder());
        const QDir ziel(ordner.path());
        EXPECT_TRUE(ziel.mkpath(QStringLiteral("bin")));
        EXPECT_TRUE(ziel.mkpath(QStringLiteral("share/quiran/data")));
        const QString daten = ziel.filePath(QStringLiteral("share/quiran/data"));
        for (const QString& datei : quelle.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(quelle.filePath(datei), daten + QLatin1Char('/') + datei))
                << datei.toStdString();
        const QString name = QStringLiteral("test-produkte-aendern");
        {
            QSqlDatabase verbindung = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            verbindung.setDatabaseName(daten + QStringLiteral("/ARTIKEL_NEU.sqlite"));
            EXPECT_TRUE(verbindung.open());
            for (const QString& sql : anweisungen) {
                QSqlQuery q(verbindung);
                EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            }
            verbindung.close();
        }
        QSqlDatabase::removeDatabase(name);
        vorher = tools->appPath;
        tools->appPath = ziel.filePath(QStringLiteral("bin")) + QLatin1Char('/');
        vergiss();
    }
    ~TGeaenderteProdukte() {
        if (vorher.isNull())
            return;
        tools->appPath = vorher;
        vergiss();
    }
    TGeaenderteProdukte(const TGeaenderteProdukte&) = delete;
    TGeaenderteProdukte& operator=(const TGeaenderteProdukte&) = delete;

private:
    // The open files and the prices read so far belong to the other catalogue.
    void vergiss() {
        if (TQuiranDatabaseAccess* db = tools->getDBAccess()) {
            db->schliesseProduktdateien();
            db->regionGeaendert();
        }
    }

    TQuiranTools* tools;
    QTemporaryDir ordner;
    QString vorher;
};
