// The chilled-water network's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TKaltwassernetzText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r);
};

class TKaltwassernetzUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r);
};

void TKaltwassernetzText::schreibeKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r) {
    schreibeAbschnitt(t(853, "Data of the chilled/cooling water system"));
    const QString liter = t(615, "Liter");
    t_ArrQuiranTxtContent z;
    schreibeErzeugertabelle(z, t(565, "Cooling machine/Cooling tower no."), r.erzeugerGesamt,
                            r.erzeugerDaten);
    schreibeKaeltekreis(z, r);
    fuegeZeileHinzu(z, t(1035, "Water contents"), QString(), QString());
    fuegeZeileHinzu(z, t(589, "Fan coil/ Consumer"), n(r.kuehlregister, 0, liter), QString());
    fuegeZeileHinzu(z, t(894, "Pipe circuit"), n(r.rohrnetz, 0, liter), QString());
    fuegeZeileHinzu(z, t(1550, "Pipelines"), n(r.fernleitungen, 0, liter), QString());
    fuegeZeileHinzu(z, t(1520, "Buffer tank"), n(r.pufferspeicher, 0, liter), QString());
    fuegeZeileHinzu(z, t(1519, "Other"), n(r.sonstiges, 0, liter), QString());
    fuegeZeileHinzu(z, t(733, "System water content (incl. cooling machines)"), n(r.gesamtinhalt, 0, liter),
                    QString());
    fuegeZeileHinzu(z, t(741, "Expansion volume"), n(r.ausdehnungsvolumen, 0, liter), QString());
    schreibeWasservorlage(
        z, {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    if (r.ds)
        schreibeStationshinweis(z, r.dsFuelldruck, r.anlagenenddruck);
    else
        schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

void TKaltwassernetzUebersicht::erstelleKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r) {
    const QString liter = t(615, "Liter");
    fuegeErzeugerHinzu(t(565, "Cooling machine/Cooling tower no."), r.erzeugerDaten, r.erzeugerGesamt);
    fuegeKaeltekreisHinzu(r);
    fuegeZeileHinzu(t(1035, "Water contents"), QString(), QString(), QString(), true);
    fuegeZeileHinzu(t(589, "Fan coil/ Consumer"), n(r.kuehlregister, 0), liter, QString());
    fuegeZeileHinzu(t(894, "Pipe circuit"), n(r.rohrnetz, 0), liter, QString());
    fuegeZeileHinzu(t(1550, "Pipelines"), n(r.fernleitungen, 0), liter, QString());
    fuegeZeileHinzu(t(1520, "Buffer tank"), n(r.pufferspeicher, 0), liter, QString());
    fuegeZeileHinzu(t(1519, "Other"), n(r.sonstiges, 0), liter, QString());
    fuegeZeileHinzu(t(733, "System water content (incl. cooling machines)"), n(r.gesamtinhalt, 0), liter,
                    QString());
    fuegeZeileHinzu(t(741, "Expansion volume"), n(r.ausdehnungsvolumen, 0), liter, QString());
    fuegeWasservorlageHinzu(
        {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
}

} // namespace

void textausgabeKaltwassernetz(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.kaltwassernetz())
        TKaltwassernetzText(bericht).schreibeKaltwassernetz(*r);
}

void kurzuebersichtKaltwassernetz(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.kaltwassernetz())
        TKaltwassernetzUebersicht(uebersicht).erstelleKaltwassernetz(*r);
}
