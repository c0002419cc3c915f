#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AuslegungsWerte.h"

#include <QColor>
#include <QList>
#include <QString>

#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class TQuiranDatabaseAccess;
class THeizungsanlageMsrOptionen;
class TQuiranXmlLeser;

// Nothing chosen (magWahl, dsWahlPumpe, dsWahlKompressor).
inline constexpr int KEINE_WAHL = -1;
inline constexpr int STANDARD_DS_GRUPPE = 0;
// The depth of a pressure-volume check that only wants the verdict, never a retry with more vessels.
inline constexpr int NUR_URTEIL = INT_MAX;

// The product database's kind numbers of the station families the selection treats specially.
inline constexpr quint8 MAG_ART_MORVENKAST = 10;
inline constexpr quint8 MAG_ART_DORVIKEN = 12;
inline constexpr quint8 MAG_ART_JURNESK = 14;
inline constexpr quint8 MAG_ART_LOBRINT = 27;

// The kind of a solution; the ordinal is stored with a sizing.
enum t_enumLoesungstyp : int {
    MAG = 0,
    DS_PUMPE = 1,
    DS_KOMPRESSOR = 2,
};

// A choice of a former sizing that a sizing for other values could not keep: what the former one showed
// and what stands in its place, each as the result pages and documents name it, in the user's language.
struct t_Wahlersatz {
    QString gewaehlt;
    QString ersatz;

    bool operator==(const t_Wahlersatz&) const = default;
};

// One accessory row of a result page.
struct t_zubehoerElem {
    int anzahl = 0;
    QString art;
    QString bez;

    bool operator==(const t_zubehoerElem&) const = default;
};
using t_arrZubehoerElem = QList<t_zubehoerElem>;

class TAusdehnungAuslegung;
// The sizings of one part manager, in list order; the list owns them.
using TAuslegungListe = std::vector<std::unique_ptr<TAusdehnungAuslegung>>;

// The product selection of one sizing: from the plant values a part manager computed it selects pump and
// compressor stations and expansion-vessel solutions with their accessories, prices and ranks them and
// keeps the user's choice. Result pages, dialogs, printouts and the offer database read it; the part's
// project XML stores it whole.
class TAusdehnungAuslegung : public TQuiranBLL {
public:
    // ---- Construction and flow (AusdehnungAuslegung.cpp) ----
    // Selects the stations and vessel solutions for the values, prices and ranks them and creates the
    // measuring and control options, all through the product database of the tools.
    TAusdehnungAuslegung(TQuiranTools* toolsObject, const TAuslegungsWerte& werte);
    // The degassing-only sizing: degassing units and make-up set for a vessel system (forMAG) or for a
    // station.
    static std::unique_ptr<TAusdehnungAuslegung> CreateForNurEntgasung(TQuiranTools* toolsObject, bool forMAG,
                                                                       double cPe, double cP0, double cV,
                                                                       double cTemp, double cPSoll,
                                                                       bool cGlycol, bool cTrinkwassernetz);
    ~TAusdehnungAuslegung() override;

    int magAnzahl() const;
    int dsAnzahlGesamt() const;
    t_enumLoesungstyp getBesteLoesung() const { return besteLoesung; }
    t_enumMehrpumpenanlage getMehrpumpen() const { return mehrPumpen; }

    // ---- Stations (AusdehnungAuslegung.cpp) ----
    // The share of a station's vessel volume that takes in water.
    static constexpr double DS_NUTZANTEIL = 0.9;
    double dsVnSoll() const;
    double dsMengenFaktor() const;
    double dsKennfeldMenge() const;
    int dsAnzahl() const;
    t_DS dsErgebnisRecord() const;
    QString dsArtikelNr() const;
    double dsGVolumen() const;
    // The usable volume of the chosen station's vessels beyond the expansion, in litres; negative when
    // they hold less than the expansion. Not const: in Switzerland a surcharge factor of exactly 0
    // becomes 1.
    double dsWasservorlageInh();
    QString dsErgebnis(bool ohneFaktor) const;
    t_DialogueForPermission aendereMehrpumpen(t_enumMehrpumpenanlage value, bool& mussNeuBerechnen,
                                              bool& permissionIfNecessary);

