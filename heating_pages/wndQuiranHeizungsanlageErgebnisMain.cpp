/*
 * Shows the outcome of a sizing calculation for one part of the program, as a page with two tabs
 * for vessel and station and a second view for individual protection. A calculation runs through
 * rechne, which lets the part compute, has fuelleTabs fill the tabs and settle magEnabled,
 * dsEnabled and eaEnabled, and then picks the tab to open. Those flags, together with aktSite and
 * dsChecked, steer the drawing of the tab pictures, their placing and the page picture. ordneAn
 * derives the geometry from what is currently hidden or not, so it runs again after a change of
 * visibility or size. Clicks, hovering and height changes of the child forms arrive through
 * eventFilter.
 */
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisEA.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <exception>

namespace {

const QString ORDNER_TABS = QStringLiteral("gui/tabsheet/");
const QString ORDNER_ERGEBNIS = QStringLiteral("gui/ergebnis/");
const QString ICON_GEWAEHLT = QStringLiteral("icoCheckedTransparent.png");
const QString ICON_NICHT_GEWAEHLT = QStringLiteral("icoUncheckedTransparent.png");
constexpr int TAB_HOEHE = 26;
constexpr int ICON_BREITE = 16;
// The results begin below the banner picture, which is 66 pixels high, so 3 pixels stay free
// between the two.
constexpr int KOPF_HOEHE = 69;
// The page's margin below its tab.
constexpr int UNTEN_RAND = 10;
// Pages by part, keyed by the enum's integer value. The map is built on first use and does not own
// its pages: the constructor enters a page and the destructor takes it out.
QHash<int, TfrmHeizungsanlageErgebnisMain*>& seiten() {
    static QHash<int, TfrmHeizungsanlageErgebnisMain*> s;
    return s;
}

// The parent owns the label, so nothing here has to delete it. The name must be Latin-1 text.
QLabel* bildLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPixmap ladePixmap(const QString& ordner, const QString& datei) {
    return QPixmap::fromImage(ladeBild(ordner, datei));
}

} // namespace

// Returns null as long as no page has been built for the part, so callers have to test the result.
TfrmHeizungsanlageErgebnisMain* TfrmHeizungsanlageErgebnisMain::ergebnisSeite(t_enumProgrammteil teil) {
    return seiten().value(int(teil), nullptr);
}

// Builds the child widgets once and leaves their visibility to fuelleTabs. The closing calls
// depend on the order: initTranslation and ordneAn dereference the tab forms and labels, so they
// may run only after those have been created.
TfrmHeizungsanlageErgebnisMain::TfrmHeizungsanlageErgebnisMain(const TSeitenRahmen& rahmen)
    : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisMain"));
    // A second page for the same part would replace this entry; the destructor allows for that.
    seiten().insert(int(programmteil), this);
    setFont(standardSchriftPixel(13));
    resize(450, EXPERTE_MIN_HOEHE);

    lblKeineLoesung = new QLabel(this);
    lblKeineLoesung->setObjectName(QStringLiteral("lblKeineLoesung"));
    lblKeineLoesung->setFont(standardSchriftPixel(16, true));
    lblKeineLoesung->setAlignment(Qt::AlignCenter);
    lblKeineLoesung->setWordWrap(true);
    lblKeineLoesung->hide();

    lblFehlteile = neuesFehlteileLabel(this);

    pnlContent = new QWidget(this);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    imgTsBig = bildLabel(pnlContent, "imgTsBig");
    imgTsBig->setScaledContents(true);
    imgTsBig->setPixmap(ladePixmap(ORDNER_ERGEBNIS, QStringLiteral("tsBig.png")));
    imgTsBig->setGeometry(0, 0, 279, 66);
    lblTsBig = bildLabel(pnlContent, "lblTsBig");
    lblTsBig->setFont(standardSchriftPixel(16, true));
    lblTsBig->setWordWrap(true);
    lblTsBig->setAlignment(Qt::AlignCenter);
    lblTsBig->setGeometry(10, 0, 259, 62);
    imgTsAlternativ = bildLabel(pnlContent, "imgTsAlternativ");
    imgTsAlternativ->setPixmap(ladePixmap(ORDNER_ERGEBNIS, QStringLiteral("tsAlternativ.png")));
    imgTsAlternativHover = bildLabel(pnlContent, "imgTsAlternativHover");
    imgTsAlternativHover->setPixmap(ladePixmap(ORDNER_ERGEBNIS, QStringLiteral("tsAlternativ_hover.png")));
    imgTsAlternativHover->hide();
    lblTsAlternativ = bildLabel(pnlContent, "lblTsAlternativ");
    lblTsAlternativ->setWordWrap(true);
    lblTsAlternativ->setAlignment(Qt::AlignCenter);
    // Picture, hover picture and caption act as one button. They lie on top of each other, so the
    // mouse event may reach either the caption or a picture, and all three need the cursor and the
    // event filter.
    for (QLabel* l : {imgTsAlternativ, imgTsAlternativHover, lblTsAlternativ}) {
        l->resize(154, 50);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    lblTsAlternativ->setAttribute(Qt::WA_TranslucentBackground);

    pnlEinzelabsicherung = new QWidget(pnlContent);
    pnlEinzelabsicherung->setObjectName(QStringLiteral("pnlEinzelabsicherung"));
    pnlErgebnis = new QWidget(pnlContent);
    pnlErgebnis->setObjectName(QStringLiteral("pnlErgebnis"));
    // ordneAn addresses these lines by index: 0 is the left edge, 1 the right, 2 the bottom and 3
    // the top. Changing their number or order means changing it there too.
    for (int i = 0; i < 4; ++i) {
        auto* linie = new QWidget(pnlErgebnis);
        linie->setObjectName(QStringLiteral("imgRahmen%1").arg(i));
        linie->setAutoFillBackground(true);
        QPalette p = linie->palette();
        p.setColor(QPalette::Window, bgrFarbe(FARBE_RAHMEN));
        linie->setPalette(p);
        rahmenlinien.append(linie);
    }
    imgBorderMarginTop = new QWidget(pnlErgebnis);
    imgBorderMarginTop->setObjectName(QStringLiteral("imgBorderMarginTop"));
    imgBorderMarginTop->setAutoFillBackground(true);
    // Takes the colour from the first frame line, so the loop above has to run before this.
    imgBorderMarginTop->setPalette(rahmenlinien.first()->palette());
    pnlMag = new QWidget(pnlErgebnis);
    pnlMag->setObjectName(QStringLiteral("pnlMag"));
    pnlDs = new QWidget(pnlErgebnis);
    pnlDs->setObjectName(QStringLiteral("pnlDs"));
    imgTsMagActive = bildLabel(pnlErgebnis, "imgTsMagActive");
    imgTsMagInactive = bildLabel(pnlErgebnis, "imgTsMagInactive");
    imgTsMagInactiveHover = bildLabel(pnlErgebnis, "imgTsMagInactiveHover");
    imgTsDsActive = bildLabel(pnlErgebnis, "imgTsDsActive");
    imgTsDsInactive = bildLabel(pnlErgebnis, "imgTsDsInactive");
    imgTsDsInactiveHover = bildLabel(pnlErgebnis, "imgTsDsInactiveHover");
    // Each tab has three pictures, active, inactive and hovered, of which one is meant to show at
    // a time. They start hidden until a calculation decides which tabs exist.
    for (QLabel* l : {imgTsMagActive, imgTsMagInactive, imgTsMagInactiveHover, imgTsDsActive, imgTsDsInactive,
                      imgTsDsInactiveHover}) {
        l->hide();
        l->installEventFilter(this);
    }
    for (QLabel* l : {imgTsMagInactive, imgTsMagInactiveHover, imgTsDsInactive, imgTsDsInactiveHover})
        l->setCursor(Qt::PointingHandCursor);

    frmHeizungsanlageErgebnisMAG = new TfrmHeizungsanlageErgebnisMAG(pnlMag);
    // pnlDs holds a different form depending on the part: a second vessel tab for the suction side
    // of a booster, the station tab otherwise. Only one of the two pointers is set, and tabImDs
    // hides the difference from the rest of the class.
    if (programmteil == DRUCKERHOEHUNG)
        frmHeizungsanlageErgebnisMAGSaugseitig = new TfrmHeizungsanlageErgebnisMAG(pnlDs);
    else
        frmHeizungsanlageErgebnisDS = new TfrmHeizungsanlageErgebnisDS(pnlDs);
    frmHeizungsanlageErgebnisEA = new TfrmHeizungsanlageErgebnisEA(pnlEinzelabsicherung);
    for (QWidget* tab : {static_cast<QWidget*>(frmHeizungsanlageErgebnisMAG),
                         tabImDs() ? static_cast<QWidget*>(tabImDs()) : nullptr,
                         static_cast<QWidget*>(frmHeizungsanlageErgebnisEA)})
        if (tab) {
            tab->move(0, 0);
            // A tab may change its own height; the filter sees that resize and calls ordneAn, so
            // that frame and page follow.
            tab->installEventFilter(this);
            tab->show();
        }
    // Nothing has been calculated yet, so the content stays out of sight until fuelleTabs finds a
    // result.
    pnlEinzelabsicherung->hide();
    pnlContent->hide();
    setzeStandardeigenschaften(this);
    initTranslation();
    ordneAn();
}

