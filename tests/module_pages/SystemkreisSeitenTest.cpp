// The separate system circuit's pages offscreen: the temperatures page, the water-contents page with its
// two modes and details dialogs, and the connecting-pipe dialog.

#include "../heating_pages/SeitenTestSupport.h"
#include "SchrittSeitenSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "heating_pages/wndQuiranHeizungsanlageHeizflaechenFBH.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranSystemkreisAnbindeleitungen.h"
#include "module_pages/wndQuiranSystemkreisTemperaturen.h"
#include "module_pages/wndQuiranSystemkreisWasserinhalte.h"
#include "modules/SystemkreisBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString KREIS = QStringLiteral(
    "<systemkreis><wasserinhalte><erzeugerleistung>50</erzeugerleistung><gesamtinhalt>1000</gesamtinhalt>"
    "<volumenbestimmungBekannt>0</volumenbestimmungBekannt><fbhTypGewaehlt>0</fbhTypGewaehlt>"
    "<gesamtHkFBH>100</gesamtHkFBH><gesamtAnbindeleitung>20</gesamtAnbindeleitung>"
    "<sonstigerInhalt>5</sonstigerInhalt></wasserinhalte>"
    "<temperaturen><vorlauf>60</vorlauf><ruecklauf>45</ruecklauf><primaer>90</primaer>"
    "<frostschutz>0</frostschutz></temperaturen><druecke><statisch>1.5</statisch></druecke></systemkreis>");

template <class Zeile> QList<Zeile*> zeilenVon(TfrmMainRadGridTable* t) {
    QList<Zeile*> r;
    for (TfrmQuiranRadGridElement* z : TfrmQuiranRadGridElement::elementZeilen(t->getPnlElementlist()))
        r.append(static_cast<Zeile*>(z));
    return r;
}

class SystemkreisSeiten : public SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        *tools->managerFeld(SYSTEMKREIS) = std::make_unique<TSystemkreisBerechnung>(tools, true, KREIS);
    }
    TSystemkreisTemperaturen* temperaturen() const { return tools->getSystemkreis()->getTemperaturen(); }
    TSystemkreisWasserinhalte* inhalte() const { return tools->getSystemkreis()->getWasserinhalte(); }
    double schaetzung() const {
        return TSystemkreisWasserinhalte::schaetzeInhalt(inhalte()->getErzeugerleistung(),
                                                         inhalte()->getFBHTyp(), temperaturen()->getVorlauf(),
                                                         temperaturen()->getRuecklauf());
    }
    // Opens the connecting-pipe dialog with the page's button, sets one pipe row in it and leaves it with
    // OK or with Cancel.
    static void anbindeleitungImDialog(TfrmSystemkreisWasserinhalte& s, int zeile, double dn, double laenge,
                                       bool ok) {
        beimDialog([=](QWidget* d) {
            auto* f = static_cast<TfrmSystemkreisAnbindeleitungen*>(d);
            f->setzeAnbindeleitung(zeile, dn, laenge);
            if (ok)
                f->btnOKClick();
            else
                f->btnAbbrechenClick();
        });
        s.btnAnbindeleitungen->click();
    }
};

TEST_F(SystemkreisSeiten, EveryStepOfThePartHasItsPage) {
    const TRegistrierteSeiten seiten;
    ASSERT_NO_FATAL_FAILURE(pruefeJedenSchritt(SYSTEMKREIS, -1));
    EXPECT_TRUE(istSeite<TfrmSystemkreisTemperaturen>(SYSTEMKREIS, 0));
    EXPECT_TRUE(istSeite<TfrmSystemkreisWasserinhalte>(SYSTEMKREIS, 2));
}

