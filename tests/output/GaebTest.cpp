// The GAEB export: the number format, the records of a two-section list in both phases (golden files,
// checked by a record checker), an alternative solution apart from the total, the limits that refuse a
// list, code page 850 and the file.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"
#include "ProduktdbGenerator.h"

#include "common/GaebPruefung.h"
#include "foundation/Codepages.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranGaeb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>

namespace {

TEST(GaebZahlen, DigitsInTheSmallestUnitWithLeadingZeros) {
    struct Fall {
        double wert;
        int breite;
        int stellen;
        std::optional<QString> text;
    };
    const Fall faelle[] = {
        {5, 11, 3, QStringLiteral("00000005000")},
        {123.45, 10, 2, QStringLiteral("0000012345")},
        {0, 12, 2, QStringLiteral("000000000000")},
        {0.005, 10, 2, QStringLiteral("0000000001")},
        // Beyond 32 bits, as a total of twelve digits may be.
        {9876543210.98, 12, 2, QStringLiteral("987654321098")},
        {99999999.999, 11, 3, QStringLiteral("99999999999")},
        // A value its columns cannot hold, a negative one and no number at all are refused.
        {100000000, 11, 3, std::nullopt},
        {-1, 11, 3, std::nullopt},
        {std::nan(""), 10, 2, std::nullopt},
        {HUGE_VAL, 10, 2, std::nullopt},
        {1e300, 12, 2, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TQuiranGaeb::formatiereZahl(f.wert, f.breite, f.stellen), f.text) << f.wert;
}

class Gaeb : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        auto m = std::make_unique<TFesteArtikelliste>(tools, TFesteArtikelliste::zweiAbschnitte());
        liste = m.get();
        *tools->managerFeld(HEIZUNGSANLAGE) = std::move(m);
    }
    static t_AusdruckOptionen gaebOptionen() {
        t_AusdruckOptionen o = optionen();
        o.kurztext = o.langtext = o.dimensionstext = true;
        return o;
    }
    t_GaebInhalt baue(bool lv, const t_ArrQuiranInputDatanormArtikel& datanorm,
                      const t_AusdruckOptionen& o = gaebOptionen(),
                      t_enumProgrammteil teil = HEIZUNGSANLAGE) {
        TQuiranGaeb gaeb(tools, o, lv, STAND);
        return gaeb.erstelleInhalt(datanorm, teil);
    }
    static QByteArray bytes(const t_GaebInhalt& inhalt) { return TQuiranGaeb::dateiInhalt(inhalt.text); }

    const QDateTime STAND{QDate(2026, 3, 9), QTime(14, 30)};
    TFesteArtikelliste* liste = nullptr;
};

TEST_F(Gaeb, TwoSectionsInBothPhasesMatchTheirGoldenFilesAndPassTheChecker) {
    for (const bool lv : {true, false}) {
        SCOPED_TRACE(lv ? "d81" : "d82");
        const t_GaebInhalt inhalt = baue(lv, TFesteArtikelliste::zweiAbschnitte());
        ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        const t_GaebPruefung p = pruefeGaeb(bytes(inhalt));
        EXPECT_EQ(p.fehler, QString());
        EXPECT_EQ(p.positionen, 6);
        EXPECT_EQ(p.satzarten.count(QStringLiteral("11")), 2);
        EXPECT_EQ(p.satzarten.count(QStringLiteral("31")), 2);
        EXPECT_EQ(p.satzarten.constFirst(), QStringLiteral("00"));
        EXPECT_EQ(p.satzarten.constLast(), QStringLiteral("99"));
        if (lv) {
            EXPECT_FALSE(p.satzarten.contains(QStringLiteral("08")));
            EXPECT_FALSE(p.satzarten.contains(QStringLiteral("22")));
            EXPECT_EQ(p.summe, QString(12, QLatin1Char(' ')));
        } else {
            EXPECT_EQ(p.satzarten.count(QStringLiteral("08")), 1);
            EXPECT_EQ(p.satzarten.count(QStringLiteral("22")), 6);
            EXPECT_GT(p.summePositionen, 0);
            EXPECT_EQ(p.summe.toLongLong(), p.summePositionen);
        }
        // The golden file shows the bytes read back through code page 850.
        QString text = fromOem850(bytes(inhalt));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(
            vergleicheMitGolden(QStringLiteral("gaeb/zwei_abschnitte.%1").arg(lv ? "d81" : "d82"), text),
            QString());
    }
}

