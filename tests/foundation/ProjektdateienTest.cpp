/*
 * Follows projects through their life on disk: saving, loading, listing, renaming, deleting,
 * moving and opening from the command line. A project is a folder with a header file (.proj), a
 * parts file (.adg) and a launcher (.quiran), each named after the project number. The fixture
 * starts the program's services in a test environment that records dialogs and answers them from a
 * prepared list, so nothing waits for a user. Tests act through tools and then compare messages,
 * the open project and the files. Tests that restart the services must fetch tools again. Later
 * tests take snapshots of folders to show that a refused action left them alone.
 */
#include "common/LocaleWahl.h"
#include "common/TestSupport.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>

namespace {

// A heating manager that keeps its content and tells how it was made.
class TTestHeizung : public TQuiranProgrammteilBerechnung {
public:
    // Keeps the arguments of the factory, which tell later where the manager came from: starte is
    // true for one made from the template and false for one read from a stored project.
    TTestHeizung(TQuiranTools* t, bool starte, QString inhalt)
        : starteAnwendung(starte), inhalt(std::move(inhalt)) {
        addObj(t);
    }
    // Whatever a test puts into inhalt is written inside the heating element of the parts file,
    // and on loading it comes back as the xml argument of the factory. The tests use this to tell
    // which state of a project was read.
    QString createXML() override { return xmlTag(XmlBereich::heizungsanlage, inhalt, false); }
    void nachErstellung(bool starte, const QString& xml) override {
        ++nachErstellungen;
        // Compares the manager in the heating slot with this object. It is true only if the object
        // was put into its slot before this call, which its constructor could not rely on, as the
        // factory has not yet returned the object at that time.
        imFeldBeiNachErstellung = tools->getHeizungsanlage<TTestHeizung>() == this;
        nachErstellungStarte = starte;
        nachErstellungInhalt = xml;
    }
    bool starteAnwendung;
    QString inhalt;
    int nachErstellungen = 0;
    bool imFeldBeiNachErstellung = false;
    bool nachErstellungStarte = false;
    QString nachErstellungInhalt;
};

class Projektdateien : public ::testing::Test {
protected:
    // The factories and the system locale are settings shared by the whole test program, so they
    // are made before the services start. The German locale gives new projects the region Germany
    // whatever the machine is set to; the tests on regions and messages build on that.
    void SetUp() override {
        TQuiranFabriken f;
        // Only the heating part gets a manager. Other parts, such as erdwaermequelle, are then
        // held as raw parts with their text unchanged, which several tests rely on.
        f.programmteile[HEIZUNGSANLAGE] = [](TQuiranTools* t, bool starte, const QString& xml) {
            return std::make_unique<TTestHeizung>(t, starte, xml);
        };
        setQuiranFabriken(std::move(f));
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
    }
    // Puts the shared settings back, so that tests running later in the same program see neither
    // the test factory nor the German locale.
    void TearDown() override {
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }

    // A project with a heating manager from the template and a part this build has no manager for.
    void neuesProjektMitTeilen(const QString& nummer) {
        // Starts from an empty project and fills in two parts and the header. Umlauts, angle
        // brackets, an ampersand and a line break are in the texts on purpose: they must survive
        // escaping and encoding on the way through the files. A failed ASSERT leaves this helper
        // alone and the calling test goes on, so a broken setup may show up as further failures.
        tools->neuesProjekt();
        bool regionGleich = false;
        ASSERT_TRUE(tools->integriereDaten(QStringLiteral("HEIZUNGSANLAGE"), regionGleich, false, false));
        tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>70</vorlauf>");
        // Put straight into its slot, past the template, so that its content is known exactly.
        tools->inputSolaranlage = std::make_unique<TQuiranRohProgrammteil>(tools, XmlBereich::solaranlage,
                                                                           QStringLiteral("<x>1</x>"));
        auto* kopf = tools->getProjektverwaltung();
        kopf->setProjektnummer(nummer);
        kopf->setBezeichnung(QStringLiteral("Haus <Süd> & Co"));
        kopf->setBeschreibung(QStringLiteral("Heizung"));
        kopf->setBearbeiter(QStringLiteral("Müller"));
        kopf->setAdresse(QStringLiteral("Weg 1\nOrt"));
    }

    // Saves the current project and returns what the user would be told. Without erlaubt, a save
    // onto another existing project gives a question instead of saving; calling again with true
    // stands for the answer yes. The permission goes in through a local variable, so any change
    // made to it there is dropped.
    t_DialogueForPermission speichere(bool erlaubt = false) {
        bool permission = erlaubt;
        return tools->saveProject(permission, false);
    }

    // The folder of a project in the current save folder, with a slash at its end so that a file
    // name can follow directly. The number is taken letter for letter; no folder in other letter
    // case is looked for.
    QString ordner(const QString& nummer) const {
        return tools->getPathToSaveFolder() + nummer + QLatin1Char('/');
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
};

// Saves a project with all header fields and two parts, empties the program and loads the project
// again, so that what is compared afterwards can come from the files alone.
TEST_F(Projektdateien, SaveAndLoadRoundTrip) {
    neuesProjektMitTeilen(QStringLiteral("4711"));
    EXPECT_TRUE(tools->getHeizungsanlage<TTestHeizung>()->starteAnwendung);
    const auto d = speichere();
    EXPECT_EQ(d.translation, QStringLiteral("The project was saved successfully."));
    for (const char* endung : {"proj", "adg", "quiran"})
        EXPECT_TRUE(QFileInfo::exists(ordner("4711") + QStringLiteral("4711.") + QLatin1String(endung)));
    QString starter;
    ASSERT_TRUE(TVizuruz::load(ordner("4711") + QStringLiteral("4711.quiran"), true, starter, false));
    // The launcher holds nothing but the project number and no path.
    EXPECT_EQ(starter, QStringLiteral("<xml>4711</xml>"));
    QFile roh(ordner("4711") + QStringLiteral("4711.adg"));
    ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
    // FF FE is the byte order mark of UTF-16 in little-endian order: the parts file is stored in
    // that encoding.
    EXPECT_EQ(roh.read(2), QByteArray("\xFF\xFE"));

    tools->neuesProjekt();
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
    umgebung.dialoge->aufrufe.clear();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("4711"), QString()));
    // Opened without a box to close.
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
    const auto* kopf = tools->getProjektverwaltung();
    EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("4711"));
    EXPECT_EQ(kopf->getBezeichnung(), QStringLiteral("Haus <Süd> & Co"));
    EXPECT_EQ(kopf->getBeschreibung(), QStringLiteral("Heizung"));
    EXPECT_EQ(kopf->getBearbeiter(), QStringLiteral("Müller"));
    // The line break typed as \n comes back as \r\n, so a multi-line field is not identical to
    // what was set.
    EXPECT_EQ(kopf->getAdresse(), QStringLiteral("Weg 1\r\nOrt"));
    EXPECT_FALSE(kopf->saveUnderNewProjectname());
    EXPECT_TRUE(tools->isProjectFirstLoad());
    EXPECT_EQ(tools->countAktiveProgrammteile(), 2);
    EXPECT_FALSE(tools->getHeizungsanlage<TTestHeizung>()->starteAnwendung);
    EXPECT_EQ(tools->getHeizungsanlage<TTestHeizung>()->inhalt, QStringLiteral("<vorlauf>70</vorlauf>"));
    auto* solar = tools->getSolaranlage<TQuiranRohProgrammteil>();
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(solar->getInhalt(), QStringLiteral("<x>1</x>"));
    // Part names are accepted in capitals as well as in small letters. A known part that the
    // project lacks and a name that is no part at all both give false.
    EXPECT_TRUE(tools->bereichVorhanden(QStringLiteral("SOLARANLAGE")));
    EXPECT_FALSE(tools->bereichVorhanden(QStringLiteral("kaltwassernetz")));
    EXPECT_FALSE(tools->bereichVorhanden(QStringLiteral("unbekannt")));
}

// A manager finishes its construction once it stands in its slot, with what its factory was given: from
// the template and from a stored project alike.
TEST_F(Projektdateien, AManagerIsInItsSlotWhenItsConstructionIsFinished) {
    // Runs both ways in which a manager comes into being. Each time the counter must be exactly 1:
    // a manager finished twice would carry out its closing steps twice, one finished without being
    // in its slot could not find itself through tools.
    neuesProjektMitTeilen(QStringLiteral("4713"));
    const TTestHeizung* neu = tools->getHeizungsanlage<TTestHeizung>();
    EXPECT_EQ(neu->nachErstellungen, 1);
    EXPECT_TRUE(neu->imFeldBeiNachErstellung);
    EXPECT_TRUE(neu->nachErstellungStarte);
    speichere();
    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("4713"), QString()));
    const TTestHeizung* geladen = tools->getHeizungsanlage<TTestHeizung>();
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(geladen->nachErstellungen, 1);
    EXPECT_TRUE(geladen->imFeldBeiNachErstellung);
    EXPECT_FALSE(geladen->nachErstellungStarte);
    // The manager gets the inner text of its element, without the heating tag that createXML puts
    // around it.
    EXPECT_EQ(geladen->nachErstellungInhalt, QStringLiteral("<vorlauf>70</vorlauf>"));
}

// Parts this build has no manager for come from the template with the template's element as it stands;
// reopened, each is still in the project, and the next save writes the parts file exactly as it was read.
TEST_F(Projektdateien, PartsWithoutTheirManagerSurviveReopeningAndGoOutUnchanged) {
    neuesProjektMitTeilen(QStringLiteral("4712"));
    bool regionGleich = false;
    ASSERT_TRUE(tools->integriereDaten(QStringLiteral("erdwaermequelle"), regionGleich, false, false));
    const TQuiranRohProgrammteil* roh = tools->getErdwaermequelle<TQuiranRohProgrammteil>();
    ASSERT_NE(roh, nullptr);
    // Keeps the template's text, since the saved file must hold it again unchanged, directly
    // between the tags of its element.
    const QString vorlage = roh->getInhalt();
    EXPECT_TRUE(vorlage.contains(QStringLiteral("<waermepumpen>")));
    EXPECT_EQ(tools->countAktiveProgrammteile(), 3);
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    const QString teileDatei = ordner("4712") + QStringLiteral("4712.adg");
    QString gespeichert;
    ASSERT_TRUE(TVizuruz::load(teileDatei, true, gespeichert, false));
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("<erdwaermequelle>") + vorlage +
                                     QStringLiteral("</erdwaermequelle>")));

    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("4712"), QString()));
    // Counts heating, solar and erdwaermequelle: a raw part counts as an active part just like one
    // with a manager.
    EXPECT_EQ(tools->countAktiveProgrammteile(), 3);
    EXPECT_TRUE(tools->bereichVorhanden(QStringLiteral("erdwaermequelle")));
    EXPECT_TRUE(tools->bereichVorhanden(QStringLiteral("solaranlage")));
    EXPECT_FALSE(tools->bereichVorhanden(QStringLiteral("wassererwaermer")));

    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    QString wiederGespeichert;
    ASSERT_TRUE(TVizuruz::load(teileDatei, true, wiederGespeichert, false));
    // Compares the whole parts file, so a changed order, a lost part or different white space
    // would show as well.
    EXPECT_EQ(wiederGespeichert, gespeichert);
}

