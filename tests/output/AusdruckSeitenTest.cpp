// The printout's pages: the page-break rules of texts and of the article table, the article table's
// columns, the page header and footer, and the pages of every part compared with golden item-tree dumps.

#include "AusdruckTeileQuelle.h"
#include "AusdruckTestSupport.h"
#include "DruckDump.h"

#include "foundation/QuiranProjekt.h"
#include "heating/AusdehnungAnforderungen.h"
#include "output/QuiranZeilenumbruch.h"
#include "output/printcontrols.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace {

// A part manager of one of the plant modules, with one group of catalogue articles.
std::unique_ptr<TFesteArtikelliste> modulTeil(TQuiranTools* tools) {
    t_InnerArrQuiranInputDatanorm gruppe;
    gruppe.DatanormBereich = {testArtikel("6811600", 1), testArtikel("8312000", 2),
                              testArtikel("6811105", 1, true)};
    return std::make_unique<TFesteArtikelliste>(tools, t_ArrQuiranInputDatanormArtikel{gruppe});
}

class AusdruckSeiten : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("A_B_C_1"));
    }

    // A page under way after the first one, to draw on.
    std::unique_ptr<TQuiranAusdruckDaten> leereSeite(int& y, bool vorschau = true) {
        auto d = std::make_unique<TQuiranAusdruckDaten>(tools, vorschau);
        d->erstelleAusdruck(AUSWAHL, false, optionen());
        d->neueSeite(y);
        return d;
    }

    // The printout of the part with options o, from quelle's records.
    std::unique_ptr<TQuiranAusdruckDaten> ausdruck(TAusdruckQuelle& quelle, t_enumProgrammteil teil,
                                                   const t_AusdruckOptionen& o) {
        auto d = std::make_unique<TQuiranAusdruckDaten>(tools);
        d->setQuelle(&quelle);
        d->erstelleAusdruck(teil, false, o);
        return d;
    }
    // The heating plant of the printout tests, with a vessel or with a station.
    TAusdehnungBerechnung* heizung(bool station) {
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = station ? 500 : 100;
        auto* m = anlage(vorlage);
        m->getErzeuger()->addErzeugerElement(3, vorlage.erzeugerLeistung / 2, -1, 0);
        m->berechneLoesung(true, false);
        TAusdehnungAuslegung* a = m->getHeizungAuslegung(-1);
        EXPECT_TRUE(a && a->isErgebnisVorhanden());
        if (station && a)
            a->setDSAusgewaehlt(true, true);
        return m;
    }

    QString dump(const TQuiranAusdruckDaten& d) const {
        QString text = seitenText(d.seiten());
        const QString version = tools->getAktuelleVersion(true);
        if (!version.isEmpty())
            text.replace(version, QStringLiteral("<version>"));
        return text;
    }
};

TEST_F(AusdruckSeiten, ATextStaysOnItsPageUpToTheBodysEndAndWrappedLinesContinueOnTheNext) {
    struct t_Fall {
        const char* name;
        int y;
        int hoehe;
        bool noPageBreak;
        bool wrap;
        int seiten; // pages after the text
        int yDanach;
    };
    // A cell ending exactly at 2780 stays; one unit lower starts the next page at the body's start.
    const t_Fall faelle[] = {
        {"ends exactly at the limit", 2745, 35, false, false, 2, 2785},
        {"one unit lower", 2746, 35, false, false, 3, 460},
        {"article cell at the limit", 2747, 33, false, false, 2, 2785},
        {"no page break wanted", 2770, 35, true, false, 2, 2810},
        {"three wrapped lines, the third on the next page", 2700, 35, false, true, 3, 460},
    };
    for (const t_Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int y = DRUCK_START;
        auto d = leereSeite(y);
        y = f.y;
        t_DruckArt art;
        art.fontSize = f.hoehe;
        art.advance = true;
        art.noPageBreak = f.noPageBreak;
        art.wrap = f.wrap;
        // Three words that each fill most of the width: one per line.
        const QString text =
            f.wrap ? QStringLiteral("%1 %1 %1").arg(QString(60, QLatin1Char('W'))) : QStringLiteral("Text");
        d->druckeText(text, 200, 1770, y, art);
        d->schliesseSeite();
        EXPECT_EQ(int(d->seiten().size()), f.seiten);
        EXPECT_EQ(d->getSeitenAnzahl(), f.seiten);
        EXPECT_EQ(y, f.yDanach);
        if (f.wrap) {
            // The new page has its header before the line that moved there.
            const QString letzte = seitenText({d->seiten().back()});
            const qsizetype kopf = letzte.indexOf(QStringLiteral("«Seite:»"));
            const qsizetype zeile = letzte.indexOf(QStringLiteral("(200,420)-(1970,455) «WWW"));
            EXPECT_GE(kopf, 0);
            EXPECT_GT(zeile, kopf);
        }
    }
}

TEST_F(AusdruckSeiten, TextsAreClippedAtTheRightEdge) {
    int y = DRUCK_START;
    auto d = leereSeite(y);
    t_DruckArt art;
    d->druckeText(QStringLiteral("breit"), 1800, 400, y, art);
    d->druckeText(QStringLiteral("rechts daneben"), 2000, 100, y, art);
    d->schliesseSeite();
    const QString text = seitenText({d->seiten().back()});
    EXPECT_TRUE(text.contains(QStringLiteral("text (1800,420)-(1970,455) «breit»"))) << text.toStdString();
    // Starting right of the edge leaves a box of negative width, which shows nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("text (2000,420)-(1970,455) «rechts daneben»")))
        << text.toStdString();
}

