// The short overview: its rows per part (golden files), the breaking of long values, and the window
// with its pages of 27 rows.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"

#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/wndQuiranMainKurzuebersicht.h"
#include "output/wndQuiranMainKurzuebersichtElement.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The one table of the parts' output code: a part of the program that it misses would get an empty
// report section and overview without a word, and the output page offers DXF only where it can draw.
TEST(AusgabeTeile, EveryPartButTheQuickSizingHasItsSectionsAndADrawingWhereThePageOffersOne) {
    // PROGRAMMTEILE drives the check, so a part added there without an output entry fails here.
    // The quick sizing is the one row that must have no entry, and for it the lookup has to answer
    // with a null pointer.
    for (const t_ProgrammteilZeile& z : PROGRAMMTEILE) {
        SCOPED_TRACE(int(z.teil));
        const t_AusgabeTeil* eintrag = ausgabeTeil(z.teil);
        if (z.teil == SCHNELLAUSLEGUNG) {
            EXPECT_EQ(eintrag, nullptr);
            continue;
        }
        // The pointer is read in the lines below, so a null has to end the test here. That also
        // ends the loop: the parts after the first missing one are not checked in that run.
        ASSERT_NE(eintrag, nullptr);
        EXPECT_EQ(eintrag->teil, z.teil);
        EXPECT_NE(eintrag->textausgabe, nullptr);
        EXPECT_NE(eintrag->kurzuebersicht, nullptr);
        // Compared in both directions: a part marked for DXF needs a drawing function, and a part
        // that is not marked must not have one.
        EXPECT_EQ(eintrag->zeichneDXF != nullptr, z.dxf);
    }
    // These two cannot be rows of PROGRAMMTEILE, since the loop above would then demand an entry
    // for them. They are therefore asked for separately.
    for (const t_enumProgrammteil ohne : {AUSWAHL, PROJEKTVERWALTUNG})
        EXPECT_EQ(ausgabeTeil(ohne), nullptr);
}

