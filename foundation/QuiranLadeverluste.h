#pragma once

// What a load of a project left out. A part's reader that cannot parse one of its lists reads it as
// empty, so that one damaged list does not cost the whole project; it reports the list here, and the
// load tells the user which part lost which list before anything can overwrite the damaged file.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class TQuiranTools;
class TVizuruzIndex;

// The project file a loss was found in: the parts file, or the header file with the project's data.
enum class t_Ladedatei { TEILE, KOPF };

struct t_Ladeverlust {
    t_LocalizedString teil;  // the part being read
    t_LocalizedString liste; // the list that was left out, as the user knows it
    QString ursache;         // the parser's account, for the debug console
    t_Ladedatei datei = t_Ladedatei::TEILE;
};

class TQuiranLadeverluste {
public:
    // Starts the load of one part (or of the header) from datei: the losses reported from here on are
    // that part's.
    void beginneTeil(const t_LocalizedString& teil, t_Ladedatei datei = t_Ladedatei::TEILE) {
        aktuellerTeil = teil;
        aktuelleDatei = datei;
    }
    // A list is reported once per part, however often its reader ran into it.
    void melde(const t_LocalizedString& liste, const QString& ursache);
    void leere();

    bool leer() const { return verluste.isEmpty(); }
    const QList<t_Ladeverlust>& alle() const { return verluste; }
    // Whether a loss was found in datei.
    bool betrifft(t_Ladedatei datei) const;

private:
    t_LocalizedString aktuellerTeil;
    t_Ladedatei aktuelleDatei = t_Ladedatei::TEILE;
    QList<t_Ladeverlust> verluste;
};

// The name of a program part for the user; an empty description for parts without a page of their
// own.
t_LocalizedString programmteilName(t_enumProgrammteil teil);

// What the user knows the element tag of a part's stored element as: one of the part's pages or lists.
// Empty (no text) for any other element.
t_LocalizedString bereichDesElements(t_enumProgrammteil teil, QStringView tag);
// What damage outside every element the user knows is reported as.
t_LocalizedString teileDerEingabenUndErgebnisse();

// Reports what index found damaged inside its element e (a part's element, or the header's) to the
// collector of tools, each damage as a loss of the innermost element around it that bereich names
// (bereich gives an empty text for the others); a closing tag without its opening tag counts first as
// damage of the element it closes, and damage between e's children as damage of the child after it.
// Damage that no such element holds is reported as teileDerEingabenUndErgebnisse. That e itself never
// closes is left to the caller.
void meldeSchaeden(const TQuiranTools* tools, const TVizuruzIndex& index, int e,
                   const std::function<t_LocalizedString(QStringView tag)>& bereich);

// Reports to the collector of tools that the list liste could not be read (ursache: the parser's
// text) and writes it to the debug console. Without tools the loss only reaches the console.
void meldeLadeverlust(const TQuiranTools* tools, const t_LocalizedString& liste, const QString& ursache);
// The same for a stored value of the part being loaded, under the element tag, that lay outside its limits
// or broke a rule between values: reported only where the file holds it. A value the file does not hold
// (an older or an imported project) was derived, and is brought in line without a word, as its default
// would be.
void meldeGeladenenWert(const TQuiranTools* tools, const t_LocalizedString& liste, QLatin1String tag,
                        const QString& ursache);

// Keeps a copy of the damaged project file datei beside it, under datei's name with
// ".beschaedigt" (and a time stamp when a different copy has that name already), so that the next
// save cannot make the loss permanent. The copy's file name; empty with fehler set when it could not
// be written.
QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler);
