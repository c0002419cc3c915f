// The heat-exchanger engine alone, called at its C interface as any program would.

#include "modules/halvix/halvixComClient.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> teile(const std::string& s, const std::string& trenner) {
    std::vector<std::string> r;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t bei = s.find(trenner, anfang);
        r.push_back(s.substr(anfang, bei == std::string::npos ? std::string::npos : bei - anfang));
        if (bei == std::string::npos)
            return r;
        anfang = bei + trenner.size();
    }
}

// A caller's buffer: text, then blanks, then a NUL and guard bytes the engine must never touch.
class TPuffer {
public:
    TPuffer(int leer, const std::string& vorne = {}) : daten(vorne + std::string(leer, ' ')) {
        daten.push_back('\0');
        daten.append(8, '#');
    }
    char* p() { return daten.data(); }
    std::string text() const { return std::string(daten.c_str()); }
    bool waechterHeil() const { return daten.substr(daten.size() - 8) == std::string(8, '#'); }

private:
    std::string daten;
};

std::string zahl(double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%0.9f", x);
    std::string s(b);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

// The input text of a water/water case: warm side 701.., cold side 901.., duty in W.
std::string wasserEingabe(double leistungW, double warmEin, double warmAus, double kaltEin, double kaltAus,
                          double dpKpa = 100.0) {
    std::string t = "1500;" + zahl(leistungW) + "||1502;0||1501;0||1503;0";
    const auto seite = [&](int m, int tEin, int tAus, int art, int vol, int masse, int dp, int par, int reihe,
                           double ein, double aus) {
        return "||" + std::to_string(m) + ";101||" + std::to_string(m + 1) + ";||" + std::to_string(m + 3) +
               ";1.000000000||" + std::to_string(m + 7) + ";0.000000000||" + std::to_string(tEin) + ";" +
               zahl(ein + 273.15) + "||" + std::to_string(tAus) + ";" + zahl(aus + 273.15) + "||" +
               std::to_string(art) + ";1||" + std::to_string(masse) + ";0.000000000||" + std::to_string(vol) +
               ";0.000000000||" + std::to_string(dp) + ";" + zahl(dpKpa * 1000.0) + "||" +
               std::to_string(par) + ";1.000000000||" + std::to_string(reihe) + ";1.000000000";
    };
    t += seite(701, 709, 1100, 705, 706, 707, 1600, 1732, 1731, warmEin, warmAus);
    t += seite(901, 909, 1300, 905, 906, 907, 1700, 1736, 1735, kaltEin, kaltAus);
    return t;
}

class HalvixMotor : public ::testing::Test {
protected:
    void SetUp() override {
        TPuffer p(255);
        ASSERT_NE(ConnectToPheUnit("3;pxp;ehsoe;6;7;5375;02", p.p()), 0);
        info = p.text();
        ASSERT_FALSE(info.empty());
    }
    void TearDown() override {
        DisonnectToPheUnit(info.data());
        CloseSession(info.data());
    }
    // The values of the ids for one unit (-1: the current unit).
    std::map<int, std::string> werte(const std::vector<int>& ids, int einheit = 0) {
        std::string idText;
        for (int id : ids)
            idText += std::to_string(id) + ";";
        TPuffer p(5000, idText);
        const int ok =
            einheit < 0 ? GetValuesPheUnitMemberRef(info.data(), p.p(), "")
                        : GetResultUnitDataMemberRef(info.data(), std::to_string(einheit).c_str(), p.p(), "");
        EXPECT_NE(ok, 0);
        EXPECT_TRUE(p.waechterHeil());
        const auto liste = teile(p.text(), "||");
        EXPECT_EQ(liste.size(), ids.size());
        std::map<int, std::string> r;
        for (std::size_t i = 0; i < ids.size() && i < liste.size(); ++i)
            r[ids[i]] = liste[i];
        return r;
    }
    double d(const std::map<int, std::string>& w, int id) { return std::stod(w.at(id)); }

    std::string info;
};

TEST_F(HalvixMotor, ConnectsWithASevenFieldLoginOnlyAndNeverWritesPastTheBlanks) {
    TPuffer zuKurz(2);
    EXPECT_EQ(ConnectToPheUnit("3;pxp;ehsoe;6;7;5375;02", zuKurz.p()), 0);
    EXPECT_EQ(zuKurz.text(), "");
    EXPECT_TRUE(zuKurz.waechterHeil());
    TPuffer p(255);
    EXPECT_EQ(ConnectToPheUnit("3;pxp", p.p()), 0);
    // A closed connection is answered no more.
    TPuffer q(255);
    ASSERT_NE(ConnectToPheUnit("3;pxp;ehsoe;6;7;5375;02", q.p()), 0);
    std::string zweite = q.text();
    EXPECT_NE(zweite, info);
    EXPECT_NE(CloseSession(zweite.data()), 0);
    TPuffer liste(10000);
    EXPECT_EQ(GetMediaClassList(zweite.data(), liste.p()), 0);
    EXPECT_EQ(CalculatePheUnit(zweite.data()), 0);
    EXPECT_EQ(CloseSession(zweite.data()), 0);
}

TEST_F(HalvixMotor, MediumClassesHoldWaterAndBothGlycolsInWindows1252) {
    TPuffer klassen(10000);
    ASSERT_NE(GetMediaClassList(info.data(), klassen.p()), 0);
    EXPECT_EQ(klassen.text(), "1;Wasser||2;W\xe4ssrige Glykoll\xf6sungen");
    TPuffer wasser(10000), glykole(10000), keine(10000);
    ASSERT_NE(GetMediaListToClass(info.data(), "1", wasser.p()), 0);
    EXPECT_EQ(wasser.text(), "101;Wasser");
    ASSERT_NE(GetMediaListToClass(info.data(), "2", glykole.p()), 0);
    EXPECT_EQ(glykole.text(), "187;Ethylenglykol||188;Propylenglykol");
    EXPECT_EQ(GetMediaListToClass(info.data(), "3", keine.p()), 0);
    // A reply longer than the blanks is not written.
    TPuffer knapp(12);
    EXPECT_EQ(GetMediaListToClass(info.data(), "2", knapp.p()), 0);
    EXPECT_EQ(knapp.text(), "");
    EXPECT_TRUE(knapp.waechterHeil());
}

TEST_F(HalvixMotor, AnswersEveryOptionListOfThePlatesAndGaskets) {
    for (const char* eigenschaft : {"1", "2", "4", "6", "7", "11", "12", "14", "16"}) {
        SCOPED_TRACE(eigenschaft);
        TPuffer p(4000);
        ASSERT_NE(GetAppPropertyTypeItemList(info.data(), eigenschaft, p.p()), 0);
        for (const std::string& eintrag : teile(p.text(), "||")) {
            const std::size_t trenner = eintrag.find(';');
            ASSERT_NE(trenner, std::string::npos) << eintrag;
            EXPECT_GT(std::stoi(eintrag.substr(0, trenner)), 0);
            EXPECT_FALSE(eintrag.substr(trenner + 1).empty());
        }
    }
    // The plates carry the products' design ids.
    TPuffer platten(4000);
    ASSERT_NE(GetAppPropertyTypeItemList(info.data(), "11", platten.p()), 0);
    EXPECT_EQ(platten.text(), "1;BX 1||2;BX 2||3;BX 3");
    TPuffer eins(100);
    ASSERT_NE(GetAppPropertyTypeItemInfo(info.data(), "11", 2, eins.p()), 0);
    EXPECT_EQ(eins.text(), "2;BX 2");
    TPuffer unbekannt(4000);
    EXPECT_EQ(GetAppPropertyTypeItemList(info.data(), "3", unbekannt.p()), 0);
}

// 100 kW from water 80 -> 60 °C to water 40 -> 55 °C. By hand: the temperature differences at the two
// ends are 25 K and 20 K, so LMTD = 5 / ln(25 / 20) = 22.4071 K; the mean of the warm side, 70 °C, has
// 977.8 kg/m³ and 1.0008 kcal/(kg K) = 4190.1 J/(kg K), so 100000 / (4190.1 * 20) = 1.19329 kg/s or
// 0.00122038 m³/s. The smallest unit of the catalogue whose area holds Q / (k * LMTD) comes first: the
// 20 small plates, whose fast channels reach about 9,000 W/(m² K) and need 0.49 of their 0.576 m².
TEST_F(HalvixMotor, SizesAWaterCaseAsTheHandCalculationDoes) {
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 80, 60, 40, 55).c_str(), ""),
              0);
    EXPECT_NE(ValidatePheUnitInputValues(info.data()), 0);
    const int einheiten = CalculatePheUnit(info.data());
    ASSERT_GT(einheiten, 0);
    TPuffer meldungen(4000);
    EXPECT_NE(GetMessageList(info.data(), meldungen.p()), 0);

    TPuffer namen(4000, "103;");
    ASSERT_NE(GetResultUnitListMemberRef(info.data(), namen.p()), 0);
    const auto liste = teile(namen.text(), "||");
    ASSERT_EQ(int(liste.size()), einheiten);
    EXPECT_EQ(liste.front(), "BX1-20 / 20 Pl.");

    const double lmtd = 5.0 / std::log(25.0 / 20.0);
    double vorigeFlaeche = 0.0;
    for (int i = 0; i < einheiten; ++i) {
        SCOPED_TRACE(i);
        const auto w = werte({103,  2800, 1800, 1803, 1804, 1808, 1810, 1811, 1806, 2002, 2003, 2202,
                              2004, 2205, 2007, 2207, 704,  700,  1801, 1802, 104,  2001, 2201},
                             i);
        EXPECT_NEAR(d(w, 1808), lmtd, 1e-6);
        EXPECT_NEAR(d(w, 1804), 100000.0, 1e-6);
        const double flaeche = d(w, 1803);
        const double k = d(w, 1811);
        EXPECT_GE(flaeche, 100000.0 / (k * lmtd));
        EXPECT_GE(flaeche, vorigeFlaeche);
        vorigeFlaeche = flaeche;
        EXPECT_NEAR(d(w, 1810), 100000.0 / (flaeche * lmtd), 1e-6);
        EXPECT_NEAR(d(w, 1806), (k / d(w, 1810) - 1.0) * 100.0, 1e-6);
        EXPECT_NEAR(d(w, 2003), 1.19329, 1e-4);
        EXPECT_NEAR(d(w, 2002), 0.00122038, 2e-7);
        EXPECT_NEAR(d(w, 2004), 353.15, 1e-9);
        // An oversized unit cools the warm side below its required outlet; the cold side leaves warmer.
        EXPECT_GE(d(w, 2205), 55.0 + 273.15 - 1e-6);
        EXPECT_GT(d(w, 2007), 0.0);
        EXPECT_GT(d(w, 2207), 0.0);
        EXPECT_EQ(w.at(700), "Wasser");
        EXPECT_EQ(w.at(704), "1");
        EXPECT_EQ(w.at(1801), "1");
        EXPECT_EQ(w.at(104), "1");
        EXPECT_EQ(std::stoi(w.at(2001)) + std::stoi(w.at(2201)) + 1, std::stoi(w.at(1800)));
        // The name starts with the designation without blanks, the products' engine designation.
        std::string ohne = w.at(2800);
        ohne.erase(std::remove(ohne.begin(), ohne.end(), ' '), ohne.end());
        EXPECT_EQ(w.at(103).rfind(ohne + " / ", 0), 0u) << w.at(103);
    }
    // The first unit is the current one.
    EXPECT_EQ(werte({103}, -1).at(103), liste.front());
    // 1 BX 1 - 10 (8 plates of 0.032 m², 0.256 m²) is too small even at its channels' speed.
    for (const std::string& name : liste)
        EXPECT_NE(name, "BX1-10 / 10 Pl.");
}

