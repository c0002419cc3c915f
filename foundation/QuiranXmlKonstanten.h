#pragma once

// The bottom of the system: shared records, the program-part enumeration, the numeric helpers
// every limit check and page relies on, and the element names of the project XML.

#include <QLatin1String>
#include <QList>
#include <QString>

enum t_enumProgrammteil : int {
    AUSWAHL = 0,
    HEIZUNGSANLAGE = 1,
    SCHNELLAUSLEGUNG = 2,
    NUR_ENTGASUNG = 3,
    WASSERERWAERMER = 4,
    SYSTEMKREIS = 5,
    KALTWASSERNETZ = 6,
    SOLARANLAGE = 7,
    DRUCKERHOEHUNG = 8,
    WAERMEUEBERTRAGER = 9,
    PROJEKTVERWALTUNG = 10,
    ERDWAERMEQUELLE = 11,
};

using TIntegerArray = QList<int>;

struct t_LocalizedString {
    int translationID = 0;
    QString translationDescription;
};

struct t_Wertgrenzen {
    double Min = 0.0;
    double Max = 0.0;
};

struct t_DialogueForPermission {
    bool haveToShow = false;
    QString translation;
    bool isItJustAMessage = false;
    // A question whose Yes deletes or overwrites: No has the focus first, so that Return keeps what is.
    bool neinZuerst = false;
};

struct t_AusdruckOptionen {
    bool nurQuiranArtikel = false;
    bool kurztext = false;
    bool langtext = false;
    bool dimensionstext = false;
    bool preise = false;
    bool ausdruckAlt = false;
    QString nummer;
    QString bezeichnung;
    QString datum;
    QString sachbearbeiter;
    QString bemerkungen;
    QString adresse;
};

// The empty dialogue record: operations that may produce a dialogue start from it.
inline const t_DialogueForPermission keinDialog{};
// A text wanted nowhere; its lookup yields the empty text.
inline const t_LocalizedString keinText{-999, QString()};

// Numeric helpers. Rounding is half away from zero; comparisons use an absolute tolerance of 1e-9.
inline constexpr double QUIRAN_EPS = 1e-9;

int boolToInt(bool flag);
long double rundeKaufmaennisch(long double x);
double rundeAufStellen(double x, int n);
// x on the grid of n decimals on the side a limit keeps: down (an upper limit) or up (a lower one). A value
// within a millionth of a step of a grid point counts as on it, so that a limit computed a hair off its
// figure keeps that figure. Infinite values and NaN stay as they are.
double rundeAbAufStellen(double x, int n);
double rundeHochAufStellen(double x, int n);
int rundeZuInteger(double x);
bool istGleich(double a, double b, double eps);
bool istKleiner(double a, double b);
bool istKleinerGleich(double a, double b);
bool istGroesser(double a, double b);
bool istGroesserGleich(double a, double b);
double mmInMeter(double x);

// Saturating double-to-int conversion: NaN gives 0, values beyond the int range give its bounds.
int doubleToIntSafe(double x);

// Element names of the project XML, one group per writing class.
#define QUIRAN_XML(name, text)                                                                               \
    inline constexpr QLatin1String name {                                                                    \
        text                                                                                                 \
    }

namespace XmlProjekt {
QUIRAN_XML(xml, "xml");
QUIRAN_XML(projektverwaltung, "projektverwaltung");
QUIRAN_XML(name, "name");
QUIRAN_XML(datum, "datum");
QUIRAN_XML(beschreibung, "beschreibung");
QUIRAN_XML(bearbeiter, "bearbeiter");
QUIRAN_XML(nummer, "nummer");
QUIRAN_XML(adresse, "adresse");
QUIRAN_XML(nieVerwendet, "<wirdAlsXMLNieVerwendet>");
// The parts file: its root and the version block after the parts.
QUIRAN_XML(programmteile, "programmteile");
QUIRAN_XML(versionsinfo, "versionsinfo");
QUIRAN_XML(versionsnr, "versionsnr");
QUIRAN_XML(versionsnrIntern, "versionsnrIntern");
QUIRAN_XML(regionID, "regionID");
QUIRAN_XML(regionKuerzel, "regionKuerzel");
QUIRAN_XML(sprachID, "sprachID");
} // namespace XmlProjekt

// Area keys of the program parts.
namespace XmlBereich {
QUIRAN_XML(heizungsanlage, "heizungsanlage");
QUIRAN_XML(schnellauslegung, "schnellauslegung");
QUIRAN_XML(nurEntgasung, "nurEntgasung");
QUIRAN_XML(systemkreis, "systemkreis");
QUIRAN_XML(kaltwassernetz, "kaltwassernetz");
QUIRAN_XML(solaranlage, "solaranlage");
QUIRAN_XML(druckerhoehung, "druckerhoehung");
QUIRAN_XML(waermeuebertrager, "waermeuebertrager");
QUIRAN_XML(erdwaermequelle, "erdwaermequelle");
QUIRAN_XML(wassererwaermer, "wassererwaermer");
} // namespace XmlBereich

namespace XmlHeizung {
QUIRAN_XML(temperaturen, "temperaturen");
QUIRAN_XML(druecke, "druecke");
QUIRAN_XML(erzeuger, "erzeuger");
QUIRAN_XML(system, "system");
QUIRAN_XML(anforderungen, "anforderungen");
QUIRAN_XML(ergebnisAuslegung, "ergebnisAuslegung");
QUIRAN_XML(expertenmodus, "expertenmodus");
QUIRAN_XML(verlasseBereich, "verlasseBereich");
QUIRAN_XML(darfBereichVerlassen, "darfBereichVerlassen");
} // namespace XmlHeizung

