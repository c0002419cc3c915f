// The solar part on the sample product database: the collector fields and contents, the temperatures and
// pressures that follow each other (the evaporation temperature lowered where p0 would exceed 7 bar), the
// requirements, the nominal volume with the collectors' steam, the pre-vessel, the sizing and its
// unchanged-input skip, the article list, the filling-pressure table, the output record and the XML from
// the template, a stored project and the predecessor.

#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/SolaranlageBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranTextausgabe.h"
#include "shell/Quiran4Abbildung.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>

namespace {

// Builds solar managers from XML content and checks their figures against worked numbers. A test
// takes a manager from the template or through solar(), changes its system, temperatures,
// pressures or requirements, and reads back values, dialogue messages, output record or XML. The
// manager lives in the slot of the shared tools object, so one exists at a time and building the
// next destroys the one before. A setter in one part can move values in another, for instance
// temperature and pressure, so the order of the calls within a test is part of what is tested.
class Solaranlage : public TeilTest<TSolaranlageBerechnung, SOLARANLAGE> {
protected:
    // The manager built from the content of its element as the services object builds it: stored in its
    // slot first, then its inputs.
    TSolaranlageBerechnung* solar(const QString& inhalt, bool starteAnwendung) {
        // The old manager is destroyed before the new one is constructed, so the two do not
        // coexist. Pointers from an earlier solar() call dangle from here on; a test that compares
        // two managers has to copy its figures out first.
        tools->inputSolaranlage.reset();
        tools->inputSolaranlage = std::make_unique<TSolaranlageBerechnung>(tools);
        auto* m = static_cast<TSolaranlageBerechnung*>(tools->inputSolaranlage.get());
        // With starteAnwendung true the content is treated as a template: zero pressures are
        // derived and a vessel height of 0 becomes 350. With false it is a stored project, whose
        // height of 0 stays and whose nonzero pressures are taken as they stand.
        m->doAfterCreation(starteAnwendung, inhalt);
        return m;
    }
    // Gives the amount of the first entry with this article number, searching group by group, and
    // 0 if there is none. Amounts of repeated entries are not added up.
    static int anzahlVon(const t_ArrQuiranInputDatanormArtikel& liste, const QString& artikel) {
        for (const auto& gruppe : liste)
            for (const auto& a : gruppe.DatanormBereich)
                if (a.Artikelnummer == artikel)
                    return a.Menge;
        return 0;
    }
    // The marker %5 stands twice in the text and a single arg() call replaces both, so the two
    // flags for a manual evaporation temperature agree. An evaporation temperature of 0 means that
    // none is stored, and the manager then takes the standstill temperature.
    static QString temperaturen(double stillstand, double frostschutz, double tmin, double verdampfung,
                                bool manuell) {
        return QStringLiteral("<temperaturen><stillstand>%1</stillstand><frostschutz>%2</frostschutz>"
                              "<minSystemtemp>%3</minSystemtemp><verdampfung>%4</verdampfung>"
                              "<verdampfungManuell>%5</verdampfungManuell>"
                              "<verdampfungGetippt>%5</verdampfungGetippt></temperaturen>")
            .arg(stillstand)
            .arg(frostschutz)
            .arg(tmin)
            .arg(verdampfung)
            .arg(manuell ? 1 : 0);
    }
    // A pressure passed as 0 counts as not given and is derived when the manager is built. The
    // tests therefore pass 0, 0, 0 to get the program's own p0, psv and pe, and nonzero figures to
    // fix them.
    static QString druecke(double pst, double dp, double p0, double psv, double pe) {
        return QStringLiteral("<druecke><statisch>%1</statisch><druckdiffUmwaelz>%2</druckdiffUmwaelz>"
                              "<mindestbetrieb>%3</mindestbetrieb><ansprech>%4</ansprech>"
                              "<anlagenend>%5</anlagenend></druecke>")
            .arg(pst)
            .arg(dp)
            .arg(p0)
            .arg(psv)
            .arg(pe);
    }
    // Compares the whole message, so it fails when a second sentence has been appended. Tests of
    // combined messages use startsWith, endsWith or contains instead.
    static bool meldung(const t_DialogueForPermission& d, int id) {
        return d.haveToShow && d.translation == QString(getLocalizedText(id, QString()));
    }
};

// ---- Contents ----------------------------------------------------------------------------------------

TEST_F(Solaranlage, ACollectorsContentFollowsItsKindAndAreaUntilItIsEnteredByHand) {
    // On 10 m² the expected litres show the factors: 3 l/m² for DIREKT, 1 l/m² for HEATPIPE and
    // 1.5 l/m² for both VERTIKAL and HORIZONTAL.
    const struct {
        t_enumKollektorTyp typ;
        double inhalt;
    } faelle[] = {{DIREKT, 30.0}, {HEATPIPE, 10.0}, {VERTIKAL, 15.0}, {HORIZONTAL, 15.0}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(TSolaranlageKollektorElement::berechneInhalt(f.typ, 10.0), f.inhalt) << int(f.typ);

    // The 0.0 is the stored content. As the content is not marked manual it is replaced by the
    // computed one, 10 m² × 3 l/m² = 30 l.
    TSolaranlageKollektorElement k(tools, DIREKT, 10.0, false, 0.0, SOLARANLAGE);
    EXPECT_DOUBLE_EQ(k.getInhalt(), 30.0);
    // Switching to manual keeps the last computed content as the starting value, so the figure
    // does not jump to 0.
    k.setInhaltManuell(true);
    EXPECT_DOUBLE_EQ(k.getInhalt(), 30.0);
    // The 12 l typed are dropped as soon as manual is switched off. The change to HEATPIPE then
    // computes 10 m² × 1 l/m² = 10 l, and switching manual on again starts from those 10 l, not
    // from the earlier 12.
    k.setInhalt(12.0);
    k.setInhaltManuell(false);
    k.setTyp(HEATPIPE);
    EXPECT_DOUBLE_EQ(k.getInhalt(), 10.0);
    k.setInhaltManuell(true);
    EXPECT_DOUBLE_EQ(k.getInhalt(), 10.0);

    TSolaranlageKollektorElement n(tools, VERTIKAL, 2.0, false, 0.0, SOLARANLAGE);
    // Entering a content switches to manual by itself, even where the figure equals the computed
    // one: 2 m² × 1.5 l/m² is 3 l as well.
    EXPECT_FALSE(n.setInhalt(3.0).haveToShow);
    EXPECT_TRUE(n.getInhaltManuell());
    // The upper limit is 1,000,000 l. The excess is cut off and the message states the limit as
    // the user's locale writes it, followed by the unit text.
    const t_DialogueForPermission d = n.setInhalt(2000000.0);
    EXPECT_DOUBLE_EQ(n.getInhalt(), 1000000.0);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_TRUE(d.translation.contains(zahlAnzeige(1000000.0, 0) + QStringLiteral(" ") +
                                       getLocalizedText(615, QString())))
        << d.translation.toStdString();
    // A negative area is set to 0 with a message, so the computed content cannot turn negative.
    EXPECT_TRUE(n.setFlaeche(-1.0).haveToShow);
    EXPECT_DOUBLE_EQ(n.getFlaeche(), 0.0);
}

TEST_F(Solaranlage, ContentsRoundEachTermAndKeepTheBufferOutOfThePlantContent) {
    // The arguments are the pipe content 20.4, the pipe lengths, the heat exchanger 10.4, the
    // buffer 100 and the other content 5.4. The fractions are chosen so that rounding the terms
    // and rounding the sum give different results.
    TSolaranlageSystem s(tools, 20.4, {}, 10.4, 100.0, 5.4, SOLARANLAGE, false);
    s.addKollektorElement(VERTIKAL, 2.25, false, 0.0);
    s.addKollektorElement(VERTIKAL, 2.25, false, 0.0);
    // The argument is the number of decimals applied to each term before adding. With 1, both 2.25
    // m² become 2.3 and add up to 4.6; with -1 nothing is rounded and the sum is 4.5.
    EXPECT_DOUBLE_EQ(s.getKollektorflaeche(1), 4.6);
    EXPECT_DOUBLE_EQ(s.getKollektorflaeche(-1), 4.5);
    // 3.375 l each.
    EXPECT_DOUBLE_EQ(s.getKollektorinhalt(0), 6.0);
    // With one decimal each 3.375 becomes 3.4, which gives 6.8, while the unrounded sum is 6.75.
    EXPECT_DOUBLE_EQ(s.getKollektorinhalt(1), 6.8);
    // 20 + 10 + 5 = 35, whereas the unrounded sum of 36.2 would round to 36. The flag true leaves
    // the buffer out; with false its 100 l are added.
    EXPECT_DOUBLE_EQ(s.anlageninhalt(0, true), 35.0);
    EXPECT_DOUBLE_EQ(s.anlageninhalt(0, false), 135.0);
    // The total is built from the rounded terms: 35 + 100 + 6 = 141. Unrounded it is 142.95, so a
    // caller has to use the same number of decimals throughout if its figures are to add up.
    EXPECT_DOUBLE_EQ(s.gesamtinhalt(0), 141.0);
    EXPECT_DOUBLE_EQ(s.gesamtinhalt(-1), 20.4 + 10.4 + 5.4 + 100.0 + 6.75);

    // Valid indices are 0 and 1 here. An index past the end or below 0 is ignored and both
    // collectors remain.
    s.deleteKollektorElement(2);
    s.deleteKollektorElement(-1);
    EXPECT_EQ(s.anzahlKollektorElemente(), 2);
    // The area of 4 m² marks the second collector. After index 0 is deleted it has to appear at
    // index 0, so indices held from before the deletion no longer fit.
    s.getKollektorElement(1)->setFlaeche(4.0);
    s.deleteKollektorElement(0);
    ASSERT_EQ(s.anzahlKollektorElemente(), 1);
    EXPECT_DOUBLE_EQ(s.getKollektorElement(0)->getFlaeche(), 4.0);
    EXPECT_EQ(s.getKollektorElement(1), nullptr);
    // Without arguments a collector is added as VERTIKAL with no area, so it contributes no
    // content until an area is entered.
    s.addKollektorElement();
    EXPECT_EQ(s.getKollektorElement(1)->getTyp(), VERTIKAL);
    EXPECT_DOUBLE_EQ(s.getKollektorElement(1)->getFlaeche(), 0.0);
}

// The printed contents are the sized ones: a 5 m² field of 1.5 l/m² prints 7,5 l, and collector, pipes
// and heat exchanger printed add up to the plant content printed, which with the collectors and the
// buffer storage printed adds up to the total printed, within a tenth the content the vessel is sized for.
TEST_F(Solaranlage, ThePrintedContentsAreTheSizedOnesAndAddUp) {
    // The rows differ in how well they fit one decimal. 5 m² give 7.5 l exactly, while 2.5 m² give
    // 3.75 l and 4.5 m² give 6.75 l, which have to be rounded for printing. The third row adds
    // other content, the fourth a buffer.
    const struct {
        double flaeche;
        double rohrleitung;
        double uebertrager;
        double sonstiges;
        double puffer;
    } faelle[] = {{5.0, 10.0, 5.0, 0.0, 0.0},
                  {2.5, 10.4, 5.4, 0.0, 0.0},
                  {4.5, 20.4, 10.4, 5.4, 0.0},
                  {10.0, 20.0, 5.0, 5.0, 15.0}};
    // The pattern further down looks for a decimal comma and QLocale() reads the figure back, so
    // both the report and the reading need the German locale for the whole loop.
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.flaeche << " m², pipes " << f.rohrleitung);
        TSolaranlageBerechnung* m = ausVorlage();
        TSolaranlageSystem* S = m->getSystem();
        ASSERT_EQ(S->anzahlKollektorElemente(), 1);
        // The expected contents count on 1.5 l/m², so the kind is set explicitly instead of being
        // taken from the template.
        S->getKollektorElement(0)->setTyp(VERTIKAL);
        S->getKollektorElement(0)->setFlaeche(f.flaeche);
        S->setRohrleitungsinhalt(f.rohrleitung);
        S->setUebertragerinhalt(f.uebertrager);
        S->setSonstigerInhalt(f.sonstiges);
        S->setPufferspeicher(f.puffer);
        m->berechneErgebnis(false);
        // -1 asks for the unrounded total, which serves as the reference for the record and for
        // the printed report.
        const double gesamt = S->gesamtinhalt(-1);
        ASSERT_NEAR(gesamt, 1.5 * f.flaeche + f.rohrleitung + f.uebertrager + f.sonstiges + f.puffer, 1e-9);

        const t_Ausgabe_Solaranlage r = m->berechneAusgabedaten(false);
        // The record keeps the collector content unrounded, and its parts add up to the unrounded
        // total. Its own total may differ by a tenth, since it has to agree with figures printed
        // to one decimal.
        EXPECT_NEAR(r.kollektorinhalt, 1.5 * f.flaeche, 1e-9);
        EXPECT_NEAR(r.kollektorinhalt + r.anlagevolumen + r.pufferspeicher, gesamt, 1e-9);
        EXPECT_NEAR(r.gesamtinhalt, gesamt, 0.1 + 1e-9);

        // The text report's figures as printed.
        t_AusdruckOptionen o;
        const QString text = TQuiranTextausgabe(tools, 72, 8, SOLARANLAGE, o).text();
        // Finds the line that starts with the label and returns its first figure with one decimal
        // that is followed by "Liter". The label is escaped because one contains a dot, and it is
        // anchored to the line start so that "Pufferspeicher" does not match the heat exchanger
        // line, which ends its label with the same word. Without a match the result is 0 and the
        // failure names the label.
        const auto gedruckt = [&text](const char* zeile) {
            const QRegularExpression muster(QStringLiteral("^\\s*%1 .*?(-?[\\d.]+,\\d) Liter")
                                                .arg(QRegularExpression::escape(QString::fromUtf8(zeile))),
                                            QRegularExpression::MultilineOption);
            const QRegularExpressionMatch treffer = muster.match(text);
            EXPECT_TRUE(treffer.hasMatch()) << zeile;
            return QLocale().toDouble(treffer.captured(1));
        };
        const double vk = gedruckt("Kollektorinhalt");
        const double vr = gedruckt("Inhalt der Rohrleitungen");
        const double vwt = gedruckt("Inhalt Wärmeübertrager bzw. Pufferspeicher");
        const double va = gedruckt("Anlageninhalt");
        const double vp = gedruckt("Pufferspeicher");
        const double summe = gedruckt("Gesamtinhalt");
        // One printed decimal may be off by half a step: 3.75 l can differ from its printed figure
        // by 0.05.
        EXPECT_NEAR(vk, 1.5 * f.flaeche, 0.05 + 1e-9);
        // The other content has no figure of its own among those read, so it has to be contained
        // in one of these two lines. In the third row that makes 20.4 + 10.4 + 5.4 = 36.2 for the
        // plant content.
        EXPECT_NEAR(vr + vwt, va, 1e-9);
        EXPECT_NEAR(vp, f.puffer, 1e-9);
        // The tolerance leaves no room for rounding: the total has to be the sum of the printed
        // figures, not a separately rounded sum.
        EXPECT_NEAR(vk + va + vp, summe, 1e-9);
        EXPECT_NEAR(summe, gesamt, 0.1 + 1e-9);
    }
}

