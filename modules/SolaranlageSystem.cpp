#include "modules/SolaranlageSystem.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <algorithm>

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString EINHEIT_LITER{615, QStringLiteral("Liter")};
const t_LocalizedString KOLLEKTOREN{3000, QStringLiteral("Kollektoren")};

double gerundet(double wert, int stellen) {
    return stellen < 0 ? wert : rundeAufStellen(wert, stellen);
}

} // namespace

const std::array<t_LocalizedString, ANZAHL_KOLLEKTORTYPEN>& kollektorTypen() {
    static const std::array<t_LocalizedString, ANZAHL_KOLLEKTORTYPEN> typen = {{
        {2989, QStringLiteral("Flachkollektor vertikal")},
        {2990, QStringLiteral("Flachkollektor horizontal")},
        {2991, QStringLiteral("Flachkollektor direkt")},
        {2992, QStringLiteral("Flachkollektor heat-pipe")},
    }};
    return typen;
}

// ---- Collector field ---------------------------------------------------------------------------------

TSolaranlageKollektorElement::TSolaranlageKollektorElement(TQuiranTools* toolsObject, t_enumKollektorTyp typ,
                                                           double flaeche, bool inhaltManuell, double inhalt,
                                                           t_enumProgrammteil auslegenFuer)
    : auslegenFuer(auslegenFuer), typ(typAus(typ)), flaeche(flaeche), inhaltManuell(inhaltManuell),
      inhalt(inhalt) {
    addObj(toolsObject);
}

t_enumKollektorTyp TSolaranlageKollektorElement::typAus(int ordinal) {
    const int b = ordinal & 0xFF;
    return b < ANZAHL_KOLLEKTORTYPEN ? static_cast<t_enumKollektorTyp>(b) : VERTIKAL;
}

std::unique_ptr<TSolaranlageKollektorElement>
TSolaranlageKollektorElement::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      t_enumProgrammteil einsatzbereich, bool inEmbeddedTag) {
    const TQuiranXmlLeser xml(toolsObject, KOLLEKTOREN, xmlContent);
    return loadXML(toolsObject, inEmbeddedTag ? xml.element(X::kollektorElement) : xml, einsatzbereich);
}

std::unique_ptr<TSolaranlageKollektorElement>
TSolaranlageKollektorElement::loadXML(TQuiranTools* toolsObject, const TQuiranXmlLeser& c,
                                      t_enumProgrammteil einsatzbereich) {
    const t_enumKollektorTyp typ = typAus(c.ganzzahl(X::typ));
    const double flaeche = c.zahl(X::flaeche);
    const bool inhaltManuell = c.wahr(X::inhaltManuell);
    return std::make_unique<TSolaranlageKollektorElement>(toolsObject, typ, flaeche, inhaltManuell,
                                                          c.zahl(X::inhalt), einsatzbereich);
}

QString TSolaranlageKollektorElement::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::typ, int(typ));
    TVizuruz::addXML(xml, X::flaeche, flaeche, 9);
    TVizuruz::addXML(xml, X::inhaltManuell, inhaltManuell);
    TVizuruz::addXML(xml, X::inhalt, getInhalt(), 9);
    return TVizuruz::xmlTag(X::kollektorElement, xml, false);
}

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

double TSolaranlageKollektorElement::getInhalt() const {
    return inhaltManuell ? inhalt : berechneInhalt(typ, flaeche);
}

t_DialogueForPermission TSolaranlageKollektorElement::setTyp(t_enumKollektorTyp value) {
    typ = typAus(value);
    return keinDialog;
}

t_DialogueForPermission TSolaranlageKollektorElement::setInhaltManuell(bool value) {
    if (value != inhaltManuell) {
        if (value)
            inhalt = berechneInhalt(typ, flaeche);
        inhaltManuell = value;
    }
    return keinDialog;
}

t_DialogueForPermission TSolaranlageKollektorElement::setFlaeche(double value) {
    const t_DialogueForPermission D = checkGrenzen(
        GRENZEN_FLAECHE, value, 1, {580, QStringLiteral("Kollektorfläche")}, {777, QStringLiteral("m²")});
    if (!istGleich(value, flaeche, QUIRAN_EPS))
        flaeche = value;
    return D;
}

