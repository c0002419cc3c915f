#include "common/TestSupport.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class Spracheinstellungen : public ::testing::Test {
protected:
    void TearDown() override { TQuiranSpracheinstellungen::setSystemLocale(std::nullopt); }

    TQuiranSpracheinstellungen* starte(const QLocale& system) {
        TQuiranSpracheinstellungen::setSystemLocale(system);
        TQuiranTools* tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        return tools->getSpracheinstellungen();
    }

    void schreibeEinstellungen(const QString& datei, const QString& inhalt) {
        const QString ordner = umgebung.home() + QStringLiteral("/share/Tervane/Quiran pro/benutzerdaten/");
        QDir().mkpath(ordner);
        ASSERT_TRUE(TVizuruz::saveFile(QStringLiteral("<xml>%1</xml>").arg(inhalt), ordner, datei, true));
    }

    TQuiranTestUmgebung umgebung;
};

TEST_F(Spracheinstellungen, FirstStartChoosesRegionAndLanguageFromTheSystemLocale) {
    const struct {
        QLocale locale;
        t_enumRegionen region;
        int sprache;
    } faelle[] = {
        {QLocale(QLocale::German, QLocale::Switzerland), SWITZERLAND, 7},
        {QLocale(QLocale::German, QLocale::Germany), GERMANY, 7},
        {QLocale(QLocale::German, QLocale::Austria), AUSTRIA, 7},
        {QLocale(QLocale::Czech, QLocale::CzechRepublic), CZECHIA, 5},
        {QLocale(QLocale::English, QLocale::UnitedStates), INTERNATIONAL, 9},
        {QLocale(QLocale::French, QLocale::Switzerland), SWITZERLAND, 9},
        {QLocale::c(), INTERNATIONAL, 9},
        // A territory without a region row gives INTERNATIONAL, whatever the language.
        {QLocale(QLocale::English, QLocale::Germany), INTERNATIONAL, 9},
        {QLocale(QLocale::German, QLocale::Belgium), INTERNATIONAL, 7},
    };
    for (const auto& f : faelle) {
        TQuiranTestUmgebung frisch;
        TQuiranSpracheinstellungen::setSystemLocale(f.locale);
        TQuiranTools* tools = frisch.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        auto* s = tools->getSpracheinstellungen();
        EXPECT_TRUE(s->getProgrammZuerstGeladen());
        EXPECT_EQ(s->getRegion().id, f.region) << f.locale.name().toStdString();
        EXPECT_EQ(s->getSprache().windowsID, f.sprache) << f.locale.name().toStdString();
        EXPECT_TRUE(QFileInfo::exists(tools->userDir + SETTINGS_DATEI));
        EXPECT_TRUE(QFileInfo(tools->getPathToSaveFolder()).isDir());
        EXPECT_TRUE(tools->isSaveDirWinKompatible());
    }
}

// Qt's own dialogs speak the program's language: the file dialog's "Look in:" follows every change of
// language, and English, Qt's own, needs no translation.
TEST_F(Spracheinstellungen, QtsOwnTextsFollowTheProgramsLanguage) {
    const auto suchenIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(s->getSprache().sprachbezeichnung, QStringLiteral("de"));
    const QString deutsch = suchenIn();
    EXPECT_NE(deutsch, QStringLiteral("Look in:"));
    const t_QuiranRegion region = s->getRegion();
    s->aendereRegionUndSprache(region, quiranSprachen().at(3));
    const QString tschechisch = suchenIn();
    EXPECT_NE(tschechisch, QStringLiteral("Look in:"));
    EXPECT_NE(tschechisch, deutsch);
    s->aendereRegionUndSprache(region, quiranSprachen().at(2));
    EXPECT_EQ(suchenIn(), QStringLiteral("Look in:"));
    s->aendereRegionUndSprache(region, quiranSprachen().at(1));
    EXPECT_EQ(suchenIn(), deutsch);
    EXPECT_FALSE(TQuiranSpracheinstellungen::ladeQtUebersetzung(QStringLiteral("xx")));
    EXPECT_EQ(suchenIn(), QStringLiteral("Look in:"));
    EXPECT_TRUE(TQuiranSpracheinstellungen::ladeQtUebersetzung(QStringLiteral("en")));
}

