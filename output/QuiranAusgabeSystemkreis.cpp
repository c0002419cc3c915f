// The separate system circuit's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TSystemkreisText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeSystemkreis(const t_Ausgabe_Systemkreis& r);
};

class TSystemkreisUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleSystemkreis(const t_Ausgabe_Systemkreis& r);
};

void TSystemkreisText::schreibeSystemkreis(const t_Ausgabe_Systemkreis& r) {
    schreibeAbschnitt(t(856, "Daten des getrennten Systemkreises"));
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(1306, "Output"), n(r.leistung, 0, t(2304, "kW")), t(805, "Q"));
    fuegeZeileHinzu(z, t(1350, "Water content"), n(r.inhalt, 0, t(615, "Liter")), t(860, "Va"));
    fuegeZeileHinzu(z, t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0, grad), t(847, "tv"));
    fuegeZeileHinzu(z, t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0, grad), t(844, "tr"));
    fuegeZeileHinzu(z, t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(463, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(838, "Setpoint safety thermostat"), n(r.stw, 1, grad), QString());
    fuegeZeileHinzu(z, t(948, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1, bar), t(793, "pe"));
    fuegeZeileHinzu(z, t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1, bar),
                    t(795, "pF"));
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    schreibeWasservorlage(z, {false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                              r.wasservorlageEff, r.wasservorlageInh});
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

void TSystemkreisUebersicht::erstelleSystemkreis(const t_Ausgabe_Systemkreis& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(1306, "Output"), n(r.leistung, 0), t(2304, "kW"), t(805, "Q"));
    fuegeZeileHinzu(t(1350, "Water content"), n(r.inhalt, 0), t(615, "Liter"), t(860, "Va"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0), grad, t(847, "tv"));
    fuegeZeileHinzu(t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0), grad, t(844, "tr"));
    fuegeZeileHinzu(t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(463, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(838, "Setpoint safety thermostat"), n(r.stw, 1), grad, QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(948, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), bar, t(793, "pe"));
    fuegeZeileHinzu(t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), bar,
                    t(795, "pF"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
    fuegeWasservorlageHinzu({false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                             r.wasservorlageEff, r.wasservorlageInh});
}

} // namespace

void textausgabeSystemkreis(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.systemkreis())
        TSystemkreisText(bericht).schreibeSystemkreis(*r);
}

void kurzuebersichtSystemkreis(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.systemkreis())
        TSystemkreisUebersicht(uebersicht).erstelleSystemkreis(*r);
}
