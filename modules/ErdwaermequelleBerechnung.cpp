// The geothermal source's manager: its inputs, its one sizing of the whole circuit and the filling-pressure
// table. Its outputs live in ErdwaermequelleAusgabe.cpp.

#include "modules/ErdwaermequelleBerechnung.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzTemperaturen.h"

TErdwaermequelleBerechnung::TErdwaermequelleBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                       const QString& xmlString)
    : TErzeugeranlageBerechnung(toolsObject,
                                {.teil = ERDWAERMEQUELLE,
                                 .bereich = XmlBereich::erdwaermequelle,
                                 .vorgaengerErgebnis = false,
                                 .feste = 1},
                                XmlErdwaermequelle::waermepumpen) {
    inputTemperaturen =
        TKaltwassernetzTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    inputErzeuger =
        TErdwaermequelleWaermepumpen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    // Even loaded after the heat pumps, the system can't see them here: it asks the tools object
    // for this manager, which is not held there until construction is over. The total content used
    // while loading therefore counts only the fields and the other content.
    inputSystem = TErdwaermequelleSystem::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    ladeErgebnisse(xmlString);
}

// Runs the limit checks input by input. The system's water reserve depends on the total content,
// which is made up of field and heat pump contents, so both of those are checked before the system
// is.
void TErdwaermequelleBerechnung::pruefeGeladeneWerte() {
    namespace W = XmlErdwaermequelle;
    inputTemperaturen->pruefeGeladeneWerte(bereich(XmlHeizung::temperaturen));
    inputDruecke->pruefeGeladeneWerte(bereich(XmlHeizung::druecke));
    inputErzeuger->pruefeGeladeneWerte(bereich(W::waermepumpen));
    // The fields' own values are told before the system's.
    TErdwaermequelleSystemElement::pruefeListe(inputSystem->getGewinnungssystemListe(),
                                               bereich(XmlSystem::verbraucherListe));
    inputSystem->pruefeGeladeneWerte(bereich(XmlHeizung::system));
    inputAnforderungen->pruefeGeladeneWerte(bereich(XmlHeizung::anforderungen));
}

TWasservorlageSystem* TErdwaermequelleBerechnung::getWasservorlageSystem() const {
    return inputSystem.get();
}

// The list is cleared before the inputs are tested, so a false result leaves it empty and tv and
// tr untouched. On success the whole circuit's evaporator output comes first, followed by one
// entry per heat pump in list order. Each entry is rounded by itself, so a total of 16.8 with two
// pumps of 8.4 gives 17, 8, 8, and the single entries need not add up to the first.
bool TErdwaermequelleBerechnung::absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                                         QList<double>& leistungen) const {
    Q_UNUSED(fuerEntschlammung);
    leistungen.clear();
    if (!inputTemperaturen || !inputErzeuger)
        return false;
    tv = inputTemperaturen->getVorlauf();
    tr = inputTemperaturen->getRuecklauf();
    // The separators of the source circuit carry what the heat pumps draw from the ground.
    leistungen.append(rundeZuInteger(inputErzeuger->gesamtVerdampferleistung(-1)));
    for (const auto& p : inputErzeuger->getPumpenListe())
        leistungen.append(rundeZuInteger(p->getVerdampferleistung()));
    return true;
}

// ---- The sizing ----------------------------------------------------------------------------------

double TErdwaermequelleBerechnung::nennvolumen() const {
    // The vessel formula is shared with the cold water network. The inputs are read without a null
    // test, so they must be loaded; berechneLoesung asks eingabenBereit() first.
    return TKaltwassernetzBerechnung::berEKkNennvolumen(
        inputDruecke->getAnlagenend(), inputDruecke->getMindestbetrieb(), inputSystem->gesamtinhalt(-1),
        inputTemperaturen->ausdehnung(), inputSystem->getWasservorlage());
}

