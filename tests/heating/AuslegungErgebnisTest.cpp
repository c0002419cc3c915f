// What a sizing hands to the result pages and outputs: figures of the chosen solution, accessory texts
// and rows, cap valves and the article lists of the chosen and of every candidate solution.

#include "AuslegungEingabenSupport.h"

#include "heating/HeizungsanlageMsrOptionen.h"

#include <QList>
#include <QLocale>

#include <tuple>

namespace {

using P = TAuslegungPruefer;
using Zeile = std::tuple<QString, int, int>; // article, quantity, display position
using Zeilen = QList<Zeile>;

// Article, quantity and display position are enough to compare a whole list, order included, with
// one EXPECT_EQ. Presets are left out, so a test that cares about them looks the article up with
// `finde`.
Zeilen zeilen(const t_InnerArrQuiranInputDatanormArtikel& liste) {
    Zeilen res;
    for (const auto& a : liste)
        res.append({a.Artikelnummer, a.Menge, a.AnzeigePosition});
    return res;
}

// Groups are joined in their stored order, so a changed group order shows up as a changed row
// order. The area and number of a group get lost here; a test that needs them has to read the
// groups before flattening.
Zeilen zeilen(const t_ArrQuiranInputDatanormArtikel& gruppen) {
    t_InnerArrQuiranInputDatanormArtikel flach;
    for (const auto& g : gruppen)
        flach.append(g.DatanormBereich);
    return zeilen(flach);
}

// The result points into the caller's list, so it is valid as long as that list lives and is not
// modified. The first exact match wins, and a missing article gives null.
const t_QuiranInputDatanormArtikel* finde(const t_InnerArrQuiranInputDatanormArtikel& liste,
                                          const QString& nr) {
    for (const auto& a : liste)
        if (a.Artikelnummer == nr)
            return &a;
    return nullptr;
}

// Volumes are in litres. The article number is the same for each vessel made here, so tests that
// put several vessels into one list overwrite it to tell the rows apart. `kappenventil` is the
// vessel's own cap valve, which some rules replace by one chosen from flow or output.
t_MAG gefaess(quint8 art, double volumen, int anzahl, const QString& kappenventil = QString()) {
    t_MAG m;
    m.MAG_Art_ID = art;
    m.Volumen = volumen;
    m.Anzahl = anzahl;
    m.Kappenventil = kappenventil;
    m.Artikel_Nr = QStringLiteral("7500100");
    return m;
}

// A separator of the accessories, of air (t_Ulmek) or of dirt (t_Entschlammung).
template <class T> T separator(const QString& nr, const QString& name, int anzahl, double groesse) {
    // Fields not set below keep the defaults of T; tests that need an area, a generator number or
    // an additional magnet set them on the returned value.
    T t;
    t.Artikelnummer = nr;
    t.Bezeichnung = name;
    t.Anzahl = anzahl;
    t.Groesse = groesse;
    return t;
}
// Pointers to the two instantiations give the template short names, so the case tables can build
// separators without spelling out the type.
const auto ulmek = &separator<t_Ulmek>;
const auto abscheider = &separator<t_Entschlammung>;

class AuslegungErgebnis : public LeereAuslegungTest {
protected:
    // The tests count on two effects of this call: the station becomes the first entry of the pump
    // stations, and the station solution becomes the chosen one. Tests that want the vessel
    // solution afterwards reset `dsAusgewaehlt` themselves.
    void waehleStation(const t_DS& st, t_enumMehrpumpenanlage mehrPumpen = KEINE) {
        P::waehleStation(*a, st, mehrPumpen);
    }
    // `leistung` is the generator output and `anzahlF` a factor on the number of valves. The area
    // is fixed to the plant network with number 0, as the cap valve tests compare rows and not
    // groups.
    Zeilen kappenventile(int leistung, int anzahlF) {
        t_ArrQuiranInputDatanormArtikel liste;
        a->anhaengenArtikellisteKappenventil(liste, false, false, ABSICHERUNG_SYSTEM_NETZ, 0, leistung,
                                             anzahlF);
        return zeilen(liste);
    }
};

// ---- Figures ----

TEST_F(AuslegungErgebnis, FillingPressureAndWaterReserveOfTheVesselSolution) {
    // Gauge pressures: one bar is added wherever a ratio of absolute pressures is needed, which is
    // why the expected figures use 3 + 1 and 1 + 1.
    P::pe(*a) = 3.0;
    P::p0(*a) = 1.0;
    P::vSoll(*a) = 100.0;
    P::MAGs(*a) = {gefaess(7, 100.0, 1)};
    P::magWahl(*a) = 0;
    // 100 litres at (3 - 1) / (3 + 1): 50 litres reserve, the gas cushion halves.
    EXPECT_DOUBLE_EQ(a->magWasser(), 50.0);
    // With 50 of 100 litres filled, the absolute pressure rises from 1 + 1 = 2 to 2 * 100 / 50 =
    // 4, which is 3 above atmosphere.
    EXPECT_DOUBLE_EQ(a->magFuelldruck(), 3.0);
    EXPECT_DOUBLE_EQ(a->magWasservorlageEff(), 0.0); // no plant volume
    P::v(*a) = 1000.0;
    // The reserve is given in percent of the plant volume: 50 of 1000 litres are 5. Without a
    // plant volume the same call has to answer 0, as checked above.
    EXPECT_DOUBLE_EQ(a->magWasservorlageEff(), 5.0);
    EXPECT_DOUBLE_EQ(a->dsWasservorlageEff(), 0.0); // no station
    // A reserve as large as the vessel volume leaves no cushion: 0 instead of a division by zero.
    P::wz(*a) = -50.0;
    // The negative wz lifts the reserve from 50 to the full 100 litres, so the remaining cushion
    // in the divisor would be 100 - 100 = 0.
    EXPECT_DOUBLE_EQ(a->magFuelldruck(), 0.0);
}

// The required volume from the figures the documents print: the plant's own volume, raised by the room of
// a degasser in the vessel (5 litres of water at the vessel's pressures), or the volume after Uhlmann where
// that is larger, whose mean expansion follows back from it; a station takes the plant's water into 90 %
// of its vessels. The chosen vessels' usage relates their own water to their own volume.
TEST_F(AuslegungErgebnis, TheRequiredVolumeFollowsFromTheFiguresOfItsDerivation) {
    // `vnpa` is the volume after Uhlmann, with 0 for none. The last two cases lie on either side
    // of 110, the plant's 100 litres plus 5 * 2 for the degasser: 120 wins over it, 105 does not.
    // 105 would win against the bare 100, so the case also proves that the degasser's room is
    // added before the comparison.
    const struct {
        const char* fall;
        double vSoll, vnpa;
        bool entgaser;
        double vnSoll;
    } faelle[] = {
        // pe 3, p0 1: a litre of water takes (3 + 1) / (3 - 1) = 2 litres of nominal volume.
        {"the plant's own volume", 100.0, 0.0, false, 100.0},
        {"with the degasser's room", 100.0, 0.0, true, 110.0},
        {"after Uhlmann, larger", 100.0, 120.0, true, 120.0},
        {"after Uhlmann, smaller", 100.0, 105.0, true, 110.0},
    };
    // One sizing serves all cases, so each pass sets every input again.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        P::pe(*a) = 3.0;
        P::p0(*a) = 1.0;
        P::v(*a) = 1000.0;
        P::vSoll(*a) = f.vSoll;
        P::vnpa(*a) = f.vnpa;
        // An entry left by the case before would add the degasser's 10 litres to a case that has
        // none.
        P::magZubehoer(*a).Undrolis.clear();
        if (f.entgaser)
            P::magZubehoer(*a).Undrolis.append(t_Undrolis{});
        P::MAGs(*a) = {gefaess(7, 150.0, 2)};
        P::magWahl(*a) = 0;
        const t_Nennvolumenherleitung h = a->nennvolumenHerleitung(false);
        // The volume after Uhlmann follows its expansion as printed, which moves it by a tenth at most.
        EXPECT_NEAR(h.vnSoll, f.vnSoll, f.vnpa > 0.0 ? 0.1 : 0.0);
        // The printed derivation and the volume used for choosing vessels come from separate calls
        // and must agree exactly, or a document would justify another figure than the one applied.
        EXPECT_DOUBLE_EQ(h.vnSoll, a->magVnSoll());
        // A reader of the document must be able to redo this step from the printed figures alone:
        // add the degasser's room to the plant's volume and take the larger of the sum and the
        // volume after Uhlmann.
        EXPECT_DOUBLE_EQ(h.vnSoll, std::max(h.ausAnlage + h.entgaserVolumen, h.uhlmann));
        // The sum is set against the volume after Uhlmann; the plant's own volume alone needs none.
        EXPECT_DOUBLE_EQ(h.mitEntgaser, f.entgaser || f.vnpa > 0.0 ? h.ausAnlage + h.entgaserVolumen : 0.0);
        EXPECT_DOUBLE_EQ(h.entgaserWasser, f.entgaser ? 5.0 : 0.0);
        EXPECT_DOUBLE_EQ(h.entgaserVolumen, f.entgaser ? 10.0 : 0.0);
        // Uhlmann applies when its volume is the required one. The small slack turns equality into
        // a hit: 120 > 120 - 1e-9 holds, while 105 > 110 - 1e-9 does not.
        EXPECT_EQ(h.uhlmannGilt(), f.vnpa > f.vnSoll - 1e-9 && f.vnpa > 0.0);
        if (f.vnpa > 0.0) {
            // The expansion is printed in thousandths, and the volume follows the printed one to the tenth.
            EXPECT_NEAR(TAusdehnungBerechnung::berVNUhlmann(1000.0, h.uhlmannAusdehnung, 1.0, 3.0), h.uhlmann,
                        0.05 + 1e-9);
            // Two roundings add up here. Half a thousandth of the expansion shifts the volume by
            // the same proportion, hence vnpa * 0.0005 / expansion, and rounding the volume to a
            // tenth adds up to 0.05.
            EXPECT_NEAR(h.uhlmann, f.vnpa, f.vnpa * 0.0005 / h.uhlmannAusdehnung + 0.05);
        }
        // The usable share belongs to the derivation of a station; for vessels it stays 0.
        EXPECT_DOUBLE_EQ(h.nutzanteil, 0.0);
        // Two vessels of 150 litres hold 300 * 2 / 4 = 150 litres: half their volume, whatever was required.
        EXPECT_DOUBLE_EQ(a->magGWasser(), 150.0);
    }
    // The 200 litres of the chosen basic vessel must not enter the requirement. It follows from
    // the water alone: 90 / 0.9 = 100 litres.
    t_DS st;
    st.bsv.Volumen = 200.0;
    waehleStation(st);
    P::wasserSoll(*a) = 90.0;
    const t_Nennvolumenherleitung ds = a->nennvolumenHerleitung(true);
    EXPECT_DOUBLE_EQ(ds.wasser, 90.0);
    EXPECT_DOUBLE_EQ(ds.nutzanteil, 0.9);
    EXPECT_DOUBLE_EQ(ds.vnSoll, 100.0);
}

