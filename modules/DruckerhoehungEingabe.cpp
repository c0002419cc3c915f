#include "modules/DruckerhoehungEingabe.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/DruckerhoehungDruecke.h"

#include <algorithm>

namespace {

namespace X = XmlDruckerhoehung;

constexpr t_Wertgrenzen GRENZEN_PUMPENANZAHL{2.0, 9.0};
constexpr t_Wertgrenzen GRENZEN_VOLUMENSTROM{0.5, 1000.0};
constexpr t_Wertgrenzen GRENZEN_BEVORRATUNGSMENGE{1.0, 10000.0};

} // namespace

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
                                               double bevorratungsmenge, bool ersterAufruf)
    : pumpenanzahl(pumpenanzahl), volumenstrom(volumenstrom), pumpenleistung(pumpenleistung),
      zuleitungUnmittelbar(zuleitungUnmittelbar) {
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
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, DRUCKERHOEHUNG, xmlContent, X::eingabe);
    return std::make_unique<TDruckerhoehungEingabe>(
        toolsObject, c.ganzzahl(X::pumpenanzahl), c.zahl(X::volumenstrom),
        static_cast<t_enumDruckerhoehungPumpenleistung>(c.ganzzahl(X::pumpenleistung)),
        static_cast<t_enumDruckerhoehungPumpenregelung>(c.ganzzahl(X::pumpenregelung)),
        c.ganzzahl(X::anschlussleitungGewaehlt), c.wahr(X::zuleitungUnmittelbar),
        static_cast<t_enumDruckerhoehungBerechnungsart>(c.ganzzahl(X::berechnungsart)),
        c.zahl(X::bevorratungsmenge), starteAnwendung);
}

QString TDruckerhoehungEingabe::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::pumpenanzahl, pumpenanzahl);
    TVizuruz::addXML(xml, X::volumenstrom, volumenstrom, 9);
    TVizuruz::addXML(xml, X::pumpenleistung, int(pumpenleistung));
    TVizuruz::addXML(xml, X::pumpenregelung, int(pumpenregelung));
    TVizuruz::addXML(xml, X::anschlussleitungGewaehlt, anschlussleitungGewaehlt);
    TVizuruz::addXML(xml, X::zuleitungUnmittelbar, zuleitungUnmittelbar);
    TVizuruz::addXML(xml, X::berechnungsart, int(berechnungsart));
    // Kept also while it is not the basis, so that switching back finds it again.
    TVizuruz::addXML(xml, X::bevorratungsmenge, bevorratungsmenge, 9);
    return TVizuruz::xmlTag(X::eingabe, xml, false);
}

double TDruckerhoehungEingabe::getBevorratungsmenge(bool forSaving) const {
    return forSaving || isBevorratungsmengeRelevant() ? bevorratungsmenge : 0.0;
}

void TDruckerhoehungEingabe::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich,
                    {{X::pumpenanzahl, [this] { return double(pumpenanzahl); }, GRENZEN_PUMPENANZAHL,
                      [this](double v) { setPumpenanzahl(doubleToIntSafe(v)); }},
                     {X::volumenstrom, [this] { return volumenstrom; }, GRENZEN_VOLUMENSTROM,
                      [this](double v) { setVolumenstrom(v); }},
                     {X::bevorratungsmenge, [this] { return bevorratungsmenge; }, GRENZEN_BEVORRATUNGSMENGE,
                      [this](double v) { setBevorratungsmenge(v, true); }}});
}

t_DialogueForPermission TDruckerhoehungEingabe::setPumpenanzahl(int value) {
    double v = value;
    const t_DialogueForPermission D = checkGrenzen(
        GRENZEN_PUMPENANZAHL, v, 0, {859, QStringLiteral("Pumpenanzahl (inkl. Reserve)")}, keinText);
    pumpenanzahl = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TDruckerhoehungEingabe::setVolumenstrom(double value) {
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_VOLUMENSTROM, value, 1, {1606, QStringLiteral("Volumenstrom")},
                     {2307, QStringLiteral("m³/h")});
    if (!istGleich(value, volumenstrom, QUIRAN_EPS))
        volumenstrom = value;
    return D;
}

t_DialogueForPermission TDruckerhoehungEingabe::setBevorratungsmenge(double value, bool forSaving) {
    if (!forSaving && !isBevorratungsmengeRelevant())
        return keinDialog;
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_BEVORRATUNGSMENGE, value, 0, {312, QStringLiteral("Puffervolumen")},
                     {615, QStringLiteral("Liter")});
    if (!istGleich(value, bevorratungsmenge, QUIRAN_EPS))
        bevorratungsmenge = value;
    return D;
}

t_DialogueForPermission TDruckerhoehungEingabe::setPumpenleistung(t_enumDruckerhoehungPumpenleistung value) {
    pumpenleistung = value;
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungEingabe::setPumpenregelung(t_enumDruckerhoehungPumpenregelung value) {
    if (value == pumpenregelung)
        return keinDialog;
    const t_enumDruckerhoehungPumpenregelung alt = pumpenregelung;
    pumpenregelung = value;
    if (value == DREHZAHLGEREGELT)
        setBerechnungsart(SPEICHERVOLUMENVORGABE);
    if (objDruecke)
        objDruecke->folgeRegelung(alt);
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungEingabe::setAnschlussleitungGewaehlt(int value) {
    anschlussleitungGewaehlt = std::clamp(value, 0, ANZAHL_ROHR_DNS - 1);
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungEingabe::setZuleitungUnmittelbar(bool value) {
    zuleitungUnmittelbar = value;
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
