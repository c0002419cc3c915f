// The whole road of the heating plant on the sample product database, in every region and for the three
// reference plants: the user enters the plant, walks its inputs, gets a vessel and a station result,
// chooses in the alternatives, changes an input, gets the result calculated again, and finds the same vessel
// and station choices after saving and reopening the project.

#include "RundgangTestSupport.h"

#include "common/ProgrammTestSupport.h"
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

class ErgebnisRundgang : public HeizungsseitenTest<::testing::TestWithParam<TFall>> {
protected:
    void SetUp() override {
        HeizungsseitenTest::SetUp();
        tools->getSpracheinstellungen()->aendereRegion(
            TQuiranSpracheinstellungen::sucheRegion(GetParam().region));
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

    // The station chosen in the sizing: its kind, its place in that kind's list and its article.
    struct TStationsWahl {
        bool pumpe = false;
        int wahl = -1;
        QString artikel;
        bool operator==(const TStationsWahl&) const = default;
    };
    TStationsWahl stationsWahl() const {
        TAusdehnungAuslegung* a = auslegung();
        const bool pumpe = a->getDsTypPumpeAlsStandard();
        return {pumpe, a->getDsWahl(pumpe), a->dsArtikelNr()};
    }
    // Another station than the chosen one: the first of the other kind where the sizing offers that kind,
    // else the next of the same kind, else the chosen one itself.
    TStationsWahl andereStation() const {
        TAusdehnungAuslegung* a = auslegung();
        const TStationsWahl jetzt = stationsWahl();
        if (!a->dsArrayErgebnis(!jetzt.pumpe).isEmpty())
            return {!jetzt.pumpe, 0, a->dsArrayErgebnis(!jetzt.pumpe).first().Artikel_NR};
        const t_DSArray& gleiche = a->dsArrayErgebnis(jetzt.pumpe);
        const int wahl = gleiche.size() > 1 ? (jetzt.wahl + 1) % int(gleiche.size()) : jetzt.wahl;
        return {jetzt.pumpe, wahl, gleiche.value(wahl).Artikel_NR};
    }
    // Picks another station in the station alternatives and checks that the sizing and the station tab
    // hold it, or, where the sizing asked first and the user refused, the station chosen before.
    void waehleAndereStation(TfrmHeizungsanlageErgebnisMain* seite) {
        const TStationsWahl vorher = stationsWahl();
        const TStationsWahl ziel = andereStation();
        env.dialoge->aufrufe.clear();
        jaInDerSchweiz();
        beimDialog<TfrmMainDSAlternative>([ziel](TfrmMainDSAlternative* d) {
            (ziel.pumpe ? d->getPumpen() : d->getKompressoren()).at(ziel.wahl)->click();
            d->btnOKClick();
        });
        seite->getTabDS()->btnAlternativeClick();
        bool abgelehnt = false;
        for (const auto& aufruf : env.dialoge->aufrufe)
            abgelehnt = abgelehnt ||
                        (GetParam().region != SWITZERLAND && aufruf.first != QLatin1String("information"));
        ASSERT_TRUE(auslegung());
        EXPECT_EQ(stationsWahl(), abgelehnt ? vorher : ziel);
        pruefeStationstab(seite);
    }
    void pruefeStationstab(TfrmHeizungsanlageErgebnisMain* seite) {
        EXPECT_EQ(seite->getTabDS()->getAuslegung(), auslegung());
        EXPECT_EQ(seite->getTabDS()->lblErgebnis->text(), auslegung()->dsErgebnis(false));
        EXPECT_TRUE(seite->getTabDS()->lblArtikelnrValue->text().endsWith(QLatin1Char(' ') +
                                                                          auslegung()->dsArtikelNr()))
            << seite->getTabDS()->lblArtikelnrValue->text().toStdString();
        EXPECT_EQ(seite->getTabDS()->chkGewaehlt->isChecked(), auslegung()->getDSAusgewaehlt());
    }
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
    waehleAndereStation(seite);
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

    // The choices made now are the ones found after saving and reopening.
    waehleAndereStation(seite);
    jaInDerSchweiz();
    waehleZweitesGefaess(seite);
    if (!seite->getTabMAG()->chkMagGewaehlt->isChecked())
        QTest::mouseClick(seite->getTabMAG()->chkMagGewaehlt, Qt::LeftButton, {},
                          QPoint(6, seite->getTabMAG()->chkMagGewaehlt->height() / 2));
    ASSERT_FALSE(auslegung()->getDSAusgewaehlt());
    env.dialoge->antworten({});
    const QString gewaehlt = auslegung()->magArtikelNr(0);
    ASSERT_EQ(auslegung()->getMagWahl(), 1);
    const TStationsWahl station = stationsWahl();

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
    EXPECT_EQ(stationsWahl(), station);
    pruefeStationstab(seite);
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
