/*
 * Exercises the services object through its whole life: creation, program start, project handling
 * and destruction, with a few tests of the project header on its own. The fixture installs
 * factories whose stub database, printer and updater write to one shared log, so a test can read
 * back the order in which services came and went. Tests that need running services call
 * starteDienste first, then setKommandozeile, and starteProgramm last, because the command line
 * decides whether a project is loaded or a new one begins. Folders, settings files and projects
 * lie below the home folder of the test environment.
 */
#include "foundation/QuiranTools.h"
#include "common/TestSupport.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {

// Records what the services object creates and destroys, in order.
QStringList& protokoll() {
    // One list serves all tests of the process, so entries of an earlier test stay in it until
    // SetUp empties it.
    static QStringList p;
    return p;
}

// A service of the services object that records its creation and its end as "<name>+" and "<name>-".
template <class Basis> class TProtokollierterDienst : public Basis {
public:
    // The base is a template parameter, so addObj is only found through this->. The entry is
    // written after the base is built and the service is registered.
    TProtokollierterDienst(TQuiranTools* t, const QString& name) : name(name) {
        this->addObj(t);
        protokoll() << name + u'+';
    }
    // The entry is written before the base destructor runs, so "-" marks the beginning of a
    // service's end, not its completion.
    ~TProtokollierterDienst() override { protokoll() << name + u'-'; }

private:
    QString name;
};

using TTestDatenbank = TProtokollierterDienst<TQuiranDAL>;

class TTestDruck : public TProtokollierterDienst<TQuiranAusdruckBasis> {
public:
    explicit TTestDruck(TQuiranTools* t) : TProtokollierterDienst(t, QStringLiteral("druck")) {}
    void druckeProjekt(t_enumProgrammteil, bool, t_AusdruckOptionen&) override {}
};

// Unlike the other two stubs it gets no services object and registers nowhere. It logs the program
// name it was given, which lets a test check what the factory received.
class TTestUpdater : public TQuiranUpdaterBasis {
public:
    TTestUpdater(const QString& name) { protokoll() << "updater+" + name; }
    ~TTestUpdater() override { protokoll() << "updater-"; }
    // The bool is formatted as a number: an unforced check reads "check:0", a forced one
    // "check:1".
    void Check(bool force) override { protokoll() << QStringLiteral("check:%1").arg(force); }
};

// A part manager with a fixed result that is always present. Where the services object
// nevertheless reports no result for such a part, the answer comes from the services object and
// not from the manager.
class TTestTeil : public TQuiranProgrammteilBerechnung {
public:
    TTestTeil(TQuiranTools* t, QString typ) : typ(std::move(typ)) { addObj(t); }
    QString createXML() override { return QString(); }
    t_quiran4Ergebnis getQuiran4Ergebnis() const override { return {true, typ, 300, 2}; }
    QString typ;
};

class QuiranTools_ : public ::testing::Test {
protected:
    // The factories must be in place before a test calls starteDienste. They are set here rather
    // than in the environment, which is a member and therefore already built when SetUp runs.
    void SetUp() override {
        protokoll().clear();
        TQuiranFabriken f;
        f.database = [](TQuiranTools* t) {
            return std::make_unique<TTestDatenbank>(t, QStringLiteral("db"));
        };
        f.druck = [](TQuiranTools* t) { return std::make_unique<TTestDruck>(t); };
        f.updater = [](const QString& n, const QString&, char, quint16) {
            return std::make_unique<TTestUpdater>(n);
        };
        setQuiranFabriken(std::move(f));
    }
    // Runs before the member umgebung is destroyed, so services a test left running outlive the
    // factories that made them. The factories capture nothing, so no service refers back to them.
    void TearDown() override { setQuiranFabriken({}); }

    TQuiranTestUmgebung umgebung;
};

