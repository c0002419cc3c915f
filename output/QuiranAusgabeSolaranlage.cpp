// The solar plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TSolaranlageText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeSolaranlage(const t_Ausgabe_Solaranlage& r);
};

class TSolaranlageUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleSolaranlage(const t_Ausgabe_Solaranlage& r);
};

void TSolaranlageText::schreibeSolaranlage(const t_Ausgabe_Solaranlage& r) {
    schreibeAbschnitt(t(854, "Daten der Solaranlage"));
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString liter = t(615, "Liter");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(581, "Collector content"), n(r.kollektorinhalt, 0, liter), t(997, "Vk"));
    fuegeZeileHinzu(z, t(1644, "collector surface"), n(r.kollektorflaeche, 1, t(777, "m²")), t(728, "Ak"));
    fuegeZeileHinzu(z, t(893, "Content of pipelines"), n(r.rohrleitung, 0, liter), t(872, "Vr"));
    fuegeZeileHinzu(z, t(883, "Content of the heat exchanger or buffer tank"),
                    n(r.waermeuebertragerUndPuffer, 0, liter), t(880, "Vwt"));
    fuegeZeileHinzu(z, t(233, "Installation contents"), n(r.anlagevolumen, 0, liter), t(860, "Va"));
    fuegeZeileHinzu(z, t(950, "Max. collector temp. at system standstill"), n(r.stillstand, 0, grad),
                    QString());
    fuegeZeileHinzu(z, t(782, "Minimum system temperature"), n(r.minTemp, 0, grad), t(846, "tsmin"));
    fuegeZeileHinzu(z, t(463, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(1635, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(864, "Evaporation temperature"), n(r.verdampfungstemp, 0, grad), t(840, "td"));
    fuegeZeileHinzu(z, t(1636, "Evaporation pressure"), n(r.verdampfungsdruck, 1, bar), t(792, "pd"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(2968, "po"));
    fuegeZeileHinzu(z, t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(231, "Installation end pressure"), n(r.enddruck, 1, bar), t(793, "pe"));
    fuegeZeileHinzu(z, t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1, bar),
                    t(795, "pF"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesser, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.hoehe, 0, mm), QString());
    // Centred with the blank behind while the length is odd, as the article list centres.
    fuegeZeileHinzu(z, zentriere(r.verdampfungsart, lineLength), QString(), QString());
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

void TSolaranlageUebersicht::erstelleSolaranlage(const t_Ausgabe_Solaranlage& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString liter = t(615, "Liter");
    fuegeZeileHinzu(t(581, "Collector content"), n(r.kollektorinhalt, 0), liter, t(997, "Vk"));
    fuegeZeileHinzu(t(1644, "collector surface"), n(r.kollektorflaeche, 1), t(777, "m²"), t(728, "Ak"));
    fuegeZeileHinzu(t(893, "Content of pipelines"), n(r.rohrleitung, 0), liter, t(872, "Vr"));
    fuegeZeileHinzu(t(883, "Content of the heat exchanger or buffer tank"),
                    n(r.waermeuebertragerUndPuffer, 0), liter, t(880, "Vwt"));
    fuegeZeileHinzu(t(233, "Installation contents"), n(r.anlagevolumen, 0), liter, t(860, "Va"));
    fuegeZeileHinzu(t(950, "Max. collector temp. at system standstill"), n(r.stillstand, 0), grad, QString());
    fuegeZeileHinzu(t(782, "Minimum system temperature"), n(r.minTemp, 0), grad, t(846, "tsmin"));
    fuegeZeileHinzu(t(463, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(1635, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(864, "Evaporation temperature"), n(r.verdampfungstemp, 0), grad, t(840, "td"));
    fuegeZeileHinzu(t(1636, "Evaporation pressure"), n(r.verdampfungsdruck, 1), bar, t(792, "pd"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(2968, "po"));
    fuegeZeileHinzu(t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(231, "Installation end pressure"), n(r.enddruck, 1), bar, t(793, "pe"));
    fuegeZeileHinzu(t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), bar,
                    t(795, "pF"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesser, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.hoehe, 0), mm, QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(QString(), r.verdampfungsart, QString(), QString());
}

} // namespace

void textausgabeSolaranlage(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.solaranlage())
        TSolaranlageText(bericht).schreibeSolaranlage(*r);
}

void kurzuebersichtSolaranlage(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.solaranlage())
        TSolaranlageUebersicht(uebersicht).erstelleSolaranlage(*r);
}
