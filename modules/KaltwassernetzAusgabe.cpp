// What the chilled-water network hands to its outputs once it has been calculated: the flat output record,
// the article list and the offer-database record.

#include "modules/KaltwassernetzBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranTools.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"

namespace {

// The offer record has a fixed layout of six generator rows, whatever the plant has. The totals do
// not depend on this number: they are asked of the generator list itself.
constexpr int PELM_ERZEUGER = 6;
// The offer database's measuring points: the filling pressures at 10, 20, ... 70 °C.
constexpr int PELM_MESSPUNKTE = 7;

// The return temperature below which the vessels' membranes need an intermediate vessel against the cold.
constexpr double ZWISCHENGEFAESS_UNTER = 4.0;

} // namespace

// ---- The output record ----------------------------------------------------------------------------

t_Ausgabe_Kaltwassernetz TKaltwassernetzBerechnung::berechneAusgabedaten(bool forPelm) const {
    // The inputs are used below without a null check, so they must have been loaded. Only the
    // sizing W may be missing, which is the state before the first calculation.
    const TKaltwassernetzErzeuger* E = inputErzeuger.get();
    const TKaltwassernetzSystem* S = inputSystem.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    TAusdehnungAuslegung* W = getAuslegung(-1);
    t_Ausgabe_Kaltwassernetz r;

    // For the offer database the loop runs to the fixed six: a plant of two generators still gives
    // six rows, and one of eight gives its first six, while the totals further down still cover
    // eight.
    const int zeilen = forPelm ? PELM_ERZEUGER : E->anzahlElemente();
    for (int i = 0; i < zeilen; ++i) {
        t_AusgabeErzeugerdaten zeile;
        if (const TKaltwassernetzErzeugerElement* e = E->getErzeugerElement(i)) {
            zeile.typ = e->getTypText();
            zeile.leistung = e->getLeistung();
            zeile.inhalt = e->getInhalt();
            zeile.adlKlein = TAusdehnungBerechnung::ausdehnungsleitungen(tools, e->getLeistung(), false);
            zeile.adlGross = TAusdehnungBerechnung::ausdehnungsleitungen(tools, e->getLeistung(), true);
        }
        // The row is appended even when there is no generator at i, so a row's position stays
        // equal to the generator's index and the unused rows keep their default values.
        r.erzeugerDaten.append(zeile);
    }
    r.erzeugerGesamt.leistung = E->gesamtLeistung();
    r.erzeugerGesamt.inhalt = E->gesamtInhalt(0);
    ausdehnungsleitungenGesamt(r.erzeugerGesamt.adlKlein, r.erzeugerGesamt.adlGross);
    // This call takes the rows as well as the totals, so it has to come after both have got their
    // expansion lines. Its condition holds only for exactly one generator without individual
    // protection.
    TAusdehnungBerechnung::einzigeLeitungWieAnlage(
        r.erzeugerDaten, E->anzahlElemente() == 1 && !E->getEinzelabsicherung(), r.erzeugerGesamt);

    r.kuehlregister = S->getVerbraucher();
    r.rohrnetz = S->getRohrnetz();
    r.fernleitungen = S->getFernleitungen();
    r.pufferspeicher = S->getPufferspeicher();
    r.sonstiges = S->getSonstigerInhalt();
    // The offer record asks for the content with 2, the other outputs with -1. The litres of the
    // water reserve and the expansion volume below are worked out from this figure, so they agree
    // with the content shown beside them.
    r.gesamtinhalt = S->gesamterInhalt(forPelm ? 2 : -1);
    r.wasservorlageGewP = S->getWasservorlage();
    // Percent into litres: a reserve of 0.5 % on a content of 2000 l gives 10 l.
    r.wasservorlageGewL = r.wasservorlageGewP / 100.0 * r.gesamtinhalt;
    // Has to run before the expansion volume is worked out, because the next line reads the
    // coefficient from the record and nothing else here fills it.
    uebernimmKreiswerte(r, *inputTemperaturen, *inputDruecke, *A);
    r.ausdehnungsvolumen = r.ausdehnungskoeffizient / 100.0 * r.gesamtinhalt;
    // Degassing is only mentioned together with automatic make-up. Without make-up the shorter
    // text stands alone, even if degassing is switched on.
    if (A->getAutoBetriebNachspeisungStoermeldung()) {
        r.anforderungenStr =
            getLocalizedString(730, QStringLiteral("Druck halten / automatisch Nachspeisen"));
        if (A->getEntgasung())
            r.anforderungenStr += QStringLiteral(" / ") +
                                  getLocalizedString(731, QStringLiteral("zentrale automatische Entgasung"));
    } else {
        r.anforderungenStr = getLocalizedString(320, QStringLiteral("Druck halten / Volumen ausgleichen"));
    }
    // Before the first calculation these four fields keep their defaults. The filling-pressure
    // table below is empty in that case too, so no filling pressure and no table values follow
    // from it.
    if (W) {
        r.wasservorlageEff = W->magWasservorlageEff();
        r.wasservorlageInh = W->magWasservorlageInh();
        r.ds = W->getDSAusgewaehlt();
        r.dorvikenKorrektur = W->dsDorvikenKorrektur();
    }
    // The first false leaves the choice between vessel and station to the sizing itself; the
    // second argument is not read then.
    r.fuelldrucktabelle = fuelldrucktabelle(false, false);
    // With a station selected the table has a single row, so its first row is the station's
    // filling pressure.
    if (r.ds && !r.fuelldrucktabelle.isEmpty())
        r.dsFuelldruck = r.fuelldrucktabelle.constFirst().fuelldruck;
    if (forPelm) {
        // Seven fixed slots are filled by temperature, not by row. A table with rows at 6, 10, 20,
        // 30 and 35 °C fills the slots for 10, 20 and 30; the slots for 40 to 70 get 0, and the
        // rows at 6 and 35 are not handed over.
        for (int k = 1; k <= PELM_MESSPUNKTE; ++k) {
            double druck = 0.0;
            for (const t_Fuelldruckelement& z : r.fuelldrucktabelle)
                if (istGleich(z.fuelltemperatur, 10.0 * k, QUIRAN_EPS)) {
                    druck = z.fuelldruck;
                    break;
                }
            r.messpunkte.append(druck);
        }
    } else {
        // Here each row is taken in the table's order, so the number of values varies with the
        // temperature range.
        for (const t_Fuelldruckelement& z : r.fuelldrucktabelle)
            r.messpunkte.append(z.fuelldruck);
    }
    r.einzelabsicherung = E->getEinzelabsicherung();
    r.einzelabsicherungStr = r.einzelabsicherung ? getLocalizedString(2127, QStringLiteral("Ja"))
                                                 : getLocalizedString(2126, QStringLiteral("Nein"));
    r.wasserhaerte = A->getWasserhaerte(false);
    r.trinkwassernetz = A->getTrinkwassernetz();
    uebernimmErgebnistexte(r, W);
    return r;
}

