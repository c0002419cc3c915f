// The geothermal source on the sample product database: the heat pumps' power rules, the extraction
// fields with their approximate sizing, the manager's sizing values, output record, article list and
// offer row, the project XML, and the template part end to end.

#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "common/PelmTestSupport.h"

#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SolaranlageSystem.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranTextausgabe.h"

#include <QComboBox>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

// Fixture for the geothermal source. Each test builds its part through one of the builders below,
// and each builder puts the part into the project held by tools. A builder replaces the part that
// was there, so a pointer from an earlier call, or to one of its heat pumps or fields, must not be
// used after the next call.
class Erdwaermequelle : public ModulTest {
protected:
    // The order matters: the output page goes first, then the page factories, and the base class
    // cleans up last. A page left in seite would otherwise outlive what the base fixture takes
    // down.
    void TearDown() override {
        seite.reset();
        entferneSeitenFabriken();
        ModulTest::TearDown();
    }
    // Hides the method of the same name in ModulTest, hence the qualified call inside. The base
    // loads the template for this module, and this version returns the part with its own type.
    TErdwaermequelleBerechnung* ausVorlage() {
        ModulTest::ausVorlage(ERDWAERMEQUELLE);
        return erdwaermequelleDesProjekts(tools);
    }
    // The part built from the content of its element, as a stored project (starteAnwendung false) or the
    // template builds it; the slot is empty while the manager is built, as when a project is loaded.
    TErdwaermequelleBerechnung* quelle(const QString& inhalt, bool starteAnwendung = false) {
        // Releases the former part before the new one is built, so its pointers end here. The new
        // manager is moved into the slot only after its constructor has run, and is then fetched
        // from the project in the same way as a loaded one.
        tools->inputErdwaermequelle.reset();
        auto m = std::make_unique<TErdwaermequelleBerechnung>(tools, starteAnwendung, inhalt);
        tools->inputErdwaermequelle = std::move(m);
        return erdwaermequelleDesProjekts(tools);
    }
    // The template part with heat pumps of the given heating outputs (COP 4 entered) in place of its heat
    // pump, and without extraction fields.
    TErdwaermequelleBerechnung* mitPumpen(const QList<double>& leistungen) {
        TErdwaermequelleBerechnung* m = ausVorlage();
        // The loop has no body because the call does the work: deletePumpe(0) removes the first
        // entry, the others move up, and it returns false once the list is empty. The loop for the
        // extraction fields works alike.
        while (m->getWaermepumpen()->deletePumpe(0)) {
        }
        while (m->getSystem()->deleteGewinnungssystem(0)) {
        }
        // Only the heating output is set. The COP stays at the 4 a new heat pump starts with, so
        // 10 kW of output means 7.5 kW from the ground.
        for (const double kw : leistungen)
            m->getWaermepumpen()->addPumpe()->setHeizleistung(kw);
        return m;
    }
    // An empty part whose one heat pump draws exactly verdampfer kW from the ground (0: no heat pump).
    TErdwaermequelleBerechnung* mitVerdampferleistung(double verdampfer) {
        TErdwaermequelleBerechnung* m = quelle(QString());
        if (verdampfer > 0.0) {
            TErdwaermequelleWaermepumpenElement* p = m->getWaermepumpen()->addPumpe();
            // The factor 1.25 gives COP 5: for 10 kW from the ground the output is 12.5 kW, and
            // 12.5 / (12.5 − 10) = 5. That lies inside the permitted range of 3 to 10, so the
            // setter takes the evaporator power unchanged and has nothing to tell.
            p->setHeizleistung(verdampfer * 1.25);
            EXPECT_FALSE(p->setVerdampferleistung(verdampfer, false).haveToShow);
        }
        return m;
    }
    // Collects the article numbers of the groups with the given area and number, in list order and
    // with repeats kept. A negative position, the default, takes the articles at all positions. An
    // empty result means that no group or no position matched.
    static QStringList artikelnummern(const t_ArrQuiranInputDatanormArtikel& liste,
                                      t_enumDatanormBereich bereich, int nr, int position = -1) {
        QStringList res;
        for (const auto& gruppe : liste)
            if (gruppe.Bereich == bereich && gruppe.NrIfNeeded == nr)
                for (const auto& a : gruppe.DatanormBereich)
                    if (position < 0 || a.AnzeigePosition == position)
                        res << a.Artikelnummer;
        return res;
    }

    // The output page that ausgabeseiteDes() is given to work with. The fixture owns it, so that
    // TearDown() and the tests can end it before the things it was opened on.
    std::unique_ptr<TQuiranStandardForm> seite;
};

// ---- Extraction fields ------------------------------------------------------------------------------

