#include "output/prnpreview.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranKnopf.h"

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

// The desk around the page, the paper's border and the depth of its shadow (screen pixels).
constexpr int RAND = 10;
constexpr int SCHATTEN = 4;
const QColor TISCH(0x80, 0x80, 0x80);
const QColor PAPIERRAND(0x00, 0x00, 0x80);
// Thumbnails at 5 % of the page.
constexpr int DAUMEN_BREITE = SEITE_BREITE / 20;
constexpr int DAUMEN_HOEHE = SEITE_HOEHE / 20;
constexpr int ZOOM_MIN = 10;
constexpr int ZOOM_MAX = 500;

// The toolbar's symbols, drawn here so that they need no picture files.
enum class t_Symbol { ORIGINAL, GANZE_SEITE, SEITENBREITE, GROESSER, KLEINER, DRUCKER };

QIcon symbol(t_Symbol s) {
    const int g = 24;
    QPixmap bild(g, g);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor linie(0x34, 0x41, 0x4a);
    p.setPen(QPen(linie, 1.6));
    const auto seite = [&p](const QRectF& r) {
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    const auto lupe = [&p, &linie](bool plus) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 13, 13));
        p.setPen(QPen(linie, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
        p.setPen(QPen(linie, 1.8));
        p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
        if (plus)
            p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
    };
    switch (s) {
    case t_Symbol::ORIGINAL: {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        seite(QRectF(4.5, 1.5, 15, 21));
        p.drawText(QRectF(3, 6, 18, 12), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case t_Symbol::GANZE_SEITE:
        seite(QRectF(6.5, 2.5, 11, 19));
        p.drawLine(QPointF(8.5, 7.5), QPointF(15.5, 7.5));
        p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
        p.drawLine(QPointF(8.5, 15.5), QPointF(13.5, 15.5));
        break;
    case t_Symbol::SEITENBREITE:
        seite(QRectF(5.5, 2.5, 13, 19));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        p.drawLine(QPointF(1, 12), QPointF(4, 9));
        p.drawLine(QPointF(1, 12), QPointF(4, 15));
        p.drawLine(QPointF(23, 12), QPointF(20, 9));
        p.drawLine(QPointF(23, 12), QPointF(20, 15));
        break;
    case t_Symbol::GROESSER:
        lupe(true);
        break;
    case t_Symbol::KLEINER:
        lupe(false);
        break;
    case t_Symbol::DRUCKER:
        seite(QRectF(6.5, 2.5, 11, 7));
        p.setBrush(QColor(0xd0, 0xd4, 0xd8));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
        seite(QRectF(6.5, 14.5, 11, 7));
        break;
    }
    p.end();
    return QIcon(bild);
}

QToolButton* werkzeugknopf(QWidget* parent, const char* name, t_Symbol s) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(symbol(s));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setFixedSize(27, 27);
    return b;
}

} // namespace

// ---- Page selection and printing ------------------------------------------------------------------

QList<int> gewaehlteSeiten(const t_Seitenauswahl& auswahl, int seitenzahl) {
    QList<int> seiten;
    switch (auswahl.wahl) {
    case t_Seitenwahl::ALLES:
        for (int i = 1; i <= seitenzahl; ++i)
            seiten << i;
        break;
    case t_Seitenwahl::VON_BIS:
        for (int i = qMax(1, auswahl.von); i <= qMin(auswahl.bis, seitenzahl); ++i)
            seiten << i;
        break;
    case t_Seitenwahl::AKTUELLE:
        if (auswahl.aktuell >= 1 && auswahl.aktuell <= seitenzahl)
            seiten << auswahl.aktuell;
        break;
    case t_Seitenwahl::UNGERADE:
        for (int i = 1; i <= seitenzahl; i += 2)
            seiten << i;
        break;
    case t_Seitenwahl::GERADE:
        for (int i = 2; i <= seitenzahl; i += 2)
            seiten << i;
        break;
    }
    return seiten;
}

int druckeSeiten(QPagedPaintDevice& geraet, const TAusdruckSeiten& seiten, const QList<int>& nummern) {
    QList<int> gueltig;
    for (const int n : nummern)
        if (n >= 1 && n <= int(seiten.size()))
            gueltig << n;
    if (gueltig.isEmpty())
        return 0;
    QPainter p;
    if (!p.begin(&geraet))
        return -1;
    for (qsizetype i = 0; i < gueltig.size(); ++i) {
        if (i > 0 && !geraet.newPage()) {
            p.end();
            return -1;
        }
        zeichneSeite(p, *seiten[std::size_t(gueltig.at(i) - 1)]);
    }
    p.end();
    return int(gueltig.size());
}

