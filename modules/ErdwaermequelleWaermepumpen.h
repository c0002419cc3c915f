#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <memory>
#include <vector>

// The stored values of a heat pump.
struct t_ErdwaermequelleWaermepumpenWerte {
    double FHeizleistung = 0.0;
    double FVerdampferleistung = 0.0;
    double FInhalt = 0.0;
    double FLeistungskennzahl = 0.0;
    bool FInhaltBekannt = false;
    bool FKennzahlBekannt = false;
};

// One heat pump of a geothermal source: heating output, evaporator power (the power drawn from the
// ground), coefficient of performance and water content. Either the COP or the evaporator power is the
// entered value and the other follows from it.
class TErdwaermequelleWaermepumpenElement
    : public TListenelement<TErdwaermequelleWaermepumpenElement, t_ErdwaermequelleWaermepumpenWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlErzeuger::erzeuger;
    static constexpr QLatin1String LISTE = XmlErzeuger::erzeugerListe;
    static const Eingabewerte& eingabewerte();
    static inline const t_LocalizedString BEREICH{3358, QStringLiteral("Wärmepumpen")};
    static constexpr t_Wertgrenzen GRENZEN_LEISTUNGSKENNZAHL{3.0, 10.0};
    // The COP of a heat pump read without one.
    static constexpr double STANDARD_LEISTUNGSKENNZAHL = 4.0;

    // Every number 0, both flags off. loadXML takes a heat pump as stored; without a stored COP it is
    // the entered 4.0. The list is the "erzeugerListe" of the element its reader reads.
    explicit TErdwaermequelleWaermepumpenElement(TQuiranTools* toolsObject);
    ~TErdwaermequelleWaermepumpenElement() override;

    // Brings the heating output and the content in use within their limits, each one outside them
    // reported under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    double getHeizleistung() const { return FHeizleistung; }
    bool isInhaltBekannt() const { return FInhaltBekannt; }
    bool isKennzahlBekannt() const { return FKennzahlBekannt; }
    // kW: from heating output and COP while the COP is entered, else as entered.
    double getVerdampferleistung() const;
    // As entered, or from heating output and evaporator power; never negative (0 where it has none).
    double getLeistungskennzahl() const;
    // Litres: as entered while known, else 0.6 l per kW of heating output.
    double getInhalt() const;

    // 0 .. 1,000,000 kW. The entered COP or evaporator power stays; an entered evaporator power that gives
    // the new output a COP outside 3 .. 10 moves to the nearest limit, told with its rule. Approximate
    // extraction fields follow.
    t_DialogueForPermission setHeizleistung(double value);
    // 3 .. 10; makes the COP the entered value, also at the figure the evaporator output gave.
    t_DialogueForPermission setLeistungskennzahl(double value);
    // Outside the COP range 3 .. 10 of the heating output refused onto the nearest limit, which the message
    // names with its rule; makes the evaporator output the entered value, also at the figure the COP gave.
    // internCalculate: passed on from a change of the heating output.
    t_DialogueForPermission setVerdampferleistung(double value, bool internCalculate);
    // 0 .. 1,000,000 l; a change makes the content the entered one.
    t_DialogueForPermission setInhalt(double value) {
        return setzeGetippt(XmlErzeuger::inhalt, value, &t_ErdwaermequelleWaermepumpenWerte::FInhalt,
                            &t_ErdwaermequelleWaermepumpenWerte::FInhaltBekannt);
    }
    // Switching on freezes the content shown as the entered one.
    t_DialogueForPermission setInhaltBekannt(bool value);
    // Switching keeps the derived value of the other one as its entered value.
    t_DialogueForPermission setKennzahlBekannt(bool value);

private:
    // Every approximate extraction field of the part sized anew.
    void aktualisiereGewinnungssysteme() const;
};

// The heat pumps of a geothermal source.
class TErdwaermequelleWaermepumpen : public TQuiranBLL {
public:
    using TListe = TErdwaermequelleWaermepumpenElement::TListe;

    TErdwaermequelleWaermepumpen(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer);
    ~TErdwaermequelleWaermepumpen() override;

    // Reads the element "waermepumpen" of the part's content.
    static std::unique_ptr<TErdwaermequelleWaermepumpen> loadXML(TQuiranTools* toolsObject,
                                                                 const QString& xmlContent,
                                                                 bool starteAnwendung,
                                                                 t_enumProgrammteil einsatzbereich);
    // The element "waermepumpen".
    QString XML() const;

    // Brings each heat pump's heating output and content loaded beyond their limits within them, each
    // reported under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    const TListe& getPumpenListe() const { return FPumpenList; }
    int countPumpen() const { return int(FPumpenList.size()); }
    // Appends a heat pump of 0 kW with the entered COP 4.0 and returns it.
    TErdwaermequelleWaermepumpenElement* addPumpe();
    // nullptr outside the list.
    TErdwaermequelleWaermepumpenElement* getElement(int index) const;
    TErdwaermequelleWaermepumpenElement* getPumpe(int index) const { return getElement(index); }
    // False, and nothing removed, outside the list.
    bool deleteElement(int index);
    bool deletePumpe(int index) { return deleteElement(index); }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }

    // Sums over the heat pumps, each value rounded half away from zero to rundeAufDecimals decimals first
    // (-1: unrounded).
    double gesamtHeizleistung(int rundeAufDecimals) const;
    double gesamtVerdampferleistung(int rundeAufDecimals) const;
    double gesamtInhalt(int rundeAufDecimals) const;
    // The smallest heating output; 0 for an empty list.
    double mindestHeizleistung() const;

    // Whether the page may be left: a heat pump without output asks question 3368 until the user agreed.
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const;

    // The intermediate vessel that protects the vessel membrane, sized from 0.5 % of the extraction
    // system's content (fields and other content).
    t_TSB eTSBArtikelnummer(double psv) const;

private:
    TListe FPumpenList;
    t_enumProgrammteil auslegenFuer = ERDWAERMEQUELLE;
};
