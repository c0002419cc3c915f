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

#include <algorithm>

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
        // Only a word longer than the line is parted, where the patterns of the language allow it, with
        // a hyphen that marks the cut.
        {"kurz Donaudampfschifffahrt lang", 10, {"kurz", "Donau-", "dampf-", "schiff-", "fahrt lang"}},
        // Words bound together break between them where they do not fit a line together.
        {"a 123456789 b", 10, {"a", "123456789", "b"}},
        // A one-letter preposition starts the line of the word it belongs to.
        {"Jde o vodu v kotli", 9, {"Jde", "o vodu", "v kotli"}},
        {"123456789", 10, {"123456789"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TQuiranTextausgabe::umbrechen(QString::fromUtf8(f.text), f.breite,
                                                QLocale(QLocale::German, QLocale::Germany)),
                  f.zeilen)
            << f.text;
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

// ---- What a reader checks in a report's tables ------------------------------------------------------

// A figure as the report writes it in any language: digits with grouping and decimal separators (the
// Czech group separator is a non-breaking blank), or the dash of a missing value.
const QRegularExpression& zahlMuster() {
    static const QRegularExpression muster(
        QStringLiteral("(?<![^ ])(?:-?\\d(?:[\\d.,\u00a0\u202f]*\\d)?|\u2013)(?![^ ])"));
    return muster;
}

struct t_Fundstelle {
    qsizetype anfang;
    qsizetype ende;
};

QList<t_Fundstelle> zahlenIn(const QString& zeile) {
    QList<t_Fundstelle> res;
    for (const QRegularExpressionMatch& m : zahlMuster().globalMatch(zeile))
        res.append({m.capturedStart(), m.capturedEnd()});
    return res;
}

// The lines of a report without their margin.
QStringList ohneRand(const QStringList& zeilen, int rand) {
    QStringList res;
    for (const QString& z : zeilen)
        res << z.mid(rand);
    return res;
}

// Words cut without a mark: a word of the report that the same report on a line wide enough for every
// text shows only as the start of a longer word. A part may end with a hyphen or slash (the mark of a cut
// or the join of a compound); the part after a cut is the end of its word and passes.
QStringList geschnitteneWoerter(const QStringList& zeilen, const QString& ganz) {
    static const QRegularExpression buchstabe(QStringLiteral("\\p{L}"));
    QStringList res;
    for (const QString& zeile : zeilen)
        for (QString wort : zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            while (!wort.isEmpty() && QStringLiteral("(<").contains(wort.front()))
                wort.remove(0, 1);
            while (!wort.isEmpty() && QStringLiteral(",.;:)>!").contains(wort.back()))
                wort.chop(1);
            if (!wort.contains(buchstabe) || wort.endsWith(QLatin1Char('-')) ||
                wort.endsWith(QLatin1Char('/')))
                continue;
            const QRegularExpression ganzesWort(QRegularExpression::escape(wort) +
                                                QStringLiteral("(?![\\p{L}\\p{N}])"));
            if (!ganz.contains(ganzesWort))
                res << QStringLiteral("\"%1\" in: %2").arg(wort, zeile);
        }
    return res;
}

// What stands out of line in the columns of the report's tables (lines without margin), with the head
// texts in the report's language and the amounts in waehrung.
QStringList spaltenAusserReihe(const TQuiranTextausgabe& bericht, const QStringList& zeilen,
                               const QString& waehrung) {
    QStringList res;
    const auto melde = [&res](const QString& was, const QString& zeile) {
        res << QStringLiteral("%1: %2").arg(was, zeile);
    };
    const int breite = bericht.breite();
    const auto t = [&bericht](int id) { return bericht.t(id, ""); };
    const qsizetype liste =
        zeilen.indexOf(QRegularExpression(QStringLiteral("%1\\s.*").arg(QRegularExpression::escape(t(258)))));

    // The symbols of the data rows start in one column, whatever their labels' lengths.
    QStringList symbole;
    for (const int id :
         {2966, 2968, 728, 780, 783, 785, 790, 791, 792, 793, 794, 795, 797, 798, 801, 802, 804,  805,
          806,  832,  840, 843, 844, 845, 846, 847, 848, 860, 868, 872, 873, 875, 880, 997, 3188, 789})
        symbole << QRegularExpression::escape(t(id));
    const QRegularExpression datenzeile(QStringLiteral("^(?:.*\\S)?\\s+(%1)\\s+(?:-?\\d[\\d.,\u00a0]*|\u2013)"
                                                       "(?: \\S+)?$")
                                            .arg(symbole.join(QLatin1Char('|'))));
    QList<qsizetype> symbolspalten;
    for (qsizetype i = 0; i < (liste < 0 ? zeilen.size() : liste); ++i) {
        const QString z = zeilen.at(i).trimmed().isEmpty() ? QString() : zeilen.at(i);
        if (z.size() != breite || z.back() == QLatin1Char(' '))
            continue;
        // Two labels name their symbol themselves.
        const QRegularExpressionMatch m = datenzeile.match(z);
        if (!m.hasMatch() || z.startsWith(t(879)) || z.startsWith(t(866)))
            continue;
        if (!symbolspalten.isEmpty() && !symbolspalten.contains(m.capturedStart(1)))
            melde(QStringLiteral("a symbol out of its column"), z);
        symbolspalten.append(m.capturedStart(1));
    }

    // Figures of a table end where the heads of their columns end. ab is the first row below the heads,
    // koepfe the heads' end columns, von and bis the columns between which figures are checked.
    const auto rechtsbuendig = [&](qsizetype ab, const QList<qsizetype>& koepfe, qsizetype von, qsizetype bis,
                                   const std::function<bool(const QString&)>& ende, const QString& tabelle) {
        for (qsizetype i = ab; i < zeilen.size() && !ende(zeilen.at(i)); ++i)
            for (const t_Fundstelle& f : zahlenIn(zeilen.at(i)))
                if (f.ende > von && f.anfang < bis && !koepfe.contains(f.ende))
                    melde(QStringLiteral("a figure of the %1 out of its column").arg(tabelle), zeilen.at(i));
    };
    const auto leer = [](const QString& z) { return z.trimmed().isEmpty(); };

    // The heat exchanger: both sides' figures under their heads.
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        const qsizetype primaer = z.indexOf(t(813));
        const qsizetype sekundaer = z.indexOf(t(919));
        if (primaer < 0 || sekundaer < 0 || !z.left(primaer).trimmed().isEmpty())
            continue;
        rechtsbuendig(
            i + 1, {primaer + t(813).size(), sekundaer + t(919).size()}, 0, breite,
            [&](const QString& zeile) { return zeile.startsWith(t(258)); },
            QStringLiteral("heat exchanger's sides"));
    }
    // The generator, chiller and heat-pump tables: figures under their units, down to the total.
    const QString nr = t(2779);
    const QString zeilenkopf = nr.leftJustified(nr.size() + 1) + t(1774);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        if (!z.startsWith(zeilenkopf + u' '))
            continue;
        QList<qsizetype> enden;
        qsizetype von = -1;
        for (const int id : {3097, 3098})
            for (qsizetype p = z.indexOf(t(id)); p >= 0; p = z.indexOf(t(id), p + 1)) {
                enden << p + t(id).size();
                von = von < 0 ? p : qMin(von, p);
            }
        if (enden.isEmpty()) {
            melde(QStringLiteral("a generator table without units"), z);
            continue;
        }
        // The expansion pipe's sizes end where their lengths end in the head.
        const QString laengen = t(3149);
        if (const qsizetype p = z.indexOf(laengen); p >= 0)
            for (const QString& laenge : laengen.split(u' ', Qt::SkipEmptyParts))
                enden << z.indexOf(laenge, p) + laenge.size();
        rechtsbuendig(i + 1, enden, von, *std::max_element(enden.cbegin(), enden.cend()), leer,
                      QStringLiteral("generator table"));
    }
    // The heating surfaces: shares and contents under their heads.
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        const qsizetype anteil = z.indexOf(t(248));
        const qsizetype inhalt = z.indexOf(t(766));
        if (anteil < 0 || inhalt < 0)
            continue;
        rechtsbuendig(
            i + 1, {anteil + t(248).size(), inhalt + t(766).size()}, anteil, breite,
            [&](const QString& zeile) { return !zeile.front().isDigit() && zeile.front() != u' '; },
            QStringLiteral("heating surfaces"));
    }
    // The filling pressures: each pressure starts under its temperature.
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        const QString kopf = QStringLiteral("  ") + t(871);
        if (!zeilen.at(i).startsWith(kopf))
            continue;
        QList<qsizetype> oben;
        QList<qsizetype> unten;
        for (const t_Fundstelle& f : zahlenIn(zeilen.at(i).mid(kopf.size())))
            oben << f.anfang;
        for (const t_Fundstelle& f : zahlenIn(zeilen.at(i + 1).mid(kopf.size())))
            unten << f.anfang;
        if (oben != unten || oben.isEmpty())
            melde(QStringLiteral("filling pressures apart from their temperatures"),
                  zeilen.at(i) + u'\n' + zeilen.at(i + 1));
    }
    // The article list: numbers at the left edge of theirs, quantities and amounts at the right edge of
    // their heads.
    if (liste >= 0) {
        const QString& kopf = zeilen.at(liste);
        const qsizetype menge = kopf.indexOf(t(2936));
        qsizetype preiskopf = liste;
        while (preiskopf < zeilen.size() && !zeilen.at(preiskopf).contains(t(763)))
            ++preiskopf;
        QList<qsizetype> betragsenden;
        if (preiskopf < zeilen.size()) {
            const QString& p = zeilen.at(preiskopf);
            betragsenden << p.indexOf(t(807)) + t(807).size() << p.lastIndexOf(t(763)) + t(763).size();
        }
        qsizetype i = liste + 1;
        while (i < zeilen.size() && !zeilen.at(i).startsWith(u'='))
            ++i;
        for (++i; i < zeilen.size() && !zeilen.at(i).startsWith(u'='); ++i) {
            const QString& z = zeilen.at(i);
            for (const t_Fundstelle& f : zahlenIn(z)) {
                if (f.anfang < menge + t(2936).size() && f.ende > menge && f.ende != menge + t(2936).size())
                    melde(QStringLiteral("a quantity out of its column"), z);
                if (f.anfang < menge && f.anfang != 0)
                    melde(QStringLiteral("an article number out of its column"), z);
            }
            const QRegularExpression betrag(QStringLiteral("(?:\\d[\\d.,\u00a0]*\\d %1|\\.{5,})(?= |$)")
                                                .arg(QRegularExpression::escape(waehrung)));
            for (const QRegularExpressionMatch& b : betrag.globalMatch(z))
                if (!betragsenden.contains(b.capturedEnd()))
                    melde(QStringLiteral("an amount out of its column"), z);
        }
    }
    return res;
}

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

