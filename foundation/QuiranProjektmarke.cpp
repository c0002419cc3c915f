#include "foundation/QuiranProjektmarke.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranOrdner.h"
#include "foundation/QuiranProjektordner.h"
#include "foundation/QuiranSperrdatei.h"
#include "foundation/QuiranTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <cerrno>
#include <optional>
#include <utility>

namespace {

// Often enough that a third program opening meanwhile rarely finds the project unmarked, and cheap: a
// try is a few calls on one file.
constexpr int WARTETAKT_MS = 500;

std::function<void(const QString&)>& vorDemNehmen() {
    static std::function<void(const QString&)> haken;
    return haken;
}

// What stands at a mark's place instead of a plain file, as the cause the question names.
QString keineMarkendatei(t_Eintragsart art) {
    switch (art) {
    case t_Eintragsart::VERKNUEPFUNG:
        return systemfehlerText(ELOOP);
    case t_Eintragsart::ORDNER:
        return systemfehlerText(EISDIR);
    default:
        return getLocalizedText(11663, QStringLiteral("An dieser Stelle steht keine Datei, sondern eine "
                                                      "Pipe, ein Gerät oder ein Socket."));
    }
}

} // namespace

TProjektmarke::TProjektmarke() = default;

TProjektmarke::~TProjektmarke() = default;

void TProjektmarke::setzeVorDemNehmen(std::function<void(const QString&)> haken) {
    vorDemNehmen() = std::move(haken);
}

bool TProjektmarke::haelt() const {
    return offen && offen->haelt();
}

void TProjektmarke::gibFrei() {
    warten.reset();
    offen.reset();
}

void TProjektmarke::verwirfVorgemerkte() {
    vorgemerkt.reset();
}

void TProjektmarke::versucheWieder() {
    if (!offen || offen->haelt()) {
        warten.reset();
        return;
    }
    // Only a holder that still holds the mark keeps this program waiting; where no mark can be made any
    // more, the project stays unmarked.
    if (offen->versuche() != t_Sperrversuch::BELEGT)
        warten.reset();
}

void TProjektmarke::markiere(const QString& ordner) {
    std::unique_ptr<TSperrdatei> vorher = std::move(vorgemerkt);
    // Marked in the folder as it is now, never through a link put in its place.
    const TOrdner projektordner = TOrdner::oeffneOhneVerknuepfung(ordner);
    if (offen && offen->liegtIn(projektordner.handle())) {
        if (!offen->haelt()) {
            versucheWieder();
            return;
        }
        // A mark removed by hand, or by another program that took it for stale, is made anew.
        if (offen->stehtNoch())
            return;
    }
    gibFrei();
    if (!projektordner.offen())
        return;
    std::unique_ptr<TSperrdatei> neu =
        vorher && vorher->liegtIn(projektordner.handle())
            ? std::move(vorher)
            : std::make_unique<TSperrdatei>(projektordner.handle(), PROJEKT_OFFEN_DATEI);
    const t_Sperrversuch versuch = neu->versuche();
    // Where no file can be made there, the project is open here unmarked.
    if (versuch == t_Sperrversuch::UNMOEGLICH)
        return;
    offen = std::move(neu);
    // Another program holds it: this one takes it once that one gives it up, so that a program opening
    // the project then is warned of this one. Without an event loop (a tool run) the next save tries.
    if (versuch == t_Sperrversuch::BELEGT && QCoreApplication::instance()) {
        warten = std::make_unique<QTimer>();
        warten->setInterval(WARTETAKT_MS);
        QObject::connect(warten.get(), &QTimer::timeout, [this] { versucheWieder(); });
        warten->start();
    }
}

