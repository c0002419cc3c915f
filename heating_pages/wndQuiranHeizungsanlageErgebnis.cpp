/*
 * Shows the sizing of one part's expansion system in three tabs: membrane vessel,
 * pressure-maintaining station and the individual protection of the generators. rechne has the
 * result calculated where needed, brings the better solution to the front, fills the tabs and
 * disables those without content; ordneAn then makes the page as long as the front tab. What the
 * user picks goes through actionHandling or waehleLoesung to the sizing, and the tabs are filled
 * again from what the sizing then holds. The flags tueNichts and verhindereMeldungen keep changes
 * made by the code from being taken for input.
 */
#include "heating_pages/wndQuiranHeizungsanlageErgebnis.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/QuiranMainDsAlternativen.h"
#include "heating_pages/QuiranMainMagAlternativen.h"
#include "heating_pages/wndQuiranHeizungsanlageMsrOptionen.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranModalForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainProduktinfos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The object name has a function: the constructor clears labels whose name ends in Val, so value
// labels need that ending.
QLabel* lbl(QWidget* parent, const char* name, int x, int y, int w, int h = 18) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    return l;
}

// Right-aligned, so that numbers of different length end next to the unit label.
QLabel* wert(QWidget* parent, const char* name, int x, int y, int w) {
    QLabel* l = lbl(parent, name, x, y, w);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// No unit is appended, because the tabs show the unit in a label of its own.
QString zahl1(double x) {
    return zahlMitEinheit(x, 1, QString());
}

// A volume in whole litres, as the documents and the vessels' catalogue give it.
QString liter(double x) {
    return zahlMitEinheit(x, 0, QString());
}

// The vessel-usage picture of a sizing in the label's size.
void zeichneNutzung(QLabel* ziel, TAusdehnungAuslegung* a, bool forDS) {
    // The picture is replaced even without a sizing, so that a white area takes the place of an
    // earlier drawing.
    QPixmap bild(ziel->size());
    bild.fill(Qt::white);
    if (a) {
        // The painter lives in this block only: it must have finished with the pixmap before the
        // label takes it.
        QPainter p(&bild);
        if (forDS)
            a->dsNutzungsgradBild(&p, Qt::white, bild.width(), bild.height(), QString(STANDARD_SCHRIFT));
        else
            a->magNutzungsgradBild(&p, Qt::white, bild.width(), bild.height(), QString(STANDARD_SCHRIFT));
    }
    ziel->setPixmap(bild);
}

} // namespace

// Builds the three tabs empty; values arrive with the first calculation. The tab contents must
// exist before initTranslation sets their texts and ordneAn measures them.
TfrmHeizungsanlageErgebnis::TfrmHeizungsanlageErgebnis(const TSeitenRahmen& rahmen)
    : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnis"));
    resize(450, EXPERTE_MIN_HOEHE);
    lblFehlteile = neuesFehlteileLabel(this);
    ExtPageControl1 = new QTabWidget(this);
    ExtPageControl1->setObjectName(QStringLiteral("ExtPageControl1"));
    tsMAG = new QWidget;
    tsMAG->setObjectName(QStringLiteral("tsMAG"));
    tsDS = new QWidget;
    tsDS->setObjectName(QStringLiteral("tsDS"));
    tsEinzelabsicherung = new QWidget;
    tsEinzelabsicherung->setObjectName(QStringLiteral("tsEinzelabsicherung"));
    for (QWidget* t : {tsMAG, tsDS, tsEinzelabsicherung}) {
        // A plain widget paints its palette's window colour only with this switched on; the white
        // set below would otherwise not show.
        t->setAutoFillBackground(true);
        QPalette p = t->palette();
        p.setColor(QPalette::Window, Qt::white);
        t->setPalette(p);
        ExtPageControl1->addTab(t, QString());
    }
    baueMagSeite();
    baueDsSeite();
    lviErgEAErzeuger = new QTreeWidget(tsEinzelabsicherung);
    lviErgEAErzeuger->setObjectName(QStringLiteral("lviErgEAErzeuger"));
    lviErgEAErzeuger->setColumnCount(4);
    lviErgEAErzeuger->setRootIsDecorated(false);
    lviErgEAErzeuger->setSelectionBehavior(QAbstractItemView::SelectRows);
    lviErgEAErzeuger->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The widths add up to 410, the width of the group boxes on the other tabs.
    const int breiten[] = {30, 150, 90, 140};
    for (int i = 0; i < 4; ++i)
        lviErgEAErzeuger->header()->resizeSection(i, breiten[i]);

    // Connected after the tabs were added, because adding the first one already changes the
    // current tab. The signal names only the new tab, so letzterTab has to remember the one being
    // left.
    connect(ExtPageControl1, &QTabWidget::currentChanged, this, [this](int neu) {
        // Leaving the station tab checks the station chosen there.
        if (letzterTab == ExtPageControl1->indexOf(tsDS) && neu != letzterTab)
            tsDSHide();
        letzterTab = neu;
        // The page is as long as the tab in front.
        ordneAn();
    });
    ExtPageControl1->setCurrentWidget(tsMAG);
    // Set by hand, as the first tab is already in front and selecting it again sends no signal.
    letzterTab = ExtPageControl1->currentIndex();
    // Has to come before initTranslation, which writes "nicht benötigt" into the accessory labels
    // as long as they are empty; clearing them afterwards would remove that text.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().endsWith(QLatin1String("Val")) && l != lblMagErgebnis && l != lblDsErgebnis)
            l->clear();
    setzeStandardeigenschaften(this);
    initTranslation();
    ordneAn();
}

