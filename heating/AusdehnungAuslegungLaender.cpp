// The Swiss pressure-volume rule, the identity checks that let a manager keep a sizing, and the result
// remembered from the predecessor program generation.

#include "heating/AusdehnungAuslegung.h"
#include "heating/GespeicherteAnzahl.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <climits>

namespace {

// The largest product of response pressure and nominal volume of one vessel, bar · litres.
constexpr double DRUCKINHALTSPRODUKT_MAX = 3000.0;
// Tolerance of the identity check: inputs closer than this count as unchanged.
constexpr double IDENTISCH_EPS = 0.001;

// Built on the first call and then shared. It frames the log block of each pressure-volume check.
const QString& strichlinie() {
    static const QString linie(40, QLatin1Char('-'));
    return linie;
}

// Log line with two decimals, for example "MAG: psv*vn=3.00*800.00=2400.00". The product is formed
// from the unrounded values, so it can differ slightly from the product of the printed ones.
QString produktZeile(const char* was, double psv, double vn) {
    return QStringLiteral("%1: psv*vn=%2*%3=%4")
        .arg(QLatin1String(was), QString::number(psv, 'f', 2), QString::number(vn, 'f', 2),
             QString::number(psv * vn, 'f', 2));
}

bool ungefaehr(double a, double b) {
    return istGleich(a, b, IDENTISCH_EPS);
}

} // namespace

// ---- Pressure-volume rule -----------------------------------------------------------------------

bool TAusdehnungAuslegung::check3000Mag(int nr, int tiefe) {
    // The rule is Swiss. Elsewhere the answer is true before the index is looked at, so even an
    // invalid nr passes there.
    if (!istSchweiz())
        return true;
    writelnQuiran(strichlinie(), false);
    bool ok = false;
    // Guards both accesses to MAGs below. In Switzerland an index outside the list is answered
    // with false and leads to no change.
    const bool gueltig = nr >= 0 && nr < magAnzahl();
    if (gueltig) {
        // The volume of one vessel counts, not that of the group: 3 bar x 1000 l = 3000 just
        // passes, 6 bar x 800 l = 4800 does not.
        const double vn = MAGs[nr].Volumen;
        writelnQuiran(produktZeile("MAG", pSoll, vn), false);
        ok = istKleinerGleich(pSoll * vn, DRUCKINHALTSPRODUKT_MAX);
    }
    if (!ok) {
        writelnQuiran(QStringLiteral("3000er-Bedingung nicht erfuellt."), false);
        // Smaller vessels are tried once, and only from a single vessel. tiefe is 1 in the second
        // call, which ends the recursion even if the limit is still exceeded.
        if (gueltig && MAGs[nr].Anzahl < 2 && tiefe == 0) {
            writelnQuiran(QStringLiteral("Es wird auf kleinere Gefaesse geprueft."), false);
            // The change has to come before the new check, which reads the volume from MAGs[nr]
            // again. If one vessel of 800 l at 6 bar becomes two of 400 l, the product falls from
            // 4800 to 2400 and the rule is met.
            magGefaessAnzahlAendern(nr, true, false);
            ok = check3000Mag(nr, 1);
        }
    }
    writelnQuiran(strichlinie(), false);
    return ok;
}

bool TAusdehnungAuslegung::check3000DsKompressor(int nr, int tiefe) {
    // Follows the same course as check3000Mag(), applied to the compressor stations.
    if (!istSchweiz())
        return true;
    writelnQuiran(strichlinie(), false);
    bool ok = false;
    const bool gueltig = nr >= 0 && nr < DSs_Kompressoren.size();
    if (gueltig) {
        // The product is formed with the volume of the bsv vessel; bs is not looked at here and
        // matters only for the count below.
        const double vn = DSs_Kompressoren[nr].bsv.Volumen;
        writelnQuiran(produktZeile("DSKompressor", pSoll, vn), false);
        ok = istKleinerGleich(pSoll * vn, DRUCKINHALTSPRODUKT_MAX);
    }
    if (!ok) {
        writelnQuiran(QStringLiteral("3000er-Bedingung nicht erfuellt."), false);
        // Both kinds of vessel count towards the total, so a station with one bsv and one bs
        // already has two and is not divided further.
        if (gueltig && DSs_Kompressoren[nr].bsv.Anzahl + DSs_Kompressoren[nr].bs.Anzahl < 2 && tiefe == 0) {
            writelnQuiran(QStringLiteral("Es wird auf kleinere Gefaesse geprueft."), false);
            dsGefaessAnzahlAendern(false, nr, true, false);
            ok = check3000DsKompressor(nr, 1);
        }
    }
    writelnQuiran(strichlinie(), false);
    return ok;
}

