// The pages of every part across the life of their project: the part's input, result and output pages are
// visited (each list page with at least two rows, its row editor opened), the project or its parts change
// in one of the ways a user changes them, and every page is visited again. Each page then shows the objects
// of the project in force, its list rows those of the list in force, and it takes input.

#include "ModulSeitenTestSupport.h"

#include "common/Vorversionsprojekte.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageSystem.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranRadGridElement.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainRadGridTable.h"
#include "shell/wndQuiranProjektverwaltungElement.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

// The ways the project or its parts change under the pages.
enum class t_Wechsel {
    // The top bar's new project, "Ja", and "Nein" to saving the one open. Found by hand: the heating
    // plant's system page and the chillers' page read the freed consumers and chillers when shown again.
    NEU_OHNE_SICHERN,
    // The same, "Ja" to saving: it is saved under its number first.
    NEU_NACH_SICHERN,
    // The part chosen again on the selection list, "Ja" to a new project, "Nein" to saving.
    NEU_BEIM_TEIL,
    // The project list's new project, "Ja", "Nein" to saving.
    NEU_IN_DER_LISTE,
    // Another project opened from the project list.
    ANDERES_GEOEFFNET,
    // The open project, just saved, opened again from the project list. Found by hand on the heating
    // plant's system page as well.
    GLEICHES_GEOEFFNET,
    // Another project opened from the in-house project menu.
    AUS_DEM_MENUE,
    // A project whose parts file is cut short: the load is refused and the open project stays.
    LADEN_ABGELEHNT,
    // A project whose part never closes: the load reads it, the user declines to go on with what was read,
    // and the open project stays.
    LADEN_VERWORFEN,
    // Another part added to the open project.
    TEIL_HINZU,
    // A project without the part opened; the part is added to it.
    TEIL_WEG,
    // The language switched to English.
    SPRACHE,
    // The region switched.
    REGION,
    // The open project renamed in the project list.
    UMBENANNT,
    // The open project deleted from the project list.
    GELOESCHT,
    // The start's load of a launcher's project run over the open one. A launcher opened while the program
    // runs starts a program of its own, which tests/heating/ZweiProgrammeTest.cpp starts as a user does.
    STARTER,
};

const char* wechselName(t_Wechsel w) {
    switch (w) {
    case t_Wechsel::NEU_OHNE_SICHERN:
        return "NewProjectUnsaved";
    case t_Wechsel::NEU_NACH_SICHERN:
        return "NewProjectAfterSaving";
    case t_Wechsel::NEU_BEIM_TEIL:
        return "NewProjectWhenThePartIsChosen";
    case t_Wechsel::NEU_IN_DER_LISTE:
        return "NewProjectFromTheProjectList";
    case t_Wechsel::ANDERES_GEOEFFNET:
        return "AnotherProjectOpened";
    case t_Wechsel::GLEICHES_GEOEFFNET:
        return "SameProjectOpenedAgain";
    case t_Wechsel::AUS_DEM_MENUE:
        return "OpenedFromTheProjectMenu";
    case t_Wechsel::LADEN_ABGELEHNT:
        return "LoadRefused";
    case t_Wechsel::LADEN_VERWORFEN:
        return "LoadDeclinedHalfway";
    case t_Wechsel::TEIL_HINZU:
        return "PartAdded";
    case t_Wechsel::TEIL_WEG:
        return "PartRemoved";
    case t_Wechsel::SPRACHE:
        return "LanguageSwitched";
    case t_Wechsel::REGION:
        return "RegionSwitched";
    case t_Wechsel::UMBENANNT:
        return "OpenProjectRenamed";
    case t_Wechsel::GELOESCHT:
        return "OpenProjectDeleted";
    case t_Wechsel::STARTER:
        return "LauncherOpened";
    }
    return "?";
}

