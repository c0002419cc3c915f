// The one place that names every part's output code: each part's file (QuiranAusgabe<part>.cpp) defines
// its sections and page functions, and this table is where the output page, the text report and the
// short overview look them up. Being referenced from here is also what keeps the parts' files in the
// program.

#include "output/QuiranAusgabeTeile.h"

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

// The functions of the parts' own files.
void schreibeHeizungsanlage(TTextabschnitt&, const t_Ausgabe_Heizungsanlage&);
void erstelleHeizungsanlage(TKurzuebersichtZeilen&, const t_Ausgabe_Heizungsanlage&);
bool ergebnisHeizungsanlage(TQuiranTools&);
const TAusdehnungAuslegung* angebotsauslegungHeizungsanlage(TQuiranTools&);
bool zeichneDXFHeizungsanlage(TQuiranTools&, const QString&, bool);
void schreibeKaltwassernetz(TTextabschnitt&, const t_Ausgabe_Kaltwassernetz&);
void erstelleKaltwassernetz(TKurzuebersichtZeilen&, const t_Ausgabe_Kaltwassernetz&);
void schreibeWassererwaermer(TTextabschnitt&, const t_Ausgabe_Wassererwaermer&);
void erstelleWassererwaermer(TKurzuebersichtZeilen&, const t_Ausgabe_Wassererwaermer&);
void schreibeSolaranlage(TTextabschnitt&, const t_Ausgabe_Solaranlage&);
void erstelleSolaranlage(TKurzuebersichtZeilen&, const t_Ausgabe_Solaranlage&);
void schreibeSystemkreis(TTextabschnitt&, const t_Ausgabe_Systemkreis&);
void erstelleSystemkreis(TKurzuebersichtZeilen&, const t_Ausgabe_Systemkreis&);
void schreibeDruckerhoehung(TTextabschnitt&, const t_Ausgabe_Druckerhoehung&);
void erstelleDruckerhoehung(TKurzuebersichtZeilen&, const t_Ausgabe_Druckerhoehung&);
void schreibeErdwaermequelle(TTextabschnitt&, const TRecAusgabeErdwaermequelle&);
void erstelleErdwaermequelle(TKurzuebersichtZeilen&, const TRecAusgabeErdwaermequelle&);
void schreibeNurEntgasung(TTextabschnitt&, const t_Ausgabe_NurEntgasung&);
void erstelleNurEntgasung(TKurzuebersichtZeilen&, const t_Ausgabe_NurEntgasung&);
void schreibeWaermeuebertrager(TTextabschnitt&, const t_Ausgabe_Waermeuebertrager&);
void erstelleWaermeuebertrager(TKurzuebersichtZeilen&, const t_Ausgabe_Waermeuebertrager&);
bool ergebnisWaermeuebertrager(TQuiranTools&);

