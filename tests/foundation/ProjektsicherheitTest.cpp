#include "NachOrdnerOeffnen.h"
#include "common/TestSupport.h"
#include "common/TmpfsHindernisse.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranProjektmarke.h"
#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString TEXT_GESPEICHERT = QStringLiteral("The project was saved successfully.");
const QString TEXT_MEHRDEUTIG = QStringLiteral("Es gibt mehrere Projektordner");
const QString TEXT_ZU_LANG = QStringLiteral("Die Projektnummer ist zu lang");
const QString TEXT_VOLL =
    QStringLiteral("Das Projekt konnte nicht gespeichert werden, weil der Datenträger voll ist.");

const QLatin1String endungen[] = {EXT_PROJEKT, EXT_TEILE, EXT_STARTER};
// The saves each of two instances tries in a race on one project.
constexpr int WETTLAUFRUNDEN = 100;
// The rounds in which two programs open one project at the same moment.
constexpr int GLEICHZEITIG_RUNDEN = 20;
// A bind mount the second instance makes before it opens: "<folder>|<where it is mounted>".
const char* const ZWEITE_BINDUNG = "QUIRAN_ZWEITE_INSTANZ_BINDUNG";
const char* const ZWEITE_UMASK = "QUIRAN_ZWEITE_INSTANZ_UMASK";

using Dateien = std::map<QString, QByteArray>;

void lege(const QString& pfad, const QByteArray& bytes) {
    ASSERT_TRUE(schreibeDatei(pfad, bytes)) << pfad.toStdString();
}

class Projektsicherheit : public ::testing::Test {
protected:
    void SetUp() override {
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
    }
    void TearDown() override { TQuiranSpracheinstellungen::setSystemLocale(std::nullopt); }

    // A new project whose title and heating part both carry stand, so that a load shows whether
    // header and parts belong together.
    void projekt(const QString& nummer, const QString& stand) {
        tools->neuesProjekt();
        tools->getProjektverwaltung()->setProjektnummer(nummer);
        setzeStand(stand);
    }
    void setzeStand(const QString& stand) {
        tools->getProjektverwaltung()->setBezeichnung(stand);
        tools->inputHeizungsanlage = std::make_unique<TQuiranRohProgrammteil>(
            tools, XmlBereich::heizungsanlage, QStringLiteral("<stand>%1</stand>").arg(stand));
    }
    // The stand of the open project: "title|parts"; the parts must agree with the title.
    QString offenerStand() const {
        const auto* teil = tools->getHeizungsanlage<TQuiranRohProgrammteil>();
        return tools->getProjektverwaltung()->getBezeichnung() + QLatin1Char('|') +
               (teil ? teil->getInhalt() : QStringLiteral("keine Teile"));
    }
    static QString stand(const QString& s) {
        return s + QStringLiteral("|<stand>") + s + QStringLiteral("</stand>");
    }

    // A new project saved under nummer at stand s.
    void gespeichert(const QString& nummer, const QString& s) {
        projekt(nummer, s);
        ASSERT_EQ(speichere(), TEXT_GESPEICHERT);
    }
    // The files of project P saved at stand "alt", then at stand "neu".
    void altUndNeu(Dateien& alt, Dateien& neu) {
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("alt")));
        alt = dateien(QStringLiteral("P"));
        setzeStand(QStringLiteral("neu"));
        ASSERT_EQ(speichere(), TEXT_GESPEICHERT);
        neu = dateien(QStringLiteral("P"));
    }
    QString speichere(bool erlaubt = false) {
        bool permission = erlaubt;
        return tools->saveProject(permission, false).translation;
    }
    // What loading shows: the stand, or "-" when the load failed.
    QString lade(const QString& nummer) {
        return tools->ladeProjekt(nummer, QString()) ? offenerStand() : QStringLiteral("-");
    }
    // number -> stand of every listed project.
    std::map<QString, QString> liste() {
        std::map<QString, QString> res;
        for (const auto& p : tools->listProjekte(QString()))
            res[p->getProjektnummer()] = p->getBezeichnung();
        return res;
    }
    QString basis() const { return tools->getPathToSaveFolder(); }
    QString ordner(const QString& nummer) const { return basis() + nummer + QLatin1Char('/'); }
    Dateien dateien(const QString& nummer) const {
        Dateien d;
        for (QLatin1String e : endungen)
            d[e] = liesDatei(ordner(nummer) + nummer + QLatin1Char('.') + e);
        return d;
    }
    // The three files of a whole project, as a folder lists them.
    static QStringList projektdateien(const QString& nummer) {
        return {nummer + QStringLiteral(".adg"), nummer + QStringLiteral(".proj"),
                nummer + QStringLiteral(".quiran")};
    }
    // What a folder holds, the mark of the project open in this program left out: it stands while the
    // project is open (tested on its own) and belongs to no save.
    QStringList eintraege(const QString& pfad) const {
        QStringList namen = QDir(pfad).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        namen.removeAll(PROJEKT_OFFEN_DATEI);
        return namen;
    }
    // The saves of one instance in the race below: each the project as this instance last read or wrote it,
    // changed to "<name><round>:<the save it was made on>"; a question is declined and the project read
    // anew. The saves that were written.
    QStringList speichereImWettlauf(const QString& name) {
        QStringList gespeichert;
        QString auf;
        const auto lies = [&] {
            // The other instance has it open: it is opened all the same.
            umgebung.dialoge->antworten({mrYes});
            const QString stand = lade(QStringLiteral("Z"));
            auf = stand.section(u'|', 0, 0).section(u':', 0, 0);
            return !auf.isEmpty() && auf != QLatin1String("-");
        };
        if (!lies())
            return gespeichert;
        for (int i = 1; i <= WETTLAUFRUNDEN; ++i) {
            const QString neu = name + QString::number(i) + u':' + auf;
            setzeStand(neu);
            if (speichere() == TEXT_GESPEICHERT) {
                gespeichert << neu;
                auf = neu.section(u':', 0, 0);
            } else if (!lies()) {
                break;
            }
            // A user types between two saves; without a pause one instance would be done before the other
            // began.
            QThread::msleep(3);
        }
        return gespeichert;
    }
    // The message of a rename of P that fails for the cause ursache.
    QString umbenennungVonPScheitert(const QString& ursache) const {
        return QStringLiteral("Fehler. Konnte nicht umbenennen.\r\n") + ordner(QStringLiteral("P")) +
               QStringLiteral("\r\n") + ursache +
               QStringLiteral("\r\n\r\nDas Projekt behält seine Nummer P. Beheben Sie die Ursache und "
                              "benennen Sie es dann erneut um.");
    }
    // The other side of two programs opening project Z at once: each round it waits for the file "los<n>"
    // beside the save folder, opens Z, declines a question and tells whether it was asked; it keeps Z open
    // until the file "zu<n>" stands, so that the other program meets it whenever that one opens. In the odd
    // rounds its opening stops right before it takes the mark, tells so, and goes on once the file
    // "weiter<n>" stands: the other program opens in between.
    void oeffneGleichzeitig(QTextStream& aus) {
        const auto warteAuf = [this](const QString& name) {
            const QByteArray datei = QFile::encodeName(basis() + QStringLiteral("../") + name);
            while (::access(datei.constData(), F_OK) != 0)
                sched_yield();
        };
        int runde = 0;
        TProjektmarke::setzeVorDemNehmen([&](const QString&) {
            if (runde % 2 == 0)
                return;
            aus << "vor dem Nehmen " << runde << Qt::endl;
            warteAuf(QStringLiteral("weiter%1").arg(runde));
        });
        aus << "bereit" << Qt::endl;
        for (runde = 1; runde <= GLEICHZEITIG_RUNDEN; ++runde) {
            warteAuf(QStringLiteral("los%1").arg(runde));
            umgebung.dialoge->fragen.clear();
            umgebung.dialoge->antworten({mrNo});
            lade(QStringLiteral("Z"));
            const bool gefragt = !umgebung.dialoge->fragen.isEmpty();
            aus << "runde " << runde << (gefragt ? " gefragt" : " ruhig") << Qt::endl;
            warteAuf(QStringLiteral("zu%1").arg(runde));
            tools->neuesProjekt();
            aus << "zu " << runde << Qt::endl;
        }
        TProjektmarke::setzeVorDemNehmen({});
    }
    // The bind mount the second instance is given, made in its own mount namespace.
    static void bindeEin() {
        const QStringList bindung = qEnvironmentVariable(ZWEITE_BINDUNG).split(u'|');
        if (bindung.size() != 2)
            return;
        ASSERT_EQ(::mount(QFile::encodeName(bindung[0]).constData(),
                          QFile::encodeName(bindung[1]).constData(), nullptr, MS_BIND, nullptr),
                  0)
            << std::strerror(errno);
    }
    QString letzterFehler() const {
        for (auto it = umgebung.dialoge->aufrufe.crbegin(); it != umgebung.dialoge->aufrufe.crend(); ++it)
            if (it->first == QLatin1String("fehler"))
                return it->second;
        return QString();
    }

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = nullptr;
};

// ---- a save or rename cut short ----------------------------------------------------------------

// Each row is what a save or rename killed at one of its steps leaves on the disk: the previous
// files of project P ("alt"), the new ones ("neu"), side files and markers. Listing and loading
// then show the whole previous or the whole new project, never a new header with old parts, and
// leave no side files behind.
TEST_F(Projektsicherheit, WhatAKilledSaveOrRenameLeftListsAndLoadsWhole) {
    Dateien alt, neu;
    ASSERT_NO_FATAL_FAILURE(altUndNeu(alt, neu));
    ASSERT_NE(alt.at(EXT_TEILE), neu.at(EXT_TEILE));
    tools->neuesProjekt();

    const QString speichern = QStringLiteral(".quiran-speichern");
    const QString umbenennen = QStringLiteral(".quiran-umbenennen");
    const auto marke = [](const QString& pfad, const QString& name) {
        ASSERT_TRUE(TVizuruz::schreibeDatei(QStringLiteral("<xml>%1</xml>").arg(name), pfad, true).ok());
    };
    // The three files of a set under a name in folder f, with a suffix.
    const auto satz = [](const QString& f, const QString& name, const Dateien& d,
                         const QString& zusatz = {}) {
        for (const auto& [endung, bytes] : d)
            lege(f + name + QLatin1Char('.') + endung + zusatz, bytes);
    };
    const QString p = ordner(QStringLiteral("P"));
    const QString q = ordner(QStringLiteral("Q"));
    const QString beiseite = basis() + QStringLiteral(".quiran-ersetzt-Q/");
    // A replacing rename notes its id in the marker of the folder it renames and in the name of the
    // folder it sets aside.
    const QString vorgang = QStringLiteral("8f3a0c5e1b2d4f60");
    const QString vorgangBeiseite = basis() + QStringLiteral(".quiran-ersetzt.%1.Q/").arg(vorgang);
    const auto vorgangMarke = [&vorgang](const QString& pfad, const QString& name) {
        ASSERT_TRUE(TVizuruz::schreibeDatei(
                        QStringLiteral("<xml><alt>%1</alt><vorgang>%2</vorgang></xml>").arg(name, vorgang),
                        pfad, true)
                        .ok());
    };
    const struct {
        const char* fall;
        std::function<void()> lege;
        std::map<QString, QString> erwartet; // listed number -> stand
    } faelle[] = {
        {"save killed while writing the side files",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             lege(p + QStringLiteral("P.proj.neu"), neu.at(EXT_PROJEKT));
             lege(p + QStringLiteral("P.adg.neu"), neu.at(EXT_TEILE).left(40));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"save killed with all side files written, before the marker",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             satz(p, QStringLiteral("P"), neu, QStringLiteral(".neu"));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"save killed right after the marker",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             satz(p, QStringLiteral("P"), neu, QStringLiteral(".neu"));
             marke(p + speichern, QStringLiteral("P"));
         },
         {{QStringLiteral("P"), QStringLiteral("neu")}}},
        {"save killed after the header was put in place",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             satz(p, QStringLiteral("P"), neu, QStringLiteral(".neu"));
             marke(p + speichern, QStringLiteral("P"));
             QFile::remove(p + QStringLiteral("P.proj"));
             QFile::rename(p + QStringLiteral("P.proj.neu"), p + QStringLiteral("P.proj"));
         },
         {{QStringLiteral("P"), QStringLiteral("neu")}}},
        {"save killed before removing the marker",
         [&] {
             satz(p, QStringLiteral("P"), neu);
             marke(p + speichern, QStringLiteral("P"));
         },
         {{QStringLiteral("P"), QStringLiteral("neu")}}},
        {"save of an earlier version killed with the header moved aside",
         [&] {
             lege(p + QStringLiteral("P.proj.alt"), alt.at(EXT_PROJEKT));
             lege(p + QStringLiteral("P.adg"), alt.at(EXT_TEILE));
             lege(p + QStringLiteral("P.quiran"), alt.at(EXT_STARTER));
             satz(p, QStringLiteral("P"), neu, QStringLiteral(".neu"));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"save of an earlier version killed with a new header and old parts",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             lege(p + QStringLiteral("P.proj.alt"), alt.at(EXT_PROJEKT));
             lege(p + QStringLiteral("P.proj"), neu.at(EXT_PROJEKT));
             lege(p + QStringLiteral("P.adg.neu"), neu.at(EXT_TEILE));
             lege(p + QStringLiteral("P.quiran.neu"), neu.at(EXT_STARTER));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"rename to Q killed before the folder moved",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             marke(p + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"rename to Q killed right after the folder moved",
         [&] {
             satz(q, QStringLiteral("P"), alt);
             marke(q + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("Q"), QStringLiteral("alt")}}},
        {"rename to Q killed after the header took the new name",
         [&] {
             satz(q, QStringLiteral("P"), alt);
             QFile::rename(q + QStringLiteral("P.proj"), q + QStringLiteral("Q.proj"));
             marke(q + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("Q"), QStringLiteral("alt")}}},
        {"rename onto Q killed after Q was set aside",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             satz(beiseite, QStringLiteral("Q"), neu);
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}, {QStringLiteral("Q"), QStringLiteral("neu")}}},
        {"rename onto Q killed after the folder moved",
         [&] {
             satz(beiseite, QStringLiteral("Q"), neu);
             satz(q, QStringLiteral("P"), alt);
             marke(q + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("Q"), QStringLiteral("alt")}}},
        {"replacing rename killed after noting its id, before Q was set aside",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             vorgangMarke(p + umbenennen, QStringLiteral("P"));
             satz(q, QStringLiteral("Q"), neu);
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}, {QStringLiteral("Q"), QStringLiteral("neu")}}},
        {"replacing rename killed after Q was set aside",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             vorgangMarke(p + umbenennen, QStringLiteral("P"));
             satz(vorgangBeiseite, QStringLiteral("Q"), neu);
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}, {QStringLiteral("Q"), QStringLiteral("neu")}}},
        {"replacing rename killed after Q was set aside, then a new Q saved",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             vorgangMarke(p + umbenennen, QStringLiteral("P"));
             satz(vorgangBeiseite, QStringLiteral("Q"), neu);
             satz(q, QStringLiteral("Q"), alt);
         },
         {{QStringLiteral("P"), QStringLiteral("alt")},
          {QStringLiteral("Q"), QStringLiteral("alt")},
          {QStringLiteral("Q-2"), QStringLiteral("neu")}}},
        {"replacing rename killed after the folder moved",
         [&] {
             satz(vorgangBeiseite, QStringLiteral("Q"), neu);
             satz(q, QStringLiteral("P"), alt);
             vorgangMarke(q + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("Q"), QStringLiteral("alt")}}},
        {"replacing rename killed after the files took the new name",
         [&] {
             satz(vorgangBeiseite, QStringLiteral("Q"), neu);
             satz(q, QStringLiteral("Q"), alt);
             vorgangMarke(q + umbenennen, QStringLiteral("P"));
         },
         {{QStringLiteral("Q"), QStringLiteral("alt")}}},
        {"replacing rename undone, killed before Q came back",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             satz(vorgangBeiseite, QStringLiteral("Q"), neu);
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}, {QStringLiteral("Q"), QStringLiteral("neu")}}},
        {"write killed between its temporary file and the swap",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             lege(p + QStringLiteral("P.adg.QwErTy"), neu.at(EXT_TEILE));
             lege(p + QStringLiteral("P.proj.neu.AbCdEf"), neu.at(EXT_PROJEKT));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
        {"write killed between its temporary name and the swap",
         [&] {
             satz(p, QStringLiteral("P"), alt);
             lege(p + QStringLiteral(".P.adg.neu~qX7b2"), neu.at(EXT_TEILE));
         },
         {{QStringLiteral("P"), QStringLiteral("alt")}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        for (const QString& name : eintraege(basis()))
            ASSERT_TRUE(QDir(basis() + name).removeRecursively());
        f.lege();
        EXPECT_EQ(liste(), f.erwartet);
        for (const auto& [nummer, s] : f.erwartet) {
            EXPECT_EQ(lade(nummer), stand(s)) << nummer.toStdString();
            EXPECT_EQ(eintraege(ordner(nummer)), projektdateien(nummer));
        }
        QStringList projekte;
        for (const auto& e : f.erwartet)
            projekte.append(e.first);
        EXPECT_EQ(eintraege(basis()), projekte);
        // Loading alone finds the same, without a listing first.
        for (const QString& name : eintraege(basis()))
            ASSERT_TRUE(QDir(basis() + name).removeRecursively());
        f.lege();
        for (const auto& [nummer, s] : f.erwartet)
            EXPECT_EQ(lade(nummer), stand(s)) << nummer.toStdString();
    }
}

// Side files a killed save left never make a later save or rename fail, and only the three project
// files take the new name.
TEST_F(Projektsicherheit, LeftoverSideFilesNeitherStopARenameNorAreLeftBehind) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("alt")));
    const QString p = ordner(QStringLiteral("P"));
    lege(p + QStringLiteral("P.adg.neu"), "halb");
    lege(p + QStringLiteral("P.proj.alt"), liesDatei(p + QStringLiteral("P.proj")));
    lege(p + QStringLiteral("notiz.adg"), "eigene Datei");
    lege(p + QStringLiteral("P.pdf"), "Ausdruck");
    QString neu = QStringLiteral("R");
    ASSERT_TRUE(TQuiranTools::renameProject(QStringLiteral("P"), neu, basis()));
    EXPECT_EQ(eintraege(ordner(QStringLiteral("R"))),
              QStringList({QStringLiteral("P.pdf"), QStringLiteral("R.adg"), QStringLiteral("R.proj"),
                           QStringLiteral("R.quiran"), QStringLiteral("notiz.adg")}));
    EXPECT_EQ(lade(QStringLiteral("R")), stand(QStringLiteral("alt")));
}

