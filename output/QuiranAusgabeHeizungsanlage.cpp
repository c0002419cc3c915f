// The heating plant's data section of the text report, its rows of the short overview, its result
// on the output page, the sizing its offer record names and its DXF drawing.

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// From the kind of sizing to the total content.
t_Kennzeilen kennzeilen(const t_Ausgabe_Heizungsanlage& r) {
    const t_TextId grad{743, "°C"};
    const t_TextId prozent{2846, "%"};
    const t_TextId bar{291, "bar(ü)"};
    const int temperatur = heizungTemperaturStellen();
    t_Kennzeilen k;
    k.text({275, "Auslegen nach"}, r.strBerechnungsart)
        .zahl({1503, "Flow temperature"}, r.vorlauftemperatur, temperatur, grad, {847, "tv"})
        .zahl({1396, "Return temperature"}, r.ruecklauftemperatur, temperatur, grad, {844, "tr"})
        .zahl({1338, "Expansion"}, r.ausdehnungskoeffizient, 1, prozent, {785, "n"})
        .frostschutz(r.frostschutz)
        .zahl({837, "Setpoint safety temperature limiter (-controller)"}, r.stb, temperatur, grad,
              {2883, "tSTB"})
        .symbolNurInUebersicht()
        .zahl({948, "Static pressure"}, r.statischerDruck, 1, bar, {801, "pst"})
        .zahl({869, "Minimum operation-/precharge pressure"}, r.mindestbetriebsdruck,
              druckStellen(r.mindestbetriebsdruck), bar, {2968, "po"})
        .zahl({242, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({1359, "Maximum system pressure"}, r.anlagenenddruck, druckStellen(r.anlagenenddruck), bar,
              {2966, "pe"});
    // A limiter that the solution does not need has no setting to show.
    const auto begrenzer = [&](t_TextId label, double einstellung) {
        if (istGleich(einstellung, 0.0, QUIRAN_EPS))
            k.text(label, OHNE_EINSTELLUNG);
        else
            k.zahl(label, einstellung, 1, bar);
    };
    begrenzer({781, "Setpoint value minimum pressure limiter"}, r.druckbegrenzerMin);
    begrenzer({835, "Setpoint safety pressure limiter"}, r.druckbegrenzerMax);
    return k.anforderung({221, "Requirements regarding functioning"}, r.anforderungenStr)
        .zahl({786, "Water make-up supply pressure"}, r.nachspeisedruck, 1, bar, {797, "pn"})
        .behaelter(r.durchmesserMax, r.aufstellhoeheMax)
        .leerzeile();
}

t_Kennzeilen inhalte(const t_Ausgabe_Heizungsanlage& r) {
    return t_Kennzeilen()
        .inhalt({865, "Content of the long distance pipelines"}, r.fernleitung)
        .inhalt({874, "Content of other equipment"}, r.sonstiges)
        .inhalt({876, "System/circuit content"}, r.anlageninhalt)
        .inhalt({879, "Content heat generator Vk"}, r.erzeugerGesamt.inhalt)
        .inhalt({1520, "Buffer tank"}, r.pufferspeicher)
        .inhalt({866, "Total system content Va"}, r.gesamterInhalt)
        .leerzeile();
}

t_AusgabeWasservorlage wasservorlage(const t_Ausgabe_Heizungsanlage& r) {
    return {r.ds,
            r.wasservorlageGew.Prozent,
            r.wasservorlageGew.Tatsaechlich,
            r.wasservorlageEff,
            r.wasservorlageInh,
            r.swkiFaktor};
}

} // namespace

void schreibeHeizungsanlage(TTextabschnitt& a, const t_Ausgabe_Heizungsanlage& r) {
    a.schreibeAbschnitt(a.t(852, "Data of the heating system"));
    t_ArrQuiranTxtContent z;
    a.schreibeErzeugertabelle(z, a.t(1475, "Heat generator"), r.erzeugerGesamt, r.erzeugerDaten);
    a.fuegeKennzeilenHinzu(z, kennzeilen(r));
    a.schreibeHeizflaechentabelle(z, r.systemDaten);
    a.fuegeKennzeilenHinzu(z, inhalte(r));
    const QString dh = a.t(180, "°dH");
    // The label ends in the actual value's word already; the target follows with its own, both to the
    // printout's decimal. Only a softening sizes a target: without one there is none to print.
    a.fuegeZeileHinzu(z, a.t(765, "Härte des Füll- bzw. Ergänzungswassers IST"), a.n(r.haerteIST, 1, dh),
                      QString());
    if (r.enthaertung)
        a.fuegeZeileHinzu(z, QString(),
                          QStringLiteral("%1 %2").arg(a.t(934, "SOLL"), a.n(r.haerteSOLL, 1, dh)), QString());
    a.schreibeDruckhaltung(z, wasservorlage(r), r.fuelldrucktabelle,
                           netzdruecke(r.trinkwassernetz, r.dsFuelldruckP0, r.dsFuelldruckPAus));
    a.schreibeZeilen(z, false);
}

void erstelleHeizungsanlage(TKurzuebersichtZeilen& a, const t_Ausgabe_Heizungsanlage& r) {
    a.fuegeErzeugerHinzu(a.t(1475, "Heat generator"), r.erzeugerDaten, r.erzeugerGesamt);
    a.fuegeKennzeilenHinzu(kennzeilen(r));
    a.fuegeSystemeHinzu(a.t(3085, "Verbraucher"), r.systemDaten, r.systemGesamt);
    a.fuegeKennzeilenHinzu(inhalte(r));
    const QString dh = a.t(180, "°dH");
    // The symbol column says which value a row holds, so that the label does not say it again.
    // One decimal, as the printout and the report give the hardness.
    a.fuegeZeileHinzu(a.t(10622, "Härte des Füll- bzw. Ergänzungswassers"), a.n(r.haerteIST, 1), dh,
                      a.t(547, "Ist"));
    if (r.enthaertung)
        a.fuegeZeileHinzu(QString(), a.n(r.haerteSOLL, 1), dh, a.t(934, "Soll"));
    a.fuegeWasservorlageHinzu(wasservorlage(r));
    a.fuegeZeileHinzu(a.t(3067, "Fülldruck"), a.n(r.fuelldruck, 1), a.t(291, "bar(ü)"), QString());
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}

bool ergebnisHeizungsanlage(TQuiranTools& tools) {
    TAusdehnungBerechnung* m = tools.getHeizungsanlage();
    if (!m)
        return false;
    m->berechneLoesung(true, false);
    TAusdehnungAuslegung* auslegung = m->getHeizungAuslegung(-1);
    if (!auslegung)
        return false;
    bool mussNeuBerechnen = false;
    bool erlaubnis = false;
    auslegung->showDSBereich(mussNeuBerechnen, erlaubnis, false);
    return auslegung->isErgebnisVorhanden();
}

const TAusdehnungAuslegung* angebotsauslegungHeizungsanlage(TQuiranTools& tools) {
    return tools.getHeizungsanlage()->getHeizungAuslegung(-1);
}

bool zeichneDXFHeizungsanlage(TQuiranTools& tools, const QString& datei, bool mitLegende) {
    TAusdehnungBerechnung* heizung = tools.getHeizungsanlage();
    return heizung && heizung->zeichneDXF(datei, mitLegende);
}
