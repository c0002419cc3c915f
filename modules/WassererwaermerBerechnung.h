#pragma once

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"
#include "modules/Wertregel.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class TAusdehnungAuslegung;

// The water heater's result as the printout, the text report, the short overview and the offer
// database read it. Without a sizing result the two result texts are empty.
struct t_Ausgabe_Wassererwaermer {
    double leistung = 0.0;
    double volumen = 0.0;
    double maxTemperatur = 0.0;
    double minTemperatur = 0.0;
    double ausdehnungsfaktor = 0.0;
    double ruhedruck = 0.0;
    double vordruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    double pumpenzulaufdruck = 0.0;
    int byPass = 0;
    bool trinkwasser = false;
    double spitzenvolumenstrom = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;

    bool operator==(const t_Ausgabe_Wassererwaermer&) const = default;
};

// The stored values of the heater.
struct t_WassererwaermerErwaermerWerte {
    int leistung = 0;
    double inhalt = 0.0;
    double volumenstrom = 0.0;
};

// The heater: its heating output (kW), its peak flow of drinking water (m³/h) and its storage content
// (litres).
class TWassererwaermerErwaermer
    : public TEingabeklasse<TWassererwaermerErwaermer, t_WassererwaermerErwaermerWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlWassererwaermer::erwaermer;
    static const Eingabewerte& eingabewerte();

    // From the template (starteAnwendung) the values pass through the setters; from a stored project
    // they are taken as they stand.
    TWassererwaermerErwaermer(TQuiranTools* toolsObject, int leistung, double inhalt, double volumenstrom,
                              bool starteAnwendung);
    static std::unique_ptr<TWassererwaermerErwaermer>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = WASSERERWAERMER);

    int getLeistung() const { return leistung; }
    double getInhalt() const { return inhalt; }
    double getVolumenstrom() const { return volumenstrom; }

    t_DialogueForPermission setLeistung(int value) { return setzeWert(XmlWassererwaermer::leistung, value); }
    t_DialogueForPermission setInhalt(double value) { return setzeWert(XmlWassererwaermer::inhalt, value); }
    t_DialogueForPermission setVolumenstrom(double value) {
        return setzeWert(XmlWassererwaermer::volumenstrom, value);
    }
};

struct t_WassererwaermerTemperaturWerte {
    double wasserMaxTemperatur = 0.0;
    double wasserMinTemperatur = 0.0;
};

// The water temperatures in the store: the cold water's (tkw) and the hottest (tww), at least 5 K apart.
class TWassererwaermerTemperaturen
    : public TEingabeklasse<TWassererwaermerTemperaturen, t_WassererwaermerTemperaturWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlWassererwaermer::temperaturen;
    static const Eingabewerte& eingabewerte();

    TWassererwaermerTemperaturen(TQuiranTools* toolsObject, double wasserMaxTemperatur,
                                 double wasserMinTemperatur, bool starteAnwendung);
    static std::unique_ptr<TWassererwaermerTemperaturen>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = WASSERERWAERMER);

    double getWasserMaxTemperatur() const { return wasserMaxTemperatur; }
    double getWasserMinTemperatur() const { return wasserMinTemperatur; }
    // The water's expansion between the two temperatures, in percent.
    double ausdehnung() const;

    // A minimum closer than 5 K below the new maximum is lowered with it, and that is told.
    t_DialogueForPermission setWasserMaxTemperatur(double value);
    // A minimum closer than 5 K below the maximum becomes maximum - 5 with a message.
    t_DialogueForPermission setWasserMinTemperatur(double value);
    // The limit pass after a load; a minimum closer than 5 K below the maximum is then lowered and told
    // as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    int bildSchritte() const;
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    // The rule of the minimum under the maximum: its highest figure and its text.
    t_Wertregel minimumRegel() const;
    // The limit of minimumRegel alone, which the setters ask before they build the rule.
    double minimumGrenze() const;
};

struct t_WassererwaermerDruckWerte {
    double ruhedruck = 0.0;
    double ansprechdruck = 0.0;
};

