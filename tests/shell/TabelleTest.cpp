/*
 * Tests the paged table of expandable rows, the modal editor for a single row, and the dialog base
 * with the overlay behind it. In the Tabelle fixture the numbers in zahlen are the data: the
 * table's and rows' callbacks end in zeige, loesche or fuegeHinzu, and zeige binds the rows of the
 * current page to the data again. Rows keep plain pointers to the numbers, so removing one has to
 * be followed by a rebuild. Dialogbasis supplies the main frame that the overlay covers, and the
 * last test checks the limits for dragging a dialog on plain rectangles.
 */
#include "common/TestSupport.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TZahl {
    int wert = 0;
};

// A row that shows one number; rows of the editor kind open the modal editor when clicked.
class TZahlZeile : public TfrmQuiranRadGridElement {
public:
    // Builds the parts the base class works with: the strip oben, 20 high, and detail below it. A
    // collapsed header row is only as high as oben, so everything that must stay visible sits in
    // that strip.
    explicit TZahlZeile(QWidget* o) : TfrmQuiranRadGridElement(o) {
        resize(300, 60);
        oben = new QWidget(this);
        oben->setGeometry(0, 0, 300, 20);
        lbl = new QLabel(oben);
        lbl->setGeometry(20, 2, 100, 16);
        detail = new QWidget(this);
        detail->setGeometry(5, 25, 290, 30);
        pe = new QWidget(oben);
        pe->setGeometry(2, 4, 12, 12);
        ie = new QLabel(pe);
        ie->resize(12, 12);
        pd = new QWidget(oben);
        pd->setGeometry(280, 4, 12, 12);
        id = new QLabel(pd);
        id->resize(12, 12);
    }
    void initTranslation() override {}
    void aktualisiere() override {
        // The header row is bound to no element, and that is how it gets its fixed caption.
        lbl->setText(element ? QString::number(static_cast<TZahl*>(element)->wert) : QStringLiteral("Kopf"));
    }
    void actionHandling(QObject*, bool) override {}
    void binde(void* e, int n, bool editor, bool modal, t_MChangedPnlHeight hoehe, t_MDeleteElement del,
               t_MRefreshGesamtansicht refresh) {
        // Mind the order: binde takes editor before modal, while fillStandardFields takes modal
        // before editor. Both are bool, so the compiler wouldn't notice a swap.
        fillStandardFields(e, n, modal, editor, detail, oben, nullptr, id, ie, pd, pe, nullptr, true, refresh,
                           del, hoehe);
    }
    // Lets the modal editor create rows of the same class in its own table. They are bound with
    // editor false and modal true, so a row inside the editor isn't of the kind that opens an
    // editor.
    void setModalElements(QWidget* panel, const QList<void*>& elements, t_MChangedPnlHeight hoehe,
                          t_MDeleteElement del, t_MRefreshGesamtansicht refresh, int& seite, int proSeite,
                          TQuiranGarbageCollector* gc) override {
        setElementsVon<TZahlZeile>(panel, elements, seite, proSeite, gc, [&](TZahlZeile* z, void* e, int n) {
            z->binde(e, n, false, true, hoehe, del, refresh);
        });
    }
    // The numbers start at 0, so -1 clearly marks a row without an element.
    int wert() const { return element ? static_cast<TZahl*>(element)->wert : -1; }

    QWidget* oben;
    QLabel* lbl;
    QWidget* detail;
    QWidget *pe, *pd;
    QLabel *ie, *id;
};