TEST_F(Erdwaermequelle, TheApproximationSizesProbesAndCollectorsFromTheEvaporatorPower) {
    // Traces the approximation from evaporator power to pipe length. Probes: 10000 W / 60 W per
    // metre gives 167 m. Collector: 10000 W / 10 W per m² gives 1000 m², and at 0.75 m laying
    // distance 1333 m of pipe. Without a heat pump the specific value of the soil is still
    // reported, but all sizes are zero and the list of counts is empty.
    const struct {
        const char* fall;
        double verdampfer;
        TEnumErdwaermeGewinnungssystem kategorie;
        TEnumErdwaermeBodenart boden;
        // Extraction by soil: W per metre of probe, but W per m² of ground for a collector. One
        // soil therefore has different values in the two categories.
        int q;
        int laengeReal;
        int flaeche;
        // The counts offered, each the length divided by a step of ten metres and rounded up. For
        // 167 m: 100 or 90 m need 2 probes, 80 or 70 m need 3, 50 m need 4, down to 17 probes of
        // 10 m. Steps that give the same count appear once.
        TIntegerArray anzahlen;
        // Depth of one probe or length of one circuit at the chosen count, rounded up to ten
        // metres: 167 m over 2 probes is 83.5 m, so 90 m.
        int dimension;
        // Pipe of a single probe or circuit. A probe of 90 m has 180 m, down and up; a collector
        // circuit of 100 m has just its 100 m.
        int rohrlaenge;
        // Pipe of the whole field, count times rohrlaenge: 2 × 180 m = 360 m for the probes and 14
        // × 100 m = 1400 m for the collector.
        double feldlaenge;
        // Content in litres. The probe field holds 360 m × 0.2 l = 72 l. The collector is filled
        // by area, 1000 m² × 1.5 l = 1500 l, and not by its rounded-up 1400 m of pipe.
        double inhalt;
    } faelle[] = {
        {"probes, 10 kW, moist cohesive soil",
         10.0,
         egsSonde,
         ebaBindigFeucht,
         60,
         167,
         0,
         {2, 3, 4, 5, 6, 9, 17},
         90,
         180,
         360.0,
         72.0},
        {"collector, 10 kW, non-cohesive soil",
         10.0,
         egsKollektor,
         ebaNichtBindig,
         10,
         1333,
         1000,
         {14, 15, 17, 20, 23, 27, 34, 45, 67, 134},
         100,
         100,
         1400.0,
         1500.0},
        {"probes without heat pump", 0.0, egsSonde, ebaBindigFeucht, 60, 0, 0, {}, 0, 0, 0.0, 0.0},
        {"collector without heat pump", 0.0, egsKollektor, ebaWassergesaettigt, 40, 0, 0, {}, 0, 0, 0.0, 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TErdwaermequelleBerechnung* m = mitVerdampferleistung(f.verdampfer);
        TErdwaermequelleSystemElement* e = m->getSystem()->addGewinnungssystem();
        // The laying distance is held in millimetres and a new field starts with 750. The
        // collector figures above rest on this value, so a changed default would shift them too.
        EXPECT_EQ(e->getVerlegeabstand(), 750);
        e->setKategorie(f.kategorie);
        e->setBodenart(f.boden);
        e->setBerechnungsNaeherungsweise(true);
        EXPECT_DOUBLE_EQ(e->gesamtVerdampferleistung(), f.verdampfer);
        EXPECT_EQ(e->getNaeherungQEntzug(), f.q);
        EXPECT_EQ(e->getNaeherungLaengeReal(), f.laengeReal);
        EXPECT_EQ(e->getNaeherungFlaeche(), f.flaeche);
        EXPECT_EQ(e->getNaeherungAnzahlArray(), f.anzahlen);
        // The first count of the list is the one chosen when nothing has been selected yet; with
        // an empty list the count is 0 instead of a read past its end.
        EXPECT_EQ(e->getSondenzahl(), f.anzahlen.isEmpty() ? 0 : f.anzahlen.first());
        EXPECT_EQ(e->getNaeherungDimension(), f.dimension);
        EXPECT_EQ(e->getRohrlaenge(), f.rohrlaenge);
        EXPECT_DOUBLE_EQ(e->getFeldRohrlaenge(), f.feldlaenge);
        EXPECT_NEAR(e->getInhalt(), f.inhalt, 1e-9);
    }
}

TEST_F(Erdwaermequelle, ChoosingACountSetsTheDepthAndAChangedSoilStartsAgainFromTheFirstCount) {
    TErdwaermequelleBerechnung* m = mitVerdampferleistung(10.0);
    TErdwaermequelleSystemElement* e = m->getSystem()->addGewinnungssystem();
    e->setBodenart(ebaBindigFeucht);
    e->setBerechnungsNaeherungsweise(true);
    const struct {
        int index;
        // Index 6 means 17 probes of 10 m, index 3 means 5 probes: 167 / 5 = 33.4 m, rounded up to
        // 40 m. An index outside the list is drawn to its nearest end, so −4 gives the first entry
        // and 99 the last.
        int gewaehlt;
        int tiefe;
    } faelle[] = {{6, 6, 10}, {3, 3, 40}, {-4, 0, 90}, {99, 6, 10}};
    for (const auto& f : faelle) {
        e->setNaeherungAnzahlIndex(f.index);
        EXPECT_EQ(e->getNaeherungAnzahlIndex(), f.gewaehlt) << f.index;
        EXPECT_EQ(e->getSondentiefe(), f.tiefe) << f.index;
    }
    // A change of the heat pumps keeps the chosen count; a change of soil starts from the first one.
    e->setNaeherungAnzahlIndex(2);
    // 11 kW stays acceptable for the 12.5 kW heat pump, as 12.5 / 1.5 is a COP of 8.3. The field
    // follows without a call of its own: 11000 W / 60 W per metre is 183 m.
    m->getWaermepumpen()->getElement(0)->setVerdampferleistung(11.0, false);
    EXPECT_EQ(e->getNaeherungAnzahlIndex(), 2);
    EXPECT_EQ(e->getNaeherungLaengeReal(), 183);
    e->setBodenart(ebaWassergesaettigt);
    EXPECT_EQ(e->getNaeherungAnzahlIndex(), 0);
    // The same soil gives 84 W per metre for probes, while the collector in the table of the first
    // test has 40 W per m² for it.
    EXPECT_EQ(e->getNaeherungQEntzug(), 84);
}

TEST_F(Erdwaermequelle, KnownDimensionsAreClampedAndTheAreaFollowsFromLengthAndLayingDistance) {
    TErdwaermequelleBerechnung* m = quelle(QString());
    TErdwaermequelleSystemElement* e = m->getSystem()->addGewinnungssystem();
    e->setKategorie(egsKollektor);
    // The area is not kept as such but turned into whole metres of pipe: 1500 m² / 0.75 m = 2000
    // m. As this comes out even, nothing has to be told, and the area is read back unchanged.
    EXPECT_FALSE(e->setKollektorflaeche(1500.0).haveToShow);
    EXPECT_EQ(e->getRohrlaenge(), 2000);
    EXPECT_DOUBLE_EQ(e->berechneKollektorflaeche(), 1500.0);
    EXPECT_DOUBLE_EQ(e->getFeldRohrlaenge(), 2000.0);
    // The collector is filled with 1.5 litres per m², so 1500 m² give 2250 l.
    EXPECT_DOUBLE_EQ(e->getInhalt(), 2250.0);
    // The distance is limited to 100 to 2000 mm. A value outside is replaced by the nearer limit,
    // and the answer is a plain message rather than a question, so the caller has nothing to
    // confirm.
    const t_DialogueForPermission D = e->setVerlegeabstand(50);
    EXPECT_TRUE(D.haveToShow && D.isItJustAMessage);
    EXPECT_EQ(e->getVerlegeabstand(), 100);
    e->setVerlegeabstand(5000);
    EXPECT_EQ(e->getVerlegeabstand(), 2000);
    // At 2 m the whole metres of pipe give even areas: a typed 101 m² becomes 51 m × 2 m, and that is
    // told; 100 m² is held without a word.
    {
        // The message is compared word for word, with its number formatting, so the locale is
        // fixed for this check. The object is confined to the block.
        const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(
            e->setKollektorflaeche(101.0).translation,
            QStringLiteral("Der Wert Kollektorfläche wurde nach der Regel Kollektorfläche = Rohrlänge × "
                           "Verlegeabstand auf 102 m² gesetzt."));
        EXPECT_EQ(e->getRohrlaenge(), 51);
        EXPECT_FALSE(e->setKollektorflaeche(100.0).haveToShow);
        EXPECT_DOUBLE_EQ(e->berechneKollektorflaeche(), 100.0);
        // Puts the 2000 m back that the area checks have changed to 50 m; the frozen content below
        // is calculated from them.
        e->setRohrlaenge(2000);
    }

    // Freezing the content keeps the value shown against later changes of the dimensions.
    e->setInhaltBekannt(true);
    e->setRohrlaenge(10);
    // The content was frozen at 2000 m and 2 m distance, 4000 m² × 1.5 l = 6000 l, and the 10 m
    // entered afterwards do not touch it.
    EXPECT_DOUBLE_EQ(e->getInhalt(), 2250.0 * 2000.0 / 750.0);
    e->setInhaltBekannt(false);
    // Once released, the content follows the dimensions again: 10 m × 2 m × 1.5 l = 30 l.
    EXPECT_DOUBLE_EQ(e->getInhalt(), 1.5 * 10 * 2.0);

    // A probe field: count × legs × depth of pipe, filled at the table's litres per metre.
    TErdwaermequelleSystemElement* s = m->getSystem()->addGewinnungssystem();
    s->setSondenzahl(3);
    s->setSondentiefe(100);
    s->setSondentyp(esDoppelURohr);
    s->setDN(edn32);
    EXPECT_DOUBLE_EQ(s->getInhalt(), 3 * 4 * 100 * 0.54);
    EXPECT_DOUBLE_EQ(s->getFeldRohrlaenge(), 1200.0);
    // A negative count is told and held as 0, so the probe field no longer has any pipe.
    EXPECT_TRUE(s->setSondenzahl(-1).haveToShow);
    EXPECT_EQ(s->getSondenzahl(), 0);
    // Only the collector's 10 m remain in the sum, as the probe field now has no probes.
    EXPECT_DOUBLE_EQ(m->getSystem()->gesamtRohrlaenge(), 10.0);
}

// The pipe of a probe field is every leg of every probe (a U-pipe has two, a double U-pipe four), and the
// length printed and stored for the field is the pipe its printed content fills at the table's litres
// per metre.
TEST_F(Erdwaermequelle, AProbeFieldsPrintedPipeLengthIsThePipeItsContentFills) {
    const struct {
        TEnumErdwaermeSondentyp typ;
        TEnumErdwaermeDNTypen dn;
        int sonden;
        int tiefe;
        // The table's litres per metre for the DN of the row. The content is checked twice:
        // against a fixed figure and as this value times the reported length, so length and
        // content cannot drift apart together with the table.
        double literProMeter;
        double laenge;
        double inhalt;
    } faelle[] = {
        {esURohr, edn32, 10, 100, 0.54, 2000.0, 1080.0},
        {esDoppelURohr, edn32, 10, 100, 0.54, 4000.0, 2160.0},
        {esURohr, edn20, 4, 60, 0.2, 480.0, 96.0},
        {esDoppelURohr, edn40, 2, 150, 0.83, 1200.0, 996.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.sonden << " probes of type " << f.typ << ", DN row " << f.dn);
        TErdwaermequelleBerechnung* m = quelle(QString());
        TErdwaermequelleSystemElement* e = m->getSystem()->addGewinnungssystem();
        e->setSondenzahl(f.sonden);
        e->setSondentiefe(f.tiefe);
        e->setSondentyp(f.typ);
        e->setDN(f.dn);
        EXPECT_DOUBLE_EQ(e->getFeldRohrlaenge(), f.laenge);
        EXPECT_NEAR(e->getInhalt(), f.inhalt, 1e-9);
        EXPECT_NEAR(e->getInhalt(), e->getFeldRohrlaenge() * f.literProMeter, 1e-9);
        // The output record, and with it every printout and the offer row, carries the same length.
        const TRecAusgabeErdwaermequelle r = m->berechneAusgabedaten(false);
        ASSERT_EQ(r.verbraucherDaten.size(), 1);
        EXPECT_DOUBLE_EQ(r.verbraucherDaten[0].rohrlaenge, f.laenge);
        EXPECT_NEAR(r.verbraucherDaten[0].inhalt, f.inhalt, 1e-9);
        // With one field in the part the total must equal its row.
        EXPECT_DOUBLE_EQ(r.verbraucherGesamt.rohrlaenge, f.laenge);
    }
}

// Enumerations read from a project file are plain numbers, so a stored value may point outside the
// table it selects from. Such a value must give an empty text or zero and must not be used as an
// index.
TEST_F(Erdwaermequelle, OrdinalsOutsideTheirTablesIndexNothing) {
    // One value below the tables, one close behind them and one far away. The 4 must stay outside
    // the range for all five tags tried here; an enumeration extended to include it would need
    // another value.
    const int werte[] = {-1, 4, 1000};
    for (const int w : werte) {
        SCOPED_TRACE(w);
        // The project keeps a part with 10 kW while the single elements are tested, so a length of
        // 0 does not come from a missing heat pump.
        TErdwaermequelleBerechnung* m = mitVerdampferleistung(10.0);
        const QString feld =
            QStringLiteral("<naeherungsweise>1</naeherungsweise><sondenzahl>2</sondenzahl>"
                           "<sondentiefe>50</sondentiefe><verlegeabstand>750</verlegeabstand>");
        // Builds one field from the common content plus the tag under test. None of these tags
        // occurs in feld, so the odd value is the only one given for it.
        const auto mit = [&](const char* tag) {
            return TErdwaermequelleSystemElement::loadXML(
                tools, feld + TVizuruz::xmlTag(QLatin1String(tag), QString::number(w), false), false,
                ERDWAERMEQUELLE);
        };
        auto kategorie = mit("kategorie");
        EXPECT_TRUE(kategorie->getKategorieDescription().isEmpty());
        // Has to be called explicitly, since loading takes the stored approximation as it is and
        // does not calculate it anew.
        kategorie->aktualisiereNaeherungsweise();
        EXPECT_EQ(kategorie->getNaeherungQEntzug(), 0);
        EXPECT_TRUE(kategorie->getNaeherungAnzahlArray().isEmpty());
        auto typ = mit("sondentyp");
        EXPECT_TRUE(typ->getSondentypDescription().isEmpty());
        auto dn = mit("dimension");
        // Without the approximation the content comes from the entered 2 probes of 50 m and the
        // table's litres per metre. These probes do have pipe, so the 0 can only come from the
        // unknown DN.
        dn->setBerechnungsNaeherungsweise(false);
        EXPECT_DOUBLE_EQ(dn->getInhalt(), 0.0);
        for (const char* tag : {"bodenart", "betriebsstd"}) {
            auto e = mit(tag);
            e->aktualisiereNaeherungsweise();
            EXPECT_EQ(e->getNaeherungQEntzug(), 0) << tag;
            EXPECT_EQ(e->getNaeherungLaengeReal(), 0) << tag;
        }
        ASSERT_TRUE(m);
    }
}

// Follows the contents through the system: an argument of 0 asks for whole litres, −1 for the
// unrounded value. Field 100.4 l plus other content 50 l is 150.4 l, and the 10 kW heat pump adds
// 0.6 l per kW, making 156.4 l.
TEST_F(Erdwaermequelle, TheSystemSumsItsContentsAndTheOtherContentResetsTheReserve) {
    TErdwaermequelleBerechnung* m = mitPumpen({10.0});
    TErdwaermequelleSystem* S = m->getSystem();
    TErdwaermequelleSystemElement* e = S->addGewinnungssystem();
    e->setInhalt(100.4);
    S->setSonstigerInhalt(50.0);
    EXPECT_DOUBLE_EQ(S->verbraucherInhalt(0), 100.0);
    EXPECT_DOUBLE_EQ(S->anlageninhalt(-1), 150.4);
    EXPECT_DOUBLE_EQ(S->gesamtinhalt(-1), 156.4);
    // The reserve is a percentage of the total that stands for 3 litres: 3 / 156.4 is about 1.92
    // %.
    EXPECT_DOUBLE_EQ(S->getWasservorlage(), 3.0 * 100.0 / 156.4);
    S->setWasservorlage(2.0);
    EXPECT_TRUE(S->isWasservorlageBekannt());
    // A new other content discards the entered 2 % and returns to the calculated reserve. With
    // 1106.4 l in total, 3 litres would be only 0.27 %, so the lower limit of 0.5 % applies.
    S->setSonstigerInhalt(1000.0);
    EXPECT_FALSE(S->isWasservorlageBekannt());
    EXPECT_DOUBLE_EQ(S->getWasservorlage(), 0.5);

    // The leave check asks while a field has no content, and lets the user go on.
    TErdwaermequelleSystemElement* leer = S->addGewinnungssystem();
    bool darf = true;
    bool erlaubt = false;
    // The first argument returns whether the user may leave, the second passes in that the user
    // has already agreed. Without agreement the call asks a question and sets darf to false.
    EXPECT_FALSE(S->darfBereichVerlassen(darf, erlaubt).isItJustAMessage);
    EXPECT_FALSE(darf);
    erlaubt = true;
    EXPECT_FALSE(S->darfBereichVerlassen(darf, erlaubt).haveToShow);
    EXPECT_TRUE(darf);
    // Takes the pipe lengths by DN and the content belonging to them, here 100 m in the third row
    // at 0.54 l, which is 54 l. The content then counts as known, so the check lets the user go
    // without asking.
    leer->setArrLaengenBeiDNs({0, 0, 100, 0}, 54.0);
    erlaubt = false;
    S->darfBereichVerlassen(darf, erlaubt);
    EXPECT_TRUE(darf);
    EXPECT_TRUE(leer->isInhaltBekannt());
    EXPECT_DOUBLE_EQ(leer->getInhalt(), 54.0);
    EXPECT_TRUE(S->deleteGewinnungssystem(1));
    // Index 1 is gone after the first deletion. An index past the end is refused with false, and
    // reading it gives a null pointer.
    EXPECT_FALSE(S->deleteGewinnungssystem(1));
    EXPECT_EQ(S->getGewinnungssystem(1), nullptr);
}

// ---- Heat pumps ---------------------------------------------------------------------------------------

TEST_F(Erdwaermequelle, AHeatPumpsCopAndEvaporatorPowerFollowEachOther) {
    TErdwaermequelleBerechnung* m = mitPumpen({10.0});
    TErdwaermequelleWaermepumpenElement* p = m->getWaermepumpen()->getElement(0);
    EXPECT_TRUE(p->isKennzahlBekannt());
    EXPECT_DOUBLE_EQ(p->getLeistungskennzahl(), 4.0);
    EXPECT_DOUBLE_EQ(p->getVerdampferleistung(), 7.5);
    // The content of a heat pump follows from its output at 0.6 l per kW.
    EXPECT_DOUBLE_EQ(p->getInhalt(), 6.0);

    // A refusal names the COP's rule for the evaporator output and sets the limit it gives, as the COP's
    // does.
    const struct {
        double verdampfer;
        // The rule named in the refusal, or nullptr where the value is accepted as typed.
        const char* verweigert;
        double danach;
        double kennzahl;
    } faelle[] = {
        {8.0, nullptr, 8.0, 5.0},
        // The lowest COP's 6.667 kW on the field's 0.1 kW inside the range, as the field shows it.
        {6.0, "Verdampferleistung ≥ (1 − 1 / 3.0) × Wärmeleistung = 6.7 kW", 6.7, 10.0 / 3.3},
        {8.0, nullptr, 8.0, 5.0},
        {9.5, "Verdampferleistung ≤ (1 − 1 / 10.0) × Wärmeleistung = 9.0 kW", 9.0, 10.0},
        {9.0, nullptr, 9.0, 10.0},
    };
    for (const auto& f : faelle) {
        const t_DialogueForPermission D = p->setVerdampferleistung(f.verdampfer, false);
        EXPECT_EQ(D.haveToShow, f.verweigert != nullptr) << f.verdampfer;
        if (f.verweigert) {
            EXPECT_EQ(
                D.translation,
                QStringLiteral("Ungültiger Wert. Zulässig ist %1.").arg(QString::fromUtf8(f.verweigert)));
        }
        EXPECT_NEAR(p->getVerdampferleistung(), f.danach, 1e-12) << f.verdampfer;
        EXPECT_NEAR(p->getLeistungskennzahl(), f.kennzahl, 1e-12) << f.verdampfer;
        EXPECT_FALSE(p->isKennzahlBekannt());
    }
    // Raising the output keeps the entered evaporator power while the COP stays within its limits: at
    // 12 kW it is 4; at 20 kW it would be 1.8, so the evaporator power rises to COP 3 (13.33 kW) on the
    // field's step above, with a message.
    EXPECT_FALSE(p->setHeizleistung(12.0).haveToShow);
    EXPECT_DOUBLE_EQ(p->getVerdampferleistung(), 9.0);
    EXPECT_NEAR(p->getLeistungskennzahl(), 4.0, 1e-12);
    EXPECT_TRUE(p->setHeizleistung(20.0).haveToShow);
    EXPECT_NEAR(p->getVerdampferleistung(), 13.4, 1e-12);
    EXPECT_NEAR(p->getLeistungskennzahl(), 20.0 / 6.6, 1e-12);
    // Entering the COP makes it the leading value again, and the evaporator power follows it: 20
    // kW × (1 − 1 / 5) = 16 kW.
    p->setLeistungskennzahl(5.0);
    EXPECT_TRUE(p->isKennzahlBekannt());
    EXPECT_DOUBLE_EQ(p->getVerdampferleistung(), 16.0);
    // A COP beyond its own limits is refused under the name its field has.
    for (const auto& [kennzahl, verweigert] :
         {std::pair{1.0, "Leistungskennzahl ≥ 3.0"}, std::pair{12.0, "Leistungskennzahl ≤ 10.0"}})
        EXPECT_EQ(p->setLeistungskennzahl(kennzahl).translation,
                  QStringLiteral("Ungültiger Wert. Zulässig ist %1.").arg(QString::fromUtf8(verweigert)));
}

// What the documents give of the contents adds up as a reader adds it: the contents in whole litres and
// the total as their sum, the page's total; the figures that follow from the total take it unrounded.
TEST_F(Erdwaermequelle, ThePrintedContentsAddUpToThePrintedTotal) {
    TErdwaermequelleBerechnung* m = mitPumpen({12.5, 18.0});
    TErdwaermequelleSystem* S = m->getSystem();
    S->addGewinnungssystem()->setInhalt(719.4);
    S->setSonstigerInhalt(0.0);
    const double pumpen = m->getWaermepumpen()->gesamtInhalt(-1);
    // At 0.6 l per kW the heat pumps hold 7.5 l and 10.8 l. The check makes sure their sum is not
    // a whole number, as otherwise rounded and unrounded totals could not be told apart below.
    ASSERT_GT(pumpen - std::floor(pumpen), 0.0);
    const TRecAusgabeErdwaermequelle r = m->berechneAusgabedaten(false);
    EXPECT_DOUBLE_EQ(r.gesamtinhalt, r.anlageninhalt + r.erzeugerGesamt.inhalt);
    EXPECT_DOUBLE_EQ(r.gesamtinhalt, S->gesamtinhalt(0));
    EXPECT_DOUBLE_EQ(r.anlageninhalt, 719.0);
    // The reserve in litres is the percentage of the unrounded total, so it need not match a
    // calculation with the printed total exactly.
    EXPECT_DOUBLE_EQ(r.wasservorlageGewL, r.wasservorlageGewP / 100.0 * S->gesamtinhalt(-1));
}

// With an entered evaporator power V and an output P the COP is P / (P − V), which has no value
// for P = V and turns negative for P below V. The setter therefore moves V into the range given by
// COP 3 to 10 whenever the output changes.
TEST_F(Erdwaermequelle, LoweringTheOutputBelowTheEnteredEvaporatorPowerNeverGivesANegativeCop) {
    // The typed evaporator output moved by the new output is told with its rule and new figure.
    const QString verschoben = QStringLiteral(
        "Der Wert Verdampferleistung wurde nach der Regel Verdampferleistung %1 (1 − 1 / %2) × "
        "Wärmeleistung auf %3 kW gesetzt.");
    const struct {
        double neu;
        double verdampfer;
        const char* meldung; // nullptr: none; else the comparison, the COP and the new figure
    } faelle[] = {
        {7.0, 6.3, "≤|10.0|6.3"},   // below the entered 8 kW: lowered to the output at COP 10
        {8.0, 7.2, "≤|10.0|7.2"},   // equal: no COP at all
        {0.0, 0.0, "≤|10.0|0.0"},   // no output: no evaporator power
        {8.5, 7.6, "≤|10.0|7.6"},   // COP 17 above the limit: lowered to COP 10's 7.65 on the step below
        {30.0, 20.0, "≥|3.0|20.0"}, // COP 1.5 below the limit: raised to COP 3
        {10.0, 8.0, nullptr},       // COP 5: kept
    };
    for (const auto& f : faelle) {
        TErdwaermequelleBerechnung* m = mitPumpen({10.0});
        TErdwaermequelleWaermepumpenElement* p = m->getWaermepumpen()->getElement(0);
        // Every row starts from 9 kW output with 8 kW entered, a valid COP of 9. Entering the
        // evaporator power makes it the leading value, which the new output then has to respect.
        p->setHeizleistung(9.0);
        p->setVerdampferleistung(8.0, false);
        const t_DialogueForPermission D = p->setHeizleistung(f.neu);
        EXPECT_EQ(D.haveToShow, f.meldung != nullptr) << f.neu;
        if (f.meldung) {
            const QStringList teile = QString::fromUtf8(f.meldung).split(QLatin1Char('|'));
            EXPECT_EQ(D.translation, verschoben.arg(teile.at(0), teile.at(1), teile.at(2))) << f.neu;
        }
        // A heat pump without output has no COP, so the limits hold only for the other rows; the
        // check for a value not below zero covers the row with 0 kW too.
        if (f.neu > 0.0) {
            EXPECT_GE(p->getLeistungskennzahl(), 3.0 - 1e-9) << f.neu;
            EXPECT_LE(p->getLeistungskennzahl(), 10.0 + 1e-9) << f.neu;
        }
        EXPECT_NEAR(p->getVerdampferleistung(), f.verdampfer, 1e-12) << f.neu;
        EXPECT_GE(p->getLeistungskennzahl(), 0.0) << f.neu;
        // The heat pump keeps its row in the project.
        const QString xml = m->createXML();
        // Replaces the part m in the project, so neither m nor p may be used after this call. That
        // is why the checks on them come first.
        TErdwaermequelleBerechnung* n =
            quelle(TVizuruz::contentOfXmlTag(XmlBereich::erdwaermequelle, xml, false));
        ASSERT_EQ(n->getWaermepumpen()->countPumpen(), 1);
        EXPECT_NEAR(n->getWaermepumpen()->getElement(0)->getVerdampferleistung(), f.verdampfer, 1e-9);
    }
    // A stored evaporator power above its output has no COP either.
    TErdwaermequelleBerechnung* m = quelle(QStringLiteral(
        "<waermepumpen><erzeugerListe><erzeuger><heizleistung>5</heizleistung><leistungskennzahl>4"
        "</leistungskennzahl><kennzahlBekannt>0</kennzahlBekannt><verdampferleistung>8</verdampferleistung>"
        "</erzeuger></erzeugerListe></waermepumpen>"));
    // 5 / (5 − 8) would be −1.67. The getter returns 0 for "no COP" instead, and the stored power
    // is not corrected while loading.
    EXPECT_DOUBLE_EQ(m->getWaermepumpen()->getElement(0)->getLeistungskennzahl(), 0.0);
}

TEST_F(Erdwaermequelle, WithoutOutputOnlyNoEvaporatorPowerIsAccepted) {
    TErdwaermequelleBerechnung* m = mitPumpen({0.0});
    TErdwaermequelleWaermepumpenElement* p = m->getWaermepumpen()->getElement(0);
    // With 0 kW of output the upper limit is 0 kW as well, so 1 kW is refused with the usual rule
    // and the limit 0.0.
    EXPECT_EQ(
        p->setVerdampferleistung(1.0, false).translation,
        QStringLiteral("Ungültiger Wert. Zulässig ist Verdampferleistung ≤ (1 − 1 / 10.0) × Wärmeleistung "
                       "= 0.0 kW."));
    // With the second argument set, the answer is a different message: 0 kW is not smaller than an
    // output of 0 kW. The value is 0 afterwards all the same.
    const t_DialogueForPermission D = p->setVerdampferleistung(0.0, true);
    EXPECT_EQ(D.translation,
              QStringLiteral("Die Verdampferleistung muss kleiner als die Heizleistung sein!"));
    EXPECT_DOUBLE_EQ(p->getVerdampferleistung(), 0.0);

    bool darf = true;
    bool erlaubt = false;
    // As with the extraction fields, a missing output is no hard stop: the first call asks and
    // keeps the user there, and the second one, with the agreement passed in, lets the user go.
    const t_DialogueForPermission frage = m->getWaermepumpen()->darfBereichVerlassen(darf, erlaubt);
    EXPECT_FALSE(darf);
    EXPECT_EQ(frage.translation, QStringLiteral("Mindestens eine Wärmepumpe hat keine Leistung. Wollen Sie "
                                                "trotzdem weitermachen?"));
    erlaubt = true;
    m->getWaermepumpen()->darfBereichVerlassen(darf, erlaubt);
    EXPECT_TRUE(darf);
}

// The flag kennzahlBekannt decides which stored value leads. Without COP and flag the defaults
// apply, COP 4 and the COP leading, so the stored 8 kW give way to 7.5 kW. With the flag at 0 the
// 8 kW lead, and the stored COP 4 gives way to 10 / 2 = 5.
TEST_F(Erdwaermequelle, StoredHeatPumpsAreTakenAsStored) {
    const struct {
        const char* fall;
        const char* xml;
        double kennzahl;
        bool kennzahlBekannt;
        double verdampfer;
    } faelle[] = {
        {"without a COP", "<heizleistung>10</heizleistung><verdampferleistung>8</verdampferleistung>", 4.0,
         true, 7.5},
        {"with an entered evaporator power",
         "<heizleistung>10</heizleistung><leistungskennzahl>4</leistungskennzahl><kennzahlBekannt>0"
         "</kennzahlBekannt><verdampferleistung>8</verdampferleistung>",
         5.0, false, 8.0},
        {"12.5 kW",
         "<heizleistung>12.500000000</heizleistung><leistungskennzahl>3.5</leistungskennzahl>"
         "<kennzahlBekannt>1</kennzahlBekannt>",
         3.5, true, 12.5 * 2.5 / 3.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto p =
            TErdwaermequelleWaermepumpenElement::loadXML(tools, QLatin1String(f.xml), false, ERDWAERMEQUELLE);
        EXPECT_DOUBLE_EQ(p->getLeistungskennzahl(), f.kennzahl);
        EXPECT_EQ(p->isKennzahlBekannt(), f.kennzahlBekannt);
        EXPECT_NEAR(p->getVerdampferleistung(), f.verdampfer, 1e-12);
        const QString wieder = p->XML();
        // loadXML() expects the content without its enclosing tag, while XML() writes the tag, so
        // it is taken off first. A second write must give the same text, which would reveal values
        // that shift a little on each saving.
        auto q = TErdwaermequelleWaermepumpenElement::loadXML(
            tools, TVizuruz::contentOfXmlTag(XmlErzeuger::erzeuger, wieder, false), false, ERDWAERMEQUELLE);
        EXPECT_EQ(q->XML(), wieder);
    }
    // An empty list must give 0 for the smallest output too, not the starting value of a search
    // for the minimum.
    TErdwaermequelleWaermepumpen leer(tools, ERDWAERMEQUELLE);
    EXPECT_DOUBLE_EQ(leer.gesamtHeizleistung(-1), 0.0);
    EXPECT_DOUBLE_EQ(leer.mindestHeizleistung(), 0.0);
}

// An entry of a part's list that holds an element no declaration knows is told, not read as its default;
// the entry without it loads without a word.
TEST_F(Erdwaermequelle, AListEntryWithAnUnknownElementIsTold) {
    const t_LocalizedString liste{3358, QStringLiteral("Wärmepumpen")};
    // One loader for each kind of list entry, brought to a common form. Their signatures differ:
    // the solar collector takes module and flag in the other order, and the chilled water
    // generator reads from an XML reader.
    const std::function<void(const QString&)> lade[] = {
        [&](const QString& x) {
            TErdwaermequelleWaermepumpenElement::loadXML(tools, x, false, ERDWAERMEQUELLE);
        },
        [&](const QString& x) { TErdwaermequelleSystemElement::loadXML(tools, x, false, ERDWAERMEQUELLE); },
        [&](const QString& x) { TSolaranlageKollektorElement::loadXML(tools, x, SOLARANLAGE, false); },
        [&](const QString& x) {
            // The reader works on a whole list, so the entry is wrapped in the entry tag and the
            // list tag before it is handed over.
            const QString eintraege = TVizuruz::xmlTag(
                XmlErzeuger::erzeugerListe, TVizuruz::xmlTag(XmlErzeuger::erzeuger, x, false), false);
            TKaltwassernetzErzeugerElement::loadXML(tools, TQuiranXmlLeser(tools, liste, eintraege), false,
                                                    KALTWASSERNETZ);
        },
    };
    for (size_t i = 0; i < std::size(lade); ++i) {
        SCOPED_TRACE(i);
        // The losses collect in tools across calls. They are emptied before each loader, so that
        // the count of exactly one below belongs to this loader alone.
        tools->getLadeverluste().leere();
        lade[i](QStringLiteral("<inhalt>5</inhalt>"));
        EXPECT_TRUE(tools->getLadeverluste().leer());
        // The tag inhlat has to stay misspelt, as it is the element no declaration knows. The
        // message must name it, and the known element beside it must not cause a second entry.
        lade[i](QStringLiteral("<inhalt>5</inhalt><inhlat>7</inhlat>"));
        ASSERT_EQ(tools->getLadeverluste().alle().size(), 1);
        EXPECT_TRUE(tools->getLadeverluste().alle().first().ursache.contains(QStringLiteral("inhlat")));
    }
    tools->getLadeverluste().leere();
}

// ---- The manager ---------------------------------------------------------------------------------

TEST_F(Erdwaermequelle, AStoredApproximateFieldIsNotRecomputedWhenLoaded) {
    // The stored approximation was made for 20 kW; the heat pump now stored draws 7.5 kW.
    const QString feld = QStringLiteral(
        "<kategorie>0</kategorie><naeherungsweise>1</naeherungsweise><bodenart>1</bodenart>"
        "<verlegeabstand>0</verlegeabstand><naeherungQEntzug>60</naeherungQEntzug>"
        "<naeherungLaengeReal>333</naeherungLaengeReal><naeherungAnzahlArray><elem>4</elem><elem>5</elem>"
        "</naeherungAnzahlArray><naeherungAnzahlIndex>1</naeherungAnzahlIndex>"
        "<naeherungDimension>70</naeherungDimension>");
    const QString inhalt =
        QStringLiteral(
            "<waermepumpen><erzeugerListe><erzeuger><heizleistung>10</heizleistung></erzeuger>"
            "</erzeugerListe></waermepumpen><system><verbraucherListe><verbraucher>%1</verbraucher>"
            "</verbraucherListe></system>")
            .arg(feld);
    for (const bool starte : {false, true}) {
        TErdwaermequelleBerechnung* m = quelle(inhalt, starte);
        const TErdwaermequelleSystemElement* e = m->getSystem()->getElement(0);
        ASSERT_TRUE(e);
        // The limits of the laying distance do apply while loading: the stored 0 becomes the lower
        // limit of 100 mm.
        EXPECT_EQ(e->getVerlegeabstand(), 100);
        EXPECT_EQ(e->getNaeherungLaengeReal(), 333);
        EXPECT_EQ(e->getNaeherungAnzahlArray(), (TIntegerArray{4, 5}));
        // The stored index 1 picks the 5 from the list {4, 5}. With the stored depth of 70 m and
        // two legs per probe the field has 5 × 2 × 70 m = 700 m.
        EXPECT_EQ(e->getSondenzahl(), 5);
        EXPECT_EQ(e->getSondentiefe(), 70);
        EXPECT_DOUBLE_EQ(e->getFeldRohrlaenge(), 700.0);
        // Saved and read again, the field is the same.
        const QString xml = m->createXML();
        // Ends the part m, and e with it; only the text in xml is carried over for the comparison.
        TErdwaermequelleBerechnung* n =
            quelle(TVizuruz::contentOfXmlTag(XmlBereich::erdwaermequelle, xml, false));
        EXPECT_EQ(n->createXML(), xml);
    }
}

// The template stores a finished approximation, and recalculating it must not change a character
// of its XML. If a sizing rule or the soil table changes, the stored template has to be brought in
// line with it.
TEST_F(Erdwaermequelle, TheTemplateApproximationIsTheOneItsHeatPumpGives) {
    TErdwaermequelleBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    TErdwaermequelleSystemElement* e = m->getSystem()->getElement(0);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isBerechnungNaeherungsweise());
    const QString vorher = e->XML();
    e->aktualisiereNaeherungsweise();
    EXPECT_EQ(e->XML(), vorher);
    EXPECT_DOUBLE_EQ(m->getWaermepumpen()->gesamtHeizleistung(-1), 10.0);
}

TEST_F(Erdwaermequelle, TheSizingTakesTheHeatingOutputsAndTheSeparatorsTheEvaporatorPowers) {
    TErdwaermequelleBerechnung* m = mitPumpen({40.0, 60.0});
    m->getSystem()->setSonstigerInhalt(500.0);
    const TAuslegungsWerte w = m->auslegungsWerte();
    EXPECT_EQ(w.einsatz, EINSATZBEREICH_ERDWAERMEQUELLE);
    // The smallest single output and the sum of all of them, 40 and 100 kW, both heating outputs
    // and not evaporator powers.
    EXPECT_EQ(w.mindestLeistung, 40);
    EXPECT_EQ(w.erzeugerLeistung, 100);
    EXPECT_DOUBLE_EQ(w.volumenstrom_cQvskw, 100.0);
    // 500 l of other content plus 0.6 l per kW for 100 kW, which is 60 l.
    EXPECT_DOUBLE_EQ(w.berechnungsvolumen_cV, 560.0);
    EXPECT_DOUBLE_EQ(w.nachspeise_cPnsp, w.mindestBetrieb_cP0 + 1.5);
    double tv = 0.0;
    double tr = 0.0;
    QList<double> leistungen;
    ASSERT_TRUE(m->absicherungFuerZubehoer(false, tv, tr, leistungen));
    // Evaporator powers at COP 4: the sum comes first, then one entry per heat pump in list order,
    // 40 × 0.75 = 30 and 60 × 0.75 = 45.
    EXPECT_EQ(leistungen, (QList<double>{75.0, 30.0, 45.0}));

    // Before a calculation the totals have no expansion lines; after it they carry half the output.
    EXPECT_TRUE(m->berechneAusgabedaten(false).erzeugerGesamt.adlKlein.isEmpty());
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    const TRecAusgabeErdwaermequelle r = m->berechneAusgabedaten(false);
    // The shared line is sized for half the total output, 50 kW. With several heat pumps, each row
    // carries the line for its own full output.
    EXPECT_EQ(r.erzeugerGesamt.adlKlein, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 50, false));
    EXPECT_EQ(r.erzeugerGesamt.adlGross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 50, true));
    ASSERT_EQ(r.erzeugerDaten.size(), 2);
    EXPECT_EQ(r.erzeugerDaten[0].adlKlein, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 40, false));
    EXPECT_EQ(r.erzeugerDaten[1].adlGross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 60, true));
    EXPECT_DOUBLE_EQ(r.erzeugerGesamt.verdampferleistung, 75.0);

    // Unchanged inputs keep the sizing; a changed content builds a new one.
    TAusdehnungAuslegung* erste = m->getAuslegung();
    m->berechneLoesung();
    // Comparing the pointers shows that the very same object was kept and not an equal one built
    // in its place. A choice made in the sizing survives only in this way.
    EXPECT_EQ(m->getAuslegung(), erste);
    m->getSystem()->setSonstigerInhalt(900.0);
    m->berechneLoesung();
    // The old pointer is not compared here: its object may be gone, and a new one could even be
    // placed at the same address. The check looks at the values the sizing was built with.
    EXPECT_FALSE(m->getAuslegung()->isIdentic(TAuslegungsWerte{}));
    EXPECT_DOUBLE_EQ(m->auslegungsWerte().berechnungsvolumen_cV, 960.0);
}