// ---- damaged files ------------------------------------------------------------------------------

// A project file that lacks its whole outer element fails the load, and the project that was open stays
// open with its parts; the next save cannot make the loss permanent. The refusal names the project, the
// file and what is wrong with it, says that the open project stays, and the file stays as it was.
TEST_F(Projektsicherheit, ADamagedProjectFileFailsTheLoadAndKeepsTheCurrentProject) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Kaputt"), QStringLiteral("heil")));
    const Dateien gut = dateien(QStringLiteral("Kaputt"));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Gut"), QStringLiteral("offen")));
    QRandomGenerator zufall(17);
    QByteArray rauschen(600, '\0');
    for (char& c : rauschen)
        c = char(zufall.bounded(256));
    const auto text = [](const QString& inhalt, bool verwuerfelt, bool utf8) {
        QTemporaryDir d;
        bool fehler = true;
        TVizuruz::saveFile(inhalt, fehler, d.filePath(QStringLiteral("x")), verwuerfelt, utf8);
        return liesDatei(d.filePath(QStringLiteral("x")));
    };
    const QString teile = QStringLiteral("<xml><programmteile><heizungsanlage><stand>x</stand>"
                                         "</heizungsanlage></programmteile></xml>");
    const QString leer = QStringLiteral("ist leer.");
    const QString endetVorzeitig = QStringLiteral("endet vorzeitig: Ihr Ende fehlt");
    const QString fremd =
        QStringLiteral("ist keine Projektdatei dieses Programms, oder ihr Anfang ist beschädigt.");
    const struct {
        const char* fall;
        std::function<QByteArray(const QByteArray&)> beschaedige;
        QString ursache;
    } schaeden[] = {
        {"0 bytes", [](const QByteArray&) { return QByteArray(); }, leer},
        {"the byte-order mark alone", [](const QByteArray& b) { return b.left(2); }, leer},
        {"cut in half", [](const QByteArray& b) { return b.left(b.size() / 2 & ~1); }, endetVorzeitig},
        {"cut inside a character", [](const QByteArray& b) { return b.left(b.size() / 2 | 1); },
         endetVorzeitig},
        {"cut before the closing tag", [](const QByteArray& b) { return b.left(b.size() - 4); },
         endetVorzeitig},
        {"the last six characters lost", [](const QByteArray& b) { return b.left(b.size() - 12); },
         endetVorzeitig},
        {"cut inside the first tag", [](const QByteArray& b) { return b.left(6); }, endetVorzeitig},
        {"random bytes", [&](const QByteArray&) { return rauschen; }, fremd},
        {"the byte-order mark and random bytes", [&](const QByteArray&) { return "\xFF\xFE" + rauschen; },
         fremd},
        {"no closing root", [&](const QByteArray&) { return text(teile.chopped(6), true, false); },
         endetVorzeitig},
        {"unscrambled text", [&](const QByteArray&) { return text(teile, false, false); }, fremd},
        {"UTF-8 text", [&](const QByteArray&) { return text(teile, false, true); }, fremd},
    };
    for (QLatin1String endung : {EXT_TEILE, EXT_PROJEKT}) {
        for (const auto& s : schaeden) {
            SCOPED_TRACE(std::string(s.fall) + " ." + endung.data());
            const QString datei = ordner(QStringLiteral("Kaputt")) + QStringLiteral("Kaputt.") + endung;
            const QByteArray beschaedigt = s.beschaedige(gut.at(endung));
            lege(datei, beschaedigt);
            const QStringList vorher = eintraege(ordner(QStringLiteral("Kaputt")));
            umgebung.dialoge->aufrufe.clear();
            EXPECT_EQ(lade(QStringLiteral("Kaputt")), QStringLiteral("-"));
            const QString meldung = letzterFehler();
            for (const QString& teil :
                 {QStringLiteral("Das Projekt Kaputt konnte nicht geöffnet werden.\r\nDie Datei ") +
                      QDir::toNativeSeparators(datei) + u' ' + s.ursache,
                  QStringLiteral(
                      "\r\n\r\nDas geöffnete Projekt bleibt geöffnet. Die Datei bleibt unverändert. "
                      "Legen Sie eine Sicherung der Datei in den Projektordner ") +
                      QDir::toNativeSeparators(ordner(QStringLiteral("Kaputt")).chopped(1)) +
                      QStringLiteral(" und öffnen Sie das Projekt dann erneut.")})
                EXPECT_TRUE(meldung.contains(teil))
                    << meldung.toStdString() << "\n  lacks: " << teil.toStdString();
            EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Gut"));
            EXPECT_EQ(offenerStand(), stand(QStringLiteral("offen")));
            // The refused file is left as it was, and nothing is put beside it.
            EXPECT_EQ(liesDatei(datei), beschaedigt);
            EXPECT_EQ(eintraege(ordner(QStringLiteral("Kaputt"))), vorher);
            // The project list still shows it, so that opening it there tells the same.
            EXPECT_EQ(liste().count(QStringLiteral("Kaputt")), 1u);
            lege(datei, gut.at(endung));
        }
    }
    EXPECT_EQ(lade(QStringLiteral("Kaputt")), stand(QStringLiteral("heil")));
}

TEST_F(Projektsicherheit, ADamagedProjectOnTheCommandLineLeavesANewProjectOpen) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Start"), QStringLiteral("start")));
    lege(ordner(QStringLiteral("Start")) + QStringLiteral("Start.adg"), QByteArray());
    // Named before the restart: a new services object knows no save folder until it starts.
    const QString starter = ordner(QStringLiteral("Start")) + QStringLiteral("Start.quiran");
    umgebung.beendeDienste();
    tools = umgebung.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran"), starter});
    tools->starteProgramm();
    // At the start no project was open: the message says what takes its place.
    EXPECT_TRUE(
        letzterFehler().startsWith(QStringLiteral("Das Projekt Start konnte nicht geöffnet werden.\r\n"
                                                  "Die Datei ") +
                                   QDir::toNativeSeparators(ordner(QStringLiteral("Start"))) +
                                   QStringLiteral("Start.adg ist leer.\r\n\r\nDas Programm beginnt "
                                                  "stattdessen mit einem neuen Projekt. Die Datei bleibt "
                                                  "unverändert.")))
        << letzterFehler().toStdString();
    ASSERT_NE(tools->getProjektverwaltung(), nullptr);
    EXPECT_TRUE(tools->getProjektverwaltung()->getProjektnummer().isEmpty());
    EXPECT_EQ(tools->countAktiveProgrammteile(), 0);
}

// ---- long numbers -------------------------------------------------------------------------------