// The parts whose vessel solution may have an alternative list it as a section of its own: its
// positions are alternative positions, priced, but outside the file's total.
TEST_F(Gaeb, AnAlternativeSolutionIsMarkedAndStaysOutOfTheTotal) {
    t_InnerArrQuiranInputDatanorm loesung;
    loesung.DatanormBereich = {testArtikel("8810100", 1), testArtikel("8312000", 1)};
    t_InnerArrQuiranInputDatanorm alternative;
    alternative.NrIfNeeded = 1;
    alternative.DatanormBereich = {testArtikel("8306045", 2), testArtikel("6811600", 1)};
    t_InnerArrQuiranInputDatanorm erzeuger;
    erzeuger.Bereich = ABSICHERUNG_WE_NR;
    erzeuger.NrIfNeeded = 1;
    erzeuger.DatanormBereich = {testArtikel("9250000", 1)};
    const t_ArrQuiranInputDatanormArtikel liste{loesung, alternative, erzeuger};
    const auto preis = [this](const char* nr) {
        return qRound64(tools->getDBAccess()->getArtikelPreis(QString::fromLatin1(nr)) * 100);
    };
    const qint64 ohneAlternative = preis("8810100") + preis("8312000") + preis("9250000");
    const qint64 alternativ = 2 * preis("8306045") + preis("6811600");
    ASSERT_GT(alternativ, 0);

    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ, ERDWAERMEQUELLE}) {
        SCOPED_TRACE(teil);
        for (const bool lv : {false, true}) {
            const t_GaebInhalt inhalt = baue(lv, liste, gaebOptionen(), teil);
            ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
            const t_GaebPruefung p = pruefeGaeb(bytes(inhalt));
            EXPECT_EQ(p.fehler, QString());
            EXPECT_EQ(p.positionen, 5);
            EXPECT_EQ(p.alternativen, (QStringList{"020001", "020002"}));
            if (lv)
                continue;
            EXPECT_EQ(p.summePositionen, ohneAlternative);
            EXPECT_EQ(p.summeAlternativen, alternativ);
            EXPECT_EQ(p.summe.toLongLong(), ohneAlternative);
        }
    }
    // A part without alternatives knows no such section: its positions all count.
    const t_GaebPruefung ohne = pruefeGaeb(bytes(baue(false, liste, gaebOptionen(), SOLARANLAGE)));
    EXPECT_EQ(ohne.fehler, QString());
    EXPECT_TRUE(ohne.alternativen.isEmpty());
    EXPECT_EQ(ohne.summe.toLongLong(), ohneAlternative + alternativ);
}

