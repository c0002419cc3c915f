/*
 * Checks that unregistering takes away what belongs to Quiran and nothing else. The first tests
 * call the helper's functions directly, on the bytes of association lists and desktop files and on
 * engine folders in temporary places. The Desktop tests then run the built helper as a process in
 * a temporary home, after the registration script or CMake's install step has filled it or an
 * installation folder. They read its one-line report and its exit code, and compare files or whole
 * snapshots from before and after. Without the desktop tools they are skipped.
 */
#include "DesktopTestSupport.h"
#include "common/TestSupport.h"
#include "foundation/QuiranMotorordner.h"
#include "unregister/wndQuiranRegisterInstaller.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

const QString QUELLE = QStringLiteral(QUIRAN_QUELLORDNER);

// ---- What of a mimeapps.list is ours ----

struct t_ListenFall {
    const char* name;
    // Whole file contents as bytes, so that a changed line end or a lost blank elsewhere counts as
    // a difference.
    QByteArray vorher;
    QByteArray nachher;
    // Counts the removed mentions of our entry, not the files or groups touched.
    int entfernt;
};

// A line goes entirely when our id was its only value, while its group heading stays even if
// nothing is left below it. From "a.desktop;quiran.desktop;b.desktop;" only the id and one
// separator go. In the last case the line with both ids is rewritten without the blanks around its
// signs but keeps its CR LF, and the final line disappears: two removals. An id must match as a
// whole, so myquiran.desktop and quiran.desktop.bak stay.
TEST(Zuordnungen, OnlyOurEntryLeavesTheListsAndEveryOtherByteStays) {
    const t_ListenFall faelle[] = {
        {"our default goes, another program's line stays",
         "[Default Applications]\napplication/x-quiran=quiran.desktop\ntext/plain=other.desktop\n",
         "[Default Applications]\ntext/plain=other.desktop\n", 1},
        {"our id leaves a list whose others keep their order",
         "[Added Associations]\napplication/x-quiran=a.desktop;quiran.desktop;b.desktop;\n",
         "[Added Associations]\napplication/x-quiran=a.desktop;b.desktop;\n", 1},
        {"an association that now points elsewhere stays",
         "[Default Applications]\napplication/x-quiran=other.desktop\n",
         "[Default Applications]\napplication/x-quiran=other.desktop\n", 0},
        {"similar names belong to other programs",
         "[Default Applications]\ntext/x-a=myquiran.desktop;quiran.desktop.bak;org.quiran.desktop\n",
         "[Default Applications]\ntext/x-a=myquiran.desktop;quiran.desktop.bak;org.quiran.desktop\n", 0},
        {"a removed association names our entry too",
         "[Removed Associations]\napplication/x-quiran=quiran.desktop;\n[Default Applications]\n",
         "[Removed Associations]\n[Default Applications]\n", 1},
        {"other groups and comments hold no associations",
         "[Other]\nx=quiran.desktop\n[Default Applications]\n# application/x-quiran=quiran.desktop\n",
         "[Other]\nx=quiran.desktop\n[Default Applications]\n# application/x-quiran=quiran.desktop\n", 0},
        {"CR LF line ends and a last line without one",
         "[Default Applications]\r\ntext/plain=other.desktop\r\napplication/x-quiran = quiran.desktop ; "
         "other.desktop\r\nimage/png=quiran.desktop",
         "[Default Applications]\r\ntext/plain=other.desktop\r\napplication/x-quiran=other.desktop\r\n", 2},
    };
    for (const t_ListenFall& f : faelle) {
        // No case expects -1, so a count that the function leaves unset is noticed.
        int entfernt = -1;
        EXPECT_EQ(ohneZuordnungen(f.vorher, QUIRAN_DESKTOP_EINTRAG, entfernt), f.nachher) << f.name;
        EXPECT_EQ(entfernt, f.entfernt) << f.name;
    }
}

// ---- Which files under our names are ours ----

struct t_BesitzFall {
    const char* name;
    // The check under test; holding it in the row lets one table serve entries, MIME packages and
    // icons.
    bool (*istUnser)(const QByteArray&);
    QByteArray inhalt;
    bool unser;
};

