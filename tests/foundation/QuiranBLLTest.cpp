#include "foundation/QuiranBLL.h"
#include "common/TestSupport.h"
#include "foundation/QuiranTools.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

namespace {

class CheckGrenzen : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tools = umgebung.starteDienste();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    t_DialogueForPermission pruefe(double& wert, t_Wertgrenzen g, quint8 dezimalen = 2) {
        return TQuiranBLL::checkGrenzen(tools, g, wert, dezimalen, {100, QStringLiteral("Vorlauf")},
                                        {101, QStringLiteral("°C")});
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
};

TEST_F(CheckGrenzen, ClampsWithToleranceAndReports) {
    const struct {
        double wert;
        t_Wertgrenzen grenzen;
        double erwartet;
        bool meldung;
        const char* text;
    } faelle[] = {
        {5.0, {0.0, 10.0}, 5.0, false, ""},
        {-1e-10, {0.0, 10.0}, -1e-10, false, ""},
        {-1e-6, {0.0, 10.0}, 0.0, true, "Der Wert Vorlauf muss mindestens 0,00 °C betragen."},
        {10.0 + 5e-10, {0.0, 10.0}, 10.0 + 5e-10, false, ""},
        {1234.5, {0.0, 1000.0}, 1000.0, true, "Der Wert Vorlauf darf höchstens 1.000,00 °C betragen."},
        // With Min above Max a value below Min ends at Max with the upper-bound message.
        {1.0, {5.0, 3.0}, 3.0, true, "Der Wert Vorlauf darf höchstens 3,00 °C betragen."},
        {std::numeric_limits<double>::quiet_NaN(),
         {2.0, 9.0},
         2.0,
         true,
         "Der Wert Vorlauf muss mindestens 2,00 °C betragen."},
        {std::numeric_limits<double>::infinity(),
         {2.0, 9.0},
         9.0,
         true,
         "Der Wert Vorlauf darf höchstens 9,00 °C betragen."},
    };
    for (const auto& f : faelle) {
        double wert = f.wert;
        const auto d = pruefe(wert, f.grenzen);
        EXPECT_EQ(wert, f.erwartet) << f.wert;
        EXPECT_EQ(d.haveToShow, f.meldung) << f.wert;
        EXPECT_EQ(d.translation, QString::fromUtf8(f.text)) << f.wert;
        if (f.meldung) {
            EXPECT_TRUE(d.isItJustAMessage);
        }
    }
}

TEST_F(CheckGrenzen, ZeroDecimalsShowNoFraction) {
    double wert = 120.0;
    const auto d = pruefe(wert, {0.0, 110.0}, 0);
    EXPECT_EQ(d.translation, QStringLiteral("Der Wert Vorlauf darf höchstens 110 °C betragen."));
}

// A quantity without a unit (a ratio) ends its bound with the number, not with a blank before the text
// goes on.
TEST_F(CheckGrenzen, ABoundWithoutAUnitHasNoBlankAfterIt) {
    double wert = 2.0;
    const auto d =
        TQuiranBLL::checkGrenzen(tools, {3.0, 10.0}, wert, 1, {100, QStringLiteral("Vorlauf")}, keinText);
    EXPECT_EQ(d.translation, QStringLiteral("Der Wert Vorlauf muss mindestens 3,0 betragen."));
}

TEST(QuiranBLL, DialogRecordsAndTexts) {
    const auto d = TQuiranBLL::setzeDialog(QString(), false);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_FALSE(d.isItJustAMessage);
    EXPECT_FALSE(keinDialog.haveToShow);
    EXPECT_EQ(keinText.translationID, -999);

    TQuiranBLL objekt; // no tools: lookups give the default text
    EXPECT_EQ(objekt.getLocalizedVerdampfung(QStringLiteral("40"), QStringLiteral("90")),
              QStringLiteral("Evaporation inside the collector between X and Y °C"));
    EXPECT_EQ(objekt.getLocalizedString(keinText), QString());
}

} // namespace
