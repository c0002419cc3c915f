// The output page on the offscreen platform: its output kinds, its options, the dispatch of every
// output and the store into an offer of the offer database on SQLite.

#include "AusdruckTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruck.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranTextausgabe.h"
#include "output/prnpreview.h"
#include "output/wndQuiranMainAusgabe.h"
#include "output/wndQuiranMainKurzuebersicht.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranMainEinstellungen.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

using A = t_Ausgabeart;

// QList compares with its order, and the page's combo box is expected in that order too: the
// heating plant's DXF entry comes after the six shared kinds and so has index 6 further down. The
// heat exchanger goes without the data list, and the last two parts have no output kinds at all.
TEST(Ausgabearten, EveryPartOffersItsKindsInTheirOrder) {
    const QList<A> voll{
        A::DRUCKVORSCHAU_DATENBLATT, A::DRUCKVORSCHAU_DATENLISTE, A::KURZUEBERSICHT, A::TEXTFORMAT, A::GAEB,
        A::ZEICHNUNGSUEBERSICHT};
    const std::pair<t_enumProgrammteil, QList<A>> faelle[] = {
        {HEIZUNGSANLAGE, voll + QList<A>{A::DXF}},
        {WAERMEUEBERTRAGER,
         {A::DRUCKVORSCHAU_DATENBLATT, A::KURZUEBERSICHT, A::TEXTFORMAT, A::GAEB, A::ZEICHNUNGSUEBERSICHT}},
        {KALTWASSERNETZ, voll},
        {ERDWAERMEQUELLE, voll},
        {WASSERERWAERMER, voll},
        {SYSTEMKREIS, voll},
        {SOLARANLAGE, voll},
        {DRUCKERHOEHUNG, voll},
        {NUR_ENTGASUNG, voll},
        {SCHNELLAUSLEGUNG, voll},
        {AUSWAHL, {}},
        {PROJEKTVERWALTUNG, {}},
    };
    for (const auto& [teil, arten] : faelle)
        EXPECT_EQ(ausgabearten(teil), arten) << int(teil);
}

// Drives the output page without a real dialog or program start. A test puts its answers into
// dateiAntwort, textAntwort and the dialog stub, picks an entry, clicks, and then reads what was
// recorded: the suggested names, the filter, the opened files and the messages.
class AusgabeSeite : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        TQuiranProjekt* p = tools->getProjektverwaltung();
        p->setProjektnummer(QStringLiteral("A_B_C_1"));
        p->setBezeichnung(QStringLiteral("Schule Nord"));
        p->setBearbeiter(QStringLiteral("Meier"));
        p->setDatum(QStringLiteral("12.12.2026"));
        // The three hooks are set outside the fixture and capture it, so TearDown has to empty
        // them again. An empty dateiAntwort stands for a cancelled file dialog.
        setDateiDialog([this](QWidget*, const QString&, const QString& vorschlag, const QString& filter) {
            vorschlaege << vorschlag;
            filter_ = filter;
            return dateiAntwort;
        });
        setTextDialog([this](QWidget*, const QString&, const QString&, QString& text) {
            text = textAntwort;
            return textOk;
        });
        setShellOeffner([this](const QUrl& ziel, const QString&, const QString&) {
            geoeffnet << ziel.toLocalFile();
            return 42;
        });
        registriereAusgabe();
    }
    void TearDown() override {
        // The page goes while the hooks and tools still exist; the base is torn down last.
        seite.reset();
        setDateiDialog({});
        setTextDialog({});
        setShellOeffner(nullptr);
        entferneSeitenFabriken();
        AusdruckTest::TearDown();
    }

    // The heating plant's output page, computed as the navigation computes it on entry.
    TfrmMainAusgabe* heizungsseite() {
        const TProgrammteilInfo* info = programmteilInfo(HEIZUNGSANLAGE);
        // The output page is the last row of its part. It has no parent, so seite owns it, and a
        // second call destroys the page from the first: pointers kept from before are then
        // invalid.
        seite.reset(erzeugeSeite(HEIZUNGSANLAGE, int(info->seiten.size()) - 1, nullptr));
        auto* s = qobject_cast<TfrmMainAusgabe*>(seite.get());
        EXPECT_TRUE(s);
        s->resize(466, 560);
        s->aktualisiere();
        s->berechneErgebnis();
        return s;
    }
    void waehle(TfrmMainAusgabe* s, int index) {
        // Stops a negative index, with which setCurrentIndex() would clear the selection. The
        // assertion leaves this helper alone; the calling test goes on.
        ASSERT_GE(index, 0);
        s->cboAusgabe->setCurrentIndex(index);
    }
    // Joins kind and text of each recorded dialog, giving for example "information: Datei
    // gespeichert.", so that one comparison covers the kind, the wording and the order.
    QStringList meldungen() const {
        QStringList res;
        for (const auto& [art, text] : umgebung.dialoge->aufrufe)
            res << art + QStringLiteral(": ") + text;
        return res;
    }

    std::unique_ptr<TQuiranStandardForm> seite;
    QStringList vorschlaege;
    QString filter_;
    QString dateiAntwort;
    QString textAntwort;
    bool textOk = true;
    QStringList geoeffnet;
    QTemporaryDir dir;
};