// The package and the icon are the ones in the source folder, so changing them in a way the checks
// no longer recognise fails here.
TEST(Besitz, OnlyFilesThatAreRecognisablyOursCountAsOurs) {
    const QByteArray paket = liesDatei(QUELLE + QStringLiteral("/data/desktop/quiran.xml"));
    const QByteArray symbol = liesDatei(QUELLE + QStringLiteral("/data/desktop/quiran.svg"));
    // A wrong source path would give empty contents, and the cases built from them would say
    // nothing.
    ASSERT_FALSE(paket.isEmpty());
    ASSERT_FALSE(symbol.isEmpty());
    // The foreign variants differ from our files by one replacement each. If the text to replace
    // were no longer there, the variant would equal the original, and its row, which expects
    // false, would fail instead of passing unnoticed.
    QByteArray paketMitFremdemTyp = paket;
    paketMitFremdemTyp.replace("</mime-info>", "<mime-type type=\"text/x-other\"/></mime-info>");
    QByteArray fremdesPaket = paket;
    fremdesPaket.replace("application/x-quiran", "application/x-other");
    QByteArray fremdesSymbol = symbol;
    fremdesSymbol.replace("<title>Quiran</title>", "<title>Other</title>");

    // What counts in an entry is the file name of the program in the main group's Exec, neither a
    // folder called quiran nor an action's Exec. The row with escapes holds "/opt/x\\\\y \\$z
    // %%/quiran" in the file. The general string escapes reduce that to "/opt/x\\y \$z %%/quiran",
    // the quoting rules to /opt/x\y $z %%/quiran, and %% stands for one percent sign. A package
    // cut in half is no well-formed XML and so is not ours.
    const t_BesitzFall faelle[] = {
        {"entry of a quoted program with blanks", istUnserDesktopEintrag,
         "[Desktop Entry]\nType=Application\nExec=\"/home/u/a b/quiran\" %f\n", true},
        {"entry of a plain program", istUnserDesktopEintrag, "[Desktop Entry]\nExec=/usr/bin/quiran %f\n",
         true},
        {"entry with escapes in the quotes", istUnserDesktopEintrag,
         "[Desktop Entry]\nExec=\"/opt/x\\\\\\\\y \\\\$z %%/quiran\" %f\n", true},
        {"entry of another program", istUnserDesktopEintrag, "[Desktop Entry]\nExec=gedit %U\n", false},
        {"entry of another program in a folder named quiran", istUnserDesktopEintrag,
         "[Desktop Entry]\nExec=/opt/quiran/bin/other %f\n", false},
        {"quiran only in an action of another program", istUnserDesktopEintrag,
         "[Desktop Entry]\nExec=other\n[Desktop Action neu]\nExec=quiran\n", false},
        {"entry with an unclosed quote", istUnserDesktopEintrag,
         "[Desktop Entry]\nExec=\"/usr/bin/quiran %f\n", false},
        {"empty entry", istUnserDesktopEintrag, "", false},
        {"our MIME package", istUnserMimePaket, paket, true},
        {"our package that also declares another type", istUnserMimePaket, paketMitFremdemTyp, false},
        {"another program's package", istUnserMimePaket, fremdesPaket, false},
        {"our package cut short", istUnserMimePaket, paket.left(paket.size() / 2), false},
        {"our icon", istUnserSymbol, symbol, true},
        {"another program's icon", istUnserSymbol, fremdesSymbol, false},
        {"no picture at all", istUnserSymbol, paket, false},
    };
    for (const t_BesitzFall& f : faelle)
        EXPECT_EQ(f.istUnser(f.inhalt), f.unser) << f.name;
}

// ---- The engine folder ----

struct t_MotorFall {
    const char* name;
    // Whether the program folder lies below the user's home; if not, it lies beside it in the same
    // temporary folder.
    bool imHome;
    bool stillgelegtDa;       // "_halvix" exists as a folder
    bool stillgelegtAlsDatei; // a file of that name blocks the rename
    bool fremderBesitzer;     // the folder belongs to another user
    bool motorDa;
    // Also decides what must be on disk afterwards: only STILLGELEGT means that the folder was
    // renamed.
    t_Motorordner erwartet;
};

