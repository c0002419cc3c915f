#include "modules/KaltwassernetzSystem.h"

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"

namespace {

namespace S = XmlSystem;
namespace K = XmlKaltwassernetz;

const t_LocalizedString EINHEIT_LITER{615, QStringLiteral("Liter")};
constexpr double MINDEST_VORLAGE_LITER = 3.0;
constexpr double STANDARD_VORLAGE_PROZENT = 0.5;

double gerundet(double wert, int stellen) {
    return stellen < 0 ? wert : rundeAufStellen(wert, stellen);
}

} // namespace

TKaltwassernetzSystem::TKaltwassernetzSystem(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                                             double verbraucherWert, double rohrnetzWert,
                                             double fernleitungenWert, double pufferspeicherWert,
                                             double sonstigerInhaltWert, double wasservorlageWert,
                                             const t_arrDNLaengen& laengen, bool ersterAufruf)
    : arrLaengenBeiDNs(laengen), auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setVerbraucher(verbraucherWert);
        setRohrnetz(rohrnetzWert);
        setFernleitungen(fernleitungenWert);
        setPufferspeicher(pufferspeicherWert);
        setSonstigerInhalt(sonstigerInhaltWert);
        setWasservorlage(wasservorlageWert);
        return;
    }
    verbraucher = verbraucherWert;
    rohrnetz = rohrnetzWert;
    fernleitungen = fernleitungenWert;
    pufferspeicher = pufferspeicherWert;
    sonstigerInhalt = sonstigerInhaltWert;
    wasservorlage = wasservorlageWert;
}

TKaltwassernetzSystem::~TKaltwassernetzSystem() = default;

std::unique_ptr<TKaltwassernetzSystem> TKaltwassernetzSystem::loadXML(TQuiranTools* toolsObject,
                                                                      const QString& xmlContent,
                                                                      bool starteAnwendung,
                                                                      t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, XmlHeizung::system);
    return std::make_unique<TKaltwassernetzSystem>(
        toolsObject, einsatzbereich, c.zahl(S::verbraucher), c.zahl(K::rohrnetz), c.zahl(S::fernleitungen),
        c.zahl(S::pufferspeicher), c.zahl(S::sonstigerInhalt), c.zahl(K::wasservorlage),
        TSolaranlageRohrleitungen::loadDnListe(c), starteAnwendung);
}

QString TKaltwassernetzSystem::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, S::verbraucher, verbraucher, 9);
    TVizuruz::addXML(xml, K::rohrnetz, rohrnetz, 9);
    TVizuruz::addXML(xml, S::fernleitungen, fernleitungen, 9);
    xml += TSolaranlageRohrleitungen::createDnListeXML(arrLaengenBeiDNs);
    TVizuruz::addXML(xml, S::pufferspeicher, pufferspeicher, 9);
    TVizuruz::addXML(xml, S::sonstigerInhalt, sonstigerInhalt, 9);
    TVizuruz::addXML(xml, S::anlagenInhalt, anlageninhalt(-1, false), 9);
    TVizuruz::addXML(xml, K::gesamterInhalt, gesamterInhalt(-1), 9);
    TVizuruz::addXML(xml, K::wasservorlage, wasservorlage, 9);
    return TVizuruz::xmlTag(XmlHeizung::system, xml, false);
}

double TKaltwassernetzSystem::berEKKVolumenvorlage(const TQuiranTools* tools, double volumen) {
    Q_UNUSED(tools);
    if (!(volumen > 0.0) || volumen * STANDARD_VORLAGE_PROZENT / 100.0 >= MINDEST_VORLAGE_LITER)
        return STANDARD_VORLAGE_PROZENT;
    return MINDEST_VORLAGE_LITER * 100.0 / volumen;
}

void TKaltwassernetzSystem::schlageWasservorlageVor() {
    setWasservorlage(berEKKVolumenvorlage(tools, gesamterInhalt(-1)));
}

t_DialogueForPermission TKaltwassernetzSystem::setzeInhalt(double& feld, double value,
                                                           const t_LocalizedString& text) {
    const t_DialogueForPermission D = checkGrenzen(GRENZEN_INHALT, value, 0, text, EINHEIT_LITER);
    if (!istGleich(value, feld, QUIRAN_EPS)) {
        feld = value;
        schlageWasservorlageVor();
    }
    return D;
}

t_DialogueForPermission TKaltwassernetzSystem::setVerbraucher(double value) {
    return setzeInhalt(verbraucher, value, {3085, QStringLiteral("Verbraucher")});
}

t_DialogueForPermission TKaltwassernetzSystem::setRohrnetz(double value) {
    return setzeInhalt(rohrnetz, value, {894, QStringLiteral("Rohrnetz")});
}

t_DialogueForPermission TKaltwassernetzSystem::setPufferspeicher(double value) {
    return setzeInhalt(pufferspeicher, value, {857, QStringLiteral("Pufferspeicher")});
}

t_DialogueForPermission TKaltwassernetzSystem::setSonstigerInhalt(double value) {
    return setzeInhalt(sonstigerInhalt, value, {1519, QStringLiteral("Sonstiges")});
}

t_DialogueForPermission TKaltwassernetzSystem::setFernleitungen(double value) {
    const double ausLaengen = TSolaranlageRohrleitungen::dnGesamtInhalt(arrLaengenBeiDNs);
    if (istGleich(value, ausLaengen, QUIRAN_EPS) && istGroesser(ausLaengen, GRENZEN_INHALT.Max))
        return keinDialog;
    return setzeInhalt(fernleitungen, value, {1550, QStringLiteral("Rohrleitungen")});
}

t_DialogueForPermission TKaltwassernetzSystem::setWasservorlage(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_WASSERVORLAGE, value, 1, {1037, QStringLiteral("Wasservorlage")},
                     {2846, QStringLiteral("%")});
    wasservorlage = value;
    return D;
}

void TKaltwassernetzSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    if (!istGleich(rohrleitungsinhalt, fernleitungen, QUIRAN_EPS)) {
        fernleitungen = rohrleitungsinhalt;
        schlageWasservorlageVor();
    }
}

double TKaltwassernetzSystem::anlageninhalt(int rundeAufDecimals, bool fakeInhalt) const {
    double summe = gerundet(verbraucher, rundeAufDecimals) + gerundet(rohrnetz, rundeAufDecimals) +
                   gerundet(fernleitungen, rundeAufDecimals) + gerundet(sonstigerInhalt, rundeAufDecimals);
    if (!fakeInhalt)
        summe += gerundet(pufferspeicher, rundeAufDecimals);
    return summe;
}

double TKaltwassernetzSystem::gesamterInhalt(int rundeAufDecimals) const {
    double summe = anlageninhalt(rundeAufDecimals, false);
    if (auslegenFuer != KALTWASSERNETZ)
        return summe;
    if (const TKaltwassernetzBerechnung* netz = kaltwassernetzDesProjekts(tools))
        if (const TKaltwassernetzErzeuger* erzeuger = netz->getErzeuger())
            summe += erzeuger->gesamtInhalt(rundeAufDecimals);
    return summe;
}