bool TAusdehnungAuslegung::check3000DsPumpe(int nr, int tiefe) const {
    // Pump stations keep their vessels unpressurised, so the limit never applies to them.
    Q_UNUSED(nr);
    Q_UNUSED(tiefe);
    // The answer depends solely on whether a pump station exists, neither on nr nor on the
    // country.
    return !DSs_Pumpen.isEmpty();
}

// ---- Identity checks ----------------------------------------------------------------------------

bool TAusdehnungAuslegung::isIdentic(const TAuslegungsWerte& w) const {
    // The measuring options (withMSR, elektroKapazitaetsermittlung) are the user's to change on the kept
    // sizing; they never call for a new one.
    // The Swiss water reserve turns a factor of exactly 0 into 1 on the heating plant's sizing: the plant
    // asks again with its 0, which must still find the sizing (and the user's choices in it) unchanged.
    const auto swkiVergleichswert = [this](double faktor) {
        // Applied to both sides of the comparison, so 0 and 1 are equal for a heating plant in
        // either direction. For any other kind of sizing 0 and 1 remain different.
        return auslegenFuer == HEIZUNGSANLAGE && faktor == 0.0 ? 1.0 : faktor;
    };
    // A single difference makes the sizing count as changed, so a new input that affects the
    // result must be added here, or an outdated sizing would be kept. Most calculated figures are
    // compared with tolerance; height, diameter and the outputs qMini and qGes must match exactly.
    // A held temperature of 0 matches any temperature asked for: 0 against 70 is equal, 60 against
    // 70 is not. If the held stb is 0 too, any cSTB matches as well.
    return w.auslegenFuer == auslegenFuer && w.einsatz == einsatzbereich &&
           ungefaehr(w.eMagNennVolumen_Vol, vSoll) && ungefaehr(w.vnUhlmann_cVnpa, vnpa) &&
           ungefaehr(w.ansprechdruckSV_cP, pSoll) && w.hoehe_h == hSoll && w.durchmesser_dm == dmSoll &&
           ungefaehr(w.mindestBetrieb_cP0, p0) && ungefaehr(w.nachspeise_cPnsp, pnsp) &&
           ungefaehr(w.anlagenEnd_cPe, pe) && ungefaehr(w.ausdehnung_cN, n) &&
           ungefaehr(w.berechnungsvolumen_cV, v) && ungefaehr(w.gesamtVolumen_cVges, vGes) &&
           ungefaehr(w.volumenstrom_cQvskw, vskw) &&
           (ungefaehr(w.cSTB, stb) || (ungefaehr(stb, 0.0) && ungefaehr(temp, 0.0))) &&
           (ungefaehr(w.temperatur_cTemp, temp) || ungefaehr(temp, 0.0)) && w.frostschutz_cGlycol == glycol &&
           ungefaehr(w.wz_cWz, wz) && ungefaehr(w.wasserhaerte_dH, dhSoll) &&
           ungefaehr(w.statischerDruck_pst, pst) &&
           w.membranschutz_TSB.ArtikelNr.compare(tsb.ArtikelNr, Qt::CaseInsensitive) == 0 &&
           ungefaehr(w.membranschutz_TSB.Groesse, tsb.Groesse) && w.membranschutz_TSB.Anzahl == tsb.Anzahl &&
           w.mehrPumpen == mehrPumpen && w.laermschutz == laermschutz && w.enthaertung == enthaertung &&
           w.cTrinkwassernetz == trinkwassernetz && w.mindestLeistung == qMini &&
           w.erzeugerLeistung == qGes && w.entgasung == entgasungGewaehlt &&
           w.autoBetriebNachspStoer == autoBetriebNachspStoer && w.entschlammung == entschlammung &&
           w.entschlSchutzAnlage == entschlSchutzAnlage && w.entschlSchutzErzeuger == entschlSchutzErzeuger &&
           w.entschlSchutzDurchGewaehlt == entschlSchutzDurchGewaehlt &&
           istGleich(swkiVergleichswert(w.swkiFaktor), swkiVergleichswert(swkiFaktor), QUIRAN_EPS) &&
           w.dsWithDorvikenSteuergefaess == dsWithDorvikenSteuergefaess;
}

// The counterpart of isIdentic() for a sizing of degassing alone. It compares just the few inputs
// such a sizing has, and with QUIRAN_EPS instead of IDENTISCH_EPS.
bool TAusdehnungAuslegung::isNurEntgasungIdentic(bool forMAG, double cPe, double cP0, double cV, double cTemp,
                                                 double cPSoll, bool cGlycol, bool cTrinkwassernetz) const {
    // A degassing-only sizing for a station is the one with its single station record.
    const bool artGleich = forMAG == DSs_Pumpen.isEmpty();
    // cV is compared with both v and vGes, because one volume stands for both here. A sizing whose
    // two volumes differ is therefore not taken as the same.
    return artGleich && istGleich(cPe, pe, QUIRAN_EPS) && istGleich(cP0, p0, QUIRAN_EPS) &&
           istGleich(cV, v, QUIRAN_EPS) && istGleich(cV, vGes, QUIRAN_EPS) &&
           istGleich(cTemp, temp, QUIRAN_EPS) && istGleich(cPSoll, pSoll, QUIRAN_EPS) && cGlycol == glycol &&
           cTrinkwassernetz == trinkwassernetz;
}

