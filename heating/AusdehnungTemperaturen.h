#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranFluiddichte.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class TAusdehnungBerechnung;

enum t_enumBerechnungsart : quint8 {
    EN12828 = 0,
    VORLAUFTEMPERATUR = 1,
    MITTLERE_ANLAGENTEMPERATUR = 2,
    TEMPERATUREN_IN_DEN_HEIZKREISEN = 3,
    SWKI_93_1 = 4,
};

enum t_enumMembranschutz : quint8 {
    VORSCHALTGEFAESS = 0,
    ANDERE_MASSNAHMEN = 1,
};

struct t_berechnungsartElement {
    t_LocalizedString translation;
    t_enumBerechnungsart berechnungsart = EN12828;
};
using t_arrBerechnungsarten = QList<t_berechnungsartElement>;

// The freezing point of a water/glycol mixture in °C; antiF is the glycol share 0..1. Plain water (a
// glycol mole fraction below 0.001) gives +2 °C, a margin above 0 °C; 25 % glycol about -13.6 °C.
double gefrierpunkt(double antiF);
// The rule that the temperature symbol stays on or above that freezing point, in the user's language
// ("tsmin ≥ Gefrierpunkt").
QString gefrierpunktRegel(const QString& symbol, const TQuiranTools* tools);

// The region of the user settings; NONE while the settings do not exist yet.
t_enumRegionen heizungRegion(const TQuiranTools* tools);

// The stored values of the temperatures; the safety limiter follows the controller setpoint until it is
// typed by hand.
struct t_AusdehnungTemperaturWerte {
    t_enumBerechnungsart berechnungsart = EN12828;
    double tv = 0.0;
    double tr = 0.0;
    double regler = 0.0;
    TVorschlagswert stb;
    double frostschutz = 0.0;
    t_enumMembranschutz membranschutzGewaehlt = ANDERE_MASSNAHMEN;
    bool expertenmodus = false;
};