// A value's name inside a sentence: German keeps the capital of the label, English and Czech write
// it small ("Hodnota výstupní teplota …"); names that begin with a symbol or abbreviation stay as they
// are, and so does every name in the text-id language.
TEST_F(Spracheinstellungen, AValuesNameInsideASentenceFollowsTheLanguagesCapitals) {
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    TQuiranTools* tools = umgebung.tools();
    const t_QuiranRegion region = s->getRegion();
    const struct {
        int sprache; // index in quiranSprachen(), negative where the sentence has no row of it
        const char* name;
        const char* imSatz;
    } faelle[] = {
        {1, "Vorlauftemperatur", "Vorlauftemperatur"},
        {2, "Flow temperature", "flow temperature"},
        {3, "Výstupní teplota", "výstupní teplota"},
        {3, "Úhel", "úhel"},
        {2, "STB setting", "STB setting"},
        {3, "DN 20", "DN 20"},
        {2, "pe", "pe"},
        {2, "A", "A"},
        // A sentence without a row of the language stands in German with its name as labelled.
        {-2, "Flow temperature", "Flow temperature"},
        {0, "Flow temperature", "Flow temperature"},
    };
    for (const auto& f : faelle) {
        s->aendereRegionUndSprache(region, quiranSprachen().at(f.sprache < 0 ? -f.sprache : f.sprache));
        EXPECT_EQ(TQuiranBLL::nameImSatz(QString::fromUtf8(f.name), f.sprache >= 0, tools),
                  QString::fromUtf8(f.imSatz))
            << f.name << " in " << f.sprache;
    }
    // The refusal of a limit puts it in: this fixture reads no text table, so the sentence stands in
    // German also in Czech, and so does the name in it, with its capital.
    s->aendereRegionUndSprache(region, quiranSprachen().at(3));
    double wert = 120.0;
    const t_DialogueForPermission d =
        TQuiranBLL::checkGrenzen(tools, {0.0, 110.0}, wert, 0, {1535, QStringLiteral("Vorlauftemperatur")},
                                 {743, QStringLiteral("°C")});
    EXPECT_TRUE(d.translation.startsWith(QStringLiteral("Der Wert Vorlauftemperatur darf")))
        << d.translation.toStdString();
}

TEST_F(Spracheinstellungen, StoredSettingsRoundTrip) {
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    TQuiranTools* tools = umgebung.tools();
    EXPECT_TRUE(s->setStandardFirmenkopf(QStringLiteral("A\nB\nC\nD\nE\nF")));
    EXPECT_EQ(s->getStandardFirmenkopf(), QStringLiteral("A\r\nB\r\nC\r\nD"));
    s->setStandardSachbearbeiter(QString(60, QLatin1Char('x')) + QStringLiteral("<&>"));
    EXPECT_EQ(s->getStandardSachbearbeiter().size(), 50);
    EXPECT_EQ(tools->getProjektverwaltung()->getBearbeiter(), s->getStandardSachbearbeiter());
    s->setStandardSachbearbeiter(QStringLiteral("Müller & <Söhne>"));
    s->setStandardFax(true);
    t_QuiranTextformat format{85, 12};
    const auto d = s->checkTextformat(format, true);
    EXPECT_EQ(format.seitenlaenge, 80);
    EXPECT_EQ(format.linkerRand, 10);
    EXPECT_EQ(d.translation, QStringLiteral("Der linke Rand muss zwischen 0 und 10 liegen!"));
    s->setProgrammOptionen({true, false});
    const QString anderer = umgebung.home() + QStringLiteral("/ablage");
    tools->setSaveDir(anderer, false);
    s->aendereRegionUndSprache(TQuiranSpracheinstellungen::sucheRegion(SWITZERLAND), quiranSprachen().at(2));

    umgebung.beendeDienste();
    auto* neu = starte(QLocale::c());
    EXPECT_FALSE(neu->getProgrammZuerstGeladen());
    EXPECT_EQ(neu->getRegion().id, SWITZERLAND);
    EXPECT_EQ(neu->getSprache().windowsID, 9);
    EXPECT_EQ(neu->getStandardFirmenkopf(), QStringLiteral("A\r\nB\r\nC\r\nD"));
    EXPECT_EQ(neu->getStandardSachbearbeiter(), QStringLiteral("Müller & <Söhne>"));
    EXPECT_TRUE(neu->getStandardFax());
    EXPECT_EQ(neu->getTxtFormat().seitenlaenge, 80);
    EXPECT_EQ(neu->getTxtFormat().linkerRand, 10);
    EXPECT_TRUE(neu->getProgrammOptionen().alwaysStayOnTop);
    EXPECT_FALSE(neu->getProgrammOptionen().detailsImmerAktiviert);
    EXPECT_EQ(umgebung.tools()->getPathToSaveFolder(), anderer + QLatin1Char('/'));
    EXPECT_EQ(neu->getSpracheKorrekt(), QStringLiteral("EN"));
    EXPECT_EQ(neu->getRegionAlternativ(), QStringLiteral("PPL_CH"));
    EXPECT_FALSE(neu->isEntspannungstopfEnabled());
}

