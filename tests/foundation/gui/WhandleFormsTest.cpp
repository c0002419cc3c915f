#include "foundation/gui/whandleForms.h"
#include "common/TestSupport.h"
#include "foundation/whandle.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

#include <array>

namespace {

// ---- the pure monitor fit

TEST(FitFormRect, TableOfCases) {
    const QRect einzeln(0, 0, 800, 600);
    const QList<QRect> nebeneinander = {QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768)};
    const struct {
        const char* fall;
        QRect form;
        QList<QRect> flaechen;
        bool maximiert;
        QRect erwartet;
    } faelle[] = {
        {"all corners on the monitor", {100, 100, 300, 200}, {einzeln}, false, {100, 100, 300, 200}},
        {"half outside to the right", {700, 100, 300, 200}, {einzeln}, false, {500, 100, 300, 200}},
        {"half outside above and left", {-150, -80, 300, 200}, {einzeln}, false, {0, 0, 300, 200}},
        {"below the bottom", {100, 550, 300, 200}, {einzeln}, false, {100, 400, 300, 200}},
        {"larger than the work area", {-50, -50, 1000, 700}, {einzeln}, false, {0, 0, 800, 600}},
        {"maximized stays where it is", {2000, 2000, 300, 200}, {einzeln}, true, {2000, 2000, 300, 200}},
        {"no monitors known", {2000, 2000, 300, 200}, {}, false, {2000, 2000, 300, 200}},
        {"task bar at the top", {10, 0, 100, 100}, {QRect(0, 40, 800, 560)}, false, {10, 40, 100, 100}},
        // The right and bottom edges lie outside, yet nothing needs to move.
        {"exactly the work area", {0, 0, 800, 600}, {einzeln}, false, {0, 0, 800, 600}},
        {"across two monitors", {700, 100, 300, 200}, nebeneinander, false, {700, 100, 300, 200}},
        {"most corners pick the monitor", {900, -100, 300, 200}, nebeneinander, false, {900, 0, 300, 200}},
        {"a too small monitor is not taken",
         {2000, 100, 500, 400},
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 400, 300)},
         false,
         {1420, 100, 500, 400}},
        {"on equal counts the earlier monitor",
         {-100, 500, 300, 200},
         {QRect(0, 0, 800, 600), QRect(0, 600, 800, 600)},
         false,
         {0, 400, 300, 200}},
        {"only the later monitor holds corners",
         {-100, 700, 300, 200},
         {QRect(0, 0, 800, 600), QRect(0, 600, 800, 600)},
         false,
         {0, 700, 300, 200}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FitFormRect(f.form, f.flaechen, f.maximiert), f.erwartet) << f.fall;
}

QRect arbeitsflaeche() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(FitFormToMonitors, MovesTheOuterRectangleInside) {
    QWidget form;
    form.setGeometry(arbeitsflaeche().right() - 100, 100, 300, 200);
    form.show();
    const QSize innen = form.size();
    FitFormToMonitors(&form);
    EXPECT_TRUE(arbeitsflaeche().contains(form.frameGeometry())) << form.frameGeometry().x();
    EXPECT_EQ(form.frameGeometry().right(), arbeitsflaeche().right());
    EXPECT_EQ(form.size(), innen);

    form.setWindowState(Qt::WindowMinimized);
    FitFormToMonitors(&form);
    EXPECT_FALSE(form.isMinimized());

    form.showMaximized();
    const QRect maximiert = form.geometry();
    FitFormToMonitors(&form);
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.geometry(), maximiert);
}

// ---- window-state file

std::array<qint32, 11> leseCsr(const QString& datei) {
    std::array<qint32, 11> felder{};
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return felder;
    const QByteArray daten = f.readAll();
    for (int k = 0; k < 11 && 4 * k + 4 <= daten.size(); ++k)
        felder[k] = qFromLittleEndian<qint32>(daten.constData() + 4 * k);
    return felder;
}

void schreibeCsr(const QString& datei, const std::array<qint32, 11>& felder, int laenge = 44) {
    QByteArray daten(44, '\0');
    for (int k = 0; k < 11; ++k)
        qToLittleEndian<qint32>(felder[k], daten.data() + 4 * k);
    daten.resize(laenge);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(daten);
}

class FormStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        SettingsDir() = tmp.path() + u'/';
        form.setObjectName(QStringLiteral("frm_calc"));
        form.move(50, 60);
        form.resize(200, 150);
        dpi = form.logicalDpiY();
    }
    void TearDown() override { SettingsDir().clear(); }
    QString datei() const { return tmp.filePath(QStringLiteral("frm_calc.CSR")); }
    // A state the screen can hold, so that the fit after restoring leaves it as it is.
    std::array<qint32, 11> gespeichert(qint32 zustand) const {
        return {dpi, 120, 100, 300, 400, 0, 0, 0, 0, zustand, 0};
    }

    QTemporaryDir tmp;
    QWidget form;
    qint32 dpi = 0;
};