// A single heat pump's expansion line is the circuit's: its row shows the total's widths, those of half
// its output (1000 kW: DN 25 and DN 25 rather than DN 25 and DN 32 of its whole output).
TEST_F(Erdwaermequelle, ASingleHeatPumpsRowShowsTheCircuitsExpansionLines) {
    TErdwaermequelleBerechnung* m = mitPumpen({2000.0});
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    const TRecAusgabeErdwaermequelle r = m->berechneAusgabedaten(false);
    ASSERT_EQ(r.erzeugerDaten.size(), 1);
    EXPECT_EQ(r.erzeugerGesamt.adlGross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 1000, true));
    EXPECT_EQ(r.erzeugerDaten[0].adlKlein, r.erzeugerGesamt.adlKlein);
    EXPECT_EQ(r.erzeugerDaten[0].adlGross, r.erzeugerGesamt.adlGross);
    // Makes sure the case can tell the two rules apart: at 2000 kW the widths for half the output
    // and for the whole output differ.
    EXPECT_NE(r.erzeugerDaten[0].adlGross, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 2000, true));
}

TEST_F(Erdwaermequelle, DirtSeparatorsProtectTheCircuitAndEachHeatPump) {
    TErdwaermequelleBerechnung* m = mitPumpen({40.0, 60.0});
    m->getSystem()->setSonstigerInhalt(500.0);
    TAusdehnungAnforderungen* A = m->getAnforderungen();
    // The requirements must be set before berechneLoesung(), because the separators are part of
    // the sizing checked below. Both purposes are switched on: protecting the circuit and
    // protecting the heat pumps.
    A->setEntschlammung(true, true, 0);
    A->setEntschlSchutzAnlage(true);
    A->setEntschlSchutzErzeuger(true);
    A->setEntschlSchutzDurchGewaehlt(0);
    m->berechneLoesung();
    const TAusdehnungAuslegung* W = m->getAuslegung();
    ASSERT_TRUE(W);
    pruefeAbscheider(W->magEntschlammungErgebnis(), {1, 2});
    EXPECT_TRUE(m->berechneAusgabedaten(false).anforderungenStr.contains(A->getTextFuerEntschlammung()));
}

