// The heating plant's printout content on the sample product database, compared with golden files.

#include "AusdruckTestSupport.h"

#include "common/GaebPruefung.h"
#include "common/GeaenderteProdukte.h"
#include "common/LocaleWahl.h"
#include "drawing/QuiranDXF.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAnforderungen.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

#include <QDateTime>
#include <QRegularExpression>
#include <functional>

namespace {

using HeizungAusdruck = AusdruckTest;

struct t_HeizungFall {
    const char* golden;
    int leistung;
    bool station;
    bool datenblatt;
    bool enthaertung;
};

TEST_F(HeizungAusdruck, VesselAndStationInBothLayoutsMatchTheirGoldenFiles) {
    const t_HeizungFall faelle[] = {
        {"heizung_gefaess_datenliste", 100, false, false, false},
        {"heizung_gefaess_datenblatt", 100, false, true, true},
        {"heizung_station_datenliste", 500, true, false, true},
        {"heizung_station_datenblatt", 500, true, true, false},
    };
    for (const t_HeizungFall& f : faelle) {
        SCOPED_TRACE(f.golden);
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = f.leistung;
        auto* m = anlage(vorlage);
        m->getErzeuger()->addErzeugerElement(3, f.leistung / 2, -1, 0);
        if (f.enthaertung) {
            m->getAnforderungen()->setEnthaertung(true);
            m->getAnforderungen()->setWasserhaerte(18.0);
        }
        m->berechneLoesung(true, false);
        TAusdehnungAuslegung* a = m->getHeizungAuslegung(-1);
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isErgebnisVorhanden());
        if (f.station) {
            ASSERT_TRUE(a->dsPumpenVerfuegbar() || a->dsKompressorenVerfuegbar());
            a->setDSAusgewaehlt(true, true);
        }
        ASSERT_EQ(m->druckFuerDS(), f.station);

        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = f.datenblatt;
        TAusdruckXML x(tools, HEIZUNGSANLAGE, m->druckFuerDS(), o);
        x.openDatanorm();
        const QString abweichung = vergleicheMitGolden(QString::fromLatin1(f.golden), dump(x));
        EXPECT_TRUE(abweichung.isEmpty()) << abweichung.toStdString();

        // A station has no table of filling pressures, a vessel one row per ten degrees up to the flow.
        const TRecFuelldruckElem& fd =
            f.datenblatt ? x.Content().heizungsanlage2.fuelldruck : x.Content().heizungsanlage1.fuelldruck;
        EXPECT_EQ(fd.table.tblContent.isEmpty(), f.station);
        EXPECT_EQ(fd.headline.hidden, f.datenblatt);
    }
}

TEST_F(HeizungAusdruck, TheUsagePictureIsAJpegOf1400By200) {
    auto* m = berechnet(100);
    ASSERT_TRUE(m->getHeizungAuslegung(-1));
    TAusdruckXML x(tools, HEIZUNGSANLAGE, false, optionen());
    const TArrElements1& c = x.Content().heizungsanlage1.content1;
    ASSERT_EQ(c.size(), 3);
    EXPECT_TRUE(c[0].img64.isEmpty());
    EXPECT_TRUE(c[2].img64.isEmpty());
    const QImage bild = TQuiranTools::convertBase64ToJpeg(c[1].img64);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(1400, 200));
    // The sizing has drawn on it: not every pixel is white.
    bool gezeichnet = false;
    for (int y = 0; y < bild.height() && !gezeichnet; y += 4)
        for (int xx = 0; xx < bild.width() && !gezeichnet; xx += 4)
            gezeichnet = qGray(bild.pixel(xx, y)) < 200;
    EXPECT_TRUE(gezeichnet);
}