// Builds the vessel tab at fixed positions that assume the pressures are shown. zeigeMAG repeats
// the distances between the lower boxes, so both places have to be changed together.
void TfrmHeizungsanlageErgebnis::baueMagSeite() {
    QWidget* t = tsMAG;
    lblMagEmpfehlung = lbl(t, "lblMagEmpfehlung", 10, 8, 250);
    lblMagErgebnis = lbl(t, "lblMagErgebnis", 10, 28, 400, 40);
    lblMagErgebnis->setFont(standardSchrift(11, true));
    lblMagErgebnis->setWordWrap(true);
    lblMagErgebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMagArtikelnr = lbl(t, "lblMagArtikelnr", 10, 72, 120);
    lblMagArtikelnrVal = lbl(t, "lblMagArtikelnrVal", 135, 72, 120);
    lblMagPreisindex = lbl(t, "lblMagPreisindex", 10, 92, 120);
    lblMagPreisindexVal = lbl(t, "lblMagPreisindexVal", 135, 92, 120);
    chkMagGewaehlt = new QCheckBox(t);
    chkMagGewaehlt->setObjectName(QStringLiteral("chkMagGewaehlt"));
    chkMagGewaehlt->setGeometry(270, 72, 140, 20);
    btnMagAlternative = NeuesSteuerelement<TQuiranKnopf>(t, "btnMagAlternative", QRect(10, 118, 160, 25));
    btnMagProduktinfo = NeuesSteuerelement<TQuiranKnopf>(t, "btnMagProduktinfo", QRect(176, 118, 110, 25));
    btnMagMsrOptionen = NeuesSteuerelement<TQuiranKnopf>(t, "btnMagMsrOptionen", QRect(292, 118, 120, 25));

    // The pressures have a panel of their own so that zeigeMAG can hide them in one step and move
    // the boxes below up by 72 pixels.
    pnlDruecke = new QWidget(t);
    pnlDruecke->setObjectName(QStringLiteral("pnlDruecke"));
    pnlDruecke->setGeometry(0, 150, 420, 66);
    lblMagVordruck = lbl(pnlDruecke, "lblMagVordruck", 10, 0, 200);
    lblMagVordruckVal = wert(pnlDruecke, "lblMagVordruckVal", 215, 0, 60);
    lblMagEinhVordruck = lbl(pnlDruecke, "lblMagEinhVordruck", 280, 0, 80);
    lblMagFuelldruck = lbl(pnlDruecke, "lblMagFuelldruck", 10, 22, 200);
    lblMagFuelldruckVal = wert(pnlDruecke, "lblMagFuelldruckVal", 215, 22, 60);
    lblMagEinhFuelldruck = lbl(pnlDruecke, "lblMagEinhFuelldruck", 280, 22, 80);
    lblMagEnddruck = lbl(pnlDruecke, "lblMagEnddruck", 10, 44, 200);
    lblMagEnddruckVal = wert(pnlDruecke, "lblMagEnddruckVal", 215, 44, 60);
    lblMagEinhEnddruck = lbl(pnlDruecke, "lblMagEinhEnddruck", 280, 44, 80);

    GroupBox1 = NeuesSteuerelement<QGroupBox>(t, "GroupBox1", QRect(5, 222, 410, 248));
    lblMagVWasser = lbl(GroupBox1, "lblMagVWasser", 10, 22, 200);
    lblMagVWasserVal = wert(GroupBox1, "lblMagVWasserVal", 215, 22, 60);
    lblMagEinhVWasser = lbl(GroupBox1, "lblMagEinhVWasser", 280, 22, 80);
    lblMagNennvolumen = lbl(GroupBox1, "lblMagNennvolumen", 10, 42, 200);
    lblMagNennvolumenVal = wert(GroupBox1, "lblMagNennvolumenVal", 215, 42, 60);
    lblMagEinhNennvolumen = lbl(GroupBox1, "lblMagEinhNennvolumen", 280, 42, 80);
    lblMagVolumen = lbl(GroupBox1, "lblMagVolumen", 10, 62, 200);
    lblMagVolumenVal = wert(GroupBox1, "lblMagVolumenVal", 215, 62, 60);
    lblMagEinhVolumen = lbl(GroupBox1, "lblMagEinhVolumen", 280, 62, 80);
    // An empty label used as a canvas; zeichneNutzung draws in exactly its size.
    imgMagBehaelter = lbl(GroupBox1, "imgMagBehaelter", 20, 90, 370, 145);
    GroupBox3 = NeuesSteuerelement<QGroupBox>(t, "GroupBox3", QRect(5, 476, 410, 64));
    lblMagEntschlammungVal = lbl(GroupBox3, "lblMagEntschlammungVal", 10, 20, 390, 40);
    GroupBox4 = NeuesSteuerelement<QGroupBox>(t, "GroupBox4", QRect(5, 546, 410, 64));
    lblMagNachspVal = lbl(GroupBox4, "lblMagNachspVal", 10, 20, 390, 40);
    for (QLabel* l : {lblMagEntschlammungVal, lblMagNachspVal}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The last box ends at 546 + 64 = 610, and 8 more give a margin. ordneAn takes this minimum
    // height as the length of the tab.
    tsMAG->setMinimumHeight(618);

    // clicked follows a user's action but not setChecked, so filling the tab does not trigger a
    // choice.
    connect(chkMagGewaehlt, &QCheckBox::clicked, this, [this] { chkMagGewaehltClick(); });
    connect(btnMagAlternative, &QPushButton::clicked, this, [this] { btnMagAlternativeClick(); });
    connect(btnMagProduktinfo, &QPushButton::clicked, this, [this] { btnMagProduktinfoClick(); });
    connect(btnMagMsrOptionen, &QPushButton::clicked, this, [this] { btnMagMsrOptionenClick(); });
}

// Builds the station tab. Its layout stays fixed: rows that zeigeDS hides leave a gap, and nothing
// below them moves.
void TfrmHeizungsanlageErgebnis::baueDsSeite() {
    QWidget* t = tsDS;
    lblDruckEmpfehl = lbl(t, "lblDruckEmpfehl", 10, 8, 250);
    lblDsErgebnis = lbl(t, "lblDsErgebnis", 10, 28, 400, 40);
    lblDsErgebnis->setFont(standardSchrift(11, true));
    lblDsErgebnis->setWordWrap(true);
    lblDsErgebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDruckArtikelNr = lbl(t, "lblDruckArtikelNr", 10, 72, 120);
    lblDsArtikelnrVal = lbl(t, "lblDsArtikelnrVal", 135, 72, 120);
    lblDruckPreisIndex = lbl(t, "lblDruckPreisIndex", 10, 92, 120);
    lblDsPreisindexVal = lbl(t, "lblDsPreisindexVal", 135, 92, 120);
    chkDSGewaehlt = new QCheckBox(t);
    chkDSGewaehlt->setObjectName(QStringLiteral("chkDSGewaehlt"));
    chkDSGewaehlt->setGeometry(270, 72, 140, 20);
    lblDruckGrund = lbl(t, "lblDruckGrund", 10, 116, 120);
    lblDSGefaesseVal = lbl(t, "lblDSGefaesseVal", 135, 116, 275);
    lblDruckArtiNrGrundgefeass = lbl(t, "lblDruckArtiNrGrundgefeass", 10, 134, 120);
    lblDSGefaesseArtNrVal = lbl(t, "lblDSGefaesseArtNrVal", 135, 134, 275);
    lblDruckFolgegef = lbl(t, "lblDruckFolgegef", 10, 156, 120);
    lblDSFolgeVal = lbl(t, "lblDSFolgeVal", 135, 156, 275);
    lblDruckArtNrFolg = lbl(t, "lblDruckArtNrFolg", 10, 174, 120);
    lblDSFolgeArtNrVal = lbl(t, "lblDSFolgeArtNrVal", 135, 174, 275);
    // Radio buttons exclude each other within one parent. The panel therefore keeps the choice of
    // pump or compressor independent of the redundancy choice in its own group box.
    Panel1 = new QWidget(t);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 198, 410, 24);
    rboDHPumpe = new QRadioButton(Panel1);
    rboDHPumpe->setObjectName(QStringLiteral("rboDHPumpe"));
    rboDHPumpe->setGeometry(5, 2, 195, 20);
    rboDHKompressor = new QRadioButton(Panel1);
    rboDHKompressor->setObjectName(QStringLiteral("rboDHKompressor"));
    rboDHKompressor->setGeometry(205, 2, 200, 20);
    gboRedundanz = NeuesSteuerelement<QGroupBox>(t, "gboRedundanz", QRect(5, 226, 410, 92));
    rboRedNichtRelevant = new QRadioButton(gboRedundanz);
    rboRedNichtRelevant->setObjectName(QStringLiteral("rboRedNichtRelevant"));
    rboRedNichtRelevant->setGeometry(10, 20, 390, 20);
    rboRedDoppelaggregat = new QRadioButton(gboRedundanz);
    rboRedDoppelaggregat->setObjectName(QStringLiteral("rboRedDoppelaggregat"));
    rboRedDoppelaggregat->setGeometry(10, 43, 390, 20);
    rboRedMasterslave = new QRadioButton(gboRedundanz);
    rboRedMasterslave->setObjectName(QStringLiteral("rboRedMasterslave"));
    rboRedMasterslave->setGeometry(10, 66, 390, 20);
    btnDsAlternative = NeuesSteuerelement<TQuiranKnopf>(t, "btnDsAlternative", QRect(10, 326, 160, 25));
    btnProduktInfo = NeuesSteuerelement<TQuiranKnopf>(t, "btnProduktInfo", QRect(176, 326, 110, 25));
    btnDsMsrOption = NeuesSteuerelement<TQuiranKnopf>(t, "btnDsMsrOption", QRect(292, 326, 120, 25));
    GroupBox2 = NeuesSteuerelement<QGroupBox>(t, "GroupBox2", QRect(5, 358, 410, 248));
    lblDsWasser = lbl(GroupBox2, "lblDsWasser", 10, 22, 200);
    lblDsVWasserVal = wert(GroupBox2, "lblDsVWasserVal", 215, 22, 60);
    lblDsEinhVWasser = lbl(GroupBox2, "lblDsEinhVWasser", 280, 22, 80);
    lblDsNennvolumen = lbl(GroupBox2, "lblDsNennvolumen", 10, 42, 200);
    lblDsNennvolumenVal = wert(GroupBox2, "lblDsNennvolumenVal", 215, 42, 60);
    lblDsEinhNennvolumen = lbl(GroupBox2, "lblDsEinhNennvolumen", 280, 42, 80);
    lblDsVolumen = lbl(GroupBox2, "lblDsVolumen", 10, 62, 200);
    lblDsVolumenVal = wert(GroupBox2, "lblDsVolumenVal", 215, 62, 60);
    lblDsEinhVolumen = lbl(GroupBox2, "lblDsEinhVolumen", 280, 62, 80);
    imgDsBehaelter = lbl(GroupBox2, "imgDsBehaelter", 20, 90, 370, 145);
    GroupBox6 = NeuesSteuerelement<QGroupBox>(t, "GroupBox6", QRect(5, 612, 410, 64));
    lblDsEntschlammungVal = lbl(GroupBox6, "lblDsEntschlammungVal", 10, 20, 390, 40);
    GroupBox5 = NeuesSteuerelement<QGroupBox>(t, "GroupBox5", QRect(5, 682, 410, 64));
    lblDsNachspVal = lbl(GroupBox5, "lblDsNachspVal", 10, 20, 390, 40);
    for (QLabel* l : {lblDsEntschlammungVal, lblDsNachspVal}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The last box ends at 682 + 64 = 746, with 8 pixels of margin below.
    tsDS->setMinimumHeight(754);

    // The button itself is passed on, because actionHandling tells the choices apart by the
    // sender's address.
    for (QRadioButton* r : {rboDHPumpe, rboDHKompressor})
        connect(r, &QRadioButton::clicked, this, [this, r] { setzeDruckhaltung(r); });
    for (QRadioButton* r : {rboRedNichtRelevant, rboRedDoppelaggregat, rboRedMasterslave})
        connect(r, &QRadioButton::clicked, this, [this, r] { setzeRedundanz(r); });
    connect(chkDSGewaehlt, &QCheckBox::clicked, this, [this] { chkDSGewaehltClick(); });
    connect(btnDsAlternative, &QPushButton::clicked, this, [this] { btnDsAlternativeClick(); });
    connect(btnProduktInfo, &QPushButton::clicked, this, [this] { btnDSProduktInfoClick(); });
    connect(btnDsMsrOption, &QPushButton::clicked, this, [this] { btnDsMsrOptionClick(); });
}

// Runs in the constructor and again on a language switch, so it must not overwrite results that
// are already shown.
void TfrmHeizungsanlageErgebnis::initTranslation() {
    const QString titel = getLocalizedText(424, QStringLiteral("Ergebnis"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    ExtPageControl1->setTabText(ExtPageControl1->indexOf(tsMAG),
                                getLocalizedText(642, QStringLiteral("Membrandruckausdehnungsgefäß")));
    ExtPageControl1->setTabText(ExtPageControl1->indexOf(tsDS),
                                getLocalizedText(375, QStringLiteral("Druckhaltestation")));
    ExtPageControl1->setTabText(ExtPageControl1->indexOf(tsEinzelabsicherung),
                                getLocalizedText(408, QStringLiteral("Einzelabsicherung")));
    const QString empfehlung = getLocalizedText(2774, QStringLiteral("Unsere Empfehlung"));
    lblMagEmpfehlung->setText(empfehlung);
    lblDruckEmpfehl->setText(empfehlung);
    const QString preisindex = getLocalizedText(809, QStringLiteral("Preisindex"));
    lblMagPreisindex->setText(preisindex);
    lblDruckPreisIndex->setText(preisindex);
    const QString artikelnummer = getLocalizedText(1423, QStringLiteral("Artikelnummer"));
    for (QLabel* l : {lblMagArtikelnr, lblDruckArtikelNr, lblDruckArtiNrGrundgefeass, lblDruckArtNrFolg})
        l->setText(artikelnummer);
    lblMagVordruck->setText(getLocalizedText(1415, QStringLiteral("Vordruck")));
    lblMagFuelldruck->setText(getLocalizedText(3067, QStringLiteral("Fülldruck")));
    lblMagEnddruck->setText(getLocalizedText(1708, QStringLiteral("Enddruck")));
    for (QLabel* l : {lblMagEinhVWasser, lblMagEinhNennvolumen, lblMagEinhVolumen, lblDsEinhVWasser,
                      lblDsEinhNennvolumen, lblDsEinhVolumen})
        l->setText(getLocalizedText(615, QStringLiteral("Liter")));
    for (QLabel* l : {lblMagEinhVordruck, lblMagEinhFuelldruck, lblMagEinhEnddruck})
        l->setText(getLocalizedText(291, QStringLiteral("bar(ü)")));
    // Written only into empty labels: accessories that a calculation has filled in survive a
    // language switch unchanged.
    const QString nichtBenoetigt = getLocalizedText(711, QStringLiteral("nicht benötigt"));
    for (QLabel* l : {lblMagNachspVal, lblMagEntschlammungVal, lblDsNachspVal, lblDsEntschlammungVal})
        if (l->text().isEmpty())
            l->setText(nichtBenoetigt);
    btnMagMsrOptionen->setText(getLocalizedText(698, QStringLiteral("MSR-Optionen")));
    btnDsMsrOption->setText(getLocalizedText(698, QStringLiteral("MSR-Optionen")));
    btnMagProduktinfo->setText(getLocalizedText(817, QStringLiteral("Produktinfo")));
    btnProduktInfo->setText(getLocalizedText(817, QStringLiteral("Produktinfo")));
    btnMagAlternative->setText(getLocalizedText(219, QStringLiteral("andere Gefäße")));
    btnDsAlternative->setText(getLocalizedText(218, QStringLiteral("andere Druckhaltestation")));
    GroupBox1->setTitle(getLocalizedText(296, QStringLiteral("Behälternutzung")));
    GroupBox2->setTitle(getLocalizedText(296, QStringLiteral("Behälternutzung")));
    chkMagGewaehlt->setText(getLocalizedText(2724, QStringLiteral("gewählt")));
    chkDSGewaehlt->setText(getLocalizedText(2724, QStringLiteral("gewählt")));
    lviErgEAErzeuger->setHeaderLabels({getLocalizedText(2884, QStringLiteral("Nr")),
                                       getLocalizedText(1774, QStringLiteral("Typ")),
                                       getLocalizedText(1590, QStringLiteral("Nennvolumen")),
                                       getLocalizedText(2774, QStringLiteral("Empfehlung"))});
    rboDHPumpe->setText(getLocalizedText(858, QStringLiteral("pumpengesteuert")));
    rboDHKompressor->setText(getLocalizedText(583, QStringLiteral("Kompressordruckhaltung")));
    lblDruckGrund->setText(getLocalizedText(485, QStringLiteral("Grundgefäß")));
    lblDruckFolgegef->setText(getLocalizedText(458, QStringLiteral("Folgegefäß")));
    rboRedNichtRelevant->setText(getLocalizedText(2580, QStringLiteral("nicht relevant")));
    rboRedDoppelaggregat->setText(getLocalizedText(2582, QStringLiteral("durch Doppelaggregat")));
    rboRedMasterslave->setText(getLocalizedText(2579, QStringLiteral("durch zwei verbundene Stationen")));
    gboRedundanz->setTitle(getLocalizedText(2581, QStringLiteral("Redundanz")));
    for (QLabel* l : {lblMagVWasser, lblDsWasser})
        l->setText(getLocalizedText(1012, QStringLiteral("VWasser")));
    for (QLabel* l : {lblMagNennvolumen, lblDsNennvolumen})
        l->setText(getLocalizedText(1000, QStringLiteral("Vnsoll")));
    for (QLabel* l : {lblMagVolumen, lblDsVolumen})
        l->setText(getLocalizedText(999, QStringLiteral("Vn gew.:")));
    // Each accessory box names what it shows.
    GroupBox3->setTitle(getLocalizedText(1053, QStringLiteral("Zubehör für Entschlammung")).trimmed());
    GroupBox6->setTitle(getLocalizedText(1053, QStringLiteral("Zubehör für Entschlammung")).trimmed());
    GroupBox4->setTitle(getLocalizedText(9900, QStringLiteral("Zubehör für Nachspeisung/Entgasung")));
    GroupBox5->setTitle(getLocalizedText(9900, QStringLiteral("Zubehör für Nachspeisung/Entgasung")));
    // A language switch after a calculation names the missing units in the new language.
    if (anzahlBerechnungen > 0) {
        zeigeFehlteile(*lblFehlteile, programmteil);
        ordneAn();
    }
}

// ordneAn may resize the page and so lead back here; this ends because the next pass finds the
// height already right.
void TfrmHeizungsanlageErgebnis::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    ordneAn();
}

// Works from the content outwards: the front tab's minimum height sets the tab widget's height,
// and that sets the page's. With the vessel tab at 618, a tab bar of 25 and no missing units, the
// tab widget is 618 + 25 + 6 = 649 high and the page 5 + 649 + 10 = 664, or EXPERTE_MIN_HOEHE if
// that is more.
void TfrmHeizungsanlageErgebnis::ordneAn() {
    const QWidget* seite = ExtPageControl1->currentWidget();
    const int inhalt = seite ? seite->minimumHeight() : 400;
    const int tabKopf = ExtPageControl1->tabBar()->sizeHint().height();
    // The units that found no product stand above the tabs, so that the view shows them first.
    int oben = 5;
    if (!lblFehlteile->isHidden()) {
        // The label's text wraps, so its height has to be asked for at the width it will get.
        const int h = lblFehlteile->heightForWidth(width() - 20);
        lblFehlteile->setGeometry(10, oben, width() - 20, h);
        oben += h + 5;
    }
    ExtPageControl1->setGeometry(5, oben, width() - 10, inhalt + tabKopf + 6);
    lviErgEAErzeuger->setGeometry(5, 5, ExtPageControl1->width() - 16, 300);
    // The list takes 5 + 300 pixels and a margin of 5. Set on every pass, so the height is already
    // in place when this tab comes to the front.
    tsEinzelabsicherung->setMinimumHeight(310);
    const int hoehe = qMax(EXPERTE_MIN_HOEHE, ExtPageControl1->y() + ExtPageControl1->height() + 10);
    // Compared first, so that an unchanged height causes no further layout pass.
    if (minimumHeight() != hoehe)
        setMinimumHeight(hoehe);
    // As long as the tab in front: a shorter tab leaves no empty page to scroll through.
    if (height() != hoehe)
        resize(width(), hoehe);
}

// Looked up on each call instead of being kept in a member. The result can be nullptr, which the
// callers here check before they use it.
TAusdehnungAuslegung* TfrmHeizungsanlageErgebnis::getAktuelleAuslegung() const {
    return auslegungDesTeils(programmteil, true);
}

// Runs the calculation through neuberechnung, the same object that springeZurErgebnisseite asks
// before it starts one.
void TfrmHeizungsanlageErgebnis::berechneErgebnis() {
    neuberechnung.fuehreAus([this] { rechne(); });
}

// One complete pass: calculate, choose the front tab, fill the tabs, then set the length of the
// page.
void TfrmHeizungsanlageErgebnis::rechne() {
    TQuiranStandardForm::berechneErgebnis();
    // Both flags are set before any tab or button changes. Bringing another tab to the front below
    // would otherwise count as the user leaving the station tab and start its check.
    verhindereMeldungen = true;
    tueNichts = true;
    ++anzahlBerechnungen;
    TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    // For these three parts the calculation is started here; for the others the page shows the
    // sizing that is already there.
    if (quelle && (programmteil == SCHNELLAUSLEGUNG || programmteil == HEIZUNGSANLAGE ||
                   programmteil == KALTWASSERNETZ))
        quelle->berechneErgebnis(false);
    // Comes after the calculation, because the best solution is read from its result.
    waehleBesteLoesung();
    const TAusdehnungAuslegung* a = getAktuelleAuslegung();
    const bool mag = a && a->magsVerfuegbar();
    // The tab can be opened only when the sizing offers vessels, and the button for other vessels
    // follows the same condition.
    ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsMAG), mag);
    btnMagAlternative->setVisible(mag);
    if (mag)
        zeigeMAG();
    kuemmereDichUmDS();
    if (einzelabsicherungDesTeils(programmteil)) {
        zeigeEinzelabsicherung();
        ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsEinzelabsicherung), true);
    } else {
        ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsEinzelabsicherung), false);
    }
    // A disabled tab is never the one in place.
    if (!ExtPageControl1->isTabEnabled(ExtPageControl1->currentIndex()))
        for (int i = 0; i < ExtPageControl1->count(); ++i)
            if (ExtPageControl1->isTabEnabled(i)) {
                // The first enabled tab from the left is taken; if none is enabled, the current
                // one stays in front.
                ExtPageControl1->setCurrentIndex(i);
                break;
            }
    letzterTab = ExtPageControl1->currentIndex();
    zeigeFehlteile(*lblFehlteile, programmteil);
    verhindereMeldungen = false;
    tueNichts = false;
    // Has to follow the missing-units label, whose visibility and height decide where the tabs
    // begin.
    ordneAn();
}

