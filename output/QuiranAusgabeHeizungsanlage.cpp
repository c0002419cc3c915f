// The heating plant's data section of the text report, its rows of the short overview, its result
// on the output page, the sizing its offer record names and its DXF drawing.

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeHeizungsanlage(TTextabschnitt& a, const t_Ausgabe_Heizungsanlage& r) {
    a.schreibeAbschnitt(a.t(852, "Data of the heating system"));
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    a.schreibeErzeugertabelle(z, a.t(1475, "Heat generator"), r.erzeugerGesamt, r.erzeugerDaten);
    a.fuegeZeileHinzu(z, a.t(275, "Auslegen nach"), r.strBerechnungsart, QString());
    a.fuegeZeileHinzu(z, a.t(1503, "Flow temperature"), a.n(r.vorlauftemperatur, 0, grad), a.t(847, "tv"));
    a.fuegeZeileHinzu(z, a.t(1396, "Return temperature"), a.n(r.ruecklauftemperatur, 0, grad),
                      a.t(844, "tr"));
    a.fuegeZeileHinzu(z, a.t(1338, "Expansion"), a.n(r.ausdehnungskoeffizient, 1, prozent), a.t(785, "n"));
    a.fuegeZeileHinzu(z, a.t(1334, "Antifreeze"), a.n(r.frostschutz, 1, prozent), QString());
    a.fuegeZeileHinzu(z, a.t(837, "Setpoint safety temperature limiter (-controller)"), a.n(r.stb, 0, grad),
                      QString());
    a.fuegeZeileHinzu(z, a.t(948, "Static pressure"), a.n(r.statischerDruck, 1, bar), a.t(801, "pst"));
    a.fuegeZeileHinzu(z, a.t(869, "Minimum operation-/precharge pressure"),
                      a.n(r.mindestbetriebsdruck, 1, bar), a.t(2968, "po"));
    a.fuegeZeileHinzu(z, a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1, bar),
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(z, a.t(1359, "Maximum system pressure"), a.n(r.anlagenenddruck, 1, bar),
                      a.t(2966, "pe"));
    // A limiter that the solution does not need has no setting to show.
    const auto begrenzer = [&](double einstellung) {
        return istGleich(einstellung, 0.0, QUIRAN_EPS) ? OHNE_EINSTELLUNG : a.n(einstellung, 1, bar);
    };
    a.fuegeZeileHinzu(z, a.t(781, "Setpoint value minimum pressure limiter"), begrenzer(r.druckbegrenzerMin),
                      QString());
    a.fuegeZeileHinzu(z, a.t(835, "Setpoint safety pressure limiter"), begrenzer(r.druckbegrenzerMax),
                      QString());
    a.fuegeZeileHinzu(
        z, QStringLiteral("%1: %2").arg(a.t(221, "Requirements regarding functioning"), r.anforderungenStr),
        QString(), QString());
    a.fuegeZeileHinzu(z, a.t(786, "Water make-up supply pressure"), a.n(r.nachspeisedruck, 1, bar),
                      a.t(797, "pn"));
    a.fuegeBehaelterHinzu(z, r.durchmesserMax, r.aufstellhoeheMax);
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    a.schreibeHeizflaechentabelle(z, r.systemDaten);
    a.fuegeZeileHinzu(z, a.t(865, "Content of the long distance pipelines"), a.n(r.fernleitung, 0),
                      QString());
    a.fuegeZeileHinzu(z, a.t(874, "Content of other equipment"), a.n(r.sonstiges, 0), QString());
    a.fuegeZeileHinzu(z, a.t(876, "System/circuit content"), a.n(r.anlageninhalt, 0), QString());
    a.fuegeZeileHinzu(z, a.t(879, "Content heat generator Vk"), a.n(r.erzeugerGesamt.inhalt, 0), QString());
    a.fuegeZeileHinzu(z, a.t(1520, "Buffer tank"), a.n(r.pufferspeicher, 0), QString());
    a.fuegeZeileHinzu(z, a.t(866, "Total system content Va"), a.n(r.gesamterInhalt, 0), QString());
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    const QString dh = a.t(180, "°dH");
    a.fuegeZeileHinzu(z, a.t(765, "Härte des Füll- bzw. Ergänzungswassers"),
                      QStringLiteral("%1: %2").arg(a.t(547, "Ist"), a.n(r.haerteIST, 0, dh)), QString());
    a.fuegeZeileHinzu(z, QString(), QStringLiteral("%1: %2").arg(a.t(934, "Soll"), a.n(r.haerteSOLL, 0, dh)),
                      QString());
    a.schreibeDruckhaltung(z,
                           {r.ds, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                            r.wasservorlageEff, r.wasservorlageInh},
                           r.fuelldrucktabelle, r.dsFuelldruckP0, r.dsFuelldruckPAus);
    a.schreibeZeilen(z, false);
}

