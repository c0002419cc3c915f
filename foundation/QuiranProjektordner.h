#pragma once

// The files of a project folder kept whole: the three project files are replaced all or nothing, a
// rename moves the folder and its three files so that a later listing or load can finish it, and
// what a killed save or rename left behind is finished or undone before a folder is used again.
// Saves, renames, setting aside and recovery open each project folder once, never through a symbolic
// link, and act in that opening (foundation/QuiranOrdner.h): a folder swapped for a link while one of
// them runs (in a save folder another account can write to) leads none of them out of the save folder.

#include "foundation/Vizuruz_Converter.h"

#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <mutex>
#include <utility>

// How a project number found its folder below a base folder.
enum class t_Ordnersuche {
    GEFUNDEN,   // the folder of that name, or where a new one of that name goes
    UNGUELTIG,  // the number cannot name a folder there (or a symbolic link stands in its place)
    MEHRDEUTIG, // several folders differ from the number only in letter case, none matches exactly
};

struct t_Projektordner {
    t_Ordnersuche suche = t_Ordnersuche::UNGUELTIG;
    QString pfad; // with a trailing "/"; empty unless GEFUNDEN
    // The symbolic link that stands where the folder would be (UNGUELTIG then), without a trailing "/".
    QString verknuepfung;
};

// The content of the three project files.
struct t_Projektinhalt {
    QString kopf;    // the header file
    QString teile;   // the parts file
    QString starter; // the launcher file
};

// The folder of project nummer directly below basis. A folder of exactly that name wins; otherwise
// the one folder whose name differs only in letter case is that project (a restored backup may
// hold both "Q" and "q"); several of those and none exact give MEHRDEUTIG.
t_Projektordner sucheProjektordner(const QString& basis, const QString& nummer);

// Why a folder does not open as the project of number nummer (the number its files carry, the name
// of the launcher that named it), or that it does as far as the names on the disk go (its files may
// still be damaged). Only the names in the folder are looked at; nothing is read or changed.
enum class t_Ordnerbefund {
    OEFFENBAR,
    NICHT_GEFUNDEN, // no folder at that place
    VERKNUEPFUNG,   // a symbolic link stands at the folder's place
    ANDERER_NAME,   // the folder holds project nummer under another name (a copy, other letters)
    UNZULAESSIG,    // the folder's name is no project number (a blank in it)
    UNVOLLSTAENDIG, // the header or the parts file of nummer is missing (a launcher alone, say)
    HALB_UMBENANNT, // some project files carry the folder's name, the others another one
};

struct t_Ordnerpruefung {
    t_Ordnerbefund befund = t_Ordnerbefund::OEFFENBAR;
    // The number the folder's files carry, which the fix names (for a link: the name of its target).
    QString nummer;
    // VERKNUEPFUNG: where the link points to, and what stands there.
    QString ziel;
    enum class t_Ziel {
        PROJEKT,      // a folder with the launcher named after it
        KEIN_PROJEKT, // a folder without that launcher
        KEIN_ORDNER,  // a file or another thing that is no folder
        FEHLT,        // nothing: the target was renamed, moved or deleted
    };
    t_Ziel zielart = t_Ziel::PROJEKT;
    // VERKNUEPFUNG to KEIN_PROJEKT: the files named like project files that the target holds.
    QStringList zielDateien;
    // UNVOLLSTAENDIG: the missing files, by name.
    QStringList fehlend;
    // UNVOLLSTAENDIG: the launcher of nummer lies in the folder (copied there without its project).
    bool starter = false;
    // HALB_UMBENANNT: each file that keeps the old name, and the name it must take.
    QList<std::pair<QString, QString>> umbenennen;
};

// The names of ordner (with or without a trailing "/") judged as the folder of project nummer. A
// folder named otherwise than nummer is ANDERER_NAME when it holds the header file of nummer and
// UNVOLLSTAENDIG when not. One named like it opens when it holds that number's header and parts
// files and the name is a project number; where those are missing, files of one other number with
// none of its own are that project (ANDERER_NAME), files of both are a rename by hand done halfway
// (HALB_UMBENANNT, where each missing file has one file of its kind to take its name).
t_Ordnerpruefung pruefeProjektordner(const QString& ordner, const QString& nummer);

// Whether the folder and the file names made of nummer (with the side files of a save) would be
// longer than the file system below basis allows, counted in the bytes the names take on disk.
bool istProjektnummerZuLang(const QString& basis, const QString& nummer);

