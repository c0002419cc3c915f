#include "shell/wndQuiranMainRadGridTable.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranStandardForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>

namespace {
QLabel* bild(QWidget* parent, const QString& name, const QString& datei, bool gestreckt) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setScaledContents(gestreckt);
    l->setPixmap(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), datei)));
    return l;
}

QWidget* panel(QWidget* parent, const QString& name) {
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    return p;
}
} // namespace

TfrmMainRadGridTable::TfrmMainRadGridTable(QWidget* parent)
    : QWidget(parent), garbageCollector(std::make_unique<TQuiranGarbageCollector>()) {
    setObjectName(QStringLiteral("frmRadGridTable"));
    setFont(standardSchrift(9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, bgrFarbe(FARBE_SEITE));
    setPalette(p);
    resize(428, 336);

    pnlTableHead = panel(this, QStringLiteral("pnlTableHead"));
    Image1 = bild(pnlTableHead, QStringLiteral("Image1"), QStringLiteral("tabelleKopf.jpg"), true);
    lblElemHeadline = new QLabel(pnlTableHead);
    lblElemHeadline->setObjectName(QStringLiteral("lblElemHeadline"));
    lblElemHeadline->setFont(standardSchrift(10, true));
    lblElemNrn = new QLabel(pnlTableHead);
    lblElemNrn->setObjectName(QStringLiteral("lblElemNrn"));
    lblElemNrn->hide();
    pnlElemZurueck = panel(pnlTableHead, QStringLiteral("pnlElemZurueck"));
    imgElemZurueck =
        bild(pnlElemZurueck, QStringLiteral("imgElemZurueck"), QStringLiteral("elemZurueck.png"), true);
    pnlElemVor = panel(pnlTableHead, QStringLiteral("pnlElemVor"));
    imgElemVor = bild(pnlElemVor, QStringLiteral("imgElemVor"), QStringLiteral("elemVor.png"), true);
    for (QWidget* w : {pnlElemZurueck, pnlElemVor}) {
        w->resize(20, 20);
        w->setCursor(Qt::PointingHandCursor);
        w->hide();
        w->installEventFilter(this);
    }
    for (QLabel* l : {imgElemZurueck, imgElemVor}) {
        l->setGeometry(0, 0, 20, 20);
        l->installEventFilter(this);
    }

    pnlElementlist = panel(this, QStringLiteral("pnlElementlist"));
    pnlAddErzeuger = panel(this, QStringLiteral("pnlAddErzeuger"));
    Image2 = bild(pnlAddErzeuger, QStringLiteral("Image2"), QStringLiteral("tabelleFuss.jpg"), true);
    pnlAddElement = panel(pnlAddErzeuger, QStringLiteral("pnlAddElement"));
    imgAddElement =
        bild(pnlAddElement, QStringLiteral("imgAddElement"), QStringLiteral("addElement.png"), true);
    imgAddElement->setGeometry(0, 0, 18, 18);
    pnlAddElement->setGeometry(10, 5, 18, 18);
    lblAddElement = new QLabel(pnlAddErzeuger);
    lblAddElement->setObjectName(QStringLiteral("lblAddElement"));
    for (QWidget* w : {static_cast<QWidget*>(imgAddElement), static_cast<QWidget*>(lblAddElement)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    pnlAddErzeuger->resize(width(), 29);
    // Framed at once: the bottom band's frame line adds a pixel to it, and whoever sizes its panel to the
    // table before the table is first shown must already count that pixel, or the line is cut off.
    TQuiranStandardForm::setPanelBackground(pnlTableHead, FARBE_RAHMEN, true, true, false);
    TQuiranStandardForm::setPanelBackground(pnlAddErzeuger, FARBE_RAHMEN, true, true, true);
    ordneAn();
    if (!TfrmQuiranRadGridElement::modalEditorOeffner())
        installiereRadGridEditor();
}

TfrmMainRadGridTable::~TfrmMainRadGridTable() = default;

void TfrmMainRadGridTable::fillFields(QWidget* pnlParent, const t_LocalizedString& headline,
                                      const t_LocalizedString& addText, int proSeite,
                                      t_MRefreshGesamtansicht refreshAll, t_MRefreshGesamtansicht refreshList,
                                      t_MRefreshGesamtansicht add, bool withAddBtn, bool withBottomLine) {
    if (pnlParent) {
        setParent(pnlParent);
        move(0, 0);
        resize(pnlParent->width(), height());
    }
    lclHeadline = headline;
    lclAddElement = addText;
    maxElementsPerPage = std::max(1, proSeite);
    MRefreshAll = std::move(refreshAll);
    MRefreshList = std::move(refreshList);
    MAddElement = std::move(add);
    if (!withAddBtn) {
        pnlAddElement->hide();
        lblAddElement->hide();
        pnlAddErzeuger->setCursor(Qt::ArrowCursor);
    }
    // Without the add row the band is a narrow foot, its frame line included.
    if (!withBottomLine)
        pnlAddErzeuger->resize(pnlAddErzeuger->width(), FUSS_OHNE_ZEILE);
    ordneAn();
    setVisible(true);
}

void TfrmMainRadGridTable::ordneAn() {
    const int w = width();
    // The band and add-row pictures leave the frame lines free.
    const int rand = 1;
    pnlTableHead->setGeometry(0, 0, w, 36);
    Image1->setGeometry(rand, rand, w - 2 * rand, 36 - rand);
    lblElemHeadline->adjustSize();
    lblElemHeadline->move(18, (36 - lblElemHeadline->height()) / 2);
    pnlElemVor->move(w - 10 - 20, 8);
    pnlElemZurueck->move(w - 10 - 20 - 90 - 20, 8);
    lblElemNrn->adjustSize();
    const int mitte = (pnlElemZurueck->x() + 20 + pnlElemVor->x()) / 2;
    lblElemNrn->move(mitte - lblElemNrn->width() / 2, (36 - lblElemNrn->height()) / 2);
    pnlElementlist->setGeometry(0, 36, w, pnlElementlist->height());
    pnlAddErzeuger->setGeometry(0, pnlElementlist->y() + pnlElementlist->height() - 1, w,
                                pnlAddErzeuger->height());
    Image2->setGeometry(rand, 0, w - 2 * rand, pnlAddErzeuger->height() - rand);
    lblAddElement->adjustSize();
    lblAddElement->move(36, (pnlAddErzeuger->height() - lblAddElement->height()) / 2);
}

void TfrmMainRadGridTable::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstShow) {
        TQuiranStandardForm::setzeStandardeigenschaften(this);
        // The rows were shown before the table and set their looks then: a row's own colour (a marked
        // row of the short overview) is set again over the standard ones.
        for (TfrmQuiranRadGridElement* z : TfrmQuiranRadGridElement::elementZeilen(pnlElementlist))
            z->aktualisiere();
    }
    move(0, 0);
    if (parentWidget())
        resize(parentWidget()->width(), height());
    ordneAn();
    if (firstShow) {
        bool imDialog = false;
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            imDialog = imDialog || qobject_cast<TQuiranModalForm*>(w);
        if (imDialog)
            TQuiranStandardForm::nudgeControls(this, true);
    }
    firstShow = false;
}

void TfrmMainRadGridTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A page that gains or loses a scroll bar changes the table's width after it was shown: the band, the
    // list and its rows follow.
    if (event->oldSize().width() == width())
        return;
    ordneAn();
    TfrmQuiranRadGridElement::arrangeElements(pnlElementlist, false);
}

