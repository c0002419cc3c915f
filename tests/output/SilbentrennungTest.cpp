// Where the documents part a German word, checked against a list of the long words of the program's
// texts and catalogue whose breaks were checked by hand; and how the patterns are read: never on the GUI
// thread of a program with a reader, each file under a lock of its own, and never past the reader's end.

#include "ProduktdbGenerator.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/QuiranSilbentrennung.h"
#include "output/QuiranTrennausnahmen.h"
#include "output/QuiranZeilenumbruch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <hyphen.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <mutex>
#include <random>
#include <thread>

namespace {

const QLocale DEUTSCH(QLocale::German, QLocale::Germany);
const QLocale ENGLISCH(QLocale::English, QLocale::UnitedKingdom);
const QLocale TSCHECHISCH(QLocale::Czech, QLocale::CzechRepublic);

// A word as the hand-checked list writes it: "=" at a joint of a compound, "-" at another place where
// a line may end.
struct t_Geprueft {
    QString geschrieben;
    QString wort;
    QSet<qsizetype> erlaubt;
    QList<qsizetype> fugen;
};

t_Geprueft geprueft(const QString& geschrieben) {
    t_Geprueft g{geschrieben, {}, {}, {}};
    for (const QChar c : geschrieben) {
        if (c == QLatin1Char('-') || c == QLatin1Char('=')) {
            g.erlaubt.insert(g.wort.size());
            if (c == QLatin1Char('='))
                g.fugen.append(g.wort.size());
        } else {
            g.wort += c;
        }
    }
    return g;
}

// What the patterns with their exceptions do wrong with the word: places the list does not allow,
// joints (with two letters on either side) they leave out or tell as ordinary breaks, and places they
// take for joints that are none. Empty when nothing.
QString fehler(const t_Geprueft& g, const TSilbentrennung& trennung) {
    const t_Trennung t = trennung.zerlege(g.wort);
    QStringList falsch;
    for (const qsizetype s : t.stellen)
        if (!g.erlaubt.contains(s))
            falsch << g.wort.left(s) + QLatin1Char('|');
    QStringList fehlend;
    for (const qsizetype f : g.fugen)
        if (f >= 2 && f <= g.wort.size() - 2 && !t.fugen.contains(f))
            fehlend << g.wort.left(f) + QLatin1Char('|');
    QStringList keineFuge;
    for (const qsizetype f : t.fugen)
        if (!g.fugen.contains(f))
            keineFuge << g.wort.left(f) + QLatin1Char('|');
    if (falsch.isEmpty() && fehlend.isEmpty() && keineFuge.isEmpty())
        return QString();
    return QStringLiteral("%1: parted at %2, not at its joint %3, a joint taken at %4")
        .arg(g.geschrieben, falsch.join(QLatin1Char(' ')), fehlend.join(QLatin1Char(' ')),
             keineFuge.join(QLatin1Char(' ')));
}

// The words of a hand-checked list: trennstellen_de.txt holds the words of twelve letters and more,
// trennstellen_de_kurz.txt those of six to eleven.
QList<t_Geprueft> handgeprueft(const char* name = "trennstellen_de.txt") {
    QFile datei(QStringLiteral(QUIRAN_GOLDEN_ORDNER "/") + QLatin1String(name));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QList<t_Geprueft> res;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'))) {
        const QString w = zeile.trimmed();
        if (!w.isEmpty() && !w.startsWith(QLatin1Char('#')))
            res.append(geprueft(w));
    }
    return res;
}

