// The program's network module: the requests of QuiranNetz.h on Qt's network library. Loaded at run
// time with the first request, so that the program starts without the network library.

#include "foundation/QuiranNetz.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>

namespace {

class TSystemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

QNetworkRequest anfrageFuer(const TNetzAnfrage& a) {
    QNetworkRequest r(a.adresse);
    if (a.zeitlimitMs > 0)
        r.setTransferTimeout(a.zeitlimitMs);
    if (!a.benutzerKennung.isEmpty())
        r.setHeader(QNetworkRequest::UserAgentHeader, a.benutzerKennung);
    if (a.immerAusDemNetz)
        r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (a.nurGleicherUrsprung)
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return r;
}

// Sends the request and ends it at the deadline or when too much arrives; the timer lives as long as
// the reply.
QNetworkReply* sende(QNetworkAccessManager& zugang, const TNetzAnfrage& a) {
    if (a.systemProxy)
        zugang.setProxyFactory(new TSystemProxy);
    QNetworkReply* antwort = zugang.get(anfrageFuer(a));
    if (a.fristMs > 0) {
        auto* frist = new QTimer(antwort);
        frist->setSingleShot(true);
        QObject::connect(frist, &QTimer::timeout, antwort, &QNetworkReply::abort);
        frist->start(a.fristMs);
    }
    if (a.hoechstensBytes >= 0) {
        const qint64 hoechstens = a.hoechstensBytes;
        QObject::connect(antwort, &QNetworkReply::downloadProgress, antwort,
                         [antwort, hoechstens](qint64 empfangen, qint64) {
                             if (empfangen > hoechstens)
                                 antwort->abort();
                         });
    }
    return antwort;
}

TNetzAntwort antwortAus(QNetworkReply& r) {
    TNetzAntwort a;
    a.fehler = r.error() != QNetworkReply::NoError;
    if (a.fehler)
        a.fehlerText = r.errorString();
    const QVariant status = r.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    a.httpStatus = status.isValid() ? status.toInt() : 0;
    a.inhaltsTyp = r.header(QNetworkRequest::ContentTypeHeader).toString();
    a.daten = r.readAll();
    return a;
}

TNetzAntwort abruf(const TNetzAnfrage& anfrage, bool ohneEingaben) {
    QNetworkAccessManager zugang;
    std::unique_ptr<QNetworkReply> antwort(sende(zugang, anfrage));
    if (!antwort->isFinished()) {
        QEventLoop schleife;
        QObject::connect(antwort.get(), &QNetworkReply::finished, &schleife, &QEventLoop::quit);
        schleife.exec(ohneEingaben ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    }
    return antwortAus(*antwort);
}

class TVorgang : public TNetzVorgang {
public:
    TVorgang(const TNetzAnfrage& anfrage, std::function<void(const TNetzAntwort&)> f)
        : zugang(new QNetworkAccessManager), fertig(std::move(f)) {
        antwort = sende(*zugang, anfrage);
        QObject::connect(antwort, &QNetworkReply::finished, zugang, [this] { beendet(); });
    }
    ~TVorgang() override {
        // The reply may be in the middle of its own signal: it and its manager go from the event loop.
        QObject::disconnect(antwort, nullptr, zugang, nullptr);
        if (!antwort->isFinished())
            antwort->abort();
        zugang->deleteLater();
    }
    bool laeuft() const override { return !gegeben; }

private:
    void beendet() {
        if (gegeben)
            return;
        gegeben = true;
        const TNetzAntwort a = antwortAus(*antwort);
        // The receiver may end this request while it reads the answer: nothing of it is used after.
        const auto melde = fertig;
        melde(a);
    }

    QNetworkAccessManager* zugang;
    QNetworkReply* antwort = nullptr;
    std::function<void(const TNetzAntwort&)> fertig;
    bool gegeben = false;
};

TNetzVorgang* starten(const TNetzAnfrage& anfrage, std::function<void(const TNetzAntwort&)> fertig) {
    return new TVorgang(anfrage, std::move(fertig));
}

const TNetzModul MODUL{&abruf, &starten};

} // namespace

extern "C" Q_DECL_EXPORT const TNetzModul* quiranNetzModul() {
    return &MODUL;
}