TEST_F(Textausgabe, LinesAreMarginPlusWidthTheArticleListsToo) {
    for (const auto& [breite, rand] : {std::pair{72, 8}, std::pair{60, 0}, std::pair{80, 10}}) {
        const TQuiranTextausgabe bericht(tools, breite, rand, HEIZUNGSANLAGE, optionen(), &quelle);
        for (const QString& zeile : bericht.getLines()) {
            EXPECT_TRUE(zeile.startsWith(QString(rand, QLatin1Char(' ')))) << zeile.toStdString();
            EXPECT_EQ(zeile.size(), breite + rand) << zeile.toStdString();
        }
    }
}

// Every part's report in German, English and Czech, at the narrowest, the usual and the widest line,
// with prices, every text of the articles and the heat exchanger's tender text among them: every line
// has the margin in front and stays within the width, and no unit starts a line apart from its value;
// every column of every table keeps its figures in line (symbols, the heat exchanger's sides, generators,
// heating surfaces, filling pressures, article numbers, quantities and amounts), and no word is cut
// without a mark.
TEST_F(Textausgabe, EveryColumnStaysInLineAndNoWordIsCutOrUnitLeftAloneInAnyPartWidthOrLanguage) {
    t_QuiranInputDatanormArtikel wt;
    wt.Artikelnummer = QStringLiteral("8906005");
    wt.Menge = 1;
    for (const double wert : {152.4, 70.0, 50.0, 35.0, 60.0, 4.37, 6.55, 12.3, 10.5, 15.0})
        wt.Vorgaben << TQuiranDatabaseAccess::vorgabe(wert);
    for (TFesteArtikelliste* liste : listen)
        liste->liste.append({{wt, testArtikel("6811600", 1234)}, ABSICHERUNG_SYSTEM_NETZ, 0});
    t_AusdruckOptionen o = optionen();
    o.kurztext = o.langtext = o.dimensionstext = true;
    o.bezeichnung = QStringLiteral("Rechenzentrum Kaltwassernetz Nord mit Rückkühlung, zweiter Bauabschnitt "
                                   "Ost und Erweiterung der Technikzentrale");
    QString waehrung;
    tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
        // On a line that every text fits, each word stands whole.
        QMap<t_enumProgrammteil, QString> ganz;
        for (const t_enumProgrammteil teil : TEILE)
            ganz[teil] = TQuiranTextausgabe(tools, 400, 0, teil, o, &quelle).text();
        for (const auto& [breite, rand] : {std::pair{60, 0}, std::pair{72, 8}, std::pair{80, 10}}) {
            for (const t_enumProgrammteil teil : TEILE) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                                 .arg(s->getSprache().sprachbezeichnung, QLatin1String(dateiname(teil)))
                                 .arg(breite)
                                 .toStdString());
                const TQuiranTextausgabe bericht(tools, breite, rand, teil, o, &quelle);
                const QStringList zeilen = ohneRand(bericht.getLines(), rand);
                EXPECT_EQ(spaltenAusserReihe(bericht, zeilen, waehrung), QStringList())
                    << sichtbar(bericht).toStdString();
                EXPECT_EQ(geschnitteneWoerter(zeilen, ganz.value(teil)), QStringList())
                    << sichtbar(bericht).toStdString();
                QStringList einheiten{QStringLiteral("mm"),  QStringLiteral("kg"),   QStringLiteral("kW"),
                                      QStringLiteral("°C"),  QStringLiteral("m³/h"), QStringLiteral("bar"),
                                      QStringLiteral("kPa"), QStringLiteral("%"),    QStringLiteral("EUR"),
                                      QStringLiteral("mWS")};
                for (const int id : {291, 2309, 2307, 615, 2304, 743, 2846, 784, 769, 10433, 777, 749, 750,
                                     751, 752, 753, 768})
                    einheiten << bericht.t(id, "");
                const QString alle = sichtbar(bericht);
                for (const QString& zeile : bericht.getLines()) {
                    EXPECT_EQ(zeile.size(), breite + rand) << "too wide:\n" << alle.toStdString();
                    EXPECT_TRUE(zeile.startsWith(QString(rand, QLatin1Char(' ')))) << zeile.toStdString();
                    QString erstes = zeile.trimmed().section(QLatin1Char(' '), 0, 0);
                    if (erstes.startsWith(QLatin1Char('(')) && erstes.endsWith(QLatin1Char(')')))
                        erstes = erstes.mid(1, erstes.size() - 2);
                    EXPECT_FALSE(einheiten.contains(erstes))
                        << "a unit alone: " << zeile.toStdString() << "\n"
                        << alle.toStdString();
                }
            }
        }
    }
}

