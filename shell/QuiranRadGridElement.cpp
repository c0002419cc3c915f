#include "shell/QuiranRadGridElement.h"

#include "shell/QuiranStandardForm.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

TQuiranGarbageCollector::~TQuiranGarbageCollector() {
    for (auto& p : eintraege)
        delete p.data();
}

void TQuiranGarbageCollector::addNewElement(QObject* obj, int cMaxElementsInCollector) {
    while (int(eintraege.size()) > cMaxElementsInCollector) {
        // Later, not now: the oldest row may be the one whose click started this rebuild.
        if (QObject* alt = eintraege.front().data())
            alt->deleteLater();
        eintraege.erase(eintraege.begin());
    }
    eintraege.emplace_back(obj);
}

void TQuiranGarbageCollector::addNewForm(QWidget* frm, int cMaxElementsInCollector) {
    if (!frm)
        return;
    addNewElement(frm, cMaxElementsInCollector);
    frm->hide();
    frm->setParent(nullptr);
}

void TQuiranGarbageCollector::leere() {
    // Taken out first: a row freed here must not find itself in the list while it goes.
    std::vector<QPointer<QObject>> weg;
    weg.swap(eintraege);
    for (auto& p : weg)
        delete p.data();
}

bool TQuiranGarbageCollector::enthaelt(const QObject* obj) const {
    for (const auto& p : eintraege)
        if (p.data() == obj)
            return true;
    return false;
}

std::function<void(TfrmQuiranRadGridElement*)>& TfrmQuiranRadGridElement::modalEditorOeffner() {
    static std::function<void(TfrmQuiranRadGridElement*)> oeffner;
    return oeffner;
}

TfrmQuiranRadGridElement::TfrmQuiranRadGridElement(QWidget* AOwner) : QWidget(AOwner) {
    setAutoFillBackground(true);
    setzeFarbe(0xF3F3F3);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    move(-500, -500);
}

void TfrmQuiranRadGridElement::setModalElements(QWidget*, const QList<void*>&, t_MChangedPnlHeight,
                                                t_MDeleteElement, t_MRefreshGesamtansicht, int&, int,
                                                TQuiranGarbageCollector*) {}

QColor TfrmQuiranRadGridElement::getFarbe() const {
    return bgrFarbe(farbe);
}

void TfrmQuiranRadGridElement::setzeFarbe(quint32 f) {
    farbe = f;
    QPalette p = palette();
    p.setColor(QPalette::Window, bgrFarbe(f));
    setPalette(p);
}

void TfrmQuiranRadGridElement::fillStandardFields(void* elem, int nummer, bool modal, bool modalWennKlick,
                                                  QWidget* detail, QWidget* oben, QWidget* headerImage,
                                                  QLabel* deleteImg, QLabel* editImg, QWidget* loeschen,
                                                  QWidget* bearbeiten, TQuiranStandardForm* parentForm,
                                                  bool withDeleteImg, t_MRefreshGesamtansicht refresh,
                                                  t_MDeleteElement del, t_MChangedPnlHeight hoehe) {
    pnlElement = detail;
    pnlTop = oben;
    imgDelete = deleteImg;
    imgEdit = editImg;
    pnlDelete = loeschen;
    pnlEdit = bearbeiten;
    isModal = modal;
    showModalIfClicked = modalWennKlick;
    element = elem;
    nr = nummer;
    MRefreshGesamtansicht = std::move(refresh);
    MDeleteElement = std::move(del);
    MChangePnlHeight = std::move(hoehe);
    nichtsVeraendern = false;
    frmParentStandardForm = parentForm;
    TQuiranStandardForm::setzeStandardeigenschaften(this, parentForm);
    for (QWidget* w : {static_cast<QWidget*>(imgEdit), pnlTop, static_cast<QWidget*>(imgDelete)})
        if (w) {
            w->removeEventFilter(this);
            w->installEventFilter(this);
        }
    if (pnlEdit)
        pnlEdit->setVisible(!isElementAHeader());
    if (pnlDelete)
        pnlDelete->setVisible(!isElementAHeader() && withDeleteImg && !isModal);
    if (headerImage)
        headerImage->setVisible(isElementAHeader());
    if (pnlElement && pnlTop)
        pnlElement->move(pnlElement->x(), pnlTop->y() + pnlTop->height() + 5);
    for (QWidget* w : {pnlEdit, pnlDelete})
        if (w && w->parentWidget())
            w->move(w->x(), (w->parentWidget()->height() - w->height()) / 2);
    zeichneIcons();
    aktualisiere();
}

