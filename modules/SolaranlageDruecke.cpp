#include "modules/SolaranlageDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageTemperaturen.h"

#include <QColor>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString EINHEIT_BAR{291, QStringLiteral("bar(ü)")};
// The lowest evaporation temperature: the lowering ends there.
constexpr double TIEFSTE_VERDAMPFUNG = 100.0;
// The least pressure ratio (pe + 1) / (p0 + 1) of a vessel.
constexpr double DRUCKVERHAELTNIS = 1.25;

} // namespace

bool istStatischMitPumpeErlaubt(double statisch, double pumpe) {
    return statisch + pumpe - 0.0001 <= 6.8;
}

double vorschlagAnsprechdruck(bool auchUnter6, double untergrenze, double p0) {
    const double s = DRUCKVERHAELTNIS * p0 + 0.25;
    const double c = istKleinerGleich(s, 4.5) ? s + 0.5 : s / 0.9;
    double q = istKleiner(untergrenze, c) ? c : untergrenze;
    q = std::floor(2.0 * q + 0.999999) / 2.0;
    if (istGroesserGleich(q, 6.0))
        q = std::floor(q + 0.5);
    else if (!auchUnter6)
        q = 6.0;
    return q;
}

TSolaranlageDruecke::TSolaranlageDruecke(TQuiranTools* toolsObject, const t_Werte& werte,
                                         t_enumProgrammteil auslegenFuer, bool ersterAufruf)
    : manualMindestbetrieb(werte.manualMindestbetrieb), manualAnsprech(werte.manualAnsprech),
      manualAnlagenend(werte.manualAnlagenend), expertenmodus(werte.expertenmodus),
      auslegenFuer(auslegenFuer) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setStatisch(werte.statisch);
        setDruckDiffUmwaelz(werte.druckDiffUmwaelz);
        // A template without p0 (or one that asks for too little) gets the one the vapour pressure of the
        // temperatures built before asks for.
        setMindestbetrieb(
            werte.mindestbetrieb > 0.0 ? werte.mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
        setAnsprech(werte.ansprech, false);
        setAnlagenend(TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer), true, true);
        manualMindestbetrieb = false;
        manualAnsprech = false;
        manualAnlagenend = false;
        return;
    }
    const auto null = [](double v) { return istGleich(v, 0.0, QUIRAN_EPS); };
    if (null(werte.statisch))
        setStatisch(werte.statisch);
    else
        statisch = werte.statisch;
    if (null(werte.druckDiffUmwaelz))
        setDruckDiffUmwaelz(werte.druckDiffUmwaelz);
    else
        druckDiffUmwaelz = werte.druckDiffUmwaelz;
    if (null(werte.mindestbetrieb))
        setMindestbetrieb(0.0, false, 1);
    else
        mindestbetrieb = werte.mindestbetrieb;
    if (null(werte.ansprech))
        setAnsprech(0.0, false);
    else
        ansprech = werte.ansprech;
    if (null(werte.anlagenend))
        setAnlagenend(TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer), true, true);
    else
        anlagenend = werte.anlagenend;
    manualMindestbetrieb = werte.manualMindestbetrieb;
    manualAnsprech = werte.manualAnsprech;
    manualAnlagenend = werte.manualAnlagenend;
}

std::unique_ptr<TSolaranlageDruecke> TSolaranlageDruecke::loadXML(TQuiranTools* toolsObject,
                                                                  const QString& xmlContent,
                                                                  bool starteAnwendung,
                                                                  t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, X::druecke);
    t_Werte w;
    w.statisch = c.zahl(X::statisch);
    w.druckDiffUmwaelz = c.zahl(X::druckdiffUmwaelz);
    w.mindestbetrieb = c.zahl(X::mindestbetrieb);
    w.ansprech = c.zahl(X::ansprech);
    w.anlagenend = c.zahl(X::anlagenend);
    w.expertenmodus = c.wahr(X::expertenmodus);
    w.manualMindestbetrieb = c.wahr(X::mindestbetriebManuell);
    w.manualAnsprech = c.wahr(X::ansprechManuell);
    w.manualAnlagenend = c.wahr(X::anlagenendManuell);
    return std::make_unique<TSolaranlageDruecke>(toolsObject, w, einsatzbereich, starteAnwendung);
}

QString TSolaranlageDruecke::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::statisch, statisch, 9);
    TVizuruz::addXML(xml, X::druckdiffUmwaelz, druckDiffUmwaelz, 9);
    TVizuruz::addXML(xml, X::mindestbetrieb, mindestbetrieb, 9);
    TVizuruz::addXML(xml, X::ansprech, ansprech, 9);
    TVizuruz::addXML(xml, X::anlagenend, anlagenend, 9);
    TVizuruz::addXML(xml, X::expertenmodus, expertenmodus);
    TVizuruz::addXML(xml, X::mindestbetriebManuell, manualMindestbetrieb);
    TVizuruz::addXML(xml, X::ansprechManuell, manualAnsprech);
    TVizuruz::addXML(xml, X::anlagenendManuell, manualAnlagenend);
    return TVizuruz::xmlTag(X::druecke, xml, false);
}