// The two rows lie just on either side of the limits, in return temperature and in minimum
// operating pressure. Both inputs change together, so a failing row alone does not show which of
// them caused it.
TEST_F(Erdwaermequelle, RequirementsAndIntermediateVesselFollowPressureAndReturn) {
    const struct {
        double p0;
        double ruecklauf;
        int anforderungen;
        bool zwischengefaess;
    } faelle[] = {{0.9, 3.9, 5, true}, {1.0, 4.0, 7, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ruecklauf);
        TErdwaermequelleBerechnung* m = ausVorlage();
        m->getTemperaturen()->setRuecklauf(f.ruecklauf);
        // The setters may limit what they are given. The assertions confirm that the exact values
        // have arrived, as a limited value would move the row to the other side of a threshold.
        ASSERT_DOUBLE_EQ(m->getTemperaturen()->getRuecklauf(), f.ruecklauf);
        m->getDruecke()->setStatisch(0.5);
        m->getDruecke()->setMindestbetrieb(f.p0, true);
        ASSERT_NEAR(m->getDruecke()->getMindestbetrieb(), f.p0, 1e-9);
        m->berechneLoesung();
        ASSERT_TRUE(m->getAuslegung());
        EXPECT_EQ(m->berechneAusgabedaten(false).anforderungen, f.anforderungen);
        // The article for the intermediate vessel can be determined in both rows. Only its
        // presence in the list, at position 60 of the circuit's group, depends on the conditions.
        const t_TSB tsb = m->getWaermepumpen()->eTSBArtikelnummer(m->getDruecke()->getAnsprech());
        EXPECT_FALSE(tsb.ArtikelNr.isEmpty());
        const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
        EXPECT_EQ(artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0, 60).contains(tsb.ArtikelNr),
                  f.zwischengefaess);
    }
}

