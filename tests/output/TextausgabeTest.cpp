// The text report: the line and paragraph rules, the header, the article list with and without prices,
// the section of every part at two text formats (golden files), and the file.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"

#include "foundation/whandle.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TEST(Textumbruch, WordsBlanksAndOverlongWords) {
    struct Fall {
        const char* text;
        int breite;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"", 10, {}},
        {"eins zwei drei", 10, {"eins zwei", "drei"}},
        {"eins zwei", 9, {"eins zwei"}},
        // Runs of blanks survive inside a line, also in front of its first word.
        {"  a   b", 10, {"  a   b"}},
        {"ab    cd", 10, {"ab    cd"}},
        // A word longer than the line stands alone and whole.
        {"kurz Donaudampfschifffahrt lang", 10, {"kurz", "Donaudampfschifffahrt", "lang"}},
        // A word of width - 1 characters starts a line of its own.
        {"a 123456789 b", 10, {"a", "123456789", "b"}},
        {"123456789", 10, {"123456789"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TQuiranTextausgabe::umbrechen(QString::fromUtf8(f.text), f.breite), f.zeilen) << f.text;
}

TEST(Textumbruch, CentringAlternatesFrontAndBack) {
    EXPECT_EQ(TQuiranTextausgabe::zentriere(QStringLiteral("ab"), 5), QStringLiteral("  ab "));
    EXPECT_EQ(TQuiranTextausgabe::zentriere(QStringLiteral("abc"), 6), QStringLiteral(" abc  "));
    EXPECT_EQ(TQuiranTextausgabe::zentriere(QStringLiteral("zu lang"), 3), QStringLiteral("zu lang"));
}

class Textausgabe : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        for (const t_enumProgrammteil teil : TEILE) {
            auto m = std::make_unique<TFesteArtikelliste>(tools, TFesteArtikelliste::zweiAbschnitte());
            listen.append(m.get());
            *tools->managerFeld(teil) = std::move(m);
        }
    }
    void TearDown() override {
        QCoreApplication::setApplicationVersion(QString());
        AusdruckTest::TearDown();
    }

    // The report's lines, each closed by "|" so that its width shows.
    static QString sichtbar(const TQuiranTextausgabe& bericht) {
        return bericht.getLines().join(QStringLiteral("|\n")) + QStringLiteral("|\n");
    }

    static constexpr t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE,  KALTWASSERNETZ, WASSERERWAERMER,
                                                   SOLARANLAGE,     SYSTEMKREIS,    DRUCKERHOEHUNG,
                                                   ERDWAERMEQUELLE, NUR_ENTGASUNG,  WAERMEUEBERTRAGER};
    TAusgabeTestQuelle quelle;
    QList<TFesteArtikelliste*> listen;
};

const char* dateiname(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE:
        return "heizungsanlage";
    case KALTWASSERNETZ:
        return "kaltwassernetz";
    case WASSERERWAERMER:
        return "wassererwaermer";
    case SOLARANLAGE:
        return "solaranlage";
    case SYSTEMKREIS:
        return "systemkreis";
    case DRUCKERHOEHUNG:
        return "druckerhoehung";
    case ERDWAERMEQUELLE:
        return "erdwaermequelle";
    case NUR_ENTGASUNG:
        return "nur_entgasung";
    case WAERMEUEBERTRAGER:
        return "waermeuebertrager";
    default:
        return "ohne";
    }
}

