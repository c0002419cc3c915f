#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <memory>
#include <vector>

// The kinds of cold generator; the ordinal is stored in the project file. A stored number outside the
// three is kept as it stands and has no type text.
enum t_enumKaltwasserErzeugertyp : int {
    KUEHLMASCHINE = 0,
    KUEHLTURM = 1,
    WT = 2,
};
inline constexpr int ANZAHL_KALTWASSER_ERZEUGERTYPEN = 3;

// The type text of an ordinal; the empty text (keinText) for a number outside the kinds.
t_LocalizedString kaltwasserErzeugertypText(int typ);

// The stored values of a cold generator.
struct t_KaltwassernetzErzeugerWerte {
    double inhalt = 0.0;
    int leistung = 0;
    t_enumKaltwasserErzeugertyp typ = KUEHLMASCHINE;
};

// One cold generator of a chilled-water network: its kind, capacity in kW and water content in litres.
class TKaltwassernetzErzeugerElement
    : public TListenelement<TKaltwassernetzErzeugerElement, t_KaltwassernetzErzeugerWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlErzeuger::erzeuger;
    static constexpr QLatin1String LISTE = XmlErzeuger::erzeugerListe;
    static const Eingabewerte& eingabewerte();

    // With ersterAufruf the values pass through setTyp, setLeistung and setInhalt; otherwise they are kept
    // as stored.
    TKaltwassernetzErzeugerElement(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                                   t_enumKaltwasserErzeugertyp typ, int leistung, double inhalt,
                                   bool ersterAufruf);
    ~TKaltwassernetzErzeugerElement() override;

    // One generator per "erzeuger" element inside "erzeugerListe" of xmlContent, in document order.
    static TListe loadXML(TQuiranTools* toolsObject, const TQuiranXmlLeser& xml, bool ersterAufruf,
                          t_enumProgrammteil einsatzbereich) {
        return loadXMLList(toolsObject, xml, ersterAufruf, einsatzbereich);
    }
    static std::unique_ptr<TKaltwassernetzErzeugerElement> aus(const t_KaltwassernetzErzeugerWerte& w,
                                                               const t_Listeneintrag& e);

    t_enumKaltwasserErzeugertyp getTyp() const { return typ; }
    int getLeistung() const { return leistung; }
    double getInhalt() const { return inhalt; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }
    // The type text in the current language; empty for a stored number outside the kinds.
    QString getTypText() const;

    // Never reports.
    t_DialogueForPermission setTyp(t_enumKaltwasserErzeugertyp value) {
        typ = value;
        return keinDialog;
    }
    // Clamped to 0 .. 1,000,000 kW.
    t_DialogueForPermission setLeistung(int value) { return setzeWert(XmlErzeuger::leistung, value); }
    // Clamped to 0 .. 1,000,000 l; a change proposes the network's water reserve anew.
    t_DialogueForPermission setInhalt(double value);

    // The spring-loaded safety valve for kw kilowatts at the response pressure psv (bar): the first valve
    // whose capacity curve reaches kw / 1000 MW; empty when none does. The curves run through the table
    // values at 1 to 10 bar; a pressure outside that range is read at its nearest end, where the curve is
    // still known.
    static QString berechneFSV(double kw, double psv);
    // The capacity of a valve in MW at psv; 0 for an unknown valve.
    static double kapazitaetFSV(const QString& ventil, double psv);

    // The volume that sizes this generator's intermediate vessel: 0.5 % of its content in a chilled-water
    // network, else 0.
    double eTSBNennvolumen() const;
    t_TSB eTSBArtikelnummer(double psv) const;

private:
    t_enumProgrammteil auslegenFuer = KALTWASSERNETZ;
};

// The cold generators of a chilled-water network and whether each is protected individually. The list
// owns its generators and holds at least one after creation.
class TKaltwassernetzErzeuger : public TQuiranBLL {
public:
    using TListe = TKaltwassernetzErzeugerElement::TListe;

    // Takes over the list; an empty one gets a chiller of 0 kW and 0 litres.
    TKaltwassernetzErzeuger(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                            bool einzelabsicherung, TListe erzeugerList, bool ersterAufruf);
    ~TKaltwassernetzErzeuger() override;

    // Reads the outer element "erzeuger" of the part's content.
    static std::unique_ptr<TKaltwassernetzErzeuger> loadXML(TQuiranTools* toolsObject,
                                                            const QString& xmlContent, bool ersterAufruf,
                                                            t_enumProgrammteil einsatzbereich);
    // The element "erzeuger"; the totals are written for other readers only.
    QString createXML() const;

    // Brings each generator's capacity and content loaded beyond their limits within them, each reported
    // under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    // A chiller of 0 kW and 0 litres, or the generator given, at the end.
    void addErzeugerElement();
    void addErzeugerElement(t_enumKaltwasserErzeugertyp typ, int leistung, double inhalt);
    // Removes generator nr; an nr outside the list removes nothing.
    void deleteErzeugerElement(int nr);

    int anzahlElemente() const { return static_cast<int>(erzeugerList.size()); }
    // nullptr for an nr outside the list.
    TKaltwassernetzErzeugerElement* getErzeugerElement(int nr) const;
    const TListe& getErzeugerElemente() const { return erzeugerList; }

    int gesamtLeistung() const;
    // The smallest capacity; 0 for an empty list.
    int mindestLeistung() const;
    // The sum of the contents, each rounded half away from zero to rundeAufDecimals decimals first; -1
    // leaves them unrounded.
    double gesamtInhalt(int rundeAufDecimals) const;

    bool getEinzelabsicherung() const { return einzelabsicherung; }
    void setEinzelabsicherung(bool value) { einzelabsicherung = value; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }

    // Whether the generator page may be left: a generator without capacity asks question 1262 until the
    // user has agreed (permissionIfNecessary).
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const;

    // The volume that sizes the network's intermediate vessel: 0.5 % of the network's content, with the
    // generators' contents unless they are protected individually.
    double eTSBNennvolumen() const;
    t_TSB eTSBArtikelnummer(double psv) const;

private:
    bool einzelabsicherung = false;
    TListe erzeugerList;
    t_enumProgrammteil auslegenFuer = KALTWASSERNETZ;
};
