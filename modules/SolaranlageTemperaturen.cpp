#include "modules/SolaranlageTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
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

// What the lowest system temperature may be with any share of antifreeze: the freezing point falls with
// the share.
t_Wertgrenzen grenzenMinSystemtemperatur() {
    return {gefrierpunkt(frostschutzwert(X::frostschutz, {}).grenzen.Max / 100.0),
            TSolaranlageTemperaturen::MAX_SYSTEMTEMPERATUR};
}

} // namespace

const TSolaranlageTemperaturen::Eingabewerte& TSolaranlageTemperaturen::eingabewerte() {
    using T = TSolaranlageTemperaturen;
    static const Eingabewerte tabelle{
        zahl(&T::stillstand,
             t_Eingabewert(X::stillstand, {950, QStringLiteral("Max. collector temp. at system standstill")},
                           EINHEIT_GRAD, {2038, QStringLiteral("Hilfetext Stillstandstemp.")},
                           GRENZEN_STILLSTAND)
                 .beschriftet({950, QStringLiteral("Stillstandstemperatur")}),
             &T::setStillstand),
        zahl(&T::frostschutz,
             // Its limit message and page row show a decimal.
             frostschutzwert(X::frostschutz, {2083, QStringLiteral("Hilfetext Frostschutz")}).angezeigt(1),
             &T::setFrostschutz),
        // Declared down to the freezing point of the richest mixture; the setter keeps it above the
        // freezing point of the mixture in use.
        zahl(&T::minSystemtemperatur,
             {X::minSystemtemp,
              {646, QStringLiteral("min. system temp")},
              EINHEIT_GRAD,
              {2050, QStringLiteral("Minimum temperature of the system medium.")},
              grenzenMinSystemtemperatur()},
             &T::setMinSystemtemperatur),
        vorschlag(&T::verdampfungstemperatur,
                  {X::verdampfung,
                   {864, QStringLiteral("Evaporation temperature")},
                   EINHEIT_GRAD,
                   {},
                   {100.0, 220.0}},
                  &T::setVerdampfungstemperatur),
        vonHand(&T::verdampfungstemperatur, X::verdampfungManuell),
    };
    return tabelle;
}

TSolaranlageTemperaturen::TSolaranlageTemperaturen(TQuiranTools* toolsObject, double stillstand,
                                                   double frostschutz, double minSystemtemperatur,
                                                   double verdampfungstemperatur, bool manualVerdampfung,
                                                   bool ersterAufruf) {
    this->verdampfungstemperatur.manuell = manualVerdampfung;
    addObj(toolsObject);
    t_SolaranlageTemperaturWerte w{.stillstand = stillstand,
                                   .frostschutz = frostschutz,
                                   .minSystemtemperatur = minSystemtemperatur,
                                   .verdampfungstemperatur = {verdampfungstemperatur, manualVerdampfung}};
    // A template without an evaporation temperature above 0 takes the standstill temperature; both have
    // the same limits, so it is the standstill temperature as set.
    if (ersterAufruf && !(verdampfungstemperatur > 0.0))
        w.verdampfungstemperatur = stillstand;
    uebernimm(w, ersterAufruf);
}

std::unique_ptr<TSolaranlageTemperaturen>
TSolaranlageTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                  t_enumProgrammteil einsatzbereich) {
    const t_SolaranlageTemperaturWerte w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TSolaranlageTemperaturen>(toolsObject, w.stillstand, w.frostschutz,
                                                      w.minSystemtemperatur, w.verdampfungstemperatur,
                                                      w.verdampfungstemperatur.manuell, starteAnwendung);
}

void TSolaranlageTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The evaporation temperature is sound before the antifreeze share's setter clamps the lowest system
    // temperature below it, and the share before the lowest system temperature, whose limit it sets.
    bringeInGrenzen(bereich, eingabewerte().grenzWerte(
                                 *this, {X::stillstand, X::verdampfung, X::frostschutz, X::minSystemtemp}));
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

TSolaranlageDruecke* TSolaranlageTemperaturen::druecke() const {
    const TSolaranlageBerechnung* m = tools ? tools->getSolaranlage() : nullptr;
    return m ? m->getDruecke() : nullptr;
}

