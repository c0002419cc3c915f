/*
 * Keeps and checks the input of the degassing-only part and sizes a degassing unit from it. One
 * table ties the stored elements to their fields, limits and setters. Template values run through
 * the setters, while stored ones are taken over directly and corrected by a separate load check.
 * The public setters of po and psv wrap private ones: the private ones store the value and push
 * the change along the pressure chain, the public ones compare before and after and add messages
 * for typed figures that moved. The manager reads this input, keeps one sizing for it and serves
 * articles, output record and offer columns.
 */
#include "modules/NurEntgasungBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace {

namespace X = XmlNurEntgasung;

// Takes an int so that the comparison comes before any narrowing: 257 cut to qint8 would be 1, a
// station, but compared whole it gives the vessel.
qint8 druckhaltungAus(int wert) {
    return wert == DRUCKHALTUNG_STATION ? DRUCKHALTUNG_STATION : DRUCKHALTUNG_MAG;
}

} // namespace

// ---- Input ------------------------------------------------------------------------------------------

const TNurEntgasungEingabe::Eingabewerte& TNurEntgasungEingabe::eingabewerte() {
    using N = TNurEntgasungEingabe;
    // Built on the first call and shared by all inputs afterwards, so it holds member pointers and
    // setters that are given their object, never a particular input. Each typed-by-hand flag has
    // an element of its own beside its pressure.
    static const Eingabewerte tabelle{
        zahl(
            &N::inhalt,
            t_Eingabewert(X::inhalt, {542, QStringLiteral("Inhalt System/Kreis")}, EINHEIT_LITER,
                          {2076, QStringLiteral("Enter the volume of the net/system to be degassed including "
                                                "the volumes of the heat generators in litres.")},
                          t_Wertgrenzen{0.0, 2000000.0})
                .beschriftet({542, QStringLiteral("Inhalt System/Netz")})
                .angezeigt(0),
            &N::setInhalt),
        // Read whole, so that a stray number is not cut into a valid kind.
        auswahl(
            &N::druckhaltungGewaehlt, X::drucksystemGewaehlt, druckhaltungAus,
            [](N& n, double v) { return n.setDruckhaltungGewaehlt(druckhaltungAus(doubleToIntSafe(v))); }),
        zahl(
            &N::ruecklauf,
            t_Eingabewert(X::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")}, EINHEIT_GRAD,
                          {2078, QStringLiteral("Dimensioning return temperature of the heating system. E.g. "
                                                "at 90/70°C, tr=70°C. Input values can be 25<=tr<=90 °C.")},
                          t_Wertgrenzen{25.0, 90.0})
                .beschriftet({1706, QStringLiteral("Rücklauftemperatur")})
                .angezeigt(0),
            &N::setRuecklauf),
        zahl(&N::frostschutz,
             frostschutzwert(X::frostschutz,
                             {2083, QStringLiteral("Mixing ratio in percent for systems filled "
                                                   "with glycol/water mixtures. Admissible "
                                                   "values between 0 and 50 %.")}),
             &N::setFrostschutz),
        zahl(&N::mindestbetrieb,
             druckwert(
                 X::mindestbetrieb, {1355, QStringLiteral("Mindestbetriebsdruck")},
                 {2079, QStringLiteral("How high is the lowest operating pressure in bar as needed by the "
                                       "net/system? (Generally it is po=pst+pd+0.2, but check individual "
                                       "cases.)")},
                 t_Wertgrenzen{1.0, 8.2})
                 .beschriftet({1707, QStringLiteral("Mindestbetriebsdruck")}),
             &N::setMindestbetrieb),
        // Typed pressures are the user's, never the proposal's.
        vorschlag(
            &N::ansprech,
            druckwert(X::ansprech, {243, QStringLiteral("Ansprechdruck Sicherheitsventil")},
                      {1993, QStringLiteral("Öffnungs- bzw.: Ansprechdruck des/der Sicherheitsventil/e an "
                                            "den Wärmerzeugern")},
                      t_Wertgrenzen{1.5, 10.0})
                .beschriftet({242, QStringLiteral("Ansprechdruck Sicherheitsventil:")}),
            [](N& n, double v) { return n.setAnsprech(v, false); }),
        vorschlag(
            &N::anlagenend,
            druckwert(X::anlagenend, {231, QStringLiteral("Anlagenenddruck")},
                      {2045, QStringLiteral("Maximum system pressure within the rated working area of the "
                                            "pressurization system. Mounting location of the "
                                            "pressurization or degassing system within the system serves "
                                            "as point of reference.")},
                      t_Wertgrenzen{1.0, 9.0})
                .beschriftet({231, QStringLiteral("Installation end pressure")}),
            [](N& n, double v) { return n.setAnlagenend(v, false); }),
        schalter(&N::trinkwassernetz, X::trinkwasser, &N::setTrinkwassernetz),
        vonHand(&N::ansprech, X::ansprechManuell),
        vonHand(&N::anlagenend, X::anlagenendManuell),
    };
    return tabelle;
}

