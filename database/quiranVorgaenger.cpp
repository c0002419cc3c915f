#include "database/quiranVorgaenger.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace {

// A message in the user's language with <W> and <X> filled in one pass.
QString meldungstext(int id, const QString& vorgabe, const QString& w = {}, const QString& x = {}) {
    QStringList teile = getLocalizedText(id, vorgabe).split(QStringLiteral("<W>"));
    for (QString& t : teile)
        t.replace(QStringLiteral("<X>"), x);
    return teile.join(w);
}

} // namespace

TMdbExportLeser::TMdbExportLeser(QString programm, int zeitlimitMs)
    : programm(std::move(programm)), zeitlimitMs(zeitlimitMs) {}

t_Quiran4Zeilen TMdbExportLeser::leseTabelle(const QString& mdbPath, const QString& tabelle) {
    QProcess prozess;
    // Dates in one fixed form, whatever the user's locale.
    prozess.start(programm, {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"),
                             QStringLiteral("%Y-%m-%d %H:%M:%S"), mdbPath, tabelle});
    if (!prozess.waitForStarted(zeitlimitMs))
        throw TQuiran4Fehler(meldungstext(
            10251, QStringLiteral("Das Programm \"<W>\" (mdbtools) kann nicht gestartet werden: <X>"),
            programm,
            getLocalizedText(11487, QStringLiteral("Es ist nicht installiert, oder es fehlen die Rechte, es "
                                                   "auszuführen. Installieren Sie das Paket mdbtools."))));
    if (!prozess.waitForFinished(zeitlimitMs)) {
        prozess.kill();
        prozess.waitForFinished(1000);
        throw TQuiran4Fehler(
            meldungstext(10252, QStringLiteral("Das Lesen der Tabelle \"<W>\" dauert zu lange."), tabelle));
    }
    const QByteArray ausgabe = prozess.readAllStandardOutput();
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        const QString meldung = QString::fromLocal8Bit(prozess.readAllStandardError()).trimmed();
        // mdb-export says nothing when the file is no Access database at all.
        const QString grund =
            meldung.isEmpty()
                ? meldungstext(10254, QStringLiteral("Die Datei ist keine lesbare Access-Datenbank."))
                : meldung;
        throw TQuiran4Fehler(meldungstext(
            10253, QStringLiteral("Die Tabelle \"<W>\" kann nicht gelesen werden: <X>"), tabelle, grund));
    }
    return leseMdbExportCsv(ausgabe);
}

t_Quiran4Zeilen leseMdbExportCsv(const QByteArray& csv) {
    const QString text = QString::fromUtf8(csv);
    QList<QStringList> zeilen;
    QStringList zeile;
    QString feld;
    bool inAnfuehrung = false;
    bool zeileBegonnen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inAnfuehrung) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    feld += QLatin1Char('"');
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                feld += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inAnfuehrung = true;
            zeileBegonnen = true;
        } else if (c == QLatin1Char(',')) {
            zeile << feld;
            feld.clear();
            zeileBegonnen = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            if (zeileBegonnen || !feld.isEmpty()) {
                zeile << feld;
                zeilen << zeile;
            }
            zeile.clear();
            feld.clear();
            zeileBegonnen = false;
        } else {
            feld += c;
            zeileBegonnen = true;
        }
    }
    if (inAnfuehrung)
        throw TQuiran4Fehler(
            meldungstext(10255, QStringLiteral("Die Ausgabe von mdb-export endet in einem Feld.")));
    if (zeileBegonnen || !feld.isEmpty()) {
        zeile << feld;
        zeilen << zeile;
    }

    t_Quiran4Zeilen res;
    if (zeilen.isEmpty())
        return res;
    const QStringList kopf = zeilen.takeFirst();
    for (const QStringList& z : zeilen) {
        if (z.size() != kopf.size())
            throw TQuiran4Fehler(meldungstext(
                10256, QStringLiteral("Eine Zeile der Ausgabe von mdb-export hat <W> statt <X> Felder."),
                QString::number(z.size()), QString::number(kopf.size())));
        QHash<QString, QString> werte;
        for (qsizetype k = 0; k < kopf.size(); ++k)
            werte.insert(kopf.at(k), z.at(k));
        res << werte;
    }
    return res;
}

namespace {

QString spalte(const QHash<QString, QString>& zeile, const QString& name) {
    const auto it = zeile.constFind(name);
    if (it == zeile.constEnd())
        throw TQuiran4Fehler(meldungstext(10257, QStringLiteral("Die Spalte \"<W>\" fehlt."), name));
    return TQuiranDatabaseAccess::rehandleString(it.value());
}

} // namespace

