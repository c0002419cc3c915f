/*
 * Builds and runs the program's frameless main window, doing by hand what a system title bar would
 * do. The constructor creates the navigation form and the caption pictures, and ordneKnoepfeAn
 * places them again after every resize. Clicks on the pictures and signals from the navigation
 * lead to maximize, minimize, the menu or close. Presses that reach the frame itself start a
 * resize or a move, with the press point kept for the following mouse moves. Closing runs through
 * closeEvent, which asks about the project first and then lets the navigation go.
 */
#include "shell/wndQuiranMainGUIRahmen.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProgrammende.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranMonitor.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <exception>

namespace {
// Height of the title strip; the navigation begins one pixel below it, at y = 31.
constexpr int TITEL_HOEHE = 30;
constexpr int CLIENT_BREITE = 1024;
constexpr int CLIENT_HOEHE = 768;
} // namespace

// Builds everything while the window is still hidden. The navigation comes first, because the
// signal connections and the layout further down use it.
TfrmMainGUIRahmen::TfrmMainGUIRahmen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmMainGUIRahmen"));
    setWindowTitle(QStringLiteral("Quiran Pro"));
    setHauptRahmen(this);
    // A new main window is a new run, whose close is asked anew.
    setProgrammEndet(false);
    firstShow = true;
    navigation = new TfrmQuiran(this);

    // The chosen monitor's rectangle is kept for dragging. A negative index means none was found:
    // minLeftBekannt then stays false and mouseMoveEvent does not move the window.
    QList<QRect> monitore;
    for (QScreen* s : QGuiApplication::screens())
        monitore.append(s->geometry());
    const int m = minLeftMonitor(monitore);
    if (m >= 0) {
        minLeft = monitore.at(m);
        minLeftBekannt = true;
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("titel.png"))));
    Image1->setScaledContents(true);
    // Lets presses on the title strip through to the frame, whose mouse handlers drag the window.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    imgMinimize = bild(QStringLiteral("imgMinimize"), QStringLiteral("minimize.png"), {28, 20});
    imgMinimizeHover =
        bild(QStringLiteral("imgMinimizeHover"), QStringLiteral("minimize_hover.png"), {28, 20});
    imgMaximize = bild(QStringLiteral("imgMaximize"), QStringLiteral("maximize.png"), {27, 20});
    imgMaximizeHover =
        bild(QStringLiteral("imgMaximizeHover"), QStringLiteral("maximize_hover.png"), {27, 20});
    imgClose = bild(QStringLiteral("imgClose"), QStringLiteral("close.png"), {48, 20});
    imgCloseHover = bild(QStringLiteral("imgCloseHover"), QStringLiteral("close_hover.png"), {48, 20});
    imgMenuBtn = bild(QStringLiteral("imgMenuBtn"), QStringLiteral("menu.png"), {93, 19});
    imgMenuBtnHover = bild(QStringLiteral("imgMenuBtnHover"), QStringLiteral("menu_hover.png"), {93, 19});
    imgMenuBtnActive = bild(QStringLiteral("imgMenuBtnActive"), QStringLiteral("menu_active.png"), {93, 19});

    // Normal pictures swap to their hover pictures and back.
    const QList<QPair<THighlightImage*, THighlightImage*>> paare{{imgMinimize, imgMinimizeHover},
                                                                 {imgMaximize, imgMaximizeHover},
                                                                 {imgClose, imgCloseHover},
                                                                 {imgMenuBtn, imgMenuBtnHover}};
    // Each hover picture starts hidden and lies exactly over its normal one, see ordneKnoepfeAn.
    for (const auto& [normal, hover] : paare) {
        hover->hide();
        verbindeHover(normal, hover);
    }
    imgMenuBtnActive->hide();
    for (THighlightImage* b :
         {imgMinimize, imgMinimizeHover, imgMaximize, imgMaximizeHover, imgClose, imgCloseHover})
        b->setProperty(FENSTERKNOPF, true);
    for (THighlightImage* b : {imgClose, imgCloseHover})
        connect(b, &THighlightImage::geklickt, this, [this] { close(); });
    for (THighlightImage* b : {imgMaximize, imgMaximizeHover})
        connect(b, &THighlightImage::geklickt, this, [this] { maximize(); });
    for (THighlightImage* b : {imgMinimize, imgMinimizeHover})
        connect(b, &THighlightImage::geklickt, this, [this] { minimize(); });
    // All three looks of the menu button need the click, since whichever is visible receives it.
    for (THighlightImage* b : {imgMenuBtn, imgMenuBtnHover, imgMenuBtnActive})
        connect(b, &THighlightImage::geklickt, this, [this] { imgMenuBtnPicClick(); });
    // The button follows the menu's own state, so it also changes back when the menu closes
    // without a choice. Exit in the menu takes the same way through closeEvent as the close
    // button.
    connect(navigation, &TfrmQuiran::menueOffen, this, [this](bool offen) { behandleMenuBtn(offen); });
    connect(navigation, &TfrmQuiran::beendenGewaehlt, this, [this] { close(); });

    // The black background shows as a one-pixel border around the title strip and the navigation.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    const TQuiranTools* tools = getToolsInstance();
    const bool oben = tools && tools->getSpracheinstellungen() &&
                      tools->getSpracheinstellungen()->getProgrammOptionen().alwaysStayOnTop;
    // Set before the window is shown, since changing a window flag hides a visible window.
    if (oben)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Lifts any size limits of the navigation form, which would otherwise override the geometry
    // given by ordneKnoepfeAn.
    navigation->setMinimumSize(0, 0);
    navigation->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(CLIENT_BREITE, CLIENT_HOEHE);
    setMinimumSize(CLIENT_BREITE, CLIENT_HOEHE);
    if (!(tools && tools->tervaneVersion)) {
        // Fixed size: no maximize button, minimize takes its place.
        setMaximumSize(CLIENT_BREITE, CLIENT_HOEHE);
        imgMaximize->hide();
        imgMaximizeHover->hide();
        imgMaximize->setEnabled(false);
    }
    ordneKnoepfeAn();
    navigation->show();
}

