/*
 * Turns the station, pressure and requirement inputs into at most one vessel sizing per side, and
 * these into article lists, an output record and messages. The constructor loads the inputs and
 * the stored sizings; berechneLoesung refreshes the sizings from auslegungsWerte, which derives
 * pressures and volumes anew from the inputs on each call. The output methods read inputs and
 * sizings but size nothing themselves, so a changed input shows its new vessel after
 * berechneLoesung has run. The table SEITEN carries what differs between the sides, and index()
 * ties its rows to the places that hold the sizings.
 */
#include "modules/DruckerhoehungBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlDruckerhoehung;
using A = t_Ausgabe_Druckerhoehung;

// The two sides in the order of the part's element: the element of the side's sizing, the article area of
// its vessel, and the output record's result of the side. The article list orders its groups by area: the
// pressure side's comes first, as the result page's tabs and every document show the sides.
struct t_Seite {
    // The key of the row: index() turns it into the place of the side's sizing. The member
    // pointers further down let one loop fill either side's fields of the record without a branch.
    t_enumMagArt art;
    QLatin1String tag;
    t_enumDatanormBereich bereich;
    bool A::*ergebnis;
    QString A::*bezeichnung;
    QString A::*artNr;
    double A::*nennvolumen;
    double A::*vordruck;
    QString A::*fehlt;
};
// The row order must agree with index(), because fehlendeTeile picks its row as
// SEITEN[index(art)]. With the rows swapped, the pressure side's message would carry the suction
// side's article area.
constexpr t_Seite SEITEN[] = {
    {SAUGSEITIG, X::saugseitigesErgebnis, ABSICHERUNG_WE_NR, &A::ergebnisSaugseitig,
     &A::ergebnisBezeichnungSaug, &A::ergebnisArtNrSaug, &A::nennvolumenSaug, &A::vordruckSaug,
     &A::fehltSaug},
    {DRUCKSEITIG, X::druckseitigesErgebnis, ABSICHERUNG_SYSTEM_NETZ, &A::ergebnisDruckseitig,
     &A::ergebnisBezeichnungDruck, &A::ergebnisArtNrDruck, &A::nennvolumenDruck, &A::vordruckDruck,
     &A::fehltDruck},
};

// The suction-side vessel keeps the mains this far below its minimum pressure.
constexpr double VORDRUCK_ABSTAND = 0.5;
// The pressure-side vessel is filled this far below the cut-in pressure.
constexpr double VORDRUCK_DRUCKSEITE = 0.5;
// The make-up pressure above p0 that every sizing is given.
constexpr double NACHSPEISE_ABSTAND = 1.5;
// Small vessels with a turbo valve are flushed through it and need no cap valve.
constexpr double KAPPENVENTIL_AB_VOLUMEN = 50.0;
constexpr int KAPPENVENTILE_JE_GEFAESS = 2;

// A value other than DRUCKSEITIG lands on 0, the suction side, so getAuslegung checks its argument
// before it calls this.
std::size_t index(t_enumMagArt seite) {
    return seite == DRUCKSEITIG ? 1 : 0;
}

} // namespace

TDruckerhoehungBerechnung::TDruckerhoehungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                     const QString& xmlString)
    : TErgebnisteilBerechnung(toolsObject,
                              {.teil = DRUCKERHOEHUNG, .bereich = XmlBereich::druckerhoehung, .feste = 2}),
      inputEingabe(eingabe<TDruckerhoehungEingabe>(X::eingabe)),
      inputDruecke(eingabe<TDruckerhoehungDruecke>(X::druecke)),
      inputAnforderungen(eingabe<TDruckerhoehungAnforderungen>(X::anforderungen)) {
    // The three inputs are created in the order of their dependencies: the pressures are given the
    // station, and the requirements are given both. The members are references to the base class's
    // places, so these assignments fill the places themselves.
    inputEingabe = TDruckerhoehungEingabe::loadXML(toolsObject, xmlString, starteAnwendung);
    inputDruecke =
        TDruckerhoehungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, inputEingabe.get());
    // The station is built before the pressures exist, so its pointer to them can only be set now.
    // It is a plain pointer; the object stays owned by its place.
    inputEingabe->setDruecke(inputDruecke.get());
    inputAnforderungen = TDruckerhoehungAnforderungen::loadXML(
        toolsObject, xmlString, starteAnwendung, DRUCKERHOEHUNG, inputEingabe.get(), inputDruecke.get());
    inputQuiran4Ergebnis = TAusdehnungAuslegung::loadQuiran4ErgebnisXML(xmlString, toolsObject);
    for (const t_Seite& seite : SEITEN) {
        TAuslegungListe gespeichert = TAusdehnungAuslegung::loadXml(
            toolsObject, TVizuruz::contentOfXmlTag(seite.tag, xmlString, false), true, DRUCKERHOEHUNG);
        // A side without a stored sizing yields an empty list, and front() on that would be
        // undefined; its place is then left untouched.
        if (!gespeichert.empty())
            auslegungsplatz(int(index(seite.art))) = std::move(gespeichert.front());
    }
}

