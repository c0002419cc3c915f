// The printout content of the parts other than the heating plant, built from hand-filled output
// records, and the shared rules of the content: header, footer and the row builders.

#include "AusdruckTestSupport.h"

#include <QPainter>

namespace {

// Output records and a vessel usage as the part managers would hand them over.
class TTestQuelle : public TAusdruckQuelle {
public:
    std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() override { return kw; }
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override { return ewq; }
    std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() override { return ww; }
    std::optional<t_Ausgabe_Systemkreis> systemkreis() override { return sk; }
    std::optional<t_Ausgabe_Solaranlage> solaranlage() override { return solar; }
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override { return entg; }
    std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() override { return dea; }
    std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() override { return wt; }
    std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil, t_enumMagArt seite,
                                                       bool) override {
        seiten << seite;
        return nutzung;
    }

    std::optional<t_Ausgabe_Kaltwassernetz> kw;
    std::optional<TRecAusgabeErdwaermequelle> ewq;
    std::optional<t_Ausgabe_Wassererwaermer> ww;
    std::optional<t_Ausgabe_Systemkreis> sk;
    std::optional<t_Ausgabe_Solaranlage> solar;
    std::optional<t_Ausgabe_NurEntgasung> entg;
    std::optional<t_Ausgabe_Druckerhoehung> dea;
    std::optional<t_Ausgabe_Waermeuebertrager> wt;
    std::optional<t_Behaelternutzung> nutzung;
    QList<t_enumMagArt> seiten;
};

t_Behaelternutzung nutzung() {
    t_Behaelternutzung n;
    n.bild = QImage(NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, QImage::Format_RGB32);
    n.bild.fill(Qt::white);
    QPainter(&n.bild).fillRect(20, 40, 700, 120, Qt::darkGreen);
    n.vnSoll = 123.45;
    n.wasser = 12.5;
    n.gesamtvolumen = 1400;
    return n;
}

t_arrFuelldruck fuelldrucktabelle() {
    return {{10, 1.234}, {20, 1.3}, {30, 1.45}};
}

t_Ausgabe_Kaltwassernetz kaltwasser() {
    t_Ausgabe_Kaltwassernetz r;
    r.erzeugerDaten = {
        {QStringLiteral("Kältemaschine"), 250, 120, QStringLiteral("DN 25"), QStringLiteral("DN 32")},
        {QStringLiteral("Kühlturm"), 400, 300, QStringLiteral("DN 32"), QStringLiteral("DN 40")},
        {QStringLiteral("Wärmeübertrager"), 1250, 60, QStringLiteral("DN 40"), QStringLiteral("DN 50")}};
    r.erzeugerGesamt = {QString(), 1900, 480, QStringLiteral("DN 50"), QStringLiteral("DN 65")};
    r.kuehlregister = 1500;
    r.rohrnetz = 2200;
    r.fernleitungen = 300;
    r.pufferspeicher = 1000;
    r.sonstiges = 50;
    r.gesamtinhalt = 5530;
    r.wasservorlageGewP = 0.5;
    r.wasservorlageGewL = 27.65;
    r.vorlauftemperatur = 6;
    r.ruecklauftemperatur = 12;
    r.minTemp = 4;
    r.maxTemp = 35;
    r.ausdehnungskoeffizient = 0.63;
    r.ausdehnungsvolumen = 34.8;
    r.frostschutz = 30;
    r.mindestbetriebsdruck = 1.8;
    r.anlagenenddruck = 2.5;
    r.statischerDruck = 1.5;
    r.zulaufdruck = 0.5;
    r.ansprechdruckSV = 3.0;
    r.durchmesserMax = 1000;
    r.aufstellhoeheMax = 2500;
    r.anforderungenStr = QStringLiteral("Druck halten / Volumen ausgleichen");
    r.wasservorlageEff = 0.8;
    r.wasservorlageInh = 44;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.einzelabsicherungStr = QStringLiteral("Nein");
    r.ergebnisBezeichnung = QStringLiteral("1 x N 400");
    r.ergebnisArtNr = QStringLiteral("8306045");
    return r;
}

