#include "foundation/QuiranSpracheinstellungen.h"

#include "foundation/QuiranTools.h"

#include <QFileInfo>

namespace {
const QLatin1String SETTINGS_FILE{"usersettings.cfg"};
}

const QList<t_QuiranRegion>& quiranRegionen() {
    static const QList<t_QuiranRegion> tabelle = {
        {INTERNATIONAL, "INT", "PPL_EXPORT", {3247, "International"}, {0, 0, 0, 0, 0}, 10, "€", {1, 2, 0, 0}},
        {GERMANY,
         "D",
         "D",
         {3246, "Germany"},
         {0x0407, 0x042E, 0x0800, 0x082E, 0x0C00},
         1,
         "€",
         {1, 2, 0, 0}},
        {AUSTRIA, "AT", "PPL_EXPORT", {3245, "Austria"}, {0x0C07, 0, 0, 0, 0}, 10, "€", {1, 2, 0, 0}},
        {SWITZERLAND,
         "CH",
         "CH",
         {3243, "Schweiz"},
         {0x0417, 0x0807, 0x0810, 0x100C, 0},
         11,
         "CHF",
         {1, 2, 0, 0}},
        {CZECHIA, "CZ", "CZ", {3241, "Tschechien"}, {0x0405, 0, 0, 0, 0}, 10, "€", {1, 2, 3, 0}},
    };
    return tabelle;
}

const QList<t_SpracheZuID>& quiranSprachen() {
    static const QList<t_SpracheZuID> tabelle = {
        {-1, "", "D", 999, {3248, "IDs"}, 1},
        {7, "de", "D", 0, {2733, "Deutsch"}, 1},
        {9, "en", "EN", 11, {2734, "Englisch"}, 1},
        {5, "cs", "CZ", 18, {2978, "Tschechisch"}, 238},
    };
    return tabelle;
}

TQuiranSpracheinstellungen::TQuiranSpracheinstellungen(TQuiranTools* toolsObject, const QString& appPath) {
    Q_UNUSED(appPath);
    addObj(toolsObject);
    region = quiranRegionen().at(1);
    sprache = quiranSprachen().at(1);
    programmZuerstGeladen = !toolsObject || !QFileInfo::exists(toolsObject->userDir + SETTINGS_FILE);
}

TQuiranSpracheinstellungen::~TQuiranSpracheinstellungen() = default;

QString TQuiranSpracheinstellungen::getLocalizedString(int id, const QString& description) const {
    Q_UNUSED(id);
    return description;
}

QString TQuiranSpracheinstellungen::getStandardSachbearbeiter() const {
    return QString();
}