// The German words of twelve letters and more (or of mindestens to hoechstens) in the program's text
// table and in the German and Swiss texts of its catalogue.
QSet<QString> langeWoerter(int mindestens = 12, int hoechstens = 0) {
    const QString tabellen = QStringLiteral(QUIRAN_QUELLORDNER "/data/productdb/ARTIKEL_NEU/tabellen/");
    const auto zeilen = [&](const char* name) {
        QFile datei(tabellen + QLatin1String(name));
        return datei.open(QIODevice::ReadOnly) ? leseCsv(QString::fromUtf8(datei.readAll()))
                                               : QList<TCsvZeile>{};
    };
    static const QRegularExpression buchstaben(QStringLiteral("[A-Za-zÄÖÜäöüß]+"));
    QSet<QString> res;
    const auto nimm = [&](const QString& text) {
        for (auto it = buchstaben.globalMatch(text); it.hasNext();) {
            const QString wort = it.next().captured();
            if (wort.size() >= mindestens && (hoechstens == 0 || wort.size() <= hoechstens))
                res.insert(wort);
        }
    };
    const QList<TCsvZeile> texte = zeilen("dbo_tbl_Uebersetzungen_Original.csv");
    for (qsizetype i = 1; i < texte.size(); ++i)
        nimm(texte.at(i).value(1).text);
    const QList<TCsvZeile> artikel = zeilen("tbl_Artikeltexte.csv");
    for (qsizetype i = 1; i < artikel.size(); ++i) {
        const TCsvZeile& z = artikel.at(i);
        if (z.value(1).text == QLatin1String("D") || z.value(1).text == QLatin1String("CH"))
            for (int spalte : {2, 3, 4})
                nimm(z.value(spalte).text);
    }
    return res;
}

// The words of four letters and more in the program's text table in a language ("D", "EN", "CZ") and,
// for German, in its catalogue.
QSet<QString> woerterDerTexte(const QString& sprache) {
    const QString tabellen = QStringLiteral(QUIRAN_QUELLORDNER "/data/productdb/ARTIKEL_NEU/tabellen/");
    const auto zeilen = [&](const char* name) {
        QFile datei(tabellen + QLatin1String(name));
        return datei.open(QIODevice::ReadOnly) ? leseCsv(QString::fromUtf8(datei.readAll()))
                                               : QList<TCsvZeile>{};
    };
    static const QRegularExpression buchstaben(QStringLiteral("\\p{L}{4,}"));
    QSet<QString> res;
    const auto nimm = [&](const QString& text) {
        for (auto it = buchstaben.globalMatch(text); it.hasNext();)
            res.insert(it.next().captured());
    };
    if (sprache == QLatin1String("D")) {
        const QList<TCsvZeile> texte = zeilen("dbo_tbl_Uebersetzungen_Original.csv");
        for (qsizetype i = 1; i < texte.size(); ++i)
            nimm(texte.at(i).value(1).text);
        const QList<TCsvZeile> artikel = zeilen("tbl_Artikeltexte.csv");
        for (qsizetype i = 1; i < artikel.size(); ++i)
            for (int spalte : {2, 3, 4})
                nimm(artikel.at(i).value(spalte).text);
    } else {
        const QList<TCsvZeile> texte = zeilen("dbo_tbl_Uebersetzungen_Sprachen.csv");
        for (qsizetype i = 1; i < texte.size(); ++i)
            if (texte.at(i).value(2).text == sprache)
                nimm(texte.at(i).value(3).text);
    }
    return res;
}

// Runs f on a thread of its own and tells whether it ended within a minute: a call that waits for a
// held reading would not.
bool endetOhneWarten(const std::function<void()>& f) {
    std::packaged_task<void()> aufgabe(f);
    std::future<void> ende = aufgabe.get_future();
    std::thread(std::move(aufgabe)).detach();
    return ende.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
}

// Lets the event loop run until bedingung holds, at most a minute.
bool warteBis(const std::function<bool()>& bedingung) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

// A folder of made-up pattern files that tests point the patterns to: a break before every "b" in
// German, before every "c" in English, before every "d" in Czech.
class TMusterordner {
public:
    TMusterordner() : vorher(TSilbentrennung::ordner()) {
        for (const auto& [name, muster] :
             {std::pair{"hyph_de.dic", "1b"}, {"hyph_en.dic", "1c"}, {"hyph_cs.dic", "1d"}}) {
            QFile datei(ordner.filePath(QLatin1String(name)));
            if (datei.open(QIODevice::WriteOnly))
                datei.write(QByteArray("ISO8859-1\n") + muster + '\n');
        }
        TSilbentrennung::setOrdner(ordner.path());
    }
    ~TMusterordner() { TSilbentrennung::setOrdner(vorher); }
    QString pfad() const { return ordner.path(); }

private:
    QTemporaryDir ordner;
    QString vorher;
};

