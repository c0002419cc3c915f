#pragma once

// Where a word may be parted at a line's end: the hyphenation patterns of the document's language, read
// by libhyphen from the system's hyphen folder (/usr/share/hyphen), which the packages hyphen-de,
// hyphen-en-gb and hyphen-cs fill, and for the words whose joints the patterns miss, our own list of
// their breaks (QuiranTrennausnahmen.h).
//
// No pattern file is read before a document has a word wider than its place. The German patterns take
// about half a second of processor time and some 45 MB of memory to read, the English and Czech ones
// milliseconds (quiran-bench --start measures them). libhyphen reads them in pieces of some thousand
// patterns, between which a reading can stop; the pieces are then joined into one automaton a level, so
// that a word is parted as by the whole file and looked up as fast (quiran-bench --trennung). In the program
// they are read on threads of its TTrennmusterLeser, never on its GUI thread; a thread of a program without
// one (a test, the benchmark) reads them itself where it asks. Each pattern file is read once and under a
// lock of its own, so that a document in one language never waits for the reading of another's.

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringView>

#include "output/QuiranTrennausnahmen.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct t_Trennmusterdatei;
struct t_Trennmuster;

class TSilbentrennung {
public:
    // The patterns of a language, read at their first use by the thread that asks and kept for the
    // program's life: the file of the locale's language and territory ("hyph_de_DE.dic"), else the
    // language's own ("hyph_de.dic"); locales whose names lead to one file share one reading. A thread
    // that asks while another reads that file waits for that reading, and for no other. Not for the GUI
    // thread of a program with a TTrennmusterLeser, which would stand still while it reads: documents ask
    // fuerDokument.
    static const TSilbentrennung& fuer(const QLocale& sprache);
    // The patterns of a language if they have been read, else nullptr; never reads, never waits.
    static const TSilbentrennung* gelesen(const QLocale& sprache);
    // The patterns by which a document set on this thread parts a word of the language sprache. On the
    // thread of a standing TTrennmusterLeser nothing is read: patterns not read yet are asked of the
    // reader, and then, while a TTrennmusterBedarf stands, the document stops with
    // t_TrennmusterAusstehend; outside one it goes on without them (nullptr: the word is cut where its
    // line is full). On any other thread this is fuer.
    static const TSilbentrennung* fuerDokument(const QLocale& sprache);

    // Whether the pattern file was found and read. Without it no word is parted between syllables: a
    // word wider than its place is then cut where its line is full (see setzeZeilen), and the program
    // says once on its standard error which file it missed and which package brings it.
    bool vorhanden() const { return muster != nullptr; }
    // The file read, or where none was found the first one looked for.
    QString datei() const { return pfad; }

    // Where the word may be parted: the positions before which a line may end with a hyphen, ascending,
    // and of them the joints of a compound, where a line had best end. Only inside a run of letters, each
    // run looked up on its own ("Sole/Wasser", "Anforderung:"), where the patterns allow it, with at least
    // two letters (or the patterns' own minimum) on either side. Where a run is made of words of the
    // language's list of exceptions (and of the patterns' syllables between them), those words are parted
    // only where the list parts them, and the places where they meet are joints; a listed word counts only
    // as a whole member of the run, so that "inhalt" is no member of "Reinhaltung" (see
    // trenneMitAusnahmen). None without patterns, none where the patterns would change the word's spelling
    // at the break, and none in a run the pattern file's character set cannot write.
    t_Trennung zerlege(QStringView wort) const;
    // The places of zerlege.
    QList<qsizetype> trennstellen(QStringView wort) const;
    // Where the patterns alone part the word, without the list of exceptions: what libhyphen's
    // hnj_hyphen_hyphenate3 gives for it.
    QList<qsizetype> musterstellen(QStringView wort) const;

    // The folder searched; tests point it elsewhere. Patterns read before from another folder stay as
    // they are, for that folder.
    static void setOrdner(const QString& ordner);
    static QString ordner();

