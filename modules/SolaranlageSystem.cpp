/*
 * Keeps the contents of a solar plant: a list of collector fields, and beside it the pipes, heat
 * exchanger, buffer storage and other content. A static table for each class ties the stored
 * values to XML tags, names, limits and setters, and loading and construction go through it. The
 * pipe lengths and the collector list are loaded separately. Collector sums are worked out from
 * the fields on each call, so changing a field needs no update of the plant. The totals build on
 * these sums and on the plant's own four figures.
 */
#include "modules/SolaranlageSystem.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <algorithm>

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString KOLLEKTOREN{3000, QStringLiteral("Kollektoren")};

// A negative stellen means no rounding, so -1 hands the value through unchanged.
double gerundet(double wert, int stellen) {
    return stellen < 0 ? wert : rundeAufStellen(wert, stellen);
}

} // namespace

// The array has ANZAHL_KOLLEKTORTYPEN entries, the same bound that typAus checks ordinals against,
// so a type that came through typAus can index it.
const std::array<t_LocalizedString, ANZAHL_KOLLEKTORTYPEN>& kollektorTypen() {
    static const std::array<t_LocalizedString, ANZAHL_KOLLEKTORTYPEN> typen = {{
        {2989, QStringLiteral("Flachkollektor vertikal")},
        {2990, QStringLiteral("Flachkollektor horizontal")},
        {2991, QStringLiteral("Flachkollektor direkt")},
        {2992, QStringLiteral("Flachkollektor mit Wärmerohr")},
    }};
    return typen;
}

// ---- Collector field ---------------------------------------------------------------------------------

const TSolaranlageKollektorElement::Eingabewerte& TSolaranlageKollektorElement::eingabewerte() {
    using K = TSolaranlageKollektorElement;
    using W = t_SolaranlageKollektorWerte;
    using E = Eingabewerte;
    static const E tabelle{
        E::auswahl(&W::typ, X::typ, &K::typAus),
        E::zahl(&W::flaeche,
                {X::flaeche, {580, QStringLiteral("Kollektorfläche")}, EINHEIT_M2, {}, {0.0, 30000.0}},
                &K::setFlaeche),
        E::schalter(&W::inhaltManuell, X::inhaltManuell),
        // Written as in use: derived while no content is typed by hand.
        E::zahl(&W::inhalt, inhaltswert(X::inhalt, {1449, QStringLiteral("Inhalt")}), &K::setInhalt)
            .gespeichert(&K::getInhalt),
    };
    return tabelle;
}

// The content is handed over even while inhaltManuell is false; getInhalt then ignores it and
// derives the figure.
TSolaranlageKollektorElement::TSolaranlageKollektorElement(TQuiranTools* toolsObject, t_enumKollektorTyp typ,
                                                           double flaeche, bool inhaltManuell, double inhalt,
                                                           t_enumProgrammteil auslegenFuer)
    : auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    uebernimm({.typ = typAus(typ), .flaeche = flaeche, .inhaltManuell = inhaltManuell, .inhalt = inhalt},
              false);
}

// Turns any integer into a valid type. Only the low byte counts, so 258 is read as 2, while 7 or
// -1 (low byte 255) lies beyond the last type and becomes VERTIKAL. The mask also keeps a negative
// ordinal from passing the upper bound check.
t_enumKollektorTyp TSolaranlageKollektorElement::typAus(int ordinal) {
    const int b = ordinal & 0xFF;
    return b < ANZAHL_KOLLEKTORTYPEN ? static_cast<t_enumKollektorTyp>(b) : VERTIKAL;
}

// With inEmbeddedTag the collector's values are looked for inside a kollektorElement tag within
// xmlContent, otherwise directly in xmlContent.
std::unique_ptr<TSolaranlageKollektorElement>
TSolaranlageKollektorElement::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      t_enumProgrammteil einsatzbereich, bool inEmbeddedTag) {
    const TQuiranXmlLeser xml(toolsObject, KOLLEKTOREN, xmlContent);
    return loadXML(toolsObject, inEmbeddedTag ? xml.element(X::kollektorElement) : xml, einsatzbereich);
}

// The tools and the program part come from the list entry, as they are not among the stored
// values.
std::unique_ptr<TSolaranlageKollektorElement>
TSolaranlageKollektorElement::aus(const t_SolaranlageKollektorWerte& w, const t_Listeneintrag& e) {
    return std::make_unique<TSolaranlageKollektorElement>(e.tools, w.typ, w.flaeche, w.inhaltManuell,
                                                          w.inhalt, e.teil);
}

