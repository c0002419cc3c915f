#include "modules/SolaranlageTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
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

// A temperature the lowering of the evaporation temperature can leave below the standstill temperature:
// a whole ten of °C from the lowest evaporation temperature up.
bool istGesenkteVerdampfung(double td, double stillstand) {
    return istKleiner(td, stillstand) && !istKleiner(td, TSolaranlageTemperaturen::GRENZEN_VERDAMPFUNG.Min) &&
           istGleich(td, std::round(td / 10.0) * 10.0, QUIRAN_EPS);
}

// p0 as the load tells it moved: its symbol, as its rule is written with it.
const t_Ladewert LADEWERT_PO{{798, QStringLiteral("po")}, EINHEIT_BAR, 1};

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
                   GRENZEN_VERDAMPFUNG},
                  &T::setVerdampfungstemperatur),
        vonHand(&T::verdampfungstemperatur, X::verdampfungManuell),
        // The same flag once more: its presence tells a file that keeps a temperature the pressures lowered
        // apart from a typed one (see loadXML).
        abgeleiteterSchalter(X::verdampfungGetippt,
                             [](const T& t) { return t.verdampfungstemperatur.manuell; }),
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
    const TQuiranXmlLeser c = TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, ELEMENT);
    t_SolaranlageTemperaturWerte w = eingabewerte().lade(c);
    // An older build lowered the evaporation temperature through its own setter, which takes every
    // temperature but the standstill temperature for a typed one: its file marks a temperature its
    // pressures lowered as typed. Such a file lacks the second flag, as does one of the build after it,
    // which marks only what the user typed. That lowering left whole tens of °C below the standstill
    // temperature, from 100 °C up, and only under a typed safety valve: such a figure is taken for the
    // program's, which follows the rule in force on opening (pruefeGeladeneVerdampfung); any other the
    // user typed.
    if (!starteAnwendung && w.verdampfungstemperatur.manuell && !c.hat(X::verdampfungGetippt) &&
        istGesenkteVerdampfung(w.verdampfungstemperatur, w.stillstand) &&
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, X::druecke)
            .wahr(X::ansprechManuell))
        w.verdampfungstemperatur.manuell = false;
    return std::make_unique<TSolaranlageTemperaturen>(toolsObject, w.stillstand, w.frostschutz,
                                                      w.minSystemtemperatur, w.verdampfungstemperatur,
                                                      w.verdampfungstemperatur.manuell, starteAnwendung);
}

void TSolaranlageTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    // The evaporation temperature is sound before the antifreeze share's setter clamps the lowest system
    // temperature below it, and the share before the lowest system temperature, whose limit it sets.
    bringeInGrenzen(bereich, eingabewerte().grenzWerte(
                                 *this, {X::stillstand, X::verdampfung, X::frostschutz, X::minSystemtemp}));
    // A share the setter would raise is raised, before the freezing point it gives binds tsmin.
    TAusdehnungTemperaturen::pruefeGeladenenGlykol(tools, bereich, X::frostschutz,
                                                   eingabewerte().wert(X::frostschutz), frostschutz);
    // Then the rules between them, as a typed value meets them, each move told with its rule.
    const auto melde = [&](QLatin1String tag, double gespeichert, double neu, const t_Regel& regel) {
        const t_Eingabewert& w = eingabewerte().wert(tag);
        meldeVerschobenenWert(tools, tag,
                              {.bereich = bereich,
                               .wert = {w.name, w.einheit, w.anzeige},
                               .gespeichert = gespeichert,
                               .neu = neu,
                               .regel = regel.text()});
    };
    const t_Regel stillstandsregel = regelVerdampfungStillstand();
    if (istGroesser(verdampfungstemperatur, stillstandsregel.grenze)) {
        const double td = verdampfungstemperatur;
        verdampfungstemperatur.aendere(stillstandsregel.grenze, stillstand);
        melde(X::verdampfung, td, verdampfungstemperatur, stillstandsregel);
    }
    const t_Regel unten = regelSystemtemperaturUnten();
    if (istKleiner(minSystemtemperatur, unten.grenze)) {
        const double tsmin = minSystemtemperatur;
        minSystemtemperatur = unten.grenze;
        melde(X::minSystemtemp, tsmin, minSystemtemperatur, unten);
    }
    const t_Regel oben = regelSystemtemperaturOben();
    if (istGroesser(minSystemtemperatur, oben.grenze)) {
        const double tsmin = minSystemtemperatur;
        minSystemtemperatur = oben.grenze;
        melde(X::minSystemtemp, tsmin, minSystemtemperatur, oben);
    }
}

