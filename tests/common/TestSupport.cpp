#include "common/TestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>

int TScriptedDialogService::naechste(int vorgabe) {
    return queue.isEmpty() ? vorgabe : queue.takeFirst();
}

int TScriptedDialogService::zeigeFehler(const QString& text) {
    aufrufe.append({QStringLiteral("fehler"), text});
    return naechste(mrOk);
}

int TScriptedDialogService::zeigeWarnung(const QString& text, bool) {
    aufrufe.append({QStringLiteral("warnung"), text});
    return naechste(mrCancel);
}

int TScriptedDialogService::zeigeInformation(const QString& text) {
    aufrufe.append({QStringLiteral("information"), text});
    return naechste(mrOk);
}

int TScriptedDialogService::zeigeBestaetigung(const QString& text, bool) {
    aufrufe.append({QStringLiteral("bestaetigung"), text});
    return naechste(mrCancel);
}

TQuiranTestUmgebung::TQuiranTestUmgebung() {
    alteHome = qgetenv("HOME");
    alteDataHome = qgetenv("XDG_DATA_HOME");
    alteDocuments = qgetenv("XDG_DOCUMENTS_DIR");
    alterSettingsDir = SettingsDir();
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + QLatin1String("/share")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (dir.path() + QLatin1String("/Dokumente")).toUtf8());
    auto d = std::make_unique<TScriptedDialogService>();
    dialoge = d.get();
    setDialogService(std::move(d));
    setKonsolenSchreiber([this](const QString& text, bool rechts) { konsole.append({text, rechts}); });
}

TQuiranTestUmgebung::~TQuiranTestUmgebung() {
    beendeDienste();
    setKonsolenSchreiber({});
    setDialogService(nullptr);
    qputenv("HOME", alteHome);
    qputenv("XDG_DATA_HOME", alteDataHome);
    qputenv("XDG_DOCUMENTS_DIR", alteDocuments);
    // The services point the library's per-user files into the temporary home; that home is gone now.
    SettingsDir() = alterSettingsDir;
}

TQuiranTools* TQuiranTestUmgebung::starteDienste() {
    lauf = std::make_unique<TQuiranLauf>();
    return lauf->tools();
}

void TQuiranTestUmgebung::beendeDienste() {
    lauf.reset();
}

TQuiranTools* TQuiranTestUmgebung::tools() const {
    return lauf ? lauf->tools() : nullptr;
}

const char* hindernisName(t_Schreibhindernis art) {
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        return "a folder in the way";
    case t_Schreibhindernis::GROESSENGRENZE:
        return "a short write under RLIMIT_FSIZE";
    case t_Schreibhindernis::VERKNUEPFUNG:
        return "a link at the name";
    }
    return "?";
}

namespace {

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unlesbar>");
}

void schreibe(const QString& pfad, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QStringList eintraegeNeben(const QString& datei) {
    return QDir(QFileInfo(datei).path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

struct TSchreibhindernis::Grenze {
    rlimit grenze{};
    struct sigaction aktion {};
};

TSchreibhindernis::TSchreibhindernis(t_Schreibhindernis art, const QString& datei, const QByteArray& vorher)
    : art(art), datei(datei), vorher(vorher), alt(std::make_unique<Grenze>()) {
    // Whatever an earlier obstacle left at the name goes first.
    if (QFileInfo(datei).isDir() && !QFileInfo(datei).isSymLink())
        QDir(datei).removeRecursively();
    else
        QFile::remove(datei);
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        schreibe(datei + QStringLiteral("/drin"), vorher);
        break;
    case t_Schreibhindernis::VERKNUEPFUNG:
        schreibe(aussen.filePath(QStringLiteral("ziel")), vorher);
        QDir().mkpath(QFileInfo(datei).path());
        QFile::link(aussen.filePath(QStringLiteral("ziel")), datei);
        break;
    case t_Schreibhindernis::GROESSENGRENZE:
        schreibe(datei, vorher);
        break;
    }
    eintraege = eintraegeNeben(datei);
    if (art == t_Schreibhindernis::GROESSENGRENZE) {
        // Past the limit a write fails with EFBIG; the signal that would end the process goes.
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorieren, &alt->aktion);
        getrlimit(RLIMIT_FSIZE, &alt->grenze);
        rlimit klein = alt->grenze;
        klein.rlim_cur = 16;
        grenzeGesetzt = setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
}

TSchreibhindernis::~TSchreibhindernis() {
    aufheben();
}

void TSchreibhindernis::aufheben() {
    if (!grenzeGesetzt)
        return;
    setrlimit(RLIMIT_FSIZE, &alt->grenze);
    sigaction(SIGXFSZ, &alt->aktion, nullptr);
    grenzeGesetzt = false;
}

bool TSchreibhindernis::unveraendert() const {
    if (eintraegeNeben(datei) != eintraege)
        return false;
    switch (art) {
    case t_Schreibhindernis::ORDNER:
        return QFileInfo(datei).isDir() && inhalt(datei + QStringLiteral("/drin")) == vorher;
    case t_Schreibhindernis::VERKNUEPFUNG:
        return QFileInfo(datei).isSymLink() && inhalt(aussen.filePath(QStringLiteral("ziel"))) == vorher;
    case t_Schreibhindernis::GROESSENGRENZE:
        return inhalt(datei) == vorher;
    }
    return false;
}
