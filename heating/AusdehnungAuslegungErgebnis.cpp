/*
 * Turns a finished sizing into what the user sees: the derivation of the nominal volume, result
 * figures, accessory texts and rows, and the lists of articles to order. Nothing here sizes a
 * vessel; the methods read the members that the sizing left behind, so it has to run first. The
 * vessel solutions share one set of accessories, while a station carries its own in its record,
 * and most methods branch on that difference. The article methods meet in a few append methods
 * that write through the database into the caller's list and leave it untouched when there is no
 * database.
 */
#include "heating/AusdehnungAuslegung.h"

#include "database/quiranDatabase.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include <algorithm>
#include <cmath>

namespace {

// Preset values of the tender texts.
constexpr auto vorgabe = &TQuiranDatabaseAccess::vorgabe;

// Cap valves, by the heat output per vessel they protect.
const QLatin1String KAPPENVENTIL_7613000{"7613000"};
const QLatin1String KAPPENVENTIL_7613100{"7613100"};
const QLatin1String KAPPENVENTIL_6830300{"6830300"};
const QLatin1String KAPPENVENTIL_6830400{"6830400"};
const QLatin1String KAPPENVENTIL_6830500{"6830500"};
// The DN40 and DN50 articles stand beside a threaded valve for the same output step, and the
// flange flag of anhaengenGlobalKappenventil decides between them. From DN65 upward that method
// has one article per step and ignores the flag.
const QLatin1String KAPPENVENTIL_FKDN40{"FKDN40"};
const QLatin1String KAPPENVENTIL_FKDN50{"FKDN50"};
const QLatin1String KAPPENVENTIL_FKDN65{"FKDN65"};
const QLatin1String KAPPENVENTIL_FKDN80{"FKDN80"};
const QLatin1String KAPPENVENTIL_FKDN100{"FKDN100"};
const QLatin1String ARTNR_VMAX{"VMAX"};
// Connection set of two connected stations; the Dorviken and Jurnesk families take their own.
const QLatin1String ARTNR_VERBINDUNG{"7859000"};
const QLatin1String ARTNR_VERBINDUNG_12_14{"7859100"};
// Mounting sets of a Dorviken station.
const QLatin1String ARTNR_MONTAGE_KLEIN{"6940100"};
const QLatin1String ARTNR_MONTAGE_GROSS{"6940200"};
const QLatin1String ARTNR_MONTAGE_2_2_KLEIN{"6940300"};
const QLatin1String ARTNR_MONTAGE_2_2_GROSS{"6940400"};
// Accessories of the softening.
const QLatin1String ARTNR_WENDOKARI{"9119193"};
const QLatin1String ARTNR_ENTHAERTUNG_COMPACT{"9112004"};
const QLatin1String ARTNR_FUELLWASSER{"Fuellw."};
const QLatin1String ARTNR_PATRONE{"6811800"};

// Display positions in the article list.
constexpr int POSITION_STANDARD = 4;
constexpr int POSITION_KAPPENVENTIL = 5;
constexpr int POSITION_VMAX = 50;
// Shared by both make-up articles and the degassing unit, and equal to the position of the VMAX
// article.
constexpr int POSITION_NACHSPEISUNG = 50;
constexpr int POSITION_ENTHAERTUNG = 55;
constexpr int POSITION_ENTSCHLAMMUNG = 60;
constexpr int POSITION_MAGNET = 65;
constexpr int POSITION_ENTLUEFTUNG = 75;

// The accessories of the chosen station or of the vessel solutions.
t_Zubehoer loesungsZubehoer(const TAusdehnungAuslegung& a, bool forDS) {
    // The result is a copy, so callers can take references into their local variable without
    // depending on how long the station record lives.
    return forDS ? a.dsErgebnisRecord().zubehoer : a.getMagZubehoer();
}

// The separators of one kind as one text: total count, name and the range of their sizes.
template <class T>
QString abscheiderText(const QList<T>& liste, QString (*groesseText)(const QString&, double)) {
    // The list must not be empty, because the first entry supplies the name and the starting
    // sizes; the callers test that beforehand. Two entries of size 1.25 and one of size 2 with the
    // same name become "3 * name 1 1/4 - 2".
    int anzahl = 0;
    double kMin = liste.first().Groesse;
    double kMax = liste.first().Groesse;
    for (const T& e : liste) {
        anzahl += e.Anzahl;
        kMin = std::min(kMin, e.Groesse);
        kMax = std::max(kMax, e.Groesse);
    }
    const QString name = liste.first().Bezeichnung;
    // The values go into one arg call, which replaces all the markers in a single pass. A name
    // that itself contains a percent sign and a digit therefore cannot be taken for a marker, as
    // it could in a chain of calls.
    if (kMax != kMin)
        return QStringLiteral("%1 * %2 %3 - %4")
            .arg(QString::number(anzahl), name, groesseText(name, kMin), groesseText(name, kMax));
    return QStringLiteral("%1 * %2 %3").arg(QString::number(anzahl), name, groesseText(name, kMax));
}

QString keineLoesung(const TQuiranBLL& texte) {
    return texte.getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"));
}

} // namespace

// ---- Result figures ----

double TAusdehnungAuslegung::dsVnWasser() const {
    // The inverse of the station branch in nennvolumenHerleitung, which divides the water by the
    // same usable share to get the nominal volume.
    return dsVnSoll() * DS_NUTZANTEIL;
}

double TAusdehnungAuslegung::magWasser() const {
    return wasserAusNennvolumen(vSoll, vnpa);
}

double TAusdehnungAuslegung::magGWasser() const {
    const double peS = peStrich();
    // The gas follows Boyle's law in absolute pressures, hence the added 1. A volume of 100 litres
    // with p0 at 1.5 and a final pressure of 2.5 holds 100 * 1.0 / 3.5, about 28.6 litres. A final
    // pressure not above p0 would give a zero or negative amount, so it counts as no water.
    return istGroesser(peS, p0) ? magGVolumen() * (peS - p0) / (peS + 1.0) : 0.0;
}

