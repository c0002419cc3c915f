// The binding of the heat-exchanger engine on the engine the build made and on a stand-in library for
// replies the real engine never gives; the medium choice, the fluid properties and the engine results.

#include "HalvixErsatzSteuerung.h"
#include "common/TestSupport.h"

#include "foundation/QuiranMotorordner.h"
#include "foundation/QuiranTools.h"
#include "modules/WaermeuebertragerBibliothek.h"
#include "modules/WaermeuebertragerErgebnis.h"
#include "modules/WaermeuebertragerMedien.h"
#include "modules/WaermeuebertragerPlatten.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace {

// Reduces a medium list to its codes in list order, so that one comparison covers content, order
// and duplicates.
QList<int> codes(const t_ArrSubLocalizedMedium& liste) {
    QList<int> r;
    for (const auto& m : liste)
        r << m.wert;
    return r;
}

// Gives each test a program folder of its own in a temporary directory. The loaded library is held
// statically by the binding and outlives a single TWaermeuebertragerSchnittstelle, so it is
// dropped before and after each test; otherwise a test could run on the library of the one before.
class Waermeuebertrager : public ::testing::Test {
protected:
    void SetUp() override {
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        tools = env.starteDienste();
        ASSERT_TRUE(programm.isValid());
        // The engine folder is derived from appPath, so this line decides where the binding looks
        // for its library.
        tools->appPath = programm.path() + u'/';
    }
    void TearDown() override { TWaermeuebertragerSchnittstelle::DisconnectLibrary(true); }

    // Worked out anew on each call because some tests move appPath to another folder midway.
    QString motorordner() const { return motorPfade(tools->appPath).ordner; }
    // Puts a library file as the engine into the program's engine folder.
    bool legeMotor(const QString& datei) {
        // mkpath also succeeds on a folder that exists already, but QFile::copy does not
        // overwrite: a second call for the same folder returns false.
        return QDir().mkpath(motorordner()) && QFile::copy(datei, motorordner() + HALVIX_BIBLIOTHEK);
    }
    // Counts the console lines that contain the text, not its occurrences; a line holding it twice
    // counts once.
    int konsoleZaehlt(const QString& text) const {
        int n = 0;
        for (const auto& [zeile, rechts] : env.konsole)
            n += zeile.contains(text);
        return n;
    }
    bool konsoleEnthaelt(const QString& text) const { return konsoleZaehlt(text) > 0; }
    QString konsole() const {
        QStringList z;
        for (const auto& [zeile, rechts] : env.konsole)
            z << zeile;
        return z.join(u'\n');
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    QTemporaryDir programm;
    t_WaermeuebertragerSxSx s1s2, s3s4;
};

// The stand-in library in the engine folder, told what to answer.
class WaermeuebertragerErsatz : public Waermeuebertrager {
protected:
    // The base class comes first because it sets the appPath that legeMotor and motorordner()
    // depend on. The control then loads the very file the binding will load, so both work on one
    // library in memory and a reply set here is the one the binding receives.
    void SetUp() override {
        Waermeuebertrager::SetUp();
        ASSERT_TRUE(legeMotor(QStringLiteral(HALVIX_ERSATZ_DATEI)));
        // A fatal failure inside a called function leaves only that function. The wrapper ends
        // SetUp as well, so that no reply is set through a control that did not load.
        ASSERT_NO_FATAL_FAILURE(steuerung.lade(motorordner() + HALVIX_BIBLIOTHEK));
        // The replies a test needs to open and close a connection. Further replies are set by the
        // test itself, and it can replace these, as the test of the failed connection does.
        antwort("ConnectToPheUnit", "ERSATZ;1");
        antwort("DisonnectToPheUnit", "");
        antwort("CloseSession", "");
    }
    void TearDown() override {
        // The binding lets go of the library first, while the control still holds it; the control
        // is released last.
        Waermeuebertrager::TearDown();
        steuerung.entlade();
    }
    void antwort(const char* funktion, const char* text) const { steuerung.antwort(funktion, text); }
    int aufrufe(const char* funktion) const { return steuerung.aufrufe(funktion); }

    THalvixErsatzSteuerung steuerung;
};

TEST_F(Waermeuebertrager, TheBuildPutsTheEngineIntoTheEngineFolderOfTheProgram) {
    const QString gebaut = QStringLiteral(HALVIX_MOTOR_DATEI);
    // Both paths are made absolute before the comparison, so that a different spelling of the same
    // folder does not matter.
    EXPECT_EQ(QFileInfo(gebaut).absoluteFilePath(),
              QFileInfo(motorPfade(QStringLiteral(QUIRAN_PROGRAMMORDNER)).ordner + HALVIX_BIBLIOTHEK)
                  .absoluteFilePath());
    // The three paths hang together: wurzel lies two levels above the engine folder, and
    // stillgelegt is its neighbour with an underscore before the name. A program folder with or
    // without a closing slash gives the same result.
    const t_MotorPfade pfade = motorPfade(QStringLiteral("/opt/quiran/bin/"));
    EXPECT_EQ(pfade.ordner, QStringLiteral("/opt/quiran/bin/interfaces/halvix/halvixServer/bin/"));
    EXPECT_EQ(pfade.wurzel, QStringLiteral("/opt/quiran/bin/interfaces/halvix"));
    EXPECT_EQ(pfade.stillgelegt, QStringLiteral("/opt/quiran/bin/interfaces/_halvix"));
    EXPECT_EQ(motorPfade(QStringLiteral("/opt/quiran/bin")).ordner, pfade.ordner);
}

TEST_F(Waermeuebertrager, LoadingTwiceConnectsOnceAndAReconnectNeedsNoNewLoad) {
    ASSERT_TRUE(legeMotor(QStringLiteral(HALVIX_MOTOR_DATEI)));
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary()) << konsole().toStdString();
    // The first connection's id is kept as a reference: a second load must return the same one, a
    // reconnect after the unload a different one.
    const QByteArray erste = s.getStConnect();
    EXPECT_FALSE(erste.isEmpty());
    EXPECT_TRUE(s.loadHalvixLibrary());
    EXPECT_EQ(s.getStConnect(), erste);
    // Exactly one line for two loads shows that the second load found the open connection and did
    // not connect again.
    EXPECT_EQ(konsoleZaehlt(QStringLiteral("ConnectToPheUnit succeeded.")), 1);
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("Connection to halvix already exists. ConnectionID ") +
                                QString::fromLatin1(erste)));

    // Unloading ends the session and clears the connection id but keeps the library in memory, as
    // istBibliothekGeladen still confirms. Only DisconnectLibrary(true) in the fixture drops it.
    ASSERT_TRUE(s.unloadHalvixLibrary());
    EXPECT_TRUE(s.getStConnect().isEmpty());
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("CloseSession succeeded.")));
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("DisconnectLibrary succeeded.")));
    EXPECT_TRUE(TWaermeuebertragerSchnittstelle::istBibliothekGeladen());
    // The library stays loaded: without its file the connection opens again.
    ASSERT_TRUE(QFile::remove(motorordner() + HALVIX_BIBLIOTHEK));
    ASSERT_TRUE(s.loadHalvixLibrary()) << konsole().toStdString();
    EXPECT_FALSE(s.getStConnect().isEmpty());
    EXPECT_NE(s.getStConnect(), erste);
    EXPECT_EQ(konsoleZaehlt(QStringLiteral("ConnectToPheUnit succeeded.")), 2);
    EXPECT_TRUE(s.unloadHalvixLibrary());
}

