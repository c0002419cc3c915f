#pragma once

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AuslegungsteilBerechnung.h"

#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class TAusdehnungAuslegung;

// The degassing-only part's result as the outputs read it. Without a sizing result the kind of
// pressure maintenance and the two result texts are empty.
struct t_Ausgabe_NurEntgasung {
    double inhalt = 0.0;
    QString druckhaltesystem;
    double mindestbetriebsdruck = 0.0;
    double enddruck = 0.0;
    double ansprechdruckSV = 0.0;
    QString anforderungen;
    bool ds = false;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;

    bool operator==(const t_Ausgabe_NurEntgasung&) const = default;
};

// The kinds of pressure maintenance a degassing unit can be added to.
inline constexpr qint8 DRUCKHALTUNG_MAG = 0;
inline constexpr qint8 DRUCKHALTUNG_STATION = 1;

// The values of the degassing input as they are stored, in bar gauge, litres, °C and percent. psv and pe
// are proposed from the pressure before them until typed by hand.
struct t_NurEntgasungWerte {
    double inhalt = 0.0;
    qint8 druckhaltungGewaehlt = DRUCKHALTUNG_MAG;
    double ruecklauf = 0.0;
    double frostschutz = 0.0;
    double mindestbetrieb = 0.0;
    TVorschlagswert ansprech;
    TVorschlagswert anlagenend;
    bool trinkwassernetz = false;
};

// The one input of the degassing-only part: the circuit to be degassed and the pressures of the
// pressure maintenance already in place. The pressures form the chain po -> psv -> pe: a change of po
// proposes psv again (or checks the typed one), a change of psv derives pe again (or checks the typed
// one). Every setter clamps its value and reports a correction; none throws.
class TNurEntgasungEingabe : public TEingabeklasse<TNurEntgasungEingabe, t_NurEntgasungWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlNurEntgasung::eingabe;
    static const Eingabewerte& eingabewerte();

    // From a stored project (starteAnwendung false) the values are taken as they stand, only the kind of
    // pressure maintenance is made 0 or 1; from the new-project template they pass through the setters.
    TNurEntgasungEingabe(TQuiranTools* toolsObject, const t_NurEntgasungWerte& werte, bool starteAnwendung,
                         t_enumProgrammteil auslegenFuer = NUR_ENTGASUNG);
    ~TNurEntgasungEingabe() override;

    // Reads the element "eingabe" inside the part's content; missing values read as 0.
    static std::unique_ptr<TNurEntgasungEingabe> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                         bool starteAnwendung,
                                                         t_enumProgrammteil einsatzbereich = NUR_ENTGASUNG);

    double getInhalt() const { return inhalt; }
    qint8 getDruckhaltungGewaehlt() const { return druckhaltungGewaehlt; }
    double getRuecklauf() const { return ruecklauf; }
    double getFrostschutz() const { return frostschutz; }
    double getMindestbetrieb() const { return mindestbetrieb; }
    double getAnsprech() const { return ansprech; }
    double getAnlagenend() const { return anlagenend; }
    bool getTrinkwassernetz() const { return trinkwassernetz; }
    bool isManualAnsprech() const { return ansprech.manuell; }
    bool isManualAnlagenend() const { return anlagenend.manuell; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }
    // The degassing unit is sized for a vessel system (else for a station).
    bool isUndrolisFuerMag() const { return druckhaltungGewaehlt == DRUCKHALTUNG_MAG; }
    t_NurEntgasungWerte werte() const { return *this; }

    t_DialogueForPermission setInhalt(double value) { return setzeWert(XmlNurEntgasung::inhalt, value); }
    // Anything but a station counts as a vessel system.
    t_DialogueForPermission setDruckhaltungGewaehlt(qint8 value);
    t_DialogueForPermission setRuecklauf(double value) {
        return setzeWert(XmlNurEntgasung::ruecklauf, value);
    }
    // A share above 0 and below 25 % protects too little: it becomes 25 % with a message.
    t_DialogueForPermission setFrostschutz(double value);
    // psv follows: proposed again, or the typed one checked against the new po.
    t_DialogueForPermission setMindestbetrieb(double value);
    // internCalculate: the value is the proposal (a lower one is raised to it); otherwise a typed value,
    // raised to the minimum for po with that rule's message. pe follows.
    t_DialogueForPermission setAnsprech(double value, bool internCalculate);
    // internCalculate gives the final pressure derived from psv. A typed value above the highest one the
    // valve allows (TAusdehnungDruecke::hoechsterAnlagenend) is refused and set to it, one below the
    // derived one is raised to it; the message names the rule and its limit.
    t_DialogueForPermission setAnlagenend(double value, bool internCalculate);
    t_DialogueForPermission setTrinkwassernetz(bool value) {
        return setzeWert(XmlNurEntgasung::trinkwasser, value);
    }

    // The proposed response pressure for the stored po, and the final pressure derived from psv.
    double vorschlagAnsprech() const;
    // The same with the rule of the term that gives its figure.
    t_Regel regelVorschlag() const;
    double vorschlagAnlagenend() const;

    // The level bars po, pe and psv on the pressures picture.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

    // After a load, beyond the declared limits: a psv below the least one its p0 asks for is raised to it,
    // and a final pressure above the highest one its valve allows is set to that one; each is told as
    // moved under bereich, with a final pressure that followed the raised valve.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    using TEingabeklasse::pruefeGeladeneWerte;

private:
    t_DialogueForPermission setzeMindestbetrieb(double value);
    // setAnsprech without telling the values it moves: its caller's watch tells them.
    // folge: the valve typed before, checked again after po changed; it stays the user's.
    t_DialogueForPermission setzeAnsprech(double value, bool internCalculate, bool folge = false);
    // setAnlagenend; folge: the final pressure is checked again against a changed valve, and a move onto
    // the valve's limit is told as such.
    t_DialogueForPermission setzeAnlagenend(double value, bool internCalculate, bool folge);

    t_enumProgrammteil auslegenFuer = NUR_ENTGASUNG;
};

// The calculation manager of the degassing-only part: a degassing unit and its make-up for a circuit
// whose pressure maintenance (vessel or station) is already in place.
class TNurEntgasungBerechnung : public TEinzelauslegungBerechnung<TNurEntgasungBerechnung> {
public:
    // starteAnwendung: the content came from the new-project template. A stored sizing comes back as it
    // was chosen, without any query.
    TNurEntgasungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    bool druckFuerDS() const override;

    TNurEntgasungEingabe* getEingabe() const { return inputEingabe.get(); }

    // Sizes the degassing unit; a sizing whose inputs are unchanged is kept with the user's choice in it.
    void berechneLoesung();
    // A degassing unit was found for the chosen kind of pressure maintenance.
    bool isLoesungVorhanden() const override;
    bool isUndrolisFuerMag() const override;
    int getDruckhaltungGewaehlt() const override;

    // The articles of the sizing; empty without one.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // The record does not depend on forPelm.
    t_Ausgabe_NurEntgasung berechneAusgabedaten(bool forPelm) const;

protected:
    t_PelmSpalten angebotsspalten() override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TNurEntgasungEingabe>& inputEingabe;
};
