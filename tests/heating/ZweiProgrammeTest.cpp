// Two programs on one project, each started as a user starts it: with the project's launcher on its
// command line, the second one while the first still runs (a launcher opened while the program runs
// starts a program of its own). Nothing one of them saved is lost to the other without a question.

#include "HeizungTestSupport.h"

#include "foundation/QuiranProjekt.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTextStream>

#include <unistd.h>

namespace {

const char* const ROLLE = "QUIRAN_ZWEITES_PROGRAMM";
const char* const STARTER = "QUIRAN_ZWEITES_PROGRAMM_STARTER";

const QString NUMMER = QStringLiteral("Zwei");

class ZweiProgramme : public HeizungMitModulenTest {
protected:
    // Project NUMMER with a heating plant of flow temperature vorlauf, saved; its launcher.
    QString gespeichertesProjekt(double vorlauf) {
        tools->neuesProjekt();
        TAnlagenVorlage v;
        v.vorlauf = vorlauf;
        v.stb = 100;
        v.regler = 95;
        anlage(v);
        tools->getProjektverwaltung()->setProjektnummer(NUMMER);
        bool erlaubnis = false;
        EXPECT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
        return starter();
    }

    // The program started anew as the desktop starts it for the launcher starter.
    void starteMit(const QString& starter, const QList<int>& antworten) {
        umgebung.beendeDienste();
        tools = umgebung.starteDienste();
        tools->setKommandozeile({QStringLiteral("quiran"), starter});
        umgebung.dialoge->antworten(antworten);
        tools->starteProgramm();
        tools->beendeStartVorgang();
        region(GERMANY);
    }
    double vorlauf() const {
        const auto* h = tools->getHeizungsanlage();
        return h ? h->getTemperaturen()->getVorlauf() : -1;
    }
    // The flow temperature typed on the temperatures page.
    void tippeVorlauf(double wert) {
        auto* h = tools->getHeizungsanlage();
        ASSERT_NE(h, nullptr);
        h->getTemperaturen()->setVorlauf(wert, true);
        ASSERT_DOUBLE_EQ(vorlauf(), wert);
    }
    QString basis() const { return tools->getPathToSaveFolder(); }
    QString starter() const { return basis() + NUMMER + u'/' + NUMMER + QStringLiteral(".quiran"); }
};

// The second program, run as a process of its own: what it was asked, and what it opened and saved.
struct t_ZweitesProgramm {
    int code = -1;
    QStringList fragen; // "<kind>|<No first>|<text>"
    QString nummer;
    double vorlauf = -1;
    QString gespeichert;
};

// Runs this test program as the second program on the launcher starter; antwort answers whether to open
// a project another program has open.
t_ZweitesProgramm zweitesProgramm(const QString& starter, int antwort) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ROLLE), QString::number(antwort));
    env.insert(QString::fromLatin1(STARTER), starter);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ZweiProgramme.DISABLED_ZweitesProgramm"),
             QStringLiteral("--gtest_also_run_disabled_tests")});
    t_ZweitesProgramm z;
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return z;
    }
    z.code = p.exitCode();
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (zeile.startsWith(QLatin1String("FRAGE|")))
            z.fragen << zeile.mid(6);
        else if (zeile.startsWith(QLatin1String("NUMMER|")))
            z.nummer = zeile.mid(7);
        else if (zeile.startsWith(QLatin1String("VORLAUF|")))
            z.vorlauf = zeile.mid(8).toDouble();
        else if (zeile.startsWith(QLatin1String("GESPEICHERT|")))
            z.gespeichert = zeile.mid(12);
    }
    return z;
}

// The other side of the test below; it runs only as its second program. It opens the project of its
// launcher, sets the flow temperature to 90 °C and saves.
TEST_F(ZweiProgramme, DISABLED_ZweitesProgramm) {
    const QByteArray rolle = qgetenv(ROLLE);
    ASSERT_FALSE(rolle.isEmpty()) << "runs only as the second program of another test";
    starteMit(qEnvironmentVariable(STARTER), {rolle.toInt()});
    QTextStream aus(stdout);
    const auto melde = [&aus, this] {
        for (const auto& [text, neinZuerst] : std::as_const(umgebung.dialoge->fragen))
            aus << "FRAGE|" << (neinZuerst ? "nein|" : "ja|") << QString(text).replace(u'\n', u' ')
                << Qt::endl;
        umgebung.dialoge->fragen.clear();
    };
    melde();
    aus << "NUMMER|" << tools->getProjektverwaltung()->getProjektnummer() << Qt::endl;
    if (tools->getProjektverwaltung()->getProjektnummer() != NUMMER)
        return;
    aus << "VORLAUF|" << vorlauf() << Qt::endl;
    ASSERT_NO_FATAL_FAILURE(tippeVorlauf(90));
    bool erlaubnis = false;
    const t_DialogueForPermission d = tools->saveProject(erlaubnis, false);
    melde();
    aus << "GESPEICHERT|"
        << (d.isItJustAMessage ? d.translation : QStringLiteral("gefragt: ") + d.translation) << Qt::endl;
}

