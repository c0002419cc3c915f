#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <memory>

class TAusdehnungDruecke;

enum t_enumMehrpumpenanlage : quint8 {
    KEINE = 0,
    DOPPELAGGREGAT = 1,
    ZWEI_VERBUNDENE_STATIONEN = 2,
};

// What the requirements read of the manager of a part other than the heating plant (quick sizing,
// chilled-water network); those managers implement it, so this library never names them.
class TAnforderungenPartner {
public:
    virtual ~TAnforderungenPartner();
    // The part's pressures; nullptr when it has none yet.
    virtual TAusdehnungDruecke* anforderungenDruecke() const = 0;
    // Power in kW, flow and return temperature in °C of the part.
    virtual int anforderungenLeistung() const = 0;
    virtual double anforderungenVorlauf() const = 0;
    virtual double anforderungenRuecklauf() const = 0;
};

// The stored values of the requirements. A water hardness of 0 or less stores "no softening"; a
// degassing or desludging variant of -1 none.
struct t_AusdehnungAnforderungsWerte {
    bool anforderungDasErsteMalGeoeffnet = false;
    bool autoBetriebNachspeisungStoermeldung = false;
    int entgasungGewaehlt = -1;
    bool entgasungManuell = false;
    bool trinkwassernetz = false;
    double wasserhaerte = 0.0;
    bool entschlSchutzAnlage = false;
    bool entschlSchutzErzeuger = false;
    int entschlSchutzDurchGewaehlt = -1;
    int hoehe = 0;
    int durchmesser = 0;
    t_enumMehrpumpenanlage mehrpumpenanlage = KEINE;
    bool msrOptElektroKapErmittlungGewaehlt = false;
    bool expertenmodus = false;
};

// The requirements of a plant: automatic operation, degassing, make-up, softening, dirt separation,
// vessel sizes and the multi-pump setting.
class TAusdehnungAnforderungen
    : public TEingabeklasse<TAusdehnungAnforderungen, t_AusdehnungAnforderungsWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::anforderungen;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_WASSERHAERTE{0.2, 50.0};
    static constexpr double STANDARD_WASSERHAERTE = 12.0;
    static constexpr double MIN_DRUCK_ENTGASUNG = 1.0;

    TAusdehnungAnforderungen(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                             bool anforderungZuerstGeoeffnet, bool autoBetriebNachsp, bool trinkwas,
                             int hoehe, int durchmesser, t_enumMehrpumpenanlage mehrpumpenanlage,
                             double wasserhaerte, int entgasungGewaehlt, bool entschlSchutzAnlage,
                             bool entschlSchutzErzeuger, int entschlSchutzDurchGewaehlt, bool entgasManuell,
                             bool msrOptElektroKapErmittlungGewaehlt, bool expertenmodus, bool ersterAufruf);
    // An independent copy; its expert mode is off.
    static std::unique_ptr<TAusdehnungAnforderungen> Copy(const TAusdehnungAnforderungen& anforderungen);
    ~TAusdehnungAnforderungen() override;

    static std::unique_ptr<TAusdehnungAnforderungen> loadXML(TQuiranTools* toolsObject,
                                                             const QString& xmlContent, bool starteAnwendung,
                                                             t_enumProgrammteil einsatzbereich);

    bool getEnthaertung() const { return enthaertung; }
    int getHoehe() const { return hoehe; }
    int getDurchmesser() const { return durchmesser; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }
    bool getAnforderungenDasErsteMalGeoeffnet() const { return anforderungDasErsteMalGeoeffnet; }
    bool getTrinkwassernetz() const { return trinkwassernetz; }
    bool getEntgasungManuell() const { return entgasungManuell; }
    bool getEntschlammung() const { return entschlammung; }
    bool getEntschlSchutzAnlage() const { return entschlSchutzAnlage; }
    bool getEntschlSchutzErzeuger() const { return entschlSchutzErzeuger; }
    t_enumMehrpumpenanlage getMehrpumpenanlage() const { return mehrpumpenanlage; }
    bool getMsrOptElektroKapErmittlungGewaehlt() const { return msrOptElektroKapErmittlungGewaehlt; }
    bool getExpertenmodus() const { return expertenmodus; }
    double getWasserhaerte(bool forAnzeige) const;
    bool getAutoBetriebNachspeisungStoermeldung() const;
    bool getEntgasung() const;
    int getEntgasungGewaehlt() const;
    int getEntschlSchutzDurchGewaehlt() const;

    t_DialogueForPermission setWasserhaerte(double value);
    // For requirements read from a project file: those outside their setters' limits are brought within
    // them by their setters and told as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    t_DialogueForPermission setHoehe(int value) { return setzeWert(XmlAnforderungen::hoehe, value); }
    t_DialogueForPermission setDurchmesser(int value) {
        return setzeWert(XmlAnforderungen::durchmesser, value);
    }
    t_DialogueForPermission setAutoBetriebNachspeisungStoermeldung(bool value, bool expertenModus,
                                                                   bool permissionIfNecessary);
    t_DialogueForPermission setEntgasung(bool value, bool permissionIfNecessary);
    t_DialogueForPermission setExpertenmodus(bool value) {
        return setzeWert(XmlHeizung::expertenmodus, value);
    }

    void setEnthaertung(bool value);
    void setTrinkwassernetz(bool value) { trinkwassernetz = value; }
    void setEntgasungGewaehlt(int value);
    void setEntschlammung(bool value, bool erzeugerBeiStart, int entschlammungswahl);
    void setEntschlSchutzAnlage(bool value);
    void setEntschlSchutzErzeuger(bool value);
    void setEntschlSchutzDurchGewaehlt(int value);
    void setMehrpumpenanlage(t_enumMehrpumpenanlage value) { mehrpumpenanlage = value; }
    void setMsrOptElektroKapErmittlungGewaehlt(bool value) { msrOptElektroKapErmittlungGewaehlt = value; }

    bool firstAnforderungenSetting();
    bool eDoppelaggregat(bool forTKK) const;
    bool is_KK_EntgasungZentralAutomatischEnabled() const;
    int vorschlagEntgasung() const;
    // The chosen dirt separation and the caption of the generators' protection, both naming the plant's
    // own generators: heat generators, chillers or heat pumps.
    QString getTextFuerEntschlammung() const;
    QString getTextFuerSchutzErzeuger() const;

    bool isEntgasungDetailsVisible() const { return expertenmodus; }
    bool isEntschlammungVisible() const { return expertenmodus; }
    bool isGroessenVisible() const { return expertenmodus; }
    bool isTrinkwassernetzVisible() const { return expertenmodus && auslegenFuer != ERDWAERMEQUELLE; }
    bool isEnthaertungVisible() const {
        return auslegenFuer != KALTWASSERNETZ && auslegenFuer != ERDWAERMEQUELLE;
    }
    bool isEntschlammungAbscheiderVisible() const { return true; }
    bool isEntschlammungGefaessVisible() const { return auslegenFuer != ERDWAERMEQUELLE; }

private:
    // The pressures of the part's manager; nullptr for parts without pressures or without a manager.
    TAusdehnungDruecke* druckeDesTeils() const;
    bool mitDruckhaltung() const;
    bool managerVorhanden() const;
    const TAnforderungenPartner* partner() const;
    // Desludging follows a protection just switched (value) of the plant or of the generators: on with
    // the first one, off without any.
    void folgeEntschlSchutz(bool value, bool erzeuger);

    bool enthaertung = false;
    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
    bool entgasung = false;
    bool entschlammung = false;
};
