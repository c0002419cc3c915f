// Where every part's documents part a word: the text report at every width from 60 to 80, the short
// overview and the printout's pages in both layouts of a template part, in German, English and Czech,
// part a word only where the hyphenation patterns of their language allow it, and never as a rule of
// thumb once parted compounds.

#include "ModulAusgabeSupport.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "output/QuiranAusdruckDaten.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranSilbentrennung.h"
#include "output/QuiranTextausgabe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE, NUR_ENTGASUNG,     WASSERERWAERMER,
                                    SYSTEMKREIS,    KALTWASSERNETZ,    SOLARANLAGE,
                                    DRUCKERHOEHUNG, WAERMEUEBERTRAGER, ERDWAERMEQUELLE};

// Parts of words that the old rule of thumb ended a line with.
const char* const FALSCHE_TEILE[] = {"Entgasung-", "Druckhaltes-", "Wärmeü-", "bertra-", "Sch-", "nel-",
                                     "Anfor-",     "derun-",       "Po-",     "ža-",     "ve-",  "Büch-"};

// The texts of the printout's pages, one a line as it is printed.
void textVon(const TPrintItem& item, QStringList& zeilen) {
    if (const auto* text = dynamic_cast<const TPrintText*>(&item))
        zeilen << text->Text;
    for (const auto& kind : item.Items())
        textVon(*kind, zeilen);
}

// The parts of words in the lines that a hyphen marks as parted where the patterns of the language do not
// part them: the whole word is found in ganz, the same document on a line wide enough for every text, and
// the part must start where the word starts or where the patterns part it, and end where they part it. A
// hyphen that the word has itself ("Solar-Sicherheitsventil", "Heiz- und Kühlkreis") passes.
QStringList falschGetrennt(const QStringList& zeilen, const QString& ganz, const QLocale& sprache) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList ganzeWoerter = ganz.split(blanks, Qt::SkipEmptyParts);
    const TSilbentrennung& trennung = TSilbentrennung::fuer(sprache);
    QStringList res;
    for (const QString& zeile : zeilen)
        for (const QString& teil : zeile.split(blanks, Qt::SkipEmptyParts)) {
            if (teil.size() < 2 || !teil.endsWith(QLatin1Char('-')) || !teil.at(teil.size() - 2).isLetter())
                continue;
            const QString stamm = teil.chopped(1);
            bool erlaubt = false;
            bool gefunden = false;
            for (const QString& wort : ganzeWoerter) {
                if (wort.contains(teil)) {
                    erlaubt = true;
                    break;
                }
                for (qsizetype p = wort.indexOf(stamm); p >= 0 && !erlaubt; p = wort.indexOf(stamm, p + 1)) {
                    const qsizetype ende = p + stamm.size();
                    if (ende >= wort.size() || !wort.at(ende).isLetter())
                        continue;
                    gefunden = true;
                    const QList<qsizetype> stellen = trennung.trennstellen(wort);
                    const bool anfang = p == 0 || !wort.at(p - 1).isLetter() || stellen.contains(p);
                    erlaubt = anfang && stellen.contains(ende);
                }
                if (erlaubt)
                    break;
            }
            if (!erlaubt)
                res << QStringLiteral("\"%1\" (%2) in: %3")
                           .arg(teil,
                                gefunden ? QStringLiteral("not a place of the patterns")
                                         : QStringLiteral("no whole word"),
                                zeile);
        }
    return res;
}

QStringList falscheTeile(const QStringList& zeilen) {
    QStringList res;
    for (const QString& zeile : zeilen)
        for (const char* falsch : FALSCHE_TEILE)
            if (zeile.split(QLatin1Char(' ')).contains(QString::fromUtf8(falsch)))
                res << zeile;
    return res;
}

