/*
 * Frames a dialog, darkens the window below it and runs it until the user answers. The constructor
 * lays the overlay; FormCreate, called by zeigeModal or at the latest by showEvent, moves the
 * controls the dialog class has placed into a scroll area, adds header and footer and then calls
 * the class's hooks. Two application-wide event filters divide the input: the overlay's holds back
 * keys meant for the window below, the dialog's takes the wheel and the header drags. OK and
 * cancel both end in done(), whose finished signal ends the event loop in zeigeModal.
 */
#include "shell/QuiranModalForm.h"

#include "foundation/QuiranTools.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

TSanduhr::TSanduhr() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TSanduhr::~TSanduhr() {
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------------
// Overlay

TfrmMainModalTransparency::TfrmMainModalTransparency(QWidget* rahmen) : QWidget(rahmen) {
    TSanduhr sanduhr;
    setObjectName(QStringLiteral("frmTransparency"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (rahmen) {
        setGeometry(rahmen->rect());
        show();
        raise();
    }
    qApp->installEventFilter(this);
}

TfrmMainModalTransparency::~TfrmMainModalTransparency() {
    qApp->removeEventFilter(this);
}

void TfrmMainModalTransparency::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The black leaves 63/255 of the picture below: a grey of 200 shows as about 49.
    p.fillRect(rect(), QColor(0, 0, 0, ALPHA));
}

void TfrmMainModalTransparency::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (beiDruck)
        beiDruck(event->button());
}

bool TfrmMainModalTransparency::eventFilter(QObject* watched, QEvent* event) {
    // The window below stays usable for the mouse only through the overlay; its keys wait for the
    // dialog to close.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: {
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* unten = parentWidget();
        // The dialog is a window of its own, so its keys pass. Without a parent, or for receivers
        // that are no widgets, nothing is held back.
        return w && unten && w->window() == unten->window();
    }
    default:
        return false;
    }
}

// With an overlay of 800 x 600 at 0,0 and a dialog of 300 x 200 now at 100,100, a move to -20,150
// gives 0,100 and one to 600,150 gives 500,100.
QPoint begrenzeKopfZug(const QRect& overlay, const QRect& dialog, const QPoint& neu) {
    // Only the first crossed edge is handled in one move; the other coordinate stays where it was.
    const int rechts = overlay.x() + overlay.width();
    const int unten = overlay.y() + overlay.height();
    if (neu.x() < overlay.x())
        return {overlay.x(), dialog.y()};
    if (neu.y() < overlay.y())
        return {dialog.x(), overlay.y()};
    if (neu.x() + dialog.width() > rechts)
        return {rechts - dialog.width(), dialog.y()};
    if (neu.y() + dialog.height() > unten)
        return {dialog.x(), unten - dialog.height()};
    return neu;
}

// ---------------------------------------------------------------------------------------------------
// Dialog base

TQuiranModalForm::TQuiranModalForm(QWidget* AOwner, bool canCancel)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint), canCancel(canCancel) {
    TSanduhr sanduhr;
    QWidget* unten = hauptRahmen();
    if (!unten && AOwner)
        unten = AOwner->window();
    frmTransparency = new TfrmMainModalTransparency(unten);
    frmTransparency->beiDruck = [this](Qt::MouseButton b) { overlayPress(b); };
    setObjectName(QStringLiteral("frmModal"));
}

TQuiranModalForm::~TQuiranModalForm() {
    TSanduhr sanduhr;
    qApp->removeEventFilter(this);
    // The overlay is a child of the window below, not of the dialog; left behind, it would keep
    // that window dark and its keys blocked. If the window has already deleted it, the QPointer is
    // null and nothing happens.
    delete frmTransparency.data();
}

