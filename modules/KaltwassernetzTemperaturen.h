#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "modules/Wertregel.h"

#include <QRect>
#include <QString>

#include <functional>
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
// A typed temperature is kept within the rules of those it follows (the freezing point, then flow, return,
// lowest and highest temperature in this order); those that follow it are moved, and each move is told.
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

    // A share above 0 and below 25 % becomes 25 % (message 1190).
    t_DialogueForPermission setFrostschutz(double value);
    // Raised to the freezing point, told as moved onto it.
    t_DialogueForPermission setVorlauf(double value);
    // At least the flow + 2 K.
    t_DialogueForPermission setRuecklauf(double value);
    // At most the flow, then at least the freezing point (told as moved onto it).
    t_DialogueForPermission setSystemMin(double value);
    // At least the return.
    t_DialogueForPermission setSystemMax(double value);

    // The rules between the temperatures, each its limit and its text: the freezing point that the flow
    // and the lowest temperature stay on or above, the return at least 2 K above the flow, the lowest at
    // most the flow, the highest at least the return.
    t_Wertregel vorlaufRegel() const;
    t_Wertregel ruecklaufRegel() const;
    t_Wertregel systemMinRegel() const;
    t_Wertregel systemMinFrostRegel() const;
    t_Wertregel systemMaxRegel() const;

    // For temperatures read from a project file: those outside the limits of the part the object serves
    // are brought within them, a glycol share above 0 and below 25 % is raised to 25 %, then those that
    // break a rule between them are moved by it, each move told under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    // The freezing point of the current mixture.
    double frostgrenze() const;
    // The expansion of the system water between the lowest and the highest temperature, in %.
    double ausdehnung() const;

    // The temperature levels on the page picture: tsmin, tvk, trk and tsmax stacked.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    // The freezing point's rule of the flow (symbol 0) or of the lowest temperature (1).
    t_Wertregel frostRegel(int symbol) const;
    // Moves every temperature but eigener (the one being set) that breaks a rule, in the order they
    // follow each other, and hands each move to melde with the figure before.
    // melde(tag, regel, vorher) is called for no other reason: a plain callable, that nothing is built
    // where nothing moves.
    template <class Melde> void halteRegeln(QLatin1String eigener, const Melde& melde);
    // halteRegeln after eigener was set: the sentences of the temperatures moved follow D.
    void meldeFolgen(t_DialogueForPermission& D, QLatin1String eigener);
    // A typed temperature below the lowest figure of its rule is raised to it, and D names the rule; one
    // raised onto the freezing point (angepasst: a bound of the mixture, not of the user's figures) is
    // told as moved onto it.
    void hebeAn(double& value, const t_Wertregel& regel, bool angepasst, t_DialogueForPermission& D) const;
    // The flow or return temperature checked, raised by hebeAn and set; the temperatures it moves are told.
    t_DialogueForPermission setzeLauf(double& feld, QLatin1String tag, double value, const t_Wertregel& regel,
                                      bool angepasst);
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
