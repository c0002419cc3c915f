// What a sizing was asked for and found no product for: each such unit named, with why in figures and
// what the user can change, for the result pages and every document.

#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The requirements the user ticked, as the requirements page names them.
const t_LocalizedString WUNSCH_NACHSPEISUNG{
    321, QStringLiteral("automatischer Betrieb mit Nachspeisung und Störmeldung")};
// Also named in the advice for a missing air separator, because fehlteile() traces that part back
// to this same requirement.
const t_LocalizedString WUNSCH_ENTGASUNG{323, QStringLiteral("Anlagenentlüftung und Entgasung")};
const t_LocalizedString WUNSCH_ENTHAERTUNG{322, QStringLiteral("Enthärtung des Füll- und Nachspeisewassers")};
const t_LocalizedString WUNSCH_ENTSCHLAMMUNG{2584, QStringLiteral("Entschlammung")};

// What is missing, as the result page and the documents name it.
const t_LocalizedString ENTGASUNG_MAG{11630, QStringLiteral("Entgasung zum Membranausdehnungsgefäß")};
// Given when the station variant of degassing finds no unit; the vessel variant has its own name,
// and both can stand in one result list.
const t_LocalizedString ENTGASUNG_DS{11631, QStringLiteral("Entgasung zur Druckhaltestation")};
// The plain name is for a sizing of degassing alone, where neither a vessel nor a station belongs
// to the request.
const t_LocalizedString ENTGASUNG{2272, QStringLiteral("Entgasung")};
const t_LocalizedString ENTHAERTUNG{2709, QStringLiteral("Enthärtung")};
const t_LocalizedString NACHSPEISUNG{700, QStringLiteral("Nachspeiseeinrichtung")};
const t_LocalizedString LUFTABSCHEIDER{11639, QStringLiteral("Luftabscheider")};
const t_LocalizedString SCHLAMMABSCHEIDER{2575, QStringLiteral("Schlammabscheider")};
const t_LocalizedString GEFAESS{642, QStringLiteral("Membranausdehnungsgefäß")};
// Named when stations were asked for as well, so that the entry does not suggest that a vessel was
// the one possible solution.
const t_LocalizedString GEFAESS_ODER_STATION{
    11640, QStringLiteral("Membranausdehnungsgefäß oder Druckhaltestation")};

// The symbols of the figures a degassing unit is chosen by.
const t_LocalizedString SYMBOL_TR{844, QStringLiteral("tr")};
const t_LocalizedString SYMBOL_PO{2968, QStringLiteral("po")};
const t_LocalizedString SYMBOL_PE{2966, QStringLiteral("pe")};
const t_LocalizedString SYMBOL_PSV{802, QStringLiteral("psv")};
const t_LocalizedString SYMBOL_VA{860, QStringLiteral("Va")};

} // namespace

