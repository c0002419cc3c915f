// The program with every part's pages as a user meets them: a saved project of all parts, each calculated,
// opened again and walked page by page, the help panel on each page, the pictures and the page heights of
// the program window, and a language switch after the results are shown.

#include "ModulSeitenTestSupport.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/HeizungsSeiten.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnis.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnisProdukt.h"
#include "module_pages/wndQuiranWaermeuebertragerGesamtliste.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageSystem.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "output/QuiranAusdruckTeile.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace {

// Every part a user can choose, in the order of the selection list.
const t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE, KALTWASSERNETZ,  WASSERERWAERMER,
                                    SOLARANLAGE,    ERDWAERMEQUELLE, SYSTEMKREIS,
                                    DRUCKERHOEHUNG, NUR_ENTGASUNG,   WAERMEUEBERTRAGER};

// The program's English, for the language switches.
t_SpracheZuID englischeSprache() {
    for (const t_SpracheZuID& sp : quiranSprachen())
        if (sp.windowsID == 9)
            return sp;
    return {};
}

// The scripted answers, but No to every question whether to make a new project: the question still takes
// its turn in the queue, so that the other questions get the answers they are given.
class TNeinZuNeuemProjekt : public TScriptedDialogService {
public:
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override {
        const int antwort = TScriptedDialogService::zeigeBestaetigung(text, neinZuerst);
        return text == getLocalizedText(3152, QStringLiteral("Möchten Sie ein neues Projekt anlegen?"))
                   ? mrNo
                   : antwort;
    }
};

class ModulRundgang : public ModulSeitenTest {
protected:
    void SetUp() override {
        ModulSeitenTest::SetUp();
        // The navigation brings its own help panel.
        navigationsAnbindung().hilfe = nullptr;
        ASSERT_NO_FATAL_FAILURE(eigenerProgrammordner(programm, QStringLiteral(HALVIX_MOTOR_DATEI)));
        entferneSeitenFabriken();
        registriereHeizungsanlageSeiten();
        registriereModulSeiten();
        registriereAusgabe();
    }
    void TearDown() override {
        nav.reset();
        entferneSeitenFabriken();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ModulSeitenTest::TearDown();
    }

    void starteNavigation() {
        // Walking part after part keeps the project: a question closed without an answer would leave
        // the part unentered.
        if (!dynamic_cast<TNeinZuNeuemProjekt*>(umgebung.dialoge)) {
            auto dialoge = std::make_unique<TNeinZuNeuemProjekt>();
            umgebung.dialoge = dialoge.get();
            setDialogService(std::move(dialoge));
        }
        nav = std::make_unique<TfrmQuiran>();
        nav->resize(1022, 736);
        nav->show();
        QCoreApplication::processEvents();
    }
    void betrete(t_enumProgrammteil teil) {
        QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(teil)].pnlGesamt, Qt::LeftButton, {},
                          QPoint(20, 20));
        QCoreApplication::processEvents();
    }
    void weiter() {
        nav->btnNaechsteSeiteClick();
        QCoreApplication::processEvents();
    }
    // A project of every part from the template, each walked once to its output page (so that each holds
    // its calculated result), saved under the number and opened at the program's start; mitDetails: saved
    // with every page's details shown.
    void gespeichertesProjektAllerTeile(const QString& nummer, bool mitDetails = false) {
        starteNavigation();
        umgebung.dialoge->antworten({mrNo});
        for (const t_enumProgrammteil teil : TEILE) {
            betrete(teil);
            ASSERT_EQ(nav->getProgrammteilIndex(), teil) << meldungen().join(u'|').toStdString();
            for (qsizetype i = 1; i < nav->liste(teil).size(); ++i) {
                weiter();
                if (mitDetails)
                    nav->aktuelleSeite()->imgExpertModeClick(true);
            }
        }
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        bool erlaubnis = false;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        // The program starts anew with the project named on its command line.
        nav.reset();
        tools->neuesProjekt();
        tools->setKommandozeile(
            {QStringLiteral("quiran"),
             QDir(tools->getPathToSaveFolder()).filePath(nummer + u'/' + nummer + ".quiran")});
        umgebung.dialoge->aufrufe.clear();
        starteNavigation();
        ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), nummer);
        ASSERT_TRUE(tools->getHeizungsanlage());
    }
    QString seitenName() const {
        const TQuiranStandardForm* s = nav->aktuelleSeite();
        return s ? s->objectName() : QString();
    }
    // Calls pruefe on every page of every part, entered as the user does, part by part and page by page.
    void jedeSeite(const std::function<void()>& pruefe) {
        for (const t_enumProgrammteil teil : TEILE) {
            betrete(teil);
            for (qsizetype i = 0; i < nav->liste(teil).size(); ++i) {
                if (i > 0)
                    weiter();
                SCOPED_TRACE(seitenName().toStdString());
                pruefe();
            }
        }
    }

    // Opens the output kinds of every part in every language; angebot: as the program shows the page when
    // it works with the offer database.
    void pruefeAusgabeListe(bool angebot);

    QTemporaryDir programm;
    std::unique_ptr<TfrmQuiran> nav;
};