// Holds the reading of the pattern files whose name holds a text until it is let go.
class THalt {
public:
    explicit THalt(QString wen) : wen(std::move(wen)) {}
    ~THalt() { lassLos(); }
    void operator()(const QString& datei) {
        if (!datei.contains(wen))
            return;
        std::unique_lock<std::mutex> sperre(mutex);
        gehalten = true;
        frei.wait(sperre, [this] { return losgelassen; });
    }
    bool haeltGerade() {
        const std::lock_guard<std::mutex> sperre(mutex);
        return gehalten;
    }
    void lassLos() {
        {
            const std::lock_guard<std::mutex> sperre(mutex);
            losgelassen = true;
        }
        frei.notify_all();
    }

private:
    QString wen;
    std::mutex mutex;
    std::condition_variable frei;
    bool gehalten = false;
    bool losgelassen = false;
};

} // namespace

// Every long word of the texts and catalogue is parted only where the hand-checked list allows it, and
// can be parted at each of its joints: where the patterns get a word wrong, the list of exceptions mends
// it ("Druckhaltes-tation", "Schnel-lentlüfter", "Sprührohren-tgasung", "Stillstand-stemperatur").
TEST(Silbentrennung, TheLongWordsOfTheTextsArePartedOnlyWhereTheHandCheckedListAllowsAndAtEveryJoint) {
    const TSilbentrennung& trennung = TSilbentrennung::fuer(DEUTSCH);
    ASSERT_TRUE(trennung.vorhanden()) << trennung.datei().toStdString();
    const QList<t_Geprueft> liste = handgeprueft();
    ASSERT_GT(liste.size(), 400);
    for (const t_Geprueft& g : liste) {
        const QString f = fehler(g, trennung);
        EXPECT_TRUE(f.isEmpty()) << f.toStdString();
    }
}

// A new long word in the texts or the catalogue is checked by hand before it goes into a document.
TEST(Silbentrennung, EveryLongGermanWordOfTheTextsIsInTheHandCheckedList) {
    QSet<QString> gelistet;
    for (const t_Geprueft& g : handgeprueft())
        gelistet.insert(g.wort);
    const QSet<QString> woerter = langeWoerter();
    ASSERT_GT(woerter.size(), 400);
    for (const QString& w : woerter)
        EXPECT_TRUE(gelistet.contains(w)) << w.toStdString()
                                          << ": add it to tests/output/golden/trennstellen_de.txt with its "
                                             "places checked by hand, and to the exceptions where the "
                                             "patterns get it wrong";
}

// Every German word of six to eleven letters that the program can print is parted only where a list of
// their breaks checked by hand allows it, and keeps every place of the patterns that the list allows: a
// listed word counts as a member only where the word parts there ("während" is no "währ" and "end",
// "passende" no "pass" and "ende"), and a listed word with an ending keeps the patterns' places in its
// last syllable ("Stel-len", "Leis-tun-gen", "Prei-se").
TEST(Silbentrennung, TheShorterWordsOfTheTextsArePartedOnlyWhereTheHandCheckedListAllowsAndLoseNoPlace) {
    const TSilbentrennung& trennung = TSilbentrennung::fuer(DEUTSCH);
    ASSERT_TRUE(trennung.vorhanden()) << trennung.datei().toStdString();
    const QList<t_Geprueft> liste = handgeprueft("trennstellen_de_kurz.txt");
    ASSERT_GT(liste.size(), 800);
    int stellen = 0;
    for (const t_Geprueft& g : liste + handgeprueft()) {
        const QString f = fehler(g, trennung);
        EXPECT_TRUE(f.isEmpty()) << f.toStdString();
        const QList<qsizetype> gegeben = trennung.trennstellen(g.wort);
        stellen += int(gegeben.size());
        QStringList verloren;
        for (const qsizetype k : trennung.musterstellen(g.wort))
            if (g.erlaubt.contains(k) && !gegeben.contains(k) && !g.fugen.contains(k - 1) &&
                !g.fugen.contains(k + 1))
                verloren << g.wort.left(k) + QLatin1Char('|');
        EXPECT_TRUE(verloren.isEmpty()) << g.geschrieben.toStdString() << ": the patterns' places "
                                        << verloren.join(QLatin1Char(' ')).toStdString() << " are lost";
    }
    EXPECT_GT(stellen, 2000);
}

