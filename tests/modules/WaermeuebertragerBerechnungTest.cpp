// The heat-exchanger manager on a stand-in engine that counts its calls, and end to end on the engine the
// build made with the sample product database.

#include "HalvixErsatzSteuerung.h"
#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/LocaleWahl.h"
#include "common/PelmTestSupport.h"

#include "database/quiranPelm.h"
#include "foundation/QuiranMotorordner.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/Vizuruz_Converter.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "modules/WaermeuebertragerMeldungen.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranTextausgabe.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QToolButton>

#include <map>

namespace {

// The products of the sample list as the stand-in's units name them, in unit order.
constexpr const char* EINHEITEN = "BX1-10 / 10 Pl.||BX2-40 / 40 Pl.||BX3-100 / 100 Pl.";
// Runs parallel to EINHEITEN: the article number at index i belongs to the unit name at index i.
// Tests compare whole lists against it, so a reordering on one side has to be made on the other.
const QStringList ARTNR_DER_EINHEITEN{QStringLiteral("8901005"), QStringLiteral("8904005"),
                                      QStringLiteral("8910005")};

// A unit of the given duty (kW), 2 in parallel and 1 in series.
QByteArray einheitMitLeistung(const char* name, int kW) {
    // The answer carries text, and the duty travels in watts: 40 kW goes out as "40000" under 1804
    // and is read back by the tests as HeatDutyReq 40.0. The plate count under 1800 stays at 40
    // whatever the name says.
    return einheitAntwort({{103, name},
                           {1804, QByteArray::number(kW * 1000)},
                           {1801, "2"},
                           {1802, "1"},
                           {1800, "40"},
                           {104, "1"}});
}

// The base of the fixtures below. The part's manager belongs to tools, while the loaded engine
// library is reached through static functions and so is shared by the managers of the process.
// That is why both ends of a test put the library back into the unloaded state.
class WaermeuebertragerManager : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        // A static call, made before a manager exists: a library that an earlier test left loaded
        // would otherwise serve this one, although this test may point appPath at a different
        // engine.
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    }
    void TearDown() override {
        // Managers close their connections while the library is still loaded.
        tools->inputWaermeuebertrager.reset();
        // Has to follow the reset above. With the library gone first, the manager's destructor
        // would have nothing left to send its closing calls to.
        TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
        ModulTest::TearDown();
    }

    // Asks tools afresh on each call. Both builders below replace the manager that tools owns, so
    // a pointer kept from before such a call must not be used after it.
    TWaermeuebertragerBerechnung* manager() const { return tools->getWaermeuebertrager(); }
    TWaermeuebertragerBerechnung* wtAusVorlage() {
        ausVorlage(WAERMEUEBERTRAGER);
        return manager();
    }
    // The manager built from a stored part's content, as a project opens it.
    TWaermeuebertragerBerechnung* wtAusInhalt(const QString& inhalt) {
        // The explicit reset matters: a plain assignment would construct the new manager first and
        // destroy the old one afterwards, so both would exist for a moment. This way the old one
        // has closed its connection before the new one is built.
        tools->inputWaermeuebertrager.reset();
        tools->inputWaermeuebertrager = std::make_unique<TWaermeuebertragerBerechnung>(tools, false, inhalt);
        return manager();
    }
    static QString inhalt(TWaermeuebertragerBerechnung& m) {
        // Strips the part's own tag from the XML and leaves just what stands inside it. That is
        // the form wtAusInhalt takes, so the two together make a save and reopen without a project
        // file.
        return TVizuruz::contentOfXmlTag(XmlBereich::waermeuebertrager, m.createXML(), false);
    }
    bool konsoleEnthaelt(const QString& text) const {
        // A substring search over the lines gathered so far; the second value of each pair is not
        // looked at. Lines from an earlier step count as well, so a test that asks about one step
        // clears the console before it.
        for (const auto& [zeile, rechts] : umgebung.konsole)
            if (zeile.contains(text))
                return true;
        return false;
    }
};

// The stand-in engine in the engine folder of a program folder that shares the build's data.
class WaermeuebertragerErsatz : public WaermeuebertragerManager {
protected:
    void SetUp() override {
        WaermeuebertragerManager::SetUp();
        ASSERT_TRUE(programm.isValid());
        const QString bin = programm.path() + QStringLiteral("/bin/");
        ASSERT_TRUE(QDir().mkpath(programm.path() + QStringLiteral("/share")));
        ASSERT_TRUE(QFile::link(QStringLiteral(QUIRAN_PROGRAMMORDNER "/../share/quiran"),
                                programm.path() + QStringLiteral("/share/quiran")));
        // The folder comes from the same function the program uses for its engine path, so the
        // test follows along if that layout changes.
        const QString ordner = motorPfade(bin).ordner;
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HALVIX_ERSATZ_DATEI), ordner + HALVIX_BIBLIOTHEK));
        tools->appPath = bin;
        // The control opens the very file the program will load from appPath. Within one process
        // both then share one instance of the library, and with it the answers and counters; a
        // second copy under another path would keep its own. A fatal failure inside lade would
        // leave just that function, hence the macro around it.
        ASSERT_NO_FATAL_FAILURE(steuerung.lade(ordner + HALVIX_BIBLIOTHEK));
        // An empty text is a call that succeeds and has nothing to tell. A null pointer in its
        // place makes the call fail, which the failure tests below use.
        for (const char* leer : {"DisonnectToPheUnit", "CloseSession", "SetValuesToPheUnitMemberRef",
                                 "CalculatePheUnit", "GetMessageList"})
            antwort(leer, "");
        antwort("ConnectToPheUnit", "ERSATZ;1");
        // The class list names the classes 1 and 2, and the media are then asked for per class.
        // The part after the colon is the argument an answer belongs to, so a class added here
        // needs a GetMediaListToClass answer of its own.
        antwort("GetMediaClassList", "1;Wasser||2;Glykole");
        antwort("GetMediaListToClass:1", "101;Wasser");
        antwort("GetMediaListToClass:2", "187;Ethylenglykol||188;Propylenglykol");
        einheiten(EINHEITEN, {10, 40, 100});
    }
    // The reverse of SetUp. The base class destroys the manager and lets go of the library while
    // the control still holds it, so the closing calls are still answered; the control unloads
    // last.
    void TearDown() override {
        WaermeuebertragerManager::TearDown();
        steuerung.entlade();
    }

    // The units the next calculations give, each with its duty (kW); the current unit is the first.
    void einheiten(const char* namen, const QList<int>& kW) {
        // The list answer is passed on as it stands, then taken apart to give each unit its data.
        // Splitting at a single '|' turns "A||B" into "A", "" and "B", and dropping the empty
        // pieces leaves the names in unit order.
        antwort("GetResultUnitListMemberRef", namen);
        const QList<QByteArray> n = QByteArray(namen).split('|');
        QList<QByteArray> nur;
        for (const QByteArray& x : n)
            if (!x.isEmpty())
                nur << x;
        // The number of duties decides how many unit answers are set, not the number of names.
        // With two names and three duties the third unit gets an empty name; with fewer duties
        // than before, the answers of the higher indexes stay as they were.
        for (int i = 0; i < kW.size(); ++i) {
            const QByteArray e = einheitMitLeistung(nur.value(i).constData(), kW.at(i));
            antwort(("GetResultUnitDataMemberRef:" + QByteArray::number(i)).constData(), e.constData());
            if (i == 0)
                antwort("GetValuesPheUnitMemberRef", e.constData());
        }
    }
    void antwort(const char* funktion, const char* text) const { steuerung.antwort(funktion, text); }
    // The counter runs on through a test, over several managers too. A test with more than one
    // case therefore takes the value beforehand and compares the difference.
    int aufrufe(const char* name) const { return steuerung.aufrufe(name); }
    // Builds a new manager from the template at each call, which destroys the previous one and its
    // result. The check is an EXPECT because a fatal ASSERT cannot stand in a function that
    // returns a value.
    TWaermeuebertragerBerechnung* bereit() {
        TWaermeuebertragerBerechnung* m = wtAusVorlage();
        EXPECT_TRUE(m->bereiteVor());
        return m;
    }
    static QStringList artNr(const t_ArrWaermeuebertragerQuiranProdukt& produkte) {
        QStringList r;
        for (const auto& p : produkte)
            r << p.produkt.ArtNr;
        return r;
    }

    // Members are destroyed in reverse order, so the control goes before the folder that contains
    // its library file.
    QTemporaryDir programm;
    THalvixErsatzSteuerung steuerung;
};

// The manager compares what it would send with what it last calculated. Three calls of
// berechneLoesung with equal engine inputs cost one calculation, and the product chosen in between
// survives them.
TEST_F(WaermeuebertragerErsatz, UnchangedInputsCostNoCalculationAndKeepTheChoice) {
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden());
    EXPECT_EQ(artNr(m->getErgebnisQuiranList()), ARTNR_DER_EINHEITEN);
    m->setIndexAktuell(1);
    m->setIndexGewaehlt(m->getIndexAktuell());
    // Index 1 is the second unit, set up with 40 kW. The duty shows that the result follows the
    // index and is not simply the engine's current unit, which has 10 kW.
    EXPECT_EQ(m->getErgebnis().HeatDutyReq, 40.0);

    // The result page entered again, then a change of the expert mode only.
    m->berechneLoesung();
    // The expert mode is a setting of the part that the engine never receives, so toggling it must
    // neither calculate nor reset the choice.
    m->getEingabe()->setExpertenmodus(!m->getEingabe()->getExpertenmodus());
    m->berechneLoesung();
    EXPECT_EQ(aufrufe("CalculatePheUnit"), 1);
    EXPECT_EQ(m->getIndexGewaehlt(true), 1);
    EXPECT_EQ(m->getErgebnis().HeatDutyReq, 40.0);

    // A changed duty calculates again and starts on the first product.
    m->getEingabe()->setLeistung(m->getEingabe()->getLeistung() + 10.0, false);
    m->berechneLoesung();
    EXPECT_EQ(aufrufe("CalculatePheUnit"), 2);
    // Products of a new calculation need not match the old ones position by position, so an index
    // from before would point at something arbitrary. Both indexes return to 0.
    EXPECT_EQ(m->getIndexGewaehlt(false), 0);
    EXPECT_EQ(m->getIndexAktuell(), 0);
}