// The lowest edge of what the page shows besides its expert strip, which always takes the page's height.
int inhaltsunterkante(const QWidget* seite) {
    int unten = 0;
    for (const QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(seite) && !w->objectName().startsWith(QLatin1String("imgExpert")) &&
            w->geometry().right() >= 0)
            unten = std::max(unten, w->geometry().bottom() + 1);
    return unten;
}

TEST_F(ModulRundgang, VisitingEveryPageOfASavedProjectChangesNothing) {
    for (const bool mitDetails : {false, true}) {
        SCOPED_TRACE(mitDetails ? "saved with the details shown" : "saved as calculated");
        ASSERT_NO_FATAL_FAILURE(gespeichertesProjektAllerTeile(
            mitDetails ? QStringLiteral("Details") : QStringLiteral("Berechnet"), mitDetails));
        ASSERT_FALSE(tools->hatUngesicherteAenderungen());
        // Choosing a part of the project again asks whether to start a new one: no.
        umgebung.dialoge->antworten(QList<int>(std::size(TEILE), mrNo));
        for (const t_enumProgrammteil teil : TEILE) {
            betrete(teil);
            EXPECT_FALSE(tools->hatUngesicherteAenderungen())
                << int(teil) << " " << seitenName().toStdString();
            for (qsizetype i = 1; i < nav->liste(teil).size(); ++i) {
                weiter();
                EXPECT_FALSE(tools->hatUngesicherteAenderungen())
                    << int(teil) << " " << seitenName().toStdString();
            }
        }
        // Closing and a new project ask nothing.
        umgebung.dialoge->aufrufe.clear();
        EXPECT_EQ(nav->frageProjektSichern(), mrNo);
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    }
}

TEST_F(ModulRundgang, EveryPageShowsItsOwnHelpAndScrollsOnlyWhereItsContentDoesNotFit) {
    ASSERT_NO_FATAL_FAILURE(gespeichertesProjektAllerTeile(QStringLiteral("Hilfe")));
    TfrmMainHilfetext* hilfe = navigationsAnbindung().hilfe;
    ASSERT_TRUE(hilfe);
    const auto* bereich = nav->findChild<QScrollArea*>(QStringLiteral("scxAnzeigefeld"));
    ASSERT_TRUE(bereich);
    // The help of a control on the page left, as a user leaves it with the focus in an edit.
    const t_LocalizedString vorher{-999, QStringLiteral("Hilfe der Seite davor")};
    const auto pruefe = [&](t_enumProgrammteil teil) {
        const TQuiranStandardForm* seite = nav->aktuelleSeite();
        ASSERT_TRUE(seite);
        const std::string wo = std::to_string(int(teil)) + " " + seite->objectName().toStdString();
        EXPECT_FALSE(hilfe->getAngezeigterText().contains(vorher.translationDescription)) << wo;
        if (inhaltsunterkante(seite) <= bereich->viewport()->height()) {
            EXPECT_EQ(bereich->verticalScrollBar()->maximum(), 0)
                << wo << ": content to " << inhaltsunterkante(seite) << " of "
                << bereich->viewport()->height();
        }
    };
    for (const t_enumProgrammteil teil : TEILE) {
        hilfe->setHilfetext(vorher, vorher, false);
        betrete(teil);
        pruefe(teil);
        for (qsizetype i = 1; i < nav->liste(teil).size(); ++i) {
            hilfe->setHilfetext(vorher, vorher, false);
            weiter();
            pruefe(teil);
        }
    }
}

TEST_F(ModulRundgang, TheHeatExchangersResultAndItsProductInformationChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(gespeichertesProjektAllerTeile(QStringLiteral("Produkt")));
    betrete(WAERMEUEBERTRAGER);
    weiter();
    auto* s = dynamic_cast<TfrmWaermeuebertragerErgebnis*>(nav->aktuelleSeite());
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->btnProduktinfo->isHidden());
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    bool gezeigt = false;
    beimDialog([&gezeigt](QWidget* d) {
        gezeigt = true;
        static_cast<TQuiranModalForm*>(d)->btnAbbrechenClick();
    });
    s->btnProduktinfo->click();
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
}