// Anything other than MAG as best solution leads to the station tab; without a sizing the vessel
// tab is the fallback.
void TfrmHeizungsanlageErgebnis::waehleBesteLoesung() {
    const TAusdehnungAuslegung* a = getAktuelleAuslegung();
    QWidget* ziel = a && a->getBesteLoesung() != MAG ? tsDS : tsMAG;
    if (ExtPageControl1->currentWidget() != ziel)
        ExtPageControl1->setCurrentWidget(ziel);
}

// Fills the vessel tab from two sources: the sizing gives product and volumes, the heating plant's
// calculation gives the pressures.
void TfrmHeizungsanlageErgebnis::zeigeMAG() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsMAG), a != nullptr);
    if (a) {
        lblMagPreisindexVal->setText(zahlMitEinheit(a->magPreisIndex(a->getMagWahl()), 0,
                                                    getLocalizedText(2846, QStringLiteral("%"))));
        // The reverse of the tick in zeigeDS: both read the same flag, so once both tabs are
        // filled exactly one solution is ticked.
        chkMagGewaehlt->setChecked(!a->getDSAusgewaehlt());
        lblMagNennvolumenVal->setText(liter(a->magVnSoll()));
        // The water of the vessels the usage picture shows.
        lblMagVWasserVal->setText(liter(a->magGWasser()));
        lblMagVolumenVal->setText(liter(a->magGVolumen()));
        // Index 0 is the vessel solution of this tab; zeigeDS uses 1 and 2 for the station's basic
        // and follow-up vessel.
        lblMagArtikelnrVal->setText(a->magArtikelNr(0));
        lblMagErgebnis->setText(a->magErgebnis(0));
        btnMagMsrOptionen->setVisible(a->isMsrMAGMoeglich());
        zeichneNutzung(imgMagBehaelter, a, false);
        lblMagEntschlammungVal->setText(a->getOutputEntschlammung(false));
        lblMagNachspVal->setText(a->getOutputZubehoer(false));
    }
    // Only the heating plant supplies these pressures; for every other part h is nullptr and the
    // panel is hidden below.
    TAusdehnungBerechnung* h = programmteil == HEIZUNGSANLAGE ? heizungsanlage() : nullptr;
    if (h && h->getDruecke()) {
        lblMagFuelldruckVal->setText(zahl1(h->fuelldruck(false)));
        // The minimum operating pressure is shown as the vessel's pre-charge pressure.
        lblMagVordruckVal->setText(zahl1(h->getDruecke()->getMindestbetrieb()));
        lblMagEnddruckVal->setText(zahl1(h->getDruecke()->getAnlagenend()));
        pnlDruecke->show();
    } else {
        // Cleared as well as hidden, so that no values from an earlier calculation remain in the
        // labels.
        for (QLabel* l : {lblMagFuelldruckVal, lblMagVordruckVal, lblMagEnddruckVal})
            l->clear();
        pnlDruecke->hide();
    }
    // Without the pressures the boxes below move up.
    const int y = pnlDruecke->isHidden() ? 150 : 222;
    // With the pressures the boxes lie at 222, 476 and 546 and the tab is 618 long, as in
    // baueMagSeite; without them at 150, 404 and 474, with 546 as the length.
    GroupBox1->move(GroupBox1->x(), y);
    GroupBox3->move(GroupBox3->x(), y + 254);
    GroupBox4->move(GroupBox4->x(), y + 324);
    tsMAG->setMinimumHeight(y + 396);
}