// A cell's text wider than its cell: a little wider is set smaller on the row's line, down to four
// fifths of its size; wider still, it takes lines of the cell's width below each other, and the row ends
// below its last line. Its lines stay together on one page.
TEST_F(AusdruckSeiten, ACellsTextWiderThanItsCellIsSetSmallerOrOnSeveralLinesAndTheRowMakesRoom) {
    const QString arial = QStringLiteral("Arial");
    const QString etwas = QStringLiteral("Maximaler Volumenstrom der Druckerhöhungsanlage");
    const QString viel = QStringLiteral("Objem výměníku tepla nebo akumulačního zásobníku a potrubí k "
                                        "solárnímu okruhu");
    const struct {
        const char* name;
        QString label;
        int y;
        int groesse; // of the label
        int zeilen;  // of the label
        int seiten;
        int yDanach;
    } faelle[] = {
        {"fits", QStringLiteral("Vorlauf"), 500, 35, 1, 2, 540},
        {"a little wider", etwas, 500, 32, 1, 2, 540},
        {"much wider", viel, 500, 35, 2, 2, 580},
        {"much wider at the page's foot", viel, 2720, 35, 2, 3, DRUCK_START + 80},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        int y = DRUCK_START;
        auto d = leereSeite(y);
        y = f.y;
        t_DruckArt zelle;
        d->druckeText(f.label, 200, 695, y, zelle);
        t_DruckArt letzte;
        letzte.advance = true;
        d->druckeText(QStringLiteral("Vmax"), 900, 195, y, letzte);
        const int naechste = y;
        d->druckeText(QStringLiteral("Nächste Zeile"), 200, 695, y, letzte);
        d->schliesseSeite();
        EXPECT_EQ(int(d->seiten().size()), f.seiten);
        EXPECT_EQ(naechste, f.yDanach);
        const TPrintSheet& seite = *d->seiten().back();
        EXPECT_EQ(ueberschneidungen(seite), QStringList());
        // The label's lines in their cell, at the size they were set, all on the last page.
        QStringList gesetzt;
        for (const auto& item : seite.Items()) {
            const auto* t = item->Count() == 1 ? dynamic_cast<const TPrintText*>(item->GetItems(0)) : nullptr;
            if (t && item->FRect.Left == 200 && item->FRect.Right == 895 && item->FRect.Top >= DRUCK_START &&
                t->Text != QStringLiteral("Nächste Zeile")) {
                gesetzt << t->Text;
                EXPECT_EQ(t->FontSize, f.groesse) << t->Text.toStdString();
                EXPECT_LE(druckTextbreite(t->Text, arial, t->FontSize, 0), 695) << t->Text.toStdString();
                // A smaller text stands on the row's line: its cell ends where its neighbours' do.
                EXPECT_EQ((naechste - item->FRect.Bottom) % 40, 5) << t->Text.toStdString();
            }
        }
        EXPECT_EQ(gesetzt.size(), f.zeilen) << gesetzt.join('|').toStdString();
        EXPECT_EQ(gesetzt.join(QLatin1Char(' ')), f.label);
    }
}

TEST_F(AusdruckSeiten, AnArticleMovesToTheNextPageWhenFewLinesRemainAndItWouldNearlyFitOrFill) {
    struct t_Fall {
        int zeilenFrei; // lines of 35 units left below y
        int n;          // lines of the article's text
        bool neueSeite;
    };
    const t_Fall faelle[] = {
        {7, 3, false},   {6, 3, true},   {3, 3, true},   {1, 1, true},    {14, 10, false},
        {13, 10, true},  {7, 10, true},  {6, 10, false}, {4, 10, false},  {3, 10, true},
        {49, 60, false}, {4, 60, false}, {3, 60, true},  {50, 52, false}, {60, 1, false},
    };
    for (const t_Fall& f : faelle) {
        const int y = DRUCK_ENDE - f.zeilenFrei * 35;
        EXPECT_EQ(TQuiranAusdruckDaten::artikelAufNeueSeite(y, f.n), f.neueSeite)
            << f.zeilenFrei << " lines left, article of " << f.n;
    }
}

TEST_F(AusdruckSeiten, ArticleTextsWiderThanTheirPlaceAreBrokenAtBlanksAndTheRestIsKept) {
    const QString lang = QStringLiteral("Druckhaltestation Dorviken VS 1 mit Steuereinheit und Anzeige.");
    const QString vorformatiert = QStringLiteral("Breite:     600 mm");
    // With prices the text keeps to its column; without them it has the page's width.
    for (const auto& [preise, umbrochen] : {std::pair{true, true}, std::pair{false, false}}) {
        const int breite = TQuiranAusdruckDaten::artikelspalten(preise)[3].breite;
        const QStringList zeilen = TQuiranAusdruckDaten::artikelzeilen(
            {lang, QString(), vorformatiert}, breite, QLocale(QLocale::German, QLocale::Germany));
        ASSERT_EQ(zeilen.size(), umbrochen ? 4 : 3) << preise;
        for (const QString& z : zeilen)
            EXPECT_LE(druckTextbreite(z, QStringLiteral("Courier New"), 33, 0), breite) << z.toStdString();
        EXPECT_EQ(umbrochen ? zeilen.at(0) + QLatin1Char(' ') + zeilen.at(1) : zeilen.at(0), lang);
        EXPECT_EQ(zeilen.constLast(), vorformatiert);
    }
}

