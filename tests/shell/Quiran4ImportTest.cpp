/*
 * Drives the import wizard for old project databases end to end: CSV rows go in through a
 * replaceable reader, and the checks look at the folders and files written, the wizard's notes and
 * the dialogs shown. The fixture starts the program with a database in a test environment,
 * installs the reader and then calls the wizard's slots directly, with the answer to the
 * confirmation scripted beforehand. A reader must therefore be set before loading starts. Most
 * cases use fixed bytes; the unreadable database and the last test go through TMdbExportLeser
 * instead, the latter with a shell script as its program.
 */
#include "common/ProgrammTestSupport.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "database/quiranVorgaenger.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/ModulFabriken.h"
#include "shell/wndQuiranMainQuiran4Integration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture's leser puts this line before the rows, so each project row in a test needs seven
// fields in this order, with "" for an empty one.
const QByteArray PROJEKT_KOPF =
    "Projekt_ID,Projektnummer,Projektbezeichnung,Sachbearbeiter,Bemerkung,Datum,Adresse\n";
// One row holds one property of one part of one project; Projekt_ID ties it to a row of the
// project table.
const QByteArray EIGENSCHAFT_KOPF = "Projekt_ID,Teil_ID,Eigenschaft,Wert\n";

// The old database as mdb-export prints its two tables.
class TFesterLeser : public TQuiran4Leser {
public:
    TFesterLeser(QByteArray projekte, QByteArray eigenschaften)
        : projekte(std::move(projekte)), eigenschaften(std::move(eigenschaften)) {}
    // The path is ignored, so the bytes come back whatever file the wizard names. Any table other
    // than tbl_Projekt yields the property rows. The text still passes through leseMdbExportCsv,
    // so quoting and the header line matter.
    t_Quiran4Zeilen leseTabelle(const QString&, const QString& tabelle) override {
        ++aufrufe;
        return leseMdbExportCsv(tabelle == QLatin1String("tbl_Projekt") ? projekte : eigenschaften);
    }
    QByteArray projekte;
    QByteArray eigenschaften;
    // Lets a test prove that the database was not read at all.
    int aufrufe = 0;
};

class Quiran4Import : public ::testing::Test {
protected:
    // The factories are handed over when the database is started, before the program itself. The
    // file written last is no real Access database: TFesterLeser never looks at it, while
    // TMdbExportLeser has to reject it.
    void SetUp() override {
        TQuiranFabriken f;
        installiereModulFabriken(f);
        tools = starteMitDatenbank(env, std::move(f));
        tools->starteProgramm();
        mdb = QDir(env.home()).filePath(QStringLiteral("Projekt.mdb"));
        ASSERT_TRUE(schreibeDatei(mdb, "kein Jet"));
    }
    // These settings outlive a fixture, so they are reset here; otherwise a file chooser holding
    // references to a finished test's locals would stay installed for the next one.
    void TearDown() override {
        setQuiran4DateiWahl({});
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }

    // Ownership of the reader goes to the database access. The returned pointer is for looking
    // only, and only as long as no other reader is set.
    TFesterLeser* leser(const QByteArray& projekte, const QByteArray& eigenschaften) {
        auto l = std::make_unique<TFesterLeser>(PROJEKT_KOPF + projekte, EIGENSCHAFT_KOPF + eigenschaften);
        // Taken before the move, which leaves l empty.
        TFesterLeser* roh = l.get();
        tools->getDBAccess()->setQuiran4Leser(std::move(l));
        return roh;
    }
    // Opens the wizard on the old database and answers the question with antwort.
    std::unique_ptr<TfrmMainQuiran4Integration> lade(int antwort = mrYes) {
        auto w = std::make_unique<TfrmMainQuiran4Integration>(nullptr);
        w->FormCreate();
        w->edtProjektpfad->setText(mdb);
        w->btnLadeProjekte->setEnabled(true);
        // Earlier dialogs are dropped, so that after loading entry 0 is the question and entry 1
        // the message about the outcome.
        env.dialoge->aufrufe.clear();
        env.dialoge->antworten({antwort});
        w->btnLadeProjekteClick();
        return w;
    }
    QString ordner(const QString& nummer) const {
        return QDir(tools->getPathToSaveFolder()).filePath(nummer);
    }
    // Sorted by name with capitals before small letters, which is why ABC_1 comes before abc in an
    // expected list.
    QStringList ordnerListe() const {
        return QDir(tools->getPathToSaveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // A project's files carry its number twice, as folder and as file name, for example
    // 4711_1/4711_1 plus the ending. A failed load marks the test as failed but does not stop it.
    QString lies(const QString& nummer, const QString& endung) const {
        QString inhalt;
        EXPECT_TRUE(TVizuruz::load(QDir(ordner(nummer)).filePath(nummer + QLatin1Char('.') + endung), true,
                                   inhalt, false));
        return inhalt;
    }

    TQuiranTestUmgebung env;
    TQuiranTools* tools = nullptr;
    QString mdb;
};

TEST_F(Quiran4Import, TwoProjectsOfOneNumberBecomeTwoFoldersAndTheNotesSaySo) {
    // Both property rows belong to project 1, so only folder 4711 can show the flow temperature
    // 70; project 2 has no properties and must still get its complete set of files.
    leser("1,\"4711\",\"Schule\",\"Meier\",\"\",\"2003-05-17 00:00:00\",\"\"\n"
          "2,\"4711\",\"Halle\",\"Huber\",\"\",\"2004-01-02 00:00:00\",\"\"\n",
          "1,45,\"Berechnungsarten\",\"1\"\n1,1,\"Vorlauftemperatur\",\"70\"\n");
    const auto w = lade();
    EXPECT_EQ(ordnerListe(), (QStringList{QStringLiteral("4711"), QStringLiteral("4711_1")}));
    // The renamed project's files must follow the new number too, not just its folder.
    for (const QString& nr : {QStringLiteral("4711"), QStringLiteral("4711_1")})
        for (const QLatin1String endung : {EXT_PROJEKT, EXT_TEILE, EXT_STARTER, EXT_QUIRAN4})
            EXPECT_TRUE(QFileInfo::exists(QDir(ordner(nr)).filePath(nr + QLatin1Char('.') + endung)))
                << nr.toStdString();
    EXPECT_TRUE(lies(QStringLiteral("4711"), EXT_TEILE).contains(QStringLiteral("<vorlauf>70</vorlauf>")));
    EXPECT_EQ(contentOfXmlTag(QStringLiteral("name"), lies(QStringLiteral("4711_1"), EXT_PROJEKT), true),
              QStringLiteral("Halle"));
    EXPECT_EQ(lies(QStringLiteral("4711_1"), EXT_STARTER), QStringLiteral("<xml>4711_1</xml>"));
    // The import file keeps the fact of the renaming together with the new number.
    EXPECT_TRUE(lies(QStringLiteral("4711_1"), EXT_QUIRAN4)
                    .contains(QStringLiteral("<namenaenderungVorgenommen>1</namenaenderungVorgenommen>"
                                             "<projektBezeichnungNeu>4711_1</projektBezeichnungNeu>")));

    // Each renamed project is noted as old ID, old number and new number. Project 1 kept its
    // number and is absent.
    EXPECT_EQ(w->memHinweise->toPlainText(),
              QStringLiteral("Folgende Projekte mussten aufgrund gleicher oder ungültiger Projektbezeichnung "
                             "umbenannt werden:\n\n2: 4711 --> 4711_1"));
    // The wizard is never shown here, so isVisible would be false in any case; isHidden tells
    // whether the field itself was hidden.
    EXPECT_FALSE(w->memHinweise->isHidden());
    EXPECT_EQ(w->lblFortschritt->text(), QStringLiteral("Projekte integriert: 2 von 2"));
    EXPECT_EQ(w->pbLoading->value(), 100);
    // Stops the test before the entries are indexed if a dialog is missing.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(env.dialoge->aufrufe[0].first, QStringLiteral("bestaetigung"));
    EXPECT_EQ(env.dialoge->aufrufe[1],
              qMakePair(QStringLiteral("information"), QStringLiteral("Die Projekte wurden integriert.")));

    // Loading again imports every project again under further numbers.
    env.dialoge->antworten({mrYes});
    w->btnLadeProjekteClick();
    // 4711 and 4711_1 are taken by the first run, so project 1 moves on to 4711_2 and project 2 to
    // 4711_3.
    EXPECT_EQ(ordnerListe(), (QStringList{QStringLiteral("4711"), QStringLiteral("4711_1"),
                                          QStringLiteral("4711_2"), QStringLiteral("4711_3")}));
}

TEST_F(Quiran4Import, AnOldNumberInOtherLetterCaseNeverOverwritesAProject) {
    tools->neuesProjekt();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("abc"));
    tools->getProjektverwaltung()->setBezeichnung(QStringLiteral("Bestand"));
    bool erlaubnis = false;
    tools->saveProject(erlaubnis, false);
    // Kept to compare after the import: the existing project's header must be unchanged to the
    // letter.
    const QString vorher = lies(QStringLiteral("abc"), EXT_PROJEKT);

    // Numbers are compared without regard to case. ABC meets the existing abc and becomes ABC_1;
    // the second row meets abc, then ABC_1, and ends as abc_2.
    leser("1,\"ABC\",\"Alt\",\"\",\"\",\"\",\"\"\n2,\"abc\",\"Auch alt\",\"\",\"\",\"\",\"\"\n", "");
    const auto w = lade();
    // "abc_1" is taken by "ABC_1" as well.
    EXPECT_EQ(ordnerListe(),
              (QStringList{QStringLiteral("ABC_1"), QStringLiteral("abc"), QStringLiteral("abc_2")}));
    EXPECT_EQ(lies(QStringLiteral("abc"), EXT_PROJEKT), vorher);
    EXPECT_TRUE(
        w->memHinweise->toPlainText().endsWith(QStringLiteral("\n1: ABC --> ABC_1\n2: abc --> abc_2")));
}

TEST_F(Quiran4Import, ForbiddenCharactersOfANumberAreReplacedAndNoted) {
    // The slash and the space each turn into an underscore, giving A_B_1. The second row has no
    // number, so its title takes that place and is cleaned in the same way.
    leser("5,\"A/B 1\",\"Werk\",\"\",\"\",\"\",\"\"\n6,\"\",\"Ohne Nummer\",\"\",\"\",\"\",\"\"\n", "");
    const auto w = lade();
    EXPECT_EQ(ordnerListe(), (QStringList{QStringLiteral("A_B_1"), QStringLiteral("Ohne_Nummer")}));
    EXPECT_TRUE(
        w->memHinweise->toPlainText().endsWith(QStringLiteral("\n5: A/B 1 --> A_B_1\n6:  --> Ohne_Nummer")));
    // The title became the number and is no title any more.
    EXPECT_EQ(contentOfXmlTag(QStringLiteral("name"), lies(QStringLiteral("Ohne_Nummer"), EXT_PROJEKT), true),
              QString());
}

TEST_F(Quiran4Import, AProjectThatCannotBeWrittenLeavesNoFolderAndIsListed) {
    leser("1,\"P1\",\"\",\"\",\"\",\"\",\"\"\n2,\"P2\",\"\",\"\",\"\",\"\",\"\"\n3,\"P3\",\"\",\"\",\"\","
          "\"\",\"\"\n",
          "");
    auto w = std::make_unique<TfrmMainQuiran4Integration>(nullptr);
    w->FormCreate();
    // P1 fails at its header, P2 at its parts file after the header was written.
    const TQuiran4Schreiber echt = w->schreiber;
    // The real writer was copied first and is captured by value, so the replacement can pass on to
    // it without calling itself.
    w->schreiber = [echt](const QString& xml, const QString& endung, TQuiranProjekt* p) {
        if ((p->getProjektnummer() == QLatin1String("P1") && endung == EXT_PROJEKT) ||
            (p->getProjektnummer() == QLatin1String("P2") && endung == EXT_TEILE))
            return false;
        return echt(xml, endung, p);
    };
    w->edtProjektpfad->setText(mdb);
    env.dialoge->antworten({mrYes});
    w->btnLadeProjekteClick();
    // P2 already had a header on disk when its parts file failed, so the import has to take back
    // what it began. P3 shows that a failure does not end the run.
    EXPECT_EQ(ordnerListe(), QStringList{QStringLiteral("P3")});
    EXPECT_EQ(w->lblFortschritt->text(), QStringLiteral("Projekte integriert: 1 von 3"));
    // No number changed, so nothing stands between the first heading, which ends in "werden:", and
    // the list of failures.
    EXPECT_TRUE(w->memHinweise->toPlainText().endsWith(QStringLiteral(
        "werden:\n\n\nFolgende Projekte konnten leider nicht abgespeichert werden:\n\n1: P1\n2: P2")));
    // The entries follow the order of the rows: index 0 is P1, index 2 is P3.
    EXPECT_TRUE(w->getProjekte()[0].FehlerAufgetreten);
    EXPECT_FALSE(w->getProjekte()[2].FehlerAufgetreten);
}

TEST_F(Quiran4Import, NoChangesNothingAndAnEmptyOrUnreadableDatabaseSaysWhy) {
    TFesterLeser* l = leser("1,\"P1\",\"\",\"\",\"\",\"\",\"\"\n", "");
    auto w = lade(mrNo);
    // The question comes before any reading; after "No" the reader has not been called once.
    EXPECT_EQ(l->aufrufe, 0);
    EXPECT_TRUE(ordnerListe().isEmpty());
    EXPECT_TRUE(w->memHinweise->isHidden());
    EXPECT_TRUE(w->pbLoading->isHidden());
    EXPECT_TRUE(w->lblFortschritt->text().isEmpty());

    // Replaces the first reader, so l must not be used from here on.
    leser("", "");
    w = lade();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(env.dialoge->aufrufe[1],
              qMakePair(QStringLiteral("information"),
                        QStringLiteral("In der Datenbank sind keine Projekte hinterlegt.")));

    // The real mdb-export on a file that is no Access database: its reason, not "no projects".
    tools->getDBAccess()->setQuiran4Leser(std::make_unique<TMdbExportLeser>());
    w = lade();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    // A failed read is reported as an error, whereas a readable database without projects gives
    // plain information.
    EXPECT_EQ(env.dialoge->aufrufe[1].first, QStringLiteral("fehler"));
    EXPECT_TRUE(env.dialoge->aufrufe[1].second.startsWith(
        QStringLiteral("Die Projektdatenbank konnte nicht gelesen werden:\r\n")));
    EXPECT_TRUE(env.dialoge->aufrufe[1].second.contains(QStringLiteral("keine lesbare Access-Datenbank")))
        << env.dialoge->aufrufe[1].second.toStdString();
    EXPECT_TRUE(ordnerListe().isEmpty());

    // The database moved away after it was chosen: its name, not "no projects".
    ASSERT_TRUE(QFile::remove(mdb));
    w = lade();
    ASSERT_EQ(env.dialoge->aufrufe.size(), 2);
    EXPECT_EQ(
        env.dialoge->aufrufe[1],
        qMakePair(QStringLiteral("fehler"),
                  QStringLiteral("Die Projektdatenbank konnte nicht gelesen werden:\r\nDie Datei \"%1\" "
                                 "gibt es nicht.")
                      .arg(mdb)));
}

TEST_F(Quiran4Import, ChoosingTheDatabaseEnablesLoading) {
    auto w = std::make_unique<TfrmMainQuiran4Integration>(nullptr);
    w->FormCreate();
    EXPECT_FALSE(w->btnLadeProjekte->isEnabled());
    EXPECT_FALSE(w->edtProjektpfad->isEnabled());
    QString filter;
    // An empty path stands for a cancelled choice: loading stays disabled.
    setQuiran4DateiWahl([&filter](QWidget*, const QString&, const QString& f) {
        filter = f;
        return QString();
    });
    w->btnWaehleDatenbankClick();
    EXPECT_FALSE(w->btnLadeProjekte->isEnabled());
    EXPECT_EQ(filter, QStringLiteral("Quiran4-Projektdatei (Projekt.mdb)"));
    QString start;
    setQuiran4DateiWahl([this, &start](QWidget*, const QString& s, const QString&) {
        start = s;
        return mdb;
    });
    // The usual place below the user's virtual store is offered first.
    const QString ueblich =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("VirtualStore/Programme/Quiran/Projekt/Projekt.mdb"));
    // QFile::copy creates no folders, so the target's folder must exist first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ueblich).path()));
    QFile(mdb).copy(ueblich);
    w->btnWaehleDatenbankClick();
    // The chooser is offered the usual place but returns another file, so the next check proves
    // that the path field takes the choice and not the offer.
    EXPECT_EQ(start, ueblich);
    EXPECT_EQ(w->edtProjektpfad->text(), mdb);
    EXPECT_TRUE(w->btnLadeProjekte->isEnabled());
    EXPECT_EQ(w->getHeadline(), QStringLiteral("Quiran4 Integrations-Assistent"));
}