// Brings the station tab fully up to date: whether it can be opened, which drives are offered, the
// values and the redundancy choice. With no station it only disables the tab and leaves the
// contents alone.
void TfrmHeizungsanlageErgebnis::kuemmereDichUmDS() {
    const TAusdehnungAuslegung* a = getAktuelleAuslegung();
    const bool ds = a && a->dsAnzahlGesamt() > 0;
    ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsDS), ds);
    if (!ds)
        return;
    // The earlier value is kept and restored at the end, not simply reset to false: rechne calls
    // this with the flag already set and needs it to stay set.
    const bool vorher = tueNichts;
    tueNichts = true;
    rboDHPumpe->setEnabled(a->dsPumpenVerfuegbar());
    rboDHKompressor->setEnabled(a->dsKompressorenVerfuegbar());
    zeigeDS();
    // The redundancy is read back from the sizing, so a choice it did not take jumps back to the
    // one in force.
    switch (a->getMehrpumpen()) {
    case DOPPELAGGREGAT:
        rboRedDoppelaggregat->setChecked(true);
        break;
    case ZWEI_VERBUNDENE_STATIONEN:
        rboRedMasterslave->setChecked(true);
        break;
    default:
        rboRedNichtRelevant->setChecked(true);
        break;
    }
    tueNichts = vorher;
}

