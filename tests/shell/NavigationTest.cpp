#include "common/TestSupport.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainWait.h"
#include "shell/wndQuiranMainWelcome.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page that writes what the navigation does with it into a shared log.
class TProtokollSeite : public TQuiranStandardForm {
public:
    TProtokollSeite(QWidget* owner, int schritt, int gesamt, t_enumProgrammteil teil, bool ergebnis,
                    bool experte, QString name, QStringList& log)
        : TQuiranStandardForm(owner, schritt, gesamt, teil, ergebnis, experte), name(std::move(name)),
          log(log) {
        edt = new QLineEdit(this);
        initTranslation();
    }
    void actionHandling(QObject*, bool) override {}
    void aktualisiere() override { log.append(name + QStringLiteral(":aktualisiere")); }
    void initTranslation() override { setWindowTitle(name); }
    void berechneErgebnis() override {
        log.append(name + QStringLiteral(":berechne"));
        if (beimRechnen)
            beimRechnen();
    }
    bool darfSeiteVerlassen() override { return darf; }
    void FormShow() override {
        TQuiranStandardForm::FormShow();
        log.append(name + QStringLiteral(":zeige"));
    }

    QString name;
    QStringList& log;
    QLineEdit* edt;
    bool darf = true;
    std::function<void()> beimRechnen;
};

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        tools = env.starteDienste();
        for (int zeile : {0, 1, 5}) {
            registriereSeite(HEIZUNGSANLAGE, zeile,
                             [this, zeile](QWidget* o, int s, int g, t_enumProgrammteil t, bool e, bool x) {
                                 auto* p = new TProtokollSeite(o, s, g, t, e, x,
                                                               QStringLiteral("Seite%1").arg(zeile + 1), log);
                                 seiten[zeile] = p;
                                 ++erzeugt;
                                 return p;
                             });
        }
        nav = std::make_unique<TfrmQuiran>();
        nav->resize(1022, 736);
        nav->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        nav.reset();
        entferneSeitenFabriken();
        setProjektSichernDialog({});
    }

    QList<QWidget*> sichtbareAuswahl() {
        QList<QWidget*> r;
        for (auto& e : nav->getArrNavProgrammteile())
            if (e.pnlGesamt && !e.pnlGesamt->isHidden())
                r.append(e.pnlGesamt);
        return r;
    }
    void klicke(QWidget* w) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
    }
    void betreteHeizungsanlage() {
        klicke(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt);
    }
    TQuiranStandardForm* sichtbar() { return nav->aktuelleSeite(); }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    QStringList log;
    std::array<TProtokollSeite*, 7> seiten{};
    int erzeugt = 0;
    std::unique_ptr<TfrmQuiran> nav;
};

TEST_F(Navigation, StartsOnTheSelectionListWithNineEntriesWithoutGaps) {
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    const QList<QWidget*> panels = sichtbareAuswahl();
    ASSERT_EQ(panels.size(), 9);
    for (int i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels.at(i)->y(), 50 * i);
        EXPECT_EQ(panels.at(i)->height(), 50);
    }
    EXPECT_TRUE(nav->getPnlDwnZurueck()->isHidden());
    EXPECT_TRUE(nav->getPnlDwnWeiter()->isHidden());
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

TEST_F(Navigation, EntersTheHeatingPlantAndStepsForwardAndBack) {
    betreteHeizungsanlage();
    EXPECT_EQ(nav->getProgrammteilIndex(), HEIZUNGSANLAGE);
    EXPECT_TRUE(tools->getProgrammteil(HEIZUNGSANLAGE));
    ASSERT_EQ(sichtbar(), seiten[0]);
    EXPECT_EQ(nav->getLblSchritte()->text(), QStringLiteral("Schritt 1 von 7"));
    EXPECT_TRUE(sichtbareAuswahl().isEmpty());
    auto& liste = nav->getArrNavHeizungsanlage();
    ASSERT_EQ(liste.size(), 7);
    // Rows without a registered page show a placeholder carrying the row's flags.
    auto* platz = dynamic_cast<TfrmPlatzhalterSeite*>(liste[2].frmAnzeige);
    ASSERT_TRUE(platz);
    EXPECT_EQ(platz->getKlasse(), QStringLiteral("TfrmHeizungsanlageErzeuger"));
    EXPECT_EQ(platz->getSchrittNr(), 3);
    EXPECT_TRUE(liste[6].frmAnzeige->isErgebnis());

    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    EXPECT_EQ(liste[0].status, ERLEDIGT);
    EXPECT_EQ(liste[1].status, AKTIV);
    EXPECT_EQ(liste[2].status, SPAETER);
    EXPECT_TRUE(seiten[0]->isHidden());

    // A page that refuses to be left keeps the navigation as it is.
    seiten[1]->darf = false;
    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[1]);
    seiten[1]->darf = true;

    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(sichtbar(), seiten[0]);
    // Back on the first page gives the selection list.
    nav->btnVorherigeSeiteClick();
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    // The part is present now: its entry shows the check mark.
    EXPECT_EQ(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].status, ERLEDIGT);
    EXPECT_EQ(nav->getArrNavProgrammteile()[auswahlIndex(KALTWASSERNETZ)].status, AKTIV);
}

TEST_F(Navigation, EnteringAPartTwiceCreatesItsPagesOnce) {
    betreteHeizungsanlage();
    nav->navHandleOnClick(nullptr);
    env.dialoge->antworten({mrNo});
    betreteHeizungsanlage();
    EXPECT_EQ(erzeugt, 3);
    EXPECT_EQ(sichtbar(), seiten[0]);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second, QStringLiteral("Möchten Sie ein neues Projekt anlegen?"));
}