// The temperatures of a plant. The four temperatures are kept consistent with one another: flow above
// return, controller setpoint not below the flow, safety limiter at least 5 K above the setpoint.
class TAusdehnungTemperaturen : public TEingabeklasse<TAusdehnungTemperaturen, t_AusdehnungTemperaturWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::temperaturen;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_VORLAUF{30.0, 105.0};
    static constexpr t_Wertgrenzen GRENZEN_RUECKLAUF{25.0, 100.0};
    static constexpr double MEMBRANSCHUTZ_GRENZE = 70.0;
    static constexpr double MIN_FROSTSCHUTZ = 25.0;
    static constexpr double FUELLTEMPERATUR = 10.0;

    TAusdehnungTemperaturen(TQuiranTools* toolsObject, double vorlauf, double ruecklauf, double reglerSoll,
                            double stb, double frostschutz, TAusdehnungBerechnung* berechnungsObject,
                            bool manualSTB, t_enumMembranschutz membranschutzGewaehlt,
                            t_enumBerechnungsart berechnungsart, bool expertenmodus, bool ersterAufruf,
                            t_enumProgrammteil programmteil);
    ~TAusdehnungTemperaturen() override;

    static std::unique_ptr<TAusdehnungTemperaturen> loadXML(TQuiranTools* toolsObject,
                                                            TAusdehnungBerechnung* berechnungsObject,
                                                            const QString& xmlContent, bool starteAnwendung,
                                                            t_enumProgrammteil einsatzbereich);

    double getVorlauf() const { return tv; }
    double getRuecklauf() const { return tr; }
    double getRegler() const { return regler; }
    double getSTB() const { return stb; }
    double getFrostschutz() const { return frostschutz; }
    bool getExpertenmodus() const { return expertenmodus; }
    bool isManualSTB() const { return stb.manuell; }
    t_enumBerechnungsart getBerechnungsart() const;
    bool isMembranschutzNotwendig() const;
    t_enumMembranschutz getMembranschutzGewaehlt() const;

    t_DialogueForPermission setVorlauf(double value, bool permissionIfNecessary);
    t_DialogueForPermission setRuecklauf(double value, bool permissionIfNecessary);
    t_DialogueForPermission setRegler(double value);
    t_DialogueForPermission setSTB(double value);
    t_DialogueForPermission setFrostschutz(double value);
    t_DialogueForPermission setBerechnungsart(t_enumBerechnungsart value);
    t_DialogueForPermission setMembranschutzGewaehlt(t_enumMembranschutz value) {
        return setzeWert(XmlTemperaturen::membranschutzGewaehlt, value);
    }
    t_DialogueForPermission setExpertenmodus(bool value) {
        return setzeWert(XmlHeizung::expertenmodus, value);
    }

    bool isVorlaufVisible() const;
    bool isRuecklaufVisible() const;
    bool isReglerVisible() const;
    bool isSTBVisible() const { return expertenmodus; }
    bool isFrostschutzVisible() const { return expertenmodus; }
    bool isMembranschutzVisible() const { return expertenmodus && isMembranschutzNotwendig(); }

    t_arrBerechnungsarten getArrBerechnungsarten() const;
    int getItemIndexForBerechnungsart(const t_arrBerechnungsarten& arrayBer) const;
    t_LocalizedString getLclBerechnungsart() const;

    // Density of water or a water/glycol mixture in kg/m³; x is the glycol share 0..1 (by volume).
    static double dichteWasserGlykol(double t, double x, t_enumGlykol glykol = t_enumGlykol::ETHYLENGLYKOL);
    // Relative expansion of the water between tMin and tMax (a fraction). Circuits with antifreeze hold
    // ethylene glycol unless the part says otherwise (solar plants hold propylene glycol).
    static double ausdehnungsfaktor(double tMax, double tMin, double antiF,
                                    t_enumGlykol glykol = t_enumGlykol::ETHYLENGLYKOL);
    // Mole fraction of water in a water/glycol mixture.
    static double molenbruch(double antiF);
    // How a glycol share is compared with 0 % and MIN_FROSTSCHUTZ: with the 1e-9 tolerance or plainly.
    enum class t_Glykolvergleich { MIT_TOLERANZ, GENAU };
    // Less glycol than MIN_FROSTSCHUTZ does not keep a circuit from corroding: a share above 0 % and below
    // it is raised to it and D becomes the message that says so; any other share leaves value and D alone.
    static void hebeGlykolAufMindestmass(const TQuiranTools* tools, double& value, t_DialogueForPermission& D,
                                         t_Glykolvergleich vergleich);
    // That rule as a message names it: 0 or at least MIN_FROSTSCHUTZ.
    static t_Regel glykolRegel(const TQuiranTools* tools);
    // After a load: a stored share that the setters would raise is raised as they raise it, and told
    // under bereich as a value the program moved, named and shown as wert declares it (tag: its element).
    static void pruefeGeladenenGlykol(const TQuiranTools* tools, const t_LocalizedString& bereich,
                                      QLatin1String tag, const t_Eingabewert& wert, double& frostschutz);
    // After a load: the values within their limits, then the glycol share as above.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    // The rules between the temperatures, each with the limit it gives the value it bounds:
    // tr < tv (a return not below the flow is set ABSTAND_RUECKLAUF below it).
    static t_Regel regelRuecklauf(double tv);
    // A return at or above the flow tv is refused: it becomes tv − ABSTAND_RUECKLAUF, and dlg (where
    // given) names the rule and that figure as wert, the return's declaration, has it. Whether it moved.
    static bool begrenzeRuecklauf(const TQuiranTools* tools, const t_Eingabewert& wert, double tv,
                                  double& value, t_DialogueForPermission* dlg);
    // tmax ≥ tv.
    static t_Regel regelRegler(double tv);
    // tSTB ≥ tmax + ABSTAND_STB.
    static t_Regel regelSTB(double regler);
    // What the kinds of calculation derive: tmax = tv, and the return ABSTAND_VORLAUF_RUECKLAUF below the
    // flow ("tr = tv − 20").
    static QString reglerFolgtVorlauf();
    static QString ruecklaufFolgtVorlauf();
    static constexpr double ABSTAND_RUECKLAUF = 5.0;
    static constexpr double ABSTAND_STB = 5.0;
    static constexpr double ABSTAND_VORLAUF_RUECKLAUF = 20.0;

    // Expansion in percent by the calculation basis.
    double ausdehnung() const;
    // Expansion in percent when each circuit expands at its own temperatures.
    double ausdehnungsfaktorBeiHeizkreisen(bool ueberRuecklauftemperatur) const;

    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    t_DialogueForPermission setVorlaufIntern(double value, bool permissionIfNecessary, bool ohneNachfuehrung);
    t_DialogueForPermission setRuecklaufIntern(double value, bool permissionIfNecessary, bool ohneMeldung,
                                               bool expertenmodusAktiv);
    // melden false: a follow whose caller shows no refusal, so none is written.
    t_DialogueForPermission setReglerIntern(double value, bool ohneNachfuehrung, bool melden = true);
    // Where a limiter setting comes from: typed by the user, whose value a rule moves stays the user's; a
    // template's or a missing one, the user's only where it is not the proposal; a follow of the set
    // point, which leaves a typed limiter typed and a derived one derived.
    enum class t_STBHerkunft { GETIPPT, VORLAGE, FOLGE };
    t_DialogueForPermission setzeSTB(double value, t_STBHerkunft herkunft = t_STBHerkunft::GETIPPT);
    // The plant's pressures after a change of the vapour pressure (limiter setting or glycol share): p0
    // applied again, a typed one checked against pst + pd.
    void wendeDampfdruckAn();
    void pruefeMembranschutz(bool& erlaubt, t_DialogueForPermission& D, double x);

    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
    // The owning manager; not owned.
    TAusdehnungBerechnung* objGesamteBerechnung = nullptr;
};