// The lines of a tender text as the table sets them in a narrow column: a label stays with its value, or
// where both do not fit a line the value stands whole on the next, a value keeps its unit and a pair of
// values its slash, a line of fields loses its padding before it breaks between fields, a paragraph of
// prose is set anew as one, and lines that fit stay as the catalogue set them.
TEST_F(AusdruckSeiten, ArticleTextsKeepValuesWithTheirUnitsAndParagraphsWhole) {
    const struct {
        int zeichen; // the column's width in characters of the table's type
        QStringList text;
        QStringList zeilen;
    } faelle[] = {
        // Fits: kept with its padding.
        {24, {QStringLiteral("Leistung:     60,0 kW")}, {QStringLiteral("Leistung:     60,0 kW")}},
        // Too wide with its padding, fits without.
        {24, {QStringLiteral("Primär:    70,0 °C / 50 °C")}, {QStringLiteral("Primär: 70,0 °C / 50 °C")}},
        // Breaks between fields only.
        {28,
         {QStringLiteral("Breite:    100 mm Höhe:   500 mm Länge:    111 mm")},
         {QStringLiteral("Breite: 100 mm Höhe: 500 mm"), QStringLiteral("Länge: 111 mm")}},
        {28,
         {QStringLiteral("Volumenstrom:   4,37 m³/h /   4,10 m³/h")},
         {QStringLiteral("Volumenstrom:"), QStringLiteral("4,37 m³/h / 4,10 m³/h")}},
        // Prose broken by the catalogue wider than the column: one paragraph, a number with its word.
        {24,
         {QStringLiteral("of 60 chevron-pattern stainless"), QStringLiteral("steel plates, for 30 bar(g)"),
          QStringLiteral("and up to 195 °C.")},
         {QStringLiteral("of 60 chevron-pattern"), QStringLiteral("stainless steel plates,"),
          QStringLiteral("for 30 bar(g) and up to"), QStringLiteral("195 °C.")}},
        // A line break inside a catalogue line is a blank like any other; a one-letter preposition goes
        // along with the words it binds.
        {24,
         {QStringLiteral("Deskový výměník tepla\nz 60 nerezových desek")},
         {QStringLiteral("Deskový výměník tepla"), QStringLiteral("z 60 nerezových desek")}},
        // Short lines, an empty line and an indented line stay as they are.
        {24,
         {QStringLiteral("brendalux WT 60"), QStringLiteral("Plate heat exchanger"), QString(),
          QStringLiteral("    T H I R D")},
         {QStringLiteral("brendalux WT 60"), QStringLiteral("Plate heat exchanger"), QString(),
          QStringLiteral("    T H I R D")}},
    };
    for (const auto& f : faelle) {
        const int breite =
            druckTextbreite(QString(f.zeichen, QLatin1Char('x')), QStringLiteral("Courier New"), 33, 0);
        const QStringList zeilen =
            TQuiranAusdruckDaten::artikelzeilen(f.text, breite, QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(zeilen, f.zeilen) << f.text.join('|').toStdString() << " -> "
                                    << zeilen.join('|').toStdString();
    }
}

// The heat exchanger's tender text from the sample catalogue with the sizing's presets, printed in each
// language: every line stays in its column, no value is parted from its unit, a pair of values from its
// slash, a label from its value unless the whole value stands on the next line, nor a one-letter
// preposition from its word, and the description reads as one paragraph, each line as full as the column
// allows.
TEST_F(AusdruckSeiten, TheHeatExchangersArticleTextKeepsEveryValueBesideItsUnitInEachLanguage) {
    TTestQuelle quelle;
    quelle.wt = waermeuebertrager();
    t_QuiranInputDatanormArtikel wt;
    wt.Artikelnummer = QStringLiteral("8906005");
    wt.Menge = 1;
    for (const double wert : {152.4, 70.0, 50.0, 35.0, 60.0, 4.37, 6.55, 12.3, 10.5, 15.0})
        wt.Vorgaben << TQuiranDatabaseAccess::vorgabe(wert);
    t_InnerArrQuiranInputDatanorm gruppe;
    gruppe.DatanormBereich = {wt};
    *tools->managerFeld(WAERMEUEBERTRAGER) =
        std::make_unique<TFesteArtikelliste>(tools, t_ArrQuiranInputDatanormArtikel{gruppe});
    const t_Artikelspalte spalte = TQuiranAusdruckDaten::artikelspalten(true)[3];
    const QString schrift = QStringLiteral("Courier New");
    const QStringList einheiten{QStringLiteral("kW"),  QStringLiteral("°C"), QStringLiteral("m³/h"),
                                QStringLiteral("kPa"), QStringLiteral("%"),  QStringLiteral("mm"),
                                QStringLiteral("kg")};
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const auto& [sprache, volumenstrom] :
         {std::pair{1, "4,4 m³/h"}, std::pair{2, "4.4 m³/h"}, std::pair{3, "4,4 m³/h"}}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        const auto d = ausdruck(quelle, WAERMEUEBERTRAGER, optionen());
        QStringList zeilen;
        for (const auto& seite : d->seiten())
            for (const auto& item : seite->Items()) {
                const auto* box = dynamic_cast<const TPrintBox*>(item.get());
                const auto* t =
                    box && box->Count() == 1 ? dynamic_cast<const TPrintText*>(box->GetItems(0)) : nullptr;
                if (t && t->FontName == schrift && box->FRect.Left == spalte.x)
                    zeilen << t->Text;
            }
        const std::string alle = zeilen.join('\n').toStdString();
        ASSERT_GE(zeilen.size(), 15) << alle;
        EXPECT_EQ(zeilen.filter(QString::fromUtf8(volumenstrom)).size(), 1) << alle;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString& z = zeilen.at(i);
            EXPECT_LE(druckTextbreite(z, schrift, DRUCK_ARTIKELGROESSE, 0), spalte.breite) << z.toStdString();
            const QStringList woerter = z.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (woerter.isEmpty())
                continue;
            EXPECT_FALSE(einheiten.contains(woerter.constFirst())) << "a unit apart from its value:\n"
                                                                   << alle;
            EXPECT_FALSE(woerter.constFirst() == QLatin1String("/") ||
                         woerter.constLast() == QLatin1String("/"))
                << "a pair of values parted:\n"
                << alle;
            // A label ends a line only where its whole value, a pair of values with their units, follows.
            static const QRegularExpression paar(QStringLiteral(R"(^-?\d+[,.]\d \S+ / -?\d+[,.]\d \S+$)"));
            EXPECT_TRUE(!woerter.constLast().endsWith(QLatin1Char(':')) ||
                        paar.match(zeilen.value(i + 1)).hasMatch())
                << "a label apart from its value:\n"
                << alle;
            // Nor is a one-letter preposition or conjunction parted from the word it belongs to.
            EXPECT_FALSE(woerter.size() > 1 && woerter.constLast().size() == 1 &&
                         QStringLiteral("ksvzouaiKSVZOUAI").contains(woerter.constLast()))
                << "a preposition at a line's end:\n"
                << alle;
            EXPECT_FALSE(z.contains(QLatin1Char('\n'))) << alle;
        }
        // The description, then an empty line and the dimensions: no line of the description would
        // have taken the next line's first piece.
        const qsizetype von = 0;
        const qsizetype bis = zeilen.indexOf(QString());
        ASSERT_GT(bis, von + 2) << alle;
        EXPECT_EQ(
            zeilen.filter(QRegularExpression(QStringLiteral("^(Länge|Length|Délka): +\\d+ mm$"))).size(), 1)
            << alle;
        for (qsizetype i = von; i + 1 < bis; ++i) {
            // A number goes with the word after it.
            const QString naechstes = umbruchBausteine(zeilen.at(i + 1)).constFirst();
            EXPECT_GT(druckTextbreite(zeilen.at(i) + QLatin1Char(' ') + naechstes, schrift,
                                      DRUCK_ARTIKELGROESSE, 0),
                      spalte.breite)
                << "ragged at line " << i << ":\n"
                << alle;
        }
    }
}

