#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class TSolaranlageTemperaturen;

// The stored values of the pressures: p0, psv and pe are proposed from the one before them until typed
// by hand.
struct t_SolaranlageDruckWerte {
    double statisch = 0.0;
    double druckDiffUmwaelz = 0.0;
    TVorschlagswert mindestbetrieb;
    TVorschlagswert ansprech;
    TVorschlagswert anlagenend;
    bool expertenmodus = false;
};

// The surcharge on the minimum operating pressure, in bar.
inline constexpr double mindestbetriebZuschlag = 0.2;
// Static pressure and pump differential together may not exceed 6.8 bar.
bool istStatischMitPumpeErlaubt(double statisch, double pumpe);
// The proposed response pressure of the safety valve for p0: the pressure ratio 1.25 of the vessel and a
// margin, at least untergrenze, on half bars and from 6 bar on whole bars; unless auchUnter6, at least
// 6 bar.
double vorschlagAnsprechdruck(bool auchUnter6, double untergrenze, double p0);

// The pressures of a solar plant in bar gauge: static pressure pst, the circulation pump's differential dp,
// the minimum operating pressure p0, the safety valve's response pressure psv and the final pressure pe.
// p0 covers pst, dp and the fluid's vapour pressure at the evaporation temperature with a surcharge, and
// stays at most 7 bar: where the sum would exceed it, the evaporation temperature is lowered in steps of
// 10 K (steam is then accepted in the collectors), never below its lowest 100 °C. p0, psv and pe are each
// derived from the one before it or entered by hand; a value entered by hand is only checked again.
class TSolaranlageDruecke : public TEingabeklasse<TSolaranlageDruecke, t_SolaranlageDruckWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSolaranlage::druecke;
    static const Eingabewerte& eingabewerte();
    static constexpr double MAX_MINDESTBETRIEB = 7.0;

    using t_Werte = t_SolaranlageDruckWerte;

    // ersterAufruf (the template): the pressures are derived through the setters, p0 from the vapour
    // pressure of the temperatures already built; otherwise a value of 0 goes through its setter and the
    // others are stored as they stand.
    TSolaranlageDruecke(TQuiranTools* toolsObject, const t_Werte& werte, t_enumProgrammteil auslegenFuer,
                        bool ersterAufruf);
    static std::unique_ptr<TSolaranlageDruecke> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                        bool starteAnwendung,
                                                        t_enumProgrammteil einsatzbereich = SOLARANLAGE);

    double getStatisch() const { return statisch; }
    double getDruckDiffUmwaelz() const { return druckDiffUmwaelz; }
    double getMindestbetrieb() const { return mindestbetrieb; }
    double getAnsprech() const { return ansprech; }
    double getAnlagenend() const { return anlagenend; }
    bool getExpertenmodus() const { return expertenmodus; }
    bool isManualMindestbetrieb() const { return mindestbetrieb.manuell; }
    bool isManualAnsprech() const { return ansprech.manuell; }
    bool isManualAnlagenend() const { return anlagenend.manuell; }

    // The fluid's vapour pressure at the evaporation temperature, in bar gauge; 0 without temperatures.
    double verdampfungsdruck() const;
    // pst + dp + vapour pressure (+ surcharge unless ignoreZuschlag), at the evaporation temperature that
    // the pressures leave (applied first, see verdampfungFuer).
    double eSolarMindestbetriebsdruck(bool ignoreZuschlag);
    // The evaporation temperature the pressures leave for the valve psv, typed by the user where
    // ventilGetippt: a derived one starts again from the standstill temperature, so that it comes back up
    // as soon as the pressures allow, a typed one from itself. It is lowered in steps of 10 K, never below
    // 100 °C, where p0 with its surcharge would exceed 7 bar, and, while p0 is derived, where a typed valve
    // needs a lower p0 than the temperature gives and a lower temperature brings it within the valve.
    double verdampfungFuer(double psv, bool ventilGetippt) const;

    t_DialogueForPermission setStatisch(double value);
    t_DialogueForPermission setDruckDiffUmwaelz(double value);
    // intern: a recomputation (checked against p0 with surcharge); decimals: the precision the user saw,
    // within which a value below the computed one is taken without a message.
    t_DialogueForPermission setMindestbetrieb(double value, bool intern, int decimals);
    // internCalculate: the value is a proposal; otherwise the user's, checked and raised to the proposal.
    t_DialogueForPermission setAnsprech(double value, bool internCalculate);
    // A pe between 0.9 psv and psv - 0.5 asks the user's consent (unless permissionIfNecessary).
    t_DialogueForPermission setAnlagenend(double value, bool permissionIfNecessary, bool internCalculate);
    t_DialogueForPermission setExpertenmodus(bool value);

    // ---- The rules between the values. Each is one function that gives the limit it sets the value it
    // bounds, in the values at hand, and the rule as written with the values' symbols; the setter's check,
    // its refusal, the message of a typed value it moved and the load's check all ask it. The text is
    // written only when a message shows it.
    // pst ≤ 6.8 − dpp: static pressure and pump differential together at most 6.8 bar.
    t_Regel regelStatisch() const;
    // dpp ≤ 6.8 − pst: the same rule, bounding the pump's differential.
    t_Regel regelDruckdifferenz() const;
    // p0 above the static pressure, the pump's differential and the vapour pressure at the evaporation
    // temperature in force: po ≥ pst + dpp + pd; mitZuschlag, as a derived or moved p0 is set, with the
    // surcharge on top.
    t_Regel regelMindestbetrieb(bool mitZuschlag) const;
    // The least valve for p0 before its steps: the floor of the solar valves, or, where it asks for more,
    // the vessel's pressure ratio above p0 read backwards through the final pressure's rule (ansprechRegel).
    t_Regel regelAnsprech() const;
    // pe ≥ po + 0.5.
    t_Regel regelAnlagenendUnten() const;
    // pe ≤ psv − 0.5: not even the user's consent takes a final pressure above it.
    t_Regel regelAnlagenendOben() const;
    // pe at most the highest final pressure the valve allows (hoechsterAnlagenend); above it only one the
    // user consented to.
    t_Regel regelAnlagenendVentil() const;
    // The rule that holds the evaporation temperature where it stands, lowered from vorher (the figure
    // typed, or the one before for a temperature the user typed): the standstill temperature, p0 at most
    // 7 bar, or the final pressure a typed valve allows. Its limit is the temperature in force.
    t_Regel regelVerdampfung(double vorher) const;
    // The text of regelAnsprech.
    QString ansprechRegel() const;
    // The sentence that tells the evaporation temperature the program moved from vorher: its name, rule
    // and figure, followed by the evaporation that follows, as its own sentence.
    QString verdampfungSatz(double vorher) const;
    // p0 applied again after the evaporation temperature or its inputs changed: a p0 entered by hand to
    // itself, a derived one to the computed one.
    void wendeMindestbetriebAn();

    // After a load, beyond the declared limits: a psv below the least one for p0 is raised to it, and a
    // final pressure above the highest one its valve allows is set to that one, unless the user consented
    // to it (typed, up to psv − 0.5); each is told as moved under bereich, with a final pressure that
    // followed the raised valve.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    // The level bars pst, p0, pe and psv.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    // The setters without a watch of their own: the setter that calls them tells what moved across all
    // of it (TSolarFolgen).
    t_DialogueForPermission setzeMindestbetrieb(double value, bool intern, int decimals);
    // folge: a value typed before, applied again after the values before it changed: it stays the user's.
    t_DialogueForPermission setzeAnsprech(double value, bool internCalculate, bool folge = false);
    t_DialogueForPermission setzeAnlagenend(double value, bool permissionIfNecessary, bool internCalculate,
                                            bool folge = false);
    TSolaranlageTemperaturen* temperaturen() const;
    // p0 for the vapour pressure pv: pst + dpp + pv, with the surcharge where asked; the surcharge
    // shrinks where it would take p0 above its highest (at the lowest evaporation temperature, where
    // the lowering ends).
    double mindestbetriebBei(double pv, bool mitZuschlag) const;
    // Brings the evaporation temperature to verdampfungFuer the valve as it stands; whether it changed.
    bool wendeVerdampfungAn();
    // verdampfungFuer for a p0 typed as getipptesP0, or for a derived one.
    double verdampfungBei(double psv, bool ventilGetippt, std::optional<double> getipptesP0) const;
    // The p0 a derived one would have with the values as they stand.
    double abgeleiteterMindestbetrieb() const;
    // The least valve for the p0 that the valve psv leaves: a derived p0 at the evaporation temperature
    // verdampfungFuer gives.
    double kleinsterAnsprechFuer(double psv, bool ventilGetippt) const;
    // The proposal a typed valve is measured against: the one for the p0 that no typed valve lowers.
    double ansprechVorschlag() const;
    // The refusal of a psv below the least one for p0, naming the rule that gives it and the valve that
    // stands instead (stehend) where that is not the rule's limit.
    t_DialogueForPermission ansprechUnterMinimum(double stehend) const;
    void wendeAnsprechAn();
    // The final pressure applied again after the valve or p0 moved: a derived one to the proposal, a typed
    // one checked; where the valve moved, a typed one above the highest it allows comes down to that.
    void wendeAnlagenendAn(bool ventilGeaendert);

    t_enumProgrammteil auslegenFuer = SOLARANLAGE;
    // verdampfungFuer steps down through the vapour pressures; the setters within one input ask it
    // several times with the same figures: its last answer is kept with the figures it came from.
    struct t_Verdampfungsfrage {
        double start = 0.0;
        double antiF = 0.0;
        double grundlast = 0.0;
        // A typed valve that may lower the temperature; 0 where there is none.
        double psv = 0.0;
        // A typed p0 that holds it; 0 for a derived one.
        double p0 = 0.0;
        bool operator==(const t_Verdampfungsfrage&) const = default;
    };
    mutable t_Verdampfungsfrage letzteVerdampfungsfrage{};
    mutable double letzteVerdampfung = 0.0;
    mutable bool letzteVerdampfungGilt = false;
};

