#include "modules/KaltwassernetzTemperaturen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QColor>

namespace {

namespace X = XmlTemperaturen;
namespace K = XmlKaltwassernetz;

const t_LocalizedString EINHEIT_GRAD{743, QStringLiteral("°C")};
const t_LocalizedString UNTERSCHREITET{3191, QStringLiteral("Wert unterschreitet die Grenzen")};

} // namespace

TKaltwassernetzTemperaturen::TKaltwassernetzTemperaturen(TQuiranTools* toolsObject,
                                                         t_enumProgrammteil programmteil,
                                                         double frostschutzWert, double vorlaufWert,
                                                         double ruecklaufWert, double systemMinWert,
                                                         double systemMaxWert, bool ersterAufruf)
    : FProgrammteil(programmteil) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setFrostschutz(frostschutzWert);
        setVorlauf(vorlaufWert);
        setRuecklauf(ruecklaufWert);
        setSystemMin(systemMinWert);
        setSystemMax(systemMaxWert);
        return;
    }
    frostschutz = frostschutzWert;
    vorlauf = vorlaufWert;
    ruecklauf = ruecklaufWert;
    systemMin = systemMinWert;
    systemMax = systemMaxWert;
}

TKaltwassernetzTemperaturen::~TKaltwassernetzTemperaturen() = default;

std::unique_ptr<TKaltwassernetzTemperaturen>
TKaltwassernetzTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                     bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, XmlHeizung::temperaturen);
    return std::make_unique<TKaltwassernetzTemperaturen>(
        toolsObject, einsatzbereich, c.zahl(X::frostschutz), c.zahl(X::vorlauf), c.zahl(X::ruecklauf),
        c.zahl(K::systemMin), c.zahl(K::systemMax), starteAnwendung);
}

QString TKaltwassernetzTemperaturen::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::frostschutz, frostschutz, 9);
    TVizuruz::addXML(xml, X::vorlauf, vorlauf, 9);
    TVizuruz::addXML(xml, X::ruecklauf, ruecklauf, 9);
    TVizuruz::addXML(xml, K::systemMin, systemMin, 9);
    TVizuruz::addXML(xml, K::systemMax, systemMax, 9);
    TVizuruz::addXML(xml, X::ausdehnung, ausdehnung(), 9);
    return TVizuruz::xmlTag(XmlHeizung::temperaturen, xml, false);
}

t_Wertgrenzen TKaltwassernetzTemperaturen::grenzenVorlauf() const {
    return FProgrammteil == ERDWAERMEQUELLE ? GRENZEN_VORLAUF_ERDWAERME : GRENZEN_VORLAUF_KALTWASSER;
}

t_Wertgrenzen TKaltwassernetzTemperaturen::grenzenRuecklauf() const {
    return FProgrammteil == ERDWAERMEQUELLE ? GRENZEN_RUECKLAUF_ERDWAERME : GRENZEN_RUECKLAUF_KALTWASSER;
}

double TKaltwassernetzTemperaturen::frostgrenze() const {
    return gefrierpunkt(frostschutz / 100.0);
}

double TKaltwassernetzTemperaturen::ausdehnung() const {
    return TAusdehnungTemperaturen::ausdehnungsfaktor(systemMax, systemMin, frostschutz / 100.0) * 100.0;
}

void TKaltwassernetzTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, {{X::frostschutz, [this] { return frostschutz; }, GRENZEN_FROSTSCHUTZ,
                               [this](double v) { setFrostschutz(v); }},
                              {X::vorlauf, [this] { return vorlauf; }, grenzenVorlauf(),
                               [this](double v) { setVorlauf(v); }},
                              {X::ruecklauf, [this] { return ruecklauf; }, grenzenRuecklauf(),
                               [this](double v) { setRuecklauf(v); }},
                              {K::systemMin, [this] { return systemMin; }, GRENZEN_SYSTEM_MIN,
                               [this](double v) { setSystemMin(v); }},
                              {K::systemMax, [this] { return systemMax; }, GRENZEN_SYSTEM_MAX,
                               [this](double v) { setSystemMax(v); }}});
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setFrostschutz(double value) {
    t_DialogueForPermission D = checkGrenzen(
        GRENZEN_FROSTSCHUTZ, value, 0, {463, QStringLiteral("Frostschutz")}, {2846, QStringLiteral("%")});
    if (istGroesser(value, GRENZEN_FROSTSCHUTZ.Min) && istKleiner(value, MIN_FROSTSCHUTZ)) {
        value = MIN_FROSTSCHUTZ;
        D = setzeDialog(
            getLocalizedString(1190, QStringLiteral("Sie haben eine zu geringe Konzentration gewählt. "
                                                    "Aus Korrosionsschutzgründen wird eine "
                                                    "Mindestdosierung  von 25% Glycol empfohlen. "
                                                    "Dies entspricht einer Frostsicherheit von ca. "
                                                    "-13 °C")),
            true);
    }
    if (!istGleich(value, frostschutz, QUIRAN_EPS)) {
        frostschutz = value;
        setVorlauf(vorlauf);
    }
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setVorlauf(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(grenzenVorlauf(), value, 0, {1314, QStringLiteral("Vorlauftemperatur")}, EINHEIT_GRAD);
    const double grenze = frostgrenze();
    if (value < grenze)
        value = grenze;
    if (!istGleich(value, vorlauf, QUIRAN_EPS)) {
        vorlauf = value;
        setRuecklauf(ruecklauf);
        setSystemMin(systemMin);
    }
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setRuecklauf(double value) {
    t_DialogueForPermission D = checkGrenzen(grenzenRuecklauf(), value, 0,
                                             {1318, QStringLiteral("Rücklauftemperatur")}, EINHEIT_GRAD);
    if (istGroesser(vorlauf + MIN_SPREIZUNG, value)) {
        value = vorlauf + MIN_SPREIZUNG;
        D = setzeDialog(getLocalizedString(UNTERSCHREITET), true);
    }
    if (!istGleich(value, ruecklauf, QUIRAN_EPS)) {
        ruecklauf = value;
        setSystemMax(systemMax);
    }
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMin(double value) {
    t_DialogueForPermission D = checkGrenzen(
        GRENZEN_SYSTEM_MIN, value, 0, {842, QStringLiteral("Minimale Systemtemperatur")}, EINHEIT_GRAD);
    if (istGroesser(value, vorlauf)) {
        value = vorlauf;
        D = setzeDialog(getLocalizedString(1245, QStringLiteral("Ungültiger Wert")), true);
    }
    const double grenze = frostgrenze();
    if (value < grenze)
        value = grenze;
    if (!istGleich(value, systemMin, QUIRAN_EPS))
        systemMin = value;
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMax(double value) {
    t_DialogueForPermission D = checkGrenzen(
        GRENZEN_SYSTEM_MAX, value, 0, {841, QStringLiteral("Maximale Systemtemperatur")}, EINHEIT_GRAD);
    if (istGroesser(ruecklauf, value)) {
        value = ruecklauf;
        D = setzeDialog(getLocalizedString(UNTERSCHREITET), true);
    }
    if (!istGleich(value, systemMax, QUIRAN_EPS))
        systemMax = value;
    return D;
}

void TKaltwassernetzTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                            QRect& clientRect) const {
    const QColor rot(200, 3, 0);
    const QColor gruen(136, 186, 20);
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect,
        {QStringLiteral("temperaturen.bmp"), getLocalizedString(EINHEIT_GRAD), 125, systemMax, 10.0, 1.0},
        {{systemMin, rot, getLocalizedString(846, QStringLiteral("tsmin")), 0},
         {vorlauf - systemMin, gruen, getLocalizedString(2864, QStringLiteral("tvk")), 0},
         {ruecklauf - vorlauf, gruen, getLocalizedString(2865, QStringLiteral("trk")), 0},
         {systemMax - ruecklauf, rot, getLocalizedString(845, QStringLiteral("tsmax")), 0}});
}
