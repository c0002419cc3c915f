/*
 * Answers how many decimals a figure gets in the documents. Most functions look up one
 * representative field in a module's table of input values and pass it to feldStellen, so changing
 * that field's decimals changes the documents too. Pressures and litres go by the number itself.
 */
#include "output/QuiranFeldstellen.h"

#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/DruckerhoehungEingabe.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SolaranlageSystem.h"
#include "modules/SolaranlageTemperaturen.h"
#include "modules/WassererwaermerBerechnung.h"

#include <cmath>

int feldStellen(const t_Eingabewert& feld) {
    return feld.eingabeStellen();
}

int heizungTemperaturStellen() {
    return feldStellen(TAusdehnungTemperaturen::eingabewerte().wert(XmlTemperaturen::vorlauf));
}

// teil picks the table, so two program parts may differ in their decimals; the flow field stands
// for the other temperatures.
int kaeltekreisTemperaturStellen(t_enumProgrammteil teil) {
    return feldStellen(TKaltwassernetzTemperaturen::eingabewerte(teil).wert(XmlTemperaturen::vorlauf));
}

int waermepumpenLeistungStellen() {
    return feldStellen(
        TErdwaermequelleWaermepumpenElement::eingabewerte().wert(XmlErdwaermequelle::heizleistung));
}

int kollektorflaecheStellen() {
    return feldStellen(TSolaranlageKollektorElement::eingabewerte().wert(XmlSolaranlage::flaeche));
}

int solaranlageTemperaturStellen() {
    return feldStellen(TSolaranlageTemperaturen::eingabewerte().wert(XmlSolaranlage::stillstand));
}

int wassererwaermerTemperaturStellen() {
    return feldStellen(
        TWassererwaermerTemperaturen::eingabewerte().wert(XmlWassererwaermer::wasserMaxTemperatur));
}

int puffervolumenStellen() {
    return feldStellen(TDruckerhoehungEingabe::eingabewerte().wert(XmlDruckerhoehung::bevorratungsmenge));
}

int druckStellen(double druck) {
    return genaueStellen(druck, 1);
}

int literStellen(double liter) {
    // Rounding to tenths comes first, so the choice matches the printed figure: 2.96 becomes 30
    // tenths and takes no decimals, 2.54 becomes 25 and takes one.
    const double zehntel = std::round(liter * 10.0);
    return std::fmod(zehntel, 10.0) == 0.0 ? 0 : 1;
}
