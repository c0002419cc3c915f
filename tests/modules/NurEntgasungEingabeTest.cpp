// The degassing input: its limits and messages, the pressure chain po -> psv -> pe, the kind of pressure
// maintenance, and how it is built from the template and from a stored project.

#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungDruecke.h"

#include <QImage>
#include <QPainter>

namespace {

class NurEntgasungEingabe : public ModulTest {
protected:
    // An input from the template's values: po 1.5 bar, psv and pe proposed.
    std::unique_ptr<TNurEntgasungEingabe> vorlage(const QString& werte = {}) {
        return TNurEntgasungEingabe::loadXML(
            tools,
            entgasungsEingabe(QStringLiteral("<inhalt>5000</inhalt><ruecklauf>70</ruecklauf>"
                                             "<mindestbetrieb>1.5</mindestbetrieb>") +
                              werte),
            true);
    }
    double vorschlagPsv(double po) const {
        return TAusdehnungDruecke::checkAnsprechdruck(
            tools, NUR_ENTGASUNG, po, po - TAusdehnungDruecke::cStandardDifferenz(tools, NUR_ENTGASUNG));
    }
    double pe(double psv) const { return TAusdehnungDruecke::eEnddruck(tools, psv, NUR_ENTGASUNG); }
    QString text(int id, const char* deutsch) const {
        return tools->getLocalizedString(id, QString::fromUtf8(deutsch));
    }
};

TEST_F(NurEntgasungEingabe, TheGlycolShareKeepsItsMinimumAndItsLimit) {
    const QString zuGering = text(1190, "Sie haben eine zu geringe Konzentration gewählt.");
    struct Fall {
        double eingabe;
        double gespeichert;
        bool meldung;
        bool mindestmeldung;
    };
    const Fall faelle[] = {{10.0, 25.0, true, true}, {0.0, 0.0, false, false},   {60.0, 50.0, true, false},
                           {24.9, 25.0, true, true}, {25.0, 25.0, false, false}, {-3.0, 0.0, true, false}};
    auto e = vorlage();
    for (const Fall& f : faelle) {
        const t_DialogueForPermission d = e->setFrostschutz(f.eingabe);
        EXPECT_DOUBLE_EQ(e->getFrostschutz(), f.gespeichert) << f.eingabe;
        EXPECT_EQ(d.haveToShow, f.meldung) << f.eingabe;
        EXPECT_EQ(d.translation == zuGering, f.mindestmeldung) << d.translation.toStdString();
    }
    // The limit's message names the largest share.
    const t_DialogueForPermission d = e->setFrostschutz(60.0);
    EXPECT_TRUE(d.translation.contains(QStringLiteral("höchstens"))) << d.translation.toStdString();
    EXPECT_TRUE(d.translation.contains(QStringLiteral("50"))) << d.translation.toStdString();
}

TEST_F(NurEntgasungEingabe, AChangedPoProposesPsvAgainAndDerivesPeFromIt) {
    auto e = vorlage();
    ASSERT_DOUBLE_EQ(e->getAnsprech(), 3.0);
    ASSERT_DOUBLE_EQ(e->getAnlagenend(), 2.5);
    for (const double po : {3.0, 1.0, 6.0, 8.2}) {
        const t_DialogueForPermission d = e->setMindestbetrieb(po);
        EXPECT_FALSE(d.haveToShow) << po;
        EXPECT_DOUBLE_EQ(e->getMindestbetrieb(), po);
        EXPECT_DOUBLE_EQ(e->getAnsprech(), vorschlagPsv(po)) << po;
        EXPECT_DOUBLE_EQ(e->getAnlagenend(), pe(e->getAnsprech())) << po;
        EXPECT_FALSE(e->isManualAnsprech());
        EXPECT_FALSE(e->isManualAnlagenend());
    }
    EXPECT_DOUBLE_EQ(e->getAnsprech(), 10.0);

    // A typed psv stays when po changes as long as it is high enough, and is raised with the minimum
    // rule's message when it is not; pe is the one derived from psv.
    e->setMindestbetrieb(1.5);
    e->setAnsprech(5.5, false);
    ASSERT_TRUE(e->isManualAnsprech());
    e->setMindestbetrieb(2.0);
    EXPECT_DOUBLE_EQ(e->getAnsprech(), 5.5);
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), pe(5.5));
    // po 4.9 needs psv 5.9 at least and proposes 6.5: the raised value stays typed and is told, pe
    // follows it.
    const QString gehoben = e->setMindestbetrieb(4.9).translation;
    EXPECT_TRUE(
        gehoben.startsWith(QStringLiteral("Der Wert Ansprechdruck Sicherheitsventil wurde nach der Regel "
                                          "psv ≥ (po + 0.5) / 0.9 auf 6.0 ")))
        << gehoben.toStdString();
    EXPECT_DOUBLE_EQ(e->getAnsprech(), 6.0);
    EXPECT_TRUE(e->isManualAnsprech());
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), pe(6.0));
    EXPECT_FALSE(e->isManualAnlagenend());
}