// In the template case the order matters. The manual flags come first because the setters of po
// and psv look at them to choose between proposing and checking. Then po, psv and pe follow in
// chain order, as each is checked against the pressure before it.
TNurEntgasungEingabe::TNurEntgasungEingabe(TQuiranTools* toolsObject, const t_NurEntgasungWerte& werte,
                                           bool starteAnwendung, t_enumProgrammteil auslegenFuer)
    : auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    if (starteAnwendung) {
        ansprech.manuell = werte.ansprech.manuell;
        anlagenend.manuell = werte.anlagenend.manuell;
        // The fields start at 0, so that each setter sees a change and applies its dependent values.
        setInhalt(werte.inhalt);
        setDruckhaltungGewaehlt(werte.druckhaltungGewaehlt);
        setRuecklauf(werte.ruecklauf);
        setFrostschutz(werte.frostschutz);
        setMindestbetrieb(werte.mindestbetrieb);
        // A template figure of 0 means that none was given, so the psv that setMindestbetrieb has
        // just produced stays. The same holds for pe below.
        if (werte.ansprech > 0.0)
            setAnsprech(werte.ansprech, false);
        if (werte.anlagenend > 0.0)
            setAnlagenend(werte.anlagenend, false);
        setTrinkwassernetz(werte.trinkwassernetz);
        return;
    }
    // No setter runs here, so opening a project neither moves a pressure nor raises a message.
    // Correcting stored figures is left to pruefeGeladeneWerte.
    uebernimm(werte, false);
    // Any other stored number would size for one kind and report the other.
    druckhaltungGewaehlt = druckhaltungAus(werte.druckhaltungGewaehlt);
}

TNurEntgasungEingabe::~TNurEntgasungEingabe() = default;

// The element is read as NUR_ENTGASUNG whatever einsatzbereich says; that argument only becomes
// auslegenFuer, which selects the part in the pressure rules.
std::unique_ptr<TNurEntgasungEingabe> TNurEntgasungEingabe::loadXML(TQuiranTools* toolsObject,
                                                                    const QString& xmlContent,
                                                                    bool starteAnwendung,
                                                                    t_enumProgrammteil einsatzbereich) {
    return std::make_unique<TNurEntgasungEingabe>(
        toolsObject, ladeWerte(toolsObject, NUR_ENTGASUNG, xmlContent), starteAnwendung, einsatzbereich);
}

// A foreign number is turned into the vessel kind without a message: 7 becomes 0. The pressures do
// not depend on the kind, so nothing follows.
t_DialogueForPermission TNurEntgasungEingabe::setDruckhaltungGewaehlt(qint8 value) {
    druckhaltungGewaehlt = druckhaltungAus(value);
    return keinDialog;
}

// The range check runs first and the glycol minimum second, both on the same value and message. A
// share of 10 % is stored as 25 %, while 0 stays 0 and stands for a filling without glycol, which
// berechneLoesung tells apart by testing for more than 0.
t_DialogueForPermission TNurEntgasungEingabe::setFrostschutz(double value) {
    t_DialogueForPermission D = pruefeWert(X::frostschutz, value);
    TAusdehnungTemperaturen::hebeGlykolAufMindestmass(tools, value, D,
                                                      TAusdehnungTemperaturen::t_Glykolvergleich::GENAU);
    frostschutz = value;
    return D;
}