// Fills the station's values and the choice of drive; kuemmereDichUmDS adds the rest.
void TfrmHeizungsanlageErgebnis::zeigeDS() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    // Checked again here because actionHandling calls this directly after changing the drive, when
    // the sizing may hold no station any more.
    if (!a || a->dsAnzahlGesamt() == 0) {
        // Moves to the vessel tab first, so that the station tab is no longer in front when it is
        // disabled.
        ExtPageControl1->setCurrentWidget(tsMAG);
        ExtPageControl1->setTabEnabled(ExtPageControl1->indexOf(tsDS), false);
        return;
    }
    lblDsPreisindexVal->setText(
        zahlMitEinheit(a->dsPreisIndex(), 0, getLocalizedText(2846, QStringLiteral("%"))));
    chkDSGewaehlt->setChecked(a->getDSAusgewaehlt());
    lblDsVWasserVal->setText(liter(a->dsVnWasser()));
    lblDsNennvolumenVal->setText(liter(a->dsVnSoll()));
    lblDsVolumenVal->setText(liter(a->dsGVolumen()));
    lblDsArtikelnrVal->setText(a->dsArtikelNr());
    lblDsErgebnis->setText(a->dsErgebnis(false));
    lblDsEntschlammungVal->setText(a->getOutputEntschlammung(true));
    lblDsNachspVal->setText(a->getOutputZubehoer(true));
    zeichneNutzung(imgDsBehaelter, a, true);
    // 1 stands for the basic vessel and 2 for the follow-up vessel, both for the text and for the
    // article number.
    lblDSGefaesseVal->setText(a->magErgebnis(1));
    lblDSFolgeVal->setText(a->magErgebnis(2));
    lblDSGefaesseArtNrVal->setText(a->magArtikelNr(1));
    lblDSFolgeArtNrVal->setText(a->magArtikelNr(2));
    // Without a follow-up vessel (or its article) the rows say nothing.
    const bool folge = !a->magErgebnis(2).isEmpty();
    for (QLabel* l : {lblDruckFolgegef, lblDSFolgeVal})
        l->setVisible(folge);
    const bool folgeArtikel = folge && !a->magArtikelNr(2).isEmpty();
    for (QLabel* l : {lblDruckArtNrFolg, lblDSFolgeArtNrVal})
        l->setVisible(folgeArtikel);
    btnDsMsrOption->setVisible(a->isMsrDSMoeglich());
    const bool vorher = tueNichts;
    tueNichts = true;
    // Qt ignores the unchecking of the checked button in an exclusive pair, so it is the call with
    // true that makes the switch. Setting both covers either direction.
    rboDHPumpe->setChecked(a->getDsTypPumpeAlsStandard());
    rboDHKompressor->setChecked(!a->getDsTypPumpeAlsStandard());
    tueNichts = vorher;
}