// The same two streams in heating and in cooling give the engine the same input; a result read in one
// mode is not shown in the other, where its sides would stand in each other's columns.
TEST_F(WaermeuebertragerErsatz, ASwitchToCoolingWithTheSameStreamsShowsEachSideInItsOwnColumn) {
    TWaermeuebertragerBerechnung* m = bereit();
    // The engine's warm side enters at 80 °C, its cold side at 50 °C.
    const QByteArray e = einheitAntwort(
        {{103, "BX1-10 / 10 Pl."}, {1804, "10000"}, {104, "1"}, {2004, "353.15"}, {2204, "323.15"}});
    // The same unit is answered on two ways: as the engine's current unit and as unit 0 of the
    // result list. Both are replaced, so the values do not depend on which one the manager reads.
    for (const char* f : {"GetValuesPheUnitMemberRef", "GetResultUnitDataMemberRef:0"})
        antwort(f, e.constData());
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden());
    // The engine works in kelvin: 353.15 - 273.15 = 80 °C. In heating the warm side is the primary
    // one. The tolerance allows for the rounding of that subtraction.
    EXPECT_NEAR(m->getErgebnis().Pri_TempIn, 80.0, 1e-9);
    m->getEingabe()->setTemperaturSystem(tsKuehlung);
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden());
    // Now the cold side is primary: 323.15 - 273.15 = 50 °C, and the 80 °C move to the secondary
    // column. Had the earlier result been kept because the engine's inputs are equal, 80 would
    // still stand here.
    EXPECT_NEAR(m->getErgebnis().Pri_TempIn, 50.0, 1e-9);
    EXPECT_NEAR(m->getErgebnis().Sek_TempIn, 80.0, 1e-9);
    EXPECT_NEAR(m->berechneAusgabedaten(false).sekEintritt, 80.0, 1e-9);
}

TEST_F(WaermeuebertragerErsatz, AFailedSendOrCalculationIsTriedAgain) {
    struct Fall {
        // The call that fails, and how often CalculatePheUnit is reached in that attempt. A failed
        // send ends the attempt before the calculation, giving 0; a failing calculation has itself
        // been called, giving 1.
        const char* aufruf;
        int rechnungenImFehlschlag;
    } faelle[] = {{"SetValuesToPheUnitMemberRef", 0}, {"CalculatePheUnit", 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufruf);
        antwort(f.aufruf, nullptr);
        TWaermeuebertragerBerechnung* m = bereit();
        // The second case starts with the calls of the first already counted.
        const int vorher = aufrufe("CalculatePheUnit");
        m->berechneLoesung();
        EXPECT_FALSE(m->isErgebnisVorhanden());
        EXPECT_EQ(aufrufe("CalculatePheUnit") - vorher, f.rechnungenImFehlschlag);
        // Values the engine refused are not calculated with: the result would be of other inputs.
        EXPECT_EQ(m->getSettingDataSucceeded(), f.rechnungenImFehlschlag > 0);

        antwort(f.aufruf, "");
        // The inputs are the same as in the failed attempt. It calculates nevertheless, since a
        // failed attempt must not be remembered as the calculated state; otherwise the user would
        // have to change a value to get a result at all.
        m->berechneLoesung();
        EXPECT_TRUE(m->isErgebnisVorhanden());
        EXPECT_EQ(aufrufe("CalculatePheUnit") - vorher, f.rechnungenImFehlschlag + 1);
        // After the success the inputs do count as calculated: the total stays at 1 for the failed
        // send and at 2 for the failed calculation.
        m->berechneLoesung();
        EXPECT_EQ(aufrufe("CalculatePheUnit") - vorher, f.rechnungenImFehlschlag + 1);
    }
}

TEST_F(WaermeuebertragerErsatz, UnitsWithoutMatchingProductsAreNoResult) {
    // Both names are readable, but the first is in no product and the second lacks the plate count
    // that the sample units carry after the slash. Neither may be matched to something similar.
    einheiten("BX9-11 / 4 Pl.||BX2-40", {10, 40});
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    EXPECT_FALSE(m->isErgebnisVorhanden());
    EXPECT_TRUE(m->getErgebnisQuiranList().isEmpty());
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    // Without a product the output record is the default one, so no figures of an unmatched unit
    // reach a document.
    EXPECT_EQ(m->berechneAusgabedaten(false), t_Ausgabe_Waermeuebertrager());
}

