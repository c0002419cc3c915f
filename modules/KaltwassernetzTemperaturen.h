#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>
#include <QString>

#include <memory>

class QPainter;

// The stored temperatures, in °C, and the glycol share in %.
struct t_KaltwassernetzTemperaturWerte {
    double frostschutz = 0.0;
    double vorlauf = 0.0;
    double ruecklauf = 0.0;
    double systemMin = 0.0;
    double systemMax = 0.0;
};

// The temperatures of a chilled- or cooling-water network, and of a geothermal source: glycol share, flow
// and return temperature and the lowest and highest temperature of the system water, in °C and %. The
// setters keep them in order: a share is 0 or at least 25 %, the flow and the lowest temperature are not
// below the freezing point of the mixture, the return is at least 2 K above the flow, the highest
// temperature is at least the return and the lowest at most the flow. Only the limits of flow and return
// depend on the part. No setter refuses a value: it corrects it and reports the correction as a message.
class TKaltwassernetzTemperaturen
    : public TEingabeklasse<TKaltwassernetzTemperaturen, t_KaltwassernetzTemperaturWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::temperaturen;
    // The values of the part the object serves: the geothermal source's flow and return have limits and
    // help texts of their own; both parts' tables read and write alike.
    static const Eingabewerte& eingabewerte(t_enumProgrammteil programmteil = KALTWASSERNETZ);
    static constexpr t_Wertgrenzen GRENZEN_SYSTEM_MIN{-30.0, 68.0};
    static constexpr double MIN_SPREIZUNG = 2.0;

    // With ersterAufruf (the values come from the new-project template) they pass through the setters in
    // the order glycol, flow, return, lowest, highest; otherwise they are kept as stored.
    TKaltwassernetzTemperaturen(TQuiranTools* toolsObject, t_enumProgrammteil programmteil,
                                double frostschutz, double vorlauf, double ruecklauf, double systemMin,
                                double systemMax, bool ersterAufruf);
    ~TKaltwassernetzTemperaturen() override;

    // Reads the element "temperaturen" of the part's content; a missing value reads 0.
    static std::unique_ptr<TKaltwassernetzTemperaturen> loadXML(TQuiranTools* toolsObject,
                                                                const QString& xmlContent,
                                                                bool starteAnwendung,
                                                                t_enumProgrammteil einsatzbereich);

    double getFrostschutz() const { return frostschutz; }
    double getVorlauf() const { return vorlauf; }
    double getRuecklauf() const { return ruecklauf; }
    double getSystemMin() const { return systemMin; }
    double getSystemMax() const { return systemMax; }
    t_enumProgrammteil getProgrammteil() const { return FProgrammteil; }

    // A share above 0 and below 25 % becomes 25 % (message 1190). A change re-applies the flow and, with
    // it, the temperatures that follow it.
    t_DialogueForPermission setFrostschutz(double value);
    // Raised to the freezing point without a message; a change re-applies return and lowest temperature.
    t_DialogueForPermission setVorlauf(double value);
    // At least the flow + 2 K (message 3191); a change re-applies the highest temperature.
    t_DialogueForPermission setRuecklauf(double value);
    // At most the flow (message 1245), then at least the freezing point without a message.
    t_DialogueForPermission setSystemMin(double value);
    // At least the return (message 3191).
    t_DialogueForPermission setSystemMax(double value);

    // For temperatures read from a project file: those outside the limits of the part the object serves
    // are brought within them by their setters and told as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    // The freezing point of the current mixture.
    double frostgrenze() const;
    // The expansion of the system water between the lowest and the highest temperature, in %.
    double ausdehnung() const;

    // The temperature levels on the page picture: tsmin, tvk, trk and tsmax stacked.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    // Watches the temperatures other than eigener (the element being set), which its rules may move.
    TWertwaechter beobachteFolgen(QLatin1String eigener) const;
    // The limit check of the value written as tag, for the part the object serves.
    t_DialogueForPermission pruefe(QLatin1String tag, double& value) const;

    t_enumProgrammteil FProgrammteil = KALTWASSERNETZ;
};

// What the outputs of the chilled-water network and of the geothermal source take alike from the part's
// temperatures T, pressures D and requirements A: the temperatures, the pressures, the room for the
// vessel and the requirements' number (5 below 1 bar minimum operating pressure, else 7).
template <class Ausgabe, class Druecke, class Anforderungen>
void uebernimmKreiswerte(Ausgabe& r, const TKaltwassernetzTemperaturen& T, const Druecke& D,
                         const Anforderungen& A) {
    r.vorlauftemperatur = T.getVorlauf();
    r.ruecklauftemperatur = T.getRuecklauf();
    r.minTemp = T.getSystemMin();
    r.maxTemp = T.getSystemMax();
    r.ausdehnungskoeffizient = T.ausdehnung();
    r.frostschutz = T.getFrostschutz();
    r.statischerDruck = D.getStatisch();
    r.zulaufdruck = D.getZulauf();
    r.mindestbetriebsdruck = D.getMindestbetrieb();
    r.anlagenenddruck = D.getAnlagenend();
    r.ansprechdruckSV = D.getAnsprech();
    r.durchmesserMax = A.getDurchmesser();
    r.aufstellhoeheMax = A.getHoehe();
    r.anforderungen = istKleiner(r.mindestbetriebsdruck, 1.0) ? 5 : 7;
}