// The registration is cleared only if it still points here, so a frame registered later keeps its
// own.
TfrmMainGUIRahmen::~TfrmMainGUIRahmen() {
    if (hauptRahmen() == this)
        setHauptRahmen(nullptr);
    setProgrammEndet(false);
}

// The picture is a child of the frame, which deletes it. It has no position until ordneKnoepfeAn
// runs.
THighlightImage* TfrmMainGUIRahmen::bild(const QString& name, const QString& datei, QSize groesse) {
    auto* b = new THighlightImage(this);
    b->setObjectName(name);
    b->setPixmap(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), datei)));
    b->resize(groesse);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Places the buttons from the right edge inwards, each from its neighbour, so the order of the
// moves matters. At a width of 1024 the navigation ends at 1023, which puts close at 965, maximize
// at 938 and minimize at 910.
void TfrmMainGUIRahmen::ordneKnoepfeAn() {
    const int links = 1;
    navigation->setGeometry(links, 1 + TITEL_HOEHE, width() - 2 * links, height() - 1 - TITEL_HOEHE - links);
    Image1->setGeometry(1, 1, width() - 2, TITEL_HOEHE);
    const int navRechts = navigation->x() + navigation->width();
    imgClose->move(navRechts - imgClose->width() - 10, links - 1);
    imgMaximize->move(imgClose->x() - imgMaximize->width(), links - 1);
    imgMinimize->move(imgMaximize->x() - imgMinimize->width(), links - 1);
    // Hidden alone is not enough, because the normal picture is also hidden while its hover
    // picture shows; only the fixed-size window disables it too. Minimize then ends where maximize
    // would have ended, at 937 instead of 910.
    if (imgMaximize->isHidden() && !imgMaximize->isEnabled())
        imgMinimize->move(imgMaximize->x() + imgMaximize->width() - imgMinimize->width(), links - 1);
    imgCloseHover->move(imgClose->pos());
    imgMaximizeHover->move(imgMaximize->pos());
    imgMinimizeHover->move(imgMinimize->pos());
    imgMenuBtn->move(links + 10, links + 5);
    imgMenuBtnHover->move(imgMenuBtn->pos());
    imgMenuBtnActive->move(imgMenuBtn->pos());
    // Raised last so that neither the title strip nor the navigation covers the buttons.
    for (QWidget* w : {static_cast<QWidget*>(imgMinimize), static_cast<QWidget*>(imgMinimizeHover),
                       static_cast<QWidget*>(imgMaximize), static_cast<QWidget*>(imgMaximizeHover),
                       static_cast<QWidget*>(imgClose), static_cast<QWidget*>(imgCloseHover),
                       static_cast<QWidget*>(imgMenuBtn), static_cast<QWidget*>(imgMenuBtnHover),
                       static_cast<QWidget*>(imgMenuBtnActive)})
        w->raise();
}

