#pragma once

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AuslegungsWerte.h"
#include "heating/AuslegungsteilBerechnung.h"

#include <QString>

#include <memory>

class TAusdehnungAuslegung;
class TAusdehnungDruecke;

// The quick sizing's own input element and what it holds.
namespace XmlSchnellauslegung {
QUIRAN_XML(sonstigerInput, "sonstigerInput");
QUIRAN_XML(regler, "regler");
QUIRAN_XML(erzeugerleistung, "erzeugerleistung");
QUIRAN_XML(anlageninhalt, "anlageninhalt");
} // namespace XmlSchnellauslegung

struct t_SchnellauslegungWerte {
    double regler = 0.0;
    int erzeugerleistung = 0;
    double anlageninhalt = 0.0;
};

// The three figures a quick sizing starts from: the highest set point of the temperature controller (°C,
// taken as the highest flow temperature), the heat-generator output (kW) and the plant's water content
// (litres). The return temperature lies 20 K below the set point, the safety temperature limiter 5 K
// above it; the content is never below that of a steel boiler with fan burner of the given output plus
// 1150 litres of plant.
class TSchnellauslegungSonstigerInput
    : public TEingabeklasse<TSchnellauslegungSonstigerInput, t_SchnellauslegungWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSchnellauslegung::sonstigerInput;
    static const Eingabewerte& eingabewerte();
    static constexpr int MAX_ERZEUGERLEISTUNG = 2000000;
    static constexpr double MAX_ANLAGENINHALT = 2000000.0;
    // The content of the plant beside its heat generator that every quick sizing assumes.
    static constexpr double ANLAGE_OHNE_ERZEUGER = 1150.0;
    // The generator type whose content the quick sizing assumes: a steel boiler with fan burner.
    static constexpr int ERZEUGERTYP = 2;

    // ersterAufruf (the values come from the new-project template): the values pass through the setters,
    // set point, output and content in this order; otherwise they are taken as they stand.
    TSchnellauslegungSonstigerInput(TQuiranTools* toolsObject, double regler, int erzeugerleistung,
                                    double anlageninhalt, bool ersterAufruf);
    ~TSchnellauslegungSonstigerInput() override;

    // Reads the element "sonstigerInput" inside the part's content; missing values read as 0.
    static std::unique_ptr<TSchnellauslegungSonstigerInput>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = SCHNELLAUSLEGUNG);

    double getRegler() const { return regler; }
    double getAnlageninhalt() const { return anlageninhalt; }
    int getErzeugerleistung() const { return erzeugerleistung; }
    // The set point less 20 K, never below 0 °C.
    double getRuecklauf() const;
    // The set point plus 5 K.
    double getSTB() const;
    // The smallest content for an output in kW: 0 for no output.
    static double mindestinhalt(int erzeugerleistung);

    // Clamped into 30 .. 105 °C with the limit's message.
    t_DialogueForPermission setRegler(double value) { return setzeWert(XmlSchnellauslegung::regler, value); }
    // Clamped into 0 .. 2000000 kW without a message; the content is reset to the smallest one of the new
    // output.
    void setErzeugerleistung(int value);
    // Raised to the smallest content of the output and clamped into 0 .. 2000000 litres, without a
    // message; the upper limit holds even where the output would ask for more. Not a number counts as 0.
    void setAnlageninhalt(double value);
};

// The calculation manager of the quick sizing: the pressure maintenance of a heating plant from its
// set point, output and content, with the pressures and requirements the heating plant's pages edit.
// It has no record, article list or offer-database row: its road ends at the result page's product.
class TSchnellauslegungBerechnung : public TEinzelauslegungBerechnung<TSchnellauslegungBerechnung>,
                                    public TAnforderungenTeil,
                                    public TAnforderungenPartner {
public:
    // starteAnwendung: the content came from the new-project template. A stored sizing comes back as it
    // was chosen, without any query.
    TSchnellauslegungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);

    bool druckFuerDS() const override;
    // The separators protect the whole plant at the set point and the derived return temperature.
    bool absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                 QList<double>& leistungen) const override;

    TSchnellauslegungSonstigerInput* getSonstigerInput() const { return inputSonstiges.get(); }
    TAusdehnungDruecke* getDruecke() const { return inputDruecke.get(); }
    TAusdehnungAnforderungen* getAnforderungen() const override { return inputAnforderungen.get(); }
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen) override;

    // What the sizing is built from and compared with.
    TAuslegungsWerte auslegungsWerte() const;
    // Sizes the plant. A sizing whose inputs are unchanged is kept with the user's choice in it (the one
    // made on the result page, or the one restored from the project).
    void berechneLoesung();

    // What the requirements read of the part.
    TAusdehnungDruecke* anforderungenDruecke() const override { return inputDruecke.get(); }
    int anforderungenLeistung() const override;
    double anforderungenVorlauf() const override;
    double anforderungenRuecklauf() const override;

private:
    // In the order of the part's element: each bound to its place in the constructor.
    std::unique_ptr<TSchnellauslegungSonstigerInput>& inputSonstiges;
    std::unique_ptr<TAusdehnungDruecke>& inputDruecke;
    std::unique_ptr<TAusdehnungAnforderungen>& inputAnforderungen;
};