TEST_F(Waermeuebertrager, AFailedLoadSaysWhy) {
    // Each row brings the engine folder into one faulty state and names the part of the console
    // message that tells it from the others. The states run from no folder at all to a file that
    // is there but is no library.
    struct Fall {
        const char* name;
        std::function<void(const QString& ordner)> lege;
        QString grund;
    } faelle[] = {
        {"no folder", [](const QString&) {}, QStringLiteral("Engine folder")},
        {"no library", [](const QString& o) { QDir().mkpath(o); }, QStringLiteral("not found")},
        {"a folder named like the library", [](const QString& o) { QDir().mkpath(o + HALVIX_BIBLIOTHEK); },
         QStringLiteral("is a folder")},
        {"no library at all",
         [](const QString& o) {
             QDir().mkpath(o);
             // The file is closed when f leaves the lambda, so its content is on disk before the
             // load is tried.
             QFile f(o + HALVIX_BIBLIOTHEK);
             f.open(QIODevice::WriteOnly);
             f.write("no library");
         },
         QStringLiteral("cannot be loaded")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A folder of its own for each row, since a file left by one state would change the next.
        // appPath has to be set before lege runs, because motorordner() is derived from it.
        QTemporaryDir eigener;
        tools->appPath = eigener.path() + u'/';
        fall.lege(motorordner());
        // Cleared for each row; otherwise a reason logged by an earlier row could satisfy the
        // check of a later one.
        env.konsole.clear();
        TWaermeuebertragerSchnittstelle s(tools);
        EXPECT_FALSE(s.loadHalvixLibrary());
        EXPECT_TRUE(s.getStConnect().isEmpty());
        EXPECT_TRUE(konsoleEnthaelt(fall.grund)) << konsole().toStdString();
        EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("Loading Library failed")));
        TWaermeuebertragerMedien medien(s1s2, s3s4);
        // loadHalvixData opens the library itself when needed, so here it runs into the same
        // failure. It must return false and leave the media lists empty.
        EXPECT_FALSE(s.loadHalvixData(medien));
        EXPECT_TRUE(medien.getArrMediumVereint().isEmpty());
        EXPECT_FALSE(TWaermeuebertragerSchnittstelle::istBibliothekGeladen());
    }
}

// An engine library cut short by an interrupted copy or update, built for another machine or no library
// at all is refused before the loader sees it (which would end the program with SIGBUS); the user's
// message says why, and the program goes on to load a sound library afterwards.
TEST_F(Waermeuebertrager, ADamagedOrForeignLibraryIsRefusedWithItsReasonAndTheProgramGoesOn) {
    QFile motor(QStringLiteral(HALVIX_MOTOR_DATEI));
    ASSERT_TRUE(motor.open(QIODevice::ReadOnly));
    const QByteArray ganz = motor.readAll();
    // The longest cut keeps 65536 bytes. An engine file no larger than that would not be cut at
    // all, and its row would test a whole library.
    ASSERT_GT(ganz.size(), 64 * 1024);
    // The untouched file has to pass first; then a refusal in the table can only come from the
    // change made to the bytes.
    EXPECT_EQ(pruefeBibliothek(motor.fileName()).befund, t_Bibliotheksbefund::BRAUCHBAR);
    // The machine field follows the 16 identification bytes and the 2-byte type.
    const auto mitMaschine = [&ganz](quint16 maschine) {
        // Works on a copy and writes the number with its low byte first: 183 becomes 0xb7 at
        // offset 18 and 0 at offset 19.
        QByteArray b = ganz;
        b[18] = char(maschine & 0xff);
        b[19] = char(maschine >> 8);
        return b;
    };
    // Read back in the same byte order. The casts to uchar keep a byte above 127 from turning
    // negative when it is widened.
    const quint16 eigene = quint16(uchar(ganz[18]) | uchar(ganz[19]) << 8);
    QByteArray klasse32 = ganz;
    // Changes the class byte alone and leaves the machine field as it is, so that this row is
    // refused for its class.
    klasse32[4] = 1;
    struct Fall {
        const char* name;
        QByteArray inhalt;
        t_Bibliotheksbefund befund;
        QString grund;
    } faelle[] = {
        {"cut at 1 KB", ganz.left(1024), t_Bibliotheksbefund::BESCHAEDIGT, QStringLiteral("beschädigt")},
        {"cut at 4 KB", ganz.left(4096), t_Bibliotheksbefund::BESCHAEDIGT, QStringLiteral("beschädigt")},
        {"cut at 64 KB", ganz.left(65536), t_Bibliotheksbefund::BESCHAEDIGT, QStringLiteral("beschädigt")},
        {"cut inside the header", ganz.left(40), t_Bibliotheksbefund::BESCHAEDIGT,
         QStringLiteral("beschädigt")},
        {"another machine", mitMaschine(eigene == 183 ? 62 : 183), t_Bibliotheksbefund::FREMDE_ARCHITEKTUR,
         QStringLiteral("andere Rechnerarchitektur")},
        {"another class", klasse32, t_Bibliotheksbefund::FREMDE_ARCHITEKTUR,
         QStringLiteral("andere Rechnerarchitektur")},
        {"a text", QByteArray("no library"), t_Bibliotheksbefund::KEINE_BIBLIOTHEK,
         QStringLiteral("keine Programmbibliothek")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir eigener;
        tools->appPath = eigener.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(motorordner()));
        QFile datei(motorordner() + HALVIX_BIBLIOTHEK);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(fall.inhalt), fall.inhalt.size());
        // Closing writes out what is still buffered; without it the check might see a shorter file
        // than intended.
        datei.close();
        // The check is asked directly first, then the binding, which has to turn the same finding
        // into a message with the reason and the full path of the file.
        EXPECT_EQ(pruefeBibliothek(datei.fileName()).befund, fall.befund);
        env.konsole.clear();
        TWaermeuebertragerSchnittstelle s(tools);
        EXPECT_FALSE(s.loadHalvixLibrary());
        EXPECT_FALSE(TWaermeuebertragerSchnittstelle::istBibliothekGeladen());
        EXPECT_TRUE(s.getFehlergrund().contains(fall.grund)) << s.getFehlergrund().toStdString();
        EXPECT_TRUE(s.getFehlergrund().contains(datei.fileName())) << s.getFehlergrund().toStdString();
        EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("cannot be loaded"))) << konsole().toStdString();
    }
    // A sound library whose own libraries the loader cannot find is told in the user's language; the
    // loader's English text goes to the console only.
    {
        QTemporaryDir eigener;
        tools->appPath = eigener.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(motorordner()));
        QByteArray ohneAbhaengigkeit = ganz;
        // The closing zero byte belongs to the pattern, so that only a complete entry is found.
        // The assertion makes sure there is something to replace; otherwise the library would load
        // and the case would test nothing.
        ASSERT_TRUE(ohneAbhaengigkeit.contains(QByteArrayLiteral("libc.so.6\0")));
        // The new name has the same length, so no offset in the file shifts. The file therefore
        // still passes pruefeBibliothek, and it is the loader that fails, on a library that does
        // not exist.
        ohneAbhaengigkeit.replace(QByteArrayLiteral("libc.so.6\0"), QByteArrayLiteral("libq.so.6\0"));
        ASSERT_TRUE(schreibeDatei(motorordner() + HALVIX_BIBLIOTHEK, ohneAbhaengigkeit));
        EXPECT_EQ(pruefeBibliothek(motorordner() + HALVIX_BIBLIOTHEK).befund, t_Bibliotheksbefund::BRAUCHBAR);
        env.konsole.clear();
        TWaermeuebertragerSchnittstelle s(tools);
        EXPECT_FALSE(s.loadHalvixLibrary());
        // Compared as a whole, which also shows that nothing of the loader's own text has slipped
        // into the message for the user.
        EXPECT_EQ(
            s.getFehlergrund(),
            QStringLiteral("Die Rechenbibliothek %1 lässt sich nicht laden: Eine Programmbibliothek, die "
                           "sie braucht, fehlt oder passt nicht zu ihr. Installieren Sie das Programm neu.")
                .arg(motorordner() + HALVIX_BIBLIOTHEK));
        EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("libq.so.6"))) << konsole().toStdString();
    }
    // A missing library says so too.
    {
        QTemporaryDir leer;
        tools->appPath = leer.path() + u'/';
        TWaermeuebertragerSchnittstelle s(tools);
        EXPECT_FALSE(s.loadHalvixLibrary());
        EXPECT_TRUE(s.getFehlergrund().contains(QStringLiteral("fehlt"))) << s.getFehlergrund().toStdString();
    }
    // Back to the fixture's folder. The cases before used folders of their own, so no engine file
    // lies here yet and the copy can succeed.
    tools->appPath = programm.path() + u'/';
    ASSERT_TRUE(legeMotor(QStringLiteral(HALVIX_MOTOR_DATEI)));
    TWaermeuebertragerSchnittstelle s(tools);
    EXPECT_TRUE(s.loadHalvixLibrary()) << konsole().toStdString();
    // The reason of a failed load must not linger: after a successful one it is empty.
    EXPECT_TRUE(s.getFehlergrund().isEmpty());
    EXPECT_TRUE(s.unloadHalvixLibrary());
}

