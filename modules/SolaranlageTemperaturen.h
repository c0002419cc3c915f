#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranFluiddichte.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class TSolaranlageDruecke;

namespace XmlSolaranlage {
// The flag of the evaporation temperature once more, beside verdampfungManuell: a file that holds it keeps
// a temperature the pressures lowered apart from a typed one.
QUIRAN_XML(verdampfungGetippt, "verdampfungGetippt");
} // namespace XmlSolaranlage

// The stored values of the temperatures; the evaporation temperature follows the standstill temperature
// and the pressures until it is typed by hand. Its flag says whether the user typed it: one the pressures
// lowered is derived and comes back up with them. A file of an older build set the flag for every
// temperature below the standstill, lowered or typed; it is taken as typed, as that build kept it.
struct t_SolaranlageTemperaturWerte {
    double stillstand = 0.0;
    double frostschutz = 0.0;
    double minSystemtemperatur = 0.0;
    TVorschlagswert verdampfungstemperatur;
};

// The temperatures of a solar plant in °C and its glycol share in percent: the highest collector
// temperature at standstill, the lowest system temperature, and the evaporation temperature up to which
// the pressures keep the fluid from boiling. An evaporation temperature below the standstill temperature
// accepts steam in the collectors between the two. A change of the evaporation temperature applies the
// minimum operating pressure of the part's pressures again, whose vapour pressure depends on it.
class TSolaranlageTemperaturen
    : public TEingabeklasse<TSolaranlageTemperaturen, t_SolaranlageTemperaturWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSolaranlage::temperaturen;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_STILLSTAND{100.0, 220.0};
    // The evaporation temperature's: the pressures lower it no further than its lowest.
    static constexpr t_Wertgrenzen GRENZEN_VERDAMPFUNG{100.0, 220.0};
    static constexpr double MAX_SYSTEMTEMPERATUR = 500.0;
    // The antifreeze share is taken as ethylene glycol, as in every other part.
    static constexpr t_enumGlykol SOLARFLUID = t_enumGlykol::ETHYLENGLYKOL;

    // With ersterAufruf (the template) the values pass through the setters, the evaporation temperature
    // taking the standstill temperature when it is not above 0; otherwise they are stored as they stand.
    TSolaranlageTemperaturen(TQuiranTools* toolsObject, double stillstand, double frostschutz,
                             double minSystemtemperatur, double verdampfungstemperatur,
                             bool manualVerdampfung, bool ersterAufruf);
    static std::unique_ptr<TSolaranlageTemperaturen> loadXML(TQuiranTools* toolsObject,
                                                             const QString& xmlContent, bool starteAnwendung,
                                                             t_enumProgrammteil einsatzbereich = SOLARANLAGE);

    double getStillstand() const { return stillstand; }
    double getFrostschutz() const { return frostschutz; }
    double getMinSystemtemperatur() const { return minSystemtemperatur; }
    double getVerdampfungstemperatur() const { return verdampfungstemperatur; }
    bool isManualVerdampfungstemperatur() const { return verdampfungstemperatur.manuell; }

    // Steam is accepted in the collectors.
    bool hasVerdampfung() const { return stillstand > verdampfungstemperatur; }
    // "Evaporation between … and …", or "no evaporation", in the user's language and numbers.
    QString getVerdampfungsart() const;
    // The same as a sentence of its own, to follow another one.
    QString verdampfungsartSatz() const;
    // The fluid's expansion from the lowest system temperature to the evaporation temperature, in percent.
    double ausdehnung() const;

    // A derived evaporation temperature follows the standstill temperature.
    t_DialogueForPermission setStillstand(double value);
    // Above the standstill temperature it becomes the standstill temperature, with a message.
    t_DialogueForPermission setVerdampfungstemperatur(double value);
    // A share above 0 and below 25 % becomes 25 % with a message; the lowest system temperature follows
    // the mixture's freezing point.
    t_DialogueForPermission setFrostschutz(double value);
    // Not below the mixture's freezing point, not above the standstill or evaporation temperature.
    t_DialogueForPermission setMinSystemtemperatur(double value);
    // The evaporation temperature the pressures leave (see TSolaranlageDruecke::verdampfungFuer): taken as
    // it is, derived or typed as it was, so that a derived one comes back up with the pressures.
    void setzeVerdampfungDerDruecke(double value);

    // The level bars of the lowest system temperature and of the standstill temperature above it.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

    // ---- The rules between the temperatures, each the limit it sets the value it bounds and the rule as
    // written with the symbols (see TSolaranlageDruecke), the text written only when asked.
    // td ≤ the standstill temperature.
    t_Regel regelVerdampfungStillstand() const;
    // tsmin ≥ the freezing point of the mixture in use.
    t_Regel regelSystemtemperaturUnten() const;
    // tsmin ≤ td (which is at most the standstill temperature).
    t_Regel regelSystemtemperaturOben() const;

    // After a load: the stored values within their limits and the rules between them, each one moved
    // reported under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    // After the load's check of the pressures: a derived evaporation temperature that the pressures in
    // force hold elsewhere (one an older build lowered, see loadXML) is brought there, and told under
    // bereich with the typed pressures that followed it.
    void pruefeGeladeneVerdampfung(const t_LocalizedString& bereich);

private:
    TSolaranlageDruecke* druecke() const;
    // p0 of the part's pressures applied again, and with it the evaporation temperature they leave.
    void wendeDrueckeAn();
};
