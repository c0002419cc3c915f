#include "foundation/QuiranTools.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A part's text without the expert-mode switches of its pages: showing or hiding a page's details is how
// the user looks at the values, no change of them.
QString ohneAnsicht(QString text) {
    static const QRegularExpression ansicht(QStringLiteral("<%1>[^<]*</%1>").arg(XmlHeizung::expertenmodus));
    return text.remove(ansicht);
}

TQuiranTools*& toolsInstanz() {
    static TQuiranTools* instanz = nullptr;
    return instanz;
}

QString mitSchraegstrich(const QString& pfad) {
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    return pfad + QLatin1Char('/');
}

// Whether a folder holds any file named like a project file: only such folders are shown in the
// project list, opened or refused.
bool haeltProjektdateien(const QString& ordner) {
    const QStringList dateien = QDir(ordner).entryList(QDir::Files);
    return std::any_of(dateien.cbegin(), dateien.cend(), [](const QString& datei) {
        const QString endung = QFileInfo(datei).suffix();
        return endung == EXT_PROJEKT || endung == EXT_TEILE || endung == EXT_STARTER;
    });
}

// The data of an installed or built program lie in <bin>/../share/quiran; a program folder that holds
// "data" and "images" itself is used as it is.
QString datenWurzel(const QString& appPath) {
    const QDir share(appPath + QLatin1String("../share/quiran"));
    if (share.exists())
        return mitSchraegstrich(share.absolutePath());
    return appPath;
}

} // namespace

t_QuiranProgrammModi leseProgrammModi(const QSettings& einstellungen, QStringList& argumente) {
    t_QuiranProgrammModi modi;
    const std::pair<const char*, bool*> schalter[] = {
        {"hausintern", &modi.hausintern},
        {"angebotsdatenbank", &modi.angebotsdatenbank},
        {"angebotsdatenbankLokal", &modi.angebotsdatenbankLokal},
        {"textIds", &modi.textIds},
    };
    for (const auto& [schluessel, modus] : schalter)
        *modus =
            einstellungen.value(QStringLiteral("Programmmodi/") + QLatin1String(schluessel), false).toBool();
    const std::pair<const char*, bool*> optionen[] = {
        {"--hausintern", &modi.hausintern},
        {"--angebotsdatenbank", &modi.angebotsdatenbank},
        {"--angebotsdatenbank-lokal", &modi.angebotsdatenbankLokal},
        {"--text-ids", &modi.textIds},
    };
    for (const auto& [option, modus] : optionen)
        // The program's own name is never an option.
        if (argumente.indexOf(QLatin1String(option), 1) > 0) {
            *modus = true;
            argumente.removeAll(QLatin1String(option));
        }
    return modi;
}

TQuiranTools::TQuiranTools(const t_QuiranProgrammModi& modi) {
    tervaneVersion = modi.hausintern;
    pelmVersion = modi.angebotsdatenbank;
    tvLocalVersion = modi.angebotsdatenbankLokal;
    idsSichtbarVersion = modi.textIds;
    appPath.clear();
    scaleHelper = std::make_unique<TQuiranScaleHelper>();
    startVorgang = true;
    if (QCoreApplication::instance())
        kommandozeile = QCoreApplication::arguments();
    appPath = detectAppPath();
    initUserDir();
}

TQuiranTools::~TQuiranTools() {
    // The windows that asked to be told are gone or going by now.
    beiProjektwechsel = nullptr;
    freeProgrammteile();
    quiranSprache.reset();
    druck.reset();
    tvu.reset();
    database.reset();
    scaleHelper.reset();
}

void TQuiranTools::initUserDir() {
    const QString common = GetCommonAppDataDir();
    userDir = common.isEmpty() ? QString() : common + BENUTZER_UNTERPFAD;
    if (!userDir.isEmpty()) {
        QDir().mkpath(userDir);
        SettingsDir() = userDir;
    }
    if (userDir.isEmpty() || !QFileInfo(userDir).isDir())
        userDir = appPath + QLatin1String("benutzerdaten/");
    pwtLogDir = userDir;
    if (pelmVersion) {
        const QString dokumente = getPathToPersonalFolder();
        if (!dokumente.isEmpty()) {
            userDir = dokumente + BENUTZER_UNTERPFAD;
            QDir().mkpath(userDir);
        }
    }
}

void TQuiranTools::doAfterCreate() {
    if (const auto& fabrik = quiranFabriken().database)
        database = fabrik(this);
}

TQuiranProgrammteilBerechnung* TQuiranTools::getProgrammteil(t_enumProgrammteil teil) const {
    auto* feld = const_cast<TQuiranTools*>(this)->managerFeld(teil);
    return feld ? feld->get() : nullptr;
}

void TQuiranTools::freeProgrammteile() {
    aktuellesProjekt.clear();
    for (const auto& z : PROGRAMMTEILE)
        managerFeld(z.teil)->reset();
    projektverwaltung.reset();
    projektErsetzt(false);
}

void TQuiranTools::projektErsetzt(bool melde) {
    ++projektStand;
    if (melde && beiProjektwechsel)
        beiProjektwechsel();
}

void TQuiranTools::starteProgramm() {
    startVorgang = true;
    quiranSprache = std::make_unique<TQuiranSpracheinstellungen>(this, appPath);
    if (quiranSprache->getProgrammZuerstGeladen())
        QDir().mkpath(saveDir);

    const t_Startprojekt start = startprojekt();
    bool geladen = false;
    if (!start.nummer.isEmpty()) {
        writelnQuiran(
            QStringLiteral("Lade Startprojekt \"%1\" aus Ordner \"%2\".").arg(start.nummer, start.basis));
        // A project that does not load leaves a new one open, as without a name.
        geladen = ladeStartprojekt(start);
    }
    if (!geladen)
        neuesProjekt();

    if (const auto& fabrik = quiranFabriken().druck)
        druck = fabrik(this);
    starteUpdater();
}

void TQuiranTools::starteUpdater() {
    // The application key and the two values of the download link are the program's own.
    if (const auto& fabrik = quiranFabriken().updater) {
        tvu = fabrik(QStringLiteral("Quiran pro win"),
                     QStringLiteral("{6F1C2A9E-3B47-4D2F-9E61-QUIRAN000001}"), 'Q', 3);
        if (tvu)
            tvu->Check(false);
    }
}

bool TQuiranTools::isProjectFirstLoad() {
    const bool war = firstLoad;
    firstLoad = false;
    return war;
}

int TQuiranTools::countAktiveProgrammteile() const {
    int n = 0;
    for (const auto& z : PROGRAMMTEILE)
        if (getProgrammteil(z.teil))
            ++n;
    return n;
}

t_quiran4Ergebnis TQuiranTools::getQuiran4Ergebnis(t_enumProgrammteil programmteil) const {
    if (programmteil >= HEIZUNGSANLAGE && programmteil <= DRUCKERHOEHUNG)
        if (const auto* m = getProgrammteil(programmteil))
            return m->getQuiran4Ergebnis();
    return {};
}

namespace {

// The folder of the program file named on the command line when its data lie beside it, else the folder
// of the running program file.
QString programmOrdner(const QString& programmDatei, const QString& laufendesProgrammOrdner) {
    if (!programmDatei.isEmpty()) {
        const QString ordner = mitSchraegstrich(QFileInfo(programmDatei).absolutePath());
        const QString vorlage =
            datenWurzel(ordner) + DATA_ORDNER + VORLAGE_NAME + QLatin1Char('.') + EXT_TEILE;
        if (QFileInfo::exists(vorlage))
            return ordner;
    }
    return mitSchraegstrich(laufendesProgrammOrdner);
}

QString bilderOrdnerUnter(const QString& programmOrdner) {
    return datenWurzel(programmOrdner) + QLatin1String("images/");
}

} // namespace

QString TQuiranTools::detectAppPath() {
    if (!QCoreApplication::instance())
        return mitSchraegstrich(QDir::currentPath());
    const QStringList args = QCoreApplication::arguments();
    return programmOrdner(args.isEmpty() ? QString() : args.first(), QCoreApplication::applicationDirPath());
}

QString TQuiranTools::bilderOrdnerFuer(const QString& programmDatei) {
    // Where the application object would find the running program file.
    const QString laufend = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return bilderOrdnerUnter(programmOrdner(programmDatei, laufend));
}

QString TQuiranTools::getAktuelleVersion(bool withVersionStr) const {
    const QStringList teile = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    if (teile.size() < 3 || teile.first().isEmpty())
        return QString();
    const QString version = QStringList(teile.mid(0, 3)).join(QLatin1Char('.'));
    // The word goes into the documents, in the program's language.
    return withVersionStr
               ? QStringLiteral("%1 %2").arg(getLocalizedString(9213, QStringLiteral("Version")), version)
               : version;
}

QString TQuiranTools::getPathToProjectFolder() const {
    QString basis = saveDir;
    if (projektverwaltung &&
        TQuiranProjekt::hasAlternativeSavePath(projektverwaltung->getAlternativeSavePath()))
        basis = mitSchraegstrich(projektverwaltung->getAlternativeSavePath());
    const QString nummer = projektverwaltung ? projektverwaltung->getProjektnummer() : QString();
    return basis + nummer + QLatin1Char('/');
}

QString TQuiranTools::getPathToImageFolder() const {
    return bilderOrdnerUnter(appPath);
}

QString TQuiranTools::getPathToDataFolder() const {
    return datenWurzel(appPath) + DATA_ORDNER;
}

QString TQuiranTools::getLocalizedString(int id, const QString& description) const {
    if (!quiranSprache)
        return description;
    if (quiranSprache->getSprache().windowsID == -1)
        return QStringLiteral("%1 [%2]").arg(id).arg(description);
    return quiranSprache->getLocalizedString(id, description);
}

QString TQuiranTools::getLocalizedString(const t_LocalizedString& localized) const {
    return getLocalizedString(localized.translationID, localized.translationDescription);
}

void TQuiranTools::writelnQuiran(const QString& text, bool rechterBereich) const {
    writelnKonsole(text, rechterBereich);
}