TEST_F(Textausgabe, EveryPartAtBothFormatsMatchesItsGoldenReport) {
    // 72/8 with prices and the long and dimension texts; 60/0 without prices, with the short texts.
    t_AusdruckOptionen mitPreisen = optionen();
    t_AusdruckOptionen ohnePreise = optionen();
    ohnePreise.preise = false;
    ohnePreise.kurztext = true;
    ohnePreise.langtext = ohnePreise.dimensionstext = false;
    for (const t_enumProgrammteil teil : TEILE) {
        SCOPED_TRACE(dateiname(teil));
        const TQuiranTextausgabe breit(tools, 72, 8, teil, mitPreisen, &quelle);
        EXPECT_EQ(vergleicheMitGolden(QStringLiteral("text/%1_72_8").arg(QLatin1String(dateiname(teil))),
                                      sichtbar(breit)),
                  QString());
        const TQuiranTextausgabe schmal(tools, 60, 0, teil, ohnePreise, &quelle);
        EXPECT_EQ(vergleicheMitGolden(QStringLiteral("text/%1_60_0").arg(QLatin1String(dateiname(teil))),
                                      sichtbar(schmal)),
                  QString());
    }
    // A heating plant solved with a station has the station note instead of the DIN line, the real
    // water reserve and the filling-pressure table.
    TAusgabeTestQuelle station(true);
    const TQuiranTextausgabe ds(tools, 72, 8, HEIZUNGSANLAGE, mitPreisen, &station);
    EXPECT_EQ(vergleicheMitGolden(QStringLiteral("text/heizungsanlage_station_72_8"), sichtbar(ds)),
              QString());
}

TEST_F(Textausgabe, LinesAreMarginPlusWidthExceptWiderArticleRowsAndSingleWords) {
    for (const auto& [breite, rand] : {std::pair{72, 8}, std::pair{60, 0}, std::pair{80, 10}}) {
        const TQuiranTextausgabe bericht(tools, breite, rand, HEIZUNGSANLAGE, optionen(), &quelle);
        int breiter = 0;
        for (const QString& zeile : bericht.getLines()) {
            EXPECT_TRUE(zeile.startsWith(QString(rand, QLatin1Char(' ')))) << zeile.toStdString();
            EXPECT_GE(zeile.size(), breite + rand) << zeile.toStdString();
            if (zeile.size() > breite + rand)
                ++breiter;
        }
        // Only the article list's rows with prices are wider, never the data section.
        EXPECT_LT(breiter, 20) << breite;
    }
}

TEST_F(Textausgabe, HeaderRowsFromTheProjectData) {
    t_AusdruckOptionen o = optionen();
    o.nummer.clear();
    o.bemerkungen = QStringLiteral("erste\r\nzweite\nmit\tTabulator");
    const TQuiranTextausgabe bericht(tools, 72, 8, AUSWAHL, o, &quelle);
    const QStringList z = bericht.getLines();
    ASSERT_GE(z.size(), 8);
    const QString rand(8, QLatin1Char(' '));
    EXPECT_EQ(z[0], QString(80, QLatin1Char(' ')));
    // The label column is as wide as the longest label ("Projektbezeichnung:") and a blank; an empty
    // number leaves the label alone.
    const auto zeile = [&rand](const QString& label, const QString& wert) {
        return (rand + label.leftJustified(20) + wert).leftJustified(80);
    };
    EXPECT_EQ(z[1], zeile(QStringLiteral("Projektnummer:"), QString()));
    EXPECT_EQ(z[2], zeile(QStringLiteral("Projektbezeichnung:"), QStringLiteral("Schule Nord")));
    EXPECT_EQ(z[3], zeile(QStringLiteral("Sachbearbeiter:"), QStringLiteral("Meier")));
    EXPECT_EQ(z[4], zeile(QStringLiteral("Bemerkungen:"), QStringLiteral("erste")));
    // Further remark lines follow under the first; a tab cannot break the fixed width.
    EXPECT_EQ(z[5], zeile(QString(), QStringLiteral("zweite")));
    EXPECT_EQ(z[6], zeile(QString(), QStringLiteral("mit Tabulator")));
    EXPECT_TRUE(z[7].trimmed().startsWith(QStringLiteral("Datum:")));
    for (const QString& zeile : z)
        for (const QChar c : zeile)
            EXPECT_GE(c.unicode(), 0x20);
}

