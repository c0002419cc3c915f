// The printout window on the offscreen platform: the program's page selection, printing onto a paged
// device, the tabs and ranges that follow the pages, and the PDF and in-house buttons.

#include "AusdruckTestSupport.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruck.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/prnpreview.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace {

TEST(Seitenauswahl, TheProgramChoosesThePagesItPrints) {
    using W = t_Seitenwahl;
    // The numbers in auswahl are the current page and then the first and last page of the range.
    // Choices other than AKTUELLE and VON_BIS ignore them, as the rows with 1, 1, 1 show.
    struct t_Fall {
        const char* name;
        t_Seitenauswahl auswahl;
        int seitenzahl;
        QList<int> seiten;
    };
    // Pages count from 1. A range is cut at the printout's end, so 4 to 60 of 5 pages leaves 4 and
    // 5, while a reversed range or a printout without pages gives an empty list and no error.
    const t_Fall faelle[] = {
        {"all", {W::ALLES, 1, 1, 1}, 3, {1, 2, 3}},
        {"range", {W::VON_BIS, 1, 2, 4}, 5, {2, 3, 4}},
        {"range ending before its start", {W::VON_BIS, 1, 3, 2}, 5, {}},
        {"range beyond the printout", {W::VON_BIS, 1, 4, 60}, 5, {4, 5}},
        {"range over more than 50 pages",
         {W::VON_BIS, 1, 1, 60},
         60,
         [] {
             // Built in a loop so that the row proves the full 60 pages, in order.
             QList<int> l;
             for (int i = 1; i <= 60; ++i)
                 l << i;
             return l;
         }()},
        {"current page", {W::AKTUELLE, 2, 1, 1}, 3, {2}},
        {"odd pages", {W::UNGERADE, 1, 1, 1}, 5, {1, 3, 5}},
        {"even pages", {W::GERADE, 1, 1, 1}, 5, {2, 4}},
        {"even pages of a one-page printout", {W::GERADE, 1, 1, 1}, 1, {}},
        {"no pages", {W::ALLES, 1, 1, 1}, 0, {}},
    };
    for (const t_Fall& f : faelle)
        EXPECT_EQ(gewaehlteSeiten(f.auswahl, f.seitenzahl), f.seiten) << f.name;
}

// Pages that each say their number.
TAusdruckSeiten nummerierteSeiten(int anzahl) {
    TAusdruckSeiten seiten;
    for (int i = 1; i <= anzahl; ++i) {
        auto s = std::make_shared<TPrintSheet>();
        // The box is 35 units high, just the font size, and the empty TRect lets the text fill it.
        s->AddPrintBox(200, 420, 1970, 455, clWhite, 0)
            ->AddPrintText(QStringLiteral("Seite %1").arg(i), TRect{}, 0, taLeftJustify, 35, clBlack,
                           QStringLiteral("Arial"), 0, clWhite);
        seiten.push_back(s);
    }
    return seiten;
}

// Counts page objects in the raw PDF. The [^s] keeps out the page tree's /Type /Pages node, which
// would otherwise add one. Latin-1 maps every byte to one character, so binary parts do no harm to
// the search.
int pdfSeiten(const QByteArray& pdf) {
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(pdf).count(seite));
}

TEST(Seitenauswahl, PrintingBeginsNoJobForNoPagesAndOneDevicePagePerChosenPage) {
    const TAusdruckSeiten seiten = nummerierteSeiten(5);
    {
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter geraet(&puffer);
        // The even pages of a one-page printout are an empty list, the same case as the bare {}
        // below.
        EXPECT_EQ(druckeSeiten(geraet, seiten, gewaehlteSeiten({t_Seitenwahl::GERADE, 1, 1, 1}, 1)), 0);
        EXPECT_EQ(druckeSeiten(geraet, seiten, {}), 0);
        // Checked while the device still exists: not even a PDF header may have reached the
        // buffer, since no job was begun.
        EXPECT_TRUE(daten.isEmpty());
    }
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter geraet(&puffer);
        // Pages 2 and 4 of five, hence two device pages.
        EXPECT_EQ(druckeSeiten(geraet, seiten, gewaehlteSeiten({t_Seitenwahl::GERADE, 1, 1, 1}, 5)), 2);
    }
    EXPECT_EQ(pdfSeiten(daten), 2);
}