namespace {

using Bereich = t_ProgrammteilZeile;

// The parts in their fixed order of writing, creating and visiting.
constexpr const auto& bereiche = PROGRAMMTEILE;

const Bereich* findeBereich(const QString& bereich) {
    for (const auto& b : bereiche)
        if (bereich.compare(b.bereich, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

QString heute() {
    return TQuiranProjekt::datumAnzeige(QDate::currentDate());
}

QString dateiName(const QString& nummer, const QString& endung) {
    return nummer + QLatin1Char('.') + endung;
}

// A file of a project folder, named after the folder as it stands on the disk.
QString projektDatei(const QString& ordner, const QString& endung) {
    return ordner + dateiName(QDir(ordner).dirName(), endung);
}

QString ungueltigeNummerText() {
    return getLocalizedText(9002, QStringLiteral("Die Projektnummer ist als Ordnername nicht zulässig."));
}

QString mehrdeutigeNummerText() {
    return getLocalizedText(9300, QStringLiteral("Es gibt mehrere Projektordner, deren Namen sich von dieser "
                                                 "Projektnummer nur in der Groß- und Kleinschreibung "
                                                 "unterscheiden. Bitte geben Sie die Nummer genau so ein, "
                                                 "wie einer der Ordner heißt."));
}

QString zuLangeNummerText() {
    return getLocalizedText(9301, QStringLiteral("Die Projektnummer ist zu lang für einen Ordner- und "
                                                 "Dateinamen. Bitte kürzen Sie sie."));
}

// The folder a load looks for the project in: the one given, else the save folder. A folder given
// that is gone gives none: the project of that number in the save folder is another one.
QString ladeBasis(const QString& alternativePath, const QString& saveDir) {
    if (alternativePath.isEmpty())
        return saveDir;
    return TQuiranProjekt::hasAlternativeSavePath(alternativePath) ? mitSchraegstrich(alternativePath)
                                                                   : QString();
}

} // namespace

QString setzePlatzhalterEin(const QString& text, const QList<std::pair<QString, QString>>& werte) {
    QString ergebnis;
    for (qsizetype i = 0; i < text.size();) {
        const auto wert = std::find_if(werte.cbegin(), werte.cend(), [&](const auto& w) {
            return QStringView(text).mid(i).startsWith(w.first);
        });
        if (wert == werte.cend()) {
            ergebnis += text.at(i++);
            continue;
        }
        ergebnis += wert->second;
        i += wert->first.size();
    }
    return ergebnis;
}

namespace {

// text, followed by the lock file that kept a write out and its holder where the result names them.
QString mitSperrhalter(const QString& text, const t_Schreibergebnis& ergebnis) {
    return ergebnis.meldung.isEmpty() ? text : text + QStringLiteral("\r\n") + ergebnis.meldung;
}

t_Ordnerpruefung nichtGefunden() {
    t_Ordnerpruefung p;
    p.befund = t_Ordnerbefund::NICHT_GEFUNDEN;
    return p;
}

// How to be rid of a link in the save folder that leads to no project: its target is never touched.
QString verknuepfungEntfernenText() {
    return getLocalizedText(11358, QStringLiteral("Soll die Verknüpfung <X> nicht im Speicherordner stehen, "
                                                  "entfernen Sie sie; ihr Ziel bleibt dabei unverändert."));
}

// The parts element of a parts file's index; -1 where it holds none.
int teileElementVon(const TVizuruzIndex& index) {
    const int wurzel = index.kind(TVizuruzIndex::WURZEL, XmlProjekt::xml);
    return wurzel < 0 ? -1 : index.kind(wurzel, XmlProjekt::programmteile);
}

// Whether a parts file's damage took its parts element: taking it for a project without parts would
// lose the parts with the next save.
bool teileLosgeloest(const TVizuruzIndex& index) {
    return teileElementVon(index) < 0 && !index.schaeden().empty();
}

// The bytes of the file at pfad, followed as a load follows it; 0, else the system error number.
int liesDateiBytes(const QString& pfad, QByteArray& bytes) {
    bytes.clear();
    // O_NONBLOCK: a pipe at the name must not hang the look; it is no plain file.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    const auto schliesse = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        bytes.append(puffer, n);
    }
}

// Why the project file datei does not read as a whole file of the program, as the sentence to show;
// empty where it does. A parts file (teile) must hold its whole parts element as well.
QString dateiUnlesbarText(const QString& datei, bool teile) {
    QByteArray bytes;
    QString text;
    if (const int fehler = liesDateiBytes(datei, bytes); fehler != 0) {
        text = getLocalizedText(11480, QStringLiteral("Die Datei <D> kann nicht gelesen werden: <U>"))
                   .replace(QLatin1String("<U>"), systemfehlerText(fehler));
    } else {
        switch (TVizuruz::pruefeDokument(bytes, XmlProjekt::xml)) {
        case TVizuruz::t_Dokumentbefund::LEER:
            text = getLocalizedText(11478, QStringLiteral("Die Datei <D> ist leer."));
            break;
        case TVizuruz::t_Dokumentbefund::ENDET_VORZEITIG:
            text = getLocalizedText(11477, QStringLiteral("Die Datei <D> endet vorzeitig: Ihr Ende fehlt, "
                                                          "etwa weil sie nicht vollständig kopiert oder "
                                                          "gespeichert wurde."));
            break;
        case TVizuruz::t_Dokumentbefund::FREMD:
            text = getLocalizedText(11479, QStringLiteral("Die Datei <D> ist keine Projektdatei dieses "
                                                          "Programms, oder ihr Anfang ist beschädigt."));
            break;
        case TVizuruz::t_Dokumentbefund::GANZ:
            if (teile) {
                QString dokument;
                TVizuruz::dekodiere(bytes, true, dokument);
                if (teileLosgeloest(TVizuruzIndex(dokument)))
                    text = getLocalizedText(11481, QStringLiteral("In der Datei <D> ist der Bereich der "
                                                                  "Programmteile beschädigt."));
            }
            break;
        }
    }
    return text.replace(QLatin1String("<D>"), QDir::toNativeSeparators(datei));
}

// Why ordner does not open, as pruefung found it: the cause and how to make the folder openable; empty
// for a folder that opens.
QString ablehnungsText(const QString& ordner, const t_Ordnerpruefung& pruefung) {
    const QString pfad = QDir::cleanPath(ordner);
    const QString name = QFileInfo(pfad).fileName();
    QString grund;
    QString abhilfe;
    QString z;
    QString w;
    switch (pruefung.befund) {
    case t_Ordnerbefund::OEFFENBAR:
        return QString();
    case t_Ordnerbefund::NICHT_GEFUNDEN:
        grund = getLocalizedText(10644, QStringLiteral("Der Projektordner <X> wurde nicht gefunden."));
        break;
    case t_Ordnerbefund::VERKNUEPFUNG:
        z = QDir::toNativeSeparators(pruefung.ziel);
        w = QDir::toNativeSeparators(pruefung.ziel + QLatin1Char('/') +
                                     dateiName(QFileInfo(pruefung.ziel).fileName(), EXT_STARTER));
        if (pruefung.zielart == t_Ordnerpruefung::t_Ziel::FEHLT) {
            grund = getLocalizedText(
                11353, QStringLiteral("Der Ordner <X> ist eine symbolische Verknüpfung auf <Z>. Dort steht "
                                      "nichts mehr: Das Ziel wurde umbenannt, verschoben oder gelöscht."));
            abhilfe = getLocalizedText(
                11354, QStringLiteral("Entfernen Sie die Verknüpfung <X>. Liegt das Projekt jetzt an einem "
                                      "anderen Ort, öffnen Sie es dort mit seiner Startdatei, oder "
                                      "verschieben Sie seinen Ordner selbst an die Stelle der Verknüpfung."));
            break;
        }
        grund = getLocalizedText(
            10845,
            QStringLiteral("Der Ordner <X> ist eine symbolische Verknüpfung auf <Z>. Durch eine Verknüpfung "
                           "im Speicherordner öffnet, speichert, "
                           "benennt und löscht das Programm kein Projekt, damit es nie einen Ordner an einer "
                           "anderen Stelle ändert."));
        switch (pruefung.zielart) {
        case t_Ordnerpruefung::t_Ziel::PROJEKT:
        case t_Ordnerpruefung::t_Ziel::FEHLT:
            abhilfe = getLocalizedText(
                10846,
                QStringLiteral("Damit er sich öffnen lässt, verschieben Sie den Ordner <Z> selbst an die "
                               "Stelle der Verknüpfung, oder öffnen Sie das Projekt dort, wo es liegt, mit "
                               "seiner Startdatei <W>."));
            break;
        case t_Ordnerpruefung::t_Ziel::KEIN_PROJEKT:
            abhilfe =
                (pruefung.zielDateien.isEmpty()
                     ? getLocalizedText(11355, QStringLiteral("Im Ordner <Z> liegt weder eine Startdatei "
                                                              "<W> noch eine andere Projektdatei."))
                     : getLocalizedText(11356, QStringLiteral("Im Ordner <Z> liegt keine Startdatei <W>, "
                                                              "an Projektdateien nur: <D>."))) +
                u' ' + verknuepfungEntfernenText();
            break;
        case t_Ordnerpruefung::t_Ziel::KEIN_ORDNER:
            abhilfe = getLocalizedText(11357, QStringLiteral("<Z> ist kein Ordner, sondern eine Datei.")) +
                      u' ' + verknuepfungEntfernenText();
            break;
        }
        break;
    case t_Ordnerbefund::ANDERER_NAME:
        grund = getLocalizedText(
            10640, QStringLiteral(
                       "Der Ordner <X> wurde nicht als Projekt geöffnet: Ein Projektordner muss genau so "
                       "heißen wie seine Projektnummer, hier „<Y>“, nach der auch die Projektdateien darin "
                       "benannt sind."));
        abhilfe = getLocalizedText(
            10641,
            QStringLiteral("Damit er sich öffnen lässt, benennen Sie ihn in „<Y>“ um (steht daneben schon "
                           "ein Ordner dieses Namens, legen Sie ihn vorher in einen anderen Ordner), oder "
                           "geben Sie ihm eine eigene Projektnummer (ohne Leerzeichen), indem Sie den "
                           "Ordner und seine Dateien <Y>.proj, <Y>.adg und <Y>.quiran auf dieselbe neue "
                           "Nummer umbenennen."));
        break;
    case t_Ordnerbefund::UNZULAESSIG:
        grund = getLocalizedText(
            10642,
            QStringLiteral("Der Ordner <X> wurde nicht als Projekt geöffnet: Sein Name „<Y>“ ist als "
                           "Projektnummer nicht zulässig. Eine Projektnummer beginnt nicht mit einem Punkt "
                           "und enthält keine Leerzeichen und keines der Zeichen \" ' + : ; < = > [ \\ ] ^ "
                           "| * ?"));
        abhilfe = getLocalizedText(
            10643,
            QStringLiteral("Damit er sich öffnen lässt, benennen Sie den Ordner und seine Dateien <Y>.proj, "
                           "<Y>.adg und <Y>.quiran auf dieselbe zulässige Projektnummer um."));
        break;
    case t_Ordnerbefund::UNVOLLSTAENDIG:
        grund = getLocalizedText(
            10840,
            QStringLiteral("Der Ordner <X> wurde nicht als Projekt geöffnet: Er enthält kein vollständiges "
                           "Projekt „<Y>“. Fehlende Projektdateien: <Z>."));
        abhilfe =
            pruefung.starter
                ? getLocalizedText(
                      10841, QStringLiteral(
                                 "Eine Startdatei <Y>.quiran öffnet das Projekt in dem Ordner, in dem sie "
                                 "liegt; an einen anderen Ort kopiert, öffnet sie nichts. Öffnen Sie die "
                                 "Startdatei in ihrem Projektordner, oder legen Sie statt einer Kopie eine "
                                 "Verknüpfung auf sie ab."))
                : getLocalizedText(
                      10842,
                      QStringLiteral("Damit er sich öffnen lässt, legen Sie die fehlenden Dateien aus einer "
                                     "Sicherung des Projekts in den Ordner."));
        z = pruefung.fehlend.join(QStringLiteral(", "));
        break;
    case t_Ordnerbefund::HALB_UMBENANNT: {
        grund = getLocalizedText(
            10843,
            QStringLiteral("Der Ordner <X> wurde nicht als Projekt geöffnet: Seine Projektdateien tragen "
                           "nicht alle seinen Namen „<Y>“, wie nach einem Umbenennen von Hand, das nur zum "
                           "Teil ausgeführt wurde."));
        abhilfe = getLocalizedText(
            10844, QStringLiteral("Damit er sich öffnen lässt, geben Sie diesen Dateien die Namen hinter dem "
                                  "Pfeil: <Z>."));
        QStringList paare;
        for (const auto& [alt, neu] : pruefung.umbenennen)
            paare << QStringLiteral("%1 → %2").arg(alt, neu);
        z = paare.join(QStringLiteral(", "));
        break;
    }
    }
    const QString nummer =
        pruefung.befund == t_Ordnerbefund::UNZULAESSIG || pruefung.befund == t_Ordnerbefund::HALB_UMBENANNT
            ? name
            : pruefung.nummer;
    return setzePlatzhalterEin(abhilfe.isEmpty() ? grund : grund + QStringLiteral("\r\n\r\n") + abhilfe,
                               {{QStringLiteral("<X>"), QDir::toNativeSeparators(pfad)},
                                {QStringLiteral("<Y>"), nummer},
                                {QStringLiteral("<Z>"), z},
                                {QStringLiteral("<W>"), w},
                                {QStringLiteral("<D>"), pruefung.zielDateien.join(QStringLiteral(", "))}});
}

// Why a number cannot be used below basis, as the message to show; empty when it can.
// Why the search for nummer's folder found none to use (a link in its place, several folders, or a
// number that cannot be a folder's name), as the message to show; empty when it found one.
QString sucheUnbrauchbar(const t_Projektordner& ordner, const QString& nummer) {
    if (!ordner.verknuepfung.isEmpty())
        return TQuiranTools::ordnerAblehnung(ordner.verknuepfung, nummer);
    if (ordner.suche == t_Ordnersuche::MEHRDEUTIG)
        return mehrdeutigeNummerText();
    if (ordner.suche != t_Ordnersuche::GEFUNDEN)
        return ungueltigeNummerText();
    return QString();
}

QString nummerUnbrauchbar(const t_Projektordner& ordner, const QString& basis, const QString& nummer) {
    if (const QString text = sucheUnbrauchbar(ordner, nummer); !text.isEmpty())
        return text;
    if (istProjektnummerZuLang(basis, nummer))
        return zuLangeNummerText();
    return QString();
}

// Why the project was not saved into ordner, as the message to show.
QString speicherfehlerText(const t_Schreibergebnis& ergebnis, const QString& ordner) {
    switch (ergebnis.fehler) {
    case t_Schreibfehler::DATENTRAEGER_VOLL:
        return getLocalizedText(9302, QStringLiteral("Das Projekt konnte nicht gespeichert werden, weil der "
                                                     "Datenträger voll ist. Bitte schaffen Sie Platz oder "
                                                     "wählen Sie einen anderen Speicherordner."));
    case t_Schreibfehler::NAME_ZU_LANG:
        return zuLangeNummerText();
    case t_Schreibfehler::BELEGT:
        return mitSperrhalter(
            getLocalizedText(9347, QStringLiteral("Das Projekt konnte nicht gespeichert "
                                                  "werden, weil eine andere Instanz des "
                                                  "Programms gerade in diesem Speicherordner "
                                                  "speichert. Bitte versuchen Sie es gleich "
                                                  "noch einmal.")),
            ergebnis);
    case t_Schreibfehler::KEIN_ZUGRIFF:
        return getLocalizedText(3165, QStringLiteral("Projekt konnte nicht gespeichert werden. Bitte "
                                                     "prüfen Sie, ob Sie erforderliche Rechte zum "
                                                     "Speichern haben"));
    default:
        return setzePlatzhalterEin(
                   getLocalizedText(11488, QStringLiteral("Das Projekt wurde nicht im Projektordner <O> "
                                                          "gespeichert: <U>")),
                   {{QStringLiteral("<U>"), schreibfehlerUrsache(ergebnis)},
                    {QStringLiteral("<O>"), QDir::toNativeSeparators(QDir::cleanPath(ordner))}}) +
               QStringLiteral("\r\n\r\n") +
               getLocalizedText(11490,
                                QStringLiteral("Die zuletzt gespeicherten Dateien bleiben unverändert. "
                                               "Beheben Sie die Ursache und speichern Sie dann erneut."));
    }
}

// The question before a save replaces what another program saved in ordner since this one last read or
// wrote it there.
QString anderswoGespeichertText(const QString& ordner) {
    const QFileInfo kopf(projektDatei(ordner, EXT_PROJEKT));
    const QFileInfo teile(projektDatei(ordner, EXT_TEILE));
    const QFileInfo& neuer = teile.lastModified() > kopf.lastModified() ? teile : kopf;
    return setzePlatzhalterEin(
        getLocalizedText(
            11492, QStringLiteral("Das Projekt <N> wurde, nachdem Sie es geöffnet oder zuletzt gespeichert "
                                  "haben, von einem anderen Programm gespeichert oder von Hand geändert "
                                  "(Projektdatei <D>, geändert am <Z>). Speichern Sie jetzt, ersetzen Ihre "
                                  "Eingaben, was dort steht, und es geht verloren. Wollen Sie es trotzdem "
                                  "überschreiben? Mit „Nein“ bleibt die Datei, wie sie ist; Sie können "
                                  "Ihre Eingaben dann unter einer anderen Projektnummer speichern.")),
        {{QStringLiteral("<N>"), QDir(ordner).dirName()},
         {QStringLiteral("<D>"), QDir::toNativeSeparators(neuer.filePath())},
         {QStringLiteral("<Z>"), QLocale().toString(neuer.lastModified(), QLocale::ShortFormat)}});
}

// Creates the project folder in its save folder (made where missing); the cause when it cannot be
// made. A link at its name is no project folder and is not followed.
t_Schreibergebnis erzeugeProjektordner(const QString& ordner) {
    const QString pfad = QDir::cleanPath(ordner);
    const QString name = QFileInfo(pfad).fileName();
    errno = 0;
    if (!QDir().mkpath(QFileInfo(pfad).path()))
        return schreibergebnisAus(errno);
    TOrdner basis = TOrdner::oeffne(QFileInfo(pfad).path());
    if (basis.istOrdner(name))
        return {};
    if (!basis.legeOrdnerAn(name) && !basis.istOrdner(name))
        return schreibergebnisAus(basis.fehler());
    return {};
}

// The first project file in ordner that the user made read-only: a save replaces files by
// renaming, which a file's own write protection does not stop.
QString schreibgeschuetzteProjektdatei(const QString& ordner, const QString& name) {
    for (QLatin1String endung : {EXT_PROJEKT, EXT_TEILE, EXT_STARTER}) {
        const QFileInfo info(ordner + dateiName(name, endung));
        if (info.isFile() && !info.isSymLink() &&
            (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner)))
            return QDir::toNativeSeparators(info.filePath());
    }
    return QString();
}

QString schreibgeschuetztText(const QString& datei) {
    return getLocalizedText(9325,
                            QStringLiteral("Die Projektdatei <X> ist schreibgeschützt. Das Projekt wurde "
                                           "nicht gespeichert, die Datei bleibt unverändert. Bitte "
                                           "heben Sie den Schreibschutz auf oder speichern Sie das "
                                           "Projekt unter einer anderen Nummer."))
        .replace(QLatin1String("<X>"), datei);
}

} // namespace

bool TQuiranTools::istGueltigeProjektnummer(const QString& nummer) {
    // A leading dot would hide the folder, and the project list skips hidden folders.
    if (nummer.isEmpty() || nummer.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : nummer)
        if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char('/'))
            return false;
    return true;
}

