#include "foundation/QuiranProjektordner.h"

#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/QuiranTemporaerdatei.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QRandomGenerator>
#include <QRecursiveMutex>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new project file is written beside its place under this suffix before the swap.
const QLatin1String NEU{".neu"};
// Saves of earlier versions moved the previous file aside under this suffix during the swap.
const QLatin1String ALT{".alt"};
// Present while the three new files are whole and being put in place.
const QLatin1String SPEICHERMARKE{".quiran-speichern"};
// Present while a rename runs; it holds the name the three files had before.
const QLatin1String UMBENENNMARKE{".quiran-umbenennen"};
// A project folder that a replacing rename of earlier builds set aside, followed by its name.
const QLatin1String BEISEITE{".quiran-ersetzt-"};
// A project folder that a replacing rename set aside, followed by the rename's id, a dot and its name.
const QLatin1String BEISEITE_VORGANG{".quiran-ersetzt."};
// The lock file in the save folder held by the instance that changes or reads its project folders.
const QLatin1String SPERRDATEI{".quiran-sperre"};
// The elements of a rename marker that belongs to a replacing rename: the old name and the id.
const QLatin1String MARKE_ALT{"alt"};
const QLatin1String MARKE_VORGANG{"vorgang"};
// A rename's id: hexadecimal digits of a random number.
constexpr int VORGANG_LAENGE = 16;
// How long a listing, load, save or rename waits for another instance's save or rename to end.
std::atomic<int> sperreWartezeitMs{20000};
constexpr unsigned long SPERRE_TAKT_MS = 5;

// The longest addition to a number in a name on disk: ".quiran" and ".neu" of a side file, and the
// ".XXXXXX" of the temporary file that the atomic write makes of it.
constexpr qsizetype NAMENSZUSATZ = 18;
constexpr long NAME_MAX_VORGABE = 255;
constexpr long PATH_MAX_VORGABE = 4096;

const QLatin1String endungen[] = {EXT_PROJEKT, EXT_TEILE, EXT_STARTER};

QString mitSchraegstrich(const QString& pfad) {
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    return pfad + QLatin1Char('/');
}

QString dateiName(const QString& name, QLatin1String endung) {
    return name + QLatin1Char('.') + endung;
}