    // The plant values the sizing was made for: p0, pe and the safety valve in bar, the expansion in
    // percent, the volume it is based on and the volume the vessel takes beside the expansion in litres.
    double getMindestbetrieb() const { return p0; }
    double getAnlagenend() const { return pe; }
    double getAnsprechdruck() const { return pSoll; }
    double getAusdehnung() const { return n; }
    double getBerechnungsvolumen() const { return v; }
    double getWz() const { return wz; }

    // ---- Vessels (AusdehnungAuslegung.cpp) ----
    // Why a sizing that needs a vessel found none, in figures from the product database: every vessel of
    // the area of use is below the valve's response pressure (DRUCK), none that stands it fits the height
    // and diameter allowed (MASSE), or even the largest that fits would be needed more often than a
    // solution holds (ANZAHL). KEINER where there is a solution, none is needed or the database cannot
    // tell.
    struct t_MagFehlgrund {
        enum t_Art : quint8 { KEINER, DRUCK, MASSE, ANZAHL };
        t_Art art = KEINER;
        // DRUCK: the highest operating pressure of any vessel of the area of use, bar gauge.
        double hoechsterDruck = 0.0;
        // MASSE: the lowest height and the smallest diameter of the vessels that stand the pressure, mm.
        double kleinsteHoehe = 0.0;
        double kleinsterDurchmesser = 0.0;
        // ANZAHL: the largest vessel that stands the pressure and fits, litres, and the most vessels of
        // one solution.
        double groesstesVolumen = 0.0;
        int hoechstAnzahl = 0;
        // ANZAHL where the height or diameter allowed holds the vessels down: which of the two binds
        // (a larger vessel fits the other), and the next larger vessel that stands the pressure, its
        // volume, height and diameter (0 where there is none).
        bool hoeheBindet = false;
        bool durchmesserBindet = false;
        double groesseresVolumen = 0.0;
        double groesseresHoehe = 0.0;
        double groesseresDurchmesser = 0.0;
        bool masseBinden() const { return hoeheBindet || durchmesserBindet; }
    };
    t_MagFehlgrund magFehlgrund() const;
    // The sentences of a vessel count short because the height (hoehe) or diameter (durchmesser)
    // allowed holds the vessels down, for the required nominal volume vn, and the advice which limit to
    // widen. Empty where no limit binds.
    QStringList masseSaetze(const t_MagFehlgrund& g, double hoehe, double durchmesser, double vn) const;
    QString masseRat(const t_MagFehlgrund& g) const;
    // Why no vessel fits for the pressure p within the height and diameter allowed (MASSE), or why even the
    // most vessels do not hold vn (ANZAHL, by the limit that binds where one does); the heating plant and
    // the booster's sides say it alike. Empty for any other cause.
    QStringList mengeSaetze(const t_MagFehlgrund& g, double p, double hoehe, double durchmesser,
                            double vn) const;

    // ---- What was asked for and found no product (AusdehnungAuslegungFehlteile.cpp) ----
    // Each unit this sizing was asked for that no product fits, in the user's language, with why in
    // figures where the product database tells it and what the user can change: the degassing unit of
    // the vessels or of the stations where a degassing is required, the vessel (or station) where there
    // is no solution at all, the softening, the automatic make-up of the solution shown and the air and
    // dirt separators chosen. The same questions as the selection, asked again, so that a sizing read
    // from a project answers as a new one; nothing without a database.
    QList<t_Fehlteil> fehlteile() const;
    // Whether no safety valve of the range serves the plant's p0 (TAusdehnungDruecke::keinVentilFuer) in
    // a part whose final pressure follows its valve: nothing is sized, and fehlteile names the vessel or
    // station with why.
    bool keinVentil() const;
    // Whether air or dirt separators were chosen and no product fits (the whole sizing, either side).
    bool luftabscheiderFehlen() const;
    bool schlammabscheiderFehlen() const;
    double magVnSoll() const;
    double magGVolumen() const;
    // Not const: in Switzerland a surcharge factor of exactly 0 becomes 1.
    double magWasservorlageInh();
    double magZusaetzlichesWasser() const;
    double wasserAusNennvolumen(double vn, double vMin) const;
    QString magArtikelNr(int bsTyp) const;
    QString magErgebnis(int bsTyp) const;
    bool magMBMmoeglich() const;