// Content per area by type: 10 m² give 15 for both flat types, 30 for DIREKT and 10 for HEATPIPE.
// A new type needs its own case here, or its derived content is 0.
double TSolaranlageKollektorElement::berechneInhalt(t_enumKollektorTyp typ, double flaeche) {
    switch (typ) {
    case VERTIKAL:
    case HORIZONTAL:
        return 1.5 * flaeche;
    case DIREKT:
        return 3.0 * flaeche;
    case HEATPIPE:
        return flaeche;
    }
    return 0.0;
}

// The derived content is worked out on each call, so it follows a new type or area at once. The
// field inhalt may hold an old figure while inhaltManuell is false; read the content through this
// getter.
double TSolaranlageKollektorElement::getInhalt() const {
    return inhaltManuell ? inhalt : berechneInhalt(typ, flaeche);
}

// A content typed by hand stays as it is when the type changes; a derived one follows through
// getInhalt.
t_DialogueForPermission TSolaranlageKollektorElement::setTyp(t_enumKollektorTyp value) {
    typ = typAus(value);
    return keinDialog;
}

t_DialogueForPermission TSolaranlageKollektorElement::setInhaltManuell(bool value) {
    if (value != inhaltManuell) {
        // Switching to manual starts from the derived content, so the figure does not jump: a
        // vertical field of 10 m² begins at 15. Setting true again changes nothing and so keeps
        // what the user typed. After switching back to derived, the typed figure is lost at the
        // next switch to manual, which overwrites it.
        if (value)
            inhalt = berechneInhalt(typ, flaeche);
        inhaltManuell = value;
    }
    return keinDialog;
}

// ---- Contents ----------------------------------------------------------------------------------------

const TSolaranlageSystem::Eingabewerte& TSolaranlageSystem::eingabewerte() {
    using S = TSolaranlageSystem;
    using W = t_SolaranlageInhaltsWerte;
    using E = Eingabewerte;
    // Gives the plant's contents the common limits GRENZEN_INHALT, whose maximum
    // setRohrleitungsinhalt also looks at.
    const auto inhalt = [](QLatin1String tag, t_LocalizedString name) {
        return inhaltswert(tag, std::move(name), {}, GRENZEN_INHALT);
    };
    static const E tabelle{
        // The collectors' sums, for other readers: the fields are read from their list.
        E::abgeleitet(X::kollektorinhalt, [](const S& s) { return s.getKollektorinhalt(-1); }),
        E::abgeleitet(X::kollektorflaeche, [](const S& s) { return s.getKollektorflaeche(-1); }),
        E::zahl(&W::rohrleitungsinhalt,
                inhalt(X::rohrleitungsinhalt, {1630, QStringLiteral("Rohrleitungsinhalt")}),
                &S::setRohrleitungsinhalt),
        E::zahl(&W::pufferspeicher, inhalt(X::pufferspeicher, {857, QStringLiteral("Pufferspeicher")}),
                &S::setPufferspeicher),
        E::zahl(&W::sonstigerInhalt, inhalt(X::sonstigerInhalt, {937, QStringLiteral("Sonstiges")}),
                &S::setSonstigerInhalt),
        // Its limit message names the heat exchanger's content, not the pipes'.
        E::zahl(&W::uebertragerinhalt,
                inhalt(X::uebertragerinhalt, {2988, QStringLiteral("Wärmeübertragerinhalt")}),
                &S::setUebertragerinhalt),
        // The pipe lengths and the collector fields are lists of their own, loaded by the class.
        E::eingebettet(XmlSystem::dnListe, [](const S& s) { return createDnListeXML(s.arrLaengenBeiDNs); }),
        E::eingebettet(X::kollektoren,
                       [](const S& s) { return TSolaranlageKollektorElement::listenXML(s.lstKollektoren); }),
    };
    return tabelle;
}

// The pipe lengths are set in the initializer list, ahead of uebernimm, because
// setRohrleitungsinhalt, the setter named in the table, compares its value with them.
TSolaranlageSystem::TSolaranlageSystem(TQuiranTools* toolsObject, double rohrleitungsinhalt,
                                       const t_arrDNLaengen& arrLaengenBeiDNs, double uebertragerinhalt,
                                       double pufferspeicher, double sonstigerInhalt,
                                       t_enumProgrammteil auslegenFuer, bool ersterAufruf)
    : arrLaengenBeiDNs(arrLaengenBeiDNs), auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    uebernimm({.sonstigerInhalt = sonstigerInhalt,
               .rohrleitungsinhalt = rohrleitungsinhalt,
               .uebertragerinhalt = uebertragerinhalt,
               .pufferspeicher = pufferspeicher},
              ersterAufruf);
}

