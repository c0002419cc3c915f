#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranProgrammteil.h"
#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WaermeuebertragerEingabetext.h"
#include "modules/WaermeuebertragerErgebnis.h"
#include "modules/WaermeuebertragerMeldungen.h"
#include "modules/WaermeuebertragerPlatten.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class TWtGesamtliste;
struct t_PelmWaermeuebertrager;

// The heat exchanger's result as the printout and the offer database read it: the values of the
// outside engine's last calculation and of the product chosen from its result. Without a result the
// texts are empty and the numbers 0.
struct t_Ausgabe_Waermeuebertrager {
    QString schaltung;
    double leistungSoll = 0.0;
    QString priMedium;
    // Water has no concentration to state.
    bool priWasser = false;
    // The share the documents print: the glycols by volume, the engine's other media as its fluid table
    // has them (0..1).
    double priKonzentration = 0.0;
    // The engine's concentration as its fluid table counts it (the glycols by mass), which the offer
    // database keeps.
    double priKonzentrationMotor = 0.0;
    double priVolumenstrom = 0.0;
    double priEintritt = 0.0;
    double priAustritt = 0.0;
    double priAustrittIst = 0.0;
    double priDruckverlustSoll = 0.0;
    double priDruckverlustIst = 0.0;
    double priSpezWaermekap = 0.0;
    double priDichte = 0.0;
    double priWaermeleit = 0.0;
    double priViskositaet = 0.0;
    QString sekMedium;
    bool sekWasser = false;
    double sekKonzentration = 0.0;
    double sekKonzentrationMotor = 0.0;
    double sekVolumenstrom = 0.0;
    double sekEintritt = 0.0;
    double sekAustritt = 0.0;
    double sekAustrittIst = 0.0;
    double sekDruckverlustSoll = 0.0;
    double sekDruckverlustIst = 0.0;
    double sekSpezWaermekap = 0.0;
    double sekDichte = 0.0;
    double sekWaermeleit = 0.0;
    double sekViskositaet = 0.0;
    double deltaTmLn = 0.0;
    double kWert = 0.0;
    int plattenzahl = 0;
    double waermeflaecheSoll = 0.0;
    double waermeflaecheIst = 0.0;
    double flaechenueberschuss = 0.0;
    QString matPlatten;
    QString matLot;
    QString matAnschluesse;
    QString skizzeName;
    double skizzeDurchmesser = 0.0;
    double skizzeHoehe = 0.0;
    double skizzeBreite = 0.0;
    double skizzeLaenge = 0.0;
    double skizzeGewicht = 0.0;
    QString bezeichnung;
    QString artikelNr;
    double leistungIst = 0.0;
    double vFaktor = 0.0;
    int schaltungParallel = 0;
    int schaltungReihe = 0;
    double minBetriebstemp = 0.0;
    double maxBetriebstemp = 0.0;
    double minBetriebsdruck = 0.0;
    double maxBetriebsdruck = 0.0;
    double pruefdruck = 0.0;
    QString anschluesse;

    bool operator==(const t_Ausgabe_Waermeuebertrager&) const = default;
};

// The calculation manager of the heat-exchanger part. It builds no vessel sizing: the outside engine
// computes the heat exchanger from the input text, and each of the engine's result units is matched to
// the maker's heat exchangers of the product list; every match is a result product. The manager keeps
// the product shown (current) and the product the user chose. No result is stored with the project,
// only the chosen product's article number, which is chosen again after the next calculation.
class TWaermeuebertragerBerechnung : public TQuiranProgrammteilBerechnung {
public:
    TWaermeuebertragerBerechnung(TQuiranTools* toolsObject, bool starteAnwendung, const QString& xmlString);
    // Closes the engine connection of this manager.
    ~TWaermeuebertragerBerechnung() override;

    QString createXML() override;
    void pruefeGeladeneWerte() override;
    // A value of the input moved on opening: the chosen unit stored with the project may no longer fit,
    // so the part calculates at once where the engine can be reached, and a unit no calculation offers
    // any more is named, with the one now chosen, in the information of the opening rather than first on
    // the result page (or not at all, where a document is written first).
    // The same on every opening where a plate is chosen: the engine's plate list may no longer offer it.
    QStringList legeMitGespeicherterWahlNeuAus() override;
    bool prueftWahlBeimOeffnen() const override;

    TWaermeuebertragerEingabe_halvix* getEingabe() const { return inputEingabe.get(); }
    TWaermeuebertragerPlatten* getPlatten() const { return inputPlatten.get(); }
    TWaermeuebertragerSchnittstelle* getSchnittstelle() const { return inputSchnittstelle.get(); }
    // The heat exchangers of the product list; read at the first calculation that has a result.
    t_ArrQuiranWtProdukt getArtikelliste() const { return inputArtikelliste; }

