/*
 * Provides the base class of the shell's pages together with the message dialogs and the drawing
 * and styling helpers they share. A bound input reports to behandleEingabe, which hands the value
 * over, lets the user answer a question of the setter, repeats the hand-over with permission if
 * the answer is Yes, and refreshes the page. showEvent leads to FormShow, which settles layout,
 * tab order, expert mode and focus in that order. Pages reach the main window through hauptRahmen
 * and navigationsAnbindung, whose pointers may be null. The flag dialogButtonClicked ties the
 * dialogs to the pages' key filter.
 */
#include "shell/QuiranStandardForm.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranMonitor.h"
#include "shell/wndQuiranMainHilfetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

// While this is set, handleDialogueForPermission returns before it shows anything; a value that
// needs permission is then not handed over a second time.
bool suppressDialogues = false;
// Set when a dialog button is clicked and cleared by a page's event filter at the next key press
// or release. It tells the key-up that belongs to a closed box from one that belongs to the page.
bool dialogButtonClicked = false;

namespace {
// The QPointer turns null by itself when the frame is destroyed, so hauptRahmen never returns a
// dangling pointer.
QPointer<QWidget>& rahmenZeiger() {
    static QPointer<QWidget> r;
    return r;
}
} // namespace

QWidget* hauptRahmen() {
    return rahmenZeiger().data();
}

void setHauptRahmen(QWidget* rahmen) {
    rahmenZeiger() = rahmen;
}

// One instance for the whole program, handed out by reference: what is written into it is seen by
// each page at its next access.
TNavigationsAnbindung& navigationsAnbindung() {
    static TNavigationsAnbindung a;
    return a;
}

QFont standardSchrift(int punkte, bool fett) {
    QFont f(STANDARD_SCHRIFT);
    f.setPointSize(punkte);
    f.setBold(fett);
    return f;
}