t_Nennvolumenherleitung TAusdehnungAuslegung::nennvolumenHerleitung(bool forDS) const {
    // The documents print the volumes that are added, divided or set against each other in tenths of a
    // litre: each sum and quotient is taken from its shares in tenths, so that the printed lines add up to
    // the printed volume. The pressures are printed with the decimals they have, three at most; a final
    // pressure that needs more (a Swiss one of psv / 1.3) enters as printed, cut down to its thousandths:
    // so it still keeps its rule, and the volume it gives is never the smaller. The tenths move the required
    // volume by a tenth of a litre at most, the cut final pressure by 0.4 % upward at most.
    const auto zehntel = [](double wert) { return std::round(wert * 10.0) / 10.0; };
    // Rounds to the nearest thousandth, unlike the final pressure below, which is cut downward. A
    // lower final pressure leaves less room for water and so gives a larger volume; rounding it up
    // could give too small a one.
    const auto gedruckt = [](double druck) { return std::round(druck * 1000.0) / 1000.0; };
    t_Nennvolumenherleitung h;
    if (auslegenFuer == HEIZUNGSANLAGE && istSchweiz())
        h.zuschlagsfaktor = swkiFaktor;
    const double peS = peStrich();
    h.p0 = gedruckt(p0);
    // A valve pressure of 3 divided by 1.3 is 2.30769 and enters as 2.307. With p0 at 1.0 the
    // volume per litre of water then moves from 2.5294 to 2.5302, so slightly upward.
    h.pe = rundeAbAufStellen(peS, 3);
    if (auslegenFuer == WASSERERWAERMER)
        h.psv = gedruckt(pSoll);
    // A project saved without its water names none of it.
    if (ve > 0.0) {
        // The three shares are rounded one by one, and later sums use these rounded values. Shares
        // of 10.24, 3.04 and 0.04 print as 10.2, 3.0 and 0.0 and add up to 13.2, although the
        // exact sum of 13.32 would round to 13.3.
        h.ausdehnungsvolumen = zehntel(ve);
        h.vorlage = zehntel(vv);
        h.dampf = zehntel(wz);
    }
    if (forDS) {
        // The station's vessels take the water the plant's vessel would: its expansion, reserve and steam.
        const bool anteile = ve > 0.0 && istGleich(ve + vv + wz, wasserSoll, 0.01);
        // The shares are used only if they really make up the stored water demand. Otherwise the
        // demand stands alone and the shares are set back to zero below, so that no breakdown is
        // shown that does not lead to the total.
        h.wasser = anteile ? zehntel(h.ausdehnungsvolumen + h.vorlage + h.dampf) : zehntel(wasserSoll);
        if (!anteile)
            h.ausdehnungsvolumen = h.vorlage = h.dampf = 0.0;
        h.nutzanteil = DS_NUTZANTEIL;
        // The station's volume follows from the water and the fixed usable share alone. The
        // pressures play no part in it, which is why this branch returns before the pressure
        // factors are built.
        h.vnSoll = h.wasser / DS_NUTZANTEIL;
        return h;
    }
    // A final pressure equal to p0 leaves no room for water: only the volume after Uhlmann stands.
    const bool raum = !istGleich(peS - p0, 0.0, QUIRAN_EPS) && !istGleich(h.pe - h.p0, 0.0, QUIRAN_EPS);
    // The nominal volume a litre of water takes at the pressures; a water heater's vessel is sized from the
    // safety valve's response pressure.
    const auto faktor = [this](double vordruck, double enddruck, double ventil) {
        // With p0 at 3 and a valve pressure of 10 this is 10.5 * 4.2 / (6.3 * 4.0), so 1.75 litres
        // of vessel for each litre of water. The final pressure is not used in this case.
        if (auslegenFuer == WASSERERWAERMER)
            return (ventil + 0.5) * (vordruck + 1.2) / ((ventil - vordruck - 0.7) * (vordruck + 1.0));
        // With p0 at 1.5 and a final pressure of 2.5 this is 3.5 / 1.0, so each litre of water
        // needs 3.5 litres of vessel.
        return (enddruck + 1.0) / (enddruck - vordruck);
    };
    // The stored volume is scaled by the ratio of the factor at the printed pressures to the
    // factor at the exact ones. The amount of water cancels out and need not be known here, and
    // pressures that print exactly leave vSoll unchanged. The check before it looks at both the
    // exact and the printed difference, because cutting the final pressure could close a very
    // small gap.
    const double anlage = raum ? vSoll * faktor(h.p0, h.pe, h.psv) / faktor(p0, peS, pSoll) : 0.0;
    h.entgaserWasser = raum ? magZusaetzlichesWasser() : 0.0;
    if (!(h.entgaserWasser > 0.0) && !(vnpa > 0.0)) {
        // The plant's own volume stands alone: nothing is added to it nor set against it.
        h.ausAnlage = anlage;
        h.vnSoll = anlage;
        return h;
    }
    // From here on the plant's volume is one term among others, so it is rounded before it is
    // added or compared. When it stands alone it was returned unrounded above.
    h.ausAnlage = zehntel(anlage);
    if (h.entgaserWasser > 0.0)
        h.entgaserVolumen = zehntel(h.entgaserWasser * (h.pe + 1.0) / (h.pe - h.p0));
    // Adds two values already in tenths and rounds once more, which removes the binary remainder
    // of the addition. Without degassing water the second term keeps its initial value.
    h.mitEntgaser = zehntel(h.ausAnlage + h.entgaserVolumen);
    // The mean expansion is not kept with the sizing; the volume gives it back by the inverse of its
    // formula. It is printed in thousandths, and the volume is worked out again from the printed figures.
    const double nenner = v * (p0 + 1.25) * (pe + 1.0);
    // The stored volume stays in force if the expansion cannot be recovered, that is with a
    // denominator that is not positive or an expansion that rounds to zero.
    double uhlmann = vnpa;
    if (vnpa > 0.0 && istGroesser(nenner, 0.0)) {
        // Solves the Uhlmann volume for the mean expansion in percent. With v at 1000, p0 at 1, pe
        // at 3 and a volume of 45 the denominator is 1000 * 2.25 * 4 = 9000, and the result is 45
        // * 100 * 2 * 1.75 / 9000 = 1.75. This must stay the exact inverse of berVNUhlmann; a
        // change to one formula needs the same change in the other.
        const double mittel = vnpa * 100.0 * (p0 + 1.0) * (pe - p0 - 0.25) / nenner;
        h.uhlmannAusdehnung = std::round(mittel * 1000.0) / 1000.0;
        // The Uhlmann formula works with pe, which can differ from the final pressure used above.
        // Where the two agree the printed value is reused, so that both lines of the derivation
        // show the same figure; otherwise pe is cut down in the same way.
        const double gedrucktesPe = istGleich(pe, peS, QUIRAN_EPS) ? h.pe : rundeAbAufStellen(pe, 3);
        if (h.uhlmannAusdehnung > 0.0)
            uhlmann = TAusdehnungBerechnung::berVNUhlmann(v, h.uhlmannAusdehnung, h.p0, gedrucktesPe);
    }
    h.uhlmann = zehntel(uhlmann);
    // The two volumes are separate requirements on the same vessel, so the larger one decides and
    // they are not added. A volume of 40.0 for the plant and 45.0 after Uhlmann gives 45.0.
    h.vnSoll = std::max(h.mitEntgaser, h.uhlmann);
    return h;
}

