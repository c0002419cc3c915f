// The heat exchanger's data sheet on the engine the build made: every figure stands under the unit its
// label names, as the engine computed it, each side its own; the text report and the offer database take
// the same figures; German and English against their golden files.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"

#include "common/LocaleWahl.h"
#include "database/quiranPelm.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

#include <map>
#include <tuple>

namespace {

class WaermeuebertragerDatenblatt : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    }
    void TearDown() override {
        // The manager closes its connection while the library is still loaded.
        tools->inputWaermeuebertrager.reset();
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        AusdruckTest::TearDown();
    }

    // 100 kW from water 80 -> 60 °C to 34 % ethylene glycol 50 -> 70 °C, calculated by the engine.
    TWaermeuebertragerBerechnung* berechnet() {
        tools->inputWaermeuebertrager =
            std::make_unique<TWaermeuebertragerBerechnung>(tools, true, QString());
        TWaermeuebertragerBerechnung* m = tools->getWaermeuebertrager();
        QString grund;
        if (!bereiteWaermeuebertragerVor(tools, &grund)) {
            ADD_FAILURE() << grund.toStdString();
            return nullptr;
        }
        TWaermeuebertragerEingabe_halvix* e = m->getEingabe();
        e->setTemperaturSystem(tsHeizung);
        e->medien().setSubMediumWert(MEDIUM_ETHYLENGLYKOL, true);
        e->setKonzentration(34.0, true);
        for (const auto& [sekundaer, ein, aus] :
             {std::tuple{false, 80.0, 60.0}, std::tuple{true, 50.0, 70.0}}) {
            e->setEintrittstemperatur(ein, sekundaer, false);
            e->setAustrittstemperatur(aus, sekundaer, false);
            e->setDruckverlust(50.0, sekundaer);
        }
        e->setLeistung(100.0, false);
        m->berechneLoesung();
        if (!m->isErgebnisVorhanden())
            ADD_FAILURE() << m->getAlertMessage().toStdString();
        return m->isErgebnisVorhanden() ? m : nullptr;
    }

    // The engine's own figures of the shown unit, in its SI units.
    static std::map<int, double> motorwerte(TWaermeuebertragerBerechnung& m, const QList<int>& ids) {
        QByteArray idText;
        for (int id : ids)
            idText += QByteArray::number(id) + ';';
        const int einheit = m.getErgebnisQuiranProdukt(m.getIndexAktuell()).resultIndex;
        const t_HalvixAntwort a = m.getSchnittstelle()->getResultUnitDataMemberRef(einheit, idText);
        std::map<int, double> werte;
        const QStringList felder = QString::fromLatin1(a.text.trimmed()).split(QStringLiteral("||"));
        for (int i = 0; a.erfolg && i < ids.size() && i < felder.size(); ++i)
            werte[ids.at(i)] = felder.at(i).toDouble();
        return werte;
    }
};

