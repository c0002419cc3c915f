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
#include <cstring>
#include <exception>
#include <map>
#include <optional>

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

// How many patterns libhyphen reads as one piece. The library's work at the end of a piece, in which
// nothing can stop it, grows with the square of the piece (its table of states has a fixed number of
// rows), so pieces of this size end within some hundredths of a second, where the German compound level
// read whole kept it busy for three seconds; all pieces together take a tenth of the time.
constexpr int MUSTER_JE_STUECK = 1500;

struct t_Freigabe {
    void operator()(HyphenDict* d) const { hnj_hyphen_free(d); }
};

// One piece of a level as the library returned it: the piece is its next level.
using t_Stueck = std::unique_ptr<HyphenDict, t_Freigabe>;

} // namespace

// One level of a pattern file (the compound level or the syllable level of a file of two, or the one level
// of a file of one), read by libhyphen in pieces and joined into one automaton.
struct t_Musterstufe {
    struct t_Zustand {
        // The state of the longest proper suffix that is a state; -1 for the start.
        int rueckfall = -1;
        // The transitions, in uebergaenge from here on.
        int ersterUebergang = 0;
        int uebergaenge = 0;
        // The pattern of the state's string, in muster from here on (its values, one a byte), or -1.
        int muster = -1;
        int musterLaenge = 0;
    };
    struct t_Uebergang {
        char zeichen;
        int ziel;
    };
    std::vector<t_Zustand> zustaende;
    std::vector<t_Uebergang> uebergaenge;
    QByteArray muster;

    bool leer() const { return zustaende.empty(); }

    // The pieces joined: the automaton of every string that starts a pattern of any piece. libhyphen's
    // automaton of the whole level stands after each byte in the state of the longest string ending there
    // that starts a pattern, and applies that state's pattern alone; the pieces' automata, run side by
    // side, stand in the states of that string where it starts a pattern of theirs, and the one where it
    // is a pattern itself decides (the last one, as where a pattern is written twice). Patterns that
    // change the word's letters at the break count as none.
    void verschmelze(const std::vector<t_Stueck>& stuecke) {
        struct t_Knoten {
            QHash<char, int> kinder;
            // The pattern's values; empty where none, or where the last piece's changes the letters.
            QByteArray wert;
        };
        std::vector<t_Knoten> knoten(1);
        for (const t_Stueck& stueck : stuecke) {
            const HyphenDict& d = *stueck->nextlevel;
            // The merged node of each of the piece's states, found from the start along its transitions.
            std::vector<int> zu(size_t(qMax(d.num_states, 1)), -1);
            zu[0] = 0;
            std::vector<int> offen{0};
            while (!offen.empty()) {
                const int s = offen.back();
                offen.pop_back();
                const HyphenState& hs = d.states[s];
                if (hs.match)
                    knoten[size_t(zu[size_t(s)])].wert = hs.repl ? QByteArray() : QByteArray(hs.match);
                for (int t = 0; t < hs.num_trans; ++t) {
                    const int neu = hs.trans[t].new_state;
                    if (neu < 0 || neu >= d.num_states || zu[size_t(neu)] >= 0)
                        continue;
                    const char c = hs.trans[t].ch;
                    const int von = zu[size_t(s)];
                    int kind = knoten[size_t(von)].kinder.value(c, -1);
                    if (kind < 0) {
                        kind = int(knoten.size());
                        knoten[size_t(von)].kinder.insert(c, kind);
                        knoten.emplace_back();
                    }
                    zu[size_t(neu)] = kind;
                    offen.push_back(neu);
                }
            }
        }
        zustaende.assign(knoten.size(), {});
        uebergaenge.clear();
        muster.clear();
        for (size_t i = 0; i < knoten.size(); ++i) {
            t_Zustand& z = zustaende[i];
            z.ersterUebergang = int(uebergaenge.size());
            z.uebergaenge = int(knoten[i].kinder.size());
            for (auto it = knoten[i].kinder.cbegin(); it != knoten[i].kinder.cend(); ++it)
                uebergaenge.push_back({it.key(), it.value()});
            // A state that is a pattern changing the letters applies nothing, as in the library.
            if (!knoten[i].wert.isEmpty()) {
                z.muster = int(muster.size());
                z.musterLaenge = int(knoten[i].wert.size());
                muster += knoten[i].wert;
            }
        }
        // The fallbacks, breadth first: a state's is reached from its parent's fallback by its character.
        std::vector<int> reihe{0};
        for (size_t r = 0; r < reihe.size(); ++r) {
            const int s = reihe[r];
            const t_Zustand& z = zustaende[size_t(s)];
            for (int t = z.ersterUebergang; t < z.ersterUebergang + z.uebergaenge; ++t) {
                const t_Uebergang u = uebergaenge[size_t(t)];
                int f = z.rueckfall;
                int ziel = -1;
                while (f >= 0 && (ziel = schritt(f, u.zeichen)) < 0)
                    f = zustaende[size_t(f)].rueckfall;
                zustaende[size_t(u.ziel)].rueckfall = f < 0 ? 0 : ziel;
                reihe.push_back(u.ziel);
            }
        }
    }