// A new word of six to eleven letters in the texts or the catalogue is checked by hand before it goes
// into a document.
TEST(Silbentrennung, EveryGermanWordOfSixToElevenLettersOfTheTextsIsInTheHandCheckedList) {
    QSet<QString> gelistet;
    for (const t_Geprueft& g : handgeprueft("trennstellen_de_kurz.txt"))
        gelistet.insert(g.wort);
    const QSet<QString> woerter = langeWoerter(6, 11);
    ASSERT_GT(woerter.size(), 800);
    QStringList fehlend;
    for (const QString& w : woerter)
        if (!gelistet.contains(w))
            fehlend << w;
    fehlend.sort();
    EXPECT_TRUE(fehlend.isEmpty()) << fehlend.join(QLatin1Char(' ')).toStdString()
                                   << ": add them to tests/output/golden/trennstellen_de_kurz.txt with their "
                                      "places checked by hand, and to the exceptions where the patterns get "
                                      "them wrong";
}

// Common words that hold a listed word without being made of it, and listed words with an ending, set
// into narrow lines: each line ends where the word parts.
TEST(Silbentrennung, WordsThatHoldAListedWordAreSetIntoNarrowLinesWhereTheyPart) {
    const TSilbentrennung& trennung = TSilbentrennung::fuer(DEUTSCH);
    ASSERT_TRUE(trennung.vorhanden());
    const struct {
        const char* wort;
        int breite;
        QStringList zeilen;
    } faelle[] = {
        {"während", 5, {"wäh-", "rend"}},       {"passende", 6, {"pas-", "sende"}},
        {"passende", 7, {"passen-", "de"}},     {"fehlenden", 5, {"feh-", "len-", "den"}},
        {"folgende", 7, {"folgen-", "de"}},     {"nirgends", 6, {"nir-", "gends"}},
        {"Istinhalt", 7, {"Ist-", "inhalt"}},   {"Istinhalt", 5, {"Ist-", "in-", "halt"}},
        {"Stellen", 5, {"Stel-", "len"}},       {"Leistungen", 8, {"Leistun-", "gen"}},
        {"Leistungen", 6, {"Leis-", "tungen"}}, {"Lösungen", 6, {"Lösun-", "gen"}},
    };
    for (const auto& f : faelle) {
        const QString wort = QString::fromUtf8(f.wort);
        EXPECT_EQ(setzeZeilen(wort, f.breite, DEUTSCH), f.zeilen)
            << f.wort << " / " << f.breite << ": "
            << setzeZeilen(wort, f.breite, DEUTSCH).join(u'|').toStdString();
    }
}

// A listed word inside a longer compound keeps its breaks, its start is a joint, and a place of the
// patterns one letter before it goes; the rest of the compound is parted by the patterns. Words of no
// text of ours, in the list's notation.
TEST(Silbentrennung, AListedWordInsideALongerCompoundIsPartedAsListedAndMarksItsJoint) {
    const TSilbentrennung& trennung = TSilbentrennung::fuer(DEUTSCH);
    ASSERT_TRUE(trennung.vorhanden());
    for (const char* geschrieben : {"Kom-pakt=druck=hal-te=sta-ti-o-nen", "Au-to-ma-tik=schnell=ent-lüf-ter",
                                    "So-lar=still=stands=tem-pe-ra-tu-ren", "Brauch=was-ser=er-wär-mer",
                                    "Heiz=kreis=ver-tei-ler=in-halt", "Kes-sel=druck=er-hö-hungs=pum-pe",
                                    "Rück=spül=sprüh=rohr=ent-ga-sung", "Was-ser=er-wär-mer=tem-pe-ra-tur"}) {
        const QString f = fehler(geprueft(QString::fromUtf8(geschrieben)), trennung);
        EXPECT_TRUE(f.isEmpty()) << f.toStdString();
    }
    // A listed word inside a word it is no member of ("inhalt" in "Reinhaltung") is passed over.
    const struct {
        const char* wort;
        QList<qsizetype> stellen;
        QList<qsizetype> fugen;
    } keineGlieder[] = {
        {"Reinhaltung", {4, 7}, {4}},
        {"Kleinhaltung", {5, 8}, {5}},
    };
    for (const auto& f : keineGlieder) {
        const t_Trennung t = trennung.zerlege(QString::fromUtf8(f.wort));
        EXPECT_EQ(t.stellen, f.stellen) << f.wort;
        EXPECT_EQ(t.fugen, f.fugen) << f.wort;
    }
    // English has no exceptions; German in every country and Czech have.
    EXPECT_TRUE(trennausnahmen(ENGLISCH).woerter.isEmpty());
    EXPECT_FALSE(trennausnahmen(TSCHECHISCH).woerter.isEmpty());
    EXPECT_FALSE(trennausnahmen(QLocale(QLocale::German, QLocale::Switzerland)).woerter.isEmpty());
}