// The heads of the generator, chiller and heat-pump tables in German, English and Czech at the narrowest,
// the usual and the widest line: a head breaks between its words (or behind the slash of a compound), a
// column is widened from what the line leaves before a word of its head is parted, and the head of the
// rows ("Nr. Typ") stands whole. Only where the words of all heads cannot stand side by side is one parted.
TEST_F(Textausgabe, TheHeadsOfTheGeneratorTablesPartNoWordWhereTheLineLeavesRoom) {
    const struct {
        t_enumProgrammteil teil;
        int titel;
        bool verdampfer;
    } teile[] = {{HEIZUNGSANLAGE, 1475, false}, {KALTWASSERNETZ, 565, false}, {ERDWAERMEQUELLE, 3358, true}};
    // The words of a head that a line break may not part.
    const auto woerter = [](const QString& kopf) {
        QStringList res;
        QString wort;
        for (const QChar c : kopf + QLatin1Char(' ')) {
            if (!c.isSpace())
                wort += c;
            if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-')) {
                if (!wort.isEmpty())
                    res << wort;
                wort.clear();
            }
        }
        return res;
    };
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    for (const int sprache : {1, 2, 3}) {
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
        for (const int breite : {60, 72, 80}) {
            for (const auto& f : teile) {
                const TQuiranTextausgabe bericht(tools, breite, 0, f.teil, optionen(), &quelle);
                SCOPED_TRACE(QStringLiteral("%1, %2, %3\n%4")
                                 .arg(s->getSprache().sprachbezeichnung, QLatin1String(dateiname(f.teil)))
                                 .arg(breite)
                                 .arg(sichtbar(bericht))
                                 .toStdString());
                const QString nr = bericht.t(2779, "No.");
                const QString zeilenkopf = nr.leftJustified(nr.size() + 1) + bericht.t(1774, "Type");
                const QStringList zeilen = bericht.getLines();
                qsizetype einheiten = 0;
                while (einheiten < zeilen.size() && !zeilen.at(einheiten).startsWith(zeilenkopf + u' '))
                    ++einheiten;
                ASSERT_LT(einheiten, zeilen.size());
                QStringList kopf;
                for (qsizetype i = einheiten - 1; i >= 0 && !zeilen.at(i).trimmed().isEmpty(); --i)
                    kopf.prepend(zeilen.at(i));
                ASSERT_FALSE(kopf.isEmpty());
                QStringList koepfe{bericht.t(f.titel, ""), bericht.t(1448, "Output")};
                if (f.verdampfer)
                    koepfe << bericht.t(3356, "Verdampferleistung");
                koepfe << bericht.t(1409, "Water content") << bericht.t(740, "Expansion pipe");
                QStringList geteilt;
                for (const QString& k : koepfe)
                    for (const QString& wort : woerter(k))
                        if (std::none_of(kopf.cbegin(), kopf.cend(),
                                         [&wort](const QString& z) { return z.contains(wort); }))
                            geteilt << wort;
                // German at 60 characters: the heat pumps' heads need 71 characters side by side, and the
                // generators' heads leave the types too little room for two lines
                // ("Nieder-/temperaturkessel"), so that heads part at their joints.
                QStringList erwartet;
                if (sprache == 1 && breite == 60 && f.teil == HEIZUNGSANLAGE)
                    erwartet = {QStringLiteral("Ausdehnungsleitung")};
                if (sprache == 1 && breite == 60 && f.verdampfer)
                    erwartet = {QStringLiteral("Verdampferleistung"), QStringLiteral("Wasserinhalt"),
                                QStringLiteral("Ausdehnungsleitung")};
                EXPECT_EQ(geteilt, erwartet);
                // The generators' types wrap between their words in their column; only a word longer
                // than the room the heads' words leave is parted.
                QStringList typen;
                if (f.teil == HEIZUNGSANLAGE)
                    for (const t_AusgabeErzeugerdaten& e : quelle.heizung->erzeugerDaten)
                        typen << e.typ;
                else if (f.teil == KALTWASSERNETZ)
                    for (const t_AusgabeErzeugerdaten& e : quelle.kw->erzeugerDaten)
                        typen << e.typ;
                else
                    for (const TRecAusgabeWaermepumpen& p : quelle.ewq->erzeugerDaten)
                        typen << p.typ;
                QStringList zeilenDerTabelle;
                for (qsizetype i = einheiten + 1; i < zeilen.size() && !zeilen.at(i).trimmed().isEmpty(); ++i)
                    zeilenDerTabelle << zeilen.at(i);
                QStringList typGeteilt;
                for (const QString& typ : typen)
                    for (const QString& wort : woerter(typ))
                        if (zeilenDerTabelle.filter(wort).isEmpty())
                            typGeteilt << wort;
                typGeteilt.removeDuplicates();
                // Beside the heads' words at 60 characters there is no room for its 22 letters.
                const QStringList zuLang = breite == 60 && f.teil == HEIZUNGSANLAGE
                                               ? QStringList{QStringLiteral("Niedertemperaturkessel")}
                                               : QStringList{};
                EXPECT_EQ(typGeteilt, zuLang);
            }
        }
    }
}