bool druckerVorhanden() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

// ---- The preview ----------------------------------------------------------------------------------

class TPrintPreview::TSeitenflaeche : public QWidget {
public:
    explicit TSeitenflaeche(TPrintPreview* vorschau) : QWidget(vorschau), vorschau(vorschau) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void passeGroesseAn() {
        const QSize s = vorschau->seitenGroesse();
        const QSize sicht = vorschau->viewport()->size();
        resize(qMax(sicht.width(), s.width() + 2 * RAND + SCHATTEN),
               qMax(sicht.height(), s.height() + 2 * RAND + SCHATTEN));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), TISCH);
        const int nr = vorschau->CurrentPage();
        if (nr < 1 || nr > vorschau->PageCount())
            return;
        const QSize s = vorschau->seitenGroesse();
        const QRect papier(QPoint(qMax(RAND, (width() - s.width() - SCHATTEN) / 2), RAND), s);
        p.fillRect(papier.translated(SCHATTEN, SCHATTEN), Qt::black);
        const qreal dpr = devicePixelRatioF();
        const QSize pixel(int(std::lround(s.width() * dpr)), int(std::lround(s.height() * dpr)));
        if (zwischenbild.size() != pixel || zwischenSeite != nr) {
            zwischenbild = seitenBild(*vorschau->FSeiten[std::size_t(nr - 1)], pixel);
            zwischenbild.setDevicePixelRatio(dpr);
            zwischenSeite = nr;
        }
        p.drawImage(papier.topLeft(), zwischenbild);
        p.setPen(PAPIERRAND);
        p.setBrush(Qt::NoBrush);
        p.drawRect(papier.adjusted(-1, -1, 0, 0));
    }

public:
    void vergiss() {
        zwischenbild = QImage();
        zwischenSeite = 0;
    }

private:
    TPrintPreview* vorschau;
    QImage zwischenbild;
    int zwischenSeite = 0;
};

TPrintPreview::TPrintPreview(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("PrintPreview"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    flaeche = new TSeitenflaeche(this);
    setWidget(flaeche);
    setWidgetResizable(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TISCH);
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
}

double TPrintPreview::punkteJeEinheit() const {
    // 100 % shows the page in its real size: 0.1 mm per unit.
    return logicalDpiX() / 254.0;
}

QSize TPrintPreview::seitenGroesse() const {
    const double f = punkteJeEinheit() * FZoom / 100.0;
    return QSize(qMax(1, int(std::lround(SEITE_BREITE * f))), qMax(1, int(std::lround(SEITE_HOEHE * f))));
}

void TPrintPreview::setSeiten(const TAusdruckSeiten& seiten) {
    FSeiten = seiten;
    FAktuell = FSeiten.empty() ? 0 : 1;
    flaeche->vergiss();
    passeZoomAn();
    emit Change();
}

void TPrintPreview::setCurrentPage(int seite) {
    if (FSeiten.empty())
        return;
    seite = qBound(1, seite, PageCount());
    if (seite == FAktuell)
        return;
    FAktuell = seite;
    verticalScrollBar()->setValue(0);
    flaeche->update();
    emit Change();
}

void TPrintPreview::setZoom(int prozent) {
    FZoomart = t_Zoomart::PROZENT;
    const int neu = qBound(ZOOM_MIN, prozent, ZOOM_MAX);
    const bool anders = neu != FZoom;
    FZoom = neu;
    flaeche->passeGroesseAn();
    if (anders)
        emit ZoomChange();
}

void TPrintPreview::setZoomState(t_Zoomart art) {
    const bool anders = art != FZoomart;
    FZoomart = art;
    const int vorher = FZoom;
    passeZoomAn();
    // The zoom list shows the state, also when the percentage stays.
    if (anders && FZoom == vorher)
        emit ZoomChange();
}

void TPrintPreview::passeZoomAn() {
    if (FZoomart != t_Zoomart::PROZENT) {
        const QSize sicht = viewport()->size() - QSize(2 * RAND + SCHATTEN, 2 * RAND + SCHATTEN);
        const double breite = sicht.width() / (SEITE_BREITE * punkteJeEinheit());
        const double hoehe = sicht.height() / (SEITE_HOEHE * punkteJeEinheit());
        double faktor = qMin(breite, hoehe);
        if (FZoomart == t_Zoomart::SEITENBREITE)
            faktor = breite;
        else if (FZoomart == t_Zoomart::SEITENHOEHE)
            faktor = hoehe;
        const int neu = qBound(ZOOM_MIN, int(std::floor(faktor * 100.0)), ZOOM_MAX);
        if (neu != FZoom) {
            FZoom = neu;
            emit ZoomChange();
        }
    }
    flaeche->passeGroesseAn();
}

void TPrintPreview::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    passeZoomAn();
}

