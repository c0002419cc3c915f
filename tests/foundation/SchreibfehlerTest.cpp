#include "common/TestSupport.h"
#include "foundation/QuiranTools.h"
#include "foundation/SprachenStrings.h"
#include "foundation/TervaneClasses.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sys/file.h>

namespace {

struct Schreiber {
    const char* name;
    std::function<bool(const QString& datei)> schreibe;
};

bool ohneAusnahme(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const ETervaneFileError&) {
        return false;
    }
}

// Every writer of the foundation reports a write that did not reach the disk whole, and leaves the
// file it was to replace (or the file behind a link) as it was.
TEST(Schreibfehler, EveryWriterReportsAFailedWriteAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("<xml>%1</xml>").arg(QString(100, u'n'));
    const QString html = dir.filePath(QStringLiteral("quelle.html"));
    {
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Willkommen auf dieser Seite</p></body></html>");
    }
    TCSVFile csv;
    csv.AddRow({QStringLiteral("Spalte eins"), QStringLiteral("Spalte zwei"), QStringLiteral("Spalte drei")});
    const Schreiber schreiber[] = {
        {"schreibeAtomar", [](const QString& d) { return schreibeAtomar(d, QByteArray(100, 'n')).ok(); }},
        {"TVizuruz::saveFile scrambled",
         [&](const QString& d) {
             bool fehler = true;
             TVizuruz::saveFile(text, fehler, d, true, false);
             return !fehler;
         }},
        {"TVizuruz::saveFile UTF-8",
         [&](const QString& d) {
             bool fehler = true;
             TVizuruz::saveFile(text, fehler, d, false, true);
             return !fehler;
         }},
        {"TVizuruz::schreibeDatei",
         [&](const QString& d) { return TVizuruz::schreibeDatei(text, d, true).ok(); }},
        {"TVizuruz::saveAnsiFile",
         [&](const QString& d) {
             bool fehler = true;
             TVizuruz::saveAnsiFile(text.toLatin1(), fehler, d, false);
             return !fehler;
         }},
        {"TCSVFile::SaveToFile",
         [&](const QString& d) {
             return ohneAusnahme([&] { csv.SaveToFile(QStringLiteral("\""), QStringLiteral(";"), d); });
         }},
        {"TCSVFile::SaveToFileAnsi",
         [&](const QString& d) {
             return ohneAusnahme(
                 [&] { csv.SaveToFileAnsi(QStringLiteral("\""), QStringLiteral(";"), d, true); });
         }},
        {"TSprachenStrings::TranslateHTML",
         [&](const QString& d) {
             TSprachenStrings t;
             return ohneAusnahme([&] { t.TranslateHTML(html, d, sprEnglisch, sprDeutsch); });
         }},
    };
    int nr = 0;
    for (const Schreiber& s : schreiber) {
        SCOPED_TRACE(s.name);
        ++nr;
        // Unhindered, the writer works: the failures below are the obstacles' doing.
        EXPECT_TRUE(s.schreibe(dir.filePath(QStringLiteral("frei-%1").arg(nr))));
        for (t_Schreibhindernis art : alleSchreibhindernisse) {
            SCOPED_TRACE(hindernisName(art));
            const QString datei = dir.filePath(QStringLiteral("%1-%2/ziel.txt").arg(nr).arg(int(art)));
            TSchreibhindernis hindernis(art, datei, QByteArrayLiteral("vorher"));
            const bool geschrieben = s.schreibe(datei);
            hindernis.aufheben();
            EXPECT_FALSE(geschrieben);
            EXPECT_TRUE(hindernis.unveraendert());
        }
    }
}