// What a setter of the solar temperatures or pressures may move besides its own value, told after its
// own message through the one routine of moved values: the typed pressures, the lowest system temperature
// and the evaporation temperature. A derived value follows silently, except the evaporation temperature
// where the program holds it below the standstill temperature at another figure, or lets steam into the
// collectors where there was none: the message names the new temperature, the rule that holds it there
// and the evaporation that follows. A typed evaporation temperature that moves is told as well.
//
// Only the outermost setter watches: the setters it calls in turn tell nothing (their callers drop what
// they say), and its watch covers what they move. Watching writes no text: names, rules and figures are
// written only for a value that moved, and no watcher is built where none did: the watch before the
// setter is a few figures.
class TSolarFolgen {
public:
    // eigener: the element of the value being set, which its own setter tells; eingabe: for the
    // evaporation temperature, the figure typed, against which its move is told.
    TSolarFolgen(const TQuiranTools* tools, QLatin1String eigener, double eingabe = 0.0);
    ~TSolarFolgen();
    TSolarFolgen(const TSolarFolgen&) = delete;
    TSolarFolgen& operator=(const TSolarFolgen&) = delete;
    t_DialogueForPermission melde(const t_DialogueForPermission& eigene) const;

private:
    // A watched value's figure before the setter, and whether the user typed it.
    struct t_Stand {
        double wert = 0.0;
        bool getippt = false;
        bool bewegt(double jetzt) const { return getippt && jetzt != wert; }
    };
    const TQuiranTools* tools;
    // This is the outermost setter's watch, over the plant's pressures and temperatures.
    bool aussen = false;
    TSolaranlageDruecke* druecke = nullptr;
    TSolaranlageTemperaturen* temperaturen = nullptr;
    t_Stand mindestbetrieb, ansprech, anlagenend, minSystemtemperatur;
    double verdampfungVorher = 0.0;
    // Steam was accepted before, and the evaporation temperature was the user's.
    bool dampfVorher = false;
    bool verdampfungGetippt = false;
};
