#include "foundation/VizuruzIndex.h"

#include "foundation/Vizuruz_Converter.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The characters of the names the program writes: letters, digits, "_", "-" and "."; a name starts
// with a letter or "_".
enum : quint8 { NAMENSZEICHEN = 1, NAMENSANFANG = 2 };

constexpr std::array<quint8, 128> zeichenklassen() {
    std::array<quint8, 128> k{};
    for (char16_t c = u'a'; c <= u'z'; ++c)
        k[c] = k[c - u'a' + u'A'] = NAMENSZEICHEN | NAMENSANFANG;
    k[u'_'] = NAMENSZEICHEN | NAMENSANFANG;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        k[c] = NAMENSZEICHEN;
    k[u'-'] = k[u'.'] = NAMENSZEICHEN;
    return k;
}

constexpr std::array<quint8, 128> KLASSE = zeichenklassen();

bool hatKlasse(char16_t c, quint8 klasse) {
    return c < 128 && (KLASSE[c] & klasse);
}

// The entities TVizuruz::maskiere writes; any other reference is left to a full parser.
bool istBekannteEntitaet(QStringView rest) {
    for (const char16_t* e : {u"amp;", u"lt;", u"gt;", u"quot;", u"apos;"})
        if (rest.startsWith(QStringView(e)))
            return true;
    return false;
}

// The searches of the pass, eight characters at a time where the processor allows.
class TZeichensuche {
public:
    // The first position from i on, before n, of "<", ">", "&" or a character outside U+0020..U+D7FF:
    // only there can the text be more than what the program writes as a value. n when there is none.
    qsizetype marke(const char16_t* z, qsizetype i, qsizetype n) const {
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
            // The unsigned comparisons are signed ones of the values shifted by 0x8000.
            const __m128i u = _mm_xor_si128(v, verschiebung);
            __m128i m = _mm_or_si128(_mm_cmpeq_epi16(v, kleiner), _mm_cmpeq_epi16(v, groesser));
            m = _mm_or_si128(m, _mm_cmpeq_epi16(v, und));
            m = _mm_or_si128(m, _mm_cmplt_epi16(u, steuerzeichen));
            m = _mm_or_si128(m, _mm_cmpgt_epi16(u, surrogate));
            if (const int maske = _mm_movemask_epi8(m))
                return i + (__builtin_ctz(unsigned(maske)) >> 1);
        }
#endif
        for (; i < n; ++i) {
            const char16_t c = z[i];
            if (c == u'<' || c == u'>' || c == u'&' || c < 0x20 || c >= 0xD800)
                return i;
        }
        return n;
    }

    // The first position from i on, before n, of a character that is not one of a name; n when there is
    // none.
    qsizetype namensende(const char16_t* z, qsizetype i, qsizetype n) const {
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
            // Letters of either case as small ones.
            const __m128i klein = _mm_or_si128(v, _mm_set1_epi16(0x20));
            __m128i m = _mm_and_si128(_mm_cmpgt_epi16(klein, vorA), _mm_cmplt_epi16(klein, nachZ));
            m = _mm_or_si128(m, _mm_and_si128(_mm_cmpgt_epi16(v, vor0), _mm_cmplt_epi16(v, nach9)));
            m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi16(v, strich), _mm_cmpeq_epi16(v, punkt)));
            m = _mm_or_si128(m, _mm_cmpeq_epi16(v, unterstrich));
            if (const int maske = _mm_movemask_epi8(m) ^ 0xFFFF)
                return i + (__builtin_ctz(unsigned(maske)) >> 1);
        }
#endif
        while (i < n && hatKlasse(z[i], NAMENSZEICHEN))
            ++i;
        return i;
    }

private:
#if defined(__SSE2__)
    const __m128i kleiner = _mm_set1_epi16(u'<');
    const __m128i groesser = _mm_set1_epi16(u'>');
    const __m128i und = _mm_set1_epi16(u'&');
    const __m128i verschiebung = _mm_set1_epi16(short(0x8000));
    const __m128i steuerzeichen = _mm_set1_epi16(short(0x20 ^ 0x8000));
    const __m128i surrogate = _mm_set1_epi16(short(0xD7FF ^ 0x8000));
    const __m128i vorA = _mm_set1_epi16(u'a' - 1);
    const __m128i nachZ = _mm_set1_epi16(u'z' + 1);
    const __m128i vor0 = _mm_set1_epi16(u'0' - 1);
    const __m128i nach9 = _mm_set1_epi16(u'9' + 1);
    const __m128i strich = _mm_set1_epi16(u'-');
    const __m128i punkt = _mm_set1_epi16(u'.');
    const __m128i unterstrich = _mm_set1_epi16(u'_');