// An engine that calculated but lists its units in no form they can be read from gives no result and
// says so; units it names that match no product give no result without a reason of their own.
TEST_F(WaermeuebertragerErsatz, AUnitListThatCannotBeReadSaysSo) {
    const QString UNLESBAR = QStringLiteral(
        "Die Antwort der Rechenbibliothek auf GetResultUnitListMemberRef konnte nicht gelesen werden.");
    // One entry has 17 characters, so 300 of them make 5100. The console check further down
    // compares the first 4000 of these.
    const QByteArray ueberlang = QByteArray("BX1-10 / 10 Pl.||").repeated(300);
    const struct {
        const char* fall;
        QByteArray antwort;
        // A flag of its own, because a null QByteArray still hands out a pointer to an empty
        // string. An empty answer and a failing call could not be told apart by the data alone.
        bool ohne = false; // the call fails
        // The expected wording. Left empty, it means that no alert at all may appear.
        QString grund;
    } faelle[] = {
        {"empty", "", false, UNLESBAR},
        {"blanks", "      ", false, UNLESBAR},
        {"random", "q#7\x01\xfe%k!/~^Zw", false, UNLESBAR},
        {"random with a slash", "a?b/c*d", false, UNLESBAR},
        {"numbers only", "1234567890", false, UNLESBAR},
        {"numbers with a slash", "12/34||56/78", false, UNLESBAR},
        {"separators only", "||||||", false, UNLESBAR},
        {"one name and garbage", "BX1-10 / 10 Pl.||%%%", false, UNLESBAR},
        {"longer than its buffer", ueberlang, false, UNLESBAR},
        {"the call fails",
         {},
         true,
         QStringLiteral("Die Rechenbibliothek antwortet nicht auf GetResultUnitListMemberRef.")},
        {"a unit no product matches", "XY9-99/Z", false, QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        antwort("GetResultUnitListMemberRef", f.ohne ? nullptr : f.antwort.constData());
        TWaermeuebertragerBerechnung* m = bereit();
        m->berechneLoesung();
        EXPECT_FALSE(m->isErgebnisVorhanden());
        EXPECT_TRUE(m->getErgebnisQuiranList().isEmpty());
        // The empty reason needs its own branch: every text contains the empty string, so the
        // check with contains would pass for whatever alert came up.
        if (f.grund.isEmpty()) {
            EXPECT_FALSE(m->isAlertMessage()) << m->getAlertMessage().toStdString();
        } else {
            EXPECT_TRUE(m->isAlertMessage());
            EXPECT_TRUE(m->getAlertMessage().contains(f.grund)) << m->getAlertMessage().toStdString();
            // The message quotes no more than the start of the answer, whose whole goes to the console.
            EXPECT_LE(m->getAlertMessage().size(), f.grund.size() + 30 + HALVIX_AUSZUG_ZEICHEN)
                << m->getAlertMessage().toStdString();
        }
    }
    // The start of an answer too long for its buffer, cut where the message quotes no more.
    antwort("GetResultUnitListMemberRef", ueberlang.constData());
    TWaermeuebertragerBerechnung* lang = bereit();
    lang->berechneLoesung();
    // Two whole entries of 17 characters and the 6 of "BX1-10" give 40 characters, after which the
    // ellipsis marks the cut.
    EXPECT_EQ(lang->getAlertMessage(), UNLESBAR + QStringLiteral(" Sie beginnt mit „BX1-10 / 10 Pl.||BX1-10 "
                                                                 "/ 10 Pl.||BX1-10…“."));
    EXPECT_TRUE(konsoleEnthaelt(QString::fromLatin1(ueberlang.left(4000))));
    // A readable list afterwards is calculated again and taken.
    einheiten(EINHEITEN, {10, 40, 100});
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    EXPECT_TRUE(m->isErgebnisVorhanden());
    EXPECT_FALSE(m->isAlertMessage());
}

// Connection and media belong to the manager, not to the loaded library: preparing one manager
// repeatedly costs nothing more, and a new manager starts from the beginning.
TEST_F(WaermeuebertragerErsatz, ThePreparationConnectsAndLoadsTheMediaOncePerManager) {
    TWaermeuebertragerBerechnung* a = bereit();
    EXPECT_TRUE(a->bereiteVor());
    // The free function prepares the manager held by tools, which is the one behind a. This third
    // preparation finds the work done, so each count stays at 1.
    EXPECT_TRUE(bereiteWaermeuebertragerVor(tools));
    EXPECT_EQ(aufrufe("ConnectToPheUnit"), 1);
    EXPECT_EQ(aufrufe("GetMediaClassList"), 1);
    EXPECT_FALSE(a->getEingabe()->medien().getArrMedium().isEmpty());

    // Project B replaces A: A's connection closes, B connects and calculates.
    TWaermeuebertragerBerechnung* b = wtAusVorlage();
    // Replacing the manager destroyed A, and its destructor closed the session. From here on the
    // pointer a is invalid.
    EXPECT_EQ(aufrufe("CloseSession"), 1);
    EXPECT_TRUE(b->getSchnittstelle()->getStConnect().isEmpty());
    EXPECT_TRUE(bereiteWaermeuebertragerVor(tools));
    EXPECT_EQ(aufrufe("ConnectToPheUnit"), 2);
    // The media are loaded again for B, since A's list went away together with A's inputs.
    EXPECT_EQ(aufrufe("GetMediaClassList"), 2);
    b->berechneLoesung();
    EXPECT_TRUE(b->isErgebnisVorhanden());

    // No part, nothing to prepare.
    tools->inputWaermeuebertrager.reset();
    // With no manager there is nothing that could fail, so the answer is true and a caller need
    // not ask beforehand whether the part is present.
    EXPECT_TRUE(bereiteWaermeuebertragerVor(tools));
}

TEST_F(WaermeuebertragerErsatz, WithoutTheEngineThePreparationFailsAndSaysWhy) {
    const QString programmordner = tools->appPath;
    QTemporaryDir ohneMotor;
    // Each case takes away one thing the preparation needs. It names the technical reason expected
    // on the console and the German one handed to the user, which are worded separately.
    struct Fall {
        const char* name;
        std::function<void()> nimm;
        QString grund;
        QString nutzergrund;
    } faelle[] = {
        {"no library", [&] { tools->appPath = ohneMotor.path() + u'/'; }, QStringLiteral("not found"),
         QStringLiteral("fehlt")},
        {"no connection", [this] { antwort("ConnectToPheUnit", nullptr); },
         QStringLiteral("ConnectToPheUnit failed."), QStringLiteral("antwortet nicht auf ConnectToPheUnit")},
        {"no media", [this] { antwort("GetMediaClassList", nullptr); }, QStringLiteral("delivered no media"),
         QStringLiteral("antwortet nicht auf GetMediaClassList")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TWaermeuebertragerBerechnung* m = wtAusVorlage();
        // Emptied so that a reason logged by the previous case or while the manager was built
        // cannot satisfy the check below.
        umgebung.konsole.clear();
        // Taken away after the manager exists, so it is the preparation that meets the failure and
        // has to report it.
        f.nimm();
        QString nutzergrund;
        EXPECT_FALSE(bereiteWaermeuebertragerVor(tools, &nutzergrund));
        EXPECT_TRUE(konsoleEnthaelt(f.grund));
        // The user learns why, not only the console.
        EXPECT_TRUE(nutzergrund.contains(f.nutzergrund)) << nutzergrund.toStdString();
        // Without the library the part stays usable, without a result, and its alert says why.
        if (!TWaermeuebertragerSchnittstelle::istBibliothekGeladen()) {
            // Calculating without a library has to return normally. The reason then reappears as
            // the part's alert, for a user who ignored the failed preparation and went on.
            m->berechneLoesung();
            EXPECT_FALSE(m->isErgebnisVorhanden());
            EXPECT_TRUE(m->isAlertMessage());
            EXPECT_TRUE(m->getAlertMessage().contains(f.nutzergrund)) << m->getAlertMessage().toStdString();
        }
        // Puts back everything a case may have taken, whichever it was, so the next one starts
        // from a complete engine.
        tools->appPath = programmordner;
        antwort("ConnectToPheUnit", "ERSATZ;1");
        antwort("GetMediaClassList", "1;Wasser||2;Glykole");
    }
}

// A calculation that finds nothing carries its reason: the engine's own message, or why the engine could
// not calculate at all.
TEST_F(WaermeuebertragerErsatz, AFailingCalculationTellsWhy) {
    // The scripted answers of the three calls in the order they are made; a null pointer makes the
    // call fail. When the calculation fails, the engine's message has precedence, and an empty
    // message falls back to naming the call. When the send fails, that call is named instead.
    struct Fall {
        const char* name;
        const char* setzen;
        const char* rechnen;
        const char* meldungen;
        QString grund;
    } faelle[] = {
        {"the engine's message", "", nullptr, "10", QStringLiteral("Keine passende Einheit gefunden.")},
        {"no message", "", nullptr, "", QStringLiteral("antwortet nicht auf CalculatePheUnit")},
        {"values not taken", nullptr, "", "",
         QStringLiteral("antwortet nicht auf SetValuesToPheUnitMemberRef")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TWaermeuebertragerBerechnung* m = wtAusVorlage();
        ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        // Set after the preparation, and all three in each case, so that no answer of the previous
        // case remains in force.
        antwort("SetValuesToPheUnitMemberRef", f.setzen);
        antwort("CalculatePheUnit", f.rechnen);
        antwort("GetMessageList", f.meldungen);
        m->berechneLoesung();
        EXPECT_FALSE(m->isErgebnisVorhanden());
        EXPECT_TRUE(m->isAlertMessage());
        EXPECT_TRUE(m->getAlertMessage().contains(f.grund)) << m->getAlertMessage().toStdString();
    }
}

// The engine's messages are codes with their figures; the program words them, the engine's warm side as
// the primary side in heating and as the secondary side in cooling, a unit's reasons in its line. An answer
// that is none of the engine's messages is told as unreadable with no more than its start.
TEST_F(WaermeuebertragerErsatz, TheEnginesMessagesAreWordedByTheProgram) {
    const QString unlesbar =
        QStringLiteral("Die Antwort der Rechenbibliothek auf GetMessageList konnte nicht gelesen werden.");
    // 1400 times 3 characters give 4200. Cut at 40, the excerpt holds thirteen whole "10;" and a
    // final "1".
    const QByteArray lang = QByteArray("10;").repeated(1400);
    const struct {
        const char* fall;
        // One message per line, its fields separated by semicolons with the code first. In
        // "3;W;60;70" the W is the warm side, which is the primary one in heating; K is the cold
        // side. An answer with a single line that does not fit, such as a code 99 after a valid
        // 10, is rejected as a whole and not worded in part.
        QByteArray meldungen;
        bool kuehlung;
        // The figures are converted and rounded on the way: 332039.08 Pa becomes 332,0 kPa, a
        // share of 0.34 becomes 34 %, 47.716707 m² becomes 47,72 m². A figure left empty, as in
        // "20;0.256;", is shown as a question mark. Reasons that follow a unit are joined to its
        // line with semicolons.
        QString text;
    } faelle[] = {
        {"unknown medium, heating", "1;W;999", false,
         QStringLiteral("Primäre Seite: Das Medium 999 ist der Rechenbibliothek unbekannt.")},
        {"unknown medium, cooling", "1;W;999", true,
         QStringLiteral("Sekundäre Seite: Das Medium 999 ist der Rechenbibliothek unbekannt.")},
        {"no fluid data, glycol and water", "2;K;187;0.34;-40.00000000000003\r\n2;W;101;1;250", false,
         QStringLiteral("Sekundäre Seite: keine Stoffdaten für Ethylenglykol 34 % bei -40,0 °C.\r\n"
                        "Primäre Seite: keine Stoffdaten für Wasser bei 250,0 °C.")},
        {"warm side does not cool", "3;W;60;70", false,
         QStringLiteral("Primäre Seite: Die Austrittstemperatur 70,0 °C muss unter der Eintrittstemperatur "
                        "60,0 °C liegen.")},
        {"cold side does not warm", "4;K;50;40", true,
         QStringLiteral("Primäre Seite: Die Austrittstemperatur 40,0 °C muss über der Eintrittstemperatur "
                        "50,0 °C liegen.")},
        {"codes without figures", "5\r\n6\r\n8\r\n9", false,
         QStringLiteral("Die Temperaturen kreuzen sich: Die warme Seite muss an beiden Enden wärmer sein als "
                        "die kalte.\r\nWeder Leistung noch Durchfluss angegeben.\r\nJede Seite braucht "
                        "mindestens einen Kanal.\r\nKeine Platte entspricht der Auswahl.")},
        {"no unit, the largest with its reasons",
         "10\r\n12;BX 3 - 100\r\n20;20.58;47.716707\r\n21;W;332039.08;100000\r\n21;K;241870.93;100000", false,
         QStringLiteral("Keine passende Einheit gefunden.\r\nAuch die größte Einheit BX 3 - 100 reicht nicht "
                        "aus: Fläche 20,58 m² statt 47,72 m²; Druckverlust (primäre Seite) 332,0 kPa statt "
                        "höchstens 100,0 kPa; Druckverlust (sekundäre Seite) 241,9 kPa statt höchstens 100,0 "
                        "kPa.")},
        {"a given unit, no area would do", "7;4\r\n11;BX 1 - 10\r\n20;0.256;\r\n22;30\r\n23;195", false,
         QStringLiteral("Die Platte 4 ist der Rechenbibliothek unbekannt.\r\nDie Einheit BX 1 - 10 reicht "
                        "nicht aus: Fläche 0,26 m² statt ? m²; Druck über 30 bar; Temperatur über 195 °C.")},
        {"a text of its own", "Keine passende Einheit gefunden.", false,
         unlesbar + QStringLiteral(" Sie beginnt mit „Keine passende Einheit gefunden.“.")},
        {"an unknown code", "10\r\n99;1", false, unlesbar + QStringLiteral(" Sie beginnt mit „10 99;1“.")},
        {"a figure missing", "2;W;187;0.34", false,
         unlesbar + QStringLiteral(" Sie beginnt mit „2;W;187;0.34“.")},
        {"no side", "3;Q;60;70", false, unlesbar + QStringLiteral(" Sie beginnt mit „3;Q;60;70“.")},
        {"no number", "21;W;viel;100000", false,
         unlesbar + QStringLiteral(" Sie beginnt mit „21;W;viel;100000“.")},
        {"4 KB", lang, false,
         unlesbar + QStringLiteral(" Sie beginnt mit „%1…“.").arg(QString::fromLatin1(lang.left(40)))},
    };
    // The expected texts contain decimal commas, so the number format is fixed here and does not
    // depend on the machine's setting.
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TWaermeuebertragerBerechnung* m = bereit();
        m->getEingabe()->setTemperaturSystem(f.kuehlung ? tsKuehlung : tsHeizung);
        // The calculation has to fail for the scripted messages to become the alert. The heating
        // or cooling mode is set before it, because it decides which side a W or K is called.
        antwort("CalculatePheUnit", nullptr);
        antwort("GetMessageList", f.meldungen.constData());
        m->berechneLoesung();
        EXPECT_FALSE(m->isErgebnisVorhanden());
        EXPECT_TRUE(m->isAlertMessage());
        // Compared as a whole, unlike in the tests above: an additional line or a leftover of the
        // raw code would show.
        EXPECT_EQ(m->getAlertMessage(), f.text);
        // The console keeps what the engine said.
        EXPECT_TRUE(konsoleEnthaelt(QString::fromLatin1(f.meldungen.left(200))));
    }
}

TEST(WaermeuebertragerAntwort, AnExcerptIsTheStartOfTheAnswerInOneLine) {
    // The function needs neither engine nor manager. White space and control characters shrink to
    // one space, an answer of blanks gives an empty excerpt, and bytes are read as Latin-1, so
    // \xe4 becomes ä.
    const struct {
        QByteArray antwort;
        // The limit lies between the two rows of x: 40 characters stay whole, of 41 the first 40
        // stay and an ellipsis (0x2026) follows. In the last row the fortieth character would be
        // the collapsed space; it is dropped, so the excerpt ends after 39 letters directly with
        // the ellipsis.
        QString auszug;
    } faelle[] = {
        {"", QString()},
        {"     ", QString()},
        {"kurz", QStringLiteral("kurz")},
        {"zwei\r\nZeilen\tund\x01Steuerzeichen", QStringLiteral("zwei Zeilen und Steuerzeichen")},
        {"W\xe4rme", QStringLiteral("Wärme")},
        {QByteArray(40, 'x'), QString(40, u'x')},
        {QByteArray(41, 'x'), QString(40, u'x') + QChar(0x2026)},
        {QByteArray(39, 'x') + "  y" + QByteArray(4000, 'z'), QString(39, u'x') + QChar(0x2026)},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(halvixAntwortauszug(f.antwort), f.auszug) << f.antwort.left(60).toStdString();
}

TEST_F(WaermeuebertragerErsatz, TheChosenProductIsChosenAgainAfterReopening) {
    struct Fall {
        const char* name;
        const char* einheitenBeimOeffnen;
        // The index expected after reopening: 2 if the stored product is found again, 0 if the
        // first product has to stand in for it.
        int gewaehlt;
        QString artNr;
    } faelle[] = {
        {"still offered", EINHEITEN, 2, ARTNR_DER_EINHEITEN.at(2)},
        {"no longer offered", "BX1-10 / 10 Pl.||BX2-40 / 40 Pl.", 0, ARTNR_DER_EINHEITEN.at(0)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The previous case may have left a shorter list in the engine, and the choice of index 2
        // below needs three units.
        einheiten(EINHEITEN, {10, 40, 100});
        TWaermeuebertragerBerechnung* m = bereit();
        m->berechneLoesung();
        m->setIndexAktuell(2);
        m->setIndexGewaehlt(2);
        const QString gespeichert = inhalt(*m);
        // The choice is stored as an article number, not as an index, since a later calculation
        // can offer other products or another order.
        EXPECT_TRUE(gespeichert.contains(QStringLiteral("<gewaehltArtNr>8910005</gewaehltArtNr>")));

        // Saved again before its first calculation, the part keeps the choice.
        const QString wiederGespeichert = inhalt(*wtAusInhalt(gespeichert));
        EXPECT_EQ(wiederGespeichert, gespeichert);

        // The engine's offer changes between saving and reopening. In the second case the third
        // unit has left the list, and with it the stored product.
        einheiten(f.einheitenBeimOeffnen, {10, 40, 100});
        TWaermeuebertragerBerechnung* neu = wtAusInhalt(wiederGespeichert);
        ASSERT_TRUE(neu->bereiteVor());
        neu->berechneLoesung();
        ASSERT_TRUE(neu->isErgebnisVorhanden());
        EXPECT_EQ(neu->getIndexGewaehlt(true), f.gewaehlt);
        EXPECT_EQ(neu->getIndexAktuell(), f.gewaehlt);
        EXPECT_EQ(neu->getErgebnisQuiranProdukt(neu->getIndexAktuell()).produkt.ArtNr, f.artNr);
        EXPECT_EQ(neu->berechneAusgabedaten(false).artikelNr, f.artNr);
        // A choice no calculation offers any more is named once, with the product in its place.
        const QString hinweis = neu->nimmErsatzhinweis();
        if (f.artNr == ARTNR_DER_EINHEITEN.at(2)) {
            EXPECT_TRUE(hinweis.isEmpty()) << hinweis.toStdString();
        } else {
            // Looks the name up in the whole article list, because the product that dropped out is
            // no longer among the results.
            const auto name = [neu](const QString& artNr) {
                for (const t_QuiranWtProdukt& p : neu->getArtikelliste())
                    if (p.ArtNr == artNr)
                        return p.BezeichnungQuiran;
                return QString();
            };
            // An article missing from the list would give an empty name, and the expected sentence
            // would then have a gap instead of testing the name.
            ASSERT_FALSE(name(ARTNR_DER_EINHEITEN.at(2)).isEmpty());
            EXPECT_EQ(hinweis,
                      QStringLiteral("Der gewählte Wärmeübertrager %1 passt nicht mehr zu den Eingaben; "
                                     "gewählt ist nun %2. Einen anderen wählen Sie in der Ergebnisliste "
                                     "oder der Gesamtliste.")
                          .arg(name(ARTNR_DER_EINHEITEN.at(2)), name(f.artNr)));
            EXPECT_TRUE(neu->nimmErsatzhinweis().isEmpty());
        }
    }
}

TEST_F(WaermeuebertragerErsatz, TheOutputsFollowTheCurrentProduct) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    einheiten(EINHEITEN, {10, 40, 100});
    // Gives the second unit values of its own, while the engine's current unit stays the first
    // with 10 kW. The 50 kW below can therefore come only from the product at the current index.
    antwort("GetResultUnitDataMemberRef:1", einheitAntwort({{103, "BX2-40 / 40 Pl."},
                                                            {1804, "50000"},
                                                            {1801, "2"},
                                                            {1802, "1"},
                                                            {104, "1"},
                                                            {704, "0.34"},
                                                            {904, "0.25"},
                                                            {1800, "x"},
                                                            {1803, "3.5"},
                                                            {1811, "4000"},
                                                            {1810, "2000"}})
                                                .constData());
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    m->setIndexAktuell(1);
    // The product has been browsed to but not chosen. The outputs are nevertheless expected to
    // follow the current index.
    ASSERT_FALSE(m->isAktuellGewaehltesProdukt());

    const t_Ausgabe_Waermeuebertrager a = m->berechneAusgabedaten(false);
    EXPECT_EQ(a.schaltung, QStringLiteral("Parallel 2 * in Reihe 1"));
    EXPECT_EQ(a.leistungSoll, 50.0);
    EXPECT_EQ(a.leistungIst, 50.0);
    EXPECT_EQ(a.artikelNr, ARTNR_DER_EINHEITEN.at(1));
    EXPECT_EQ(a.bezeichnung, QStringLiteral("brendalux WT 40"));
    EXPECT_EQ(a.priMedium, QStringLiteral("Wasser"));
    EXPECT_EQ(a.matLot, QStringLiteral("99,9% Cu"));
    // A plate count that is no number divides nothing.
    EXPECT_EQ(a.plattenzahl, 0);
    EXPECT_EQ(a.waermeflaecheSoll, 0.0);
    // Required temperatures and permitted pressure drops come from the user's inputs, not from the
    // engine's answer. The flag of these getters selects the side: false is primary, true is
    // secondary.
    EXPECT_EQ(a.priAustritt, m->getEingabe()->getAustrittstemperatur(false));
    EXPECT_EQ(a.sekDruckverlustSoll, m->getEingabe()->getDruckverlust(true));

    // With true the record is made for the offer database and holds its duties in watts: 50000 in
    // place of 50.
    const t_Ausgabe_Waermeuebertrager pelm = m->berechneAusgabedaten(true);
    EXPECT_EQ(pelm.leistungSoll, 50000.0);
    EXPECT_EQ(pelm.leistungIst, 50000.0);
    // The offer record keeps the duty twice, 50000 / 1000 = 50 in kW and 50000 in W, and turns the
    // concentrations into whole percent: 0.34 becomes 34.
    const t_PelmWaermeuebertrager w = pelmSatz(pelm);
    EXPECT_EQ(w.Leistung, 50.0);
    EXPECT_EQ(w.LeistungS, 50000.0);
    EXPECT_EQ(w.LeistungI, 50000.0);
    EXPECT_EQ(w.KonzP, 34);
    EXPECT_EQ(w.KonzS, 25);
    EXPECT_EQ(w.SchaltungP, QStringLiteral("2"));
    EXPECT_EQ(w.SchaltungS, QStringLiteral("1"));
    EXPECT_FALSE(m->saveInPelm(1, 1, QString(), false, false)) << "outside the offer-database mode";

    // The article: the current product, its count, and presets with the user's decimal comma.
    const t_InnerArrQuiranInputDatanormArtikel artikel = m->wTArtikelliste();
    ASSERT_FALSE(artikel.isEmpty());
    EXPECT_EQ(artikel.first().Artikelnummer, ARTNR_DER_EINHEITEN.at(1));
    EXPECT_EQ(artikel.first().Menge, 1);
    ASSERT_GE(artikel.first().Vorgaben.size(), 1);
    EXPECT_EQ(artikel.first().Vorgaben.at(0), QStringLiteral("50,000000000"));

    // The printout reads the same record.
    TAusdruckTeilQuelle quelle(tools);
    // The printout's source gets only tools and finds the manager there by itself. Comparing whole
    // records shows that it adds nothing and drops nothing.
    EXPECT_EQ(quelle.waermeuebertrager(), a);
}

// A unit beyond its limits gives each figure one form in every document: the value rows of its tender
// text (printout with its article list, text report, GAEB file) write a pressure drop or a surface margin
// with the decimals the mark beside them needs ("1,71 kPa statt höchstens 1,7 kPa"), rounded away from
// the limit as the mark rounds it; a figure within its limit keeps the catalogue's one decimal.
TEST_F(WaermeuebertragerErsatz, TheTenderTextWritesAFigureBeyondItsLimitAsTheMarkDoes) {
    TLocaleWahl locale(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* fall;
        // Given in Pa against a limit of 1.7 kPa set below. 1700 meets it exactly and is not
        // marked, 1710 is.
        const char *priPa, *sekPa;     // the engine's pressure drops (Pa)
        // The margin is the clean value over the required one, less one: 11290 / 10000 gives 12,9
        // %, 9996 / 10000 gives -0,04 %, 2269 / 10000 gives -77,3 %.
        const char* kSauber;           // the clean k value against the required 10000
        // 1.71 kPa with one decimal would read 1,7 and look like the limit itself, so a second
        // decimal appears. 1.7004 kPa needs three and is rounded up to 1,701. 288.04 kPa differs
        // clearly with one decimal and stays 288,0.
        QString druckverlust, flaeche; // the value rows
        // In the order the document names them, the margin before the pressure drop. An empty list
        // demands that no mark appears at all.
        QStringList marken;            // the figures the mark names
    } faelle[] = {
        {"within the limits",
         "1700",
         "1200",
         "11290",
         QStringLiteral("1,7 kPa / 1,2 kPa"),
         QStringLiteral("12,9 %"),
         {}},
        {"a drop a hundredth beyond",
         "1710",
         "1700",
         "10000",
         QStringLiteral("1,71 kPa / 1,7 kPa"),
         QStringLiteral("0,0 %"),
         {QStringLiteral("1,71 kPa statt höchstens 1,7 kPa")}},
        {"a drop less than a thousandth beyond, a margin a hundredth below",
         "1700",
         "1700.4",
         "9996",
         QStringLiteral("1,7 kPa / 1,701 kPa"),
         QStringLiteral("-0,04 %"),
         {QStringLiteral("-0,04 % statt mindestens 0 %"),
          QStringLiteral("1,701 kPa statt höchstens 1,7 kPa")}},
        {"far beyond",
         "288040",
         "1700",
         "2269",
         QStringLiteral("288,0 kPa / 1,7 kPa"),
         QStringLiteral("-77,3 %"),
         {QStringLiteral("-77,3 % statt mindestens 0 %"),
          QStringLiteral("288,0 kPa statt höchstens 1,7 kPa")}},
    };
    // The spaces may repeat because the text report pads its columns. The group catches both sides
    // of the row as one string.
    static const QRegularExpression druckverlust(QStringLiteral(R"(Druckverlust: +(\S+ kPa / +\S+ kPa))"));
    static const QRegularExpression flaeche(QStringLiteral(R"(Flächenüberschuss: +(\S+ %))"));
    static const QRegularExpression marke(
        QStringLiteral(R"((-?[\d,]+ (?:%|kPa) statt (?:mindestens|höchstens) [\d,]+ (?:%|kPa)))"));
    // Gathers the distinct forms a document uses for a figure. Padding is reduced to one space and
    // repetitions are removed, so the same row in several places counts once, whereas a second
    // spelling anywhere gives a second entry and fails the comparison.
    const auto alle = [](const QRegularExpression& muster, const QString& text) {
        QStringList r;
        for (auto it = muster.globalMatch(text); it.hasNext();)
            r << it.next().captured(1).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        r.removeDuplicates();
        return r;
    };
    t_AusdruckOptionen o;
    o.langtext = o.dimensionstext = o.kurztext = true;
    o.nummer = QStringLiteral("4711");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QByteArray e = einheitAntwort({{103, "BX1-10 / 10 Pl."},
                                             {1804, "10000"},
                                             {1801, "2"},
                                             {1802, "1"},
                                             {1800, "10"},
                                             {104, "1"},
                                             {1803, "3.5"},
                                             {1810, "10000"},
                                             {1811, f.kSauber},
                                             {2007, f.priPa},
                                             {2207, f.sekPa}});
        antwort("GetResultUnitDataMemberRef:0", e.constData());
        antwort("GetValuesPheUnitMemberRef", e.constData());
        TWaermeuebertragerBerechnung* m = bereit();
        m->getEingabe()->setDruckverlust(1.7, false);
        m->getEingabe()->setDruckverlust(1.7, true);
        // The cases depend on limits of exactly 1.7. Should the setter adjust a value, the test
        // stops here and not at a misleading figure in a document.
        ASSERT_EQ(m->getEingabe()->getDruckverlust(false), 1.7);
        ASSERT_EQ(m->getEingabe()->getDruckverlust(true), 1.7);
        m->berechneLoesung();
        ASSERT_TRUE(m->isErgebnisVorhanden());
        ASSERT_EQ(m->getArtikelliste().value(0).ArtNr, ARTNR_DER_EINHEITEN.at(0));

        TAusdruckXML ausdruck(tools, WAERMEUEBERTRAGER, false, o);
        ausdruck.openDatanorm();
        // A fixed date and time keeps the content independent of the clock.
        TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt inhalt = gaeb.erstelleInhalt(m->aktuelleArtikelliste(false), WAERMEUEBERTRAGER);
        ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        const std::pair<const char*, QString> dokumente[] = {
            {"printout", ausdruck.XML()},
            {"text report", TQuiranTextausgabe(tools, 80, 0, WAERMEUEBERTRAGER, o).text()},
            {"GAEB", inhalt.text}};
        // The loop over each document compares against a list with one entry. That requires the
        // row to be present as well as to have a single form.
        for (const auto& [name, text] : dokumente) {
            SCOPED_TRACE(name);
            EXPECT_EQ(alle(druckverlust, text), QStringList{f.druckverlust});
            EXPECT_EQ(alle(flaeche, text), QStringList{f.flaeche});
        }
        // The mark in the printout and the text report names the same figures.
        for (const auto& [name, text] : {dokumente[0], dokumente[1]}) {
            SCOPED_TRACE(name);
            // The GAEB text is checked for its value rows above but takes no part in this
            // comparison.
            EXPECT_EQ(alle(marke, text), f.marken);
        }
    }
}

// Every field of the output record lands in its column of the offer record: each side in its own
// columns, the engine's concentration (not the share the documents print) in whole percent, the duty in
// kW, the pressures in the database's unit.
TEST(WaermeuebertragerAngebot, EveryOutputFieldLandsInItsOfferColumn) {
    t_Ausgabe_Waermeuebertrager a;
    // Every field a value of its own, so that a field in a wrong column shows.
    int n = 1;
    // The running number n carries on from group to group: the texts get T1 to T6, the whole
    // numbers 7 to 9, the primary side 10 to 19, the secondary side 20 to 29 and the rest 30 to
    // 46. A wrong column can thus be traced back to its field.
    QString* const texte[] = {&a.bezeichnung, &a.artikelNr,   &a.priMedium,
                              &a.sekMedium,   &a.anschluesse, &a.skizzeName};
    for (QString* t : texte)
        *t = QStringLiteral("T%1").arg(n++);
    // Inserting a field into one of these lists shifts the numbers of those after it, and the
    // expected text below has to be renumbered with them.
    int* const ganze[] = {&a.plattenzahl, &a.schaltungParallel, &a.schaltungReihe};
    for (int* i : ganze)
        *i = n++;
    double* const seiten[] = {
        &a.priVolumenstrom,    &a.priEintritt,      &a.priAustritt, &a.priAustrittIst, &a.priDruckverlustSoll,
        &a.priDruckverlustIst, &a.priSpezWaermekap, &a.priDichte,   &a.priWaermeleit,  &a.priViskositaet,
        &a.sekVolumenstrom,    &a.sekEintritt,      &a.sekAustritt, &a.sekAustrittIst, &a.sekDruckverlustSoll,
        &a.sekDruckverlustIst, &a.sekSpezWaermekap, &a.sekDichte,   &a.sekWaermeleit,  &a.sekViskositaet};
    for (double* f : seiten)
        *f = n++;
    double* const zahlen[] = {&a.leistungIst,       &a.deltaTmLn,        &a.kWert,
                              &a.waermeflaecheSoll, &a.waermeflaecheIst, &a.flaechenueberschuss,
                              &a.skizzeDurchmesser, &a.skizzeHoehe,      &a.skizzeBreite,
                              &a.skizzeLaenge,      &a.skizzeGewicht,    &a.vFaktor,
                              &a.minBetriebstemp,   &a.maxBetriebstemp,  &a.minBetriebsdruck,
                              &a.maxBetriebsdruck,  &a.pruefdruck};
    for (double* f : zahlen)
        *f = n++;
    // The duty in W goes into one column as it is and into another in kW.
    a.leistungSoll = 50000.0;
    // The two kinds of concentration differ enough to be told apart after rounding: 0.344 gives 34
    // and 0.256 gives 26, whereas the printed shares 0.316 and 0.23 would give 32 and 23.
    a.priKonzentrationMotor = 0.344;
    a.sekKonzentrationMotor = 0.256;
    a.priKonzentration = 0.316;
    a.sekKonzentration = 0.23;

    QStringList spalten;
    // Joined into one text, the columns are tested for order and completeness too: a column added
    // or left out changes the string. The test pressure 46 appears as 4.6 because of the change of
    // unit.
    for (const auto& [name, wert] : TQuiranPelm::spalten(pelmSatz(a)))
        spalten << name + u'=' + wert.toString();
    EXPECT_EQ(
        spalten.join(u';'),
        QStringLiteral(
            "Typ=T1;ArtikelNr=T2;Leistung=50;MediumP=T3;KonzP=34;ZustandP= "
            ";FlowP=10;TeP=11;TaSP=12;TaIP=13;DepSP=14;DepIP=15;CpP=16;RhoP=17;LamP=18;EtaP=19;MediumS=T4;"
            "KonzS=26;ZustandS= "
            ";FlowS=20;TeS=21;TaSs=22;TaIS=23;DepSS=24;DepIS=25;CpS=26;RhoS=27;LamS=28;EtaS=29;"
            "Delta_tm=31;Fist=34;Fsoll=33;LeistungI=30;LeistungS=50000;kWert=32;VFaktor=41;Flächenüberschuß="
            "35;SchaltungP=8;SchaltungS=9;Platten=7;Betriebsdruck=4.4;Prüfdruck=4.6;Betriebstemperatur=43;"
            "Länge=39;Breite=38;Abstand_b=0;Höhe=37;Abstand_h=0;Gewicht=40;Anschlüsse=T5;"
            "InhaltS3S4=0;InhaltS1S2=0;vAnschlP=0;vAnschlS=0;vPlatteP=0;vPlatteS=0;ReyP=0;ReyS=0;Zeichnung="
            "T6"));
}

TEST_F(WaermeuebertragerErsatz, TheOutputPageCalculatesOnlyWithoutAResult) {
    // Taken back at the end with entferneSeitenFabriken, so that the registration does not reach
    // into other tests.
    registriereAusgabe();
    TWaermeuebertragerBerechnung* m = bereit();
    const TProgrammteilInfo* info = programmteilInfo(WAERMEUEBERTRAGER);
    // Enters the output page as a user would: creates the last page of the part, refreshes it and
    // lets it ask for a result. The page is destroyed when the lambda ends, so each call is a
    // fresh entry and nothing is remembered in the page itself.
    const auto betreteAusgabe = [&] {
        std::unique_ptr<TQuiranStandardForm> seite(
            erzeugeSeite(WAERMEUEBERTRAGER, int(info->seiten.size()) - 1, nullptr));
        auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(seite.get());
        // An ASSERT would return without a value, which the lambda does not allow. The -1 returned
        // instead equals no number of outputs, so the caller's comparison fails too.
        EXPECT_TRUE(ausgabe);
        if (!ausgabe)
            return qsizetype(-1);
        ausgabe->aktualisiere();
        ausgabe->berechneErgebnis();
        return qsizetype(ausgabe->cboAusgabe->count());
    };
    EXPECT_EQ(betreteAusgabe(), ausgabearten(WAERMEUEBERTRAGER).size());
    // No result existed yet, so entering the page made the one calculation.
    EXPECT_EQ(aufrufe("CalculatePheUnit"), 1);

    // A product browsed to on the result page is the one put out, without a further calculation.
    m->setIndexAktuell(1);
    // The changed duty would make berechneLoesung calculate again and put the index back to 0. The
    // page does not go that way while a result exists, so the product the user was looking at is
    // the one put out.
    m->getEingabe()->setLeistung(m->getEingabe()->getLeistung() + 1.0, false);
    EXPECT_EQ(betreteAusgabe(), ausgabearten(WAERMEUEBERTRAGER).size());
    EXPECT_EQ(aufrufe("CalculatePheUnit"), 1);
    EXPECT_EQ(m->getIndexAktuell(), 1);
    EXPECT_EQ(TAusdruckTeilQuelle(tools).waermeuebertrager()->artikelNr, ARTNR_DER_EINHEITEN.at(1));
    entferneSeitenFabriken();
}

// ---- Complete list --------------------------------------------------------------------------------

TEST(WaermeuebertragerGesamtliste, RatesEachRowByThePriceOfTheChosenProduct) {
    QLocale::setDefault(QLocale::c());
    const auto zeile = [](const char* artNr, double preis) {
        t_QuiranWtProdukt p;
        p.ArtNr = QString::fromLatin1(artNr);
        p.BezeichnungQuiran = QStringLiteral("WT ") + p.ArtNr;
        p.Preis = preis;
        p.Waehrung = QStringLiteral("EUR");
        return p;
    };
    // The chosen product is written "b" and its row "B", which is what the check without regard to
    // case relies on.
    t_WaermeuebertragerQuiranProdukt gewaehlt;
    gewaehlt.produkt = zeile("b", 1000.0);
    // The index is the row's price in percent of the chosen one: 500 / 1000 gives 50 %, 1000 /
    // 1000 gives 100 %. A chosen price of 0 cannot be divided by and gives N/A in each row.
    struct Fall {
        double preisGewaehlt;
        QStringList index;
    } faelle[] = {{1000.0, {QStringLiteral("50 %"), QStringLiteral("100 %")}},
                  {0.0, {QStringLiteral("N/A"), QStringLiteral("N/A")}}};
    for (const Fall& f : faelle) {
        // Without tools and manager the list can still be built and rated. Calculating a row is
        // the step that needs them.
        const TWtGesamtliste g(nullptr, nullptr, {zeile("a", 500.0), zeile("B", 1000.0)}, {gewaehlt},
                               f.preisGewaehlt);
        const TArrWtGesLine z = g.ProductList();
        ASSERT_EQ(z.size(), 2);
        EXPECT_EQ(z.at(0).PreisIndex, f.index.at(0));
        EXPECT_EQ(z.at(1).PreisIndex, f.index.at(1));
        // The result's products are marked without regard to case.
        EXPECT_FALSE(z.at(0).Checked);
        EXPECT_TRUE(z.at(1).Checked);
        // Without a manager no row is calculated: no product is shown.
        EXPECT_EQ(g.SelectedProduct(), t_QuiranWtProdukt());
    }
}

// Adds the lookup of a row by its article number: the list holds more products than the result, so
// a unit's index is not its row.
class WaermeuebertragerGesamtlisteErsatz : public WaermeuebertragerErsatz {
protected:
    // The row of the list that holds the article number.
    static int zeileVon(const TWtGesamtliste& g, const QString& artNr) {
        const TArrWtGesLine z = g.ProductList();
        for (int i = 0; i < z.size(); ++i)
            if (z.at(i).ArtNr == artNr)
                return i;
        return -1;
    }
};

TEST_F(WaermeuebertragerGesamtlisteErsatz, OpeningShowsTheChosenAmongTheMarkedRowsAndClosingPutsItBack) {
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    m->setIndexAktuell(2);
    m->setIndexGewaehlt(2);
    // Taken before the list is opened, because opening it calculates already.
    const int rechnungen = aufrufe("CalculatePheUnit");

    TWtGesamtliste* g = m->getGesamtliste();
    ASSERT_TRUE(g);
    // One calculation for the preselected row: the third marked row in row order.
    EXPECT_EQ(aufrufe("CalculatePheUnit"), rechnungen + 1);
    const TArrWtGesLine zeilen = g->ProductList();
    QList<int> markiert;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).Checked)
            markiert << i;
    ASSERT_EQ(markiert.size(), 3);
    // The result products and the marked rows have the same order, so result index 2 is the third
    // marked row and not row 2 of the list.
    EXPECT_EQ(g->SelectedIndex(), markiert.at(2));
    EXPECT_EQ(g->SelectedProduct().ArtNr, zeilen.at(markiert.at(2)).ArtNr);

    // Cancelled: nothing taken over, no further calculation, the chosen product as before.
    g->setCheckedElem(markiert.at(0), false);
    m->closeGesamtliste();
    EXPECT_EQ(aufrufe("CalculatePheUnit"), rechnungen + 1);
    EXPECT_EQ(artNr(m->getErgebnisQuiranList()), ARTNR_DER_EINHEITEN);
    EXPECT_EQ(m->getIndexGewaehlt(false), 2);
    EXPECT_EQ(m->getIndexAktuell(), 2);
}