// Letter case does not make a different project: HAUS meets the folder Haus and must ask. With
// permission the save goes into the existing folder, which keeps its old spelling.
TEST_F(Projektdateien, ExistingFolderAsksBeforeOverwritingAlsoInAnotherLetterCase) {
    neuesProjektMitTeilen(QStringLiteral("Haus"));
    speichere();
    neuesProjektMitTeilen(QStringLiteral("HAUS"));
    const auto frage = speichere();
    EXPECT_EQ(frage.translation, QStringLiteral("Projekt bereits vorhanden. Überschreiben?"));
    EXPECT_FALSE(frage.isItJustAMessage);
    // Where the file system ignores letter case, the path HAUS exists as soon as Haus does, so the
    // path alone proves nothing. Only together with a second folder in the list would it mean that
    // the refused save had written something.
    EXPECT_FALSE(QFileInfo::exists(ordner("HAUS")) &&
                 QDir(tools->getPathToSaveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1);
    EXPECT_EQ(speichere(true).translation, QStringLiteral("The project was saved successfully."));
    EXPECT_EQ(QDir(tools->getPathToSaveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("Haus")}));
    // Saving the loaded project again overwrites without a question.
    EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
}

// A save replaces the files of a project together or not at all. The header is changed and the
// parts file is made to fail, so a save that put the header in place first would leave a new
// header beside old parts.
TEST_F(Projektdateien, FailingSaveKeepsThePreviousFiles) {
    neuesProjektMitTeilen(QStringLiteral("4711"));
    speichere();
    QString vorher;
    ASSERT_TRUE(TVizuruz::load(ordner("4711") + QStringLiteral("4711.proj"), true, vorher, false));
    tools->getProjektverwaltung()->setBezeichnung(QStringLiteral("geändert"));
    // A folder where the new parts file would be written makes that write fail.
    ASSERT_TRUE(QDir().mkpath(ordner("4711") + QStringLiteral("4711.adg.neu")));
    const auto d = speichere();
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Das Projekt wurde nicht im Projektordner ")));
    QString nachher;
    ASSERT_TRUE(TVizuruz::load(ordner("4711") + QStringLiteral("4711.proj"), true, nachher, false));
    EXPECT_EQ(nachher, vorher);
}

// The number becomes a folder name, so it must not lead out of the save folder. Two barriers work
// together: the setter turns slashes into underscores, and saving and loading refuse names that
// start with a dot or hold a control character. The parent folder is listed before and after to
// show that nothing was written there.
TEST_F(Projektdateien, HostileNumbersNeverLeaveTheSaveFolder) {
    const QString außen = umgebung.home() + QStringLiteral("/share/Tervane/Quiran pro/benutzerdaten");
    const QStringList vorher = QDir(außen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& nummer : {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("..."),
                                  QStringLiteral(".versteckt"), QStringLiteral("a\x01b")}) {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        // Saved with permission, so that a refusal can come only from the name and not from the
        // question about overwriting.
        const auto d = speichere(true);
        EXPECT_EQ(d.translation, QStringLiteral("Die Projektnummer ist als Ordnername nicht zulässig."))
            << nummer.toStdString();
        EXPECT_FALSE(tools->ladeProjekt(nummer, QString()));
    }
    // Without its slash the name would be harmless as a path, but .._x still begins with a dot and
    // is refused. The next number, a/../../b, becomes a_.._.._b, begins with a letter and is
    // accepted as an ordinary folder name.
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("../x"));
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral(".._x"));
    EXPECT_EQ(QDir(außen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    EXPECT_EQ(speichere().translation,
              QStringLiteral("Die Projektnummer ist als Ordnername nicht zulässig."));
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("a/../../b"));
    EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    EXPECT_TRUE(QFileInfo(ordner(QStringLiteral("a_.._.._b"))).isDir());
}

