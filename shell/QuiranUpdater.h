#pragma once

#include "shell/TervaneUpdater.h"

#include <QString>

#include <memory>

// The program's own updater: the maker's checker with the program's name, key and texts.
class TQuiranUpdater : public TTervaneUpdater {
    Q_OBJECT
public:
    using TTervaneUpdater::TTervaneUpdater;
    // The texts come from the text table of the chosen language.
    static std::unique_ptr<TQuiranUpdater> CreateForQuiran(const QString& ApplicationName,
                                                           const QString& ApplicationKey, char LicenseChar,
                                                           quint16 LicenseID);
    void setzeTexte();
};
