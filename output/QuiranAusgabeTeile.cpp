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

constexpr t_AusgabeTeil AUSGABETEILE[] = {
    {.teil = HEIZUNGSANLAGE,
     .textausgabe = textausgabe<&TAusdruckQuelle::heizungsanlage, schreibeHeizungsanlage>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::heizungsanlage, erstelleHeizungsanlage>,
     .ergebnis = ergebnisHeizungsanlage,
     .angebotsauslegung = angebotsauslegungHeizungsanlage,
     .zeichneDXF = zeichneDXFHeizungsanlage},
    {.teil = KALTWASSERNETZ,
     .textausgabe = textausgabe<&TAusdruckQuelle::kaltwassernetz, schreibeKaltwassernetz>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::kaltwassernetz, erstelleKaltwassernetz>},
    {.teil = WASSERERWAERMER,
     .textausgabe = textausgabe<&TAusdruckQuelle::wassererwaermer, schreibeWassererwaermer>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::wassererwaermer, erstelleWassererwaermer>},
    {.teil = SOLARANLAGE,
     .textausgabe = textausgabe<&TAusdruckQuelle::solaranlage, schreibeSolaranlage>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::solaranlage, erstelleSolaranlage>},
    {.teil = SYSTEMKREIS,
     .textausgabe = textausgabe<&TAusdruckQuelle::systemkreis, schreibeSystemkreis>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::systemkreis, erstelleSystemkreis>},
    {.teil = DRUCKERHOEHUNG,
     .textausgabe = textausgabe<&TAusdruckQuelle::druckerhoehung, schreibeDruckerhoehung>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::druckerhoehung, erstelleDruckerhoehung>},
    {.teil = ERDWAERMEQUELLE,
     .textausgabe = textausgabe<&TAusdruckQuelle::erdwaermequelle, schreibeErdwaermequelle>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::erdwaermequelle, erstelleErdwaermequelle>},
    {.teil = NUR_ENTGASUNG,
     .textausgabe = textausgabe<&TAusdruckQuelle::nurEntgasung, schreibeNurEntgasung>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::nurEntgasung, erstelleNurEntgasung>},
    {.teil = WAERMEUEBERTRAGER,
     .textausgabe = textausgabe<&TAusdruckQuelle::waermeuebertrager, schreibeWaermeuebertrager>,
     .kurzuebersicht = kurzuebersicht<&TAusdruckQuelle::waermeuebertrager, erstelleWaermeuebertrager>,
     .ergebnis = ergebnisWaermeuebertrager,
     .nurDatenblatt = true},
};

} // namespace

const t_AusgabeTeil* ausgabeTeil(t_enumProgrammteil teil) {
    for (const t_AusgabeTeil& eintrag : AUSGABETEILE)
        if (eintrag.teil == teil)
            return &eintrag;
    return nullptr;
}