// The pressures: the supply's static pressure (pa) and the safety valve's response pressure (psv), which
// sits on a standard step of 6, 8 or 10 bar and at least 1.25 times the static pressure; so the static
// pressure goes up to 8 bar, the highest for which a step exists. A stored project's values are checked
// after the load, so a valve off its step cannot be loaded.
class TWassererwaermerDruecke : public TEingabeklasse<TWassererwaermerDruecke, t_WassererwaermerDruckWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlWassererwaermer::druecke;
    static const Eingabewerte& eingabewerte();

    TWassererwaermerDruecke(TQuiranTools* toolsObject, double ruhedruck, double ansprechdruck);
    // A stored pressure beyond its limits is told while the part is being loaded.
    static std::unique_ptr<TWassererwaermerDruecke>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = WASSERERWAERMER);

    double getRuhedruck() const { return ruhedruck; }
    double getAnsprechdruck() const { return ansprechdruck; }
    // The vessel's pre-pressure (po).
    double vordruck() const;

    // The response pressure follows a raised static pressure to the step it needs, and that is told; it
    // never moves down by itself.
    t_DialogueForPermission setRuhedruck(double value);
    // Raised to the smallest standard step that holds it, and that is told.
    t_DialogueForPermission setAnsprechdruck(double value);

    int bildSchritte() const;
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

    // The limit pass after a load; a valve off its standard step, or below the one its rest pressure asks
    // for, is then put on that step and told as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

private:
    TWassererwaermerDruecke(TQuiranTools* toolsObject, const t_WassererwaermerDruckWerte& werte);
    // The valve's rule for a typed value: the least step at or above it and 1.25 × pa, and its text,
    // which names the static pressure's part where that binds.
    t_Wertregel ansprechRegel(double value) const;
    // The limit of ansprechRegel alone, which the setters ask before they build the rule.
    double ansprechStufe(double value) const;
    // The valve at value, or on the step its rule asks for, which D then tells as moved.
    void halteAnsprechdruck(double value, t_DialogueForPermission& D);
};

struct t_WassererwaermerAnforderungsWerte {
    int hoehe = 0;
    int durchmesser = 0;
};

// The largest vessel the site takes, in mm.
class TWassererwaermerAnforderungen
    : public TEingabeklasse<TWassererwaermerAnforderungen, t_WassererwaermerAnforderungsWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlWassererwaermer::anforderungen;
    static const Eingabewerte& eingabewerte();

    TWassererwaermerAnforderungen(TQuiranTools* toolsObject, int hoehe, int durchmesser,
                                  bool starteAnwendung);
    static std::unique_ptr<TWassererwaermerAnforderungen>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = WASSERERWAERMER);

    int getHoehe() const { return hoehe; }
    int getDurchmesser() const { return durchmesser; }

    t_DialogueForPermission setHoehe(int value) { return setzeWert(XmlWassererwaermer::hoehe, value); }
    t_DialogueForPermission setDurchmesser(int value) {
        return setzeWert(XmlWassererwaermer::durchmesser, value);
    }
};

// The calculation manager of the water-heater part: the expansion vessel of a drinking-water heater with
// its safety valve.
class TWassererwaermerBerechnung : public TEinzelauslegungBerechnung<TWassererwaermerBerechnung> {
public:
    // starteAnwendung: the content came from the new-project template. A stored sizing comes back as it
    // was chosen, without any query.
    TWassererwaermerBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    TWassererwaermerErwaermer* getErwaermer() const { return inputErwaermer.get(); }
    TWassererwaermerTemperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TWassererwaermerDruecke* getDruecke() const { return inputDruecke.get(); }
    TWassererwaermerAnforderungen* getAnforderungen() const { return inputAnforderungen.get(); }

    // The nominal vessel volume in litres for a store of inhalt litres, an expansion in percent, the
    // valve's response pressure psv and the pre-pressure p0 in bar.
    static double nennvolumen(double inhalt, double ausdehnung, double psv, double p0);
    double nennvolumen() const;
    // The safety valve's article for a store of inhalt litres heated with leistung kW.
    static QString sicherheitsventil(double inhalt, int leistung);

    // What the sizing is built from and compared with.
    TAuslegungsWerte auslegungsWerte() const;
    // Sizes the vessel; a sizing whose inputs are unchanged is kept with the user's choice in it. The flag
    // does not change the sizing.
    void berechneLoesung(bool withMAGBerechnung = true);

    // The vessel, the safety valve and the cap valve; empty without a sizing.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // The record does not depend on forPelm.
    t_Ausgabe_Wassererwaermer berechneAusgabedaten(bool forPelm) const;

protected:
    t_PelmSpalten angebotsspalten() override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TWassererwaermerErwaermer>& inputErwaermer;
    std::unique_ptr<TWassererwaermerTemperaturen>& inputTemperaturen;
    std::unique_ptr<TWassererwaermerDruecke>& inputDruecke;
    std::unique_ptr<TWassererwaermerAnforderungen>& inputAnforderungen;
};
