// The four input pages of the water-heater part on a manager of the program's services: each step has its
// page, typed values reach the setters only when they differ at the edit's decimals, the setters' answers
// come back into the edits, the computed values and the page picture follow at once, and the requirement
// that a water heater's vessel always meets stays shown and untouchable.

#include "../heating_pages/SeitenTestSupport.h"
#include "SchrittSeitenSupport.h"

#include "foundation/whandle.h"
#include "heating_pages/HeizungsSeiten.h"
#include "module_pages/ModulSeiten.h"
#include "module_pages/wndQuiranWassererwaermerAnforderungen.h"
#include "module_pages/wndQuiranWassererwaermerDruecke.h"
#include "module_pages/wndQuiranWassererwaermerErwaermer.h"
#include "module_pages/wndQuiranWassererwaermerTemperaturen.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// Starting values for every test: the first texts expected in the edits come from here. They
// already satisfy the coupled rules, so nothing is corrected at the start: 1.25 × 4 = 5 lies under
// the valve's 6, and 10 is far below 60 − 5.
const QString VORLAGE = QStringLiteral(
    "<erwaermer><leistung>100</leistung><inhalt>300</inhalt><volumenstrom>2.5</volumenstrom></erwaermer>"
    "<temperaturen><wasserMaxTemperatur>60</wasserMaxTemperatur><wasserMinTemperatur>10</wasserMinTemperatur>"
    "</temperaturen><druecke><ruhedruck>4</ruhedruck><ansprechdruck>6</ansprechdruck></druecke>"
    "<anforderungen><hoehe>2000</hoehe><durchmesser>800</durchmesser></anforderungen>");

