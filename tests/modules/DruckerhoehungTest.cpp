// The pressure-boosting part on the sample product database: the station's, pressures' and requirements'
// coupled rules, the nominal volumes of both vessels, the two sizings with their unchanged-input skip,
// the output record, the article list, the offer row and the project XML from the template, a stored
// project and the predecessor.

#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/GaebPruefung.h"
#include "common/LocaleWahl.h"
#include "common/PelmTestSupport.h"
#include "database/quiranDatabaseRecords.h"
#include "database/quiranPelm.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/Quiran4Abbildung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Checks the pressure-boosting manager along the path its data takes: inputs are typed through the
// station, pressure and requirement objects, berechneLoesung() turns them into one sizing per
// ticked side, berechneAusgabedaten() copies the figures into a record, and the printout, report,
// tender, PDF and offer row are compared with it. The setters are coupled, so one call can move
// other values, and the order in which a test types its figures is part of the test. Sizings
// follow a changed input only at the next calculation. A loaded part takes the place of the one
// before it in tools. UNGUELTIG opens the message of a refused value; the rule and its limit are
// appended to it.
const QString UNGUELTIG = QStringLiteral("Ungültiger Wert");

// Binds the general part test to this manager. The pointers its helpers return belong to the part
// now held by tools, so a test that loads a second part first copies out the XML or record it
// wants to compare, and then goes on with the new pointer.
class Druckerhoehung : public TeilTest<TDruckerhoehungBerechnung, DRUCKERHOEHUNG> {
protected:
    // The base comes first, since the lines after it already use tools. The project number DEA-1
    // is the one optionen() prints with, and the answer 4712 is the offer number under which the
    // offer-row test creates its offer; a change to either has to be made in both places.
    void SetUp() override {
        ModulTest::SetUp();
        tools->getSpracheinstellungen()->setStandardFirmenkopf(QStringLiteral("Wärme Nord GmbH"));
        registriereAusgabe();
        TQuiranProjekt* p = tools->getProjektverwaltung();
        p->setProjektnummer(QStringLiteral("DEA-1"));
        p->setBezeichnung(QStringLiteral("Schule Nord"));
        beantworteAngebotsnummer(QStringLiteral("4712"));
    }
    // Takes the inside of the part's element, not the element itself: callers cut it out of a
    // saved project with contentOfXmlTag, or write the inner elements by hand. The tests here load
    // with starteAnwendung false.
    TDruckerhoehungBerechnung* manager(const QString& inhalt, bool starteAnwendung) {
        return ausInhalt(inhalt, starteAnwendung);
    }
    // The template's part with the mains' minimum lowered, so that a cut-in of 3 bar is allowed, and the
    // cut-in at 3 bar with the cut-out at its default.
    TDruckerhoehungBerechnung* mitEinschalt3() {
        TDruckerhoehungBerechnung* m = ausVorlage();
        // The minimum has to go down before the cut-in is typed. The rule is pE ≥ PminV + 1.0, so
        // with the template's 2.5 bar a cut-in of 3.0 would be refused and set to 3.5; with 1.5
        // bar the least is 2.5 and 3.0 stands. The cut-out then follows the cascade's default, 3.0
        // + 2.0 = 5.0 bar.
        m->getDruecke()->setMinVersorgungsdruck(1.5);
        m->getDruecke()->setEinschaltdruck(3.0);
        return m;
    }
    // The part's rows of the printout in the list (blatt false) or the data-sheet layout: the label, value
    // and unit cells joined by "|", and whether the row is marked.
    struct t_Druckzeile {
        QString zellen;
        bool markiert = false;
    };
    // Builds the printout's content afresh on every call, so the rows show the part as it stands
    // at that moment. The rows of the first section come before those of the second; both are
    // brought to the same "label|value|unit" form, so that a test can search them without knowing
    // which section a row stands in.
    QList<t_Druckzeile> druckzeilen(bool blatt) {
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = blatt;
        TAusdruckXML inhalt(tools, DRUCKERHOEHUNG, false, o);
        QList<t_Druckzeile> zeilen;
        for (const TRecElements1& e : inhalt.Content().druckerhoehung1.content1)
            for (const TRecContent1& z : e.line)
                zeilen.append(
                    {QStringLiteral("%1|%2|%3").arg(z.cols[0].value, z.cols[1].value, z.cols[2].value),
                     z.marked});
        // The second section's rows have a further cell after the label, so value and unit stand
        // in cells 2 and 3 here, not in 1 and 2 as above.
        for (const TRecContent2& z : inhalt.Content().druckerhoehung2.content1)
            zeilen.append({QStringLiteral("%1|%2|%3").arg(z.cols[0].value, z.cols[2].value, z.cols[3].value),
                           z.marked});
        return zeilen;
    }
    // The output page, computed as the navigation computes it on entry.
    TfrmMainAusgabe* ausgabeseite() { return ausgabeseiteDes(DRUCKERHOEHUNG, seite); }
    static t_AusdruckOptionen optionen() { return ausdruckOptionen(QStringLiteral("DEA-1")); }
    // The reverse order of SetUp: the output page is cleared away first, and the base takes down
    // what it set up afterwards.
    void TearDown() override {
        raeumeAusgabeAuf(seite);
        ModulTest::TearDown();
    }
    // Filled by ausgabeseite(), which can be called repeatedly to enter the page again after an
    // input has changed. A test that does so takes the returned pointer anew and does not go on
    // with the earlier one.
    std::unique_ptr<TQuiranStandardForm> seite;
    // Receives the tender and PDF files of a test; QTemporaryDir removes the directory with its
    // contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// ---- Station, pressures, requirements ------------------------------------------------------------------

TEST_F(Druckerhoehung, SpeedControlSizesFromTheStorageVolumeAndCascadeKeepsThatBasis) {
    TDruckerhoehungEingabe& e = *ausVorlage()->getEingabe();
    ASSERT_EQ(e.getPumpenregelung(), KASKADE);
    ASSERT_EQ(e.getBerechnungsart(), DIN1988);
    // With false the getter gives the volume that counts for the sizing, which is 0 while DIN1988
    // is the basis; with true it gives the stored figure whatever the basis. The template's 300 l
    // therefore wait unseen until the basis changes, and appear below as soon as speed control is
    // chosen.
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(false), 0.0);
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(true), 300.0);
    // Not the basis: the storage volume is left alone.
    EXPECT_FALSE(e.setBevorratungsmenge(50.0, false).haveToShow);
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(true), 300.0);

    // Speed control brings its own basis: the change of control moves the calculation from DIN1988
    // to the storage volume without a further call.
    e.setPumpenregelung(DREHZAHLGEREGELT);
    EXPECT_EQ(e.getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(false), 300.0);
    // Under speed control the DIN basis is not to be had, and the request leaves the storage
    // volume in force. Going back to the cascade does not bring DIN1988 back by itself either; it
    // only makes the next explicit request succeed.
    e.setBerechnungsart(DIN1988);
    EXPECT_EQ(e.getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    e.setPumpenregelung(KASKADE);
    EXPECT_EQ(e.getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    e.setBerechnungsart(DIN1988);
    EXPECT_EQ(e.getBerechnungsart(), DIN1988);
}

// Two manners of keeping a limit stand side by side here: the connection index is brought into 0
// to 10 without a word, while the number of pumps and the flow are corrected with a message. A
// caller cannot tell from a silent setter that its figure was kept.
TEST_F(Druckerhoehung, StationValuesKeepTheirLimits) {
    TDruckerhoehungEingabe& e = *ausVorlage()->getEingabe();
    const struct {
        int eingabe;
        int erwartet;
    } anschluesse[] = {{11, 10}, {-3, 0}, {4, 4}};
    for (const auto& f : anschluesse) {
        EXPECT_FALSE(e.setAnschlussleitungGewaehlt(f.eingabe).haveToShow);
        EXPECT_EQ(e.getAnschlussleitungGewaehlt(), f.erwartet) << f.eingabe;
    }
    // The index is a row of the connection table: 4 is DN 65 and 10, the last row, is DN 250. An
    // index outside the table gives an empty text, so a caller has to expect one; the output
    // record handles a stored index past the end in its own way, as the test of stored values
    // shows.
    EXPECT_EQ(TDruckerhoehungEingabe::translateRohrDN(tools, 4), QStringLiteral("DN 65"));
    EXPECT_EQ(TDruckerhoehungEingabe::translateRohrDN(tools, 10), QStringLiteral("DN 250"));
    EXPECT_TRUE(TDruckerhoehungEingabe::translateRohrDN(tools, 11).isEmpty());
    EXPECT_TRUE(TDruckerhoehungEingabe::translateRohrDN(tools, -1).isEmpty());

    // The number of pumps is held between 2 and 9. The lower limit matters to the DIN volume,
    // which is 0 for a single pump, so a typed station cannot lose its vessel this way; a stored
    // one can, since loading does not check.
    EXPECT_TRUE(e.setPumpenanzahl(1).haveToShow);
    EXPECT_EQ(e.getPumpenanzahl(), 2);
    EXPECT_TRUE(e.setPumpenanzahl(12).haveToShow);
    EXPECT_EQ(e.getPumpenanzahl(), 9);
    // The flow has a least value of 0.5 m³/h, and a figure above it such as 12.34 is kept to its
    // hundredths and not rounded to a step.
    EXPECT_TRUE(e.setVolumenstrom(0.1).haveToShow);
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 0.5);
    EXPECT_FALSE(e.setVolumenstrom(12.34).haveToShow);
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 12.34);

    // Switchings per hour by power band: the stronger the pumps, the fewer. The cast value 3
    // stands for a band the enumeration does not know; it gives 0 switchings, which in turn gives
    // a DIN volume of 0 and no division by it.
    const struct {
        t_enumDruckerhoehungPumpenleistung band;
        double schaltungen;
    } baender[] = {
        {BIS4KW, 20.0}, {AB4KW, 15.0}, {AB15KW, 10.0}, {t_enumDruckerhoehungPumpenleistung(3), 0.0}};
    for (const auto& b : baender)
        EXPECT_DOUBLE_EQ(TDruckerhoehungEingabe::ermittleLeistungZuLeistungsart(b.band), b.schaltungen);
}

TEST_F(Druckerhoehung, ADefaultCutOutFollowsTheControlAtOnceOneTypedByHandStaysWithinTheBand) {
    // The message compared at the end writes its figures with a decimal comma, so the locale is
    // fixed for the whole test.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    TDruckerhoehungBerechnung* m = mitEinschalt3();
    TDruckerhoehungDruecke& d = *m->getDruecke();
    ASSERT_DOUBLE_EQ(d.getEinschaltdruck(), 3.0);
    ASSERT_DOUBLE_EQ(d.getAusschaltdruck(), 5.0);
    ASSERT_FALSE(d.isManualAusschaltdruck());

    // The distance of the default depends on the control: 3.0 + 2.0 = 5.0 bar for the cascade and
    // 3.0 + 0.5 = 3.5 bar under speed control. The cut-out has to move within the setter itself,
    // with no calculation between, and moving it this way must not mark it as typed.
    m->getEingabe()->setPumpenregelung(DREHZAHLGEREGELT);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 3.5);
    EXPECT_FALSE(d.isManualAusschaltdruck());
    m->getEingabe()->setPumpenregelung(KASKADE);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 5.0);
    EXPECT_FALSE(d.isManualAusschaltdruck());

    // 3.7 bar lies in the bands of both controls, above the cascade's least of 3.0 + 0.5 and
    // between 3.2 and 3.8 under speed control. Once typed it therefore survives the change of
    // control unmoved and without a message, where the default would have jumped to 3.5.
    EXPECT_FALSE(d.setAusschaltdruck(3.7, false).haveToShow);
    EXPECT_TRUE(d.isManualAusschaltdruck());
    EXPECT_FALSE(m->getEingabe()->setPumpenregelung(DREHZAHLGEREGELT).haveToShow);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 3.7);
    EXPECT_TRUE(d.isManualAusschaltdruck());
    // One beyond the band of the new control is brought into it, and that is told.
    m->getEingabe()->setPumpenregelung(KASKADE);
    EXPECT_FALSE(d.setAusschaltdruck(4.2, false).haveToShow);
    // The cascade allowed 4.2 bar, but speed control ends at 3.0 + 0.8 = 3.8. The text is that of
    // a value which followed another, not of a refused entry, because the user typed nothing into
    // the cut-out's field in this step. The value still counts as typed afterwards.
    EXPECT_EQ(m->getEingabe()->setPumpenregelung(DREHZAHLGEREGELT).translation,
              QStringLiteral("Der Wert Ausschaltdruck der Pumpen wurde nach der Regel pA ≤ pE + 0,8 auf 3,8 "
                             "bar(ü) gesetzt."));
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 3.8);
    EXPECT_TRUE(d.isManualAusschaltdruck());
}