// A document in English shows English texts and English numbers, whatever the desktop's locale; a
// German document German numbers on an English desktop.
TEST_F(HeizungAusdruck, NumbersFollowTheLanguageOfTheTextsNotTheDesktop) {
    auto* m = berechnet(100);
    const auto zeile = [](const TAusdruckXML& x, int abschnitt, int nr) {
        return x.Content().heizungsanlage1.content1.at(abschnitt).line.at(nr).cols;
    };
    // The first figure of the inputs written with a decimal (the antifreeze share or the expansion).
    const auto ausdehnung = [](const TAusdruckXML& x) {
        static const QRegularExpression mitKomma(QStringLiteral("^\\d+[.,]\\d+$"));
        for (const auto& z : x.Content().heizungsanlage1.content1.at(2).line)
            if (mitKomma.match(z.cols.at(1).value).hasMatch())
                return z.cols.at(1).value;
        return QString();
    };
    const QRegularExpression dezimal(QStringLiteral("^\\d+,\\d$"));
    TLocaleWahl locale(QLocale::c());
    for (const char* desktop : {"de_DE", "en_US"}) {
        locale.setze(QLocale(QString::fromLatin1(desktop)));
        SCOPED_TRACE(desktop);
        {
            TAusdruckXML x(tools, HEIZUNGSANLAGE, false, optionen());
            // Flow temperature 70 °C, third row of the inputs, whole as its field; a figure with a
            // decimal in the language's form.
            EXPECT_EQ(zeile(x, 2, 2)[0].value, QStringLiteral("Vorlauftemperatur"));
            EXPECT_EQ(zeile(x, 2, 2)[1].value, QStringLiteral("70"));
            EXPECT_TRUE(dezimal.match(ausdehnung(x)).hasMatch()) << ausdehnung(x).toStdString();
            EXPECT_EQ(x.Content().header.seite.translation, QStringLiteral("Seite:"));
        }
    }
    locale.setze(QLocale(QStringLiteral("de_DE")));
    englisch();
    m->berechneLoesung(true, false);
    TAusdruckXML x(tools, HEIZUNGSANLAGE, false, optionen());
    EXPECT_EQ(zeile(x, 2, 2)[0].value, QStringLiteral("Flow temperature"));
    EXPECT_EQ(zeile(x, 2, 2)[1].value, QStringLiteral("70"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(ausdehnung(x)).hasMatch())
        << ausdehnung(x).toStdString();
    EXPECT_EQ(x.Content().header.seite.translation, QStringLiteral("Page:"));
}

TEST_F(HeizungAusdruck, WithoutAHeatingPlantOnlyHeaderAndFooterAreFilled) {
    tools->inputHeizungsanlage.reset();
    for (const bool alt : {false, true}) {
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = alt;
        TAusdruckXML x(tools, HEIZUNGSANLAGE, false, o);
        x.openDatanorm();
        TRecPrint erwartet;
        erwartet.header = x.Content().header;
        erwartet.footer = x.Content().footer;
        EXPECT_EQ(x.Content(), erwartet);
        EXPECT_FALSE(erwartet.header.projekt.value.isEmpty());
    }
}

// Each generator of the schematic is named in the singular with its number, of every kind and in each
// language, as the German names it.
TEST_F(HeizungAusdruck, EveryGeneratorOfTheSchematicIsNamedInTheSingularWithItsNumber) {
    t_QuiranDXFErzeuger kessel;
    kessel.Stahlkessel = true;
    t_QuiranDXFErzeuger tauscher;
    tauscher.Indirekt = true;
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const auto& [sprache, name] :
         {std::pair{1, "Wärmeerzeuger"}, std::pair{2, "Heat generator"}, std::pair{3, "Zdroj tepla"}}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(name);
        TQuiranDXF dxf(tools);
        dxf.dxfInfo.Waermeerzeuger = {kessel, tauscher, t_QuiranDXFErzeuger{}};
        const QString n = QString::fromUtf8(name);
        // The texts of the file: each follows a TEXT entity's group code 1.
        QStringList namen;
        const QList<QByteArray> z = dxf.dxfInhalt().split('\n');
        for (qsizetype i = 0; i + 1 < z.size(); ++i) {
            const QString text = fromAnsi(z.at(i + 1).trimmed());
            if (z.at(i).trimmed() == "1" && text.startsWith(n))
                namen << text;
        }
        namen.sort();
        EXPECT_EQ(namen, (QStringList{n + QStringLiteral(" 1"), n + QStringLiteral(" 2"),
                                      n + QStringLiteral(" 3")}));
    }
}