double TAusdehnungAuslegung::magFuelldruck() {
    const double volumen = magGVolumen();
    const double reserve = magWasservorlageInh();
    // A vessel volume that is all reserve leaves no gas cushion to compute a pressure from.
    if (istGleich(volumen, reserve, QUIRAN_EPS))
        return 0.0;
    // The reserve water compresses the gas from the full volume to the remainder, at constant
    // absolute pressure times volume. With 100 litres, p0 at 1.5 and a reserve of 10 litres this
    // is 100 * 2.5 / 90 - 1, about 1.78.
    return volumen * (p0 + 1.0) / (volumen - reserve) - 1.0;
}

double TAusdehnungAuslegung::magWasservorlageEff() {
    // The reserve is expressed as a percentage of v, so 10 litres for a v of 2000 give 0.5. A v of
    // zero would divide by zero and is reported as no reserve.
    if (v == 0.0)
        return 0.0;
    return magWasservorlageInh() * 100.0 / v;
}

double TAusdehnungAuslegung::dsWasservorlageEff() {
    if (v == 0.0)
        return 0.0;
    return dsWasservorlageInh() * 100.0 / v;
}

double TAusdehnungAuslegung::dsP0() const {
    return dsErgebnisRecord().p0 + 0.3;
}

int TAusdehnungAuslegung::dsDorvikenKorrektur() const {
    return dsErgebnisRecord().MAG_Art_ID == MAG_ART_DORVIKEN ? -1 : 0;
}

bool TAusdehnungAuslegung::isErgebnisVorhanden() const {
    // With degassing alone no vessel is sized, so the vessel list says nothing about success. A
    // degassing unit among the accessories of either side is the result.
    if (auslegenFuer == NUR_ENTGASUNG)
        return !magZubehoer.Undrolis.isEmpty() || !dsErgebnisRecord().zubehoer.Undrolis.isEmpty();
    // Either list is enough, because a station may be found with pumps or with compressors.
    // Vessels found alongside do not count while a station is chosen.
    if (dsAusgewaehlt)
        return !DSs_Pumpen.isEmpty() || !DSs_Kompressoren.isEmpty();
    return !MAGs.isEmpty();
}

t_DialogueForPermission TAusdehnungAuslegung::showMeldungenNachBerechnung() const {
    // Where no valve serves the plant, the page names that cause; degassing is not it.
    if (autoBetriebNachspStoer && !isErgebnisVorhanden() && !keinVentil())
        return setzeDialog(
            getLocalizedString(1207, QStringLiteral("Die von Ihnen vorgegebenen Anlagenbedingungen "
                                                    "erlauben keine Standardlösung mit "
                                                    "automatischer Entgasung.")),
            true);
    return keinDialog;
}

// ---- Accessory texts ----

QString TAusdehnungAuslegung::getOutputEntschlammung(bool forDS) const {
    const t_EntschlammungArray liste = loesungsZubehoer(*this, forDS).Entschlammung;
    // Separators chosen that no product fits are named as missing; the result page tells why.
    if (liste.isEmpty())
        return schlammabscheiderFehlen() ? keineLoesung(*this)
                                         : getLocalizedString(711, QStringLiteral("nicht benötigt"));
    return abscheiderText(liste, &TAusdehnungAuslegung::anschlussGroesseText);
}

QString TAusdehnungAuslegung::getOutputEntlueftung(bool forDS, bool leerStattNichtBenoetigt) const {
    const t_UlmekArray liste = loesungsZubehoer(*this, forDS).Entlueftung;
    if (liste.isEmpty())
        return leerStattNichtBenoetigt ? QString()
                                       : getLocalizedString(711, QStringLiteral("nicht benötigt"));
    // A list can hold entries with a count of zero. If nothing but those is left the text is
    // empty, whatever the flag says, which differs from an empty list.
    int anzahl = 0;
    for (const t_Ulmek& e : liste)
        anzahl += e.Anzahl;
    if (anzahl == 0)
        return QString();
    return abscheiderText(liste, &TAusdehnungAuslegung::anschlussGroesseText);
}

