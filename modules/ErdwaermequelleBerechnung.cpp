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
    : TErgebnisteilBerechnung(toolsObject, {.teil = ERDWAERMEQUELLE,
                                            .bereich = XmlBereich::erdwaermequelle,
                                            .vorgaengerErgebnis = false,
                                            .feste = 1}),
      FTemperaturen(eingabe<TKaltwassernetzTemperaturen>()), FDruecke(eingabe<TAusdehnungDruecke>()),
      FWaermepumpen(eingabe<TErdwaermequelleWaermepumpen>()), FSystem(eingabe<TErdwaermequelleSystem>()),
      FAnforderungen(eingabe<TAusdehnungAnforderungen>()), FAuslegung(auslegungsplatz(0)) {
    FTemperaturen =
        TKaltwassernetzTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    FDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    FWaermepumpen =
        TErdwaermequelleWaermepumpen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    FSystem = TErdwaermequelleSystem::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    FAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, ERDWAERMEQUELLE);
    ladeErgebnisse(xmlString);
}

void TErdwaermequelleBerechnung::pruefeGeladeneWerte() {
    namespace W = XmlErdwaermequelle;
    const auto bereich = [](QLatin1String tag) { return bereichDesElements(ERDWAERMEQUELLE, QString(tag)); };
    FTemperaturen->pruefeGeladeneWerte(bereich(XmlHeizung::temperaturen));
    FDruecke->pruefeGeladeneWerte(bereich(XmlHeizung::druecke));
    using P = TErdwaermequelleWaermepumpenElement;
    for (const auto& pumpe : FWaermepumpen->getPumpenListe()) {
        P* p = pumpe.get();
        bringeInGrenzen(bereich(W::waermepumpen),
                        {{W::heizleistung, [p] { return p->getHeizleistung(); }, P::GRENZEN_HEIZLEISTUNG,
                          [p](double v) { p->setHeizleistung(v); }},
                         {XmlErzeuger::inhalt, [p] { return p->getInhalt(); }, P::GRENZEN_INHALT,
                          [p](double v) { p->setInhalt(v); }}});
    }
    using E = TErdwaermequelleSystemElement;
    for (const auto& feld : FSystem->getGewinnungssystemListe()) {
        E* e = feld.get();
        bringeInGrenzen(bereich(XmlSystem::verbraucherListe),
                        {{W::sondenzahl, [e] { return double(e->getSondenzahl()); }, E::GRENZEN_SONDENZAHL,
                          [e](double v) { e->setSondenzahl(doubleToIntSafe(v)); }},
                         {W::sondentiefe, [e] { return double(e->getSondentiefe()); }, E::GRENZEN_SONDENTIEFE,
                          [e](double v) { e->setSondentiefe(doubleToIntSafe(v)); }},
                         {W::rohrlaenge, [e] { return double(e->getRohrlaenge()); }, E::GRENZEN_ROHRLAENGE,
                          [e](double v) { e->setRohrlaenge(doubleToIntSafe(v)); }},
                         {XmlSystem::inhalt, [e] { return e->getInhalt(); }, E::GRENZEN_INHALT,
                          [e](double v) { e->setInhalt(v); }}});
    }
    FSystem->pruefeGeladeneWerte(bereich(XmlHeizung::system));
    FAnforderungen->pruefeGeladeneWerte(bereich(XmlHeizung::anforderungen));
}

void TErdwaermequelleBerechnung::setNeueAnforderungen(
    std::unique_ptr<TAusdehnungAnforderungen> anforderungen) {
    ersetzeEingabe(FAnforderungen, std::move(anforderungen));
}

TWasservorlageSystem* TErdwaermequelleBerechnung::getWasservorlageSystem() const {
    return FSystem.get();
}

bool TErdwaermequelleBerechnung::absicherungFuerZubehoer(bool fuerEntschlammung, double& tv, double& tr,
                                                         QList<double>& leistungen) const {
    Q_UNUSED(fuerEntschlammung);
    leistungen.clear();
    if (!FTemperaturen || !FWaermepumpen)
        return false;
    tv = FTemperaturen->getVorlauf();
    tr = FTemperaturen->getRuecklauf();
    // The separators of the source circuit carry what the heat pumps draw from the ground.
    leistungen.append(rundeZuInteger(FWaermepumpen->gesamtVerdampferleistung(-1)));
    for (const auto& p : FWaermepumpen->getPumpenListe())
        leistungen.append(rundeZuInteger(p->getVerdampferleistung()));
    return true;
}

