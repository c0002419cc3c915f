/*
 * Passes message boxes and console lines from domain code to whatever has been installed, and
 * keeps the state that decides whether boxes may still appear. The free functions look at the end
 * flag first, then at the installed service, and fall back on the silent one. The same state
 * counts open close questions: work handed in meanwhile waits in a list until the last question is
 * gone, and is dropped if the program ends.
 */
#include "foundation/QuiranDialogService.h"

#include "foundation/QuiranProgrammende.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>

#include <utility>

namespace {

// The state of the program's end; the GUI thread's alone.
struct t_Programmende {
    // Raised by the TSchliessfrage constructor and lowered by the destructor: with two nested, the
    // inner one's end takes 2 to 1 and the work goes on waiting until 0.
    int fragen = 0;
    bool endet = false;
    QList<std::function<void()>> wartend;
};

t_Programmende& programmende() {
    static t_Programmende p;
    return p;
}

std::unique_ptr<TQuiranDialogService>& installierterDienst() {
    static std::unique_ptr<TQuiranDialogService> dienst;
    return dienst;
}

TQuiranStillerDialogService& stillerDienst() {
    static TQuiranStillerDialogService dienst;
    return dienst;
}

KonsolenSchreiber& konsolenSchreiber() {
    static KonsolenSchreiber schreiber;
    return schreiber;
}

} // namespace

int TQuiranStillerDialogService::zeigeFehler(const QString&) {
    return mrOk;
}
int TQuiranStillerDialogService::zeigeWarnung(const QString&, bool) {
    return mrCancel;
}
int TQuiranStillerDialogService::zeigeInformation(const QString&) {
    return mrOk;
}
int TQuiranStillerDialogService::zeigeBestaetigung(const QString&, bool) {
    return mrCancel;
}

void setDialogService(std::unique_ptr<TQuiranDialogService> service) {
    // The previous service is destroyed here, so a reference obtained from dialogService() must
    // not be used past this call.
    installierterDienst() = std::move(service);
}

TQuiranDialogService& dialogService() {
    if (auto& d = installierterDienst())
        return *d;
    return stillerDienst();
}

// A program that ends shows nothing more: what still reaches a box then is answered as by a closed one.
int zeigeFehler(const QString& text) {
    return programmEndet() ? mrOk : dialogService().zeigeFehler(text);
}
int zeigeWarnung(const QString& text, bool neinZuerst) {
    return programmEndet() ? mrCancel : dialogService().zeigeWarnung(text, neinZuerst);
}
int zeigeInformation(const QString& text) {
    return programmEndet() ? mrOk : dialogService().zeigeInformation(text);
}
int zeigeBestaetigung(const QString& text, bool neinZuerst) {
    return programmEndet() ? mrCancel : dialogService().zeigeBestaetigung(text, neinZuerst);
}

TSchliessfrage::TSchliessfrage() {
    ++programmende().fragen;
}

TSchliessfrage::~TSchliessfrage() {
    t_Programmende& p = programmende();
    if (--p.fragen > 0)
        return;
    // The list is emptied even when the program ends, so nothing is left over for a later
    // question.
    const QList<std::function<void()>> wartend = std::exchange(p.wartend, {});
    if (p.endet)
        return;
    // Not inside the close's own handler, which the window is still in.
    for (const std::function<void()>& f : wartend)
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, f, Qt::QueuedConnection);
}

void TSchliessfrage::endeProgramm() {
    setProgrammEndet(true);
}

bool TSchliessfrage::offen() {
    return programmende().fragen > 0;
}

bool programmEndet() {
    return programmende().endet;
}

void setProgrammEndet(bool endet) {
    t_Programmende& p = programmende();
    p.endet = endet;
    // Waiting work is lost for good; setting the flag back to false does not bring it back.
    if (endet)
        p.wartend.clear();
}

void nachDerSchliessfrage(std::function<void()> f) {
    t_Programmende& p = programmende();
    if (p.endet)
        return;
    if (p.fragen > 0) {
        p.wartend.append(std::move(f));
        return;
    }
    // With no question open, f has run before this call returns; otherwise it runs later from the
    // event loop.
    f();
}

void setKonsolenSchreiber(KonsolenSchreiber schreiber) {
    konsolenSchreiber() = std::move(schreiber);
}

void writelnKonsole(const QString& text, bool rechterBereich) {
    // An empty std::function would throw when called, hence the test.
    if (const auto& s = konsolenSchreiber())
        s(text, rechterBereich);
}
