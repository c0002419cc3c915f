/*
 * Runs two dialogs whose total content in litres has two sources: the sum over the rows, and a
 * figure the user types over that sum. The tests load rows, type into their fields or into the
 * total, and read the total back from the dialog to see which source stands. The later entry wins,
 * so a changed row drops a typed total. One test goes through openFormular instead and checks what
 * OK and Cancel return to the caller.
 */
#include "SeitenTestSupport.h"

#include "heating_pages/wndQuiranHeizungsanlageHeizflaechenFBH.h"
#include "heating_pages/wndQuiranSolaranlageSystemFernleitungen.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>

namespace {

using Dialoge = SeitenTest;

// The cast is unchecked, so Zeile has to be the row type the given table really holds. Rows keep
// the order of elementZeilen, which is what makes at(1) or at(4) in the tests a fixed circuit or
// pipe size. The list holds plain pointers and owns no row.
template <class Zeile> QList<Zeile*> zeilenVon(TfrmMainRadGridTable* t) {
    QList<Zeile*> r;
    for (TfrmQuiranRadGridElement* z : TfrmQuiranRadGridElement::elementZeilen(t->getPnlElementlist()))
        r.append(static_cast<Zeile*>(z));
    return r;
}

// One circuit of 14 mm pipe laid 0.15 m apart over 100 m² holds 102.6 litres; at 0.2 m it would be 77.0.
constexpr t_arrAusdehnungHeizflaechenFBH BEISPIEL{{{14.0, 0.15, 100.0}, {}, {}, {}}};

// The underfloor dialog with the example circuit, shown.
std::unique_ptr<TfrmHeizungsanlageHeizflaechenFBH> fbhDialog() {
    auto d = std::make_unique<TfrmHeizungsanlageHeizflaechenFBH>(nullptr);
    // Load first, then show: processEvents delivers the pending events, so a test types into a
    // dialog that is already filled and visible.
    d->ladeHeizflaechen(BEISPIEL);
    d->show();
    QCoreApplication::processEvents();
    return d;
}

TEST_F(Dialoge, TheUnderfloorCircuitKeepsItsDistanceWhenAnotherFieldIsEdited) {
    const auto dialog = fbhDialog();
    TfrmHeizungsanlageHeizflaechenFBH& d = *dialog;
    // 100 m² at 0.15 m spacing takes 100 / 0.15 = 666.67 m of pipe, and a 14 mm bore holds 0.15394
    // litres a metre, which gives 102.63.
    EXPECT_NEAR(d.getGesamtInhalt(), 102.63, 0.01);
    auto zeilen = zeilenVon<TfrmHeizungsanlageHeizflaechenFBHElement>(d.getTable());
    ASSERT_EQ(zeilen.size(), 4);
    TfrmHeizungsanlageHeizflaechenFBHElement* z = zeilen.first();
    EXPECT_EQ(z->edtAbstandVal->text(), QStringLiteral("0.15"));
    EXPECT_EQ(z->lblAbstandVal->text(), QStringLiteral("0.15 m"));

    // The area typed as it stands changes nothing; another area changes the content by the area alone.
    tippe(z->edtFlaecheVal, QStringLiteral("100.0"));
    EXPECT_NEAR(d.getGesamtInhalt(), 102.63, 0.01);
    tippe(z->edtFlaecheVal, QStringLiteral("200"));
    EXPECT_NEAR(d.getHeizflaechen().at(0).abstand, 0.15, 1e-12);
    // 200 / 0.15 = 1333.33 m of the same pipe. The result doubles exactly only if the distance was
    // not rounded on the way through its field.
    EXPECT_NEAR(d.getGesamtInhalt(), 205.25, 0.01);
    // A diameter that rounds to the stored one at two decimals changes nothing either.
    tippe(z->edtDMVal, QStringLiteral("14.004"));
    EXPECT_DOUBLE_EQ(d.getHeizflaechen().at(0).durchmesser, 14.0);
}

TEST_F(Dialoge, ATypedTotalStandsUntilACircuitChanges) {
    const auto dialog = fbhDialog();
    TfrmHeizungsanlageHeizflaechenFBH& d = *dialog;
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 150.0);
    // The second circuit is empty in the example, so the total has to grow by just what is typed
    // here.
    auto* z = zeilenVon<TfrmHeizungsanlageHeizflaechenFBHElement>(d.getTable()).at(1);
    z->imgEditClick();
    tippe(z->edtDMVal, QStringLiteral("10"));
    tippe(z->edtAbstandVal, QStringLiteral("0.1"));
    tippe(z->edtFlaecheVal, QStringLiteral("10"));
    // 10 m² at 0.1 m is 100 m of 10 mm pipe, or 7.85 litres. The total is summed afresh from the
    // circuits to 110.48; the typed 150 is dropped, not added to.
    EXPECT_NEAR(d.getGesamtInhalt(), 102.63 + 7.85, 0.01);
}

// A total outside the consumer's limits is refused while the dialog is open, with its message, and
// never reaches the consumer as typed.
TEST_F(Dialoge, ATypedUnderfloorTotalOutsideTheLimitsIsRefusedAtOnce) {
    const auto dialog = fbhDialog();
    TfrmHeizungsanlageHeizflaechenFBH& d = *dialog;
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("-50"));
    // The lower limit takes the place of -50. The message count runs on through the test: one
    // after this entry, two after the one above the maximum, and still two after the valid 150.
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 0.0);
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(d.getEdtGesamtinhalt()->text(), QStringLiteral("0"));
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("5000000"));
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), TAusdehnungSystemElement::GRENZEN_INHALT.Max);
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(d.getGesamtInhalt(), 150.0);
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
}

