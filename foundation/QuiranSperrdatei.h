#pragma once

// A lock file: the file stands while its holder holds the lock, and it names that holder from the
// moment it stands, since it takes its name only once the holder is written into it. Its text is
// that of QLockFile (process id, program, host name, machine id, boot id; a line each), so that
// builds which used QLockFile respect it and their locks are read here. A lock whose holder is gone
// (a process of this machine that no longer runs, or ran before the machine last started) is taken
// over at once; one whose holder cannot be read (a lock of an earlier build killed between creating
// it and writing its holder) once it is older than ALTER_OHNE_HALTER_S. A lock held by another
// machine is never taken over unless the caller says so (uebernimm).
//
// A holder holds a lock on its file for as long as it runs (a shared one, from the moment the file is
// made), and that lock decides: a file whose lock is held belongs to a live holder whatever process id,
// program, path or mount the one who looks sees (a holder in a process-id namespace of its own, a folder
// reached through a bind mount or moved with mv). The holder's lines judge only a file nobody holds a
// lock on (a copy, or a file system that takes no locks). Every account that reaches the folder can read
// the file, whatever the umask; one it cannot read counts as held by a holder it cannot name.
//
// The mark of a folder (the second constructor) also names the folder it was made in (its device and
// inode and the path the system gave it) and when its holder's run began, on three lines more: a copy
// of the folder or one restored, even one whose mark came along as a hard link of the held one, and a
// mark whose process id went to another run since, hold nothing. Marks of earlier builds, without those
// lines, are judged by their holder alone. The save folder's lock keeps the five lines of QLockFile.

#include <QString>

#include <memory>
#include <optional>

class TTemporaerdatei;

// Who a lock file names as its holder: the program, the host name of its machine and its process id.
struct t_Sperrhalter {
    QString programm;
    QString rechner;
    qint64 pid = 0;
    // The holder runs on another machine: whether it still runs cannot be told from here.
    bool andereMaschine = false;
};

// The holder the lock file at pfad names; nullopt where there is no file or it names none.
std::optional<t_Sperrhalter> liesSperrhalter(const QString& pfad);

enum class t_Sperrversuch {
    GEHALTEN,   // this object holds the lock
    BELEGT,     // a holder that still runs has it
    UNMOEGLICH, // no lock file can be made there (a missing, full or read-only folder)
};

class TSperrdatei {
public:
    // How old a lock without a readable holder must be to be taken over, in seconds: its holder could
    // still be about to write itself in.
    static constexpr int ALTER_OHNE_HALTER_S = 5;

    // The lock file at pfad; the folder it lies in is opened once (links on its path followed), and
    // every later step is made in that folder.
    explicit TSperrdatei(const QString& pfad);
    // The mark name in the folder open as ordnerFd, which the object does not take over: it keeps its
    // own handle of that folder, so that a link or folder put at the folder's place never receives it.
    TSperrdatei(int ordnerFd, const QString& name);
    // Frees the lock if this object holds it.
    ~TSperrdatei();
    TSperrdatei(const TSperrdatei&) = delete;
    TSperrdatei& operator=(const TSperrdatei&) = delete;

    // One attempt to take the lock, taking over a stale one. Never waits.
    t_Sperrversuch versuche();
    // Takes the lock whoever holds it: a plain file, a link or a pipe at the name is replaced in one
    // step (a link as the link, its target untouched), an empty folder removed first. For a mark the
    // user took over from a holder that cannot be asked. False, with the cause in fehler(), where
    // nothing could be put there (a folder that is not empty, a read-only folder).
    bool uebernimm();
    int fehler() const { return fehlernummer; }
    // Whether this object holds the lock.
    bool haelt() const { return gehalten; }
    // Whether the lock file this object holds still stands at its name (not removed, nor another
    // file put in its place since).
    bool stehtNoch() const;
    // Whether this object's folder is the folder open as ordnerFd (the same one on the disk).
    bool liegtIn(int ordnerFd) const;
    // The holder of the lock file at pfad while a holder still holds it (also this process, through
    // another object), with empty fields where the file names none yet; nullopt where no file stands
    // there or its lock is stale. Looks only: nothing is taken or removed.
    static std::optional<t_Sperrhalter> gehaltenVon(const QString& pfad);
    // The same for the mark name in the folder open as ordnerFd, judged also by the folder it names.
    static std::optional<t_Sperrhalter> gehaltenVon(int ordnerFd, const QString& name);

private:
    bool entferneVerwaiste();
    void behalteLesend();
    bool legeDateiAn();

    int ordnerFd = -1;
    QByteArray name;
    // Whether the lock names the folder it lies in (a mark).
    bool mitOrdner = false;
    int fehlernummer = 0;
    std::unique_ptr<TTemporaerdatei> datei;
    // The lock file once held, open for reading only with a shared lock on it: a file held open for
    // writing would keep its disk from being made read-only for as long as the lock is held.
    int lesend = -1;
    bool gehalten = false;
};