// While it lives, this instance alone changes or reads the project folders below the save folder
// basis: saves, renames and the recovery of listing and loading hold it, so that no instance takes
// another one's save or rename in progress for a killed one. It is the lock file ".quiran-sperre"
// in basis; the lock of an instance that was killed is taken over. Held again by the same instance
// (in any thread, which then waits), it nests. It waits a while for another instance to finish.
class TSpeicherordnerSperre {
public:
    // Whether a lock that another machine holds is waited for. What only reads (a listing) does not wait
    // for it: a program there killed while saving leaves its lock standing until a user removes it.
    enum class t_Fremdwarten { JA, NEIN };
    explicit TSpeicherordnerSperre(const QString& basis, t_Fremdwarten fremdwarten = t_Fremdwarten::JA);
    ~TSpeicherordnerSperre();
    TSpeicherordnerSperre(const TSpeicherordnerSperre&) = delete;
    TSpeicherordnerSperre& operator=(const TSpeicherordnerSperre&) = delete;

    // False when another instance kept the folder beyond the wait: nothing there may be changed.
    // True also where no lock can be made at all (a missing, full or read-only folder).
    bool frei() const { return istFrei; }
    // What a write that the lock kept out fails with: its text names the lock file and the holder the
    // file names (program, process id and machine), so that a user whose other machine died while it
    // held the folder knows which file to remove.
    t_Schreibergebnis belegt() const;
    // The lock file kept by a program of another machine, not waited for; empty otherwise.
    QString fremdeSperre() const { return andereMaschine ? sperrpfad : QString(); }

    // How long a new lock waits for another instance (20 seconds unless set).
    static void setzeWartezeit(int millisekunden);

private:
    std::unique_lock<QRecursiveMutex> prozess;
    QString schluessel;
    bool istFrei = false;
    // The lock file another instance kept.
    QString sperrpfad;
    bool andereMaschine = false;
};

// Who holds the lock file sperrpfad, as the sentence to show: the file, the program with its process id,
// the machine, and that the file may be deleted where that program no longer runs; the file alone where it
// names no holder.
QString sperrhalterText(const QString& sperrpfad);

// Which file stands at a name: a file put in its place by a save is another one. Its content is kept as a
// hash, since another program can write other bytes of the same size and give the file back its time. The
// hash is this run's alone (compared in memory, never written anywhere).
struct t_Dateistand {
    quint64 geraet = 0;
    quint64 knoten = 0;
    qint64 groesse = -1;
    qint64 geaendertNs = 0;
    qint64 statusNs = 0;
    QByteArray inhalt;
    bool operator==(const t_Dateistand&) const = default;
};

// What a load needs to know of a project folder to tell that the header and the parts file it read
// belong to one save: the files that stand at their names, and whether a save or rename is under way
// there. A stand read before and after reading both that did not change says that they do.
struct t_Lesestand {
    t_Dateistand kopf;
    t_Dateistand teile;
    bool unterwegs = false;
    bool operator==(const t_Lesestand&) const = default;
};
t_Lesestand lesestand(const QString& ordner);

// Finishes or undoes what a killed save or rename left in the project folder ordner: afterwards it
// holds the whole previous or the whole new project, named after the folder, and no side files nor
// temporary files of a killed write. A replacing rename is finished (and the project it replaced
// deleted) when its folder had moved, and undone otherwise. Does nothing while another instance
// holds the save folder. Holds the save folder itself only when one look at the folder found
// something to do.
void stelleProjektordnerWieder(const QString& ordner);

// Sorts out the project folders below basis that a killed replacing rename had set aside: the
// rename they belong to (named by its id in both the folder's name and the marker) is finished or
// undone; one without such a rename comes back to its name, or to "<name>-2" and on where a later
// save took it. One set aside by an earlier build goes when a project of its name exists, the user
// having agreed to replace it, and comes back otherwise. Holds the save folder only when one look at
// it found such a folder; the temporary files of killed writes there go in any case.
void stelleBasisordnerWieder(const QString& basis);

// Writes the three files of the project folder ordner (named after the folder) all or nothing:
// each is written whole beside its place first, and only then are the three put in place. A failure
// before that keeps the previous files; one while putting them in place is finished by the next
// listing or load.
t_Schreibergebnis schreibeProjektdateien(const QString& ordner, const t_Projektinhalt& inhalt);

// Why a project folder cannot take the name of pfad: something stands there already; with the fix.
QString belegterNameText(const QString& pfad);

// Renames the project folder alterOrdner to neuerOrdner (same base folder, trailing "/" optional)
// and its three project files with it; other files keep their names. On failure everything is as it
// was, and the result names the cause.
t_Schreibergebnis benenneProjektordnerUm(const QString& alterOrdner, const QString& neuerOrdner);

// A rename of nachfolger that replaces the project folder ordner: ordner is set aside below its base
// folder, and the rename's id is noted in nachfolger first. The folder it went to, or empty when it
// could not be moved, with the cause. Once the rename is done the folder set aside goes
// (verwirfProjektordner, with nachfolger under its new name); when it failed, it comes back
// (holeProjektordnerZurueck).
t_Schreibergebnis legeProjektordnerBeiseite(const QString& ordner, const QString& nachfolger,
                                            QString& beiseite);
bool holeProjektordnerZurueck(const QString& beiseite, const QString& nachfolger);
bool verwirfProjektordner(const QString& beiseite, const QString& nachfolger);