    // The state reached from s by c, or -1.
    int schritt(int s, char c) const {
        const t_Zustand& z = zustaende[size_t(s)];
        for (int t = z.ersterUebergang; t < z.ersterUebergang + z.uebergaenge; ++t)
            if (uebergaenge[size_t(t)].zeichen == c)
                return uebergaenge[size_t(t)].ziel;
        return -1;
    }

    // The values the level gives behind each byte of the word, as libhyphen gives them for the whole level
    // read at once.
    QByteArray werte(QByteArrayView wort) const {
        QByteArray wortMitRand;
        wortMitRand.reserve(wort.size() + 2);
        wortMitRand += '.';
        for (const char c : wort)
            wortMitRand += c >= '0' && c <= '9' ? '.' : c;
        wortMitRand += '.';
        const qsizetype j = wortMitRand.size();
        QByteArray h(j + 1, '0');
        int state = 0;
        for (qsizetype i = 0; i < j; ++i) {
            const char ch = wortMitRand.at(i);
            int neu = -1;
            while (state >= 0 && (neu = schritt(state, ch)) < 0)
                state = zustaende[size_t(state)].rueckfall;
            if (neu < 0) {
                state = 0;
                continue;
            }
            state = neu;
            const t_Zustand& z = zustaende[size_t(state)];
            if (z.muster < 0)
                continue;
            const qsizetype offset = i + 1 - z.musterLaenge;
            for (qsizetype k = 0; k < z.musterLaenge; ++k) {
                const char m = muster.at(z.muster + k);
                if (offset + k >= 0 && offset + k < h.size() && h.at(offset + k) < m)
                    h[offset + k] = m;
            }
        }
        // Behind each byte of the word, none behind its last.
        QByteArray res(wort.size(), '0');
        for (qsizetype i = 0; i + 1 < wort.size(); ++i)
            res[i] = h.at(i + 1);
        return res;
    }
};

struct t_Trennmuster {
    bool utf8 = false;
    // Empty in a file of one level.
    t_Musterstufe fugen;
    t_Musterstufe silben;
    // The fewest characters before and behind a break, at the word's ends and at the compound level's
    // joints.
    int links = 2;
    int rechts = 2;
    int fugeLinks = 2;
    int fugeRechts = 2;
};

