#include "foundation/QuiranProjektordner.h"

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
// A project folder that a replacing rename set aside, followed by its name.
const QLatin1String BEISEITE{".quiran-ersetzt-"};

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

// A plain file, not a link to one: only those are ever moved into a project file's place.
bool istDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isFile() && !info.isSymLink();
}

// Also a link whose target is gone stands at its name.
bool stehtDa(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

// rename(2) puts a file in place of an existing one in a single step, which QFile::rename refuses.
bool ersetze(const QString& von, const QString& nach) {
    return ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

t_Schreibergebnis letzterFehler() {
    const int fehlernummer = errno;
    return {fehlernummer != 0 ? schreibfehlerAus(fehlernummer) : t_Schreibfehler::ANDERER,
            qt_error_string(fehlernummer)};
}

t_Schreibergebnis schreibeMarke(const QString& pfad, const QString& name) {
    return TVizuruz::schreibeDatei(xmlTag(XmlProjekt::xml, name, true), pfad, true);
}

QString leseMarke(const QString& pfad) {
    QString inhalt;
    if (!istDatei(pfad) || !TVizuruz::loadElement(pfad, XmlProjekt::xml, inhalt))
        return QString();
    return TVizuruz::demaskiere(inhalt);
}

void entferneSeitendateien(const QString& ordner, const QString& name) {
    for (QLatin1String endung : endungen) {
        QFile::remove(ordner + dateiName(name, endung) + NEU);
        QFile::remove(ordner + dateiName(name, endung) + ALT);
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
            return {t_Ordnersuche::MEHRDEUTIG, QString()};
        if (passend.size() == 1)
            gewaehlt = passend.first();
    }
    // A link would lead every write and every deletion out of the save folder.
    if (QFileInfo(b + gewaehlt).isSymLink())
        return {};
    return {t_Ordnersuche::GEFUNDEN, b + gewaehlt + QLatin1Char('/')};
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

void stelleProjektordnerWieder(const QString& ordner) {
    const QString o = mitSchraegstrich(ordner);
    if (o.isEmpty() || !QFileInfo(o).isDir())
        return;
    const QString name = QDir(o).dirName();

    // A rename cut short after the folder moved: its files still carry the old name.
    if (stehtDa(o + UMBENENNMARKE)) {
        const QString alt = leseMarke(o + UMBENENNMARKE);
        if (TQuiranTools::istGueltigeProjektnummer(alt) && alt != name) {
            entferneSeitendateien(o, alt);
            for (QLatin1String endung : endungen) {
                const QString von = o + dateiName(alt, endung);
                const QString nach = o + dateiName(name, endung);
                if (istDatei(von) && !stehtDa(nach))
                    QFile::rename(von, nach);
            }
        }
        QFile::remove(o + UMBENENNMARKE);
    }

    // A save cut short: once its marker stands, every new file was whole and the swap is finished;
    // without it the previous files stay (and those an earlier version had moved aside come back).
    const bool fertig = stehtDa(o + SPEICHERMARKE);
    bool vollstaendig = true;
    for (QLatin1String endung : endungen) {
        const QString ziel = o + dateiName(name, endung);
        if (fertig && istDatei(ziel + NEU))
            vollstaendig = ersetze(ziel + NEU, ziel) && vollstaendig;
        else if (!fertig && istDatei(ziel + ALT))
            ersetze(ziel + ALT, ziel);
    }
    // What could not be put in place stays for the next attempt rather than being lost.
    if (!vollstaendig)
        return;
    if (fertig)
        QFile::remove(o + SPEICHERMARKE);
    entferneSeitendateien(o, name);
}

void stelleBasisordnerWieder(const QString& basis) {
    const QString b = mitSchraegstrich(basis);
    if (b.isEmpty())
        return;
    const QDir dir(b);
    const QStringList ordner = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& beiseite : ordner) {
        if (!beiseite.startsWith(BEISEITE) || QFileInfo(b + beiseite).isSymLink())
            continue;
        const QString name = beiseite.mid(BEISEITE.size());
        if (!TQuiranTools::istGueltigeProjektnummer(name))
            continue;
        const bool ersetzt = std::any_of(ordner.cbegin(), ordner.cend(), [&name](const QString& o) {
            return o.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (ersetzt)
            DeleteDirectoryTree(b + beiseite);
        else
            QDir().rename(b + beiseite, b + name);
    }
}

t_Schreibergebnis schreibeProjektdateien(const QString& ordner, const t_Projektinhalt& inhalt) {
    const QString o = mitSchraegstrich(ordner);
    const QString name = QDir(o).dirName();
    stelleProjektordnerWieder(o);
    // Side files go first: a link planted at one of their names must not lead the write elsewhere.
    entferneSeitendateien(o, name);
    QFile::remove(o + SPEICHERMARKE);
    const QString texte[] = {inhalt.kopf, inhalt.teile, inhalt.starter};
    const auto abbrechen = [&](const t_Schreibergebnis& fehler) {
        entferneSeitendateien(o, name);
        QFile::remove(o + SPEICHERMARKE);
        return fehler;
    };
    for (int i = 0; i < 3; ++i) {
        const QString ziel = o + dateiName(name, endungen[i]);
        // A folder in a file's place would stop the swap half-way; it is found before anything moves.
        const QFileInfo info(ziel);
        if (info.isDir() && !info.isSymLink())
            return abbrechen({t_Schreibfehler::ANDERER,
                              QStringLiteral("%1 ist ein Ordner").arg(QDir::toNativeSeparators(ziel))});
        const t_Schreibergebnis e = TVizuruz::schreibeDatei(texte[i], ziel + NEU, true);
        if (!e.ok())
            return abbrechen(e);
    }
    // From here on the new files are whole: the marker makes a later listing or load finish the swap.
    const t_Schreibergebnis marke = schreibeMarke(o + SPEICHERMARKE, name);
    if (!marke.ok())
        return abbrechen(marke);
    for (QLatin1String endung : endungen) {
        const QString ziel = o + dateiName(name, endung);
        errno = 0;
        if (!ersetze(ziel + NEU, ziel))
            return letzterFehler();
    }
    QFile::remove(o + SPEICHERMARKE);
    return {};
}

bool benenneProjektordnerUm(const QString& alterOrdner, const QString& neuerOrdner) {
    const QString a = mitSchraegstrich(alterOrdner);
    const QString n = mitSchraegstrich(neuerOrdner);
    const QString altName = QDir(a).dirName();
    const QString neuName = QDir(n).dirName();
    if (altName.isEmpty() || neuName.isEmpty() || stehtDa(n))
        return false;
    stelleProjektordnerWieder(a);
    // The marker keeps the files' old name, so that a rename cut short after the folder moved is
    // finished by the next listing or load.
    if (!schreibeMarke(a + UMBENENNMARKE, altName).ok())
        return false;
    if (!QDir().rename(a, n)) {
        QFile::remove(a + UMBENENNMARKE);
        return false;
    }
    QList<QLatin1String> erledigt;
    for (QLatin1String endung : endungen) {
        const QString von = n + dateiName(altName, endung);
        const QString nach = n + dateiName(neuName, endung);
        if (!istDatei(von))
            continue;
        if (stehtDa(nach) || !QFile::rename(von, nach)) {
            // Undone in reverse order, and the folder moves back.
            for (auto it = erledigt.crbegin(); it != erledigt.crend(); ++it)
                QFile::rename(n + dateiName(neuName, *it), n + dateiName(altName, *it));
            if (QDir().rename(n, a))
                QFile::remove(a + UMBENENNMARKE);
            return false;
        }
        erledigt.append(endung);
    }
    QFile::remove(n + UMBENENNMARKE);
    return true;
}

QString legeProjektordnerBeiseite(const QString& ordner) {
    const QString o = QDir::cleanPath(ordner);
    const QString beiseite = QFileInfo(o).path() + QLatin1Char('/') + BEISEITE + QFileInfo(o).fileName();
    // A folder left there by a killed rename is sorted out first; one that is still there is never
    // deleted unasked.
    stelleBasisordnerWieder(QFileInfo(o).path());
    if (stehtDa(beiseite) || !QDir().rename(o, beiseite))
        return QString();
    return beiseite + QLatin1Char('/');
}

bool holeProjektordnerZurueck(const QString& beiseite) {
    const QString b = QDir::cleanPath(beiseite);
    const QString name = QFileInfo(b).fileName();
    if (!name.startsWith(BEISEITE))
        return false;
    return QDir().rename(b, QFileInfo(b).path() + QLatin1Char('/') + name.mid(BEISEITE.size()));
}
