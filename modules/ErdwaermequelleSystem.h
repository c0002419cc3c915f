#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/SolaranlageRohrleitungen.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TErdwaermequelleWaermepumpen;

// The kinds of extraction field. The ordinals of these enumerations are stored in the project file and
// kept as they were stored, also outside the known values: such a value indexes no table, gives no
// extraction power, an empty label and, for the pipe size, no content.
enum TEnumErdwaermeGewinnungssystem : int {
    egsSonde = 0,
    egsKollektor = 1,
    egsPfahl = 2,
};
inline constexpr int ANZAHL_ERDWAERME_GEWINNUNGSSYSTEME = 3;

enum TEnumErdwaermeSondentyp : int {
    esURohr = 0,
    esDoppelURohr = 1,
};
inline constexpr int ANZAHL_ERDWAERME_SONDENTYPEN = 2;

// The row of erdwaermeSondenDNs().
enum TEnumErdwaermeDNTypen : int {
    edn20 = 0,
    edn25 = 1,
    edn32 = 2,
    edn40 = 3,
};
inline constexpr int ANZAHL_ERDWAERME_DN = 4;

enum TEnumErdwaermeBodenart : int {
    ebaNichtBindig = 0,
    ebaBindigFeucht = 1,
    ebaWassergesaettigt = 2,
};
inline constexpr int ANZAHL_ERDWAERME_BODENARTEN = 3;

// The annual full-load hours of the heat pumps.
enum TEnumErdwaermeBetriebsstunden : int {
    ebs1800 = 0,
    ebs2400 = 1,
};
inline constexpr int ANZAHL_ERDWAERME_BETRIEBSSTUNDEN = 2;

// The labels of the enumerations in ordinal order (the hours carry no text id, only their defaults).
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_GEWINNUNGSSYSTEME>& erdwaermeGewinnungssystemTexte();
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_SONDENTYPEN>& erdwaermeSondentypTexte();
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BODENARTEN>& erdwaermeBodenartTexte();
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BETRIEBSSTUNDEN>& erdwaermeBetriebsstundenTexte();

// The specific extraction power after VDI 4640 (W per metre of probe, W per m² of ground for collectors
// and piles) of a kind, soil and hours; 0 for a value outside the table.
int erdwaermeEntzugsleistung(int kategorie, int bodenart, int betriebsstunden);

// The names of a collector's values, as its page and the messages give them.
inline const t_LocalizedString TEXT_ROHRLAENGE{3359, QStringLiteral("Rohrlänge")};
inline const t_LocalizedString TEXT_VERLEGEABSTAND{3385, QStringLiteral("Verlegeabstand")};
inline const t_LocalizedString TEXT_KOLLEKTORFLAECHE{580, QStringLiteral("Collector surface")};

// The stored values of an extraction field.
struct t_ErdwaermequelleFeldWerte {
    TEnumErdwaermeGewinnungssystem FKategorie = egsSonde;
    bool FBerechnungNaehrungsweise = false;
    int FSondenzahl = 0;
    TEnumErdwaermeSondentyp FSondentyp = esURohr;
    TEnumErdwaermeDNTypen FDN = edn20;
    int FSondentiefe = 0;
    int FRohrlaenge = 0;
    double FInhalt = 0.0;
    bool FInhaltBekannt = false;
    TEnumErdwaermeBodenart FBodenart = ebaNichtBindig;
    TEnumErdwaermeBetriebsstunden FBetriebsstunden = ebs1800;
    int FVerlegeabstand = 100;
    int FNaeherungQEntzug = 0;
    int FNaeherungLaengeReal = 0;
    int FNaeherungAnzahlIndex = 0;
    int FNaeherungFlaeche = 0;
    int FNaeherungDimension = 0;
};

