#pragma once

#include "database/quiranDatabaseRecords.h"
#include "drawing/QuiranDXF.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AusdehnungTemperaturen.h"
#include "heating/AuslegungsteilBerechnung.h"
#include "heating/ErzeugeranlageBerechnung.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class TAusdehnungAnforderungen;
class TAusdehnungDruecke;
class TAusdehnungErzeuger;
class TAusdehnungSystem;
class TQuiranDrawings;

// The water reserve: percent of the reference volume and the litres that makes.
struct t_VolumenvorlageAusgabe {
    double Prozent = 0.0;
    double Tatsaechlich = 0.0;

    bool operator==(const t_VolumenvorlageAusgabe&) const = default;
};

// The heating plant's result as the printout, the text report, the short overview and the offer
// database read it. Without a calculated plant the result fields are empty or 0.
struct t_Ausgabe_Heizungsanlage {
    t_ArrAusgabeErzeugerdaten erzeugerDaten;
    t_AusgabeErzeugerdaten erzeugerGesamt;
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double frostschutz = 0.0;
    double mindestbetriebsdruck = 0.0;
    bool ds = false;
    int dorvikenKorrektur = 0;
    double haerteSOLL = 0.0;
    double anlagenenddruck = 0.0;
    double stb = 0.0;
    double statischerDruck = 0.0;
    double ansprechdruckSV = 0.0;
    double druckbegrenzerMin = 0.0;
    double druckbegrenzerMax = 0.0;
    bool enthaertung = false;
    bool entschlammung = false;
    // The plant is made up directly from the drinking-water network, whose pressures a station's note
    // then names.
    bool trinkwassernetz = false;
    int anforderungen = 0;
    QString anforderungenStr;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    t_ArrAusgabeSystemdaten systemDaten;
    t_AusgabeSystemdaten systemGesamt;
    double fernleitung = 0.0;
    double pufferspeicher = 0.0;
    double sonstiges = 0.0;
    double anlageninhalt = 0.0;
    double gesamterInhalt = 0.0;
    t_VolumenvorlageAusgabe wasservorlageGew;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    // The surcharge factor of SWKI 93-1 on the water content, which the Swiss sizing takes instead of a
    // water reserve; none elsewhere.
    std::optional<double> swkiFaktor;
    t_arrFuelldruck fuelldrucktabelle;
    double fuelldruck = 0.0;
    double dsFuelldruckP0 = 0.0;
    double dsFuelldruckPAus = 0.0;
    QList<double> messpunkte;
    double nachspeisedruck = 0.0;
    double haerteIST = 0.0;
    double ausdehnungsvolumen = 0.0;
    double zulaufdruck = 0.0;
    bool einzelabsicherung = false;
    QString einzelabsicherungStr;
    t_enumBerechnungsart berechnungsart = EN12828;
    QString strBerechnungsart;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;
    QString ergebnisDsZusatzGG;
    QString ergebnisDsZusatzFG;

    bool operator==(const t_Ausgabe_Heizungsanlage&) const = default;
};

// The calculation manager of the heating plant: it owns the plant's five inputs and holds the rules
// on expansion volume and pressures that every plant module reuses.
extern template class TEinzelabsicherungBerechnung<TAuslegungsteilBerechnung, TAusdehnungTemperaturen,
                                                   TAusdehnungErzeuger, TAusdehnungSystem>;