bool TfrmMainRadGridTable::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == pnlElemVor || watched == imgElemVor) {
            pnlPagesChange(true);
            return true;
        }
        if (watched == pnlElemZurueck || watched == imgElemZurueck) {
            pnlPagesChange(false);
            return true;
        }
        if (watched == imgAddElement || watched == lblAddElement) {
            imgAddElementClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMainRadGridTable::initTranslation() {
    QString text = headlineAlternative;
    if (text.isEmpty())
        text = getLocalizedTextRec(lclHeadline).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    lblElemHeadline->setText(text);
    lblAddElement->setText(getLocalizedTextRec(lclAddElement));
    aktElemPageNr = 0;
    TfrmQuiranRadGridElement::deleteAllElements(pnlElementlist);
    ordneAn();
}

void TfrmMainRadGridTable::setHeadline(const QString& headline) {
    headlineAlternative = headline;
    lblElemHeadline->setText(headline);
    ordneAn();
}

void TfrmMainRadGridTable::refreshList(int anzahl) {
    const bool mehr = anzahl > maxElementsPerPage;
    auto setze = [](QWidget* w, bool sichtbar) {
        if (w->isVisibleTo(w->parentWidget()) != sichtbar)
            w->setVisible(sichtbar);
    };
    setze(pnlElemZurueck, mehr && aktElemPageNr > 0);
    setze(pnlElemVor, mehr && qint64(aktElemPageNr + 1) * maxElementsPerPage < anzahl);
    setze(lblElemNrn, mehr);
    if (mehr) {
        lblElemNrn->setText(QStringLiteral("%1 %2 %3 %4")
                                .arg(getLocalizedText(834, QStringLiteral("Page")))
                                .arg(aktElemPageNr + 1)
                                .arg(getLocalizedText(1003, QStringLiteral("of")))
                                .arg((anzahl - 1) / maxElementsPerPage + 1));
        ordneAn();
    }
}

void TfrmMainRadGridTable::pnlPagesChange(bool forward) {
    if (forward)
        ++aktElemPageNr;
    else if (aktElemPageNr > 0)
        --aktElemPageNr;
    TSanduhr sanduhr;
    if (MRefreshList)
        MRefreshList();
}

TfrmQuiranRadGridElement* TfrmMainRadGridTable::addElement(int anzahl, bool ermittleLetztesElement) {
    aktElemPageNr = anzahl > 0 ? (anzahl - 1) / maxElementsPerPage : 0;
    if (MRefreshAll)
        MRefreshAll();
    if (!ermittleLetztesElement)
        return nullptr;
    TfrmQuiranRadGridElement* letzte = nullptr;
    for (TfrmQuiranRadGridElement* z : TfrmQuiranRadGridElement::elementZeilen(pnlElementlist))
        if (!letzte || z->y() >= letzte->y())
            letzte = z;
    return letzte;
}

void TfrmMainRadGridTable::imgAddElementClick() {
    TSanduhr sanduhr;
    if (MAddElement)
        MAddElement();
}

int TfrmMainRadGridTable::hoeheOhneZeilen() const {
    // The list's frame takes a pixel above and below its rows; the band overlaps its last pixel.
    return pnlElementlist->y() + 2 + pnlAddErzeuger->height() - 1;
}

void TfrmMainRadGridTable::setMaxElementsPerPage(int proSeite) {
    maxElementsPerPage = std::max(1, proSeite);
}

void TfrmMainRadGridTable::changedPnlHeight() {
    pnlAddErzeuger->move(0, pnlElementlist->y() + pnlElementlist->height() - 1);
    resize(width(), pnlAddErzeuger->y() + pnlAddErzeuger->height());
}

void TfrmMainRadGridTable::activateObjectNr(int nr) {
    const QList<TfrmQuiranRadGridElement*> zeilen = TfrmQuiranRadGridElement::elementZeilen(pnlElementlist);
    for (QObject* o : pnlElementlist->children())
        if (auto* z = qobject_cast<TfrmQuiranRadGridElement*>(o); z && z->isActivated())
            z->setActive(false, false);
    if (nr >= 0 && nr < zeilen.size())
        zeilen.at(nr)->setActive(true, true);
    else
        TfrmQuiranRadGridElement::arrangeElements(pnlElementlist, false);
}

// ---------------------------------------------------------------------------------------------------
// Modal element editor

TfrmMainRadGridElementModal::TfrmMainRadGridElementModal(QWidget* AOwner, const t_LocalizedString& headline,
                                                         const t_LocalizedString& tableHeadline)
    : TQuiranModalForm(AOwner, false), lclHeadline(headline), lclTableHeadline(tableHeadline) {
    pnlRadGrid = NeuesSteuerelement<QWidget>(this, "pnlRadGrid", {10, 10, 428, 100});
    resize(448, 120);
}

TfrmMainRadGridElementModal::~TfrmMainRadGridElementModal() = default;

void TfrmMainRadGridElementModal::initFormular() {
    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, lclTableHeadline, {-999, QString()}, 1, {}, [this] { zeigeListe(); }, {}, false, true);
    pnlContent->resize(pnlContent->width(), scxContent->viewport()->height());
}