TEST_F(Textausgabe, DataRowsAlignSymbolsUpToA55CharacterLabelAndEndValuesAtTheRightEdge) {
    TAusdruckQuelle leer;
    TQuiranTextausgabe bericht(tools, 72, 0, AUSWAHL, optionen(), &leer);
    const qsizetype vorher = bericht.getLines().size();
    const QString lang(60, QLatin1Char('L'));
    t_ArrQuiranTxtContent zeilen;
    TQuiranTextausgabe::fuegeZeileHinzu(zeilen, QStringLiteral("Vorlauf"), QStringLiteral("70 °C"),
                                        QStringLiteral("tv"));
    TQuiranTextausgabe::fuegeZeileHinzu(zeilen, lang, QStringLiteral("2,5 bar(ü)"), QStringLiteral("pe"));
    TQuiranTextausgabe::fuegeZeileHinzu(zeilen, QStringLiteral("ohne Symbol"), QStringLiteral("1"),
                                        QString());
    // A label of two lines: the second line keeps blanks where symbol and value stand.
    TQuiranTextausgabe::fuegeZeileHinzu(zeilen, QStringLiteral("erste\r\nzweite"), QStringLiteral("5 %"),
                                        QStringLiteral("n"));
    TQuiranTextausgabe::fuegeZeileHinzu(zeilen, QString(), QString(), QString());
    bericht.schreibeZeilen(zeilen, false);
    const QStringList z = bericht.getLines().mid(vorher);
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[0], QStringLiteral("Vorlauf").leftJustified(55) + QStringLiteral(" tv") +
                        QStringLiteral("70 °C").rightJustified(72 - 58));
    // The longer label pushes its row beyond the width: it is wrapped at a blank, and its value stays
    // apart from the symbol.
    EXPECT_EQ(z[1], (lang + QStringLiteral(" pe 2,5")).leftJustified(72));
    EXPECT_EQ(z[2], QStringLiteral("bar(ü)").leftJustified(72));
    EXPECT_EQ(z[3], QStringLiteral("ohne Symbol ") + QStringLiteral("1").rightJustified(72 - 12));
    EXPECT_EQ(z[4], QStringLiteral("erste").leftJustified(55) + QStringLiteral(" n") +
                        QStringLiteral("5 %").rightJustified(72 - 57));
    EXPECT_EQ(z[5], QStringLiteral("zweite").leftJustified(72));
    EXPECT_EQ(z[6], QString(72, QLatin1Char(' ')));
}

TEST_F(Textausgabe, ArticleListColumnsWithAndWithoutPrices) {
    const auto zeilenAb = [](const TQuiranTextausgabe& b, const QString& anfang) {
        const QStringList z = b.getLines();
        for (qsizetype i = 0; i < z.size(); ++i)
            if (z.at(i).trimmed().startsWith(anfang))
                return z.mid(i);
        return QStringList();
    };
    t_AusdruckOptionen o = optionen();
    o.kurztext = true;
    o.langtext = o.dimensionstext = false;
    const TQuiranTextausgabe mit(tools, 72, 8, WASSERERWAERMER, o, &quelle);
    const QStringList m = zeilenAb(mit, QStringLiteral("Artikel-Nr"));
    ASSERT_GE(m.size(), 6);
    const QString kopf = QStringLiteral("Artikel-Nr   Menge   ") +
                         QStringLiteral("Artikeltext").leftJustified(40) + QStringLiteral("    Preis ");
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("        ") + kopf)) << m[0].toStdString();
    EXPECT_TRUE(m[0].trimmed().endsWith(QStringLiteral("Gesamtpreis"))) << m[0].toStdString();
    EXPECT_EQ(m[1], QStringLiteral("        ") + QString(m[0].size() - 8, QLatin1Char('=')));
    // A catalogue article with its number, quantity, short texts, price and total with the currency.
    QString waehrung;
    const double preis = tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QString erste = m[3].mid(8);
    EXPECT_TRUE(erste.startsWith(QStringLiteral(" 6811600       3     Jorvasen 1 "))) << erste.toStdString();
    EXPECT_TRUE(erste.contains(zahlAnzeige(preis, 2, de) + QStringLiteral(" ") + waehrung))
        << erste.toStdString();
    EXPECT_TRUE(erste.contains(zahlAnzeige(3 * preis, 2, de) + QStringLiteral(" ") + waehrung));
    // A coded article of the catalogue keeps its number and price; a placeholder shows dots instead.
    const QString codiert = m.filter(QStringLiteral("Flanschkappenventil")).value(0);
    EXPECT_TRUE(codiert.contains(QStringLiteral("FKDN65"))) << codiert.toStdString();
    EXPECT_TRUE(codiert.contains(QStringLiteral("268,00 EUR"))) << codiert.toStdString();
    const QString platzhalter = m.at(m.indexOf(codiert) + 2);
    EXPECT_TRUE(platzhalter.contains(QStringLiteral(".........  ...........")) &&
                !platzhalter.contains(QStringLiteral("PLATZHALTER")))
        << platzhalter.toStdString();
    EXPECT_FALSE(m.filter(QStringLiteral("F R E M D P R O D U K T")).isEmpty());
    // The dots of the placeholder fill the price columns exactly: every amount stands inside them, the
    // widest ones too, so that no amount pushes the cells behind it out of their columns.
    QList<std::pair<qsizetype, qsizetype>> spalten;
    for (const QRegularExpressionMatch& p :
         QRegularExpression(QStringLiteral("\\.+")).globalMatch(platzhalter))
        spalten.append({p.capturedStart(), p.capturedEnd()});
    ASSERT_EQ(spalten.size(), 2) << platzhalter.toStdString();
    int betragszeilen = 0;
    for (const QString& z : m) {
        QList<std::pair<qsizetype, qsizetype>> betraege;
        for (const QRegularExpressionMatch& b :
             QRegularExpression(QStringLiteral("[0-9.,]+ EUR")).globalMatch(z))
            betraege.append({b.capturedStart(), b.capturedEnd()});
        if (betraege.size() != 2)
            continue;
        ++betragszeilen;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(betraege[i].first >= spalten[i].first && betraege[i].second <= spalten[i].second)
                << z.toStdString();
    }
    EXPECT_GE(betragszeilen, 3);

    o.preise = false;
    const TQuiranTextausgabe ohne(tools, 72, 8, WASSERERWAERMER, o, &quelle);
    const QStringList k = zeilenAb(ohne, QStringLiteral("Artikel-Nr"));
    ASSERT_GE(k.size(), 2);
    EXPECT_EQ(k[0].trimmed(), QStringLiteral("Artikel-Nr   Menge   Artikeltext"));
    EXPECT_EQ(k[0].size(), 80);
    EXPECT_EQ(k[1].mid(8), QString(72, QLatin1Char('=')));
    EXPECT_TRUE(ohne.getLines().filter(QStringLiteral("EUR")).isEmpty());
}

