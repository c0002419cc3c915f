// The whole road of the heating plant on the sample product database, in every region and for the three
// reference plants: the user enters the plant, walks its inputs, gets a vessel and a station result,
// chooses in the alternatives, changes an input, gets the result calculated again, and finds the same choice
// after saving and reopening the project.

#include "common/TestSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "heating_pages/HeizungsSeiten.h"
#include "heating_pages/QuiranMainDsAlternativen.h"
#include "heating_pages/QuiranMainMagAlternativen.h"
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "heating_pages/wndQuiranHeizungsanlageErzeuger.h"
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"
#include "modules/ModulFabriken.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TReferenz {
    const char* name;
    int leistung;
    double ansprech; // 0: the proposed safety-valve pressure
};
const TReferenz REFERENZEN[] = {{"20kW", 20, 0.0}, {"500kW", 500, 0.0}, {"5MW", 5000, 6.0}};

struct TFall {
    t_enumRegionen region;
    TReferenz anlage;
};

std::vector<TFall> alleFaelle() {
    std::vector<TFall> f;
    for (const t_QuiranRegion& r : quiranRegionen())
        for (const TReferenz& a : REFERENZEN)
            f.push_back({r.id, a});
    return f;
}

class ErgebnisRundgang : public ::testing::TestWithParam<TFall> {
protected:
    void SetUp() override {
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        installiereModulFabriken(f);
        setQuiranFabriken(std::move(f));
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tools = env.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        registriereHeizungsanlageSeiten();
        nav = std::make_unique<TfrmQuiran>();
        nav->resize(1022, 736);
        nav->show();
        QCoreApplication::processEvents();
        tools->getSpracheinstellungen()->aendereRegion(
            TQuiranSpracheinstellungen::sucheRegion(GetParam().region));
    }
    void TearDown() override {
        nav.reset();
        entferneSeitenFabriken();
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
        QLocale::setDefault(QLocale::c());
    }

    template <class Seite> Seite* aktuelle() { return dynamic_cast<Seite*>(nav->aktuelleSeite()); }
    void weiter() {
        nav->btnNaechsteSeiteClick();
        QCoreApplication::processEvents();
    }
    void geheZu(int zeile) {
        nav->navHandleOnClick(nav->liste(HEIZUNGSANLAGE)[zeile].pnlGesamt);
        QCoreApplication::processEvents();
    }
    // Typed and taken with Enter, as the window that shows the field may not have the focus after a dialog.
    static void tippe(TAlignEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // In Switzerland a choice above the pressure-volume limit asks first; the user goes on.
    void jaInDerSchweiz() {
        if (GetParam().region == SWITZERLAND)
            env.dialoge->antworten({mrYes, mrYes, mrYes, mrYes});
    }
    template <class Dialog> static void beimDialog(const std::function<void(Dialog*)>& findet) {
        QTimer::singleShot(0, [findet] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) {
                    findet(d);
                    return;
                }
            FAIL() << "no dialog opened";
        });
    }
    TAusdehnungBerechnung* heizung() const { return tools->getHeizungsanlage(); }
    TAusdehnungAuslegung* auslegung() const {
        return heizung() ? heizung()->getHeizungAuslegung(-1) : nullptr;
    }

    // Picks the second vessel solution in the vessel alternatives.
    void waehleZweitesGefaess(TfrmHeizungsanlageErgebnisMain* seite) {
        beimDialog<TfrmMainMAGAlternative>([](TfrmMainMAGAlternative* d) {
            d->lviMAGs->topLevelItem(1)->setCheckState(0, Qt::Checked);
            d->btnOKClick();
        });
        seite->getTabMAG()->btnMagAlternativeClick();
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    std::unique_ptr<TfrmQuiran> nav;
};