namespace XmlTemperaturen {
QUIRAN_XML(berechnungsart, "berechnungsart");
QUIRAN_XML(vorlauf, "vorlauf");
QUIRAN_XML(ruecklauf, "ruecklauf");
QUIRAN_XML(regler, "regler");
QUIRAN_XML(stb, "stb");
QUIRAN_XML(frostschutz, "frostschutz");
QUIRAN_XML(membranschutzGewaehlt, "membranschutzGewaehlt");
QUIRAN_XML(stbManuell, "stbManuell");
QUIRAN_XML(ausdehnung, "ausdehnung");
QUIRAN_XML(isMembranschutzNotwendig, "isMembranschutzNotwendig");
} // namespace XmlTemperaturen

namespace XmlDruecke {
QUIRAN_XML(statisch, "statisch");
QUIRAN_XML(zulauf, "zulauf");
QUIRAN_XML(mindestbetrieb, "mindestbetrieb");
QUIRAN_XML(ansprech, "ansprech");
QUIRAN_XML(anlagenend, "anlagenend");
QUIRAN_XML(nachspeise, "nachspeise");
QUIRAN_XML(verdampfung, "verdampfung");
QUIRAN_XML(mindestbetriebManuell, "mindestbetriebManuell");
QUIRAN_XML(ansprechManuell, "ansprechManuell");
QUIRAN_XML(anlagenendManuell, "anlagenendManuell");
QUIRAN_XML(nachspeiseManuell, "nachspeiseManuell");
} // namespace XmlDruecke

namespace XmlErzeuger {
QUIRAN_XML(einzelabsicherung, "einzelabsicherung");
QUIRAN_XML(p70Loesung, "p70Loesung");
QUIRAN_XML(enstpannungstopfVermeiden, "enstpannungstopfVermeiden");
QUIRAN_XML(dachzentrale, "dachzentrale");
QUIRAN_XML(erzeugerListe, "erzeugerListe");
QUIRAN_XML(erzeuger, "erzeuger");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(leistung, "leistung");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(primaertemperatur, "primaertemperatur");
QUIRAN_XML(isEntspannungstopfNoetig, "isEntspannungstopfNoetig");
QUIRAN_XML(gesamtleistung, "gesamtleistung");
QUIRAN_XML(gesamtinhalt, "gesamtinhalt");
} // namespace XmlErzeuger

namespace XmlSystem {
QUIRAN_XML(sonstigerInhalt, "sonstigerInhalt");
QUIRAN_XML(pufferspeicher, "pufferspeicher");
QUIRAN_XML(fernleitungen, "fernleitungen");
QUIRAN_XML(verbraucherListe, "verbraucherListe");
QUIRAN_XML(verbraucher, "verbraucher");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(anteil, "anteil");
QUIRAN_XML(leistung, "leistung");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(vorlauf, "vorlauf");
QUIRAN_XML(ruecklauf, "ruecklauf");
QUIRAN_XML(heizflaechenleistung, "heizflaechenleistung");
QUIRAN_XML(restwaermeleistung, "restwaermeleistung");
QUIRAN_XML(anlagenInhalt, "anlagenInhalt");
QUIRAN_XML(waermeerzeugerInhalte, "waermeerzeugerInhalte");
QUIRAN_XML(gesamtInhalt, "gesamtInhalt");
QUIRAN_XML(berechnungUeberAnteil, "berechnungUeberAnteil");
QUIRAN_XML(inhaltManuell, "inhaltManuell");
QUIRAN_XML(temperaturenManuell, "temperaturenManuell");
// Pipe lists.
QUIRAN_XML(dnListe, "dnListe");
QUIRAN_XML(dnElement, "dnElement");
QUIRAN_XML(laenge, "laenge");
} // namespace XmlSystem

// The chilled-water network's own elements (the geothermal source reads its temperatures with them).
namespace XmlKaltwassernetz {
QUIRAN_XML(systemMin, "systemMin");
QUIRAN_XML(systemMax, "systemMax");
QUIRAN_XML(rohrnetz, "rohrnetz");
QUIRAN_XML(wasservorlage, "wasservorlage");
QUIRAN_XML(gesamtLeistung, "gesamtLeistung");
QUIRAN_XML(gesamtInhalt, "gesamtInhalt");
QUIRAN_XML(gesamterInhalt, "gesamterInhalt");
} // namespace XmlKaltwassernetz

// The geothermal source's own elements (it shares the names of lists, contents and pipe lists with the
// heating plant's system and generators).
namespace XmlErdwaermequelle {
QUIRAN_XML(waermepumpen, "waermepumpen");
QUIRAN_XML(heizleistung, "heizleistung");
QUIRAN_XML(leistungskennzahl, "leistungskennzahl");
QUIRAN_XML(kennzahlBekannt, "kennzahlBekannt");
QUIRAN_XML(verdampferleistung, "verdampferleistung");
QUIRAN_XML(inhaltBekannt, "inhaltBekannt");
QUIRAN_XML(kategorie, "kategorie");
QUIRAN_XML(naeherungsweise, "naeherungsweise");
QUIRAN_XML(sondenzahl, "sondenzahl");
QUIRAN_XML(sondentyp, "sondentyp");
QUIRAN_XML(dimension, "dimension");
QUIRAN_XML(sondentiefe, "sondentiefe");
QUIRAN_XML(rohrlaenge, "rohrlaenge");
QUIRAN_XML(bodenart, "bodenart");
QUIRAN_XML(betriebsstd, "betriebsstd");
QUIRAN_XML(verlegeabstand, "verlegeabstand");
QUIRAN_XML(naeherungQEntzug, "naeherungQEntzug");
QUIRAN_XML(naeherungLaengeReal, "naeherungLaengeReal");
QUIRAN_XML(naeherungAnzahlArray, "naeherungAnzahlArray");
QUIRAN_XML(elem, "elem");
QUIRAN_XML(naeherungAnzahlIndex, "naeherungAnzahlIndex");
QUIRAN_XML(naeherungFlaeche, "naeherungFlaeche");
QUIRAN_XML(naeherungDimension, "naeherungDimension");
QUIRAN_XML(wasservorlageBekannt, "wasservorlageBekannt");
} // namespace XmlErdwaermequelle

