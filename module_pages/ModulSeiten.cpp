#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranDruckerhoehungAnforderungen.h"
#include "module_pages/wndQuiranDruckerhoehungDruecke.h"
#include "module_pages/wndQuiranDruckerhoehungEingabe.h"
#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmDruckerhoehungEingabe>("TfrmDruckerhoehungEingabe");
    registriereSeitenKlasse<TfrmDruckerhoehungDruecke>("TfrmDruckerhoehungDruecke");
    registriereSeitenKlasse<TfrmDruckerhoehungAnforderungen>("TfrmDruckerhoehungAnforderungen");
}
