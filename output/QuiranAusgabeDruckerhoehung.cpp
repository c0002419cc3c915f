// The pressure boosting plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeDruckerhoehung(TTextabschnitt& a, const t_Ausgabe_Druckerhoehung& r) {
    a.schreibeAbschnitt(a.t(850, "Daten der Druckerhöhungsanlage"));
    const QString bar = a.t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    a.fuegeZeileHinzu(z, a.t(803, "Pump number (incl. stand by pump)"), QString::number(r.pumpenanzahl),
                      QString());
    a.fuegeZeileHinzu(z, a.t(636, "Maximum volume flow of PBS"), a.n(r.foerderhoehe, 1, a.t(2307, "m³/h")),
                      a.t(868, "Vmax"));
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    a.fuegeZeileHinzu(z, a.t(9600, "Schalthäufigkeit"),
                      QStringLiteral("%1 %2").arg(r.schaltungen).arg(a.t(726, "1/h")), a.t(832, "s"));
    a.fuegeZeileHinzu(z, a.t(1608, "Pump operation"), r.pumpenbetrieb, QString());
    a.fuegeZeileHinzu(z, a.t(237, "Connector pipe nominal diameter"), r.anschluss, QString());
    a.fuegeZeileHinzu(z, a.t(1054, "Supply pipe as direct connection"), r.dreckwasser, QString());
    a.fuegeZeileHinzu(z, a.t(302, "Calculation according to"), r.berechnung, QString());
    a.fuegeZeileHinzu(z, a.t(312, "Buffer volume"), a.n(r.volumenvorgabe, 1, a.t(615, "Liter")),
                      a.t(873, "Vs"));
    a.fuegeZeileHinzu(z, a.t(650, "Min. pressure water mains"), a.n(r.versorgungsdruck, 1, bar),
                      a.t(783, "PminV"));
    a.fuegeZeileHinzu(z, a.t(633, "Max. pressure water mains"), a.n(r.ruhedruck, 1, bar), a.t(780, "PmaxV"));
    a.fuegeZeileHinzu(z, a.t(779, "Maximum pump head PBSs"),
                      QStringLiteral("%1 %2").arg(r.maxFoerderhoehe).arg(a.t(784, "mWS")), QString());
    a.fuegeZeileHinzu(z, a.t(404, "Cut-in pressure"), a.n(r.einschaltdruck, 1, bar), a.t(794, "pE"));
    a.fuegeZeileHinzu(z, a.t(282, "Pumps cut off pressure"), a.n(r.ausschaltdruck, 1, bar), a.t(791, "pA"));
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    a.fuegeBehaelterHinzu(z, r.durchmesserMax, r.aufstellhoeheMax);
    a.schreibeZeilen(z, false);
}

void erstelleDruckerhoehung(TKurzuebersichtZeilen& a, const t_Ausgabe_Druckerhoehung& r) {
    const QString bar = a.t(291, "bar(ü)");
    a.fuegeZeileHinzu(a.t(803, "Pump number (incl. stand by pump)"), QString::number(r.pumpenanzahl),
                      QString(), QString());
    a.fuegeZeileHinzu(a.t(636, "Maximum volume flow of PBS"), a.n(r.foerderhoehe, 1), a.t(2307, "m³/h"),
                      a.t(868, "Vmax"));
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    a.fuegeZeileHinzu(a.t(9600, "Schalthäufigkeit"), QString::number(r.schaltungen), a.t(726, "1/h"),
                      a.t(832, "s"));
    a.fuegeZeileHinzu(a.t(1608, "Pump operation"), r.pumpenbetrieb, QString(), QString());
    a.fuegeZeileHinzu(a.t(237, "Connector pipe nominal diameter"), r.anschluss, QString(), QString());
    a.fuegeZeileHinzu(a.t(1054, "Supply pipe as direct connection"), r.dreckwasser, QString(), QString());
    a.fuegeZeileHinzu(a.t(302, "Calculation according to"), r.berechnung, QString(), QString());
    a.fuegeZeileHinzu(a.t(312, "Buffer volume"), a.n(r.volumenvorgabe, 1), a.t(615, "Liter"), a.t(873, "Vs"));
    a.fuegeZeileHinzu(a.t(650, "Min. pressure water mains"), a.n(r.versorgungsdruck, 1), bar,
                      a.t(783, "PminV"));
    a.fuegeZeileHinzu(a.t(633, "Max. pressure water mains"), a.n(r.ruhedruck, 1), bar, a.t(780, "PmaxV"));
    a.fuegeZeileHinzu(a.t(779, "Maximum pump head PBSs"), QString::number(r.maxFoerderhoehe), a.t(784, "mWS"),
                      QString());
    a.fuegeZeileHinzu(a.t(404, "Cut-in pressure"), a.n(r.einschaltdruck, 1), bar, a.t(794, "pE"));
    a.fuegeZeileHinzu(a.t(282, "Pumps cut off pressure"), a.n(r.ausschaltdruck, 1), bar, a.t(791, "pA"));
    a.fuegeLeerzeileHinzu();
    a.fuegeBehaelterHinzu(r.durchmesserMax, r.aufstellhoeheMax);
}
