#pragma once

#include "foundation/QuiranDialogService.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TQuiranLauf;
class TQuiranTools;

// A dialog service that answers from a queue and records every call as (kind, text).
class TScriptedDialogService : public TQuiranDialogService {
public:
    void antworten(const QList<int>& antworten) { queue = antworten; }
    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;

    // The texts of the calls of one kind ("fehler", "warnung", "information", "bestaetigung"), in order.
    QStringList texte(const char* art) const;

    QList<QPair<QString, QString>> aufrufe;
    // Every question asked (warning or confirmation): its text and whether No had the focus first.
    QList<QPair<QString, bool>> fragen;

private:
    int protokolliere(const char* art, const QString& text, int vorgabe);
    int naechste(int vorgabe);
    QList<int> queue;
};

// A run of the program in a temporary home: user data, settings and saves land below it. Installs
// a scripted dialog service and collects the console lines; restores everything when it ends.
class TQuiranTestUmgebung {
public:
    TQuiranTestUmgebung();
    ~TQuiranTestUmgebung();

    // Creates the domain base object and the services object (construction only, no start-up).
    TQuiranTools* starteDienste();
    void beendeDienste();

    TQuiranTools* tools() const;
    QString home() const { return dir.path(); }

    TScriptedDialogService* dialoge = nullptr;
    QList<QPair<QString, bool>> konsole;

private:
    QTemporaryDir dir;
    QByteArray alteHome, alteDataHome, alteDocuments;
    QString alterSettingsDir;
    std::unique_ptr<TQuiranLauf> lauf;
};

// The content of a file; sonst where it cannot be read.
QByteArray liesDatei(const QString& pfad, const QByteArray& sonst = {});
// Writes inhalt to a file, creating the folders it needs; whether all of it was written.
bool schreibeDatei(const QString& pfad, const QByteArray& inhalt);

// The ways a write must fail without touching what it was to replace: a folder in the file's place,
// a file size limit that cuts the write short as a full disk does, and a symbolic link at the file's
// name that points out of its folder.
enum class t_Schreibhindernis { ORDNER, GROESSENGRENZE, VERKNUEPFUNG };
inline constexpr t_Schreibhindernis alleSchreibhindernisse[] = {
    t_Schreibhindernis::ORDNER, t_Schreibhindernis::GROESSENGRENZE, t_Schreibhindernis::VERKNUEPFUNG};
const char* hindernisName(t_Schreibhindernis art);

// Puts one obstacle in the way of writes to datei for as long as it lives. Before, datei holds vorher
// (with a link: the file outside that the link points to; with a folder: a file inside it). The size
// limit (16 bytes for every file the process writes) holds until aufheben() or the end.
class TSchreibhindernis {
public:
    TSchreibhindernis(t_Schreibhindernis art, const QString& datei, const QByteArray& vorher);
    ~TSchreibhindernis();
    TSchreibhindernis(const TSchreibhindernis&) = delete;
    TSchreibhindernis& operator=(const TSchreibhindernis&) = delete;

    void aufheben();
    // Whether the write left everything as it was: the previous content, the link or folder in place,
    // and no leftover file in the folder.
    bool unveraendert() const;

private:
    t_Schreibhindernis art;
    QString datei;
    QByteArray vorher;
    QTemporaryDir aussen;
    QStringList eintraege;
    bool grenzeGesetzt = false;
    struct Grenze;
    std::unique_ptr<Grenze> alt;
};

// A small tmpfs mounted in a mount namespace of a child process, reached from here through the
// child's /proc entry; it goes when the object does. Empty pfad() with grund() where the system
// allows no such mount. nurLesen() remounts it read-only and back: writes fail there with EROFS
// for every user, root included.
class TKleinesTmpfs {
public:
    explicit TKleinesTmpfs(int kilobytes);
    ~TKleinesTmpfs();
    TKleinesTmpfs(const TKleinesTmpfs&) = delete;
    TKleinesTmpfs& operator=(const TKleinesTmpfs&) = delete;

    QString pfad() const { return weg; }
    QString grund() const { return fehlgrund; }
    bool nurLesen(bool an);

private:
    QTemporaryDir dir;
    int auftrag[2] = {-1, -1};
    int antwort[2] = {-1, -1};
    int kind = -1;
    QString weg;
    QString fehlgrund;
};

// A folder in which the calling thread can neither create, rename nor delete anything while the object
// lives, whoever runs the tests: the folder loses its write permission, and a thread running as root
// also lays down its right to pass over permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and
// CAP_FOWNER leave its effective set; capabilities belong to each thread, so the others keep theirs).
// Both come back when the object goes. gesperrt(): whether a file put into the folder was refused.
class TGesperrterOrdner {
public:
    explicit TGesperrterOrdner(const QString& ordner);
    ~TGesperrterOrdner();
    TGesperrterOrdner(const TGesperrterOrdner&) = delete;
    TGesperrterOrdner& operator=(const TGesperrterOrdner&) = delete;

    bool gesperrt() const { return sperre; }

private:
    QString ordner;
    QFile::Permissions vorher;
    bool rechteGesetzt = false;
    bool faehigkeitenAbgelegt = false;
    quint32 wirksam[2] = {0, 0};
    bool sperre = false;
};

#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
