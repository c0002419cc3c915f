/*
 * Lets tests put a sizing into a hand-made state and run a single private step on it. A macro
 * generates one static accessor for each listed field, and further static functions pass their
 * arguments on to the sizing's members. Nothing is stored here: the accessors return references
 * into the sizing that is passed in, so it must outlive them. A write through a reference runs
 * none of the sizing's own logic, so a test has to set the fields that belong together itself
 * before it calls a step.
 */
#pragma once

// Tests reach the inner state of a sizing through this friend of the class: every field by reference,
// the object without any selection, and forwarders to private steps (each group marked by its topic).

#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include <memory>

// A field of the sizing, by reference under its own name.
#define PRUEFER_FELD(name)                                                                                   \
    static auto& name(TAusdehnungAuslegung& a) {                                                             \
        return a.name;                                                                                       \
    }

// Access hangs on this exact type being the friend. Friendship is not inherited, so a struct
// derived from this one could use the functions here but could not touch the private fields
// itself.
struct TAuslegungPruefer {
    // A sizing with every field zero or empty and no selection run.
    static std::unique_ptr<TAusdehnungAuslegung> leer(TQuiranTools* tools) {
        // The new expression stands inside the friend and so works with a private constructor too,
        // which std::make_unique could not call. The caller owns the result.
        return std::unique_ptr<TAusdehnungAuslegung>(new TAusdehnungAuslegung(tools));
    }

    // Each line expands to a function named like its field, so vSoll(a) = 20.0 writes a.vSoll. The
    // return type is deduced, so a changed field type needs no edit here, while a renamed or
    // removed field stops this header from compiling.
    PRUEFER_FELD(vSoll)
    PRUEFER_FELD(pe)
    PRUEFER_FELD(p0)
    PRUEFER_FELD(vnpa)
    PRUEFER_FELD(n)
    PRUEFER_FELD(wz)
    PRUEFER_FELD(pSoll)
    PRUEFER_FELD(vskw)
    PRUEFER_FELD(v)
    PRUEFER_FELD(hSoll)
    PRUEFER_FELD(dmSoll)
    PRUEFER_FELD(einsatzbereich)
    PRUEFER_FELD(magWahl)
    PRUEFER_FELD(auslegenFuer)
    PRUEFER_FELD(magPreis)
    PRUEFER_FELD(region)
    PRUEFER_FELD(MAGs)
    PRUEFER_FELD(standardMAGs)
    PRUEFER_FELD(DSs_Pumpen)
    PRUEFER_FELD(DSs_Kompressoren)
    PRUEFER_FELD(standardJorvAsen)
    PRUEFER_FELD(standardEntschlammung)
    PRUEFER_FELD(standardDSUndrolis)
    PRUEFER_FELD(standardJorvAsenAbgefragt)
    PRUEFER_FELD(standardEntschlammungAbgefragt)
    PRUEFER_FELD(standardDSUndrolisAbgefragt)
    PRUEFER_FELD(entschlammung)
    PRUEFER_FELD(entschlSchutzAnlage)
    PRUEFER_FELD(entschlSchutzErzeuger)
    PRUEFER_FELD(entschlSchutzDurchGewaehlt)
    PRUEFER_FELD(glycol)
    PRUEFER_FELD(wasserSoll)
    PRUEFER_FELD(pnsp)
    PRUEFER_FELD(pst)
    PRUEFER_FELD(temp)
    PRUEFER_FELD(stb)
    PRUEFER_FELD(dhSoll)
    PRUEFER_FELD(dhSollWirk)
    PRUEFER_FELD(vGes)
    PRUEFER_FELD(qMini)
    PRUEFER_FELD(qGes)
    PRUEFER_FELD(mehrPumpen)
    PRUEFER_FELD(laermschutz)
    PRUEFER_FELD(trinkwassernetz)
    PRUEFER_FELD(enthaertung)
    PRUEFER_FELD(autoBetriebNachspStoer)
    PRUEFER_FELD(dsGruppe)
    PRUEFER_FELD(swkiFaktor)
    PRUEFER_FELD(bErgebnisAlternative)
    PRUEFER_FELD(besteLoesung)
    PRUEFER_FELD(grundpreis)
    PRUEFER_FELD(entgasungGewaehlt)
    PRUEFER_FELD(dsAusgewaehlt)
    PRUEFER_FELD(dsWahlPumpe)
    PRUEFER_FELD(dsWahlKompressor)
    PRUEFER_FELD(magZubehoer)
    PRUEFER_FELD(dsPreisPumpe)
    PRUEFER_FELD(dsPreisKompressor)
    PRUEFER_FELD(dsTypPumpeAlsStandard)
    PRUEFER_FELD(dsMitDorvikenWaermedaemmung)
    PRUEFER_FELD(tsb)
    PRUEFER_FELD(msrMAG)
    PRUEFER_FELD(msrDS)
    PRUEFER_FELD(dsWithDorvikenSteuergefaess)
    PRUEFER_FELD(dsStandardArrDorvikenSteuergefaess)
    PRUEFER_FELD(database)

