/*
 * Runs SQL for tests on the offer database and keeps one private PostgreSQL server for the whole
 * test program. The first instanz() call builds the server in its constructor: find the binaries,
 * make a folder, run initdb, then pg_ctl start. Each step that fails leaves its reason in meldung
 * and returns, so gestartet stays false. neueDatenbank() needs a running server and gives each
 * caller a database of its own. beende() destroys the server object, whose destructor stops the
 * process before the folder goes.
 */
#include "common/PelmTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::unique_ptr<TPostgresTestServer>& server() {
    static std::unique_ptr<TPostgresTestServer> s;
    return s;
}

// Stops the server after the last test, while the application object still exists.
class TPostgresUmgebung : public ::testing::Environment {
public:
    void TearDown() override { TPostgresTestServer::beende(); }
};

[[maybe_unused]] const auto* const registriert = ::testing::AddGlobalTestEnvironment(new TPostgresUmgebung);

} // namespace

// GoogleTest accepts only letters, digits and underscores in these names.
std::string pelmTreiberName(const ::testing::TestParamInfo<t_PelmTreiber>& info) {
    return info.param == t_PelmTreiber::SQLITE ? "SQLite" : "PostgreSQL";
}

void PrintTo(t_PelmTreiber treiber, std::ostream* os) {
    *os << (treiber == t_PelmTreiber::SQLITE ? "SQLite" : "PostgreSQL");
}

QList<QVariantMap> pelmZeilen(const QSqlDatabase& db, const QString& sql, const QVariantList& werte) {
    QList<QVariantMap> res;
    QSqlQuery q(db);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value: after a
    // failure the run goes on and the caller gets an empty list.
    EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& w : werte)
        q.addBindValue(w);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString() << " in " << sql.toStdString();
    while (q.next()) {
        QVariantMap m;
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i), q.value(i));
        // Two columns of one name share a key and the later one wins, so joins need aliases.
        res << m;
    }
    return res;
}

TPostgresTestServer& TPostgresTestServer::instanz() {
    // A server that failed to start is kept as well, so the start is tried once and later tests
    // read the same message. After beende() the next call would start a new one.
    if (!server())
        server().reset(new TPostgresTestServer());
    return *server();
}

void TPostgresTestServer::beende() {
    server().reset();
}

// Needs dir to be set, as it is the working directory. True only for a normal exit with code 0
// within 60 seconds; ausgabe then holds stdout and stderr together.
bool TPostgresTestServer::fuehreAus(const QString& programm, const QStringList& argumente, QString& ausgabe) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(dir->path());
    // The server refuses to run as root: as root it runs as the unprivileged user "nobody".
    if (alsNobody)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), programm} +
                    argumente);
    else
        p.start(programm, argumente);
    const bool fertig = p.waitForFinished(60000);
    ausgabe = QString::fromLocal8Bit(p.readAll());
    if (p.error() == QProcess::FailedToStart)
        ausgabe = QStringLiteral("%1 cannot be started").arg(programm);
    return fertig && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TPostgresTestServer::TPostgresTestServer() {
    // The first folder with an executable initdb wins: the environment variable, then version 15,
    // then whatever else is installed. An unset variable gives an empty entry, which the loop
    // skips.
    QStringList orte = {qEnvironmentVariable("QUIRAN_PG_BIN"), QStringLiteral("/usr/lib/postgresql/15/bin")};
    for (const QString& ort :
         QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        orte << QStringLiteral("/usr/lib/postgresql/%1/bin").arg(ort);
    for (const QString& ort : orte)
        if (!ort.isEmpty() && QFileInfo(ort + QLatin1String("/initdb")).isExecutable()) {
            bin = ort;
            break;
        }
    if (bin.isEmpty()) {
        meldung = QStringLiteral("PostgreSQL is not installed (no initdb found)");
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        meldung = QStringLiteral("the Qt driver QPSQL is missing");
        return;
    }
    // The socket path must stay short, so the folder lies directly in the temporary folder.
    dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/quiran-pg-XXXXXX"));
    if (!dir->isValid()) {
        meldung = QStringLiteral("no temporary folder for the server");
        return;
    }
    // The temporary folder is open to its owner alone, so it must change hands before initdb runs
    // as nobody.
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody ||
            chown(QFile::encodeName(dir->path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            meldung = QStringLiteral("running as root, and the folder cannot be handed to the user nobody");
            return;
        }
        alsNobody = true;
    }
    const QString daten = dir->path() + QLatin1String("/data");
    QString ausgabe;
    if (!fuehreAus(bin + QLatin1String("/initdb"),
                   {QStringLiteral("-D"), daten, QStringLiteral("-U"), QStringLiteral("quiran"),
                    QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                    QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                   ausgabe)) {
        meldung = QStringLiteral("initdb failed: ") + ausgabe.right(400);
        return;
    }
    // Only a socket in our own folder: no TCP port is opened, so parallel test programs never clash.
    const QString optionen =
        QStringLiteral("-p %1 -k %2 -c listen_addresses= -c fsync=off -c full_page_writes=off")
            .arg(port)
            .arg(dir->path());
    // With -w the call returns once the server accepts connections, so neueDatenbank() can connect
    // at once.
    if (!fuehreAus(bin + QLatin1String("/pg_ctl"),
                   {QStringLiteral("-D"), daten, QStringLiteral("-o"), optionen, QStringLiteral("-w"),
                    QStringLiteral("-l"), dir->path() + QLatin1String("/server.log"),
                    QStringLiteral("start")},
                   ausgabe)) {
        meldung = QStringLiteral("pg_ctl start failed: ") + ausgabe.right(400);
        return;
    }
    gestartet = true;
}

// The members still exist while this body runs, so dir is removed only after pg_ctl has waited for
// the stop. Immediate mode skips the orderly shutdown, as the data is thrown away.
TPostgresTestServer::~TPostgresTestServer() {
    if (!gestartet)
        return;
    QString ausgabe;
    fuehreAus(bin + QLatin1String("/pg_ctl"),
              {QStringLiteral("-D"), dir->path() + QLatin1String("/data"), QStringLiteral("-m"),
               QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
              ausgabe);
}

t_PelmVerbindung TPostgresTestServer::neueDatenbank() {
    t_PelmVerbindung v;
    v.treiber = t_PelmTreiber::POSTGRESQL;
    // A host that begins with a slash is taken as the folder of the Unix socket; the port then
    // selects the socket file in it.
    v.host = dir->path();
    v.port = port;
    v.benutzer = QStringLiteral("quiran");
    // Counts up before use: quiran_1, quiran_2 and so on, never the same name twice on one server.
    v.datenbank = QStringLiteral("quiran_%1").arg(++naechsteDatenbank);
    const QString name = QStringLiteral("quiran-pg-verwaltung");
    {
        // The inner block ends the lives of db and its query before removeDatabase(), which needs
        // the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(v.host);
        db.setPort(v.port);
        db.setUserName(v.benutzer);
        // The new database does not exist yet, so the statement runs from the one initdb creates.
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("CREATE DATABASE %1").arg(v.datenbank)))
                ADD_FAILURE() << q.lastError().text().toStdString();
        } else {
            ADD_FAILURE() << db.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return v;
}
