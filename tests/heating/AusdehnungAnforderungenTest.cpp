#include "HeizungTestSupport.h"

#include "foundation/Vizuruz_Converter.h"

namespace {

// A chilled-water network as the requirements see it.
class TTestKaltwassernetz : public TQuiranProgrammteilBerechnung, public TAnforderungenPartner {
public:
    explicit TTestKaltwassernetz(TQuiranTools* t) {
        addObj(t);
        druecke = std::make_unique<TAusdehnungDruecke>(t, KALTWASSERNETZ, 1.5, 0, 0, 0, 0, 0, false, false,
                                                       false, false, false, true, 0);
    }
    QString createXML() override { return QString(); }
    TAusdehnungDruecke* anforderungenDruecke() const override { return druecke.get(); }
    int anforderungenLeistung() const override { return leistung; }
    double anforderungenVorlauf() const override { return vorlauf; }
    double anforderungenRuecklauf() const override { return ruecklauf; }

    std::unique_ptr<TAusdehnungDruecke> druecke;
    int leistung = 100;
    double vorlauf = 6.0;
    double ruecklauf = 12.0;
};

class Anforderungen : public HeizungTest {
protected:
    // A heating plant whose minimum operating pressure is 0.8 bar.
    TAusdehnungBerechnung* anlageMitNiedrigemDruck() {
        TAnlagenVorlage v;
        v.statisch = 0.6;
        auto* heizung = anlage(v);
        EXPECT_DOUBLE_EQ(heizung->getDruecke()->getMindestbetrieb(), 0.8);
        return heizung;
    }
    TTestKaltwassernetz* kaltwassernetz() {
        auto k = std::make_unique<TTestKaltwassernetz>(tools);
        auto* roh = k.get();
        tools->inputKaltwassernetz = std::move(k);
        return roh;
    }
    std::unique_ptr<TAusdehnungAnforderungen> kaltwasserAnforderungen(int entgasung, bool manuell) {
        return std::make_unique<TAusdehnungAnforderungen>(tools, KALTWASSERNETZ, false, true, true, 1000,
                                                          1000, KEINE, -1, entgasung, false, false, -1,
                                                          manuell, false, false, false);
    }
};

TEST_F(Anforderungen, DegassingNeedsOneBar) {
    auto* heizung = anlageMitNiedrigemDruck();
    auto* a = heizung->getAnforderungen();
    a->firstAnforderungenSetting();
    EXPECT_FALSE(a->getEntgasung());
    EXPECT_EQ(a->getEntgasungGewaehlt(), -1);
    const QString xml = a->createXML();
    EXPECT_EQ(TVizuruz::contentOfXmlTag(XmlAnforderungen::entgasung, xml, false), QStringLiteral("0"));
    EXPECT_EQ(TVizuruz::contentOfXmlTag(XmlAnforderungen::entgasungGewaehlt, xml, false),
              QStringLiteral("-1"));
    EXPECT_EQ(heizung->anforderungenKennzahl(), 5);

    const t_DialogueForPermission frage = a->setEntgasung(true, false);
    EXPECT_TRUE(frage.haveToShow);
    EXPECT_FALSE(frage.isItJustAMessage);
    EXPECT_TRUE(frage.translation.startsWith(QStringLiteral("Es wird min. 1,0 bar(ü)")));
    EXPECT_FALSE(a->getEntgasung());
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getMindestbetrieb(), 0.8);

    EXPECT_FALSE(a->setEntgasung(true, true).haveToShow);
    EXPECT_DOUBLE_EQ(heizung->getDruecke()->getMindestbetrieb(), 1.0);
    EXPECT_TRUE(a->getEntgasung());
    EXPECT_EQ(a->getEntgasungGewaehlt(), 0); // 100 kW at 70/50: 4.31 m³/h
    EXPECT_TRUE(a->getAutoBetriebNachspeisungStoermeldung());
    EXPECT_EQ(heizung->anforderungenKennzahl(), 7);
}

