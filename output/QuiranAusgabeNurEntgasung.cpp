// The degassing-only plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TNurEntgasungText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeNurEntgasung(const t_Ausgabe_NurEntgasung& r);
};

class TNurEntgasungUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleNurEntgasung(const t_Ausgabe_NurEntgasung& r);
};

void TNurEntgasungText::schreibeNurEntgasung(const t_Ausgabe_NurEntgasung& r) {
    schreibeAbschnitt(t(851, "Daten des zu entgasenden Systems"));
    const QString bar = t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(767, "Content hot water-heating system"), n(r.inhalt, 0, t(615, "Liter")),
                    t(860, "Va"));
    fuegeZeileHinzu(z, t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString());
    fuegeZeileHinzu(z, t(1707, "Minimum operating pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.enddruck, 1, bar), t(2966, "pe"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(1710, "Anforderung:"), r.anforderungen, QString());
    schreibeZeilen(z, false);
}

void TNurEntgasungUebersicht::erstelleNurEntgasung(const t_Ausgabe_NurEntgasung& r) {
    const QString bar = t(291, "bar(ü)");
    fuegeZeileHinzu(t(767, "Content hot water-heating system"), n(r.inhalt, 0), t(615, "Liter"),
                    t(860, "Va"));
    fuegeZeileHinzu(t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString(), QString());
    fuegeZeileHinzu(t(1707, "Minimum operating pressure"), n(r.mindestbetriebsdruck, 1), bar, t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.enddruck, 1), bar, t(2966, "pe"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(1710, "Anforderung:"), r.anforderungen, QString(), QString());
}

} // namespace

void textausgabeNurEntgasung(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.nurEntgasung())
        TNurEntgasungText(bericht).schreibeNurEntgasung(*r);
}

void kurzuebersichtNurEntgasung(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.nurEntgasung())
        TNurEntgasungUebersicht(uebersicht).erstelleNurEntgasung(*r);
}