// Sets up the engine folder of case f below a temporary folder and disables it.
void pruefeMotorordner(const t_MotorFall& f) {
    // The ASSERT lines in this function only leave the function itself; the trace adds the case's
    // name to their messages.
    SCOPED_TRACE(f.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.filePath(QStringLiteral("home"));
    // The program folder is home/bin for a per-user installation and usr/bin beside the home for a
    // system one.
    const QString root = f.imHome ? home + QStringLiteral("/bin") : dir.filePath(QStringLiteral("usr/bin"));
    const QString motor = root + QStringLiteral("/interfaces/halvix");
    const QString still = root + QStringLiteral("/interfaces/_halvix");
    // The folders the program loads the engine from.
    EXPECT_EQ(motorPfade(root).wurzel, motor);
    EXPECT_EQ(motorPfade(root).stillgelegt, still);
    // The home is created in every case, so a system installation differs by its place and not by
    // a missing home.
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/interfaces")));
    if (f.motorDa) {
        // Nothing above creates the engine folder itself; it comes into being with this file,
        // which also serves as the mark to follow through the rename.
        ASSERT_TRUE(schreibeDatei(motor + QStringLiteral("/halvixComClient.so"), "x"));
    }
    if (f.stillgelegtDa) {
        ASSERT_TRUE(QDir().mkpath(still));
    }
    if (f.stillgelegtAlsDatei) {
        // A folder cannot be renamed onto an existing file, so the rename fails every time, even
        // for root.
        ASSERT_TRUE(schreibeDatei(still, "x"));
    }
    if (f.fremderBesitzer) {
        // Only the folder changes hands; the file in it keeps its owner. The engine folder's own
        // owner must therefore be enough for it to be left alone.
        ASSERT_EQ(chown(QFile::encodeName(motor).constData(), 65534, 65534), 0);
    }

    EXPECT_EQ(DisableEngineFolder(root, home, std::chrono::milliseconds(1)), f.erwartet) << f.name;
    const bool umbenannt = f.erwartet == t_Motorordner::STILLGELEGT;
    // The engine must still be in its place exactly when it was there before and no rename was
    // due. This also covers the refusals, which must not move or delete anything.
    EXPECT_EQ(QFileInfo::exists(motor + QStringLiteral("/halvixComClient.so")), f.motorDa && !umbenannt)
        << f.name;
    if (umbenannt) {
        // The content has to move along with the folder, since disabling is a rename and not a
        // removal.
        EXPECT_TRUE(QFileInfo::exists(still + QStringLiteral("/halvixComClient.so"))) << f.name;
    }
}

// When both the engine folder and a disabled one exist, the answer is SCHON_STILLGELEGT and the
// engine folder stays where it is. Outside the home the place alone decides, although the test's
// user owns the folder there too.
TEST(Motorordner, OnlyTheUsersOwnEngineFolderIsDisabledByRenaming) {
    const t_MotorFall faelle[] = {
        {"per-user installation", true, false, false, false, true, t_Motorordner::STILLGELEGT},
        {"already disabled", true, true, false, false, true, t_Motorordner::SCHON_STILLGELEGT},
        {"system installation outside the home", false, false, false, false, true,
         t_Motorordner::SYSTEMINSTALLATION},
        {"the rename keeps failing", true, false, true, false, true, t_Motorordner::NICHT_UMBENANNT},
        {"no engine", true, false, false, false, false, t_Motorordner::KEINER},
    };
    for (const t_MotorFall& f : faelle)
        pruefeMotorordner(f);
}

// A folder in the home that belongs to another user is left where it is. Only root can hand a folder to
// another user, and not every root: a container may take the right away or map no other user.
TEST(Motorordner, AnotherUsersFolderInTheHomeStays) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    // The attempt on a scratch folder comes first so that a refused chown skips the test; inside
    // pruefeMotorordner the same refusal would count as a failure.
    QTemporaryDir probe;
    ASSERT_TRUE(probe.isValid());
    if (chown(QFile::encodeName(probe.path()).constData(), 65534, 65534) != 0)
        GTEST_SKIP() << "root may not give a folder to another user here: " << std::strerror(errno);
    // The folder lies in the home, yet the answer is the same as for a system installation: it is
    // not the user's to change.
    pruefeMotorordner({"another user's folder in the home", true, false, false, true, true,
                       t_Motorordner::SYSTEMINSTALLATION});
}

