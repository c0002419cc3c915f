#include "output/QuiranSilbentrennung.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <QtDebug>

#include <hyphen.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <thread>

namespace {

struct t_Vorrat {
    QMutex mutex;
    QString ordner = QStringLiteral("/usr/share/hyphen");
    // By folder and locale name.
    std::map<QString, std::unique_ptr<TSilbentrennung>> muster;
};

// Never destroyed: a reading under way when the program ends must find its store still standing.
t_Vorrat& vorrat() {
    static t_Vorrat* v = new t_Vorrat;
    return *v;
}

// The Debian package that brings a language's patterns.
QString paket(const QLocale& sprache) {
    if (sprache.language() == QLocale::English)
        return sprache.territory() == QLocale::UnitedStates ? QStringLiteral("hyphen-en-us")
                                                            : QStringLiteral("hyphen-en-gb");
    return QStringLiteral("hyphen-") + sprache.name().section(QLatin1Char('_'), 0, 0);
}

// A break the library marks with an odd number behind a character.
bool ungerade(char c) {
    return (c - '0') % 2 != 0;
}

} // namespace

const TSilbentrennung& TSilbentrennung::ausOrdner(const QString& ordner, const QLocale& sprache) {
    t_Vorrat& v = vorrat();
    const QString schluessel = ordner + QLatin1Char('/') + sprache.name();
    auto it = v.muster.find(schluessel);
    if (it == v.muster.end())
        it = v.muster
                 .emplace(schluessel, std::unique_ptr<TSilbentrennung>(new TSilbentrennung(ordner, sprache)))
                 .first;
    return *it->second;
}

const TSilbentrennung& TSilbentrennung::fuer(const QLocale& sprache) {
    t_Vorrat& v = vorrat();
    const QMutexLocker sperre(&v.mutex);
    return ausOrdner(v.ordner, sprache);
}

void TSilbentrennung::ladeImVoraus(const QLocale& sprache) {
    // The German patterns take seconds of processor time to read. A thread of its own, left to run,
    // lets the program close at once meanwhile: a thread of Qt's pool would be waited for on closing.
    // The folder in force now: a reading that starts late must not read a folder set meanwhile.
    const QString ordnerJetzt = ordner();
    std::thread([sprache, ordnerJetzt] {
        try {
            const QMutexLocker sperre(&vorrat().mutex);
            ausOrdner(ordnerJetzt, sprache);
        } catch (const std::exception&) {
            // Patterns that could not be read now are read again when a document needs them.
        }
    }).detach();
}

void TSilbentrennung::setOrdner(const QString& ordner) {
    t_Vorrat& v = vorrat();
    const QMutexLocker sperre(&v.mutex);
    v.ordner = ordner;
}

QString TSilbentrennung::ordner() {
    t_Vorrat& v = vorrat();
    const QMutexLocker sperre(&v.mutex);
    return v.ordner;
}

TSilbentrennung::TSilbentrennung(const QString& ordner, const QLocale& sprache) {
    const QDir dir(ordner);
    const QString name = sprache.name();
    const QStringList kandidaten{QStringLiteral("hyph_%1.dic").arg(name),
                                 QStringLiteral("hyph_%1.dic").arg(name.section(QLatin1Char('_'), 0, 0))};
    pfad = dir.filePath(kandidaten.constFirst());
    for (const QString& k : kandidaten) {
        const QString datei = dir.filePath(k);
        if (!QFileInfo(datei).isFile())
            continue;
        dict = hnj_hyphen_load(QFile::encodeName(datei).constData());
        if (dict) {
            pfad = datei;
            break;
        }
    }
    if (!dict) {
        qWarning().noquote() << QStringLiteral(
                                    "No hyphenation patterns for %1 in %2 (%3, of the package %4): "
                                    "words wider than their place are cut where their line is full.")
                                    .arg(name, ordner, kandidaten.join(QStringLiteral(" or ")),
                                         paket(sprache));
        return;
    }
    utf8 = dict->utf8 != 0;
    if (!utf8) {
        // The character of every byte of the file's character set, turned round.
        QStringDecoder decoder(dict->cset);
        if (!decoder.isValid()) {
            qWarning().noquote() << QStringLiteral("The hyphenation patterns %1 are in %2, which this system "
                                                   "cannot read: words wider than their place are cut where "
                                                   "their line is full.")
                                        .arg(pfad, QString::fromLatin1(dict->cset));
            hnj_hyphen_free(dict);
            dict = nullptr;
            return;
        }
        for (int b = 1; b < 256; ++b) {
            const char byte = char(b);
            const QString zeichen = decoder.decode(QByteArrayView(&byte, 1));
            if (zeichen.size() == 1 && !decoder.hasError())
                bytes.insert(zeichen.at(0).unicode(), byte);
            decoder.resetState();
        }
    }
    links = qMax(2, int(dict->lhmin));
    rechts = qMax(2, int(dict->rhmin));
}

TSilbentrennung::~TSilbentrennung() {
    if (dict)
        hnj_hyphen_free(dict);
}

QList<qsizetype> TSilbentrennung::trennstellen(QStringView wort) const {
    QList<qsizetype> stellen;
    if (!dict)
        return stellen;
    qsizetype i = 0;
    while (i < wort.size()) {
        if (!wort.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype ende = i;
        while (ende < wort.size() && wort.at(ende).isLetter())
            ++ende;
        trenneLauf(wort.mid(i, ende - i), i, stellen);
        i = ende;
    }
    return stellen;
}

void TSilbentrennung::trenneLauf(QStringView lauf, qsizetype beginn, QList<qsizetype>& stellen) const {
    const qsizetype n = lauf.size();
    if (n < links + rechts)
        return;
    // The patterns are written in small letters; a character keeps its place in the word.
    QByteArray bytesDesLaufs;
    if (utf8) {
        QString klein(n, Qt::Uninitialized);
        for (qsizetype k = 0; k < n; ++k)
            klein[k] = lauf.at(k).toLower();
        bytesDesLaufs = klein.toUtf8();
    } else {
        bytesDesLaufs.resize(n);
        for (qsizetype k = 0; k < n; ++k) {
            const auto b = bytes.constFind(lauf.at(k).toLower().unicode());
            if (b == bytes.cend())
                return;
            bytesDesLaufs[k] = *b;
        }
    }
    // The library marks a break behind a character, counted in characters also for UTF-8.
    QByteArray marken(bytesDesLaufs.size() + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int fehler =
        hnj_hyphen_hyphenate3(dict, bytesDesLaufs.constData(), int(bytesDesLaufs.size()), marken.data(),
                              nullptr, &rep, &pos, &cut, links, rechts, links, rechts);
    if (fehler == 0)
        for (qsizetype k = links; k <= n - rechts; ++k)
            // A break that changes the word's letters (the old spelling's "Schiff-fahrt" of "Schiffahrt")
            // is left out.
            if (ungerade(marken.at(k - 1)) && !(rep && rep[k - 1]))
                stellen.append(beginn + k);
    if (rep) {
        for (qsizetype k = 0; k < bytesDesLaufs.size(); ++k)
            std::free(rep[k]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
}