t_DialogueForPermission TSolaranlageKollektorElement::setInhalt(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_INHALT, value, 0, {1449, QStringLiteral("Inhalt")}, EINHEIT_LITER);
    if (!istGleich(value, inhalt, QUIRAN_EPS)) {
        inhalt = value;
        inhaltManuell = true;
    }
    return D;
}

// ---- Contents ----------------------------------------------------------------------------------------

const TSolaranlageSystem::Eingabewerte& TSolaranlageSystem::eingabewerte() {
    using S = TSolaranlageSystem;
    using W = t_SolaranlageInhaltsWerte;
    using E = Eingabewerte;
    const auto inhalt = [](QLatin1String tag, t_LocalizedString name) {
        t_Eingabewert w{tag, std::move(name), EINHEIT_LITER, {}, GRENZEN_INHALT};
        w.anzeige = 0;
        return w;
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
                       [](const S& s) {
                           return TVizuruz::listenXML(X::kollektoren, s.lstKollektoren,
                                                      &TSolaranlageKollektorElement::createXML);
                       }),
    };
    return tabelle;
}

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
    // An unreadable list loads as empty; the load tells the user before the loss can be saved.
    for (const TQuiranXmlLeser& feld : c.eintraege(X::kollektoren, X::kollektorElement, KOLLEKTOREN))
        system->lstKollektoren.push_back(
            TSolaranlageKollektorElement::loadXML(toolsObject, feld, einsatzbereich));
    return system;
}

void TSolaranlageSystem::addKollektorElement(t_enumKollektorTyp typ, double flaeche, bool inhaltManuell,
                                             double inhalt) {
    lstKollektoren.push_back(std::make_unique<TSolaranlageKollektorElement>(
        tools, typ, flaeche, inhaltManuell, inhalt, auslegenFuer));
}

void TSolaranlageSystem::addKollektorElement() {
    addKollektorElement(VERTIKAL, 0.0, false, 0.0);
}

void TSolaranlageSystem::deleteKollektorElement(int nr) {
    if (nr >= 0 && nr < anzahlKollektorElemente())
        lstKollektoren.erase(lstKollektoren.begin() + nr);
}

TSolaranlageKollektorElement* TSolaranlageSystem::getKollektorElement(int nr) const {
    return nr >= 0 && nr < anzahlKollektorElemente() ? lstKollektoren.at(size_t(nr)).get() : nullptr;
}

double TSolaranlageSystem::getKollektorflaeche(int rundeAufDecimals) const {
    double summe = 0.0;
    for (const auto& k : lstKollektoren)
        summe += gerundet(k->getFlaeche(), rundeAufDecimals);
    return summe;
}

double TSolaranlageSystem::getKollektorinhalt(int rundeAufDecimals, bool withFake) const {
    Q_UNUSED(withFake);
    double summe = 0.0;
    for (const auto& k : lstKollektoren)
        summe += gerundet(k->getInhalt(), rundeAufDecimals);
    return summe;
}

double TSolaranlageSystem::anlageninhalt(int rundeAufDecimals, bool withFake) const {
    double summe = gerundet(rohrleitungsinhalt, rundeAufDecimals) +
                   gerundet(uebertragerinhalt, rundeAufDecimals) +
                   gerundet(sonstigerInhalt, rundeAufDecimals);
    if (!withFake)
        summe += gerundet(pufferspeicher, rundeAufDecimals);
    return summe;
}

double TSolaranlageSystem::gesamtinhalt(int rundeAufDecimals) const {
    return anlageninhalt(rundeAufDecimals, false) + getKollektorinhalt(rundeAufDecimals);
}

t_DialogueForPermission TSolaranlageSystem::setRohrleitungsinhalt(double value) {
    const double ausLaengen = dnGesamtInhalt(arrLaengenBeiDNs);
    if (istGleich(value, ausLaengen, QUIRAN_EPS) && ausLaengen > GRENZEN_INHALT.Max)
        return keinDialog;
    return setzeWert(X::rohrleitungsinhalt, value);
}

void TSolaranlageSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    this->rohrleitungsinhalt = rohrleitungsinhalt;
}