// Both projects are first saved for Germany. Then the program changes to Switzerland and Alt is
// saved again there, so that Fremd is now the one whose file names another region than the
// program.
TEST_F(Projektdateien, ProjectOfAnotherRegionAsksAndDeclineKeepsTheCurrentProject) {
    neuesProjektMitTeilen(QStringLiteral("Alt"));
    speichere();
    neuesProjektMitTeilen(QStringLiteral("Fremd"));
    speichere();
    tools->getSpracheinstellungen()->aendereRegion(TQuiranSpracheinstellungen::sucheRegion(SWITZERLAND));
    neuesProjektMitTeilen(QStringLiteral("Alt"));
    speichere(true);
    umgebung.dialoge->aufrufe.clear();
    // The answer is put in line before the load; the question takes it when it appears.
    umgebung.dialoge->antworten({mrNo});
    EXPECT_FALSE(tools->ladeProjekt(QStringLiteral("Fremd"), QString()));
    // The question names the project, the region of its file and the program's; No is no failure.
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).first, QStringLiteral("warnung"));
    EXPECT_EQ(umgebung.dialoge->aufrufe.at(0).second,
              anderesLandText(tools, QStringLiteral("Fremd"), GERMANY, SWITZERLAND));
    // After No the earlier project is still open, and the flag for a first load stays unset, so
    // the aborted attempt leaves no half-changed state.
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Alt"));
    EXPECT_TRUE(tools->getAktuellesProjekt().isEmpty());
    EXPECT_FALSE(tools->isProjectFirstLoad());

    umgebung.dialoge->antworten({mrYes});
    EXPECT_TRUE(tools->ladeProjekt(QStringLiteral("Fremd"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Fremd"));
}

// The folder exists but holds no files. The load must find this out before it gives up the open
// project: number and both parts of Ganz have to be there afterwards.
TEST_F(Projektdateien, MissingPartsFileKeepsTheCurrentProject) {
    neuesProjektMitTeilen(QStringLiteral("Ganz"));
    speichere();
    ASSERT_TRUE(QDir().mkpath(ordner("Leer")));
    EXPECT_FALSE(tools->ladeProjekt(QStringLiteral("Leer"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Ganz"));
    EXPECT_EQ(tools->countAktiveProgrammteile(), 2);
    EXPECT_FALSE(tools->isProjectFirstLoad());
}

// A date is typed and shown in the user's locale and stored in one form for every locale; files that
// stored the display text of their locale keep that text.
TEST(Projektdatum, TypedInTheLocaleStoredInOneForm) {
    struct Fall {
        QLocale locale;
        const char* getippt;
        const char* gespeichert;
    };
    const QLocale de(QLocale::German, QLocale::Germany), en(QLocale::English, QLocale::UnitedStates),
        cs(QLocale::Czech, QLocale::CzechRepublic);
    // What the locale can read as a date becomes year-month-day: 3/4/25 in the American locale is
    // the 4th of March and two-digit years fall into this century. Text that it cannot read, such
    // as the impossible 31.02.2025 or a German date under the American locale, is stored as typed.
    // The stored form itself passes through unchanged.
    const Fall faelle[] = {
        {de, "04.03.2025", "2025-03-04"},
        {de, "4.3.2025", "2025-03-04"},
        {de, "04.03.25", "2025-03-04"},
        {en, "3/4/2025", "2025-03-04"},
        {en, "03/04/2025", "2025-03-04"},
        {en, "3/4/25", "2025-03-04"},
        {cs, "04.03.2025", "2025-03-04"},
        {cs, "4.3.25", "2025-03-04"},
        {de, "2025-03-04", "2025-03-04"},
        {de, "Frühjahr 2025", "Frühjahr 2025"},
        {en, "04.03.2025", "04.03.2025"},
        {de, "31.02.2025", "31.02.2025"},
        {de, "", ""},
    };
    // Starts with the C locale and then changes to that of each case, so no result depends on the
    // locale of the machine.
    TLocaleWahl locale(QLocale::c());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.locale.name().toStdString() + " " + f.getippt);
        locale.setze(f.locale);
        EXPECT_EQ(TQuiranProjekt::datumFuerDatei(QString::fromUtf8(f.getippt)),
                  QString::fromUtf8(f.gespeichert));
    }
    struct Anzeige {
        QLocale locale;
        const char* gespeichert;
        const char* gezeigt;
    };
    // The way back: only a valid date in the stored form is turned into the locale's short form.
    // Text stored by a German locale and 2025-13-40, which is no date, are shown as they stand.
    const Anzeige anzeigen[] = {
        {de, "2025-03-04", "04.03.2025"}, {en, "2025-03-04", "3/4/2025"},   {cs, "2025-03-04", "04.03.2025"},
        {en, "04.03.25", "04.03.25"},     {de, "2025-13-40", "2025-13-40"},
    };
    for (const Anzeige& a : anzeigen) {
        SCOPED_TRACE(a.locale.name().toStdString() + " " + a.gespeichert);
        locale.setze(a.locale);
        EXPECT_EQ(TQuiranProjekt::datumFuerAnzeige(QString::fromUtf8(a.gespeichert)),
                  QString::fromUtf8(a.gezeigt));
    }
}

// Runs through the project list with three projects in order: sorting, search, a rename that
// replaces another project, and a deletion. The steps build on each other, so the counts change
// from three to two.
TEST_F(Projektdateien, ListSearchRenameAndDelete) {
    for (const char* nummer : {"b-2014", "A-2015", "c-2016"}) {
        neuesProjektMitTeilen(QString::fromLatin1(nummer));
        if (QLatin1String(nummer) == QLatin1String("b-2014"))
            tools->getProjektverwaltung()->setBearbeiter(QStringLiteral("Hans Müller"));
        speichere();
    }
    // A folder without a header file; the list must leave it out and still count three.
    QDir().mkpath(ordner("ohne-kopf"));
    auto alle = tools->listProjekte(QString());
    ASSERT_EQ(alle.size(), 3u);
    // Sorted without regard to letter case: A-2015, b-2014, c-2016. In a plain character order
    // this would hold as well, as capitals come first there; the numbers are saved in another
    // order than they are listed.
    EXPECT_EQ(alle[0]->getProjektnummer(), QStringLiteral("A-2015"));
    EXPECT_EQ(alle[2]->getProjektnummer(), QStringLiteral("c-2016"));
    // Each word of the search must be found, in whichever field and letter case: all three
    // projects have a Müller as editor, but 2014 is in one number alone.
    auto treffer = tools->listProjekte(QStringLiteral("MÜLLER 2014"));
    ASSERT_EQ(treffer.size(), 1u);
    EXPECT_EQ(treffer[0]->getProjektnummer(), QStringLiteral("b-2014"));

    // Renaming onto an existing project asks first and then replaces it.
    auto& proj = alle[0];
    proj->setProjektnummer(QStringLiteral("c-2016"));
    bool permission = false, ok = false;
    auto d = tools->renameProject(proj.get(), permission, ok);
    EXPECT_EQ(d.translation, QStringLiteral("There is already an existing project with"));
    // Without permission the question comes back and the number is set back to the old one, so it
    // has to be entered again before the second attempt.
    EXPECT_EQ(proj->getProjektnummer(), QStringLiteral("A-2015"));
    proj->setProjektnummer(QStringLiteral("c-2016"));
    permission = true;
    d = tools->renameProject(proj.get(), permission, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(d.translation, QStringLiteral("Projekt erfolgreich umbenannt."));
    EXPECT_TRUE(QFileInfo::exists(ordner("c-2016") + QStringLiteral("c-2016.adg")));
    EXPECT_FALSE(QFileInfo::exists(ordner("A-2015")));
    EXPECT_EQ(tools->listProjekte(QString()).size(), 2u);
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("c-2016"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), QStringLiteral("Müller"));

    permission = false;
    EXPECT_FALSE(tools->deleteProject(QStringLiteral("b-2014"), permission, QString()).isItJustAMessage);
    EXPECT_TRUE(QFileInfo::exists(ordner("b-2014")));
    permission = true;
    // The number in other letter case deletes the folder b-2014. Success needs no message, so
    // there is nothing to show.
    EXPECT_FALSE(tools->deleteProject(QStringLiteral("B-2014"), permission, QString()).haveToShow);
    EXPECT_FALSE(QFileInfo::exists(ordner("b-2014")));
}

// Loading and renaming find a project in whatever letter case its number is given. The loaded
// project takes the spelling of its folder, Haus, and not that of the request.
TEST_F(Projektdateien, LetterCaseNamesTheSameProjectEverywhere) {
    neuesProjektMitTeilen(QStringLiteral("Haus"));
    speichere();
    neuesProjektMitTeilen(QStringLiteral("Garten"));
    speichere();
    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("HAUS"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Haus"));
    EXPECT_TRUE(tools->getProjektverwaltung()->projectExists());
    EXPECT_EQ(tools->countAktiveProgrammteile(), 2);

    // Renaming onto a project that differs only in letter case asks, and replaces it with permission.
    auto liste = tools->listProjekte(QStringLiteral("garten"));
    ASSERT_EQ(liste.size(), 1u);
    auto* garten = liste.front().get();
    garten->setProjektnummer(QStringLiteral("HAUS"));
    bool permission = false, ok = false;
    EXPECT_EQ(tools->renameProject(garten, permission, ok).translation,
              QStringLiteral("There is already an existing project with"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(garten->getProjektnummer(), QStringLiteral("Garten"));
    // The refused rename put Garten back, so the new number is set again. With permission the
    // project Haus is replaced, and the one folder left has the spelling just asked for, HAUS.
    garten->setProjektnummer(QStringLiteral("HAUS"));
    permission = true;
    EXPECT_EQ(tools->renameProject(garten, permission, ok).translation,
              QStringLiteral("Projekt erfolgreich umbenannt."));
    EXPECT_TRUE(ok);
    EXPECT_EQ(QDir(tools->getPathToSaveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("HAUS")}));
    EXPECT_TRUE(garten->projectExists());
    tools->neuesProjekt();
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Garten"));
    // The old name is free again after the rename, as the folder was renamed and not copied.
    EXPECT_FALSE(tools->getProjektverwaltung()->projectExists());
}

// The folder names the project: a project listed under its folder's name loads under it, whatever
// number its header file holds, and saving it again never writes outside that folder.
TEST_F(Projektdateien, AListedProjectLoadsWhateverNumberItsHeaderHolds) {
    // Builds a folder as a user might leave it after renaming by hand: folder and files are called
    // 4712, while the header inside names something else altogether.
    neuesProjektMitTeilen(QStringLiteral("4711"));
    speichere();
    ASSERT_TRUE(QDir().rename(ordner("4711"), ordner("4712")));
    for (const char* endung : {".proj", ".adg", ".quiran"})
        ASSERT_TRUE(QFile::rename(ordner("4712") + QStringLiteral("4711") + QLatin1String(endung),
                                  ordner("4712") + QStringLiteral("4712") + QLatin1String(endung)));
    auto* kopf = tools->getProjektverwaltung();
    kopf->setProjektnummer(QStringLiteral("../außen"));
    // Overwrites the header file of 4712 with one that carries the foreign number. If the program
    // trusted that number, the next save would go to another folder.
    ASSERT_TRUE(TVizuruz::saveFile(kopf->createXML(true), ordner("4712"), QStringLiteral("4712.proj"), true));

    const auto liste = tools->listProjekte(QString());
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste.front()->getProjektnummer(), QStringLiteral("4712"));
    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("4712"), QString()));
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("4712"));
    EXPECT_EQ(tools->getHeizungsanlage<TTestHeizung>()->inhalt, QStringLiteral("<vorlauf>70</vorlauf>"));
    EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    // Lists files as well as folders, so that a stray file in the save folder would also be
    // noticed.
    EXPECT_EQ(QDir(tools->getPathToSaveFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("4712")}));
    EXPECT_FALSE(QFileInfo::exists(tools->getPathToSaveFolder() + QStringLiteral("../außen")));
}

// A folder standing at the new name of the parts file stops a rename half-way, after the header file
// took its new name: the rename is rolled back, and a project it was to replace comes back.
TEST_F(Projektdateien, ARenameThatFailsHalfWayIsRolledBack) {
    // Project R1 is renamed twice with an obstacle in the way: first to the free number R3, then,
    // with permission, onto the existing project R2, which has to be moved aside and brought back.
    neuesProjektMitTeilen(QStringLiteral("R2"));
    speichere();
    neuesProjektMitTeilen(QStringLiteral("R1"));
    speichere();
    // Each obstacle is a folder with another folder in it. A file cannot be renamed onto a folder,
    // so the step for the parts file fails reliably.
    for (const char* hindernis : {"R3.adg/x", "R2.adg/x"})
        ASSERT_TRUE(QDir().mkpath(ordner("R1") + QLatin1String(hindernis)));
    // Lists files only, so the obstacle folders are not part of the comparison; what counts is
    // that R1's files have their old names again.
    const QStringList vorher = QDir(ordner("R1")).entryList(QDir::Files, QDir::Name);

    QString neu = QStringLiteral("R3");
    EXPECT_FALSE(TQuiranTools::renameProject(QStringLiteral("R1"), neu, tools->getPathToSaveFolder()));
    // The number is passed by reference and holds the old one after a failure, so the caller sees
    // what the project is still called.
    EXPECT_EQ(neu, QStringLiteral("R1"));
    EXPECT_EQ(QDir(ordner("R1")).entryList(QDir::Files, QDir::Name), vorher);
    EXPECT_FALSE(QFileInfo::exists(ordner("R3")));

    auto* kopf = tools->getProjektverwaltung();
    kopf->setProjektnummer(QStringLiteral("R2"));
    // ok starts as true, so the check below shows that the rename really sets it to false.
    bool permission = true, ok = true;
    const auto d = tools->renameProject(kopf, permission, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(d.translation,
              QStringLiteral("Fehler. Konnte nicht umbenennen.\r\n") + ordner("R1") +
                  QStringLiteral("\r\nIm Projektordner steht bereits die Datei R2.adg. Benennen "
                                 "Sie sie um oder entfernen Sie sie.\r\n\r\nDas Projekt "
                                 "behält seine Nummer R1. Beheben Sie die Ursache und "
                                 "benennen Sie es dann erneut um."));
    EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("R1"));
    EXPECT_EQ(QDir(ordner("R1")).entryList(QDir::Files, QDir::Name), vorher);
    EXPECT_TRUE(QFileInfo::exists(ordner("R2") + QStringLiteral("R2.adg")));
    // Hidden entries are listed too, so a folder left over from putting R2 aside would be found.
    EXPECT_EQ(QDir(tools->getPathToSaveFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({QStringLiteral("R1"), QStringLiteral("R2")}));
}

// Moving takes along the folders that hold a project file and reports success only if all of them
// arrived. The folder fremd, which holds none, stays behind without spoiling the result.
TEST_F(Projektdateien, MovingProjectFoldersReportsItsResult) {
    neuesProjektMitTeilen(QStringLiteral("P1"));
    speichere();
    QDir().mkpath(ordner("fremd"));
    // A copy under another name is listed, refused, and moves with the projects.
    ASSERT_TRUE(QDir().mkpath(ordner("P1 Kopie")));
    ASSERT_TRUE(QFile::copy(ordner("P1") + QStringLiteral("P1.proj"),
                            ordner("P1 Kopie") + QStringLiteral("P1.proj")));
    const QString quelle = tools->getPathToSaveFolder();
    // A target inside the source is refused, since the folder would have to be moved into itself.
    EXPECT_FALSE(TQuiranTools::verschiebeProjektordner(quelle, quelle + QStringLiteral("innen")));
    const QString ziel = umgebung.home() + QStringLiteral("/neu");
    EXPECT_TRUE(TQuiranTools::verschiebeProjektordner(quelle, ziel));
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral("/P1/P1.proj")));
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral("/P1 Kopie/P1.proj")));
    EXPECT_TRUE(QFileInfo::exists(quelle + QStringLiteral("fremd")));
    QDir().mkpath(quelle + QStringLiteral("P2"));
    // Saves P1 anew in the old place while the target already holds a P1 from the first move, so
    // that the second move meets a name that is taken.
    neuesProjektMitTeilen(QStringLiteral("P1"));
    speichere();
    // A project of the same name at the target is never overwritten.
    EXPECT_FALSE(TQuiranTools::verschiebeProjektordner(quelle, ziel));

    tools->setSaveDir(ziel, false);
    EXPECT_EQ(tools->getPathToSaveFolder(), ziel + QLatin1Char('/'));
    // Any folder may be set as save folder; the Windows-compatible one is a particular place,
    // which the call below selects again.
    EXPECT_FALSE(tools->isSaveDirWinKompatible());
    tools->setSaveDirToWinKompatible(false);
    EXPECT_TRUE(tools->isSaveDirWinKompatible());
}

