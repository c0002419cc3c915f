#include "modules/DruckerhoehungAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/DruckerhoehungEingabe.h"

namespace {

namespace X = XmlDruckerhoehung;

constexpr t_Wertgrenzen GRENZEN_ABMESSUNG{350.0, 10000.0};
// Below this minimum pressure of the mains a suction-side vessel would draw the house connection empty.
constexpr double MIN_VERSORGUNG_SAUGSEITE = 1.0;

const t_LocalizedString EINHEIT_MM{2309, QStringLiteral("mm")};

} // namespace

TDruckerhoehungAnforderungen::TDruckerhoehungAnforderungen(
    TQuiranTools* toolsObject, bool wasserspeicherDruckseite, bool wasserspeicherSaugseite,
    bool anlageNachDin1988, int hoehe, int durchmesser, bool ersterAufruf, TDruckerhoehungEingabe* objEingabe,
    TDruckerhoehungDruecke* objDruecke)
    : wasserspeicherDruckseite(wasserspeicherDruckseite), anlageNachDin1988(anlageNachDin1988),
      objEingabe(objEingabe), objDruecke(objDruecke) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setWasserspeicherSaugseite(wasserspeicherSaugseite);
        setHoehe(hoehe);
        setDurchmesser(durchmesser);
        return;
    }
    this->wasserspeicherSaugseite = wasserspeicherSaugseite;
    this->hoehe = hoehe;
    this->durchmesser = durchmesser;
}

std::unique_ptr<TDruckerhoehungAnforderungen>
TDruckerhoehungAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      bool starteAnwendung, t_enumProgrammteil einsatzbereich,
                                      TDruckerhoehungEingabe* objEingabe,
                                      TDruckerhoehungDruecke* objDruecke) {
    Q_UNUSED(einsatzbereich);
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, DRUCKERHOEHUNG, xmlContent, X::anforderungen);
    return std::make_unique<TDruckerhoehungAnforderungen>(
        toolsObject, c.wahr(X::wasserspeicherDruckseite), c.wahr(X::wasserspeicherSaugseite),
        c.wahr(X::anlageNachDin1988), c.ganzzahl(X::hoehe), c.ganzzahl(X::durchmesser), starteAnwendung,
        objEingabe, objDruecke);
}

QString TDruckerhoehungAnforderungen::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::wasserspeicherDruckseite, wasserspeicherDruckseite);
    // The stored wish, so that it comes back once the station allows a suction-side vessel again.
    TVizuruz::addXML(xml, X::wasserspeicherSaugseite, wasserspeicherSaugseite);
    TVizuruz::addXML(xml, X::anlageNachDin1988, anlageNachDin1988);
    TVizuruz::addXML(xml, X::hoehe, hoehe);
    TVizuruz::addXML(xml, X::durchmesser, durchmesser);
    return TVizuruz::xmlTag(X::anforderungen, xml, false);
}

bool TDruckerhoehungAnforderungen::getWasserspeicherSaugseite(bool forSaving) const {
    return wasserspeicherSaugseite && (forSaving || isWasserspeicherSaugseiteEnabled());
}

bool TDruckerhoehungAnforderungen::isWasserspeicherSaugseiteEnabled() const {
    if (objEingabe && !objEingabe->getZuleitungUnmittelbar())
        return false;
    return !(objDruecke && istKleinerGleich(objDruecke->getMinVersorgungsdruck(), MIN_VERSORGUNG_SAUGSEITE));
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setWasserspeicherDruckseite(bool value) {
    wasserspeicherDruckseite = value;
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setWasserspeicherSaugseite(bool value) {
    if (isWasserspeicherSaugseiteEnabled())
        wasserspeicherSaugseite = value;
    return keinDialog;
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setAnlageNachDin1988(bool value) {
    anlageNachDin1988 = value;
    return keinDialog;
}

void TDruckerhoehungAnforderungen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, {{X::hoehe, [this] { return double(hoehe); }, GRENZEN_ABMESSUNG,
                               [this](double v) { setHoehe(doubleToIntSafe(v)); }},
                              {X::durchmesser, [this] { return double(durchmesser); }, GRENZEN_ABMESSUNG,
                               [this](double v) { setDurchmesser(doubleToIntSafe(v)); }}});
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setHoehe(int value) {
    double v = value;
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ABMESSUNG, v, 0, {521, QStringLiteral("Höhe")}, EINHEIT_MM);
    hoehe = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setDurchmesser(int value) {
    double v = value;
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ABMESSUNG, v, 0, {391, QStringLiteral("Durchmesser")}, EINHEIT_MM);
    durchmesser = rundeZuInteger(v);
    return D;
}
