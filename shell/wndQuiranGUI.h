#pragma once

// The navigation form of the main window: program parts, page lists, the content area and the page
// changes.

#include "foundation/QuiranXmlKonstanten.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QScrollArea;
class TQuiranStandardForm;
class TfrmMainHilfetext;
class TfrmMainKonsole;
class TfrmMainWelcome;
class TfrmMainWait;
class THighlightImage;
class TfrmQuiran;

enum t_enumNaviStatus { NOTHING_ACTIVATED = 0, ERLEDIGT = 1, AKTIV = 2, SPAETER = 3 };

// The panel of one navigation entry; it draws its status picture and caption itself.
class TNaviPanel : public QWidget {
    Q_OBJECT
public:
    TNaviPanel(TfrmQuiran* navigation, QWidget* parent);
    void zeichne(const QString& caption, t_enumNaviStatus status, bool isAuswahl, bool isLast);
    t_enumNaviStatus getStatus() const { return status; }
    QString getCaption() const { return caption; }
    bool isLetzter() const { return letzter; }

    // The caption's point size: the largest from 1 to 12 that fits width and height.
    static int captionGroesse(const QString& text, int breite, int hoehe);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TfrmQuiran* navigation;
    QString caption;
    t_enumNaviStatus status = NOTHING_ACTIVATED;
    bool auswahl = false;
    bool letzter = false;
    bool gezeichnet = false;
};

// A project entry of the in-house project menu.
struct t_MenuItemLoad {
    QAction* menuItem = nullptr;
    QString projektDatei;
    int index = 0;
};

struct t_NaviPanel {
    QPointer<QWidget> pnlGesamt;
    TQuiranStandardForm* frmAnzeige = nullptr;
    t_enumNaviStatus status = NOTHING_ACTIVATED;
    QPointer<QWidget> weiteresBild;
    QString caption;
};
using t_arrNaviPanel = QList<t_NaviPanel>;

// Opens the save-project dialog with cancelling allowed and returns its modal result. The project
// pages install the real dialog; until then the program saves the project directly.
using TProjektSichernDialog = std::function<int(QWidget* owner)>;
void setProjektSichernDialog(TProjektSichernDialog dialog);

class TfrmQuiran : public QWidget {
    Q_OBJECT
public:
    explicit TfrmQuiran(QWidget* parent = nullptr);
    ~TfrmQuiran() override;

    // Program parts and lists.
    void baueNavigationAuf(t_enumProgrammteil part);
    void setzeProgrammteil(t_enumProgrammteil part);
    void setzeNaviStatus(t_arrNaviPanel& list, int index, bool isAuswahl);
    void zeichneNaviPanel(t_NaviPanel& entry, bool isAuswahl, bool isLast);
    t_arrNaviPanel& getArrNavHeizungsanlage() { return liste(HEIZUNGSANLAGE); }
    t_arrNaviPanel& getArrNavKaltwassernetz() { return liste(KALTWASSERNETZ); }
    t_arrNaviPanel& getArrNavProjektverwaltung() { return liste(PROJEKTVERWALTUNG); }
    t_arrNaviPanel& getArrNavProgrammteile() { return arrNavProgrammteile; }
    t_arrNaviPanel& liste(t_enumProgrammteil part);
    t_NaviPanel& getNavPnlAllgemeinAuswahl() { return navPnlAllgemeinAuswahl; }
    t_enumProgrammteil getProgrammteilIndex() const { return programmteilIndex; }