// ---- The window -----------------------------------------------------------------------------------

Tfrm_prnpreview::Tfrm_prnpreview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frm_prnpreview"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1000, 740);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    Toolbar = new QWidget(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setFixedHeight(29);
    auto* leiste = new QHBoxLayout(Toolbar);
    leiste->setContentsMargins(4, 1, 4, 1);
    leiste->setSpacing(2);
    SpeedButton1 = werkzeugknopf(Toolbar, "SpeedButton1", t_Symbol::ORIGINAL);
    SpeedButton2 = werkzeugknopf(Toolbar, "SpeedButton2", t_Symbol::GANZE_SEITE);
    SpeedButton3 = werkzeugknopf(Toolbar, "SpeedButton3", t_Symbol::SEITENBREITE);
    SpeedButton4 = werkzeugknopf(Toolbar, "SpeedButton4", t_Symbol::GROESSER);
    SpeedButton5 = werkzeugknopf(Toolbar, "SpeedButton5", t_Symbol::KLEINER);
    spbDirectPrint = werkzeugknopf(Toolbar, "spbDirectPrint", t_Symbol::DRUCKER);
    spbDirectPrint->setCheckable(true);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
        leiste->addWidget(b);
    leiste->addSpacing(12);
    leiste->addWidget(spbDirectPrint);
    // The zoom list is part of the window but not offered: the buttons cover it. It follows every zoom.
    lblZoom = new QLabel(QStringLiteral("Zoom:"), Toolbar);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    ZoomComboBox = new QComboBox(Toolbar);
    ZoomComboBox->setObjectName(QStringLiteral("ZoomComboBox"));
    for (const char* eintrag : ZOOM_EINTRAEGE)
        ZoomComboBox->addItem(QLatin1String(eintrag));
    leiste->addSpacing(12);
    leiste->addWidget(lblZoom);
    leiste->addWidget(ZoomComboBox);
    lblZoom->setVisible(false);
    ZoomComboBox->setVisible(false);
    leiste->addStretch(1);
    haupt->addWidget(Toolbar);

    auto* koerper = new QWidget(this);
    auto* koerperLayout = new QHBoxLayout(koerper);
    koerperLayout->setContentsMargins(0, 0, 0, 0);
    koerperLayout->setSpacing(0);
    haupt->addWidget(koerper, 1);

    splitter = new QSplitter(Qt::Horizontal, koerper);
    splitter->setChildrenCollapsible(false);
    ThumbnailPreview = new QListWidget(splitter);
    ThumbnailPreview->setObjectName(QStringLiteral("ThumbnailPreview"));
    ThumbnailPreview->setViewMode(QListView::IconMode);
    ThumbnailPreview->setFlow(QListView::TopToBottom);
    ThumbnailPreview->setWrapping(false);
    ThumbnailPreview->setMovement(QListView::Static);
    ThumbnailPreview->setResizeMode(QListView::Adjust);
    ThumbnailPreview->setIconSize(QSize(DAUMEN_BREITE, DAUMEN_HOEHE));
    ThumbnailPreview->setSpacing(4);
    ThumbnailPreview->setMinimumWidth(110);
    ThumbnailPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* panel1 = new QWidget(splitter);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* mitte = new QVBoxLayout(panel1);
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->setSpacing(0);
    PrintPreview = new TPrintPreview(panel1);
    mitte->addWidget(PrintPreview, 1);
    PageNavigator = new QTabBar(panel1);
    PageNavigator->setObjectName(QStringLiteral("PageNavigator"));
    PageNavigator->setShape(QTabBar::RoundedSouth);
    PageNavigator->setExpanding(false);
    PageNavigator->setUsesScrollButtons(true);
    PageNavigator->setDrawBase(false);
    PageNavigator->setFixedHeight(26);
    mitte->addWidget(PageNavigator);
    splitter->addWidget(ThumbnailPreview);
    splitter->addWidget(panel1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({129, 800});
    koerperLayout->addWidget(splitter, 1);

    pnlDPrint = new QWidget(koerper);
    pnlDPrint->setObjectName(QStringLiteral("pnlDPrint"));
    pnlDPrint->setMinimumWidth(185);
    pnlDPrint->setAutoFillBackground(true);
    auto* druck = new QVBoxLayout(pnlDPrint);
    druck->setContentsMargins(8, 4, 8, 8);
    druck->setSpacing(6);
    auto* titel = new QHBoxLayout;
    Label2 = new QLabel(pnlDPrint);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont fett = Label2->font();
    fett.setBold(true);
    Label2->setFont(fett);
    SpeedButton6 = new QToolButton(pnlDPrint);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("X"));
    SpeedButton6->setAutoRaise(true);
    titel->addWidget(Label2, 1);
    titel->addWidget(SpeedButton6);
    druck->addLayout(titel);

    const auto radio = [this](const char* name) {
        auto* r = new QRadioButton(pnlDPrint);
        r->setObjectName(QLatin1String(name));
        connect(r, &QRadioButton::toggled, this, [this] { radioGeaendert(); });
        return r;
    };
    rdbAll = radio("rdbAll");
    rdbAll->setChecked(true);
    rdbAuszug = radio("rdbAuszug");
    speStartPage = new QSpinBox(pnlDPrint);
    speStartPage->setObjectName(QStringLiteral("speStartPage"));
    Label3 = new QLabel(pnlDPrint);
    Label3->setObjectName(QStringLiteral("Label3"));
    speEndPage = new QSpinBox(pnlDPrint);
    speEndPage->setObjectName(QStringLiteral("speEndPage"));
    for (QSpinBox* s : {speStartPage, speEndPage}) {
        s->setRange(1, 1);
        s->setValue(1);
        s->setEnabled(false);
    }
    rdbCurrentOnly = radio("rdbCurrentOnly");
    rdbUngerade = radio("rdbUngerade");
    rdbGerade = radio("rdbGerade");
    druck->addWidget(rdbAll);
    druck->addWidget(rdbAuszug);
    auto* bereich = new QHBoxLayout;
    bereich->setContentsMargins(20, 0, 0, 0);
    bereich->addWidget(speStartPage, 1);
    bereich->addWidget(Label3);
    bereich->addWidget(speEndPage, 1);
    druck->addLayout(bereich);
    druck->addWidget(rdbCurrentOnly);
    druck->addWidget(rdbUngerade);
    druck->addWidget(rdbGerade);
    druck->addSpacing(6);
    PrintButton = new TQuiranKnopf(pnlDPrint);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setEnabled(false);
    druck->addWidget(PrintButton);
    knopfLayout = new QVBoxLayout;
    knopfLayout->setContentsMargins(0, 4, 0, 0);
    knopfLayout->setSpacing(10);
    druck->addLayout(knopfLayout);
    druck->addStretch(1);
    // The window's own PDF button is never offered: the program's button below the print button writes
    // the PDF.
    spbSaverPDF = new QPushButton(pnlDPrint);
    spbSaverPDF->setObjectName(QStringLiteral("spbSaverPDF"));
    spbSaverPDF->setVisible(false);
    druck->addWidget(spbSaverPDF);
    pnlDPrint->setVisible(false);
    koerperLayout->addWidget(pnlDPrint);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PrintPreview->setZoom(100); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { PrintPreview->setZoomState(TPrintPreview::t_Zoomart::GANZE_SEITE); });
    connect(SpeedButton3, &QToolButton::clicked, this,
            [this] { PrintPreview->setZoomState(TPrintPreview::t_Zoomart::SEITENBREITE); });
    connect(SpeedButton4, &QToolButton::clicked, this,
            [this] { PrintPreview->setZoom(int(std::nearbyint(PrintPreview->Zoom() * 1.5))); });
    connect(SpeedButton5, &QToolButton::clicked, this,
            [this] { PrintPreview->setZoom(int(std::nearbyint(PrintPreview->Zoom() * 2.0 / 3.0))); });
    connect(PrintPreview, &TPrintPreview::ZoomChange, this, [this] { zoomGeaendert(); });
    connect(ZoomComboBox, &QComboBox::activated, this, [this](int index) { zoomGewaehlt(index); });
    connect(spbDirectPrint, &QToolButton::toggled, this, [this](bool an) { pnlDPrint->setVisible(an); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { zeigeDruckpanel(false); });
    connect(PrintPreview, &TPrintPreview::Change, this, [this] { seitenGeaendert(); });
    connect(PageNavigator, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            PrintPreview->setCurrentPage(index + 1);
    });
    connect(ThumbnailPreview, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0)
            PrintPreview->setCurrentPage(zeile + 1);
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        // No failure crosses the event loop.
        try {
            PrintButtonClick();
        } catch (const std::exception& e) {
            zeigeFehler(QString::fromLocal8Bit(e.what()));
        }
    });

    PrintPreview->setZoomState(TPrintPreview::t_Zoomart::GANZE_SEITE);
    zoomGeaendert();
    initTranslation();
}