// Sized in pixels, not points, so that the glyph keeps its proportion to a box of fixed pixels,
// such as the 36 by 36 of TSymbolBild, at any screen resolution.
QFont standardSchriftPixel(int pixel, bool fett) {
    QFont f(STANDARD_SCHRIFT);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The parts are simply strung together, so ordner has to bring its own closing slash, as in
// "gui/". Without tools or a file name the result is empty.
QString bildDatei(const QString& ordner, const QString& datei) {
    const TQuiranTools* tools = getToolsInstance();
    if (!tools || datei.isEmpty())
        return {};
    return tools->getPathToImageFolder() + ordner + datei;
}

QImage ladeBild(const QString& ordner, const QString& datei) {
    const QString pfad = bildDatei(ordner, datei);
    return pfad.isEmpty() ? QImage() : ladeBild(pfad);
}

// Draws the picture at posX, posY and reports a size through the two result parameters; both are 0
// when the file gives no picture. The limits only shrink and keep the proportions; a limit of 0 or
// less does not count.
bool drawImageInCanvas(QPainter& canvas, const QString& filePath, int posX, int posY, int& resultImgWidth,
                       int& resultImgHeight, bool stretchImage, int toWidth, int toHeight, int maximumWidth,
                       int maximumHeight) {
    resultImgWidth = 0;
    resultImgHeight = 0;
    const QImage bild = ladeBild(filePath);
    if (bild.isNull())
        return false;
    // Stretching needs both target sizes; if one is missing, the picture is drawn by the rules
    // further down. The size reported here is the picture's own, not the stretched one.
    if (stretchImage && toWidth > 0 && toHeight > 0) {
        canvas.drawImage(QRect(posX, posY, toWidth, toHeight), bild);
        resultImgWidth = bild.width();
        resultImgHeight = bild.height();
        return true;
    }
    // Calculated in double and rounded once at the end, so that two reductions do not add up their
    // rounding. A picture of 800 by 600 with limits of 400 and 200 first becomes 400 by 300, then
    // 266.67 by 200, and is drawn as 267 by 200.
    double w = bild.width(), h = bild.height();
    if (maximumWidth > 0 && maximumWidth < w) {
        // The height must be worked out before w is overwritten, because the ratio needs the old
        // width.
        h = h * maximumWidth / w;
        w = maximumWidth;
    }
    if (maximumHeight > 0 && maximumHeight < h) {
        w = w * maximumHeight / h;
        h = maximumHeight;
    }
    resultImgWidth = int(std::round(w));
    resultImgHeight = int(std::round(h));
    canvas.drawImage(QRect(posX, posY, resultImgWidth, resultImgHeight), bild);
    return true;
}

// Centres the text in the box spanned by both corner points. A QRect built from two points
// includes both, so corners at 0 and 19 give a width of 20. Font, pen and transformation are put
// back at the end.
void drawText(QPainter& canvas, QPoint start, QPoint ende, const QString& text, bool vertikal, int fontSize,
              const QColor& color, bool fett) {
    canvas.save();
    canvas.setFont(standardSchrift(fontSize, fett));
    canvas.setPen(color);
    const QRect box(start, ende);
    if (vertikal) {
        // The origin moves to the middle of the box and the axes turn a quarter to the left, so
        // the text reads upwards. The rectangle therefore swaps its sides: a box 20 wide and 100
        // high becomes (-50, -10, 100, 20).
        canvas.translate(box.center());
        canvas.rotate(-90);
        const QRect gedreht(-box.height() / 2, -box.width() / 2, box.height(), box.width());
        canvas.drawText(gedreht, Qt::AlignCenter, text);
    } else {
        canvas.drawText(box, Qt::AlignCenter, text);
    }
    canvas.restore();
}

// Turns the longest runs of blanks in a question into line breaks. The loop finds the longest run,
// and runs of three or fewer leave the text as it is. With one run of four blanks and one of six,
// laenge ends at 6: the six become a break and the four stay blanks.
QString bereiteFrageTextVor(const QString& text) {
    int laenge = 3;
    while (text.contains(QString(laenge + 1, QLatin1Char(' '))))
        ++laenge;
    if (laenge < 4)
        return text;
    // No longer run exists, so every run of this length is exactly this long.
    QString ergebnis = text;
    ergebnis.replace(QString(laenge, QLatin1Char(' ')), QStringLiteral("\r\n"));
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------------
// Message dialogs

namespace {

class TSymbolBild : public QWidget {
public:
    // The fixed size matters: paintEvent draws with coordinates made for 36 by 36 pixels.
    TSymbolBild(TDialogArt art, QWidget* parent) : QWidget(parent), art(art) { setFixedSize(36, 36); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor farbe;
        QString zeichen;
        switch (art) {
        case TDialogArt::Fehler:
            farbe = QColor(0xC0, 0x28, 0x28);
            zeichen = QStringLiteral("\u00D7");
            break;
        case TDialogArt::Warnung:
            farbe = QColor(0xE0, 0x90, 0x10);
            zeichen = QStringLiteral("!");
            break;
        case TDialogArt::Information:
            farbe = QColor(0x2A, 0x6E, 0xB8);
            zeichen = QStringLiteral("i");
            break;
        case TDialogArt::Bestaetigung:
            farbe = QColor(0x88, 0xBA, 0x14);
            zeichen = QStringLiteral("?");
            break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        if (art == TDialogArt::Warnung) {
            QPainterPath dreieck;
            dreieck.moveTo(18, 2);
            dreieck.lineTo(35, 33);
            dreieck.lineTo(1, 33);
            dreieck.closeSubpath();
            p.drawPath(dreieck);
        } else {
            p.drawEllipse(QRect(1, 1, 34, 34));
        }
        p.setPen(Qt::white);
        p.setFont(standardSchriftPixel(art == TDialogArt::Fehler ? 26 : 20, true));
        // The triangle is narrow at its top, so its sign sits six pixels lower than the one in the
        // circle.
        p.drawText(QRect(0, art == TDialogArt::Warnung ? 6 : 0, 36, 32), Qt::AlignCenter, zeichen);
    }

private:
    TDialogArt art;
};

class TStilDialog : public QDialog {
public:
    using QDialog::QDialog;
    // Runs parallel to ergebnisse: the button at index i ends the dialog with the result at index
    // i. Both must be appended to together, since keyPressEvent uses one index for the two.
    QList<QPushButton*> knoepfe;
    QList<int> ergebnisse;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(bgrFarbe(FARBE_RAHMEN));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A letter or digit answers the dialog like a click: "y" ends a box with the button "Yes" with
    // that button's result. When two captions begin alike, the first button wins. Keys without a
    // match, Enter and Escape among them, go to QDialog. This way does not set
    // dialogButtonClicked, which only the click handler does.
    void keyPressEvent(QKeyEvent* e) override {
        const QString zeichen = e->text().toLower();
        if (!zeichen.isEmpty() && zeichen.at(0).isLetterOrNumber()) {
            for (int i = 0; i < knoepfe.size(); ++i) {
                QPushButton* b = knoepfe.at(i);
                if (b->isVisible() && b->text().toLower().startsWith(zeichen.at(0))) {
                    done(ergebnisse.at(i));
                    return;
                }
            }
        }
        QDialog::keyPressEvent(e);
    }
};

} // namespace

// Shows a modal message and returns the result of the chosen button, or mrCancel when the box is
// closed without one. Captions and results belong together by index; neinVorbelegt puts the
// default on the second button, if there is one.
int zeigeDialog(const QString& text, TDialogArt art, const QList<int>& ergebnisse, bool neinVorbelegt,
                const QStringList& beschriftungen, const QString& titel) {
    TStilDialog d(hauptRahmen());
    d.setWindowTitle(titel);
    d.setObjectName(QStringLiteral("frmQuiranDialog"));
    d.setAutoFillBackground(true);
    QPalette pal = d.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    d.setPalette(pal);
    d.setFont(standardSchrift(9));

    auto* haupt = new QVBoxLayout(&d);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new TSymbolBild(art, &d), 0, Qt::AlignTop);
    // The label is set to plain text, so markup characters in a message appear as they are. Line
    // ends are brought to a single "\n" because the width measurement splits at that character.
    auto* lbl = new QLabel(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), &d);
    lbl->setObjectName(QStringLiteral("lblText"));
    lbl->setWordWrap(true);
    lbl->setTextFormat(Qt::PlainText);
    // A message of long lines (a list of moved values, say) takes the width it can before it grows in
    // height.
    int zeilenbreite = 0;
    for (const QString& z : lbl->text().split(u'\n'))
        zeilenbreite = qMax(zeilenbreite, lbl->fontMetrics().horizontalAdvance(z));
    // Short messages still get 300 pixels and long ones stop at 520: a longest line of 180 gives
    // 300, one of 400 gives 400, and one of 900 gives 520 and wraps.
    lbl->setMinimumWidth(qBound(300, zeilenbreite, 520));
    lbl->setMaximumWidth(520);
    // The height its wrapped lines take at that width: a layout asks a wrapping label only for the height
    // of a narrower one, and would cut off the end of a long message.
    lbl->setMinimumHeight(lbl->heightForWidth(lbl->minimumWidth()));
    oben->addSpacing(10);
    // Taller than the screen leaves room for, the text scrolls within the dialog.
    const QScreen* schirm = hauptRahmen() ? hauptRahmen()->screen() : QGuiApplication::primaryScreen();
    // Of the screen's free height, 160 pixels are kept back for what surrounds the text: 1040 free
    // pixels leave 880 for it. Without a screen, 600 is assumed.
    const int platz = schirm ? schirm->availableGeometry().height() - 160 : 600;
    if (lbl->minimumHeight() > platz) {
        auto* rolle = new QScrollArea(&d);
        rolle->setObjectName(QStringLiteral("scrText"));
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area does not resize its content, so the label needs its full size before it
        // is put in. The area is wider than the label by the scroll bar, which would otherwise
        // cover the ends of the lines.
        lbl->resize(lbl->minimumWidth(), lbl->minimumHeight());
        rolle->setWidget(lbl);
        rolle->setFixedSize(lbl->minimumWidth() + rolle->verticalScrollBar()->sizeHint().width(), platz);
        oben->addWidget(rolle, 1);
    } else {
        oben->addWidget(lbl, 1);
    }
    haupt->addLayout(oben);
    haupt->addSpacing(12);

    // Every button is as wide as the widest caption needs, at least 70 pixels.
    QFont fett = standardSchrift(9, true);
    const QFontMetrics fm(fett);
    // An underscore on each side of the caption is measured along as padding. The bold font is the
    // wider one, so the width holds for a caption in either weight.
    int breite = 70;
    for (const QString& b : beschriftungen)
        breite = qMax(breite, fm.horizontalAdvance(QLatin1Char('_') + b + QLatin1Char('_')));

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(10);
    zeile->addStretch(1);
    // A caption without a result, or a result without a caption, gets no button.
    const int n = int(qMin(beschriftungen.size(), ergebnisse.size()));
    for (int i = 0; i < n; ++i) {
        auto* b = new TQuiranKnopf(&d);
        b->setText(beschriftungen.at(i));
        b->setObjectName(QStringLiteral("btnDialog%1").arg(i));
        b->setFixedWidth(breite);
        b->setAutoDefault(true);
        const int ergebnis = ergebnisse.at(i);
        // The result is captured by value, since the loop variable is gone by the time of the
        // click. The dialog may be captured by reference because it outlives its buttons'
        // connections.
        QObject::connect(b, &QPushButton::clicked, &d, [&d, ergebnis] {
            dialogButtonClicked = true;
            d.done(ergebnis);
        });
        d.knoepfe.append(b);
        d.ergebnisse.append(ergebnis);
        zeile->addWidget(b);
    }
    zeile->addStretch(1);
    haupt->addLayout(zeile);

    QPushButton* start = nullptr;
    // With neinVorbelegt the second button takes the default and the focus, so that a hasty Enter
    // gives the second answer. A box with a single button falls back to the first.
    if (!d.knoepfe.isEmpty())
        start = (neinVorbelegt && d.knoepfe.size() > 1) ? d.knoepfe.at(1) : d.knoepfe.first();
    if (start) {
        start->setDefault(true);
        start->setFocus();
    }
    // The size must be final before the dialog is centred, because the centre is worked out from
    // it.
    d.adjustSize();
    TQuiranStandardForm::centeringOnMainForm(&d, false);
    // Whole on its screen, also before the main frame has its place.
    if (const QScreen* s = d.screen()) {
        const QRect frei = s->availableGeometry();
        const QSize g = d.frameGeometry().size();
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // dialog 400 wide can start at 1520 at most. The inner qMax keeps the upper bound from
        // falling below the lower one when the dialog is larger than the screen; it then starts at
        // the left or top edge.
        d.move(qBound(frei.left(), d.x(), qMax(frei.left(), frei.right() + 1 - g.width())),
               qBound(frei.top(), d.y(), qMax(frei.top(), frei.bottom() + 1 - g.height())));
    }
    // QDialog::Rejected is 0, so no button may carry 0 as its result: it could not be told from a
    // closed window and would come back as mrCancel.
    const int r = d.exec();
    // Closed without an answer: never taken as No.
    return r == QDialog::Rejected ? mrCancel : r;
}

namespace {
// The fallback is read as UTF-8, which captions such as "Bestätigung" need to keep their umlaut.
QString txt(int id, const char* vorgabe) {
    return getLocalizedText(id, QString::fromUtf8(vorgabe));
}
} // namespace

// Has three outcomes: mrYes, mrNo, and mrCancel for a closed box. A caller that must not act
// without consent compares with mrYes, not with mrNo.
int TQuiranStandardDialogService::zeigeWarnung(const QString& text, bool neinZuerst) {
    return zeigeDialog(text, TDialogArt::Warnung, {mrYes, mrNo}, neinZuerst,
                       {txt(2127, "Yes"), txt(2126, "No")}, txt(3189, "Warnung"));
}

int TQuiranStandardDialogService::zeigeFehler(const QString& text) {
    return zeigeDialog(text, TDialogArt::Fehler, {mrOk}, false, {txt(2776, "OK")}, txt(3130, "Fehler"));
}

int TQuiranStandardDialogService::zeigeInformation(const QString& text) {
    return zeigeDialog(text, TDialogArt::Information, {mrOk}, false, {txt(2776, "OK")},
                       txt(3145, "Information"));
}

// Order matters in both lists: Yes is first and No second, since neinZuerst makes the second
// button the default.
int TQuiranStandardDialogService::zeigeBestaetigung(const QString& text, bool neinZuerst) {
    return zeigeDialog(text, TDialogArt::Bestaetigung, {mrYes, mrNo}, neinZuerst,
                       {txt(2127, "Yes"), txt(2126, "No")}, txt(3108, "Bestätigung"));
}

int scaledDesignWidth() {
    return DESIGN_BREITE;
}

int scaledDesignHeight() {
    return DESIGN_HOEHE;
}

// ---------------------------------------------------------------------------------------------------
// Expert strip

class TExpertStreifen : public QWidget {
public:
    // A page with an expert mode has two of these, one for each state. The flag aktiv says which
    // state a strip stands for and does not change; the page switches by showing or hiding the
    // inactive one.
    TExpertStreifen(bool aktiv, TQuiranStandardForm* seite) : QWidget(seite), aktiv(aktiv), seite(seite) {
        setCursor(Qt::PointingHandCursor);
        setObjectName(aktiv ? QStringLiteral("imgExpertActive") : QStringLiteral("imgExpertInactive"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The frame colour first fills the whole strip, and the picture then covers all but one
        // pixel on each side, so the rest remains as the frame line.
        p.fillRect(rect(), bgrFarbe(FARBE_EXPERTE_RAHMEN));
        int w = 0, h = 0;
        drawImageInCanvas(p, bildDatei(QStringLiteral("gui/"), QStringLiteral("expertBG.jpg")), 1, 1, w, h,
                          true, width() - 2, height() - 2);
        drawImageInCanvas(p,
                          bildDatei(QStringLiteral("gui/"), aktiv ? QStringLiteral("expertArrowRight.bmp")
                                                                  : QStringLiteral("expertArrowLeft.bmp")),
                          1, (height() - EXPERTE_PFEIL_HOEHE) / 2, w, h);
        if (!aktiv) {
            // The caption reads upwards from just above the arrow, so that no language's word runs into it.
            const int pfeilOben = (height() - EXPERTE_PFEIL_HOEHE) / 2;
            p.save();
            p.setFont(standardSchrift(8, true));
            p.setPen(bgrFarbe(0x808080));
            // After the quarter turn to the left, x runs up the screen and y runs to the right.
            // The text rectangle is therefore as long as the room above the arrow and as thick as
            // the strip is wide; qMax keeps its length from going negative in a very low strip.
            p.translate(0, pfeilOben - 6);
            p.rotate(-90);
            p.drawText(QRect(0, 3, qMax(0, pfeilOben - 9), width() - 6), Qt::AlignLeft | Qt::AlignVCenter,
                       getLocalizedText(3347, QStringLiteral("Details")));
            p.restore();
        }
    }
    // Asks for the opposite of the state the strip stands for: the inactive strip switches the
    // expert mode on, the active one switches it off.
    void mouseReleaseEvent(QMouseEvent*) override { seite->imgExpertModeClick(!aktiv); }

private:
    bool aktiv;
    TQuiranStandardForm* seite;
};

// ---------------------------------------------------------------------------------------------------
// Page

TQuiranStandardForm::TQuiranStandardForm(const TSeitenRahmen& rahmen)
    : QWidget(rahmen.owner), schrittNr(rahmen.schrittNr), gesamtAnzahl(rahmen.gesamtAnzahl),
      formularIsErgebnis(rahmen.formularIsErgebnis), programmteil(rahmen.programmteil) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrFarbe(FARBE_SEITE));
    pal.setColor(QPalette::WindowText, bgrFarbe(FARBE_TEXT));
    setPalette(pal);
    setFont(standardSchrift(9));
    // Without tracking, move events would arrive only while a mouse button is held, and
    // mouseMoveEvent could not reset the help text when the pointer crosses the page.
    setMouseTracking(true);
    resize(600, 400);
    // Hidden explicitly, the page does not appear together with its owner but waits for its own
    // show(), which then leads to FormShow.
    hide();
    // The bindings report a changed control through this callback, so each bound input takes the
    // same way through behandleEingabe.
    eingaben = new TQuiranEingabeBindungen(this, [this](QObject* control) { behandleEingabe(control); });

    // A small read-only edit that serves only as a stop in the tab order. FormShow places it out
    // of sight behind the last input, and eventFilter passes its focus on to the navigation.
    auto* edt = new TAlignEdit(this);
    edt->SetEditType(etString);
    edt->SetAllowCalculator(false);
    edtNextPage = edt;
    edtNextPage->setObjectName(QStringLiteral("edtNextPage"));
    edtNextPage->setReadOnly(true);
    edtNextPage->setFixedSize(20, 20);
    edtNextPage->installEventFilter(this);

    // Only pages with an expert mode get the strips. Elsewhere both pointers stay null, and the
    // other methods take that as the sign that there is no expert mode to switch.
    if (rahmen.withExpertenmodus) {
        setMinimumHeight(EXPERTE_MIN_HOEHE);
        imgExpertActive = new TExpertStreifen(true, this);
        imgExpertInactive = new TExpertStreifen(false, this);
        // The page itself is still hidden, so this only clears the strips' own hidden flag. That
        // is the flag isExpertenmodus reads, and the page thus starts outside the expert mode.
        imgExpertActive->show();
        imgExpertInactive->show();
        ordneExpertStreifen();
    }
}

TQuiranStandardForm::~TQuiranStandardForm() {
    // The bindings go before the controls: an edit that loses the focus while it is freed hands nothing in
    // to a page that is no longer whole.
    delete eingaben;
    eingaben = nullptr;
}

// Both strips get the same place at the right edge over the full height. It runs on construction
// and after each resize, since no layout holds them.
void TQuiranStandardForm::ordneExpertStreifen() {
    for (TExpertStreifen* s : {imgExpertActive, imgExpertInactive})
        if (s)
            s->setGeometry(width() - EXPERTE_BREITE, 0, EXPERTE_BREITE, height());
    // The inactive strip lies on top and covers the active one while it is visible.
    if (imgExpertActive)
        imgExpertActive->raise();
    if (imgExpertInactive)
        imgExpertInactive->raise();
}

void TQuiranStandardForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ordneExpertStreifen();
}

void TQuiranStandardForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
}

// Move events reach the page itself over its bare surface, or from controls that ignore them;
// there the help text goes back to empty.
void TQuiranStandardForm::mouseMoveEvent(QMouseEvent* event) {
    setHilfetext();
    QWidget::mouseMoveEvent(event);
}

// Spontaneous show events come from the window system, for example when a minimised window
// returns. They must not run FormShow, which would move the user's focus to the first input.
void TQuiranStandardForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Runs each time the program shows the page. Its first part depends on where the page sits, the
// next ones on whether it is shown for the first time or marked for a refresh, and showForm and
// the focus come last each time.
void TQuiranStandardForm::FormShow() {
    QWidget* bereich = navigationsAnbindung().inhaltsBereich;
    // Only a page standing directly in the navigation's content area has a next page to lead on
    // to; in any other parent the extra tab stop stays hidden.
    if (bereich && parentWidget() == bereich) {
        edtNextPage->show();
        // Moved out beyond the left edge rather than hidden, because a hidden widget is skipped by
        // Tab.
        edtNextPage->move(-edtNextPage->width() - 100, height() - edtNextPage->height());
        // Last in the page's own tab order, so that Tab from the last input leads on to the next page.
        QWidget* letztes = nullptr;
        // The focus chain is a ring through the whole window, so the walk ends when it comes back
        // to the page, and only the page's own descendants count. The last one found is the one
        // after which Tab should leave.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (isAncestorOf(w) && w != edtNextPage)
                letztes = w;
        if (letztes)
            QWidget::setTabOrder(letztes, edtNextPage);
    } else {
        edtNextPage->hide();
    }
    if (firstShow) {
        // Settles the nested layouts now, so that what follows works with their final geometry.
        nudgeControls(this, false);
        // Inputs a page built after its construction get the page's key handling too.
        for (QWidget* w : findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus)
                w->installEventFilter(this);
    }
    // The expert mode is reset on the first show and again whenever siteRefreshed has been set to
    // false; otherwise the page returns in the state the user left it in.
    if (firstShow || !siteRefreshed) {
        if (imgExpertInactive) {
            // The plain state is set first and the expert mode switched on after it if the program
            // option wants it, so setExpertenmodus starts from the same state each time.
            imgExpertModeClick(false);
            const TQuiranTools* tools = getToolsInstance();
            if (tools && tools->getSpracheinstellungen() &&
                tools->getSpracheinstellungen()->getProgrammOptionen().detailsImmerAktiviert)
                imgExpertModeClick(true);
        }
        siteRefreshed = true;
    }
    // The focus search skips disabled and hidden inputs, so it has to come after showForm.
    showForm();
    setFocusOnFirstElement();
    // Cleared last, because imgExpertModeClick uses it to leave the focus alone while the page is
    // still being set up.
    firstShow = false;
}

