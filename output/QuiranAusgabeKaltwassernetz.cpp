// The chilled-water network's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeKaltwassernetz(TTextabschnitt& a, const t_Ausgabe_Kaltwassernetz& r) {
    a.schreibeAbschnitt(a.t(853, "Data of the chilled/cooling water system"));
    const QString liter = a.t(615, "Liter");
    t_ArrQuiranTxtContent z;
    a.schreibeErzeugertabelle(z, a.t(565, "Cooling machine/Cooling tower no."), r.erzeugerGesamt,
                              r.erzeugerDaten);
    a.schreibeKaeltekreis(z, r);
    a.fuegeZeileHinzu(z, a.t(1035, "Water contents"), QString(), QString());
    a.fuegeZeileHinzu(z, a.t(589, "Fan coil/ Consumer"), a.n(r.kuehlregister, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(894, "Pipe circuit"), a.n(r.rohrnetz, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(1550, "Pipelines"), a.n(r.fernleitungen, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(1520, "Buffer tank"), a.n(r.pufferspeicher, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(1519, "Other"), a.n(r.sonstiges, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(733, "System water content (incl. cooling machines)"),
                      a.n(r.gesamtinhalt, 0, liter), QString());
    a.fuegeZeileHinzu(z, a.t(741, "Expansion volume"), a.n(r.ausdehnungsvolumen, 0, liter), QString());
    a.schreibeDruckhaltung(
        z, {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh},
        r.fuelldrucktabelle, r.dsFuelldruck, r.anlagenenddruck);
    a.schreibeZeilen(z, false);
}

void erstelleKaltwassernetz(TKurzuebersichtZeilen& a, const t_Ausgabe_Kaltwassernetz& r) {
    const QString liter = a.t(615, "Liter");
    a.fuegeErzeugerHinzu(a.t(565, "Cooling machine/Cooling tower no."), r.erzeugerDaten, r.erzeugerGesamt);
    a.fuegeKaeltekreisHinzu(r);
    a.fuegeZeileHinzu(a.t(1035, "Water contents"), QString(), QString(), QString(), true);
    a.fuegeZeileHinzu(a.t(589, "Fan coil/ Consumer"), a.n(r.kuehlregister, 0), liter, QString());
    a.fuegeZeileHinzu(a.t(894, "Pipe circuit"), a.n(r.rohrnetz, 0), liter, QString());
    a.fuegeZeileHinzu(a.t(1550, "Pipelines"), a.n(r.fernleitungen, 0), liter, QString());
    a.fuegeZeileHinzu(a.t(1520, "Buffer tank"), a.n(r.pufferspeicher, 0), liter, QString());
    a.fuegeZeileHinzu(a.t(1519, "Other"), a.n(r.sonstiges, 0), liter, QString());
    a.fuegeZeileHinzu(a.t(733, "System water content (incl. cooling machines)"), a.n(r.gesamtinhalt, 0),
                      liter, QString());
    a.fuegeZeileHinzu(a.t(741, "Expansion volume"), a.n(r.ausdehnungsvolumen, 0), liter, QString());
    a.fuegeWasservorlageHinzu(
        {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    a.fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
}