    // ---- Accessories: results (AusdehnungAuslegungZubehoer.cpp) ----
    t_Undrolis magUndrolisErgebnis() const;
    t_JorvAsen magEnthaertungErgebnis() const;
    t_Nachspeisung magNachspeisungErgebnis() const;
    t_Nauvrel magNachspeisungNauvrelErgebnis() const;
    t_UlmekArray magEntlueftungErgebnis() const;
    t_EntschlammungArray magEntschlammungErgebnis() const;
    t_Undrolis dsUndrolisErgebnis() const;
    t_JorvAsen dsEnthaertungErgebnis() const;
    t_Nachspeisung dsNachspeisungErgebnis() const;
    t_Nauvrel dsNachspeisungNauvrelErgebnis() const;
    t_UlmekArray dsEntlueftungErgebnis() const;
    t_EntschlammungArray dsEntschlammungErgebnis() const;

    // ---- Accessory rows and candidate article lists (AusdehnungAuslegungErgebnis.cpp) ----
    t_arrZubehoerElem getZubehoerListe(bool forDS) const;
    t_InnerArrQuiranInputDatanormArtikel magArtikelliste(bool standard, int index);
    t_InnerArrQuiranInputDatanormArtikel dsArtikelliste(bool standard, bool pumpe, int index);

    // ---- Prices and ranking (AusdehnungAuslegung.cpp) ----
    double magPreisIndex(int magNr) const;
    double dsPreisIndex() const;

    // ---- User choices and alternatives ----
    // Plain accessors and setters (AusdehnungAuslegung.cpp).
    bool getDsTypPumpeAlsStandard() const;
    // The vessel solutions themselves, not a copy.
    t_MAGArray& magArrayErgebnis() { return MAGs; }
    void ueberschreibeMagArrayErgebnis(const t_MAGArray& oldErgebnis);
    int getMagWahl() const { return magWahl; }
    void setMagWahl(int magNr);
    // The station list of a kind, not a copy.
    t_DSArray& dsArrayErgebnis(bool pumpe) { return pumpe ? DSs_Pumpen : DSs_Kompressoren; }
    void ueberschreibeDsArrayErgebnis(const t_DSArray& oldErgebnisPumpe,
                                      const t_DSArray& oldErgebnisKompressor, bool pumpeGewaehlt, int dsWahl);
    int getDsWahl(bool pumpe) const { return pumpe ? dsWahlPumpe : dsWahlKompressor; }
    void setDsWahl(bool pumpe, int magNr);
    bool getDSAusgewaehlt() const { return dsAusgewaehlt; }
    bool magsVerfuegbar() const { return magAnzahl() > 0; }
    bool dsPumpenVerfuegbar() const { return !DSs_Pumpen.isEmpty(); }
    bool dsKompressorenVerfuegbar() const { return !DSs_Kompressoren.isEmpty(); }
    t_TSB getTSB() const { return tsb; }
    qint8 getEinsatzbereich() const { return einsatzbereich; }
    bool getEntschlammungSchutzAnlage() const { return entschlSchutzAnlage; }
    bool getEntschlammungSchutzErzeuger() const { return entschlSchutzErzeuger; }
    bool isErgebnisAlternative() const { return bErgebnisAlternative; }
    bool isAlternativeDSVisible() const { return !getDSAusgewaehlt(); }
    bool isAlternativeMAGVisible() const { return getDSAusgewaehlt(); }
    bool dsIsWaermedaemmungMoeglich() const;
    bool getDsDorviWaermedaemmung() const;
    void setDsDorviWaermedaemmung(bool value) { dsMitDorvikenWaermedaemmung = value; }
    THeizungsanlageMsrOptionen* getMsrDS() const { return msrDS.get(); }
    THeizungsanlageMsrOptionen* getMsrMAG() const { return msrMAG.get(); }
    bool isMsrDSMoeglich() const { return msrDS != nullptr; }
    bool isMsrMAGMoeglich() const { return msrMAG != nullptr; }
    // Puts the given options in place (station options when value is for a station, else the vessel
    // options, also for nullptr) and hands the replaced object back to the caller, who keeps it to
    // restore it on Cancel.
    std::unique_ptr<THeizungsanlageMsrOptionen> setMsr(std::unique_ptr<THeizungsanlageMsrOptionen> value);
    t_DialogueForPermission setDSAusgewaehlt(bool ds, bool permissionIfNecessary);
    // The solution shown (the station or the vessel solution, as chosen) named as the documents name it:
    // the station with its basic and follow-up vessels, or the vessels; empty without any solution.
    QString gezeigteLoesung() const { return loesungText(getDSAusgewaehlt()); }
    // Takes the user's choices of vorher, the sizing of the same place made for other values, over to
    // this new sizing wherever it still offers them: the vessel solution by its kind, the station by its
    // kind and name, vessel sizes and counts changed by the user where they still hold what this sizing
    // needs within its height, diameter and valve (a chosen vessel in the count that holds where the
    // user's no longer does), which of them is shown (the same kind in another size or count before the
    // proposal), the alternative, the heat insulation and the measuring options with the make-up's water
    // meter. Each choice it cannot keep as it was is given back with what now stands in its place;
    // nothing for a choice that stands as before.
    QList<t_Wahlersatz> uebernimmWahl(const TAusdehnungAuslegung& vorher);