// Rebuilds the list from scratch with one row per generator, numbered from 1.
void TfrmHeizungsanlageErgebnis::zeigeEinzelabsicherung() {
    lviErgEAErzeuger->clear();
    const TErgebnisTeil* quelle = ergebnisTeil(programmteil);
    if (!quelle)
        return;
    for (int i = 0; i < quelle->anzahlErzeuger(); ++i) {
        const TAusdehnungAuslegung* a = quelle->getErzeugerAuslegung(i);
        // Created with the list as its parent, the item adds itself as the last row and is deleted
        // by clear.
        auto* z = new QTreeWidgetItem(lviErgEAErzeuger);
        z->setText(0, QString::number(i + 1));
        z->setText(1, getLocalizedTextRec(quelle->getErzeugerTyp(i)));
        // A generator without a sizing keeps its row with number and type, so the numbering stays
        // complete; volume and recommendation remain empty.
        if (a) {
            z->setText(2, zahlMitEinheit(a->magVnSoll(), 1, getLocalizedText(615, QStringLiteral("Liter"))));
            z->setText(3, a->magErgebnis(0));
        }
    }
}

// The common path for leaving the station tab, changing the drive and changing the redundancy. The
// sizing answers in two ways: mussNeuBerechnen asks for a new calculation, and dlg holds a message
// or question for the user. permissionIfNecessary is handed to the sizing as the consent; the
// handlers below start with false.
void TfrmHeizungsanlageErgebnis::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (!a)
        return;
    dlg = keinDialog;
    bool mussNeuBerechnen = false;
    bool erlaubnis = permissionIfNecessary;
    // The tab page as sender stands for leaving it. During a calculation verhindereMeldungen ends
    // this before the sizing is asked.
    if (Sender == tsDS) {
        if (verhindereMeldungen)
            return;
        dlg = a->showDSBereich(mussNeuBerechnen, erlaubnis, false);
    } else if (Sender == rboDHPumpe || Sender == rboDHKompressor) {
        dlg = a->setDsTypPumpeAlsStandard(Sender == rboDHPumpe, mussNeuBerechnen, erlaubnis);
        // Shown again at once, so that the buttons follow what the sizing holds and not what was
        // clicked.
        zeigeDS();
    } else if (Sender == rboRedNichtRelevant || Sender == rboRedDoppelaggregat ||
               Sender == rboRedMasterslave) {
        const t_enumMehrpumpenanlage wert = Sender == rboRedDoppelaggregat ? DOPPELAGGREGAT
                                            : Sender == rboRedMasterslave  ? ZWEI_VERBUNDENE_STATIONEN
                                                                           : KEINE;
        TSanduhr sanduhr;
        dlg = a->aendereMehrpumpen(wert, mussNeuBerechnen, erlaubnis);
        // Kept by the part only once the sizing took it, so that a recalculation starts from there.
        if (a->getMehrpumpen() == wert)
            if (TAusdehnungAnforderungen* anf = anforderungenDesTeils(programmteil))
                anf->setMehrpumpenanlage(wert);
        kuemmereDichUmDS();
    } else {
        // An unknown sender changes nothing and must not reach the dialogue below.
        return;
    }
    // A new calculation takes precedence: dlg is emptied so that no dialogue about the old result
    // follows, and the tabs are filled by the calculation itself.
    if (mussNeuBerechnen) {
        dlg = keinDialog;
        springeZurErgebnisseite();
        return;
    }
    handleDialogueForPermission(Sender);
    // The sizing is looked up once more, because the dialogue can have changed things since a was
    // fetched.
    if (getAktuelleAuslegung())
        kuemmereDichUmDS();
}