TEST(Textumbruch, TheArticleTextColumnBreaksLongLinesAtBlanks) {
    struct Fall {
        QStringList zeilen;
        int breite;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{"kurz", ""}, 10, {"kurz", ""}},
        {{"eins zwei drei vier"}, 10, {"eins zwei", "drei vier"}},
        {{"Donaudampfschifffahrt kurz"}, 10, {"Donaudampfschifffahrt", "kurz"}},
        // An indented line keeps its indent on its first row.
        {{"    Höhe:    1400 mm und mehr"}, 16, {"    Höhe: 1400", "mm und mehr"}},
        {{"Enthärtungseinheit Jorvasen 1 mit Wasserzähler."},
         40,
         {"Enthärtungseinheit Jorvasen 1 mit", "Wasserzähler."}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TQuiranTextausgabe::textspalte(f.zeilen, f.breite), f.erwartet)
            << f.zeilen.join('|').toStdString();
}

// A long article text continues in rows of the text column: the prices beside its first row stand in
// their columns, right after the 40 characters of the text column.
TEST_F(Textausgabe, ALongArticleTextContinuesInItsColumnAndThePricesStandInTheirs) {
    t_AusdruckOptionen o = optionen();
    o.kurztext = o.dimensionstext = false;
    o.langtext = true;
    const TQuiranTextausgabe bericht(tools, 72, 8, WASSERERWAERMER, o, &quelle);
    const QStringList z = bericht.getLines();
    const qsizetype kopf = z.indexOf(z.filter(QStringLiteral("Artikeltext")).value(0));
    ASSERT_GE(kopf, 0);
    const qsizetype text = z.at(kopf).indexOf(QStringLiteral("Artikeltext"));
    const qsizetype preis = text + 40 + 2;
    const qsizetype zeile = z.indexOf(z.filter(QStringLiteral(" 6811600 ")).value(0));
    ASSERT_GT(zeile, kopf);
    const QString erste = z.at(zeile);
    EXPECT_EQ(erste.mid(text, 40).trimmed(), QStringLiteral("Enthärtungseinheit Jorvasen 1 mit"));
    EXPECT_EQ(z.at(zeile + 1).mid(text).trimmed(), QStringLiteral("Wasserzähler."));
    EXPECT_EQ(z.at(zeile + 1).left(text).trimmed(), QString());
    QString waehrung;
    const double einzel = tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    const QString betrag =
        zahlAnzeige(einzel, 2, QLocale(QLocale::German, QLocale::Germany)) + QStringLiteral(" ") + waehrung;
    EXPECT_EQ(erste.mid(text + 40, 2), QStringLiteral("  ")) << erste.toStdString();
    EXPECT_TRUE(erste.mid(preis).trimmed().startsWith(betrag)) << erste.toStdString();
    // No row of the list has text beyond the text column where a price would stand.
    for (qsizetype i = kopf + 2; i < z.size(); ++i) {
        const QString r = z.at(i).trimmed();
        // The closing rule ends the list.
        if (r.size() > 10 && r.count(r.at(0)) == r.size())
            break;
        if (!r.contains(waehrung) && !r.contains(QStringLiteral("...."))) {
            EXPECT_EQ(z.at(i).mid(preis).trimmed(), QString()) << z.at(i).toStdString();
        }
    }
}