// Follows one complete run. After starteDienste the database is reachable but the language
// settings are still null; the project management is there once the program has started.
TEST_F(QuiranTools_, LifeCycleCreatesAndFreesInOrder) {
    TQuiranTools* tools = umgebung.starteDienste();
    EXPECT_EQ(getToolsInstance(), tools);
    EXPECT_TRUE(tools->startVorgang);
    ASSERT_NE(tools->getDBAccess<TTestDatenbank>(), nullptr);
    EXPECT_EQ(tools->getSpracheinstellungen(), nullptr);

    // With the program name alone there is no start project, so starteProgramm begins an empty
    // one.
    tools->setKommandozeile({QStringLiteral("quiran")});
    // The new project is dated the day it starts on, which a start across midnight leaves open.
    const QDate vorher = QDate::currentDate();
    tools->starteProgramm();
    tools->beendeStartVorgang();
    const QDate nachher = QDate::currentDate();
    EXPECT_FALSE(tools->startVorgang);
    ASSERT_NE(tools->getProjektverwaltung(), nullptr);
    // Either of the two days is accepted: a start just before midnight may date the project on the
    // first day while nachher already holds the second. The text is compared in the short format
    // of the default locale.
    EXPECT_TRUE(
        tools->getProjektverwaltung()->getDatum() == QLocale().toString(vorher, QLocale::ShortFormat) ||
        tools->getProjektverwaltung()->getDatum() == QLocale().toString(nachher, QLocale::ShortFormat))
        << tools->getProjektverwaltung()->getDatum().toStdString();
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
    // First run: the save folder is created.
    EXPECT_TRUE(QFileInfo(tools->getPathToSaveFolder()).isDir());

    umgebung.beendeDienste();
    EXPECT_EQ(getToolsInstance(), nullptr);
    // The database comes first and goes last, so the other services can still reach it while they
    // end. The rest is not a plain reversal: the printer goes before the updater although it was
    // created before it. The start itself triggers one unforced update check.
    EXPECT_EQ(protokoll(), QStringList({"db+", "druck+", "updater+Quiran pro win", "check:0", "druck-",
                                        "updater-", "db-"}));
}