void TQuiranStandardForm::drawPageImage() {
    if (!showStandardImg)
        return;
    QLabel* img = navigationsAnbindung().imgPagePicture;
    if (!img)
        return;
    // The pixmap takes the label's size and the picture its natural one: a larger picture is cut
    // at the edge, a smaller one leaves the page colour around it.
    QPixmap bild(img->size());
    bild.fill(bgrFarbe(FARBE_SEITE));
    QPainter p(&bild);
    int w = 0, h = 0;
    drawImageInCanvas(p, bildDatei(QStringLiteral("pages/"), standardBild), 0, 0, w, h);
    // The painter has to let go of the pixmap before the label takes it.
    p.end();
    img->setPixmap(bild);
}

// Gives, for example, "Schritt 2: " followed by the title. The title is filled in last, so that a
// "%1" within it is not taken for a place marker.
void TQuiranStandardForm::setSchrittHeadline(const QString& titel) {
    headline = QStringLiteral("%1 %2: %3")
                   .arg(getLocalizedText(2955, QStringLiteral("Schritt")))
                   .arg(schrittNr)
                   .arg(titel);
}

// A page without strips counts as being in expert mode, since it has nothing to hide. isHidden
// asks for the strip's own flag; isVisible would also be false whenever the page is not on screen.
bool TQuiranStandardForm::isExpertenmodus() const {
    return !(imgExpertInactive && !imgExpertInactive->isHidden());
}

int TQuiranStandardForm::getExpertImageWidth() const {
    return imgExpertInactive ? EXPERTE_BREITE : 0;
}

// Gives the panel the same margin on the right as on the left, measured up to the expert strip. In
// a parent 600 wide without a strip, a panel at x = 10 becomes 580 wide.
void TQuiranStandardForm::fitPanelWidth(QWidget* panel) {
    if (!panel || !panel->parentWidget())
        return;
    const int w = panel->parentWidget()->width() - getExpertImageWidth() - 2 * panel->x();
    if (panel->width() != w)
        panel->resize(w, panel->height());
}

// Empty for pages that are not steps; erzeugeSeite gives the project pages the number -1.
QString TQuiranStandardForm::getSchritteStr() const {
    if (schrittNr <= 0)
        return {};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(getLocalizedText(2955, QStringLiteral("Schritt")))
        .arg(schrittNr)
        .arg(getLocalizedText(2744, QStringLiteral("von")))
        .arg(gesamtAnzahl);
}

void TQuiranStandardForm::setHilfetext() {
    t_LocalizedString leer{-999, QString()};
    setHilfetext(leer, leer, false);
}

void TQuiranStandardForm::setHilfetext(const t_LocalizedString& content, bool withWarning) {
    setHilfetext(t_LocalizedString{-999, QString()}, content, withWarning);
}

void TQuiranStandardForm::setHilfetext(const t_LocalizedString& topic, const t_LocalizedString& content,
                                       bool withWarning) {
    if (TfrmMainHilfetext* h = navigationsAnbindung().hilfe)
        h->setHilfetext(topic, content, withWarning);
}

