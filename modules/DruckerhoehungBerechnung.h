#pragma once

#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"
#include "modules/DruckerhoehungAnforderungen.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/DruckerhoehungEingabe.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

class TAusdehnungAuslegung;

// The two sides of a booster station that can each have a vessel.
enum t_enumMagArt : int { SAUGSEITIG = 0, DRUCKSEITIG = 1 };

// The pressure-boosting part's result as the outputs read it. foerderhoehe holds the maximum volume
// flow in m³/h (the same value as volumenstrom), which the printout shows as that flow; the offer
// database's head column takes the pumps' head maxFoerderhoehe instead.
struct t_Ausgabe_Druckerhoehung {
    int pumpenanzahl = 0;
    double volumenstrom = 0.0;
    t_enumDruckerhoehungPumpenleistung pumpenleistung = BIS4KW;
    int schaltungen = 0;
    t_enumDruckerhoehungPumpenregelung pumpenregelung = KASKADE;
    QString pumpenbetrieb;
    int anschlussIndex = 0;
    QString anschluss;
    bool zuleitungUnmittelbar = false;
    QString dreckwasser;
    t_enumDruckerhoehungBerechnungsart berechnungsart = DIN1988;
    QString berechnung;
    double versorgungsdruck = 0.0;
    double ruhedruck = 0.0;
    double foerderhoehe = 0.0;
    double einschaltdruck = 0.0;
    double ausschaltdruck = 0.0;
    double volumenvorgabe = 0.0;
    int maxFoerderhoehe = 0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    bool ergebnisDruckseitig = false;
    bool ergebnisSaugseitig = false;
    QString ergebnisBezeichnungDruck;
    QString ergebnisArtNrDruck;
    QString ergebnisBezeichnungSaug;
    QString ergebnisArtNrSaug;
    // Each side asked for that no vessel fits: why, and what would let one fit (fehlendeTeile); empty
    // for a sized side and one not asked for.
    QString fehltDruck;
    QString fehltSaug;
    // Each sized side's required nominal volume (l) and the pre-pressure its vessel is set to before
    // start-up (bar gauge); 0 for a side that is not sized.
    double nennvolumenDruck = 0.0;
    double vordruckDruck = 0.0;
    double nennvolumenSaug = 0.0;
    double vordruckSaug = 0.0;

    bool operator==(const t_Ausgabe_Druckerhoehung&) const = default;
};

// The calculation manager of the pressure-boosting part: a diaphragm vessel on the suction side of the
// station, fed by the mains, and one on its pressure side, behind the pumps, each a sizing of its own.
class TDruckerhoehungBerechnung : public TErgebnisteilBerechnung {
public:
    // starteAnwendung: the content came from the new-project template. Stored sizings come back as they
    // were chosen, without any query; of several stored for a side the first counts.
    TDruckerhoehungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    TDruckerhoehungEingabe* getEingabe() const { return inputEingabe.get(); }
    TDruckerhoehungDruecke* getDruecke() const { return inputDruecke.get(); }
    TDruckerhoehungAnforderungen* getAnforderungen() const { return inputAnforderungen.get(); }
    // nullptr while the side is not sized.
    TAusdehnungAuslegung* getAuslegung(t_enumMagArt magArt) const;

    // The product database's area of use: drinking-water plants to DIN 1988 have vessels of their own.
    qint8 einsatz() const;
    // The suction-side vessel by the station's flow in m³/h: 300 l up to 7, 500 l up to 15, else 800 l.
    static double nennvolumenSaugseite(double volumenstrom);
    // The pressure-side vessel after DIN 1988 for cut-out pA, cut-in pE (bar), flow q (m³/h), n pumps with
    // the reserve and s switchings per hour; 0 where no vessel follows (no pressure band, one pump, no
    // switchings, a negative result).
    static double nennvolumenDin1988(double pA, double pE, double q, int n, double s);
    // The pressure-side vessel for a storage volume in litres; 0 where no vessel follows.
    static double nennvolumenSpeicher(double pA, double pE, double speichervolumen);
    double nennvolumenDruckseite() const;
    // What a side's sizing is built from and compared with; none for a side that is not wanted or whose
    // nominal volume is not positive.
    std::optional<TAuslegungsWerte> auslegungsWerte(t_enumMagArt magArt) const;
    // Sizes the suction side, then the pressure side; a side whose values are unchanged keeps its sizing
    // with the user's choice in it, a side that is not wanted loses its sizing.
    void berechneLoesung();

    // The vessels of both sides with their cap valves, the pressure side first as the pages and the
    // documents show the sides.
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // The lines a side's vessel adds below its catalogue texts on every document: the pre-pressure the
    // installer sets where the factory's is another (TAusdehnungAuslegung::vordruckZusatztext). Empty for
    // any other article of the list.
    QStringList artikelZusatztext(t_enumDatanormBereich bereich, const QString& artikelnummer) const;
    // The record does not depend on forPelm.
    t_Ausgabe_Druckerhoehung berechneAusgabedaten(bool forPelm) const;

    // Each side asked for whose sizing found no vessel, the pressure side first: why, in figures (the
    // valve above the pressure every vessel stands, the room allowed, the count a solution holds), and
    // which values would let a vessel fit.
    QList<t_Fehlteil> fehlendeTeile() const override;

    // The shared result pages: the pressure side is the vessel result, the suction side the second tab.
    void berechneErgebnis(bool nurEinzelabsicherung) override;
    TAusdehnungAuslegung* getErgebnisAuslegung(bool druckseitig) const override;
    // The side's required nominal volume and the pre-pressure to set, the values of the output record.
    std::optional<t_Gefaessvorgabe> getGefaessvorgabe(bool druckseitig) const override;

protected:
    // Each side's sizing in the element of its side, the suction side first.
    QString auslegungenXML() const override;
    // Each side as its result page names it.
    QString auslegungsort(int nr) const override;
    t_PelmSpalten angebotsspalten() override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TDruckerhoehungEingabe>& inputEingabe;
    std::unique_ptr<TDruckerhoehungDruecke>& inputDruecke;
    std::unique_ptr<TDruckerhoehungAnforderungen>& inputAnforderungen;
};