TSolaranlageTemperaturen* TSolaranlageDruecke::temperaturen() const {
    const TSolaranlageBerechnung* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getTemperaturen() : nullptr;
}

double TSolaranlageDruecke::verdampfungsdruck() const {
    const TSolaranlageTemperaturen* t = temperaturen();
    if (!t)
        return 0.0;
    return TAusdehnungDruecke::verdampfungsdruck(t->getVerdampfungstemperatur(), t->getFrostschutz() / 100.0);
}

double TSolaranlageDruecke::eSolarMindestbetriebsdruck(bool ignoreZuschlag) {
    const double z = ignoreZuschlag ? 0.0 : mindestbetriebZuschlag;
    double pv = verdampfungsdruck();
    const double summe = statisch + druckDiffUmwaelz + pv + z;
    if (summe > MAX_MINDESTBETRIEB + 0.00001) {
        senkeVerdampfungstemperatur(summe - MAX_MINDESTBETRIEB);
        pv = verdampfungsdruck();
    }
    return statisch + druckDiffUmwaelz + pv + z;
}

void TSolaranlageDruecke::senkeVerdampfungstemperatur(double um) {
    TSolaranlageTemperaturen* t = temperaturen();
    // The p0 that each lower step makes the temperatures apply asks for a lowering again: the running
    // one alone decides how far it goes.
    if (!t || senktVerdampfung)
        return;
    const QScopedValueRollback<bool> laeuft(senktVerdampfung, true);
    const double ziel = std::max(verdampfungsdruck() - um + 0.00001, 0.0);
    while (verdampfungsdruck() > ziel) {
        const double tAlt = t->getVerdampfungstemperatur();
        // At its lowest the fluid's vapour pressure may still be above the target (plain water at 100 °C
        // keeps about 0.013 bar): the lowering ends there.
        if (!istGroesser(tAlt, TIEFSTE_VERDAMPFUNG))
            break;
        t->setVerdampfungstemperatur(std::max(std::trunc((tAlt - 1.0) / 10.0) * 10.0, TIEFSTE_VERDAMPFUNG));
        if (!istKleiner(t->getVerdampfungstemperatur(), tAlt))
            break;
    }
}

bool TSolaranlageDruecke::pruefeAnsprechdruck(double& psv, double& pe) {
    psv = std::round(psv * 2.0) / 2.0;
    if (istGroesserGleich(psv, 6.0))
        psv = std::floor(psv + 0.5);
    pe = std::max(istGroesser(psv, 5.0) ? 0.9 * psv : psv - 0.5, 0.0);
    const double p0max = std::max((pe - 0.25) / DRUCKVERHAELTNIS, 0.0);
    const double grundlast = statisch + druckDiffUmwaelz + mindestbetriebZuschlag;
    if (istGroesser(p0max, grundlast - 0.0001)) {
        const double pv = verdampfungsdruck();
        if (istKleiner(p0max, grundlast + pv))
            senkeVerdampfungstemperatur(grundlast + pv - p0max);
        return true;
    }
    psv = vorschlagAnsprechdruck(true, 0.0, mindestbetrieb);
    return false;
}

t_DialogueForPermission TSolaranlageDruecke::ungueltigerWert() const {
    return setzeDialog(getLocalizedString(1245, QStringLiteral("Ungültiger Wert")), true);
}

void TSolaranlageDruecke::wendeMindestbetriebAn() {
    setMindestbetrieb(manualMindestbetrieb ? mindestbetrieb : eSolarMindestbetriebsdruck(false), false, 1);
}

void TSolaranlageDruecke::wendeAnsprechAn() {
    if (manualAnsprech)
        setAnsprech(ansprech, false);
    else
        setAnsprech(vorschlagAnsprechdruck(false, 0.0, mindestbetrieb), true);
}

void TSolaranlageDruecke::wendeAnlagenendAn() {
    setAnlagenend(manualAnlagenend ? anlagenend
                                   : TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer),
                  true, true);
}