TEST_F(Spracheinstellungen, BackupIsReadFirstAndOddValuesAreCorrected) {
    schreibeEinstellungen(SETTINGS_DATEI, QStringLiteral("<regionID>2</regionID><sprachID>7</sprachID>"));
    // Region 4 has no row: it reads as INTERNATIONAL. A width and margin of 0 become the defaults.
    schreibeEinstellungen(SETTINGS_SICHERUNG,
                          QStringLiteral("<regionID>4</regionID><sprachID>5</sprachID>"
                                         "<txtFormatSeitenlaenge>0</txtFormatSeitenlaenge>"));
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_FALSE(s->getProgrammZuerstGeladen());
    EXPECT_EQ(s->getRegion().id, INTERNATIONAL);
    EXPECT_EQ(s->getSprache().windowsID, 9);
    EXPECT_EQ(s->getTxtFormat().seitenlaenge, 72);
    EXPECT_EQ(s->getTxtFormat().linkerRand, 8);
    // A successful write removes the backup.
    s->saveSettings();
    EXPECT_FALSE(QFileInfo::exists(umgebung.tools()->userDir + SETTINGS_SICHERUNG));
}

TEST_F(Spracheinstellungen, TheTextFormatKeepsAMarginOf0AndAFirstStartWritesTheDefaults) {
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(s->getProgrammZuerstGeladen());
    TQuiranTools* tools = umgebung.tools();
    {
        TQuiranSpracheinstellungen gelesen(tools, QString());
        EXPECT_EQ(gelesen.getTxtFormat().seitenlaenge, 72);
        EXPECT_EQ(gelesen.getTxtFormat().linkerRand, 8);
    }
    struct Fall {
        const char* gespeichert;
        int seite;
        int rand;
    };
    const Fall faelle[] = {
        {"<txtFormatSeitenlaenge>70</txtFormatSeitenlaenge><txtFormatLinkerRand>0</txtFormatLinkerRand>", 70,
         0},
        {"<txtFormatSeitenlaenge>70</txtFormatSeitenlaenge><txtFormatLinkerRand>-2</txtFormatLinkerRand>", 70,
         8},
        {"<txtFormatSeitenlaenge>70</txtFormatSeitenlaenge>", 70, 8},
        // As first starts used to write the file: no text format at all.
        {"<txtFormatSeitenlaenge>0</txtFormatSeitenlaenge><txtFormatLinkerRand>0</txtFormatLinkerRand>", 72,
         8},
    };
    for (const Fall& f : faelle) {
        schreibeEinstellungen(SETTINGS_DATEI, QStringLiteral("<regionID>2</regionID><sprachID>7</sprachID>") +
                                                  QString::fromUtf8(f.gespeichert));
        TQuiranSpracheinstellungen gelesen(tools, QString());
        EXPECT_EQ(gelesen.getTxtFormat().seitenlaenge, f.seite) << f.gespeichert;
        EXPECT_EQ(gelesen.getTxtFormat().linkerRand, f.rand) << f.gespeichert;
    }
}