TEST_F(HalvixMotor, ItsCatalogueHoldsTheSampleProductsUnderTheirEngineDesignations) {
    // 5 kW fit every unit: the names start with the products' engine designations as the product list
    // reads them (blanks removed).
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(5000.0, 80, 60, 40, 55).c_str(), ""), 0);
    ASSERT_EQ(CalculatePheUnit(info.data()), 7);
    TPuffer namen(4000, "103;");
    ASSERT_NE(GetResultUnitListMemberRef(info.data(), namen.p()), 0);
    EXPECT_EQ(namen.text(), "BX1-10 / 10 Pl.||BX1-20 / 20 Pl.||BX1-30 / 30 Pl.||BX2-40 / 40 Pl.||"
                            "BX2-60 / 60 Pl.||BX2-80 / 80 Pl.||BX3-100 / 100 Pl.");
    TPuffer bezeichnung(4000, "2800;");
    ASSERT_NE(GetResultUnitListMemberRef(info.data(), bezeichnung.p()), 0);
    EXPECT_EQ(teile(bezeichnung.text(), "||").front(), "BX 1 - 10");
}

// Glycols take their properties from the fluid table at the side's mean temperature, between two
// concentrations of the table linearly, in SI units (J/(kg K)); a concentration beyond the table is no
// case.
TEST_F(HalvixMotor, GlycolsTakeTheirPropertiesFromTheFluidTable) {
    struct Fall {
        const char* medien;
        double dichteWarm, kapazitaetWarm, dichteKalt, kapazitaetKalt;
    } faelle[] = {
        // propylene glycol 38 % at 50 °C, ethylene glycol 34 % at 30 °C: rows of the table
        {"701;188||704;0.38||901;187||904;0.34", 1015.5, 0.9067 * 4186.8, 1041.4, 0.8696 * 4186.8},
        // propylene glycol 42 %: 4/9 of the way from the 38 % row to the 47 % row
        {"701;188||704;0.42||901;101||904;1", 1015.5 + 4.0 / 9.0 * 6.6,
         (0.9067 - 4.0 / 9.0 * 0.0226) * 4186.8, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.medien);
        ASSERT_NE(
            SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(50000.0, 60, 40, 20, 40).c_str(), ""), 0);
        ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), f.medien, ""), 0);
        ASSERT_GT(CalculatePheUnit(info.data()), 0);
        const auto w = werte({2014, 2015, 2214, 2215, 2003, 1808}, 0);
        EXPECT_NEAR(d(w, 2014), f.dichteWarm, 1e-6);
        EXPECT_NEAR(d(w, 2015), f.kapazitaetWarm, 1e-3);
        EXPECT_NEAR(d(w, 2003), 50000.0 / (f.kapazitaetWarm * 20.0), 1e-9);
        EXPECT_NEAR(d(w, 1808), 20.0, 1e-9);
        if (f.dichteKalt > 0) {
            EXPECT_NEAR(d(w, 2214), f.dichteKalt, 1e-6);
            EXPECT_NEAR(d(w, 2215), f.kapazitaetKalt, 1e-3);
        }
    }
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), "704;0.6", ""), 0);
    EXPECT_EQ(CalculatePheUnit(info.data()), 0);
    TPuffer meldungen(4000);
    ASSERT_NE(GetMessageList(info.data(), meldungen.p()), 0);
    // No fluid data at either temperature of the warm side: the message's code with the side, the medium, the
    // concentration as a fraction and the temperature.
    EXPECT_EQ(meldungen.text(), "2;W;188;0.6;60\r\n2;W;188;0.6;40");
}

