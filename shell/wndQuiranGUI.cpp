/*
 * Runs the main window: a list of program parts or of one part's pages, a scroll area with the
 * current page, the top bar and the menu. Choosing a part or page leads to wechsleZuSeite, which
 * loads a part through ladeProgrammteil or prepares, shows and, for a result page, computes the
 * page. arrOfNavigationsmenues and seiten are indexed by LISTEN_REIHENFOLGE, so a part's panels
 * and pages stay in step. berechnungAktiv, ladeTeilAktiv and the shouldNotLoad fields carry state
 * between these methods. The controls have to be built before the first part is loaded.
 */
#include "shell/wndQuiranGUI.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranAdminTextID.h"
#include "shell/wndQuiranMainEinstellungen.h"
#include "shell/wndQuiranMainFachberater.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranMainImpressum.h"
#include "shell/wndQuiranMainKonsole.h"
#include "shell/wndQuiranMainProduktinfosUebersicht.h"
#include "shell/wndQuiranMainQuiran4Integration.h"
#include "shell/wndQuiranMainServiceBerater.h"
#include "shell/wndQuiranMainStartScreen.h"
#include "shell/wndQuiranMainWait.h"
#include "shell/wndQuiranMainWelcome.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <exception>

namespace {

// A QPointer turns null by itself when the window is destroyed, so getNavigationsForm gives null
// before the window exists and after it has gone.
QPointer<TfrmQuiran>& navZeiger() {
    static QPointer<TfrmQuiran> n;
    return n;
}

// Empty until setProjektSichernDialog is called; frageProjektSichern then saves through
// sichereOhneDialog instead.
TProjektSichernDialog& projektDialog() {
    static TProjektSichernDialog d;
    return d;
}

// The page lists in their fixed order of searching: the parts by their number, then the project pages.
constexpr std::array<t_enumProgrammteil, 11> listenReihenfolge() {
    // An insertion sort at compile time: parts numbered 3, 1, 2 become 3, then 1 3, then 1 2 3.
    // The project pages take the slot after the last part, so the array has room for ten parts; an
    // eleventh makes the constant fail to compile.
    std::array<t_enumProgrammteil, 11> r{};
    std::size_t n = 0;
    for (const auto& z : PROGRAMMTEILE) {
        std::size_t i = n++;
        for (; i > 0 && r[i - 1] > z.teil; --i)
            r[i] = r[i - 1];
        r[i] = z.teil;
    }
    r[n] = PROJEKTVERWALTUNG;
    return r;
}
constexpr std::array<t_enumProgrammteil, 11> LISTEN_REIHENFOLGE = listenReihenfolge();

// The position found here indexes both arrOfNavigationsmenues and seiten. A part without a list
// gives -1, which has to be checked before indexing.
int listenIndex(t_enumProgrammteil teil) {
    for (int i = 0; i < int(LISTEN_REIHENFOLGE.size()); ++i)
        if (LISTEN_REIHENFOLGE[i] == teil)
            return i;
    return -1;
}

constexpr int RAND = 20;
constexpr int ABSTAND_TOPBAR = 30;
constexpr int STATUS_ICON = 13;
constexpr int CAPTION_EINZUG = 10;
constexpr int TOPBAR_SCHRIFT = 10;
constexpr int HEADER_HOEHE = 123;
constexpr int TOPBAR_HOEHE = 53;
constexpr int PANEL_HOEHE = 50;
constexpr int NAVI_BREITE = 284;

const QString GUI = QStringLiteral("gui/");

// The hourglass while a page change runs; the previous cursor comes back in every case.
struct TWarteCursor {
    // Qt keeps override cursors on a stack. Page changes nest, since loading a part calls
    // wechsleZuSeite again, so each of these objects must take back exactly the one cursor it has
    // set.
    TWarteCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWarteCursor() { QApplication::restoreOverrideCursor(); }
};

QPixmap pixmap(const QString& datei) {
    return QPixmap::fromImage(ladeBild(GUI, datei));
}

// A picture stretched over its label: the frame's bars are strips of a few pixels drawn across the
// window. Drawn stretched on every paint instead of scaled once into a copy of the label's size, which
// costs the first paint more than drawing does.
class TGestrecktesBild : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting and ignores the picture's proportions. Inside this class
    // pixmap() is the label's current picture and not the loading function of the same name above,
    // so a later setPixmap takes effect.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(contentsRect(), pixmap());
    }
};

// A stretched label has no natural size of its own for the layout, so the caller has to give it a
// geometry; the unstretched one can be fitted to its picture with adjustSize.
QLabel* bildLabel(QWidget* parent, const QString& name, const QString& datei, bool gestreckt = true) {
    auto* l = gestreckt ? new TGestrecktesBild(parent) : new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pixmap(datei));
    l->setScaledContents(gestreckt);
    return l;
}

// Works on a copy of the label's palette, so its other colours are kept.
void setzeTextFarbe(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Saves through the program services when the save-project dialog is not part of the program.
int sichereOhneDialog(QWidget*) {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return mrCancel;
    // The first attempt is made without permission. If it comes back with a question and the user
    // agrees, the second attempt carries the permission; a refusal cancels. A dialogue left over
    // after that, or a plain message from the first attempt, is shown and counts as not saved, so
    // the caller keeps the open project.
    bool erlaubnis = false;
    t_DialogueForPermission d = tools->saveProject(erlaubnis, false);
    if (d.haveToShow && !d.isItJustAMessage && TQuiranStandardForm::attrRequiresAuthorization(d)) {
        erlaubnis = true;
        d = tools->saveProject(erlaubnis, false);
    } else if (d.haveToShow && !d.isItJustAMessage) {
        return mrCancel;
    }
    if (d.haveToShow) {
        TQuiranStandardForm::attrRequiresAuthorization(d);
        return mrCancel;
    }
    return mrOk;
}

} // namespace

TfrmQuiran* getNavigationsForm() {
    return navZeiger().data();
}

// The folder is put in front of the names as it is, so it has to end with a separator: "bilder/"
// gives "bilder/gui/splash.png".
QStringList startBildDateien(const QString& bilderOrdner) {
    static const char* const dateien[] = {
        "gui/splash.png",
        "gui/titel.png",
        "gui/minimize.png",
        "gui/minimize_hover.png",
        "gui/maximize.png",
        "gui/maximize_hover.png",
        "gui/close.png",
        "gui/close_hover.png",
        "gui/menu.png",
        "gui/menu_hover.png",
        "gui/menu_active.png",
        "gui/logo.png",
        "gui/topbar.jpg",
        "gui/bc_gruen.jpg",
        "gui/bc_rot.jpg",
        "gui/bc_trenner_gruen.png",
        "gui/bc_trenner_rot.png",
        "gui/bc_pfeil_hoch.png",
        "gui/bc_pfeil_runter.png",
        "gui/vertBorder.png",
        "gui/warning.png",
        "gui/btn_zurueck.png",
        "gui/btn_zurueck_hover.png",
        "gui/btn_weiter.png",
        "gui/btn_weiter_hover.png",
        "gui/navHorBG.png",
        "gui/arrow_black.jpg",
        "gui/btn_bg.jpg",
        "gui/btn_left_end.jpg",
        "gui/btn_right_end.jpg",
        "pages/normal_ci2.bmp",
    };
    QStringList pfade;
    for (const char* datei : dateien)
        pfade.append(bilderOrdner + QLatin1String(datei));
    return pfade;
}

// Replaces the callback for the whole process; an empty function brings back saving without the
// dialog.
void setProjektSichernDialog(TProjektSichernDialog dialog) {
    projektDialog() = std::move(dialog);
}

// ---------------------------------------------------------------------------------------------------
// Navigation panel

TNaviPanel::TNaviPanel(TfrmQuiran* navigation, QWidget* parent) : QWidget(parent), navigation(navigation) {
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would arrive only with a button held down, and the help text
    // would not follow the mouse.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Takes over what paintEvent needs and asks for a repaint. Until the first call the panel stays
// blank, since its status is not yet decided when the list is built.
void TNaviPanel::zeichne(const QString& c, t_enumNaviStatus s, bool isAuswahl, bool isLast) {
    caption = c;
    status = s;
    auswahl = isAuswahl;
    letzter = isLast;
    gezeichnet = true;
    update();
}

// Sizes 12 down to 2 are measured in bold. If none of them fits, 1 is returned unmeasured, so the
// caption is drawn in some size in every case.
int TNaviPanel::captionGroesse(const QString& text, int breite, int hoehe) {
    // The largest size that fits, found from the top: every size tried loads a font of its own.
    for (int g = 12; g > 1; --g) {
        const QFontMetrics fm(standardSchrift(g, true));
        if (fm.horizontalAdvance(text) <= breite && fm.height() <= hoehe)
            return g;
    }
    return 1;
}

void TNaviPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!gezeichnet)
        return;
    int w = 0, h = 0;
    if (!letzter)
        drawImageInCanvas(p, bildDatei(GUI, QStringLiteral("navHorBG.png")), 0, 0, w, h, true, width(),
                          height());
    // With a panel of 284 by 50 the icon starts at x 266 and at y (50 - 13) / 2 + 1 = 19; the tick
    // of a finished entry moves 4 further left.
    int x = width() - 18;
    const int y = (height() - STATUS_ICON) / 2 + 1;
    QString icon;
    QColor farbe = bgrFarbe(FARBE_INAKTIV);
    switch (status) {
    case AKTIV:
        icon = QStringLiteral("arrow_black.jpg");
        farbe = bgrFarbe(FARBE_TEXT);
        break;
    case ERLEDIGT:
        icon = QStringLiteral("ico_checked.png");
        x -= 4;
        // In the selection list a ticked part can still be chosen and keeps the full text colour;
        // in a page list a finished page steps back in grey.
        farbe = auswahl ? bgrFarbe(FARBE_TEXT) : bgrFarbe(FARBE_INAKTIV);
        break;
    default:
        icon = QStringLiteral("arrow_grey.jpg");
        break;
    }
    drawImageInCanvas(p, bildDatei(GUI, icon), x, y, w, h);
    // 18 pixels at the right stay free for the icon and 20 more for spacing, so a panel 284 wide
    // leaves the caption 246.
    const int groesse = captionGroesse(caption, width() - 18 - 20, height());
    p.setFont(standardSchrift(groesse, true));
    p.setPen(farbe);
    p.drawText(QRect(CAPTION_EINZUG, 1, width() - CAPTION_EINZUG, height()), Qt::AlignLeft | Qt::AlignVCenter,
               caption);
}

// A press that is dragged off the panel and released outside does nothing. The click can rebuild
// the list this panel belongs to; the old panels are retired with deleteLater, so this object
// still exists when the call returns.
void TNaviPanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        navigation->navHandleOnClick(this);
}

void TNaviPanel::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (TfrmMainHilfetext* h = navigation->getHilfe())
        h->setHilfetext({287, QStringLiteral("Auswahl")},
                        {3249, QStringLiteral("Bitte treffen Sie eine Auswahl, um die entsprechenden "
                                              "Programmteile zu aktivieren.")},
                        false);
}

// ---------------------------------------------------------------------------------------------------
// Content area: every page fills it; a page taller than the area makes it scroll.