// Folder paths end in a slash, since file and folder names are appended to them directly. The user
// folder exists as soon as the services are up, and the log folder is the same one.
TEST_F(QuiranTools_, FoldersLieBelowTheUserDataFolder) {
    TQuiranTools* tools = umgebung.starteDienste();
    const QString erwartet = umgebung.home() + QStringLiteral("/share/Tervane/Quiran pro/benutzerdaten/");
    EXPECT_EQ(tools->userDir, erwartet);
    EXPECT_TRUE(QFileInfo(erwartet).isDir());
    EXPECT_EQ(tools->pwtLogDir, erwartet);
    EXPECT_TRUE(tools->appPath.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(tools->getPathToDataFolder().endsWith(QStringLiteral("data/")));
    EXPECT_TRUE(tools->getPathToImageFolder().endsWith(QStringLiteral("images/")));
}

// The modes come from the settings file and from options anywhere on the command line; the options
// leave the project parameter in first place.
TEST_F(QuiranTools_, ProgramModesFromSettingsAndCommandLine) {
    const QString ini = umgebung.home() + QStringLiteral("/Quiran pro.ini");
    // One case: the text of the settings file, the command line, the four modes expected from
    // both, and the arguments that must be left over.
    struct t_Modusfall {
        const char* einstellungen;
        QStringList argumente;
        bool haus, pelm, lokal, ids;
        QStringList rest;
    };
    // The third case shows that an option wins over the settings file: angebotsdatenbank=false is
    // overridden, and of five arguments the three options are taken out, leaving program and
    // project. In the last case the key stands in another group and "--hausintern" is not
    // consumed, so no mode is set.
    const t_Modusfall faelle[] = {
        {"", {"quiran"}, false, false, false, false, {"quiran"}},
        {"[Programmmodi]\nhausintern=true\nangebotsdatenbank=true\n",
         {"quiran", "/p/1/1.quiran"},
         true,
         true,
         false,
         false,
         {"quiran", "/p/1/1.quiran"}},
        {"[Programmmodi]\nangebotsdatenbank=false\n",
         {"quiran", "--angebotsdatenbank-lokal", "/p/1/1.quiran", "--text-ids", "--angebotsdatenbank"},
         false,
         true,
         true,
         true,
         {"quiran", "/p/1/1.quiran"}},
        {"[Andere]\nhausintern=true\n", {"--hausintern"}, false, false, false, false, {"--hausintern"}},
    };
    for (const t_Modusfall& f : faelle) {
        QFile datei(ini);
        // Truncating matters because all cases reuse one file; a longer text of the case before
        // would otherwise leave its tail behind.
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(f.einstellungen);
        // Closing flushes the text to disk before QSettings reads the file.
        datei.close();
        const QSettings einstellungen(ini, QSettings::IniFormat);
        // leseProgrammModi removes the options from the list it is given, so it works on a copy
        // and the table stays const.
        QStringList argumente = f.argumente;
        const t_QuiranProgrammModi m = leseProgrammModi(einstellungen, argumente);
        SCOPED_TRACE(f.einstellungen);
        EXPECT_EQ(m.hausintern, f.haus);
        EXPECT_EQ(m.angebotsdatenbank, f.pelm);
        EXPECT_EQ(m.angebotsdatenbankLokal, f.lokal);
        EXPECT_EQ(m.textIds, f.ids);
        EXPECT_EQ(argumente, f.rest);
    }
}

// Builds the services object directly, without the environment's start, because the modes are
// passed to the constructor. The relative path is the same as in the normal case; only the root
// changes.
TEST_F(QuiranTools_, TheOfferDatabaseModeKeepsTheUserDataInTheDocumentsFolder) {
    t_QuiranProgrammModi modi;
    modi.angebotsdatenbank = true;
    modi.hausintern = true;
    TQuiranTools tools(modi);
    EXPECT_TRUE(tools.pelmVersion);
    EXPECT_TRUE(tools.tervaneVersion);
    EXPECT_FALSE(tools.tvLocalVersion);
    EXPECT_EQ(tools.userDir, getPathToPersonalFolder() + QStringLiteral("Tervane/Quiran pro/benutzerdaten/"));
    EXPECT_TRUE(tools.userDir.startsWith(umgebung.home()));
    EXPECT_TRUE(QFileInfo(tools.userDir).isDir());

    // The second object is made while the first still lives. It has every mode off and uses the
    // ordinary data folder, so the modes belong to the object and not to the process.
    TQuiranTools ohne;
    EXPECT_FALSE(ohne.pelmVersion || ohne.tervaneVersion || ohne.tvLocalVersion || ohne.idsSichtbarVersion);
    EXPECT_EQ(ohne.userDir, umgebung.home() + QStringLiteral("/share/Tervane/Quiran pro/benutzerdaten/"));
}

TEST_F(QuiranTools_, UnwritableDataHomeFallsBackToProgramFolder) {
    // A data home that is a file cannot hold the user folder.
    const QString blockiert = umgebung.home() + QStringLiteral("/blockiert");
    QFile f(blockiert);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Must come before starteDienste: the user folder is already settled when that call returns.
    qputenv("XDG_DATA_HOME", blockiert.toUtf8());
    TQuiranTools* tools = umgebung.starteDienste();
    EXPECT_EQ(tools->userDir, tools->appPath + QStringLiteral("benutzerdaten/"));
}

// A start parameter yields two values: the folder that holds the project folder, and the project's
// name. "/Ablage/P-17/P-17.quiran" gives "/Ablage/" and "P-17".
TEST_F(QuiranTools_, StartProjectFromTheCommandLine) {
    TQuiranTools* tools = umgebung.starteDienste();
    const QString ablage = umgebung.home() + QStringLiteral("/Ablage/");
    // Only the folder is created, no launcher file in it. A parameter ending in ".quiran" is thus
    // resolved from its text alone, as the case with X.quiran in a missing folder also shows,
    // while a folder parameter has to exist.
    QDir().mkpath(ablage + QStringLiteral("P-17"));
    const struct {
        QString parameter;
        QString ordner;
        QString name;
    } faelle[] = {
        {ablage + QStringLiteral("P-17/P-17.quiran"), ablage, QStringLiteral("P-17")},
        // A project folder, with or without a closing slash, names its project.
        {ablage + QStringLiteral("P-17/"), ablage, QStringLiteral("P-17")},
        {ablage + QStringLiteral("P-17"), ablage, QStringLiteral("P-17")},
        // A folder that is not there names nothing.
        {umgebung.home() + QStringLiteral("/fehlt/"), QString(), QString()},
        // A launcher without its folder lies in the working folder.
        {QStringLiteral("P-17.quiran"), QFileInfo(QDir::currentPath()).path() + u'/', QStringLiteral("P-17")},
        {umgebung.home() + QStringLiteral("/fehlt/X.quiran"), umgebung.home() + u'/', QStringLiteral("X")},
    };
    for (const auto& f : faelle) {
        tools->setKommandozeile({QStringLiteral("quiran"), f.parameter});
        EXPECT_EQ(tools->loadPathFromExtensionedFile(), f.ordner) << f.parameter.toStdString();
        EXPECT_EQ(tools->loadProjectNameFromExtensionedFile(), f.name) << f.parameter.toStdString();
    }
    // Without a second argument both values are empty, and nothing of the parameter set before
    // remains.
    tools->setKommandozeile({QStringLiteral("quiran")});
    EXPECT_EQ(tools->loadPathFromExtensionedFile(), QString());
    EXPECT_EQ(tools->loadProjectNameFromExtensionedFile(), QString());
}

// The folder of the project exists but holds no project data. The load is announced on the
// console, fails with a single error dialog, and the program goes on without a current project.
TEST_F(QuiranTools_, LauncherOfAMissingProjectReportsAndStartsEmpty) {
    TQuiranTools* tools = umgebung.starteDienste();
    const QString ablage = umgebung.home() + QStringLiteral("/Ablage/");
    QDir().mkpath(ablage + QStringLiteral("P-17"));
    tools->setKommandozeile({QStringLiteral("quiran"), ablage + QStringLiteral("P-17/P-17.quiran")});
    tools->starteProgramm();
    const QString startzeile = QStringLiteral("Lade Startprojekt \"P-17\" aus Ordner \"%1\".").arg(ablage);
    EXPECT_TRUE(std::any_of(umgebung.konsole.cbegin(), umgebung.konsole.cend(),
                            [&](const auto& z) { return z.first == startzeile; }));
    // Asserted rather than expected, because first() on an empty list is undefined.
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
    EXPECT_TRUE(tools->getAktuellesProjekt().isEmpty());
}

// A folder that does not exist names no project, so no load is attempted: there is no console line
// and, unlike with a launcher, no error dialog.
TEST_F(QuiranTools_, ParameterEndingInSlashStartsANewProject) {
    TQuiranTools* tools = umgebung.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran"), umgebung.home() + QStringLiteral("/kein-ordner/")});
    tools->starteProgramm();
    // Only the beginning of the line is compared, so a load of whatever project from whatever
    // folder would be noticed.
    EXPECT_FALSE(std::any_of(umgebung.konsole.cbegin(), umgebung.konsole.cend(), [](const auto& z) {
        return z.first.startsWith(QStringLiteral("Lade Startprojekt"));
    }));
    ASSERT_NE(tools->getProjektverwaltung(), nullptr);
    EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

TEST_F(QuiranTools_, PartManagersAreCountedAndAsked) {
    TQuiranTools* tools = umgebung.starteDienste();
    // The managers are put straight into their slots, bypassing the creation of a real part.
    tools->inputHeizungsanlage = std::make_unique<TTestTeil>(tools, QStringLiteral("N 300"));
    tools->inputWaermeuebertrager = std::make_unique<TTestTeil>(tools, QStringLiteral("WT"));
    EXPECT_EQ(tools->countAktiveProgrammteile(), 2);
    EXPECT_EQ(tools->getQuiran4Ergebnis(HEIZUNGSANLAGE).Typ, QStringLiteral("N 300"));
    // The heat exchanger's predecessor result is never asked.
    EXPECT_FALSE(tools->getQuiran4Ergebnis(WAERMEUEBERTRAGER).Vorhanden);
    // This slot was never filled; an empty slot gives a result that is not present instead of
    // failing.
    EXPECT_FALSE(tools->getQuiran4Ergebnis(SOLARANLAGE).Vorhanden);
    EXPECT_EQ(tools->getHeizungsanlage<TTestTeil>()->typ, QStringLiteral("N 300"));
    // A new project empties the manager slots, so the count falls from 2 to 0.
    tools->neuesProjekt();
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
    EXPECT_FALSE(tools->isProjectFirstLoad());
}

// Each part has one row in the parts' table, its own area key and its own manager slot; the
// selection and the project pages have neither.
TEST_F(QuiranTools_, EveryPartHasOneRowAndItsOwnSlot) {
    TQuiranTools* tools = umgebung.starteDienste();
    QSet<QString> bereiche;
    QSet<const void*> felder;
    // Walks the enumeration by number, which needs its values to be contiguous. A part added
    // behind ERDWAERMEQUELLE needs a new upper bound here; otherwise its row in the table makes
    // the set sizes below fall short.
    for (int t = AUSWAHL; t <= ERDWAERMEQUELLE; ++t) {
        const auto teil = static_cast<t_enumProgrammteil>(t);
        const bool istTeil = teil != AUSWAHL && teil != PROJEKTVERWALTUNG;
        const t_ProgrammteilZeile* z = programmteilZeile(teil);
        EXPECT_EQ(z != nullptr, istTeil) << t;
        EXPECT_EQ(tools->managerFeld(teil) != nullptr, istTeil) << t;
        EXPECT_EQ(programmteilName(teil).translationID != 0, istTeil) << t;
        // The selection and the project pages have no row, and everything below reads z.
        if (!z)
            continue;
        // The lookup returns one row and would hide a second one for the same part, so the table
        // is counted as well.
        EXPECT_EQ(std::count_if(std::begin(PROGRAMMTEILE), std::end(PROGRAMMTEILE),
                                [teil](const t_ProgrammteilZeile& r) { return r.teil == teil; }),
                  1)
            << t;
        // The sets swallow duplicates: two parts sharing an area key or a slot would leave a set
        // smaller than the table, which the size checks after the loop detect.
        bereiche.insert(QString(z->bereich));
        felder.insert(tools->managerFeld(teil));
    }
    EXPECT_EQ(bereiche.size(), int(std::size(PROGRAMMTEILE)));
    EXPECT_EQ(felder.size(), int(std::size(PROGRAMMTEILE)));
}

TEST_F(QuiranTools_, VersionAndParentFolder) {
    TQuiranTools* tools = umgebung.starteDienste();
    // The version belongs to the whole application object, so it is saved here and put back for
    // the tests that follow.
    const QString alt = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1.7"));
    EXPECT_EQ(tools->getAktuelleVersion(true), QStringLiteral("Version 2.4.1"));
    EXPECT_EQ(tools->getAktuelleVersion(false), QStringLiteral("2.4.1"));
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(tools->getAktuelleVersion(true), QString());
    QCoreApplication::setApplicationVersion(alt);

    // The last folder is cut off and the closing slash kept. A single top-level folder and a text
    // without slashes come back unchanged.
    EXPECT_EQ(getParentFolder(QStringLiteral("/Ablage/P-17/")), QStringLiteral("/Ablage/"));
    EXPECT_EQ(getParentFolder(QStringLiteral("/a/")), QStringLiteral("/a/"));
    EXPECT_EQ(getParentFolder(QStringLiteral("abcd")), QStringLiteral("abcd"));
}

// The language settings do not exist until the program starts, yet texts may be asked for earlier.
// The lookup then returns the default handed in, or an empty text where there is none.
TEST_F(QuiranTools_, TextLookupBeforeSettingsGivesDefaults) {
    TQuiranTools* tools = umgebung.starteDienste();
    EXPECT_EQ(getLocalizedText(1, QStringLiteral("Vorgabe")), QStringLiteral("Vorgabe"));
    EXPECT_EQ(tools->getLocalizedString(keinText), QString());
}

// Without a number of its own the project takes its title as number, and the title becomes empty.
// The number ends up in file names, so "Haus 3" turns into "Haus_3".
TEST(QuiranProjekt, NumberIsCleanedForFileNames) {
    TQuiranProjekt p(nullptr, QStringLiteral("Haus 3"), QString(), QString(), QString(), QString(), QString(),
                     true, false);
    EXPECT_EQ(p.getProjektnummer(), QStringLiteral("Haus_3"));
    EXPECT_TRUE(p.getBezeichnung().isEmpty());
    p.setProjektnummer(QStringLiteral("A/B:C 1"));
    EXPECT_EQ(p.getProjektnummer(), QStringLiteral("A_B_C_1"));
    // An empty number is ignored and the former one stays, so a project does not lose its number
    // this way.
    p.setProjektnummer(QString());
    EXPECT_EQ(p.getProjektnummer(), QStringLiteral("A_B_C_1"));
    // Only characters unfit for file names are replaced, one underscore for each; letters outside
    // ASCII and the euro sign stay.
    p.setProjektnummer(QStringLiteral("ü€*?"));
    EXPECT_EQ(p.getProjektnummer(), QStringLiteral("ü€__"));

    TQuiranProjekt neu(nullptr, QString(), QString(), QString(), QString(), QString(), QStringLiteral("4711"),
                       true, true);
    // The request to save under a new name holds until projectWasRenamed withdraws it. Setting the
    // number the project already has does not raise it again.
    EXPECT_TRUE(neu.saveUnderNewProjectname());
    neu.projectWasRenamed();
    EXPECT_FALSE(neu.saveUnderNewProjectname());
    neu.setProjektnummer(QStringLiteral("4711"));
    EXPECT_FALSE(neu.saveUnderNewProjectname());
}

} // namespace

namespace {

// Writes a header to XML and reads it back. The angle brackets in the title must survive the round
// trip, so they may not stand as markup in the XML.
TEST(QuiranProjekt, HeaderXmlAndTheFolderName) {
    TQuiranProjekt p(nullptr, QStringLiteral("Haus <Süd>"), QStringLiteral("01.02.2014"),
                     QStringLiteral("Umbau"), QStringLiteral("Müller"), QString(), QStringLiteral("4711"),
                     false, false);
    // An address typed in a Qt text field ends its lines in LF; the header keeps CR LF.
    p.setAdresse(QStringLiteral("Weg 1\nOrt"));
    EXPECT_EQ(p.getAdresse(), QStringLiteral("Weg 1\r\nOrt"));
    const QString xml = p.createXML(true);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<xml><projektverwaltung><nummer>4711</nummer><name>")));
    // loadFromXML returns a raw pointer that the caller owns, hence the unique_ptr.
    const std::unique_ptr<TQuiranProjekt> zurueck(
        TQuiranProjekt::loadFromXML(nullptr, xml, false, QStringLiteral("4711")));
    EXPECT_EQ(zurueck->getProjektnummer(), QStringLiteral("4711"));
    EXPECT_EQ(zurueck->getBezeichnung(), QStringLiteral("Haus <Süd>"));
    EXPECT_EQ(zurueck->getDatum(), QStringLiteral("01.02.2014"));
    EXPECT_EQ(zurueck->getBeschreibung(), QStringLiteral("Umbau"));
    EXPECT_EQ(zurueck->getBearbeiter(), QStringLiteral("Müller"));
    EXPECT_EQ(zurueck->getAdresse(), QStringLiteral("Weg 1\r\nOrt"));
    EXPECT_FALSE(zurueck->saveUnderNewProjectname());

    // A title that equals the folder name is the number: number and title swap.
    const std::unique_ptr<TQuiranProjekt> vertauscht(TQuiranProjekt::loadFromXML(
        nullptr,
        QStringLiteral("<projektverwaltung><nummer>Haus</nummer><name>P-9</name></projektverwaltung>"), false,
        QStringLiteral("p-9")));
    // The folder name is compared without regard to case: "p-9" matches the title "P-9", and the
    // number keeps the spelling from the XML.
    EXPECT_EQ(vertauscht->getProjektnummer(), QStringLiteral("P-9"));
    EXPECT_EQ(vertauscht->getBezeichnung(), QStringLiteral("Haus"));
    EXPECT_FALSE(TQuiranProjekt::hasAlternativeSavePath(QString()));
    EXPECT_FALSE(vertauscht->projectExists());
}

} // namespace
