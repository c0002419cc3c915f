#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranSolaranlageAnforderungen.h"
#include "module_pages/wndQuiranSolaranlageDruecke.h"
#include "module_pages/wndQuiranSolaranlageKollektoren.h"
#include "module_pages/wndQuiranSolaranlageSystem.h"
#include "module_pages/wndQuiranSolaranlageTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmSolaranlageTemperaturen>("TfrmSolaranlageTemperaturen");
    registriereSeitenKlasse<TfrmSolaranlageDruecke>("TfrmSolaranlageDruecke");
    registriereSeitenKlasse<TfrmSolaranlageKollektoren>("TfrmSolaranlageKollektoren");
    registriereSeitenKlasse<TfrmSolaranlageSystem>("TfrmSolaranlageSystem");
    registriereSeitenKlasse<TfrmSolaranlageAnforderungen>("TfrmSolaranlageAnforderungen");
}