namespace XmlAnforderungen {
QUIRAN_XML(enthaertung, "enthaertung");
QUIRAN_XML(wasserhaerte, "wasserhaerte");
QUIRAN_XML(hoehe, "hoehe");
QUIRAN_XML(durchmesser, "durchmesser");
QUIRAN_XML(anforderungenDasErsteMalGeoeffnet, "anforderungenDasErsteMalGeoeffnet");
QUIRAN_XML(autoBetriebNachspeisungStoermeldung, "autoBetriebNachspeisungStoermeldung");
QUIRAN_XML(entgasung, "entgasung");
QUIRAN_XML(entgasungGewaehlt, "entgasungGewaehlt");
QUIRAN_XML(entgasungManuell, "entgasungManuell");
QUIRAN_XML(trinkwassernetz, "trinkwassernetz");
QUIRAN_XML(entschlammung, "entschlammung");
QUIRAN_XML(entschlammungSchutzAnlage, "entschlammungSchutzAnlage");
QUIRAN_XML(entschlammungSchutzErzeuger, "entschlammungSchutzErzeuger");
QUIRAN_XML(entschlammungSchutzDurchGewaehlt, "entschlammungSchutzDurchGewaehlt");
QUIRAN_XML(mehrPumpen, "mehrPumpen");
QUIRAN_XML(msrOptElektroKapErmittlungGewaehlt, "msrOptElektroKapErmittlungGewaehlt");
} // namespace XmlAnforderungen