// Explains in figures why no degassing unit fits. It takes the widest limit any offered unit has
// for each figure, narrows it by the general limits, and writes one sentence for each figure of
// the plant outside them. forMAG selects the units for a vessel or for a station. The caller has
// already found that nothing fits; this method does not check that again.
t_Fehlteil TAusdehnungAuslegung::entgasungGrund(bool forMAG) const {
    using G = TQuiranDatabaseAccess::t_UndrolisGrenzen;
    t_Fehlteil f;
    const t_UndrolisArray alle = database->undrolisAngebot(forMAG, glycol);
    if (alle.isEmpty()) {
        // With no unit on offer there are no limits to compare with, so the reason is the
        // catalogue itself. The advice stays empty, since changing a figure would not help.
        f.grund = getLocalizedString(
            11637, QStringLiteral("Die Produktdatenbank führt keine passende Ausführung mit Preis."));
        return f;
    }
    // The most each unit allows, and the least p0 each needs, of the best unit in each figure.
    double volumen = 0.0;
    double temperatur = 0.0;
    double enddruck = 0.0;
    double ansprechdruck = 0.0;
    // Starts at infinity because the smallest value is sought; a start at 0 would win against
    // every positive minimum. The list is not empty here, so a unit's value replaces it.
    double mindruck = std::numeric_limits<double>::infinity();
    for (const t_Undrolis& u : alle) {
        volumen = std::max(volumen, u.Anlagenvolumen);
        temperatur = std::max(temperatur, u.Temperatur);
        enddruck = std::max(enddruck, u.Enddruck);
        ansprechdruck = std::max(ansprechdruck, u.zulBetrUeberdr);
        mindruck = std::min(mindruck, u.Mindruck);
    }
    // The unit's table gives the volume in m³.
    const double literJeKubikmeter = 1000.0;
    // From here on volumen is in litres, like vGes. A table value of 10 m³ becomes 10000 l, and
    // the lower of this and the general limit counts.
    volumen = std::min(volumen * literJeKubikmeter, G::VGES_MAX);
    temperatur = std::min(temperatur, G::T_MAX);
    enddruck = std::min(enddruck, G::PE_MAX);
    // A lower bound is narrowed the other way round: the higher of the two minimums counts. If the
    // units need 0.5 bar and the general limit were 0.7 bar, 0.7 bar would be named.
    mindruck = std::max(mindruck, G::P0_MIN);

    const auto bar = [this](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 1), EINHEIT_BAR);
    };
    const auto grad = [this](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 0), EINHEIT_GRAD);
    };
    const auto liter = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_L); };
    // One figure outside its limit, already formatted. darueber selects between the sentence for a
    // maximum exceeded and the one for a minimum not reached.
    struct t_Wert {
        t_LocalizedString symbol;
        QString ist;
        QString grenze;
        bool darueber;
    };
    QList<t_Wert> ueber;
    // The comparisons are strict, so a figure exactly on its limit is not reported. The order of
    // the checks is the order of the sentences in the text.
    if (temp > temperatur)
        ueber.append({SYMBOL_TR, grad(temp), grad(temperatur), true});
    // The lower temperature limit is the general constant alone; no minimum temperature is
    // gathered from the units above.
    if (temp < G::T_MIN)
        ueber.append({SYMBOL_TR, grad(temp), grad(G::T_MIN), false});
    if (p0 < mindruck)
        ueber.append({SYMBOL_PO, bar(p0), bar(mindruck), false});
    if (pe > enddruck)
        ueber.append({SYMBOL_PE, bar(pe), bar(enddruck), true});
    if (pSoll > ansprechdruck)
        ueber.append({SYMBOL_PSV, bar(pSoll), bar(ansprechdruck), true});
    if (vGes > volumen)
        ueber.append({SYMBOL_VA, liter(vGes), liter(volumen), true});

    QStringList saetze;
    // Symbol, actual value and limit are put in by placeholder, so a translation may place them in
    // any order.
    for (const t_Wert& w : std::as_const(ueber))
        saetze << textMitWerten(
            *this, w.darueber ? 11632 : 11633,
            w.darueber ? QStringLiteral("<R> = <X> liegt über den <Y>, die jede Entgasung höchstens "
                                        "zulässt.")
                       : QStringLiteral("<R> = <X> liegt unter den <Y>, die jede Entgasung "
                                        "mindestens braucht."),
            {{QLatin1String("<R>"), getLocalizedString(w.symbol)},
             {QLatin1String("<X>"), w.ist},
             {QLatin1String("<Y>"), w.grenze}});
    // Example: one unit allows 110 °C and 5 bar, another 90 °C and 10 bar. A plant with 100 °C and
    // 8 bar stays below both best values, 110 °C and 10 bar, yet neither unit takes it. No
    // sentence has been written then, and the figures are named together instead.
    if (saetze.isEmpty()) {
        // Each figure alone is allowed by some unit, but no unit allows them all.
        const auto gleich = [this](const t_LocalizedString& symbol, const QString& wert) {
            return QStringLiteral("%1 = %2").arg(getLocalizedString(symbol), wert);
        };
        const QStringList werte{gleich(SYMBOL_TR, grad(temp)), gleich(SYMBOL_PO, bar(p0)),
                                gleich(SYMBOL_PE, bar(pe)), gleich(SYMBOL_PSV, bar(pSoll)),
                                gleich(SYMBOL_VA, liter(vGes))};
        saetze << textMitWerten(*this, 11634, QStringLiteral("Keine Entgasung erfüllt <L> zugleich."),
                                {{QLatin1String("<L>"), werte.join(QStringLiteral(", "))}});
    }
    f.grund = saetze.join(QLatin1Char(' '));
    // The static separator is an alternative within a complete sizing. Where degassing is the
    // whole request, the advice is limited to changing the values.
    if (auslegenFuer == NUR_ENTGASUNG)
        f.rat = getLocalizedString(11643, QStringLiteral("Ändern Sie diese Werte."));
    else
        f.rat = textMitWerten(*this, 11635,
                              QStringLiteral("Ändern Sie diese Werte oder wählen Sie unter „<A>“ den "
                                             "statischen Abscheider für Gasblasen."),
                              {{QLatin1String("<A>"), getLocalizedString(WUNSCH_ENTGASUNG)}});
    return f;
}