namespace {
// Tells heights given here from heights a page chose, by noting the given one in a property of the
// page. Otherwise the Resize events caused by its own setGeometry would come back through the
// filter and raise the minimum height.
class TInhalt : public QWidget {
public:
    using QWidget::QWidget;
    // Gives a page the area's width and at least the visible height, and watches it: a page that sizes
    // itself (a list that grows) makes the area scroll as far as the page reaches.
    void platziere(QWidget* seite) {
        // The parent is the scroll area's viewport, whose height is what the user sees. The own
        // height may still be that of a longer page shown before.
        const int sichtbar = parentWidget() ? parentWidget()->height() : height();
        setze(seite, qMax(sichtbar, seite->minimumHeight()));
        seite->removeEventFilter(this);
        seite->installEventFilter(this);
    }

protected:
    // Hidden pages that are direct children are resized too, so their width already fits when they
    // are shown again.
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        for (auto* s : findChildren<TQuiranStandardForm*>(Qt::FindDirectChildrenOnly))
            setze(s, qMax(height(), s->minimumHeight()));
    }
    // If a page was given 500 and grows to 800 by itself, the two differ and the minimum height
    // becomes 800, which makes the scroll area scroll. Hidden pages are left out, as they must not
    // stretch the area under the page that is shown.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* s = static_cast<QWidget*>(watched);
            // Only a height the page chose itself counts, not one given to it here.
            if (s->parentWidget() == this && !s->isHidden() &&
                s->height() != s->property(ZUGEWIESEN).toInt()) {
                const int h = qMax(s->minimumHeight(), s->height());
                if (minimumHeight() != h)
                    setMinimumHeight(h);
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    static constexpr const char* ZUGEWIESEN = "quiranZugewieseneHoehe";
    // The property has to be set first: setGeometry can deliver the Resize event at once, and
    // eventFilter compares against it.
    void setze(QWidget* seite, int hoehe) {
        seite->setProperty(ZUGEWIESEN, hoehe);
        seite->setGeometry(0, 0, width(), hoehe);
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------------
// Creation

TfrmQuiran::TfrmQuiran(QWidget* parent) : QWidget(parent) {
    TWarteCursor cursor;
    // Registered before anything else is built, so that getNavigationsForm already finds the
    // window while its parts and pages are being created.
    navZeiger() = this;
    setObjectName(QStringLiteral("frmQuiran"));
    setFont(standardSchrift(9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, bgrFarbe(FARBE_TEXT));
    setPalette(pal);

    // The event loop is not yet serving this window, so the start screen is painted with a direct
    // repaint; a queued update would wait until the work below is over.
    auto start = std::make_unique<TfrmMainStartScreen>();
    start->show();
    start->repaint();

    // One entry per registered part: a program without the page libraries lists only its own.
    arrNavProgrammteile.resize(programmteilTabelle().size());
    // Both arrays get the same length per part. The page pointers start as null and are filled on
    // the first visit in baueNavigationAuf; a part that is not registered gets empty lists.
    for (int i = 0; i < int(LISTEN_REIHENFOLGE.size()); ++i) {
        const TProgrammteilInfo* info = programmteilInfo(LISTEN_REIHENFOLGE[i]);
        arrOfNavigationsmenues[i].resize(info ? info->seiten.size() : 0);
        seiten[i].fill(nullptr, info ? info->seiten.size() : 0);
    }

    // The controls have to exist before the resize, since its layout in ordneAn uses them without
    // checks.
    baueOberflaeche();
    resize(1008, 707);

    TQuiranTools* tools = getToolsInstance();
    if (tools)
        tools->setBeiProjektwechsel([this] { folgeProjektwechsel(); });
    // A failed start is reported and the window is built to the end all the same; the same holds
    // for the first load of the selection list below.
    try {
        if (tools)
            tools->starteProgramm();
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
    if (tools && tools->tervaneVersion) {
        frmKonsole = new TfrmMainKonsole(this);
        frmKonsole->hide();
    }
    aendereProjektnummer();
    uebersetzeMenue();

    try {
        ladeProgrammteil(AUSWAHL, true);
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
    if (tools)
        lblStatus->setText(QStringLiteral("%1          ").arg(tools->getAktuelleVersion(false)));
    // The start screen stays up until the selection list has been loaded, so the user does not
    // look at a half-built window.
    start->hide();
    start.reset();
    if (tools)
        tools->beendeStartVorgang();
    // One filter for the whole program: wheel, top bar clicks and the hidden forward edits.
    qApp->installEventFilter(this);
}

TfrmQuiran::~TfrmQuiran() {
    // Taken off first: deleting pages produces events, and eventFilter must not handle them while
    // the controls are going away. The project callback is cleared as well, because it captures
    // this window.
    qApp->removeEventFilter(this);
    if (TQuiranTools* tools = getToolsInstance())
        tools->setBeiProjektwechsel({});
    // These pointers are shared with code outside the window and lead to its child widgets, so
    // they are reset before the children are destroyed.
    auto& a = navigationsAnbindung();
    a.inhaltsBereich = nullptr;
    a.imgPagePicture = nullptr;
    a.hilfe = nullptr;
    a.edtFakeWeiter = nullptr;
    // Deleted here, the pages still find the window's members alive. Left to the base class they
    // would be destroyed after the members.
    freigebenSeiten();
    delete frmKonsole;
    frmKonsole = nullptr;
}

// The navigation entries refer to the same pages as seiten. Their pointers are cleared along with
// it, so that a search for the visible page does not meet a deleted one.
void TfrmQuiran::freigebenSeiten() {
    for (auto& liste : seiten)
        for (auto*& s : liste) {
            delete s;
            s = nullptr;
        }
    for (auto& l : arrOfNavigationsmenues)
        for (auto& e : l)
            e.frmAnzeige = nullptr;
    delete frmWelcome;
    frmWelcome = nullptr;
    delete frmWait;
    frmWait = nullptr;
    navPnlAllgemeinAuswahl.frmAnzeige = nullptr;
}

// Called through the callback set in the constructor when the project is replaced; parts not yet
// visited have null pages and are skipped.
void TfrmQuiran::folgeProjektwechsel() {
    for (auto& liste : seiten)
        for (TQuiranStandardForm* s : liste)
            if (s)
                s->projektErsetzt();
}

void TfrmQuiran::baueOberflaeche() {
    // This widget is never shown. It is a handle whose address means "the selection list", so that
    // returning there can pass through the same panel search as a page.
    pnlNavAllgemeinAuswahl = new QWidget(this);
    pnlNavAllgemeinAuswahl->setObjectName(QStringLiteral("pnlNavAllgemeinAuswahl"));
    pnlNavAllgemeinAuswahl->hide();
    navPnlAllgemeinAuswahl.pnlGesamt = pnlNavAllgemeinAuswahl;

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->hide();
    imgHeaderLogo = bildLabel(this, QStringLiteral("imgHeaderLogo"), QStringLiteral("logo.png"), false);
    imgHeaderLogo->adjustSize();

    pnlTopBar = new QWidget(this);
    pnlTopBar->setObjectName(QStringLiteral("pnlTopBar"));
    imgTopBarBG = bildLabel(pnlTopBar, QStringLiteral("imgTopBarBG"), QStringLiteral("topbar.jpg"));
    imgBcGruen = bildLabel(pnlTopBar, QStringLiteral("imgBcGruen"), QStringLiteral("bc_gruen.jpg"));
    imgBcRot = bildLabel(pnlTopBar, QStringLiteral("imgBcRot"), QStringLiteral("bc_rot.jpg"));
    imgBcTrennerGruen =
        bildLabel(pnlTopBar, QStringLiteral("imgBcTrennerGruen"), QStringLiteral("bc_trenner_gruen.png"));
    imgBcTrennerRot =
        bildLabel(pnlTopBar, QStringLiteral("imgBcTrennerRot"), QStringLiteral("bc_trenner_rot.png"));
    imgPfeilHoch = bildLabel(pnlTopBar, QStringLiteral("imgPfeilHoch"), QStringLiteral("bc_pfeil_hoch.png"));
    imgPfeilRunter =
        bildLabel(pnlTopBar, QStringLiteral("imgPfeilRunter"), QStringLiteral("bc_pfeil_runter.png"));
    imgPfeilHoch->hide();
    for (QLabel* p : {imgPfeilHoch, imgPfeilRunter})
        p->setCursor(Qt::PointingHandCursor);
    // The members are assigned through pointers to them, so they hold null until this loop has
    // run; setzeBreadcrumb and zeichneTopBarKnoepfe test one such member before they do anything.
    for (QLabel** l : {&lblHauptSchatten, &lblHaupt, &lblTeilSchatten, &lblTeil}) {
        *l = new QLabel(pnlTopBar);
        (*l)->setFont(standardSchrift(TOPBAR_SCHRIFT, true));
        (*l)->setCursor(Qt::PointingHandCursor);
    }
    lblHaupt->setObjectName(QStringLiteral("lblHaupt"));
    lblTeil->setObjectName(QStringLiteral("lblTeil"));
    for (QLabel** l : {&imgHilfe, &imgOptionen, &imgProjekt, &imgNeuesProjekt}) {
        *l = new QLabel(pnlTopBar);
        (*l)->setCursor(Qt::PointingHandCursor);
    }
    imgHilfe->setObjectName(QStringLiteral("imgHilfe"));
    imgOptionen->setObjectName(QStringLiteral("imgOptionen"));
    imgProjekt->setObjectName(QStringLiteral("imgProjekt"));
    imgNeuesProjekt->setObjectName(QStringLiteral("imgNeuesProjekt"));

    pnlNavigation = new QWidget(this);
    pnlNavigation->setObjectName(QStringLiteral("pnlNavigation"));
    pnlNavigation->setAutoFillBackground(true);
    imgVertBorder = bildLabel(this, QStringLiteral("imgVertBorder"), QStringLiteral("vertBorder.png"));

    pnlPagePicture = new QWidget(this);
    pnlPagePicture->setObjectName(QStringLiteral("pnlPagePicture"));
    TQuiranStandardForm::setPanelBackground(pnlPagePicture, FARBE_RAHMEN, false, false, false);
    // Leaves a border of 2 inside the frame that ordneAn makes 215 by 217: 215 - 4 = 211 and 217 -
    // 4 = 213.
    imgPagePicture = NeuesSteuerelement<QLabel>(pnlPagePicture, "imgPagePicture", {2, 2, 211, 213});

    lblSchritte = new QLabel(this);
    lblSchritte->setObjectName(QStringLiteral("lblSchritte"));
    lblSchritte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSchritte->setFont(standardSchrift(9, true));

    pnlHilfe = new QWidget(this);
    pnlHilfe->setObjectName(QStringLiteral("pnlHilfe"));
    TQuiranStandardForm::setPanelBackground(pnlHilfe, FARBE_RAHMEN, false, false, false);
    frmHilfe = new TfrmMainHilfetext(pnlHilfe);
    frmHilfe->show();

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setzeTextFarbe(lblVersion, bgrFarbe(FARBE_INAKTIV));

    pnlContentHeader = new QWidget(this);
    pnlContentHeader->setObjectName(QStringLiteral("pnlContentHeader"));
    lblContentHeader = new QLabel(pnlContentHeader);
    lblContentHeader->setObjectName(QStringLiteral("lblContentHeader"));
    pnlContentHeader->hide();

    pnlContent = new QWidget(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    TQuiranStandardForm::setPanelBackground(pnlContent, FARBE_RAHMEN, false, false, false);
    scxAnzeigefeld = new QScrollArea(pnlContent);
    scxAnzeigefeld->setObjectName(QStringLiteral("scxAnzeigefeld"));
    scxAnzeigefeld->setFrameShape(QFrame::NoFrame);
    // The content widget follows the size of the viewport but does not shrink below its minimum
    // height. Vertical scrolling rests on this: zeigeSeite and TInhalt set that minimum. Pages
    // take the full width, so a horizontal bar has no use.
    scxAnzeigefeld->setWidgetResizable(true);
    scxAnzeigefeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below takes ownership of it.
    inhalt = new TInhalt;
    inhalt->setObjectName(QStringLiteral("inhalt"));
    inhalt->setAutoFillBackground(true);
    QPalette ip = inhalt->palette();
    ip.setColor(QPalette::Window, bgrFarbe(FARBE_SEITE));
    inhalt->setPalette(ip);
    scxAnzeigefeld->setWidget(inhalt);

    lblProjektname = new QLabel(this);
    lblProjektname->setObjectName(QStringLiteral("lblProjektname"));
    lblProjektname->setFont(standardSchrift(9, true));
    // The project's number is the user's name for it, shown as typed.
    lblProjektname->setTextFormat(Qt::PlainText);

    pnlDwnVorZurueck = new QWidget(this);
    pnlDwnVorZurueck->setObjectName(QStringLiteral("pnlDwnVorZurueck"));
    // Builds one of the two page buttons and writes its widgets into the members passed by
    // reference. The buttons differ in pictures, label position and direction.
    auto knopf = [this](QWidget*& pnl, THighlightImage*& bild, THighlightImage*& hover, QLabel*& lbl,
                        const QString& name, const QString& datei, const QString& hoverDatei, bool weiter) {
        pnl = new QWidget(pnlDwnVorZurueck);
        pnl->setObjectName(name);
        pnl->setCursor(Qt::PointingHandCursor);
        pnl->resize(120, 26);
        bild = new THighlightImage(pnl);
        bild->setPixmap(pixmap(datei));
        bild->setGeometry(0, 0, 120, 26);
        hover = new THighlightImage(pnl);
        hover->setPixmap(pixmap(hoverDatei));
        hover->setGeometry(0, 0, 120, 26);
        hover->hide();
        lbl = new QLabel(pnl);
        lbl->setFont(standardSchrift(10, true));
        lbl->setAlignment(Qt::AlignCenter);
        // The label covers 108 of the 120 pixels: from 0 for the next button and from 12 for the
        // back button, which keeps the text off the outer end.
        lbl->setGeometry(weiter ? 0 : 12, 0, 108, 26);
        setzeTextFarbe(lbl, Qt::white);
        // The label lies on top of the pictures and would otherwise swallow the clicks and hover
        // events meant for them.
        lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
        verbindeHover(bild, hover);
        // While the mouse is over the button the hover picture replaces the normal one, so either
        // can be the one clicked and both are connected.
        for (THighlightImage* b : {bild, hover}) {
            connect(b, &THighlightImage::geklickt, this, [this, weiter] {
                if (weiter)
                    btnNaechsteSeiteClick();
                else
                    btnVorherigeSeiteClick();
            });
        }
    };
    knopf(pnlDwnZurueck, imgDwnZurueck, imgDwnZurueckHover, lblDwnZurueck, QStringLiteral("pnlDwnZurueck"),
          QStringLiteral("btn_zurueck.png"), QStringLiteral("btn_zurueck_hover.png"), false);
    knopf(pnlDwnWeiter, imgDwnWeiter, imgDwnWeiterHover, lblDwnWeiter, QStringLiteral("pnlDwnWeiter"),
          QStringLiteral("btn_weiter.png"), QStringLiteral("btn_weiter_hover.png"), true);

    // Two edits outside the window, at x -20 - 100 = -120, which can still take the focus. Tabbing
    // into the first one lights up the next button, and tabbing on into the second one turns the
    // page; eventFilter does both.
    edtFakeWeiter = new QLineEdit(this);
    edtFakeWeiter->setObjectName(QStringLiteral("edtFakeWeiter"));
    edtFakeWeiter2 = new QLineEdit(this);
    edtFakeWeiter2->setObjectName(QStringLiteral("edtFakeWeiter2"));
    for (QLineEdit* e : {edtFakeWeiter, edtFakeWeiter2}) {
        e->setReadOnly(true);
        e->resize(20, 20);
        e->move(-e->width() - 100, 0);
    }
    QWidget::setTabOrder(edtFakeWeiter, edtFakeWeiter2);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->hide();

    baueMenue();

    // Filled in last, when the widgets it refers to exist; the destructor resets these four
    // pointers.
    auto& a = navigationsAnbindung();
    a.inhaltsBereich = inhalt;
    a.imgPagePicture = imgPagePicture;
    a.hilfe = frmHilfe;
    a.edtFakeWeiter = edtFakeWeiter;
}

void TfrmQuiran::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ordneAn();
}

// Computes the whole layout from the window size alone, so it can run again at any resize. The
// breadcrumb and the buttons come last because they are placed inside the top bar.
void TfrmQuiran::ordneAn() {
    const int W = width(), H = height();
    imgHeaderLogo->move(W - 16 - imgHeaderLogo->width(), (HEADER_HOEHE - imgHeaderLogo->height()) / 2);
    lblHeader->move(RAND, (HEADER_HOEHE - lblHeader->height()) / 2);
    pnlTopBar->setGeometry(0, HEADER_HOEHE, W, TOPBAR_HOEHE);
    // As wide as the strip and no wider: the stretched picture is made at its label's whole width.
    imgTopBarBG->setGeometry(0, 0, W, TOPBAR_HOEHE);
    // At the initial size of 1008 by 707 the content begins at 123 + 53 + 30 = 206 and ends at
    // 677. The page area gives up 34 of that at the bottom for the buttons and is 437 high.
    const int oben = HEADER_HOEHE + TOPBAR_HOEHE + ABSTAND_TOPBAR;
    const int unten = H - 30;
    pnlNavigation->setGeometry(10, oben, NAVI_BREITE, unten - oben);
    imgVertBorder->setGeometry(10 + NAVI_BREITE, oben, 2, unten - oben);
    // Across a width of 1008 the picture column starts at 1008 - 20 - 215 = 773 and the page area
    // at 10 + 284 + 13 = 307, which leaves 773 - 12 - 307 = 454 for a page.
    const int bildLinks = W - RAND - 215;
    pnlPagePicture->setGeometry(bildLinks, oben, 215, 217);
    // Starts 200 left of the picture and ends at the picture's right edge, so a long right-aligned
    // step text can grow to the left.
    lblSchritte->setGeometry(bildLinks - 200, HEADER_HOEHE + TOPBAR_HOEHE, 415, ABSTAND_TOPBAR);
    const int hilfeOben = oben + 217 + 20;
    pnlHilfe->setGeometry(bildLinks, hilfeOben, 215, unten - hilfeOben);
    frmHilfe->setGeometry(1, 1, 213, pnlHilfe->height() - 2);
    lblVersion->setGeometry(bildLinks, unten, 215, 30);
    const int inhaltLinks = 10 + NAVI_BREITE + 13;
    const int inhaltBreite = bildLinks - 12 - inhaltLinks;
    pnlContentHeader->setGeometry(inhaltLinks, oben, inhaltBreite, 30);
    const int leisteHoehe = 34;
    pnlContent->setGeometry(inhaltLinks, oben, inhaltBreite, unten - leisteHoehe - oben);
    scxAnzeigefeld->setGeometry(1, 1, pnlContent->width() - 2, pnlContent->height() - 2);
    lblProjektname->setGeometry(inhaltLinks, HEADER_HOEHE + TOPBAR_HOEHE, inhaltBreite, ABSTAND_TOPBAR);
    pnlDwnVorZurueck->setGeometry(inhaltLinks, unten - 30, inhaltBreite, 30);
    pnlDwnZurueck->move(4, (30 - pnlDwnZurueck->height()) / 2);
    pnlDwnWeiter->move(inhaltBreite - 4 - pnlDwnWeiter->width(), (30 - pnlDwnWeiter->height()) / 2);
    setzeBreadcrumb();
    zeichneTopBarKnoepfe();
}

void TfrmQuiran::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}

void TfrmQuiran::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    for (QLineEdit* e : {edtFakeWeiter, edtFakeWeiter2})
        e->move(-e->width() - 100, 0);
    if (firstShow) {
        firstShow = false;
        frmHilfe->move(1, 1);
    }
}

QString TfrmQuiran::getContentHeader() const {
    return lblContentHeader->text();
}

// A part without a list of its own gets the selection list, so the reference returned is valid in
// every case.
t_arrNaviPanel& TfrmQuiran::liste(t_enumProgrammteil part) {
    const int i = listenIndex(part);
    return i >= 0 ? arrOfNavigationsmenues[i] : arrNavProgrammteile;
}

// ---------------------------------------------------------------------------------------------------
// Lists and panels

void TfrmQuiran::setzeProgrammteil(t_enumProgrammteil part) {
    // Set before the rebuild, since setzeBreadcrumb at its end reads the index to choose its look.
    programmteilIndex = part;
    baueNavigationAuf(part);
}

// Gives an entry a new panel at the running height and advances that height. Hidden entries take
// no room: with the second of three hidden, the panels lie at 0, 50 and 50, and the height ends at
// 100. The caption is the page's window title if there is a page.
void TfrmQuiran::fuelleEintrag(t_NaviPanel& entry, TQuiranStandardForm* seite, const QString& text,
                               bool versteckt, int& laufendeHoehe, bool seitenEintrag) {
    auto* pnl = new TNaviPanel(this, pnlNavigation);
    pnl->setGeometry(0, 0, NAVI_BREITE, PANEL_HOEHE);
    // The old panel can be the one whose click is being handled, so it is hidden now and deleted
    // when control is back in the event loop.
    if (entry.pnlGesamt) {
        entry.pnlGesamt->hide();
        entry.pnlGesamt->deleteLater();
    }
    entry.pnlGesamt = pnl;
    entry.frmAnzeige = seite;
    entry.caption = seite ? seite->windowTitle() : text;
    // Null marks the panel as not yet drawn; setzeNaviStatus then draws it even if its status has
    // not changed.
    entry.weiteresBild = nullptr;
    if (!seitenEintrag)
        entry.status = NOTHING_ACTIVATED;
    pnl->move(0, laufendeHoehe);
    if ((seite || !entry.caption.isEmpty()) && !versteckt)
        laufendeHoehe += pnl->height();
    // Page panels are noted so that the next rebuild can retire them. Panels of the selection list
    // are not: they are merely hidden while a part is open and still serve the menu and the
    // project button.
    if (seitenEintrag)
        seperatorList.append(pnl);
    pnl->setVisible(!versteckt);
}

// Replaces the visible list by the pages of a part or by the selection list. Panels of pages are
// made anew each time, while the pages themselves are created on the first visit and kept, with
// what they hold.
void TfrmQuiran::baueNavigationAuf(t_enumProgrammteil part) {
    for (auto& p : seperatorList)
        if (p) {
            p->hide();
            p->deleteLater();
        }
    seperatorList.clear();
    // The panels of an earlier part have just been retired, so the entries let go of them. A list
    // whose first entry has no panel was not in use and is passed over.
    for (auto& l : arrOfNavigationsmenues)
        if (!l.isEmpty() && l.first().pnlGesamt)
            for (auto& e : l) {
                e.pnlGesamt = nullptr;
                e.status = NOTHING_ACTIVATED;
                e.weiteresBild = nullptr;
            }
    // Created with the first list, because wechsleZuSeite shows it before a result page is
    // computed and does not create it itself.
    if (!frmWait)
        frmWait = new TfrmMainWait(inhalt);

    int hoehe = 0;
    if (part != AUSWAHL) {
        // The selection list gives way to the part's pages.
        for (auto& e : arrNavProgrammteile) {
            if (e.pnlGesamt)
                e.pnlGesamt->hide();
            e.status = NOTHING_ACTIVATED;
            e.weiteresBild = nullptr;
        }
        lblHeader->setText(programmteilText(part));
        const int li = listenIndex(part);
        if (li >= 0) {
            t_arrNaviPanel& l = arrOfNavigationsmenues[li];
            for (int zeile = 0; zeile < l.size(); ++zeile) {
                // A new page is hidden at once; showing it is left to zeigeSeite, which also
                // places it and hides the page before it. If no page could be made, the entry
                // stays without one and wechsleZuSeite ignores a click on it.
                if (!seiten[li][zeile]) {
                    seiten[li][zeile] = erzeugeSeite(part, zeile, inhalt);
                    if (seiten[li][zeile])
                        seiten[li][zeile]->hide();
                }
                fuelleEintrag(l[zeile], seiten[li][zeile], QString(), false, hoehe, true);
            }
        }
    } else {
        // The header label itself is hidden; its text is where setzeBreadcrumb takes the name of
        // the current part from.
        lblHeader->setText(getLocalizedText(824, QStringLiteral("Programmteile")));
        if (!frmWelcome)
            frmWelcome = new TfrmMainWelcome(inhalt);
        navPnlAllgemeinAuswahl.frmAnzeige = frmWelcome;
        const auto& tabelle = programmteilTabelle();
        // The entries and the table of parts run in parallel, which the constructor ensures by
        // sizing one after the other.
        for (int i = 0; i < arrNavProgrammteile.size(); ++i)
            fuelleEintrag(arrNavProgrammteile[i], nullptr, programmteilText(tabelle.at(i).teil),
                          tabelle.at(i).versteckt, hoehe, false);
    }
    setzeBreadcrumb();
}

// In a page list the status follows from the position: with page 2 of five shown, 0 and 1 are
// ERLEDIGT, 2 is AKTIV, 3 and 4 are SPAETER. In the selection list the index is ignored, and a
// part is ERLEDIGT if the project contains it; the first entry stays AKTIV.
void TfrmQuiran::setzeNaviStatus(t_arrNaviPanel& list, int index, bool isAuswahl) {
    const TQuiranTools* tools = getToolsInstance();
    const auto& tabelle = programmteilTabelle();
    for (int i = 0; i < list.size(); ++i) {
        t_enumNaviStatus s;
        if (isAuswahl) {
            const bool vorhanden = tools && i < tabelle.size() && tools->getProgrammteil(tabelle.at(i).teil);
            s = (i == 0 || !vorhanden) ? AKTIV : ERLEDIGT;
        } else {
            s = i < index ? ERLEDIGT : (i == index ? AKTIV : SPAETER);
        }
        // Redraws only what changed or was not drawn yet, which spares the other panels a repaint.
        if (s != list[i].status || !list[i].weiteresBild) {
            list[i].status = s;
            zeichneNaviPanel(list[i], isAuswahl, i == list.size() - 1);
        }
    }
}

void TfrmQuiran::zeichneNaviPanel(t_NaviPanel& entry, bool isAuswahl, bool isLast) {
    auto* pnl = qobject_cast<TNaviPanel*>(entry.pnlGesamt.data());
    if (!pnl)
        return;
    // The last visible entry of the selection list closes it without a separator.
    bool letzter = isLast;
    if (isAuswahl && !isLast) {
        // The table's last entry may be hidden, so the position alone does not tell where the
        // visible list ends. Taken as the last until a visible entry turns up behind this one.
        letzter = true;
        bool gefunden = false;
        for (auto& e : arrNavProgrammteile) {
            if (gefunden && e.pnlGesamt && !e.pnlGesamt->isHidden())
                letzter = false;
            if (&e == &entry)
                gefunden = true;
        }
    }
    pnl->zeichne(entry.caption, entry.status, isAuswahl, letzter);
    entry.weiteresBild = pnl;
}

// Lays the bar out from left to right by the widths of the texts. It therefore has to run again
// after a change of part, language or window size, and its callers do so.
void TfrmQuiran::setzeBreadcrumb() {
    if (!lblHaupt)
        return;
    const bool nichts = programmteilIndex == AUSWAHL;
    const QString haupt = getLocalizedText(824, QStringLiteral("Programmteile"));
    lblHaupt->setText(haupt);
    lblHauptSchatten->setText(haupt);
    lblTeil->setText(lblHeader->text());
    lblTeilSchatten->setText(lblHeader->text());
    for (QLabel* l : {lblHaupt, lblHauptSchatten, lblTeil, lblTeilSchatten})
        l->adjustSize();
    const int mitte = TOPBAR_HOEHE / 2;
    lblHaupt->move(RAND, mitte - lblHaupt->height() / 2);
    lblHauptSchatten->move(lblHaupt->pos() + QPoint(0, 1));
    // With a first label 100 wide at x 20, the first strip is 10 + 40 + 100 + 20 = 170 wide. The
    // label ends at 120, and the arrow is centred in the 50 pixels behind it.
    const int gruenBreite = 10 + 2 * lblHaupt->x() + lblHaupt->width() + 20;
    imgBcGruen->setGeometry(0, 0, gruenBreite, TOPBAR_HOEHE);
    imgBcRot->setGeometry(0, 0, gruenBreite, TOPBAR_HOEHE);
    const int labelRechts = lblHaupt->x() + lblHaupt->width();
    for (QLabel* p : {imgPfeilHoch, imgPfeilRunter}) {
        // The arrows are stretched labels too; without the size of their picture they would be
        // drawn distorted.
        p->resize(p->pixmap().size());
        p->move(labelRechts + (gruenBreite - labelRechts - p->width()) / 2, mitte - p->height() / 2);
    }
    // Keeps exactly one arrow visible. isHidden reports the arrow's own state, even while the
    // window is not shown yet.
    imgPfeilRunter->setVisible(imgPfeilHoch->isHidden());
    imgBcTrennerGruen->setGeometry(gruenBreite, 0, 16, TOPBAR_HOEHE);
    const int nachTrenner = gruenBreite + 16;
    lblTeil->move(nachTrenner + lblHaupt->x(), mitte - lblTeil->height() / 2);
    lblTeilSchatten->move(lblTeil->pos() + QPoint(0, 1));
    // The second strip continues the example: it starts at 170 + 16 = 186, its label at 206. A
    // part label 80 wide makes it 2 * 20 + 80 - 10 + 20 = 130 wide, and the closing separator
    // stands at 316.
    const int rotBreite = 2 * (lblTeil->x() - nachTrenner) + lblTeil->width() - 10 + 20;
    // In the nothing-selected look the first half lies on the light strip.
    QLabel* hinten = nichts ? imgBcRot : imgBcGruen;
    (nichts ? imgBcGruen : imgBcRot)->hide();
    hinten->setGeometry(0, 0, gruenBreite, TOPBAR_HOEHE);
    hinten->show();
    imgBcTrennerGruen->setPixmap(
        pixmap(nichts ? QStringLiteral("bc_trenner_rot.png") : QStringLiteral("bc_trenner_gruen.png")));
    setzeTextFarbe(lblHaupt, nichts ? bgrFarbe(0x14BA88) : QColor(Qt::white));
    setzeTextFarbe(lblHauptSchatten, nichts ? bgrFarbe(0x14B383) : bgrFarbe(0x008000));
    lblHauptSchatten->setVisible(!nichts);
    setzeTextFarbe(lblTeil, bgrFarbe(0x14BA88));
    setzeTextFarbe(lblTeilSchatten, bgrFarbe(0x14B383));
    lblTeilSchatten->hide();
    // The second half: part label on a light strip, shown only inside a part.
    auto* teilBG = pnlTopBar->findChild<QLabel*>(QStringLiteral("imgBcRotTeil"));
    // Created by the first call and found by its name afterwards. eventFilter recognises a click
    // on it by the same name, so the name must not change in one place alone.
    if (!teilBG) {
        teilBG = bildLabel(pnlTopBar, QStringLiteral("imgBcRotTeil"), QStringLiteral("bc_rot.jpg"));
    }
    teilBG->setGeometry(nachTrenner, 0, rotBreite, TOPBAR_HOEHE);
    imgBcTrennerRot->setGeometry(nachTrenner + rotBreite, 0, 16, TOPBAR_HOEHE);
    for (QWidget* w : {static_cast<QWidget*>(teilBG), static_cast<QWidget*>(imgBcTrennerRot),
                       static_cast<QWidget*>(lblTeil)})
        w->setVisible(!nichts);
    // Stacking: backgrounds, separators, labels.
    hinten->lower();
    // Lowered after the strip, so it ends up beneath it; in the other order the bar's background
    // would cover the strip.
    imgTopBarBG->lower();
    imgBcTrennerGruen->raise();
    imgBcTrennerRot->raise();
    for (QLabel* l : {lblHauptSchatten, lblHaupt, lblTeilSchatten, lblTeil, imgPfeilHoch, imgPfeilRunter})
        l->raise();
}

void TfrmQuiran::zeichneTopBarKnoepfe() {
    if (!imgHilfe)
        return;
    const QColor weiss(Qt::white), gruen = bgrFarbe(0x008000);
    // The caption is drawn into the button's picture, so a button has to be drawn again when the
    // language changes and has its proper width only after this call.
    auto zeichne = [&](QLabel* l, const QString& text) {
        TQuiranStandardForm::drawButton(GUI, QStringLiteral("btn_left_end.jpg"), QStringLiteral("btn_bg.jpg"),
                                        QStringLiteral("btn_right_end.jpg"), QString(), l, text, 10, true,
                                        weiss, gruen);
    };
    zeichne(imgHilfe, getLocalizedText(3061, QStringLiteral("Hilfe")));
    zeichne(imgOptionen, getLocalizedText(724, QStringLiteral("Optionen")));
    zeichne(imgProjekt, getLocalizedText(3090, QStringLiteral("Projektverwaltung")));
    zeichne(imgNeuesProjekt, getLocalizedText(3154, QStringLiteral("neues Projekt")));
    // The help and options buttons open what their menu items open, and are shown when those are.
    auto sichtbar = [this](const char* name) {
        const QAction* a = menItem(QLatin1String(name));
        return a && a->isVisible();
    };
    imgHilfe->setVisible(sichtbar("menItemUeberQuiran"));
    imgOptionen->setVisible(sichtbar("menItemEinstellungen"));
    // The buttons are set from right to left. At a width of 1008 the first ends at 982; if it is
    // 80 wide it starts at 902, and the next one ends at 892.
    int rechts = width() - 16 - 10;
    for (QLabel* l : {imgHilfe, imgOptionen, imgProjekt, imgNeuesProjekt}) {
        // A hidden button leaves no gap. The test is isHidden, because isVisible would be false
        // for all of them as long as the window itself is not shown.
        if (l->isHidden())
            continue;
        l->move(rechts - l->width(), (TOPBAR_HOEHE - l->height()) / 2);
        rechts = l->x() - 10;
        l->raise();
    }
}

// ---------------------------------------------------------------------------------------------------
// Page changes

void TfrmQuiran::navHandleOnClick(QWidget* Sender) {
    // Entry point for clicks. A null sender stands for the selection list, which is how the
    // breadcrumb and the methods below return to it. While a result is being computed the click is
    // dropped.
    if (berechnungAktiv)
        return;
    QWidget* panel = Sender ? Sender : pnlNavAllgemeinAuswahl;
    if (!panel)
        return;
    // A widget lying on a panel may be the sender; the panel is what the entries know, so the
    // click is passed to it.
    if (!qobject_cast<TNaviPanel*>(panel) && panel != pnlNavAllgemeinAuswahl && panel->parentWidget() &&
        qobject_cast<TNaviPanel*>(panel->parentWidget()))
        panel = panel->parentWidget();
    wechsleZuSeite(panel, false, false);
}

// Finds the entry a panel belongs to by the panel's address. The hidden handle is reported with
// kopf set and the selection list. Panels of parts are not searched here: wechsleZuSeite has dealt
// with them before.
bool TfrmQuiran::sucheEintrag(QWidget* panel, t_arrNaviPanel*& list, int& index, bool& kopf) {
    kopf = false;
    if (panel == pnlNavAllgemeinAuswahl) {
        kopf = true;
        list = &arrNavProgrammteile;
        index = 0;
        return true;
    }
    for (auto& l : arrOfNavigationsmenues)
        for (int i = 0; i < l.size(); ++i)
            if (l[i].pnlGesamt && l[i].pnlGesamt == panel) {
                list = &l;
                index = i;
                return true;
            }
    return false;
}

// Performs a page change. A panel of the selection list is handed to ladeProgrammteil, which calls
// back with the part's first page; a page panel or the handle is prepared, shown and given its
// status here. behalteSeite leaves the old page unhidden, ohneBerechnung shows a result page
// without computing it again.
void TfrmQuiran::wechsleZuSeite(QWidget* panel, bool behalteSeite, bool ohneBerechnung) {
    // A result page computing blocks every other change until it is shown.
    if (berechnungAktiv)
        return;
    TWarteCursor cursor;
    // The visible page may refuse to be left; the change then ends before anything has been
    // altered.
    if (TQuiranStandardForm* sichtbar = aktuelleSeite())
        if (!sichtbar->darfSeiteVerlassen())
            return;
    // Without a target the area is only emptied, unless the page is to be kept.
    if (!panel) {
        if (!behalteSeite)
            if (TQuiranStandardForm* s = aktuelleSeite())
                s->hide();
        lblContentHeader->clear();
        return;
    }
    for (int i = 0; i < arrNavProgrammteile.size(); ++i)
        if (arrNavProgrammteile[i].pnlGesamt && arrNavProgrammteile[i].pnlGesamt == panel) {
            ladeProgrammteil(programmteilTabelle().at(i).teil, behalteSeite);
            return;
        }
    t_arrNaviPanel* list = nullptr;
    int index = 0;
    bool kopf = false;
    if (!sucheEintrag(panel, list, index, kopf))
        return;
    // The entry is held by reference while bereiteSeiteVor may rebuild the list. That works
    // because a rebuild replaces the contents of the entries and does not resize the lists.
    t_NaviPanel& entry = kopf ? navPnlAllgemeinAuswahl : (*list)[index];
    bereiteSeiteVor(entry, kopf ? nullptr : list);
    if (kopf)
        list = &arrNavProgrammteile;
    TQuiranStandardForm* ziel = entry.frmAnzeige;
    if (!ziel)
        return;
    // Brought up to date while still hidden, so that the user does not see the old values first.
    ziel->aktualisiere();
    // A result page is shown in two steps: the waiting page comes up, the result is computed, and
    // then the page replaces it.
    const bool rechnen = ziel->isErgebnis() && !ohneBerechnung;
    zeigeSeite(rechnen ? frmWait : ziel, behalteSeite);
    setzeNaviStatus(*list, index, kopf);
    // The first page of a part keeps its back button, since it leads to the selection list. The
    // last page has no next button.
    pnlDwnZurueck->setVisible(!kopf);
    bool letzter = false;
    if (!kopf)
        letzter = index == list->size() - 1;
    pnlDwnWeiter->setVisible(!kopf && !letzter);
    // The strip is shown if one of its buttons is. This has to ask isHidden: isVisible also
    // depends on the strip itself and would keep a hidden strip hidden for good.
    pnlDwnVorZurueck->setVisible(!pnlDwnZurueck->isHidden() || !pnlDwnWeiter->isHidden());
    if (rechnen) {
        // The computation below blocks the event loop, so the strip is painted now.
        pnlDwnVorZurueck->repaint();
        berechnungAktiv = true;
        try {
            ziel->berechneErgebnis();
        } catch (const std::exception& e) {
            // Released before the message: showing it runs events, and clicks would otherwise
            // still be dropped. After an error the result page is shown all the same.
            berechnungAktiv = false;
            zeigeFehler(QString::fromLocal8Bit(e.what()));
        }
        berechnungAktiv = false;
        zeigeSeite(ziel, false);
    }
    // A part that failed its preparation on a step inside it is reported at once.
    if (!ladeTeilAktiv)
        meldeVorbereitungsfehler(true);
}

// Makes a page the visible one. The caller has already checked that the current page may be left
// and has brought the new one up to date.
void TfrmQuiran::zeigeSeite(TQuiranStandardForm* seite, bool behalteSeite) {
    if (!seite)
        return;
    if (!seite->isHidden()) {
        // The page stays, but the picture is shared by every page: a hidden page brought up to date (as a
        // language switch brings them all) may have drawn its own over it.
        seite->drawPageImage();
        return;
    }
    // Determined before the new page is shown, because aktuelleSeite finds a page by its being
    // visible and would then have two to choose from.
    TQuiranStandardForm* alt = behalteSeite ? nullptr : aktuelleSeite();
    if (seite->parentWidget() != inhalt) {
        scxAnzeigefeld->verticalScrollBar()->setValue(0);
        seite->setParent(inhalt);
    }
    // Goes back to the new page's own minimum; the height a longer page had asked for would
    // otherwise leave empty space to scroll through.
    inhalt->setMinimumHeight(seite->minimumHeight());
    static_cast<TInhalt*>(inhalt)->platziere(seite);
    // Shown before the old page is hidden, so the area is not empty in between.
    seite->show();
    if (alt && alt != seite)
        alt->hide();
    zeigeHilfeDesFokus(seite);
    seite->repaint();
    seite->drawPageImage();
    lblContentHeader->setText(seite->getHeadline());
    lblSchritte->setText(seite->getSchritteStr());
    lblHeader->repaint();
}

// Finds the visible page of a part and its place in the list, which is what the back and next
// buttons count from. The selection, welcome and waiting pages are not found here, so null means
// that there is no page to count from.
TQuiranStandardForm* TfrmQuiran::suchePageList(t_arrNaviPanel*& list, int& index) {
    for (auto& l : arrOfNavigationsmenues)
        for (int i = 0; i < l.size(); ++i)
            if (l[i].frmAnzeige && !l[i].frmAnzeige->isHidden() &&
                l[i].frmAnzeige->parentWidget() == inhalt) {
                list = &l;
                index = i;
                return l[i].frmAnzeige;
            }
    return nullptr;
}

// The welcome page is looked for first, then the waiting page, then the pages of the parts. entry
// is left untouched for the waiting page and when nothing is visible, so a caller has to set it to
// null beforehand.
TQuiranStandardForm* TfrmQuiran::aktuelleSeite(t_NaviPanel** entry) {
    if (frmWelcome && !frmWelcome->isHidden()) {
        if (entry)
            *entry = &navPnlAllgemeinAuswahl;
        return frmWelcome;
    }
    if (frmWait && !frmWait->isHidden())
        return frmWait;
    t_arrNaviPanel* list = nullptr;
    int index = 0;
    TQuiranStandardForm* s = suchePageList(list, index);
    if (s && entry)
        *entry = &(*list)[index];
    return s;
}

// Gets an entry ready before it is shown: for the handle the selection list is built if a part is
// open, for a page the preparation of its part is run.
void TfrmQuiran::bereiteSeiteVor(t_NaviPanel& entry, t_arrNaviPanel* list) {
    if (&entry == &navPnlAllgemeinAuswahl) {
        if (programmteilIndex != AUSWAHL)
            setzeProgrammteil(AUSWAHL);
        return;
    }
    if (!list)
        return;
    // The part is found by the address of its list. AUSWAHL doubles as "not found"; the project
    // pages have no preparation to run.
    t_enumProgrammteil teil = AUSWAHL;
    for (int i = 0; i < int(LISTEN_REIHENFOLGE.size()); ++i)
        if (&arrOfNavigationsmenues[i] == list)
            teil = LISTEN_REIHENFOLGE[i];
    if (teil == AUSWAHL || teil == PROJEKTVERWALTUNG)
        return;
    const TVorbereitung vorbereitung = bereiteProgrammteilVor(teil);
    const bool bereit = vorbereitung.bereit;
    // The failure is only noted here with its reason. meldeVorbereitungsfehler reports it later,
    // once the page change is complete.
    if (!bereit) {
        shouldNotLoadProgramPart = true;
        shouldNotLoadProgram = teil;
        vorbereitungsgrund = vorbereitung.grund;
        // The first page's panel stays visible, the ones behind it cannot be reached without the
        // preparation.
        for (int i = 1; i < list->size(); ++i)
            if ((*list)[i].pnlGesamt)
                (*list)[i].pnlGesamt->hide();
    }
    // A later successful preparation makes the pages usable again.
    for (t_NaviPanel& e : *list)
        if (e.frmAnzeige)
            e.frmAnzeige->setEnabled(bereit);
}

// Opens a part in three steps: integriereBerechnung loads its data and builds its list,
// wechsleZuSeite shows the first page, and a failed preparation is reported last. If the first
// step is refused or fails, the current page stays.
void TfrmQuiran::ladeProgrammteil(t_enumProgrammteil part, bool behalteSeite) {
    if (!integriereBerechnung(part, true)) {
        // The selection list stays usable: it is built again whatever the click had hidden.
        if (programmteilIndex == AUSWAHL) {
            baueNavigationAuf(AUSWAHL);
            setzeNaviStatus(arrNavProgrammteile, 0, true);
        }
        return;
    }
    // A part without pages leads to the selection list through the handle.
    QWidget* erstes = pnlNavAllgemeinAuswahl;
    if (part != AUSWAHL && !liste(part).isEmpty())
        erstes = liste(part).first().pnlGesamt;
    // A failure left from an earlier change would otherwise be reported for this part.
    shouldNotLoadProgramPart = false;
    shouldNotLoadProgram = AUSWAHL;
    // Holds back the report inside wechsleZuSeite, so that it comes once and from here. Loading
    // the selection list itself discards it silently.
    ladeTeilAktiv = true;
    wechsleZuSeite(erstes, behalteSeite, false);
    ladeTeilAktiv = false;
    meldeVorbereitungsfehler(part != AUSWAHL);
}

void TfrmQuiran::meldeVorbereitungsfehler(bool melden) {
    if (!shouldNotLoadProgramPart)
        return;
    // Copied and cleared before the message appears: returning to the selection list calls this
    // method again, and the failure would be reported a second time.
    const t_enumProgrammteil fehler = shouldNotLoadProgram;
    const QString grund = vorbereitungsgrund;
    shouldNotLoadProgramPart = false;
    shouldNotLoadProgram = AUSWAHL;
    vorbereitungsgrund.clear();
    if (!melden)
        return;
    // The reason follows the message in a paragraph of its own.
    const auto mitGrund = [&grund](const QString& text) {
        return grund.isEmpty() ? text : text + QStringLiteral("\n\n") + grund;
    };
    const TProgrammteilInfo* info = programmteilInfo(fehler);
    // A part with a message of its own sends the user back to the selection list; the general
    // message leaves the page where it is.
    if (info && info->nichtVorbereitet.translationID != 0) {
        zeigeFehler(mitGrund(getLocalizedText(info->nichtVorbereitet.translationID,
                                              info->nichtVorbereitet.translationDescription)));
        navHandleOnClick(nullptr);
        aendereProjektnummer();
    } else {
        zeigeFehler(mitGrund(getLocalizedText(
            3250,
            QStringLiteral("Ein Fehler ist aufgetreten. Der Programmteil konnte nicht geladen werden."))));
    }
}

// Brings the data of a part into the project and puts the questions that go with it. False means
// that the user backed out or the data could not be loaded, and the navigation has then not been
// switched.
bool TfrmQuiran::integriereBerechnung(t_enumProgrammteil cboIndex, bool auswahlNavi) {
    Q_UNUSED(auswahlNavi);
    const TProgrammteilInfo* info = programmteilInfo(cboIndex);
    const QString key = info ? info->key : QString();
    if (cboIndex == PROJEKTVERWALTUNG) {
        setzeProgrammteil(cboIndex);
        return true;
    }
    bool ok = true;
    TQuiranTools* tools = getToolsInstance();
    // An entry without a key has no data to load, so it goes straight to its list. This is also
    // the case for a part that is not registered.
    if (!key.isEmpty() && tools) {
        bool regionIstIdentisch = true;
        // The open project already contains this part. The user may start a new project with it,
        // which loads the part afresh; otherwise the existing data is simply shown. During
        // start-up no question is put.
        if (tools->bereichVorhanden(key)) {
            if (!tools->isProjectFirstLoad() && !tools->startVorgang && willNeuesProjekt()) {
                // Cancelling the save dialog keeps the project as it is.
                if (frageProjektSichern() == mrCancel)
                    return false;
                neuesProjekt();
                ok = tools->integriereDaten(key, regionIstIdentisch, false, false);
            }
        } else {
            // The part is new to the project. With other parts present, yes starts a new project
            // after the save question and no adds the part to the open one. In a project without
            // parts it is added without asking.
            if (tools->countAktiveProgrammteile() > 0 && !tools->startVorgang) {
                // No adds the part to the open project; a question closed without an answer leaves
                // everything as it was.
                const int antwort = frageNeuesProjekt();
                if (antwort != mrYes && antwort != mrNo)
                    return false;
                if (antwort == mrYes) {
                    if (frageProjektSichern() == mrCancel)
                        return false;
                    neuesProjekt();
                }
            }
            ok = tools->integriereDaten(key, regionIstIdentisch, false, false);
        }
    }
    if (!ok) {
        zeigeFehler(getLocalizedText(
            9200,
            QStringLiteral("Es wurden notwendige Dateien für die Ausdehnungsgefäßberechnung nicht gefunden. "
                           "Bitte wenden Sie sich an den Support der Tervane GmbH.")));
        return false;
    }
    // Reached after the last question, so cancelling one of them leaves the list as it was.
    setzeProgrammteil(cboIndex);
    return true;
}

int TfrmQuiran::frageNeuesProjekt() {
    // A value still typed in a field belongs to the open project, whichever answer follows.
    TQuiranEingabeBindungen::uebernimmOffeneEingabe();
    // As everywhere the question is put, a Return keeps the open project (another part chosen is no wish
    // for a new project either).
    return zeigeBestaetigung(getLocalizedText(3152, QStringLiteral("Möchten Sie ein neues Projekt anlegen?")),
                             true);
}

// For callers that need no distinction between no and a question closed without an answer; both
// keep the open project.
bool TfrmQuiran::willNeuesProjekt() {
    return frageNeuesProjekt() == mrYes;
}

// Asks before the project is replaced. mrCancel means the caller has to stop; with other results
// it may go on, mrNo standing both for "do not save" and for "nothing to save". The open input has
// to be taken over before the check for changes, or that value would not count.
int TfrmQuiran::frageProjektSichern() {
    // A value still typed in a field is a change of the project that is to be replaced.
    TQuiranEingabeBindungen::uebernimmOffeneEingabe();
    TQuiranTools* tools = getToolsInstance();
    // Nothing to lose: nothing changed since the last save, load or new project.
    if (tools && !tools->hatUngesicherteAenderungen())
        return mrNo;
    QString frage = getLocalizedText(3194, QStringLiteral("Wollen Sie Ihre Eingaben als Projekt sichern?"));
    // What the opening changed is in no file yet: the question says so, or it would seem to ask about
    // nothing the user did.
    if (const QString geaendert = tools ? tools->getBeimOeffnenGeaendert() : QString();
        !geaendert.isEmpty()) {
        const TQuiranProjekt* p = tools->getProjektverwaltung();
        frage =
            getLocalizedText(11396, QStringLiteral("Das Öffnen hat das Projekt <X> geändert; seine "
                                                   "Projektdatei enthält noch die alten Werte:"))
                .replace(QLatin1String("<X>"), p ? p->getProjektnummer() : QString()) +
            geaendert + QStringLiteral("\r\n\r\n") +
            getLocalizedText(11397, QStringLiteral("Wollen Sie das Projekt mit diesen Änderungen und Ihren "
                                                   "Eingaben sichern?"));
    }
    const int antwort = zeigeBestaetigung(frage, false);
    // Answers other than yes are passed on unchanged. After yes the result of saving takes their
    // place, so a save that failed or was cancelled stops the caller too.
    if (antwort != mrYes)
        return antwort;
    const TProjektSichernDialog& d = projektDialog();
    return d ? d(this) : sichereOhneDialog(this);
}

// Replaces the project first and then lets the existing pages read it again. Saving the old one is
// the caller's task.
void TfrmQuiran::neuesProjekt() {
    if (TQuiranTools* tools = getToolsInstance())
        tools->neuesProjekt();
    for (auto& l : seiten)
        for (auto* s : l)
            if (s)
                s->refreshSite();
    aendereProjektnummer();
}

// Both questions come before the first change, so backing out of either leaves the project and the
// page as they were.
void TfrmQuiran::imgNeuesProjektClick() {
    if (!willNeuesProjekt())
        return;
    if (frageProjektSichern() == mrCancel)
        return;
    // The page is left before its project is replaced. The second visit to the selection list
    // redraws the ticks, which depend on the parts the new project contains.
    suppressDialogues = true;
    navHandleOnClick(nullptr);
    neuesProjekt();
    navHandleOnClick(nullptr);
    suppressDialogues = false;
}

// Counts the parts contained in the project just opened. With exactly one, its first page is
// opened; with none or several the user chooses from the selection list. Entries without a key
// hold no data and are not counted.
void TfrmQuiran::zeigeGeoeffnetesProjekt() {
    const TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    t_enumProgrammteil teil = AUSWAHL;
    int anzahl = 0;
    for (const TProgrammteilInfo& info : programmteilTabelle())
        if (!info.key.isEmpty() && tools->getProgrammteil(info.teil)) {
            teil = info.teil;
            ++anzahl;
        }
    navHandleOnClick(nullptr);
    if (anzahl == 1)
        menItemAuswahlKomponenten(teil);
    aendereProjektnummer();
}

void TfrmQuiran::btnVorherigeSeiteClick() {
    t_arrNaviPanel* list = nullptr;
    int index = 0;
    if (!suchePageList(list, index))
        return;
    // One step before the first page is the selection list, reached through its handle.
    QWidget* ziel = index > 0 ? (*list)[index - 1].pnlGesamt.data() : pnlNavAllgemeinAuswahl;
    wechsleZuSeite(ziel, false, false);
}

// On the last page, or when no page of a part is visible, nothing happens; eventFilter relies on
// this when the focus wanders into the second hidden edit.
void TfrmQuiran::btnNaechsteSeiteClick() {
    t_arrNaviPanel* list = nullptr;
    int index = 0;
    if (!suchePageList(list, index) || index + 1 >= list->size())
        return;
    wechsleZuSeite((*list)[index + 1].pnlGesamt, false, false);
}

// The two pictures lie on each other, so one is hidden whenever the other is shown.
void TfrmQuiran::zeigeHover(bool weiter, bool hover) {
    THighlightImage* bild = weiter ? imgDwnWeiter : imgDwnZurueck;
    THighlightImage* h = weiter ? imgDwnWeiterHover : imgDwnZurueckHover;
    h->setVisible(hover);
    bild->setVisible(!hover);
}

// ---------------------------------------------------------------------------------------------------
// Keys, menu and texts

bool TfrmQuiran::MenueKeyUp(QKeyEvent* event) {
    // Works in the selection list alone. A key held down repeats its press, and without the check
    // a part could be chosen again and again.
    if (!event || event->isAutoRepeat() || programmteilIndex != AUSWAHL)
        return false;
    // Digits on the number pad carry the keypad modifier, which is ignored. Apart from that Ctrl
    // has to be the sole modifier.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return false;
    if (event->key() < Qt::Key_1 || event->key() > Qt::Key_9)
        return false;
    // The key codes of the digits follow one another, so Ctrl and 3 gives 3.
    waehleProgrammteilNr(event->key() - Qt::Key_0);
    return true;
}

// Counts the visible entries from 1, as the user sees them: if the second entry is hidden, 2
// chooses the third one of the table. A number beyond the list is ignored.
void TfrmQuiran::waehleProgrammteilNr(int nr) {
    QList<QWidget*> sichtbar;
    for (auto& e : arrNavProgrammteile)
        if (e.pnlGesamt && !e.pnlGesamt->isHidden())
            sichtbar.append(e.pnlGesamt);
    if (nr >= 1 && nr <= sichtbar.size())
        navHandleOnClick(sichtbar.at(nr - 1));
}

// Has to be called after a change of project, number or language, since the label does not follow
// by itself.
void TfrmQuiran::aendereProjektnummer() {
    const TQuiranTools* tools = getToolsInstance();
    const TQuiranProjekt* p = tools ? tools->getProjektverwaltung() : nullptr;
    if (!p) {
        lblProjektname->hide();
        lblProjektname->clear();
        return;
    }
    const QString nummer = p->getProjektnummer();
    // Both values are inserted in one step, so a "%1" or "%2" typed as part of the number is shown
    // and not replaced.
    lblProjektname->setText(
        QStringLiteral("%1: %2").arg(getLocalizedText(2229, QStringLiteral("Project")), nummer));
    lblProjektname->setVisible(!nummer.isEmpty());
    const QString ordner = tools->offenerProjektordner();
    lblProjektname->setToolTip(
        ordner.isEmpty() ? QString() : klartextTipp(QDir::toNativeSeparators(QDir::cleanPath(ordner))));
}

namespace {
// The part items in the selection list's order, named after the parts' area keys; a hidden part is
// offered nowhere.
QString menueName(const TProgrammteilInfo& info) {
    // A key "abc" gives "menItemAbc". baueMenue stores the item under this name and
    // uebersetzeMenue looks it up under the same one.
    return QStringLiteral("menItem") + info.key.left(1).toUpper() + info.key.mid(1);
}

bool inhouse() {
    const TQuiranTools* tools = getToolsInstance();
    return tools && tools->tervaneVersion;
}

void oeffneOrdner(const QString& pfad) {
    if (pfad.isEmpty())
        return;
    // A folder that does not exist yet is created, so there is something to open.
    QDir().mkpath(pfad);
    // The desktop's opener tells the user when no file manager takes the folder.
    ExecuteShell(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toString());
}
} // namespace

// The helper is expected next to the program's own executable; the menu checks whether it can be
// run there.
QString TfrmQuiran::unregisterProgramm() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quiran-unregister"));
}

// Adds an item without a text and files it under its name; uebersetzeMenue and pumMenuBtnPopup
// fill in the text later through menItem. The name therefore has to be unique, as a second item of
// the same name would take the first one's place.
QAction* TfrmQuiran::neuerEintrag(QMenu* menue, const QString& name, std::function<void()> aktion) {
    QAction* a = menue->addAction(QString());
    a->setObjectName(name);
    menueEintraege.insert(name, a);
    // Errors end here as a message, because an exception must not travel through Qt's signal
    // handling.
    if (aktion)
        connect(a, &QAction::triggered, this, [this, aktion = std::move(aktion)] {
            try {
                aktion();
            } catch (const std::exception& e) {
                zeigeFehler(QString::fromLocal8Bit(e.what()));
            }
        });
    return a;
}

// Builds the menu once. In-house items are created for every user and only hidden, so code that
// looks them up by name finds them in both cases.
void TfrmQuiran::baueMenue() {
    pumMenuBtn = new QMenu(this);
    pumMenuBtn->setObjectName(QStringLiteral("pumMenuBtn"));
    const bool intern = inhouse();

    neuerEintrag(pumMenuBtn, QStringLiteral("menItemUeberQuiran"),
                 [this] { TfrmMainImpressum::openFormular(this); });
    menProgrammteile = new QMenu(pumMenuBtn);
    menProgrammteile->setObjectName(QStringLiteral("menProgrammteile"));
    QAction* teile = pumMenuBtn->addMenu(menProgrammteile);
    teile->setObjectName(QStringLiteral("menItemProgrammteile"));
    menueEintraege.insert(teile->objectName(), teile);
    for (const TProgrammteilInfo& info : programmteilTabelle()) {
        if (info.key.isEmpty())
            continue;
        const t_enumProgrammteil t = info.teil;
        QAction* a =
            neuerEintrag(menProgrammteile, menueName(info), [this, t] { menItemAuswahlKomponenten(t); });
        a->setVisible(!info.versteckt);
    }
    menProjekte = new QMenu(pumMenuBtn);
    menProjekte->setObjectName(QStringLiteral("menProjekte"));
    menItemProjektverwaltung = neuerEintrag(pumMenuBtn, QStringLiteral("menItemProjektverwaltung"),
                                            [this] { menItemProjektverwaltungClick(); });
    // An action with a menu opens that menu instead of being triggered. In-house the item
    // therefore offers the projects directly, for others it leads to the project page.
    if (intern)
        menItemProjektverwaltung->setMenu(menProjekte);
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemProjektordner"), [] {
        if (const TQuiranTools* tools = getToolsInstance())
            oeffneOrdner(tools->getPathToSaveFolder());
    });
    pumMenuBtn->addSeparator();
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemProduktinfo"),
                 [this] { TfrmMainProduktinfosUebersicht::openFormular(this); });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemServicedienst"),
                 [this] { TfrmMainServiceBerater::openFormular(this); });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemFachberater"),
                 [this] { TfrmMainFachberater::openFormular(this); });
    pumMenuBtn->addSeparator();
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemEinstellungen"), [this] { menItemEinstellungenClick(); });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemQuiran4Integration"),
                 [this] { TfrmMainQuiran4Integration::openFormular(this); });
    pumMenuBtn->addSeparator();
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemMinimize"), [] {
        if (auto* r = qobject_cast<TfrmMainGUIRahmen*>(hauptRahmen()))
            r->minimize();
    });
    // Ending is announced to the surrounding frame. If there is none, the window closes itself.
    menItemBeenden = neuerEintrag(pumMenuBtn, QStringLiteral("menItemBeenden"), [this] {
        emit beendenGewaehlt();
        if (!hauptRahmen())
            close();
    });

    // What a menu column break separates elsewhere follows here after a line; in-house only.
    pumMenuBtn->addSeparator()->setVisible(intern);
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemMaximize"), [] {
        if (auto* r = qobject_cast<TfrmMainGUIRahmen*>(hauptRahmen()))
            r->maximize();
    })->setCheckable(true);
    QAction* konsole = neuerEintrag(pumMenuBtn, QStringLiteral("menItemKonsole"), [this] {
        if (!frmKonsole)
            return;
        frmKonsole->setVisible(frmKonsole->isHidden());
        frmKonsole->platziereForm();
    });
    konsole->setCheckable(true);
    auto* registrierung = new QMenu(pumMenuBtn);
    registrierung->setObjectName(QStringLiteral("menRegistrationOV"));
    QAction* reg = pumMenuBtn->addMenu(registrierung);
    reg->setObjectName(QStringLiteral("menItemRegistrationOV"));
    menueEintraege.insert(reg->objectName(), reg);
    // The registration tool belongs to another system; only the uninstall helper is ours.
    neuerEintrag(registrierung, QStringLiteral("menItemRegister"))->setVisible(false);
    neuerEintrag(registrierung, QStringLiteral("menItemUnregister"), [] {
        const QString programm = unregisterProgramm();
        if (!QFileInfo(programm).isExecutable()) {
            zeigeFehler(getLocalizedText(9210, QStringLiteral("Das Programm \"<W>\" fehlt."))
                            .replace(QLatin1String("<W>"), QDir::toNativeSeparators(programm)));
            return;
        }
        if (!QProcess::startDetached(programm, {}))
            zeigeFehler(
                getLocalizedText(9211, QStringLiteral("Das Programm \"<W>\" konnte nicht gestartet werden."))
                    .replace(QLatin1String("<W>"), QDir::toNativeSeparators(programm)));
    });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemAppPath"), [] {
        if (const TQuiranTools* tools = getToolsInstance())
            oeffneOrdner(tools->appPath.isEmpty() ? QCoreApplication::applicationDirPath() : tools->appPath);
    });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemUserDir"), [] {
        if (const TQuiranTools* tools = getToolsInstance())
            oeffneOrdner(tools->userDir);
    });
    neuerEintrag(pumMenuBtn, QStringLiteral("menItemTextIDs"),
                 [this] { TfrmAdminTextID::openFormular(this); });
    // These items exist in both cases, so the lookups here cannot give null.
    for (const char* name :
         {"menItemMaximize", "menItemRegistrationOV", "menItemAppPath", "menItemUserDir", "menItemTextIDs"})
        menueEintraege.value(QLatin1String(name))->setVisible(intern);
    // The console is created later than the menu, so its item stays hidden until the menu is
    // opened and pumMenuBtnPopup decides.
    konsole->setVisible(false);

    // What can change between two openings is brought up to date before the menu appears, and then
    // the opening is announced.
    connect(pumMenuBtn, &QMenu::aboutToShow, this, [this] {
        pumMenuBtnPopup();
        emit menueOffen(true);
    });
    connect(pumMenuBtn, &QMenu::aboutToHide, this, [this] { emit menueOffen(false); });
}