TEST_F(SystemkreisSeiten, TheTemperaturesPageShowsWhatTheSettersMadeOfTheInput) {
    auto s = seite<TfrmSystemkreisTemperaturen>(SYSTEMKREIS);
    EXPECT_EQ(s->vorlauf.edt->text(), QStringLiteral("60"));
    EXPECT_EQ(s->stb.wert->text(), zahlAnzeige(70.0, 1));
    EXPECT_EQ(s->ausdehnung.wert->text(), zahlAnzeige(temperaturen()->getAusdehnung(), 1));

    tippe(s->vorlauf.edt, QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(temperaturen()->getVorlauf(), 40.0);
    EXPECT_EQ(s->ruecklauf.edt->text(), QStringLiteral("35"));
    EXPECT_EQ(s->stb.wert->text(), zahlAnzeige(50.0, 1));
    EXPECT_EQ(s->ausdehnung.wert->text(), zahlAnzeige(temperaturen()->getAusdehnung(), 1));
    // The return the flow carried along is told, with the figure the page shows.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first(),
              QStringLiteral("Der Wert Rücklauftemperatur wurde nach der Regel tr < tv auf 35 °C gesetzt."));

    tippe(s->frostschutz.edt, QStringLiteral("10"));
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_TRUE(meldungen().last().contains(QStringLiteral("25")));
    EXPECT_EQ(s->frostschutz.edt->text(), QStringLiteral("25"));

    tippe(s->primaer.edt, QStringLiteral("150"));
    EXPECT_EQ(meldungen().size(), 3);
    EXPECT_EQ(s->primaer.edt->text(), QStringLiteral("135"));
}

TEST_F(SystemkreisSeiten, ATemperatureThatRoundsToTheStoredOneCallsNoSetter) {
    auto s = seite<TfrmSystemkreisTemperaturen>(SYSTEMKREIS);
    tippe(s->vorlauf.edt, QStringLiteral("60.4"));
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_DOUBLE_EQ(temperaturen()->getVorlauf(), 60.0);
    tippe(s->vorlauf.edt, QStringLiteral("60.6"));
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtVorlaufVal")});
    // The setter takes the typed value, the edit shows it at its decimals.
    EXPECT_DOUBLE_EQ(temperaturen()->getVorlauf(), 60.6);
    EXPECT_EQ(s->vorlauf.edt->text(), QStringLiteral("61"));
}