TEST_F(Erdwaermequelle, EveryHeatPumpGetsItsSafetyValveAndSeveralGetCapValvesOnAOneVesselSolution) {
    TErdwaermequelleBerechnung* m = mitPumpen({20.0, 30.0, 40.0});
    m->getSystem()->setSonstigerInhalt(300.0);
    m->berechneLoesung();
    TAusdehnungAuslegung* W = m->getAuslegung();
    ASSERT_TRUE(W && W->isErgebnisVorhanden());
    // The expected cap valves apply to a solution with a single vessel, so this is a precondition
    // and stops the test if the sizing chooses more vessels.
    ASSERT_EQ(W->magErgebnisRecord().Anzahl, 1);
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    const double psv = m->getDruecke()->getAnsprech();
    const QList<double> leistungen{20.0, 30.0, 40.0};
    // The groups of the article list number the heat pumps from 1, while the list of outputs
    // starts at 0. Number 0 belongs to the circuit as a whole.
    for (int nr = 1; nr <= 3; ++nr) {
        SCOPED_TRACE(nr);
        const double kw = leistungen[nr - 1];
        // Cap valve and safety valve are chosen by the output of the single heat pump, not by the
        // total; the safety valve also depends on the response pressure.
        EXPECT_EQ(
            artikelnummern(liste, ABSICHERUNG_WE_NR, nr, 5),
            QStringList{TAusdehnungAuslegung::anhaengenGlobalKappenventil(tools, int(kw), false, false)});
        EXPECT_EQ(artikelnummern(liste, ABSICHERUNG_WE_NR, nr, 80),
                  QStringList{TKaltwassernetzErzeugerElement::berechneFSV(kw, psv)});
        // A brine heat pump gets no boiler safety group.
        EXPECT_FALSE(artikelnummern(liste, ABSICHERUNG_WE_NR, nr).contains(QStringLiteral("9250000")));
    }
    EXPECT_TRUE(artikelnummern(liste, ABSICHERUNG_SYSTEM_NETZ, 0)
                    .contains(m->berechneAusgabedaten(false).ergebnisArtNr));
}

