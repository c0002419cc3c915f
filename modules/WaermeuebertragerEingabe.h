#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranRegelmeldung.h"
#include "modules/WaermeuebertragerMedien.h"
#include "modules/Wertregel.h"

#include <QString>

#include <functional>
#include <memory>

class TQuiranTools;

// The ordinals are stored in projects.
enum TEnumTemperaturSystem : int { tsHeizung = 0, tsKuehlung = 1 };
// Which of duty, primary flow and secondary flow was entered last and so decides the calculation.
enum TEnumWTBerechnungsart : int { wtbLeistung = 0, wtbDurchflussPrimaer = 1, wtbDurchflussSekundaer = 2 };

// What the user enters for one plate heat exchanger. The primary side (S1/S2) is the warm side in
// heating, the secondary side (S3/S4) in cooling. Of duty, primary flow and secondary flow the value
// entered last is the one calculated with; the other two follow from it with the sides' fluid
// properties. Setters clamp their values and report a correction as a message; none asks for
// permission and none throws. Sides are chosen by forS3S4 (false: primary, true: secondary).
class TWaermeuebertragerEingabe_halvix : public TQuiranBLL {
public:
    // Reads the fluid table from the program's database (none without one); the medium lists stay
    // empty until the engine delivers them.
    explicit TWaermeuebertragerEingabe_halvix(TQuiranTools* toolsObject);
    ~TWaermeuebertragerEingabe_halvix() override;

    // Reads the element "eingabe" of the part's content; values are taken as stored, without checks,
    // a missing element reads as 0.
    static std::unique_ptr<TWaermeuebertragerEingabe_halvix> loadXML(TQuiranTools* toolsObject,
                                                                     const QString& xmlContent,
                                                                     bool starteAnwendung,
                                                                     t_enumProgrammteil einsatzbereich);
    // Temperatures in kelvin, flows in m³/s; the computed fluid properties are not written.
    QString createXML() const;

    static double celsiusToKelvin(double value) { return value + 273.15; }
    static double kelvinToCelsius(double value) { return value - 273.15; }
    static double m3hToM3s(double value) { return value / 3600.0; }
    static double m3sToM3h(double value) { return value * 3600.0; }

    double getLeistung() const { return leistung; }
    int getParallel() const { return parallel; }
    int getInReihe() const { return inReihe; }
    bool getOptFoulingFactor() const { return optFoulingFactor; }
    double getSurfaceMargin() const { return surfaceMargin; }
    double getFoulingFactor() const { return foulingFactor; }
    TEnumTemperaturSystem getTemperaturSystem() const { return temperaturSystem; }
    TEnumWTBerechnungsart getBerechnungsart() const { return berechnungsart; }
    bool getExpertenmodus() const { return expertenmodus; }
    double getEintrittstemperatur(bool forS3S4) const { return seite(forS3S4).eintrittstemperatur; }
    double getAustrittstemperatur(bool forS3S4) const { return seite(forS3S4).austrittstemperatur; }
    double getDurchfluss(bool forS3S4) const { return seite(forS3S4).durchfluss; }
    double getDruckverlust(bool forS3S4) const { return seite(forS3S4).druckverlust; }
    double getKonzentration(bool forS3S4) const { return seite(forS3S4).konzentration; }
    double getPressureIn(bool forS3S4) const { return seite(forS3S4).pressureIn; }
    double getMassflow(bool forS3S4) const { return seite(forS3S4).massflow; }
    bool getOptMassflow(bool forS3S4) const { return seite(forS3S4).optMassflow; }
    t_WaermeuebertragerSxSx getSxSx(bool forS3S4) const { return seite(forS3S4); }
    const t_ArrQuiranWTStoffdaten& getArrStoffdaten() const { return arrStoffdaten; }

    // The medium lists and each side's medium; a changed medium recalculates with the current kind.
    TWaermeuebertragerMedien& medien() { return *medienObjekt; }
    const TWaermeuebertragerMedien& medien() const { return *medienObjekt; }

