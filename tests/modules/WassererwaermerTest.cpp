// The water-heater part on the sample product database: its inputs' limits and dependent values, the
// nominal vessel volume and the safety valve, the sizing and its unchanged-input skip, the output
// record, the article list, and its project XML from the template, a stored project and the predecessor.

#include "ModulTestSupport.h"

#include "database/quiranDatabaseRecords.h"
#include "database/quiranPelm.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "shell/Quiran4Abbildung.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <functional>
#include <optional>
#include <utility>

namespace {

// An input object's picture on white, 300 pixels wide.
template <class Modell> QImage bildVon(const Modell& m, int hoehe) {
    QImage bild(300, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    QRect r = bild.rect();
    m.drawImage(p, 8, QStringLiteral("DejaVu Sans"), r);
    p.end();
    return bild;
}

// The first and last row between von and bis in which a label right of the bars has ink (darker than the
// scale's stripes).
std::optional<std::pair<int, int>> beschriftung(const QImage& bild, int von, int bis) {
    std::optional<std::pair<int, int>> zeilen;
    for (int y = von; y <= bis; ++y)
        for (int x = 184; x < 260; ++x)
            if (qGray(bild.pixel(x, y)) < 200) {
                zeilen = {zeilen ? zeilen->first : y, y};
                break;
            }
    return zeilen;
}

// The top row of the bar of that colour.
int balkenOben(const QImage& bild, const QColor& farbe) {
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixelColor(177, y) == farbe)
            return y;
    return -1;
}

class Wassererwaermer : public TeilTest<TWassererwaermerBerechnung, WASSERERWAERMER> {
protected:
    TWassererwaermerBerechnung* erwaermer(const QString& inhalt, bool starteAnwendung) {
        return ausInhalt(inhalt, starteAnwendung);
    }
};

TEST_F(Wassererwaermer, TemperaturesKeepFiveKelvinApart) {
    TWassererwaermerBerechnung* m = ausVorlage();
    TWassererwaermerTemperaturen& t = *m->getTemperaturen();
    ASSERT_DOUBLE_EQ(t.getWasserMaxTemperatur(), 60.0);

    t_DialogueForPermission d = t.setWasserMinTemperatur(75.0);
    EXPECT_DOUBLE_EQ(t.getWasserMinTemperatur(), 55.0);
    EXPECT_TRUE(d.haveToShow);
    EXPECT_EQ(d.translation, QStringLiteral("Ungültiger Wert. Zulässig ist tkw ≤ tww − 5 = 55.0 °C."));

    t.setWasserMinTemperatur(48.0);
    d = t.setWasserMaxTemperatur(50.0);
    EXPECT_DOUBLE_EQ(t.getWasserMaxTemperatur(), 50.0);
    EXPECT_DOUBLE_EQ(t.getWasserMinTemperatur(), 45.0);
    // The typed minimum that the lower maximum takes down with it is told.
    EXPECT_EQ(d.translation, QStringLiteral("Der Wert Min. Wassertemperatur im Speicher wurde nach der Regel "
                                            "tkw ≤ tww − 5 auf 45.0 °C gesetzt."));

    t.setWasserMaxTemperatur(80.0);
    EXPECT_DOUBLE_EQ(t.getWasserMinTemperatur(), 45.0);

    d = t.setWasserMaxTemperatur(95.0);
    EXPECT_DOUBLE_EQ(t.getWasserMaxTemperatur(), 90.0);
    EXPECT_TRUE(d.haveToShow);
}

TEST_F(Wassererwaermer, TheValveOpensOnTheSmallestStandardStepAboveTheStaticPressure) {
    const struct {
        double ruhedruck;
        double ansprech;
        double erwartet;
    } faelle[] = {
        {4.0, 7.0, 8.0},  {4.0, 6.0, 6.0},   {5.0, 6.0, 8.0}, {6.5, 6.0, 10.0},
        {6.5, 8.0, 10.0}, {6.5, 10.0, 10.0}, {1.5, 3.0, 6.0}, {4.0, 12.0, 10.0},
    };
    TWassererwaermerBerechnung* m = ausVorlage();
    for (const auto& f : faelle) {
        TWassererwaermerDruecke& d = *m->getDruecke();
        d.setRuhedruck(f.ruhedruck);
        d.setAnsprechdruck(f.ansprech);
        EXPECT_DOUBLE_EQ(d.getAnsprechdruck(), f.erwartet) << f.ruhedruck << " " << f.ansprech;
        d.setRuhedruck(1.5);
        d.setAnsprechdruck(6.0);
    }

    TWassererwaermerDruecke& d = *m->getDruecke();
    d.setRuhedruck(6.5);
    EXPECT_DOUBLE_EQ(d.getAnsprechdruck(), 10.0);
    d.setRuhedruck(2.0);
    EXPECT_DOUBLE_EQ(d.getAnsprechdruck(), 10.0);
    d.setRuhedruck(1.5);
    EXPECT_DOUBLE_EQ(d.vordruck(), 1.3);
    // Up to 8 bar, the highest static pressure a valve step of 10 bar holds.
    EXPECT_TRUE(d.setRuhedruck(8.5).haveToShow);
    EXPECT_DOUBLE_EQ(d.getRuhedruck(), 8.0);
    EXPECT_DOUBLE_EQ(d.getAnsprechdruck(), 10.0);
}

TEST_F(Wassererwaermer, HeaterAndSizeLimitsKeepTheirValuesWithinLimits) {
    TWassererwaermerBerechnung* m = ausVorlage();
    TWassererwaermerErwaermer& e = *m->getErwaermer();
    EXPECT_FALSE(e.setVolumenstrom(12.34).haveToShow);
    EXPECT_DOUBLE_EQ(e.getVolumenstrom(), 12.34);
    EXPECT_TRUE(e.setLeistung(40000).haveToShow);
    EXPECT_EQ(e.getLeistung(), 30000);
    EXPECT_TRUE(e.setInhalt(-1.0).haveToShow);
    EXPECT_DOUBLE_EQ(e.getInhalt(), 0.0);
    TWassererwaermerAnforderungen& a = *m->getAnforderungen();
    EXPECT_TRUE(a.setHoehe(100).haveToShow);
    EXPECT_EQ(a.getHoehe(), 350);
    EXPECT_FALSE(a.setDurchmesser(600).haveToShow);
    EXPECT_EQ(a.getDurchmesser(), 600);
}

TEST_F(Wassererwaermer, PicturesHaveAStepPerTenDegreesAndPerBar) {
    TWassererwaermerBerechnung* m = ausVorlage();
    EXPECT_EQ(m->getTemperaturen()->bildSchritte(), 6);
    EXPECT_EQ(m->getDruecke()->bildSchritte(), 6);
    m->getTemperaturen()->setWasserMaxTemperatur(61.0);
    EXPECT_EQ(m->getTemperaturen()->bildSchritte(), 7);
    m->getDruecke()->setAnsprechdruck(8.0);
    EXPECT_EQ(m->getDruecke()->bildSchritte(), 8);
}

TEST_F(Wassererwaermer, ABarOfZeroDrawsNoLabelAndThePrePressuresLabelSitsBelowItsTop) {
    // A stored project takes its temperatures as stored: a cold water of 0 °C has no bar, so no label.
    const QString temperaturen =
        QStringLiteral("<temperaturen><wasserMaxTemperatur>60</wasserMaxTemperatur><wasserMinTemperatur>%1"
                       "</wasserMinTemperatur></temperaturen>");
    TWassererwaermerBerechnung* m = erwaermer(temperaturen.arg(0), false);
    // 6 divisions of 65 pixels; the cold water's label would stand at the bottom, y = 400.
    EXPECT_FALSE(beschriftung(bildVon(*m->getTemperaturen(), 405), 300, 404));
    m = erwaermer(temperaturen.arg(10), false);
    const std::optional<std::pair<int, int>> tkw =
        beschriftung(bildVon(*m->getTemperaturen(), 405), 300, 404);
    ASSERT_TRUE(tkw);
    EXPECT_LE(tkw->first, 335);
    EXPECT_GE(tkw->second, 335);

    // pa and po labels have the same glyph heights; po's stands 5 pixels lower against its bar's top.
    m = erwaermer(
        QStringLiteral("<druecke><ruhedruck>1.5</ruhedruck><ansprechdruck>6</ansprechdruck></druecke>"),
        false);
    const QImage bild = bildVon(*m->getDruecke(), 805);
    const int po = balkenOben(bild, QColor(17, 91, 176));
    const int pa = balkenOben(bild, QColor(136, 186, 20));
    ASSERT_GT(po, pa + 20) << "the bars of 1.3 and 0.2 bar on 132 pixels per bar";
    const auto poText = beschriftung(bild, po - 8, po + 25);
    const auto paText = beschriftung(bild, pa - 12, pa + 8);
    ASSERT_TRUE(poText);
    ASSERT_TRUE(paText);
    EXPECT_NEAR(poText->first - po, paText->first - pa + 5, 1);
    EXPECT_NEAR(poText->second - po, paText->second - pa + 5, 1);
}

TEST_F(Wassererwaermer, NominalVolumeAndSafetyValve) {
    EXPECT_NEAR(TWassererwaermerBerechnung::nennvolumen(300.0, 1.67, 6.0, 3.8), 22.6146, 1e-4);
    const struct {
        double inhalt;
        int leistung;
        const char* ventil;
    } faelle[] = {
        {200.0, 75, "SVW12"}, {200.5, 75, "SVW34"},  {200.0, 76, "SVW34"},  {1000.0, 150, "SVW34"},
        {300.0, 200, "SVW1"}, {5000.0, 250, "SVW1"}, {10.0, 251, "SVW114"}, {5001.0, 10, "SVW114"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TWassererwaermerBerechnung::sicherheitsventil(f.inhalt, f.leistung),
                  QLatin1String(f.ventil))
            << f.inhalt << " " << f.leistung;
}

TEST_F(Wassererwaermer, TheTemplateSizesAPricedVesselWithItsValves) {
    TWassererwaermerBerechnung* m = ausVorlage();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getErwaermer()->getLeistung(), 100);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getInhalt(), 300.0);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getRuhedruck(), 4.0);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAnsprechdruck(), 6.0);
    EXPECT_NEAR(m->nennvolumen(),
                TWassererwaermerBerechnung::nennvolumen(300.0, m->getTemperaturen()->ausdehnung(), 6.0, 3.8),
                1e-12);

    m->berechneErgebnis(false);
    TAusdehnungAuslegung* a = m->getAuslegung();
    ASSERT_NO_FATAL_FAILURE(
        pruefeErgebnisAuslegung(a, m->getErgebnisAuslegung(true), EINSATZBEREICH_WASSERERWAERMER));
    ASSERT_FALSE(a->magArrayErgebnis().isEmpty());
    EXPECT_GT(a->magErgebnisRecord().Preis, 0.0);

    const t_Ausgabe_Wassererwaermer r = m->berechneAusgabedaten(false);
    EXPECT_FALSE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_FALSE(r.ergebnisArtNr.isEmpty());
    EXPECT_EQ(r, m->berechneAusgabedaten(true));
    EXPECT_DOUBLE_EQ(r.leistung, 100.0);
    EXPECT_DOUBLE_EQ(r.volumen, 300.0);
    EXPECT_DOUBLE_EQ(r.maxTemperatur, 60.0);
    EXPECT_DOUBLE_EQ(r.minTemperatur, 10.0);
    EXPECT_DOUBLE_EQ(r.ausdehnungsfaktor, m->getTemperaturen()->ausdehnung());
    EXPECT_DOUBLE_EQ(r.ruhedruck, 4.0);
    EXPECT_DOUBLE_EQ(r.vordruck, 3.8);
    EXPECT_DOUBLE_EQ(r.ansprechdruckSV, 6.0);
    EXPECT_DOUBLE_EQ(r.durchmesserMax, 10000.0);
    EXPECT_DOUBLE_EQ(r.aufstellhoeheMax, 10000.0);
    EXPECT_DOUBLE_EQ(r.spitzenvolumenstrom, 2.5);

    const QStringList artikel = artikelnummern(m->aktuelleArtikelliste(false));
    EXPECT_TRUE(artikel.contains(r.ergebnisArtNr)) << artikel.join(' ').toStdString();
    EXPECT_TRUE(artikel.contains(QStringLiteral("SVW34"))) << artikel.join(' ').toStdString();

    // The output branch reads the same record.
    TAusdruckTeilQuelle quelle(tools);
    const std::optional<t_Ausgabe_Wassererwaermer> ausgabe = quelle.wassererwaermer();
    ASSERT_TRUE(ausgabe);
    EXPECT_EQ(*ausgabe, r);
}