// ---- The article list -----------------------------------------------------------------------------

void TKaltwassernetzBerechnung::baueArtikelliste(bool nurQuiranArtikel,
                                                 t_ArrQuiranInputDatanormArtikel& liste,
                                                 bool fuerAlternative) {
    // The list is appended in a fixed order: the network's sizing, the cap valves, the network's
    // intermediate vessel, then the articles of each generator. The alternative result repeats the
    // whole sequence behind it.
    TAusdehnungAuslegung* W = getAuslegung(-1);
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    // Before the first calculation there is nothing to list.
    if (!W || !db)
        return;
    const TKaltwassernetzErzeuger* E = inputErzeuger.get();
    const double psv = inputDruecke->getAnsprech();
    // The limit itself is excluded: a return of 3.9 °C adds the vessel, one of 4.0 °C does not.
    const bool zwischengefaess = inputTemperaturen->getRuecklauf() < ZWISCHENGEFAESS_UNTER;
    const bool einzelabsicherung = E->getEinzelabsicherung();
    const auto artikel = [&](const QString& nr, int menge, const QStringList& vorgaben,
                             t_enumDatanormBereich bereich, int nrIfNeeded, int position) {
        db->addDatanormartikel(liste, nr, menge, vorgaben, bereich, nrIfNeeded, position, nurQuiranArtikel,
                               {});
    };

    // This needs to be a named object although nothing reads it later: it lives until the method
    // returns, whereas an unnamed one would be destroyed at the end of this line. The nested call
    // at the end creates its own, which is gone before this one.
    const TAlternativeUmschaltung umschaltung(*db, *W, fuerAlternative);
    W->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, 0);

    TKappenventile ventile = kappenventile(W);
    anhaengenKappenventile(tools, *db, liste, nurQuiranArtikel, ventile);

    if (zwischengefaess) {
        const t_TSB tsb = E->eTSBArtikelnummer(psv);
        artikel(tsb.ArtikelNr, tsb.Anzahl, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 60);
    }

    for (int i = 0; i < E->anzahlElemente(); ++i) {
        const TKaltwassernetzErzeugerElement* e = E->getErzeugerElement(i);
        // Articles count generators from 1, while 0 marks those of the whole network. The sizings,
        // in contrast, are fetched with the index from 0.
        const int nr = i + 1;
        if (einzelabsicherung) {
            // A generator's sizing that is not there yet adds nothing.
            if (TAusdehnungAuslegung* Wi = getAuslegung(i))
                Wi->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_WE_NR, nr);
            if (zwischengefaess) {
                const t_TSB tsb = e->eTSBArtikelnummer(psv);
                artikel(tsb.ArtikelNr, tsb.Anzahl, {}, ABSICHERUNG_WE_NR, nr, 60);
            }
        }
        // Listed for each generator, with or without individual protection. Capacity and set
        // pressure choose the article and are also passed on as its specification.
        artikel(TKaltwassernetzErzeugerElement::berechneFSV(e->getLeistung(), psv), 1,
                {TQuiranDatabaseAccess::vorgabe(e->getLeistung()), TQuiranDatabaseAccess::vorgabe(psv)},
                ABSICHERUNG_WE_NR, nr, 80);
        // A chiller has no boiler: the boiler safety group belongs to the heating plant's generators.
    }

    // The nested call passes true, which makes this condition false there, so the recursion ends
    // after one level and the alternative is appended at most once.
    if (!fuerAlternative && W->isErgebnisAlternative())
        baueArtikelliste(nurQuiranArtikel, liste, true);
}

