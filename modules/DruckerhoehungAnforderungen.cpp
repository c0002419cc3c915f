/*
 * Holds the wishes and size limits for the booster station's vessels and decides whether a
 * suction-side vessel is possible. loadXML reads the stored values and passes them to the
 * constructor; the table from eingabewerte links each value's XML name with its reader and setter.
 * The suction-side wish is kept apart from its effect: the stored flag survives while the station
 * rules the vessel out, and getWasserspeicherSaugseite masks it for the calculation.
 */
#include "modules/DruckerhoehungAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/DruckerhoehungEingabe.h"

namespace {

namespace X = XmlDruckerhoehung;

// Below this minimum pressure of the mains a suction-side vessel would draw the house connection empty.
constexpr double MIN_VERSORGUNG_SAUGSEITE = 1.0;

} // namespace

const TDruckerhoehungAnforderungen::Eingabewerte& TDruckerhoehungAnforderungen::eingabewerte() {
    using A = TDruckerhoehungAnforderungen;
    static const Eingabewerte tabelle{
        schalter(&A::wasserspeicherDruckseite, X::wasserspeicherDruckseite, &A::setWasserspeicherDruckseite),
        // The stored wish, so that it comes back once the station allows a suction-side vessel again.
        schalter(&A::wasserspeicherSaugseite, X::wasserspeicherSaugseite, &A::setWasserspeicherSaugseite),
        schalter(&A::anlageNachDin1988, X::anlageNachDin1988, &A::setAnlageNachDin1988),
        ganzzahl(&A::hoehe, abmessungswert(X::hoehe, {521, QStringLiteral("Höhe")}), &A::setHoehe),
        ganzzahl(&A::durchmesser, abmessungswert(X::durchmesser, {391, QStringLiteral("Durchmesser")}),
                 &A::setDurchmesser),
    };
    return tabelle;
}

TDruckerhoehungAnforderungen::TDruckerhoehungAnforderungen(
    TQuiranTools* toolsObject, bool wasserspeicherDruckseite, bool wasserspeicherSaugseite,
    bool anlageNachDin1988, int hoehe, int durchmesser, bool ersterAufruf, TDruckerhoehungEingabe* objEingabe,
    TDruckerhoehungDruecke* objDruecke)
    : objEingabe(objEingabe), objDruecke(objDruecke) {
    addObj(toolsObject);
    // The order follows the fields of t_DruckerhoehungAnforderungsWerte; swapping the two lengths
    // or two of the flags would still compile.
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
    // With a stored wish of true and a mains' minimum of 0.8 bar, saving gets true and the
    // calculation gets false.
    return wasserspeicherSaugseite && (forSaving || isWasserspeicherSaugseiteEnabled());
}

bool TDruckerhoehungAnforderungen::isWasserspeicherSaugseiteEnabled() const {
    // A missing station or pressure object counts as no objection, so with both null the vessel is
    // possible.
    if (objEingabe && !objEingabe->getZuleitungUnmittelbar())
        return false;
    // The limit itself is refused: 1.0 bar disables the vessel, 1.5 bar permits it.
    return !(objDruecke && istKleinerGleich(objDruecke->getMinVersorgungsdruck(), MIN_VERSORGUNG_SAUGSEITE));
}

t_DialogueForPermission TDruckerhoehungAnforderungen::setWasserspeicherSaugseite(bool value) {
    // While the vessel is ruled out, false is dropped as well as true, so the stored wish stays as
    // it was.
    if (isWasserspeicherSaugseiteEnabled())
        wasserspeicherSaugseite = value;
    return keinDialog;
}