// ---- The registration and the helper, end to end ----

class Desktop : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in here keeps the test's body from running, so the bodies can rely
    // on the tools, the home and the environment.
    void SetUp() override {
        if (const QString fehlt = fehlendesWerkzeug(); !fehlt.isEmpty())
            GTEST_SKIP() << fehlt.toStdString() << " is not installed";
        ASSERT_TRUE(dir.isValid());
        home = dir.path();
        umgebung = desktopUmgebung(home);
    }

    QString pfad(const QString& relativ) const { return QDir(home).filePath(relativ); }
    // Registers for the user of umgebung; the script is told only the program's path, which ends
    // up in the entry's Exec key.
    t_Prozess registriere(const QString& programm) {
        return fuehreAus(QUELLE + QStringLiteral("/script/install-desktop"), {programm}, umgebung);
    }
    // The helper gets no arguments. It works from the environment and from the folder it lies in,
    // which is why a test may pass the path of a copy.
    t_Prozess abmelden(const QString& helfer = QStringLiteral(QUIRAN_UNREGISTER)) {
        return fuehreAus(helfer, {}, umgebung);
    }
    // A launcher file as a project folder holds it.
    QString legeStarter() {
        const QString starter = pfad(QStringLiteral("Projekte/P-1/P-1.quiran"));
        // The start of a UTF-16 file: the byte order mark, then "<p>" with a zero byte after each
        // character. The explicit lengths are needed because a plain C string would end at the
        // first zero byte.
        EXPECT_TRUE(schreibeDatei(starter, QByteArray("\xFF\xFE", 2) + QByteArray("<\0p\0>\0", 6)));
        return starter;
    }

    QTemporaryDir dir;
    QString home;
    QProcessEnvironment umgebung;
};

// These paths are relative to the home and hold only while XDG_DATA_HOME and XDG_CONFIG_HOME are
// unset, as desktopUmgebung leaves them.
const QString EINTRAG = QStringLiteral(".local/share/applications/quiran.desktop");
const QString PAKET = QStringLiteral(".local/share/mime/packages/quiran.xml");
const QString SYMBOL = QStringLiteral(".local/share/icons/hicolor/scalable/apps/quiran.svg");
const QString LISTE = QStringLiteral(".config/mimeapps.list");

