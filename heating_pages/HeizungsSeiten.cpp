/*
 * Describes the heating plant to the shell's page register: which pages its list shows, in which
 * order, and which class stands behind each page name. The list and the classes are registered
 * separately and meet only through the name string, so a page renamed in one place must be renamed
 * in the other.
 */
#include "heating_pages/HeizungsSeiten.h"

#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"

// Kept apart so that parts can append the same two rows. The result row must stay ahead of the
// output row, since springeZurErgebnisseite opens the first result step it finds.
QList<TSeitenZeile> ergebnisSeitenzeilen() {
    return {seitenZeile("TfrmHeizungsanlageErgebnisMain", 424, "Ergebnis", false, true),
            seitenZeile("TfrmMainAusgabe", 262, "Ausgabe", false, true)};
}

void registriereHeizungsanlageSeitenliste() {
    registriereProgrammteil(
        1, mitMagSeite({HEIZUNGSANLAGE, 497, QStringLiteral("Heizungsanlage"),
                        QStringLiteral("heizungsanlage"), false,
                        QList<TSeitenZeile>{
                            seitenZeile("TfrmHeizungsanlageTemperaturen", 966, "Temperaturen", true),
                            seitenZeile("TfrmHeizungsanlageDruecke", 365, "Drücke", true),
                            seitenZeile("TfrmHeizungsanlageErzeuger", 1018, "Wärmeerzeuger"),
                            seitenZeile("TfrmHeizungsanlageSystem", 956, "System/Netz"),
                            seitenZeile("TfrmHeizungsanlageAnforderungen", 2238, "Anforderungen", true)} +
                            ergebnisSeitenzeilen()},
                       {true, t_MagSeite::t_Spiegel::ENTWEDER}));
}

void registriereHeizungsanlageSeiten() {
    // One page class, one instance per part that lists it.
    registriereSeitenKlasse<TfrmHeizungsanlageTemperaturen>("TfrmHeizungsanlageTemperaturen");
    // The string, not the class, is what the rows of the page list refer to.
    registriereSeitenKlasse<TfrmHeizungsanlageDruecke>("TfrmHeizungsanlageDruecke");
    registriereSeitenKlasse<TfrmHeizungsanlageErzeuger>("TfrmHeizungsanlageErzeuger");
    registriereSeitenKlasse<TfrmHeizungsanlageSystem>("TfrmHeizungsanlageSystem");
    registriereSeitenKlasse<TfrmHeizungsanlageAnforderungen>("TfrmHeizungsanlageAnforderungen");
    registriereHeizungsanlageErgebnisseiten();
}