// A heat exchanger the user takes from the complete list, which the engine's own calculation does not
// offer, stays chosen through save and reopening: its result page shows it, every page of the reopened
// project leaves it saved, closing asks nothing, and the printout names it.
TEST_F(ModulRundgang, AHeatExchangerTakenFromTheCompleteListStaysThroughSaveAndReopening) {
    ASSERT_NO_FATAL_FAILURE(gespeichertesProjektAllerTeile(QStringLiteral("Liste")));
    betrete(WAERMEUEBERTRAGER);
    weiter();
    auto* s = dynamic_cast<TfrmWaermeuebertragerErgebnis*>(nav->aktuelleSeite());
    ASSERT_TRUE(s);
    const QString vorschlag = s->frmProdukt->lblTypVal->text();
    // The first row outside the result for which the engine gives a unit, selected and taken over.
    QString gewaehlt;
    beimDialog([&](QWidget* w) {
        auto* d = static_cast<TfrmWaermeuebertragerGesamtliste*>(w);
        for (int i = 0; i < d->lviList->topLevelItemCount() && gewaehlt.isEmpty(); ++i) {
            if (d->lviList->topLevelItem(i)->checkState(0) == Qt::Checked)
                continue;
            d->lviList->setCurrentItem(d->lviList->topLevelItem(i));
            if (d->frmProdukt->isVisibleTo(d))
                gewaehlt = d->frmProdukt->lblTypVal->text();
        }
        d->btnOKClick();
    });
    s->btnGesamtliste->click();
    ASSERT_FALSE(gewaehlt.isEmpty());
    ASSERT_NE(gewaehlt, vorschlag);
    ASSERT_EQ(s->frmProdukt->lblTypVal->text(), gewaehlt);
    EXPECT_TRUE(tools->hatUngesicherteAenderungen());
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);

    // The program starts anew with the project.
    nav.reset();
    tools->neuesProjekt();
    tools->setKommandozeile(
        {QStringLiteral("quiran"),
         QDir(tools->getPathToSaveFolder()).filePath(QStringLiteral("Liste/Liste.quiran"))});
    umgebung.dialoge->aufrufe.clear();
    starteNavigation();
    ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Liste"));
    umgebung.dialoge->antworten(QList<int>(std::size(TEILE), mrNo));
    for (const t_enumProgrammteil teil : TEILE) {
        betrete(teil);
        for (qsizetype i = 1; i < nav->liste(teil).size(); ++i) {
            weiter();
            if (auto* e = dynamic_cast<TfrmWaermeuebertragerErgebnis*>(nav->aktuelleSeite())) {
                EXPECT_EQ(e->frmProdukt->lblTypVal->text(), gewaehlt);
                EXPECT_EQ(e->cboResults->currentText(), gewaehlt);
            }
            EXPECT_FALSE(tools->hatUngesicherteAenderungen())
                << int(teil) << " " << seitenName().toStdString();
        }
    }
    const std::optional<t_Ausgabe_Waermeuebertrager> gedruckt =
        TAusdruckTeilQuelle(tools).waermeuebertrager();
    ASSERT_TRUE(gedruckt);
    EXPECT_EQ(gedruckt->bezeichnung, gewaehlt);
    umgebung.dialoge->aufrufe.clear();
    EXPECT_EQ(nav->frageProjektSichern(), mrNo);
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
}

TEST_F(ModulRundgang, TheHeatExchangersPagesShowAPictureOfTheirOwnPart) {
    starteNavigation();
    umgebung.dialoge->antworten({mrNo});
    betrete(WAERMEUEBERTRAGER);
    ASSERT_EQ(nav->getProgrammteilIndex(), WAERMEUEBERTRAGER);
    const QImage eigenes(tools->getPathToImageFolder() + QStringLiteral("pages/waermeuebertrager.bmp"));
    ASSERT_FALSE(eigenes.isNull());
    for (qsizetype i = 0; i < 2; ++i) {
        if (i > 0)
            weiter();
        const QPixmap bild = navigationsAnbindung().imgPagePicture->pixmap();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.toImage().convertToFormat(QImage::Format_RGB32).copy(eigenes.rect()),
                  eigenes.convertToFormat(QImage::Format_RGB32))
            << seitenName().toStdString();
    }
}

