#pragma once

// What the end-to-end tests of the plant modules share: the part's output page as the navigation computes
// it on entry, and the text of a written PDF.

#include "common/PelmTestSupport.h"
#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranSeitenRegister.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

// The text of a PDF by poppler's pdftotext; empty when it is not installed or fails.
inline QString pdfText(const QString& datei) {
    const QString pfad = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pfad.isEmpty())
        return QString();
    QProcess p;
    p.start(pfad, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The part's output page (its last step) held by seite, computed as the navigation computes it on entry.
inline TfrmMainAusgabe* ausgabeseiteDes(t_enumProgrammteil teil, std::unique_ptr<TQuiranStandardForm>& seite) {
    const TProgrammteilInfo* info = programmteilInfo(teil);
    seite.reset(erzeugeSeite(teil, int(info->seiten.size()) - 1, nullptr));
    auto* s = qobject_cast<TfrmMainAusgabe*>(seite.get());
    EXPECT_TRUE(s);
    if (s) {
        s->resize(466, 560);
        s->aktualisiere();
        s->berechneErgebnis();
    }
    return s;
}

// Reads and writes the offer database the offer store of the program writes into.
struct TPelmAbfrage {
    TQuiranDatabaseAccess* db = nullptr;
    // Whether the offer the store is to find was put into the database.
    bool angelegt = false;
    QList<QVariantMap> operator()(const QString& sql, const QVariantList& werte = {}) const {
        return pelmZeilen(db->pelm().verbindung(), sql, werte);
    }
};

// Turns the offer store on and puts the offer numbered angebotsNr into its database, as the user's
// offer department would have it before the part is stored into it.
inline TPelmAbfrage mitAngebot(TQuiranTools* tools, const QString& angebotsNr) {
    tools->pelmVersion = true;
    TPelmAbfrage zeilen{tools->getDBAccess()};
    zeilen.angelegt = zeilen(QStringLiteral("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES (?) "
                                            "RETURNING \"Angebots_ID\""),
                             {angebotsNr})
                          .size() == 1;
    return zeilen;
}