t_Arr_Quiran4_Projekte quiran4ProjekteAusZeilen(const t_Quiran4Zeilen& projekte,
                                                const t_Quiran4Zeilen& eigenschaften) {
    QHash<int, t_Arr_Quiran4_Eigenschaften> jeProjekt;
    for (const auto& z : eigenschaften) {
        t_Quiran4_Eigenschaft e;
        e.Projekt_ID = StrToIntTolerant(spalte(z, QStringLiteral("Projekt_ID")));
        e.Teil_ID = StrToIntTolerant(spalte(z, QStringLiteral("Teil_ID")));
        e.Eigenschaft = spalte(z, QStringLiteral("Eigenschaft"));
        e.Wert = spalte(z, QStringLiteral("Wert"));
        jeProjekt[e.Projekt_ID].append(e);
    }
    t_Arr_Quiran4_Projekte res;
    for (const auto& z : projekte) {
        t_Quiran4_Projekt p;
        p.Projektkopf.Projekt_ID = StrToIntTolerant(spalte(z, QStringLiteral("Projekt_ID")));
        p.Projektkopf.Projektnummer = spalte(z, QStringLiteral("Projektnummer"));
        p.Projektkopf.ProjektnummerNeu = p.Projektkopf.Projektnummer;
        p.Projektkopf.Bezeichnung = spalte(z, QStringLiteral("Projektbezeichnung"));
        p.Projektkopf.Sachbearbeiter = spalte(z, QStringLiteral("Sachbearbeiter"));
        p.Projektkopf.Bemerkung = spalte(z, QStringLiteral("Bemerkung"));
        p.Projektkopf.Datum = spalte(z, QStringLiteral("Datum"));
        p.Projektkopf.Adresse = spalte(z, QStringLiteral("Adresse"));
        p.Eigenschaften = jeProjekt.value(p.Projektkopf.Projekt_ID);
        res << p;
    }
    std::stable_sort(res.begin(), res.end(), [](const t_Quiran4_Projekt& a, const t_Quiran4_Projekt& b) {
        return a.Projektkopf.Projekt_ID < b.Projektkopf.Projekt_ID;
    });
    return res;
}

void TQuiranDatabaseAccess::setQuiran4Leser(std::unique_ptr<TQuiran4Leser> leser) {
    quiran4Leser = std::move(leser);
}

t_Arr_Quiran4_Projekte TQuiranDatabaseAccess::loadQuiran4Projekte(const QString& mdbPath, QString& fehler) {
    fehler.clear();
    // Without a file there are no projects to read, and the user learns why none came.
    const QFileInfo datei(mdbPath);
    if (mdbPath.isEmpty())
        fehler = meldungstext(10258, QStringLiteral("Es ist keine Projektdatenbank gewählt."));
    else if (datei.isDir())
        fehler = meldungstext(10259, QStringLiteral("\"<W>\" ist ein Ordner, keine Projektdatenbank."),
                              QDir::toNativeSeparators(mdbPath));
    else if (!datei.exists())
        fehler = meldungstext(10260, QStringLiteral("Die Datei \"<W>\" gibt es nicht."),
                              QDir::toNativeSeparators(mdbPath));
    else if (!datei.isFile())
        fehler = meldungstext(10254, QStringLiteral("Die Datei ist keine lesbare Access-Datenbank."));
    if (!fehler.isEmpty())
        return {};
    if (!quiran4Leser)
        quiran4Leser = std::make_unique<TMdbExportLeser>();
    writelnQuiran(
        QStringLiteral("SELECT Projekt_ID, Projektnummer, Projektbezeichnung, Sachbearbeiter, Bemerkung, "
                       "Datum, Adresse FROM tbl_Projekt ORDER BY Projekt_ID ASC"));
    try {
        const t_Quiran4Zeilen projekte = quiran4Leser->leseTabelle(mdbPath, QStringLiteral("tbl_Projekt"));
        const t_Quiran4Zeilen eigenschaften =
            quiran4Leser->leseTabelle(mdbPath, QStringLiteral("tbl_Eigenschaft"));
        return quiran4ProjekteAusZeilen(projekte, eigenschaften);
    } catch (const TQuiran4Fehler& e) {
        fehler = e.meldung();
    } catch (const std::exception& e) {
        fehler = QString::fromStdString(e.what());
    }
    return {};
}
