#include "heating_pages/HeizungsSeiten.h"

#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"

void registriereHeizungsanlageSeiten() {
    // One page class, one instance per part that lists it.
    registriereSeitenKlasse<TfrmHeizungsanlageTemperaturen>("TfrmHeizungsanlageTemperaturen");
    registriereSeitenKlasse<TfrmHeizungsanlageDruecke>("TfrmHeizungsanlageDruecke");
    registriereSeitenKlasse<TfrmHeizungsanlageErzeuger>("TfrmHeizungsanlageErzeuger");
    registriereSeitenKlasse<TfrmHeizungsanlageSystem>("TfrmHeizungsanlageSystem");
    registriereSeitenKlasse<TfrmHeizungsanlageAnforderungen>("TfrmHeizungsanlageAnforderungen");
    registriereHeizungsanlageErgebnisseiten();
}