// A number whose file names would not fit the file system is refused before anything is written,
// with a message that says so; a number at the limit is saved, listed, renamed and loaded.
TEST_F(Projektsicherheit, NumbersAtAndOverTheLengthLimit) {
    const long nameMax = pathconf(QFile::encodeName(basis()).constData(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 40);
    // The longest name on disk: the launcher's side file and the temporary file of its atomic write.
    const int grenze = int(nameMax) - int(qstrlen(".quiran.neu.XXXXXX"));
    const struct {
        const char* fall;
        QString nummer;
        bool passt;
    } faelle[] = {
        {"at the limit", QString(grenze, u'a'), true},
        {"one byte over", QString(grenze + 1, u'b'), false},
        {"two-byte letters at the limit", QString(grenze / 2, u'ü'), true},
        {"two-byte letters one over", QString(grenze / 2 + 1, u'ö'), false},
        {"a whole file name long", QString(int(nameMax), u'c'), false},
        {"longer than a file name", QString(int(nameMax) + 10, u'd'), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        projekt(f.nummer, QStringLiteral("lang"));
        const QString d = speichere();
        if (!f.passt) {
            EXPECT_TRUE(d.startsWith(TEXT_ZU_LANG)) << d.toStdString();
            EXPECT_EQ(eintraege(basis()).filter(f.nummer.left(10)), QStringList());
            continue;
        }
        EXPECT_EQ(d, TEXT_GESPEICHERT);
        EXPECT_EQ(liste().count(f.nummer), 1u);
        EXPECT_EQ(lade(f.nummer), stand(QStringLiteral("lang")));
        // Renaming it to a longer number is refused as well, and nothing moves.
        auto* kopf = tools->getProjektverwaltung();
        kopf->setProjektnummer(f.nummer + QStringLiteral("xx"));
        bool permission = false, ok = false;
        EXPECT_TRUE(tools->renameProject(kopf, permission, ok).translation.startsWith(TEXT_ZU_LANG));
        EXPECT_FALSE(ok);
        EXPECT_EQ(kopf->getProjektnummer(), f.nummer);
        EXPECT_EQ(lade(f.nummer), stand(QStringLiteral("lang")));
    }
}

// A first save that fails leaves no folder that would stand for the project and block its number.
TEST_F(Projektsicherheit, AFailedFirstSaveRemovesTheFolderItCreated) {
    projekt(QStringLiteral("Erst"), QStringLiteral("zuerst"));
    QTemporaryDir anderswo;
    {
        TSchreibhindernis grenze(t_Schreibhindernis::GROESSENGRENZE, anderswo.filePath(QStringLiteral("x")),
                                 "x");
        const QString d = speichere();
        grenze.aufheben();
        EXPECT_TRUE(d.startsWith(QStringLiteral("Das Projekt wurde nicht im Projektordner ")))
            << d.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(ordner(QStringLiteral("Erst"))));
    EXPECT_EQ(speichere(), TEXT_GESPEICHERT);
    EXPECT_EQ(lade(QStringLiteral("Erst")), stand(QStringLiteral("zuerst")));
}

// ---- letter case --------------------------------------------------------------------------------

// A restored backup can hold folders that differ only in letter case. The folder of exactly the
// name wins; where several differ only in letter case and none matches exactly, the action is
// refused with a clear message and nothing changes.
TEST_F(Projektsicherheit, CaseTwinsForOpenRenameAndDelete) {
    // Each twin is saved alone, as it came from a backup.
    const auto zwilling = [&](const QString& nummer, const QString& s) {
        const QString versteck = basis() + QStringLiteral("versteck");
        QDir().mkpath(versteck);
        for (const QString& name : eintraege(basis()))
            if (name != QLatin1String("versteck"))
                QDir().rename(basis() + name, versteck + QLatin1Char('/') + name);
        ASSERT_NO_FATAL_FAILURE(gespeichert(nummer, s));
        for (const QString& name : eintraege(versteck))
            QDir().rename(versteck + QLatin1Char('/') + name, basis() + name);
        QDir().rmdir(versteck);
    };
    zwilling(QStringLiteral("Q"), QStringLiteral("gross"));
    zwilling(QStringLiteral("q"), QStringLiteral("klein"));
    zwilling(QStringLiteral("kK"), QStringLiteral("kK"));
    zwilling(QStringLiteral("Kk"), QStringLiteral("Kk"));
    const std::map<QString, QString> alle = {{QStringLiteral("Kk"), QStringLiteral("Kk")},
                                             {QStringLiteral("Q"), QStringLiteral("gross")},
                                             {QStringLiteral("kK"), QStringLiteral("kK")},
                                             {QStringLiteral("q"), QStringLiteral("klein")}};
    ASSERT_EQ(liste(), alle);

    // Open: the exact name wins; several without an exact one are refused.
    EXPECT_EQ(lade(QStringLiteral("q")), stand(QStringLiteral("klein")));
    EXPECT_EQ(lade(QStringLiteral("Q")), stand(QStringLiteral("gross")));
    umgebung.dialoge->aufrufe.clear();
    EXPECT_EQ(lade(QStringLiteral("KK")), QStringLiteral("-"));
    EXPECT_TRUE(letzterFehler().startsWith(TEXT_MEHRDEUTIG)) << letzterFehler().toStdString();
    EXPECT_EQ(tools->getProjektverwaltung()->getProjektnummer(), QStringLiteral("Q"));

    // Save and rename onto an ambiguous number, and delete of one, are refused alike.
    projekt(QStringLiteral("KK"), QStringLiteral("neu"));
    EXPECT_TRUE(speichere(true).startsWith(TEXT_MEHRDEUTIG));
    ASSERT_EQ(lade(QStringLiteral("q")), stand(QStringLiteral("klein")));
    auto* kopf = tools->getProjektverwaltung();
    kopf->setProjektnummer(QStringLiteral("KK"));
    bool permission = true, ok = false;
    EXPECT_TRUE(tools->renameProject(kopf, permission, ok).translation.startsWith(TEXT_MEHRDEUTIG));
    EXPECT_FALSE(ok);
    EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("q"));
    permission = true;
    EXPECT_TRUE(tools->deleteProject(QStringLiteral("KK"), permission, QString())
                    .translation.startsWith(TEXT_MEHRDEUTIG));
    EXPECT_EQ(liste(), alle);

    // Rename and delete act on the exact twin only.
    kopf->setProjektnummer(QStringLiteral("R"));
    permission = false;
    EXPECT_EQ(tools->renameProject(kopf, permission, ok).translation,
              QStringLiteral("Projekt erfolgreich umbenannt."));
    EXPECT_TRUE(ok);
    permission = true;
    EXPECT_FALSE(tools->deleteProject(QStringLiteral("kK"), permission, QString()).haveToShow);
    EXPECT_EQ(liste(), (std::map<QString, QString>{{QStringLiteral("Kk"), QStringLiteral("Kk")},
                                                   {QStringLiteral("Q"), QStringLiteral("gross")},
                                                   {QStringLiteral("R"), QStringLiteral("klein")}}));
    // With one twin left, another letter case names it again.
    EXPECT_EQ(lade(QStringLiteral("KK")), stand(QStringLiteral("Kk")));
}

// ---- links --------------------------------------------------------------------------------------

// A link planted at a side file's name or at a project file's name is never written through: the
// save replaces the link, and the file it pointed to stays as it was. A project file replaced by hand
// since the last save is asked about first, and only Yes replaces it.
TEST_F(Projektsicherheit, ASaveNeverWritesThroughALink) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("L"), QStringLiteral("alt")));
    QTemporaryDir aussen;
    for (const char* name : {"L.proj.neu", "L.adg", ".quiran-speichern"}) {
        SCOPED_TRACE(name);
        const QString ziel = aussen.filePath(QStringLiteral("ziel"));
        lege(ziel, "fremd");
        const QString link = ordner(QStringLiteral("L")) + QLatin1String(name);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(ziel, link));
        setzeStand(QLatin1String(name));
        if (QLatin1String(name) == QLatin1String("L.adg")) {
            EXPECT_TRUE(
                speichere().startsWith(QStringLiteral("Das Projekt L wurde, nachdem Sie es geöffnet oder "
                                                      "zuletzt gespeichert haben, von einem anderen "
                                                      "Programm gespeichert oder von Hand geändert")));
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(speichere(true), TEXT_GESPEICHERT);
        } else {
            EXPECT_EQ(speichere(), TEXT_GESPEICHERT);
        }
        EXPECT_EQ(liesDatei(ziel), QByteArray("fremd"));
        EXPECT_EQ(eintraege(ordner(QStringLiteral("L"))), projektdateien(QStringLiteral("L")));
        for (const QString& datei : eintraege(ordner(QStringLiteral("L"))))
            EXPECT_FALSE(QFileInfo(ordner(QStringLiteral("L")) + datei).isSymLink());
        EXPECT_EQ(lade(QStringLiteral("L")), stand(QLatin1String(name)));
    }
}

// Another account swaps a project folder for a link to its own folder at the moment an action has
// checked the folder and is about to act on it: the action goes on in the folder it opened, wherever
// that was moved, or refuses, the stranger's folder stays byte for byte as it was, and a move of the save
// folder, also one that copies to another file system, takes none of its files along. The stranger's
// folder holds files of the project's names, side files and a marker, so that any step done again by
// path would change one of them.
TEST_F(Projektsicherheit, AFolderSwappedForALinkBetweenCheckAndActLeavesTheLinkTargetAlone) {
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString f = fremd.path() + QLatin1Char('/');
    const QStringList fremdeDateien = {QStringLiteral("P.proj"),    QStringLiteral("P.adg"),
                                       QStringLiteral("P.quiran"),  QStringLiteral("P.proj.neu"),
                                       QStringLiteral("P.adg.neu"), QStringLiteral("P.quiran.neu"),
                                       QStringLiteral("Q.proj"),    QStringLiteral(".quiran-speichern"),
                                       QStringLiteral("fremd.txt"), QStringLiteral("Unterlagen/brief.txt")};
    // What the stranger's folder holds, recursively, with every file's bytes.
    const auto fremdStand = [&f] {
        Dateien d;
        QDirIterator it(f, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            d[pfad.mid(f.size())] = QFileInfo(pfad).isDir() ? QByteArray("<Ordner>") : liesDatei(pfad);
        }
        return d;
    };
    const QString weg = umgebung.home() + QStringLiteral("/weggezogen/");
    // Moves pfad out of the save folder and puts a link to the stranger's folder in its place.
    const auto tausche = [&](const QString& pfad) {
        QDir().mkpath(weg);
        const QString ziel = weg + QFileInfo(pfad).fileName();
        return QDir().rename(pfad, ziel) && QFile::link(fremd.path(), pfad);
    };
    const auto vorbereiten = [&](const QString& nummer) {
        ASSERT_NO_FATAL_FAILURE(gespeichert(nummer, QStringLiteral("alt")));
        QDir(weg).removeRecursively();
    };
    const QString speichern = QStringLiteral(".quiran-speichern");
    // A move to another file system copies: its new save folder lies on a small tmpfs of its own. Where
    // none can be mounted, the other cases still run and the test shows as skipped with the cause.
    TKleinesTmpfs tmpfs(1024);
    const QString auswaerts = tmpfs.pfad() + QStringLiteral("saves/");
    const QString daneben = umgebung.home() + QStringLiteral("/saves-neu/");
    // Moves the save folder to ziel; what stands there afterwards holds nothing of the stranger's.
    const auto verschiebe = [&](const QString& ziel) {
        QDir(ziel).removeRecursively();
        TQuiranTools::verschiebeProjektordner(basis(), ziel);
        QDirIterator it(ziel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            EXPECT_FALSE(liesDatei(datei).startsWith("fremd")) << datei.toStdString();
        }
        QDir(ziel).removeRecursively();
    };
    const auto mitUnterlagen = [&] {
        vorbereiten(QStringLiteral("P"));
        lege(ordner(QStringLiteral("P")) + QStringLiteral("Unterlagen/plan.txt"), "plan");
    };
    const struct {
        const char* fall;
        bool auswaerts;      // needs the second file system
        QString beimOeffnen; // the folder swapped once it is opened, below the save folder
        std::function<void()> lege;
        std::function<void()> handle;
    } faelle[] = {
        {"move to another file system", true, QStringLiteral("P"), [&] { vorbereiten(QStringLiteral("P")); },
         [&] { verschiebe(auswaerts); }},
        {"move to another file system, a subfolder copied", true, QStringLiteral("P/Unterlagen"),
         mitUnterlagen, [&] { verschiebe(auswaerts); }},
        {"move on one file system", false, QStringLiteral("P"), [&] { vorbereiten(QStringLiteral("P")); },
         [&] { verschiebe(daneben); }},
        {"delete", false, QStringLiteral("P"), [&] { vorbereiten(QStringLiteral("P")); },
         [&] {
             bool erlaubnis = true;
             tools->deleteProject(QStringLiteral("P"), erlaubnis, QString());
         }},
        {"delete, a subfolder decided on", false, QStringLiteral("P/Unterlagen"),
         [&] {
             vorbereiten(QStringLiteral("P"));
             lege(ordner(QStringLiteral("P")) + QStringLiteral("Unterlagen/plan.txt"), "plan");
         },
         [&] {
             bool erlaubnis = true;
             tools->deleteProject(QStringLiteral("P"), erlaubnis, QString());
         }},
        {"save", false, QStringLiteral("P"), [&] { vorbereiten(QStringLiteral("P")); },
         [&] {
             setzeStand(QStringLiteral("neu"));
             speichere();
         }},
        {"rename", false, QStringLiteral("P"), [&] { vorbereiten(QStringLiteral("P")); },
         [&] {
             QString neu = QStringLiteral("R");
             TQuiranTools::renameProject(QStringLiteral("P"), neu, basis());
         }},
        {"rename onto a project, which is set aside", false, QStringLiteral("Q"),
         [&] {
             vorbereiten(QStringLiteral("Q"));
             ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("alt")));
         },
         [&] {
             auto* kopf = tools->getProjektverwaltung();
             kopf->setProjektnummer(QStringLiteral("Q"));
             bool erlaubnis = true, ok = false;
             tools->renameProject(kopf, erlaubnis, ok);
         }},
        {"restore of a save cut short", false, QStringLiteral("P"),
         [&] {
             vorbereiten(QStringLiteral("P"));
             const Dateien d = dateien(QStringLiteral("P"));
             for (const auto& [endung, bytes] : d)
                 lege(ordner(QStringLiteral("P")) + QStringLiteral("P.") + endung + QStringLiteral(".neu"),
                      bytes);
             ASSERT_TRUE(TVizuruz::schreibeDatei(QStringLiteral("<xml>P</xml>"),
                                                 ordner(QStringLiteral("P")) + speichern, true)
                             .ok());
         },
         [&] { tools->listProjekte(QString()); }},
    };
    for (const auto& fall : faelle) {
        if (fall.auswaerts && tmpfs.pfad().isEmpty())
            continue;
        SCOPED_TRACE(fall.fall);
        umgebung.beendeDienste();
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
        QDir(basis()).removeRecursively();
        QDir().mkpath(basis());
        ASSERT_NO_FATAL_FAILURE(fall.lege());
        for (const QString& datei : fremdeDateien)
            lege(f + datei, (QStringLiteral("fremd ") + datei).toUtf8());
        const Dateien vorher = fremdStand();

        // As the system names the folder once it is open.
        const QString gesucht = QFileInfo(basis() + fall.beimOeffnen).canonicalFilePath();
        ASSERT_FALSE(gesucht.isEmpty());
        bool getauscht = false;
        setzeNachOrdnerOeffnen([&](const QString& pfad) {
            if (!getauscht && pfad == gesucht)
                getauscht = tausche(gesucht);
        });
        fall.handle();
        setzeNachOrdnerOeffnen(nullptr);

        EXPECT_TRUE(getauscht) << "the action never opened " << gesucht.toStdString();
        EXPECT_EQ(fremdStand(), vorher);
        QFile::remove(gesucht);
        QDir(fremd.path()).removeRecursively();
        QDir().mkpath(fremd.path());
    }
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs for the moves to another file system: "
                     << tmpfs.grund().toStdString();
}

// While the save folder moves to another file system, another account swaps a project folder for a link
// to its own folder and back, over and over, as fast as it can: whenever the swap falls, the new save
// folder takes none of the stranger's files, the stranger's folder stays as it was, and every file of the
// project stands whole at its old place or its new one.
TEST_F(Projektsicherheit, AMoveAcrossFileSystemsRacedByASwapTakesNothingOfTheLinkTarget) {
    TKleinesTmpfs tmpfs(1024);
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs: " << tmpfs.grund().toStdString();
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString f = fremd.path() + QLatin1Char('/');
    for (const char* datei : {"P.proj", "P.adg", "P.quiran", "schluessel.txt", "Unterlagen/brief.txt"})
        lege(f + QLatin1String(datei), QByteArray("fremd ") + datei);
    const std::map<QString, QByteArray> projekt = {
        {QStringLiteral("P.proj"), "kopf"},
        {QStringLiteral("P.adg"), "teile"},
        {QStringLiteral("P.quiran"), "starter"},
        {QStringLiteral("Unterlagen/plan.txt"), "plan"},
        {QStringLiteral("Unterlagen/Fotos/bild.bin"), QByteArray(100000, 'b')}};
    const QByteArray p = QFile::encodeName(ordner(QStringLiteral("P")).chopped(1));
    const QByteArray weg = QFile::encodeName(umgebung.home() + QStringLiteral("/weg"));
    const QByteArray ziel = QFile::encodeName(fremd.path());
    const QString neu = tmpfs.pfad() + QStringLiteral("saves/");
    constexpr int RUNDEN = 100;
    int bewegt = 0;
    for (int runde = 0; runde < RUNDEN; ++runde) {
        SCOPED_TRACE(runde);
        QDir(basis()).removeRecursively();
        QDir(neu).removeRecursively();
        QDir(QFile::decodeName(weg)).removeRecursively();
        for (const auto& [datei, bytes] : projekt)
            lege(ordner(QStringLiteral("P")) + datei, bytes);
        std::atomic<bool> halt = false;
        std::atomic<int> tausche = 0;
        std::thread fremder([&] {
            while (!halt) {
                if (::rename(p.constData(), weg.constData()) != 0)
                    continue;
                // The link stands about as long as the folder: a move meets either.
                if (::symlink(ziel.constData(), p.constData()) == 0) {
                    ++tausche;
                    QThread::usleep(200);
                    ::unlink(p.constData());
                }
                ::rename(weg.constData(), p.constData());
                QThread::usleep(200);
            }
        });
        // The swaps run before the move starts and go on until it ends.
        const QDeadlineTimer frist(10000);
        while (tausche == 0 && !frist.hasExpired())
            sched_yield();
        EXPECT_GT(tausche, 0);
        const TQuiranTools::t_Ordnerumzug umzug = TQuiranTools::verschiebeProjektordner(basis(), neu);
        halt = true;
        fremder.join();
        if (umzug.ok())
            ++bewegt;
        QDirIterator it(neu, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            ASSERT_FALSE(liesDatei(datei).startsWith("fremd")) << datei.toStdString();
        }
        for (const char* datei : {"P.proj", "P.adg", "P.quiran", "schluessel.txt", "Unterlagen/brief.txt"})
            ASSERT_EQ(liesDatei(f + QLatin1String(datei)), QByteArray("fremd ") + datei);
        ASSERT_EQ(eintraege(f),
                  (QStringList{QStringLiteral("P.adg"), QStringLiteral("P.proj"), QStringLiteral("P.quiran"),
                               QStringLiteral("Unterlagen"), QStringLiteral("schluessel.txt")}));
        for (const auto& [datei, bytes] : projekt)
            ASSERT_TRUE(liesDatei(neu + QStringLiteral("P/") + datei) == bytes ||
                        liesDatei(ordner(QStringLiteral("P")) + datei) == bytes)
                << datei.toStdString() << " lost";
    }
    // Not every swap fell where it stops the move.
    EXPECT_GT(bewegt, 0);
}