TEST_F(Wassererwaermer, NoSizingMeansNoArticlesAndNoResultTexts) {
    TWassererwaermerBerechnung* m = ausVorlage();
    ASSERT_FALSE(m->getAuslegung());
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    const t_Ausgabe_Wassererwaermer r = m->berechneAusgabedaten(false);
    EXPECT_TRUE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_TRUE(r.ergebnisArtNr.isEmpty());
    EXPECT_DOUBLE_EQ(r.pumpenzulaufdruck, 0.0);
    EXPECT_EQ(r.byPass, 0);
    EXPECT_FALSE(r.trinkwasser);
}

TEST_F(Wassererwaermer, WithoutItsElementInTheTemplateThePartStartsAtItsLowerLimits) {
    TWassererwaermerBerechnung* m = erwaermer(QString(), true);
    EXPECT_EQ(m->getErwaermer()->getLeistung(), 0);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getInhalt(), 0.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMinTemperatur(), 10.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMaxTemperatur(), 15.0);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getRuhedruck(), 1.5);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAnsprechdruck(), 6.0);
    EXPECT_EQ(m->getAnforderungen()->getHoehe(), 350);
    EXPECT_EQ(m->getAnforderungen()->getDurchmesser(), 350);
    EXPECT_FALSE(m->getAuslegung());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(Wassererwaermer, AStoredProjectKeepsItsValuesButBringsThePressuresIntoRange) {
    TWassererwaermerBerechnung* m = erwaermer(
        QStringLiteral(
            "<erwaermer><leistung>40000</leistung><inhalt>-5</inhalt><volumenstrom>300</volumenstrom>"
            "</erwaermer><temperaturen><wasserMaxTemperatur>95</wasserMaxTemperatur>"
            "<wasserMinTemperatur>93</wasserMinTemperatur></temperaturen>"
            "<druecke><ruhedruck>9</ruhedruck><ansprechdruck>7</ansprechdruck></druecke>"
            "<anforderungen><hoehe>100</hoehe><durchmesser>20000</durchmesser></anforderungen>"),
        false);
    EXPECT_EQ(m->getErwaermer()->getLeistung(), 40000);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getInhalt(), -5.0);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getVolumenstrom(), 300.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMaxTemperatur(), 95.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMinTemperatur(), 93.0);
    EXPECT_EQ(m->getAnforderungen()->getHoehe(), 100);
    EXPECT_EQ(m->getAnforderungen()->getDurchmesser(), 20000);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getRuhedruck(), 8.0);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAnsprechdruck(), 10.0);

    m = erwaermer(
        QStringLiteral("<druecke><ruhedruck>1</ruhedruck><ansprechdruck>5</ansprechdruck></druecke>"), false);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getRuhedruck(), 1.5);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAnsprechdruck(), 6.0);
}

