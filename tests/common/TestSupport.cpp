#include "common/TestSupport.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QDir>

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