TEST_P(ErgebnisRundgang, ResultAlternativesRecalculationAndReopenedChoice) {
    const TReferenz anlage = GetParam().anlage;
    QTest::mouseClick(nav->getArrNavProgrammteile()[auswahlIndex(HEIZUNGSANLAGE)].pnlGesamt, Qt::LeftButton,
                      {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    ASSERT_TRUE(aktuelle<TfrmHeizungsanlageTemperaturen>());
    weiter();
    auto* druecke = aktuelle<TfrmHeizungsanlageDruecke>();
    ASSERT_TRUE(druecke);
    if (anlage.ansprech > 0.0) {
        druecke->imgExpertModeClick(true);
        tippe(druecke->edtDruckAnsprech, QString::number(int(anlage.ansprech)));
    }
    weiter();
    auto* erzeuger = aktuelle<TfrmHeizungsanlageErzeuger>();
    ASSERT_TRUE(erzeuger);
    const auto zeilen = TfrmQuiranRadGridElement::elementZeilen(erzeuger->getTable()->getPnlElementlist());
    ASSERT_EQ(zeilen.size(), 1);
    tippe(static_cast<TfrmHeizungsanlageErzeugerElement*>(zeilen.first())->edtLeistungVal,
          QString::number(anlage.leistung));
    weiter();
    weiter();
    weiter();

    // The result: a vessel and a station solution, computed under the wait page.
    auto* seite = aktuelle<TfrmHeizungsanlageErgebnisMain>();
    ASSERT_TRUE(seite);
    ASSERT_TRUE(heizung());
    EXPECT_EQ(heizung()->getDruecke()->getAnsprech() > 5.9, anlage.ansprech > 0.0);
    ASSERT_TRUE(auslegung());
    // A refused question after the calculation calculates once more.
    EXPECT_GE(seite->getAnzahlBerechnungen(), 1);
    EXPECT_TRUE(seite->pnlContent->isVisibleTo(seite));
    ASSERT_TRUE(seite->isMagEnabled());
    ASSERT_TRUE(seite->isDsEnabled());
    ASSERT_GE(auslegung()->magAnzahl(), 2);
    EXPECT_EQ(seite->getTabMAG()->lblMagErgebnis->text(), auslegung()->magErgebnis(0));

    // The alternatives: another vessel, another station.
    jaInDerSchweiz();
    waehleZweitesGefaess(seite);
    EXPECT_EQ(auslegung()->getMagWahl(), 1);
    EXPECT_EQ(seite->getTabMAG()->lblMagErgebnis->text(), auslegung()->magErgebnis(0));
    const bool pumpe = !auslegung()->getDsTypPumpeAlsStandard();
    const bool andereArt =
        pumpe ? auslegung()->dsPumpenVerfuegbar() : auslegung()->dsKompressorenVerfuegbar();
    env.dialoge->aufrufe.clear();
    jaInDerSchweiz();
    beimDialog<TfrmMainDSAlternative>([pumpe, andereArt](TfrmMainDSAlternative* d) {
        if (andereArt)
            (pumpe ? d->getPumpen() : d->getKompressoren()).first()->click();
        d->btnOKClick();
    });
    seite->getTabDS()->btnAlternativeClick();
    // The other kind is taken unless the sizing asked first and was refused.
    if (andereArt && env.dialoge->aufrufe.isEmpty()) {
        EXPECT_EQ(auslegung()->getDsTypPumpeAlsStandard(), pumpe);
    }
    EXPECT_EQ(seite->getTabDS()->lblErgebnis->text(), auslegung()->dsErgebnis(false));
    const int berechnungen = seite->getAnzahlBerechnungen();

    // Back to an input, a change, and the result is calculated again.
    geheZu(0);
    auto* temperaturen = aktuelle<TfrmHeizungsanlageTemperaturen>();
    ASSERT_TRUE(temperaturen);
    temperaturen->imgExpertModeClick(true);
    tippe(temperaturen->edtTempeVorlauf, QStringLiteral("65"));
    geheZu(5);
    ASSERT_EQ(aktuelle<TfrmHeizungsanlageErgebnisMain>(), seite);
    EXPECT_DOUBLE_EQ(heizung()->getTemperaturen()->getVorlauf(), 65.0);
    EXPECT_GT(seite->getAnzahlBerechnungen(), berechnungen);
    ASSERT_TRUE(auslegung());
    ASSERT_GE(auslegung()->magAnzahl(), 2);
    EXPECT_EQ(seite->getTabMAG()->getAuslegung(), auslegung());

    // The choice made now is the one found after saving and reopening.
    jaInDerSchweiz();
    waehleZweitesGefaess(seite);
    if (!seite->getTabMAG()->chkMagGewaehlt->isChecked())
        QTest::mouseClick(seite->getTabMAG()->chkMagGewaehlt, Qt::LeftButton, {},
                          QPoint(6, seite->getTabMAG()->chkMagGewaehlt->height() / 2));
    ASSERT_FALSE(auslegung()->getDSAusgewaehlt());
    env.dialoge->antworten({});
    const QString gewaehlt = auslegung()->magArtikelNr(0);
    ASSERT_EQ(auslegung()->getMagWahl(), 1);

    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Rundgang"));
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    tools->neuesProjekt();
    ASSERT_FALSE(heizung());
    // The page holds nothing of the closed project.
    EXPECT_EQ(seite->getTabMAG()->getAuslegung(), nullptr);
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Rundgang"), QString()));
    ASSERT_TRUE(auslegung());
    geheZu(5);
    ASSERT_EQ(aktuelle<TfrmHeizungsanlageErgebnisMain>(), seite);
    ASSERT_TRUE(auslegung());
    EXPECT_EQ(auslegung()->getMagWahl(), 1);
    EXPECT_EQ(auslegung()->magArtikelNr(0), gewaehlt);
    EXPECT_TRUE(seite->getTabMAG()->chkMagGewaehlt->isChecked());
    EXPECT_EQ(seite->getTabMAG()->lblMagErgebnis->text(), auslegung()->magErgebnis(0));
    EXPECT_EQ(seite->getAktSite(), siteMAG);
    for (const auto& aufruf : env.dialoge->aufrufe)
        EXPECT_NE(aufruf.first, QStringLiteral("fehler")) << aufruf.second.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Referenzanlagen, ErgebnisRundgang, ::testing::ValuesIn(alleFaelle()),
                         [](const ::testing::TestParamInfo<TFall>& info) {
                             return QStringLiteral("%1_%2")
                                 .arg(TQuiranSpracheinstellungen::sucheRegion(info.param.region).kuerzel)
                                 .arg(QString::fromLatin1(info.param.anlage.name))
                                 .toStdString();
                         });

} // namespace