TEST_F(Druckerhoehung, SavingTwiceWritesTheSameTextAndChangesNoInput) {
    TDruckerhoehungBerechnung* m = mitEinschalt3();
    m->getEingabe()->setPumpenregelung(DREHZAHLGEREGELT);
    // Speed control has put the cut-out at its default of 3.0 + 0.5 = 3.5 bar. Writing must be
    // free of effects on the inputs: a second text equal to the first and an unmoved cut-out show
    // that saving does not work out the default again or mark it as typed.
    const QString xml = m->createXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<ausschalt>3.500000000</ausschalt>"))) << xml.toStdString();
    EXPECT_EQ(m->createXML(), xml);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAusschaltdruck(), 3.5);
    // Taken before the part is opened again, since the manager behind m is replaced by the next
    // call.
    const auto ausgabe = m->berechneAusgabedaten(false);

    // Reopened, the part is the same (the reopened manager takes the first one's place).
    TDruckerhoehungBerechnung* n =
        manager(TVizuruz::contentOfXmlTag(XmlBereich::druckerhoehung, xml, false), false);
    EXPECT_EQ(n->createXML(), xml);
    EXPECT_EQ(n->berechneAusgabedaten(false), ausgabe);
}

TEST_F(Druckerhoehung, ATypedCutOutStaysInTheBandOfTheControlAndBelowWhatThePumpsReach) {
    const struct {
        t_enumDruckerhoehungPumpenregelung regelung;
        double maxVersorgung;
        int foerderhoehe;
        double eingabe;
        // What the field holds after the entry. Where several upper limits apply, the lowest one
        // decides, and the message has to name that one and no other.
        double erwartet;
        const char* meldung; // nullptr: none
        // Whether the value then counts as typed by hand. An entry that equals the control's
        // default, 3.0 + 0.5 or 3.0 + 2.0 bar, does not, and so goes on following the cut-in; one
        // that was brought to a limit does.
        bool manuell;
    } faelle[] = {
        {DREHZAHLGEREGELT, 4.0, 50, 4.0, 3.8, "Ungültiger Wert. Zulässig ist pA ≤ pE + 0,8 = 3,8 bar(ü).",
         true},
        {DREHZAHLGEREGELT, 4.0, 50, 3.1, 3.2, "Ungültiger Wert. Zulässig ist pA ≥ pE + 0,2 = 3,2 bar(ü).",
         true},
        {DREHZAHLGEREGELT, 4.0, 50, 3.5, 3.5, nullptr, false},
        {KASKADE, 4.0, 50, 3.2, 3.5, "Ungültiger Wert. Zulässig ist pA ≥ pE + 0,5 = 3,5 bar(ü).", true},
        {KASKADE, 4.0, 50, 5.0, 5.0, nullptr, false},
        // From the mains' minimum of 1.5 bar the pumps reach 1.5 + 4 = 5.5 bar at zero flow: the refusal
        // names that rule.
        {KASKADE, 6.0, 40, 12.0, 5.5, "Ungültiger Wert. Zulässig ist pA ≤ PminV + H / 10 = 5,5 bar(ü).",
         true},
        {KASKADE, 4.0, 50, 17.0, 6.5, "Ungültiger Wert. Zulässig ist pA ≤ PminV + H / 10 = 6,5 bar(ü).",
         true},
        // A weak mains maximum: the pressure-side valve of 0.9 × 2 + 5 = 6.8 bar allows 0.9 × 6.8 = 6.12 bar,
        // below the 6.5 bar the pumps reach, which the field's 0.1 bar shows as 6.1 below it; 0.9 × 2 + 2.2 =
        // 4 bar allows 4 − 0.5 = 3.5 bar.
        {KASKADE, 2.0, 50, 17.0, 6.1,
         "Ungültiger Wert. Zulässig ist pA ≤ 0,9 × (0,9 × PmaxV + H / 10) = 6,1 bar(ü).", true},
        {KASKADE, 2.0, 22, 17.0, 3.5,
         "Ungültiger Wert. Zulässig ist pA ≤ 0,9 × PmaxV + H / 10 − 0,5 = 3,5 bar(ü).", true},
    };
    // The limit in the message is written as the user's locale writes numbers.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        TDruckerhoehungBerechnung* m = mitEinschalt3();
        // Control, mains maximum and head are set before the cut-out, because together with the
        // cut-in they make up the limits the entry is measured against. Each of these calls may
        // already move the default cut-out, which does no harm here, as the entry that follows is
        // what is judged.
        m->getEingabe()->setPumpenregelung(f.regelung);
        TDruckerhoehungDruecke& d = *m->getDruecke();
        d.setMaxVersorgungsdruck(f.maxVersorgung);
        d.setMaxFoerderhoehe(f.foerderhoehe);
        const t_DialogueForPermission D = d.setAusschaltdruck(f.eingabe, false);
        SCOPED_TRACE(f.eingabe);
        // For a cascade with PmaxV 4 and H 50 an entry of 17 bar meets two upper limits: the pumps
        // reach 1.5 + 5 = 6.5 bar, and the valve of 0.9 × 4 + 5 = 8.6 bar would allow 0.9 × 8.6 =
        // 7.74. The lower one gives 6.5. With PmaxV 2 the valve's limit falls below the reach and
        // takes over.
        EXPECT_NEAR(d.getAusschaltdruck(), f.erwartet, 1e-9);
        EXPECT_EQ(D.haveToShow, f.meldung != nullptr);
        if (f.meldung) {
            EXPECT_TRUE(D.isItJustAMessage);
            EXPECT_EQ(D.translation, QString::fromUtf8(f.meldung));
        }
        EXPECT_EQ(d.isManualAusschaltdruck(), f.manuell);
    }
}

// A lower mains minimum, maximum or head lowers the highest cut-out: a cut-out above it comes down with it,
// with the message that names the rule and the figure it was set to, so that the pumps reach it and the
// vessel is never sized for a final pressure its valve does not allow.
// A field never shows a figure beyond the limit its message names: limits that the valve's share puts
// between the steps of 0.1 bar are set on the step below them, and the message names that figure.
TEST_F(Druckerhoehung, ALimitBetweenTheFieldsStepsIsSetOnTheStepInsideIt) {
    // Each row types its figures in one function and reads the corrected field in another, so the
    // same loop can judge the cut-in and the cut-out. The function that types returns the message
    // of its last setter, which is the entry under test.
    const struct {
        const char* fall;
        std::function<t_DialogueForPermission(TDruckerhoehungDruecke&)> tippe;
        std::function<double(const TDruckerhoehungDruecke&)> lies;
        double erwartet;
        const char* meldung;
    } faelle[] = {
        // 0.9 × (0.9 × 5 + 17.6 − 5) − 0.5 = 14.89, which a field of 0.1 bar showed as 14.9.
        {"cut-in 16", [](TDruckerhoehungDruecke& d) { return d.setEinschaltdruck(16.0); },
         [](const TDruckerhoehungDruecke& d) { return d.getEinschaltdruck(); }, 14.8,
         "Ungültiger Wert. Zulässig ist pE ≤ 0,9 × (0,9 × PmaxV + 17,6 − PmaxV) − 0,5 = 14,8 bar(ü)."},
        // 0.9 × (0.9 × 5 + 126 / 10) = 15.39, shown as 15.4 before.
        {"head 126, cut-in 14.8, cut-out 16",
         [](TDruckerhoehungDruecke& d) {
             // 126 mWS is the highest head for this mains maximum, (17.6 − 5) × 10. It has to be
             // there first, so that the cut-in of 14.8 bar and the valve's limit on the cut-out
             // are both measured with it.
             d.setMaxFoerderhoehe(126);
             d.setEinschaltdruck(14.8);
             return d.setAusschaltdruck(16.0, false);
         },
         [](const TDruckerhoehungDruecke& d) { return d.getAusschaltdruck(); }, 15.3,
         "Ungültiger Wert. Zulässig ist pA ≤ 0,9 × (0,9 × PmaxV + H / 10) = 15,3 bar(ü)."},
    };
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TDruckerhoehungDruecke& d = *ausVorlage()->getDruecke();
        // With 4.0 and 5.0 bar the valve's share gives limits between two steps of the field. The
        // minimum goes first, because the maximum may not lie below it, and the maximum is
        // asserted since the worked figures of both rows start from 5.0.
        d.setMinVersorgungsdruck(4.0);
        d.setMaxVersorgungsdruck(5.0);
        ASSERT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), 5.0);
        const t_DialogueForPermission D = f.tippe(d);
        EXPECT_NEAR(f.lies(d), f.erwartet, 1e-9);
        // Compared by its beginning only, which leaves room for further lines about other values
        // that moved along with the refused one.
        EXPECT_TRUE(D.translation.startsWith(QString::fromUtf8(f.meldung))) << D.translation.toStdString();
    }
}

// A refusal of one value leaves another typed value alone where a value within the limits keeps both: a
// head typed below its least goes up as far as keeps a typed cut-out (7.2 bar from a mains' minimum of
// 3 bar takes 42 mWS, where the least head of the cut-in 6.2 is 37 mWS). A proposed cut-out follows the
// least head, and a typed one that the house's highest head cannot keep moves, told.
TEST_F(Druckerhoehung, ARefusedHeadGoesUpAsFarAsKeepsATypedCutOut) {
    const struct {
        // Empty where the cut-out stays the proposed one, so that the two rows differ only in
        // whether the user has typed a figure that is worth keeping.
        std::optional<double> ausschalt;
        double maxVersorgung;
        int hoehe;
        double erwartet;
        const char* meldung;
    } faelle[] = {
        {7.2, 6.0, 42, 7.2, "Ungültiger Wert. Zulässig ist H ≥ (pA − PminV) × 10 = 42 mWS."},
        {std::nullopt, 6.0, 37, 6.7, "Ungültiger Wert. Zulässig ist H ≥ (pE + 0,5 − PminV) × 10 = 37 mWS."},
    };
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        TDruckerhoehungDruecke& d = *ausVorlage()->getDruecke();
        // The head of 60 mWS is set before the cut-in so that the pumps reach 3.0 + 6.0 = 9.0 bar.
        // Both the typed 7.2 bar and the proposed 6.2 + 2.0 = 8.2 bar lie below that and stand
        // untouched until the head is lowered.
        d.setMinVersorgungsdruck(3.0);
        d.setMaxVersorgungsdruck(f.maxVersorgung);
        d.setMaxFoerderhoehe(60);
        d.setEinschaltdruck(6.2);
        if (f.ausschalt)
            d.setAusschaltdruck(*f.ausschalt, false);
        // Guards the setup: 7.2 bar must count as typed, or the first row would fall back to the
        // rule of the second.
        ASSERT_EQ(d.isManualAusschaltdruck(), f.ausschalt.has_value());
        // 30 mWS is too low in both rows. With the typed cut-out the head goes to (7.2 − 3.0) × 10
        // = 42 and 7.2 bar stays. Without it the least head is (6.2 + 0.5 − 3.0) × 10 = 37, and
        // the proposed cut-out comes down to the 6.7 bar the pumps then reach.
        const t_DialogueForPermission D = d.setMaxFoerderhoehe(30);
        EXPECT_EQ(d.getMaxFoerderhoehe(), f.hoehe);
        EXPECT_NEAR(d.getAusschaltdruck(), f.erwartet, 1e-9);
        EXPECT_TRUE(D.translation.startsWith(QString::fromUtf8(f.meldung))) << D.translation.toStdString();
    }
}

