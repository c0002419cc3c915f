// Values the user typed that a rule or another input moves, in every part: each one is told through the
// one routine of moved values, naming the value, its rule and its new figure, after the message of the
// value being set; a value the program derives follows its inputs silently, back up as well. The solar
// evaporation temperature that the pressures lower is told with the evaporation it lets into the
// collectors, comes back up as soon as the pressures allow, and its mark survives a save and a load.

#include "ModulTestSupport.h"

#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AusdehnungSystem.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WassererwaermerBerechnung.h"

#include <functional>

namespace {

class VerschobeneWerte : public ModulTest {
public:
    // The rows of the table reach the part through the fixture.
    using ModulTest::entgasungAusVorlage;
    void SetUp() override {
        ModulTest::SetUp();
        // The messages are compared as the German interface writes them; the fixture's TearDown restores
        // the C locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    template <class M> M* teil(t_enumProgrammteil t) { return teilAusVorlage<M>(t); }
    TAusdehnungDruecke* druecke(t_enumProgrammteil t) {
        return dynamic_cast<TDrueckeTeil*>(ausVorlage(t))->getDruecke();
    }
    // The heat exchanger's input as a stored project holds it: water on both sides, 80/60 and 50/70.
    std::unique_ptr<TWaermeuebertragerEingabe_halvix> waermeuebertrager() {
        const auto seite = [](double ein, double aus) {
            return QStringLiteral(
                       "<mediumWert>1</mediumWert><subMediumWert>1</subMediumWert>"
                       "<konzentration>100</konzentration><eintrittstemperatur>%1</eintrittstemperatur>"
                       "<austrittstemperatur>%2</austrittstemperatur><druckverlust>20</druckverlust>")
                .arg(ein + 273.15, 0, 'f', 9)
                .arg(aus + 273.15, 0, 'f', 9);
        };
        return TWaermeuebertragerEingabe_halvix::loadXML(
            tools,
            QStringLiteral("<eingabe><leistung>100</leistung><parallel>1</parallel><inReihe>1</inReihe>"
                           "<temperaturSystem>0</temperaturSystem><s1s2>%1</s1s2><s3s4>%2</s3s4></eingabe>")
                .arg(seite(80.0, 60.0), seite(50.0, 70.0)),
            false, WAERMEUEBERTRAGER);
    }
    // The solar manager built from stored content as the services object builds it.
    TSolaranlageBerechnung* solar(const QString& inhalt) {
        tools->inputSolaranlage.reset();
        tools->inputSolaranlage = std::make_unique<TSolaranlageBerechnung>(tools);
        auto* m = static_cast<TSolaranlageBerechnung*>(tools->inputSolaranlage.get());
        m->doAfterCreation(false, inhalt);
        return m;
    }
    static QString satz(const char* wert, const char* regel, const char* figur) {
        return QStringLiteral("Der Wert %1 wurde nach der Regel %2 auf %3 gesetzt.")
            .arg(QString::fromUtf8(wert), QString::fromUtf8(regel), QString::fromUtf8(figur));
    }
};

// One row a part: the typed value, what moves it, and the sentence that tells it. The sentence follows
// the message of the value being set, if it has one; the moved value shows the figure told.
TEST_F(VerschobeneWerte, ATypedValueThatAnotherInputOrARuleMovesIsToldWithItsNameRuleAndFigure) {
    struct Fall {
        const char* teil;
        // Types the value and then changes what moves it; the message of that change, and the value now.
        std::function<std::pair<t_DialogueForPermission, double>(VerschobeneWerte&)> schritt;
        QString satz;
        double danach;
    };
    const Fall faelle[] = {
        {"heating plant: p0 under a higher static pressure",
         [](VerschobeneWerte& t) {
             TAusdehnungDruecke* d = t.druecke(HEIZUNGSANLAGE);
             d->setMindestbetrieb(1.5, false);
             EXPECT_TRUE(d->isManualMindestbetrieb());
             const t_DialogueForPermission D = d->setStatisch(2.0);
             return std::pair{D, d->getMindestbetrieb()};
         },
         satz("Mindestbetriebsdruck", "po ≥ pst + pd + 0,2", "2,2 bar(ü)"), 2.2},
        {"heating plant: the limiter under a higher controller setting",
         [](VerschobeneWerte& t) {
             TAusdehnungTemperaturen* temp = t.teil<TAusdehnungBerechnung>(HEIZUNGSANLAGE)->getTemperaturen();
             temp->setExpertenmodus(true);
             temp->setSTB(100.0);
             const t_DialogueForPermission D = temp->setRegler(100.0);
             return std::pair{D, temp->getSTB()};
         },
         satz("Wächter (STB)", "tSTB ≥ tmax + 5", "105 °C"), 105.0},
        {"heating plant: a circuit's own return under a lower flow",
         [](VerschobeneWerte& t) {
             TAusdehnungSystem* system = t.teil<TAusdehnungBerechnung>(HEIZUNGSANLAGE)->getSystem();
             system->addSystemElement();
             TAusdehnungSystemElement* kreis = system->getSystemElement(system->anzahlElemente() - 1);
             kreis->setVorlauf(60.0);
             kreis->setRuecklauf(50.0);
             const t_DialogueForPermission D = kreis->setVorlauf(45.0);
             return std::pair{D, kreis->getRuecklauf()};
         },
         satz("Rücklauftemperatur", "tr < tv", "40,0 °C"), 40.0},
        {"quick sizing: the valve under a higher p0",
         [](VerschobeneWerte& t) {
             TAusdehnungDruecke* d = t.teil<TSchnellauslegungBerechnung>(SCHNELLAUSLEGUNG)->getDruecke();
             d->setMindestbetrieb(1.5, false);
             d->setAnsprech(4.0, false);
             EXPECT_TRUE(d->isManualAnsprech());
             const t_DialogueForPermission D = d->setMindestbetrieb(3.5, false);
             return std::pair{D, d->getAnsprech()};
         },
         satz("Ansprechdruck Sicherheitsventil", "psv ≥ po + 1,0", "4,5 bar(ü)"), 4.5},
        {"degassing only: the valve under a higher p0",
         [](VerschobeneWerte& t) {
             TNurEntgasungEingabe* e = t.entgasungAusVorlage()->getEingabe();
             e->setMindestbetrieb(1.5);
             e->setAnsprech(5.5, false);
             EXPECT_TRUE(e->isManualAnsprech());
             const t_DialogueForPermission D = e->setMindestbetrieb(4.9);
             return std::pair{D, e->getAnsprech()};
         },
         satz("Ansprechdruck Sicherheitsventil", "psv ≥ (po + 0,5) / 0,9", "6,0 bar(ü)"), 6.0},
        {"water heater: the valve under a higher static pressure",
         [](VerschobeneWerte& t) {
             TWassererwaermerDruecke* d = t.teil<TWassererwaermerBerechnung>(WASSERERWAERMER)->getDruecke();
             d->setRuhedruck(4.0);
             d->setAnsprechdruck(6.0);
             const t_DialogueForPermission D = d->setRuhedruck(5.0);
             return std::pair{D, d->getAnsprechdruck()};
         },
         satz("Ansprechdruck", "psv ∈ {6; 8; 10}, psv ≥ 1,25 × pa", "8,0 bar(ü)"), 8.0},
        {"water heater: a valve between the stages",
         [](VerschobeneWerte& t) {
             TWassererwaermerDruecke* d = t.teil<TWassererwaermerBerechnung>(WASSERERWAERMER)->getDruecke();
             d->setRuhedruck(4.0);
             const t_DialogueForPermission D = d->setAnsprechdruck(7.0);
             return std::pair{D, d->getAnsprechdruck()};
         },
         satz("Ansprechdruck", "psv ∈ {6; 8; 10}", "8,0 bar(ü)"), 8.0},
        {"water heater: the coldest water under a lower maximum",
         [](VerschobeneWerte& t) {
             TWassererwaermerTemperaturen* w =
                 t.teil<TWassererwaermerBerechnung>(WASSERERWAERMER)->getTemperaturen();
             w->setWasserMinTemperatur(48.0);
             const t_DialogueForPermission D = w->setWasserMaxTemperatur(50.0);
             return std::pair{D, w->getWasserMinTemperatur()};
         },
         satz("Min. Wassertemperatur im Speicher", "tkw ≤ tww − 5", "45,0 °C"), 45.0},
        {"system circuit: the return under a lower flow",
         [](VerschobeneWerte& t) {
             TSystemkreisTemperaturen* s = t.teil<TSystemkreisBerechnung>(SYSTEMKREIS)->getTemperaturen();
             s->setVorlauf(50.0);
             s->setRuecklauf(40.0);
             const t_DialogueForPermission D = s->setVorlauf(30.0);
             return std::pair{D, s->getRuecklauf()};
         },
         satz("Rücklauftemperatur", "tr < tv", "25 °C"), 25.0},
        {"chilled water: the return under a higher flow",
         [](VerschobeneWerte& t) {
             TKaltwassernetzTemperaturen* k =
                 t.teil<TKaltwassernetzBerechnung>(KALTWASSERNETZ)->getTemperaturen();
             k->setVorlauf(6.0);
             k->setRuecklauf(12.0);
             const t_DialogueForPermission D = k->setVorlauf(11.0);
             return std::pair{D, k->getRuecklauf()};
         },
         satz("Rücklauftemperatur", "trk ≥ tvk + 2", "13,0 °C"), 13.0},
        {"chilled water: a typed water reserve under a changed content",
         [](VerschobeneWerte& t) {
             TKaltwassernetzSystem* k = t.teil<TKaltwassernetzBerechnung>(KALTWASSERNETZ)->getSystem();
             k->setVerbraucher(2000.0);
             k->setWasservorlage(2.0);
             const t_DialogueForPermission D = k->setVerbraucher(3000.0);
             return std::pair{D, k->getWasservorlage()};
         },
         satz("Wasservorlage", "Wasservorlage = max(0,5 %; 3 l / Gesamtinhalt)", "0,5 %"), 0.5},
        {"geothermal source: a typed water reserve under a changed content",
         [](VerschobeneWerte& t) {
             TErdwaermequelleSystem* e = t.teil<TErdwaermequelleBerechnung>(ERDWAERMEQUELLE)->getSystem();
             e->setSonstigerInhalt(2000.0);
             e->setWasservorlage(2.0);
             const t_DialogueForPermission D = e->setSonstigerInhalt(3000.0);
             return std::pair{D, e->getWasservorlage()};
         },
         satz("Wasservorlage", "Wasservorlage = max(0,5 %; 3 l / Gesamtinhalt)", "0,5 %"), 0.5},
        {"pressure boosting: the cut-in under a higher mains minimum",
         [](VerschobeneWerte& t) {
             TDruckerhoehungDruecke* d = t.teil<TDruckerhoehungBerechnung>(DRUCKERHOEHUNG)->getDruecke();
             d->setMaxVersorgungsdruck(6.0);
             d->setEinschaltdruck(4.0);
             const t_DialogueForPermission D = d->setMinVersorgungsdruck(3.5);
             return std::pair{D, d->getEinschaltdruck()};
         },
         satz("Einschaltdruck", "pE ≥ PminV + 1,0", "4,5 bar(ü)"), 4.5},
        {"geothermal source: the evaporator output under a lower heat output",
         [](VerschobeneWerte& t) {
             TErdwaermequelleWaermepumpenElement* p =
                 t.teil<TErdwaermequelleBerechnung>(ERDWAERMEQUELLE)->getWaermepumpen()->addPumpe();
             p->setHeizleistung(10.0);
             p->setVerdampferleistung(8.0, false);
             const t_DialogueForPermission D = p->setHeizleistung(8.5);
             return std::pair{D, p->getVerdampferleistung()};
         },
         // 0.9 × 8.5 = 7.65 kW on the field's step below it: told as the field shows it.
         satz("Verdampferleistung", "Verdampferleistung ≤ (1 − 1 / 10,0) × Wärmeleistung", "7,6 kW"), 7.6},
        {"heat exchanger: the secondary inlet under a lower primary outlet",
         [](VerschobeneWerte& t) {
             std::shared_ptr<TWaermeuebertragerEingabe_halvix> e = t.waermeuebertrager();
             const t_DialogueForPermission D = e->setAustrittstemperatur(45.0, false, false);
             return std::pair{D, e->getEintrittstemperatur(true)};
         },
         satz("Eintrittstemperatur (sekundäre Seite)",
              "Eintrittstemperatur (sekundäre Seite) < Austrittstemperatur (primäre Seite)", "44,0 °C"),
         44.0},
        // A typed p0 holds; the evaporation temperature comes down to where p0 still covers it.
        {"solar: a typed p0 under a higher static pressure",
         [](VerschobeneWerte& t) {
             TSolaranlageBerechnung* m = t.teil<TSolaranlageBerechnung>(SOLARANLAGE);
             TSolaranlageDruecke* d = m->getDruecke();
             d->setMindestbetrieb(4.0, false, 1);
             EXPECT_TRUE(d->isManualMindestbetrieb());
             const t_DialogueForPermission D = d->setStatisch(3.0);
             EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 4.0);
             return std::pair{D, m->getTemperaturen()->getVerdampfungstemperatur()};
         },
         satz("Verdampfungstemperatur", "pst + dpp + pd ≤ po", "110,0 °C") +
             QStringLiteral(" Verdampfung zwischen 110,0 °C und 130,0 °C."),
         110.0},
        {"solar: the evaporation temperature for a typed valve",
         [](VerschobeneWerte& t) {
             TSolaranlageBerechnung* m = t.teil<TSolaranlageBerechnung>(SOLARANLAGE);
             m->getDruecke()->setStatisch(2.5);
             const t_DialogueForPermission D = m->getDruecke()->setAnsprech(6.0, false);
             return std::pair{D, m->getTemperaturen()->getVerdampfungstemperatur()};
         },
         satz("Verdampfungstemperatur", "1,25 × po + 0,25 ≤ 0,9 × psv", "120,0 °C") +
             QStringLiteral(" Verdampfung zwischen 120,0 °C und 130,0 °C."),
         120.0},
        {"solar: the evaporation temperature where p0 would pass 7 bar",
         [](VerschobeneWerte& t) {
             TSolaranlageBerechnung* m = t.teil<TSolaranlageBerechnung>(SOLARANLAGE);
             const t_DialogueForPermission D = m->getDruecke()->setStatisch(5.5);
             return std::pair{D, m->getTemperaturen()->getVerdampfungstemperatur()};
         },
         satz("Verdampfungstemperatur", "pst + dpp + pd + 0,2 ≤ 7,0 bar(ü)", "120,0 °C") +
             QStringLiteral(" Verdampfung zwischen 120,0 °C und 130,0 °C."),
         120.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teil);
        const auto [D, danach] = f.schritt(*this);
        EXPECT_NEAR(danach, f.danach, 1e-9);
        EXPECT_TRUE(D.haveToShow && D.isItJustAMessage);
        EXPECT_TRUE(D.translation.endsWith(f.satz)) << D.translation.toStdString();
    }
}

// The same changes move a value the program derives without a word, and it follows its inputs back.
TEST_F(VerschobeneWerte, ADerivedValueFollowsItsInputsSilentlyAndBack) {
    TAusdehnungDruecke* d = druecke(HEIZUNGSANLAGE);
    ASSERT_FALSE(d->isManualMindestbetrieb() || d->isManualAnsprech());
    ASSERT_DOUBLE_EQ(d->getStatisch(), 1.5);
    const double p0 = d->getMindestbetrieb();
    EXPECT_FALSE(d->setStatisch(3.0).haveToShow);
    EXPECT_GT(d->getMindestbetrieb(), p0);
    EXPECT_FALSE(d->setStatisch(1.5).haveToShow);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), p0);

    TSolaranlageBerechnung* m = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    TSolaranlageTemperaturen& t = *m->getTemperaturen();
    m->getDruecke()->setStatisch(5.5);
    ASSERT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 120.0);
    EXPECT_FALSE(t.isManualVerdampfungstemperatur());
    // Back where the pressures allow the standstill temperature, the lowered one comes up again, silently.
    EXPECT_FALSE(m->getDruecke()->setStatisch(1.5).haveToShow);
    EXPECT_DOUBLE_EQ(t.getVerdampfungstemperatur(), 130.0);
    EXPECT_FALSE(t.hasVerdampfung());
}

