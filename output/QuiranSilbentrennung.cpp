#include "output/QuiranSilbentrennung.h"

#include "output/QuiranTrennausnahmen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <QtDebug>

#include <hyphen.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

// One pattern file: read once, by whichever thread comes first, under a lock of its own.
struct t_Trennmusterdatei {
    // The file found, or empty; and the first file looked for, which a missing file's message names.
    QString gefunden;
    QString gesucht;
    QString ordner;
    // The language that first asked, for the message of a missing file.
    QLocale sprache;
    // Held while the file is read.
    QMutex lesen;
    std::atomic<const TSilbentrennung*> fertig{nullptr};
    std::unique_ptr<TSilbentrennung> besitz;
    // A thread of the reader is on its way to read it (guarded by the store's mutex).
    bool imHintergrund = false;
};

namespace {

struct t_Vorrat {
    // Guards the folder and the two maps; never held while a file is read.
    QMutex mutex;
    QString ordner = QStringLiteral("/usr/share/hyphen");
    // By the file's canonical path, or by folder and locale where no file was found.
    std::map<QString, std::unique_ptr<t_Trennmusterdatei>> dateien;
    // By folder and locale name.
    QHash<QString, t_Trennmusterdatei*> sprachen;
};

// Never destroyed: patterns handed out stay valid while anything still runs at the program's end.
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

// The pattern file of sprache in the folder in force.
t_Trennmusterdatei& eintrag(const QLocale& sprache) {
    t_Vorrat& v = vorrat();
    const QMutexLocker sperre(&v.mutex);
    const QString name = sprache.name();
    const QString schluessel = v.ordner + QLatin1Char('/') + name;
    if (t_Trennmusterdatei* d = v.sprachen.value(schluessel))
        return *d;
    const QDir dir(v.ordner);
    const QStringList kandidaten{QStringLiteral("hyph_%1.dic").arg(name),
                                 QStringLiteral("hyph_%1.dic").arg(name.section(QLatin1Char('_'), 0, 0))};
    QString gefunden;
    for (const QString& k : kandidaten)
        if (QFileInfo(dir.filePath(k)).isFile()) {
            gefunden = dir.filePath(k);
            break;
        }
    const QString datei = gefunden.isEmpty() ? schluessel : QFileInfo(gefunden).canonicalFilePath();
    std::unique_ptr<t_Trennmusterdatei>& d = v.dateien[datei];
    if (!d) {
        d = std::make_unique<t_Trennmusterdatei>();
        d->gefunden = gefunden;
        d->gesucht = dir.filePath(kandidaten.constFirst());
        d->ordner = v.ordner;
        d->sprache = sprache;
    }
    v.sprachen.insert(schluessel, d.get());
    return *d;
}

// A break the library marks with an odd number behind a character.
bool ungerade(char c) {
    return (c - '0') % 2 != 0;
}

// The pattern file as libhyphen reads it, block by block, ending early once abbruch is set.
struct t_Lesestrom {
    std::FILE* datei = nullptr;
    const std::atomic<bool>* abbruch = nullptr;
    bool abgebrochen = false;
};

ssize_t liesBlock(void* strom, char* puffer, size_t groesse) {
    auto* s = static_cast<t_Lesestrom*>(strom);
    if (s->abbruch && s->abbruch->load(std::memory_order_relaxed)) {
        s->abgebrochen = true;
        return 0;
    }
    return ssize_t(std::fread(puffer, 1, groesse, s->datei));
}

// The patterns of the file, or nullptr where it cannot be read or abbruch ended the reading.
_HyphenDict* ladeMuster(const QString& datei, const std::atomic<bool>* abbruch, bool& abgebrochen) {
    t_Lesestrom strom{std::fopen(QFile::encodeName(datei).constData(), "r"), abbruch};
    if (!strom.datei)
        return nullptr;
    _HyphenDict* dict = nullptr;
    if (std::FILE* f =
            fopencookie(&strom, "r", cookie_io_functions_t{&liesBlock, nullptr, nullptr, nullptr})) {
        dict = hnj_hyphen_load_file(f);
        std::fclose(f);
    }
    std::fclose(strom.datei);
    abgebrochen = strom.abgebrochen;
    if (dict && abgebrochen) {
        hnj_hyphen_free(dict);
        dict = nullptr;
    }
    return dict;
}

// The reader of the thread it was made on.
thread_local TTrennmusterLeser* leserDiesesThreads = nullptr;
thread_local int bedarfTiefe = 0;

} // namespace