// Sentences for the case that the permitted height or diameter keeps the vessels so small that
// even the highest count does not reach the nominal volume vn. Returns one sentence, or two if a
// next larger vessel is known, and an empty list for every other cause.
QStringList TAusdehnungAuslegung::masseSaetze(const t_MagFehlgrund& g, double hoehe, double durchmesser,
                                              double vn) const {
    if (g.art != t_MagFehlgrund::ANZAHL || !g.masseBinden())
        return {};
    const auto mm = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_MM); };
    const auto liter = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_LITER); };
    // Holds just the limits that bind, so the sentence does not blame a height or diameter that
    // plays no part.
    QStringList grenzen;
    if (g.hoeheBindet)
        grenzen << textMitWerten(*this, 11720, QStringLiteral("Höhe ≤ <H>"),
                                 {{QLatin1String("<H>"), mm(hoehe)}});
    if (g.durchmesserBindet)
        grenzen << textMitWerten(*this, 11721, QStringLiteral("Durchmesser ≤ <D>"),
                                 {{QLatin1String("<D>"), mm(durchmesser)}});
    // The limits open the sentence.
    QString grenzenText = grenzen.join(getLocalizedString(11723, QStringLiteral(" und ")));
    // The check for empty text guards the access to the first character, which an empty string
    // does not have. The capital is set after joining, so it falls on whichever limit comes first.
    if (!grenzenText.isEmpty())
        grenzenText[0] = grenzenText.at(0).toUpper();
    QStringList saetze{textMitWerten(
        *this, 11722,
        QStringLiteral("<L>: das größte Gefäß fasst <V>, und auch <N> Stück davon fassen das erforderliche "
                       "Nennvolumen von <W> nicht."),
        {{QLatin1String("<L>"), grenzenText},
         {QLatin1String("<V>"), liter(g.groesstesVolumen)},
         {QLatin1String("<N>"), QString::number(g.hoechstAnzahl)},
         {QLatin1String("<W>"), liter(vn)}})};
    // A volume of 0 means that no larger vessel is there to name. Otherwise its height and width
    // show the user how far the limits would have to be raised.
    if (g.groesseresVolumen > 0.0)
        saetze << textMitWerten(*this, 11724,
                                QStringLiteral("Das nächste größere Gefäß (<V>) ist <X> hoch und <Y> breit."),
                                {{QLatin1String("<V>"), liter(g.groesseresVolumen)},
                                 {QLatin1String("<X>"), mm(g.groesseresHoehe)},
                                 {QLatin1String("<Y>"), mm(g.groesseresDurchmesser)}});
    return saetze;
}

