#include "foundation/QuiranDialogService.h"

namespace {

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
    installierterDienst() = std::move(service);
}

TQuiranDialogService& dialogService() {
    if (auto& d = installierterDienst())
        return *d;
    return stillerDienst();
}

int zeigeFehler(const QString& text) {
    return dialogService().zeigeFehler(text);
}
int zeigeWarnung(const QString& text, bool neinZuerst) {
    return dialogService().zeigeWarnung(text, neinZuerst);
}
int zeigeInformation(const QString& text) {
    return dialogService().zeigeInformation(text);
}
int zeigeBestaetigung(const QString& text, bool neinZuerst) {
    return dialogService().zeigeBestaetigung(text, neinZuerst);
}

void setKonsolenSchreiber(KonsolenSchreiber schreiber) {
    konsolenSchreiber() = std::move(schreiber);
}

void writelnKonsole(const QString& text, bool rechterBereich) {
    if (const auto& s = konsolenSchreiber())
        s(text, rechterBereich);
}