// A limiter that the solution does not need (setting 0) shows a dash and no unit in the printout, the
// text report and the short overview; one with a setting shows it with its unit.
// The hardness rows read as the printout does: the label's own word for the actual value once, the
// target with its word and the printout's decimal, in each language.
TEST_F(Textausgabe, TheHardnessRowsNameTheActualValueOnceAndTheTargetAsThePrintout) {
    quelle.heizung->haerteIST = 18;
    quelle.heizung->haerteSOLL = 0.1;
    quelle.heizung->enthaertung = true;
    const struct {
        int sprache;
        const char* ist;
        const char* istWert;
        const char* soll;
    } faelle[] = {
        {1, "IST", "18,0 °dH", "SOLL 0,1 °dH"},
        {2, "ACTUAL", "18.0 °dH", "REQUIRED 0.1 °dH"},
        {3, "SKUT.", "18,0 °dH", "POŽ. 0,1 °dH"},
    };
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    for (const auto& f : faelle) {
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(f.sprache));
        SCOPED_TRACE(f.ist);
        const QString ist = QString::fromUtf8(f.ist);
        const QString soll = QString::fromUtf8(f.soll);
        const QStringList zeilen =
            TQuiranTextausgabe(tools, 72, 8, HEIZUNGSANLAGE, optionen(), &quelle).getLines();
        const qsizetype i = zeilen.indexOf(QRegularExpression(
            QStringLiteral(".*%1$").arg(QRegularExpression::escape(QString::fromUtf8(f.istWert)))));
        ASSERT_GE(i, 0) << zeilen.join(u'\n').toStdString();
        EXPECT_EQ(zeilen.at(i).count(ist), 1) << zeilen.at(i).toStdString();
        ASSERT_LT(i + 1, zeilen.size());
        EXPECT_EQ(zeilen.at(i + 1).trimmed(), soll);
        // The printout's data sheet states the same target.
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = true;
        TAusdruckXML x(tools, HEIZUNGSANLAGE, false, o, &quelle);
        bool gedruckt = false;
        for (const TRecContent2& z : x.Content().heizungsanlage2.content2)
            for (const auto& zelle : z.cols)
                gedruckt = gedruckt || zelle.value.contains(soll);
        EXPECT_TRUE(gedruckt);
    }
}

