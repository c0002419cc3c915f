#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TAusdehnungAnforderungen;
class TAusdehnungAuslegung;
class TAusdehnungDruecke;
class TKaltwassernetzErzeuger;
class TKaltwassernetzSystem;
class TKaltwassernetzTemperaturen;

// The chilled- or cooling-water network's result as the outputs read it. Without a result of the
// whole network the result texts are empty, its values 0 and the filling-pressure table empty.
struct t_Ausgabe_Kaltwassernetz {
    t_ArrAusgabeErzeugerdaten erzeugerDaten;
    t_AusgabeErzeugerdaten erzeugerGesamt;
    double kuehlregister = 0.0;
    double rohrnetz = 0.0;
    double fernleitungen = 0.0;
    double pufferspeicher = 0.0;
    double sonstiges = 0.0;
    double gesamtinhalt = 0.0;
    double wasservorlageGewP = 0.0;
    double wasservorlageGewL = 0.0;
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double minTemp = 0.0;
    double maxTemp = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double ausdehnungsvolumen = 0.0;
    double frostschutz = 0.0;
    double mindestbetriebsdruck = 0.0;
    double anlagenenddruck = 0.0;
    double statischerDruck = 0.0;
    double zulaufdruck = 0.0;
    double ansprechdruckSV = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    int anforderungen = 0;
    QString anforderungenStr;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    bool ds = false;
    int dorvikenKorrektur = 0;
    t_arrFuelldruck fuelldrucktabelle;
    double dsFuelldruck = 0.0;
    QList<double> messpunkte;
    bool einzelabsicherung = false;
    QString einzelabsicherungStr;
    double wasserhaerte = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    QString ergebnisDsZusatzGG;
    QString ergebnisDsZusatzFG;

    bool operator==(const t_Ausgabe_Kaltwassernetz&) const = default;
};

// The calculation manager of the chilled- or cooling-water network. It owns the five inputs of the part
// (temperatures, pressures, generators, system contents, requirements) and its sizings: entry 0 the whole
// network, entry i + 1 generator i while the generators are protected individually.
class TKaltwassernetzBerechnung : public TQuiranProgrammteilBerechnung {
public:
    // starteAnwendung: the content came from the new-project template. The stored sizings come back as they
    // were chosen, without any query.
    TKaltwassernetzBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);
    ~TKaltwassernetzBerechnung() override;

    QString createXML() override;
    t_quiran4Ergebnis getQuiran4Ergebnis() const override { return inputQuiran4Ergebnis; }

    TKaltwassernetzTemperaturen* getTemperaturen() const { return inputTemperaturen.get(); }
    TAusdehnungDruecke* getDruecke() const { return inputDruecke.get(); }
    TKaltwassernetzErzeuger* getErzeuger() const { return inputErzeuger.get(); }
    TKaltwassernetzSystem* getSystem() const { return inputSystem.get(); }
    TAusdehnungAnforderungen* getAnforderungen() const { return inputAnforderungen.get(); }
    // The sizing of the whole network (nr = -1) or of generator nr; nullptr for one that does not exist.
    TAusdehnungAuslegung* getAuslegung(int nr) const;
    // The requirements page replaces the requirements object this way; the previous one is freed.
    void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen);

protected:
    std::unique_ptr<TKaltwassernetzTemperaturen> inputTemperaturen;
    std::unique_ptr<TAusdehnungDruecke> inputDruecke;
    std::unique_ptr<TKaltwassernetzErzeuger> inputErzeuger;
    std::unique_ptr<TKaltwassernetzSystem> inputSystem;
    std::unique_ptr<TAusdehnungAnforderungen> inputAnforderungen;
    std::vector<std::unique_ptr<TAusdehnungAuslegung>> auslegungList;
    t_quiran4Ergebnis inputQuiran4Ergebnis;
};

// The network of the run's project; nullptr without one, also while the part is carried unbuilt.
TKaltwassernetzBerechnung* kaltwassernetzDesProjekts(const TQuiranTools* tools);
