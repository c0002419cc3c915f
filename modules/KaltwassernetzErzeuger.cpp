#include "modules/KaltwassernetzErzeuger.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

namespace E = XmlErzeuger;
namespace K = XmlKaltwassernetz;

const std::array<t_LocalizedString, ANZAHL_KALTWASSER_ERZEUGERTYPEN> TYP_TEXTE{{
    {2855, QStringLiteral("Kältemaschine")},
    {2856, QStringLiteral("Kühlturm")},
    {3217, QStringLiteral("Wärmeübertrager")},
}};

// Capacity of each spring-loaded safety valve in MW at 1, 2, ..., 10 bar response pressure.
struct FederSV {
    const char* code;
    std::array<double, 10> mw;
};
constexpr std::array<FederSV, 6> FEDER_SV{{
    {"SVF12", {1.43, 2.03, 2.48, 2.86, 3.20, 3.50, 3.78, 4.05, 4.29, 4.53}},
    {"SVF34", {2.41, 3.41, 4.18, 4.82, 5.40, 5.91, 6.39, 6.83, 7.24, 7.63}},
    {"SVF1", {3.66, 5.18, 6.35, 7.32, 8.20, 8.98, 9.70, 10.36, 10.99, 11.58}},
    {"SVF114", {4.64, 6.56, 8.04, 9.27, 10.38, 11.37, 12.28, 13.13, 13.92, 14.67}},
    {"SVF112", {6.92, 9.39, 12.00, 13.84, 15.50, 16.97, 18.33, 19.60, 20.78, 21.90}},
    {"SVF2", {8.94, 12.65, 15.50, 17.87, 20.04, 21.93, 23.68, 25.33, 26.86, 28.30}},
}};
constexpr double PSV_MIN = 1.0;
constexpr double PSV_MAX = 10.0;

// The polynomial of degree 9 through the ten points (k + 1 bar, mw[k]), evaluated at psv (Lagrange form).
double kurve(const std::array<double, 10>& mw, double psv) {
    double summe = 0.0;
    for (size_t k = 0; k < mw.size(); ++k) {
        const double xk = double(k) + 1.0;
        double l = 1.0;
        for (size_t j = 0; j < mw.size(); ++j)
            if (j != k)
                l *= (psv - (double(j) + 1.0)) / (xk - (double(j) + 1.0));
        summe += mw[k] * l;
    }
    return summe;
}

// A pressure outside the table is read at its nearest end: beyond it the polynomial of degree 9 swings
// far away from any real valve.
double imBereich(double psv) {
    return std::clamp(psv, PSV_MIN, PSV_MAX);
}

t_TSB zwischengefaess(double vn, double psv, const QString& text) {
    t_TSB tsb;
    tsb.ArtikelNr = TAusdehnungErzeugerElement::getTSBArtikelnr(vn, psv, tsb.Anzahl, tsb.Groesse);
    tsb.Bezeichnung = QStringLiteral("%1 %2").arg(text, QStringLiteral("V"));
    return tsb;
}

const TKaltwassernetzBerechnung* kaltwassernetz(const TQuiranTools* tools) {
    return kaltwassernetzDesProjekts(tools);
}

} // namespace

t_LocalizedString kaltwasserErzeugertypText(int typ) {
    if (typ < 0 || typ >= ANZAHL_KALTWASSER_ERZEUGERTYPEN)
        return keinText;
    return TYP_TEXTE.at(size_t(typ));
}

// ---- One generator ----------------------------------------------------------------------------------

const TKaltwassernetzErzeugerElement::Eingabewerte& TKaltwassernetzErzeugerElement::eingabewerte() {
    using El = TKaltwassernetzErzeugerElement;
    static const Eingabewerte tabelle{
        // The type is kept as stored, even outside the known kinds; only its text is looked up checked.
        auswahl(
            &El::typ, E::typ, +[](int i) { return static_cast<t_enumKaltwasserErzeugertyp>(i); }),
        ganzzahl(
            &El::leistung,
            t_Eingabewert(E::leistung, {607, QStringLiteral("Leistung")}, EINHEIT_KW, {}, {0.0, 1000000.0})
                .angezeigt(0),
            [](El& e, double v) { return e.setLeistung(doubleToIntSafe(v)); }),
        zahl(&El::inhalt, inhaltswert(E::inhalt, {540, QStringLiteral("Inhalt")}), &El::setInhalt),
    };
    return tabelle;
}

