/*
 * Keeps a plant's vessel sizings in step with its inputs and lists the cap valves that follow from
 * them. A sizing is replaced only when its input values no longer match, so a recalculation with
 * equal inputs leaves the existing object in place. The list is built from the front: item 0 is
 * settled first, because the values of the later items may be read from it. The valve listing and
 * the switch to the alternative solution then work on those finished sizings.
 */
#include "heating/AusdehnungAuslegungen.h"

#include "database/quiranDatabase.h"

#include <algorithm>

// When building the new sizing throws, the pointer stays empty, so readers must be ready for a
// null item.
void pflegeAuslegung(TQuiranTools* tools, std::unique_ptr<TAusdehnungAuslegung>& auslegung,
                     const TAuslegungsWerte& w) {
    if (auslegung && auslegung->isIdentic(w)) {
        // A kept sizing still takes over the water shares from w, so they follow the latest
        // calculation although nothing is rebuilt.
        auslegung->uebernimmWasseranteile(w);
        return;
    }
    // The former sizing goes before the new one queries the product database.
    auslegung.reset();
    auslegung = std::make_unique<TAusdehnungAuslegung>(tools, w);
}

namespace {

// An nr past the end appends at the end whatever its value, so callers must go through the numbers
// upwards without gaps.
void pflegeEintrag(TQuiranTools* tools, TAuslegungListe& liste, size_t nr, const TAuslegungsWerte& w) {
    if (nr < liste.size())
        pflegeAuslegung(tools, liste[nr], w);
    else
        liste.push_back(std::make_unique<TAusdehnungAuslegung>(tools, w));
}

} // namespace

void pflegeAuslegungen(TQuiranTools* tools, TAuslegungListe& liste, const TAuslegungenPflege& pflege) {
    // An empty list gets its item 0 even when only the generators are to be recalculated, since
    // otherwise generator 0 would land in the plant's place.
    if (!(pflege.nurEinzelabsicherung && pflege.einzelabsicherung && !liste.empty()))
        pflegeEintrag(tools, liste, 0, pflege.gesamt());
    if (!pflege.einzelabsicherung) {
        if (liste.size() > 1)
            liste.resize(1);
        return;
    }
    // Individually protected generators: one vessel sizing each.
    const int anzahl = std::max(pflege.anzahlErzeuger, 0);
    for (int i = 0; i < anzahl; ++i)
        pflegeEintrag(tools, liste, size_t(i) + 1,
                      pflege.erzeuger(i, liste.empty() ? nullptr : liste[0].get()));
    // Generators that were removed lose their sizings: with 2 generators left, a list of 5 shrinks
    // to 3.
    if (liste.size() > size_t(anzahl) + 1)
        liste.resize(size_t(anzahl) + 1);
}

TAusdehnungAuslegung* auslegungNr(const TAuslegungListe& liste, int nr) {
    // The number is widened before adding 1, so even the largest int cannot overflow; -1 becomes
    // index 0.
    const qsizetype index = qsizetype(nr) + 1;
    if (index < 0 || index >= qsizetype(liste.size()))
        return nullptr;
    return liste[size_t(index)].get();
}

TAlternativeUmschaltung::TAlternativeUmschaltung(TQuiranDatabaseAccess& db, TAusdehnungAuslegung& W,
                                                 bool fuerAlternative)
    : db(db), W(W) {
    if (fuerAlternative) {
        W.setzeAlternative();
        umgeschaltet = true;
    }
    db.iAusdruckAlternative = fuerAlternative ? 1 : 0;
}

TAlternativeUmschaltung::~TAlternativeUmschaltung() {
    // Only a switch made by this object is undone; the database flag goes back to 0 in both cases.
    if (umgeschaltet)
        W.setzeAlternativeRueckgaengig();
    db.iAusdruckAlternative = 0;
}

void anhaengenKappenventile(TQuiranTools* tools, TQuiranDatabaseAccess& db,
                            t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                            const TKappenventile& k) {
    const int anzahlErzeuger = int(k.erzeugerLeistungen.size());
    // Generator numbers start at 1 here and the list at 0; value() gives 0 for a number outside
    // the list.
    const auto leistung = [&k](int nr) { return k.erzeugerLeistungen.value(nr - 1); };

    int einheiten = anzahlErzeuger;
    if (k.einzelabsicherung) {
        const int auslegungen = k.auslegungen ? int(k.auslegungen->size()) : 0;
        for (int nr = 1; nr < auslegungen; ++nr) {
            TAusdehnungAuslegung* Wn = auslegungNr(*k.auslegungen, nr - 1);
            if (Wn && nr <= anzahlErzeuger)
                Wn->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, false, ABSICHERUNG_WE_NR, nr,
                                                      leistung(nr), 1);
        }
        // The generators have their own valves by now, so the rest of the plant counts as one
        // unit.
        einheiten = 1;
    }
    TAusdehnungAuslegung* W = k.gesamt;
    if (!k.gesamtAbsichern || !W)
        return;

    const auto ventilJeErzeuger = [&] {
        for (int nr = 1; nr <= einheiten && nr <= anzahlErzeuger; ++nr) {
            const QString ventil = TAusdehnungAuslegung::anhaengenGlobalKappenventil(tools, leistung(nr),
                                                                                     false, nurQuiranArtikel);
            if (!ventil.isEmpty())
                db.addDatanormartikel(liste, ventil, 1, {}, ABSICHERUNG_WE_NR, nr, 5, nurQuiranArtikel, {});
        }
    };
    const auto ventilDerAnlage = [&] {
        W->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, false, ABSICHERUNG_SYSTEM_NETZ, k.nr,
                                             k.gesamtLeistung, 1);
    };
    if (einheiten == 1) {
        if (W->getDSAusgewaehlt())
            W->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, true, ABSICHERUNG_SYSTEM_NETZ, k.nr,
                                                 0, 1);
        else
            ventilDerAnlage();
    } else if (einheiten > 1) {
        if (W->getDSAusgewaehlt()) {
            if (!k.steuergefaessOhneErzeugerventile || W->dsErgebnisRecord().arrSteuergefaess.isEmpty())
                ventilJeErzeuger();
        } else if (W->magErgebnisRecord().Anzahl == 1) {
            ventilJeErzeuger();
        } else {
            ventilDerAnlage();
        }
    }
}