// The station's own p0 of 1.2 differs from the expected 1.5 on purpose, so the test would notice
// the stored value being passed through unchanged.
TEST_F(AuslegungErgebnis, FiguresOfTheChosenStation) {
    t_DS st;
    st.MAG_Art_ID = 12;
    st.p0 = 1.2;
    waehleStation(st);
    P::wasserSoll(*a) = 90.0;
    EXPECT_DOUBLE_EQ(a->dsVnWasser(), 90.0);
    EXPECT_DOUBLE_EQ(a->dsP0(), 1.5);
    EXPECT_EQ(a->dsDorvikenKorrektur(), -1);
    // The kind is changed on the stored station, without choosing it again, so the correction must
    // be worked out from the current entry at each call: -1 for kind 12, 0 for kind 14.
    P::DSs_Pumpen(*a)[0].MAG_Art_ID = 14;
    EXPECT_EQ(a->dsDorvikenKorrektur(), 0);
}

TEST_F(AuslegungErgebnis, ResultPresenceAndTheMessageAfterTheCalculation) {
    // `mags`, `pumpen` and `kompressoren` are numbers of candidates; the two degassing flags put
    // an Undrolis into the accessories of the vessel solution or of the pump stations.
    struct Fall {
        t_enumProgrammteil teil;
        bool dsAusgewaehlt;
        int mags;
        int pumpen;
        int kompressoren;
        bool magEntgasung;
        bool dsEntgasung;
        bool vorhanden;
    };
    // In a heating plant the candidates of the chosen kind count: a pump station does not help the
    // vessel choice, nor a vessel the station choice. For degassing only, vessels and stations by
    // themselves are no result; an Undrolis in either set of accessories is one, even though no
    // station is chosen in these cases.
    const Fall faelle[] = {
        {HEIZUNGSANLAGE, false, 0, 1, 0, false, false, false},
        {HEIZUNGSANLAGE, false, 1, 0, 0, false, false, true},
        {HEIZUNGSANLAGE, true, 0, 0, 1, false, false, true},
        {HEIZUNGSANLAGE, true, 1, 0, 0, false, false, false},
        {NUR_ENTGASUNG, false, 0, 0, 0, true, false, true},
        {NUR_ENTGASUNG, false, 0, 1, 0, false, true, true},
        {NUR_ENTGASUNG, false, 1, 1, 0, false, false, false},
    };
    for (const Fall& f : faelle) {
        // A new sizing per case keeps candidates and the message flag of the previous case from
        // deciding this one.
        a = leer(f.teil);
        P::dsAusgewaehlt(*a) = f.dsAusgewaehlt;
        // Pump stations are the standard type in all cases, so the case with nothing but a
        // compressor station shows that a result of the other type counts as well.
        P::dsTypPumpeAlsStandard(*a) = true;
        P::MAGs(*a) = t_MAGArray(f.mags, gefaess(7, 100.0, 1));
        t_DS st;
        if (f.dsEntgasung)
            st.zubehoer.Undrolis = {t_Undrolis{QStringLiteral("Undrolis"), QStringLiteral("7100001")}};
        // The list holds `pumpen` copies of the station, so a count of 0 leaves it empty whatever
        // accessories `st` carries.
        P::DSs_Pumpen(*a) = t_DSArray(f.pumpen, st);
        P::DSs_Kompressoren(*a) = t_DSArray(f.kompressoren, t_DS());
        if (f.magEntgasung)
            P::magZubehoer(*a).Undrolis = {t_Undrolis{QStringLiteral("Undrolis"), QStringLiteral("7100002")}};
        SCOPED_TRACE(testing::Message() << int(f.teil) << " " << f.dsAusgewaehlt << " " << f.mags);
        EXPECT_EQ(a->isErgebnisVorhanden(), f.vorhanden);
        // A missing result alone raises no message. Once the flag below is set, the message
        // appears exactly in the cases without a result.
        EXPECT_FALSE(a->showMeldungenNachBerechnung().haveToShow);
        P::autoBetriebNachspStoer(*a) = true;
        const t_DialogueForPermission d = a->showMeldungenNachBerechnung();
        EXPECT_EQ(d.haveToShow, !f.vorhanden);
        if (!f.vorhanden) {
            // Comparing just the beginning leaves the rest of the text free to change.
            EXPECT_TRUE(
                d.translation.startsWith(QStringLiteral("Die von Ihnen vorgegebenen Anlagenbedingungen")));
        }
    }
}

