#pragma once

// What the end-to-end tests of the plant modules share: the part's output page as the navigation computes
// it on entry, and the text of a written PDF.

#include "shell/QuiranSeitenRegister.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QProcess>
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
