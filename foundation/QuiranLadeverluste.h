#pragma once

// What a load of a project left out, and what it moved. A part's reader that cannot parse one of its
// lists reads it as empty, so that one damaged list does not cost the whole project; it reports the list
// here, and the load tells the user which part lost which list before anything can overwrite the damaged
// file. A stored value that was read but lay outside its limits, or broke a rule between values, is
// brought within them: nothing of it is lost, and the load tells it apart, with its stored and its new
// figure.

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

// What a moved value is called where the load tells it: its name as the user knows it (the caption, or
// the symbol that its rule is written with), its unit and the decimals its page shows.
struct t_Ladewert {
    t_LocalizedString name;
    t_LocalizedString einheit;
    quint8 stellen = 1;
};

// A stored value that the load read and moved.
struct t_Ladeanpassung {
    t_LocalizedString teil{}; // the part being read; set by the collector
    // Where the user finds the value (a page or a list of the part); may be empty.
    t_LocalizedString bereich{};
    t_Ladewert wert{};
    double gespeichert = 0.0;
    double neu = 0.0;
    // The rule it broke, as written with the values' symbols ("pe ≤ 0,9 × psv", numbers in the
    // interface's format); empty for a value beyond its limit grenze.
    QString regel{};
    double grenze = 0.0;
};

// A choice of a part that the part's new sizing for the moved values could not keep: the part, and the
// line that names the choice and what now stands in its place.
struct t_Wahlersatzzeile {
    t_LocalizedString teil{};
    QString text;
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
    // A moved value of the part being read; the same move of the same value is kept once.
    void melde(t_Ladeanpassung anpassung);
    // A choice of the part being read that its new sizing replaced (legeMitGespeicherterWahlNeuAus).
    void meldeErsatz(const QString& zeile) { ersetzt.append({aktuellerTeil, zeile}); }
    void leere();

    // Nothing to tell: neither a loss nor a moved value nor a replaced choice.
    bool leer() const { return verluste.isEmpty() && verschoben.isEmpty() && ersetzt.isEmpty(); }
    const QList<t_Ladeverlust>& alle() const { return verluste; }
    const QList<t_Ladeanpassung>& anpassungen() const { return verschoben; }
    const QList<t_Wahlersatzzeile>& ersetzteWahl() const { return ersetzt; }
    // Whether a loss was found in datei.
    bool betrifft(t_Ladedatei datei) const;

private:
    t_LocalizedString aktuellerTeil;
    t_Ladedatei aktuelleDatei = t_Ladedatei::TEILE;
    QList<t_Ladeverlust> verluste;
    QList<t_Ladeanpassung> verschoben;
    QList<t_Wahlersatzzeile> ersetzt;
};

// The line that tells the move a in the interface's language and number format: "Heizungsanlage,
// Drücke: pe 7,5 → 7,2 bar(ü), pe ≤ 0,9 × psv"; a value beyond its limit names the limit ("höchstens
// 999.999 l"). Each figure has the value's decimals, and more (up to three) where it needs them to be
// exact; one far beyond every limit is written with its exponent. The move and the rule are each joined
// by no-break spaces, so that a message that breaks the line breaks it between them.
QString anpassungText(const TQuiranTools* tools, const t_Ladeanpassung& a);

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
// Reports to the collector of tools that a stored value of the part being loaded, under the element
// tag, was read but lay outside its limits or broke a rule between values, and was moved as a says, and
// writes it to the debug console; a value that did not move (within QUIRAN_EPS) is no move. Reported only
// where the file holds it: a value the file does not hold (an older or an imported project) was derived, and
// is brought in line without a word, as its default would be. Without tools the move only reaches the
// console.
void meldeVerschobenenWert(const TQuiranTools* tools, QLatin1String tag, const t_Ladeanpassung& a);

// Keeps a copy of the damaged project file datei beside it, under datei's name with
// ".beschaedigt" (and a time stamp when a different copy has that name already), so that the next
// save cannot make the loss permanent. The copy's file name; empty with fehler set when it could not
// be written.
QString bewahreBeschaedigteDatei(const QString& datei, QString& fehler);