TEST_F(Textausgabe, ALimiterWithoutSettingShowsADashInEveryOutput) {
    quelle.heizung->druckbegrenzerMin = 0.0;
    const QString minimal = QStringLiteral("Einstellwert Minimaldruckbegrenzer");
    const QString sicherheit = QStringLiteral("Einstellwert Sicherheitsdruckbegrenzer");
    const QString strich = QStringLiteral("\u2013");

    // The datasheet layout shows the limiters.
    QMap<QString, QStringList> druck;
    for (const bool alt : {false, true}) {
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = alt;
        TAusdruckXML x(tools, HEIZUNGSANLAGE, false, o, &quelle);
        for (const TRecContent2& l : x.Content().heizungsanlage2.content1)
            druck[l.cols[0].value] = {l.cols[2].value, l.cols[3].value};
    }
    EXPECT_EQ(druck.value(minimal), (QStringList{strich, QString()}));
    EXPECT_EQ(druck.value(sicherheit), (QStringList{QStringLiteral("2,9"), QStringLiteral("bar(ü)")}));

    const TQuiranTextausgabe bericht(tools, 72, 8, HEIZUNGSANLAGE, optionen(), &quelle);
    const QString zeileMin = bericht.getLines().filter(minimal).value(0);
    EXPECT_TRUE(zeileMin.trimmed().endsWith(strich)) << zeileMin.toStdString();
    EXPECT_FALSE(zeileMin.contains(QStringLiteral("bar")));
    EXPECT_TRUE(bericht.getLines().filter(sicherheit).value(0).contains(QStringLiteral("2,9 bar")));

    bool gefunden = false;
    for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, HEIZUNGSANLAGE, &quelle).getTabelle())
        if (e.Bezeichnung == minimal) {
            gefunden = true;
            EXPECT_EQ(e.Wert, strich);
            EXPECT_EQ(e.Einheit, QString());
        }
    EXPECT_TRUE(gefunden);
}

TEST_F(Textausgabe, TheScopeOfTextsAndShortTextsStandingInForMissingOnes) {
    t_AusdruckOptionen o = optionen();
    listen[0]->liste = {{{testArtikel("ET", 1), testArtikel("6811600", 1)}, ABSICHERUNG_SYSTEM_NETZ, 0}};
    // ET has neither long nor dimension texts: its short texts stand in.
    const TQuiranTextausgabe lang(tools, 72, 8, HEIZUNGSANLAGE, o, &quelle);
    const QStringList z = lang.getLines();
    EXPECT_FALSE(z.filter(QStringLiteral("Entspannungstopf nach Auslegung")).isEmpty());
    EXPECT_FALSE(z.filter(QStringLiteral("Enthärtungseinheit Jorvasen 1 mit")).isEmpty());
    EXPECT_FALSE(z.filter(QStringLiteral("Wasserzähler.")).isEmpty());
    EXPECT_FALSE(z.filter(QStringLiteral("Breite:")).isEmpty());
    o.dimensionstext = false;
    const TQuiranTextausgabe ohneDimension(tools, 72, 8, HEIZUNGSANLAGE, o, &quelle);
    EXPECT_TRUE(ohneDimension.getLines().filter(QStringLiteral("Breite:")).isEmpty());
}

TEST_F(Textausgabe, MissingManagersLeaveSectionAndListOut) {
    TAusdruckQuelle leer;
    tools->managerFeld(SOLARANLAGE)->reset();
    const TQuiranTextausgabe bericht(tools, 72, 8, SOLARANLAGE, optionen(), &leer);
    const QStringList z = bericht.getLines();
    EXPECT_TRUE(z.filter(QStringLiteral("Solaranlage")).isEmpty());
    // A blank line, the header with three remark lines, six blank lines, the list's heading and rule,
    // the closing lines.
    EXPECT_EQ(z.size(), 1 + 7 + 6 + 2 + 3);
    EXPECT_EQ(z.constLast(), QStringLiteral("Version 1.0.0").rightJustified(80));
}

TEST_F(Textausgabe, TheFileIsUtf16WithByteOrderMarkAndNoLineEndAfterTheVersion) {
    QTemporaryDir dir;
    const TQuiranTextausgabe bericht(tools, 72, 8, HEIZUNGSANLAGE, optionen(), &quelle);
    const QString datei = dir.filePath(QStringLiteral("bericht.txt"));
    ASSERT_TRUE(bericht.saveToFile(datei).ok());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_EQ(text, bericht.getLines().join(QStringLiteral("\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Version 1.0.0")));

    // A file that cannot be written leaves nothing behind and names its cause.
    const QString unmoeglich = datei + QStringLiteral("/darunter.txt");
    const t_Schreibergebnis fehler = bericht.saveToFile(unmoeglich);
    EXPECT_FALSE(fehler.ok());
    EXPECT_FALSE(QFile::exists(unmoeglich));
}

} // namespace
