// The final pressure under its safety valve in every part where one follows the other: the parts on the
// shared pressure input (heating plant, also in Switzerland, quick sizing, chilled-water network,
// geothermal source, separate system circuit) and the degassing-only part keep one rule, psv − 0.5 up to
// psv 5 bar and 0.9 × psv above, and every refusal or move names it; the solar part's valve, refused,
// changes nothing; the booster's cut-out and the heat pumps' COP name their rules.

#include "ModulTestSupport.h"

#include "heating/AusdehnungSeitenPartner.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"

#include <functional>

namespace {

const QString UNGUELTIG = QStringLiteral("Ungültiger Wert. Zulässig ist %1.");
const QString GESETZT = QStringLiteral("Der Wert wurde auf die Grenze %1 gesetzt.");

class Anlagenenddruck : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        // The messages are compared as the German interface writes them; the fixture's TearDown restores
        // the C locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // The pressures of a part as its page reaches them.
    struct Druecke {
        std::function<t_DialogueForPermission(double)> setMindestbetrieb;
        std::function<t_DialogueForPermission(double)> setAnsprech;
        std::function<t_DialogueForPermission(double)> setAnlagenend;
        std::function<double()> ansprech;
        std::function<double()> anlagenend;
    };
    static Druecke gemeinsam(TAusdehnungDruecke* d) {
        return {[d](double v) { return d->setMindestbetrieb(v, false); },
                [d](double v) { return d->setAnsprech(v, false); },
                [d](double v) { return d->setAnlagenend(v, false); }, [d] { return d->getAnsprech(); },
                [d] { return d->getAnlagenend(); }};
    }
    // The pressures of part teil from the new-project template.
    Druecke druecke(t_enumProgrammteil teil) {
        TQuiranProgrammteilBerechnung* m = ausVorlage(teil);
        if (teil == NUR_ENTGASUNG) {
            TNurEntgasungEingabe* e = dynamic_cast<TNurEntgasungBerechnung*>(m)->getEingabe();
            return {[e](double v) { return e->setMindestbetrieb(v); },
                    [e](double v) { return e->setAnsprech(v, false); },
                    [e](double v) { return e->setAnlagenend(v, false); }, [e] { return e->getAnsprech(); },
                    [e] { return e->getAnlagenend(); }};
        }
        if (teil == SCHNELLAUSLEGUNG)
            return gemeinsam(dynamic_cast<TSchnellauslegungBerechnung*>(m)->getDruecke());
        return gemeinsam(dynamic_cast<TDrueckeTeil*>(m)->getDruecke());
    }
};

// One rule in every part, through the setters the pages use: a pe typed above the highest one its valve
// allows is refused and set to it, naming the rule of the valve's pressure stage and its limit; the shared
// input keeps a pe typed below it, the degassing-only part, whose pe is the one its valve gives, raises it
// and says so.
TEST_F(Anlagenenddruck, EveryPartKeepsTheFinalPressureBelowItsValveByOneRule) {
    const struct {
        double psv;
        double darueber;
        double hoechster;
        const char* regel;
        double darunter;
    } faelle[] = {
        {4.0, 3.8, 3.5, "psv − 0,5 = 3,5", 3.0},  {5.0, 5.0, 4.5, "psv − 0,5 = 4,5", 4.0},
        {6.0, 5.5, 5.4, "0,9 × psv = 5,4", 5.0},  {8.0, 7.5, 7.2, "0,9 × psv = 7,2", 3.0},
        {10.0, 9.5, 9.0, "0,9 × psv = 9,0", 8.0},
    };
    const struct {
        const char* name;
        t_enumProgrammteil teil;
        t_enumRegionen region;
    } teile[] = {
        {"heating plant", HEIZUNGSANLAGE, GERMANY},      {"Swiss heating plant", HEIZUNGSANLAGE, SWITZERLAND},
        {"quick sizing", SCHNELLAUSLEGUNG, GERMANY},     {"chilled-water network", KALTWASSERNETZ, GERMANY},
        {"geothermal source", ERDWAERMEQUELLE, GERMANY}, {"system circuit", SYSTEMKREIS, GERMANY},
        {"degassing only", NUR_ENTGASUNG, GERMANY},
    };
    for (const auto& t : teile) {
        region(t.region);
        const bool entgasung = t.teil == NUR_ENTGASUNG;
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << t.name << ", psv " << f.psv);
            const Druecke d = druecke(t.teil);
            d.setMindestbetrieb(2.0);
            d.setAnsprech(f.psv);
            ASSERT_DOUBLE_EQ(d.ansprech(), f.psv);
            const QString bar = QStringLiteral(" bar(ü)");

            const t_DialogueForPermission oben = d.setAnlagenend(f.darueber);
            EXPECT_NEAR(d.anlagenend(), f.hoechster, 1e-9);
            EXPECT_EQ(oben.translation,
                      UNGUELTIG.arg(QStringLiteral("pe ≤ ") + QString::fromUtf8(f.regel) + bar));

            EXPECT_FALSE(d.setAnlagenend(f.hoechster).haveToShow);
            EXPECT_NEAR(d.anlagenend(), f.hoechster, 1e-9);

            const t_DialogueForPermission unten = d.setAnlagenend(f.darunter);
            if (entgasung) {
                EXPECT_NEAR(d.anlagenend(), f.hoechster, 1e-9);
                EXPECT_EQ(unten.translation,
                          GESETZT.arg(QStringLiteral("pe ≥ ") + QString::fromUtf8(f.regel) + bar));
            } else {
                EXPECT_NEAR(d.anlagenend(), f.darunter, 1e-9);
                EXPECT_FALSE(unten.haveToShow) << unten.translation.toStdString();
            }
        }
    }
}