class Druckvorschau : public AusdruckTest {
protected:
    // The base class goes first, because the lines below already use tools.
    void SetUp() override {
        AusdruckTest::SetUp();
        tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("A_B_C_1"));
        // Replaces the file dialog: it notes the proposed name and the filter and returns
        // dateiAntwort at once. An empty answer stands for a cancelled dialog.
        setDateiDialog([this](QWidget*, const QString&, const QString& vorschlag, const QString& filter) {
            vorschlaege << vorschlag;
            filter_ = filter;
            return dateiAntwort;
        });
        // Notes what would be opened instead of starting a program; local files are kept as plain
        // paths, so that tests can compare them with file names.
        setShellOeffner([this](const QUrl& ziel, const QString&, const QString&) {
            geoeffnet << (ziel.isLocalFile() ? ziel.toLocalFile() : ziel.toString());
            return 42;
        });
        anlage()->berechneLoesung(true, false);
    }
    // Both replacements hold this fixture's pointer, so they are taken out before it is destroyed.
    void TearDown() override {
        setDateiDialog({});
        setShellOeffner(nullptr);
        AusdruckTest::TearDown();
    }
    TQuiranAusdruckDaten* drucke() {
        // The cast is unchecked and relies on getDruck returning a TQuiranAusdruckDaten. The same
        // object is returned after printing, and its gui() leads to the window.
        auto* d = static_cast<TQuiranAusdruckDaten*>(tools->getDruck());
        t_AusdruckOptionen o = optionen();
        tools->druckeAusdruck(HEIZUNGSANLAGE, o);
        return d;
    }

    // One entry per opened dialog, oldest first. Tests that check a single click clear it
    // beforehand.
    QStringList vorschlaege;
    QString filter_;
    // Empty at the start, so a test that sets nothing cancels the dialog.
    QString dateiAntwort;
    QStringList geoeffnet;
    QTemporaryDir dir;
};

TEST_F(Druckvorschau, TheWindowShowsATabPerPageAlsoAfterASecondPrintout) {
    // The second round shows that tabs, thumbnails and range limits are rebuilt; if they were
    // appended, the counts would double.
    for (int lauf = 0; lauf < 2; ++lauf) {
        TQuiranAusdruckDaten* d = drucke();
        Tfrm_prnpreview* f = d->gui()->form();
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        const int seiten = int(d->seiten().size());
        EXPECT_EQ(f->PrintPreview->PageCount(), seiten);
        EXPECT_EQ(f->PageNavigator->count(), seiten);
        EXPECT_EQ(f->ThumbnailPreview->count(), seiten);
        // Tab indexes start at 0 and page numbers at 1, so index 1 carries the label for page 2.
        EXPECT_EQ(f->PageNavigator->tabText(1), QStringLiteral(" 2 "));
        EXPECT_EQ(f->speEndPage->maximum(), seiten);
        EXPECT_EQ(f->speEndPage->value(), seiten);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Ausdruck Quiran"));
        // A tab chooses the page the preview shows, and the preview's page selects its tab.
        f->PageNavigator->setCurrentIndex(1);
        EXPECT_EQ(f->PrintPreview->CurrentPage(), 2);
        // The opposite direction: page 1 must select index 0 in both the tabs and the thumbnails.
        f->PrintPreview->setCurrentPage(1);
        EXPECT_EQ(f->PageNavigator->currentIndex(), 0);
        EXPECT_EQ(f->ThumbnailPreview->currentRow(), 0);
        EXPECT_TRUE(f->pnlDPrint->isVisible());
        EXPECT_FALSE(f->spbSaverPDF->isVisible());
        // Without the in-house mode PDF is the one output button on show.
        EXPECT_TRUE(d->gui()->btnPDFErstellen->isVisible());
        EXPECT_FALSE(d->gui()->btnJPGErstellen->isVisible());
        EXPECT_FALSE(d->gui()->btnXMLErstellen->isVisible());
    }
}