// Entry point for a changed input. While nichtsVeraendern is set, the change is dropped before
// anything is handed over. The refresh also runs after a refused value, so that the page can show
// what really holds.
void TQuiranStandardForm::behandleEingabe(QObject* Sender) {
    if (nichtsVeraendern)
        return;
    actionHandling(Sender, false);
    aktualisiere();
    if (qobject_cast<QLineEdit*>(Sender))
        setHilfetext();
}

void TQuiranStandardForm::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    // Cleared before each hand-over, because uebernimm fills it by reference and a question left
    // from an earlier input would otherwise be asked again.
    dlg = keinDialog;
    if (!eingaben->uebernimm(Sender, permissionIfNecessary, dlg))
        return;
    handleDialogueForPermission(Sender);
}

void TQuiranStandardForm::zeigeGebundeneWerte() {
    eingaben->zeigeWerte();
}

bool TQuiranStandardForm::darfSeiteVerlassen() {
    TQuiranEingabeBindungen::uebernimmOffeneEingabe();
    return true;
}

// Handles what the setter left in dlg. A question answered with Yes calls actionHandling again
// with permission, and that call comes back here with wiederholungMitErlaubnis set. The flag ends
// the recursion after one round. A plain message is shown and the focus goes back to the input it
// concerns.
void TQuiranStandardForm::handleDialogueForPermission(QObject* Sender) {
    if (suppressDialogues)
        return;
    if (wiederholungMitErlaubnis) {
        // The setter had permission and still asks: a fault of the setter, not a second question.
        if (dlg.haveToShow && !dlg.isItJustAMessage) {
            writelnQuiran(QStringLiteral("Setter fragt trotz Erlaubnis erneut: %1").arg(dlg.translation));
            return;
        }
        // Only a message or nothing at all can be left here, so the return value has no meaning;
        // the call is made to show the message.
        attrRequiresAuthorization(dlg);
        if (dlg.isItJustAMessage)
            setFocusOnObject(Sender);
        return;
    }
    if (attrRequiresAuthorization(dlg)) {
        wiederholungMitErlaubnis = true;
        // The destructor clears the flag on every way out of the block, including an exception
        // from the setter. Left set, it would make the next input's question count as a repeated
        // one and leave it unasked.
        struct Zurueck {
            bool& f;
            ~Zurueck() { f = false; }
        } zurueck{wiederholungMitErlaubnis};
        actionHandling(Sender, true);
    } else if (dlg.isItJustAMessage) {
        setFocusOnObject(Sender);
    }
}

// True only for a question answered with Yes. No, a closed box, a plain message and an empty dlg
// all give false, so a caller that must tell a message apart also has to look at isItJustAMessage.
bool TQuiranStandardForm::attrRequiresAuthorization(t_DialogueForPermission& dlg) {
    if (!dlg.haveToShow)
        return false;
    if (dlg.isItJustAMessage) {
        zeigeInformation(dlg.translation);
        return false;
    }
    return zeigeBestaetigung(bereiteFrageTextVor(dlg.translation), dlg.neinZuerst) == mrYes;
}

bool TQuiranStandardForm::setFocusOnObject(QObject* Sender) {
    auto* w = qobject_cast<QWidget*>(Sender);
    // isVisible also covers the parents: an input on a page that is not shown is turned down, and
    // the focus stays where it is.
    if (!w || !w->isEnabled() || !w->isVisible() || w->focusPolicy() == Qt::NoFocus)
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

void TQuiranStandardForm::setFocusOnFirstElement() {
    QWidget* gefunden = nullptr;
    // The walk follows the tab order, not the position on the page, so a changed tab order also
    // changes the input that is found.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // Radio buttons are passed over: on a page that opens with a choice, the focus goes to the
        // first input after it.
        if (!isAncestorOf(w) || w == edtNextPage || qobject_cast<QRadioButton*>(w))
            continue;
        // isVisibleTo(this) ignores whether the page itself is on screen, so that the first
        // element is found before the page is shown too. Only the focus further down needs the
        // page to be visible.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        gefunden = w;
        break;
    }
    // The page's key filter sits on every input already; installing it again changes nothing.
    if (gefunden)
        gefunden->installEventFilter(this);
    // Null when the page has no fitting input, also after an earlier call had found one.
    firstElement = gefunden;
    if (gefunden && isVisible())
        gefunden->setFocus(Qt::TabFocusReason);
}

// Switches the mode by hiding or showing the inactive strip, which lies over the active one, and
// then tells the page. During the first show the focus is left to FormShow, which sets it once at
// the end.
void TQuiranStandardForm::imgExpertModeClick(bool aktiv) {
    if (imgExpertInactive)
        imgExpertInactive->setVisible(!aktiv);
    setExpertenmodus(aktiv);
    if (!firstShow)
        setFocusOnFirstElement();
}

// Lets Enter work like Tab, and Shift+Enter like Shift+Tab, within the page. verbraucht reports
// whether the focus moved; otherwise the key is left to the control.
void TQuiranStandardForm::standardKeyDownCboChkRbo(QWidget* w, QKeyEvent* e, bool& verbraucht) {
    verbraucht = false;
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return;
    // Enter on the number pad arrives with the keypad modifier, which is taken out so that both
    // Enter keys act alike. With Ctrl or Alt held, nothing happens here.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m != Qt::NoModifier && m != Qt::ShiftModifier)
        return;
    const bool vor = m == Qt::NoModifier;
    // The page's own tab order, tab stops only.
    QList<QWidget*> kette;
    for (QWidget* x = nextInFocusChain(); x && x != this; x = x->nextInFocusChain())
        if (isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && x->isVisibleTo(this))
            kette.append(x);
    const qsizetype i = kette.indexOf(w);
    if (i < 0 || kette.size() < 2)
        return;
    // The list is treated as a ring. Going back adds size - 1 instead of subtracting 1, which
    // keeps the index from going negative: of four inputs, index 0 goes back to (0 + 3) % 4 = 3,
    // and index 3 goes forward to 0.
    QWidget* ziel = kette.at((i + (vor ? 1 : kette.size() - 1)) % kette.size());
    ziel->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    verbraucht = true;
}

