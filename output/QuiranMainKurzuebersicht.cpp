/*
 * Builds the rows of the short overview for one programme part while TMainKurzuebersicht is being
 * constructed. The constructor sets the locale, picks a data source and hands both the source and
 * a TKurzuebersichtZeilen writer to the part's entry from ausgabeTeil. The writer holds a
 * reference to the overview, and its group methods end in fuegeZeileHinzu or fuegeLeerzeileHinzu,
 * which append to the shared arrTabelle in call order. A long value becomes several rows there, of
 * which only the first carries label, symbol and unit. seitenweise relies on exactly that shape
 * when it later pads a finished list so that related rows share a page.
 */
#include "output/QuiranMainKurzuebersicht.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranZeilenumbruch.h"

#include <memory>

// Without tools the constructor returns early and leaves an empty table. A part that ausgabeTeil
// does not know gives an empty table too.
TMainKurzuebersicht::TMainKurzuebersicht(TQuiranTools* toolsObject, t_enumProgrammteil programmteil,
                                         TAusdruckQuelle* quelle)
    : programmteil(programmteil) {
    addObj(toolsObject);
    arrTabelle.clear();
    if (!tools)
        return;
    // Must come before the writer is used: number formatting and the wrapping of values both read
    // this locale.
    locale = ausgabeLocale(tools);
    // Owns the source made here when the caller passes none. It is declared outside the if block
    // so that quelle stays valid until the rows are written; a source passed in remains the
    // caller's.
    std::unique_ptr<TAusdruckQuelle> eigene;
    if (!quelle) {
        eigene = std::make_unique<TAusdruckTeilQuelle>(tools);
        quelle = eigene.get();
    }
    if (const t_AusgabeTeil* teil = ausgabeTeil(programmteil)) {
        TKurzuebersichtZeilen zeilen(*this);
        teil->kurzuebersicht(zeilen, *quelle);
        // Parts that name their missing components among their own rows are skipped here,
        // otherwise these would be listed twice.
        if (!teil->nenntFehlteile)
            if (const TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(programmteil))
                zeilen.fuegeFehlteileHinzu(m->fehlendeTeile());
    }
}

TMainKurzuebersicht::~TMainKurzuebersicht() {
    arrTabelle.clear();
}

TKurzuebersichtZeilen::TKurzuebersichtZeilen(TMainKurzuebersicht& uebersicht) : uebersicht(uebersicht) {}

QString TKurzuebersichtZeilen::n(double x, int stellen) const {
    return zahlAnzeige(x, stellen, uebersicht.locale);
}

// The default texts contain umlauts and other characters beyond ASCII, hence the decoding as
// UTF-8.
QString TKurzuebersichtZeilen::t(int id, const char* vorgabe) const {
    return uebersicht.getLocalizedString(id, QString::fromUtf8(vorgabe));
}

// Id 0 means no text, so a key figure without unit or symbol gets an empty cell and no table
// lookup.
QString TKurzuebersichtZeilen::t(const t_TextId& text) const {
    return text.translationID ? uebersicht.getLocalizedString(text) : QString();
}

// ---- Rows -----------------------------------------------------------------------------------------

QStringList TMainKurzuebersicht::brecheTextUm(const QString& text, int maxLaenge, const QLocale& sprache) {
    return setzeZeilen(text, maxLaenge, sprache);
}

// Returns the rows with blank ones inserted, so that cutting the result after every zeilenJeSeite
// rows keeps a wrapped value, and a heading with the row below it, on one page. The rows
// themselves stay unchanged and in order.
t_ArrKurzuebersichtElement TMainKurzuebersicht::seitenweise(const t_ArrKurzuebersichtElement& zeilen,
                                                            int zeilenJeSeite) {
    // A further piece of a value fills the value alone.
    const auto fortsetzung = [](const t_KurzuebersichtElement& e) {
        // Matches the further pieces that fuegeZeileHinzu appends. A row written on purpose with a
        // value alone would count as a continuation of the row above it.
        return e.Bezeichnung.isEmpty() && e.Zeichen.isEmpty() && e.Einheit.isEmpty() && !e.Wert.isEmpty();
    };
    const auto leer = [](const t_KurzuebersichtElement& e) { return e == t_KurzuebersichtElement{}; };
    t_ArrKurzuebersichtElement res;
    for (qsizetype i = 0; i < zeilen.size();) {
        qsizetype ende = i + 1;
        while (ende < zeilen.size() && fortsetzung(zeilen.at(ende)))
            ++ende;
        // A heading goes with the row under it: none stands at a page's end with its text on the next.
        while (zeilen.at(ende - 1).IsUeberschrift && ende < zeilen.size() && !leer(zeilen.at(ende)) &&
               !fortsetzung(zeilen.at(ende))) {
            // Takes in the row below the heading and then that row's own pieces. If it is a
            // heading as well, the outer loop goes on, so stacked headings stay with the first
            // ordinary row; a blank row or the end of the list stops it.
            ++ende;
            while (ende < zeilen.size() && fortsetzung(zeilen.at(ende)))
                ++ende;
        }
        const qsizetype stuecke = ende - i;
        // A block longer than a page cannot be kept whole and simply runs on. A page length of 0
        // or less turns the padding off and also keeps the modulo below from dividing by zero.
        if (zeilenJeSeite > 0 && stuecke > 1 && stuecke <= zeilenJeSeite) {
            // Rows left on the current page, counting the padding already added. With 50 rows a
            // page and 48 written, 2 are free: a block of 3 gets 2 blank rows and starts at index
            // 50. On a page boundary the result is the full page length, so nothing is padded.
            const qsizetype frei = zeilenJeSeite - res.size() % zeilenJeSeite;
            if (stuecke > frei)
                res.append(t_ArrKurzuebersichtElement(frei, t_KurzuebersichtElement{}));
        }
        res.append(zeilen.mid(i, stuecke));
        i = ende;
    }
    return res;
}

