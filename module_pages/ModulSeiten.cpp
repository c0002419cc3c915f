#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranSchnellauslegungEingabe.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmSchnellauslegungEingabe>("TfrmSchnellauslegungEingabe");
}