    ~TSilbentrennung();
    TSilbentrennung(const TSilbentrennung&) = delete;
    TSilbentrennung& operator=(const TSilbentrennung&) = delete;

private:
    friend class TTrennmusterLeser;
    TSilbentrennung() = default;
    // The patterns of the file d, read by this thread unless another has read them, under the file's
    // lock (vorDemLesen is called there first); nullptr when abbruch was set while the file was read
    // (what was read so far is dropped).
    static const TSilbentrennung* lies(t_Trennmusterdatei& d, const std::atomic<bool>* abbruch,
                                       const std::function<void(const QString&)>& vorDemLesen,
                                       const std::function<void(int)>& nachDemStueck = {});
    static std::unique_ptr<TSilbentrennung> leseDatei(const t_Trennmusterdatei& d,
                                                      const std::atomic<bool>* abbruch,
                                                      const std::function<void(int)>& nachDemStueck);
    void trenneLauf(QStringView lauf, qsizetype beginn, t_Trennung& res) const;
    // The places the patterns give a run of letters, and the run in small letters; none where the run is
    // too short to part or its letters are not in the file's character set.
    std::optional<QList<qsizetype>> stellenDerMuster(QStringView lauf, QString& klein) const;

    std::unique_ptr<t_Trennmuster> muster;
    QString pfad;
    // The byte of the pattern file's character set for each character it holds, for sets of one byte a
    // character; patterns in UTF-8 need none.
    QHash<char16_t, char> bytes;
    // The language's words whose breaks the patterns get wrong (QuiranTrennausnahmen.h).
    const t_Trennausnahmen* ausnahmen = nullptr;
};

// The patterns a document on the GUI thread waits for: the thread that reads them is the reader's, one
// thread for each pattern file, started by the first document that needs the file. The program holds one
// reader for the life of its window (main); its destructor stops a reading under way before its next
// piece (within some hundredths of a second) and waits for its thread, so that no reading outlives the
// program's Qt and the program ends at once.
class TTrennmusterLeser : public QObject {
    Q_OBJECT
public:
    // vorDemLesen, where given, is called on a reading thread before it reads the file it names, under
    // that file's lock (tests hold one language's reading with it); nachDemStueck after each piece of
    // patterns the thread has read, with the piece's number counted from 1 (tests hold a reading between
    // two pieces with it).
    explicit TTrennmusterLeser(std::function<void(const QString& datei)> vorDemLesen = {},
                               std::function<void(int stueck)> nachDemStueck = {});
    ~TTrennmusterLeser() override;
    TTrennmusterLeser(const TTrennmusterLeser&) = delete;
    TTrennmusterLeser& operator=(const TTrennmusterLeser&) = delete;

    // The reader of this thread, or nullptr.
    static TTrennmusterLeser* instanz();

    // Starts reading the patterns of sprache on a thread of their own, unless they are read or being read.
    void lies(const QLocale& sprache);
    // Whether the reader's end has begun, which stops its readings before their next piece.
    bool endet() const { return abbrechen.load(); }

signals:
    // A reading has ended (on the reader's thread, after the patterns are in place).
    void gelesen();

private:
    std::function<void(const QString&)> vorDemLesen;
    std::function<void(int)> nachDemStueck;
    std::atomic<bool> abbrechen{false};
    std::vector<std::thread> threads;
};

// While one stands on a thread with a TTrennmusterLeser, a document that needs patterns not read yet
// stops with t_TrennmusterAusstehend instead of cutting its words (see bereiteDokumentVor).
class TTrennmusterBedarf {
public:
    TTrennmusterBedarf();
    ~TTrennmusterBedarf();
    TTrennmusterBedarf(const TTrennmusterBedarf&) = delete;
    TTrennmusterBedarf& operator=(const TTrennmusterBedarf&) = delete;
    static bool aktiv();
};

// Thrown by fuerDokument inside a TTrennmusterBedarf: the document needs the patterns of sprache, whose
// reading has been started. Not a std::exception, so that no handler of the document's own failures
// takes it.
struct t_TrennmusterAusstehend {
    QLocale sprache;
};