// The sizing and its persistence.
namespace XmlAuslegung {
QUIRAN_XML(auslegungsListe, "auslegungsListe");
QUIRAN_XML(auslegung, "auslegung");
QUIRAN_XML(vSoll, "vSoll");
QUIRAN_XML(ve, "ve");
QUIRAN_XML(vv, "vv");
QUIRAN_XML(pe, "pe");
QUIRAN_XML(p0, "p0");
QUIRAN_XML(vnpa, "vnpa");
QUIRAN_XML(n, "n");
QUIRAN_XML(wz, "wz");
QUIRAN_XML(pSoll, "pSoll");
QUIRAN_XML(vskw, "vskw");
QUIRAN_XML(v, "v");
QUIRAN_XML(hSoll, "hSoll");
QUIRAN_XML(dmSoll, "dmSoll");
QUIRAN_XML(magWahl, "magWahl");
QUIRAN_XML(einsatzbereich, "einsatzbereich");
QUIRAN_XML(auslegenFuer, "auslegenFuer");
QUIRAN_XML(dsAusgewaehlt, "dsAusgewaehlt");
QUIRAN_XML(ergebnisAlternative, "ergebnisAlternative");
QUIRAN_XML(magPreis, "magPreis");
QUIRAN_XML(region, "region");
QUIRAN_XML(entschlammung, "entschlammung");
QUIRAN_XML(entschlSchutzAnlage, "entschlSchutzAnlage");
QUIRAN_XML(entschlSchutzErzeuger, "entschlSchutzErzeuger");
QUIRAN_XML(entschlSchutzDurchGewaehlt, "entschlSchutzDurchGewaehlt");
QUIRAN_XML(glycol, "glycol");
QUIRAN_XML(wasserSoll, "wasserSoll");
QUIRAN_XML(pnsp, "pnsp");
QUIRAN_XML(pst, "pst");
QUIRAN_XML(temp, "temp");
QUIRAN_XML(stb, "stb");
QUIRAN_XML(dhSoll, "dhSoll");
QUIRAN_XML(dhSollWirk, "dhSollWirk");
QUIRAN_XML(vGes, "vGes");
QUIRAN_XML(swkiFaktor, "swkiFaktor");
QUIRAN_XML(qMini, "qMini");
QUIRAN_XML(qGes, "qGes");
QUIRAN_XML(mehrPumpen, "mehrPumpen");
QUIRAN_XML(laermschutz, "laermschutz");
QUIRAN_XML(trinkwassernetz, "trinkwassernetz");
QUIRAN_XML(enthaertung, "enthaertung");
QUIRAN_XML(autoBetriebNachspStoer, "autoBetriebNachspStoer");
QUIRAN_XML(dsGruppe, "dsGruppe");
QUIRAN_XML(besteLoesung, "besteLoesung");
QUIRAN_XML(grundpreis, "grundpreis");
QUIRAN_XML(entgasungGewaehlt, "entgasungGewaehlt");
QUIRAN_XML(dsWahlPumpe, "dsWahlPumpe");
QUIRAN_XML(dsWahlKompressor, "dsWahlKompressor");
QUIRAN_XML(dsPreisPumpe, "dsPreisPumpe");
QUIRAN_XML(dsPreisKompressor, "dsPreisKompressor");
QUIRAN_XML(dsTypAuswahl, "dsTypAuswahl");

// Accessory records.
namespace Zubehoer {
QUIRAN_XML(tsb, "tsb");
QUIRAN_XML(artikelnr, "artikelnr");
QUIRAN_XML(groesse, "groesse");
QUIRAN_XML(bezeichnung, "bezeichnung");
QUIRAN_XML(anzahl, "anzahl");
QUIRAN_XML(magZubehoer, "magZubehoer");
QUIRAN_XML(zubehoer, "zubehoer");
QUIRAN_XML(undrolisErforderlich, "undrolisErforderlich");
} // namespace Zubehoer

// Degassing units.
namespace Undrolis {
QUIRAN_XML(undrolisArray, "undrolisArray");
QUIRAN_XML(undrolis, "undrolis");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(preis, "preis");
QUIRAN_XML(exportpreis, "exportpreis");
QUIRAN_XML(mag, "mag");
QUIRAN_XML(glycol, "glycol");
QUIRAN_XML(anlagenvolumen, "anlagenvolumen");
QUIRAN_XML(temperatur, "temperatur");
QUIRAN_XML(enddruck, "enddruck");
QUIRAN_XML(mindruck, "mindruck");
QUIRAN_XML(zulBetrUeberdr, "zulBetrUeberdr");
} // namespace Undrolis

// Softening units.
namespace JorvAsen {
QUIRAN_XML(jorvAsenArray, "jorvAsenArray");
QUIRAN_XML(jorvAsen, "jorvAsen");
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(bezeichnung, "bezeichnung");
QUIRAN_XML(dhSoll, "dhSoll");
QUIRAN_XML(patronen, "patronen");
QUIRAN_XML(nachspeisung, "nachspeisung");
QUIRAN_XML(preis, "preis");
} // namespace JorvAsen

// What an air and a dirt separator both hold.
namespace Abscheider {
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(bezeichnung, "bezeichnung");
QUIRAN_XML(anzahl, "anzahl");
QUIRAN_XML(groesse, "groesse");
QUIRAN_XML(preis, "preis");
QUIRAN_XML(bereich, "bereich");
QUIRAN_XML(erzeugerNr, "erzeugerNr");
} // namespace Abscheider

// Air separators.
namespace Ulmek {
using namespace Abscheider;
QUIRAN_XML(ulmekArray, "ulmekArray");
QUIRAN_XML(ulmek, "ulmek");
} // namespace Ulmek

// Dirt separators.
namespace Plomik {
using namespace Abscheider;
QUIRAN_XML(plomikArray, "plomikArray");
QUIRAN_XML(plomik, "plomik");
QUIRAN_XML(zusatzMagnet, "zusatzMagnet");
QUIRAN_XML(zusatzMagnetPreis, "zusatzMagnetPreis");
} // namespace Plomik

// Make-up.
namespace Nachspeisung {
QUIRAN_XML(nachspeisung, "nachspeisung");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(artikel, "artikel");
QUIRAN_XML(preis, "preis");
QUIRAN_XML(nachspeisungNauvrel, "nachspeisungNauvrel");
} // namespace Nachspeisung

// Vessel solutions.
namespace Mag {
QUIRAN_XML(magLoesung, "magLoesung");
QUIRAN_XML(magGrundLoesung, "magGrundLoesung");
QUIRAN_XML(magArray, "magArray");
QUIRAN_XML(mag, "mag");
QUIRAN_XML(anzahl, "anzahl");
QUIRAN_XML(magArt, "magArt");
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(volumen, "volumen");
QUIRAN_XML(magArtID, "magArtID");
QUIRAN_XML(vMax, "vMax");
QUIRAN_XML(betriebsdruck, "betriebsdruck");
QUIRAN_XML(sicherheitsventil, "sicherheitsventil");
QUIRAN_XML(hoehe, "hoehe");
QUIRAN_XML(durchmesser, "durchmesser");
QUIRAN_XML(vorgaenger, "vorgaenger");
QUIRAN_XML(nachfolger, "nachfolger");
QUIRAN_XML(turboventil, "turboventil");
QUIRAN_XML(anschlussgroesse, "anschlussgroesse");
QUIRAN_XML(gp, "gp");
QUIRAN_XML(gpExport, "gpExport");
QUIRAN_XML(gv, "gv");
QUIRAN_XML(kappenventil, "kappenventil");
QUIRAN_XML(preis, "preis");
QUIRAN_XML(spracheID, "spracheID");
QUIRAN_XML(alternativeIndex, "alternativeIndex");
QUIRAN_XML(alternativenGesamt, "alternativenGesamt");
QUIRAN_XML(magMsrEnabled, "magMsrEnabled");
QUIRAN_XML(magMsr, "magMsr");
} // namespace Mag

// Station solutions.
namespace Ds {
QUIRAN_XML(dsPumpeLoesung, "dsPumpeLoesung");
QUIRAN_XML(dsKompressorLoesung, "dsKompressorLoesung");
QUIRAN_XML(dsDorviWaermedaemmung, "dsDorviWaermedaemmung");
QUIRAN_XML(dsDorviMitSteuergefaess, "dsDorviMitSteuergefaess");
QUIRAN_XML(dsStandardArrDorviSteuergefaess, "dsStandardArrDorviSteuergefaess");
QUIRAN_XML(dsArray, "dsArray");
QUIRAN_XML(ds, "ds");
QUIRAN_XML(magArtID, "magArtID");
QUIRAN_XML(bezeichnung, "bezeichnung");
QUIRAN_XML(bezeichnungFuerBS, "bezeichnungFuerBS");
QUIRAN_XML(artikelNr, "artikelNr");
QUIRAN_XML(anrID, "anrID");
QUIRAN_XML(p0, "p0");
QUIRAN_XML(pAus, "pAus");
QUIRAN_XML(pumpengruppe, "pumpengruppe");
QUIRAN_XML(isPumpe, "isPumpe");
QUIRAN_XML(preis, "preis");
QUIRAN_XML(druckanstieg, "druckanstieg");
QUIRAN_XML(kennlinienWmf, "kennlinienWmf");
QUIRAN_XML(bsv, "bsv");
QUIRAN_XML(bs, "bs");
QUIRAN_XML(arrSteuergefaess, "arrSteuergefaess");
QUIRAN_XML(dsMsrEnabled, "dsMsrEnabled");
QUIRAN_XML(dsMsr, "dsMsr");
} // namespace Ds
} // namespace XmlAuslegung

