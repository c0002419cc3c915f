#include "shell/TervaneUpdater.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranNetz.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranStandardForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <limits>

namespace {

const QString UPDATE_GRUPPE = QStringLiteral("Update/");
const QString SCHLUESSEL_AUTO_UPDATE = QStringLiteral("AutoUpdate");
const QString SCHLUESSEL_AUTO_UPGRADE = QStringLiteral("AutoUpgrade");
const QString ANFRAGE_PFAD = QStringLiteral("/tvLicenseManager/TvLicenseManagerWebService.asmx/Software");
// A list of versions is small; anything larger is not the service's answer.
constexpr qint64 MAX_ANTWORT = 1 << 20;
constexpr int ZEITLIMIT_MS = 30000;

// "%s" filled in order.
QString fuelle(const QString& muster, const QStringList& werte) {
    QString res;
    qsizetype von = 0;
    qsizetype n = 0;
    for (;;) {
        const qsizetype pos = muster.indexOf(QLatin1String("%s"), von);
        if (pos < 0 || n >= werte.size())
            break;
        res += muster.mid(von, pos - von) + werte.at(n++);
        von = pos + 2;
    }
    return res + muster.mid(von);
}

QString updateDatei() {
    // The user data folder of the program, else the folder of the library's per-user files.
    QString ordner;
    if (const TQuiranTools* tools = getToolsInstance())
        ordner = tools->userDir;
    if (ordner.isEmpty())
        ordner = SettingsDir();
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(QStringLiteral("TervaneUpdate.ini"));
}

bool leseSchalter(const QString& datei, const QString& schluessel) {
    if (datei.isEmpty())
        return true;
    const QSettings ini(datei, QSettings::IniFormat);
    return ini.value(UPDATE_GRUPPE + schluessel, true).toBool();
}

void schreibeSchalter(const QString& datei, const QString& schluessel, bool wert) {
    if (datei.isEmpty())
        return;
    QSettings ini(datei, QSettings::IniFormat);
    ini.setValue(UPDATE_GRUPPE + schluessel, wert);
    ini.sync();
}

bool istBrauchbarerEndpunkt(const QUrl& url) {
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
           !url.host().isEmpty();
}

int fragePerDialog(const QString& text, bool mitNichtMehrFragen, const t_UpdaterTexte& texte) {
    QList<int> ergebnisse = {mrYes, mrNo};
    QStringList knoepfe = {getLocalizedText(2127, QStringLiteral("Yes")), texte.spaeter};
    if (mitNichtMehrFragen) {
        ergebnisse.append(mrIgnore);
        knoepfe.append(texte.nichtMehrFragen);
    }
    return zeigeDialog(text, TDialogArt::Bestaetigung, ergebnisse, false, knoepfe,
                       getLocalizedText(3108, QStringLiteral("Bestätigung")));
}

} // namespace

QString versionText(const TVersion& version) {
    return QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Release);
}

TVersion leseVersionText(const QString& text) {
    const QStringList teile = text.split(QLatin1Char('.'));
    auto zahl = [&teile](qsizetype i) -> quint16 {
        if (i >= teile.size())
            return 0;
        bool ok = false;
        const int v = teile.at(i).trimmed().toInt(&ok);
        return ok && v >= 0 && v <= std::numeric_limits<quint16>::max() ? quint16(v) : 0;
    };
    TVersion v;
    v.Major = zahl(0);
    v.Minor = zahl(1);
    v.Release = zahl(2);
    return v;
}

TTervaneUpdater::TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey,
                                 char LicenseChar, quint16 LicenseID)
    : TTervaneUpdater(ApplicationName, ApplicationKey, LicenseChar, LicenseID,
                      ReadFileVersion(QCoreApplication::applicationFilePath())) {}