// The catalogue's texts of thread sizes, model names and Czech prepositions as the table sets them, with
// and without prices, in each language: a thread size ("R 1/2"), a model with its series and number
// ("Dorviken VS 1", "Nivro N 18") stands on one line, and no line ends with a one-letter preposition or
// conjunction, also where the catalogue's own line break is kept.
TEST_F(AusdruckSeiten, ThreadSizesModelNamesAndPrepositionsStayWithWhatFollowsInTheArticleTexts) {
    const struct {
        int sprache;
        const char* artikel;
        QStringList ganz;
    } faelle[] = {
        {1, "SVF12", {"R 1/2"}},
        {1, "SVH12", {"R 1/2"}},
        {1, "8810100", {"Dorviken VS 1"}},
        {1, "8306010", {"Nivro N 18"}},
        {2, "8810100", {"Dorviken VS 1"}},
        {3, "SVF12", {"R 1/2"}},
        {3, "8810100", {"Dorviken VS 1 s"}},
        {3, "8306010", {"Nivro N 18"}},
        {3, "8904005", {"(BX 2)", "brendalux WT 40"}},
        {3, "8910005", {"DN 80,"}},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        const t_QuiranDatanorm texte = tools->getDBAccess()->datanorm(QString::fromLatin1(f.artikel));
        ASSERT_FALSE(texte.Langtext.isEmpty()) << f.artikel;
        for (const bool preise : {true, false}) {
            const int breite = TQuiranAusdruckDaten::artikelspalten(preise)[3].breite;
            for (const QStringList& text : {QStringList{texte.Kurztext1, texte.Kurztext2}, texte.Langtext}) {
                const QStringList zeilen =
                    TQuiranAusdruckDaten::artikelzeilen(text, breite, dokumentLocale(sprachen));
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 %3:\n%4")
                        .arg(f.sprache)
                        .arg(QLatin1String(f.artikel), preise ? "with prices" : "without", zeilen.join(u'\n'))
                        .toStdString());
                for (const QString& ganz : f.ganz)
                    if (text.join(u' ').contains(ganz)) {
                        EXPECT_EQ(zeilen.filter(ganz).size(), 1) << ganz.toStdString();
                    }
                for (const QString& z : zeilen) {
                    EXPECT_LE(druckTextbreite(z, QStringLiteral("Courier New"), DRUCK_ARTIKELGROESSE, 0),
                              breite);
                    const QString letztes = z.section(u' ', -1);
                    EXPECT_FALSE(z.contains(u' ') && letztes.size() == 1 &&
                                 QStringLiteral("ksvzouai").contains(letztes))
                        << z.toStdString();
                }
            }
        }
    }
}

TEST_F(AusdruckSeiten, TheHeaderShowsTwoRemarkLinesThePageNumberAndTheFooterBothAddresses) {
    heizung(false);
    TQuiranAusdruckDaten d(tools);
    d.erstelleAusdruck(HEIZUNGSANLAGE, false, optionen());
    ASSERT_GE(d.seiten().size(), 2u);
    const QString zweite = seitenText({d.seiten().at(1)});
    for (const char* erwartet :
         {"text (200,60)-(1600,95) «Wärme Nord GmbH»", "text (200,140)-(1600,175) «20457 Hamburg»",
          "«Projekt:»", "text (405,240)-(1205,275) «Schule Nord»", "«Projektnummer: A_B_C_1»",
          "text (405,320)-(585,355) «2»", "«Neubau Turnhalle»", "«zweite Zeile»",
          "text (200,2785)-(1080,2815) «E-Mail: info@tervane.de» +0,0 30 Arial I",
          "picture (1670,60)-(1970,151) 300x91"})
        EXPECT_TRUE(zweite.contains(QString::fromUtf8(erwartet))) << erwartet;
    EXPECT_FALSE(zweite.contains(QStringLiteral("dritte Zeile")));
    EXPECT_TRUE(zweite.contains(
        QRegularExpression(QStringLiteral("text \\(1090,2785\\)-\\(1970,2815\\) "
                                          "«Internet: www.tervane.de» \\+\\d+,0 30 Arial I"))));
}