// A plant that no safety valve up to 10 bar serves (tSTB 110 °C, pst 8.3: p0 8.93 needs pe ≥ 9.43, a 10-bar
// valve allows pe ≤ 9.0) is sized on nothing: the text report, the printout, the short overview and the
// tender name its vessel or station with the figures.
TEST_F(HeizungAusdruck, APlantNoValveServesIsNamedOnEveryDocument) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    auto* m = anlage();
    m->getTemperaturen()->setExpertenmodus(true);
    m->getTemperaturen()->setSTB(110.0);
    m->getDruecke()->setStatisch(8.3);
    ASSERT_TRUE(m->getDruecke()->keinVentil());
    m->berechneLoesung(true, false);
    const QString kopf =
        QStringLiteral("Membranausdehnungsgefäß oder Druckhaltestation: Keine Lösung gefunden");
    const QString figuren = QStringLiteral("po = 8,93 bar(ü) verlangt pe ≥ po + 0,5 = 9,43 bar(ü)");
    const auto flach = [](const QString& text) { return text.simplified(); };

    const QString bericht = flach(TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, optionen()).text());
    EXPECT_EQ(bericht.count(kopf), 1) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("po = 8,93 bar(ü) verlangt pe ≥ po + 0,5 = 9,43")))
        << bericht.toStdString();

    TAusdruckXML x(tools, HEIZUNGSANLAGE, m->druckFuerDS(), optionen());
    x.openDatanorm();
    int gruppen = 0;
    for (const TRecDatanormElement& g : x.Content().datanorm.elements)
        for (const TRecDatanormProduct& p : g.products)
            gruppen +=
                !p.mangel.isEmpty() && p.mangel.constFirst() == kopf && p.mangel.join(u' ').contains(figuren);
    EXPECT_EQ(gruppen, 1);

    QStringList uebersicht;
    for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, HEIZUNGSANLAGE).getTabelle())
        if (e.IsMarkiert)
            uebersicht << e.Bezeichnung << e.Wert;
    EXPECT_TRUE(flach(uebersicht.join(u' ')).contains(figuren)) << uebersicht.join(u'\n').toStdString();

    TQuiranGaeb gaeb(tools, optionen(), false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
    const t_GaebInhalt tender = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), HEIZUNGSANLAGE);
    ASSERT_TRUE(tender.ok()) << tender.fehler.toStdString();
    EXPECT_TRUE(tender.text.contains(kopf)) << tender.text.toStdString();
}