// Program A opens the project through its launcher. Program B, started through the same launcher while
// A runs, is told that A has the project open, naming A; declined, B starts with a new project; accepted,
// B opens it, sets the flow temperature to 90 °C and saves without a question, since nobody saved in
// between. A then sets 60 °C and saves: A is asked, with No first, whether to overwrite what another
// program saved, and No leaves B's save as it is. Reopened, the project shows B's 90 °C; A's save after
// that overwrites nothing unseen and asks nothing.
TEST_F(ZweiProgramme, ASaveNeverOverwritesTheOtherProgramsSaveWithoutAsking) {
    const QString launcher = gespeichertesProjekt(70);

    ASSERT_NO_FATAL_FAILURE(starteMit(launcher, {}));
    ASSERT_EQ(tools->getProjektverwaltung()->getProjektnummer(), NUMMER);
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty())
        << umgebung.dialoge->aufrufe.first().second.toStdString();
    EXPECT_DOUBLE_EQ(vorlauf(), 70);

    const QString geoeffnet =
        QStringLiteral("nein|Das Projekt Zwei ist schon in einem anderen Programm geöffnet.");
    const QString halter =
        QStringLiteral(" (%1) auf dem Rechner %2.").arg(::getpid()).arg(QSysInfo::machineHostName());
    const t_ZweitesProgramm abgelehnt = zweitesProgramm(launcher, mrNo);
    ASSERT_EQ(abgelehnt.code, 0);
    ASSERT_EQ(abgelehnt.fragen.size(), 1);
    EXPECT_TRUE(abgelehnt.fragen.first().startsWith(geoeffnet)) << abgelehnt.fragen.first().toStdString();
    EXPECT_TRUE(abgelehnt.fragen.first().contains(halter)) << abgelehnt.fragen.first().toStdString();
    EXPECT_TRUE(abgelehnt.fragen.first().endsWith(
        QStringLiteral("Mit „Nein“ wird es nicht geöffnet. Das Programm beginnt stattdessen mit einem neuen "
                       "Projekt.")))
        << abgelehnt.fragen.first().toStdString();
    EXPECT_EQ(abgelehnt.nummer, QString());

    const t_ZweitesProgramm b = zweitesProgramm(launcher, mrYes);
    ASSERT_EQ(b.code, 0);
    ASSERT_EQ(b.fragen.size(), 1) << b.fragen.join(u'\n').toStdString();
    EXPECT_TRUE(b.fragen.first().startsWith(geoeffnet)) << b.fragen.first().toStdString();
    EXPECT_EQ(b.nummer, NUMMER);
    EXPECT_DOUBLE_EQ(b.vorlauf, 70);
    EXPECT_EQ(b.gespeichert, QStringLiteral("The project was saved successfully."));

    const QString teile = basis() + NUMMER + u'/' + NUMMER + QStringLiteral(".adg");
    const QByteArray vonB = liesDatei(teile);
    ASSERT_NO_FATAL_FAILURE(tippeVorlauf(60));
    for (bool rueckfrage : {true, false}) {
        SCOPED_TRACE(rueckfrage ? "the question" : "the save it asks about");
        bool erlaubnis = false;
        const t_DialogueForPermission d = tools->saveProject(erlaubnis, false);
        ASSERT_TRUE(d.haveToShow);
        EXPECT_FALSE(d.isItJustAMessage) << d.translation.toStdString();
        EXPECT_TRUE(d.neinZuerst);
        EXPECT_TRUE(d.translation.startsWith(QStringLiteral(
            "Das Projekt Zwei wurde, nachdem Sie es geöffnet oder zuletzt gespeichert haben, von einem "
            "anderen Programm gespeichert oder von Hand geändert (Projektdatei ")))
            << d.translation.toStdString();
        EXPECT_TRUE(
            d.translation.contains(QStringLiteral("Wollen Sie es trotzdem überschreiben? Mit „Nein“")));
        // No: nothing is written.
        EXPECT_EQ(liesDatei(teile), vonB);
    }

    // Reopened, the project shows B's save; A's next save asks nothing.
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    EXPECT_DOUBLE_EQ(vorlauf(), 90);
    ASSERT_NO_FATAL_FAILURE(tippeVorlauf(60));
    bool erlaubnis = false;
    EXPECT_EQ(tools->saveProject(erlaubnis, false).translation,
              QStringLiteral("The project was saved successfully."));
    EXPECT_NE(liesDatei(teile), vonB);
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    EXPECT_DOUBLE_EQ(vorlauf(), 60);
}

// The user who answers Yes to the question overwrites what the other program saved: the question asks
// once, and the save after it holds the user's values.
TEST_F(ZweiProgramme, YesToTheQuestionOverwritesTheOtherProgramsSave) {
    gespeichertesProjekt(70);
    ASSERT_NO_FATAL_FAILURE(starteMit(starter(), {}));
    const t_ZweitesProgramm b = zweitesProgramm(starter(), mrYes);
    ASSERT_EQ(b.code, 0);
    ASSERT_EQ(b.gespeichert, QStringLiteral("The project was saved successfully."));

    ASSERT_NO_FATAL_FAILURE(tippeVorlauf(60));
    bool erlaubnis = false;
    ASSERT_FALSE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    erlaubnis = true;
    EXPECT_EQ(tools->saveProject(erlaubnis, false).translation,
              QStringLiteral("The project was saved successfully."));
    erlaubnis = false;
    EXPECT_EQ(tools->saveProject(erlaubnis, false).translation,
              QStringLiteral("The project was saved successfully."));
    tools->neuesProjekt();
    ASSERT_TRUE(tools->ladeProjekt(NUMMER, QString()));
    EXPECT_DOUBLE_EQ(vorlauf(), 60);
}

} // namespace