TEST(Schreibfehler, TheResultNamesTheCause) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("link"));
    {
        TSchreibhindernis hindernis(t_Schreibhindernis::VERKNUEPFUNG, link, "vorher");
        EXPECT_EQ(schreibeAtomar(link, "neu").fehler, t_Schreibfehler::VERKNUEPFUNG);
    }
    const t_Schreibergebnis zuLang = schreibeAtomar(dir.filePath(QString(300, u'x')), "neu");
    EXPECT_EQ(zuLang.fehler, t_Schreibfehler::NAME_ZU_LANG);
    EXPECT_FALSE(zuLang.meldung.isEmpty());
    EXPECT_FALSE(schreibeAtomar(QString(), "neu").ok());
    const t_Schreibergebnis gut = schreibeAtomar(dir.filePath(QStringLiteral("gut")), "neu");
    EXPECT_TRUE(gut.ok());
    EXPECT_TRUE(gut.meldung.isEmpty());

    EXPECT_EQ(schreibfehlerAus(ENOSPC), t_Schreibfehler::DATENTRAEGER_VOLL);
    EXPECT_EQ(schreibfehlerAus(EDQUOT), t_Schreibfehler::DATENTRAEGER_VOLL);
    EXPECT_EQ(schreibfehlerAus(ENAMETOOLONG), t_Schreibfehler::NAME_ZU_LANG);
    EXPECT_EQ(schreibfehlerAus(EACCES), t_Schreibfehler::KEIN_ZUGRIFF);
    EXPECT_EQ(schreibfehlerAus(EROFS), t_Schreibfehler::KEIN_ZUGRIFF);
    EXPECT_EQ(schreibfehlerAus(EIO), t_Schreibfehler::ANDERER);
    EXPECT_EQ(schreibfehlerAus(ELOOP), t_Schreibfehler::VERKNUEPFUNG);
}

// A failure the system reports by an error number is told in the user's language, never by the system's
// own text, which is English whatever language the user reads: a path that runs through a file, a folder
// in a file's place, and the causes no class of failure names.
TEST(Schreibfehler, TheSystemsCauseIsToldInTheUsersLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(schreibeDatei(dir.filePath(QStringLiteral("datei")), "x"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("ordner"))));
    const struct {
        const char* fall;
        t_Schreibergebnis ergebnis;
        int fehlernummer;
        QString ursache;
    } faelle[] = {
        {"a path through a file", schreibeAtomar(dir.filePath(QStringLiteral("datei/neu")), "neu"), ENOTDIR,
         QStringLiteral("Ein Teil des Pfades ist kein Ordner, sondern eine Datei.")},
        {"a folder in the file's place", schreibeAtomar(dir.filePath(QStringLiteral("ordner")), "neu"),
         EISDIR, QStringLiteral("An dieser Stelle steht ein Ordner, keine Datei.")},
        {"a folder that is gone", schreibeAtomar(dir.filePath(QStringLiteral("weg/neu")), "neu"), ENOENT,
         QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.")},
        {"a disk error", schreibergebnisAus(EIO), EIO,
         QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.")},
        {"a file too large", schreibergebnisAus(EFBIG), EFBIG,
         QStringLiteral("Die Datei wird größer, als der Datenträger oder das System erlaubt.")},
        {"a cause without a sentence of its own", schreibergebnisAus(EPROTO), EPROTO,
         QStringLiteral("Das Betriebssystem meldet den Fehler Nr. %1.").arg(EPROTO)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(f.ergebnis.fehlernummer, f.fehlernummer);
        const QString meldung = schreibfehlerMeldung(QStringLiteral("Datei konnte nicht gespeichert werden."),
                                                     dir.filePath(QStringLiteral("x")), f.ergebnis);
        EXPECT_TRUE(meldung.endsWith(QStringLiteral("\r\n") + f.ursache)) << meldung.toStdString();
        EXPECT_FALSE(meldung.contains(qt_error_string(f.fehlernummer))) << meldung.toStdString();
    }
}

// A cut-off, foreign or unscrambled file is no program file: it never reads as an empty one.
// A write killed between its temporary file and the swap leaves "<name>.XXXXXX" beside the file;
// the next write of that file removes it, and only what has exactly that form for exactly that name.
TEST(Schreibfehler, TheNextWriteRemovesTheTemporaryFileOfAKilledOne) {
    QTemporaryDir dir;
    const auto lege = [&dir](const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ganz");
    };
    const QStringList verwaist = {QStringLiteral("plan.pdf.AbCdEf"), QStringLiteral("plan.pdf.QWERTZ"),
                                  QStringLiteral("plan.pdf.xYzabc")};
    const QStringList bleiben = {QStringLiteral("plan.pdf.backup"),     QStringLiteral("plan.pdf.AbCdE"),
                                 QStringLiteral("plan.pdf.AbCdEfG"),    QStringLiteral("plan.pdf.AbCd1f"),
                                 QStringLiteral("plan.pdf.neu.AbCdEf"), QStringLiteral("Plan.pdf.AbCdEf"),
                                 QStringLiteral("xplan.pdf.AbCdEf"),    QStringLiteral("plan.pd.AbCdEf")};
    for (const QString& n : verwaist + bleiben)
        lege(n);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plan.pdf.OrdNer")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("plan.pdf.backup")),
                            dir.filePath(QStringLiteral("plan.pdf.LiNkxx"))));
    ASSERT_TRUE(schreibeAtomar(dir.filePath(QStringLiteral("plan.pdf")), "neu").ok());
    QStringList erwartet =
        bleiben + QStringList{QStringLiteral("plan.pdf"), QStringLiteral("plan.pdf.OrdNer"),
                              QStringLiteral("plan.pdf.LiNkxx")};
    erwartet.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              erwartet);
    // A name that a wildcard would read otherwise is matched as it stands.
    lege(QStringLiteral("a[1]*.txt.AbCdEf"));
    lege(QStringLiteral("a1x.txt.AbCdEf"));
    ASSERT_TRUE(schreibeAtomar(dir.filePath(QStringLiteral("a[1]*.txt")), "neu").ok());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("a[1]*.txt.AbCdEf"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("a1x.txt.AbCdEf"))));
}