TEST_F(Anforderungen, ProposedDegassingKindByFlow) {
    auto* heizung = anlage();
    auto* a = heizung->getAnforderungen();
    ASSERT_TRUE(a->firstAnforderungenSetting());
    EXPECT_FALSE(a->firstAnforderungenSetting());
    EXPECT_TRUE(a->getTrinkwassernetz());
    const struct {
        int leistung;
        double tv, tr;
        int kind;
    } faelle[] = {{100, 70, 50, 0}, {20, 70, 50, 2}, {47, 70, 50, 0}, {46, 70, 50, 2}};
    for (const auto& f : faelle) {
        heizung->getErzeuger()->getErzeugerElement(0)->setLeistung(f.leistung, true);
        heizung->getTemperaturen()->setBerechnungsart(MITTLERE_ANLAGENTEMPERATUR);
        heizung->getTemperaturen()->setVorlauf(f.tv, true);
        heizung->getTemperaturen()->setRuecklauf(f.tr, true);
        EXPECT_EQ(a->vorschlagEntgasung(), f.kind) << f.leistung;
        EXPECT_EQ(a->getEntgasungGewaehlt(), f.kind) << f.leistung;
    }
    // A kind the user chose stays.
    a->setEntgasungGewaehlt(1);
    EXPECT_TRUE(a->getEntgasungManuell());
    EXPECT_EQ(a->getEntgasungGewaehlt(), 1);
}

TEST_F(Anforderungen, SwitchingOffAutomaticOperationAsksInExpertMode) {
    auto* a = anlage()->getAnforderungen();
    a->firstAnforderungenSetting();
    ASSERT_EQ(a->getEntgasungGewaehlt(), 0);
    const t_DialogueForPermission frage = a->setAutoBetriebNachspeisungStoermeldung(false, true, false);
    EXPECT_TRUE(frage.haveToShow);
    EXPECT_TRUE(frage.translation.contains(
        QStringLiteral("„automatischer Betrieb mit Nachspeisung und Störmeldung“")));
    EXPECT_TRUE(a->getAutoBetriebNachspeisungStoermeldung());
    EXPECT_FALSE(a->setAutoBetriebNachspeisungStoermeldung(false, true, true).haveToShow);
    EXPECT_FALSE(a->getAutoBetriebNachspeisungStoermeldung());
    EXPECT_EQ(a->getEntgasungGewaehlt(), 2);
    EXPECT_TRUE(a->getTrinkwassernetz()); // kept in expert mode

    // Choosing the central kind again switches automatic operation back on.
    a->setEntgasungGewaehlt(0);
    EXPECT_TRUE(a->getAutoBetriebNachspeisungStoermeldung());
}

TEST_F(Anforderungen, SofteningAndSizes) {
    auto* a = anlage()->getAnforderungen();
    EXPECT_FALSE(a->getEnthaertung());
    EXPECT_DOUBLE_EQ(a->getWasserhaerte(true), 12.0);
    EXPECT_DOUBLE_EQ(a->getWasserhaerte(false), 0.0);
    EXPECT_EQ(TVizuruz::contentOfXmlTag(XmlAnforderungen::wasserhaerte, a->createXML(), false),
              QStringLiteral("-1"));

    const t_DialogueForPermission d = a->setWasserhaerte(55);
    EXPECT_TRUE(d.translation.contains(QStringLiteral("höchstens")));
    EXPECT_TRUE(a->getEnthaertung());
    EXPECT_TRUE(a->getMsrOptElektroKapErmittlungGewaehlt());
    EXPECT_DOUBLE_EQ(a->getWasserhaerte(false), 50.0);

    EXPECT_TRUE(a->setHoehe(100).haveToShow);
    EXPECT_EQ(a->getHoehe(), 350);
    EXPECT_FALSE(a->setDurchmesser(10000).haveToShow);
    EXPECT_EQ(a->getDurchmesser(), 10000);

    a->setMehrpumpenanlage(ZWEI_VERBUNDENE_STATIONEN);
    a->setExpertenmodus(true);
    const auto kopie = TAusdehnungAnforderungen::Copy(*a);
    EXPECT_EQ(kopie->getMehrpumpenanlage(), ZWEI_VERBUNDENE_STATIONEN);
    EXPECT_FALSE(kopie->getExpertenmodus());
    EXPECT_DOUBLE_EQ(kopie->getWasserhaerte(false), 50.0);
    EXPECT_EQ(kopie->getHoehe(), 350);
    EXPECT_NE(kopie.get(), a);
}

