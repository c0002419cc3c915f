/*
 * Fills the shell's selection with the heating plant and nine further parts, then ties page
 * classes to the names that the parts' rows use. A row holds only the class name as a string, so
 * that string is the one link between a part's page list and the class registered under it.
 * Several parts may list the same name, in which case one registration serves them all. The heat
 * exchanger also registers a preparation step, whose result reports whether its calculation is
 * ready and, if not, why.
 */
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
#include "heating_pages/HeizungsSeiten.h"
#include "modules/WaermeuebertragerBerechnung.h"

// The first argument of the registrations below runs from 2 to 10 without gap or repeat, in step
// with the order of the calls. A part inserted in the middle therefore means renumbering the ones
// after it.
void registriereSeitenlisten() {
    using S = t_MagSeite::t_Spiegel;
    // Stands first because the selection follows the order of registration; moved down, the
    // heating plant would appear behind other parts.
    registriereHeizungsanlageSeitenliste();
    // The chilled-water network and the geothermal source share the heating plant's pressures and
    // requirements pages, the quick sizing its requirements and result pages.
    const TSeitenZeile kt = seitenZeile("TfrmKaltwassernetzTemperaturen", 966, "Temperaturen");
    // Built once and placed in the lists of the chilled-water network, the geothermal source and
    // the separate system circuit, so a change to this row shows in all three.
    const TSeitenZeile dr = seitenZeile("TfrmHeizungsanlageDruecke", 365, "Drücke", true);
    // Used by the chilled-water network and the geothermal source. The quick sizing names the same
    // page but builds its own row, because this one sets the fourth argument to true and that one
    // leaves it at its default.
    const TSeitenZeile an = seitenZeile("TfrmHeizungsanlageAnforderungen", 2238, "Anforderungen", true);
    // These rows end the lists of parts 2 to 5 and 7 to 9. Parts 6 and 10 spell out their closing
    // rows themselves and do not follow a change made here.
    const QList<TSeitenZeile> ergebnis = ergebnisSeitenzeilen();
    // The list type is written out before the braces because a bare braced list cannot stand on
    // the left of a plus sign; the same holds for the other parts that append the result rows. The
    // resulting order here is temperatures, pressures, generator, system, requirements, then the
    // result rows.
    registriereProgrammteil(
        2, mitMagSeite(
               {KALTWASSERNETZ, 559, QStringLiteral("Kalt-/Kühlwassernetz"), QStringLiteral("kaltwassernetz"),
                false,
                QList<TSeitenZeile>{kt, dr, seitenZeile("TfrmKaltwassernetzErzeuger", 2858, "Cold generator"),
                                    seitenZeile("TfrmKaltwassernetzSystem", 955, "System"), an} +
                    ergebnis},
               {true, S::ENTWEDER}));
    // Has four page classes of its own and takes none of the shared rows. Its rows for
    // temperatures, pressures and requirements still reuse the text numbers 966, 365 and 2238, so
    // they read like those of other parts while leading to different classes. Number 1030 names
    // both the part and its first page.
    registriereProgrammteil(
        3, mitMagSeite(
               {WASSERERWAERMER, 1030, QStringLiteral("Wassererwärmer"), QStringLiteral("wassererwaermer"),
                false,
                QList<TSeitenZeile>{seitenZeile("TfrmWassererwaermerErwaermer", 1030, "Wassererwärmer"),
                                    seitenZeile("TfrmWassererwaermerTemperaturen", 966, "Temperaturen"),
                                    seitenZeile("TfrmWassererwaermerDruecke", 365, "Drücke"),
                                    seitenZeile("TfrmWassererwaermerAnforderungen", 2238, "Anforderungen")} +
                    ergebnis},
               {false, S::ENTWEDER}));
    // The pressures row uses text number 2224 where the other parts use 365, although the German
    // text is the same; the two numbers are not interchangeable for other languages.
    registriereProgrammteil(
        4,
        mitMagSeite({SOLARANLAGE, 929, QStringLiteral("Solaranlage"), QStringLiteral("solaranlage"), false,
                     QList<TSeitenZeile>{seitenZeile("TfrmSolaranlageTemperaturen", 966, "Temperaturen"),
                                         seitenZeile("TfrmSolaranlageDruecke", 2224, "Drücke", true),
                                         seitenZeile("TfrmSolaranlageKollektoren", 3000, "Kollektoren"),
                                         seitenZeile("TfrmSolaranlageSystem", 955, "System"),
                                         seitenZeile("TfrmSolaranlageAnforderungen", 2238, "Anforderungen")} +
                         ergebnis},
                    {false, S::ENTWEDER}));
    // Only the heat pump and source system rows are its own. The temperatures row carries the
    // chilled-water network's class name, so a change to that page has to suit this part as well.
    registriereProgrammteil(
        5, mitMagSeite({ERDWAERMEQUELLE, 3353, QStringLiteral("Erdwärmequelle"),
                        QStringLiteral("erdwaermequelle"), false,
                        QList<TSeitenZeile>{
                            kt, dr, seitenZeile("TfrmErdwaermequelleWaermepumpen", 3358, "Wärmepumpen"),
                            seitenZeile("TfrmErdwaermequelleSystem", 3390, "Wärmequellenanlage"), an} +
                            ergebnis},
                       {true, S::WECHSEL}));
    // Goes without mitMagSeite and is the only part here whose fifth value is true. Its result and
    // output rows are written out, each with true as the fifth argument, instead of coming from
    // ergebnis.
    registriereProgrammteil(6, {SCHNELLAUSLEGUNG,
                                914,
                                QStringLiteral("Schnell-Auslegung"),
                                QStringLiteral("schnellauslegung"),
                                true,
                                {seitenZeile("TfrmSchnellauslegungEingabe", 401, "Eingabe"),
                                 seitenZeile("TfrmHeizungsanlageAnforderungen", 2238, "Anforderungen"),
                                 seitenZeile("TfrmHeizungsanlageErgebnis", 424, "Ergebnis", false, true),
                                 seitenZeile("TfrmMainAusgabe", 262, "Ausgabe", false, true)}});
    // Shares only the pressures row and has no requirements row, so the water contents page is
    // followed directly by the result rows.
    registriereProgrammteil(
        7, mitMagSeite(
               {SYSTEMKREIS, 479, QStringLiteral("getr. Systemkreis"), QStringLiteral("systemkreis"), false,
                QList<TSeitenZeile>{seitenZeile("TfrmSystemkreisTemperaturen", 966, "Temperaturen"), dr,
                                    seitenZeile("TfrmSystemkreisWasserinhalte", 1035, "Wasserinhalte")} +
                    ergebnis},
               {false, S::ENTWEDER}));
    // The pressures row names this part's own class and must not be swapped for dr, which leads to
    // the heating plant's page under the same text.
    registriereProgrammteil(
        8, mitMagSeite(
               {DRUCKERHOEHUNG, 370, QStringLiteral("Druckerhöhungsanlage"), QStringLiteral("druckerhoehung"),
                false,
                QList<TSeitenZeile>{seitenZeile("TfrmDruckerhoehungEingabe", 401, "Eingabe"),
                                    seitenZeile("TfrmDruckerhoehungDruecke", 365, "Drücke"),
                                    seitenZeile("TfrmDruckerhoehungAnforderungen", 2238, "Anforderungen")} +
                    ergebnis},
               {false, S::SAUGSEITE}));
    registriereProgrammteil(
        9, mitMagSeite(
               {NUR_ENTGASUNG, 717, QStringLiteral("Nur Entgasung"), QStringLiteral("nurEntgasung"), false,
                QList<TSeitenZeile>{seitenZeile("TfrmNurEntgasungEingabe", 401, "Eingabe")} + ergebnis},
               {false, S::WECHSEL}));
    // Also registered without mitMagSeite. The text at the end is the message for a calculation
    // that could not be loaded, the case that the preparation in registriereModulSeiten reports
    // through bereit.
    registriereProgrammteil(
        10, {WAERMEUEBERTRAGER,
             2132,
             QStringLiteral("Heat exchanger"),
             QStringLiteral("waermeuebertrager"),
             false,
             {seitenZeile("TfrmWaermeuebertragerEingabe_Halvix", 401, "Eingabe", true),
              seitenZeile("TfrmWaermeuebertragerErgebnis", 424, "Ergebnis", false, true),
              seitenZeile("TfrmMainAusgabe", 262, "Ausgabe", false, true)},
             {3251, QStringLiteral("Die Berechnung der Wärmeübertrager konnte nicht geladen werden. Der "
                                   "Programmteil kann nicht fortgeführt werden.")}});
}

// Each name registered here occurs in a row of registriereSeitenlisten. The compiler checks the
// class in the angle brackets but not the string beside it, so renaming a page means changing the
// class, this string and every row that uses it.
void registriereModulSeiten() {
    registriereSeitenKlasse<TfrmNurEntgasungEingabe>("TfrmNurEntgasungEingabe");
    // The quick sizing has just this one class of its own; its other rows name pages of the
    // heating plant and the output page.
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
    // The geothermal source adds two classes; its temperatures page is the one registered above
    // for the chilled-water network.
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
        // The tools are fetched when the lambda runs, not when it is registered, so each call
        // works with the instance of that moment. The reason is handed over by address and travels
        // back together with the yes or no in one result.
        v.bereit = bereiteWaermeuebertragerVor(getToolsInstance(), &v.grund);
        return v;
    });
}