// The patterns, read by libhyphen in pieces so that a reading can stop between them, part every word of
// the texts and catalogue in each language exactly where the library parts it with the whole file read at
// once.
TEST(Silbentrennung, ThePatternsReadInPiecesPartAsTheWholeFileReadAtOnce) {
    for (const auto& [sprache, kuerzel, datei] : {std::tuple{DEUTSCH, "D", "hyph_de_DE.dic"},
                                                  {ENGLISCH, "EN", "hyph_en_GB.dic"},
                                                  {TSCHECHISCH, "CZ", "hyph_cs_CZ.dic"}}) {
        const TSilbentrennung& stuecke = TSilbentrennung::fuer(sprache);
        ASSERT_TRUE(stuecke.vorhanden()) << datei;
        HyphenDict* ganz = hnj_hyphen_load(QFile::encodeName(stuecke.datei()).constData());
        ASSERT_NE(ganz, nullptr) << datei;
        QStringEncoder kodierung(ganz->cset);
        ASSERT_TRUE(kodierung.isValid()) << ganz->cset;
        const int links = qMax(2, int(ganz->lhmin));
        const int rechts = qMax(2, int(ganz->rhmin));
        const QSet<QString> woerter = woerterDerTexte(QLatin1String(kuerzel));
        EXPECT_GT(woerter.size(), 500) << datei;
        int verglichen = 0;
        for (const QString& wort : woerter) {
            const QByteArray bytes = kodierung.encode(wort.toLower());
            if (kodierung.hasError() || bytes.size() != wort.size()) {
                kodierung.resetState();
                continue;
            }
            QByteArray marken(bytes.size() + 5, '\0');
            char** rep = nullptr;
            int* pos = nullptr;
            int* cut = nullptr;
            hnj_hyphen_hyphenate3(ganz, bytes.constData(), int(bytes.size()), marken.data(), nullptr, &rep,
                                  &pos, &cut, links, rechts, links, rechts);
            QList<qsizetype> erwartet;
            for (qsizetype k = links; k <= wort.size() - rechts; ++k)
                if ((marken.at(k - 1) - '0') % 2 != 0 && !(rep && rep[k - 1]))
                    erwartet.append(k);
            if (rep) {
                for (qsizetype k = 0; k < bytes.size(); ++k)
                    std::free(rep[k]);
                std::free(rep);
            }
            std::free(pos);
            std::free(cut);
            if (wort.size() < links + rechts)
                erwartet.clear();
            EXPECT_EQ(stuecke.musterstellen(wort), erwartet) << wort.toStdString();
            ++verglichen;
        }
        EXPECT_GT(verglichen, 500) << datei;
        hnj_hyphen_free(ganz);
    }
}

// Set into lines of 9 to 16 characters, no long word of the texts ends a line at a later syllable where
// one of its joints (as the hand-checked list has them) would have fitted.
TEST(Silbentrennung, NoLineEndsPastAJointThatWouldHaveFitted) {
    int schnitte = 0;
    QStringList vorbei;
    for (const t_Geprueft& g : handgeprueft())
        for (int breite = 9; breite <= 16; ++breite) {
            const QStringList zeilen = setzeZeilen(g.wort, breite, DEUTSCH);
            qsizetype vorn = 0;
            for (qsizetype z = 0; z + 1 < zeilen.size(); ++z) {
                const qsizetype laenge =
                    zeilen.at(z).size() - (zeilen.at(z).endsWith(QLatin1Char('-')) ? 1 : 0);
                const qsizetype schnitt = vorn + laenge;
                ++schnitte;
                // A joint behind the cut's start and before the cut that fits beside its hyphen.
                for (const qsizetype f : g.fugen)
                    if (f > vorn && f < schnitt && f - vorn + 1 <= breite && !g.fugen.contains(schnitt)) {
                        vorbei
                            << QStringLiteral("%1 / %2: %3").arg(g.wort).arg(breite).arg(zeilen.join(u'|'));
                        break;
                    }
                vorn = schnitt;
            }
        }
    EXPECT_GT(schnitte, 3000);
    EXPECT_TRUE(vorbei.isEmpty()) << vorbei.size() << " of " << schnitte << " breaks, among them "
                                  << vorbei.mid(0, 20).join(QLatin1String("; ")).toStdString();
}