// Removes the entry only if it still points to this page. Otherwise destroying an old page would
// unregister a newer one of the same part.
TfrmHeizungsanlageErgebnisMain::~TfrmHeizungsanlageErgebnisMain() {
    if (seiten().value(int(programmteil)) == this)
        seiten().remove(int(programmteil));
}

// The form that lies in pnlDs, whichever kind the constructor created. Code that needs more than
// the common base must use the specific pointer.
TErgebnisTabBasis* TfrmHeizungsanlageErgebnisMain::tabImDs() const {
    if (frmHeizungsanlageErgebnisDS)
        return frmHeizungsanlageErgebnisDS;
    return frmHeizungsanlageErgebnisMAGSaugseitig;
}

// True asks for the pressure side, false for the suction side. Within this class false is used
// only for the booster; the other parts keep to true. Callers here treat a null result as no
// sizing.
TAusdehnungAuslegung* TfrmHeizungsanlageErgebnisMain::getAktuelleAuslegung(bool druckseitig) const {
    return auslegungDesTeils(programmteil, druckseitig);
}

// Runs once from the constructor and again on a language change. The captions are kept in members
// because the tab pictures have them painted in, so new text appears only after zeichneTabSheets.
void TfrmHeizungsanlageErgebnisMain::initTranslation() {
    const QString titel = getLocalizedText(424, QStringLiteral("Ergebnis"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblKeineLoesung->setText(getLocalizedText(572, QStringLiteral("Keine Lösung gefunden!")));
    if (programmteil == DRUCKERHOEHUNG) {
        capMAG = getLocalizedText(10554, QStringLiteral("Gefäß druckseitig"));
        capDS = getLocalizedText(10555, QStringLiteral("Gefäß saugseitig"));
    } else if (programmteil == NUR_ENTGASUNG) {
        capMAG = getLocalizedText(2272, QStringLiteral("Entgasung"));
        capDS = getLocalizedText(375, QStringLiteral("Druckhaltestation"));
    } else {
        capMAG = getLocalizedText(642, QStringLiteral("Membrandruckausdehnungsgefäß"));
        capDS = getLocalizedText(375, QStringLiteral("Druckhaltestation"));
    }
    capEinzelabsicherung = getLocalizedText(1653, QStringLiteral("Einzelabsicherung"));
    for (TErgebnisTabBasis* tab : {static_cast<TErgebnisTabBasis*>(frmHeizungsanlageErgebnisMAG), tabImDs()})
        if (tab)
            tab->initTranslation();
    frmHeizungsanlageErgebnisEA->initTranslation();
    // A language switch after a calculation shows its captions in the new language.
    if (!isFirstShow()) {
        zeigeFehlteile();
        // The banner names the view in place and the small button the one it leads to. With
        // individual protection open, the banner therefore gets capEinzelabsicherung and the
        // button capAbsicherung; otherwise it is the reverse.
        const bool eaSicht = aktSite == siteEA;
        capAbsicherung = absicherungsTitel();
        lblTsBig->setText(eaSicht ? capEinzelabsicherung : capAbsicherung);
        lblTsAlternativ->setText(eaSicht ? capAbsicherung : capEinzelabsicherung);
        zeichneTabSheets();
    }
}

// Goes through neuberechnung, the same object that fordereNeuberechnung asks before it starts a
// calculation of its own.
void TfrmHeizungsanlageErgebnisMain::berechneErgebnis() {
    neuberechnung.fuehreAus([this] { rechne(); });
}

// The steps build on each other: the part calculates first, fuelleTabs then reads the new sizings
// and sets the flags, and only then can the opening tab be chosen and drawn.
void TfrmHeizungsanlageErgebnisMain::rechne() {
    TQuiranStandardForm::berechneErgebnis();
    // Forgets the former tab, so that tsMAGShow does not draw for a station page that the new
    // result no longer opens.
    aktSite = siteNone;
    ++anzahlBerechnungen;
    if (TErgebnisTeil* quelle = ergebnisTeil(programmteil))
        quelle->berechneErgebnis(false);
    fuelleTabs();

    // A station chosen again after the calculation asks its questions once more (a pump station may need
    // protected generators); once is enough.
    if (frmHeizungsanlageErgebnisDS && frmHeizungsanlageErgebnisDS->chkGewaehlt->isChecked())
        frmHeizungsanlageErgebnisDS->chkGewaehltClick(frmHeizungsanlageErgebnisDS->chkGewaehlt);

    // The booster's first tab, its pressure side, is in place whenever that side has a vessel; the second,
    // the suction side, only in its place.
    const TAusdehnungAuslegung* s = programmteil == DRUCKERHOEHUNG ? getAktuelleAuslegung(false) : nullptr;
    // Decides whether the right-hand tab opens first. For a booster that happens only when the
    // pressure side has no vessel: one vessel on the suction side and none on the pressure side
    // gives magEnabled false and opens the suction tab. With vessels on both sides the pressure
    // side comes first, provided its box is ticked.
    const bool stationZuerst =
        (programmteil != DRUCKERHOEHUNG && frmHeizungsanlageErgebnisDS &&
         frmHeizungsanlageErgebnisDS->chkGewaehlt->isChecked()) ||
        (programmteil == DRUCKERHOEHUNG && frmHeizungsanlageErgebnisMAGSaugseitig && s && !magEnabled);
    const QList<QLabel*> alle{imgTsMagActive, imgTsMagInactive, imgTsMagInactiveHover,
                              imgTsDsActive,  imgTsDsInactive,  imgTsDsInactiveHover};
    if (stationZuerst) {
        if (dsEnabled)
            zeigeSeiteDS();
        // These pictures are switched even if the side is not enabled. positioniereTabSheets hides
        // those of a disabled side afterwards, either below or, before the first show, from
        // showForm.
        imgTsDsActive->show();
        imgTsDsInactive->hide();
        imgTsDsInactiveHover->hide();
        imgTsMagActive->hide();
        imgTsMagInactive->show();
        imgTsMagInactiveHover->hide();
        dsChecked = true;
    } else if (frmHeizungsanlageErgebnisMAG->chkMagGewaehlt->isChecked()) {
        if (magEnabled)
            zeigeSeiteMAG();
        imgTsMagActive->show();
        imgTsMagInactive->hide();
        imgTsMagInactiveHover->hide();
        imgTsDsActive->hide();
        imgTsDsInactive->show();
        imgTsDsInactiveHover->hide();
        dsChecked = false;
    } else {
        // With neither side chosen no picture is marked active. positioniereTabSheets then brings
        // up the inactive picture of an enabled side, so that it can still be clicked.
        for (QLabel* l : alle)
            l->hide();
    }
    // Before the first show the drawing is left out here, because showForm draws the tabs itself.
    if (!isFirstShow()) {
        zeichneTabSheets();
        pcErgebnisChange();
    }
    // Has to follow the choice of tab, since it reads aktSite to pick the picture.
    tsMAGShow();
    ordneAn();
}

// Passes the sizings to the tabs and settles the three enabled flags that the rest of the class
// reads. It also returns the page to the system view, so individual protection is closed after a
// calculation.
void TfrmHeizungsanlageErgebnisMain::fuelleTabs() {
    TAusdehnungAuslegung* A = getAktuelleAuslegung(true);
    TAusdehnungAuslegung* S = programmteil == DRUCKERHOEHUNG ? getAktuelleAuslegung(false) : nullptr;
    const TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    pnlMag->show();
    pnlDs->show();
    pnlErgebnis->show();
    pnlEinzelabsicherung->hide();
    const bool einzel = einzelabsicherungDesTeils(programmteil);
    // With degassing alone the first tab shows the degassing, so a solution of the part counts and
    // not the number of vessels. magEnabled can then be true although A is null, and fillInhalt
    // receives that null.
    magEnabled =
        programmteil == NUR_ENTGASUNG ? (quelle && quelle->isLoesungVorhanden()) : (A && A->magAnzahl() > 0);
    if (programmteil == DRUCKERHOEHUNG)
        dsEnabled = S && S->magAnzahl() > 0;
    else if (programmteil == NUR_ENTGASUNG)
        dsEnabled = false;
    else
        dsEnabled = A && A->dsAnzahlGesamt() > 0;

    // A disabled tab is filled with null instead of being skipped, so that it does not keep the
    // values of the previous calculation.
    frmHeizungsanlageErgebnisMAG->fillInhalt(magEnabled ? A : nullptr, programmteil, true);
    if (!dsEnabled) {
        if (TErgebnisTabBasis* t = tabImDs())
            t->fillInhalt(nullptr, programmteil, programmteil != DRUCKERHOEHUNG);
    } else if (programmteil == DRUCKERHOEHUNG) {
        frmHeizungsanlageErgebnisMAGSaugseitig->fillInhalt(S, programmteil, false);
    } else {
        frmHeizungsanlageErgebnisDS->fillInhalt(A, programmteil, true);
    }
    frmHeizungsanlageErgebnisEA->fillInhalt(programmteil);

    bool ergebnis = false;
    if (programmteil == NUR_ENTGASUNG || programmteil == DRUCKERHOEHUNG)
        ergebnis = magEnabled || dsEnabled;
    else
        ergebnis = A && (A->magAnzahl() > 0 || A->dsAnzahlGesamt() > 0);
    pnlErgebnis->setVisible(ergebnis);
    // Must be set before absicherungsTitel is called below, which chooses its wording by this
    // flag.
    eaEnabled = einzel && A && (A->magAnzahl() > 0 || A->dsAnzahlGesamt() > 0);
    pnlContent->setVisible(ergebnis);
    lblKeineLoesung->setVisible(!ergebnis);
    // Comes after the visibility of pnlContent is set, because the layout it triggers places the
    // label differently with and without results.
    zeigeFehlteile();

    capAbsicherung = absicherungsTitel();
    imgTsAlternativ->setVisible(eaEnabled);
    lblTsAlternativ->setVisible(eaEnabled);
    imgTsAlternativHover->hide();
    lblTsBig->setText(capAbsicherung);
    lblTsAlternativ->setText(capEinzelabsicherung);
}

// The leading colons call the free function of the same name; without them the name would resolve
// to this member. The label's height can change with its text, hence the new layout.
void TfrmHeizungsanlageErgebnisMain::zeigeFehlteile() {
    ::zeigeFehlteile(*lblFehlteile, programmteil);
    ordneAn();
}

QString TfrmHeizungsanlageErgebnisMain::absicherungsTitel() const {
    QString titel;
    if (eaEnabled)
        titel = getLocalizedText(3278, QStringLiteral("Absicherung System"));
    // The vessels of a water heater and of a booster station protect no network, and degassing alone
    // brings none: the caption names what the page shows.
    else if (programmteil == WASSERERWAERMER)
        titel = getLocalizedText(199, QStringLiteral("Absicherung des Wassererwärmers"));
    else if (programmteil == DRUCKERHOEHUNG)
        titel = getLocalizedText(370, QStringLiteral("Druckerhöhungsanlage"));
    else if (programmteil == NUR_ENTGASUNG)
        titel = getLocalizedText(415, QStringLiteral("Entgasung und Nachspeisung"));
    else
        titel = getLocalizedText(3277, QStringLiteral("Absicherung Netz"));
    const TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    // Only these two parts name a buffer store, and only if its value is above zero. With the
    // German texts, a heating system without individual protection then reads "Absicherung Netz +
    // Pufferspeicher".
    if ((programmteil == HEIZUNGSANLAGE || programmteil == KALTWASSERNETZ) && quelle &&
        istGroesser(quelle->getPufferspeicher(), 0.0))
        titel = QStringLiteral("%1 + %2").arg(titel, getLocalizedText(857, QStringLiteral("Pufferspeicher")));
    return titel;
}

// If neuberechnung accepts the request, nothing more is done here. Otherwise the calculation is
// started through the navigation entry that belongs to this page.
void TfrmHeizungsanlageErgebnisMain::fordereNeuberechnung() {
    if (neuberechnung.fordereAn())
        return;
    // Through the part's result step, so that the navigation shows the wait page meanwhile.
    if (TfrmQuiran* nav = getNavigationsForm()) {
        t_arrNaviPanel& liste = nav->liste(programmteil);
        for (t_NaviPanel& eintrag : liste)
            if (eintrag.frmAnzeige == this && eintrag.pnlGesamt) {
                nav->navHandleOnClick(eintrag.pnlGesamt);
                return;
            }
    }
    // Reached when there is no navigation form or no entry with a panel for this page. The
    // calculation comes first, because showForm reads the messages of the finished sizing.
    berechneErgebnis();
    showForm();
}

// Recalculates with the argument true, where rechne passes false, and refills the tabs in place.
// The enabled flags, aktSite and the open view stay as they are, so the user is not thrown back to
// the first tab.
void TfrmHeizungsanlageErgebnisMain::berechneEinzelabsicherung() {
    if (TErgebnisTeil* quelle = ergebnisTeil(programmteil))
        quelle->berechneErgebnis(true);
    // Every tab shows the sizings the part holds now; the former ones may be gone.
    TAusdehnungAuslegung* A = getAktuelleAuslegung(true);
    frmHeizungsanlageErgebnisMAG->fillInhalt(magEnabled ? A : nullptr, programmteil, true);
    if (frmHeizungsanlageErgebnisDS)
        frmHeizungsanlageErgebnisDS->fillInhalt(dsEnabled ? A : nullptr, programmteil, true);
    frmHeizungsanlageErgebnisEA->fillInhalt(programmteil);
    ordneAn();
}

void TfrmHeizungsanlageErgebnisMain::showForm() {
    TQuiranStandardForm::showForm();
    // The dialog below may run for a while, and the page could be destroyed meanwhile. The guarded
    // pointer becomes null in that case, and the method must then return without touching a
    // member.
    QPointer<TfrmHeizungsanlageErgebnisMain> selbst(this);
    // Pressure side first, then the suction side, which exists for a booster only; a booster can
    // thus show two messages in a row.
    for (const bool druckseitig : {true, false}) {
        if (!druckseitig && programmteil != DRUCKERHOEHUNG)
            continue;
        const TAusdehnungAuslegung* a = getAktuelleAuslegung(druckseitig);
        if (!a || suppressDialogues)
            continue;
        t_DialogueForPermission d = a->showMeldungenNachBerechnung();
        if (d.haveToShow) {
            d.isItJustAMessage = true;
            attrRequiresAuthorization(d);
            if (!selbst)
                return;
            setFocus();
        }
    }
    // Draws without asking isFirstShow, which makes up for the drawing that rechne and resizeEvent
    // leave out before the first show.
    zeichneTabSheets();
    ordneAn();
}

// Brings the left-hand tab into place and closes individual protection. The panel is shown before
// FormShow, and the layout comes last because the page height depends on the panel in place. The
// tab pictures are left to the caller.
void TfrmHeizungsanlageErgebnisMain::zeigeSeiteMAG() {
    aktSite = siteMAG;
    zeigeSeiteEA(false);
    pnlMag->show();
    pnlDs->hide();
    if (frmHeizungsanlageErgebnisMAG)
        frmHeizungsanlageErgebnisMAG->FormShow();
    ordneAn();
}

// Counterpart for the right-hand tab. tabImDs supplies the form, so the same path serves the
// station and the suction side.
void TfrmHeizungsanlageErgebnisMain::zeigeSeiteDS() {
    aktSite = siteDS;
    zeigeSeiteEA(false);
    pnlDs->show();
    pnlMag->hide();
    if (TErgebnisTabBasis* t = tabImDs())
        t->FormShow();
    ordneAn();
}

// Switches between individual protection and the tabs. aktSite is set only on opening; on the way
// back the caller has to set it, because this method does not know which tab is in place.
void TfrmHeizungsanlageErgebnisMain::zeigeSeiteEA(bool anzeigen) {
    if (anzeigen) {
        aktSite = siteEA;
        pnlEinzelabsicherung->show();
        pnlErgebnis->hide();
    } else {
        pnlEinzelabsicherung->hide();
        // isVisibleTo tells whether the content would show if the page did. A plain isVisible
        // would be false while the page itself is hidden, and the results would then stay hidden.
        pnlErgebnis->setVisible(pnlContent->isVisibleTo(this));
    }
    ordneAn();
}

// Toggles the two views, taking the hidden state of pnlErgebnis as the current position. Captions
// are swapped along with the view.
void TfrmHeizungsanlageErgebnisMain::imgTsAlternativClick() {
    if (!pnlErgebnis->isHidden()) {
        lblTsBig->setText(capEinzelabsicherung);
        lblTsAlternativ->setText(capAbsicherung);
        zeigeSeiteEA(true);
        frmHeizungsanlageErgebnisEA->FormShow();
    } else {
        lblTsBig->setText(capAbsicherung);
        lblTsAlternativ->setText(capEinzelabsicherung);
        zeigeSeiteEA(false);
        // Recovers the tab from the panels: they keep their own hidden state while the parent
        // pnlErgebnis is hidden, so the tab that was open before comes back.
        aktSite = pnlDs->isHidden() ? siteMAG : siteDS;
        pcErgebnisChange();
    }
    ordneAn();
}

// Serves clicks on both the inactive and the hovered picture. The tabs need only be placed anew,
// not painted, since zeichneTabSheets prepares the pictures for the three states in advance.
void TfrmHeizungsanlageErgebnisMain::imgTsDsInactiveHoverClick() {
    zeigeSeiteDS();
    imgTsDsActive->show();
    imgTsDsInactive->hide();
    imgTsDsInactiveHover->hide();
    // If none of the three pictures of the other tab shows, that tab does not exist and must not
    // be brought up here.
    if (!imgTsMagActive->isHidden() || !imgTsMagInactive->isHidden() || !imgTsMagInactiveHover->isHidden()) {
        imgTsMagActive->hide();
        imgTsMagInactive->show();
        imgTsMagInactiveHover->hide();
    }
    positioniereTabSheets();
    tsMAGShow();
}

void TfrmHeizungsanlageErgebnisMain::imgTsMagInactiveHoverClick() {
    zeigeSeiteMAG();
    imgTsMagActive->show();
    imgTsMagInactive->hide();
    imgTsMagInactiveHover->hide();
    if (!imgTsDsActive->isHidden() || !imgTsDsInactive->isHidden() || !imgTsDsInactiveHover->isHidden()) {
        imgTsDsActive->hide();
        imgTsDsInactive->show();
        imgTsDsInactiveHover->hide();
    }
    positioniereTabSheets();
    tsMAGShow();
}

// Tells the form in place that it is shown. If neither panel is hidden, the left-hand one takes
// precedence.
void TfrmHeizungsanlageErgebnisMain::pcErgebnisChange() {
    if (!pnlMag->isHidden() && frmHeizungsanlageErgebnisMAG)
        frmHeizungsanlageErgebnisMAG->FormShow();
    else if (!pnlDs->isHidden())
        if (TErgebnisTabBasis* t = tabImDs())
            t->FormShow();
    ordneAn();
}

void TfrmHeizungsanlageErgebnisMain::tsMAGShow() {
    if (magEnabled || dsEnabled)
        zeichneSeitenbild(aktSite == siteDS);
}

// Draws the picture of the system beside the page for heating and cold water networks. False means
// that the caller should use the general page picture; true means that there is nothing left to
// do.
bool TfrmHeizungsanlageErgebnisMain::zeichneSeitenbild(bool forDS) {
    if (programmteil != HEIZUNGSANLAGE && programmteil != KALTWASSERNETZ)
        return false;
    TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    if (!quelle)
        return false;
    bool gezeichnet = false;
    ::zeichneSeitenbild([&](QPainter& canvas, QRect& rect) {
        // The result leaves the lambda through the captured variable. If the lambda is not run, it
        // stays false.
        gezeichnet = quelle->zeichneErgebnisbild(&canvas, rect, forDS);
    });
    // Without a picture label there is no place to draw, which counts as done and keeps
    // drawPageImage from falling back.
    return gezeichnet || !navigationsAnbindung().imgPagePicture;
}

void TfrmHeizungsanlageErgebnisMain::drawPageImage() {
    // Takes the choice stored in the sizing and not aktSite, so the picture follows the chosen
    // product rather than the tab being looked at.
    const TAusdehnungAuslegung* a = getAktuelleAuslegung(true);
    if (a && (magEnabled || dsEnabled) && zeichneSeitenbild(a->getDSAusgewaehlt()))
        return;
    TQuiranStandardForm::drawPageImage();
}

// Changes the tick marks on the tabs, not the tab that is open. Setting the value it already has
// repaints nothing unless zeichnen asks for it.
void TfrmHeizungsanlageErgebnisMain::setzeDsChecked(bool wert, bool zeichnen) {
    const bool geaendert = dsChecked != wert;
    dsChecked = wert;
    if (geaendert || zeichnen)
        zeichneTabSheets();
}

// ---------------------------------------------------------------------------------------------------
// Tab pictures

void TfrmHeizungsanlageErgebnisMain::zeichneTabBild(const QString& links, const QString& mitte,
                                                    const QString& rechts, const QString& icon, QLabel* ziel,
                                                    const QString& caption, bool fett, int breite) {
    // Paints one tab from a left end, a stretched middle and a right end, with icon and caption on
    // top. A picture that fails to load counts as zero wide and is left out, so the caption still
    // appears.
    const QImage l = ladeBild(ORDNER_TABS, links);
    const QImage m = ladeBild(ORDNER_TABS, mitte);
    const QImage r = ladeBild(ORDNER_TABS, rechts);
    const int wl = l.isNull() ? 0 : l.width();
    const int wr = r.isNull() ? 0 : r.width();
    // Example: a width of 218 with ends of 5 pixels each leaves 208 for the middle. If iconRaum is
    // 20, the caption gets 208 - 20 - 4 = 184 pixels. The lower limit of 0 covers tabs narrower
    // than their ends.
    const int mittelBreite = qMax(0, breite - wl - wr);
    const int iconRaum = int(std::lround(ICON_BREITE * ICON_FAKTOR));
    const int platz = qMax(0, mittelBreite - iconRaum - 4);
    // A long caption takes a smaller font, then a second line, and only where two lines do not hold it is
    // it cut with "…".
    QFont schrift = standardSchrift(10, fett);
    // Tries size 10, then 9, then 8, measuring the current font before each step. A caption too
    // wide at 10 that fits at 9 stays at 9, because the next test ends the loop. Whether size 8
    // fits is checked below.
    for (int groesse = 9; groesse >= 8 && QFontMetrics(schrift).horizontalAdvance(caption) > platz; --groesse)
        schrift = standardSchrift(groesse, fett);
    const QFontMetrics fm(schrift);
    int h = qMax(l.isNull() ? 0 : l.height(), m.isNull() ? 0 : m.height());
    if (h == 0)
        h = fm.height();
    QString text = caption;
    int t = fm.horizontalAdvance(text);
    int ausrichtung = Qt::AlignVCenter | Qt::AlignLeft;
    if (t > platz) {
        // The rectangle is four times the tab height so that wrapped text can show its true
        // height. At a tab height of 26, two lines of 12 pixels need 24 and are accepted, while
        // three need 36 and are refused. The width test catches a single word too long to wrap.
        const QRect zweiZeilen =
            fm.boundingRect(QRect(0, 0, platz, 4 * h), Qt::AlignHCenter | Qt::TextWordWrap, caption);
        if (zweiZeilen.height() <= h && zweiZeilen.width() <= platz) {
            t = zweiZeilen.width();
            ausrichtung = Qt::AlignCenter | Qt::TextWordWrap;
        } else {
            text = fm.elidedText(caption, Qt::ElideRight, platz);
            // Measured again, because the centring below works with the width of the text actually
            // drawn.
            t = fm.horizontalAdvance(text);
        }
    }
    // A pixmap without width is null and cannot be painted on, hence at least one pixel.
    QPixmap bild(qMax(1, breite), h);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    if (!l.isNull())
        p.drawImage(0, 0, l);
    if (!m.isNull())
        p.drawImage(QRect(wl, 0, mittelBreite, h), m);
    if (!r.isNull())
        p.drawImage(wl + mittelBreite, 0, r);
    // Centres icon and caption as a pair. With wl 5, iconRaum 20, a middle of 208 and a text of
    // 100, the text starts at 5 + 10 + 54 = 69 and the icon at 49. The pair spans 49 to 169, whose
    // centre 109 is also that of the middle piece.
    const int textLinks = wl + iconRaum / 2 + (mittelBreite - t) / 2;
    const QImage ico = ladeBild(ORDNER_TABS, icon);
    if (!ico.isNull())
        p.drawImage(textLinks - iconRaum, (h - ICON_BREITE) / 2, ico);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QRect(textLinks, 0, t + 1, h), ausrichtung, text);
    // The painter is ended before the label takes the pixmap, so that the picture handed over is
    // finished.
    p.end();
    ziel->setPixmap(bild);
    ziel->setAccessibleName(caption);
    // A caption cut short shows whole as the tab's tool tip.
    ziel->setToolTip(text == caption ? QString() : caption);
    // The label takes the size of its picture, so the clickable area matches the visible tab.
    ziel->resize(bild.size());
}

// Paints the pictures of the enabled tabs for the current width. It reads the width of
// pnlErgebnis, so after a change of page width ordneAn has to run first.
void TfrmHeizungsanlageErgebnisMain::zeichneTabSheets() {
    const int cw = pnlErgebnis->width();
    if (magEnabled && dsEnabled) {
        // At a width of 450 each tab is 218 wide: the left one covers 6 to 223, the right one
        // starts at 226 and ends at 443, and the dividing line stands at 224.
        const int w = cw / 2 - 7;
        // Vessel and station exclude each other, so one tick follows dsChecked and the other its
        // opposite. The two sides of a booster belong together and both carry the tick.
        const QString magIcon =
            dsChecked && programmteil != DRUCKERHOEHUNG ? ICON_NICHT_GEWAEHLT : ICON_GEWAEHLT;
        zeichneTabBild(QStringLiteral("tsSmallActive_ll.jpg"), QStringLiteral("tsSmallActive_m.jpg"),
                       QStringLiteral("tsSmallActive_lr.jpg"), magIcon, imgTsMagActive, capMAG, true, w);
        zeichneTabBild(QStringLiteral("tsSmallInactive_ll.jpg"), QStringLiteral("tsSmallInactive_m.jpg"),
                       QStringLiteral("tsSmallInactive_lr.jpg"), magIcon, imgTsMagInactive, capMAG, false, w);
        zeichneTabBild(
            QStringLiteral("tsSmallInactiveHover_ll.jpg"), QStringLiteral("tsSmallInactiveHover_m.jpg"),
            QStringLiteral("tsSmallInactiveHover_lr.jpg"), magIcon, imgTsMagInactiveHover, capMAG, false, w);
        const QString dsIcon =
            dsChecked || programmteil == DRUCKERHOEHUNG ? ICON_GEWAEHLT : ICON_NICHT_GEWAEHLT;
        zeichneTabBild(QStringLiteral("tsSmallActive_rl.jpg"), QStringLiteral("tsSmallActive_m.jpg"),
                       QStringLiteral("tsSmallActive_rr.jpg"), dsIcon, imgTsDsActive, capDS, true, w);
        zeichneTabBild(QStringLiteral("tsSmallInactive_rl.jpg"), QStringLiteral("tsSmallInactive_m.jpg"),
                       QStringLiteral("tsSmallInactive_rr.jpg"), dsIcon, imgTsDsInactive, capDS, false, w);
        zeichneTabBild(
            QStringLiteral("tsSmallInactiveHover_rl.jpg"), QStringLiteral("tsSmallInactiveHover_m.jpg"),
            QStringLiteral("tsSmallInactiveHover_rr.jpg"), dsIcon, imgTsDsInactiveHover, capDS, false, w);
    } else if (magEnabled || dsEnabled) {
        // A single tab spans the whole frame, 438 pixels at a width of 450, and combines the outer
        // left end with the outer right end. It is ticked regardless of dsChecked, as there is no
        // alternative to it.
        const int w = cw - 12;
        const QString kind = magEnabled ? QStringLiteral("Mag") : QStringLiteral("Ds");
        QLabel* aktiv = magEnabled ? imgTsMagActive : imgTsDsActive;
        QLabel* inaktiv = magEnabled ? imgTsMagInactive : imgTsDsInactive;
        QLabel* hover = magEnabled ? imgTsMagInactiveHover : imgTsDsInactiveHover;
        const QString& cap = magEnabled ? capMAG : capDS;
        Q_UNUSED(kind);
        zeichneTabBild(QStringLiteral("tsSmallActive_ll.jpg"), QStringLiteral("tsSmallActive_m.jpg"),
                       QStringLiteral("tsSmallActive_rr.jpg"), ICON_GEWAEHLT, aktiv, cap, true, w);
        zeichneTabBild(QStringLiteral("tsSmallInactive_ll.jpg"), QStringLiteral("tsSmallInactive_m.jpg"),
                       QStringLiteral("tsSmallInactive_rr.jpg"), ICON_GEWAEHLT, inaktiv, cap, false, w);
        zeichneTabBild(QStringLiteral("tsSmallInactiveHover_ll.jpg"),
                       QStringLiteral("tsSmallInactiveHover_m.jpg"),
                       QStringLiteral("tsSmallInactiveHover_rr.jpg"), ICON_GEWAEHLT, hover, cap, false, w);
    }
    positioniereTabSheets();
}

// Moves the tab pictures and settles which of the three states shows, without painting. It also
// corrects the visibility set by rechne for a side that turned out to be disabled.
void TfrmHeizungsanlageErgebnisMain::positioniereTabSheets() {
    const int cw = pnlErgebnis->width();
    if (magEnabled && dsEnabled) {
        imgTsDsActive->move(cw / 2 + 1, 0);
        imgBorderMarginTop->setGeometry(cw / 2 - 1, 0, 1, TAB_HOEHE);
    } else if (dsEnabled) {
        imgTsDsActive->move(6, 0);
    }
    // The inactive picture fills in when neither the active nor the hovered one shows, so an
    // enabled tab does not vanish.
    imgTsMagInactive->setVisible(magEnabled && imgTsMagActive->isHidden() &&
                                 imgTsMagInactiveHover->isHidden());
    imgTsDsInactive->setVisible(dsEnabled && imgTsDsActive->isHidden() && imgTsDsInactiveHover->isHidden());
    if (!magEnabled) {
        imgTsMagActive->hide();
        imgTsMagInactiveHover->hide();
    }
    if (!dsEnabled) {
        imgTsDsActive->hide();
        imgTsDsInactiveHover->hide();
    }
    imgBorderMarginTop->setVisible(magEnabled && dsEnabled);
    imgTsMagActive->move(6, 0);
    imgTsMagInactive->move(imgTsMagActive->pos());
    imgTsMagInactiveHover->move(imgTsMagActive->pos());
    // The active picture was placed above; the other two states copy its position, so that
    // hovering does not make the tab jump.
    imgTsDsInactive->move(imgTsDsActive->pos());
    imgTsDsInactiveHover->move(imgTsDsActive->pos());
    // Raised above the top frame line, which the tab pictures cover to make the frame look open.
    for (QLabel* l : {imgTsMagActive, imgTsMagInactive, imgTsMagInactiveHover, imgTsDsActive, imgTsDsInactive,
                      imgTsDsInactiveHover})
        l->raise();
}

// ---------------------------------------------------------------------------------------------------
// Layout and events

void TfrmHeizungsanlageErgebnisMain::ordneAn() {
    // Computes the geometry from the page width and the hidden states, from top to bottom.
    // Resizing the tabs here leads back into this method through eventFilter; sizes are therefore
    // set only where they differ, which lets the repetition come to rest.
    const int w = width();
    lblKeineLoesung->setGeometry(10, 40, w - 20, 60);
    imgTsAlternativ->move(w - 154 - 6, 8);
    imgTsAlternativHover->move(imgTsAlternativ->pos());
    lblTsAlternativ->setGeometry(imgTsAlternativ->x() + 8, imgTsAlternativ->y(), 154 - 16, 50);
    lblTsAlternativ->raise();
    lblTsBig->raise();

    // The parts asked for that found no product stand above the results, so that the view shows them
    // without scrolling; the tabs below are shorter by as much.
    const int fehlBreite = w - 20;
    // For a label 40 pixels high this gives 50, so the tabs start at 69 + 50 = 119 while the label
    // covers 69 to 108. A hidden label adds nothing.
    const int fehlHoehe =
        lblFehlteile->isHidden() ? 0 : lblFehlteile->heightForWidth(fehlBreite) + UNTEN_RAND;
    const int kopf = KOPF_HOEHE + fehlHoehe;
    if (!lblFehlteile->isHidden()) {
        // Without results the label goes below the message that no solution was found. That
        // message ends at pixel 99, so the label starts at 109.
        const int y = pnlContent->isHidden() ? lblKeineLoesung->geometry().bottom() + UNTEN_RAND : KOPF_HOEHE;
        lblFehlteile->setGeometry(10, y, fehlBreite, fehlHoehe - UNTEN_RAND);
        lblFehlteile->raise();
    }

    // The panels keep 7 pixels on either side, just inside the frame lines at 6 and w - 7. At a
    // width of 450 they cover 7 to 442, between lines at 6 and 443.
    const int innen = w - 14;
    TErgebnisTabBasis* tabs[] = {frmHeizungsanlageErgebnisMAG, tabImDs()};
    QWidget* panels[] = {pnlMag, pnlDs};
    for (int i = 0; i < 2; ++i) {
        if (!tabs[i])
            continue;
        if (tabs[i]->width() != innen)
            tabs[i]->resize(innen, tabs[i]->height());
        // A tab as tall as the view leaves below its head, its frame and the page's margin: its
        // accessories are never cut off at the view's foot.
        tabs[i]->setVerfuegbareHoehe(EXPERTE_MIN_HOEHE - kopf - TAB_HOEHE - 1 - UNTEN_RAND);
        // Reads the tab's height only after the available height has been set, since that call may
        // change it.
        panels[i]->setGeometry(7, TAB_HOEHE, innen, tabs[i]->height());
    }
    // The panel in place determines the height of frame and page; if neither is hidden, pnlDs
    // counts.
    const QWidget* inPlatz = !pnlDs->isHidden() ? pnlDs : pnlMag;
    const int ergebnisHoehe = TAB_HOEHE + inPlatz->height() + 1;
    pnlErgebnis->setGeometry(0, kopf, w, ergebnisHoehe);
    // The frame around the tab in place, open where its tab picture stands.
    rahmenlinien[0]->setGeometry(6, TAB_HOEHE - 1, 1, inPlatz->height() + 2);
    rahmenlinien[1]->setGeometry(w - 7, TAB_HOEHE - 1, 1, inPlatz->height() + 2);
    rahmenlinien[2]->setGeometry(6, TAB_HOEHE + inPlatz->height(), w - 12, 1);
    rahmenlinien[3]->setGeometry(6, TAB_HOEHE - 1, w - 12, 1);
    rahmenlinien[3]->lower();
    if (frmHeizungsanlageErgebnisEA->width() != w - 10)
        frmHeizungsanlageErgebnisEA->resize(w - 10, frmHeizungsanlageErgebnisEA->height());
    pnlEinzelabsicherung->setGeometry(5, kopf, w - 10, frmHeizungsanlageErgebnisEA->height());

    const QWidget* unten = pnlEinzelabsicherung->isHidden() ? pnlErgebnis : pnlEinzelabsicherung;
    // With no results, 120 pixels hold the message, plus the room for the missing parts. Otherwise
    // the page ends a margin below the view in place.
    const int inhalt = pnlContent->isHidden() ? 120 + fehlHoehe : unten->y() + unten->height() + UNTEN_RAND;
    pnlContent->setGeometry(0, 0, w, inhalt);
    const int hoehe = qMax(EXPERTE_MIN_HOEHE, inhalt);
    // The minimum is set before the resize because Qt does not shrink a widget below its minimum
    // height; the page would otherwise stay as tall as the previous, longer view.
    if (minimumHeight() != hoehe)
        setMinimumHeight(hoehe);
    // As long as the view in place: a shorter view leaves no empty page to scroll through.
    if (height() != hoehe)
        resize(w, hoehe);
}

void TfrmHeizungsanlageErgebnisMain::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    // Reacts to width only. Height changes come from ordneAn itself, and answering them would
    // start the layout over again. The tabs are painted after the layout, because they need the
    // new panel width.
    if (event->oldSize().width() != width()) {
        ordneAn();
        if (!isFirstShow())
            zeichneTabSheets();
    }
}