TEST_F(WaermeuebertragerGesamtlisteErsatz, TheShownResultIsTheOwnUnitsAfterTheListCalculatedOthers) {
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    m->setIndexAktuell(1);
    m->setIndexGewaehlt(1);
    ASSERT_EQ(m->getErgebnis().HeatDutyReq, 40.0);
    // The list's calculations leave other units in the engine.
    einheiten(EINHEITEN, {999, 999, 999});
    m->openGesamtliste();
    EXPECT_EQ(m->getGesamtliste()->Erg().HeatDutyReq, 999.0);
    m->closeGesamtliste();
    EXPECT_EQ(m->getIndexAktuell(), 1);
    EXPECT_EQ(m->getErgebnis().HeatDutyReq, 40.0);
    m->setIndexAktuell(0);
    // Another index after closing also reads the kept result: 10 kW, the first unit's value from
    // the original calculation.
    EXPECT_EQ(m->getErgebnis().HeatDutyReq, 10.0);
    EXPECT_TRUE(m->isErgebnisVorhanden());
}

TEST_F(WaermeuebertragerGesamtlisteErsatz, TakingRowsOverMakesThemTheResultProducts) {
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    m->setIndexAktuell(2);
    m->setIndexGewaehlt(2);
    TWtGesamtliste* g = m->getGesamtliste();
    // One flag per row of the list, not per result product, so its size follows the list and the
    // rows are looked up by article number.
    TBoolArray haken(g->ProductList().size(), false);
    haken[zeileVon(*g, ARTNR_DER_EINHEITEN.at(0))] = true;
    haken[zeileVon(*g, ARTNR_DER_EINHEITEN.at(1))] = true;
    // Read after the list is open, so the calculation of its preselected row is not counted among
    // the two that follow.
    const int rechnungen = aufrufe("CalculatePheUnit");
    // Each ticked row is calculated by itself, two ticks making two calculations, and the outcome
    // replaces the result products. Closing is not what takes the rows over.
    g->updateEnabledProducts(haken);
    EXPECT_EQ(aufrufe("CalculatePheUnit"), rechnungen + 2);
    const t_ArrWaermeuebertragerQuiranProdukt neu = m->getErgebnisQuiranList();
    ASSERT_EQ(neu.size(), 2);
    for (int i = 0; i < neu.size(); ++i) {
        // The products are numbered anew from 0, and each carries its own engine result, since
        // they did not come from one common calculation.
        EXPECT_EQ(neu.at(i).resultIndex, i);
        EXPECT_TRUE(neu.at(i).fromGesamtliste);
        EXPECT_FALSE(neu.at(i).ergebnis.PheStdName.isEmpty());
    }
    // The chosen product left the result products: both indexes start on the first.
    m->closeGesamtliste();
    EXPECT_EQ(m->getIndexGewaehlt(false), 0);
    EXPECT_EQ(m->getIndexAktuell(), 0);
    EXPECT_EQ(m->berechneAusgabedaten(false).artikelNr, neu.at(0).produkt.ArtNr);
    // Unchanged inputs keep the products taken over.
    m->berechneLoesung();
    // A new calculation would have brought back the engine's three units. Two show that taking
    // rows over does not make the inputs count as changed.
    EXPECT_EQ(m->getErgebnisQuiranList().size(), 2);

    // No ticked row that calculates: the result products stay.
    g = m->getGesamtliste();
    // With nothing ticked the list would leave the part without a product, so the previous two are
    // kept.
    g->updateEnabledProducts(TBoolArray(g->ProductList().size(), false));
    EXPECT_EQ(m->getErgebnisQuiranList().size(), 2);
    m->closeGesamtliste();
}

