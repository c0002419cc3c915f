// The heat exchanger's data section of the text report, its rows of the short overview and its
// result on the output page.

#include "foundation/QuiranTools.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

// The glycol by volume, as every document gives an antifreeze share.
constexpr int VOLUMENANTEIL = t_Kennzeilen::STELLEN_VOLUMENANTEIL;
// The k value with the decimal the result page and the printout give it.
constexpr int K_WERT_STELLEN = 1;

} // namespace

void schreibeWaermeuebertrager(TTextabschnitt& a, const t_Ausgabe_Waermeuebertrager& r) {
    // The heading names the model, as the data sheet's does.
    a.schreibeAbschnitt(
        datenblattTitel(a.t(849, "Technische Daten für brendalux Wärmeübertrager"), r.bezeichnung));
    const auto mitEinheit = [](const QString& text, const QString& einheit) {
        return QStringLiteral("%1 (%2)").arg(text, einheit);
    };
    const auto eingerueckt = [](const QString& text, const QString& einheit) {
        return QStringLiteral("   %1 (%2)").arg(text, einheit);
    };
    const QString soll = a.t(934, "SOLL");
    const QString ist = a.t(547, "IST");
    const QString grad = a.t(743, "°C");
    t_ArrQuiranTxtContent z;
    // The symbol column holds the primary side, the value column the secondary side.
    a.fuegeZeileHinzu(z, a.t(910, "Schaltung"), r.schaltung, QString());
    a.fuegeZeileHinzu(z, mitEinheit(a.t(607, "Leistung"), a.t(2304, "kW")), a.n(r.leistungIst, 1), QString());
    a.fuegeZeileHinzu(z, QString(), a.t(919, "sekundäre Seite"), a.t(813, "primäre Seite"));
    a.fuegeZeileHinzu(z, a.t(638, "Medium"), r.sekMedium, r.priMedium);
    // As on the data sheet: water states no concentration.
    if (!r.priWasser || !r.sekWasser)
        a.fuegeZeileHinzu(z, mitEinheit(a.t(588, "Konzentration"), a.t(EINHEIT_VOLUMENPROZENT)),
                          r.sekWasser ? QString() : a.n(100.0 * r.sekKonzentration, VOLUMENANTEIL),
                          r.priWasser ? QString() : a.n(100.0 * r.priKonzentration, VOLUMENANTEIL));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(1606, "Volumenstrom"), a.t(2307, "m³/h")), a.n(r.sekVolumenstrom, 1),
                      a.n(r.priVolumenstrom, 1));
    a.fuegeZeileHinzu(z, a.t(407, "Eintritt"), QString(), QString());
    a.fuegeZeileHinzu(z, eingerueckt(soll, grad), a.n(r.sekEintritt, 1), a.n(r.priEintritt, 1));
    a.fuegeZeileHinzu(z, a.t(286, "Austritt"), QString(), QString());
    a.fuegeZeileHinzu(z, eingerueckt(soll, grad), a.n(r.sekAustritt, 1), a.n(r.priAustritt, 1));
    // The figures of the mark below stand in the table as the mark and the catalogue text write them.
    const t_WaermeuebertragerErfuellung erfuellung = erfuellungDerAusgabe(r);
    a.fuegeZeileHinzu(z, a.t(383, "Druckverlust"), QString(), QString());
    a.fuegeZeileHinzu(z, eingerueckt(ist, a.t(769, "kPa")),
                      druckverlustText(erfuellung.sekundaer, a.zahlenformat()),
                      druckverlustText(erfuellung.primaer, a.zahlenformat()));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(836, "Spezifische Wärmekapazität"), a.t(751, "J/kg*K")),
                      a.n(r.sekSpezWaermekap, 0), a.n(r.priSpezWaermekap, 0));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(1737, "Dichte"), a.t(749, "kg/m³")), a.n(r.sekDichte, 1),
                      a.n(r.priDichte, 1));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(882, "Wärmeleitfähigkeit"), a.t(753, "kJ/m*K*h")),
                      a.n(r.sekWaermeleit, 2), a.n(r.priWaermeleit, 2));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(995, "Viskosität"), a.t(752, "mPa*s")), a.n(r.sekViskositaet, 2),
                      a.n(r.priViskositaet, 2));
    a.fuegeZeileHinzu(z, mitEinheit(a.t(744, "Delta tm ln"), a.t(768, "K")), a.n(r.deltaTmLn, 1), QString());
    a.fuegeZeileHinzu(z, mitEinheit(a.t(771, "K-Wert"), a.t(750, "W/m²*K")), a.n(r.kWert, K_WERT_STELLEN),
                      QString());
    a.fuegeZeileHinzu(z, a.t(3279, "Wärmeübertrag.-fläche"), QString(), QString());
    a.fuegeZeileHinzu(z, eingerueckt(ist, a.t(777, "m²")), a.n(r.waermeflaecheIst, 2), QString());
    a.fuegeZeileHinzu(z, mitEinheit(a.t(3280, "Plattenanzahl"), a.t(2319, "Stück")), a.n(r.plattenzahl, 0),
                      QString());
    a.fuegeZeileHinzu(z, a.t(2235, "Platten"), r.matPlatten, QString());
    a.fuegeZeileHinzu(z, a.t(776, "Lot"), r.matLot, QString());
    a.fuegeZeileHinzu(z, a.t(734, "Anschlüsse"), r.matAnschluesse, QString());
    // A chosen unit that does not meet the input says so below its figures, with those that miss.
    const QStringList mangel = erfuellungszeilen(a.texte(), erfuellung, a.zahlenformat(), 1);
    if (!mangel.isEmpty()) {
        a.fuegeZeileHinzu(z, QString(), QString(), QString());
        for (const QString& zeile : mangel)
            a.fuegeZeileHinzu(z, zeile, QString(), QString());
    }
    a.schreibeZeilen(z, true);
}