QString TQuiranTools::projektOrdner(const QString& basis, const QString& nummer) {
    return sucheProjektordner(basis, nummer).pfad;
}

QString TQuiranTools::basisOrdner(const TQuiranProjekt* projekt) const {
    if (projekt && TQuiranProjekt::hasAlternativeSavePath(projekt->getAlternativeSavePath()))
        return mitSchraegstrich(projekt->getAlternativeSavePath());
    return saveDir;
}

bool TQuiranTools::bereichVorhanden(const QString& bereich) const {
    const Bereich* b = findeBereich(bereich);
    return b && getProgrammteil(b->teil);
}

void TQuiranTools::neuesProjekt() {
    freeProgrammteile();
    const QString sachbearbeiter = quiranSprache ? quiranSprache->getStandardSachbearbeiter() : QString();
    projektverwaltung = std::make_unique<TQuiranProjekt>(this, QString(), heute(), QString(), sachbearbeiter,
                                                         QString(), QString(), true, false);
    firstLoad = false;
    merkeGesichertenStand();
    vergissDateistand();
    projektErsetzt(true);
}

void TQuiranTools::merkeDateistand(const QString& ordner, const t_Lesestand& stand) {
    dateistandOrdner = ordner;
    dateistand = stand;
    projektmarke.markiere(ordner);
}

void TQuiranTools::vergissDateistand() {
    dateistandOrdner.clear();
    dateistand = {};
    projektmarke.gibFrei();
}

bool TQuiranTools::istAnderswoGespeichert() const {
    if (dateistandOrdner.isEmpty())
        return false;
    const t_Lesestand jetzt = lesestand(dateistandOrdner);
    // Files that are gone were deleted, not saved: a save puts the project back. A save under way is
    // waited for by the save itself.
    if (jetzt.kopf.groesse < 0 && jetzt.teile.groesse < 0)
        return false;
    // A file replaced (another inode), written over (size, time of change) or given another content under
    // the same size and time counts; its rights or a rename by this program do not.
    const auto anders = [](const t_Dateistand& a, const t_Dateistand& b) {
        return a.geraet != b.geraet || a.knoten != b.knoten || a.groesse != b.groesse ||
               a.geaendertNs != b.geaendertNs || a.inhalt != b.inhalt;
    };
    return anders(jetzt.kopf, dateistand.kopf) || anders(jetzt.teile, dateistand.teile);
}

QString TQuiranTools::kopfStand() const {
    return projektverwaltung ? projektverwaltung->createXML(true) : QString();
}

QString TQuiranTools::versionsInfo() const {
    const QString version = getAktuelleVersion(false);
    QString info;
    addXML(info, XmlProjekt::versionsnr, version, true);
    addXML(info, XmlProjekt::versionsnrIntern, QStringLiteral("Version ") + version, true);
    const t_QuiranRegion region = quiranSprache ? quiranSprache->getRegion() : t_QuiranRegion();
    addXML(info, XmlProjekt::regionID, static_cast<int>(region.id));
    addXML(info, XmlProjekt::regionKuerzel, region.kuerzel, true);
    addXML(info, XmlProjekt::sprachID, quiranSprache ? quiranSprache->getSprache().windowsID : 0);
    return info;
}

void TQuiranTools::merkeGesichertenStand() {
    beimOeffnenGeaendert.clear();
    gesicherterKopf = kopfStand();
    gesicherteTeile.clear();
    for (const auto& b : bereiche)
        if (auto* m = getProgrammteil(b.teil))
            gesicherteTeile.append({b.teil, m->createXML(), false});
    geladeneElemente.clear();
}

void TQuiranTools::merkeGeladenenStand() {
    gesicherterKopf = kopfStand();
    gesicherteTeile.clear();
    for (const auto& b : bereiche) {
        if (!getProgrammteil(b.teil))
            continue;
        t_GesicherterTeil t{b.teil, QString(), false};
        for (const t_GesicherterTeil& e : std::as_const(geladeneElemente))
            if (e.teil == b.teil)
                t = e;
        // A part the load did not read from the file is remembered as it is written.
        if (!t.geladen)
            t.text = getProgrammteil(b.teil)->createXML();
        gesicherteTeile.append(t);
    }
    geladeneElemente.clear();
}

QString TQuiranTools::geladenerText(t_enumProgrammteil teil, const QString& element) {
    const Bereich* b = nullptr;
    for (const auto& k : bereiche)
        if (k.teil == teil)
            b = &k;
    if (!b)
        return QString();
    // The element is loaded as a load does it: into the manager's field, with no manager of the part
    // to look up while it is made and written; the live manager comes back untouched.
    auto* feld = managerFeld(teil);
    std::unique_ptr<TQuiranProgrammteilBerechnung> live = std::move(*feld);
    QString text;
    try {
        const auto& fabrik = quiranFabriken().programmteile[teil];
        if (fabrik) {
            *feld = fabrik(this, false, element);
            if (*feld)
                (*feld)->nachErstellung(false, element);
        } else
            *feld = std::make_unique<TQuiranRohProgrammteil>(this, b->bereich, element);
        text = (*feld)->createXML();
    } catch (...) {
        feld->reset();
        *feld = std::move(live);
        throw;
    }
    feld->reset();
    *feld = std::move(live);
    return text;
}

bool TQuiranTools::hatUngesicherteAenderungen() {
    // The language and region the file records follow the program's settings: switching them is no
    // change of the project.
    if (kopfStand() != gesicherterKopf)
        return true;
    qsizetype i = 0;
    for (const auto& b : bereiche) {
        auto* m = getProgrammteil(b.teil);
        if (!m)
            continue;
        if (i >= gesicherteTeile.size() || gesicherteTeile.at(i).teil != b.teil)
            return true;
        t_GesicherterTeil& gesichert = gesicherteTeile[i++];
        const QString jetzt = ohneAnsicht(m->createXML());
        if (gesichert.geladen) {
            // A part that writes just what the file holds has nothing to save; otherwise the load may
            // have corrected the element, and only the element loaded once more tells.
            if (jetzt == ohneAnsicht(xmlTag(b.bereich, gesichert.text, false)))
                continue;
            gesichert.text = geladenerText(b.teil, gesichert.text);
            gesichert.geladen = false;
        }
        if (jetzt != ohneAnsicht(gesichert.text))
            return true;
    }
    return i != gesicherteTeile.size();
}

bool TQuiranTools::integriereDaten(const QString& bereich, bool& regionIstIdentisch,
                                   bool oeffneAusGespeicherterDatei, bool ueberpruefeRegion) {
    regionIstIdentisch = true;
    if (!oeffneAusGespeicherterDatei) {
        QString inhalt;
        const QString vorlage = getPathToDataFolder() + dateiName(VORLAGE_NAME, EXT_TEILE);
        if (!TVizuruz::load(vorlage, true, inhalt, false))
            return false;
        writelnQuiran(QStringLiteral("\r\nProgrammteile laden..."));
        const QString alternativContent = contentOfXmlTag(XmlProjekt::xml, inhalt, false);
        erstelleObjekte(contentOfXmlTag(XmlProjekt::programmteile, alternativContent, false), bereich);
        return true;
    }
    const QString nummer = projektverwaltung ? projektverwaltung->getProjektnummer() : QString();
    const QString ordner = projektOrdner(basisOrdner(projektverwaltung.get()), nummer);
    const QString datei = ordner.isEmpty() ? QString() : projektDatei(ordner, EXT_TEILE);
    // A parts file without its whole outer element is damaged: taking it for a project without parts
    // would lose the parts with the next save.
    QString dokument;
    if (datei.isEmpty() || !TVizuruz::loadDokument(datei, XmlProjekt::xml, dokument))
        return false;

    writelnQuiran(QStringLiteral("\r\nProgrammteile laden..."));
    // One pass over the file finds its tags, the element of every part and whatever is damaged.
    const auto index = std::make_shared<const TVizuruzIndex>(dokument);
    const int wurzel = index->kind(TVizuruzIndex::WURZEL, XmlProjekt::xml);
    const int teileElement = teileElementVon(*index);
    // So is a file whose parts element is damaged.
    if (teileLosgeloest(*index))
        return false;
    if (ueberpruefeRegion) {
        const int info = wurzel < 0 ? -1 : index->kind(wurzel, XmlProjekt::versionsinfo);
        const int region = info < 0 ? -1 : index->kind(info, XmlProjekt::regionID);
        const int regionID = region < 0 ? 0 : StrToIntTolerant(index->inhalt(region));
        regionDerDatei = regionID;
        if (regionID != 0 && quiranSprache)
            regionIstIdentisch = regionID == static_cast<int>(quiranSprache->getRegion().id);
    }
    if (!regionIstIdentisch && ueberpruefeRegion)
        return true;
    if (teileElement >= 0) {
        // A part whose opening tag is damaged, and whose element therefore is not there, is lost whole.
        for (const TVizuruzIndex::Schaden& s : index->schaeden()) {
            if (s.art != TVizuruzIndex::t_Schadensart::OHNE_OEFFNUNG || s.element != teileElement)
                continue;
            if (const Bereich* b = findeBereich(index->tagName(s.pos).toString())) {
                ladeverluste.beginneTeil(programmteilName(b->teil));
                meldeLadeverlust(this, {9327, QStringLiteral("alle Eingaben und Ergebnisse")},
                                 QStringLiteral("XML-Fehler: </%1> ohne <%1>").arg(b->bereich));
            }
        }
    }
    neuAuszulegen.clear();
    for (const auto& b : bereiche)
        erstelleGeladenenTeil(b.bereich, b.teil, index, teileElement);
    // A part sizes anew only once all are read: its sizing may read the others.
    for (const t_enumProgrammteil t : std::exchange(neuAuszulegen, {}))
        if (TQuiranProgrammteilBerechnung* m = getProgrammteil(t)) {
            ladeverluste.beginneTeil(programmteilName(t));
            // A sizing that fails here is made again when the part's result is next asked for.
            try {
                for (const QString& zeile : m->legeMitGespeicherterWahlNeuAus())
                    ladeverluste.meldeErsatz(zeile);
            } catch (const std::exception& e) {
                writelnQuiran(QStringLiteral("Neue Auslegung beim Laden: ") +
                              QString::fromLocal8Bit(e.what()));
            }
        }
    return true;
}

void TQuiranTools::erstelleObjekte(const QString& vorlagenTeile, const QString& bereich) {
    const Bereich* b = findeBereich(bereich);
    if (!b)
        return;
    const QString teil = contentOfXmlTag(b->bereich, vorlagenTeile, false);
    const bool starteAnwendung = true;
    const auto& fabrik = quiranFabriken().programmteile[b->teil];
    auto* feld = managerFeld(b->teil);
    feld->reset();
    ladeverluste.beginneTeil(programmteilName(b->teil));
    if (fabrik) {
        *feld = fabrik(this, starteAnwendung, teil);
        if (*feld)
            (*feld)->nachErstellung(starteAnwendung, teil);
    } else
        *feld = std::make_unique<TQuiranRohProgrammteil>(this, b->bereich, teil);
    writelnQuiran(QString(b->bereich) + QStringLiteral(" geladen"));
    projektErsetzt(true);
}

void TQuiranTools::erstelleGeladenenTeil(QLatin1String key, t_enumProgrammteil teilNr,
                                         const std::shared_ptr<const TVizuruzIndex>& index,
                                         int teileElement) {
    auto* feld = managerFeld(teilNr);
    feld->reset();
    if (teileElement < 0)
        return;
    int element = index->kind(teileElement, key);
    // A part that never closes holds the parts after it.
    if (element < 0 && !index->schaeden().empty())
        element = index->nachfahre(teileElement, key);
    if (element < 0)
        return;
    ladeverluste.beginneTeil(programmteilName(teilNr));
    if (!index->element(element).geschlossen) {
        // An element that opens and never closes is a part lost to damage, not a part never made.
        meldeLadeverlust(this, {9327, QStringLiteral("alle Eingaben und Ergebnisse")},
                         QStringLiteral("XML-Fehler: <%1> wird nicht geschlossen").arg(key));
        return;
    }
    meldeSchaeden(this, *index, element,
                  [teilNr](QStringView tag) { return bereichDesElements(teilNr, tag); });
    const QString teil = index->inhalt(element).toString();
    const auto& fabrik = quiranFabriken().programmteile[teilNr];
    // A part without its manager in this build was added from an empty template element: its stored
    // element marks it as present even when it is empty.
    if (teil.isEmpty() && fabrik)
        return;
    geladeneElemente.append({teilNr, teil, true});
    if (fabrik) {
        // The part's readers find the tags of its content here while it is made.
        aktuellesLadeelement = {index, element, teil};
        const auto vergiss = qScopeGuard([this] { aktuellesLadeelement = {}; });
        const qsizetype vorher = ladeverluste.anpassungen().size();
        *feld = fabrik(this, false, teil);
        if (*feld) {
            (*feld)->nachErstellung(false, teil);
            (*feld)->pruefeGeladeneWerte();
            if (ladeverluste.anpassungen().size() > vorher || (*feld)->prueftWahlBeimOeffnen())
                neuAuszulegen.append(teilNr);
        }
    } else
        *feld = std::make_unique<TQuiranRohProgrammteil>(this, key, teil);
    writelnQuiran(QString(key) + QStringLiteral(" geladen"));
}

const TQuiranTools::t_Ladeelement* TQuiranTools::ladeelement(const QString& xml) const {
    const t_Ladeelement& l = aktuellesLadeelement;
    return l.index && !xml.isEmpty() && xml.size() == l.inhalt.size() &&
                   xml.constData() == l.inhalt.constData()
               ? &l
               : nullptr;
}