void TfrmMainGUIRahmen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ordneKnoepfeAn();
}

// The monitor is set on the first show only; a later show leaves the window where the user put it.
void TfrmMainGUIRahmen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    TQuiranStandardForm::setzeAktuellenMonitor(this, false);
}

void TfrmMainGUIRahmen::maximize() {
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TfrmMainGUIRahmen::minimize() {
    if (isMaximized())
        showNormal();
    else
        showMinimized();
}

// The hover picture is hidden in both cases, so exactly one look remains: active while the menu is
// open, normal otherwise.
void TfrmMainGUIRahmen::behandleMenuBtn(bool popUpOpened) {
    imgMenuBtn->setVisible(!popUpOpened);
    imgMenuBtnHover->hide();
    imgMenuBtnActive->setVisible(popUpOpened);
}

// Opens the menu directly under the button, at (11, 25) in the window, converted to screen
// coordinates.
void TfrmMainGUIRahmen::imgMenuBtnPicClick() {
    if (QMenu* m = navigation->getMenu())
        m->popup(mapToGlobal(QPoint(imgMenuBtn->x(), imgMenuBtn->y() + imgMenuBtn->height())));
}

// Decides in three stages: already ending accepts, a question still open ignores, otherwise the
// user is asked. Only mrCancel keeps the window; without a navigation there is nothing to ask and
// the answer is mrNo.
void TfrmMainGUIRahmen::closeEvent(QCloseEvent* event) {
    // A close answered once is not asked again (the application's end closes its windows once more), and
    // a close while the question stands waits for its answer.
    if (programmEndet()) {
        event->accept();
        return;
    }
    if (TSchliessfrage::offen()) {
        event->ignore();
        return;
    }
    int antwort = mrNo;
    {
        // Lives only for this block, so the question no longer counts as open once the answer is
        // handled.
        TSchliessfrage frage;
        try {
            antwort = navigation ? navigation->frageProjektSichern() : mrNo;
        } catch (const std::exception& e) {
            // A failed save is reported and treated as a cancel, so the program stays open with
            // the project.
            zeigeFehler(QString::fromLocal8Bit(e.what()));
            antwort = mrCancel;
        }
        if (antwort != mrCancel)
            frage.endeProgramm();
    }
    if (antwort == mrCancel) {
        event->ignore();
        return;
    }
    event->accept();
    // A box that stood when the close came (a document's message) goes with the program, so that its
    // own event loop ends and the program's can.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(w); box && box->isVisible())
            box->reject();
    // Exit may come from the navigation's own menu, which is still handling that click: the
    // navigation and its pages go once control is back in the event loop.
    if (navigation)
        navigation->deleteLater();
    // Cleared at once, because the object itself lives on until the event loop deletes it.
    navigation = nullptr;
}

void TfrmMainGUIRahmen::mousePressEvent(QMouseEvent* event) {
    const TQuiranTools* tools = getToolsInstance();
    if (tools && tools->tervaneVersion && navigation && event->button() == Qt::LeftButton) {
        // The area outside the navigation decides which edge was hit. If the system takes over the
        // resize, no drag of our own may begin.
        const Qt::Edges kante = rahmenKante(navigation->geometry(), size(), event->position().toPoint());
        if (kante && windowHandle() && windowHandle()->startSystemResize(kante))
            return;
    }
    merk_maus = event->position().toPoint();
    maus_gedrueckt = true;
    // Where the window system moves windows itself, it is asked to.
    if (event->button() == Qt::LeftButton &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle() &&
        windowHandle()->startSystemMove())
        maus_gedrueckt = false;
}

// Moves the window by how far the mouse is from the press point. Both points are relative to the
// window, so merk_maus stays valid while the window follows the mouse.
void TfrmMainGUIRahmen::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton) || !maus_gedrueckt || p == merk_maus || !minLeftBekannt)
        return;
    move(rahmenZiehen(pos(), merk_maus, p, minLeft));
}

void TfrmMainGUIRahmen::mouseReleaseEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    maus_gedrueckt = false;
}

// Resizing by double click is tied to the same switch as the maximize button and the edges.
void TfrmMainGUIRahmen::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_UNUSED(event);
    const TQuiranTools* tools = getToolsInstance();
    if (tools && tools->tervaneVersion)
        maximize();
}