// Starts from a cut-out that lies exactly on its highest value and lowers one of the three figures
// that value is made of, so every row must move it. The value counts as typed, which is why the
// move has to be told and may not happen silently.
TEST_F(Druckerhoehung, TheCutOutFollowsItsHighestWhenMainsOrHeadAreLowered) {
    const struct {
        const char* fall;
        std::function<t_DialogueForPermission(TDruckerhoehungDruecke&)> senke;
        double erwartet;
        const char* regel;
    } faelle[] = {
        {"mains minimum lowered", [](TDruckerhoehungDruecke& d) { return d.setMinVersorgungsdruck(1.0); },
         7.0, "pA ≤ PminV + H / 10"},
        {"head lowered", [](TDruckerhoehungDruecke& d) { return d.setMaxFoerderhoehe(40); }, 5.5,
         "pA ≤ PminV + H / 10"},
        {"mains maximum lowered", [](TDruckerhoehungDruecke& d) { return d.setMaxVersorgungsdruck(2.0); },
         7.0, "pA ≤ 0,9 × (0,9 × PmaxV + H / 10)"},
    };
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TDruckerhoehungBerechnung* m = mitEinschalt3();
        // Ticks the pressure-side vessel, without which the calculation at the end would leave no
        // sizing to look at.
        m->getAnforderungen()->setWasserspeicherDruckseite(true);
        TDruckerhoehungDruecke& d = *m->getDruecke();
        d.setMaxVersorgungsdruck(6.0);
        d.setMaxFoerderhoehe(60);
        // 7.5 bar is 1.5 + 60 / 10, the most the pumps reach. From there a minimum of 1.0 gives
        // 1.0 + 6 = 7.0 and a head of 40 gives 1.5 + 4 = 5.5. A mains maximum of 2.0 makes the
        // valve the limit: 0.9 × (0.9 × 2 + 6) = 7.02, which is set on the step below, 7.0.
        d.setAusschaltdruck(7.5, false);
        ASSERT_DOUBLE_EQ(d.getAusschaltdruck(), 7.5);
        const t_DialogueForPermission D = f.senke(d);
        EXPECT_NEAR(d.getAusschaltdruck(), f.erwartet, 1e-9);
        EXPECT_NEAR(d.getAusschaltdruck(), d.maxAusschaltdruck(), 1e-9);
        EXPECT_TRUE(D.haveToShow);
        EXPECT_EQ(D.translation,
                  QStringLiteral(
                      "Der Wert Ausschaltdruck der Pumpen wurde nach der Regel %1 auf %2 bar(ü) gesetzt.")
                      .arg(QString::fromUtf8(f.regel), zahlText(f.erwartet, 1)));
        // The sizing takes over the lowered cut-out only when it is calculated, so this has to
        // come after the change. The vessel's final pressure is then held against what its own
        // valve allows, with a small tolerance for the floating-point products.
        m->berechneLoesung();
        const TAusdehnungAuslegung* W = m->getAuslegung(DRUCKSEITIG);
        ASSERT_TRUE(W);
        EXPECT_LE(W->getAnlagenend(), TAusdehnungDruecke::hoechsterAnlagenend(W->getAnsprechdruck()) + 1e-9);
    }
}

// The pumps reach the cut-out from the mains' minimum at zero flow (PminV + H / 10 ≥ pA), and the
// pressure-side vessel is sized with its final pressure, the cut-out, below its valve by the margin of
// every vessel: psv − 0.5, and 0.9 × psv above 5 bar.
TEST_F(Druckerhoehung, ThePumpsReachTheCutOutAndThePressureSideVesselKeepsItsMargin) {
    // Each row types figures that cannot stand together and names the station that has to come
    // out. In the first the default of 6.0 + 2.0 is cut to the reach, then a head of 10 is raised
    // to (6.0 + 0.5 − 2.5) × 10 = 40; this leaves 6.5 bar and a valve of 0.9 × 4 + 4 = 7.6.
    const struct {
        const char* fall;
        std::function<void(TDruckerhoehungDruecke&)> tippe;
        const char* figuren; // H / pA / psv of the pressure-side vessel
    } faelle[] = {
        {"cut-in 6, then head 10",
         [](TDruckerhoehungDruecke& d) {
             d.setEinschaltdruck(6.0);
             d.setMaxFoerderhoehe(10);
         },
         "40 / 6.5 / 7.6"},
        {"cut-out 8.6 typed", [](TDruckerhoehungDruecke& d) { d.setAusschaltdruck(8.6, false); },
         "50 / 7.5 / 8.6"},
        {"weak mains maximum, cut-out 16 typed",
         [](TDruckerhoehungDruecke& d) {
             d.setMinVersorgungsdruck(1.5);
             d.setMaxVersorgungsdruck(2.0);
             d.setAusschaltdruck(16.0, false);
         },
         "50 / 6.1 / 6.8"},
        {"low head, mains maximum 2",
         [](TDruckerhoehungDruecke& d) {
             // The order matters in this row. The head typed as 0 is first raised to (3.0 + 0.5 −
             // 1.5) × 10 = 20 mWS. The lower mains maximum then weakens the valve to 0.9 × 2 + 2.0
             // = 3.8 bar, too little for the least cut-out of 3.5 with its margin of 0.5, and the
             // head has to go on to 22.
             d.setMinVersorgungsdruck(1.5);
             d.setEinschaltdruck(3.0);
             d.setMaxFoerderhoehe(0);
             d.setMaxVersorgungsdruck(2.0);
         },
         "22 / 3.5 / 4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TDruckerhoehungBerechnung* m = ausVorlage();
        m->getAnforderungen()->setWasserspeicherDruckseite(true);
        TDruckerhoehungDruecke& d = *m->getDruecke();
        f.tippe(d);
        m->berechneLoesung();
        const TAusdehnungAuslegung* W = m->getAuslegung(DRUCKSEITIG);
        ASSERT_TRUE(W);
        // arg() writes a double in its short form with a point whatever the locale, so a valve of
        // 4.0 bar appears as "4" and this test needs no fixed locale.
        EXPECT_EQ(QStringLiteral("%1 / %2 / %3")
                      .arg(d.getMaxFoerderhoehe())
                      .arg(d.getAusschaltdruck())
                      .arg(W->getAnsprechdruck()),
                  QString::fromUtf8(f.figuren));
        EXPECT_LE(d.getAusschaltdruck(), d.getMinVersorgungsdruck() + d.getMaxFoerderhoehe() / 10.0 + 1e-9);
        EXPECT_DOUBLE_EQ(W->getAnlagenend(), d.getAusschaltdruck());
        // The margin of 0.5 bar holds at every valve pressure, the share of 0.9 only above 5 bar.
        // The two meet at 5, where both allow 4.5 bar; above it the share is the stricter one, as
        // with 8.6 bar, which allows 7.74 and not 8.1.
        EXPECT_LE(W->getAnlagenend(), W->getAnsprechdruck() - 0.5 + 1e-9);
        if (W->getAnsprechdruck() > 5.0) {
            EXPECT_LE(W->getAnlagenend(), 0.9 * W->getAnsprechdruck() + 1e-9);
        }
    }
}

// The highest mains minimum leaves a station with every mains maximum up to its limit, also one that
// rounds the head's limit down: the cut-in 1 bar above the minimum keeps its least cut-out within the
// pressure-side valve and within reach of the pumps.
TEST_F(Druckerhoehung, TheHighestMainsMinimumLeavesAStationWithEveryMainsMaximum) {
    // Walks along the edge where the limits leave the least room. At PmaxV 16 the head may be 16
    // mWS, the pumps reach 12.8 + 1.6 = 14.4 bar and the valve of 0.9 × 16 + 1.6 = 16 bar allows
    // 14.4 as well: just above the 14.3 bar the cut-in of 13.8 needs.
    TDruckerhoehungDruecke& d = *ausVorlage()->getDruecke();
    EXPECT_TRUE(d.setMinVersorgungsdruck(14.5).haveToShow);
    ASSERT_DOUBLE_EQ(d.getMinVersorgungsdruck(), 12.8);
    // Counted in whole hundredths so that no rounding error adds up over the 321 steps. The
    // hundredths matter: at 12.85 bar the head's limit is 47.5 mWS, and the field holds whole
    // ones.
    for (int hundertstel = 1280; hundertstel <= 1600; ++hundertstel) {
        const double pmaxv = hundertstel / 100.0;
        SCOPED_TRACE(pmaxv);
        // The mains maximum comes first, as it decides how high the head may be. The 160 mWS typed
        // afterwards lie above that limit throughout the range, so the setter brings the head to
        // the highest allowed and the checks run with it.
        d.setMaxVersorgungsdruck(pmaxv);
        d.setEinschaltdruck(13.8);
        d.setMaxFoerderhoehe(160);
        ASSERT_DOUBLE_EQ(d.getEinschaltdruck(), 13.8);
        // 14.3 bar is the cut-in of 13.8 with the cascade's least distance of 0.5. The three upper
        // checks below are the field's own limit, the reach of the pumps and the valve's share;
        // the cut-out has to fit between them at every step.
        EXPECT_GE(d.getAusschaltdruck(), 14.3 - 1e-9);
        EXPECT_LE(d.getAusschaltdruck(), d.maxAusschaltdruck() + 1e-9);
        EXPECT_LE(d.getAusschaltdruck(), 12.8 + d.getMaxFoerderhoehe() / 10.0 + 1e-9);
        EXPECT_LE(d.getAusschaltdruck(),
                  TAusdehnungDruecke::hoechsterAnlagenend(d.ansprechdruckDruckseite()) + 1e-9);
    }
}

TEST_F(Druckerhoehung, MainsPressuresHeadAndCutInKeepTheirRules) {
    // Each refusal names its rule and limit, written as the user's locale writes numbers.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    TDruckerhoehungDruecke& d = *ausVorlage()->getDruecke();
    d.setMaxVersorgungsdruck(6.0);
    // 150 mWS is more than (17.6 − 6.0) × 10 = 116. The 100 set next is allowed and keeps the
    // pumps' reach well above the cut-outs typed later, so that from here on the rules between the
    // pressures are what is tested.
    t_DialogueForPermission D = d.setMaxFoerderhoehe(150);
    EXPECT_EQ(d.getMaxFoerderhoehe(), 116);
    EXPECT_EQ(D.translation, UNGUELTIG + QStringLiteral(". Zulässig ist H ≤ (17,6 − PmaxV) × 10 = 116 mWS."));
    EXPECT_FALSE(d.setMaxFoerderhoehe(100).haveToShow);
    EXPECT_EQ(d.getMaxFoerderhoehe(), 100);

    // A maximum below the minimum is raised to it. With both at 2.5 bar the cut-in typed next may
    // go down to 2.5 + 1.0 = 3.5, and the default cut-out follows it to 5.5.
    D = d.setMaxVersorgungsdruck(2.0);
    EXPECT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), 2.5);
    EXPECT_EQ(D.translation, UNGUELTIG + QStringLiteral(". Zulässig ist PmaxV ≥ PminV = 2,5 bar(ü)."));

    D = d.setEinschaltdruck(3.0);
    EXPECT_DOUBLE_EQ(d.getEinschaltdruck(), 3.5);
    EXPECT_EQ(D.translation, UNGUELTIG + QStringLiteral(". Zulässig ist pE ≥ PminV + 1,0 = 3,5 bar(ü)."));
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 5.5);

    // A higher minimum raises maximum and cut-in, which are the user's, and says so; the cut-out at its
    // default follows silently.
    D = d.setMinVersorgungsdruck(3.5);
    // One message with a line for each moved value, the maximum before the cut-in. The names come
    // from the text table, so the comparison holds whatever the table calls them, while the rule
    // and the figure are written out.
    EXPECT_EQ(D.translation,
              QStringLiteral("Der Wert %1 wurde nach der Regel PmaxV ≥ PminV auf 3,5 bar(ü) gesetzt.\n"
                             "Der Wert %2 wurde nach der Regel pE ≥ PminV + 1,0 auf 4,5 bar(ü) gesetzt.")
                  .arg(getLocalizedText(633, QString()), getLocalizedText(404, QString())));
    EXPECT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), 3.5);
    EXPECT_DOUBLE_EQ(d.getEinschaltdruck(), 4.5);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 6.5);
    EXPECT_FALSE(d.isManualAusschaltdruck());

    // A cut-out typed by hand is only raised to the new cut-in's default, and that is told.
    d.setAusschaltdruck(8.0, false);
    // The default for a cut-in of 5.0 is 7.0 bar, below the typed 8.0, so nothing moves. For 6.5
    // it is 8.5, above it, and the typed value has to rise.
    EXPECT_FALSE(d.setEinschaltdruck(5.0).haveToShow);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 8.0);
    EXPECT_TRUE(d.isManualAusschaltdruck());
    EXPECT_EQ(
        d.setEinschaltdruck(6.5).translation,
        QStringLiteral("Der Wert Ausschaltdruck der Pumpen wurde nach der Regel pA ≥ pE + 2,0 auf 8,5 bar(ü) "
                       "gesetzt."));
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 8.5);
}