TEST_F(Gaeb, TheHeadRecordsOfTheProject) {
    t_AusdruckOptionen o = gaebOptionen();
    o.bezeichnung = QStringLiteral("Schule Nord, Sporthalle mit Umkleiden und Duschen für drei Klassen");
    o.bemerkungen = QStringLiteral("eins\n\ndrei\nvier");
    const QStringList zeilen = baue(true, {}, o).text.split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 8);
    EXPECT_EQ(zeilen[0], QStringLiteral("00") + QString(8, QLatin1Char(' ')) + QStringLiteral("81L") +
                             QString(15 + 8 + 3 + 15 + 8, QLatin1Char(' ')) +
                             QStringLiteral("11PPPP00090 000001"));
    EXPECT_EQ(zeilen[1].left(50), QStringLiteral("01Leistungsverzeichnisübergabe aus Quiran 09.03.26"));
    EXPECT_EQ(zeilen[2].mid(2, 72).trimmed(), QStringLiteral("Nummer:   A_B_C_1"));
    // An entry is cut to 60 characters; of the remarks the first three lines, the empty one included.
    EXPECT_EQ(zeilen[3].mid(2, 72),
              (QStringLiteral("Bezeich. :") + o.bezeichnung).left(60).leftJustified(72));
    EXPECT_EQ(zeilen[4].mid(2, 72).trimmed(), QStringLiteral("Sachbearb:Meier"));
    EXPECT_EQ(zeilen[5].mid(2, 72).trimmed(), QStringLiteral("eins"));
    EXPECT_EQ(zeilen[6].left(2), QStringLiteral("02"));
    EXPECT_EQ(zeilen[6].mid(2, 72).trimmed(), QString());
    EXPECT_EQ(zeilen[7].mid(2, 72).trimmed(), QStringLiteral("drei"));
    EXPECT_EQ(zeilen[8].left(2), QStringLiteral("99"));

    // Without number, name, clerk and remarks there is no record 02; an empty list has no position.
    o.nummer.clear();
    o.bezeichnung.clear();
    o.sachbearbeiter.clear();
    o.bemerkungen.clear();
    const t_GaebInhalt leer = baue(false, {}, o);
    const t_GaebPruefung p = pruefeGaeb(bytes(leer));
    EXPECT_EQ(p.fehler, QString());
    EXPECT_EQ(p.satzarten, (QStringList{"00", "01", "08", "99"}));
    EXPECT_TRUE(leer.text.contains(QStringLiteral("08EUR   Euro")));
    EXPECT_TRUE(leer.text.contains(QStringLiteral("99000000000000")));
    EXPECT_TRUE(leer.text.contains(QStringLiteral("00000000004\r\n")));

    region(SWITZERLAND);
    EXPECT_TRUE(baue(false, {}, o).text.contains(QStringLiteral("08CHF    CHF")));
}

TEST_F(Gaeb, ControlCharactersNeverBreakARecordAndDegreeSignsStay) {
    t_AusdruckOptionen o = gaebOptionen();
    o.bezeichnung = QStringLiteral("Halle\tNord\rSüd");
    o.bemerkungen = QStringLiteral("Vorlauf 70 °C\r\nRücklauf\t50 °C");
    t_InnerArrQuiranInputDatanorm abschnitt;
    abschnitt.DatanormBereich = {testArtikel("SVS15", 1)};
    const t_GaebInhalt inhalt = baue(false, {abschnitt}, o);
    const QByteArray datei = bytes(inhalt);
    EXPECT_EQ(pruefeGaeb(datei).fehler, QString());
    EXPECT_TRUE(inhalt.text.contains(QStringLiteral("02Bezeich. :Halle Nord Süd ")));
    EXPECT_TRUE(inhalt.text.contains(QStringLiteral("02Vorlauf 70 °C ")));
    EXPECT_TRUE(inhalt.text.contains(QStringLiteral("02Rücklauf 50 °C ")));
    // The long text "... bis 160 °C." of the safety valve.
    EXPECT_TRUE(inhalt.text.contains(QStringLiteral("160 °C.")));
    // The degree sign is a character of both DOS code pages of the tender files, at the same place.
    for (const t_Codepage codepage : {t_Codepage::WESTEUROPAEISCH, t_Codepage::MITTELEUROPAEISCH}) {
        const QByteArray inCodepage = TQuiranGaeb::dateiInhalt(inhalt.text, codepage);
        EXPECT_TRUE(inCodepage.contains(QByteArray("02Vorlauf 70 \xF8"
                                                   "C ")));
        EXPECT_TRUE(inCodepage.contains(QByteArray("160 \xF8"
                                                   "C.")));
        EXPECT_EQ(fromOem(inCodepage, codepage), inhalt.text);
    }
}

