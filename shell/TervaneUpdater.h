#pragma once

// The maker's general update checker: asks the update service which versions of the program exist
// and offers a newer release of the running version as an update and a newer major or minor version as
// an upgrade. Both are offered as a page on the service's own host that opens in the browser; nothing
// is downloaded or started by the program itself.

#include "foundation/QuiranProgrammteil.h"
#include "foundation/whandle.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

struct TNetzAntwort;
class TNetzVorgang;

// The third answer of an offer: do not ask again.
inline constexpr int mrIgnore = 5;

// One version record of the service's reply.
struct TVersionDetails {
    TVersion Version;
    QString DownloadFilename;
    QString OrderUrl;
    QString Domain;
    QString SoftwareUpdateGUID;
};

// The messages of the check; "%s" is filled in order (see TTervaneUpdater::Check).
struct t_UpdaterTexte {
    QString spaeter;
    QString nichtMehrFragen;
    QString upgradeSeiteFehler;
    QString nichtsGefunden;
    QString fehler;
    QString updateGeoeffnet;
    QString updateAngebot;
    QString upgradeAngebot;
};

class TTervaneUpdater : public QObject, public TQuiranUpdaterBasis {
    Q_OBJECT
public:
    // The running version is the program's own.
    TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey, char LicenseChar,
                    quint16 LicenseID);
    TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey, char LicenseChar,
                    quint16 LicenseID, const TVersion& Version);
    // A request still under way is aborted; its reply reaches nobody.
    ~TTervaneUpdater() override;

    // Asks the service when ForceCheck or the automatic check is on, the service is configured and no
    // request is under way. The answer arrives later on the main thread. Without ForceCheck nothing is
    // said about failures or about finding nothing.
    void Check(bool ForceCheck) override;

    // The update settings file ("TervaneUpdate.ini", section "Update"); a missing or unreadable file reads
    // as the defaults (both True), a failing write is ignored.
    bool GetAutoCheck() const;
    void SetAutoCheck(bool value);
    bool GetAutoCheckUpgrade() const;
    void SetAutoCheckUpgrade(bool value);
    void SetAutoCheckFile(const QString& datei) { FAutoCheckFile = datei; }
    QString GetAutoCheckFile() const { return FAutoCheckFile; }

    // The update service's scheme, host and port (http or https); an empty or unusable address asks
    // nothing. The program reads it from its settings file.
    void SetEndpunkt(const QUrl& endpunkt) { FEndpunkt = endpunkt; }
    QUrl GetEndpunkt() const { return FEndpunkt; }
    // "Aktualisierung/Dienst" of the program's settings file "Tervane/Quiran pro.ini".
    static QUrl endpunktAusEinstellungen();
    // The request for the version list, empty when the service is not configured.
    QUrl anfrageAdresse() const;
    bool istAnfrageUnterwegs() const;

    // Reads a reply into the newest update and upgrade and their links; False when it is no XML.
    bool leseAntwort(const QByteArray& antwort);
    TVersion GetLatestUpdateVersion() const { return FLatestUpdateVersion; }
    TVersion GetLatestUpgradeVersion() const { return FLatestUpgradeVersion; }
    QString GetDownloadLink() const { return FDownloadLink; }
    QString GetUpgradeLink() const { return FUpgradeLink; }
    // Only an https address on the service's own host is ever opened.
    bool istErlaubterLink(const QUrl& link) const;

    // How an offer is asked (answers mrYes, mrNo, mrIgnore; anything else counts as later) and how a
    // page is opened (False when it could not be). Tests install their own.
    std::function<int(const QString& text, bool mitNichtMehrFragen)> frage;
    std::function<bool(const QUrl& link)> oeffneLink;

    t_UpdaterTexte texte;

private:
    void antwortErhalten(const TNetzAntwort& antwort);
    void beantworte(bool Succeeded, const QByteArray& Response);
    void bieteAn(const QString& text, const TVersion& version, bool update);
    QString downloadAdresse(const TVersionDetails& d) const;

    QString FApplicationKey;
    QString FApplicationName;
    TVersion FCurrentVersion;
    QString FDownloadLink;
    bool FForceCheck = false;
    TVersion FLatestUpdateVersion;
    TVersion FLatestUpgradeVersion;
    char FLicenseChar = 0;
    quint16 FLicenseID = 0;
    QString FUpgradeLink;
    QString FAutoCheckFile;
    QUrl FEndpunkt;
    std::unique_ptr<TNetzVorgang> FAnfrage;
};

// Major, minor and release joined by points.
QString versionText(const TVersion& version);
// A version text of the service: up to three numbers separated by points; a part that is no number
// counts as 0, a missing part too; the build stays 0.
TVersion leseVersionText(const QString& text);
