#include "foundation/QuiranTools.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

TQuiranTools*& toolsInstanz() {
    static TQuiranTools* instanz = nullptr;
    return instanz;
}

QString mitSchraegstrich(const QString& pfad) {
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/')))
        return pfad;
    return pfad + QLatin1Char('/');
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

TQuiranTools::TQuiranTools() {
    appPath.clear();
    scaleHelper = std::make_unique<TQuiranScaleHelper>();
    startVorgang = true;
    if (QCoreApplication::instance())
        kommandozeile = QCoreApplication::arguments();
    appPath = detectAppPath();
    initUserDir();
}

TQuiranTools::~TQuiranTools() {
    freeProgrammteile();
    quiranSprache.reset();
    druck.reset();
    tvu.reset();
    database.reset();
    scaleHelper.reset();
}

void TQuiranTools::initUserDir() {
    const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    userDir = common.isEmpty() ? QString() : mitSchraegstrich(common) + BENUTZER_UNTERPFAD;
    if (!userDir.isEmpty())
        QDir().mkpath(userDir);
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

std::unique_ptr<TQuiranProgrammteilBerechnung>* TQuiranTools::managerFeld(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE:
        return &inputHeizungsanlage;
    case SCHNELLAUSLEGUNG:
        return &inputSchnellauslegung;
    case NUR_ENTGASUNG:
        return &inputNurEntgasung;
    case WASSERERWAERMER:
        return &inputWassererwaermer;
    case SYSTEMKREIS:
        return &inputSystemkreis;
    case KALTWASSERNETZ:
        return &inputKaltwassernetz;
    case SOLARANLAGE:
        return &inputSolaranlage;
    case DRUCKERHOEHUNG:
        return &inputDruckerhoehung;
    case ERDWAERMEQUELLE:
        return &inputErdwaermequelle;
    case WAERMEUEBERTRAGER:
        return &inputWaermeuebertrager;
    case AUSWAHL:
    case PROJEKTVERWALTUNG:
        break;
    }
    return nullptr;
}

TQuiranProgrammteilBerechnung* TQuiranTools::getProgrammteil(t_enumProgrammteil teil) const {
    auto* feld = const_cast<TQuiranTools*>(this)->managerFeld(teil);
    return feld ? feld->get() : nullptr;
}

void TQuiranTools::freeProgrammteile() {
    aktuellesProjekt.clear();
    inputHeizungsanlage.reset();
    inputSchnellauslegung.reset();
    inputNurEntgasung.reset();
    inputWassererwaermer.reset();
    inputSystemkreis.reset();
    inputKaltwassernetz.reset();
    inputSolaranlage.reset();
    inputDruckerhoehung.reset();
    inputErdwaermequelle.reset();
    inputWaermeuebertrager.reset();
    projektverwaltung.reset();
}

void TQuiranTools::starteProgramm() {
    startVorgang = true;
    quiranSprache = std::make_unique<TQuiranSpracheinstellungen>(this, appPath);
    if (saveDir.isEmpty())
        saveDir = userDir + QLatin1String("saves/");
    if (quiranSprache->getProgrammZuerstGeladen())
        QDir().mkpath(saveDir);

    const QString ordner = loadPathFromExtensionedFile();
    bool geladen = false;
    if (!ordner.isEmpty() || kommandozeile.size() > 1) {
        const QString name = loadProjectNameFromExtensionedFile();
        if (!name.isEmpty()) {
            writelnQuiran(QStringLiteral("Lade Startprojekt \"%1\" aus Ordner \"%2\".").arg(name, ordner));
            ladeProjekt(name, ordner);
            geladen = true;
        }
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
    for (int t = HEIZUNGSANLAGE; t <= ERDWAERMEQUELLE; ++t)
        if (getProgrammteil(static_cast<t_enumProgrammteil>(t)))
            ++n;
    return n;
}

t_quiran4Ergebnis TQuiranTools::getQuiran4Ergebnis(t_enumProgrammteil programmteil) const {
    if (programmteil >= HEIZUNGSANLAGE && programmteil <= DRUCKERHOEHUNG)
        if (const auto* m = getProgrammteil(programmteil))
            return m->getQuiran4Ergebnis();
    return {};
}

QString TQuiranTools::detectAppPath() {
    if (!QCoreApplication::instance())
        return mitSchraegstrich(QDir::currentPath());
    const QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) {
        const QString ordner = mitSchraegstrich(QFileInfo(args.first()).absolutePath());
        const QString vorlage =
            datenWurzel(ordner) + DATA_ORDNER + VORLAGE_NAME + QLatin1Char('.') + EXT_TEILE;
        if (QFileInfo::exists(vorlage))
            return ordner;
    }
    return mitSchraegstrich(QCoreApplication::applicationDirPath());
}

QString TQuiranTools::getAktuelleVersion(bool withVersionStr) const {
    const QStringList teile = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    if (teile.size() < 3 || teile.first().isEmpty())
        return QString();
    const QString version = QStringList(teile.mid(0, 3)).join(QLatin1Char('.'));
    return withVersionStr ? QStringLiteral("Version %1").arg(version) : version;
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
    return datenWurzel(appPath) + QLatin1String("images/");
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

void TQuiranTools::neuesProjekt() {
    freeProgrammteile();
    const QString sachbearbeiter = quiranSprache ? quiranSprache->getStandardSachbearbeiter() : QString();
    projektverwaltung = std::make_unique<TQuiranProjekt>(
        this, QString(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), QString(),
        sachbearbeiter, QString(), QString(), true, false);
    firstLoad = false;
}

bool TQuiranTools::ladeProjekt(const QString& projekt, const QString& alternativePath) {
    aktuellesProjekt = projekt;
    const QString basis =
        TQuiranProjekt::hasAlternativeSavePath(alternativePath) ? mitSchraegstrich(alternativePath) : saveDir;
    const QString kopfDatei = basis + projekt + QLatin1Char('/') + projekt + QLatin1Char('.') + EXT_PROJEKT;
    firstLoad = true;
    projektverwaltung = std::make_unique<TQuiranProjekt>(
        this, QString(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), QString(), QString(),
        QString(), projekt, false, false);
    if (TQuiranProjekt::hasAlternativeSavePath(alternativePath))
        projektverwaltung->setAlternativeSavePath(alternativePath);
    if (!QFileInfo::exists(kopfDatei)) {
        zeigeFehler(
            getLocalizedString(3106, QStringLiteral("Bei dem Laden der Datei trat ein Fehler auf.\r\n"
                                                    "Bitte vergewissern Sie sich, dass Sie eine korrekte "
                                                    "Datei geladen haben.")));
        return false;
    }
    if (!startVorgang)
        zeigeInformation(getLocalizedString(3236, QStringLiteral("Projekt geladen!")));
    return true;
}

QString TQuiranTools::loadPathFromExtensionedFile() const {
    QString pfad = kommandozeile.size() > 1 ? kommandozeile.at(1) : QString();
    if (!pfad.isEmpty()) {
        const int letzter = static_cast<int>(pfad.lastIndexOf(QLatin1Char('/')));
        pfad = letzter >= 0 ? pfad.left(letzter + 1) : QString();
        pfad = mitSchraegstrich(pfad);
    }
    if (!pfad.isEmpty() && QFileInfo(pfad).isDir()) {
        pfad = mitSchraegstrich(getParentFolder(pfad));
        if (!QFileInfo(pfad).isDir())
            pfad.clear();
    }
    return pfad;
}

QString TQuiranTools::loadProjectNameFromExtensionedFile() const {
    if (kommandozeile.size() < 2)
        return QString();
    const QString parameter = kommandozeile.at(1);
    if (parameter.isEmpty() || parameter.endsWith(QLatin1Char('/')))
        return QString();
    const QString datei = parameter.mid(parameter.lastIndexOf(QLatin1Char('/')) + 1);
    const int punkt = static_cast<int>(datei.lastIndexOf(QLatin1Char('.')));
    return punkt >= 0 ? datei.left(punkt) : datei;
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

void writelnQuiran(const QString& text, bool rechterBereich) {
    if (toolsInstanz())
        toolsInstanz()->writelnQuiran(text, rechterBereich);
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