TEST_F(FormStateTest, SavingWritesTheFortyFourBytes) {
    form.move(100, 120);
    form.resize(300, 200);
    form.setMinimumSize(50, 60);
    form.setMaximumSize(400, 500);
    LoadSaveFormState(true, &form);
    ASSERT_EQ(QFileInfo(datei()).size(), 44);
    const std::array<qint32, 11> erwartet = {dpi, 120, 100, 200, 300, 400, 500, 50, 60, 0, 0};
    EXPECT_EQ(leseCsr(datei()), erwartet);

    // Unlimited sizes are stored as 0; a maximized form says so.
    form.setMinimumSize(0, 0);
    form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form.showMaximized();
    LoadSaveFormState(true, &form);
    const auto felder = leseCsr(datei());
    EXPECT_EQ(felder[5], 0);
    EXPECT_EQ(felder[6], 0);
    EXPECT_EQ(felder[9], 2);
}

TEST_F(FormStateTest, RestoresPositionSizeAndState) {
    const struct {
        qint32 zustand;
        bool keepSize;
        bool maximiert;
    } faelle[] = {{0, false, false}, {0, true, false}, {1, false, false}, {2, false, true}};
    for (const auto& f : faelle) {
        QWidget neu;
        neu.setObjectName(QStringLiteral("frm_calc"));
        neu.resize(222, 111);
        schreibeCsr(datei(), gespeichert(f.zustand));
        LoadSaveFormState(false, &neu, nullptr, 0, 0, f.keepSize);
        EXPECT_EQ(neu.pos(), QPoint(100, 120)) << f.zustand;
        EXPECT_EQ(neu.size(), f.keepSize ? QSize(222, 111) : QSize(400, 300)) << f.zustand;
        EXPECT_FALSE(neu.windowState() & Qt::WindowMinimized) << f.zustand;
        EXPECT_EQ(bool(neu.windowState() & Qt::WindowMaximized), f.maximiert) << f.zustand;
    }
}

TEST_F(FormStateTest, ForeignFilesAreNotApplied) {
    auto andereAufloesung = gespeichert(0);
    andereAufloesung[0] = dpi == 120 ? 96 : 120;
    const struct {
        const char* fall;
        std::array<qint32, 11> felder;
        int laenge;
    } faelle[] = {
        {"43 bytes", gespeichert(0), 43},
        {"45 bytes", gespeichert(0), 45},
        {"other pixels per inch", andereAufloesung, 44},
    };
    for (const auto& f : faelle) {
        schreibeCsr(datei(), f.felder, f.laenge);
        LoadSaveFormState(false, &form);
        EXPECT_EQ(form.pos(), QPoint(50, 60)) << f.fall;
        EXPECT_EQ(form.size(), QSize(200, 150)) << f.fall;
    }
}

TEST_F(FormStateTest, WithoutAFileTheFormIsPlacedRelative) {
    QWidget fenster;
    fenster.move(100, 80);
    QWidget referenz(&fenster);
    referenz.move(10, 20);
    // The reference's parents count towards the offsets, the reference itself is added when placing.
    LoadSaveFormState(false, &form, &referenz, 5, 7);
    EXPECT_EQ(form.pos(), QPoint(7 + 100 + 10, 5 + 80 + 20));

    LoadSaveFormState(false, &form, nullptr, 30, 40);
    EXPECT_EQ(form.pos(), QPoint(40, 30));

    // No reference and no offsets: the form stays where it was.
    form.move(60, 70);
    LoadSaveFormState(false, &form);
    EXPECT_EQ(form.pos(), QPoint(60, 70));
}

TEST_F(FormStateTest, RoundTripAndUnwritableFolder) {
    form.move(140, 130);
    form.resize(320, 240);
    LoadSaveFormState(true, &form);
    QWidget neu;
    neu.setObjectName(QStringLiteral("frm_calc"));
    LoadSaveFormState(false, &neu);
    EXPECT_EQ(neu.pos(), QPoint(140, 130));
    EXPECT_EQ(neu.size(), QSize(320, 240));

    SettingsDir() = tmp.filePath(QStringLiteral("fehlt/"));
    LoadSaveFormState(true, &form);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("fehlt/frm_calc.CSR"))));
    LoadSaveFormState(false, nullptr);
}