// The project's title stands within its field on every page, never over the project number beside it:
// whole at the header's size where it fits, whole in a smaller type where that fits, else cut at a
// word with "…".
TEST_F(AusdruckSeiten, ALongProjectTitleStaysWithinItsFieldOnEveryPage) {
    heizung(false);
    // A title that is cut ends at a word where one is near, else within its one long word.
    enum Art { GANZ, KLEINER, AM_WORTENDE, IM_WORT };
    const struct {
        const char* titel;
        Art art;
    } faelle[] = {
        {"Schule Nord", GANZ},
        {"Data centre chilled-water network 1,500 kW, 34 % glycol", KLEINER},
        {"Rechenzentrum Kaltwassernetz Nord mit Rückkühlung, 1.500 kW, 34 % Glykol, zweiter Bauabschnitt "
         "Ost und Erweiterung der Technikzentrale",
         AM_WORTENDE},
        {"Rechenzentrum_Kaltwassernetz_Nord_mit_Rückkühlung_1.500_kW_34_%_Glykol_zweiter_Bauabschnitt",
         IM_WORT},
    };
    static const QRegularExpression titelfeld(
        QStringLiteral("text \\(405,(\\d+)\\)-\\(1205,\\d+\\) «([^»]*)» \\+\\d+,\\d+ (\\d+) Arial B"));
    for (const auto& f : faelle) {
        const QString titel = QString::fromUtf8(f.titel);
        SCOPED_TRACE(f.titel);
        t_AusdruckOptionen o = optionen();
        o.bezeichnung = titel;
        TQuiranAusdruckDaten d(tools);
        d.erstelleAusdruck(HEIZUNGSANLAGE, false, o);
        ASSERT_GE(d.seiten().size(), 2u);
        for (const auto& seite : d.seiten()) {
            const QString text = seitenText({seite});
            const QRegularExpressionMatch m = titelfeld.match(text);
            ASSERT_TRUE(m.hasMatch()) << text.left(2000).toStdString();
            const QString gedruckt = m.captured(2);
            const int groesse = m.captured(3).toInt();
            EXPECT_LE(druckTextbreite(gedruckt, QStringLiteral("Arial"), groesse, fsBold), 800) << groesse;
            EXPECT_GE(groesse, DRUCK_TEXTGROESSE * 4 / 5);
            switch (f.art) {
            case GANZ:
                EXPECT_EQ(gedruckt, titel);
                EXPECT_EQ(groesse, DRUCK_TEXTGROESSE);
                break;
            case KLEINER:
                EXPECT_EQ(gedruckt, titel);
                EXPECT_LT(groesse, DRUCK_TEXTGROESSE);
                break;
            case AM_WORTENDE:
            case IM_WORT: {
                ASSERT_TRUE(gedruckt.endsWith(QChar(0x2026))) << gedruckt.toStdString();
                const QString anfang = gedruckt.chopped(1);
                EXPECT_TRUE(titel.startsWith(anfang));
                EXPECT_GT(anfang.size(), 30);
                EXPECT_EQ(titel.at(anfang.size()) == QLatin1Char(' '), f.art == AM_WORTENDE);
                break;
            }
            }
            // The neighbour keeps its place.
            EXPECT_TRUE(text.contains(QStringLiteral("text (1210,240)-(1970,275) «Projektnummer: A_B_C_1»")));
        }
    }
}

// Values of the header too long for their fields are set smaller or cut there, as the title is: the
// header keeps its lines, and no text of it runs into another or into the page's body.
TEST_F(AusdruckSeiten, LongHeaderValuesStayInTheirFieldsOnEveryPage) {
    heizung(false);
    t_AusdruckOptionen o = optionen();
    o.sachbearbeiter = QStringLiteral("Dipl.-Ing. Maximiliane Mustermann-Lüdenscheid");
    o.bemerkungen =
        QStringLiteral("Neubau der Turnhalle mit Anbau der Umkleiden und Erweiterung der Heizzentrale "
                       "im Keller\nzweite Zeile");
    TQuiranAusdruckDaten d(tools);
    d.erstelleAusdruck(HEIZUNGSANLAGE, false, o);
    ASSERT_GE(d.seiten().size(), 2u);
    for (std::size_t i = 0; i < d.seiten().size(); ++i) {
        const TPrintSheet& seite = *d.seiten()[i];
        EXPECT_EQ(ueberschneidungen(seite), QStringList()) << "page " << i + 1;
        QStringList kopf;
        for (const auto& item : seite.Items()) {
            const auto* t = item->Count() == 1 ? dynamic_cast<const TPrintText*>(item->GetItems(0)) : nullptr;
            if (t && item->FRect.Top < DRUCK_START && !t->Text.isEmpty()) {
                EXPECT_LE(item->FRect.Bottom, DRUCK_START) << t->Text.toStdString();
                kopf << t->Text;
            }
        }
        EXPECT_FALSE(kopf.filter(QStringLiteral("Neubau der Turnhalle")).value(0).isEmpty());
        EXPECT_TRUE(kopf.filter(QStringLiteral("Neubau der Turnhalle")).value(0).endsWith(QChar(0x2026)))
            << kopf.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(kopf.filter(QStringLiteral("zweite Zeile")).size(), 1);
    }
}

// Every page names the program's version in the printout's language.
TEST_F(AusdruckSeiten, EveryPageNamesTheVersionInThePrintoutsLanguage) {
    const QString vorher = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    heizung(false);
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const std::pair<int, const char*> faelle[] = {
        {1, "«Version 1.0.0»"}, {2, "«Version 1.0.0»"}, {3, "«Verze 1.0.0»"}};
    for (const auto& [sprache, erwartet] : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        TQuiranAusdruckDaten d(tools);
        d.erstelleAusdruck(HEIZUNGSANLAGE, false, optionen());
        ASSERT_GE(d.seiten().size(), 2u);
        for (const auto& seite : d.seiten()) {
            const QString text = seitenText({seite});
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << text.left(2000).toStdString();
        }
    }
    QCoreApplication::setApplicationVersion(vorher);
}

TEST_F(AusdruckSeiten, APartNotInTheProjectPrintsOnePageWithHeaderAndFooterOnly) {
    for (const t_enumProgrammteil teil : {KALTWASSERNETZ, SCHNELLAUSLEGUNG, AUSWAHL}) {
        TQuiranAusdruckDaten d(tools);
        d.erstelleAusdruck(teil, false, optionen());
        ASSERT_EQ(d.seiten().size(), 1u) << int(teil);
        EXPECT_FALSE(seitenText(d.seiten()).contains(QStringLiteral("«Artikeltext»")));
    }
}