    // The calculation of the result and output pages: nothing happens while the input is unchanged
    // since the last successful calculation, so the user's choice stays.
    void berechneLoesung();
    // alternative: a calculation with the plates fixed to plattengroesse plates of design bauformID
    // (the complete list), always sent; its result goes into the three output arguments. The manager's
    // indexes are reset in either case. A failed send or calculation is not kept: the next call tries
    // again.
    void berechneLoesung(bool alternative, int plattengroesse, int bauformID,
                         t_WaermeuebertragerResult& outputErgebnis,
                         t_ArrWaermeuebertragerResultList& outputErgebnisList,
                         t_ArrWaermeuebertragerQuiranProdukt& outputQuiranProdukte);

    bool isErgebnisVorhanden() const { return bErgebnisVorhanden; }
    // Whether the result is the engine's answer to the input as it stands, not to values since changed.
    bool isErgebnisDerEingabe() const;
    // The duty (kW) and a side's flow (m³/h) as the input page shows them: the value the calculation
    // starts from as the user entered it; the two derived from it as the engine's result of the input as
    // it stands gives them, so that the input page, the result page and the documents name one figure;
    // the part's own estimate from its fluid table while the engine has not calculated the input as it
    // stands, or gave no such figure.
    double gezeigteLeistung() const;
    double gezeigterDurchfluss(bool forS3S4) const;
    // The result of the current product.
    t_WaermeuebertragerResult getErgebnis() const { return outputErgebnis; }
    t_ArrWaermeuebertragerResultList getErgebnisList() const { return outputErgebnisList; }
    t_ArrWaermeuebertragerQuiranProdukt getErgebnisQuiranList() const { return outputQuiranProdukte; }
    // An empty list changes nothing.
    void updateErgebnisQuiranList(const t_ArrWaermeuebertragerQuiranProdukt& list);
    // The entry at index clamped into the result products; an empty record for none.
    t_WaermeuebertragerQuiranProdukt getErgebnisQuiranProdukt(int index) const;

    int getIndexAktuell() const { return indexAktuell; }
    // Makes the product at index (clamped) the current one and reads its result (from the engine unless
    // the product carries one).
    void setIndexAktuell(int index);
    void setIndexAktuell(int index, t_WaermeuebertragerResult& outputErgebnis,
                         const t_ArrWaermeuebertragerQuiranProdukt& outputQuiranProdukte);
    // With aendereIndexAktuell the chosen product becomes the current one first.
    int getIndexGewaehlt(bool aendereIndexAktuell);
    // Makes the current product at index the chosen one; nothing while the current product is the
    // chosen one already.
    void setIndexGewaehlt(int index);
    // Always makes the product at index the current and the chosen one.
    void setIndexGewaehlt(int index, t_WaermeuebertragerResult& outputErgebnis,
                          const t_ArrWaermeuebertragerQuiranProdukt& outputQuiranProdukte);
    // Makes the result product at index (clamped) the current and the chosen one, as picking it from the
    // result page's list does.
    void waehleProdukt(int index) { setIndexGewaehlt(index, outputErgebnis, outputQuiranProdukte); }
    bool isAktuellGewaehltesProdukt() const { return indexGewaehlt == indexAktuell; }
    // The engine's unit index of the entry at comboIndex; -1 (the engine's current unit) below 0 or for
    // an empty list.
    static int getRealIndex(int comboIndex, const t_ArrWaermeuebertragerQuiranProdukt& outputQuiranProdukte);
    // The next input text counts as new; then chooses the product at indexGewaehlt.
    void refreshComplete(int indexGewaehlt);

    // The engine's messages of the last calculation and whether the last send succeeded. A calculation
    // without a unit always has a message: the engine's own, or why the engine could not calculate. The
    // engine's messages are worded in the current language when asked for, lines parted by CR LF; a
    // message list that cannot be read is told as such.
    bool isAlertMessage() const { return showAlertMessage; }
    QString getAlertMessage() const;
    bool getSettingDataSucceeded() const { return settingDataSucceeded; }
    // Once, after the calculation that chose the product stored with the project anew: where neither the
    // result nor the complete list offers that product any more, the sentence that names it and the
    // product chosen in its place, in the user's language; empty otherwise, and after it was taken.
    QString nimmErsatzhinweis();

    // The engine connection of this manager.
    bool loadHalvixLibrary();
    bool unloadHalvixLibrary();
    // Opens the connection and loads the media; whether the media came from the engine.
    bool loadHalvixData();
    bool ladeMedienklassen();
    // Makes the part ready for its pages: connects when no connection is open and loads the media when
    // the input has none. False, with the cause in the console and in getFehlergrund, when the engine
    // cannot be reached.
    bool bereiteVor();
    // Why the engine could not be reached, in the user's language; empty after a success.
    QString getFehlergrund() const;