void Tfrm_prnpreview::zoomGeaendert() {
    int index = -1;
    switch (PrintPreview->ZoomState()) {
    case TPrintPreview::t_Zoomart::SEITENBREITE:
        index = ZOOM_SEITENBREITE;
        break;
    case TPrintPreview::t_Zoomart::SEITENHOEHE:
        index = ZOOM_SEITENHOEHE;
        break;
    case TPrintPreview::t_Zoomart::GANZE_SEITE:
        index = ZOOM_GANZE_SEITE;
        break;
    case TPrintPreview::t_Zoomart::PROZENT:
        for (int i = 0; i < ZOOM_SEITENBREITE; ++i)
            if (ZOOM_PROZENTE[i] == PrintPreview->Zoom())
                index = i;
        break;
    }
    const QSignalBlocker sperre(ZoomComboBox);
    ZoomComboBox->setCurrentIndex(index);
}

void Tfrm_prnpreview::zoomGewaehlt(int index) {
    if (index >= 0 && index < ZOOM_SEITENBREITE)
        PrintPreview->setZoom(ZOOM_PROZENTE[index]);
    else if (index == ZOOM_SEITENBREITE)
        PrintPreview->setZoomState(TPrintPreview::t_Zoomart::SEITENBREITE);
    else if (index == ZOOM_SEITENHOEHE)
        PrintPreview->setZoomState(TPrintPreview::t_Zoomart::SEITENHOEHE);
    else if (index == ZOOM_GANZE_SEITE)
        PrintPreview->setZoomState(TPrintPreview::t_Zoomart::GANZE_SEITE);
}

