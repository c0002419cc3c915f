#pragma once

// The key figures of a part as the text report and the short overview both list them, declared once per
// part: the report writes a value with its unit behind it in one cell, the overview gives the unit a
// column of its own. Texts stay ids until a writer looks them up in its own language.

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "output/QuiranFeldstellen.h"

#include <QList>
#include <QString>

// A text of the text table; id 0 is no text at all.
using t_TextId = t_LocalizedString;

struct t_Kennzeile {
    enum t_Art {
        ZAHL,
        TEXT,
        // The requirements: the report runs label and text together in the label's cell.
        ANFORDERUNG,
        UEBERSCHRIFT,
        LEERZEILE,
        // A blank row that only the overview shows, between its groups.
        ABSATZ
    };
    t_Art art = LEERZEILE;
    t_TextId label;
    double zahl = 0.0;
    int stellen = 0;
    QString text;
    t_TextId einheit;
    t_TextId symbol;
    // The report's column already says the unit or has no room for the symbol.
    bool einheitImBericht = true;
    bool symbolImBericht = true;
    // A unit asked for that no product fits: the overview marks it as the printout does.
    bool mangel = false;
};

class t_Kennzeilen {
public:
    t_Kennzeilen& zahl(t_TextId label, double wert, int stellen, t_TextId einheit = {},
                       t_TextId symbol = {}) {
        t_Kennzeile& z = neu(t_Kennzeile::ZAHL, label, einheit, symbol);
        z.zahl = wert;
        z.stellen = stellen;
        return *this;
    }
    t_Kennzeilen& text(t_TextId label, const QString& wert, t_TextId einheit = {}, t_TextId symbol = {}) {
        neu(t_Kennzeile::TEXT, label, einheit, symbol).text = wert;
        return *this;
    }
    t_Kennzeilen& anforderung(t_TextId label, const QString& wert) {
        neu(t_Kennzeile::ANFORDERUNG, label).text = wert;
        return *this;
    }
    t_Kennzeilen& ueberschrift(t_TextId label) {
        neu(t_Kennzeile::UEBERSCHRIFT, label);
        return *this;
    }
    // A content in whole litres; the report shows the number alone.
    t_Kennzeilen& inhalt(t_TextId label, double liter) {
        zahl(label, liter, 0, {615, "Litre"});
        zeilen.last().einheitImBericht = false;
        return *this;
    }
    // The largest vessel diameter and height the site allows, in mm; each only where it keeps the vessel
    // smaller than the largest there is.
    t_Kennzeilen& behaelter(double durchmesser, double hoehe) {
        if (begrenztGefaess(durchmesser))
            zahl({747, "Maximum vessel diameter"}, durchmesser, 0, EINHEIT_MM);
        if (begrenztGefaess(hoehe))
            zahl({764, "Maximum vessel height"}, hoehe, 0, EINHEIT_MM);
        return *this;
    }
    // The antifreeze share of a vessel part's water as every document states it: named as the glycol the
    // figures assume, by volume with one decimal.
    t_Kennzeilen& frostschutz(double anteil) {
        return zahl(FROSTSCHUTZ_ETHYLENGLYKOL, anteil, STELLEN_VOLUMENANTEIL, EINHEIT_VOLUMENPROZENT);
    }
    // The decimals of a share by volume in every document.
    static constexpr int STELLEN_VOLUMENANTEIL = 1;
    t_Kennzeilen& leerzeile() {
        neu(t_Kennzeile::LEERZEILE);
        return *this;
    }
    t_Kennzeilen& absatz() {
        neu(t_Kennzeile::ABSATZ);
        return *this;
    }
    // The last row names a unit asked for that no product fits.
    t_Kennzeilen& alsMangel() {
        zeilen.last().mangel = true;
        return *this;
    }
    // The last row's symbol stands in the overview only.
    t_Kennzeilen& symbolNurInUebersicht() {
        zeilen.last().symbolImBericht = false;
        return *this;
    }

    QList<t_Kennzeile> zeilen;

private:
    t_Kennzeile& neu(t_Kennzeile::t_Art art, t_TextId label = {}, t_TextId einheit = {},
                     t_TextId symbol = {}) {
        t_Kennzeile& z = zeilen.emplace_back();
        z.art = art;
        z.label = label;
        z.einheit = einheit;
        z.symbol = symbol;
        return z;
    }
};

struct t_Nennvolumenherleitung;
// The rows that show how a sizing's required nominal volume comes about, down to the volume itself:
// a station's water and the usable share of its vessels, or a vessel solution's own volume with what the
// vessel degasser adds and the second volume after Uhlmann with the rule that the larger applies, each
// only where the sizing has it. Volumes in whole litres, as the vessels' catalogue names them.
t_Kennzeilen nennvolumenKennzeilen(const t_Nennvolumenherleitung& h);

struct t_Ausgabe_Wassererwaermer;
// The water heater's rows, also those of its datasheet.
t_Kennzeilen wassererwaermerKennzeilen(const t_Ausgabe_Wassererwaermer& r);

// The rows a cooling circuit and a ground heat source share, from flow temperature to the vessel's size
// and a blank row; R is either part's result, which name these values alike, temperatur the decimals of its
// temperatures (kaeltekreisTemperaturStellen).
template <class R> t_Kennzeilen kaeltekreisKennzeilen(const R& r, int temperatur) {
    const t_TextId grad{743, "°C"};
    const t_TextId prozent{2846, "%"};
    const t_TextId bar{291, "bar(ü)"};
    return t_Kennzeilen()
        .zahl({1503, "Flow temperature"}, r.vorlauftemperatur, temperatur, grad, {847, "tv"})
        .zahl({898, "Return flow temperature"}, r.ruecklauftemperatur, temperatur, grad, {844, "tr"})
        .zahl({782, "Minimum system temperature"}, r.minTemp, temperatur, grad, {846, "tsmin"})
        .zahl({841, "Maximum system temperature"}, r.maxTemp, temperatur, grad, {845, "tsmax"})
        .zahl({739, "Expansion coefficient"}, r.ausdehnungskoeffizient, 1, prozent, {785, "n"})
        .frostschutz(r.frostschutz)
        .zahl({1507, "Static pressure"}, r.statischerDruck, 1, bar, {801, "pst"})
        .zahl({648, "Min. supply pressure for circulation pump"}, r.zulaufdruck, 1, bar, {804, "pz"})
        .zahl({869, "Minimum operation-/precharge pressure"}, r.mindestbetriebsdruck,
              druckStellen(r.mindestbetriebsdruck), bar, {2968, "po"})
        .zahl({242, "Safety valve opening pressure"}, r.ansprechdruckSV, 1, bar, {802, "psv"})
        .zahl({1359, "Maximum system pressure"}, r.anlagenenddruck, druckStellen(r.anlagenenddruck), bar,
              {2966, "pe"})
        .anforderung({221, "Requirements regarding functioning"}, r.anforderungenStr)
        .behaelter(r.durchmesserMax, r.aufstellhoeheMax)
        .leerzeile();
}