// Puts a part loaded from VORLAGE and a picture label in place for each test. Tests change the
// part through the edits and read the result from the model via teil(), so page and model are
// compared as two views of one object.
class WassererwaermerSeiten : public SeitenTest {
protected:
    void SetUp() override {
        // The base goes first and is undone last; the part below is built on tools and stored in
        // the manager's own slot, which owns it.
        SeitenTest::SetUp();
        *tools->managerFeld(WASSERERWAERMER) =
            std::make_unique<TWassererwaermerBerechnung>(tools, true, VORLAGE);
        // The size is fixed before a page can draw, and modellbild takes its size from the same
        // label; two images of different size would never be equal.
        bild.resize(300, 405);
        navigationsAnbindung().imgPagePicture = &bild;
    }
    void TearDown() override {
        // The label is a member and dies with the fixture, so the pointer is withdrawn before that
        // happens.
        navigationsAnbindung().imgPagePicture = nullptr;
        SeitenTest::TearDown();
    }
    TWassererwaermerBerechnung* teil() const { return tools->getWassererwaermer(); }
    template <class Seite> std::unique_ptr<Seite> seite() {
        return SeitenTest::seite<Seite>(WASSERERWAERMER);
    }
    // The page picture as shown, and as the model draws it on a picture of the same size.
    QImage seitenbild() const { return bild.pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // A template because both the temperatures and the pressures are drawn this way, each through
    // its own drawImage.
    template <class Modell> QImage modellbild(const Modell& m) const {
        QPixmap p(bild.size());
        // A new QPixmap has undefined content. Without the fill, pixels that the model leaves
        // alone would differ at random from the page's picture.
        p.fill(Qt::white);
        QPainter c(&p);
        c.setBrush(Qt::white);
        QRect r = p.rect();
        m.drawImage(c, 8, STANDARD_SCHRIFT, r);
        // Painting has to be finished before the pixmap is read.
        c.end();
        // The same format as in seitenbild: QImage compares the format as well as the pixels.
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QLabel bild;
};

TEST_F(WassererwaermerSeiten, EveryStepOfThePartHasItsPage) {
    const TRegistrierteSeiten seiten;
    // A fatal failure inside the helper only leaves the helper; this macro makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(
        pruefeJedenSchritt(WASSERERWAERMER, 6, [](int zeile, const TQuiranStandardForm& s) {
            // Only rows 0 to 3 are compared with the class names listed for the part; for a later
            // row this callback checks nothing.
            if (zeile < 4) {
                EXPECT_EQ(s.objectName(), programmteilInfo(WASSERERWAERMER)->seiten.at(zeile).klasse)
                    << zeile;
            }
        }));
}

TEST_F(WassererwaermerSeiten, EachPageShowsItsValuesAndTakesEveryEdit) {
    auto e = seite<TfrmWassererwaermerErwaermer>();
    EXPECT_EQ(e->leistung.edt->text(), QStringLiteral("100"));
    EXPECT_EQ(e->inhalt.edt->text(), QStringLiteral("300"));
    EXPECT_EQ(e->volumenstrom.edt->text(), QStringLiteral("2.5"));
    tippe(e->leistung.edt, QStringLiteral("120"));
    tippe(e->inhalt.edt, QStringLiteral("450"));
    tippe(e->volumenstrom.edt, QStringLiteral("3.27"));
    EXPECT_EQ(teil()->getErwaermer()->getLeistung(), 120);
    EXPECT_DOUBLE_EQ(teil()->getErwaermer()->getInhalt(), 450.0);
    // The setter gets the value as typed; the edit shows it at its one decimal.
    EXPECT_DOUBLE_EQ(teil()->getErwaermer()->getVolumenstrom(), 3.27);
    EXPECT_EQ(e->volumenstrom.edt->text(), QStringLiteral("3.3"));

    auto a = seite<TfrmWassererwaermerAnforderungen>();
    EXPECT_EQ(a->hoehe.edt->text(), QStringLiteral("2000"));
    EXPECT_EQ(a->durchmesser.edt->text(), QStringLiteral("800"));
    tippe(a->hoehe.edt, QStringLiteral("1500"));
    // 200 lies under the limit of 350, while the other four typed values are accepted as they are.
    // That is why exactly one message is expected below.
    tippe(a->durchmesser.edt, QStringLiteral("200"));
    EXPECT_EQ(teil()->getAnforderungen()->getHoehe(), 1500);
    // Below its limit: the limit, with its message, and the edit shows it.
    EXPECT_EQ(teil()->getAnforderungen()->getDurchmesser(), 350);
    EXPECT_EQ(a->durchmesser.edt->text(), QStringLiteral("350"));
    EXPECT_EQ(meldungen().size(), 1);
    // The list runs across both pages in typing order, one entry per edit. Writing 3.3 or 350 back
    // into an edit must therefore not call its setter a second time.
    EXPECT_EQ(setter, (QStringList{QStringLiteral("edtLeistungVal"), QStringLiteral("edtInhaltVal"),
                                   QStringLiteral("edtVolumenstromVal"), QStringLiteral("edtAnfHoehe"),
                                   QStringLiteral("edtAnfDurchmesser")}));
}

TEST_F(WassererwaermerSeiten, AMaximumAboveItsLimitIsTheLimitAndExpansionAndPictureFollow) {
    auto s = seite<TfrmWassererwaermerTemperaturen>();
    const TWassererwaermerTemperaturen* t = teil()->getTemperaturen();
    EXPECT_EQ(s->ausdehnung.wert->text(), zahlAnzeige(t->ausdehnung(), 1));
    // Taken before any typing, so the page must already have drawn its picture when it was
    // created.
    const QImage vorher = seitenbild();
    EXPECT_EQ(vorher, modellbild(*t));

    tippe(s->wasserMax.edt, QStringLiteral("95"));
    EXPECT_DOUBLE_EQ(t->getWasserMaxTemperatur(), 90.0);
    EXPECT_EQ(s->wasserMax.edt->text(), QStringLiteral("90.0"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains(QStringLiteral("90"))) << meldungen().first().toStdString();
    EXPECT_EQ(s->ausdehnung.wert->text(), zahlAnzeige(t->ausdehnung(), 1));
    // Agreement with the model would also hold if neither had moved. The comparison with a fresh
    // 60/10 object proves that the expansion really changed.
    EXPECT_NE(s->ausdehnung.wert->text(),
              zahlAnzeige(TWassererwaermerTemperaturen(tools, 60, 10, false).ausdehnung(), 1));
    EXPECT_NE(seitenbild(), vorher);
    EXPECT_EQ(seitenbild(), modellbild(*t));
}

TEST_F(WassererwaermerSeiten, TheMinimumKeepsFiveKelvinBelowTheMaximum) {
    auto s = seite<TfrmWassererwaermerTemperaturen>();
    const TWassererwaermerTemperaturen* t = teil()->getTemperaturen();
    // The order matters: with the maximum still at 60 the limit is 55, so 48 is accepted silently.
    // Only the maximum of 50 moves the limit to 45 and pulls the minimum down, which gives the
    // single message.
    tippe(s->wasserMin.edt, QStringLiteral("48"));
    tippe(s->wasserMax.edt, QStringLiteral("50"));
    // Lowered with the maximum, and told.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first(),
              QStringLiteral("Der Wert Min. Wassertemperatur im Speicher wurde nach der Regel "
                             "tkw ≤ tww − 5 auf 45.0 °C gesetzt."));
    EXPECT_DOUBLE_EQ(t->getWasserMinTemperatur(), 45.0);
    EXPECT_EQ(s->wasserMin.edt->text(), QStringLiteral("45.0"));
    // Typed too close: maximum - 5 with the message that names that limit.
    tippe(s->wasserMin.edt, QStringLiteral("48"));
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_EQ(meldungen().last(), QStringLiteral("Ungültiger Wert. Zulässig ist tkw ≤ tww − 5 = 45.0 °C."));
    EXPECT_DOUBLE_EQ(t->getWasserMinTemperatur(), 45.0);
    // The stored value was 45 before and after, yet the edit must drop the typed 48 and show 45.0
    // again.
    EXPECT_EQ(s->wasserMin.edt->text(), QStringLiteral("45.0"));
}

TEST_F(WassererwaermerSeiten, AStaticPressureOf6Point5RaisesTheValveTo10AndThePrePressureFollows) {
    auto s = seite<TfrmWassererwaermerDruecke>();
    const TWassererwaermerDruecke* d = teil()->getDruecke();
    EXPECT_EQ(s->ansprechdruck.edt->text(), QStringLiteral("6.0"));
    EXPECT_EQ(s->vordruck.wert->text(), QStringLiteral("3.8"));
    const QImage vorher = seitenbild();
    EXPECT_EQ(vorher, modellbild(*d));

    // 1.25 × 6.5 = 8.125, just over 8, so the next permitted valve pressure is 10. The
    // pre-pressure stays 0.2 below the static pressure: 4 gives 3.8, 6.5 gives 6.3.
    tippe(s->ruhedruck.edt, QStringLiteral("6.5"));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().first(),
              QStringLiteral("Der Wert Ansprechdruck wurde nach der Regel psv ∈ {6; 8; 10}, "
                             "psv ≥ 1.25 × pa auf 10.0 bar(ü) gesetzt."));
    EXPECT_DOUBLE_EQ(d->getAnsprechdruck(), 10.0);
    EXPECT_EQ(s->ansprechdruck.edt->text(), QStringLiteral("10.0"));
    EXPECT_EQ(s->vordruck.wert->text(), QStringLiteral("6.3"));
    EXPECT_NE(seitenbild(), vorher);
    EXPECT_EQ(seitenbild(), modellbild(*d));
    // The valve's edit changed its text without its own setter being called; the raise comes from
    // the static pressure alone.
    EXPECT_EQ(setter, QStringList{QStringLiteral("edtRuhedruckVal")});