TEST_F(AusdruckSeiten, TheHeatingPlantsPagesMatchTheirGoldenFiles) {
    const std::tuple<const char*, bool, bool> faelle[] = {
        {"seiten_heizung_gefaess_datenliste", false, false},
        {"seiten_heizung_station_datenblatt", true, true},
    };
    for (const auto& [golden, station, datenblatt] : faelle) {
        SCOPED_TRACE(golden);
        TAusdehnungBerechnung* m = heizung(station);
        t_AusdruckOptionen o = optionen();
        o.ausdruckAlt = datenblatt;
        TQuiranAusdruckDaten d(tools);
        d.erstelleAusdruck(HEIZUNGSANLAGE, m->druckFuerDS(), o);
        // The content, then one page per article group.
        EXPECT_GT(d.seiten().size(), std::size_t(d.inhalt()->Content().datanorm.elements.size()));
        const QString abweichung = vergleicheMitGolden(QString::fromLatin1(golden), dump(d));
        EXPECT_TRUE(abweichung.isEmpty()) << abweichung.toStdString();
    }
}

TEST_F(AusdruckSeiten, EveryOtherPartsPagesMatchTheirGoldenFileInBothLayouts) {
    TTestQuelle quelle;
    quelle.alleTeile();
    for (const auto& [teil, name] : andereTeile) {
        const QString golden = QStringLiteral("seiten_") + QString::fromLatin1(name);
        SCOPED_TRACE(golden.toStdString());
        *tools->managerFeld(teil) = modulTeil(tools);
        QString text;
        for (const bool datenblatt : {false, true}) {
            t_AusdruckOptionen o = optionen();
            o.ausdruckAlt = datenblatt;
            const auto d = ausdruck(quelle, teil, o);
            EXPECT_GE(d->seiten().size(), 2u);
            text += QStringLiteral("#### %1\n")
                        .arg(datenblatt ? QStringLiteral("datasheet layout")
                                        : QStringLiteral("data-list layout"));
            text += dump(*d);
        }
        const QString abweichung = vergleicheMitGolden(golden, text);
        EXPECT_TRUE(abweichung.isEmpty()) << abweichung.toStdString();
        tools->managerFeld(teil)->reset();
    }
}

// Every text of every part's printout, in both layouts and in German, English and Czech, stands whole
// in its box and clear of every other text: a label too long for its column is set smaller or on
// several lines rather than cut off or run under the symbol or value beside it.
TEST_F(AusdruckSeiten, NoPrintedWordRunsIntoItsNeighbourInAnyPartOrLanguage) {
    TTestQuelle quelle;
    quelle.alleTeile();
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        const std::string spracheName = sprachen->getSprache().sprachbezeichnung.toStdString();
        const auto pruefe = [&](const TQuiranAusdruckDaten& d, const std::string& was) {
            SCOPED_TRACE(spracheName + ", " + was);
            EXPECT_GE(d.seiten().size(), 2u);
            for (std::size_t i = 0; i < d.seiten().size(); ++i) {
                const QStringList fehler = ueberschneidungen(*d.seiten()[i]);
                EXPECT_TRUE(fehler.isEmpty()) << "page " << i + 1 << ":\n"
                                              << fehler.join(QLatin1Char('\n')).toStdString();
            }
        };
        for (const bool station : {false, true}) {
            TAusdehnungBerechnung* m = heizung(station);
            for (const bool datenblatt : {false, true}) {
                t_AusdruckOptionen o = optionen();
                o.ausdruckAlt = datenblatt;
                TQuiranAusdruckDaten d(tools);
                d.erstelleAusdruck(HEIZUNGSANLAGE, m->druckFuerDS(), o);
                pruefe(d,
                       std::string(station ? "heating plant with a station" : "heating plant with a vessel") +
                           (datenblatt ? ", datasheet" : ", data list"));
            }
        }
        for (const auto& [teil, name] : andereTeile) {
            *tools->managerFeld(teil) = modulTeil(tools);
            for (const bool datenblatt : {false, true}) {
                t_AusdruckOptionen o = optionen();
                o.ausdruckAlt = datenblatt;
                pruefe(*ausdruck(quelle, teil, o),
                       std::string(name) + (datenblatt ? ", datasheet" : ", data list"));
            }
            tools->managerFeld(teil)->reset();
        }
    }
}

// The last text of the body of a page, by its cell's top.
const TPrintText* letzterText(const TPrintSheet& seite) {
    const TPrintText* letzter = nullptr;
    int top = -1;
    for (const auto& item : seite.Items()) {
        const auto* t = item->Count() == 1 ? dynamic_cast<const TPrintText*>(item->GetItems(0)) : nullptr;
        if (t && item->FRect.Top >= DRUCK_START && item->FRect.Top < DRUCK_ENDE && item->FRect.Top >= top &&
            !t->Text.isEmpty()) {
            top = item->FRect.Top;
            letzter = t;
        }
    }
    return letzter;
}

TEST_F(AusdruckSeiten, NoPageEndsWithASectionHeadline) {
    // One generator: its block keeps together and goes to the next page, and its headline with it.
    auto* m = anlage();
    m->berechneLoesung(true, false);
    TQuiranAusdruckDaten d(tools);
    d.erstelleAusdruck(HEIZUNGSANLAGE, false, optionen());
    ASSERT_GE(d.seiten().size(), 3u);
    for (std::size_t i = 0; i < d.seiten().size(); ++i) {
        const TPrintText* t = letzterText(*d.seiten()[i]);
        ASSERT_TRUE(t) << i;
        EXPECT_FALSE(t->FontSize == 60 && (t->FontStyle & fsBold))
            << "page " << i + 1 << " ends with «" << t->Text.toStdString() << "»";
    }
    const QString text = seitenText(d.seiten());
    const qsizetype kopf = text.indexOf(QStringLiteral("«Wärmeerzeuger» +0,0 60"));
    const qsizetype block = text.indexOf(QStringLiteral("«Stahlkessel/Gebläsebrenner»"));
    ASSERT_GE(kopf, 0);
    EXPECT_EQ(text.mid(kopf, block - kopf).count(QStringLiteral("== page")), 0);
}