#endif
};

bool gleicheNamen(const char16_t* a, qsizetype laengeA, const char16_t* b, qsizetype laengeB) {
    if (laengeA != laengeB)
        return false;
#if defined(__SSE2__)
    // Eight characters at a time, the last eight overlapping the ones before.
    if (laengeA >= 8) {
        const auto gleich8 = [a, b](qsizetype i) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(x, y)) == 0xFFFF;
        };
        for (qsizetype i = 0; i + 8 < laengeA; i += 8)
            if (!gleich8(i))
                return false;
        return gleich8(laengeA - 8);
    }
#endif
    for (qsizetype i = 0; i < laengeA; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Names of the same length that differ in one or two characters: an opening tag whose name was hit
// by a flipped bit, found by the closing tag that follows its content.
bool istVerfaelscht(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    int abweichend = 0;
    for (qsizetype i = 0; i < a.size() && abweichend <= 2; ++i)
        abweichend += a[i] != b[i];
    return abweichend <= 2;
}

} // namespace

TVizuruzIndex::TVizuruzIndex(const QString& text) : xml(text) {
    const qsizetype n = xml.size();
    const char16_t* z = reinterpret_cast<const char16_t*>(xml.utf16());
    elemente.reserve(size_t(n / 24 + 1));
    elemente.push_back({0, 0, n, 0, -1, -1, -1, true});
    // The open elements, innermost last, each with its last child so far.
    struct Offen {
        int element;
        int letztesKind;
    };
    std::vector<Offen> offen{{WURZEL, -1}};
    const auto melde = [this](t_Schadensart art, qsizetype pos, int element) {
        schadensliste.push_back({art, pos, element});
    };
    const auto anders = [this, &offen, &melde](qsizetype pos) {
        besonderheiten.push_back(pos);
        melde(t_Schadensart::ZEICHEN, pos, offen.back().element);
    };
    const auto nameVon = [this, z](int e) { return z + elemente[size_t(e)].name; };
    const TZeichensuche suche;
    qsizetype i = 0;
    while ((i = suche.marke(z, i, n)) < n) {
        const char16_t c = z[i];
        if (c != u'<') {
            if (c == u'>') {
                anders(i);
            } else if (c == u'&') {
                if (!istBekannteEntitaet(QStringView(z + i + 1, z + n)))
                    anders(i);
            } else if (c < 0x20) {
                if (c != u'\t' && c != u'\n' && c != u'\r')
                    anders(i);
            } else if (QChar::isSurrogate(c)) {
                // A pair is a character of the user's texts like any other, yet left to a full parser.
                const bool paar = QChar::isHighSurrogate(c) ? i + 1 < n && QChar::isLowSurrogate(z[i + 1])
                                                            : i > 0 && QChar::isHighSurrogate(z[i - 1]);
                if (paar)
                    besonderheiten.push_back(i);
                else
                    anders(i);
            } else if (c >= 0xFFFE) {
                anders(i);
            }
            ++i;
            continue;
        }
        // A comment or a processing instruction is no element; one that never ends is damage.
        if (i + 1 < n && (z[i + 1] == u'?' || z[i + 1] == u'!')) {
            const QStringView schluss = z[i + 1] == u'?' ? QStringView(u"?>") : QStringView(u"-->");
            const bool kommentar = QStringView(z + i, z + n).startsWith(u"<!--");
            const qsizetype ende = z[i + 1] == u'?' || kommentar
                                       ? QStringView(z, n).indexOf(schluss, i + 2 + (kommentar ? 2 : 0))
                                       : -1;
            if (ende < 0) {
                anders(i);
                ++i;
            } else {
                besonderheiten.push_back(i);
                i = ende + schluss.size();
            }
            continue;
        }
        const bool schliesst = i + 1 < n && z[i + 1] == u'/';
        const qsizetype nameStart = i + 1 + (schliesst ? 1 : 0);
        const int oben = offen.back().element;
        const Element& offenes = elemente[size_t(oben)];
        qsizetype j = nameStart + offenes.laenge;
        // Mostly a closing tag closes the element opened last, whose name is known.
        const bool schliesstOffenes =
            schliesst && oben != WURZEL && j < n && z[j] == u'>' &&
            gleicheNamen(nameVon(oben), offenes.laenge, z + nameStart, offenes.laenge);
        if (!schliesstOffenes) {
            j = suche.namensende(z, nameStart, n);
            if (j >= n || z[j] != u'>' || j == nameStart || !hatKlasse(z[nameStart], NAMENSANFANG)) {
                // A tag runs to the next ">"; another "<" before it starts the next candidate.
                while (j < n && z[j] != u'<' && z[j] != u'>')
                    ++j;
                anders(i);
                i = j < n && z[j] == u'>' ? j + 1 : i + 1;
                continue;
            }
        }
        const Tag t{i, j + 1, schliesst};
        const qsizetype laenge = j - nameStart;
        i = j + 1;
        if (schliesstOffenes) {
            elemente[size_t(oben)].bis = t.pos;
            offen.pop_back();
            continue;
        }
        if (!schliesst) {
            const int e = int(elemente.size());
            Offen& aussen = offen.back();
            elemente.push_back({nameStart, t.ende, n, int(laenge), aussen.element, -1, -1, true});
            if (aussen.letztesKind >= 0)
                elemente[size_t(aussen.letztesKind)].naechstes = e;
            else
                elemente[size_t(aussen.element)].erstesKind = e;
            aussen.letztesKind = e;
            offen.push_back({e, -1});
            continue;
        }
        // Mostly the closing tag closes the element opened last.
        auto passt = offen.size();
        for (auto k = offen.size(); k-- > 1;) {
            const int e = offen[k].element;
            if (gleicheNamen(nameVon(e), elemente[size_t(e)].laenge, z + nameStart, laenge)) {
                passt = k;
                break;
            }
        }
        if (passt == offen.size()) {
            melde(t_Schadensart::OHNE_OEFFNUNG, t.pos, oben);
            if (offen.size() > 1 && istVerfaelscht(name(oben), QStringView(z + nameStart, laenge))) {
                // The opening tag of the element open last is damaged: it is this one's, and the
                // element is known by the name of its closing tag.
                Element& el = elemente[size_t(oben)];
                el.name = nameStart;
                el.bis = t.pos;
                offen.pop_back();
            }
            continue;
        }
        // The elements opened inside the one closed here never closed: they end with it.
        while (offen.size() > passt + 1) {
            const int e = offen.back().element;
            melde(t_Schadensart::OHNE_SCHLUSS, elemente[size_t(e)].name - 1, e);
            elemente[size_t(e)].bis = t.pos;
            elemente[size_t(e)].geschlossen = false;
            offen.pop_back();
        }
        elemente[size_t(offen.back().element)].bis = t.pos;
        offen.pop_back();
    }
    while (offen.size() > 1) {
        const int e = offen.back().element;
        melde(t_Schadensart::OHNE_SCHLUSS, elemente[size_t(e)].name - 1, e);
        elemente[size_t(e)].geschlossen = false;
        offen.pop_back();
    }
    std::stable_sort(schadensliste.begin(), schadensliste.end(),
                     [](const Schaden& a, const Schaden& b) { return a.pos < b.pos; });
}

