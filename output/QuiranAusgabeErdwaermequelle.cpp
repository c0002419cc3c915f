// The geothermal source's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TErdwaermequelleText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeErdwaermequelle(const TRecAusgabeErdwaermequelle& r);
};

class TErdwaermequelleUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleErdwaermequelle(const TRecAusgabeErdwaermequelle& r);
};

void TErdwaermequelleText::schreibeErdwaermequelle(const TRecAusgabeErdwaermequelle& r) {
    schreibeAbschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    t_ArrQuiranTxtContent z;
    schreibeWaermepumpentabelle(z, t(3358, "Wärmepumpen"), r.erzeugerGesamt, r.erzeugerDaten);
    schreibeKaeltekreis(z, r);
    schreibeWasservorlage(
        z, {false, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

void TErdwaermequelleUebersicht::erstelleErdwaermequelle(const TRecAusgabeErdwaermequelle& r) {
    const QString litre = t(615, "Litre");
    fuegeWaermepumpenHinzu(t(3358, "Wärmepumpen"), r.erzeugerDaten, r.erzeugerGesamt);
    fuegeKaeltekreisHinzu(r);
    fuegeGewinnsystemeHinzu(t(3360, "Gewinnungssysteme"), r.verbraucherDaten, r.verbraucherGesamt);
    fuegeZeileHinzu(t(937, "Other"), n(r.sonstiges, 0), litre, QString());
    fuegeZeileHinzu(t(233, "Installation contents"), n(r.anlageninhalt, 0), litre, QString(), true);
    fuegeZeileHinzu(t(3361, "Wärmepumpeninhalte"), n(r.erzeugerGesamt.inhalt, 0), litre, QString(), true);
    fuegeZeileHinzu(t(475, "Total content"), n(r.gesamtinhalt, 0), litre, QString(), true);
    fuegeWasservorlageHinzu(
        {false, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
}

} // namespace

void textausgabeErdwaermequelle(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.erdwaermequelle())
        TErdwaermequelleText(bericht).schreibeErdwaermequelle(*r);
}

void kurzuebersichtErdwaermequelle(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.erdwaermequelle())
        TErdwaermequelleUebersicht(uebersicht).erstelleErdwaermequelle(*r);
}