// ---- Offer database -------------------------------------------------------------------------------

t_PelmKaltwassernetz TKaltwassernetzBerechnung::pelmWerte(const t_Ausgabe_Kaltwassernetz& r) {
    using P = t_PelmKaltwassernetz;
    using A = t_Ausgabe_Kaltwassernetz;
    // Each pair names the target field first and its source second. The names differ in places
    // (maxtemp and maxTemp), and a new column of this kind needs a pair here, or it keeps its
    // default.
    static constexpr auto felder = std::tuple{feld(&P::kuehlregister, &A::kuehlregister),
                                              feld(&P::rohrnetz, &A::rohrnetz),
                                              feld(&P::fernleitungen, &A::fernleitungen),
                                              feld(&P::pufferspeicher, &A::pufferspeicher),
                                              feld(&P::sonstiges, &A::sonstiges),
                                              feld(&P::gesamtinhalt, &A::gesamtinhalt),
                                              feld(&P::wasservorlageP, &A::wasservorlageGewP),
                                              feld(&P::vorlauftemperatur, &A::vorlauftemperatur),
                                              feld(&P::ruecklauftemperatur, &A::ruecklauftemperatur),
                                              feld(&P::minTemp, &A::minTemp),
                                              feld(&P::maxtemp, &A::maxTemp),
                                              feld(&P::ausdehnungskoeffizient, &A::ausdehnungskoeffizient),
                                              feld(&P::frostschutz, &A::frostschutz),
                                              feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck),
                                              feld(&P::anlagenenddruck, &A::anlagenenddruck),
                                              feld(&P::statischerDruck, &A::statischerDruck),
                                              feld(&P::zulaufdruck, &A::zulaufdruck),
                                              feld(&P::ansprechdruckSV, &A::ansprechdruckSV),
                                              feld(&P::durchmesserMax, &A::durchmesserMax),
                                              feld(&P::aufstellhoeheMax, &A::aufstellhoeheMax),
                                              feld(&P::anforderungen, &A::anforderungen),
                                              feld(&P::wasservorlageEff, &A::wasservorlageEff),
                                              feld(&P::wasservorlageInh, &A::wasservorlageInh),
                                              feld(&P::ds, &A::ds),
                                              feld(&P::dorvikenKorrektur, &A::dorvikenKorrektur)};
    P w = angebotssatzAus(r, felder);
    // Rows are lists and do not fit the pairs above, so generators and measuring points are copied
    // separately.
    uebernimmZeilen(w.kaeltemaschine, r.erzeugerDaten);
    w.adlKleinGesamt = r.erzeugerGesamt.adlKlein;
    w.adlGrossGesamt = r.erzeugerGesamt.adlGross;
    uebernimmZeilen(w.messpunkt, r.messpunkte);
    return w;
}

t_PelmSpalten TKaltwassernetzBerechnung::angebotsspalten() {
    // The true matters: it gives the record its six generator rows and seven measuring points.
    // Otherwise their numbers would follow the plant and its temperature range.
    return TQuiranPelm::spalten(pelmWerte(berechneAusgabedaten(true)));
}