// ---- Accessory texts ----

TEST_F(AuslegungErgebnis, ConnectionSizeTexts) {
    struct Fall {
        const char* name;
        double groesse;
        const char* text;
    };
    // Whole sizes print without decimals, others with one decimal and the German comma, so 0.75
    // reads "0,8". Plomik D prints quarters and halves as fractions instead. The match with those
    // values is exact: 1.25 + 1e-12 is no longer 1 1/4 and falls back to "1,3".
    const Fall faelle[] = {
        {"EB", 50, "50"},
        {"eb", 2.5, "2,5"},
        {"EB", 0.75, "0,8"},
        {"Plomik D", 0.75, "3/4"},
        {"Plomik D", 1.25, "1 1/4"},
        {"Plomik D", 1.5, "1 1/2"},
        {"Plomik D", 2, "2"},
        {"Plomik D", 1.25 + 1e-12, "1,3"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(P::anschlussGroesseText(QString::fromUtf8(f.name), f.groesse), QString::fromUtf8(f.text))
            << f.name << " " << f.groesse;
}

TEST_F(AuslegungErgebnis, DirtSeparatorTextSumsCountsAndShowsTheSizeRange) {
    struct Fall {
        t_EntschlammungArray liste;
        const char* text;
    };
    // The first list adds 1 + 1 + 1 pieces and spans its smallest and largest size. In the second
    // all sizes are equal, so a single size appears instead of a range from 1 1/4 to 1 1/4.
    const Fall faelle[] = {
        {{abscheider("7300001", "EB", 1, 50), abscheider("7300001", "EB", 1, 50),
          abscheider("7300002", "EB", 1, 65)},
         "3 * EB 50 - 65"},
        {{abscheider("7300003", "Plomik D", 1, 1.25), abscheider("7300003", "Plomik D", 2, 1.25)},
         "3 * Plomik D 1 1/4"},
        {{}, "nicht benötigt"},
    };
    for (const Fall& f : faelle) {
        P::magZubehoer(*a).Entschlammung = f.liste;
        EXPECT_EQ(a->getOutputEntschlammung(false), QString::fromUtf8(f.text));
    }
    // The station's text comes from the chosen station's accessories.
    t_DS st;
    // The vessel accessories are still an empty list from the last case, so a text of "2 * EB 80"
    // can come from the station alone.
    st.zubehoer.Entschlammung = {abscheider("7300001", "EB", 2, 80)};
    waehleStation(st);
    EXPECT_EQ(a->getOutputEntschlammung(true), QStringLiteral("2 * EB 80"));
}

TEST_F(AuslegungErgebnis, AccessoryLineJoinsTheAccessoriesWithPlus) {
    // A reference into the sizing: each change to `z` below takes effect at the next call without
    // being written back.
    t_Zubehoer& z = P::magZubehoer(*a);
    EXPECT_EQ(a->getOutputZubehoer(false), QStringLiteral("nicht benötigt"));
    EXPECT_EQ(P::getOutputEntlueftung(*a, false, false), QStringLiteral("nicht benötigt"));
    // The last argument asks for an empty text in place of "nicht benötigt", which the joined line
    // needs so that a missing accessory leaves neither a word nor a plus sign.
    EXPECT_EQ(P::getOutputEntlueftung(*a, false, true), QString());
    // Air separators of no count are no accessory.
    z.Entlueftung = {ulmek("7200001", "Ulmek", 0, 1)};
    EXPECT_EQ(P::getOutputEntlueftung(*a, false, false), QString());
    EXPECT_EQ(a->getOutputZubehoer(false), QStringLiteral("nicht benötigt"));

    z.JorvAsen = {t_JorvAsen{QStringLiteral("7000001"), QStringLiteral("A")}};
    z.NachspeisungNauvrel = {QStringLiteral("6811105"), QStringLiteral("B"), 420};
    // Two single accessories are joined without a leading or trailing plus; the parts that are
    // missing between them leave no gap.
    EXPECT_EQ(a->getOutputZubehoer(false), QStringLiteral("A + B"));

    z.JorvAsen.append(t_JorvAsen{QStringLiteral("7000002"), QStringLiteral("A2")});
    z.Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("7100001")}};
    z.Nachspeisung = {1, QStringLiteral("8688500"), QStringLiteral("N"), 1};
    z.Entlueftung = {ulmek("7200001", "Ulmek", 1, 1), ulmek("7200002", "Ulmek", 1, 1.5)};
    // The order of the line is fixed and does not follow the order of assignment: the make-up unit
    // N stands before B, though B was set first. Both Ulmek entries fold into one part with 1 + 1
    // pieces and the range of their sizes.
    EXPECT_EQ(a->getOutputZubehoer(false), QStringLiteral("A + A2 + U + N + B + 2 * Ulmek 1 - 1 1/2"));
    EXPECT_EQ(a->getUndrolisArtNr(false), QStringLiteral("7100001"));
    // No station has been chosen, so the article number is empty; it does not fall back to that of
    // the vessel solution.
    EXPECT_EQ(a->getUndrolisArtNr(true), QString());
}