// On a file system that tells letter case apart, Abc and aBC could stand side by side. The move
// still treats them as one name, as other places take both for the same project, and leaves the
// source where it is. The folder in the way stays empty, so nothing was half copied.
TEST_F(Projektdateien, AProjectNameTakenInAnotherLetterCaseStaysWhereItIs) {
    neuesProjektMitTeilen(QStringLiteral("Abc"));
    speichere();
    const QString quelle = tools->getPathToSaveFolder();
    const QString ziel = umgebung.home() + QStringLiteral("/neu/");
    ASSERT_TRUE(QDir().mkpath(ziel + QStringLiteral("aBC")));
    EXPECT_FALSE(TQuiranTools::verschiebeProjektordner(quelle, ziel));
    EXPECT_TRUE(QFileInfo::exists(ordner(QStringLiteral("Abc")) + QStringLiteral("Abc.proj")));
    EXPECT_TRUE(QDir(ziel + QStringLiteral("aBC")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("Abc")));
}

// A folder on another file system than the temporary folder, for moves that cannot rename; empty when
// the machine has none.
QString andererDatentraeger(const QString& neben) {
    for (const QString& kandidat : {QStringLiteral("/dev/shm"), QStringLiteral("/run/user")}) {
        const QFileInfo info(kandidat);
        if (!info.isDir() || !info.isWritable())
            continue;
        struct stat a {
        }, b{};
        // Equal device numbers mean the same file system, where a rename would do. A candidate for
        // which the query fails is passed over.
        if (::stat(QFile::encodeName(kandidat).constData(), &a) == 0 &&
            ::stat(QFile::encodeName(neben).constData(), &b) == 0 && a.st_dev != b.st_dev)
            return kandidat;
    }
    return QString();
}