TEST_F(Spracheinstellungen, NegativeLanguageAndUnreadableFileStartFresh) {
    schreibeEinstellungen(SETTINGS_DATEI, QStringLiteral("<regionID>7</regionID><sprachID>-1</sprachID>"));
    auto* s = starte(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    EXPECT_EQ(s->getRegion().id, CZECHIA);
    EXPECT_EQ(s->getSprache().windowsID, 5);
    t_ArrSpracheZuID sprachen;
    s->ermittleSprachenZuRegion(CZECHIA, sprachen);
    ASSERT_EQ(sprachen.size(), 3);
    EXPECT_EQ(sprachen.at(2).sprachbezeichnung, QStringLiteral("cs"));
    umgebung.tools()->idsSichtbarVersion = true;
    s->ermittleSprachenZuRegion(GERMANY, sprachen);
    ASSERT_EQ(sprachen.size(), 3);
    EXPECT_EQ(sprachen.first().windowsID, -1);
}

TEST_F(Spracheinstellungen, WriteFailureFallsBackToTheBackupAndTellsWhenBothFail) {
    auto* s = starte(QLocale(QLocale::German, QLocale::Germany));
    const QString ordner = umgebung.tools()->userDir;
    // A folder in the file's place makes the write fail.
    QFile::remove(ordner + SETTINGS_DATEI);
    ASSERT_TRUE(QDir().mkpath(ordner + SETTINGS_DATEI));
    EXPECT_TRUE(s->saveSettings());
    EXPECT_TRUE(QFileInfo::exists(ordner + SETTINGS_SICHERUNG));
    QFile::remove(ordner + SETTINGS_SICHERUNG);
    ASSERT_TRUE(QDir().mkpath(ordner + SETTINGS_SICHERUNG));
    umgebung.dialoge->aufrufe.clear();
    EXPECT_FALSE(s->saveSettings());
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.first().first, QStringLiteral("fehler"));
}