QStringView TVizuruzIndex::name(int e) const {
    const Element& el = elemente[size_t(e)];
    return QStringView(xml.constData() + el.name, el.laenge);
}

QStringView TVizuruzIndex::inhalt(int e) const {
    const Element& el = elemente[size_t(e)];
    return QStringView(xml.constData() + el.von, el.bis - el.von);
}

bool TVizuruzIndex::heisst(int e, QLatin1String tag) const {
    const Element& el = elemente[size_t(e)];
    const qsizetype n = tag.size();
    if (el.laenge != n)
        return false;
    const char16_t* z = reinterpret_cast<const char16_t*>(xml.utf16()) + el.name;
    const uchar* t = reinterpret_cast<const uchar*>(tag.data());
#if defined(__SSE2__)
    // Eight characters at a time, the last eight overlapping the ones before.
    if (n >= 8) {
        const auto gleich8 = [z, t](qsizetype i) {
            const __m128i breit = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + i)),
                                                    _mm_setzero_si128());
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
            return _mm_movemask_epi8(_mm_cmpeq_epi16(x, breit)) == 0xFFFF;
        };
        for (qsizetype i = 0; i + 8 < n; i += 8)
            if (!gleich8(i))
                return false;
        return gleich8(n - 8);
    }
#endif
    for (qsizetype i = 0; i < n; ++i)
        if (z[i] != t[i])
            return false;
    return true;
}