// A rename does not work across file systems, so the move has to copy and then delete the source.
// The project therefore gets a subfolder with a larger file that belongs to no project file type:
// all of it must arrive, and the source must be gone.
TEST_F(Projektdateien, ProjectFoldersMoveToAnotherFileSystemWhole) {
    const QString platte = andererDatentraeger(umgebung.home());
    if (platte.isEmpty())
        GTEST_SKIP() << "no second file system to move to";
    QTemporaryDir fremd(platte + QStringLiteral("/quiran-test-XXXXXX"));
    ASSERT_TRUE(fremd.isValid());
    neuesProjektMitTeilen(QStringLiteral("P1"));
    speichere();
    const QString quelle = tools->getPathToSaveFolder();
    ASSERT_TRUE(QDir().mkpath(ordner(QStringLiteral("P1")) + QStringLiteral("unter")));
    QFile zusatz(ordner(QStringLiteral("P1")) + QStringLiteral("unter/bild.bin"));
    ASSERT_TRUE(zusatz.open(QIODevice::WriteOnly));
    zusatz.write(QByteArray(200000, '\x5a'));
    zusatz.close();
    // Reads the header before the move to compare it byte by byte afterwards; if it cannot be
    // opened, the content stays empty.
    const QByteArray kopf = [&] {
        QFile f(ordner(QStringLiteral("P1")) + QStringLiteral("P1.proj"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const QString ziel = fremd.path() + QStringLiteral("/saves");
    EXPECT_TRUE(TQuiranTools::verschiebeProjektordner(quelle, ziel));
    EXPECT_FALSE(QFileInfo::exists(ordner(QStringLiteral("P1"))));
    QFile neu(ziel + QStringLiteral("/P1/P1.proj"));
    ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
    EXPECT_EQ(neu.readAll(), kopf);
    EXPECT_EQ(QFileInfo(ziel + QStringLiteral("/P1/unter/bild.bin")).size(), 200000);
    // Lists hidden folders as well, so a temporary folder left over from copying would be noticed.
    EXPECT_EQ(QDir(ziel).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("P1")});

    // The moved project opens from its new place.
    tools->setSaveDir(ziel, false);
    EXPECT_TRUE(tools->ladeProjekt(QStringLiteral("P1"), QString()));
    EXPECT_EQ(tools->getHeizungsanlage<TTestHeizung>()->inhalt, QStringLiteral("<vorlauf>70</vorlauf>"));
}

} // namespace

namespace {

// A project can be named on the command line by its launcher file or by its folder, with or
// without a slash at the end. All three forms must open the same project with both parts.
TEST_F(Projektdateien, CommandLineOpensALauncherOrAProjectFolder) {
    neuesProjektMitTeilen(QStringLiteral("Start"));
    speichere();
    const QString projekt = ordner(QStringLiteral("Start"));
    for (const QString& parameter : {projekt + QStringLiteral("Start.quiran"), projekt, projekt.chopped(1)}) {
        umgebung.beendeDienste();
        // Each form gets a fresh start of the services, so that no project is still open from the
        // form before. The old pointer belongs to the ended services and must be replaced.
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran"), parameter});
        tools->starteProgramm();
        ASSERT_NE(tools->getProjektverwaltung(), nullptr);
        EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Start"))
            << parameter.toStdString();
        EXPECT_EQ(tools->countAktiveProgrammteile(), 2) << parameter.toStdString();
    }
}

} // namespace

namespace {

// The files of a folder with their content and the file each name stands for: a save puts new files in
// place, so a folder it did not touch keeps both.
struct t_Ordnerstand {
    QMap<QString, QByteArray> inhalt;
    // Inode numbers by file name. A file written anew with the same content gets past a comparison
    // of contents, but a replaced file has another inode, so the comparison also notices a save
    // that changed nothing in the text.
    QMap<QString, quint64> knoten;
    bool operator==(const t_Ordnerstand&) const = default;
};

// Takes the snapshot of the files directly in the folder; subfolders are not entered. A folder
// that is missing gives an empty snapshot, so comparing two such snapshots says nothing about
// whether the folder exists. Two snapshots are equal only if names, contents and inodes agree.
t_Ordnerstand ordnerstand(const QString& ordner) {
    t_Ordnerstand s;
    for (const QFileInfo& f : QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden)) {
        // A link's target belongs to another folder; the mark of a project open in a program is no file of
        // the project.
        if (f.isSymLink() || f.fileName() == PROJEKT_OFFEN_DATEI)
            continue;
        s.inhalt.insert(f.fileName(), liesDatei(f.filePath()));
        struct stat st {};
        if (::stat(QFile::encodeName(f.filePath()).constData(), &st) == 0)
            s.knoten.insert(f.fileName(), quint64(st.st_ino));
    }
    return s;
}

// Copies the project folder von to nach, its files named after nummer.
bool kopiereProjekt(const QString& von, const QString& nach, const QString& nummer) {
    if (!QDir().mkpath(nach))
        return false;
    for (const QFileInfo& f : QDir(von).entryInfoList(QDir::Files)) {
        // Only the part after the last dot is kept: MOD.adg copied for the number q becomes q.adg.
        // Two files with the same ending would get the same name; the second copy then fails, as
        // QFile::copy does not overwrite, and the function returns false.
        const QString ziel = nach + u'/' + nummer + u'.' + f.suffix();
        if (!QFile::copy(f.filePath(), ziel))
            return false;
    }
    return true;
}

// Restores the working folder on every way out.
class TArbeitsordner {
public:
    // The old folder is read in the initializer list, before the body changes to the new one.
    // Copying is forbidden, because a second object would restore the folder at a time of its own.
    explicit TArbeitsordner(const QString& ordner) : vorher(QDir::currentPath()) { QDir::setCurrent(ordner); }
    ~TArbeitsordner() { QDir::setCurrent(vorher); }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

private:
    QString vorher;
};

// A project folder copied, unpacked or moved under another name, or beside the save folder: its launcher
// (or the folder itself) opens that very folder, whose saves stay there, or it is refused with the
// folder rule and how to make the folder openable; the original is never read nor written.
TEST_F(Projektdateien, ALauncherOpensTheFolderThatHoldsItOrNothing) {
    // Prepares copies of one project in many places, then starts the program once for each case
    // and checks what it opens or how it refuses. Three groups are prepared: complete copies,
    // folders with some of the files, and links. The cases run in order, and some build on what an
    // earlier one saved.
    const QString basis = tools->getPathToSaveFolder();
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString aussen = fremd.path() + u'/';
    // The copies are of an earlier state than the original, so that what opens tells which was read.
    neuesProjektMitTeilen(QStringLiteral("MOD"));
    // The original is saved twice: with 55 before the copies are made and with 70 after them. A
    // case that shows 70 would therefore have read the original instead of the folder that was
    // named.
    tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>55</vorlauf>");
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    const QString original = ordner(QStringLiteral("MOD"));
    const struct {
        const char* fall;
        QString ordner;
        QString dateien; // the name of the copy's files
    } kopien[] = {
        {"copy beside the original", basis + QStringLiteral("MOD Kopie"), QStringLiteral("MOD")},
        {"unpacked elsewhere", aussen + QStringLiteral("MOD (1)"), QStringLiteral("MOD")},
        {"outside the save folder", aussen + QStringLiteral("Variante/MOD"), QStringLiteral("MOD")},
        {"renamed with its files", basis + QStringLiteral("MOD-Variante"), QStringLiteral("MOD-Variante")},
        {"named in other letters", basis + QStringLiteral("mod"), QStringLiteral("MOD")},
        {"named with a blank, files too", aussen + QStringLiteral("MOD 2"), QStringLiteral("MOD 2")},
    };
    for (const auto& k : kopien)
        ASSERT_TRUE(kopiereProjekt(original, k.ordner, k.dateien)) << k.fall;
    // Folders that hold some of the project's files, each named as it stands: the launcher copied alone
    // to the desktop or into an empty folder named like the number, and renames by hand done halfway.
    const struct {
        QString ordner;
        QStringList dateien; // "MOD.proj=NEU.proj": the original's file under the name after "="
    } teilkopien[] = {
        {aussen + QStringLiteral("Schreibtisch"), {QStringLiteral("MOD.quiran")}},
        {aussen + QStringLiteral("Leer/MOD"), {QStringLiteral("MOD.quiran")}},
        {aussen + QStringLiteral("NEU"),
         {QStringLiteral("MOD.proj"), QStringLiteral("MOD.adg"), QStringLiteral("MOD.quiran=NEU.quiran")}},
        {aussen + QStringLiteral("NEU2"),
         {QStringLiteral("MOD.proj=NEU2.proj"), QStringLiteral("MOD.adg"), QStringLiteral("MOD.quiran")}},
        {aussen + QStringLiteral("NEU3"),
         {QStringLiteral("MOD.proj"), QStringLiteral("MOD.adg"), QStringLiteral("MOD.quiran")}},
    };
    for (const auto& t : teilkopien) {
        ASSERT_TRUE(QDir().mkpath(t.ordner));
        for (const QString& d : t.dateien) {
            // An entry without "=" splits into a single piece, which is then first and last at
            // once: the file keeps its name. "MOD.proj=NEU2.proj" copies MOD.proj under the name
            // NEU2.proj.
            const QStringList vonNach = d.split(u'=');
            ASSERT_TRUE(QFile::copy(original + vonNach.first(), t.ordner + u'/' + vonNach.last()))
                << d.toStdString();
        }
    }
    // Links as users put them on their desktop: to a launcher, to a project folder, and to a launcher
    // that is gone.
    const QString schreibtisch = aussen + QStringLiteral("Schreibtisch/");
    ASSERT_TRUE(QFile::link(aussen + QStringLiteral("Variante/MOD/MOD.quiran"),
                            schreibtisch + QStringLiteral("Variante.quiran")));
    ASSERT_TRUE(
        QFile::link(aussen + QStringLiteral("Variante/MOD"), schreibtisch + QStringLiteral("Projekt")));
    // The targets of this link and of the one after next were never created; a symbolic link can
    // be made all the same and then stands for one whose target is gone.
    ASSERT_TRUE(QFile::link(aussen + QStringLiteral("weg/MOD/MOD.quiran"),
                            schreibtisch + QStringLiteral("weg.quiran")));
    ASSERT_TRUE(QFile::link(aussen + QStringLiteral("weg/MOD"), schreibtisch + QStringLiteral("Weg")));
    tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>70</vorlauf>");
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    // Taken after the second save, so it is the state that each case below must leave untouched.
    const t_Ordnerstand stand = ordnerstand(original);
    const QStringList projektordner = QDir(basis).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // One snapshot for each partial folder, in the same order as teilkopien, so that the final
    // loop can pair them by index.
    QList<t_Ordnerstand> teilstaende;
    for (const auto& t : teilkopien)
        teilstaende << ordnerstand(t.ordner);

    // Sentences that several refusals share. The messages are checked by such parts rather than
    // whole, so each case names just what matters for it: the folder, the rule it breaks and the
    // way out.
    const QString REGEL = QStringLiteral("muss genau so heißen wie seine Projektnummer, hier „MOD“");
    const QString UMBENENNEN = QStringLiteral("benennen Sie ihn in „MOD“ um");
    const QString UNZULAESSIG = QStringLiteral("Sein Name „MOD 2“ ist als Projektnummer nicht zulässig");
    const QString FEHLT = QStringLiteral("wurde nicht gefunden");
    const QString UNVOLLSTAENDIG = QStringLiteral("Er enthält kein vollständiges Projekt „MOD“. Fehlende "
                                                  "Projektdateien: MOD.proj, MOD.adg.");
    const QString STARTDATEI =
        QStringLiteral("Eine Startdatei MOD.quiran öffnet das Projekt in dem Ordner, in "
                       "dem sie liegt");
    const QString HALB = QStringLiteral("tragen nicht alle seinen Namen");
    // One entry for each way to start. An empty oeffnet means refusal, and then meldung lists what
    // the message must hold; otherwise the opened project is checked against gespeichertIn and
    // vorlauf. The order matters: the first case for Variante/MOD finds 55 and saves 60, so the
    // later cases that reach the same folder, by a relative path or through links, expect 60.
    const struct {
        const char* fall;
        QString parameter;
        QString arbeitsordner;                  // where a relative parameter starts
        QString oeffnet;                        // the number opened; empty: refused
        QString gespeichertIn;                  // the folder the opened project saves to
        QStringList meldung;                    // parts of the refusal
        QString vorlauf = QStringLiteral("55"); // what the opened folder holds
    } faelle[] = {
        {"copy beside the original",
         basis + QStringLiteral("MOD Kopie/MOD.quiran"),
         {},
         {},
         {},
         {QStringLiteral("MOD Kopie"), REGEL, UMBENENNEN}},
        {"its folder named",
         basis + QStringLiteral("MOD Kopie"),
         {},
         {},
         {},
         {QStringLiteral("MOD Kopie"), REGEL}},
        {"its launcher from within the folder",
         QStringLiteral("MOD.quiran"),
         basis + QStringLiteral("MOD Kopie"),
         {},
         {},
         {QStringLiteral("MOD Kopie"), REGEL}},
        {"unpacked as MOD (1) with no MOD beside it",
         aussen + QStringLiteral("MOD (1)/MOD.quiran"),
         {},
         {},
         {},
         {QStringLiteral("MOD (1)"), REGEL, UMBENENNEN}},
        {"named in other letters beside the original",
         basis + QStringLiteral("mod/MOD.quiran"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(basis + QStringLiteral("mod")), REGEL}},
        {"named with a blank",
         aussen + QStringLiteral("MOD 2/MOD 2.quiran"),
         {},
         {},
         {},
         {QStringLiteral("MOD 2"), UNZULAESSIG}},
        {"a launcher in a folder that is gone",
         aussen + QStringLiteral("weg/MOD/MOD.quiran"),
         {},
         {},
         {},
         {aussen + QStringLiteral("weg/MOD"), FEHLT}},
        {"outside the save folder",
         aussen + QStringLiteral("Variante/MOD/MOD.quiran"),
         {},
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante/MOD/"),
         {}},
        // The same folder again, as the save before left it.
        {"its folder outside the save folder, relative",
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante"),
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante/MOD/"),
         {},
         QStringLiteral("60")},
        {"renamed with its files",
         basis + QStringLiteral("MOD-Variante/MOD-Variante.quiran"),
         {},
         QStringLiteral("MOD-Variante"),
         basis + QStringLiteral("MOD-Variante/"),
         {}},
        {"a launcher copied alone to the desktop",
         schreibtisch + QStringLiteral("MOD.quiran"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(aussen + QStringLiteral("Schreibtisch")), UNVOLLSTAENDIG, STARTDATEI}},
        {"a launcher alone in an empty folder named like the number",
         aussen + QStringLiteral("Leer/MOD/MOD.quiran"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(aussen + QStringLiteral("Leer/MOD")), UNVOLLSTAENDIG, STARTDATEI}},
        // The links lead to the copy outside the save folder, which opens and saves in its own folder.
        {"a link to a launcher on the desktop",
         schreibtisch + QStringLiteral("Variante.quiran"),
         {},
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante/MOD/"),
         {},
         QStringLiteral("60")},
        {"a link to a project folder",
         schreibtisch + QStringLiteral("Projekt"),
         {},
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante/MOD/"),
         {},
         QStringLiteral("60")},
        {"a launcher in a linked project folder",
         schreibtisch + QStringLiteral("Projekt/MOD.quiran"),
         {},
         QStringLiteral("MOD"),
         aussen + QStringLiteral("Variante/MOD/"),
         {},
         QStringLiteral("60")},
        // A link whose target is gone is told as that link, with where it points to.
        {"a link to a launcher that is gone",
         schreibtisch + QStringLiteral("weg.quiran"),
         {},
         {},
         {},
         {QStringLiteral("Die Verknüpfung ") + schreibtisch + QStringLiteral("weg.quiran zeigt auf ") +
              aussen + QStringLiteral("weg/MOD/MOD.quiran, doch dort steht nichts mehr"),
          QStringLiteral("legen Sie die Verknüpfung neu an")}},
        {"a link to a project folder that is gone",
         schreibtisch + QStringLiteral("Weg"),
         {},
         {},
         {},
         {QStringLiteral("Die Verknüpfung ") + schreibtisch + QStringLiteral("Weg zeigt auf ") + aussen +
              QStringLiteral("weg/MOD, doch dort steht nichts mehr"),
          QStringLiteral("legen Sie die Verknüpfung neu an")}},
        {"renamed by hand: folder and launcher, not the project files",
         aussen + QStringLiteral("NEU/NEU.quiran"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(aussen + QStringLiteral("NEU")), HALB, QStringLiteral("„NEU“"),
          QStringLiteral("MOD.proj → NEU.proj, MOD.adg → NEU.adg.")}},
        {"renamed by hand: folder and header, not the parts file and launcher",
         aussen + QStringLiteral("NEU2"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(aussen + QStringLiteral("NEU2")), HALB,
          QStringLiteral("MOD.adg → NEU2.adg, MOD.quiran → NEU2.quiran.")}},
        {"renamed by hand: the folder alone",
         aussen + QStringLiteral("NEU3"),
         {},
         {},
         {},
         {QDir::toNativeSeparators(aussen + QStringLiteral("NEU3")), REGEL, UMBENENNEN}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        umgebung.beendeDienste();
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran"), f.parameter});
        umgebung.dialoge->aufrufe.clear();
        {
            // The working folder is changed only while the program starts, as that is when a
            // relative parameter is resolved. The block ends directly afterwards and puts the old
            // folder back before anything is checked. Cases with an absolute parameter leave the
            // optional empty.
            std::optional<TArbeitsordner> dort;
            if (!f.arbeitsordner.isEmpty())
                dort.emplace(f.arbeitsordner);
            tools->starteProgramm();
        }
        tools->beendeStartVorgang();
        const QStringList fehler = umgebung.dialoge->texte("fehler");
        ASSERT_NE(tools->getProjektverwaltung(), nullptr);
        if (f.oeffnet.isEmpty()) {
            // Exactly one error box: a refusal must neither be silent nor be told twice.
            ASSERT_EQ(fehler.size(), 1);
            for (const QString& teil : f.meldung)
                EXPECT_TRUE(fehler.first().contains(teil)) << fehler.first().toStdString();
            // Nothing else opens: the program starts with a new project.
            EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
            EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
        } else {
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
            EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), f.oeffnet);
            ASSERT_NE(tools->getHeizungsanlage<TTestHeizung>(), nullptr);
            EXPECT_EQ(tools->getHeizungsanlage<TTestHeizung>()->inhalt,
                      QStringLiteral("<vorlauf>%1</vorlauf>").arg(f.vorlauf));
            EXPECT_EQ(tools->getPathToProjectFolder(), f.gespeichertIn);
            // Saves a value that no folder held at the start. It must then be found in the parts
            // file of the very folder that was opened, while the checks after this branch show
            // that the original did not change.
            tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>60</vorlauf>");
            EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
            QString teile;
            ASSERT_TRUE(
                TVizuruz::load(f.gespeichertIn + f.oeffnet + QStringLiteral(".adg"), true, teile, false));
            EXPECT_TRUE(teile.contains(QStringLiteral("<vorlauf>60</vorlauf>")));
        }
        // Checked after each case, refused or opened. It covers contents and inodes, so even a
        // save that wrote the same text into the original would be found.
        EXPECT_TRUE(ordnerstand(original) == stand);
        // No case may add, remove or rename a folder in the save folder.
        EXPECT_EQ(QDir(basis).entryList(QDir::Dirs | QDir::NoDotAndDotDot), projektordner);
    }
    // The copies that were refused are as they were copied.
    for (const auto& k : kopien) {
        // These two copies were opened and saved with 60 above, so they are left out. The others
        // still have to show 55 from the time they were copied.
        if (QString(k.fall) == QLatin1String("outside the save folder") ||
            QString(k.fall) == QLatin1String("renamed with its files"))
            continue;
        QString teile;
        ASSERT_TRUE(TVizuruz::load(k.ordner + u'/' + k.dateien + QStringLiteral(".adg"), true, teile, false));
        EXPECT_TRUE(teile.contains(QStringLiteral("<vorlauf>55</vorlauf>"))) << k.fall;
    }
    for (qsizetype i = 0; i < teilstaende.size(); ++i)
        EXPECT_TRUE(ordnerstand(teilkopien[i].ordner) == teilstaende.at(i))
            << teilkopien[i].ordner.toStdString();
}

