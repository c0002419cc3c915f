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

// A part's section or rows from the source's record of the part (holen); nothing without a record.
template <auto holen, auto schreibe> void textausgabe(TTextabschnitt& abschnitt, TAusdruckQuelle& quelle) {
    if (const auto r = (quelle.*holen)())
        schreibe(abschnitt, *r);
}

template <auto holen, auto erstelle>
void kurzuebersicht(TKurzuebersichtZeilen& zeilen, TAusdruckQuelle& quelle) {
    if (const auto r = (quelle.*holen)())
        erstelle(zeilen, *r);
}

// A part's entry with its two sections, made from the source's getter of its record.
template <auto holen, auto schreibe, auto erstelle>
constexpr t_AusgabeTeil abschnitte(t_enumProgrammteil teil) {
    return {.teil = teil,
            .textausgabe = textausgabe<holen, schreibe>,
            .kurzuebersicht = kurzuebersicht<holen, erstelle>};
}

constexpr t_AusgabeTeil heizungsanlage() {
    auto e = abschnitte<&TAusdruckQuelle::heizungsanlage, schreibeHeizungsanlage, erstelleHeizungsanlage>(
        HEIZUNGSANLAGE);
    e.ergebnis = ergebnisHeizungsanlage;
    e.angebotsauslegung = angebotsauslegungHeizungsanlage;
    e.zeichneDXF = zeichneDXFHeizungsanlage;
    return e;
}

constexpr t_AusgabeTeil waermeuebertrager() {
    auto e =
        abschnitte<&TAusdruckQuelle::waermeuebertrager, schreibeWaermeuebertrager, erstelleWaermeuebertrager>(
            WAERMEUEBERTRAGER);
    e.ergebnis = ergebnisWaermeuebertrager;
    e.nurDatenblatt = true;
    return e;
}

constexpr t_AusgabeTeil druckerhoehung() {
    auto e = abschnitte<&TAusdruckQuelle::druckerhoehung, schreibeDruckerhoehung, erstelleDruckerhoehung>(
        DRUCKERHOEHUNG);
    e.nenntFehlteile = true;
    return e;
}

constexpr t_AusgabeTeil AUSGABETEILE[] = {
    heizungsanlage(),
    abschnitte<&TAusdruckQuelle::kaltwassernetz, schreibeKaltwassernetz, erstelleKaltwassernetz>(
        KALTWASSERNETZ),
    abschnitte<&TAusdruckQuelle::wassererwaermer, schreibeWassererwaermer, erstelleWassererwaermer>(
        WASSERERWAERMER),
    abschnitte<&TAusdruckQuelle::solaranlage, schreibeSolaranlage, erstelleSolaranlage>(SOLARANLAGE),
    abschnitte<&TAusdruckQuelle::systemkreis, schreibeSystemkreis, erstelleSystemkreis>(SYSTEMKREIS),
    druckerhoehung(),
    abschnitte<&TAusdruckQuelle::erdwaermequelle, schreibeErdwaermequelle, erstelleErdwaermequelle>(
        ERDWAERMEQUELLE),
    abschnitte<&TAusdruckQuelle::nurEntgasung, schreibeNurEntgasung, erstelleNurEntgasung>(NUR_ENTGASUNG),
    waermeuebertrager(),
};

} // namespace

const t_AusgabeTeil* ausgabeTeil(t_enumProgrammteil teil) {
    for (const t_AusgabeTeil& eintrag : AUSGABETEILE)
        if (eintrag.teil == teil)
            return &eintrag;
    return nullptr;
}