// The document of one language is made while another language's patterns are read: the German reading
// is held on the reader's thread, under the German file's lock; a German document on the GUI thread waits
// under its veil without holding the window up, an English one is made meanwhile, and documents on other
// threads read Czech or find English without waiting; only a German one waits. Let go, the German reading
// ends and the waiting document is made, its veil gone.
TEST(Trennmusterleser, ADocumentInOneLanguageNeverWaitsForTheReadingOfAnother) {
    const TMusterordner ordner;
    THalt halt(QStringLiteral("hyph_de"));
    TTrennmusterLeser leser([&](const QString& datei) { halt(datei); });
    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();

    QStringList deutsch;
    QStringList englisch;
    EXPECT_FALSE(
        bereiteDokumentVor(&fenster, [&] { deutsch = setzeZeilen(QStringLiteral("abababab"), 5, DEUTSCH); }));
    EXPECT_TRUE(deutsch.isEmpty());
    EXPECT_NE(fenster.findChild<TDokumentVorbereitung*>(), nullptr);
    ASSERT_TRUE(warteBis([&] { return halt.haeltGerade(); }));

    EXPECT_FALSE(bereiteDokumentVor(
        &fenster, [&] { englisch = setzeZeilen(QStringLiteral("acacacac"), 5, ENGLISCH); }));
    EXPECT_TRUE(warteBis([&] { return !englisch.isEmpty(); }));
    EXPECT_EQ(englisch, (QStringList{"aca-", "cacac"}));
    EXPECT_TRUE(deutsch.isEmpty());
    // Outside a preparation the GUI thread cuts a word whose patterns are not read, and waits for nothing.
    EXPECT_EQ(setzeZeilen(QStringLiteral("abababab"), 5, DEUTSCH), (QStringList{"abab-", "abab"}));

    QStringList tschechisch;
    EXPECT_TRUE(
        endetOhneWarten([&] { tschechisch = setzeZeilen(QStringLiteral("adadadad"), 5, TSCHECHISCH); }));
    EXPECT_EQ(tschechisch, (QStringList{"ada-", "dadad"}));
    std::future<const TSilbentrennung*> deutschAnderswo =
        std::async(std::launch::async, [] { return &TSilbentrennung::fuer(DEUTSCH); });
    EXPECT_EQ(deutschAnderswo.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);

    halt.lassLos();
    EXPECT_TRUE(warteBis([&] { return !deutsch.isEmpty(); }));
    EXPECT_EQ(deutsch, (QStringList{"aba-", "babab"}));
    EXPECT_EQ(fenster.findChild<TDokumentVorbereitung*>(), nullptr);
    // One reading for both.
    EXPECT_EQ(deutschAnderswo.get(), TSilbentrennung::gelesen(DEUTSCH));
}

