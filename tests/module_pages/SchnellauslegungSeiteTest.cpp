// The quick sizing's input page and its road over the real manager on the sample catalogue: the page,
// the requirements page, the result page with the user's product kept on re-entry, and the output page
// that offers nothing.

#include "ModulSeitenTestSupport.h"
#include "SchrittSeitenSupport.h"

#include "database/quiranDatabase.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating_pages/HeizungsSeiten.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnis.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranSchnellauslegungEingabe.h"
#include "modules/ModulFabriken.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// The template's quick sizing: 100 kW at a set point of 70 °C, 1.5 bar static pressure.
const QString VORLAGE = QStringLiteral(
    "<schnellauslegung><sonstigerInput><regler>70</regler><erzeugerleistung>100</erzeugerleistung>"
    "<anlageninhalt>1420</anlageninhalt></sonstigerInput><druecke><statisch>1.5</statisch></druecke>"
    "<anforderungen><anforderungenDasErsteMalGeoeffnet>1</anforderungenDasErsteMalGeoeffnet><hoehe>10000"
    "</hoehe><durchmesser>10000</durchmesser><entgasungGewaehlt>-1</entgasungGewaehlt><wasserhaerte>-1"
    "</wasserhaerte><entschlammungSchutzDurchGewaehlt>-1</entschlammungSchutzDurchGewaehlt></anforderungen>"
    "</schnellauslegung>");

class SchnellauslegungSeite : public ModulSeitenTest {
protected:
    void SetUp() override {
        ModulSeitenTest::SetUp();
        *tools->managerFeld(SCHNELLAUSLEGUNG) =
            std::make_unique<TSchnellauslegungBerechnung>(tools, true, VORLAGE);
    }
    TSchnellauslegungBerechnung* teil() const { return tools->getSchnellauslegung(); }
    TSchnellauslegungSonstigerInput* eingabe() const { return teil()->getSonstigerInput(); }
    std::unique_ptr<TfrmSchnellauslegungEingabe> seite() {
        auto s = SeitenTest::seite<TfrmSchnellauslegungEingabe>(SCHNELLAUSLEGUNG);
        s->FormShow();
        return s;
    }
    std::unique_ptr<TfrmHeizungsanlageErgebnis> ergebnisseite() {
        auto s = std::make_unique<TfrmHeizungsanlageErgebnis>(TSeitenRahmen{
            .schrittNr = 3, .gesamtAnzahl = 4, .programmteil = SCHNELLAUSLEGUNG, .formularIsErgebnis = true});
        s->resize(450, s->height());
        s->show();
        betrete(*s);
        return s;
    }
    // What the navigation does when it shows a result page.
    static void betrete(TfrmHeizungsanlageErgebnis& s) {
        s.berechneErgebnis();
        s.aktualisiere();
        s.FormShow();
        QCoreApplication::processEvents();
    }
    void englisch() {
        TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(2));
    }
};

TEST_F(SchnellauslegungSeite, EveryStepOfThePartHasItsPage) {
    const TRegistrierteSeiten seiten;
    ASSERT_NO_FATAL_FAILURE(pruefeJedenSchritt(SCHNELLAUSLEGUNG, 4));
    EXPECT_TRUE(istSeite<TfrmSchnellauslegungEingabe>(SCHNELLAUSLEGUNG, 0));
}

