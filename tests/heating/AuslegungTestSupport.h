#pragma once

// Tests reach the inner state of a sizing through this friend of the class: every field by reference,
// the object without any selection, and forwarders to private steps (each group marked by its topic).

#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include <memory>

struct TAuslegungPruefer {
    // A sizing with every field zero or empty and no selection run.
    static std::unique_ptr<TAusdehnungAuslegung> leer(TQuiranTools* tools) {
        return std::unique_ptr<TAusdehnungAuslegung>(new TAusdehnungAuslegung(tools));
    }

    static auto& vSoll(TAusdehnungAuslegung& a) { return a.vSoll; }
    static auto& pe(TAusdehnungAuslegung& a) { return a.pe; }
    static auto& p0(TAusdehnungAuslegung& a) { return a.p0; }
    static auto& vnpa(TAusdehnungAuslegung& a) { return a.vnpa; }
    static auto& n(TAusdehnungAuslegung& a) { return a.n; }
    static auto& wz(TAusdehnungAuslegung& a) { return a.wz; }
    static auto& pSoll(TAusdehnungAuslegung& a) { return a.pSoll; }
    static auto& vskw(TAusdehnungAuslegung& a) { return a.vskw; }
    static auto& v(TAusdehnungAuslegung& a) { return a.v; }
    static auto& hSoll(TAusdehnungAuslegung& a) { return a.hSoll; }
    static auto& dmSoll(TAusdehnungAuslegung& a) { return a.dmSoll; }
    static auto& einsatzbereich(TAusdehnungAuslegung& a) { return a.einsatzbereich; }
    static auto& magWahl(TAusdehnungAuslegung& a) { return a.magWahl; }
    static auto& auslegenFuer(TAusdehnungAuslegung& a) { return a.auslegenFuer; }
    static auto& magPreis(TAusdehnungAuslegung& a) { return a.magPreis; }
    static auto& region(TAusdehnungAuslegung& a) { return a.region; }
    static auto& MAGs(TAusdehnungAuslegung& a) { return a.MAGs; }
    static auto& standardMAGs(TAusdehnungAuslegung& a) { return a.standardMAGs; }
    static auto& DSs_Pumpen(TAusdehnungAuslegung& a) { return a.DSs_Pumpen; }
    static auto& DSs_Kompressoren(TAusdehnungAuslegung& a) { return a.DSs_Kompressoren; }
    static auto& standardJorvAsen(TAusdehnungAuslegung& a) { return a.standardJorvAsen; }
    static auto& standardEntschlammung(TAusdehnungAuslegung& a) { return a.standardEntschlammung; }
    static auto& standardDSUndrolis(TAusdehnungAuslegung& a) { return a.standardDSUndrolis; }
    static auto& standardJorvAsenAbgefragt(TAusdehnungAuslegung& a) { return a.standardJorvAsenAbgefragt; }
    static auto& standardEntschlammungAbgefragt(TAusdehnungAuslegung& a) {
        return a.standardEntschlammungAbgefragt;
    }
    static auto& standardDSUndrolisAbgefragt(TAusdehnungAuslegung& a) {
        return a.standardDSUndrolisAbgefragt;
    }
    static auto& entschlammung(TAusdehnungAuslegung& a) { return a.entschlammung; }
    static auto& entschlSchutzAnlage(TAusdehnungAuslegung& a) { return a.entschlSchutzAnlage; }
    static auto& entschlSchutzErzeuger(TAusdehnungAuslegung& a) { return a.entschlSchutzErzeuger; }
    static auto& entschlSchutzDurchGewaehlt(TAusdehnungAuslegung& a) { return a.entschlSchutzDurchGewaehlt; }
    static auto& glycol(TAusdehnungAuslegung& a) { return a.glycol; }
    static auto& wasserSoll(TAusdehnungAuslegung& a) { return a.wasserSoll; }
    static auto& pnsp(TAusdehnungAuslegung& a) { return a.pnsp; }
    static auto& pst(TAusdehnungAuslegung& a) { return a.pst; }
    static auto& temp(TAusdehnungAuslegung& a) { return a.temp; }
    static auto& stb(TAusdehnungAuslegung& a) { return a.stb; }
    static auto& dhSoll(TAusdehnungAuslegung& a) { return a.dhSoll; }
    static auto& dhSollWirk(TAusdehnungAuslegung& a) { return a.dhSollWirk; }
    static auto& vGes(TAusdehnungAuslegung& a) { return a.vGes; }
    static auto& qMini(TAusdehnungAuslegung& a) { return a.qMini; }
    static auto& qGes(TAusdehnungAuslegung& a) { return a.qGes; }
    static auto& mehrPumpen(TAusdehnungAuslegung& a) { return a.mehrPumpen; }
    static auto& laermschutz(TAusdehnungAuslegung& a) { return a.laermschutz; }
    static auto& trinkwassernetz(TAusdehnungAuslegung& a) { return a.trinkwassernetz; }
    static auto& enthaertung(TAusdehnungAuslegung& a) { return a.enthaertung; }
    static auto& autoBetriebNachspStoer(TAusdehnungAuslegung& a) { return a.autoBetriebNachspStoer; }
    static auto& dsGruppe(TAusdehnungAuslegung& a) { return a.dsGruppe; }
    static auto& swkiFaktor(TAusdehnungAuslegung& a) { return a.swkiFaktor; }
    static auto& bErgebnisAlternative(TAusdehnungAuslegung& a) { return a.bErgebnisAlternative; }
    static auto& besteLoesung(TAusdehnungAuslegung& a) { return a.besteLoesung; }
    static auto& grundpreis(TAusdehnungAuslegung& a) { return a.grundpreis; }
    static auto& entgasungGewaehlt(TAusdehnungAuslegung& a) { return a.entgasungGewaehlt; }
    static auto& dsAusgewaehlt(TAusdehnungAuslegung& a) { return a.dsAusgewaehlt; }
    static auto& dsWahlPumpe(TAusdehnungAuslegung& a) { return a.dsWahlPumpe; }
    static auto& dsWahlKompressor(TAusdehnungAuslegung& a) { return a.dsWahlKompressor; }
    static auto& magZubehoer(TAusdehnungAuslegung& a) { return a.magZubehoer; }
    static auto& dsPreisPumpe(TAusdehnungAuslegung& a) { return a.dsPreisPumpe; }
    static auto& dsPreisKompressor(TAusdehnungAuslegung& a) { return a.dsPreisKompressor; }
    static auto& dsTypPumpeAlsStandard(TAusdehnungAuslegung& a) { return a.dsTypPumpeAlsStandard; }
    static auto& dsMitDorvikenWaermedaemmung(TAusdehnungAuslegung& a) {
        return a.dsMitDorvikenWaermedaemmung;
    }
    static auto& tsb(TAusdehnungAuslegung& a) { return a.tsb; }
    static auto& msrMAG(TAusdehnungAuslegung& a) { return a.msrMAG; }
    static auto& msrDS(TAusdehnungAuslegung& a) { return a.msrDS; }
    static auto& dsWithDorvikenSteuergefaess(TAusdehnungAuslegung& a) {
        return a.dsWithDorvikenSteuergefaess;
    }
    static auto& dsStandardArrDorvikenSteuergefaess(TAusdehnungAuslegung& a) {
        return a.dsStandardArrDorvikenSteuergefaess;
    }
    static auto& database(TAusdehnungAuslegung& a) { return a.database; }

