#pragma once

// Domain code asks the user only through this service. The program installs a Qt implementation at
// start-up; tests install a scripted one, so that no test ever waits on a modal box.

#include <QString>

#include <functional>
#include <memory>

// Modal results as the callers compare them.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

class TQuiranDialogService {
public:
    virtual ~TQuiranDialogService() = default;

    // Error box with one OK button; the result is ignored by every caller.
    virtual int zeigeFehler(const QString& text) = 0;
    // Yes/No question titled "Warnung"; with neinZuerst the No button has the focus first.
    virtual int zeigeWarnung(const QString& text, bool neinZuerst) = 0;
    // Information box with one OK button.
    virtual int zeigeInformation(const QString& text) = 0;
    // Yes/No question titled "Bestätigung".
    virtual int zeigeBestaetigung(const QString& text, bool neinZuerst) = 0;
};

// Without an installed service nothing is shown: messages give OK and questions Cancel, which every
// caller treats as "no".
class TQuiranStillerDialogService : public TQuiranDialogService {
public:
    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;
};

// Installs a service (nullptr restores the silent one) and returns the one in force.
void setDialogService(std::unique_ptr<TQuiranDialogService> service);
TQuiranDialogService& dialogService();

// The dialogs of the shell, as domain code calls them.
int zeigeFehler(const QString& text);
int zeigeWarnung(const QString& text, bool neinZuerst);
int zeigeInformation(const QString& text);
int zeigeBestaetigung(const QString& text, bool neinZuerst);

// The debug console. Its window belongs to the shell, which installs the writer while the window
// exists; without one, lines are dropped.
using KonsolenSchreiber = std::function<void(const QString& text, bool rechterBereich)>;
void setKonsolenSchreiber(KonsolenSchreiber schreiber);
void writelnKonsole(const QString& text, bool rechterBereich = false);