// Builds a page for each table row that names the output class, and checks that the page knows its
// part. A page of another class would come back as null from the cast.
TEST_F(AusgabeSeite, EveryOutputRowOfEveryPartGetsTheOutputPage) {
    int zeilen = 0;
    for (const TProgrammteilInfo& info : programmteilTabelle())
        for (int z = 0; z < info.seiten.size(); ++z)
            if (info.seiten.at(z).klasse == QLatin1String("TfrmMainAusgabe")) {
                std::unique_ptr<TQuiranStandardForm> s(erzeugeSeite(info.teil, z, nullptr));
                auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(s.get());
                ASSERT_TRUE(ausgabe) << int(info.teil);
                EXPECT_EQ(ausgabe->getProgrammteil(), info.teil);
                ++zeilen;
            }
    // Ten matches the parts with a non-empty list in the first test: twelve cases less AUSWAHL and
    // PROJEKTVERWALTUNG. The count also keeps the loop from passing without having found a row.
    EXPECT_EQ(zeilen, 10);
}

TEST_F(AusgabeSeite, AHeatingPlantWithAResultOffersSevenKindsAndNoneWithoutOne) {
    // Without input there is nothing to compute. The same page is computed again after anlage(),
    // which shows that the combo box and the button follow berechneErgebnis() and need no new
    // page.
    tools->inputHeizungsanlage.reset();
    TfrmMainAusgabe* s = heizungsseite();
    EXPECT_FALSE(s->isErgebnisVorhanden());
    EXPECT_EQ(s->cboAusgabe->count(), 0);
    EXPECT_FALSE(s->cboAusgabe->isEnabled());
    EXPECT_FALSE(s->btnAusgeben->isEnabled());

    anlage();
    s->berechneErgebnis();
    ASSERT_TRUE(s->isErgebnisVorhanden());
    QStringList eintraege;
    for (int i = 0; i < s->cboAusgabe->count(); ++i)
        eintraege << s->cboAusgabe->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"Druckvorschau Datenblatt u. LV", "Druckvorschau Datenliste u. LV",
                                      "Kurzübersicht", "Ausgabe im Textformat", "GAEB-Datei",
                                      "Zeichnungsübersicht", "Zeichnung im DXF-Format"}));
    EXPECT_EQ(s->cboAusgabe->currentIndex(), 0);
    EXPECT_TRUE(s->btnAusgeben->isEnabled());
    EXPECT_EQ(s->cboDXF, 6);
    // The project header is the project's.
    EXPECT_EQ(s->frmProjekt->edtProjektnummer->text(), QStringLiteral("A_B_C_1"));
    EXPECT_EQ(s->ermittleAusgabeOptionen().bezeichnung, QStringLiteral("Schule Nord"));
}