const char* teilName(t_enumProgrammteil t) {
    switch (t) {
    case HEIZUNGSANLAGE:
        return "HeatingPlant";
    case SCHNELLAUSLEGUNG:
        return "QuickSizing";
    case NUR_ENTGASUNG:
        return "DegassingOnly";
    case WASSERERWAERMER:
        return "WaterHeater";
    case SYSTEMKREIS:
        return "SystemCircuit";
    case KALTWASSERNETZ:
        return "ChilledWater";
    case SOLARANLAGE:
        return "SolarPlant";
    case DRUCKERHOEHUNG:
        return "PressureBoosting";
    case WAERMEUEBERTRAGER:
        return "HeatExchanger";
    case ERDWAERMEQUELLE:
        return "Geothermal";
    default:
        return "?";
    }
}

// The elements of a list page's list in the project in force, looked up from the program's services.
template <class Liste> QList<const void*> zeiger(const Liste& liste) {
    QList<const void*> r;
    for (const auto& e : liste)
        r.append(e.get());
    return r;
}
QList<const void*> listeInKraft(const QString& seite, const TQuiranTools& tools) {
    if (seite == QLatin1String("TfrmHeizungsanlageErzeuger")) {
        const TAusdehnungBerechnung* h = tools.getHeizungsanlage();
        return h ? zeiger(h->getErzeuger()->getErzeugerElemente()) : QList<const void*>();
    }
    if (seite == QLatin1String("TfrmHeizungsanlageSystem")) {
        const TAusdehnungBerechnung* h = tools.getHeizungsanlage();
        return h ? zeiger(h->getSystem()->getSystemElemente()) : QList<const void*>();
    }
    if (seite == QLatin1String("TfrmKaltwassernetzErzeuger")) {
        const TKaltwassernetzBerechnung* k = kaltwassernetzDesProjekts(&tools);
        return k ? zeiger(k->getErzeuger()->getErzeugerElemente()) : QList<const void*>();
    }
    if (seite == QLatin1String("TfrmSolaranlageKollektoren")) {
        QList<const void*> r;
        if (const TSolaranlageBerechnung* s = tools.getSolaranlage())
            for (int i = 0; i < s->getSystem()->anzahlKollektorElemente(); ++i)
                r.append(s->getSystem()->getKollektorElement(i));
        return r;
    }
    if (seite == QLatin1String("TfrmErdwaermequelleWaermepumpen")) {
        const TErdwaermequelleBerechnung* e = tools.getErdwaermequelle();
        return e ? zeiger(e->getWaermepumpen()->getPumpenListe()) : QList<const void*>();
    }
    if (seite == QLatin1String("TfrmErdwaermequelleSystem")) {
        const TErdwaermequelleBerechnung* e = tools.getErdwaermequelle();
        return e ? zeiger(e->getSystem()->getGewinnungssystemListe()) : QList<const void*>();
    }
    ADD_FAILURE() << "no list known for " << seite.toStdString();
    return {};
}

struct t_Fall {
    t_enumProgrammteil teil;
    t_Wechsel wechsel;
};