TEST_F(Druckvorschau, TheRangeFollowsThePageCountBeyondFiftyPagesAndZoomKeepsItsBounds) {
    Tfrm_prnpreview f;
    // 60 pages, so that a fixed upper limit of 50 in the spin boxes would be noticed.
    f.setSeiten(nummerierteSeiten(60));
    EXPECT_EQ(f.speStartPage->maximum(), 60);
    EXPECT_EQ(f.speEndPage->maximum(), 60);
    EXPECT_EQ(f.speEndPage->value(), 60);
    EXPECT_FALSE(f.speStartPage->isEnabled());
    // The range fields are usable just while the range choice is active; choosing the even pages
    // further down locks them again.
    f.rdbAuszug->setChecked(true);
    EXPECT_TRUE(f.speStartPage->isEnabled());
    f.speStartPage->setValue(55);
    // The end still stands at 60 from setSeiten, so a start of 55 gives six pages.
    EXPECT_EQ(gewaehlteSeiten(f.seitenauswahl(), 60), (QList<int>{55, 56, 57, 58, 59, 60}));
    f.rdbGerade->setChecked(true);
    EXPECT_FALSE(f.speEndPage->isEnabled());

    f.SpeedButton1->click();
    EXPECT_EQ(f.PrintPreview->Zoom(), 100);
    // A step multiplies or divides by 1.5: 100 becomes 150 and then 100 again.
    f.SpeedButton4->click();
    EXPECT_EQ(f.PrintPreview->Zoom(), 150);
    f.SpeedButton5->click();
    EXPECT_EQ(f.PrintPreview->Zoom(), 100);
    // Twenty steps down from 100 would end near 0.03 percent without a lower bound.
    for (int i = 0; i < 20; ++i)
        f.SpeedButton5->click();
    EXPECT_GE(f.PrintPreview->Zoom(), 10);
}

TEST_F(Druckvorschau, ThePdfButtonWritesTheFileAndOpensItAndACancelDoesNothing) {
    TQuiranAusdruckDaten* d = drucke();
    TQuiranAusdruckGui* gui = d->gui();
    ASSERT_TRUE(gui);
    // Typed without extension: ".pdf" is added.
    dateiAntwort = dir.filePath(QStringLiteral("ausdruck"));
    // click() runs the whole save before it returns, so the file can be checked straight away.
    gui->btnPDFErstellen->click();
    const QString datei = dateiAntwort + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_TRUE(QFile(datei).open(QIODevice::ReadOnly));
    // Comparing the whole list also shows that the file was opened exactly once and under the
    // completed name.
    EXPECT_EQ(geoeffnet, QStringList{datei});
    EXPECT_TRUE(vorschlaege.value(0).endsWith(QStringLiteral("/A_B_C_1 Heizungsanlage.pdf")));
    EXPECT_EQ(filter_, QStringLiteral("PDF-Datei (*.pdf)"));
    // The button must be usable again after the save, as the next two clicks depend on it.
    EXPECT_TRUE(gui->btnPDFErstellen->isEnabled());

    // The first save left its entry here, which would hide whether the cancelled one opened
    // anything.
    geoeffnet.clear();
    dateiAntwort.clear();
    gui->btnPDFErstellen->click();
    EXPECT_TRUE(geoeffnet.isEmpty());

    // A folder in the file's way: the failure is told and nothing is opened.
    dateiAntwort = dir.filePath(QStringLiteral("ordner.pdf"));
    ASSERT_TRUE(QDir().mkpath(dateiAntwort));
    // The answer has to be ready before the click, because dialogs are answered while the click is
    // being handled.
    umgebung.dialoge->antworten({mrYes});
    gui->btnPDFErstellen->click();
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_FALSE(umgebung.dialoge->aufrufe.isEmpty());
    // The first element of a recorded call is the kind of dialog, and the last one shown must be
    // the error.
    EXPECT_EQ(umgebung.dialoge->aufrufe.constLast().first, QStringLiteral("fehler"));
}