TEST_F(Waermeuebertrager, TheRealEngineOffersWaterAndBothGlycolsWithTheirTexts) {
    ASSERT_TRUE(legeMotor(QStringLiteral(HALVIX_MOTOR_DATEI)));
    TWaermeuebertragerSchnittstelle s(tools);
    int neu = 0;
    // The callback counts how often a side takes over a medium. Both sides start without one, so
    // reading the list calls it twice, once for each side.
    TWaermeuebertragerMedien medien(s1s2, s3s4, [&] { ++neu; });
    ASSERT_TRUE(s.loadHalvixData(medien)) << konsole().toStdString();
    // Asserted, because the next check reads the second entry.
    ASSERT_EQ(medien.getArrMedium().size(), 2);
    // The engine's 8-bit names come through a fixed code page, whatever the desktop's encoding.
    EXPECT_EQ(medien.getArrMedium().at(1).bezeichnung, QStringLiteral("Wässrige Glykollösungen"));
    // The united list puts the media of both classes in one row: water from the first, the two
    // glycols from the second.
    EXPECT_EQ(codes(medien.getArrMediumVereint()), (QList<int>{101, 187, 188}));
    EXPECT_EQ(medien.getArrMediumVereint().at(1).localized.translationID, 436);
    EXPECT_EQ(medien.getArrMediumVereint().at(1).parentMediaID, 2);
    // A new project's sides take the first medium.
    EXPECT_EQ(s1s2.subMediumWert, 101);
    EXPECT_EQ(s3s4.subMediumWert, 101);
    EXPECT_EQ(s1s2.mediumWert, 1);
    EXPECT_EQ(s1s2.konzentration, 100.0);
    EXPECT_EQ(neu, 2);
    EXPECT_TRUE(s.unloadHalvixLibrary());
}

// 100 kW from water 80 -> 60 °C to water 40 -> 55 °C in cooling: the secondary side is the warm one and
// goes as the engine's warm side; the record shows it on its Sek_ side again. With 50 kPa allowed the
// 30 small plates come first (the 20 lose 66 kPa on the cold side).
TEST_F(Waermeuebertrager, TheResultOfTheRealEngineInCoolingShowsTheWarmSideAsSecondary) {
    ASSERT_TRUE(legeMotor(QStringLiteral(HALVIX_MOTOR_DATEI)));
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    // Written as the engine expects it, with the warm side in the 700 members: 353.15 K in 709 is
    // the 80 °C of the secondary side, 313.15 K in 909 the 40 °C of the primary side.
    const QByteArray eingabe =
        "1500;100000.000000000||701;101||704;1.000000000||709;353.150000000||1100;333.150000000||705;1||"
        "706;0.000000000||1600;50000.000000000||1732;1.000000000||1731;1.000000000||901;101||"
        "904;1.000000000||909;313.150000000||1300;328.150000000||905;1||906;0.000000000||1700;50000."
        "000000000||"
        "1736;1.000000000||1735;1.000000000";
    ASSERT_TRUE(s.setValuesToPheUnitMemberRef(eingabe).erfolg);
    ASSERT_GT(s.calculatePheUnit(), 0);
    t_WaermeuebertragerResult r;
    // The last argument asks for the exchange of sides. With true the 80 °C appear in Sek_TempIn;
    // further down the same calculation is read with false and shows them in Pri_TempIn.
    ASSERT_TRUE(ladeErgebnisdaten(s, r, -1, true));
    EXPECT_NEAR(r.Sek_TempIn, 80.0, 1e-9);
    EXPECT_NEAR(r.Pri_TempIn, 40.0, 1e-9);
    EXPECT_NEAR(r.HeatDutyReq, 100.0, 1e-9);
    EXPECT_EQ(r.PheStdName, QStringLiteral("BX1-30 / 30 Pl."));
    EXPECT_EQ(r.PlateAmount, QStringLiteral("30"));
    // Counterflow leaves 80 - 55 = 25 K at one end and 60 - 40 = 20 K at the other. The
    // logarithmic mean is (25 - 20) / ln(25 / 20) = 5 / ln 1.25, about 22.4 K.
    EXPECT_NEAR(r.LmtdReq, 5.0 / std::log(1.25), 1e-6);
    // The required area is the power in watts divided by the clean k-value and the mean
    // temperature difference. HeatDutyReq is in kilowatts, hence 100000 here and not 100.
    EXPECT_NEAR(r.HeatTransferAreaReq, 100000.0 / (r.KValueClean * r.LmtdReq), 1e-9);
    // The engine answers in m³/s and the record holds m³/h, here about 4.39.
    EXPECT_NEAR(r.Sek_Volumeflow, 0.00122038 * 3600.0, 1e-3);
    EXPECT_GT(r.Pri_Pd, 0.0);
    EXPECT_NEAR(r.Sek_DensityMiddle, 977.8, 1e-6);
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("GetResultUnitDataMemberRef succeeeded. Result:")));
    // The engine answers every member of the result.
    const QByteArray antwort = s.getValuesPheUnitMemberRef(ergebnisMemberIds()).text;
    // Walks the reply from one "||" to the next and counts the values that are blank. anzahl grows
    // with each separator and not after the last value, so the number of values is anzahl + 1.
    int leer = 0, anzahl = 0;
    for (qsizetype anfang = 0;; ++anzahl) {
        const qsizetype bei = antwort.indexOf("||", anfang);
        leer += antwort.mid(anfang, bei < 0 ? -1 : bei - anfang).trimmed().isEmpty();
        if (bei < 0)
            break;
        anfang = bei + 2;
    }
    EXPECT_EQ(anzahl + 1, 53);
    EXPECT_EQ(leer, 0) << antwort.constData();
    t_WaermeuebertragerResult zweite;
    ASSERT_TRUE(ladeErgebnisdaten(s, zweite, 1, false));
    EXPECT_EQ(zweite.PheStdName, QStringLiteral("BX2-40 / 40 Pl."));
    EXPECT_NEAR(zweite.Pri_TempIn, 80.0, 1e-9);
    t_WaermeuebertragerResult keine;
    // For an index without a unit the function returns false and leaves the record as it was
    // created.
    EXPECT_FALSE(ladeErgebnisdaten(s, keine, 99, false));
    EXPECT_EQ(keine, t_WaermeuebertragerResult());
    EXPECT_TRUE(s.unloadHalvixLibrary());
}