// An unknown name gives null, and callers that cannot be sure of an item have to check for it.
QAction* TfrmQuiran::menItem(const QString& name) const {
    return menueEintraege.value(name);
}

void TfrmQuiran::pumMenuBtnPopup() {
    const bool intern = inhouse();
    QAction* konsole = menItem(QStringLiteral("menItemKonsole"));
    // The second test protects the lines below: the item is visible only if there is a console to
    // ask for its state.
    konsole->setVisible(intern && frmKonsole);
    if (konsole->isVisible())
        konsole->setChecked(!frmKonsole->isHidden());
    if (intern)
        baueProjektMenue();
    if (QWidget* r = hauptRahmen()) {
        QAction* max = menItem(QStringLiteral("menItemMaximize"));
        max->setChecked(r->isMaximized());
        // Qt shows the default item in bold, which marks the full-screen state. It is withdrawn
        // only if it is still this item, so a different default would be left alone.
        if (r->isMaximized())
            pumMenuBtn->setDefaultAction(max);
        else if (pumMenuBtn->defaultAction() == max)
            pumMenuBtn->setDefaultAction(nullptr);
    }
    QAction* weg = menItem(QStringLiteral("menItemUnregister"));
    QString text =
        QStringLiteral("%1...").arg(getLocalizedText(9203, QStringLiteral("Registrierung aufheben")));
    // The item stays usable without the helper and says in its text what it lacks; choosing it
    // then leads to the message in baueMenue.
    if (!QFileInfo(unregisterProgramm()).isExecutable())
        text += QStringLiteral(" (%1)").arg(
            getLocalizedText(9204, QStringLiteral("<W> fehlt"))
                .replace(QLatin1String("<W>"), QStringLiteral("quiran-unregister")));
    weg->setText(text);
}