TAuslegungsWerte TErdwaermequelleBerechnung::auslegungsWerte() const {
    const TKaltwassernetzTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungDruecke* D = inputDruecke.get();
    const TErdwaermequelleWaermepumpen* P = inputErzeuger.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    const double V = inputSystem->gesamtinhalt(-1);
    const double p0 = D->getMindestbetrieb();

    TAuslegungsWerte w;
    w.auslegenFuer = ERDWAERMEQUELLE;
    w.einsatz = EINSATZBEREICH_ERDWAERMEQUELLE;
    w.eMagNennVolumen_Vol = nennvolumen();
    // Expansion and reserve are percentages of the content: 500 l at 2 % give 10 l. Both use the
    // same unrounded V as the nominal volume.
    w.ausdehnungsvolumen_cVe = V * T->ausdehnung() / 100.0;
    w.vorlage_cVv = V * inputSystem->getWasservorlage() / 100.0;
    // Has to stand before the make-up pressure is set below, which then has the last word: a p0 of
    // 1.0 bar gives 2.5 bar.
    uebernimmDruecke(w, *D, *A);
    // The source's make-up stands a fixed 1.5 bar above p0, whatever the pressures page proposes.
    w.nachspeise_cPnsp = p0 + 1.5;
    w.ausdehnung_cN = T->ausdehnung();
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = V;
    w.volumenstrom_cQvskw = P->gesamtHeizleistung(-1);
    w.cSTB = 90.0;
    w.temperatur_cTemp = T->getRuecklauf();
    // Only whether there is antifreeze is passed on here, not its share; any share above 0 sets
    // the flag.
    w.frostschutz_cGlycol = istGroesser(T->getFrostschutz(), 0.0);
    w.mehrPumpen = KEINE;
    w.mindestLeistung = rundeZuInteger(P->mindestHeizleistung());
    w.erzeugerLeistung = rundeZuInteger(P->gesamtHeizleistung(-1));
    uebernimmStationsoptionen(w, *A);
    return w;
}

// If the inputs are not ready, an existing sizing stays as it is. A sizing is kept as long as its
// values are unchanged, so auslegungsWerte must depend on the inputs alone; a value that differed
// from call to call would cost the user the choice made in it.
void TErdwaermequelleBerechnung::berechneLoesung() {
    if (!eingabenBereit())
        return;
    const TAuslegungsWerte w = auslegungsWerte();
    pflegeAuslegung(tools, auslegung, w);
}

// The vessel figures come from the last sizing, but temperatures, pressure and content are read
// from the current inputs. After an input has changed, berechneLoesung has to run first, or the
// table mixes old and new values.
t_arrFuelldruck TErdwaermequelleBerechnung::fuelldrucktabelle(bool manualDsGewaehlt,
                                                              bool dsAusgewaehlt) const {
    Q_UNUSED(manualDsGewaehlt);
    Q_UNUSED(dsAusgewaehlt);
    TAusdehnungAuslegung* W = auslegung.get();
    if (!W)
        return {};
    const TKaltwassernetzTemperaturen* T = inputTemperaturen.get();
    return TKaltwassernetzBerechnung::fuelldrucktabelleMag(
        T->getSystemMin(), T->getSystemMax(), T->getFrostschutz(), inputDruecke->getMindestbetrieb(),
        W->magZusaetzlichesWasser(), W->magGVolumen(), inputSystem->gesamtinhalt(-1),
        W->magWasservorlageInh());
}

// Both flags are ignored by the table, so forDS does not change the result. The 0.0 stands for "no
// sizing yet" and is not a calculated pressure.
double TErdwaermequelleBerechnung::fuelldruck(bool forDS) const {
    const t_arrFuelldruck tabelle = fuelldrucktabelle(true, forDS);
    return tabelle.isEmpty() ? 0.0 : tabelle.constFirst().fuelldruck;
}

// ---- The shared result pages ----------------------------------------------------------------------

TErdwaermequelleBerechnung* erdwaermequelleDesProjekts(const TQuiranTools* tools) {
    return tools ? tools->getErdwaermequelle() : nullptr;
}
