#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranSystemkreisTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisWasserinhalte.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmSystemkreisTemperaturen>("TfrmSystemkreisTemperaturen");
    registriereSeitenKlasse<TfrmSystemkreisWasserinhalte>("TfrmSystemkreisWasserinhalte");
}
