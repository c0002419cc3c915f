// The water heater's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TWassererwaermerText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeWassererwaermer(const t_Ausgabe_Wassererwaermer& r);
};

class TWassererwaermerUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleWassererwaermer(const t_Ausgabe_Wassererwaermer& r);
};

void TWassererwaermerText::schreibeWassererwaermer(const t_Ausgabe_Wassererwaermer& r) {
    schreibeAbschnitt(t(855, "Daten der Wassererwärmungsanlage"));
    const QString grad = t(743, "°C");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(496, "Heat capacity"), n(r.leistung, 0, t(2304, "kW")), t(806, "Qsp"));
    fuegeZeileHinzu(z, t(767, "Content hot water-heating system"), n(r.volumen, 0, t(615, "Liter")),
                    t(875, "Vsp"));
    fuegeZeileHinzu(z, t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0, grad), t(848, "tww"));
    fuegeZeileHinzu(z, t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0, grad),
                    t(843, "tkw"));
    fuegeZeileHinzu(z, t(1338, "Expansion"), n(r.ausdehnungsfaktor, 1, t(2846, "%")), t(785, "n"));
    fuegeZeileHinzu(z, t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1, bar),
                    t(790, "pa"));
    fuegeZeileHinzu(z, t(623, "DEV - W precharge pressure"), n(r.vordruck, 1, bar), t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1, t(2307, "m³/h")), t(873, "Vs"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    schreibeZeilen(z, false);
}

void TWassererwaermerUebersicht::erstelleWassererwaermer(const t_Ausgabe_Wassererwaermer& r) {
    const QString grad = t(743, "°C");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(496, "Heat capacity"), n(r.leistung, 0), t(2304, "kW"), t(806, "Qsp"));
    fuegeZeileHinzu(t(767, "Content hot water-heating system"), n(r.volumen, 0), t(615, "Liter"),
                    t(875, "Vsp"));
    fuegeZeileHinzu(t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0), grad, t(848, "tww"));
    fuegeZeileHinzu(t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0), grad,
                    t(843, "tkw"));
    fuegeZeileHinzu(t(1338, "Expansion"), n(r.ausdehnungsfaktor, 1), t(2846, "%"), t(785, "n"));
    fuegeZeileHinzu(t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1), bar,
                    t(790, "pa"));
    fuegeZeileHinzu(t(623, "DEV - W precharge pressure"), n(r.vordruck, 1), bar, t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h"), t(873, "Vs"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
}

} // namespace

void textausgabeWassererwaermer(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.wassererwaermer())
        TWassererwaermerText(bericht).schreibeWassererwaermer(*r);
}

void kurzuebersichtWassererwaermer(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.wassererwaermer())
        TWassererwaermerUebersicht(uebersicht).erstelleWassererwaermer(*r);
}