TTervaneUpdater::TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey,
                                 char LicenseChar, quint16 LicenseID, const TVersion& Version)
    : FApplicationKey(ApplicationKey), FApplicationName(ApplicationName), FCurrentVersion(Version),
      FLicenseChar(LicenseChar), FLicenseID(LicenseID), FAutoCheckFile(updateDatei()),
      FEndpunkt(endpunktAusEinstellungen()) {
    texte.spaeter = QStringLiteral("Später");
    texte.nichtMehrFragen = QStringLiteral("Nicht mehr nachfragen.");
    texte.upgradeSeiteFehler = QStringLiteral("Fehler beim Öffnen der Upgrade-Webseite: %s");
    texte.nichtsGefunden = QStringLiteral("Für Ihre Version wurde keine Aktualisierung gefunden.");
    texte.fehler =
        QStringLiteral("Beim Aktualisierungsvorgang ist ein Fehler aufgetreten.\r\n\r\nBitte versuchen "
                       "Sie es zu einem späteren Zeitpunkt noch einmal.\r\nSollte der Fehler dauerhaft "
                       "auftreten, wenden Sie sich bitte direkt an die Tervane GmbH zwecks Prüfung für "
                       "eine Programmaktualisierung.");
    texte.updateGeoeffnet =
        QStringLiteral("Die Seite der Aktualisierung von %s wurde in Ihrem Browser geöffnet. "
                       "Bitte laden Sie das Update dort herunter und installieren Sie es.");
    const QString kopf = QStringLiteral("Für Ihre Programmversion von %s liegt eine neue Version vor.\r\n"
                                        "Installierte Version: %s\r\nVerfügbare Version: %s\r\n\r\n");
    texte.updateAngebot =
        kopf + QStringLiteral("Möchten Sie das kostenfreie Update auf die neue Version nun durchführen?");
    texte.upgradeAngebot =
        kopf + QStringLiteral("Möchten Sie nun weitere Informationen über die neue Version "
                              "abrufen?");
    frage = [this](const QString& text, bool mitNichtMehrFragen) {
        return fragePerDialog(text, mitNichtMehrFragen, texte);
    };
    oeffneLink = [](const QUrl& link) { return QDesktopServices::openUrl(link); };
}

// A request under way ends with its owner; its answer is not given any more.
TTervaneUpdater::~TTervaneUpdater() = default;

bool TTervaneUpdater::istAnfrageUnterwegs() const {
    return FAnfrage && FAnfrage->laeuft();
}

QUrl TTervaneUpdater::endpunktAusEinstellungen() {
    const QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"),
                                  QStringLiteral("Quiran pro"));
    const QString adresse = einstellungen.value(QStringLiteral("Aktualisierung/Dienst")).toString().trimmed();
    return adresse.isEmpty() ? QUrl() : QUrl(adresse, QUrl::StrictMode);
}

bool TTervaneUpdater::GetAutoCheck() const {
    return leseSchalter(FAutoCheckFile, SCHLUESSEL_AUTO_UPDATE);
}

void TTervaneUpdater::SetAutoCheck(bool value) {
    schreibeSchalter(FAutoCheckFile, SCHLUESSEL_AUTO_UPDATE, value);
}

bool TTervaneUpdater::GetAutoCheckUpgrade() const {
    return leseSchalter(FAutoCheckFile, SCHLUESSEL_AUTO_UPGRADE);
}

void TTervaneUpdater::SetAutoCheckUpgrade(bool value) {
    schreibeSchalter(FAutoCheckFile, SCHLUESSEL_AUTO_UPGRADE, value);
}

QUrl TTervaneUpdater::anfrageAdresse() const {
    if (!istBrauchbarerEndpunkt(FEndpunkt))
        return QUrl();
    QUrl url = FEndpunkt.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash);
    url.setPath(url.path() + ANFRAGE_PFAD);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("softwareGuid"), FApplicationKey);
    url.setQuery(query);
    return url;
}

bool TTervaneUpdater::istErlaubterLink(const QUrl& link) const {
    if (!link.isValid() || link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        !link.userInfo().isEmpty() || link.host().isEmpty() || !istBrauchbarerEndpunkt(FEndpunkt))
        return false;
    if (link.host().compare(FEndpunkt.host(), Qt::CaseInsensitive) != 0)
        return false;
    // The service's own port when it speaks https, else the standard one.
    const bool endpunktHttps = FEndpunkt.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    return link.port(443) == (endpunktHttps ? FEndpunkt.port(443) : 443);
}

QString TTervaneUpdater::downloadAdresse(const TVersionDetails& d) const {
    const QUrl basis(d.Domain, QUrl::StrictMode);
    if (!basis.isValid() || basis.isRelative() || d.DownloadFilename.trimmed().isEmpty())
        return QString();
    QUrl url = basis.resolved(QUrl(d.DownloadFilename.trimmed()));
    // The two identifiers of the program go into every download address.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("lizenz"),
                       QString(QLatin1Char(FLicenseChar)) + QString::number(FLicenseID));
    url.setQuery(query);
    return istErlaubterLink(url) ? url.toString(QUrl::FullyEncoded) : QString();
}

void TTervaneUpdater::Check(bool ForceCheck) {
    FForceCheck = ForceCheck;
    if (!ForceCheck && !GetAutoCheck())
        return;
    if (istAnfrageUnterwegs())
        return;
    const QUrl adresse = anfrageAdresse();
    if (adresse.isEmpty()) {
        if (ForceCheck)
            zeigeFehler(fuelle(texte.fehler, {FApplicationName}));
        return;
    }
    TNetzAnfrage anfrage;
    anfrage.adresse = adresse;
    anfrage.zeitlimitMs = ZEITLIMIT_MS;
    anfrage.nurGleicherUrsprung = true;
    anfrage.hoechstensBytes = MAX_ANTWORT;
    FAnfrage = netzStarten(anfrage, [this](const TNetzAntwort& antwort) { antwortErhalten(antwort); });
}