namespace XmlMsr {
QUIRAN_XML(msr, "msr");
QUIRAN_XML(forDS, "forDS");
QUIRAN_XML(erweiterungsmodul, "erweiterungsmodul");
QUIRAN_XML(membranbruchmelder, "membranbruchmelder");
QUIRAN_XML(busmodul, "busmodul");
QUIRAN_XML(wasserzaehler, "wasserzaehler");
QUIRAN_XML(elektroKapazitaetsermittlung, "elektroKapazitaetsermittlung");
QUIRAN_XML(verschneideEinrichtung, "verschneideEinrichtung");
QUIRAN_XML(startWithTuspelandor, "startWithTuspelandor");
} // namespace XmlMsr

// The degassing-only part: its one input element and what it holds. The predecessor import writes the
// same names.
namespace XmlNurEntgasung {
QUIRAN_XML(eingabe, "eingabe");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(drucksystemGewaehlt, "drucksystemGewaehlt");
QUIRAN_XML(ruecklauf, "ruecklauf");
QUIRAN_XML(frostschutz, "frostschutz");
QUIRAN_XML(mindestbetrieb, "mindestbetrieb");
QUIRAN_XML(ansprech, "ansprech");
QUIRAN_XML(anlagenend, "anlagenend");
QUIRAN_XML(trinkwasser, "trinkwasser");
QUIRAN_XML(ansprechManuell, "ansprechManuell");
QUIRAN_XML(anlagenendManuell, "anlagenendManuell");
} // namespace XmlNurEntgasung

// The water-heater part: its four input elements and what they hold. The predecessor import writes the
// same names.
namespace XmlWassererwaermer {
QUIRAN_XML(erwaermer, "erwaermer");
QUIRAN_XML(leistung, "leistung");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(volumenstrom, "volumenstrom");
QUIRAN_XML(temperaturen, "temperaturen");
QUIRAN_XML(wasserMaxTemperatur, "wasserMaxTemperatur");
QUIRAN_XML(wasserMinTemperatur, "wasserMinTemperatur");
QUIRAN_XML(ausdehnung, "ausdehnung");
QUIRAN_XML(druecke, "druecke");
QUIRAN_XML(ruhedruck, "ruhedruck");
QUIRAN_XML(ansprechdruck, "ansprechdruck");
QUIRAN_XML(vordruck, "vordruck");
QUIRAN_XML(anforderungen, "anforderungen");
QUIRAN_XML(hoehe, "hoehe");
QUIRAN_XML(durchmesser, "durchmesser");
} // namespace XmlWassererwaermer

// The underfloor-heating rows of a circuit: a heating plant's consumer and the separate system circuit.
namespace XmlHeizflaechen {
QUIRAN_XML(heizkreise, "heizkreise");
QUIRAN_XML(heizflaeche, "heizflaeche");
QUIRAN_XML(durchmesser, "durchmesser");
QUIRAN_XML(abstand, "abstand");
QUIRAN_XML(flaeche, "flaeche");
QUIRAN_XML(inhalt, "inhalt");
} // namespace XmlHeizflaechen

// The separate system circuit: its temperatures and water contents and what they hold (its pressures are
// the heating plant's element). The predecessor import writes the same names.
namespace XmlSystemkreis {
QUIRAN_XML(temperaturen, "temperaturen");
QUIRAN_XML(vorlauf, "vorlauf");
QUIRAN_XML(ruecklauf, "ruecklauf");
QUIRAN_XML(primaer, "primaer");
QUIRAN_XML(frostschutz, "frostschutz");
QUIRAN_XML(stb, "stb");
QUIRAN_XML(ausdehnung, "ausdehnung");
QUIRAN_XML(wasserinhalte, "wasserinhalte");
QUIRAN_XML(erzeugerleistung, "erzeugerleistung");
QUIRAN_XML(gesamtinhalt, "gesamtinhalt");
QUIRAN_XML(volumenbestimmungBekannt, "volumenbestimmungBekannt");
QUIRAN_XML(fbhTypGewaehlt, "fbhTypGewaehlt");
QUIRAN_XML(gesamtHkFBH, "gesamtHkFBH");
QUIRAN_XML(gesamtAnbindeleitung, "gesamtAnbindeleitung");
QUIRAN_XML(sonstigerInhalt, "sonstigerInhalt");
QUIRAN_XML(anbindeleitungen, "anbindeleitungen");
QUIRAN_XML(leitung, "leitung");
QUIRAN_XML(durchmesser, "durchmesser");
QUIRAN_XML(laenge, "laenge");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(anbindGesamtInhalt, "anbindGesamtInhalt");
} // namespace XmlSystemkreis

