// The input pages of the chilled-water network: temperatures, generators and system contents, shown on
// their own over a network of the program's services.

#include "../heating_pages/SeitenTestSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranErdwaermequelleSystem.h"
#include "module_pages/wndQuiranErdwaermequelleWaermepumpen.h"
#include "module_pages/wndQuiranKaltwassernetzErzeuger.h"
#include "module_pages/wndQuiranKaltwassernetzSystem.h"
#include "module_pages/wndQuiranKaltwassernetzTemperaturen.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranMainRadGridTable.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>
#include <utility>

namespace {

// Figures the tests below count on: one chiller of 500 with a content of 12, consumers 2000 and
// pipework 1000, so 3000 litres without the chiller. Frost protection starts at 0 and the reserve
// at 2, and both are changed by the tests.
const QString NETZ =
    QStringLiteral("<temperaturen><frostschutz>0</frostschutz><vorlauf>6</vorlauf><ruecklauf>12</ruecklauf>"
                   "<systemMin>4</systemMin><systemMax>30</systemMax></temperaturen>"
                   "<erzeuger><einzelabsicherung>0</einzelabsicherung><erzeugerListe><erzeuger><typ>0</typ>"
                   "<leistung>500</leistung><inhalt>12</inhalt></erzeuger></erzeugerListe></erzeuger>"
                   "<system><verbraucher>2000</verbraucher><rohrnetz>1000</rohrnetz><wasservorlage>2</"
                   "wasservorlage></system>");

// Fixture with a chilled-water network already in the project; a test that also needs the
// geothermal source puts that one in itself.
class KaltwassernetzSeiten : public SeitenTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because this line already goes through tools. The slot
        // owns the network from here on.
        SeitenTest::SetUp();
        *tools->managerFeld(KALTWASSERNETZ) = std::make_unique<TKaltwassernetzBerechnung>(tools, false, NETZ);
    }
    // Looks the network up in the project on each call and hands out a pointer that the caller
    // doesn't own.
    TKaltwassernetzBerechnung* netz() const { return kaltwassernetzDesProjekts(tools); }
    // Gives the rows the table holds at the moment of the call. Adding, deleting or turning the
    // page changes them, so tests ask again after such a step instead of keeping the old list.
    static QList<TfrmKaltwassernetzErzeugerElement*> zeilen(const TfrmKaltwassernetzErzeuger& s) {
        return zeilenAls<TfrmKaltwassernetzErzeugerElement>(s);
    }
};

// Starts from an empty register, so that a page found here can only come from the two
// registrations that follow, and empties it again at the end.
TEST_F(KaltwassernetzSeiten, TheInputStepsOfBothPartsHaveTheirPages) {
    entferneSeitenFabriken();
    registriereHeizungsanlageSeiten();
    registriereModulSeiten();
    struct Fall {
        t_enumProgrammteil teil;
        int zeile;
        // The lambdas return the cast pointer, which std::function turns into a bool: a page of
        // another class casts to null and counts as false.
        std::function<bool(QWidget*)> erwartet;
    };
    // Both parts share the temperatures page in row 0 but have their own pages in rows 2 and 3.
    const Fall faelle[] = {
        {KALTWASSERNETZ, 0, [](QWidget* w) { return dynamic_cast<TfrmKaltwassernetzTemperaturen*>(w); }},
        {KALTWASSERNETZ, 2, [](QWidget* w) { return dynamic_cast<TfrmKaltwassernetzErzeuger*>(w); }},
        {KALTWASSERNETZ, 3, [](QWidget* w) { return dynamic_cast<TfrmKaltwassernetzSystem*>(w); }},
        {ERDWAERMEQUELLE, 0, [](QWidget* w) { return dynamic_cast<TfrmKaltwassernetzTemperaturen*>(w); }},
        {ERDWAERMEQUELLE, 2, [](QWidget* w) { return dynamic_cast<TfrmErdwaermequelleWaermepumpen*>(w); }},
        {ERDWAERMEQUELLE, 3, [](QWidget* w) { return dynamic_cast<TfrmErdwaermequelleSystem*>(w); }},
    };
    for (const Fall& f : faelle) {
        // The page is created without a parent, so the unique_ptr is its only owner. A missing
        // page stops the test, while a page of the wrong class is reported and the loop goes on.
        std::unique_ptr<TQuiranStandardForm> s(erzeugeSeite(f.teil, f.zeile, nullptr));
        ASSERT_TRUE(s);
        EXPECT_TRUE(f.erwartet(s.get())) << int(f.teil) << " row " << f.zeile;
    }
    entferneSeitenFabriken();
}

