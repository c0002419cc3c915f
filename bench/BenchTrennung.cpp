/*
 * Compares the program's hyphenation with direct libhyphen calls on one word list, then times the
 * breaking of table cells with more and more joints. The words come from two CSV tables, without
 * duplicates; a copy in the pattern file's character set is made beforehand, so that the library's
 * rounds do not time the conversion. Both ways run in each round, so a machine that changes speed
 * slows both. The dictionary handle must stay open until the last round and is freed after it.
 */
#include "BenchTrennung.h"

#include "database/bench/BenchUmgebung.h"
#include "output/QuiranSilbentrennung.h"
#include "output/QuiranZeilenumbruch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>

#include <hyphen.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The German words of four letters and more of the text table and of the catalogue's texts, read from
// their tables as letters between anything else.
QStringList deutscheWoerter() {
    const QString tabellen = QStringLiteral(QUIRAN_QUELLORDNER "/data/productdb/ARTIKEL_NEU/tabellen/");
    // A run of letters is taken whole and anything else ends it: "Öl-Pumpe" gives only "Pumpe", as
    // "Öl" has just two letters.
    static const QRegularExpression buchstaben(QStringLiteral("[A-Za-zÄÖÜäöüß]{4,}"));
    QSet<QString> woerter;
    for (const char* name : {"dbo_tbl_Uebersetzungen_Original.csv", "tbl_Artikeltexte.csv"}) {
        QFile datei(tabellen + QLatin1String(name));
        // One unreadable table empties the whole list, which ends the case with 1 instead of
        // timing part of the words.
        if (!datei.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(datei.readAll());
        for (auto it = buchstaben.globalMatch(text); it.hasNext();)
            woerter.insert(it.next().captured());
    }
    QStringList res = woerter.values();
    // A QSet has no fixed order, and Qt's hash seed can differ between processes; sorting gives
    // each run the same sequence of look-ups.
    res.sort();
    return res;
}

// Takes the first argument that is a whole number above zero and passes over others: "x 0 30"
// gives 30. Without one, vorgabe applies.
int laeufeAus(int argc, char** argv, int vorgabe) {
    for (int i = 1; i < argc; ++i) {
        bool ok = false;
        const int n = QByteArray(argv[i]).toInt(&ok);
        if (ok && n > 0)
            return n;
    }
    return vorgabe;
}

} // namespace

int benchTrennung(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int laeufe = laeufeAus(argc, argv, 20);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const TSilbentrennung& trennung = TSilbentrennung::fuer(deutsch);
    const QStringList woerter = deutscheWoerter();
    // An empty list must end here also because its size divides the times below.
    if (!trennung.vorhanden() || woerter.isEmpty()) {
        std::fprintf(stderr, "quiran-bench: no German hyphenation patterns or no texts\n");
        return 1;
    }
    HyphenDict* ganz = hnj_hyphen_load(QFile::encodeName(trennung.datei()).constData());
    if (!ganz) {
        std::fprintf(stderr, "quiran-bench: libhyphen cannot read %s\n", qPrintable(trennung.datei()));
        return 1;
    }
    // libhyphen's own look-up takes the word in the file's character set and in small letters.
    QStringEncoder kodierung(ganz->cset);
    QList<QByteArray> kodiert;
    for (const QString& w : woerter) {
        // The encoder converts lazily: assigning to a QByteArray does the work, and only then does
        // hasError() speak for this word.
        const QByteArray b = kodierung.encode(w.toLower());
        if (!kodierung.hasError())
            kodiert << b;
        // Clears the error as well; otherwise one word that the character set lacks would shut out
        // those after it.
        kodierung.resetState();
    }
    QList<double> programm;
    QList<double> bibliothek;
    qsizetype stellen = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        for (const QString& w : woerter)
            stellen += trennung.zerlege(w).stellen.size();
        programm << double(uhr.nsecsElapsed()) / double(woerter.size());
        uhr.restart();
        for (const QByteArray& b : kodiert) {
            // libhyphen wants a buffer five bytes longer than the word.
            QByteArray marken(b.size() + 5, '\0');
            char** rep = nullptr;
            int* pos = nullptr;
            int* cut = nullptr;
            // The library allocates rep, pos and cut itself when a break changes the spelling, so
            // they start as null for each word and are freed by the caller. The twos are the
            // fewest letters left before and after a break, in the word and in parts of a
            // compound.
            hnj_hyphen_hyphenate3(ganz, b.constData(), int(b.size()), marken.data(), nullptr, &rep, &pos,
                                  &cut, 2, 2, 2, 2);
            if (rep) {
                // rep holds one entry per byte of the word; unused ones are null, which free
                // accepts.
                for (qsizetype k = 0; k < b.size(); ++k)
                    std::free(rep[k]);
                std::free(rep);
            }
            std::free(pos);
            std::free(cut);
            stellen += marken.count('1');
        }
        // Divided by its own count, since words that could not be encoded are missing from
        // kodiert.
        bibliothek << double(uhr.nsecsElapsed()) / double(kodiert.size());
    }
    hnj_hyphen_free(ganz);
    const double p = benchMedian(programm);
    const double b = benchMedian(bibliothek);
    std::printf("Looking up %lld German words, %d rounds (medians per word)\n",
                static_cast<long long>(woerter.size()), laeufe);
    std::printf("  program (pieces and exceptions) %8.0f ns\n  libhyphen, whole file            %8.0f ns\n"
                "  ratio                           %8.2f\n",
                p, b, b > 0 ? p / b : 0.0);

    std::printf("Setting a cell of words joined by slashes into lines of 15 characters\n");
    // From 8 words with 7 slashes (55 characters) to 24 words with 23 slashes (167 characters).
    for (const int glieder : {8, 12, 16, 20, 24}) {
        QStringList teile;
        for (int i = 0; i < glieder; ++i)
            teile << QStringLiteral("Wasser");
        const QString zelle = teile.join(QLatin1Char('/'));
        QList<double> ms;
        qsizetype zeilen = 0;
        // A quarter of the rounds, but at least one: 20 give 5, 3 give 1.
        for (int lauf = 0; lauf < qMax(1, laeufe / 4); ++lauf) {
            QElapsedTimer uhr;
            uhr.start();
            zeilen = setzeZelle(zelle, 15, deutsch).size();
            ms << uhr.nsecsElapsed() / 1e6;
            // The build before takes seconds for the longest cells: one round says enough.
            if (ms.constLast() > 500)
                break;
        }
        std::printf("  %2d words, %2lld lines %10.2f ms (median)\n", glieder, static_cast<long long>(zeilen),
                    benchMedian(ms));
    }
    // Keeps the look-ups from being optimized away.
    return stellen < 0 ? 1 : 0;
}
