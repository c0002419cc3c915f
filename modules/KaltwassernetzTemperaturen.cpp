#include "modules/KaltwassernetzTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QColor>

namespace {

namespace X = XmlTemperaturen;
namespace K = XmlKaltwassernetz;

// Where value lies below minimum it is raised to it, and D becomes the message that names the rule.
void hebeAn(const TQuiranTools* tools, double& value, double minimum, const QString& regel,
            t_DialogueForPermission& D) {
    if (istKleiner(value, minimum)) {
        value = minimum;
        D = regelDialog(tools, regel, minimum, 1, EINHEIT_GRAD);
    }
}

// A temperature below the mixture's freezing point f is raised to it, and D tells so, naming the symbol.
void hebeAufFrostgrenze(const TQuiranTools* tools, double f, double& value, const QString& symbol,
                        t_DialogueForPermission& D) {
    if (!istKleiner(value, f))
        return;
    value = f;
    D = regelDialog(tools,
                    symbol + QStringLiteral(" ≥ ") +
                        TQuiranBLL::getLocalizedString(10432, QStringLiteral("Gefrierpunkt"), tools),
                    f, 1, EINHEIT_GRAD, true);
}

using T = TKaltwassernetzTemperaturen;
using E = T::Eingabewerte;

// A temperature row: the freezing point and the 2 K above the flow give temperatures in tenths, which
// the page shows as they are stored, so that a value typed as shown is the stored one.
t_Eingabewert temperatur(QLatin1String tag, t_LocalizedString name, t_LocalizedString hilfe,
                         t_Wertgrenzen grenzen, t_LocalizedString beschriftung) {
    return t_Eingabewert(tag, std::move(name), EINHEIT_GRAD, std::move(hilfe), grenzen)
        .beschriftet(std::move(beschriftung));
}

// What differs between the parts: the limits of flow and return, and the help texts that name them.
struct t_Kreis {
    t_Wertgrenzen vorlauf;
    t_Wertgrenzen ruecklauf;
    t_LocalizedString hilfeVorlauf;
    t_LocalizedString hilfeRuecklauf;
};

E tabelle(const t_Kreis& kreis) {
    using W = t_KaltwassernetzTemperaturWerte;
    return E{
        E::zahl(&W::frostschutz,
                frostschutzwert(X::frostschutz,
                                {2083, QStringLiteral("Mixing ratio in percent for systems filled "
                                                      "with glycol/water mixtures. Admissible "
                                                      "values between 0 and 50 %.")}),
                &T::setFrostschutz),
        E::zahl(&W::vorlauf,
                temperatur(X::vorlauf, {1314, QStringLiteral("Vorlauftemperatur")}, kreis.hilfeVorlauf,
                           kreis.vorlauf, {1535, QStringLiteral("Vorlauftemperatur")})
                    .hilfeUnter({1009, QStringLiteral("Vorlauf")}),
                &T::setVorlauf),
        E::zahl(&W::ruecklauf,
                temperatur(X::ruecklauf, {1318, QStringLiteral("Rücklauftemperatur")}, kreis.hilfeRuecklauf,
                           kreis.ruecklauf, {1531, QStringLiteral("Rücklauftemperatur")})
                    .hilfeUnter({896, QStringLiteral("Rücklauf")}),
                &T::setRuecklauf),
        E::zahl(&W::systemMin,
                temperatur(K::systemMin, {842, QStringLiteral("Minimale Systemtemperatur")},
                           {1932, QStringLiteral("Geben Sie die niedrigste mögliche Temperatur des "
                                                 "Systemmediums ein (zulässige Werte zwischen -30 und 68 "
                                                 "°C)")},
                           T::GRENZEN_SYSTEM_MIN, {656, QStringLiteral("minimal")}),
                &T::setSystemMin),
        E::zahl(&W::systemMax,
                temperatur(K::systemMax, {841, QStringLiteral("Maximale Systemtemperatur")},
                           {1931, QStringLiteral("Geben Sie die höchste mögliche Temperatur des Mediums "
                                                 "ein, z. B. die Stillstandstemperatur des Netzes im "
                                                 "Sommer oder die Umgebungstemperatur (zulässige Werte "
                                                 "zwischen 10 und 70 °C)")},
                           {10.0, 70.0}, {634, QStringLiteral("maximal")}),
                &T::setSystemMax),
        // For other readers only.
        E::abgeleitet(X::ausdehnung, [](const T& t) { return t.ausdehnung(); }),
    };
}

} // namespace

