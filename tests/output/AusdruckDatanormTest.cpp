// The article list of a printout on the sample product database: prices on and off, other makes,
// coded articles, and the scope of the tender texts.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"

#include "foundation/whandle.h"

namespace {

// The two sections of the sample list, the second one ending with an article without texts.
std::unique_ptr<TFesteArtikelliste> listenTeil(TQuiranTools* tools) {
    t_ArrQuiranInputDatanormArtikel liste = TFesteArtikelliste::zweiAbschnitte();
    liste[1].DatanormBereich[1] = testArtikel("KEINTEXT", 1);
    return std::make_unique<TFesteArtikelliste>(tools, liste);
}

class DatanormAusdruck : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        auto teil = listenTeil(tools);
        liste = teil.get();
        *tools->managerFeld(HEIZUNGSANLAGE) = std::move(teil);
        db = tools->getDBAccess();
    }
    TRecDatanorm baue(const t_AusdruckOptionen& o) {
        TAusdruckXML x(tools, HEIZUNGSANLAGE, false, o, &leer);
        x.openDatanorm();
        return x.Content().datanorm;
    }
    QString preis(double x, const QString& waehrung) const {
        return zahlAnzeige(x, 2, QLocale(QLocale::German, QLocale::Germany)) + QStringLiteral(" ") + waehrung;
    }

    TAusdruckQuelle leer;
    TFesteArtikelliste* liste = nullptr;
    TQuiranDatabaseAccess* db = nullptr;
};

TEST_F(DatanormAusdruck, WithoutATextOptionThereIsNoArticleList) {
    t_AusdruckOptionen o = optionen();
    o.kurztext = o.langtext = o.dimensionstext = false;
    o.preise = true;
    EXPECT_EQ(baue(o), TRecDatanorm{});
}

TEST_F(DatanormAusdruck, ShortTextsWithPricesOtherMakesAndCodedArticles) {
    t_AusdruckOptionen o = optionen();
    o.kurztext = true;
    o.langtext = o.dimensionstext = false;
    const TRecDatanorm dn = baue(o);
    EXPECT_EQ(dn.colNames, (std::array<QString, 6>{"Position", "Artikel-Nr", "Menge", "Artikeltext", "Preis",
                                                   "Gesamtpreis"}));
    ASSERT_EQ(dn.elements.size(), 2);
    EXPECT_EQ(dn.elements[0].headline,
              QStringLiteral("1. ") +
                  db->getDatanormteilBezeichnung(ABSICHERUNG_SYSTEM_NETZ, 0, HEIZUNGSANLAGE).bezeichnung);
    EXPECT_EQ(dn.elements[1].headline,
              QStringLiteral("2. ") +
                  db->getDatanormteilBezeichnung(ABSICHERUNG_WE_NR, 1, HEIZUNGSANLAGE).bezeichnung);
    const auto& p = dn.elements[0].products;
    ASSERT_EQ(p.size(), 4);

    // A catalogue article: its number, quantity, price and total, its two short texts.
    QString waehrung;
    const double einzel = db->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    ASSERT_GT(einzel, 0.0);
    const t_QuiranDatanorm texte = db->datanorm(QStringLiteral("6811600"), {});
    EXPECT_EQ(p[0].head, (std::array<QString, 6>{"1.1", "6811600", "3", "", preis(einzel, waehrung),
                                                 preis(3 * einzel, waehrung)}));
    EXPECT_EQ(p[0].text, (QStringList{texte.Kurztext1, texte.Kurztext2}));

    // A coded article of the catalogue has a price and a text: it is listed like any other.
    EXPECT_EQ(p[1].head, (std::array<QString, 6>{"1.2", "FKDN65", "2", "", "268,00 EUR", "536,00 EUR"}));
    EXPECT_EQ(p[1].text.value(0), QStringLiteral("Flanschkappenventil DN 65"));

    // A placeholder of the manager has neither: no number, dots for its prices.
    const QString punkte = QStringLiteral("...........  ");
    EXPECT_EQ(p[2].head, (std::array<QString, 6>{"1.3", "", "1", "", punkte, punkte}));

    // Another make's article ends with the centred other-make line and an empty line.
    ASSERT_GE(p[3].text.size(), 3);
    const QString fremd = QStringLiteral("F R E M D P R O D U K T");
    EXPECT_EQ(p[3].text.mid(p[3].text.size() - 2),
              (QStringList{QString((40 - fremd.size()) / 2, QLatin1Char(' ')) + fremd, QString()}));

    EXPECT_EQ(dn.elements[1].products[0].head[1], QStringLiteral("ET"));
    // The closing note names the marking that other makes carry, whatever their number.
    EXPECT_EQ(
        dn.last,
        QStringLiteral("Als Fremdprodukt gekennzeichnete Artikel gehören nicht zum Quiran-Lieferprogramm."));
}