void erstelleHeizungsanlage(TKurzuebersichtZeilen& a, const t_Ausgabe_Heizungsanlage& r) {
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    const QString litre = a.t(615, "Litre");
    a.fuegeErzeugerHinzu(a.t(1475, "Heat generator"), r.erzeugerDaten, r.erzeugerGesamt);
    a.fuegeZeileHinzu(a.t(275, "Auslegen nach"), r.strBerechnungsart, QString(), QString());
    a.fuegeZeileHinzu(a.t(1503, "Flow temperature"), a.n(r.vorlauftemperatur, 0), grad, a.t(847, "tv"));
    a.fuegeZeileHinzu(a.t(1396, "Return temperature"), a.n(r.ruecklauftemperatur, 0), grad, a.t(844, "tr"));
    a.fuegeZeileHinzu(a.t(1338, "Expansion"), a.n(r.ausdehnungskoeffizient, 1), prozent, a.t(785, "n"));
    a.fuegeZeileHinzu(a.t(1334, "Antifreeze"), a.n(r.frostschutz, 1), prozent, QString());
    a.fuegeZeileHinzu(a.t(837, "Setpoint safety temperature limiter (-controller)"), a.n(r.stb, 0), grad,
                      a.t(2883, "tSTB"));
    a.fuegeZeileHinzu(a.t(948, "Static pressure"), a.n(r.statischerDruck, 1), bar, a.t(801, "pst"));
    a.fuegeZeileHinzu(a.t(869, "Minimum operation-/precharge pressure"), a.n(r.mindestbetriebsdruck, 1), bar,
                      a.t(2968, "po"));
    a.fuegeZeileHinzu(a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1), bar,
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(a.t(1359, "Maximum system pressure"), a.n(r.anlagenenddruck, 1), bar, a.t(2966, "pe"));
    // A limiter that the solution does not need has no setting to show.
    const auto begrenzer = [&](const QString& label, double einstellung) {
        if (istGleich(einstellung, 0.0, QUIRAN_EPS))
            a.fuegeZeileHinzu(label, OHNE_EINSTELLUNG, QString(), QString());
        else
            a.fuegeZeileHinzu(label, a.n(einstellung, 1), bar, QString());
    };
    begrenzer(a.t(781, "Setpoint value minimum pressure limiter"), r.druckbegrenzerMin);
    begrenzer(a.t(835, "Setpoint safety pressure limiter"), r.druckbegrenzerMax);
    a.fuegeZeileHinzu(a.t(221, "Requirements regarding functioning"), r.anforderungenStr, QString(),
                      QString());
    a.fuegeZeileHinzu(a.t(786, "Water make-up supply pressure"), a.n(r.nachspeisedruck, 1), bar,
                      a.t(797, "pn"));
    a.fuegeBehaelterHinzu(r.durchmesserMax, r.aufstellhoeheMax);
    a.fuegeLeerzeileHinzu();
    a.fuegeSystemeHinzu(a.t(3085, "Verbraucher"), r.systemDaten, r.systemGesamt);
    a.fuegeZeileHinzu(a.t(865, "Content of the long distance pipelines"), a.n(r.fernleitung, 0), litre,
                      QString());
    a.fuegeZeileHinzu(a.t(874, "Content of other equipment"), a.n(r.sonstiges, 0), litre, QString());
    a.fuegeZeileHinzu(a.t(876, "System/circuit content"), a.n(r.anlageninhalt, 0), litre, QString());
    a.fuegeZeileHinzu(a.t(879, "Content heat generator Vk"), a.n(r.erzeugerGesamt.inhalt, 0), litre,
                      QString());
    a.fuegeZeileHinzu(a.t(1520, "Buffer tank"), a.n(r.pufferspeicher, 0), litre, QString());
    a.fuegeZeileHinzu(a.t(866, "Total system content Va"), a.n(r.gesamterInhalt, 0), litre, QString());
    a.fuegeLeerzeileHinzu();
    const QString dh = a.t(180, "°dH");
    a.fuegeZeileHinzu(a.t(765, "Härte des Füll- bzw. Ergänzungswassers"), a.n(r.haerteIST, 0), dh,
                      a.t(547, "Ist"));
    a.fuegeZeileHinzu(QString(), a.n(r.haerteSOLL, 0), dh, a.t(934, "Soll"));
    a.fuegeWasservorlageHinzu({r.ds, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                               r.wasservorlageEff, r.wasservorlageInh});
    a.fuegeZeileHinzu(a.t(3067, "Fülldruck"), a.n(r.fuelldruck, 1), bar, QString());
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