TEST_F(WaermeuebertragerDatenblatt, EveryFigureStandsInTheUnitOfItsLabel) {
    TWaermeuebertragerBerechnung* m = berechnet();
    ASSERT_TRUE(m);
    // The engine's warm side (2000 members) is the primary side in heating.
    const auto w =
        motorwerte(*m, {2002, 2007, 2014, 2015, 2016, 2018, 2202, 2207, 2214, 2215, 2216, 2218, 1811});
    ASSERT_EQ(w.size(), 13u);
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Zeile {
        const char* label;
        const char* einheit;
        double primaer, sekundaer;
        int stellen;
    } zeilen[] = {
        {"Volumenstrom", "m³/h", w.at(2002) * 3600.0, w.at(2202) * 3600.0, 1},
        {"Druckverlust", "kPa", w.at(2007) / 1000.0, w.at(2207) / 1000.0, 1},
        {"Spezifische Wärmekapazität", "J/kg*K", w.at(2015), w.at(2215), 0},
        {"Dichte", "kg/m³", w.at(2014), w.at(2214), 1},
        {"Wärmeleitfähigkeit", "kJ/m*K*h", w.at(2016) * 3.6, w.at(2216) * 3.6, 2},
        {"Viskosität", "mPa*s", w.at(2018) * 1000.0, w.at(2218) * 1000.0, 2},
    };
    const TAusdruckXML x(tools, WAERMEUEBERTRAGER, false, optionen());
    const TArrContentWt& c = x.Content().waermeuebertrager.content1;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.label);
        const TRecContentWt* gefunden = nullptr;
        for (const TRecContentWt& r : c)
            if (r.cols[0].value == QString::fromUtf8(z.label))
                gefunden = &r;
        ASSERT_TRUE(gefunden);
        EXPECT_EQ(gefunden->cols[2].value, QString::fromUtf8(z.einheit));
        EXPECT_EQ(gefunden->cols[3].value, zahlAnzeige(z.primaer, z.stellen, de));
        EXPECT_EQ(gefunden->cols[4].value, zahlAnzeige(z.sekundaer, z.stellen, de));
    }
    // Water has about 4,190 J/(kg K) and 2.4 kJ/(m h K); the glycol is the more viscous side.
    EXPECT_NEAR(w.at(2015), 4190.0, 10.0);
    EXPECT_NEAR(w.at(2016) * 3.6, 2.4, 0.05);
    EXPECT_GT(w.at(2218), w.at(2018));

    // The text report (the fluids' rows, which it prints with the same decimals) and the offer
    // database's record carry the same figures.
    const QString bericht =
        TQuiranTextausgabe(tools, 80, 0, WAERMEUEBERTRAGER, optionen()).getLines().join(u'\n');
    for (const Zeile& z : zeilen)
        for (double wert : {z.primaer, z.sekundaer})
            if (z.stellen != 1 || QByteArray(z.einheit) == "kg/m³") {
                EXPECT_TRUE(bericht.contains(zahlAnzeige(wert, z.stellen, de))) << z.label << " " << wert;
            }
    const t_PelmWaermeuebertrager satz = pelmSatz(m->berechneAusgabedaten(true));
    EXPECT_DOUBLE_EQ(satz.CpP, w.at(2015));
    EXPECT_DOUBLE_EQ(satz.CpS, w.at(2215));
    EXPECT_NEAR(satz.LamP, w.at(2016) * 3.6, 1e-12);
    EXPECT_NEAR(satz.EtaS, w.at(2218) * 1000.0, 1e-12);
}

// Each document in its language's number format whatever the desktop's: the German sheet is built on an
// English desktop and the English sheet on a German one.
TEST_F(WaermeuebertragerDatenblatt, GermanAndEnglishMatchTheirGoldenFiles) {
    TWaermeuebertragerBerechnung* m = berechnet();
    ASSERT_TRUE(m);
    TLocaleWahl desktop(QLocale(QLocale::English, QLocale::UnitedStates));
    QString text = dump(TAusdruckXML(tools, WAERMEUEBERTRAGER, false, optionen()));
    englisch();
    desktop.setze(QLocale(QLocale::German, QLocale::Germany));
    text +=
        QStringLiteral("\n#### English\n") + dump(TAusdruckXML(tools, WAERMEUEBERTRAGER, false, optionen()));
    const QString abweichung = vergleicheMitGolden(QStringLiteral("waermeuebertrager_motor"), text);
    EXPECT_TRUE(abweichung.isEmpty()) << abweichung.toStdString();
    // The engine's water side is known as water, the glycol side is not.
    const t_Ausgabe_Waermeuebertrager r = m->berechneAusgabedaten(false);
    EXPECT_TRUE(r.priWasser);
    EXPECT_FALSE(r.sekWasser);
    // No figure of the catalogue is missing, and the product keeps its one name.
    EXPECT_FALSE(text.contains(QStringLiteral("«–»")));
    EXPECT_FALSE(text.contains(QStringLiteral("HX ")));
}

