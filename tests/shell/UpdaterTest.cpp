/*
 * Runs the updater against a small HTTP server on the loopback address and checks what the user is
 * asked, told and shown. A test sets the reply in dienst.body, and pruefe() calls Check and runs
 * the event loop until the request is over. Server and updater share one thread, so neither gets
 * on unless that loop runs. The fixture replaces the question and the opening of links by
 * recorders, whose answers antwortAufFrage and oeffnenGelingt decide, while message boxes are read
 * from env.dialoge. These records grow with every check, so a test that checks more than once
 * clears them in between.
 */
#include "common/TestSupport.h"
#include "shell/QuiranUpdater.h"

#include <QDir>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A stand-in for the update service on the loopback address: answers every request with one status and
// body, or holds the answer back until told.
class TTestDienst : public QObject {
public:
    // Port 0 lets the system pick a free port, which adresse() reads back from the server. No port
    // is fixed, so test runs side by side do not collide.
    TTestDienst() {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    // A request can arrive in pieces. They are gathered per socket until the blank
                    // line that ends the header, which for a GET is the end of the request.
                    puffer[s] += s->readAll();
                    if (!puffer[s].contains("\r\n\r\n"))
                        return;
                    // Counted before the answer is sent or held back, so a test can wait for the
                    // request's arrival while its reply is still outstanding.
                    ++anfragen;
                    anfrageZeile = puffer[s].left(puffer[s].indexOf("\r\n"));
                    if (zurueckhalten)
                        wartend.append(s);
                    else
                        antworte(s);
                });
            }
        });
    }
    QUrl adresse() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())); }
    void antworte(QTcpSocket* s) {
        // Content-Length counts the bytes of the body, not its characters, so umlauts in UTF-8 do
        // not cut the reply short.
        s->write(
            "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/xml; charset=utf-8\r\n" +
            "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the written bytes are sent, so the reply is not lost.
        s->disconnectFromHost();
    }
    // Sends the held replies with the status and body set at this moment, not those of the time of
    // the request. The list is emptied afterwards so that a second call answers no socket twice.
    void gibFrei() {
        for (QTcpSocket* s : std::as_const(wartend))
            antworte(s);
        wartend.clear();
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> puffer;
    QList<QTcpSocket*> wartend;
    int anfragen = 0;
    QByteArray anfrageZeile;
    int status = 200;
    QByteArray body;
    bool zurueckhalten = false;
};

// One version in the service's reply. The defaults give a download on the service's own host, so a
// case names only what it wants to differ.
struct Eintrag {
    const char* version;
    const char* bestellseite; // nullptr: null
    const char* domain = "https://127.0.0.1/download";
    // nullptr: "Setup-<version>.exe"
    const char* datei = nullptr;
};

// Builds the reply in the order of the entries; an empty list gives a well-formed document without
// versions. The texts go in unescaped, so they must hold no & or <. The version 2.3.5 without its
// own file name gives Setup-2.3.5.exe.
QByteArray antwort(std::initializer_list<Eintrag> eintraege) {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfLmSoftwareVersionExtended "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"http://tervane.de/\">\n";
    for (const Eintrag& e : eintraege) {
        xml += "<LmSoftwareVersionExtended><SoftwareUpdateDescription>" + QByteArray(e.version) +
               "</SoftwareUpdateDescription><SoftwareUpdateGuid>{G}</SoftwareUpdateGuid><DownloadFilename>" +
               (e.datei ? QByteArray(e.datei) : "Setup-" + QByteArray(e.version) + ".exe") +
               "</DownloadFilename>";
        // A missing order page is sent as an element marked nil, not left out, so the reader has
        // to tell nil from an address.
        xml += e.bestellseite ? "<OrderUrl>" + QByteArray(e.bestellseite) + "</OrderUrl>"
                              : QByteArray("<OrderUrl xsi:nil=\"true\" />");
        xml += "<Domain>" + QByteArray(e.domain) +
               "</Domain><Sonstiges>x</Sonstiges></LmSoftwareVersionExtended>\n";
    }
    return xml + "</ArrayOfLmSoftwareVersionExtended>\n";
}

class Aktualisierung : public ::testing::Test {
protected:
    // Without a proxy the requests reach the loopback server whatever the machine is set to. The
    // settings path must be redirected before a QSettings is made, because existing objects keep
    // their old path; the user's real settings stay out of the tests.
    void SetUp() override {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    }
    // Gives an updater for the running version, 2.3.4 unless a test says otherwise. The two
    // lambdas hold the fixture's address, so the updater must not outlive the test. The 'Q' and
    // the 3 show up in the expected download links as lizenz=Q3.
    std::unique_ptr<TQuiranUpdater> updater(TVersion laufend = {2, 3, 4, 0}) {
        auto u = std::make_unique<TQuiranUpdater>(QStringLiteral("Quiran pro win"),
                                                  QStringLiteral("{6F1C-Q}"), 'Q', quint16(3), laufend);
        u->setzeTexte();
        u->SetAutoCheckFile(QDir(einstellungen.path()).filePath(QStringLiteral("TervaneUpdate.ini")));
        u->SetEndpunkt(dienst.adresse());
        // Notes the question and whether "do not ask again" was offered, then answers at once, so
        // no dialog waits for a user.
        u->frage = [this](const QString& text, bool mitNichtMehrFragen) {
            fragen.append(text);
            nichtMehrFragenAngeboten = mitNichtMehrFragen;
            return antwortAufFrage;
        };
        // The link is noted even when the opening is made to fail, so geoeffnet holds the attempts
        // and not the successes.
        u->oeffneLink = [this](const QUrl& link) {
            geoeffnet.append(link.toString());
            return oeffnenGelingt;
        };
        return u;
    }
    // Checks and waits for the reply.
    void pruefe(TQuiranUpdater& u, bool erzwungen) {
        u.Check(erzwungen);
        // Waiting runs the event loop, which the loopback server needs as well. If Check started
        // no request, the condition holds at once. A timeout marks the test as failed but lets it
        // go on.
        EXPECT_TRUE(QTest::qWaitFor([&u] { return !u.istAnfrageUnterwegs(); }, 10000));
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TQuiranTestUmgebung env;
    QTemporaryDir einstellungen;
    TTestDienst dienst;
    QStringList fragen;
    bool nichtMehrFragenAngeboten = false;
    int antwortAufFrage = mrYes;
    QStringList geoeffnet;
    bool oeffnenGelingt = true;
};

// One running version, one reply and what must come of it. The list does not own its entries;
// those of the static table below live as long as the table, but a row put together at run time
// must not be kept beyond its statement.
struct VersionsFall {
    const char* was;
    TVersion laufend;
    std::initializer_list<Eintrag> antwort;
    // Empty: nothing offered.
    const char* angeboteneVersion;
    // The exact link handed to the browser. It is built from the file name as sent, while the
    // offered version is normalised: "3" is offered as 3.0.0 but downloads Setup-3.exe.
    const char* geoeffnet;
};

// With 2.3.4 running, 2.3.5 is an update and 2.4.0 or 3.0.0 an upgrade; an update wins even when
// the reply lists the upgrade first. An upgrade opens its order page if it has one, otherwise the
// download. Links count only with https on the service's host, without another port or a user
// name. The last row's file name starts with two slashes, which in a relative address replaces the
// host. The row with 2.x.7 runs 2.0.4, because x reads as 0 and makes it 2.0.7.
const VersionsFall VERSIONS_FAELLE[] = {
    {"newest update",
     {2, 3, 4, 0},
     {{"2.3.6", nullptr}, {"2.3.5", nullptr}},
     "2.3.6",
     "https://127.0.0.1/download/Setup-2.3.6.exe?lizenz=Q3"},
    {"update before upgrade",
     {2, 3, 4, 0},
     {{"2.4.0", "https://127.0.0.1/bestellen"}, {"2.3.5", nullptr}},
     "2.3.5",
     "https://127.0.0.1/download/Setup-2.3.5.exe?lizenz=Q3"},
    {"upgrade without order page",
     {2, 3, 4, 0},
     {{"3.0.0", nullptr}},
     "3.0.0",
     "https://127.0.0.1/download/Setup-3.0.0.exe?lizenz=Q3"},
    {"upgrade with order page",
     {2, 3, 4, 0},
     {{"2.4.0", "https://127.0.0.1/bestellen?v=2.4"}},
     "2.4.0",
     "https://127.0.0.1/bestellen?v=2.4"},
    {"single number",
     {2, 3, 4, 0},
     {{"3", nullptr}},
     "3.0.0",
     "https://127.0.0.1/download/Setup-3.exe?lizenz=Q3"},
    {"minor part no number",
     {2, 0, 4, 0},
     {{"2.x.7", nullptr}},
     "2.0.7",
     "https://127.0.0.1/download/Setup-2.x.7.exe?lizenz=Q3"},
    {"nothing newer",
     {2, 3, 4, 0},
     {{"2.3.4", nullptr}, {"2.2.9", nullptr}, {"1.9.0", "https://127.0.0.1/b"}},
     "",
     ""},
    {"download on another host", {2, 3, 4, 0}, {{"2.3.5", nullptr, "https://download.example.com/"}}, "", ""},
    {"download without https", {2, 3, 4, 0}, {{"2.3.5", nullptr, "http://127.0.0.1/"}}, "", ""},
    {"download on another port", {2, 3, 4, 0}, {{"2.3.5", nullptr, "https://127.0.0.1:8443/"}}, "", ""},
    {"download with user", {2, 3, 4, 0}, {{"2.3.5", nullptr, "https://x@127.0.0.1/"}}, "", ""},
    {"order page elsewhere", {2, 3, 4, 0}, {{"2.4.0", "https://shop.example.com/"}}, "", ""},
    {"order page without https", {2, 3, 4, 0}, {{"2.4.0", "http://127.0.0.1/bestellen"}}, "", ""},
    {"domain with a path",
     {2, 3, 4, 0},
     {{"2.3.5", nullptr, "https://127.0.0.1/d/e"}},
     "2.3.5",
     "https://127.0.0.1/d/e/Setup-2.3.5.exe?lizenz=Q3"},
    {"a file name that leaves the host",
     {2, 3, 4, 0},
     {{"2.3.5", nullptr, "https://127.0.0.1/", "//download.example.com/Setup.exe"}},
     "",
     ""},
};

TEST_F(Aktualisierung, TheNewestVersionIsOfferedAndOnlyOnTheServicesHost) {
    for (const VersionsFall& f : VERSIONS_FAELLE) {
        // Records of the row before would spoil the count of exactly one question below.
        fragen.clear();
        geoeffnet.clear();
        env.dialoge->aufrufe.clear();
        dienst.body = antwort(f.antwort);
        // The running version is fixed when the updater is built, so each row needs its own.
        auto u = updater(f.laufend);
        pruefe(*u, false);
        const QString version = QString::fromUtf8(f.angeboteneVersion);
        if (version.isEmpty()) {
            EXPECT_TRUE(fragen.isEmpty()) << f.was;
            EXPECT_TRUE(geoeffnet.isEmpty()) << f.was;
            // Not forced: finding nothing is not reported.
            EXPECT_TRUE(env.dialoge->aufrufe.isEmpty()) << f.was;
            continue;
        }
        // Stops the test here, because the next check reads the first element.
        ASSERT_EQ(fragen.size(), 1) << f.was;
        EXPECT_TRUE(fragen[0].contains(QStringLiteral("Installierte Version: %1\r\nVerfügbare Version: %2")
                                           .arg(versionText(f.laufend), version)))
            << f.was << fragen[0].toStdString();
        EXPECT_TRUE(nichtMehrFragenAngeboten) << f.was;
        EXPECT_EQ(geoeffnet, QStringList{QString::fromUtf8(f.geoeffnet)}) << f.was;
    }
}

// Goes through both kinds of offer with one updater: an unforced check that finds an update and
// opens its page, then a forced one that finds an upgrade whose page cannot be opened.
TEST_F(Aktualisierung, TheOffersTextsAndWhatYesDoes) {
    dienst.body = antwort({{"2.3.5", nullptr}});
    auto u = updater();
    pruefe(*u, false);
    // The braces of the GUID must be percent-encoded: {6F1C-Q} becomes %7B6F1C-Q%7D.
    EXPECT_EQ(
        dienst.anfrageZeile,
        "GET /tvLicenseManager/TvLicenseManagerWebService.asmx/Software?softwareGuid=%7B6F1C-Q%7D HTTP/1.1");
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0],
              QStringLiteral("Für Ihre Programmversion von Quiran pro win liegt eine neue Version vor.\r\n"
                             "Installierte Version: 2.3.4\r\nVerfügbare Version: 2.3.5\r\n\r\n"
                             "Möchten Sie das kostenfreie Update auf die neue Version nun durchführen?"));
    // Nothing is downloaded: the page opened and the user told so.
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe[0],
              qMakePair(QStringLiteral("information"),
                        QStringLiteral(
                            "Die Seite der Aktualisierung von Quiran pro win wurde in Ihrem Browser "
                            "geöffnet. Bitte laden Sie das Update dort herunter und installieren Sie es.")));

    fragen.clear();
    env.dialoge->aufrufe.clear();
    dienst.body = antwort({{"2.4.0", "https://127.0.0.1/bestellen"}});
    // From here the opener reports failure, so the answer yes must end in an error that names the
    // address.
    oeffnenGelingt = false;
    pruefe(*u, true);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_TRUE(
        fragen[0].endsWith(QStringLiteral("\r\n\r\nMöchten Sie nun weitere Informationen über die neue "
                                          "Version abrufen?")));
    // A forced check offers no "do not ask again".
    EXPECT_FALSE(nichtMehrFragenAngeboten);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(
        env.dialoge->aufrufe[0],
        qMakePair(QStringLiteral("fehler"),
                  QStringLiteral("Fehler beim Öffnen der Upgrade-Webseite: https://127.0.0.1/bestellen")));
}

