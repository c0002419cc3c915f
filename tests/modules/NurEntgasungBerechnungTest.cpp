// The degassing-only manager on the sample product database: its sizing and the unchanged-input skip,
// its output record and articles, the offer database outside its mode, and its project XML.

#include "ModulTestSupport.h"

#include "database/quiranDatabaseRecords.h"
#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "shell/Quiran4Abbildung.h"

#include <QDir>

#include <functional>

namespace {

// Each test obtains a manager, either from the new-project template or from the content of a
// project element, sets inputs through getEingabe() where needed, and calls berechneLoesung()
// before it reads a sizing. The sizing, the output record, the article list and the XML are then
// compared with one another, so a disagreement between two views of the same choice fails. The
// manager is owned by its slot in tools: building the next one destroys the last, and pointers
// taken from it must not be used afterwards.
class NurEntgasungBerechnung : public ModulTest {
protected:
    // The sizing was made for a station (else for a vessel system): its station list holds the one record.
    static bool fuerStation(TAusdehnungAuslegung& a) { return !a.dsArrayErgebnis(true).isEmpty(); }
    // The degassing unit of the chosen kind, with its price.
    static t_Undrolis einheit(TAusdehnungAuslegung& a, bool ds) {
        // The two kinds have separate getters, so ds has to be the kind the sizing was made for.
        return ds ? a.dsUndrolisErgebnis() : a.magUndrolisErgebnis();
    }
};

TEST_F(NurEntgasungBerechnung, TheTemplateSizesAPricedDegassingUnitForEitherKind) {
    for (const qint8 art : {DRUCKHALTUNG_MAG, DRUCKHALTUNG_STATION}) {
        // A new project in each pass keeps the vessel's sizing from carrying over into the
        // station's pass.
        TNurEntgasungBerechnung* m = entgasungAusVorlage();
        ASSERT_TRUE(m);
        // The kind has to be set before berechneLoesung(), because the sizing is made for the kind
        // held in the input at that moment.
        m->getEingabe()->setDruckhaltungGewaehlt(art);
        m->berechneLoesung();
        ASSERT_TRUE(m->getAuslegung());
        EXPECT_TRUE(m->isLoesungVorhanden()) << int(art);
        EXPECT_TRUE(m->getAuslegung()->isErgebnisVorhanden()) << int(art);
        EXPECT_EQ(m->getAuslegung()->getEinsatzbereich(), EINSATZBEREICH_NUR_ENTGASUNG);
        const t_Ausgabe_NurEntgasung r = m->berechneAusgabedaten(false);
        EXPECT_EQ(r.ds, art == DRUCKHALTUNG_STATION);
        EXPECT_FALSE(r.ergebnisArtNr.isEmpty());
        EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
        EXPECT_EQ(r.druckhaltesystem, art == DRUCKHALTUNG_STATION
                                          ? QStringLiteral("Druckhaltestation (pumpen-/kompressorgesteuert)")
                                          : QStringLiteral("Membranausdehnungsgefäß (MAG)"));
        EXPECT_DOUBLE_EQ(r.inhalt, 5000.0);
        EXPECT_EQ(r, m->berechneAusgabedaten(true));
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        EXPECT_TRUE(artikelnummern(liste).contains(r.ergebnisArtNr))
            << artikelnummern(liste).join(' ').toStdString();
        // The unit is picked by the record's own ds, so record, article list and sizing must all
        // name the same article.
        const t_Undrolis u = einheit(*m->getAuslegung(), r.ds);
        EXPECT_EQ(u.Artikel_Nr, r.ergebnisArtNr);
        EXPECT_GT(u.Preis, 0.0);
    }
}

// berechneLoesung() is deliberately not called here, which leaves the template's part without a
// sizing.
TEST_F(NurEntgasungBerechnung, NoSizingMeansNoArticlesAndNoResultTexts) {
    TNurEntgasungBerechnung* m = entgasungAusVorlage();
    ASSERT_FALSE(m->getAuslegung());
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    EXPECT_TRUE(m->aktuelleArtikelliste(true).isEmpty());
    EXPECT_FALSE(m->isLoesungVorhanden());
    const t_Ausgabe_NurEntgasung r = m->berechneAusgabedaten(false);
    EXPECT_TRUE(r.druckhaltesystem.isEmpty());
    EXPECT_TRUE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_TRUE(r.ergebnisArtNr.isEmpty());
    // These values come from the input and are therefore filled without a sizing: po 1.5 bar gives
    // the proposal psv 3.0, and pe = 3.0 - 0.5 = 2.5.
    EXPECT_EQ(r.anforderungen, QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung"));
    EXPECT_DOUBLE_EQ(r.mindestbetriebsdruck, 1.5);
    EXPECT_DOUBLE_EQ(r.ansprechdruckSV, 3.0);
    EXPECT_DOUBLE_EQ(r.enddruck, 2.5);
}

// The kind is read in several places that must agree. A stored 2 or -1 becomes 0, so the sizing
// has no station record, ds and druckFuerDS() are false and isUndrolisFuerMag() is true; only a
// stored 1 gives the station.
TEST_F(NurEntgasungBerechnung, AStoredKindOtherThanZeroOrOneIsSizedAndReportedAlike) {
    for (const int gespeichert : {2, -1, 0, 1}) {
        TNurEntgasungBerechnung* m =
            entgasung(entgasungsEingabe(
                          QStringLiteral("<inhalt>5000</inhalt><drucksystemGewaehlt>%1</drucksystemGewaehlt>"
                                         "<ruecklauf>70</ruecklauf><mindestbetrieb>1.5</mindestbetrieb>"
                                         "<ansprech>3</ansprech><anlagenend>2.5</anlagenend>")
                              .arg(gespeichert)),
                      false);
        const int art = m->getDruckhaltungGewaehlt();
        EXPECT_TRUE(art == 0 || art == 1) << gespeichert;
        m->berechneLoesung();
        ASSERT_TRUE(m->getAuslegung());
        const bool ds = m->berechneAusgabedaten(false).ds;
        EXPECT_EQ(fuerStation(*m->getAuslegung()), ds) << gespeichert;
        EXPECT_EQ(m->druckFuerDS(), ds) << gespeichert;
        EXPECT_EQ(m->isUndrolisFuerMag(), !ds) << gespeichert;
        EXPECT_EQ(art, ds ? 1 : 0) << gespeichert;
        EXPECT_TRUE(m->isLoesungVorhanden()) << gespeichert;
    }
}

// With true the missing values pass through the setters as 0 and are raised: return temperature to
// 25, po to 1.0, from which psv 2.5 and pe = 2.5 - 0.5 = 2.0 follow. A glycol share of 0 is
// allowed and stays.
TEST_F(NurEntgasungBerechnung, WithoutItsElementInTheTemplateThePartStartsAtItsLowerLimits) {
    TNurEntgasungBerechnung* m = entgasung(QString(), true);
    const t_NurEntgasungWerte w = m->getEingabe()->werte();
    pruefeEntgasungswerte(w, {0.0, DRUCKHALTUNG_MAG, 25.0, 0.0, 1.0, 2.5, 2.0, false});
    EXPECT_FALSE(m->getAuslegung());
    // Raising values while the part is built must not open a dialogue.
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(NurEntgasungBerechnung, TheXmlKeepsInputsPredecessorResultAndSizingWithItsChoice) {
    TNurEntgasungBerechnung* m = entgasungAusVorlage();
    m->getEingabe()->setDruckhaltungGewaehlt(DRUCKHALTUNG_STATION);
    // 4.0 differs from the proposal 3.0 for po 1.5, so psv is marked manual while the derived pe
    // is not; the round trip thus covers both states of the flag.
    m->getEingabe()->setAnsprech(4.0, false);
    m->berechneLoesung();
    // A choice unlike the proposal is needed, since a restored proposal could not be told from a
    // newly made one.
    const QString gewaehlt = waehle(*m->getAuslegung());
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(pruefeElement(xml, "<nurEntgasung><eingabe><inhalt>",
                                          {"</eingabe><quiran4Ergebnis>", "<ergebnisAuslegung>"}));

    // The inputs and the article number are taken now because entgasung() below empties the slot
    // and destroys m.
    const t_NurEntgasungWerte vorher = m->getEingabe()->werte();
    const QString artNr = m->berechneAusgabedaten(false).ergebnisArtNr;
    // The manager expects the content inside the part's tag, and false makes it take the values as
    // stored.
    TNurEntgasungBerechnung* n =
        entgasung(TVizuruz::contentOfXmlTag(XmlBereich::nurEntgasung, xml, false), false);
    const t_NurEntgasungWerte w = n->getEingabe()->werte();
    EXPECT_DOUBLE_EQ(w.inhalt, vorher.inhalt);
    EXPECT_EQ(w.druckhaltungGewaehlt, vorher.druckhaltungGewaehlt);
    EXPECT_DOUBLE_EQ(w.ansprech, vorher.ansprech);
    EXPECT_DOUBLE_EQ(w.anlagenend, vorher.anlagenend);
    EXPECT_EQ(w.ansprech.manuell, vorher.ansprech.manuell);
    EXPECT_EQ(w.anlagenend.manuell, vorher.anlagenend.manuell);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    // With unchanged input the restored sizing object itself must remain; replacing it would risk
    // losing the user's choice.
    n->berechneLoesung();
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(wahl(*n->getAuslegung()), gewaehlt);
    EXPECT_EQ(n->berechneAusgabedaten(false).ergebnisArtNr, artNr);
    // Writing the reloaded part again must give the same text, which also covers values not
    // compared one by one above.
    EXPECT_EQ(n->createXML(), xml);
}

// The predecessor's Druckhaltesystem 2 has to be converted to the station's 1, because a 2 left in
// the element would be read as a vessel.
TEST_F(NurEntgasungBerechnung, AnImportedProjectKeepsItsValues) {
    const std::pair<const char*, const char*> werte[] = {{"Inhalt", "7500"},
                                                         {"Druckhaltesystem", "2"},
                                                         {"Ruecklauftemperatur", "50"},
                                                         {"Frostschutz", "30"},
                                                         {"Mindestbetriebsdruck", "1.8"},
                                                         {"Ansprechdruck SV", "3.5"},
                                                         {"Enddruck", "2.9"},
                                                         {"Anforderung", "6"}};
    const t_Arr_Quiran4_Eigenschaften zeilen =
        quiran4Zeilen({{45, "Berechnungsarten", "64"}}) + quiran4Zeilen(86, werte);
    QString inhalt;
    // An ASSERT inside the helper leaves only the helper; this wrapper ends the test too, before
    // an empty element is used.
    ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::nurEntgasung, inhalt));
    TNurEntgasungBerechnung* m = entgasung(inhalt, false);
    const t_NurEntgasungWerte w = m->getEingabe()->werte();
    // The values are kept without passing through the pressure chain: psv 3.5 would derive pe 3.0,
    // yet the imported 2.9 stays.
    pruefeEntgasungswerte(w, {7500.0, DRUCKHALTUNG_STATION, 50.0, 30.0, 1.8, 3.5, 2.9, true});
    EXPECT_FALSE(w.ansprech.manuell);
    // pe is not marked manual although it differs from the derived 3.0, so the flag cannot be
    // inferred from the value.
    EXPECT_FALSE(w.anlagenend.manuell);
}

} // namespace