// One role, one name in each language: the project data on the output page, its help, the options and
// every document call the person in charge alike; the tender's column of ten characters shortens the name.
TEST_F(AusgabeSeite, TheProjectDataItsHelpTheOptionsAndTheDocumentsNameThePersonInChargeAlike) {
    anlage();
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    // The language belongs to tools and not to the page, so the earlier one is kept and set again
    // after the loop.
    const t_SpracheZuID vorher = sprachen->getSprache();
    const struct {
        int sprache; // in quiranSprachen()
        const char* name;
    } faelle[] = {{1, "Sachbearbeiter"}, {2, "Person in charge"}, {3, "Zpracovatel"}};
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        const QString name = QString::fromUtf8(f.name);
        SCOPED_TRACE(f.name);
        TfrmMainHilfetext hilfe;
        // The navigation is given the address of an object of this round, which is why it is set
        // to null before the round ends.
        navigationsAnbindung().hilfe = &hilfe;
        TfrmMainAusgabe* s = heizungsseite();
        ASSERT_TRUE(s->frmProjekt);
        EXPECT_EQ(s->frmProjekt->lblBearbeiter->text(), name);
        // A made-up enter event stands for the mouse moving onto the field, which brings up its
        // help text.
        QEvent hinein(QEvent::Enter);
        QCoreApplication::sendEvent(s->frmProjekt->edtBearbeiter, &hinein);
        const QString hilfetext = hilfe.getAngezeigterText();
        EXPECT_TRUE(hilfetext.startsWith(name + QStringLiteral(": "))) << hilfetext.toStdString();
        // The title is cut off first; otherwise the name in it would satisfy the search and the
        // text after it could use another word.
        EXPECT_TRUE(hilfetext.mid(name.size()).contains(name, Qt::CaseInsensitive))
            << hilfetext.toStdString();
        {
            // Built on the stack with the page handed in, so the inner block ends the form before
            // the next round replaces the page.
            TfrmMainEinstellungen optionen(s);
            optionen.FormCreate();
            const auto* label = optionen.findChild<QLabel*>(QStringLiteral("lblSachbearbeiter"));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), name);
        }

        const t_AusdruckOptionen o = s->ermittleAusgabeOptionen();
        ASSERT_EQ(o.sachbearbeiter, QStringLiteral("Meier"));
        TAusdruckXML x(tools, HEIZUNGSANLAGE, false, o);
        EXPECT_EQ(x.Content().header.sachbearbeiter.translation, name + u':');
        EXPECT_EQ(TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, o).getLines().filter(name + u':').size(),
                  1);
        // The tender's label: each of its words (points and colon left out) begins a word of the name.
        const t_GaebInhalt gaeb =
            TQuiranGaeb(tools, o, true, QDateTime(QDate(2026, 3, 9), QTime(14, 30)))
                .erstelleInhalt(tools->getHeizungsanlage()->aktuelleArtikelliste(false), HEIZUNGSANLAGE);
        ASSERT_TRUE(gaeb.ok()) << gaeb.fehler.toStdString();
        const QStringList zeilen = gaeb.text.split(QStringLiteral("\r\n")).filter(QStringLiteral("Meier"));
        ASSERT_EQ(zeilen.size(), 1);
        const qsizetype doppelpunkt = zeilen.first().indexOf(u':');
        // Two characters stand before the label, so the colon must come later than index 2 for the
        // label to have any text.
        ASSERT_GT(doppelpunkt, 2);
        static const QRegularExpression trenner(QStringLiteral("[\\s.]+"));
        const QStringList woerter = name.split(u' ');
        // With the name "Person in charge" a piece "Pers" passes through "Person" and "ch" through
        // "charge", while a piece that begins none of the three words fails.
        for (const QString& kurz : zeilen.first().mid(2, doppelpunkt - 2).split(trenner, Qt::SkipEmptyParts))
            EXPECT_TRUE(std::any_of(woerter.cbegin(), woerter.cend(), [&kurz](const QString& w) {
                return w.startsWith(kurz, Qt::CaseInsensitive);
            })) << zeilen.first().toStdString();
        navigationsAnbindung().hilfe = nullptr;
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), vorher);
}