TEST_F(WaermeuebertragerErsatz, AnOutdatedClassIsDroppedWithItsWater) {
    // Class 9 carries a name on the exclusion list, so its media are not even requested. Water is
    // offered there alone and disappears with it. The 190 of class 2 is dropped as well, although
    // its class stays.
    antwort("GetMediaClassList", "2;Glykole||9;alte Medien");
    antwort("GetMediaListToClass:2", "187;Ethylenglykol||190;Sole||188;Propylenglykol");
    antwort("GetMediaListToClass:9", "101;Wasser");
    TWaermeuebertragerSchnittstelle s(tools);
    TWaermeuebertragerMedien medien(s1s2, s3s4);
    ASSERT_TRUE(s.loadHalvixData(medien));
    ASSERT_EQ(medien.getArrMedium().size(), 1);
    EXPECT_EQ(codes(medien.getArrMediumVereint()), (QList<int>{187, 188}));
    EXPECT_EQ(aufrufe("GetMediaListToClass:9"), 0);
    // Without water the first medium left is 187, and the new project takes it with the first
    // concentration of that medium, 20.
    EXPECT_EQ(s1s2.subMediumWert, 187);
    EXPECT_EQ(s1s2.konzentration, 20.0);
}

TEST_F(WaermeuebertragerErsatz, NoConnectionAfterFiveTriesIsLogged) {
    // A null reply makes the call fail, so the binding uses up all its tries. The count is checked
    // against the constant and the message against the written 5, so changing the constant means
    // changing this text too.
    antwort("ConnectToPheUnit", nullptr);
    TWaermeuebertragerSchnittstelle s(tools);
    EXPECT_FALSE(s.loadHalvixLibrary());
    EXPECT_EQ(aufrufe("ConnectToPheUnit"), HALVIX_VERBINDUNGSVERSUCHE);
    EXPECT_TRUE(s.getStConnect().isEmpty());
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("ConnectToPheUnit failed.")));
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("after 5 tries")));
}

TEST_F(WaermeuebertragerErsatz, AShortReplyLeavesTheOtherFieldsEmpty) {
    // Values are assigned by position: the four given here go to the first four members asked,
    // 1801, 1504, 1802 and 1800. The blanks after 40 must be gone from PlateAmount.
    antwort("GetValuesPheUnitMemberRef", "2||BX 2 H||1||40  ");
    antwort("GetDataTypeInfoPheUnitMemberRef", "1801;I");
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    t_WaermeuebertragerResult r;
    ASSERT_TRUE(ladeErgebnisdaten(s, r, -1, false));
    EXPECT_EQ(r.FrameParCount, 2);
    EXPECT_EQ(r.PlateCombName, QStringLiteral("BX 2 H"));
    EXPECT_EQ(r.FrameSerCount, 1);
    EXPECT_EQ(r.PlateAmount, QStringLiteral("40"));
    // The comparison with a whole record catches a value that ends up in a field not checked one
    // by one.
    t_WaermeuebertragerResult erwartet;
    erwartet.FrameParCount = 2;
    erwartet.PlateCombName = QStringLiteral("BX 2 H");
    erwartet.FrameSerCount = 1;
    erwartet.PlateAmount = QStringLiteral("40");
    EXPECT_EQ(r, erwartet);
    // A unit the engine does not answer leaves the record empty.
    t_WaermeuebertragerResult fehlt;
    EXPECT_FALSE(ladeErgebnisdaten(s, fehlt, 3, false));
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("GetResultUnitDataMemberRef failed!")));
    EXPECT_EQ(fehlt, t_WaermeuebertragerResult());
}

TEST_F(WaermeuebertragerErsatz, AReplyFillingTheWholeBufferIsReadNoFurther) {
    // The reply has 20002 characters and has to be longer than HALVIX_PUFFER_MEDIEN. If the buffer
    // grows beyond that, this text must grow too, or the size check fails.
    const QByteArray lang = "1;" + QByteArray(20000, 'x');
    antwort("GetMediaClassList", lang.constData());
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    const t_HalvixAntwort a = s.getMediaClassList();
    EXPECT_TRUE(a.erfolg);
    // The text ends exactly at the buffer's size, so a full buffer without a closing zero is not
    // read past its end. The call still counts as successful.
    EXPECT_EQ(a.text.size(), HALVIX_PUFFER_MEDIEN);
}

