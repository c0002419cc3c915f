#include "modules/ErdwaermequelleWaermepumpen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/Wertregel.h"

#include <algorithm>
#include <cmath>

namespace {

namespace W = XmlErdwaermequelle;
namespace E = XmlErzeuger;

// The content rule of the heating plant's generators that heat pumps follow (0.6 l per kW).
constexpr int INHALT_TYP_WAERMEPUMPE = 7;

const t_LocalizedString TEXT_VERDAMPFER{3356, QStringLiteral("Verdampferleistung")};
const t_LocalizedString TEXT_WAERMELEISTUNG{496, QStringLiteral("Wärmeleistung")};
const t_LocalizedString TEXT_LEISTUNGSKENNZAHL{3370, QStringLiteral("Leistungskennzahl")};

// The evaporator output that the COP limit c gives for the output Q: Qv = (1 − 1 / c) × Q, as its rule's
// limit with the rule written with the names of the page ("Verdampferleistung ≥ (1 − 1 / 3,0) ×
// Wärmeleistung"); mindestens: the lowest COP's, which the output sets from below, else the highest's.
double kennzahlGrenze(bool mindestens) {
    const t_Wertgrenzen& g = TErdwaermequelleWaermepumpenElement::GRENZEN_LEISTUNGSKENNZAHL;
    return mindestens ? g.Min : g.Max;
}

// The figures of the evaporator output on its page.
constexpr int STELLEN_VERDAMPFER = 1;

// The limit of an evaporator output on its page's 0.1 kW inside the COP range, so that the field shows the
// figure its message names and no figure beyond it. Where the range is narrower than a step (a tiny output)
// the limit stays as it is.
double verdampferGrenze(double heizleistung, bool mindestens) {
    const auto grenze = [heizleistung](bool unten) {
        const double c = kennzahlGrenze(unten);
        return heizleistung * (c - 1.0) / c;
    };
    const double gerundet = mindestens ? rundeHochAufStellen(grenze(true), STELLEN_VERDAMPFER)
                                       : rundeAbAufStellen(grenze(false), STELLEN_VERDAMPFER);
    const double ungerundet = grenze(mindestens);
    const bool passt =
        mindestens ? !istGroesser(gerundet, grenze(false)) : !istKleiner(gerundet, grenze(true));
    return passt ? gerundet : ungerundet;
}

t_Wertregel verdampferRegel(const TQuiranTools* tools, double heizleistung, bool mindestens) {
    return {verdampferGrenze(heizleistung, mindestens),
            [](const t_Regelbezug& b) {
                return QStringLiteral("%1 %2 (1 − 1 / %3) × %4")
                    .arg(TQuiranBLL::getLocalizedString(TEXT_VERDAMPFER, b.tools),
                         b.variante ? QStringLiteral("≥") : QStringLiteral("≤"),
                         zahlText(kennzahlGrenze(b.variante), 1),
                         TQuiranBLL::getLocalizedString(TEXT_WAERMELEISTUNG, b.tools));
            },
            {.tools = tools, .variante = mindestens}};
}

TErdwaermequelleSystem* systemDesProjekts(const TQuiranTools* tools) {
    const TErdwaermequelleBerechnung* m = erdwaermequelleDesProjekts(tools);
    return m ? m->getSystem() : nullptr;
}

} // namespace

// ---- One heat pump ---------------------------------------------------------------------------------