class Projektwechsel : public ModulSeitenTest, public testing::WithParamInterface<t_Fall> {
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
        registriereProjektverwaltung();
        deutsch = tools->getSpracheinstellungen()->getSprache();
        region0 = tools->getSpracheinstellungen()->getRegion();
    }
    void TearDown() override {
        nav.reset();
        tools->getSpracheinstellungen()->aendereRegionUndSprache(region0, deutsch);
        entferneSeitenFabriken();
        setProjektSichernDialog({});
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ModulSeitenTest::TearDown();
    }

    void starteNavigation() {
        nav = std::make_unique<TfrmQuiran>();
        nav->resize(1022, 736);
        nav->show();
        QCoreApplication::processEvents();
    }
    void warte() { QCoreApplication::processEvents(); }
    // The part from the selection list, as a user chooses it; antworten answers the questions that follow.
    void betrete(t_enumProgrammteil teil, const QList<int>& antworten = {}) {
        nav->navHandleOnClick(nullptr);
        warte();
        umgebung.dialoge->antworten(antworten);
        const int i = auswahlIndex(teil);
        if (i >= 0 && i < nav->getArrNavProgrammteile().size() &&
            nav->getArrNavProgrammteile()[i].pnlGesamt &&
            nav->getArrNavProgrammteile()[i].pnlGesamt->isVisible())
            nav->navHandleOnClick(nav->getArrNavProgrammteile()[i].pnlGesamt);
        else
            nav->ladeProgrammteil(teil, false);
        warte();
    }
    QString seitenName() const {
        const TQuiranStandardForm* s = nav->aktuelleSeite();
        return s ? s->objectName() : QString();
    }
    std::string wo() const { return seitenName().toStdString(); }

    // The rows of a list page.
    static QList<TfrmQuiranRadGridElement*> zeilen(const TQuiranListenSeite& s) {
        return TfrmQuiranRadGridElement::elementZeilen(s.getTable()->getPnlElementlist());
    }
    // Every row of the list page shows an element of the list in force, in its order, and a page of the
    // table shows as many rows as the list in force has.
    void pruefeZeilen(const TQuiranListenSeite& s) {
        const QList<const void*> soll = listeInKraft(s.objectName(), *tools);
        const QList<TfrmQuiranRadGridElement*> ist = zeilen(s);
        const TfrmMainRadGridTable* t = s.getTable();
        const int erstes = const_cast<TfrmMainRadGridTable*>(t)->aktElemPage() * t->getMaxElementsPerPage();
        EXPECT_EQ(ist.size(), std::min<qsizetype>(soll.size() - erstes, t->getMaxElementsPerPage())) << wo();
        for (qsizetype i = 0; i < ist.size(); ++i)
            if (erstes + i < soll.size()) {
                EXPECT_EQ(ist[i]->getObjElement(), soll[erstes + i]) << wo() << " row " << i;
                EXPECT_TRUE(ist[i]->isVisibleTo(&s)) << wo() << " row " << i;
            }
    }
    // A list page holds at least mindestens rows: added with the table's button (confirming the row
    // editor where a new row opens in it); the first row opens in its editor where rows open there.
    void fuelleListe(TQuiranListenSeite& s, int mindestens) {
        for (int runde = 0; runde < 4 && listeInKraft(s.objectName(), *tools).size() < mindestens; ++runde) {
            fuegeZeileHinzu(s);
            warte();
        }
        ASSERT_GE(listeInKraft(s.objectName(), *tools).size(), mindestens) << wo();
        pruefeZeilen(s);
        const QList<TfrmQuiranRadGridElement*> z = zeilen(s);
        ASSERT_FALSE(z.isEmpty()) << wo();
        if (z.first()->showModalIfClicked) {
            bool geoeffnet = false;
            beimDialog([&geoeffnet](QWidget* d) {
                geoeffnet = true;
                static_cast<TQuiranModalForm*>(d)->btnOKClick();
            });
            z.first()->imgEditClick();
            warte();
            EXPECT_TRUE(geoeffnet) << wo();
            pruefeZeilen(s);
        }
    }
    // Every page of the part, each opened with the navigation's buttons and shown; list pages hold at
    // least mindestens rows.
    void rundgang(t_enumProgrammteil teil, int mindestens) {
        ASSERT_EQ(nav->getProgrammteilIndex(), teil) << meldungen().join(u'|').toStdString();
        const t_arrNaviPanel& seiten = nav->liste(teil);
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            if (i > 0) {
                // A new generator has no power yet: going on anyway.
                umgebung.dialoge->antworten({mrYes});
                nav->btnNaechsteSeiteClick();
                warte();
                umgebung.dialoge->antworten({});
            }
            TQuiranStandardForm* s = nav->aktuelleSeite();
            ASSERT_TRUE(s) << int(teil) << " step " << i;
            ASSERT_EQ(s, seiten[i].frmAnzeige)
                << wo() << " / "
                << (seiten[i].frmAnzeige ? seiten[i].frmAnzeige->objectName().toStdString() : "-") << " / "
                << i << " " << meldungen().join(u'|').toStdString();
            EXPECT_TRUE(s->isVisible()) << wo();
            EXPECT_TRUE(s->isEnabled()) << wo();
            if (auto* l = qobject_cast<TQuiranListenSeite*>(s)) {
                pruefeZeilen(*l);
                ASSERT_NO_FATAL_FAILURE(fuelleListe(*l, mindestens));
            }
        }
    }
    // Typing into the part's input pages reaches the project in force: on each input page one number
    // typed into the first edit (a row's first on a list page) whose change the project's text shows.
    void tippeEin(t_enumProgrammteil teil) {
        const t_arrNaviPanel& seiten = nav->liste(teil);
        for (qsizetype i = 0; i < seiten.size(); ++i) {
            umgebung.dialoge->antworten({mrYes});
            nav->navHandleOnClick(seiten[i].pnlGesamt);
            warte();
            umgebung.dialoge->antworten({});
            TQuiranStandardForm* s = nav->aktuelleSeite();
            ASSERT_TRUE(s);
            ASSERT_EQ(s, seiten[i].frmAnzeige) << wo();
            if (s->isErgebnis())
                continue;
            QList<TAlignEdit*> edits;
            if (auto* l = qobject_cast<TQuiranListenSeite*>(s))
                for (TfrmQuiranRadGridElement* z : zeilen(*l))
                    edits += z->findChildren<TAlignEdit*>();
            edits += s->findChildren<TAlignEdit*>();
            bool angekommen = false;
            for (TAlignEdit* e : std::as_const(edits)) {
                if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || e->EditType() == etString ||
                    e->EditType() == etCharOnly)
                    continue;
                const QString vorher = tools->createXML();
                bool ok = false;
                const double wert = QLocale().toDouble(e->text(), &ok);
                for (const int neu : {qRound(ok ? wert : 0.0) + 1, qRound(ok ? wert : 0.0) - 1}) {
                    // Typed and taken with Enter, as a user does.
                    e->selectAll();
                    QTest::keyClicks(e, QString::number(neu));
                    QTest::keyClick(e, Qt::Key_Return);
                    warte();
                    if (tools->createXML() != vorher) {
                        angekommen = true;
                        break;
                    }
                }
                if (angekommen)
                    break;
            }
            // A page of boxes only: one clicked.
            for (QCheckBox* c : s->findChildren<QCheckBox*>()) {
                if (angekommen)
                    break;
                if (!c->isVisible() || !c->isEnabled())
                    continue;
                const QString vorher = tools->createXML();
                umgebung.dialoge->antworten({mrYes});
                klicke(c);
                warte();
                angekommen = tools->createXML() != vorher;
            }
            EXPECT_TRUE(angekommen) << wo() << ": no input reached the project";
        }
    }

    // The project open now saved under nummer.
    void sichere(const QString& nummer) {
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        bool erlaubnis = true;
        ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage) << nummer.toStdString();
        nav->aendereProjektnummer();
    }
    QString teiledatei(const QString& nummer) const {
        return QDir(tools->getPathToSaveFolder()).filePath(nummer + u'/' + nummer + QStringLiteral(".adg"));
    }
    // A saved project's parts file changed by aendere.
    void aendereTeiledatei(const QString& nummer, const std::function<QString(QString)>& aendere) {
        QString xml;
        ASSERT_TRUE(TVizuruz::load(teiledatei(nummer), true, xml, false));
        const QString neu = aendere(xml);
        ASSERT_NE(neu, xml);
        bool schreibfehler = true;
        TVizuruz::saveFile(neu, schreibfehler, teiledatei(nummer), true, false);
        ASSERT_FALSE(schreibfehler);
    }
    // The project list, shown.
    TfrmProjektverwaltungOrdner* projektliste() {
        nav->menItemProjektverwaltungClick();
        warte();
        for (const t_NaviPanel& e : nav->liste(PROJEKTVERWALTUNG))
            if (auto* o = dynamic_cast<TfrmProjektverwaltungOrdner*>(e.frmAnzeige)) {
                nav->navHandleOnClick(e.pnlGesamt);
                warte();
                return o;
            }
        return nullptr;
    }
    int zeileDesProjekts(TfrmProjektverwaltungOrdner& o, const QString& nummer) {
        o.refreshProjectList();
        const auto& liste = o.getProjektListe();
        for (size_t j = 0; j < liste.size(); ++j)
            if (liste[j]->getProjektnummer() == nummer)
                return int(j);
        return -1;
    }
    void oeffneAusDerListe(const QString& nummer) {
        TfrmProjektverwaltungOrdner* o = projektliste();
        ASSERT_TRUE(o);
        const int k = zeileDesProjekts(*o, nummer);
        ASSERT_GE(k, 0) << nummer.toStdString();
        o->loadElement(k);
        warte();
    }
    // The ways the part's pages are entered again: as a user does after the change, keeping the project
    // in force where the program asks for a new one.
    void wechsle(t_enumProgrammteil teil, t_Wechsel w) {
        TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
        switch (w) {
        case t_Wechsel::NEU_OHNE_SICHERN:
            umgebung.dialoge->antworten({mrYes, mrNo});
            nav->imgNeuesProjektClick();
            ASSERT_FALSE(tools->getProgrammteil(teil));
            break;
        case t_Wechsel::NEU_NACH_SICHERN:
            umgebung.dialoge->antworten({mrYes, mrYes});
            // The save dialog, confirmed with the open project's number.
            beimDialog([](QWidget* d) { static_cast<TQuiranModalForm*>(d)->btnOKClick(); });
            nav->imgNeuesProjektClick();
            ASSERT_FALSE(tools->getProgrammteil(teil)) << meldungen().join(u'|').toStdString();
            ASSERT_TRUE(QFileInfo::exists(teiledatei(QStringLiteral("Offen"))));
            break;
        case t_Wechsel::NEU_BEIM_TEIL: {
            const quint64 vorher = tools->getProjektStand();
            betrete(teil, {mrYes, mrNo});
            ASSERT_TRUE(tools->getProgrammteil(teil));
            ASSERT_GT(tools->getProjektStand(), vorher);
            break;
        }
        case t_Wechsel::NEU_IN_DER_LISTE: {
            TfrmProjektverwaltungOrdner* o = projektliste();
            ASSERT_TRUE(o);
            umgebung.dialoge->antworten({mrYes, mrNo});
            o->neuesProjekt();
            warte();
            ASSERT_FALSE(tools->getProgrammteil(teil));
            break;
        }
        case t_Wechsel::ANDERES_GEOEFFNET:
            umgebung.dialoge->antworten({mrNo});
            oeffneAusDerListe(QStringLiteral("Anderes"));
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Anderes"));
            break;
        case t_Wechsel::GLEICHES_GEOEFFNET: {
            const quint64 vorher = tools->getProjektStand();
            umgebung.dialoge->antworten({mrNo});
            oeffneAusDerListe(QStringLiteral("Offen"));
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen"));
            ASSERT_GT(tools->getProjektStand(), vorher);
            break;
        }
        case t_Wechsel::AUS_DEM_MENUE: {
            // The in-house menu lists the projects.
            tools->tervaneVersion = true;
            nav->pumMenuBtnPopup();
            tools->tervaneVersion = false;
            QAction* eintrag = nullptr;
            for (QAction* a : nav->getProjektMenue()->actions())
                if (a->text() == QLatin1String("Anderes"))
                    eintrag = a;
            ASSERT_TRUE(eintrag);
            umgebung.dialoge->antworten({mrNo});
            nav->menItemProjektverwaltungLadenClick(eintrag);
            warte();
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Anderes"));
            break;
        }
        case t_Wechsel::LADEN_ABGELEHNT: {
            ASSERT_NO_FATAL_FAILURE(aendereTeiledatei(QStringLiteral("Anderes"), [](QString xml) {
                return xml.left(xml.lastIndexOf(QStringLiteral("</xml>")));
            }));
            const TQuiranProgrammteilBerechnung* vorher = tools->getProgrammteil(teil);
            const quint64 stand = tools->getProjektStand();
            umgebung.dialoge->antworten({mrNo});
            oeffneAusDerListe(QStringLiteral("Anderes"));
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen"));
            ASSERT_EQ(tools->getProgrammteil(teil), vorher);
            ASSERT_EQ(tools->getProjektStand(), stand);
            ASSERT_FALSE(umgebung.dialoge->texte("fehler").isEmpty());
            break;
        }
        case t_Wechsel::LADEN_VERWORFEN: {
            const QString ende = QStringLiteral("</%1>").arg(programmteilInfo(teil)->key);
            ASSERT_NO_FATAL_FAILURE(aendereTeiledatei(QStringLiteral("Anderes"),
                                                      [&ende](QString xml) { return xml.remove(ende); }));
            const TQuiranProgrammteilBerechnung* vorher = tools->getProgrammteil(teil);
            const quint64 stand = tools->getProjektStand();
            // No to saving, then no to going on with what was read.
            umgebung.dialoge->antworten({mrNo, mrNo});
            oeffneAusDerListe(QStringLiteral("Anderes"));
            ASSERT_FALSE(umgebung.dialoge->texte("warnung").isEmpty());
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Offen"));
            ASSERT_EQ(tools->getProgrammteil(teil), vorher);
            ASSERT_EQ(tools->getProjektStand(), stand);
            break;
        }
        case t_Wechsel::TEIL_HINZU: {
            const t_enumProgrammteil anderer = teil == NUR_ENTGASUNG ? DRUCKERHOEHUNG : NUR_ENTGASUNG;
            const TQuiranProgrammteilBerechnung* vorher = tools->getProgrammteil(teil);
            // No to a new project: the part joins the open one.
            betrete(anderer, {mrNo});
            ASSERT_TRUE(tools->getProgrammteil(anderer));
            ASSERT_EQ(tools->getProgrammteil(teil), vorher);
            ASSERT_NO_FATAL_FAILURE(rundgang(anderer, 2));
            break;
        }
        case t_Wechsel::TEIL_WEG:
            umgebung.dialoge->antworten({mrNo});
            oeffneAusDerListe(QStringLiteral("Ohne"));
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Ohne"));
            ASSERT_FALSE(tools->getProgrammteil(teil));
            break;
        case t_Wechsel::SPRACHE:
            for (const t_SpracheZuID& sp : quiranSprachen())
                if (sp.windowsID == 9)
                    sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
            ASSERT_EQ(sprache->getSprache().windowsID, 9);
            nav->aendereSprache(AUSWAHL, false);
            break;
        case t_Wechsel::REGION:
            for (const t_QuiranRegion& r : quiranRegionen())
                if (r.id != sprache->getRegion().id && r.id != NONE) {
                    sprache->aendereRegionUndSprache(r, sprache->getSprache());
                    break;
                }
            ASSERT_NE(sprache->getRegion().id, region0.id);
            nav->aendereSprache(AUSWAHL, false);
            break;
        case t_Wechsel::UMBENANNT: {
            TfrmProjektverwaltungOrdner* o = projektliste();
            ASSERT_TRUE(o);
            const int k = zeileDesProjekts(*o, QStringLiteral("Offen"));
            ASSERT_GE(k, 0);
            o->getTable()->aktElemPage() = k / o->getTable()->getMaxElementsPerPage();
            o->refreshProjectList();
            TfrmProjektverwaltungElement* zeile = nullptr;
            for (TfrmQuiranRadGridElement* z :
                 TfrmQuiranRadGridElement::elementZeilen(o->getTable()->getPnlElementlist()))
                if (static_cast<TfrmProjektverwaltungElement*>(z)->getProjekt()->getProjektnummer() ==
                    QLatin1String("Offen"))
                    zeile = static_cast<TfrmProjektverwaltungElement*>(z);
            ASSERT_TRUE(zeile);
            umgebung.dialoge->antworten({mrYes});
            zeile->edtProjektnummer->setText(QStringLiteral("Umbenannt"));
            zeile->btnUmbenennen->click();
            warte();
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Umbenannt"));
            break;
        }
        case t_Wechsel::GELOESCHT: {
            TfrmProjektverwaltungOrdner* o = projektliste();
            ASSERT_TRUE(o);
            const int k = zeileDesProjekts(*o, QStringLiteral("Offen"));
            ASSERT_GE(k, 0);
            umgebung.dialoge->antworten({mrYes, mrYes});
            o->loescheProjekt(k);
            warte();
            ASSERT_FALSE(QFileInfo::exists(teiledatei(QStringLiteral("Offen"))));
            break;
        }
        case t_Wechsel::STARTER: {
            const quint64 vorher = tools->getProjektStand();
            tools->setKommandozeile(
                {QStringLiteral("quiran"),
                 QDir(tools->getPathToSaveFolder()).filePath(QStringLiteral("Anderes/Anderes.quiran"))});
            umgebung.dialoge->antworten({});
            ASSERT_TRUE(tools->ladeStartprojekt(tools->startprojekt()));
            nav->zeigeGeoeffnetesProjekt();
            warte();
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Anderes"));
            ASSERT_GT(tools->getProjektStand(), vorher);
            break;
        }
        }
    }

    QTemporaryDir programm;
    std::unique_ptr<TfrmQuiran> nav;
    t_SpracheZuID deutsch;
    t_QuiranRegion region0;
};

