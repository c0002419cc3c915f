// The measuring and control options of a solution: what the product database enables for the
// solution's articles, the water-meter rules of the make-up unit, the RS-485 status and the option
// articles of the article list.

#include "AuslegungEingabenSupport.h"

#include "heating/HeizungsanlageMsrOptionen.h"

#include <QList>
#include <QPair>

namespace {

using P = TAuslegungPruefer;

// A station record that names only what the options look at.
t_DS station(const QString& artikel, const QString& nauvrel = QString()) {
    // Without a second argument the make-up set stays empty, which the options treat as a station
    // without one.
    t_DS st;
    st.MAG_Art_ID = 14;
    st.Artikel_NR = artikel;
    st.Bezeichnung = QStringLiteral("Jurnesk 1.1");
    st.zubehoer.NachspeisungNauvrel.ArtikelNr = nauvrel;
    return st;
}

// (article, quantity, display position) of every row, groups in order.
QList<std::tuple<QString, int, int>> zeilen(const t_ArrQuiranInputDatanormArtikel& liste) {
    // Flattens the groups into one list and keeps the display position, so a test can compare
    // content and order in one step.
    QList<std::tuple<QString, int, int>> res;
    for (const auto& gruppe : liste)
        for (const auto& a : gruppe.DatanormBereich)
            res.append({a.Artikelnummer, a.Menge, a.AnzeigePosition});
    return res;
}

// Fixture that holds an empty sizing, new for each test, which the tests fill by hand. The options
// read the sizing through a plain pointer, so a test can change it after they are built.
class AuslegungMsr : public AuslegungDbTest {
protected:
    void SetUp() override {
        // The base class has to be set up first, because the sizing is created from what it
        // prepares.
        AuslegungDbTest::SetUp();
        a = leer();
    }

    void waehleStation(const t_DS& st, t_enumMehrpumpenanlage mehrPumpen = KEINE) {
        P::waehleStation(*a, st, mehrPumpen);
    }
    // Builds options that point to the fixture's sizing without owning it, so they must not
    // outlive it. Accessories that decide the starting values have to be in the sizing before this
    // call.
    std::unique_ptr<THeizungsanlageMsrOptionen> optionen(bool forDS, bool elektro = false) {
        return std::make_unique<THeizungsanlageMsrOptionen>(tools, a.get(), forDS, elektro, HEIZUNGSANLAGE,
                                                            true);
    }

