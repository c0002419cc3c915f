#include "SeitenTestSupport.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QScrollArea>

#include <functional>

namespace {

class Ansicht : public SeitenTest {
protected:
    // Pastes text that is no number into the field and leaves it.
    void pruefeAbgewiesen(TAlignEdit* edt, TQuiranEingabeBindungen& bindungen) {
        QStringList gerufen;
        bindungen.beiSetter = [&gerufen](const QObject* c, bool) { gerufen.append(c->objectName()); };
        const QString vorher = edt->text();
        const QString anlage = tools->getHeizungsanlage()->createXML();
        const auto meldungenVorher = umgebung.dialoge->aufrufe.size();
        fuegeEin(edt, QStringLiteral("zwölf"));
        bindungen.beiSetter = nullptr;
        EXPECT_TRUE(gerufen.isEmpty());
        EXPECT_EQ(edt->text(), vorher);
        EXPECT_EQ(tools->getHeizungsanlage()->createXML(), anlage);
        ASSERT_EQ(umgebung.dialoge->aufrufe.size(), meldungenVorher + 1);
        EXPECT_EQ(meldungen().last(), TQuiranEingabeBindungen::keineZahl().translation);
    }
};

TfrmHeizungsanlageErzeugerElement* ersteZeile(const TfrmHeizungsanlageErzeuger& s) {
    return static_cast<TfrmHeizungsanlageErzeugerElement*>(
        TfrmQuiranRadGridElement::elementZeilen(s.getTable()->getPnlElementlist()).first());
}

// Text that is no number, typed into any number field of the heating pages, reaches no setter, changes
// nothing of the plant and is answered at the field with the stored value shown again.
TEST_F(Ansicht, TextThatIsNoNumberIsRefusedAtTheFieldOfEveryPage) {
    const auto mitExperte = [](TQuiranStandardForm& s) { s.imgExpertModeClick(true); };
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"temperatures",
         [&] {
             auto s = seite<TfrmHeizungsanlageTemperaturen>(HEIZUNGSANLAGE, true);
             mitExperte(*s);
             pruefeAbgewiesen(s->edtTempeRuecklauf, s->bindungen());
         }},
        {"pressures",
         [&] {
             auto s = seite<TfrmHeizungsanlageDruecke>(HEIZUNGSANLAGE, true);
             mitExperte(*s);
             pruefeAbgewiesen(s->edtDruckZulauf, s->bindungen());
         }},
        {"generators' buffer",
         [&] {
             auto s = seite<TfrmHeizungsanlageErzeuger>();
             pruefeAbgewiesen(s->edtPufferspeicherVal, s->bindungen());
         }},
        {"generator row",
         [&] {
             auto s = seite<TfrmHeizungsanlageErzeuger>();
             TfrmHeizungsanlageErzeugerElement* z = ersteZeile(*s);
             pruefeAbgewiesen(z->edtLeistungVal, z->bindungen());
         }},
        {"system's pipes",
         [&] {
             auto s = seite<TfrmHeizungsanlageSystem>();
             pruefeAbgewiesen(s->edtFernleitungenVal, s->bindungen());
         }},
        {"requirements' height",
         [&] {
             auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
             mitExperte(*s);
             pruefeAbgewiesen(s->edtAnfHoehe, s->bindungen());
         }},
    };
    for (const auto& [name, fall] : faelle) {
        SCOPED_TRACE(name);
        fall();
    }
}

// The pressures page of the heating plant in the program's content area, which shows less than the
// page's height: the plant sketch stays whole in view below the rows, shrunk in proportion where the
// expert mode's rows leave it too little room.
TEST_F(Ansicht, ThePlantSketchStaysInViewBelowThePressureRows) {
    QScrollArea bereich;
    bereich.setWidgetResizable(true);
    bereich.resize(470, 463);
    auto* inhalt = new QWidget;
    bereich.setWidget(inhalt);
    auto* s = new TfrmHeizungsanlageDruecke({.owner = inhalt,
                                             .schrittNr = 2,
                                             .gesamtAnzahl = 7,
                                             .programmteil = HEIZUNGSANLAGE,
                                             .withExpertenmodus = true});
    inhalt->setMinimumHeight(s->minimumHeight());
    bereich.show();
    s->setGeometry(0, 0, inhalt->width(), inhalt->height());
    s->aktualisiere();
    s->show();
    QCoreApplication::processEvents();
    const int sichtbar = bereich.viewport()->height();
    ASSERT_LT(sichtbar, s->height());

    for (const bool experte : {false, true}) {
        SCOPED_TRACE(experte);
        s->imgExpertModeClick(experte);
        s->showForm();
        const QRect schema = s->pnlStrangschema->geometry();
        const QWidget* letzte = experte ? s->pnlNachspeise : s->pnlAnsprechdruck;
        EXPECT_GT(schema.top(), letzte->geometry().bottom());
        EXPECT_LE(schema.bottom(), sichtbar);
        const QLabel* bild = s->pnlStrangschema->findChild<QLabel*>(QStringLiteral("imgStrangschema"));
        ASSERT_TRUE(bild);
        EXPECT_NEAR(double(bild->width()) / bild->height(), 380.0 / 210.0, 0.02);
        if (!experte) {
            EXPECT_EQ(bild->size(), QSize(380, 210));
        }
    }
}

// A list whose page takes a scroll bar narrows its rows: the head bar's columns follow, the last one
// keeps clear of the delete image and every column stays in line with the header row.
TEST_F(Ansicht, ANarrowedRowKeepsItsHeadBarInLineAndClearOfTheDeleteImage) {
    auto s = seite<TfrmHeizungsanlageErzeuger>();
    s->getTable()->imgAddElementClick();
    s->resize(s->width() - 20, s->height());
    QCoreApplication::processEvents();
    const auto zeilen =
        s->getTable()->getPnlElementlist()->findChildren<TfrmHeizungsanlageErzeugerElement*>();
    const TfrmHeizungsanlageErzeugerElement* kopf = nullptr;
    for (const auto* z : zeilen)
        if (z->isElementAHeader() && z->isVisible())
            kopf = z;
    ASSERT_TRUE(kopf);
    int geprueft = 0;
    for (const auto* z : zeilen) {
        if (z->isElementAHeader() || !z->isVisible())
            continue;
        ++geprueft;
        EXPECT_LT(z->lblInhaltVal->geometry().right() + 4, z->getPnlDelete()->x());
        EXPECT_LT(z->width(), 435);
        for (const auto& [zeile, kopfLabel] :
             {std::pair{z->lblTypVal, kopf->lblTypVal}, std::pair{z->lblLeistungVal, kopf->lblLeistungVal},
              std::pair{z->lblInhaltVal, kopf->lblInhaltVal}})
            EXPECT_EQ(zeile->geometry(), kopfLabel->geometry());
    }
    EXPECT_EQ(geprueft, 2);
}

} // namespace