// A part manager with a long list of articles, to run over several pages.
std::unique_ptr<TFesteArtikelliste> langeListe(TQuiranTools* tools) {
    t_InnerArrQuiranInputDatanorm gruppe;
    for (int i = 0; i < 40; ++i)
        gruppe.DatanormBereich.append(testArtikel(i % 2 ? "8312000" : "6811600", i + 1));
    return std::make_unique<TFesteArtikelliste>(tools, t_ArrQuiranInputDatanormArtikel{gruppe});
}

TEST_F(AusdruckSeiten, AnArticleTableOverSeveralPagesRepeatsItsColumnHeadsWithoutPricesWhenPricesAreOff) {
    TTestQuelle quelle;
    quelle.entg = entgasung();
    *tools->managerFeld(NUR_ENTGASUNG) = langeListe(tools);
    for (const bool preise : {true, false}) {
        SCOPED_TRACE(preise ? "with prices" : "without prices");
        t_AusdruckOptionen o = optionen();
        o.preise = preise;
        const auto d = ausdruck(quelle, NUR_ENTGASUNG, o);
        ASSERT_GE(d->seiten().size(), 3u);
        // The table's second page: the heads at the body's start, then the articles.
        const QString seite = seitenText({d->seiten().at(2)});
        // Without prices the text column runs to the page's right edge.
        const QString rechts = preise ? QStringLiteral("1350") : QStringLiteral("1970");
        for (const QString& kopf :
             {QStringLiteral("text (200,420)-(325,453) «Position» +0,0 33 Arial B"),
              QStringLiteral("text (660,420)-(%1,453) «Artikeltext» +0,0 33 Arial B").arg(rechts)})
            EXPECT_TRUE(seite.contains(kopf)) << kopf.toStdString();
        EXPECT_EQ(seite.contains(QStringLiteral("«Gesamtpreis»")), preise);
        EXPECT_TRUE(seite.contains(QStringLiteral("text (660,458)-(%1,491) «").arg(rechts)));
        // No article row runs into the footer.
        static const QRegularExpression zeile(
            QStringLiteral("text \\(\\d+,(\\d+)\\)-\\(\\d+,(\\d+)\\) «[^»]*» \\+\\d+,0 33 Courier"));
        int zellen = 0;
        for (auto it = zeile.globalMatch(seitenText(d->seiten())); it.hasNext(); ++zellen)
            EXPECT_LE(it.next().captured(2).toInt(), DRUCK_ENDE);
        EXPECT_GT(zellen, 100);
    }
}

// An amount of seven places and its currency stand whole in their column, in a smaller type; shorter
// amounts keep the table's type.
TEST(Artikeltabelle, APriceCellOfAMillionAndMoreFitsItsColumnInASmallerType) {
    const QString courier = QStringLiteral("Courier New");
    struct Fall {
        const char* text;
        bool kleiner;
    };
    for (const Fall& f :
         {Fall{"85,00 EUR", false}, Fall{"99.999,99 EUR", false}, Fall{"1.234.567,89 EUR", true},
          Fall{"1,234,567.89 EUR", true}, Fall{"12.345.678,90 CHF", true}}) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        const int groesse = TQuiranAusdruckDaten::artikelSchriftgroesse(text, 230);
        EXPECT_EQ(groesse < DRUCK_ARTIKELGROESSE, f.kleiner);
        EXPECT_LE(druckTextbreite(text, courier, groesse, 0), 230);
        EXPECT_GT(druckTextbreite(text, courier, groesse + 1, 0), f.kleiner ? 230 : 0);
    }
}

TEST_F(AusdruckSeiten, APositionTotalOverAMillionStandsWholeInTheTotalColumn) {
    TTestQuelle quelle;
    quelle.entg = entgasung();
    t_InnerArrQuiranInputDatanorm gruppe;
    gruppe.DatanormBereich = {testArtikel("FKDN65", 4607), testArtikel("FKDN65", 1)};
    *tools->managerFeld(NUR_ENTGASUNG) =
        std::make_unique<TFesteArtikelliste>(tools, t_ArrQuiranInputDatanormArtikel{gruppe});
    const auto d = ausdruck(quelle, NUR_ENTGASUNG, optionen());
    const QString text = seitenText(d->seiten());
    static const QRegularExpression zelle(
        QStringLiteral("text \\((\\d+),\\d+\\)-\\((\\d+),\\d+\\) «([^»]*EUR)» \\+\\d+,0 (\\d+) Courier"));
    QStringList betraege;
    for (auto it = zelle.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int breite = m.captured(2).toInt() - m.captured(1).toInt();
        const int groesse = m.captured(4).toInt();
        betraege << m.captured(3);
        EXPECT_LE(druckTextbreite(m.captured(3), QStringLiteral("Courier New"), groesse, 0), breite)
            << m.captured(0).toStdString();
        // Up to seven places an amount keeps the table's type.
        EXPECT_EQ(groesse, DRUCK_ARTIKELGROESSE) << m.captured(0).toStdString();
    }
    // The amounts and their currencies with a blank between them.
    EXPECT_EQ(betraege, (QStringList{"268,00 EUR", "1.234.676,00 EUR", "268,00 EUR", "268,00 EUR"}));
}