// ---- two instances -------------------------------------------------------------------------------

const char* const ZWEITE_ROLLE = "QUIRAN_ZWEITE_INSTANZ";
const char* const ZWEITE_BASIS = "QUIRAN_ZWEITE_INSTANZ_BASIS";
constexpr int SPEICHERRUNDEN = 150;

// A second instance of the program on the save folder basis, as a process of its own: this test
// program running only the test below in the role given. Its temporary folders lie in ablage, which
// goes with the object, so that a killed instance leaves nothing behind.
class TZweiteInstanz {
public:
    // vorne: a command the instance is started under (unshare and its options), empty for none; mehr:
    // further variables of its environment.
    TZweiteInstanz(const QString& rolle, const QString& basis, const QStringList& vorne = {},
                   const QMap<QString, QString>& mehr = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ZWEITE_ROLLE), rolle);
        env.insert(QString::fromLatin1(ZWEITE_BASIS), basis);
        env.insert(QStringLiteral("TMPDIR"), ablage.path());
        for (auto it = mehr.cbegin(); it != mehr.cend(); ++it)
            env.insert(it.key(), it.value());
        prozess.setProcessEnvironment(env);
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumente = vorne.mid(1);
        argumente << QCoreApplication::applicationFilePath()
                  << QStringLiteral("--gtest_filter=Projektsicherheit.DISABLED_ZweiteInstanz")
                  << QStringLiteral("--gtest_also_run_disabled_tests");
        prozess.start(vorne.isEmpty() ? argumente.takeAt(0) : vorne.first(), argumente);
    }
    ~TZweiteInstanz() {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished();
        }
    }
    // Waits until the instance printed zeile; false when it ended or took too long.
    bool warteAuf(const QByteArray& zeile) {
        QDeadlineTimer frist(60000);
        while (!ausgabe.contains(zeile)) {
            if (frist.hasExpired() ||
                (!prozess.waitForReadyRead(1000) && prozess.state() == QProcess::NotRunning))
                return false;
            ausgabe += prozess.readAllStandardOutput();
        }
        return true;
    }
    bool laeuft() {
        // Without an event loop here, only a wait notices that the process ended.
        prozess.waitForFinished(0);
        ausgabe += prozess.readAllStandardOutput();
        return prozess.state() != QProcess::NotRunning;
    }
    QTemporaryDir ablage;
    QProcess prozess;
    QByteArray ausgabe;
};

// The other side of the tests below; it runs only as their second instance.
TEST_F(Projektsicherheit, DISABLED_ZweiteInstanz) {
    const QByteArray rolle = qgetenv(ZWEITE_ROLLE);
    ASSERT_FALSE(rolle.isEmpty()) << "runs only as the second instance of another test";
    tools->setSaveDir(qEnvironmentVariable(ZWEITE_BASIS), false);
    QTextStream aus(stdout);
    if (rolle == "speichern") {
        projekt(QStringLiteral("Z"), QStringLiteral("s0"));
        aus << "bereit" << Qt::endl;
        for (int i = 1; i <= SPEICHERRUNDEN; ++i) {
            setzeStand(QStringLiteral("s%1").arg(i));
            ASSERT_EQ(speichere(true), TEXT_GESPEICHERT) << i;
        }
        aus << "fertig" << Qt::endl;
    } else if (rolle == "sperren") {
        const TSpeicherordnerSperre sperre(basis());
        ASSERT_TRUE(sperre.frei());
        aus << "gesperrt" << Qt::endl;
        // Holds the folder until it is killed, like an instance killed in the middle of a save.
        QThread::sleep(600);
    } else if (rolle == "wettlauf") {
        aus << "bereit" << Qt::endl;
        for (const QString& gespeichert : speichereImWettlauf(QStringLiteral("b")))
            aus << "GESPEICHERT " << gespeichert << Qt::endl;
        aus << "fertig" << Qt::endl;
    } else if (rolle == "oeffnen") {
        // Keeps project P open until it is killed, or until the file "schliessen" stands beside the save
        // folder: then it closes P and waits to be killed. Where it is given a bind mount, it makes it
        // first (started in a user and mount namespace of its own).
        ASSERT_NO_FATAL_FAILURE(bindeEin());
        if (qEnvironmentVariableIsSet(ZWEITE_UMASK))
            ::umask(mode_t(qEnvironmentVariableIntValue(ZWEITE_UMASK)));
        aus << (lade(QStringLiteral("P")) == QLatin1String("-") ? "nicht geoeffnet" : "geoeffnet")
            << Qt::endl;
        const QByteArray schliessen = QFile::encodeName(basis() + QStringLiteral("../schliessen"));
        for (int i = 0; i < 60000 && ::access(schliessen.constData(), F_OK) != 0; ++i)
            QThread::msleep(10);
        tools->neuesProjekt();
        aus << "geschlossen" << Qt::endl;
        QThread::sleep(600);
    } else if (rolle == "fragen") {
        // Opens P once, declining a question, and tells whether it was asked.
        ASSERT_NO_FATAL_FAILURE(bindeEin());
        umgebung.dialoge->antworten({mrNo});
        const bool geladen = lade(QStringLiteral("P")) != QLatin1String("-");
        aus << (umgebung.dialoge->fragen.isEmpty() ? "ruhig" : "gefragt") << (geladen ? " geoeffnet" : "")
            << Qt::endl;
    } else if (rolle == "gleichzeitig") {
        oeffneGleichzeitig(aus);
    }
}

// Two instances save project Z over and over, each time what it last read or wrote there and changed: a
// save that asks whether to overwrite what the other one saved is declined, and the project read anew,
// as a careful user does. Each save's text names itself and the save it was made on ("a7:b3"). Were
// a save lost without a question, two saves would have been made on the same one.
TEST_F(Projektsicherheit, TwoInstancesSavingOneProjectLoseNoSaveWithoutAQuestion) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Z"), QStringLiteral("s0:-")));
    TZweiteInstanz zweite(QStringLiteral("wettlauf"), basis());
    ASSERT_TRUE(zweite.warteAuf("bereit"));
    const QStringList eigene = speichereImWettlauf(QStringLiteral("a"));
    ASSERT_TRUE(zweite.warteAuf("fertig")) << zweite.ausgabe.toStdString();
    ASSERT_TRUE(zweite.prozess.waitForFinished(60000));
    EXPECT_EQ(zweite.prozess.exitCode(), 0);
    QStringList alle = eigene;
    for (const QByteArray& zeile : zweite.ausgabe.split('\n'))
        if (zeile.startsWith("GESPEICHERT "))
            alle << QString::fromUtf8(zeile.mid(12));
    QMap<QString, QString> aufBasis;
    for (const QString& s : std::as_const(alle)) {
        const QString basisStand = s.section(u':', 1);
        EXPECT_FALSE(aufBasis.contains(basisStand))
            << s.toStdString() << " and " << aufBasis.value(basisStand).toStdString()
            << " were both saved on " << basisStand.toStdString();
        aufBasis.insert(basisStand, s);
    }
    // Both saved, and they met: some saves were asked about and declined.
    EXPECT_FALSE(eigene.isEmpty());
    EXPECT_GT(alle.size(), eigene.size());
    EXPECT_LT(alle.size(), 2 * WETTLAUFRUNDEN);
}

// One instance saves a project over and over while another lists and loads it: every listing and
// every load shows one save's header with that same save's parts, and the saving instance never
// fails.
TEST_F(Projektsicherheit, TwoInstancesOnOneSaveFolderSeeOnlyWholeProjects) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Z"), QStringLiteral("s0")));
    tools->neuesProjekt();
    TZweiteInstanz zweite(QStringLiteral("speichern"), basis());
    ASSERT_TRUE(zweite.warteAuf("bereit"));
    const QRegularExpression ganz(QStringLiteral("^(s\\d+)\\|<stand>\\1</stand>$"));
    int runden = 0;
    QStringList gesehen;
    while (zweite.laeuft() && runden < 2000) {
        ++runden;
        const auto l = liste();
        ASSERT_EQ(l.size(), 1u) << runden;
        ASSERT_TRUE(l.begin()->second.startsWith(u's')) << runden;
        // The other instance has the project open: the user opens it all the same.
        umgebung.dialoge->antworten({mrYes});
        const QString geladen = lade(QStringLiteral("Z"));
        ASSERT_TRUE(ganz.match(geladen).hasMatch()) << geladen.toStdString() << " in round " << runden;
        if (!gesehen.contains(geladen))
            gesehen.append(geladen);
        // A user lists and opens now and then; without a pause the saving instance would rarely get in.
        QThread::msleep(5);
    }
    ASSERT_TRUE(!zweite.laeuft() || zweite.prozess.waitForFinished(60000));
    zweite.ausgabe += zweite.prozess.readAllStandardOutput();
    EXPECT_EQ(zweite.prozess.exitCode(), 0) << zweite.ausgabe.toStdString();
    EXPECT_TRUE(zweite.ausgabe.contains("fertig"));
    // An instance that ends removes its temporary folders itself.
    EXPECT_EQ(eintraege(zweite.ablage.path()), QStringList());
    EXPECT_EQ(lade(QStringLiteral("Z")), stand(QStringLiteral("s%1").arg(SPEICHERRUNDEN)));
    EXPECT_EQ(eintraege(basis()), QStringList({QStringLiteral("Z")}));
    // The loads met the project at more than one stand: the two really ran side by side.
    EXPECT_GT(gesehen.size(), 1) << runden << " rounds";
}

// While another instance holds the save folder, a save in progress there is no leftover: a listing
// leaves it as it is and a save says that another instance is saving. Once that instance is killed,
// its lock is taken over and the save it left is finished.
TEST_F(Projektsicherheit, ALockIsRespectedAndTakenOverFromAKilledInstance) {
    Dateien alt, neu;
    ASSERT_NO_FATAL_FAILURE(altUndNeu(alt, neu));
    const QString p = ordner(QStringLiteral("P"));
    // The other instance's save, half done: every new file written, the marker set.
    for (const auto& [endung, bytes] : alt)
        lege(p + QStringLiteral("P.") + endung, bytes);
    for (const auto& [endung, bytes] : neu)
        lege(p + QStringLiteral("P.") + endung + QStringLiteral(".neu"), bytes);
    ASSERT_TRUE(
        TVizuruz::schreibeDatei(QStringLiteral("<xml>P</xml>"), p + QStringLiteral(".quiran-speichern"), true)
            .ok());
    const QStringList halb = eintraege(p);

    const QStringList temporaer = eintraege(QDir::tempPath());
    TZweiteInstanz zweite(QStringLiteral("sperren"), basis());
    ASSERT_TRUE(zweite.warteAuf("gesperrt")) << zweite.ausgabe.toStdString();
    ASSERT_TRUE(QFileInfo::exists(basis() + QStringLiteral(".quiran-sperre")));
    TSpeicherordnerSperre::setzeWartezeit(300);
    tools->listProjekte(QString());
    EXPECT_EQ(eintraege(p), halb);
    projekt(QStringLiteral("P"), QStringLiteral("drittes"));
    const QString meldung = speichere(true);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral(
        "Das Projekt konnte nicht gespeichert werden, weil eine andere Instanz des Programms")));
    // It names the lock file and its holder.
    for (const QString& genannt : {QDir::toNativeSeparators(basis() + QStringLiteral(".quiran-sperre")),
                                   QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                   QString::number(zweite.prozess.processId()), QSysInfo::machineHostName()})
        EXPECT_TRUE(meldung.contains(genannt)) << meldung.toStdString() << " / " << genannt.toStdString();
    EXPECT_EQ(eintraege(p), halb);

    zweite.prozess.kill();
    ASSERT_TRUE(zweite.prozess.waitForFinished());
    // What the killed instance could not remove goes with the folder it was given.
    EXPECT_TRUE(zweite.ablage.remove());
    EXPECT_EQ(eintraege(QDir::tempPath()), temporaer);
    // The lock file of the killed instance still stands; it is taken over at once.
    ASSERT_TRUE(QFileInfo::exists(basis() + QStringLiteral(".quiran-sperre")));
    EXPECT_EQ(liste(), (std::map<QString, QString>{{QStringLiteral("P"), QStringLiteral("neu")}}));
    TSpeicherordnerSperre::setzeWartezeit(20000);
    EXPECT_EQ(eintraege(p), projektdateien(QStringLiteral("P")));
    EXPECT_EQ(eintraege(basis()), QStringList({QStringLiteral("P")}));
    EXPECT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("neu")));
}

