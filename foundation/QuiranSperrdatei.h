#pragma once

// A lock file: the file stands while its holder holds the lock, and it names that holder from the
// moment it stands, since it takes its name only once the holder is written into it. Its text is
// that of QLockFile (process id, program, host name, machine id, boot id; a line each), so that
// builds which used QLockFile respect it and their locks are read here. A lock whose holder is gone
// (a process of this machine that no longer runs, or ran before the machine last started) is taken
// over at once; one whose holder cannot be read (a lock of an earlier build killed between creating
// it and writing its holder) once it is older than ALTER_OHNE_HALTER_S. A lock held by another
// machine is never taken over.

#include <QString>

#include <memory>
#include <optional>

class TTemporaerdatei;

// Who a lock file names as its holder: the program, the host name of its machine and its process id.
struct t_Sperrhalter {
    QString programm;
    QString rechner;
    qint64 pid = 0;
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

    explicit TSperrdatei(const QString& pfad);
    // Frees the lock if this object holds it.
    ~TSperrdatei();
    TSperrdatei(const TSperrdatei&) = delete;
    TSperrdatei& operator=(const TSperrdatei&) = delete;

    // One attempt to take the lock, taking over a stale one. Never waits.
    t_Sperrversuch versuche();
    // The holder of the lock file at pfad while a holder still holds it (also this process, through
    // another object), with empty fields where the file names none yet; nullopt where no file stands
    // there or its lock is stale. Looks only: nothing is taken or removed.
    static std::optional<t_Sperrhalter> gehaltenVon(const QString& pfad);

private:
    bool entferneVerwaiste();
    void behalteLesend();

    QString pfad;
    std::unique_ptr<TTemporaerdatei> datei;
    // The lock file once held, open for reading only with a shared lock on it: a file held open for
    // writing would keep its disk from being made read-only for as long as the lock is held.
    int lesend = -1;
    bool gehalten = false;
};
