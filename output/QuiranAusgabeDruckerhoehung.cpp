// The pressure boosting plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

t_Kennzeilen kennzeilen(const t_Ausgabe_Druckerhoehung& r) {
    const t_TextId bar{291, "bar(ü)"};
    t_Kennzeilen k;
    k.text({803, "Pump number (incl. stand by pump)"}, QString::number(r.pumpenanzahl))
        .zahl({636, "Maximum volume flow of PBS"}, r.foerderhoehe, 1, {2307, "m³/h"}, {868, "Vmax"})
        // Switchings per hour; the text of the heat exchanger's arrangement is another.
        .text({9600, "Schalthäufigkeit"}, QString::number(r.schaltungen), {726, "1/h"}, {832, "s"})
        .text({1608, "Pump operation"}, r.pumpenbetrieb)
        .text({237, "Connector pipe nominal diameter"}, r.anschluss)
        .text({1054, "Supply pipe as direct connection"}, r.dreckwasser)
        .text({302, "Calculation according to"}, r.berechnung);
    // The storage volume counts only where the vessel is sized from it.
    if (r.berechnungsart == SPEICHERVOLUMENVORGABE)
        k.zahl({312, "Buffer volume"}, r.volumenvorgabe, puffervolumenStellen(), {615, "Liter"}, {873, "Vs"});
    k.zahl({650, "Min. pressure water mains"}, r.versorgungsdruck, 1, bar, {783, "PminV"})
        .zahl({633, "Max. pressure water mains"}, r.ruhedruck, 1, bar, {780, "PmaxV"})
        .text({779, "Maximum pump head PBSs"}, QString::number(r.maxFoerderhoehe), {784, "mWS"})
        .zahl({404, "Cut-in pressure"}, r.einschaltdruck, 1, bar, {794, "pE"})
        .zahl({282, "Pumps cut off pressure"}, r.ausschaltdruck, 1, bar, {791, "pA"})
        .leerzeile()
        .behaelter(r.durchmesserMax, r.aufstellhoeheMax);
    // Each sized side's vessel with the volume it was sized for and the pre-pressure the installer sets.
    const auto seite = [&](t_TextId text, const QString& bezeichnung, double nennvolumen, double vordruck) {
        k.leerzeile()
            .ueberschrift(text)
            .text({2774, "Our suggestion"}, bezeichnung)
            .zahl({10501, "Erforderliches Nennvolumen"}, nennvolumen, 0, {615, "Liter"})
            .zahl({10502, "Einzustellender Vordruck"}, vordruck, 1, bar, {2968, "po"});
    };
    // A side asked for that no vessel fits is named with why, where its vessel would stand.
    const auto fehlt = [&](t_TextId text, const QString& grund) {
        k.leerzeile()
            .ueberschrift(text)
            .alsMangel()
            .anforderung({572, "Keine Lösung gefunden"}, grund)
            .alsMangel();
    };
    if (r.ergebnisDruckseitig)
        seite({381, "Druckseitiges MAG"}, r.ergebnisBezeichnungDruck, r.nennvolumenDruck, r.vordruckDruck);
    else if (!r.fehltDruck.isEmpty())
        fehlt({381, "Druckseitiges MAG"}, r.fehltDruck);
    if (r.ergebnisSaugseitig)
        seite({908, "Saugseitiges MAG"}, r.ergebnisBezeichnungSaug, r.nennvolumenSaug, r.vordruckSaug);
    else if (!r.fehltSaug.isEmpty())
        fehlt({908, "Saugseitiges MAG"}, r.fehltSaug);
    return k;
}

} // namespace

void schreibeDruckerhoehung(TTextabschnitt& a, const t_Ausgabe_Druckerhoehung& r) {
    a.schreibeKennzeilen(a.t(850, "Daten der Druckerhöhungsanlage"), kennzeilen(r));
}

void erstelleDruckerhoehung(TKurzuebersichtZeilen& a, const t_Ausgabe_Druckerhoehung& r) {
    a.fuegeKennzeilenHinzu(kennzeilen(r));
}