    // Back down, the valve stays where it was raised to.
    tippe(s->ruhedruck.edt, QStringLiteral("2"));
    // 1.25 × 2 = 2.5 would allow 6 again, but the rule only raises. The pre-pressure does follow
    // downwards.
    EXPECT_EQ(s->ansprechdruck.edt->text(), QStringLiteral("10.0"));
    EXPECT_EQ(s->vordruck.wert->text(), QStringLiteral("1.8"));
}

TEST_F(WassererwaermerSeiten, LeavingAnEditUnchangedAtItsDecimalsCallsNoSetter) {
    // Per page: the edit's name, a text equal to the stored value at the edit's decimals, one that is not.
    struct Fall {
        const char* edt;
        const char* gleich;
        const char* anders;
    };
    // An ASSERT in here leaves only the lambda, so the remaining pages are still tried.
    const auto pruefe = [this](const QWidget& seite, const QList<Fall>& faelle) {
        for (const Fall& f : faelle) {
            auto* edt = seite.findChild<TAlignEdit*>(QLatin1String(f.edt));
            ASSERT_TRUE(edt) << f.edt;
            // Cleared for each edit, so that the list compared below holds this edit's calls
            // alone.
            setter.clear();
            tippe(edt, QLatin1String(f.gleich));
            EXPECT_TRUE(setter.isEmpty()) << f.edt;
            tippe(edt, QLatin1String(f.anders));
            EXPECT_EQ(setter, QStringList{edt->objectName()});
        }
    };
    // The temporary page lives until the end of the full statement, thus through the whole check.
    // With no decimals 300.4 reads as 300 and 300.6 as 301; with one decimal 2.54 reads as 2.5 and
    // 2.56 as 2.6.
    pruefe(*seite<TfrmWassererwaermerErwaermer>(), {{"edtLeistungVal", "100", "101"},
                                                    {"edtInhaltVal", "300.4", "300.6"},
                                                    {"edtVolumenstromVal", "2.54", "2.56"}});
    // Rounding works from below as well: 9.96 reads as 10.0 and counts as unchanged, 10.06 reads
    // as 10.1 and does not.
    pruefe(*seite<TfrmWassererwaermerTemperaturen>(),
           {{"edtWasserMaxTemperaturVal", "60.04", "60.06"}, {"edtWasserMinTemperaturVal", "9.96", "10.06"}});
    // 4.06 needs a valve pressure of 5.075 and so leaves the 6 alone; the second valve value must
    // be one of 6, 8 and 10, hence 8.
    pruefe(*seite<TfrmWassererwaermerDruecke>(),
           {{"edtRuhedruckVal", "3.96", "4.06"}, {"edtAnsprechdruckVal", "6.04", "8"}});
    pruefe(*seite<TfrmWassererwaermerAnforderungen>(),
           {{"edtAnfHoehe", "2000", "2001"}, {"edtAnfDurchmesser", "800", "801"}});
    // Holds only while the differing values stay within their limits; keep that in mind when
    // changing the table.
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(WassererwaermerSeiten, TheRequirementIsAlwaysMetAndCannotBeChanged) {
    auto s = seite<TfrmWassererwaermerAnforderungen>();
    EXPECT_TRUE(s->chkDruckHalten->isChecked());
    EXPECT_FALSE(s->chkDruckHalten->isEnabled());
    // Tried both as a mouse click and through click(), which Qt ignores on a disabled button. The
    // refresh and the translation that follow must not untick or enable the box either.
    klicke(s->chkDruckHalten);
    s->chkDruckHalten->click();
    s->aktualisiere();
    s->initTranslation();
    EXPECT_TRUE(s->chkDruckHalten->isChecked());
    EXPECT_FALSE(s->chkDruckHalten->isEnabled());
    EXPECT_TRUE(setter.isEmpty());
    // Help has to appear although the box is disabled.
    zeige(s->chkDruckHalten);
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Druck halten")))
        << hilfe.getAngezeigterText().toStdString();
}

TEST_F(WassererwaermerSeiten, HelpForCaptionEditAndUnitButNoneForTheSymbol) {
    auto s = seite<TfrmWassererwaermerDruecke>();
    for (QWidget* w :
         std::initializer_list<QWidget*>{s->ruhedruck.caption, s->ruhedruck.edt, s->ruhedruck.einheit}) {
        // All three widgets expect the same beginning, so a text left over from the one before
        // would hide a widget without help.
        hilfe.setHilfetext(keinText, keinText, false);
        zeige(w);
        EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("Ruhedruck")))
            << w->objectName().toStdString();
    }
    zeige(s->vordruck.einheit);
    EXPECT_TRUE(hilfe.getAngezeigterText().startsWith(QStringLiteral("MAG")))
        << hilfe.getAngezeigterText().toStdString();
    hilfe.setHilfetext(keinText, keinText, false);
    // The blank state is read back instead of assumed, so the check does not depend on how an
    // empty help text is displayed.
    const QString leer = hilfe.getAngezeigterText();
    zeige(s->ruhedruck.symbol);
    EXPECT_EQ(hilfe.getAngezeigterText(), leer);
}

TEST_F(WassererwaermerSeiten, WithoutThePartThePagesTakeNothing) {
    auto e = seite<TfrmWassererwaermerErwaermer>();
    auto d = seite<TfrmWassererwaermerDruecke>();
    // The pages exist before the part is destroyed, so they must look it up again on each use; a
    // pointer kept from their creation would dangle here.
    tools->managerFeld(WASSERERWAERMER)->reset();
    // 70 and 3 differ from the stored 100 and 4, so with the part present both would reach a
    // setter.
    tippe(e->leistung.edt, QStringLiteral("70"));
    tippe(d->ruhedruck.edt, QStringLiteral("3"));
    EXPECT_TRUE(setter.isEmpty());
    // No expectation follows: the refresh only has to return without a part to read from.
    d->aktualisiere();
}

} // namespace
