#pragma once

// What the vessel-sizing managers share about their sizings: keeping a sizing whose inputs are unchanged
// (and with it the user's choice), the list of a plant whose generators may be protected individually,
// the switch to a sizing's alternative solution while its articles are listed, and the cap valves of a
// plant with several generators.

#include "database/quiranDatabaseRecords.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AuslegungsWerte.h"

#include <QList>

#include <functional>
#include <memory>

class TQuiranDatabaseAccess;
class TQuiranTools;

// Keeps the sizing when it still fits the values; else frees it first and builds a new one in its place
// (an empty pointer gets a new one).
void pflegeAuslegung(TQuiranTools* tools, std::unique_ptr<TAusdehnungAuslegung>& auslegung,
                     const TAuslegungsWerte& w);

// The sizings of a plant whose generators may be protected individually: item 0 the whole plant, item
// i + 1 generator i. gesamt gives the whole plant's values; erzeuger(i, W) generator i's, asked only with
// individual protection and after the whole plant's sizing W (nullptr when there is none) is kept or
// rebuilt. nurEinzelabsicherung: with individual protection an existing sizing of the whole plant stays
// as it is. Afterwards the list holds the whole plant alone without individual protection, else no more
// items than generators + 1.
struct TAuslegungenPflege {
    bool einzelabsicherung = false;
    bool nurEinzelabsicherung = false;
    int anzahlErzeuger = 0;
    std::function<TAuslegungsWerte()> gesamt;
    std::function<TAuslegungsWerte(int i, const TAusdehnungAuslegung* gesamt)> erzeuger;
};
void pflegeAuslegungen(TQuiranTools* tools, TAuslegungListe& liste, const TAuslegungenPflege& pflege);

// The sizing of the whole plant (nr -1) or of generator nr; nullptr outside the list or where an item is
// empty.
TAusdehnungAuslegung* auslegungNr(const TAuslegungListe& liste, int nr);

// While an article list of the whole plant's sizing W is built: for the alternative, W switched to its
// alternative solution and the database object filing the alternative's articles (1), else the main
// ones (0). When the object ends, also when building the list failed, W is switched back and the
// database files main lists again: a later list of another part must not land in the alternative's
// group, and the user's choice must not stay switched.
class TAlternativeUmschaltung {
public:
    TAlternativeUmschaltung(TQuiranDatabaseAccess& db, TAusdehnungAuslegung& W, bool fuerAlternative);
    ~TAlternativeUmschaltung();
    TAlternativeUmschaltung(const TAlternativeUmschaltung&) = delete;
    TAlternativeUmschaltung& operator=(const TAlternativeUmschaltung&) = delete;

private:
    TQuiranDatabaseAccess& db;
    TAusdehnungAuslegung& W;
    bool umgeschaltet = false;
};

// The cap valves of a plant with generators, listed in this order:
// - with individual protection, each generator's own sizing (auslegungen item k, k >= 1) gets the valve
//   for its generator's power in the generator's group k;
// - then, when gesamtAbsichern, the whole plant's valves: for one unit (individual protection, or a
//   single generator) the whole plant's sizing's valve in the plant's group nr; for several generators
//   one valve per generator line (group k, position 5) when the chosen station or the chosen single
//   vessel serves the lines one by one, else the whole plant's sizing's valve for the total power.
struct TKappenventile {
    TAusdehnungAuslegung* gesamt = nullptr;
    const TAuslegungListe* auslegungen = nullptr;
    // The generators' powers in kW, in order, and their sum.
    QList<int> erzeugerLeistungen;
    int gesamtLeistung = 0;
    bool einzelabsicherung = false;
    bool gesamtAbsichern = true;
    // A chosen station with control vessels gives the generator lines no valves of their own.
    bool steuergefaessOhneErzeugerventile = false;
    // The whole plant's group number.
    int nr = 0;
};
void anhaengenKappenventile(TQuiranTools* tools, TQuiranDatabaseAccess& db,
                            t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                            const TKappenventile& k);
