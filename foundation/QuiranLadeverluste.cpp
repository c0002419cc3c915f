#include "foundation/QuiranLadeverluste.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

void TQuiranLadeverluste::melde(const t_LocalizedString& liste, const QString& ursache) {
    const bool bekannt = std::any_of(verluste.cbegin(), verluste.cend(), [&](const t_Ladeverlust& v) {
        return v.teil.translationID == aktuellerTeil.translationID &&
               v.teil.translationDescription == aktuellerTeil.translationDescription &&
               v.liste.translationID == liste.translationID &&
               v.liste.translationDescription == liste.translationDescription;
    });
    if (!bekannt)
        verluste.append({aktuellerTeil, liste, ursache});
}

void TQuiranLadeverluste::leere() {
    verluste.clear();
    aktuellerTeil = {};
}

t_LocalizedString programmteilName(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE:
        return {497, QStringLiteral("Heizungsanlage")};
    case SCHNELLAUSLEGUNG:
        return {914, QStringLiteral("Schnell-Auslegung")};
    case NUR_ENTGASUNG:
        return {717, QStringLiteral("Nur Entgasung")};
    case WASSERERWAERMER:
        return {2217, QStringLiteral("Wassererwärmer")};
    case SYSTEMKREIS:
        return {2216, QStringLiteral("getr. Systemkreis")};
    case KALTWASSERNETZ:
        return {2231, QStringLiteral("Kühlwassernetz")};
    case SOLARANLAGE:
        return {2268, QStringLiteral("Solaranlage")};
    case DRUCKERHOEHUNG:
        return {369, QStringLiteral("Druckerhöhung")};
    case WAERMEUEBERTRAGER:
        return {1024, QStringLiteral("Wärmeübertrager")};
    case ERDWAERMEQUELLE:
        return {3353, QStringLiteral("Erdwärmequelle")};
    case AUSWAHL:
    case PROJEKTVERWALTUNG:
        break;
    }
    return {};
}

void meldeLadeverlust(const TQuiranTools* tools, const t_LocalizedString& liste, const QString& ursache) {
    TQuiranBLL::writelnQuiran(tools, ursache, false);
    if (tools)
        tools->getLadeverluste().melde(liste, ursache);
}

QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler) {
    fehler.clear();
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly)) {
        fehler = quelle.errorString();
        return QString();
    }
    const QByteArray bytes = quelle.readAll();
    quelle.close();
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A copy that holds these bytes already is the one to name; an earlier, different damage keeps
    // its copy.
    QString ziel = datei + QStringLiteral(".beschaedigt");
    if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) {
        if (QFileInfo(ziel).isFile() && !QFileInfo(ziel).isSymLink() && inhalt(ziel) == bytes)
            return QFileInfo(ziel).fileName();
        const QString stamm = ziel + QLatin1Char('-') +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        ziel = stamm;
        for (int n = 2; QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink(); ++n)
            ziel = stamm + QLatin1Char('-') + QString::number(n);
    }
    const t_Schreibergebnis geschrieben = schreibeAtomar(ziel, bytes);
    if (!geschrieben.ok()) {
        fehler = geschrieben.meldung;
        return QString();
    }
    return QFileInfo(ziel).fileName();
}