// The project list shows what the opener opens: a project under its folder's name, and a folder of the
// save folder that does not open under its name as it stands, refused with the cause the opener gives.
// Neither the list nor an attempt to open, rename or delete a refused folder changes a file.
TEST_F(Projektdateien, TheListShowsWhatOpensAndEachRefusedFolderWithItsCause) {
    // Fills the save folder with one good project and five entries that must be refused, each for
    // another reason, and then compares three views of them: the list, the attempt to load and the
    // attempt to rename. All have to give the same verdict and the same cause.
    const QString basis = tools->getPathToSaveFolder();
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    neuesProjektMitTeilen(QStringLiteral("MOD"));
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    const QString original = ordner(QStringLiteral("MOD"));
    const QString woanders = fremd.path() + QStringLiteral("/Variante/MOD");
    ASSERT_TRUE(kopiereProjekt(original, woanders, QStringLiteral("MOD")));
    // An empty meldung marks the one case that opens. The refusals follow from name and content:
    // letters unlike those of the files, a blank in the number, missing files, files left under
    // the old name, and a link instead of a folder.
    const struct {
        const char* fall;
        QString name;        // the folder below the save folder
        QStringList dateien; // "MOD.proj=NEU.proj": the original's file under the name after "="
        QStringList meldung; // parts of the refusal; empty: it opens
    } faelle[] = {
        {"the project", QStringLiteral("MOD"), {}, {}},
        {"named in other letters than its files",
         QStringLiteral("mod"),
         {QStringLiteral("MOD.proj"), QStringLiteral("MOD.adg"), QStringLiteral("MOD.quiran")},
         {QStringLiteral("Ein Projektordner muss genau so heißen wie seine Projektnummer, hier „MOD“")}},
        {"named with a blank, its files too",
         QStringLiteral("MOD 2"),
         {QStringLiteral("MOD.proj=MOD 2.proj"), QStringLiteral("MOD.adg=MOD 2.adg")},
         {QStringLiteral("Sein Name „MOD 2“ ist als Projektnummer nicht zulässig")}},
        {"a launcher alone in a folder named like its number",
         QStringLiteral("Leer"),
         {QStringLiteral("MOD.quiran=Leer.quiran")},
         {QStringLiteral("kein vollständiges Projekt „Leer“. Fehlende Projektdateien: Leer.proj, Leer.adg."),
          QStringLiteral("Eine Startdatei Leer.quiran")}},
        {"renamed by hand: folder and header only",
         QStringLiteral("NEU"),
         {QStringLiteral("MOD.proj=NEU.proj"), QStringLiteral("MOD.adg"), QStringLiteral("MOD.quiran")},
         {QStringLiteral("MOD.adg → NEU.adg, MOD.quiran → NEU.quiran")}},
        {"a link to a project folder elsewhere",
         QStringLiteral("Verweis"),
         {},
         {QStringLiteral("ist eine symbolische Verknüpfung auf ") + woanders,
          QStringLiteral("mit seiner Startdatei ") + woanders + QStringLiteral("/MOD.quiran")}},
    };
    for (const auto& f : faelle) {
        // MOD was saved by the program and is there already, and Verweis becomes a link to the
        // copy elsewhere; the remaining cases get a folder of their own with the files named in
        // their entry.
        if (QString(f.name) == QLatin1String("MOD"))
            continue;
        if (QString(f.name) == QLatin1String("Verweis")) {
            ASSERT_TRUE(QFile::link(woanders, basis + f.name));
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(basis + f.name));
        for (const QString& d : f.dateien) {
            const QStringList vonNach = d.split(u'=');
            ASSERT_TRUE(QFile::copy(original + vonNach.first(), basis + f.name + u'/' + vonNach.last()));
        }
    }
    // Folders without a project file are no projects and not listed.
    ASSERT_TRUE(QDir().mkpath(basis + QStringLiteral("Fotos")));
    QFile bild(basis + QStringLiteral("Fotos/haus.jpg"));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.close();
    // Snapshots by folder name, taken before the first listing so that they would also show a
    // change made by the list itself. For the link Verweis the files of its target are read; the
    // target is kept once more under its own key.
    QMap<QString, t_Ordnerstand> staende;
    for (const auto& f : faelle)
        staende.insert(f.name, ordnerstand(basis + f.name));
    staende.insert(QStringLiteral("woanders"), ordnerstand(woanders));

    const auto liste = tools->listProjekte(QString());
    QStringList gelistet;
    for (const auto& p : liste)
        gelistet << p->getProjektnummer() + (p->istAbgelehnt() ? QStringLiteral(" (abgelehnt)") : QString());
    // The order ignores letter case, and the refused mod stands next to the good MOD as an entry
    // of its own. Fotos does not appear, as it holds no project file.
    EXPECT_EQ(gelistet,
              (QStringList{QStringLiteral("Leer (abgelehnt)"), QStringLiteral("mod (abgelehnt)"),
                           QStringLiteral("MOD"), QStringLiteral("MOD 2 (abgelehnt)"),
                           QStringLiteral("NEU (abgelehnt)"), QStringLiteral("Verweis (abgelehnt)")}));
    // A refused folder shows the details of the header it holds.
    for (const auto& p : liste) {
        // Leer holds a launcher but no header, so there is no editor to show. The other refused
        // entries, the link included, show the details from the header they hold.
        if (p->getProjektnummer() != QLatin1String("Leer")) {
            EXPECT_EQ(p->getBearbeiter(), QStringLiteral("Müller")) << p->getProjektnummer().toStdString();
        }
    }

    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Starts each case with a new project, so that an empty number after the refusal shows
        // that nothing was loaded.
        tools->neuesProjekt();
        umgebung.dialoge->aufrufe.clear();
        const bool geladen = tools->ladeProjekt(f.name, QString());
        const QStringList fehler = umgebung.dialoge->texte("fehler");
        // Asks for the verdict without loading: the text is empty exactly for the folder that
        // opens.
        EXPECT_EQ(tools->ordnerAblehnung(basis + f.name, f.name).isEmpty(), f.meldung.isEmpty());
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(geladen);
            EXPECT_TRUE(fehler.isEmpty());
            continue;
        }
        EXPECT_FALSE(geladen);
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_TRUE(fehler.first().startsWith(QStringLiteral("Der Ordner ") +
                                              QDir::toNativeSeparators(basis + f.name)))
            << fehler.first().toStdString();
        for (const QString& teil : f.meldung)
            EXPECT_TRUE(fehler.first().contains(teil)) << fehler.first().toStdString();
        // The refused load ends saying what stays open.
        const QString bleibt = QStringLiteral("\r\n\r\nDas geöffnete Projekt bleibt geöffnet.");
        EXPECT_TRUE(fehler.first().endsWith(bleibt)) << fehler.first().toStdString();
        // The sentence on the project that stays open belongs to loading alone. Without it the
        // bare cause remains, which renaming and deleting must give word for word.
        const QString grund = fehler.first().chopped(bleibt.size());
        EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());

        // A rename from the list is refused with the same cause, and so is a deletion through a link.
        auto eintraege = tools->listProjekte(QString(f.name));
        // The search may return more than one entry, since mod also fits MOD and MOD 2. The entry
        // is therefore picked by its exact name, letter case included.
        const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(),
                                          [&](const auto& p) { return p->getProjektnummer() == f.name; });
        ASSERT_NE(eintrag, eintraege.end());
        (*eintrag)->setProjektnummer(QStringLiteral("Frei"));
        // Permission is given in advance, so the refusal cannot be the question whether something
        // may be replaced.
        bool erlaubnis = true;
        bool umbenannt = false;
        EXPECT_EQ(tools->renameProject(eintrag->get(), erlaubnis, umbenannt).translation, grund);
        EXPECT_FALSE(umbenannt);
        if (QString(f.name) == QLatin1String("Verweis")) {
            EXPECT_EQ(tools->deleteProject(f.name, erlaubnis, QString()).translation, grund);
        }
    }
    // After all attempts to list, load, rename and delete, contents and inodes must be the same as
    // before, and no folder may have got the new number Frei.
    for (const auto& f : faelle)
        EXPECT_TRUE(ordnerstand(basis + f.name) == staende.value(f.name)) << f.fall;
    EXPECT_TRUE(ordnerstand(woanders) == staende.value(QStringLiteral("woanders")));
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral("Frei")));
}