TEST_F(AusgabeSeite, OptionsFollowScopeLayoutPricesAndRegion) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    EXPECT_EQ(s->cboUmfang->currentIndex(), 2);
    struct t_Umfang {
        int index;
        bool kurz, lang, dimension;
    };
    // Index 0 asks for the short text, 1 adds the dimension text, and 2 has the long text with the
    // dimension text in place of the short one.
    for (const t_Umfang& u :
         {t_Umfang{0, true, false, false}, t_Umfang{1, true, false, true}, t_Umfang{2, false, true, true}}) {
        s->cboUmfang->setCurrentIndex(u.index);
        const t_AusdruckOptionen o = s->ermittleAusgabeOptionen();
        EXPECT_EQ(o.kurztext, u.kurz) << u.index;
        EXPECT_EQ(o.langtext, u.lang) << u.index;
        EXPECT_EQ(o.dimensionstext, u.dimension) << u.index;
    }
    waehle(s, s->cboAusdruck);
    EXPECT_TRUE(s->ermittleAusgabeOptionen().ausdruckAlt);
    waehle(s, s->cboAusdruckAlternativ);
    EXPECT_FALSE(s->ermittleAusgabeOptionen().ausdruckAlt);
    EXPECT_TRUE(s->ermittleAusgabeOptionen().preise);

    region(CZECHIA);
    // The open page takes up the new region here. The box stays checked while hidden, so the
    // missing prices must come from the region and not from the tick; isHidden() works even if the
    // page itself is not on the screen.
    s->initTranslation();
    EXPECT_TRUE(s->chkPreise->isHidden());
    EXPECT_TRUE(s->chkPreise->isChecked());
    EXPECT_FALSE(s->ermittleAusgabeOptionen().preise);
}

TEST_F(AusgabeSeite, BothPrintPreviewEntriesShowThePrintoutInTheirLayout) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    // The cast holds because the AusdruckTest constructor set up a factory that makes a
    // TQuiranAusdruckDaten.
    auto* druck = static_cast<TQuiranAusdruckDaten*>(tools->getDruck());
    ASSERT_TRUE(druck);
    const std::pair<int, bool> eintraege[] = {{s->cboAusdruck, true}, {s->cboAusdruckAlternativ, false}};
    for (const auto& [index, datenblatt] : eintraege) {
        umgebung.dialoge->aufrufe.clear();
        waehle(s, index);
        s->btnAusgeben->click();
        EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty()) << meldungen().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(druck->gui());
        EXPECT_TRUE(druck->gui()->form()->isVisible());
        EXPECT_GE(druck->seiten().size(), 2u);
        const TRecPrint& c = druck->inhalt()->Content();
        // The two layouts fill different parts of the content: the datasheet fills heizungsanlage2
        // and leaves heizungsanlage1 empty, the data list the other way round. Checking both shows
        // that the second preview did not keep the first one's content.
        EXPECT_EQ(c.heizungsanlage2.headline.text.value.isEmpty(), !datenblatt);
        EXPECT_EQ(c.heizungsanlage1.content1.isEmpty(), datenblatt);
        EXPECT_EQ(c.header.projektnr.value, QStringLiteral("A_B_C_1"));
    }
}

TEST_F(AusgabeSeite, TheDxfDrawingAsksForFileAndLegendAndAFailureClaimsNothing) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    QStringList geschrieben;
    bool erfolg = true;
    // Takes the place of the drawing: it notes the file name and the legend choice, and returns
    // erfolg, which the test changes later through the reference.
    s->zeichneDXF = [&](const QString& datei, bool mitLegende) {
        geschrieben << datei +
                           (mitLegende ? QStringLiteral(" mit Legende") : QStringLiteral(" ohne Legende"));
        return erfolg;
    };
    waehle(s, s->cboDXF);

    // Yes to leaving out the legend; the name gets its extension.
    dateiAntwort = dir.filePath(QStringLiteral("plan"));
    umgebung.dialoge->antworten({mrYes});
    s->btnAusgeben->click();
    EXPECT_EQ(geschrieben, QStringList{dir.filePath(QStringLiteral("plan.dxf")) + " ohne Legende"});
    EXPECT_TRUE(vorschlaege.constLast().endsWith(QStringLiteral("/A_B_C_1 Heizungsanlage.dxf")));
    EXPECT_EQ(filter_, QStringLiteral("CAD-Zeichnung (*.dxf)"));
    EXPECT_EQ(meldungen().constLast(), QStringLiteral("information: Datei gespeichert."));

    // A failed drawing has told the user itself: the page adds nothing.
    umgebung.dialoge->aufrufe.clear();
    erfolg = false;
    // The extension is recognised in capitals, so the name stays "plan2.DXF" and gets no second
    // one.
    dateiAntwort = dir.filePath(QStringLiteral("plan2.DXF"));
    umgebung.dialoge->antworten({mrNo});
    s->btnAusgeben->click();
    EXPECT_EQ(geschrieben.constLast(), dir.filePath(QStringLiteral("plan2.DXF")) + " mit Legende");
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).first, QStringLiteral("bestaetigung"));

    // An existing file is kept unless the user agrees; a cancelled dialog ends silently.
    QFile alt(dir.filePath(QStringLiteral("alt.dxf")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    dateiAntwort = alt.fileName();
    umgebung.dialoge->aufrufe.clear();
    // The refusal answers the overwrite question. One recorded message shows that the legend was
    // not asked about any more, and the count of two that nothing was drawn.
    umgebung.dialoge->antworten({mrNo});
    s->btnAusgeben->click();
    EXPECT_EQ(geschrieben.size(), 2);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(QStringLiteral("bestaetigung: Datei existiert bereits.")))
        << meldungen().first().toStdString();
    dateiAntwort.clear();
    s->btnAusgeben->click();
    EXPECT_EQ(geschrieben.size(), 2);
}

