// The degassing-only plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

void schreibeNurEntgasung(TTextabschnitt& a, const t_Ausgabe_NurEntgasung& r) {
    a.schreibeAbschnitt(a.t(851, "Daten des zu entgasenden Systems"));
    const QString bar = a.t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    a.fuegeZeileHinzu(z, a.t(767, "Content hot water-heating system"), a.n(r.inhalt, 0, a.t(615, "Liter")),
                      a.t(860, "Va"));
    a.fuegeZeileHinzu(z, a.t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString());
    a.fuegeZeileHinzu(z, a.t(1707, "Minimum operating pressure"), a.n(r.mindestbetriebsdruck, 1, bar),
                      a.t(798, "po"));
    a.fuegeZeileHinzu(z, a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1, bar),
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(z, a.t(1359, "Maximum system pressure"), a.n(r.enddruck, 1, bar), a.t(2966, "pe"));
    a.fuegeZeileHinzu(z, QString(), QString(), QString());
    a.fuegeZeileHinzu(z, a.t(1710, "Anforderung:"), r.anforderungen, QString());
    a.schreibeZeilen(z, false);
}

void erstelleNurEntgasung(TKurzuebersichtZeilen& a, const t_Ausgabe_NurEntgasung& r) {
    const QString bar = a.t(291, "bar(ü)");
    a.fuegeZeileHinzu(a.t(767, "Content hot water-heating system"), a.n(r.inhalt, 0), a.t(615, "Liter"),
                      a.t(860, "Va"));
    a.fuegeZeileHinzu(a.t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString(), QString());
    a.fuegeZeileHinzu(a.t(1707, "Minimum operating pressure"), a.n(r.mindestbetriebsdruck, 1), bar,
                      a.t(798, "po"));
    a.fuegeZeileHinzu(a.t(242, "Safety valve opening pressure"), a.n(r.ansprechdruckSV, 1), bar,
                      a.t(802, "psv"));
    a.fuegeZeileHinzu(a.t(1359, "Maximum system pressure"), a.n(r.enddruck, 1), bar, a.t(2966, "pe"));
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(a.t(1710, "Anforderung:"), r.anforderungen, QString(), QString());
}
