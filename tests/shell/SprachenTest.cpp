/*
 * Runs the program once for each of three languages and checks that the texts a user can read come
 * from that language's rows in the text table. Each case of the test opens some pages or a dialog
 * and collects the shown texts with the place they were found; pruefe then strikes the known texts
 * out and fails on a letter that is left. SetUp sets the factories and locales before it starts
 * the services and builds the frame, and TearDown takes these process-wide settings back for the
 * next language. On some pages the layout is checked as well.
 */
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranAdminTextID.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainEinstellungen.h"
#include "shell/wndQuiranMainFachberater.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainImpressum.h"
#include "shell/wndQuiranMainRadGridTable.h"
#include "shell/wndQuiranMainServiceBerater.h"
#include "shell/wndQuiranMainWait.h"
#include "shell/wndQuiranProjektverwaltungElement.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct TSprache {
    const char* name;
    QLocale locale;
    int tabelle; // the language number of the text table
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const TSprache& s, std::ostream* os) {
    *os << s.name;
}

// wo serves only the failure message: it tells on which page and in which widget the text stood.
struct TGezeigt {
    QString text;
    QString wo;
};

// Everything a user reads in w and below: label and button captions, the captions the navigation
// panels paint, the text of picture buttons, page titles and headlines. Typed values and folder paths are
// not texts.
void sammle(QWidget* w, const QString& wo, QList<TGezeigt>& out, bool auchVerborgen = false) {
    // findChildren returns descendants only, so w is put in front to have its own title and
    // headline read too.
    QList<QWidget*> alle = w->findChildren<QWidget*>();
    alle.prepend(w);
    for (QWidget* x : alle) {
        // isVisible needs the whole parent chain to be on screen. isVisibleTo(w) asks only whether
        // x would show if w did, which lets a page be read while it is itself hidden.
        if (x != w && !(auchVerborgen ? x->isVisibleTo(w) : x->isVisible()))
            continue;
        const QString name = wo + QLatin1Char('/') + x->objectName();
        // A folder's path is the user's data.
        if (x->property(PFAD_EIGENSCHAFT).toBool())
            continue;
        // A label that carries a picture has no caption of its own, so its accessible name is read
        // instead. The casts form one chain, so a widget is recorded under the first type that
        // fits.
        if (auto* l = qobject_cast<QLabel*>(x))
            out.append({l->pixmap().isNull() ? l->text() : l->accessibleName(), name});
        else if (auto* b = qobject_cast<QAbstractButton*>(x))
            out.append({b->text(), name});
        else if (auto* p = qobject_cast<TNaviPanel*>(x))
            out.append({p->getCaption(), name});
        else if (auto* s = qobject_cast<TQuiranStandardForm*>(x)) {
            out.append({s->windowTitle(), name});
            out.append({s->getHeadline(), name});
        }
    }
}

// A caption that runs into the input beside it is cut off; every label keeps clear of its inputs.
void pruefeAbstand(QWidget* seite, const QString& wo) {
    // Works only on what is shown at the moment of the call, so the page must already be open and
    // laid out.
    for (auto* l : seite->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        // geometry() is relative to the parent, so only siblings of the label can be compared with
        // it.
        for (auto* e : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QLineEdit*>(e) || qobject_cast<QPlainTextEdit*>(e)) && e->isVisible()) {
                // The whole label rectangle counts, not just the painted letters. Touching is
                // allowed: a label at x 0 with width 100 covers 0 to 99 and is clear of a field
                // that starts at 100.
                EXPECT_FALSE(l->geometry().intersects(e->geometry()))
                    << wo.toStdString() << ": \"" << l->text().toStdString() << "\" runs into "
                    << e->objectName().toStdString();
            }
    }
}

// A submenu's caption is recorded before its entries, and wo stays the same at every depth. An
// invisible action is skipped together with its submenu.
void sammleMenue(QMenu* m, const QString& wo, QList<TGezeigt>& out) {
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        out.append({a->text(), wo + QLatin1Char('/') + a->objectName()});
        if (a->menu())
            sammleMenue(a->menu(), wo, out);
    }
}

