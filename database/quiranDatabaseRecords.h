/*
 * Gives the program plain records with a default for the simple fields, so a fresh record holds
 * zeros, false flags, empty texts or a marker value. For a station, table rows are gathered as
 * t_BS in the four lists of t_BS_Typen, one row is picked by a t_enumBSArt, and its values are
 * copied into the two t_MAG members of a t_DS. The same t_MAG also stands alone as a result of
 * vessel sizing. The records compare member by member, with doubles compared exactly. A record
 * that holds another by value must stay below it, so the order of the declarations matters.
 */
#pragma once

// The records in which product facts, article lists, texts, lookups and outputs travel between the
// database access, the sizing, the pages and the outputs. All are value types: copying a record
// copies its strings and lists.

#include "foundation/QuiranArtikelliste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

using t_IntegerArray = QList<int>;

// ---- Sizing records -------------------------------------------------------------------------------

// An empty vessel is marked by this kind number, never by 0.
inline constexpr quint8 MAG_ART_ID_LEER = 255;

// One choice of vessel: Anzahl pieces of one article, with the measures and the price of a single
// piece. A default record has count 0 and the empty kind, and magLadeArtikel returns exactly that
// when nothing fits. Callers therefore recognise an unused vessel by Anzahl 0.
struct t_MAG {
    int Anzahl = 0;
    QString MAG_Art;
    QString Artikel_Nr;
    double Volumen = 0.0;
    // One byte wide, so the sizing clamps the database value to 0..255 before narrowing it. A
    // larger value then ends up as the empty marker.
    quint8 MAG_Art_ID = MAG_ART_ID_LEER;
    bool VMax = false;
    double Betriebsdruck = 0.0;
    double Sicherheitsventil = 0.0;
    double Hoehe = 0.0;
    double Durchmesser = 0.0;
    // Article numbers of the neighbouring sizes. The sizing follows them to reach a smaller or
    // larger basic vessel, and an empty text ends the chain.
    QString Vorgaenger;
    QString Nachfolger;
    double Turboventil = 0.0;
    double GP = 0.0;
    double GP_Export = 0.0;
    double GV = 0.0;
    QString Kappenventil;
    double Preis = 0.0;
    QString Sprache_ID;
    // Counts from 1 within a group of vessels of equal volume; 0 says there is no alternative to
    // switch to.
    quint16 AlternativeIndex = 0;
    quint16 AlternativenGesamt = 0;
    QString Anschlussgroesse;

    // A field added to the record joins the comparison by itself. Doubles must match bit for bit
    // in value, so a volume that went through rounding makes two records differ, and a NaN makes a
    // record differ even from its own copy.
    bool operator==(const t_MAG&) const = default;
};
using t_MAGArray = QList<t_MAG>;

// One row of a basic-vessel table: a basic vessel together with BSAnzahl follow-on vessels. There
// is a single volume, height and diameter, so both kinds of vessel in a row share them.
struct t_BS {
    int BSAnzahl = 0;
    // Text here but a number in t_MAG. It is not carried over when a row is assigned to a station;
    // the station's vessels get 0 as Betriebsdruck.
    QString Betriebsueberdruck;
    double Sicherheitsventil = 0.0;
    double Volumen = 0.0;
    // Decides which of the four lists of t_BS_Typen takes the row. The default 0 belongs to none
    // of them.
    quint8 MAGArtID = 0;
    QString MAGArt;
    // May be empty or name an article without a price. The row can still stand in its list as long
    // as no second row of the same volume follows it.
    QString Grundgefaess;
    // An empty text means the row names no follow-on article. Such a row is accepted only when
    // BSAnzahl is 0 or less, and never for an additional vessel.
    QString DSFolgegefaess;
    double Hoehe = 0.0;
    double Durchmesser = 0.0;
    QString Vorgaenger;
    QString Nachfolger;
    // Rows of one volume that follow each other are numbered 1, 2, 3 and share the total. With
    // three such rows the last one holds index 3 of 3; a volume with a single row keeps 0 of 0.
    quint16 AlternativeIndex = 0;
    quint16 AlternativenGesamt = 0;

    bool operator==(const t_BS&) const = default;
};
using t_BSArray = QList<t_BS>;