TEST_F(NurEntgasungEingabe, ATypedPsvIsManualUnlessItIsTheProposal) {
    auto e = vorlage();
    EXPECT_FALSE(e->setAnsprech(4.0, false).haveToShow);
    EXPECT_TRUE(e->isManualAnsprech());
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), pe(4.0));
    e->setAnsprech(vorschlagPsv(1.5), false);
    EXPECT_FALSE(e->isManualAnsprech());
    // Below the minimum for po: raised, with the rule's message.
    const t_DialogueForPermission d = e->setAnsprech(1.6, false);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_DOUBLE_EQ(e->getAnsprech(), 2.5);
}

// A typed pe below the one its valve gives is raised to it, and the user is told so with the rule.
TEST_F(NurEntgasungEingabe, ATypedPeBelowTheDerivedOneGivesTheDerivedOneAndSaysSo) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto e = vorlage();
    e->setAnsprech(8.0, false);
    const double e0 = pe(e->getAnsprech());
    EXPECT_FALSE(e->setAnlagenend(e0, false).haveToShow);
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), e0);
    const t_DialogueForPermission d = e->setAnlagenend(3.0, false);
    EXPECT_TRUE(d.haveToShow && d.isItJustAMessage);
    EXPECT_EQ(d.translation,
              QStringLiteral("Der Wert wurde auf die Grenze pe ≥ 0,9 × psv = 7,2 bar(ü) gesetzt."));
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), e0);
    EXPECT_FALSE(e->isManualAnlagenend());
}

// A pe typed before (as a stored project holds it) that a changed valve moves is told with the rule and
// the limit it was set to; the message of the valve's own rule goes first.
TEST_F(NurEntgasungEingabe, ATypedPeThatTheValveMovesIsTold) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        double psv;
        double peGespeichert;
        double psvNeu;
        double erwartet;
        const char* meldung;
    } faelle[] = {
        {8.0, 7.0, 9.0, 8.1,
         "Der Wert Anlagenenddruck wurde nach der Regel pe ≥ 0,9 × psv auf 8,1 bar(ü) gesetzt."},
        {8.0, 7.2, 6.0, 5.4,
         "Der Wert Anlagenenddruck wurde nach der Regel pe ≤ 0,9 × psv auf 5,4 bar(ü) gesetzt."},
        {8.0, 7.2, 5.0, 4.5,
         "Der Wert Anlagenenddruck wurde nach der Regel pe ≤ psv − 0,5 auf 4,5 bar(ü) gesetzt."},
        {8.0, 7.2, 1.6, 2.0,
         "Ungültiger Wert. Zulässig ist psv ≥ po + 1,0 = 2,5 bar(ü).\n\nDer Wert Anlagenenddruck wurde nach "
         "der "
         "Regel pe ≤ psv − 0,5 auf 2,0 bar(ü) gesetzt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "psv " << f.psv << " -> " << f.psvNeu);
        const auto e = TNurEntgasungEingabe::loadXML(
            tools,
            entgasungsEingabe(QStringLiteral("<mindestbetrieb>1.5</mindestbetrieb><ansprech>%1</ansprech>"
                                             "<anlagenend>%2</anlagenend><ansprechManuell>1</ansprechManuell>"
                                             "<anlagenendManuell>1</anlagenendManuell>")
                                  .arg(f.psv)
                                  .arg(f.peGespeichert)),
            false);
        const t_DialogueForPermission d = e->setAnsprech(f.psvNeu, false);
        EXPECT_EQ(d.translation, QString::fromUtf8(f.meldung));
        EXPECT_NEAR(e->getAnlagenend(), f.erwartet, 1e-9);
        EXPECT_FALSE(e->isManualAnlagenend());
    }
}

