// The five input pages of the solar part over its real manager: every step has its page, each page takes
// its controls to the model and shows the model's answer, the pressures page lays itself out with and
// without expert mode and asks its one question, and the collectors page pages, adds and deletes fields.

#include "../heating_pages/SeitenTestSupport.h"
#include "SchrittSeitenSupport.h"
#include "common/DatenbankRahmen.h"

#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranSolaranlageAnforderungen.h"
#include "module_pages/wndQuiranSolaranlageDruecke.h"
#include "module_pages/wndQuiranSolaranlageKollektoren.h"
#include "module_pages/wndQuiranSolaranlageSystem.h"
#include "module_pages/wndQuiranSolaranlageTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString SOLAR = QStringLiteral(
    "<temperaturen><stillstand>130</stillstand><frostschutz>0</frostschutz><minSystemtemp>5</minSystemtemp>"
    "<verdampfung>0</verdampfung></temperaturen>"
    "<druecke><statisch>1.5</statisch><druckdiffUmwaelz>0.5</druckdiffUmwaelz></druecke>"
    "<system><rohrleitungsinhalt>20</rohrleitungsinhalt><pufferspeicher>100</pufferspeicher>"
    "<uebertragerinhalt>10</uebertragerinhalt><kollektoren><kollektorElement><typ>0</typ><flaeche>10</"
    "flaeche>"
    "</kollektorElement></kollektoren></system>"
    "<anforderungen><membranschutzGewaehlt>0</membranschutzGewaehlt><hoehe>10000</hoehe>"
    "<durchmesser>10000</durchmesser></anforderungen>");

class SolaranlageSeiten : public SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        *tools->managerFeld(SOLARANLAGE) = std::make_unique<TSolaranlageBerechnung>(tools);
        manager()->doAfterCreation(true, SOLAR);
    }
    TSolaranlageBerechnung* manager() const {
        return static_cast<TSolaranlageBerechnung*>(tools->managerFeld(SOLARANLAGE)->get());
    }
    template <class Seite> std::unique_ptr<Seite> seite(bool experte = false) {
        return SeitenTest::seite<Seite>(SOLARANLAGE, experte);
    }
    static QList<TfrmSolaranlageKollektorenElement*> zeilen(const TfrmSolaranlageKollektoren& s) {
        return zeilenAls<TfrmSolaranlageKollektorenElement>(s);
    }
    static QString seiteVon(int x, int y) {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(getLocalizedText(834, QStringLiteral("Page")))
            .arg(x)
            .arg(getLocalizedText(1003, QStringLiteral("of")))
            .arg(y);
    }
};

TEST_F(SolaranlageSeiten, EveryStepOfThePartHasItsPage) {
    const TRegistrierteSeiten seiten;
    ASSERT_NO_FATAL_FAILURE(pruefeJedenSchritt(SOLARANLAGE, 7));
}

TEST_F(SolaranlageSeiten, TheTemperaturesPageRaisesTooLittleGlycolAndShowsTheExpansion) {
    auto s = seite<TfrmSolaranlageTemperaturen>();
    EXPECT_EQ(s->stillstand.edt->text(), QStringLiteral("130.0"));
    const QString vorher = s->ausdehnung.wert->text();
    EXPECT_EQ(vorher, zahlAnzeige(manager()->getTemperaturen()->ausdehnung(), 1));
    tippe(s->frostschutz.edt, QStringLiteral("10"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("25")));
    EXPECT_EQ(s->frostschutz.edt->text(), QStringLiteral("25.0"));
    EXPECT_NE(s->ausdehnung.wert->text(), vorher);

    // Less glycol moves the lowest system temperature up to the new freezing point.
    tippe(s->minSystemtemperatur.edt, QStringLiteral("-10"));
    tippe(s->frostschutz.edt, QStringLiteral("0"));
    EXPECT_EQ(s->minSystemtemperatur.edt->text(), QStringLiteral("2.0"));
}

