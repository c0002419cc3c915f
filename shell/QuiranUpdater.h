#pragma once

#include "foundation/QuiranProgrammteil.h"

#include <QString>

#include <memory>

// The maker's general update checker.
class TTervaneUpdater : public TQuiranUpdaterBasis {
public:
    TTervaneUpdater(const QString& ApplicationName, const QString& ApplicationKey, char LicenseChar,
                    quint16 LicenseID);
    ~TTervaneUpdater() override;

    // Asks the update service; the service's address is not configured yet, so nothing is asked.
    void Check(bool ForceCheck) override;

    QString getApplicationName() const { return applicationName; }
    QString getApplicationKey() const { return applicationKey; }

private:
    QString applicationName;
    QString applicationKey;
    char licenseChar = 0;
    quint16 licenseID = 0;
};

// The program's own updater: fixes the program's name, key and texts.
class TQuiranUpdater : public TTervaneUpdater {
public:
    using TTervaneUpdater::TTervaneUpdater;
    static std::unique_ptr<TQuiranUpdater> CreateForQuiran(const QString& ApplicationName,
                                                           const QString& ApplicationKey, char LicenseChar,
                                                           quint16 LicenseID);
};
