#include "shell/QuiranUpdater.h"

TTervaneUpdater::TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey,
                                 char LicenseChar, quint16 LicenseID)
    : applicationName(ApplicationName), applicationKey(ApplicationKey), licenseChar(LicenseChar),
      licenseID(LicenseID) {}

TTervaneUpdater::~TTervaneUpdater() = default;

void TTervaneUpdater::Check(bool ForceCheck) {
    Q_UNUSED(ForceCheck);
}

std::unique_ptr<TQuiranUpdater> TQuiranUpdater::CreateForQuiran(const QString& ApplicationName,
                                                                const QString& ApplicationKey,
                                                                char LicenseChar, quint16 LicenseID) {
    return std::make_unique<TQuiranUpdater>(ApplicationName, ApplicationKey, LicenseChar, LicenseID);
}