void TfrmQuiran::baueProjektMenue() {
    menProjekte->clear();
    // Emptied together with the menu, because its entries point to the actions that clear() has
    // just removed.
    lstProjektItems.clear();
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    // The menu offers what opens; the folder page shows the folders that do not, with their causes.
    auto projekte = tools->listProjekte(QString());
    std::erase_if(projekte, [](const auto& p) { return p->istAbgelehnt(); });
    const int n = int(projekte.size());
    // A long list is broken into sub-menus of 40 entries each. A number is shown as it is called: an
    // "&" in it is no shortcut mark.
    const auto menueText = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
    QMenu* ziel = menProjekte;
    for (int i = 0; i < n; ++i) {
        // 95 projects give three sub-menus with the entries 0 to 39, 40 to 79 and 80 to 94, each
        // named after its first and last number. Up to 40 stay in one flat menu.
        if (n > EINTRAEGE_JE_SPALTE && i % EINTRAEGE_JE_SPALTE == 0) {
            const int letzter = std::min(n, i + EINTRAEGE_JE_SPALTE) - 1;
            ziel = menProjekte->addMenu(
                QStringLiteral("%1 … %2").arg(menueText(projekte[size_t(i)]->getProjektnummer()),
                                              menueText(projekte[size_t(letzter)]->getProjektnummer())));
        }
        const QString nummer = projekte[size_t(i)]->getProjektnummer();
        QAction* a = ziel->addAction(menueText(nummer));
        a->setCheckable(true);
        // Only the open project's own folder: a copy of its number opened from elsewhere is not this one.
        a->setChecked(tools->istOffenesProjekt(*projekte[size_t(i)]));
        // The entries are appended in the order of i, so an entry's index is also its position in
        // this list; menItemProjektverwaltungLadenClick depends on that.
        lstProjektItems.append({a, nummer, i});
        connect(a, &QAction::triggered, this, [this, a] { menItemProjektverwaltungLadenClick(a); });
    }
}