QString TDruckerhoehungBerechnung::auslegungenXML() const {
    QString xml;
    for (const t_Seite& seite : SEITEN) {
        // A side without a sizing writes no element at all, so the next load finds no sizing for
        // it either.
        if (const TAusdehnungAuslegung* a = getAuslegung(seite.art))
            xml += TVizuruz::xmlTag(seite.tag, TAusdehnungAuslegung::createXml(*a), false);
    }
    return xml;
}

TAusdehnungAuslegung* TDruckerhoehungBerechnung::getAuslegung(t_enumMagArt magArt) const {
    // Without this check a foreign value would be mapped to 0 and return the suction side's
    // sizing. The pointer returned is not owned by the caller and is no longer valid once
    // berechneLoesung drops or replaces the sizing.
    if (magArt != SAUGSEITIG && magArt != DRUCKSEITIG)
        return nullptr;
    return auslegungsliste()[index(magArt)].get();
}

qint8 TDruckerhoehungBerechnung::einsatz() const {
    // This follows the requirement flag, not the calculation method of the station input. The two
    // are independent: the flag picks the area of use in the product database, the method picks
    // the volume formula.
    return inputAnforderungen->getAnlageNachDin1988() ? EINSATZBEREICH_DRUCKERHOEHUNG_DIN1988
                                                      : EINSATZBEREICH_DRUCKERHOEHUNG;
}

double TDruckerhoehungBerechnung::nennvolumenSaugseite(double volumenstrom) {
    // The upper bounds belong to the smaller vessel: 7.0 m³/h gives 300 l, 8 gives 500 l, 15.0
    // still 500 l and 16 gives 800 l.
    if (istKleinerGleich(volumenstrom, 7.0))
        return 300.0;
    if (istKleinerGleich(volumenstrom, 15.0))
        return 500.0;
    return 800.0;
}

double TDruckerhoehungBerechnung::nennvolumenDin1988(double pA, double pE, double q, int n, double s) {
    // Equal cut-in and cut-out, a single pump or a band without switchings leave no vessel to size; a
    // cut-out below the cut-in, or values of a stored project outside every limit, would give a negative
    // one.
    const double nenner = (pA - pE) * s * (n - 1);
    // Tested before the division, so a zero band or a single pump (n - 1 = 0) returns 0 instead of
    // dividing by zero.
    if (!istGroesser(nenner, 0.0))
        return 0.0;
    // The factor 1000 turns m³ into litres. With pA = 6, pE = 4, q = 10, n = 3 and s = 20 the
    // denominator is 2 * 20 * 2 = 80 and the volume 0.33 * 10000 * 7 / 80 = 288.75 l.
    const double vn = 0.33 * q * 1000.0 * (pA + 1.0) / nenner;
    // Extreme inputs can still overflow or give NaN, and a flow of 0 gives 0; all of these end as
    // 0, which auslegungsWerte reads as no vessel.
    return std::isfinite(vn) && istGroesser(vn, 0.0) ? vn : 0.0;
}

double TDruckerhoehungBerechnung::nennvolumenSpeicher(double pA, double pE, double speichervolumen) {
    // The second factor is the pre-pressure p0 that auslegungsWerte derives from the same
    // constant, so the volume and the filling of the vessel stay in step.
    const double d = (pA - pE) * (pE + VORDRUCK_DRUCKSEITE);
    if (!istGroesser(d, 0.0))
        return 0.0;
    // With pA = 6, pE = 4 and 100 l of storage, d is 2 * 4.5 = 9 and the volume 5 * 100 * 7 / 9,
    // about 389 l.
    const double vn = (pE + 1.0) * speichervolumen * (pA + 1.0) / d;
    return std::isfinite(vn) && istGroesser(vn, 0.0) ? vn : 0.0;
}

