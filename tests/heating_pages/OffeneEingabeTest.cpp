// A value typed into a field and left without Enter is taken, whatever takes the focus away: the question
// whether to create a new project (answered either way), another window, a page change, closing the
// program. A question that replaces the project counts such a value as a change and asks to save it.

#include "RundgangTestSupport.h"

#include "common/FensterWechsel.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageSystem.h"
#include "shell/wndQuiranMainGUIRahmen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const QString FRAGE_NEU = QStringLiteral("Möchten Sie ein neues Projekt anlegen?");
const QString FRAGE_SICHERN = QStringLiteral("Wollen Sie Ihre Eingaben als Projekt sichern?");

// What takes the focus from the field, with the answers the user gives to the questions it brings.
enum class t_Weg { NEU_NEIN, NEU_JA, ANDERES_FENSTER, SEITENWECHSEL, SCHLIESSEN };

const char* wegName(t_Weg w) {
    switch (w) {
    case t_Weg::NEU_NEIN:
        return "new project, No";
    case t_Weg::NEU_JA:
        return "new project, Yes";
    case t_Weg::ANDERES_FENSTER:
        return "another window";
    case t_Weg::SEITENWECHSEL:
        return "page change";
    case t_Weg::SCHLIESSEN:
        return "closing";
    }
    return "";
}

// The program as a user starts it, in its frame, with a saved heating plant of two generators (100 and
// 50 kW), so that nothing but the typing is a change.
class OffeneEingabe : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TQuiranFabriken f;
        installiereModulFabriken(f);
        tools = starteMitDatenbank(env, std::move(f));
        registriereHeizungsanlageSeiten();
        rahmen = std::make_unique<TfrmMainGUIRahmen>();
        rahmen->resize(1024, 768);
        rahmen->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(rahmen.get()));
        nav = rahmen->getNavigation();
        ASSERT_TRUE(nav);
        QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt,
                          Qt::LeftButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
        ASSERT_TRUE(heizung());
        TAusdehnungErzeuger* e = heizung()->getErzeuger();
        e->getErzeugerElement(0)->setLeistung(100, true);
        e->addErzeugerElement();
        e->getErzeugerElement(1)->setLeistung(50, true);
        tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Getippt"));
        bool erlaubnis = true;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    }
    void TearDown() override {
        rahmen.reset();
        QCoreApplication::processEvents();
        entferneSeitenFabriken();
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        suppressDialogues = false;
        QLocale::setDefault(QLocale::c());
    }
    TAusdehnungBerechnung* heizung() const { return tools->getHeizungsanlage(); }

    // The saved project opened on its first page, nothing changed.
    void oeffne() {
        env.dialoge->antworten({});
        ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Getippt"), QString()));
        nav->zeigeGeoeffnetesProjekt();
        QCoreApplication::processEvents();
        ASSERT_TRUE(heizung());
        ASSERT_FALSE(tools->hatUngesicherteAenderungen());
        env.dialoge->aufrufe.clear();
    }
    // Types into the field as a user does, without Enter.
    static void tippe(TAlignEdit* e, const QString& text) {
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, text);
        ASSERT_TRUE(e->hasFocus());
    }
    // Lets the focus go the way w.
    void verlasse(t_Weg w) {
        switch (w) {
        case t_Weg::NEU_NEIN:
            env.dialoge->antworten({mrNo});
            nav->imgNeuesProjektClick();
            break;
        case t_Weg::NEU_JA:
            // Not saved: the project goes.
            env.dialoge->antworten({mrYes, mrNo});
            nav->imgNeuesProjektClick();
            break;
        case t_Weg::ANDERES_FENSTER:
            ASSERT_NO_FATAL_FAILURE(anderesFensterNimmtFokus(*rahmen));
            break;
        case t_Weg::SEITENWECHSEL:
            nav->btnNaechsteSeiteClick();
            break;
        case t_Weg::SCHLIESSEN:
            // Cancelled: the program stays with its project.
            env.dialoge->antworten({mrCancel});
            ASSERT_FALSE(rahmen->close());
            break;
        }
        QCoreApplication::processEvents();
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    std::unique_ptr<TfrmMainGUIRahmen> rahmen;
    QPointer<TfrmQuiran> nav;
};