    // Change operations (AusdehnungAuslegungWahl.cpp).
    t_DialogueForPermission setDsTypPumpeAlsStandard(bool value, bool& mussNeuBerechnen,
                                                     bool& permissionIfNecessary);
    t_DialogueForPermission showDSBereich(bool& mussNeuBerechnen, bool& permissionIfNecessary,
                                          bool alsAlternative);
    t_DialogueForPermission magGefaessGroesseAendern(int magNr, bool groesser, bool permissionIfNecessary);
    t_DialogueForPermission magGefaessAnzahlAendern(int magNr, bool mehr, bool permissionIfNecessary);
    t_DialogueForPermission magZusaetzlichesGefaess(int magNr);
    t_DialogueForPermission magGrundauswahl(int magNr);
    t_DialogueForPermission dsGefaessGroesseAendern(bool pumpe, int magNr, bool groesser,
                                                    bool permissionIfNecessary);
    t_DialogueForPermission dsGefaessAnzahlAendern(bool pumpe, int magNr, bool mehr,
                                                   bool permissionIfNecessary);
    t_DialogueForPermission dsZusaetzlichesGefaess(bool pumpe, int magNr, bool permissionIfNecessary);
    t_DialogueForPermission dsGefaessAlternativeGroesse(bool pumpe, int magNr, bool permissionIfNecessary);
    t_DialogueForPermission dsGrundauswahl(bool pumpe, int magNr);
    void setErgebnisAlternative(bool value);
    void setzeAlternative();
    void setzeAlternativeRueckgaengig();
    // wasserzaehler: the water-meter code of the option object.
    void changeNachspeisung(int wasserzaehler, bool forDS);