double TDruckerhoehungBerechnung::nennvolumenDruckseite() const {
    const TDruckerhoehungEingabe& e = *inputEingabe;
    const double pA = inputDruecke->getAusschaltdruck();
    const double pE = inputDruecke->getEinschaltdruck();
    // The DIN method takes the switchings per hour from the pumps' power class; a method other
    // than DIN1988 goes by the storage volume and ignores flow and pump count.
    if (e.getBerechnungsart() == DIN1988)
        return nennvolumenDin1988(
            pA, pE, e.getVolumenstrom(), e.getPumpenanzahl(),
            TDruckerhoehungEingabe::ermittleLeistungZuLeistungsart(e.getPumpenleistung()));
    return nennvolumenSpeicher(pA, pE, e.getBevorratungsmenge(false));
}

// The common source for sizing, messages and output values, so that all three work with the same
// figures. An empty result has two causes, a side not wanted and a volume that is not positive;
// fehlendeTeile tells them apart by asking for the wish itself.
std::optional<TAuslegungsWerte> TDruckerhoehungBerechnung::auslegungsWerte(t_enumMagArt magArt) const {
    const TDruckerhoehungDruecke& d = *inputDruecke;
    double pe = 0.0;
    double p0 = 0.0;
    double psv = 0.0;
    double vn = 0.0;
    double ve = 0.0;
    if (magArt == SAUGSEITIG) {
        // Asked with false, so a stored wish that the station does not permit at present gives no
        // vessel.
        if (!inputAnforderungen->getWasserspeicherSaugseite(false))
            return std::nullopt;
        pe = d.getMinVersorgungsdruck();
        p0 = pe - VORDRUCK_ABSTAND;
        psv = d.getMaxVersorgungsdruck();
        vn = nennvolumenSaugseite(inputEingabe->getVolumenstrom());
        // The share of the nominal volume used between p0 and pe, with 1 added to turn gauge into
        // absolute pressure. At a minimum of 4.0 bar and 10 m³/h, p0 is 3.5 and vn 500, so ve is
        // 0.5 / 5.0 * 500 = 50 l.
        ve = rundeZuInteger((pe - p0) / (pe + 1.0) * vn);
    } else {
        if (!inputAnforderungen->getWasserspeicherDruckseite())
            return std::nullopt;
        // Here the end pressure comes from the cut-out and p0 from the cut-in, while ve stays 0:
        // this side is sized by its nominal volume. A cut-in of 4.0 bar gives p0 = 3.5 and,
        // further down, a make-up pressure of 5.0.
        pe = d.getAusschaltdruck();
        p0 = d.getEinschaltdruck() - VORDRUCK_DRUCKSEITE;
        psv = d.ansprechdruckDruckseite();
        vn = nennvolumenDruckseite();
    }
    if (!istGroesser(vn, 0.0))
        return std::nullopt;
    TAuslegungsWerte w;
    w.auslegenFuer = DRUCKERHOEHUNG;
    w.einsatz = einsatz();
    w.eMagNennVolumen_Vol = vn;
    w.ansprechdruckSV_cP = psv;
    w.hoehe_h = inputAnforderungen->getHoehe();
    w.durchmesser_dm = inputAnforderungen->getDurchmesser();
    w.mindestBetrieb_cP0 = p0;
    w.nachspeise_cPnsp = p0 + NACHSPEISE_ABSTAND;
    w.anlagenEnd_cPe = pe;
    w.berechnungsvolumen_cV = ve;
    w.gesamtVolumen_cVges = ve;
    w.volumenstrom_cQvskw = inputEingabe->getVolumenstrom();
    w.withMSR = true;
    return w;
}

