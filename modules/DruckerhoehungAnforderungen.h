#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <memory>

class TDruckerhoehungEingabe;
class TDruckerhoehungDruecke;

// The two wishes as the page's check boxes and the message of a vessel no product fits name them.
inline const t_LocalizedString WUNSCH_DRUCKSEITE{
    380, QStringLiteral("Schalthäufigkeit der Druckerhöhungsanlage reduzieren (Wasserspeicher auf der "
                        "Druckseite)")};
inline const t_LocalizedString WUNSCH_SAUGSEITE{
    907,
    QStringLiteral("Reduzierung von Druckschwankungen in der Hausanschlussleitung (Wasserspeicher auf der "
                   "Saugseite)")};

struct t_DruckerhoehungAnforderungsWerte {
    bool wasserspeicherDruckseite = false;
    bool wasserspeicherSaugseite = false;
    bool anlageNachDin1988 = false;
    int hoehe = 0;
    int durchmesser = 0;
};

// What the booster station asks for: a vessel on the pressure side (fewer switchings), one on the
// suction side (smaller pressure swings in the house connection), whether the plant follows DIN 1988, and
// the largest vessel height and diameter in mm. A suction-side vessel needs a station fed straight from
// the supply line and a mains' minimum above 1 bar.
class TDruckerhoehungAnforderungen
    : public TEingabeklasse<TDruckerhoehungAnforderungen, t_DruckerhoehungAnforderungsWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlDruckerhoehung::anforderungen;
    static const Eingabewerte& eingabewerte();

    // objEingabe, objDruecke: the part's station and pressures, not owned, may be nullptr.
    TDruckerhoehungAnforderungen(TQuiranTools* toolsObject, bool wasserspeicherDruckseite,
                                 bool wasserspeicherSaugseite, bool anlageNachDin1988, int hoehe,
                                 int durchmesser, bool ersterAufruf, TDruckerhoehungEingabe* objEingabe,
                                 TDruckerhoehungDruecke* objDruecke);
    // Reads the element "anforderungen" inside the part's content; missing values read as 0.
    static std::unique_ptr<TDruckerhoehungAnforderungen>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich, TDruckerhoehungEingabe* objEingabe,
            TDruckerhoehungDruecke* objDruecke);

    bool getWasserspeicherDruckseite() const { return wasserspeicherDruckseite; }
    // false unless forSaving or a suction-side vessel is possible.
    bool getWasserspeicherSaugseite(bool forSaving) const;
    bool getAnlageNachDin1988() const { return anlageNachDin1988; }
    int getHoehe() const { return hoehe; }
    int getDurchmesser() const { return durchmesser; }
    bool isWasserspeicherSaugseiteEnabled() const;

    t_DialogueForPermission setWasserspeicherDruckseite(bool value) {
        return setzeWert(XmlDruckerhoehung::wasserspeicherDruckseite, value);
    }
    // Ignored while a suction-side vessel is not possible.
    t_DialogueForPermission setWasserspeicherSaugseite(bool value);
    t_DialogueForPermission setAnlageNachDin1988(bool value) {
        return setzeWert(XmlDruckerhoehung::anlageNachDin1988, value);
    }
    t_DialogueForPermission setHoehe(int value) { return setzeWert(XmlDruckerhoehung::hoehe, value); }
    t_DialogueForPermission setDurchmesser(int value) {
        return setzeWert(XmlDruckerhoehung::durchmesser, value);
    }

private:
    TDruckerhoehungEingabe* objEingabe = nullptr;
    TDruckerhoehungDruecke* objDruecke = nullptr;
};