    // Page changes.
    void navHandleOnClick(QWidget* Sender);
    void wechsleZuSeite(QWidget* panel, bool behalteSeite, bool ohneBerechnung);
    void ladeProgrammteil(t_enumProgrammteil part, bool behalteSeite);
    bool integriereBerechnung(t_enumProgrammteil cboIndex, bool auswahlNavi);
    TQuiranStandardForm* aktuelleSeite(t_NaviPanel** entry = nullptr);
    void btnVorherigeSeiteClick();
    void btnNaechsteSeiteClick();
    void neuesProjekt();
    // The question whether to create a new project, with what is still typed in a field taken first: mrYes,
    // mrNo, or mrCancel for a question closed without an answer; willNeuesProjekt is true for Yes only.
    int frageNeuesProjekt();
    bool willNeuesProjekt();
    // Asks whether to save the open project before it is replaced, where it has unsaved changes (a value
    // still typed in a field counts, and is taken first); mrCancel keeps it open.
    int frageProjektSichern();
    void imgNeuesProjektClick();
    // After a project was opened: a project of one part opens on that part's first page, one of
    // several parts on the selection list, which marks them.
    void zeigeGeoeffnetesProjekt();
    bool isBerechnungAktiv() const { return berechnungAktiv; }

    // Keyboard and menu.
    // Ctrl+1 to Ctrl+9 on the selection list choose the n-th visible part; true when the key was used.
    // It acts on the key press (the navigation's event filter hands every press in its window here).
    bool MenueKeyUp(QKeyEvent* event);
    void waehleProgrammteilNr(int nr);
    void aendereProjektnummer();
    void uebersetzeMenue();
    QMenu* getMenu() const { return pumMenuBtn; }
    // A menu item by its name (e.g. "menItemBeenden"); nullptr for an unknown name.
    QAction* menItem(const QString& name) const;
    QMenu* getProjektMenue() const { return menProjekte; }
    void pumMenuBtnPopup();
    void menItemAuswahlKomponenten(t_enumProgrammteil teil);
    void menItemEinstellungenClick();
    void menItemProjektverwaltungClick();
    void menItemProjektverwaltungLadenClick(QAction* eintrag);
    // Shows every caption in the language now set; the page shown stays.
    void aendereSprache(t_enumProgrammteil cboIndex, bool ersterAufruf);
    static QString unregisterProgramm();
    static constexpr int EINTRAEGE_JE_SPALTE = 40;

    TfrmMainHilfetext* getHilfe() const { return frmHilfe; }
    TfrmMainWelcome* getWelcomePage() const { return frmWelcome; }
    TfrmMainWait* getWaitPage() const { return frmWait; }
    QWidget* getInhaltsBereich() const { return inhalt; }
    QWidget* getPnlDwnZurueck() const { return pnlDwnZurueck; }
    QWidget* getPnlDwnWeiter() const { return pnlDwnWeiter; }
    QLineEdit* getEdtFakeWeiter() const { return edtFakeWeiter; }
    QLineEdit* getEdtFakeWeiter2() const { return edtFakeWeiter2; }
    QLabel* getLblSchritte() const { return lblSchritte; }
    QLabel* getLblProjektname() const { return lblProjektname; }
    QString getContentHeader() const;

signals:
    // The popup menu opened (true) or closed (false); the frame shows its menu button accordingly.
    void menueOffen(bool offen);
    void beendenGewaehlt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void baueOberflaeche();
    void baueMenue();
    void baueProjektMenue();
    QAction* neuerEintrag(QMenu* menue, const QString& name, std::function<void()> aktion = {});
    void ordneAn();
    void fuelleEintrag(t_NaviPanel& entry, TQuiranStandardForm* seite, const QString& text, bool versteckt,
                       int& laufendeHoehe, bool seitenEintrag);
    void zeigeSeite(TQuiranStandardForm* seite, bool behalteSeite);
    void bereiteSeiteVor(t_NaviPanel& entry, t_arrNaviPanel* list);
    // Shows why a part could not be prepared (when melden) and clears the failure.
    void meldeVorbereitungsfehler(bool melden);
    bool sucheEintrag(QWidget* panel, t_arrNaviPanel*& list, int& index, bool& kopf);
    void setzeBreadcrumb();
    void zeichneTopBarKnoepfe();
    void zeigeHover(bool weiter, bool hover);
    void freigebenSeiten();
    // Every page made so far lets go of what it keeps of the project that was replaced.
    void folgeProjektwechsel();
    TQuiranStandardForm* suchePageList(t_arrNaviPanel*& list, int& index);