namespace {

// The rows that show how the part's required nominal volume comes about; none for a part without a
// vessel volume of its own. The booster names each side's volume in its own rows, from figures those
// show, and nothing adds to it.
std::optional<t_Kennzeilen> nennvolumenzeilen(TAusdruckQuelle& quelle, t_enumProgrammteil teil) {
    if (teil == DRUCKERHOEHUNG)
        return std::nullopt;
    // A sizing of degassing alone has no volume of the plant: the room its degasser takes is no vessel
    // the part chooses.
    const std::optional<t_Nennvolumenherleitung> h = quelle.nennvolumen(teil, DRUCKSEITIG, std::nullopt);
    if (!h || !(h->vnSoll > 0.0) || (h->nutzanteil == 0.0 && !(h->ausAnlage > 0.0)))
        return std::nullopt;
    return nennvolumenKennzeilen(*h);
}

// A part's section or rows from the source's record of the part (holen), closed by how its required
// volume comes about; nothing without a record.
template <t_enumProgrammteil teil, auto holen, auto schreibe>
void textausgabe(TTextabschnitt& abschnitt, TAusdruckQuelle& quelle) {
    const auto r = (quelle.*holen)();
    if (!r)
        return;
    schreibe(abschnitt, *r);
    if (const std::optional<t_Kennzeilen> k = nennvolumenzeilen(quelle, teil)) {
        t_ArrQuiranTxtContent z;
        TTextabschnitt::fuegeZeileHinzu(z, QString(), QString(), QString());
        abschnitt.fuegeKennzeilenHinzu(z, *k);
        abschnitt.schreibeZeilen(z, false);
    }
}

template <t_enumProgrammteil teil, auto holen, auto erstelle>
void kurzuebersicht(TKurzuebersichtZeilen& zeilen, TAusdruckQuelle& quelle) {
    const auto r = (quelle.*holen)();
    if (!r)
        return;
    erstelle(zeilen, *r);
    if (const std::optional<t_Kennzeilen> k = nennvolumenzeilen(quelle, teil)) {
        zeilen.fuegeLeerzeileHinzu();
        zeilen.fuegeKennzeilenHinzu(*k);
    }
}

// A part's entry with its two sections, made from the source's getter of its record.
template <t_enumProgrammteil teil, auto holen, auto schreibe, auto erstelle>
constexpr t_AusgabeTeil abschnitte() {
    return {.teil = teil,
            .textausgabe = textausgabe<teil, holen, schreibe>,
            .kurzuebersicht = kurzuebersicht<teil, holen, erstelle>};
}

constexpr t_AusgabeTeil heizungsanlage() {
    auto e = abschnitte<HEIZUNGSANLAGE, &TAusdruckQuelle::heizungsanlage, schreibeHeizungsanlage,
                        erstelleHeizungsanlage>();
    e.ergebnis = ergebnisHeizungsanlage;
    e.angebotsauslegung = angebotsauslegungHeizungsanlage;
    e.zeichneDXF = zeichneDXFHeizungsanlage;
    return e;
}

constexpr t_AusgabeTeil waermeuebertrager() {
    auto e = abschnitte<WAERMEUEBERTRAGER, &TAusdruckQuelle::waermeuebertrager, schreibeWaermeuebertrager,
                        erstelleWaermeuebertrager>();
    e.ergebnis = ergebnisWaermeuebertrager;
    e.nurDatenblatt = true;
    return e;
}

constexpr t_AusgabeTeil druckerhoehung() {
    auto e = abschnitte<DRUCKERHOEHUNG, &TAusdruckQuelle::druckerhoehung, schreibeDruckerhoehung,
                        erstelleDruckerhoehung>();
    e.nenntFehlteile = true;
    return e;
}

constexpr t_AusgabeTeil AUSGABETEILE[] = {
    heizungsanlage(),
    abschnitte<KALTWASSERNETZ, &TAusdruckQuelle::kaltwassernetz, schreibeKaltwassernetz,
               erstelleKaltwassernetz>(),
    abschnitte<WASSERERWAERMER, &TAusdruckQuelle::wassererwaermer, schreibeWassererwaermer,
               erstelleWassererwaermer>(),
    abschnitte<SOLARANLAGE, &TAusdruckQuelle::solaranlage, schreibeSolaranlage, erstelleSolaranlage>(),
    abschnitte<SYSTEMKREIS, &TAusdruckQuelle::systemkreis, schreibeSystemkreis, erstelleSystemkreis>(),
    druckerhoehung(),
    abschnitte<ERDWAERMEQUELLE, &TAusdruckQuelle::erdwaermequelle, schreibeErdwaermequelle,
               erstelleErdwaermequelle>(),
    abschnitte<NUR_ENTGASUNG, &TAusdruckQuelle::nurEntgasung, schreibeNurEntgasung, erstelleNurEntgasung>(),
    waermeuebertrager(),
};

} // namespace

const t_AusgabeTeil* ausgabeTeil(t_enumProgrammteil teil) {
    for (const t_AusgabeTeil& eintrag : AUSGABETEILE)
        if (eintrag.teil == teil)
            return &eintrag;
    return nullptr;
}