TEST_F(Solaranlage, ContentLimitsNameTheirOwnQuantity) {
    TSolaranlageSystem s(tools, 0.0, {}, 0.0, 0.0, 0.0, SOLARANLAGE, false);
    // The value is cut to the limit of 1,000,000 l. Text 2988 has to appear in this message, while
    // text 1630 belongs to the pipe content, as the call for the negative pipe content shows. This
    // catches a limit check that reports the wrong field.
    const t_DialogueForPermission w = s.setUebertragerinhalt(2000000.0);
    EXPECT_DOUBLE_EQ(s.getUebertragerinhalt(), 1000000.0);
    EXPECT_TRUE(w.translation.contains(getLocalizedText(2988, QString()))) << w.translation.toStdString();
    EXPECT_FALSE(w.translation.contains(getLocalizedText(1630, QString()))) << w.translation.toStdString();
    EXPECT_TRUE(s.setRohrleitungsinhalt(-3.0).translation.contains(getLocalizedText(1630, QString())));
    EXPECT_TRUE(s.setPufferspeicher(1e7).haveToShow);
    EXPECT_TRUE(s.setSonstigerInhalt(-1.0).haveToShow);

    // A pipe content computed from lengths beyond the limit is kept when written back unchanged.
    t_arrDNLaengen laengen{};
    laengen[15] = 20000;
    // The length is far beyond practical use, so that the content computed from it exceeds the
    // limit for typed contents. The assertion makes sure of that, as the following checks would
    // mean nothing otherwise.
    const double ausLaengen = TSolaranlageRohrleitungen::dnGesamtInhalt(laengen);
    ASSERT_GT(ausLaengen, 1000000.0);
    s.setArrLaengenBeiDNs(laengen, ausLaengen);
    // Writing back exactly the stored content is no new entry and passes without a message. One
    // litre more counts as typed and is cut to 1,000,000 l, so the limit holds again.
    EXPECT_FALSE(s.setRohrleitungsinhalt(ausLaengen).haveToShow);
    EXPECT_DOUBLE_EQ(s.getRohrleitungsinhalt(), ausLaengen);
    EXPECT_TRUE(s.setRohrleitungsinhalt(ausLaengen + 1.0).haveToShow);
    EXPECT_DOUBLE_EQ(s.getRohrleitungsinhalt(), 1000000.0);
}