// While the code itself fills the tab, tueNichts is set and the change is not passed on as a
// choice.
void TfrmHeizungsanlageErgebnis::setzeDruckhaltung(QObject* Sender) {
    if (!tueNichts)
        actionHandling(Sender, false);
}

void TfrmHeizungsanlageErgebnis::setzeRedundanz(QObject* Sender) {
    if (!tueNichts)
        actionHandling(Sender, false);
}

// Called by the tab widget's handler when the station tab is left for another one.
void TfrmHeizungsanlageErgebnis::tsDSHide() {
    if (!tueNichts)
        actionHandling(tsDS, false);
}

// Chooses the station (true) or the vessel (false) in up to two steps. The first call goes without
// consent and may return a question; if the user agrees, the call is repeated with consent. A
// refusal leaves the first call's result standing.
void TfrmHeizungsanlageErgebnis::waehleLoesung(bool ds) {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (!a)
        return;
    t_DialogueForPermission d = a->setDSAusgewaehlt(ds, false);
    // The question is answered and the choice made with the answer, never dropped.
    if (d.haveToShow && !suppressDialogues) {
        if (!d.isItJustAMessage) {
            if (attrRequiresAuthorization(d))
                a->setDSAusgewaehlt(ds, true);
        } else {
            // A mere message is shown for information; its result is not used and no second call
            // follows.
            attrRequiresAuthorization(d);
        }
    }
    // Both tabs show what the sizing holds now.
    if (a->magsVerfuegbar())
        zeigeMAG();
    // Needed after a refusal too: the click has already changed the tick, and only filling the tab
    // again brings it back in line with the sizing.
    kuemmereDichUmDS();
}