void erstelleWaermeuebertrager(TKurzuebersichtZeilen& a, const t_Ausgabe_Waermeuebertrager& r) {
    const QString grad = a.t(743, "°C");
    const QString soll = a.t(934, "SOLL");
    const QString ist = a.t(547, "IST");
    // The model first, and for one that does not meet the input the figures that miss, all in red, so
    // that the first page shows them.
    const t_WaermeuebertragerErfuellung erfuellung = erfuellungDerAusgabe(r);
    const QList<t_Mangelangabe> mangel = mangelangaben(a.texte(), erfuellung, a.zahlenformat(), 1);
    const bool markiert = !mangel.isEmpty();
    a.fuegeZeileHinzu(a.t(1302, "Typ"), r.bezeichnung, QString(), QString(), markiert, markiert);
    if (markiert) {
        a.fuegeZeileHinzu(mangelueberschriftKurz(a.texte()), QString(), QString(), QString(), true, true);
        for (const t_Mangelangabe& m : mangel)
            a.fuegeZeileHinzu(m.was, m.wert, QString(), QString(), false, true);
    }
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(a.t(910, "Schaltung"), r.schaltung, QString(), QString());
    a.fuegeZeileHinzu(a.t(607, "Leistung"), a.n(r.leistungIst, 1), a.t(2304, "kW"), QString());
    a.fuegeLeerzeileHinzu();
    struct t_Seite {
        int ueberschrift;
        const char* vorgabe;
        QString medium;
        bool wasser;
        double konzentration, volumenstrom, eintritt, austritt;
        t_WtDruckverlust druckverlust;
        double waermekap, dichte, waermeleit, viskositaet;
    };
    const t_Seite seiten[] = {
        {813, "primäre Seite", r.priMedium, r.priWasser, r.priKonzentration, r.priVolumenstrom, r.priEintritt,
         r.priAustritt, erfuellung.primaer, r.priSpezWaermekap, r.priDichte, r.priWaermeleit,
         r.priViskositaet},
        {919, "sekundäre Seite", r.sekMedium, r.sekWasser, r.sekKonzentration, r.sekVolumenstrom,
         r.sekEintritt, r.sekAustritt, erfuellung.sekundaer, r.sekSpezWaermekap, r.sekDichte, r.sekWaermeleit,
         r.sekViskositaet},
    };
    for (const t_Seite& s : seiten) {
        a.fuegeZeileHinzu(a.t(s.ueberschrift, s.vorgabe), QString(), QString(), QString(), true);
        a.fuegeZeileHinzu(a.t(638, "Medium"), s.medium, QString(), QString());
        // As on the data sheet and in the report: water states no concentration.
        if (!s.wasser)
            a.fuegeZeileHinzu(a.t(588, "Konzentration"), a.n(s.konzentration * 100.0, VOLUMENANTEIL),
                              a.t(EINHEIT_VOLUMENPROZENT), QString());
        a.fuegeZeileHinzu(a.t(1606, "Volumenstrom"), a.n(s.volumenstrom, 1), a.t(2307, "m³/h"), QString());
        a.fuegeZeileHinzu(a.t(407, "Eintritt"), a.n(s.eintritt, 1), grad, soll);
        a.fuegeZeileHinzu(a.t(286, "Austritt"), a.n(s.austritt, 1), grad, soll);
        a.fuegeZeileHinzu(a.t(383, "Druckverlust"), druckverlustText(s.druckverlust, a.zahlenformat()),
                          a.t(769, "kPa"), ist);
        a.fuegeZeileHinzu(a.t(836, "Spezifische Wärmekapazität"), a.n(s.waermekap, 0), a.t(751, "J/kg*K"),
                          QString());
        a.fuegeZeileHinzu(a.t(1737, "Dichte"), a.n(s.dichte, 1), a.t(749, "kg/m³"), QString());
        a.fuegeZeileHinzu(a.t(882, "Wärmeleitfähigkeit"), a.n(s.waermeleit, 2), a.t(753, "kJ/m*K*h"),
                          QString());
        a.fuegeZeileHinzu(a.t(995, "Viskosität"), a.n(s.viskositaet, 2), a.t(752, "mPa*s"), QString());
        a.fuegeLeerzeileHinzu();
    }
    a.fuegeZeileHinzu(a.t(744, "Delta tm ln"), a.n(r.deltaTmLn, 1), a.t(768, "K"), QString());
    a.fuegeZeileHinzu(a.t(771, "K-Wert"), a.n(r.kWert, K_WERT_STELLEN), a.t(750, "W/m²*K"), QString());
    a.fuegeZeileHinzu(a.t(3279, "Wärmeübertrag.-fläche"), a.n(r.waermeflaecheIst, 2), a.t(777, "m²"), ist);
    a.fuegeZeileHinzu(a.t(3280, "Plattenanzahl"), a.n(r.plattenzahl, 0), a.t(2319, "Stück"), QString());
    a.fuegeLeerzeileHinzu();
    a.fuegeZeileHinzu(a.t(778, "Material"), QString(), QString(), QString(), true);
    a.fuegeZeileHinzu(a.t(2235, "Platten"), r.matPlatten, QString(), QString());
    a.fuegeZeileHinzu(a.t(776, "Lot"), r.matLot, QString(), QString());
    a.fuegeZeileHinzu(a.t(734, "Anschlüsse"), r.matAnschluesse, QString(), QString());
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