// The page weiter steps after the first one of the heating plant.
template <class Seite> Seite* seiteNr(TfrmQuiran& nav, int weiter) {
    for (int i = 0; i < weiter; ++i) {
        nav.btnNaechsteSeiteClick();
        QCoreApplication::processEvents();
    }
    return dynamic_cast<Seite*>(nav.aktuelleSeite());
}

TfrmHeizungsanlageErzeugerElement* zweiteZeile(TfrmHeizungsanlageErzeuger* s) {
    const auto zeilen = TfrmQuiranRadGridElement::elementZeilen(s->getTable()->getPnlElementlist());
    return zeilen.size() == 2 ? static_cast<TfrmHeizungsanlageErzeugerElement*>(zeilen.at(1)) : nullptr;
}

// A field of a page or of a list row, reached from the first page, the figure typed into it and how
// the model shows it.
struct t_Feld {
    const char* name;
    std::function<TAlignEdit*(TfrmQuiran&)> feld;
    const char* getippt;
    std::function<double(TAusdehnungBerechnung&)> wert;
    double erwartet;
};

TEST_F(OffeneEingabe, ATypedValueIsTakenWhateverTakesTheFocusAndCountsAsAChange) {
    const t_Feld felder[] = {
        {"static pressure",
         [](TfrmQuiran& n) -> TAlignEdit* {
             auto* s = seiteNr<TfrmHeizungsanlageDruecke>(n, 1);
             return s ? s->edtDruckStatisch : nullptr;
         },
         "2,5", [](TAusdehnungBerechnung& h) { return h.getDruecke()->getStatisch(); }, 2.5},
        {"power of the second generator",
         [](TfrmQuiran& n) -> TAlignEdit* {
             auto* s = seiteNr<TfrmHeizungsanlageErzeuger>(n, 2);
             TfrmHeizungsanlageErzeugerElement* z = s ? zweiteZeile(s) : nullptr;
             return z ? z->edtLeistungVal : nullptr;
         },
         "80",
         [](TAusdehnungBerechnung& h) {
             return double(h.getErzeuger()->getErzeugerElement(1)->getLeistung());
         },
         80.0},
        {"other content",
         [](TfrmQuiran& n) -> TAlignEdit* {
             auto* s = seiteNr<TfrmHeizungsanlageSystem>(n, 3);
             return s ? s->edtSystSonstInhalt : nullptr;
         },
         "40", [](TAusdehnungBerechnung& h) { return h.getSystem()->getSonstigerInhalt(); }, 40.0},
    };
    for (const t_Feld& f : felder) {
        for (const t_Weg w : {t_Weg::NEU_NEIN, t_Weg::NEU_JA, t_Weg::ANDERES_FENSTER, t_Weg::SEITENWECHSEL,
                              t_Weg::SCHLIESSEN}) {
            SCOPED_TRACE(std::string(f.name) + ", " + wegName(w));
            ASSERT_NO_FATAL_FAILURE(oeffne());
            TAlignEdit* e = f.feld(*nav);
            ASSERT_TRUE(e);
            QPointer<TQuiranStandardForm> seite = nav->aktuelleSeite();
            ASSERT_NO_FATAL_FAILURE(tippe(e, QString::fromLatin1(f.getippt)));
            ASSERT_NO_FATAL_FAILURE(verlasse(w));
            const QStringList fragen = env.dialoge->texte("bestaetigung");
            if (w == t_Weg::NEU_JA) {
                // Asked to save the typed value, declined: the new project has no plant yet.
                EXPECT_EQ(fragen, (QStringList{FRAGE_NEU, FRAGE_SICHERN}));
                EXPECT_FALSE(heizung());
                continue;
            }
            ASSERT_TRUE(heizung());
            EXPECT_DOUBLE_EQ(f.wert(*heizung()), f.erwartet);
            EXPECT_TRUE(tools->hatUngesicherteAenderungen());
            if (w == t_Weg::NEU_NEIN) {
                EXPECT_EQ(fragen, QStringList{FRAGE_NEU});
            } else if (w == t_Weg::SCHLIESSEN) {
                EXPECT_EQ(fragen, QStringList{FRAGE_SICHERN});
                EXPECT_TRUE(rahmen->isVisible());
            } else {
                EXPECT_TRUE(fragen.isEmpty()) << fragen.join(u'|').toStdString();
            }
            // Shown again, the page shows the value taken.
            if (w != t_Weg::SEITENWECHSEL)
                nav->btnNaechsteSeiteClick();
            nav->btnVorherigeSeiteClick();
            QCoreApplication::processEvents();
            ASSERT_EQ(nav->aktuelleSeite(), seite.data());
            EXPECT_EQ(e->text(), QString::fromLatin1(f.getippt));
        }
    }
}