// Passes false whether the box was just ticked or unticked, so unticking the chosen solution does
// not drop it: the vessel is chosen again and the tick comes back.
void TfrmHeizungsanlageErgebnis::chkMagGewaehltClick() {
    if (!tueNichts)
        waehleLoesung(false);
}

// The counterpart for the station; a click on the box always asks for the station, whatever its
// tick.
void TfrmHeizungsanlageErgebnis::chkDSGewaehltClick() {
    if (!tueNichts)
        waehleLoesung(true);
}

// The dialogue works on the sizing itself, so the tab is simply filled again afterwards, without
// asking whether anything was changed.
void TfrmHeizungsanlageErgebnis::btnMagAlternativeClick() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (!a)
        return;
    TfrmMainMAGAlternative::openMagAlternativen(a, quiran4ErgebnisDesTeils(programmteil), this);
    zeigeMAG();
}

// The station tab is filled again only if the dialogue reports true; availability, drive and
// redundancy may then differ too, which is why zeigeDS alone would not do.
void TfrmHeizungsanlageErgebnis::btnDsAlternativeClick() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (!a)
        return;
    if (TfrmMainDSAlternative::openDsAlternativen(programmteil, a, quiran4ErgebnisDesTeils(programmteil),
                                                  this))
        kuemmereDichUmDS();
}

// false selects the options of the vessel solution and true, in btnDsMsrOptionClick, those of the
// station; the matching tab is refreshed only if the dialogue reports true.
void TfrmHeizungsanlageErgebnis::btnMagMsrOptionenClick() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (a && TfrmHeizungsanlageMsrOptionen::openMsrOptionen(a, false, this))
        zeigeMAG();
}

void TfrmHeizungsanlageErgebnis::btnDsMsrOptionClick() {
    TAusdehnungAuslegung* a = getAktuelleAuslegung();
    if (a && TfrmHeizungsanlageMsrOptionen::openMsrOptionen(a, true, this))
        kuemmereDichUmDS();
}

// Opens the product information with the articles of the vessel solution; without a sizing the
// button does nothing.
void TfrmHeizungsanlageErgebnis::btnMagProduktinfoClick() {
    if (TAusdehnungAuslegung* a = getAktuelleAuslegung())
        TfrmMainProduktinfos::openProduktinfos(a->magArtikelliste(true, -1), this);
}

void TfrmHeizungsanlageErgebnis::btnDSProduktInfoClick() {
    if (TAusdehnungAuslegung* a = getAktuelleAuslegung())
        TfrmMainProduktinfos::openProduktinfos(a->dsArtikelliste(true, true, -1), this);
}

// Tries three ways in turn: neuberechnung takes the request, the navigation opens this page's
// step, or the page calculates directly. The first that applies ends the method, so one request
// does not start two calculations.
void TfrmHeizungsanlageErgebnis::springeZurErgebnisseite() {
    if (neuberechnung.fordereAn())
        return;
    // The page's own part is calculated again, through its result step when the navigation shows one.
    if (TfrmQuiran* nav = getNavigationsForm())
        for (t_NaviPanel& eintrag : nav->liste(programmteil))
            if (eintrag.frmAnzeige == this && eintrag.pnlGesamt) {
                // An entry counts only if it displays this very page and has a panel to click;
                // entries that lack one are passed over.
                nav->navHandleOnClick(eintrag.pnlGesamt);
                return;
            }
    // Reached without a navigation or without a matching entry in it, so that the result is still
    // brought up to date.
    berechneErgebnis();
}

// Lines up each unit with its value label after the base has shown the page. A new value with a
// unit of its own has to be added to these pairs.
void TfrmHeizungsanlageErgebnis::showForm() {
    TQuiranStandardForm::showForm();
    for (const auto& [wertLabel, einheit] :
         {std::pair{lblMagVordruckVal, lblMagEinhVordruck},
          std::pair{lblMagFuelldruckVal, lblMagEinhFuelldruck},
          std::pair{lblMagEnddruckVal, lblMagEinhEnddruck}, std::pair{lblMagVWasserVal, lblMagEinhVWasser},
          std::pair{lblMagNennvolumenVal, lblMagEinhNennvolumen},
          std::pair{lblMagVolumenVal, lblMagEinhVolumen}, std::pair{lblDsVWasserVal, lblDsEinhVWasser},
          std::pair{lblDsNennvolumenVal, lblDsEinhNennvolumen}, std::pair{lblDsVolumenVal, lblDsEinhVolumen}})
        ueberpruefeEinheitPos(wertLabel, einheit);
    // Run once more at the end, so that the page's length fits the tab in front when it appears.
    ordneAn();
}
