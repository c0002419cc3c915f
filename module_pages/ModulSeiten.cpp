#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranKaltwassernetzErzeuger.h"
#include "module_pages/wndQuiranKaltwassernetzSystem.h"
#include "module_pages/wndQuiranKaltwassernetzTemperaturen.h"
#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    // The temperatures page serves the chilled-water network and the geothermal source.
    registriereSeitenKlasse<TfrmKaltwassernetzTemperaturen>("TfrmKaltwassernetzTemperaturen");
    registriereSeitenKlasse<TfrmKaltwassernetzErzeuger>("TfrmKaltwassernetzErzeuger");
    registriereSeitenKlasse<TfrmKaltwassernetzSystem>("TfrmKaltwassernetzSystem");
}
