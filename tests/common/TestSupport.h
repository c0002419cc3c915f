#pragma once

#include "foundation/QuiranDialogService.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class TQuiranLauf;
class TQuiranTools;

// A dialog service that answers from a queue and records every call as (kind, text).
class TScriptedDialogService : public TQuiranDialogService {
public:
    void antworten(const QList<int>& antworten) { queue = antworten; }
    int zeigeFehler(const QString& text) override;
    int zeigeWarnung(const QString& text, bool neinZuerst) override;
    int zeigeInformation(const QString& text) override;
    int zeigeBestaetigung(const QString& text, bool neinZuerst) override;

    QList<QPair<QString, QString>> aufrufe;

private:
    int naechste(int vorgabe);
    QList<int> queue;
};

// A run of the program in a temporary home: user data, settings and saves land below it. Installs
// a scripted dialog service and collects the console lines; restores everything when it ends.
class TQuiranTestUmgebung {
public:
    TQuiranTestUmgebung();
    ~TQuiranTestUmgebung();

    // Creates the domain base object and the services object (construction only, no start-up).
    TQuiranTools* starteDienste();
    void beendeDienste();

    TQuiranTools* tools() const;
    QString home() const { return dir.path(); }

    TScriptedDialogService* dialoge = nullptr;
    QList<QPair<QString, bool>> konsole;

private:
    QTemporaryDir dir;
    QByteArray alteHome, alteDataHome, alteDocuments;
    QString alterSettingsDir;
    std::unique_ptr<TQuiranLauf> lauf;
};

#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