namespace {

// The word in the pattern file's character set: its bytes, and where each character's bytes end.
struct t_Kodiert {
    QByteArray bytes;
    QList<qsizetype> ende;
};

// The values behind the characters von to bis of the word on the level: behind a character, the value
// behind its last byte.
QByteArray werteDerZeichen(const t_Musterstufe& stufe, const t_Kodiert& w, qsizetype von, qsizetype bis) {
    const qsizetype anfang = von == 0 ? 0 : w.ende.at(von - 1);
    const QByteArray b = stufe.werte(QByteArrayView(w.bytes).sliced(anfang, w.ende.at(bis - 1) - anfang));
    QByteArray res(bis - von, '0');
    for (qsizetype c = von; c < bis; ++c)
        res[c - von] = b.at(w.ende.at(c) - 1 - anfang);
    return res;
}

// The values behind the characters von to bis as libhyphen's compound hyphenation gives them: the
// compound level parts the word into its members, and each member is looked up anew, as a word of its own,
// down to a member the compound level does not part, which the syllable level parts, keeping the fewest
// characters at a joint on either side (randLinks, randRechts: von, bis are the word's own ends).
QByteArray stufenwerte(const t_Trennmuster& m, const t_Kodiert& w, qsizetype von, qsizetype bis,
                       bool randLinks, bool randRechts) {
    if (m.fugen.leer())
        return werteDerZeichen(m.silben, w, von, bis);
    const qsizetype n = bis - von;
    QByteArray werte = werteDerZeichen(m.fugen, w, von, bis);
    qsizetype beginn = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!ungerade(werte.at(i)) && !(beginn > 0 && i + 1 == n))
            continue;
        if (i > beginn) {
            const QByteArray glied =
                stufenwerte(m, w, von + beginn, von + i + 1, beginn > 0 ? false : randLinks,
                            ungerade(werte.at(i)) ? false : randRechts);
            for (qsizetype j = 0; j < i - beginn; ++j)
                werte[beginn + j] = glied.at(j);
        }
        beginn = i + 1;
    }
    if (beginn == 0) {
        werte = werteDerZeichen(m.silben, w, von, bis);
        if (!randLinks)
            for (qsizetype k = 0; k < qMin<qsizetype>(m.fugeLinks - 1, n); ++k)
                werte[k] = '0';
        if (!randRechts)
            for (qsizetype k = n - 1; k > 0 && k >= n - m.fugeRechts; --k)
                werte[k] = '0';
    }
    return werte;
}

// Directives of a pattern file's level ("LEFTHYPHENMIN 2"): the number behind the name, or -1.
int direktive(const QByteArray& zeile, const char* name) {
    if (!zeile.startsWith(name))
        return -1;
    bool ok = false;
    const int wert = zeile.mid(qsizetype(std::strlen(name))).trimmed().toInt(&ok);
    return ok ? wert : -1;
}