// Takes its figure from the rule itself, so that the proposed pressure and the text explaining it
// cannot drift apart.
double TNurEntgasungEingabe::vorschlagAnsprech() const {
    return regelVorschlag().grenze;
}

// The rule wants a second pressure below po that this input does not store. It is worked back from
// po by subtracting the standard difference of the part.
t_Regel TNurEntgasungEingabe::regelVorschlag() const {
    t_Regel r = TAusdehnungDruecke::regelVorschlagAnsprech(
        tools, auslegenFuer, mindestbetrieb,
        mindestbetrieb - TAusdehnungDruecke::cStandardDifferenz(tools, auslegenFuer));
    r.bezug.tools = tools;
    return r;
}

// Reads the psv stored at this moment, so it gives the right figure only after a new psv has been
// stored. setzeAnsprech keeps to that order.
double TNurEntgasungEingabe::vorschlagAnlagenend() const {
    return TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer);
}

namespace {

// The valve and final pressure as they stood before a setter, each with whether it was typed by hand.
struct t_Ventilstand {
    TVorschlagswert ansprech;
    TVorschlagswert anlagenend;
};

// Copies the figures and flags, so the snapshot stays as it was while the setter changes the
// input. It has to be taken before the setter runs.
t_Ventilstand ventilstand(const TNurEntgasungEingabe& e) {
    return {{e.getAnsprech(), e.isManualAnsprech()}, {e.getAnlagenend(), e.isManualAnlagenend()}};
}

// Whether a valve (other than eigener, the element being set) or a final pressure typed by hand before
// (vorher) holds another figure now.
inline bool ventilBewegt(const TNurEntgasungEingabe& e, const t_Ventilstand& vorher, QLatin1String eigener) {
    // The flag from before decides, not the present one, because setzeAnlagenend can turn a typed
    // pe into a derived one in the same move. Derived figures are expected to follow and are not
    // reported. pe needs no test against eigener, since setAnlagenend does not ask this function.
    return (vorher.ansprech.manuell && e.getAnsprech() != vorher.ansprech && eigener != X::ansprech) ||
           (vorher.anlagenend.manuell && e.getAnlagenend() != vorher.anlagenend);
}

// eigene, followed by the message of a valve (other than eigener, the element being set) and a final
// pressure typed by hand before (vorher) that moved since, each told by its rule. The setters ask it only
// where one moved (ventilBewegt): otherwise no watcher is built.
t_DialogueForPermission meldeVentilfolgen(const TNurEntgasungEingabe& e, const TQuiranTools* tools,
                                          const t_Ventilstand& vorher, QLatin1String eigener,
                                          t_DialogueForPermission eigene) {
    using D = TAusdehnungDruecke;
    using E = TNurEntgasungEingabe;
    // When psv is the element being set, its own correction is already in eigene, and watching it
    // as well would tell it twice.
    const bool ansprechBeobachtet = eigener != X::ansprech && vorher.ansprech.manuell;
    const E* p = &e;
    TWertwaechter w(tools);
    if (ansprechBeobachtet) {
        w.beobachte(
            true, E::eingabewerte().wert(X::ansprech), [p] { return p->getAnsprech(); },
            TWertwaechter::Regel(
                [p](double, double) { return D::regelAnsprech(p->getMindestbetrieb()).text(); }));
        // The watcher is built after the values have moved, and its getter can only read the
        // present figure. The earlier one must therefore be handed over, or no movement would
        // show.
        w.abEingabe(vorher.ansprech);
    }
    if (vorher.anlagenend.manuell) {
        w.beobachte(
            true, E::eingabewerte().wert(X::anlagenend), [p] { return p->getAnlagenend(); },
            TWertwaechter::Regel([p](double vorher, double nachher) {
                // Inside this lambda vorher is the old figure of pe and hides the snapshot of the
                // same name. A raised pe is explained by the lower limit its valve sets, the same
                // rule that setzeAnlagenend applies with true; a lowered one by the other side.
                return D::regelAnlagenendVentil(p->getAnsprech(), nachher > vorher).text();
            }));
        w.abEingabe(vorher.anlagenend);
    }
    return w.melde(eigene);
}

} // namespace