// pst 2.5 with a typed valve of 6 bar lets steam into the collectors; back at pst 2.0 the same inputs size
// the same vessel as a part that never saw pst 2.5. The mark of a lowered temperature survives a save and a
// load; a temperature the user typed stays where the pressures would let it rise.
TEST_F(VerschobeneWerte, TheSolarEvaporationTemperatureFollowsThePressuresBackAndATypedOneStays) {
    const auto gefaess = [](TSolaranlageBerechnung* m) {
        m->berechneErgebnis(false);
        return m->berechneAusgabedaten(false).ergebnisBezeichnung;
    };
    TSolaranlageBerechnung* frisch = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    frisch->getDruecke()->setStatisch(2.0);
    frisch->getDruecke()->setAnsprech(6.0, false);
    const QString vorher = gefaess(frisch);
    ASSERT_FALSE(vorher.isEmpty());

    TSolaranlageBerechnung* m = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    TSolaranlageDruecke& d = *m->getDruecke();
    d.setStatisch(2.5);
    d.setAnsprech(6.0, false);
    ASSERT_DOUBLE_EQ(m->getTemperaturen()->getVerdampfungstemperatur(), 120.0);
    const QString mitDampf = gefaess(m);
    EXPECT_NE(mitDampf, vorher);

    // Saved and loaded while lowered, the temperature is still the pressures', not the user's.
    const QString xml = m->createXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<verdampfungManuell>0</verdampfungManuell>")))
        << xml.toStdString();
    TSolaranlageBerechnung* geladen = solar(xml);
    ASSERT_TRUE(geladen);
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getVerdampfungstemperatur(), 120.0);
    EXPECT_FALSE(geladen->getTemperaturen()->isManualVerdampfungstemperatur());
    EXPECT_TRUE(geladen->getDruecke()->isManualAnsprech());

    geladen->getDruecke()->setStatisch(2.0);
    EXPECT_DOUBLE_EQ(geladen->getTemperaturen()->getVerdampfungstemperatur(), 130.0);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getAnsprech(), 6.0);
    EXPECT_EQ(gefaess(geladen), vorher);

    // A file of this build that marks the temperature typed keeps it where the pressures would let it rise.
    const QString getipptGespeichert =
        QString(xml)
            .replace(QStringLiteral("<verdampfungManuell>0</verdampfungManuell>"),
                     QStringLiteral("<verdampfungManuell>1</verdampfungManuell>"))
            .replace(QStringLiteral("<verdampfungGetippt>0</verdampfungGetippt>"),
                     QStringLiteral("<verdampfungGetippt>1</verdampfungGetippt>"));
    TSolaranlageBerechnung* getipptGeladen = solar(getipptGespeichert);
    getipptGeladen->getDruecke()->setStatisch(2.0);
    EXPECT_DOUBLE_EQ(getipptGeladen->getTemperaturen()->getVerdampfungstemperatur(), 120.0);
    EXPECT_TRUE(getipptGeladen->getTemperaturen()->isManualVerdampfungstemperatur());
    // A file of an older build marks a lowered temperature as typed, and has no second flag: a whole ten
    // below the standstill temperature is the program's, and comes back up with the pressures.
    const QString alt =
        QString(getipptGespeichert).remove(QStringLiteral("<verdampfungGetippt>1</verdampfungGetippt>"));
    TSolaranlageBerechnung* aelter = solar(alt);
    EXPECT_FALSE(aelter->getTemperaturen()->isManualVerdampfungstemperatur());
    aelter->getDruecke()->setStatisch(2.0);
    EXPECT_DOUBLE_EQ(aelter->getTemperaturen()->getVerdampfungstemperatur(), 130.0);

    // So does one the user types, whatever the pressures.
    TSolaranlageBerechnung* getippt = teilAusVorlage<TSolaranlageBerechnung>(SOLARANLAGE);
    EXPECT_FALSE(getippt->getTemperaturen()->setVerdampfungstemperatur(120.0).haveToShow);
    getippt->getDruecke()->setStatisch(2.5);
    getippt->getDruecke()->setStatisch(1.5);
    EXPECT_DOUBLE_EQ(getippt->getTemperaturen()->getVerdampfungstemperatur(), 120.0);
    EXPECT_TRUE(getippt->getTemperaturen()->isManualVerdampfungstemperatur());
}

} // namespace
