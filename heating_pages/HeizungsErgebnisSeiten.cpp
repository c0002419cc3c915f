#include "heating_pages/HeizungsSeiten.h"

#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "shell/QuiranSeitenRegister.h"

void registriereHeizungsanlageErgebnisseiten() {
    // Each part's list names the page class of its result step; one instance per part.
    registriereSeitenKlasse<TfrmHeizungsanlageErgebnisMain>("TfrmHeizungsanlageErgebnisMain");
    registriereSeitenKlasse<TfrmHeizungsanlageErgebnis>("TfrmHeizungsanlageErgebnis");
    registriereSprachfolge(folgeSpracheDerErgebnisse);
}