// The open project is marked as open in this program by a lock file in its folder for as long as it is
// open: opened, saved, renamed, replaced by another or a new project, and at the program's end. A mark of
// a program that still runs (here one of another machine) is named when the project is opened and the
// user asked, No first; a mark whose program is gone is taken over without a word.
TEST_F(Projektsicherheit, TheOpenProjectIsMarkedInItsFolderForAsLongAsItIsOpen) {
    // Read also while no program services stand.
    const QString speicherordner = basis();
    const auto markiert = [&speicherordner] {
        QStringList namen;
        for (const QString& n : QDir(speicherordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (const auto h = liesSperrhalter(speicherordner + n + u'/' + PROJEKT_OFFEN_DATEI))
                namen << n + (h->pid == QCoreApplication::applicationPid() ? QString() : QStringLiteral("*"));
        return namen.join(u' ');
    };
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    EXPECT_EQ(markiert(), QStringLiteral("P"));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Q"), QStringLiteral("zweites")));
    EXPECT_EQ(markiert(), QStringLiteral("Q"));
    EXPECT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("erstes")));
    EXPECT_EQ(markiert(), QStringLiteral("P"));
    auto* kopf = tools->getProjektverwaltung();
    kopf->setProjektnummer(QStringLiteral("R"));
    bool erlaubnis = false, ok = false;
    tools->renameProject(kopf, erlaubnis, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(markiert(), QStringLiteral("R"));
    tools->neuesProjekt();
    EXPECT_EQ(markiert(), QString());
    EXPECT_EQ(lade(QStringLiteral("R")), stand(QStringLiteral("erstes")));
    EXPECT_EQ(markiert(), QStringLiteral("R"));
    umgebung.beendeDienste();
    EXPECT_EQ(markiert(), QString());

    tools = umgebung.starteDienste();
    tools->setKommandozeile({QStringLiteral("quiran")});
    tools->starteProgramm();
    tools->beendeStartVorgang();
    const QString marke = ordner(QStringLiteral("R")) + PROJEKT_OFFEN_DATEI;
    lege(marke, "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n");
    for (const int antwort : {mrNo, mrYes}) {
        umgebung.dialoge->fragen.clear();
        umgebung.dialoge->antworten({antwort});
        EXPECT_EQ(lade(QStringLiteral("R")),
                  antwort == mrYes ? stand(QStringLiteral("erstes")) : QStringLiteral("-"));
        ASSERT_EQ(umgebung.dialoge->fragen.size(), 1);
        EXPECT_EQ(
            umgebung.dialoge->fragen.first(),
            qMakePair(QStringLiteral("Das Projekt R ist schon in einem anderen Programm geöffnet.\r\nDie "
                                     "Sperrdatei ") +
                          QDir::toNativeSeparators(marke) +
                          QStringLiteral(" hält das Programm quiran (4242) auf dem Rechner zeichenbrett-7. "
                                         "Läuft es dort nicht mehr, etwa nach einem Absturz, können Sie "
                                         "die Sperrdatei löschen.\r\n\r\nÖffnen Sie es hier ebenfalls, "
                                         "warnt jedes der beiden Programme vor dem Speichern, wenn das "
                                         "andere inzwischen gespeichert hat. Wollen Sie es trotzdem öffnen? "
                                         "Mit „Nein“ wird es nicht geöffnet. Mit „Ja“ übernimmt dieses "
                                         "Programm die Markierung: Wer das Projekt danach öffnet, wird vor "
                                         "diesem Programm gewarnt, nicht mehr vor dem auf zeichenbrett-7. "
                                         "Das geöffnete Projekt bleibt geöffnet."),
                      true));
        // No leaves the other program's mark its own; Yes takes it over, since whether that program still
        // runs cannot be told.
        EXPECT_EQ(markiert(), antwort == mrYes ? QStringLiteral("R") : QStringLiteral("R*"));
    }
    tools->neuesProjekt();

    // A program of this machine that no longer runs keeps nothing open.
    QProcess beendet;
    beendet.start(QStringLiteral("true"), {});
    ASSERT_TRUE(beendet.waitForStarted());
    const qint64 pid = beendet.processId();
    ASSERT_TRUE(beendet.waitForFinished());
    lege(marke, QByteArray::number(pid) + "\nquiran\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                    QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
    umgebung.dialoge->fragen.clear();
    EXPECT_EQ(lade(QStringLiteral("R")), stand(QStringLiteral("erstes")));
    EXPECT_TRUE(umgebung.dialoge->fragen.isEmpty());
    EXPECT_EQ(markiert(), QStringLiteral("R"));
}

// A lock of another machine is never taken over: a save there names the lock file and its holder, so
// that the user of a shared folder whose other machine died while saving can remove it; then the save
// works.
TEST_F(Projektsicherheit, ALockOfAnotherMachineNamesItsFileAndHolder) {
    projekt(QStringLiteral("P"), QStringLiteral("erstes"));
    ASSERT_EQ(speichere(), TEXT_GESPEICHERT);
    const QString sperre = basis() + QStringLiteral(".quiran-sperre");
    lege(sperre, "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n");
    TSpeicherordnerSperre::setzeWartezeit(300);
    projekt(QStringLiteral("P"), QStringLiteral("zweites"));
    const QString meldung = speichere(true);
    TSpeicherordnerSperre::setzeWartezeit(20000);
    EXPECT_TRUE(meldung.startsWith(QStringLiteral(
        "Das Projekt konnte nicht gespeichert werden, weil eine andere Instanz des Programms")))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("\r\nDie Sperrdatei ") + QDir::toNativeSeparators(sperre) +
                                 QStringLiteral(" hält das Programm quiran (4242) auf dem Rechner "
                                                "zeichenbrett-7. Läuft es dort nicht mehr, etwa nach einem "
                                                "Absturz, können Sie die Sperrdatei löschen.")))
        << meldung.toStdString();
    ASSERT_TRUE(QFile::remove(sperre));
    EXPECT_EQ(speichere(true), TEXT_GESPEICHERT);
    EXPECT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("zweites")));
}

// A rename in a save folder the user may not write to names the cause, keeps the number and changes
// nothing; the folder stops root as it stops any other user.
TEST_F(Projektsicherheit, ARenameInAReadOnlySaveFolderNamesTheCause) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Q"), QStringLiteral("andere")));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("alt")));
    const QStringList vorher = eintraege(basis());
    for (const bool ersetzend : {false, true}) {
        SCOPED_TRACE(ersetzend ? "replacing Q" : "to a free number");
        auto* kopf = tools->getProjektverwaltung();
        kopf->setProjektnummer(ersetzend ? QStringLiteral("Q") : QStringLiteral("R"));
        bool permission = ersetzend, ok = true;
        QString meldung;
        {
            const TGesperrterOrdner gesperrt(basis());
            ASSERT_TRUE(gesperrt.gesperrt());
            meldung = tools->renameProject(kopf, permission, ok).translation;
        }
        EXPECT_EQ(meldung, umbenennungVonPScheitert(keinSchreibrecht()));
        EXPECT_FALSE(ok);
        EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("P"));
        EXPECT_EQ(eintraege(basis()), vorher);
    }
    EXPECT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("alt")));
    EXPECT_EQ(lade(QStringLiteral("Q")), stand(QStringLiteral("andere")));
}

// ---- a full disk --------------------------------------------------------------------------------

// On a full disk the save says so, keeps the previous project whole and leaves no side files; a
// first save leaves no folder.
TEST_F(Projektsicherheit, AFullDiskIsReportedAndKeepsTheSavedProject) {
    TKleinesTmpfs tmpfs(256);
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs: " << tmpfs.grund().toStdString();
    tools->setSaveDir(tmpfs.pfad() + QStringLiteral("saves"), false);
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Voll"), QStringLiteral("alt")));
    ASSERT_NO_FATAL_FAILURE(fuelle(tmpfs));
    setzeStand(QStringLiteral("neu") + QString(4000, u'n'));
    EXPECT_EQ(speichere(), TEXT_VOLL + QStringLiteral(" Bitte schaffen Sie Platz oder wählen Sie einen "
                                                      "anderen Speicherordner."));
    EXPECT_EQ(eintraege(ordner(QStringLiteral("Voll"))), projektdateien(QStringLiteral("Voll")));
    EXPECT_EQ(lade(QStringLiteral("Voll")), stand(QStringLiteral("alt")));
    EXPECT_EQ(schreibeAtomar(tmpfs.pfad() + QStringLiteral("x"), QByteArray(8192, 'x')).fehler,
              t_Schreibfehler::DATENTRAEGER_VOLL);

    projekt(QStringLiteral("Neu"), QStringLiteral("neu") + QString(4000, u'n'));
    EXPECT_TRUE(speichere().startsWith(TEXT_VOLL));
    EXPECT_EQ(eintraege(basis()), QStringList({QStringLiteral("Voll")}));
}

// The full disk where no private mount can be made: a file-size limit cuts every write short at the
// same point, with SIGXFSZ ignored so that the write fails with EFBIG instead of ending the process.
class TGroessengrenze {
public:
    explicit TGroessengrenze(rlim_t bytes) {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignorieren, &alteAktion);
        getrlimit(RLIMIT_FSIZE, &alteGrenze);
        rlimit klein = alteGrenze;
        klein.rlim_cur = bytes;
        gesetzt = setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
    ~TGroessengrenze() { aufheben(); }
    void aufheben() {
        if (gesetzt)
            setrlimit(RLIMIT_FSIZE, &alteGrenze);
        sigaction(SIGXFSZ, &alteAktion, nullptr);
        gesetzt = false;
    }
    bool aktiv() const { return gesetzt; }

private:
    rlimit alteGrenze{};
    struct sigaction alteAktion {};
    bool gesetzt = false;
};

// A save whose parts file cannot be written whole fails, keeps the previous project whole and leaves
// no side files; a first save leaves no folder. Runs on every machine, without privileges.
TEST_F(Projektsicherheit, ASaveCutShortByAFileSizeLimitKeepsTheSavedProject) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Grenze"), QStringLiteral("alt")));
    const Dateien vorher = dateien(QStringLiteral("Grenze"));
    // The header fits below the limit, the parts do not: the save fails part-way through its files.
    ASSERT_LT(vorher.at(EXT_PROJEKT).size(), 4096);
    const QString gross = QStringLiteral("neu") + QString(4000, u'n');
    setzeStand(gross);
    QString meldung;
    {
        TGroessengrenze grenze(4096);
        ASSERT_TRUE(grenze.aktiv());
        meldung = speichere();
    }
    EXPECT_NE(meldung, TEXT_GESPEICHERT);
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(dateien(QStringLiteral("Grenze")), vorher);
    EXPECT_EQ(eintraege(ordner(QStringLiteral("Grenze"))), projektdateien(QStringLiteral("Grenze")));
    EXPECT_EQ(lade(QStringLiteral("Grenze")), stand(QStringLiteral("alt")));

    projekt(QStringLiteral("Erst"), gross);
    {
        TGroessengrenze grenze(4096);
        meldung = speichere();
    }
    EXPECT_NE(meldung, TEXT_GESPEICHERT);
    EXPECT_FALSE(QFileInfo::exists(ordner(QStringLiteral("Erst"))));
    // Without the limit the same project is saved.
    EXPECT_EQ(speichere(), TEXT_GESPEICHERT);
    EXPECT_EQ(lade(QStringLiteral("Erst")), stand(gross));
}

// ---- read-only files ----------------------------------------------------------------------------

// A project file the user made read-only is not replaced: the save says which file it kept, and
// nothing of the project changes; once writable again, the save goes through.
TEST_F(Projektsicherheit, AReadOnlyProjectFileIsKeptAndNamed) {
    for (QLatin1String endung : endungen) {
        SCOPED_TRACE(endung.data());
        projekt(QStringLiteral("Fest"), QStringLiteral("alt"));
        ASSERT_EQ(speichere(true), TEXT_GESPEICHERT);
        const Dateien vorher = dateien(QStringLiteral("Fest"));
        const QString datei = ordner(QStringLiteral("Fest")) + QStringLiteral("Fest.") + endung;
        ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                     QFileDevice::ReadOther));
        setzeStand(QStringLiteral("neu"));
        const QString meldung = speichere();
        EXPECT_TRUE(meldung.contains(QStringLiteral("schreibgeschützt"))) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(datei))) << meldung.toStdString();
        EXPECT_EQ(dateien(QStringLiteral("Fest")), vorher);
        EXPECT_FALSE(QFileInfo(datei).permissions().testFlag(QFileDevice::WriteOwner));
        EXPECT_EQ(lade(QStringLiteral("Fest")), stand(QStringLiteral("alt")));

        ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        setzeStand(QStringLiteral("neu"));
        EXPECT_EQ(speichere(), TEXT_GESPEICHERT);
        EXPECT_EQ(lade(QStringLiteral("Fest")), stand(QStringLiteral("neu")));
    }
}

// A rename and the drawing overview on a full disk and on a read-only one: each message names what
// failed, the file and the cause, and nothing changes on the disk.
TEST_F(Projektsicherheit, FailuresOnAFullOrReadOnlyDiskNameTheFileAndTheCause) {
    TKleinesTmpfs tmpfs(256);
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs: " << tmpfs.grund().toStdString();
    tools->setSaveDir(tmpfs.pfad() + QStringLiteral("saves"), false);
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("alt")));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Q"), QStringLiteral("andere")));
    const QString uebersicht = tmpfs.pfad() + QStringLiteral("uebersicht.htm");
    lege(uebersicht, "vorher");
    for (const auto& f : tmpfsHindernisse(tmpfs)) {
        SCOPED_TRACE(f.fall);
        ASSERT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("alt")));
        const QStringList vorher = eintraege(basis());
        f.setzen();
        for (bool ersetzend : {false, true}) {
            SCOPED_TRACE(ersetzend ? "replacing Q" : "to a free number");
            auto* kopf = tools->getProjektverwaltung();
            kopf->setProjektnummer(ersetzend ? QStringLiteral("Q") : QStringLiteral("R"));
            bool permission = ersetzend, ok = true;
            EXPECT_EQ(tools->renameProject(kopf, permission, ok).translation,
                      umbenennungVonPScheitert(f.ursache));
            EXPECT_FALSE(ok);
            EXPECT_EQ(kopf->getProjektnummer(), QStringLiteral("P"));
        }
        umgebung.dialoge->aufrufe.clear();
        EXPECT_FALSE(tools->saveZeichnungsuebersichtHtml(uebersicht, t_AusdruckOptionen{}, {}));
        EXPECT_EQ(letzterFehler(), QStringLiteral("Datei konnte nicht gespeichert werden.\r\n") + uebersicht +
                                       QStringLiteral("\r\n") + f.ursache);
        f.aufheben();
        EXPECT_EQ(liesDatei(uebersicht), "vorher");
        EXPECT_EQ(eintraege(basis()), vorher);
        EXPECT_EQ(eintraege(ordner(QStringLiteral("P"))), projektdateien(QStringLiteral("P")));
    }
    EXPECT_EQ(lade(QStringLiteral("Q")), stand(QStringLiteral("andere")));
}

// ---- the mark of an open project belongs to its folder and its run ---------------------------------

// When a process began, as its stat line gives it (clock ticks since the machine started).
QByteArray laufbeginnVon(qint64 pid) {
    const QByteArray zeile = liesDatei(QStringLiteral("/proc/%1/stat").arg(pid));
    return zeile.mid(zeile.lastIndexOf(')') + 2).split(' ').value(19);
}