// The save dialog starts in the folder the last output file went to, across outputs and kinds; a
// cancelled dialog forgets nothing, and a folder that is gone gives way to the project's or save folder.
TEST_F(AusgabeSeite, TheSaveDialogStartsInTheFolderLastWrittenTo) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    s->zeichneDXF = [](const QString&, bool) { return true; };
    const QString ablage = dir.filePath(QStringLiteral("Ablage"));
    const QString anderswo = dir.filePath(QStringLiteral("Anderswo"));
    ASSERT_TRUE(QDir().mkpath(ablage) && QDir().mkpath(anderswo));
    const QString ausgangsordner = QDir::cleanPath(tools->getPathToSaveFolder());
    // Each start is the folder of the last confirmed answer: the first dialog opens in the save
    // folder, the second in Ablage, the third in Anderswo. The third is cancelled, so the fourth
    // opens in Anderswo again.
    const struct {
        QString antwort; // empty: cancelled
        QString start;
    } schritte[] = {
        {ablage + QStringLiteral("/plan"), ausgangsordner},
        {anderswo + QStringLiteral("/plan"), ablage},
        {QString(), anderswo},
        {ablage + QStringLiteral("/plan3"), anderswo},
    };
    for (const auto& schritt : schritte) {
        waehle(s, s->cboDXF);
        dateiAntwort = schritt.antwort;
        umgebung.dialoge->antworten({mrYes});
        s->btnAusgeben->click();
        ASSERT_FALSE(vorschlaege.isEmpty());
        EXPECT_EQ(QFileInfo(vorschlaege.constLast()).absolutePath(), QDir::cleanPath(schritt.start))
            << schritt.antwort.toStdString();
        EXPECT_TRUE(vorschlaege.constLast().endsWith(QStringLiteral("/A_B_C_1 Heizungsanlage.dxf")));
    }
    // The text report starts where the drawing went.
    waehle(s, s->cboTextformat);
    // Cancelled, so the remembered folder is still Ablage when it is removed below and the next
    // dialog has to fall back.
    dateiAntwort.clear();
    s->btnAusgeben->click();
    EXPECT_EQ(QFileInfo(vorschlaege.constLast()).absolutePath(), ablage);
    ASSERT_TRUE(QDir(ablage).removeRecursively());
    s->btnAusgeben->click();
    EXPECT_EQ(QFileInfo(vorschlaege.constLast()).absolutePath(), QDir::cleanPath(ausgangsordner));
}

TEST_F(AusgabeSeite, TheDrawingOverviewIsWrittenAndOpened) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    waehle(s, s->cboZeichnungsuebersicht);
    dateiAntwort = dir.filePath(QStringLiteral("uebersicht"));
    s->btnAusgeben->click();
    const QString datei = dir.filePath(QStringLiteral("uebersicht.htm"));
    ASSERT_FALSE(vorschlaege.isEmpty());
    EXPECT_TRUE(vorschlaege.constLast().endsWith(QStringLiteral("/A_B_C_1 Heizungsanlage.htm")));
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(geoeffnet, QStringList{datei});
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty()) << meldungen().join('\n').toStdString();

    // A file that cannot be written is reported and nothing is opened.
    geoeffnet.clear();
    // The path leads through a plain file as if it were a folder, so writing must fail.
    dateiAntwort = datei + QStringLiteral("/darunter.htm");
    s->btnAusgeben->click();
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).first, QStringLiteral("fehler"));
}