// The advice that goes with masseSaetze(): it names the dimension that binds, or both. Empty if
// neither binds; magGrund() asks for it after masseBinden() has said yes.
QString TAusdehnungAuslegung::masseRat(const t_MagFehlgrund& g) const {
    if (g.hoeheBindet && g.durchmesserBindet)
        return getLocalizedString(
            11628, QStringLiteral("Lassen Sie eine größere Höhe oder einen größeren Durchmesser zu."));
    if (g.hoeheBindet)
        return getLocalizedString(11725, QStringLiteral("Lassen Sie eine größere Höhe zu."));
    if (g.durchmesserBindet)
        return getLocalizedString(11726, QStringLiteral("Lassen Sie einen größeren Durchmesser zu."));
    return QString();
}

// The sentences for the causes that depend on dimensions or count. p is used for MASSE and vn for
// ANZAHL; the limits hoehe and durchmesser serve both. The advice is added by magGrund().
QStringList TAusdehnungAuslegung::mengeSaetze(const t_MagFehlgrund& g, double p, double hoehe,
                                              double durchmesser, double vn) const {
    const auto mm = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_MM); };
    const auto liter = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_LITER); };
    switch (g.art) {
    // The lowest and the narrowest may be two different vessels. With limits of 1500 mm and 600
    // mm, vessels of 1200 x 700 and 1800 x 500 both fail, and the sentence names 1200 and 500,
    // although each number alone is within its limit.
    case t_MagFehlgrund::MASSE:
        return {textMitWerten(
            *this, 11621,
            QStringLiteral("Kein Gefäß für <P> ist höchstens <H> hoch und <D> breit: das "
                           "niedrigste ist <X> hoch, das schmalste <Y> breit."),
            {{QLatin1String("<P>"), grenzeMitEinheit(tools, p, genaueStellen(p, 1), EINHEIT_BAR)},
             {QLatin1String("<H>"), mm(hoehe)},
             {QLatin1String("<D>"), mm(durchmesser)},
             {QLatin1String("<X>"), mm(g.kleinsteHoehe)},
             {QLatin1String("<Y>"), mm(g.kleinsterDurchmesser)}})};
    case t_MagFehlgrund::ANZAHL:
        // If a dimension binds, the count is a consequence of it, and the text must open with that
        // limit. The sentence below is for the case that the vessels run out without such a limit.
        if (g.masseBinden())
            return masseSaetze(g, hoehe, durchmesser, vn);
        return {textMitWerten(*this, 11622,
                              QStringLiteral("Auch <N> Stück des größten passenden Gefäßes (<V>) fassen das "
                                             "erforderliche Nennvolumen von <W> nicht."),
                              {{QLatin1String("<N>"), QString::number(g.hoechstAnzahl)},
                               {QLatin1String("<V>"), liter(g.groesstesVolumen)},
                               {QLatin1String("<W>"), liter(vn)}})};
    // Pressure is put into words by magGrund() itself, and without a cause there is nothing to
    // say.
    default:
        return {};
    }
}