void TfrmMainRadGridElementModal::initTranslation() {
    const QString text = getLocalizedTextRec(lclHeadline);
    setWindowTitle(text);
    setHeadline(text);
    if (frmRadGridTable)
        frmRadGridTable->initTranslation();
}

void TfrmMainRadGridElementModal::bindeZeile(TfrmQuiranRadGridElement* zeile) {
    FormCreate();
    oldHeight = pnlRadGrid->height();
    element = zeile;
    passeGroesseAn();
    objList = {zeile && !zeile->isElementVergangen() ? zeile->getObjElement() : nullptr};
    zeigeListe();
}

void TfrmMainRadGridElementModal::zeigeListe() {
    if (!element || !frmRadGridTable)
        return;
    element->setModalElements(
        frmRadGridTable->getPnlElementlist(), objList, [this] { passeGroesseAn(); }, [](int) {}, [] {},
        frmRadGridTable->aktElemPage(), 1, frmRadGridTable->getGarbageCollector());
    frmRadGridTable->refreshList(int(objList.size()));
    for (TfrmQuiranRadGridElement* z :
         TfrmQuiranRadGridElement::elementZeilen(frmRadGridTable->getPnlElementlist()))
        z->setModalNr(element->getModalNr());
}

void TfrmMainRadGridElementModal::passeGroesseAn() {
    if (!frmRadGridTable || !element)
        return;
    frmRadGridTable->move(0, 0);
    const int breite = element->width() + 2;
    pnlRadGrid->resize(breite, pnlRadGrid->height());
    frmRadGridTable->resize(breite, frmRadGridTable->height());
    frmRadGridTable->getPnlElementlist()->resize(breite, frmRadGridTable->getPnlElementlist()->height());
    frmRadGridTable->changedPnlHeight();
    pnlRadGrid->resize(breite, frmRadGridTable->height());
    oldHeight = pnlRadGrid->height() + 2 * pnlRadGrid->y();
    pnlContent->resize(breite + 2 * pnlRadGrid->x(), oldHeight);
    const int w = std::min(scaledDesignWidth(), pnlContent->width() + 2 * RAHMEN);
    const int h = std::min(scaledDesignHeight(), oldHeight + 2 * RAHMEN + KOPF_HOEHE + OK_HOEHE + FUSS_RAND);
    resize(w, h);
    TQuiranStandardForm::centeringOnMainForm(this, false);
}

void TfrmMainRadGridElementModal::kindOnShow() {
    if (frmRadGridTable)
        frmRadGridTable->move(0, 0);
}

void TfrmMainRadGridElementModal::uebernehmeEingaben() {
    if (element)
        element->updateGesamtansicht();
    dialogButtonClicked = true;
}

bool TfrmMainRadGridElementModal::openFormular(TfrmQuiranRadGridElement* element, QWidget* AOwner,
                                               const t_LocalizedString& lclHeadline,
                                               const t_LocalizedString& lclTableHeadline) {
    TfrmMainRadGridElementModal dlg(AOwner, lclHeadline, lclTableHeadline);
    dlg.bindeZeile(element);
    return dlg.zeigeModal() == mrOk;
}

void installiereRadGridEditor() {
    TfrmQuiranRadGridElement::modalEditorOeffner() = [](TfrmQuiranRadGridElement* zeile) {
        TfrmMainRadGridElementModal::openFormular(zeile, zeile->window(), zeile->getModalHeadline(),
                                                  zeile->getModalTableHeadline());
    };
}