// setzeMindestbetrieb drops the messages of the values it moves, so the comparison around it is
// what brings a shifted psv or pe to the user's notice.
t_DialogueForPermission TNurEntgasungEingabe::setMindestbetrieb(double value) {
    // A valve and final pressure typed by hand that the new p0 moves are told.
    const t_Ventilstand vorher = ventilstand(*this);
    t_DialogueForPermission D = setzeMindestbetrieb(value);
    if (!ventilBewegt(*this, vorher, X::mindestbetrieb))
        return D;
    return meldeVentilfolgen(*this, tools, vorher, X::mindestbetrieb, std::move(D));
}

t_DialogueForPermission TNurEntgasungEingabe::setzeMindestbetrieb(double value) {
    const t_DialogueForPermission D = pruefeWert(X::mindestbetrieb, value);
    // The new po is stored before psv is handled, because both the proposal and the minimum for a
    // typed valve read the member. Entering the same po again leaves the rest of the chain
    // untouched.
    if (aendereWert(mindestbetrieb, value)) {
        // The derived valve is the proposal, which setzeAnsprech takes for any lower value.
        if (ansprech.manuell)
            setzeAnsprech(ansprech, false, true);
        else
            setzeAnsprech(0.0, true);
    }
    return D;
}

// psv is the element being set here, so only a typed pe can add a follow-up message; a correction
// of psv itself comes back from setzeAnsprech.
t_DialogueForPermission TNurEntgasungEingabe::setAnsprech(double value, bool internCalculate) {
    const t_Ventilstand vorher = ventilstand(*this);
    t_DialogueForPermission D = setzeAnsprech(value, internCalculate);
    if (!ventilBewegt(*this, vorher, X::ansprech))
        return D;
    return meldeVentilfolgen(*this, tools, vorher, X::ansprech, std::move(D));
}

t_DialogueForPermission TNurEntgasungEingabe::setzeAnsprech(double value, bool internCalculate, bool folge) {
    t_DialogueForPermission D = pruefeWert(X::ansprech, value, !internCalculate);
    const double vorschlag = vorschlagAnsprech();
    if (internCalculate) {
        // The proposal acts as a floor: with a proposal of 3.0 bar, 0.0 becomes 3.0 and 4.0 stays
        // 4.0.
        if (value < vorschlag)
            value = vorschlag;
    } else {
        t_DialogueForPermission minimum = keinDialog;
        value =
            TAusdehnungDruecke::anpassenAnsprechdruck(tools, auslegenFuer, value, mindestbetrieb, minimum);
        // The minimum's message replaces that of the range check only if there is one to show;
        // otherwise an empty one would wipe out a range correction.
        if (minimum.haveToShow)
            D = minimum;
    }
    const bool geaendert = ansprech.aendere(value, vorschlag);
    // A valve typed before and checked again stays the user's, also where the proposal meets it.
    if (folge)
        ansprech.manuell = true;
    // Runs after psv is stored, since the rules for pe read it. A derived pe is derived again, a
    // typed one is checked against the new valve. The returned message is dropped, because the
    // public setters find the move by comparison.
    if (geaendert)
        setzeAnlagenend(anlagenend, !anlagenend.manuell, true);
    return D;
}

// pe is the end of the chain and moves nothing else, so no snapshot is needed here.
t_DialogueForPermission TNurEntgasungEingabe::setAnlagenend(double value, bool internCalculate) {
    return setzeAnlagenend(value, internCalculate, false);
}