// Two switches are kept apart: "do not ask again" for an update turns off the automatic check, for
// an upgrade only the offering of upgrades. The steps build on each other, since one updater
// carries its switches through the whole test.
TEST_F(Aktualisierung, TheAnswersAreRememberedInTheSettingsFile) {
    dienst.body = antwort({{"2.3.5", nullptr}});
    auto u = updater();
    EXPECT_TRUE(u->GetAutoCheck());
    EXPECT_TRUE(u->GetAutoCheckUpgrade());
    antwortAufFrage = mrIgnore;
    pruefe(*u, false);
    EXPECT_FALSE(u->GetAutoCheck());
    EXPECT_TRUE(geoeffnet.isEmpty());

    // Without the automatic check the service is not asked at all, unless the check is forced.
    const int vorher = dienst.anfragen;
    // Check is called directly because the point is that no request is under way right after it.
    // The count below then shows that of this check and the forced one only the forced one reached
    // the service.
    u->Check(false);
    EXPECT_FALSE(u->istAnfrageUnterwegs());
    antwortAufFrage = mrYes;
    pruefe(*u, true);
    EXPECT_EQ(dienst.anfragen, vorher + 1);
    // The forced check answered with yes has turned the automatic one on again; the unforced
    // checks below need that.
    EXPECT_TRUE(u->GetAutoCheck());

    // Declining upgrades for good still leaves updates offered.
    dienst.body = antwort({{"2.4.0", "https://127.0.0.1/bestellen"}});
    antwortAufFrage = mrIgnore;
    pruefe(*u, false);
    EXPECT_FALSE(u->GetAutoCheckUpgrade());
    fragen.clear();
    pruefe(*u, false);
    EXPECT_TRUE(fragen.isEmpty());
    // Later changes nothing.
    antwortAufFrage = mrNo;
    // The upgrade is listed first but has been declined for good, so the single question can only
    // concern 2.3.9. The answer no leaves both switches as they were.
    dienst.body = antwort({{"2.4.0", "https://127.0.0.1/bestellen"}, {"2.3.9", nullptr}});
    pruefe(*u, false);
    EXPECT_EQ(fragen.size(), 1);
    EXPECT_TRUE(u->GetAutoCheck());
    EXPECT_FALSE(u->GetAutoCheckUpgrade());
}