TEST_F(ModulRundgang, NoTabCaptionOfAResultPageIsCutInAnyLanguage) {
    starteNavigation();
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sprache->getSprache();
    for (const t_SpracheZuID& sp : quiranSprachen()) {
        if (sp.windowsID < 0)
            continue;
        SCOPED_TRACE(sp.windowsID);
        sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
        nav->aendereSprache(AUSWAHL, false);
        for (const t_enumProgrammteil teil : TEILE) {
            if (teil == WAERMEUEBERTRAGER)
                continue;
            betrete(teil);
            const int ergebnis = int(nav->liste(teil).size()) - 2;
            nav->navHandleOnClick(nav->liste(teil)[ergebnis].pnlGesamt);
            QCoreApplication::processEvents();
            auto* s = dynamic_cast<TfrmHeizungsanlageErgebnisMain*>(nav->aktuelleSeite());
            ASSERT_TRUE(s) << int(teil);
            for (const QLabel* tab :
                 {s->imgTsMagActive, s->imgTsMagInactive, s->imgTsDsActive, s->imgTsDsInactive})
                if (tab->isVisibleTo(s)) {
                    EXPECT_TRUE(tab->toolTip().isEmpty())
                        << int(teil) << ": " << tab->toolTip().toStdString();
                }
        }
    }
    sprache->aendereRegionUndSprache(sprache->getRegion(), vorher);
}

// At the program's size, in every region and language: each tab of each result page fits the view with its
// whole page of accessories, the table's bottom line included, and nothing is left to scroll to.
TEST_F(ModulRundgang, EveryResultTabShowsItsAccessoriesWithTheirBottomLineInTheViewInEveryRegionAndLanguage) {
    starteNavigation();
    const auto* bereich = nav->findChild<QScrollArea*>(QStringLiteral("scxAnzeigefeld"));
    ASSERT_TRUE(bereich);
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sprache->getSprache();
    const t_QuiranRegion vorherRegion = sprache->getRegion();
    const auto pruefe = [&](TfrmHeizungsanlageErgebnisMain* s, TErgebnisTabBasis* tab,
                            const std::string& wo) {
        QCoreApplication::processEvents();
        EXPECT_EQ(bereich->verticalScrollBar()->maximum(), 0) << wo << ": page " << s->height();
        const TfrmMainRadGridTable* tabelle = tab->getTable();
        const QWidget* panel = tabelle->parentWidget();
        if (!panel->isVisibleTo(tab))
            return;
        // The panel holds the whole table, its band's frame line too.
        EXPECT_LE(tabelle->height(), panel->height()) << wo;
        EXPECT_EQ(tabelle->getPnlAddErzeuger()->geometry().bottom(), tabelle->height() - 1) << wo;
        const int unten = tabelle->mapTo(bereich->viewport(), QPoint(0, tabelle->height())).y();
        EXPECT_LE(unten, bereich->viewport()->height()) << wo;
        EXPECT_LE(tab->y() + tab->height(), tab->parentWidget()->height()) << wo;
        const int zeilen = int(TfrmQuiranRadGridElement::elementZeilen(tabelle->getPnlElementlist()).size());
        EXPECT_GE(tab->zeilenProSeite(), 1) << wo;
        EXPECT_EQ(zeilen, std::min(tab->anzahlZubehoer(), tab->zeilenProSeite())) << wo;
    };
    for (const t_QuiranRegion& region : quiranRegionen())
        for (const t_SpracheZuID& sp : quiranSprachen()) {
            if (sp.windowsID < 0)
                continue;
            sprache->aendereRegionUndSprache(region, sp);
            nav->aendereSprache(AUSWAHL, false);
            for (const t_enumProgrammteil teil : TEILE) {
                if (teil == WAERMEUEBERTRAGER)
                    continue;
                betrete(teil);
                const int ergebnis = int(nav->liste(teil).size()) - 2;
                nav->navHandleOnClick(nav->liste(teil)[ergebnis].pnlGesamt);
                QCoreApplication::processEvents();
                auto* s = dynamic_cast<TfrmHeizungsanlageErgebnisMain*>(nav->aktuelleSeite());
                ASSERT_TRUE(s) << int(teil);
                const std::string wo = "region " + std::to_string(int(region.id)) + ", language " +
                                       std::to_string(sp.windowsID) + ", part " + std::to_string(int(teil));
                TErgebnisTabBasis* tabs[] = {s->getTabMAG(),
                                             s->getTabDS() ? static_cast<TErgebnisTabBasis*>(s->getTabDS())
                                                           : s->getTabMAGSaugseitig()};
                if (s->isMagEnabled()) {
                    s->imgTsMagInactiveHoverClick();
                    pruefe(s, tabs[0], wo + " vessel tab");
                }
                if (s->isDsEnabled()) {
                    s->imgTsDsInactiveHoverClick();
                    pruefe(s, tabs[1], wo + " second tab");
                }
            }
        }
    sprache->aendereRegionUndSprache(vorherRegion, vorher);
}