TEST_F(AuslegungErgebnis, AccessoryRowsInTheirOrderWithQuantitiesOfTheSameArticleAdded) {
    t_Zubehoer& z = P::magZubehoer(*a);
    z.Undrolis = {t_Undrolis{QStringLiteral("Undrolis 1"), QStringLiteral("7100001")}};
    z.JorvAsen = {t_JorvAsen{QStringLiteral("7000001"), QStringLiteral("Jorvasen S")}};
    // Two protected items with the same air separator of two pieces each: four pieces in one row.
    z.Entlueftung = {ulmek("7200001", "Ulmek", 2, 1.25), ulmek("7200001", "Ulmek", 2, 1.25)};
    // The second separator has a count of 0 and must not produce a row.
    z.Entschlammung = {abscheider("7300001", "EB", 1, 50), abscheider("7300002", "Plomik D", 0, 1)};
    z.Nachspeisung = {3, QStringLiteral("8812100"), QStringLiteral("Tuspelandor Plus"), 1};
    z.NachspeisungNauvrel = {QStringLiteral("6811105"), QStringLiteral("Nauvrel"), 420};
    // The sizing owns the options object, while the options keep a plain pointer back to the
    // sizing. Nothing in `z` supplies the Wendokari row expected below; it comes from the capacity
    // measurement switched on here.
    P::msrMAG(*a) =
        std::make_unique<THeizungsanlageMsrOptionen>(tools, a.get(), false, true, HEIZUNGSANLAGE, true);
    P::msrMAG(*a)->setElektroKapazitaetsermittlung(true);
    // Names carry the size in the format of the accessory texts, so 1.25 becomes "Ulmek 1 1/4".
    // Rows follow a fixed order of accessory kinds, not the order in which the fields were filled
    // above.
    const t_arrZubehoerElem erwartet{
        {1, QStringLiteral("Undrolis 1"), QStringLiteral("7100001")},
        {1, QStringLiteral("Wendokari"), QStringLiteral("9119193")},
        {1, QStringLiteral("Jorvasen S"), QStringLiteral("7000001")},
        {4, QStringLiteral("Ulmek 1 1/4"), QStringLiteral("7200001")},
        {1, QStringLiteral("EB 50"), QStringLiteral("7300001")},
        {1, QStringLiteral("Tuspelandor Plus"), QStringLiteral("8812100")},
        {1, QStringLiteral("Nauvrel"), QStringLiteral("6811105")},
    };
    EXPECT_EQ(a->getZubehoerListe(false), erwartet);

    // The station's list begins with its heat insulation.
    t_DS st;
    // Kind 12 with a basic vessel of 500 litres has a matching insulation, which is listed once it
    // is asked for. The Wendokari row is absent because the options above belong to the vessel
    // solution.
    st.MAG_Art_ID = 12;
    st.bsv.Volumen = 500;
    st.zubehoer.Undrolis = z.Undrolis;
    waehleStation(st);
    a->setDsDorviWaermedaemmung(true);
    const t_arrZubehoerElem station{
        {1, QStringLiteral("DW Wärmedämmung"), QStringLiteral("7983900")},
        {1, QStringLiteral("Undrolis 1"), QStringLiteral("7100001")},
    };
    EXPECT_EQ(a->getZubehoerListe(true), station);
}

TEST_F(AuslegungErgebnis, RowsMergeByArticleIgnoringCaseAndSkipZeroCounts) {
    t_arrZubehoerElem liste;
    // Article "ab-1" ends with 2 + 3 = 5 pieces in one row, and the first call decides its name
    // and spelling. The call with count 0 leaves the list empty instead of opening a row that
    // later calls would add to.
    P::zubehoerZeileHinzufuegen(liste, 0, QStringLiteral("nichts"), QStringLiteral("X1"));
    P::zubehoerZeileHinzufuegen(liste, 2, QStringLiteral("Abscheider"), QStringLiteral("ab-1"));
    P::zubehoerZeileHinzufuegen(liste, 3, QStringLiteral("anders benannt"), QStringLiteral("AB-1"));
    P::zubehoerZeileHinzufuegen(liste, 1, QStringLiteral("Ventil"), QStringLiteral("V-2"));
    EXPECT_EQ(liste, (t_arrZubehoerElem{{5, QStringLiteral("Abscheider"), QStringLiteral("ab-1")},
                                        {1, QStringLiteral("Ventil"), QStringLiteral("V-2")}}));
}

// ---- Cap valves ----