// A good settings file wins over a damaged one, whichever of the two it is; when every file there is
// damaged the user is told once and the defaults are used.
TEST(Einstellungsdateien, AGoodFileWinsAndDamagedOnesAreToldOnce) {
    enum Zustand { FEHLT, GUT, ABGESCHNITTEN, LEER };
    const struct {
        const char* fall;
        Zustand datei;
        Zustand sicherung;
        t_enumRegionen region;
        bool erzaehlt;
    } faelle[] = {
        {"a good file and a cut-off backup", GUT, ABGESCHNITTEN, SWITZERLAND, false},
        {"a good file and an empty backup", GUT, LEER, SWITZERLAND, false},
        {"a cut-off file and a good backup", ABGESCHNITTEN, GUT, CZECHIA, false},
        {"a good file and a good backup", GUT, GUT, CZECHIA, false},
        {"only a cut-off file", ABGESCHNITTEN, FEHLT, GERMANY, true},
        {"an empty file and a cut-off backup", LEER, ABGESCHNITTEN, GERMANY, true},
        {"no file at all", FEHLT, FEHLT, GERMANY, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TQuiranTestUmgebung umgebung;
        const QString ordner = umgebung.home() + QStringLiteral("/share/Tervane/Quiran pro/benutzerdaten/");
        const QString gespeichert = umgebung.home() + QStringLiteral("/meine Projekte");
        const auto lege = [&](const QString& name, Zustand z, int region) {
            if (z == FEHLT)
                return;
            const QString text = QStringLiteral("<xml><regionID>%1</regionID><sprachID>7</sprachID>"
                                                "<saveDirWinRechteKompatibel>0</saveDirWinRechteKompatibel>"
                                                "<saveDir>%2</saveDir></xml>")
                                     .arg(region)
                                     .arg(gespeichert);
            ASSERT_TRUE(TVizuruz::saveFile(text, ordner, name, true));
            QFile datei(ordner + name);
            ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
            if (z == ABGESCHNITTEN)
                datei.resize(datei.size() / 2 & ~1);
            if (z == LEER)
                datei.resize(0);
        };
        lege(SETTINGS_DATEI, f.datei, SWITZERLAND);
        lege(SETTINGS_SICHERUNG, f.sicherung, CZECHIA);
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        for (int start = 0; start < 2; ++start) {
            TQuiranTools* tools = umgebung.starteDienste();
            tools->setKommandozeile({QStringLiteral("quiran")});
            tools->starteProgramm();
            const auto* s = tools->getSpracheinstellungen();
            int meldungen = 0;
            for (const auto& aufruf : umgebung.dialoge->aufrufe)
                meldungen += aufruf.second.startsWith(QStringLiteral("Die Einstellungsdatei ist beschädigt"));
            umgebung.dialoge->aufrufe.clear();
            // The second start finds what the first one wrote.
            EXPECT_EQ(meldungen, start == 0 && f.erzaehlt ? 1 : 0) << "start " << start;
            EXPECT_EQ(s->getRegion().id, f.region) << "start " << start;
            const bool vorgaben = f.region == GERMANY;
            EXPECT_EQ(s->getProgrammZuerstGeladen(), vorgaben && start == 0) << "start " << start;
            if (!vorgaben) {
                EXPECT_EQ(tools->getPathToSaveFolder(), gespeichert + QLatin1Char('/')) << "start " << start;
            }
            umgebung.beendeDienste();
        }
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }
}

TEST(Regionen, LookupTables) {
    EXPECT_EQ(TQuiranSpracheinstellungen::ersteRegion(0x0807).id, SWITZERLAND);
    EXPECT_EQ(TQuiranSpracheinstellungen::ersteRegion(0x0409).id, INTERNATIONAL);
    EXPECT_EQ(TQuiranSpracheinstellungen::ersteRegion(0x0C07).id, AUSTRIA);
    EXPECT_EQ(TQuiranSpracheinstellungen::sucheRegion(POLAND).id, INTERNATIONAL);
    EXPECT_EQ(windowsSprachID(QLocale(QLocale::German, QLocale::Switzerland)), 0x0807);
    EXPECT_EQ(windowsSprachID(QLocale(QLocale::German, QLocale::Belgium)), 0);
    EXPECT_EQ(windowsPrimaerSprachID(QLocale(QLocale::German, QLocale::Belgium)), 7);
    EXPECT_EQ(windowsPrimaerSprachID(QLocale(QLocale::Czech, QLocale::CzechRepublic)), 5);
    EXPECT_EQ(windowsSprachID(QLocale::c()), 0);
}

// The question before a project of another region opens names the project, both regions and what the
// program's region sizes otherwise, and how to open it with its own region.
TEST(Regionen, TheQuestionForAProjectOfAnotherRegionNamesBothAndWhatDiffers) {
    TQuiranTestUmgebung umgebung;
    const TQuiranTools* tools = umgebung.starteDienste();
    const auto name = [tools](t_enumRegionen r) {
        return TQuiranBLL::getLocalizedString(TQuiranSpracheinstellungen::sucheRegion(r).translation, tools);
    };
    const QString schluss = QStringLiteral(
        "\r\nBerechnete Werte und gewählte Produkte können deshalb von den gespeicherten "
        "abweichen.\r\n\r\nMöchten Sie das Projekt mit der Region %1 öffnen? Um es mit der "
        "Region %2 zu öffnen, wählen Sie Nein und stellen die Region in den Einstellungen um.");
    const struct {
        t_enumRegionen datei;
        t_enumRegionen programm;
        QString anders;
    } faelle[] = {
        {GERMANY, SWITZERLAND,
         QStringLiteral(
             " Anders sind dort: die Produktauswahl, die Preisliste, die Währung (CHF statt €), die "
             "Regeln der Auslegung.")},
        {CZECHIA, INTERNATIONAL, QStringLiteral(" Anders sind dort: die Produktauswahl.")},
        {AUSTRIA, GERMANY,
         QStringLiteral(" Anders sind dort: die Produktauswahl, die Preisliste, die Regeln der Auslegung.")},
        // The same range, prices and rules: only the regions are named.
        {AUSTRIA, INTERNATIONAL, QString()},
        // A region this build does not know is named by its number.
        {POLAND, GERMANY, QString()},
    };
    for (const auto& f : faelle) {
        const QString a = f.datei == POLAND ? QStringLiteral("6") : name(f.datei);
        const QString b = name(f.programm);
        SCOPED_TRACE(a.toStdString());
        EXPECT_EQ(
            anderesLandText(tools, QStringLiteral("4711"), f.datei, f.programm),
            QStringLiteral("Das Projekt 4711 wurde mit der Region %1 berechnet, das Programm ist auf die "
                           "Region %2 eingestellt. Geöffnet wird es mit den Einstellungen der Region %2.")
                    .arg(a, b) +
                f.anders + schluss.arg(b, a));
    }
}

} // namespace
