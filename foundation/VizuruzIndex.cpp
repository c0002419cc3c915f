#include "foundation/VizuruzIndex.h"

#include "foundation/Vizuruz_Converter.h"

#include <algorithm>

namespace {

bool istNamensanfang(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
}

bool istNamenszeichen(QChar c) {
    const char16_t u = c.unicode();
    return istNamensanfang(c) || (u >= u'0' && u <= u'9') || u == u'-' || u == u'.';
}

bool istSchlichterName(QStringView name) {
    if (name.isEmpty() || !istNamensanfang(name.front()))
        return false;
    return std::all_of(name.begin(), name.end(), istNamenszeichen);
}

// The entities TVizuruz::maskiere writes; any other reference is left to a full parser.
bool istBekannteEntitaet(QStringView rest) {
    for (const char16_t* e : {u"amp;", u"lt;", u"gt;", u"quot;", u"apos;"})
        if (rest.startsWith(QStringView(e)))
            return true;
    return false;
}

// Characters an XML parser refuses, and surrogates, which are left to a full parser.
bool istBesonderesZeichen(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20)
        return u != u'\t' && u != u'\n' && u != u'\r';
    return c.isSurrogate() || u == 0xFFFE || u == 0xFFFF;
}

} // namespace

TVizuruzIndex::TVizuruzIndex(const QString& text) : xml(text) {
    const qsizetype n = xml.size();
    const QChar* z = xml.constData();
    // The names of the elements open at a tag: a closing tag mostly closes the last one opened, whose
    // name is then known without a look-up.
    std::vector<int> offen;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i].unicode();
        // Letters, digits, blanks and most punctuation need no look.
        if ((c > u'>' && c < 0xD800) || (c >= u'\'' && c < u'<') || c == u' ')
            continue;
        if (c == u'<') {
            // A tag runs to the next ">"; another "<" before it starts the next candidate.
            qsizetype j = i + 1;
            while (j < n && z[j] != u'<' && z[j] != u'>')
                ++j;
            if (j >= n || z[j] != u'>') {
                besonderheiten.push_back(i);
                continue;
            }
            Tag t;
            t.pos = i;
            t.ende = j + 1;
            t.schliesst = i + 1 < j && z[i + 1] == u'/';
            const QStringView name(z + i + 1 + (t.schliesst ? 1 : 0), z + j);
            if (t.schliesst && !offen.empty() && namen[size_t(offen.back())].text == name) {
                t.name = offen.back();
            } else if (const auto gefunden = nameNachText.constFind(name);
                       gefunden != nameNachText.constEnd()) {
                t.name = gefunden.value();
            } else {
                t.name = int(namen.size());
                nameNachText.insert(name, t.name);
                namen.push_back({name, istSchlichterName(name), {}, {}});
            }
            if (!namen[size_t(t.name)].schlicht)
                besonderheiten.push_back(i);
            if (!t.schliesst)
                offen.push_back(t.name);
            else if (!offen.empty() && offen.back() == t.name)
                offen.pop_back();
            Name& eintrag = namen[size_t(t.name)];
            (t.schliesst ? eintrag.zu : eintrag.auf).push_back(i);
            tags.push_back(t);
            i = j;
        } else if (c == u'>') {
            besonderheiten.push_back(i);
        } else if (c == u'&') {
            if (!istBekannteEntitaet(QStringView(z + i + 1, z + n)))
                besonderheiten.push_back(i);
        } else if (istBesonderesZeichen(z[i])) {
            besonderheiten.push_back(i);
        }
    }
}

const TVizuruzIndex::Name* TVizuruzIndex::findeName(QStringView tag) const {
    const auto gefunden = nameNachText.constFind(tag);
    return gefunden == nameNachText.constEnd() ? nullptr : &namen[size_t(gefunden.value())];
}

qsizetype TVizuruzIndex::erste(const std::vector<qsizetype>& p, qsizetype von, qsizetype bis,
                               qsizetype laenge) {
    const auto it = std::lower_bound(p.begin(), p.end(), von);
    return it != p.end() && *it + laenge <= bis ? *it : -1;
}

TVizuruzIndex::Ausschnitt TVizuruzIndex::inhalt(QStringView tag, Ausschnitt a) const {
    const Ausschnitt leer{a.von, a.von};
    const Name* name = findeName(tag);
    if (!name)
        return leer;
    const qsizetype auf = tag.size() + 2;
    const qsizetype zu = tag.size() + 3;
    const qsizetype pAuf = erste(name->auf, a.von, a.bis, auf);
    if (pAuf < 0)
        return leer;
    const qsizetype start = pAuf + auf;
    qsizetype pZu = erste(name->zu, start, a.bis, zu);
    if (pZu < 0)
        return leer;
    // One level of same-name nesting, step by step as contentOfXmlTag takes it.
    if (erste(name->auf, start, pZu, auf) >= 0) {
        bool weiter = true;
        while (weiter) {
            const qsizetype stueck = pZu + zu;
            const qsizetype naechstes = erste(name->zu, stueck, a.bis, zu);
            if (naechstes < 0)
                return leer;
            weiter = erste(name->auf, stueck, naechstes, auf) >= 0;
            pZu = naechstes;
        }
    }
    return {start, pZu};
}

bool TVizuruzIndex::schlicht(Ausschnitt a) const {
    const auto it = std::lower_bound(besonderheiten.begin(), besonderheiten.end(), a.von);
    return it == besonderheiten.end() || *it >= a.bis;
}

QList<TVizuruzIndex::Ausschnitt> TVizuruzIndex::eintraege(QStringView liste, Ausschnitt a,
                                                          QStringView eintrag) const {
    const Ausschnitt r = inhalt(liste, a);
    const auto fehler = [liste](const char* was) {
        return EQuiranXmlFehler(
            QStringLiteral("XML-Fehler in <%1>: %2").arg(liste).arg(QLatin1String(was)).toStdString());
    };
    // A list that opens but never closes is damage, not an empty list.
    if (const Name* l = findeName(liste)) {
        const qsizetype pAuf = erste(l->auf, a.von, a.bis, liste.size() + 2);
        if (pAuf >= 0 && r.von != pAuf + liste.size() + 2)
            throw fehler("das Element wird nicht geschlossen");
    }
    const Name* gesucht = findeName(eintrag);
    const int eintragName = gesucht ? int(gesucht - namen.data()) : -1;
    QList<Ausschnitt> res;
    struct Offen {
        int name;
        qsizetype start;
    };
    std::vector<Offen> offen;
    auto it = std::lower_bound(tags.begin(), tags.end(), r.von,
                               [](const Tag& t, qsizetype pos) { return t.pos < pos; });
    for (; it != tags.end() && it->ende <= r.bis; ++it) {
        if (!it->schliesst) {
            offen.push_back({it->name, it->ende});
            continue;
        }
        if (offen.empty() || offen.back().name != it->name)
            throw fehler("die Elemente sind nicht ausgeglichen");
        const Offen o = offen.back();
        offen.pop_back();
        if (offen.empty() && o.name == eintragName)
            res.append({o.start, it->pos});
    }
    if (!offen.empty())
        throw fehler("die Elemente sind nicht ausgeglichen");
    return res;
}
