#include "foundation/QuiranNetz.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

namespace {

using TModulEinstieg = const TNetzModul* (*)();

// Stands in for a request that could not start: the failure comes from the event loop like an answer.
class TNetzFehlschlag : public TNetzVorgang {
public:
    TNetzFehlschlag(const QString& fehler, std::function<void(const TNetzAntwort&)> fertig) {
        TNetzAntwort antwort;
        antwort.fehlerText = fehler;
        QTimer::singleShot(0, &waechter, [this, antwort, fertig = std::move(fertig)] {
            if (!gegeben) {
                // Set before the call, so laeuft() is already false inside the receiver.
                gegeben = true;
                // The receiver may end this stand-in while it reads the failure: nothing of it is used after.
                const auto melde = fertig;
                const TNetzAntwort a = antwort;
                melde(a);
            }
        });
    }
    bool laeuft() const override { return !gegeben; }

private:
    QObject waechter;
    bool gegeben = false;
};

} // namespace

QString netzModulDatei(const QString& programmOrdner) {
    return programmOrdner + QLatin1String("/../lib/quiran/libquiran-netz.so");
}

const TNetzModul* ladeNetzModul(const QString& datei, QString* fehler) {
    // A loaded module stays for the run, held here: answers and requests under way live in its code.
    static auto* const geladen = new std::vector<std::unique_ptr<QLibrary>>;
    static std::mutex sperre;
    auto* bibliothek = new QLibrary(datei);
    // resolve() loads the library itself, so a missing file and a missing symbol both end as a
    // null entry point.
    const auto einstieg = reinterpret_cast<TModulEinstieg>(bibliothek->resolve("quiranNetzModul"));
    const TNetzModul* modul = einstieg ? einstieg() : nullptr;
    if (!modul || !modul->abruf || !modul->starten) {
        if (fehler)
            *fehler = QStringLiteral("Netzwerkmodul %1 kann nicht geladen werden: %2")
                          .arg(datei, bibliothek->errorString());
        // Deleting a QLibrary does not unload it.
        bibliothek->unload();
        delete bibliothek;
        return nullptr;
    }
    // Guards only the list: direct callers may load from several threads, outside netzModul's
    // call_once.
    const std::lock_guard lock(sperre);
    geladen->emplace_back(bibliothek);
    return modul;
}

const TNetzModul* netzModul(QString* fehler) {
    static std::once_flag einmal;
    static const TNetzModul* modul = nullptr;
    static QString ladeFehler;
    // A failed load is not repeated; later calls get null and the text kept in ladeFehler.
    std::call_once(einmal, [] {
        modul = ladeNetzModul(netzModulDatei(QCoreApplication::applicationDirPath()), &ladeFehler);
    });
    if (!modul && fehler)
        *fehler = ladeFehler;
    return modul;
}

TNetzAntwort netzAbruf(const TNetzAnfrage& anfrage, bool ohneEingaben) {
    QString fehler;
    if (const TNetzModul* modul = netzModul(&fehler))
        return modul->abruf(anfrage, ohneEingaben);
    TNetzAntwort antwort;
    antwort.fehlerText = fehler;
    return antwort;
}

std::unique_ptr<TNetzVorgang> netzStarten(const TNetzAnfrage& anfrage,
                                          std::function<void(const TNetzAntwort&)> fertig) {
    QString fehler;
    if (const TNetzModul* modul = netzModul(&fehler))
        return std::unique_ptr<TNetzVorgang>(modul->starten(anfrage, std::move(fertig)));
    return std::make_unique<TNetzFehlschlag>(fehler, std::move(fertig));
}