// Finds out why no pressure station fits by repeating the station sizing without limits on height
// and diameter. If stations appear then, the limits are the cause; if not, the pressures and the
// temperature are named together. Gives one sentence, or none if stations were not asked for.
QStringList TAusdehnungAuslegung::dsGrund() const {
    // Written as a negated comparison so that a volume that is not a number is turned away as
    // well; dsVnSoll() <= 0.0 would let it through.
    if (!database || !stationenGefragt() || !(dsVnSoll() > 0.0))
        return {};
    // The stations the same figures give without the height and diameter allowed: where there are some,
    // those limits keep them out.
    constexpr int OHNE_GRENZE = 1000000;
    // The trial sizing fills these local lists, so the stations held by the sizing, and the user's
    // choice among them, stay as they are.
    t_DSArray pumpen;
    t_DSArray kompressoren;
    const double menge = dsKennfeldMenge();
    // Cuts the quotient to three decimals instead of rounding it: a quantity of 1.0 gives
    // 1.470588, then 1470.588, cut to 1470 and divided back to 1.470. Rounding would give 1.471.
    const long double qmRoh = std::trunc(static_cast<long double>(menge) / 0.68L * 1000.0L);
    // A quantity that is infinite or not a number would pass through the division and the cut
    // unchanged; 0.0 is handed on instead.
    const double qm = std::isfinite(static_cast<double>(qmRoh)) ? static_cast<double>(qmRoh) / 1000.0 : 0.0;
    // Apart from the two limits, the figures must match those of the actual station sizing. Any
    // other difference could bring up stations for a reason that the sentence below does not name.
    database->dsAuslegen(pumpen, kompressoren, mehrPumpen, dsGruppe, p0, pe, pSoll, temp, dsVnSoll(),
                         laermschutz, OHNE_GRENZE, OHNE_GRENZE, region, menge, qm);
    const auto mm = [this](double x) { return grenzeMitEinheit(tools, x, 0, EINHEIT_MM); };
    // One station of either kind is enough to prove that the limits are the cause. The sentence
    // names the real limits, not the large number used for the trial.
    if (!pumpen.isEmpty() || !kompressoren.isEmpty())
        return {textMitWerten(*this, 11727,
                              QStringLiteral("Keine Druckhaltestation kommt mit Gefäßen von höchstens <H> "
                                             "Höhe und <D> Durchmesser aus."),
                              {{QLatin1String("<H>"), mm(hSoll)}, {QLatin1String("<D>"), mm(dmSoll)}})};
    const auto bar = [this](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 1), EINHEIT_BAR);
    };
    const auto gleich = [this](const t_LocalizedString& symbol, const QString& wert) {
        return QStringLiteral("%1 = %2").arg(getLocalizedString(symbol), wert);
    };
    // The temperature stands beside the pressures because it went into the trial too. The
    // dimensions are left out, as lifting them did not help.
    const QStringList werte{
        gleich(SYMBOL_PO, bar(p0)), gleich(SYMBOL_PE, bar(pe)), gleich(SYMBOL_PSV, bar(pSoll)),
        gleich(SYMBOL_TR, grenzeMitEinheit(tools, temp, genaueStellen(temp, 0), EINHEIT_GRAD))};
    return {textMitWerten(*this, 11728, QStringLiteral("Keine Druckhaltestation erfüllt <L> zugleich."),
                          {{QLatin1String("<L>"), werte.join(QStringLiteral(", "))}})};
}