TEST_F(SolaranlageSeiten, ThePressuresPageShowsItsExpertRowsOnlyInExpertMode) {
    auto s = seite<TfrmSolaranlageDruecke>(true);
    const QStringList alle = {QStringLiteral("pnlDrueckeOben"),    QStringLiteral("pnlVerdampfung"),
                              QStringLiteral("pnlDrueckeUnten"),   QStringLiteral("pnlDruckDiffUmwaelz"),
                              QStringLiteral("pnlMindestbetrieb"), QStringLiteral("pnlAnsprech"),
                              QStringLiteral("pnlAnlagenend")};
    s->setExpertenmodus(false);
    EXPECT_FALSE(manager()->getDruecke()->getExpertenmodus());
    EXPECT_EQ(sichtbar(s.get(), alle),
              (QStringList{QStringLiteral("pnlDrueckeOben"), QStringLiteral("pnlDrueckeUnten"),
                           QStringLiteral("pnlAnsprech")}));
    // Two panels one above the other.
    EXPECT_GT(s->pnlDrueckeUnten->y(), s->pnlDrueckeOben->y() + s->pnlDrueckeOben->height());
    EXPECT_LT(s->pnlDrueckeUnten->y(), s->pnlDrueckeOben->y() + s->pnlDrueckeOben->height() + 20);

    s->setExpertenmodus(true);
    EXPECT_TRUE(manager()->getDruecke()->getExpertenmodus());
    EXPECT_EQ(sichtbar(s.get(), alle), alle);
    EXPECT_GT(s->pnlVerdampfung->y(), s->pnlDrueckeOben->y());
    EXPECT_GT(s->pnlDrueckeUnten->y(), s->pnlVerdampfung->y() + s->pnlVerdampfung->height());
    EXPECT_LT(s->druckDiffUmwaelz.panel->y(), s->ansprech.panel->y());
    EXPECT_GT(s->anlagenend.panel->y(), s->ansprech.panel->y());
    EXPECT_GE(s->pnlDrueckeUnten->height(), s->anlagenend.panel->y() + s->anlagenend.panel->height());
}

TEST_F(SolaranlageSeiten, AFinalPressureBetweenTheRulesIsTakenOnlyWithConsent) {
    auto s = seite<TfrmSolaranlageDruecke>(true);
    s->setExpertenmodus(true);
    tippe(s->ansprech.edt, QStringLiteral("8"));
    ASSERT_DOUBLE_EQ(manager()->getDruecke()->getAnsprech(), 8.0);
    EXPECT_EQ(s->anlagenend.edt->text(), QStringLiteral("7.2"));

    umgebung.dialoge->antworten({mrNo});
    tippe(s->anlagenend.edt, QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(manager()->getDruecke()->getAnlagenend(), 7.2);
    EXPECT_EQ(s->anlagenend.edt->text(), QStringLiteral("7.2"));

    umgebung.dialoge->antworten({mrYes});
    tippe(s->anlagenend.edt, QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(manager()->getDruecke()->getAnlagenend(), 7.5);
    EXPECT_EQ(s->anlagenend.edt->text(), QStringLiteral("7.5"));
    EXPECT_TRUE(setter.contains(QStringLiteral("edtAnlagenendVal!")));
}

TEST_F(SolaranlageSeiten, AnEvaporationTemperatureAboveTheStandstillIsCappedAndThePressuresFollow) {
    auto s = seite<TfrmSolaranlageDruecke>(true);
    s->setExpertenmodus(true);
    tippe(s->verdampfungstemp.edt, QStringLiteral("120"));
    const QString p0 = s->mindestbetrieb.edt->text();
    EXPECT_EQ(s->lblVerdampfungsart->text(), manager()->getTemperaturen()->getVerdampfungsart());
    tippe(s->verdampfungstemp.edt, QStringLiteral("150"));
    ASSERT_EQ(meldungen().size(), 1);
    // The message names the rule by the value's symbol and the standstill temperature that caps it.
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("td ≤ ")) &&
                meldungen().first().contains(QStringLiteral("130")))
        << meldungen().first().toStdString();
    EXPECT_EQ(s->verdampfungstemp.edt->text(), QStringLiteral("130.0"));
    EXPECT_NE(s->mindestbetrieb.edt->text(), p0);
    EXPECT_EQ(s->verdampfungsdruck.wert->text(),
              zahlAnzeige(manager()->getDruecke()->verdampfungsdruck(), 1));
    EXPECT_FALSE(manager()->getTemperaturen()->hasVerdampfung());
    EXPECT_EQ(s->lblVerdampfungsart->text(), manager()->getTemperaturen()->getVerdampfungsart());
}

TEST_F(SolaranlageSeiten, TheResponsePressureRowShowsItsHelp) {
    auto s = seite<TfrmSolaranlageDruecke>(true);
    zeige(s->ansprech.einheit);
    // Topic 1709 and text 3227, here in their default texts.
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Ansprechdruck SV")))
        << hilfe.getAngezeigterText().toStdString();
    EXPECT_TRUE(hilfe.getAngezeigterText().contains(QStringLiteral("Hilfetext Ansprechdruck")))
        << hilfe.getAngezeigterText().toStdString();
    EXPECT_FALSE(hilfe.isWarnungSichtbar());
    tippe(s->ansprech.edt, QStringLiteral("9"));
    zeige(s->ansprech.edt);
    EXPECT_TRUE(hilfe.isWarnungSichtbar());
}