TEST_F(Anforderungen, DirtSeparation) {
    auto* a = anlage()->getAnforderungen();
    ASSERT_FALSE(a->getEntschlammung());
    a->setEntschlSchutzAnlage(true);
    EXPECT_TRUE(a->getEntschlammung());
    EXPECT_EQ(a->getEntschlSchutzDurchGewaehlt(), 0);
    EXPECT_EQ(a->getTextFuerEntschlammung(), QStringLiteral("System protection by dirt separator"));
    a->setEntschlSchutzErzeuger(true);
    a->setEntschlSchutzDurchGewaehlt(2);
    EXPECT_EQ(a->getTextFuerEntschlammung(),
              QStringLiteral("Schutz der Anlage und der Erzeuger durch magnetischen Schlammabscheider."));
    a->setEntschlSchutzAnlage(false);
    a->setEntschlSchutzDurchGewaehlt(1);
    EXPECT_EQ(a->getTextFuerEntschlammung(),
              QStringLiteral("Heat generator protection by dirt collector(s)"));
    a->setEntschlSchutzErzeuger(false);
    EXPECT_FALSE(a->getEntschlammung());
    EXPECT_EQ(a->getEntschlSchutzDurchGewaehlt(), -1);
    EXPECT_TRUE(a->getTextFuerEntschlammung().isEmpty());
    a->setEntschlSchutzDurchGewaehlt(1);
    EXPECT_TRUE(a->getEntschlammung());
    EXPECT_TRUE(a->getEntschlSchutzErzeuger());

    TAusdehnungAnforderungen erdwaerme(tools, ERDWAERMEQUELLE, false, true, true, 1000, 1000, KEINE, -1, -1,
                                       true, false, 1, false, false, false, false);
    EXPECT_EQ(erdwaerme.getEntschlSchutzDurchGewaehlt(), 0);
    EXPECT_FALSE(erdwaerme.getAutoBetriebNachspeisungStoermeldung());
}

TEST_F(Anforderungen, ChilledWaterRules) {
    auto* netz = kaltwassernetz();
    auto a = kaltwasserAnforderungen(0, true);
    EXPECT_EQ(a->getEntgasungGewaehlt(), 0);
    netz->vorlauf = 3.0;
    EXPECT_EQ(a->vorschlagEntgasung(), 1);
    netz->ruecklauf = 3.5;
    EXPECT_FALSE(a->is_KK_EntgasungZentralAutomatischEnabled());
    EXPECT_EQ(a->getEntgasungGewaehlt(), 1); // the manual central kind gives way to the proposal
    a->setEntgasungGewaehlt(0);              // and cannot be chosen
    EXPECT_EQ(a->getEntgasungGewaehlt(), 1);

    netz->leistung = 8001;
    EXPECT_TRUE(a->eDoppelaggregat(false));
    netz->leistung = 8000;
    EXPECT_FALSE(a->eDoppelaggregat(false));

    // The network's own pressures decide on degassing.
    netz->druecke->setStatisch(0.5);
    ASSERT_LT(netz->druecke->getMindestbetrieb(), 1.0);
    EXPECT_FALSE(a->getEntgasung());
    EXPECT_FALSE(a->isEnthaertungVisible());
}

TEST_F(Anforderungen, WithoutManagerTheFieldsHold) {
    auto a = kaltwasserAnforderungen(2, true);
    EXPECT_TRUE(a->getEntgasung());
    EXPECT_EQ(a->getEntgasungGewaehlt(), 2);
    EXPECT_FALSE(a->eDoppelaggregat(false));
    EXPECT_TRUE(a->is_KK_EntgasungZentralAutomatischEnabled());
}

} // namespace