// After a copy of a project was opened from another folder, the list's project of that number is not
// the open one: only its very folder is.
TEST_F(Projektdateien, TheOpenProjectIsKnownByItsFolderNotItsNumber) {
    // The same number exists twice, in the save folder and in an archive folder outside it. The
    // program is started once with each of them; the list shows the one of the save folder in both
    // cases, and istOffenesProjekt must be true in the second case alone.
    neuesProjektMitTeilen(QStringLiteral("Schule"));
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString archiv = fremd.path() + QStringLiteral("/Archiv/Schule/");
    ASSERT_TRUE(kopiereProjekt(ordner(QStringLiteral("Schule")), archiv, QStringLiteral("Schule")));
    const struct {
        const char* fall;
        QString parameter;
        QString ordner;
        bool istGelistete;
    } faelle[] = {
        {"the copy in the archive", archiv + QStringLiteral("Schule.quiran"), archiv, false},
        {"the project of the save folder", ordner(QStringLiteral("Schule")) + QStringLiteral("Schule.quiran"),
         ordner(QStringLiteral("Schule")), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        umgebung.beendeDienste();
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran"), f.parameter});
        tools->starteProgramm();
        tools->beendeStartVorgang();
        ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Schule"));
        // The folder of the open project is the one its launcher lies in, even when the save
        // folder holds a project of the same number.
        EXPECT_EQ(tools->offenerProjektordner(), f.ordner);
        const auto liste = tools->listProjekte(QString());
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(tools->istOffenesProjekt(*liste.front()), f.istGelistete);
        // A rename of the listed project carries the open project along only where it is that one.
        liste.front()->setBezeichnung(QStringLiteral("umbenannt"));
        bool erlaubnis = false;
        bool umbenannt = false;
        tools->renameProject(liste.front().get(), erlaubnis, umbenannt);
        ASSERT_TRUE(umbenannt);
        EXPECT_EQ(tools->getProjektverwaltung()->getBezeichnung() == QLatin1String("umbenannt"),
                  f.istGelistete);
        // Keeping the number must not move the open project to another folder, least of all from
        // the archive into the save folder.
        EXPECT_EQ(tools->offenerProjektordner(), f.ordner);
    }
    // A new project lies in no folder until it is saved, whatever number it is given.
    tools->neuesProjekt();
    // The number alone equals that of a saved project, but the new project was neither loaded nor
    // saved, so it has no folder and the listed project is not taken for it.
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("Schule"));
    EXPECT_TRUE(tools->offenerProjektordner().isEmpty());
    EXPECT_FALSE(tools->istOffenesProjekt(*tools->listProjekte(QString()).front()));
}

// A restored backup may hold a project twice, in folders whose names differ in letter case only, each
// header naming the same number. Opened from the project list, each folder is its own project: its
// header and parts come from it, it takes the folder's name, and its save writes that folder alone.
TEST_F(Projektdateien, EachOfTwoFoldersDifferingInLetterCaseOpensAndSavesItself) {
    // Q is saved with 55 and copied to q, then Q is saved again with 70. The two folders therefore
    // differ in content, and the value shown after loading tells which of them was read.
    neuesProjektMitTeilen(QStringLiteral("Q"));
    tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>55</vorlauf>");
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    ASSERT_TRUE(
        kopiereProjekt(ordner(QStringLiteral("Q")), ordner(QStringLiteral("q")), QStringLiteral("q")));
    tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>70</vorlauf>");
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    const struct {
        QString nummer;
        QString vorlauf;
        QString andere;
    } faelle[] = {{QStringLiteral("q"), QStringLiteral("55"), QStringLiteral("Q")},
                  {QStringLiteral("Q"), QStringLiteral("70"), QStringLiteral("q")}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer.toStdString());
        // Snapshot of the folder that is not opened in this round; it must stay the same although
        // its name differs in letter case alone.
        const t_Ordnerstand andere = ordnerstand(ordner(f.andere));
        // Clears the program first, so that the value checked next can only come from the load.
        tools->neuesProjekt();
        ASSERT_TRUE(tools->ladeProjekt(f.nummer, QString()));
        EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), f.nummer);
        EXPECT_EQ(tools->getHeizungsanlage<TTestHeizung>()->inhalt,
                  QStringLiteral("<vorlauf>%1</vorlauf>").arg(f.vorlauf));
        // Saving q with 60 must leave Q at 70, which the second round then expects to find. No
        // permission is given, so the save must also recognise the folder as that of the open
        // project and not ask because of its twin.
        tools->getHeizungsanlage<TTestHeizung>()->inhalt = QStringLiteral("<vorlauf>60</vorlauf>");
        EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
        QString teile;
        ASSERT_TRUE(TVizuruz::load(ordner(f.nummer) + f.nummer + QStringLiteral(".adg"), true, teile, false));
        EXPECT_TRUE(teile.contains(QStringLiteral("<vorlauf>60</vorlauf>")));
        EXPECT_TRUE(ordnerstand(ordner(f.andere)) == andere);
    }
}

} // namespace