// The whole way round: register, let the desktop tools recognise and open a launcher file,
// unregister, then unregister again. Every stage needs the state the one before has left, so the
// steps cannot change places.
TEST_F(Desktop, RegisteredLauncherFilesOpenWithQuiranAndTheHelperTakesBackExactlyTheRegistration) {
    // Another program's files beside ours; they must come through untouched.
    const QByteArray andererEintrag = "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n"
                                      "MimeType=text/plain;\n";
    // Declares a type of its own with the pattern *.other, which later shows that the MIME cache
    // was rebuilt and not merely emptied.
    const QByteArray anderesPaket =
        "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
        "<mime-type type=\"application/x-other\"><glob pattern=\"*.other\"/></mime-type></mime-info>\n";
    ASSERT_TRUE(
        schreibeDatei(pfad(QStringLiteral(".local/share/applications/other.desktop")), andererEintrag));
    ASSERT_TRUE(schreibeDatei(pfad(QStringLiteral(".local/share/mime/packages/other.xml")), anderesPaket));
    // The list exists before the registration, which therefore has to add its line to it rather
    // than write a new file.
    ASSERT_TRUE(schreibeDatei(pfad(LISTE), "[Default Applications]\ntext/plain=other.desktop\n"));

    // A blank and a dollar sign in the path test the quoting of the Exec key.
    const QString programm = pfad(QStringLiteral("Programme/a b $c/quiran"));
    const QString notiz = pfad(QStringLiteral("gestartet"));
    ASSERT_TRUE(legeProgrammAn(programm, notiz));
    const t_Prozess reg = registriere(programm);
    ASSERT_TRUE(reg.beendet && reg.code == 0) << reg.fehler.toStdString();
    for (const QString& datei : {EINTRAG, PAKET, SYMBOL})
        EXPECT_TRUE(QFileInfo::exists(pfad(datei))) << datei.toStdString();
    // Quoting mistakes in the Exec key would already show here, before a program is started.
    const t_Prozess gueltig = fuehreAus(QStringLiteral("desktop-file-validate"), {pfad(EINTRAG)}, umgebung);
    EXPECT_EQ(gueltig.code, 0) << gueltig.ausgabe.toStdString();
    EXPECT_EQ(standardProgramm(QUIRAN_MIMETYP, umgebung), QStringLiteral("quiran.desktop"));
    const QString starter = legeStarter();
    EXPECT_EQ(inhaltstyp(starter, umgebung), QUIRAN_MIMETYP);
    // The note must hold the launcher's path and nothing else. That proves the chain from the
    // content type through the default program and the quoted Exec key to the argument put in
    // place of %f.
    EXPECT_EQ(oeffneWieDateimanager(starter, notiz, umgebung), starter);

    // A file manager's "open with" adds our entry beside another one.
    QByteArray liste = liesDatei(pfad(LISTE));
    // Both lines must be there first, since the expected list below is made by replacing text in
    // this one.
    ASSERT_TRUE(liste.contains("text/plain=other.desktop\n"));
    ASSERT_TRUE(liste.contains("application/x-quiran=quiran.desktop\n"));
    // Our id now stands in the list twice, once as default and once among the added ones; these
    // are the two associations the helper reports.
    liste += "[Added Associations]\napplication/x-quiran=other.desktop;quiran.desktop;\n";
    ASSERT_TRUE(schreibeDatei(pfad(LISTE), liste));
    QByteArray erwarteteListe = liste;
    // The first replacement takes out the whole default line. It cannot hit the added line, where
    // other.desktop follows the equals sign. The second takes only our id out of that line.
    erwarteteListe.replace("application/x-quiran=quiran.desktop\n", "")
        .replace("=other.desktop;quiran.desktop;", "=other.desktop;");

    const t_Prozess erster = abmelden();
    ASSERT_TRUE(erster.beendet);
    EXPECT_EQ(erster.code, 0);
    // One line end means one line of report, however much was removed.
    EXPECT_EQ(erster.ausgabe.count(u'\n'), 1) << erster.ausgabe.toStdString();
    // The three files are the entry, the MIME package and the icon; the association list is
    // edited, not counted as a file.
    EXPECT_TRUE(erster.ausgabe.contains(QStringLiteral("(3 files, 2 associations)")))
        << erster.ausgabe.toStdString();
    for (const QString& datei : {EINTRAG, PAKET, SYMBOL})
        EXPECT_FALSE(QFileInfo::exists(pfad(datei))) << datei.toStdString();
    EXPECT_EQ(liesDatei(pfad(LISTE)), erwarteteListe);
    EXPECT_EQ(liesDatei(pfad(QStringLiteral(".local/share/applications/other.desktop"))), andererEintrag);
    EXPECT_EQ(liesDatei(pfad(QStringLiteral(".local/share/mime/packages/other.xml"))), anderesPaket);
    // The program itself is not part of the registration and must still be there and executable.
    EXPECT_TRUE(QFileInfo(programm).isExecutable());
    // The refreshed caches forget the type and the entry.
    ASSERT_TRUE(schreibeDatei(pfad(QStringLiteral("x.other")), "o"));
    // The launcher still exists, so a different answer can only come from the refreshed cache. The
    // file x.other, by contrast, must still get its type from the other program's package.
    EXPECT_NE(inhaltstyp(starter, umgebung), QUIRAN_MIMETYP);
    EXPECT_EQ(inhaltstyp(pfad(QStringLiteral("x.other")), umgebung), QStringLiteral("application/x-other"));
    EXPECT_NE(standardProgramm(QUIRAN_MIMETYP, umgebung), QStringLiteral("quiran.desktop"));
    EXPECT_FALSE(
        liesDatei(pfad(QStringLiteral(".local/share/applications/mimeinfo.cache"))).contains("quiran"));

    // A second run finds nothing, says so and changes nothing.
    const QMap<QString, QByteArray> vorher = alleDateien(home);
    // The snapshot is taken after the first run, so it includes the caches; the second run may not
    // even rewrite them with other content.
    const t_Prozess zweiter = abmelden();
    ASSERT_TRUE(zweiter.beendet);
    EXPECT_EQ(zweiter.code, 0);
    EXPECT_EQ(zweiter.ausgabe.count(u'\n'), 1);
    EXPECT_TRUE(zweiter.ausgabe.contains(QStringLiteral("nothing of Quiran was registered")))
        << zweiter.ausgabe.toStdString();
    EXPECT_EQ(unterschiede(vorher, alleDateien(home)), QStringList());
}