// ---- Predecessor result -------------------------------------------------------------------------

t_quiran4Ergebnis TAusdehnungAuslegung::loadQuiran4ErgebnisXML(const QString& xmlContent,
                                                               const TQuiranTools* tools) {
    t_quiran4Ergebnis res;
    // Narrows reading to the predecessor's own element, so tags of the same name elsewhere in the
    // content are not picked up.
    const TQuiranXmlLeser inner =
        TQuiranXmlLeser::teilbereich(tools, AUSWAHL, xmlContent, XmlQuiran4::quiran4Ergebnis);
    // Both are required: the element must have content and its flag must be true. An empty element
    // counts as no result.
    res.Vorhanden = !inner.leer() && inner.wahr(XmlQuiran4::vorhanden);
    res.Typ = inner.text(XmlQuiran4::typ);
    res.Volumen = inner.ganzzahl(XmlQuiran4::volumen);
    res.Anzahl = inner.ganzzahl(XmlQuiran4::anzahl);
    // A count no sizing gives is damage: the predecessor's result, which the part would offer to choose,
    // is then none.
    if (!istGespeicherteAnzahl(res.Anzahl)) {
        // The loss is reported before the reset, because the message still needs the damaged count
        // from res.
        meldeLadeverlust(tools, bereichDesElements(AUSWAHL, QString(XmlQuiran4::quiran4Ergebnis)),
                         QStringLiteral("<%1/%2> ausserhalb dessen, was eine Auslegung ergibt: %3")
                             .arg(XmlQuiran4::quiran4Ergebnis, XmlQuiran4::anzahl)
                             .arg(res.Anzahl));
        // Clears the whole record and not just the count, so that type and volume do not remain as
        // half a result.
        res = {};
    }
    return res;
}

// Writes the four values under the same tag constants that loadQuiran4ErgebnisXML() reads. The two
// must be changed together, or a saved result is not found again.
QString TAusdehnungAuslegung::createQuiran4ErgebnisXML(const t_quiran4Ergebnis& ergebnis) {
    QString inner;
    TVizuruz::addXML(inner, XmlQuiran4::vorhanden, ergebnis.Vorhanden);
    TVizuruz::addXML(inner, XmlQuiran4::typ, ergebnis.Typ, true);
    TVizuruz::addXML(inner, XmlQuiran4::volumen, ergebnis.Volumen);
    TVizuruz::addXML(inner, XmlQuiran4::anzahl, ergebnis.Anzahl);
    return TVizuruz::xmlTag(XmlQuiran4::quiran4Ergebnis, inner, false);
}

// Selects the solution that matches the remembered one, searching vessels first, then pump
// stations, then compressor stations; the first match wins. keinDialog is returned both after a
// match and when nothing was remembered, so it does not prove that a selection was made.
t_DialogueForPermission TAusdehnungAuslegung::checkQuiran4Wahl(const t_quiran4Ergebnis& ergebnis) {
    if (!ergebnis.Vorhanden)
        return keinDialog;
    // Type, volume and count must all agree. Two vessels of 400 l do not match one of 800 l,
    // although the total is the same.
    const auto passt = [&ergebnis](const QString& typ, const t_MAG& gefaess) {
        return typ.compare(ergebnis.Typ, Qt::CaseInsensitive) == 0 &&
               istGleich(ergebnis.Volumen, gefaess.Volumen, QUIRAN_EPS) && gefaess.Anzahl == ergebnis.Anzahl;
    };
    for (int i = 0; i < MAGs.size(); ++i) {
        if (passt(MAGs[i].MAG_Art, MAGs[i])) {
            setDSAusgewaehlt(false, false);
            setMagWahl(i);
            return keinDialog;
        }
    }
    for (const bool pumpe : {true, false}) {
        // A reference to the member list, so the index found below is valid for the list that
        // setDsWahl() is told about.
        const t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
        for (int i = 0; i < liste.size(); ++i) {
            // For stations the designation takes the place of the vessel type, and volume and
            // count come from bsv; the bs vessels are not compared.
            if (passt(liste[i].Bezeichnung, liste[i].bsv)) {
                setDSAusgewaehlt(true, false);
                // The index counts within its own list, so pumpe has to go with it: index 0 exists
                // for pump and compressor stations alike.
                setDsWahl(pumpe, i);
                return keinDialog;
            }
        }
    }
    // Reached after all three lists have been searched without a match. The current selection has
    // not been touched by then, and the user is told.
    return setzeDialog(
        getLocalizedString(3257, QStringLiteral("Leider wurde kein passendes Ergebnis gefunden.")), true);
}
