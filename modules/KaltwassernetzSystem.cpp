#include "modules/KaltwassernetzSystem.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/Wertregel.h"

#include <algorithm>

namespace {

namespace S = XmlSystem;
namespace K = XmlKaltwassernetz;

constexpr double MINDEST_VORLAGE_LITER = 3.0;
constexpr double STANDARD_VORLAGE_PROZENT = 0.5;

double gerundet(double wert, int stellen) {
    return stellen < 0 ? wert : rundeAufStellen(wert, stellen);
}

using T = TKaltwassernetzSystem;

} // namespace

const TKaltwassernetzSystem::Eingabewerte& TKaltwassernetzSystem::eingabewerte() {
    static const Eingabewerte tabelle{
        zahl(
            &T::verbraucher,
            inhaltswert(S::verbraucher, {3085, QStringLiteral("Verbraucher")},
                        {1942, QStringLiteral("Geben Sie den Inhalt der Verbraucher, z. B. der Kühlregister, "
                                              "in Litern ein.")})
                .beschriftet({589, QStringLiteral("Kühlregister/Verbraucher")}),
            &T::setVerbraucher),
        zahl(&T::rohrnetz,
             inhaltswert(K::rohrnetz, {894, QStringLiteral("Rohrnetz")},
                         {1941, QStringLiteral("Geben Sie den Inhalt des Rohrnetzes in Litern ein.")})
                 .beschriftet({1516, QStringLiteral("Rohrnetz")}),
             &T::setRohrnetz),
        zahl(&T::fernleitungen,
             inhaltswert(S::fernleitungen, {1550, QStringLiteral("Fernleitungen")},
                         {1943, QStringLiteral("Geben Sie den Inhalt der Fernleitungen in Litern ein oder "
                                               "ermitteln Sie ihn mit der Rohrtabelle.")}),
             &T::setFernleitungen),
        // The pipe list the long-distance content may be computed from.
        eingebettet(
            S::dnListe,
            [](const T& t) { return TSolaranlageRohrleitungen::createDnListeXML(t.arrLaengenBeiDNs); }),
        zahl(&T::pufferspeicher, inhaltswert(S::pufferspeicher, {857, QStringLiteral("Pufferspeicher")}),
             &T::setPufferspeicher),
        zahl(&T::sonstigerInhalt,
             inhaltswert(
                 S::sonstigerInhalt, {1519, QStringLiteral("Sonstiges")},
                 {1944, QStringLiteral("Geben Sie den Inhalt sonstiger Netzbestandteile in Litern ein.")}),
             &T::setSonstigerInhalt),
        // The sums, for other readers.
        abgeleitet(S::anlagenInhalt, [](const T& t) { return t.anlageninhalt(-1, false); }),
        abgeleitet(K::gesamterInhalt, [](const T& t) { return t.gesamterInhalt(-1); }),
        zahl(
            &T::wasservorlage,
            wasservorlagewert({1037, QStringLiteral("Wasservorlage")},
                              {1939, QStringLiteral("Geben Sie die gewünschte Wasservorlage der Druckhaltung "
                                                    "in % ein (nach DIN EN 12828 mindestens 0,5 %, jedoch "
                                                    "mindestens 3 Liter).")}),
            &T::setWasservorlage),
    };
    return tabelle;
}

t_Eingabewert TKaltwassernetzSystem::wasservorlagewert(t_LocalizedString name, t_LocalizedString hilfe) {
    return t_Eingabewert(K::wasservorlage, std::move(name), EINHEIT_PROZENT, std::move(hilfe),
                         GRENZEN_WASSERVORLAGE);
}

TKaltwassernetzSystem::TKaltwassernetzSystem(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                                             double verbraucherWert, double rohrnetzWert,
                                             double fernleitungenWert, double pufferspeicherWert,
                                             double sonstigerInhaltWert, double wasservorlageWert,
                                             const t_arrDNLaengen& laengen, bool ersterAufruf)
    : arrLaengenBeiDNs(laengen), auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    uebernimm({verbraucherWert, rohrnetzWert, fernleitungenWert, pufferspeicherWert, sonstigerInhaltWert,
               wasservorlageWert},
              ersterAufruf);
}

TKaltwassernetzSystem::~TKaltwassernetzSystem() = default;

std::unique_ptr<TKaltwassernetzSystem> TKaltwassernetzSystem::loadXML(TQuiranTools* toolsObject,
                                                                      const QString& xmlContent,
                                                                      bool starteAnwendung,
                                                                      t_enumProgrammteil einsatzbereich) {
    // The pipe list is read from the same element.
    const TQuiranXmlLeser c = TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, ELEMENT);
    const auto w = eingabewerte().lade(c);
    return std::make_unique<TKaltwassernetzSystem>(
        toolsObject, einsatzbereich, w.verbraucher, w.rohrnetz, w.fernleitungen, w.pufferspeicher,
        w.sonstigerInhalt, w.wasservorlage, TSolaranlageRohrleitungen::loadDnListe(c), starteAnwendung);
}

