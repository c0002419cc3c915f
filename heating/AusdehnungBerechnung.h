#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QList>
#include <QString>

#include <memory>

class TAusdehnungAnforderungen;
class TAusdehnungDruecke;
class TAusdehnungErzeuger;
class TAusdehnungSystem;

// The water reserve: percent of the reference volume and the litres that makes.
struct t_VolumenvorlageAusgabe {
    double Prozent = 0.0;
    double Tatsaechlich = 0.0;
};

// The calculation manager of the heating plant: it owns the plant's five inputs and holds the rules
// on expansion volume and pressures that every plant module reuses.
class TAusdehnungBerechnung : public TQuiranProgrammteilBerechnung {
public:
    TAusdehnungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);
    ~TAusdehnungBerechnung() override;

    QString createXML() override;
    t_quiran4Ergebnis getQuiran4Ergebnis() const override { return inputQuiran4Ergebnis; }

    TAusdehnungTemperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TAusdehnungDruecke* getDruecke() const { return inputDruecke.get(); }
    TAusdehnungErzeuger* getErzeuger() const { return inputErzeuger.get(); }
    TAusdehnungSystem* getSystem() const { return inputSystem.get(); }
    TAusdehnungAnforderungen* getAnforderungen() const { return inputAnforderungen.get(); }
    // Takes over the given requirements (the dirt-separation dialog's copy) and frees the former ones.
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen);

    // Nominal volume of the expansion vessel; waermeerzeugerNr -1 for the whole plant, i for generator i.
    static double berEMagNennVolumen(const TQuiranTools* tools, int waermeerzeugerNr, double anlagenVolumen,
                                     double gesamtVolumen, bool anpassen70p, double pe, double p0,
                                     double antiF, double vorlauf, const TAusdehnungErzeuger* erzeuger,
                                     t_enumBerechnungsart berechnungsart, double ausdehnung,
                                     bool landIsAustria, int swkiLeistung, bool gesamtIsPumpe,
                                     double gesamtErzeugerVolumen);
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
    // Filling temperatures of the filling-pressure table: 10, 20, ... up to the flow temperature.
    static QList<double> fuelltemperaturen(double vorlauf);

    bool berAnpassen70P() const;
    bool istEinzelabsicherungOhneAnlageninhalt() const;
    double ausdehnungNachUhlmann(double antiF) const;
    double ausdehnungsvolumen() const;
    double einstelldruckMinimaldruckbegrenzer() const { return 0.0; }
    double einstelldruckSicherheitsdruckbegrenzer() const;
    int anforderungenKennzahl() const;

private:
    std::unique_ptr<TAusdehnungTemperaturen> inputTemperaturen;
    std::unique_ptr<TAusdehnungDruecke> inputDruecke;
    std::unique_ptr<TAusdehnungErzeuger> inputErzeuger;
    std::unique_ptr<TAusdehnungSystem> inputSystem;
    std::unique_ptr<TAusdehnungAnforderungen> inputAnforderungen;
    t_arrFuelldruck arrFuelldrucktabelle;
    t_quiran4Ergebnis inputQuiran4Ergebnis;
    // The stored predecessor result and sizings, written back as they were read until this manager
    // restores them itself, so saving a project loses neither.
    QString gespeicherteErgebnisse;
};