TEST_F(SystemkreisSeiten, TheModeButtonsSwitchBetweenTheEstimateAndTheParts) {
    auto s = seite<TfrmSystemkreisWasserinhalte>(SYSTEMKREIS);
    const QStringList teile{QStringLiteral("pnlVolBekannt"), QStringLiteral("pnlFBH")};
    EXPECT_TRUE(s->rboVolBestNaeherung->isChecked());
    EXPECT_TRUE(s->rboFBHKunstFBH->isChecked());
    EXPECT_EQ(sichtbar(s.get(), teile), QStringList{QStringLiteral("pnlFBH")});

    // The output estimates the content anew at once in estimated mode.
    tippe(s->waermeleistung.edt, QStringLiteral("60"));
    EXPECT_EQ(inhalte()->getErzeugerleistung(), 60);
    EXPECT_NEAR(inhalte()->getGesamtinhalt(), schaetzung(), 1e-9);
    EXPECT_EQ(s->wasserinhalt.edt->text(), zahlAnzeige(schaetzung(), 0));
    klicke(s->rboFBHKupferFBH);
    EXPECT_EQ(inhalte()->getFBHTyp(), KUPFER_FBH);
    EXPECT_EQ(s->wasserinhalt.edt->text(), zahlAnzeige(schaetzung(), 0));

    klicke(s->rboVolBestBekannt);
    EXPECT_TRUE(inhalte()->getVolumenbestimmungBekannt());
    EXPECT_EQ(sichtbar(s.get(), teile), QStringList{QStringLiteral("pnlVolBekannt")});
    EXPECT_EQ(s->wasserinhalt.edt->text(), QStringLiteral("125"));
    EXPECT_EQ(s->bekAnbind.edt->text(), QStringLiteral("20"));
    tippe(s->waermeleistung.edt, QStringLiteral("70"));
    EXPECT_EQ(s->wasserinhalt.edt->text(), QStringLiteral("125"));
    tippe(s->bekSonstiges.edt, QStringLiteral("55"));
    EXPECT_EQ(s->wasserinhalt.edt->text(), QStringLiteral("175"));
    // The content stays editable in either mode.
    tippe(s->wasserinhalt.edt, QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(inhalte()->getGesamtinhalt(), 400.0);

    klicke(s->rboVolBestNaeherung);
    EXPECT_FALSE(inhalte()->getVolumenbestimmungBekannt());
    EXPECT_EQ(sichtbar(s.get(), teile), QStringList{QStringLiteral("pnlFBH")});
    EXPECT_EQ(s->wasserinhalt.edt->text(), zahlAnzeige(schaetzung(), 0));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(SystemkreisSeiten, TheDetailsDialogsHandTheirTotalsToThePartsOnOkOnly) {
    inhalte()->setVolumenbestimmungBekannt(true);
    auto s = seite<TfrmSystemkreisWasserinhalte>(SYSTEMKREIS);
    ASSERT_EQ(s->wasserinhalt.edt->text(), QStringLiteral("125"));

    anbindeleitungImDialog(*s, 0, 39.09, 10.0, true);
    EXPECT_NEAR(inhalte()->getGesamtAnbindeleitung(), 12.0, 0.01);
    EXPECT_EQ(inhalte()->getArrAnbindeleitungen().at(0), (t_systemkreisAnbindeleitungen{39.09, 10.0}));
    EXPECT_EQ(s->bekAnbind.edt->text(), QStringLiteral("12"));
    EXPECT_EQ(s->wasserinhalt.edt->text(), QStringLiteral("117"));

    anbindeleitungImDialog(*s, 1, 50.0, 50.0, false);
    EXPECT_NEAR(inhalte()->getGesamtAnbindeleitung(), 12.0, 0.01);
    EXPECT_EQ(inhalte()->getArrAnbindeleitungen().at(1), t_systemkreisAnbindeleitungen{});

    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmHeizungsanlageHeizflaechenFBH*>(d);
        f->setzeHeizkreis(0, 14.0, 0.15, 100.0);
        f->btnOKClick();
    });
    s->btnHeizflaechen->click();
    EXPECT_NEAR(inhalte()->getGesamtHeizkreisFBH(), 102.63, 0.01);
    EXPECT_DOUBLE_EQ(inhalte()->getArrHeizflaechenFBH().at(0).flaeche, 100.0);
    EXPECT_EQ(s->wasserinhalt.edt->text(), zahlAnzeige(102.63 + 12.0 + 5.0, 0));

    beimDialog([](QWidget* d) { static_cast<TQuiranModalForm*>(d)->btnAbbrechenClick(); });
    s->btnHeizflaechen->click();
    EXPECT_NEAR(inhalte()->getGesamtHeizkreisFBH(), 102.63, 0.01);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(SystemkreisSeiten, ThePipeDialogSumsItsRowsAndTakesATypedTotalUntilARowChanges) {
    TfrmSystemkreisAnbindeleitungen d(nullptr);
    d.ladeAnbindeleitungen({});
    d.show();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 0.0);
    EXPECT_EQ(d.getEdtGesamtinhalt()->text(), QStringLiteral("0"));
    auto zeilen = zeilenVon<TfrmSystemkreisAnbindeleitungenElement>(d.getTable());
    ASSERT_EQ(zeilen.size(), 4);
    QStringList nummern;
    for (auto* z : zeilen)
        nummern.append(z->lblNrVal->text());
    EXPECT_EQ(nummern, (QStringList{"1", "2", "3", "4"}));

    TfrmSystemkreisAnbindeleitungenElement* erste = zeilen.first();
    erste->imgEditClick();
    tippe(erste->edtDMVal, QStringLiteral("20"));
    tippe(erste->edtLaengeVal, QStringLiteral("10"));
    EXPECT_EQ(erste->lblInhaltVal->text(), QStringLiteral("3 l"));
    EXPECT_EQ(erste->lblInhaltDetVal->text(), QStringLiteral("3"));
    EXPECT_NEAR(d.getGesamtInhalt(), 3.1416, 1e-4);
    EXPECT_EQ(d.getEdtGesamtinhalt()->text(), QStringLiteral("3"));

    tippe(erste->edtDMVal, QStringLiteral("-5"));
    EXPECT_DOUBLE_EQ(d.getAnbindeleitungen().at(0).durchmesser, 0.0);
    EXPECT_DOUBLE_EQ(d.getAnbindeleitungen().at(0).laenge, 10.0);
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 0.0);

    tippe(d.getEdtGesamtinhalt(), QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 500.0);
    tippe(erste->edtDMVal, QStringLiteral("20"));
    EXPECT_NEAR(d.getGesamtInhalt(), 3.1416, 1e-4);
    EXPECT_TRUE(meldungen().isEmpty());
}