TEST(WaermeuebertragerErsatzOhne, AMissingFunctionIsLoggedAndNeverCalled) {
    // This test has no fixture, so it drops a library left in memory itself; otherwise the binding
    // would keep using that one and not the copy made here.
    TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    TQuiranTestUmgebung env;
    TQuiranTools* tools = env.starteDienste();
    QTemporaryDir programm;
    tools->appPath = programm.path() + u'/';
    const QString ordner = motorPfade(tools->appPath).ordner;
    ASSERT_TRUE(QDir().mkpath(ordner));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HALVIX_ERSATZ_OHNE_DATEI), ordner + HALVIX_BIBLIOTHEK));
    // A second handle on the same file. It reaches the library the binding uses, so replies set
    // through it apply to the binding's calls.
    QLibrary steuerung(ordner + HALVIX_BIBLIOTHEK);
    ASSERT_TRUE(steuerung.load());
    // resolve returns an untyped function pointer, so the cast has to repeat the signature of
    // halvixErsatzAntwort exactly; the compiler cannot check it.
    const auto antwort =
        reinterpret_cast<void (*)(const char*, const char*)>(steuerung.resolve("halvixErsatzAntwort"));
    ASSERT_TRUE(antwort);
    antwort(nullptr, nullptr);
    antwort("ConnectToPheUnit", "ERSATZ;2");
    {
        // The inner block ends the life of s before the library is dropped after it.
        TWaermeuebertragerSchnittstelle s(tools);
        ASSERT_TRUE(s.loadHalvixLibrary());
        bool gemeldet = false, fehlgeschlagen = false;
        for (const auto& [zeile, rechts] : env.konsole)
            gemeldet = gemeldet || zeile.contains(QStringLiteral("Function CloseSession not found"));
        EXPECT_TRUE(gemeldet);
        // A call of the missing function is told as the library lacking it, a failing one as no answer.
        EXPECT_TRUE(s.aufrufgrund("CloseSession").contains(QStringLiteral("fehlen Funktionen: CloseSession")))
            << s.aufrufgrund("CloseSession").toStdString();
        // CalculatePheUnit exists in this library but has no reply set, which gives the second
        // kind of reason.
        EXPECT_TRUE(s.aufrufgrund("CalculatePheUnit")
                        .contains(QStringLiteral("antwortet nicht auf CalculatePheUnit")));
        // A missing CloseSession does not stop the unload: it is logged as failed, the call still
        // returns true and the connection id is cleared.
        EXPECT_TRUE(s.unloadHalvixLibrary());
        for (const auto& [zeile, rechts] : env.konsole)
            fehlgeschlagen = fehlgeschlagen || zeile == QStringLiteral("CloseSession failed.");
        EXPECT_TRUE(fehlgeschlagen);
        EXPECT_TRUE(s.getStConnect().isEmpty());
        // Every other call without a reply fails; the calculation counts no unit.
        EXPECT_EQ(s.calculatePheUnit(), 0);
    }
    TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    // QLibrary unloads a file only when its last user has let go, so the binding's hold and this
    // one both have to end.
    steuerung.unload();
}

// The medium choice on lists as the engine gives them.
class WaermeuebertragerMedien : public ::testing::Test {
protected:
    static t_SubLocalizedMedium medium(int code, int klasse) {
        return {code, QStringLiteral("m%1").arg(code), mediumText(code, {}), klasse};
    }
    // Water stands in both classes on purpose: the united list must take it from class 1 and skip
    // the repetition in class 2.
    static t_ArrLocalizedMedium klassen() {
        return {{1, QStringLiteral("Wasser"), {-999, QStringLiteral("Wasser")}, {medium(101, 1)}},
                {2,
                 QStringLiteral("Glykole"),
                 {-999, QStringLiteral("Glykole")},
                 {medium(187, 2), medium(188, 2), medium(101, 2)}}};
    }
    // The order of declaration matters: medien is built from the two sides and a callback that
    // counts in neu, and members are initialised in the order in which they are declared.
    t_WaermeuebertragerSxSx s1s2, s3s4;
    int neu = 0;
    TWaermeuebertragerMedien medien{s1s2, s3s4, [this] { ++neu; }};
};

TEST_F(WaermeuebertragerMedien, WaterTakes100AndEthyleneGlycolOffersItsConcentrations) {
    medien.setArrMedium(klassen());
    // Every medium once, the first occurrence winning.
    EXPECT_EQ(codes(medien.getArrMediumVereint()), (QList<int>{101, 187, 188}));
    EXPECT_EQ(s1s2.subMediumWert, 101);
    EXPECT_EQ(s1s2.konzentration, 100.0);
    EXPECT_EQ(medien.makeArrKonzentration(false), (TIntegerArray{100}));
    // Reading the list has already called the callback, so the checks that follow count from here.
    const int vorher = neu;
    // Index 1 of the united list is 187. The choice also sets the class to 2 and replaces the 100
    // of water, which this medium does not offer, by its first concentration, 20.
    medien.setSubMediumIndex(1, false, true, false);
    EXPECT_EQ(s1s2.subMediumWert, 187);
    EXPECT_EQ(s1s2.mediumWert, 2);
    EXPECT_EQ(s1s2.konzentration, 20.0);
    EXPECT_TRUE(medien.makeArrKonzentration(false).contains(34));
    EXPECT_EQ(neu, vorher + 1);
    EXPECT_EQ(medien.getAktuellesSubMedium(false).wert, 187);
    EXPECT_EQ(medien.getAktuellesMedium(false).wert, 2);
    // Choosing the same medium again changes nothing.
    medien.setSubMediumIndex(1, false, true, false);
    // The callback stays silent when the medium does not change, so code hanging on it does no
    // needless work.
    EXPECT_EQ(neu, vorher + 1);
    // The other side is untouched; propylene glycol offers its own list.
    EXPECT_EQ(s3s4.subMediumWert, 101);
    // Chooses by code and not by index, and for the side s3s4. The new medium brings the first
    // entry of its list, 25.
    medien.setSubMediumWert(MEDIUM_PROPYLENGLYKOL, true);
    EXPECT_EQ(medien.makeArrKonzentration(true), (TIntegerArray{25, 38, 47}));
    EXPECT_EQ(s3s4.konzentration, 25.0);
}

TEST_F(WaermeuebertragerMedien, AStoredMediumNoLongerOfferedFallsBackToTheFirst) {
    // The values are class, medium and concentration. 188 is on offer in klassen(), whereas 190
    // and its class 5 are not, so one side has to be kept and the other replaced.
    s1s2 = {2, 188, 38.0};
    s3s4 = {5, 190, 47.0};
    medien.setArrMedium(klassen());
    // Still offered: kept with its concentration.
    EXPECT_EQ(s1s2.subMediumWert, 188);
    EXPECT_EQ(s1s2.konzentration, 38.0);
    EXPECT_EQ(s1s2.mediumWert, 2);
    // Gone: the first medium of the united list and its first concentration.
    EXPECT_EQ(s3s4.subMediumWert, 101);
    EXPECT_EQ(s3s4.konzentration, 100.0);
    EXPECT_EQ(s3s4.mediumWert, 1);
    // An empty list changes nothing.
    TWaermeuebertragerMedien leer(s1s2, s3s4);
    // Without a medium there is nothing to fall back to, so the stored choice survives an engine
    // that gives no media. The current medium is then an empty entry with code 0.
    leer.setArrMedium({});
    EXPECT_EQ(s1s2.subMediumWert, 188);
    EXPECT_EQ(leer.getAktuellesSubMedium(false).wert, 0);
    EXPECT_EQ(leer.getAktuellesSubMedium(false).localized.translationID, -999);
}

