// What the geothermal source hands to its outputs once it has been calculated: the flat output record,
// the article list and the offer-database record.

#include "modules/ErdwaermequelleBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranTools.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzTemperaturen.h"

namespace {

// The return temperature below which the vessels' membranes need an intermediate vessel against the cold.
constexpr double ZWISCHENGEFAESS_UNTER = 4.0;

void haengeAn(QString& text, const QString& teil) {
    if (!text.isEmpty() && !teil.isEmpty())
        text += QStringLiteral(" \\ ");
    text += teil;
}

} // namespace

TRecAusgabeErdwaermequelle TErdwaermequelleBerechnung::berechneAusgabedaten(bool forPelm) const {
    const TErdwaermequelleWaermepumpen* P = inputErzeuger.get();
    const TErdwaermequelleSystem* S = inputSystem.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    TAusdehnungAuslegung* W = auslegung.get();
    TRecAusgabeErdwaermequelle r;
    uebernimmKreiswerte(r, *inputTemperaturen, *inputDruecke, *A);

    for (const auto& p : P->getPumpenListe()) {
        TRecAusgabeWaermepumpen zeile;
        zeile.typ = getLocalizedString(3364, QStringLiteral("Wärmepumpe"));
        zeile.leistung = p->getHeizleistung();
        zeile.verdampferleistung = p->getVerdampferleistung();
        zeile.inhalt = p->getInhalt();
        const int kw = rundeZuInteger(p->getHeizleistung());
        zeile.adlKlein = TAusdehnungBerechnung::ausdehnungsleitungen(tools, kw, false);
        zeile.adlGross = TAusdehnungBerechnung::ausdehnungsleitungen(tools, kw, true);
        r.erzeugerDaten.append(zeile);
    }
    r.erzeugerGesamt.leistung = P->gesamtHeizleistung(1);
    r.erzeugerGesamt.verdampferleistung = P->gesamtVerdampferleistung(1);
    r.erzeugerGesamt.inhalt = P->gesamtInhalt(0);
    if (W) {
        // The lines of a vessel solution carry half the circuit's output.
        const int h = rundeZuInteger(P->gesamtHeizleistung(-1)) / 2;
        r.erzeugerGesamt.adlKlein = TAusdehnungBerechnung::ausdehnungsleitungen(tools, h, false);
        r.erzeugerGesamt.adlGross = TAusdehnungBerechnung::ausdehnungsleitungen(tools, h, true);
    }
    TAusdehnungBerechnung::einzigeLeitungWieAnlage(r.erzeugerDaten, P->getPumpenListe().size() == 1,
                                                   r.erzeugerGesamt);

    // Each row carries its whole field's pipe length, and the total is their sum.
    for (const auto& e : S->getGewinnungssystemListe()) {
        TRecAusgabeGewinnsystem zeile;
        zeile.typ = e->getKategorieDescription();
        zeile.rohrlaenge = e->getFeldRohrlaenge();
        zeile.inhalt = e->getInhalt();
        r.verbraucherGesamt.rohrlaenge += zeile.rohrlaenge;
        r.verbraucherDaten.append(zeile);
    }
    r.verbraucherGesamt.inhalt = S->verbraucherInhalt(0);

    r.sonstiges = S->getSonstigerInhalt();
    r.anlageninhalt = S->anlageninhalt(0);
    // The documents give the contents in whole litres, and the total as the sum of those they give (as
    // the system page does), so that a reader's sum of the printed contents is the printed total; the
    // figures that follow from the total take it unrounded, as the sizing does.
    r.gesamtinhalt = S->gesamtinhalt(forPelm ? 2 : 0);
    const double gesamtinhalt = S->gesamtinhalt(-1);
    r.wasservorlageGewP = S->getWasservorlage();
    r.wasservorlageGewL = r.wasservorlageGewP / 100.0 * gesamtinhalt;
    haengeAn(r.anforderungenStr,
             A->getAutoBetriebNachspeisungStoermeldung()
                 ? getLocalizedString(730, QStringLiteral("Druck halten / automatisch Nachspeisen"))
                 : getLocalizedString(320, QStringLiteral("Druck halten / Volumen ausgleichen")));
    if (A->getEntgasung())
        haengeAn(r.anforderungenStr,
                 getLocalizedString(731, QStringLiteral("zentrale automatische Entgasung")));
    if (A->getEntschlammung())
        haengeAn(r.anforderungenStr, A->getTextFuerEntschlammung());
    r.ausdehnungsvolumen = r.ausdehnungskoeffizient / 100.0 * gesamtinhalt;
    if (W) {
        r.wasservorlageEff = W->magWasservorlageEff();
        r.wasservorlageInh = W->magWasservorlageInh();
    }
    uebernimmErgebnistexte(r, W);
    r.fuelldrucktabelle = fuelldrucktabelle(false, false);
    r.fuelldruck = fuelldruck(false);
    return r;
}