int TVizuruzIndex::kind(int e, QLatin1String tag, int nach) const {
    const int start = nach >= 0 ? elemente[size_t(nach)].naechstes : -1;
    for (int k = start; k >= 0; k = elemente[size_t(k)].naechstes)
        if (heisst(k, tag))
            return k;
    for (int k = elemente[size_t(e)].erstesKind; k >= 0 && k != start; k = elemente[size_t(k)].naechstes)
        if (heisst(k, tag))
            return k;
    return -1;
}

int TVizuruzIndex::nachfahre(int e, QLatin1String tag) const {
    // The elements inside e follow it directly, in the order of their opening tags.
    for (int k = e + 1; k < anzahlElemente(); ++k) {
        int oben = elemente[size_t(k)].eltern;
        while (oben > e)
            oben = elemente[size_t(oben)].eltern;
        if (oben != e)
            return -1;
        if (heisst(k, tag))
            return k;
    }
    return -1;
}

QString TVizuruzIndex::text(int e) const {
    const QStringView roh = inhalt(e);
    if (roh.isEmpty())
        return QString();
    auto gefunden = texte.constFind(roh);
    if (gefunden == texte.constEnd())
        gefunden = texte.insert(roh, roh.contains(QChar(u'&')) ? TVizuruz::demaskiere(roh.toString())
                                                               : roh.toString());
    return gefunden.value();
}

QStringView TVizuruzIndex::tagName(qsizetype pos) const {
    const QStringView rest = QStringView(xml).sliced(pos);
    if (!rest.startsWith(u'<'))
        return {};
    const qsizetype ende = rest.indexOf(u'>');
    const qsizetype start = rest.startsWith(u"</") ? 2 : 1;
    return ende < 0 ? QStringView() : rest.sliced(start, ende - start);
}

void TVizuruzIndex::nenneTags() const {
    if (genannt)
        return;
    genannt = true;
    // A tag runs from "<" to the next ">"; another "<" before it starts the next candidate.
    const qsizetype n = xml.size();
    const QChar* z = xml.constData();
    for (qsizetype i = xml.indexOf(u'<'); i >= 0 && i < n; i = xml.indexOf(u'<', i + 1)) {
        qsizetype j = i + 1;
        while (j < n && z[j] != u'<' && z[j] != u'>')
            ++j;
        if (j >= n || z[j] != u'>')
            continue;
        tags.push_back({i, j + 1, i + 1 < j && z[i + 1] == u'/'});
        i = j;
    }
    tagNamen.reserve(tags.size());
    for (const Tag& t : tags) {
        const qsizetype start = t.pos + (t.schliesst ? 2 : 1);
        const QStringView name(xml.constData() + start, t.ende - 1 - start);
        auto gefunden = nameNachText.constFind(name);
        if (gefunden == nameNachText.constEnd()) {
            gefunden = nameNachText.insert(name, int(namen.size()));
            namen.push_back({name, {}, {}});
        }
        tagNamen.push_back(gefunden.value());
        Name& eintrag = namen[size_t(gefunden.value())];
        (t.schliesst ? eintrag.zu : eintrag.auf).push_back(t.pos);
    }
}

const TVizuruzIndex::Name* TVizuruzIndex::findeName(QStringView tag) const {
    nenneTags();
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
        const int name = tagNamen[size_t(it - tags.begin())];
        if (!it->schliesst) {
            offen.push_back({name, it->ende});
            continue;
        }
        if (offen.empty() || offen.back().name != name)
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