// The names are ours but the contents are not: the entry starts qview and the package declares
// text/x-q. The association has to stay as well, because quiran.desktop here names the other
// program's entry.
TEST_F(Desktop, FilesUnderOurNamesThatBelongToAnotherProgramStayWithTheirAssociations) {
    ASSERT_TRUE(
        schreibeDatei(pfad(EINTRAG), "[Desktop Entry]\nType=Application\nName=Q\nExec=/opt/q/qview %f\n"));
    ASSERT_TRUE(schreibeDatei(pfad(PAKET),
                              "<?xml version=\"1.0\"?>\n<mime-info><mime-type type=\"text/x-q\"/>"
                              "</mime-info>\n"));
    ASSERT_TRUE(schreibeDatei(pfad(LISTE), "[Default Applications]\napplication/x-quiran=quiran.desktop\n"));
    // The snapshot covers the whole home, so a cache file written without need would be noticed
    // too.
    const QMap<QString, QByteArray> vorher = alleDateien(home);

    const t_Prozess lauf = abmelden();
    ASSERT_TRUE(lauf.beendet);
    EXPECT_EQ(lauf.code, 0);
    EXPECT_EQ(lauf.ausgabe.count(u'\n'), 1);
    // Both kept files are named in the same single line, so the user learns why they are still
    // there.
    EXPECT_TRUE(lauf.ausgabe.contains(QStringLiteral("kept ") + pfad(EINTRAG))) << lauf.ausgabe.toStdString();
    EXPECT_TRUE(lauf.ausgabe.contains(QStringLiteral("kept ") + pfad(PAKET))) << lauf.ausgabe.toStdString();
    EXPECT_EQ(unterschiede(vorher, alleDateien(home)), QStringList());
}

