#include "modules/SolaranlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"

#include <QColor>
#include <QPainter>

#include <cmath>

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString EINHEIT_GRAD{743, QStringLiteral("°C")};
const t_LocalizedString EINHEIT_PROZENT{2846, QStringLiteral("%")};

// Fills the placeholders "%0.1n" of a text in order.
QString fuelleZahlen(QString text, std::initializer_list<double> zahlen) {
    static const QString platz = QStringLiteral("%0.1n");
    for (const double z : zahlen) {
        const qsizetype pos = text.indexOf(platz);
        if (pos < 0)
            break;
        text.replace(pos, platz.size(), zahlAnzeige(z, 1));
    }
    return text;
}

} // namespace

TSolaranlageTemperaturen::TSolaranlageTemperaturen(TQuiranTools* toolsObject, double stillstand,
                                                   double frostschutz, double minSystemtemperatur,
                                                   double verdampfungstemperatur, bool manualVerdampfung,
                                                   bool ersterAufruf)
    : manualVerdampfung(manualVerdampfung) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setStillstand(stillstand);
        setFrostschutz(frostschutz);
        setMinSystemtemperatur(minSystemtemperatur);
        setVerdampfungstemperatur(verdampfungstemperatur > 0.0 ? verdampfungstemperatur : this->stillstand);
        return;
    }
    this->stillstand = stillstand;
    this->frostschutz = frostschutz;
    this->minSystemtemperatur = minSystemtemperatur;
    this->verdampfungstemperatur = verdampfungstemperatur;
}

std::unique_ptr<TSolaranlageTemperaturen>
TSolaranlageTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                  t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, X::temperaturen);
    const double stillstand = c.zahl(X::stillstand);
    const double frostschutz = c.zahl(X::frostschutz);
    const double minSystemtemperatur = c.zahl(X::minSystemtemp);
    return std::make_unique<TSolaranlageTemperaturen>(toolsObject, stillstand, frostschutz,
                                                      minSystemtemperatur, c.zahl(X::verdampfung),
                                                      c.wahr(X::verdampfungManuell), starteAnwendung);
}

QString TSolaranlageTemperaturen::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::stillstand, stillstand, 9);
    TVizuruz::addXML(xml, X::frostschutz, frostschutz, 9);
    TVizuruz::addXML(xml, X::minSystemtemp, minSystemtemperatur, 9);
    TVizuruz::addXML(xml, X::verdampfung, verdampfungstemperatur, 9);
    TVizuruz::addXML(xml, X::verdampfungManuell, manualVerdampfung);
    return TVizuruz::xmlTag(X::temperaturen, xml, false);
}

QString TSolaranlageTemperaturen::getVerdampfungsart() const {
    if (!hasVerdampfung())
        return getLocalizedString(575, QStringLiteral("keine Verdampfung"));
    return fuelleZahlen(
        getLocalizedString(3185, QStringLiteral("Verdampfung zwischen %0.1n °C und %0.1n °C")),
        {verdampfungstemperatur, stillstand});
}

double TSolaranlageTemperaturen::ausdehnung() const {
    return TAusdehnungTemperaturen::ausdehnungsfaktor(verdampfungstemperatur, minSystemtemperatur,
                                                      frostschutz / 100.0, SOLARFLUID) *
           100.0;
}

t_DialogueForPermission TSolaranlageTemperaturen::setStillstand(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_STILLSTAND, value, 1,
                     {950, QStringLiteral("Max. collector temp. at system standstill")}, EINHEIT_GRAD);
    if (!istGleich(value, stillstand, QUIRAN_EPS)) {
        stillstand = value;
        setVerdampfungstemperatur(manualVerdampfung ? verdampfungstemperatur : value);
    }
    return D;
}

t_DialogueForPermission TSolaranlageTemperaturen::setVerdampfungstemperatur(double value) {
    t_DialogueForPermission D = checkGrenzen(GRENZEN_VERDAMPFUNG, value, 1,
                                             {864, QStringLiteral("Evaporation temperature")}, EINHEIT_GRAD);
    if (istGroesser(value, stillstand)) {
        value = stillstand;
        D = setzeDialog(
            getLocalizedString(3228, QStringLiteral("Die Verdampfungstemperatur darf nicht größer "
                                                    "als die Stillstandstemperatur sein.")),
            true);
    }
    if (!istGleich(value, verdampfungstemperatur, QUIRAN_EPS)) {
        verdampfungstemperatur = value;
        manualVerdampfung = !istGleich(stillstand, value, QUIRAN_EPS);
        const TSolaranlageBerechnung* m = tools ? tools->getSolaranlage() : nullptr;
        if (TSolaranlageDruecke* druecke = m ? m->getDruecke() : nullptr)
            druecke->wendeMindestbetriebAn();
    }
    return D;
}

t_DialogueForPermission TSolaranlageTemperaturen::setFrostschutz(double value) {
    t_DialogueForPermission D =
        checkGrenzen(GRENZEN_FROSTSCHUTZ, value, 1, {463, QStringLiteral("Frostschutz")}, EINHEIT_PROZENT);
    if (value > 0.0 && value < MIN_FROSTSCHUTZ) {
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
        setMinSystemtemperatur(minSystemtemperatur);
    }
    return D;
}

t_DialogueForPermission TSolaranlageTemperaturen::setMinSystemtemperatur(double value) {
    t_DialogueForPermission D = checkGrenzen({gefrierpunkt(frostschutz / 100.0), MAX_SYSTEMTEMPERATUR}, value,
                                             1, {646, QStringLiteral("min. system temp")}, EINHEIT_GRAD);
    const double m = std::min(stillstand, verdampfungstemperatur);
    if (istGroesser(value, m)) {
        value = m;
        D = setzeDialog(
            getLocalizedString(3398, QStringLiteral("Die minimale Systemtemperatur darf nicht größer "
                                                    "als die Sillstands- und die "
                                                    "Verdampfungstemperatur sein!")),
            true);
    }
    if (!istGleich(value, minSystemtemperatur, QUIRAN_EPS))
        minSystemtemperatur = value;
    return D;
}

void TSolaranlageTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                         QRect& clientRect) const {
    // The blue bar fills the scale up to the lowest temperature, below 0 where that is.
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect,
        {QStringLiteral("temperaturen.bmp"), getLocalizedString(EINHEIT_GRAD), 125, stillstand, 10.0, 1.0},
        {{minSystemtemperatur, QColor(0x11, 0x5B, 0xB0), QString(), 0},
         {stillstand - minSystemtemperatur, QColor(0xC8, 0x03, 0x00),
          getLocalizedString(846, QStringLiteral("tsmin")), 0}});
}