// ---- The sizing ----------------------------------------------------------------------------------

double TErdwaermequelleBerechnung::nennvolumen() const {
    return TKaltwassernetzBerechnung::berEKkNennvolumen(
        FDruecke->getAnlagenend(), FDruecke->getMindestbetrieb(), FSystem->gesamtinhalt(-1),
        FTemperaturen->ausdehnung(), FSystem->getWasservorlage());
}

TAuslegungsWerte TErdwaermequelleBerechnung::auslegungsWerte() const {
    const TKaltwassernetzTemperaturen* T = FTemperaturen.get();
    const TAusdehnungDruecke* D = FDruecke.get();
    const TErdwaermequelleWaermepumpen* P = FWaermepumpen.get();
    const TAusdehnungAnforderungen* A = FAnforderungen.get();
    const double V = FSystem->gesamtinhalt(-1);
    const double p0 = D->getMindestbetrieb();

    TAuslegungsWerte w;
    w.auslegenFuer = ERDWAERMEQUELLE;
    w.einsatz = EINSATZBEREICH_ERDWAERMEQUELLE;
    w.eMagNennVolumen_Vol = nennvolumen();
    w.ansprechdruckSV_cP = D->getAnsprech();
    w.hoehe_h = A->getHoehe();
    w.durchmesser_dm = A->getDurchmesser();
    w.mindestBetrieb_cP0 = p0;
    w.nachspeise_cPnsp = p0 + 1.5;
    w.anlagenEnd_cPe = D->getAnlagenend();
    w.ausdehnung_cN = T->ausdehnung();
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = V;
    w.volumenstrom_cQvskw = P->gesamtHeizleistung(-1);
    w.cSTB = 90.0;
    w.temperatur_cTemp = T->getRuecklauf();
    w.frostschutz_cGlycol = istGroesser(T->getFrostschutz(), 0.0);
    w.statischerDruck_pst = D->getStatisch();
    w.mehrPumpen = KEINE;
    w.mindestLeistung = rundeZuInteger(P->mindestHeizleistung());
    w.erzeugerLeistung = rundeZuInteger(P->gesamtHeizleistung(-1));
    TKaltwassernetzBerechnung::uebernimmStationsoptionen(w, *A);
    return w;
}

void TErdwaermequelleBerechnung::berechneLoesung() {
    TAusdehnungAnforderungen* A = FAnforderungen.get();
    if (!FTemperaturen || !FDruecke || !FWaermepumpen || !FSystem || !A)
        return;
    // A source calculated before its requirements page was ever opened gets the standard requirements.
    if (A->getAnforderungenDasErsteMalGeoeffnet())
        A->firstAnforderungenSetting();
    const TAuslegungsWerte w = auslegungsWerte();
    pflegeAuslegung(tools, FAuslegung, w);
}

t_arrFuelldruck TErdwaermequelleBerechnung::fuelldrucktabelle(bool manualDsGewaehlt,
                                                              bool dsAusgewaehlt) const {
    Q_UNUSED(manualDsGewaehlt);
    Q_UNUSED(dsAusgewaehlt);
    TAusdehnungAuslegung* W = FAuslegung.get();
    if (!W)
        return {};
    const TKaltwassernetzTemperaturen* T = FTemperaturen.get();
    return TKaltwassernetzBerechnung::fuelldrucktabelleMag(
        T->getSystemMin(), T->getSystemMax(), T->getFrostschutz(), FDruecke->getMindestbetrieb(),
        W->magZusaetzlichesWasser(), W->magGVolumen(), FSystem->gesamtinhalt(-1), W->magWasservorlageInh());
}

double TErdwaermequelleBerechnung::fuelldruck(bool forDS) const {
    const t_arrFuelldruck tabelle = fuelldrucktabelle(true, forDS);
    return tabelle.isEmpty() ? 0.0 : tabelle.constFirst().fuelldruck;
}

// ---- The shared result pages ----------------------------------------------------------------------

void TErdwaermequelleBerechnung::berechneErgebnis(bool nurEinzelabsicherung) {
    Q_UNUSED(nurEinzelabsicherung);
    berechneLoesung();
}

TErdwaermequelleBerechnung* erdwaermequelleDesProjekts(const TQuiranTools* tools) {
    return tools ? tools->getErdwaermequelle() : nullptr;
}