TEST_P(Projektwechsel, EveryPageOfThePartShowsAndEditsTheProjectInForce) {
    const t_Fall f = GetParam();
    starteNavigation();
    if (f.wechsel == t_Wechsel::TEIL_WEG) {
        // A saved project of another part only.
        const t_enumProgrammteil anderer = f.teil == NUR_ENTGASUNG ? DRUCKERHOEHUNG : NUR_ENTGASUNG;
        betrete(anderer);
        ASSERT_TRUE(tools->getProgrammteil(anderer));
        ASSERT_NO_FATAL_FAILURE(sichere(QStringLiteral("Ohne")));
        umgebung.dialoge->antworten({mrYes});
        nav->imgNeuesProjektClick();
        ASSERT_FALSE(tools->getProgrammteil(anderer));
    }
    betrete(f.teil);
    ASSERT_TRUE(tools->getProgrammteil(f.teil)) << meldungen().join(u'|').toStdString();
    // Two saved projects of the part, each list of two rows; the open one then gets a third row in each
    // list and values typed that are not saved.
    ASSERT_NO_FATAL_FAILURE(rundgang(f.teil, 2));
    ASSERT_NO_FATAL_FAILURE(sichere(QStringLiteral("Anderes")));
    ASSERT_NO_FATAL_FAILURE(sichere(QStringLiteral("Offen")));
    betrete(f.teil, {mrNo});
    ASSERT_NO_FATAL_FAILURE(rundgang(f.teil, 3));
    ASSERT_NO_FATAL_FAILURE(tippeEin(f.teil));
    ASSERT_TRUE(tools->hatUngesicherteAenderungen());

    ASSERT_NO_FATAL_FAILURE(wechsle(f.teil, f.wechsel));
    umgebung.dialoge->aufrufe.clear();
    // Back to the part; where it is asked, the project in force stays.
    betrete(f.teil, {mrNo});
    ASSERT_TRUE(tools->getProgrammteil(f.teil)) << meldungen().join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(rundgang(f.teil, 2));
    ASSERT_NO_FATAL_FAILURE(tippeEin(f.teil));
    EXPECT_TRUE(umgebung.dialoge->texte("fehler").isEmpty())
        << umgebung.dialoge->texte("fehler").join(u'|').toStdString();
}