bool TfrmHeizungsanlageErgebnisMain::eventFilter(QObject* watched, QEvent* event) {
    // An exception must not travel on into Qt's event loop, so it is reported here and the event
    // counts as handled.
    try {
        switch (event->type()) {
        case QEvent::Resize:
            if (watched == frmHeizungsanlageErgebnisMAG || watched == tabImDs() ||
                watched == frmHeizungsanlageErgebnisEA)
                ordneAn();
            break;
        case QEvent::Enter:
            if (watched == imgTsAlternativ || watched == lblTsAlternativ) {
                imgTsAlternativHover->show();
                imgTsAlternativ->hide();
                // The caption shares its place with the pictures and has to be on top again after
                // they are swapped.
                lblTsAlternativ->raise();
            } else if (watched == imgTsMagInactive && imgTsMagActive->isHidden()) {
                // Only a tab that is not open reacts to the mouse; the active picture has no hover
                // state.
                imgTsMagInactiveHover->show();
                imgTsMagInactive->hide();
            } else if (watched == imgTsDsInactive && imgTsDsActive->isHidden()) {
                imgTsDsInactiveHover->show();
                imgTsDsInactive->hide();
            }
            break;
        case QEvent::Leave:
            // Moving from the caption onto the hover picture beneath it also sends a leave event,
            // as the caption is 138 pixels wide and the picture 154. The hover state ends only
            // when the pointer is over neither. eaEnabled keeps the button from reappearing when
            // there is no second view.
            if ((watched == imgTsAlternativHover || watched == lblTsAlternativ) && eaEnabled &&
                !lblTsAlternativ->underMouse() && !imgTsAlternativHover->underMouse()) {
                imgTsAlternativ->show();
                imgTsAlternativHover->hide();
                lblTsAlternativ->raise();
            } else if (watched == imgTsMagInactiveHover && imgTsMagActive->isHidden()) {
                imgTsMagInactive->show();
                imgTsMagInactiveHover->hide();
            } else if (watched == imgTsDsInactiveHover && imgTsDsActive->isHidden()) {
                imgTsDsInactive->show();
                imgTsDsInactiveHover->hide();
            }
            break;
        case QEvent::MouseButtonRelease:
            // Other buttons pass on to the base class. Returning true after a handled click stops
            // the label from processing the event as well.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                break;
            if (watched == imgTsAlternativ || watched == imgTsAlternativHover || watched == lblTsAlternativ) {
                imgTsAlternativClick();
                return true;
            }
            if (watched == imgTsMagInactive || watched == imgTsMagInactiveHover) {
                imgTsMagInactiveHoverClick();
                return true;
            }
            if (watched == imgTsDsInactive || watched == imgTsDsInactiveHover) {
                imgTsDsInactiveHoverClick();
                return true;
            }
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
        return true;
    }
    return TQuiranStandardForm::eventFilter(watched, event);
}