// Each kind of failure is checked unforced and then forced. The dialogs are not cleared in
// between, since the first check must leave none. The reply with status 500 carries a usable list,
// so the status alone must make it fail; with 200 the unreadable body must.
TEST_F(Aktualisierung, FailuresAreReportedOnlyWhenTheCheckWasAskedFor) {
    auto u = updater();
    struct Fall {
        int status;
        QByteArray body;
    };
    for (const Fall& f : {Fall{500, antwort({{"2.3.5", nullptr}})}, Fall{200, "kein XML"}, Fall{404, ""}}) {
        dienst.status = f.status;
        dienst.body = f.body;
        env.dialoge->aufrufe.clear();
        pruefe(*u, false);
        EXPECT_TRUE(env.dialoge->aufrufe.isEmpty()) << f.status;
        pruefe(*u, true);
        ASSERT_EQ(env.dialoge->aufrufe.size(), 1) << f.status;
        EXPECT_EQ(env.dialoge->aufrufe[0].first, QStringLiteral("fehler"));
        EXPECT_TRUE(env.dialoge->aufrufe[0].second.startsWith(
            QStringLiteral("Beim Aktualisierungsvorgang ist ein Fehler aufgetreten.\r\n\r\n")));
        EXPECT_TRUE(fragen.isEmpty());
    }
    // A well-formed reply without versions is no failure: the forced check answers with
    // information instead of an error.
    dienst.status = 200;
    dienst.body = antwort({});
    env.dialoge->aufrufe.clear();
    pruefe(*u, true);
    ASSERT_EQ(env.dialoge->aufrufe.size(), 1);
    EXPECT_EQ(env.dialoge->aufrufe[0], qMakePair(QStringLiteral("information"),
                                                 QStringLiteral("Für Ihre Version wurde keine Aktualisierung "
                                                                "gefunden.")));
}