TEST_F(WaermeuebertragerGesamtlisteErsatz, ARowWithoutPlatesIsNeverSentToTheEngine) {
    TWaermeuebertragerBerechnung* m = bereit();
    m->berechneLoesung();
    // A copy of a product that calculates well, so that the plate count is the one thing wrong
    // with it.
    t_QuiranWtProdukt ohnePlatten = m->getErgebnisQuiranProdukt(0).produkt;
    const int rechnungen = aufrufe("CalculatePheUnit");
    for (const int platten : {0, 1, -40}) {
        SCOPED_TRACE(platten);
        ohnePlatten.Platten = platten;
        // A list of its own with this single row, no marked products and no price to compare with.
        // The manager is the real one, so a row let through would reach the engine and be counted.
        TWtGesamtliste g(tools, m, {ohnePlatten}, {}, 0.0);
        EXPECT_FALSE(g.showInformation(0));
        // -1 stands for no row shown: a refused row does not become the selected one.
        EXPECT_EQ(g.SelectedIndex(), -1);
        g.updateEnabledProducts({true});
    }
    EXPECT_EQ(aufrufe("CalculatePheUnit"), rechnungen);
    EXPECT_EQ(artNr(m->getErgebnisQuiranList()), ARTNR_DER_EINHEITEN);
}