    // The complete list: open from openGesamtliste (or the first getGesamtliste) until closeGesamtliste,
    // which puts the current and chosen product on the one the list took over as chosen, else back on
    // the one chosen at opening (or the first).
    void openGesamtliste();
    TWtGesamtliste* getGesamtliste();
    void closeGesamtliste();

    // The outputs of the current product; empty without a result.
    t_Ausgabe_Waermeuebertrager berechneAusgabedaten(bool forPelm);
    t_ArrQuiranInputDatanormArtikel aktuelleArtikelliste(bool nurQuiranArtikel) override;
    // The articles of aktuelleArtikelliste(false), all groups in one list.
    t_InnerArrQuiranInputDatanormArtikel wTArtikelliste();
    bool saveInPelm(int angebotID, int positionsID, const QString& projektbezeichnung, bool nurQuiranArtikel,
                    bool ueberschreiben) override;

private:
    bool istKuehlung() const;
    bool setzeEingabewerte(int plattengroesse, int bauformID, bool& textIstNeu);
    void ladeErgebnisliste(t_ArrWaermeuebertragerResultList& list,
                           t_ArrWaermeuebertragerQuiranProdukt& products);
    // Chooses the product stored with the project again: among the result products, else as the
    // complete list offers it, calculated with its plates fixed and added to the result products. A
    // product neither offers is told by ersatzhinweis with the one chosen in its place.
    void waehleGespeichertesProdukt();
    // The product of article artNr from the complete list added to the result products; its index
    // there, -1 where the list has no such product or its calculation yields none.
    int nimmProduktAusGesamtliste(const QString& artNr);
    // The result of one unit of the manager's own calculation, kept once read: a calculation of the
    // complete list replaces the engine's units, and the units of the manager's products are read
    // before it (sichereEigeneEinheiten).
    t_WaermeuebertragerResult ergebnisDerEinheit(int unitIndex);
    void sichereEigeneEinheiten();

    std::unique_ptr<TWaermeuebertragerSchnittstelle> inputSchnittstelle;
    std::unique_ptr<TWaermeuebertragerEingabe_halvix> inputEingabe;
    std::unique_ptr<TWaermeuebertragerPlatten> inputPlatten;
    t_ArrQuiranWtProdukt inputArtikelliste;
    t_WaermeuebertragerResult outputErgebnis;
    t_WaermeuebertragerResult lastCalcErgebnis;
    t_ArrWaermeuebertragerResultList outputErgebnisList;
    t_ArrWaermeuebertragerResultList lastCalcErgebnisList;
    t_ArrWaermeuebertragerQuiranProdukt outputQuiranProdukte;
    t_ArrWaermeuebertragerQuiranProdukt lastCalcQuiranProdukte;
    QByteArray oldInputValues;
    // Whether the last input was sent in cooling.
    bool kuehlungDerLetztenRechnung = false;
    int indexAktuell = 0;
    int indexGewaehlt = 0;
    bool settingDataSucceeded = false;
    bool bErgebnisVorhanden = false;
    // Why the engine could not calculate or list its units, in words; and the engine's own messages as it
    // gave them, worded by getAlertMessage.
    QString alertGrund;
    QByteArray motorMeldungen;
    bool showAlertMessage = false;
    QString oldInputXml;
    std::unique_ptr<TWtGesamtliste> FGesamtliste;
    int FGesamtlisteOldIndex = -1;
    t_WaermeuebertragerQuiranProdukt FGesamtlisteOldProduct;
    // The chosen product's article number read with the project, chosen again once a calculation
    // offers it; empty once applied.
    QString gespeicherteArtNr;
    // The stored choice that no calculation offered and the product now chosen, by their names; empty
    // once told.
    QString ersatzFuer;
    QString ersatzDurch;
    QMap<int, t_WaermeuebertragerResult> eigeneEinheiten;
    bool motorHaeltEigeneEinheiten = false;
};

// The output's figures against the pressure drops the input permits, as the output holds them.
t_WaermeuebertragerErfuellung erfuellungDerAusgabe(const t_Ausgabe_Waermeuebertrager& a);

// The offer database's record of the heat exchanger from its output record (built with forPelm).
t_PelmWaermeuebertrager pelmSatz(const t_Ausgabe_Waermeuebertrager& a);

// The preparation of the heat-exchanger pages for the project's manager: true without one. On failure
// grund (when given) takes why, for the user's message.
bool bereiteWaermeuebertragerVor(TQuiranTools* tools, QString* grund = nullptr);