TKaltwassernetzErzeugerElement::TKaltwassernetzErzeugerElement(TQuiranTools* toolsObject,
                                                               t_enumProgrammteil auslegenFuer,
                                                               t_enumKaltwasserErzeugertyp typWert,
                                                               int leistungWert, double inhaltWert,
                                                               bool ersterAufruf)
    : auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    uebernimm({.inhalt = inhaltWert, .leistung = leistungWert, .typ = typWert}, ersterAufruf);
}

TKaltwassernetzErzeugerElement::~TKaltwassernetzErzeugerElement() = default;

std::unique_ptr<TKaltwassernetzErzeugerElement>
TKaltwassernetzErzeugerElement::aus(const t_KaltwassernetzErzeugerWerte& w, const t_Listeneintrag& e) {
    return std::make_unique<TKaltwassernetzErzeugerElement>(e.tools, e.teil, w.typ, w.leistung, w.inhalt,
                                                            e.starteAnwendung);
}

QString TKaltwassernetzErzeugerElement::getTypText() const {
    return getLocalizedString(kaltwasserErzeugertypText(typ));
}

t_DialogueForPermission TKaltwassernetzErzeugerElement::setInhalt(double value) {
    t_DialogueForPermission D = pruefeWert(E::inhalt, value);
    const double alt = inhalt;
    if (aendereWert(inhalt, value)) {
        // The network's contents grew by the difference: a reserve typed there gives way, told here.
        if (const TKaltwassernetzBerechnung* netz = kaltwassernetz(tools))
            if (TKaltwassernetzSystem* system = netz->getSystem())
                system->schlageWasservorlageVor(value - alt, D);
    }
    return D;
}

double TKaltwassernetzErzeugerElement::kapazitaetFSV(const QString& ventil, double psv) {
    if (std::isnan(psv))
        return 0.0;
    for (const FederSV& sv : FEDER_SV)
        if (ventil == QLatin1String(sv.code))
            return kurve(sv.mw, imBereich(psv));
    return 0.0;
}

QString TKaltwassernetzErzeugerElement::berechneFSV(double kw, double psv) {
    if (std::isnan(kw) || std::isnan(psv))
        return QString();
    const double P = kw / 1000.0;
    for (const FederSV& sv : FEDER_SV)
        if (kurve(sv.mw, imBereich(psv)) >= P)
            return QLatin1String(sv.code);
    return QString();
}

double TKaltwassernetzErzeugerElement::eTSBNennvolumen() const {
    const TKaltwassernetzBerechnung* netz = kaltwassernetz(tools);
    if (auslegenFuer != KALTWASSERNETZ || !netz || !netz->getTemperaturen())
        return 0.0;
    return inhalt * 0.005;
}

t_TSB TKaltwassernetzErzeugerElement::eTSBArtikelnummer(double psv) const {
    return zwischengefaess(eTSBNennvolumen(), psv, getLocalizedString(2219, QStringLiteral("Zwischengefäß")));
}

// ---- The list ---------------------------------------------------------------------------------------

TKaltwassernetzErzeuger::TKaltwassernetzErzeuger(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                                                 bool einzelabsicherungWert, TListe liste, bool ersterAufruf)
    : einzelabsicherung(einzelabsicherungWert), erzeugerList(std::move(liste)), auslegenFuer(auslegenFuer) {
    Q_UNUSED(ersterAufruf);
    addObj(toolsObject);
    if (erzeugerList.empty())
        addErzeugerElement();
}

TKaltwassernetzErzeuger::~TKaltwassernetzErzeuger() = default;