// One extraction field of a geothermal source: borehole probes, a horizontal collector or energy piles,
// either with known dimensions or sized approximately from the evaporator power of the part's heat
// pumps. Either way it yields the field's water content.
class TErdwaermequelleSystemElement
    : public TListenelement<TErdwaermequelleSystemElement, t_ErdwaermequelleFeldWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSystem::verbraucher;
    static constexpr QLatin1String LISTE = XmlSystem::verbraucherListe;
    static const Eingabewerte& eingabewerte();
    static inline const t_LocalizedString BEREICH{3360, QStringLiteral("Gewinnungssysteme")};
    static constexpr t_Wertgrenzen GRENZEN_KOLLEKTORFLAECHE{0.0, 30000.0};
    // The laying distance of a field added to the list, in mm.
    static constexpr int STANDARD_VERLEGEABSTAND = 750;

    // A probe field of U-pipes DN 20 in non-cohesive soil at 1800 h, every number 0, known dimensions
    // and a laying distance of 100 mm.
    explicit TErdwaermequelleSystemElement(TQuiranTools* toolsObject);
    ~TErdwaermequelleSystemElement() override;

    // A field from the content of its element "verbraucher" (loadXML). The approximation is taken as
    // stored, never recomputed; only the laying distance is brought into its limits.
    static std::unique_ptr<TErdwaermequelleSystemElement> aus(const t_ErdwaermequelleFeldWerte& w,
                                                              const t_Listeneintrag& e);

    TEnumErdwaermeGewinnungssystem getKategorie() const { return FKategorie; }
    bool isBerechnungNaeherungsweise() const { return FBerechnungNaehrungsweise; }
    TEnumErdwaermeSondentyp getSondentyp() const { return FSondentyp; }
    TEnumErdwaermeDNTypen getDN() const { return FDN; }
    TEnumErdwaermeBodenart getBodenart() const { return FBodenart; }
    TEnumErdwaermeBetriebsstunden getBetriebsstunden() const { return FBetriebsstunden; }
    int getVerlegeabstand() const { return FVerlegeabstand; }
    bool isInhaltBekannt() const { return FInhaltBekannt; }
    int getNaeherungQEntzug() const { return FNaeherungQEntzug; }
    int getNaeherungLaengeReal() const { return FNaeherungLaengeReal; }
    TIntegerArray getNaeherungAnzahlArray() const { return FNaeherungAnzahlArray; }
    int getNaeherungAnzahlIndex() const { return FNaeherungAnzahlIndex; }
    int getNaeherungFlaeche() const { return FNaeherungFlaeche; }
    int getNaeherungDimension() const { return FNaeherungDimension; }
    TArrDNLaengen getArrLaengenBeiDNs() const { return FArrLaengenBeiDNs; }

    // The number of probes: as entered, or the chosen entry of the offered counts (0 without one).
    int getSondenzahl() const;
    // The depth per probe in m; 0 for collectors and piles.
    int getSondentiefe() const;
    // The pipe length in m of one probe (down and up), or of a collector or pile.
    int getRohrlaenge() const;
    // The pipe length of the whole field in m: every probe's, the approximate collector's count ×
    // dimension, or a known collector's entered length.
    double getFeldRohrlaenge() const;
    // Litres: as entered while it is known, else computed from the dimensions.
    double getInhalt() const;
    // m²; 0 for a probe field.
    double berechneKollektorflaeche() const;
    bool isFlaecheVisible() const;
    // The evaporator power of the part's heat pumps in kW; 0 while the part has no manager or heat pumps.
    double gesamtVerdampferleistung() const;
    // Empty for a kind or probe type outside the labels.
    QString getKategorieDescription() const;
    QString getSondentypDescription() const;
    // "W/m²" for collectors and piles, "W/m" for probes.
    QString getEntzugsleistungEinheit() const;

    // Stored when different, without a range check; kind, soil and hours recompute an approximate field.
    t_DialogueForPermission setKategorie(TEnumErdwaermeGewinnungssystem value);
    t_DialogueForPermission setKategorie(int index);
    t_DialogueForPermission setSondentyp(TEnumErdwaermeSondentyp value);
    t_DialogueForPermission setSondentyp(int index);
    t_DialogueForPermission setDN(TEnumErdwaermeDNTypen value);
    t_DialogueForPermission setDN(int index);
    t_DialogueForPermission setBodenart(TEnumErdwaermeBodenart value);
    t_DialogueForPermission setBodenart(int index);
    t_DialogueForPermission setBetriebsstunden(TEnumErdwaermeBetriebsstunden value);
    t_DialogueForPermission setBetriebsstunden(int index);
    // Switching the approximation on sizes the field at once.
    t_DialogueForPermission setBerechnungsNaeherungsweise(bool value);
    // Clamped into their limits (the limit message is the answer) and rounded to whole numbers.
    t_DialogueForPermission setSondenzahl(int value) {
        return setzeWert(XmlErdwaermequelle::sondenzahl, value);
    }
    t_DialogueForPermission setSondentiefe(int value) {
        return setzeWert(XmlErdwaermequelle::sondentiefe, value);
    }
    t_DialogueForPermission setRohrlaenge(int value) {
        return setzeWert(XmlErdwaermequelle::rohrlaenge, value);
    }
    // 100 .. 2000 mm; a change recomputes an approximate field.
    t_DialogueForPermission setVerlegeabstand(int value);
    // A changed content becomes the entered one.
    t_DialogueForPermission setInhalt(double value) {
        return setzeGetippt(XmlSystem::inhalt, value, &t_ErdwaermequelleFeldWerte::FInhalt,
                            &t_ErdwaermequelleFeldWerte::FInhaltBekannt);
    }
    // 0 .. 30000 m²: sets the pipe length that covers the area at the laying distance, in whole metres; an
    // area those do not give is told with the figure they give.
    t_DialogueForPermission setKollektorflaeche(double value);
    // Switching on freezes the content shown as the entered one.
    t_DialogueForPermission setInhaltBekannt(bool value);
    // Clamped into the offered counts (-1 for none); the dimension follows the chosen count.
    t_DialogueForPermission setNaeherungAnzahlIndex(int index);
    // The pipe-list dialog's lengths and content; the content becomes the entered one, unchecked.
    void setArrLaengenBeiDNs(const TArrDNLaengen& value, double rohrleitungsinhalt);

    // Sizes an approximate field anew from the current evaporator power and keeps the chosen count entry.
    void aktualisiereNaeherungsweise();