// Joins the names of the accessories in a fixed order. Every part goes through haengeMitPlusAn, so
// parts without a name drop out, and the "not required" text appears only if nothing at all was
// added. The sludge separators are left to getOutputEntschlammung.
QString TAusdehnungAuslegung::getOutputZubehoer(bool forDS) const {
    const t_Zubehoer z = loesungsZubehoer(*this, forDS);
    QString ergebnis;
    for (const t_JorvAsen& j : z.JorvAsen)
        haengeMitPlusAn(ergebnis, j.Bezeichnung);
    if (!z.Undrolis.isEmpty())
        haengeMitPlusAn(ergebnis, z.Undrolis.first().Typ);
    haengeMitPlusAn(ergebnis, z.Nachspeisung.Artikel);
    haengeMitPlusAn(ergebnis, z.NachspeisungNauvrel.Artikel);
    // The flag asks for an empty text instead of "not required"; otherwise that phrase would be
    // joined to the other accessories and the final check for an empty result could not work.
    haengeMitPlusAn(ergebnis, getOutputEntlueftung(forDS, true));
    // A unit asked for that no product fits is named where it would stand; the result page tells why.
    const auto fehlt = [&](int id, const char* was) {
        haengeMitPlusAn(ergebnis, QStringLiteral("%1: %2").arg(getLocalizedString(id, QString::fromUtf8(was)),
                                                               keineLoesung(*this)));
    };
    if (enthaertungFehlt(nullptr))
        fehlt(2709, "Enthärtung");
    if (nachspeisungFehlt(forDS, nullptr))
        fehlt(700, "Nachspeiseeinrichtung");
    if (luftabscheiderFehlen())
        fehlt(11639, "Luftabscheider");
    if (ergebnis.isEmpty())
        return getLocalizedString(711, QStringLiteral("nicht benötigt"));
    return ergebnis;
}

QString TAusdehnungAuslegung::getUndrolisArtNr(bool forDS) const {
    const t_Zubehoer z = loesungsZubehoer(*this, forDS);
    QString ergebnis;
    if (!z.Undrolis.isEmpty())
        haengeMitPlusAn(ergebnis, z.Undrolis.first().Artikel_Nr);
    return ergebnis;
}

QString TAusdehnungAuslegung::anschlussGroesseText(const QString& bezeichnung, double groesse) {
    // Whole sizes are shown without decimals, others with one, so 50 stays 50 and 2.5 keeps its
    // half.
    const auto alsZahl = [groesse]() {
        return zahlGerundet(groesse, groesse == std::trunc(groesse) ? 0 : 1);
    };
    // This name is exempt from the inch texts below and shows its size as a number in every case.
    // The comparison ignores case.
    if (bezeichnung.compare(QLatin1String("EB"), Qt::CaseInsensitive) == 0)
        return alsZahl();
    // Threaded connections are named in inches.
    if (groesse == 0.75)
        return QStringLiteral("3/4");
    // Comparing floating-point values directly works here because 0.75, 1.25 and 1.5 are exactly
    // representable in binary. Sizes such as 1 or 2 need no fraction and fall through to the plain
    // number.
    if (groesse == 1.25)
        return QStringLiteral("1 1/4");
    if (groesse == 1.5)
        return QStringLiteral("1 1/2");
    return alsZahl();
}

// Empty texts are ignored, so callers may pass optional parts without a check and no stray plus
// sign appears. Adding "A", an empty text and "B" gives "A + B".
void TAusdehnungAuslegung::haengeMitPlusAn(QString& ergebnis, const QString& text) {
    if (text.isEmpty())
        return;
    if (ergebnis.isEmpty())
        ergebnis = text;
    else
        ergebnis = QStringLiteral("%1 + %2").arg(ergebnis, text);
}

// ---- Accessory rows of the result pages ----

t_arrZubehoerElem TAusdehnungAuslegung::getZubehoerListe(bool forDS) const {
    // The rows keep the order in which they are added below, except that an article already listed
    // only raises the count of its row.
    t_arrZubehoerElem liste;
    t_Zubehoer z;
    // A plain view of an object owned by msrDS or msrMAG. It stays null if that side has no
    // control options, hence the test before its use.
    THeizungsanlageMsrOptionen* optionen = nullptr;
    if (forDS) {
        const t_DS st = dsErgebnisRecord();
        z = st.zubehoer;
        optionen = msrDS.get();
        int anzahl = 0;
        QString artikel;
        // Sets the count to zero if no insulation is wanted or none exists for this vessel, so the
        // count alone decides about the row.
        dsWaermedaemmungArtikel(st, anzahl, artikel);
        if (anzahl > 0)
            zubehoerZeileHinzufuegen(liste, anzahl,
                                     getLocalizedString(3338, QStringLiteral("DW Wärmedämmung")), artikel);
    } else {
        z = magZubehoer;
        optionen = msrMAG.get();
    }
    if (!z.Undrolis.isEmpty())
        zubehoerZeileHinzufuegen(liste, 1, z.Undrolis.first().Typ, z.Undrolis.first().Artikel_Nr);
    if (optionen && optionen->getElektroKapazitaetsermittlung())
        zubehoerZeileHinzufuegen(liste, 1, getLocalizedString(2629, QStringLiteral("Wendokari")),
                                 ARTNR_WENDOKARI);
    if (!z.JorvAsen.isEmpty())
        zubehoerZeileHinzufuegen(liste, 1, z.JorvAsen.first().Bezeichnung, z.JorvAsen.first().Artikelnummer);
    // z is a local that is not const, and looping over its Qt list directly could detach it and
    // copy the shared data. The const view prevents that.
    for (const t_Ulmek& e : std::as_const(z.Entlueftung))
        if (e.Anzahl > 0)
            zubehoerZeileHinzufuegen(
                liste, e.Anzahl,
                QStringLiteral("%1 %2").arg(e.Bezeichnung, anschlussGroesseText(e.Bezeichnung, e.Groesse)),
                e.Artikelnummer);
    for (const t_Entschlammung& e : std::as_const(z.Entschlammung))
        if (e.Anzahl > 0)
            zubehoerZeileHinzufuegen(
                liste, e.Anzahl,
                QStringLiteral("%1 %2").arg(e.Bezeichnung, anschlussGroesseText(e.Bezeichnung, e.Groesse)),
                e.Artikelnummer);
    if (!z.Nachspeisung.ArtikelNr.isEmpty())
        zubehoerZeileHinzufuegen(liste, 1, z.Nachspeisung.Artikel, z.Nachspeisung.ArtikelNr);
    if (!z.NachspeisungNauvrel.ArtikelNr.isEmpty())
        zubehoerZeileHinzufuegen(liste, 1, z.NachspeisungNauvrel.Artikel, z.NachspeisungNauvrel.ArtikelNr);
    return liste;
}