bool TQuiranTools::stehtImGeladenenTeil(QLatin1String tag) const {
    const t_Ladeelement& l = aktuellesLadeelement;
    return !l.index || l.index->nachfahre(l.element, tag) >= 0;
}

QString TQuiranTools::createXML() {
    t_DialogueForPermission d = keinDialog;
    return createXML(d);
}

QString TQuiranTools::createXML(t_DialogueForPermission& dlgForPermission) {
    Q_UNUSED(dlgForPermission);
    QStringList teile;
    qsizetype laenge = 0;
    for (const auto& b : bereiche)
        if (auto* m = getProgrammteil(b.teil))
            laenge += teile.emplace_back(m->createXML()).size();
    const QString info = versionsInfo();
    // Put together in one piece of memory of its final size: the parts are large.
    QString xml;
    xml.reserve(
        laenge + info.size() +
        2 * (XmlProjekt::xml.size() + XmlProjekt::programmteile.size() + XmlProjekt::versionsinfo.size()) +
        15);
    oeffneXML(xml, XmlProjekt::xml);
    oeffneXML(xml, XmlProjekt::programmteile);
    for (const QString& teil : std::as_const(teile))
        xml += teil;
    schliesseXML(xml, XmlProjekt::programmteile);
    addXML(xml, XmlProjekt::versionsinfo, info, false);
    schliesseXML(xml, XmlProjekt::xml);
    return xml;
}

bool TQuiranTools::saveFileForProject(const QString& xml, const QString& dateiendung) {
    return saveFileForProject(xml, dateiendung, projektverwaltung.get());
}

bool TQuiranTools::saveFileForProject(const QString& xml, const QString& dateiendung,
                                      TQuiranProjekt* projekt) {
    return schreibeProjektdatei(xml, dateiendung, projekt).ok();
}

t_Schreibergebnis TQuiranTools::schreibeProjektdatei(const QString& xml, const QString& dateiendung,
                                                     TQuiranProjekt* projekt) {
    const t_Schreibergebnis ohneOrdner{t_Schreibfehler::ANDERER, QString()};
    if (!projekt)
        return ohneOrdner;
    const QString nummer = projekt->getProjektnummer();
    const t_Projektordner gesucht = sucheProjektordner(basisOrdner(projekt), nummer);
    const QString ordner = gesucht.pfad;
    // A link in the folder's place, or several folders of the number: the cause names them.
    if (ordner.isEmpty())
        return {t_Schreibfehler::ANDERER, sucheUnbrauchbar(gesucht, nummer)};
    const QString datei = projektDatei(ordner, dateiendung);
    if (const QString geschuetzt = schreibgeschuetzteProjektdatei(ordner, QDir(ordner).dirName());
        !geschuetzt.isEmpty())
        return {t_Schreibfehler::ANDERER,
                getLocalizedText(11371, QStringLiteral("Die Datei ist schreibgeschützt. Heben Sie den "
                                                       "Schreibschutz auf."))};
    writelnQuiran(QStringLiteral("Projektdatei wird gespeichert in %1").arg(datei));
    if (const t_Schreibergebnis e = erzeugeProjektordner(ordner); !e.ok())
        return e;
    // Written in the folder as it was opened, never through a link put in its place.
    TOrdner projektordner = TOrdner::oeffneOhneVerknuepfung(ordner);
    if (!projektordner.offen())
        return schreibergebnisAus(projektordner.fehler());
    return projektordner.schreibe(QFileInfo(datei).fileName(), TVizuruz::dateiInhalt(xml, true));
}

t_Schreibergebnis TQuiranTools::schreibeProjektdateien(const QString& ordner, const QString& nummer) {
    for (QLatin1String endung : {EXT_PROJEKT, EXT_TEILE, EXT_STARTER})
        writelnQuiran(
            QStringLiteral("Projektdatei wird gespeichert in %1").arg(ordner + dateiName(nummer, endung)));
    return ::schreibeProjektdateien(
        ordner, {projektverwaltung->createXML(true), createXML(), xmlTag(XmlProjekt::xml, nummer, false)});
}

t_DialogueForPermission TQuiranTools::saveProject(bool& permission, bool justValidate) {
    t_DialogueForPermission result = keinDialog;
    if (!projektverwaltung)
        return result;
    bool frage = false;
    bool fehler = false;
    const QString nummer = projektverwaltung->getProjektnummer();
    if (nummer.isEmpty())
        return TQuiranBLL::setzeDialog(
            getLocalizedString(3334, QStringLiteral("Bitte geben Sie zunächst eine Projektnummer ein.")),
            true);
    const QString basis = basisOrdner(projektverwaltung.get());
    const t_Projektordner gesucht = sucheProjektordner(basis, nummer);
    const QString unbrauchbar = nummerUnbrauchbar(gesucht, basis, nummer);
    if (!unbrauchbar.isEmpty())
        return TQuiranBLL::setzeDialog(unbrauchbar, true);
    const QString ordner = gesucht.pfad;

    if (QFileInfo(ordner).isDir() && projektverwaltung->saveUnderNewProjectname() && !permission) {
        projektverwaltung->setProjektnummer(nummer);
        if (!justValidate)
            result = TQuiranBLL::setzeZerstoerendeFrage(
                getLocalizedString(3162, QStringLiteral("Projekt bereits vorhanden. Überschreiben?")));
        frage = true;
        fehler = true;
    }
    if (justValidate)
        return result;
    t_Schreibergebnis geschrieben;
    if (!frage) {
        const QString geschuetzt = schreibgeschuetzteProjektdatei(ordner, QDir(ordner).dirName());
        if (!geschuetzt.isEmpty())
            return TQuiranBLL::setzeDialog(schreibgeschuetztText(geschuetzt), true);
        // The look at what another program saved and the write hold the save folder: no other program
        // saves between them.
        const TSpeicherordnerSperre sperre(basis);
        // Told at once: each step below would wait for the same lock again.
        if (!sperre.frei())
            return TQuiranBLL::setzeDialog(speicherfehlerText(sperre.belegt(), ordner), true);
        if (!permission && !projektverwaltung->saveUnderNewProjectname() && istAnderswoGespeichert() &&
            QFileInfo(ordner).canonicalFilePath() == QFileInfo(dateistandOrdner).canonicalFilePath())
            return TQuiranBLL::setzeZerstoerendeFrage(anderswoGespeichertText(ordner));
        const bool ordnerNeu = !QFileInfo(ordner).isDir();
        geschrieben = erzeugeProjektordner(ordner);
        if (geschrieben.ok())
            geschrieben = schreibeProjektdateien(ordner, QDir(ordner).dirName());
        if (geschrieben.ok()) {
            projektverwaltung->projectWasRenamed();
            merkeGesichertenStand();
            merkeDateistand(ordner, lesestand(ordner));
        } else if (ordnerNeu)
            // An empty folder would stand for a project that was never saved and block its number.
            TOrdner::oeffne(basis).entferneLeerenOrdner(QDir(ordner).dirName());
        fehler = !geschrieben.ok();
    }
    if (!frage)
        result = fehler ? TQuiranBLL::setzeDialog(speicherfehlerText(geschrieben, ordner), true)
                        : TQuiranBLL::setzeDialog(
                              getLocalizedString(1155, QStringLiteral("The project was saved successfully.")),
                              true);
    return result;
}

QString TQuiranTools::sichererProjektordner(const QString& basis, const QString& projekt) {
    QString ordner = projektOrdner(basis, projekt);
    // A replacing rename cut short may have set the folder aside; any other it left is found through
    // the marker in the folder it renamed.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        stelleBasisordnerWieder(basis);
        ordner = projektOrdner(basis, projekt);
    }
    if (!ordner.isEmpty())
        stelleProjektordnerWieder(ordner);
    return ordner;
}

bool TQuiranTools::ladeProjektkopf(const QString& ordner, const QString& alternativePath) {
    QString inhalt;
    firstLoad = true;
    const QString ordnerName = ordner.isEmpty() ? QString() : QDir(ordner).dirName();
    // A folder whose name is no project number (it holds a blank, say) cannot be the project's: the
    // number the header takes would lead to another folder.
    const bool gelesen = !ordner.isEmpty() && TQuiranProjekt::bereinigeNummer(ordnerName) == ordnerName &&
                         TVizuruz::loadElement(projektDatei(ordner, EXT_PROJEKT), XmlProjekt::xml, inhalt);
    if (gelesen) {
        // What is damaged in the header costs its fields as the user knows them.
        ladeverluste.beginneTeil({2229, QStringLiteral("Projekt")}, t_Ladedatei::KOPF);
        const TVizuruzIndex index(inhalt);
        meldeSchaeden(this, index, TVizuruzIndex::WURZEL,
                      [](QStringView tag) { return TQuiranProjekt::feldName(tag); });
        projektverwaltung.reset(TQuiranProjekt::loadFromXML(this, inhalt, false, ordnerName));
        // The folder names the project, as in the project list, whatever number its header holds:
        // a listed project always finds its parts file, and a header never leads out of its folder,
        // also not to a folder whose name differs from it only in letter case.
        if (projektverwaltung->getProjektnummer() != ordnerName) {
            projektverwaltung->setProjektnummer(ordnerName);
            projektverwaltung->projectWasRenamed();
        }
    } else
        projektverwaltung = std::make_unique<TQuiranProjekt>(this, QString(), heute(), QString(), QString(),
                                                             QString(), QString(), false, false);
    if (TQuiranProjekt::hasAlternativeSavePath(alternativePath))
        projektverwaltung->setAlternativeSavePath(alternativePath);
    return gelesen;
}

bool TQuiranTools::ladeProjekt(const QString& projekt, bool& regionIstIdentisch, bool ueberpruefeRegion,
                               const QString& alternativePath) {
    return ladeProjektStand(projekt, regionIstIdentisch, ueberpruefeRegion, alternativePath) ==
           t_Laden::GELADEN;
}

TQuiranTools::t_Laden TQuiranTools::ladeProjektStand(const QString& projekt, bool& regionIstIdentisch,
                                                     bool ueberpruefeRegion, const QString& alternativePath) {
    const QString basis = ladeBasis(alternativePath, saveDir);
    if (basis.isEmpty())
        return t_Laden::FEHLER;
    // The current project stays open and unchanged unless the new one loads: its parts wait aside
    // with their addresses, so that pages holding them find them again.
    const QString vorher = aktuellesProjekt;
    const bool vorherErsterLadevorgang = firstLoad;
    std::unique_ptr<TQuiranProjekt> alterKopf = std::move(projektverwaltung);
    std::vector<std::unique_ptr<TQuiranProgrammteilBerechnung>> alteTeile;
    for (const auto& b : bereiche)
        alteTeile.push_back(std::move(*managerFeld(b.teil)));
    const auto stelleWiederHer = [&] {
        aktuellesProjekt = vorher;
        projektverwaltung = std::move(alterKopf);
        firstLoad = vorherErsterLadevorgang;
        geladeneElemente.clear();
        for (std::size_t i = 0; i < alteTeile.size(); ++i)
            *managerFeld(bereiche[i].teil) = std::move(alteTeile[i]);
    };
    aktuellesProjekt = projekt;
    const auto lies = [&](const QString& ordner) {
        ladeverluste.leere();
        geladeneElemente.clear();
        regionIstIdentisch = true;
        return ladeProjektkopf(ordner, alternativePath) &&
               integriereDaten(XmlProjekt::nieVerwendet, regionIstIdentisch, true, ueberpruefeRegion);
    };
    // Header and parts are read without holding the save folder: when neither changed while both were
    // read, they are one save's. Otherwise another instance saved in between, and they are read again
    // while no other instance can save.
    QString ordner = sichererProjektordner(basis, projekt);
    t_Lesestand stand = lesestand(ordner);
    bool ok = !stand.unterwegs && lies(ordner);
    if (stand.unterwegs || lesestand(ordner) != stand) {
        const TSpeicherordnerSperre sperre(basis);
        // Where another instance keeps the save folder, what it left is not sorted out: that would wait
        // for the same lock again.
        ordner = sperre.frei() ? sichererProjektordner(basis, projekt) : projektOrdner(basis, projekt);
        ok = lies(ordner);
        stand = lesestand(ordner);
    }
    if (!ok || !regionIstIdentisch) {
        stelleWiederHer();
        return ok ? t_Laden::GELADEN : t_Laden::FEHLER;
    }
    if (!ladeverluste.leer() && !nimmLadeverlusteHin()) {
        stelleWiederHer();
        return t_Laden::VERWORFEN;
    }
    merkeGeladenenStand();
    merkeDateistand(ordner, stand);
    beimOeffnenGeaendert = angepassteZeilen() + ersetzteZeilen();
    projektErsetzt(true);
    return t_Laden::GELADEN;
}

QString TQuiranTools::angepassteZeilen() const {
    QString angepasst;
    for (const t_Ladeanpassung& a : ladeverluste.anpassungen())
        angepasst += QStringLiteral("\r\n- ") + anpassungText(this, a);
    return angepasst;
}

QString TQuiranTools::ersetzteZeilen() const {
    QString ersetzt;
    for (const t_Wahlersatzzeile& z : ladeverluste.ersetzteWahl())
        ersetzt += QStringLiteral("\r\n- ") + getLocalizedString(z.teil) + QStringLiteral(": ") + z.text;
    return ersetzt;
}