class Sprachen : public ::testing::TestWithParam<TSprache> {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        // The factory is registered before starteDienste, so the services already find it when
        // they start.
        f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(f));
        TQuiranSpracheinstellungen::setSystemLocale(GetParam().locale);
        // The program runs under the system's locale, which also formats the dates it shows.
        QLocale::setDefault(GetParam().locale);
        tools = env.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        registriereProjektverwaltung();
        rahmen = std::make_unique<TfrmMainGUIRahmen>();
        // The frame has to be really shown, because sammle passes over widgets whose isVisible is
        // false.
        rahmen->show();
        QCoreApplication::processEvents();
        nav = rahmen->getNavigation();

        TQuiranDatabaseAccess db(tools);
        // Rows without a translation are left out: an empty search text matches at every position,
        // and rest would keep inserting blanks at the same place without ever moving on.
        for (const t_QuiranTranslation& t : db.initTranslation(GetParam().tabelle))
            if (!t.uebersetzung.Uebersetzung.isEmpty())
                bekannt.append(t.uebersetzung.Uebersetzung);
        // The product's name and the one file name the menu names stand in every language.
        bekannt << QStringLiteral("Quiran Pro") << QStringLiteral("quiran-unregister");
        // Longest first, so that a short text doesn't break up a longer one. If "Projekt" were
        // struck out before "Projekt sichern", the word "sichern" would be left over and reported.
        std::sort(bekannt.begin(), bekannt.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
    }
    void TearDown() override {
        // The frame goes first, while the factories are still registered. nav points into it and
        // must not be used afterwards.
        rahmen.reset();
        entferneSeitenFabriken();
        setProjektSichernDialog({});
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        QLocale::setDefault(QLocale::c());
    }

    // What is left of a shown text once every text of the language's rows is taken out where it stands
    // as a whole (not inside a longer word); a letter left over belongs to no row of the language.
    QString rest(QString text) const {
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        for (const QString& k : bekannt) {
            qsizetype von = 0;
            // In "Neues Projekt" the text "Projekt" is found at 6 and ends at 13, with a blank
            // before it and nothing after, so it is replaced. In "Projektname" the letter at 7
            // follows directly, so the search moves on to 1 and the text stays.
            while ((von = text.indexOf(k, von)) >= 0) {
                const qsizetype bis = von + k.size();
                const bool anfang = von == 0 || !text.at(von - 1).isLetter();
                const bool ende = bis >= text.size() || !text.at(bis).isLetter();
                // The blank put in keeps the neighbouring words apart; joined together they could
                // hide a match or form a false one.
                if (anfang && ende)
                    text.replace(von, k.size(), QLatin1Char(' '));
                else
                    ++von;
            }
        }
        return text;
    }

    void pruefe(const QList<TGezeigt>& gezeigt) {
        // A case that collected nothing would otherwise pass without having checked a single text.
        ASSERT_FALSE(gezeigt.isEmpty());
        for (const TGezeigt& g : gezeigt) {
            const QString r = rest(g.text);
            // Only letters count, so digits, punctuation and blanks may remain.
            EXPECT_FALSE(std::any_of(r.cbegin(), r.cend(), [](QChar c) { return c.isLetter(); }))
                << GetParam().name << ": \"" << g.text.toStdString() << "\" in " << g.wo.toStdString();
        }
    }

    // The events are processed so that pending show and layout work is done before the caller
    // reads the page.
    void zeige(QWidget* panel) {
        nav->wechsleZuSeite(panel, false, true);
        QCoreApplication::processEvents();
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    std::unique_ptr<TfrmMainGUIRahmen> rahmen;
    TfrmQuiran* nav = nullptr;
    QStringList bekannt;
};