TEST_F(SolaranlageSeiten, NineFieldsTakeTwoPagesAndTheLastFieldStays) {
    auto s = seite<TfrmSolaranlageKollektoren>();
    ASSERT_EQ(zeilen(*s).size(), 1);
    EXPECT_FALSE(zeilen(*s).first()->getPnlDelete()->isVisibleTo(zeilen(*s).first()));
    for (int i = 0; i < 8; ++i)
        s->getTable()->imgAddElementClick();
    TSolaranlageSystem* sys = manager()->getSystem();
    ASSERT_EQ(sys->anzahlKollektorElemente(), 9);
    EXPECT_EQ(sys->getKollektorElement(8)->getTyp(), VERTIKAL);
    EXPECT_DOUBLE_EQ(sys->getKollektorElement(8)->getFlaeche(), 0.0);
    EXPECT_EQ(s->getTable()->getLblElemNrn()->text(), seiteVon(2, 2));
    ASSERT_EQ(zeilen(*s).size(), 1);
    EXPECT_EQ(zeilen(*s).first()->lblNrVal->text(), QStringLiteral("9"));
    EXPECT_TRUE(zeilen(*s).first()->getPnlDelete()->isVisibleTo(zeilen(*s).first()));

    zeilen(*s).first()->imgDeleteClick();
    EXPECT_EQ(sys->anzahlKollektorElemente(), 8);
    EXPECT_EQ(s->getTable()->aktElemPage(), 0);
    EXPECT_EQ(zeilen(*s).size(), 8);
}

