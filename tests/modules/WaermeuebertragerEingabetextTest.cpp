// The input text of a heat-exchanger calculation and the matching of the engine's result units to the
// maker's products.

#include "ModulTestSupport.h"

#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WaermeuebertragerEingabetext.h"

#include <map>

namespace {

// The value of each member of an input text; a member sent twice fails the test.
std::map<int, QByteArray> werte(const QByteArray& text) {
    std::map<int, QByteArray> m;
    // Members are joined by "||", so splitting at a single '|' leaves an empty piece between two
    // of them: "706;0||906;1" gives "706;0", "" and "906;1". The empty piece has to be skipped, or
    // it would count as a broken member.
    for (const QByteArray& paar : text.split('|')) {
        if (paar.isEmpty())
            continue;
        // The first ';' ends the member number. An index of -1 (no ';') or 0 (no number) fails the
        // test, while an empty value as in "702;" is legal and is kept as an empty array.
        const qsizetype i = paar.indexOf(';');
        EXPECT_GT(i, 0) << paar.toStdString();
        // emplace leaves an existing entry as it is and returns false, which is how a repeated
        // member shows up.
        const bool neu = m.emplace(paar.left(i).toInt(), paar.mid(i + 1)).second;
        EXPECT_TRUE(neu) << paar.toStdString();
    }
    return m;
}

// Builds an input from XML so that the tests differ in the temperature system alone. Temperatures
// are stored in kelvin, so 90 °C is 363.15.
class WaermeuebertragerEingabetext : public ModulTest {
protected:
    // Water 90 -> 70 on the primary side, water 50 -> 70 on the secondary side, 500 kW.
    std::unique_ptr<TWaermeuebertragerEingabe_halvix> eingabe(TEnumTemperaturSystem system) {
        const QString seite = QStringLiteral(
            "<subMediumWert>101</subMediumWert><konzentration>100</konzentration>"
            "<eintrittstemperatur>%1</eintrittstemperatur><austrittstemperatur>%2</austrittstemperatur>"
            "<durchfluss>%3</durchfluss><druckverlust>20</druckverlust>");
        // The two sides carry different flows, 0.006 and 0.007, so a test can tell from the number
        // which side reached a member. The two-argument arg fills %2 and %3 in one pass, after %1
        // has taken the system.
        return TWaermeuebertragerEingabe_halvix::loadXML(
            tools,
            QStringLiteral("<eingabe><leistung>500</leistung><parallel>2</parallel><inReihe>1</inReihe>"
                           "<temperaturSystem>%1</temperaturSystem><s1s2>%2</s1s2><s3s4>%3</s3s4></eingabe>")
                .arg(int(system))
                .arg(seite.arg(363.15).arg(343.15).arg(0.006), seite.arg(323.15).arg(343.15).arg(0.007)),
            false, WAERMEUEBERTRAGER);
    }
};

// The expected counts follow from half the plates, rounded down, and one less: 48 plates give 24
// in 1602 and 23 in 1703, 3 plates give 1 and 0. One plate would give 0 and -1, so a count below 2
// is treated as none given.
TEST_F(WaermeuebertragerEingabetext, APlateCountFixesThePlatesOfTheProduct) {
    auto e = eingabe(tsHeizung);
    struct Fall {
        int plattengroesse;
        int bauformID;
        std::map<int, QByteArray> erwartet;
        bool plattenMember; // 1705 .. 1715 are sent
    };
    const Fall faelle[] = {
        {48, 3, {{1601, "1"}, {1602, "24"}, {1701, "1"}, {1703, "23"}, {1707, "3"}}, true},
        {3, 5, {{1601, "1"}, {1602, "1"}, {1701, "1"}, {1703, "0"}, {1707, "5"}}, true},
        {0, 3, {{1601, "0"}, {1602, "0"}, {1701, "0"}, {1703, "0"}}, false},
        // A single plate would send a negative channel count.
        {1, 3, {{1601, "0"}, {1602, "0"}, {1701, "0"}, {1703, "0"}}, false},
        {-4, 3, {{1601, "0"}, {1602, "0"}, {1701, "0"}, {1703, "0"}}, false},
    };
    for (const Fall& f : faelle) {
        const std::map<int, QByteArray> w = werte(halvixEingabetext(*e, f.plattengroesse, f.bauformID));
        for (const auto& [member, wert] : f.erwartet) {
            // Asserted before at(), which throws on a missing member and would hide which one it
            // was.
            ASSERT_TRUE(w.count(member)) << f.plattengroesse << " " << member;
            EXPECT_EQ(w.at(member), wert) << f.plattengroesse << " " << member;
        }
        // 1707 is left out of this list because it carries the bauformID and not "0"; its presence
        // is checked separately after the loop.
        for (const int member : {1705, 1706, 1708, 1709, 1710, 1711, 1712, 1713, 1714, 1715}) {
            EXPECT_EQ(w.count(member), f.plattenMember ? 1u : 0u) << f.plattengroesse << " " << member;
            if (f.plattenMember) {
                EXPECT_EQ(w.at(member), "0") << member;
            }
        }
        EXPECT_EQ(w.count(1707), f.plattenMember ? 1u : 0u);
    }
}

TEST_F(WaermeuebertragerEingabetext, TheEnteredFlowGoesToTheGroupOfItsSide) {
    struct Fall {
        TEnumTemperaturSystem system;
        TEnumWTBerechnungsart art;
        QByteArray warm; // 706
        QByteArray kalt; // 906
        QByteArray leistung;
    };
    const Fall faelle[] = {
        {tsKuehlung, wtbDurchflussPrimaer, "0.000000000", "0.006000000", "0.000000000"},
        {tsHeizung, wtbDurchflussPrimaer, "0.006000000", "0.000000000", "0.000000000"},
        {tsKuehlung, wtbDurchflussSekundaer, "0.007000000", "0.000000000", "0.000000000"},
        {tsHeizung, wtbLeistung, "0.000000000", "0.000000000", "500000.000000000"},
    };
    for (const Fall& f : faelle) {
        // A new input for each row, so that values derived by berechneFolgewerte cannot carry over
        // into the next one.
        auto e = eingabe(f.system);
        e->berechneFolgewerte(f.art);
        const std::map<int, QByteArray> w = werte(halvixEingabetext(*e, 0, 0));
        EXPECT_EQ(w.at(706), f.warm) << f.system << f.art;
        EXPECT_EQ(w.at(906), f.kalt) << f.system << f.art;
        EXPECT_EQ(w.at(1500), f.leistung) << f.system << f.art;
    }
    // The warm side's temperatures in kelvin: the primary side in heating, the secondary in cooling.
    auto heizung = werte(halvixEingabetext(*eingabe(tsHeizung), 0, 0));
    EXPECT_EQ(heizung.at(709), "363.150000000");
    EXPECT_EQ(heizung.at(1300), "343.150000000");
    // Units change on the way out: a concentration of 100 becomes the fraction 1, and the pressure
    // drop of 20 becomes 20000 in 1600.
    EXPECT_EQ(heizung.at(704), "1.000000000");
    EXPECT_EQ(heizung.at(702), "");
    EXPECT_EQ(heizung.at(705), "1");
    EXPECT_EQ(heizung.at(1600), "20000.000000000");
    EXPECT_EQ(heizung.at(1732), "2.000000000");
    EXPECT_EQ(heizung.at(1735), "1.000000000");
    auto kuehlung = werte(halvixEingabetext(*eingabe(tsKuehlung), 0, 0));
    // The same XML as in heating, now with the sides exchanged: the secondary inlet of 323.15
    // takes 709 and the primary inlet of 363.15 moves to 909.
    EXPECT_EQ(kuehlung.at(709), "323.150000000");
    EXPECT_EQ(kuehlung.at(909), "363.150000000");
}

TEST(WaermeuebertragerProdukte, AUnitMatchesTheProductsOfItsDesignationWithoutBlanks) {
    const auto produkt = [](const char* artNr, const char* brevak) {
        t_QuiranWtProdukt p;
        p.ArtNr = QString::fromLatin1(artNr);
        p.BezeichnungBrevak = QString::fromLatin1(brevak);
        return p;
    };
    // Products 2 and 4 differ only in case and both have to match. "BX2-4" is the beginning of
    // "BX2-40" and must not match it, so the whole designation in front of the "/" is compared and
    // no prefix.
    const t_ArrQuiranWtProdukt liste{produkt("1", "BX 1 - 10"), produkt("2", "BX2-40"), produkt("3", ""),
                                     produkt("4", "bx2-40"), produkt("5", "BX2-4")};
    struct Fall {
        const char* name;
        QStringList artNr;
    };
    const Fall faelle[] = {
        {"BX2-40 / 40 Pl.", {"2", "4"}},
        {"BX1-10/ 12 Pl.", {"1"}},
        {" BX 1-10 /x", {"1"}},
        {"BX2-40", {}}, // no "/": matches nothing, also not the product without designation
        {"/ 40 Pl.", {}},
        {"", {}},
        {"BX9-90 / 4 Pl.", {}},
    };
    for (const Fall& f : faelle) {
        // The 7 stands for any result index; it must come back unchanged in each matched record.
        const t_ArrWaermeuebertragerQuiranProdukt p = ordneProdukteZu(QString::fromLatin1(f.name), 7, liste);
        QStringList nummern;
        for (const auto& x : p) {
            nummern << x.produkt.ArtNr;
            EXPECT_EQ(x.resultIndex, 7);
            EXPECT_FALSE(x.fromGesamtliste);
            EXPECT_TRUE(x.ergebnis.PheStdName.isEmpty());
        }
        // Comparing the lists also fixes the order, which is that of the product list.
        EXPECT_EQ(nummern, f.artNr) << f.name;
    }
}

} // namespace