// A valve lowered under a pe typed before takes the pe down with it, and says so; the same in every part.
TEST_F(Anlagenenddruck, ALoweredValveTakesATypedFinalPressureDownAndSaysSo) {
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ, SYSTEMKREIS}) {
        SCOPED_TRACE(int(teil));
        TAusdehnungDruecke* d = dynamic_cast<TDrueckeTeil*>(ausVorlage(teil))->getDruecke();
        d->setMindestbetrieb(2.0, false);
        d->setAnsprech(10.0, false);
        d->setAnlagenend(8.0, false);
        ASSERT_TRUE(d->isManualAnlagenend());
        const t_DialogueForPermission D = d->setAnsprech(8.0, false);
        EXPECT_NEAR(d->getAnlagenend(), 7.2, 1e-9);
        EXPECT_EQ(D.translation,
                  QStringLiteral("Der Wert Anlagenenddruck wurde nach der Regel pe ≤ 0,9 × psv "
                                 "auf 7,2 bar(ü) gesetzt."));
        // A pe the new valve still allows stays as typed, without a word.
        d->setAnlagenend(5.0, false);
        EXPECT_FALSE(d->setAnsprech(6.0, false).haveToShow);
        EXPECT_DOUBLE_EQ(d->getAnlagenend(), 5.0);
        EXPECT_TRUE(d->isManualAnlagenend());
    }
}