class DokumentSilbentrennung : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        registriereAusgabe();
    }
    void TearDown() override {
        seite.reset();
        entferneSeitenFabriken();
        ModulTest::TearDown();
    }

    // The part from the template, calculated as the navigation calculates it on the output page.
    void berechne(t_enumProgrammteil teil) {
        ASSERT_TRUE(ausVorlage(teil));
        if (teil == WAERMEUEBERTRAGER) {
            tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
            ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        }
        ASSERT_TRUE(ausgabeseiteDes(teil, seite));
    }

    static t_AusdruckOptionen optionen() {
        t_AusdruckOptionen o;
        o.kurztext = o.langtext = o.dimensionstext = o.preise = true;
        o.nummer = QStringLiteral("4711");
        o.bezeichnung = QStringLiteral("Wärmeversorgung Schulzentrum Nord mit Sporthalle");
        return o;
    }

    std::unique_ptr<TQuiranStandardForm> seite;
};

TEST_F(DokumentSilbentrennung, EveryDocumentPartsWordsOnlyWhereThePatternsOfItsLanguageAllow) {
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        const QLocale locale = dokumentLocale(sprachen);
        SCOPED_TRACE(locale.name().toStdString());
        for (const t_enumProgrammteil teil : TEILE) {
            SCOPED_TRACE(programmteilInfo(teil)->key.toStdString());
            berechne(teil);
            const t_AusdruckOptionen o = optionen();
            QString ganz = TQuiranTextausgabe(tools, 1000, 0, teil, o).text();
            QStringList druck;
            for (const bool datenblatt : {false, true}) {
                t_AusdruckOptionen d = o;
                d.ausdruckAlt = datenblatt;
                TAusdruckXML inhalt(tools, teil, false, d);
                inhalt.openDatanorm();
                ganz += u'\n' + inhalt.XML();
                TQuiranAusdruckDaten ausdruck(tools, true);
                ausdruck.erstelleAusdruck(teil, false, d);
                for (const auto& blatt : ausdruck.seiten())
                    textVon(*blatt, druck);
            }
            QStringList uebersicht;
            for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, teil).getTabelle()) {
                uebersicht << e.Wert;
                ganz += u'\n' + e.Bezeichnung;
            }
            EXPECT_EQ(falschGetrennt(druck, ganz, locale), QStringList()) << druck.join(u'\n').toStdString();
            EXPECT_EQ(falscheTeile(druck), QStringList());
            EXPECT_EQ(falschGetrennt(uebersicht, ganz, locale), QStringList());
            for (int breite = 60; breite <= 80; ++breite) {
                const QStringList zeilen = TQuiranTextausgabe(tools, breite, 0, teil, o).getLines();
                EXPECT_EQ(falschGetrennt(zeilen, ganz, locale), QStringList())
                    << breite << "\n"
                    << zeilen.join(u'\n').toStdString();
                EXPECT_EQ(falscheTeile(zeilen), QStringList()) << breite;
            }
        }
    }
}

// The degassing part's requirement at 60 characters, whose value takes most of the line: the label
// stands whole on its line and the value below it at the line's end, in German and Czech alike.
TEST_F(DokumentSilbentrennung, TheDegassingRequirementKeepsItsLabelWholeAndItsValueBelowIt) {
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 3}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        berechne(NUR_ENTGASUNG);
        const TQuiranTextausgabe bericht(tools, 60, 0, NUR_ENTGASUNG, optionen());
        const QString label = bericht.t(1710, "");
        const QString wert = sprachen->getLocalizedString(757, QString());
        const QStringList zeilen = bericht.getLines();
        SCOPED_TRACE(zeilen.join(u'\n').toStdString());
        ASSERT_GT(wert.size() + label.size() + 1, 60);
        const qsizetype i = zeilen.indexOf(
            QRegularExpression(QStringLiteral("^%1 *$").arg(QRegularExpression::escape(label))));
        ASSERT_GE(i, 0) << label.toStdString();
        QStringList darunter;
        for (qsizetype k = i + 1; k < zeilen.size() && !zeilen.at(k).trimmed().isEmpty(); ++k) {
            EXPECT_FALSE(zeilen.at(k).endsWith(u' ')) << zeilen.at(k).toStdString();
            darunter << zeilen.at(k).trimmed();
        }
        EXPECT_EQ(darunter.join(u' '), wert);
    }
}