// The pressure-boosting part: its three input elements, what they hold, and the elements of its two
// sizings. The predecessor import writes the same names.
namespace XmlDruckerhoehung {
QUIRAN_XML(eingabe, "eingabe");
QUIRAN_XML(pumpenanzahl, "pumpenanzahl");
QUIRAN_XML(volumenstrom, "volumenstrom");
QUIRAN_XML(pumpenleistung, "pumpenleistung");
QUIRAN_XML(pumpenregelung, "pumpenregelung");
QUIRAN_XML(anschlussleitungGewaehlt, "anschlussleitungGewaehlt");
QUIRAN_XML(zuleitungUnmittelbar, "zuleitungUnmittelbar");
QUIRAN_XML(berechnungsart, "berechnungsart");
QUIRAN_XML(bevorratungsmenge, "bevorratungsmenge");
QUIRAN_XML(druecke, "druecke");
QUIRAN_XML(minVersorgung, "minVersorgung");
QUIRAN_XML(maxVersorgung, "maxVersorgung");
QUIRAN_XML(maxFoerderhoehe, "maxFoerderhoehe");
QUIRAN_XML(einschalt, "einschalt");
QUIRAN_XML(ausschalt, "ausschalt");
QUIRAN_XML(ausschaltManuell, "ausschaltManuell");
QUIRAN_XML(anforderungen, "anforderungen");
QUIRAN_XML(wasserspeicherDruckseite, "wasserspeicherDruckseite");
QUIRAN_XML(wasserspeicherSaugseite, "wasserspeicherSaugseite");
QUIRAN_XML(anlageNachDin1988, "anlageNachDin1988");
QUIRAN_XML(hoehe, "hoehe");
QUIRAN_XML(durchmesser, "durchmesser");
QUIRAN_XML(saugseitigesErgebnis, "saugseitigesErgebnis");
QUIRAN_XML(druckseitigesErgebnis, "druckseitigesErgebnis");
} // namespace XmlDruckerhoehung

// The solar plant: its four input elements and what they hold. The predecessor import writes the same
// names.
namespace XmlSolaranlage {
QUIRAN_XML(temperaturen, "temperaturen");
QUIRAN_XML(stillstand, "stillstand");
QUIRAN_XML(frostschutz, "frostschutz");
QUIRAN_XML(minSystemtemp, "minSystemtemp");
QUIRAN_XML(verdampfung, "verdampfung");
QUIRAN_XML(verdampfungManuell, "verdampfungManuell");
QUIRAN_XML(druecke, "druecke");
QUIRAN_XML(statisch, "statisch");
QUIRAN_XML(druckdiffUmwaelz, "druckdiffUmwaelz");
QUIRAN_XML(mindestbetrieb, "mindestbetrieb");
QUIRAN_XML(ansprech, "ansprech");
QUIRAN_XML(anlagenend, "anlagenend");
QUIRAN_XML(expertenmodus, "expertenmodus");
QUIRAN_XML(mindestbetriebManuell, "mindestbetriebManuell");
QUIRAN_XML(ansprechManuell, "ansprechManuell");
QUIRAN_XML(anlagenendManuell, "anlagenendManuell");
QUIRAN_XML(system, "system");
QUIRAN_XML(kollektorinhalt, "kollektorinhalt");
QUIRAN_XML(kollektorflaeche, "kollektorflaeche");
QUIRAN_XML(rohrleitungsinhalt, "rohrleitungsinhalt");
QUIRAN_XML(pufferspeicher, "pufferspeicher");
QUIRAN_XML(sonstigerInhalt, "sonstigerInhalt");
QUIRAN_XML(uebertragerinhalt, "uebertragerinhalt");
QUIRAN_XML(kollektoren, "kollektoren");
QUIRAN_XML(kollektorElement, "kollektorElement");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(flaeche, "flaeche");
QUIRAN_XML(inhaltManuell, "inhaltManuell");
QUIRAN_XML(inhalt, "inhalt");
QUIRAN_XML(anforderungen, "anforderungen");
QUIRAN_XML(membranschutzGewaehlt, "membranschutzGewaehlt");
QUIRAN_XML(hoehe, "hoehe");
QUIRAN_XML(durchmesser, "durchmesser");
} // namespace XmlSolaranlage