TEST_F(Druckerhoehung, TheLevelPictureStacksTheFourPressuresFromTheLowest) {
    TDruckerhoehungDruecke& d = *ausVorlage()->getDruecke();
    // 2.5 / 4.0 / 4.0 / 6.0: the cut-in equals the mains' maximum, whose label comes first.
    const QList<TDruckerhoehungDruecke::t_Druckwert> balken = d.bildBalken();
    // A bar's value is its height above the bar beneath, not the pressure itself: 2.5, then 4.0 −
    // 2.5 = 1.5, then 4.0 − 4.0 = 0.0, then 6.0 − 4.0 = 2.0. Together they reach the cut-out of
    // 6.0 bar. Four entries are asserted first, because the loop reads them by index.
    ASSERT_EQ(balken.size(), 4);
    const double hoehen[] = {2.5, 1.5, 0.0, 2.0};
    const int texte[] = {783, 780, 793, 790};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(balken[i].wert, hoehen[i], 1e-12) << i;
        EXPECT_EQ(balken[i].text.translationID, texte[i]) << i;
    }
    // The pixels are not compared; the drawing just has to run through, also with the bar of
    // height 0. The painter is declared after its image and so is destroyed before it, as Qt
    // requires.
    QImage bild(400, 300, QImage::Format_RGB32);
    QPainter p(&bild);
    QRect r = bild.rect();
    d.drawImage(p, 8, QStringLiteral("Arial"), r);
}

TEST_F(Druckerhoehung, ASuctionSideVesselNeedsADirectFeedAndMainsAboveOneBar) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    TDruckerhoehungAnforderungen& a = *m->getAnforderungen();
    // With false the getter gives the tick as it takes effect, with true the tick as the user left
    // it. The two differ while a suction-side vessel is not possible.
    ASSERT_TRUE(a.getWasserspeicherSaugseite(false));
    // Each entry sets one of the two obstacles and takes it away again, restoring the template's
    // value, so that the second runs from the same state as the first. A minimum of exactly 1.0
    // bar is already an obstacle: the mains have to lie above it.
    const std::function<void(TDruckerhoehungBerechnung&, bool)> sperren[] = {
        [](TDruckerhoehungBerechnung& b, bool an) { b.getEingabe()->setZuleitungUnmittelbar(!an); },
        [](TDruckerhoehungBerechnung& b, bool an) { b.getDruecke()->setMinVersorgungsdruck(an ? 1.0 : 2.5); },
    };
    for (const auto& sperre : sperren) {
        sperre(*m, true);
        EXPECT_FALSE(a.isWasserspeicherSaugseiteEnabled());
        EXPECT_FALSE(a.getWasserspeicherSaugseite(false));
        EXPECT_TRUE(a.getWasserspeicherSaugseite(true));
        // Taking the tick away while the option is blocked has no effect. Were it stored, the
        // vessel would not come back when the obstacle is gone, which the check after the second
        // call of sperre demands.
        a.setWasserspeicherSaugseite(false);
        EXPECT_TRUE(a.getWasserspeicherSaugseite(true)) << "ignored while not possible";
        sperre(*m, false);
        EXPECT_TRUE(a.getWasserspeicherSaugseite(false));
    }
    // A height below 350 is raised with a message, while the diameter of 600 lies within its
    // limits and is kept as typed.
    EXPECT_TRUE(a.setHoehe(100).haveToShow);
    EXPECT_EQ(a.getHoehe(), 350);
    EXPECT_FALSE(a.setDurchmesser(600).haveToShow);
    EXPECT_EQ(a.getDurchmesser(), 600);
}

// ---- Nominal volumes and sizings -----------------------------------------------------------------------

TEST_F(Druckerhoehung, NominalVolumesOfBothSides) {
    // The suction side's volume goes by steps of the flow, with the upper edge belonging to the
    // lower step: 7.0 m³/h still gives 300 l and 7.1 gives 500, 15.0 still 500 and 15.1 gives 800.
    const struct {
        double q;
        double vn;
    } saug[] = {{7.0, 300.0}, {7.1, 500.0}, {15.0, 500.0}, {15.1, 800.0}, {0.5, 300.0}};
    for (const auto& f : saug)
        EXPECT_DOUBLE_EQ(TDruckerhoehungBerechnung::nennvolumenSaugseite(f.q), f.vn) << f.q;

    // The arguments are cut-out, cut-in, flow, pumps and switchings per hour, or cut-out, cut-in
    // and storage volume; swapping the first two turns the result into 0. The same 385 l return in
    // the sizing of the template, and 3500 / 9 as 388.9 l in the sizing from 100 l of storage.
    EXPECT_NEAR(TDruckerhoehungBerechnung::nennvolumenDin1988(6.0, 4.0, 10.0, 3, 15.0), 385.0, 1e-9);
    EXPECT_NEAR(TDruckerhoehungBerechnung::nennvolumenSpeicher(6.0, 4.0, 100.0), 3500.0 / 9.0, 1e-9);

    // No pressure band, one pump, no switchings, a cut-out below the cut-in: no vessel, never a division
    // by zero or a negative volume.
    const struct {
        double pA, pE, q;
        int n;
        double s;
    } ohne[] = {{6.0, 6.0, 10.0, 3, 15.0}, {6.0, 4.0, 10.0, 1, 15.0}, {6.0, 4.0, 10.0, 3, 0.0},
                {4.0, 6.0, 10.0, 3, 15.0}, {6.0, 4.0, 10.0, 0, 15.0}, {6.0, 4.0, -10.0, 3, 15.0}};
    // Compared exactly and not within a tolerance: such input has to give 0 itself, since the
    // caller takes a volume of 0 to mean that the side gets no sizing.
    for (const auto& f : ohne)
        EXPECT_EQ(TDruckerhoehungBerechnung::nennvolumenDin1988(f.pA, f.pE, f.q, f.n, f.s), 0.0)
            << f.pA << " " << f.pE << " " << f.n << " " << f.s;
    EXPECT_EQ(TDruckerhoehungBerechnung::nennvolumenSpeicher(6.0, 6.0, 100.0), 0.0);
    EXPECT_EQ(TDruckerhoehungBerechnung::nennvolumenSpeicher(4.0, 6.0, 100.0), 0.0);
    EXPECT_EQ(TDruckerhoehungBerechnung::nennvolumenSpeicher(6.0, 4.0, -100.0), 0.0);
}

TEST_F(Druckerhoehung, TheSidesAreSizedFromTheirPressures) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    TDruckerhoehungDruecke& d = *m->getDruecke();
    // 2.0 bar makes the suction side's figures easy to follow: it is the final pressure itself,
    // and the pre-pressure lies 0.5 below it at 1.5. The flow of 7.0 is the upper edge of the
    // first step and gives 300 l.
    d.setMinVersorgungsdruck(2.0);
    m->getEingabe()->setVolumenstrom(7.0);
    std::optional<TAuslegungsWerte> s = m->auslegungsWerte(SAUGSEITIG);
    // auslegungsWerte() only collects what a side would be sized with and returns it as an
    // optional, so the values can be read here without a calculation having run.
    ASSERT_TRUE(s);
    EXPECT_EQ(s->auslegenFuer, DRUCKERHOEHUNG);
    EXPECT_EQ(s->einsatz, EINSATZBEREICH_DRUCKERHOEHUNG_DIN1988);
    EXPECT_DOUBLE_EQ(s->anlagenEnd_cPe, 2.0);
    EXPECT_DOUBLE_EQ(s->mindestBetrieb_cP0, 1.5);
    EXPECT_DOUBLE_EQ(s->nachspeise_cPnsp, 3.0);
    EXPECT_DOUBLE_EQ(s->ansprechdruckSV_cP, 4.0);
    EXPECT_DOUBLE_EQ(s->eMagNennVolumen_Vol, 300.0);
    EXPECT_DOUBLE_EQ(s->berechnungsvolumen_cV, 50.0);
    EXPECT_DOUBLE_EQ(s->gesamtVolumen_cVges, 50.0);
    EXPECT_TRUE(s->withMSR);

    // DIN 1988, 10 m³/h, 3 pumps of band AB4KW, cut-in 4, cut-out 6.
    m->getEingabe()->setVolumenstrom(10.0);
    d.setEinschaltdruck(4.0);
    // The cut-out was not typed: it is the default of 4.0 + 2.0. It is asserted because the 385 l
    // and the final pressure below rest on it.
    ASSERT_DOUBLE_EQ(d.getAusschaltdruck(), 6.0);
    std::optional<TAuslegungsWerte> p = m->auslegungsWerte(DRUCKSEITIG);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->eMagNennVolumen_Vol, 385.0, 1e-9);
    EXPECT_DOUBLE_EQ(p->anlagenEnd_cPe, 6.0);
    EXPECT_DOUBLE_EQ(p->mindestBetrieb_cP0, 3.5);
    // The valve comes from mains maximum and head, 0.9 × 4.0 + 50 / 10 = 8.6 bar, not from the
    // cut-out. The pre-pressure lies 0.5 bar below the cut-in of 4.0.
    EXPECT_DOUBLE_EQ(p->ansprechdruckSV_cP, 0.9 * 4.0 + 5.0);
    EXPECT_DOUBLE_EQ(p->berechnungsvolumen_cV, 0.0);
    EXPECT_DOUBLE_EQ(p->volumenstrom_cQvskw, 10.0);

    // The basis has to change first: under DIN1988 the setter for the storage volume leaves the
    // stored figure alone, and the sizing would run with 300 l instead of 100.
    m->getEingabe()->setBerechnungsart(SPEICHERVOLUMENVORGABE);
    m->getEingabe()->setBevorratungsmenge(100.0, false);
    EXPECT_NEAR(m->auslegungsWerte(DRUCKSEITIG)->eMagNennVolumen_Vol, 388.9, 0.05);

    // The requirement is one for the whole station, so taking it away changes the area of use on
    // both sides.
    m->getAnforderungen()->setAnlageNachDin1988(false);
    EXPECT_EQ(m->auslegungsWerte(DRUCKSEITIG)->einsatz, EINSATZBEREICH_DRUCKERHOEHUNG);
    EXPECT_EQ(m->auslegungsWerte(SAUGSEITIG)->einsatz, EINSATZBEREICH_DRUCKERHOEHUNG);
}

// A head too low for the pumps to reach the cut-in's least cut-out from the mains' minimum is refused:
// the least head keeps the band between cut-in and cut-out that the vessel is sized for.
TEST_F(Druckerhoehung, TheLeastHeadLetsThePumpsReachTheCutOutFromTheMainsMinimum) {
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    TDruckerhoehungBerechnung* m = ausVorlage();
    TDruckerhoehungDruecke& d = *m->getDruecke();
    // The least cut-out of the cascade is 4.0 + 0.5 = 4.5 bar, and from a minimum of 2.5 bar the
    // pumps need (4.5 − 2.5) × 10 = 20 mWS to reach it.
    EXPECT_TRUE(d.setMaxFoerderhoehe(0).translation.startsWith(
        UNGUELTIG + QStringLiteral(". Zulässig ist H ≥ (pE + 0,5 − PminV) × 10 = 20 mWS.")));
    EXPECT_EQ(d.getMaxFoerderhoehe(), 20);
    // At the least head a single cut-out is left: 2.5 + 2.0 = 4.5 is both the most the pumps reach
    // and the least above the cut-in. An entry of 6.0 ends there, and the band of 0.5 bar still
    // yields a vessel.
    EXPECT_TRUE(d.setAusschaltdruck(6.0, false).haveToShow);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), d.getMinVersorgungsdruck() + d.getMaxFoerderhoehe() / 10.0);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), d.getEinschaltdruck() + 0.5);
    EXPECT_TRUE(m->auslegungsWerte(DRUCKSEITIG));
}

TEST_F(Druckerhoehung, APressureSideWithoutAVolumeGetsNoSizing) {
    // Stored values taken without checks: one pump, a power band the program does not know.
    for (const char* eingabe : {"<pumpenanzahl>1</pumpenanzahl><pumpenleistung>1</pumpenleistung>",
                                "<pumpenanzahl>3</pumpenanzahl><pumpenleistung>7</pumpenleistung>",
                                "<pumpenanzahl>0</pumpenanzahl><pumpenleistung>1</pumpenleistung>"}) {
        // Loaded as content because the setters would not let such figures in. Each of the three
        // makes the DIN volume 0: a single pump, no pump, and a band without switchings. The other
        // values are sound and the pressure side is ticked, so the missing volume alone is the
        // reason for what follows.
        TDruckerhoehungBerechnung* n = manager(
            QStringLiteral(
                "<eingabe>%1<volumenstrom>10</volumenstrom></eingabe><druecke><minVersorgung>2.5"
                "</minVersorgung><maxVersorgung>4</maxVersorgung><maxFoerderhoehe>50</maxFoerderhoehe>"
                "<einschalt>4</einschalt><ausschalt>6</ausschalt></druecke><anforderungen>"
                "<wasserspeicherDruckseite>1</wasserspeicherDruckseite><hoehe>10000</hoehe>"
                "<durchmesser>10000</durchmesser></anforderungen>")
                .arg(QLatin1String(eingabe)),
            false);
        EXPECT_DOUBLE_EQ(n->nennvolumenDruckseite(), 0.0) << eingabe;
        // A side without a volume gets no sizing object at all. This differs from a side for which
        // no vessel fits: that one keeps its sizing and reports the missing vessel.
        n->berechneLoesung();
        EXPECT_FALSE(n->getAuslegung(DRUCKSEITIG)) << eingabe;
        EXPECT_FALSE(n->berechneAusgabedaten(false).ergebnisDruckseitig);
    }
}