// The list of output kinds opens clear of the window's foot, every entry in sight, on every part in every
// language, while the window reaches down to the screen's edge as the program's window does.
TEST_F(ModulRundgang, TheOutputKindsListOpensClearOfTheWindowsFootWithEveryEntryInSight) {
    // Also with the offer button, which the program shows when it works with the offer database.
    for (const bool angebot : {false, true}) {
        SCOPED_TRACE(angebot ? "with the offer button" : "without the offer button");
        ASSERT_NO_FATAL_FAILURE(pruefeAusgabeListe(angebot));
    }
}

void ModulRundgang::pruefeAusgabeListe(bool angebot) {
    nav.reset();
    tools->pelmVersion = angebot;
    starteNavigation();
    const QRect schirm = nav->screen()->availableGeometry();
    const auto unterkante = [this] { return nav->mapToGlobal(QPoint(0, nav->height() - 1)).y(); };
    nav->move(nav->x(), nav->y() + schirm.bottom() - unterkante());
    QCoreApplication::processEvents();
    const QRect fenster(nav->mapToGlobal(QPoint(0, 0)), nav->size());
    ASSERT_EQ(fenster.bottom(), schirm.bottom());
    const auto* bereich = nav->findChild<QScrollArea*>(QStringLiteral("scxAnzeigefeld"));
    ASSERT_TRUE(bereich);
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sprache->getSprache();
    int geprueft = 0;
    for (const t_SpracheZuID& sp : quiranSprachen()) {
        if (sp.windowsID < 0)
            continue;
        sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
        nav->aendereSprache(AUSWAHL, false);
        for (const t_enumProgrammteil teil : TEILE) {
            betrete(teil);
            nav->navHandleOnClick(nav->liste(teil).constLast().pnlGesamt);
            QCoreApplication::processEvents();
            auto* s = dynamic_cast<TfrmMainAusgabe*>(nav->aktuelleSeite());
            ASSERT_TRUE(s) << int(teil);
            const std::string wo = std::to_string(sp.windowsID) + " part " + std::to_string(int(teil));
            // The page fits the view: nothing of it is below the view's foot.
            EXPECT_EQ(bereich->verticalScrollBar()->maximum(), 0) << wo;
            if (!s->cboAusgabe->isEnabled())
                continue;
            s->cboAusgabe->showPopup();
            QCoreApplication::processEvents();
            const QWidget* liste = s->cboAusgabe->view()->window();
            ASSERT_TRUE(liste->isVisible()) << wo;
            const QRect r = liste->geometry();
            EXPECT_TRUE(fenster.contains(r)) << wo;
            EXPECT_LT(r.bottom(), fenster.bottom()) << wo << ": the list ends on the window's last line";
            const QAbstractItemView* v = s->cboAusgabe->view();
            for (int i = 0; i < s->cboAusgabe->count(); ++i) {
                const QRect eintrag = v->visualRect(v->model()->index(i, 0));
                EXPECT_TRUE(eintrag.top() >= 0 && eintrag.bottom() < v->viewport()->height())
                    << wo << ": " << s->cboAusgabe->itemText(i).toStdString() << " at " << eintrag.top()
                    << " of " << v->viewport()->height();
            }
            s->cboAusgabe->hidePopup();
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 8);
    sprache->aendereRegionUndSprache(sprache->getRegion(), vorher);
    tools->pelmVersion = false;
}

// A language switch shows the page in view again without showing it anew: a list page keeps its rows, in
// the new language, on every part.
TEST_F(ModulRundgang, AListPageKeepsItsRowsThroughALanguageSwitch) {
    starteNavigation();
    umgebung.dialoge->antworten({mrNo});
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID deutsch = sprache->getSprache();
    const t_SpracheZuID englisch = englischeSprache();
    ASSERT_EQ(englisch.windowsID, 9);
    QStringList gesehen;
    for (const t_enumProgrammteil teil : TEILE) {
        betrete(teil);
        for (qsizetype i = 1; i < nav->liste(teil).size(); ++i) {
            weiter();
            auto* s = qobject_cast<TQuiranListenSeite*>(nav->aktuelleSeite());
            if (!s)
                continue;
            SCOPED_TRACE(seitenName().toStdString());
            gesehen << seitenName();
            const auto zeilen = [s] {
                return TfrmQuiranRadGridElement::elementZeilen(s->getTable()->getPnlElementlist());
            };
            const qsizetype vorher = zeilen().size();
            ASSERT_GT(vorher, 0);
            const QString titel = s->getTable()->getLblElemHeadline()->text();
            sprache->aendereRegionUndSprache(sprache->getRegion(), englisch);
            nav->aendereSprache(AUSWAHL, false);
            QCoreApplication::processEvents();
            EXPECT_EQ(nav->aktuelleSeite(), s);
            EXPECT_NE(s->getTable()->getLblElemHeadline()->text(), titel);
            EXPECT_EQ(zeilen().size(), vorher);
            for (const TfrmQuiranRadGridElement* z : zeilen())
                EXPECT_TRUE(z->isVisibleTo(s));
            sprache->aendereRegionUndSprache(sprache->getRegion(), deutsch);
            nav->aendereSprache(AUSWAHL, false);
            EXPECT_EQ(zeilen().size(), vorher);
        }
    }
    // The generators, consumers, chillers, collectors, heat pumps and extraction fields.
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("TfrmHeizungsanlageErzeuger"),
                                    QStringLiteral("TfrmHeizungsanlageSystem"),
                                    QStringLiteral("TfrmKaltwassernetzErzeuger"),
                                    QStringLiteral("TfrmSolaranlageKollektoren"),
                                    QStringLiteral("TfrmErdwaermequelleWaermepumpen"),
                                    QStringLiteral("TfrmErdwaermequelleSystem")}));
    sprache->aendereRegionUndSprache(sprache->getRegion(), deutsch);
}