// The width of 45 is passed in, and the locale goes with it. Each expected list is compared whole,
// so the number of pieces, their order and the blanks dropped at the breaks all count.
TEST(KurzuebersichtUmbruch, PiecesOfAtMost45CharactersBrokenBetweenWords) {
    struct Fall {
        QString text;
        QStringList stuecke;
    };
    const QString wort45(45, QLatin1Char('x'));
    const QString wort50(50, QLatin1Char('y'));
    // An empty text gives one empty piece, not an empty list. A word of exactly 45 characters
    // stays uncut, and "a " before it makes 47, so the break falls at the blank. A word of 50
    // becomes 44 characters and the "-", 45 together, and its remaining 6 take the next word
    // along. In the last case the first piece ends after "Entgasen" at exactly 45.
    const Fall faelle[] = {
        {QString(), {QString()}},
        {QStringLiteral("kurz"), {QStringLiteral("kurz")}},
        {wort45, {wort45}},
        {QStringLiteral("a ") + wort45, {QStringLiteral("a"), wort45}},
        // Only a word longer than a piece is cut, where it fills one with the mark of the cut; no piece is
        // empty.
        {wort50 + QStringLiteral(" b"), {wort50.left(44) + QLatin1Char('-'), QStringLiteral("yyyyyy b")}},
        {QStringLiteral("a ") + wort50,
         {QStringLiteral("a"), wort50.left(44) + QLatin1Char('-'), QStringLiteral("yyyyyy")}},
        // A one-letter preposition stays with its word, a value with its unit.
        {QStringLiteral("Druck halten / Volumen ausgleichen / Entgasen v 2,5 bar"),
         {QStringLiteral("Druck halten / Volumen ausgleichen / Entgasen"), QStringLiteral("v 2,5 bar")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TMainKurzuebersicht::brecheTextUm(f.text, 45, QLocale(QLocale::German, QLocale::Germany)),
                  f.stuecke)
            << f.text.toStdString();

    // A requirements text of 100 characters of short words.
    QString anforderungen;
    // Twenty times "Wort " gives exactly 100 characters, the last of them a blank.
    while (anforderungen.size() < 100)
        anforderungen += QStringLiteral("Wort ");
    anforderungen.truncate(100);
    const QStringList stuecke =
        TMainKurzuebersicht::brecheTextUm(anforderungen, 45, QLocale(QLocale::German, QLocale::Germany));
    // Nine words with their blanks take 44 characters and a tenth would make 49. A piece therefore
    // holds at most nine, and twenty words need three pieces.
    EXPECT_EQ(stuecke.size(), 3);
    for (const QString& s : stuecke) {
        EXPECT_LE(s.size(), 45);
        EXPECT_FALSE(s.isEmpty());
    }
    // Joining the pieces with blanks must give back the words in their order. Both sides are
    // simplified because the source ends in a blank, which the pieces need not keep.
    EXPECT_EQ(stuecke.join(QLatin1Char(' ')).simplified(), anforderungen.simplified());
}

// A value broken into pieces stands whole on the page of its label: where its pieces would run over the
// page's end, blank rows fill the page and the row starts the next one. Rows of one piece, and a value
// longer than a page, are never moved.
TEST(KurzuebersichtSeiten, AValueStaysOnThePageOfItsLabel) {
    // Sign and unit stay empty, so the rows of the cases differ only in label and value.
    const auto zeile = [](const char* label, const char* wert) {
        return t_KurzuebersichtElement{QString::fromUtf8(label), QString(), QString::fromUtf8(wert),
                                       QString()};
    };
    // A default row is what the paging inserts as filler, so the expected pages can be written
    // with it.
    const t_KurzuebersichtElement leer;
    const t_KurzuebersichtElement a = zeile("A", "1"), b = zeile("B", "2"), c = zeile("C", "3");
    const t_KurzuebersichtElement lang = zeile("Anforderungen", "Druck halten");
    // An empty label with a value marks a further piece of the value above it. The paging has only
    // the rows to go by, so this is how a broken value is recognised.
    const t_KurzuebersichtElement weiter = zeile("", "Entgasen");
    struct Fall {
        const char* fall;
        t_ArrKurzuebersichtElement zeilen;
        t_ArrKurzuebersichtElement seiten;
    };
    // With four rows to a page, "lang" in row 3 and its second piece in row 4 just fit. With
    // "lang" in row 4 the second piece would fall on the next page, so one blank row fills row 4
    // and both pieces follow in rows 5 and 6. The value of the last case takes five rows, more
    // than any page holds, so it stays in row 2.
    const Fall faelle[] = {
        {"pieces within the page", {a, lang, weiter}, {a, lang, weiter}},
        {"pieces up to the page's end", {a, b, lang, weiter}, {a, b, lang, weiter}},
        {"pieces over the page's end", {a, b, c, lang, weiter}, {a, b, c, leer, lang, weiter}},
        {"rows of one piece fill the page", {a, b, c, a, b}, {a, b, c, a, b}},
        {"a blank row is no piece", {a, b, c, leer, a}, {a, b, c, leer, a}},
        {"a value longer than a page",
         {a, lang, weiter, weiter, weiter, weiter},
         {a, lang, weiter, weiter, weiter, weiter}},
    };
    for (const Fall& f : faelle) {
        // The page length is a parameter, which lets the cases use 4 rows instead of the window's
        // 27.
        const t_ArrKurzuebersichtElement seiten = TMainKurzuebersicht::seitenweise(f.zeilen, 4);
        EXPECT_EQ(seiten, f.seiten) << f.fall;
    }
}

// Builds on the common output fixture and adds a filled data source and a text form of the rows
// for the golden files.
class Kurzuebersicht : public AusdruckTest {
protected:
    // One line for each row, its four fields separated by "|", with "|B" at the end of a heading
    // row. The golden files hold this form, so a change to it changes all of them.
    static QString dump(const t_ArrKurzuebersichtElement& zeilen) {
        QString text;
        for (const t_KurzuebersichtElement& z : zeilen)
            text += QStringLiteral("%1|%2|%3|%4%5\n")
                        .arg(z.Bezeichnung, z.Zeichen, z.Wert, z.Einheit,
                             z.IsUeberschrift ? QStringLiteral("|B") : QString());
        return text;
    }
    // GoogleTest builds a new fixture for each test, so a test may change this source without
    // touching the others.
    TAusgabeTestQuelle quelle;
};

TEST_F(Kurzuebersicht, TheRowsOfEveryPartMatchTheirGoldenFiles) {
    const std::pair<t_enumProgrammteil, const char*> teile[] = {
        {HEIZUNGSANLAGE, "heizungsanlage"},
        {KALTWASSERNETZ, "kaltwassernetz"},
        {WASSERERWAERMER, "wassererwaermer"},
        {SOLARANLAGE, "solaranlage"},
        {SYSTEMKREIS, "systemkreis"},
        {DRUCKERHOEHUNG, "druckerhoehung"},
        {ERDWAERMEQUELLE, "erdwaermequelle"},
        {NUR_ENTGASUNG, "nur_entgasung"},
        {WAERMEUEBERTRAGER, "waermeuebertrager"},
    };
    for (const auto& [teil, name] : teile) {
        SCOPED_TRACE(name);
        const TMainKurzuebersicht k(tools, teil, &quelle);
        EXPECT_EQ(k.getProgrammteil(), teil);
        // The comparison answers with an empty string when the text matches its golden file, so
        // that is the expected value.
        EXPECT_EQ(vergleicheMitGolden(QStringLiteral("kurzuebersicht/%1").arg(QLatin1String(name)),
                                      dump(k.getTabelle())),
                  QString());
    }
    // Parts without an overview must give an empty table instead of failing, although the source
    // has data.
    for (const t_enumProgrammteil ohne : {AUSWAHL, SCHNELLAUSLEGUNG, PROJEKTVERWALTUNG})
        EXPECT_TRUE(TMainKurzuebersicht(tools, ohne, &quelle).getTabelle().isEmpty());
    // The opposite case: the part has an overview, but a plain TAusdruckQuelle provides nothing to
    // fill it with.
    TAusdruckQuelle keine;
    EXPECT_TRUE(TMainKurzuebersicht(tools, KALTWASSERNETZ, &keine).getTabelle().isEmpty());
}

TEST_F(Kurzuebersicht, GeneratorBlocksWaterReserveAndFillingPressure) {
    const t_ArrKurzuebersichtElement z = TMainKurzuebersicht(tools, HEIZUNGSANLAGE, &quelle).getTabelle();
    // Two generators and the total, each a heading row with its number and followed by a blank row;
    // the total has no type row.
    QStringList bloecke;
    for (const auto& e : z)
        if (e.IsUeberschrift && e.Bezeichnung == QStringLiteral("Wärmeerzeuger"))
            bloecke << e.Wert;
    EXPECT_EQ(bloecke, (QStringList{"1", "2", "Gesamt"}));
    // Stays -1 when the row is not found, and the assertion after the loop then ends the test
    // before the index is used.
    qsizetype auslegung = -1;
    for (qsizetype i = 0; i < z.size(); ++i)
        if (z.at(i).Bezeichnung == QStringLiteral("Auslegen nach"))
            auslegung = i;
    ASSERT_GT(auslegung, 0);
    // Read backwards from "Auslegen nach": a blank row directly before it, and before that the
    // last row of the preceding block. That label is trimmed, so its indentation is not part of
    // the check.
    EXPECT_EQ(z.at(auslegung - 1), t_KurzuebersichtElement{});
    EXPECT_EQ(z.at(auslegung - 2).Bezeichnung.trimmed(), QStringLiteral("10 < L <= 30m"));
    // A vessel solution continues after the selected reserve with the DIN line and the real reserve.
    EXPECT_EQ(z.constLast().Bezeichnung, QStringLiteral("Fülldruck"));
    // The label is compared with its six leading blanks. With the second source below, the same
    // place has only three, so the indentation tells the two cases apart.
    EXPECT_EQ(z.at(z.size() - 2).Bezeichnung, QStringLiteral("      oder"));

    TAusgabeTestQuelle station(true);
    const t_ArrKurzuebersichtElement s = TMainKurzuebersicht(tools, HEIZUNGSANLAGE, &station).getTabelle();
    // The same part from the second source has three rows fewer, while "oder" is still the last
    // row but one.
    EXPECT_EQ(s.size(), z.size() - 3);
    EXPECT_EQ(s.at(s.size() - 2).Bezeichnung, QStringLiteral("   oder"));

    // The chilled-water network shows the filling pressure only when it has a table.
    quelle.kw->fuelldrucktabelle.clear();
    EXPECT_NE(TMainKurzuebersicht(tools, KALTWASSERNETZ, &quelle).getTabelle().constLast().Bezeichnung,
              QStringLiteral("Fülldruck"));
}

// Adds a visible main frame of fixed size, which the windows get as their parent.
class KurzuebersichtFenster : public Kurzuebersicht {
protected:
    void SetUp() override {
        Kurzuebersicht::SetUp();
        rahmen.resize(1024, 768);
        rahmen.show();
        setHauptRahmen(&rahmen);
    }
    void TearDown() override {
        // The frame is a member and goes with the fixture, so it is deregistered here, before the
        // base class cleans up.
        setHauptRahmen(nullptr);
        Kurzuebersicht::TearDown();
    }
    // Collects the rows in the panel's child order, the header row first. The list is a snapshot:
    // after turning a page it has to be fetched again. Parked rows are not among the panel's
    // children and so are not counted.
    static QList<TfrmMainKurzuebersichtElement*> zeilen(TfrmMainKurzuebersicht& dlg) {
        QList<TfrmMainKurzuebersichtElement*> res;
        for (QObject* o : dlg.getTable()->getPnlElementlist()->children())
            if (auto* z = qobject_cast<TfrmMainKurzuebersichtElement*>(o); z && z->parentWidget())
                res.append(z);
        return res;
    }
    QWidget rahmen;
};

TEST_F(KurzuebersichtFenster, PagesOf27RowsUnderTheHeaderRow) {
    TfrmMainKurzuebersicht dlg(&rahmen, false, HEIZUNGSANLAGE);
    dlg.ladeInhalt(&quelle);
    dlg.show();
    QCoreApplication::processEvents();
    const int anzahl = dlg.anzahlZeilen();
    // More than 54 rows means at least three pages, so the test passes through a page that is
    // neither the first nor the last.
    ASSERT_GT(anzahl, 2 * TfrmMainKurzuebersicht::ZEILEN_JE_SEITE);
    EXPECT_EQ(dlg.getHeadline(), QStringLiteral("Kurzübersicht"));
    TfrmMainRadGridTable* tabelle = dlg.getTable();
    EXPECT_EQ(tabelle->getLblElemHeadline()->text(), QStringLiteral("Kurzübersicht Heizungsanlage"));

    QList<TfrmMainKurzuebersichtElement*> z = zeilen(dlg);
    // The header row and 27 rows of content. The checks below index into this list, hence an
    // assertion that ends the test.
    ASSERT_EQ(z.size(), 28);
    TfrmMainKurzuebersichtElement* kopf = z.at(0);
    ASSERT_TRUE(kopf->isElementAHeader());
    EXPECT_EQ(kopf->lblBezeichnung->text(), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(kopf->lblZeichen->text(), QString());
    EXPECT_EQ(kopf->lblWert->text(), QStringLiteral("Wert"));
    EXPECT_EQ(kopf->lblEinheit->text(), QString());
    // isVisibleTo asks whether the element itself was hidden, whether or not its window is on the
    // screen. The header row has no border line here, unlike the content rows.
    EXPECT_FALSE(kopf->imgBorder1->isVisibleTo(kopf));
    // The first row is the heading of the first generator block, bold; its rows are regular.
    EXPECT_EQ(z.at(1)->lblBezeichnung->text(), QStringLiteral("Wärmeerzeuger"));
    EXPECT_TRUE(z.at(1)->lblBezeichnung->font().bold());
    EXPECT_FALSE(z.at(2)->lblBezeichnung->font().bold());
    EXPECT_TRUE(z.at(2)->imgBorder1->isVisibleTo(z.at(2)));
    EXPECT_TRUE(tabelle->getLblElemNrn()->isVisibleTo(tabelle));
    // The number of pages is rounded up: 54 rows give 53 / 27 + 1 = 2 pages, 55 rows give 54 / 27
    // + 1 = 3.
    EXPECT_EQ(
        tabelle->getLblElemNrn()->text(),
        QStringLiteral("Seite 1 von %1").arg((anzahl - 1) / TfrmMainKurzuebersicht::ZEILEN_JE_SEITE + 1));
    EXPECT_FALSE(tabelle->getPnlElemZurueck()->isVisibleTo(tabelle));

    // The last page shows the remainder; the rows it does not need are parked.
    const int seiten = (anzahl - 1) / TfrmMainKurzuebersicht::ZEILEN_JE_SEITE + 1;
    // One click fewer than there are pages. The forward button must still be shown before each
    // click, and only on the last page is it gone.
    for (int s = 1; s < seiten; ++s) {
        ASSERT_TRUE(tabelle->getPnlElemVor()->isVisibleTo(tabelle));
        QTest::mouseClick(tabelle->getPnlElemVor(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Lies between 1 and 27, as the page count is rounded up: 60 rows on three pages would leave
    // 60 - 54 = 6.
    const int rest = anzahl - (seiten - 1) * TfrmMainKurzuebersicht::ZEILEN_JE_SEITE;
    z = zeilen(dlg);
    EXPECT_EQ(z.size(), rest + 1);
    EXPECT_GT(tabelle->getGarbageCollector()->count(), 0);
    EXPECT_FALSE(tabelle->getPnlElemVor()->isVisibleTo(tabelle));
    EXPECT_EQ(z.constLast()->lblBezeichnung->text(), QStringLiteral("Fülldruck"));
    EXPECT_EQ(z.constLast()->lblWert->text(), QStringLiteral("1,8"));
    EXPECT_EQ(z.constLast()->lblEinheit->text(), QStringLiteral("bar(ü)"));

    dlg.getBtnOK()->click();
    EXPECT_EQ(dlg.result(), mrOk);
}

TEST_F(KurzuebersichtFenster, APartWithoutRowsShowsTheHeaderRowAlone) {
    TfrmMainKurzuebersicht dlg(&rahmen, false, SCHNELLAUSLEGUNG);
    dlg.ladeInhalt(&quelle);
    dlg.show();
    QCoreApplication::processEvents();
    // The quick sizing has no entry in the table of output parts, so loading succeeds with no rows
    // even from a filled source.
    EXPECT_EQ(dlg.anzahlZeilen(), 0);
    const QList<TfrmMainKurzuebersichtElement*> z = zeilen(dlg);
    ASSERT_EQ(z.size(), 1);
    EXPECT_TRUE(z.at(0)->isElementAHeader());
    TfrmMainRadGridTable* tabelle = dlg.getTable();
    // With no rows the page label is hidden altogether and does not read "Seite 1 von 1".
    EXPECT_FALSE(tabelle->getLblElemNrn()->isVisibleTo(tabelle));
    EXPECT_FALSE(tabelle->getPnlElemVor()->isVisibleTo(tabelle));
    EXPECT_EQ(tabelle->getLblElemHeadline()->text(), QStringLiteral("Kurzübersicht Schnellauslegung"));
}

// The headline names the part as each language says it: Czech in the genitive after its overview, English
// with "of"; the window's caption is the overview's name alone.
TEST_F(KurzuebersichtFenster, TheHeadlineNamesThePartInTheCaseOfItsLanguage) {
    // The same nine parts as in the golden files. The texts are spelled out in full because the
    // part's name changes its form within the headline and cannot simply be appended.
    const struct {
        t_enumProgrammteil teil;
        const char* de;
        const char* en;
        const char* cz;
    } faelle[] = {
        {HEIZUNGSANLAGE, "Kurzübersicht Heizungsanlage", "Short overview of the heating system",
         "Stručný přehled topného systému"},
        {NUR_ENTGASUNG, "Kurzübersicht Nur Entgasung", "Short overview of degassing only",
         "Stručný přehled samotného odplynění"},
        {WASSERERWAERMER, "Kurzübersicht Wassererwärmer", "Short overview of the water heater",
         "Stručný přehled ohřívače vody"},
        {SYSTEMKREIS, "Kurzübersicht getrennter Systemkreis", "Short overview of the isolated system circuit",
         "Stručný přehled odděleného systémového okruhu"},
        {KALTWASSERNETZ, "Kurzübersicht Kühlwassernetz", "Short overview of the cooling water network",
         "Stručný přehled sítě chladicí vody"},
        {SOLARANLAGE, "Kurzübersicht Solaranlage", "Short overview of the solar plant",
         "Stručný přehled solárního systému"},
        {DRUCKERHOEHUNG, "Kurzübersicht Druckerhöhung", "Short overview of the pressure boosting",
         "Stručný přehled zvyšování tlaku"},
        {ERDWAERMEQUELLE, "Kurzübersicht Erdwärmequelle", "Short overview of the geothermal source",
         "Stručný přehled zdroje geotermálního tepla"},
        {WAERMEUEBERTRAGER, "Kurzübersicht Wärmeübertrager", "Short overview of the heat exchanger",
         "Stručný přehled výměníku tepla"},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    // Kept so that the last line can restore it. The loop uses only EXPECT, which does not leave
    // the function, so the language is restored after a failed comparison too.
    const t_SpracheZuID vorher = sprachen->getSprache();
    // The numbers are positions in quiranSprachen(): 1 German, 2 English, 3 Czech. The region
    // stays as it is.
    for (const auto& [sprache, kurz] :
         {std::pair{1, "Kurzübersicht"}, std::pair{2, "Short overview"}, std::pair{3, "Stručný přehled"}}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.de);
            // A new window for each case, built after the language was switched, so that its texts
            // are made in that language.
            TfrmMainKurzuebersicht dlg(&rahmen, false, f.teil);
            dlg.ladeInhalt(&quelle);
            EXPECT_EQ(dlg.getTable()->getLblElemHeadline()->text(), QString::fromUtf8(sprache == 1   ? f.de
                                                                                      : sprache == 2 ? f.en
                                                                                                     : f.cz));
            EXPECT_EQ(dlg.getHeadline(), QString::fromUtf8(kurz));
        }
    }
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), vorher);
}

} // namespace