namespace {

// Each message about links, deletes, renames and moves of the save folder names what happened, the
// object (the link and its target, the project and its folder, the file) and the fix. The cases run in
// order on one save folder.
TEST_F(Projektdateien, MessagesOnLinksDeletesRenamesAndMovesNameTheObjectAndTheFix) {
    // Sets up one project, five links of different kinds in the save folder and their targets
    // outside it. The cases then provoke one message each and check which parts it must and must
    // not contain. Many of them change the project, so their order cannot be changed freely: MOD
    // becomes NEU on the way, and the move comes last.
    const QString basis = tools->getPathToSaveFolder();
    QTemporaryDir fremdOrdner;
    ASSERT_TRUE(fremdOrdner.isValid());
    const QString fremd = fremdOrdner.path() + u'/';
    neuesProjektMitTeilen(QStringLiteral("MOD"));
    ASSERT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
    ASSERT_TRUE(kopiereProjekt(ordner(QStringLiteral("MOD")), fremd + QStringLiteral("Variante"),
                               QStringLiteral("Variante")));
    ASSERT_TRUE(schreibeDatei(fremd + QStringLiteral("Fotos/Plan.adg"), "plan"));
    ASSERT_TRUE(QDir().mkpath(fremd + QStringLiteral("Leer")));
    ASSERT_TRUE(schreibeDatei(fremd + QStringLiteral("datei.txt"), "text"));
    // One link for each kind of target: a complete project, a folder with a foreign project file,
    // an empty folder, a file, and a path that does not exist. The refusal has to tell them apart,
    // as each needs another remedy.
    const struct {
        const char* name;
        const char* ziel;
    } links[] = {{"Projektlink", "Variante"},
                 {"Fotolink", "Fotos"},
                 {"Leerlink", "Leer"},
                 {"Dateilink", "datei.txt"},
                 {"Weglink", "weg/MOD"}};
    for (const auto& l : links)
        ASSERT_TRUE(QFile::link(fremd + QLatin1String(l.ziel), basis + QLatin1String(l.name)));
    const auto ablehnung = [&](const char* name) {
        return TQuiranTools::ordnerAblehnung(basis + QLatin1String(name), QLatin1String(name));
    };
    const auto loesche = [&](const QString& nummer, bool erlaubnis) {
        return tools->deleteProject(nummer, erlaubnis, QString());
    };
    // Loads a project, gives it a new number and returns the message of the rename, without
    // permission to replace another project. The load is asserted inside a small lambda that is
    // called at once, because a failing ASSERT returns without a value, which a function that
    // returns a text cannot do. After a failed load the rename is tried all the same.
    const auto benenneUm = [&](const QString& alt, const QString& neu) {
        ([&] { ASSERT_TRUE(tools->ladeProjekt(alt, QString())); })();
        auto* kopf = tools->getProjektverwaltung();
        kopf->setProjektnummer(neu);
        bool erlaubnis = false, ok = false;
        return tools->renameProject(kopf, erlaubnis, ok).translation;
    };
    const QString mod = QDir::toNativeSeparators(basis + QStringLiteral("MOD"));
    const struct {
        const char* fall;
        // Called when its case is reached and not when the table is built, so each case finds the
        // state that the one before it left.
        std::function<QString()> meldung;
        QStringList enthaelt;
        // Parts that must be missing, such as advice that does not fit the case: a link to a
        // folder without a project must not tell the user to open the project there.
        QStringList nicht;
    } faelle[] = {
        {"a link to a project folder",
         [&] { return ablehnung("Projektlink"); },
         {QStringLiteral("ist eine symbolische Verknüpfung auf ") + fremd + QStringLiteral("Variante"),
          QStringLiteral("mit seiner Startdatei ") + fremd + QStringLiteral("Variante/Variante.quiran")},
         {}},
        {"a link to a folder that holds another project file only",
         [&] { return ablehnung("Fotolink"); },
         {QStringLiteral("Im Ordner ") + fremd + QStringLiteral("Fotos liegt keine Startdatei ") + fremd +
              QStringLiteral("Fotos/Fotos.quiran, an Projektdateien nur: Plan.adg."),
          QStringLiteral("entfernen Sie sie; ihr Ziel bleibt dabei unverändert")},
         {QStringLiteral("öffnen Sie das Projekt dort")}},
        {"a link to an empty folder",
         [&] { return ablehnung("Leerlink"); },
         {QStringLiteral("Im Ordner ") + fremd + QStringLiteral("Leer liegt weder eine Startdatei"),
          basis + QStringLiteral("Leerlink nicht im Speicherordner stehen")},
         {QStringLiteral("öffnen Sie das Projekt dort")}},
        {"a link to a file",
         [&] { return ablehnung("Dateilink"); },
         {fremd + QStringLiteral("datei.txt ist kein Ordner, sondern eine Datei.")},
         {QStringLiteral("Startdatei")}},
        {"a link whose target is gone",
         [&] { return ablehnung("Weglink"); },
         {QStringLiteral("ist eine symbolische Verknüpfung auf ") + fremd +
              QStringLiteral("weg/MOD. Dort steht nichts mehr"),
          QStringLiteral("Entfernen Sie die Verknüpfung ") + basis + QStringLiteral("Weglink.")},
         {QStringLiteral("weg/MOD/MOD.quiran")}},
        // A link is refused before anything is asked; the question names the project and its folder.
        {"delete of a link row, not asked",
         [&] {
             const t_DialogueForPermission d = loesche(QStringLiteral("Fotolink"), false);
             // Puts a word in front if the result is a question, so that the text alone shows
             // whether the user was asked; that word is on the list of parts that must be missing.
             return d.isItJustAMessage ? d.translation : QStringLiteral("gefragt: ") + d.translation;
         },
         {QStringLiteral("Im Ordner ") + fremd + QStringLiteral("Fotos liegt keine Startdatei")},
         {QStringLiteral("gefragt"), QStringLiteral("löschen?")}},
        // Asked with No first; the open project's question says that it is the open one.
        {"delete of a project, asked",
         [&] {
             QString texte;
             // MOD is still open from the save at the start, so the first round gets the question
             // for the open project. The second round closes it with a new project and gets the
             // ordinary question. No permission is given, so both only ask and MOD stays for the
             // cases after this one.
             for (bool offen : {true, false}) {
                 if (!offen)
                     tools->neuesProjekt();
                 const t_DialogueForPermission d = loesche(QStringLiteral("MOD"), false);
                 // Both answers go into one text, each followed by a separator. A message instead
                 // of a question, or a question with Yes first, adds a mark that must not occur.
                 texte += (d.isItJustAMessage ? QStringLiteral("nicht gefragt: ") : QString()) +
                          (d.neinZuerst ? QString() : QStringLiteral("Ja zuerst: ")) + d.translation +
                          QStringLiteral("\n--\n");
             }
             return texte;
         },
         {QStringLiteral("Das Projekt MOD ist das geöffnete Projekt. Wollen Sie es wirklich löschen? Der "
                         "Projektordner ") +
              mod +
              QStringLiteral(" wird mit allen Dateien darin gelöscht, das Projekt wird geschlossen, und ein "
                             "neues, leeres Projekt wird geöffnet.\n--\n"),
          QStringLiteral("\n--\nWollen Sie das Projekt MOD wirklich löschen? Der Projektordner ") + mod +
              QStringLiteral(" wird mit allen Dateien darin gelöscht.\n--\n")},
         {QStringLiteral("nicht gefragt"), QStringLiteral("Ja zuerst")}},
        {"rename onto a name a file of the folder takes",
         [&] {
             EXPECT_TRUE(schreibeDatei(ordner(QStringLiteral("MOD")) + QStringLiteral("NEU.adg"), "x"));
             const QString text = benenneUm(QStringLiteral("MOD"), QStringLiteral("NEU"));
             // Takes the obstacle away again, so that the next case can rename MOD to NEU.
             QFile::remove(ordner(QStringLiteral("MOD")) + QStringLiteral("NEU.adg"));
             return text;
         },
         {QStringLiteral("Konnte nicht umbenennen."), mod,
          QStringLiteral(
              "Im Projektordner steht bereits die Datei NEU.adg. Benennen Sie sie um oder entfernen "
              "Sie sie."),
          QStringLiteral(
              "Das Projekt behält seine Nummer MOD. Beheben Sie die Ursache und benennen Sie es dann "
              "erneut um.")},
         {}},
        {"rename whose header cannot be written afterwards",
         [&] {
             // Write permission is taken from the header file. Renaming needs rights on the folder
             // and not on the file, so the rename itself succeeds and only the writing of the
             // details afterwards fails. From here on the project is called NEU, and its header
             // stays write-protected until the case with the move.
             QFile::setPermissions(ordner(QStringLiteral("MOD")) + QStringLiteral("MOD.proj"),
                                   QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             return benenneUm(QStringLiteral("MOD"), QStringLiteral("NEU"));
         },
         {QStringLiteral("Das Projekt wurde in NEU umbenannt, doch seine Angaben konnten nicht in die "
                         "Projektdatei ") +
              QDir::toNativeSeparators(basis + QStringLiteral("NEU/NEU.proj")) +
              QStringLiteral(" geschrieben werden."),
          QStringLiteral("Die Datei ist schreibgeschützt. Heben Sie den Schreibschutz auf."),
          QStringLiteral("Beheben Sie die Ursache und klicken Sie dann erneut auf „Umbenennen“.")},
         {QStringLiteral("Fehler.")}},
        {"rename with the number kept whose header cannot be written",
         [&] { return benenneUm(QStringLiteral("NEU"), QStringLiteral("NEU")); },
         {QStringLiteral("Die Angaben des Projekts NEU konnten nicht in die Projektdatei ") +
              QDir::toNativeSeparators(basis + QStringLiteral("NEU/NEU.proj")) +
              QStringLiteral(" geschrieben werden."),
          QStringLiteral("klicken Sie dann erneut auf „Umbenennen“.")},
         {QStringLiteral("Fehler.")}},
        // The open project's folder became a link to another project's folder since it was opened: a
        // rename, also one that keeps the number, names the folder and the link.
        {"rename after the folder became a link",
         [&] {
             neuesProjektMitTeilen(QStringLiteral("LNK"));
             EXPECT_EQ(speichere().translation, QStringLiteral("The project was saved successfully."));
             // Exchanges the folder of the open project for a link of the same name to Variante. A
             // rename that followed the link would work on the files of another project.
             EXPECT_TRUE(QDir().rename(basis + QStringLiteral("LNK"), fremd + QStringLiteral("LNK-weg")));
             EXPECT_TRUE(QFile::link(fremd + QStringLiteral("Variante"), basis + QStringLiteral("LNK")));
             auto* kopf = tools->getProjektverwaltung();
             QString texte;
             // Tries a new number first and then the project's own one, which does not rename the
             // folder but would still write the header through the link. Both must be refused.
             for (const QString& neu : {QStringLiteral("LNK2"), QStringLiteral("LNK")}) {
                 kopf->setProjektnummer(neu);
                 // Starts as true, so that a false afterwards was set by the call.
                 bool erlaubnis = false, ok = true;
                 texte += tools->renameProject(kopf, erlaubnis, ok).translation + QStringLiteral("\n--\n");
                 EXPECT_FALSE(ok);
             }
             // Removes the link and not its target, and then brings the real folder back, so that
             // the save folder is whole again for the move.
             QFile::remove(basis + QStringLiteral("LNK"));
             QDir().rename(fremd + QStringLiteral("LNK-weg"), basis + QStringLiteral("LNK"));
             return texte;
         },
         {QStringLiteral("Fehler. Konnte nicht umbenennen.\r\n") +
              QDir::toNativeSeparators(basis + QStringLiteral("LNK")) + QStringLiteral("\r\nDer Ordner ") +
              QDir::toNativeSeparators(basis + QStringLiteral("LNK")) +
              QStringLiteral(" ist eine symbolische Verknüpfung auf ") + fremd + QStringLiteral("Variante."),
          QStringLiteral("\n--\nDer Ordner ") + QDir::toNativeSeparators(basis + QStringLiteral("LNK")) +
              QStringLiteral(" ist eine symbolische Verknüpfung auf ") + fremd + QStringLiteral("Variante.")},
         {}},
        // Moving the save folder leaves the links to project folders where they are, and names them.
        {"moving the save folder",
         [&] {
             // Gives the header its write permission back before the project is moved.
             QFile::setPermissions(ordner(QStringLiteral("NEU")) + QStringLiteral("NEU.proj"),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             const QString neu = umgebung.home() + QStringLiteral("/neu/");
             const TQuiranTools::t_Ordnerumzug umzug = TQuiranTools::verschiebeProjektordner(basis, neu);
             EXPECT_TRUE(umzug.ok());
             EXPECT_TRUE(QFileInfo(neu + QStringLiteral("NEU/NEU.adg")).isFile());
             // Two of the five links are named, those whose target folder holds a project file:
             // the one to Variante and the one to Fotos with its Plan.adg. The links to the empty
             // folder, to the file and to nowhere are not reported.
             EXPECT_EQ(umzug.verknuepfungen,
                       (QStringList{QStringLiteral("Fotolink"), QStringLiteral("Projektlink")}));
             return umzug.bericht();
         },
         {QStringLiteral("Diese Einträge des alten Speicherordners ") + QDir::toNativeSeparators(basis),
          QStringLiteral(": Fotolink, Projektlink."),
          QStringLiteral("verschieben Sie seinen Ordner selbst dorthin")},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Runs the case once and checks all parts against that one text; a second call would act
        // on a folder that has already changed.
        const QString text = f.meldung();
        for (const QString& teil : f.enthaelt)
            EXPECT_TRUE(text.contains(teil)) << text.toStdString() << "\n  lacks: " << teil.toStdString();
        for (const QString& teil : f.nicht)
            EXPECT_FALSE(text.contains(teil)) << text.toStdString() << "\n  holds: " << teil.toStdString();
    }
    // None of it changed a link's target.
    EXPECT_EQ(liesDatei(fremd + QStringLiteral("Fotos/Plan.adg")), QByteArray("plan"));
    EXPECT_EQ(liesDatei(fremd + QStringLiteral("datei.txt")), QByteArray("text"));
    EXPECT_TRUE(QFileInfo(fremd + QStringLiteral("Variante/Variante.proj")).isFile());
}

} // namespace