void TQuiranModalForm::FormCreate() {
    if (gebaut)
        return;
    // Set before any work, so that a call of FormCreate from one of the hooks returns at once.
    gebaut = true;
    TSanduhr sanduhr;
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setAutoFillBackground(true);
    setResult(mrCancel);
    nichtsVeraendern = false;

    // This hook is the last chance to place controls directly on the dialog and to set the content
    // size; the frame does not exist yet, and setHeadline still has no effect.
    initFormularGroesse();
    inhaltGroesse = size();
    // Collected before the frame's own widgets are made, or the scroll area would be moved into
    // its own content.
    const QList<QWidget*> eigene = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);

    scxContent = new QScrollArea(this);
    scxContent->setObjectName(QStringLiteral("scxContent"));
    scxContent->setFrameShape(QFrame::NoFrame);
    scxContent->setWidgetResizable(false);
    QPalette weiss = scxContent->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    scxContent->setPalette(weiss);
    scxContent->setAutoFillBackground(true);
    scxContent->viewport()->setPalette(weiss);
    scxContent->viewport()->setAutoFillBackground(true);
    pnlContent = new QWidget;
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    pnlContent->setPalette(weiss);
    pnlContent->setAutoFillBackground(true);
    pnlContent->resize(inhaltGroesse);
    for (QWidget* w : eigene) {
        if (w->isWindow())
            continue;
        // A control that was never shown also counts as hidden; the second test singles out an
        // explicit hide(), and only that is kept.
        const bool versteckt = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // setParent() moves the control to 0,0 and hides it, so position and visibility are put
        // back afterwards.
        const QPoint p = w->pos();
        w->setParent(pnlContent);
        w->move(p);
        w->setVisible(!versteckt);
    }
    scxContent->setWidget(pnlContent);
    // Goes to the front of the list; controls registered from initFormular on come before it and
    // so get the wheel first.
    lstWheelControlling.prepend(scxContent);

    imgHeadBG = new QLabel(this);
    imgHeadBG->setObjectName(QStringLiteral("imgHeadBG"));
    imgHeadBG->setScaledContents(true);
    imgHeadBG->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("modalKopf.jpg"))));
    imgHeadBG->installEventFilter(this);
    imgHeadBG->lower();
    const QPixmap zu = QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("close.png")));
    const QPixmap zuHover =
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("close_hover.png")));
    imgClose = new THighlightImage(this);
    imgClose->setObjectName(QStringLiteral("imgClose"));
    imgClose->setPixmap(zu);
    imgCloseHover = new THighlightImage(this);
    imgCloseHover->setObjectName(QStringLiteral("imgCloseHover"));
    imgCloseHover->setPixmap(zuHover);
    imgCloseHover->hide();
    for (THighlightImage* b : {imgClose, imgCloseHover}) {
        b->resize(48, 20);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &THighlightImage::geklickt, this, [this] { imgClosePicClick(); });
    }
    verbindeHover(imgClose, imgCloseHover);
    lblHeadline = new QLabel(this);
    lblHeadline->setObjectName(QStringLiteral("lblHeadline"));
    QFont kopf = standardSchrift(10, true);
    TQuiranStandardForm::setHeaderFont(kopf, false);
    lblHeadline->setFont(kopf);
    QPalette hell = lblHeadline->palette();
    hell.setColor(QPalette::WindowText, Qt::white);
    lblHeadline->setPalette(hell);
    lblHeadline->installEventFilter(this);

    pnlFooter = new QWidget(this);
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setPalette(weiss);
    pnlFooter->setAutoFillBackground(true);
    btnOK = new TQuiranKnopf(pnlFooter);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });

    passeAnBildschirmAn();
    btnOK->setText(getLocalizedText(2776, QStringLiteral("OK")));
    initFormular();
    initTranslation();
    TQuiranStandardForm::setzeStandardeigenschaften(this);
    lblHeadline->setPalette(hell);
    // A wheel event goes to the child under the pointer, so a filter on the application is needed
    // to see it before that child does.
    qApp->installEventFilter(this);
    TQuiranStandardForm::centeringOnMainForm(this, false);
}