TEST_F(SolaranlageSeiten, ARowsKindAndContentReachTheFieldAndTheTotals) {
    auto s = seite<TfrmSolaranlageKollektoren>();
    EXPECT_EQ(s->lblErzGesamtInhaltVal->text(), zahlAnzeige(15.0, 1));
    TfrmSolaranlageKollektorenElement* z = zeilen(*s).first();
    ASSERT_EQ(z->cboTyp->count(), 4);
    z->cboTyp->setCurrentIndex(DIREKT);
    emit z->cboTyp->activated(DIREKT);
    EXPECT_EQ(manager()->getSystem()->getKollektorElement(0)->getTyp(), DIREKT);
    EXPECT_EQ(s->lblErzGesamtInhaltVal->text(), zahlAnzeige(30.0, 1));

    klicke(z->chkInhaltBekannt);
    EXPECT_TRUE(manager()->getSystem()->getKollektorElement(0)->getInhaltManuell());
    EXPECT_EQ(z->edtInhaltVal->text(), zahlAnzeige(30.0, 1));
    klicke(z->chkInhaltBekannt);
    tippe(z->edtInhaltVal, QStringLiteral("12"));
    EXPECT_TRUE(z->chkInhaltBekannt->isChecked());
    EXPECT_EQ(s->lblErzGesamtInhaltVal->text(), zahlAnzeige(12.0, 1));

    tippe(s->edtPufferspeicherVal, QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(manager()->getSystem()->getPufferspeicher(), 250.0);
    EXPECT_TRUE(s->darfSeiteVerlassen());
}

TEST_F(SolaranlageSeiten, TheSystemPageKeepsBufferAndCollectorsOutOfThePlantContent) {
    auto s = seite<TfrmSolaranlageSystem>();
    EXPECT_EQ(s->anlageninhalt.wert->text(), zahlAnzeige(30.0, 1));
    EXPECT_EQ(s->kollektorinhalt.wert->text(), zahlAnzeige(15.0, 1));
    EXPECT_EQ(s->pufferspeicher.wert->text(), QStringLiteral("100"));
    EXPECT_EQ(s->gesamtinhalt.wert->text(), zahlAnzeige(145.0, 1));
    tippe(s->uebertrager.edt, QStringLiteral("15"));
    EXPECT_EQ(s->anlageninhalt.wert->text(), zahlAnzeige(35.0, 1));

    // A cancelled pipe list changes nothing.
    beimDialog([](QWidget* dialog) { dialog->close(); });
    s->btnFernleitungenClick();
    EXPECT_DOUBLE_EQ(manager()->getSystem()->getRohrleitungsinhalt(), 20.0);
    EXPECT_EQ(s->anlageninhalt.wert->text(), zahlAnzeige(35.0, 1));
}

// A field's content follows from its area in tenths of a litre: the pages show what the sizing and the
// documents take, never a rounded litre.
TEST_F(SolaranlageSeiten, AFieldsContentShowsInTenthsOfALitreAsTheSizingAndTheDocumentsTakeIt) {
    // 5 m² of the first kind, 1.5 l per m².
    manager()->getSystem()->getKollektorElement(0)->setFlaeche(5.0);
    const QString siebenEinhalb = zahlAnzeige(7.5, 1);
    auto k = seite<TfrmSolaranlageKollektoren>();
    TfrmSolaranlageKollektorenElement* z = zeilen(*k).first();
    EXPECT_EQ(z->lblInhaltVal->text(), siebenEinhalb + QStringLiteral(" l"));
    EXPECT_EQ(z->edtInhaltVal->text(), siebenEinhalb);
    EXPECT_EQ(k->lblErzGesamtInhaltVal->text(), siebenEinhalb);
    // Leaving the content's edit as shown keeps the field's content derived.
    tippe(z->edtInhaltVal, siebenEinhalb);
    EXPECT_FALSE(manager()->getSystem()->getKollektorElement(0)->getInhaltManuell());
    // A content typed in tenths stays so.
    tippe(z->edtInhaltVal, zahlAnzeige(8.4, 1));
    EXPECT_DOUBLE_EQ(manager()->getSystem()->getKollektorElement(0)->getInhalt(), 8.4);
    EXPECT_EQ(k->lblErzGesamtInhaltVal->text(), zahlAnzeige(8.4, 1));
    tippe(z->edtInhaltVal, siebenEinhalb);

    auto s = seite<TfrmSolaranlageSystem>();
    EXPECT_EQ(s->kollektorinhalt.wert->text(), siebenEinhalb);
    EXPECT_EQ(s->gesamtinhalt.wert->text(), zahlAnzeige(137.5, 1));
    EXPECT_DOUBLE_EQ(manager()->berechneAusgabedaten(false).kollektorinhalt, 7.5);
}

// The pages with the texts of the product database.
class SolaranlageHilfe : public SolaranlageSeiten {
protected:
    TDatenbankRahmen rahmen;
};

// The field's content has help of its own; the pipes' help belongs to the system page.
TEST_F(SolaranlageHilfe, AFieldsContentHelpSpeaksOfTheFieldAndThePipesOfThePipes) {
    auto k = seite<TfrmSolaranlageKollektoren>();
    TfrmSolaranlageKollektorenElement* z = zeilen(*k).first();
    zeige(z->edtInhaltVal);
    const QString feld = hilfe.getAngezeigterText();
    EXPECT_TRUE(feld.contains(QStringLiteral("Inhalt des Kollektorfeldes"))) << feld.toStdString();
    EXPECT_FALSE(feld.contains(QStringLiteral("Rohrleitungen"))) << feld.toStdString();
    auto s = seite<TfrmSolaranlageSystem>();
    zeige(s->rohrleitung.edt);
    EXPECT_TRUE(hilfe.getAngezeigterText().contains(QStringLiteral("Rohrleitungen des Solarkreises")))
        << hilfe.getAngezeigterText().toStdString();
}

TEST_F(SolaranlageSeiten, TheRequirementsPageClampsTheHeightAndChoosesTheProtection) {
    auto s = seite<TfrmSolaranlageAnforderungen>();
    EXPECT_TRUE(s->rboMembrVorschaltgefaess->isChecked());
    tippe(s->hoehe.edt, QStringLiteral("100"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("350")));
    EXPECT_EQ(s->hoehe.edt->text(), QStringLiteral("350"));
    klicke(s->rboMembrAnderes);
    EXPECT_EQ(manager()->getAnforderungen()->getMembranschutzGewaehlt(), ANDERE_MASSNAHMEN);
    EXPECT_FALSE(s->rboMembrVorschaltgefaess->isChecked());
}

TEST_F(SolaranlageSeiten, WithoutThePartThePagesTakeNothing) {
    auto t = seite<TfrmSolaranlageTemperaturen>();
    auto d = seite<TfrmSolaranlageDruecke>(true);
    tools->managerFeld(SOLARANLAGE)->reset();
    tippe(t->stillstand.edt, QStringLiteral("150"));
    tippe(d->statisch.edt, QStringLiteral("3"));
    EXPECT_TRUE(setter.isEmpty());
}

} // namespace