TEST_F(HalvixMotor, NumbersKeepTheirPointUnderACommaLocale) {
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string alt = vorher ? vorher : "C";
    // Without an installed German locale one is made from the system's locale sources.
    QTemporaryDir orte;
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && orte.isValid() &&
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), orte.filePath(QStringLiteral("de_DE.UTF-8"))}) == 0) {
        qputenv("LOCPATH", QFile::encodeName(orte.path()));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        qunsetenv("LOCPATH");
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    if (std::string(probe) != "1,5") {
        std::setlocale(LC_NUMERIC, alt.c_str());
        GTEST_SKIP() << "no German locale can be had";
    }
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 80, 60, 40, 55).c_str(), ""),
              0);
    ASSERT_GT(CalculatePheUnit(info.data()), 0);
    const auto w = werte({1808, 1803}, 0);
    std::setlocale(LC_NUMERIC, alt.c_str());
    EXPECT_NE(w.at(1808).find('.'), std::string::npos);
    EXPECT_EQ(w.at(1808).find(','), std::string::npos);
    EXPECT_EQ(w.at(1808).find('e'), std::string::npos);
}

TEST_F(HalvixMotor, WithoutAFittingUnitGivesAMessageAndNoResult) {
    // 2 MW over a mean temperature difference of about 3 K: no unit of the catalogue is large enough.
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(2000000.0, 60, 50, 45, 57).c_str(), ""),
              0);
    EXPECT_EQ(CalculatePheUnit(info.data()), 0);
    TPuffer meldungen(4000);
    ASSERT_NE(GetMessageList(info.data(), meldungen.p()), 0);
    // No unit fits, and the largest is too small: its designation, then its area and the area it would
    // need, then its pressure drops against the permitted ones.
    const auto zeilen = teile(meldungen.text(), "\r\n");
    ASSERT_EQ(zeilen.size(), 5u) << meldungen.text();
    EXPECT_EQ(zeilen[0], "10");
    EXPECT_EQ(zeilen[1], "12;BX 3 - 100");
    EXPECT_EQ(zeilen[2].rfind("20;", 0), 0u) << zeilen[2];
    EXPECT_EQ(zeilen[3].rfind("21;W;", 0), 0u) << zeilen[3];
    EXPECT_EQ(zeilen[4].rfind("21;K;", 0), 0u) << zeilen[4];
    TPuffer namen(4000, "103;");
    EXPECT_EQ(GetResultUnitListMemberRef(info.data(), namen.p()), 0);
    TPuffer daten(5000, "103;");
    EXPECT_EQ(GetResultUnitDataMemberRef(info.data(), "0", daten.p(), ""), 0);

    // A temperature cross is no case for the engine either.
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 60, 40, 30, 70).c_str(), ""),
              0);
    EXPECT_EQ(ValidatePheUnitInputValues(info.data()), 0);
    EXPECT_EQ(CalculatePheUnit(info.data()), 0);
    TPuffer kreuz(4000);
    ASSERT_NE(GetMessageList(info.data(), kreuz.p()), 0);
    EXPECT_EQ(kreuz.text(), "5");
}

