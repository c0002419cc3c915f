#pragma once

// Requests over the network. The network library, with the encryption and authentication libraries it
// pulls in, is loaded with the first request from a module of the program ("libquiran-netz.so" in
// <program folder>/../lib/quiran), not at every start: most runs make no request at all.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

struct TNetzAnfrage {
    QUrl adresse;
    int zeitlimitMs = 0;              // no data for this long ends the request; 0: no limit
    int fristMs = 0;                  // the whole request ends after this long; 0: no deadline
    QString benutzerKennung;          // User-Agent; empty: Qt's own
    bool immerAusDemNetz = false;     // never answered from a cache
    bool nurGleicherUrsprung = false; // redirects only within the same scheme, host and port
    bool systemProxy = false;         // through the proxy the system's settings name
    qint64 hoechstensBytes = -1;      // more than this received ends the request; -1: no limit
};

struct TNetzAntwort {
    bool fehler = true; // the request failed: network error, ended early, no network module
    QString fehlerText; // what went wrong, when fehler
    int httpStatus = 0; // the HTTP status; 0 when there is none
    QString inhaltsTyp; // the Content-Type header
    QByteArray daten;   // the body as far as it arrived
};

// A request under way on the thread that started it. Destroying it ends the request; its answer is
// then not given any more.
class TNetzVorgang {
public:
    virtual ~TNetzVorgang() = default;
    // False once the answer has been given or the request could not start.
    virtual bool laeuft() const = 0;
};

// Waits for the answer in a local event loop, with user input held back when ohneEingaben.
TNetzAntwort netzAbruf(const TNetzAnfrage& anfrage, bool ohneEingaben = false);
// Starts the request; fertig gets the answer from this thread's event loop, once. When the network
// module cannot be loaded, fertig gets the failure from the event loop all the same.
std::unique_ptr<TNetzVorgang> netzStarten(const TNetzAnfrage& anfrage,
                                          std::function<void(const TNetzAntwort&)> fertig);

// What the module gives: its two entry points. The module and the program are built together.
struct TNetzModul {
    TNetzAntwort (*abruf)(const TNetzAnfrage& anfrage, bool ohneEingaben);
    TNetzVorgang* (*starten)(const TNetzAnfrage& anfrage, std::function<void(const TNetzAntwort&)> fertig);
};

// The module of the running program, loaded on the first call; null with fehler set when it cannot be.
const TNetzModul* netzModul(QString* fehler = nullptr);
// Loads the module file datei; null with fehler set when it cannot be loaded or is no network module.
const TNetzModul* ladeNetzModul(const QString& datei, QString* fehler);
// The module file of the program in programmOrdner.
QString netzModulDatei(const QString& programmOrdner);