bool TQuiranTools::nimmLadeverlusteHin() {
    const QString nummer = projektverwaltung ? projektverwaltung->getProjektnummer() : QString();
    const QString angepasst = angepassteZeilen();
    // The parts were sized anew at once: what the user chose there stands, and what no longer fits is
    // named with what took its place.
    const QString ersetzt = ersetzteZeilen();
    // A choice can also go where no value moved (an option of a list read from outside the program).
    const QString nurErsetzt =
        getLocalizedString(11316,
                           QStringLiteral("Was Sie gewählt hatten, wird nicht mehr angeboten und wurde "
                                          "deshalb ersetzt:")) +
        ersetzt;
    QString neuAusgelegt;
    if (ladeverluste.ersetzteWahl().isEmpty()) {
        neuAusgelegt = getLocalizedString(11300, QStringLiteral("Die betroffenen Teile wurden mit den neuen "
                                                                "Werten neu ausgelegt; was Sie dort gewählt "
                                                                "hatten, bleibt erhalten."));
    } else {
        neuAusgelegt =
            getLocalizedString(
                11301,
                QStringLiteral("Die betroffenen Teile wurden mit den neuen Werten neu ausgelegt. Was Sie "
                               "dort gewählt hatten, bleibt, wo die neue Auslegung es weiter anbietet; "
                               "nicht mehr angeboten und deshalb ersetzt wurde:")) +
            ersetzt;
    }
    if (ladeverluste.alle().isEmpty() && ladeverluste.anpassungen().isEmpty()) {
        zeigeInformation(
            getLocalizedString(11315, QStringLiteral("Das Projekt <X> wurde vollständig gelesen."))
                .replace(QLatin1String("<X>"), nummer) +
            u' ' + nurErsetzt + QStringLiteral("\r\n\r\n") +
            getLocalizedString(10805, QStringLiteral("Die Projektdatei behält die alten Werte, bis "
                                                     "Sie das Projekt speichern.")));
        return true;
    }
    if (ladeverluste.alle().isEmpty()) {
        // Nothing was lost, so nothing asks to be kept: the project opens, and its file keeps the figures
        // before until the project is saved.
        const QString text =
            getLocalizedString(10800,
                               QStringLiteral("Das Projekt <X> wurde vollständig gelesen. Gespeicherte "
                                              "Werte außerhalb ihrer Grenzen oder Regeln wurden dabei "
                                              "angepasst:"))
                .replace(QLatin1String("<X>"), nummer) +
            angepasst + QStringLiteral("\r\n\r\n") + neuAusgelegt +
            (ladeverluste.ersetzteWahl().isEmpty() ? QStringLiteral(" ") : QStringLiteral("\r\n\r\n")) +
            getLocalizedString(10805, QStringLiteral("Die Projektdatei behält die alten Werte, bis Sie das "
                                                     "Projekt speichern."));
        zeigeInformation(text);
        return true;
    }
    const QString ordner = projektOrdner(basisOrdner(projektverwaltung.get()), nummer);
    // The copies are made before the question: whatever the answer, no later save can take them away.
    QStringList kopien;
    QStringList fehler;
    for (const auto& [datei, endung] :
         {std::pair{t_Ladedatei::KOPF, EXT_PROJEKT}, std::pair{t_Ladedatei::TEILE, EXT_TEILE}}) {
        if (!ladeverluste.betrifft(datei))
            continue;
        QString grund;
        const QString kopie =
            ordner.isEmpty() ? QString() : bewahreBeschaedigteDatei(projektDatei(ordner, endung), grund);
        if (kopie.isEmpty())
            fehler << grund;
        else
            kopien << kopie;
    }
    QString text =
        getLocalizedString(9320, QStringLiteral("Das Projekt <X> konnte nicht vollständig gelesen werden. "
                                                "Nicht gelesen wurde:"));
    text.replace(QLatin1String("<X>"), nummer);
    for (const t_Ladeverlust& v : ladeverluste.alle()) {
        text += QStringLiteral("\r\n- ");
        if (!v.teil.translationDescription.isEmpty())
            text += getLocalizedString(v.teil) + QStringLiteral(": ");
        text += getLocalizedString(v.liste);
    }
    text += QStringLiteral("\r\n\r\n");
    if (!angepasst.isEmpty())
        text +=
            getLocalizedString(10801, QStringLiteral("Gelesen, aber außerhalb ihrer Grenzen oder Regeln und "
                                                     "deshalb angepasst wurden:")) +
            angepasst + QStringLiteral("\r\n\r\n") + neuAusgelegt + QStringLiteral("\r\n\r\n");
    else if (!ersetzt.isEmpty())
        text += nurErsetzt + QStringLiteral("\r\n\r\n");
    if (!kopien.isEmpty())
        text += getLocalizedString(9321, QStringLiteral("Die beschädigte Datei ist unverändert als <X> im "
                                                        "Projektordner aufbewahrt."))
                    .replace(QLatin1String("<X>"), kopien.join(QStringLiteral(", ")));
    if (!fehler.isEmpty())
        text += (kopien.isEmpty() ? QString() : QStringLiteral(" ")) +
                getLocalizedString(9322, QStringLiteral("Die beschädigte Datei konnte nicht aufbewahrt "
                                                        "werden: <X>"))
                    .replace(QLatin1String("<X>"), fehler.join(QStringLiteral("; ")));
    text += QStringLiteral("\r\n\r\n") +
            getLocalizedString(9323, QStringLiteral("Möchten Sie mit dem Gelesenen weiterarbeiten? Was nicht "
                                                    "gelesen wurde, fehlt dem Projekt dann beim nächsten "
                                                    "Speichern."));
    return zeigeWarnung(text, true) == mrYes;
}

bool TQuiranTools::ladeProjekt(const QString& projekt, const QString& alternativePath) {
    const QString basis = ladeBasis(alternativePath, saveDir);
    if (sucheProjektordner(basis, projekt).suche == t_Ordnersuche::MEHRDEUTIG) {
        zeigeFehler(mehrdeutigeNummerText());
        return false;
    }
    if (!projektmarke.vorDemOeffnen(projektOrdner(basis, projekt), offenBleibtText()))
        return false;
    // The mark taken for this project goes unless the project opened and took it.
    const auto vorgemerktFrei = qScopeGuard([this] { projektmarke.verwirfVorgemerkte(); });
    bool regionIstIdentisch = true;
    const t_Laden geladen = ladeProjektStand(projekt, regionIstIdentisch, true, alternativePath);
    if (geladen == t_Laden::VERWORFEN)
        return false;
    bool ok = geladen == t_Laden::GELADEN;
    if (!ok) {
        // Asked only now, after the load finished or undid what a killed save or rename left there.
        zeigeFehler(ladefehlerText(projekt, alternativePath));
        return false;
    }
    if (!regionIstIdentisch) {
        const int antwort =
            zeigeWarnung(anderesLandText(this, projekt, static_cast<t_enumRegionen>(regionDerDatei),
                                         quiranSprache ? quiranSprache->getRegion().id : INTERNATIONAL),
                         false);
        // No keeps the project open before, as the question says: nothing failed to tell.
        if (antwort != mrYes)
            return false;
        const t_Laden nochmals = ladeProjektStand(projekt, regionIstIdentisch, false, alternativePath);
        if (nochmals == t_Laden::VERWORFEN)
            return false;
        ok = nochmals == t_Laden::GELADEN;
        if (!ok) {
            zeigeFehler(ladefehlerText(projekt, alternativePath));
            return false;
        }
    }
    // No box to close: the navigation shows the opened project with its number.
    return true;
}

bool TQuiranTools::ladeStartprojekt(const t_Startprojekt& start) {
    const auto abgelehnt = [this](const QString& grund) {
        zeigeFehler(grund + QStringLiteral("\r\n\r\n") + offenBleibtText());
        return false;
    };
    if (!start.verknuepfung.isEmpty()) {
        return abgelehnt(setzePlatzhalterEin(
            getLocalizedString(
                11359, QStringLiteral("Die Verknüpfung <L> zeigt auf <Z>, doch dort steht nichts mehr: Das "
                                      "Projekt wurde umbenannt, verschoben oder gelöscht. Öffnen Sie es aus "
                                      "der Projektliste oder mit seiner Startdatei dort, wo es jetzt liegt, "
                                      "und legen Sie die Verknüpfung neu an.")),
            {{QStringLiteral("<L>"), QDir::toNativeSeparators(start.verknuepfung)},
             {QStringLiteral("<Z>"), QDir::toNativeSeparators(start.verknuepfungsziel)}}));
    }
    if (!QFileInfo(start.ordner).isDir() || !QFileInfo(start.basis).isDir())
        return abgelehnt(ablehnungsText(start.ordner, nichtGefunden()));
    // A folder that cannot be this project is refused before anything in it is touched: a copy must
    // never open, nor finish or undo anything, as the original.
    if (!start.oeffenbar()) {
        const QString text = ordnerAblehnung(start.ordner, start.nummer);
        return abgelehnt(text.isEmpty() ? ungueltigeNummerText() : text);
    }
    // The folder above the launcher's is this project's save folder, also outside the usual one.
    return ladeProjekt(start.nummer, start.basis);
}

QString TQuiranTools::ordnerAblehnung(const QString& ordner, const QString& nummer) {
    return ablehnungsText(ordner, pruefeProjektordner(ordner, nummer));
}

QString TQuiranTools::offenBleibtText() const {
    // At the start no project was open before: the program goes on with a new one.
    return startVorgang
               ? getLocalizedString(11483, QStringLiteral("Das Programm beginnt stattdessen mit einem "
                                                          "neuen Projekt."))
               : getLocalizedString(11482, QStringLiteral("Das geöffnete Projekt bleibt geöffnet."));
}

QString TQuiranTools::ladefehlerText(const QString& projekt, const QString& alternativePath) const {
    const QString basis = ladeBasis(alternativePath, saveDir);
    const auto abgelehnt = [this](const QString& grund) {
        return grund + QStringLiteral("\r\n\r\n") + offenBleibtText();
    };
    if (basis.isEmpty())
        return abgelehnt(ablehnungsText(mitSchraegstrich(alternativePath) + projekt, nichtGefunden()));
    const t_Projektordner gesucht = sucheProjektordner(basis, projekt);
    if (const QString text = sucheUnbrauchbar(gesucht, projekt); !text.isEmpty())
        return abgelehnt(text);
    // What the folder's names tell; a folder whose names are right holds a file that cannot be read.
    const QString name = QDir(gesucht.pfad).dirName();
    if (const QString text = ordnerAblehnung(gesucht.pfad, name); !text.isEmpty())
        return abgelehnt(text);
    QString ursache = dateiUnlesbarText(projektDatei(gesucht.pfad, EXT_PROJEKT), false);
    if (ursache.isEmpty())
        ursache = dateiUnlesbarText(projektDatei(gesucht.pfad, EXT_TEILE), true);
    const QString ordner = QDir::toNativeSeparators(QDir::cleanPath(gesucht.pfad));
    if (ursache.isEmpty())
        ursache = getLocalizedString(11484, QStringLiteral("Die Dateien im Projektordner <O> ließen sich "
                                                           "nicht als Projekt lesen."))
                      .replace(QLatin1String("<O>"), ordner);
    return getLocalizedString(11476, QStringLiteral("Das Projekt <N> konnte nicht geöffnet werden."))
               .replace(QLatin1String("<N>"), name) +
           QStringLiteral("\r\n") + ursache + QStringLiteral("\r\n\r\n") + offenBleibtText() + u' ' +
           getLocalizedString(11485, QStringLiteral("Die Datei bleibt unverändert. Legen Sie eine Sicherung "
                                                    "der Datei in den Projektordner <O> und öffnen Sie das "
                                                    "Projekt dann erneut."))
               .replace(QLatin1String("<O>"), ordner);
}

void TQuiranTools::druckeAusdruck(t_enumProgrammteil gewaehlt, t_AusdruckOptionen& optionen) {
    bool forDS = false;
    if (const auto* m = getProgrammteil(gewaehlt))
        forDS = m->druckFuerDS();
    if (druck)
        druck->druckeProjekt(gewaehlt, forDS, optionen);
}

std::unique_ptr<TQuiranProjekt> TQuiranTools::leseKopf(const QString& datei, const QString& ordnerName) {
    QString inhalt;
    if (!QFileInfo(datei).isFile() || !TVizuruz::load(datei, true, inhalt, false))
        return nullptr;
    return std::unique_ptr<TQuiranProjekt>(TQuiranProjekt::loadFromXML(
        this, contentOfXmlTag(XmlProjekt::xml, inhalt, false), false, ordnerName));
}

std::vector<std::unique_ptr<TQuiranProjekt>> TQuiranTools::listProjekte(const QString& search) {
    QStringList woerter;
    if (!search.isEmpty())
        for (const QString& w : search.split(QLatin1Char(' ')))
            woerter.append(w.toLower());
    std::vector<std::unique_ptr<TQuiranProjekt>> liste;
    // No other instance saves or renames while the list is read, so every listed header is whole. A lock
    // of another machine is not waited for: it may stand until a user removes it.
    const TSpeicherordnerSperre sperre(saveDir, TSpeicherordnerSperre::t_Fremdwarten::NEIN);
    // What a killed save or rename left is sorted out first, so that the list shows whole projects; where
    // another instance keeps the save folder, the list shows it as it stands, without waiting again.
    const bool frei = sperre.frei();
    meldeFremdeSperre(sperre.fremdeSperre());
    if (frei)
        stelleBasisordnerWieder(saveDir);
    const QDir dir(saveDir);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        const QString ordner = saveDir + name;
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Nothing is changed through a link.
        if (frei && !QFileInfo(ordner).isSymLink())
            stelleProjektordnerWieder(ordner);
        if (!haeltProjektdateien(ordner))
            continue;
        // The list shows what the opener opens: a project under its folder's name, or the folder as it
        // stands, refused, with the details of whatever header it holds.
        const t_Ordnerpruefung pruefung = pruefeProjektordner(ordner, name);
        std::unique_ptr<TQuiranProjekt> p;
        if (pruefung.befund == t_Ordnerbefund::OEFFENBAR)
            p = leseKopf(projektDatei(ordner + QLatin1Char('/'), EXT_PROJEKT), name);
        if (p) {
            // The folder names the project, whatever number its header holds.
            p->setProjektnummer(name);
            p->projectWasRenamed();
        } else {
            // A header that cannot be read (cut off, say) opens no project either; opening the folder
            // tells why.
            const std::unique_ptr<TQuiranProjekt> kopf =
                leseKopf(ordner + QLatin1Char('/') + dateiName(pruefung.nummer, EXT_PROJEKT), QString());
            const auto feld = [&kopf](QString (TQuiranProjekt::*wert)() const) {
                return kopf ? (kopf.get()->*wert)() : QString();
            };
            p = std::make_unique<TQuiranProjekt>(
                this, feld(&TQuiranProjekt::getBezeichnung), feld(&TQuiranProjekt::getDatum),
                feld(&TQuiranProjekt::getBeschreibung), feld(&TQuiranProjekt::getBearbeiter),
                feld(&TQuiranProjekt::getAdresse), name, false, false);
            p->setAbgelehnt(true);
        }
        const QString felder[] = {p->getProjektnummer().toLower(), p->getBezeichnung().toLower(),
                                  p->getBearbeiter().toLower(), p->getDatum().toLower()};
        const bool passt = std::all_of(woerter.cbegin(), woerter.cend(), [&](const QString& w) {
            return w.isEmpty() || std::any_of(std::begin(felder), std::end(felder),
                                              [&](const QString& f) { return f.contains(w); });
        });
        if (passt)
            liste.push_back(std::move(p));
    }
    return liste;
}