TEST_F(AuslegungErgebnis, CapValveBandsByOutputPerVessel) {
    struct Fall {
        int leistung;
        bool flansch;
        const char* artikel;
    };
    // Each upper limit belongs to its own band: 2100 still gets the smallest valve, 2101 the next.
    // Up to 7500 the flag selects between the threaded article and its flanged counterpart, such
    // as 6830400 and FKDN40; from 7501 on the flanged valve comes even when the flag is off. Above
    // 19000 there is no further limit.
    const Fall faelle[] = {
        {0, false, "7613100"},     {2100, false, "7613100"}, {2101, false, "6830300"},
        {3600, false, "6830300"},  {3601, false, "6830400"}, {4800, true, "FKDN40"},
        {4801, false, "6830500"},  {7500, true, "FKDN50"},   {7501, false, "FKDN65"},
        {14000, false, "FKDN65"},  {14001, true, "FKDN80"},  {19000, false, "FKDN80"},
        {19001, false, "FKDN100"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TAusdehnungAuslegung::anhaengenGlobalKappenventil(tools, f.leistung, f.flansch, true),
                  QLatin1String(f.artikel))
            << f.leistung << " " << f.flansch;
}

TEST_F(AuslegungErgebnis, CapValvesOfTheVesselSolution) {
    // `vskw` is the flow of the whole plant and is shared among the vessels of the solution;
    // `vmax` goes into the vessel, as `gefaess` has no parameter for it.
    struct Fall {
        const char* name;
        t_enumProgrammteil teil;
        t_MAG mag;
        bool vmax;
        double vskw;
        double temp;
        int leistung;
        int anzahlF;
        Zeilen erwartet;
    };
    // Vessels given this article own a cap valve. Where a case expects it from a vessel without
    // one, as for kind 23 with a flow of 2.5, the flow has selected it.
    const QString v7613000 = QStringLiteral("7613000");
    // Quantities are vessels times factor, so 3 vessels with factor 2 need 6. Kind 9 halves the
    // factor in whole numbers: 3 / 2 = 1, times 2 vessels gives 2. For large vessels the output
    // per vessel picks the band: 3000 / 2 = 1500 gives 7613100, where the undivided 3000 would
    // give 6830300. Chilled water first halves 8000 to 4000, hence 6830400. With no output, or
    // with a small vessel, the vessel's own valve stays.
    const Fall faelle[] = {
        {"kind 23 of 35 l, 12 per vessel: two valves",
         HEIZUNGSANLAGE,
         gefaess(23, 35, 2),
         false,
         24,
         0,
         0,
         3,
         {{QStringLiteral("6830300"), 6, 5}, {QStringLiteral("6830300"), 2, 5}}},
        {"kind 23 of 35 l, 20 per vessel: none", HEIZUNGSANLAGE, gefaess(23, 35, 2), false, 40, 0, 0, 3, {}},
        {"kind 23 of 1200 l",
         HEIZUNGSANLAGE,
         gefaess(23, 1200, 1),
         false,
         10,
         0,
         0,
         2,
         {{QStringLiteral("FKDN65"), 2, 5}}},
        {"kind 23 of 500 l",
         HEIZUNGSANLAGE,
         gefaess(23, 500, 1),
         false,
         10,
         0,
         0,
         1,
         {{QStringLiteral("FKDN50"), 1, 5}}},
        {"kind 23 of 35 l, 2.5 per vessel",
         HEIZUNGSANLAGE,
         gefaess(23, 35, 1),
         false,
         2.5,
         0,
         0,
         1,
         {{v7613000, 1, 5}}},
        {"kind 9 halves the factor",
         HEIZUNGSANLAGE,
         gefaess(9, 80, 2, v7613000),
         false,
         5,
         0,
         0,
         3,
         {{v7613000, 2, 5}}},
        {"kind 7 up to 7.2: none", HEIZUNGSANLAGE, gefaess(7, 80, 1, v7613000), false, 7.2, 0, 0, 1, {}},
        {"kind 7 above 7.2",
         HEIZUNGSANLAGE,
         gefaess(7, 80, 1, v7613000),
         false,
         7.3,
         0,
         0,
         4,
         {{v7613000, 4, 5}}},
        {"kind 8 with VMAX",
         HEIZUNGSANLAGE,
         gefaess(8, 80, 2, v7613000),
         true,
         10,
         0,
         0,
         1,
         {{QStringLiteral("VMAX"), 2, 50}}},
        {"large vessel by output",
         HEIZUNGSANLAGE,
         gefaess(7, 1500, 2, v7613000),
         false,
         10,
         70,
         3000,
         1,
         {{QStringLiteral("7613100"), 2, 5}}},
        {"chilled water counts half the output",
         KALTWASSERNETZ,
         gefaess(7, 2000, 1, v7613000),
         false,
         10,
         6,
         8000,
         2,
         {{QStringLiteral("6830400"), 2, 5}}},
        {"large vessel without output",
         HEIZUNGSANLAGE,
         gefaess(7, 1500, 2, v7613000),
         false,
         10,
         70,
         0,
         1,
         {{v7613000, 2, 5}}},
        {"small vessel",
         HEIZUNGSANLAGE,
         gefaess(7, 800, 3, v7613000),
         false,
         0,
         70,
         3000,
         2,
         {{v7613000, 6, 5}}},
    };
    for (const Fall& f : faelle) {
        a = leer(f.teil);
        // The table is constant, so the flag is set on a copy of the vessel.
        t_MAG mag = f.mag;
        mag.VMax = f.vmax;
        P::MAGs(*a) = {mag};
        P::magWahl(*a) = 0;
        P::vskw(*a) = f.vskw;
        P::temp(*a) = f.temp;
        EXPECT_EQ(kappenventile(f.leistung, f.anzahlF), f.erwartet) << f.name;
    }
}

TEST_F(AuslegungErgebnis, CapValvesOfTheChosenStation) {
    struct Fall {
        quint8 art;
        int folgegefaesse;
        double vskw;
        int anzahlF;
        Zeilen erwartet;
    };
    // Here the flow selects the band. Kind 10 shares it among the basic vessel and its 2 following
    // vessels: 6000 / 3 = 2000 gives 7613100, three times. Kinds 14 and 27 have a single vessel
    // and double the quantity by the factor 2. Kinds 12 and 6 get no valve, however large the
    // flow.
    const Fall faelle[] = {
        {14, 0, 3000, 2, {{QStringLiteral("6830300"), 2, 5}}},
        {12, 0, 3000, 2, {}},
        {10, 2, 6000, 1, {{QStringLiteral("7613100"), 3, 5}}},
        {27, 0, 5000, 2, {{QStringLiteral("6830500"), 2, 5}}},
        {6, 0, 5000, 2, {}},
    };
    for (const Fall& f : faelle) {
        t_DS st;
        st.MAG_Art_ID = f.art;
        st.bs.Anzahl = f.folgegefaesse;
        waehleStation(st);
        P::vskw(*a) = f.vskw;
        // An output of 0 is passed on purpose: the expected bands can then come from `vskw` alone.
        EXPECT_EQ(kappenventile(0, f.anzahlF), f.erwartet) << int(f.art);
    }
}

TEST_F(AuslegungErgebnis, HeatInsulationOfADorvikenStationByItsBasicVessel) {
    struct Fall {
        quint8 art;
        double volumen;
        double durchmesser;
        t_enumMehrpumpenanlage mehrPumpen;
        bool gewaehlt;
        t_enumProgrammteil teil;
        int anzahl;
        const char* artikel;
    };
    // The volume selects the insulation, and at 1000 litres the diameter decides as well, with 750
    // still on the smaller side. Volumes match with a small tolerance, so 400 + 1e-10 counts as
    // 400, while 250 has no article. Two connected stations need two pieces. The last three cases
    // each break one condition: the kind, the user's choice, the part.
    const Fall faelle[] = {
        {12, 1000, 750, KEINE, true, HEIZUNGSANLAGE, 1, "7993900"},
        {12, 1000, 750.5, KEINE, true, HEIZUNGSANLAGE, 1, "7986800"},
        {12, 200, 500, KEINE, true, SCHNELLAUSLEGUNG, 1, "7985700"},
        {12, 5000, 1500, KEINE, true, HEIZUNGSANLAGE, 1, "7993400"},
        {12, 400 + 1e-10, 600, ZWEI_VERBUNDENE_STATIONEN, true, HEIZUNGSANLAGE, 2, "7995600"},
        {12, 250, 600, KEINE, true, HEIZUNGSANLAGE, 0, ""},
        {14, 400, 600, KEINE, true, HEIZUNGSANLAGE, 0, ""},
        {12, 400, 600, KEINE, false, HEIZUNGSANLAGE, 0, ""},
        {12, 400, 600, KEINE, true, KALTWASSERNETZ, 0, ""},
    };
    for (const Fall& f : faelle) {
        t_DS st;
        st.MAG_Art_ID = f.art;
        st.bsv.Volumen = f.volumen;
        st.bsv.Durchmesser = f.durchmesser;
        waehleStation(st, f.mehrPumpen);
        P::auslegenFuer(*a) = f.teil;
        a->setDsDorviWaermedaemmung(f.gewaehlt);
        // Start values no correct result can have: the call must write both outputs, also when
        // there is no insulation, or the old values would show up in the comparison.
        int anzahl = -1;
        QString artikel = QStringLiteral("alt");
        a->dsWaermedaemmungArtikel(st, anzahl, artikel);
        EXPECT_EQ(anzahl, f.anzahl) << f.volumen << " " << f.durchmesser;
        EXPECT_EQ(artikel, QLatin1String(f.artikel)) << f.volumen << " " << f.durchmesser;
    }
}

// ---- Article lists ----

class AuslegungArtikelliste : public AuslegungErgebnis {
protected:
    // The base class has to run first because it creates the sizing these values are written to.
    // p0, pe and pSoll differ from each other, so presets in a wrong order are noticed.
    void SetUp() override {
        AuslegungErgebnis::SetUp();
        P::p0(*a) = 1.5;
        P::pe(*a) = 3.0;
        P::pSoll(*a) = 3.5;
        P::v(*a) = 1000.0;
        P::dhSoll(*a) = 15.0;
        P::vskw(*a) = 100.0;
        P::stb(*a) = 100.0;
        P::pst(*a) = 1.5;
    }
    // The make-up type and the number of cartridges vary because they decide the softening rows;
    // all else is the same for each test.
    static t_Zubehoer zubehoer(int nachspeiseTyp, int patronen) {
        t_Zubehoer z;
        z.Nachspeisung = {nachspeiseTyp, QStringLiteral("8688500"), QStringLiteral("Tuspelandor"), 1};
        z.NachspeisungNauvrel = {QStringLiteral("6811105"), QStringLiteral("Nauvrel"), 420};
        z.Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("7100001")}};
        z.JorvAsen = {t_JorvAsen{QStringLiteral("7000001"), QStringLiteral("J"), 8.5, patronen, 2.5}};
        t_Ulmek u = ulmek("7200001", "Ulmek", 2, 1);
        // The air separator is assigned to generator 1, which moves it out of the plant's group;
        // the dirt separator keeps the default area.
        u.Bereich = ABSICHERUNG_WE_NR;
        u.ErzeugerNrIfNeeded = 1;
        t_Entschlammung e = abscheider("7300001", "Plomik D", 1, 1.25);
        // The additional magnet has an article number of its own and becomes a separate row.
        e.ZusatzMagnetArtNr = QStringLiteral("7300009");
        z.Entlueftung = {u};
        z.Entschlammung = {e};
        return z;
    }
};