TEST_F(KaltwassernetzSeiten, TheTemperaturesPageCorrectsAndShowsWhatTheModelKept) {
    auto s = seite<TfrmKaltwassernetzTemperaturen>(KALTWASSERNETZ);
    EXPECT_EQ(s->vorlauf.edt->text(), zahlAnzeige(6.0, 1));
    // The expected figure comes from the model itself, so this checks that the page shows the
    // expansion, not how it is calculated.
    EXPECT_EQ(s->ausdehnung.wert->text(), zahlAnzeige(netz()->getTemperaturen()->ausdehnung(), 1));
    // 10 is below the least concentration accepted: the model keeps 25, the field shows 25 in
    // place of the typed text, and one message says why.
    tippe(s->frostschutz.edt, QStringLiteral("10"));
    EXPECT_EQ(s->frostschutz.edt->text(), QStringLiteral("25"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith(QStringLiteral("Sie haben eine zu geringe Konzentration")));
    // The freezing point of 25 % glycol lies below the flow: it stays.
    EXPECT_EQ(s->vorlauf.edt->text(), zahlAnzeige(6.0, 1));
    // The return must stay 2 K above the flow, so a flow of 20 lifts the stored return of 12 to
    // 22.
    tippe(s->vorlauf.edt, QStringLiteral("20"));
    EXPECT_EQ(s->ruecklauf.edt->text(), zahlAnzeige(22.0, 1));
    // Only the two typed fields appear. The return was moved by the model and shown again, without
    // a setter call of its own.
    EXPECT_EQ(setter, (QStringList{QStringLiteral("edtFrostschutzVal"), QStringLiteral("edtVorlaufVal")}));
}

// The fields show one decimal while the model may hold a finer value. Leaving a field with its
// shown text must therefore not write the rounded figure back.
TEST_F(KaltwassernetzSeiten, AShownTemperatureTypedBackIsTheStoredOne) {
    *tools->managerFeld(ERDWAERMEQUELLE) =
        std::make_unique<TErdwaermequelleBerechnung>(tools, false, QString());
    using T = TKaltwassernetzTemperaturen;
    for (const t_enumProgrammteil teil : {KALTWASSERNETZ, ERDWAERMEQUELLE}) {
        SCOPED_TRACE(int(teil));
        auto s = seite<TfrmKaltwassernetzTemperaturen>(teil);
        // Read-only view of the model behind the page, used to compare stored values with shown
        // ones.
        const T* t = s->modell();
        ASSERT_TRUE(t);
        // 25 % glycol: the freezing point and the 2 K above the flow give temperatures in tenths.
        for (const auto& [edt, text] :
             {std::pair{s->frostschutz.edt, "25"}, std::pair{s->vorlauf.edt, "-20"},
              std::pair{s->systemMin.edt, "-30"}, std::pair{s->ruecklauf.edt, "-20"}})
            tippe(edt, QString::fromLatin1(text));
        // Makes sure the preparation produced a fraction. With whole numbers only, the round trip
        // below would pass without testing the decimals.
        EXPECT_NE(t->getSystemMin(), std::round(t->getSystemMin()));
        // Messages and setter calls of the preparation are dropped, so that the two checks for
        // emptiness at the end speak only of the texts typed back.
        umgebung.dialoge->aufrufe.clear();
        setter.clear();
        const struct {
            TAlignEdit* edt;
            // Pointer to the model's getter, which lets one loop read the stored value belonging
            // to each field.
            double (T::*wert)() const;
        } felder[] = {{s->vorlauf.edt, &T::getVorlauf},
                      {s->ruecklauf.edt, &T::getRuecklauf},
                      {s->systemMin.edt, &T::getSystemMin},
                      {s->systemMax.edt, &T::getSystemMax}};
        for (const auto& f : felder) {
            // Value and text are both taken before typing, since typing could change either of
            // them.
            const double vorher = (t->*f.wert)();
            const QString gezeigt = f.edt->text();
            EXPECT_EQ(gezeigt, zahlAnzeige(vorher, 1)) << f.edt->objectName().toStdString();
            tippe(f.edt, gezeigt);
            EXPECT_DOUBLE_EQ((t->*f.wert)(), vorher) << f.edt->objectName().toStdString();
        }
        // Stricter than comparing values: a setter called with an unchanged value would also fail
        // here.
        EXPECT_TRUE(setter.isEmpty()) << setter.join(u' ').toStdString();
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    }
}

TEST_F(KaltwassernetzSeiten, TheFlowHelpTextFollowsThePart) {
    struct Fall {
        t_enumProgrammteil teil;
        // Number of the help text, used only in the failure message; the comparison itself goes by
        // the German wording.
        int text;
        const char* deutsch;
    };
    const Fall faelle[] = {{KALTWASSERNETZ, 1929, "Geben Sie die Vorlauftemperatur des Kalt-"},
                           {ERDWAERMEQUELLE, 3399, "Geben Sie die Vorlauftemperatur der Erdwärmequelle"}};
    for (const Fall& f : faelle) {
        auto s = seite<TfrmKaltwassernetzTemperaturen>(f.teil);
        zeige(s->vorlauf.edt);
        EXPECT_TRUE(hilfe.getAngezeigterText().contains(QString::fromUtf8(f.deutsch)))
            << f.text << ": " << hilfe.getAngezeigterText().toStdString();
    }
}

TEST_F(KaltwassernetzSeiten, AChillerWithoutCapacityAsksQuestion1262BeforeThePageIsLeft) {
    auto s = seite<TfrmKaltwassernetzErzeuger>(KALTWASSERNETZ);
    // The new chiller has no capacity yet, whereas the stored one has 500, so the element at index
    // 1 alone causes the question.
    s->getTable()->imgAddElementClick();
    ASSERT_EQ(netz()->getErzeuger()->anzahlElemente(), 2);
    // One scripted answer for one question: No keeps the user on the page, and Yes further down
    // lets them leave in spite of the missing capacity.
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(s->darfSeiteVerlassen());
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.first().first, QStringLiteral("bestaetigung"));
    EXPECT_EQ(
        meldungen().first(),
        getLocalizedText(1262, QStringLiteral("Mindestens eine Kältemaschine hat keine Leistung! Wollen Sie "
                                              "trotzdem fortfahren?")));
    // The comparison above takes its expected text from the same lookup as the page, so the
    // wording gets a check of its own.
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("Leistung")))
        << meldungen().first().toStdString();
    umgebung.dialoge->antworten({mrYes});
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // With capacity everywhere nothing is asked.
    netz()->getErzeuger()->getErzeugerElement(1)->setLeistung(100);
    EXPECT_TRUE(s->darfSeiteVerlassen());
    // Two calls are the No and the Yes from before; the last attempt to leave added none.
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
}