void TAusdehnungAuslegung::zubehoerZeileHinzufuegen(t_arrZubehoerElem& liste, int anzahl, const QString& art,
                                                    const QString& bez) {
    if (anzahl == 0)
        return;
    // Rows are matched by article number alone, ignoring case. If a later call brings another
    // description for the same number, the first one stays; counts of 1 and 2 end as one row with
    // 3.
    for (t_zubehoerElem& zeile : liste) {
        if (zeile.bez.compare(bez, Qt::CaseInsensitive) == 0) {
            // The same article for several protected items: one row with all of them.
            zeile.anzahl += anzahl;
            return;
        }
    }
    liste.append(t_zubehoerElem{anzahl, art, bez});
}

// ---- Article lists ----

void TAusdehnungAuslegung::zubehoerArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste,
                                                         const t_Zubehoer& zubehoer, bool nurQuiranArtikel,
                                                         t_enumDatanormBereich bereich, int nrIfNeeded) {
    if (!database)
        return;
    // Fixes the arguments that are the same for all accessories. Area and number remain parameters
    // because the air and sludge separators carry their own, while the other articles take those
    // of the caller.
    const auto anhaengen = [&](const QString& artikel, int menge, const QStringList& vorgaben, int position,
                               t_enumDatanormBereich b, int nr) {
        database->addDatanormartikel(liste, artikel, menge, vorgaben, b, nr, position, nurQuiranArtikel,
                                     TReplaceArray());
    };
    const QStringList druecke{vorgabe(p0), vorgabe(pe), vorgabe(pSoll)};

    // The pressures are passed along only for make-up type 1; other types are listed without
    // preset values.
    if (!zubehoer.Nachspeisung.ArtikelNr.isEmpty())
        anhaengen(zubehoer.Nachspeisung.ArtikelNr, 1,
                  zubehoer.Nachspeisung.Typ == 1 ? druecke : QStringList(), POSITION_NACHSPEISUNG, bereich,
                  nrIfNeeded);
    if (!zubehoer.NachspeisungNauvrel.ArtikelNr.isEmpty())
        anhaengen(zubehoer.NachspeisungNauvrel.ArtikelNr, 1, QStringList(), POSITION_NACHSPEISUNG, bereich,
                  nrIfNeeded);
    if (!zubehoer.Undrolis.isEmpty())
        anhaengen(zubehoer.Undrolis.first().Artikel_Nr, 1,
                  {vorgabe(v), vorgabe(pSoll), vorgabe(p0), vorgabe(pe)}, POSITION_NACHSPEISUNG, bereich,
                  nrIfNeeded);
    if (!zubehoer.JorvAsen.isEmpty()) {
        const t_JorvAsen& j = zubehoer.JorvAsen.first();
        anhaengen(j.Artikelnummer, 1, {vorgabe(dhSoll), vorgabe(j.dHSoll), vorgabe(j.Nachspeisung)},
                  POSITION_ENTHAERTUNG, bereich, nrIfNeeded);
        // The compact article depends on the type of the make-up unit and not on the softening
        // record, so both have to be filled before this call.
        if (zubehoer.Nachspeisung.Typ == 2)
            anhaengen(ARTNR_ENTHAERTUNG_COMPACT, 1, QStringList(), POSITION_ENTHAERTUNG, bereich, nrIfNeeded);
        // Up to four cartridges are listed one by one with their count; above that a single
        // filling-water article replaces them. Three give three cartridges, five give one
        // filling-water article, and zero gives neither.
        if (j.Patronen > 4)
            anhaengen(ARTNR_FUELLWASSER, 1, QStringList(), POSITION_ENTHAERTUNG, bereich, nrIfNeeded);
        else if (j.Patronen > 0)
            anhaengen(ARTNR_PATRONE, j.Patronen, QStringList(), POSITION_ENTHAERTUNG, bereich, nrIfNeeded);
    }
    for (const t_Ulmek& e : zubehoer.Entlueftung)
        if (e.Anzahl > 0)
            anhaengen(e.Artikelnummer, e.Anzahl, druecke, POSITION_ENTLUEFTUNG, e.Bereich,
                      e.ErzeugerNrIfNeeded);
    for (const t_Entschlammung& e : zubehoer.Entschlammung) {
        if (e.Anzahl <= 0)
            continue;
        anhaengen(e.Artikelnummer, e.Anzahl, druecke, POSITION_ENTSCHLAMMUNG, e.Bereich,
                  e.ErzeugerNrIfNeeded);
        anhaengen(e.ZusatzMagnetArtNr, 1, QStringList(), POSITION_MAGNET, e.Bereich, e.ErzeugerNrIfNeeded);
    }
}

void TAusdehnungAuslegung::dsWaermedaemmungArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste,
                                                                 const t_DS& station, bool nurQuiranArtikel,
                                                                 t_enumDatanormBereich bereich,
                                                                 int nrIfNeeded) {
    if (!database || !getDsDorviWaermedaemmung())
        return;
    int anzahl = 0;
    QString artikel;
    dsWaermedaemmungArtikel(station, anzahl, artikel);
    if (anzahl > 0)
        database->addDatanormartikel(liste, artikel, anzahl, QStringList(), bereich, nrIfNeeded,
                                     POSITION_STANDARD, nurQuiranArtikel, TReplaceArray());
}

t_InnerArrQuiranInputDatanormArtikel TAusdehnungAuslegung::magArtikelliste(bool standard, int index) {
    t_ArrQuiranInputDatanormArtikel gruppen;
    // Degassing alone has accessories to list even without a vessel, so it passes this check.
    // Outside the standard case the index must still point to an existing vessel; a bad index
    // gives an empty list.
    if (!MAGs.isEmpty() || auslegenFuer == NUR_ENTGASUNG) {
        if (standard)
            magAuswahlArtikellisteAnhaengen(gruppen, false, ABSICHERUNG_SYSTEM_NETZ, 0);
        else if (index >= 0 && index < MAGs.size())
            magArtikellisteAnhaengen(gruppen, MAGs.at(index), false, ABSICHERUNG_SYSTEM_NETZ, 0);
    }
    t_InnerArrQuiranInputDatanormArtikel res;
    // The append methods sort articles into groups by area. This caller wants one flat list, so
    // the groups are joined in their order.
    for (const t_InnerArrQuiranInputDatanorm& g : std::as_const(gruppen))
        res.append(g.DatanormBereich);
    return res;
}