const TSilbentrennung& TSilbentrennung::fuer(const QLocale& sprache) {
    return *lies(eintrag(sprache), nullptr, {});
}

const TSilbentrennung* TSilbentrennung::gelesen(const QLocale& sprache) {
    return eintrag(sprache).fertig.load(std::memory_order_acquire);
}

const TSilbentrennung* TSilbentrennung::fuerDokument(const QLocale& sprache) {
    TTrennmusterLeser* leser = leserDiesesThreads;
    if (!leser)
        return &fuer(sprache);
    if (const TSilbentrennung* t = gelesen(sprache))
        return t;
    leser->lies(sprache);
    if (TTrennmusterBedarf::aktiv())
        throw t_TrennmusterAusstehend{sprache};
    return nullptr;
}

const TSilbentrennung* TSilbentrennung::lies(t_Trennmusterdatei& d, const std::atomic<bool>* abbruch,
                                             const std::function<void(const QString&)>& vorDemLesen) {
    if (const TSilbentrennung* t = d.fertig.load(std::memory_order_acquire))
        return t;
    const QMutexLocker sperre(&d.lesen);
    if (const TSilbentrennung* t = d.fertig.load(std::memory_order_acquire))
        return t;
    if (vorDemLesen)
        vorDemLesen(d.gefunden.isEmpty() ? d.gesucht : d.gefunden);
    std::unique_ptr<TSilbentrennung> t = leseDatei(d, abbruch);
    if (!t)
        return nullptr;
    d.besitz = std::move(t);
    d.fertig.store(d.besitz.get(), std::memory_order_release);
    return d.besitz.get();
}