TEST_F(Druckvorschau, TheHiddenZoomListFollowsTheZoomAndSetsIt) {
    Tfrm_prnpreview f;
    f.setSeiten(nummerierteSeiten(2));
    f.resize(900, 700);
    QComboBox* liste = f.ZoomComboBox;
    ASSERT_TRUE(liste);
    // The form itself is not shown here, so isVisible would be false for every widget. isVisibleTo
    // asks whether the list would appear together with its form.
    EXPECT_FALSE(liste->isVisibleTo(&f));
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege << liste->itemText(i);
    // The order matters beyond this check: the indexes in the table below count on it.
    EXPECT_EQ(eintraege,
              (QStringList{"%50", "%100", "%150", "%200", "Page Width", "Page Height", "Whole Page"}));
    EXPECT_EQ(liste->currentText(), QStringLiteral("Whole Page"));

    // The preview's zoom shows in the list; a zoom between the entries shows none.
    f.SpeedButton1->click();
    EXPECT_EQ(liste->currentText(), QStringLiteral("%100"));
    f.SpeedButton4->click();
    EXPECT_EQ(liste->currentText(), QStringLiteral("%150"));
    f.SpeedButton4->click();
    // 150 times 1.5 is 225, which has no entry, so the list must drop its selection instead of
    // keeping %150.
    EXPECT_EQ(f.PrintPreview->Zoom(), 225);
    EXPECT_EQ(liste->currentIndex(), -1);
    f.SpeedButton3->click();
    EXPECT_EQ(liste->currentText(), QStringLiteral("Page Width"));

    // Choosing in the list sets the zoom.
    struct Fall {
        int index;
        TPrintPreview::t_Zoomart art;
        // 0 marks the zoom kinds whose percentage depends on the window's size; for these the kind
        // alone is checked.
        int prozent;
    };
    for (const Fall& fall :
         {Fall{0, TPrintPreview::t_Zoomart::PROZENT, 50}, Fall{3, TPrintPreview::t_Zoomart::PROZENT, 200},
          Fall{5, TPrintPreview::t_Zoomart::SEITENHOEHE, 0},
          Fall{6, TPrintPreview::t_Zoomart::GANZE_SEITE, 0},
          Fall{4, TPrintPreview::t_Zoomart::SEITENBREITE, 0}}) {
        SCOPED_TRACE(fall.index);
        liste->setCurrentIndex(fall.index);
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so the test
        // sends it itself.
        emit liste->activated(fall.index);
        EXPECT_EQ(f.PrintPreview->ZoomState(), fall.art);
        if (fall.prozent > 0) {
            EXPECT_EQ(f.PrintPreview->Zoom(), fall.prozent);
        }
        // The new zoom is reported back to the list, and this must not move the selection away
        // from the chosen entry.
        EXPECT_EQ(liste->currentIndex(), fall.index);
    }
}

// In a project of several parts each part's printout proposes a PDF file of its own: the project number
// and the part's name, in the language of the program and made a file name.
TEST_F(Druckvorschau, ThePartsOfOneProjectProposePdfFilesOfTheirOwn) {
    // The English row has to stay last: englisch() switches the language and nothing in the loop
    // switches it back.
    const struct {
        t_enumProgrammteil teil;
        bool englisch;
        const char* datei;
    } faelle[] = {
        {HEIZUNGSANLAGE, false, "A_B_C_1 Heizungsanlage.pdf"},
        {DRUCKERHOEHUNG, false, "A_B_C_1 Druckerhöhung.pdf"},
        {SYSTEMKREIS, false, "A_B_C_1 getr. Systemkreis.pdf"},
        {HEIZUNGSANLAGE, true, "A_B_C_1 Heating system.pdf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        if (f.englisch)
            englisch();
        // A window of its own for each row, built directly with callbacks that report success, so
        // that the part can be varied without printing it.
        TQuiranAusdruckGui gui(
            tools, [] { return true; }, [](const QString&) { return true; },
            [](const QString&, const QString&) { return true; }, optionen(), f.teil);
        gui.beginShow();
        vorschlaege.clear();
        // The empty answer cancels the dialog. The proposal is recorded all the same, and no file
        // is written.
        dateiAntwort.clear();
        gui.btnPDFErstellen->click();
        ASSERT_EQ(vorschlaege.size(), 1);
        // Compares the name without its folder. The table holds UTF-8 bytes, which matters for the
        // umlaut in Druckerhöhung.
        EXPECT_EQ(QFileInfo(vorschlaege.at(0)).fileName(), QString::fromUtf8(f.datei));
    }
    // Without a number the dialog opens on the folder alone, as before.
    t_AusdruckOptionen ohneNummer = optionen();
    ohneNummer.nummer.clear();
    TQuiranAusdruckGui gui(
        tools, [] { return true; }, [](const QString&) { return true; },
        [](const QString&, const QString&) { return true; }, ohneNummer, SOLARANLAGE);
    gui.beginShow();
    vorschlaege.clear();
    gui.btnPDFErstellen->click();
    ASSERT_EQ(vorschlaege.size(), 1);
    EXPECT_FALSE(vorschlaege.at(0).endsWith(QStringLiteral(".pdf"))) << vorschlaege.at(0).toStdString();
}

// The PDF and the page pictures are named after the number on the output page, also when it was
// changed there and not saved.
TEST_F(Druckvorschau, TheNumberOnTheOutputPageNamesThePdfAndThePagePictures) {
    // Set before printing; the picture button clicked below is hidden without this mode.
    tools->tervaneVersion = true;
    auto* d = static_cast<TQuiranAusdruckDaten*>(tools->getDruck());
    t_AusdruckOptionen o = optionen();
    // Blanks at both ends and a slash: the file name must come out trimmed and with an underscore
    // for the slash.
    o.nummer = QStringLiteral(" 2026/17 neu ");
    tools->druckeAusdruck(HEIZUNGSANLAGE, o);
    TQuiranAusdruckGui* gui = d->gui();
    ASSERT_TRUE(gui);
    dateiAntwort.clear();
    gui->btnPDFErstellen->click();
    ASSERT_EQ(vorschlaege.size(), 1);
    EXPECT_EQ(QFileInfo(vorschlaege.at(0)).fileName(), QStringLiteral("2026_17 neu Heizungsanlage.pdf"));
    // The number typed for this output must not find its way into the project.
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("A_B_C_1"));

    gui->btnJPGErstellen->click();
    const QDir ordner(tools->getPathToProjectFolder());
    EXPECT_TRUE(ordner.exists(QStringLiteral("2026_17 neu Heizungsanlage_1.jpg")));
    EXPECT_FALSE(ordner.exists(QStringLiteral("A_B_C_1 Heizungsanlage_1.jpg")));
}

