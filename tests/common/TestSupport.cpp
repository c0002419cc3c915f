#include "common/TestSupport.h"

void TScriptedDialogService::antworten(QList<int> antworten) {
    warteschlange.append(antworten);
}

int TScriptedDialogService::naechste(const QString& art, const QString& text, int ohneAntwort) {
    aufrufe.append({art, text});
    return warteschlange.isEmpty() ? ohneAntwort : warteschlange.takeFirst();
}

int TScriptedDialogService::zeigeFehler(const QString& text) {
    return naechste(QStringLiteral("Fehler"), text, mrOk);
}
int TScriptedDialogService::zeigeWarnung(const QString& text, bool) {
    return naechste(QStringLiteral("Warnung"), text, mrCancel);
}
int TScriptedDialogService::zeigeInformation(const QString& text) {
    return naechste(QStringLiteral("Information"), text, mrOk);
}
int TScriptedDialogService::zeigeBestaetigung(const QString& text, bool) {
    return naechste(QStringLiteral("Bestaetigung"), text, mrCancel);
}