void TQuiranModalForm::passeAnBildschirmAn() {
    const int maxW = scaledDesignWidth();
    const int maxH = scaledDesignHeight();
    const int rand = 2 * RAHMEN;
    int w = inhaltGroesse.width() + rand;
    int h = inhaltGroesse.height() + rand + KOPF_HOEHE + OK_HOEHE + FUSS_RAND;
    // A bar takes room from the other direction and may call for the second bar. Each flag is set
    // once, so the third round at the latest finds nothing to do. With limits of 1024 x 768, a
    // content of 600 x 800 starts at 602 x 862, is cut to a height of 768, has 706 left for 800,
    // gets a vertical bar and ends at 622 x 768.
    for (int runde = 0; runde < 4; ++runde) {
        h = std::min(h, maxH);
        w = std::min(w, maxW);
        const int flaecheW = w - rand - (pufferVertSetted ? BALKEN_PLATZ : 0);
        const int flaecheH =
            h - rand - KOPF_HOEHE - OK_HOEHE - FUSS_RAND - (pufferHorzSetted ? BALKEN_PLATZ : 0);
        const bool vert = inhaltGroesse.height() > flaecheH && !pufferVertSetted;
        const bool horz = inhaltGroesse.width() > flaecheW && !pufferHorzSetted;
        if (!vert && !horz)
            break;
        if (vert) {
            // Beyond the largest width the bar takes its room from the content instead.
            if (w <= maxW - BALKEN_PLATZ)
                w += BALKEN_PLATZ;
            pufferVertSetted = true;
        }
        if (horz) {
            if (h <= maxH - BALKEN_PLATZ)
                h += BALKEN_PLATZ;
            pufferHorzSetted = true;
        }
    }
    resize(w, h);
    // A hidden widget gets its resize event only when shown, so the frame is laid out here for
    // initFormular to find in place.
    ordneAn();
}

void TQuiranModalForm::ordneAn() {
    if (!scxContent)
        return;
    const int w = width();
    const int h = height();
    imgHeadBG->setGeometry(RAHMEN, RAHMEN, w - 2 * RAHMEN, KOPF_HOEHE);
    imgClose->move(w - 48 - 10, 0);
    imgCloseHover->move(w - 48 - 10, 0);
    lblHeadline->adjustSize();
    lblHeadline->move(RAHMEN + 10, RAHMEN + (KOPF_HOEHE - lblHeadline->height()) / 2);
    const int fussHoehe = OK_HOEHE + FUSS_RAND;
    scxContent->setGeometry(RAHMEN, RAHMEN + KOPF_HOEHE, w - 2 * RAHMEN,
                            h - 2 * RAHMEN - KOPF_HOEHE - fussHoehe);
    pnlFooter->setGeometry(RAHMEN, h - FUSS_RAND - OK_HOEHE - RAHMEN, w - 2 * RAHMEN, fussHoehe);
    // The footer is w - 2 wide; 5 off each side gives w - 12, so this number hangs on RAHMEN and
    // FUSS_RAND.
    btnOK->setGeometry(FUSS_RAND, 0, w - 12, OK_HOEHE);
    imgClose->raise();
    imgCloseHover->raise();
    lblHeadline->raise();
}

void TQuiranModalForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ordneAn();
}