class Tabelle : public ::testing::Test {
protected:
    // Appends to zahlen, so a test that calls it again must first clear the numbers and drop the
    // host. With sofortZeigen false the rows are built while the host is still hidden.
    void baue(int proSeite, int anzahl, bool editor = false, bool sofortZeigen = true) {
        env.starteDienste();
        host = std::make_unique<QWidget>();
        host->resize(420, 600);
        // Everything hangs below host through Qt parents, so host.reset() is enough to free the
        // panel and the table.
        pnl = new QWidget(host.get());
        pnl->setGeometry(10, 10, 400, 500);
        table = new TfrmMainRadGridTable(pnl);
        table->fillFields(
            pnl, {3201, QStringLiteral("Zahlen\r\nListe")}, {3154, QStringLiteral("neu")}, proSeite,
            [this] { zeige(); }, [this] { zeige(); }, [this] { fuegeHinzu(); }, true, true);
        mitEditor = editor;
        for (int i = 0; i < anzahl; ++i)
            zahlen.push_back(std::make_unique<TZahl>(TZahl{i}));
        if (sofortZeigen)
            host->show();
        table->initTranslation();
        zeige();
    }
    // Rebuilds the current page from zahlen. aktElemPage() hands out a reference, so a page number
    // beyond the end is corrected in the table itself by the time this returns.
    void zeige() {
        QList<void*> e;
        for (auto& z : zahlen)
            e.append(z.get());
        TfrmQuiranRadGridElement::setElementsVon<TZahlZeile>(
            table->getPnlElementlist(), e, table->aktElemPage(), table->getMaxElementsPerPage(),
            table->getGarbageCollector(), [this](TZahlZeile* z, void* el, int n) {
                z->binde(
                    el, n, mitEditor, false, [this] { table->changedPnlHeight(); },
                    [this](int nr) { loesche(nr); }, [this] { ++refreshs; });
            });
        table->refreshList(int(zahlen.size()));
    }
    // nr counts over all pages, not within the shown one, and so can index zahlen directly. The
    // erased number is freed at once, so zeige must follow immediately to bind the rows to what is
    // left.
    void loesche(int nr) {
        ASSERT_GE(nr, 0);
        ASSERT_LT(nr, int(zahlen.size()));
        zahlen.erase(zahlen.begin() + nr);
        zeige();
    }
    // The new value is the old count: after 0 to 7 comes 8. addElement is given the new total of
    // 9; the rows are not rebuilt here but through the table's callbacks.
    void fuegeHinzu() {
        zahlen.push_back(std::make_unique<TZahl>(TZahl{int(zahlen.size())}));
        table->addElement(int(zahlen.size()), false);
    }
    // The header row isn't among these. The cast holds because this fixture puts only TZahlZeile
    // rows into the list.
    QList<TZahlZeile*> zeilen() {
        QList<TZahlZeile*> r;
        for (auto* z : TfrmQuiranRadGridElement::elementZeilen(table->getPnlElementlist()))
            r.append(static_cast<TZahlZeile*>(z));
        return r;
    }
    QList<int> werte() {
        QList<int> r;
        for (auto* z : zeilen())
            r.append(z->wert());
        return r;
    }
    TZahlZeile* kopf() {
        for (QObject* o : table->getPnlElementlist()->children())
            if (auto* z = dynamic_cast<TZahlZeile*>(o); z && z->isElementAHeader())
                return z;
        return nullptr;
    }
    // Asks whether the widget itself is hidden, whether or not the host is on screen.
    bool sichtbar(QWidget* w) { return w->isVisibleTo(w->parentWidget()); }

    TQuiranTestUmgebung env;
    std::unique_ptr<QWidget> host;
    QWidget* pnl = nullptr;
    TfrmMainRadGridTable* table = nullptr;
    // Held by pointer so that a number keeps its address while the vector grows or closes a gap;
    // the rows point straight at it.
    std::vector<std::unique_ptr<TZahl>> zahlen;
    bool mitEditor = false;
    int refreshs = 0;
};

// Page numbers count from 0, while the label counts from 1.
struct TSeitenFall {
    int proSeite;
    int anzahl;
    int seite;          // page asked for
    int erwarteteSeite; // page after the rebuild
    QList<int> werte;
    QString label; // empty: hidden
    bool zurueck;
    bool vor;
};

