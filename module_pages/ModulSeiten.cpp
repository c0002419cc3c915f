#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranSchnellauslegungEingabe.h"
#include "module_pages/wndQuiranWassererwaermerAnforderungen.h"
#include "module_pages/wndQuiranWassererwaermerDruecke.h"
#include "module_pages/wndQuiranWassererwaermerErwaermer.h"
#include "module_pages/wndQuiranWassererwaermerTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisWasserinhalte.h"
#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmSchnellauslegungEingabe>("TfrmSchnellauslegungEingabe");
    registriereSeitenKlasse<TfrmWassererwaermerErwaermer>("TfrmWassererwaermerErwaermer");
    registriereSeitenKlasse<TfrmWassererwaermerTemperaturen>("TfrmWassererwaermerTemperaturen");
    registriereSeitenKlasse<TfrmWassererwaermerDruecke>("TfrmWassererwaermerDruecke");
    registriereSeitenKlasse<TfrmWassererwaermerAnforderungen>("TfrmWassererwaermerAnforderungen");
    registriereSeitenKlasse<TfrmSystemkreisTemperaturen>("TfrmSystemkreisTemperaturen");
    registriereSeitenKlasse<TfrmSystemkreisWasserinhalte>("TfrmSystemkreisWasserinhalte");
}