void TSolaranlageTemperaturen::wendeDrueckeAn() {
    if (TSolaranlageDruecke* d = druecke())
        d->wendeMindestbetriebAn();
}

t_DialogueForPermission TSolaranlageTemperaturen::setStillstand(double value) {
    const TSolarFolgen folgen(tools, X::stillstand);
    const t_DialogueForPermission D = pruefeWert(X::stillstand, value);
    if (aendereWert(stillstand, value)) {
        // A typed evaporation temperature above the new standstill temperature comes down to it.
        if (verdampfungstemperatur.manuell && istGroesser(verdampfungstemperatur, value))
            verdampfungstemperatur.aendere(value, value);
        else if (!verdampfungstemperatur.manuell)
            verdampfungstemperatur = value;
        setMinSystemtemperatur(minSystemtemperatur);
        wendeDrueckeAn();
    }
    return folgen.melde(D);
}

t_DialogueForPermission TSolaranlageTemperaturen::setVerdampfungstemperatur(double value) {
    const TSolarFolgen folgen(tools, X::verdampfung, std::min(value, stillstand));
    t_DialogueForPermission D = pruefeWert(X::verdampfung, value);
    if (istGroesser(value, stillstand)) {
        value = stillstand;
        D = setzeDialog(
            getLocalizedString(3228, QStringLiteral("Die Verdampfungstemperatur darf nicht größer "
                                                    "als die Stillstandstemperatur sein.")),
            true);
    }
    // Typed as the standstill temperature it is derived again, and the pressures may lower it.
    verdampfungstemperatur.aendere(value, stillstand);
    setMinSystemtemperatur(minSystemtemperatur);
    wendeDrueckeAn();
    return folgen.melde(D);
}

void TSolaranlageTemperaturen::setzeVerdampfungDerDruecke(double value) {
    verdampfungstemperatur = value;
    setMinSystemtemperatur(minSystemtemperatur);
}

t_DialogueForPermission TSolaranlageTemperaturen::setFrostschutz(double value) {
    const TSolarFolgen folgen(tools, X::frostschutz);
    t_DialogueForPermission D = pruefeWert(X::frostschutz, value);
    TAusdehnungTemperaturen::hebeGlykolAufMindestmass(tools, value, D,
                                                      TAusdehnungTemperaturen::t_Glykolvergleich::GENAU);
    if (aendereWert(frostschutz, value)) {
        setMinSystemtemperatur(minSystemtemperatur);
        // The vapour pressure depends on the share: a derived p0 follows it.
        wendeDrueckeAn();
    }
    return folgen.melde(D);
}

t_DialogueForPermission TSolaranlageTemperaturen::setMinSystemtemperatur(double value) {
    const TSolarFolgen folgen(tools, X::minSystemtemp);
    t_Eingabewert grenzen = eingabewerte().wert(X::minSystemtemp);
    grenzen.grenzen = {gefrierpunkt(frostschutz / 100.0), MAX_SYSTEMTEMPERATUR};
    t_DialogueForPermission D = pruefeGrenzen(tools, grenzen, value);
    const double m = std::min(stillstand, verdampfungstemperatur.wert);
    if (istGroesser(value, m)) {
        value = m;
        D = setzeDialog(
            getLocalizedString(3398, QStringLiteral("Die minimale Systemtemperatur darf nicht größer "
                                                    "als die Stillstands- und die "
                                                    "Verdampfungstemperatur sein!")),
            true);
    }
    aendereWert(minSystemtemperatur, value);
    return folgen.melde(D);
}

void TSolaranlageTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                         QRect& clientRect) const {
    // The blue bar fills the scale up to the lowest temperature, below 0 where that is.
    TAusdehnungDruecke::zeichnePegelbild(canvas, tools, fontSize, fontName, clientRect,
                                         TAusdehnungDruecke::temperaturskala(tools, stillstand),
                                         {{minSystemtemperatur, TAusdehnungDruecke::PEGEL_BLAU, QString(), 0},
                                          {stillstand - minSystemtemperatur, TAusdehnungDruecke::PEGEL_ROT,
                                           getLocalizedString(846, QStringLiteral("tsmin")), 0}});
}
