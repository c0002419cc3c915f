#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/SolaranlageRohrleitungen.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// The kinds of flat-plate collector; the ordinal is stored.
enum t_enumKollektorTyp : quint8 {
    VERTIKAL = 0,
    HORIZONTAL = 1,
    DIREKT = 2,
    HEATPIPE = 3,
};
inline constexpr int ANZAHL_KOLLEKTORTYPEN = 4;

// The labels of the collector kinds, in ordinal order.
const std::array<t_LocalizedString, ANZAHL_KOLLEKTORTYPEN>& kollektorTypen();

// The stored values of a collector field.
struct t_SolaranlageKollektorWerte {
    t_enumKollektorTyp typ = VERTIKAL;
    double flaeche = 0.0;
    bool inhaltManuell = false;
    double inhalt = 0.0;
};

// One collector field: its kind, its area in m² and its content in litres, derived from kind and area or
// entered by hand.
class TSolaranlageKollektorElement
    : public TListenelement<TSolaranlageKollektorElement, t_SolaranlageKollektorWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSolaranlage::kollektorElement;
    static constexpr QLatin1String LISTE = XmlSolaranlage::kollektoren;
    static const Eingabewerte& eingabewerte();

    // Stores the values as they are; a kind outside the four becomes the first.
    TSolaranlageKollektorElement(TQuiranTools* toolsObject, t_enumKollektorTyp typ, double flaeche,
                                 bool inhaltManuell, double inhalt, t_enumProgrammteil auslegenFuer);
    // A field's element "kollektorElement"; with inEmbeddedTag the content is taken from inside that
    // element first, else xmlContent is the element's content.
    static std::unique_ptr<TSolaranlageKollektorElement> loadXML(TQuiranTools* toolsObject,
                                                                 const QString& xmlContent,
                                                                 t_enumProgrammteil einsatzbereich,
                                                                 bool inEmbeddedTag);
    // The same from the element xml reads, the content of a "kollektorElement".
    static std::unique_ptr<TSolaranlageKollektorElement>
    loadXML(TQuiranTools* toolsObject, const TQuiranXmlLeser& xml, t_enumProgrammteil einsatzbereich) {
        return TListenelement::loadXML(toolsObject, xml, false, einsatzbereich);
    }
    static std::unique_ptr<TSolaranlageKollektorElement> aus(const t_SolaranlageKollektorWerte& w,
                                                             const t_Listeneintrag& e);

    // The content of a field of the kind and area: 1.5 l/m² for flat plates upright or lying, 3 l/m² for
    // direct flow, 1 l/m² for heat pipes; 0 for any other kind.
    static double berechneInhalt(t_enumKollektorTyp typ, double flaeche);
    // The kind of a stored ordinal (its low byte): the first kind for a number outside the four.
    static t_enumKollektorTyp typAus(int ordinal);

    t_enumKollektorTyp getTyp() const { return typ; }
    double getFlaeche() const { return flaeche; }
    bool getInhaltManuell() const { return inhaltManuell; }
    // The hand content while it is chosen, else the derived one.
    double getInhalt() const;

    t_DialogueForPermission setTyp(t_enumKollektorTyp value);
    // Switching to the hand content starts it at the derived one.
    t_DialogueForPermission setInhaltManuell(bool value);
    t_DialogueForPermission setFlaeche(double value) { return setzeWert(XmlSolaranlage::flaeche, value); }
    // A changed content is the user's: the field then keeps its hand content.
    t_DialogueForPermission setInhalt(double value) {
        return setzeGetippt(XmlSolaranlage::inhalt, value, &t_SolaranlageKollektorWerte::inhalt,
                            &t_SolaranlageKollektorWerte::inhaltManuell);
    }

private:
    t_enumProgrammteil auslegenFuer = SOLARANLAGE;
};

struct t_SolaranlageInhaltsWerte {
    double sonstigerInhalt = 0.0;
    double rohrleitungsinhalt = 0.0;
    double uebertragerinhalt = 0.0;
    double pufferspeicher = 0.0;
};

// The water contents of a solar plant: the collector fields, the pipes (typed, or from lengths per nominal
// width), the heat exchanger, the buffer storage and anything else, in litres. Each sum rounds its terms
// to the decimals asked for before adding them (a negative count: unrounded).
class TSolaranlageSystem : public TEingabeklasse<TSolaranlageSystem, t_SolaranlageInhaltsWerte>,
                           public TSolaranlageRohrleitungen {
public:
    static constexpr QLatin1String ELEMENT = XmlSolaranlage::system;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_INHALT{0.0, 1000000.0};

    // With ersterAufruf the four contents are clamped through their setters; otherwise stored as given.
    TSolaranlageSystem(TQuiranTools* toolsObject, double rohrleitungsinhalt,
                       const t_arrDNLaengen& arrLaengenBeiDNs, double uebertragerinhalt,
                       double pufferspeicher, double sonstigerInhalt, t_enumProgrammteil auslegenFuer,
                       bool ersterAufruf);
    ~TSolaranlageSystem() override;
    // Reads the element "system" with its pipe lengths and its collector fields in document order.
    static std::unique_ptr<TSolaranlageSystem> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                       bool starteAnwendung,
                                                       t_enumProgrammteil einsatzbereich = SOLARANLAGE);

    void addKollektorElement(t_enumKollektorTyp typ, double flaeche, bool inhaltManuell, double inhalt);
    // An upright flat-plate field of 0 m² with its derived content.
    void addKollektorElement();
    // Nothing for a number outside the list.
    void deleteKollektorElement(int nr);
    int anzahlKollektorElemente() const { return int(lstKollektoren.size()); }
    // nullptr outside the list.
    TSolaranlageKollektorElement* getKollektorElement(int nr) const;

    double getKollektorflaeche(int rundeAufDecimals) const;
    double getKollektorinhalt(int rundeAufDecimals, bool withFake = false) const;
    // Pipes, heat exchanger and other content, and the buffer storage unless withFake.
    double anlageninhalt(int rundeAufDecimals, bool withFake) const;
    // Everything: the plant's content with the buffer storage, and the collectors.
    double gesamtinhalt(int rundeAufDecimals) const;

    double getRohrleitungsinhalt() const { return rohrleitungsinhalt; }
    double getUebertragerinhalt() const { return uebertragerinhalt; }
    double getPufferspeicher() const { return pufferspeicher; }
    double getSonstigerinhalt() const { return sonstigerInhalt; }
    t_arrDNLaengen getArrLaengenBeiDNs() const { return arrLaengenBeiDNs; }

    t_DialogueForPermission setSonstigerInhalt(double value) {
        return setzeWert(XmlSolaranlage::sonstigerInhalt, value);
    }
    t_DialogueForPermission setPufferspeicher(double value) {
        return setzeWert(XmlSolaranlage::pufferspeicher, value);
    }
    t_DialogueForPermission setUebertragerinhalt(double value) {
        return setzeWert(XmlSolaranlage::uebertragerinhalt, value);
    }
    // A content computed from the pipe lengths above the limit is kept when it is written back unchanged.
    t_DialogueForPermission setRohrleitungsinhalt(double value);
    // The pipe-list dialog's lengths and their content, unchecked.
    void setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt);

private:
    t_arrDNLaengen arrLaengenBeiDNs{};
    std::vector<std::unique_ptr<TSolaranlageKollektorElement>> lstKollektoren;
    t_enumProgrammteil auslegenFuer = SOLARANLAGE;
};
