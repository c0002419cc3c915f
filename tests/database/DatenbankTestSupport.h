#pragma once

#include "common/TestSupport.h"
#include "database/quiranDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TQuiranTools;

// A run whose data folder is a temporary folder holding product database files built from the real
// sources; a test changes their rows or breaks them as it needs.
class TProduktdatenbankUmgebung {
public:
    TProduktdatenbankUmgebung();
    ~TProduktdatenbankUmgebung();

    // Builds both files from the sources; false with a test failure when the generator fails.
    bool erzeugeDateien();
    QString pfad(t_Produktdatei datei) const;
    // Runs statements on a file outside the read-only access (separated by ";\n").
    void aendere(t_Produktdatei datei, const QStringList& anweisungen);

    TQuiranDatabaseAccess& db();
    QStringList fehlermeldungen() const;

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;

private:
    QTemporaryDir daten;
    std::unique_ptr<TQuiranDatabaseAccess> access;
};