TEST_F(Solaranlage, StoredCollectorKindsOutsideTheFourBecomeTheFirst) {
    // The stored number 2 stands for DIREKT, 3 for HEATPIPE and 4 for VERTIKAL. 258 is 256 + 2 and
    // reads as 2, so just its low byte counts. -1 and the unreadable "x" end up as VERTIKAL.
    const struct {
        const char* typ;
        t_enumKollektorTyp erwartet;
    } faelle[] = {{"2", DIREKT},    {"3", HEATPIPE}, {"4", VERTIKAL},
                  {"-1", VERTIKAL}, {"258", DIREKT}, {"x", VERTIKAL}};
    for (const auto& f : faelle) {
        const QString xml = QStringLiteral("<system><kollektoren><kollektorElement><typ>%1</typ>"
                                           "<flaeche>10</flaeche></kollektorElement></kollektoren></system>")
                                .arg(QLatin1String(f.typ));
        TSolaranlageBerechnung* m = solar(xml, false);
        ASSERT_EQ(m->getSystem()->anzahlKollektorElemente(), 1) << f.typ;
        EXPECT_EQ(m->getSystem()->getKollektorElement(0)->getTyp(), f.erwartet) << f.typ;
        // The smallest factor is 1 l/m², so 10 m² have to give at least 10 l. A kind without a
        // factor would show up as a content of 0.
        EXPECT_GE(m->getSystem()->getKollektorElement(0)->getInhalt(), 10.0) << f.typ;
    }
}

TEST_F(Solaranlage, AStoredSystemWithoutPipeListKeepsItsPipeContent) {
    TSolaranlageBerechnung* m =
        solar(QStringLiteral("<system><rohrleitungsinhalt>33</rohrleitungsinhalt><kollektoren></kollektoren>"
                             "</system>"),
              false);
    // The missing list of lengths must not be taken as lengths of 0 from which the pipe content is
    // computed afresh; that would wipe out the 33 l.
    EXPECT_DOUBLE_EQ(m->getSystem()->getRohrleitungsinhalt(), 33.0);
    EXPECT_EQ(m->getSystem()->getArrLaengenBeiDNs(), t_arrDNLaengen{});
    // An empty collector element means no collectors. A stored project does not get a default
    // collector added.
    EXPECT_EQ(m->getSystem()->anzahlKollektorElemente(), 0);
}

// ---- Temperatures ------------------------------------------------------------------------------------

TEST_F(Solaranlage, GlycolOfTooLittleShareIsRaisedAndTheLowestTemperatureFollowsTheFreezingPoint) {
    TSolaranlageBerechnung* m = ausVorlage();
    TSolaranlageTemperaturen& t = *m->getTemperaturen();
    // A share that raises the freezing point above the lowest system temperature raises that one too, and
    // says so after the share's own message.
    const struct {
        double eingabe;
        double erwartet;
        int meldung;
        const char* tsmin;
    } faelle[] = {// The freezing point of 25 % (-13.58 °C) on the field's step above it.
                  {10.0, 25.0, 1190, "-13.5"},
                  {0.0, 0.0, 0, "2.0"},
                  {60.0, 50.0, 333, nullptr},
                  {30.0, 30.0, 0, nullptr}};
    for (const auto& f : faelle) {
        const t_DialogueForPermission d = t.setFrostschutz(f.eingabe);
        EXPECT_DOUBLE_EQ(t.getFrostschutz(), f.erwartet) << f.eingabe;
        // A message appears for either reason. In the second row the share of 0 is accepted as
        // typed, yet the raised lowest temperature still has to be reported.
        EXPECT_EQ(d.haveToShow, f.meldung != 0 || f.tsmin) << f.eingabe;
        if (f.meldung == 1190) {
            EXPECT_TRUE(d.translation.startsWith(getLocalizedText(1190, QString())))
                << d.translation.toStdString();
        }
        if (f.tsmin) {
            EXPECT_TRUE(
                d.translation.endsWith(QStringLiteral("Der Wert min. Systemtemp. wurde nach der Regel "
                                                      "tsmin ≥ Gefrierpunkt auf %1 °C gesetzt.")
                                           .arg(QLatin1String(f.tsmin))))
                << d.translation.toStdString();
        }
    }
    // The same entry of -30 °C is judged by the current share: without glycol it is raised to 2
    // °C, with 50 % it is accepted.
    t.setFrostschutz(0.0);
    t.setMinSystemtemperatur(-30.0);
    EXPECT_DOUBLE_EQ(t.getMinSystemtemperatur(), 2.0);
    t.setFrostschutz(50.0);
    t.setMinSystemtemperatur(-30.0);
    EXPECT_DOUBLE_EQ(t.getMinSystemtemperatur(), -30.0);
    // Reducing the share afterwards raises the lowest temperature already set, from -30 °C to
    // -13.5 °C, so the order in which the two are entered does not matter.
    t.setFrostschutz(25.0);
    EXPECT_NEAR(t.getMinSystemtemperatur(), -13.5, 1e-9);
    // The upper bound is the evaporation temperature: 200 °C is cut down to it, with a message.
    EXPECT_TRUE(t.setMinSystemtemperatur(200.0).haveToShow);
    EXPECT_DOUBLE_EQ(t.getMinSystemtemperatur(), t.getVerdampfungstemperatur());
}

