#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/SolaranlageRohrleitungen.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TAusdehnungErzeuger;
class TAusdehnungTemperaturen;

// One underfloor-heating row: inner pipe diameter (mm), laying distance (m), heated area (m²).
struct t_AusdehnungHeizflaechenFBH {
    double durchmesser = 0.0;
    double abstand = 0.0;
    double flaeche = 0.0;
};
using t_arrAusdehnungHeizflaechenFBH = std::array<t_AusdehnungHeizflaechenFBH, 4>;

enum t_enumAusdehnungFBHTypen : quint8 {
    KUNSTSTOFF_FBH = 0,
    KUNSTSTOFF_KLIMABODEN = 1,
    KUPFER_FBH = 2,
};

struct t_AusdehnungVerbraucherWerte {
    int nameID = 0;
    int leistung = 0;
    double inhalt = 0.0;
    double anteil = 0.0;
    double vorlauf = 0.0;
    double ruecklauf = 0.0;
    bool temperaturenManuell = false;
    bool berechnungUeberAnteil = false;
    bool inhaltManuell = false;
};

// One heating circuit (consumer): heating-surface type, power or share of the generators' power,
// its own or the plant's temperatures, and its water content computed or typed in.
class TAusdehnungSystemElement
    : public TListenelement<TAusdehnungSystemElement, t_AusdehnungVerbraucherWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSystem::verbraucher;
    static constexpr QLatin1String LISTE = XmlSystem::verbraucherListe;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_INHALT{0.0, 999999.0};
    static constexpr double FBH_GRENZE = 1000000.0;
    // Diameter, laying distance and area of an underfloor-heating row each, as typed and as read.
    static constexpr t_Wertgrenzen GRENZEN_FBH{0.0, FBH_GRENZE};

    static std::unique_ptr<TAusdehnungSystemElement>
    CreateLeist(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger,
                TAusdehnungTemperaturen* temperaturen, int nameID,
                const t_arrAusdehnungHeizflaechenFBH& arrHei, int leistung, double inhalt, double vorlauf,
                double ruecklauf);
    static std::unique_ptr<TAusdehnungSystemElement>
    CreateAnt(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger, TAusdehnungTemperaturen* temperaturen,
              int nameID, const t_arrAusdehnungHeizflaechenFBH& arrHei, double anteil, double inhalt,
              double vorlauf, double ruecklauf);
    ~TAusdehnungSystemElement() override;
    // A circuit read from its entry, of the plant's generators and temperatures: given by its share
    // where the entry says so, its typed content and temperatures passing their setters.
    static std::unique_ptr<TAusdehnungSystemElement> ausEintrag(TQuiranTools* toolsObject,
                                                                TAusdehnungErzeuger* erzeuger,
                                                                TAusdehnungTemperaturen* temperaturen,
                                                                const t_AusdehnungVerbraucherWerte& w,
                                                                const TQuiranXmlLeser& eintrag);
    // Power, share, content and temperatures in use within their limits, each one outside them reported
    // under bereich; a power that follows the plant's share may pass the limit of a typed one.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    int getNameID() const { return nameID; }
    bool getInhaltManuell() const { return inhaltManuell; }
    bool getTemperaturenManuell() const { return temperaturenManuell; }
    bool getBerechnungUeberAnteil() const { return berechnungUeberAnteil; }
    const t_arrAusdehnungHeizflaechenFBH& getArrHeizflaechenFBH() const { return arrHeizflaechenFBH; }
    int getLeistung() const;
    double getAnteil() const;
    double getInhalt() const;
    double getVorlauf() const;
    double getRuecklauf() const;

    t_DialogueForPermission setNameID(int value);
    t_DialogueForPermission setLeistung(int value);
    // A changed share makes the circuit one given by its share.
    t_DialogueForPermission setAnteil(double value) {
        return setzeGetippt(XmlSystem::anteil, value, &t_AusdehnungVerbraucherWerte::anteil,
                            &t_AusdehnungVerbraucherWerte::berechnungUeberAnteil);
    }
    t_DialogueForPermission setInhalt(double value);
    t_DialogueForPermission setInhaltManuell(bool value);
    t_DialogueForPermission setVorlauf(double value);
    t_DialogueForPermission setRuecklauf(double value);
    t_DialogueForPermission setTemperaturenManuell(bool value);
    void setArrHeizflaechenFBH(const t_arrAusdehnungHeizflaechenFBH& value) { arrHeizflaechenFBH = value; }
    t_DialogueForPermission setHeizflaecheFBH(int id, double durchmesser, double abstand, double flaeche);

    bool isFBH() const { return nameID >= 5 && nameID <= 7; }
    t_LocalizedString getTypDescription() const;

    // Water content of a circuit in litres from type, power and temperatures.
    static double berechneInhalt(int nameID, double leistung, double vorlauf, double ruecklauf);
    static double faktorFlaechenheizung(double vorlauf, double ruecklauf);
    // Surcharge factor of SWKI 93-1 on the water volume.
    static double getSWKIZuschlagsfaktor(double vorlauf, int leistung);
    // Litres of pipe water in one underfloor-heating row.
    static double eVerlegeartHeizteil(double durchmesserInMM, double abstandInM, double flaecheInM2);
    static double berechneInhaltDurchHeizflaechen(const t_arrAusdehnungHeizflaechenFBH& rows);
    static void setHeizkreisFBH(t_AusdehnungHeizflaechenFBH& heizflaeche);
    static QString createArrHeizflaechenFBHXML(const t_arrAusdehnungHeizflaechenFBH& rows);
    // A circuit list that cannot be read is reported to the load of tools and reads as empty.
    static t_arrAusdehnungHeizflaechenFBH loadArrHeizflaechenFBH(const QString& xmlContent,
                                                                 const TQuiranTools* tools = nullptr);
    // The same from the circuit list that is a child of the element xml reads. A value outside
    // GRENZEN_FBH is brought within them and told as moved.
    static t_arrAusdehnungHeizflaechenFBH loadArrHeizflaechenFBH(const TQuiranXmlLeser& xml);