// The figures of a page's texts written in the other language's number format: a decimal comma in
// English, a decimal point in German (one or two decimals; a date, a version, a material number or a
// thousands group is none).
QStringList fremdeZahlen(const QString& text, bool englisch) {
    static const QRegularExpression komma(QStringLiteral("(?<![\\d.,])-?\\d+,\\d{1,2}(?![\\d.,])"));
    static const QRegularExpression punkt(QStringLiteral("(?<![\\d.,])-?\\d+\\.\\d{1,2}(?![\\d.,])"));
    QStringList res;
    for (const QRegularExpressionMatch& m : (englisch ? komma : punkt).globalMatch(text))
        res << m.captured(0);
    return res;
}

// Every text a page shows: its labels, fields and list entries in view.
QStringList seitenTexte(const QWidget* seite) {
    QStringList texte;
    for (const QLabel* l : seite->findChildren<QLabel*>())
        if (l->isVisibleTo(seite))
            texte << l->text();
    for (const QLineEdit* e : seite->findChildren<QLineEdit*>())
        if (e->isVisibleTo(seite))
            texte << e->text();
    for (const QComboBox* c : seite->findChildren<QComboBox*>())
        if (c->isVisibleTo(seite))
            texte << c->currentText();
    return texte;
}

// As the program's screens follow the language's number format, a language switch writes every figure of
// the page in view anew: no page of any part keeps one in the format of the language before.
TEST_F(ModulRundgang, ALanguageSwitchWritesEveryFigureOfThePageInViewInTheNewFormat) {
    ASSERT_NO_FATAL_FAILURE(gespeichertesProjektAllerTeile(QStringLiteral("Zahlen")));
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const TSprachformatDerBildschirme sprachformat(sprache);
    const t_SpracheZuID deutsch = sprache->getSprache();
    const t_SpracheZuID englisch = englischeSprache();
    ASSERT_EQ(englisch.windowsID, 9);
    int seiten = 0;
    jedeSeite([&] {
        for (const auto& [neu, englischNeu] : {std::pair{englisch, true}, std::pair{deutsch, false}}) {
            sprache->aendereRegionUndSprache(sprache->getRegion(), neu);
            nav->aendereSprache(AUSWAHL, false);
            QCoreApplication::processEvents();
            ASSERT_TRUE(nav->aktuelleSeite());
            for (const QString& text : seitenTexte(nav->aktuelleSeite()))
                EXPECT_EQ(fremdeZahlen(text, englischNeu), QStringList()) << text.toStdString();
        }
        ++seiten;
    });
    EXPECT_GE(seiten, 30);
}

// What the result page shows: every label of the page in view, in order.
QStringList ergebnisTexte(const TQuiranStandardForm* seite) {
    QStringList texte;
    for (const QLabel* l : seite->findChildren<QLabel*>())
        if (l->isVisibleTo(seite) && !l->text().isEmpty())
            texte.append(l->text());
    return texte;
}

