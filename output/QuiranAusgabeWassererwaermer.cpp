// The water heater's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeWassererwaermer(TTextabschnitt& a, const t_Ausgabe_Wassererwaermer& r) {
    a.schreibeAbschnitt(a.t(855, "Daten der Wassererwärmungsanlage"));
    const QString grad = a.t(743, "°C");
    const QString bar = a.t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    a.fuegeZeileHinzu(z, a.t(496, "Heat capacity"), a.n(r.leistung, 0, a.t(2304, "kW")), a.t(806, "Qsp"));
    a.fuegeZeileHinzu(z, a.t(767, "Content hot water-heating system"), a.n(r.volumen, 0, a.t(615, "Liter")),
                      a.t(875, "Vsp"));
    a.fuegeZeileHinzu(z, a.t(632, "Max. water temperature buffer"), a.n(r.maxTemperatur, 0, grad),
                      a.t(848, "tww"));
    a.fuegeZeileHinzu(z, a.t(647, "min. water temperature in buffer tank"), a.n(r.minTemperatur, 0, grad),
                      a.t(843, "tkw"));
    a.fuegeZeileHinzu(z, a.t(1338, "Expansion"), a.n(r.ausdehnungsfaktor, 1, a.t(2846, "%")), a.t(785, "n"));
    a.fuegeZeileHinzu(z, a.t(831, "Pressure at rest (e.g. after the pressure reducer)"),
                      a.n(r.ruhedruck, 1, bar), a.t(790, "pa"));
    a.fuegeZeileHinzu(z, a.t(623, "DEV - W precharge pressure"), a.n(r.vordruck, 1, bar), a.t(798, "po"));
    a.fuegeZeileHinzu(z, a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1, bar),
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(z, a.t(942, "Peak flow"), a.n(r.spitzenvolumenstrom, 1, a.t(2307, "m³/h")),
                      a.t(873, "Vs"));
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    a.fuegeBehaelterHinzu(z, r.durchmesserMax, r.aufstellhoeheMax);
    a.schreibeZeilen(z, false);
}

void erstelleWassererwaermer(TKurzuebersichtZeilen& a, const t_Ausgabe_Wassererwaermer& r) {
    const QString grad = a.t(743, "°C");
    const QString bar = a.t(291, "bar(ü)");
    a.fuegeZeileHinzu(a.t(496, "Heat capacity"), a.n(r.leistung, 0), a.t(2304, "kW"), a.t(806, "Qsp"));
    a.fuegeZeileHinzu(a.t(767, "Content hot water-heating system"), a.n(r.volumen, 0), a.t(615, "Liter"),
                      a.t(875, "Vsp"));
    a.fuegeZeileHinzu(a.t(632, "Max. water temperature buffer"), a.n(r.maxTemperatur, 0), grad,
                      a.t(848, "tww"));
    a.fuegeZeileHinzu(a.t(647, "min. water temperature in buffer tank"), a.n(r.minTemperatur, 0), grad,
                      a.t(843, "tkw"));
    a.fuegeZeileHinzu(a.t(1338, "Expansion"), a.n(r.ausdehnungsfaktor, 1), a.t(2846, "%"), a.t(785, "n"));
    a.fuegeZeileHinzu(a.t(831, "Pressure at rest (e.g. after the pressure reducer)"), a.n(r.ruhedruck, 1),
                      bar, a.t(790, "pa"));
    a.fuegeZeileHinzu(a.t(623, "DEV - W precharge pressure"), a.n(r.vordruck, 1), bar, a.t(798, "po"));
    a.fuegeZeileHinzu(a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1), bar,
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(a.t(942, "Peak flow"), a.n(r.spitzenvolumenstrom, 1), a.t(2307, "m³/h"),
                      a.t(873, "Vs"));
    a.fuegeLeerzeileHinzu();
    a.fuegeBehaelterHinzu(r.durchmesserMax, r.aufstellhoeheMax);
}