std::unique_ptr<TKaltwassernetzErzeuger> TKaltwassernetzErzeuger::loadXML(TQuiranTools* toolsObject,
                                                                          const QString& xmlContent,
                                                                          bool ersterAufruf,
                                                                          t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, E::erzeuger);
    const bool einzeln = c.wahr(E::einzelabsicherung);
    return std::make_unique<TKaltwassernetzErzeuger>(
        toolsObject, einsatzbereich, einzeln,
        TKaltwassernetzErzeugerElement::loadXML(toolsObject, c, ersterAufruf, einsatzbereich), ersterAufruf);
}

QString TKaltwassernetzErzeuger::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, E::einzelabsicherung, einzelabsicherung);
    xml += TKaltwassernetzErzeugerElement::listenXML(erzeugerList);
    TVizuruz::addXML(xml, K::gesamtLeistung, gesamtLeistung());
    TVizuruz::addXML(xml, K::gesamtInhalt, gesamtInhalt(-1), 9);
    return TVizuruz::xmlTag(E::erzeuger, xml, false);
}

void TKaltwassernetzErzeuger::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    TKaltwassernetzErzeugerElement::pruefeListe(erzeugerList, bereich);
}

void TKaltwassernetzErzeuger::addErzeugerElement() {
    addErzeugerElement(KUEHLMASCHINE, 0, 0.0);
}

void TKaltwassernetzErzeuger::addErzeugerElement(t_enumKaltwasserErzeugertyp typ, int leistung,
                                                 double inhalt) {
    erzeugerList.push_back(
        std::make_unique<TKaltwassernetzErzeugerElement>(tools, auslegenFuer, typ, leistung, inhalt, true));
}

void TKaltwassernetzErzeuger::deleteErzeugerElement(int nr) {
    TKaltwassernetzErzeugerElement::loesche(erzeugerList, nr);
}

TKaltwassernetzErzeugerElement* TKaltwassernetzErzeuger::getErzeugerElement(int nr) const {
    return TKaltwassernetzErzeugerElement::element(erzeugerList, nr);
}

int TKaltwassernetzErzeuger::gesamtLeistung() const {
    return TKaltwassernetzErzeugerElement::summe(erzeugerList, &TKaltwassernetzErzeugerElement::getLeistung);
}

int TKaltwassernetzErzeuger::mindestLeistung() const {
    return TKaltwassernetzErzeugerElement::kleinster(erzeugerList,
                                                     &TKaltwassernetzErzeugerElement::getLeistung);
}

double TKaltwassernetzErzeuger::gesamtInhalt(int rundeAufDecimals) const {
    return TKaltwassernetzErzeugerElement::summe(erzeugerList, &TKaltwassernetzErzeugerElement::getInhalt,
                                                 rundeAufDecimals);
}

t_DialogueForPermission TKaltwassernetzErzeuger::darfBereichVerlassen(bool& darfVerlassen,
                                                                      bool& permissionIfNecessary) const {
    return TKaltwassernetzErzeugerElement::frageVorVerlassen(
        erzeugerList, [](const TKaltwassernetzErzeugerElement& e) { return e.getLeistung() <= 0; },
        getLocalizedString(1262, QStringLiteral("Mindestens eine Kältemaschine hat keine "
                                                "Leistung! Wollen Sie trotzdem fortfahren?")),
        darfVerlassen, permissionIfNecessary);
}

double TKaltwassernetzErzeuger::eTSBNennvolumen() const {
    const TKaltwassernetzBerechnung* netz = kaltwassernetz(tools);
    if (auslegenFuer != KALTWASSERNETZ || !netz || !netz->getSystem() || !netz->getTemperaturen())
        return 0.0;
    double volumen = netz->getSystem()->anlageninhalt(-1, false);
    if (!einzelabsicherung)
        volumen += gesamtInhalt(-1);
    return volumen * 0.005;
}

t_TSB TKaltwassernetzErzeuger::eTSBArtikelnummer(double psv) const {
    return zwischengefaess(eTSBNennvolumen(), psv,
                           getLocalizedString(1011, QStringLiteral("Vorschaltgefäß")));
}