void TDruckerhoehungBerechnung::berechneLoesung() {
    for (const t_Seite& seite : SEITEN) {
        // A reference to the place itself, since both the reset and pflegeAuslegung have to change
        // what the base class holds.
        std::unique_ptr<TAusdehnungAuslegung>& a = auslegungsplatz(int(index(seite.art)));
        const std::optional<TAuslegungsWerte> w = auslegungsWerte(seite.art);
        if (!w) {
            // Drops a sizing whose side is no longer wanted or has no volume, so that the article
            // list and the record stop showing its vessel.
            a.reset();
            continue;
        }
        pflegeAuslegung(tools, a, *w);
    }
}

t_ArrQuiranInputDatanormArtikel TDruckerhoehungBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    for (const t_Seite& seite : SEITEN) {
        TAusdehnungAuslegung* a = getAuslegung(seite.art);
        if (!a)
            continue;
        a->anhaengenArtikelliste(liste, nurQuiranArtikel, seite.bereich, 0);
        // A sizing that found no vessel has a count of 0. Skipping it here also keeps the division
        // by the count below from dividing by zero.
        const t_MAG gewaehlt = a->magErgebnisRecord();
        if (gewaehlt.Anzahl == 0)
            continue;
        // The volume is divided by the count because the limit applies to a single vessel: 100 l
        // in two vessels is 50 l each and still counts as small. Both conditions must hold, so an
        // 80 l vessel with "turbo" in its name gets cap valves all the same. The search is
        // case-sensitive.
        const bool turbo = istKleinerGleich(a->magGVolumen() / gewaehlt.Anzahl, KAPPENVENTIL_AB_VOLUMEN) &&
                           a->magErgebnis(0).contains(QLatin1String("turbo"));
        if (!turbo)
            a->anhaengenArtikellisteKappenventil(liste, nurQuiranArtikel, false, seite.bereich, 0, 0,
                                                 KAPPENVENTILE_JE_GEFAESS);
    }
    return liste;
}

QStringList TDruckerhoehungBerechnung::artikelZusatztext(t_enumDatanormBereich bereich,
                                                         const QString& artikelnummer) const {
    // The article area identifies the side; an area that belongs to neither side, or a side
    // without a sizing, falls through to the empty list.
    for (const t_Seite& seite : SEITEN)
        if (const TAusdehnungAuslegung* a = seite.bereich == bereich ? getAuslegung(seite.art) : nullptr)
            return a->vordruckZusatztext(artikelnummer);
    return {};
}

t_Ausgabe_Druckerhoehung TDruckerhoehungBerechnung::berechneAusgabedaten(bool forPelm) const {
    Q_UNUSED(forPelm);
    const TDruckerhoehungEingabe& e = *inputEingabe;
    const TDruckerhoehungDruecke& d = *inputDruecke;
    const TDruckerhoehungAnforderungen& a = *inputAnforderungen;
    t_Ausgabe_Druckerhoehung r;
    r.pumpenanzahl = e.getPumpenanzahl();
    r.volumenstrom = e.getVolumenstrom();
    r.pumpenleistung = e.getPumpenleistung();
    // Rounded for the outputs; nennvolumenDruckseite calculates with the unrounded number.
    r.schaltungen = rundeZuInteger(TDruckerhoehungEingabe::ermittleLeistungZuLeistungsart(r.pumpenleistung));
    r.pumpenregelung = e.getPumpenregelung();
    r.pumpenbetrieb = r.pumpenregelung == DREHZAHLGEREGELT
                          ? getLocalizedString(362, QStringLiteral("drehzahlgeregelt"))
                          : getLocalizedString(567, QStringLiteral("Kaskade"));
    // The index may come from a stored project, so it is limited before it reads the pipe table:
    // -1 becomes 0, and one past the end becomes the last entry.
    r.anschlussIndex = std::clamp(e.getAnschlussleitungGewaehlt(), 0, ANZAHL_ROHR_DNS - 1);
    r.anschluss = rohrDNs[std::size_t(r.anschlussIndex)].typ;
    r.zuleitungUnmittelbar = e.getZuleitungUnmittelbar();
    r.dreckwasser = r.zuleitungUnmittelbar ? getLocalizedString(555, QStringLiteral("Ja"))
                                           : getLocalizedString(707, QStringLiteral("Nein"));
    r.berechnungsart = e.getBerechnungsart();
    r.berechnung = r.berechnungsart == SPEICHERVOLUMENVORGABE
                       ? getLocalizedString(939, QStringLiteral("Speichervolumenvorgabe"))
                       : getLocalizedString(358, QStringLiteral("DIN 1988/DVGW Arbeitsblatt 314"));
    r.versorgungsdruck = d.getMinVersorgungsdruck();
    r.ruhedruck = d.getMaxVersorgungsdruck();
    r.foerderhoehe = e.getVolumenstrom();
    r.einschaltdruck = d.getEinschaltdruck();
    r.ausschaltdruck = d.getAusschaltdruck();
    r.volumenvorgabe = e.getBevorratungsmenge(false);
    r.maxFoerderhoehe = d.getMaxFoerderhoehe();
    r.durchmesserMax = a.getDurchmesser();
    r.aufstellhoeheMax = a.getHoehe();
    // A missing part names its article area and not its side, so the area is matched against the
    // table to find the field for its text.
    for (const t_Fehlteil& f : fehlendeTeile())
        for (const t_Seite& seite : SEITEN)
            if (seite.bereich == f.bereich)
                r.*seite.fehlt = f.mitRat();
    for (const t_Seite& seite : SEITEN) {
        if (const TAusdehnungAuslegung* s = getAuslegung(seite.art)) {
            // A sizing can exist without a vessel. The flag is then false, while the nominal
            // volume and pre-pressure below are still filled, since they follow from the inputs
            // and not from the vessel found.
            r.*seite.ergebnis = s->magAnzahl() > 0;
            r.*seite.bezeichnung = s->magErgebnis(0);
            r.*seite.artNr = s->magArtikelNr(0);
            if (const std::optional<t_Gefaessvorgabe> v = getGefaessvorgabe(seite.art == DRUCKSEITIG)) {
                r.*seite.nennvolumen = v->nennvolumen;
                r.*seite.vordruck = v->vordruck;
            }
        }
    }
    return r;
}