TEST(WaermeuebertragerStoffdaten, InterpolatesBetweenTheRowsAroundTheTemperature) {
    // Builds a row whose properties each lie a fixed step above basis, so that two properties
    // mixed up in the interpolation give a wrong number. Epi stays 0, which the phase check
    // further down relies on.
    const auto zeile = [](const char* med, int konz, int temp, double basis) {
        t_QuiranWTStoffdaten z;
        z.Med = QLatin1String(med);
        z.Konz = konz;
        z.Temp = temp;
        z.Dich = basis;
        z.Wkap = basis + 1;
        z.Visk = basis + 2;
        z.Wlei = basis + 3;
        z.Epi = 0.0;
        z.Dru = basis + 5;
        z.Dida = basis + 6;
        return z;
    };
    // The rows of one medium and concentration stand together in rising temperature. The glycol
    // row in front shows that rows of another medium are left out of the search.
    const t_ArrQuiranWTStoffdaten tabelle{zeile("Ethylenglykol", 20, 90, 50), zeile("Wasser", 100, 80, 5),
                                          zeile("Wasser", 100, 90, 10), zeile("Wasser", 100, 100, 30)};
    struct Fall {
        int code;
        int konz;
        double t;
        double dich; // the other properties follow it, Epi stays 0
    } faelle[] = {
        {MEDIUM_WASSER, 100, 95.5, 10 + 0.55 * 20}, // f = (95.5 - 90) / 10
        {MEDIUM_WASSER, 100, 90.0, 10},
        {MEDIUM_WASSER, 100, -20.0, 5},  // below the first row: the first row
        {MEDIUM_WASSER, 100, 140.0, 30}, // above the last row: the last row
        {MEDIUM_WASSER, 0, 95.5, 0},     // no rows: zeros
        {MEDIUM_ETHYLENGLYKOL, 20, 10.0, 50},
        {MEDIUM_PROPYLENGLYKOL, 20, 90.0, 0},
        {999, 100, 90.0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code << ' ' << f.konz << ' ' << f.t);
        const t_QuiranWTStoffdaten p = interpoliereStoffdaten(tabelle, f.code, f.konz, f.t);
        // Without matching rows all properties are 0, so the steps between them must not be added
        // to the expectation.
        const double versatz = f.dich == 0 ? 0 : 1;
        EXPECT_NEAR(p.Dich, f.dich, 1e-12);
        EXPECT_NEAR(p.Wkap, f.dich + versatz, 1e-12);
        EXPECT_NEAR(p.Visk, f.dich + 2 * versatz, 1e-12);
        EXPECT_NEAR(p.Wlei, f.dich + 3 * versatz, 1e-12);
        EXPECT_EQ(p.Epi, 0.0);
        EXPECT_NEAR(p.Dru, f.dich + 5 * versatz, 1e-12);
        EXPECT_NEAR(p.Dida, f.dich + 6 * versatz, 1e-12);
    }
    // A side's properties: at its mean temperature, the viscosity the mean of inlet and outlet.
    t_WaermeuebertragerSxSx s1s2{1, MEDIUM_WASSER, 99.6, 100.0, 80.0}, s3s4;
    berechneStoffwerte(tabelle, false, s1s2, s3s4);
    // The mean of 100 and 80 is 90, where Dich is 10. The viscosity is 32 at 100 and 7 at 80,
    // which gives 19.5; read at the mean temperature it would be 12.
    EXPECT_NEAR(s1s2.eRho, 10.0, 1e-12);
    EXPECT_NEAR(s1s2.eEta, (32.0 + 7.0) / 2.0, 1e-12);
    EXPECT_EQ(ermittlePhase(interpoliereStoffdaten(tabelle, MEDIUM_WASSER, 100, 90), false, s1s2, s3s4),
              u'F');
    t_QuiranWTStoffdaten dampf;
    dampf.Epi = 2000.0;
    // An Epi above 0 leads away from 'F'. The side that goes from 100 to 80 then gives 'K', and
    // the other side, whose values are still the defaults, gives 'V'.
    EXPECT_EQ(ermittlePhase(dampf, false, s1s2, s3s4), u'K');
    EXPECT_EQ(ermittlePhase(dampf, true, s1s2, s3s4), u'V');
}