TEST_F(Desktop, TheHelperTakesItsOwnFolderAsTheInstallationAndLeavesASystemInstallationAlone) {
    // Copies of the built helper: one in a per-user installation with an engine, one in a system one.
    // A folder above the per-user one holds an engine as well; it is not the helper's.
    const QString benutzerBin = pfad(QStringLiteral("quiran/bin"));
    // A second temporary folder, because everything below the fixture's own one counts as the
    // home.
    QTemporaryDir system;
    ASSERT_TRUE(system.isValid());
    const QString systemBin = system.filePath(QStringLiteral("bin"));
    for (const QString& bin : {benutzerBin, systemBin}) {
        ASSERT_TRUE(QDir().mkpath(bin));
        // The helper has to be copied: it looks for the engine beside itself, so the copy's place
        // decides which installation it belongs to.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUIRAN_UNREGISTER), bin + QStringLiteral("/quiran-unregister")));
        ASSERT_TRUE(schreibeDatei(bin + QStringLiteral("/interfaces/halvix/server"), "x"));
    }
    // The helper lies in quiran/bin, and this engine in quiran/interfaces. A search that climbed
    // to the parent folder would find it and disable the wrong one.
    ASSERT_TRUE(schreibeDatei(pfad(QStringLiteral("quiran/interfaces/halvix/server")), "x"));

    const t_Prozess benutzer = abmelden(benutzerBin + QStringLiteral("/quiran-unregister"));
    ASSERT_TRUE(benutzer.beendet);
    EXPECT_EQ(benutzer.code, 0);
    EXPECT_TRUE(benutzer.ausgabe.contains(QStringLiteral("disabled the engine folder ") + benutzerBin +
                                          QStringLiteral("/interfaces/halvix")))
        << benutzer.ausgabe.toStdString();
    // The rename puts an underscore before the folder's name, and the file inside moves along.
    EXPECT_TRUE(QFileInfo::exists(benutzerBin + QStringLiteral("/interfaces/_halvix/server")));
    EXPECT_FALSE(QFileInfo::exists(benutzerBin + QStringLiteral("/interfaces/halvix")));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("quiran/interfaces/halvix/server"))));
    // Now only _halvix is left beside the helper. That counts as nothing to do, and the report
    // does not mention the engine again.
    const t_Prozess nochmal = abmelden(benutzerBin + QStringLiteral("/quiran-unregister"));
    EXPECT_EQ(nochmal.code, 0);
    EXPECT_TRUE(nochmal.ausgabe.contains(QStringLiteral("nothing of Quiran was registered")));
    EXPECT_FALSE(nochmal.ausgabe.contains(QStringLiteral("engine"))) << nochmal.ausgabe.toStdString();

    // The helper's user owns this folder as well; it is left alone because it lies outside the
    // home. The exit code is still 0, so leaving it is no error.
    const t_Prozess fremd = abmelden(systemBin + QStringLiteral("/quiran-unregister"));
    ASSERT_TRUE(fremd.beendet);
    EXPECT_EQ(fremd.code, 0);
    EXPECT_EQ(fremd.ausgabe.count(u'\n'), 1);
    EXPECT_TRUE(fremd.ausgabe.contains(QStringLiteral("left the engine folder ") + systemBin +
                                       QStringLiteral("/interfaces/halvix alone")))
        << fremd.ausgabe.toStdString();
    EXPECT_TRUE(QFileInfo::exists(systemBin + QStringLiteral("/interfaces/halvix/server")));
}

// The entries below the build tree, but CMake's lists of what it installed and ctest's records.
QStringList bauordnerEintraege() {
    const QDir bau(QStringLiteral(QUIRAN_BAUORDNER));
    QStringList eintraege;
    // Folders are listed along with files, so even an empty folder left behind is noticed. Only
    // paths are recorded, not contents.
    QDirIterator it(bau.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString eintrag = bau.relativeFilePath(it.next());
        if (!eintrag.startsWith(QLatin1String("install_manifest")) &&
            !eintrag.startsWith(QLatin1String("Testing/")))
            eintraege << eintrag;
    }
    // The order in which a folder is read is not fixed, and the two lists are compared element by
    // element.
    eintraege.sort();
    return eintraege;
}