TEST_F(Druckerhoehung, TheTemplateSizesBothSidesWithPricedVesselsAndCapValves) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    // Loading the template fills in the inputs and does not calculate, so both sides are still
    // empty and getAuslegung() has to be checked by callers that have not calculated yet.
    EXPECT_FALSE(m->getAuslegung(SAUGSEITIG));
    EXPECT_FALSE(m->getAuslegung(DRUCKSEITIG));
    m->berechneErgebnis(false);
    // getAuslegung() takes the side and getErgebnisAuslegung() a bool that is true for the
    // pressure side; the loop checks that both lead to a complete result. The number of vessels is
    // asserted before the price is read from the record.
    for (const t_enumMagArt seite : {SAUGSEITIG, DRUCKSEITIG}) {
        SCOPED_TRACE(int(seite));
        TAusdehnungAuslegung* a = m->getAuslegung(seite);
        ASSERT_NO_FATAL_FAILURE(pruefeErgebnisAuslegung(a, m->getErgebnisAuslegung(seite == DRUCKSEITIG),
                                                        EINSATZBEREICH_DRUCKERHOEHUNG_DIN1988));
        ASSERT_GT(a->magAnzahl(), 0);
        EXPECT_GT(a->magErgebnisRecord().Preis, 0.0);
    }
    // The chosen vessels have to hold at least what the sides need: 385 l behind the pumps, and
    // 500 l before them, as the flow of 10 m³/h lies in the step from 7 to 15.
    EXPECT_GE(m->getAuslegung(DRUCKSEITIG)->magGVolumen(), 385.0);
    EXPECT_GE(m->getAuslegung(SAUGSEITIG)->magGVolumen(), 500.0);

    const t_Ausgabe_Druckerhoehung r = m->berechneAusgabedaten(false);
    EXPECT_EQ(r, m->berechneAusgabedaten(true));
    EXPECT_TRUE(r.ergebnisDruckseitig);
    EXPECT_TRUE(r.ergebnisSaugseitig);
    EXPECT_FALSE(r.ergebnisArtNrDruck.isEmpty());
    EXPECT_FALSE(r.ergebnisArtNrSaug.isEmpty());
    EXPECT_EQ(r.pumpenanzahl, 3);
    EXPECT_DOUBLE_EQ(r.volumenstrom, 10.0);
    // Not the pump head: that is maxFoerderhoehe, 50 mWS below, and it is the one the offer row
    // writes into its head column. Whoever fills a document from this record has to keep the two
    // apart.
    EXPECT_DOUBLE_EQ(r.foerderhoehe, 10.0);
    EXPECT_EQ(r.schaltungen, 15);
    EXPECT_EQ(r.pumpenbetrieb, QStringLiteral("Kaskade"));
    // The record carries both the row of the connection table and its name, and the two have to
    // agree: row 3 is DN 50.
    EXPECT_EQ(r.anschlussIndex, 3);
    EXPECT_EQ(r.anschluss, QStringLiteral("DN 50"));
    EXPECT_EQ(r.dreckwasser, QStringLiteral("Ja"));
    EXPECT_EQ(r.berechnung, QStringLiteral("DIN 1988/DVGW Arbeitsblatt 314"));
    EXPECT_DOUBLE_EQ(r.versorgungsdruck, 2.5);
    EXPECT_DOUBLE_EQ(r.ruhedruck, 4.0);
    EXPECT_DOUBLE_EQ(r.einschaltdruck, 4.0);
    EXPECT_DOUBLE_EQ(r.ausschaltdruck, 6.0);
    EXPECT_DOUBLE_EQ(r.volumenvorgabe, 0.0);
    EXPECT_EQ(r.maxFoerderhoehe, 50);
    EXPECT_DOUBLE_EQ(r.durchmesserMax, 10000.0);
    EXPECT_DOUBLE_EQ(r.aufstellhoeheMax, 10000.0);

    // The pressure side first, as the result page's tabs and the documents show the sides, each vessel
    // with its cap valves.
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    const QStringList artikel = artikelnummern(liste);
    EXPECT_TRUE(artikel.contains(r.ergebnisArtNrSaug)) << artikel.join(' ').toStdString();
    EXPECT_TRUE(artikel.contains(r.ergebnisArtNrDruck)) << artikel.join(' ').toStdString();
    // Measured from the first place of the one number to the last place of the other, so that the
    // check would also hold if both sides were given the same vessel. The two groups are then
    // looked at singly.
    EXPECT_LT(artikel.indexOf(r.ergebnisArtNrDruck), artikel.lastIndexOf(r.ergebnisArtNrSaug));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_TRUE(artikelnummern({liste.first()}).contains(r.ergebnisArtNrDruck));
    EXPECT_TRUE(artikelnummern({liste.last()}).contains(r.ergebnisArtNrSaug));
    // The vessel's record names the cap valve that belongs to it, and the article list has to
    // bring it along.
    const t_MAG druck = m->getAuslegung(DRUCKSEITIG)->magErgebnisRecord();
    EXPECT_TRUE(artikel.contains(druck.Kappenventil)) << artikel.join(' ').toStdString();

    // The printout reads the same record and each side's usage.
    TAusdruckTeilQuelle quelle(tools);
    ASSERT_TRUE(quelle.druckerhoehung());
    EXPECT_EQ(*quelle.druckerhoehung(), r);
    for (const t_enumMagArt seite : {SAUGSEITIG, DRUCKSEITIG}) {
        const std::optional<t_Behaelternutzung> n = quelle.behaelternutzung(DRUCKERHOEHUNG, seite, false);
        ASSERT_TRUE(n) << int(seite);
        EXPECT_DOUBLE_EQ(n->gesamtvolumen, m->getAuslegung(seite)->magGVolumen());
    }
}

TEST_F(Druckerhoehung, AnUntickedSideLosesItsSizing) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    m->berechneLoesung();
    // Kept to compare identity: after the tick is taken away the getter must still give this very
    // object. After the next calculation the pointer is not used any more.
    TAusdehnungAuslegung* saug = m->getAuslegung(SAUGSEITIG);
    ASSERT_TRUE(saug && m->getAuslegung(DRUCKSEITIG));

    m->getAnforderungen()->setWasserspeicherSaugseite(false);
    EXPECT_EQ(m->getAuslegung(SAUGSEITIG), saug) << "stale until the next calculation";
    // The calculation is what drops the sizing. Record, result and requirement of the suction side
    // are empty from here on, while those of the pressure side must not be touched by it.
    m->berechneLoesung();
    EXPECT_FALSE(m->getAuslegung(SAUGSEITIG));
    EXPECT_FALSE(m->getErgebnisAuslegung(false));
    t_Ausgabe_Druckerhoehung r = m->berechneAusgabedaten(false);
    EXPECT_FALSE(r.ergebnisSaugseitig);
    EXPECT_TRUE(r.ergebnisBezeichnungSaug.isEmpty());
    EXPECT_TRUE(r.ergebnisArtNrSaug.isEmpty());
    EXPECT_TRUE(r.ergebnisDruckseitig);
    // Nor does its tab show a volume or pre-pressure any longer.
    EXPECT_FALSE(m->getGefaessvorgabe(false));
    EXPECT_TRUE(m->getGefaessvorgabe(true));

    // With the second side gone as well nothing is left to deliver, and the article list is empty
    // rather than made up of empty groups.
    m->getAnforderungen()->setWasserspeicherDruckseite(false);
    m->berechneLoesung();
    EXPECT_FALSE(m->getAuslegung(DRUCKSEITIG));
    r = m->berechneAusgabedaten(false);
    EXPECT_FALSE(r.ergebnisDruckseitig);
    EXPECT_TRUE(r.ergebnisArtNrDruck.isEmpty());
    EXPECT_FALSE(m->getGefaessvorgabe(true));
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
}

// ---- Project XML ---------------------------------------------------------------------------------------

TEST_F(Druckerhoehung, TheXmlKeepsInputsPredecessorResultAndBothSizingsWithTheirChoices) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    m->berechneLoesung();
    // Another vessel than the proposed one is chosen where the list offers several, so that the
    // project has a choice to keep; the index is remembered for the comparison after loading.
    const int wahlSaug = waehleLetztes(*m->getAuslegung(SAUGSEITIG));
    const int wahlDruck = waehleLetztes(*m->getAuslegung(DRUCKSEITIG));
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(pruefeElement(xml, "<druckerhoehung><eingabe><pumpenanzahl>3</pumpenanzahl>",
                                          {"</anforderungen><quiran4Ergebnis>"}));
    // In the project the suction side stands before the pressure side, the other way round than in
    // the article list. The order of one must not be taken from the other.
    EXPECT_LT(xml.indexOf(QStringLiteral("<saugseitigesErgebnis><ergebnisAuslegung>")),
              xml.indexOf(QStringLiteral("<druckseitigesErgebnis><ergebnisAuslegung>")));

    const t_Ausgabe_Druckerhoehung vorher = m->berechneAusgabedaten(false);
    TDruckerhoehungBerechnung* n =
        manager(TVizuruz::contentOfXmlTag(XmlBereich::druckerhoehung, xml, false), false);
    TAusdehnungAuslegung* saug = n->getAuslegung(SAUGSEITIG);
    TAusdehnungAuslegung* druck = n->getAuslegung(DRUCKSEITIG);
    ASSERT_TRUE(saug && druck);
    EXPECT_EQ(n->berechneAusgabedaten(false), vorher);
    // Calculating with unchanged inputs must leave the loaded sizings alone. The same pointers
    // before and after show that they were not built anew, which would put the proposed vessel in
    // place of the user's choice.
    n->berechneLoesung();
    EXPECT_EQ(n->getAuslegung(SAUGSEITIG), saug);
    EXPECT_EQ(n->getAuslegung(DRUCKSEITIG), druck);
    EXPECT_EQ(saug->getMagWahl(), wahlSaug);
    EXPECT_EQ(druck->getMagWahl(), wahlDruck);
    EXPECT_EQ(n->createXML(), xml);

    // Of several sizings stored for a side the first counts.
    const QString saugXml = TVizuruz::contentOfXmlTag(XmlDruckerhoehung::saugseitigesErgebnis, xml, false);
    const QString einzeln = TVizuruz::contentOfXmlTag(XmlHeizung::ergebnisAuslegung, saugXml, false);
    QString zwei = xml;
    zwei.replace(saugXml,
                 TVizuruz::xmlTag(XmlHeizung::ergebnisAuslegung,
                                  einzeln + TVizuruz::contentOfXmlTag(
                                                XmlHeizung::ergebnisAuslegung,
                                                TVizuruz::contentOfXmlTag(
                                                    XmlDruckerhoehung::druckseitigesErgebnis, xml, false),
                                                false),
                                  false));
    // Makes sure that the replacement took place. Had the text not been found, the unchanged
    // project would pass every check that follows.
    ASSERT_NE(zwei, xml);
    TDruckerhoehungBerechnung* o =
        manager(TVizuruz::contentOfXmlTag(XmlBereich::druckerhoehung, zwei, false), false);
    ASSERT_TRUE(o->getAuslegung(SAUGSEITIG));
    EXPECT_EQ(o->berechneAusgabedaten(false).ergebnisArtNrSaug, vorher.ergebnisArtNrSaug);
    // The surplus sizing is dropped for good: the project written again is the original one.
    EXPECT_EQ(o->createXML(), xml);
}