// Another program keeps P open, its mark in P's folder. Its mark holds that folder only: a copy of the
// folder (made while P is open, as a backup does, also one of hard links that shares the held mark) and a
// mark whose process id went to a later run of the program open quietly, and the opening marks them as
// its own; the folder itself asks, also once it was moved with mv.
TEST_F(Projektsicherheit, AMarkHoldsOnlyTheFolderItWasMadeInAndOnlyForItsRun) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("R"), QStringLiteral("drittes")));
    tools->neuesProjekt();
    TZweiteInstanz zweite(QStringLiteral("oeffnen"), basis());
    ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
    ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
    const qint64 pid = zweite.prozess.processId();
    const QString kopien = umgebung.home() + QStringLiteral("/kopien/");
    const QString verschoben = umgebung.home() + QStringLiteral("/verschoben/");
    ASSERT_TRUE(QDir().mkpath(kopien) && QDir().mkpath(verschoben));
    // The mark that program left in R, as a run of it that began a tick later would have made it.
    const auto spaetererLauf = [&] {
        QByteArray text = liesDatei(ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI);
        QByteArrayList zeilen = text.split('\n');
        ASSERT_GT(zeilen.size(), 8) << text.toStdString();
        zeilen[5] = QByteArray::number(laufbeginnVon(pid).toLongLong() + 1);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(ordner(QStringLiteral("R"))).constData(), &st), 0);
        zeilen[6] = QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
        zeilen[7] = QFile::encodeName(QFileInfo(ordner(QStringLiteral("R"))).canonicalFilePath())
                        .toPercentEncoding("/");
        lege(ordner(QStringLiteral("R")) + PROJEKT_OFFEN_DATEI, zeilen.join('\n'));
    };
    const struct {
        const char* fall;
        std::function<void()> lege;
        QString nummer;
        QString basis; // empty: the save folder
        bool fragt;
    } faelle[] = {
        {"its own folder", [] {}, QStringLiteral("P"), QString(), true},
        {"a copy of its folder made while it is open",
         [&] {
             ASSERT_EQ(
                 QProcess::execute(QStringLiteral("cp"),
                                   {QStringLiteral("-a"), ordner(QStringLiteral("P")).chopped(1), kopien}),
                 0);
             ASSERT_TRUE(QFileInfo::exists(kopien + QStringLiteral("P/") + PROJEKT_OFFEN_DATEI));
         },
         QStringLiteral("P"), kopien, false},
        {"a process id gone to a later run of the same program", spaetererLauf, QStringLiteral("R"),
         QString(), false},
        {"a copy of its folder made with hard links, as snapshots are",
         [&] {
             ASSERT_TRUE(QDir().mkpath(kopien + QStringLiteral("hart")));
             ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                         {QStringLiteral("-al"), ordner(QStringLiteral("P")).chopped(1),
                                          kopien + QStringLiteral("hart/")}),
                       0);
         },
         QStringLiteral("P"), kopien + QStringLiteral("hart/"), false},
        // Moved under its holder with mv, the folder is still the one it holds.
        {"its folder moved on one file system",
         [&] { ASSERT_TRUE(QDir().rename(ordner(QStringLiteral("P")), verschoben + QStringLiteral("P"))); },
         QStringLiteral("P"), verschoben, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_NO_FATAL_FAILURE(f.lege());
        umgebung.dialoge->fragen.clear();
        umgebung.dialoge->antworten({mrNo});
        const bool geladen = tools->ladeProjekt(f.nummer, f.basis);
        EXPECT_EQ(geladen, !f.fragt);
        ASSERT_EQ(umgebung.dialoge->fragen.size(), f.fragt ? 1 : 0);
        if (f.fragt) {
            EXPECT_TRUE(umgebung.dialoge->fragen.first().first.contains(QStringLiteral(" (%1) ").arg(pid)));
        }
        const QString marke =
            (f.basis.isEmpty() ? basis() : f.basis) + f.nummer + QLatin1Char('/') + PROJEKT_OFFEN_DATEI;
        const std::optional<t_Sperrhalter> h = liesSperrhalter(marke);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->pid, f.fragt ? pid : QCoreApplication::applicationPid());
        tools->neuesProjekt();
    }
    EXPECT_TRUE(zweite.laeuft());
}

// A mark of another machine: whether its program still runs cannot be told, so the user is asked; Yes
// takes the mark over, and neither a later opening here nor one after the program's end asks again.
TEST_F(Projektsicherheit, AMarkOfAnotherMachineAnsweredYesIsTakenOverAndAsksNoMore) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("R"), QStringLiteral("erstes")));
    tools->neuesProjekt();
    const QString marke = ordner(QStringLiteral("R")) + PROJEKT_OFFEN_DATEI;
    lege(marke, "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n");
    umgebung.dialoge->antworten({mrYes});
    EXPECT_EQ(lade(QStringLiteral("R")), stand(QStringLiteral("erstes")));
    ASSERT_EQ(umgebung.dialoge->fragen.size(), 1);
    EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
    for (const bool neuGestartet : {false, true}) {
        SCOPED_TRACE(neuGestartet ? "after the program's end" : "opened again");
        tools->neuesProjekt();
        if (neuGestartet) {
            umgebung.beendeDienste();
            EXPECT_FALSE(QFileInfo::exists(marke));
            tools = umgebung.starteDienste();
            tools->setKommandozeile({QStringLiteral("quiran")});
            tools->starteProgramm();
            tools->beendeStartVorgang();
        }
        umgebung.dialoge->fragen.clear();
        EXPECT_EQ(lade(QStringLiteral("R")), stand(QStringLiteral("erstes")));
        EXPECT_TRUE(umgebung.dialoge->fragen.isEmpty());
        EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
    }
}

// A mark that is no plain file (a link, a folder, a pipe) would leave the project open unmarked: the user
// is told what stands there. No opens nothing and changes nothing; Yes puts the mark in its place (a link
// goes as the link, its target untouched) and opens the project, and a folder that holds something is
// refused with its cause, left as it is.
TEST_F(Projektsicherheit, AMarkThatIsNoPlainFileIsToldAndTakenOverOrRefused) {
    const QString ziel = umgebung.home() + QStringLiteral("/ziel.txt");
    const QString marke = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
    const QString anfang = QStringLiteral("Das Projekt P wird in seinem Ordner mit der Datei ") +
                           QDir::toNativeSeparators(marke) +
                           QStringLiteral(" als geöffnet markiert, damit andere Programme davor warnen. An "
                                          "ihrer Stelle steht aber keine Datei: ");
    const QString verknuepfung =
        QStringLiteral("An dieser Stelle steht eine symbolische Verknüpfung; ihr folgt das Programm nicht.");
    const QString ordnerDa = QStringLiteral("An dieser Stelle steht ein Ordner, keine Datei.");
    const struct {
        const char* fall;
        std::function<bool()> lege;
        QString ursache;
        bool uebernommen;
    } faelle[] = {
        {"a link", [&] { return QFile::link(ziel, marke); }, verknuepfung, true},
        {"an empty folder", [&] { return QDir().mkpath(marke); }, ordnerDa, true},
        {"a folder that holds a file",
         [&] { return schreibeDatei(marke + QStringLiteral("/brief.txt"), "b"); }, ordnerDa, false},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(marke).constData(), 0600) == 0; },
         QStringLiteral("An dieser Stelle steht keine Datei, sondern eine Pipe, ein Gerät oder ein Socket."),
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDir(basis()).removeRecursively();
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
        tools->neuesProjekt();
        lege(ziel, "ziel");
        ASSERT_TRUE(f.lege());
        const QFileInfo vorher(marke);
        for (const int antwort : {mrNo, mrYes}) {
            SCOPED_TRACE(antwort == mrYes ? "Yes" : "No");
            umgebung.dialoge->aufrufe.clear();
            umgebung.dialoge->fragen.clear();
            umgebung.dialoge->antworten({antwort});
            const bool offen = antwort == mrYes && f.uebernommen;
            EXPECT_EQ(lade(QStringLiteral("P")),
                      offen ? stand(QStringLiteral("erstes")) : QStringLiteral("-"));
            ASSERT_EQ(umgebung.dialoge->fragen.size(), 1);
            EXPECT_EQ(
                umgebung.dialoge->fragen.first().first,
                anfang + f.ursache +
                    QStringLiteral("\r\n\r\nMit „Ja“ setzt das Programm seine Markierung an diese Stelle "
                                   "(einen Ordner nur, wenn er leer ist; das Ziel einer Verknüpfung "
                                   "bleibt unberührt) und öffnet das Projekt. Mit „Nein“ wird es nicht "
                                   "geöffnet. Das geöffnete Projekt bleibt geöffnet."));
            EXPECT_TRUE(umgebung.dialoge->fragen.first().second);
            EXPECT_EQ(liesDatei(ziel), "ziel");
            if (offen) {
                EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
                EXPECT_TRUE(QFileInfo(marke).isFile() && !QFileInfo(marke).isSymLink());
            } else {
                EXPECT_EQ(QFileInfo(marke).isSymLink(), vorher.isSymLink());
                EXPECT_EQ(QFileInfo(marke).isDir(), vorher.isDir());
                EXPECT_EQ(QFileInfo(marke).exists() || QFileInfo(marke).isSymLink(), true);
            }
            if (antwort == mrYes && !f.uebernommen) {
                EXPECT_EQ(
                    letzterFehler(),
                    QStringLiteral("Die Markierung ") + QDir::toNativeSeparators(marke) +
                        QStringLiteral(" des Projekts P ließ sich nicht übernehmen: Der Ordner ist nicht "
                                       "leer; das Programm löscht nichts, was darin liegt. Das Projekt "
                                       "wurde nicht geöffnet.\r\n\r\nDas geöffnete Projekt bleibt "
                                       "geöffnet."));
                EXPECT_EQ(liesDatei(marke + QStringLiteral("/brief.txt")), "b");
            }
        }
        tools->neuesProjekt();
    }
}

// Two programs open one project at the same moment, round after round: in each exactly one of them asks,
// and the other opens it quietly. The moment that matters is made every time: one of them stops right
// before it takes the mark (after any look at it), and the other opens then; the one that stopped must
// ask. The two take turns in stopping.
TEST_F(Projektsicherheit, TwoProgramsOpeningOneProjectAtOnceOneOfThemAsks) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Z"), QStringLiteral("s0")));
    tools->neuesProjekt();
    TZweiteInstanz zweite(QStringLiteral("gleichzeitig"), basis());
    ASSERT_TRUE(zweite.warteAuf("bereit")) << zweite.ausgabe.toStdString();
    int runde = 0;
    bool zweiteGeoeffnet = false;
    // In the even rounds this program stops before it takes the mark, and the other one opens.
    TProjektmarke::setzeVorDemNehmen([&](const QString&) {
        if (runde % 2 != 0)
            return;
        lege(basis() + QStringLiteral("../los%1").arg(runde), "los");
        zweiteGeoeffnet = zweite.warteAuf("runde " + QByteArray::number(runde) + ' ');
    });
    const auto ohneHaken = qScopeGuard([] { TProjektmarke::setzeVorDemNehmen({}); });
    for (runde = 1; runde <= GLEICHZEITIG_RUNDEN; ++runde) {
        SCOPED_TRACE(runde);
        const bool ichHalte = runde % 2 == 0;
        umgebung.dialoge->fragen.clear();
        umgebung.dialoge->antworten({mrNo});
        if (!ichHalte) {
            lege(basis() + QStringLiteral("../los%1").arg(runde), "los");
            ASSERT_TRUE(zweite.warteAuf("vor dem Nehmen " + QByteArray::number(runde) + '\n'))
                << zweite.ausgabe.toStdString();
        }
        zweiteGeoeffnet = false;
        lade(QStringLiteral("Z"));
        if (ichHalte) {
            ASSERT_TRUE(zweiteGeoeffnet) << zweite.ausgabe.toStdString();
        } else {
            lege(basis() + QStringLiteral("../weiter%1").arg(runde), "weiter");
        }
        const bool gefragt = !umgebung.dialoge->fragen.isEmpty();
        const QByteArray zeile = "runde " + QByteArray::number(runde) + ' ';
        ASSERT_TRUE(zweite.warteAuf(zeile)) << zweite.ausgabe.toStdString();
        ASSERT_TRUE(zweite.warteAuf(zeile + (gefragt ? "ruhig\n" : "gefragt\n")))
            << (gefragt ? "both asked" : "neither asked") << ": " << zweite.ausgabe.toStdString();
        // The one that stopped found the mark taken meanwhile.
        EXPECT_EQ(gefragt, ichHalte);
        // Both close the project only once both have opened it.
        tools->neuesProjekt();
        lege(basis() + QStringLiteral("../zu%1").arg(runde), "zu");
        ASSERT_TRUE(zweite.warteAuf("zu " + QByteArray::number(runde) + '\n'))
            << zweite.ausgabe.toStdString();
    }
    ASSERT_TRUE(zweite.prozess.waitForFinished(60000));
    EXPECT_EQ(zweite.prozess.exitCode(), 0);
}

// A command that makes the namespaces optionen asks for, or why it cannot be made here (empty where it can).
QString ohneNamensraum(const QStringList& optionen) {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), optionen + QStringList{QStringLiteral("true")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("unshare ") + optionen.join(u' ') + QStringLiteral(" fails here: ") +
               QString::fromLocal8Bit(probe.readAllStandardError()).trimmed() + probe.errorString();
    return QString();
}

