// The heat exchanger's data section of the text report, its rows of the short overview and its
// result on the output page.

#include "foundation/QuiranTools.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TWaermeuebertragerText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r);
};

class TWaermeuebertragerUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r);
};

void TWaermeuebertragerText::schreibeWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r) {
    schreibeAbschnitt(t(849, "Technische Daten für brendalux Wärmeübertrager"));
    const auto mitEinheit = [](const QString& text, const QString& einheit) {
        return QStringLiteral("%1 (%2)").arg(text, einheit);
    };
    const auto eingerueckt = [](const QString& text, const QString& einheit) {
        return QStringLiteral("   %1 (%2)").arg(text, einheit);
    };
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    const QString grad = t(743, "°C");
    t_ArrQuiranTxtContent z;
    // The symbol column holds the primary side, the value column the secondary side.
    fuegeZeileHinzu(z, t(910, "Schaltung"), r.schaltung, QString());
    fuegeZeileHinzu(z, mitEinheit(t(607, "Leistung"), t(2304, "kW")), n(r.leistungIst, 1), QString());
    fuegeZeileHinzu(z, QString(), t(919, "sekundäre Seite"), t(813, "primäre Seite"));
    fuegeZeileHinzu(z, t(638, "Medium"), r.sekMedium, r.priMedium);
    fuegeZeileHinzu(z, mitEinheit(t(588, "Konzentration"), t(2846, "%")), n(100.0 * r.sekKonzentration, 0),
                    n(100.0 * r.priKonzentration, 0));
    fuegeZeileHinzu(z, mitEinheit(t(1606, "Volumenstrom"), t(2307, "m³/h")), n(r.sekVolumenstrom, 1),
                    n(r.priVolumenstrom, 1));
    fuegeZeileHinzu(z, t(407, "Eintritt"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(soll, grad), n(r.sekEintritt, 1), n(r.priEintritt, 1));
    fuegeZeileHinzu(z, t(286, "Austritt"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(soll, grad), n(r.sekAustritt, 1), n(r.priAustritt, 1));
    fuegeZeileHinzu(z, t(383, "Druckverlust"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(ist, t(769, "kPa")), n(r.sekDruckverlustIst, 2),
                    n(r.priDruckverlustIst, 2));
    fuegeZeileHinzu(z, mitEinheit(t(836, "Spezifische Wärmekapazität"), t(751, "J/kg*K")),
                    n(r.sekSpezWaermekap, 0), n(r.priSpezWaermekap, 0));
    fuegeZeileHinzu(z, mitEinheit(t(1737, "Dichte"), t(749, "kg/m³")), n(r.sekDichte, 1), n(r.priDichte, 1));
    fuegeZeileHinzu(z, mitEinheit(t(882, "Wärmeleitfähigkeit"), t(753, "kJ/m*K*h")), n(r.sekWaermeleit, 2),
                    n(r.priWaermeleit, 2));
    fuegeZeileHinzu(z, mitEinheit(t(995, "Viskosität"), t(752, "mPa*s")), n(r.sekViskositaet, 2),
                    n(r.priViskositaet, 2));
    fuegeZeileHinzu(z, mitEinheit(t(744, "Delta tm ln"), t(768, "K")), n(r.deltaTmLn, 1), QString());
    fuegeZeileHinzu(z, mitEinheit(t(771, "K-Wert"), t(750, "W/m²*K")), n(r.kWert, 2), QString());
    fuegeZeileHinzu(z, t(3279, "Wärmeübertrag.-fläche"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(ist, t(777, "m²")), n(r.waermeflaecheIst, 2), QString());
    fuegeZeileHinzu(z, mitEinheit(t(3280, "Plattenanzahl"), t(2319, "Stück")), n(r.plattenzahl, 0),
                    QString());
    fuegeZeileHinzu(z, t(2235, "Platten"), r.matPlatten, QString());
    fuegeZeileHinzu(z, t(776, "Lot"), r.matLot, QString());
    fuegeZeileHinzu(z, t(734, "Anschlüsse"), r.matAnschluesse, QString());
    schreibeZeilen(z, true);
}

void TWaermeuebertragerUebersicht::erstelleWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r) {
    const QString grad = t(743, "°C");
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    fuegeZeileHinzu(t(910, "Schaltung"), r.schaltung, QString(), QString());
    fuegeZeileHinzu(t(607, "Leistung"), n(r.leistungIst, 1), t(2304, "kW"), QString());
    fuegeLeerzeileHinzu();
    struct t_Seite {
        int ueberschrift;
        const char* vorgabe;
        QString medium;
        double konzentration, volumenstrom, eintritt, austritt, druckverlust, waermekap, dichte, waermeleit,
            viskositaet;
    };
    const t_Seite seiten[] = {
        {813, "primäre Seite", r.priMedium, r.priKonzentration, r.priVolumenstrom, r.priEintritt,
         r.priAustritt, r.priDruckverlustIst, r.priSpezWaermekap, r.priDichte, r.priWaermeleit,
         r.priViskositaet},
        {919, "sekundäre Seite", r.sekMedium, r.sekKonzentration, r.sekVolumenstrom, r.sekEintritt,
         r.sekAustritt, r.sekDruckverlustIst, r.sekSpezWaermekap, r.sekDichte, r.sekWaermeleit,
         r.sekViskositaet},
    };
    for (const t_Seite& s : seiten) {
        fuegeZeileHinzu(t(s.ueberschrift, s.vorgabe), QString(), QString(), QString(), true);
        fuegeZeileHinzu(t(638, "Medium"), s.medium, QString(), QString());
        fuegeZeileHinzu(t(588, "Konzentration"), n(s.konzentration * 100.0, 0), t(2846, "%"), QString());
        fuegeZeileHinzu(t(1606, "Volumenstrom"), n(s.volumenstrom, 1), t(2307, "m³/h"), QString());
        fuegeZeileHinzu(t(407, "Eintritt"), n(s.eintritt, 1), grad, soll);
        fuegeZeileHinzu(t(286, "Austritt"), n(s.austritt, 1), grad, soll);
        fuegeZeileHinzu(t(383, "Druckverlust"), n(s.druckverlust, 2), t(769, "kPa"), ist);
        fuegeZeileHinzu(t(836, "Spezifische Wärmekapazität"), n(s.waermekap, 0), t(751, "J/kg*K"), QString());
        fuegeZeileHinzu(t(1737, "Dichte"), n(s.dichte, 1), t(749, "kg/m³"), QString());
        fuegeZeileHinzu(t(882, "Wärmeleitfähigkeit"), n(s.waermeleit, 2), t(753, "kJ/m*K*h"), QString());
        fuegeZeileHinzu(t(995, "Viskosität"), n(s.viskositaet, 2), t(752, "mPa*s"), QString());
        fuegeLeerzeileHinzu();
    }
    fuegeZeileHinzu(t(744, "Delta tm ln"), n(r.deltaTmLn, 1), t(768, "K"), QString());
    fuegeZeileHinzu(t(771, "K-Wert"), n(r.kWert, 2), t(750, "W/m²*K"), QString());
    fuegeZeileHinzu(t(3279, "Wärmeübertrag.-fläche"), n(r.waermeflaecheIst, 2), t(777, "m²"), ist);
    fuegeZeileHinzu(t(3280, "Plattenanzahl"), n(r.plattenzahl, 0), t(2319, "Stück"), QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(778, "Material"), QString(), QString(), QString(), true);
    fuegeZeileHinzu(t(2235, "Platten"), r.matPlatten, QString(), QString());
    fuegeZeileHinzu(t(776, "Lot"), r.matLot, QString(), QString());
    fuegeZeileHinzu(t(734, "Anschlüsse"), r.matAnschluesse, QString(), QString());
}

} // namespace

void textausgabeWaermeuebertrager(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.waermeuebertrager())
        TWaermeuebertragerText(bericht).schreibeWaermeuebertrager(*r);
}

void kurzuebersichtWaermeuebertrager(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.waermeuebertrager())
        TWaermeuebertragerUebersicht(uebersicht).erstelleWaermeuebertrager(*r);
}

// The engine calculates the heat exchanger only while there is no result: the product the user browsed
// to on the result page stays the one put out.
bool ergebnisWaermeuebertrager(TQuiranTools& tools) {
    auto* m = tools.getWaermeuebertrager();
    if (!m)
        return false;
    if (!m->isErgebnisVorhanden())
        m->berechneLoesung();
    return m->isErgebnisVorhanden();
}
