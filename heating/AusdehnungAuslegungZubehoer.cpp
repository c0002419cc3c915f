// The accessories of the solutions: degassing, make-up, softening, air and dirt separators, and the
// accessors that read them.

#include "heating/AusdehnungAuslegung.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranTools.h"

namespace {

// Sizes the accessories of two kinds of solution, the MAG result and the DS stations, by putting
// plant data such as volume, temperature, pressures and outputs to the database. The predicates on
// the program part and the selected degassing decide which accessories apply. Degassing takes the
// place of make-up and air separators, while softening and dirt separators are added on either
// path. Lists that are the same for all stations are kept in members and handed out again until a
// caller asks for a new query. The check methods repeat the queries into local records, and the
// result accessors return empty records where nothing was sized.
bool mitNachspeisung(t_enumProgrammteil teil) {
    return teil == HEIZUNGSANLAGE || teil == SCHNELLAUSLEGUNG || teil == KALTWASSERNETZ;
}

// The ground source part gets separators, and make-up on the MAG path, but no softening and no
// station make-up, since those test mitNachspeisung instead.
bool mitAbscheidern(t_enumProgrammteil teil) {
    return mitNachspeisung(teil) || teil == ERDWAERMEQUELLE;
}

} // namespace

// ---- Selection ----------------------------------------------------------------------------------

bool TAusdehnungAuslegung::istEntgasungsfall() const {
    // Selection 0 means degassing only in the parts with make-up; the degassing-only part counts
    // whatever is selected. In the ground source part, selection 0 therefore does not lead here.
    return (mitNachspeisung(auslegenFuer) && entgasungGewaehlt == 0) || auslegenFuer == NUR_ENTGASUNG;
}

// With nurPruefen set, only the make-up query runs; the degassing, air separator, softening and
// dirt separator results keep their earlier values. In a degassing case such a call changes
// nothing at all.
void TAusdehnungAuslegung::magZubehoerAuslegen(bool elektroKapazitaetsermittlung, bool nurPruefen) {
    if (!nurPruefen)
        magZubehoer.UndrolisErforderlich = false;
    if (istEntgasungsfall()) {
        if (!nurPruefen) {
            magZubehoer.UndrolisErforderlich = true;
            // The volume goes in twice, once divided by 1000 and once as it stands: a vGes of 2500
            // is passed as 2.5 and as 2500. Without a database the list is emptied, so no earlier
            // product remains.
            magZubehoer.Undrolis =
                database ? database->undrolisAuslegen(true, glycol, vGes / 1000.0, temp, pe, p0, pSoll, vGes)
                         : t_UndrolisArray{};
        }
    } else if (mitAbscheidern(auslegenFuer)) {
        if (autoBetriebNachspStoer && database) {
            // The control options decide on the water meter if there are any; otherwise it is 1
            // with electronic capacity determination and 0 without. The value is kept in a member
            // because nachspeisungFehlt has to ask with the same one later.
            magNachspeisungZaehler =
                msrMAG ? msrMAG->getWasserzaehler(true) : (elektroKapazitaetsermittlung ? 1 : 0);
            database->magNachspeisungAuslegen(trinkwassernetz, magNachspeisungZaehler, p0, pnsp, v,
                                              magZubehoer);
        }
        if (!nurPruefen)
            magZubehoer.Entlueftung = entlueftungAuslegen(false);
    }
    // Passing true for abfragen renews the shared softening and dirt separator lists, so stations
    // sized afterwards with false receive the lists fetched here.
    if (!nurPruefen)
        weiteresZubehoerAuslegen(magZubehoer, elektroKapazitaetsermittlung, true);
}

void TAusdehnungAuslegung::dsZubehoerAuslegen(bool elektroKapazitaetsermittlung, t_DS& station, bool abfragen,
                                              bool nurPruefen) {
    if (!nurPruefen)
        station.zubehoer.UndrolisErforderlich = false;
    // Stations without accessories of their own skip degassing, make-up and air separators, but
    // still reach weiteresZubehoerAuslegen below and get softening and dirt separators.
    if (!stationOhneEigenesZubehoer(station)) {
        if (istEntgasungsfall()) {
            if (!nurPruefen) {
                station.zubehoer.UndrolisErforderlich = true;
                // The shared list is asked for whenever it has not been asked for yet: the first
                // station may be one of a kind without degassing.
                if (abfragen || !standardDSUndrolisAbgefragt) {
                    standardDSUndrolis = database ? database->undrolisAuslegen(false, glycol, vGes / 1000.0,
                                                                               temp, pe, p0, pSoll, vGes)
                                                  : t_UndrolisArray{};
                    standardDSUndrolisAbgefragt = true;
                }
                // Each station gets the shared list, so a run over many stations needs one
                // degassing query as long as abfragen is false.
                station.zubehoer.Undrolis = standardDSUndrolis;
            }
        } else {
            if (autoBetriebNachspStoer && station.MAG_Art_ID != 14 && mitNachspeisung(auslegenFuer) &&
                database)
                database->dsNachspeisungAuslegen(station, pnsp, station.zubehoer);
            if (mitNachspeisung(auslegenFuer) && !nurPruefen)
                station.zubehoer.Entlueftung = entlueftungAuslegen(false);
        }
    }
    if (!nurPruefen)
        weiteresZubehoerAuslegen(station.zubehoer, elektroKapazitaetsermittlung, abfragen);
}

