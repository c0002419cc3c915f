#pragma once

// The tags of an XML text, found in one pass over it, so that many values are read without searching
// the text again for each. The reads give what TVizuruz gives on the same text: inhalt finds an
// element's content as contentOfXmlTag does, eintraege the entries of a list as contentListOfXmlTag
// does. A large stored text (a sizing with all its candidates) is read this way in a fraction of the
// time.

#include <QHash>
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

    explicit TVizuruzIndex(const QString& xml);
    // The index points into its text.
    TVizuruzIndex(const TVizuruzIndex&) = delete;
    TVizuruzIndex& operator=(const TVizuruzIndex&) = delete;

    const QString& text() const { return xml; }
    Ausschnitt ganz() const { return {0, xml.size()}; }
    QString text(Ausschnitt a) const { return xml.mid(a.von, a.bis - a.von); }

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
        int name = -1;      // index into namen
        bool schliesst = false;
    };
    struct Name {
        QStringView text;
        bool schlicht = true; // a plain word
        // Positions of the opening and of the closing tags of this name, ascending.
        std::vector<qsizetype> auf;
        std::vector<qsizetype> zu;
    };

    const Name* findeName(QStringView tag) const;
    // The first position of p at or after von whose tag of length laenge ends by bis; -1 when none.
    static qsizetype erste(const std::vector<qsizetype>& p, qsizetype von, qsizetype bis, qsizetype laenge);

    QString xml;
    std::vector<Tag> tags;
    std::vector<Name> namen;
    QHash<QStringView, int> nameNachText;
    // Positions of what makes a stretch not schlicht, ascending.
    std::vector<qsizetype> besonderheiten;
};
