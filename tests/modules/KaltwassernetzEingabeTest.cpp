// The inputs of the chilled-water network: pipe contents per DN, temperatures with the limits of each
// part and the freezing point of the mixture, generators with their safety valves and intermediate
// vessels, and the system contents with the proposed water reserve.

#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"
#include "heating/SolaranlageRohrleitungen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"

#include <cmath>

namespace {

// The fixture takes two ways to an input object: netz builds a whole network from XML text, while
// temperaturen makes one object directly from figures. The tests then call setters or totals and
// check three things against each other: the value stored, the t_DialogueForPermission returned,
// and the XML written back. Values that depend on a neighbour, such as the reserve on the
// generators' contents, need a whole network, so those tests go through netz.
class KaltwassernetzEingabe : public TeilTest<TKaltwassernetzBerechnung, KALTWASSERNETZ> {
protected:
    // A network built from the content of its element, as a stored project (false) or the template.
    TKaltwassernetzBerechnung* netz(const QString& inhalt, bool starteAnwendung = false) {
        return ausInhalt(inhalt, starteAnwendung);
    }
    // The list is put in by the last arg call, so that a percent marker in its text could not be
    // taken for a place to fill. The flag is written as 1 or 0, not as a word.
    static QString erzeugerXml(const QString& liste, bool einzeln = false) {
        return QStringLiteral("<erzeuger><einzelabsicherung>%1</einzelabsicherung><erzeugerListe>%2"
                              "</erzeugerListe></erzeuger>")
            .arg(einzeln ? 1 : 0)
            .arg(liste);
    }
    // The type is a plain int so that a test can also write figures outside the enumeration, such
    // as 7 or -2.
    static QString element(int typ, int leistung, double inhalt) {
        return QStringLiteral("<erzeuger><typ>%1</typ><leistung>%2</leistung><inhalt>%3</inhalt></erzeuger>")
            .arg(typ)
            .arg(leistung)
            .arg(inhalt);
    }
    // The defaults already keep every order rule: lowest 4 ≤ flow 6, return 12 ≥ 6 + 2, highest 30
    // ≥ 12. A message in a test therefore comes from the value that test sets, not from the start
    // values.
    std::unique_ptr<TKaltwassernetzTemperaturen> temperaturen(t_enumProgrammteil teil,
                                                              double frostschutz = 0.0, double vorlauf = 6.0,
                                                              double ruecklauf = 12.0, double systemMin = 4.0,
                                                              double systemMax = 30.0) {
        return std::make_unique<TKaltwassernetzTemperaturen>(tools, teil, frostschutz, vorlauf, ruecklauf,
                                                             systemMin, systemMax, true);
    }
    std::unique_ptr<TKaltwassernetzSystem> system(double verbraucher, double puffer = 0.0) {
        return std::make_unique<TKaltwassernetzSystem>(tools, KALTWASSERNETZ, verbraucher, 0.0, 0.0, puffer,
                                                       0.0, 0.5, t_arrDNLaengen{}, true);
    }
    // The literals hold letters outside ASCII, as in "Länge", hence fromUtf8; read as Latin-1 they
    // would not match the messages.
    QString text(int id, const char* deutsch) const {
        return tools->getLocalizedString(id, QString::fromUtf8(deutsch));
    }
    // Recognises the message of a fixed lower limit by its German word, so it needs German message
    // texts. Messages of an order rule ("Zulässig ist ...") or of the freezing point do not hold
    // the word and give false here.
    static bool untereGrenze(const t_DialogueForPermission& d) {
        return d.haveToShow && d.isItJustAMessage && d.translation.contains(QStringLiteral("mindestens"));
    }
    // The counterpart for a fixed upper limit. A question, which is more than a message, fails
    // this check even if it names a limit.
    static bool obereGrenze(const t_DialogueForPermission& d) {
        return d.haveToShow && d.isItJustAMessage && d.translation.contains(QStringLiteral("höchstens"));
    }
};

// ---- Pipe contents per DN

TEST_F(KaltwassernetzEingabe, PipeContentsAddUpPerNominalWidth) {
    struct Fall {
        const char* fall;
        t_arrDNLaengen laengen;
        double liter;
    };
    // The index picks the nominal width: row 2 is DN 20 and row 15, the last, DN 300. 10 m giving
    // 3.8 l means 0.38 l per metre, and 100 m giving 7790 l means 77.9 l per metre.
    t_arrDNLaengen zehnInDn20{};
    zehnInDn20[2] = 10;
    t_arrDNLaengen hundertInDn300{};
    hundertInDn300[15] = 100;
    t_arrDNLaengen zehnInAllen{};
    zehnInAllen.fill(10);
    const Fall faelle[] = {{"10 m DN 20", zehnInDn20, 3.8},
                           {"100 m DN 300", hundertInDn300, 7790.0},
                           {"10 m in all 16 rows", zehnInAllen, 2218.5},
                           {"nothing", t_arrDNLaengen{}, 0.0}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(TSolaranlageRohrleitungen::dnGesamtInhalt(f.laengen), f.liter, 1e-9) << f.fall;
    // 16 and -1 are the first indices on either side of the rows 0 to 15. They must yield 0 rather
    // than a read beyond the array, even though every real row holds 10 m here.
    EXPECT_EQ(TSolaranlageRohrleitungen::dnInhalt(16, zehnInAllen), 0.0);
    EXPECT_EQ(TSolaranlageRohrleitungen::dnInhalt(-1, zehnInAllen), 0.0);
}

// The setter keeps a length within 0 to 1,000,000 m and tells which end it hit. A row index
// outside the array is ignored in silence: neither a value changes nor a message appears.
TEST_F(KaltwassernetzEingabe, APipeLengthIsClampedAndRoundedAndAnIndexOutsideChangesNothing) {
    struct Fall {
        int wert;
        int nr;
        int gespeichert;
        bool unten;
        bool oben;
    };
    const Fall faelle[] = {{-5, 3, 0, true, false},
                           {2000000, 3, 1000000, false, true},
                           {250, 3, 250, false, false},
                           {250, 16, 77, false, false},
                           {250, -1, 77, false, false}};
    for (const Fall& f : faelle) {
        t_arrDNLaengen laengen{};
        // Every row starts at 77, a figure none of the cases enters, so an untouched row can be
        // told from one that was set to 0 or to the input.
        laengen.fill(77);
        const t_DialogueForPermission d =
            TSolaranlageRohrleitungen::setDNLaenge(tools, f.wert, f.nr, laengen);
        // For index 16 or -1 there is no row to read, so row 0 is looked at instead; it must still
        // hold 77.
        const size_t zeile = f.nr >= 0 && f.nr < 16 ? size_t(f.nr) : 0;
        EXPECT_EQ(laengen[zeile], f.gespeichert) << f.wert << " in row " << f.nr;
        EXPECT_EQ(untereGrenze(d), f.unten) << d.translation.toStdString();
        EXPECT_EQ(obereGrenze(d), f.oben) << d.translation.toStdString();
        EXPECT_EQ(d.haveToShow, f.unten || f.oben);
        if (f.unten) {
            EXPECT_TRUE(d.translation.contains(text(605, "Länge"))) << d.translation.toStdString();
            EXPECT_TRUE(d.translation.contains(QStringLiteral("0 m"))) << d.translation.toStdString();
        }
    }
}

// The position of an element in the list decides its row, and the length is the one figure taken
// from it. The litres are derived data, written for readers of the file.
TEST_F(KaltwassernetzEingabe, TheDnListReadsItsLengthsAndComputesTheContentsAnew) {
    t_arrDNLaengen laengen{};
    laengen[0] = 12;
    laengen[15] = 3;
    const QString xml = TSolaranlageRohrleitungen::createDnListeXML(laengen);
    // Rows of length 0 are written too. Leaving them out would shift later lengths to other
    // widths, since reading goes by position.
    EXPECT_EQ(xml.count(QStringLiteral("<dnElement>")), 16);
    // 3 m of DN 300 at 77.9 l per metre are 233.7 l, written with nine decimals.
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<typ>DN 300</typ><laenge>3</laenge><inhalt>233.700000000</inhalt>")))
        << xml.toStdString();
    EXPECT_EQ(TSolaranlageRohrleitungen::loadDnListe(tools, xml), laengen);

    // Three elements fill rows 0 to 2; a changed content in the file has no effect.
    const QString drei =
        QStringLiteral("<dnListe><dnElement><laenge>5</laenge><inhalt>999</inhalt></dnElement>"
                       "<dnElement><laenge>6</laenge></dnElement>"
                       "<dnElement><laenge>7</laenge></dnElement></dnListe>");
    // The three elements carry no typ, so their order alone can place them; the rows after them
    // stay 0.
    t_arrDNLaengen erwartet{};
    erwartet[0] = 5;
    erwartet[1] = 6;
    erwartet[2] = 7;
    EXPECT_EQ(TSolaranlageRohrleitungen::loadDnListe(tools, drei), erwartet);
    auto s = TKaltwassernetzSystem::loadXML(tools, QStringLiteral("<system>%1</system>").arg(drei), false,
                                            KALTWASSERNETZ);
    EXPECT_EQ(s->getArrLaengenBeiDNs(), erwartet);
    // 5 m in row 0 at 0.13 l per metre give 0.65 l, which replaces the 999 of the input.
    EXPECT_TRUE(s->createXML().contains(QStringLiteral("<laenge>5</laenge><inhalt>0.650000000</inhalt>")));
}

// ---- Temperatures

TEST_F(KaltwassernetzEingabe, TheFreezingPointFollowsTheGlycolShare) {
    // The argument is a share from 0 to 1, while the setters take per cent. Plain water gives +2
    // °C and not 0, which is why a flow of 0 °C is raised to 2 °C without glycol.
    EXPECT_DOUBLE_EQ(gefrierpunkt(0.0), 2.0);
    EXPECT_NEAR(gefrierpunkt(0.25), -13.6, 0.05);
    EXPECT_LT(gefrierpunkt(0.5), gefrierpunkt(0.3));
}

// Each case sets the glycol share and then the flow. Two kinds of limit apply to the flow, the
// fixed one of the part and the freezing point of the mixture, and the higher of the lower limits
// wins.
TEST_F(KaltwassernetzEingabe, TemperatureSettersKeepTheOrderAndThePartsLimits) {
    const QString zuGering = text(1190, "Sie haben eine zu geringe Konzentration gewählt.");
    struct Fall {
        const char* fall;
        t_enumProgrammteil teil;
        double frostschutz;
        double vorlauf;
        double erwartetFrostschutz;
        double erwartetVorlauf;
        bool meldungFrostschutz;
        bool meldungVorlauf;
    };
    // The freezing point on the field's step above it, which the field shows as it is.
    const double grenze30 = rundeHochAufStellen(gefrierpunkt(0.3), 1);
    // A share of 10 % becomes 25 %, while 0 is accepted as plain water. In the last case the
    // freezing point at 50 % lies no higher than -30 °C, so the fixed limit of the chilled water
    // decides and -40 becomes -30.
    const Fall faelle[] = {
        {"glycol 10 becomes 25", KALTWASSERNETZ, 10.0, 6.0, 25.0, 6.0, true, false},
        {"chilled water takes a flow of 40", KALTWASSERNETZ, 0.0, 40.0, 0.0, 40.0, false, false},
        {"the geothermal source limits it to 35", ERDWAERMEQUELLE, 0.0, 40.0, 0.0, 35.0, false, true},
        {"plain water raises 0 to +2", KALTWASSERNETZ, 0.0, 0.0, 0.0, 2.0, false, true},
        {"30 % glycol raises -30 to its freezing point", KALTWASSERNETZ, 30.0, -30.0, 30.0, grenze30, false,
         true},
        {"below the chilled-water limit", KALTWASSERNETZ, 50.0, -40.0, 50.0, -30.0, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        auto t = temperaturen(f.teil);
        // The share has to be set before the flow, because the flow's lower limit comes from it.
        // In the other order the -30 °C of the 30 % case would meet plain water and end at +2 °C.
        const t_DialogueForPermission df = t->setFrostschutz(f.frostschutz);
        const t_DialogueForPermission dv = t->setVorlauf(f.vorlauf);
        EXPECT_DOUBLE_EQ(t->getFrostschutz(), f.erwartetFrostschutz);
        EXPECT_NEAR(t->getVorlauf(), f.erwartetVorlauf, 1e-9);
        EXPECT_EQ(df.haveToShow, f.meldungFrostschutz);
        // Works both ways: the text must be this one where the share was raised, and must not be
        // where it was accepted.
        EXPECT_EQ(df.translation == zuGering, f.meldungFrostschutz) << df.translation.toStdString();
        // The flow's own message, if any, comes first; the other temperatures it moved are told after it.
        QStringList eigene;
        // Lines on values that merely followed are left out. A chilled-water flow of 40 is
        // accepted, yet it pushes the return to 42 and the highest temperature with it; those
        // lines must not count as a refusal of the flow.
        for (const QString& zeile : dv.translation.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!zeile.contains(QStringLiteral(" wurde nach der Regel ")))
                eigene.append(zeile);
        EXPECT_EQ(!eigene.isEmpty(), f.meldungVorlauf) << dv.translation.toStdString();
        // The order holds after every change.
        EXPECT_GE(t->getRuecklauf(), t->getVorlauf() + 2.0 - 1e-9);
        EXPECT_GE(t->getSystemMax(), t->getRuecklauf() - 1e-9);
        EXPECT_LE(t->getSystemMin(), t->getVorlauf() + 1e-9);
        // The lower end of the chain: freezing point ≤ lowest ≤ flow ≤ return - 2, and return ≤
        // highest. The stored per cent are divided by 100 because gefrierpunkt takes a share.
        EXPECT_GE(t->getSystemMin(), gefrierpunkt(t->getFrostschutz() / 100.0) - 1e-9);
    }
}

// A changed flow moves its neighbours, whereas a changed neighbour yields to the flow. The
// messages come in the order of the moves: the return first (20 + 2 = 22), then the highest
// temperature, which depends on the new return.
TEST_F(KaltwassernetzEingabe, AChangedFlowCarriesTheOtherTemperaturesWithIt) {
    auto t = temperaturen(KALTWASSERNETZ, 0.0, 6.0, 12.0, 4.0, 15.0);
    // The flow is taken; the return and the highest temperature it carries with it are told.
    EXPECT_EQ(
        t->setVorlauf(20.0).translation,
        QStringLiteral("Der Wert Rücklauftemperatur wurde nach der Regel trk ≥ tvk + 2 auf 22.0 °C gesetzt.\n"
                       "Der Wert Maximale Systemtemperatur wurde nach der Regel tsmax ≥ trk auf 22.0 °C "
                       "gesetzt."));
    EXPECT_DOUBLE_EQ(t->getRuecklauf(), 22.0);
    EXPECT_DOUBLE_EQ(t->getSystemMax(), 22.0);
    // Lowering the flow pulls the lowest temperature from 4 down to 3. It also sets the limits
    // used below: the return may go down to 3 + 2 = 5, the lowest temperature up to 3.
    t->setVorlauf(3.0);
    EXPECT_DOUBLE_EQ(t->getSystemMin(), 3.0);
    // The return below flow + 2 and the highest temperature below the return are raised, the lowest above
    // the flow is lowered, each with the message that names its rule and limit.
    {
        // The figures in the messages follow the locale in force: 5,0 with this one, while the
        // messages checked above are written with a point, as 22.0.
        const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
        const t_DialogueForPermission r = t->setRuecklauf(4.0);
        EXPECT_DOUBLE_EQ(t->getRuecklauf(), 5.0);
        EXPECT_EQ(r.translation, QStringLiteral("Ungültiger Wert. Zulässig ist trk ≥ tvk + 2 = 5,0 °C."));
        const t_DialogueForPermission m = t->setSystemMin(10.0);
        EXPECT_DOUBLE_EQ(t->getSystemMin(), 3.0);
        EXPECT_EQ(m.translation, QStringLiteral("Ungültiger Wert. Zulässig ist tsmin ≤ tvk = 3,0 °C."));
    }
    // The highest temperature is clamped to its limit of 10 °C, which lies above the return of 5 °C.
    const t_DialogueForPermission x = t->setSystemMax(2.0);
    EXPECT_DOUBLE_EQ(t->getSystemMax(), 10.0);
    EXPECT_TRUE(untereGrenze(x)) << x.translation.toStdString();
}

// A typed temperature below the freezing point of the mixture is not moved without a word: the message
// names the freezing point it was raised to, with the locale's decimal separator.
TEST_F(KaltwassernetzEingabe, ATemperatureRaisedToTheFreezingPointSaysSo) {
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    // With 0 % glycol an entry of 0 °C ends at 2.0 °C, for the flow as for the lowest temperature.
    // The symbol tells which of the two fields the message has to name.
    const struct {
        t_enumProgrammteil teil;
        double frostschutz;
        bool vorlauf; // else the lowest temperature
        double eingabe;
        const char* symbol;
    } faelle[] = {
        {KALTWASSERNETZ, 34.0, true, -25.0, "tvk"},
        {ERDWAERMEQUELLE, 0.0, true, 0.0, "tvk"},
        {KALTWASSERNETZ, 34.0, false, -25.0, "tsmin"},
        {KALTWASSERNETZ, 0.0, false, 0.0, "tsmin"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.symbol << " " << f.eingabe << " with " << f.frostschutz << " %");
        auto t = temperaturen(f.teil, f.frostschutz, 6.0, 12.0, 4.0, 15.0);
        // The freezing point on the field's step above it, so that the field shows no figure below it.
        const double grenze = rundeHochAufStellen(gefrierpunkt(f.frostschutz / 100.0), 1);
        // Makes sure that the entry really lies below the limit; otherwise the case would pass
        // through without any raise to check.
        ASSERT_GT(grenze, f.eingabe);
        const t_DialogueForPermission d = f.vorlauf ? t->setVorlauf(f.eingabe) : t->setSystemMin(f.eingabe);
        EXPECT_NEAR(f.vorlauf ? t->getVorlauf() : t->getSystemMin(), grenze, 1e-9);
        EXPECT_TRUE(d.haveToShow && d.isItJustAMessage);
        // A flow raised above the lowest temperature brings that one along, told after it.
        EXPECT_TRUE(d.translation.startsWith(
            QStringLiteral("Der Wert wurde auf die Grenze %1 ≥ Gefrierpunkt = %2 °C gesetzt.")
                .arg(QLatin1String(f.symbol), QLocale().toString(grenze, 'f', 1))))
            << d.translation.toStdString();
    }
    // A temperature at or above the freezing point is not refused; the lowest temperature above the new
    // flow comes down to it, and that alone is told.
    auto t = temperaturen(KALTWASSERNETZ, 34.0);
    const double frost34 = rundeHochAufStellen(gefrierpunkt(0.34), 1);
    EXPECT_EQ(t->setVorlauf(frost34).translation,
              QStringLiteral(
                  "Der Wert Minimale Systemtemperatur wurde nach der Regel tsmin ≤ tvk auf %1 °C gesetzt.")
                  .arg(QLocale().toString(frost34, 'f', 1)));
    EXPECT_FALSE(t->setSystemMin(frost34).haveToShow);
}

// The flag of loadXML decides who is trusted to hold the rules: with false the figures are taken
// as they stand, with true they pass through the setters and may be moved.
TEST_F(KaltwassernetzEingabe, StoredTemperaturesStayAsStoredAndTemplateValuesPassTheSetters) {
    // Breaks two rules on purpose: 10 % glycol lies between 0 and the least share of 25 %, and the
    // highest temperature is left out.
    const QString xml = QStringLiteral("<temperaturen><frostschutz>10</frostschutz><vorlauf>6</vorlauf>"
                                       "<ruecklauf>12</ruecklauf><systemMin>4</systemMin></temperaturen>");
    auto gespeichert = TKaltwassernetzTemperaturen::loadXML(tools, xml, false, KALTWASSERNETZ);
    EXPECT_DOUBLE_EQ(gespeichert->getFrostschutz(), 10.0);
    // The absent value reads as 0 and stays 0, although that lies below the return of 12 °C.
    EXPECT_DOUBLE_EQ(gespeichert->getSystemMax(), 0.0);
    auto vorlage = TKaltwassernetzTemperaturen::loadXML(tools, xml, true, KALTWASSERNETZ);
    EXPECT_DOUBLE_EQ(vorlage->getFrostschutz(), 25.0);
    // Through the setters the highest temperature ends at 12 °C, the return, which is the lowest
    // figure the order rule permits.
    EXPECT_DOUBLE_EQ(vorlage->getSystemMax(), 12.0);
    // Written and read back unchanged, with the expansion for other readers.
    const QString neu = vorlage->createXML();
    EXPECT_TRUE(neu.contains(QStringLiteral("<systemMax>12.000000000</systemMax><ausdehnung>")));
    // The part is not read from the XML but given by the caller, so the same text loads for
    // another part and is written back alike.
    auto wieder = TKaltwassernetzTemperaturen::loadXML(tools, neu, false, ERDWAERMEQUELLE);
    EXPECT_EQ(wieder->createXML(), neu);
    EXPECT_EQ(wieder->getProgrammteil(), ERDWAERMEQUELLE);
    // ausdehnung() is in per cent, the factor is a plain ratio, hence the 100. It is taken between
    // the highest temperature of 12 °C and the lowest, at a glycol share of 0.25.
    EXPECT_NEAR(wieder->ausdehnung(),
                TAusdehnungTemperaturen::ausdehnungsfaktor(12.0, vorlage->getSystemMin(), 0.25) * 100.0,
                1e-12);
}

// ---- Generators

TEST_F(KaltwassernetzEingabe, TheSafetyValveIsTheFirstWhoseCurveReachesTheCapacity) {
    struct Fall {
        double kw;
        double psv;
        const char* ventil;
    };
    // SVF12 reads 2.48 at 3 bar, between the 2.0 and 2.6 thousand kW of the first two cases, so
    // the second needs the next valve. 12000 and 12001 kW enclose the step from SVF112 to SVF2.
    // 29000 kW exceed even the last valve at 10 bar and give an empty text; 0 kW give the first
    // valve.
    const Fall faelle[] = {{2000.0, 3.0, "SVF12"},  {2600.0, 3.0, "SVF34"}, {29000.0, 10.0, ""},
                           {28300.0, 10.0, "SVF2"}, {0.0, 3.0, "SVF12"},    {12000.0, 3.0, "SVF112"},
                           {12001.0, 3.0, "SVF2"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(TKaltwassernetzErzeugerElement::berechneFSV(f.kw, f.psv), QLatin1String(f.ventil))
            << f.kw << " kW at " << f.psv << " bar";

    // Between the table's pressures the curve is interpolated; outside them it is read at the nearest end,
    // where a polynomial of degree 9 would swing far away.
    EXPECT_NEAR(TKaltwassernetzErzeugerElement::kapazitaetFSV(QStringLiteral("SVF12"), 2.5), 2.27, 0.01);
    EXPECT_NEAR(TKaltwassernetzErzeugerElement::kapazitaetFSV(QStringLiteral("SVF12"), 3.0), 2.48, 1e-9);
    for (const char* ventil : {"SVF12", "SVF34", "SVF1", "SVF114", "SVF112", "SVF2"}) {
        const QString v = QLatin1String(ventil);
        // 14 bar reads as 10 bar and 0.2 bar as 1 bar: those are the two ends of the table,
        // checked for every valve.
        EXPECT_DOUBLE_EQ(TKaltwassernetzErzeugerElement::kapazitaetFSV(v, 14.0),
                         TKaltwassernetzErzeugerElement::kapazitaetFSV(v, 10.0));
        EXPECT_DOUBLE_EQ(TKaltwassernetzErzeugerElement::kapazitaetFSV(v, 0.2),
                         TKaltwassernetzErzeugerElement::kapazitaetFSV(v, 1.0));
    }
    EXPECT_EQ(TKaltwassernetzErzeugerElement::berechneFSV(1000.0, 14.0), QStringLiteral("SVF12"));
    // A pressure that is no number yields the empty text, the same answer as for a capacity no
    // valve reaches, so a caller has to handle it in any case.
    EXPECT_EQ(TKaltwassernetzErzeugerElement::berechneFSV(1000.0, std::nan("")), QString());
}

// An empty list is filled with one default generator, so index 0 exists after loading. Deleting
// checks the index against the present count: with three entries, 3 is already outside.
TEST_F(KaltwassernetzEingabe, TheListKeepsOneGeneratorAndDeletesOnlyInsideItself) {
    auto leer = TKaltwassernetzErzeuger::loadXML(tools, erzeugerXml({}), false, KALTWASSERNETZ);
    ASSERT_EQ(leer->anzahlElemente(), 1);
    EXPECT_EQ(leer->getErzeugerElement(0)->getTyp(), KUEHLMASCHINE);
    EXPECT_EQ(leer->getErzeugerElement(0)->getLeistung(), 0);
    EXPECT_EQ(leer->getErzeugerElement(0)->getInhalt(), 0.0);

    struct Fall {
        int nr;
        QList<int> bleiben;
    };
    const Fall faelle[] = {
        {7, {100, 200, 300}}, {-1, {100, 200, 300}}, {3, {100, 200, 300}}, {2, {100, 200}}, {0, {200, 300}}};
    for (const Fall& f : faelle) {
        // Loaded anew for each case, since a deletion changes the list. The capacities 100, 200
        // and 300 serve as marks that show which entries are left and in what order.
        auto e = TKaltwassernetzErzeuger::loadXML(
            tools, erzeugerXml(element(0, 100, 1) + element(1, 200, 2) + element(2, 300, 3)), false,
            KALTWASSERNETZ);
        e->deleteErzeugerElement(f.nr);
        QList<int> leistungen;
        for (const auto& g : e->getErzeugerElemente())
            leistungen << g->getLeistung();
        EXPECT_EQ(leistungen, f.bleiben) << "delete " << f.nr;
    }
}

// The argument of gesamtInhalt is the number of decimals, with -1 for unrounded: 10.4 + 20.5 + 0 =
// 30.9, which becomes 31 at 0 decimals.
TEST_F(KaltwassernetzEingabe, GeneratorValuesTotalsAndStoredTypes) {
    auto e = TKaltwassernetzErzeuger::loadXML(
        tools, erzeugerXml(element(0, 300, 10.4) + element(7, 200, 20.5) + element(-2, 100, 0.0), true),
        false, KALTWASSERNETZ);
    ASSERT_EQ(e->anzahlElemente(), 3);
    EXPECT_TRUE(e->getEinzelabsicherung());
    EXPECT_DOUBLE_EQ(e->gesamtInhalt(0), 31.0);
    EXPECT_DOUBLE_EQ(e->gesamtInhalt(-1), 30.9);
    EXPECT_EQ(e->gesamtLeistung(), 600);
    // The smallest single capacity of the three, not a limit.
    EXPECT_EQ(e->mindestLeistung(), 100);
    // A type outside the kinds stays as stored and has no text.
    EXPECT_EQ(int(e->getErzeugerElement(1)->getTyp()), 7);
    EXPECT_EQ(int(e->getErzeugerElement(2)->getTyp()), -2);
    EXPECT_EQ(e->getErzeugerElement(0)->getTypText(), text(2855, "Kältemaschine"));
    EXPECT_EQ(e->getErzeugerElement(1)->getTypText(), QString());
    EXPECT_EQ(e->getErzeugerElement(2)->getTypText(), QString());
    const QString xml = e->createXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<typ>7</typ>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<typ>-2</typ>")));
    // The totals follow the list and are derived from it; the content is written unrounded, as
    // 30.9 and not 31.
    EXPECT_TRUE(xml.endsWith(QStringLiteral("<gesamtLeistung>600</gesamtLeistung>"
                                            "<gesamtInhalt>30.900000000</gesamtInhalt></erzeuger>")))
        << xml.toStdString();
    // The types 7 and -2 have to survive this round trip as well, so the loader must not replace a
    // type it has no text for.
    EXPECT_EQ(TKaltwassernetzErzeuger::loadXML(tools, xml, false, KALTWASSERNETZ)->createXML(), xml);

    // A plain pointer into the list of e, so it may not be used once e is gone or this entry is
    // deleted.
    TKaltwassernetzErzeugerElement* g = e->getErzeugerElement(0);
    const t_DialogueForPermission d = g->setLeistung(-5);
    EXPECT_EQ(g->getLeistung(), 0);
    EXPECT_TRUE(untereGrenze(d)) << d.translation.toStdString();
    // 2,000,000 l are beyond the upper limit and are stored as 1,000,000.
    EXPECT_TRUE(obereGrenze(g->setInhalt(2e6)));
    EXPECT_EQ(g->getInhalt(), 1e6);
}

// darf is the answer of the call, erlaubnis the consent of the user. Without consent a generator
// of 0 kW blocks leaving and returns a question; with it, or once every generator has a capacity,
// the call lets the user go on.
TEST_F(KaltwassernetzEingabe, AGeneratorWithoutCapacityAsksBeforeThePageIsLeft) {
    auto e = TKaltwassernetzErzeuger::loadXML(tools, erzeugerXml(element(0, 300, 0) + element(0, 0, 50)),
                                              false, KALTWASSERNETZ);
    // Starts as true so that the false expected below can come from nothing but the call.
    bool darf = true;
    bool erlaubnis = false;
    const t_DialogueForPermission frage = e->darfBereichVerlassen(darf, erlaubnis);
    EXPECT_FALSE(darf);
    EXPECT_TRUE(frage.haveToShow);
    EXPECT_FALSE(frage.isItJustAMessage);
    EXPECT_EQ(frage.translation.toStdString(),
              text(1262, "Mindestens eine Kältemaschine hat keine Leistung! Wollen Sie trotzdem fortfahren?")
                  .toStdString());
    erlaubnis = true;
    EXPECT_FALSE(e->darfBereichVerlassen(darf, erlaubnis).haveToShow);
    EXPECT_TRUE(darf);
    e->getErzeugerElement(1)->setLeistung(10);
    // The consent is withdrawn again; otherwise the last check would pass because of it and say
    // nothing about the capacity just set.
    erlaubnis = false;
    EXPECT_FALSE(e->darfBereichVerlassen(darf, erlaubnis).haveToShow);
    EXPECT_TRUE(darf);
}

// With individual protection the generators' contents are left out of the network's vessel,
// without it they are added: 10000 l give 50 l, 10000 + 1000 + 2000 l give 65 l.
TEST_F(KaltwassernetzEingabe, IntermediateVesselsSizeOnHalfAPercentOfTheirContent) {
    const QString system = QStringLiteral("<system><verbraucher>10000</verbraucher><wasservorlage>0.5"
                                          "</wasservorlage></system>");
    struct Fall {
        bool einzeln;
        double netzLiter;
    };
    for (const Fall f : {Fall{true, 10000.0}, Fall{false, 13000.0}}) {
        TKaltwassernetzBerechnung* n =
            netz(erzeugerXml(element(0, 500, 1000) + element(0, 500, 2000), f.einzeln) + system);
        const TKaltwassernetzErzeuger* e = n->getErzeuger();
        EXPECT_DOUBLE_EQ(e->eTSBNennvolumen(), f.netzLiter * 0.005) << f.einzeln;
        // A generator's own vessel depends on its own content alone, 2000 × 0.005 = 10 l,
        // whichever way the flag stands.
        EXPECT_DOUBLE_EQ(e->getErzeugerElement(1)->eTSBNennvolumen(), 10.0);
        int anzahl = 0;
        double groesse = 0.0;
        const t_TSB tsb = e->eTSBArtikelnummer(3.0);
        // getTSBArtikelnr fills anzahl through its parameter, so this call must come before the
        // comparison of the count.
        EXPECT_EQ(tsb.ArtikelNr,
                  TAusdehnungErzeugerElement::getTSBArtikelnr(f.netzLiter * 0.005, 3.0, anzahl, groesse));
        EXPECT_EQ(tsb.Anzahl, anzahl);
        EXPECT_EQ(tsb.Bezeichnung, text(1011, "Vorschaltgefäß") + QStringLiteral(" V"));
        EXPECT_EQ(e->getErzeugerElement(0)->eTSBArtikelnummer(3.0).Bezeichnung,
                  text(2219, "Zwischengefäß") + QStringLiteral(" V"));
    }
    // Outside a network there is nothing to size.
    tools->inputKaltwassernetz.reset();
    TKaltwassernetzErzeugerElement allein(tools, KALTWASSERNETZ, KUEHLMASCHINE, 100, 1000.0, true);
    EXPECT_EQ(allein.eTSBNennvolumen(), 0.0);
}

// ---- System contents

TEST_F(KaltwassernetzEingabe, TheWaterReserveIsProposedAsHalfAPercentButAtLeastThreeLitres) {
    struct Fall {
        double liter;
        double prozent;
    };
    // 3 l of 400 l are 0.75 %, of 300 l 1 %. At 600 l both rules meet, as 0.5 % is exactly 3 l,
    // and above that the half per cent stands. A content of 0 or below falls back to 0.5, where a
    // share of 3 l could not be computed.
    const Fall faelle[] = {{400.0, 0.75}, {600.0, 0.5}, {10000.0, 0.5},
                           {0.0, 0.5},    {-3.0, 0.5},  {300.0, 1.0}};
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(TKaltwassernetzSystem::berEKKVolumenvorlage(tools, f.liter), f.prozent) << f.liter;
        if (f.liter > 0.0) {
            EXPECT_GE(f.liter * f.prozent / 100.0, 3.0 - 1e-9);
        }
    }
}

// The proposal overwrites a typed reserve as soon as the total content changes, even when the
// change is made on a generator, an object apart from the system that holds the reserve. Loading
// is no such change: the stored 2 % stays.
TEST_F(KaltwassernetzEingabe, EveryContentChangeReplacesATypedReserveByTheProposal) {
    TKaltwassernetzBerechnung* n = netz(
        erzeugerXml(element(0, 100, 50) + element(0, 100, 50)) +
        QStringLiteral("<system><verbraucher>200</verbraucher><wasservorlage>2</wasservorlage></system>"));
    TKaltwassernetzSystem* s = n->getSystem();
    EXPECT_DOUBLE_EQ(s->getWasservorlage(), 2.0);
    // 200 l of consumers and 2 × 50 l of generators.
    EXPECT_DOUBLE_EQ(s->gesamterInhalt(-1), 300.0);

    // A reserve below its limit is raised with the message; the same value again is still stored.
    EXPECT_TRUE(untereGrenze(s->setWasservorlage(0.2)));
    EXPECT_DOUBLE_EQ(s->getWasservorlage(), 0.5);
    EXPECT_FALSE(s->setWasservorlage(0.5).haveToShow);

    struct Fall {
        const char* was;
        std::function<void()> aendere;
        double gesamt;
    };
    // The cases build on each other, so their order matters: 100 + 100 = 200, then 500 of buffer,
    // then 400 more in the first generator, then 50 in pipes, which makes 1150. For 200 l the
    // proposal is 1.5 %, for the others 0.5 %.
    const Fall faelle[] = {
        {"consumers", [&] { s->setVerbraucher(100.0); }, 200.0},
        {"buffer", [&] { s->setPufferspeicher(500.0); }, 700.0},
        {"a generator's content", [&] { n->getErzeuger()->getErzeugerElement(0)->setInhalt(450.0); }, 1100.0},
        {"pipe lengths", [&] { s->setArrLaengenBeiDNs(t_arrDNLaengen{}, 50.0); }, 1150.0},
    };
    for (const Fall& f : faelle) {
        // Typed again before each change, with a figure that none of the proposals here gives, so
        // that a reserve left alone would show.
        s->setWasservorlage(5.0);
        f.aendere();
        EXPECT_DOUBLE_EQ(s->gesamterInhalt(-1), f.gesamt) << f.was;
        EXPECT_DOUBLE_EQ(s->getWasservorlage(), TKaltwassernetzSystem::berEKKVolumenvorlage(tools, f.gesamt))
            << f.was;
    }
    // An unchanged content keeps the typed reserve.
    s->setWasservorlage(5.0);
    // The consumers already hold 100 l from the first case, so this setter changes nothing and
    // must leave the 5 % alone.
    s->setVerbraucher(100.0);
    EXPECT_DOUBLE_EQ(s->getWasservorlage(), 5.0);
}

// The limit of 1,000,000 l applies to a typed pipe content, not to one computed from the pipe
// lengths. A larger computed content is therefore kept, also when the same figure is set again.
TEST_F(KaltwassernetzEingabe, ContentsAreSummedRoundedAndPipeListContentsBeyondTheLimitStay) {
    auto s = std::make_unique<TKaltwassernetzSystem>(tools, KALTWASSERNETZ, 10.4, 20.5, 0.0, 100.0, 0.0, 0.5,
                                                     t_arrDNLaengen{}, false);
    // 10.4 + 20.5 = 30.9 rounds to 31. The second argument leaves out the buffer of 100 l, which
    // the next two lines include.
    EXPECT_DOUBLE_EQ(s->anlageninhalt(0, true), 31.0);
    EXPECT_DOUBLE_EQ(s->anlageninhalt(0, false), 131.0);
    EXPECT_DOUBLE_EQ(s->anlageninhalt(-1, false), 130.9);

    // 19,255 m of DN 300 hold 1,499,964.5 l; 19,256 m hold 1,500,042.4 l.
    t_arrDNLaengen laengen{};
    laengen[15] = 19256;
    const double inhalt = TSolaranlageRohrleitungen::dnGesamtInhalt(laengen);
    s->setArrLaengenBeiDNs(laengen, inhalt);
    EXPECT_DOUBLE_EQ(s->getFernleitungen(), inhalt);
    // The field hands back the figure it shows. Were it clamped here, a visit to the field without
    // a change would cut the content of the pipe list.
    EXPECT_FALSE(s->setFernleitungen(inhalt).haveToShow);
    EXPECT_DOUBLE_EQ(s->getFernleitungen(), inhalt);
    // A new figure counts as typed and is limited, although it is smaller than the 1,500,042.4 l
    // held before.
    const t_DialogueForPermission d = s->setFernleitungen(1200000.0);
    EXPECT_TRUE(obereGrenze(d)) << d.translation.toStdString();
    EXPECT_DOUBLE_EQ(s->getFernleitungen(), 1000000.0);

    // Written and read back as stored.
    const QString xml = s->createXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<anlagenInhalt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<gesamterInhalt>")));
    EXPECT_EQ(TKaltwassernetzSystem::loadXML(tools, xml, false, KALTWASSERNETZ)->createXML(), xml);
}

// Passes the whole network through writing and reading; any input that one side leaves out or
// changes would make the two texts differ.
TEST_F(KaltwassernetzEingabe, TheManagerWritesItsInputsBackAsItReadThem) {
    TKaltwassernetzBerechnung* n = netz(
        QStringLiteral("<temperaturen><vorlauf>6</vorlauf><ruecklauf>12</ruecklauf><systemMin>4</systemMin>"
                       "<systemMax>30</systemMax></temperaturen>") +
        erzeugerXml(element(1, 800, 120)) +
        QStringLiteral("<system><verbraucher>900</verbraucher><wasservorlage>0.5</wasservorlage></system>"));
    // The text holds neither pressures nor requirements, yet both objects must exist, so that
    // callers can use them after loading an incomplete element.
    ASSERT_TRUE(n->getTemperaturen() && n->getDruecke() && n->getErzeuger() && n->getSystem() &&
                n->getAnforderungen());
    // For an index without a sizing the getter returns null, which a caller has to check before
    // use.
    EXPECT_EQ(n->getAuslegung(-1), nullptr);
    EXPECT_EQ(n->getAuslegung(5), nullptr);
    // 900 l of consumers and 120 l of the one generator.
    EXPECT_DOUBLE_EQ(n->getSystem()->gesamterInhalt(-1), 1020.0);
    const QString xml = n->createXML();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<kaltwassernetz><temperaturen>")));
    TKaltwassernetzBerechnung* wieder =
        netz(TVizuruz::contentOfXmlTag(XmlBereich::kaltwassernetz, xml, false));
    EXPECT_EQ(wieder->createXML(), xml);
}

} // namespace