TEST_F(AusgabeSeite, TheTextReportIsWrittenInTheUsersFormatAndOpened) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    t_QuiranTextformat format{60, 0};
    tools->getSpracheinstellungen()->checkTextformat(format, true);
    waehle(s, s->cboTextformat);
    dateiAntwort = dir.filePath(QStringLiteral("bericht"));
    s->btnAusgeben->click();
    const QString datei = dir.filePath(QStringLiteral("bericht.txt"));
    EXPECT_EQ(filter_, QStringLiteral("Text-Datei (*.txt)"));
    EXPECT_TRUE(vorschlaege.constLast().endsWith(QStringLiteral("/A_B_C_1 Heizungsanlage.txt")));
    EXPECT_EQ(geoeffnet, QStringList{datei});
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty()) << meldungen().join('\n').toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The first two bytes are stepped over as the byte order mark, and the rest is halved because
    // a UTF-16 unit takes two bytes: 202 bytes give 100 units.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    const QStringList zeilen = text.split(QStringLiteral("\r\n"));
    ASSERT_GT(zeilen.size(), 50);
    // The width of 60 chosen above shows as padding: the line is filled with blanks up to 60
    // characters. Index 1 is reached after the size check.
    EXPECT_EQ(zeilen.at(1), QStringLiteral("Projektnummer:      A_B_C_1").leftJustified(60));
    EXPECT_FALSE(zeilen.filter(QStringLiteral("Daten der Heizungsanlage")).isEmpty());

    // A file that cannot be written is reported with its name and nothing is opened.
    geoeffnet.clear();
    dateiAntwort = datei + QStringLiteral("/darunter.txt");
    s->btnAusgeben->click();
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).first, QStringLiteral("fehler"));
    EXPECT_TRUE(umgebung.dialoge->aufrufe.at(0).second.contains(dateiAntwort));
}

TEST_F(AusgabeSeite, TheGaebEntryExportsTheOwnArticlesAndTheOverviewOpens) {
    anlage();
    TfrmMainAusgabe* s = heizungsseite();
    s->chkNurQuiranArtikel->setChecked(false);
    QStringList filter;
    // This hook captures locals of the test, so it is emptied right after the click; TearDown does
    // not do it. Returning v keeps the preselected filter, and the name "tender" ends up as
    // "tender.d82".
    setDateiFilterDialog([&](QWidget*, const QString&, const QString&, const QStringList& f, int v) {
        filter = f;
        return t_Dateiwahl{dir.filePath(QStringLiteral("tender")), v};
    });
    waehle(s, s->cboGaeb);
    s->btnAusgeben->click();
    setDateiFilterDialog({});
    EXPECT_EQ(filter.size(), 2);
    QFile f(dir.filePath(QStringLiteral("tender.d82")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("00        82L"));
    EXPECT_EQ(meldungen(), QStringList{"information: GAEB erfolgreich gespeichert."});

    // The overview is modal: the test closes it with OK once it shows.
    bool gesehen = false;
    // Queued before the click, because click() does not return while the modal form is open; the
    // timer fires in that form's event loop. If the form never shows, gesehen stays false.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmMainKurzuebersicht*>(w); d && d->isVisible()) {
                gesehen = d->anzahlZeilen() > 27;
                d->getBtnOK()->click();
            }
    });
    waehle(s, s->cboKurzuebersicht);
    s->btnAusgeben->click();
    EXPECT_TRUE(gesehen);
}

class AusgabePelm : public AusgabeSeite {
protected:
    void SetUp() override {
        AusgabeSeite::SetUp();
        // Set before a page is built, as the button for the offer database depends on it.
        tools->pelmVersion = true;
        db = tools->getDBAccess();
        // The offer whose number the tests type in; the store looks it up and refuses a number it
        // does not find.
        const auto angebot =
            zeilen(QStringLiteral("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES (?) "
                                  "RETURNING \"Angebots_ID\""),
                   {QStringLiteral("4711")});
        ASSERT_EQ(angebot.size(), 1);
        anlage();
    }
    // Runs on the connection of the database access under test, and returns rows by column name.
    // Values are bound to the question marks; statements that yield no rows, such as DROP TABLE,
    // go through it as well.
    QList<QVariantMap> zeilen(const QString& sql, const QVariantList& werte = {}) {
        return pelmZeilen(db->pelm().verbindung(), sql, werte);
    }
    qsizetype anzahl(const char* tabelle) {
        return zeilen(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(tabelle))).size();
    }
    TQuiranDatabaseAccess* db = nullptr;
};