t_DialogueForPermission TNurEntgasungEingabe::setzeAnlagenend(double value, bool internCalculate,
                                                              bool folge) {
    // The valve's rule is checked on the value as given: at psv 10 bar it is the declared top, and the
    // rule, not the top, says why.
    double hoechstens = value;
    // Only value is limited here; hoechstens keeps the entry as given. With psv at 10 bar and 9.5
    // typed, value becomes 9.0, but the valve rule still sees 9.5 and can put its own message in
    // place of the range message.
    t_DialogueForPermission D = pruefeWert(X::anlagenend, value);
    const double e = vorschlagAnlagenend();
    // The part allows one final pressure for its valve: a typed one that a rule moves onto it is that
    // one, derived from then on.
    if (internCalculate) {
        // The value passed in is ignored in this case, so callers may hand over the old pe.
        value = e;
    } else if (TAusdehnungDruecke::begrenzeAnlagenend(
                   tools, ansprech, hoechstens, D, folge,
                   TAusdehnungDruecke::regelAnlagenendUeberMindestbetrieb(mindestbetrieb).grenze)) {
        value = hoechstens;
    } else if (const t_Regel gehalten = TAusdehnungDruecke::regelAnlagenendVentil(ansprech, true);
               istKleiner(value, gehalten.grenze)) {
        // Below the final pressure its valve gives, a typed one is raised to it, and the user is told.
        value = gehalten.grenze;
        D = regelDialog(tools, gehalten, 1, EINHEIT_BAR, true);
    }
    // The derived figure goes along for comparison, so a typed pe that equals it counts as derived
    // and follows the next change of psv.
    anlagenend.aendere(value, e);
    return D;
}

void TNurEntgasungEingabe::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The heating plant's load check: a valve below the least one its p0 asks for (as an older version
    // let it be stored) is raised to it, and its final pressure follows.
    TAusdehnungDruecke::pruefeGeladeneVentildrueckeVon(*this, auslegenFuer, bereich, X::anlagenend);
    // A stored share has not passed through setFrostschutz, so the glycol minimum has to be
    // applied here as well.
    TAusdehnungTemperaturen::pruefeGeladenenGlykol(tools, bereich, X::frostschutz,
                                                   eingabewerte().wert(X::frostschutz), frostschutz);
}

void TNurEntgasungEingabe::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                     QRect& clientRect) const {
    // The levels are given as steps that add up to psv. With po 1.5, pe 2.5 and psv 3.0 bar they
    // are 1.5, 1.0 and 0.5, so each label belongs to the top of its step.
    TAusdehnungDruecke::zeichneDruckdiagramm(
        canvas, tools, fontSize, fontName, clientRect, ansprech,
        {{mindestbetrieb, TAusdehnungDruecke::PEGEL_BLAU, {798, QStringLiteral("po")}},
         {anlagenend - mindestbetrieb, TAusdehnungDruecke::PEGEL_GRUEN, {793, QStringLiteral("pe")}},
         {ansprech - anlagenend, TAusdehnungDruecke::PEGEL_ROT, {802, QStringLiteral("psv")}}});
}

// ---- Manager ----------------------------------------------------------------------------------------

TNurEntgasungBerechnung::TNurEntgasungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                 const QString& xmlString)
    : TEinzelauslegungBerechnung(toolsObject,
                                 {.teil = NUR_ENTGASUNG, .bereich = XmlBereich::nurEntgasung, .feste = 1}),
      inputEingabe(eingabe<TNurEntgasungEingabe>(X::eingabe)) {
    // inputEingabe refers to a slot held by the base class, so this assignment leaves the
    // ownership there. The getters of the manager use the input without a null check, so it must
    // be in place before any of them is called.
    inputEingabe = TNurEntgasungEingabe::loadXML(toolsObject, xmlString, starteAnwendung, NUR_ENTGASUNG);
    ladeErgebnisse(xmlString);
}

bool TNurEntgasungBerechnung::druckFuerDS() const {
    return getDruckhaltungGewaehlt() == DRUCKHALTUNG_STATION;
}