TEST_F(HalvixMotor, CalculatesAGivenUnitFromItsPlatesAndDesign) {
    // Plate count 48 with design 3 as the complete list sends it.
    std::string text = "1601;1||1701;1||1602;24||1703;23||1705;0||1706;0||1707;3||1708;0||1709;0||1710;0||"
                       "1711;0||1712;0||1713;0||1714;0||1715;0||";
    text += wasserEingabe(100000.0, 80, 60, 40, 55);
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), text.c_str(), ""), 0);
    ASSERT_EQ(CalculatePheUnit(info.data()), 1);
    const auto w = werte({103, 2800, 1800, 2001, 2201, 2000, 2200}, 0);
    EXPECT_EQ(w.at(103), "BX3-48 / 48 Pl.");
    EXPECT_EQ(w.at(2800), "BX 3 - 48");
    EXPECT_EQ(w.at(1800), "48");
    EXPECT_EQ(w.at(2001), "24");
    EXPECT_EQ(w.at(2201), "23");
    EXPECT_EQ(w.at(2000), "1");
}

TEST_F(HalvixMotor, TellsTheTypesAndEchoesTheInputBeforeACalculation) {
    ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), "701;187||704;0.340000000", ""), 0);
    const auto w = werte({701, 704, 103}, -1);
    EXPECT_EQ(w.at(701), "187");
    EXPECT_EQ(w.at(704), "0.340000000");
    EXPECT_EQ(w.at(103), "");
    TPuffer typen(5000, "103;1803;104;");
    ASSERT_NE(GetDataTypeInfoPheUnitMemberRef(info.data(), typen.p()), 0);
    EXPECT_EQ(typen.text(), "103;S||1803;D||104;I");
    // A pair without its semicolon takes nothing.
    EXPECT_EQ(SetValuesToPheUnitMemberRef(info.data(), "701;101||704", ""), 0);
    EXPECT_EQ(werte({701}, -1).at(701), "187");
}