    // ---- Result figures, texts and article lists (AusdehnungAuslegungErgebnis.cpp, except where noted) ----
    // (AusdehnungAuslegung.cpp)
    t_MAG magErgebnisRecord() const;
    t_Zubehoer getMagZubehoer() const { return magZubehoer; }
    double getDHSoll() const;
    double getDHSollWirk() const { return dhSollWirk; }
    // (AusdehnungAuslegungErgebnis.cpp)
    double dsVnWasser() const;
    double magWasser() const;
    // The water the chosen vessels take in between their pre-pressure and the final pressure, in litres.
    double magGWasser() const;
    // How the required nominal volume of the vessel solution (forDS false) or of the station comes about.
    t_Nennvolumenherleitung nennvolumenHerleitung(bool forDS) const;
    double magFuelldruck();
    double magWasservorlageEff();
    double dsWasservorlageEff();
    double dsP0() const;
    int dsDorvikenKorrektur() const;
    bool isErgebnisVorhanden() const;
    t_DialogueForPermission showMeldungenNachBerechnung() const;
    QString getOutputEntschlammung(bool forDS) const;
    QString getOutputZubehoer(bool forDS) const;
    QString getUndrolisArtNr(bool forDS) const;
    void anhaengenArtikelliste(t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                               t_enumDatanormBereich bereich, int nrIfNeeded);
    void anhaengenArtikellisteKappenventil(t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                                           bool forDS, t_enumDatanormBereich bereich, int nrIfNeeded,
                                           int leistung, int anzahlF);
    // The cap valve for a power per vessel in kW.
    static QString anhaengenGlobalKappenventil(const TQuiranTools* tools, int leistung, bool flansch,
                                               bool nurQuiranArtikel);
    // The heat insulation of a kind-12 station: count and article (count 0 when none applies).
    void dsWaermedaemmungArtikel(const t_DS& st, int& anzahl, QString& artikel) const;
    // The pre-pressure every diaphragm vessel of the catalogue leaves the factory with, in bar gauge, as
    // the catalogue's texts state it; the stations' basic and follow-up vessels have none.
    static constexpr double VORDRUCK_AB_WERK = 1.5;
    // Whether the installer must change a diaphragm vessel of this sizing before start-up: its minimum
    // operating pressure, to the tenth the documents give, is not the factory's pre-pressure.
    bool vordruckEinzustellen() const;
    // The pre-pressure to set on the chosen solution's diaphragm vessel (the vessel of a vessel solution,
    // the control vessel of a station) in bar gauge; none where the solution has no such vessel or where
    // it may stay as delivered.
    std::optional<double> einzustellenderVordruck() const;
    // The line the documents add below a vessel of this sizing: the pre-pressure to set, the minimum
    // operating pressure, which the catalogue cannot know ("Vordruck einstellen auf: 1,8 bar").
    QString vordruckHinweis() const;
    // The lines every document adds below article artikelnummer of this sizing's article list: the
    // pre-pressure to set (vordruckHinweis) on its vessel or on its station's control vessel, whichever
    // solution the list shows, where the vessel leaves the factory with another (vordruckEinzustellen).
    // None for any other article.
    QStringList vordruckZusatztext(const QString& artikelnummer) const;
    // The role the documents name first at article artikelnummer: the station's control vessel is a plain
    // vessel of the catalogue, whose text cannot say what it serves ("Steuergefäß"), while the basic and
    // follow-up vessels' texts name theirs. Empty for any other article.
    QString steuergefaessRolle(const QString& artikelnummer) const;

    // ---- Country rule, identity check, predecessor results (AusdehnungAuslegungLaender.cpp) ----
    // tiefe 0 allows one retry with more vessels; callers that only want the verdict pass NUR_URTEIL.
    bool check3000Mag(int nr, int tiefe);
    bool check3000DsKompressor(int nr, int tiefe);
    bool check3000DsPumpe(int nr, int tiefe) const;
    // Whether the sizing still fits the values, compared with its fields as they stand now: decimal
    // values within 0.001, the Swiss factor within 1e-9 (0 counts as 1 for the heating plant), the TSB
    // article ignoring case, whole numbers, kinds and switches exactly. A sizing without a temperature
    // fits any temperature, and then any limiter. The measuring options are not compared.
    bool isIdentic(const TAuslegungsWerte& werte) const;
    // The water the required volume comes from, taken over by a kept sizing: a project saved without it
    // gets it at its next calculation, with the user's choices unchanged.
    void uebernimmWasseranteile(const TAuslegungsWerte& werte) {
        ve = werte.ausdehnungsvolumen_cVe;
        vv = werte.vorlage_cVv;
    }
    bool isNurEntgasungIdentic(bool forMAG, double cPe, double cP0, double cV, double cTemp, double cPSoll,
                               bool cGlycol, bool cTrinkwassernetz) const;
    // Damage is reported for the load of tools.
    static t_quiran4Ergebnis loadQuiran4ErgebnisXML(const QString& xmlContent,
                                                    const TQuiranTools* tools = nullptr);
    static QString createQuiran4ErgebnisXML(const t_quiran4Ergebnis& ergebnis);
    t_DialogueForPermission checkQuiran4Wahl(const t_quiran4Ergebnis& ergebnis);

    // The program's own texts that the sizing keeps (the basic and follow-up vessels of the stations, the
    // make-up valve, the pre- or intermediate vessel) in the current language: a sizing made or stored under
    // another language shows the language now chosen. Texts of no language of the program stay as they are
    // (AusdehnungAuslegung.cpp).
    void folgeSprache();

