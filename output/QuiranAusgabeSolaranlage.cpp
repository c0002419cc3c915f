// The solar plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeSolaranlage(TTextabschnitt& a, const t_Ausgabe_Solaranlage& r) {
    a.schreibeAbschnitt(a.t(854, "Daten der Solaranlage"));
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    const QString liter = a.t(615, "Liter");
    t_ArrQuiranTxtContent z;
    a.fuegeZeileHinzu(z, a.t(581, "Collector content"), a.n(r.kollektorinhalt, 0, liter), a.t(997, "Vk"));
    a.fuegeZeileHinzu(z, a.t(1644, "collector surface"), a.n(r.kollektorflaeche, 1, a.t(777, "m²")),
                      a.t(728, "Ak"));
    a.fuegeZeileHinzu(z, a.t(893, "Content of pipelines"), a.n(r.rohrleitung, 0, liter), a.t(872, "Vr"));
    a.fuegeZeileHinzu(z, a.t(883, "Content of the heat exchanger or buffer tank"),
                      a.n(r.waermeuebertragerUndPuffer, 0, liter), a.t(880, "Vwt"));
    a.fuegeZeileHinzu(z, a.t(233, "Installation contents"), a.n(r.anlagevolumen, 0, liter), a.t(860, "Va"));
    a.fuegeZeileHinzu(z, a.t(950, "Max. collector temp. at system standstill"), a.n(r.stillstand, 0, grad),
                      QString());
    a.fuegeZeileHinzu(z, a.t(782, "Minimum system temperature"), a.n(r.minTemp, 0, grad), a.t(846, "tsmin"));
    a.fuegeZeileHinzu(z, a.t(463, "Antifreeze"), a.n(r.frostschutz, 1, prozent), QString());
    a.fuegeZeileHinzu(z, a.t(1628, "Expansion"), a.n(r.ausdehnungsfaktor, 1, prozent), a.t(785, "n"));
    a.fuegeZeileHinzu(z, a.t(1635, "Static pressure"), a.n(r.statischerDruck, 1, bar), a.t(801, "pst"));
    a.fuegeZeileHinzu(z, a.t(864, "Evaporation temperature"), a.n(r.verdampfungstemp, 0, grad),
                      a.t(840, "td"));
    a.fuegeZeileHinzu(z, a.t(1636, "Evaporation pressure"), a.n(r.verdampfungsdruck, 1, bar), a.t(792, "pd"));
    a.fuegeZeileHinzu(z, a.t(869, "Minimum operation-/precharge pressure"),
                      a.n(r.mindestbetriebsdruck, 1, bar), a.t(2968, "po"));
    a.fuegeZeileHinzu(z, a.t(243, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1, bar),
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(z, a.t(231, "Installation end pressure"), a.n(r.enddruck, 1, bar), a.t(793, "pe"));
    a.fuegeZeileHinzu(z, a.t(759, "System filling pressure (10°C filling temp.)"), a.n(r.fuelldruck, 1, bar),
                      a.t(795, "pF"));
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    a.fuegeBehaelterHinzu(z, r.durchmesser, r.hoehe);
    // Centred with the blank behind while the length is odd, as the article list centres.
    a.fuegeZeileHinzu(z, a.zentriere(r.verdampfungsart, a.breite()), QString(), QString());
    a.schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    a.schreibeZeilen(z, false);
}

void erstelleSolaranlage(TKurzuebersichtZeilen& a, const t_Ausgabe_Solaranlage& r) {
    const QString grad = a.t(743, "°C");
    const QString prozent = a.t(2846, "%");
    const QString bar = a.t(291, "bar(ü)");
    const QString liter = a.t(615, "Liter");
    a.fuegeZeileHinzu(a.t(581, "Collector content"), a.n(r.kollektorinhalt, 0), liter, a.t(997, "Vk"));
    a.fuegeZeileHinzu(a.t(1644, "collector surface"), a.n(r.kollektorflaeche, 1), a.t(777, "m²"),
                      a.t(728, "Ak"));
    a.fuegeZeileHinzu(a.t(893, "Content of pipelines"), a.n(r.rohrleitung, 0), liter, a.t(872, "Vr"));
    a.fuegeZeileHinzu(a.t(883, "Content of the heat exchanger or buffer tank"),
                      a.n(r.waermeuebertragerUndPuffer, 0), liter, a.t(880, "Vwt"));
    a.fuegeZeileHinzu(a.t(233, "Installation contents"), a.n(r.anlagevolumen, 0), liter, a.t(860, "Va"));
    a.fuegeZeileHinzu(a.t(950, "Max. collector temp. at system standstill"), a.n(r.stillstand, 0), grad,
                      QString());
    a.fuegeZeileHinzu(a.t(782, "Minimum system temperature"), a.n(r.minTemp, 0), grad, a.t(846, "tsmin"));
    a.fuegeZeileHinzu(a.t(463, "Antifreeze"), a.n(r.frostschutz, 1), prozent, QString());
    a.fuegeZeileHinzu(a.t(1628, "Expansion"), a.n(r.ausdehnungsfaktor, 1), prozent, a.t(785, "n"));
    a.fuegeZeileHinzu(a.t(1635, "Static pressure"), a.n(r.statischerDruck, 1), bar, a.t(801, "pst"));
    a.fuegeZeileHinzu(a.t(864, "Evaporation temperature"), a.n(r.verdampfungstemp, 0), grad, a.t(840, "td"));
    a.fuegeZeileHinzu(a.t(1636, "Evaporation pressure"), a.n(r.verdampfungsdruck, 1), bar, a.t(792, "pd"));
    a.fuegeZeileHinzu(a.t(869, "Minimum operation-/precharge pressure"), a.n(r.mindestbetriebsdruck, 1), bar,
                      a.t(2968, "po"));
    a.fuegeZeileHinzu(a.t(243, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1), bar,
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(a.t(231, "Installation end pressure"), a.n(r.enddruck, 1), bar, a.t(793, "pe"));
    a.fuegeZeileHinzu(a.t(759, "System filling pressure (10°C filling temp.)"), a.n(r.fuelldruck, 1), bar,
                      a.t(795, "pF"));
    a.fuegeLeerzeileHinzu();
    a.fuegeBehaelterHinzu(r.durchmesser, r.hoehe);
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(QString(), r.verdampfungsart, QString(), QString());
}
