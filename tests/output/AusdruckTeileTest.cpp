// The printout content of the parts other than the heating plant, built from hand-filled output
// records, and the shared rules of the content: header, footer and the row builders.

#include "AusdruckTeileQuelle.h"
#include "AusdruckTestSupport.h"

#include <QPainter>

namespace {

class TeileAusdruck : public AusdruckTest {
protected:
    // The content of a part in the layout asked for, from the test's records.
    std::unique_ptr<TAusdruckXML> baue(t_enumProgrammteil teil, bool datenblatt, bool forDS = false) {
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = datenblatt;
        return std::make_unique<TAusdruckXML>(tools, teil, forDS, o, &quelle);
    }
    TTestQuelle quelle;
};

TEST_F(TeileAusdruck, EveryPartMatchesItsGoldenFileInBothLayouts) {
    quelle.alleTeile();
    for (const auto& [teil, name] : andereTeile) {
        SCOPED_TRACE(name);
        const QString text =
            dump(*baue(teil, false)) + QStringLiteral("\n#### datasheet layout\n") + dump(*baue(teil, true));
        const QString abweichung = vergleicheMitGolden(QString::fromLatin1(name), text);
        EXPECT_TRUE(abweichung.isEmpty()) << abweichung.toStdString();
    }
}

TEST_F(TeileAusdruck, AChilledWaterStationShowsItsVesselsAndOnlyTheRequiredReserve) {
    quelle.kw = kaltwasser();
    quelle.kw->ds = true;
    quelle.kw->ergebnisDsZusatzGG = QStringLiteral("1 x Grundgefäß 200");
    quelle.kw->ergebnisDsZusatzFG = QStringLiteral("1 x Folgegefäß 200");
    const auto liste = baue(KALTWASSERNETZ, false, true);
    const TArrContent1& ergebnis = liste->Content().kaltwasser1.content1.at(0).line;
    QStringList labels;
    for (const auto& z : ergebnis)
        labels << z.cols[0].value;
    EXPECT_EQ(labels.mid(3), (QStringList{"Grundgefäß", "Folgegefäß"}));
    // Without a sizing the usage section stays empty and keeps its place.
    EXPECT_EQ(liste->Content().kaltwasser1.content1.at(1), TRecElements1{});
    EXPECT_TRUE(liste->Content().kaltwasser1.fuelldruck.table.tblContent.isEmpty());

    const auto blatt = baue(KALTWASSERNETZ, true, true);
    const TArrContent2& c = blatt->Content().kaltwasser2.content1;
    ASSERT_GE(c.size(), 2);
    EXPECT_EQ(c.constLast().cols[0].value, QString());
    EXPECT_EQ(c.constLast().cols[1].value, QStringLiteral("oder"));
    EXPECT_EQ(c.at(c.size() - 2).cols[0].value, QStringLiteral("Wasservorlage"));
}

TEST_F(TeileAusdruck, PressureBoostingHasAUsageSectionPerSideWithAResult) {
    quelle.nutzung = nutzung();
    struct t_Seitenfall {
        bool druck;
        bool saug;
        int abschnitte;
        QList<t_enumMagArt> seiten;
    };
    for (const t_Seitenfall& f :
         {t_Seitenfall{false, false, 2, {}}, t_Seitenfall{false, true, 3, {SAUGSEITIG}},
          t_Seitenfall{true, true, 4, {DRUCKSEITIG, SAUGSEITIG}}}) {
        quelle.seiten.clear();
        quelle.dea = druckerhoehung();
        quelle.dea->ergebnisDruckseitig = f.druck;
        quelle.dea->ergebnisSaugseitig = f.saug;
        const auto x = baue(DRUCKERHOEHUNG, false);
        const TArrElements1& c = x->Content().druckerhoehung1.content1;
        EXPECT_EQ(c.size(), f.abschnitte);
        EXPECT_EQ(quelle.seiten, f.seiten);
        if (!f.druck && !f.saug) {
            EXPECT_EQ(c.at(0).line.size(), 1);
        }
        if (f.saug) {
            EXPECT_EQ(c.constLast().headline.text.value,
                      QStringLiteral("Behälternutzung (Ausdehnungsgefäß auf der Pumpensaugseite)"));
        }
    }
}

// One text id meant "switching" for the booster and "arrangement" for the heat exchanger, another the
// plant content and the expansion, a third the evaporation temperature and pressure: each row keeps the
// label of what it shows.
TEST_F(TeileAusdruck, RowsWhoseIdHadTwoMeaningsShowTheLabelOfTheirValue) {
    quelle.dea = druckerhoehung();
    quelle.wt = waermeuebertrager();
    quelle.sk = systemkreis();
    quelle.solar = solaranlage();
    const auto label1 = [](const TArrElements1& c, int abschnitt, int zeile) {
        return c.at(abschnitt).line.at(zeile).cols[0].value;
    };
    const auto dea1 = baue(DRUCKERHOEHUNG, false);
    EXPECT_EQ(label1(dea1->Content().druckerhoehung1.content1, 1, 2), QStringLiteral("Schalthäufigkeit"));
    const auto dea2 = baue(DRUCKERHOEHUNG, true);
    EXPECT_EQ(dea2->Content().druckerhoehung2.content1.at(2).cols[0].value,
              QStringLiteral("Schalthäufigkeit"));
    const auto wt = baue(WAERMEUEBERTRAGER, false);
    EXPECT_EQ(wt->Content().waermeuebertrager.content1.at(1).cols[0].value, QStringLiteral("Schaltung"));
    const auto sk = baue(SYSTEMKREIS, false);
    EXPECT_EQ(label1(sk->Content().systemkreis1.content1, 2, 5), QStringLiteral("Ausdehnung"));
    const auto solar1 = baue(SOLARANLAGE, false);
    EXPECT_EQ(label1(solar1->Content().solaranlage1.content1, 1, 4), QStringLiteral("Anlageninhalt"));
    EXPECT_EQ(label1(solar1->Content().solaranlage1.content1, 1, 12),
              QStringLiteral("Verdampfungstemperatur"));
    EXPECT_EQ(label1(solar1->Content().solaranlage1.content1, 1, 13), QStringLiteral("Verdampfungsdruck"));
    const auto solar2 = baue(SOLARANLAGE, true);
    EXPECT_EQ(solar2->Content().solaranlage2.content1.at(13).cols[0].value,
              QStringLiteral("Verdampfungsdruck"));

    // The same in English, where the two meanings have different words.
    englisch();
    const auto deaEn = baue(DRUCKERHOEHUNG, false);
    EXPECT_EQ(label1(deaEn->Content().druckerhoehung1.content1, 1, 2), QStringLiteral("Switching frequency"));
    const auto wtEn = baue(WAERMEUEBERTRAGER, false);
    EXPECT_EQ(wtEn->Content().waermeuebertrager.content1.at(1).cols[0].value, QStringLiteral("Arrangement"));
    const auto solarEn = baue(SOLARANLAGE, false);
    EXPECT_EQ(label1(solarEn->Content().solaranlage1.content1, 1, 13),
              QStringLiteral("Evaporation pressure"));
}

TEST_F(TeileAusdruck, ASystemCircuitWithoutFillingTableKeepsTheSectionsTexts) {
    quelle.sk = systemkreis();
    quelle.sk->fuelldrucktabelle.clear();
    const auto x = baue(SYSTEMKREIS, false);
    const TRecFuelldruckElem& f = x->Content().systemkreis1.fuelldruck;
    EXPECT_TRUE(f.table.tblContent.isEmpty());
    EXPECT_FALSE(f.table.first[0].isEmpty());
    EXPECT_FALSE(f.table.tblHead[1].isEmpty());
    EXPECT_FALSE(f.table.last[0].isEmpty());
    // 1250 litres with the trailing blank of that row.
    EXPECT_EQ(x->Content().systemkreis1.content1.at(2).line.at(1).cols[1].value, QStringLiteral("1.250 "));
}

TEST_F(TeileAusdruck, APartNotInTheProjectAndTheQuickSizingGiveHeaderAndFooterOnly) {
    for (const t_enumProgrammteil teil : {KALTWASSERNETZ, SCHNELLAUSLEGUNG, AUSWAHL}) {
        for (const bool alt : {false, true}) {
            const auto x = baue(teil, alt);
            x->openDatanorm();
            TRecPrint erwartet;
            erwartet.header = x->Content().header;
            erwartet.footer = x->Content().footer;
            EXPECT_EQ(x->Content(), erwartet) << int(teil);
        }
    }
    // Without a services object nothing at all is built.
    TAusdruckXML ohne(nullptr, KALTWASSERNETZ, false, optionen(), &quelle);
    EXPECT_EQ(ohne.Content(), TRecPrint{});
}

TEST_F(TeileAusdruck, HeaderKeepsTwoRemarkLinesAndTheLetterheadsLinesAndTheFooterItsRegionsAddress) {
    struct t_Kopffall {
        QString firmenkopf;
        QString bemerkung;
        QStringList kopfzeilen;
        QStringList bemerkungszeilen;
    };
    const t_Kopffall faelle[] = {
        {QString(), QString(), {}, {}},
        {QStringLiteral("A\r\nB\r\n"), QStringLiteral("1\r\n2\r\n3\r\n4\r\n5"), {"A", "B", ""}, {"1", "2"}},
        {QStringLiteral("Firma"), QStringLiteral("eine Zeile"), {"Firma"}, {"eine Zeile"}},
    };
    for (const t_Kopffall& f : faelle) {
        tools->getSpracheinstellungen()->setStandardFirmenkopf(f.firmenkopf);
        t_AusdruckOptionen o = optionen();
        o.bemerkungen = f.bemerkung;
        TAusdruckXML x(tools, SCHNELLAUSLEGUNG, false, o, &quelle);
        EXPECT_EQ(x.Content().header.firmenkopf, f.kopfzeilen);
        EXPECT_EQ(x.Content().header.bemerkung.list, f.bemerkungszeilen);
        EXPECT_EQ(x.Content().header.seite.value, QStringLiteral("=PageNumber"));
    }
    TAusdruckXML deutschland(tools, SCHNELLAUSLEGUNG, false, optionen(), &quelle);
    region(SWITZERLAND);
    TAusdruckXML schweiz(tools, SCHNELLAUSLEGUNG, false, optionen(), &quelle);
    EXPECT_NE(schweiz.Content().footer.mail.value, deutschland.Content().footer.mail.value);
    EXPECT_EQ(schweiz.Content().footer.internet, deutschland.Content().footer.internet);
    EXPECT_TRUE(deutschland.Content().footer.mail.italic);
    EXPECT_EQ(deutschland.Content().footer.internet.alignment, alRight);
}

TEST(Zeilenbauer, AlignmentRulesOfTheThreeRowKinds) {
    TArrContent1 r1;
    TAusdruckXML::addContent1(r1, {});
    EXPECT_TRUE(r1.isEmpty());
    TAusdruckXML::addContent1(r1, {"Vordruck", "1,5", "bar"});
    TAusdruckXML::addContent1(r1, {"nur Text"});
    TAusdruckXML::addContent1(r1, {"Text", "links"}, {alUndefined, alLeft});
    TAusdruckXML::addContent1(r1, {"a", "b", "c", "d"});
    ASSERT_EQ(r1.size(), 4);
    EXPECT_EQ(r1[0].cols[1].alignment, alRight);
    EXPECT_EQ(r1[0].cols[0].alignment, alUndefined);
    for (const auto& c : r1[1].cols)
        EXPECT_EQ(c.alignment, alUndefined);
    EXPECT_EQ(r1[2].cols[1].alignment, alLeft);
    EXPECT_EQ(r1[3].cols[2].value, QStringLiteral("c"));

    TArrContent2 r2;
    TAusdruckXML::addContent2(r2, {});
    TAusdruckXML::addContent2(r2, {"Druckhaltesystem", "", "Gefäß", ""});
    TAusdruckXML::addContent2(r2, {"Vordruck", "po", "1,5", " "});
    ASSERT_EQ(r2.size(), 3);
    EXPECT_EQ(r2[1].cols[2].alignment, alUndefined);
    EXPECT_EQ(r2[2].cols[2].alignment, alRight);

    TArrContentWt wt;
    TAusdruckXML::addContentWt(wt, {"Leistung", "", "kW", "100,0", ""});
    TAusdruckXML::addContentWt(wt, {"Dichte", "", "kg/m³", "977,8", "1.030,0"});
    TAusdruckXML::addContentWt(wt, {"leer", "", "", "", ""});
    EXPECT_EQ(wt[0].cols[3].alignment, alCenter);
    EXPECT_EQ(wt[0].cols[4].alignment, alUndefined);
    EXPECT_EQ(wt[1].cols[3].alignment, alRight);
    EXPECT_EQ(wt[1].cols[4].alignment, alRight);
    EXPECT_EQ(wt[2].cols[3].alignment, alUndefined);

    EXPECT_EQ(TAusdruckXML::abschnitt("A"), (TRecHeadline{{"A", alUndefined}, true, false}));
    EXPECT_EQ(TAusdruckXML::titel("B"), (TRecHeadline{{"B", alCenter}, false, false}));
}

} // namespace
