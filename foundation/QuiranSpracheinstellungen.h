#pragma once

#include "foundation/QuiranBLL.h"

#include <QList>
#include <QString>

#include <array>

enum t_enumRegionen : int {
    NONE = 0,
    INTERNATIONAL = 1,
    GERMANY = 2,
    AUSTRIA = 3,
    LUXEMBOURG = 4,
    SWITZERLAND = 5,
    POLAND = 6,
    CZECHIA = 7,
};

struct t_QuiranRegion {
    t_enumRegionen id = NONE;
    QString kuerzel;
    QString dbLanguage;
    t_LocalizedString translation;
    std::array<quint16, 5> systemLangIDs{};
    quint8 preisID = 0;
    QString waehrung;
    std::array<quint8, 4> sprachenIndices{};
};

struct t_SpracheZuID {
    int windowsID = 0;
    QString sprachbezeichnung;
    QString dbLanguage;
    qint16 sprachKuerzel = 0;
    t_LocalizedString translation;
    int charset = 0;
};
using t_ArrSpracheZuID = QList<t_SpracheZuID>;

// The regions and languages the program knows, in their fixed order.
const QList<t_QuiranRegion>& quiranRegionen();
const QList<t_SpracheZuID>& quiranSprachen();

// The user's settings of the program: region, language, save folder and the loaded texts.
class TQuiranSpracheinstellungen : public TQuiranBLL {
public:
    TQuiranSpracheinstellungen(TQuiranTools* toolsObject, const QString& appPath);
    ~TQuiranSpracheinstellungen() override;

    QString getLocalizedString(int id, const QString& description) const;
    t_SpracheZuID getSprache() const { return sprache; }
    t_QuiranRegion getRegion() const { return region; }
    bool getProgrammZuerstGeladen() const { return programmZuerstGeladen; }
    QString getStandardSachbearbeiter() const;

private:
    t_QuiranRegion region;
    t_SpracheZuID sprache;
    bool programmZuerstGeladen = true;
};