TEST_F(Navigation, AResultPageIsComputedUnderTheWaitPage) {
    betreteHeizungsanlage();
    auto& liste = nav->getArrNavHeizungsanlage();
    bool wartenSichtbar = false;
    t_enumNaviStatus status = NOTHING_ACTIVATED;
    seiten[5]->beimRechnen = [&] {
        wartenSichtbar = nav->aktuelleSeite() == nav->getWaitPage();
        status = liste[5].status;
        // Changes asked for while the result computes are ignored.
        nav->btnVorherigeSeiteClick();
        nav->navHandleOnClick(liste[5].pnlGesamt);
        nav->navHandleOnClick(nullptr);
    };
    log.clear();
    nav->navHandleOnClick(liste[5].pnlGesamt);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Seite6:aktualisiere"), QStringLiteral("Seite6:berechne"),
                                QStringLiteral("Seite6:zeige")}));
    EXPECT_TRUE(wartenSichtbar);
    EXPECT_EQ(status, AKTIV);
    EXPECT_EQ(sichtbar(), seiten[5]);
    EXPECT_TRUE(nav->getWaitPage()->isHidden());
    EXPECT_FALSE(nav->isBerechnungAktiv());
    // On the output page (the last entry) only back is offered.
    nav->btnNaechsteSeiteClick();
    EXPECT_FALSE(nav->getPnlDwnZurueck()->isHidden());
    EXPECT_TRUE(nav->getPnlDwnWeiter()->isHidden());
    nav->btnNaechsteSeiteClick();
    EXPECT_EQ(nav->aktuelleSeite(), liste[6].frmAnzeige);
}

TEST_F(Navigation, YesSaveThenCancelKeepsTheCurrentProject) {
    betreteHeizungsanlage();
    auto* manager = tools->getProgrammteil(HEIZUNGSANLAGE);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Alt"));
    nav->navHandleOnClick(nullptr);
    int geoeffnet = 0;
    setProjektSichernDialog([&](QWidget*) {
        ++geoeffnet;
        return mrCancel;
    });
    env.dialoge->antworten({mrYes, mrYes});
    betreteHeizungsanlage();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(tools->getProgrammteil(HEIZUNGSANLAGE), manager);
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Alt"));
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
}

TEST_F(Navigation, YesSaveThenOkStartsANewProjectWithThePart) {
    betreteHeizungsanlage();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Alt"));
    nav->navHandleOnClick(nullptr);
    setProjektSichernDialog([](QWidget*) { return mrOk; });
    env.dialoge->antworten({mrYes, mrYes});
    betreteHeizungsanlage();
    EXPECT_NE(tools->getProgrammteil(HEIZUNGSANLAGE), nullptr);
    EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
    EXPECT_EQ(sichtbar(), seiten[0]);
}

TEST_F(Navigation, APartThatCannotBeIntegratedLeavesTheSelectionUsable) {
    tools->appPath = env.home() + QStringLiteral("/leer/");
    betreteHeizungsanlage();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_EQ(nav->getProgrammteilIndex(), AUSWAHL);
    EXPECT_EQ(sichtbareAuswahl().size(), 9);
    EXPECT_EQ(sichtbar(), nav->getWelcomePage());
}

TEST_F(Navigation, CtrlDigitChoosesTheNthVisiblePart) {
    QTest::keyClick(nav.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(nav->getProgrammteilIndex(), WASSERERWAERMER);
    EXPECT_TRUE(tools->getProgrammteil(WASSERERWAERMER));
}

TEST_F(Navigation, TabFromTheLastInputLeadsToTheNextPage) {
    betreteHeizungsanlage();
    ASSERT_EQ(sichtbar(), seiten[0]);
    seiten[0]->getEdtNextPage()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(nav->getEdtFakeWeiter()->hasFocus());
    nav->getEdtFakeWeiter2()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(sichtbar(), seiten[1]) << log.join(QLatin1Char(' ')).toStdString();
}

class Rahmen : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        rahmen = std::make_unique<TfrmMainGUIRahmen>();
        rahmen->show();
        QCoreApplication::processEvents();
        setProjektSichernDialog([this](QWidget*) {
            ++geoeffnet;
            return dialogErgebnis;
        });
    }
    void TearDown() override {
        rahmen.reset();
        setProjektSichernDialog({});
    }

    TQuiranTestUmgebung env;
    std::unique_ptr<TfrmMainGUIRahmen> rahmen;
    int geoeffnet = 0;
    int dialogErgebnis = mrOk;
};

TEST_F(Rahmen, HasTheFixedDesignSize) {
    EXPECT_EQ(rahmen->size(), QSize(1024, 768));
    EXPECT_EQ(rahmen->minimumSize(), rahmen->maximumSize());
    ASSERT_TRUE(rahmen->getNavigation());
    EXPECT_EQ(rahmen->getNavigation()->geometry(), QRect(1, 31, 1022, 736));
}

TEST_F(Rahmen, YesAndOkCloses) {
    env.dialoge->antworten({mrYes});
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(Rahmen, YesAndCancelKeepsTheProgramRunning) {
    dialogErgebnis = mrCancel;
    env.dialoge->antworten({mrYes});
    EXPECT_FALSE(rahmen->close());
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(rahmen->getNavigation());
}

TEST_F(Rahmen, NoClosesAtOnce) {
    env.dialoge->antworten({mrNo});
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(geoeffnet, 0);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe.first().second,
              QStringLiteral("Wollen Sie Ihre Eingaben als Projekt sichern?"));
}

TEST_F(Rahmen, TheMenuButtonOffersEndOnly) {
    QMenu* m = rahmen->getNavigation()->getMenu();
    ASSERT_EQ(m->actions().size(), 1);
    EXPECT_EQ(m->actions().first()->text(), QStringLiteral("Beenden"));
}

} // namespace