TEST_F(SchnellauslegungSeite, ShowsThePressuresAndTheFiguresInTheLanguageChosen) {
    auto s = seite();
    const TAusdehnungDruecke* d = teil()->getDruecke();
    EXPECT_EQ(s->druckStatisch.edt->text(), QStringLiteral("1.5"));
    EXPECT_EQ(s->druckMindestbetrieb.edt->text(), zahlAnzeige(d->getMindestbetrieb(), 1));
    EXPECT_EQ(s->druckAnsprech.edt->text(), zahlAnzeige(d->getAnsprech(), 1));
    EXPECT_EQ(s->tempeRegler.edt->text(), QStringLiteral("70"));
    EXPECT_EQ(s->erzeugerleistung.edt->text(), QStringLiteral("100"));
    EXPECT_EQ(s->anlageninhalt.edt->text(), QStringLiteral("1420"));

    const struct {
        const TEingabeZeile* zeile;
        const char* deutsch;
        const char* english;
        const char* einheit;
    } texte[] = {
        {&s->druckStatisch, "statischer Druck", "Static pressure", "bar(g)"},
        {&s->druckMindestbetrieb, "Mindestbetriebsdruck", "Minimum operating pressure", "bar(g)"},
        {&s->druckAnsprech, "Ansprechdruck Sicherheitsventil", "Safety valve opening pressure", "bar(g)"},
        {&s->tempeRegler, "max. Sollwert Temperaturregler", "Max. temp. controller set point", "°C"},
        {&s->erzeugerleistung, "Wärmeerzeugerleistung", "Heat generator output", "kW"},
        {&s->anlageninhalt, "Anlageninhalt", "System content", "litres"},
    };
    for (const auto& t : texte)
        EXPECT_EQ(t.zeile->caption->text(), QString::fromUtf8(t.deutsch));
    EXPECT_EQ(s->druckStatisch.symbol->text(), QStringLiteral("pst"));
    EXPECT_EQ(s->druckMindestbetrieb.symbol->text(), QStringLiteral("po"));
    EXPECT_EQ(s->getHeadline().contains(QStringLiteral("Eingabe")), true);

    englisch();
    s->initTranslation();
    for (const auto& t : texte) {
        EXPECT_EQ(t.zeile->caption->text(), QString::fromUtf8(t.english));
        EXPECT_EQ(t.zeile->einheit->text(), QString::fromUtf8(t.einheit));
    }
    EXPECT_EQ(s->getHeadline().contains(QStringLiteral("Input")), true);
}