void TKurzuebersichtZeilen::fuegeZeileHinzu(const QString& label, const QString& wert, const QString& einheit,
                                            const QString& symbol, bool ueberschrift, bool markiert) {
    const QStringList teile =
        TMainKurzuebersicht::brecheTextUm(wert, TMainKurzuebersicht::WERT_MAX, uebersicht.locale);
    // value(0) yields an empty string for an empty list, so a row without a value still appears
    // with its label.
    uebersicht.arrTabelle.append({label, symbol, teile.value(0), einheit, ueberschrift, markiert});
    // Heading flag and mark are repeated on each piece: seitenweise looks at the last piece to see
    // whether a heading ends there.
    for (qsizetype i = 1; i < teile.size(); ++i)
        uebersicht.arrTabelle.append({QString(), QString(), teile.at(i), QString(), ueberschrift, markiert});
}

void TKurzuebersichtZeilen::fuegeLeerzeileHinzu() {
    uebersicht.arrTabelle.append(t_KurzuebersichtElement{});
}

// Writes one block per entry, numbered from 1 in the symbol column, and then a total block without
// a type row. The callback werte adds the rows specific to E between the type and the closing
// blank row. With no entries the total still appears.
template <class E, class W>
void TKurzuebersichtZeilen::fuegeBloeckeHinzu(const QString& gruppe, const QList<E>& eintraege,
                                              const E& gesamt, const QString& typ, W werte) {
    const auto block = [&](const QString& kopf, const E& e, bool mitTyp) {
        fuegeZeileHinzu(gruppe, kopf, QString(), QString(), true);
        if (mitTyp)
            fuegeZeileHinzu(EINRUECKUNG + typ, e.typ, QString(), QString());
        werte(e);
        fuegeLeerzeileHinzu();
    };
    for (int i = 0; i < eintraege.size(); ++i)
        block(QString::number(i + 1), eintraege.at(i), true);
    block(t(954, "Total"), gesamt, false);
}

void TKurzuebersichtZeilen::fuegeErzeugerHinzu(const QString& gruppe,
                                               const t_ArrAusgabeErzeugerdaten& erzeuger,
                                               const t_AusgabeErzeugerdaten& gesamt) {
    fuegeBloeckeHinzu(gruppe, erzeuger, gesamt, t(1774, "Type"), [&](const t_AusgabeErzeugerdaten& e) {
        fuegeZeileHinzu(EINRUECKUNG + t(1448, "Output"), n(e.leistung, 0), t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(e.inhalt, 0), t(615, "Litre"), QString());
        fuegeRohrHinzu(e.adlKlein, e.adlGross);
    });
}

void TKurzuebersichtZeilen::fuegeWaermepumpenHinzu(const QString& gruppe,
                                                   const TArrAusgabeWaermepumpen& pumpen,
                                                   const TRecAusgabeWaermepumpen& gesamt) {
    const int leistung = waermepumpenLeistungStellen();
    fuegeBloeckeHinzu(gruppe, pumpen, gesamt, t(1774, "Type"), [&](const TRecAusgabeWaermepumpen& p) {
        fuegeZeileHinzu(EINRUECKUNG + t(1448, "Output"), n(p.leistung, leistung), t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(3356, "Verdampferleistung"), n(p.verdampferleistung, leistung),
                        t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(p.inhalt, 0), t(615, "Litre"), QString());
        fuegeRohrHinzu(p.adlKlein, p.adlGross);
    });
}

void TKurzuebersichtZeilen::fuegeRohrHinzu(const QString& klein, const QString& gross) {
    fuegeZeileHinzu(EINRUECKUNG + t(740, "Expansion pipe"), QString(), QString(), QString());
    fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3148, "L <= 10m"), klein, QString(), QString());
    fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3099, "10 < L <= 30m"), gross, QString(), QString());
}