private:
    TAusdehnungSystemElement(TQuiranTools* toolsObject);
    void createGemeinsam(TAusdehnungErzeuger* erzeugerObjekt, TAusdehnungTemperaturen* temperaturenObjekt,
                         int nameIDWert, const t_arrAusdehnungHeizflaechenFBH& arrHei, double inhaltWert,
                         double vorlaufWert, double ruecklaufWert);
    int gesamtLeistungDerErzeuger() const;
    // The circuit's own temperature while it has them, else the surface heating's or the plant's.
    double temperatur(double eigene, double flaechenheizung,
                      double (TAusdehnungTemperaturen::*anlage)() const) const;
    bool wieAnlagentemperaturen() const;

    // The plant's generators and temperatures; not owned.
    TAusdehnungErzeuger* erzeuger = nullptr;
    TAusdehnungTemperaturen* temperaturen = nullptr;
    t_arrAusdehnungHeizflaechenFBH arrHeizflaechenFBH{};
};

// The system of a plant: its heating circuits and the water outside them (other content, buffer
// storage, long-distance pipes).
class TAusdehnungSystem : public TQuiranBLL {
public:
    static constexpr t_Wertgrenzen GRENZEN_INHALT{0.0, 999999.0};

    TAusdehnungSystem(TQuiranTools* toolsObject, TAusdehnungErzeuger* erzeuger,
                      TAusdehnungTemperaturen* temperaturen, const t_arrDNLaengen& arrLaengenBeiDNs,
                      double sonstigerInhalt, double pufferspeicher, double fernleitungen, bool ersterAufruf);
    ~TAusdehnungSystem() override;

    static std::unique_ptr<TAusdehnungSystem> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                      bool starteAnwendung,
                                                      TAusdehnungErzeuger* inputErzeuger,
                                                      TAusdehnungTemperaturen* inputTemperaturen);
    QString createXML() const;

    void addSystemElement();
    void addSystemElementAnt(int nameID, double anteil, const t_arrAusdehnungHeizflaechenFBH& arrHei,
                             double inhalt);
    void addSystemElementLeist(int nameID, int leistung, const t_arrAusdehnungHeizflaechenFBH& arrHei,
                               double inhalt);
    void deleteSystemElement(int nr);
    TAusdehnungSystemElement* getSystemElement(int nr) const;
    const std::vector<std::unique_ptr<TAusdehnungSystemElement>>& getSystemElemente() const {
        return systemListe;
    }
    int anzahlElemente() const { return static_cast<int>(systemListe.size()); }

    double getSonstigerInhalt() const { return sonstigerInhalt; }
    double getPufferspeicher() const { return pufferspeicher; }
    double getFernleitungen() const { return fernleitungen; }
    const t_arrDNLaengen& getArrLaengenBeiDNs() const { return arrLaengenBeiDNs; }
    t_DialogueForPermission setSonstigerInhalt(double value);
    t_DialogueForPermission setPufferspeicher(double value);
    t_DialogueForPermission setFernleitungen(double value);
    void setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt);
    // For a system read from a project file: values outside their setters' limits are brought within
    // them by their setters and told as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    double gesamtAnteil(int rundeAufDecimals) const;
    int gesamtLeistung() const;
    double inhaltDerHeizkreise(int rundeAufDecimals) const;
    double gesamtInhalt(int rundeAufDecimals, bool fakeInhalt) const;
    double ausdehnungDerHeizkreise(double antiF, bool ueberRuecklauf) const;
    int getRestwaerme() const;
    bool isRestwaermeInOrdnung() const { return getRestwaerme() >= 0; }
    int getAnzahlOfSystemTyp(int SystemTyp) const;
    void getGesamtValuesOfSystemTyp(int SystemTyp, double& resultProcent, double& resultKW,
                                    double& resultLitre) const;
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const;

private:
    double sonstigerInhalt = 0.0;
    // The plant's generators and temperatures; not owned.
    TAusdehnungErzeuger* erzeuger = nullptr;
    TAusdehnungTemperaturen* temperaturen = nullptr;
    std::vector<std::unique_ptr<TAusdehnungSystemElement>> systemListe;
    double pufferspeicher = 0.0;
    double fernleitungen = 0.0;
    t_arrDNLaengen arrLaengenBeiDNs{};
};