// A state that cannot be written whole leaves the stored one (or the file behind a link) as it was.
TEST_F(FormStateTest, AFailedWriteKeepsTheStoredState) {
    for (t_Schreibhindernis art : alleSchreibhindernisse) {
        SCOPED_TRACE(hindernisName(art));
        TSchreibhindernis hindernis(art, datei(), QByteArrayLiteral("vorher"));
        LoadSaveFormState(true, &form);
        hindernis.aufheben();
        EXPECT_TRUE(hindernis.unveraendert());
    }
}

TEST_F(FormStateTest, EmptySettingsDirMeansTheWorkingFolder) {
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    SettingsDir().clear();
    LoadSaveFormState(true, &form);
    QDir::setCurrent(vorher);
    EXPECT_EQ(QFileInfo(datei()).size(), 44);
}

TEST(PlaceFormRelative, OffsetsFromTheReference) {
    QWidget referenz;
    referenz.move(200, 150);
    QWidget form;
    form.resize(100, 80);
    PlaceFormRelative(&form, &referenz, 10, 20);
    EXPECT_EQ(form.pos(), QPoint(220, 160));
    PlaceFormRelative(&form, nullptr, 10, 20);
    EXPECT_EQ(form.pos(), QPoint(20, 10));
    // Far off the screen it is brought back onto it.
    PlaceFormRelative(&form, &referenz, 5000, 5000);
    EXPECT_TRUE(arbeitsflaeche().contains(form.frameGeometry()));
    PlaceFormRelative(nullptr, &referenz, 0, 0);
}

// ---- controls

TEST(IsMouseOverControl, EdgesCount) {
    QWidget fenster;
    fenster.setGeometry(100, 100, 300, 200);
    QWidget knopf(&fenster);
    knopf.setGeometry(10, 20, 50, 30);
    fenster.show();
    const QPoint o = knopf.mapToGlobal(QPoint(0, 0));
    const struct {
        QPoint maus;
        bool darueber;
    } faelle[] = {
        {o, true},
        {o + QPoint(50, 30), true},
        {o + QPoint(25, 15), true},
        {o + QPoint(51, 10), false},
        {o + QPoint(10, 31), false},
        {o - QPoint(1, 0), false},
    };
    for (const auto& f : faelle) {
        QCursor::setPos(f.maus);
        EXPECT_EQ(IsMouseOverControl(&knopf), f.darueber) << f.maus.x() - o.x() << "," << f.maus.y() - o.y();
    }
    EXPECT_FALSE(IsMouseOverControl(nullptr));
}

TEST(AdjustGridScrollBar, ThumbShowsTheVisibleShareOfRows) {
    QTableWidget grid(20, 2);
    grid.resize(200, 180);
    for (int r = 0; r < 20; ++r)
        grid.setRowHeight(r, r % 3 == 0 ? 40 : 18);
    grid.show();
    AdjustGridScrollBar(&grid);
    QApplication::processEvents();
    int gesamt = 0;
    for (int r = 0; r < 20; ++r)
        gesamt += grid.rowHeight(r);
    const QScrollBar* bar = grid.verticalScrollBar();
    const double daumen = double(bar->pageStep()) / double(bar->maximum() - bar->minimum() + bar->pageStep());
    EXPECT_NEAR(daumen, double(grid.viewport()->height()) / gesamt, 0.01);
    AdjustGridScrollBar(nullptr);
}

// ---- hints

void warte(int msec) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < msec)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// One window at a time, and that one active: a hint also goes when its window loses the focus.
bool zeigeHinweis(QWidget& w) {
    w.setGeometry(10, 10, 100, 50);
    w.show();
    QApplication::setActiveWindow(&w);
    warte(50);
    QHelpEvent ereignis(QEvent::ToolTip, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &ereignis);
    return QToolTip::isVisible() && QToolTip::text() == w.toolTip();
}

TEST(InstallHintHidePause, HintsDisappearAfterThePause) {
    // A short pause keeps the test quick; Qt's own default would leave the hint up for ten seconds.
    InstallHintHidePause(300);
    {
        QWidget ohneDauer;
        ohneDauer.setToolTip(QStringLiteral("Hinweis"));
        ASSERT_TRUE(zeigeHinweis(ohneDauer));
        warte(700);
        EXPECT_FALSE(QToolTip::isVisible());
    }
    {
        QWidget eigeneDauer;
        eigeneDauer.setToolTip(QStringLiteral("eigener Hinweis"));
        eigeneDauer.setToolTipDuration(5000);
        ASSERT_TRUE(zeigeHinweis(eigeneDauer));
        warte(700);
        EXPECT_TRUE(QToolTip::isVisible());
        QToolTip::hideText();
    }
    InstallHintHidePause();
}

} // namespace