// The page pictures of the parts of one project lie side by side in the project folder: each part's are
// named after the project number and the part, as its other output files are, and none holds a character
// that a file name may not.
TEST_F(Druckvorschau, ThePartsOfOneProjectNameTheirPagePicturesApart) {
    // The rows cover a plain number, one that needs trimming and replacing, and an empty one,
    // where the blank between number and part goes as well. The part's name is its displayed one:
    // KALTWASSERNETZ gives Kühlwassernetz.
    const struct {
        const char* nummer;
        t_enumProgrammteil teil;
        int seite;
        const char* datei;
    } faelle[] = {
        {"A_B_C_1", HEIZUNGSANLAGE, 1, "A_B_C_1 Heizungsanlage_1.jpg"},
        {"A_B_C_1", WAERMEUEBERTRAGER, 2, "A_B_C_1 Wärmeübertrager_2.jpg"},
        {" 2026/17 neu ", KALTWASSERNETZ, 3, "2026_17 neu Kühlwassernetz_3.jpg"},
        {"", SOLARANLAGE, 1, "Solaranlage_1.jpg"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(seitenbildDateiname(QString::fromUtf8(f.nummer), f.teil, f.seite),
                  QString::fromUtf8(f.datei));

    // The empty number is the harder case, since the part's name alone must then keep the files
    // apart.
    for (const QString& nummer : {QStringLiteral("A_B_C_1"), QString()}) {
        QStringList namen;
        // Runs over the whole table of parts, so a part added later with a name already in use, or
        // with a forbidden character, fails here.
        for (const t_ProgrammteilZeile& z : PROGRAMMTEILE) {
            const QString name = seitenbildDateiname(nummer, z.teil, 1);
            // These are the characters Windows forbids in file names; the slash and the backslash
            // would also point into another folder.
            EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]"))))
                << name.toStdString();
            EXPECT_FALSE(namen.contains(name)) << name.toStdString();
            namen << name;
        }
    }
}

TEST_F(Druckvorschau, InTheInHouseModePagePicturesAndPrintXmlGoToTheProjectFolder) {
    // Set before drucke(), so that the window is built with the two in-house buttons.
    tools->tervaneVersion = true;
    TQuiranAusdruckDaten* d = drucke();
    TQuiranAusdruckGui* gui = d->gui();
    EXPECT_TRUE(gui->btnJPGErstellen->isVisible());
    EXPECT_TRUE(gui->btnXMLErstellen->isVisible());
    const QDir ordner(tools->getPathToProjectFolder());
    gui->btnJPGErstellen->click();
    EXPECT_TRUE(ordner.exists(QStringLiteral("A_B_C_1 Heizungsanlage_1.jpg")));
    ASSERT_FALSE(umgebung.dialoge->aufrufe.isEmpty());
    // Writing the pictures ends with an information dialog, recorded as the last call.
    EXPECT_EQ(umgebung.dialoge->aufrufe.constLast().first, QStringLiteral("information"));
    gui->btnXMLErstellen->click();
    EXPECT_TRUE(ordner.exists(QStringLiteral("print.xml")));
    EXPECT_TRUE(ordner.exists(QStringLiteral("printAlt.xml")));
    // Two XML files are written, and print.xml is the one opened last.
    EXPECT_EQ(geoeffnet.constLast(), ordner.filePath(QStringLiteral("print.xml")));
}

} // namespace