TSolaranlageSystem::~TSolaranlageSystem() = default;

std::unique_ptr<TSolaranlageSystem> TSolaranlageSystem::loadXML(TQuiranTools* toolsObject,
                                                                const QString& xmlContent,
                                                                bool starteAnwendung,
                                                                t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c = TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, ELEMENT);
    const t_SolaranlageInhaltsWerte w = eingabewerte().lade(c);
    auto system = std::make_unique<TSolaranlageSystem>(toolsObject, w.rohrleitungsinhalt, loadDnListe(c),
                                                       w.uebertragerinhalt, w.pufferspeicher,
                                                       w.sonstigerInhalt, einsatzbereich, starteAnwendung);
    // The collector fields are attached once the plant exists, so the constructor runs with an
    // empty list.
    system->lstKollektoren = TSolaranlageKollektorElement::loadXMLList(toolsObject, c, starteAnwendung,
                                                                       einsatzbereich, KOLLEKTOREN);
    return system;
}

// The list owns the new field, which takes over the plant's tools and program part.
void TSolaranlageSystem::addKollektorElement(t_enumKollektorTyp typ, double flaeche, bool inhaltManuell,
                                             double inhalt) {
    lstKollektoren.push_back(std::make_unique<TSolaranlageKollektorElement>(
        tools, typ, flaeche, inhaltManuell, inhalt, auslegenFuer));
}

// An empty field to be filled in: with area 0 its content is 0 too, and it stays derived until
// switched to manual.
void TSolaranlageSystem::addKollektorElement() {
    addKollektorElement(VERTIKAL, 0.0, false, 0.0);
}

void TSolaranlageSystem::deleteKollektorElement(int nr) {
    TSolaranlageKollektorElement::loesche(lstKollektoren, nr);
}

// The pointer is only lent: the list keeps ownership, and deleteKollektorElement on that field
// ends its life.
TSolaranlageKollektorElement* TSolaranlageSystem::getKollektorElement(int nr) const {
    return TSolaranlageKollektorElement::element(lstKollektoren, nr);
}

double TSolaranlageSystem::getKollektorflaeche(int rundeAufDecimals) const {
    return TSolaranlageKollektorElement::summe(lstKollektoren, &TSolaranlageKollektorElement::getFlaeche,
                                               rundeAufDecimals);
}

// Typed and derived contents are summed alike, since getInhalt decides for each field. withFake
// has no effect on the collectors.
double TSolaranlageSystem::getKollektorinhalt(int rundeAufDecimals, bool withFake) const {
    Q_UNUSED(withFake);
    return TSolaranlageKollektorElement::summe(lstKollektoren, &TSolaranlageKollektorElement::getInhalt,
                                               rundeAufDecimals);
}

// The plant without its collectors; withFake leaves out the buffer storage. Each part is rounded
// before adding, so the total matches the rounded single figures: 10.4, 5.4 and 0.4 at 0 decimals
// give 15, where rounding the sum 16.2 would give 16.
double TSolaranlageSystem::anlageninhalt(int rundeAufDecimals, bool withFake) const {
    double summe = gerundet(rohrleitungsinhalt, rundeAufDecimals) +
                   gerundet(uebertragerinhalt, rundeAufDecimals) +
                   gerundet(sonstigerInhalt, rundeAufDecimals);
    if (!withFake)
        summe += gerundet(pufferspeicher, rundeAufDecimals);
    return summe;
}

// Passes withFake as false, so the buffer storage counts here.
double TSolaranlageSystem::gesamtinhalt(int rundeAufDecimals) const {
    return anlageninhalt(rundeAufDecimals, false) + getKollektorinhalt(rundeAufDecimals);
}

t_DialogueForPermission TSolaranlageSystem::setRohrleitungsinhalt(double value) {
    const double ausLaengen = dnGesamtInhalt(arrLaengenBeiDNs);
    // A value equal to the content of the pipe lengths is accepted without a message even where
    // that content exceeds the maximum. Nothing is stored on this path; setArrLaengenBeiDNs is
    // what writes such a sum into the field.
    if (istGleich(value, ausLaengen, QUIRAN_EPS) && ausLaengen > GRENZEN_INHALT.Max)
        return keinDialog;
    return setzeWert(X::rohrleitungsinhalt, value);
}

// Stores the lengths and their content together, with no limit check, so a sum above the maximum
// can stand. The caller must pass a content that fits the lengths, as it is not recomputed here.
void TSolaranlageSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    this->rohrleitungsinhalt = rohrleitungsinhalt;
}