// One unit rated with water and glycols: 100 kW water 80 -> 60 °C against water 50 -> 70 °C in a BX 2 with
// 40 plates, then half the duty, then half the duty against 34 % ethylene glycol and against 38 %
// propylene glycol. Less flow and more viscous fluids give thicker films: each k lies below the one
// before. Whatever the fluids, the duty balances on both sides, as required and as rated.
TEST_F(HalvixMotor, TheCoefficientFollowsTheFluidsAndTheFlow) {
    struct Fall {
        const char* was;
        double leistung;
        const char* kalteSeite;
    } faelle[] = {
        {"water/water", 100000.0, "901;101||904;1"},
        {"half the flow", 50000.0, "901;101||904;1"},
        {"34 % ethylene glycol", 50000.0, "901;187||904;0.34"},
        {"38 % propylene glycol", 50000.0, "901;188||904;0.38"},
    };
    double vorher = 0.0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::string text =
            "1601;1||1701;1||1602;20||1703;19||1707;2||" + wasserEingabe(f.leistung, 80, 60, 50, 70);
        ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), text.c_str(), ""), 0);
        ASSERT_NE(SetValuesToPheUnitMemberRef(info.data(), f.kalteSeite, ""), 0);
        ASSERT_EQ(CalculatePheUnit(info.data()), 1);
        const auto w = werte({103, 1811, 1804, 1805, 2003, 2015, 2004, 2005, 2203, 2215, 2204, 2205}, 0);
        EXPECT_EQ(w.at(103), "BX2-40 / 40 Pl.");
        const double k = d(w, 1811);
        if (vorher == 0.0) {
            EXPECT_GT(k, 2000.0);
            EXPECT_LT(k, 8000.0);
        } else {
            EXPECT_LT(k, vorher);
        }
        vorher = k;
        // Required: each side carries the duty over its own temperature change.
        EXPECT_NEAR(d(w, 2003) * d(w, 2015) * 20.0, f.leistung, 1e-6 * f.leistung);
        EXPECT_NEAR(d(w, 2203) * d(w, 2215) * 20.0, f.leistung, 1e-6 * f.leistung);
        // Rated: what the warm side gives the cold side takes.
        const double warm = d(w, 2003) * d(w, 2015) * (d(w, 2004) - d(w, 2005));
        const double kalt = d(w, 2203) * d(w, 2215) * (d(w, 2205) - d(w, 2204));
        EXPECT_NEAR(warm, d(w, 1805), 1e-6 * f.leistung);
        EXPECT_NEAR(kalt, d(w, 1805), 1e-6 * f.leistung);
    }
}