Tfrm_prnpreview::~Tfrm_prnpreview() = default;

void Tfrm_prnpreview::initTranslation() {
    Label2->setText(getLocalizedText(3126, QStringLiteral("Direkt Drucken")));
    rdbAll->setText(getLocalizedText(3101, QStringLiteral("Alles")));
    rdbAuszug->setText(getLocalizedText(3172, QStringLiteral("Seiten von")));
    Label3->setText(getLocalizedText(2291, QStringLiteral("bis")));
    rdbCurrentOnly->setText(getLocalizedText(3100, QStringLiteral("Aktuelle Seite")));
    rdbUngerade->setText(getLocalizedText(3158, QStringLiteral("Nur ungerade Seitennummern")));
    rdbGerade->setText(getLocalizedText(3157, QStringLiteral("Nur gerade Seitennummern")));
    PrintButton->setText(getLocalizedText(366, QStringLiteral("Drucken")));
    SpeedButton1->setToolTip(getLocalizedText(3159, QStringLiteral("Originalgröße (100%)")));
    SpeedButton2->setToolTip(getLocalizedText(3141, QStringLiteral("Ganze Seite anzeigen")));
    SpeedButton3->setToolTip(getLocalizedText(3102, QStringLiteral("An Seitenbreite anpassen")));
    SpeedButton4->setToolTip(getLocalizedText(10000, QStringLiteral("Vergrößern")));
    SpeedButton5->setToolTip(getLocalizedText(10001, QStringLiteral("Verkleinern")));
    spbDirectPrint->setToolTip(getLocalizedText(3126, QStringLiteral("Direkt Drucken")));
    PrintJobTitle = getLocalizedText(3103, QStringLiteral("Ausdruck Quiran"));
    setWindowTitle(PrintJobTitle);
}