// Sits on the page's inputs and on edtNextPage. Returning false lets the event go on to the
// control; true ends it here.
bool TQuiranStandardForm::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (watched == edtNextPage) {
        if (event->type() == QEvent::FocusIn) {
            // Arriving on the hidden stop passes the focus to the navigation's own edit, provided
            // that one can take it; otherwise the focus stays on the stop.
            QWidget* fake = navigationsAnbindung().edtFakeWeiter;
            if (fake && fake->isEnabled() && fake->isVisible())
                fake->setFocus(Qt::TabFocusReason);
        }
        return false;
    }
    if (!w || !isAncestorOf(w))
        return false;
    if (event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The flag is cleared by the first key-up, whichever key it is, but only an Enter is
        // swallowed. Otherwise the release of the key that answered a box would reach the input
        // that gets the focus back.
        if (dialogButtonClicked) {
            dialogButtonClicked = false;
            // The key-up of the Enter that closed a message box belongs to that box.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (dialogButtonClicked) {
            // A new key press: the box's key is over, whichever key this is.
            dialogButtonClicked = false;
        }
        // Only these three kinds get Enter as a way onwards here; for other controls the key
        // passes through untouched.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            bool verbraucht = false;
            standardKeyDownCboChkRbo(w, k, verbraucht);
            return verbraucht;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Styling helpers

namespace {

// A click into an edit selects its whole text, so that a typed value replaces the old one; text
// entries of the numeric edit keep the caret where the click put it.
class TKlickWaehltAlles : public QObject {
public:
    using QObject::QObject;

protected:
    // Waits for the release, because the press is still to be handled by the edit, which places
    // its caret then and would drop a selection made earlier.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        auto* edt = qobject_cast<QLineEdit*>(watched);
        if (!edt)
            return false;
        if (auto* a = qobject_cast<TAlignEdit*>(edt); a && a->EditType() == etString)
            return false;
        // A drag that marked part of the text keeps its own selection.
        if (!edt->hasSelectedText())
            edt->selectAll();
        return false;
    }
};

// One filter serves the edits of the whole program and belongs to the application object. The
// QPointer notices when it is deleted along with that object; without an application the result is
// null, which callers have to check.
QObject* klickWaehltAlles() {
    static QPointer<TKlickWaehltAlles> filter;
    if (!filter && qApp)
        filter = new TKlickWaehltAlles(qApp);
    return filter.data();
}

// The open list of a drop-down box keeps clear of its window's foot. The style opens it over the box and
// moves it up only as far as the screen's edge: a box low in the window gets a list that ends on the
// screen's last line, where a desktop's panel may hide its last entry. Such a list opens above the box.
class TListeImFenster : public QObject {
public:
    using QObject::QObject;

    // Moves an open list above its box when it would reach the lower limit. The box is found as
    // the list's parent, so the widget passed in must be the popup window itself, not the view
    // within it.
    static void platziere(QWidget* liste) {
        auto* box = qobject_cast<QComboBox*>(liste->parentWidget());
        if (!box)
            return;
        const QWidget* fenster = box->window();
        // The limit is the part of the window that lies in the screen's usable area, so both the
        // window's foot and a desktop panel count.
        QRect grenze(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
        if (const QScreen* schirm = box->screen())
            grenze &= schirm->availableGeometry();
        QRect r = liste->geometry();
        if (r.bottom() < grenze.bottom())
            return;
        const int boxOben = box->mapToGlobal(QPoint(0, 0)).y();
        // Without enough room above the box, the list stays where the style put it.
        if (boxOben - r.height() < grenze.top())
            return;
        // Ends the list one pixel above the box: with the box's top at 700 and a list 200 high,
        // the list covers 500 to 699.
        r.moveBottom(boxOben - 1);
        liste->setGeometry(r);
    }

protected:
    // When the Show event arrives, the box has already given the list its geometry, which
    // platziere reads and corrects.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType())
            platziere(static_cast<QWidget*>(o));
        return false;
    }
};

QObject* listeImFenster() {
    static QPointer<TListeImFenster> filter;
    if (!filter && qApp)
        filter = new TListeImFenster(qApp);
    return filter.data();
}

} // namespace

// Gives a container and its descendants the shell's colours and event filters. The key filter is
// onKeyDownEvent if given, or else the page when components is one; for a plain container without
// a filter only the key handling is left out. It may be called again, for instance after controls
// were added.
void TQuiranStandardForm::setzeStandardeigenschaften(QWidget* components, QObject* onKeyDownEvent) {
    if (!components)
        return;
    auto* seite = qobject_cast<TQuiranStandardForm*>(components);
    QObject* filter = onKeyDownEvent ? onKeyDownEvent : seite;
    const QColor text = bgrFarbe(FARBE_TEXT);
    const QColor eingabe = bgrFarbe(FARBE_EINGABE);
    // findChildren searches at any depth but leaves out the starting widget, which is therefore
    // put in front.
    QList<QWidget*> alle = components->findChildren<QWidget*>();
    alle.prepend(components);
    // The disabled colours stay the style's, so that a control that takes no input looks so.
    const auto setze = [](QPalette& pal, QPalette::ColorRole rolle, const QColor& farbe) {
        // Sets the active and the inactive group, so that a field does not change colour when its
        // window loses the focus.
        pal.setColor(QPalette::Active, rolle, farbe);
        pal.setColor(QPalette::Inactive, rolle, farbe);
    };
    for (QWidget* w : alle) {
        QPalette pal = w->palette();
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w)) {
            setze(pal, QPalette::Base, eingabe);
            setze(pal, QPalette::Text, text);
            w->setPalette(pal);
            // The edit within an editable drop-down box is left out, so that a click there keeps
            // its usual effect.
            if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()))
                if (QObject* f = klickWaehltAlles()) {
                    w->removeEventFilter(f);
                    w->installEventFilter(f);
                }
            if (auto* box = qobject_cast<QComboBox*>(w))
                if (QObject* f = listeImFenster()) {
                    // The popup is the window around the view, and its parent is the box, which
                    // platziere depends on. Asking for the view creates it if the box has not been
                    // opened yet.
                    QWidget* liste = box->view()->window();
                    liste->removeEventFilter(f);
                    liste->installEventFilter(f);
                }
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                   qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w) || w->isWindow()) {
            setze(pal, QPalette::WindowText, text);
            w->setPalette(pal);
        }
        // The starting widget does not get the filter, since a page would otherwise filter itself;
        // below it, only widgets that Tab can reach do.
        if (w != components && filter && (w->focusPolicy() & Qt::TabFocus))
            w->installEventFilter(filter);
    }
}