TRecAusgabeErdwaermequelle erdwaerme() {
    TRecAusgabeErdwaermequelle r;
    r.vorlauftemperatur = 35;
    r.ruecklauftemperatur = 28;
    r.minTemp = -5;
    r.maxTemp = 30;
    r.ausdehnungskoeffizient = 0.45;
    r.frostschutz = 25;
    r.statischerDruck = 1.2;
    r.zulaufdruck = 0.3;
    r.mindestbetriebsdruck = 1.5;
    r.anlagenenddruck = 2.5;
    r.ansprechdruckSV = 3;
    r.erzeugerDaten = {
        {QStringLiteral("Sole/Wasser"), 12.5, 8, QStringLiteral("DN 20"), QStringLiteral("DN 20"), 9.75},
        {QStringLiteral("Sole/Wasser"), 16, 10, QStringLiteral("DN 20"), QStringLiteral("DN 25"), 12.25}};
    r.erzeugerGesamt = {QString(), 28.5, 18, QStringLiteral("DN 25"), QStringLiteral("DN 32"), 22};
    r.verbraucherDaten = {{QStringLiteral("Erdsonde DN 32"), 400, 216}};
    r.verbraucherGesamt = {QString(), 400, 216};
    r.sonstiges = 20;
    r.anlageninhalt = 236;
    r.gesamtinhalt = 254;
    r.wasservorlageGewP = 0.5;
    r.wasservorlageGewL = 1.27;
    r.durchmesserMax = 800;
    r.aufstellhoeheMax = 1800;
    r.anforderungenStr = QStringLiteral("Druck halten / Volumen ausgleichen");
    r.wasservorlageEff = 1.2;
    r.wasservorlageInh = 3;
    r.ergebnisBezeichnung = QStringLiteral("1 x N 25");
    r.ergebnisArtNr = QStringLiteral("8302045");
    r.fuelldrucktabelle = fuelldrucktabelle();
    return r;
}

t_Ausgabe_Wassererwaermer wassererwaermer() {
    t_Ausgabe_Wassererwaermer r;
    r.leistung = 45;
    r.volumen = 750;
    r.maxTemperatur = 60;
    r.minTemperatur = 10;
    r.ausdehnungsfaktor = 1.67;
    r.ruhedruck = 4.2;
    r.vordruck = 4.0;
    r.ansprechdruckSV = 6;
    r.spitzenvolumenstrom = 2.35;
    r.durchmesserMax = 600;
    r.aufstellhoeheMax = 1500;
    r.ergebnisBezeichnung = QStringLiteral("1 x W 25");
    r.ergebnisArtNr = QStringLiteral("8320045");
    return r;
}

t_Ausgabe_Systemkreis systemkreis() {
    t_Ausgabe_Systemkreis r;
    r.leistung = 180;
    r.inhalt = 1250;
    r.vorlauftemperatur = 80;
    r.ruecklauftemperatur = 60;
    r.ausdehnungskoeffizient = 2.55;
    r.frostschutz = 0;
    r.mindestbetriebsdruck = 1.5;
    r.anlagenenddruck = 2.5;
    r.fuelldruck = 1.7;
    r.stw = 95;
    r.statischerDruck = 1.3;
    r.ansprechdruckSV = 3;
    r.durchmesserMax = 2000;
    r.aufstellhoeheMax = 8000;
    r.wasservorlageGew = {0.5, 6.25};
    r.wasservorlageEff = 0.9;
    r.wasservorlageInh = 11;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.ergebnisBezeichnung = QStringLiteral("1 x N 80");
    r.ergebnisArtNr = QStringLiteral("8306080");
    return r;
}

t_Ausgabe_Solaranlage solaranlage() {
    t_Ausgabe_Solaranlage r;
    r.kollektorinhalt = 12;
    r.kollektorflaeche = 24.6;
    r.rohrleitung = 18.4;
    r.waermeuebertragerUndPuffer = 6;
    r.anlagevolumen = 36.4;
    r.stillstand = 130;
    r.minTemp = -20;
    r.frostschutz = 40;
    r.ausdehnungsfaktor = 9.1;
    r.statischerDruck = 1.0;
    r.verdampfungsdruck = 0.8;
    r.verdampfungstemp = 120;
    r.mindestbetriebsdruck = 2.0;
    r.ansprechdruckSV = 6;
    r.enddruck = 5.5;
    r.hoehe = 1200;
    r.durchmesser = 500;
    r.fuelldrucktabelle = fuelldrucktabelle();
    r.fuelldruck = 2.3;
    r.verdampfungsart = QStringLiteral("Verdampfung im Kollektor möglich");
    r.ergebnisBezeichnung = QStringLiteral("1 x S 50");
    r.ergebnisArtNr = QStringLiteral("8310050");
    return r;
}

t_Ausgabe_NurEntgasung entgasung() {
    t_Ausgabe_NurEntgasung r;
    r.inhalt = 15000;
    r.druckhaltesystem = QStringLiteral("Membran-Druckausdehnungsgefäß (MAG)");
    r.mindestbetriebsdruck = 1.5;
    r.enddruck = 2.5;
    r.ansprechdruckSV = 3;
    r.anforderungen = QStringLiteral("autom. Nachspeisung / zentrale automatische Entgasung");
    r.ergebnisBezeichnung = QStringLiteral("Undrolis 1");
    r.ergebnisArtNr = QStringLiteral("6811105");
    return r;
}