// ---- The engine the build made ----------------------------------------------------------------------

class WaermeuebertragerMotor : public WaermeuebertragerManager {
protected:
    void SetUp() override {
        WaermeuebertragerManager::SetUp();
        tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    }
};

TEST_F(WaermeuebertragerMotor, WaterAndGlycolExchangersArePricedAndPutOut) {
    registriereAusgabe();
    struct Fall {
        const char* name;
        int primaerMedium;
        double konzentration; // the fluid table's, for the glycols by mass
        double gedruckt;      // the output's: by volume, as every part counts antifreeze
        QString medientext;
    } faelle[] = {
        {"water/water", MEDIUM_WASSER, 100.0, 100.0, QStringLiteral("Wasser")},
        {"glycol/water", MEDIUM_ETHYLENGLYKOL, 34.0, 31.6, QStringLiteral("Ethylenglykol")},
        {"30 % glycol/water", MEDIUM_ETHYLENGLYKOL, 30.0, 27.8, QStringLiteral("Ethylenglykol")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TWaermeuebertragerBerechnung* m = wtAusVorlage();
        ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        TWaermeuebertragerEingabe_halvix* e = m->getEingabe();
        e->medien().setSubMediumWert(f.primaerMedium, false);
        // The input takes percent, while the output record below holds a share, hence the factor
        // 100 in its check.
        e->setKonzentration(f.konzentration, false);
        e->setLeistung(100.0, false);
        m->berechneLoesung();
        ASSERT_TRUE(m->isErgebnisVorhanden()) << m->getAlertMessage().toStdString();

        // Every product is one of its unit's designation.
        const t_ArrWaermeuebertragerQuiranProdukt produkte = m->getErgebnisQuiranList();
        const t_ArrWaermeuebertragerResultList einheiten = m->getErgebnisList();
        for (const auto& p : produkte) {
            const QString name = einheiten.at(p.resultIndex).PheStdName;
            // Takes the name up to the slash and removes the blanks: "BX 3 - 100 / 100 Pl." gives
            // "BX3-100", the form the product's designation is compared in. Several products may
            // point at one unit through resultIndex.
            EXPECT_EQ(name.left(name.indexOf(u'/')).remove(u' '), p.produkt.BezeichnungBrevak);
        }
        const t_Ausgabe_Waermeuebertrager a = m->berechneAusgabedaten(false);
        EXPECT_NEAR(a.leistungSoll, 100.0, 1e-6);
        EXPECT_EQ(a.priMedium, f.medientext);
        if (f.primaerMedium != MEDIUM_WASSER) {
            EXPECT_NEAR(a.priKonzentration * 100.0, f.gedruckt, 0.1);
        }
        // The quotation system reads the engine's concentration from the offer record, whatever the
        // documents print.
        EXPECT_EQ(pelmSatz(m->berechneAusgabedaten(true)).KonzP, rundeZuInteger(f.konzentration));
        EXPECT_FALSE(a.artikelNr.isEmpty());
        EXPECT_GT(a.plattenzahl, 0);
        EXPECT_GT(a.waermeflaecheIst, 0.0);
        EXPECT_GT(m->getErgebnisQuiranProdukt(m->getIndexAktuell()).produkt.Preis, 0.0);
        EXPECT_FALSE(m->aktuelleArtikelliste(false).isEmpty());

        // The output page offers the part's outputs without calculating again.
        const TProgrammteilInfo* info = programmteilInfo(WAERMEUEBERTRAGER);
        // The output page is the part's last one. Entering it with a result present must leave the
        // record unchanged, which the comparison with a below verifies.
        std::unique_ptr<TQuiranStandardForm> seite(
            erzeugeSeite(WAERMEUEBERTRAGER, int(info->seiten.size()) - 1, nullptr));
        auto* ausgabe = qobject_cast<TfrmMainAusgabe*>(seite.get());
        ASSERT_TRUE(ausgabe);
        ausgabe->aktualisiere();
        ausgabe->berechneErgebnis();
        EXPECT_EQ(ausgabe->cboAusgabe->count(), ausgabearten(WAERMEUEBERTRAGER).size());
        EXPECT_EQ(m->berechneAusgabedaten(false), a);

        // Saved and opened again: the same exchanger after the next calculation.
        m->setIndexAktuell(int(produkte.size()) - 1);
        m->setIndexGewaehlt(m->getIndexAktuell());
        const QString gewaehlt = m->getErgebnisQuiranProdukt(m->getIndexAktuell()).produkt.ArtNr;
        // The argument is evaluated first, so the content is taken from m while it still exists.
        // Afterwards m and the inputs behind e are gone.
        TWaermeuebertragerBerechnung* neu = wtAusInhalt(inhalt(*m));
        ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        neu->berechneLoesung();
        ASSERT_TRUE(neu->isErgebnisVorhanden());
        // Compared by article number, as the position may differ after a new calculation.
        EXPECT_EQ(neu->getErgebnisQuiranProdukt(neu->getIndexGewaehlt(true)).produkt.ArtNr, gewaehlt);
        EXPECT_EQ(neu->berechneAusgabedaten(false).artikelNr, gewaehlt);
    }
    entferneSeitenFabriken();
}

// The built engine finds no fluid data for 34 % ethylene glycol at -40 °C and -45 °C: the program tells it
// in the user's language with the user's numbers, and a language switch words it anew without a
// calculation.
TEST_F(WaermeuebertragerMotor, TheEnginesReasonsForNoSolutionAreInTheUsersLanguage) {
    TWaermeuebertragerBerechnung* m = wtAusVorlage();
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    TWaermeuebertragerEingabe_halvix* e = m->getEingabe();
    e->setTemperaturSystem(tsHeizung);
    for (const bool sekundaer : {true, false}) {
        e->medien().setSubMediumWert(MEDIUM_ETHYLENGLYKOL, sekundaer);
        e->setKonzentration(34.0, sekundaer);
    }
    // The primary side cools from 10 to -40 °C and the secondary side warms from -45 to 0 °C. Each
    // side runs the right way and the warm one is warmer at both ends, so the missing fluid data
    // remain as the reason to report.
    e->setEintrittstemperatur(-45.0, true, false);
    e->setAustrittstemperatur(0.0, true, false);
    e->setAustrittstemperatur(-40.0, false, false);
    e->setEintrittstemperatur(10.0, false, false);
    // Guards the premise: the messages name these two temperatures, so the setters must have kept
    // them as given.
    ASSERT_DOUBLE_EQ(e->getAustrittstemperatur(false), -40.0);
    ASSERT_DOUBLE_EQ(e->getEintrittstemperatur(true), -45.0);
    TLocaleWahl locale(QLocale::c());
    // Calculated once before the loop. The passes below merely ask for the alert again, so its
    // wording has to be made at the time of asking from stored codes and figures.
    m->berechneLoesung();
    ASSERT_FALSE(m->isErgebnisVorhanden());
    ASSERT_TRUE(m->isAlertMessage());
    const struct {
        // An index into quiranSprachen(). The locale stands beside it because language and number
        // format are set separately: the words come from the one, the point or comma from the
        // other.
        int sprache;
        QLocale locale;
        const char* text;
    } faelle[] = {
        {2, QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Primary side: no fluid properties for Ethylene glycol 34 % at -40.0 °C.\r\n"
         "Secondary side: no fluid properties for Ethylene glycol 34 % at -45.0 °C."},
        {3, QLocale(QLocale::Czech, QLocale::CzechRepublic),
         "Primární strana: chybí látkové vlastnosti pro médium Etylenglykol 34 % při -40,0 °C.\r\n"
         "Sekundární strana: chybí látkové vlastnosti pro médium Etylenglykol 34 % při -45,0 °C."},
        {1, QLocale(QLocale::German, QLocale::Germany),
         "Primäre Seite: keine Stoffdaten für Ethylenglykol 34 % bei -40,0 °C.\r\n"
         "Sekundäre Seite: keine Stoffdaten für Ethylenglykol 34 % bei -45,0 °C."},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    const t_SpracheZuID alt = sprachen->getSprache();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        locale.setze(f.locale);
        EXPECT_EQ(m->getAlertMessage(), QString::fromUtf8(f.text));
    }
    // Gives the settings back the language found at the start.
    sprachen->aendereRegionUndSprache(sprachen->getRegion(), alt);
}

TEST_F(WaermeuebertragerMotor, ASavedProjectOpensWithTheSameExchanger) {
    TWaermeuebertragerBerechnung* m = wtAusVorlage();
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden());
    // Index 1 must exist, and it has to differ from the 0 a lost choice would fall back to.
    ASSERT_GT(m->getErgebnisQuiranList().size(), 1);
    m->setIndexAktuell(1);
    m->setIndexGewaehlt(1);
    // A copy of the whole record. It outlives the manager, which the reload below replaces.
    const t_Ausgabe_Waermeuebertrager gewaehlt = m->berechneAusgabedaten(false);
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("WT-1"));
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(QStringLiteral("WT-1"), WAERMEUEBERTRAGER));
    TWaermeuebertragerBerechnung* n = manager();
    ASSERT_TRUE(n);
    // No result is stored: the part calculates again and chooses the stored exchanger.
    EXPECT_FALSE(n->isErgebnisVorhanden());
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    n->berechneLoesung();
    EXPECT_EQ(n->getIndexGewaehlt(true), 1);
    // Compares each field of the record, so the new calculation must reproduce the figures and not
    // just the article number.
    EXPECT_EQ(n->berechneAusgabedaten(false), gewaehlt);
}