// The pressure drop grows with the flow: with 1.5 kPa allowed on each side the 40-plate unit of the
// 100 kW case (1.7 and 1.9 kPa) is no longer offered, the 60-plate one (1.0 kPa) is; with 0.2 kPa
// allowed none is, and the message tells why.
TEST_F(HalvixMotor, AUnitAboveTheAllowedPressureDropIsNotOffered) {
    ASSERT_NE(
        SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 80, 60, 50, 70, 100.0).c_str(), ""),
        0);
    ASSERT_GT(CalculatePheUnit(info.data()), 0);
    EXPECT_EQ(werte({103}, 0).at(103), "BX2-40 / 40 Pl.");
    const double dp40 = std::max(d(werte({2007}, 0), 2007), d(werte({2207}, 0), 2207));

    ASSERT_NE(
        SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 80, 60, 50, 70, 1.5).c_str(), ""),
        0);
    const int einheiten = CalculatePheUnit(info.data());
    ASSERT_GT(einheiten, 0);
    EXPECT_GT(dp40, 1500.0);
    EXPECT_EQ(werte({103}, 0).at(103), "BX2-60 / 60 Pl.");
    for (int i = 0; i < einheiten; ++i) {
        EXPECT_LE(d(werte({2007}, i), 2007), 1500.0);
        EXPECT_LE(d(werte({2207}, i), 2207), 1500.0);
    }

    ASSERT_NE(
        SetValuesToPheUnitMemberRef(info.data(), wasserEingabe(100000.0, 80, 60, 50, 70, 0.2).c_str(), ""),
        0);
    EXPECT_EQ(CalculatePheUnit(info.data()), 0);
    TPuffer meldungen(4000);
    ASSERT_NE(GetMessageList(info.data(), meldungen.p()), 0);
    EXPECT_NE(meldungen.text().find("\r\n21;W;"), std::string::npos) << meldungen.text();
}

} // namespace