void TQuiranTools::meldeFremdeSperre(const QString& sperrpfad) {
    // Told once for each lock, not at every listing while it stands; one that stands anew is told again.
    const QString halter = sperrpfad.isEmpty() ? QString() : sperrhalterText(sperrpfad);
    if (halter == gemeldeteFremdsperre)
        return;
    gemeldeteFremdsperre = halter;
    if (halter.isEmpty())
        return;
    zeigeInformation(
        getLocalizedString(11693, QStringLiteral("Ein Programm auf einem anderen Rechner hält den "
                                                 "Speicherordner <O> gesperrt. Die Projektliste zeigt, was "
                                                 "darin steht, ohne auf die Sperre zu warten; speichern "
                                                 "lässt sich dort erst wieder, wenn sie aufgehoben ist."))
            .replace(QLatin1String("<O>"), QDir::toNativeSeparators(saveDir)) +
        QStringLiteral("\r\n") + halter);
}

QString TQuiranTools::offenerProjektordner() const {
    if (!projektverwaltung || projektverwaltung->getOldProjektnummer().isEmpty())
        return QString();
    return mitSchraegstrich(QDir::cleanPath(
        QFileInfo(basisOrdner(projektverwaltung.get()) + projektverwaltung->getOldProjektnummer())
            .absoluteFilePath()));
}

bool TQuiranTools::istOffenesProjekt(const TQuiranProjekt& gelistet) const {
    return !gelistet.istAbgelehnt() && istOffenerProjektordner(saveDir + gelistet.getProjektnummer());
}

bool TQuiranTools::istOffenerProjektordner(const QString& ordner) const {
    const QString offen = QFileInfo(offenerProjektordner()).canonicalFilePath();
    return !offen.isEmpty() && QFileInfo(ordner).canonicalFilePath() == offen;
}

QStringList TQuiranTools::listVerfuegbareProjekte() const {
    QStringList namen;
    for (const QFileInfo& info : QDir(saveDir).entryInfoList(QDir::Files))
        if (info.suffix().compare(EXT_TEILE, Qt::CaseInsensitive) == 0)
            namen.append(info.completeBaseName());
    return namen;
}

bool TQuiranTools::renameProject(const QString& oldProject, QString& newProject, const QString& savePath,
                                 t_Schreibergebnis* ursache) {
    const t_Projektordner alt = sucheProjektordner(savePath, oldProject);
    // A folder that differs from the new number only in letter case is that project already.
    const t_Projektordner neu = sucheProjektordner(savePath, newProject);
    if (oldProject.isEmpty() || newProject.isEmpty() || alt.suche != t_Ordnersuche::GEFUNDEN ||
        neu.suche != t_Ordnersuche::GEFUNDEN || oldProject.compare(newProject, Qt::CaseInsensitive) == 0 ||
        QFileInfo::exists(neu.pfad) || !QFileInfo(alt.pfad).isDir() ||
        istProjektnummerZuLang(savePath, newProject)) {
        // A link put at the old folder's name, or several folders of that name: the cause names them.
        if (const QString text = sucheUnbrauchbar(alt, oldProject);
            ursache && !oldProject.isEmpty() && !text.isEmpty())
            *ursache = {t_Schreibfehler::ANDERER, text};
        else if (ursache && alt.suche == t_Ordnersuche::GEFUNDEN && !QFileInfo(alt.pfad).isDir())
            *ursache = {t_Schreibfehler::ANDERER, ablehnungsText(alt.pfad, nichtGefunden())};
        else if (ursache && neu.suche == t_Ordnersuche::GEFUNDEN && QFileInfo::exists(neu.pfad))
            *ursache = {t_Schreibfehler::ANDERER, belegterNameText(neu.pfad)};
        newProject = oldProject;
        return false;
    }
    const t_Schreibergebnis e = benenneProjektordnerUm(alt.pfad, mitSchraegstrich(savePath) + newProject);
    if (ursache)
        *ursache = e;
    if (!e.ok())
        newProject = oldProject;
    return e.ok();
}

t_DialogueForPermission TQuiranTools::renameProject(TQuiranProjekt* proj, bool& permission, bool& succeeded) {
    t_DialogueForPermission result = keinDialog;
    succeeded = false;
    if (!proj)
        return result;
    const QString basis = basisOrdner(proj);
    const QString nummer = proj->getProjektnummer();
    const QString alt = proj->getOldProjektnummer();
    // A folder the list shows refused is renamed by hand, as its cause says: renaming it by its name would
    // leave its files under theirs.
    if (proj->istAbgelehnt()) {
        const QString grund = ordnerAblehnung(basis + alt, alt);
        if (!grund.isEmpty())
            return TQuiranBLL::setzeDialog(grund, true);
    }
    if (nummer.isEmpty() || alt.isEmpty())
        return TQuiranBLL::setzeDialog(getLocalizedString(3168, QStringLiteral("Projektname nicht gesetzt.")),
                                       true);
    // The open project is the renamed one when it lies in that very folder, not when it is a project
    // of that number opened from elsewhere: its header follows, so that its next save keeps the change.
    const bool istOffen = istOffenerProjektordner(basis + alt);
    const auto uebernimmInOffenesProjekt = [this, istOffen, proj] {
        if (projektverwaltung && istOffen) {
            projektverwaltung->setProjektnummer(proj->getProjektnummer());
            projektverwaltung->setBezeichnung(proj->getBezeichnung());
            projektverwaltung->setDatum(proj->getDatum());
            projektverwaltung->setBeschreibung(proj->getBeschreibung());
            projektverwaltung->setBearbeiter(proj->getBearbeiter());
            projektverwaltung->projectWasRenamed();
            // The header on the disk is this one now; unsaved changes of the parts stay unsaved.
            gesicherterKopf = kopfStand();
            const QString ordner = offenerProjektordner();
            merkeDateistand(ordner, lesestand(ordner));
        }
    };
    // The header file that takes the details, its cause and the fix when it could not be written.
    const auto kopfNichtGeschrieben = [this, &basis, proj](const t_Schreibergebnis& e, bool umbenannt) {
        const QString ordner = projektOrdner(basis, proj->getProjektnummer());
        const QString datei = QDir::toNativeSeparators(projektDatei(
            ordner.isEmpty() ? mitSchraegstrich(basis) + proj->getProjektnummer() + u'/' : ordner,
            EXT_PROJEKT));
        const QString was =
            umbenannt
                ? getLocalizedString(11363, QStringLiteral("Das Projekt wurde in <N> umbenannt, doch seine "
                                                           "Angaben konnten nicht in die Projektdatei <D> "
                                                           "geschrieben werden."))
                : getLocalizedString(11360, QStringLiteral("Die Angaben des Projekts <N> konnten nicht "
                                                           "in die Projektdatei <D> geschrieben werden."));
        const QString abhilfe = getLocalizedString(
            11361, QStringLiteral("Die Projektdatei behält ihre bisherigen Angaben. Beheben Sie die Ursache "
                                  "und klicken Sie dann erneut auf „<K>“."));
        QString text = setzePlatzhalterEin(
            was, {{QStringLiteral("<N>"), proj->getProjektnummer()}, {QStringLiteral("<D>"), datei}});
        if (const QString ursache = schreibfehlerUrsache(e); !ursache.isEmpty())
            text += QStringLiteral("\r\n") + ursache;
        text += QStringLiteral("\r\n\r\n") +
                setzePlatzhalterEin(abhilfe, {{QStringLiteral("<K>"),
                                               getLocalizedString(3184, QStringLiteral("Umbenennen"))}});
        return TQuiranBLL::setzeDialog(text, true);
    };
    if (nummer.compare(alt, Qt::CaseInsensitive) == 0) {
        // The number stays (the folder names the project): the other details are saved in place.
        proj->setProjektnummer(alt);
        // A link put in the folder's place is named as such.
        if (const QString text = sucheUnbrauchbar(sucheProjektordner(basis, alt), alt); !text.isEmpty())
            return TQuiranBLL::setzeDialog(text, true);
        if (!proj->projectExists())
            return TQuiranBLL::setzeDialog(
                ablehnungsText(mitSchraegstrich(basis) + alt, nichtGefunden()) + QStringLiteral("\r\n\r\n") +
                    getLocalizedString(11362,
                                       QStringLiteral("Er wurde umbenannt, verschoben oder gelöscht. Die "
                                                      "Projektliste zeigt, was jetzt im Speicherordner "
                                                      "liegt.")),
                true);
        if (const t_Schreibergebnis e = schreibeProjektdatei(proj->createXML(true), EXT_PROJEKT, proj);
            !e.ok())
            return kopfNichtGeschrieben(e, false);
        proj->projectWasRenamed();
        succeeded = true;
        uebernimmInOffenesProjekt();
        return TQuiranBLL::setzeDialog(
            getLocalizedString(1155, QStringLiteral("The project was saved successfully.")), true);
    }
    if (!istGueltigeProjektnummer(nummer)) {
        proj->setProjektnummer(alt);
        return TQuiranBLL::setzeDialog(ungueltigeNummerText(), true);
    }
    // The folder renamed is named also where none of that number could be found (a link in its place).
    const auto altAnzeige = [&basis, &alt] {
        const QString o = sucheProjektordner(basis, alt).pfad;
        return o.isEmpty() ? mitSchraegstrich(basis) + alt : o;
    };
    const auto umbenennfehler = [this, &altAnzeige, &alt](const t_Schreibergebnis& e) {
        return TQuiranBLL::setzeDialog(
            schreibfehlerMeldung(getLocalizedString(3132, QStringLiteral("Fehler. Konnte nicht umbenennen.")),
                                 altAnzeige(), e) +
                QStringLiteral("\r\n\r\n") +
                getLocalizedString(11364,
                                   QStringLiteral("Das Projekt behält seine Nummer <X>. Beheben Sie die "
                                                  "Ursache und benennen Sie es dann erneut um."))
                    .replace(QLatin1String("<X>"), alt),
            true);
    };
    // The whole replacing rename holds the save folder: no other instance's listing takes it for a
    // killed one. Each of its steps would wait for the lock again: a busy folder is told at once.
    const TSpeicherordnerSperre sperre(basis);
    if (!sperre.frei()) {
        proj->setProjektnummer(alt);
        return umbenennfehler(sperre.belegt());
    }
    // A replacing rename that was cut short is sorted out before anything is set aside again.
    stelleBasisordnerWieder(basis);
    const t_Projektordner ziel = sucheProjektordner(basis, nummer);
    const QString unbrauchbar = nummerUnbrauchbar(ziel, basis, nummer);
    if (!unbrauchbar.isEmpty()) {
        proj->setProjektnummer(alt);
        return TQuiranBLL::setzeDialog(unbrauchbar, true);
    }
    const QString zielOrdner = ziel.pfad;
    const bool zielVorhanden = QFileInfo(zielOrdner).isDir();
    if (!permission && zielVorhanden) {
        proj->setProjektnummer(alt);
        return TQuiranBLL::setzeZerstoerendeFrage(
            getLocalizedString(1276, QStringLiteral("There is already an existing project with")));
    }
    const t_Projektordner altGesucht = sucheProjektordner(basis, alt);
    const QString altOrdner = altGesucht.pfad;
    // With permission the existing project is moved aside and deleted only once the rename worked.
    QString beiseite;
    if (permission && zielVorhanden) {
        const t_Schreibergebnis e =
            altOrdner.isEmpty()
                ? t_Schreibergebnis{t_Schreibfehler::ANDERER, sucheUnbrauchbar(altGesucht, alt)}
                : legeProjektordnerBeiseite(zielOrdner, altOrdner, beiseite);
        if (!e.ok()) {
            proj->setProjektnummer(alt);
            return umbenennfehler(e);
        }
        permission = false;
    }
    QString neuerName = nummer;
    t_Schreibergebnis umbenannt{t_Schreibfehler::ANDERER, QString()};
    // The mark of the open project stays with its folder's name, not with the folder: it goes before the
    // rename and is made anew after it.
    if (istOffen)
        projektmarke.gibFrei();
    if (renameProject(alt, neuerName, basis, &umbenannt)) {
        proj->setProjektnummer(neuerName);
        if (const t_Schreibergebnis e = schreibeProjektdatei(proj->createXML(true), EXT_PROJEKT, proj);
            e.ok()) {
            proj->projectWasRenamed();
            succeeded = true;
            uebernimmInOffenesProjekt();
            result = TQuiranBLL::setzeDialog(
                getLocalizedString(3163, QStringLiteral("Projekt erfolgreich umbenannt.")), true);
        } else {
            result = kopfNichtGeschrieben(e, true);
        }
        if (!beiseite.isEmpty())
            verwirfProjektordner(beiseite, mitSchraegstrich(basis) + neuerName);
    } else {
        if (!beiseite.isEmpty())
            holeProjektordnerZurueck(beiseite, altOrdner);
        if (istOffen)
            merkeDateistand(dateistandOrdner, dateistand);
        result = umbenennfehler(umbenannt);
    }
    proj->setProjektnummer(neuerName);
    return result;
}

t_DialogueForPermission TQuiranTools::deleteProject(const QString& projName, bool& permission,
                                                    const QString& savePath) {
    const QString basis =
        (!savePath.isEmpty() && QFileInfo(savePath).isDir()) ? mitSchraegstrich(savePath) : saveDir;
    // What cannot be deleted is refused before anything is asked.
    const t_Projektordner gesucht = sucheProjektordner(basis, projName);
    if (gesucht.suche == t_Ordnersuche::MEHRDEUTIG)
        return TQuiranBLL::setzeDialog(mehrdeutigeNummerText(), true);
    const QString ordner = gesucht.pfad;
    if (ordner.isEmpty())
        return TQuiranBLL::setzeDialog(nummerUnbrauchbar(gesucht, basis, projName), true);
    if (!QFileInfo(ordner).isDir())
        return keinDialog;
    const QString name = QDir(ordner).dirName();
    const QString anzeige = QDir::toNativeSeparators(QDir::cleanPath(ordner));
    if (!permission) {
        // The open project goes with its folder: the question says so.
        const QString frage =
            istOffenerProjektordner(ordner)
                ? getLocalizedString(11489,
                                     QStringLiteral("Das Projekt <X> ist das geöffnete Projekt. Wollen Sie "
                                                    "es wirklich löschen? Der Projektordner <Y> wird mit "
                                                    "allen Dateien darin gelöscht, das Projekt wird "
                                                    "geschlossen, und ein neues, leeres Projekt wird "
                                                    "geöffnet."))
                : getLocalizedString(11351, QStringLiteral("Wollen Sie das Projekt <X> wirklich löschen? Der "
                                                           "Projektordner <Y> wird mit allen Dateien darin "
                                                           "gelöscht."));
        return TQuiranBLL::setzeZerstoerendeFrage(
            setzePlatzhalterEin(frage, {{QStringLiteral("<X>"), name}, {QStringLiteral("<Y>"), anzeige}}));
    }
    // The folder is opened once and emptied through that opening: a link put in its place meanwhile
    // is never followed, and stays.
    const QStringList uebrig = TOrdner::oeffne(basis).loescheBaum(name);
    if (!uebrig.isEmpty()) {
        QStringList namen;
        for (const QString& pfad : uebrig)
            namen << QDir::toNativeSeparators(pfad);
        return TQuiranBLL::setzeDialog(
            setzePlatzhalterEin(
                getLocalizedString(11352, QStringLiteral("Das Projekt <X> wurde nicht vollständig gelöscht. "
                                                         "Nicht gelöscht wurde: <Z>. Bitte prüfen Sie, ob "
                                                         "Sie diese Dateien ändern dürfen und ob ein anderes "
                                                         "Programm sie geöffnet hält, und löschen Sie sie "
                                                         "dann von Hand.")),
                {{QStringLiteral("<X>"), name}, {QStringLiteral("<Z>"), namen.join(QStringLiteral(", "))}}),
            true);
    }
    return keinDialog;
}