// A unit the user took from the complete list, which the engine's own calculation does not offer, is
// kept with the project: reopened, the part calculates it again with its plates, shows it as the chosen
// one, puts it into every document, and closing asks nothing.
TEST_F(WaermeuebertragerMotor, AUnitTakenFromTheCompleteListStaysAfterReopening) {
    TWaermeuebertragerBerechnung* m = wtAusVorlage();
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden());
    QStringList eigene;
    for (const t_WaermeuebertragerQuiranProdukt& p : m->getErgebnisQuiranList())
        eigene << p.produkt.ArtNr;
    // The first row outside the own result that the engine calculates with its plates.
    TWtGesamtliste* g = m->getGesamtliste();
    QString gewaehlt;
    const TArrWtGesLine zeilen = g->ProductList();
    // Tries row after row, since the engine may find no solution for a given product.
    // UebernommenArtNr stays empty in that case and the search goes on; the first row taken over
    // ends it.
    for (int i = 0; i < zeilen.size() && gewaehlt.isEmpty(); ++i) {
        if (zeilen.at(i).Checked || eigene.contains(zeilen.at(i).ArtNr))
            continue;
        TBoolArray haken = g->CheckedArray();
        // The present ticks are handed back together with row i, which the user picks as the new
        // exchanger. After closing, the chosen index points at it.
        g->updateEnabledProducts(haken, i);
        gewaehlt = g->UebernommenArtNr();
    }
    m->closeGesamtliste();
    ASSERT_FALSE(gewaehlt.isEmpty());
    ASSERT_EQ(m->getErgebnisQuiranProdukt(m->getIndexGewaehlt(true)).produkt.ArtNr, gewaehlt);
    const t_Ausgabe_Waermeuebertrager vorher = m->berechneAusgabedaten(false);
    ASSERT_EQ(vorher.artikelNr, gewaehlt);

    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("WT-2"));
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu(QStringLiteral("WT-2"), WAERMEUEBERTRAGER));
    TWaermeuebertragerBerechnung* n = manager();
    ASSERT_TRUE(n);
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    n->berechneLoesung();
    ASSERT_TRUE(n->isErgebnisVorhanden());
    // The engine's own calculation does not list this unit, so a plain search by article number
    // would fail and announce a replacement. An empty hint shows that the unit was calculated
    // separately.
    EXPECT_TRUE(n->nimmErsatzhinweis().isEmpty());
    EXPECT_EQ(n->getErgebnisQuiranProdukt(n->getIndexGewaehlt(true)).produkt.ArtNr, gewaehlt);
    const t_Ausgabe_Waermeuebertrager nachher = n->berechneAusgabedaten(false);
    EXPECT_EQ(nachher.artikelNr, gewaehlt);
    EXPECT_EQ(nachher.bezeichnung, vorher.bezeichnung);
    EXPECT_EQ(nachher.plattenzahl, vorher.plattenzahl);
    t_AusdruckOptionen o;
    o.nummer = QStringLiteral("WT-2");
    const QString bericht = TQuiranTextausgabe(tools, 72, 8, WAERMEUEBERTRAGER, o).text();
    EXPECT_TRUE(bericht.contains(gewaehlt)) << bericht.toStdString();
    // The printout reads the same unit.
    const std::optional<t_Ausgabe_Waermeuebertrager> gedruckt =
        TAusdruckTeilQuelle(tools).waermeuebertrager();
    // The source returns an optional, so its presence is settled before the lines below
    // dereference it.
    ASSERT_TRUE(gedruckt);
    EXPECT_EQ(gedruckt->artikelNr, gewaehlt);
    EXPECT_EQ(gedruckt->bezeichnung, vorher.bezeichnung);
    // Calculating after opening changes the manager's state, yet none of it counts as a change of
    // the project.
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
}