TEST_F(Tabelle, PagesOfZeroOneAndManyRows) {
    // Nine rows at four per page make three pages, the last holding only 8. Page 7 of three falls
    // back to 2, and with no rows to 0. When everything fits on one page, the label and both
    // arrows are hidden.
    const TSeitenFall faelle[] = {
        {1, 0, 0, 0, {}, {}, false, false},
        {1, 0, 3, 0, {}, {}, false, false},
        {1, 1, 0, 0, {0}, {}, false, false},
        {1, 3, 2, 2, {2}, QStringLiteral("Page 3 of 3"), true, false},
        {1, 3, 7, 2, {2}, QStringLiteral("Page 3 of 3"), true, false},
        {4, 0, 0, 0, {}, {}, false, false},
        {4, 1, 0, 0, {0}, {}, false, false},
        {4, 9, 0, 0, {0, 1, 2, 3}, QStringLiteral("Page 1 of 3"), false, true},
        {4, 9, 1, 1, {4, 5, 6, 7}, QStringLiteral("Page 2 of 3"), true, true},
        {4, 9, 2, 2, {8}, QStringLiteral("Page 3 of 3"), true, false},
    };
    for (const TSeitenFall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.proSeite << " per page, " << f.anzahl << " rows, page " << f.seite);
        baue(f.proSeite, f.anzahl);
        table->aktElemPage() = f.seite;
        zeige();
        EXPECT_EQ(table->aktElemPage(), f.erwarteteSeite);
        EXPECT_EQ(werte(), f.werte);
        // The header row exists even when there are no elements.
        ASSERT_TRUE(kopf());
        EXPECT_EQ(kopf()->lbl->text(), QStringLiteral("Kopf"));
        EXPECT_EQ(sichtbar(table->getLblElemNrn()), !f.label.isEmpty());
        if (!f.label.isEmpty()) {
            EXPECT_EQ(table->getLblElemNrn()->text(), f.label);
        }
        EXPECT_EQ(sichtbar(table->getPnlElemZurueck()), f.zurueck);
        EXPECT_EQ(sichtbar(table->getPnlElemVor()), f.vor);
        // The cases share one fixture, so each has to leave it empty: numbers, widgets and
        // services are all set up anew by the next baue.
        zahlen.clear();
        host.reset();
        env.beendeDienste();
    }
}

TEST_F(Tabelle, NumbersRowsAcrossPagesAndColoursStartWithTheHeader) {
    baue(4, 9);
    table->pnlPagesChange(true);
    EXPECT_EQ(werte(), (QList<int>{4, 5, 6, 7}));
    // The second page starts at 1 * 4 + 0 = 4, so numbering doesn't restart on each page.
    EXPECT_EQ(zeilen().first()->getModalNr(), 4);
    // The header row takes the grey, so the first data row is white and the second grey again.
    EXPECT_EQ(kopf()->getFarbe(), bgrFarbe(0xE6E6E6));
    EXPECT_EQ(zeilen().first()->getFarbe(), QColor(Qt::white));
    EXPECT_EQ(zeilen().at(1)->getFarbe(), bgrFarbe(0xE6E6E6));
    EXPECT_EQ(table->getLblElemHeadline()->text(), QStringLiteral("Zahlen Liste"));
    // Two steps back from page 1: the second finds nothing before page 0 and stays there.
    table->pnlPagesChange(false);
    table->pnlPagesChange(false);
    EXPECT_EQ(table->aktElemPage(), 0);
}

TEST_F(Tabelle, RowsBuiltBeforeTheTableIsShownKeepTheHeaderRowCollapsed) {
    baue(4, 3, false, false);
    host->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(kopf());
    EXPECT_FALSE(kopf()->isActivated());
    EXPECT_TRUE(kopf()->detail->isHidden());
    // The height shows that the row is truly closed up, not just that its detail part is hidden.
    EXPECT_EQ(kopf()->height(), kopf()->oben->height());
    // The last row of the page is the expanded one, right below the header row.
    EXPECT_TRUE(zeilen().last()->isActivated());
    // One pixel is left free between neighbouring rows.
    EXPECT_EQ(zeilen().first()->y(), kopf()->y() + kopf()->height() + 1);
}

TEST_F(Tabelle, DeletingTheLastRowOfTheLastPageGoesBackAPage) {
    baue(4, 9);
    table->aktElemPage() = 2;
    zeige();
    ASSERT_EQ(werte(), QList<int>{8});
    // Eight numbers are left, which fill two pages, so page 2 no longer exists and the table shows
    // page 1.
    zeilen().first()->imgDeleteClick();
    EXPECT_EQ(table->aktElemPage(), 1);
    EXPECT_EQ(werte(), (QList<int>{4, 5, 6, 7}));

    // Deleting on the first page keeps the page; the rows are rebound to the following elements.
    table->aktElemPage() = 0;
    zeige();
    // The second row holds 1. Once it is gone, 4 moves up from the next page to fill the fourth
    // place.
    zeilen().at(1)->imgDeleteClick();
    EXPECT_EQ(werte(), (QList<int>{0, 2, 3, 4}));
    EXPECT_EQ(table->aktElemPage(), 0);
}