// Cause and advice for a missing vessel, followed by the cause for the stations if these were
// asked for. magFehlgrund() supplies the kind of cause and its figures, and the switch turns them
// into text. An empty result means that no cause was found, and fehlteile() then adds no entry.
t_Fehlteil TAusdehnungAuslegung::magGrund() const {
    t_Fehlteil f;
    const t_MagFehlgrund g = magFehlgrund();
    // One fixed decimal is enough here, because the single value shown this way has been rounded
    // down to one decimal before.
    const auto bar = [this](double x) { return grenzeMitEinheit(tools, x, 1, EINHEIT_BAR); };
    const auto genau = [this](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 1), EINHEIT_BAR);
    };
    // A vessel's pressure rating as the catalogue writes it beside it ("10 bar").
    const auto nenndruck = [this](double x) {
        return grenzeMitEinheit(tools, x, genaueStellen(x, 0), EINHEIT_BAR);
    };
    const QString psv = getLocalizedString(SYMBOL_PSV);
    QStringList saetze;
    QStringList rat;
    switch (g.art) {
    case t_MagFehlgrund::DRUCK:
        saetze << textMitWerten(
            *this, 11620, QStringLiteral("Das Sicherheitsventil <R> = <X> liegt über den <Y> jedes Gefäßes."),
            {{QLatin1String("<R>"), psv},
             {QLatin1String("<X>"), genau(pSoll)},
             {QLatin1String("<Y>"), nenndruck(g.hoechsterDruck)}});
        // Rounded down because the value is an upper limit. A rating of 6.25 bar must become 6.2;
        // with 6.3 the user would follow the advice and still be above the rating.
        rat << textMitWerten(*this, 11623, QStringLiteral("Ein Gefäß findet sich mit <L>."),
                             {{QLatin1String("<L>"), QStringLiteral("%1 ≤ %2").arg(
                                                         psv, bar(rundeAbAufStellen(g.hoechsterDruck, 1)))}});
        break;
    case t_MagFehlgrund::MASSE:
        // For this cause both dimensions are named in the advice, since the sentence reports a
        // failure against height and diameter together.
        saetze << mengeSaetze(g, pSoll, hSoll, dmSoll, magVnSoll());
        rat << getLocalizedString(
            11628, QStringLiteral("Lassen Sie eine größere Höhe oder einen größeren Durchmesser zu."));
        break;
    case t_MagFehlgrund::ANZAHL:
        saetze << mengeSaetze(g, pSoll, hSoll, dmSoll, magVnSoll());
        // Where the height or diameter allowed holds the vessels down, that limit is the cause.
        rat << (g.masseBinden()
                    ? masseRat(g)
                    : getLocalizedString(11642, QStringLiteral("Ein kleineres Nennvolumen ergibt sich mit "
                                                               "einem größeren Abstand von Vordruck und "
                                                               "Enddruck oder einem kleineren "
                                                               "Anlageninhalt.")));
        break;
    case t_MagFehlgrund::KEINER:
        // Leaves before dsGrund() is asked, so a cause for the stations does not appear alone
        // under the vessels' entry.
        return f;
    }
    // No station fits either: its cause stands beside the vessels'.
    saetze << dsGrund();
    // Joined at the end because the number of sentences varies: one or two for the vessels and
    // perhaps one for the stations. The stations bring no advice of their own.
    f.grund = saetze.join(QLatin1Char(' '));
    f.rat = rat.join(QLatin1Char(' '));
    return f;
}