TEST(WaermeuebertragerErgebnis, ReadsTheReplyAndDerivesTheAreas) {
    const QByteArray ids = ergebnisMemberIds();
    // Each number is closed by a ';', the last one too, so the count of ';' is the count of
    // members.
    EXPECT_EQ(ids.count(';'), 53);
    const auto antwort = [](const std::map<int, QByteArray>& werte) { return einheitAntwort(werte, "0"); };
    // The required area is the whole area times required over clean k-value: 10 * 4000 / 5000 = 8.
    // The surplus is the rest in percent of it: (10 - 8) / 8 = 25 %. If either k-value is 0, both
    // results are 0 and nothing is divided by zero.
    struct Fall {
        const char* name;
        double kReq, kClean, flaeche, erwartetReq, erwartetUeberschuss;
    } faelle[] = {
        {"4000 of 5000 W/m2K on 10 m2", 4000, 5000, 10, 8, 25},
        {"no clean value", 4000, 0, 10, 0, 0},
        {"no required value", 0, 5000, 10, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const t_WaermeuebertragerResult r =
            uebernehmeErgebnisdaten(ids, antwort({{1810, QByteArray::number(f.kReq)},
                                                  {1811, QByteArray::number(f.kClean)},
                                                  {1803, QByteArray::number(f.flaeche)}}));
        EXPECT_NEAR(r.HeatTransferWholeArea, f.flaeche, 1e-12);
        EXPECT_NEAR(r.HeatTransferAreaReq, f.erwartetReq, 1e-12);
        EXPECT_NEAR(r.HeatTransferAreaSurplus, f.erwartetUeberschuss, 1e-9);
    }
    // Conversions and 8-bit texts.
    const t_WaermeuebertragerResult r = uebernehmeErgebnisdaten(ids, antwort({{2004, "353.15"},
                                                                              {2205, "318.15"},
                                                                              {2002, "0.001"},
                                                                              {2007, "12000"},
                                                                              {1804, "500000"},
                                                                              {2018, "0.000355"},
                                                                              {2015, "4190.1"},
                                                                              {2216, "0.663"},
                                                                              {708, "300000"},
                                                                              {700, "Ethylenglykol 34 %"},
                                                                              {2900, "St\xe4hle"},
                                                                              {1801, "2"},
                                                                              {1800, "60"}}));
    // Temperatures lose 273.15, flows are multiplied by 3600, pressures and power are divided by
    // 1000 and the viscosity is multiplied by 1000: 0.000355 becomes 0.355.
    EXPECT_NEAR(r.Pri_TempIn, 80.0, 1e-9);
    EXPECT_NEAR(r.Sek_TempOutCalc, 45.0, 1e-9);
    EXPECT_NEAR(r.Pri_Volumeflow, 3.6, 1e-12);
    EXPECT_NEAR(r.Pri_Pd, 12.0, 1e-12);
    EXPECT_NEAR(r.HeatDutyReq, 500.0, 1e-12);
    EXPECT_NEAR(r.Pri_ViscosityOutlet, 0.355, 1e-12);
    // The heat capacity stays in J/(kg K); the conductivity goes from W/(m K) to kJ/(m h K).
    EXPECT_NEAR(r.Pri_HeatcapacityMiddle, 4190.1, 1e-9);
    EXPECT_NEAR(r.Sek_HeatconductivityMiddle, 0.663 * 3.6, 1e-12);
    EXPECT_NEAR(r.Pri_PressureIn, 300.0, 1e-12);
    EXPECT_EQ(r.Pri_MediaNameSystem, QStringLiteral("Ethylenglykol 34 %"));
    // The byte 0xe4 is an ä in Windows-1252. Read as UTF-8 it would be invalid and the name would
    // be spoilt.
    EXPECT_EQ(r.FrameMatName, QStringLiteral("Stähle"));
    EXPECT_EQ(r.FrameParCount, 2);
    EXPECT_EQ(r.PlateAmount, QStringLiteral("60"));

    // Cooling: the engine's warm side (its 700/2000 members) lands in the Sek_ fields.
    t_WaermeuebertragerResult k = r;
    // The exchange works in place, so it is done on a copy; r stays as the record to compare with.
    // Values that belong to no side, such as the power, keep their place.
    tauscheSeitenBeiKuehlung(k);
    EXPECT_NEAR(k.Sek_TempIn, 80.0, 1e-9);
    EXPECT_NEAR(k.Pri_TempOutCalc, 45.0, 1e-9);
    EXPECT_EQ(k.Sek_MediaNameSystem, QStringLiteral("Ethylenglykol 34 %"));
    EXPECT_NEAR(k.Sek_Pd, 12.0, 1e-12);
    EXPECT_EQ(k.HeatDutyReq, r.HeatDutyReq);
    EXPECT_EQ(k.FrameParCount, 2);

    // A reply shorter than the ids: the rest stays 0 or empty.
    const t_WaermeuebertragerResult kurz = uebernehmeErgebnisdaten(ids, "3||BX 1 H");
    EXPECT_EQ(kurz.FrameParCount, 3);
    EXPECT_EQ(kurz.PlateCombName, QStringLiteral("BX 1 H"));
    EXPECT_EQ(kurz.FrameSerCount, 0);
    EXPECT_TRUE(kurz.PheStdName.isEmpty());
    EXPECT_EQ(kurz.PheCheckPressureCalc, 0.0);
    // The conversion from kelvin must not touch a value that was not sent, or a missing
    // temperature would show as -273.15.
    EXPECT_EQ(kurz.Pri_TempIn, 0.0);
}

// The engine is asked for its members in one fixed order, and in cooling every value of one side changes
// places with the same value of the other side, and nothing else moves.
TEST(WaermeuebertragerErgebnis, AsksTheMembersInTheirOrderAndCoolingExchangesEverySideValue) {
    // The reply carries no member numbers and is matched by position. A member added, removed or
    // moved here must therefore change in the reading of the reply as well.
    EXPECT_EQ(ergebnisMemberIds(),
              QByteArray("1801;1504;1802;1800;1803;2000;2001;2200;2201;700;704;708;2004;2005;2003;2002;2007;"
                         "2015;2014;2016;2018;900;904;908;2204;2205;2203;2202;2207;2215;2214;2216;2218;1804;"
                         "1810;1807;1805;1811;1806;1808;1809;719;103;2800;104;108;110;2900;116;117;118;119;"
                         "120;"));
    // Every member answers with its own id, so that no two fields hold the same value.
    const QByteArray ids = ergebnisMemberIds();
    QList<QByteArray> werte = ids.split(';');
    // The ';' at the end of the ids makes split return one empty piece too many; it has to go so
    // that ids and values pair up.
    werte.removeLast();
    const t_WaermeuebertragerResult r = uebernehmeErgebnisdaten(ids, werte.join("||"));
    t_WaermeuebertragerResult k = r;
    tauscheSeitenBeiKuehlung(k);
    using R = t_WaermeuebertragerResult;
    // Pointers to members let one loop check all pairs of a type. A side value added to the record
    // needs its pair here: if it is exchanged but not listed, the final comparison fails; if it is
    // neither, nothing notices.
    const std::pair<int R::*, int R::*> ganze[] = {{&R::Pri_Passcount, &R::Sek_PassCount},
                                                   {&R::Pri_GapCount, &R::Sek_GapCount}};
    const std::pair<double R::*, double R::*> zahlen[] = {
        {&R::Pri_MediaConc, &R::Sek_MediaConc},
        {&R::Pri_PressureIn, &R::Sek_PressureIn},
        {&R::Pri_TempIn, &R::Sek_TempIn},
        {&R::Pri_TempOutCalc, &R::Sek_TempOutCalc},
        {&R::Pri_Massflow, &R::Sek_Massflow},
        {&R::Pri_Volumeflow, &R::Sek_Volumeflow},
        {&R::Pri_Pd, &R::Sek_Pd},
        {&R::Pri_HeatcapacityMiddle, &R::Sek_HeatcapacityMiddle},
        {&R::Pri_DensityMiddle, &R::Sek_DensityMiddle},
        {&R::Pri_HeatconductivityMiddle, &R::Sek_HeatconductivityMiddle},
        {&R::Pri_ViscosityOutlet, &R::Sek_ViscosityOutlet}};
    t_WaermeuebertragerResult zurueck = k;
    for (const auto& [pri, sek] : ganze) {
        // Equal values on both sides would hide a missing exchange, so they have to differ first.
        EXPECT_NE(r.*pri, r.*sek);
        EXPECT_EQ(k.*pri, r.*sek);
        EXPECT_EQ(k.*sek, r.*pri);
        // zurueck undoes the exchange pair by pair, independently of tauscheSeitenBeiKuehlung, for
        // the comparison at the end.
        std::swap(zurueck.*pri, zurueck.*sek);
    }
    for (const auto& [pri, sek] : zahlen) {
        EXPECT_NE(r.*pri, r.*sek);
        EXPECT_EQ(k.*pri, r.*sek);
        EXPECT_EQ(k.*sek, r.*pri);
        std::swap(zurueck.*pri, zurueck.*sek);
    }
    EXPECT_EQ(k.Pri_MediaNameSystem, QStringLiteral("900"));
    EXPECT_EQ(k.Sek_MediaNameSystem, QStringLiteral("700"));
    std::swap(zurueck.Pri_MediaNameSystem, zurueck.Sek_MediaNameSystem);
    // With the side values put back, the record is the one read: nothing else moved.
    EXPECT_EQ(zurueck, r);
}

TEST(WaermeuebertragerListe, EngineListsAreDecodedFromWindows1252) {
    const auto liste = zerlegeHalvixListe("1;W\xe4ssrige L\xf6sungen||x||7;");
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste.at(0).id, 1);
    EXPECT_EQ(liste.at(0).name, QStringLiteral("Wässrige Lösungen"));
    // An entry without ';' is not dropped: it stays in the list with id 0 and no name. The entry
    // "7;" keeps its id with an empty name.
    EXPECT_EQ(liste.at(1).id, 0);
    EXPECT_TRUE(liste.at(1).name.isEmpty());
    EXPECT_EQ(liste.at(2).id, 7);
    EXPECT_TRUE(istAusgeschlosseneKlasse(QStringLiteral("SAE öle")));
    EXPECT_TRUE(istAusgeschlosseneKlasse(QStringLiteral("Alte Medien")));
    EXPECT_FALSE(istAusgeschlosseneKlasse(QStringLiteral("Wasser")));
    // For a code without a text of its own the name decides. " Wasser" is recognised in spite of
    // its leading blank; "Sole" is passed on as the engine named it.
    EXPECT_EQ(mediumText(999, QStringLiteral(" Wasser")).translationID, 1028);
    EXPECT_EQ(mediumText(999, QStringLiteral("Sole")).translationDescription, QStringLiteral("Sole"));
}

} // namespace