TEST_F(AuslegungArtikelliste, VesselSolutionWithItsAccessoriesAndPresets) {
    P::MAGs(*a) = {gefaess(7, 200, 2)};
    P::magWahl(*a) = 0;
    P::magZubehoer(*a) = zubehoer(1, 6);
    // True asks for the chosen solution; with false, the index names the candidate.
    const t_InnerArrQuiranInputDatanormArtikel liste = a->magArtikelliste(true, 0);
    // The plant's articles first, by display position; the generator's air separator in its own group.
    const Zeilen erwartet{
        {QStringLiteral("7500100"), 2, 4},  {QStringLiteral("8688500"), 1, 50},
        {QStringLiteral("6811105"), 1, 50}, {QStringLiteral("7100001"), 1, 50},
        {QStringLiteral("7000001"), 1, 55}, {QStringLiteral("Fuellw."), 1, 55},
        {QStringLiteral("7300001"), 1, 60}, {QStringLiteral("7300009"), 1, 65},
        {QStringLiteral("7200001"), 2, 75},
    };
    EXPECT_EQ(zeilen(liste), erwartet);
    // Presets are written with a point whatever the desktop's number settings.
    const QString p0 = QStringLiteral("1.500000000");
    const QString pe = QStringLiteral("3.000000000");
    const QString pSoll = QStringLiteral("3.500000000");
    EXPECT_EQ(finde(liste, QStringLiteral("7500100"))->Vorgaben, (QStringList{p0, p0}));
    EXPECT_EQ(finde(liste, QStringLiteral("8688500"))->Vorgaben, (QStringList{p0, pe, pSoll}));
    EXPECT_TRUE(finde(liste, QStringLiteral("6811105"))->Vorgaben.isEmpty());
    // The order of presets differs by accessory: the Undrolis takes plant volume, pSoll, p0, pe,
    // the separators and the make-up unit p0, pe, pSoll. Whatever reads them goes by position, so
    // sorting them alike would assign values to the wrong fields.
    EXPECT_EQ(finde(liste, QStringLiteral("7100001"))->Vorgaben,
              (QStringList{QStringLiteral("1000.000000000"), pSoll, p0, pe}));
    // The required hardness of 15 comes from the sizing, 8.5 and 2.5 from the accessory itself.
    // The number of cartridges between those two is no preset; it shows in the rows.
    EXPECT_EQ(finde(liste, QStringLiteral("7000001"))->Vorgaben,
              (QStringList{QStringLiteral("15.000000000"), QStringLiteral("8.500000000"),
                           QStringLiteral("2.500000000")}));
    EXPECT_EQ(finde(liste, QStringLiteral("7200001"))->Vorgaben, (QStringList{p0, pe, pSoll}));
    EXPECT_EQ(finde(liste, QStringLiteral("7300001"))->Vorgaben, (QStringList{p0, pe, pSoll}));
    EXPECT_TRUE(finde(liste, QStringLiteral("7300009"))->Vorgaben.isEmpty());
}