    // innerCalculation: a value computed by the recalculation, stored without limits and without a
    // further recalculation.
    // For an input read from a project file: values outside their setters' limits are brought within them
    // by their setters and told as moved, under bereich, a side's values under its side.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    t_DialogueForPermission setLeistung(double value, bool innerCalculation);
    t_DialogueForPermission setParallel(int value);
    t_DialogueForPermission setInReihe(int value);
    t_DialogueForPermission setDurchfluss(double value, bool forS3S4, bool innerCalculation);
    t_DialogueForPermission setDruckverlust(double value, bool forS3S4);
    // The temperatures keep their order: in heating the primary outlet below the primary inlet, the
    // secondary inlet below the primary outlet, the secondary outlet above the secondary inlet and below
    // the primary inlet; in cooling each the other way round. A typed temperature is kept on its side of
    // those it follows (primary inlet, primary outlet, secondary inlet, secondary outlet in this order);
    // those that follow it are moved. The message names every temperature the rules moved, this one
    // included, with its new figure and rule.
    t_DialogueForPermission setEintrittstemperatur(double value, bool forS3S4, bool innerCalculation);
    t_DialogueForPermission setAustrittstemperatur(double value, bool forS3S4, bool innerCalculation);
    // The limits of a temperature: those of every temperature, narrowed for the primary inlet and outlet
    // so that the temperatures that follow them find room beyond them.
    t_Wertgrenzen temperaturGrenzen(bool forS3S4, bool eintritt) const;
    // Rule regel (0 .. 3) of the temperatures: the one the bound temperature stays on its side of, and
    // its text.
    t_Wertregel temperaturRegel(int regel) const;
    t_DialogueForPermission setKonzentration(double value, bool forS3S4);
    // The side's inlet pressure in kPa for the engine, 0 .. 2500 (0: the engine's own).
    t_DialogueForPermission setPressureIn(double value, bool forS3S4, bool innerCalculation);
    t_DialogueForPermission setMassflow(double value, bool forS3S4) {
        return uebernimm(seite(forS3S4).massflow, value);
    }
    t_DialogueForPermission setOptMassflow(bool value, bool forS3S4) {
        return uebernimm(seite(forS3S4).optMassflow, value);
    }
    t_DialogueForPermission setOptFoulingFactor(bool value) { return uebernimm(optFoulingFactor, value); }
    t_DialogueForPermission setFoulingFactor(double value) { return uebernimm(foulingFactor, value); }
    t_DialogueForPermission setSurfaceMargin(double value) { return uebernimm(surfaceMargin, value); }
    t_DialogueForPermission setExpertenmodus(bool value) { return uebernimm(expertenmodus, value); }
    // A change of mode swaps the inlet temperatures and the outlet temperatures of the two sides.
    t_DialogueForPermission setTemperaturSystem(TEnumTemperaturSystem value);

    // Makes kind the calculation kind and computes the other two of duty and flows from it.
    t_DialogueForPermission berechneFolgewerte(TEnumWTBerechnungsart kind);

private:
    // Stores a value that needs neither a check nor a recalculation.
    template <typename T> static t_DialogueForPermission uebernimm(T& feld, T wert) {
        feld = wert;
        return keinDialog;
    }
    t_DialogueForPermission setzeTemperatur(bool forS3S4, bool eintritt, double value, bool innerCalculation);
    double temperatur(bool s34, bool ein) const;
    double& temperatur(bool s34, bool ein);
    // value for temperatur (its index in the table's order) within its rules; gebrochen: the first rule
    // that moved it, or -1.
    double inRegeln(int temperatur, double value, int& gebrochen) const;
    // Moves every temperature but eigene (an index; -1: none) that breaks a rule, in the order they follow
    // each other, and hands each move to melde with the rule and both figures.
    // melde(regel, vorher, nachher) is called for nothing else: a plain callable, that nothing is built
    // where nothing moves.
    template <class Melde> void halteTemperaturen(int eigene, const Melde& melde);
    t_WaermeuebertragerSxSx& seite(bool forS3S4) { return forS3S4 ? s3s4 : s1s2; }
    const t_WaermeuebertragerSxSx& seite(bool forS3S4) const { return forS3S4 ? s3s4 : s1s2; }
    void stoffwerte(bool forS3S4);
    double volumenstromAusLeistung(bool forS3S4);
    double leistungAusVolumenstrom(bool forS3S4) const;
    double austrittstemperaturFolgewert(bool forS3S4) const;
    void folgeAusDurchfluss(bool vonS3S4);

    double leistung = 0.0;
    int parallel = 0;
    int inReihe = 0;
    bool optFoulingFactor = false;
    double surfaceMargin = 0.0;
    double foulingFactor = 0.0;
    TEnumTemperaturSystem temperaturSystem = tsHeizung;
    t_WaermeuebertragerSxSx s1s2;
    t_WaermeuebertragerSxSx s3s4;
    TEnumWTBerechnungsart berechnungsart = wtbLeistung;
    t_ArrQuiranWTStoffdaten arrStoffdaten;
    bool expertenmodus = false;
    std::unique_ptr<TWaermeuebertragerMedien> medienObjekt;
};