// Another program holds P, and either of the two sees the folder in a way the other does not: the holder
// runs in a process-id namespace of its own (its mark says process 1), or one of them reaches the project
// or the save folder through a bind mount. The holder's lock holds all the same: the other one asks, and
// the mark stays the holder's. Rows whose namespaces cannot be made here are skipped with the cause.
TEST_F(Projektsicherheit, ALiveHoldersMarkHoldsWhicheverWayTheFolderIsReached) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    tools->neuesProjekt();
    const QString bindung = umgebung.home() + QStringLiteral("/bindung/");
    const QString marke = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
    const QStringList benutzerMitMount = {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                          QStringLiteral("--mount")};
    const struct {
        const char* fall;
        QStringList optionen;
        // Where the other program finds the save folder, and the bind mount it makes to get there.
        QString basis;
        QString gebunden;
        // This program holds P and the other one opens it, or the other way round.
        bool ichHalte;
    } faelle[] = {
        {"the holder in a process-id namespace of its own",
         {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--pid"),
          QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")},
         QString(),
         QString(),
         false},
        {"the holder reached the project folder through a bind mount", benutzerMitMount, bindung,
         ordner(QStringLiteral("P")).chopped(1), false},
        {"the holder reached the save folder through a bind mount", benutzerMitMount,
         bindung + QStringLiteral("speicher/"), basis().chopped(1), false},
        {"the program that opens reaches the save folder through a bind mount", benutzerMitMount,
         bindung + QStringLiteral("speicher/"), basis().chopped(1), true},
    };
    QStringList uebersprungen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        if (const QString grund = ohneNamensraum(f.optionen); !grund.isEmpty()) {
            uebersprungen << QString::fromUtf8(f.fall) + QStringLiteral(": ") + grund;
            continue;
        }
        QDir(bindung).removeRecursively();
        const QString ziel = f.gebunden == basis().chopped(1) ? bindung + QStringLiteral("speicher")
                                                              : bindung + QStringLiteral("P");
        ASSERT_TRUE(f.gebunden.isEmpty() || QDir().mkpath(ziel));
        QMap<QString, QString> mehr;
        if (!f.gebunden.isEmpty())
            mehr.insert(QString::fromLatin1(ZWEITE_BINDUNG), f.gebunden + u'|' + ziel);
        QStringList vorne = {QStringLiteral("unshare")};
        vorne << f.optionen << QStringLiteral("--");
        const QString dortBasis = f.basis.isEmpty() ? basis() : f.basis;
        if (f.ichHalte) {
            ASSERT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("erstes")));
            TZweiteInstanz zweite(QStringLiteral("fragen"), dortBasis, vorne, mehr);
            ASSERT_TRUE(zweite.prozess.waitForFinished(60000));
            zweite.ausgabe += zweite.prozess.readAllStandardOutput();
            EXPECT_EQ(zweite.prozess.exitCode(), 0);
            EXPECT_TRUE(zweite.ausgabe.contains("\ngefragt\n")) << zweite.ausgabe.toStdString();
            ASSERT_TRUE(QFileInfo::exists(marke));
            EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
        } else {
            TZweiteInstanz zweite(QStringLiteral("oeffnen"), dortBasis, vorne, mehr);
            ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
            ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
            const std::optional<t_Sperrhalter> halter = liesSperrhalter(marke);
            ASSERT_TRUE(halter);
            umgebung.dialoge->fragen.clear();
            umgebung.dialoge->antworten({mrNo});
            EXPECT_EQ(lade(QStringLiteral("P")), QStringLiteral("-"));
            EXPECT_EQ(umgebung.dialoge->fragen.size(), 1);
            // Asked twice: the first opening took nothing over.
            umgebung.dialoge->antworten({mrNo});
            EXPECT_EQ(lade(QStringLiteral("P")), QStringLiteral("-"));
            EXPECT_EQ(umgebung.dialoge->fragen.size(), 2);
            ASSERT_TRUE(liesSperrhalter(marke));
            EXPECT_EQ(liesSperrhalter(marke)->pid, halter->pid);
            EXPECT_TRUE(zweite.laeuft());
        }
        tools->neuesProjekt();
    }
    if (!uebersprungen.isEmpty())
        GTEST_SKIP() << uebersprungen.join(QStringLiteral("; ")).toStdString();
}

// A project folder restored in place over one another program holds: from a copy made while it was held
// (its mark a file of its own), or from a copy of hard links that shares the held mark. The restored
// folder is another folder, which nobody holds: it opens quietly and the opening marks it as its own.
TEST_F(Projektsicherheit, AFolderRestoredInPlaceOverAHeldOneOpensQuietly) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    tools->neuesProjekt();
    const QString sicherung = umgebung.home() + QStringLiteral("/sicherung/");
    const QString p = ordner(QStringLiteral("P")).chopped(1);
    const QString marke = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
    const struct {
        const char* fall;
        const char* kopie;
        bool verschiebeZurueck;
    } faelle[] = {
        {"from a copy made while it was held", "-a", false},
        {"from a copy of hard links", "-al", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QDir(sicherung).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(sicherung));
        TZweiteInstanz zweite(QStringLiteral("oeffnen"), basis());
        ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
        ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
        const qint64 pid = liesSperrhalter(marke)->pid;
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QString::fromLatin1(f.kopie), p, sicherung}), 0);
        ASSERT_TRUE(QDir(p).removeRecursively());
        if (f.verschiebeZurueck) {
            ASSERT_TRUE(QDir().rename(sicherung + QStringLiteral("P"), p));
        } else {
            ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                        {QStringLiteral("-a"), sicherung + QStringLiteral("P"), basis()}),
                      0);
        }
        ASSERT_EQ(liesSperrhalter(marke)->pid, pid);
        umgebung.dialoge->fragen.clear();
        umgebung.dialoge->antworten({mrNo});
        EXPECT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("erstes")));
        EXPECT_TRUE(umgebung.dialoge->fragen.isEmpty());
        EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
        EXPECT_TRUE(zweite.laeuft());
        tools->neuesProjekt();
    }
}

// Another program holds P while this one cannot make a mark of its own there: the mark that stands there
// is read all the same, named, and the user asked; No opens nothing and leaves the holder's mark.
TEST_F(Projektsicherheit, AMarkIsReadBeforeOpeningWhetherOrNotThisProgramCanMakeOne) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    tools->neuesProjekt();
    const QString marke = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
    const QString halterText = QStringLiteral("Die Sperrdatei ") + QDir::toNativeSeparators(marke) +
                               QStringLiteral(" hält das Programm ");
    const struct {
        const char* fall;
        // The holder's mark made unreadable for this program (as another account's made under umask 077
        // by an earlier build would be).
        bool unlesbar;
        QString genannt;
    } faelle[] = {
        {"a project folder this program may not write", false, halterText},
        {"and a mark it may not read", true,
         QStringLiteral("Sperrdatei: ") + QDir::toNativeSeparators(marke)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TZweiteInstanz zweite(QStringLiteral("oeffnen"), basis());
        ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
        ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
        const qint64 pid = liesSperrhalter(marke)->pid;
        if (f.unlesbar) {
            ASSERT_TRUE(QFile::setPermissions(marke, {}));
        }
        {
            const TGesperrterOrdner gesperrt(ordner(QStringLiteral("P")));
            if (!gesperrt.gesperrt()) {
                GTEST_SKIP() << "this machine lets this user write in a folder without write permission";
            }
            umgebung.dialoge->fragen.clear();
            umgebung.dialoge->antworten({mrNo});
            EXPECT_EQ(lade(QStringLiteral("P")), QStringLiteral("-"));
            ASSERT_EQ(umgebung.dialoge->fragen.size(), 1);
            EXPECT_TRUE(umgebung.dialoge->fragen.first().first.startsWith(
                QStringLiteral("Das Projekt P ist schon in einem anderen Programm geöffnet.\r\n") +
                f.genannt))
                << umgebung.dialoge->fragen.first().first.toStdString();
        }
        ASSERT_TRUE(QFile::setPermissions(marke, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                     QFile::ReadOther));
        EXPECT_EQ(liesSperrhalter(marke)->pid, pid);
        EXPECT_TRUE(zweite.laeuft());
    }
}

// Another program holds P, and this one opens it with Yes. Once the holder gives P up (closes it, or is
// killed), this program takes the mark by itself, without a save: a program opening P then asks. The
// holder ran under umask 077: its mark was readable to every account all the same.
TEST_F(Projektsicherheit, AProgramOpenedBesideAHolderTakesTheMarkOnceTheHolderGivesItUp) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    tools->neuesProjekt();
    const QString marke = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
    const QString schliessen = basis() + QStringLiteral("../schliessen");
    const struct {
        const char* fall;
        bool getoetet;
    } faelle[] = {
        {"the holder closes the project", false},
        {"the holder is killed", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(schliessen);
        TZweiteInstanz zweite(QStringLiteral("oeffnen"), basis(), {},
                              {{QString::fromLatin1(ZWEITE_UMASK), QStringLiteral("077")}});
        ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
        ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
        EXPECT_EQ(QFileInfo(marke).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::ReadGroup | QFile::ReadOther);
        const qint64 pid = liesSperrhalter(marke)->pid;
        umgebung.dialoge->fragen.clear();
        umgebung.dialoge->antworten({mrYes});
        ASSERT_EQ(lade(QStringLiteral("P")), stand(QStringLiteral("erstes")));
        ASSERT_EQ(umgebung.dialoge->fragen.size(), 1);
        EXPECT_EQ(liesSperrhalter(marke)->pid, pid);
        if (f.getoetet) {
            zweite.prozess.kill();
            ASSERT_TRUE(zweite.prozess.waitForFinished());
        } else {
            lege(schliessen, "zu");
            ASSERT_TRUE(zweite.warteAuf("geschlossen")) << zweite.ausgabe.toStdString();
        }
        QDeadlineTimer frist(20000);
        while (!frist.hasExpired() &&
               liesSperrhalter(marke).value_or(t_Sperrhalter{}).pid != QCoreApplication::applicationPid())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(liesSperrhalter(marke));
        EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
        // A third program meets this one's mark.
        const TOrdner p = TOrdner::oeffneOhneVerknuepfung(ordner(QStringLiteral("P")));
        TSperrdatei dritte(p.handle(), PROJEKT_OFFEN_DATEI);
        EXPECT_EQ(dritte.versuche(), t_Sperrversuch::BELEGT);
        tools->neuesProjekt();
        EXPECT_FALSE(QFileInfo::exists(marke));
    }
    QFile::remove(schliessen);
}

// Another program changes the parts file after this one read it, in ways a look at size and time alone
// cannot see: other bytes of the same size with the time given back are asked about before a save
// overwrites them; the same bytes written again, and rights changed, are no change of the project.
TEST_F(Projektsicherheit, TheSaveSeesAnyOtherContentWhateverItsSizeAndTime) {
    const QString datei = ordner(QStringLiteral("P")) + QStringLiteral("P.adg");
    const auto schreibeMitAlterZeit = [&datei](const std::function<void(QByteArray&)>& aendere) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &st), 0);
        QByteArray bytes = liesDatei(datei);
        aendere(bytes);
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        const timespec zeiten[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(datei).constData(), zeiten, 0), 0);
        struct stat danach {};
        ASSERT_EQ(::stat(QFile::encodeName(datei).constData(), &danach), 0);
        ASSERT_EQ(danach.st_size, st.st_size);
        ASSERT_EQ(danach.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
        ASSERT_EQ(danach.st_ino, st.st_ino);
    };
    const struct {
        const char* fall;
        std::function<void()> aendere;
        bool fragt;
    } faelle[] = {
        {"other bytes of the same size, the time given back",
         [&] {
             schreibeMitAlterZeit([](QByteArray& b) {
                 const qsizetype mitte = b.size() / 2;
                 b[mitte] = char(b.at(mitte) ^ 0x21);
             });
         },
         true},
        {"the same bytes written again, the time given back",
         [&] { schreibeMitAlterZeit([](QByteArray&) {}); }, false},
        {"its rights changed",
         [&] {
             ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ReadGroup));
         },
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
        ASSERT_NO_FATAL_FAILURE(f.aendere());
        const QByteArray dort = liesDatei(datei);
        setzeStand(QStringLiteral("zweites"));
        const QString meldung = speichere();
        if (f.fragt) {
            EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Projekt P wurde, nachdem Sie es geöffnet oder "
                                                          "zuletzt gespeichert haben, von einem anderen "
                                                          "Programm gespeichert")))
                << meldung.toStdString();
            EXPECT_EQ(liesDatei(datei), dort);
        } else {
            EXPECT_EQ(meldung, TEXT_GESPEICHERT);
        }
        tools->neuesProjekt();
        QDir(basis()).removeRecursively();
    }
}

// While the save folder moves to another file system, another account moves a project folder away and
// puts a folder of its own at its name, or at the name of a subfolder, just when the move opened it: the
// copy takes the project as it was opened, and nothing that was not copied is deleted, neither the folder
// put in its place nor the project's folder moved away; the report names the project.
TEST_F(Projektsicherheit, AFolderSwappedInDuringAMoveToAnotherFileSystemIsNotDeleted) {
    TKleinesTmpfs tmpfs(1024);
    if (tmpfs.pfad().isEmpty())
        GTEST_SKIP() << "no small tmpfs for a second file system: " << tmpfs.grund().toStdString();
    const QString neu = tmpfs.pfad() + QStringLiteral("saves/");
    const QString weg = umgebung.home() + QStringLiteral("/weg/");
    for (const QString& unter : {QString(), QStringLiteral("Unterlagen")}) {
        SCOPED_TRACE(unter.isEmpty() ? "the project folder" : "a subfolder");
        QDir(basis()).removeRecursively();
        QDir(neu).removeRecursively();
        QDir(weg).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(weg));
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
        tools->neuesProjekt();
        lege(ordner(QStringLiteral("P")) + QStringLiteral("Unterlagen/plan.txt"), "plan");
        const Dateien projekt = dateien(QStringLiteral("P"));
        const QString getauscht =
            QFileInfo(ordner(QStringLiteral("P")) + unter).canonicalFilePath() + QLatin1Char('/');
        bool gefallen = false;
        setzeNachOrdnerOeffnen([&](const QString& pfad) {
            if (gefallen || pfad + QLatin1Char('/') != getauscht)
                return;
            gefallen = QDir().rename(pfad, weg + QFileInfo(pfad).fileName()) &&
                       schreibeDatei(pfad + QStringLiteral("/fremd.txt"), "fremd");
        });
        const TQuiranTools::t_Ordnerumzug umzug = TQuiranTools::verschiebeProjektordner(basis(), neu);
        setzeNachOrdnerOeffnen(nullptr);
        ASSERT_TRUE(gefallen);
        EXPECT_EQ(umzug.nichtEntfernt, QStringList{QStringLiteral("P")});
        EXPECT_FALSE(umzug.ok());
        EXPECT_TRUE(umzug.bericht().contains(QStringLiteral("ließ sich nicht ganz löschen")))
            << umzug.bericht().toStdString();
        // The folder put in its place stays with what it holds.
        EXPECT_EQ(liesDatei(getauscht + QStringLiteral("fremd.txt")), "fremd");
        EXPECT_EQ(eintraege(getauscht), QStringList{QStringLiteral("fremd.txt")});
        // The copy holds the project as it was opened.
        for (const auto& [endung, bytes] : projekt)
            EXPECT_EQ(liesDatei(neu + QStringLiteral("P/P.") + endung), bytes);
        EXPECT_EQ(liesDatei(neu + QStringLiteral("P/Unterlagen/plan.txt")), "plan");
        // What was moved away during the copy is not deleted either.
        if (unter.isEmpty())
            EXPECT_EQ(liesDatei(weg + QStringLiteral("P/P.adg")), projekt.at(QStringLiteral("adg")));
        else
            EXPECT_EQ(liesDatei(weg + QStringLiteral("Unterlagen/plan.txt")), "plan");
    }
}