// Puts two approximated fields and one with a known length side by side. Each approximated field
// is sized for the full 10 kW as if it were alone, so lengths and contents match the single cases
// in the first test.
TEST_F(Erdwaermequelle, OutputRowsCarryTheWholeFieldsPipeLength) {
    TErdwaermequelleBerechnung* m = mitVerdampferleistung(10.0);
    TErdwaermequelleSystem* S = m->getSystem();
    TErdwaermequelleSystemElement* sonden = S->addGewinnungssystem();
    sonden->setBodenart(ebaBindigFeucht);
    sonden->setBerechnungsNaeherungsweise(true);
    TErdwaermequelleSystemElement* kollektor = S->addGewinnungssystem();
    kollektor->setKategorie(egsKollektor);
    kollektor->setBerechnungsNaeherungsweise(true);
    TErdwaermequelleSystemElement* bekannt = S->addGewinnungssystem();
    bekannt->setKategorie(egsKollektor);
    bekannt->setRohrlaenge(250);
    m->berechneLoesung();

    const TRecAusgabeErdwaermequelle r = m->berechneAusgabedaten(false);
    ASSERT_EQ(r.verbraucherDaten.size(), 3);
    EXPECT_EQ(r.verbraucherDaten[0].typ, QStringLiteral("Erdwärmesonde"));
    EXPECT_DOUBLE_EQ(r.verbraucherDaten[0].rohrlaenge, 360.0);
    EXPECT_EQ(r.verbraucherDaten[1].typ, QStringLiteral("Erdwärmekollektor"));
    EXPECT_DOUBLE_EQ(r.verbraucherDaten[1].rohrlaenge, 1400.0);
    EXPECT_DOUBLE_EQ(r.verbraucherDaten[2].rohrlaenge, 250.0);
    // 360 + 1400 + 250 m. The total is made of field lengths, not of the length of one probe or
    // circuit.
    EXPECT_DOUBLE_EQ(r.verbraucherGesamt.rohrlaenge, 2010.0);
    // The known collector holds 250 m × 0.75 m × 1.5 l = 281.25 l and enters the sum as whole
    // litres, like the other contents.
    EXPECT_DOUBLE_EQ(r.verbraucherGesamt.inhalt, 72.0 + 1500.0 + 281.0);
    // The probe-length form still reads one probe.
    EXPECT_EQ(sonden->getRohrlaenge(), 180);

    // The printout reads the same record.
    TAusdruckTeilQuelle teilQuelle(tools);
    const std::optional<TRecAusgabeErdwaermequelle> ausgabe = teilQuelle.erdwaermequelle();
    ASSERT_TRUE(ausgabe);
    // Compares the whole record and not only the lengths, so the printout cannot derive any figure
    // of its own unnoticed.
    EXPECT_EQ(*ausgabe, r);

    // So does the offer row.
    EXPECT_FALSE(m->saveInPelm(1, 1, QString(), false, false));
    const t_PelmSpalten spalten = TQuiranPelm::spalten(m->berechneAusgabedaten(true));
    // Finds a column by its name. A missing column gives −1, which cannot be confused with a real
    // length of 0.
    const auto wert = [&](const QString& name) {
        for (const auto& [spalte, inhalt] : spalten)
            if (spalte == name)
                return inhalt.toDouble();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("LaengeVB1")), 360.0);
    EXPECT_DOUBLE_EQ(wert(QStringLiteral("LaengeVB2")), 1400.0);
}