    t_NaviPanel navPnlAllgemeinAuswahl;
    t_arrNaviPanel arrNavProgrammteile;
    std::array<t_arrNaviPanel, 11> arrOfNavigationsmenues;
    std::array<QList<TQuiranStandardForm*>, 11> seiten; // the page of each row, created once
    t_enumProgrammteil programmteilIndex = AUSWAHL;
    QList<QPointer<QWidget>> seperatorList;
    bool shouldNotLoadProgramPart = false;
    t_enumProgrammteil shouldNotLoadProgram = AUSWAHL;
    // Why the part's preparation failed, for its message.
    QString vorbereitungsgrund;
    bool firstShow = true;
    bool berechnungAktiv = false;
    bool behalteSeiteAktiv = false;
    bool ladeTeilAktiv = false;

    QWidget* pnlNavAllgemeinAuswahl = nullptr;
    QLabel* imgHeaderLogo = nullptr;
    QLabel* lblHeader = nullptr;
    QWidget* pnlTopBar = nullptr;
    QLabel* imgTopBarBG = nullptr;
    QLabel* imgBcGruen = nullptr;
    QLabel* imgBcTrennerGruen = nullptr;
    QLabel* imgBcRot = nullptr;
    QLabel* imgBcTrennerRot = nullptr;
    QLabel* imgPfeilHoch = nullptr;
    QLabel* imgPfeilRunter = nullptr;
    QLabel* lblHauptSchatten = nullptr;
    QLabel* lblHaupt = nullptr;
    QLabel* lblTeilSchatten = nullptr;
    QLabel* lblTeil = nullptr;
    QLabel* imgHilfe = nullptr;
    QLabel* imgOptionen = nullptr;
    QLabel* imgProjekt = nullptr;
    QLabel* imgNeuesProjekt = nullptr;
    QWidget* pnlNavigation = nullptr;
    QLabel* imgVertBorder = nullptr;
    QWidget* pnlPagePicture = nullptr;
    QLabel* imgPagePicture = nullptr;
    QLabel* lblSchritte = nullptr;
    QWidget* pnlHilfe = nullptr;
    TfrmMainHilfetext* frmHilfe = nullptr;
    QLabel* lblVersion = nullptr;
    QWidget* pnlContentHeader = nullptr;
    QLabel* lblContentHeader = nullptr;
    QWidget* pnlContent = nullptr;
    QScrollArea* scxAnzeigefeld = nullptr;
    QWidget* inhalt = nullptr;
    QLabel* lblProjektname = nullptr;
    QWidget* pnlDwnVorZurueck = nullptr;
    QWidget* pnlDwnZurueck = nullptr;
    THighlightImage* imgDwnZurueck = nullptr;
    THighlightImage* imgDwnZurueckHover = nullptr;
    QLabel* lblDwnZurueck = nullptr;
    QWidget* pnlDwnWeiter = nullptr;
    THighlightImage* imgDwnWeiter = nullptr;
    THighlightImage* imgDwnWeiterHover = nullptr;
    QLabel* lblDwnWeiter = nullptr;
    QLineEdit* edtFakeWeiter = nullptr;
    QLineEdit* edtFakeWeiter2 = nullptr;
    QLabel* lblStatus = nullptr;
    QMenu* pumMenuBtn = nullptr;
    QAction* menItemBeenden = nullptr;
    TfrmMainWelcome* frmWelcome = nullptr;
    TfrmMainWait* frmWait = nullptr;
    TfrmMainKonsole* frmKonsole = nullptr;
    QMenu* menProgrammteile = nullptr;
    QMenu* menProjekte = nullptr;
    QAction* menItemProjektverwaltung = nullptr;
    QHash<QString, QAction*> menueEintraege;
    QList<t_MenuItemLoad> lstProjektItems;
};

// The navigation form while it exists.
TfrmQuiran* getNavigationsForm();

// The picture files the start shows (start screen, frame, navigation and the selection list with its
// page picture), in about the order it draws them, under the program's picture folder bilderOrdner.
QStringList startBildDateien(const QString& bilderOrdner);
