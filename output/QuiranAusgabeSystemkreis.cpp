// The separate system circuit's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeSystemkreis(TTextabschnitt& a, const t_Ausgabe_Systemkreis& r) {
    a.schreibeAbschnitt(a.t(856, "Daten des getrennten Systemkreises"));
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    a.fuegeZeileHinzu(z, a.t(1306, "Output"), a.n(r.leistung, 0, a.t(2304, "kW")), a.t(805, "Q"));
    a.fuegeZeileHinzu(z, a.t(1350, "Water content"), a.n(r.inhalt, 0, a.t(615, "Liter")), a.t(860, "Va"));
    a.fuegeZeileHinzu(z, a.t(1395, "Flow temperature"), a.n(r.vorlauftemperatur, 0, grad), a.t(847, "tv"));
    a.fuegeZeileHinzu(z, a.t(1396, "Return temperature"), a.n(r.ruecklauftemperatur, 0, grad),
                      a.t(844, "tr"));
    a.fuegeZeileHinzu(z, a.t(739, "Expansion coefficient"), a.n(r.ausdehnungskoeffizient, 1, prozent),
                      a.t(785, "n"));
    a.fuegeZeileHinzu(z, a.t(463, "Antifreeze"), a.n(r.frostschutz, 1, prozent), QString());
    a.fuegeZeileHinzu(z, a.t(838, "Setpoint safety thermostat"), a.n(r.stw, 1, grad), QString());
    a.fuegeZeileHinzu(z, a.t(948, "Static pressure"), a.n(r.statischerDruck, 1, bar), a.t(801, "pst"));
    a.fuegeZeileHinzu(z, a.t(869, "Minimum operation-/precharge pressure"),
                      a.n(r.mindestbetriebsdruck, 1, bar), a.t(798, "po"));
    a.fuegeZeileHinzu(z, a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1, bar),
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(z, a.t(1359, "Maximum system pressure"), a.n(r.anlagenenddruck, 1, bar),
                      a.t(793, "pe"));
    a.fuegeZeileHinzu(z, a.t(759, "System filling pressure (10°C filling temp.)"), a.n(r.fuelldruck, 1, bar),
                      a.t(795, "pF"));
    a.fuegeBehaelterHinzu(z, r.durchmesserMax, r.aufstellhoeheMax);
    a.schreibeDruckhaltung(z,
                           {false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                            r.wasservorlageEff, r.wasservorlageInh},
                           r.fuelldrucktabelle);
    a.schreibeZeilen(z, false);
}

void erstelleSystemkreis(TKurzuebersichtZeilen& a, const t_Ausgabe_Systemkreis& r) {
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    a.fuegeZeileHinzu(a.t(1306, "Output"), a.n(r.leistung, 0), a.t(2304, "kW"), a.t(805, "Q"));
    a.fuegeZeileHinzu(a.t(1350, "Water content"), a.n(r.inhalt, 0), a.t(615, "Liter"), a.t(860, "Va"));
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(a.t(1395, "Flow temperature"), a.n(r.vorlauftemperatur, 0), grad, a.t(847, "tv"));
    a.fuegeZeileHinzu(a.t(1396, "Return temperature"), a.n(r.ruecklauftemperatur, 0), grad, a.t(844, "tr"));
    a.fuegeZeileHinzu(a.t(739, "Expansion coefficient"), a.n(r.ausdehnungskoeffizient, 1), prozent,
                      a.t(785, "n"));
    a.fuegeZeileHinzu(a.t(463, "Antifreeze"), a.n(r.frostschutz, 1), prozent, QString());
    a.fuegeZeileHinzu(a.t(838, "Setpoint safety thermostat"), a.n(r.stw, 1), grad, QString());
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(a.t(948, "Static pressure"), a.n(r.statischerDruck, 1), bar, a.t(801, "pst"));
    a.fuegeZeileHinzu(a.t(869, "Minimum operation-/precharge pressure"), a.n(r.mindestbetriebsdruck, 1), bar,
                      a.t(798, "po"));
    a.fuegeZeileHinzu(a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1), bar,
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(a.t(1359, "Maximum system pressure"), a.n(r.anlagenenddruck, 1), bar, a.t(793, "pe"));
    a.fuegeZeileHinzu(a.t(759, "System filling pressure (10°C filling temp.)"), a.n(r.fuelldruck, 1), bar,
                      a.t(795, "pF"));
    a.fuegeLeerzeileHinzu();
    a.fuegeBehaelterHinzu(r.durchmesserMax, r.aufstellhoeheMax);
    a.fuegeWasservorlageHinzu({false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                               r.wasservorlageEff, r.wasservorlageInh});
}