// The data sheet's heading names the brand once, whatever the language puts before or after it.
TEST(WaermeuebertragerTitel, TheBrandStandsOnceInTheHeading) {
    const struct {
        const char* ueberschrift;
        const char* bezeichnung;
        const char* titel;
    } faelle[] = {
        {"Technische Daten für brendalux Wärmeübertrager", "brendalux WT 60",
         "Technische Daten für brendalux Wärmeübertrager WT 60"},
        {"Technical data for brendalux heat exchanger", "brendalux WT 60",
         "Technical data for brendalux heat exchanger WT 60"},
        {"Technické údaje výměníku tepla brendalux", "Brendalux WT 60 H",
         "Technické údaje výměníku tepla brendalux WT 60 H"},
        // A name of another brand or without one is given whole.
        {"Technical data for brendalux heat exchanger", "Vorstal WT 60",
         "Technical data for brendalux heat exchanger Vorstal WT 60"},
        {"Technical data for brendalux heat exchanger", "WT 60",
         "Technical data for brendalux heat exchanger WT 60"},
        {"Technical data for brendalux heat exchanger", "brendalux",
         "Technical data for brendalux heat exchanger"},
        {"Technical data for brendalux heat exchanger", "", "Technical data for brendalux heat exchanger"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(datenblattTitel(QString::fromUtf8(f.ueberschrift), QString::fromUtf8(f.bezeichnung)),
                  QString::fromUtf8(f.titel))
            << f.bezeichnung;
}

// Water is no mixture: its side of the data sheet and of the text report states no concentration, and
// with water on both sides the row stays out.
TEST_F(WaermeuebertragerDatenblatt, WaterStatesNoConcentration) {
    const struct {
        bool priWasser, sekWasser;
        QStringList blatt;   // the data sheet's primary and secondary cell; none: no row
        QStringList bericht; // the report row's values
    } faelle[] = {
        {true, false, {"", "25,0"}, {"25,0"}},
        {false, true, {"34,0", ""}, {"34,0"}},
        {false, false, {"34,0", "25,0"}, {"34,0", "25,0"}},
        {true, true, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.blatt.join(u'|').toStdString());
        TBeispielQuelle quelle;
        t_Ausgabe_Waermeuebertrager r;
        r.priMedium = f.priWasser ? QStringLiteral("Wasser") : QStringLiteral("Ethylenglykol");
        r.sekMedium = f.sekWasser ? QStringLiteral("Wasser") : QStringLiteral("Propylenglykol");
        r.priWasser = f.priWasser;
        r.sekWasser = f.sekWasser;
        r.priKonzentration = f.priWasser ? 1.0 : 0.34;
        r.sekKonzentration = f.sekWasser ? 1.0 : 0.25;
        quelle.wt = r;
        const TAusdruckXML x(tools, WAERMEUEBERTRAGER, false, optionen(), &quelle);
        QStringList blatt;
        for (const TRecContentWt& z : x.Content().waermeuebertrager.content1)
            if (z.cols[0].value == QStringLiteral("Konzentration"))
                blatt << z.cols[3].value << z.cols[4].value;
        EXPECT_EQ(blatt, f.blatt);
        const QStringList zeilen = TQuiranTextausgabe(tools, 80, 0, WAERMEUEBERTRAGER, optionen(), &quelle)
                                       .getLines()
                                       .filter(QStringLiteral("Konzentration"));
        QStringList bericht;
        for (const QString& z : zeilen)
            bericht << z.mid(z.indexOf(QLatin1Char(')')) + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(bericht, f.bericht);
        EXPECT_FALSE(x.XML().contains(QStringLiteral("100,0")));
    }
}

// A unit the user chose that does not meet the input is marked in the printout (in red and bold), the text
// report and the short overview (at its top, in red, beside its model), with each figure that misses
// against its limit, given with the decimals that show the miss; a unit that meets it carries no mark. A
// pressure drop just at its limit meets it.
TEST_F(WaermeuebertragerDatenblatt, AChosenUnitThatDoesNotMeetTheInputIsMarkedWithItsFigures) {
    const QString kopf = QStringLiteral("Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:");
    const struct {
        const char* fall;
        double ueberschuss, priIst, sekIst;
        QStringList zeilen;                       // the printout's and the report's lines
        QList<std::pair<QString, QString>> werte; // the overview's rows
    } faelle[] = {
        {"meets it", 12.9, 19.0, 20.0, {}, {}},
        {"meets it at its limits", 0.0, 20.0, 20.0, {}, {}},
        {"surface margin",
         -0.04,
         19.0,
         20.0,
         {kopf, QStringLiteral("Flächenüberschuss -0,04 % statt mindestens 0 %")},
         {{QStringLiteral("Flächenüberschuss"), QStringLiteral("-0,04 % statt mindestens 0 %")}}},
        {"a surface margin and a drop just beyond their limits",
         -0.0004,
         20.04,
         20.0004,
         {kopf, QStringLiteral("Flächenüberschuss -0,001 % statt mindestens 0 %"),
          QStringLiteral("Druckverlust (primäre Seite) 20,04 kPa statt höchstens 20,0 kPa"),
          QStringLiteral("Druckverlust (sekundäre Seite) 20,001 kPa statt höchstens 20,0 kPa")},
         {{QStringLiteral("Flächenüberschuss"), QStringLiteral("-0,001 % statt mindestens 0 %")},
          {QStringLiteral("Druckverlust (primäre Seite)"),
           QStringLiteral("20,04 kPa statt höchstens 20,0 kPa")},
          {QStringLiteral("Druckverlust (sekundäre Seite)"),
           QStringLiteral("20,001 kPa statt höchstens 20,0 kPa")}}},
        {"surface margin and both pressure drops",
         -77.31,
         288.04,
         348.0,
         {kopf, QStringLiteral("Flächenüberschuss -77,3 % statt mindestens 0 %"),
          QStringLiteral("Druckverlust (primäre Seite) 288,0 kPa statt höchstens 20,0 kPa"),
          QStringLiteral("Druckverlust (sekundäre Seite) 348,0 kPa statt höchstens 20,0 kPa")},
         {{QStringLiteral("Flächenüberschuss"), QStringLiteral("-77,3 % statt mindestens 0 %")},
          {QStringLiteral("Druckverlust (primäre Seite)"),
           QStringLiteral("288,0 kPa statt höchstens 20,0 kPa")},
          {QStringLiteral("Druckverlust (sekundäre Seite)"),
           QStringLiteral("348,0 kPa statt höchstens 20,0 kPa")}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TBeispielQuelle quelle;
        t_Ausgabe_Waermeuebertrager r;
        r.bezeichnung = QStringLiteral("brendalux WT 10");
        r.flaechenueberschuss = f.ueberschuss;
        r.priDruckverlustIst = f.priIst;
        r.sekDruckverlustIst = f.sekIst;
        r.priDruckverlustSoll = 20.0;
        r.sekDruckverlustSoll = 20.0;
        quelle.wt = r;

        // The printout: a blank row after the plates, then the mark in red and bold, the rows' first cell
        // alone.
        const TAusdruckXML x(tools, WAERMEUEBERTRAGER, false, optionen(), &quelle);
        const TArrContentWt& c = x.Content().waermeuebertrager.content1;
        qsizetype platten = -1;
        for (qsizetype i = 0; i < c.size(); ++i)
            if (c.at(i).cols[0].value == QStringLiteral("Plattenzahl"))
                platten = i;
        ASSERT_GE(platten, 0);
        QStringList blatt;
        for (qsizetype i = platten + 2; i < c.size(); ++i) {
            EXPECT_TRUE(c.at(i).bold && c.at(i).marked);
            EXPECT_TRUE(c.at(i).cols[1].value.isEmpty() && c.at(i).cols[3].value.isEmpty());
            blatt << c.at(i).cols[0].value;
        }
        EXPECT_EQ(blatt, f.zeilen);
        EXPECT_EQ(c.size(), platten + 1 + (f.zeilen.isEmpty() ? 0 : 1 + f.zeilen.size()));

        // The text report: each line of the mark whole, after the section's rows.
        const TQuiranTextausgabe text(tools, 80, 0, WAERMEUEBERTRAGER, optionen(), &quelle);
        QStringList bericht;
        for (const QString& zeile : text.getLines())
            bericht << zeile.trimmed();
        for (const QString& zeile : f.zeilen)
            EXPECT_EQ(bericht.count(zeile), 1) << zeile.toStdString();
        if (f.zeilen.isEmpty()) {
            EXPECT_TRUE(bericht.filter(QStringLiteral("Anforderungen")).isEmpty());
        } else {
            EXPECT_GT(bericht.indexOf(kopf), bericht.indexOf(QStringLiteral("Anschlüsse")));
        }

        // The short overview: the model first, then a heading and each figure beside what it is, all in
        // red, and a blank row.
        const t_ArrKurzuebersichtElement u =
            TMainKurzuebersicht(tools, WAERMEUEBERTRAGER, &quelle).getTabelle();
        ASSERT_GT(u.size(), 2);
        EXPECT_EQ(u.at(0).Bezeichnung, QStringLiteral("Typ"));
        EXPECT_EQ(u.at(0).Wert, QStringLiteral("brendalux WT 10"));
        EXPECT_EQ(u.at(0).IsMarkiert, !f.werte.isEmpty());
        QList<std::pair<QString, QString>> werte;
        qsizetype i = 1;
        if (!f.werte.isEmpty()) {
            EXPECT_EQ(u.at(1), (t_KurzuebersichtElement{QStringLiteral("Anforderungen nicht erfüllt"),
                                                        QString(), QString(), QString(), true, true}));
            for (i = 2; i < u.size() && u.at(i).IsMarkiert; ++i)
                werte.append({u.at(i).Bezeichnung, u.at(i).Wert});
        }
        EXPECT_EQ(werte, f.werte);
        EXPECT_EQ(u.value(i), t_KurzuebersichtElement{});
        for (const t_KurzuebersichtElement& e : u.mid(i))
            EXPECT_FALSE(e.IsMarkiert) << e.Bezeichnung.toStdString();
    }
}

// On the built engine: the smallest plate, taken from the complete list as the user does, stays the
// chosen unit and the printout and the report say by how much it misses.
TEST_F(WaermeuebertragerDatenblatt, ThePlateTakenFromTheCompleteListIsMarkedWhereItMisses) {
    TWaermeuebertragerBerechnung* m = berechnet();
    ASSERT_TRUE(m);
    const auto markiert = [this] {
        const TAusdruckXML x(tools, WAERMEUEBERTRAGER, false, optionen());
        QStringList zeilen;
        for (const TRecContentWt& z : x.Content().waermeuebertrager.content1)
            if (z.bold)
                zeilen << z.cols[0].value;
        return zeilen;
    };
    EXPECT_TRUE(markiert().isEmpty());

    m->openGesamtliste();
    TWtGesamtliste* g = m->getGesamtliste();
    const TArrWtGesLine zeilen = g->ProductList();
    int wt10 = -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).Bezeichnung == QStringLiteral("brendalux WT 10"))
            wt10 = i;
    ASSERT_GE(wt10, 0);
    ASSERT_FALSE(zeilen.at(wt10).Checked);
    ASSERT_TRUE(g->showInformation(wt10));
    g->updateEnabledProducts(g->CheckedArray(), wt10);
    m->closeGesamtliste();

    const t_Ausgabe_Waermeuebertrager a = m->berechneAusgabedaten(false);
    ASSERT_EQ(a.bezeichnung, QStringLiteral("brendalux WT 10"));
    ASSERT_LT(a.flaechenueberschuss, 0.0);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QStringList mark = markiert();
    ASSERT_GE(mark.size(), 2);
    EXPECT_EQ(mark.at(0), QStringLiteral("Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:"));
    EXPECT_EQ(mark.at(1), QStringLiteral("Flächenüberschuss %1 % statt mindestens 0 %")
                              .arg(zahlAnzeige(a.flaechenueberschuss, 1, de)));
    // Each side whose drop is above the 50 kPa the input permits is named with its drop.
    int seiten = 0;
    for (const auto& [ist, name] :
         {std::pair{a.priDruckverlustIst, "primäre"}, {a.sekDruckverlustIst, "sekundäre"}})
        if (ist > 50.0) {
            ++seiten;
            EXPECT_TRUE(
                mark.contains(QStringLiteral("Druckverlust (%1 Seite) %2 kPa statt höchstens 50,0 kPa")
                                  .arg(QString::fromUtf8(name), zahlAnzeige(ist, 1, de))))
                << mark.join(u'|').toStdString();
        }
    EXPECT_EQ(mark.size(), 2 + seiten);
    const TQuiranTextausgabe text(tools, 80, 0, WAERMEUEBERTRAGER, optionen());
    QStringList bericht;
    for (const QString& zeile : text.getLines())
        bericht << zeile.trimmed();
    for (const QString& zeile : mark)
        EXPECT_TRUE(bericht.contains(zeile)) << zeile.toStdString();
}

// A product the catalogue gives no dimensions for prints a dash, never 0.
TEST_F(WaermeuebertragerDatenblatt, AMissingDimensionPrintsADash) {
    TBeispielQuelle quelle;
    t_Ausgabe_Waermeuebertrager r;
    r.bezeichnung = QStringLiteral("brendalux WT Muster");
    r.skizzeLaenge = 120;
    quelle.wt = r;
    const TAusdruckXML x(tools, WAERMEUEBERTRAGER, false, optionen(), &quelle);
    QStringList werte;
    for (const TRecContent2& z : x.Content().waermeuebertrager.content3)
        werte << z.cols[2].value;
    EXPECT_EQ(werte, (QStringList{"120", "–", "–", "–", "–"}));
}

} // namespace