const t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE,    KALTWASSERNETZ,  WASSERERWAERMER, SOLARANLAGE,
                                    ERDWAERMEQUELLE,   SYSTEMKREIS,     DRUCKERHOEHUNG,  NUR_ENTGASUNG,
                                    WAERMEUEBERTRAGER, SCHNELLAUSLEGUNG};
const t_Wechsel WECHSEL[] = {
    t_Wechsel::NEU_OHNE_SICHERN, t_Wechsel::NEU_NACH_SICHERN,  t_Wechsel::NEU_BEIM_TEIL,
    t_Wechsel::NEU_IN_DER_LISTE, t_Wechsel::ANDERES_GEOEFFNET, t_Wechsel::GLEICHES_GEOEFFNET,
    t_Wechsel::AUS_DEM_MENUE,    t_Wechsel::LADEN_ABGELEHNT,   t_Wechsel::LADEN_VERWORFEN,
    t_Wechsel::TEIL_HINZU,       t_Wechsel::TEIL_WEG,          t_Wechsel::SPRACHE,
    t_Wechsel::REGION,           t_Wechsel::UMBENANNT,         t_Wechsel::GELOESCHT,
    t_Wechsel::STARTER,
};

std::vector<t_Fall> alleFaelle() {
    std::vector<t_Fall> r;
    for (const t_enumProgrammteil t : TEILE)
        for (const t_Wechsel w : WECHSEL)
            r.push_back({t, w});
    return r;
}