t_InnerArrQuiranInputDatanormArtikel TAusdehnungAuslegung::dsArtikelliste(bool standard, bool pumpe,
                                                                          int index) {
    t_ArrQuiranInputDatanormArtikel gruppen;
    if (dsAnzahl() > 0) {
        // Picks the list that the index refers to. For the standard case neither the flag nor the
        // index matters, because the chosen station is taken from its record.
        const t_DSArray& stationen = pumpe ? DSs_Pumpen : DSs_Kompressoren;
        if (standard)
            dsAuswahlArtikellisteAnhaengen(gruppen, false, ABSICHERUNG_SYSTEM_NETZ, 0);
        else if (index >= 0 && index < stationen.size())
            dsArtikellisteAnhaengen(gruppen, stationen.at(index), false, ABSICHERUNG_SYSTEM_NETZ, 0);
    }
    t_InnerArrQuiranInputDatanormArtikel res;
    for (const t_InnerArrQuiranInputDatanorm& g : std::as_const(gruppen))
        res.append(g.DatanormBereich);
    return res;
}

void TAusdehnungAuslegung::anhaengenArtikelliste(t_ArrQuiranInputDatanormArtikel& liste,
                                                 bool nurQuiranArtikel, t_enumDatanormBereich bereich,
                                                 int nrIfNeeded) {
    // With degassing alone the choice between station and vessel is not consulted; the presence of
    // a pump station decides instead.
    const bool station = auslegenFuer == NUR_ENTGASUNG ? !DSs_Pumpen.isEmpty() : dsAusgewaehlt;
    if (station)
        dsAuswahlArtikellisteAnhaengen(liste, nurQuiranArtikel, bereich, nrIfNeeded);
    else
        magAuswahlArtikellisteAnhaengen(liste, nurQuiranArtikel, bereich, nrIfNeeded);
}

void TAusdehnungAuslegung::magArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_MAG& mag,
                                                    bool nurQuiranArtikel, t_enumDatanormBereich bereich,
                                                    int nrIfNeeded) {
    if (!database || (MAGs.isEmpty() && auslegenFuer != NUR_ENTGASUNG))
        return;
    // Skipped for degassing without a vessel, where the record passed in describes nothing to
    // order. The accessories and control options below are still added.
    if (!MAGs.isEmpty())
        database->addDatanormartikel(liste, mag.Artikel_Nr, mag.Anzahl, {vorgabe(p0), vorgabe(p0)}, bereich,
                                     nrIfNeeded, POSITION_STANDARD, nurQuiranArtikel, TReplaceArray());
    zubehoerArtikellisteAnhaengen(liste, magZubehoer, nurQuiranArtikel, bereich, nrIfNeeded);
    if (msrMAG)
        msrMAG->anhaengenArtikellisteMSROptionen(liste, nurQuiranArtikel, bereich, nrIfNeeded);
}

void TAusdehnungAuslegung::magAuswahlArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste,
                                                           bool nurQuiranArtikel,
                                                           t_enumDatanormBereich bereich, int nrIfNeeded) {
    // Without a valid choice the empty record stands in, so only the accessories are listed.
    magArtikellisteAnhaengen(liste, magErgebnisRecord(), nurQuiranArtikel, bereich, nrIfNeeded);
}

void TAusdehnungAuslegung::dsArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste, const t_DS& st,
                                                   bool nurQuiranArtikel, t_enumDatanormBereich bereich,
                                                   int nrIfNeeded) {
    if (!database || dsAnzahl() <= 0)
        return;
    const auto anhaengen = [&](const QString& artikel, int menge, const QStringList& vorgaben, int position) {
        database->addDatanormartikel(liste, artikel, menge, vorgaben, bereich, nrIfNeeded, position,
                                     nurQuiranArtikel, TReplaceArray());
    };
    const bool verbunden = mehrPumpen == ZWEI_VERBUNDENE_STATIONEN;
    // Two connected stations double the station's own parts. Three follow-up vessels per station
    // are therefore listed as 3 * 2 = 6.
    const int m = verbunden ? 2 : 1;
    // For degassing alone the station itself and its vessels are left out, and only its
    // accessories and control options are listed.
    if (auslegenFuer != NUR_ENTGASUNG) {
        const QStringList werte{vorgabe(vskw), vorgabe(pSoll), vorgabe(stb), vorgabe(pst * 10.0)};
        anhaengen(st.Artikel_NR, m, werte, POSITION_STANDARD);
        if (st.bsv.Anzahl > 0)
            anhaengen(st.bsv.Artikel_Nr, m, werte, POSITION_STANDARD);
        dsWaermedaemmungArtikellisteAnhaengen(liste, st, nurQuiranArtikel, bereich, nrIfNeeded);
        if (verbunden)
            anhaengen(st.MAG_Art_ID == MAG_ART_DORVIKEN || st.MAG_Art_ID == MAG_ART_JURNESK
                          ? ARTNR_VERBINDUNG_12_14
                          : ARTNR_VERBINDUNG,
                      2, QStringList(), POSITION_STANDARD);
        if (st.bs.Anzahl > 0)
            anhaengen(st.bs.Artikel_Nr, st.bs.Anzahl * m, QStringList(), POSITION_STANDARD);
        if (st.MAG_Art_ID == MAG_ART_DORVIKEN) {
            // A diameter of exactly 1000 already takes the large set. The text "2-2" in the
            // station's name then selects between the two pairs of mounting sets.
            const bool klein = st.bsv.Durchmesser < 1000.0;
            QString montage;
            if (st.Bezeichnung.contains(QLatin1String("2-2")))
                montage = klein ? ARTNR_MONTAGE_2_2_KLEIN : ARTNR_MONTAGE_2_2_GROSS;
            else
                montage = klein ? ARTNR_MONTAGE_KLEIN : ARTNR_MONTAGE_GROSS;
            anhaengen(montage, m, QStringList(), POSITION_STANDARD);
        }
        if (!st.arrSteuergefaess.isEmpty()) {
            const t_MAG& steuer = st.arrSteuergefaess.first();
            anhaengen(steuer.Artikel_Nr, steuer.Anzahl, {vorgabe(p0), vorgabe(p0)}, POSITION_STANDARD);
            // An output of 0 falls into the first step of the selection, so the control vessel
            // gets KAPPENVENTIL_7613100 regardless of the plant's output.
            const QString ventil = anhaengenGlobalKappenventil(tools, 0, false, nurQuiranArtikel);
            if (!ventil.isEmpty())
                anhaengen(ventil, 1, QStringList(), POSITION_KAPPENVENTIL);
        }
    }
    zubehoerArtikellisteAnhaengen(liste, st.zubehoer, nurQuiranArtikel, bereich, nrIfNeeded);
    if (msrDS)
        msrDS->anhaengenArtikellisteMSROptionen(liste, nurQuiranArtikel, bereich, nrIfNeeded);
}