bool TfrmQuiranRadGridElement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgDelete) {
            imgDeleteClick();
            return true;
        }
        if (watched == imgEdit || watched == pnlTop) {
            imgEditClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmQuiranRadGridElement::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown before its page binds it anew: nothing of the project before is read.
    if (isElementVergangen())
        return;
    if (firstShow) {
        TQuiranStandardForm::nudgeControls(this, false);
        if (isModal)
            setActive(true, true);
        passeHoeheAn(false);
        initTranslation();
    }
    aktualisiere();
    refreshLayout();
    if (x() != 1)
        move(1, y());
    firstShow = false;
}

void TfrmQuiranRadGridElement::passeHoeheAn(bool update) {
    if (pnlElement)
        pnlElement->setVisible(activated);
    const int obenUnten = pnlTop ? pnlTop->y() + pnlTop->height() : 0;
    int h = obenUnten;
    if (activated && pnlElement)
        h = pnlElement->y() + pnlElement->height() + (pnlElement->y() - obenUnten);
    resize(width(), h);
    if (update && !firstShow)
        arrangeElements(parentWidget(), false);
}

void TfrmQuiranRadGridElement::setActive(bool active, bool update) {
    if (isElementAHeader() || (showModalIfClicked && !isModal))
        activated = false;
    else if (isModal)
        activated = true;
    else
        activated = active;
    if (!(isModal && !firstShow))
        passeHoeheAn(update);
}

void TfrmQuiranRadGridElement::updateGesamtansicht() {
    aktualisiere();
    if (MRefreshGesamtansicht)
        MRefreshGesamtansicht();
}

void TfrmQuiranRadGridElement::imgEditClick() {
    if (isElementVergangen())
        return;
    if (firstShow || (!isElementAHeader() && !showModalIfClicked && !isModal)) {
        const bool war = activated;
        if (QWidget* liste = parentWidget())
            for (QObject* o : liste->children())
                if (auto* z = qobject_cast<TfrmQuiranRadGridElement*>(o); z && z->activated)
                    z->setActive(false, true);
        activated = (isElementAHeader() || showModalIfClicked) ? false : !war;
        passeHoeheAn(true);
    } else if (showModalIfClicked && !isModal) {
        if (modalEditorOeffner())
            modalEditorOeffner()(this);
    }
}

void TfrmQuiranRadGridElement::imgDeleteClick() {
    nichtsVeraendern = true;
    if (MDeleteElement)
        MDeleteElement(nr);
    nichtsVeraendern = false;
}

void TfrmQuiranRadGridElement::zeichneIcons() {
    auto bild = [this](QLabel* ziel, const QString& datei) {
        if (!ziel)
            return;
        QImage img = ladeBild(QStringLiteral("gui/"), datei).convertToFormat(QImage::Format_RGB32);
        const QRgb schluessel = bgrFarbe(FARBE_ICON_SCHLUESSEL).rgb();
        const QRgb neu = bgrFarbe(farbe).rgb();
        for (int y = 0; y < img.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((zeile[x] & 0xFFFFFF) == (schluessel & 0xFFFFFF))
                    zeile[x] = neu;
        }
        ziel->setPixmap(QPixmap::fromImage(img));
    };
    if (!isElementAHeader()) {
        bild(imgEdit, QStringLiteral("editElement.png"));
        bild(imgDelete, QStringLiteral("deleteElement.png"));
    }
}