const TErdwaermequelleWaermepumpenElement::Eingabewerte& TErdwaermequelleWaermepumpenElement::eingabewerte() {
    using P = TErdwaermequelleWaermepumpenElement;
    // A file without a COP stems from before it was asked: its heat pumps are taken at the entered 4.0.
    const auto ohneKennzahl = [](const TQuiranXmlLeser& c) { return c.roh(W::leistungskennzahl).isEmpty(); };
    static const Eingabewerte tabelle{
        zahl(&P::FHeizleistung,
             {W::heizleistung, {496, QStringLiteral("Heat capacity")}, EINHEIT_KW, {}, {0.0, 1000000.0}},
             &P::setHeizleistung),
        zahl(&P::FLeistungskennzahl,
             {W::leistungskennzahl,
              {3370, QStringLiteral("Leistungskennzahl")},
              keinText,
              {},
              GRENZEN_LEISTUNGSKENNZAHL},
             &P::setLeistungskennzahl)
            .gelesen([ohneKennzahl](const TQuiranXmlLeser& c) {
                return ohneKennzahl(c) ? STANDARD_LEISTUNGSKENNZAHL : c.zahl(W::leistungskennzahl);
            }),
        schalter(&P::FKennzahlBekannt, W::kennzahlBekannt).gelesen([ohneKennzahl](const TQuiranXmlLeser& c) {
            return ohneKennzahl(c) || c.wahr(W::kennzahlBekannt) ? 1.0 : 0.0;
        }),
        zahl(&P::FVerdampferleistung, t_Eingabewert(W::verdampferleistung)),
        // The limit pass checks the content in use, and the one stored beside it.
        zahl(&P::FInhalt, inhaltswert(E::inhalt, {540, QStringLiteral("Content")}), &P::setInhalt)
            .geprueft(&P::getInhalt),
        schalter(&P::FInhaltBekannt, W::inhaltBekannt),
    };
    return tabelle;
}

TErdwaermequelleWaermepumpenElement::TErdwaermequelleWaermepumpenElement(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TErdwaermequelleWaermepumpenElement::~TErdwaermequelleWaermepumpenElement() = default;

void TErdwaermequelleWaermepumpenElement::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // A stored COP outside its limits is kept: the evaporator power may stand for it.
    bringeInGrenzen(bereich, eingabewerte().grenzWerte(*this, {W::heizleistung, E::inhalt}));
}

double TErdwaermequelleWaermepumpenElement::getVerdampferleistung() const {
    if (!FKennzahlBekannt)
        return FVerdampferleistung;
    const double H = FHeizleistung;
    const double cop = FLeistungskennzahl;
    if (!(cop > 0.0) || !(H >= 0.0))
        return 0.0;
    return H * (cop - 1.0) / cop;
}

double TErdwaermequelleWaermepumpenElement::getLeistungskennzahl() const {
    if (FKennzahlBekannt)
        return FLeistungskennzahl;
    const double H = FHeizleistung;
    const double E = FVerdampferleistung;
    // An evaporator power not below the output has no COP (a stored one may still be such).
    if (!(H >= 0.0) || !(E >= 0.0) || !(H - E > 0.0))
        return 0.0;
    return H / (H - E);
}

double TErdwaermequelleWaermepumpenElement::getInhalt() const {
    if (FInhaltBekannt)
        return FInhalt;
    return TAusdehnungErzeugerElement::berechneVolumen(INHALT_TYP_WAERMEPUMPE, FHeizleistung);
}

void TErdwaermequelleWaermepumpenElement::aktualisiereGewinnungssysteme() const {
    if (TErdwaermequelleSystem* system = systemDesProjekts(tools))
        system->aktualisiereNaeherungsweiseElements();
}

t_DialogueForPermission TErdwaermequelleWaermepumpenElement::setHeizleistung(double value) {
    t_DialogueForPermission D = pruefeWert(W::heizleistung, value);
    if (istGleich(value, FHeizleistung, QUIRAN_EPS))
        return D;
    FHeizleistung = value;
    if (FKennzahlBekannt) {
        setLeistungskennzahl(getLeistungskennzahl());
    } else {
        // The kept evaporator output gives the new output another COP: one outside the limits that a
        // typed COP keeps (an output no longer above the evaporator's among them, whose COP would be below
        // zero) moves the evaporator output to the nearest limit, and that is told with the rule. So does
        // an evaporator output of 0 that an output of 0 left, which would give the new output a COP of 1.
        for (const bool mindestens : {true, false}) {
            const t_Wertregel regel = verdampferRegel(tools, FHeizleistung, mindestens);
            if (mindestens ? istKleiner(FVerdampferleistung, regel.grenze)
                           : istGroesser(FVerdampferleistung, regel.grenze)) {
                FVerdampferleistung = regel.grenze;
                D = mitHinweis(D, verschobenText(tools, TEXT_VERDAMPFER, regel.text(), FVerdampferleistung,
                                                 genaueStellen(FVerdampferleistung, STELLEN_VERDAMPFER),
                                                 EINHEIT_KW));
            }
        }
    }
    aktualisiereGewinnungssysteme();
    return D;
}

