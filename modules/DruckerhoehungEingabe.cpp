#include "modules/DruckerhoehungEingabe.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/DruckerhoehungDruecke.h"

#include <algorithm>

namespace X = XmlDruckerhoehung;

const TDruckerhoehungEingabe::Eingabewerte& TDruckerhoehungEingabe::eingabewerte() {
    using D = TDruckerhoehungEingabe;
    // A choice stored as its ordinal, taken as it stands (its readers check it), set through its setter.
    const auto wahl = []<class E>(E t_DruckerhoehungEingabeWerte::*m, QLatin1String tag,
                                  t_DialogueForPermission (D::*setzen)(E)) {
        return auswahl(
            m, tag, [](int wert) { return static_cast<E>(wert); },
            [setzen](D& d, double v) { return (d.*setzen)(static_cast<E>(int(v))); });
    };
    static const Eingabewerte tabelle{
        ganzzahl(&D::pumpenanzahl,
                 t_Eingabewert(X::pumpenanzahl, {859, QStringLiteral("Pumpenanzahl (inkl. Reserve)")},
                               keinText,
                               {2011, QStringLiteral("Geben Sie die Anzahl der Pumpen (inkl. Reservepumpe) "
                                                     "der Druckerhöhungsanlage an.")},
                               t_Wertgrenzen{2.0, 9.0})
                     .angezeigt(0),
                 &D::setPumpenanzahl),
        zahl(&D::volumenstrom,
             t_Eingabewert(
                 X::volumenstrom, {1606, QStringLiteral("Volumenstrom")}, {2307, QStringLiteral("m³/h")},
                 {2012, QStringLiteral("Geben Sie den maximalen bzw. den Nennvolumenstrom (ohne eine "
                                       "eventuelle Reservepumpe) der Druckerhöhungsanlage in m³/h "
                                       "an.")},
                 t_Wertgrenzen{0.5, 1000.0})
                 .beschriftet({636, QStringLiteral("Maximaler Volumenstrom der Druckerhöhungsanlage")}),
             &D::setVolumenstrom),
        wahl(&D::pumpenleistung, X::pumpenleistung, &D::setPumpenleistung),
        wahl(&D::pumpenregelung, X::pumpenregelung, &D::setPumpenregelung),
        ganzzahl(&D::anschlussleitungGewaehlt, t_Eingabewert(X::anschlussleitungGewaehlt),
                 [](D& d, double v) { return d.setAnschlussleitungGewaehlt(int(v)); }),
        schalter(&D::zuleitungUnmittelbar, X::zuleitungUnmittelbar, &D::setZuleitungUnmittelbar),
        wahl(&D::berechnungsart, X::berechnungsart, &D::setBerechnungsart),
        // Kept also while it is not the basis, so that switching back finds it again.
        zahl(&D::bevorratungsmenge,
             t_Eingabewert(X::bevorratungsmenge, {312, QStringLiteral("Puffervolumen")}, EINHEIT_LITER, {},
                           t_Wertgrenzen{1.0, 10000.0})
                 .angezeigt(0),
             [](D& d, double v) { return d.setBevorratungsmenge(v, true); }),
    };
    return tabelle;
}

const std::array<t_rohrDNs, ANZAHL_ROHR_DNS> rohrDNs = {{
    {QLatin1String("DN 25"), {1886, QStringLiteral("DN 25")}},
    {QLatin1String("DN 32"), {1887, QStringLiteral("DN 32")}},
    {QLatin1String("DN 40"), {1888, QStringLiteral("DN 40")}},
    {QLatin1String("DN 50"), {1889, QStringLiteral("DN 50")}},
    {QLatin1String("DN 65"), {1891, QStringLiteral("DN 65")}},
    {QLatin1String("DN 80"), {1892, QStringLiteral("DN 80")}},
    {QLatin1String("DN 100"), {1893, QStringLiteral("DN 100")}},
    {QLatin1String("DN 125"), {1894, QStringLiteral("DN 125")}},
    {QLatin1String("DN 150"), {1895, QStringLiteral("DN 150")}},
    {QLatin1String("DN 200"), {1896, QStringLiteral("DN 200")}},
    {QLatin1String("DN 250"), {1897, QStringLiteral("DN 250")}},
}};