// The final pressure stays below the safety valve: half a bar up to psv 5 bar, at most 0.9 × psv above
// (the part's own proposal). A pe typed above that comes down to it with the message that names the rule
// and its limit.
TEST_F(NurEntgasungEingabe, PeIsHeldBelowPsvByTheRuleOfItsPressureStage) {
    const struct {
        double po;
        double psv;
        double peGetippt;
        double erwartet;
        const char* meldung; // nullptr: none
    } faelle[] = {
        {3.0, 4.0, 9.0, 3.5, "pe ≤ psv − 0,5 = 3,5 bar(ü)"},
        {1.5, 5.0, 6.0, 4.5, "pe ≤ psv − 0,5 = 4,5 bar(ü)"},
        {1.5, 6.0, 5.5, 5.4, "pe ≤ 0,9 × psv = 5,4 bar(ü)"},
        {1.5, 8.0, 7.5, 7.2, "pe ≤ 0,9 × psv = 7,2 bar(ü)"},
        {1.5, 8.0, 7.2, 7.2, nullptr},
        {1.5, 10.0, 9.0, 9.0, nullptr},
    };
    const TLocaleWahl deutsch(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "psv " << f.psv << ", pe " << f.peGetippt);
        auto e = vorlage();
        e->setMindestbetrieb(f.po);
        e->setAnsprech(f.psv, false);
        ASSERT_DOUBLE_EQ(e->getAnsprech(), f.psv);
        const t_DialogueForPermission d = e->setAnlagenend(f.peGetippt, false);
        EXPECT_NEAR(e->getAnlagenend(), f.erwartet, 1e-9);
        EXPECT_EQ(d.haveToShow, f.meldung != nullptr);
        if (f.meldung) {
            EXPECT_TRUE(d.isItJustAMessage);
            EXPECT_EQ(d.translation, QStringLiteral("Ungültiger Wert. Zulässig ist ") +
                                         QString::fromUtf8(f.meldung) + QLatin1Char('.'));
        }
    }
}

// The refusal is written in the user's language, with the decimal separator of its locale.
TEST_F(NurEntgasungEingabe, TheRefusalOfPeIsWrittenInTheUsersLanguage) {
    const struct {
        int sprache;
        QLocale locale;
        const char* meldung;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany),
         "Ungültiger Wert. Zulässig ist pe ≤ psv − 0,5 = 4,5 bar(ü)."},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Invalid value. Admissible is pe ≤ psv − 0.5 = 4.5 bar(g)."},
        {3, QLocale(QLocale::Czech, QLocale::CzechRepublic),
         "Neplatná hodnota. Přípustné je pe ≤ psv − 0,5 = 4,5 bar(p)."},
    };
    TLocaleWahl locale(QLocale::c());
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const t_SpracheZuID alt = sprachen->getSprache();
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        locale.setze(f.locale);
        auto e = vorlage();
        e->setAnsprech(5.0, false);
        EXPECT_EQ(e->setAnlagenend(6.0, false).translation, QString::fromUtf8(f.meldung));
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), alt);
}

TEST_F(NurEntgasungEingabe, AStoredKindOfPressureMaintenanceIsAVesselOrAStation) {
    const std::pair<int, qint8> faelle[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {257, 0}};
    for (const bool starteAnwendung : {false, true})
        for (const auto& [gespeichert, erwartet] : faelle) {
            const auto e = TNurEntgasungEingabe::loadXML(
                tools,
                entgasungsEingabe(
                    QStringLiteral("<drucksystemGewaehlt>%1</drucksystemGewaehlt>").arg(gespeichert)),
                starteAnwendung);
            EXPECT_EQ(e->getDruckhaltungGewaehlt(), erwartet) << gespeichert;
            EXPECT_EQ(e->isUndrolisFuerMag(), erwartet == DRUCKHALTUNG_MAG) << gespeichert;
            EXPECT_TRUE(e->createXML().contains(
                QStringLiteral("<drucksystemGewaehlt>%1</drucksystemGewaehlt>").arg(erwartet)));
        }
}