void Tfrm_prnpreview::zeigeDruckpanel(bool sichtbar) {
    spbDirectPrint->setChecked(sichtbar);
    pnlDPrint->setVisible(sichtbar);
}

QPushButton* Tfrm_prnpreview::fuegeKnopfHinzu(const QString& objektName) {
    auto* b = new TQuiranKnopf(pnlDPrint);
    b->setObjectName(objektName);
    knopfLayout->addWidget(b);
    return b;
}

void Tfrm_prnpreview::setSeiten(const TAusdruckSeiten& seiten) {
    is_printing = true;
    ThumbnailPreview->clear();
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        QImage bild = seitenBild(*seiten[i], QSize(DAUMEN_BREITE, DAUMEN_HOEHE));
        auto* eintrag = new QListWidgetItem(QIcon(QPixmap::fromImage(bild)), QString::number(i + 1));
        eintrag->setTextAlignment(Qt::AlignHCenter);
        ThumbnailPreview->addItem(eintrag);
    }
    PrintPreview->setSeiten(seiten);
    is_printing = false;
    const int anzahl = qMax(1, PrintPreview->PageCount());
    for (QSpinBox* s : {speStartPage, speEndPage}) {
        const QSignalBlocker sperre(s);
        s->setRange(1, anzahl);
    }
    speStartPage->setValue(1);
    speEndPage->setValue(anzahl);
    setWindowTitle(PrintJobTitle);
    seitenGeaendert();
}

void Tfrm_prnpreview::seitenGeaendert() {
    const int anzahl = PrintPreview->PageCount();
    {
        const QSignalBlocker sperre(PageNavigator);
        while (PageNavigator->count() < anzahl)
            PageNavigator->addTab(QStringLiteral(" %1 ").arg(PageNavigator->count() + 1));
        while (PageNavigator->count() > anzahl)
            PageNavigator->removeTab(PageNavigator->count() - 1);
        PageNavigator->setCurrentIndex(PrintPreview->CurrentPage() - 1);
    }
    {
        const QSignalBlocker sperre(ThumbnailPreview);
        ThumbnailPreview->setCurrentRow(PrintPreview->CurrentPage() - 1);
    }
    aktualisiereDruckknopf();
}

void Tfrm_prnpreview::aktualisiereDruckknopf() {
    PrintButton->setEnabled(!is_printing && druckerVorhanden() && PrintPreview->PageCount() > 0);
}

void Tfrm_prnpreview::radioGeaendert() {
    const bool bereich = rdbAuszug && rdbAuszug->isChecked();
    if (speStartPage)
        speStartPage->setEnabled(bereich);
    if (speEndPage)
        speEndPage->setEnabled(bereich);
}

t_Seitenauswahl Tfrm_prnpreview::seitenauswahl() const {
    t_Seitenauswahl a;
    if (rdbAuszug->isChecked())
        a.wahl = t_Seitenwahl::VON_BIS;
    else if (rdbCurrentOnly->isChecked())
        a.wahl = t_Seitenwahl::AKTUELLE;
    else if (rdbUngerade->isChecked())
        a.wahl = t_Seitenwahl::UNGERADE;
    else if (rdbGerade->isChecked())
        a.wahl = t_Seitenwahl::GERADE;
    a.aktuell = PrintPreview->CurrentPage();
    a.von = speStartPage->value();
    a.bis = speEndPage->value();
    return a;
}

void Tfrm_prnpreview::PrintButtonClick() {
    if (is_printing)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setFullPage(true);
    drucker.setDocName(PrintJobTitle);
    QPrintDialog dialog(&drucker, this);
    // The pages are chosen in the print panel; the dialog only chooses the printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted || is_printing)
        return;
    PrintButton->setEnabled(false);
    const int gedruckt = druckeSeiten(drucker, PrintPreview->seiten(),
                                      gewaehlteSeiten(seitenauswahl(), PrintPreview->PageCount()));
    aktualisiereDruckknopf();
    if (gedruckt < 0)
        zeigeFehler(getLocalizedText(10005, QStringLiteral("Der Ausdruck konnte nicht gestartet werden.")));
}