// The basic-vessel tables of the four station families.
struct t_BS_Typen {
    t_BSArray Dorviken;   // family 12
    t_BSArray Morvenkast; // family 10
    t_BSArray Lobrint;    // family 27
    t_BSArray Jurnesk;    // family 14

    bool operator==(const t_BS_Typen&) const = default;
};

// How a station's basic vessel is picked; the ordinal is stored with a sizing.
enum t_enumBSArt : int {
    // Takes the first row of the table, so the order of the query decides the first suggestion.
    cBSNormal = 0,
    // Keeps the volume of the present basic vessel while the table may belong to another station.
    cBSAnderePumpe = 1,
    // Goes by the article number in Nachfolger, as cBSKleiner does by Vorgaenger, and not by
    // comparing volumes.
    cBSGroesser = 2,
    cBSKleiner = 3,
    // Compares the number of follow-on vessels alone, as cBSWeniger does, so the volume may change
    // along with the count.
    cBSMehr = 4,
    cBSWeniger = 5,
    // Adds one follow-on vessel to the present count instead of taking the count from the row.
    cBSZusaetzlich = 6,
    // The one choice that uses the volume handed over by the caller.
    cBSVol = 7,
    // Steps through the rows of equal volume and returns to the first after the last.
    cBSAlternative = 8,
};

struct t_Undrolis {
    QString Typ;
    QString Artikel_Nr;
    double Preis = 0.0;
    bool MAG = false;
    bool Glycol = false;
    double Anlagenvolumen = 0.0;
    double Temperatur = 0.0;
    double Enddruck = 0.0;
    double Mindruck = 0.0;
    double zulBetrUeberdr = 0.0;

    bool operator==(const t_Undrolis&) const = default;
};
using t_UndrolisArray = QList<t_Undrolis>;

struct t_JorvAsen {
    QString Artikelnummer;
    QString Bezeichnung;
    double dHSoll = 0.0;
    int Patronen = 0;
    double Nachspeisung = 0.0;
    double Preis = 0.0;

    bool operator==(const t_JorvAsen&) const = default;
};
using t_JorvAsenArray = QList<t_JorvAsen>;

struct t_Ulmek {
    QString Artikelnummer;
    QString Bezeichnung;
    int Anzahl = 0;
    double Groesse = 0.0;
    double Preis = 0.0;
    t_enumDatanormBereich Bereich = ABSICHERUNG_SYSTEM_NETZ;
    int ErzeugerNrIfNeeded = 0;

    bool operator==(const t_Ulmek&) const = default;
};
using t_UlmekArray = QList<t_Ulmek>;

// Has the fields of t_Ulmek and adds a magnet with an article number and a price of its own, so
// Preis does not have to include it.
struct t_Entschlammung {
    QString Artikelnummer;
    QString Bezeichnung;
    int Anzahl = 0;
    double Groesse = 0.0;
    double Preis = 0.0;
    t_enumDatanormBereich Bereich = ABSICHERUNG_SYSTEM_NETZ;
    int ErzeugerNrIfNeeded = 0;
    QString ZusatzMagnetArtNr;
    double ZusatzMagnetPreis = 0.0;

    bool operator==(const t_Entschlammung&) const = default;
};
using t_EntschlammungArray = QList<t_Entschlammung>;

// Typ: 1 "Tuspelandor Auto", 2 "Tuspelandor Plus Compact", 3 "Tuspelandor Plus", 4 make-up valve,
// -1 the chosen article has no price, 0 nothing chosen.
struct t_Nachspeisung {
    // Values 1 to 4 name a usable choice. A test for "not 0" would also let -1 through, where the
    // article has no price.
    int Typ = 0;
    QString ArtikelNr;
    QString Artikel;
    double Preis = 0.0;

    bool operator==(const t_Nachspeisung&) const = default;
};

// Empty texts and price 0: the solution has no make-up set.
struct t_Nauvrel {
    QString ArtikelNr;
    QString Artikel;
    double Preis = 0.0;

    bool operator==(const t_Nauvrel&) const = default;
};