// A write killed between its temporary file and the swap leaves "." + the file's name + "~q" + four
// letters or digits in its folder. The next write into that folder, of whatever file, removes every
// such file whose write no longer runs, and nothing else; the file it writes keeps its rights.
TEST(Schreibfehler, TheNextWriteIntoAFolderRemovesTheTemporaryFilesOfKilledWrites) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool bleibt;
    } dateien[] = {
        {".plan.pdf~qAb1Z", false},       {".bericht.txt~q0000", false}, {"..quiran-speichern~qzzzz", false},
        {".plan.pdf~qAb1", true},         {".plan.pdf~qAb1Zx", true},    {".plan.pdf~xAb1Z", true},
        {"plan.pdf~qAb1Z", true},         {".plan.pdf~qAb-Z", true},     {".~qAbCd", true},
        {".plan.pdf~qAb1Z.backup", true}, {"notiz.txt", true},
    };
    QStringList erwartet = {QStringLiteral("neu.dxf"), QStringLiteral(".ordner~qAbCd"),
                            QStringLiteral(".link~qAbCd"), QStringLiteral(".laeuft.pdf~qRuns")};
    for (const auto& d : dateien) {
        QFile f(dir.filePath(QString::fromLatin1(d.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ganz");
        if (d.bleibt)
            erwartet.append(QString::fromLatin1(d.name));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".ordner~qAbCd")));
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("notiz.txt")), dir.filePath(QStringLiteral(".link~qAbCd"))));
    // The temporary file of a write that still runs: its writer holds a lock on it.
    QFile laeuft(dir.filePath(QStringLiteral(".laeuft.pdf~qRuns")));
    ASSERT_TRUE(laeuft.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(laeuft.handle(), LOCK_EX), 0);
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("notiz.txt")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    ASSERT_TRUE(schreibeAtomar(dir.filePath(QStringLiteral("neu.dxf")), "neu").ok());
    const auto eintraege = [&dir] {
        QStringList e =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        e.sort();
        return e;
    };
    erwartet.sort();
    EXPECT_EQ(eintraege(), erwartet);

    ASSERT_TRUE(schreibeAtomar(dir.filePath(QStringLiteral("notiz.txt")), "neu").ok());
    EXPECT_EQ(QFile::permissions(dir.filePath(QStringLiteral("notiz.txt"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_EQ(eintraege(), erwartet);
    // Once its writer is gone, the last one goes too.
    laeuft.close();
    ASSERT_TRUE(schreibeAtomar(dir.filePath(QStringLiteral("neu.dxf")), "neuer").ok());
    erwartet.removeOne(QStringLiteral(".laeuft.pdf~qRuns"));
    EXPECT_EQ(eintraege(), erwartet);
}

TEST(Schreibfehler, OnlyAFileWithItsWholeOuterElementLoads) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("p.adg"));
    ASSERT_TRUE(
        TVizuruz::saveFile(QStringLiteral("<xml><a>1</a></xml>"), dir.path(), QStringLiteral("p.adg"), true));
    QString inhalt;
    ASSERT_TRUE(TVizuruz::loadElement(datei, QStringLiteral("xml"), inhalt));
    EXPECT_EQ(inhalt, QStringLiteral("<a>1</a>"));
    EXPECT_FALSE(TVizuruz::loadElement(datei, QStringLiteral("a"), inhalt));
    EXPECT_FALSE(TVizuruz::loadElement(dir.filePath(QStringLiteral("fehlt")), QStringLiteral("xml"), inhalt));
    EXPECT_TRUE(inhalt.isEmpty());
}

} // namespace