TEST(GaebTexte, TextsBreakAtLineEndsAndBetweenWordsWithinTheirWidth) {
    const QString a55(55, QLatin1Char('a'));
    const QString b55(55, QLatin1Char('b'));
    QStringList zwoelf;
    for (int i = 1; i <= 12; ++i)
        zwoelf << QStringLiteral("Zeile %1").arg(i);
    struct Fall {
        QString text;
        int maxZeilen;
        int breite;
        QStringList stuecke;
    };
    const Fall faelle[] = {
        // Only a word longer than the record is cut: one of 120 characters gives pieces of 55, 55 and 10.
        {a55 + b55 + QStringLiteral("cccccccccc"), 0, 55, {a55, b55, QStringLiteral("cccccccccc")}},
        // A longer line breaks between words.
        {"Pressure-maintenance station Dorviken VS 1 with control unit.",
         0,
         55,
         {"Pressure-maintenance station Dorviken VS 1 with control", "unit."}},
        // A value keeps its unit and a one-letter preposition its word.
        {"Länge 111 mm Breite 300 mm", 0, 12, {"Länge 111 mm", "Breite", "300 mm"}},
        {"Pojistný ventil s membránou v tělese", 0, 18, {"Pojistný ventil", "s membránou", "v tělese"}},
        // The limit counts the pieces a long line gives.
        {"eins zwei drei vier", 2, 9, {"eins zwei", "drei vier"}},
        {"eins zwei drei vier\r\nfünf", 1, 9, {"eins zwei"}},
        // A short text of 12 lines gives its first 9.
        {zwoelf.join(QStringLiteral("\r\n")), 9, 70, zwoelf.mid(0, 9)},
        // An empty line is a blank piece; a bare LF or CR counts as a line end; a tab becomes a blank.
        {QStringLiteral("eins\r\n\r\nzwei\ndrei\rvier\tfünf"),
         0,
         70,
         {"eins", " ", "zwei", "drei", "vier fünf"}},
        {QString(), 9, 70, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TQuiranGaeb::textstuecke(f.text, f.maxZeilen, f.breite,
                                           QLocale(QLocale::German, QLocale::Germany)),
                  f.stuecke)
            << f.text.toStdString();
}

// Every tender text of the sample catalogue reaches the file word for word, in German, English and
// Czech: a line wider than its record breaks between words, never within one, and every record keeps
// the format.
TEST_F(Gaeb, EveryCatalogueTextBreaksBetweenWordsInEachLanguage) {
    QStringList nummern;
    {
        QSqlDatabase katalog =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gaebkatalog"));
        katalog.setDatabaseName(QDir(tools->getPathToDataFolder()).filePath(DB_DATEI_ARTIKEL_NEU));
        ASSERT_TRUE(katalog.open());
        QSqlQuery q(QStringLiteral("SELECT DISTINCT Artikel_Nr FROM tbl_Artikeltexte ORDER BY Artikel_Nr"),
                    katalog);
        while (q.next())
            nummern << q.value(0).toString();
        katalog.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gaebkatalog"));
    ASSERT_GT(nummern.size(), 100);
    // Sections of at most 99 positions, as the ordinal numbers allow.
    t_ArrQuiranInputDatanormArtikel abschnitte;
    for (qsizetype i = 0; i < nummern.size(); ++i) {
        if (i % 90 == 0)
            abschnitte.append(t_InnerArrQuiranInputDatanorm{});
        abschnitte.last().DatanormBereich.append(testArtikel(nummern.at(i).toUtf8().constData(), 1));
    }
    // The words of a text as a record holds them.
    const auto woerter = [](const QStringList& zeilen) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return zeilen.join(QLatin1Char(' ')).split(blanks, Qt::SkipEmptyParts);
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        const t_GaebInhalt inhalt = baue(true, abschnitte);
        ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        EXPECT_EQ(pruefeGaeb(bytes(inhalt)).fehler, QString());
        // The long and dimension texts' records of each position.
        QList<QStringList> positionen;
        int laengere = 0;
        for (const QString& z : inhalt.text.split(QStringLiteral("\r\n"))) {
            if (z.startsWith(QLatin1String("21")))
                positionen.append(QStringList());
            else if (z.startsWith(QLatin1String("26")) && !positionen.isEmpty())
                positionen.last() << z.mid(2, TQuiranGaeb::INHALT_BREITE);
        }
        ASSERT_EQ(positionen.size(), nummern.size());
        for (qsizetype i = 0; i < nummern.size(); ++i) {
            const t_QuiranDatanorm texte = tools->getDBAccess()->datanorm(nummern.at(i), {});
            for (const QString& zeile : texte.Langtext + texte.Dimensionstext)
                laengere += zeile.size() > 55;
            EXPECT_EQ(woerter(positionen.at(i)), woerter(texte.Langtext + texte.Dimensionstext))
                << nummern.at(i).toStdString();
        }
        // The catalogue has lines to break in each language.
        EXPECT_GT(laengere, 0);
    }
}

TEST_F(Gaeb, ListsTheFileCannotHoldAreRefusedWithAMessage) {
    t_InnerArrQuiranInputDatanorm abschnitt;
    abschnitt.DatanormBereich = {testArtikel("6811600", 1)};

    // More than 99 sections or positions: the ordinal numbers have two digits.
    const t_ArrQuiranInputDatanormArtikel neunundneunzig(99, abschnitt);
    EXPECT_TRUE(baue(true, neunundneunzig).ok());
    const t_GaebInhalt zuViele = baue(true, t_ArrQuiranInputDatanormArtikel(100, abschnitt));
    EXPECT_FALSE(zuViele.ok());
    EXPECT_TRUE(zuViele.text.isEmpty());
    EXPECT_TRUE(zuViele.fehler.contains(QStringLiteral("100 Abschnitte"))) << zuViele.fehler.toStdString();
    t_InnerArrQuiranInputDatanorm lang;
    lang.DatanormBereich = t_InnerArrQuiranInputDatanormArtikel(100, testArtikel("6811600", 1));
    EXPECT_FALSE(baue(true, {lang}).ok());

    // A negative quantity, and a quantity or a position total wider than its columns.
    const auto mitMenge = [](int menge) {
        t_InnerArrQuiranInputDatanorm a;
        a.DatanormBereich = {testArtikel("FKDN65", 1), testArtikel("6811600", menge)};
        return t_ArrQuiranInputDatanormArtikel{a};
    };
    const t_GaebInhalt negativ = baue(false, mitMenge(-2));
    EXPECT_EQ(negativ.fehler,
              QStringLiteral("Die Menge -2 der Position 1.2 ist negativ; eine GAEB-Datei nimmt nur "
                             "Mengen ab 0 auf. Es wurde keine Datei geschrieben."));
    const t_GaebInhalt menge = baue(true, mitMenge(100000000));
    EXPECT_TRUE(
        menge.fehler.startsWith(QStringLiteral("Menge der Position 1.2 (100.000.000,000) ist zu groß für die "
                                               "11 Stellen")))
        << menge.fehler.toStdString();
    // 99,999,999 pieces fit the quantity, but not their total at the catalogue's price.
    EXPECT_TRUE(baue(true, mitMenge(99999999)).ok());
    const t_GaebInhalt summe = baue(false, mitMenge(99999999));
    EXPECT_TRUE(summe.fehler.startsWith(QStringLiteral("Gesamtpreis der Position 1.2")))
        << summe.fehler.toStdString();
}

TEST_F(Gaeb, ACreditKeepsItsSignOnItsUnitPriceWhateverItsQuantity) {
    // The product files copied, with a credit in place of one article's prices.
    QTemporaryDir programm;
    const QString daten = programm.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(daten));
    const QDir quelle(tools->getPathToDataFolder());
    for (const QString& name : quelle.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(quelle.filePath(name), QDir(daten).filePath(name))) << name.toStdString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("gutschrift"));
        db.setDatabaseName(QDir(daten).filePath(DB_DATEI_ARTIKEL_NEU));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("UPDATE tbl_Preise SET Preis = -12.5 WHERE Artikelnummer = '6811600'")));
        ASSERT_GT(q.numRowsAffected(), 0);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("gutschrift"));
    tools->appPath = programm.path() + u'/';
    ASSERT_EQ(tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600")), -12.5);

    // Unit price and total of each record 22: sign and digits.
    const auto preise = [this](int menge) {
        t_InnerArrQuiranInputDatanorm a;
        // A positive article after the credit: the file takes no negative grand total.
        a.DatanormBereich = {testArtikel("6811600", menge), testArtikel("6811105", 1)};
        const t_GaebInhalt inhalt = baue(false, {a});
        EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        EXPECT_EQ(pruefeGaeb(bytes(inhalt)).fehler, QString());
        for (const QString& z : inhalt.text.split(QStringLiteral("\r\n")))
            if (z.startsWith(QLatin1String("22")))
                return z.mid(11, 25);
        return QString();
    };
    const struct {
        int menge;
        const char* satz;
    } faelle[] = {
        {0, "-0000001250  000000000000"},
        {1, "-0000001250 -000000001250"},
        {3, "-0000001250 -000000003750"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(preise(f.menge), QString::fromLatin1(f.satz)) << f.menge;
}

TEST_F(Gaeb, CodePage850ReplacesWhatItCannotHoldOneByOne) {
    EXPECT_EQ(TQuiranGaeb::dateiInhalt(QStringLiteral("äöüßÄ€ő✓A")), QByteArray("\x84\x94\x81\xE1\x8E???A"));
    t_AusdruckOptionen o = gaebOptionen();
    o.bezeichnung = QStringLiteral("Kühlung €uro 😀");
    const QByteArray datei = bytes(baue(true, {}, o));
    EXPECT_EQ(pruefeGaeb(datei).fehler, QString());
    // The euro sign has a form the page holds; a sign without one stays marked.
    EXPECT_TRUE(datei.contains(QByteArray("02Bezeich. :K\x81hlung EURuro ??")));
}

// Every text the program can write into a tender, its own texts and its catalogue's in each language,
// goes into the code page of the language's tender file without a "?" it did not have: a sign the page
// lacks is written in a form it holds.
TEST(GaebCodepage, EveryTextOfTheProgramAndItsCatalogueGoesInWithoutAQuestionMark) {
    const QString tabellen = QStringLiteral(QUIRAN_QUELLORDNER "/data/productdb/ARTIKEL_NEU/tabellen/");
    const auto zeilen = [&](const char* name) {
        QFile datei(tabellen + QLatin1String(name));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name;
        return leseCsv(QString::fromUtf8(datei.readAll()));
    };
    const auto seite = [](const QString& sprache) {
        return sprache == QLatin1String("CZ") ? t_Codepage::MITTELEUROPAEISCH : t_Codepage::WESTEUROPAEISCH;
    };
    struct t_Text {
        QString sprache;
        QString text;
    };
    QList<t_Text> texte;
    const QList<TCsvZeile> original = zeilen("dbo_tbl_Uebersetzungen_Original.csv");
    for (qsizetype i = 1; i < original.size(); ++i)
        texte.append({QStringLiteral("D"), original.at(i).value(1).text});
    const QList<TCsvZeile> sprachen = zeilen("dbo_tbl_Uebersetzungen_Sprachen.csv");
    for (qsizetype i = 1; i < sprachen.size(); ++i)
        texte.append({sprachen.at(i).value(2).text, sprachen.at(i).value(3).text});
    const QList<TCsvZeile> artikel = zeilen("tbl_Artikeltexte.csv");
    for (qsizetype i = 1; i < artikel.size(); ++i)
        for (int spalte : {2, 3, 4})
            texte.append({artikel.at(i).value(1).text, artikel.at(i).value(spalte).text});
    ASSERT_GT(texte.size(), 4000);
    QSet<QString> sprachenGesehen;
    QStringList fehler;
    for (const t_Text& t : std::as_const(texte)) {
        sprachenGesehen.insert(t.sprache);
        const QByteArray datei = StrToOem(schreibbarInCodepage(t.text, seite(t.sprache)), seite(t.sprache));
        if (datei.count('?') != t.text.count(QLatin1Char('?')))
            fehler << t.sprache + QStringLiteral(": ") + t.text;
    }
    EXPECT_EQ(sprachenGesehen, (QSet<QString>{QStringLiteral("D"), QStringLiteral("CH"), QStringLiteral("EN"),
                                              QStringLiteral("CZ")}));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << "\n" << fehler.mid(0, 20).join(u'\n').toStdString();
}

TEST_F(Gaeb, TheExportWritesTheChosenPhaseAndAFailedWriteLeavesNoFile) {
    QTemporaryDir dir;
    t_Dateiwahl antwort;
    QStringList filter;
    int vorgewaehlt = -1;
    setDateiFilterDialog([&](QWidget*, const QString&, const QString&, const QStringList& f, int v) {
        filter = f;
        vorgewaehlt = v;
        return antwort;
    });
    t_AusdruckOptionen o = gaebOptionen();
    o.nurQuiranArtikel = false;

    // With prices both phases are offered, the priced one first chosen; the first filter gives ".d81".
    antwort = {dir.filePath(QStringLiteral("angebot")), 1};
    EXPECT_TRUE(TQuiranGaeb::save(tools, nullptr, HEIZUNGSANLAGE, o));
    EXPECT_TRUE(o.nurQuiranArtikel);
    EXPECT_TRUE(liste->nurQuiran);
    EXPECT_EQ(filter, (QStringList{"GAEB-Leistungsverzeichnis (*.d81)", "GAEB-Kostenanschlag (*.d82)"}));
    EXPECT_EQ(vorgewaehlt, 1);
    QFile d82(dir.filePath(QStringLiteral("angebot.d82")));
    ASSERT_TRUE(d82.open(QIODevice::ReadOnly));
    const QByteArray inhalt = d82.readAll();
    EXPECT_TRUE(inhalt.startsWith("00        82L"));
    EXPECT_EQ(pruefeGaeb(inhalt).fehler, QString());
    EXPECT_EQ(umgebung.dialoge->aufrufe.constLast(),
              (std::pair{QStringLiteral("information"), QStringLiteral("GAEB erfolgreich gespeichert.")}));

    antwort = {dir.filePath(QStringLiteral("lv")), 0};
    EXPECT_TRUE(TQuiranGaeb::save(tools, nullptr, HEIZUNGSANLAGE, o));
    QFile d81(dir.filePath(QStringLiteral("lv.d81")));
    ASSERT_TRUE(d81.open(QIODevice::ReadOnly));
    EXPECT_TRUE(d81.readAll().startsWith("00        81L"));

    // Without prices only the bill of quantities is offered.
    o.preise = false;
    antwort = {dir.filePath(QStringLiteral("ohne.d81")), 0};
    EXPECT_TRUE(TQuiranGaeb::save(tools, nullptr, HEIZUNGSANLAGE, o));
    EXPECT_EQ(filter, QStringList{"GAEB-Leistungsverzeichnis (*.d81)"});
    EXPECT_EQ(vorgewaehlt, 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ohne.d81"))));

    // A file that cannot be written is reported and leaves nothing; a cancelled dialog says nothing.
    umgebung.dialoge->aufrufe.clear();
    const QString unmoeglich = dir.filePath(QStringLiteral("ohne.d81/darunter.d81"));
    antwort = {unmoeglich, 0};
    EXPECT_FALSE(TQuiranGaeb::save(tools, nullptr, HEIZUNGSANLAGE, o));
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).first, QStringLiteral("fehler"));
    EXPECT_TRUE(umgebung.dialoge->aufrufe.at(0).second.startsWith(
        QStringLiteral("Datei konnte nicht gespeichert werden.\r\n") + unmoeglich));
    EXPECT_FALSE(QFile::exists(unmoeglich));
    antwort = {};
    umgebung.dialoge->aufrufe.clear();
    EXPECT_FALSE(TQuiranGaeb::save(tools, nullptr, HEIZUNGSANLAGE, o));
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    setDateiFilterDialog({});
}

} // namespace
