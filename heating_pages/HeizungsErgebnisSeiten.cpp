#include "heating_pages/HeizungsSeiten.h"

#include "heating_pages/wndQuiranHeizungsanlageErgebnis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "shell/QuiranSeitenRegister.h"

namespace {
template <class Seite> TSeitenFabrik ergebnisFabrik() {
    return [](QWidget* owner, int schritt, int gesamt, t_enumProgrammteil teil, bool ergebnis, bool experte) {
        return new Seite(owner, schritt, gesamt, teil, ergebnis, experte);
    };
}
} // namespace

void registriereHeizungsanlageErgebnisseiten() {
    // Each part's list names the page class of its result step; one instance per part.
    for (const TProgrammteilInfo& info : programmteilTabelle())
        for (int zeile = 0; zeile < info.seiten.size(); ++zeile) {
            const QString& klasse = info.seiten.at(zeile).klasse;
            if (klasse == QLatin1String("TfrmHeizungsanlageErgebnisMain"))
                registriereSeite(info.teil, zeile, ergebnisFabrik<TfrmHeizungsanlageErgebnisMain>());
            else if (klasse == QLatin1String("TfrmHeizungsanlageErgebnis"))
                registriereSeite(info.teil, zeile, ergebnisFabrik<TfrmHeizungsanlageErgebnis>());
        }
}