const TKaltwassernetzTemperaturen::Eingabewerte&
TKaltwassernetzTemperaturen::eingabewerte(t_enumProgrammteil programmteil) {
    static const Eingabewerte kaltwasser = tabelle(
        {{-30.0, 68.0},
         {-28.0, 70.0},
         {1929, QStringLiteral("Geben Sie die Vorlauftemperatur des Kalt-/Kühlwasserkreises ein. (Mögliche "
                               "Werte zwischen -30 und 68 °C)")},
         {1930, QStringLiteral("Geben Sie die Rücklauftemperatur des Kalt-/Kühlwasserkreises ein (zulässige "
                               "Werte zwischen -28 und 70 °C).")}});
    static const Eingabewerte erdwaerme = tabelle(
        {{-10.0, 35.0},
         {-8.0, 37.0},
         {3399, QStringLiteral("Geben Sie die Vorlauftemperatur der Erdwärmequelle ein (zulässige Werte "
                               "zwischen -10 und 35 °C).")},
         {3400, QStringLiteral("Geben Sie die Rücklauftemperatur der Erdwärmequelle ein (zulässige Werte "
                               "zwischen -8 und 37 °C).")}});
    return programmteil == ERDWAERMEQUELLE ? erdwaerme : kaltwasser;
}

TKaltwassernetzTemperaturen::TKaltwassernetzTemperaturen(TQuiranTools* toolsObject,
                                                         t_enumProgrammteil programmteil,
                                                         double frostschutzWert, double vorlaufWert,
                                                         double ruecklaufWert, double systemMinWert,
                                                         double systemMaxWert, bool ersterAufruf)
    : FProgrammteil(programmteil) {
    addObj(toolsObject);
    uebernimm({frostschutzWert, vorlaufWert, ruecklaufWert, systemMinWert, systemMaxWert}, ersterAufruf);
}

TKaltwassernetzTemperaturen::~TKaltwassernetzTemperaturen() = default;