// As in the underfloor dialog, a typed total outside the part's limits is refused while the dialog is open:
// the page never stores a total other than the one the dialog showed.
TEST_F(SystemkreisSeiten, AConnectingPipeTotalOutsideTheLimitsIsRefusedAtOnce) {
    inhalte()->setVolumenbestimmungBekannt(true);
    auto s = seite<TfrmSystemkreisWasserinhalte>(SYSTEMKREIS);
    const struct {
        const char* getippt;
        double erwartet;
        qsizetype meldungen;
    } faelle[] = {
        {"-50", 0.0, 1},
        {"5000000", TSystemkreisWasserinhalte::GRENZEN_ANBINDELEITUNG.Max, 1},
        {"150", 150.0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        umgebung.dialoge->aufrufe.clear();
        double imDialog = -1.0;
        beimDialog([&](QWidget* d) {
            auto* dialog = static_cast<TfrmSystemkreisAnbindeleitungen*>(d);
            // Pipes holding 3 l, and a total typed over them and left.
            dialog->setzeAnbindeleitung(0, 20.0, 10.0);
            TAlignEdit* e = dialog->getEdtGesamtinhalt();
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(f.getippt));
            QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(e, &verlassen);
            imDialog = dialog->getGesamtInhalt();
            dialog->btnOKClick();
        });
        s->btnAnbindeleitungen->click();
        EXPECT_DOUBLE_EQ(imDialog, f.erwartet);
        EXPECT_DOUBLE_EQ(inhalte()->getGesamtAnbindeleitung(), f.erwartet);
        EXPECT_EQ(meldungen().size(), f.meldungen);
    }
}

TEST_F(SystemkreisSeiten, ThePipeDialogHandsBackOnOkOnly) {
    const t_arrSystemkreisAnbindeleitungen leitungen{{{20.0, 10.0}}};
    t_arrSystemkreisAnbindeleitungen ergebnis{};
    double inhalt = -1.0;
    beimDialog([](QWidget* d) { static_cast<TQuiranModalForm*>(d)->btnAbbrechenClick(); });
    EXPECT_FALSE(TfrmSystemkreisAnbindeleitungen::openFormular(leitungen, nullptr, ergebnis, inhalt));
    EXPECT_DOUBLE_EQ(inhalt, 0.0);
    EXPECT_EQ(ergebnis.at(0), t_systemkreisAnbindeleitungen{});

    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmSystemkreisAnbindeleitungen*>(d);
        // Typed and left, as a user does before OK.
        TAlignEdit* e = f->getEdtGesamtinhalt();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("500"));
        QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &verlassen);
        f->btnOKClick();
    });
    EXPECT_TRUE(TfrmSystemkreisAnbindeleitungen::openFormular(leitungen, nullptr, ergebnis, inhalt));
    EXPECT_DOUBLE_EQ(inhalt, 500.0);
    EXPECT_EQ(ergebnis, leitungen);
}

TEST_F(SystemkreisSeiten, WithoutThePartThePagesTakeNothing) {
    auto t = seite<TfrmSystemkreisTemperaturen>(SYSTEMKREIS);
    auto w = seite<TfrmSystemkreisWasserinhalte>(SYSTEMKREIS);
    tools->managerFeld(SYSTEMKREIS)->reset();
    tippe(t->vorlauf.edt, QStringLiteral("50"));
    tippe(w->waermeleistung.edt, QStringLiteral("70"));
    w->btnAnbindeleitungen->click();
    EXPECT_TRUE(setter.isEmpty());
}

} // namespace