TEST_F(NurEntgasungEingabe, TheTemplateRunsEveryValueThroughItsSetterFromZero) {
    // psv and pe given as 0 come from the cascade of po, which runs only because the fields start at 0.
    auto e = vorlage(QStringLiteral("<ansprech>0</ansprech><anlagenend>0</anlagenend>"));
    EXPECT_DOUBLE_EQ(e->getAnsprech(), vorschlagPsv(1.5));
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), pe(vorschlagPsv(1.5)));
    EXPECT_FALSE(e->isManualAnsprech());

    // Given values go through their setters after po, clamped; a psv other than the proposal is typed.
    e = TNurEntgasungEingabe::loadXML(
        tools,
        entgasungsEingabe(
            QStringLiteral("<inhalt>3000000</inhalt><drucksystemGewaehlt>1</drucksystemGewaehlt>"
                           "<ruecklauf>10</ruecklauf><frostschutz>10</frostschutz>"
                           "<mindestbetrieb>0</mindestbetrieb><ansprech>4</ansprech>"
                           "<anlagenend>1</anlagenend><trinkwasser>1</trinkwasser>")),
        true);
    const t_NurEntgasungWerte w = e->werte();
    pruefeEntgasungswerte(w, {2000000.0, DRUCKHALTUNG_STATION, 25.0, 25.0, 1.0, 4.0, pe(4.0), true});
    EXPECT_TRUE(w.ansprech.manuell);
    EXPECT_FALSE(w.anlagenend.manuell);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(NurEntgasungEingabe, AStoredProjectKeepsItsValuesAndTheXmlGoesRoundTrip) {
    const QString gespeichert = entgasungsEingabe(QStringLiteral(
        "<inhalt>-5.000000000</inhalt><drucksystemGewaehlt>1</drucksystemGewaehlt>"
        "<ruecklauf>120.000000000</ruecklauf><frostschutz>10.000000000</frostschutz>"
        "<mindestbetrieb>0.500000000</mindestbetrieb><ansprech>1.200000000</ansprech>"
        "<anlagenend>0.700000000</anlagenend><trinkwasser>1</trinkwasser><ansprechManuell>1</ansprechManuell>"
        "<anlagenendManuell>0</anlagenendManuell>"));
    const auto e = TNurEntgasungEingabe::loadXML(tools, gespeichert, false);
    EXPECT_DOUBLE_EQ(e->getInhalt(), -5.0);
    EXPECT_DOUBLE_EQ(e->getRuecklauf(), 120.0);
    EXPECT_DOUBLE_EQ(e->getFrostschutz(), 10.0);
    EXPECT_DOUBLE_EQ(e->getMindestbetrieb(), 0.5);
    EXPECT_DOUBLE_EQ(e->getAnsprech(), 1.2);
    EXPECT_DOUBLE_EQ(e->getAnlagenend(), 0.7);
    EXPECT_TRUE(e->isManualAnsprech());
    EXPECT_FALSE(e->isManualAnlagenend());
    EXPECT_EQ(e->createXML(), gespeichert);

    // Booleans are true only for 1; missing values read as 0.
    const auto leer = TNurEntgasungEingabe::loadXML(
        tools, entgasungsEingabe(QStringLiteral("<trinkwasser>2</trinkwasser>")), false);
    EXPECT_FALSE(leer->getTrinkwassernetz());
    EXPECT_DOUBLE_EQ(leer->getAnsprech(), 0.0);
}

TEST_F(NurEntgasungEingabe, ThePictureDrawsItsBarsOnWhite) {
    auto e = vorlage();
    QImage bild(300, 250, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    QRect rect(0, 0, 300, 250);
    e->drawImage(p, 9, QStringLiteral("Arial"), rect);
    p.end();
    // Stacked from the bottom of the scale: po, pe - po, psv - pe, each in its colour.
    EXPECT_EQ(bild.pixelColor(177, 240), QColor(17, 91, 176));
    EXPECT_EQ(bild.pixelColor(177, 100), QColor(136, 186, 20));
    EXPECT_EQ(bild.pixelColor(177, 20), QColor(200, 3, 0));
}

} // namespace