// The articles of the sample catalogue in one list, each in a quantity whose total has seven places.
t_ArrQuiranInputDatanormArtikel katalogMitMillionen(TQuiranTools* tools) {
    TQuiranDatabaseAccess* db = tools->getDBAccess();
    t_InnerArrQuiranInputDatanorm gruppe;
    QSqlDatabase katalog = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("katalog"));
    katalog.setDatabaseName(QDir(tools->getPathToDataFolder()).filePath(DB_DATEI_ARTIKEL_NEU));
    EXPECT_TRUE(katalog.open());
    {
        QSqlQuery q(QStringLiteral("SELECT DISTINCT Artikel_Nr FROM tbl_Artikeltexte ORDER BY Artikel_Nr"),
                    katalog);
        while (q.next()) {
            const QString nr = q.value(0).toString();
            const double preis = db->getArtikelPreis(nr);
            const int menge = preis > 0.0 ? int(std::ceil(1e6 / preis)) : 1;
            t_QuiranInputDatanormArtikel a;
            a.Artikelnummer = nr;
            a.Menge = menge;
            gruppe.DatanormBereich.append(a);
        }
    }
    katalog.close();
    katalog = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("katalog"));
    return {gruppe};
}

// Every cell of the article table keeps its text inside its column, in the table's type, and apart from
// its neighbours: the heads, seven-place amounts and every tender text of the sample catalogue, in
// German, English and Czech.
TEST_F(AusdruckSeiten, EveryColumnKeepsItsTextAtSevenPlacesAndEveryCatalogueTextInEachLanguage) {
    TTestQuelle quelle;
    quelle.entg = entgasung();
    *tools->managerFeld(NUR_ENTGASUNG) =
        std::make_unique<TFesteArtikelliste>(tools, katalogMitMillionen(tools));
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        const auto d = ausdruck(quelle, NUR_ENTGASUNG, optionen());
        int betraege = 0;
        int tabellenzellen = 0;
        for (const auto& seite : d->seiten()) {
            // The drawn texts (left and right end) of one row of the table, by their top.
            QMap<int, QList<std::pair<int, int>>> zeilen;
            for (const auto& item : seite->Items()) {
                const auto* box = dynamic_cast<const TPrintBox*>(item.get());
                const auto* t =
                    box && box->Count() == 1 ? dynamic_cast<const TPrintText*>(box->GetItems(0)) : nullptr;
                if (!t || t->Text.isEmpty() || box->FRect.Top < DRUCK_START || box->FRect.Top >= DRUCK_ENDE)
                    continue;
                const bool tabelle = t->FontName == QLatin1String("Courier New") ||
                                     (t->FontStyle & fsBold && t->FontSize == DRUCK_ARTIKELGROESSE);
                if (!tabelle)
                    continue;
                ++tabellenzellen;
                const QString wo = t->Text + QStringLiteral(" at ") + QString::number(box->FRect.Left);
                EXPECT_EQ(t->FontSize, DRUCK_ARTIKELGROESSE) << wo.toStdString();
                EXPECT_GE(t->Pos.x(), 0) << wo.toStdString();
                const int breite = druckTextbreite(t->Text, t->FontName, t->FontSize, t->FontStyle);
                EXPECT_LE(t->Pos.x() + breite, box->FRect.width()) << wo.toStdString();
                EXPECT_LE(box->FRect.Right, DRUCK_RECHTS) << wo.toStdString();
                if (t->Text.size() == 16 && t->Text.endsWith(QLatin1String("EUR")))
                    ++betraege;
                const int links = box->FRect.Left + t->Pos.x();
                zeilen[box->FRect.Top].append({links, links + breite});
            }
            // Neighbouring texts keep a gap of at least a millimetre.
            for (QList<std::pair<int, int>>& texte : zeilen) {
                std::sort(texte.begin(), texte.end());
                for (qsizetype i = 1; i < texte.size(); ++i)
                    EXPECT_GE(texte.at(i).first, texte.at(i - 1).second + 10)
                        << texte.at(i - 1).second << " and " << texte.at(i).first;
            }
        }
        // Most articles have a price: their totals have seven places.
        EXPECT_GT(betraege, 300);
        EXPECT_GT(tabellenzellen, 3000);
    }
}

TEST_F(AusdruckSeiten, AFillingPressureTableOf23EntriesFillsThreeBlocksEach150Lower) {
    TTestQuelle quelle;
    t_Ausgabe_Systemkreis sk = systemkreis();
    sk.fuelldrucktabelle.clear();
    for (int i = 0; i < 23; ++i)
        sk.fuelldrucktabelle.append({10.0 + 5 * i, 1.0 + 0.1 * i});
    quelle.sk = sk;
    *tools->managerFeld(SYSTEMKREIS) = modulTeil(tools);
    t_AusdruckOptionen o = optionen();
    o.ausdruckAlt = true;
    const auto d = ausdruck(quelle, SYSTEMKREIS, o);
    const QString text = seitenText({d->seiten().front()});
    // The head cell of each block, and the temperatures of the first, the eleventh and the last entry.
    QList<int> koepfe;
    static const QRegularExpression kopf(QStringLiteral("text \\(205,(\\d+)\\)-\\(625,\\d+\\) «max"));
    for (auto it = kopf.globalMatch(text); it.hasNext();)
        koepfe << it.next().captured(1).toInt();
    ASSERT_EQ(koepfe.size(), 3);
    EXPECT_EQ(koepfe.at(1) - koepfe.at(0), 150);
    EXPECT_EQ(koepfe.at(2) - koepfe.at(1), 150);
    EXPECT_TRUE(text.contains(
        QStringLiteral("text (635,%1)-(755,%2) «10»").arg(koepfe.at(0)).arg(koepfe.at(0) + 35)));
    EXPECT_TRUE(text.contains(
        QStringLiteral("text (635,%1)-(755,%2) «60»").arg(koepfe.at(1)).arg(koepfe.at(1) + 35)));
    EXPECT_TRUE(text.contains(
        QStringLiteral("text (895,%1)-(1015,%2) «120»").arg(koepfe.at(2)).arg(koepfe.at(2) + 35)));
}

} // namespace
