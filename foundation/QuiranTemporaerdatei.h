#pragma once

// A file that takes its place only once it is whole. It is written beside its place, without a name
// where the file system allows it and otherwise under a temporary name of its own ("." + the name of
// its place + "~q" + four letters or digits), and the writer holds a lock on it for as long as it
// runs. A write that was killed leaves at most such a temporary file: recognisable by its name and,
// its writer gone, by the lock that nobody holds any more, it is removed by the next write into that
// folder.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

// The names of the entries of ordner ("." and ".." left out), in the file system's order, read in one
// pass without a name filter; empty when the folder cannot be read. The second form reads the folder
// open as ordnerFd (which stays open and unchanged) and, given fehler, sets it to the system error
// number that kept the folder from being read whole, else to 0.
QStringList eintraegeIn(const QString& ordner);
QStringList eintraegeIn(int ordnerFd, int* fehler = nullptr);

// Whether eintrag has the name a TTemporaerdatei gives its file while it is not in place.
bool istTemporaerName(QStringView eintrag);

// Whether eintrag has the name the writes of earlier builds gave a temporary copy of the file ziel (a
// file name without its folder): ziel, a dot and six letters of which at least one is a capital.
bool istKopieName(QStringView eintrag, QStringView ziel);

// How the lock on a file stood when it was looked at.
enum class t_Dateisperre {
    FREI,      // nobody held it; it is held now, until the file is closed
    GEHALTEN,  // a process that runs holds it
    UNBEKANNT, // the file system takes no locks
};

// Removes the plain file at pfad when verwaist, given the file open, its status and how its lock
// stood, says that it is left over. Only the file looked at goes, not one that took its name since;
// the lock taken meanwhile keeps a second process that judges the same file at the same moment from
// removing the file that takes its name next. True when the file went or was gone already.
using t_Verwaist = std::function<bool(int fd, const struct stat& st, t_Dateisperre sperre)>;
bool entferneWennVerwaist(const QByteArray& pfad, const t_Verwaist& verwaist);
// The same for the entry name of the folder open as ordnerFd.
bool entferneWennVerwaist(int ordnerFd, const QByteArray& name, const t_Verwaist& verwaist);

// Removes among namen (entries of ordner) the temporary copies that writes of earlier builds left of
// the files ziele (see istKopieName): plain files only, never a link or a folder.
void entferneAlteKopien(const QString& ordner, const QStringList& namen, const QStringList& ziele);
void entferneAlteKopien(int ordnerFd, const QStringList& namen, const QStringList& ziele);

// Removes the temporary files among namen (entries of ordner) whose write no longer runs: plain files
// of this user with a temporary file's name on which no writer holds its lock. Where the file system
// knows no such locks, only those older than any write could take are removed.
void entferneVerwaisteTemporaere(const QString& ordner, const QStringList& namen);
void entferneVerwaisteTemporaere(int ordnerFd, const QStringList& namen);

// The lock the writer holds on its file while it writes. A shared one keeps the file from being taken
// for a killed write's just as well, and lets its writer take the same lock from a second handle before
// it closes the first, so that the file is never unlocked on its way.
enum class t_Schreibersperre {
    EXKLUSIV,
    GETEILT,
};

// A new file for the place ziel, created in ziel's folder and open for writing, with the writer's lock
// held on it. Every failure keeps its system error number in fehler(), and what failed stays as it
// was. The file goes with the object unless it was put in place. The folder is opened once (links on
// its path followed) and every later step is made relative to it.
class TTemporaerdatei {
public:
    explicit TTemporaerdatei(const QString& ziel);
    // The place name (a name without "/") in the folder open as ordnerFd, which the object does not
    // take over: it keeps its own handle of that folder.
    TTemporaerdatei(int ordnerFd, const QString& name,
                    t_Schreibersperre sperre = t_Schreibersperre::EXKLUSIV);
    ~TTemporaerdatei();
    TTemporaerdatei(const TTemporaerdatei&) = delete;
    TTemporaerdatei& operator=(const TTemporaerdatei&) = delete;

    bool offen() const { return fd >= 0; }
    int fehler() const { return fehlernummer; }
    // The open file; once it is in place, the file at ziel.
    int handle() const { return fd; }

    // Writes all of bytes; false when not all of them could be written (a full disk, a size limit).
    bool schreibe(QByteArrayView bytes);
    // Brings the content to the disk.
    bool sichere();
    // Whether sichere() waits for the disk (it does unless turned off). The tests turn it off: what they
    // check survives a killed process without it, and only a power cut, which no test makes, needs it.
    static void setzeAufPlatteWarten(bool an);
    bool setzeRechte(mode_t rechte);
    // Puts the file in place of ziel in one step; what stood there is replaced.
    bool ersetzeZiel();
    // Puts the file at ziel only where nothing stands there (fehler() EEXIST otherwise). It stays
    // open, with its lock, until the object goes.
    bool legeZielAn();

private:
    void erzeuge();
    bool benenne();
    void entferneName();

    int ordnerFd = -1;
    QByteArray zielName;
    QByteArray name; // the temporary name; empty while the file has none or after it took its place
    int fd = -1;
    int fehlernummer = 0;
    bool ohneNamen = false;
    t_Schreibersperre sperrart = t_Schreibersperre::EXKLUSIV;
};
