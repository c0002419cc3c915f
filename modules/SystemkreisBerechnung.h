#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AusdehnungSystem.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QPainter;
class TAusdehnungAuslegung;
class TAusdehnungDruecke;

// The separate system circuit's result as the outputs read it.
struct t_Ausgabe_Systemkreis {
    double leistung = 0.0;
    double inhalt = 0.0;
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double frostschutz = 0.0;
    double mindestbetriebsdruck = 0.0;
    double anlagenenddruck = 0.0;
    double fuelldruck = 0.0;
    double stw = 0.0;
    double statischerDruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    t_VolumenvorlageAusgabe wasservorlageGew;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    t_arrFuelldruck fuelldrucktabelle;
    QList<double> messpunkte;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;

    bool operator==(const t_Ausgabe_Systemkreis&) const = default;
};

struct t_SystemkreisTemperaturWerte {
    double vorlauf = 0.0;
    double ruecklauf = 0.0;
    double primaer = 0.0;
    double frostschutz = 0.0;
};

// The temperatures of a circuit behind a heat exchanger: its flow and return, the hottest primary medium
// and the glycol share. The setters keep return < flow <= primary and a glycol share of 0 or at least 25 %.
class TSystemkreisTemperaturen
    : public TEingabeklasse<TSystemkreisTemperaturen, t_SystemkreisTemperaturWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSystemkreis::temperaturen;
    static const Eingabewerte& eingabewerte();

    // ersterAufruf (the new-project template): the values pass through the setters; otherwise they are
    // taken as stored.
    TSystemkreisTemperaturen(TQuiranTools* toolsObject, double vorlauf, double ruecklauf, double primaer,
                             double frostschutz, bool ersterAufruf);
    // Reads the element "temperaturen" inside the part's content; missing values read as 0.
    static std::unique_ptr<TSystemkreisTemperaturen> loadXML(TQuiranTools* toolsObject,
                                                             const QString& xmlContent, bool starteAnwendung);

    double getVorlauf() const { return vorlauf; }
    double getRuecklauf() const { return ruecklauf; }
    double getPrimaer() const { return primaer; }
    double getFrostschutz() const { return frostschutz; }
    // The safety temperature limiter: always 10 K above the flow.
    double getSTB() const;
    // The circuit water's expansion from 10 °C to the flow temperature, in percent.
    double getAusdehnung() const;

    // Return and primary temperature follow a changed flow temperature, and a move of them is told.
    t_DialogueForPermission setVorlauf(double value);
    // A return not below the flow becomes flow - 5, and that is told.
    t_DialogueForPermission setRuecklauf(double value);
    // A primary temperature below the flow becomes flow + 10, and that is told.
    t_DialogueForPermission setPrimaer(double value);
    // A share above 0 and below 25 % protects too little: it becomes 25 % with a message.
    t_DialogueForPermission setFrostschutz(double value);
    // After a load: the values within their limits, then a glycol share the setter would raise, raised and
    // told under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    // The rules between the temperatures, each with the limit it gives: tr < tv (as the heating plant's
    // return), tpr ≥ tv.
    static t_Regel regelRuecklauf(double vorlauf);
    static t_Regel regelPrimaer(double vorlauf);

    // The level bars tr, tv, STW and tpr on the temperature picture.
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
};

// One connecting pipe: inner diameter (mm) and length (m).
struct t_systemkreisAnbindeleitungen {
    double durchmesser = 0.0;
    double laenge = 0.0;

    bool operator==(const t_systemkreisAnbindeleitungen&) const = default;
};
using t_arrSystemkreisAnbindeleitungen = std::array<t_systemkreisAnbindeleitungen, 4>;

// The stored values of the water contents, as they are written and read.
struct t_SystemkreisWasserinhalteWerte {
    int erzeugerleistung = 0;
    double gesamtinhalt = 0.0;
    bool volumenbestimmungBekannt = false;
    t_enumAusdehnungFBHTypen fbhTyp = KUNSTSTOFF_FBH;
    double gesamtHeizkreisFBH = 0.0;
    double gesamtAnbindeleitung = 0.0;
    double sonstigerInhalt = 0.0;
    t_arrAusdehnungHeizflaechenFBH arrHeizflaechenFBH{};
    t_arrSystemkreisAnbindeleitungen arrAnbindeleitungen{};
};