// The heat exchanger: its input with one element per side, and the stored plate and gasket choices.
namespace XmlWaermeuebertrager {
QUIRAN_XML(eingabe, "eingabe");
QUIRAN_XML(leistung, "leistung");
QUIRAN_XML(parallel, "parallel");
QUIRAN_XML(inReihe, "inReihe");
QUIRAN_XML(optFoulingFactor, "optFoulingFactor");
QUIRAN_XML(surfaceMargin, "surfaceMargin");
QUIRAN_XML(foulingFactor, "foulingFactor");
QUIRAN_XML(berechnungsart, "berechnungsart");
QUIRAN_XML(temperaturSystem, "temperaturSystem");
QUIRAN_XML(s1s2, "s1s2");
QUIRAN_XML(s3s4, "s3s4");
QUIRAN_XML(expertenmodus, "expertenmodus");
QUIRAN_XML(mediumWert, "mediumWert");
QUIRAN_XML(subMediumWert, "subMediumWert");
QUIRAN_XML(konzentration, "konzentration");
QUIRAN_XML(eintrittstemperatur, "eintrittstemperatur");
QUIRAN_XML(austrittstemperatur, "austrittstemperatur");
QUIRAN_XML(durchfluss, "durchfluss");
QUIRAN_XML(druckverlust, "druckverlust");
QUIRAN_XML(pressureIn, "pressureIn");
QUIRAN_XML(massflow, "massflow");
QUIRAN_XML(optMassflow, "optMassflow");
QUIRAN_XML(platten, "platten");
QUIRAN_XML(plateFamilyID, "plateFamilyID");
QUIRAN_XML(plateMaterialID, "plateMaterialID");
QUIRAN_XML(plateThicknessID, "plateThicknessID");
QUIRAN_XML(plateChevronTypeID, "plateChevronTypeID");
QUIRAN_XML(plateGroupID, "plateGroupID");
QUIRAN_XML(plate1ID, "plate1ID");
QUIRAN_XML(plate2ID, "plate2ID");
QUIRAN_XML(gasketMaterialID, "gasketMaterialID");
QUIRAN_XML(gasketTypeID, "gasketTypeID");
QUIRAN_XML(gasketFixingID, "gasketFixingID");
QUIRAN_XML(gewaehltArtNr, "gewaehltArtNr");
} // namespace XmlWaermeuebertrager

// The result the predecessor program generation had chosen.
namespace XmlQuiran4 {
QUIRAN_XML(quiran4Ergebnis, "quiran4Ergebnis");
QUIRAN_XML(vorhanden, "vorhanden");
QUIRAN_XML(typ, "typ");
QUIRAN_XML(volumen, "volumen");
QUIRAN_XML(anzahl, "anzahl");
} // namespace XmlQuiran4

// ---- The parts at a glance --------------------------------------------------------------------------

// A text id with the text shown when the language tables lack it (UTF-8); id 0 stands for no text.
struct t_Textvorgabe {
    int id = 0;
    const char* vorgabe = "";
};

inline t_LocalizedString lokalisiert(const t_Textvorgabe& t) {
    return {t.id, QString::fromUtf8(t.vorgabe)};
}

// What the shared code (loading, output, offer articles) asks of a part without naming it: one row per
// part, in the parts' fixed order of writing, creating, visiting and release.
struct t_ProgrammteilZeile {
    t_enumProgrammteil teil;
    // The area key of the part's element in a project file.
    QLatin1String bereich;
    // The part's name in load messages.
    t_Textvorgabe name;
    // The short overview's headline, which names the part as its language declines it.
    t_Textvorgabe kurzuebersicht;
    // Whether the printout, the text report and GAEB list the part's articles.
    bool artikelliste;
    // The headings of the article groups that protect the system (or the net) and a generator. A
    // numbered part adds the generator's running number, and marks a system group after the first as
    // the alternative; a part with no generator heading has no generator groups.
    t_Textvorgabe absicherungSystem;
    t_Textvorgabe absicherungErzeuger;
    bool nummeriert;
    // The part's usage key (UTF-8) and its number in the offer database; empty for a part that keeps
    // no offer record.
    const char* angebotEinsatz;
    int angebotEinsatzbereich;
    // Whether the output page offers the data-list layout and the drawing as DXF.
    bool datenliste;
    bool dxf;
};

inline constexpr t_ProgrammteilZeile PROGRAMMTEILE[] = {
    {HEIZUNGSANLAGE,
     XmlBereich::heizungsanlage,
     {497, "Heizungsanlage"},
     {11530, "Kurzübersicht Heizungsanlage"},
     true,
     {203, "Absicherung System/Netz"},
     {201, "Absicherung des Wärmeerzeugers"},
     true,
     "A_HEIZ",
     1,
     true,
     true},
    {SCHNELLAUSLEGUNG,
     XmlBereich::schnellauslegung,
     {914, "Schnell-Auslegung"},
     {11531, "Kurzübersicht Schnellauslegung"},
     false,
     {203, "Absicherung System/Netz"},
     {201, "Absicherung des Wärmeerzeugers"},
     true,
     "",
     0,
     true,
     false},
    {NUR_ENTGASUNG,
     XmlBereich::nurEntgasung,
     {717, "Nur Entgasung"},
     {11532, "Kurzübersicht Nur Entgasung"},
     true,
     {415, "Deaeration and make-up"},
     {},
     false,
     "A_ENTG",
     99,
     true,
     false},
    {WASSERERWAERMER,
     XmlBereich::wassererwaermer,
     {2217, "Wassererwärmer"},
     {11533, "Kurzübersicht Wassererwärmer"},
     true,
     {199, "Protection for the hot water heater"},
     {},
     false,
     "A_TWW",
     3,
     true,
     false},
    {SYSTEMKREIS,
     XmlBereich::systemkreis,
     {2216, "getr. Systemkreis"},
     {11534, "Kurzübersicht getrennter Systemkreis"},
     true,
     {200, "Protection for the isolated system circuit"},
     {},
     false,
     "A_ZSK",
     7,
     true,
     false},
    {KALTWASSERNETZ,
     XmlBereich::kaltwassernetz,
     {2231, "Kühlwassernetz"},
     {11535, "Kurzübersicht Kühlwassernetz"},
     true,
     {202, "Absicherung Kalt-/Kühlwasseranlage"},
     {197, "Absicherung der Kältemaschine"},
     true,
     "A_KÄLTE",
     1,
     true,
     false},
    {SOLARANLAGE,
     XmlBereich::solaranlage,
     {2268, "Solaranlage"},
     {11536, "Kurzübersicht Solaranlage"},
     true,
     {198, "Absicherung der Solaranlage"},
     {198, "Absicherung der Solaranlage"},
     false,
     "A_SOLAR",
     26,
     true,
     false},
    {DRUCKERHOEHUNG,
     XmlBereich::druckerhoehung,
     {369, "Druckerhöhung"},
     {11537, "Kurzübersicht Druckerhöhung"},
     true,
     // The pressure side's vessel heads the first group, the suction side's the second.
     {381, "Expansion vessel on pressure side"},
     {908, "Expansion vessel on pump suction side"},
     false,
     "A_DEA",
     6,
     true,
     false},
    {ERDWAERMEQUELLE,
     XmlBereich::erdwaermequelle,
     {3353, "Erdwärmequelle"},
     {11538, "Kurzübersicht Erdwärmequelle"},
     true,
     {3354, "Absicherung der Wärmequellenanlage"},
     {3355, "Absicherung der Wärmepumpe"},
     true,
     "A_EWQ",
     47,
     true,
     false},
    {WAERMEUEBERTRAGER,
     XmlBereich::waermeuebertrager,
     {1024, "Wärmeübertrager"},
     {11539, "Kurzübersicht Wärmeübertrager"},
     true,
     {618, "brendalux-Wärmeübertrager"},
     {},
     false,
     "A_WÜ",
     256,
     false,
     false},
};