TEST_F(Druckerhoehung, AStoredProjectKeepsItsValuesAsStored) {
    // Nearly every figure breaks a rule of the setters, such as 12 pumps, a head of 200 mWS or a
    // mains minimum of 0.2 bar. Loading takes them as they are, so that opening an old project
    // does not change it; code that works with loaded values cannot rely on the setters' limits.
    TDruckerhoehungBerechnung* m = manager(
        QStringLiteral(
            "<eingabe><pumpenanzahl>12</pumpenanzahl><volumenstrom>2000</volumenstrom>"
            "<pumpenregelung>1</pumpenregelung><anschlussleitungGewaehlt>14</anschlussleitungGewaehlt>"
            "<berechnungsart>0</berechnungsart><bevorratungsmenge>20000</bevorratungsmenge></eingabe>"
            "<druecke><minVersorgung>0.2</minVersorgung><maxVersorgung>20</maxVersorgung>"
            "<maxFoerderhoehe>200</maxFoerderhoehe><einschalt>0.5</einschalt><ausschalt>0.7</ausschalt>"
            "<ausschaltManuell>1</ausschaltManuell></druecke><anforderungen>"
            "<wasserspeicherSaugseite>1</wasserspeicherSaugseite><hoehe>100</hoehe></anforderungen>"),
        false);
    const TDruckerhoehungEingabe& e = *m->getEingabe();
    EXPECT_EQ(e.getPumpenanzahl(), 12);
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 2000.0);
    EXPECT_EQ(e.getPumpenregelung(), DREHZAHLGEREGELT);
    // A pair the setters would not allow: under speed control they insist on the storage volume,
    // while the stored project keeps DIN1988.
    EXPECT_EQ(e.getBerechnungsart(), DIN1988);
    EXPECT_EQ(e.getAnschlussleitungGewaehlt(), 14);
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(true), 20000.0);
    const TDruckerhoehungDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getMinVersorgungsdruck(), 0.2);
    EXPECT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), 20.0);
    EXPECT_EQ(d.getMaxFoerderhoehe(), 200);
    EXPECT_DOUBLE_EQ(d.getEinschaltdruck(), 0.5);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 0.7);
    EXPECT_TRUE(d.isManualAusschaltdruck());
    // Asked with true, for the stored tick, because a mains minimum of 0.2 bar keeps the vessel
    // from taking effect.
    EXPECT_TRUE(m->getAnforderungen()->getWasserspeicherSaugseite(true));
    EXPECT_FALSE(m->getAnforderungen()->getWasserspeicherDruckseite());
    EXPECT_EQ(m->getAnforderungen()->getHoehe(), 100);
    // The project has no element for the diameter or for the pressure side's tick; they are read
    // as 0 and as not ticked.
    EXPECT_EQ(m->getAnforderungen()->getDurchmesser(), 0);
    // The record names the connection of the last row for an index past the table.
    EXPECT_EQ(m->berechneAusgabedaten(false).anschluss, QStringLiteral("DN 250"));
    EXPECT_EQ(m->berechneAusgabedaten(false).pumpenbetrieb, QStringLiteral("drehzahlgeregelt"));
}

TEST_F(Druckerhoehung, AConvertedProjectOpensWithItsValuesAndKeepsItsPredecessorResult) {
    const std::pair<const char*, const char*> werte[] = {
        {"Pumpenanzahl", "4"},      {"Volumenstrom", "12.5"},  {"Schaltungen", "10"},
        {"Anschluss", "DN 80"},     {"unmittelbar", "1"},      {"Berechnung", "1"},
        {"Volumenvorgabe", "250"},  {"Versorgungsdruck", "3"}, {"Ruhedruck", "5"},
        {"Foerderhoehe", "45.4"},   {"Einschaltdruck", "4.5"}, {"Ausschaltdruck", "6.5"},
        {"Saugseite", "1"},         {"Druckseite", "1"},       {"max. Hoehe/Laenge", "1900"},
        {"max. Durchmesser", "750"}};
    const t_Arr_Quiran4_Eigenschaften zeilen =
        quiran4Zeilen({{45, "Berechnungsarten", "16"}}) + quiran4Zeilen(81, werte);
    QString inhalt;
    ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::druckerhoehung, inhalt));
    // The predecessor's result is set behind the converted inputs, so the part loads both from one
    // content, as from a project.
    TDruckerhoehungBerechnung* m = manager(inhalt + quiran4ErgebnisXml("W 80", 80), false);
    const TDruckerhoehungEingabe& e = *m->getEingabe();
    EXPECT_EQ(e.getPumpenanzahl(), 4);
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 12.5);
    // The predecessor stored switchings and not a power band. The band is found backwards from
    // them: 10 per hour belongs to AB15KW. In the same way "DN 80" becomes row 5 of the connection
    // table.
    EXPECT_EQ(e.getPumpenleistung(), AB15KW);
    EXPECT_EQ(e.getAnschlussleitungGewaehlt(), 5);
    EXPECT_TRUE(e.getZuleitungUnmittelbar());
    EXPECT_EQ(e.getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    EXPECT_DOUBLE_EQ(e.getBevorratungsmenge(false), 250.0);
    const TDruckerhoehungDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getMinVersorgungsdruck(), 3.0);
    // The predecessor's "Ruhedruck" of 5 bar becomes the mains maximum and its "Versorgungsdruck"
    // of 3 bar the minimum. The head of 45.4 is kept in whole mWS, as 45.
    EXPECT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), 5.0);
    EXPECT_EQ(d.getMaxFoerderhoehe(), 45);
    EXPECT_DOUBLE_EQ(d.getEinschaltdruck(), 4.5);
    EXPECT_DOUBLE_EQ(d.getAusschaltdruck(), 6.5);
    EXPECT_TRUE(m->getAnforderungen()->getWasserspeicherSaugseite(false));
    EXPECT_TRUE(m->getAnforderungen()->getWasserspeicherDruckseite());
    EXPECT_EQ(m->getAnforderungen()->getHoehe(), 1900);
    EXPECT_EQ(m->getAnforderungen()->getDurchmesser(), 750);

    // The predecessor's result has to survive being saved by this program, so it is checked on the
    // part loaded a second time and not on the converted one.
    const QString xml = m->createXML();
    TDruckerhoehungBerechnung* n =
        manager(TVizuruz::contentOfXmlTag(XmlBereich::druckerhoehung, xml, false), false);
    pruefeQuiran4Ergebnis(n->getQuiran4Ergebnis(), "W 80", 80);
    EXPECT_EQ(tools->getQuiran4Ergebnis(DRUCKERHOEHUNG).Typ, QStringLiteral("W 80"));
}

// ---- Offer database and outputs ------------------------------------------------------------------------

TEST_F(Druckerhoehung, TheOfferRowTakesThePumpHeadIntoItsHeadColumnAndTheSuctionSidesArea) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    // Without the DIN requirement the sides are sized for the plain area of use, and that is the
    // area pruefeKopfdaten() looks for at the end.
    m->getAnforderungen()->setAnlageNachDin1988(false);
    // The offer has to exist before the entry is made. Its number is the one SetUp laid ready as
    // the answer to the program's question.
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4712"));
    ASSERT_TRUE(zeilen.angelegt);
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cboAusgabe->count(), ausgabearten(DRUCKERHOEHUNG).size());
    ASSERT_NO_FATAL_FAILURE(trageInsAngebotEin(s, umgebung.dialoge));

    const auto satz = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Druckerhoehung\""));
    ASSERT_EQ(satz.size(), 1);
    // 50 is the pump head of the station, not the record's foerderhoehe, which is 10 for the
    // template.
    EXPECT_DOUBLE_EQ(satz[0][QStringLiteral("Förderhöhe")].toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(satz[0][QStringLiteral("Volumenstrom")].toDouble(), 10.0);
    EXPECT_EQ(satz[0][QStringLiteral("Schaltungen")].toInt(), 15);
    EXPECT_EQ(satz[0][QStringLiteral("Anschluß")].toString(), QStringLiteral("DN 50"));
    EXPECT_DOUBLE_EQ(satz[0][QStringLiteral("Ausschaltdruck")].toDouble(), 6.0);
    pruefeKopfdaten(zeilen, EINSATZBEREICH_DRUCKERHOEHUNG);
}

TEST_F(Druckerhoehung, TheOutputPageOffersOutputsWhenEitherSideHasAResult) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    // Leaves the suction side alone with a result. One side is enough for the page to offer its
    // full list of outputs.
    m->getAnforderungen()->setWasserspeicherDruckseite(false);
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(s);
    EXPECT_FALSE(m->getAuslegung(DRUCKSEITIG));
    ASSERT_TRUE(m->getAuslegung(SAUGSEITIG));
    EXPECT_EQ(s->cboAusgabe->count(), ausgabearten(DRUCKERHOEHUNG).size());

    // The page is entered again so that it calculates: with neither side ticked both sizings go,
    // and the list of outputs has to be empty.
    m->getAnforderungen()->setWasserspeicherSaugseite(false);
    s = ausgabeseite();
    EXPECT_EQ(s->cboAusgabe->count(), 0);
}

TEST_F(Druckerhoehung, SavingAndReopeningKeepBothSidesAndTheirChoices) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("DEA-1"));
    m->berechneLoesung();
    const int wahl = waehleLetztes(*m->getAuslegung(DRUCKSEITIG));
    const t_Ausgabe_Druckerhoehung vorher = m->berechneAusgabedaten(false);
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(QStringLiteral("DEA-1"), DRUCKERHOEHUNG));
    // Fetched anew, since the project was loaded from its file and m belongs to the part before
    // it.
    TDruckerhoehungBerechnung* n = tools->getDruckerhoehung();
    TAusdehnungAuslegung* druck = n->getAuslegung(DRUCKSEITIG);
    ASSERT_TRUE(druck && n->getAuslegung(SAUGSEITIG));
    // Entering the page calculates. The inputs are those the sizing was stored with, so the
    // object, and with it the chosen vessel, has to stay the same.
    TfrmMainAusgabe* s = ausgabeseite();
    EXPECT_EQ(s->cboAusgabe->count(), ausgabearten(DRUCKERHOEHUNG).size());
    EXPECT_EQ(n->getAuslegung(DRUCKSEITIG), druck);
    EXPECT_EQ(druck->getMagWahl(), wahl);
    EXPECT_EQ(n->berechneAusgabedaten(false), vorher);
    // Looking at the outputs is no change: after loading and calculating, the program must not ask
    // the user to save.
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
}