// Collects the missing parts in the order in which they are shown. A missing safety valve and a
// sizing of degassing alone each end the search early; otherwise degassing, vessel or station, and
// then the accessories are examined. Without a database the list is empty, because nothing can be
// said about products.
QList<t_Fehlteil> TAusdehnungAuslegung::fehlteile() const {
    QList<t_Fehlteil> liste;
    if (!database)
        return liste;
    const QString keinPreis = getLocalizedString(
        11637, QStringLiteral("Die Produktdatenbank führt keine passende Ausführung mit Preis."));
    // Names the article if one was found without a price; an empty number leads to the general
    // sentence about the catalogue.
    const auto ohnePreis = [&](const QString& artikel) {
        return artikel.isEmpty()
                   ? keinPreis
                   : textMitWerten(*this, 11636, QStringLiteral("Die Preisliste führt für <A> keinen Preis."),
                                   {{QLatin1String("<A>"), artikel}});
    };
    // Said of a unit of any gender or number.
    const auto zuruecknehmen = [this](const t_LocalizedString& wunsch) {
        return textMitWerten(*this, 11638, QStringLiteral("Falls nicht gebraucht, nehmen Sie „<A>“ zurück."),
                             {{QLatin1String("<A>"), getLocalizedString(wunsch)}});
    };
    // Takes the part by value, so adding area and name does not alter the caller's copy. Every
    // entry of the list passes through here and gets the same area.
    const auto fehlt = [&](const t_LocalizedString& was, t_Fehlteil teil) {
        teil.bereich = ABSICHERUNG_SYSTEM_NETZ;
        teil.was = getLocalizedString(was);
        liste.append(teil);
    };
    const auto teil = [](const QString& grund, const QString& rat) {
        t_Fehlteil t;
        t.grund = grund;
        t.rat = rat;
        return t;
    };

    if (keinVentil()) {
        // Nothing else was sized: the accessories go with the vessel or station.
        // The first sentence names the cause, the rest is advice for the program's user.
        const QStringList saetze = TAusdehnungDruecke::keinVentilGrund(tools, auslegenFuer, p0);
        // The name follows what was requested, since no result exists to take it from. value(0)
        // and mid(1) also cope with an empty list: they give empty text instead of reading past
        // the end.
        fehlt(auslegenFuer == NUR_ENTGASUNG ? ENTGASUNG
              : stationenGefragt()          ? GEFAESS_ODER_STATION
                                            : GEFAESS,
              teil(saetze.value(0), saetze.mid(1).join(QLatin1Char(' '))));
        return liste;
    }
    // In this mode a pump station record marks degassing for a station; without one, degassing for
    // a vessel is meant. entgasungGrund() has to be given the same distinction, or it would
    // compare with the wrong units.
    if (auslegenFuer == NUR_ENTGASUNG) {
        if (!isErgebnisVorhanden())
            fehlt(ENTGASUNG, entgasungGrund(DSs_Pumpen.isEmpty()));
        return liste;
    }

    // The degassing a vessel solution needs takes the vessels with it when none fits; where no station is
    // left either, the stations went for theirs.
    const double va = vGes / 1000.0;
    // Degassing is blamed if it is required, a vessel volume is needed, no vessel came out and the
    // database has no degassing unit for these figures. The query stands last so that it runs only
    // when the cheaper conditions hold. The volume goes in twice, in m³ and in litres: 12000 l
    // gives va = 12.
    const bool entgasungMag =
        istEntgasungsfall() && vSoll != 0.0 && magAnzahl() == 0 &&
        database->undrolisAuslegen(true, glycol, va, temp, pe, p0, pSoll, vGes).isEmpty();
    // The same question for stations, with false selecting their units. It is independent of the
    // first, so both entries can appear.
    const bool entgasungDs =
        istEntgasungsfall() && stationenGefragt() && dsAnzahlGesamt() == 0 &&
        database->undrolisAuslegen(false, glycol, va, temp, pe, p0, pSoll, vGes).isEmpty();
    if (entgasungMag)
        fehlt(ENTGASUNG_MAG, entgasungGrund(true));
    if (entgasungDs)
        fehlt(ENTGASUNG_DS, entgasungGrund(false));
    // Reported only if there is neither a vessel nor a station, because either one is a solution.
    // If degassing already explains the missing vessels, a second entry would give another cause
    // for the same gap.
    if (!entgasungMag && vSoll != 0.0 && magAnzahl() == 0 && dsAnzahlGesamt() == 0) {
        const t_Fehlteil grund = magGrund();
        // An entry without a reason would tell the user nothing, so it is dropped when magGrund()
        // found none.
        if (!grund.grund.isEmpty())
            fehlt(stationenGefragt() ? GEFAESS_ODER_STATION : GEFAESS, grund);
    }

    QString artikel;
    if (enthaertungFehlt(&artikel))
        fehlt(ENTHAERTUNG, teil(ohnePreis(artikel), zuruecknehmen(WUNSCH_ENTHAERTUNG)));
    // Depends on whether a station is currently selected, so the answer can change with the user's
    // choice although the sizing stays the same.
    if (nachspeisungFehlt(dsAusgewaehlt, &artikel))
        fehlt(NACHSPEISUNG, teil(ohnePreis(artikel), zuruecknehmen(WUNSCH_NACHSPEISUNG)));
    // These two checks return no article number, so the general sentence is used directly.
    if (luftabscheiderFehlen())
        fehlt(LUFTABSCHEIDER, teil(keinPreis, zuruecknehmen(WUNSCH_ENTGASUNG)));
    if (schlammabscheiderFehlen())
        fehlt(SCHLAMMABSCHEIDER, teil(keinPreis, zuruecknehmen(WUNSCH_ENTSCHLAMMUNG)));
    return liste;
}