t_DialogueForPermission TErdwaermequelleWaermepumpenElement::setLeistungskennzahl(double value) {
    // The range of the COP that heat-pump engineering knows, named as the page names the value: it has no
    // unit.
    t_DialogueForPermission D = keinDialog;
    const t_Wertgrenzen& g = GRENZEN_LEISTUNGSKENNZAHL;
    const QString name = getLocalizedString(TEXT_LEISTUNGSKENNZAHL);
    if (std::isnan(value) || istKleiner(value, g.Min)) {
        value = g.Min;
        D = grenzDialog(tools, name + QStringLiteral(" ≥"), g.Min, 1, keinText);
    } else if (istGroesser(value, g.Max)) {
        value = g.Max;
        D = grenzDialog(tools, name + QStringLiteral(" ≤"), g.Max, 1, keinText);
    }
    // A figure typed equal to the one the evaporator output gives is typed all the same: it stays when the
    // output changes.
    if (!istGleich(value, getLeistungskennzahl(), QUIRAN_EPS) || !FKennzahlBekannt) {
        FLeistungskennzahl = value;
        FKennzahlBekannt = true;
        aktualisiereGewinnungssysteme();
    }
    return D;
}

t_DialogueForPermission TErdwaermequelleWaermepumpenElement::setVerdampferleistung(double value,
                                                                                   bool internCalculate) {
    const double H = getHeizleistung();
    // Refused as a COP outside its limits is: the rule of the output's COP and its limit, which the value
    // takes and the message names.
    t_DialogueForPermission D = keinDialog;
    for (const bool mindestens : {true, false}) {
        const t_Wertregel regel = verdampferRegel(tools, H, mindestens);
        if (std::isnan(value) ||
            (mindestens ? istKleiner(value, regel.grenze) : istGroesser(value, regel.grenze))) {
            value = regel.grenze;
            D = regelDialog(tools, regel.text(), regel.grenze, STELLEN_VERDAMPFER, EINHEIT_KW);
            break;
        }
    }
    if (!internCalculate && !FKennzahlBekannt && istGleich(value, FVerdampferleistung, QUIRAN_EPS))
        return D;
    if (!D.haveToShow && istGroesserGleich(value, H)) {
        D = setzeDialog(
            getLocalizedString(
                3369, QStringLiteral("Die Verdampferleistung muss kleiner als die Heizleistung sein!")),
            true);
        value = istGleich(H, 0.0, QUIRAN_EPS) ? 0.0 : H - 0.1;
    }
    // Without a heating output no evaporator output gives a COP: a typed COP stays as it is, and with it
    // the evaporator output it gives an output typed later.
    if (D.haveToShow && FKennzahlBekannt && istGleich(H, 0.0, QUIRAN_EPS))
        return D;
    // While the COP is the entered value, the stored evaporator output is an old one: a figure typed equal
    // to it is typed all the same.
    if (aendereWert(FVerdampferleistung, value) || FKennzahlBekannt) {
        FKennzahlBekannt = false;
        aktualisiereGewinnungssysteme();
    }
    return D;
}

t_DialogueForPermission TErdwaermequelleWaermepumpenElement::setInhaltBekannt(bool value) {
    if (value && !FInhaltBekannt)
        FInhalt = getInhalt();
    FInhaltBekannt = value;
    return keinDialog;
}

t_DialogueForPermission TErdwaermequelleWaermepumpenElement::setKennzahlBekannt(bool value) {
    if (value == FKennzahlBekannt)
        return keinDialog;
    if (value)
        FLeistungskennzahl = getLeistungskennzahl();
    else
        FVerdampferleistung = getVerdampferleistung();
    FKennzahlBekannt = value;
    return keinDialog;
}

// ---- The list --------------------------------------------------------------------------------------

TErdwaermequelleWaermepumpen::TErdwaermequelleWaermepumpen(TQuiranTools* toolsObject,
                                                           t_enumProgrammteil auslegenFuer)
    : auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
}