// A page that goes while its document waits takes the document along: its veil goes at once, and the
// reading's end makes nothing.
TEST(Trennmusterleser, ADocumentOfAPageThatGoesWhileItWaitsIsNotMade) {
    const TMusterordner ordner;
    THalt halt(QStringLiteral("hyph_de"));
    TTrennmusterLeser leser([&](const QString& datei) { halt(datei); });
    QWidget fenster;
    auto* seite = new QWidget(&fenster);
    fenster.show();
    bool gemacht = false;
    EXPECT_FALSE(bereiteDokumentVor(seite, [&] {
        setzeZeilen(QStringLiteral("abababab"), 5, DEUTSCH);
        gemacht = true;
    }));
    EXPECT_NE(fenster.findChild<TDokumentVorbereitung*>(), nullptr);
    delete seite;
    EXPECT_EQ(fenster.findChild<TDokumentVorbereitung*>(), nullptr);
    halt.lassLos();
    ASSERT_TRUE(warteBis([] { return TSilbentrennung::gelesen(DEUTSCH) != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(gemacht);
}

// While a document waits under its veil, the window's own buttons (close, minimize) stay above it and take
// the click, so that closing the window is never lost; the rest of the window lies under the veil.
TEST(Trennmusterleser, TheWindowsOwnButtonsStayAboveTheVeilOfAWaitingDocument) {
    const TMusterordner ordner;
    THalt halt(QStringLiteral("hyph_de"));
    TTrennmusterLeser leser([&](const QString& datei) { halt(datei); });
    QWidget fenster;
    fenster.resize(400, 300);
    auto* schliessen = new QWidget(&fenster);
    schliessen->setGeometry(350, 0, 48, 20);
    schliessen->setProperty(FENSTERKNOPF, true);
    auto* seite = new QWidget(&fenster);
    seite->setGeometry(0, 20, 400, 280);
    fenster.show();
    EXPECT_FALSE(bereiteDokumentVor(seite, [] { setzeZeilen(QStringLiteral("abababab"), 5, DEUTSCH); }));
    auto* schleier = fenster.findChild<TDokumentVorbereitung*>();
    ASSERT_NE(schleier, nullptr);
    EXPECT_EQ(fenster.childAt(schliessen->geometry().center()), schliessen);
    EXPECT_EQ(fenster.childAt(seite->geometry().center()), schleier);
    halt.lassLos();
    EXPECT_TRUE(warteBis([&] { return fenster.findChild<TDokumentVorbereitung*>() == nullptr; }));
}

// Closing the program while the German patterns are read stops the reading and waits for its thread, at
// any moment of the reading, start after start: the patterns are then either read whole or not kept at
// all, and a later document reads them whole.
TEST(Trennmusterleser, TheReadersEndStopsAReadingUnderWayAndKeepsNothingHalfRead) {
    const QString vorher = TSilbentrennung::ordner();
    const QString system = QDir(vorher).filePath(QStringLiteral("hyph_de_DE.dic"));
    ASSERT_TRUE(QFile::exists(system));
    const QList<qsizetype> entgasungsanlage{3, 5, 10, 12, 14};
    std::mt19937 zufall(90);
    std::vector<std::unique_ptr<QTemporaryDir>> ordner;
    bool abgebrochen = false;
    for (int start = 0; start < 10; ++start) {
        ordner.push_back(std::make_unique<QTemporaryDir>());
        ASSERT_TRUE(QFile::copy(system, ordner.back()->filePath(QStringLiteral("hyph_de_DE.dic"))));
        TSilbentrennung::setOrdner(ordner.back()->path());
        {
            TTrennmusterLeser leser;
            leser.lies(DEUTSCH);
            std::this_thread::sleep_for(std::chrono::milliseconds(zufall() % 400));
        }
        if (const TSilbentrennung* t = TSilbentrennung::gelesen(DEUTSCH))
            EXPECT_EQ(t->trennstellen(u"Entgasungsanlage"), entgasungsanlage) << start;
        else
            abgebrochen = true;
    }
    EXPECT_TRUE(abgebrochen);
    // The last folder's patterns, read again by a document.
    EXPECT_EQ(TSilbentrennung::fuer(DEUTSCH).trennstellen(u"Entgasungsanlage"), entgasungsanlage);
    TSilbentrennung::setOrdner(vorher);
}

// The reader's end stops a reading before its next piece: a reading held after one of its pieces until
// the end has begun reads no piece more and keeps nothing, start after start, however idle or busy the
// machine, since what is counted is the pieces, not the time.
TEST(Trennmusterleser, AReadingReadsNoPieceAfterTheReadersEndHasBegun) {
    const QString vorher = TSilbentrennung::ordner();
    const QString system = QDir(vorher).filePath(QStringLiteral("hyph_de_DE.dic"));
    ASSERT_TRUE(QFile::exists(system));
    for (int start = 0; start < 6; ++start) {
        SCOPED_TRACE(start);
        QTemporaryDir ordner;
        ASSERT_TRUE(QFile::copy(system, ordner.filePath(QStringLiteral("hyph_de_DE.dic"))));
        TSilbentrennung::setOrdner(ordner.path());
        // Held after this piece; the German file has some dozens.
        const int halt = 1 + 3 * start;
        std::atomic<bool> gehalten{false};
        std::atomic<int> danach{0};
        std::atomic<TTrennmusterLeser*> leserSelbst{nullptr};
        {
            TTrennmusterLeser leser({}, [&](int stueck) {
                if (gehalten) {
                    ++danach;
                    return;
                }
                if (stueck != halt)
                    return;
                gehalten = true;
                while (!leserSelbst.load()->endet())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            leserSelbst = &leser;
            leser.lies(DEUTSCH);
            const auto bis = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!gehalten && std::chrono::steady_clock::now() < bis)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(gehalten);
        }
        EXPECT_EQ(danach, 0);
        EXPECT_EQ(TSilbentrennung::gelesen(DEUTSCH), nullptr);
    }
    TSilbentrennung::setOrdner(vorher);
}

const char* const SCHLIESSEN_NACH = "QUIRAN_SCHLIESSEN_NACH_MS";

// The other side of the test below; it runs only as a program of its own, which ends as the program
// does: its reader stands before its window, a German document waits under its veil for the patterns as
// the output page's documents do, and the window is closed the given milliseconds later, which ends the
// event loop; then the window goes and the reader's end stops the reading. It prints the moment of the
// close (on the system's monotonic clock, which the test below reads too) and whether the patterns were
// read by then.
TEST(Trennmusterleser, DISABLED_EinProgrammSchliesstWaehrendDesLesens) {
    const QByteArray nach = qgetenv(SCHLIESSEN_NACH);
    ASSERT_FALSE(nach.isEmpty()) << "runs only as the program of another test";
    TTrennmusterLeser leser;
    QWidget fenster;
    fenster.resize(400, 300);
    fenster.show();
    EXPECT_FALSE(
        bereiteDokumentVor(&fenster, [] { setzeZeilen(QStringLiteral("Druckhaltestation"), 8, DEUTSCH); }));
    QTimer::singleShot(nach.toInt(), &fenster, [&fenster] {
        const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
        std::printf(
            "GESCHLOSSEN %lld %d\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(jetzt).count()),
            TSilbentrennung::gelesen(DEUTSCH) ? 1 : 0);
        std::fflush(stdout);
        fenster.close();
    });
    QApplication::exec();
}

// A program closed while it reads the German patterns ends its process soon after, cleanly, start after
// start at moments spread over the reading: the reader's end stops the reading before its next piece.
// Read whole, the German compound level kept the library busy for seconds where nothing could stop it;
// the bound is one that only such a wait breaks, not a measure of speed.
TEST(Trennmusterleser, AProgramClosedDuringAReadingEndsSoonAfterStartAfterStart) {
    ASSERT_TRUE(QFile::exists(QDir(TSilbentrennung::ordner()).filePath(QStringLiteral("hyph_de_DE.dic"))));
    const std::chrono::milliseconds frist(QUIRAN_SCHLUSSFRIST_MS);
    int waehrendDesLesens = 0;
    for (int start = 0; start < 10; ++start) {
        SCOPED_TRACE(start);
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QString::fromLatin1(SCHLIESSEN_NACH), QString::number(start * 40));
        programm.setProcessEnvironment(umgebung);
        programm.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=Trennmusterleser.DISABLED_EinProgrammSchliesstWaehrendDesLesens"),
             QStringLiteral("--gtest_also_run_disabled_tests")});
        QByteArray ausgabe;
        while (!ausgabe.contains("GESCHLOSSEN") && programm.waitForReadyRead(120000))
            ausgabe += programm.readAllStandardOutput();
        const bool beendet = programm.waitForFinished(120000);
        const auto ende = std::chrono::steady_clock::now().time_since_epoch();
        ausgabe += programm.readAllStandardOutput();
        const QString fehler = QString::fromLocal8Bit(programm.readAllStandardError());
        if (!beendet) {
            programm.kill();
            programm.waitForFinished();
        }
        ASSERT_TRUE(beendet) << ausgabe.constData() << fehler.toStdString();
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << fehler.toStdString();
        EXPECT_EQ(programm.exitCode(), 0) << ausgabe.constData() << fehler.toStdString();
        EXPECT_FALSE(fehler.contains(QLatin1String("QThread")) || fehler.contains(QLatin1String("terminate")))
            << fehler.toStdString();
        const qsizetype zeile = ausgabe.indexOf("GESCHLOSSEN ");
        ASSERT_GE(zeile, 0) << ausgabe.constData();
        const QList<QByteArray> felder = ausgabe.mid(zeile).split('\n').constFirst().split(' ');
        ASSERT_EQ(felder.size(), 3) << ausgabe.constData();
        const std::chrono::microseconds geschlossen(felder.at(1).toLongLong());
        EXPECT_LT(ende - geschlossen, frist);
        if (felder.at(2) == "0")
            ++waehrendDesLesens;
    }
    // The first start closes at once, before the patterns can have been read, on any machine.
    EXPECT_GE(waehrendDesLesens, 1);
}
