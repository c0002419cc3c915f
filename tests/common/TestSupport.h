#pragma once

#include "foundation/QuiranDialogService.h"

#include <QList>
#include <QPair>
#include <QString>

// Answers the dialogs of domain code from a queue and records every call as (kind, text); kinds are
// "Fehler", "Warnung", "Information" and "Bestaetigung". With an empty queue messages give OK and
// questions Cancel, as with no service at all.
class TScriptedDialogService : public TQuiranDialogService {
public:
    void antworten(QList<int> antworten);
    QList<QPair<QString, QString>> aufrufe;

    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;

private:
    int naechste(const QString& art, const QString& text, int ohneAntwort);
    QList<int> warteschlange;
};