std::unique_ptr<TSilbentrennung> TSilbentrennung::leseDatei(const t_Trennmusterdatei& d,
                                                            const std::atomic<bool>* abbruch) {
    std::unique_ptr<TSilbentrennung> t(new TSilbentrennung);
    t->pfad = d.gesucht;
    bool abgebrochen = false;
    if (!d.gefunden.isEmpty()) {
        t->dict = ladeMuster(d.gefunden, abbruch, abgebrochen);
        if (abgebrochen)
            return nullptr;
        if (t->dict)
            t->pfad = d.gefunden;
    }
    if (!t->dict) {
        const QString name = d.sprache.name();
        qWarning().noquote() << QStringLiteral(
                                    "No hyphenation patterns for %1 in %2 (%3, of the package %4): "
                                    "words wider than their place are cut where their line is full.")
                                    .arg(name, d.ordner,
                                         QStringLiteral("hyph_%1.dic or hyph_%2.dic")
                                             .arg(name, name.section(QLatin1Char('_'), 0, 0)),
                                         paket(d.sprache));
        return t;
    }
    t->utf8 = t->dict->utf8 != 0;
    if (!t->utf8) {
        // The character of every byte of the file's character set, turned round.
        QStringDecoder decoder(t->dict->cset);
        if (!decoder.isValid()) {
            qWarning().noquote() << QStringLiteral("The hyphenation patterns %1 are in %2, which this system "
                                                   "cannot read: words wider than their place are cut where "
                                                   "their line is full.")
                                        .arg(t->pfad, QString::fromLatin1(t->dict->cset));
            hnj_hyphen_free(t->dict);
            t->dict = nullptr;
            return t;
        }
        for (int b = 1; b < 256; ++b) {
            const char byte = char(b);
            const QString zeichen = decoder.decode(QByteArrayView(&byte, 1));
            if (zeichen.size() == 1 && !decoder.hasError())
                t->bytes.insert(zeichen.at(0).unicode(), byte);
            decoder.resetState();
        }
    }
    t->links = qMax(2, int(t->dict->lhmin));
    t->rechts = qMax(2, int(t->dict->rhmin));
    t->ausnahmen = &trennausnahmen(d.sprache);
    return t;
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
    QString klein(n, Qt::Uninitialized);
    for (qsizetype k = 0; k < n; ++k)
        klein[k] = lauf.at(k).toLower();
    QByteArray bytesDesLaufs;
    if (utf8) {
        bytesDesLaufs = klein.toUtf8();
    } else {
        bytesDesLaufs.resize(n);
        for (qsizetype k = 0; k < n; ++k) {
            const auto b = bytes.constFind(klein.at(k).unicode());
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
    QList<qsizetype> muster;
    if (fehler == 0)
        for (qsizetype k = links; k <= n - rechts; ++k)
            // A break that changes the word's letters (the old spelling's "Schiff-fahrt" of "Schiffahrt")
            // is left out.
            if (ungerade(marken.at(k - 1)) && !(rep && rep[k - 1]))
                muster.append(k);
    if (rep) {
        for (qsizetype k = 0; k < bytesDesLaufs.size(); ++k)
            std::free(rep[k]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);

    // The listed words in the run, each place taken by the longest that holds it.
    struct t_Treffer {
        qsizetype anfang;
        const t_Trennausnahme* ausnahme;
    };
    QList<t_Treffer> treffer;
    if (ausnahmen)
        for (const t_Trennausnahme& a : *ausnahmen)
            for (qsizetype p = klein.indexOf(a.wort); p >= 0; p = klein.indexOf(a.wort, p + 1)) {
                const qsizetype e = p + a.wort.size();
                const bool frei = std::none_of(treffer.cbegin(), treffer.cend(), [&](const t_Treffer& t) {
                    return p < t.anfang + t.ausnahme->wort.size() && t.anfang < e;
                });
                if (frei)
                    treffer.append({p, &a});
            }
    QList<qsizetype> gesamt;
    // A place of the patterns counts outside the listed words, except one letter in front of one, which
    // would start a syllable with that word.
    for (const qsizetype k : muster)
        if (std::none_of(treffer.cbegin(), treffer.cend(), [&](const t_Treffer& t) {
                return k > t.anfang - 2 && k < t.anfang + t.ausnahme->wort.size();
            }))
            gesamt.append(k);
    for (const t_Treffer& t : treffer) {
        // The start of a listed word is a joint; so is its end where another listed word follows, and
        // elsewhere the patterns decide there.
        gesamt.append(t.anfang);
        for (const qsizetype s : t.ausnahme->stellen)
            gesamt.append(t.anfang + s);
        const qsizetype e = t.anfang + t.ausnahme->wort.size();
        if (std::any_of(treffer.cbegin(), treffer.cend(), [&](const t_Treffer& u) { return u.anfang == e; }))
            gesamt.append(e);
    }
    std::sort(gesamt.begin(), gesamt.end());
    gesamt.erase(std::unique(gesamt.begin(), gesamt.end()), gesamt.end());
    for (const qsizetype k : gesamt)
        if (k >= links && k <= n - rechts)
            stellen.append(beginn + k);
}

// ---- The reader --------------------------------------------------------------------------------------

TTrennmusterLeser::TTrennmusterLeser(std::function<void(const QString&)> vorDemLesen)
    : vorDemLesen(std::move(vorDemLesen)) {
    Q_ASSERT(!leserDiesesThreads);
    leserDiesesThreads = this;
}

TTrennmusterLeser::~TTrennmusterLeser() {
    if (leserDiesesThreads == this)
        leserDiesesThreads = nullptr;
    abbrechen.store(true);
    for (std::thread& t : threads)
        t.join();
}

TTrennmusterLeser* TTrennmusterLeser::instanz() {
    return leserDiesesThreads;
}

void TTrennmusterLeser::lies(const QLocale& sprache) {
    t_Trennmusterdatei& d = eintrag(sprache);
    {
        const QMutexLocker sperre(&vorrat().mutex);
        if (d.fertig.load(std::memory_order_acquire) || d.imHintergrund)
            return;
        d.imHintergrund = true;
    }
    threads.emplace_back([this, &d] {
        try {
            TSilbentrennung::lies(d, &abbrechen, vorDemLesen);
        } catch (const std::exception&) {
            // Patterns that could not be read now are read again when a document needs them.
        }
        {
            const QMutexLocker sperre(&vorrat().mutex);
            d.imHintergrund = false;
        }
        QMetaObject::invokeMethod(this, &TTrennmusterLeser::gelesen, Qt::QueuedConnection);
    });
}

// ---- The need --------------------------------------------------------------------------------------

TTrennmusterBedarf::TTrennmusterBedarf() {
    ++bedarfTiefe;
}

TTrennmusterBedarf::~TTrennmusterBedarf() {
    --bedarfTiefe;
}

bool TTrennmusterBedarf::aktiv() {
    return bedarfTiefe > 0;
}