TEST_F(KaltwassernetzSeiten, ANinthChillerTurnsTheTableToPageTwo) {
    auto s = seite<TfrmKaltwassernetzErzeuger>(KALTWASSERNETZ);
    ASSERT_EQ(zeilen(*s).size(), 1);
    // The only chiller offers no delete panel. Visibility is asked relative to the row, so it
    // doesn't depend on whether the page itself is on the screen.
    EXPECT_FALSE(zeilen(*s).first()->getPnlDelete()->isVisibleTo(zeilen(*s).first()));
    // One stored chiller and eight new ones make nine. A table page holds eight, so the ninth
    // stands alone on the second page, whose index is 1.
    for (int i = 0; i < 8; ++i)
        s->getTable()->imgAddElementClick();
    ASSERT_EQ(netz()->getErzeuger()->anzahlElemente(), 9);
    ASSERT_EQ(zeilen(*s).size(), 1);
    EXPECT_EQ(zeilen(*s).first()->lblNrVal->text(), QStringLiteral("9"));
    EXPECT_EQ(s->getTable()->aktElemPage(), 1);
    // Deleting the ninth returns to page 1 with eight rows.
    zeilen(*s).first()->imgDeleteClick();
    EXPECT_EQ(netz()->getErzeuger()->anzahlElemente(), 8);
    EXPECT_EQ(s->getTable()->aktElemPage(), 0);
    EXPECT_EQ(zeilen(*s).size(), 8);
}