// Chooses a part as if its panel had been clicked. This works from inside a part as well, because
// the panels of the selection list are kept while hidden.
void TfrmQuiran::menItemAuswahlKomponenten(t_enumProgrammteil teil) {
    const int i = auswahlIndex(teil);
    if (i >= 0 && i < arrNavProgrammteile.size() && arrNavProgrammteile[i].pnlGesamt)
        navHandleOnClick(arrNavProgrammteile[i].pnlGesamt);
}

// The settings can change what the selection list shows, so it is loaded again after OK if it is
// the list on display; an open part is left in peace.
void TfrmQuiran::menItemEinstellungenClick() {
    if (TfrmMainEinstellungen::openFormular(this) == mrOk && programmteilIndex == AUSWAHL)
        ladeProgrammteil(AUSWAHL, true);
}

void TfrmQuiran::menItemProjektverwaltungClick() {
    const int i = auswahlIndex(PROJEKTVERWALTUNG);
    if (i >= 0 && i < arrNavProgrammteile.size() && arrNavProgrammteile[i].pnlGesamt)
        navHandleOnClick(arrNavProgrammteile[i].pnlGesamt);
}

void TfrmQuiran::menItemProjektverwaltungLadenClick(QAction* eintrag) {
    // Has to come first: the folder page is created when the project list is opened for the first
    // time, and the search below would not find it earlier.
    menItemProjektverwaltungClick();
    int n = -1;
    for (const t_MenuItemLoad& e : lstProjektItems)
        if (e.menuItem == eintrag)
            n = e.index;
    TfrmProjektverwaltungOrdner* ordner = nullptr;
    // The folder page is found by its type and not by its position, so the order of the project
    // pages does not matter here.
    for (const t_NaviPanel& e : liste(PROJEKTVERWALTUNG))
        if (auto* o = dynamic_cast<TfrmProjektverwaltungOrdner*>(e.frmAnzeige))
            ordner = o;
    if (!ordner || n < 0)
        return;
    // Disabled while its list is rebuilt and a project is loaded. The search text is emptied
    // first, since a filter left in it could hide the project that was chosen.
    ordner->setEnabled(false);
    ordner->setSuchString(QString());
    ordner->refreshProjectList();
    // The list may have changed since the menu was built: the entry's number decides.
    const QString nummer = lstProjektItems.at(n).projektDatei;
    const auto& liste = ordner->getProjektListe();
    int k = -1;
    // Folders whose names differ in letter case only are two projects.
    for (size_t j = 0; j < liste.size(); ++j)
        if (!liste[j]->istAbgelehnt() && liste[j]->getProjektnummer() == nummer)
            k = int(j);
    // If the project has disappeared since the menu was built, nothing is loaded and the folder
    // page stays open.
    if (k >= 0)
        ordner->loadElement(k);
    ordner->setEnabled(true);
}