class TAusdehnungBerechnung
    : public TEinzelabsicherungBerechnung<TAuslegungsteilBerechnung, TAusdehnungTemperaturen,
                                          TAusdehnungErzeuger, TAusdehnungSystem> {
public:
    TAusdehnungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    // The sizing of the whole plant (nr -1) or of generator nr with individual protection; nullptr when
    // there is none (before the first calculation, or nr outside the list).
    TAusdehnungAuslegung* getHeizungAuslegung(int nr) const;
    // The plant's volumes and pressures and its sizings; a sizing whose inputs are unchanged is kept
    // with the user's choices in it. withMAGBerechnung plays no part.
    void berechneLoesung(bool withMAGBerechnung, bool berechneNurEinzelabsicherung);
    // What the whole plant's sizing was asked for and found no product for.
    QList<t_Fehlteil> fehlendeTeile() const override;

    // The expansion volume and the water reserve a nominal volume is worked out from, in litres; both 0
    // where the volume is not their product with the pressures' factor (a share of 70 %, a pump's floor).
    struct t_Wasseranteile {
        double ausdehnung = 0.0;
        double vorlage = 0.0;
    };
    // Nominal volume of the expansion vessel; waermeerzeugerNr -1 for the whole plant, i for generator i.
    // anteile, where given, takes the water the volume comes from.
    static double berEMagNennVolumen(const TQuiranTools* tools, int waermeerzeugerNr, double anlagenVolumen,
                                     double gesamtVolumen, bool anpassen70p, double pe, double p0,
                                     double antiF, double vorlauf, const TAusdehnungErzeuger* erzeuger,
                                     t_enumBerechnungsart berechnungsart, double ausdehnung,
                                     bool landIsAustria, int swkiLeistung, bool gesamtIsPumpe,
                                     double gesamtErzeugerVolumen, t_Wasseranteile* anteile = nullptr);
    static t_VolumenvorlageAusgabe ermittleVolumenvorlage(const TAusdehnungErzeuger* erzeuger, double vorlauf,
                                                          double gesamtVolumen, double anlagenVolumen);
    static double begrenzeDimensionBeiPumpeNachUnten(double p0, double gVolumen, double va, double vn);
    // Expansion in percent between flow and return temperature.
    static double berNUhlmannNICHTHeizkreise(double tv, double tr, double antiF);
    static double berVNUhlmann(double v, double nUhlmann, double p0, double pe);
    // Circulating flow in m³/h.
    static double volumenstrom(double leistung, double tv, double tr);
    // Localized nominal size of an expansion line for a power in kW.
    static QString ausdehnungsleitungen(const TQuiranTools* tools, int leistung, bool gross);
    // The nominal sizes of the small and the large expansion line of a whole plant of the part teil
    // (the heating plant or the chilled-water network). A chosen pump station of the Dorviken kind takes
    // them from its name, matched as a part of the name (the station "Dorviken VS 1-2" is a
    // "Dorviken VS 1"), the largest ones also from p0; a name the part knows no sizes for gives both
    // empty. Any other solution takes them from leistung (kW). Without a sizing both are empty.
    static void ausdehnungsleitungenAnlage(const TQuiranTools* tools, t_enumProgrammteil teil,
                                           const TAusdehnungAuslegung* W, double p0, int leistung,
                                           QString& klein, QString& gross);
    // Filling temperatures of the filling-pressure table: 10, 20, ... up to the flow temperature.
    static QList<double> fuelltemperaturen(double vorlauf);
    // A single generator without a vessel of its own has no expansion line but the plant's: its row of a
    // table shows the plant's widths (where the plant has them), so that the row and the total below it
    // agree. einzige: the plant has one generator and it is not protected on its own.
    template <class Zeile>
    static void einzigeLeitungWieAnlage(QList<Zeile>& zeilen, bool einzige, const Zeile& gesamt) {
        if (!einzige || zeilen.isEmpty() || gesamt.adlKlein.isEmpty())
            return;
        zeilen.first().adlKlein = gesamt.adlKlein;
        zeilen.first().adlGross = gesamt.adlGross;
    }

    bool berAnpassen70P() const;
    bool istEinzelabsicherungOhneAnlageninhalt() const;
    double ausdehnungNachUhlmann(double antiF) const;
    double ausdehnungsvolumen() const;
    double einstelldruckMinimaldruckbegrenzer() const { return 0.0; }
    double einstelldruckSicherheitsdruckbegrenzer() const;
    int anforderungenKennzahl() const;

    // Filling pressure by filling temperature (forDS: the station's switch-off pressure alone); the
    // table is also kept as the last one computed.
    t_arrFuelldruck fuelldrucktabelle(bool forDS);
    double fuelldruck(bool forDS);
    const t_arrFuelldruck& getArrFuelldrucktabelle() const { return arrFuelldrucktabelle; }
    void getWasservorlage(t_VolumenvorlageAusgabe& wasservorlage, double& wasservorlageEff,
                          double& wasservorlageInh, bool ds);
    void ausdehnungsleitungenGesamt(QString& klein, QString& gross) const;

    // ---- Outputs (AusdehnungBerechnungAusgabe.cpp) ----
    // forPelm: the fixed rows of the offer database (nine generators, five circuit types, twelve
    // measuring points).
    t_Ausgabe_Heizungsanlage berechneAusgabedaten(bool forPelm);
    void baueArtikelliste(bool nurQuiranArtikel, t_ArrQuiranInputDatanormArtikel& liste,
                          bool fuerAlternative) override;
    std::unique_ptr<TQuiranDrawings> makeEntwurfszeichnung() const;
    // The plant sketch of the generator and system pages: fills clientRect with the painter's brush and
    // draws the sketch into it; nothing without a painter.
    void zeichneEntwurf(QPainter* canvas, QRect& clientRect) const;
    // The schematic's information of the current result; without a calculated plant it shows no vessel
    // and no station.
    t_QuiranDXFInformation dxfInformation(bool mitLegende) const;
    // Writes the schematic of the current result; false (after one message to the user) when the file
    // could not be written.
    bool zeichneDXF(const QString& fileName, bool mitLegende);
    void drawImage(QPainter* canvas, int fontSize, const QString& fontName, QRect& clientRect, bool forDS);

protected:
    t_PelmSpalten angebotsspalten() override;
    void legeAus() override { berechneLoesung(false, false); }

private:
    // Item 0 the whole plant, item i + 1 generator i with individual protection.
    TAuslegungListe& auslegungHeizung = auslegungsliste();
    t_arrFuelldruck arrFuelldrucktabelle;
};