    // ---- Persistence (AusdehnungAuslegungXml.cpp) ----
    // The element "ergebnisAuslegung" with every sizing of the list.
    static QString createXmlFromList(const TAuslegungListe& objList);
    // The same element with the one sizing of a part that keeps a single sizing.
    static QString createXml(const TAusdehnungAuslegung& auslegung);
    // The stored sizings, restored without any query or calculation. Empty stored elements are dropped.
    static TAuslegungListe loadXml(TQuiranTools* toolsObject, const QString& xmlContent, bool AOwnsObject,
                                   t_enumProgrammteil einsatzbereich);

    // ---- Pictures (AusdehnungAuslegungBilder.cpp) ----
    // The plant's operating point on the chosen station's characteristic; false when the characteristic
    // picture could not be drawn.
    bool dsKennlinienBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth, int imgHeight,
                          const QString& fontName, const QColor& fontColor, bool forKaltwasser,
                          int headerSize, int descriptionSize);
    void dsNutzungsgradBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth, int imgHeight,
                            const QString& fontName);
    void magNutzungsgradBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth, int imgHeight,
                             const QString& fontName);

private:
    // Tests reach the selection's inner state through this friend.
    friend struct TAuslegungPruefer;

    // An empty object of the tools' database; the restore and the degassing-only sizing fill it.
    explicit TAusdehnungAuslegung(TQuiranTools* toolsObject);

    // ---- Construction and flow ----
    static void zubehoerLeeren(t_Zubehoer& zubehoer);
    void magLoesungenLeeren();
    void dsPumpenLeeren();
    void dsKompressorenLeeren();
    void dsLoesungenLeeren();
    void ergebnisLeeren();

    // ---- Stations ----
    void dsLoesungenAuslegen(bool elektroKapazitaetsermittlung);
    void dsSteuergefaesseAuslegen();
    // The accessories, the checks and the cheapest choice of the stations a query returned.
    void dsLoesungenBewerten(bool elektroKapazitaetsermittlung);
    static void dsEntfernen(t_DSArray& liste, int index);
    // The index of the cheapest station of the list among those with a price, and that price; 0 and the
    // price 0 when none has one, KEINE_WAHL for an empty list.
    int dsGuenstigsteStation(const t_DSArray& liste, double& preis) const;
    // Whether artikelnummer is the chosen station's control vessel.
    bool istSteuergefaess(const QString& artikelnummer) const;

    // ---- Vessels ----
    void magLoesungenAuslegen(bool elektroKapazitaetsermittlung);
    // pe, or the standard final pressure when pe is 0.
    double peStrich() const;
    double nennvolumenAusWasser(double vn, double wasser, double vMin) const;
    void magArt6Zurueckstellen();
    // The order of the vessel solutions a query returned, without duplicates.
    void magLoesungenOrdnen();

    // ---- Accessories: selection (AusdehnungAuslegungZubehoer.cpp) ----
    void magZubehoerAuslegen(bool elektroKapazitaetsermittlung, bool nurPruefen);
    void dsZubehoerAuslegen(bool elektroKapazitaetsermittlung, t_DS& station, bool abfragen, bool nurPruefen);
    void weiteresZubehoerAuslegen(t_Zubehoer& zubehoer, bool elektroKapazitaetsermittlung, bool abfragen);
    t_UlmekArray entlueftungAuslegen(bool ohneVnpa) const;
    t_EntschlammungArray entschlammungAuslegen() const;
    void entschlammungHinzufuegen(t_EntschlammungArray& liste, double leistung, int art, int nr,
                                  t_enumDatanormBereich bereich, double tv, double tr) const;
    // Whether the sizing asks for stations: a part with stations and a plant with a temperature.
    bool stationenGefragt() const;
    // Whether the part tells what its separators protect (absicherungsListe).
    bool abscheiderGeschuetzt(bool fuerEntschlammung) const;
    // A station of these kinds degasses and makes up through the plant's own hydraulics.
    bool stationOhneEigenesZubehoer(const t_DS& station) const;
    // Whether the softening asked for finds no product; artikel, where given, names the one the rule chose
    // whose price is missing (empty where none was found at all).
    bool enthaertungFehlt(QString* artikel) const;
    // Whether the vessel solution or the chosen station (forDS) asks for an automatic make-up that finds
    // no product; artikel as for the softening.
    bool nachspeisungFehlt(bool forDS, QString* artikel) const;
    // (AusdehnungAuslegungFehlteile.cpp) Why no degassing unit of the kind fits, and what would let one.
    t_Fehlteil entgasungGrund(bool forMAG) const;
    // Why no vessel fits (magFehlgrund), and what would let one; where stations were asked for too, why
    // none of them fits either.
    t_Fehlteil magGrund() const;
    // Why no station fits, in figures; empty where the database cannot tell.
    QStringList dsGrund() const;
    // The protection list of the separators: entry 0 the whole plant, then one entry per generator (kW),
    // with the flow and return temperature of the part. False for parts without separators.
    bool absicherungsListe(bool fuerEntschlammung, double& tv, double& tr, QList<double>& leistungen) const;
    bool istEntgasungsfall() const;

    // ---- Accessory rows and article lists (AusdehnungAuslegungErgebnis.cpp) ----
    static void zubehoerZeileHinzufuegen(t_arrZubehoerElem& liste, int anzahl, const QString& art,
                                         const QString& bez);
    void zubehoerArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_Zubehoer& zubehoer,
                                       bool nurQuiranArtikel, t_enumDatanormBereich bereich, int nrIfNeeded);
    void dsWaermedaemmungArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_DS& station,
                                               bool nurQuiranArtikel, t_enumDatanormBereich bereich,
                                               int nrIfNeeded);
    void magArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_MAG& mag,
                                  bool nurQuiranArtikel, t_enumDatanormBereich bereich, int nrIfNeeded);
    void magAuswahlArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                                         t_enumDatanormBereich bereich, int nrIfNeeded);
    void dsArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_DS& st,
                                 bool nurQuiranArtikel, t_enumDatanormBereich bereich, int nrIfNeeded);
    void dsAuswahlArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                                        t_enumDatanormBereich bereich, int nrIfNeeded);
    void dsKappenventil(int& anzahl, bool nurQuiranArtikel, QString& artikel) const;
    QString getOutputEntlueftung(bool forDS, bool leerStattNichtBenoetigt) const;
    static QString anschlussGroesseText(const QString& bezeichnung, double groesse);
    static void haengeMitPlusAn(QString& ergebnis, const QString& text);

    // ---- Prices and ranking (AusdehnungAuslegung.cpp) ----
    static double zubehoerPreis(const t_Zubehoer& zubehoer);
    double dsPreis(const t_DS& station) const;
    void besteLoesungBestimmen();
    void setzeBesteLoesungMag();
    void setzeBesteLoesungPumpe();
    void setzeBesteLoesungKompressor();
    void guenstigsteLoesungBestimmen();
    double magLoesungPreis(int index) const;
    double dsPumpePreisIndex() const;
    double dsKompressorPreisIndex() const;
    // The display name of a vessel kind (AusdehnungAuslegung.cpp).
    QString magTypBezeichnung(quint8 magArtId, const QString& text) const;
    // The text in the current language when it is the text of one of the ids in any language; else as it is.
    QString textInSprache(const QString& text, std::initializer_list<int> ids) const;

    // ---- User choices (AusdehnungAuslegung.cpp) ----
    void merkeMagGrundauswahl();
    void erzeugeMsrOptionen(bool withMSR, bool elektroKapazitaetsermittlung);
    void setzeMsrOptionen(std::unique_ptr<THeizungsanlageMsrOptionen> optionenMAG,
                          std::unique_ptr<THeizungsanlageMsrOptionen> optionenDS);
    void aktualisiereMsrDS();
    void aktualisiereMsrMAG();
    // (AusdehnungAuslegungWahl.cpp)
    QString loesungText(bool ds) const;
    // How much of a former choice a new sizing keeps: the solution as chosen, vessels included; its model
    // (the vessel kind, the station) in another size or count; or nothing of it.
    enum class t_Wahlstand { STEHT, GLEICHE_ART, KEINE };
    // The vessel solution and the station of vorher taken over as uebernimmWahl does.
    t_Wahlstand uebernimmMagWahl(const TAusdehnungAuslegung& vorher);
    t_Wahlstand uebernimmDsWahl(const TAusdehnungAuslegung& vorher);
    t_DialogueForPermission pruefeDsBereich(bool dsAusgewaehlt, bool& mussNeuBerechnen,
                                            bool& permissionIfNecessary, bool alsAlternative);
    // One change of a vessel solution; a change that takes a sound solution over the product 3000 asks
    // whether to go back to the basic selection.
    t_DialogueForPermission magGefaessAendern(int magNr, bool permissionIfNecessary,
                                              const std::function<t_DialogueForPermission()>& aendern);
    t_DialogueForPermission dsGefaessAendern(t_enumBSArt art, bool pumpe, int nr, bool permissionIfNecessary);
    static t_DialogueForPermission dsAenderungsMeldung(const TQuiranTools* tools, t_enumBSArt art);
    // The question whether to go on with a solution above the pressure-volume limit.
    static t_DialogueForPermission frageUeberDruckinhaltsprodukt(const TQuiranTools* tools);

    // ---- Persistence (AusdehnungAuslegungXml.cpp) ----
    static QString auslegungInXmlSchreiben(const TAusdehnungAuslegung& auslegung);
    static std::unique_ptr<TAusdehnungAuslegung> auslegungAusXmlLesen(TQuiranTools* toolsObject,
                                                                      const TQuiranXmlLeser& xml);

    bool istSchweiz() const;

    double vSoll = 0.0;
    // The expansion volume and the water reserve vSoll was worked out from; 0 in a project saved
    // without them, whose reserve then stays unnamed.
    double ve = 0.0;
    double vv = 0.0;
    double pe = 0.0;
    double p0 = 0.0;
    double vnpa = 0.0;
    double n = 0.0;
    double wz = 0.0;
    double pSoll = 0.0;
    double vskw = 0.0;
    double v = 0.0;
    int hSoll = 0;
    int dmSoll = 0;
    qint8 einsatzbereich = 0;
    int magWahl = 0;
    t_enumProgrammteil auslegenFuer = AUSWAHL;
    double magPreis = 0.0;
    QString region;
    t_MAGArray MAGs;
    t_MAGArray standardMAGs;
    t_DSArray DSs_Pumpen;
    t_DSArray DSs_Kompressoren;
    t_JorvAsenArray standardJorvAsen;
    t_EntschlammungArray standardEntschlammung;
    t_UndrolisArray standardDSUndrolis;
    // The shared candidates above hold a query's answer (an empty answer too).
    bool standardJorvAsenAbgefragt = false;
    bool standardEntschlammungAbgefragt = false;
    bool standardDSUndrolisAbgefragt = false;
    // The water meter the vessel solution's make-up was last sized with: the check of a missing make-up
    // asks for the article the sizing chose.
    int magNachspeisungZaehler = 0;
    bool entschlammung = false;
    bool entschlSchutzAnlage = false;
    bool entschlSchutzErzeuger = false;
    qint8 entschlSchutzDurchGewaehlt = 0;
    bool glycol = false;
    double wasserSoll = 0.0;
    double pnsp = 0.0;
    double pst = 0.0;
    double temp = 0.0;
    double stb = 0.0;
    double dhSoll = 0.0;
    double dhSollWirk = 0.0;
    double vGes = 0.0;
    int qMini = 0;
    int qGes = 0;
    t_enumMehrpumpenanlage mehrPumpen = KEINE;
    bool laermschutz = false;
    bool trinkwassernetz = false;
    bool enthaertung = false;
    bool autoBetriebNachspStoer = false;
    int dsGruppe = 0;
    double swkiFaktor = 0.0;
    bool bErgebnisAlternative = false;
    // setzeAlternative really switched the choice, so its undo switches back exactly that.
    bool alternativeUmgeschaltet = false;
    t_enumLoesungstyp besteLoesung = MAG;
    double grundpreis = 0.0;
    qint8 entgasungGewaehlt = 0;
    bool dsAusgewaehlt = false;
    int dsWahlPumpe = 0;
    int dsWahlKompressor = 0;
    t_Zubehoer magZubehoer;
    double dsPreisPumpe = 0.0;
    double dsPreisKompressor = 0.0;
    bool dsTypPumpeAlsStandard = false;
    bool dsMitDorvikenWaermedaemmung = false;
    t_TSB tsb;
    std::unique_ptr<THeizungsanlageMsrOptionen> msrMAG;
    std::unique_ptr<THeizungsanlageMsrOptionen> msrDS;
    bool dsWithDorvikenSteuergefaess = false;
    t_MAGArray dsStandardArrDorvikenSteuergefaess;
    TQuiranDatabaseAccess* database = nullptr;
};