// The row of a part; none for AUSWAHL and PROJEKTVERWALTUNG.
constexpr const t_ProgrammteilZeile* programmteilZeile(t_enumProgrammteil teil) {
    for (const auto& z : PROGRAMMTEILE)
        if (z.teil == teil)
            return &z;
    return nullptr;
}

// The pages and lists of the parts by the elements that hold them, for load messages; AUSWAHL stands
// for every part. A part's own row comes before the common one.
struct t_ProgrammteilElement {
    t_enumProgrammteil teil;
    QLatin1String tag;
    t_Textvorgabe bereich;
};

inline constexpr t_ProgrammteilElement PROGRAMMTEIL_ELEMENTE[] = {
    {HEIZUNGSANLAGE, XmlHeizung::erzeuger, {1018, "Wärmeerzeuger"}},
    {HEIZUNGSANLAGE, XmlErzeuger::erzeugerListe, {1018, "Wärmeerzeuger"}},
    {HEIZUNGSANLAGE, XmlHeizung::system, {956, "System/Netz"}},
    {HEIZUNGSANLAGE, XmlSystem::verbraucherListe, {3085, "Verbraucher"}},
    {KALTWASSERNETZ, XmlHeizung::erzeuger, {2858, "Kälteerzeuger"}},
    {KALTWASSERNETZ, XmlErzeuger::erzeugerListe, {2858, "Kälteerzeuger"}},
    {KALTWASSERNETZ, XmlHeizung::system, {955, "System"}},
    {SOLARANLAGE, XmlSolaranlage::druecke, {2224, "Drücke"}},
    {SOLARANLAGE, XmlSolaranlage::system, {955, "System"}},
    {SOLARANLAGE, XmlSolaranlage::kollektoren, {3000, "Kollektoren"}},
    {ERDWAERMEQUELLE, XmlErdwaermequelle::waermepumpen, {3358, "Wärmepumpen"}},
    {ERDWAERMEQUELLE, XmlErzeuger::erzeugerListe, {3358, "Wärmepumpen"}},
    {ERDWAERMEQUELLE, XmlHeizung::system, {3390, "Wärmequellenanlage"}},
    {ERDWAERMEQUELLE, XmlSystem::verbraucherListe, {3360, "Gewinnungssysteme"}},
    {SCHNELLAUSLEGUNG, QLatin1String("sonstigerInput"), {401, "Eingabe"}},
    {SYSTEMKREIS, XmlSystemkreis::wasserinhalte, {1035, "Wasserinhalte"}},
    {SYSTEMKREIS, XmlSystemkreis::anbindeleitungen, {217, "Anbindeleitungen"}},
    {WASSERERWAERMER, XmlWassererwaermer::erwaermer, {1030, "Wassererwärmer"}},
    {WAERMEUEBERTRAGER, XmlWaermeuebertrager::platten, {401, "Eingabe"}},
    {WAERMEUEBERTRAGER, XmlWaermeuebertrager::gewaehltArtNr, {424, "Ergebnis"}},
    {AUSWAHL, XmlHeizung::temperaturen, {966, "Temperaturen"}},
    {AUSWAHL, XmlHeizung::druecke, {365, "Drücke"}},
    {AUSWAHL, XmlHeizung::anforderungen, {2238, "Anforderungen"}},
    {AUSWAHL, XmlNurEntgasung::eingabe, {401, "Eingabe"}},
    {AUSWAHL, XmlSystem::dnListe, {1550, "Rohrleitungen"}},
    {AUSWAHL, XmlHeizung::ergebnisAuslegung, {9324, "gespeicherte Auslegungen"}},
    {AUSWAHL, XmlAuslegung::auslegungsListe, {9324, "gespeicherte Auslegungen"}},
    {AUSWAHL, XmlDruckerhoehung::saugseitigesErgebnis, {9324, "gespeicherte Auslegungen"}},
    {AUSWAHL, XmlDruckerhoehung::druckseitigesErgebnis, {9324, "gespeicherte Auslegungen"}},
    {AUSWAHL, XmlQuiran4::quiran4Ergebnis, {9324, "gespeicherte Auslegungen"}},
};