// A unit the heating plant asks for that no product fits is named, with why, in every document that
// would carry it: the text report's and the printout's article list (marked, in the group of its area,
// without a number or price), the printout's recommendation (marked), the short overview (marked) and the
// tender.
TEST_F(HeizungAusdruck, AUnitAskedForThatNoProductFitsIsNamedWithItsCauseOnEveryDocument) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    const QString preise = QStringLiteral("DELETE FROM tbl_Preise WHERE Artikelnummer IN ");
    const struct {
        const char* was;
        const char* grund;
        QStringList sql;
        std::function<void(TAusdehnungAnforderungen&)> wunsch;
    } faelle[] = {
        // The vessels' degassing needs 2 bar, the stations keep theirs: the vessel tab would go silently.
        {"Entgasung zum Membranausdehnungsgefäß",
         "po = 1,2 bar(ü) liegt unter den 2,0 bar(ü), die jede Entgasung mindestens braucht. Ändern Sie "
         "diese "
         "Werte oder wählen Sie unter „Anlagenentlüftung und Entgasung“ den statischen Abscheider für "
         "Gasblasen.",
         {QStringLiteral("UPDATE tbl_Undrolis SET Mindruck = 2 WHERE MAG = 1")},
         [](TAusdehnungAnforderungen&) {}},
        {"Enthärtung",
         "Die Preisliste führt für Jorvasen 1 (6811600) keinen Preis. Falls nicht gebraucht, nehmen Sie "
         "„Enthärtung des Füll- und Nachspeisewassers“ zurück.",
         {preise + QStringLiteral("('6811600')")},
         [](TAusdehnungAnforderungen& a) {
             a.setEnthaertung(true);
             a.setWasserhaerte(18.0);
         }},
        {"Nachspeiseeinrichtung",
         "Die Preisliste führt für Tuspelandor",
         {preise + QStringLiteral("('8688500', '6811500', '8812100')")},
         [](TAusdehnungAnforderungen& a) { a.setEntgasungGewaehlt(1); }},
        {"Luftabscheider",
         "Die Produktdatenbank führt keine passende Ausführung mit Preis. Falls nicht gebraucht, nehmen "
         "Sie „Anlagenentlüftung und Entgasung“ zurück.",
         {preise + QStringLiteral("(SELECT ArtikelNr FROM tbl_Abscheider WHERE Art = 'Ulmek')")},
         [](TAusdehnungAnforderungen& a) { a.setEntgasungGewaehlt(1); }},
        {"Schlammabscheider",
         "Die Produktdatenbank führt keine passende Ausführung mit Preis.",
         {preise + QStringLiteral("(SELECT ArtikelNr FROM tbl_Abscheider WHERE Art <> 'Ulmek')")},
         [](TAusdehnungAnforderungen& a) {
             a.setEntschlammung(true, false, 0);
             a.setEntschlSchutzAnlage(true);
         }},
        {"Membranausdehnungsgefäß oder Druckhaltestation",
         "Kein Gefäß für 2,5 bar(ü) ist höchstens 350 mm hoch und 350 mm breit: das niedrigste ist 370 mm "
         "hoch",
         {},
         [](TAusdehnungAnforderungen& a) {
             a.setHoehe(350);
             a.setDurchmesser(350);
         }},
    };
    const QString keine = QStringLiteral("Keine Lösung gefunden");
    const auto flach = [](const QString& text) { return text.simplified(); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString was = QString::fromUtf8(f.was);
        const QString grund = QString::fromUtf8(f.grund);
        const QString kopf = QStringLiteral("%1: %2").arg(was, keine);
        TGeaenderteProdukte produkte(tools, f.sql);
        auto* m = anlage();
        TAusdehnungAnforderungen& a = *m->getAnforderungen();
        a.firstAnforderungenSetting();
        f.wunsch(a);
        m->berechneLoesung(true, false);

        QList<t_Fehlteil> genannt;
        for (const t_Fehlteil& t : m->fehlendeTeile())
            if (t.was == was)
                genannt << t;
        ASSERT_EQ(genannt.size(), 1) << m->fehlendeTeile().size();
        EXPECT_TRUE(genannt.constFirst().mitRat().startsWith(grund))
            << genannt.constFirst().mitRat().toStdString();
        // The engineer's documents give the advice, the offer's article list the cause alone.
        const QString ganz = genannt.constFirst().mitRat();
        const QString ursache = genannt.constFirst().grund;

        // The report and the overview set long texts anew, parting words: they are checked by the head.
        const QString bericht = flach(TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, optionen()).text());
        EXPECT_EQ(bericht.count(kopf), 1) << bericht.toStdString();

        for (const bool blatt : {false, true}) {
            SCOPED_TRACE(blatt);
            t_AusdruckOptionen o = optionen();
            o.ausdruckAlt = blatt;
            TAusdruckXML x(tools, HEIZUNGSANLAGE, m->druckFuerDS(), o);
            x.openDatanorm();
            int gruppen = 0;
            for (const TRecDatanormElement& g : x.Content().datanorm.elements)
                for (const TRecDatanormProduct& p : g.products)
                    gruppen += p.mangel == QStringList{kopf, ursache} ? 1 : 0;
            EXPECT_EQ(gruppen, 1);
            // The data list names it marked below its recommendation too.
            QStringList markiert;
            for (const TRecElements1& e : x.Content().heizungsanlage1.content1)
                for (const TRecContent1& z : e.line)
                    if (z.marked)
                        markiert << z.cols[0].value;
            EXPECT_EQ(markiert, blatt ? QStringList() : QStringList({kopf, ganz}));
        }

        QStringList uebersicht;
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, HEIZUNGSANLAGE).getTabelle())
            if (e.IsMarkiert)
                uebersicht << e.Bezeichnung << e.Wert;
        EXPECT_TRUE(flach(uebersicht.join(u' ')).startsWith(was + QLatin1Char(' ') + keine))
            << uebersicht.join(u'\n').toStdString();

        TQuiranGaeb gaeb(tools, optionen(), false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt tender = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), HEIZUNGSANLAGE);
        ASSERT_TRUE(tender.ok()) << tender.fehler.toStdString();
        EXPECT_TRUE(pruefeGaeb(TQuiranGaeb::dateiInhalt(tender.text)).fehler.isEmpty());
        EXPECT_TRUE(tender.text.contains(kopf)) << tender.text.toStdString();
    }
}

