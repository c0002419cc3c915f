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

TSolaranlageSystem::TSolaranlageSystem(TQuiranTools* toolsObject, double rohrleitungsinhalt,
                                       const t_arrDNLaengen& arrLaengenBeiDNs, double uebertragerinhalt,
                                       double pufferspeicher, double sonstigerInhalt,
                                       t_enumProgrammteil auslegenFuer, bool ersterAufruf)
    : arrLaengenBeiDNs(arrLaengenBeiDNs), auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setRohrleitungsinhalt(rohrleitungsinhalt);
        setUebertragerinhalt(uebertragerinhalt);
        setPufferspeicher(pufferspeicher);
        setSonstigerInhalt(sonstigerInhalt);
        return;
    }
    this->rohrleitungsinhalt = rohrleitungsinhalt;
    this->uebertragerinhalt = uebertragerinhalt;
    this->pufferspeicher = pufferspeicher;
    this->sonstigerInhalt = sonstigerInhalt;
}

TSolaranlageSystem::~TSolaranlageSystem() = default;

std::unique_ptr<TSolaranlageSystem> TSolaranlageSystem::loadXML(TQuiranTools* toolsObject,
                                                                const QString& xmlContent,
                                                                bool starteAnwendung,
                                                                t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, X::system);
    const double rohrleitungsinhalt = c.zahl(X::rohrleitungsinhalt);
    const t_arrDNLaengen laengen = loadDnListe(c);
    const double uebertragerinhalt = c.zahl(X::uebertragerinhalt);
    const double pufferspeicher = c.zahl(X::pufferspeicher);
    auto system = std::make_unique<TSolaranlageSystem>(
        toolsObject, rohrleitungsinhalt, laengen, uebertragerinhalt, pufferspeicher,
        c.zahl(X::sonstigerInhalt), einsatzbereich, starteAnwendung);
    // An unreadable list loads as empty; the load tells the user before the loss can be saved.
    for (const TQuiranXmlLeser& feld : c.eintraege(X::kollektoren, X::kollektorElement, KOLLEKTOREN))
        system->lstKollektoren.push_back(
            TSolaranlageKollektorElement::loadXML(toolsObject, feld, einsatzbereich));
    return system;
}

QString TSolaranlageSystem::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::kollektorinhalt, getKollektorinhalt(-1), 9);
    TVizuruz::addXML(xml, X::kollektorflaeche, getKollektorflaeche(-1), 9);
    TVizuruz::addXML(xml, X::rohrleitungsinhalt, rohrleitungsinhalt, 9);
    TVizuruz::addXML(xml, X::pufferspeicher, pufferspeicher, 9);
    TVizuruz::addXML(xml, X::sonstigerInhalt, sonstigerInhalt, 9);
    TVizuruz::addXML(xml, X::uebertragerinhalt, uebertragerinhalt, 9);
    xml += createDnListeXML(arrLaengenBeiDNs);
    QString felder;
    for (const auto& k : lstKollektoren)
        felder += k->createXML();
    xml += TVizuruz::xmlTag(X::kollektoren, felder, false);
    return TVizuruz::xmlTag(X::system, xml, false);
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

t_DialogueForPermission TSolaranlageSystem::setzeInhalt(double& feld, double value,
                                                        const t_LocalizedString& name) {
    const t_DialogueForPermission D = checkGrenzen(GRENZEN_INHALT, value, 0, name, EINHEIT_LITER);
    if (!istGleich(value, feld, QUIRAN_EPS))
        feld = value;
    return D;
}

t_DialogueForPermission TSolaranlageSystem::setSonstigerInhalt(double value) {
    return setzeInhalt(sonstigerInhalt, value, {937, QStringLiteral("Sonstiges")});
}

t_DialogueForPermission TSolaranlageSystem::setPufferspeicher(double value) {
    return setzeInhalt(pufferspeicher, value, {857, QStringLiteral("Pufferspeicher")});
}

t_DialogueForPermission TSolaranlageSystem::setUebertragerinhalt(double value) {
    // Its limit message names the heat exchanger's content, not the pipes'.
    return setzeInhalt(uebertragerinhalt, value, {2988, QStringLiteral("Wärmeübertragerinhalt")});
}

t_DialogueForPermission TSolaranlageSystem::setRohrleitungsinhalt(double value) {
    const double ausLaengen = dnGesamtInhalt(arrLaengenBeiDNs);
    if (istGleich(value, ausLaengen, QUIRAN_EPS) && ausLaengen > GRENZEN_INHALT.Max)
        return keinDialog;
    return setzeInhalt(rohrleitungsinhalt, value, {1630, QStringLiteral("Rohrleitungsinhalt")});
}

void TSolaranlageSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    this->rohrleitungsinhalt = rohrleitungsinhalt;
}