namespace {

enum class t_Verschoben {
    JA,
    NEIN,           // the project stays where it was, whole
    NICHT_ENTFERNT, // the copy stands whole at its new place; the original did not go
    GEHALTEN,       // another program holds the project open: it stays where that program saves it
};

// Whether a mark's holder is this program, which moves its own open project along and marks it anew.
bool istDiesesProgramm(const t_Sperrhalter& halter) {
    return !halter.andereMaschine && halter.pid == QCoreApplication::applicationPid();
}

// A project folder that another program holds, as the report names it: with that program and machine,
// so that the user knows where to close it.
QString haltenderText(const QString& name, const t_Sperrhalter& halter) {
    const QString programm = halter.programm.isEmpty() ? QString::number(halter.pid)
                                                       : halter.programm + QStringLiteral(" (") +
                                                             QString::number(halter.pid) + u')';
    return setzePlatzhalterEin(
        getLocalizedText(11692, QStringLiteral("<X> (Programm <P> auf dem Rechner <R>)")),
        {{QStringLiteral("<X>"), name},
         {QStringLiteral("<P>"), programm},
         {QStringLiteral("<R>"), halter.rechner}});
}

// Moves the project folder name of the open save folder quelle into the open save folder ziel. The
// folder is opened once, without following a link, and moved or copied through that opening, so that
// a link put at its name meanwhile (by another account that can write to the save folder) leads
// nowhere: a rename that moved such a link instead puts it back, and a copy reads only the folder
// opened. A rename works only on one file system; elsewhere the folder is copied under a hidden name,
// checked, given its name and only then removed at its old place, through its opening: a folder put at
// its name during the copy stays.
t_Verschoben verschiebeOrdner(TOrdner& quelle, TOrdner& ziel, const QString& name,
                              std::optional<t_Sperrhalter>& halter) {
    TOrdner ordner = quelle.unterordner(name);
    if (!ordner.offen())
        return t_Verschoben::NEIN;
    // The project is marked as open here for as long as it moves: a program that opens it meanwhile is
    // warned, as by any program that has it open. Where the mark is held already, or none can be made,
    // the mark that stands decides.
    TSperrdatei marke(ordner.handle(), PROJEKT_OFFEN_DATEI);
    if (marke.versuche() != t_Sperrversuch::GEHALTEN) {
        halter = TSperrdatei::gehaltenVon(ordner.handle(), PROJEKT_OFFEN_DATEI);
        if (halter && !istDiesesProgramm(*halter))
            return t_Verschoben::GEHALTEN;
    }
    if (quelle.benenneUmOhneErsetzen(name, ziel, name)) {
        if (ziel.haelt(name, ordner))
            return t_Verschoben::JA;
        ziel.benenneUmOhneErsetzen(name, quelle, name);
        return t_Verschoben::NEIN;
    }
    if (quelle.fehler() != EXDEV)
        return t_Verschoben::NEIN;
    const QString zwischen = QStringLiteral(".quiran-kopie-") + name;
    // What a move killed while copying left goes first; a link at that name stays and stops the move.
    ziel.loescheBaum(zwischen);
    bool kopiert = ziel.legeOrdnerAn(zwischen, 0700);
    t_Kennungen original;
    if (kopiert) {
        TOrdner kopie = ziel.unterordner(zwischen);
        struct stat st {};
        // The mark of a program that has the project open belongs to the folder it was made in, not to
        // the copy.
        kopiert = kopie.offen() && ordner.kopiereInhaltNach(kopie, &original) &&
                  kopie.entferne(PROJEKT_OFFEN_DATEI) && ordner.status(st) &&
                  ::fchmod(kopie.handle(), st.st_mode & 07777) == 0 &&
                  ziel.benenneUmOhneErsetzen(zwischen, ziel, name);
    }
    if (!kopiert) {
        ziel.loescheBaum(zwischen);
        return t_Verschoben::NEIN;
    }
    // Whatever could not be removed stays beside the complete copy; nothing is lost. Only what was copied
    // goes: a folder or file put in the project folder during the copy is not the project's.
    return quelle.loescheBaum(name, ordner, &original).isEmpty() ? t_Verschoben::JA
                                                                 : t_Verschoben::NICHT_ENTFERNT;
}

} // namespace

bool TQuiranTools::t_Ordnerumzug::ok() const {
    return !zielInnen && !ohneZiel && belegt.isEmpty() && gehalten.isEmpty() && nichtVerschoben.isEmpty() &&
           nichtEntfernt.isEmpty();
}

QString TQuiranTools::t_Ordnerumzug::bericht() const {
    const auto liste = [](const QStringList& namen) { return namen.join(QStringLiteral(", ")); };
    QStringList teile;
    const QList<std::pair<QString, QString>> werte = {
        {QStringLiteral("<O>"), QDir::toNativeSeparators(quelle)},
        {QStringLiteral("<N>"), QDir::toNativeSeparators(ziel)}};
    if (zielInnen || ohneZiel)
        teile << setzePlatzhalterEin(
            getLocalizedText(11367,
                             QStringLiteral("Die Projekte wurden nicht verschoben: Der neue Speicherordner "
                                            "<N> liegt im alten Speicherordner <O> oder lässt sich nicht "
                                            "anlegen. Wählen Sie einen Ordner außerhalb von <O>, in dem "
                                            "Sie schreiben dürfen.")),
            werte);
    if (!belegt.isEmpty())
        teile << setzePlatzhalterEin(
            getLocalizedText(11368, QStringLiteral("Im neuen Speicherordner <N> steht schon ein Ordner "
                                                   "dieses Namens (auch in anderer Groß- und "
                                                   "Kleinschreibung), deshalb blieben diese Projekte "
                                                   "im alten Speicherordner <O>: <L>. Benennen Sie "
                                                   "eines der beiden um und verschieben Sie es dann "
                                                   "von Hand.")),
            werte + QList<std::pair<QString, QString>>{{QStringLiteral("<L>"), liste(belegt)}});
    if (!gehalten.isEmpty())
        teile << setzePlatzhalterEin(
            getLocalizedText(11691,
                             QStringLiteral("Diese Projekte hat ein anderes Programm geöffnet, deshalb "
                                            "blieben sie im alten Speicherordner <O>, wo jenes Programm sie "
                                            "speichert: <L>. Schließen Sie sie dort und verschieben Sie sie "
                                            "dann von Hand in den neuen Speicherordner <N>.")),
            werte + QList<std::pair<QString, QString>>{{QStringLiteral("<L>"), liste(gehalten)}});
    if (!nichtVerschoben.isEmpty())
        teile << setzePlatzhalterEin(
            getLocalizedText(
                11369, QStringLiteral("Diese Projekte ließen sich nicht in den neuen Speicherordner <N> "
                                      "verschieben und blieben im alten Speicherordner <O>: <L>. "
                                      "Prüfen Sie, ob Sie dort schreiben dürfen und genug Platz ist, "
                                      "und verschieben Sie sie dann von Hand.")),
            werte + QList<std::pair<QString, QString>>{{QStringLiteral("<L>"), liste(nichtVerschoben)}});
    if (!nichtEntfernt.isEmpty())
        teile << setzePlatzhalterEin(
            getLocalizedText(11660,
                             QStringLiteral("Diese Projekte wurden in den neuen Speicherordner <N> kopiert, "
                                            "doch ihr Ordner im alten Speicherordner <O> ließ sich nicht "
                                            "ganz löschen, oder an seiner Stelle steht inzwischen ein "
                                            "anderer Ordner, der bleibt: <L>. Prüfen Sie, was dort steht, "
                                            "und löschen Sie es von Hand, wenn es nicht mehr gebraucht "
                                            "wird.")),
            werte + QList<std::pair<QString, QString>>{{QStringLiteral("<L>"), liste(nichtEntfernt)}});
    if (!verknuepfungen.isEmpty())
        teile << setzePlatzhalterEin(
            getLocalizedText(11370,
                             QStringLiteral("Diese Einträge des alten Speicherordners <O> sind symbolische "
                                            "Verknüpfungen auf Projektordner an einer anderen Stelle und "
                                            "blieben, wo sie sind: <L>. Durch eine Verknüpfung verschiebt "
                                            "das Programm nichts. Soll ein solches Projekt im neuen "
                                            "Speicherordner <N> liegen, verschieben Sie seinen Ordner "
                                            "selbst dorthin.")),
            werte + QList<std::pair<QString, QString>>{{QStringLiteral("<L>"), liste(verknuepfungen)}});
    return teile.join(QStringLiteral("\r\n\r\n"));
}