TEST_F(Solaranlage, TheEvaporationTemperatureStaysAtMostTheStandstillTemperature) {
    TSolaranlageBerechnung* m = ausVorlage();
    TSolaranlageTemperaturen& t = *m->getTemperaturen();
    ASSERT_DOUBLE_EQ(t.getStillstand(), 130.0);
    // A template without evaporation temperature takes the standstill temperature.
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 130.0);
    EXPECT_FALSE(t.isManualVerdampfungstemperatur());

    // 150 °C is above the standstill temperature of 130 °C and is cut to it. Since the result
    // equals the automatic value, the entry does not count as manual.
    const t_DialogueForPermission d = t.setVerdampfungstemperatur(150.0);
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 130.0);
    EXPECT_FALSE(t.isManualVerdampfungstemperatur());
    // The message names the rule that caps the temperature, and the figure it leaves.
    EXPECT_TRUE(d.haveToShow && d.isItJustAMessage);
    EXPECT_TRUE(d.translation.contains(QStringLiteral("td ≤ ")) &&
                d.translation.contains(QStringLiteral("130")))
        << d.translation.toStdString();

    // As long as it is not manual the evaporation temperature moves with the standstill
    // temperature, here from 130 to 140 °C.
    t.setStillstand(140.0);
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 140.0);
    // 120 °C lies below the standstill temperature and is kept as manual. Raising the standstill
    // temperature to 150 °C no longer moves it, and the gap between the two means that the
    // collectors evaporate.
    t.setVerdampfungstemperatur(120.0);
    EXPECT_TRUE(t.isManualVerdampfungstemperatur());
    t.setStillstand(150.0);
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 120.0);
    EXPECT_TRUE(t.hasVerdampfung());
}

TEST_F(Solaranlage, TheKindOfEvaporationIsToldInTheUsersNumbers) {
    TSolaranlageBerechnung* m = ausVorlage();
    TSolaranlageTemperaturen& t = *m->getTemperaturen();
    t.setStillstand(140.0);
    t.setVerdampfungstemperatur(140.0);
    // Text 575 is used when both temperatures are equal, so that no evaporation takes place.
    EXPECT_EQ(t.getVerdampfungsart(), getLocalizedText(575, QString()));
    t.setVerdampfungstemperatur(120.0);
    const QString art = t.getVerdampfungsart();
    EXPECT_TRUE(art.contains(zahlAnzeige(120.0, 1))) << art.toStdString();
    EXPECT_TRUE(art.contains(zahlAnzeige(140.0, 1))) << art.toStdString();
    // A remaining percent sign would mean that a placeholder of the translated text was not
    // filled.
    EXPECT_FALSE(art.contains(QLatin1Char('%'))) << art.toStdString();
}

// ---- Pressures ---------------------------------------------------------------------------------------

