// The one place that names every part's output code: each part's file defines its entry functions,
// and this table is where the output page, the text report and the short overview look them up. Being
// referenced from here is also what keeps the parts' files in the program.

#include "output/QuiranAusgabeTeile.h"

// The entries of the parts' own files.
void textausgabeHeizungsanlage(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtHeizungsanlage(TMainKurzuebersicht&, TAusdruckQuelle&);
bool ergebnisHeizungsanlage(TQuiranTools&);
const TAusdehnungAuslegung* angebotsauslegungHeizungsanlage(TQuiranTools&);
bool zeichneDXFHeizungsanlage(TQuiranTools&, const QString&, bool);
void textausgabeKaltwassernetz(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtKaltwassernetz(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeWassererwaermer(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtWassererwaermer(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeSolaranlage(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtSolaranlage(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeSystemkreis(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtSystemkreis(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeDruckerhoehung(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtDruckerhoehung(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeErdwaermequelle(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtErdwaermequelle(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeNurEntgasung(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtNurEntgasung(TMainKurzuebersicht&, TAusdruckQuelle&);
void textausgabeWaermeuebertrager(TQuiranTextausgabe&, TAusdruckQuelle&);
void kurzuebersichtWaermeuebertrager(TMainKurzuebersicht&, TAusdruckQuelle&);
bool ergebnisWaermeuebertrager(TQuiranTools&);

namespace {

constexpr t_AusgabeTeil AUSGABETEILE[] = {
    {.teil = HEIZUNGSANLAGE,
     .textausgabe = textausgabeHeizungsanlage,
     .kurzuebersicht = kurzuebersichtHeizungsanlage,
     .ergebnis = ergebnisHeizungsanlage,
     .angebotsauslegung = angebotsauslegungHeizungsanlage,
     .zeichneDXF = zeichneDXFHeizungsanlage},
    {.teil = KALTWASSERNETZ,
     .textausgabe = textausgabeKaltwassernetz,
     .kurzuebersicht = kurzuebersichtKaltwassernetz},
    {.teil = WASSERERWAERMER,
     .textausgabe = textausgabeWassererwaermer,
     .kurzuebersicht = kurzuebersichtWassererwaermer},
    {.teil = SOLARANLAGE, .textausgabe = textausgabeSolaranlage, .kurzuebersicht = kurzuebersichtSolaranlage},
    {.teil = SYSTEMKREIS, .textausgabe = textausgabeSystemkreis, .kurzuebersicht = kurzuebersichtSystemkreis},
    {.teil = DRUCKERHOEHUNG,
     .textausgabe = textausgabeDruckerhoehung,
     .kurzuebersicht = kurzuebersichtDruckerhoehung},
    {.teil = ERDWAERMEQUELLE,
     .textausgabe = textausgabeErdwaermequelle,
     .kurzuebersicht = kurzuebersichtErdwaermequelle},
    {.teil = NUR_ENTGASUNG,
     .textausgabe = textausgabeNurEntgasung,
     .kurzuebersicht = kurzuebersichtNurEntgasung},
    {.teil = WAERMEUEBERTRAGER,
     .textausgabe = textausgabeWaermeuebertrager,
     .kurzuebersicht = kurzuebersichtWaermeuebertrager,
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