void TSolaranlageTemperaturen::pruefeGeladeneVerdampfung(const t_LocalizedString& bereich) {
    // A derived temperature follows the rule in force, whatever the pressures left it at when the file
    // was written; a typed one stays. The pressures follow it as they would on the page, and a typed one
    // it moves is told as well.
    TSolaranlageDruecke* d = druecke();
    if (!d || verdampfungstemperatur.manuell ||
        istGleich(d->verdampfungFuer(d->getAnsprech(), d->isManualAnsprech()), verdampfungstemperatur,
                  QUIRAN_EPS))
        return;
    const double td = verdampfungstemperatur;
    struct t_Druck {
        QLatin1String tag;
        t_Ladewert wert;
        bool getippt;
        double vorher;
    };
    const t_Druck druecke[] = {
        {X::mindestbetrieb, LADEWERT_PO, d->isManualMindestbetrieb(), d->getMindestbetrieb()},
        {X::ansprech, TAusdehnungDruecke::LADEWERT_PSV, d->isManualAnsprech(), d->getAnsprech()},
        {X::anlagenend, TAusdehnungDruecke::LADEWERT_PE, d->isManualAnlagenend(), d->getAnlagenend()},
    };
    d->wendeMindestbetriebAn();
    const t_Eingabewert& w = eingabewerte().wert(X::verdampfung);
    meldeVerschobenenWert(tools, X::verdampfung,
                          {.bereich = bereich,
                           .wert = {w.name, w.einheit, w.anzeige},
                           .gespeichert = td,
                           .neu = verdampfungstemperatur,
                           .regel = d->regelVerdampfung(td).text()});
    for (const t_Druck& p : druecke) {
        if (!p.getippt)
            continue;
        const double neu = p.tag == X::mindestbetrieb ? d->getMindestbetrieb()
                           : p.tag == X::ansprech     ? d->getAnsprech()
                                                      : d->getAnlagenend();
        const t_Regel regel = p.tag == X::mindestbetrieb ? d->regelMindestbetrieb(false)
                              : p.tag == X::ansprech     ? d->regelAnsprech()
                              : neu > p.vorher           ? d->regelAnlagenendUnten()
                                                         : d->regelAnlagenendVentil();
        meldeVerschobenenWert(tools, p.tag,
                              {.bereich = bereich,
                               .wert = p.wert,
                               .gespeichert = p.vorher,
                               .neu = neu,
                               .regel = istGleich(neu, p.vorher, QUIRAN_EPS) ? QString() : regel.text()});
    }
}

QString TSolaranlageTemperaturen::getVerdampfungsart() const {
    if (!hasVerdampfung())
        return getLocalizedString(575, QStringLiteral("keine Verdampfung"));
    return fuelleZahlen(
        getLocalizedString(3185, QStringLiteral("Verdampfung zwischen %0.1n °C und %0.1n °C")),
        {verdampfungstemperatur, stillstand});
}

QString TSolaranlageTemperaturen::verdampfungsartSatz() const {
    if (!hasVerdampfung())
        return getLocalizedString(11250, QStringLiteral("Keine Verdampfung."));
    return getVerdampfungsart() + QLatin1Char('.');
}

t_Regel TSolaranlageTemperaturen::regelVerdampfungStillstand() const {
    return {stillstand,
            [](const t_Regelbezug& r) {
                return QStringLiteral("td ≤ ") +
                       getLocalizedString(eingabewerte().wert(X::stillstand).name, r.tools);
            },
            {.tools = tools}};
}

t_Regel TSolaranlageTemperaturen::regelSystemtemperaturUnten() const {
    // On the field's step above the freezing point, so that the field never shows a figure below it.
    return {rundeHochAufStellen(gefrierpunkt(frostschutz / 100.0),
                                eingabewerte().wert(X::minSystemtemp).eingabeStellen()),
            [](const t_Regelbezug& r) { return gefrierpunktRegel(QStringLiteral("tsmin"), r.tools); },
            {.tools = tools}};
}

t_Regel TSolaranlageTemperaturen::regelSystemtemperaturOben() const {
    return {std::min(stillstand, verdampfungstemperatur.wert),
            [](const t_Regelbezug&) { return QStringLiteral("tsmin ≤ td"); }};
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
        const t_Regel regel = regelVerdampfungStillstand();
        if (verdampfungstemperatur.manuell && istGroesser(verdampfungstemperatur, regel.grenze))
            verdampfungstemperatur.aendere(regel.grenze, stillstand);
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
    const t_Regel regel = regelVerdampfungStillstand();
    if (istGroesser(value, regel.grenze)) {
        value = regel.grenze;
        D = regelDialog(tools, regel.text(), regel.grenze, 1, EINHEIT_GRAD, true);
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
    t_DialogueForPermission D = pruefeWert(X::minSystemtemp, value);
    // Not below the freezing point of the mixture in use, nor above the evaporation temperature: each
    // moves the value onto its limit.
    const t_Regel unten = regelSystemtemperaturUnten();
    if (istKleiner(value, unten.grenze)) {
        value = unten.grenze;
        D = regelDialog(tools, unten.text(), unten.grenze, 1, EINHEIT_GRAD, true);
    }
    const t_Regel oben = regelSystemtemperaturOben();
    if (istGroesser(value, oben.grenze)) {
        value = oben.grenze;
        D = regelDialog(tools, oben.text(), oben.grenze, 1, EINHEIT_GRAD, true);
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