// The order counts: first the language, then the texts of the pages, then the list, because its
// captions are the window titles of the pages. Only after that is the visible page marked again.
void TfrmQuiran::aendereSprache(t_enumProgrammteil cboIndex, bool ersterAufruf) {
    folgeSprache();
    if (frmWelcome)
        frmWelcome->initTranslation();
    if (frmWait)
        frmWait->initTranslation();
    for (auto& l : seiten)
        for (auto* s : l)
            if (s)
                s->initTranslation();
    // AUSWAHL stands for "the part that is open"; another value switches to that part's list.
    if (cboIndex == AUSWAHL)
        cboIndex = programmteilIndex;
    setzeProgrammteil(cboIndex);
    uebersetzeMenue();
    suppressDialogues = true;
    // Ends the suppression on every way out of the method, an exception included.
    struct Zurueck {
        ~Zurueck() { suppressDialogues = false; }
    } zurueck;
    // The page shown stays, with its navigation entry marked; only without one does the selection
    // list come up.
    t_NaviPanel* eintrag = nullptr;
    TQuiranStandardForm* seite = aktuelleSeite(&eintrag);
    if (seite && eintrag && eintrag->pnlGesamt) {
        // The result page is not computed again, as only its texts have changed. Because the page
        // is already visible, zeigeSeite returns early and does not set the headline and the step
        // text, so this is done here.
        wechsleZuSeite(eintrag->pnlGesamt, ersterAufruf, true);
        lblContentHeader->setText(seite->getHeadline());
        lblSchritte->setText(seite->getSchritteStr());
    } else {
        navHandleOnClick(nullptr);
    }
    aendereProjektnummer();
}