// Also a link whose target is gone stands at its name.
bool stehtDa(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// What a rename or a setting aside fails with when the folder it opened no longer stood at its name
// when it moved it: another process put something there meanwhile.
t_Schreibergebnis ersetztFehler(const QString& ordner) {
    return {t_Schreibfehler::ANDERER,
            getLocalizedText(11350, QStringLiteral("Der Ordner <X> wurde während des Umbenennens durch einen "
                                                   "anderen Ordner oder eine Verknüpfung ersetzt; es wurde "
                                                   "nichts umbenannt."))
                .replace(QLatin1String("<X>"), QDir::toNativeSeparators(ordner))};
}

// A rename marker: the name the files had before, and the id of the replacing rename it belongs to
// (empty for a plain rename, and in markers of earlier builds, which hold only the name).
struct t_Marke {
    QString alt;
    QString vorgang;
};

t_Schreibergebnis schreibeMarke(TOrdner& ordner, const QString& datei, const t_Marke& marke) {
    const QString inhalt =
        marke.vorgang.isEmpty()
            ? xmlTag(XmlProjekt::xml, marke.alt, true)
            : xmlTag(XmlProjekt::xml,
                     xmlTag(MARKE_ALT, marke.alt, true) + xmlTag(MARKE_VORGANG, marke.vorgang, false), false);
    return ordner.schreibe(datei, TVizuruz::dateiInhalt(inhalt, true));
}

t_Marke leseMarke(const TOrdner& ordner, const QString& datei) {
    QByteArray bytes;
    QString inhalt;
    if (!ordner.lies(datei, bytes) || !TVizuruz::elementAus(bytes, XmlProjekt::xml, inhalt))
        return {};
    // A masked name never holds "<": such content is the form with an id.
    if (!inhalt.startsWith(QLatin1Char('<')))
        return {TVizuruz::demaskiere(inhalt), QString()};
    return {contentOfXmlTag(MARKE_ALT, inhalt, true), contentOfXmlTag(MARKE_VORGANG, inhalt, false)};
}

bool istVorgang(const QString& vorgang) {
    return vorgang.size() == VORGANG_LAENGE && std::all_of(vorgang.cbegin(), vorgang.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QString neuerVorgang() {
    return QString::number(QRandomGenerator::global()->generate64() | (quint64(1) << 63), 16);
}

// The name of the folder set aside by the replacing rename vorgang in the base folder b, or empty.
QString beiseiteVon(const TOrdner& b, const QString& vorgang) {
    const QString anfang = BEISEITE_VORGANG + vorgang + QLatin1Char('.');
    for (const QString& n : b.eintraege())
        if (n.startsWith(anfang) && b.istOrdner(n))
            return n;
    return QString();
}

// A name for a project that comes back while another project took its own: "<nummer>-2" and on.
QString freierName(const TOrdner& b, const QString& name) {
    const QStringList vorhanden = b.eintraege();
    const auto belegt = [&vorhanden](const QString& n) {
        return std::any_of(vorhanden.cbegin(), vorhanden.cend(),
                           [&n](const QString& v) { return v.compare(n, Qt::CaseInsensitive) == 0; });
    };
    if (!belegt(name))
        return name;
    for (int i = 2;; ++i) {
        const QString n = QStringLiteral("%1-%2").arg(name).arg(i);
        if (!belegt(n))
            return n;
    }
}

void stelleWieder(TOrdner& b, TOrdner& o, const QString& name);

// Brings the folder set aside by a replacing rename back (beiseite: its name in b): under its name, or,
// where a later save took that name, under a free one (its files renamed with it), so that neither
// project is lost.
void holeZurueck(TOrdner& b, const QString& beiseite) {
    const QString name = beiseite.startsWith(BEISEITE_VORGANG)
                             ? beiseite.mid(BEISEITE_VORGANG.size() + VORGANG_LAENGE + 1)
                             : beiseite.mid(BEISEITE.size());
    if (!TQuiranTools::istGueltigeProjektnummer(name))
        return;
    TOrdner f = b.unterordner(beiseite);
    if (!f.offen())
        return;
    const QString ziel = freierName(b, name);
    if (ziel != name && !schreibeMarke(f, UMBENENNMARKE, {name, QString()}).ok())
        return;
    if (b.benenneUmOhneErsetzen(beiseite, b, ziel) && ziel != name && b.haelt(ziel, f))
        stelleWieder(b, f, ziel);
}

void entferneSeitendateien(TOrdner& ordner, const QString& name) {
    for (QLatin1String endung : endungen) {
        ordner.entferne(dateiName(name, endung) + NEU);
        ordner.entferne(dateiName(name, endung) + ALT);
    }
}

// The nearest folder of pfad that exists, for asking the file system about its limits.
QString vorhandenerOrdner(const QString& pfad) {
    QString p = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    while (!QFileInfo(p).isDir()) {
        const QString oben = QFileInfo(p).path();
        if (oben == p)
            break;
        p = oben;
    }
    return p;
}

long grenze(const QString& ordner, int name, long vorgabe) {
    const long wert = ::pathconf(QFile::encodeName(ordner).constData(), name);
    return wert > 0 ? wert : vorgabe;
}

} // namespace

t_Projektordner sucheProjektordner(const QString& basis, const QString& nummer) {
    if (basis.isEmpty() || !TQuiranTools::istGueltigeProjektnummer(nummer))
        return {};
    const QString b = mitSchraegstrich(basis);
    QString gewaehlt = nummer;
    if (!stehtDa(b + nummer)) {
        QStringList passend;
        for (const QString& name : QDir(b).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (name.compare(nummer, Qt::CaseInsensitive) == 0)
                passend.append(name);
        if (passend.size() > 1)
            return {t_Ordnersuche::MEHRDEUTIG, QString(), QString()};
        if (passend.size() == 1)
            gewaehlt = passend.first();
    }
    // A link would lead every write and every deletion out of the save folder.
    if (QFileInfo(b + gewaehlt).isSymLink())
        return {t_Ordnersuche::UNGUELTIG, QString(), b + gewaehlt};
    return {t_Ordnersuche::GEFUNDEN, b + gewaehlt + QLatin1Char('/'), QString()};
}

t_Ordnerpruefung pruefeProjektordner(const QString& ordner, const QString& nummer) {
    t_Ordnerpruefung p;
    p.nummer = nummer;
    const QFileInfo info(QDir::cleanPath(ordner));
    if (info.isSymLink()) {
        p.befund = t_Ordnerbefund::VERKNUEPFUNG;
        p.ziel = info.symLinkTarget();
        // The folder it points to names its files.
        p.nummer = QFileInfo(p.ziel).fileName();
        const QFileInfo ziel(p.ziel);
        if (!ziel.exists()) {
            p.zielart = t_Ordnerpruefung::t_Ziel::FEHLT;
        } else if (!ziel.isDir()) {
            p.zielart = t_Ordnerpruefung::t_Ziel::KEIN_ORDNER;
        } else if (!QFileInfo(p.ziel + QLatin1Char('/') + dateiName(p.nummer, EXT_STARTER)).isFile()) {
            p.zielart = t_Ordnerpruefung::t_Ziel::KEIN_PROJEKT;
            for (const QString& datei : QDir(p.ziel).entryList(QDir::Files, QDir::Name))
                if (std::any_of(std::begin(endungen), std::end(endungen),
                                [&datei](QLatin1String e) { return QFileInfo(datei).suffix() == e; }))
                    p.zielDateien << datei;
        }
        return p;
    }
    if (!info.isDir()) {
        p.befund = t_Ordnerbefund::NICHT_GEFUNDEN;
        return p;
    }
    const QString o = info.filePath() + QLatin1Char('/');
    const QString name = info.fileName();
    const auto hat = [&o](const QString& n, QLatin1String endung) {
        return QFileInfo(o + dateiName(n, endung)).isFile();
    };
    const auto fehlt = [&] {
        p.befund = t_Ordnerbefund::UNVOLLSTAENDIG;
        for (QLatin1String endung : {EXT_PROJEKT, EXT_TEILE})
            if (!hat(p.nummer, endung))
                p.fehlend << dateiName(p.nummer, endung);
        p.starter = hat(p.nummer, EXT_STARTER);
        return p;
    };
    if (name != nummer) {
        if (!hat(nummer, EXT_PROJEKT))
            return fehlt();
        p.befund = t_Ordnerbefund::ANDERER_NAME;
        return p;
    }
    const bool zulaessig =
        TQuiranTools::istGueltigeProjektnummer(name) && TQuiranProjekt::bereinigeNummer(name) == name;
    if (hat(name, EXT_PROJEKT) && hat(name, EXT_TEILE)) {
        p.befund = zulaessig ? t_Ordnerbefund::OEFFENBAR : t_Ordnerbefund::UNZULAESSIG;
        return p;
    }
    // The project files of other names, by kind; hidden files are side files of a save, never these.
    std::map<QString, QStringList> andere;
    for (const QString& datei : QDir(o).entryList(QDir::Files)) {
        const QFileInfo f(datei);
        for (QLatin1String endung : endungen)
            if (f.suffix() == endung && f.completeBaseName() != name)
                andere[endung] << datei;
    }
    const bool eigene = hat(name, EXT_PROJEKT) || hat(name, EXT_TEILE) || hat(name, EXT_STARTER);
    if (!eigene && andere[EXT_PROJEKT].size() == 1) {
        // A copy under another name, or a folder renamed without its files.
        p.befund = t_Ordnerbefund::ANDERER_NAME;
        p.nummer = QFileInfo(andere[EXT_PROJEKT].first()).completeBaseName();
        return p;
    }
    // The name of an allowed number is the fix of a folder that has none, whatever its files are called.
    if (!zulaessig) {
        p.befund = t_Ordnerbefund::UNZULAESSIG;
        return p;
    }
    for (QLatin1String endung : {EXT_PROJEKT, EXT_TEILE, EXT_STARTER}) {
        if (hat(name, endung))
            continue;
        if (andere[endung].size() == 1)
            p.umbenennen.append({andere[endung].first(), dateiName(name, endung)});
        else if (endung != EXT_STARTER)
            // No file, or several, could take the missing one's name.
            return fehlt();
    }
    p.befund = t_Ordnerbefund::HALB_UMBENANNT;
    return p;
}

bool istProjektnummerZuLang(const QString& basis, const QString& nummer) {
    const QString ordner = vorhandenerOrdner(basis);
    const long nameMax = grenze(ordner, _PC_NAME_MAX, NAME_MAX_VORGABE);
    const long pathMax = grenze(ordner, _PC_PATH_MAX, PATH_MAX_VORGABE);
    const qsizetype laenge = QFile::encodeName(nummer).size();
    const qsizetype basisLaenge =
        QFile::encodeName(mitSchraegstrich(QDir::cleanPath(QFileInfo(basis).absoluteFilePath()))).size();
    // The longest path: base, the folder, "/" and the longest file name in it, with the final null.
    return laenge + NAMENSZUSATZ > nameMax || basisLaenge + laenge + 1 + laenge + NAMENSZUSATZ + 1 > pathMax;
}

namespace {

struct t_GehalteneSperre {
    std::unique_ptr<TSperrdatei> datei;
    int tiefe = 0;
};

// Every lock of this instance goes through one mutex, held as long as a lock lives: one thread's
// save is never taken by another thread for its own, and the count of nested holds stays its own.
QRecursiveMutex& sperrMutex() {
    static QRecursiveMutex m;
    return m;
}

std::map<QString, t_GehalteneSperre>& gehalteneSperren() {
    static std::map<QString, t_GehalteneSperre> s;
    return s;
}

// The save folder of the project folder ordner.
QString basisVon(const QString& ordner) {
    return QFileInfo(QDir::cleanPath(QFileInfo(ordner).absoluteFilePath())).path();
}

// The files of a save of the project name: the three files, their new copies and the markers.
QStringList dateienDerSpeicherung(const QString& name) {
    QStringList dateien = {SPEICHERMARKE, UMBENENNMARKE};
    for (QLatin1String endung : endungen)
        dateien << dateiName(name, endung) << dateiName(name, endung) + NEU;
    return dateien;
}

// Whether the entries namen of the project folder of name hold what a killed save or rename left:
// a marker, a side file, or a temporary file of a write.
bool hatUeberreste(const QStringList& namen, const QString& name) {
    const QStringList dateien = dateienDerSpeicherung(name);
    return std::any_of(namen.cbegin(), namen.cend(), [&](const QString& n) {
        if (n == SPEICHERMARKE || n == UMBENENNMARKE || istTemporaerName(n))
            return true;
        for (QLatin1String endung : endungen)
            if (n == dateiName(name, endung) + ALT || n == dateiName(name, endung) + NEU)
                return true;
        return std::any_of(dateien.cbegin(), dateien.cend(),
                           [&n](const QString& d) { return istKopieName(n, d); });
    });
}

// The temporary files in the project folder o that writes of the project name left when they were
// killed, found in one look at the folder.
void entferneVerwaisteKopienIn(TOrdner& o, const QString& name) {
    const QStringList namen = o.eintraege();
    entferneAlteKopien(o.handle(), namen, dateienDerSpeicherung(name));
    entferneVerwaisteTemporaere(o.handle(), namen);
}

// Finishes or undoes what a killed save or rename left in the project folder o, named name in the
// save folder b; the caller holds the save folder.
void stelleWieder(TOrdner& b, TOrdner& o, const QString& name) {
    // A rename cut short after the folder moved: its files still carry the old name. One that
    // replaced a project set that one aside: it goes once the rename is finished; a replacing rename
    // cut short before its folder moved is undone, and the project it set aside comes back.
    if (o.stehtDa(UMBENENNMARKE)) {
        const t_Marke marke = leseMarke(o, UMBENENNMARKE);
        const QString beiseite = istVorgang(marke.vorgang) ? beiseiteVon(b, marke.vorgang) : QString();
        if (TQuiranTools::istGueltigeProjektnummer(marke.alt) && marke.alt != name) {
            entferneSeitendateien(o, marke.alt);
            bool fertig = true;
            for (QLatin1String endung : endungen) {
                const QString von = dateiName(marke.alt, endung);
                const QString nach = dateiName(name, endung);
                if (o.istDatei(von) && !o.stehtDa(nach) && !o.benenneUmOhneErsetzen(von, o, nach))
                    fertig = false;
            }
            // The replaced project is deleted only when every file of its successor stands.
            if (beiseite.isEmpty() || (fertig && b.loescheBaum(beiseite).isEmpty()))
                o.entferne(UMBENENNMARKE);
        } else {
            if (!beiseite.isEmpty())
                holeZurueck(b, beiseite);
            o.entferne(UMBENENNMARKE);
        }
    }

    // A save cut short: once its marker stands, every new file was whole and the swap is finished;
    // without it the previous files stay (and those an earlier version had moved aside come back).
    const bool fertig = o.stehtDa(SPEICHERMARKE);
    bool vollstaendig = true;
    for (QLatin1String endung : endungen) {
        const QString ziel = dateiName(name, endung);
        if (fertig && o.istDatei(ziel + NEU))
            vollstaendig = o.benenneUm(ziel + NEU, o, ziel) && vollstaendig;
        else if (!fertig && o.istDatei(ziel + ALT))
            o.benenneUm(ziel + ALT, o, ziel);
    }
    // What could not be put in place stays for the next attempt rather than being lost.
    if (!vollstaendig)
        return;
    if (fertig)
        o.entferne(SPEICHERMARKE);
    entferneSeitendateien(o, name);
    entferneVerwaisteKopienIn(o, name);
}

} // namespace

TSpeicherordnerSperre::TSpeicherordnerSperre(const QString& basis, t_Fremdwarten fremdwarten)
    : prozess(sperrMutex()) {
    const QString b = QDir::cleanPath(QFileInfo(basis).absoluteFilePath());
    auto& gehalten = gehalteneSperren();
    if (const auto it = gehalten.find(b); it != gehalten.end()) {
        ++it->second.tiefe;
        schluessel = b;
        istFrei = true;
        return;
    }
    auto datei = std::make_unique<TSperrdatei>(b + QLatin1Char('/') + SPERRDATEI);
    const QDeadlineTimer frist(sperreWartezeitMs.load());
    for (t_Sperrversuch v = datei->versuche(); v != t_Sperrversuch::GEHALTEN; v = datei->versuche()) {
        // Where no lock can be made (a missing, full or read-only folder) no instance holds one, and
        // what the caller then writes fails by itself with its cause.
        if (v == t_Sperrversuch::UNMOEGLICH) {
            istFrei = true;
            return;
        }
        if (fremdwarten == t_Fremdwarten::NEIN) {
            // A holder that still holds the lock, as the attempt found.
            const std::optional<t_Sperrhalter> h = liesSperrhalter(b + QLatin1Char('/') + SPERRDATEI);
            andereMaschine = h && h->andereMaschine;
        }
        if (andereMaschine || frist.hasExpired()) {
            sperrpfad = b + QLatin1Char('/') + SPERRDATEI;
            return;
        }
        QThread::msleep(SPERRE_TAKT_MS);
    }
    gehalten[b] = {std::move(datei), 1};
    schluessel = b;
    istFrei = true;
}

QString sperrhalterText(const QString& sperrpfad) {
    const QString datei = QDir::toNativeSeparators(sperrpfad);
    const std::optional<t_Sperrhalter> h = liesSperrhalter(sperrpfad);
    if (!h)
        return getLocalizedText(10401, QStringLiteral("Sperrdatei: <D>"))
            .replace(QLatin1String("<D>"), datei);
    const QString programm = h->programm.isEmpty()
                                 ? QString::number(h->pid)
                                 : h->programm + QStringLiteral(" (") + QString::number(h->pid) + u')';
    return getLocalizedText(10400, QStringLiteral("Die Sperrdatei <D> hält das Programm <P> auf dem Rechner "
                                                  "<R>. Läuft es dort nicht mehr, etwa nach einem Absturz, "
                                                  "können Sie die Sperrdatei löschen."))
        .replace(QLatin1String("<D>"), datei)
        .replace(QLatin1String("<P>"), programm)
        .replace(QLatin1String("<R>"), h->rechner);
}

t_Schreibergebnis TSpeicherordnerSperre::belegt() const {
    if (sperrpfad.isEmpty())
        return {t_Schreibfehler::BELEGT, QString()};
    // Read now: the holder may have changed during the wait.
    return {t_Schreibfehler::BELEGT, sperrhalterText(sperrpfad)};
}

void TSpeicherordnerSperre::setzeWartezeit(int millisekunden) {
    sperreWartezeitMs = millisekunden;
}

TSpeicherordnerSperre::~TSpeicherordnerSperre() {
    if (schluessel.isEmpty())
        return;
    auto& gehalten = gehalteneSperren();
    const auto it = gehalten.find(schluessel);
    if (it != gehalten.end() && --it->second.tiefe == 0)
        gehalten.erase(it);
}

namespace {

// Any odd constant: the seed of the first block of a file's content hash.
constexpr size_t INHALT_SAAT = size_t(0x9e3779b97f4a7c15ULL);

t_Dateistand dateistand(const QString& pfad) {
    // The status and the bytes of one opening: a file put at the name in between cannot mix into them. A
    // pipe at the name must not hang the look.
    int fd;
    do
        fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {};
    const auto schliesse = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    // The hash is only compared within this run, never stored: a fast one that no accidental change
    // escapes will do, and it costs a fraction of the read. Each block's hash seeds the next, so that the
    // order of the blocks counts too.
    size_t hash = INHALT_SAAT;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // A seed of 0 would take Qt's slower hash.
        hash = qHashBits(puffer, size_t(n), hash ? hash : INHALT_SAAT);
    }
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    const QByteArray inhalt(reinterpret_cast<const char*>(&hash), sizeof hash);
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            ns(st.st_mtim),     ns(st.st_ctim),     inhalt};
}

} // namespace

t_Lesestand lesestand(const QString& ordner) {
    const QString o = mitSchraegstrich(ordner);
    if (o.isEmpty())
        return {};
    const QString name = QDir(o).dirName();
    return {dateistand(o + dateiName(name, EXT_PROJEKT)), dateistand(o + dateiName(name, EXT_TEILE)),
            stehtDa(o + SPEICHERMARKE) || stehtDa(o + UMBENENNMARKE)};
}

void stelleProjektordnerWieder(const QString& ordner) {
    const QString o = mitSchraegstrich(ordner);
    if (o.isEmpty())
        return;
    const QString name = QDir(o).dirName();
    // One look at the folder first: the save folder is held only where there is something to finish
    // or undo, so that loading a whole project waits for nothing.
    if (!hatUeberreste(eintraegeIn(o), name) || !QFileInfo(o).isDir())
        return;
    // Another instance's save or rename in progress is no leftover. Nor is what a program of another
    // machine left, which is not waited for: only a user can tell whether it still runs.
    const TSpeicherordnerSperre sperre(basisVon(o), TSpeicherordnerSperre::t_Fremdwarten::NEIN);
    if (!sperre.frei())
        return;
    // Opened once: nothing is finished or undone through a link, nor in a folder put in its place.
    TOrdner b = TOrdner::oeffne(basisVon(o));
    TOrdner p = b.unterordner(name);
    if (p.offen())
        stelleWieder(b, p, name);
}

void stelleBasisordnerWieder(const QString& basis) {
    if (basis.isEmpty())
        return;
    TOrdner b = TOrdner::oeffne(basis);
    const QStringList eintraege = b.eintraege();
    // The lock of a file system without unnamed files is written under a temporary name first.
    entferneVerwaisteTemporaere(b.handle(), eintraege);
    if (std::none_of(eintraege.cbegin(), eintraege.cend(), [](const QString& n) {
            return n.startsWith(BEISEITE) || n.startsWith(BEISEITE_VORGANG);
        }))
        return;
    const TSpeicherordnerSperre sperre(basis, TSpeicherordnerSperre::t_Fremdwarten::NEIN);
    if (!sperre.frei())
        return;
    // Folders only, links left out: nothing is finished, undone or deleted through a link.
    QStringList ordner;
    for (const QString& n : b.eintraege())
        if (b.istOrdner(n))
            ordner.append(n);
    std::sort(ordner.begin(), ordner.end());
    for (const QString& beiseite : ordner) {
        if (beiseite.startsWith(BEISEITE_VORGANG)) {
            // The folder that carries the rename's marker finishes or undoes it; without one the
            // rename had already been undone, and the project comes back.
            const QString vorgang = beiseite.mid(BEISEITE_VORGANG.size(), VORGANG_LAENGE);
            TOrdner traeger;
            QString traegerName;
            for (const QString& o : ordner) {
                if (o.startsWith(QLatin1Char('.')))
                    continue;
                TOrdner f = b.unterordner(o);
                if (f.stehtDa(UMBENENNMARKE) && leseMarke(f, UMBENENNMARKE).vorgang == vorgang) {
                    traeger = std::move(f);
                    traegerName = o;
                    break;
                }
            }
            if (traeger.offen())
                stelleWieder(b, traeger, traegerName);
            else if (b.istOrdner(beiseite))
                holeZurueck(b, beiseite);
            continue;
        }
        // Earlier builds named the folder only: a project of its name means the rename was done.
        if (!beiseite.startsWith(BEISEITE))
            continue;
        const QString name = beiseite.mid(BEISEITE.size());
        if (!TQuiranTools::istGueltigeProjektnummer(name))
            continue;
        const bool ersetzt = std::any_of(ordner.cbegin(), ordner.cend(), [&name](const QString& o) {
            return o.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (ersetzt)
            b.loescheBaum(beiseite);
        else
            b.benenneUmOhneErsetzen(beiseite, b, name);
    }
}

t_Schreibergebnis schreibeProjektdateien(const QString& ordner, const t_Projektinhalt& inhalt) {
    const QString o = mitSchraegstrich(ordner);
    const QString name = QDir(o).dirName();
    const TSpeicherordnerSperre sperre(basisVon(o));
    if (!sperre.frei())
        return sperre.belegt();
    // The folder is opened once, never through a link: a folder put in its place while the save runs
    // receives nothing, whatever it is.
    TOrdner b = TOrdner::oeffne(basisVon(o));
    if (!b.offen())
        return schreibergebnisAus(b.fehler());
    TOrdner p = b.unterordner(name);
    if (!p.offen())
        return schreibergebnisAus(p.fehler());
    if (hatUeberreste(p.eintraege(), name))
        stelleWieder(b, p, name);
    // Side files go first: a link planted at one of their names must not lead the write elsewhere.
    entferneSeitendateien(p, name);
    p.entferne(SPEICHERMARKE);
    const QString texte[] = {inhalt.kopf, inhalt.teile, inhalt.starter};
    const auto abbrechen = [&](const t_Schreibergebnis& fehler) {
        entferneSeitendateien(p, name);
        p.entferne(SPEICHERMARKE);
        return fehler;
    };
    for (int i = 0; i < 3; ++i) {
        const QString ziel = dateiName(name, endungen[i]);
        // A folder in a file's place would stop the swap half-way; it is found before anything moves.
        if (p.istOrdner(ziel))
            return abbrechen(schreibergebnisAus(EISDIR));
        const t_Schreibergebnis e = p.schreibe(ziel + NEU, TVizuruz::dateiInhalt(texte[i], true));
        if (!e.ok())
            return abbrechen(e);
    }
    // From here on the new files are whole: the marker makes a later listing or load finish the swap.
    const t_Schreibergebnis marke = schreibeMarke(p, SPEICHERMARKE, {name, QString()});
    if (!marke.ok())
        return abbrechen(marke);
    for (QLatin1String endung : endungen) {
        const QString ziel = dateiName(name, endung);
        if (!p.benenneUm(ziel + NEU, p, ziel))
            return schreibergebnisAus(p.fehler());
    }
    p.entferne(SPEICHERMARKE);
    return {};
}

QString belegterNameText(const QString& pfad) {
    return getLocalizedText(11365,
                            QStringLiteral("Im Speicherordner steht bereits <X>. Wählen Sie eine andere "
                                           "Nummer, oder benennen Sie <X> zuerst um."))
        .replace(QLatin1String("<X>"), QDir::toNativeSeparators(QDir::cleanPath(pfad)));
}

t_Schreibergebnis benenneProjektordnerUm(const QString& alterOrdner, const QString& neuerOrdner) {
    const QString a = mitSchraegstrich(alterOrdner);
    const QString n = mitSchraegstrich(neuerOrdner);
    const QString altName = QDir(a).dirName();
    const QString neuName = QDir(n).dirName();
    if (altName.isEmpty() || neuName.isEmpty())
        return {t_Schreibfehler::ANDERER, QString()};
    const TSpeicherordnerSperre sperre(basisVon(a));
    if (!sperre.frei())
        return sperre.belegt();
    TOrdner b = TOrdner::oeffne(basisVon(a));
    if (!b.offen())
        return schreibergebnisAus(b.fehler());
    if (b.stehtDa(neuName))
        return {t_Schreibfehler::ANDERER, belegterNameText(b.pfadVon(neuName))};
    // The folder is opened once, never through a link; its files are renamed in that folder, wherever
    // it is moved meanwhile.
    TOrdner p = b.unterordner(altName);
    if (!p.offen())
        return schreibergebnisAus(p.fehler());
    // A replacing rename has put its id into the marker before it set the other project aside.
    const t_Marke vorher = leseMarke(p, UMBENENNMARKE);
    const QString vorgang = vorher.alt == altName && istVorgang(vorher.vorgang) ? vorher.vorgang : QString();
    if (vorgang.isEmpty() && hatUeberreste(p.eintraege(), altName))
        stelleWieder(b, p, altName);
    // The marker keeps the files' old name, so that a rename cut short after the folder moved is
    // finished by the next listing or load.
    if (const t_Schreibergebnis e = schreibeMarke(p, UMBENENNMARKE, {altName, vorgang}); !e.ok())
        return e;
    if (!b.benenneUmOhneErsetzen(altName, b, neuName)) {
        const t_Schreibergebnis e = schreibergebnisAus(b.fehler());
        p.entferne(UMBENENNMARKE);
        return e;
    }
    // What moved must be the folder that was opened: whatever was put at its name meanwhile goes back.
    if (!b.haelt(neuName, p)) {
        b.benenneUmOhneErsetzen(neuName, b, altName);
        p.entferne(UMBENENNMARKE);
        return ersetztFehler(a);
    }
    QList<QLatin1String> erledigt;
    for (QLatin1String endung : endungen) {
        const QString von = dateiName(altName, endung);
        const QString nach = dateiName(neuName, endung);
        if (!p.istDatei(von))
            continue;
        const bool umbenannt = !p.stehtDa(nach) && p.benenneUmOhneErsetzen(von, p, nach);
        if (!umbenannt) {
            const t_Schreibergebnis e =
                p.stehtDa(nach)
                    ? t_Schreibergebnis{t_Schreibfehler::ANDERER,
                                        getLocalizedText(11366,
                                                         QStringLiteral("Im Projektordner steht bereits die "
                                                                        "Datei <D>. Benennen Sie sie um oder "
                                                                        "entfernen Sie sie."))
                                            .replace(QLatin1String("<D>"), nach)}
                    : schreibergebnisAus(p.fehler());
            // Undone in reverse order, and the folder moves back.
            for (auto it = erledigt.crbegin(); it != erledigt.crend(); ++it)
                p.benenneUm(dateiName(neuName, *it), p, dateiName(altName, *it));
            if (b.haelt(neuName, p) && b.benenneUmOhneErsetzen(neuName, b, altName))
                p.entferne(UMBENENNMARKE);
            return e;
        }
        erledigt.append(endung);
    }
    // The marker of a replacing rename stays until the project it replaced is gone.
    if (vorgang.isEmpty())
        p.entferne(UMBENENNMARKE);
    return {};
}

t_Schreibergebnis legeProjektordnerBeiseite(const QString& ordner, const QString& nachfolger,
                                            QString& beiseite) {
    beiseite.clear();
    const QString o = QDir::cleanPath(ordner);
    const QString name = QFileInfo(o).fileName();
    const QString bPfad = mitSchraegstrich(QFileInfo(o).path());
    const QString f = mitSchraegstrich(nachfolger);
    const TSpeicherordnerSperre sperre(bPfad);
    if (!sperre.frei())
        return sperre.belegt();
    // A folder left there by a killed rename is sorted out first; one that is still there is never
    // deleted unasked.
    stelleBasisordnerWieder(bPfad);
    stelleProjektordnerWieder(f);
    TOrdner b = TOrdner::oeffne(bPfad);
    TOrdner folger = TOrdner::oeffneOhneVerknuepfung(f);
    if (!folger.offen())
        return schreibergebnisAus(folger.fehler());
    TOrdner weg = b.unterordner(name);
    if (!weg.offen())
        return schreibergebnisAus(weg.fehler());
    // The rename's id goes into the successor's marker before anything moves: a later listing tells
    // by it whether the rename got past moving its folder.
    const QString vorgang = neuerVorgang();
    const QString ziel = BEISEITE_VORGANG + vorgang + QLatin1Char('.') + name;
    if (const t_Schreibergebnis e = schreibeMarke(folger, UMBENENNMARKE, {QDir(f).dirName(), vorgang});
        !e.ok())
        return e;
    if (!b.benenneUmOhneErsetzen(name, b, ziel)) {
        const t_Schreibergebnis e = schreibergebnisAus(b.fehler());
        folger.entferne(UMBENENNMARKE);
        return e;
    }
    // Only the folder that was opened is set aside, to be deleted later.
    if (!b.haelt(ziel, weg)) {
        b.benenneUmOhneErsetzen(ziel, b, name);
        folger.entferne(UMBENENNMARKE);
        return ersetztFehler(o);
    }
    beiseite = bPfad + ziel + QLatin1Char('/');
    return {};
}

bool holeProjektordnerZurueck(const QString& beiseite, const QString& nachfolger) {
    const QString pfad = QDir::cleanPath(beiseite);
    const QString name = QFileInfo(pfad).fileName();
    if (!name.startsWith(BEISEITE_VORGANG) && !name.startsWith(BEISEITE))
        return false;
    const TSpeicherordnerSperre sperre(QFileInfo(pfad).path());
    if (!sperre.frei())
        return false;
    TOrdner b = TOrdner::oeffne(QFileInfo(pfad).path());
    holeZurueck(b, name);
    TOrdner folger = TOrdner::oeffneOhneVerknuepfung(nachfolger);
    folger.entferne(UMBENENNMARKE);
    return !b.stehtDa(name);
}

bool verwirfProjektordner(const QString& beiseite, const QString& nachfolger) {
    const QString pfad = QDir::cleanPath(beiseite);
    const TSpeicherordnerSperre sperre(QFileInfo(pfad).path());
    if (!sperre.frei())
        return false;
    TOrdner b = TOrdner::oeffne(QFileInfo(pfad).path());
    if (!b.loescheBaum(QFileInfo(pfad).fileName()).isEmpty())
        return false;
    TOrdner folger = TOrdner::oeffneOhneVerknuepfung(nachfolger);
    folger.entferne(UMBENENNMARKE);
    return true;
}