// The patterns of the file, or nullptr where it cannot be read or abbruch ended the reading, which it
// does between two pieces.
std::unique_ptr<t_Trennmuster> ladeMuster(const QString& datei, QByteArray& zeichensatz,
                                          const std::atomic<bool>* abbruch, bool& abgebrochen,
                                          const std::function<void(int)>& nachDemStueck) {
    const auto gestoppt = [&] {
        abgebrochen = abbruch && abbruch->load(std::memory_order_relaxed);
        return abgebrochen;
    };
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    auto m = std::make_unique<t_Trennmuster>();
    zeichensatz = f.readLine().trimmed();
    m->utf8 = zeichensatz == "UTF-8";
    int lhmin = 0, rhmin = 0, clhmin = 0, crhmin = 0;
    std::vector<t_Stueck> stuecke[2];
    int stufe = 0;
    QByteArray stueck;
    int anzahl = 0;
    bool fehler = false;
    // Each piece is read as the second level of a file of its own, so that the library adds no first
    // level of its making.
    const auto lies = [&] {
        if (anzahl == 0 || fehler)
            return;
        QByteArray text = zeichensatz + "\nNEXTLEVEL\n" + stueck;
        stueck.clear();
        anzahl = 0;
        std::FILE* speicher = fmemopen(text.data(), size_t(text.size()), "r");
        if (!speicher) {
            fehler = true;
            return;
        }
        std::unique_ptr<HyphenDict, t_Freigabe> d(hnj_hyphen_load_file(speicher));
        std::fclose(speicher);
        if (!d || !d->nextlevel) {
            fehler = true;
            return;
        }
        stuecke[stufe].push_back(std::move(d));
        if (nachDemStueck)
            nachDemStueck(int(stuecke[0].size() + stuecke[1].size()));
    };
    bool ende = false;
    while (!ende && !f.atEnd() && !fehler) {
        if (gestoppt())
            return nullptr;
        for (int z = 0; z < 1000 && !ende && !f.atEnd(); ++z) {
            QByteArray zeile = f.readLine();
            // A second NEXTLEVEL ends the file for the library too.
            if (zeile.startsWith("NEXTLEVEL")) {
                lies();
                ende = stufe == 1;
                stufe = 1;
                continue;
            }
            if (stufe == 0)
                for (auto [name, wert] : {std::pair{"LEFTHYPHENMIN", &lhmin},
                                          {"RIGHTHYPHENMIN", &rhmin},
                                          {"COMPOUNDLEFTHYPHENMIN", &clhmin},
                                          {"COMPOUNDRIGHTHYPHENMIN", &crhmin}})
                    if (const int w = direktive(zeile, name); w >= 0)
                        *wert = w;
            if (!zeile.endsWith('\n'))
                zeile += '\n';
            stueck += zeile;
            if (++anzahl == MUSTER_JE_STUECK) {
                if (gestoppt())
                    return nullptr;
                lies();
            }
        }
    }
    if (gestoppt())
        return nullptr;
    lies();
    if (fehler || stuecke[stufe].empty())
        return nullptr;
    // Joined into one automaton a level, a word is looked up as fast as in the library's own; the pieces
    // go.
    if (stufe == 1) {
        m->fugen.verschmelze(stuecke[0]);
        m->silben.verschmelze(stuecke[1]);
    } else {
        m->silben.verschmelze(stuecke[0]);
    }
    m->links = qMax(2, lhmin);
    m->rechts = qMax(2, rhmin);
    m->fugeLinks = qMax(m->links, clhmin);
    m->fugeRechts = qMax(m->rechts, crhmin);
    return m;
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
                                             const std::function<void(const QString&)>& vorDemLesen,
                                             const std::function<void(int)>& nachDemStueck) {
    if (const TSilbentrennung* t = d.fertig.load(std::memory_order_acquire))
        return t;
    const QMutexLocker sperre(&d.lesen);
    if (const TSilbentrennung* t = d.fertig.load(std::memory_order_acquire))
        return t;
    if (vorDemLesen)
        vorDemLesen(d.gefunden.isEmpty() ? d.gesucht : d.gefunden);
    std::unique_ptr<TSilbentrennung> t = leseDatei(d, abbruch, nachDemStueck);
    if (!t)
        return nullptr;
    d.besitz = std::move(t);
    d.fertig.store(d.besitz.get(), std::memory_order_release);
    return d.besitz.get();
}