void TfrmQuiran::uebersetzeMenue() {
    lblDwnZurueck->setText(getLocalizedText(2743, QStringLiteral("back")));
    lblDwnWeiter->setText(getLocalizedText(2745, QStringLiteral("next")));
    // Names without an item are passed over, so the list of texts may be longer than the menu.
    auto text = [this](const char* name, const QString& t) {
        if (QAction* a = menItem(QLatin1String(name)))
            a->setText(t);
    };
    text("menItemUeberQuiran", getLocalizedText(3256, QStringLiteral("Über Quiran")));
    text("menItemProgrammteile", getLocalizedText(824, QStringLiteral("Programmteile")));
    menProgrammteile->setTitle(menItem(QStringLiteral("menItemProgrammteile"))->text());
    for (const TProgrammteilInfo& info : programmteilTabelle())
        if (!info.key.isEmpty())
            if (QAction* a = menItem(menueName(info)))
                a->setText(programmteilText(info.teil));
    text("menItemProjektverwaltung", getLocalizedText(3090, QStringLiteral("Projektverwaltung")));
    text("menItemProjektordner", getLocalizedText(3255, QStringLiteral("öffne Projektordner")));
    text("menItemProduktinfo", getLocalizedText(817, QStringLiteral("Produktinfo")));
    text("menItemServicedienst", getLocalizedText(922, QStringLiteral("Servicepartner")));
    text("menItemFachberater", getLocalizedText(438, QStringLiteral("Fachberater")));
    text("menItemEinstellungen", getLocalizedText(724, QStringLiteral("Optionen")));
    text("menItemRegistrationOV",
         getLocalizedText(9201, QStringLiteral("Dateiendung + halvix registrieren")));
    text("menItemRegister",
         QStringLiteral("%1...").arg(getLocalizedText(9202, QStringLiteral("Registrierung durchführen"))));
    text("menItemUnregister",
         QStringLiteral("%1...").arg(getLocalizedText(9203, QStringLiteral("Registrierung aufheben"))));
    text("menItemQuiran4Integration",
         getLocalizedText(3254, QStringLiteral("Quiran4 Integrations-Assistent")));
    text("menItemMinimize", getLocalizedText(3253, QStringLiteral("Minimieren")));
    text("menItemBeenden", getLocalizedText(3252, QStringLiteral("Beenden")));
    text("menItemMaximize", getLocalizedText(9205, QStringLiteral("Vollbildmodus")));
    text("menItemKonsole", getLocalizedText(9206, QStringLiteral("Konsole")));
    text("menItemAppPath", getLocalizedText(9207, QStringLiteral("öffne Anwendungspfad")));
    text("menItemUserDir", getLocalizedText(9208, QStringLiteral("öffne Benutzerpfad")));
    text("menItemTextIDs", getLocalizedText(9209, QStringLiteral("suche nach TextID")));
    if (const TQuiranTools* t = getToolsInstance(); t && !t->getAktuelleVersion(false).isEmpty())
        lblVersion->setText(QStringLiteral("%1 %2").arg(getLocalizedText(9213, QStringLiteral("Version")),
                                                        t->getAktuelleVersion(false)));
    // The widths of the texts have changed, so the breadcrumb and the buttons are laid out again.
    // The header label must already carry the new part name, which aendereSprache ensures by
    // rebuilding the list first.
    aendereProjektnummer();
    setzeBreadcrumb();
    zeichneTopBarKnoepfe();
    frmHilfe->initTranslation();
}

