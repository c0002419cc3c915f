/*
 * Models the ground side of a geothermal source: fields that either hold typed dimensions or are
 * sized approximately from the heat pumps' evaporator output, and the system that adds up their
 * contents. The field getters switch on the approximation flag, so pipe length, area and
 * calculated content follow whichever set is in use, and the total content drives the proposed
 * water reserve. An approximation is stored, not worked out on reading, so it must be run again
 * when its basis changes. Heat pump figures are fetched through the project's tools; while the
 * manager is being built there are none, and they count as 0.
 */
#include "modules/ErdwaermequelleSystem.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/SolaranlageSystem.h"
#include "modules/Wertregel.h"

#include <cmath>

namespace {

namespace W = XmlErdwaermequelle;
namespace S = XmlSystem;

// The position in each of these text tables is the stored ordinal, since labelVon indexes with it.
// Reordering a table would relabel existing projects.
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_GEWINNUNGSSYSTEME> KATEGORIE_TEXTE{{
    {3374, QStringLiteral("Erdwärmesonde")},
    {3375, QStringLiteral("Erdwärmekollektor")},
    {3376, QStringLiteral("Erdwärmepfahl")},
}};
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_SONDENTYPEN> SONDENTYP_TEXTE{{
    {3377, QStringLiteral("U-Rohr")},
    {3378, QStringLiteral("Doppel-U-Rohr")},
}};
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BODENARTEN> BODENART_TEXTE{{
    {3379, QStringLiteral("Nichtbindiger Boden")},
    {3380, QStringLiteral("Bindiger Boden, feucht")},
    {3381, QStringLiteral("Wassergesättigter Boden")},
}};
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BETRIEBSSTUNDEN> BETRIEBSSTUNDEN_TEXTE{{
    {-1, QStringLiteral("1800 h/a")},
    {-1, QStringLiteral("2400 h/a")},
}};

// W/m of probe and W/m² of collector or pile ground, by soil (row) and hours (column).
constexpr int ENTZUG_SONDE[ANZAHL_ERDWAERME_BODENARTEN][ANZAHL_ERDWAERME_BETRIEBSSTUNDEN] = {
    {25, 20}, {60, 50}, {84, 70}};
// Collector and pile share this table. Rows and columns follow the order of BODENART_TEXTE and
// BETRIEBSSTUNDEN_TEXTE, so the tables must be changed together.
constexpr int ENTZUG_FLAECHE[ANZAHL_ERDWAERME_BODENARTEN][ANZAHL_ERDWAERME_BETRIEBSSTUNDEN] = {
    {10, 8}, {25, 20}, {40, 32}};

// The dimension steps of the approximate sizing in m, ascending.
constexpr int DIMENSIONEN[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// Ordinals come unchecked from stored data, so one outside the table gives an empty text instead
// of an access past the end. N is deduced from the array, which keeps the bound in step with the
// table.
template <size_t N>
QString labelVon(const TQuiranBLL& obj, const std::array<t_LocalizedString, N>& texte, int ordinal) {
    if (ordinal < 0 || ordinal >= int(N))
        return QString();
    return obj.getLocalizedString(texte.at(size_t(ordinal)));
}

// Lr raised to the next multiple of 10; a value not above 0 stays.
int aufZehnAufrunden(int laenge) {
    // For example, 101 becomes 110, while 110 stays as it is. The test for multiples is needed
    // because the formula below would lift 110 to 120.
    if (laenge <= 0 || laenge % 10 == 0)
        return laenge;
    return (laenge / 10 + 1) * 10;
}

// The way from a field or the system to the heat pumps. It gives nullptr without a project part
// and also while the manager is still being built, so every caller must cope with having no pumps.
const TErdwaermequelleWaermepumpen* waermepumpenDesProjekts(const TQuiranTools* tools) {
    const TErdwaermequelleBerechnung* m = erdwaermequelleDesProjekts(tools);
    return m ? m->getWaermepumpen() : nullptr;
}

// A stored ordinal taken as it stands, also outside its table: every reader checks it.
template <class E> E ordinal(int wert) {
    return static_cast<E>(wert);
}

} // namespace

const std::array<t_LocalizedString, ANZAHL_ERDWAERME_GEWINNUNGSSYSTEME>& erdwaermeGewinnungssystemTexte() {
    return KATEGORIE_TEXTE;
}
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_SONDENTYPEN>& erdwaermeSondentypTexte() {
    return SONDENTYP_TEXTE;
}
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BODENARTEN>& erdwaermeBodenartTexte() {
    return BODENART_TEXTE;
}
const std::array<t_LocalizedString, ANZAHL_ERDWAERME_BETRIEBSSTUNDEN>& erdwaermeBetriebsstundenTexte() {
    return BETRIEBSSTUNDEN_TEXTE;
}

// Gives 0 for an ordinal outside the tables or an unknown category. berechneNaeherung takes that 0
// as "no length" and does not divide by it. For example, soil 1 with hours 0 gives 60 W/m for a
// probe and 25 W/m² for a collector.
int erdwaermeEntzugsleistung(int kategorie, int bodenart, int betriebsstunden) {
    if (bodenart < 0 || bodenart >= ANZAHL_ERDWAERME_BODENARTEN || betriebsstunden < 0 ||
        betriebsstunden >= ANZAHL_ERDWAERME_BETRIEBSSTUNDEN)
        return 0;
    switch (kategorie) {
    case egsSonde:
        return ENTZUG_SONDE[bodenart][betriebsstunden];
    case egsKollektor:
    case egsPfahl:
        return ENTZUG_FLAECHE[bodenart][betriebsstunden];
    default:
        return 0;
    }
}

// ---- One field ------------------------------------------------------------------------------------

const TErdwaermequelleSystemElement::Eingabewerte& TErdwaermequelleSystemElement::eingabewerte() {
    using F = TErdwaermequelleSystemElement;
    using V = t_ErdwaermequelleFeldWerte;
    using E = Eingabewerte;
    // A whole number the user types; the limit pass checks the one in use (an approximate field's).
    const auto begrenzt = [](int V::*m, t_Eingabewert wert, t_DialogueForPermission (F::*setzen)(int),
                             int (F::*inGebrauch)() const) {
        return E::ganzzahl(m, wert.angezeigt(0),
                           [setzen](F& f, double v) { return (f.*setzen)(doubleToIntSafe(v)); })
            .geprueft(inGebrauch);
    };
    const auto gespeichert = [](int V::*m, QLatin1String tag) { return E::ganzzahl(m, t_Eingabewert(tag)); };
    // Built once on the first call and shared by all fields, so the entries hold member pointers
    // and get the field as an argument. The number, depth and pipe length are checked through
    // their getters, which means the limit pass sees the value in use and not a typed one lying
    // idle behind an approximation.
    static const E tabelle{
        E::auswahl(&V::FKategorie, W::kategorie, &ordinal<TEnumErdwaermeGewinnungssystem>),
        E::schalter(&V::FBerechnungNaehrungsweise, W::naeherungsweise),
        begrenzt(&V::FSondenzahl,
                 {W::sondenzahl, {3384, QStringLiteral("Sondenzahl")}, keinText, {}, {0.0, 1000000.0}},
                 &F::setSondenzahl, &F::getSondenzahl),
        E::auswahl(&V::FSondentyp, W::sondentyp, &ordinal<TEnumErdwaermeSondentyp>),
        E::auswahl(&V::FDN, W::dimension, &ordinal<TEnumErdwaermeDNTypen>),
        begrenzt(&V::FSondentiefe,
                 {W::sondentiefe, {3402, QStringLiteral("Sondentiefe")}, EINHEIT_M, {}, {0.0, 1000000.0}},
                 &F::setSondentiefe, &F::getSondentiefe),
        begrenzt(&V::FRohrlaenge,
                 {W::rohrlaenge, {3359, QStringLiteral("Rohrlänge")}, EINHEIT_M, {}, {0.0, 1000000.0}},
                 &F::setRohrlaenge, &F::getRohrlaenge),
        E::zahl(&V::FInhalt, inhaltswert(S::inhalt, {540, QStringLiteral("Content")}), &F::setInhalt)
            .geprueft(&F::getInhalt),
        E::schalter(&V::FInhaltBekannt, W::inhaltBekannt),
        E::auswahl(&V::FBodenart, W::bodenart, &ordinal<TEnumErdwaermeBodenart>),
        E::auswahl(&V::FBetriebsstunden, W::betriebsstd, &ordinal<TEnumErdwaermeBetriebsstunden>),
        // Brought into its limits on load and by its setter, which sizes an approximate field anew; the
        // limit pass leaves it alone.
        E::ganzzahl(&V::FVerlegeabstand,
                    t_Eingabewert(W::verlegeabstand, {3385, QStringLiteral("Verlegeabstand")}, EINHEIT_MM, {},
                                  {100.0, 2000.0})
                        .angezeigt(0)),
        gespeichert(&V::FNaeherungQEntzug, W::naeherungQEntzug),
        gespeichert(&V::FNaeherungLaengeReal, W::naeherungLaengeReal),
        // The lengths by nominal width and the probe counts offered are lists of their own, read by aus.
        E::eingebettet(S::dnListe,
                       [](const F& f) {
                           // Every width gets an entry, even with length 0, in the order of
                           // erdwaermeSondenDNs. The loader assigns the lengths by position, so
                           // leaving out or reordering entries would move lengths to another
                           // width.
                           QString dn;
                           const auto& tabelle = erdwaermeSondenDNs();
                           for (size_t i = 0; i < tabelle.size(); ++i) {
                               QString zeile;
                               TVizuruz::addXML(zeile, S::typ, tabelle[i].typ, true);
                               TVizuruz::addXML(zeile, S::laenge, f.FArrLaengenBeiDNs[i]);
                               TVizuruz::addXML(zeile, S::inhalt,
                                                f.FArrLaengenBeiDNs[i] * tabelle[i].literProMeter, 9);
                               dn += TVizuruz::xmlTag(S::dnElement, zeile, false);
                           }
                           return TVizuruz::xmlTag(S::dnListe, dn, false);
                       }),
        E::eingebettet(W::naeherungAnzahlArray,
                       [](const F& f) {
                           QString anzahlen;
                           for (const int n : f.FNaeherungAnzahlArray)
                               TVizuruz::addXML(anzahlen, W::elem, n);
                           return TVizuruz::xmlTag(W::naeherungAnzahlArray, anzahlen, false);
                       }),
        gespeichert(&V::FNaeherungAnzahlIndex, W::naeherungAnzahlIndex),
        gespeichert(&V::FNaeherungFlaeche, W::naeherungFlaeche),
        gespeichert(&V::FNaeherungDimension, W::naeherungDimension),
    };
    return tabelle;
}

TErdwaermequelleSystemElement::TErdwaermequelleSystemElement(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TErdwaermequelleSystemElement::~TErdwaermequelleSystemElement() = default;

std::unique_ptr<TErdwaermequelleSystemElement>
TErdwaermequelleSystemElement::aus(const t_ErdwaermequelleFeldWerte& w, const t_Listeneintrag& eintrag) {
    const TQuiranXmlLeser& x = eintrag.eintrag;
    auto e = std::make_unique<TErdwaermequelleSystemElement>(eintrag.tools);
    e->uebernimm(w, false);
    // Only brought into its limits: the approximation that follows is taken as stored, since while the
    // part is loaded there are no heat pumps to size it from. A stored 0 stands for the least distance,
    // as the older files wrote it; any other distance it moves is told.
    e->setzeWert(W::verlegeabstand, w.FVerlegeabstand);
    if (w.FVerlegeabstand != 0) {
        const t_Eingabewert& abstand = eingabewerte().wert(W::verlegeabstand);
        meldeVerschobenenWert(eintrag.tools, W::verlegeabstand,
                              {.bereich = BEREICH,
                               .wert = {abstand.name, abstand.einheit, 0},
                               .gespeichert = double(w.FVerlegeabstand),
                               .neu = double(e->FVerlegeabstand),
                               .grenze = double(e->FVerlegeabstand)});
    }
    const QList<TQuiranXmlLeser> laengen = x.eintraege(S::dnListe, S::dnElement);
    // Bounded on both sides: surplus entries are ignored, and a list that is too short leaves the
    // remaining lengths as the field was created with them.
    for (int i = 0; i < ANZAHL_ERDWAERME_DN && i < laengen.size(); ++i)
        e->FArrLaengenBeiDNs[size_t(i)] = TSolaranlageRohrleitungen::ladeDNLaenge(laengen.at(i));
    // The entries of the approximation's list are the numbers themselves.
    for (const TQuiranXmlLeser& elem : x.eintraege(W::naeherungAnzahlArray, W::elem))
        e->FNaeherungAnzahlArray.append(elem.alsGanzzahl());
    return e;
}

// An approximate field stores the position in its list of offered counts, not the count itself. An
// empty list or a position outside it, such as the -1 set for an empty list, gives 0 probes.
int TErdwaermequelleSystemElement::getSondenzahl() const {
    if (!FBerechnungNaehrungsweise)
        return FSondenzahl;
    if (FNaeherungAnzahlIndex < 0 || FNaeherungAnzahlIndex >= FNaeherungAnzahlArray.size())
        return 0;
    return FNaeherungAnzahlArray.at(FNaeherungAnzahlIndex);
}

// Only probes have a depth, so other categories give 0 even if a depth is still stored from before
// a change of category.
int TErdwaermequelleSystemElement::getSondentiefe() const {
    if (FKategorie != egsSonde)
        return 0;
    return FBerechnungNaehrungsweise ? FNaeherungDimension : FSondentiefe;
}

// This is the length of one probe or circuit; getFeldRohrlaenge makes it the whole field's. A
// double U-pipe of 90 m depth has 4 × 90 = 360 m. In an approximate field the same
// FNaeherungDimension is the depth of a probe but the pipe length of a collector circuit.
int TErdwaermequelleSystemElement::getRohrlaenge() const {
    if (FKategorie == egsSonde)
        // Every leg down and up: a U-pipe has two, a double U-pipe four.
        return doubleToIntSafe((FSondentyp == esDoppelURohr ? 4.0 : 2.0) * getSondentiefe());
    return FBerechnungNaehrungsweise ? FNaeherungDimension : FRohrlaenge;
}

double TErdwaermequelleSystemElement::getFeldRohrlaenge() const {
    // A known collector is entered with its whole length; probes and approximate circuits are counted.
    if (FKategorie != egsSonde && !FBerechnungNaehrungsweise)
        return FRohrlaenge;
    // Three double U-pipe probes of 90 m give 3 × 360 = 1080 m. The factors are converted to
    // double before multiplying, so a large count cannot overflow an int.
    return double(getSondenzahl()) * double(getRohrlaenge());
}

double TErdwaermequelleSystemElement::verlegeabstandInMeter() const {
    return mmInMeter(FVerlegeabstand);
}

// A typed collector's area is pipe length times laying distance: 200 m at 500 mm cover 100 m². An
// approximate one returns the area stored by berechneNaeherung, which is the starting point of its
// pipe length and not the product of the rounded circuits.
double TErdwaermequelleSystemElement::berechneKollektorflaeche() const {
    if (FKategorie == egsSonde)
        return 0.0;
    if (FBerechnungNaehrungsweise)
        return FNaeherungFlaeche;
    return double(getRohrlaenge()) * verlegeabstandInMeter();
}

// Collectors and piles have no pipe width to calculate with, so their content is taken from the
// area by the solar collector's rule for horizontal mounting. For probes the width is a stored
// ordinal and is checked before it indexes the table; an invalid one gives 0.
double TErdwaermequelleSystemElement::berechneterInhalt() const {
    if (FKategorie != egsSonde)
        return TSolaranlageKollektorElement::berechneInhalt(HORIZONTAL, berechneKollektorflaeche());
    const auto& tabelle = erdwaermeSondenDNs();
    if (FDN < 0 || FDN >= int(tabelle.size()))
        return 0.0;
    // The content fills the pipe the field is printed with: every leg of every probe.
    return getFeldRohrlaenge() * tabelle[size_t(FDN)].literProMeter;
}

// A typed content wins over the calculated one as long as it is marked as known. The system's
// totals and the question asked on leaving the page both read this value.
double TErdwaermequelleSystemElement::getInhalt() const {
    return FInhaltBekannt ? FInhalt : berechneterInhalt();
}

// Names both area categories instead of testing for "not a probe", so a stored category outside
// the table shows no area.
bool TErdwaermequelleSystemElement::isFlaecheVisible() const {
    return FKategorie == egsKollektor || FKategorie == egsPfahl;
}

// Every field is given the output of all heat pumps together, not a share of it. Without pumps it
// is 0, which leads to an empty approximation.
double TErdwaermequelleSystemElement::gesamtVerdampferleistung() const {
    const TErdwaermequelleWaermepumpen* pumpen = waermepumpenDesProjekts(tools);
    return pumpen ? pumpen->gesamtVerdampferleistung(-1) : 0.0;
}

QString TErdwaermequelleSystemElement::getKategorieDescription() const {
    return labelVon(*this, KATEGORIE_TEXTE, FKategorie);
}

QString TErdwaermequelleSystemElement::getSondentypDescription() const {
    return labelVon(*this, SONDENTYP_TEXTE, FSondentyp);
}

// The unit has to match the table erdwaermeEntzugsleistung reads from: per metre for probes, per
// square metre for the rest.
QString TErdwaermequelleSystemElement::getEntzugsleistungEinheit() const {
    if (FKategorie == egsSonde)
        return getLocalizedString(3371, QStringLiteral("W/m"));
    return getLocalizedString(3372, QStringLiteral("W/m²"));
}

// ---- Approximate sizing -----------------------------------------------------------------------------

int TErdwaermequelleSystemElement::dimensionFuer(int anzahl) const {
    // Guards the division below; a count of 0 is what callers pass for an empty list.
    if (anzahl <= 0)
        return 0;
    const int Lr = aufZehnAufrunden(FNaeherungLaengeReal);
    const double a = std::ceil(double(Lr) / double(anzahl));
    // Takes the smallest step that is long enough: 100 m on 3 probes need 34 m each, so 40 is
    // returned. The steps must stay in ascending order for the first hit to be the smallest.
    for (const int d : DIMENSIONEN)
        if (double(d) >= a)
            return d;
    // Reached only if one probe or circuit would need more than 100 m. Counts that
    // berechneNaeherung made from the same length do not get here, as even the lowest is the
    // length divided by 100, rounded up.
    return 0;
}

// Sizes the field from evaporator output and extraction rate, then offers the counts that go with
// the dimension steps. With 6 kW and 60 W/m a probe field needs 100 m, and the list becomes 1, 2,
// 3, 4, 5, 10. The choice goes back to the first entry; a caller that wants to keep it must save
// the index beforehand, as aktualisiereNaeherungsweise does.
void TErdwaermequelleSystemElement::berechneNaeherung() {
    FNaeherungAnzahlIndex = 0;
    const double P = gesamtVerdampferleistung();
    const int q = erdwaermeEntzugsleistung(FKategorie, FBodenart, FBetriebsstunden);
    FNaeherungQEntzug = q;
    // The output is in kW and the rate in W, hence the factor 1000. L is metres of probe or square
    // metres of ground, depending on the category.
    const int L = q > 0 ? rundeZuInteger(P * 1000.0 / q) : 0;
    if (FKategorie == egsSonde) {
        FNaeherungFlaeche = 0;
        FNaeherungLaengeReal = L;
    } else {
        FNaeherungFlaeche = L;
        const double abstand = verlegeabstandInMeter();
        // Turns area into pipe length: 240 m² at 0.5 m distance need 480 m. A distance of 0 would
        // divide by zero, so the area's number is then taken as the length.
        FNaeherungLaengeReal = istGleich(abstand, 0.0, QUIRAN_EPS) ? L : rundeZuInteger(L / abstand);
    }
    const int Lr = aufZehnAufrunden(FNaeherungLaengeReal);
    // Emptied even if no length results, so that no counts from an earlier calculation remain on
    // offer.
    FNaeherungAnzahlArray.clear();
    if (Lr > 0)
        for (auto it = std::rbegin(DIMENSIONEN); it != std::rend(DIMENSIONEN); ++it) {
            // Going from the longest step to the shortest makes the counts ascend, so the first
            // entry is the fewest probes. Several steps can need the same count: for 100 m, the
            // steps from 90 down to 50 all give 2, which is listed once.
            const int n = int(std::ceil(double(Lr) / double(*it)));
            if (!FNaeherungAnzahlArray.contains(n))
                FNaeherungAnzahlArray.append(n);
        }
    FNaeherungDimension =
        dimensionFuer(FNaeherungAnzahlArray.isEmpty() ? 0 : FNaeherungAnzahlArray.constFirst());
}

// Sizes an approximate field again, for instance after the heat pumps have changed, and leaves
// typed fields alone. What is kept is the position in the list, not the count: going from 6 to 12
// kW at 60 W/m, position 2 changes from 3 probes to 4.
void TErdwaermequelleSystemElement::aktualisiereNaeherungsweise() {
    if (!FBerechnungNaehrungsweise)
        return;
    const int index = FNaeherungAnzahlIndex;
    berechneNaeherung();
    setNaeherungAnzahlIndex(index);
}

// Moves the index into the list and picks the matching dimension, so the two must not be set
// separately. For an empty list the upper limit is -1; index and dimension then become -1 and 0,
// which getSondenzahl reads as no probes.
t_DialogueForPermission TErdwaermequelleSystemElement::setNaeherungAnzahlIndex(int index) {
    if (index < 0)
        index = 0;
    if (index > FNaeherungAnzahlArray.size() - 1)
        index = int(FNaeherungAnzahlArray.size()) - 1;
    FNaeherungAnzahlIndex = index;
    FNaeherungDimension = dimensionFuer(index >= 0 ? FNaeherungAnzahlArray.at(index) : 0);
    return keinDialog;
}

// ---- Setters ------------------------------------------------------------------------------------

t_DialogueForPermission TErdwaermequelleSystemElement::setKategorie(TEnumErdwaermeGewinnungssystem value) {
    return aendereGrundlage(FKategorie, value);
}

t_DialogueForPermission TErdwaermequelleSystemElement::setKategorie(int index) {
    return setKategorie(static_cast<TEnumErdwaermeGewinnungssystem>(index));
}

// Written directly, as is the nominal width: berechneNaeherung reads neither of them. They only
// affect pipe length and content, which are worked out on reading.
t_DialogueForPermission TErdwaermequelleSystemElement::setSondentyp(TEnumErdwaermeSondentyp value) {
    FSondentyp = value;
    return keinDialog;
}

t_DialogueForPermission TErdwaermequelleSystemElement::setSondentyp(int index) {
    return setSondentyp(static_cast<TEnumErdwaermeSondentyp>(index));
}

t_DialogueForPermission TErdwaermequelleSystemElement::setDN(TEnumErdwaermeDNTypen value) {
    FDN = value;
    return keinDialog;
}

t_DialogueForPermission TErdwaermequelleSystemElement::setDN(int index) {
    return setDN(static_cast<TEnumErdwaermeDNTypen>(index));
}

t_DialogueForPermission TErdwaermequelleSystemElement::setBodenart(TEnumErdwaermeBodenart value) {
    return aendereGrundlage(FBodenart, value);
}

t_DialogueForPermission TErdwaermequelleSystemElement::setBodenart(int index) {
    return setBodenart(static_cast<TEnumErdwaermeBodenart>(index));
}

t_DialogueForPermission
TErdwaermequelleSystemElement::setBetriebsstunden(TEnumErdwaermeBetriebsstunden value) {
    return aendereGrundlage(FBetriebsstunden, value);
}

t_DialogueForPermission TErdwaermequelleSystemElement::setBetriebsstunden(int index) {
    return setBetriebsstunden(static_cast<TEnumErdwaermeBetriebsstunden>(index));
}

// Switching on calculates a fresh approximation with the first count chosen; setting the same
// value again keeps the user's choice. Switching off leaves the approximate values stored but
// unused, and the getters return the typed ones again.
t_DialogueForPermission TErdwaermequelleSystemElement::setBerechnungsNaeherungsweise(bool value) {
    if (value != FBerechnungNaehrungsweise) {
        FBerechnungNaehrungsweise = value;
        if (value)
            berechneNaeherung();
    }
    return keinDialog;
}

t_DialogueForPermission TErdwaermequelleSystemElement::setVerlegeabstand(int value) {
    const int vorher = FVerlegeabstand;
    const t_DialogueForPermission D = setzeWert(W::verlegeabstand, value);
    // Compares the stored distance, not the argument, because the value may have been brought into
    // its limits. Only a real change starts a new calculation, since that resets the chosen count.
    if (FVerlegeabstand != vorher && FBerechnungNaehrungsweise)
        berechneNaeherung();
    return D;
}

// The area is not stored; it is turned into the pipe length that produces it. With 10 m² at 300 mm
// the length is 33 m, which gives back 9.9 m².
t_DialogueForPermission TErdwaermequelleSystemElement::setKollektorflaeche(double value) {
    t_DialogueForPermission D =
        checkGrenzen(GRENZEN_KOLLEKTORFLAECHE, value, 1, TEXT_KOLLEKTORFLAECHE, EINHEIT_M2);
    // An area equal to the current one changes nothing. Without this, confirming the shown value
    // could round the pipe length anew.
    if (istGleich(value, berechneKollektorflaeche(), QUIRAN_EPS))
        return D;
    const double abstand = verlegeabstandInMeter();
    FRohrlaenge = istGleich(abstand, 0.0, QUIRAN_EPS) ? 0 : rundeZuInteger(value / abstand);
    // The area is the whole metres of pipe at the laying distance; one they do not give, as the page shows
    // it, is told.
    const double flaeche = berechneKollektorflaeche();
    if (sichtbarVerschoben(value, flaeche, 0))
        D = mitHinweis(D, verschobenText(tools, TEXT_KOLLEKTORFLAECHE,
                                         QStringLiteral("%1 = %2 × %3")
                                             .arg(getLocalizedString(TEXT_KOLLEKTORFLAECHE),
                                                  getLocalizedString(TEXT_ROHRLAENGE),
                                                  getLocalizedString(TEXT_VERLEGEABSTAND)),
                                         flaeche, 0, EINHEIT_M2));
    return D;
}

t_DialogueForPermission TErdwaermequelleSystemElement::setInhaltBekannt(bool value) {
    if (value != FInhaltBekannt) {
        // The content in use is stored before the flag changes, because getInhalt depends on the
        // flag. When switching to "known", the user thus starts from the calculated content.
        setInhalt(getInhalt());
        FInhaltBekannt = value;
    }
    return keinDialog;
}

// Takes over lengths and content as a pair. Marking the content as known is essential, as
// getInhalt would otherwise go on returning the calculated one.
void TErdwaermequelleSystemElement::setArrLaengenBeiDNs(const TArrDNLaengen& value,
                                                        double rohrleitungsinhalt) {
    FArrLaengenBeiDNs = value;
    FInhalt = rohrleitungsinhalt;
    FInhaltBekannt = true;
}

// ---- The system ---------------------------------------------------------------------------------

const TErdwaermequelleSystem::Eingabewerte& TErdwaermequelleSystem::eingabewerte() {
    using T = TErdwaermequelleSystem;
    static const Eingabewerte tabelle{
        eingebettet(S::verbraucherListe,
                    [](const T& t) { return TErdwaermequelleSystemElement::listenXML(t.FElements); }),
        zahl(&T::FSonstigerInhalt,
             {S::sonstigerInhalt, {1519, QStringLiteral("Other")}, EINHEIT_LITER, {}, GRENZEN_INHALT_LITER},
             &T::setSonstigerInhalt),
        // Written as it stands, also while the proposed reserve is in use.
        vorschlag(&T::FWasservorlage,
                  TKaltwassernetzSystem::wasservorlagewert({1037, QStringLiteral("Water reserve")}),
                  &T::setWasservorlage),
        vonHand(&T::FWasservorlage, W::wasservorlageBekannt),
    };
    return tabelle;
}

TErdwaermequelleSystem::TErdwaermequelleSystem(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TErdwaermequelleSystem::~TErdwaermequelleSystem() = default;

std::unique_ptr<TErdwaermequelleSystem> TErdwaermequelleSystem::loadXML(TQuiranTools* toolsObject,
                                                                        const QString& xmlContent,
                                                                        bool starteAnwendung,
                                                                        t_enumProgrammteil einsatzbereich) {
    auto s = std::make_unique<TErdwaermequelleSystem>(toolsObject);
    const TQuiranXmlLeser inhalt =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, ELEMENT);
    // The list is loaded first because the reserve handled below depends on the contents of the
    // fields.
    s->FElements = TErdwaermequelleSystemElement::loadXMLList(
        toolsObject, inhalt, starteAnwendung, einsatzbereich, TErdwaermequelleSystemElement::BEREICH);
    // The system's own values stand beside the list, whose entries have values of the same names.
    static_cast<t_ErdwaermequelleSystemWerte&>(*s) = eingabewerte().lade(inhalt);
    // The stored number is kept aside since the setter below may change it. A stored 0 means that
    // no reserve was typed, so the flag is cleared and the proposal applies, whatever the file
    // says about it.
    const double wasservorlage = s->FWasservorlage;
    s->setWasservorlage(s->getWasservorlage());
    if (istGleich(wasservorlage, 0.0, QUIRAN_EPS))
        s->FWasservorlage.manuell = false;
    return s;
}

// Replaces the reader of the reserve's entry before the check, so the limits are applied to the
// value the sizing works with.
void TErdwaermequelleSystem::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    QList<t_GrenzWert> werte = eingabewerte().grenzWerte(*this);
    // The reserve in use is checked: a stored one stands unused while the proposal is.
    for (t_GrenzWert& w : werte)
        if (w.tag == XmlKaltwassernetz::wasservorlage)
            w.lesen = [this] { return getWasservorlage(); };
    bringeInGrenzen(bereich, werte);
}

// The usual laying distance is set explicitly, because loading by itself would only bring the
// distance into its limits. The list owns the new field; the returned pointer is valid until the
// field is deleted.
TErdwaermequelleSystemElement* TErdwaermequelleSystem::addGewinnungssystem() {
    auto e = TErdwaermequelleSystemElement::loadXML(tools, QString(), false, ERDWAERMEQUELLE);
    e->setVerlegeabstand(TErdwaermequelleSystemElement::STANDARD_VERLEGEABSTAND);
    FElements.push_back(std::move(e));
    return FElements.back().get();
}

TErdwaermequelleSystemElement* TErdwaermequelleSystem::getElement(int index) const {
    return TErdwaermequelleSystemElement::element(FElements, index);
}

bool TErdwaermequelleSystem::deleteElement(int index) {
    return TErdwaermequelleSystemElement::loesche(FElements, index);
}

t_DialogueForPermission TErdwaermequelleSystem::setSonstigerInhalt(double value) {
    t_DialogueForPermission D = pruefeWert(S::sonstigerInhalt, value);
    // Only a real change of the content discards a typed reserve. The old number is saved first
    // for the message, while the new proposal is worked out from the content already changed.
    if (aendereWert(FSonstigerInhalt, value) && FWasservorlage.manuell) {
        // A typed reserve gives way to the one proposed for the new contents, and that is told.
        const double vorher = FWasservorlage;
        setWasservorlageBekannt(false);
        D = mitHinweis(
            D, verschobenHinweis(
                   tools, TKaltwassernetzSystem::eingabewerte().wert(XmlKaltwassernetz::wasservorlage),
                   TKaltwassernetzSystem::vorlageRegel(tools, gesamtinhalt(-1)), vorher, getWasservorlage()));
    }
    return D;
}

// A percentage of the total content, either typed or proposed. The proposal is worked out on each
// call and so follows every change of fields, heat pumps or other content.
double TErdwaermequelleSystem::getWasservorlage() const {
    if (FWasservorlage.manuell)
        return FWasservorlage;
    return TKaltwassernetzSystem::berEKKVolumenvorlage(tools, gesamtinhalt(-1));
}

t_DialogueForPermission TErdwaermequelleSystem::setWasservorlage(double value) {
    const t_DialogueForPermission D = pruefeWert(XmlKaltwassernetz::wasservorlage, value);
    // A value equal to the one in use is not stored as typed. Confirming the shown proposal
    // therefore leaves it a proposal that keeps following the content.
    if (!istGleich(value, getWasservorlage(), QUIRAN_EPS))
        FWasservorlage.setzeVonHand(value);
    return D;
}

void TErdwaermequelleSystem::setWasservorlageBekannt(bool value) {
    if (value == FWasservorlage.manuell)
        return;
    if (value) {
        // The proposal must be read before the flag is set, because getWasservorlage then returns
        // the stored number, possibly an old one. Switching to "known" thus starts from the value
        // last shown.
        const double w = getWasservorlage();
        FWasservorlage.manuell = true;
        setWasservorlage(w);
    } else {
        FWasservorlage.manuell = false;
    }
}

const TErdwaermequelleWaermepumpen* TErdwaermequelleSystem::waermepumpen() const {
    return waermepumpenDesProjekts(tools);
}

double TErdwaermequelleSystem::verbraucherInhalt(int rundeAufDecimals) const {
    return TErdwaermequelleSystemElement::summe(FElements, &TErdwaermequelleSystemElement::getInhalt,
                                                rundeAufDecimals);
}

// The decimals are handed down to the parts and the sum itself is not rounded again, so a rounded
// total agrees with its rounded parts.
double TErdwaermequelleSystem::anlageninhalt(int rundeAufDecimals) const {
    return verbraucherInhalt(rundeAufDecimals) + rundeAufStellen(FSonstigerInhalt, rundeAufDecimals);
}

// The content that sizing, filling table and reserve are based on: fields, other content and heat
// pumps. Without pumps their share is simply left out, so the result is smaller while the project
// part is being loaded.
double TErdwaermequelleSystem::gesamtinhalt(int rundeAufDecimals) const {
    double summe = anlageninhalt(rundeAufDecimals);
    if (const TErdwaermequelleWaermepumpen* pumpen = waermepumpen())
        summe += pumpen->gesamtInhalt(rundeAufDecimals);
    return summe;
}

double TErdwaermequelleSystem::gesamtRohrlaenge() const {
    return TErdwaermequelleSystemElement::summe(FElements, &TErdwaermequelleSystemElement::getFeldRohrlaenge);
}

// The fields are not told when the heat pumps change. Their stored approximation stays at the old
// evaporator output until this is called or one of their own inputs is changed.
void TErdwaermequelleSystem::aktualisiereNaeherungsweiseElements() {
    for (const auto& e : FElements)
        e->aktualisiereNaeherungsweise();
}

// Asks for confirmation if a field's content in use is 0 or less, be it typed or calculated. One
// cause is a probe field whose approximation found no heat pumps and so has no length.
t_DialogueForPermission TErdwaermequelleSystem::darfBereichVerlassen(bool& darfVerlassen,
                                                                     bool& permissionIfNecessary) const {
    return TErdwaermequelleSystemElement::frageVorVerlassen(
        FElements,
        [](const TErdwaermequelleSystemElement& e) { return istKleinerGleich(e.getInhalt(), 0.0); },
        getLocalizedString(3373, QStringLiteral("Mindestens ein Gewinnungssystem hat keinen "
                                                "Inhalt. Wollen Sie trotzdem weitermachen?")),
        darfVerlassen, permissionIfNecessary);
}
