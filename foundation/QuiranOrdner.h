#pragma once

// A folder held open while it is worked on. It is opened once, and every later look and change in it
// is made relative to that opening (the *at calls of POSIX), never again through its path: a folder
// that is moved away and replaced by a symbolic link meanwhile (in a save folder another account can
// write to) keeps being the one that was opened, and nothing is ever done through the link. Linux and
// POSIX only. None of these routines throws; a failure keeps its system error number in fehler().

#include "foundation/Vizuruz_Converter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <set>
#include <utility>

#include <sys/stat.h>

// What stands at a name; a symbolic link is told as such and never followed.
enum class t_Eintragsart {
    KEINER,       // nothing stands there (or it cannot be looked at)
    DATEI,        // a plain file
    ORDNER,       // a folder
    VERKNUEPFUNG, // a symbolic link, whatever it points to or whether its target exists
    ANDERE,       // a device, a pipe, a socket
};

// Files and folders by device and inode: the same ones on the disk, whatever their names are now.
using t_Kennungen = std::set<std::pair<quint64, quint64>>;

class TOrdner {
public:
    // No folder: every step fails with EBADF.
    TOrdner() = default;
    ~TOrdner();
    TOrdner(TOrdner&& anderer) noexcept;
    TOrdner& operator=(TOrdner&& anderer) noexcept;
    TOrdner(const TOrdner&) = delete;
    TOrdner& operator=(const TOrdner&) = delete;

    // The folder at pfad; symbolic links on the way and at its end are followed (a save folder the user
    // chose may be one). Relative paths are taken from the working folder.
    static TOrdner oeffne(const QString& pfad);
    // The folder at pfad whose last part must be the folder itself: a symbolic link there is refused
    // (ELOOP), as is a file (ENOTDIR); links on the way to it are followed.
    static TOrdner oeffneOhneVerknuepfung(const QString& pfad);
    // The folder name directly below this one, opened as oeffneOhneVerknuepfung does. A name with a
    // "/" in it, "." or ".." is refused (EINVAL).
    TOrdner unterordner(const QString& name) const;

    bool offen() const { return fd >= 0; }
    int handle() const { return fd; }
    // The system error number of the last step that failed (of the opening, for a folder not open).
    int fehler() const { return fehlernummer; }
    // The path the folder was opened by, without a trailing "/"; only for messages: the folder may
    // have moved since.
    const QString& pfad() const { return ordnerPfad; }
    // pfad() + "/" + name, for messages.
    QString pfadVon(const QString& name) const;

    // What stands at name in this folder.
    t_Eintragsart art(const QString& name) const;
    bool stehtDa(const QString& name) const { return art(name) != t_Eintragsart::KEINER; }
    bool istDatei(const QString& name) const { return art(name) == t_Eintragsart::DATEI; }
    bool istOrdner(const QString& name) const { return art(name) == t_Eintragsart::ORDNER; }
    // Whether the entry name of this folder is the folder anderer (the same one on the disk, not one
    // put in its place since it was opened).
    bool haelt(const QString& name, const TOrdner& anderer) const;
    // The status of the opened folder itself.
    bool status(struct stat& st) const;

    // The names of the entries ("." and ".." left out), in the file system's order; empty when the
    // folder cannot be read.
    QStringList eintraege() const;

    // Removes the file or symbolic link name (never a folder); true when it went or was gone already.
    bool entferne(const QString& name);
    // Removes the empty folder name.
    bool entferneLeerenOrdner(const QString& name);
    bool legeOrdnerAn(const QString& name, mode_t rechte = 0777);
    // Moves von from this folder to nach in ziel (which may be this folder) in one step: what stood at
    // nach is replaced as rename(2) replaces it, a link at von is moved as the link.
    bool benenneUm(const QString& von, const TOrdner& ziel, const QString& nach);
    // The same, but only where nothing stands at nach (EEXIST otherwise).
    bool benenneUmOhneErsetzen(const QString& von, const TOrdner& ziel, const QString& nach);

    // The bytes of the plain file name; false for a link, a folder or a file that cannot be read.
    bool lies(const QString& name, QByteArray& bytes) const;
    // Writes the file name as schreibeAtomar does: whole or not at all, in place in one step, on the disk
    // before (unless the tests turned that off), never through a link at name.
    t_Schreibergebnis schreibe(const QString& name, const QByteArray& bytes);

    // Deletes the folder name below this one with everything in it, each subfolder through its own
    // opening; a link anywhere in it is removed as the link, and its target is never reached. A link
    // or file at name itself is not deleted. The folder goes only when it still stands at name, not a
    // folder or link put there since it was opened. Returns the paths of what stays (empty when
    // everything went).
    QStringList loescheBaum(const QString& name);
    // The same for the folder unter, opened at name before: only it is emptied, through that opening, and
    // its name goes only where it still stands there. A folder put at the name since (moved there, or
    // swapped in during a copy) is another one's: nothing of it is touched, and name is among what stays.
    // Given nur, only the files and folders it names go (those a copy took): what was put in the folder
    // since, also a folder swapped in at a subfolder's name, stays and is named.
    QStringList loescheBaum(const QString& name, TOrdner& unter, const t_Kennungen* nur = nullptr);

    // Copies everything in this folder into the empty folder ziel: each subfolder through its own
    // opening, each file opened without following a link, and every copy read back against its
    // original. A link, a device or a pipe anywhere stops the copy (ELOOP or EINVAL in fehler()): such
    // a folder is not this program's to copy. What was copied before a failure stays in ziel.
    // Given kopiert, the device and inode of every file and folder copied go into it.
    bool kopiereInhaltNach(TOrdner& ziel, t_Kennungen* kopiert = nullptr) const;

private:
    TOrdner(int handle, QString pfad, int fehler);
    static TOrdner geoeffnet(int handle, const QString& pfad);

    int fd = -1;
    mutable int fehlernummer = EBADF;
    QString ordnerPfad;
};