// The four lists say "none" by being empty, while the two make-up entries are single records that
// say it by Typ 0 or by empty texts. The flag is stored separately and does not follow from the
// list beside it.
struct t_Zubehoer {
    bool UndrolisErforderlich = false;
    t_UndrolisArray Undrolis;
    t_JorvAsenArray JorvAsen;
    t_UlmekArray Entlueftung;
    t_EntschlammungArray Entschlammung;
    t_Nachspeisung Nachspeisung;
    t_Nauvrel NachspeisungNauvrel;

    bool operator==(const t_Zubehoer&) const = default;
};

// A pressure-maintenance station, filled in two steps: dsAuslegen reads the row first, then adds
// vessels, control unit and price. Until the second step both vessels have count 0.
struct t_DS {
    quint8 MAG_Art_ID = 0;
    QString Bezeichnung;
    QString BezeichnungFuerBS;
    // The control unit found by anDHAuslegen, empty when there is none for this station, vessel
    // volume and pressure.
    QString Artikel_NR;
    int ANR_ID = 0;
    double p0 = 0.0;
    double pAus = 0.0;
    int Pumpengruppe = 0;
    // Decides whether dsAuslegen puts the station into the pump list or the compressor list.
    bool isPumpe = false;
    // The price of Artikel_NR alone; the vessels carry their own.
    double Preis = 0.0;
    double Druckanstieg = 0.0;
    QString KennlinienWMF;
    // The basic vessel. Its volume is an input for finding the control unit, so it has to be
    // assigned first.
    t_MAG bsv;
    // The follow-on vessels, count 0 when the station needs none.
    t_MAG bs;
    t_MAGArray arrSteuergefaess;
    t_Zubehoer zubehoer;

    bool operator==(const t_DS&) const = default;
};
using t_DSArray = QList<t_DS>;

struct t_TSB {
    QString ArtikelNr;
    double Groesse = 0.0;
    QString Bezeichnung;
    int Anzahl = 0;

    bool operator==(const t_TSB&) const = default;
};

// ---- Article lists --------------------------------------------------------------------------------

struct t_DatanormTeilBezeichnung {
    QString bezeichnung;
    bool isAlternative = false;

    bool operator==(const t_DatanormTeilBezeichnung&) const = default;
};

// Pairs of search text and replacement.
using TReplaceArray = QList<std::array<QString, 2>>;

// ---- Tender texts and dimensions ------------------------------------------------------------------

struct t_QuiranDatanorm {
    QString Kurztext1;
    QString Kurztext2;
    QStringList Langtext;
    QStringList Dimensionstext;

    bool operator==(const t_QuiranDatanorm&) const = default;
};

struct t_QuiranPreDatanorm {
    t_QuiranDatanorm DtTexte;
    QString DimTextID;

    bool operator==(const t_QuiranPreDatanorm&) const = default;
};

struct t_ZeichnungsuebersichtArtikel {
    QString ArtikelNr;
    t_QuiranDatanorm Datanorm;
    QString Dateiname;

    bool operator==(const t_ZeichnungsuebersichtArtikel&) const = default;
};
using t_ArrZeichnungsuebersichtArtikel = QList<t_ZeichnungsuebersichtArtikel>;

// Unit number of connection sizes ("DN/PN").
inline constexpr int EINHEIT_ID_ANSCHLUSS = 13;

// Vorgabe is text, so a value that is no plain number, such as a connection size, fits as well.
struct t_ZeichnungDaten {
    int Mass_ID = 0;
    QString ArtikelNr;
    QString Bezeichnung;
    QString Vorgabe;
    int Einheit_ID = 0;
    int Position = 0;
    int Stelligkeit = 0;
    bool Charakteristisch = false;

    bool operator==(const t_ZeichnungDaten&) const = default;
};
using t_ZeichnungDatenArray = QList<t_ZeichnungDaten>;

struct t_QuiranArtikelDaten {
    double breite = 0.0;
    double laenge = 0.0;
    double hoehe = 0.0;
    double durchmesser = 0.0;
    double gewicht = 0.0;
    QString anschluesse;
    // The connection magLadeArtikel copies into Anschlussgroesse of a vessel.
    QString magAnschluss;

    bool operator==(const t_QuiranArtikelDaten&) const = default;
};

