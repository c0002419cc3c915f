#pragma once

// The tags of an XML text, found in one pass over it, so that many values are read without searching
// the text again for each. The same pass puts the elements into a tree and notes whatever the program
// would not have written, so that a load tells damage instead of reading less without a word.
//
// Two ways of reading: the tree (element, kind), in which a value is the content of a child of its
// element, each found in a step or two; and the reads that give what TVizuruz gives on the same text:
// inhalt finds an element's content as contentOfXmlTag does, eintraege the entries of a list as
// contentListOfXmlTag does.

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

class TVizuruzIndex {
public:
    // A stretch of the text: from von up to bis, bis not included.
    struct Ausschnitt {
        qsizetype von = 0;
        qsizetype bis = 0;
    };

    // An element of the tree. Element WURZEL stands for the whole text; the others follow in the order
    // of their opening tags. An element that never closes ends where the element around it ends.
    struct Element {
        qsizetype name = 0; // where its name starts in the text
        qsizetype von = 0;  // its content, after its opening tag,
        qsizetype bis = 0;  // up to its closing tag
        int laenge = 0;     // of its name
        int eltern = -1;
        int erstesKind = -1;
        int naechstes = -1;      // the next child of the same parent
        bool geschlossen = true; // false for an element whose closing tag is not there
    };
    static constexpr int WURZEL = 0;

    // What the program never writes: it writes elements in balance, with plain names and without
    // attributes, and text without control characters whose only markup is its five entities.
    enum class t_Schadensart {
        OHNE_OEFFNUNG, // a closing tag whose opening tag is not there
        OHNE_SCHLUSS,  // an opening tag whose element never closes
        ZEICHEN,       // a character or a tag the program never writes
    };
    struct Schaden {
        t_Schadensart art = t_Schadensart::ZEICHEN;
        qsizetype pos = 0; // of the tag or the character
        // OHNE_SCHLUSS: the element that never closes; otherwise the innermost element open at pos.
        int element = WURZEL;
    };

    explicit TVizuruzIndex(const QString& xml);
    // The index points into its text.
    TVizuruzIndex(const TVizuruzIndex&) = delete;
    TVizuruzIndex& operator=(const TVizuruzIndex&) = delete;

    const QString& text() const { return xml; }
    Ausschnitt ganz() const { return {0, xml.size()}; }
    QString text(Ausschnitt a) const { return xml.mid(a.von, a.bis - a.von); }

    // ---- The tree ----

    const Element& element(int e) const { return elemente[size_t(e)]; }
    int anzahlElemente() const { return int(elemente.size()); }
    QStringView name(int e) const;
    // The content of e as it stands in the text, not unmasked.
    QStringView inhalt(int e) const;
    // The first child of e named name; -1 when there is none. The search starts after nach (a child of
    // e, mostly the one found last) and goes round to the children before it, so that values read in
    // the order they are written take a step each.
    int kind(int e, QLatin1String name, int nach = -1) const;
    bool heisst(int e, QLatin1String name) const;
    // The first element named name inside e, at any depth, in the order of the text; -1 when none.
    int nachfahre(int e, QLatin1String name) const;
    // In the order they stand in the text.
    const std::vector<Schaden>& schaeden() const { return schadensliste; }
    // The name of the tag at pos, the position of a Schaden of a tag.
    QStringView tagName(qsizetype pos) const;
    // The content of e unmasked, as a text shared with every equal one asked for before: stored sizings
    // repeat their article numbers and names many times.
    QString text(int e) const;

    // ---- Reads as TVizuruz reads ----

    // The content of the first element tag within a, as TVizuruz::contentOfXmlTag finds it in the text
    // of a (one level of same-name nesting included); empty when there is none.
    Ausschnitt inhalt(QStringView tag, Ausschnitt a) const;

    // True when a holds only what the program writes: elements without attributes, whose names are
    // plain words, and text whose only markup is the five entities of TVizuruz::maskiere, without
    // control characters. Elements in balance are not checked here.
    bool schlicht(Ausschnitt a) const;

    // The entries of the first list element liste within a, as TVizuruz::contentListOfXmlTag gives
    // them in the text of a: the content of every element eintrag directly inside the list. Only for a
    // stretch that is schlicht; throws EQuiranXmlFehler when the list's elements are not in balance.
    QList<Ausschnitt> eintraege(QStringView liste, Ausschnitt a, QStringView eintrag) const;

private:
    struct Tag {
        qsizetype pos = 0;  // of its "<"
        qsizetype ende = 0; // after its ">"
        bool schliesst = false;
    };
    struct Name {
        QStringView text;
        // Positions of the opening and of the closing tags of this name, ascending.
        std::vector<qsizetype> auf;
        std::vector<qsizetype> zu;
    };

    // The tags and their names; made at the first read that needs them, since the tree does without.
    void nenneTags() const;
    const Name* findeName(QStringView tag) const;
    // The first position of p at or after von whose tag of length laenge ends by bis; -1 when none.
    static qsizetype erste(const std::vector<qsizetype>& p, qsizetype von, qsizetype bis, qsizetype laenge);

    QString xml;
    std::vector<Element> elemente;
    std::vector<Schaden> schadensliste;
    // Positions of what makes a stretch not schlicht, ascending.
    std::vector<qsizetype> besonderheiten;
    mutable bool genannt = false;
    mutable std::vector<Tag> tags;
    mutable std::vector<int> tagNamen; // per tag, an index into namen
    mutable std::vector<Name> namen;
    mutable QHash<QStringView, int> nameNachText;
    mutable QHash<QStringView, QString> texte;
};