    // ---- Forwarders: construction, stations, vessels, prices, country rule ----
    static void ergebnisLeeren(TAusdehnungAuslegung& a) { a.ergebnisLeeren(); }
    static void dsLoesungenAuslegen(TAusdehnungAuslegung& a, bool ek) { a.dsLoesungenAuslegen(ek); }
    static void dsLoesungenBewerten(TAusdehnungAuslegung& a, bool ek) { a.dsLoesungenBewerten(ek); }
    static void dsSteuergefaesseAuslegen(TAusdehnungAuslegung& a) { a.dsSteuergefaesseAuslegen(); }
    static void magLoesungenAuslegen(TAusdehnungAuslegung& a, bool ek) { a.magLoesungenAuslegen(ek); }
    static void magLoesungenOrdnen(TAusdehnungAuslegung& a) { a.magLoesungenOrdnen(); }
    static double peStrich(const TAusdehnungAuslegung& a) { return a.peStrich(); }
    // Three doubles follow each other here, so the compiler does not notice swapped arguments.
    // Keep the order vn, wasser, vMin.
    static double nennvolumenAusWasser(const TAusdehnungAuslegung& a, double vn, double wasser, double vMin) {
        return a.nennvolumenAusWasser(vn, wasser, vMin);
    }
    static void magZubehoerAuslegen(TAusdehnungAuslegung& a, bool ek, bool nurPruefen) {
        a.magZubehoerAuslegen(ek, nurPruefen);
    }
    // The station comes in by non-const reference, so the step is given the caller's own record.
    // To work on a station of the sizing, pass the element of its list, not a copy.
    static void dsZubehoerAuslegen(TAusdehnungAuslegung& a, bool ek, t_DS& station, bool abfragen,
                                   bool nurPruefen) {
        a.dsZubehoerAuslegen(ek, station, abfragen, nurPruefen);
    }
    // The step's flag is fixed to false here, so the behaviour for true cannot be reached through
    // this forwarder.
    static t_UlmekArray entlueftungAuslegen(TAusdehnungAuslegung& a) { return a.entlueftungAuslegen(false); }
    static t_EntschlammungArray entschlammungAuslegen(TAusdehnungAuslegung& a) {
        return a.entschlammungAuslegen();
    }
    static bool istEntgasungsfall(const TAusdehnungAuslegung& a) { return a.istEntgasungsfall(); }
    // The three references are passed straight through and are not reset here, so the step sees
    // what the caller left in them.
    static bool absicherungsListe(const TAusdehnungAuslegung& a, bool fuerEntschlammung, double& tv,
                                  double& tr, QList<double>& leistungen) {
        return a.absicherungsListe(fuerEntschlammung, tv, tr, leistungen);
    }
    // Needs no sizing: the price depends on the accessory record and not on the fields of an
    // object.
    static double zubehoerPreis(const t_Zubehoer& z) { return TAusdehnungAuslegung::zubehoerPreis(z); }
    static double dsPreis(const TAusdehnungAuslegung& a, const t_DS& s) { return a.dsPreis(s); }
    static void besteLoesungBestimmen(TAusdehnungAuslegung& a) { a.besteLoesungBestimmen(); }
    static double magLoesungPreis(const TAusdehnungAuslegung& a, int i) { return a.magLoesungPreis(i); }
    static QString magTypBezeichnung(const TAusdehnungAuslegung& a, quint8 id, const QString& text) {
        return a.magTypBezeichnung(id, text);
    }
    static void erzeugeMsrOptionen(TAusdehnungAuslegung& a, bool withMSR, bool ek) {
        a.erzeugeMsrOptionen(withMSR, ek);
    }

    // Makes st the sizing's only pump station and its chosen solution.
    static void waehleStation(TAusdehnungAuslegung& a, const t_DS& st,
                              t_enumMehrpumpenanlage mehrPumpen = KEINE) {
        // The whole list is replaced, so index 0 in the next line is valid and names st.
        a.DSs_Pumpen = {st};
        a.dsWahlPumpe = 0;
        // Both flags are needed: this one makes the pump list count instead of the compressor
        // list, the next one the station instead of the vessel. The price in dsPreisPumpe is not
        // touched.
        a.dsTypPumpeAlsStandard = true;
        a.dsAusgewaehlt = true;
        a.mehrPumpen = mehrPumpen;
    }

    // ---- Forwarders: accessories, results, article lists, pictures ----
    static QString anschlussGroesseText(const QString& bezeichnung, double groesse) {
        return TAusdehnungAuslegung::anschlussGroesseText(bezeichnung, groesse);
    }
    // The row goes into the list the caller passes in; no sizing is involved.
    static void zubehoerZeileHinzufuegen(t_arrZubehoerElem& liste, int anzahl, const QString& art,
                                         const QString& bez) {
        TAusdehnungAuslegung::zubehoerZeileHinzufuegen(liste, anzahl, art, bez);
    }
    static QString getOutputEntlueftung(TAusdehnungAuslegung& a, bool forDS, bool leer) {
        return a.getOutputEntlueftung(forDS, leer);
    }

    // ---- Forwarders: user choices and persistence ----
};

#undef PRUEFER_FELD