TEST_F(Druckerhoehung, TheTemplatePartReachesThePrintoutTheReportAndTheTender) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(s);
    const t_Ausgabe_Druckerhoehung r = m->berechneAusgabedaten(false);
    ASSERT_TRUE(r.ergebnisDruckseitig && r.ergebnisSaugseitig);
    // The six outputs hold no drawing: the index of the DXF entry is −1, and code that uses it has
    // to check for that.
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    EXPECT_EQ(s->cboDXF, -1);

    // The report: the part's section with the switchings per hour, and both vessels in their groups.
    TQuiranTextausgabe bericht(tools, 72, 8, DRUCKERHOEHUNG, optionen());
    const QString text = bericht.text();
    EXPECT_TRUE(text.contains(QStringLiteral("Daten der Druckerhöhungsanlage")));
    EXPECT_TRUE(text.contains(QStringLiteral("Schalthäufigkeit"))) << text.toStdString();
    // The blank after the word matters: it looks for the bare label "Schaltung" and leaves longer
    // words that begin with it alone.
    EXPECT_FALSE(text.contains(QStringLiteral("Schaltung ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ausdehnungsgefäß auf der Pumpensaugseite")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ausdehnungsgefäß auf der Druckseite")));
    EXPECT_TRUE(text.contains(r.ergebnisArtNrDruck)) << text.toStdString();
    EXPECT_TRUE(text.contains(r.ergebnisArtNrSaug)) << text.toStdString();

    // The tender file of the page has positions.
    const TGaebDatei gaeb = schreibeGaeb(s, dir.filePath(QStringLiteral("dea")));
    ASSERT_TRUE(gaeb.gelesen);
    // At least one position for each of the two vessels; further articles such as the cap valves
    // may add to them.
    EXPECT_GE(gaeb.positionen, 2);

    // The PDF shows the part's section and both vessels' article numbers.
    QString pdfInhalt;
    ASSERT_NO_FATAL_FAILURE(druckeInPdf(tools, DRUCKERHOEHUNG, m->druckFuerDS(), optionen(),
                                        dir.filePath(QStringLiteral("dea.pdf")), pdfInhalt));
    EXPECT_TRUE(pdfInhalt.contains(QStringLiteral("Daten der Druckerhöhungsanlage")));
    EXPECT_TRUE(pdfInhalt.contains(r.ergebnisArtNrDruck)) << r.ergebnisArtNrDruck.toStdString();
    EXPECT_TRUE(pdfInhalt.contains(r.ergebnisArtNrSaug)) << r.ergebnisArtNrSaug.toStdString();
}

// A pressure-side vessel asked for that no vessel fits (its valve lies above the 10 bar every vessel
// stands) is named with why and what would let one fit on every document that would carry it: the
// report's data and article list, the printout in both layouts and its article list, the short overview
// and the tender. With a lower mains maximum the vessel is sized, and nothing is named.
TEST_F(Druckerhoehung, APressureSideVesselThatNoProductFitsIsNamedWithItsCauseOnEveryDocument) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    // 0.9 × 8.5 + 40 / 10 = 7.65 + 4 = 11.65 bar.
    const QString ursache = QStringLiteral(
        "Das Sicherheitsventil 0,9 × PmaxV + H / 10 = 11,65 bar(ü) liegt über den 10 bar(ü) jedes Gefäßes.");
    // The advice solves the same rule for one figure at a time and rounds inwards: (10 − 4) / 0.9
    // = 6.67 gives 6.6 bar, and (10 − 7.65) × 10 = 23.5 gives 23 mWS.
    const QString rat = QStringLiteral(
        "Ein Gefäß findet sich mit PmaxV ≤ 6,6 bar(ü) oder H ≤ 23 mWS. Wird das Gefäß nicht gebraucht, "
        "nehmen Sie „Schalthäufigkeit der Druckerhöhungsanlage reduzieren (Wasserspeicher auf der "
        "Druckseite)“ zurück.");
    const QString grund = ursache + QLatin1Char(' ') + rat;
    const QString keine = QStringLiteral("Keine Lösung gefunden");
    // 8.5 bar leaves no vessel, 6.5 gives a valve of 0.9 × 6.5 + 4 = 9.85 bar, just within the 10.
    // The second round runs the same checks with the opposite outcome, so a document that named
    // the cause regardless would fail.
    for (const double maxVersorgung : {8.5, 6.5}) {
        SCOPED_TRACE(maxVersorgung);
        const bool fehlt = maxVersorgung > 7.0;
        TDruckerhoehungBerechnung* m = ausVorlage();
        TDruckerhoehungDruecke& d = *m->getDruecke();
        ASSERT_EQ(m->getEingabe()->getPumpenregelung(), KASKADE);
        // The minimum goes up first, as the maximum and the cut-in are measured against it. The
        // figures are asserted afterwards: had a setter corrected one of them, the numbers in the
        // expected texts would no longer belong to this station.
        d.setMinVersorgungsdruck(4.0);
        d.setMaxVersorgungsdruck(maxVersorgung);
        d.setMaxFoerderhoehe(40);
        d.setEinschaltdruck(5.5);
        ASSERT_DOUBLE_EQ(d.getMinVersorgungsdruck(), 4.0);
        ASSERT_DOUBLE_EQ(d.getMaxVersorgungsdruck(), maxVersorgung);
        ASSERT_EQ(d.getMaxFoerderhoehe(), 40);
        ASSERT_DOUBLE_EQ(d.getEinschaltdruck(), 5.5);
        ASSERT_TRUE(m->getAnforderungen()->getWasserspeicherDruckseite());
        TfrmMainAusgabe* s = ausgabeseite();
        ASSERT_TRUE(s);
        const t_Ausgabe_Druckerhoehung r = m->berechneAusgabedaten(false);
        // The sizing exists in both rounds, as the side has a volume to be sized for. Whether a
        // vessel was found is told by ergebnisDruckseitig, so a sizing alone does not mean that
        // there is an article.
        ASSERT_TRUE(m->getAuslegung(DRUCKSEITIG));
        EXPECT_EQ(r.ergebnisDruckseitig, !fehlt);
        EXPECT_TRUE(r.ergebnisSaugseitig);
        const QList<t_Fehlteil> fehlteile = m->fehlendeTeile();
        const QList<t_Fehlteil> soll{
            {ABSICHERUNG_SYSTEM_NETZ, QStringLiteral("Gefäß druckseitig"), ursache, rat, true}};
        EXPECT_EQ(fehlteile, fehlt ? soll : QList<t_Fehlteil>());
        EXPECT_EQ(r.fehltDruck, fehlt ? grund : QString());
        EXPECT_TRUE(r.fehltSaug.isEmpty());
        // Documents set long lines anew: they are compared with their blanks and line ends folded.
        const auto flach = [](const QString& text) { return text.simplified(); };
        const auto nenntGrund = [&](const QString& text) {
            const QString f = flach(text);
            return f.contains(QStringLiteral("11,65 bar(ü) liegt über den 10 bar(ü) jedes Gefäßes.")) &&
                   f.contains(
                       QStringLiteral("Ein Gefäß findet sich mit PmaxV ≤ 6,6 bar(ü) oder H ≤ 23 mWS."));
        };

        const QString bericht = TQuiranTextausgabe(tools, 72, 8, DRUCKERHOEHUNG, optionen()).text();
        EXPECT_EQ(nenntGrund(bericht), fehlt) << bericht.toStdString();
        // In the data, under the side's heading, and in the article list in the side's group.
        EXPECT_EQ(flach(bericht).contains(QStringLiteral("Ausdehnungsgefäß auf der Druckseite %1: Das "
                                                         "Sicherheitsventil")
                                              .arg(keine)),
                  fehlt)
            << bericht.toStdString();
        // The article list's group is titled by the vessel: it says once that none was found.
        EXPECT_EQ(flach(bericht).count(QStringLiteral("Gefäß druckseitig: %1").arg(keine)), 0)
            << bericht.toStdString();
        // Twice in the report: once in the part's data and once as the entry of the article list's
        // group.
        EXPECT_EQ(flach(bericht).count(QStringLiteral("Ausdehnungsgefäß auf der Druckseite %1").arg(keine)),
                  fehlt ? 2 : 0)
            << bericht.toStdString();

        for (const bool blatt : {false, true}) {
            SCOPED_TRACE(blatt);
            QStringList markiert;
            for (const t_Druckzeile& z : druckzeilen(blatt))
                if (z.markiert)
                    markiert << z.zellen.section(u'|', 0, 0);
            // The marked rows differ by layout: the data sheet's row starts with the cause itself,
            // the list's puts "Keine Lösung gefunden" before it. The first cell is compared, as
            // the text stands in place of a label.
            EXPECT_EQ(markiert, fehlt
                                    ? QStringList{blatt ? grund : QStringLiteral("%1: %2").arg(keine, grund)}
                                    : QStringList());
            t_AusdruckOptionen o = optionen();
            o.ausdruckAlt = blatt;
            TAusdruckXML inhalt(tools, DRUCKERHOEHUNG, false, o);
            inhalt.openDatanorm();
            const QList<TRecDatanormElement>& gruppen = inhalt.Content().datanorm.elements;
            ASSERT_FALSE(gruppen.isEmpty());
            // The pressure side's group comes first, as where its vessel would stand.
            // Under the group's title that names the vessel; the offer gives the cause, not the advice.
            const QStringList mangel{keine, ursache};
            EXPECT_EQ(gruppen.constFirst().products.constFirst().mangel, fehlt ? mangel : QStringList());
            // Two groups in both rounds: the side without a vessel keeps its group, which holds
            // the entry about what is missing.
            EXPECT_EQ(gruppen.size(), 2);
        }

        QStringList uebersicht;
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, DRUCKERHOEHUNG).getTabelle())
            uebersicht << QStringLiteral("%1 %2").arg(e.Bezeichnung, e.Wert);
        EXPECT_EQ(nenntGrund(uebersicht.join(u' ')), fehlt) << uebersicht.join(u'\n').toStdString();

        TQuiranGaeb gaeb(tools, optionen(), false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt tender = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), DRUCKERHOEHUNG);
        ASSERT_TRUE(tender.ok()) << tender.fehler.toStdString();
        const t_GaebPruefung pruefung = pruefeGaeb(TQuiranGaeb::dateiInhalt(tender.text));
        EXPECT_TRUE(pruefung.fehler.isEmpty()) << pruefung.fehler.toStdString();
        // The tender uses the short name of the vessel before the remark, which the report's
        // article list must not repeat under its own title.
        EXPECT_EQ(tender.text.contains(QStringLiteral("Gefäß druckseitig: %1").arg(keine)), fehlt)
            << tender.text.toStdString();

        QString pdf;
        ASSERT_NO_FATAL_FAILURE(druckeInPdf(tools, DRUCKERHOEHUNG, m->druckFuerDS(), optionen(),
                                            dir.filePath(QStringLiteral("fehlt.pdf")), pdf));
        EXPECT_EQ(flach(pdf).contains(QStringLiteral("%1: Das Sicherheitsventil").arg(keine)), fehlt)
            << pdf.toStdString();
        EXPECT_EQ(flach(pdf).contains(QStringLiteral("11,65 bar(ü)")), fehlt) << pdf.toStdString();
    }
}

// The cause is written in the user's language and number format.
TEST_F(Druckerhoehung, AVesselThatNoProductFitsIsNamedInTheUsersLanguage) {
    const struct {
        int sprache;
        QLocale locale;
        const char* was;
        const char* anfang;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany), "Gefäß druckseitig",
         "Das Sicherheitsventil 0,9 × PmaxV + H / 10 = 11,65 bar(ü) liegt über den 10 bar(ü) jedes "
         "Gefäßes. Ein Gefäß findet sich mit PmaxV ≤ 6,6 bar(ü) oder H ≤ 23 mWS."},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom), "Pressure-side vessel",
         "The safety valve 0.9 × PmaxV + H / 10 = 11.65 bar(g) lies above the 10 bar(g) of every vessel. "
         "A vessel is found with PmaxV ≤ 6.6 bar(g) or H ≤ 23 mWC."},
        {3, QLocale(QLocale::Czech, QLocale::CzechRepublic), "Nádoba na výtlaku",
         "Pojistný ventil 0,9 × PmaxV + H / 10 = 11,65 bar(p) leží nad 10 bar(p) každé nádoby. Nádoba se "
         "najde při PmaxV ≤ 6,6 bar(p) nebo H ≤ 23 m v. sl. Není-li"},
    };
    TLocaleWahl locale(QLocale::c());
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    // Kept so that the language can be put back at the end, as the loop leaves the last one set.
    const t_SpracheZuID alt = sprachen->getSprache();
    TDruckerhoehungBerechnung* m = ausVorlage();
    TDruckerhoehungDruecke& d = *m->getDruecke();
    d.setMinVersorgungsdruck(4.0);
    d.setMaxVersorgungsdruck(8.5);
    d.setMaxFoerderhoehe(40);
    d.setEinschaltdruck(5.5);
    // Calculated once, before the languages change. fehlendeTeile() words its texts when it is
    // called, so a change of language reaches them without another calculation.
    m->berechneLoesung();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        // Language and number format are separate settings: the first decides the words, the
        // second the point or comma in 11.65, so both are changed for each row.
        locale.setze(f.locale);
        const QList<t_Fehlteil> fehlteile = m->fehlendeTeile();
        ASSERT_EQ(fehlteile.size(), 1);
        EXPECT_EQ(fehlteile.constFirst().was, QString::fromUtf8(f.was));
        EXPECT_TRUE(fehlteile.constFirst().mitRat().startsWith(QString::fromUtf8(f.anfang)))
            << fehlteile.constFirst().mitRat().toStdString();
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), alt);
}