// A report with no word wider than its place reads no hyphenation pattern: the widths of the table heads
// and cells are found without asking the patterns for words that fit. Each row makes its report with
// the patterns in a folder of their own, which no reading before has filled; the German geothermal
// report, which parts "Verdampfer-/leistung" at 60 characters, shows that a reading is seen.
TEST_F(DokumentSilbentrennung, AReportWithNoWordWiderThanItsPlaceReadsNoPattern) {
    const QString system = TSilbentrennung::ordner();
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const struct {
        int sprache;
        t_enumProgrammteil teil;
        int breite;
        bool liest;
    } faelle[] = {
        {1, HEIZUNGSANLAGE, 72, false}, {1, KALTWASSERNETZ, 72, false},  {2, HEIZUNGSANLAGE, 72, false},
        {2, KALTWASSERNETZ, 72, false}, {2, ERDWAERMEQUELLE, 72, false}, {3, HEIZUNGSANLAGE, 72, false},
        {3, KALTWASSERNETZ, 72, false}, {3, ERDWAERMEQUELLE, 72, false}, {1, ERDWAERMEQUELLE, 60, true},
    };
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        const QLocale locale = dokumentLocale(sprachen);
        SCOPED_TRACE(locale.name().toStdString() + " " + programmteilInfo(f.teil)->key.toStdString() + " " +
                     std::to_string(f.breite));
        berechne(f.teil);
        QTemporaryDir ordner;
        for (const QString& datei : QDir(system).entryList({QStringLiteral("hyph_*.dic")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(QDir(system).filePath(datei), ordner.filePath(datei)));
        TSilbentrennung::setOrdner(ordner.path());
        const QStringList zeilen = TQuiranTextausgabe(tools, f.breite, 0, f.teil, optionen()).getLines();
        const bool gelesen = TSilbentrennung::gelesen(locale) != nullptr;
        TSilbentrennung::setOrdner(system);
        EXPECT_EQ(gelesen, f.liest) << zeilen.join(u'\n').toStdString();
    }
}

// The English heating plant with a cast-iron boiler and an atmospheric burner: its type takes two lines
// at most in the generators' table at every width from 60 to 80 and with every left margin ("Cast-iron
// boiler/", "atmospheric burner"), where it took three at 60 characters.
TEST_F(DokumentSilbentrennung, TheEnglishCastIronBoilersRowTakesTwoLinesAtMost) {
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(2));
    berechne(HEIZUNGSANLAGE);
    TAusdehnungBerechnung* heizung = tools->getHeizungsanlage();
    ASSERT_NE(heizung, nullptr);
    ASSERT_FALSE(heizung->getErzeuger()->getErzeugerElemente().empty());
    heizung->getErzeuger()->getErzeugerElemente().front()->setNameID(0);
    static const QRegularExpression regel(QStringLiteral("^ *-{20,}$"));
    static const QRegularExpression nummer(QStringLiteral("^ *\\d+ "));
    for (const int rand : {0, 8, 10})
        for (int breite = 60; breite <= 80; ++breite) {
            SCOPED_TRACE(std::to_string(breite) + " / " + std::to_string(rand));
            const QStringList zeilen =
                TQuiranTextausgabe(tools, breite, rand, HEIZUNGSANLAGE, optionen()).getLines();
            const QString ganz = zeilen.join(u'\n');
            ASSERT_TRUE(ganz.contains(QLatin1String("Cast-iron"))) << ganz.toStdString();
            // The generator's row: from its number to the rule below it or the next row.
            qsizetype erste = 0;
            while (erste < zeilen.size() && !zeilen.at(erste).contains(QLatin1String("Cast-iron")))
                ++erste;
            ASSERT_LT(erste, zeilen.size()) << ganz.toStdString();
            qsizetype letzte = erste + 1;
            while (letzte < zeilen.size() && !zeilen.at(letzte).contains(regel) &&
                   !zeilen.at(letzte).contains(nummer) && !zeilen.at(letzte).trimmed().isEmpty())
                ++letzte;
            EXPECT_LE(letzte - erste, 2) << zeilen.mid(erste, letzte - erste).join(u'\n').toStdString();
        }
}

} // namespace