TEST_F(WaermeuebertragerMotor, TheOfferStoreWritesTheExchangersRecord) {
    registriereAusgabe();
    TWaermeuebertragerBerechnung* m = wtAusVorlage();
    ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("WT-2"));
    // Prepared in advance, since the question for the offer number comes up while the entry is
    // being made.
    beantworteAngebotsnummer(QStringLiteral("4711"));
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    std::unique_ptr<TQuiranStandardForm> seite;
    // The page is owned by seite and s only points into it, so s is valid until the clean-up at
    // the end.
    TfrmMainAusgabe* s = ausgabeseiteDes(WAERMEUEBERTRAGER, seite);
    ASSERT_TRUE(s);
    // The test has not called berechneLoesung itself: setting up the output page brought the
    // result about.
    ASSERT_TRUE(m->isErgebnisVorhanden());
    ASSERT_TRUE(s->bbnPelm->isEnabled());
    ASSERT_NO_FATAL_FAILURE(trageInsAngebotEin(s, umgebung.dialoge));
    const t_Ausgabe_Waermeuebertrager a = m->berechneAusgabedaten(false);
    const auto satz = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Waermeuebertrager\""));
    ASSERT_EQ(satz.size(), 1);
    EXPECT_EQ(satz[0]["ArtikelNr"].toString(), a.artikelNr);
    EXPECT_EQ(satz[0]["Typ"].toString(), a.bezeichnung);
    // The same 100 kW in both columns, once in kW and once in W. The tolerance allows for a duty
    // that went through the engine and the database.
    EXPECT_NEAR(satz[0]["Leistung"].toDouble(), 100.0, 0.05);
    EXPECT_NEAR(satz[0]["LeistungS"].toDouble(), 100000.0, 0.05);
    EXPECT_EQ(satz[0]["MediumP"].toString(), QStringLiteral("Wasser"));
    pruefeKopfdaten(zeilen, 256);
    raeumeAusgabeAuf(seite);
}

} // namespace