void TKurzuebersichtZeilen::fuegeSystemeHinzu(const QString& gruppe, const t_ArrAusgabeSystemdaten& systeme,
                                              const t_AusgabeSystemdaten& gesamt) {
    fuegeBloeckeHinzu(
        gruppe, systeme, gesamt, t(492, "Type of heating surface"), [&](const t_AusgabeSystemdaten& s) {
            fuegeZeileHinzu(EINRUECKUNG + t(246, "Anteil"), n(s.anteil, 0), t(2846, "%"), QString());
            fuegeZeileHinzu(EINRUECKUNG + t(607, "Leistung"), n(s.leistung, 0), t(2304, "kW"), QString());
            fuegeZeileHinzu(EINRUECKUNG + t(1449, "Inhalt"), n(s.inhalt, 0), t(615, "Litre"), QString());
        });
}

void TKurzuebersichtZeilen::fuegeGewinnsystemeHinzu(const QString& gruppe,
                                                    const TArrAusgabeGewinnsystem& systeme,
                                                    const TRecAusgabeGewinnsystem& gesamt) {
    fuegeBloeckeHinzu(gruppe, systeme, gesamt, t(1774, "Type"), [&](const TRecAusgabeGewinnsystem& s) {
        fuegeZeileHinzu(EINRUECKUNG + t(3359, "Rohrlänge"), n(s.rohrlaenge, 0), t(2777, "m"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(s.inhalt, 0), t(615, "Litre"), QString());
    });
}

// A factor in swkiFaktor replaces the chosen reserve in percent and litres, and also drops the DIN
// 4807 line. nurGewaehlte ends the group before the real reserve.
void TKurzuebersichtZeilen::fuegeWasservorlageHinzu(const t_AusgabeWasservorlage& w) {
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString oder = t(789, "oder");
    fuegeLeerzeileHinzu();
    if (w.swkiFaktor) {
        fuegeZeileHinzu(t(SWKI_ZUSCHLAGSFAKTOR), n(*w.swkiFaktor, 1), QString(), QString());
    } else {
        fuegeZeileHinzu(t(877, "Selected water reserve"), n(w.gewProzent, 1), prozent, t(3188, "Vv"));
        fuegeZeileHinzu(EINRUECKUNG + oder, n(w.gewLiter, literStellen(w.gewLiter)), liter, QString());
    }
    if (w.nurGewaehlte)
        return;
    if (!w.swkiFaktor)
        fuegeZeileHinzu(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter"), QString(), QString(), QString());
    fuegeZeileHinzu(EINRUECKUNG + t(878, "Real water reserve"), n(w.effProzent, 1), prozent, QString());
    fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + oder, n(w.effLiter, 0), liter, QString());
}

// Turns the key figures shared with the report into overview rows. einheitImBericht and
// symbolImBericht are not consulted, since they concern the report alone; unit and symbol have
// their own columns here.
void TKurzuebersichtZeilen::fuegeKennzeilenHinzu(const t_Kennzeilen& kennzeilen) {
    for (const t_Kennzeile& k : kennzeilen.zeilen) {
        switch (k.art) {
        case t_Kennzeile::ZAHL:
            fuegeZeileHinzu(t(k.label), n(k.zahl, k.stellen), t(k.einheit), t(k.symbol), false, k.mangel);
            break;
        case t_Kennzeile::TEXT:
        // Requirements keep label and text in separate columns here, so they are handled like any
        // other text.
        case t_Kennzeile::ANFORDERUNG:
            fuegeZeileHinzu(t(k.label), k.text, t(k.einheit), t(k.symbol), false, k.mangel);
            break;
        case t_Kennzeile::UEBERSCHRIFT:
            fuegeZeileHinzu(t(k.label), QString(), QString(), QString(), true, k.mangel);
            break;
        case t_Kennzeile::LEERZEILE:
        case t_Kennzeile::ABSATZ:
            fuegeLeerzeileHinzu();
            break;
        }
    }
}

// Each missing component gets a blank row, a marked heading and a marked row with the advice,
// which wraps like any long value.
void TKurzuebersichtZeilen::fuegeFehlteileHinzu(const QList<t_Fehlteil>& fehlteile) {
    for (const t_Fehlteil& f : fehlteile) {
        fuegeLeerzeileHinzu();
        fuegeZeileHinzu(f.was, QString(), QString(), QString(), true, true);
        fuegeZeileHinzu(t(572, "Keine Lösung gefunden"), f.mitRat(), QString(), QString(), false, true);
    }
}

// Only the table's first filling pressure is shown; an empty table adds no row, and constFirst
// must not be called on one.
void TKurzuebersichtZeilen::fuegeErstenFuelldruckHinzu(const t_arrFuelldruck& tabelle) {
    if (!tabelle.isEmpty())
        fuegeZeileHinzu(t(3067, "Fülldruck"), n(tabelle.constFirst().fuelldruck, 1), t(291, "bar(ü)"),
                        QString());
}

// Without a precharge pressure the suggestion is left out as well, along with its leading blank
// row.
void TKurzuebersichtZeilen::fuegeVordruckHinzu(const QString& empfehlung,
                                               const std::optional<double>& vordruck) {
    if (!vordruck)
        return;
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(2774, "Our suggestion"), empfehlung, QString(), QString());
    fuegeZeileHinzu(t(10500, "Vordruck einstellen auf:"), n(*vordruck, 1), t(291, "bar(ü)"), t(2968, "po"));
}