TQuiranTools::t_Ordnerumzug TQuiranTools::verschiebeProjektordner(const QString& oldFolder,
                                                                  const QString& newFolder) {
    t_Ordnerumzug umzug;
    umzug.quelle = QDir::cleanPath(QFileInfo(oldFolder).absoluteFilePath()) + QLatin1Char('/');
    umzug.ziel = QDir::cleanPath(QFileInfo(newFolder).absoluteFilePath()) + QLatin1Char('/');
    const QString& quelle = umzug.quelle;
    const QString& ziel = umzug.ziel;
    umzug.zielInnen = ziel.startsWith(quelle);
    if (umzug.zielInnen)
        return umzug;
    umzug.ohneZiel = !QDir().mkpath(ziel);
    // Both save folders are opened once; every project folder is looked at and moved in them.
    TOrdner quellOrdner = TOrdner::oeffne(quelle);
    TOrdner zielOrdner = TOrdner::oeffne(ziel);
    umzug.ohneZiel = umzug.ohneZiel || !zielOrdner.offen();
    if (umzug.ohneZiel)
        return umzug;
    QStringList namen = quellOrdner.eintraege();
    namen.sort();
    for (const QString& name : std::as_const(namen)) {
        // Only project folders move, those the project list shows: also one that does not open as it
        // stands, which would otherwise stay behind unseen. What a replacing rename set aside stays. A
        // link to a project folder stays too, and is named: nothing moves through a link.
        const t_Eintragsart art = quellOrdner.art(name);
        if (name.startsWith(QLatin1Char('.')) ||
            (art != t_Eintragsart::ORDNER && art != t_Eintragsart::VERKNUEPFUNG) ||
            !haeltProjektdateien(quelle + name))
            continue;
        if (art == t_Eintragsart::VERKNUEPFUNG) {
            if (QFileInfo(quelle + name).isDir())
                umzug.verknuepfungen << name;
            continue;
        }
        // The project folders find a project by its name in any letter case, so such a name is taken.
        const QStringList vorhanden = zielOrdner.eintraege();
        const bool belegt = std::any_of(vorhanden.cbegin(), vorhanden.cend(), [&name](const QString& v) {
            return v.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (belegt) {
            umzug.belegt << name;
            continue;
        }
        std::optional<t_Sperrhalter> halter;
        switch (verschiebeOrdner(quellOrdner, zielOrdner, name, halter)) {
        case t_Verschoben::JA:
            break;
        case t_Verschoben::GEHALTEN:
            umzug.gehalten << haltenderText(name, *halter);
            break;
        case t_Verschoben::NEIN:
            umzug.nichtVerschoben << name;
            break;
        case t_Verschoben::NICHT_ENTFERNT:
            umzug.nichtEntfernt << name;
            break;
        }
    }
    return umzug;
}

void TQuiranTools::nachSpeicherordnerUmzug() {
    const QString ordner = offenerProjektordner();
    if (dateistandOrdner.isEmpty() || ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return;
    // The folder the project was read from or saved to is gone where the move took it along.
    if (const QString bisher = QFileInfo(dateistandOrdner).canonicalFilePath();
        !bisher.isEmpty() && bisher == QFileInfo(ordner).canonicalFilePath())
        return;
    // Moved files are other files (another device or inode): they count as the ones read where their
    // content is. What another program changed meanwhile is still asked about at the next save.
    t_Lesestand stand = dateistand;
    const t_Lesestand jetzt = lesestand(ordner);
    if (jetzt.kopf.inhalt == stand.kopf.inhalt && jetzt.teile.inhalt == stand.teile.inhalt)
        stand = jetzt;
    // The mark goes from the folder it was made in (the moved one, where it moved with it) and is made
    // anew, naming the folder's new place.
    projektmarke.gibFrei();
    merkeDateistand(ordner, stand);
}

void TQuiranTools::setSaveDir(const QString& dir, bool saveFile) {
    saveDir = mitSchraegstrich(dir);
    if (saveFile && quiranSprache)
        quiranSprache->saveSettings();
}

bool TQuiranTools::isSaveDirWinKompatible() const {
    return saveDir.compare(userDir + QLatin1String("saves/"), Qt::CaseInsensitive) == 0;
}

void TQuiranTools::setSaveDirToWinKompatible(bool saveFile) {
    setSaveDir(userDir + QLatin1String("saves/"), saveFile);
}
namespace {

// The place a command-line parameter names, with every symbolic link on its way resolved; a link
// whose target is gone names that target.
QString wirklicherPfad(const QString& parameter) {
    const QFileInfo info(parameter);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return info.symLinkTarget();
    const QString oben = QFileInfo(info.absolutePath()).canonicalFilePath();
    return oben.isEmpty() ? info.absoluteFilePath() : mitSchraegstrich(oben) + info.fileName();
}

// The base name of the one header file in ordner; empty where it holds none or several.
QString einzigeProjektnummer(const QString& ordner) {
    const QStringList koepfe =
        QDir(ordner).entryList({QStringLiteral("*.") + EXT_PROJEKT}, QDir::Files | QDir::Hidden);
    return koepfe.size() == 1 ? QFileInfo(koepfe.first()).completeBaseName() : QString();
}

} // namespace

bool TQuiranTools::t_Startprojekt::oeffenbar() const {
    const QString name = QDir(ordner).dirName();
    // A number the header would clean differs from its folder's name: its files would be looked for in
    // another folder.
    return !nummer.isEmpty() && name == nummer && istGueltigeProjektnummer(name) &&
           TQuiranProjekt::bereinigeNummer(name) == name;
}

TQuiranTools::t_Startprojekt TQuiranTools::startprojekt() const {
    const QString parameter = kommandozeile.size() > 1 ? kommandozeile.at(1) : QString();
    if (parameter.isEmpty())
        return {};
    const QFileInfo info(wirklicherPfad(parameter));
    const bool istOrdner = info.isDir();
    // A name that ends in "/" and is no folder names no file either.
    if (!istOrdner && parameter.endsWith(QLatin1Char('/')))
        return {};
    const QString ordner = QDir::cleanPath(istOrdner ? info.absoluteFilePath() : info.absolutePath());
    if (ordner == QLatin1String("/"))
        return {};
    t_Startprojekt start;
    // A link whose target is gone (a desktop link to a project renamed or deleted since) is told as such.
    if (const QFileInfo roh(parameter); roh.isSymLink() && !roh.exists()) {
        start.verknuepfung = roh.absoluteFilePath();
        start.verknuepfungsziel = roh.symLinkTarget();
    }
    start.ordner = mitSchraegstrich(ordner);
    start.basis = mitSchraegstrich(QFileInfo(ordner).path());
    const QString name = QFileInfo(ordner).fileName();
    if (QFileInfo(start.ordner + dateiName(name, EXT_PROJEKT)).isFile()) {
        start.nummer = name;
    } else if (istOrdner) {
        start.nummer = einzigeProjektnummer(ordner);
        if (start.nummer.isEmpty())
            start.nummer = name;
    } else {
        const QString datei = info.fileName();
        const int punkt = static_cast<int>(datei.lastIndexOf(QLatin1Char('.')));
        start.nummer = punkt >= 0 ? datei.left(punkt) : datei;
    }
    return start;
}

QString TQuiranTools::loadPathFromExtensionedFile() const {
    return startprojekt().basis;
}

QString TQuiranTools::loadProjectNameFromExtensionedFile() const {
    return startprojekt().nummer;
}

TQuiranTools* getToolsInstance() {
    return toolsInstanz();
}

void setToolsInstance(TQuiranTools* tools) {
    toolsInstanz() = tools;
}

QString getLocalizedText(int id, const QString& description) {
    return toolsInstanz() ? toolsInstanz()->getLocalizedString(id, description) : description;
}

QString getLocalizedTextRec(const t_LocalizedString& localized) {
    return getLocalizedText(localized.translationID, localized.translationDescription);
}

QString systemfehlerText(int fehlernummer) {
    switch (fehlernummer) {
    case ENOENT:
        return getLocalizedText(11461, QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden."));
    case EACCES:
    case EPERM:
        return getLocalizedText(11462, QStringLiteral("Es fehlen die nötigen Rechte."));
    case EROFS:
        return getLocalizedText(11463, QStringLiteral("Der Datenträger ist schreibgeschützt."));
    case ENOSPC:
    case EDQUOT:
        return getLocalizedText(9341, QStringLiteral("Der Datenträger ist voll."));
    case ENAMETOOLONG:
        return getLocalizedText(9344, QStringLiteral("Der Name ist für das Dateisystem zu lang."));
    case ENOTDIR:
        return getLocalizedText(11465,
                                QStringLiteral("Ein Teil des Pfades ist kein Ordner, sondern eine Datei."));
    case EISDIR:
        return getLocalizedText(11466, QStringLiteral("An dieser Stelle steht ein Ordner, keine Datei."));
    case ELOOP:
        return getLocalizedText(11467, QStringLiteral("An dieser Stelle steht eine symbolische Verknüpfung; "
                                                      "ihr folgt das Programm nicht."));
    case EEXIST:
    case ENOTEMPTY:
        return getLocalizedText(11468,
                                QStringLiteral("An dieser Stelle steht schon eine Datei oder ein Ordner."));
    case EBUSY:
    case ETXTBSY:
        return getLocalizedText(11469, QStringLiteral("Die Datei oder der Ordner wird gerade von einem "
                                                      "anderen Programm benutzt."));
    case EFBIG:
        return getLocalizedText(11474, QStringLiteral("Die Datei wird größer, als der Datenträger oder das "
                                                      "System erlaubt."));
    case EIO:
        return getLocalizedText(11470,
                                QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler."));
    case EINVAL:
        return getLocalizedText(11471, QStringLiteral("An dieser Stelle steht keine gewöhnliche Datei, oder "
                                                      "der Name ist hier nicht zulässig."));
    case EXDEV:
        return getLocalizedText(11472,
                                QStringLiteral("Quelle und Ziel liegen auf verschiedenen Datenträgern."));
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return getLocalizedText(11473, QStringLiteral("Dem System fehlen gerade die Mittel dafür (zu viele "
                                                      "offene Dateien oder zu wenig Speicher)."));
    default:
        return getLocalizedText(11475, QStringLiteral("Das Betriebssystem meldet den Fehler Nr. <N>."))
            .replace(QLatin1String("<N>"), QString::number(fehlernummer));
    }
}

QString schreibfehlerUrsache(const t_Schreibergebnis& ergebnis) {
    switch (ergebnis.fehler) {
    case t_Schreibfehler::KEINER:
        return QString();
    case t_Schreibfehler::DATENTRAEGER_VOLL:
        return getLocalizedText(9341, QStringLiteral("Der Datenträger ist voll."));
    case t_Schreibfehler::KEIN_ZUGRIFF:
        return getLocalizedText(9342, QStringLiteral("Es fehlen die Rechte zum Schreiben, oder der "
                                                     "Datenträger ist schreibgeschützt."));
    case t_Schreibfehler::VERKNUEPFUNG:
        return getLocalizedText(9343, QStringLiteral("An dieser Stelle steht eine symbolische Verknüpfung; "
                                                     "durch sie wird nicht geschrieben."));
    case t_Schreibfehler::NAME_ZU_LANG:
        return getLocalizedText(9344, QStringLiteral("Der Name ist für das Dateisystem zu lang."));
    case t_Schreibfehler::BELEGT:
        return mitSperrhalter(
            getLocalizedText(9345, QStringLiteral("Eine andere Instanz des Programms "
                                                  "speichert gerade in diesem Ordner. Bitte "
                                                  "versuchen Sie es gleich noch einmal.")),
            ergebnis);
    case t_Schreibfehler::ANDERER:
        break;
    }
    // The system's own text is English whatever the user reads: its number is told instead.
    return ergebnis.fehlernummer != 0 ? systemfehlerText(ergebnis.fehlernummer) : ergebnis.meldung;
}

QString schreibfehlerMeldung(const QString& was, const QString& datei, const t_Schreibergebnis& ergebnis) {
    QString text = was + QStringLiteral("\r\n") + QDir::toNativeSeparators(datei);
    const QString ursache = schreibfehlerUrsache(ergebnis);
    if (!ursache.isEmpty())
        text += QStringLiteral("\r\n") + ursache;
    return text;
}

void writelnQuiran(const QString& text, bool rechterBereich) {
    if (toolsInstanz())
        toolsInstanz()->writelnQuiran(text, rechterBereich);
}

std::unique_ptr<QPainter> getImageCanvas(QImage& image) {
    if (image.isNull())
        return nullptr;
    return std::make_unique<QPainter>(&image);
}

void listUnterordner(const QString& path, QStringList& list) {
    const QDir dir(path);
    const QString basis = mitSchraegstrich(path);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (!name.startsWith(QLatin1Char('.')))
            list.append(basis + name);
}

QString getPathToVirtualStore() {
    // Linux keeps no redirected copies of protected folders; the local application data stand in.
    const QString lokal = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return lokal.isEmpty() ? QString() : mitSchraegstrich(lokal) + QLatin1String("VirtualStore/");
}

QString getPathToPersonalFolder() {
    return mitSchraegstrich(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString getPathToProgramFiles() {
    for (const char* kandidat : {"/opt/", "/usr/local/", "/usr/"})
        if (QFileInfo(QString::fromLatin1(kandidat)).isDir())
            return QString::fromLatin1(kandidat);
    return QString();
}

QString getParentFolder(const QString& path) {
    if (path.size() < 4)
        return path;
    const int letzter = static_cast<int>(path.lastIndexOf(QLatin1Char('/'), path.size() - 2));
    if (letzter < 0)
        return path;
    return path.left(letzter + 1);
}

bool TQuiranTools::drawImageInCanvas(QPainter* canvas, const QString& filePath, int posX, int posY,
                                     int& resultImgWidth, int& resultImgHeight, bool stretchImage,
                                     int toWidth, int toHeight, int maximumWidth, int maximumHeight) const {
    resultImgWidth = 0;
    resultImgHeight = 0;
    const QImage bild = ladeBild(filePath);
    if (bild.isNull())
        return false;
    const int w = bild.width();
    const int h = bild.height();
    if (stretchImage && toWidth > 0 && toHeight > 0) {
        if (canvas)
            canvas->drawImage(QRect(posX, posY, toWidth, toHeight), bild);
        resultImgWidth = w;
        resultImgHeight = h;
    } else if ((maximumWidth > 0 && maximumWidth < w) || (maximumHeight > 0 && maximumHeight < h)) {
        int W = maximumWidth;
        int H = maximumHeight;
        if (W > 0 && W < w)
            H = rundeZuInteger(static_cast<double>(W) / w * h);
        if (H > 0 && H < h)
            W = rundeZuInteger(static_cast<double>(H) / h * w);
        if (canvas)
            canvas->drawImage(QRect(posX, posY, W, H), bild);
        resultImgWidth = W;
        resultImgHeight = H;
    } else {
        if (canvas)
            canvas->drawImage(QPoint(posX, posY), bild);
        resultImgWidth = w;
        resultImgHeight = h;
    }
    return true;
}

bool TQuiranTools::drawImageInCanvas(QPainter* canvas, const QString& directory, const QString& filename,
                                     int posX, int posY, int& resultImgWidth, int& resultImgHeight,
                                     bool stretchImage, int toWidth, int toHeight, int maximumWidth,
                                     int maximumHeight) const {
    return drawImageInCanvas(canvas, mitSchraegstrich(directory) + filename, posX, posY, resultImgWidth,
                             resultImgHeight, stretchImage, toWidth, toHeight, maximumWidth, maximumHeight);
}

namespace {

QFont schrift(int fontSize, const QString& fontName, TFontStyles stil) {
    QFont f(fontName);
    f.setPointSize(fontSize > 0 ? fontSize : 8);
    f.setBold(stil & fsBold);
    f.setItalic(stil & fsItalic);
    f.setUnderline(stil & fsUnderline);
    f.setStrikeOut(stil & fsStrikeOut);
    return f;
}

} // namespace

void TQuiranTools::drawText(QPainter* canvas, QPoint start, QPoint ende, const QString& text, bool vertikal,
                            int fontSize, const QColor& color, const QString& fontName, TFontStyles fontStyle,
                            bool transparent, bool vertikalTextInOtherDirection) {
    if (!canvas)
        return;
    canvas->save();
    const QFont f = schrift(fontSize, fontName, fontStyle);
    canvas->setFont(f);
    canvas->setPen(color);
    const QFontMetrics fm(f, canvas->device());
    int w = fm.horizontalAdvance(text);
    int h = fm.height();
    if (vertikal)
        std::swap(w, h);
    const int dx = (ende.x() - start.x() - w) / 2;
    const int dy = (ende.y() - start.y() - h) / 2;
    const QRect rechteck(start, ende - QPoint(1, 1));
    if (!transparent)
        canvas->fillRect(rechteck, canvas->brush());
    if (!vertikal) {
        canvas->setClipRect(rechteck);
        canvas->drawText(QPoint(start.x() + dx, start.y() + dy + fm.ascent()), text);
    } else if (!vertikalTextInOtherDirection) {
        // Reading upwards: the text's start lies at the bottom.
        canvas->translate(start.x() + dx, start.y() + dy + h);
        canvas->rotate(-90);
        canvas->drawText(QPoint(0, fm.ascent()), text);
    } else {
        // Reading downwards.
        canvas->translate(start.x() + dx + w, start.y() + dy);
        canvas->rotate(90);
        canvas->drawText(QPoint(0, fm.ascent()), text);
    }
    canvas->restore();
}

void TQuiranTools::getTextSizeInCanvas(QPainter* canvas, const QString& text, int fontSize,
                                       const QString& fontName, TFontStyles fontStyle, int& resultWidth,
                                       int& resultHeight) {
    const QFont f = schrift(fontSize, fontName, fontStyle);
    const QFontMetrics fm = canvas && canvas->device() ? QFontMetrics(f, canvas->device()) : QFontMetrics(f);
    resultWidth = fm.horizontalAdvance(text);
    resultHeight = fm.height();
}

void TQuiranTools::drawStandardPagePicture(QPainter* canvas) const {
    if (!canvas)
        return;
    int w = 0;
    int h = 0;
    drawImageInCanvas(canvas, getPathToImageFolder() + QLatin1String("pages/normal_ci2.bmp"), 0, 0, w, h,
                      false, 0, 0, 0, 0);
}

QString TQuiranTools::convertJpegToBase64(const QImage& ABitmap) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!ABitmap.isNull())
        ABitmap.save(&puffer, "JPEG");
    return base64MitZeilen(daten);
}

QString TQuiranTools::convertGraphicToBase64(const QImage& AGraphic) {
    // JPEG has no alpha channel: transparent parts become white, as on a page.
    QImage jpeg(AGraphic.size(), QImage::Format_RGB32);
    jpeg.fill(Qt::white);
    if (!AGraphic.isNull()) {
        QPainter p(&jpeg);
        p.drawImage(0, 0, AGraphic);
    }
    return convertJpegToBase64(jpeg);
}

QImage TQuiranTools::convertBase64ToJpeg(const QString& AString) {
    return QImage::fromData(base64Lesen(AString), "JPEG");
}

QImage TQuiranTools::convertBase64ToPicture(const QString& AString) {
    return QImage::fromData(base64Lesen(AString));
}