TEST_F(AuslegungArtikelliste, SofteningAccessoriesFollowTheMakeUpUnitAndTheCartridges) {
    struct Fall {
        int nachspeiseTyp;
        int patronen;
        Zeilen enthaertung;
    };
    // Make-up type 2 with 4 cartridges lists 9112004 and the cartridges, whose quantity is the
    // cartridge count. Type 3 with 5 lists the filling-water row once, regardless of the count,
    // and without cartridges the softening unit stands alone.
    const Fall faelle[] = {
        {2,
         4,
         {{QStringLiteral("7000001"), 1, 55},
          {QStringLiteral("9112004"), 1, 55},
          {QStringLiteral("6811800"), 4, 55}}},
        {3, 5, {{QStringLiteral("7000001"), 1, 55}, {QStringLiteral("Fuellw."), 1, 55}}},
        {3, 0, {{QStringLiteral("7000001"), 1, 55}}},
    };
    P::MAGs(*a) = {gefaess(7, 200, 1)};
    for (const Fall& f : faelle) {
        P::magZubehoer(*a) = zubehoer(f.nachspeiseTyp, f.patronen);
        Zeilen enthaertung;
        // Display position 55 collects the softening rows. The loop runs over the list returned by
        // `zeilen`, which holds its own copies, so the article list it was made from may end
        // before the loop does.
        for (const Zeile& z : zeilen(a->magArtikelliste(true, 0)))
            if (std::get<2>(z) == 55)
                enthaertung.append(z);
        EXPECT_EQ(enthaertung, f.enthaertung) << f.nachspeiseTyp << " " << f.patronen;
    }
}

TEST_F(AuslegungArtikelliste, StationWithVesselsInsulationConnectionMountingAndControlVessel) {
    t_DS st;
    st.MAG_Art_ID = 12;
    st.Bezeichnung = QStringLiteral("Dorviken 2-2");
    st.Artikel_NR = QStringLiteral("7600001");
    st.bsv = gefaess(12, 500, 1);
    // The number set by `gefaess` is replaced for each vessel of the station; otherwise their rows
    // could not be told apart.
    st.bsv.Artikel_Nr = QStringLiteral("7600101");
    st.bsv.Durchmesser = 800;
    st.bs = gefaess(12, 500, 2);
    st.bs.Artikel_Nr = QStringLiteral("7600201");
    t_MAG steuer = gefaess(12, 35, 1);
    steuer.Artikel_Nr = QStringLiteral("7600301");
    st.arrSteuergefaess = {steuer};
    st.zubehoer.NachspeisungNauvrel = {QStringLiteral("6811105"), QStringLiteral("Nauvrel"), 420};
    waehleStation(st, ZWEI_VERBUNDENE_STATIONEN);
    a->setDsDorviWaermedaemmung(true);
    const t_InnerArrQuiranInputDatanormArtikel liste = a->dsArtikelliste(true, true, 0);
    // Two connected stations double what belongs to each: station, basic vessel, insulation,
    // connection and mounting set, and the 2 following vessels become 4. The control vessel, its
    // cap valve and the Nauvrel serve both stations and stay at one.
    const Zeilen erwartet{
        {QStringLiteral("7600001"), 2, 4},  {QStringLiteral("7600101"), 2, 4},
        {QStringLiteral("7983900"), 2, 4},  {QStringLiteral("7859100"), 2, 4},
        {QStringLiteral("7600201"), 4, 4},  {QStringLiteral("6940300"), 2, 4},
        {QStringLiteral("7600301"), 1, 4},  {QStringLiteral("7613100"), 1, 5},
        {QStringLiteral("6811105"), 1, 50},
    };
    EXPECT_EQ(zeilen(liste), erwartet);
    const QStringList werte{QStringLiteral("100.000000000"), QStringLiteral("3.500000000"),
                            QStringLiteral("100.000000000"), QStringLiteral("15.000000000")};
    EXPECT_EQ(finde(liste, QStringLiteral("7600001"))->Vorgaben, werte);
    EXPECT_EQ(finde(liste, QStringLiteral("7600101"))->Vorgaben, werte);
    // The control vessel takes two pressures like the vessel of the vessel solution, not the four
    // values of the station.
    EXPECT_EQ(finde(liste, QStringLiteral("7600301"))->Vorgaben,
              (QStringList{QStringLiteral("1.500000000"), QStringLiteral("1.500000000")}));
    // The same list through the index of the candidate.
    EXPECT_EQ(zeilen(a->dsArtikelliste(false, true, 0)), erwartet);
}