bool TAusdehnungAuslegung::stationOhneEigenesZubehoer(const t_DS& station) const {
    // The limit is inclusive: a MAG_ART_JURNESK station at 70.0 has no accessories of its own, at
    // 70.1 it has. MAG_ART_DORVIKEN does not depend on the temperature.
    return station.MAG_Art_ID == MAG_ART_DORVIKEN || (station.MAG_Art_ID == MAG_ART_JURNESK && temp <= 70.0);
}

// True if make-up is wanted but the database finds none. Cases where make-up does not apply return
// false and leave artikel untouched, so a caller must not read it as an answer then.
bool TAusdehnungAuslegung::nachspeisungFehlt(bool forDS, QString* artikel) const {
    if (!autoBetriebNachspStoer || istEntgasungsfall() || !database)
        return false;
    // The query fills this local record, so asking does not alter the accessories already stored
    // in the solution.
    t_Zubehoer z;
    if (forDS) {
        const t_DS station = dsErgebnisRecord();
        if (dsAnzahl() == 0 || stationOhneEigenesZubehoer(station) || station.MAG_Art_ID == MAG_ART_JURNESK ||
            !mitNachspeisung(auslegenFuer))
            return false;
        database->dsNachspeisungAuslegen(station, pnsp, z, artikel);
    } else {
        if (magAnzahl() == 0 || !mitAbscheidern(auslegenFuer))
            return false;
        // The same water meter as the sizing, so that the article asked for is the one it chose.
        database->magNachspeisungAuslegen(trinkwassernetz, magNachspeisungZaehler, p0, pnsp, v, z, artikel);
    }
    return z.Nachspeisung.Typ == -1;
}

bool TAusdehnungAuslegung::enthaertungFehlt(QString* artikel) const {
    if (!mitNachspeisung(auslegenFuer) || !enthaertung || !database)
        return false;
    // A softening that the hardness does not need leaves its target hardness behind; one that finds no
    // product leaves none.
    double dh = 0.0;
    // The query is made afresh with a local target hardness, which leaves both the shared list and
    // dhSollWirk as the sizing set them.
    QString ohnePreis;
    const bool fehlt =
        database->jorvAsenAuslegen(qGes, qMini, vGes, dhSoll, dh, &ohnePreis).isEmpty() && dh == 0.0;
    if (artikel)
        *artikel = ohnePreis;
    return fehlt;
}

// Adds what does not depend on the choice between degassing and make-up. Once a list has been
// fetched, a change of input reaches it only through a call with abfragen set.
void TAusdehnungAuslegung::weiteresZubehoerAuslegen(t_Zubehoer& zubehoer, bool elektroKapazitaetsermittlung,
                                                    bool abfragen) {
    if (mitNachspeisung(auslegenFuer) && enthaertung) {
        if (abfragen || !standardJorvAsenAbgefragt) {
            standardJorvAsen = database ? database->jorvAsenAuslegen(qGes, qMini, vGes, dhSoll, dhSollWirk)
                                        : t_JorvAsenArray{};
            standardJorvAsenAbgefragt = true;
        }
        // The list is assigned even when the query was skipped, because every solution carries its
        // own copy in its accessories.
        zubehoer.JorvAsen = standardJorvAsen;
    }
    if ((mitNachspeisung(auslegenFuer) || auslegenFuer == NUR_ENTGASUNG) && database)
        database->nauvrelAuslegen(MSR_WASSERZAEHLER_MIT, trinkwassernetz, elektroKapazitaetsermittlung,
                                  zubehoer);
    if (mitAbscheidern(auslegenFuer)) {
        if (abfragen || !standardEntschlammungAbgefragt) {
            standardEntschlammung = entschlammungAuslegen();
            standardEntschlammungAbgefragt = true;
        }
        zubehoer.Entschlammung = standardEntschlammung;
    }
}