void TfrmQuiranRadGridElement::deleteAllElements(QWidget* pnlElementList) {
    if (!pnlElementList)
        return;
    const QObjectList kinder = pnlElementList->children();
    for (QObject* o : kinder)
        if (auto* z = qobject_cast<TfrmQuiranRadGridElement*>(o))
            delete z;
}

void TfrmQuiranRadGridElement::entferneZeilen(QWidget* pnlElementList,
                                              TQuiranGarbageCollector* garbageCollector) {
    deleteAllElements(pnlElementList);
    if (garbageCollector)
        garbageCollector->leere();
}

void TfrmQuiranRadGridElement::setBackground(QWidget* pnl, bool radial, bool justOneSide, bool onBottom) {
    if (!pnl)
        return;
    pnl->setAutoFillBackground(true);
    QPalette p = pnl->palette();
    p.setColor(QPalette::Window, bgrFarbe(FARBE_RAHMEN));
    pnl->setPalette(p);
    TQuiranStandardForm::setPanelBackground(pnl, FARBE_RAHMEN, radial, justOneSide, onBottom);
}

QList<TfrmQuiranRadGridElement*> TfrmQuiranRadGridElement::elementZeilen(QWidget* pnlElementList) {
    QList<TfrmQuiranRadGridElement*> r;
    if (pnlElementList)
        for (QObject* o : pnlElementList->children())
            if (auto* z = qobject_cast<TfrmQuiranRadGridElement*>(o); z && !z->isElementAHeader())
                r.append(z);
    return r;
}

int TfrmQuiranRadGridElement::korrigiereSeite(int startWithPage, int elementsPerPage, int anzahl) {
    if (elementsPerPage < 1)
        elementsPerPage = 1;
    if (startWithPage < 0)
        startWithPage = 0;
    if (qint64(elementsPerPage) * startWithPage >= anzahl)
        startWithPage = anzahl > 0 ? (anzahl - 1) / elementsPerPage : 0;
    return startWithPage;
}

void TfrmQuiranRadGridElement::arrangeElements(QWidget* pnlElementList, bool activateLast) {
    if (!pnlElementList)
        return;
    QList<TfrmQuiranRadGridElement*> zeilen;
    TfrmQuiranRadGridElement* kopf = nullptr;
    for (QObject* o : pnlElementList->children())
        if (auto* z = qobject_cast<TfrmQuiranRadGridElement*>(o); z && z->isElementAHeader()) {
            kopf = z;
            break;
        }
    if (kopf)
        zeilen.append(kopf);
    const QList<TfrmQuiranRadGridElement*> elemente = elementZeilen(pnlElementList);
    zeilen += elemente;
    int oben = 1;
    int k = 0;
    TfrmQuiranRadGridElement* letzte = nullptr;
    for (TfrmQuiranRadGridElement* z : zeilen) {
        ++k;
        z->move(z->x(), oben);
        // The header row too: it is never expanded, also when it has not been shown yet.
        if (activateLast && z->activated)
            z->setActive(false, false);
        oben = z->y() + z->height();
        z->resize(pnlElementList->width() - 2 * z->x(), z->height());
        const quint32 f = (k % 2 == 1) ? FARBE_ZEILE_UNGERADE : FARBE_ZEILE_GERADE;
        if (f != z->farbe) {
            z->setzeFarbe(f);
            z->changedColor();
            z->zeichneIcons();
        }
        if (z == kopf)
            oben += 1;
        letzte = z;
    }
    if (activateLast && !elemente.isEmpty()) {
        TfrmQuiranRadGridElement* z = elemente.last();
        const int vorher = z->height();
        z->setActive(true, false);
        oben += z->height() - vorher;
    }
    pnlElementList->resize(pnlElementList->width(), oben + 1);
    if (letzte && letzte->MChangePnlHeight)
        letzte->MChangePnlHeight();
}

TQuiranStandardForm* TfrmQuiranRadGridElement::getParentStandardForm(QWidget* ctrl) {
    for (QWidget* w = ctrl; w; w = w->parentWidget())
        if (auto* s = qobject_cast<TQuiranStandardForm*>(w))
            return s;
    return nullptr;
}