TEST_F(SchnellauslegungSeite, ALimitedSetPointComesBackWithoutAMessage) {
    auto s = seite();
    tippe(s->tempeRegler.edt, QStringLiteral("120"));
    EXPECT_EQ(eingabe()->getRegler(), 105.0);
    EXPECT_EQ(s->tempeRegler.edt->text(), QStringLiteral("105"));
    tippe(s->tempeRegler.edt, QStringLiteral("15"));
    EXPECT_EQ(s->tempeRegler.edt->text(), QStringLiteral("30"));
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(SchnellauslegungSeite, AChangedOutputResetsTheContentAndAnUnchangedOneLeavesItAlone) {
    auto s = seite();
    tippe(s->anlageninhalt.edt, QStringLiteral("2000"));
    EXPECT_EQ(eingabe()->getAnlageninhalt(), 2000.0);
    tippe(s->anlageninhalt.edt, QStringLiteral("1000"));
    EXPECT_EQ(s->anlageninhalt.edt->text(), QStringLiteral("1420"));
    tippe(s->anlageninhalt.edt, QStringLiteral("2000"));

    // The output given again as it stands (typed anew, or left after editing) keeps the user's content.
    setter.clear();
    tippe(s->erzeugerleistung.edt, QStringLiteral("0100"));
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_EQ(eingabe()->getAnlageninhalt(), 2000.0);
    EXPECT_EQ(s->anlageninhalt.edt->text(), QStringLiteral("2000"));

    tippe(s->erzeugerleistung.edt, QStringLiteral("200"));
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtErzeugerleistungVal")});
    const double mindestens = TSchnellauslegungSonstigerInput::mindestinhalt(200);
    EXPECT_GT(mindestens, 1420.0);
    EXPECT_EQ(eingabe()->getAnlageninhalt(), mindestens);
    EXPECT_EQ(s->anlageninhalt.edt->text(), zahlAnzeige(mindestens, 0));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(SchnellauslegungSeite, PressuresFollowTheirChainAndATypedOneIsShownAsTheUsers) {
    auto s = seite();
    TAusdehnungDruecke* d = teil()->getDruecke();
    const double p0 = d->getMindestbetrieb();
    const double psv = d->getAnsprech();
    // Left unchanged in value, a pressure changes nothing.
    tippe(s->druckStatisch.edt, QStringLiteral("1.50"));
    EXPECT_EQ(d->getMindestbetrieb(), p0);
    EXPECT_EQ(d->getAnsprech(), psv);
    EXPECT_FALSE(d->isManualMindestbetrieb());

    tippe(s->druckStatisch.edt, QStringLiteral("2.5"));
    EXPECT_EQ(d->getStatisch(), 2.5);
    EXPECT_GT(d->getMindestbetrieb(), p0);
    EXPECT_EQ(s->druckMindestbetrieb.edt->text(), zahlAnzeige(d->getMindestbetrieb(), 1));
    EXPECT_EQ(s->druckAnsprech.edt->text(), zahlAnzeige(d->getAnsprech(), 1));

    const QColor eingabeFarbe = s->druckMindestbetrieb.edt->palette().color(QPalette::Base);
    tippe(s->druckMindestbetrieb.edt, zahlAnzeige(d->getMindestbetrieb() + 1.0, 1));
    EXPECT_TRUE(d->isManualMindestbetrieb());
    EXPECT_NE(s->druckMindestbetrieb.edt->palette().color(QPalette::Base), eingabeFarbe);
    tippe(s->druckAnsprech.edt, QStringLiteral("9"));
    EXPECT_EQ(d->getAnsprech(), 9.0);
    EXPECT_TRUE(d->isManualAnsprech());
    EXPECT_NE(s->druckAnsprech.edt->palette().color(QPalette::Base), eingabeFarbe);
}

TEST_F(SchnellauslegungSeite, WithoutThePartThePageShowsAndTakesNothing) {
    auto s = seite();
    tools->managerFeld(SCHNELLAUSLEGUNG)->reset();
    s->aktualisiere();
    tippe(s->tempeRegler.edt, QStringLiteral("80"));
    EXPECT_TRUE(setter.isEmpty());
}

TEST_F(SchnellauslegungSeite, TheResultPageShowsThePricedProductAndKeepsTheUsersChoiceOnReEntry) {
    auto s = ergebnisseite();
    TAusdehnungAuslegung* a = teil()->getAuslegung();
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isErgebnisVorhanden());
    EXPECT_FALSE(a->magArtikelNr(0).isEmpty());
    EXPECT_GT(a->magPreisIndex(0), 0.0);
    EXPECT_EQ(s->lblMagErgebnis->text(), a->magErgebnis(0));
    EXPECT_TRUE(s->ExtPageControl1->isTabEnabled(s->ExtPageControl1->indexOf(s->tsMAG)));
    ASSERT_TRUE(a->dsPumpenVerfuegbar() || a->dsKompressorenVerfuegbar());

    umgebung.dialoge->antworten({6, 6, 6});
    klicke(s->chkDSGewaehlt);
    ASSERT_TRUE(a->getDSAusgewaehlt());
    // Leaving the page and coming back: the inputs did not change, so the sizing and its choice stay.
    betrete(*s);
    EXPECT_EQ(teil()->getAuslegung(), a);
    EXPECT_TRUE(a->getDSAusgewaehlt());
    EXPECT_TRUE(s->chkDSGewaehlt->isChecked());
    EXPECT_FALSE(s->chkMagGewaehlt->isChecked());

    // A changed figure sizes again, with the cheapest solution proposed.
    eingabe()->setAnlageninhalt(3000.0);
    betrete(*s);
    EXPECT_NE(teil()->getAuslegung(), nullptr);
    EXPECT_DOUBLE_EQ(teil()->auslegungsWerte().berechnungsvolumen_cV, 3000.0);
    EXPECT_TRUE(teil()->getAuslegung()->isIdentic(teil()->auslegungsWerte()));
}

TEST_F(SchnellauslegungSeite, TheRequirementsPageEditsThePartsRequirementsAndTheOutputPageOffersNothing) {
    entferneSeitenFabriken();
    registriereHeizungsanlageSeiten();
    registriereAusgabe();
    std::unique_ptr<TQuiranStandardForm> anforderungen(erzeugeSeite(SCHNELLAUSLEGUNG, 1, nullptr));
    ASSERT_TRUE(qobject_cast<TfrmHeizungsanlageAnforderungen*>(anforderungen.get()));
    anforderungen->aktualisiere();
    EXPECT_EQ(anforderungenDesTeils(SCHNELLAUSLEGUNG), teil()->getAnforderungen());

    teil()->berechneLoesung();
    ASSERT_TRUE(teil()->getAuslegung()->isErgebnisVorhanden());
    std::unique_ptr<TQuiranStandardForm> seite(erzeugeSeite(SCHNELLAUSLEGUNG, 3, nullptr));
    auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(seite.get());
    ASSERT_TRUE(ausgabe);
    ausgabe->aktualisiere();
    ausgabe->berechneErgebnis();
    EXPECT_EQ(ausgabe->cboAusgabe->count(), 0);
    entferneSeitenFabriken();
}

} // namespace