// Fills the outputs to be protected: index 0 is the whole plant, the indices from 1 on are the
// single generators. A false result always comes with an empty list, so callers may go by the list
// alone.
bool TAusdehnungAuslegung::absicherungsListe(bool fuerEntschlammung, double& tv, double& tr,
                                             QList<double>& leistungen) const {
    tv = 0.0;
    tr = 0.0;
    leistungen.clear();
    if (!mitAbscheidern(auslegenFuer) || !tools)
        return false;
    const TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(auslegenFuer);
    if (!manager || !manager->absicherungFuerZubehoer(fuerEntschlammung, tv, tr, leistungen)) {
        leistungen.clear();
        return false;
    }
    // The whole plant is what this sizing was made for; the quick sizing knows only its total.
    if (auslegenFuer == SCHNELLAUSLEGUNG)
        leistungen = {double(qGes), double(qGes)};
    else if (!leistungen.isEmpty() &&
             (auslegenFuer == HEIZUNGSANLAGE || (auslegenFuer == KALTWASSERNETZ && !fuerEntschlammung)))
        leistungen[0] = qGes;
    return true;
}

t_UlmekArray TAusdehnungAuslegung::entlueftungAuslegen(bool ohneVnpa) const {
    Q_UNUSED(ohneVnpa);
    t_UlmekArray res;
    // Selections 0 and -1 stand for no air separator; 0 is the degassing choice in the parts with
    // make-up.
    if (entgasungGewaehlt == 0 || entgasungGewaehlt == -1 || !database)
        return res;
    double tv = 0.0;
    double tr = 0.0;
    QList<double> leistungen;
    absicherungsListe(false, tv, tr, leistungen);
    // Selection 2 sizes one separator per generator and starts at index 1 to leave out the plant;
    // selection 1 sizes a single one for the plant. The index is passed on as the generator
    // number, with 0 for the plant.
    if (entgasungGewaehlt == 2) {
        for (int nr = 1; nr < leistungen.size(); ++nr)
            database->ulmekAuslegen(TAusdehnungBerechnung::volumenstrom(leistungen[nr], tv, tr), res,
                                    ABSICHERUNG_WE_NR, nr, auslegenFuer);
    } else if (entgasungGewaehlt == 1 && !leistungen.isEmpty()) {
        database->ulmekAuslegen(TAusdehnungBerechnung::volumenstrom(leistungen[0], tv, tr), res,
                                ABSICHERUNG_SYSTEM_NETZ, 0, auslegenFuer);
    }
    return res;
}

t_EntschlammungArray TAusdehnungAuslegung::entschlammungAuslegen() const {
    t_EntschlammungArray res;
    if (!mitAbscheidern(auslegenFuer) || !entschlammung)
        return res;
    double tv = 0.0;
    double tr = 0.0;
    QList<double> leistungen;
    absicherungsListe(true, tv, tr, leistungen);
    // Generator entries come before the plant's entry.
    if (entschlSchutzErzeuger)
        for (int i = 1; i < leistungen.size(); ++i)
            entschlammungHinzufuegen(res, leistungen[i], entschlSchutzDurchGewaehlt, i, ABSICHERUNG_WE_NR, tv,
                                     tr);
    if (entschlSchutzAnlage && !leistungen.isEmpty())
        entschlammungHinzufuegen(res, leistungen[0], entschlSchutzDurchGewaehlt, 0, ABSICHERUNG_SYSTEM_NETZ,
                                 tv, tr);
    return res;
}

// Turns one output into a volume flow and appends at most one entry. Kind 1 picks a different
// product query from the other kinds, and kind 2 only sets the last flag of the second query.
void TAusdehnungAuslegung::entschlammungHinzufuegen(t_EntschlammungArray& liste, double leistung, int art,
                                                    int nr, t_enumDatanormBereich bereich, double tv,
                                                    double tr) const {
    if (!database)
        return;
    const double fluss = TAusdehnungBerechnung::volumenstrom(leistung, tv, tr);
    int anzahl = 0;
    double groesse = 0.0;
    double preis = 0.0;
    t_Entschlammung e;
    if (art == 1) {
        e.Artikelnummer = database->anAbschlammbehaelter(fluss, anzahl, groesse, preis);
        e.Bezeichnung = QStringLiteral("EB");
    } else {
        e.Artikelnummer = database->anPlomik(fluss, anzahl, groesse, preis, e.ZusatzMagnetArtNr,
                                             e.ZusatzMagnetPreis, auslegenFuer, art == 2);
        e.Bezeichnung = QStringLiteral("Plomik D");
    }
    // Without a match nothing is appended, and schlammabscheiderFehlen relies on that when it
    // takes an empty list as missing.
    if (anzahl <= 0)
        return;
    e.Anzahl = anzahl;
    e.Groesse = groesse;
    e.Preis = preis;
    e.Bereich = bereich;
    e.ErzeugerNrIfNeeded = nr;
    liste.append(e);
}

