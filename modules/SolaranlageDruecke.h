#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>
#include <QString>

#include <memory>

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
    // The rule that gives the least valve for p0, as the refusal of a lower one names it.
    QString ansprechRegel() const;
    // The rule that moved the evaporation temperature down from vorher: the standstill temperature above
    // it, p0 at most 7 bar, or the final pressure a typed valve allows.
    QString verdampfungsRegel(double vorher) const;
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
    TSolaranlageTemperaturen* temperaturen() const;
    // Brings the evaporation temperature to verdampfungFuer the valve as it stands; whether it changed.
    bool wendeVerdampfungAn();
    // The least valve for the p0 that the valve psv leaves: a derived p0 at the evaporation temperature
    // verdampfungFuer gives.
    double kleinsterAnsprechFuer(double psv, bool ventilGetippt) const;
    // The proposal a typed valve is measured against: the one for the p0 that no typed valve lowers.
    double ansprechVorschlag() const;
    // The refusal of a psv below the least one for p0, naming the rule that gives it.
    t_DialogueForPermission ansprechUnterMinimum() const;
    void wendeAnsprechAn();
    void wendeAnlagenendAn();

    t_enumProgrammteil auslegenFuer = SOLARANLAGE;
};

// What a setter of the solar temperatures or pressures may move besides its own value, told after its
// own message through the one routine of moved values: the typed pressures, the lowest system temperature
// and the evaporation temperature. A derived value follows silently, except the evaporation temperature
// where the program lowers it below what it was: that accepts steam in the collectors, so the message
// names the new temperature, the rule that lowered it and the evaporation that follows.
class TSolarFolgen {
public:
    // eigener: the element of the value being set, which its own setter tells; eingabe: for the
    // evaporation temperature, the figure typed, against which its move is told.
    TSolarFolgen(const TQuiranTools* tools, QLatin1String eigener, double eingabe = 0.0);
    t_DialogueForPermission melde(const t_DialogueForPermission& eigene) const;

private:
    const TQuiranTools* tools;
    TWertwaechter waechter;
    double verdampfungVorher = 0.0;
    bool mitVerdampfung = false;
};