// ---- Plate and gasket options -----------------------------------------------------------------------

namespace {

const QString PLATTEN_XML = QStringLiteral(
    "<waermeuebertrager><platten><plateFamilyID>4</plateFamilyID><plateMaterialID>2</plateMaterialID>"
    "<plateThicknessID>x</plateThicknessID><plateGroupID>7</plateGroupID><plate1ID>31</plate1ID>"
    "<plate2ID>32</plate2ID><gasketFixingID>9</gasketFixingID></platten></waermeuebertrager>");

TEST_F(WaermeuebertragerErsatz, ANewProjectSendsZeroForEveryPlateOption) {
    antwort("SetValuesToPheUnitMemberRef", "");
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    // An empty text together with true stands for a new project, so no stored option exists and
    // all eleven members go out as 0 in their fixed order.
    auto p = TWaermeuebertragerPlatten::loadXML(tools, &s, QString(), true, WAERMEUEBERTRAGER);
    EXPECT_TRUE(p->sendeAuswahl());
    EXPECT_TRUE(konsoleEnthaelt(QStringLiteral("SetDataToPheUnitMemberRef succeeded. String:\r\n"
                                               "1712;0||1705;0||1707;0||1708;0||1709;0||1710;0||1711;0||"
                                               "1713;0||1714;0||1715;0||1706;0")))
        << konsole().toStdString();
}

TEST_F(WaermeuebertragerErsatz, StoredPlateOptionsAreSentAndAPlateNoLongerOfferedIsDropped) {
    antwort("SetValuesToPheUnitMemberRef", "");
    antwort("GetAppPropertyTypeItemList:11", "30;P30||32;P32");
    antwort("GetAppPropertyTypeItemList:7", "5;G5||7;G7");
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    auto p = TWaermeuebertragerPlatten::loadXML(tools, &s, PLATTEN_XML, false, WAERMEUEBERTRAGER);
    // Shows which stored id goes where: family 4 in 1712, group 7 in 1705, the plates 31 and 32 in
    // 1707 and 1708, material 2 in 1709 and gasket fixing 9 in 1714. The lists have not been read
    // yet, so plate 31 is still sent.
    EXPECT_EQ(p->auswahlText(), QByteArray("1712;4||1705;7||1707;31||1708;32||1709;2||1710;0||1711;0||"
                                           "1713;0||1714;9||1715;0||1706;0"));
    // Writing the options and reading them back must give the same text to send.
    EXPECT_EQ(TWaermeuebertragerPlatten::loadXML(tools, &s, p->createXML(), false, WAERMEUEBERTRAGER)
                  ->auswahlText(),
              p->auswahlText());

    // Only the plates are read without runFirst; the other lists the engine does not answer stay empty.
    EXPECT_TRUE(p->ladeListen(false));
    EXPECT_EQ(aufrufe("GetAppPropertyTypeItemList:7"), 0);
    // An entry with id 0 is put in front of the engine's plates, so indexes are one higher than in
    // the reply: 32 is its second plate and has index 2.
    EXPECT_EQ(p->getListPlate(), (t_ArrWaermeuebertragerPlateType{
                                     {0, QStringLiteral("<not setted>")}, {30, "P30"}, {32, "P32"}}));
    EXPECT_EQ(p->getSelectedIndexPlate1(), 0);
    EXPECT_EQ(p->getSelectedIndexPlate2(), 2);
    EXPECT_TRUE(p->createXML().contains(QStringLiteral("<plate1ID>0</plate1ID>")));
    // The plate that went is named once, with what now stands in its place; the one still offered is not.
    EXPECT_TRUE(p->hatGewaehltePlatte());
    EXPECT_EQ(
        p->nimmVerworfeneWahl(),
        QStringList{QStringLiteral("Platte 1 Nr. 31 → keine Vorgabe, die Berechnung wählt die Platte")});
    // Taking the message also clears it. Reading the list again brings no new one, because the
    // stored id is 0 by now.
    EXPECT_TRUE(p->nimmVerworfeneWahl().isEmpty());
    EXPECT_TRUE(p->ladeListen(false));
    EXPECT_TRUE(p->nimmVerworfeneWahl().isEmpty());

    p->loadHalvixValues(true);
    EXPECT_EQ(aufrufe("GetAppPropertyTypeItemList:7"), 1);
    EXPECT_EQ(p->getSelectedIndexPlateGroup(), 2);
    EXPECT_TRUE(p->getListGasketFixing().isEmpty());
    // False, because the engine leaves some of the lists unanswered; those that were answered are
    // taken over all the same.
    EXPECT_FALSE(p->ladeListen(true));
    // The stored id stays while its list is empty.
    EXPECT_EQ(p->getSelectedIndexGasketFixing(), 0);
    EXPECT_TRUE(p->auswahlText().contains("1714;9"));
}

TEST_F(WaermeuebertragerErsatz, AChoiceOutsideItsListTakesTheFirstEntry) {
    antwort("GetAppPropertyTypeItemList:7", "5;G5||7;G7");
    TWaermeuebertragerSchnittstelle s(tools);
    ASSERT_TRUE(s.loadHalvixLibrary());
    auto p = TWaermeuebertragerPlatten::loadXML(tools, &s, PLATTEN_XML, false, WAERMEUEBERTRAGER);
    // Before the lists are read there is nothing to choose from.
    p->setSelectedIndexPlateGroup(1);
    EXPECT_TRUE(p->auswahlText().contains("1705;0"));
    p->ladeListen(true);
    struct Fall {
        int index;
        const char* gesendet;
    };
    // The list holds 0, 5 and 7, so the valid indexes are 0 to 2. The rows alternate between a
    // valid index and one outside, so that a choice simply left unchanged would show as the
    // previous id and not as 0.
    for (const Fall& f : {Fall{2, "1705;7"}, Fall{-1, "1705;0"}, Fall{1, "1705;5"}, Fall{3, "1705;0"}}) {
        p->setSelectedIndexPlateGroup(f.index);
        EXPECT_TRUE(p->auswahlText().contains(f.gesendet)) << f.index;
    }
}

} // namespace