// The program started under a language shows only that language's texts: on the selection page, in
// its menu, on every page of every part, on the project pages, in the save dialog, on the wait page
// and in a question box.
TEST_P(Sprachen, EveryPageAndDialogShowsOnlyTextsOfItsLanguage) {
    // If the program had picked another language, every later comparison would be against the
    // wrong rows.
    ASSERT_EQ(tools->getSpracheinstellungen()->getSprache().sprachKuerzel, GetParam().tabelle);
    // Guards against a table that was hardly filled, where the failures below would say nothing
    // about the pages.
    ASSERT_GT(bekannt.size(), 300);
    // The functions capture by reference and run one after another in the loop below, on the same
    // frame. What one case changes, such as the project number, is still in place for the next.
    const std::pair<const char*, std::function<QList<TGezeigt>()>> faelle[] = {
        {"selection page and menu",
         [&] {
             QList<TGezeigt> g;
             sammle(rahmen.get(), QStringLiteral("Auswahl"), g);
             nav->pumMenuBtnPopup();
             sammleMenue(nav->getMenu(), QStringLiteral("Menue"), g);
             return g;
         }},
        {"pages of every part",
         [&] {
             QList<TGezeigt> g;
             for (const TProgrammteilInfo& teil : programmteilTabelle()) {
                 if (teil.versteckt)
                     continue;
                 nav->navHandleOnClick(nav->getArrNavProgrammteile()[auswahlIndex(teil.teil)].pnlGesamt);
                 for (const t_NaviPanel& e : nav->liste(teil.teil)) {
                     zeige(e.pnlGesamt);
                     // The whole frame is read, not just the page, so texts around the page are
                     // checked in each state too. An entry may have no form; the place is then
                     // left empty.
                     sammle(rahmen.get(), e.frmAnzeige ? e.frmAnzeige->objectName() : QString(), g);
                 }
                 nav->navHandleOnClick(nullptr);
             }
             return g;
         }},
        {"project pages",
         [&] {
             // The number consists of digits only, so it leaves no letter behind where a page
             // shows it.
             tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("4711"));
             bool erlaubnis = false;
             tools->saveProject(erlaubnis, false);
             QList<TGezeigt> g;
             nav->menItemProjektverwaltungClick();
             for (const t_NaviPanel& e : nav->liste(PROJEKTVERWALTUNG)) {
                 zeige(e.pnlGesamt);
                 sammle(rahmen.get(), e.frmAnzeige->objectName(), g);
                 pruefeAbstand(e.frmAnzeige, e.frmAnzeige->objectName());
             }
             return g;
         }},
        {"save dialog",
         [&] {
             QList<TGezeigt> g;
             TfrmProjektverwaltungProjektModal dlg(nav);
             dlg.FormCreate();
             dlg.show();
             QCoreApplication::processEvents();
             g.append({dlg.windowTitle(), QStringLiteral("Sichern")});
             sammle(&dlg, QStringLiteral("Sichern"), g);
             dlg.hide();
             return g;
         }},
        {"settings, imprint, contacts and text search",
         [&] {
             QList<TGezeigt> g;
             // The dialog stays open on return because sammle needs it visible; each one ends with
             // the block that declares it.
             auto zeigeDialog = [&](TQuiranModalForm& d, const QString& wo) {
                 d.FormCreate();
                 d.show();
                 QCoreApplication::processEvents();
                 g.append({d.windowTitle(), wo});
                 g.append({d.getHeadline(), wo});
             };
             {
                 TfrmMainEinstellungen d(nav);
                 zeigeDialog(d, QStringLiteral("Einstellungen"));
                 sammle(&d, QStringLiteral("Einstellungen"), g);
                 pruefeAbstand(&d, QStringLiteral("Einstellungen"));
             }
             {
                 // The contact data are the maker's own; the field names are texts.
                 TfrmMainImpressum d(nav);
                 zeigeDialog(d, QStringLiteral("Impressum"));
                 // A closing colon is what tells a field name from the contact data beside it.
                 for (QLabel* l : d.findChildren<QLabel*>())
                     if (l->isVisible() && l->text().endsWith(QLatin1Char(':')))
                         g.append({l->text(), QStringLiteral("Impressum")});
             }
             {
                 TfrmMainServiceBerater d(nav);
                 zeigeDialog(d, QStringLiteral("Servicepartner"));
                 sammle(&d, QStringLiteral("Servicepartner"), g);
             }
             {
                 TfrmMainFachberater d(nav);
                 zeigeDialog(d, QStringLiteral("Fachberater"));
                 sammle(&d, QStringLiteral("Fachberater"), g);
             }
             {
                 TfrmAdminTextID d(nav);
                 zeigeDialog(d, QStringLiteral("TextID"));
                 sammle(&d, QStringLiteral("TextID"), g);
                 // Column heads and group rows are items of the tree, not widgets, so sammle can't
                 // find them.
                 for (int i = 0; i < 3; ++i)
                     g.append({d.lviResults->headerItem()->text(i), QStringLiteral("TextID/Kopf")});
                 for (int i = 0; i < 2; ++i)
                     g.append({d.gruppe(i)->text(0), QStringLiteral("TextID/Gruppe")});
             }
             return g;
         }},
        {"wait page",
         [&] {
             QList<TGezeigt> g;
             // The page is read without being brought up, hence the last argument, which goes by
             // isVisibleTo.
             sammle(nav->getWaitPage(), QStringLiteral("Warten"), g, true);
             return g;
         }},
        {"question box",
         [&] {
             QList<TGezeigt> g;
             // The question box blocks in its own event loop, so the reading is queued beforehand
             // and runs inside that loop. Closing the box there is what lets the call below
             // return.
             QTimer::singleShot(0, [&] {
                 QWidget* d = QApplication::activeModalWidget();
                 // Without a modal window the list stays empty, and pruefe reports that as a
                 // failure.
                 if (!d)
                     return;
                 g.append({d->windowTitle(), QStringLiteral("Frage")});
                 sammle(d, QStringLiteral("Frage"), g);
                 d->close();
             });
             TQuiranStandardDialogService().zeigeBestaetigung(
                 getLocalizedText(3152, QStringLiteral("Möchten Sie ein neues Projekt anlegen?")), false);
             return g;
         }},
    };
    for (const auto& [name, zeigeFall] : faelle) {
        SCOPED_TRACE(name);
        pruefe(zeigeFall());
    }
}

// The third value is both the row set read by initTranslation and the number the running program
// must report as its language. The names become part of the test names, where GoogleTest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Sprachen,
    ::testing::Values(TSprache{"de", QLocale(QLocale::German, QLocale::Germany), 0},
                      TSprache{"en", QLocale(QLocale::English, QLocale::UnitedStates), 11},
                      TSprache{"cs", QLocale(QLocale::Czech, QLocale::CzechRepublic), 18}),
    [](const ::testing::TestParamInfo<TSprache>& i) { return std::string(i.param.name); });

} // namespace
