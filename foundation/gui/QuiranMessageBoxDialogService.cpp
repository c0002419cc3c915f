/*
 * Shows the program's messages and questions as modal Qt message boxes and turns the outcome into
 * the mr codes callers test. Errors and information pass through meldung, which offers one button;
 * warnings and confirmations pass through frage, which asks yes or no. Both block until the box
 * closes and take their button texts from the program's text table.
 */
#include "foundation/gui/QuiranMessageBoxDialogService.h"

#include "foundation/QuiranTools.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

int frage(QMessageBox::Icon icon, const QString& titel, const QString& text, bool neinZuerst) {
    QMessageBox box(icon, titel, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Both pointers are kept because the answer is found by comparing them with the clicked
    // button; the box owns the buttons.
    auto* ja = box.addButton(getLocalizedText(2127, QStringLiteral("Ja")), QMessageBox::YesRole);
    auto* nein = box.addButton(getLocalizedText(2126, QStringLiteral("Nein")), QMessageBox::NoRole);
    // neinZuerst moves only the default, so that Enter answers no; the buttons are added in the
    // same order either way.
    box.setDefaultButton(neinZuerst ? nein : ja);
    box.exec();
    // Closing the box without an answer is a cancel, never a "no".
    if (box.clickedButton() == ja)
        return mrYes;
    if (box.clickedButton() == nein)
        return mrNo;
    return mrCancel;
}

int meldung(QMessageBox::Icon icon, const QString& titel, const QString& text) {
    QMessageBox box(icon, titel, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(getLocalizedText(2776, QStringLiteral("OK")), QMessageBox::AcceptRole);
    box.exec();
    // The result is mrOk however the box was closed, so callers learn nothing from it.
    return mrOk;
}

} // namespace

int TQuiranMessageBoxDialogService::zeigeFehler(const QString& text) {
    return meldung(QMessageBox::Critical, getLocalizedText(3130, QStringLiteral("Fehler")), text);
}

int TQuiranMessageBoxDialogService::zeigeWarnung(const QString& text, bool neinZuerst) {
    return frage(QMessageBox::Warning, getLocalizedText(3189, QStringLiteral("Warnung")), text, neinZuerst);
}

int TQuiranMessageBoxDialogService::zeigeInformation(const QString& text) {
    return meldung(QMessageBox::Information, getLocalizedText(3145, QStringLiteral("Information")), text);
}

int TQuiranMessageBoxDialogService::zeigeBestaetigung(const QString& text, bool neinZuerst) {
    return frage(QMessageBox::Question, getLocalizedText(3108, QStringLiteral("Bestätigung")), text,
                 neinZuerst);
}