// The circuit's water content: estimated from its heat output and the kind of underfloor heating, or known
// in detail as the sum of the underfloor circuits, the connecting pipes and other content. The content
// follows its sources only when one of this object's setters runs; one typed directly stays until then.
class TSystemkreisWasserinhalte
    : public TEingabeklasse<TSystemkreisWasserinhalte, t_SystemkreisWasserinhalteWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSystemkreis::wasserinhalte;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_ANBINDELEITUNG{0.0, 100000.0};

    // Every value is stored as given; none is validated, also not from the template.
    TSystemkreisWasserinhalte(TQuiranTools* toolsObject, const t_SystemkreisWasserinhalteWerte& werte);
    // Reads the element "wasserinhalte" inside the part's content; missing values and pipes read as 0.
    static std::unique_ptr<TSystemkreisWasserinhalte>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung);

    int getErzeugerleistung() const { return erzeugerleistung; }
    double getGesamtinhalt() const { return gesamtinhalt; }
    bool getVolumenbestimmungBekannt() const { return volumenbestimmungBekannt; }
    t_enumAusdehnungFBHTypen getFBHTyp() const { return fbhTyp; }
    double getGesamtHeizkreisFBH() const { return gesamtHeizkreisFBH; }
    double getGesamtAnbindeleitung() const { return gesamtAnbindeleitung; }
    double getSonstigerInhalt() const { return sonstigerInhalt; }
    t_arrAusdehnungHeizflaechenFBH getArrHeizflaechenFBH() const { return arrHeizflaechenFBH; }
    t_arrSystemkreisAnbindeleitungen getArrAnbindeleitungen() const { return arrAnbindeleitungen; }
    const t_SystemkreisWasserinhalteWerte& getWerte() const { return *this; }

    // Estimated content: the new output (rounded to whole kW) estimates it again.
    t_DialogueForPermission setErzeugerleistung(int value);
    t_DialogueForPermission setGesamtinhalt(double value) {
        return setzeWert(XmlSystemkreis::gesamtinhalt, value);
    }
    // Detailed content: each part sets the content to the sum of the three.
    t_DialogueForPermission setGesamtHeizkreisFBH(double value);
    t_DialogueForPermission setGesamtAnbindeleitung(double value);
    t_DialogueForPermission setSonstigerInhalt(double value);
    // A changed mode sets the content to the sum of the parts (detailed) or to the estimate.
    t_DialogueForPermission setVolumenbestimmungBekannt(bool value);
    // Stores the type; an estimated content is estimated again, also for an unchanged type.
    t_DialogueForPermission setFBHTyp(t_enumAusdehnungFBHTypen value);
    // The rows are stored as they are; the content of their part is set on its own.
    void setArrHeizflaechenFBH(const t_arrAusdehnungHeizflaechenFBH& value) { arrHeizflaechenFBH = value; }
    void setArrAnbindeleitungen(const t_arrSystemkreisAnbindeleitungen& value) {
        arrAnbindeleitungen = value;
    }
    // Row id 0 .. 3, bounded like the heating plant's rows; other ids are ignored.
    t_DialogueForPermission setHeizflaecheFBH(int id, double durchmesser, double abstand, double flaeche);

    // Diameter and length each bounded to 0 .. 1000000.
    static void setAnbindeleitung(t_systemkreisAnbindeleitungen& anbindeleitung);
    // The water in litres of laengeInM metres of pipe of the inner diameter; 0 for a length not above 0.
    static double eVerlegeartAnbTeil(double durchmesserInMM, double laengeInM);
    static double berechneInhaltDurchAnbindeleitungen(const t_arrSystemkreisAnbindeleitungen& arr);
    // The largest vessel the circuit takes, in mm.
    static constexpr double maxHoehe() { return 8000.0; }
    static constexpr double maxDurchmesser() { return 2000.0; }
    // The content estimated for an output and underfloor type at the circuit's flow and return.
    static double schaetzeInhalt(int erzeugerleistung, t_enumAusdehnungFBHTypen fbhTyp, double vorlauf,
                                 double ruecklauf);

private:
    // The content set to the sum of the three parts.
    void summiereTeile();
    // One of the three parts, declared as tag; a known content follows it.
    t_DialogueForPermission setzeTeil(double t_SystemkreisWasserinhalteWerte::*teil, QLatin1String tag,
                                      double value);
};

// The calculation manager of the separate system circuit: the expansion vessel of a closed circuit behind
// a heat exchanger, its filling pressures and its safety valves.
class TSystemkreisBerechnung : public TEinzelauslegungBerechnung<TSystemkreisBerechnung>,
                               public TDrueckeTeil {
public:
    // starteAnwendung: the content came from the new-project template. A stored sizing comes back as it
    // was chosen, without any query.
    TSystemkreisBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    void pruefeGeladeneWerte() override;
    TSystemkreisWasserinhalte* getWasserinhalte() const { return inputWasserinhalte.get(); }
    TSystemkreisTemperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TAusdehnungDruecke* getDruecke() const override { return inputDruecke.get(); }

    // The water reserve the vessel must hold: 0.5 % of the content, at least 3 litres.
    t_VolumenvorlageAusgabe berVolumenvorlage() const;
    // The nominal vessel volume in litres for a content V, an expansion e in percent, a reserve in
    // percent and the pressures p0 and pe; 0 when pe is not above p0.
    static double nennvolumen(double V, double e, double vorlageProzent, double p0, double pe);
    // What the sizing is built from and compared with.
    TAuslegungsWerte auslegungsWerte() const;
    // Sizes the vessel; a sizing whose inputs are unchanged is kept with the user's choice in it.
    void berechneLoesung();
    // The pressure to fill the cold circuit to, in bar; 0 without a sizing, never below 0.
    double fuelldruck() const;
    // The filling pressure by filling temperature, 10 °C upwards in steps of 10 up to the flow; empty
    // without a sizing.
    t_arrFuelldruck fuelldrucktabelle() const;
    // The filling temperatures of that table: 10 °C, then steps of 10 up to the flow, at most up to the
    // flow's upper limit.
    static QList<double> fuelltemperaturen(double vorlauf);

    // The sizing's articles, the safety valves and, for a primary side too hot for them, their relief
    // tanks, and the cap valve; empty without a sizing.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // forPelm: the filling pressures as the offer database's seven measuring points of 10 .. 70 °C.
    t_Ausgabe_Systemkreis berechneAusgabedaten(bool forPelm) const;

protected:
    t_PelmSpalten angebotsspalten() override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TSystemkreisWasserinhalte>& inputWasserinhalte;
    std::unique_ptr<TSystemkreisTemperaturen>& inputTemperaturen;
    std::unique_ptr<TAusdehnungDruecke>& inputDruecke;
};