TEST_F(Solaranlage, TheDerivedPressuresFollowTheVapourPressure) {
    // Neither the evaporation temperature nor the pressures are given, so the whole chain is
    // derived: the standstill temperature gives the vapour pressure, that gives p0, p0 gives psv
    // and psv gives pe.
    TSolaranlageBerechnung* m =
        solar(temperaturen(130.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
    TSolaranlageDruecke& d = *m->getDruecke();
    const double pv = d.verdampfungsdruck();
    EXPECT_NEAR(pv, TAusdehnungDruecke::verdampfungsdruck(130.0, 0.0), 1e-12);
    // p0 is the static pressure plus the pump differential, the vapour pressure and a surcharge of
    // 0.2 bar. A glycol share of 0 keeps the vapour pressure at that of water.
    EXPECT_NEAR(d.getMindestbetrieb(), 1.5 + 0.5 + pv + 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), vorschlagAnsprechdruck(false, 0.0, d.getMindestbetrieb()));
    EXPECT_DOUBLE_EQ(d.getAnlagenend(), 0.9 * d.getAnsprech());
    EXPECT_FALSE(d.isManualMindestbetrieb() || d.isManualAnsprech() || d.isManualAnlagenend());

    // The worked example: p0 3.0 proposes psv 6 and pe 5.4.
    EXPECT_DOUBLE_EQ(vorschlagAnsprechdruck(false, 0.0, 3.0), 6.0);
    EXPECT_DOUBLE_EQ(TAusdehnungDruecke::eEnddruck(tools, 6.0, SOLARANLAGE), 5.4);
    EXPECT_DOUBLE_EQ(vorschlagAnsprechdruck(false, 0.0, 5.0), 8.0);
}

// A typed valve between the steps takes the step below it: the figure typed is the highest pressure the
// user lets the plant see.
TEST_F(Solaranlage, ATypedResponsePressureLandsOnItsGridAndAtLeastOnTheProposal) {
    // The proposal here is 6 bar. 5.0 is raised to it, 6.5 falls back to 6 and 9.7 to 9, so the
    // steps are whole bars in this range.
    const struct {
        double eingabe;
        double erwartet;
    } faelle[] = {{5.0, 6.0}, {6.5, 6.0}, {7.2, 7.0}, {7.9, 7.0}, {8.0, 8.0}, {9.7, 9.0}};
    for (const auto& f : faelle) {
        // Each row gets a fresh manager, since a response pressure left over from the row before
        // would change the starting point.
        TSolaranlageBerechnung* m =
            solar(temperaturen(130.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
        TSolaranlageDruecke& d = *m->getDruecke();
        d.setAnsprech(f.eingabe, false);
        EXPECT_DOUBLE_EQ(d.getAnsprech(), f.erwartet) << f.eingabe;
        // An entry that ends on the proposal does not count as manual, so it goes on following p0.
        // This applies to 5.0 and 6.5, which both become 6.
        EXPECT_EQ(d.isManualAnsprech(), f.erwartet != 6.0) << f.eingabe;
    }
}

TEST_F(Solaranlage, AFinalPressureBetweenTheTwoRulesAsksForConsent) {
    // For psv 8 the first rule gives 0.9 × 8 = 7.2 bar and the second 8 − 0.5 = 7.5 bar. Up to 7.2
    // a value is accepted, and above that consent is asked for while 7.2 stays. With consent 7.5
    // is taken, and 7.6 is cut to 7.5 with a message that names the rule.
    const struct {
        double pe;
        bool erlaubnis;
        double erwartet;
        bool frage;
        bool ungueltig;
    } faelle[] = {
        {7.5, false, 7.2, true, false}, {7.5, true, 7.5, false, false},  {7.6, false, 7.2, true, false},
        {7.6, true, 7.5, false, true},  {7.0, false, 7.0, false, false},
    };
    for (const auto& f : faelle) {
        TSolaranlageBerechnung* m =
            solar(temperaturen(130.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
        TSolaranlageDruecke& d = *m->getDruecke();
        d.setAnsprech(8.0, false);
        // The table holds for psv 8 and pe 7.2. Asserting both separates a wrong starting point
        // from a wrong answer to the entry.
        ASSERT_DOUBLE_EQ(d.getAnsprech(), 8.0);
        ASSERT_DOUBLE_EQ(d.getAnlagenend(), 7.2);
        const t_DialogueForPermission r = d.setAnlagenend(f.pe, f.erlaubnis, false);
        EXPECT_DOUBLE_EQ(d.getAnlagenend(), f.erwartet) << f.pe << " " << f.erlaubnis;
        // A question differs from a notice by isItJustAMessage being false. The caller has to ask
        // the user and call again with the permission set.
        EXPECT_EQ(r.haveToShow && !r.isItJustAMessage, f.frage) << f.pe << " " << f.erlaubnis;
        if (f.frage) {
            EXPECT_TRUE(meldung(r, 1273));
        }
        EXPECT_EQ(nenntRegel(r), f.ungueltig) << f.pe << " " << f.erlaubnis;
    }
}

TEST_F(Solaranlage, CheckingATypedResponsePressureKeepsTheUsersFinalPressure) {
    TSolaranlageBerechnung* m =
        solar(temperaturen(130.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
    TSolaranlageDruecke& d = *m->getDruecke();
    d.setAnsprech(8.0, false);
    // 6 bar is below 0.9 × 8 = 7.2, so it is accepted without consent and marked manual. A final
    // pressure that is not manual would follow the response pressure to 9 bar; this one has to
    // stay.
    d.setAnlagenend(6.0, false, false);
    ASSERT_TRUE(d.isManualAnlagenend());
    d.setAnsprech(9.0, false);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 9.0);
    EXPECT_DOUBLE_EQ(d.getAnlagenend(), 6.0);
    EXPECT_TRUE(d.isManualAnlagenend());
}

TEST_F(Solaranlage, StaticPressureAndPumpDifferentialTogetherStayWithin6Point8Bar) {
    TSolaranlageBerechnung* m =
        solar(temperaturen(130.0, 40.0, 5.0, 0.0, false) + druecke(1.5, 0.9, 0, 0, 0), true);
    TSolaranlageDruecke& d = *m->getDruecke();
    // 6.0 + 0.9 = 6.9 bar exceeds 6.8. The entry is refused as a whole: the pressure stays at 1.5
    // and is not cut to the 5.9 bar that would still fit.
    const t_DialogueForPermission s = d.setStatisch(6.0);
    // The refusal keeps the value before and names it with the rule.
    EXPECT_EQ(s.translation,
              QStringLiteral("Der Wert statischer Druck wurde nach der Regel pst ≤ 6.8 − dpp auf "
                             "1.5 bar(ü) gesetzt."));
    EXPECT_DOUBLE_EQ(d.getStatisch(), 1.5);
    // With the differential lowered to 0.5 the same static pressure fits, as 6.0 + 0.5 = 6.5 bar.
    // The two values limit each other, so the differential has to come down first.
    d.setDruckDiffUmwaelz(0.5);
    d.setStatisch(6.0);
    EXPECT_DOUBLE_EQ(d.getStatisch(), 6.0);
    // Refused as the static pressure is, naming the rule.
    EXPECT_EQ(
        d.setDruckDiffUmwaelz(0.9).translation,
        QStringLiteral("Der Wert Differenzdruck der Umwälzpumpe wurde nach der Regel dpp ≤ 6.8 − pst auf "
                       "0.5 bar(ü) gesetzt."));
    EXPECT_DOUBLE_EQ(d.getDruckDiffUmwaelz(), 0.5);
}

TEST_F(Solaranlage, AMinimumPressureBelowTheComputedOneIsRaisedUnlessItWasShownSo) {
    TSolaranlageBerechnung* m =
        solar(temperaturen(130.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
    TSolaranlageDruecke& d = *m->getDruecke();
    // true leaves out the surcharge of 0.2 bar. This is the floor for a typed p0, while the
    // automatic value lies above it by the surcharge.
    const double ohneZuschlag = d.eSolarMindestbetriebsdruck(true);
    EXPECT_TRUE(nenntRegel(d.setMindestbetrieb(ohneZuschlag - 0.3, false, 1)));
    // The entry is raised to the floor, not to the automatic value. It therefore differs from the
    // automatic one and counts as manual.
    EXPECT_NEAR(d.getMindestbetrieb(), ohneZuschlag, 1e-9);
    EXPECT_TRUE(d.isManualMindestbetrieb());
    // A floor of 3.74, for example, is shown as 3.7. If the user confirms the figure shown, it
    // must not be rejected for being 0.04 too low. The check applies when rounding to one decimal
    // went down.
    const double gezeigt = rundeAufStellen(ohneZuschlag, 1);
    if (gezeigt < ohneZuschlag) {
        EXPECT_FALSE(d.setMindestbetrieb(gezeigt, false, 1).haveToShow);
    }
    // A p0 of 5 bar takes the response pressure along to its proposal of 8 bar, because that one
    // is not manual.
    d.setMindestbetrieb(5.0, false, 1);
    EXPECT_DOUBLE_EQ(d.getMindestbetrieb(), 5.0);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 8.0);
}

// A static pressure that would push p0 above 7 bar lowers the evaporation temperature in steps of 10 K.
TEST_F(Solaranlage, TooHighAStaticPressureLowersTheEvaporationTemperature) {
    TSolaranlageBerechnung* m =
        solar(temperaturen(150.0, 0.0, 5.0, 0.0, false) + druecke(1.5, 0.5, 0, 0, 0), true);
    TSolaranlageTemperaturen& t = *m->getTemperaturen();
    TSolaranlageDruecke& d = *m->getDruecke();
    ASSERT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 150.0);
    // With 4.0 + 0.5 + 0.2 = 4.7 bar used up, 2.3 bar are left for the vapour pressure under the
    // limit of 7. The evaporation temperature falls until its vapour pressure fits in there.
    d.setStatisch(4.0);
    EXPECT_LT(t.getVerdampfungstemperatur(), 150.0);
    EXPECT_EQ(std::fmod(t.getVerdampfungstemperatur(), 10.0), 0.0);
    // The lowered temperature is now below the standstill temperature of 150 °C, so the collectors
    // evaporate and their steam has to be counted in the vessel size.
    EXPECT_TRUE(t.hasVerdampfung());
    EXPECT_LE(d.getMindestbetrieb(), 7.0 + 1e-9);
    EXPECT_NEAR(d.getMindestbetrieb(), 4.0 + 0.5 + d.verdampfungsdruck() + 0.2, 1e-9);
}

// Near the lowest evaporation temperature the vapour pressure cannot fall to the target: the lowering
// stops at 100 °C instead of going round for ever, and p0 is what the plant needs there.
TEST_F(Solaranlage, TheLoweringStopsAtTheLowestEvaporationTemperature) {
    // The lowering is reached in two ways: while a template is built, and in a stored project when
    // p0 is set. Both have to end at 100 °C.
    for (const bool ausVorlage : {true, false}) {
        SCOPED_TRACE(ausVorlage);
        TSolaranlageBerechnung* m =
            solar(temperaturen(150.0, 0.0, 5.0, 150.0, false) + druecke(6.0, 0.8, 0, 0, 0), ausVorlage);
        TSolaranlageDruecke& d = *m->getDruecke();
        // A stored project is not derived anew when it is opened, so setting p0 to the computed
        // value, surcharge included, starts the lowering.
        if (!ausVorlage)
            d.setMindestbetrieb(d.eSolarMindestbetriebsdruck(false), true, 1);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 100.0);
        // There the surcharge shrinks so that p0 stays at its highest, 7 bar.
        EXPECT_NEAR(d.getMindestbetrieb(), 7.0, 1e-9);
        EXPECT_GE(d.getAnsprech(), d.getMindestbetrieb());
        // Asked again at the bottom, nothing moves.
        d.setStatisch(6.0);
        d.setAnsprech(10.0, false);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 100.0);
    }
}

TEST_F(Solaranlage, ANewPartGetsItsMinimumPressureFromTheVapourPressure) {
    TSolaranlageBerechnung* m = ausVorlage();
    TSolaranlageDruecke& d = *m->getDruecke();
    EXPECT_NEAR(d.getMindestbetrieb(),
                d.getStatisch() + d.getDruckDiffUmwaelz() + d.verdampfungsdruck() + 0.2, 1e-9);
    // Guards against a vapour pressure of 0, with which the formula above would still hold
    // although the temperature had not been taken into account.
    EXPECT_GT(d.verdampfungsdruck(), 0.5);
    EXPECT_FALSE(d.isManualMindestbetrieb());
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 6.0);
    EXPECT_DOUBLE_EQ(d.getAnlagenend(), 5.4);

    // A template whose static pressure and pump differential leave no room lowers to 100 °C at once.
    TSolaranlageBerechnung* n =
        solar(temperaturen(130.0, 40.0, -20.0, 0.0, false) + druecke(6.0, 0.8, 0, 0, 0), true);
    EXPECT_DOUBLE_EQ(n->getTemperaturen()->getVerdampfungstemperatur(), 100.0);
    EXPECT_NEAR(n->getDruecke()->getMindestbetrieb(), 6.8 + n->getDruecke()->verdampfungsdruck() + 0.2, 1e-9);
    EXPECT_FALSE(n->getDruecke()->isManualMindestbetrieb());
}

TEST_F(Solaranlage, StoredPressuresStayAsStoredAndZeroesAreDerived) {
    TSolaranlageBerechnung* m =
        solar(temperaturen(130.0, 0.0, 5.0, 130.0, false) + druecke(1.0, 0.3, 1.5, 12.0, 0.0), false);
    TSolaranlageDruecke& d = *m->getDruecke();
    EXPECT_DOUBLE_EQ(d.getStatisch(), 1.0);
    EXPECT_DOUBLE_EQ(d.getMindestbetrieb(), 1.5);
    EXPECT_DOUBLE_EQ(d.getAnsprech(), 12.0);
    // The final pressure was stored as 0 and is derived. It comes out at 9 bar and not at the 0.9
    // × 12 = 10.8 of the nine-tenths rule.
    EXPECT_DOUBLE_EQ(d.getAnlagenend(), 9.0);
}

// ---- Requirements ------------------------------------------------------------------------------------

TEST_F(Solaranlage, VesselSizeLimitsAreClampedFromTheTemplateAndKeptFromAProject) {
    TSolaranlageBerechnung* m = ausVorlage();
    TSolaranlageAnforderungen& a = *m->getAnforderungen();
    // Typed sizes are kept within 350 and 10000 mm, and the message names the bound that was
    // applied.
    t_DialogueForPermission d = a.setHoehe(200);
    EXPECT_EQ(a.getHoehe(), 350);
    EXPECT_TRUE(d.translation.contains(QStringLiteral("350 mm"))) << d.translation.toStdString();
    d = a.setDurchmesser(12000);
    EXPECT_EQ(a.getDurchmesser(), 10000);
    EXPECT_TRUE(d.translation.contains(zahlAnzeige(10000.0, 0) + QStringLiteral(" mm")))
        << d.translation.toStdString();

    const QString anf = QStringLiteral("<anforderungen><membranschutzGewaehlt>%1</membranschutzGewaehlt>"
                                       "<hoehe>0</hoehe><durchmesser>0</durchmesser></anforderungen>");
    // 257 is 256 + 1 and reads as 1, so just the low byte counts, as with the collector kinds.
    // Numbers without a matching choice, such as 2 and -3, become VORSCHALTGEFAESS.
    const struct {
        const char* ordinal;
        t_enumMembranschutz erwartet;
    } faelle[] = {{"0", VORSCHALTGEFAESS},
                  {"1", ANDERE_MASSNAHMEN},
                  {"2", VORSCHALTGEFAESS},
                  {"257", ANDERE_MASSNAHMEN},
                  {"-3", VORSCHALTGEFAESS}};
    for (const auto& f : faelle) {
        TSolaranlageBerechnung* s = solar(anf.arg(QLatin1String(f.ordinal)), false);
        EXPECT_EQ(s->getAnforderungen()->getMembranschutzGewaehlt(), f.erwartet) << f.ordinal;
        EXPECT_EQ(s->getAnforderungen()->getHoehe(), 0);
    }
    // The same content read as a template has its height of 0 raised to the minimum of 350 mm,
    // which the stored project above does not.
    EXPECT_EQ(solar(anf.arg(0), true)->getAnforderungen()->getHoehe(), 350);
}

// ---- Calculation -------------------------------------------------------------------------------------

TEST_F(Solaranlage, ExpansionSteamAndNominalVolume) {
    // 5 % of 250 l are 12.5 l and 5 % of 300 l are 15 l. Both results lie 3 l above that, the
    // reserve of water kept in the vessel.
    EXPECT_DOUBLE_EQ(TSolaranlageBerechnung::ausdehnungsvolumen(250.0, 5.0), 15.5);
    EXPECT_DOUBLE_EQ(TSolaranlageBerechnung::ausdehnungsvolumen(300.0, 5.0), 18.0);

    // 20 l of collectors (HEATPIPE, 20 m²) evaporating between 120 and 140 °C.
    const QString system =
        QStringLiteral("<system><kollektoren><kollektorElement><typ>3</typ><flaeche>20</flaeche>"
                       "</kollektorElement></kollektoren></system>");
    // Read as a stored project so that p0 3.0, psv 6.0 and pe 5.4 stay as given and the formula
    // can be checked with round figures.
    TSolaranlageBerechnung* m =
        solar(temperaturen(140.0, 0.0, 10.0, 120.0, true) + druecke(1.5, 0.5, 3.0, 6.0, 5.4) + system, false);
    // The steam is the collector content with a tenth added: 20 l × 1.1 = 22 l. It is also handed
    // to the sizing, in the field wz_cWz.
    EXPECT_DOUBLE_EQ(m->dampfvolumen(), 22.0);
    EXPECT_DOUBLE_EQ(m->auslegungsWerte().wz_cWz, 22.0);
    const double V = 20.0;
    const double e = m->getTemperaturen()->ausdehnung();
    // The nominal volume is (expansion + steam) × (pe + 1) / (pe − p0). With pe 5.4 and p0 3.0
    // that gives the factors 6.4 and 2.4.
    EXPECT_NEAR(m->nennvolumen(), 6.4 * (TSolaranlageBerechnung::ausdehnungsvolumen(V, e) + 22.0) / 2.4,
                1e-9);

    // With evaporation and standstill both at 140 °C no steam forms, so the formula keeps just the
    // expansion.
    TSolaranlageBerechnung* n = solar(
        temperaturen(140.0, 0.0, 10.0, 140.0, false) + druecke(1.5, 0.5, 3.0, 6.0, 5.4) + system, false);
    EXPECT_DOUBLE_EQ(n->dampfvolumen(), 0.0);
    EXPECT_NEAR(n->nennvolumen(),
                6.4 * TSolaranlageBerechnung::ausdehnungsvolumen(V, n->getTemperaturen()->ausdehnung()) / 2.4,
                1e-9);

    // pe equal to p0 leaves no room: no volume rather than a division by 0.
    EXPECT_DOUBLE_EQ(
        solar(temperaturen(140.0, 0.0, 10.0, 140.0, false) + druecke(1.5, 0.5, 3.0, 6.0, 3.0) + system, false)
            ->nennvolumen(),
        0.0);
    // Without a system element in the content the result is 0 too; the reserve of 3 l must not
    // produce a vessel for an empty plant.
    EXPECT_DOUBLE_EQ(
        solar(temperaturen(140.0, 0.0, 10.0, 140.0, false) + druecke(1.5, 0.5, 3.0, 6.0, 5.4), false)
            ->nennvolumen(),
        0.0);
}

TEST_F(Solaranlage, TheSafetyValveFollowsTheCollectorAreaAndStandsTheTemperatureItSees) {
    // The bounds belong to the smaller valve: 50 m² still take SVS15 and 50.01 m² take SVS20. The
    // further steps lie at 100, 200 and 300 m². The temperature works independently of the area:
    // up to and including 160 °C the plain valve is used, above it the one with H.
    const struct {
        double flaeche;
        double temperatur;
        const char* ventil;
    } faelle[] = {{10.0, 140.0, "SVS15"},   {50.0, 160.0, "SVS15"},   {50.01, 130.0, "SVS20"},
                  {100.0, 120.0, "SVS20"},  {200.0, 150.0, "SVS25"},  {300.0, 160.0, "SVS32"},
                  {300.5, 110.0, "SVS40"},  {10.0, 160.01, "SVS15H"}, {50.01, 180.0, "SVS20H"},
                  {200.0, 200.0, "SVS25H"}, {300.0, 220.0, "SVS32H"}, {300.5, 180.0, "SVS40H"}};
    for (const auto& f : faelle)
        EXPECT_EQ(TSolaranlageBerechnung::sicherheitsventil(f.flaeche, f.temperatur), QLatin1String(f.ventil))
            << f.flaeche << " m², " << f.temperatur << " °C";
}

TEST_F(Solaranlage, FillingTemperaturesRunFromTheLowestToTheStandstillTemperature) {
    // The list starts at the lowest temperature, goes on with the multiples of 10 above it and
    // ends at the standstill temperature. A start or end that is itself a multiple of 10 appears
    // once, as the second case shows with 10.
    EXPECT_EQ(TSolaranlageBerechnung::fuelltemperaturen(5.0, 130.0),
              (QList<double>{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}));
    EXPECT_EQ(TSolaranlageBerechnung::fuelltemperaturen(10.0, 125.0),
              (QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 125}));
    EXPECT_EQ(TSolaranlageBerechnung::fuelltemperaturen(-20.0, 100.0).first(), -20.0);
    // The next multiple of 10 above -13.6 is -10. Rounding towards zero or downwards has to be
    // handled properly for negative starts, or the list would step back to -20.
    EXPECT_EQ(TSolaranlageBerechnung::fuelltemperaturen(-13.6, 100.0).mid(0, 2), (QList<double>{-13.6, -10}));
}

TEST_F(Solaranlage, TheTemplateSizesAVesselWithItsPreVesselValveAndConnectionSet) {
    TSolaranlageBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getSystem()->anzahlKollektorElemente(), 1);
    EXPECT_FALSE(m->getAuslegung());
    // Before the first calculation there is no sizing. The article list, the result name and the
    // filling table have to be empty then, and the output must cope with the missing sizing.
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    const t_Ausgabe_Solaranlage leer = m->berechneAusgabedaten(false);
    EXPECT_TRUE(leer.ergebnisBezeichnung.isEmpty());
    EXPECT_TRUE(leer.fuelldrucktabelle.isEmpty());
    EXPECT_DOUBLE_EQ(leer.fuelldruck, 0.0);

    m->berechneErgebnis(false);
    TAusdehnungAuslegung* a = m->getAuslegung();
    // The helper uses fatal assertions, which by themselves would leave just the helper. The
    // wrapper ends this test as well, so that the sizing is not used further when it is not
    // usable.
    ASSERT_NO_FATAL_FAILURE(
        pruefeErgebnisAuslegung(a, m->getErgebnisAuslegung(true), EINSATZBEREICH_SOLARANLAGE));
    EXPECT_FALSE(a->getTSB().ArtikelNr.isEmpty());

    const t_Ausgabe_Solaranlage r = m->berechneAusgabedaten(false);
    EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_FALSE(r.ergebnisArtNr.isEmpty());
    // The template's 10 m² at 1.5 l/m² give 15 l. The plant content of 30 l is made up of 20 l of
    // pipes and 10 l on the heat exchanger side, without the collectors.
    EXPECT_DOUBLE_EQ(r.kollektorinhalt, 15.0);
    EXPECT_DOUBLE_EQ(r.kollektorflaeche, 10.0);
    EXPECT_DOUBLE_EQ(r.rohrleitung, 20.0);
    EXPECT_DOUBLE_EQ(r.waermeuebertragerUndPuffer, 10.0);
    EXPECT_DOUBLE_EQ(r.anlagevolumen, 30.0);
    EXPECT_DOUBLE_EQ(r.stillstand, 130.0);
    EXPECT_DOUBLE_EQ(r.frostschutz, 40.0);
    EXPECT_DOUBLE_EQ(r.verdampfungstemp, 130.0);
    EXPECT_DOUBLE_EQ(r.ausdehnungsfaktor, m->getTemperaturen()->ausdehnung());
    EXPECT_DOUBLE_EQ(r.hoehe, 10000.0);
    EXPECT_EQ(r.verdampfungsart, getLocalizedText(575, QString()));
    ASSERT_FALSE(r.fuelldrucktabelle.isEmpty());
    // The table runs from the lowest system temperature of the template, -20 °C, to the standstill
    // temperature of 130 °C.
    EXPECT_DOUBLE_EQ(r.fuelldrucktabelle.first().fuelltemperatur, -20.0);
    EXPECT_DOUBLE_EQ(r.fuelldrucktabelle.last().fuelltemperatur, 130.0);
    for (const t_Fuelldruckelement& z : r.fuelldrucktabelle)
        EXPECT_GE(z.fuelldruck, 0.0) << z.fuelltemperatur;
    EXPECT_GE(r.fuelldruck, 0.0);

    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    const QStringList artikel = artikelnummern(liste);
    // SVS15 follows from 10 m² and 130 °C. The placeholder TSBALT must be missing as long as the
    // pre-vessel is the chosen protection.
    for (const QString& nr :
         {r.ergebnisArtNr, a->getTSB().ArtikelNr, QStringLiteral("SVS15"), QStringLiteral("9250600")})
        EXPECT_TRUE(artikel.contains(nr)) << nr.toStdString() << ": " << artikel.join(' ').toStdString();
    EXPECT_FALSE(artikel.contains(QStringLiteral("TSBALT")));
    EXPECT_EQ(anzahlVon(liste, a->getTSB().ArtikelNr), a->getTSB().Anzahl);

    // Other measures list the placeholder and size without a pre-vessel.
    m->getAnforderungen()->setMembranschutzGewaehlt(ANDERE_MASSNAHMEN);
    EXPECT_EQ(m->auslegungsWerte().membranschutz_TSB, t_TSB{});
    // The choice by itself does not change the sizing that exists. It has to be calculated again
    // before the article list is read.
    m->berechneLoesung();
    const QStringList anders = artikelnummern(m->aktuelleArtikelliste(false));
    EXPECT_TRUE(anders.contains(QStringLiteral("TSBALT"))) << anders.join(' ').toStdString();

    TAusdruckTeilQuelle quelle(tools);
    // The print source is given nothing but the tools object and finds the manager through its
    // slot. Its record has to equal the one taken from the manager directly.
    const std::optional<t_Ausgabe_Solaranlage> ausgabe = quelle.solaranlage();
    ASSERT_TRUE(ausgabe);
    EXPECT_EQ(*ausgabe, m->berechneAusgabedaten(false));
}

TEST_F(Solaranlage, TheManagerStandsInItsSlotWhenItsInputsAreBuilt) {
    TSolaranlageBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    EXPECT_EQ(tools->getProgrammteil(SOLARANLAGE), m);
    // Built from the template with the pressures in reach, the temperatures' change re-applies p0.
    const double p0 = m->getDruecke()->getMindestbetrieb();
    // The lower temperature reduces the vapour pressure, and p0 falls with it. This works because
    // the temperatures reach the pressures through the manager.
    m->getTemperaturen()->setVerdampfungstemperatur(120.0);
    EXPECT_LT(m->getDruecke()->getMindestbetrieb(), p0);
    EXPECT_TRUE(m->getTemperaturen()->getVerdampfungsart() != getLocalizedText(575, QString()));
}

TEST_F(Solaranlage, TheXmlKeepsInputsPredecessorResultAndSizingWithItsChoice) {
    TSolaranlageBerechnung* m = ausVorlage();
    // The manual 12 l differ from the computed 5.5 m² × 3 l/m² = 16.5 l, so a reload that computed
    // the content afresh would be noticed.
    m->getSystem()->addKollektorElement(DIREKT, 5.5, true, 12.0);
    t_arrDNLaengen laengen{};
    laengen[2] = 10;
    m->getSystem()->setArrLaengenBeiDNs(laengen, 3.8);
    m->getDruecke()->setExpertenmodus(true);
    m->getTemperaturen()->setVerdampfungstemperatur(120.0);
    m->getAnforderungen()->setHoehe(1500);
    m->berechneLoesung();
    // The list of vessels exists after the calculation, so the choice comes last. Taking the last
    // entry makes it likely to differ from the preselected one, and a lost choice then shows.
    const int letztes = int(m->getAuslegung()->magArrayErgebnis().size()) - 1;
    m->getAuslegung()->setMagWahl(letztes);
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(pruefeElement(
        xml, "<solaranlage><temperaturen><stillstand>130.000000000</stillstand>",
        {"</temperaturen><druecke>", "</druecke><system><kollektorinhalt>", "</system><anforderungen>",
         "</anforderungen><quiran4Ergebnis>", "<ergebnisAuslegung>"}));

    // The record is taken before the reload, because building the next manager destroys this one.
    const t_Ausgabe_Solaranlage vorher = m->berechneAusgabedaten(false);
    // The outer element is stripped, since the manager expects the content of its element and not
    // the element itself.
    TSolaranlageBerechnung* n = solar(TVizuruz::contentOfXmlTag(XmlBereich::solaranlage, xml, false), false);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    // The file keeps 9 decimals: a derived pressure comes back within them.
    const t_Ausgabe_Solaranlage nachher = n->berechneAusgabedaten(false);
    EXPECT_NEAR(nachher.mindestbetriebsdruck, vorher.mindestbetriebsdruck, 1e-9);
    EXPECT_NEAR(nachher.fuelldruck, vorher.fuelldruck, 1e-6);
    ASSERT_EQ(nachher.einzustellenderVordruck.has_value(), vorher.einzustellenderVordruck.has_value());
    if (vorher.einzustellenderVordruck) {
        EXPECT_NEAR(*nachher.einzustellenderVordruck, *vorher.einzustellenderVordruck, 1e-9);
    }
    ASSERT_EQ(nachher.fuelldrucktabelle.size(), vorher.fuelldrucktabelle.size());
    for (qsizetype i = 0; i < nachher.fuelldrucktabelle.size(); ++i)
        EXPECT_NEAR(nachher.fuelldrucktabelle.at(i).fuelldruck, vorher.fuelldrucktabelle.at(i).fuelldruck,
                    1e-6);
    // The fields that come back rounded were compared above with a tolerance and are now
    // overwritten with the earlier figures. What remains in the record has to match exactly, so a
    // field added later is compared without further work here.
    t_Ausgabe_Solaranlage gleich = nachher;
    gleich.mindestbetriebsdruck = vorher.mindestbetriebsdruck;
    gleich.fuelldruck = vorher.fuelldruck;
    gleich.fuelldrucktabelle = vorher.fuelldrucktabelle;
    gleich.einzustellenderVordruck = vorher.einzustellenderVordruck;
    EXPECT_EQ(gleich, vorher);
    EXPECT_EQ(n->getSystem()->getArrLaengenBeiDNs(), laengen);
    EXPECT_TRUE(n->getDruecke()->getExpertenmodus());
    EXPECT_TRUE(n->getTemperaturen()->isManualVerdampfungstemperatur());
    // The inputs have not changed, so the calculation has to be skipped: the sizing stays the same
    // object and keeps the chosen vessel. This has to hold although the pressures have passed
    // through 9 decimals.
    n->berechneLoesung();
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(n->getAuslegung()->getMagWahl(), letztes);
    EXPECT_EQ(n->createXML(), xml);
}

TEST_F(Solaranlage, ARestoredSizingNamesItsPreVesselInTheLanguageOfTheProgram) {
    TSolaranlageBerechnung* m = ausVorlage();
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    // Copied out, as the sizing goes away with its manager when the next one is built in the loop.
    const QString deutsch = m->getAuslegung()->getTSB().Bezeichnung;
    ASSERT_EQ(deutsch, QStringLiteral("Vorschaltgefäß V"));
    const QString xml = m->createXML();

    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = s->getSprache();
    for (const t_SpracheZuID& sp : quiranSprachen()) {
        if (sp.windowsID != 9 && sp.windowsID != 5)
            continue;
        // The language is switched before the manager is built, because the name is put together
        // while the sizing is restored. The XML stays the one written in German.
        s->aendereRegionUndSprache(s->getRegion(), sp);
        TSolaranlageBerechnung* n =
            solar(TVizuruz::contentOfXmlTag(XmlBereich::solaranlage, xml, false), false);
        ASSERT_TRUE(n->getAuslegung());
        EXPECT_EQ(n->getAuslegung()->getTSB().Bezeichnung,
                  getLocalizedText(967, QStringLiteral("Vorschaltgefäß")) + QStringLiteral(" V"));
        // The German fallback passed to getLocalizedText would satisfy the comparison above on its
        // own. The difference from the German name proves that a translation was found.
        EXPECT_NE(n->getAuslegung()->getTSB().Bezeichnung, deutsch) << sp.windowsID;
    }
    s->aendereRegionUndSprache(s->getRegion(), vorher);
}

// A converted project with a solar plant and a degassing part opens the solar plant with its own p0, not
// the degassing page's.
TEST_F(Solaranlage, AConvertedProjectOpensWithItsValues) {
    // The number adds up the parts of the project: 32 is the solar plant alone and 96 = 64 + 32
    // has the degassing part as well.
    for (const char* teile : {"32", "96"}) {
        SCOPED_TRACE(teile);
        const std::pair<const char*, const char*> werte[] = {
            {"Stillstand", "140"},           {"Frostschutz", "40"},       {"Min.Systemtemperatur", "-20"},
            {"Verdampfungstemp", "140"},     {"statischer Druck", "1.5"}, {"Druckdifferenz Pumpe", "0.5"},
            {"Mindestbetriebsdruck", "3.6"}, {"Ansprechdruck SV", "6"},   {"Enddruck", "5.4"},
            {"Rohrleitung", "25"},           {"Kollektorinhalt", "9"},    {"Kollektorflaeche", "12"},
            {"max. Hoehe/laenge", "1800"},   {"max. Durchmesser", "800"},
        };
        const t_Arr_Quiran4_Eigenschaften zeilen =
            quiran4Zeilen({{45, "Berechnungsarten", teile}, {86, "Mindestbetriebsdruck", "2.5"}}) +
            quiran4Zeilen(82, werte);
        QString inhalt;
        ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::solaranlage, inhalt));
        TSolaranlageBerechnung* m = solar(inhalt, false);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getStillstand(), 140.0);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getMinSystemtemperatur(), -20.0);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 140.0);
        EXPECT_DOUBLE_EQ(m->getDruecke()->getDruckDiffUmwaelz(), 0.5);
        EXPECT_DOUBLE_EQ(m->getDruecke()->getMindestbetrieb(), 3.6);
        EXPECT_DOUBLE_EQ(m->getSystem()->getRohrleitungsinhalt(), 25.0);
        ASSERT_EQ(m->getSystem()->anzahlKollektorElemente(), 1);
        EXPECT_DOUBLE_EQ(m->getSystem()->getKollektorElement(0)->getFlaeche(), 12.0);
        // 9 l on 12 m² fit none of the factors, which would give 36, 12 or 18 l. The content
        // therefore has to be taken over from the old project and not computed.
        EXPECT_DOUBLE_EQ(m->getSystem()->getKollektorElement(0)->getInhalt(), 9.0);
        EXPECT_EQ(m->getAnforderungen()->getHoehe(), 1800);
    }
}

} // namespace