TEST_F(Tabelle, ARowDeletedByItsOwnClickIsParkedNotFreed) {
    baue(4, 3);
    QPointer<TZahlZeile> geklickt = zeilen().last();
    // The deletion runs inside a method of the very row that is dropped. Freeing it there would
    // destroy the object while its code is still running, so it is hidden, detached and handed to
    // the collector.
    geklickt->imgDeleteClick();
    EXPECT_EQ(werte(), (QList<int>{0, 1}));
    ASSERT_TRUE(geklickt);
    EXPECT_TRUE(geklickt->isHidden());
    EXPECT_EQ(geklickt->parentWidget(), nullptr);
    EXPECT_TRUE(table->getGarbageCollector()->enthaelt(geklickt));
    EXPECT_FALSE(geklickt->nichtsVeraendern);
    // Carries out pending deleteLater calls at once. That the row survives shows it wasn't even
    // marked for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(geklickt);
    // Freed with the table.
    host.reset();
    EXPECT_FALSE(geklickt);
}

TEST_F(Tabelle, TheCollectorFreesOnlyBeyondItsLimitAndNeverAtOnce) {
    TQuiranGarbageCollector gc;
    QList<QPointer<QWidget>> formen;
    for (int i = 0; i < 4; ++i) {
        auto* w = new QWidget;
        formen.append(w);
        // With a limit of 2, four additions leave three forms: the count may stand one above the
        // limit, and only the oldest is given up.
        gc.addNewForm(w, 2);
    }
    EXPECT_EQ(gc.count(), 3);
    // The first one is pushed out, but is freed only when the event loop gets to it.
    EXPECT_TRUE(formen.first());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(formen.first());
    EXPECT_TRUE(formen.at(1));
}

TEST_F(Tabelle, AddingJumpsToTheLastPageAndExpandsTheLastRow) {
    baue(4, 8);
    // Eight rows fill two pages exactly, so the ninth opens page 2 and stands there alone.
    table->imgAddElementClick();
    EXPECT_EQ(table->aktElemPage(), 2);
    EXPECT_EQ(werte(), QList<int>{8});
    EXPECT_TRUE(zeilen().last()->isActivated());

    table->aktElemPage() = 0;
    zeige();
    const auto z = zeilen();
    EXPECT_TRUE(z.last()->isActivated());
    EXPECT_FALSE(z.first()->isActivated());
    // Opening a row closes the one that was open, and a second click on the same row closes it
    // again, leaving none expanded.
    z.first()->imgEditClick();
    EXPECT_TRUE(z.first()->isActivated());
    EXPECT_FALSE(z.last()->isActivated());
    EXPECT_GT(z.first()->height(), z.last()->height());
    z.first()->imgEditClick();
    EXPECT_FALSE(z.first()->isActivated());
    table->activateObjectNr(2);
    EXPECT_TRUE(z.at(2)->isActivated());
    // An index outside the page expands nothing and harms nothing.
    table->activateObjectNr(-1);
    table->activateObjectNr(17);
    for (auto* r : zeilen())
        EXPECT_FALSE(r->isActivated());
}