// The whole road: the reader runs a program of our own in place of mdb-export, and the imported
// heating plant opens with its old values and its old result.
TEST_F(Quiran4Import, AnImportedProjectOpensWithItsOldValues) {
    const QDir home(env.home());
    // ASSERT_TRUE needs a function without a return value and leaves only this lambda, not the
    // test, when writing fails.
    auto schreibe = [&home](const QString& name, const QByteArray& inhalt) {
        ASSERT_TRUE(schreibeDatei(home.filePath(name), inhalt));
    };
    schreibe(QStringLiteral("projekte.csv"),
             PROJEKT_KOPF + "3,\"H-1\",\"Heizhaus\",\"Meier\",\"\",\"\",\"\"\n");
    schreibe(QStringLiteral("eigenschaften.csv"),
             EIGENSCHAFT_KOPF + "3,45,\"Berechnungsarten\",\"1\"\n3,1,\"Vorlauftemperatur\",\"80\"\n"
                                "3,1,\"Ruecklauftemperatur\",\"60\"\n3,94,\"Typ\",\"N 200\"\n"
                                "3,94,\"Volumen\",\"200\"\n3,94,\"Anzahl\",\"1\"\n");
    // The table is the last argument; the date options come before the file.
    schreibe(QStringLiteral("mdb-export"), "#!/bin/sh\nfor a; do t=\"$a\"; done\ncase \"$t\" in\n"
                                           "tbl_Projekt) cat \"$(dirname \"$0\")/projekte.csv\" ;;\n"
                                           "tbl_Eigenschaft) cat \"$(dirname \"$0\")/eigenschaften.csv\" ;;\n"
                                           "*) echo \"no table $t\" >&2; exit 1 ;;\nesac\n");
    // The reader starts the script as a program, which needs the execute right that a newly
    // written file lacks.
    QFile::setPermissions(home.filePath(QStringLiteral("mdb-export")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tools->getDBAccess()->setQuiran4Leser(
        std::make_unique<TMdbExportLeser>(home.filePath(QStringLiteral("mdb-export"))));
    // The wizard is dropped at once; what follows relies on the saved project alone.
    lade();
    ASSERT_EQ(ordnerListe(), QStringList{QStringLiteral("H-1")});

    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("H-1"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getBezeichnung(), QStringLiteral("Heizhaus"));
    auto* heizung = tools->getHeizungsanlage();
    ASSERT_TRUE(heizung);
    EXPECT_DOUBLE_EQ(heizung->getTemperaturen()->getVorlauf(), 80.0);
    // The old result comes from the rows of part 94: the type as text, the volume "200" as a
    // number.
    const t_quiran4Ergebnis alt = tools->getQuiran4Ergebnis(HEIZUNGSANLAGE);
    EXPECT_TRUE(alt.Vorhanden);
    EXPECT_EQ(alt.Typ, QStringLiteral("N 200"));
    EXPECT_EQ(alt.Volumen, 200);
}

} // namespace