// The sections of a tender file as a reader sees them: per "11" record, the text of its "12" records
// joined, and the number of its positions.
struct t_GaebAbschnitt {
    QString text;
    int positionen = 0;
};
QList<t_GaebAbschnitt> gaebAbschnitte(const QString& inhalt) {
    QList<t_GaebAbschnitt> res;
    for (const QString& zeile : inhalt.split(QStringLiteral("\r\n"))) {
        const QString art = zeile.left(2);
        if (art == QLatin1String("11"))
            res.append(t_GaebAbschnitt{});
        else if (art == QLatin1String("12") && !res.isEmpty())
            res.last().text += QLatin1Char(' ') + zeile.mid(2, 72);
        else if (art == QLatin1String("21") && !res.isEmpty())
            ++res.last().positionen;
    }
    for (t_GaebAbschnitt& a : res)
        a.text = a.text.simplified();
    return res;
}

// The units of a heating plant that no product fits (softening, make-up and air separators without a
// price) stand once each, in the group of the plant's articles under its title, in every language: the
// article list and the tender name them and why without the advice for the program's user, which the
// printout, the report and the overview keep; the tender holds no "?" its texts did not have and no
// section without positions, and the printout's notes close the vessel's recommendation.
TEST_F(HeizungAusdruck, MissingUnitsStandOnceInTheGroupTheyReplaceInEveryLanguage) {
    const QString preise = QStringLiteral("DELETE FROM tbl_Preise WHERE Artikelnummer IN ");
    TGeaenderteProdukte produkte(
        tools, {preise + QStringLiteral("('6811600', '8688500', '6811500', '8812100')"),
                preise + QStringLiteral("(SELECT ArtikelNr FROM tbl_Abscheider WHERE Art = 'Ulmek')")});
    const struct {
        int sprache;
        QLocale locale;
        const char* keine;
        // A word of the advice each language gives the program's user.
        const char* rat;
    } faelle[] = {
        {1, QLocale(QLocale::German, QLocale::Germany), "Keine Lösung gefunden", "nehmen Sie"},
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom), "No solution found", "clear"},
        {3, QLocale(QLocale::Czech, QLocale::CzechRepublic), "Řešení nenalezeno", "zrušte"},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const t_SpracheZuID alt = sprachen->getSprache();
    TLocaleWahl locale(QLocale::c());
    auto* m = anlage();
    TAusdehnungAnforderungen& a = *m->getAnforderungen();
    a.firstAnforderungenSetting();
    a.setEnthaertung(true);
    a.setWasserhaerte(18.0);
    a.setEntgasungGewaehlt(1);
    m->berechneLoesung(true, false);
    const auto flach = [](const QString& text) { return text.simplified(); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        locale.setze(f.locale);
        const QString rat = QString::fromUtf8(f.rat);
        const QList<t_Fehlteil> fehlteile = m->fehlendeTeile();
        QStringList namen;
        for (const t_Fehlteil& t : fehlteile)
            namen << t.was;
        ASSERT_EQ(fehlteile.size(), 3) << namen.join(u',').toStdString();
        QStringList koepfe;
        for (const t_Fehlteil& t : fehlteile) {
            koepfe << QStringLiteral("%1: %2").arg(t.was, QString::fromUtf8(f.keine));
            EXPECT_FALSE(t.grund.contains(rat)) << t.grund.toStdString();
            EXPECT_TRUE(t.rat.contains(rat)) << t.rat.toStdString();
        }

        // The article list: one group holds the plant's articles and, after them, each missing unit once.
        TAusdruckXML x(tools, HEIZUNGSANLAGE, m->druckFuerDS(), optionen());
        x.openDatanorm();
        int gruppenMitFehlteil = 0;
        for (const TRecDatanormElement& g : x.Content().datanorm.elements) {
            QStringList genannt;
            bool artikelDanach = false;
            for (const TRecDatanormProduct& p : g.products) {
                if (!p.mangel.isEmpty() && koepfe.contains(p.mangel.constFirst())) {
                    genannt << p.mangel.constFirst();
                    EXPECT_FALSE(p.mangel.join(u' ').contains(rat)) << p.mangel.join(u' ').toStdString();
                } else if (!genannt.isEmpty()) {
                    artikelDanach = true;
                }
            }
            if (genannt.isEmpty())
                continue;
            ++gruppenMitFehlteil;
            EXPECT_EQ(genannt, koepfe) << g.headline.toStdString();
            EXPECT_GT(g.products.size(), genannt.size()) << g.headline.toStdString();
            EXPECT_FALSE(artikelDanach);
        }
        EXPECT_EQ(gruppenMitFehlteil, 1);

        // The printout's data list: the notes close the recommendation, with the advice.
        const TArrContent1& empfehlung = x.Content().heizungsanlage1.content1.constFirst().line;
        qsizetype ersteNotiz = -1;
        for (qsizetype i = 0; i < empfehlung.size(); ++i)
            if (empfehlung.at(i).marked && ersteNotiz < 0)
                ersteNotiz = i;
        ASSERT_GE(ersteNotiz, 0);
        for (qsizetype i = ersteNotiz; i < empfehlung.size(); ++i)
            EXPECT_TRUE(empfehlung.at(i).marked || empfehlung.at(i).cols[0].value.trimmed().isEmpty()) << i;

        const QString bericht = flach(TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, optionen()).text());
        for (const QString& kopf : std::as_const(koepfe))
            EXPECT_EQ(bericht.count(kopf), 1) << kopf.toStdString();
        EXPECT_TRUE(bericht.contains(rat));

        QStringList uebersicht;
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, HEIZUNGSANLAGE).getTabelle())
            if (e.IsMarkiert)
                uebersicht << e.Bezeichnung << e.Wert;
        for (const t_Fehlteil& t : fehlteile)
            EXPECT_TRUE(uebersicht.contains(t.was)) << t.was.toStdString();

        TQuiranGaeb gaeb(tools, optionen(), false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt tender = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), HEIZUNGSANLAGE);
        ASSERT_TRUE(tender.ok()) << tender.fehler.toStdString();
        const t_Codepage codepage = dokumentCodepage(sprachen);
        const QByteArray datei = TQuiranGaeb::dateiInhalt(tender.text, codepage);
        EXPECT_TRUE(pruefeGaeb(datei).fehler.isEmpty()) << pruefeGaeb(datei).fehler.toStdString();
        EXPECT_EQ(datei.count('?'), 0) << fromOem(datei, codepage).toStdString();
        EXPECT_FALSE(tender.text.contains(rat));
        int abschnitteMitFehlteil = 0;
        for (const t_GaebAbschnitt& s : gaebAbschnitte(tender.text)) {
            EXPECT_GT(s.positionen, 0) << s.text.toStdString();
            int genannt = 0;
            for (const t_Fehlteil& t : fehlteile)
                genannt += s.text.count(flach(schreibbarInCodepage(t.was, codepage)));
            if (genannt > 0) {
                ++abschnitteMitFehlteil;
                EXPECT_EQ(genannt, 3) << s.text.toStdString();
            }
        }
        EXPECT_EQ(abschnitteMitFehlteil, 1) << tender.text.toStdString();
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), alt);
}