t_PelmSpalten TDruckerhoehungBerechnung::angebotsspalten() {
    using P = t_PelmDruckerhoehung;
    // The head column holds the pumps' head in mWS; the record's foerderhoehe is the flow.
    static constexpr auto felder = std::tuple{feld(&P::pumpenanzahl, &A::pumpenanzahl),
                                              feld(&P::volumenstrom, &A::volumenstrom),
                                              feld(&P::schaltungen, &A::schaltungen),
                                              feld(&P::pumpenbetrieb, &A::pumpenbetrieb),
                                              feld(&P::anschluss, &A::anschluss),
                                              feld(&P::dreckwasser, &A::dreckwasser),
                                              feld(&P::berechnung, &A::berechnung),
                                              feld(&P::versorgungsdruck, &A::versorgungsdruck),
                                              feld(&P::ruhedruck, &A::ruhedruck),
                                              feld(&P::foerderhoehe, &A::maxFoerderhoehe),
                                              feld(&P::einschaltdruck, &A::einschaltdruck),
                                              feld(&P::ausschaltdruck, &A::ausschaltdruck),
                                              feld(&P::volumenvorgabe, &A::volumenvorgabe),
                                              feld(&P::durchmesserMax, &A::durchmesserMax),
                                              feld(&P::aufstellhoeheMax, &A::aufstellhoeheMax)};
    // The columns are taken from the same record as the other outputs, so a value changed in
    // berechneAusgabedaten changes in the offer too.
    return TQuiranPelm::spalten(angebotssatzAus(berechneAusgabedaten(true), felder));
}

