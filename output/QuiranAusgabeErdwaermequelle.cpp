// The geothermal source's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// The values are assigned by position, so their order must follow the fields of
// t_AusgabeWasservorlage. The heating plant fills the first and last from its own data; here they
// are fixed to false and no value.
t_AusgabeWasservorlage wasservorlage(const TRecAusgabeErdwaermequelle& r) {
    return {false,       r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh,
            std::nullopt};
}

} // namespace

// The heading is written at once, while all rows are gathered in z and written together by the
// last call. The order of the calls is thus the order of the rows, and a row added after
// schreibeZeilen would be lost.
void schreibeErdwaermequelle(TTextabschnitt& a, const TRecAusgabeErdwaermequelle& r) {
    a.schreibeAbschnitt(a.t(3357, "Daten der Erdwärmequellenanlage"));
    t_ArrQuiranTxtContent z;
    a.schreibeWaermepumpentabelle(z, a.t(3358, "Wärmepumpen"), r.erzeugerGesamt, r.erzeugerDaten);
    a.fuegeKennzeilenHinzu(z, kaeltekreisKennzeilen(r, kaeltekreisTemperaturStellen(ERDWAERMEQUELLE)));
    // The contents the vessel is sized for, as the printout and the short overview give them.
    a.schreibeGewinnsystemtabelle(z, r.verbraucherGesamt, r.verbraucherDaten);
    a.fuegeKennzeilenHinzu(z, t_Kennzeilen()
                                  .inhalt({937, "Other"}, r.sonstiges)
                                  .inhalt({233, "Installation contents"}, r.anlageninhalt)
                                  .inhalt({3361, "Wärmepumpeninhalte"}, r.erzeugerGesamt.inhalt)
                                  .inhalt({475, "Total content"}, r.gesamtinhalt));
    a.schreibeDruckhaltung(z, wasservorlage(r), r.fuelldrucktabelle);
    a.schreibeZeilen(z, false);
}

// Gives the values in the same sequence as the report, but each call adds its rows directly to the
// overview. A content added to one of the two functions has to be added to the other as well.
void erstelleErdwaermequelle(TKurzuebersichtZeilen& a, const TRecAusgabeErdwaermequelle& r) {
    const QString litre = a.t(615, "Litre");
    a.fuegeWaermepumpenHinzu(a.t(3358, "Wärmepumpen"), r.erzeugerDaten, r.erzeugerGesamt);
    // Both outputs take these rows from the same function with the same decimals, so their
    // temperatures cannot differ in rounding.
    a.fuegeKennzeilenHinzu(kaeltekreisKennzeilen(r, kaeltekreisTemperaturStellen(ERDWAERMEQUELLE)));
    a.fuegeGewinnsystemeHinzu(a.t(3360, "Gewinnungssysteme"), r.verbraucherDaten, r.verbraucherGesamt);
    a.fuegeZeileHinzu(a.t(937, "Other"), a.n(r.sonstiges, 0), litre, QString());
    a.fuegeZeileHinzu(a.t(233, "Installation contents"), a.n(r.anlageninhalt, 0), litre, QString(), true);
    a.fuegeZeileHinzu(a.t(3361, "Wärmepumpeninhalte"), a.n(r.erzeugerGesamt.inhalt, 0), litre, QString(),
                      true);
    a.fuegeZeileHinzu(a.t(475, "Total content"), a.n(r.gesamtinhalt, 0), litre, QString(), true);
    a.fuegeWasservorlageHinzu(wasservorlage(r));
    // The report gets the whole table of filling pressures, the overview only its first entry.
    a.fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
    a.fuegeVordruckHinzu(r.ergebnisBezeichnung, r.einzustellenderVordruck);
}
