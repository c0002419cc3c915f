// The printout content of the heat exchanger.

#include "output/QuiranAusdruckXML.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "output/QuiranAusgabeHilfen.h"

namespace {

// The glycol by volume, as every document gives an antifreeze share.
constexpr int VOLUMENANTEIL = t_Kennzeilen::STELLEN_VOLUMENANTEIL;

} // namespace

template <> void TAusdruckXML::baueListe(const t_Ausgabe_Waermeuebertrager& r) {
    TRecWaermeuebertrager& w = FContent.waermeuebertrager;
    w.headline =
        abschnitt(datenblattTitel(t(849, "Technische Daten für brendalux Wärmeübertrager"), r.bezeichnung));

    TArrContentWt& c = w.content1;
    addContentWt(c, {QString(), QString(), QString(), t(813, "primäre Seite"), t(919, "sekundäre Seite")},
                 {alUndefined, alUndefined, alUndefined, alRight, alRight});
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    // The arrangement of the plates; the pressure booster's switchings per hour have a text of their own.
    addContentWt(c, {t(910, "Schaltung"), QString(), QString(), r.schaltung, QString()});
    addContentWt(c, {t(638, "Medium"), QString(), QString(), r.priMedium, r.sekMedium});
    // Water is no mixture: its side states no concentration, and without a mixture the row stays out.
    if (!r.priWasser || !r.sekWasser)
        addContentWt(c, {t(1735, "Konzentration"), QString(), t(EINHEIT_VOLUMENPROZENT),
                         r.priWasser ? QString() : n(r.priKonzentration * 100.0, VOLUMENANTEIL),
                         r.sekWasser ? QString() : n(r.sekKonzentration * 100.0, VOLUMENANTEIL)});
    addContentWt(c, {t(1606, "Volumenstrom"), QString(), t(2307, "m³/h"), n(r.priVolumenstrom, 1),
                     n(r.sekVolumenstrom, 1)});
    addContentWt(c, {t(407, "Eintrittstemperatur"), soll, grad, n(r.priEintritt, 1), n(r.sekEintritt, 1)});
    addContentWt(c, {t(286, "Austrittstemperatur"), soll, grad, n(r.priAustritt, 1), n(r.sekAustritt, 1)});
    addContentWt(c, {t(607, "Leistung"), QString(), t(2304, "kW"), n(r.leistungIst, 1), QString()});
    addContentWt(c, {t(744, "Delta tm ln"), QString(), t(768, "K"), n(r.deltaTmLn, 1), QString()});
    // The figures of the mark below stand in the table as the mark writes them.
    const t_WaermeuebertragerErfuellung erfuellung = erfuellungDerAusgabe(r);
    addContentWt(c, {t(383, "Druckverlust"), ist, t(769, "kPa"), druckverlustText(erfuellung.primaer, locale),
                     druckverlustText(erfuellung.sekundaer, locale)});
    addContentWt(c, {t(771, "K-Wert"), ist, t(750, "W/m²*K"), n(r.kWert, 1), QString()});
    addContentWt(c, {t(836, "Spezifische Wärmekapazität"), QString(), t(751, "J/kg*K"),
                     n(r.priSpezWaermekap, 0), n(r.sekSpezWaermekap, 0)});
    addContentWt(c, {t(1737, "Dichte"), QString(), t(749, "kg/m³"), n(r.priDichte, 1), n(r.sekDichte, 1)});
    addContentWt(c, {t(882, "Wärmeleitfähigkeit"), QString(), t(753, "kJ/m*K*h"), n(r.priWaermeleit, 2),
                     n(r.sekWaermeleit, 2)});
    addContentWt(c, {t(996, "Viskosität"), QString(), t(752, "mPa*s"), n(r.priViskositaet, 2),
                     n(r.sekViskositaet, 2)});
    addContentWt(c,
                 {t(758, "Wärmeübertragungsfläche"), ist, t(777, "m²"), n(r.waermeflaecheIst, 2), QString()});
    addContentWt(c, {t(452, "Flächenüberschuss"), QString(), prozent,
                     flaechenueberschussText(r.flaechenueberschuss, 1, locale), QString()});
    addContentWt(c, {t(796, "Plattenzahl"), QString(), t(2319, "Stück"), n(r.plattenzahl, 0), QString()});
    // A chosen unit that does not meet the input says so below its figures, with those that miss, in red
    // as the result page marks it.
    const QStringList mangel = erfuellungszeilen(*this, erfuellung, locale, 1);
    if (!mangel.isEmpty()) {
        addContentWt(c, {QStringLiteral(" ")});
        for (const QString& zeile : mangel)
            addContentWt(c, {zeile}, {}, MANGEL);
    }

    w.headline2 = abschnitt(t(778, "Material"));
    const QString ohne = QStringLiteral(" ");
    addContentWt(w.content2, {t(2235, "Platten"), QString(), QString(), r.matPlatten, ohne});
    addContentWt(w.content2, {t(776, "Lot"), QString(), QString(), r.matLot, ohne});
    addContentWt(w.content2, {t(734, "Anschlüsse"), QString(), QString(), r.matAnschluesse, ohne});

    const QList<TEnumAlignment> symbolMittig{alUndefined, alCenter};
    const QString mm = t(2309, "mm");
    // A dimension the catalogue does not give is no dimension of 0 mm.
    const auto mass = [this](double x, int stellen) { return x > 0.0 ? n(x, stellen) : QStringLiteral("–"); };
    addContent2(w.content3, {t(605, "Länge"), t(3339, "L"), mass(r.skizzeLaenge, 0), mm}, symbolMittig);
    addContent2(w.content3, {t(314, "Breite"), t(3268, "B"), mass(r.skizzeBreite, 0), mm}, symbolMittig);
    addContent2(w.content3, {t(521, "Höhe"), t(3269, "H"), mass(r.skizzeHoehe, 0), mm}, symbolMittig);
    // The weight is the catalogue's, in the form its tender text gives it ("Gewicht: 15 kg").
    addContent2(w.content3,
                {t(773, "Leergewicht"), QString(),
                 mass(r.skizzeGewicht, TQuiranDatabaseAccess::katalogStellen(r.skizzeGewicht, 1)),
                 t(2302, "kg")},
                symbolMittig);
    addContent2(
        w.content3,
        {t(734, "Anschlüsse"), QString(), r.anschluesse.isEmpty() ? QStringLiteral("–") : r.anschluesse},
        {alUndefined, alCenter, alCenter});

    w.cadImg = tools->getPathToImageFolder() + QStringLiteral("StrichZeichnungen/") + r.skizzeName;
}

// One layout for both settings.
template <> void TAusdruckXML::baueBlatt(const t_Ausgabe_Waermeuebertrager& r) {
    baueListe(r);
}

std::optional<t_Ausgabe_Waermeuebertrager> TAusdruckTeilQuelle::waermeuebertrager() {
    return ausgabeVon(tools ? tools->getWaermeuebertrager() : nullptr);
}

TAusdruckTeil ausdruckWaermeuebertrager() {
    TAusdruckTeil a;
    a.teil = WAERMEUEBERTRAGER;
    a.baue = &baueAusQuelle<&TAusdruckQuelle::waermeuebertrager>;
    a.abschnitte = [](const TRecPrint& c) {
        TGedruckterTeil g;
        g.eigenesBlatt = &c.waermeuebertrager;
        return g;
    };
    return a;
}