t_ArrQuiranInputDatanormArtikel TErdwaermequelleBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    TAusdehnungAuslegung* W = auslegung.get();
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    // Before the first calculation there is nothing to list.
    if (!W || !db)
        return liste;
    const TErdwaermequelleWaermepumpen* P = inputErzeuger.get();
    const double psv = inputDruecke->getAnsprech();
    const auto artikel = [&](const QString& nr, int menge, const QStringList& vorgaben,
                             t_enumDatanormBereich bereich, int nrIfNeeded, int position,
                             const QList<quint8>& stellen = {}) {
        db->addDatanormartikel(liste, nr, menge, vorgaben, bereich, nrIfNeeded, position, nurQuiranArtikel,
                               {}, stellen);
    };
    db->iAusdruckAlternative = 0;

    W->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, 0);

    const int n = P->countPumpen();
    if (n > 1 && W->magErgebnisRecord().Anzahl == 1) {
        // Each heat pump's line gets a cap valve of its own.
        for (int i = 1; i <= n; ++i) {
            const QString ventil = TAusdehnungAuslegung::anhaengenGlobalKappenventil(
                tools, rundeZuInteger(P->getElement(i - 1)->getHeizleistung()), false, nurQuiranArtikel);
            if (!ventil.isEmpty())
                artikel(ventil, 1, {}, ABSICHERUNG_WE_NR, i, 5);
        }
    } else {
        W->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, false, ABSICHERUNG_SYSTEM_NETZ, 0,
                                             rundeZuInteger(P->gesamtHeizleistung(-1)), 1);
    }

    if (inputTemperaturen->getRuecklauf() < ZWISCHENGEFAESS_UNTER) {
        const t_TSB tsb = P->eTSBArtikelnummer(psv);
        artikel(tsb.ArtikelNr, tsb.Anzahl, {}, ABSICHERUNG_SYSTEM_NETZ, 0, 60);
    }

    // The heat pump's output in the tender text as its field and every other document give it.
    const quint8 leistungStellen = TErdwaermequelleWaermepumpenElement::eingabewerte()
                                       .wert(XmlErdwaermequelle::heizleistung)
                                       .eingabeStellen();
    for (int i = 1; i <= n; ++i) {
        const double kw = P->getElement(i - 1)->getHeizleistung();
        artikel(TKaltwassernetzErzeugerElement::berechneFSV(kw, psv), 1,
                {TQuiranDatabaseAccess::vorgabe(kw), TQuiranDatabaseAccess::vorgabe(psv)}, ABSICHERUNG_WE_NR,
                i, 80, {leistungStellen});
        // A brine heat pump has no boiler: the boiler safety group belongs to the heating plant's
        // generators.
    }
    return liste;
}

t_PelmSpalten TErdwaermequelleBerechnung::angebotsspalten() {
    return TQuiranPelm::spalten(berechneAusgabedaten(true));
}