double TKaltwassernetzSystem::berEKKVolumenvorlage(const TQuiranTools* tools, double volumen) {
    Q_UNUSED(tools);
    if (!(volumen > 0.0) || volumen * STANDARD_VORLAGE_PROZENT / 100.0 >= MINDEST_VORLAGE_LITER)
        return STANDARD_VORLAGE_PROZENT;
    return MINDEST_VORLAGE_LITER * 100.0 / volumen;
}

t_Wertregel TKaltwassernetzSystem::vorlageRegel(const TQuiranTools* tools, double gesamtinhalt) {
    return {berEKKVolumenvorlage(tools, gesamtinhalt),
            [](const t_Regelbezug& b) {
                return QStringLiteral("%1 = max(%2 %; %3 l / %4)")
                    .arg(TQuiranBLL::getLocalizedString(1037, QStringLiteral("Wasservorlage"), b.tools),
                         zahlText(STANDARD_VORLAGE_PROZENT, 1), zahlText(MINDEST_VORLAGE_LITER, 0),
                         TQuiranBLL::getLocalizedString(1346, QStringLiteral("Gesamtinhalt"), b.tools));
            },
            {.tools = tools}};
}

double TKaltwassernetzSystem::vorgeschlageneWasservorlage(double gesamtinhalt) const {
    return std::clamp(berEKKVolumenvorlage(tools, gesamtinhalt), GRENZEN_WASSERVORLAGE.Min,
                      GRENZEN_WASSERVORLAGE.Max);
}

void TKaltwassernetzSystem::schlageWasservorlageVor(double zuwachs, t_DialogueForPermission& D) {
    // The new contents propose their reserve. One the user typed (other than the one proposed for the
    // contents before, which were zuwachs less) gives way to it, and that is told.
    const double gesamt = gesamterInhalt(-1);
    const t_Wertregel regel = vorlageRegel(tools, gesamt);
    const double vorher = wasservorlage;
    wasservorlage = std::clamp(regel.grenze, GRENZEN_WASSERVORLAGE.Min, GRENZEN_WASSERVORLAGE.Max);
    if (vorher == wasservorlage || istGleich(vorher, vorgeschlageneWasservorlage(gesamt - zuwachs), 1e-6))
        return;
    D = mitHinweis(
        D, verschobenHinweis(tools, eingabewerte().wert(K::wasservorlage), regel, vorher, wasservorlage));
}

t_DialogueForPermission TKaltwassernetzSystem::setzeInhalt(double& feld, double value, QLatin1String tag) {
    t_DialogueForPermission D = pruefeWert(tag, value);
    const double alt = feld;
    if (aendereWert(feld, value))
        schlageWasservorlageVor(value - alt, D);
    return D;
}

t_DialogueForPermission TKaltwassernetzSystem::setVerbraucher(double value) {
    return setzeInhalt(verbraucher, value, S::verbraucher);
}

t_DialogueForPermission TKaltwassernetzSystem::setRohrnetz(double value) {
    return setzeInhalt(rohrnetz, value, K::rohrnetz);
}

t_DialogueForPermission TKaltwassernetzSystem::setPufferspeicher(double value) {
    return setzeInhalt(pufferspeicher, value, S::pufferspeicher);
}

t_DialogueForPermission TKaltwassernetzSystem::setSonstigerInhalt(double value) {
    return setzeInhalt(sonstigerInhalt, value, S::sonstigerInhalt);
}

t_DialogueForPermission TKaltwassernetzSystem::setFernleitungen(double value) {
    const double ausLaengen = TSolaranlageRohrleitungen::dnGesamtInhalt(arrLaengenBeiDNs);
    if (istGleich(value, ausLaengen, QUIRAN_EPS) && istGroesser(ausLaengen, GRENZEN_INHALT.Max))
        return keinDialog;
    return setzeInhalt(fernleitungen, value, S::fernleitungen);
}

t_DialogueForPermission TKaltwassernetzSystem::setArrLaengenBeiDNs(const t_arrDNLaengen& value,
                                                                   double rohrleitungsinhalt) {
    arrLaengenBeiDNs = value;
    t_DialogueForPermission D;
    const double alt = fernleitungen;
    if (aendereWert(fernleitungen, rohrleitungsinhalt))
        schlageWasservorlageVor(rohrleitungsinhalt - alt, D);
    return D;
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
