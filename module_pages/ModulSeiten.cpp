#include "module_pages/ModulSeiten.h"

#include "module_pages/wndQuiranDruckerhoehungAnforderungen.h"
#include "module_pages/wndQuiranDruckerhoehungDruecke.h"
#include "module_pages/wndQuiranDruckerhoehungEingabe.h"
#include "module_pages/wndQuiranErdwaermequelleSystem.h"
#include "module_pages/wndQuiranErdwaermequelleWaermepumpen.h"
#include "module_pages/wndQuiranKaltwassernetzErzeuger.h"
#include "module_pages/wndQuiranKaltwassernetzSystem.h"
#include "module_pages/wndQuiranKaltwassernetzTemperaturen.h"
#include "module_pages/wndQuiranNurEntgasungEingabe.h"
#include "module_pages/wndQuiranSchnellauslegungEingabe.h"
#include "module_pages/wndQuiranSolaranlageAnforderungen.h"
#include "module_pages/wndQuiranSolaranlageDruecke.h"
#include "module_pages/wndQuiranSolaranlageKollektoren.h"
#include "module_pages/wndQuiranSolaranlageSystem.h"
#include "module_pages/wndQuiranSolaranlageTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisWasserinhalte.h"
#include "module_pages/wndQuiranWaermeuebertragerEingabe.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnis.h"
#include "module_pages/wndQuiranWassererwaermerAnforderungen.h"
#include "module_pages/wndQuiranWassererwaermerDruecke.h"
#include "module_pages/wndQuiranWassererwaermerErwaermer.h"
#include "module_pages/wndQuiranWassererwaermerTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"

#include "foundation/QuiranTools.h"
#include "modules/WaermeuebertragerBerechnung.h"

void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    registriereSeitenKlasse<TfrmSchnellauslegungEingabe>("TfrmSchnellauslegungEingabe");
    registriereSeitenKlasse<TfrmWassererwaermerErwaermer>("TfrmWassererwaermerErwaermer");
    registriereSeitenKlasse<TfrmWassererwaermerTemperaturen>("TfrmWassererwaermerTemperaturen");
    registriereSeitenKlasse<TfrmWassererwaermerDruecke>("TfrmWassererwaermerDruecke");
    registriereSeitenKlasse<TfrmWassererwaermerAnforderungen>("TfrmWassererwaermerAnforderungen");
    registriereSeitenKlasse<TfrmSystemkreisTemperaturen>("TfrmSystemkreisTemperaturen");
    registriereSeitenKlasse<TfrmSystemkreisWasserinhalte>("TfrmSystemkreisWasserinhalte");
    // The temperatures page serves the chilled-water network and the geothermal source.
    registriereSeitenKlasse<TfrmKaltwassernetzTemperaturen>("TfrmKaltwassernetzTemperaturen");
    registriereSeitenKlasse<TfrmKaltwassernetzErzeuger>("TfrmKaltwassernetzErzeuger");
    registriereSeitenKlasse<TfrmKaltwassernetzSystem>("TfrmKaltwassernetzSystem");
    registriereSeitenKlasse<TfrmErdwaermequelleWaermepumpen>("TfrmErdwaermequelleWaermepumpen");
    registriereSeitenKlasse<TfrmErdwaermequelleSystem>("TfrmErdwaermequelleSystem");
    registriereSeitenKlasse<TfrmDruckerhoehungEingabe>("TfrmDruckerhoehungEingabe");
    registriereSeitenKlasse<TfrmDruckerhoehungDruecke>("TfrmDruckerhoehungDruecke");
    registriereSeitenKlasse<TfrmDruckerhoehungAnforderungen>("TfrmDruckerhoehungAnforderungen");
    registriereSeitenKlasse<TfrmSolaranlageTemperaturen>("TfrmSolaranlageTemperaturen");
    registriereSeitenKlasse<TfrmSolaranlageDruecke>("TfrmSolaranlageDruecke");
    registriereSeitenKlasse<TfrmSolaranlageKollektoren>("TfrmSolaranlageKollektoren");
    registriereSeitenKlasse<TfrmSolaranlageSystem>("TfrmSolaranlageSystem");
    registriereSeitenKlasse<TfrmSolaranlageAnforderungen>("TfrmSolaranlageAnforderungen");
    registriereSeitenKlasse<TfrmWaermeuebertragerEingabe_Halvix>("TfrmWaermeuebertragerEingabe_Halvix");
    registriereSeitenKlasse<TfrmWaermeuebertragerErgebnis>("TfrmWaermeuebertragerErgebnis");
    // The heat exchanger reaches its engine before any of its pages; each new project's manager
    // connects anew.
    registriereSeitenVorbereitung(WAERMEUEBERTRAGER, [] {
        TVorbereitung v;
        v.bereit = bereiteWaermeuebertragerVor(getToolsInstance(), &v.grund);
        return v;
    });
}
