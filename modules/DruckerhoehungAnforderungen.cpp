#include "modules/DruckerhoehungAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/DruckerhoehungEingabe.h"

namespace {

namespace X = XmlDruckerhoehung;

// Below this minimum pressure of the mains a suction-side vessel would draw the house connection empty.
constexpr double MIN_VERSORGUNG_SAUGSEITE = 1.0;

const t_LocalizedString EINHEIT_MM{2309, QStringLiteral("mm")};

} // namespace

const TDruckerhoehungAnforderungen::Eingabewerte& TDruckerhoehungAnforderungen::eingabewerte() {
    using A = TDruckerhoehungAnforderungen;
    using W = t_DruckerhoehungAnforderungsWerte;
    using E = Eingabewerte;
    const auto abmessung = [](QLatin1String tag, t_LocalizedString name) {
        return t_Eingabewert(tag, std::move(name), EINHEIT_MM, {}, {350.0, 10000.0}).angezeigt(0);
    };
    static const E tabelle{
        E::schalter(&W::wasserspeicherDruckseite, X::wasserspeicherDruckseite,
                    [](A& a, double v) { return a.setWasserspeicherDruckseite(v != 0.0); }),
        // The stored wish, so that it comes back once the station allows a suction-side vessel again.
        E::schalter(&W::wasserspeicherSaugseite, X::wasserspeicherSaugseite,
                    [](A& a, double v) { return a.setWasserspeicherSaugseite(v != 0.0); }),
        E::schalter(&W::anlageNachDin1988, X::anlageNachDin1988,
                    [](A& a, double v) { return a.setAnlageNachDin1988(v != 0.0); }),
        E::ganzzahl(&W::hoehe, abmessung(X::hoehe, {521, QStringLiteral("Höhe")}),
                    [](A& a, double v) { return a.setHoehe(doubleToIntSafe(v)); }),
        E::ganzzahl(&W::durchmesser, abmessung(X::durchmesser, {391, QStringLiteral("Durchmesser")}),
                    [](A& a, double v) { return a.setDurchmesser(doubleToIntSafe(v)); }),
    };
    return tabelle;
}

TDruckerhoehungAnforderungen::TDruckerhoehungAnforderungen(
    TQuiranTools* toolsObject, bool wasserspeicherDruckseite, bool wasserspeicherSaugseite,
    bool anlageNachDin1988, int hoehe, int durchmesser, bool ersterAufruf, TDruckerhoehungEingabe* objEingabe,
    TDruckerhoehungDruecke* objDruecke)
    : objEingabe(objEingabe), objDruecke(objDruecke) {
    addObj(toolsObject);
    uebernimm({wasserspeicherDruckseite, wasserspeicherSaugseite, anlageNachDin1988, hoehe, durchmesser},
              ersterAufruf);
}

std::unique_ptr<TDruckerhoehungAnforderungen>
TDruckerhoehungAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                      bool starteAnwendung, t_enumProgrammteil einsatzbereich,
                                      TDruckerhoehungEingabe* objEingabe,
                                      TDruckerhoehungDruecke* objDruecke) {
    Q_UNUSED(einsatzbereich);
    const auto w = ladeWerte(toolsObject, DRUCKERHOEHUNG, xmlContent);
    return std::make_unique<TDruckerhoehungAnforderungen>(
        toolsObject, w.wasserspeicherDruckseite, w.wasserspeicherSaugseite, w.anlageNachDin1988, w.hoehe,
        w.durchmesser, starteAnwendung, objEingabe, objDruecke);
}

bool TDruckerhoehungAnforderungen::getWasserspeicherSaugseite(bool forSaving) const {
    return wasserspeicherSaugseite && (forSaving || isWasserspeicherSaugseiteEnabled());
}

bool TDruckerhoehungAnforderungen::isWasserspeicherSaugseiteEnabled() const {
    if (objEingabe && !objEingabe->getZuleitungUnmittelbar())
        return false;
    return !(objDruecke && istKleinerGleich(objDruecke->getMinVersorgungsdruck(), MIN_VERSORGUNG_SAUGSEITE));
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setWasserspeicherSaugseite(bool value) {
    if (isWasserspeicherSaugseiteEnabled())
        wasserspeicherSaugseite = value;
    return keinDialog;
}