// Installs the desktop component twice, once to a real prefix and once staged under DESTDIR, and
// runs the helper against the first. The list of the build tree is taken before all this and
// compared at the very end, so it covers both installations.
TEST_F(Desktop, TheInstallationWritesAValidEntryThatStartsTheInstalledProgramAndTheHelperNeverTouchesIt) {
    // An installation run as root would leave in the build tree what the user cannot remove: it
    // writes nothing there (the folder that holds the entry while it is made lies elsewhere).
    const QStringList bauVorher = bauordnerEintraege();
    // The blank and the dollar sign have to survive CMake, the quoting in the entry and the start
    // by the desktop.
    const QString prefix = pfad(QStringLiteral("pre fix $x"));
    const t_Prozess installation = fuehreAus(QStringLiteral(QUIRAN_CMAKE),
                                             {QStringLiteral("--install"), QStringLiteral(QUIRAN_BAUORDNER),
                                              QStringLiteral("--component"), QStringLiteral("desktop"),
                                              QStringLiteral("--prefix"), prefix},
                                             umgebung);
    ASSERT_TRUE(installation.beendet && installation.code == 0) << installation.fehler.toStdString();
    const QString eintrag = prefix + QStringLiteral("/share/applications/quiran.desktop");
    // Besides the three installed files, both caches must exist: an installation to its final
    // place refreshes them itself.
    for (const QString& datei : {eintrag, prefix + QStringLiteral("/share/mime/packages/quiran.xml"),
                                 prefix + QStringLiteral("/share/icons/hicolor/scalable/apps/quiran.svg"),
                                 prefix + QStringLiteral("/share/mime/mime.cache"),
                                 prefix + QStringLiteral("/share/applications/mimeinfo.cache")})
        EXPECT_TRUE(QFileInfo::exists(datei)) << datei.toStdString();
    EXPECT_EQ(fuehreAus(QStringLiteral("desktop-file-validate"), {eintrag}, umgebung).code, 0);

    // The desktop finds the installed program through the installed folders alone.
    const QString notiz = pfad(QStringLiteral("gestartet"));
    ASSERT_TRUE(legeProgrammAn(prefix + QStringLiteral("/bin/quiran"), notiz));
    QProcessEnvironment system = umgebung;
    // The prefix joins the system's data folders while the home holds no registration. If the
    // launcher opens, it is therefore the installed files that did it.
    system.insert(QStringLiteral("XDG_DATA_DIRS"), prefix + QStringLiteral("/share:/usr/share"));
    const QString starter = legeStarter();
    EXPECT_EQ(oeffneWieDateimanager(starter, notiz, system), starter);

    // The system's files are the package manager's: the helper leaves them as they are.
    const QMap<QString, QByteArray> vorher = alleDateien(prefix);
    // Run with the same environment as the opening above, so the helper could find the installed
    // files through XDG_DATA_DIRS but must look only at the user's own.
    const t_Prozess lauf = fuehreAus(QStringLiteral(QUIRAN_UNREGISTER), {}, system);
    EXPECT_EQ(lauf.code, 0);
    EXPECT_TRUE(lauf.ausgabe.contains(QStringLiteral("nothing of Quiran was registered")));
    EXPECT_EQ(unterschiede(vorher, alleDateien(prefix)), QStringList());
    // Not even for a user whose own data folder is the installation's.
    QProcessEnvironment verbogen = system;
    // Now the user's data folder is the installation's share folder, where the files carry our
    // names and our content. Recognising them as ours is not enough here: the helper must see that
    // the folder is not the user's and say so.
    verbogen.insert(QStringLiteral("XDG_DATA_HOME"), prefix + QStringLiteral("/share"));
    const t_Prozess verbogenerLauf = fuehreAus(QStringLiteral(QUIRAN_UNREGISTER), {}, verbogen);
    EXPECT_EQ(verbogenerLauf.code, 0);
    EXPECT_TRUE(verbogenerLauf.ausgabe.contains(QStringLiteral("left %1/share alone").arg(prefix)))
        << verbogenerLauf.ausgabe.toStdString();
    EXPECT_EQ(unterschiede(vorher, alleDateien(prefix)), QStringList());

    // Staged for a package, the entry names the final place and the caches are left to the package.
    const QString stufe = pfad(QStringLiteral("stufe"));
    QProcessEnvironment paket = umgebung;
    // CMake puts DESTDIR before the prefix when it writes files: with /usr they land in stufe/usr.
    // The entry must still name /usr/bin/quiran, where the program will be once the package is
    // unpacked.
    paket.insert(QStringLiteral("DESTDIR"), stufe);
    const t_Prozess gestuft = fuehreAus(QStringLiteral(QUIRAN_CMAKE),
                                        {QStringLiteral("--install"), QStringLiteral(QUIRAN_BAUORDNER),
                                         QStringLiteral("--component"), QStringLiteral("desktop"),
                                         QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                        paket);
    ASSERT_EQ(gestuft.code, 0) << gestuft.fehler.toStdString();
    EXPECT_TRUE(liesDatei(stufe + QStringLiteral("/usr/share/applications/quiran.desktop"))
                    .contains("\nExec=\"/usr/bin/quiran\" %f\n"));
    // A cache in the staged tree would end up in the package and clash with the one of the target
    // system, which covers all its programs.
    EXPECT_FALSE(QFileInfo::exists(stufe + QStringLiteral("/usr/share/mime/mime.cache")));
    EXPECT_EQ(bauordnerEintraege(), bauVorher);
}

} // namespace