// Installed on the application, so it sees the events of other windows too. Each branch therefore
// checks where the event belongs; false passes it on to its receiver, true ends it here.
bool TfrmQuiran::eventFilter(QObject* watched, QEvent* event) {
    // The edit cannot be seen, so the next button shows in its place that it has the focus.
    if (watched == edtFakeWeiter) {
        if (event->type() == QEvent::FocusIn)
            zeigeHover(true, true);
        else if (event->type() == QEvent::FocusOut)
            zeigeHover(true, false);
        return false;
    }
    // The page change is queued: it moves the focus and hides widgets, and should not do so while
    // Qt is still in the middle of this focus change.
    if (watched == edtFakeWeiter2) {
        // Coming back to the window returns the focus here too; only a real move of the focus pages on.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { btnNaechsteSeiteClick(); }, Qt::QueuedConnection);
        return false;
    }
    // Ctrl with a digit acts on the press, wherever the focus is in this window, so that letting go
    // of Ctrl before the digit does not lose it.
    if (event->type() == QEvent::KeyPress) {
        // The receiver can be something other than a widget, and a dialog has its own window; both
        // are left alone. True for a digit that was used stops the press from being offered to the
        // parent widgets as well.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == window())
            return MenueKeyUp(static_cast<QKeyEvent*>(event));
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The page scrolls when the mouse is over the area, whichever widget in the window
        // receives the event. As it is consumed, the field under the pointer does not change its
        // value.
        if (w && (w == this || isAncestorOf(w)) && IsMouseOverControl(scxAnzeigefeld)) {
            auto* we = static_cast<QWheelEvent*>(event);
            QScrollBar* sb = scxAnzeigefeld->verticalScrollBar();
            // A usual wheel notch of 120 scrolls by 60 pixels. Turning the wheel up gives a
            // positive delta, so it is subtracted; the scroll bar keeps the value within its
            // range.
            sb->setValue(sb->value() - we->angleDelta().y() / 2);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched->parent() == pnlTopBar) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        const QString name = watched->objectName();
        // The whole breadcrumb, shadows and strips included, leads to the selection list. The
        // second strip has no member of its own and is recognised by its name.
        if (watched == lblHaupt || watched == lblHauptSchatten || watched == imgBcGruen ||
            watched == lblTeil || watched == lblTeilSchatten || watched == imgBcRot ||
            watched == imgBcTrennerRot || watched == imgPfeilRunter || watched == imgPfeilHoch ||
            name == QLatin1String("imgBcRotTeil")) {
            navHandleOnClick(nullptr);
            aendereProjektnummer();
            return true;
        }
        // The project button acts as a click on the project entry of the selection list, whose
        // panel exists even while a part is open.
        if (watched == imgProjekt) {
            const int i = auswahlIndex(PROJEKTVERWALTUNG);
            if (i >= 0 && arrNavProgrammteile[i].pnlGesamt)
                navHandleOnClick(arrNavProgrammteile[i].pnlGesamt);
            return true;
        }
        if (watched == imgNeuesProjekt) {
            imgNeuesProjektClick();
            return true;
        }
        if (watched == imgOptionen || watched == imgHilfe) {
            // Triggering the menu item gives the button the same action and the same error
            // handling. If the item is hidden, the click is consumed without effect.
            QAction* a = menItem(watched == imgOptionen ? QStringLiteral("menItemEinstellungen")
                                                        : QStringLiteral("menItemUeberQuiran"));
            if (a && a->isVisible())
                a->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