TEST_F(ModulRundgang, AfterALanguageSwitchTheResultsShowWhatACalculationInThatLanguageShows) {
    starteNavigation();
    umgebung.dialoge->antworten({mrNo});
    const struct {
        t_enumProgrammteil teil;
        std::function<void(double)> aendere;
    } faelle[] = {
        {HEIZUNGSANLAGE,
         [this](double d) {
             TAusdehnungSystem* s = tools->getHeizungsanlage()->getSystem();
             s->setSonstigerInhalt(s->getSonstigerInhalt() + d);
         }},
        {SOLARANLAGE,
         [this](double d) {
             TSolaranlageSystem* s = tools->getSolaranlage()->getSystem();
             s->setSonstigerInhalt(s->getSonstigerinhalt() + d);
         }},
    };
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    t_SpracheZuID deutsch = sprache->getSprache();
    const t_SpracheZuID englisch = englischeSprache();
    ASSERT_EQ(englisch.windowsID, 9);
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.teil));
        sprache->aendereRegionUndSprache(sprache->getRegion(), deutsch);
        nav->aendereSprache(AUSWAHL, false);
        // The part from the selection list (keeping the project), then its result step.
        const int ergebnis = int(nav->liste(f.teil).size()) - 2;
        const auto zeigeErgebnis = [&] {
            betrete(f.teil);
            nav->navHandleOnClick(nav->liste(f.teil)[ergebnis].pnlGesamt);
            QCoreApplication::processEvents();
            EXPECT_TRUE(nav->aktuelleSeite() && nav->aktuelleSeite()->isErgebnis());
            return ergebnisTexte(nav->aktuelleSeite());
        };
        const QStringList aufDeutsch = zeigeErgebnis();
        ASSERT_FALSE(aufDeutsch.isEmpty());

        sprache->aendereRegionUndSprache(sprache->getRegion(), englisch);
        nav->aendereSprache(AUSWAHL, false);
        const QStringList nachDemWechsel = zeigeErgebnis();
        EXPECT_NE(nachDemWechsel, aufDeutsch);
        // A value changed and changed back calculates the part afresh, in English.
        f.aendere(1.0);
        zeigeErgebnis();
        f.aendere(-1.0);
        EXPECT_EQ(zeigeErgebnis(), nachDemWechsel);
    }
    sprache->aendereRegionUndSprache(sprache->getRegion(), deutsch);
}