bool TProjektmarke::vorDemOeffnen(const QString& ordner, const QString& offenBleibt) {
    vorgemerkt.reset();
    if (ordner.isEmpty())
        return true;
    // Looked at and marked in the folder as it is opened now: a link put in its place receives nothing,
    // and the load that follows refuses it by itself.
    const TOrdner projektordner = TOrdner::oeffneOhneVerknuepfung(ordner);
    if (!projektordner.offen())
        return true;
    // This program's own mark: the project is open here already.
    if (haelt() && offen->liegtIn(projektordner.handle()))
        return true;
    const QString name = QDir(ordner).dirName();
    const QString sperre = QDir(ordner).filePath(PROJEKT_OFFEN_DATEI);
    const QString anzeige = QDir::toNativeSeparators(sperre);
    auto marke = std::make_unique<TSperrdatei>(projektordner.handle(), PROJEKT_OFFEN_DATEI);
    const auto abgelehnt = [&](const QString& ursache) {
        zeigeFehler(setzePlatzhalterEin(getLocalizedText(11664, QStringLiteral("Die Markierung <D> des "
                                                                               "Projekts <N> ließ sich "
                                                                               "nicht übernehmen: <U> "
                                                                               "Das Projekt wurde nicht "
                                                                               "geöffnet.")),
                                        {{QStringLiteral("<D>"), anzeige},
                                         {QStringLiteral("<N>"), name},
                                         {QStringLiteral("<U>"), ursache}}) +
                    QStringLiteral("\r\n\r\n") + offenBleibt);
        return false;
    };
    // A mark that is no plain file would leave the project open unmarked, and the next program unwarned.
    if (const t_Eintragsart art = projektordner.art(PROJEKT_OFFEN_DATEI);
        art != t_Eintragsart::KEINER && art != t_Eintragsart::DATEI) {
        const QString frage =
            setzePlatzhalterEin(
                getLocalizedText(11662,
                                 QStringLiteral("Das Projekt <N> wird in seinem Ordner mit der Datei <D> als "
                                                "geöffnet markiert, damit andere Programme davor warnen. An "
                                                "ihrer Stelle steht aber keine Datei: <U>")),
                {{QStringLiteral("<N>"), name},
                 {QStringLiteral("<D>"), anzeige},
                 {QStringLiteral("<U>"), keineMarkendatei(art)}}) +
            QStringLiteral("\r\n\r\n") +
            getLocalizedText(11665, QStringLiteral("Mit „Ja“ setzt das Programm seine Markierung an diese "
                                                   "Stelle (einen Ordner nur, wenn er leer ist; das Ziel "
                                                   "einer Verknüpfung bleibt unberührt) und öffnet das "
                                                   "Projekt. Mit „Nein“ wird es nicht geöffnet.")) +
            u' ' + offenBleibt;
        if (zeigeWarnung(frage, true) != mrYes)
            return false;
        if (!marke->uebernimm())
            return abgelehnt(marke->fehler() == ENOTEMPTY
                                 ? getLocalizedText(11666, QStringLiteral("Der Ordner ist nicht leer; das "
                                                                          "Programm löscht nichts, was "
                                                                          "darin liegt."))
                                 : systemfehlerText(marke->fehler()));
        vorgemerkt = std::move(marke);
        return true;
    }
    if (vorDemNehmen())
        vorDemNehmen()(ordner);
    // Taken before anything is asked: of two programs opening the project at once, one holds it and the
    // other asks. A holder that gives it up between the two looks leaves it to the next attempt.
    std::optional<t_Sperrhalter> halter;
    t_Sperrversuch versuch = t_Sperrversuch::BELEGT;
    for (int runde = 0; runde < 3 && !halter; ++runde) {
        versuch = marke->versuche();
        if (versuch == t_Sperrversuch::GEHALTEN) {
            vorgemerkt = std::move(marke);
            return true;
        }
        halter = TSperrdatei::gehaltenVon(projektordner.handle(), PROJEKT_OFFEN_DATEI);
        // Where this program can make no mark (a folder it may not write, a full disk), the one that
        // stands there is what tells.
        if (versuch == t_Sperrversuch::UNMOEGLICH)
            break;
    }
    // No holder, or taken and given up over and over by others: opened unmarked, as where no mark can be
    // made.
    if (!halter)
        return true;
    // Whether a program of another machine still runs cannot be told: the user who says it does not takes
    // its mark over, so that the question does not come back with every opening. Where this program can
    // make no mark, Yes only opens.
    const bool uebernehmen = halter->andereMaschine && versuch != t_Sperrversuch::UNMOEGLICH;
    QString text = getLocalizedText(
                       11491, QStringLiteral("Das Projekt <N> ist schon in einem anderen Programm geöffnet."))
                       .replace(QLatin1String("<N>"), name) +
                   QStringLiteral("\r\n") + sperrhalterText(sperre) + QStringLiteral("\r\n\r\n") +
                   getLocalizedText(
                       11493, QStringLiteral("Öffnen Sie es hier ebenfalls, warnt jedes der beiden Programme "
                                             "vor dem Speichern, wenn das andere inzwischen gespeichert hat. "
                                             "Wollen Sie es trotzdem öffnen? Mit „Nein“ wird es nicht "
                                             "geöffnet."))
                       .replace(QLatin1String("<N>"), name);
    if (uebernehmen)
        text += u' ' + getLocalizedText(11661, QStringLiteral("Mit „Ja“ übernimmt dieses Programm die "
                                                              "Markierung: Wer das Projekt danach öffnet, "
                                                              "wird vor diesem Programm gewarnt, nicht "
                                                              "mehr vor dem auf <R>."))
                           .replace(QLatin1String("<R>"), halter->rechner);
    text += u' ' + offenBleibt;
    if (zeigeWarnung(text, true) != mrYes)
        return false;
    if (uebernehmen && !marke->uebernimm())
        return abgelehnt(systemfehlerText(marke->fehler()));
    // Not yet held beside a holder of this machine: the opened project waits for it.
    vorgemerkt = std::move(marke);
    return true;
}