    // ---- Forwarders: construction, stations, vessels, prices, country rule ----
    static void ergebnisLeeren(TAusdehnungAuslegung& a) { a.ergebnisLeeren(); }
    static void dsLoesungenAuslegen(TAusdehnungAuslegung& a, bool ek) { a.dsLoesungenAuslegen(ek); }
    static void dsLoesungenBewerten(TAusdehnungAuslegung& a, bool ek) { a.dsLoesungenBewerten(ek); }
    static void dsSteuergefaesseAuslegen(TAusdehnungAuslegung& a) { a.dsSteuergefaesseAuslegen(); }
    static void magLoesungenAuslegen(TAusdehnungAuslegung& a, bool ek) { a.magLoesungenAuslegen(ek); }
    static void magLoesungenOrdnen(TAusdehnungAuslegung& a) { a.magLoesungenOrdnen(); }
    static double peStrich(const TAusdehnungAuslegung& a) { return a.peStrich(); }
    static double nennvolumenAusWasser(const TAusdehnungAuslegung& a, double vn, double wasser, double vMin) {
        return a.nennvolumenAusWasser(vn, wasser, vMin);
    }
    static void magZubehoerAuslegen(TAusdehnungAuslegung& a, bool ek, bool nurPruefen) {
        a.magZubehoerAuslegen(ek, nurPruefen);
    }
    static void dsZubehoerAuslegen(TAusdehnungAuslegung& a, bool ek, t_DS& station, bool abfragen,
                                   bool nurPruefen) {
        a.dsZubehoerAuslegen(ek, station, abfragen, nurPruefen);
    }
    static t_UlmekArray entlueftungAuslegen(TAusdehnungAuslegung& a) { return a.entlueftungAuslegen(false); }
    static t_EntschlammungArray entschlammungAuslegen(TAusdehnungAuslegung& a) {
        return a.entschlammungAuslegen();
    }
    static bool istEntgasungsfall(const TAusdehnungAuslegung& a) { return a.istEntgasungsfall(); }
    static bool absicherungsListe(const TAusdehnungAuslegung& a, bool fuerEntschlammung, double& tv,
                                  double& tr, QList<double>& leistungen) {
        return a.absicherungsListe(fuerEntschlammung, tv, tr, leistungen);
    }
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
        a.DSs_Pumpen = {st};
        a.dsWahlPumpe = 0;
        a.dsTypPumpeAlsStandard = true;
        a.dsAusgewaehlt = true;
        a.mehrPumpen = mehrPumpen;
    }

    // ---- Forwarders: accessories, results, article lists, pictures ----
    static QString anschlussGroesseText(const QString& bezeichnung, double groesse) {
        return TAusdehnungAuslegung::anschlussGroesseText(bezeichnung, groesse);
    }
    static void zubehoerZeileHinzufuegen(t_arrZubehoerElem& liste, int anzahl, const QString& art,
                                         const QString& bez) {
        TAusdehnungAuslegung::zubehoerZeileHinzufuegen(liste, anzahl, art, bez);
    }
    static QString getOutputEntlueftung(TAusdehnungAuslegung& a, bool forDS, bool leer) {
        return a.getOutputEntlueftung(forDS, leer);
    }

    // ---- Forwarders: user choices and persistence ----
};