TEST_F(AuslegungArtikelliste, ConnectionAndMountingSetsByStationKind) {
    struct Fall {
        quint8 art;
        const char* bezeichnung;
        double durchmesser;
        t_enumMehrpumpenanlage mehrPumpen;
        QStringList saetze;
    };
    // A connection set is needed for two connected stations and depends on the kind: 7859100 for
    // 14, 7859000 for 10. Kind 12 has a mounting set even as a single station, chosen by the "1.1"
    // or "2-2" in its name and by the diameter of the basic vessel, 800 or 1000. Kind 27 has
    // neither.
    const Fall faelle[] = {
        {14, "Jurnesk 1.2", 800, ZWEI_VERBUNDENE_STATIONEN, {QStringLiteral("7859100")}},
        {10, "Morvenkast 1.2", 800, ZWEI_VERBUNDENE_STATIONEN, {QStringLiteral("7859000")}},
        {12, "Dorviken 1.1", 800, KEINE, {QStringLiteral("6940100")}},
        {12, "Dorviken 1.1", 1000, KEINE, {QStringLiteral("6940200")}},
        {12, "Dorviken 2-2", 1000, KEINE, {QStringLiteral("6940400")}},
        {27, "Lobrint 1.1", 800, KEINE, {}},
    };
    for (const Fall& f : faelle) {
        t_DS st;
        st.MAG_Art_ID = f.art;
        st.Bezeichnung = QString::fromUtf8(f.bezeichnung);
        st.Artikel_NR = QStringLiteral("7600001");
        st.bsv.Durchmesser = f.durchmesser;
        waehleStation(st, f.mehrPumpen);
        QStringList saetze;
        // Dropping the station's own article leaves the sets. The basic vessel has nothing but a
        // diameter here and yields no row.
        for (const Zeile& z : zeilen(a->dsArtikelliste(true, true, 0)))
            if (std::get<0>(z) != QLatin1String("7600001"))
                saetze.append(std::get<0>(z));
        EXPECT_EQ(saetze, f.saetze) << f.bezeichnung;
    }
}

TEST_F(AuslegungArtikelliste, InvalidCandidateIndicesGiveEmptyLists) {
    // Asking for the chosen solution must be harmless before there is one, as result pages may do
    // so after a calculation without a result.
    EXPECT_TRUE(a->magArtikelliste(true, 0).isEmpty()); // no vessel solution
    EXPECT_TRUE(a->dsArtikelliste(true, true, 0).isEmpty());
    P::MAGs(*a) = {gefaess(7, 200, 1)};
    t_DS st;
    st.Artikel_NR = QStringLiteral("7600001");
    waehleStation(st);
    // One candidate of each kind exists, so 1 is the first index past the end.
    for (int index : {-1, 1, 1000}) {
        EXPECT_TRUE(a->magArtikelliste(false, index).isEmpty()) << index;
        EXPECT_TRUE(a->dsArtikelliste(false, true, index).isEmpty()) << index;
    }
    EXPECT_TRUE(a->dsArtikelliste(false, false, 0).isEmpty()); // no compressor stations
    // Index 0 gives rows in the same state, so the empty lists above are due to the index and not
    // to missing candidates.
    EXPECT_FALSE(a->magArtikelliste(false, 0).isEmpty());
    EXPECT_FALSE(a->dsArtikelliste(false, true, 0).isEmpty());
}

TEST_F(AuslegungArtikelliste, TheChosenSolutionGoesIntoThePartsArticleList) {
    P::MAGs(*a) = {gefaess(7, 200, 1)};
    t_DS st;
    st.Artikel_NR = QStringLiteral("7600001");
    waehleStation(st);
    // Area and number must arrive unchanged in the single group the call adds. If the list were
    // empty, `value(0)` would return a default group, so the checks fail without reading past the
    // end.
    const auto artikel = [this](int nr) {
        t_ArrQuiranInputDatanormArtikel liste;
        a->anhaengenArtikelliste(liste, false, ABSICHERUNG_WE_NR, nr);
        EXPECT_EQ(liste.size(), 1);
        EXPECT_EQ(liste.value(0).Bereich, ABSICHERUNG_WE_NR);
        EXPECT_EQ(liste.value(0).NrIfNeeded, nr);
        return zeilen(liste);
    };
    EXPECT_EQ(artikel(2), (Zeilen{{QStringLiteral("7600001"), 1, 4}}));
    // Both solutions stay stored; this flag alone decides which of them goes into the list.
    P::dsAusgewaehlt(*a) = false;
    EXPECT_EQ(artikel(3), (Zeilen{{QStringLiteral("7500100"), 1, 4}}));
}

TEST_F(AuslegungArtikelliste, DegassingOnlyListsTheAccessoriesOfItsStationOrOfItsVesselSystem) {
    P::auslegenFuer(*a) = NUR_ENTGASUNG;
    P::magZubehoer(*a).Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("7100002")}};
    t_ArrQuiranInputDatanormArtikel liste;
    a->anhaengenArtikelliste(liste, false, ABSICHERUNG_SYSTEM_NETZ, 0);
    EXPECT_EQ(zeilen(liste), (Zeilen{{QStringLiteral("7100002"), 1, 50}}));
    // Asking for the vessel solution directly gives the same row although there is no vessel: for
    // degassing only, its accessories are enough.
    EXPECT_EQ(zeilen(a->magArtikelliste(true, 0)), (Zeilen{{QStringLiteral("7100002"), 1, 50}}));

    // A degassing station: not the station itself, only what it carries.
    t_DS st;
    st.Artikel_NR = QStringLiteral("7600001");
    st.zubehoer.Undrolis = {t_Undrolis{QStringLiteral("U"), QStringLiteral("7100001")}};
    waehleStation(st);
    // Even with the station not marked as chosen, its accessories are expected, not the 7100002
    // still stored for the vessel solution. For this part the presence of a degassing station
    // decides, not the flag.
    P::dsAusgewaehlt(*a) = false;
    // The call appends to the list, so the row of the first part of the test has to go.
    liste.clear();
    a->anhaengenArtikelliste(liste, false, ABSICHERUNG_SYSTEM_NETZ, 0);
    EXPECT_EQ(zeilen(liste), (Zeilen{{QStringLiteral("7100001"), 1, 50}}));
}

} // namespace
