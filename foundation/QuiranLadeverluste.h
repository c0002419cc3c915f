#pragma once

// What a load of a project left out. A part's reader that cannot parse one of its lists reads it as
// empty, so that one damaged list does not cost the whole project; it reports the list here, and the
// load tells the user which part lost which list before anything can overwrite the damaged file.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

class TQuiranTools;

struct t_Ladeverlust {
    t_LocalizedString teil;  // the part being read
    t_LocalizedString liste; // the list that was left out, as the user knows it
    QString ursache;         // the parser's account, for the debug console
};

class TQuiranLadeverluste {
public:
    // Starts the load of one part: the losses reported from here on are that part's.
    void beginneTeil(const t_LocalizedString& teil) { aktuellerTeil = teil; }
    // A list is reported once per part, however often its reader ran into it.
    void melde(const t_LocalizedString& liste, const QString& ursache);
    void leere();

    bool leer() const { return verluste.isEmpty(); }
    const QList<t_Ladeverlust>& alle() const { return verluste; }

private:
    t_LocalizedString aktuellerTeil;
    QList<t_Ladeverlust> verluste;
};

// The name of a program part for the user; an empty description for parts without a page of their
// own.
t_LocalizedString programmteilName(t_enumProgrammteil teil);

// Reports to the collector of tools that the list liste could not be read (ursache: the parser's
// text) and writes it to the debug console. Without tools the loss only reaches the console.
void meldeLadeverlust(const TQuiranTools* tools, const t_LocalizedString& liste, const QString& ursache);

// Keeps a copy of the damaged project file datei beside it, under datei's name with
// ".beschaedigt" (and a time stamp when a different copy has that name already), so that the next
// save cannot make the loss permanent. The copy's file name; empty with fehler set when it could not
// be written.
QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler);