// The missing pressure-side vessel in every language: the article list names it once, under its own
// group's title, with its cause and without the advice for the program's user, which the printout and the
// overview keep; the tender holds no "?" its texts did not have and no section without positions, and
// names the vessel, and why, once.
TEST_F(Druckerhoehung, AMissingVesselStandsOnceUnderItsOwnTitleInEveryLanguage) {
    const struct {
        int sprache;
        QLocale locale;
        const char* keine;
        // A word from the advice that the cause does not contain, checked in the loop before it is
        // used. Its presence in a document then shows that the advice was printed, and its absence
        // that it was left out.
        const char* rat;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany), "Keine Lösung gefunden", "nehmen Sie"},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom), "No solution found", "clear"},
        {3, QLocale(QLocale::Czech, QLocale::CzechRepublic), "Řešení nenalezeno", "zrušte"},
    };
    TLocaleWahl locale(QLocale::c());
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const t_SpracheZuID alt = sprachen->getSprache();
    TDruckerhoehungBerechnung* m = ausVorlage();
    TDruckerhoehungDruecke& d = *m->getDruecke();
    d.setMinVersorgungsdruck(4.0);
    d.setMaxVersorgungsdruck(8.5);
    d.setMaxFoerderhoehe(40);
    d.setEinschaltdruck(5.5);
    m->berechneLoesung();
    const auto flach = [](const QString& text) { return text.simplified(); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        locale.setze(f.locale);
        const QString keine = QString::fromUtf8(f.keine);
        const QString rat = QString::fromUtf8(f.rat);
        const QList<t_Fehlteil> fehlteile = m->fehlendeTeile();
        ASSERT_EQ(fehlteile.size(), 1);
        const t_Fehlteil& fehlt = fehlteile.constFirst();
        EXPECT_TRUE(fehlt.rat.contains(rat)) << fehlt.rat.toStdString();
        EXPECT_FALSE(fehlt.grund.contains(rat)) << fehlt.grund.toStdString();
        // An abbreviation that ends a sentence ends it with one full stop.
        EXPECT_FALSE(fehlt.mitRat().contains(QStringLiteral(".."))) << fehlt.mitRat().toStdString();

        t_AusdruckOptionen o = optionen();
        TAusdruckXML inhalt(tools, DRUCKERHOEHUNG, false, o);
        inhalt.openDatanorm();
        // Counted over the groups and their products, so that the missing vessel may stand neither
        // twice nor under the other side's group as well.
        int genannt = 0;
        for (const TRecDatanormElement& g : inhalt.Content().datanorm.elements)
            for (const TRecDatanormProduct& p : g.products)
                if (!p.mangel.isEmpty()) {
                    ++genannt;
                    // The offer's entry has two lines, the remark that none was found and the
                    // cause. The title above must not contain the vessel's short name, or it would
                    // be named twice.
                    EXPECT_EQ(p.mangel, (QStringList{keine, fehlt.grund})) << g.headline.toStdString();
                    EXPECT_FALSE(g.headline.contains(fehlt.was)) << g.headline.toStdString();
                }
        EXPECT_EQ(genannt, 1);

        QStringList markiert;
        for (const t_Druckzeile& z : druckzeilen(false))
            if (z.markiert)
                markiert << z.zellen.section(u'|', 0, 0);
        EXPECT_TRUE(flach(markiert.join(u' ')).contains(rat)) << markiert.join(u'\n').toStdString();

        QStringList uebersicht;
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, DRUCKERHOEHUNG).getTabelle())
            uebersicht << QStringLiteral("%1 %2").arg(e.Bezeichnung, e.Wert);
        EXPECT_TRUE(flach(uebersicht.join(u' ')).contains(flach(fehlt.mitRat())))
            << uebersicht.join(u'\n').toStdString();

        TQuiranGaeb gaeb(tools, optionen(), false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt tender = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), DRUCKERHOEHUNG);
        ASSERT_TRUE(tender.ok()) << tender.fehler.toStdString();
        // The page follows the language. A character it lacks would come out as a question mark in
        // the file, which is why the bytes are searched for one.
        const t_Codepage codepage = dokumentCodepage(sprachen);
        const QByteArray datei = TQuiranGaeb::dateiInhalt(tender.text, codepage);
        const t_GaebPruefung pruefung = pruefeGaeb(datei);
        EXPECT_TRUE(pruefung.fehler.isEmpty()) << pruefung.fehler.toStdString();
        EXPECT_EQ(datei.count('?'), 0) << fromOem(datei, codepage).toStdString();
        EXPECT_FALSE(tender.text.contains(rat)) << tender.text.toStdString();
        // Each section holds positions: the pressure side's has none, so its vessel is named in the next.
        QStringList abschnitte;
        // Sorts the tender's records by the two digits they begin with: 11 opens a section, 12
        // adds to its text, and 21 leaves the mark "#21" for a position. A 12 or 21 before the
        // first section has nothing to belong to and is passed over.
        for (const QString& zeile : tender.text.split(QStringLiteral("\r\n"))) {
            if (zeile.startsWith(QLatin1String("11")))
                abschnitte << QString();
            else if (!abschnitte.isEmpty() && zeile.startsWith(QLatin1String("12")))
                abschnitte.last() += QLatin1Char(' ') + zeile.mid(2, 72);
            else if (!abschnitte.isEmpty() && zeile.startsWith(QLatin1String("21")))
                abschnitte.last() += QStringLiteral(" #21");
        }
        ASSERT_FALSE(abschnitte.isEmpty());
        for (const QString& a : std::as_const(abschnitte))
            EXPECT_TRUE(a.contains(QStringLiteral("#21"))) << a.toStdString();
        // The expected title is brought into the letters the code page can hold, as the tender's
        // own text is. The count runs over the joined sections, because a title may be broken over
        // several records.
        const QString kopf = schreibbarInCodepage(QStringLiteral("%1: %2").arg(fehlt.was, keine), codepage);
        EXPECT_EQ(flach(abschnitte.join(u' ')).count(kopf), 1) << tender.text.toStdString();
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), alt);
}

// What the installer needs of each side stands beside its vessel on every document: the nominal volume
// the side was sized for and the pre-pressure its vessel is set to, also in the vessel's own article text
// where the catalogue names only the factory's. A storage volume is listed only where the vessel is sized
// from it, and the two sides' vessel usages and article groups each share a page.
TEST_F(Druckerhoehung, EachSidesVesselComesWithItsRequiredVolumeAndThePrePressureToSet) {
    TDruckerhoehungBerechnung* m = ausVorlage();
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(s);
    const t_Ausgabe_Druckerhoehung r = m->berechneAusgabedaten(false);
    ASSERT_TRUE(r.ergebnisDruckseitig && r.ergebnisSaugseitig);
    // 10 m³/h: 500 l on the suction side, set 0.5 bar below the mains' minimum of 2.5 bar. Behind the
    // pumps (3 pumps, 15 switchings, cut-in 4, cut-out 6 bar) 385 l, set 0.5 bar below the cut-in.
    EXPECT_DOUBLE_EQ(r.nennvolumenSaug, 500.0);
    EXPECT_DOUBLE_EQ(r.vordruckSaug, 2.0);
    EXPECT_NEAR(r.nennvolumenDruck, 385.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.vordruckDruck, 3.5);
    // The result page's tabs read the same values.
    EXPECT_EQ(m->getGefaessvorgabe(true), (t_Gefaessvorgabe{r.nennvolumenDruck, r.vordruckDruck}));
    EXPECT_EQ(m->getGefaessvorgabe(false), (t_Gefaessvorgabe{r.nennvolumenSaug, r.vordruckSaug}));

    const QString saugText = QStringLiteral("Vordruck einstellen auf: 2,0 bar");
    const QString druckText = QStringLiteral("Vordruck einstellen auf: 3,5 bar");
    int gefaesse = 0;
    for (const t_InnerArrQuiranInputDatanorm& gruppe : m->aktuelleArtikelliste(false)) {
        // The group's area tells the side: ABSICHERUNG_WE_NR is the suction side's, and the other
        // one is taken as the pressure side's.
        const bool saug = gruppe.Bereich == ABSICHERUNG_WE_NR;
        for (const t_QuiranInputDatanormArtikel& a : gruppe.DatanormBereich) {
            const bool gefaess = a.Artikelnummer == (saug ? r.ergebnisArtNrSaug : r.ergebnisArtNrDruck);
            gefaesse += gefaess ? 1 : 0;
            // Only the vessel itself gets the line about its pre-pressure, and its own side's
            // figure: 2,0 bar before the pumps and 3,5 behind them. The other articles of the
            // group, such as cap valves, must get an empty list.
            EXPECT_EQ(m->artikelZusatztext(gruppe.Bereich, a.Artikelnummer),
                      gefaess ? QStringList{saug ? saugText : druckText} : QStringList())
                << a.Artikelnummer.toStdString();
        }
    }
    EXPECT_EQ(gefaesse, 2);

    // The printout's content in both layouts.
    for (const bool blatt : {false, true}) {
        SCOPED_TRACE(blatt);
        QStringList zeilen;
        for (const t_Druckzeile& z : druckzeilen(blatt))
            zeilen << z.zellen;
        for (const QString& erwartet : {QStringLiteral("Erforderliches Nennvolumen|385|Liter"),
                                        QStringLiteral("Erforderliches Nennvolumen|500|Liter"),
                                        QStringLiteral("Einzustellender Vordruck|3,5|bar(ü)"),
                                        QStringLiteral("Einzustellender Vordruck|2,0|bar(ü)")})
            EXPECT_EQ(zeilen.count(erwartet), 1) << erwartet.toStdString() << "\n"
                                                 << zeilen.join('\n').toStdString();
        // The template is sized by DIN 1988, so its stored 300 l have no part in the result and
        // must not be printed.
        EXPECT_FALSE(zeilen.join('\n').contains(QStringLiteral("Puffervolumen")));
    }

    // The report, with the vessels' article texts.
    const QString bericht = TQuiranTextausgabe(tools, 72, 8, DRUCKERHOEHUNG, optionen()).text();
    // The expected texts are patterns: " +" allows for the blanks that fill the columns, and
    // brackets are escaped to be read as characters. Each has to occur exactly once.
    for (const QString& erwartet :
         {QStringLiteral("Erforderliches Nennvolumen +385 Liter"),
          QStringLiteral("Erforderliches Nennvolumen +500 Liter"),
          QStringLiteral("Einzustellender Vordruck +po +3,5 bar\\(ü\\)"),
          QStringLiteral("Einzustellender Vordruck +po +2,0 bar\\(ü\\)"),
          QRegularExpression::escape(saugText), QRegularExpression::escape(druckText)})
        EXPECT_EQ(bericht.count(QRegularExpression(erwartet)), 1) << erwartet.toStdString() << "\n"
                                                                  << bericht.toStdString();
    EXPECT_FALSE(bericht.contains(QStringLiteral("Puffervolumen")));

    // The tender carries the pre-pressures in the vessels' long texts.
    const TGaebDatei gaeb = schreibeGaeb(s, dir.filePath(QStringLiteral("dea")));
    ASSERT_TRUE(gaeb.gelesen);
    // The sentences consist of plain ASCII characters, so they have the same bytes in Latin-1 and
    // in the tender's code page and can be searched for directly.
    EXPECT_TRUE(gaeb.inhalt.contains(saugText.toLatin1()));
    EXPECT_TRUE(gaeb.inhalt.contains(druckText.toLatin1()));

    // The PDF: both article groups on one page.
    QString pdfInhalt;
    ASSERT_NO_FATAL_FAILURE(druckeInPdf(tools, DRUCKERHOEHUNG, m->druckFuerDS(), optionen(),
                                        dir.filePath(QStringLiteral("vordruck.pdf")), pdfInhalt));
    // The PDF's text has a form feed between pages. zusammen() counts the pages on which both
    // texts stand, so a result of 1 means that the two share a page and that the pair is not
    // printed again on another.
    const QStringList seiten = pdfInhalt.split(QLatin1Char('\f'));
    const auto zusammen = [&seiten](const QString& a, const QString& b) {
        return std::count_if(seiten.cbegin(), seiten.cend(),
                             [&](const QString& seite) { return seite.contains(a) && seite.contains(b); });
    };
    EXPECT_EQ(zusammen(QStringLiteral("1. Ausdehnungsgefäß auf der Druckseite"),
                       QStringLiteral("2. Ausdehnungsgefäß auf der Pumpensaugseite")),
              1)
        << pdfInhalt.toStdString();
    // So do the two sides' vessel usages.
    EXPECT_EQ(zusammen(QStringLiteral("Behälternutzung (Ausdehnungsgefäß auf der Pumpensaugseite)"),
                       QStringLiteral("Behälternutzung (Ausdehnungsgefäß auf der Druckseite)")),
              1)
        << pdfInhalt.toStdString();
    EXPECT_TRUE(pdfInhalt.contains(druckText)) << pdfInhalt.toStdString();

    // Sized from a storage volume, that volume is listed.
    m->getEingabe()->setPumpenregelung(DREHZAHLGEREGELT);
    // Choosing speed control has changed the basis by itself. The calculation is needed next, so
    // that the report is written from a sizing with the 300 l of storage.
    ASSERT_EQ(m->getEingabe()->getBerechnungsart(), SPEICHERVOLUMENVORGABE);
    m->berechneLoesung();
    EXPECT_TRUE(TQuiranTextausgabe(tools, 72, 8, DRUCKERHOEHUNG, optionen())
                    .text()
                    .contains(QRegularExpression(QStringLiteral("Puffervolumen +Vs +300 Liter"))));
}

} // namespace