std::unique_ptr<TKaltwassernetzTemperaturen>
TKaltwassernetzTemperaturen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                     bool starteAnwendung, t_enumProgrammteil einsatzbereich) {
    const auto w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TKaltwassernetzTemperaturen>(toolsObject, einsatzbereich, w.frostschutz,
                                                         w.vorlauf, w.ruecklauf, w.systemMin, w.systemMax,
                                                         starteAnwendung);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::pruefe(QLatin1String tag, double& value) const {
    // The limits are whole degrees and percent: the message names them without the tenths the page shows.
    t_Eingabewert wert = eingabewerte(FProgrammteil).wert(tag);
    wert.anzeige = 0;
    return pruefeGrenzen(tools, wert, value);
}

TWertwaechter TKaltwassernetzTemperaturen::beobachteFolgen(QLatin1String eigener) const {
    // Every temperature of the page is the user's: one that another one moves is told.
    TWertwaechter w(tools);
    const auto& werte = eingabewerte(FProgrammteil);
    const QString frost = TQuiranBLL::getLocalizedString(10432, QStringLiteral("Gefrierpunkt"), tools);
    const struct {
        QLatin1String tag;
        const double* wert;
        QString hoch;
        QString runter;
    } temperaturen[] = {
        {X::vorlauf, &vorlauf, QStringLiteral("tvk ≥ ") + frost, QString()},
        {X::ruecklauf, &ruecklauf, QStringLiteral("trk ≥ tvk + %1").arg(zahlText(MIN_SPREIZUNG, 0)),
         QString()},
        {K::systemMin, &systemMin, QStringLiteral("tsmin ≥ ") + frost, QStringLiteral("tsmin ≤ tvk")},
        {K::systemMax, &systemMax, QStringLiteral("tsmax ≥ trk"), QString()},
    };
    for (const auto& t : temperaturen)
        if (t.tag != eigener)
            w.beobachte(
                true, werte.wert(t.tag), [p = t.wert] { return *p; },
                TWertwaechter::Regel([hoch = t.hoch, runter = t.runter](double vorher, double nachher) {
                    return nachher < vorher ? runter : hoch;
                }));
    return w;
}

double TKaltwassernetzTemperaturen::frostgrenze() const {
    return gefrierpunkt(frostschutz / 100.0);
}

double TKaltwassernetzTemperaturen::ausdehnung() const {
    return TAusdehnungTemperaturen::ausdehnungsfaktor(systemMax, systemMin, frostschutz / 100.0) * 100.0;
}

void TKaltwassernetzTemperaturen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, eingabewerte(FProgrammteil).grenzWerte(*this));
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setFrostschutz(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::frostschutz);
    t_DialogueForPermission D = pruefe(X::frostschutz, value);
    TAusdehnungTemperaturen::hebeGlykolAufMindestmass(
        tools, value, D, TAusdehnungTemperaturen::t_Glykolvergleich::MIT_TOLERANZ);
    if (aendereWert(frostschutz, value))
        setVorlauf(vorlauf);
    return folgen.melde(D);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setVorlauf(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::vorlauf);
    t_DialogueForPermission D = pruefe(X::vorlauf, value);
    hebeAufFrostgrenze(tools, frostgrenze(), value, QStringLiteral("tvk"), D);
    if (aendereWert(vorlauf, value)) {
        setRuecklauf(ruecklauf);
        setSystemMin(systemMin);
    }
    return folgen.melde(D);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setRuecklauf(double value) {
    const TWertwaechter folgen = beobachteFolgen(X::ruecklauf);
    t_DialogueForPermission D = pruefe(X::ruecklauf, value);
    hebeAn(tools, value, vorlauf + MIN_SPREIZUNG,
           QStringLiteral("trk ≥ tvk + %1").arg(zahlText(MIN_SPREIZUNG, 0)), D);
    if (aendereWert(ruecklauf, value))
        setSystemMax(systemMax);
    return folgen.melde(D);
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMin(double value) {
    t_DialogueForPermission D = pruefe(K::systemMin, value);
    if (istGroesser(value, vorlauf)) {
        value = vorlauf;
        D = regelDialog(tools, QStringLiteral("tsmin ≤ tvk"), vorlauf, 1, EINHEIT_GRAD);
    }
    hebeAufFrostgrenze(tools, frostgrenze(), value, QStringLiteral("tsmin"), D);
    aendereWert(systemMin, value);
    return D;
}

t_DialogueForPermission TKaltwassernetzTemperaturen::setSystemMax(double value) {
    t_DialogueForPermission D = pruefe(K::systemMax, value);
    hebeAn(tools, value, ruecklauf, QStringLiteral("tsmax ≥ trk"), D);
    aendereWert(systemMax, value);
    return D;
}

void TKaltwassernetzTemperaturen::drawImage(QPainter& canvas, int fontSize, const QString& fontName,
                                            QRect& clientRect) const {
    TAusdehnungDruecke::zeichnePegelbild(
        canvas, tools, fontSize, fontName, clientRect, TAusdehnungDruecke::temperaturskala(tools, systemMax),
        {{systemMin, TAusdehnungDruecke::PEGEL_ROT, getLocalizedString(846, QStringLiteral("tsmin")), 0},
         {vorlauf - systemMin, TAusdehnungDruecke::PEGEL_GRUEN,
          getLocalizedString(2864, QStringLiteral("tvk")), 0},
         {ruecklauf - vorlauf, TAusdehnungDruecke::PEGEL_GRUEN,
          getLocalizedString(2865, QStringLiteral("trk")), 0},
         {systemMax - ruecklauf, TAusdehnungDruecke::PEGEL_ROT,
          getLocalizedString(845, QStringLiteral("tsmax")), 0}});
}