namespace {

// The frame of a panel, painted behind its controls and following its size.
class TPanelRahmen : public QWidget {
public:
    // Attaches itself to the panel as a child: it watches the panel's size, lies below the other
    // controls and lets mouse events through to what is behind it. The panel owns it, so callers
    // need not keep the pointer.
    TPanelRahmen(QWidget* pnl, quint32 farbe, bool radial, bool oben, bool unten)
        : QWidget(pnl), farbe(bgrFarbe(farbe)), radial(radial), oben(oben), unten(unten) {
        setObjectName(QStringLiteral("pnlRahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        pnl->installEventFilter(this);
        setGeometry(pnl->rect());
        lower();
        show();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor hinten = parentWidget()->palette().color(QPalette::Window);
        p.fillRect(rect(), hinten);
        // With a pen one pixel wide, drawRect reaches one pixel beyond the rectangle's width and
        // height; without the reduction the right and lower lines would fall outside the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // The plain frame is drawn on all four sides; oben and unten matter only for the rounded
        // one.
        if (!radial) {
            p.setPen(farbe);
            p.drawRect(r);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        // A white inner line under the frame gives the raised look; corners rounded by two pixels.
        QPainterPath pfad;
        const double rad = 2.5;
        const QRectF f = QRectF(r).adjusted(0.5, 0.5, 0.5, 0.5);
        // An edge that is not wanted is pushed four pixels out of the widget, where the clipping
        // cuts it off together with its rounded corners. The sides then run straight out to that
        // end.
        pfad.addRoundedRect(f.adjusted(0, oben ? 0 : -4, 0, unten ? 0 : 4), rad, rad);
        p.setClipRect(rect());
        // The white line is drawn first and shifted by one pixel, so that the coloured frame lies
        // over it where the two meet.
        p.setPen(QPen(Qt::white, 1));
        p.drawPath(pfad.translated(1, 1));
        p.setPen(QPen(farbe, 1));
        p.drawPath(pfad);
    }

private:
    QColor farbe;
    bool radial, oben, unten;
};

} // namespace

void TQuiranStandardForm::setPanelBackground(QWidget* pnl, quint32 Color, bool radial, bool justOneSide,
                                             bool onBottom) {
    if (!pnl)
        return;
    // Takes away an earlier frame, so that a panel does not gather several on top of each other.
    // Only direct children are searched; frames of panels nested within stay.
    for (auto* alt : pnl->findChildren<QWidget*>(QStringLiteral("pnlRahmen"), Qt::FindDirectChildrenOnly))
        delete alt;
    // Without justOneSide both flags are false and the frame is closed. With it, onBottom chooses
    // between the lower part, left open at the top, and the upper part, left open at the bottom.
    const bool nurOben = justOneSide && !onBottom;
    const bool nurUnten = justOneSide && onBottom;
    // The extra pixel of height is for frames with a lower edge. It has to come before the frame
    // is made, which takes the panel's size as it is then.
    if (radial && !nurOben)
        changeSize(pnl, 1, true);
    new TPanelRahmen(pnl, Color, radial, !nurUnten, !nurOben);
}

// Puts a caption into the upper frame line of a panel. It has to run after the panel's controls
// are made, because it moves the ones it finds. The returned label belongs to the panel and is
// what changeGroupBoxText needs later; a null panel gives null.
QLabel* TQuiranStandardForm::makeGroupBoxWithPanel(QWidget* pnl, const QString& caption, quint32 Color,
                                                   bool withParentColor) {
    if (!pnl)
        return nullptr;
    auto* kopf = new QWidget(pnl);
    kopf->setObjectName(QStringLiteral("pnlGruppenKopf"));
    kopf->setAutoFillBackground(true);
    QPalette pal = kopf->palette();
    // The head is filled so that it interrupts the frame line behind the caption. Its colour must
    // match what surrounds the panel, hence the choice between the parent's colour and white.
    pal.setColor(QPalette::Window, withParentColor && pnl->parentWidget()
                                       ? pnl->parentWidget()->palette().color(QPalette::Window)
                                       : QColor(Qt::white));
    kopf->setPalette(pal);
    auto* lbl = new QLabel(QStringLiteral(" %1 ").arg(caption), kopf);
    lbl->setObjectName(QStringLiteral("lblGruppenKopf"));
    lbl->setFont(pnl->font());
    QPalette lp = lbl->palette();
    lp.setColor(QPalette::WindowText, bgrFarbe(Color));
    lbl->setPalette(lp);
    lbl->adjustSize();
    kopf->setGeometry(13, 0, lbl->fontMetrics().horizontalAdvance(lbl->text()), lbl->height());
    setPanelBackground(pnl, Color, true, false, false);
    // With a caption 16 pixels high, halb is 8: the controls move down by 8 and the panel grows by
    // 8, so the lowest control keeps its distance from the foot. Head and frame are not content
    // and are left out of the move.
    const int halb = lbl->height() / 2;
    // The content moves down so that the caption sits on the frame line.
    for (QWidget* c : pnl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != kopf && c->objectName() != QLatin1String("pnlRahmen"))
            c->move(c->x(), c->y() + halb);
    pnl->resize(pnl->width(), pnl->height() + halb);
    for (auto* r : pnl->findChildren<QWidget*>(QStringLiteral("pnlRahmen"), Qt::FindDirectChildrenOnly))
        r->setGeometry(0, halb, pnl->width(), pnl->height() - halb);
    // The head must lie above the frame and the panel's other children, or the line would run
    // through the caption.
    kopf->raise();
    kopf->show();
    return lbl;
}

void TQuiranStandardForm::changeGroupBoxText(QWidget* pnl, QLabel* lbl, const QString& text) {
    if (lbl) {
        // Uses the same blanks around the text as makeGroupBoxWithPanel and then fits the head to
        // the new text; too narrow a head would cut the caption off, too wide a one would cover
        // more of the frame.
        lbl->setText(QStringLiteral(" %1 ").arg(text));
        lbl->adjustSize();
        if (lbl->parentWidget())
            lbl->parentWidget()->resize(lbl->fontMetrics().horizontalAdvance(lbl->text()),
                                        lbl->parentWidget()->height());
    } else if (pnl) {
        pnl->setWindowTitle(text);
    }
}

// Paints a button into one picture and gives it to the label: a left end, a middle stretched to
// the needed width, a right end, and on top of them icon and text. With festeBildbreite above 0
// the width is given; otherwise it follows the text. Picture parts that cannot be loaded are left
// out.
void TQuiranStandardForm::drawButton(const QString& imgDir, const QString& imgLeft, const QString& imgCenter,
                                     const QString& imgRight, const QString& imgIcon, QLabel* img,
                                     const QString& text, int fontSize, bool withShadow,
                                     const QColor& textColor, const QColor& shadowColor, int festeBildbreite,
                                     int iconWidth, bool wordWrap) {
    if (!img)
        return;
    const QImage links = ladeBild(imgDir, imgLeft);
    const QImage mitte = ladeBild(imgDir, imgCenter);
    const QImage rechts = ladeBild(imgDir, imgRight);
    const QFont schrift = standardSchrift(fontSize);
    const QFontMetrics fm(schrift);
    const int linksBreite = links.isNull() ? 0 : links.width();

    QStringList zeilen;
    if (wordWrap && festeBildbreite > 0) {
        // The left end is taken off twice, so the right end is expected to be just as wide.
        const int grenze = festeBildbreite - 2 * linksBreite;
        QString zeile;
        for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString probe = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
            // Words are collected until the next one would pass the limit. At a limit of 100, with
            // words of 60, 50 and 30 and a blank of 4, the second would need 114 and starts a new
            // line; the third then fits with 84. A single word wider than the limit gets a line of
            // its own and is not split.
            if (!zeile.isEmpty() && fm.horizontalAdvance(probe) > grenze) {
                zeilen.append(zeile);
                zeile = wort;
            } else {
                zeile = probe;
            }
        }
        // A text without words still gives one empty line, so the list is never empty further
        // down.
        if (!zeile.isEmpty() || zeilen.isEmpty())
            zeilen.append(zeile);
    } else {
        zeilen.append(text);
    }
    int textBreite = 0;
    for (const QString& z : zeilen)
        textBreite = qMax(textBreite, fm.horizontalAdvance(z));
    const int iconRaum = iconWidth > 0 ? int(std::round(iconWidth * ICON_FAKTOR)) : 0;
    // In the free width the icon's room is added on both sides of the text, although the icon
    // stands only on the left; that keeps the text near the middle.
    const int mitteBreite =
        festeBildbreite > 0 ? festeBildbreite - 2 * linksBreite : textBreite + 2 * iconRaum;
    // The higher of the two pictures sets the height. Without either, the text's height with 8
    // pixels to spare is used, so that the button can still be read.
    int hoehe = qMax(links.isNull() ? 0 : links.height(), mitte.isNull() ? 0 : mitte.height());
    if (hoehe == 0)
        hoehe = fm.height() + 8;
    const int gesamt = festeBildbreite > 0
                           ? festeBildbreite
                           : linksBreite + mitteBreite + (rechts.isNull() ? 0 : rechts.width());

    QPixmap bild(qMax(1, gesamt), hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    int x = 0;
    if (!links.isNull()) {
        p.drawImage(0, 0, links);
        x = links.width();
    }
    if (!mitte.isNull())
        p.drawImage(QRect(x, 0, mitteBreite, hoehe), mitte);
    // Without an icon this centres the text in the middle piece: ends of 10, a middle of 100 and a
    // text of 60 give (20 + 100 - 60) / 2 = 30.
    const int textLinks = iconRaum > 0 ? iconRaum / 2 + (mitteBreite - textBreite) / 2
                                       : (2 * linksBreite + mitteBreite - textBreite) / 2;
    x += mitteBreite;
    if (!rechts.isNull())
        p.drawImage(x, 0, rechts);
    if (iconRaum > 0) {
        const QImage icon = ladeBild(imgDir, imgIcon);
        if (!icon.isNull())
            p.drawImage(QRect(textLinks - iconRaum, (hoehe - iconWidth) / 2, iconWidth, iconWidth), icon);
    }
    p.setFont(schrift);
    // Several lines stand together in the middle of the button at the font's line spacing, not spread
    // over its height to its edges.
    const bool mehrzeilig = zeilen.size() > 1;
    const int zeilenHoehe = mehrzeilig ? fm.lineSpacing() : hoehe;
    // Two lines of 14 pixels in a height of 40 start at (40 - 28) / 2 = 6. Lines that together are
    // higher than the button start at 0 rather than above it. A single line gets the whole height
    // and is centred in it.
    const int textOben = mehrzeilig ? qMax(0, (hoehe - zeilenHoehe * int(zeilen.size())) / 2) : 0;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QRect box(textLinks, textOben + i * zeilenHoehe, textBreite, zeilenHoehe);
        // The shadow is the same text one pixel lower and must be drawn first, so that the real
        // text lies over it.
        if (withShadow) {
            p.setPen(shadowColor);
            p.drawText(box.translated(0, 1), Qt::AlignVCenter | Qt::AlignHCenter, zeilen.at(i));
        }
        p.setPen(textColor);
        p.drawText(box, Qt::AlignVCenter | Qt::AlignHCenter, zeilen.at(i));
    }
    // Ends the painting before the label takes the pixmap; the label then gets the picture's size,
    // so the caller has to place neighbours after this call.
    p.end();
    img->setPixmap(bild);
    // The text lives in the picture only; assistive tools read it here.
    img->setAccessibleName(text);
    img->resize(bild.size());
    img->repaint();
}

// Works with the form's present size, so that has to be settled first. Without a main frame the
// form goes to the middle of the primary screen's free area, even when volleBreite is set.
void TQuiranStandardForm::centeringOnMainForm(QWidget* Form, bool volleBreite) {
    if (!Form)
        return;
    QWidget* rahmen = hauptRahmen();
    if (!rahmen) {
        if (QScreen* s = QGuiApplication::primaryScreen())
            Form->move(zentriereAufRahmen(s->availableGeometry(), Form->size()));
        return;
    }
    // Takes the full geometry of the frame's screen, including what a desktop panel covers.
    if (volleBreite) {
        if (QScreen* s = rahmen->screen())
            Form->setGeometry(s->geometry());
        return;
    }
    Form->move(zentriereAufRahmen(rahmen->frameGeometry(), Form->size()));
}

void TQuiranStandardForm::changeSize(QWidget* ctrl, int umPX, bool height) {
    // Children keep their place: nothing is anchored to the growing side.
    if (!ctrl)
        return;
    if (height)
        ctrl->resize(ctrl->width(), ctrl->height() + umPX);
    else
        ctrl->resize(ctrl->width() + umPX, ctrl->height());
}

// Makes pending layouts take effect at once instead of at the next turn of the event loop, going
// down from the control to its children. The parent comes first, because its layout decides the
// sizes its children work with.
void TQuiranStandardForm::nudgeControls(QWidget* Control, bool changeWidth) {
    if (!Control)
        return;
    // One pixel wider and back leaves the width as it was, but makes a visible control go through
    // its resize handling. The children are called without it.
    if (changeWidth) {
        Control->resize(Control->width() + 1, Control->height());
        Control->resize(Control->width() - 1, Control->height());
    }
    if (Control->layout())
        Control->layout()->activate();
    for (QWidget* c : Control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        nudgeControls(c, false);
}

// Keeps a unit label five pixels to the right of its field: a field at x = 100 with a width of 80
// puts the label at 185. Its height on the page stays as it is.
void TQuiranStandardForm::ueberpruefeEinheitPos(QWidget* vorgaenger, QLabel* einheit) {
    if (!vorgaenger || !einheit)
        return;
    const int soll = vorgaenger->x() + vorgaenger->width() + 5;
    if (einheit->x() != soll)
        einheit->move(soll, einheit->y());
}

void TQuiranStandardForm::setColorForManualEditField(QWidget* edt, bool manual) {
    if (!edt)
        return;
    QPalette pal = edt->palette();
    // Without a colour group, setColor applies to the disabled state too, so a manual field keeps
    // its mark when it is locked. Passing manual as false brings back the usual input colour.
    pal.setColor(QPalette::Base, bgrFarbe(manual ? FARBE_MANUELL : FARBE_EINGABE));
    edt->setPalette(pal);
}

// Replaces the font as a whole; earlier settings of the caller's font, such as italics, are lost.
void TQuiranStandardForm::setHeaderFont(QFont& font, bool grayHeader) {
    font = standardSchrift(grayHeader ? 14 : 11, true);
}

// monitorPlatzierung chooses the place from the monitors, the mouse position and the window's
// frame; this method only gathers these and applies the result. Without a window the choice is
// still made and logged, but nothing is moved.
void TQuiranStandardForm::setzeAktuellenMonitor(QWidget* frmMain, bool volleBreite) {
    QList<QRect> monitore;
    for (QScreen* s : QGuiApplication::screens())
        monitore.append(s->geometry());
    const QRect fenster = frmMain ? frmMain->frameGeometry() : QRect();
    QString zeile;
    const auto ziel = monitorPlatzierung(monitore, QCursor::pos(), fenster, volleBreite, &zeile);
    if (!zeile.isEmpty())
        writelnQuiran(zeile);
    if (!ziel || !frmMain)
        return;
    // Full width takes over place and size of the result; otherwise only the place is used and the
    // window keeps its size.
    if (volleBreite)
        frmMain->setGeometry(*ziel);
    else
        frmMain->move(ziel->topLeft());
}