// Reports a gap only if a separator is selected and there is something to protect; otherwise an
// empty list is the expected outcome. One entry found is enough for false.
bool TAusdehnungAuslegung::luftabscheiderFehlen() const {
    return database && (entgasungGewaehlt == 1 || entgasungGewaehlt == 2) && abscheiderGeschuetzt(false) &&
           entlueftungAuslegen(false).isEmpty();
}

bool TAusdehnungAuslegung::schlammabscheiderFehlen() const {
    return database && entschlammung && (entschlSchutzAnlage || entschlSchutzErzeuger) &&
           abscheiderGeschuetzt(true) && entschlammungAuslegen().isEmpty();
}

bool TAusdehnungAuslegung::abscheiderGeschuetzt(bool fuerEntschlammung) const {
    // Without the part's list of what the separators protect there is nothing they could be sized for.
    double tv = 0.0;
    double tr = 0.0;
    QList<double> leistungen;
    return absicherungsListe(fuerEntschlammung, tv, tr, leistungen) && !leistungen.isEmpty();
}

// ---- Results ------------------------------------------------------------------------------------

t_Undrolis TAusdehnungAuslegung::magUndrolisErgebnis() const {
    // Calling first() needs a filled list, so an empty one yields a default record instead.
    return magZubehoer.Undrolis.isEmpty() ? t_Undrolis{} : magZubehoer.Undrolis.first();
}

t_JorvAsen TAusdehnungAuslegung::magEnthaertungErgebnis() const {
    return magZubehoer.JorvAsen.isEmpty() ? t_JorvAsen{} : magZubehoer.JorvAsen.first();
}

t_Nachspeisung TAusdehnungAuslegung::magNachspeisungErgebnis() const {
    return magZubehoer.Nachspeisung;
}

t_Nauvrel TAusdehnungAuslegung::magNachspeisungNauvrelErgebnis() const {
    return magZubehoer.NachspeisungNauvrel;
}

t_UlmekArray TAusdehnungAuslegung::magEntlueftungErgebnis() const {
    // Separators sized earlier are withheld while there is no MAG result to which they could
    // belong.
    return magAnzahl() <= 0 ? t_UlmekArray{} : magZubehoer.Entlueftung;
}

t_EntschlammungArray TAusdehnungAuslegung::magEntschlammungErgebnis() const {
    return magAnzahl() <= 0 ? t_EntschlammungArray{} : magZubehoer.Entschlammung;
}

t_Undrolis TAusdehnungAuslegung::dsUndrolisErgebnis() const {
    if (dsAnzahl() == 0)
        return t_Undrolis{};
    const t_UndrolisArray liste = dsErgebnisRecord().zubehoer.Undrolis;
    return liste.isEmpty() ? t_Undrolis{} : liste.first();
}

t_JorvAsen TAusdehnungAuslegung::dsEnthaertungErgebnis() const {
    if (dsAnzahl() == 0)
        return t_JorvAsen{};
    const t_JorvAsenArray liste = dsErgebnisRecord().zubehoer.JorvAsen;
    return liste.isEmpty() ? t_JorvAsen{} : liste.first();
}

t_Nachspeisung TAusdehnungAuslegung::dsNachspeisungErgebnis() const {
    if (dsAnzahl() <= 0) {
        t_Nachspeisung keine;
        // The type -1 marks that there is no make-up, the same value nachspeisungFehlt tests for,
        // so no station and no product found look alike to the caller.
        keine.Typ = -1;
        return keine;
    }
    return dsErgebnisRecord().zubehoer.Nachspeisung;
}

t_Nauvrel TAusdehnungAuslegung::dsNachspeisungNauvrelErgebnis() const {
    return dsAnzahl() <= 0 ? t_Nauvrel{} : dsErgebnisRecord().zubehoer.NachspeisungNauvrel;
}

t_UlmekArray TAusdehnungAuslegung::dsEntlueftungErgebnis() const {
    return dsAnzahl() <= 0 ? t_UlmekArray{} : dsErgebnisRecord().zubehoer.Entlueftung;
}

t_EntschlammungArray TAusdehnungAuslegung::dsEntschlammungErgebnis() const {
    return dsAnzahl() <= 0 ? t_EntschlammungArray{} : dsErgebnisRecord().zubehoer.Entschlammung;
}