TDruckerhoehungEingabe::TDruckerhoehungEingabe(TQuiranTools* toolsObject, int pumpenanzahl,
                                               double volumenstrom,
                                               t_enumDruckerhoehungPumpenleistung pumpenleistung,
                                               t_enumDruckerhoehungPumpenregelung pumpenregelung,
                                               int anschlussleitungGewaehlt, bool zuleitungUnmittelbar,
                                               t_enumDruckerhoehungBerechnungsart berechnungsart,
                                               double bevorratungsmenge, bool ersterAufruf) {
    this->pumpenanzahl = pumpenanzahl;
    this->volumenstrom = volumenstrom;
    this->pumpenleistung = pumpenleistung;
    this->zuleitungUnmittelbar = zuleitungUnmittelbar;
    addObj(toolsObject);
    if (ersterAufruf) {
        setAnschlussleitungGewaehlt(anschlussleitungGewaehlt);
        setPumpenregelung(pumpenregelung);
        setBerechnungsart(berechnungsart);
        setBevorratungsmenge(bevorratungsmenge, true);
        return;
    }
    this->anschlussleitungGewaehlt = anschlussleitungGewaehlt;
    this->pumpenregelung = pumpenregelung;
    this->berechnungsart = berechnungsart;
    this->bevorratungsmenge = bevorratungsmenge;
}

std::unique_ptr<TDruckerhoehungEingabe> TDruckerhoehungEingabe::loadXML(TQuiranTools* toolsObject,
                                                                        const QString& xmlContent,
                                                                        bool starteAnwendung,
                                                                        t_enumProgrammteil einsatzbereich) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, DRUCKERHOEHUNG, xmlContent);
    return std::make_unique<TDruckerhoehungEingabe>(toolsObject, w.pumpenanzahl, w.volumenstrom,
                                                    w.pumpenleistung, w.pumpenregelung,
                                                    w.anschlussleitungGewaehlt, w.zuleitungUnmittelbar,
                                                    w.berechnungsart, w.bevorratungsmenge, starteAnwendung);
}

double TDruckerhoehungEingabe::getBevorratungsmenge(bool forSaving) const {
    return forSaving || isBevorratungsmengeRelevant() ? bevorratungsmenge : 0.0;
}

t_DialogueForPermission TDruckerhoehungEingabe::setBevorratungsmenge(double value, bool forSaving) {
    if (!forSaving && !isBevorratungsmengeRelevant())
        return keinDialog;
    const t_DialogueForPermission D = pruefeWert(X::bevorratungsmenge, value);
    aendereWert(bevorratungsmenge, value);
    return D;
}

t_DialogueForPermission TDruckerhoehungEingabe::setPumpenregelung(t_enumDruckerhoehungPumpenregelung value) {
    if (value == pumpenregelung)
        return keinDialog;
    pumpenregelung = value;
    if (value == DREHZAHLGEREGELT)
        setBerechnungsart(SPEICHERVOLUMENVORGABE);
    return objDruecke ? objDruecke->folgeRegelung() : keinDialog;
}

t_DialogueForPermission TDruckerhoehungEingabe::setAnschlussleitungGewaehlt(int value) {
    anschlussleitungGewaehlt = std::clamp(value, 0, ANZAHL_ROHR_DNS - 1);
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungEingabe::setBerechnungsart(t_enumDruckerhoehungBerechnungsart value) {
    berechnungsart = pumpenregelung == DREHZAHLGEREGELT && value == DIN1988 ? SPEICHERVOLUMENVORGABE : value;
    return keinDialog;
}

double TDruckerhoehungEingabe::ermittleLeistungZuLeistungsart(t_enumDruckerhoehungPumpenleistung value) {
    switch (value) {
    case BIS4KW:
        return 20.0;
    case AB4KW:
        return 15.0;
    case AB15KW:
        return 10.0;
    }
    return 0.0;
}

QString TDruckerhoehungEingabe::translateRohrDN(const TQuiranTools* tools, int index) {
    if (index < 0 || index >= ANZAHL_ROHR_DNS)
        return QString();
    return getLocalizedString(rohrDNs[std::size_t(index)].translation, tools);
}