TEST_F(DatanormAusdruck, WithoutPricesTheCellsStayEmptyAndOwnArticlesOnlyDropTheClosingNote) {
    t_AusdruckOptionen o = optionen();
    o.preise = false;
    o.nurQuiranArtikel = true;
    const TRecDatanorm dn = baue(o);
    EXPECT_TRUE(liste->nurQuiran);
    EXPECT_TRUE(dn.colNames[4].isEmpty());
    EXPECT_TRUE(dn.colNames[5].isEmpty());
    for (const auto& e : dn.elements)
        for (const auto& p : e.products) {
            EXPECT_TRUE(p.head[4].isEmpty());
            EXPECT_TRUE(p.head[5].isEmpty());
        }
    EXPECT_TRUE(dn.last.isEmpty());
}

// The closing note explains the other-make mark: it stands under a list of all makes exactly when one
// of its articles, in any section, carries the mark.
TEST_F(DatanormAusdruck, TheOtherMakeNoteStandsOnlyUnderAListWithAMarkedArticle) {
    const QString hinweis =
        QStringLiteral("Als Fremdprodukt gekennzeichnete Artikel gehören nicht zum Quiran-Lieferprogramm.");
    t_InnerArrQuiranInputDatanorm eigene;
    eigene.DatanormBereich = {testArtikel("6811600", 1), testArtikel("FKDN65", 2)};
    t_InnerArrQuiranInputDatanorm mitFremdem = eigene;
    mitFremdem.DatanormBereich.append(testArtikel("6811105", 1, true));
    const struct {
        const char* fall;
        t_ArrQuiranInputDatanormArtikel liste;
        bool mitHinweis;
    } faelle[] = {
        {"own articles only", {eigene}, false},
        {"two sections of own articles", {eigene, eigene}, false},
        {"a marked article in the first section", {mitFremdem, eigene}, true},
        {"a marked article in the last section", {eigene, mitFremdem}, true},
        {"no articles", {}, false},
    };
    t_AusdruckOptionen o = optionen();
    o.nurQuiranArtikel = false;
    for (const auto& f : faelle) {
        liste->liste = f.liste;
        const TRecDatanorm dn = baue(o);
        EXPECT_EQ(dn.last, f.mitHinweis ? hinweis : QString()) << f.fall;
    }
}

TEST_F(DatanormAusdruck, LongAndDimensionTextsInTheirBlocksAndShortTextsStandInForMissingOnes) {
    const t_QuiranDatanorm texte = db->datanorm(QStringLiteral("6811600"), {});
    ASSERT_FALSE(texte.Langtext.isEmpty());
    ASSERT_FALSE(texte.Dimensionstext.isEmpty());
    QStringList erwartet = texte.Langtext;
    erwartet << QString() << texte.Dimensionstext;
    while (erwartet.size() >= 2 && erwartet.constLast().isEmpty())
        erwartet.removeLast();
    const TRecDatanorm dn = baue(optionen());
    EXPECT_EQ(dn.elements[0].products[0].text, erwartet);
    // An article without long and dimension texts still says what it is: its short texts stand in.
    const t_QuiranDatanorm ohne = db->datanorm(QStringLiteral("KEINTEXT"), {});
    ASSERT_TRUE(ohne.Langtext.isEmpty() && ohne.Dimensionstext.isEmpty());
    EXPECT_EQ(dn.elements[1].products[1].text, (QStringList{ohne.Kurztext1, ohne.Kurztext2}));

    t_AusdruckOptionen o = optionen();
    o.dimensionstext = false;
    EXPECT_EQ(baue(o).elements[0].products[0].text, texte.Langtext);
}

TEST_F(DatanormAusdruck, TheListIsBuiltOnceAndOnlyForPartsWithArticles) {
    TAusdruckXML x(tools, HEIZUNGSANLAGE, false, optionen(), &leer);
    x.openDatanorm();
    const TRecDatanorm erste = x.Content().datanorm;
    x.openDatanorm();
    EXPECT_EQ(liste->gefragt, 1);
    EXPECT_EQ(x.Content().datanorm, erste);

    *tools->managerFeld(SCHNELLAUSLEGUNG) = listenTeil(tools);
    TAusdruckXML schnell(tools, SCHNELLAUSLEGUNG, false, optionen(), &leer);
    schnell.openDatanorm();
    EXPECT_EQ(schnell.Content().datanorm, TRecDatanorm{});
    TAusdruckXML ohneTeil(tools, WASSERERWAERMER, false, optionen(), &leer);
    ohneTeil.openDatanorm();
    EXPECT_EQ(ohneTeil.Content().datanorm, TRecDatanorm{});
}

} // namespace