// An opening meets the project folder swapped for a link to a stranger's folder, which holds a copy of the
// project (so that a load through the link reads it whole), at each of the moments it opens the folder:
// whichever it meets, nothing is written in the stranger's folder, and no mark of this program is left
// anywhere once the project is closed.
TEST_F(Projektsicherheit, AnOpeningRacedByASwapMarksNothingThroughTheLink) {
    QTemporaryDir fremd;
    ASSERT_TRUE(fremd.isValid());
    const QString f = fremd.path() + QLatin1Char('/');
    const QString weg = umgebung.home() + QStringLiteral("/weg/");
    int getauschtAn = 0;
    for (int moment = 1;; ++moment) {
        SCOPED_TRACE(moment);
        QDir(basis()).removeRecursively();
        QDir(weg).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(weg));
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
        tools->neuesProjekt();
        const Dateien kopie = dateien(QStringLiteral("P"));
        for (const auto& [endung, bytes] : kopie)
            lege(f + QStringLiteral("P.") + endung, bytes);
        const QString p = QFileInfo(ordner(QStringLiteral("P"))).canonicalFilePath();
        int geoeffnet = 0;
        bool getauscht = false;
        setzeNachOrdnerOeffnen([&](const QString& pfad) {
            if (pfad == p && ++geoeffnet == moment)
                getauscht = QDir().rename(p, weg + QStringLiteral("P")) && QFile::link(fremd.path(), p);
        });
        umgebung.dialoge->antworten({mrNo});
        lade(QStringLiteral("P"));
        setzeNachOrdnerOeffnen(nullptr);
        EXPECT_EQ(eintraege(f), projektdateien(QStringLiteral("P")));
        for (const auto& [endung, bytes] : kopie)
            EXPECT_EQ(liesDatei(f + QStringLiteral("P.") + endung), bytes);
        EXPECT_FALSE(QFileInfo::exists(f + PROJEKT_OFFEN_DATEI));
        tools->neuesProjekt();
        EXPECT_FALSE(QFileInfo::exists(weg + QStringLiteral("P/") + PROJEKT_OFFEN_DATEI));
        QFile::remove(p);
        // Every moment an opening opens the project folder was tried.
        if (!getauscht)
            break;
        ++getauschtAn;
    }
    // Before the mark is taken, and where it is made.
    EXPECT_GE(getauschtAn, 2);
}

// The save folder moves with the project open, on one file system and to another: the project's mark goes
// with it to its new place and names it, the next save asks nothing (the files moved, but nobody changed
// them), and once the program ends no mark is left, neither at the new place nor at the old.
TEST_F(Projektsicherheit, AMoveOfTheSaveFolderTakesTheOpenProjectsMarkAlong) {
    TKleinesTmpfs tmpfs(1024);
    const QString alt = basis();
    for (const bool auswaerts : {false, true}) {
        SCOPED_TRACE(auswaerts ? "to another file system" : "on one file system");
        if (auswaerts && tmpfs.pfad().isEmpty())
            GTEST_SKIP() << "moved on one file system only; no small tmpfs for a second one: "
                         << tmpfs.grund().toStdString();
        const QString neu = auswaerts ? tmpfs.pfad() + QStringLiteral("saves/")
                                      : umgebung.home() + QStringLiteral("/saves-neu/");
        tools->setSaveDir(alt, false);
        ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
        ASSERT_TRUE(QFileInfo::exists(ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI));
        tools->setSaveDir(neu, false);
        ASSERT_TRUE(TQuiranTools::verschiebeProjektordner(alt, neu).ok());
        tools->nachSpeicherordnerUmzug();
        const QString marke = neu + QStringLiteral("P/") + PROJEKT_OFFEN_DATEI;
        ASSERT_TRUE(liesSperrhalter(marke));
        EXPECT_EQ(liesSperrhalter(marke)->pid, QCoreApplication::applicationPid());
        // It holds the folder at its new place.
        const std::optional<t_Sperrhalter> halter = TSperrdatei::gehaltenVon(marke);
        ASSERT_TRUE(halter);
        EXPECT_EQ(halter->pid, QCoreApplication::applicationPid());
        setzeStand(QStringLiteral("zweites"));
        EXPECT_EQ(speichere(), TEXT_GESPEICHERT);
        umgebung.beendeDienste();
        EXPECT_FALSE(QFileInfo::exists(marke));
        EXPECT_FALSE(QFileInfo::exists(alt + QStringLiteral("P")));
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran")});
        tools->starteProgramm();
        tools->beendeStartVorgang();
        QDir(neu).removeRecursively();
    }
}

// The save folder moves, on one file system and to another, while another running program has P open and
// R carries the mark of a program of another machine, whose end cannot be told: both stay whole at the old
// place, where those programs save them, P's mark still held there, and the report names each with the
// program that holds it. S, marked by a program that ended, and T, unmarked, move.
TEST_F(Projektsicherheit, AProjectAnotherProgramHoldsStaysWhenTheSaveFolderMoves) {
    TKleinesTmpfs tmpfs(1024);
    const QString alt = basis();
    const QByteArray fremd = "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n";
    for (const bool auswaerts : {false, true}) {
        SCOPED_TRACE(auswaerts ? "to another file system" : "on one file system");
        if (auswaerts && tmpfs.pfad().isEmpty())
            GTEST_SKIP() << "moved on one file system only; no small tmpfs for a second one: "
                         << tmpfs.grund().toStdString();
        const QString neu = auswaerts ? tmpfs.pfad() + QStringLiteral("saves/")
                                      : umgebung.home() + QStringLiteral("/saves-neu/");
        tools->setSaveDir(alt, false);
        QDir(alt).removeRecursively();
        std::map<QString, Dateien> vorher;
        for (const char* n : {"P", "R", "S", "T"}) {
            ASSERT_NO_FATAL_FAILURE(gespeichert(QLatin1String(n), QLatin1String(n)));
            vorher[QLatin1String(n)] = dateien(QLatin1String(n));
        }
        tools->neuesProjekt();
        TZweiteInstanz zweite(QStringLiteral("oeffnen"), alt);
        ASSERT_TRUE(zweite.warteAuf("geoeffnet")) << zweite.ausgabe.toStdString();
        ASSERT_FALSE(zweite.ausgabe.contains("nicht")) << zweite.ausgabe.toStdString();
        const QString markeP = ordner(QStringLiteral("P")) + PROJEKT_OFFEN_DATEI;
        const std::optional<t_Sperrhalter> haelt = liesSperrhalter(markeP);
        ASSERT_TRUE(haelt);
        ASSERT_EQ(haelt->pid, zweite.prozess.processId());
        lege(ordner(QStringLiteral("R")) + PROJEKT_OFFEN_DATEI, fremd);
        QProcess beendet;
        beendet.start(QStringLiteral("true"), {});
        ASSERT_TRUE(beendet.waitForStarted());
        const qint64 totePid = beendet.processId();
        ASSERT_TRUE(beendet.waitForFinished());
        lege(ordner(QStringLiteral("S")) + PROJEKT_OFFEN_DATEI,
             QByteArray::number(totePid) + "\nquiran\n" + QSysInfo::machineHostName().toUtf8() + "\n" +
                 QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");

        tools->setSaveDir(neu, false);
        const TQuiranTools::t_Ordnerumzug umzug = TQuiranTools::verschiebeProjektordner(alt, neu);
        const QString genanntP = QStringLiteral("P (Programm ") + haelt->programm + QStringLiteral(" (") +
                                 QString::number(haelt->pid) + QStringLiteral(") auf dem Rechner ") +
                                 QSysInfo::machineHostName() + u')';
        const QString genanntR = QStringLiteral("R (Programm quiran (4242) auf dem Rechner zeichenbrett-7)");
        EXPECT_EQ(umzug.gehalten, QStringList({genanntP, genanntR}));
        EXPECT_TRUE(umzug.nichtVerschoben.isEmpty() && umzug.nichtEntfernt.isEmpty() &&
                    umzug.belegt.isEmpty());
        EXPECT_FALSE(umzug.ok());
        EXPECT_EQ(umzug.bericht(),
                  QStringLiteral("Diese Projekte hat ein anderes Programm geöffnet, deshalb blieben sie im "
                                 "alten Speicherordner ") +
                      QDir::toNativeSeparators(alt) + QStringLiteral(", wo jenes Programm sie speichert: ") +
                      genanntP + QStringLiteral(", ") + genanntR +
                      QStringLiteral(". Schließen Sie sie dort und verschieben Sie sie dann von Hand in den "
                                     "neuen Speicherordner ") +
                      QDir::toNativeSeparators(neu) + u'.');
        // What stayed is whole where it was, and the other program still holds P there.
        for (const char* n : {"P", "R"}) {
            SCOPED_TRACE(n);
            for (const auto& [endung, bytes] : vorher.at(QLatin1String(n)))
                EXPECT_EQ(liesDatei(alt + QLatin1String(n) + u'/' + QLatin1String(n) + u'.' + endung), bytes);
            EXPECT_FALSE(QFileInfo::exists(neu + QLatin1String(n)));
        }
        const std::optional<t_Sperrhalter> nachher = TSperrdatei::gehaltenVon(markeP);
        ASSERT_TRUE(nachher);
        EXPECT_EQ(nachher->pid, zweite.prozess.processId());
        EXPECT_EQ(liesDatei(alt + QStringLiteral("R/") + PROJEKT_OFFEN_DATEI), fremd);
        EXPECT_TRUE(zweite.laeuft());
        // What moved, moved whole, and no mark of the move is left with it.
        for (const char* n : {"S", "T"}) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(QFileInfo::exists(alt + QLatin1String(n)));
            EXPECT_EQ(QDir(neu + QLatin1String(n))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      projektdateien(QLatin1String(n)));
            for (const auto& [endung, bytes] : vorher.at(QLatin1String(n)))
                EXPECT_EQ(liesDatei(neu + QLatin1String(n) + u'/' + QLatin1String(n) + u'.' + endung), bytes);
        }
        zweite.prozess.kill();
        ASSERT_TRUE(zweite.prozess.waitForFinished());
        QDir(neu).removeRecursively();
    }
}

// A program of another machine killed while saving leaves its lock of the save folder standing. A listing
// meeting it does not wait for it: it shows the projects as they stand and tells once which lock stands
// and who holds it, not at each listing after; a lock that stands anew is told again.
TEST_F(Projektsicherheit, AListingMeetingAnotherMachinesLockSaysSoOnceAndDoesNotWait) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("Q"), QStringLiteral("zweites")));
    const QString sperre = basis() + QStringLiteral(".quiran-sperre");
    const auto hinweis = [&](const QString& pid) {
        return QStringLiteral("Ein Programm auf einem anderen Rechner hält den Speicherordner ") +
               QDir::toNativeSeparators(basis()) +
               QStringLiteral(
                   " gesperrt. Die Projektliste zeigt, was darin steht, ohne auf die Sperre zu "
                   "warten; speichern lässt sich dort erst wieder, wenn sie aufgehoben ist.\r\nDie "
                   "Sperrdatei ") +
               QDir::toNativeSeparators(sperre) + QStringLiteral(" hält das Programm quiran (") + pid +
               QStringLiteral(") auf dem Rechner zeichenbrett-7. Läuft es dort nicht mehr, etwa nach einem "
                              "Absturz, können Sie die Sperrdatei löschen.");
    };
    const std::map<QString, QString> beide = {{QStringLiteral("P"), QStringLiteral("erstes")},
                                              {QStringLiteral("Q"), QStringLiteral("zweites")}};
    const struct {
        const char* fall;
        QByteArray sperrt; // the lock's holder lines; empty: no lock
        QStringList gesagt;
    } schritte[] = {
        {"the lock met first",
         "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n",
         {hinweis(QStringLiteral("4242"))}},
        {"the same lock again", "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n", {}},
        {"and once more", "4242\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n", {}},
        {"the lock removed", QByteArray(), {}},
        {"a lock standing anew",
         "4343\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n",
         {hinweis(QStringLiteral("4343"))}},
        {"that lock again", "4343\nquiran\nzeichenbrett-7\n0123456789abcdef\nfedcba98-7654\n", {}},
    };
    // The wait a save gives such a lock, so that a listing that waited would show.
    TSpeicherordnerSperre::setzeWartezeit(20000);
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.fall);
        QFile::remove(sperre);
        if (!s.sperrt.isEmpty())
            lege(sperre, s.sperrt);
        umgebung.dialoge->aufrufe.clear();
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_EQ(liste(), beide);
        EXPECT_LT(uhr.elapsed(), 10000);
        EXPECT_EQ(umgebung.dialoge->texte("information"), s.gesagt);
        EXPECT_TRUE(umgebung.dialoge->texte("fehler").isEmpty());
    }
    // The lock is left as it stands, and a save still names it.
    EXPECT_TRUE(QFileInfo::exists(sperre));
    TSpeicherordnerSperre::setzeWartezeit(300);
    setzeStand(QStringLiteral("drittes"));
    EXPECT_TRUE(speichere(true).contains(QStringLiteral("zeichenbrett-7")));
    TSpeicherordnerSperre::setzeWartezeit(20000);
}

// A save, a rename and a listing facing the save folder's lock held by another running instance wait for
// it once, as long as the wait allows, not once for each of their steps.
TEST_F(Projektsicherheit, ASaveRenameOrListingFacingAHeldLockWaitsOnce) {
    ASSERT_NO_FATAL_FAILURE(gespeichert(QStringLiteral("P"), QStringLiteral("erstes")));
    TZweiteInstanz zweite(QStringLiteral("sperren"), basis());
    ASSERT_TRUE(zweite.warteAuf("gesperrt")) << zweite.ausgabe.toStdString();
    constexpr int WARTEN_MS = 600;
    TSpeicherordnerSperre::setzeWartezeit(WARTEN_MS);
    const struct {
        const char* fall;
        std::function<QString()> tue;
        QString anfang;
    } faelle[] = {
        {"save",
         [&] {
             setzeStand(QStringLiteral("zweites"));
             return speichere(true);
         },
         QStringLiteral(
             "Das Projekt konnte nicht gespeichert werden, weil eine andere Instanz des Programms")},
        {"rename",
         [&] {
             auto* kopf = tools->getProjektverwaltung();
             kopf->setProjektnummer(QStringLiteral("R"));
             bool erlaubnis = false, ok = true;
             return tools->renameProject(kopf, erlaubnis, ok).translation;
         },
         QStringLiteral("Fehler. Konnte nicht umbenennen.")},
        {"listing", [&] { return QString::number(liste().size()); }, QStringLiteral("1")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QElapsedTimer uhr;
        uhr.start();
        const QString meldung = f.tue();
        const qint64 dauer = uhr.elapsed();
        EXPECT_TRUE(meldung.startsWith(f.anfang)) << meldung.toStdString();
        EXPECT_GE(dauer, WARTEN_MS);
        EXPECT_LT(dauer, 2 * WARTEN_MS);
    }
    TSpeicherordnerSperre::setzeWartezeit(20000);
    EXPECT_EQ(eintraege(ordner(QStringLiteral("P"))), projektdateien(QStringLiteral("P")));
}

} // namespace