struct t_colUmschluesselnCH {
    QString Artikel_Nr;
    QString Artikel_Nr_CH;

    bool operator==(const t_colUmschluesselnCH&) const = default;
};
using t_tblUmschluesselnCH = QList<t_colUmschluesselnCH>;

struct TRecMsrOptions {
    QString ArtikelNr;
    QString IoModul;
    bool IoModulReadOnly = false;
    bool BusmodulLongworksDigital = false;
    bool BusmodulLongworks = false;
    bool BusmodulProfibusDp = false;
    bool BusmodulEthernet = false;
    QString MasterSlave;
    bool Kontaktwasserzaehler = false;
    bool Rs485 = false;

    bool operator==(const TRecMsrOptions&) const = default;
};

// The translation records (t_QuiranLngTranslation, t_QuiranTranslation, t_ArrQuiranTranslation) live
// with the foundation's base of this access object, foundation/QuiranBLL.h, whose settings keep them.

// ---- Lookups --------------------------------------------------------------------------------------

struct t_QuiranStammService {
    int ServicepartnerID = 0;
    QString Name;
    QString Adresse;
    int InKarte = 0;

    bool operator==(const t_QuiranStammService&) const = default;
};

struct t_QuiranProduktinfoArtikel {
    QString ArtikelNr;
    double Preis = 0.0;
    QString WaehrungKZ;
    QString Kurztext1;
    QString Kurztext2;
    QString MaskeID;
    QString LangtextID;

    bool operator==(const t_QuiranProduktinfoArtikel&) const = default;
};
using t_ArrQuiranProduktinfoArtikel = QList<t_QuiranProduktinfoArtikel>;

struct t_QuiranWTStoffdaten {
    QString Med;
    QString Fremdsprache;
    int Konz = 0;
    int Temp = 0;
    double Dich = 0.0;
    double Wkap = 0.0;
    double Visk = 0.0;
    double Wlei = 0.0;
    double Epi = 0.0;
    double Dru = 0.0;
    double Dida = 0.0;
    bool System = false;

    bool operator==(const t_QuiranWTStoffdaten&) const = default;
};
using t_ArrQuiranWTStoffdaten = QList<t_QuiranWTStoffdaten>;

struct t_QuiranWtProdukt {
    QString ArtNr;
    double Preis = 0.0;
    QString Waehrung;
    QString BezeichnungQuiran;
    QString BezeichnungBrevak;
    int Platten = 0;
    int BauformID = 0;
    bool SKB_C1 = false;
    bool SKB_C2 = false;
    bool SKB_E1 = false;
    bool SKB_E2 = false;
    bool SKB_F1 = false;
    bool SKB_F2 = false;
    bool SKB_LM1 = false;
    bool SKB_LM2 = false;
    bool SKB_TB1 = false;
    bool SKB_TB2 = false;
    bool SKB_SC1 = false;
    bool SKB_SC2 = false;
    bool SKB_LG1 = false;
    bool SKB_LG2 = false;
    bool SKB_THA1 = false;
    bool SKB_THA2 = false;

    bool operator==(const t_QuiranWtProdukt&) const = default;
};
using t_ArrQuiranWtProdukt = QList<t_QuiranWtProdukt>;

struct t_Quiran4_Projektdaten {
    int Projekt_ID = 0;
    QString Projektnummer;
    QString Bezeichnung;
    QString Sachbearbeiter;
    QString Bemerkung;
    QString Datum;
    QString Adresse;
    bool NamenaenderungVorgenommen = false;
    QString ProjektnummerNeu;

    bool operator==(const t_Quiran4_Projektdaten&) const = default;
};

// One property as a pair of name and text value. A part with several properties takes several
// records with the same two keys.
struct t_Quiran4_Eigenschaft {
    int Projekt_ID = 0;
    int Teil_ID = 0;
    QString Eigenschaft;
    QString Wert;

    bool operator==(const t_Quiran4_Eigenschaft&) const = default;
};
using t_Arr_Quiran4_Eigenschaften = QList<t_Quiran4_Eigenschaft>;

struct t_Quiran4_Projekt {
    t_Quiran4_Projektdaten Projektkopf;
    t_Arr_Quiran4_Eigenschaften Eigenschaften;
    // Lets a reader tell a project with an error from one that merely has no properties.
    bool FehlerAufgetreten = false;