// After an opening that moved a stored value, closing says that the opening changed the project, with
// what it changed, before it asks to save; once saved, the next change is asked about as any other. In
// German and in English.
TEST_F(OffeneEingabe, ClosingAfterAnOpeningThatMovedAValueSaysSo) {
    const QString datei =
        tools->getPathToSaveFolder() + QStringLiteral("Getippt/Getippt.") + QString(EXT_TEILE);
    QString text;
    ASSERT_TRUE(TVizuruz::load(datei, true, text, false));
    static const QRegularExpression rohr(QStringLiteral("<fernleitungen>[^<]*</fernleitungen>"));
    ASSERT_TRUE(text.contains(rohr));
    text.replace(rohr, QStringLiteral("<fernleitungen>2000000</fernleitungen>"));
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    const t_SpracheZuID deutsch = sp->getSprache();
    const struct {
        int sprache;
        QLocale locale;
        QString anfang;
        QString frage;
        QString sonst;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany),
         QStringLiteral("Das Öffnen hat das Projekt Getippt geändert; seine Projektdatei enthält noch die "
                        "alten Werte:\r\n- Heizungsanlage, System/Netz: Rohrleitungen 2.000.000 → 999.999 "
                        "Liter, höchstens 999.999 Liter\r\n\r\n"),
         QStringLiteral("Wollen Sie das Projekt mit diesen Änderungen und Ihren Eingaben sichern?"),
         FRAGE_SICHERN},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom),
         QStringLiteral(
             "Opening changed the project Getippt; its project file still holds the old values:\r\n- "
             "Heating system, System/network: Pipelines 2,000,000 → 999,999 litres, at most 999,999 "
             "litres\r\n\r\n"),
         QStringLiteral("Do you want to save the project with these changes and your entries?"),
         QStringLiteral("Do you want to save your entries as a project?")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.locale.name().toStdString());
        sp->aendereRegionUndSprache(sp->getRegion(), quiranSprachen().at(f.sprache));
        QLocale::setDefault(f.locale);
        nav->aendereSprache(AUSWAHL, false);
        bool fehler = true;
        TVizuruz::saveFile(text, fehler, datei, true, false);
        ASSERT_FALSE(fehler);
        env.dialoge->antworten({});
        ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Getippt"), QString()));
        ASSERT_EQ(env.dialoge->texte("information").size(), 1);
        env.dialoge->aufrufe.clear();
        env.dialoge->antworten({mrCancel});
        ASSERT_FALSE(rahmen->close());
        QStringList fragen = env.dialoge->texte("bestaetigung");
        ASSERT_EQ(fragen.size(), 1);
        QString frage = fragen.first().replace(QChar(0x00A0), u' ');
        EXPECT_TRUE(frage.startsWith(f.anfang)) << frage.toStdString();
        EXPECT_TRUE(frage.endsWith(f.frage)) << frage.toStdString();
        // Saved, the opening's change is the file's: a typed change is asked about in plain words.
        bool erlaubnis = true;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        heizung()->getSystem()->setSonstigerInhalt(40.0);
        env.dialoge->aufrufe.clear();
        env.dialoge->antworten({mrCancel});
        ASSERT_FALSE(rahmen->close());
        EXPECT_EQ(env.dialoge->texte("bestaetigung"), QStringList{f.sonst});
    }
    sp->aendereRegionUndSprache(sp->getRegion(), deutsch);
    nav->aendereSprache(AUSWAHL, false);
}

} // namespace