std::unique_ptr<TSilbentrennung> TSilbentrennung::leseDatei(const t_Trennmusterdatei& d,
                                                            const std::atomic<bool>* abbruch,
                                                            const std::function<void(int)>& nachDemStueck) {
    std::unique_ptr<TSilbentrennung> t(new TSilbentrennung);
    t->pfad = d.gesucht;
    bool abgebrochen = false;
    QByteArray zeichensatz;
    if (!d.gefunden.isEmpty()) {
        t->muster = ladeMuster(d.gefunden, zeichensatz, abbruch, abgebrochen, nachDemStueck);
        if (abgebrochen)
            return nullptr;
        if (t->muster)
            t->pfad = d.gefunden;
    }
    if (!t->muster) {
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
    if (!t->muster->utf8) {
        // The character of every byte of the file's character set, turned round.
        QStringDecoder decoder(zeichensatz.constData());
        if (!decoder.isValid()) {
            qWarning().noquote() << QStringLiteral("The hyphenation patterns %1 are in %2, which this system "
                                                   "cannot read: words wider than their place are cut where "
                                                   "their line is full.")
                                        .arg(t->pfad, QString::fromLatin1(zeichensatz));
            t->muster.reset();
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

TSilbentrennung::~TSilbentrennung() = default;

namespace {

// Calls f with each run of letters of the word and where it starts.
void fuerJedenLauf(QStringView wort, const std::function<void(QStringView, qsizetype)>& f) {
    qsizetype i = 0;
    while (i < wort.size()) {
        if (!wort.at(i).isLetter()) {
            ++i;
            continue;
        }
        qsizetype ende = i;
        while (ende < wort.size() && wort.at(ende).isLetter())
            ++ende;
        f(wort.mid(i, ende - i), i);
        i = ende;
    }
}

} // namespace

t_Trennung TSilbentrennung::zerlege(QStringView wort) const {
    t_Trennung res;
    if (muster)
        fuerJedenLauf(wort, [&](QStringView lauf, qsizetype beginn) { trenneLauf(lauf, beginn, res); });
    return res;
}

QList<qsizetype> TSilbentrennung::trennstellen(QStringView wort) const {
    return zerlege(wort).stellen;
}

QList<qsizetype> TSilbentrennung::musterstellen(QStringView wort) const {
    QList<qsizetype> res;
    if (muster)
        fuerJedenLauf(wort, [&](QStringView lauf, qsizetype beginn) {
            QString klein;
            for (const qsizetype k : stellenDerMuster(lauf, klein).value_or(QList<qsizetype>{}))
                res.append(beginn + k);
        });
    return res;
}

std::optional<QList<qsizetype>> TSilbentrennung::stellenDerMuster(QStringView lauf, QString& klein) const {
    QList<qsizetype> stellen;
    const qsizetype n = lauf.size();
    if (n < muster->links + muster->rechts)
        return std::nullopt;
    // The patterns are written in small letters; a character keeps its place in the word.
    klein.resize(n);
    for (qsizetype k = 0; k < n; ++k)
        klein[k] = lauf.at(k).toLower();
    t_Kodiert w;
    if (muster->utf8) {
        for (qsizetype k = 0; k < n; ++k) {
            w.bytes += QStringView(klein).mid(k, 1).toUtf8();
            w.ende.append(w.bytes.size());
        }
    } else {
        w.bytes.resize(n);
        for (qsizetype k = 0; k < n; ++k) {
            const auto b = bytes.constFind(klein.at(k).unicode());
            if (b == bytes.cend())
                return std::nullopt;
            w.bytes[k] = *b;
            w.ende.append(k + 1);
        }
    }
    const QByteArray werte = stufenwerte(*muster, w, 0, n, true, true);
    for (qsizetype k = muster->links; k <= n - muster->rechts; ++k)
        if (ungerade(werte.at(k - 1)))
            stellen.append(k);
    return stellen;
}

void TSilbentrennung::trenneLauf(QStringView lauf, qsizetype beginn, t_Trennung& res) const {
    QString klein;
    const std::optional<QList<qsizetype>> stellen = stellenDerMuster(lauf, klein);
    if (!stellen)
        return;
    const t_Trennung t =
        ausnahmen ? trenneMitAusnahmen(klein, *stellen, *ausnahmen) : t_Trennung{*stellen, {}};
    const auto erlaubt = [&](qsizetype k) { return k >= muster->links && k <= lauf.size() - muster->rechts; };
    for (const qsizetype k : t.stellen)
        if (erlaubt(k))
            res.stellen.append(beginn + k);
    for (const qsizetype k : t.fugen)
        if (erlaubt(k))
            res.fugen.append(beginn + k);
}

// ---- The reader --------------------------------------------------------------------------------------

TTrennmusterLeser::TTrennmusterLeser(std::function<void(const QString&)> vorDemLesen,
                                     std::function<void(int)> nachDemStueck)
    : vorDemLesen(std::move(vorDemLesen)), nachDemStueck(std::move(nachDemStueck)) {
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
            TSilbentrennung::lies(d, &abbrechen, vorDemLesen, nachDemStueck);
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