    bool operator==(const t_Quiran4_Projekt&) const = default;
};
using t_Arr_Quiran4_Projekte = QList<t_Quiran4_Projekt>;

// The offer database's table names.
using TArrPelmTbls = std::array<QString, 14>;

// ---- Output records -------------------------------------------------------------------------------

struct t_AusgabeErzeugerdaten {
    QString typ;
    double leistung = 0.0;
    double inhalt = 0.0;
    QString adlKlein;
    QString adlGross;

    bool operator==(const t_AusgabeErzeugerdaten&) const = default;
};
using t_ArrAusgabeErzeugerdaten = QList<t_AusgabeErzeugerdaten>;

struct t_AusgabeSystemdaten {
    QString typ;
    double anteil = 0.0;
    double leistung = 0.0;
    double inhalt = 0.0;

    bool operator==(const t_AusgabeSystemdaten&) const = default;
};
using t_ArrAusgabeSystemdaten = QList<t_AusgabeSystemdaten>;

struct TRecAusgabeWaermepumpen {
    QString typ;
    double leistung = 0.0;
    double inhalt = 0.0;
    QString adlKlein;
    QString adlGross;
    double verdampferleistung = 0.0;

    bool operator==(const TRecAusgabeWaermepumpen&) const = default;
};
using TArrAusgabeWaermepumpen = QList<TRecAusgabeWaermepumpen>;

struct TRecAusgabeGewinnsystem {
    QString typ;
    double rohrlaenge = 0.0;
    double inhalt = 0.0;

    bool operator==(const TRecAusgabeGewinnsystem&) const = default;
};
using TArrAusgabeGewinnsystem = QList<TRecAusgabeGewinnsystem>;

struct t_Fuelldruckelement {
    double fuelltemperatur = 0.0;
    double fuelldruck = 0.0;

    bool operator==(const t_Fuelldruckelement&) const = default;
};
using t_arrFuelldruck = QList<t_Fuelldruckelement>;

// The input values, the parts of the system and the result of one calculation. The totals are
// stored beside their lists, so changing a list does not change them.
struct TRecAusgabeErdwaermequelle {
    double vorlauftemperatur = 0.0;
    double ruecklauftemperatur = 0.0;
    double minTemp = 0.0;
    double maxTemp = 0.0;
    double ausdehnungskoeffizient = 0.0;
    double frostschutz = 0.0;
    double statischerDruck = 0.0;
    double zulaufdruck = 0.0;
    double mindestbetriebsdruck = 0.0;
    double anlagenenddruck = 0.0;
    double ansprechdruckSV = 0.0;
    TArrAusgabeWaermepumpen erzeugerDaten;
    TRecAusgabeWaermepumpen erzeugerGesamt;
    TArrAusgabeGewinnsystem verbraucherDaten;
    TRecAusgabeGewinnsystem verbraucherGesamt;
    double sonstiges = 0.0;
    double anlageninhalt = 0.0;
    double gesamtinhalt = 0.0;
    double wasservorlageGewP = 0.0;
    double wasservorlageGewL = 0.0;
    double durchmesserMax = 0.0;
    double aufstellhoeheMax = 0.0;
    int anforderungen = 0;
    QString anforderungenStr;
    double ausdehnungsvolumen = 0.0;
    double wasservorlageEff = 0.0;
    double wasservorlageInh = 0.0;
    QString ergebnisBezeichnung;
    QString ergebnisArtNr;
    // The pre-pressure to set on the suggested solution's diaphragm vessel, in bar gauge, where it leaves
    // the factory with another; none otherwise.
    std::optional<double> einzustellenderVordruck;
    t_arrFuelldruck fuelldrucktabelle;
    double fuelldruck = 0.0;
    double dsFuelldruckP0 = 0.0;
    double dsFuelldruckPAus = 0.0;

    bool operator==(const TRecAusgabeErdwaermequelle&) const = default;
};

// The columns of one part's record of the offer database after the keys, in insert order, each with its
// bound value.
using t_PelmSpalten = QList<std::pair<QString, QVariant>>;