TEST_F(Erdwaermequelle, TheOfferStoreWritesTheWholeFieldLengthsOnSqlite) {
    registriereAusgabe();
    ASSERT_NE(ausVorlage(), nullptr);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("EWQ-2"));
    // The answer for the offer number has to be prepared before the entry is made, as the dialog
    // would otherwise wait for a user. It is withdrawn again after the entry.
    beantworteAngebotsnummer(QStringLiteral("4711"));
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    TfrmMainAusgabe* s = ausgabeseiteDes(ERDWAERMEQUELLE, seite);
    ASSERT_FALSE(s->bbnPelm->isHidden());
    trageInsAngebotEin(s, umgebung.dialoge);
    setTextDialog({});
    // A failed ASSERT inside a helper function only leaves that helper. This check stops the test
    // here, instead of reading a row that was not written.
    ASSERT_FALSE(HasFatalFailure());
    const auto satz = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Erdwaermequelle\""));
    ASSERT_EQ(satz.size(), 1);
    // The template's two probes of 70 m, down and up.
    EXPECT_DOUBLE_EQ(satz[0]["LaengeVB1"].toDouble(), 280.0);
    // The 280 m of pipe filled at 0.2 l per metre.
    EXPECT_DOUBLE_EQ(satz[0]["InhaltVB1"].toDouble(), 56.0);
    EXPECT_DOUBLE_EQ(satz[0]["LeistungWE1"].toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(satz[0]["VLeistungWE1"].toDouble(), 7.5);
    EXPECT_EQ(satz[0]["TypVB1"].toString(), QStringLiteral("Erdwärmesonde"));
}