QList<t_Fehlteil> TDruckerhoehungBerechnung::fehlendeTeile() const {
    QList<t_Fehlteil> liste;
    const TDruckerhoehungDruecke& d = *inputDruecke;
    const TAusdehnungAuslegung::t_MagFehlgrund keiner;
    // The pressure side is reported first, the reverse of the table's order, which is why the loop
    // runs over the sides and looks up each row.
    for (const t_enumMagArt art : {DRUCKSEITIG, SAUGSEITIG}) {
        const t_Seite& seite = SEITEN[index(art)];
        const bool druckseite = art == DRUCKSEITIG;
        const bool gewuenscht = druckseite ? inputAnforderungen->getWasserspeicherDruckseite()
                                           : inputAnforderungen->getWasserspeicherSaugseite(false);
        // Two situations pass the test below: a sizing exists but holds no vessel, or the side is
        // wanted and its inputs give no volume.
        const TAusdehnungAuslegung* a = getAuslegung(art);
        const std::optional<TAuslegungsWerte> w = auslegungsWerte(art);
        // Before the first calculation of a side that has a volume there is nothing to tell yet.
        if (!gewuenscht || (a && a->magAnzahl() > 0) || (w && !a))
            continue;
        const auto bar = [this](double wert) { return grenzeMitEinheit(tools, wert, 1, EINHEIT_BAR); };
        // The valve's pressure is set against a vessel rating in the message, so its decimals
        // follow the value instead of being fixed at one.
        const auto genau = [this](double wert) {
            return grenzeMitEinheit(tools, wert, genaueStellen(wert, 1), EINHEIT_BAR);
        };
        // A vessel's pressure rating as the catalogue writes it beside it ("10 bar").
        const auto nenndruck = [this](double wert) {
            return grenzeMitEinheit(tools, wert, genaueStellen(wert, 0), EINHEIT_BAR);
        };
        QStringList saetze;
        QStringList rat;
        QStringList abhilfen;
        const TAusdehnungAuslegung::t_MagFehlgrund g = a ? a->magFehlgrund() : keiner;
        // A sizing from an earlier calculation may still be there when the current inputs give no
        // values, so w is tested before each use.
        const double psv = w ? w->ansprechdruckSV_cP : 0.0;
        switch (g.art) {
        case TAusdehnungAuslegung::t_MagFehlgrund::DRUCK: {
            // The figures replace named placeholders, which lets a translation put them in another
            // order.
            saetze << textMitWerten(
                *this, 11620,
                QStringLiteral("Das Sicherheitsventil <R> = <X> liegt über den <Y> jedes Gefäßes."),
                {{QLatin1String("<R>"),
                  druckseite ? TDruckerhoehungDruecke::ansprechdruckText() : QStringLiteral("PmaxV")},
                 {QLatin1String("<X>"), genau(psv)},
                 {QLatin1String("<Y>"), nenndruck(g.hoechsterDruck)}});
            // The mains' maximum where it may stay above the minimum, the head where it still lifts the
            // cut-in's least cut-out.
            const double versorgung = druckseite ? d.maxVersorgungsdruckBisAnsprech(g.hoechsterDruck)
                                                 : rundeAbAufStellen(g.hoechsterDruck, 1);
            // Advice that contradicts the mains' minimum is left out. On the suction side a rating
            // of 10 bar with a minimum of 4 gives the advice 10; with a minimum of 11 there would
            // be none.
            if (!istKleiner(versorgung, d.getMinVersorgungsdruck()))
                abhilfen << QStringLiteral("PmaxV ≤ %1").arg(bar(versorgung));
            const int hoehe = d.foerderhoeheBisAnsprech(g.hoechsterDruck);
            // The head is offered for the pressure side alone, as the suction-side vessel sits
            // before the pumps. A negative head counts as no solution, and one below the lower
            // limit is dropped: 40 is not offered where the limit is 45.
            if (druckseite && hoehe >= 0 && !istKleiner(hoehe, d.foerderhoeheUntenRegel().grenze))
                abhilfen << QStringLiteral("H ≤ %1").arg(grenzeMitEinheit(tools, hoehe, 0, EINHEIT_MWS));
            break;
        }
        case TAusdehnungAuslegung::t_MagFehlgrund::MASSE:
            saetze << a->mengeSaetze(g, psv, inputAnforderungen->getHoehe(),
                                     inputAnforderungen->getDurchmesser(), w ? w->eMagNennVolumen_Vol : 0.0);
            rat << getLocalizedString(
                11628, QStringLiteral("Lassen Sie eine größere Höhe oder einen größeren Durchmesser zu."));
            break;
        case TAusdehnungAuslegung::t_MagFehlgrund::ANZAHL:
            saetze << a->mengeSaetze(g, psv, inputAnforderungen->getHoehe(),
                                     inputAnforderungen->getDurchmesser(), w ? w->eMagNennVolumen_Vol : 0.0);
            // Where the height or diameter allowed holds the vessels down, that limit is the cause, not
            // the pressures, pumps or flow that the volume follows from.
            if (g.masseBinden()) {
                // Leaves the switch here, so the advice on the volume is not added to the advice
                // on the dimensions.
                rat << a->masseRat(g);
                break;
            }
            // The suction side gets no such advice: its volume comes in fixed steps from the flow
            // and does not depend on the cut-in or cut-out pressure or a storage volume.
            if (druckseite)
                rat << (inputEingabe->getBerechnungsart() == DIN1988
                            ? getLocalizedString(11626,
                                                 QStringLiteral("Ein kleineres Nennvolumen ergibt sich mit "
                                                                "einem größeren Abstand von Einschalt- und "
                                                                "Ausschaltdruck, mehr Pumpen oder einem "
                                                                "kleineren Volumenstrom."))
                            : getLocalizedString(11627,
                                                 QStringLiteral("Ein kleineres Nennvolumen ergibt sich mit "
                                                                "einem kleineren Speichervolumen oder einem "
                                                                "größeren Abstand von Einschalt- und "
                                                                "Ausschaltdruck.")));
            break;
        case TAusdehnungAuslegung::t_MagFehlgrund::KEINER:
            // The side is known to be wanted at this point, so missing values mean that the
            // nominal volume came out as 0.
            if (!w)
                saetze << getLocalizedString(11629, QStringLiteral("Die Eingaben ergeben kein Nennvolumen."));
            break;
        }
        // Filled in the pressure case alone. Two remedies are joined by "oder" because each is
        // worked out as sufficient by itself.
        if (!abhilfen.isEmpty())
            rat << textMitWerten(
                *this, 11623, QStringLiteral("Ein Gefäß findet sich mit <L>."),
                {{QLatin1String("<L>"), abhilfen.join(getLocalizedString(11624, QStringLiteral(" oder ")))}});
        // Added for each reported side, so the advice is not empty even where no figure helps. It
        // quotes the same constant as the page's check box, so the user finds the wording there.
        rat << textMitWerten(
            *this, 11625, QStringLiteral("Wird das Gefäß nicht gebraucht, nehmen Sie „<A>“ zurück."),
            {{QLatin1String("<A>"), getLocalizedString(druckseite ? WUNSCH_DRUCKSEITE : WUNSCH_SAUGSEITE)}});
        t_Fehlteil f;
        f.bereich = seite.bereich;
        f.was = auslegungsort(int(index(art)));
        f.grund = saetze.join(QLatin1Char(' '));
        f.rat = rat.join(QLatin1Char(' '));
        // The side's article group is titled by its vessel.
        f.eigeneGruppe = true;
        liste.append(f);
    }
    return liste;
}