TEST_F(Wassererwaermer, TheXmlKeepsInputsPredecessorResultAndSizingWithItsChoice) {
    TWassererwaermerBerechnung* m = ausVorlage();
    m->getDruecke()->setRuhedruck(5.0);
    m->getAnforderungen()->setHoehe(1500);
    m->berechneLoesung(true);
    const int gewaehlt = waehleLetztes(*m->getAuslegung());
    const QString xml = m->createXML();
    ASSERT_NO_FATAL_FAILURE(pruefeElement(xml, "<wassererwaermer><erwaermer><leistung>100</leistung>",
                                          {"</anforderungen><quiran4Ergebnis>", "<ergebnisAuslegung>"}));

    const t_Ausgabe_Wassererwaermer vorher = m->berechneAusgabedaten(false);
    TWassererwaermerBerechnung* n =
        erwaermer(TVizuruz::contentOfXmlTag(XmlBereich::wassererwaermer, xml, false), false);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    EXPECT_EQ(n->berechneAusgabedaten(false), vorher);
    n->berechneLoesung(true);
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(n->getAuslegung()->getMagWahl(), gewaehlt);
    EXPECT_EQ(n->createXML(), xml);
}

TEST_F(Wassererwaermer, AConvertedProjectOpensWithItsValuesAndKeepsItsPredecessorResult) {
    const std::pair<const char*, const char*> werte[] = {
        {"Leistung", "120"},       {"Volumen", "500"},          {"Spitzenvolumenstrom", "3.5"},
        {"max. Temperatur", "65"}, {"min. Temperatur", "12"},   {"Ruhedruck", "4.5"},
        {"Ansprechdruck SV", "8"}, {"max. Durchmesser", "800"}, {"max. Hoehe", "1800"}};
    const t_Arr_Quiran4_Eigenschaften zeilen =
        quiran4Zeilen({{45, "Berechnungsarten", "2"}}) + quiran4Zeilen(32, werte);
    QString inhalt;
    ASSERT_NO_FATAL_FAILURE(quiran4Element(zeilen, XmlBereich::wassererwaermer, inhalt));
    TWassererwaermerBerechnung* m = erwaermer(inhalt + quiran4ErgebnisXml("N 25", 25), false);
    EXPECT_EQ(m->getErwaermer()->getLeistung(), 120);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getInhalt(), 500.0);
    EXPECT_DOUBLE_EQ(m->getErwaermer()->getVolumenstrom(), 3.5);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMaxTemperatur(), 65.0);
    EXPECT_DOUBLE_EQ(m->getTemperaturen()->getWasserMinTemperatur(), 12.0);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getRuhedruck(), 4.5);
    EXPECT_DOUBLE_EQ(m->getDruecke()->getAnsprechdruck(), 8.0);
    EXPECT_EQ(m->getAnforderungen()->getDurchmesser(), 800);
    EXPECT_EQ(m->getAnforderungen()->getHoehe(), 1800);

    // Saved and opened again, the predecessor's vessel is still there for the alternatives dialogs.
    const QString xml = m->createXML();
    TWassererwaermerBerechnung* n =
        erwaermer(TVizuruz::contentOfXmlTag(XmlBereich::wassererwaermer, xml, false), false);
    pruefeQuiran4Ergebnis(n->getQuiran4Ergebnis(), "N 25", 25);
}

} // namespace
