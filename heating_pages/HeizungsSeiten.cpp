#include "heating_pages/HeizungsSeiten.h"

#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"

namespace {
template <class Seite> TSeitenFabrik fabrik() {
    return [](QWidget* owner, int schritt, int gesamt, t_enumProgrammteil teil, bool ergebnis, bool experte) {
        return new Seite(owner, schritt, gesamt, teil, ergebnis, experte);
    };
}
} // namespace

void registriereHeizungsanlageSeiten() {
    registriereSeite(HEIZUNGSANLAGE, 0, fabrik<TfrmHeizungsanlageTemperaturen>());
    // One page class, one instance per part that lists it.
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, SYSTEMKREIS, KALTWASSERNETZ, ERDWAERMEQUELLE})
        registriereSeite(teil, 1, fabrik<TfrmHeizungsanlageDruecke>());
    registriereSeite(HEIZUNGSANLAGE, 2, fabrik<TfrmHeizungsanlageErzeuger>());
    registriereSeite(HEIZUNGSANLAGE, 3, fabrik<TfrmHeizungsanlageSystem>());
    registriereSeite(HEIZUNGSANLAGE, 4, fabrik<TfrmHeizungsanlageAnforderungen>());
    registriereSeite(SCHNELLAUSLEGUNG, 1, fabrik<TfrmHeizungsanlageAnforderungen>());
    registriereSeite(KALTWASSERNETZ, 4, fabrik<TfrmHeizungsanlageAnforderungen>());
    registriereSeite(ERDWAERMEQUELLE, 4, fabrik<TfrmHeizungsanlageAnforderungen>());
    registriereHeizungsanlageErgebnisseiten();
}