// An empty address, another scheme and a relative address all count as no service. An unforced
// check then stays silent, a forced one gives one message, and neither starts a request.
TEST_F(Aktualisierung, WithoutAConfiguredServiceNothingIsAsked) {
    auto u = updater();
    // Must come before the setting is written further down, while the redirected settings folder
    // names no service.
    EXPECT_EQ(TTervaneUpdater::endpunktAusEinstellungen(), QUrl());
    for (const QUrl& adresse :
         {QUrl(), QUrl(QStringLiteral("ftp://127.0.0.1/")), QUrl(QStringLiteral("/pfad"))}) {
        u->SetEndpunkt(adresse);
        env.dialoge->aufrufe.clear();
        u->Check(false);
        EXPECT_FALSE(u->istAnfrageUnterwegs());
        EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
        u->Check(true);
        EXPECT_FALSE(u->istAnfrageUnterwegs());
        EXPECT_EQ(env.dialoge->aufrufe.size(), 1);
    }
    EXPECT_EQ(dienst.anfragen, 0);

    // The program's settings file names the service.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"),
                QStringLiteral("Quiran pro"));
    s.setValue(QStringLiteral("Aktualisierung/Dienst"), dienst.adresse().toString());
    s.sync();
    EXPECT_EQ(TTervaneUpdater::endpunktAusEinstellungen(), dienst.adresse());
    dienst.body = antwort({{"2.3.5", nullptr}});
    // Built without SetEndpunkt, so the address can only come from the settings file. Its
    // oeffneLink is not replaced, which is why the question is answered with no: a yes would go to
    // the updater's own opener.
    auto v = std::make_unique<TQuiranUpdater>(QStringLiteral("Quiran pro win"), QStringLiteral("{K}"), 'Q',
                                              quint16(3), TVersion{2, 3, 4, 0});
    v->SetAutoCheckFile(QDir(einstellungen.path()).filePath(QStringLiteral("TervaneUpdate.ini")));
    v->frage = [this](const QString& text, bool) {
        fragen.append(text);
        return mrNo;
    };
    pruefe(*v, false);
    EXPECT_EQ(dienst.anfragen, 1);
    EXPECT_EQ(fragen.size(), 1);
}