private:
    // A value the approximate sizing starts from: a change sizes an approximate field anew.
    template <class E> t_DialogueForPermission aendereGrundlage(E& feld, E value) {
        if (value != feld) {
            feld = value;
            if (FBerechnungNaehrungsweise)
                berechneNaeherung();
        }
        return keinDialog;
    }
    void berechneNaeherung();
    // The dimension step that gives each of anzahl probes or circuits at least their share of the
    // required length; 0 when there is none.
    int dimensionFuer(int anzahl) const;
    double berechneterInhalt() const;
    double verlegeabstandInMeter() const;

    TArrDNLaengen FArrLaengenBeiDNs{};
    TIntegerArray FNaeherungAnzahlArray;
};

// The stored values of the ground side: the other content in litres and the water reserve in %, which
// is proposed for the total content until the user types one (it is then "known").
struct t_ErdwaermequelleSystemWerte {
    double FSonstigerInhalt = 0.0;
    TVorschlagswert FWasservorlage;
};

// The ground side of a geothermal source: its extraction fields, the other content of the circuit and
// the water reserve that the vessel sizing adds.
class TErdwaermequelleSystem : public TEingabeklasse<TErdwaermequelleSystem, t_ErdwaermequelleSystemWerte>,
                               public TWasservorlageSystem {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::system;
    static const Eingabewerte& eingabewerte();
    using TListe = TErdwaermequelleSystemElement::TListe;

    explicit TErdwaermequelleSystem(TQuiranTools* toolsObject);
    ~TErdwaermequelleSystem() override;

    // Reads the element "system" of the part's content.
    static std::unique_ptr<TErdwaermequelleSystem> loadXML(TQuiranTools* toolsObject,
                                                           const QString& xmlContent, bool starteAnwendung,
                                                           t_enumProgrammteil einsatzbereich);
    // The element "system".
    QString XML() const { return createXML(); }

    const TListe& getGewinnungssystemListe() const { return FElements; }
    int countGewinnungssysteme() const { return int(FElements.size()); }
    // Appends a new probe field with the standard laying distance and returns it.
    TErdwaermequelleSystemElement* addGewinnungssystem();
    // nullptr outside the list.
    TErdwaermequelleSystemElement* getElement(int index) const;
    TErdwaermequelleSystemElement* getGewinnungssystem(int index) const { return getElement(index); }
    // False, and nothing removed, outside the list.
    bool deleteElement(int index);
    bool deleteGewinnungssystem(int index) { return deleteElement(index); }

    double getSonstigerInhalt() const { return FSonstigerInhalt; }
    // A change makes the water reserve the computed one again.
    t_DialogueForPermission setSonstigerInhalt(double value);
    // The entered reserve in % while it is known, else the one proposed for the total content.
    double getWasservorlage() const override;
    t_DialogueForPermission setWasservorlage(double value) override;
    bool isWasservorlageBekannt() const override { return FWasservorlage.manuell; }
    void setWasservorlageBekannt(bool value) override;

    // Litres, each term rounded half away from zero to rundeAufDecimals decimals first (-1: unrounded):
    // the fields; the fields and the other content; and with the heat pumps' contents.
    double verbraucherInhalt(int rundeAufDecimals) const;
    double anlageninhalt(int rundeAufDecimals) const;
    double gesamtinhalt(int rundeAufDecimals) const;
    // The pipe length of all fields in m (each field's whole length).
    double gesamtRohrlaenge() const;

    // Every approximate field sized anew, in list order; the heat pumps call it on a change of power.
    void aktualisiereNaeherungsweiseElements();

    // Whether the page may be left: a field without content asks question 3373 until the user agreed.
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const;

    // After a load: the other content and the reserve in use within their limits, each one outside them
    // reported under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

private:
    const TErdwaermequelleWaermepumpen* waermepumpen() const;

    TListe FElements;
};