TEST_F(Dialoge, TheUnderfloorDialogHandsBackOnOkOnly) {
    t_arrAusdehnungHeizflaechenFBH ergebnis{};
    // Starting at -1 shows that a cancelled call still writes the content: it comes back as 0, and
    // the example's 100 m² does not reach the result.
    double inhalt = -1.0;
    beimDialog([](QWidget* d) { static_cast<TQuiranModalForm*>(d)->btnAbbrechenClick(); });
    EXPECT_FALSE(TfrmHeizungsanlageHeizflaechenFBH::openFormular(BEISPIEL, nullptr, ergebnis, inhalt));
    EXPECT_DOUBLE_EQ(inhalt, 0.0);
    EXPECT_DOUBLE_EQ(ergebnis.at(0).flaeche, 0.0);

    // The handler has to be in place before openFormular is called, because the call returns only
    // once a button has closed the dialog.
    beimDialog([](QWidget* d) {
        auto* f = static_cast<TfrmHeizungsanlageHeizflaechenFBH*>(d);
        f->setzeHeizkreis(1, 16.0, 0.1, 20.0);
        f->btnOKClick();
    });
    EXPECT_TRUE(TfrmHeizungsanlageHeizflaechenFBH::openFormular(BEISPIEL, nullptr, ergebnis, inhalt));
    EXPECT_DOUBLE_EQ(ergebnis.at(1).durchmesser, 16.0);
    // The new circuit adds 20 / 0.1 = 200 m of 16 mm pipe, 40.21 litres, to the 102.63 of the
    // loaded one, so circuits loaded and circuits set by hand count together.
    EXPECT_NEAR(inhalt, 102.63 + 40.21, 0.01);
}

TEST_F(Dialoge, TheProbePipesDialogHasFourRowsAndFitsItsHeight) {
    TfrmSolaranlageSystemFernleitungen d(nullptr, true, 4);
    const auto& tabelle = erdwaermeSondenDNs();
    // Lengths and pipe sizes are matched by position: the 100 belongs to the second entry, DN 25.
    // The row count given to the constructor is four as well.
    d.ladeFernleitungen({0, 100, 0, 0}, QList<t_solaranlageRohrDNs>(tabelle.begin(), tabelle.end()));
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.getPnlContent()->height(), 4 * 20 + 242);
    QStringList namen;
    for (auto* z : zeilenVon<TfrmSolaranlageSystemFernleitungenElement>(d.getTable()))
        namen.append(z->lblTypVal->text());
    EXPECT_EQ(namen, (QStringList{"DN 20", "DN 25", "DN 32", "DN 40"}));
    // 100 m of DN 25 at 0.32 litres a metre; the three rows of length 0 add nothing.
    EXPECT_NEAR(d.getRohrleitungsInhalt(), 32.0, 1e-9);
}

TEST_F(Dialoge, APipeLengthIsClampedAndATypedTotalGivesWayToTheNextLength) {
    TfrmSolaranlageSystemFernleitungen d(nullptr, true, 16);
    const auto& tabelle = solaranlageRohrDNs();
    d.ladeFernleitungen(QList<int>(16, 0), QList<t_solaranlageRohrDNs>(tabelle.begin(), tabelle.end()));
    d.show();
    QCoreApplication::processEvents();
    auto zeilen = zeilenVon<TfrmSolaranlageSystemFernleitungenElement>(d.getTable());
    ASSERT_EQ(zeilen.size(), 16);
    TfrmSolaranlageSystemFernleitungenElement* dn32 = zeilen.at(4);
    dn32->imgEditClick();
    tippe(dn32->edtLaengeVal, QStringLiteral("2000000"));
    // The length is cut to 1000000 with one message, and the cut value is what the dialog stores.
    EXPECT_EQ(d.getLaengen().at(4), 1000000);
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    tippe(dn32->edtLaengeVal, QStringLiteral("100"));
    // This row holds 1.01 litres a metre, the base for the figures below: 101 for 100 m and 202
    // for 200 m.
    EXPECT_NEAR(d.getRohrleitungsInhalt(), 101.0, 1e-9);

    tippe(d.getEdtGesamtinhalt(), QStringLiteral("250"));
    EXPECT_DOUBLE_EQ(d.getRohrleitungsInhalt(), 250.0);
    // The computed sum typed back replaces the typed total.
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("101"));
    // If input equal to the computed sum were skipped as unchanged, the 250 typed before would
    // still stand here.
    EXPECT_DOUBLE_EQ(d.getRohrleitungsInhalt(), 101.0);
    tippe(d.getEdtGesamtinhalt(), QStringLiteral("5000000"));
    EXPECT_DOUBLE_EQ(d.getRohrleitungsInhalt(), 1000000.0);
    tippe(dn32->edtLaengeVal, QStringLiteral("200"));
    // The capped total gives way like a valid one: 200 m at 1.01 litres.
    EXPECT_NEAR(d.getRohrleitungsInhalt(), 202.0, 1e-9);
}

} // namespace