// The order makes the case: the request must have arrived before the updater is destroyed, and the
// reply is released only afterwards. Destroying it earlier might mean that no reply is outstanding
// at all.
TEST_F(Aktualisierung, AReplyAfterShutDownReachesNobody) {
    dienst.body = antwort({{"2.3.5", nullptr}});
    dienst.zurueckhalten = true;
    auto u = updater();
    u->Check(false);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dienst.anfragen == 1; }, 10000));
    u.reset();
    dienst.gibFrei();
    // That nothing happens cannot be waited for, so the event loop runs for a short while in which
    // a stray reply would show up.
    QTest::qWait(200);
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_TRUE(env.dialoge->aufrufe.isEmpty());
}

// Up to three parts are read, and a part that is no usable number becomes zero without spoiling
// the others: "2.x.7" gives 2.0.7 and "-1.2" gives 0.2. Blanks around a part are ignored, a fourth
// part is dropped, and 70000 becomes 0 where a wrap to 16 bits would give 4464.
TEST(Versionstext, PartsThatAreNoNumbersCountAsZero) {
    struct Fall {
        const char* text;
        TVersion erwartet;
    };
    for (const Fall& f :
         {Fall{"2.3.6", {2, 3, 6, 0}}, Fall{"3", {3, 0, 0, 0}}, Fall{"2.x.7", {2, 0, 7, 0}},
          Fall{" 4 . 1 ", {4, 1, 0, 0}}, Fall{"1.2.3.4", {1, 2, 3, 0}}, Fall{"70000.1", {0, 1, 0, 0}},
          Fall{"-1.2", {0, 2, 0, 0}}, Fall{"", {0, 0, 0, 0}}}) {
        const TVersion v = leseVersionText(QString::fromUtf8(f.text));
        EXPECT_EQ(versionText(v), versionText(f.erwartet)) << f.text;
        // Compared by itself, because the text of {2, 3, 4, 0} is 2.3.4 and shows no fourth part.
        EXPECT_EQ(v.Build, 0) << f.text;
    }
}

} // namespace