t_Ausgabe_Druckerhoehung druckerhoehung() {
    t_Ausgabe_Druckerhoehung r;
    r.pumpenanzahl = 3;
    r.volumenstrom = 12.5;
    r.foerderhoehe = 12.5;
    r.schaltungen = 15;
    r.pumpenbetrieb = QStringLiteral("Kaskade");
    r.anschluss = QStringLiteral("DN 50");
    r.dreckwasser = QStringLiteral("Nein");
    r.berechnung = QStringLiteral("DIN 1988/DVGW Arbeitsblatt 314");
    r.volumenvorgabe = 0;
    r.versorgungsdruck = 2.5;
    r.ruhedruck = 4.0;
    r.maxFoerderhoehe = 48;
    r.einschaltdruck = 3.5;
    r.ausschaltdruck = 5.5;
    r.durchmesserMax = 750;
    r.aufstellhoeheMax = 1900;
    r.ergebnisSaugseitig = true;
    r.ergebnisBezeichnungSaug = QStringLiteral("1 x W 80");
    r.ergebnisArtNrSaug = QStringLiteral("8320080");
    return r;
}

t_Ausgabe_Waermeuebertrager waermeuebertrager() {
    t_Ausgabe_Waermeuebertrager r;
    r.schaltung = QStringLiteral("Parallel 1 * in Reihe 1");
    r.priMedium = QStringLiteral("Wasser");
    r.sekMedium = QStringLiteral("Ethylenglykol");
    r.priKonzentration = 0;
    r.sekKonzentration = 0.3;
    r.priVolumenstrom = 4.3;
    r.sekVolumenstrom = 4.9;
    r.priEintritt = 80;
    r.priAustritt = 60;
    r.sekEintritt = 50;
    r.sekAustritt = 70;
    r.leistungIst = 100;
    r.deltaTmLn = 10;
    r.priDruckverlustIst = 12.34;
    r.sekDruckverlustIst = 15.6;
    r.kWert = 4321.5;
    r.priSpezWaermekap = 4190;
    r.sekSpezWaermekap = 3700;
    r.priDichte = 977.8;
    r.sekDichte = 1030;
    r.priWaermeleit = 2.405;
    r.sekWaermeleit = 1.71;
    r.priViskositaet = 0.404;
    r.sekViskositaet = 1.2;
    r.waermeflaecheIst = 2.346;
    r.flaechenueberschuss = 12.5;
    r.plattenzahl = 1234;
    r.matPlatten = QStringLiteral("1.4401");
    r.matLot = QStringLiteral("99,9% Cu");
    r.matAnschluesse = QStringLiteral("1.4401");
    r.skizzeName = QStringLiteral("WT 25.pdf");
    r.skizzeLaenge = 526;
    r.skizzeBreite = 119;
    r.skizzeHoehe = 287;
    r.skizzeGewicht = 8.4;
    r.bezeichnung = QStringLiteral("brendalux 25");
    r.anschluesse = QStringLiteral("G 1 1/4\"");
    return r;
}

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
    quelle.kw = kaltwasser();
    quelle.ewq = erdwaerme();
    quelle.ww = wassererwaermer();
    quelle.sk = systemkreis();
    quelle.solar = solaranlage();
    quelle.entg = entgasung();
    quelle.dea = druckerhoehung();
    quelle.wt = waermeuebertrager();
    quelle.nutzung = nutzung();
    const std::pair<t_enumProgrammteil, const char*> teile[] = {
        {KALTWASSERNETZ, "kaltwassernetz"},   {ERDWAERMEQUELLE, "erdwaermequelle"},
        {WASSERERWAERMER, "wassererwaermer"}, {SYSTEMKREIS, "systemkreis"},
        {SOLARANLAGE, "solaranlage"},         {NUR_ENTGASUNG, "nur_entgasung"},
        {DRUCKERHOEHUNG, "druckerhoehung"},   {WAERMEUEBERTRAGER, "waermeuebertrager"},
    };
    for (const auto& [teil, name] : teile) {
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
    EXPECT_EQ(label1(solar1->Content().solaranlage1.content1, 1, 10),
              QStringLiteral("Verdampfungstemperatur"));
    EXPECT_EQ(label1(solar1->Content().solaranlage1.content1, 1, 11), QStringLiteral("Verdampfungsdruck"));
    const auto solar2 = baue(SOLARANLAGE, true);
    EXPECT_EQ(solar2->Content().solaranlage2.content1.at(11).cols[0].value,
              QStringLiteral("Verdampfungsdruck"));

    // The same in English, where the two meanings have different words.
    englisch();
    const auto deaEn = baue(DRUCKERHOEHUNG, false);
    EXPECT_EQ(label1(deaEn->Content().druckerhoehung1.content1, 1, 2), QStringLiteral("Switching frequency"));
    const auto wtEn = baue(WAERMEUEBERTRAGER, false);
    EXPECT_EQ(wtEn->Content().waermeuebertrager.content1.at(1).cols[0].value, QStringLiteral("Arrangement"));
    const auto solarEn = baue(SOLARANLAGE, false);
    EXPECT_EQ(label1(solarEn->Content().solaranlage1.content1, 1, 11),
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