// Where neither a vessel nor a station fits, the recommendation names that with why and holds no empty
// article number nor the zero pressures and volume of a vessel that is not there.
TEST_F(HeizungAusdruck, WithoutAVesselTheRecommendationHoldsNoEmptyOrZeroFigures) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    auto* m = anlage();
    TAusdehnungAnforderungen& a = *m->getAnforderungen();
    a.setHoehe(350);
    a.setDurchmesser(350);
    m->berechneLoesung(true, false);
    ASSERT_EQ(m->fehlendeTeile().size(), 1);
    TAusdruckXML x(tools, HEIZUNGSANLAGE, m->druckFuerDS(), optionen());
    x.openDatanorm();
    QStringList zeilen;
    for (const TRecElements1& e : x.Content().heizungsanlage1.content1)
        for (const TRecContent1& z : e.line)
            zeilen << z.cols[0].value;
    const QString alle = zeilen.join(u'\n');
    for (const char* leer : {"Artikelnummer", "Fülldruck", "Vordruck", "Vn gew"})
        EXPECT_FALSE(alle.contains(QString::fromUtf8(leer))) << leer << "\n" << alle.toStdString();
    EXPECT_TRUE(alle.contains(QStringLiteral("Membranausdehnungsgefäß oder Druckhaltestation: Keine Lösung "
                                             "gefunden")))
        << alle.toStdString();
}

} // namespace