TEST_F(AusgabePelm, TheStoreWritesHeaderArticlesAndRecordUnderTheRealProjectNumber) {
    TfrmMainAusgabe* s = heizungsseite();
    ASSERT_FALSE(s->bbnPelm->isHidden());
    ASSERT_TRUE(s->bbnPelm->isEnabled());
    // The offer number typed in finds the offer; the stored header must still have the project
    // number A_B_C_1.
    textAntwort = QStringLiteral("4711");
    umgebung.dialoge->antworten({mrYes, mrNo});
    s->bbnPelm->click();
    EXPECT_EQ(meldungen().constLast(), QStringLiteral("information: Erfolgreich eingetragen!"));
    const auto kopf = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\""));
    ASSERT_EQ(kopf.size(), 1);
    EXPECT_EQ(kopf[0]["Projektnummer"].toString(), QStringLiteral("A_B_C_1"));
    EXPECT_EQ(kopf[0]["Projektbezeichnung"].toString(), QStringLiteral("Schule Nord"));
    EXPECT_EQ(anzahl("Quiran_Heizungsanlage"), 1);
    EXPECT_GT(anzahl("AG_Angebotspositionen"), 1);
}

TEST_F(AusgabePelm, AFailingPartRecordUndoesTheWholeStoreAndSaysSo) {
    // The missing table makes the plant's record fail. The empty position and header tables at the
    // end show that nothing of the store is left behind.
    zeilen(QStringLiteral("DROP TABLE \"Quiran_Heizungsanlage\""));
    TfrmMainAusgabe* s = heizungsseite();
    textAntwort = QStringLiteral("4711");
    umgebung.dialoge->antworten({mrYes, mrYes});
    s->bbnPelm->click();
    const QString letzte = meldungen().constLast();
    EXPECT_TRUE(letzte.startsWith(QStringLiteral("fehler: Konnte nicht in DB speichern:")))
        << letzte.toStdString();
    EXPECT_FALSE(meldungen().join('\n').contains(QStringLiteral("Erfolgreich")));
    EXPECT_EQ(anzahl("AG_Angebotspositionen"), 0);
    EXPECT_EQ(anzahl("Quiran_Kopfdaten"), 0);
}

TEST_F(AusgabePelm, AnUnknownOrEmptyOfferNumberStoresNothing) {
    TfrmMainAusgabe* s = heizungsseite();
    textAntwort = QStringLiteral("9999");
    umgebung.dialoge->antworten({mrYes, mrNo});
    s->bbnPelm->click();
    EXPECT_EQ(meldungen().constLast(), QStringLiteral("fehler: ID in Datenbank nicht gefunden!"));

    // Blanks count as empty. The exact list of two messages also shows that the second question is
    // not reached without a number.
    for (const char* leer : {"", "   "}) {
        umgebung.dialoge->aufrufe.clear();
        textAntwort = QString::fromLatin1(leer);
        umgebung.dialoge->antworten({mrYes});
        s->bbnPelm->click();
        EXPECT_EQ(meldungen(), (QStringList{"bestaetigung: Sollen die Daten an PELM übermittelt werden?",
                                            "fehler: Ohne Angebots-ID werden keine Daten übermittelt."}));
    }
    // Cancelling any question ends without a word.
    umgebung.dialoge->aufrufe.clear();
    textAntwort = QStringLiteral("4711");
    // The second question is cancelled: the two recorded dialogs are the two questions, with no
    // message after them.
    umgebung.dialoge->antworten({mrYes, mrCancel});
    s->bbnPelm->click();
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(anzahl("AG_Angebotspositionen"), 0);
}

TEST_F(AusgabeSeite, TheOfferButtonIsShownOnlyInTheOfferDatabaseMode) {
    anlage();
    EXPECT_TRUE(heizungsseite()->bbnPelm->isHidden());
    tools->pelmVersion = true;
    EXPECT_FALSE(heizungsseite()->bbnPelm->isHidden());
    // The quick sizing's page goes without the button even in that mode, which is still on here.
    // Row 3 must be its output page, as the cast in the next line needs.
    seite.reset(erzeugeSeite(SCHNELLAUSLEGUNG, 3, nullptr));
    EXPECT_TRUE(qobject_cast<TfrmMainAusgabe*>(seite.get())->bbnPelm->isHidden());
}

} // namespace