    std::unique_ptr<TAusdehnungAuslegung> a;
};

// The flag of the getter asks for the view under the start rule. For the compact unit the stored
// choice of no meter then reads as 0, while the plain view still returns it.
TEST_F(AuslegungMsr, CompactMakeUpUnitStartsWithoutWaterMeterAndHidesItFromTheQuery) {
    P::magZubehoer(*a).Nachspeisung = {2, QStringLiteral("6811500"),
                                       QStringLiteral("Tuspelandor Plus Compact"), 900};
    auto o = optionen(false);
    EXPECT_EQ(o->getWasserzaehler(false), MSR_WASSERZAEHLER_OHNE);
    EXPECT_EQ(o->getWasserzaehler(true), 0);
    // Another stored choice reads as it is also with the start rule.
    o->setWasserzaehler(MSR_WASSERZAEHLER_MIT);
    EXPECT_EQ(o->getWasserzaehler(true), MSR_WASSERZAEHLER_MIT);
}

TEST_F(AuslegungMsr, StartingWaterMeterFollowsMakeUpSetAndCapacityDetermination) {
    struct Fall {
        QString nauvrel;
        bool elektro;
        int erwartet;
    };
    // A make-up set brings a meter unless the capacity determination is on. Without a set that
    // determination makes no difference and the code for a meter remains.
    const Fall faelle[] = {
        {QStringLiteral("6811105"), false, MSR_WASSERZAEHLER_MIT},
        {QStringLiteral("6811105"), true, MSR_WASSERZAEHLER_OHNE},
        {QString(), true, MSR_WASSERZAEHLER_MIT},
    };
    for (const Fall& f : faelle) {
        // Set before the options are built, since the starting code is fixed at that moment and no
        // setter is called afterwards.
        P::magZubehoer(*a).Nachspeisung = {3, QStringLiteral("8812100"), QStringLiteral("Tuspelandor Plus"),
                                           1};
        P::magZubehoer(*a).NachspeisungNauvrel = {f.nauvrel, QStringLiteral("Nauvrel"), 420};
        auto o = optionen(false, f.elektro);
        // Read the stored code through the XML: the getter hides it where the set offers no choice.
        EXPECT_TRUE(
            o->createXML().contains(QStringLiteral("<wasserzaehler>%1</wasserzaehler>").arg(f.erwartet)))
            << f.nauvrel.toStdString() << " " << f.elektro;
    }
}

TEST_F(AuslegungMsr, ContactWaterMeterReadsAsPlainMeterWhereTheDatabaseDoesNotOfferIt) {
    // The compact set is not enabled for contact water meters, the standard set is.
    struct Fall {
        QString nauvrel;
        int erwartet;
        bool kontaktWaehlbar;
    };
    const Fall faelle[] = {
        {QStringLiteral("6811305"), MSR_WASSERZAEHLER_MIT, false},
        {QStringLiteral("6811105"), MSR_WASSERZAEHLER_KONTAKT, true},
    };
    for (const Fall& f : faelle) {
        P::magZubehoer(*a).NachspeisungNauvrel = {f.nauvrel, QStringLiteral("Nauvrel"), 420};
        auto o = optionen(false);
        // The setter accepts the contact meter in both rows. The getter then turns it into a plain
        // meter where the database does not offer it, so what was stored and what is read can
        // differ.
        o->setWasserzaehler(MSR_WASSERZAEHLER_KONTAKT);
        EXPECT_EQ(o->getWasserzaehler(false), f.erwartet) << f.nauvrel.toStdString();
        EXPECT_EQ(o->isWasserzaehlerEnabled(MSR_WASSERZAEHLER_KONTAKT), f.kontaktWaehlbar);
        EXPECT_TRUE(o->isWasserzaehlerEnabled(MSR_WASSERZAEHLER_OHNE));
    }
}

TEST_F(AuslegungMsr, WithoutMakeUpChoiceTheWaterMeterIsNoneAndChangeSettingsLeavesTheAccessoriesAlone) {
    // Were the make-up unit selected again, the query would replace this valve.
    P::entgasungGewaehlt(*a) = -1;
    P::autoBetriebNachspStoer(*a) = true;
    P::trinkwassernetz(*a) = true;
    // The valve serves as a marker: its article would be gone if the settings were applied to the
    // accessories.
    const t_Nachspeisung ventil{4, QStringLiteral("X-4711"), QStringLiteral("Nachspeiseventil"), 12};
    P::magZubehoer(*a).Nachspeisung = ventil;
    // The sizing owns these options. The plain pointer taken next is valid as long as they are not
    // replaced there.
    P::msrMAG(*a) = optionen(false);
    THeizungsanlageMsrOptionen* o = P::msrMAG(*a).get();
    o->setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
    // The choice of no meter was stored just before, yet it reads as 0: without a make-up choice
    // there is nothing to choose, and even that option is disabled.
    EXPECT_EQ(o->getWasserzaehler(false), 0);
    EXPECT_FALSE(o->isWasserzaehlerEnabled(MSR_WASSERZAEHLER_OHNE));
    o->changeSettings();
    EXPECT_EQ(P::magZubehoer(*a).Nachspeisung, ventil);
    EXPECT_TRUE(P::magZubehoer(*a).NachspeisungNauvrel.ArtikelNr.isEmpty());
}

// The choice flows back into the sizing here: a set with a meter is in place, the meter is
// deselected, and changeSettings exchanges the set for the one without. The setter alone does not
// touch the accessories.
TEST_F(AuslegungMsr, ChangeSettingsReselectsTheMakeUpSetForTheChosenWaterMeter) {
    P::entgasungGewaehlt(*a) = -1;
    P::trinkwassernetz(*a) = true;
    P::magZubehoer(*a).Nachspeisung = {3, QStringLiteral("8812100"), QStringLiteral("Tuspelandor Plus"), 1};
    P::magZubehoer(*a).NachspeisungNauvrel = {QStringLiteral("6811105"), QStringLiteral("Nauvrel"), 420};
    P::msrMAG(*a) = optionen(false);
    P::msrMAG(*a)->setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
    P::msrMAG(*a)->changeSettings();
    EXPECT_EQ(P::magZubehoer(*a).NachspeisungNauvrel.ArtikelNr, QStringLiteral("6811305"));
}

// Two connected stations need a bus module each, so its row has the quantity 2. The detector is
// accepted by the setter but reads as off and adds no row, which leaves a single article in the
// list.
TEST_F(AuslegungMsr, ConnectedStationsTakeBusModulesTwiceAndNeverTheMembraneDetector) {
    waehleStation(station(QStringLiteral("8810100")), ZWEI_VERBUNDENE_STATIONEN);
    auto o = optionen(true);
    o->setBusmodul(MSR_BUSMODUL_LONWORKS);
    o->setMembranbruchmelder(true);
    EXPECT_FALSE(o->getMembranbruchmelder());
    t_ArrQuiranInputDatanormArtikel liste;
    o->anhaengenArtikellisteMSROptionen(liste, false, ABSICHERUNG_SYSTEM_NETZ, 0);
    EXPECT_EQ(zeilen(liste), (QList<std::tuple<QString, int, int>>{{QStringLiteral("8860100"), 2, 80}}));
}

TEST_F(AuslegungMsr, OptionArticlesInTheirOrderWithTheVesselCountForTheMembraneDetector) {
    // A vessel solution whose make-up unit enables every option; the second solution of kind 23 is
    // chosen, which allows the membrane-rupture detector.
    P::magZubehoer(*a).Nachspeisung = {3, QStringLiteral("8810110"), QStringLiteral("Tuspelandor Plus"), 1};
    // Supplies the softening that the capacity determination requires; without it that option
    // would read as off and its row would be missing.
    P::magZubehoer(*a).JorvAsen = {
        t_JorvAsen{QStringLiteral("7000001"), QStringLiteral("Jorvasen"), 10.0, 2, 3, 90}};
    // 12 is above the limit of 8, which the blending option needs.
    P::dhSoll(*a) = 12.0;
    t_MAG erstes;
    erstes.Anzahl = 1;
    erstes.MAG_Art_ID = 23;
    t_MAG zweites = erstes;
    zweites.Anzahl = 3;
    P::MAGs(*a) = {erstes, zweites};
    // Selects the second solution with its 3 vessels. The first one would rule out the detector,
    // although it is of the same kind.
    P::magWahl(*a) = 1;
    auto o = optionen(false);
    o->setElektroKapazitaetsermittlung(true);
    o->setVerschneideEinrichtung(true);
    o->setMembranbruchmelder(true);
    // The database fixes the extension module of this article.
    EXPECT_FALSE(o->isIoModulEnabled());
    // No setter was called for the extension module: the answer comes from the database, and the
    // user cannot change it.
    EXPECT_TRUE(o->getErweiterungsModul());
    t_ArrQuiranInputDatanormArtikel liste;
    o->anhaengenArtikellisteMSROptionen(liste, false, ABSICHERUNG_SYSTEM_NETZ, 0);
    // The rows come in rising display position: 54, 54, 80, 85. The last one takes its quantity of
    // 3 from the vessels of the chosen solution.
    EXPECT_EQ(zeilen(liste), (QList<std::tuple<QString, int, int>>{{QStringLiteral("9119193"), 1, 54},
                                                                   {QStringLiteral("9119219"), 1, 54},
                                                                   {QStringLiteral("IO-Modul"), 1, 80},
                                                                   {QStringLiteral("7857700"), 3, 85}}));
    // Only the maker's articles: the extension module of another make stays out.
    t_ArrQuiranInputDatanormArtikel nurEigene;
    o->anhaengenArtikellisteMSROptionen(nurEigene, true, ABSICHERUNG_SYSTEM_NETZ, 0);
    // Of the four rows above, the one for the extension module drops out and three remain.
    EXPECT_EQ(zeilen(nurEigene).size(), 3);
}

// The setters store a wish and the getters check its conditions at the moment of reading. The same
// options object therefore changes its answers as the sizing changes, without the setters being
// called again.
TEST_F(AuslegungMsr, OptionsNeedTheirPreconditions) {
    auto o = optionen(false);
    o->setElektroKapazitaetsermittlung(true);
    o->setVerschneideEinrichtung(true);
    o->setMembranbruchmelder(true);
    P::dhSoll(*a) = 8.0;
    EXPECT_FALSE(o->getElektroKapazitaetsermittlung()); // no softening
    EXPECT_FALSE(o->getVerschneideEinrichtung());       // 8 °dH is not above 8
    EXPECT_FALSE(o->getMembranbruchmelder());           // no vessel solution of kind 23 chosen
    P::dhSoll(*a) = 8.1;
    EXPECT_TRUE(o->getVerschneideEinrichtung());
    // The first solution never allows the detector, even of kind 23.
    t_MAG mag;
    mag.Anzahl = 1;
    mag.MAG_Art_ID = 23;
    // Both solutions are alike, so the index of the chosen one is the sole difference between the
    // two checks that follow.
    P::MAGs(*a) = {mag, mag};
    P::magWahl(*a) = 0;
    EXPECT_FALSE(o->getMembranbruchmelder());
    P::magWahl(*a) = 1;
    EXPECT_TRUE(o->getMembranbruchmelder());
}

TEST_F(AuslegungMsr, Rs485StatusTexts) {
    struct Fall {
        QString artikel;
        t_enumMehrpumpenanlage mehrPumpen;
        int busmodul;
        QString beginn;
    };
    // Connected stations are reported first, even for an article that has no interface at all.
    // After that the article decides, and a chosen bus module occupies an interface that would
    // otherwise be free.
    const Fall faelle[] = {
        {QStringLiteral("X-0001"), KEINE, 0,
         QStringLiteral("Die RS-485 - Schnittstelle steht für dieses Produkt nicht")},
        {QStringLiteral("X-0001"), ZWEI_VERBUNDENE_STATIONEN, 0,
         QStringLiteral(
             "Die RS-485 - Schnittstelle kann nicht verwendet werden, da die Schnittstelle bereits durch "
             "ein Master/Slave")},
        {QStringLiteral("8810100"), KEINE, 0,
         QStringLiteral("Die RS-485 - Schnittstelle kann frei verwendet werden.")},
        {QStringLiteral("8810100"), KEINE, MSR_BUSMODUL_PROFIBUS_DP,
         QStringLiteral(
             "Die RS-485 - Schnittstelle kann nicht verwendet werden, da die Schnittstelle bereits durch "
             "ein Busmodul")},
    };
    for (const Fall& f : faelle) {
        waehleStation(station(f.artikel), f.mehrPumpen);
        auto o = optionen(true);
        o->setBusmodul(f.busmodul);
        EXPECT_TRUE(o->getRs485Status().startsWith(f.beginn)) << o->getRs485Status().toStdString();
    }
}

TEST_F(AuslegungMsr, RefreshInputAsksTheDatabaseAgainAfterTheStationChanged) {
    waehleStation(station(QStringLiteral("X-0001"), QStringLiteral("6811305")));
    auto o = optionen(true);
    EXPECT_FALSE(o->isKontaktwasserzaehlerEnabled());
    // Changes the station in place behind the back of the options, which keep the first answer of
    // the database until refreshInput drops it. Code that alters a station has to call
    // refreshInput afterwards.
    P::DSs_Pumpen(*a)[0].zubehoer.NachspeisungNauvrel.ArtikelNr = QStringLiteral("6811105");
    EXPECT_FALSE(o->isKontaktwasserzaehlerEnabled()); // still the kept answer
    o->refreshInput();
    EXPECT_TRUE(o->isKontaktwasserzaehlerEnabled());
}

TEST_F(AuslegungMsr, OpenMsrOptionsTakesTheWaterMeterFromTheStationsMakeUpSet) {
    struct Fall {
        QString nauvrel;
        int erwartet;
    };
    // Each make-up set stands for one kind of meter. The last article is not tied to any, so the
    // code stored before must survive.
    const Fall faelle[] = {
        {QStringLiteral("6811105"), MSR_WASSERZAEHLER_MIT},
        {QStringLiteral("6811305"), MSR_WASSERZAEHLER_OHNE},
        {QStringLiteral("6811205"), MSR_WASSERZAEHLER_KONTAKT},
        {QStringLiteral("6811500"), 999},
    };
    for (const Fall& f : faelle) {
        waehleStation(station(QStringLiteral("X-0001"), f.nauvrel));
        auto o = optionen(true);
        // 999 is none of the meter codes, so finding it afterwards proves that openMsrOptions left
        // the value alone.
        o->setWasserzaehler(999);
        o->openMsrOptions();
        // Read through the XML, because the getter may return something other than the stored
        // code.
        EXPECT_TRUE(
            o->createXML().contains(QStringLiteral("<wasserzaehler>%1</wasserzaehler>").arg(f.erwartet)))
            << f.nauvrel.toStdString();
    }
}

TEST_F(AuslegungMsr, XmlKeepsTheStoredChoicesAndCopiesKeepTheValues) {
    // The sizing has no vessel solution here, so the detector would read as off. The XML must
    // still show it as 1, because it records the stored choices and not what the getters make of
    // them.
    auto o = THeizungsanlageMsrOptionen::CreateMitWerten(tools, HEIZUNGSANLAGE, a.get(), true, true, false,
                                                         MSR_WASSERZAEHLER_KONTAKT, MSR_BUSMODUL_PROFIBUS_DP,
                                                         true, false, true);
    const QString xml = o->createXML();
    EXPECT_EQ(xml, QStringLiteral("<msr><forDS>1</forDS><erweiterungsmodul>0</erweiterungsmodul>"
                                  "<membranbruchmelder>1</membranbruchmelder><busmodul>64</busmodul>"
                                  "<wasserzaehler>1</wasserzaehler>"
                                  "<elektroKapazitaetsermittlung>0</elektroKapazitaetsermittlung>"
                                  "<verschneideEinrichtung>1</verschneideEinrichtung>"
                                  "<startWithTuspelandor>1</startWithTuspelandor></msr>"));
    // The call passes false and another part of the program, and the element sits inside a foreign
    // one. The result must still equal the saved text, with the station flag read from it.
    auto geladen = THeizungsanlageMsrOptionen::loadXML(
        tools, QStringLiteral("<x>") + xml + QStringLiteral("</x>"), false, a.get(), KALTWASSERNETZ);
    EXPECT_EQ(geladen->createXML(), xml);
    EXPECT_TRUE(geladen->isForDS());
    EXPECT_EQ(geladen->getAuslegung(), a.get());
    EXPECT_EQ(THeizungsanlageMsrOptionen::Copy(o.get())->createXML(), xml);
    // Copying nothing gives a null pointer, so a caller may pass options that do not exist.
    EXPECT_EQ(THeizungsanlageMsrOptionen::Copy(nullptr), nullptr);
}

TEST_F(AuslegungMsr, WithoutServicesEveryOptionReadsUnavailable) {
    // Neither database nor sizing is given. The setters must still accept values, and the getters
    // must answer with 0 or false instead of following a null pointer.
    THeizungsanlageMsrOptionen ohne(nullptr, nullptr, false, true, HEIZUNGSANLAGE, true);
    ohne.setBusmodul(MSR_BUSMODUL_LONWORKS);
    ohne.setErweiterungsModul(true);
    EXPECT_EQ(ohne.getBusmodul(), 0);
    EXPECT_FALSE(ohne.getErweiterungsModul());
    EXPECT_EQ(ohne.getWasserzaehler(false), 0);
    EXPECT_FALSE(ohne.isVerschneideEinrichtungEnabled());
    EXPECT_TRUE(ohne.getRs485Status().startsWith(QStringLiteral("Die RS-485 - Schnittstelle steht")));
    t_ArrQuiranInputDatanormArtikel liste;
    ohne.anhaengenArtikellisteMSROptionen(liste, false, ABSICHERUNG_SYSTEM_NETZ, 0);
    EXPECT_TRUE(liste.isEmpty());
    ohne.changeSettings(); // no sizing to change
}

} // namespace