void TTervaneUpdater::antwortErhalten(const TNetzAntwort& antwort) {
    const bool erfolg = !antwort.fehler && antwort.httpStatus == 200;
    beantworte(erfolg, erfolg ? antwort.daten : QByteArray());
}

bool TTervaneUpdater::leseAntwort(const QByteArray& antwort) {
    FLatestUpdateVersion = TVersion();
    FLatestUpgradeVersion = TVersion();
    FDownloadLink.clear();
    FUpgradeLink.clear();

    QList<TVersionDetails> eintraege;
    QXmlStreamReader xml(antwort);
    if (!xml.readNextStartElement())
        return false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("LmSoftwareVersionExtended")) {
            xml.skipCurrentElement();
            continue;
        }
        TVersionDetails d;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            const bool nil =
                xml.attributes().value(QLatin1String("http://www.w3.org/2001/XMLSchema-instance"),
                                       QLatin1String("nil")) == QLatin1String("true");
            const QString wert = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (name == QLatin1String("SoftwareUpdateDescription"))
                d.Version = leseVersionText(wert);
            else if (name == QLatin1String("SoftwareUpdateGuid"))
                d.SoftwareUpdateGUID = wert;
            else if (name == QLatin1String("DownloadFilename"))
                d.DownloadFilename = wert;
            else if (name == QLatin1String("OrderUrl") && !nil)
                d.OrderUrl = wert;
            else if (name == QLatin1String("Domain"))
                d.Domain = wert.endsWith(QLatin1Char('/')) ? wert : wert + QLatin1Char('/');
        }
        eintraege.append(d);
    }
    if (xml.hasError())
        return false;

    for (const TVersionDetails& d : std::as_const(eintraege)) {
        const QString download = downloadAdresse(d);
        if (CompareVersions(d.Version, FCurrentVersion, 2) > 0 &&
            CompareVersions(d.Version, FLatestUpgradeVersion, 3) > 0) {
            // An order page or a download elsewhere than on the service's host is not offered.
            const QString bestellung = d.OrderUrl.trimmed();
            const bool ohneBestellseite = bestellung.isEmpty();
            if (ohneBestellseite ? !download.isEmpty()
                                 : istErlaubterLink(QUrl(bestellung, QUrl::StrictMode))) {
                FLatestUpgradeVersion = d.Version;
                FUpgradeLink = bestellung;
                if (ohneBestellseite) {
                    FDownloadLink = download;
                    FLatestUpdateVersion = d.Version;
                }
            }
        }
        if (d.Version.Major == FCurrentVersion.Major && d.Version.Minor == FCurrentVersion.Minor &&
            d.Version.Release > FCurrentVersion.Release &&
            CompareVersions(d.Version, FLatestUpdateVersion, 3) > 0 && !download.isEmpty()) {
            FLatestUpdateVersion = d.Version;
            FDownloadLink = download;
        }
    }
    return true;
}

void TTervaneUpdater::beantworte(bool Succeeded, const QByteArray& Response) {
    if (!Succeeded || !leseAntwort(Response)) {
        if (FForceCheck)
            zeigeFehler(fuelle(texte.fehler, {FApplicationName}));
        return;
    }
    if (!FDownloadLink.isEmpty()) {
        bieteAn(texte.updateAngebot, FLatestUpdateVersion, true);
    } else if (!FUpgradeLink.isEmpty() && (FForceCheck || GetAutoCheckUpgrade())) {
        bieteAn(texte.upgradeAngebot, FLatestUpgradeVersion, false);
    } else if (FForceCheck) {
        zeigeInformation(fuelle(texte.nichtsGefunden, {FApplicationName}));
    }
}

void TTervaneUpdater::bieteAn(const QString& text, const TVersion& version, bool update) {
    const QString link = update ? FDownloadLink : FUpgradeLink;
    const QString nachricht =
        fuelle(text, {FApplicationName, versionText(FCurrentVersion), versionText(version)});
    QPointer<TTervaneUpdater> selbst(this);
    const int antwort = frage(nachricht, !FForceCheck);
    // The question runs an event loop of its own; the program may have ended meanwhile.
    if (!selbst)
        return;
    if (antwort == mrIgnore) {
        update ? SetAutoCheck(false) : SetAutoCheckUpgrade(false);
        return;
    }
    if (antwort != mrYes)
        return;
    update ? SetAutoCheck(true) : SetAutoCheckUpgrade(true);
    const QUrl url(link, QUrl::StrictMode);
    if (!istErlaubterLink(url) || !oeffneLink(url)) {
        zeigeFehler(fuelle(texte.upgradeSeiteFehler, {link}));
        return;
    }
    if (update)
        zeigeInformation(fuelle(texte.updateGeoeffnet, {FApplicationName}));
}