QString TDruckerhoehungBerechnung::auslegungsort(int nr) const {
    // The number is the place from index(), so 1 names the pressure side and other numbers name
    // the suction side.
    return size_t(nr) == index(DRUCKSEITIG) ? getLocalizedString(10554, QStringLiteral("Gefäß druckseitig"))
                                            : getLocalizedString(10555, QStringLiteral("Gefäß saugseitig"));
}

void TDruckerhoehungBerechnung::berechneErgebnis(bool nurEinzelabsicherung) {
    Q_UNUSED(nurEinzelabsicherung);
    // The shared result pages start the sizing through this call; the parameter has no effect
    // because both sides are handled together.
    berechneLoesung();
}

TAusdehnungAuslegung* TDruckerhoehungBerechnung::getErgebnisAuslegung(bool druckseitig) const {
    return getAuslegung(druckseitig ? DRUCKSEITIG : SAUGSEITIG);
}

std::optional<t_Gefaessvorgabe> TDruckerhoehungBerechnung::getGefaessvorgabe(bool druckseitig) const {
    const t_enumMagArt art = druckseitig ? DRUCKSEITIG : SAUGSEITIG;
    // Both are required: a sizing must exist, and the current inputs must still give values.
    // Before the first calculation the result is therefore empty even with complete inputs.
    if (!getAuslegung(art))
        return std::nullopt;
    const std::optional<TAuslegungsWerte> w = auslegungsWerte(art);
    if (!w)
        return std::nullopt;
    // The pre-pressure is the p0 of the sizing, so a cut-in of 4.0 bar gives 3.5 bar on the
    // pressure side.
    return t_Gefaessvorgabe{w->eMagNennVolumen_Vol, w->mindestBetrieb_cP0};
}