void TNurEntgasungBerechnung::berechneLoesung() {
    const TNurEntgasungEingabe& e = *inputEingabe;
    const bool forMAG = e.isUndrolisFuerMag();
    const bool glycol = e.getFrostschutz() > 0.0;
    // The values compared here are the ones passed to CreateForNurEntgasung below. A value added
    // to one call belongs in the other too, or a change of it would keep an outdated sizing.
    // Glycol counts only as yes or no: going from 30 to 40 % keeps the sizing, going from 0 to 30
    // % makes a new one.
    if (auslegung &&
        auslegung->isNurEntgasungIdentic(forMAG, e.getAnlagenend(), e.getMindestbetrieb(), e.getInhalt(),
                                         e.getRuecklauf(), e.getAnsprech(), glycol, e.getTrinkwassernetz()))
        return;
    auslegung.reset();
    auslegung = TAusdehnungAuslegung::CreateForNurEntgasung(
        tools, forMAG, e.getAnlagenend(), e.getMindestbetrieb(), e.getInhalt(), e.getRuecklauf(),
        e.getAnsprech(), glycol, e.getTrinkwassernetz());
}

// A sizing object alone is not enough, as it can exist without a unit having been found. Vessel
// and station keep their unit in different records, so the chosen kind decides which one is looked
// at.
bool TNurEntgasungBerechnung::isLoesungVorhanden() const {
    if (!auslegung)
        return false;
    if (isUndrolisFuerMag())
        return !auslegung->getMagZubehoer().Undrolis.isEmpty();
    return !auslegung->dsErgebnisRecord().zubehoer.Undrolis.isEmpty();
}

bool TNurEntgasungBerechnung::isUndrolisFuerMag() const {
    return inputEingabe->isUndrolisFuerMag();
}

int TNurEntgasungBerechnung::getDruckhaltungGewaehlt() const {
    return inputEingabe->getDruckhaltungGewaehlt();
}

// Lists what the last sizing holds and starts none itself, so after a change of input
// berechneLoesung has to run first.
t_ArrQuiranInputDatanormArtikel TNurEntgasungBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    if (auslegung)
        auslegung->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, 0);
    return liste;
}

t_Ausgabe_NurEntgasung TNurEntgasungBerechnung::berechneAusgabedaten(bool forPelm) const {
    Q_UNUSED(forPelm);
    const TNurEntgasungEingabe& e = *inputEingabe;
    t_Ausgabe_NurEntgasung r;
    r.inhalt = e.getInhalt();
    r.mindestbetriebsdruck = e.getMindestbetrieb();
    r.enddruck = e.getAnlagenend();
    r.ansprechdruckSV = e.getAnsprech();
    r.anforderungen =
        getLocalizedString(757, QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung"));
    // Set with or without a sizing, and then used to pick both the system text and the side of the
    // sizing from which the result texts are read.
    r.ds = e.getDruckhaltungGewaehlt() == DRUCKHALTUNG_STATION;
    if (auslegung) {
        r.druckhaltesystem =
            r.ds ? getLocalizedString(376, QStringLiteral("Druckhaltestation (pumpen-/kompressorgesteuert)"))
                 : getLocalizedString(643, QStringLiteral("Membranausdehnungsgefäß (MAG)"));
        r.ergebnisBezeichnung = auslegung->getOutputZubehoer(r.ds);
        r.ergebnisArtNr = auslegung->getUndrolisArtNr(r.ds);
    }
    return r;
}

t_PelmSpalten TNurEntgasungBerechnung::angebotsspalten() {
    using P = t_PelmNurEntgasung;
    using A = t_Ausgabe_NurEntgasung;
    // Pairs each offer column with a member of the output record at compile time, so a renamed
    // member fails to build instead of leaving a column empty. The requirement text, the station
    // flag and the two result texts are not part of these columns.
    static constexpr auto felder =
        std::tuple{feld(&P::inhalt, &A::inhalt), feld(&P::druckhaltesystem, &A::druckhaltesystem),
                   feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck), feld(&P::enddruck, &A::enddruck),
                   feld(&P::ansprechdruckSV, &A::ansprechdruckSV)};
    return TQuiranPelm::spalten(angebotssatzAus(berechneAusgabedaten(true), felder));
}