INSTANTIATE_TEST_SUITE_P(, Projektwechsel, testing::ValuesIn(alleFaelle()),
                         [](const testing::TestParamInfo<t_Fall>& i) {
                             return std::string(teilName(i.param.teil)) + "_" + wechselName(i.param.wechsel);
                         });

// A project as the previous release saved it, of every part, opened from the project list in the language
// it was saved in and in another: every input page of the part and the output page is shown, and nothing is
// told, nothing is marked unsaved and closing asks nothing.
class Vorversionsseiten : public Projektwechsel {};

TEST_F(Vorversionsseiten, AnOlderProjectShownOnEveryPageAsksNothingOnClosing) {
    starteNavigation();
    for (const bool englisch : {false, true}) {
        if (englisch) {
            TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
            for (const t_SpracheZuID& sp : quiranSprachen())
                if (sp.windowsID == 9)
                    sprache->aendereRegionUndSprache(sprache->getRegion(), sp);
            nav->aendereSprache(AUSWAHL, false);
            warte();
        }
        for (const t_Vorversionsprojekt& p : VORVERSIONSPROJEKTE) {
            const QString nummer = QLatin1String(p.nummer);
            SCOPED_TRACE(std::string(p.nummer) + (englisch ? " in English" : " in German"));
            ASSERT_NO_FATAL_FAILURE(
                legeVorversionsprojekt(tools, QStringLiteral(QUIRAN_MODULTESTDATEN "/vorversion"), nummer));
            umgebung.dialoge->aufrufe.clear();
            ASSERT_NO_FATAL_FAILURE(oeffneAusDerListe(nummer));
            ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), nummer);
            for (const t_NaviPanel& seite : nav->liste(p.teil)) {
                // A result page sizes for the values in force and may ask what the saved sizing leaves
                // open (as the chilled-water network's pump station does): that is a question of the
                // page, not of the opening.
                if (seite.frmAnzeige && seite.frmAnzeige->isErgebnis())
                    continue;
                nav->navHandleOnClick(seite.pnlGesamt);
                warte();
                EXPECT_EQ(nav->aktuelleSeite(), seite.frmAnzeige);
            }
            EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty()) << meldungen().join(u'|').toStdString();
            EXPECT_FALSE(tools->hatUngesicherteAenderungen()) << wo();
            EXPECT_EQ(nav->frageProjektSichern(), mrNo);
            EXPECT_TRUE(umgebung.dialoge->texte("bestaetigung").isEmpty());
        }
    }
}

} // namespace
