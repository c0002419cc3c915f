#pragma once

// The page base of the main window, the program's message dialogs and the styling helpers that every
// page, dialog and list row shares.

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLatin1String>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QFrame;

// A colour given as $BBGGRR (blue in the high byte).
inline QColor bgrFarbe(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Shared look of the shell.
inline constexpr QLatin1String STANDARD_SCHRIFT{"Liberation Sans"};
inline constexpr quint32 FARBE_TEXT = 0x000000;
inline constexpr quint32 FARBE_SEITE = 0xF3F3F3;
inline constexpr quint32 FARBE_INAKTIV = 0x7E8080;
inline constexpr quint32 FARBE_EINGABE = 0xFFFFFF;
inline constexpr quint32 FARBE_MANUELL = 0x82FFFF;
inline constexpr quint32 FARBE_RAHMEN = 0x6E6E6E;
inline constexpr quint32 FARBE_EXPERTE_RAHMEN = 0xC2B9AD;
inline constexpr int EXPERTE_BREITE = 30;
// The least height of a page with the expert strip: what the content area shows in the program window of
// 1024 × 768, so that a page whose content fits there never scrolls.
inline constexpr int EXPERTE_MIN_HOEHE = 464;
inline constexpr int EXPERTE_PFEIL_HOEHE = 26;
inline constexpr int DESIGN_BREITE = 1024;
inline constexpr int DESIGN_HOEHE = 768;
inline constexpr double ICON_FAKTOR = 1.25;

QFont standardSchrift(int punkte = 9, bool fett = false);
QFont standardSchriftPixel(int pixel, bool fett = false);

// The picture file below the image folder, e.g. bildDatei("gui/", "btn_bg.jpg"); empty without services.
QString bildDatei(const QString& ordner, const QString& datei);
QImage ladeBild(const QString& ordner, const QString& datei);

// Draws a picture file at (x, y) in its own size, or stretched into toWidth x toHeight, or scaled down
// to the maxima keeping its proportions. False (and both sizes 0) when the file is missing.
bool drawImageInCanvas(QPainter& canvas, const QString& filePath, int posX, int posY, int& resultImgWidth,
                       int& resultImgHeight, bool stretchImage = false, int toWidth = 0, int toHeight = 0,
                       int maximumWidth = 0, int maximumHeight = 0);
// The text centred in the box from start to ende, vertical text running bottom to top.
void drawText(QPainter& canvas, QPoint start, QPoint ende, const QString& text, bool vertikal, int fontSize,
              const QColor& color, bool fett);

// The page flags shared by all pages.
extern bool suppressDialogues;
extern bool dialogButtonClicked;

// Question texts break their lines at the longest run of four or more blanks.
QString bereiteFrageTextVor(const QString& text);

// The message dialogs; each returns the modal result (Yes 6, No 7, OK 1, closed without answer 2).
enum class TDialogArt { Warnung, Fehler, Information, Bestaetigung };
int zeigeDialog(const QString& text, TDialogArt art, const QList<int>& ergebnisse, bool neinVorbelegt,
                const QStringList& beschriftungen, const QString& titel);

// The program's dialog service: the styled dialogs above.
class TQuiranStandardDialogService : public TQuiranDialogService {
public:
    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;
};

int scaledDesignWidth();
int scaledDesignHeight();

class TExpertStreifen;
class TQuiranEingabeBindungen;
class TQuiranStandardForm;
class TfrmMainHilfetext;
class QKeyEvent;

// What pages reach of the navigation form; the navigation fills it while it exists.
struct TNavigationsAnbindung {
    QWidget* inhaltsBereich = nullptr;
    QLabel* imgPagePicture = nullptr;
    TfrmMainHilfetext* hilfe = nullptr;
    QWidget* edtFakeWeiter = nullptr;
};
TNavigationsAnbindung& navigationsAnbindung();

// Seam for code that must know the window in which dialogs are centred.
QWidget* hauptRahmen();
void setHauptRahmen(QWidget* rahmen);

// Where a page stands in its part's steps and how it is shown: what the navigation hands to every page.
struct TSeitenRahmen {
    QWidget* owner = nullptr;
    // The page's step and the part's number of steps; none (0 or less) for pages outside a part's steps.
    int schrittNr = 0;
    int gesamtAnzahl = 0;
    t_enumProgrammteil programmteil = AUSWAHL;
    bool formularIsErgebnis = false;
    // The page has the expert strip.
    bool withExpertenmodus = false;
};

// A wizard step page of the main window.
class TQuiranStandardForm : public QWidget {
    Q_OBJECT
public:
    explicit TQuiranStandardForm(const TSeitenRahmen& rahmen);
    ~TQuiranStandardForm() override;

    // The nine operations through which the navigation drives a page.
    virtual void FormShow();
    // The base hands the value of a bound control to its setter (bindungen()) and shows the answer; pages
    // with controls of their own override it.
    virtual void actionHandling(QObject* Sender, bool permissionIfNecessary);
    virtual void showForm() {}
    virtual void setExpertenmodus(bool aktiv) { Q_UNUSED(aktiv); }
    virtual void aktualisiere() = 0;
    virtual void initTranslation() = 0;
    virtual void berechneErgebnis() {}
    // The base hands in a value still typed into the focused control and lets the page be left.
    virtual bool darfSeiteVerlassen();
    virtual void drawPageImage();
    // The project's objects were replaced (a new project, one opened, a part made): the page lets go of
    // whatever it keeps of the project before. Pages that look their objects up at each use keep nothing.
    virtual void projektErsetzt() {}

    QString getHeadline() const { return headline; }
    void setHeadline(const QString& text) { headline = text; }
    void setSchrittHeadline(const QString& titel);
    int getSchrittNr() const { return schrittNr; }
    int getGesamtAnzahl() const { return gesamtAnzahl; }
    t_enumProgrammteil getProgrammteil() const { return programmteil; }
    bool isErgebnis() const { return formularIsErgebnis; }
    bool isFirstShow() const { return firstShow; }
    bool isExpertenmodus() const;
    int getExpertImageWidth() const;
    void fitPanelWidth(QWidget* panel);
    QString getSchritteStr() const;
    void refreshSite() { siteRefreshed = false; }

    void setHilfetext();
    void setHilfetext(const t_LocalizedString& content, bool withWarning);
    void setHilfetext(const t_LocalizedString& topic, const t_LocalizedString& content, bool withWarning);

    // The second half of the input road: shows dlg and repeats the change once with permission.
    void handleDialogueForPermission(QObject* Sender);
    // The first half, for the page's control handlers: setter, then the stored values back.
    void behandleEingabe(QObject* Sender);

    // The page's controls bound to their values in the model: a bound control hands its value to the input
    // road above (behandleEingabe) when it is left, Enter is pressed in it or it is chosen or clicked;
    // aktualisiere shows the model's values again with zeigeGebundeneWerte.
    TQuiranEingabeBindungen& bindungen() const { return *eingaben; }
    void zeigeGebundeneWerte();

    static bool attrRequiresAuthorization(t_DialogueForPermission& dlg);
    static bool setFocusOnObject(QObject* Sender);
    void setFocusOnFirstElement();
    QWidget* getFirstElement() const { return firstElement; }
    QLineEdit* getEdtNextPage() const { return edtNextPage; }

    void imgExpertModeClick(bool aktiv);

    // Styling helpers shared with dialogs and rows.
    static void setzeStandardeigenschaften(QWidget* components, QObject* onKeyDownEvent = nullptr);
    static void setPanelBackground(QWidget* pnl, quint32 Color, bool radial, bool justOneSide, bool onBottom);
    static QLabel* makeGroupBoxWithPanel(QWidget* pnl, const QString& caption, quint32 Color,
                                         bool withParentColor);
    static void changeGroupBoxText(QWidget* pnl, QLabel* lbl, const QString& text);
    static void drawButton(const QString& imgDir, const QString& imgLeft, const QString& imgCenter,
                           const QString& imgRight, const QString& imgIcon, QLabel* img, const QString& text,
                           int fontSize, bool withShadow, const QColor& textColor, const QColor& shadowColor,
                           int festeBildbreite = 0, int iconWidth = 0, bool wordWrap = false);
    static void centeringOnMainForm(QWidget* Form, bool volleBreite);
    static void changeSize(QWidget* ctrl, int umPX, bool height);
    static void nudgeControls(QWidget* Control, bool changeWidth);
    static void ueberpruefeEinheitPos(QWidget* vorgaenger, QLabel* einheit);
    static void setColorForManualEditField(QWidget* edt, bool manual);
    static void setHeaderFont(QFont& font, bool grayHeader);
    static void setzeAktuellenMonitor(QWidget* frmMain, bool volleBreite);

    bool nichtsVeraendern = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int schrittNr;
    int gesamtAnzahl;
    bool formularIsErgebnis;
    bool firstShow = true;
    bool siteRefreshed = false;
    TExpertStreifen* imgExpertInactive = nullptr;
    TExpertStreifen* imgExpertActive = nullptr;
    QString headline;
    QPointer<QWidget> firstElement;
    QLineEdit* edtNextPage = nullptr;
    t_DialogueForPermission dlg;
    t_enumProgrammteil programmteil;
    bool showStandardImg = true;
    // The picture of the "pages" folder that drawPageImage shows while showStandardImg is set: a part
    // whose pages have no sketch of their own shows its own kind of product.
    QString standardBild = QStringLiteral("normal_ci2.bmp");

private:
    void standardKeyDownCboChkRbo(QWidget* w, QKeyEvent* e, bool& verbraucht);
    void ordneExpertStreifen();
    bool wiederholungMitErlaubnis = false;
    TQuiranEingabeBindungen* eingaben = nullptr;
};