// In every part's report at every width from 60 to 80, in German, English and Czech, the heads of a
// generator, chiller or heat-pump table take two lines at most, the head of the rows and the total one
// each, and a generator whose type is one word two lines at most.
TEST_F(Textausgabe, NoTableHeadOrOneWordTypeTakesMoreThanTwoLinesAtAnyWidth) {
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    int tabellen = 0;
    for (const int sprache : {1, 2, 3}) {
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
        for (const t_enumProgrammteil teil : TEILE)
            for (int breite = 60; breite <= 80; ++breite) {
                const TQuiranTextausgabe bericht(tools, breite, 0, teil, optionen(), &quelle);
                SCOPED_TRACE(QStringLiteral("%1, %2, %3\n%4")
                                 .arg(s->getSprache().sprachbezeichnung, QLatin1String(dateiname(teil)))
                                 .arg(breite)
                                 .arg(sichtbar(bericht))
                                 .toStdString());
                const QString nr = bericht.t(2779, "No.");
                const QString zeilenkopf = nr.leftJustified(nr.size() + 1) + bericht.t(1774, "Type") + u' ';
                const QStringList zeilen = bericht.getLines();
                const QString regel(breite, QLatin1Char('-'));
                QStringList typen;
                if (teil == HEIZUNGSANLAGE)
                    for (const t_AusgabeErzeugerdaten& e : quelle.heizung->erzeugerDaten)
                        typen << e.typ;
                else if (teil == KALTWASSERNETZ)
                    for (const t_AusgabeErzeugerdaten& e : quelle.kw->erzeugerDaten)
                        typen << e.typ;
                else if (teil == ERDWAERMEQUELLE)
                    for (const TRecAusgabeWaermepumpen& p : quelle.ewq->erzeugerDaten)
                        typen << p.typ;
                for (qsizetype z = 0; z < zeilen.size(); ++z) {
                    if (!zeilen.at(z).startsWith(zeilenkopf))
                        continue;
                    ++tabellen;
                    qsizetype kopf = 0;
                    while (z - kopf - 1 >= 0 && !zeilen.at(z - kopf - 1).trimmed().isEmpty())
                        ++kopf;
                    EXPECT_LE(kopf, 2);
                    EXPECT_EQ(zeilen.value(z + 1), regel);
                    // The generators' rows up to the second rule, each starting with its number.
                    qsizetype zeile = z + 2;
                    while (zeile < zeilen.size() && zeilen.at(zeile) != regel) {
                        qsizetype hoehe = 1;
                        while (zeile + hoehe < zeilen.size() && zeilen.at(zeile + hoehe) != regel &&
                               !zeilen.at(zeile + hoehe).front().isDigit())
                            ++hoehe;
                        const int nummer = zeilen.at(zeile).section(u' ', 0, 0).toInt();
                        const QString typ = typen.value(nummer - 1);
                        if (hoehe > 2 && !typ.contains(u' '))
                            ADD_FAILURE() << typ.toStdString() << " takes " << hoehe << " lines";
                        zeile += hoehe;
                    }
                }
            }
    }
    EXPECT_GE(tabellen, 3 * 3 * 21);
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

// The report's header names the project's person in charge as the printout's header does, in each
// language.
TEST_F(Textausgabe, TheHeaderNamesThePersonInChargeAsThePrintoutDoes) {
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    for (const auto& [sprache, label] :
         {std::pair{1, "Sachbearbeiter:"}, std::pair{2, "Person in charge:"}, std::pair{3, "Zpracovatel:"}}) {
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
        SCOPED_TRACE(label);
        const TQuiranTextausgabe bericht(tools, 72, 8, HEIZUNGSANLAGE, optionen(), &quelle);
        const QString zeile = bericht.getLines().filter(QStringLiteral("Meier")).value(0);
        EXPECT_EQ(zeile.simplified(), QStringLiteral("%1 Meier").arg(QString::fromUtf8(label)));
        const TAusdruckXML druck(tools, HEIZUNGSANLAGE, false, optionen(), &quelle);
        EXPECT_EQ(druck.Content().header.sachbearbeiter.translation, QString::fromUtf8(label));
    }
}

// A project title longer than the line goes on under its first line's value, not under the label, and
// keeps every word; a word longer than the value's column is cut where it fills one, each cut marked.
TEST_F(Textausgabe, ALongProjectTitleContinuesUnderItsValue) {
    const QString titel =
        QStringLiteral("Rechenzentrum Kaltwassernetz Nord mit Rückkühlung, zweiter Bauabschnitt "
                       "Ost und Erweiterung der Technikzentrale");
    const QString wort(50, QLatin1Char('W'));
    for (const auto& [breite, wert] : {std::pair{60, titel}, std::pair{80, titel}, std::pair{60, wort}}) {
        SCOPED_TRACE(breite);
        t_AusdruckOptionen o = optionen();
        o.bezeichnung = wert;
        const TQuiranTextausgabe bericht(tools, breite, 4, AUSWAHL, o, &quelle);
        const QStringList z = bericht.getLines();
        const QString label = QStringLiteral("Projektbezeichnung: ");
        const qsizetype erste = z.indexOf(z.filter(label).value(0));
        ASSERT_GT(erste, 0);
        EXPECT_TRUE(z.at(erste).startsWith(QStringLiteral("    ") + label)) << z.at(erste).toStdString();
        QStringList teile{z.at(erste).mid(4 + label.size()).trimmed()};
        qsizetype i = erste + 1;
        for (; !z.at(i).contains(QStringLiteral("Sachbearbeiter:")); ++i) {
            EXPECT_EQ(z.at(i).left(4 + label.size()).trimmed(), QString()) << z.at(i).toStdString();
            EXPECT_NE(z.at(i).at(4 + label.size()), QLatin1Char(' ')) << z.at(i).toStdString();
            EXPECT_EQ(z.at(i).size(), breite + 4);
            teile << z.at(i).trimmed();
        }
        EXPECT_GE(i - erste, 2);
        if (wert == wort) {
            for (qsizetype j = 0; j + 1 < teile.size(); ++j) {
                EXPECT_TRUE(teile.at(j).endsWith(QLatin1Char('-'))) << teile.at(j).toStdString();
                teile[j].chop(1);
            }
        }
        EXPECT_EQ(teile.join(wert == wort ? QString() : QStringLiteral(" ")), wert);
    }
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
    // The longer label goes on in the next line, so that its symbol stands in the symbols' column and
    // its value at the right edge; the word too long for the column is cut with a mark.
    EXPECT_EQ(z[1],
              lang.left(54) + QStringLiteral("- pe") + QStringLiteral("2,5 bar(ü)").rightJustified(72 - 58));
    EXPECT_EQ(z[2], lang.left(6).leftJustified(72));
    EXPECT_EQ(z[3], QStringLiteral("ohne Symbol ") + QStringLiteral("1").rightJustified(72 - 12));
    EXPECT_EQ(z[4], QStringLiteral("erste").leftJustified(55) + QStringLiteral(" n") +
                        QStringLiteral("5 %").rightJustified(72 - 57));
    EXPECT_EQ(z[5], QStringLiteral("zweite").leftJustified(72));
    EXPECT_EQ(z[6], QString(72, QLatin1Char(' ')));
}

// The article list fills the line and no more: the text column takes what the number, quantity and price
// columns leave. Where that is at least 30 characters the prices stand beside the text's first row (at 80
// characters), else on a line of their own below the article's text, in their columns at the line's end
// (at 72).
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
    QString waehrung;
    const double preis = tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QString rand(8, QLatin1Char(' '));
    for (const auto& [breite, daneben] : {std::pair{80, true}, std::pair{72, false}}) {
        SCOPED_TRACE(breite);
        const TQuiranTextausgabe mit(tools, breite, 8, WASSERERWAERMER, o, &quelle);
        const QStringList m = zeilenAb(mit, QStringLiteral("Artikel-Nr"));
        ASSERT_GE(m.size(), 8);
        for (const QString& z : m)
            EXPECT_EQ(z.size(), breite + 8) << z.toStdString();
        // Number, quantity and text with 33 characters, then price and total (ten and twelve wide).
        const QString kopf = QStringLiteral("Artikel-Nr   Menge   Artikeltext");
        EXPECT_TRUE(m[0].startsWith(rand + kopf)) << m[0].toStdString();
        const QString preiskoepfe = QStringLiteral("       Preis   Gesamtpreis");
        if (daneben) {
            EXPECT_EQ(m[0], rand + kopf + QString(33 - 11, QLatin1Char(' ')) + preiskoepfe);
        } else {
            EXPECT_EQ(m[0].trimmed(), kopf);
            EXPECT_EQ(m[1], rand + preiskoepfe.rightJustified(breite));
        }
        const qsizetype regel = daneben ? 1 : 2;
        EXPECT_EQ(m[regel], rand + QString(breite, QLatin1Char('=')));
        // A catalogue article with its number, quantity, short texts, price and total with the currency:
        // beside its text or on the first line below it that has prices.
        const qsizetype artikel = m.indexOf(m.filter(QStringLiteral(" 6811600 ")).value(0));
        ASSERT_GT(artikel, regel);
        // The number at its column's left edge, the quantity at its right edge.
        EXPECT_TRUE(m[artikel].mid(8).startsWith(QStringLiteral("6811600          3   Jorvasen 1 ")))
            << m[artikel].toStdString();
        qsizetype preise = artikel;
        while (preise < m.size() && !m.at(preise).contains(waehrung))
            ++preise;
        ASSERT_LT(preise, m.size());
        EXPECT_EQ(preise, daneben ? artikel : artikel + 2);
        EXPECT_TRUE(m[preise].contains(zahlAnzeige(preis, 2, de) + QStringLiteral(" ") + waehrung))
            << m[preise].toStdString();
        EXPECT_TRUE(m[preise].contains(zahlAnzeige(3 * preis, 2, de) + QStringLiteral(" ") + waehrung));
        if (!daneben) {
            EXPECT_EQ(m[preise].left(breite + 8 - 26).trimmed(), QString()) << m[preise].toStdString();
        }
        // A coded article of the catalogue keeps its number and price; a placeholder shows dots instead.
        const qsizetype codiert = m.indexOf(m.filter(QStringLiteral("Flanschkappenventil")).value(0));
        ASSERT_GT(codiert, 0);
        EXPECT_TRUE(m[codiert].contains(QStringLiteral("FKDN65"))) << m[codiert].toStdString();
        EXPECT_TRUE(m[daneben ? codiert : codiert + 1].contains(QStringLiteral("268,00 EUR")));
        const QString platzhalter = m.filter(QStringLiteral(".........")).value(0);
        EXPECT_TRUE(platzhalter.contains(QStringLiteral(".........  ...........")) &&
                    !m.join(QLatin1Char('\n')).contains(QStringLiteral("PLATZHALTER")))
            << platzhalter.toStdString();
        EXPECT_FALSE(m.filter(QStringLiteral("F R E M D P R O D U K T")).isEmpty());
        // The dots of the placeholder fill the price columns exactly: every amount ends at their right
        // edge, the widest ones too, so that the amounts stand in line and none pushes the cells behind it
        // out of their columns.
        QList<std::pair<qsizetype, qsizetype>> spalten;
        for (const QRegularExpressionMatch& p :
             QRegularExpression(QStringLiteral("\\.+")).globalMatch(platzhalter))
            spalten.append({p.capturedStart(), p.capturedEnd()});
        ASSERT_EQ(spalten.size(), 2) << platzhalter.toStdString();
        EXPECT_EQ(spalten[1].second, breite + 8);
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
                EXPECT_TRUE(betraege[i].first >= spalten[i].first && betraege[i].second == spalten[i].second)
                    << z.toStdString();
        }
        EXPECT_GE(betragszeilen, 3);
    }

    o.preise = false;
    const TQuiranTextausgabe ohne(tools, 72, 8, WASSERERWAERMER, o, &quelle);
    const QStringList k = zeilenAb(ohne, QStringLiteral("Artikel-Nr"));
    ASSERT_GE(k.size(), 2);
    EXPECT_EQ(k[0].trimmed(), QStringLiteral("Artikel-Nr   Menge   Artikeltext"));
    EXPECT_EQ(k[0].size(), 80);
    EXPECT_EQ(k[1].mid(8), QString(72, QLatin1Char('=')));
    EXPECT_TRUE(ohne.getLines().filter(QStringLiteral("EUR")).isEmpty());
}