void TAusdehnungAuslegung::dsAuswahlArtikellisteAnhaengen(t_ArrQuiranInputDatanormArtikel& liste,
                                                          bool nurQuiranArtikel,
                                                          t_enumDatanormBereich bereich, int nrIfNeeded) {
    dsArtikellisteAnhaengen(liste, dsErgebnisRecord(), nurQuiranArtikel, bereich, nrIfNeeded);
}

void TAusdehnungAuslegung::dsWaermedaemmungArtikel(const t_DS& st, int& anzahl, QString& artikel) const {
    // Both outputs are cleared first, so every early return leaves a count of zero and no article.
    // The callers rely on that and test only the count.
    anzahl = 0;
    artikel.clear();
    if (!getDsDorviWaermedaemmung())
        return;
    struct Daemmung {
        const char* artikel;
        double volumen;
    };
    static constexpr Daemmung tabelle[] = {
        {"7985700", 200},  {"7986000", 300},  {"7995600", 400},  {"7983900", 500},
        {"7995700", 600},  {"7993800", 800},  {"7987000", 1500}, {"7987100", 2000},
        {"7993200", 3000}, {"7993300", 4000}, {"7993400", 5000},
    };
    const double volumen = st.bsv.Volumen;
    if (istGleich(volumen, 1000.0, QUIRAN_EPS)) {
        // The 1000-litre basic vessel comes in two diameters with their own insulation.
        artikel = st.bsv.Durchmesser > 750.0 ? QStringLiteral("7986800") : QStringLiteral("7993900");
    } else {
        // The volume has to match a table entry within the tolerance; there is no step to the next
        // larger size. A vessel of 700 litres, for example, finds no entry and gets no insulation
        // article.
        for (const Daemmung& d : tabelle) {
            if (istGleich(volumen, d.volumen, QUIRAN_EPS)) {
                artikel = QLatin1String(d.artikel);
                break;
            }
        }
    }
    if (artikel.isEmpty())
        return;
    anzahl = mehrPumpen == ZWEI_VERBUNDENE_STATIONEN ? 2 : 1;
}

bool TAusdehnungAuslegung::vordruckEinzustellen() const {
    // p0 is rounded to the one decimal that vordruckHinweis prints. A deviation too small to show
    // up there therefore does not ask for an adjustment to the factory value.
    return !istGleich(rundeAufStellen(p0, 1), VORDRUCK_AB_WERK, QUIRAN_EPS);
}

std::optional<double> TAusdehnungAuslegung::einzustellenderVordruck() const {
    if (!vordruckEinzustellen())
        return std::nullopt;
    // An adjustment needs a vessel with a gas cushion to act on: for a station that is its control
    // vessel, otherwise the chosen expansion vessel. Without one the pressure is withheld even if
    // it differs from the factory setting.
    const bool gefaess = dsAusgewaehlt ? dsAnzahl() > 0 && !dsErgebnisRecord().arrSteuergefaess.isEmpty()
                                       : magErgebnisRecord().Anzahl > 0;
    if (!gefaess)
        return std::nullopt;
    // Returns the exact value; rounding for display is left to the caller.
    return p0;
}

QString TAusdehnungAuslegung::vordruckHinweis() const {
    return QStringLiteral("%1 %2 %3")
        .arg(getLocalizedString(10500, QStringLiteral("Vordruck einstellen auf:")),
             zahlAnzeige(p0, 1, ausgabeLocale(tools)), getLocalizedString(2290, QStringLiteral("bar")));
}

bool TAusdehnungAuslegung::istSteuergefaess(const QString& artikelnummer) const {
    if (dsAnzahl() == 0)
        return false;
    const t_DS station = dsErgebnisRecord();
    // The check for an empty number keeps an article without a number from matching a control
    // vessel whose number is empty too.
    return !station.arrSteuergefaess.isEmpty() && !artikelnummer.isEmpty() &&
           station.arrSteuergefaess.first().Artikel_Nr.compare(artikelnummer, Qt::CaseInsensitive) == 0;
}

QStringList TAusdehnungAuslegung::vordruckZusatztext(const QString& artikelnummer) const {
    if (artikelnummer.isEmpty() || !vordruckEinzustellen())
        return {};
    // An article list shows the chosen solution and, where the result has one, its alternative: the
    // vessel and the control vessel are looked at whichever is chosen.
    const auto ist = [&artikelnummer](const t_MAG& m) {
        return m.Anzahl > 0 && m.Artikel_Nr.compare(artikelnummer, Qt::CaseInsensitive) == 0;
    };
    return ist(magErgebnisRecord()) || istSteuergefaess(artikelnummer) ? QStringList{vordruckHinweis()}
                                                                       : QStringList();
}

QString TAusdehnungAuslegung::steuergefaessRolle(const QString& artikelnummer) const {
    return istSteuergefaess(artikelnummer) ? getLocalizedString(10623, QStringLiteral("Steuergefäß"))
                                           : QString();
}

// ---- Cap valves ----