int TQuiranModalForm::zeigeModal() {
    FormCreate();
    // Not Qt's modality: it would also block the overlay, whose press must reach this dialog. The
    // overlay covers the window below and holds back its keys instead.
    QEventLoop schleife;
    // Connected before show(), and the loop is entered only if the dialog is still visible:
    // kindOnShow may already have closed it, and then no further finished signal would come to end
    // the loop.
    connect(this, &QDialog::finished, &schleife, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    if (isVisible())
        schleife.exec();
    return result();
}

void TQuiranModalForm::showEvent(QShowEvent* event) {
    FormCreate();
    QDialog::showEvent(event);
    if (firstShow) {
        TQuiranStandardForm::nudgeControls(this, false);
        kindOnShow();
    } else {
        kindOnShow();
    }
    // Cleared last, so isFirstShow() is still true while kindOnShow runs for the first time.
    firstShow = false;
}

void TQuiranModalForm::setHeadline(const QString& text) {
    if (!lblHeadline)
        return;
    lblHeadline->setText(text);
    ordneAn();
}

QString TQuiranModalForm::getHeadline() const {
    return lblHeadline ? lblHeadline->text() : QString();
}

void TQuiranModalForm::addWheelControl(QWidget* ctrl) {
    // The newest control goes first and wins where several overlap; a destroyed one turns null and
    // is skipped.
    if (ctrl)
        lstWheelControlling.prepend(ctrl);
}

void TQuiranModalForm::btnOKClick() {
    // A press on the overlay confirms without the focus leaving the field the user typed into: the field
    // is left now, so that its value is taken before the dialog decides.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && isAncestorOf(fokus))
        fokus->clearFocus();
    try {
        if (!darfSchliessen())
            return;
        {
            // The hourglass ends with this block, also when an exception leaves it, so that
            // zeigeFehler runs with the previous cursor.
            TSanduhr sanduhr;
            uebernehmeEingaben();
        }
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
        return;
    }
    done(mrOk);
}

void TQuiranModalForm::btnAbbrechenClick() {
    // Escape and closing the window come here through reject(), the close picture directly;
    // uebernehmeEingaben is not called.
    done(mrCancel);
}

void TQuiranModalForm::overlayPress(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    // Without canCancel a press outside counts as OK, which darfSchliessen can still refuse.
    if (canCancel)
        btnAbbrechenClick();
    else
        btnOKClick();
}

bool TQuiranModalForm::behandleRad(QWheelEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // The place of the pointer decides, not the receiver of the event.
    for (const QPointer<QWidget>& c : lstWheelControlling) {
        if (!c || !c->isVisible())
            continue;
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (!r.adjusted(0, 0, 1, 1).contains(global))
            continue;
        const int delta = event->angleDelta().y();
        // Text boxes are scroll areas too, so they must be tested before them: they move one step
        // per event, whatever the size of delta.
        if (qobject_cast<QTextEdit*>(c) || qobject_cast<QPlainTextEdit*>(c)) {
            auto* bereich = static_cast<QAbstractScrollArea*>(c.data());
            bereich->verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                                                  : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
        if (auto* bereich = qobject_cast<QAbstractScrollArea*>(c)) {
            QScrollBar* sb = bereich->verticalScrollBar();
            // One usual notch is 120, so the content moves 60 pixels; setValue() keeps within the
            // bar's range.
            sb->setValue(sb->value() - delta / 2);
            return true;
        }
        // A line edit swallows the wheel, so the content stays still; a control of any other kind
        // lets the search go on to the next entry.
        if (qobject_cast<QLineEdit*>(c))
            return true;
    }
    return false;
}

bool TQuiranModalForm::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Wheel && w && (w == this || isAncestorOf(w))) {
        if (behandleRad(static_cast<QWheelEvent*>(event)))
            return true;
        // An unfocused list or number box under the cursor never changes its value by the wheel.
        return qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
    }
    if (watched != imgHeadBG && watched != lblHeadline)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
            // Without global positions the compositor moves the window.
            windowHandle()->startSystemMove();
            return true;
        }
        merk_maus = me->position().toPoint();
        maus_gedrueckt = true;
        return true;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint p = me->position().toPoint();
        if (!(me->buttons() & Qt::LeftButton) || !maus_gedrueckt || p == merk_maus)
            return true;
        // The position is relative to the header and falls back to merk_maus once the dialog has
        // followed. At x = 100, pressed at 40 and now at 47, the dialog goes to 107.
        const QPoint neu(x() + p.x() - merk_maus.x(), y() + p.y() - merk_maus.y());
        QRect grenze;
        if (frmTransparency && frmTransparency->parentWidget())
            grenze = QRect(frmTransparency->mapToGlobal(QPoint(0, 0)), frmTransparency->size());
        move(grenze.isValid() ? begrenzeKopfZug(grenze, geometry(), neu) : neu);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // buttons() no longer holds the released button: letting go of the right one while the
        // left is down keeps the drag alive.
        if (!(me->buttons() & Qt::LeftButton))
            maus_gedrueckt = false;
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}
