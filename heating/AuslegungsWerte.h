#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungAnforderungen.h"

#include <QtGlobal>

// Area-of-use codes of the product database that the part managers hand to the sizing.
inline constexpr qint8 EINSATZBEREICH_HEIZUNGSANLAGE = 1;
inline constexpr qint8 EINSATZBEREICH_WASSERERWAERMER = 3;
inline constexpr qint8 EINSATZBEREICH_DRUCKERHOEHUNG_DIN1988 = 6;
inline constexpr qint8 EINSATZBEREICH_SYSTEMKREIS = 7;
inline constexpr qint8 EINSATZBEREICH_SOLARANLAGE = 26;
inline constexpr qint8 EINSATZBEREICH_DRUCKERHOEHUNG = 27;
inline constexpr qint8 EINSATZBEREICH_ERDWAERMEQUELLE = 47;
inline constexpr qint8 EINSATZBEREICH_NUR_ENTGASUNG = 99;
inline constexpr qint8 EINSATZBEREICH_KALTWASSERNETZ = 1;

// No degassing kind, no kind of dirt-separator protection chosen.
inline constexpr qint8 KEINE_AUSWAHL = -1;

// How a sizing's required nominal volume comes about, in figures a reader can work it out from again.
// A vessel solution takes the part's own volume (from its expansion, reserve and pressures) plus the
// room a vessel degasser needs, or the second volume after Uhlmann where that is larger. A station's
// vessels take the plant's water into their usable share only.
struct t_Nennvolumenherleitung {
    // What the part's own volume comes from: the expansion volume (in Switzerland with the surcharge
    // factor on the water), the water reserve beside it, a solar plant's steam volume, and the pressures
    // as they enter, p0 and pe; a water heater's volume takes the safety valve's response pressure psv
    // instead of pe. Litres in tenths as printed, and bar; 0 where a part gives none (psv elsewhere, the
    // water of a project saved without it).
    double ausdehnungsvolumen = 0.0;
    double vorlage = 0.0;
    double dampf = 0.0;
    double p0 = 0.0;
    double pe = 0.0;
    double psv = 0.0;
    // The part's own volume: as worked out where it stands alone, in tenths as printed where a share is
    // added to it or it is set against the volume after Uhlmann.
    double ausAnlage = 0.0;
    // The water a vessel degasser needs and the nominal volume that water takes at the vessel's
    // pressures (in tenths); 0 without one.
    double entgaserWasser = 0.0;
    double entgaserVolumen = 0.0;
    // The part's own volume with the degasser's, the sum that is set against the volume after Uhlmann.
    double mitEntgaser = 0.0;
    // The volume after Uhlmann (in tenths) and the mean expansion of flow and return (%) it is worked out
    // with; 0 where the part has none.
    double uhlmann = 0.0;
    double uhlmannAusdehnung = 0.0;
    // A station: the plant's water (in tenths, the sum of its shares as printed) and the usable share of
    // the vessels; 0 for a vessel solution.
    double wasser = 0.0;
    double nutzanteil = 0.0;
    // The Swiss surcharge factor on the plant's water; 0 elsewhere.
    double zuschlagsfaktor = 0.0;
    // The required nominal volume. Each sum and quotient is taken from its shares as printed, so that a
    // reader adding the printed lines comes to the printed litre.
    double vnSoll = 0.0;

    bool uhlmannGilt() const { return uhlmann > mitEntgaser; }
};

// The values a part manager computes for one sizing of its plant. One record builds a sizing (the
// constructor of TAusdehnungAuslegung) and decides whether an existing sizing still fits (isIdentic),
// so a manager fills it once and hands it to both:
//
//     TAuslegungsWerte w;
//     w.auslegenFuer = SYSTEMKREIS;
//     w.einsatz = EINSATZBEREICH_SYSTEMKREIS;
//     w.eMagNennVolumen_Vol = vn;
//     ...
//     if (!auslegung || !auslegung->isIdentic(w))
//         auslegung = std::make_unique<TAusdehnungAuslegung>(tools, w);
//
// A value that does not concern a part keeps its default: 0, false, KEINE_AUSWAHL, KEINE or an empty
// record. Only auslegenFuer and einsatz must always be set.
// Pressures are in bar, volumes in litres, temperatures in °C, powers in kW, lengths in mm.
struct TAuslegungsWerte {
    // The part the sizing is for, and the product database's area of use (EINSATZBEREICH_...).
    t_enumProgrammteil auslegenFuer = AUSWAHL;
    qint8 einsatz = 0;
    // The nominal vessel volume, and the one after Uhlmann.
    double eMagNennVolumen_Vol = 0.0;
    double vnUhlmann_cVnpa = 0.0;
    // The response pressure of the safety valve.
    double ansprechdruckSV_cP = 0.0;
    // The largest vessel height and diameter the site allows.
    int hoehe_h = 0;
    int durchmesser_dm = 0;
    // The minimum operating pressure p0, the pressure of the make-up network, the final pressure pe.
    double mindestBetrieb_cP0 = 0.0;
    double nachspeise_cPnsp = 0.0;
    double anlagenEnd_cPe = 0.0;
    // The expansion in percent.
    double ausdehnung_cN = 0.0;
    // The volume the sizing is based on (the plant's, or one individually protected generator's), and
    // the whole plant's volume.
    double berechnungsvolumen_cV = 0.0;
    double gesamtVolumen_cVges = 0.0;
    double volumenstrom_cQvskw = 0.0;
    // The safety temperature limiter and the return temperature at the vessel. A temperature of 0 means
    // "none": the sizing then offers no station, and it fits any later temperature and limiter.
    double cSTB = 0.0;
    double temperatur_cTemp = 0.0;
    bool frostschutz_cGlycol = false;
    // A volume the vessel takes up beside the expansion (such as the steam volume of solar collectors);
    // it is taken from the water reserve.
    double wz_cWz = 0.0;
    // The expansion volume and the water reserve the part's own nominal volume was worked out from (with
    // wz_cWz beside them), in litres, for the documents to show the way to it; 0 where the volume is no
    // product of that water with the pressures.
    double ausdehnungsvolumen_cVe = 0.0;
    double vorlage_cVv = 0.0;
    // The water hardness in °dH.
    double wasserhaerte_dH = 0.0;
    double statischerDruck_pst = 0.0;
    // The intermediate vessel that protects the membrane from the generators' heat.
    t_TSB membranschutz_TSB;
    t_enumMehrpumpenanlage mehrPumpen = KEINE;
    bool laermschutz = false;
    bool enthaertung = false;
    bool cTrinkwassernetz = false;
    // The smallest and the total generator power.
    int mindestLeistung = 0;
    int erzeugerLeistung = 0;
    // The degassing kind the user chose.
    qint8 entgasung = KEINE_AUSWAHL;
    bool autoBetriebNachspStoer = false;
    // Dirt separation, for the whole plant and for the generators, and the kind of that protection.
    bool entschlammung = false;
    bool entschlSchutzAnlage = false;
    bool entschlSchutzErzeuger = false;
    qint8 entschlSchutzDurchGewaehlt = KEINE_AUSWAHL;
    // Whether the sizing offers measuring and control options, and with the electronic capacity
    // measurement. The user changes them on a kept sizing, so isIdentic does not compare them.
    bool withMSR = false;
    bool elektroKapazitaetsermittlung = false;
    // The Swiss surcharge factor of the water reserve.
    double swkiFaktor = 0.0;
    // Stations get the control vessels of the Dorviken family.
    bool dsWithDorvikenSteuergefaess = false;
};