// The least valve for p0 leaves room for a final pressure 0.5 bar above p0 under the valve's rule, also
// where the rule of 0.9 × psv begins: between p0 4 and 5 bar the valve p0 + 1.0 would not. A least valve
// between the valve steps is raised onto the next one, and the message names the step that stands.
TEST_F(Anlagenenddruck, TheLeastValveForP0LeavesRoomForTheFinalPressure) {
    const QString gesetzt =
        QStringLiteral("Der Wert Ansprechdruck Sicherheitsventil wurde nach der Regel %1 gesetzt.");
    const struct {
        double p0;
        double psv;
        QString meldung;
    } faelle[] = {
        {1.5, 2.5, UNGUELTIG.arg(QStringLiteral("psv ≥ po + 1,0 = 2,5 bar(ü)"))},
        {4.0, 5.0, UNGUELTIG.arg(QStringLiteral("psv ≥ po + 1,0 = 5,0 bar(ü)"))},
        {4.5, 6.0, gesetzt.arg(QStringLiteral("psv ≥ (po + 0,5) / 0,9 auf 6,0 bar(ü)"))},
        {5.0, 7.0, gesetzt.arg(QStringLiteral("psv ≥ (po + 0,5) / 0,9 auf 7,0 bar(ü)"))},
        {5.5, 7.0, gesetzt.arg(QStringLiteral("psv ≥ (po + 0,6) / 0,9 auf 7,0 bar(ü)"))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.p0);
        t_DialogueForPermission dlg = keinDialog;
        EXPECT_DOUBLE_EQ(TAusdehnungDruecke::anpassenAnsprechdruck(tools, HEIZUNGSANLAGE, 1.0, f.p0, dlg),
                         f.psv);
        EXPECT_EQ(dlg.translation, f.meldung);
        EXPECT_GE(TAusdehnungDruecke::hoechsterAnlagenend(f.psv), f.p0 + 0.5 - 1e-9);

        // Through the shared input: the least valve is taken, and pe lies between p0 + 0.5 and its limit.
        TAusdehnungDruecke* d = anlage()->getDruecke();
        d->setStatisch(1.0);
        d->setMindestbetrieb(f.p0, false);
        d->setAnsprech(1.0, false);
        EXPECT_DOUBLE_EQ(d->getAnsprech(), f.psv);
        EXPECT_GE(d->getAnlagenend(), f.p0 + 0.5 - 1e-9);
        EXPECT_LE(d->getAnlagenend(), TAusdehnungDruecke::hoechsterAnlagenend(f.psv) + 1e-9);
    }
}

// The refusals that name their rule and its limit in the interface's number format, without a stray
// blank where the value has no unit.
TEST_F(Anlagenenddruck, RefusalsNameTheirRule) {
    const auto entgasung = [this](double pe) {
        TNurEntgasungEingabe* e = entgasungAusVorlage()->getEingabe();
        e->setAnsprech(10.0, false);
        return e->setAnlagenend(pe, false);
    };
    const auto ausschalt = [this](double pA) {
        auto* m = teilAusVorlage<TDruckerhoehungBerechnung>(DRUCKERHOEHUNG);
        TDruckerhoehungDruecke* d = m->getDruecke();
        d->setMinVersorgungsdruck(2.0);
        d->setMaxVersorgungsdruck(6.0);
        d->setMaxFoerderhoehe(40);
        d->setEinschaltdruck(3.0);
        return d->setAusschaltdruck(pA, false);
    };
    const auto kennzahl = [this](double cop) {
        auto* m = teilAusVorlage<TErdwaermequelleBerechnung>(ERDWAERMEQUELLE);
        return m->getWaermepumpen()->getElement(0)->setLeistungskennzahl(cop);
    };
    const struct {
        const char* fall;
        std::function<t_DialogueForPermission()> eingabe;
        const char* meldung;
    } faelle[] = {
        // The degassing-only part's declared top is the valve's limit at psv 10: the rule says why.
        {"degassing pe at psv 10", [&] { return entgasung(9.5); },
         "Ungültiger Wert. Zulässig ist pe ≤ 0,9 × psv = 9,0 bar(ü)."},
        {"booster cut-out above what the pumps reach", [&] { return ausschalt(12.0); },
         "Ungültiger Wert. Zulässig ist pA ≤ PminV + H / 10 = 6,0 bar(ü)."},
        {"COP below its range", [&] { return kennzahl(2.0); },
         "Ungültiger Wert. Zulässig ist Leistungskennzahl ≥ 3,0."},
        {"COP above its range", [&] { return kennzahl(12.0); },
         "Ungültiger Wert. Zulässig ist Leistungskennzahl ≤ 10,0."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const t_DialogueForPermission d = f.eingabe();
        EXPECT_TRUE(d.haveToShow && d.isItJustAMessage);
        EXPECT_EQ(d.translation, QString::fromUtf8(f.meldung));
    }
}

// ---- Solar part --------------------------------------------------------------------------------------

class SolarAnsprech : public TeilTest<TSolaranlageBerechnung, SOLARANLAGE> {
protected:
    void SetUp() override {
        TeilTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    TSolaranlageBerechnung* solar(double pst, double dp) {
        const QString inhalt =
            QStringLiteral("<temperaturen><stillstand>130</stillstand><frostschutz>0</frostschutz>"
                           "<minSystemtemp>5</minSystemtemp><verdampfung>0</verdampfung></temperaturen>"
                           "<druecke><statisch>%1</statisch><druckdiffUmwaelz>%2</druckdiffUmwaelz>"
                           "<mindestbetrieb>0</mindestbetrieb><ansprech>0</ansprech>"
                           "<anlagenend>0</anlagenend></druecke>")
                .arg(pst)
                .arg(dp);
        tools->inputSolaranlage.reset();
        tools->inputSolaranlage = std::make_unique<TSolaranlageBerechnung>(tools);
        auto* m = static_cast<TSolaranlageBerechnung*>(tools->inputSolaranlage.get());
        m->doAfterCreation(true, inhalt);
        return m;
    }
};

// A valve below the least one is refused with its rule and changes nothing: the part as stored and its
// sizing stay as they were, also when it is typed again.
TEST_F(SolarAnsprech, ARefusedValveChangesNothing) {
    TSolaranlageBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    m->berechneErgebnis(false);
    const QString vorher = m->createXML();
    const t_Ausgabe_Solaranlage ergebnis = m->berechneAusgabedaten(false);
    const double verdampfung = m->getTemperaturen()->getVerdampfungstemperatur();
    ASSERT_DOUBLE_EQ(m->getDruecke()->getAnsprech(), 6.0);

    for (const double psv : {4.0, 5.5, 0.0}) {
        SCOPED_TRACE(psv);
        const t_DialogueForPermission d = m->getDruecke()->setAnsprech(psv, false);
        EXPECT_EQ(d.translation, UNGUELTIG.arg(QStringLiteral("psv ≥ 6,0 bar(ü)")));
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), verdampfung);
        EXPECT_EQ(m->createXML(), vorher);
    }
    m->berechneErgebnis(false);
    EXPECT_EQ(m->berechneAusgabedaten(false), ergebnis);
    EXPECT_EQ(m->createXML(), vorher);
}