// A language switch keeps the page in view, and with it its picture: the page's own sketch or its part's
// product, never the picture of another page.
TEST_F(ModulRundgang, EveryPageKeepsItsPictureThroughALanguageSwitch) {
    starteNavigation();
    umgebung.dialoge->antworten({mrNo});
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID deutsch = sprache->getSprache();
    const t_SpracheZuID englisch = englischeSprache();
    ASSERT_EQ(englisch.windowsID, 9);
    const auto bild = [] {
        return navigationsAnbindung().imgPagePicture->pixmap().toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    jedeSeite([&] {
        TQuiranStandardForm* seite = nav->aktuelleSeite();
        ASSERT_TRUE(seite);
        for (const t_SpracheZuID& sp : {englisch, deutsch}) {
            sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
            nav->aendereSprache(AUSWAHL, false);
            QCoreApplication::processEvents();
            ASSERT_EQ(nav->aktuelleSeite(), seite);
            const QImage nachDemWechsel = bild();
            // What the page draws when it is shown anew in that language.
            seite->drawPageImage();
            EXPECT_TRUE(nachDemWechsel == bild()) << int(nav->getProgrammteilIndex()) << " " << sp.windowsID;
        }
    });
    sprache->aendereRegionUndSprache(sprache->getRegion(), deutsch);
}

// The words that name one plant's things, in German, English and Czech (case-insensitive patterns).
struct t_Anlagenwoerter {
    const char* name;
    const char* deutsch;
    const char* englisch;
    const char* tschechisch;
};
const t_Anlagenwoerter HEIZUNG{"heating plant", "Wärmeerzeuger|Heizungswasser|Heizwasser|Kessel",
                               "heat generator|heating water|boiler", "zdroj\\w* tepla|otopn|kotl|kotel"};
const t_Anlagenwoerter KALTWASSER{"chilled water", "Kältemaschine|Kühlwasser|Kaltwasser",
                                  "chiller|cooling water|chilled water|cold water",
                                  "chladic\\w* stroj|chladicí vod|studené vod"};
const t_Anlagenwoerter ERDWAERME{"geothermal", "Wärmepumpe|\\bSole\\b|Erdwärme",
                                 "heat pump|brine|geothermal|ground circuit",
                                 "tepeln\\w* čerpad|solank|geotermáln|zemní\\w* okruh"};
const t_Anlagenwoerter SOLAR{"solar", "Kollektor|Solar", "collector|solar", "kolektor|solár"};
const t_Anlagenwoerter SYSTEMKREIS_{"system circuit", "Systemkreis", "system circuit", "systémov\\w* okruh"};

// Every help text, caption and hint of the pages that several parts share (temperatures, pressures,
// requirements, result and output pages), in each language, speaks of the part's own plant: no part reads
// of another plant's generators, water or circuit.
TEST_F(ModulRundgang, TheSharedPagesSpeakOfThePartsOwnPlantInEveryLanguage) {
    const struct {
        t_enumProgrammteil teil;
        QList<t_Anlagenwoerter> fremd;
    } faelle[] = {
        {HEIZUNGSANLAGE, {KALTWASSER, ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {SCHNELLAUSLEGUNG, {KALTWASSER, ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {KALTWASSERNETZ, {HEIZUNG, ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {ERDWAERMEQUELLE, {HEIZUNG, KALTWASSER, SOLAR, SYSTEMKREIS_}},
        {SYSTEMKREIS, {HEIZUNG, KALTWASSER, ERDWAERME, SOLAR}},
        {WASSERERWAERMER, {KALTWASSER, ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {SOLARANLAGE, {HEIZUNG, KALTWASSER, ERDWAERME, SYSTEMKREIS_}},
        {DRUCKERHOEHUNG, {HEIZUNG, KALTWASSER, ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {NUR_ENTGASUNG, {ERDWAERME, SOLAR, SYSTEMKREIS_}},
        {WAERMEUEBERTRAGER, {ERDWAERME, SOLAR, SYSTEMKREIS_}},
    };
    // The page classes that more than one part lists.
    QHash<QString, int> teileJeSeite;
    for (const TProgrammteilInfo& info : programmteilTabelle()) {
        QSet<QString> klassen;
        for (const TSeitenZeile& z : info.seiten)
            klassen.insert(z.klasse);
        for (const QString& k : std::as_const(klassen))
            ++teileJeSeite[k];
    }
    starteNavigation();
    umgebung.dialoge->antworten({mrNo});
    TfrmMainHilfetext* hilfe = navigationsAnbindung().hilfe;
    ASSERT_TRUE(hilfe);
    TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
    const t_SpracheZuID vorher = sprache->getSprache();
    QSet<QString> gepruefteSeiten;
    for (const t_SpracheZuID& sp : quiranSprachen()) {
        if (sp.windowsID < 0)
            continue;
        sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
        nav->aendereSprache(AUSWAHL, false);
        for (const auto& f : faelle) {
            if (f.teil == SCHNELLAUSLEGUNG)
                nav->ladeProgrammteil(f.teil, false);
            else
                betrete(f.teil);
            ASSERT_EQ(nav->getProgrammteilIndex(), f.teil) << meldungen().join(u'|').toStdString();
            for (qsizetype i = 0; i < nav->liste(f.teil).size(); ++i) {
                if (i > 0)
                    weiter();
                TQuiranStandardForm* seite = nav->aktuelleSeite();
                ASSERT_TRUE(seite);
                if (teileJeSeite.value(seite->metaObject()->className()) < 2)
                    continue;
                gepruefteSeiten.insert(seite->metaObject()->className());
                // Every row the page has.
                seite->imgExpertModeClick(true);
                QCoreApplication::processEvents();
                QStringList texte;
                for (QWidget* w : seite->findChildren<QWidget*>()) {
                    if (!w->isVisibleTo(seite))
                        continue;
                    if (const auto* l = qobject_cast<QLabel*>(w))
                        texte << l->text();
                    else if (const auto* b = qobject_cast<QAbstractButton*>(w))
                        texte << b->text();
                    zeige(w);
                    texte << hilfe->getAngezeigterText();
                }
                texte.removeAll(QString());
                texte.removeDuplicates();
                for (const t_Anlagenwoerter& woerter : f.fremd) {
                    const char* muster = sp.windowsID == 7   ? woerter.deutsch
                                         : sp.windowsID == 9 ? woerter.englisch
                                                             : woerter.tschechisch;
                    const QRegularExpression fremd(QString::fromUtf8(muster),
                                                   QRegularExpression::CaseInsensitiveOption |
                                                       QRegularExpression::UseUnicodePropertiesOption);
                    for (const QString& t : std::as_const(texte))
                        EXPECT_FALSE(fremd.match(t).hasMatch())
                            << sp.sprachbezeichnung.toStdString() << ", part " << int(f.teil) << ", "
                            << seite->metaObject()->className() << ", words of the " << woerter.name << ": "
                            << t.toStdString();
                }
            }
        }
    }
    sprache->aendereRegionUndSprache(sprache->getRegion(), vorher);
    EXPECT_EQ(gepruefteSeiten, (QSet<QString>{QStringLiteral("TfrmKaltwassernetzTemperaturen"),
                                              QStringLiteral("TfrmHeizungsanlageDruecke"),
                                              QStringLiteral("TfrmHeizungsanlageAnforderungen"),
                                              QStringLiteral("TfrmHeizungsanlageErgebnisMain"),
                                              QStringLiteral("TfrmMainAusgabe")}));
}

} // namespace
