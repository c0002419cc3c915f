#include "shell/QuiranUpdater.h"

#include "foundation/QuiranTools.h"

namespace {

QString txt(int id, const QString& vorgabe) {
    return getLocalizedText(id, vorgabe);
}

} // namespace

std::unique_ptr<TQuiranUpdater> TQuiranUpdater::CreateForQuiran(const QString& ApplicationName,
                                                                const QString& ApplicationKey,
                                                                char LicenseChar, quint16 LicenseID) {
    auto updater = std::make_unique<TQuiranUpdater>(ApplicationName, ApplicationKey, LicenseChar, LicenseID);
    updater->setzeTexte();
    return updater;
}

void TQuiranUpdater::setzeTexte() {
    const QString crlf = QStringLiteral("\r\n");
    texte.spaeter = txt(3178, QStringLiteral("Später"));
    texte.nichtMehrFragen = txt(3155, QStringLiteral("Nicht mehr nachfragen."));
    texte.upgradeSeiteFehler = txt(3131, QStringLiteral("Fehler beim Öffnen der Upgrade-Webseite: %s"));
    texte.nichtsGefunden = txt(3137, QStringLiteral("Für Ihre Version wurde keine Aktualisierung gefunden."));
    const QString melden =
        txt(3177, QStringLiteral("Sollte der Fehler dauerhaft auftreten, wenden Sie sich bitte "
                                 "direkt an die Tervane GmbH zwecks Prüfung für eine "
                                 "Programmaktualisierung."));
    texte.fehler =
        txt(3107, QStringLiteral("Beim Aktualisierungsvorgang ist ein Fehler aufgetreten.")) + crlf + crlf +
        txt(3113, QStringLiteral("Bitte versuchen Sie es zu einem späteren Zeitpunkt noch einmal.")) + crlf +
        melden;
    texte.updateGeoeffnet =
        txt(3112,
            QStringLiteral("Die Seite der Aktualisierung von %s wurde in Ihrem Browser geöffnet. Bitte laden "
                           "Sie das Update dort herunter und installieren Sie es."));
    const QString kopf =
        txt(3136, QStringLiteral("Für Ihre Programmversion von %s liegt eine neue Version vor.")) + crlf +
        txt(3146, QStringLiteral("Installierte Version: %s")) + crlf +
        txt(3186, QStringLiteral("Verfügbare Version: %s")) + crlf + crlf;
    texte.updateAngebot =
        kopf +
        txt(3151, QStringLiteral("Möchten Sie das kostenfreie Update auf die neue Version nun durchführen?"));
    texte.upgradeAngebot =
        kopf +
        txt(3153, QStringLiteral("Möchten Sie nun weitere Informationen über die neue Version abrufen?"));
}