TErdwaermequelleWaermepumpen::~TErdwaermequelleWaermepumpen() = default;

std::unique_ptr<TErdwaermequelleWaermepumpen>
TErdwaermequelleWaermepumpen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    auto liste = std::make_unique<TErdwaermequelleWaermepumpen>(toolsObject, einsatzbereich);
    const TQuiranXmlLeser inhalt =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, W::waermepumpen);
    liste->FPumpenList = TErdwaermequelleWaermepumpenElement::loadXMLList(toolsObject, inhalt,
                                                                          starteAnwendung, einsatzbereich);
    return liste;
}

QString TErdwaermequelleWaermepumpen::XML() const {
    return TVizuruz::xmlTag(W::waermepumpen, TErdwaermequelleWaermepumpenElement::listenXML(FPumpenList),
                            false);
}

void TErdwaermequelleWaermepumpen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    TErdwaermequelleWaermepumpenElement::pruefeListe(FPumpenList, bereich);
}

TErdwaermequelleWaermepumpenElement* TErdwaermequelleWaermepumpen::addPumpe() {
    FPumpenList.push_back(
        TErdwaermequelleWaermepumpenElement::loadXML(tools, QString(), false, auslegenFuer));
    return FPumpenList.back().get();
}

TErdwaermequelleWaermepumpenElement* TErdwaermequelleWaermepumpen::getElement(int index) const {
    return TErdwaermequelleWaermepumpenElement::element(FPumpenList, index);
}

bool TErdwaermequelleWaermepumpen::deleteElement(int index) {
    return TErdwaermequelleWaermepumpenElement::loesche(FPumpenList, index);
}

double TErdwaermequelleWaermepumpen::gesamtHeizleistung(int rundeAufDecimals) const {
    return TErdwaermequelleWaermepumpenElement::summe(
        FPumpenList, &TErdwaermequelleWaermepumpenElement::getHeizleistung, rundeAufDecimals);
}

double TErdwaermequelleWaermepumpen::gesamtVerdampferleistung(int rundeAufDecimals) const {
    return TErdwaermequelleWaermepumpenElement::summe(
        FPumpenList, &TErdwaermequelleWaermepumpenElement::getVerdampferleistung, rundeAufDecimals);
}

double TErdwaermequelleWaermepumpen::gesamtInhalt(int rundeAufDecimals) const {
    return TErdwaermequelleWaermepumpenElement::summe(
        FPumpenList, &TErdwaermequelleWaermepumpenElement::getInhalt, rundeAufDecimals);
}

double TErdwaermequelleWaermepumpen::mindestHeizleistung() const {
    return TErdwaermequelleWaermepumpenElement::kleinster(
        FPumpenList, &TErdwaermequelleWaermepumpenElement::getHeizleistung);
}

t_DialogueForPermission
TErdwaermequelleWaermepumpen::darfBereichVerlassen(bool& darfVerlassen, bool& permissionIfNecessary) const {
    return TErdwaermequelleWaermepumpenElement::frageVorVerlassen(
        FPumpenList,
        [](const TErdwaermequelleWaermepumpenElement& p) {
            return istKleinerGleich(p.getHeizleistung(), 0.0);
        },
        getLocalizedString(3368, QStringLiteral("Mindestens eine Wärmepumpe hat keine "
                                                "Leistung. Wollen Sie trotzdem weitermachen?")),
        darfVerlassen, permissionIfNecessary);
}

t_TSB TErdwaermequelleWaermepumpen::eTSBArtikelnummer(double psv) const {
    double vn = 0.0;
    if (auslegenFuer == ERDWAERMEQUELLE)
        if (const TErdwaermequelleSystem* system = systemDesProjekts(tools))
            vn = 0.005 * system->anlageninhalt(-1);
    t_TSB tsb;
    tsb.ArtikelNr = TAusdehnungErzeugerElement::getTSBArtikelnr(vn, psv, tsb.Anzahl, tsb.Groesse);
    tsb.Bezeichnung = QStringLiteral("%1 %2").arg(
        getLocalizedString(1011, QStringLiteral("Intermediate tank")), QStringLiteral("V"));
    return tsb;
}