TEST(Textumbruch, TheArticleTextColumnBreaksLongLinesBetweenValuesWithTheirUnits) {
    struct Fall {
        QStringList zeilen;
        int breite;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{"kurz", ""}, 10, {"kurz", ""}},
        {{"eins zwei drei vier"}, 10, {"eins zwei", "drei vier"}},
        // Only a word longer than the column is parted, where the patterns allow it, with a mark.
        {{"Donaudampfschifffahrt kurz"}, 10, {"Donau-", "dampf-", "schiff-", "fahrt kurz"}},
        // An indented line keeps its indent on its first row where the first piece fits beside it; a
        // value keeps its unit.
        {{"    Höhe:    1400 mm und mehr"}, 18, {"    Höhe: 1400 mm", "und mehr"}},
        {{"    Höhe:    1400 mm und mehr"}, 16, {"Höhe: 1400 mm", "und mehr"}},
        {{"Enthärtungseinheit Jorvasen 1 mit Wasserzähler."},
         40,
         {"Enthärtungseinheit Jorvasen 1 mit", "Wasserzähler."}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(
            TQuiranTextausgabe::textspalte(f.zeilen, f.breite, QLocale(QLocale::German, QLocale::Germany)),
            f.erwartet)
            << f.zeilen.join('|').toStdString();
}

// A long article text continues in rows of the text column: the prices beside its first row stand in
// their columns, right after the 33 characters that an 80-character line leaves the text column.
TEST_F(Textausgabe, ALongArticleTextContinuesInItsColumnAndThePricesStandInTheirs) {
    t_AusdruckOptionen o = optionen();
    o.kurztext = o.dimensionstext = false;
    o.langtext = true;
    const TQuiranTextausgabe bericht(tools, 80, 8, WASSERERWAERMER, o, &quelle);
    const QStringList z = bericht.getLines();
    const qsizetype kopf = z.indexOf(z.filter(QStringLiteral("Artikeltext")).value(0));
    ASSERT_GE(kopf, 0);
    const qsizetype text = z.at(kopf).indexOf(QStringLiteral("Artikeltext"));
    const qsizetype preis = text + 33 + 2;
    const qsizetype zeile = z.indexOf(z.filter(QStringLiteral(" 6811600 ")).value(0));
    ASSERT_GT(zeile, kopf);
    const QString erste = z.at(zeile);
    EXPECT_EQ(erste.mid(text, 33).trimmed(), QStringLiteral("Enthärtungseinheit Jorvasen 1 mit"));
    EXPECT_EQ(z.at(zeile + 1).mid(text).trimmed(), QStringLiteral("Wasserzähler."));
    EXPECT_EQ(z.at(zeile + 1).left(text).trimmed(), QString());
    QString waehrung;
    const double einzel = tools->getDBAccess()->getArtikelPreis(QStringLiteral("6811600"), waehrung);
    const QString betrag =
        zahlAnzeige(einzel, 2, QLocale(QLocale::German, QLocale::Germany)) + QStringLiteral(" ") + waehrung;
    EXPECT_EQ(erste.mid(text + 33, 2), QStringLiteral("  ")) << erste.toStdString();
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

// The geothermal source's report lists what its vessel is sized for, as its printout and its short
// overview do: a table of the extraction systems with their total, then the other content, the
// installation's, the heat pumps' and the total content.
TEST_F(Textausgabe, TheGeothermalReportListsItsExtractionSystemsAndItsContentsUpToTheTotal) {
    quelle.ewq->verbraucherDaten = {{QStringLiteral("Erdsonde DN 32"), 400, 216},
                                    {QStringLiteral("Flächenkollektor"), 1250, 150}};
    quelle.ewq->verbraucherGesamt = {QString(), 1650, 366};
    quelle.ewq->sonstiges = 20;
    quelle.ewq->anlageninhalt = 386;
    quelle.ewq->gesamtinhalt = 404;
    for (const auto& [breite, rand] : {std::pair{72, 8}, std::pair{60, 0}}) {
        SCOPED_TRACE(breite);
        const TQuiranTextausgabe bericht(tools, breite, rand, ERDWAERMEQUELLE, optionen(), &quelle);
        QStringList zeilen;
        bool regeln = false;
        for (const QString& z : bericht.getLines()) {
            // The rules set the systems apart from the heads and from the total.
            if (z.trimmed() == QString(breite, QLatin1Char('-'))) {
                zeilen << QStringLiteral("---");
                regeln = true;
            } else if (!z.trimmed().isEmpty()) {
                zeilen << z.simplified();
            }
        }
        ASSERT_TRUE(regeln);
        const QStringList erwartet{QStringLiteral("Gewinnungssysteme Rohrlänge Wasserinhalt"),
                                   QStringLiteral("Nr. Typ (in m) (in Liter)"),
                                   QStringLiteral("---"),
                                   QStringLiteral("1 Erdsonde DN 32 400 216"),
                                   QStringLiteral("2 Flächenkollektor 1.250 150"),
                                   QStringLiteral("---"),
                                   QStringLiteral("Gesamt: 1.650 366"),
                                   QStringLiteral("Sonstiges 20"),
                                   QStringLiteral("Anlageninhalt 386"),
                                   QStringLiteral("Wärmepumpeninhalte 18"),
                                   QStringLiteral("Gesamtinhalt 404"),
                                   QStringLiteral("Gewählte Wasservorlage Vv 0,5 %")};
        const qsizetype i = zeilen.indexOf(erwartet.constFirst());
        ASSERT_GE(i, 0) << sichtbar(bericht).toStdString();
        EXPECT_EQ(zeilen.mid(i, erwartet.size()), erwartet) << sichtbar(bericht).toStdString();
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
    // A blank line, the header with three remark lines, six blank lines, the list's heading with the
    // prices' heads below it and its rule, the closing lines.
    EXPECT_EQ(z.size(), 1 + 7 + 6 + 3 + 3);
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