TEST_F(Erdwaermequelle, TheXmlKeepsInputsAndTheChosenVessel) {
    TErdwaermequelleBerechnung* m = ausVorlage();
    m->getWaermepumpen()->getElement(0)->setHeizleistung(12.5);
    m->getSystem()->setSonstigerInhalt(400.0);
    m->berechneLoesung();
    TAusdehnungAuslegung* W = m->getAuslegung();
    ASSERT_TRUE(W);
    ASSERT_GT(W->magArrayErgebnis().size(), 1);
    // Chooses the last vessel and not the first. Together with the check for more than one result,
    // this shows a choice lost in the XML, as falling back to the first would give another index.
    W->setMagWahl(int(W->magArrayErgebnis().size()) - 1);
    const int wahl = W->getMagWahl();
    const QString xml = m->createXML();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<erdwaermequelle>")));

    TErdwaermequelleBerechnung* n =
        quelle(TVizuruz::contentOfXmlTag(XmlBereich::erdwaermequelle, xml, false));
    EXPECT_EQ(n->createXML(), xml);
    EXPECT_DOUBLE_EQ(n->getWaermepumpen()->getElement(0)->getHeizleistung(), 12.5);
    // The sizing is there right after loading, before berechneLoesung() has been called: it comes
    // from the XML together with the chosen vessel.
    ASSERT_TRUE(n->getAuslegung());
    EXPECT_EQ(n->getAuslegung()->getMagWahl(), wahl);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    n->berechneLoesung();
    // The restored sizing must count as matching the loaded inputs. If berechneLoesung() built a
    // new one instead, the user's choice of vessel would be lost on the first calculation.
    EXPECT_EQ(n->getAuslegung(), restauriert);
}

// ---- End to end -----------------------------------------------------------------------------------

TEST_F(Erdwaermequelle, TheTemplatePartIsSizedSavedReopenedAndReachesItsOutputs) {
    registriereAusgabe();
    TErdwaermequelleBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("EWQ-1"));
    m->getWaermepumpen()->getElement(0)->setHeizleistung(12.5);
    TfrmMainAusgabe* s = ausgabeseiteDes(ERDWAERMEQUELLE, seite);
    ASSERT_TRUE(s);
    // The test has not called berechneLoesung() itself. The sizing exists because opening the
    // output page has calculated it.
    ASSERT_TRUE(m->getAuslegung());
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    const TRecAusgabeErdwaermequelle vorher = m->berechneAusgabedaten(false);
    EXPECT_FALSE(vorher.ergebnisArtNr.isEmpty());
    EXPECT_FALSE(vorher.fuelldrucktabelle.isEmpty());
    EXPECT_FALSE(m->aktuelleArtikelliste(false).isEmpty());

    t_AusdruckOptionen o;
    o.langtext = true;
    o.preise = true;
    TQuiranTextausgabe bericht(tools, 72, 8, ERDWAERMEQUELLE, o);
    const QString text = bericht.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Wärmepumpen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(vorher.ergebnisArtNr)) << text.toStdString();

    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    // The page has to go before neuesProjekt() removes the part it shows. From here on m and s
    // point to nothing usable, and both are fetched anew after loading.
    seite.reset();
    tools->neuesProjekt();
    ASSERT_FALSE(erdwaermequelleDesProjekts(tools));
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("EWQ-1"), QString()));
    TErdwaermequelleBerechnung* n = erdwaermequelleDesProjekts(tools);
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->getWaermepumpen()->getElement(0)->getHeizleistung(), 12.5);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    s = ausgabeseiteDes(ERDWAERMEQUELLE, seite);
    // Opening the page again calculates once more, and the loaded sizing must come through this as
    // the same object.
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    // The restored sizing keeps its values to the decimals it stores them with.
    const TRecAusgabeErdwaermequelle nachher = n->berechneAusgabedaten(false);
    EXPECT_EQ(nachher.erzeugerDaten, vorher.erzeugerDaten);
    EXPECT_EQ(nachher.verbraucherDaten, vorher.verbraucherDaten);
    EXPECT_DOUBLE_EQ(nachher.gesamtinhalt, vorher.gesamtinhalt);
    EXPECT_EQ(nachher.ergebnisArtNr, vorher.ergebnisArtNr);
    EXPECT_NEAR(nachher.wasservorlageInh, vorher.wasservorlageInh, 1e-6);
    EXPECT_NEAR(nachher.fuelldruck, vorher.fuelldruck, 1e-6);
    // Opening the page, sizing and reading the outputs must not mark the loaded project as
    // changed, as the user would then be asked to save without having entered anything.
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
}

} // namespace