TEST_F(Tabelle, TheEditorShowsTheClickedRowAloneExpandedWithoutDelete) {
    // In this mode the rows in the list stay collapsed, since their details are edited in the
    // dialog.
    baue(4, 6, true);
    QCoreApplication::processEvents();
    TZahlZeile* geklickt = zeilen().at(1);
    EXPECT_FALSE(geklickt->isActivated());
    TfrmMainRadGridElementModal dlg(host.get(), {-999, QStringLiteral("Zahl")},
                                    {-999, QStringLiteral("Eine")});
    // Has the dialog show the element of the clicked row in a table of its own, with a new row
    // object instead of the clicked one.
    dlg.bindeZeile(geklickt);
    dlg.show();
    QCoreApplication::processEvents();
    const auto imEditor = TfrmQuiranRadGridElement::elementZeilen(dlg.getTable()->getPnlElementlist());
    ASSERT_EQ(imEditor.size(), 1);
    auto* z = static_cast<TZahlZeile*>(imEditor.first());
    EXPECT_EQ(z->wert(), 1);
    // The row keeps its number from the full list, although it is the only one in the editor.
    EXPECT_EQ(z->getModalNr(), 1);
    EXPECT_TRUE(z->isActivated());
    EXPECT_FALSE(z->getPnlDelete()->isVisibleTo(z));
    EXPECT_EQ(dlg.getHeadline(), QStringLiteral("Zahl"));
    const int vorher = refreshs;
    // OK must call the refresh of the clicked row exactly once, so that the list behind the dialog
    // can follow the edit.
    dlg.getBtnOK()->click();
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_EQ(refreshs, vorher + 1);
    EXPECT_TRUE(dialogButtonClicked);
    // This flag outlives the test, so it is cleared for those that run after it.
    dialogButtonClicked = false;
}

// ---------------------------------------------------------------------------------------------------

class TTestDialog : public TQuiranModalForm {
public:
    // The size set here is that of the bare content; FormCreate later adds the frame around it.
    TTestDialog(QWidget* owner, bool cancel, QSize groesse = {200, 100}) : TQuiranModalForm(owner, cancel) {
        edt = new QLineEdit(this);
        edt->setGeometry(10, 10, 100, 21);
        resize(groesse);
    }
    void initTranslation() override { setHeadline(QStringLiteral("Test")); }
    void uebernehmeEingaben() override { ++uebernommen; }
    // Counts how often the dialog asks before closing and answers with darf, so a test can refuse
    // the closing.
    bool darfSchliessen() override {
        ++gefragt;
        return darf;
    }
    QLineEdit* edt;
    int uebernommen = 0;
    int gefragt = 0;
    bool darf = true;
};

class Dialogbasis : public ::testing::Test {
protected:
    void SetUp() override {
        env.starteDienste();
        rahmen.resize(900, 700);
        rahmen.show();
        // The overlay takes its parent and size from this frame. TearDown withdraws the pointer
        // before the member rahmen is destroyed.
        setHauptRahmen(&rahmen);
    }
    void TearDown() override { setHauptRahmen(nullptr); }
    TQuiranTestUmgebung env;
    QWidget rahmen;
};

TEST_F(Dialogbasis, APressOnTheOverlayCancelsOrAppliesAsTheDialogAllows) {
    struct Fall {
        bool canCancel;
        bool darf;
        Qt::MouseButton knopf;
        bool offen;
        int ergebnis;
        int uebernommen;
    };
    // A left press cancels if cancelling is allowed; otherwise it acts like OK, provided
    // darfSchliessen agrees. Other results also read mrCancel while the dialog is still open, so
    // offen is what tells a refusal from a real cancel.
    const Fall faelle[] = {
        {true, true, Qt::LeftButton, false, mrCancel, 0},  {false, true, Qt::LeftButton, false, mrOk, 1},
        {false, false, Qt::LeftButton, true, mrCancel, 0}, {true, true, Qt::RightButton, true, mrCancel, 0},
        {false, true, Qt::RightButton, true, mrCancel, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "cancel " << f.canCancel << " darf " << f.darf << " knopf " << f.knopf);
        // Declared outside the inner block to outlive the dialog. The overlay is a child of
        // rahmen, so the check after the block proves that the dialog takes it along and doesn't
        // leave it lying over the frame.
        QPointer<TfrmMainModalTransparency> overlay;
        {
            TTestDialog dlg(&rahmen, f.canCancel);
            dlg.darf = f.darf;
            dlg.show();
            QCoreApplication::processEvents();
            overlay = dlg.getTransparency();
            ASSERT_TRUE(overlay);
            EXPECT_EQ(overlay->parentWidget(), &rahmen);
            EXPECT_EQ(overlay->geometry(), rahmen.rect());
            EXPECT_TRUE(overlay->isVisible());
            QTest::mouseClick(overlay, f.knopf, {}, QPoint(5, 5));
            EXPECT_EQ(dlg.isVisible(), f.offen);
            EXPECT_EQ(dlg.result(), f.ergebnis);
            EXPECT_EQ(dlg.uebernommen, f.uebernommen);
        }
        EXPECT_FALSE(overlay);
    }
}

