#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranListenelement.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QString>

#include <memory>
#include <vector>

// One heat generator: type, power, water content and, for heat exchangers, combined heat and power
// units and heat pumps, the primary temperature. It also holds the protection rules of its safety valves,
// relief tank, pressure limiter and intermediate vessel.
struct t_AusdehnungErzeugerWerte {
    int nameID = 0;
    int leistung = 0;
    double inhalt = 0.0;
    bool inhaltManuell = false;
    double primaerTemperatur = 0.0;
};

class TAusdehnungErzeugerElement
    : public TListenelement<TAusdehnungErzeugerElement, t_AusdehnungErzeugerWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlErzeuger::erzeuger;
    static constexpr QLatin1String LISTE = XmlErzeuger::erzeugerListe;
    static const Eingabewerte& eingabewerte();
    // The type of the steel boiler for solid fuel, the one generator with a firebox.
    static constexpr int FESTBRENNSTOFF = 3;

    TAusdehnungErzeugerElement(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer, int nameID,
                               int leistung, double inhalt, double primaertemperatur);
    ~TAusdehnungErzeugerElement() override;
    // A generator read from its entry passes its setters as one typed in.
    static std::unique_ptr<TAusdehnungErzeugerElement> aus(const t_AusdehnungErzeugerWerte& w,
                                                           const t_Listeneintrag& e);

    int getNameID() const { return nameID; }
    int getLeistung() const { return leistung; }
    bool getInhaltManuell() const { return inhaltManuell; }
    double getInhalt() const;
    double getPrimaertemperatur() const;
    t_LocalizedString getTypDescription() const;

    t_DialogueForPermission setNameID(int value);
    t_DialogueForPermission setLeistung(int value, bool permissionIfNecessary);
    t_DialogueForPermission setInhalt(double value);
    t_DialogueForPermission setInhaltManuell(bool value);
    t_DialogueForPermission setPrimaertemperatur(double value);

    static bool hatPrimaertemperatur(int nameID) { return nameID >= 5 && nameID <= 7; }
    static double standardPrimaertemperatur(int nameID);
    bool isPrimaertemperaturVisible() const { return nameID == 5; }
    bool isPrimaertemperaturEnabled() const { return hatPrimaertemperatur(nameID); }

    bool isEntspannungstopfNoetig(bool& grenzenUeberschritten) const;
    bool isEntspannungstopfNoetig() const;
    QString getESVArtNr(double ansprechdruckSV, bool nurQuiranArtikel, int& anzahlSV) const;
    double getMaxDruckbegrenzer(double ansprechdruckSV) const;
    t_TSB eTSBArtikelnummer(double psv, bool membranschutzNotwendig, t_enumMembranschutz membranschutz) const;
    double berechneVorschaltVolumen() const;

    // Water content of a generator in litres from its type and power.
    static double berechneVolumen(int nameID, double leistung);
    // Whether the primary temperature lies above the boiling point at the valve's set pressure.
    static bool isPrimaertemperaturZuHoch(double primaertemperatur, double ansprechdruckSV);
    static void berechneFederSV(double kw, double psv, bool kleinesVentil, int& anzahl, QString& artikelNr,
                                bool nurQuiranArtikel);
    static void berechneMembranSV(int kw, double psv, int& anzahl, QString& artikelNr, bool nurQuiranArtikel);
    static QString sicherheitsventilZuEntspannungstopf(const QString& svArtNr, double psv);
    static QString getETArtNr(bool nurQuiranArtikel, double ansprechdruckSV, const QString& svArtNr);
    static QString getTSBArtikelnr(double vn, double psv, int& anzahl, double& groesse);

private:
    // Asks whether to do without a relief tank when the generator's limits are exceeded.
    void pruefeEntspannungstopf(int neueLeistung, bool& permissionIfNecessary, t_DialogueForPermission& D);
    bool grenzenUeberschritten(int mitLeistung, double psv) const;

    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
};

// The heat generators of a plant and the plant-wide choices on their protection.
class TAusdehnungErzeuger : public TQuiranBLL {
public:
    TAusdehnungErzeuger(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer, bool einzelabsicherung,
                        bool p70Loesung, bool vermeideEntspannungstopf, bool dachzentrale, bool ersterAufruf);
    ~TAusdehnungErzeuger() override;

    static std::unique_ptr<TAusdehnungErzeuger> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                        bool starteAnwendung,
                                                        t_enumProgrammteil programmteil);
    QString createXML() const;

    void addErzeugerElement(int nameID, int leistung, double inhalt, double primaertemperatur);
    // A default generator at the end. A second generator in Germany switches individual protection on
    // when it is off; the answer then tells the user so (a message), else it is empty.
    t_DialogueForPermission addErzeugerElement();
    void deleteErzeugerElement(int nr);
    TAusdehnungErzeugerElement* getErzeugerElement(int index) const;
    const std::vector<std::unique_ptr<TAusdehnungErzeugerElement>>& getErzeugerElemente() const {
        return erzeugerListe;
    }
    int anzahlElemente() const { return static_cast<int>(erzeugerListe.size()); }
    // For generators read from a project file: values outside their setters' limits are brought within
    // them by their setters and told as moved under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

    int gesamtLeistung() const;
    double gesamtInhalt(int rundeAufDecimals, bool fakeInhalt) const;
    int mindestLeistung() const;

    void setEinzelabsicherung(bool value) { einzelabsicherung = value; }
    void setP70Loesung(bool value) { p70Loesung = value; }
    void setVermeideEntspannungstopf(bool value) { vermeideEntspannungstopf = value; }
    void setDachzentrale(bool value) { dachzentrale = value; }
    bool getEinzelabsicherung() const { return einzelabsicherung; }
    bool isP70LoesungMoeglich() const;
    bool getP70Loesung() const;
    bool getVermeideEntspannungstopf() const;
    bool isEntspannungstopfVisible() const;
    bool getDachzentrale() const { return false; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }

    t_TSB eTSBArtikelnummer(double psv, bool membranschutzNotwendig, t_enumMembranschutz membranschutz) const;
    double berechneVorschaltVolumen() const;
    t_DialogueForPermission darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const;

private:
    bool einzelabsicherung = false;
    bool vermeideEntspannungstopf = false;
    bool dachzentrale = false;
    std::vector<std::unique_ptr<TAusdehnungErzeugerElement>> erzeugerListe;
    bool p70Loesung = false;
    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
};