QString TAusdehnungAuslegung::anhaengenGlobalKappenventil(const TQuiranTools* /*tools*/, int leistung,
                                                          bool flansch, bool /*nurQuiranArtikel*/) {
    // The upper limits are inclusive and tested in rising order, so each test can rely on the ones
    // before it. An output of 2100 still gives KAPPENVENTIL_7613100 and 2101 gives
    // KAPPENVENTIL_6830300; at 4000 the flange flag decides between KAPPENVENTIL_FKDN40 and
    // KAPPENVENTIL_6830400.
    if (leistung <= 2100)
        return KAPPENVENTIL_7613100;
    if (leistung <= 3600)
        return KAPPENVENTIL_6830300;
    if (leistung <= 4800)
        return flansch ? KAPPENVENTIL_FKDN40 : KAPPENVENTIL_6830400;
    if (leistung <= 7500)
        return flansch ? KAPPENVENTIL_FKDN50 : KAPPENVENTIL_6830500;
    if (leistung <= 14000)
        return KAPPENVENTIL_FKDN65;
    if (leistung <= 19000)
        return KAPPENVENTIL_FKDN80;
    return KAPPENVENTIL_FKDN100;
}

void TAusdehnungAuslegung::dsKappenventil(int& anzahl, bool nurQuiranArtikel, QString& artikel) const {
    const t_DS st = dsErgebnisRecord();
    anzahl = 0;
    artikel.clear();
    switch (st.MAG_Art_ID) {
    case MAG_ART_JURNESK:
        anzahl = 1;
        artikel = anhaengenGlobalKappenventil(tools, rundeZuInteger(vskw), false, nurQuiranArtikel);
        break;
    case MAG_ART_MORVENKAST:
    case MAG_ART_LOBRINT:
        // One valve for the basic vessel and one for each follow-up vessel, sharing the output.
        anzahl = st.bs.Anzahl + 1;
        if (anzahl > 0)
            artikel =
                anhaengenGlobalKappenventil(tools, rundeZuInteger(vskw / anzahl), false, nurQuiranArtikel);
        else
            anzahl = 0;
        break;
    default:
        break;
    }
}

void TAusdehnungAuslegung::anhaengenArtikellisteKappenventil(t_ArrQuiranInputDatanormArtikel& liste,
                                                             bool nurQuiranArtikel, bool /*forDS*/,
                                                             t_enumDatanormBereich bereich, int nrIfNeeded,
                                                             int leistung, int anzahlF) {
    if (!database)
        return;
    // An empty article number means that no valve was chosen. Filtering it here lets the branches
    // below append their results without checking them.
    const auto anhaengen = [&](const QString& artikel, int menge, int position) {
        if (!artikel.isEmpty())
            database->addDatanormartikel(liste, artikel, menge, QStringList(), bereich, nrIfNeeded, position,
                                         nurQuiranArtikel, TReplaceArray());
    };
    // For a station the valve comes from the station record and vskw; the output passed in is not
    // used. Station types without a valve return an empty article, which is dropped.
    if (dsAusgewaehlt) {
        int anzahl = 0;
        QString artikel;
        dsKappenventil(anzahl, nurQuiranArtikel, artikel);
        anhaengen(artikel, anzahlF * anzahl, POSITION_KAPPENVENTIL);
        return;
    }

    const t_MAG mag = magErgebnisRecord();
    if (vskw > 0.0 && temp <= 0.0) {
        // Flow-through vessels: the valve follows the flow through each vessel.
        if (mag.VMax)
            anhaengen(ARTNR_VMAX, mag.Anzahl, POSITION_VMAX);
        // The total flow is shared evenly by the vessels, and the count is checked because the
        // record may describe no vessel. A flow of 20 through two vessels gives 10 each.
        const double durchfluss = mag.Anzahl > 0 ? vskw / mag.Anzahl : 0.0;
        QString erstes;
        QString zweites;
        switch (mag.MAG_Art_ID) {
        case 7:
        case 18:
        case 22:
        case 25:
            if (vskw > 7.2)
                erstes = mag.Kappenventil;
            break;
        case 9:
        case 24:
        case 26:
            erstes = mag.Kappenventil;
            anzahlF = anzahlF / 2;
            break;
        case 23:
            // Above 40 litres the vessel's volume picks the valve, up to that the flow through
            // each vessel does. A flow of 10 lies above 9.5 and not above 14.4, so two
            // KAPPENVENTIL_6830300 are set, one in each variable.
            if (mag.Volumen > 40.0)
                erstes = mag.Volumen > 1000.0 ? KAPPENVENTIL_FKDN65 : KAPPENVENTIL_FKDN50;
            else if (durchfluss <= 2.5)
                erstes = KAPPENVENTIL_7613000;
            else if (durchfluss <= 4.2)
                erstes = KAPPENVENTIL_7613100;
            else if (durchfluss <= 7.2)
                erstes = KAPPENVENTIL_6830300;
            else if (durchfluss <= 9.5)
                erstes = KAPPENVENTIL_6830400;
            else if (durchfluss <= 14.4)
                erstes = zweites = KAPPENVENTIL_6830300;
            else if (durchfluss <= 19.0)
                erstes = zweites = KAPPENVENTIL_6830400;
            break;
        default:
            break;
        }
        anhaengen(erstes, mag.Anzahl * anzahlF, POSITION_KAPPENVENTIL);
        anhaengen(zweites, mag.Anzahl, POSITION_KAPPENVENTIL);
        return;
    }

    if (mag.Volumen > 1000.0 && leistung >= 1) {
        // The output is shared between the vessels before a valve is picked. With a factor of 1,
        // an output of 9000 and two vessels, each valve is chosen for 4500 and is
        // KAPPENVENTIL_6830400. Smaller vessels, or a call without an output, use the valve named
        // in the vessel record instead.
        const int proGefaess = mag.Anzahl > 0 ? rundeZuInteger(dsMengenFaktor() * leistung / mag.Anzahl) : 0;
        anhaengen(anhaengenGlobalKappenventil(tools, proGefaess, false, nurQuiranArtikel),
                  mag.Anzahl * anzahlF, POSITION_KAPPENVENTIL);
    } else {
        anhaengen(mag.Kappenventil, mag.Anzahl * anzahlF, POSITION_KAPPENVENTIL);
    }
}