TEST_F(Dialogbasis, ConfirmingOnTheOverlayTakesTheValueStillTypedIntoAField) {
    TTestDialog dlg(&rahmen, false);
    QString genommen;
    // The handler refers to bindungen itself, which is fine because it is called only once the
    // object is complete.
    TQuiranEingabeBindungen bindungen(&dlg, [&](QObject* c) {
        t_DialogueForPermission d;
        bindungen.uebernimm(c, false, d);
    });
    bindungen.bindeText(
        dlg.edt, [] { return QString(); },
        [&](const QString& text, bool) {
            genommen = text;
            // The typed value has to arrive before the dialog asks whether it may close, or that
            // question would be decided on the old value.
            EXPECT_EQ(dlg.gefragt, 0);
            return keinDialog;
        });
    dlg.show();
    dlg.activateWindow();
    // Typed keys and changes of focus need an active window, so the test waits for it before
    // setting the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.edt->setFocus();
    QTest::keyClicks(dlg.edt, QStringLiteral("Nord"));
    QTest::mouseClick(dlg.getTransparency(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(genommen, QStringLiteral("Nord"));
    EXPECT_EQ(dlg.result(), mrOk);
}

// Unlike a press on the overlay, the close image cancels even where cancelling is switched off,
// without asking darfSchliessen and without taking over inputs.
TEST_F(Dialogbasis, TheCloseImageCancelsAlsoWithoutCancelling) {
    TTestDialog dlg(&rahmen, false);
    dlg.show();
    QCoreApplication::processEvents();
    auto* zu = dlg.findChild<QLabel*>(QStringLiteral("imgClose"));
    ASSERT_TRUE(zu);
    QTest::mouseClick(zu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrCancel);
    EXPECT_EQ(dlg.uebernommen, 0);
    EXPECT_EQ(dlg.gefragt, 0);
}

TEST_F(Dialogbasis, FrameAroundTheStoredControlsAndAnOversizedContentIsCut) {
    TTestDialog klein(&rahmen, true);
    klein.FormCreate();
    // The content of 200 x 100 gains 2 in width and 2 + 30 + 30 in height, which makes 202 x 162.
    EXPECT_EQ(klein.size(), QSize(202, 100 + 2 + 30 + 30));
    // The field moves into the content panel but keeps its position there, so the stored layout
    // stays valid.
    EXPECT_EQ(klein.edt->parentWidget(), klein.getPnlContent());
    EXPECT_EQ(klein.edt->pos(), QPoint(10, 10));
    EXPECT_EQ(klein.getBtnOK()->text(), QStringLiteral("OK"));

    TTestDialog gross(&rahmen, true, {3000, 3000});
    gross.FormCreate();
    // Only the dialog is limited to the design size. The content keeps its 3000 x 3000, and what
    // lies beyond the edge is cut.
    EXPECT_EQ(gross.width(), scaledDesignWidth());
    EXPECT_EQ(gross.height(), scaledDesignHeight());
    EXPECT_EQ(gross.getPnlContent()->size(), QSize(3000, 3000));
}

TEST(KopfZug, StaysInsideTheOverlaySnappingToTheFirstCrossedEdge) {
    const QRect overlay(100, 100, 800, 600);
    const QRect dialog(200, 200, 200, 100);
    struct Fall {
        QPoint neu;
        QPoint erwartet;
    };
    // The dialog measures 200 x 100, so its corner may go from 100 to 700 in x and from 100 to 600
    // in y, limits included. Crossing an edge snaps to it and drops the other movement: {50, 260}
    // gives {100, 200}, with y back at its old value. For {50, 50} the left edge is taken before
    // the top one.
    const Fall faelle[] = {
        {{250, 260}, {250, 260}}, {{50, 260}, {100, 200}}, {{250, 50}, {200, 100}},  {{750, 260}, {700, 200}},
        {{250, 650}, {200, 600}}, {{50, 50}, {100, 200}},  {{700, 600}, {700, 600}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(begrenzeKopfZug(overlay, dialog, f.neu), f.erwartet) << f.neu.x() << "," << f.neu.y();
}

} // namespace