t_DialogueForPermission TSolaranlageDruecke::setStatisch(double value) {
    t_DialogueForPermission D =
        checkGrenzen(GRENZEN_STATISCH, value, 1, {948, QStringLiteral("statischer Druck")}, EINHEIT_BAR);
    if (!istStatischMitPumpeErlaubt(value, druckDiffUmwaelz))
        return ungueltigerWert();
    if (!istGleich(value, statisch, QUIRAN_EPS)) {
        statisch = value;
        setMindestbetrieb(manualMindestbetrieb ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
    }
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setDruckDiffUmwaelz(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_DRUCKDIFF, value, 1,
                     {364, QStringLiteral("Pressure differential of the circulation pump")}, EINHEIT_BAR);
    if (istStatischMitPumpeErlaubt(statisch, value))
        druckDiffUmwaelz = value;
    setMindestbetrieb(manualMindestbetrieb ? mindestbetrieb : eSolarMindestbetriebsdruck(false), true, 1);
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setMindestbetrieb(double value, bool intern, int decimals) {
    t_DialogueForPermission D = checkGrenzen(GRENZEN_MINDESTBETRIEB, value, 1,
                                             {1355, QStringLiteral("Mindestbetriebsdruck")}, EINHEIT_BAR);
    const double m = eSolarMindestbetriebsdruck(!intern);
    if (istKleiner(value, m)) {
        const bool gesehen = decimals >= 0 && std::abs(value - m) < std::pow(10.0, -decimals) / 2.0;
        value = m;
        if (!gesehen)
            D = ungueltigerWert();
    }
    bool gespeichert = false;
    if (!istGleich(value, mindestbetrieb, QUIRAN_EPS)) {
        mindestbetrieb = value;
        manualMindestbetrieb = !istGleich(value, eSolarMindestbetriebsdruck(false), QUIRAN_EPS);
        gespeichert = true;
    }
    if (gespeichert || intern)
        wendeAnsprechAn();
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnsprech(double value, bool internCalculate) {
    t_DialogueForPermission D = checkGrenzen(
        GRENZEN_ANSPRECH, value, 1, {243, QStringLiteral("Ansprechdruck Sicherheitsventil")}, EINHEIT_BAR);
    if (internCalculate) {
        value = vorschlagAnsprechdruck(false, value, mindestbetrieb);
    } else {
        double pe = 0.0;
        if (!pruefeAnsprechdruck(value, pe))
            D = setzeDialog(
                getLocalizedString(1180, QStringLiteral("Der gewählte Ansprechdruck kann in diesem "
                                                        "System nicht erreicht werden.")),
                true);
        value = std::max(value, vorschlagAnsprechdruck(false, value, mindestbetrieb));
    }
    if (!istGleich(value, ansprech, QUIRAN_EPS)) {
        ansprech = value;
        manualAnsprech = !istGleich(value, vorschlagAnsprechdruck(false, 0.0, mindestbetrieb), QUIRAN_EPS);
    }
    wendeAnlagenendAn();
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setAnlagenend(double value, bool permissionIfNecessary,
                                                           bool internCalculate) {
    t_DialogueForPermission D = checkGrenzen(GRENZEN_ANLAGENEND, value, 1,
                                             {231, QStringLiteral("Installation end pressure")}, EINHEIT_BAR);
    const double e = TAusdehnungDruecke::eEnddruck(tools, ansprech, auslegenFuer);
    if (internCalculate && istGroesser(value, e))
        value = e;
    if (istKleiner(value, mindestbetrieb + 0.5)) {
        value = mindestbetrieb + 0.5;
        D = ungueltigerWert();
    }
    if (!internCalculate) {
        if (istGroesser(value, ansprech - 0.5)) {
            value = ansprech - 0.5;
            D = ungueltigerWert();
        }
        if (ansprech > 5.0 && istGroesser(value, 0.9 * ansprech) && istKleinerGleich(value, ansprech - 0.5) &&
            !permissionIfNecessary) {
            value = e;
            D = setzeDialog(
                getLocalizedString(
                    1273, QStringLiteral("Sie haben den vorgeschlagenen Anlagenenddruck Pe so geändert, "
                                         "daß die Forderungen der DIN 4807 T3 (Enddruck) in Verbindung "
                                         "mit der TRD 721 (Sicherheitsventile) nicht mehr exakt "
                                         "eingehalten werden können! Wollen Sie trotzdem weiter "
                                         "rechnen?")),
                false);
        }
    }
    if (!istGleich(value, anlagenend, QUIRAN_EPS)) {
        anlagenend = value;
        manualAnlagenend = !istGleich(e, value, QUIRAN_EPS);
    }
    return D;
}

t_DialogueForPermission TSolaranlageDruecke::setExpertenmodus(bool value) {
    expertenmodus = value;
    return keinDialog;
}

void TSolaranlageDruecke::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                    QRect& clientRect) const {
    TAusdehnungDruecke::zeichneDruckdiagramm(
        canvas, tools, fontSize, fontName, clientRect, ansprech,
        {{statisch, QColor(0xC8, 0x03, 0x00), {801, QStringLiteral("pst")}},
         {mindestbetrieb - statisch, QColor(0x11, 0x5B, 0xB0), {798, QStringLiteral("po")}},
         {anlagenend - mindestbetrieb, QColor(0x88, 0xBA, 0x14), {793, QStringLiteral("pe")}},
         {ansprech - anlagenend, QColor(0xC8, 0x03, 0x00), {802, QStringLiteral("psv")}}});
}