// Where p0 follows the vapour pressure, a valve below the least one for p0 but at 6 bar or more is taken
// with a lower evaporation temperature; a p0 typed by hand does not come down, and the valve is refused
// with the vessel's rule without a change of temperature.
TEST_F(SolarAnsprech, ALowerValveLowersTheEvaporationOnlyWhereP0FollowsIt) {
    {
        TSolaranlageBerechnung* m = solar(3.0, 0.5);
        TSolaranlageDruecke& d = *m->getDruecke();
        ASSERT_DOUBLE_EQ(d.getAnsprech(), 8.0);
        // Taken, and the lower temperature is told with the steam it lets into the collectors.
        EXPECT_EQ(
            d.setAnsprech(7.0, false).translation,
            QStringLiteral("Der Wert Verdampfungstemperatur wurde nach der Regel 1,25 × po + 0,25 ≤ "
                           "0,9 × psv auf 120,0 °C gesetzt. Verdampfung zwischen 120,0 °C und 130,0 °C."));
        EXPECT_DOUBLE_EQ(d.getAnsprech(), 7.0);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 120.0);
        EXPECT_NEAR(d.getMindestbetrieb(), 3.7 + d.verdampfungsdruck(), 1e-9);
        EXPECT_LE(vorschlagAnsprechdruck(false, 0.0, d.getMindestbetrieb()), 7.0);
    }
    {
        TSolaranlageBerechnung* m = solar(3.0, 0.5);
        TSolaranlageDruecke& d = *m->getDruecke();
        d.setMindestbetrieb(5.5, false, 1);
        ASSERT_TRUE(d.isManualMindestbetrieb());
        ASSERT_DOUBLE_EQ(d.getAnsprech(), 8.0);
        const QString vorher = m->createXML();
        const t_DialogueForPermission r = d.setAnsprech(7.0, false);
        // The valve refused keeps the step above the rule's limit 7.917, and the message names it.
        EXPECT_EQ(r.translation,
                  QStringLiteral("Der Wert Ansprechdruck Sicherheitsventil wurde nach der Regel "
                                 "psv ≥ (1,25 × po + 0,25) / 0,9 auf 8,0 bar(ü) gesetzt."));
        EXPECT_DOUBLE_EQ(d.getAnsprech(), 8.0);
        EXPECT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 130.0);
        EXPECT_EQ(m->createXML(), vorher);
    }
}

} // namespace