TEST_F(KaltwassernetzSeiten, AContentTypedWithinItsDecimalsCallsNoSetterAndAChangeProposesTheReserve) {
    auto s = seite<TfrmKaltwassernetzErzeuger>(KALTWASSERNETZ);
    TfrmKaltwassernetzErzeugerElement* z = zeilen(*s).first();
    QStringList zeile;
    // A row has bindings of its own, so its setter calls are collected here, apart from those of
    // the page.
    z->bindungen().beiSetter = [&](const QObject* c, bool) { zeile.append(c->objectName()); };
    // The field works without decimals: 12.4 becomes 12, which is the stored content. Nothing is
    // set, and the reserve of 2 stays.
    tippe(z->edtInhaltVal, QStringLiteral("12.4"));
    EXPECT_TRUE(zeile.isEmpty());
    EXPECT_DOUBLE_EQ(netz()->getSystem()->getWasservorlage(), 2.0);

    // A real change reaches the setter and has the reserve proposed anew, which replaces 2 by 0.5.
    // With a single chiller the total equals the row's content.
    tippe(z->edtInhaltVal, QStringLiteral("400"));
    EXPECT_EQ(zeile, QStringList{QStringLiteral("edtInhaltVal")});
    EXPECT_EQ(s->lblErzGesamtInhaltVal->text(), QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(netz()->getSystem()->getWasservorlage(), 0.5);
    EXPECT_EQ(z->lblInhaltVal->text(),
              QStringLiteral("400 ") + getLocalizedText(615, QStringLiteral("Liter")));

    // A stored type outside the kinds shows no text and selects nothing.
    netz()->getErzeuger()->getErzeugerElement(0)->setTyp(static_cast<t_enumKaltwasserErzeugertyp>(9));
    // The type was set in the model behind the row's back, so the row has to be refreshed by hand.
    z->aktualisiere();
    EXPECT_EQ(z->lblTypVal->text(), QString());
    EXPECT_EQ(z->cboTyp->currentIndex(), -1);
    // Showing an unknown type must not write the empty selection back: the stored 9 survives the
    // refresh.
    EXPECT_EQ(int(netz()->getErzeuger()->getErzeugerElement(0)->getTyp()), 9);
}

TEST_F(KaltwassernetzSeiten, TheSystemPageSumsAndReplacesATypedReserveOnAContentChange) {
    auto s = seite<TfrmKaltwassernetzSystem>(KALTWASSERNETZ);
    TKaltwassernetzSystem* sys = netz()->getSystem();
    sys->setPufferspeicher(100.0);
    // Set after the buffer content, so that the 2.0 checked below is the value the field has to
    // show.
    sys->setWasservorlage(2.0);
    s->aktualisiere();
    EXPECT_EQ(s->anlageninhalt.wert->text(), zahlAnzeige(3000, 0));
    EXPECT_EQ(s->pufferspeicher.wert->text(), QStringLiteral("100"));
    EXPECT_EQ(s->kaeltererzeugerinhalte.wert->text(), QStringLiteral("12"));
    // 3000 from consumers and pipework, 100 from the buffer and 12 from the chiller.
    EXPECT_EQ(s->gesamtinhalt.wert->text(), zahlAnzeige(3112, 0));
    EXPECT_DOUBLE_EQ(s->wasservorlage.edt->GetFloat(), 2.0);

    // Halving the consumers brings the total to 1000 + 1000 + 100 + 12 = 2112, and the reserve of
    // 2 gives way to the proposed 0.5.
    tippe(s->verbraucher.edt, QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(sys->getVerbraucher(), 1000.0);
    EXPECT_DOUBLE_EQ(s->wasservorlage.edt->GetFloat(), 0.5);
    EXPECT_EQ(s->gesamtinhalt.wert->text(), zahlAnzeige(2112, 0));

    // A long-distance content computed beyond the limit survives leaving its field untouched.
    t_arrDNLaengen laengen{};
    // Only this one pipe size has a length; the braces above set the others to zero.
    laengen[15] = 19256;
    sys->setArrLaengenBeiDNs(laengen, TSolaranlageRohrleitungen::dnGesamtInhalt(laengen));
    s->aktualisiere();
    // Forgets the setter call of the consumers field, which would otherwise make the next check
    // fail.
    setter.clear();
    tippe(s->fernleitungen.edt, s->fernleitungen.edt->text());
    EXPECT_TRUE(setter.isEmpty());
    EXPECT_DOUBLE_EQ(sys->getFernleitungen(), TSolaranlageRohrleitungen::dnGesamtInhalt(laengen));
}

} // namespace
