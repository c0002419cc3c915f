/*
 * Reads typed values out of indexed XML, with one small reader object per element. A reader holds
 * an index and a report area, both shared, and the number of its element, so child readers copy
 * pointers instead of text. A value read looks up the tag's element number, takes a view of its
 * content and converts it; text that fails conversion is reported and replaced by the caller's
 * default. The number -1 means no element and is passed on by the element methods, so calls can be
 * chained without checks in between.
 */
#include "foundation/QuiranXmlLeser.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <algorithm>
#include <climits>
#include <cmath>

TQuiranXmlLeser::TQuiranXmlLeser(const TQuiranTools* tools, const t_LocalizedString& bereich,
                                 const QString& xml)
    : tools(tools), bereich(std::make_shared<const t_LocalizedString>(bereich)) {
    if (const TQuiranTools::t_Ladeelement* geladen = tools ? tools->ladeelement(xml) : nullptr) {
        index = geladen->index;
        e = geladen->element;
        return;
    }
    index = std::make_shared<const TVizuruzIndex>(xml);
    e = TVizuruzIndex::WURZEL;
}

TQuiranXmlLeser TQuiranXmlLeser::teilbereich(const TQuiranTools* tools, t_enumProgrammteil teil,
                                             const QString& xml, QLatin1String tag) {
    const t_LocalizedString bereich = bereichDesElements(teil, QString(tag));
    // The outer reader gets an empty area because nothing is reported through it: its single call
    // hands the child an area of its own. The child shares the index, so it outlives this
    // temporary. An area without a description falls back to the general one for inputs and
    // results.
    return TQuiranXmlLeser(tools, {}, xml)
        .element(tag, bereich.translationDescription.isEmpty() ? teileDerEingabenUndErgebnisse() : bereich);
}

TQuiranXmlLeser::TQuiranXmlLeser(const TQuiranTools* tools, std::shared_ptr<const TVizuruzIndex> index,
                                 int element, std::shared_ptr<const t_LocalizedString> bereich)
    : tools(tools), index(std::move(index)), e(element), bereich(std::move(bereich)) {}

int TQuiranXmlLeser::kind(QLatin1String tag) const {
    if (e < 0)
        return -1;
    // The child found last goes along as a hint. Since this const method writes it, one reader
    // must not be used from two threads at once.
    const int k = index->kind(e, tag, zuletzt);
    if (k >= 0) {
        // Kept for direct children; a miss or a deeper find leaves the old hint in place.
        zuletzt = k;
        return k;
    }
    // Text handed in whole (a template, a part's element with its own tag around it) is read as the
    // first element of that name at any depth, as it always was.
    return e == TVizuruzIndex::WURZEL ? index->nachfahre(e, tag) : -1;
}

TQuiranXmlLeser TQuiranXmlLeser::element(QLatin1String tag) const {
    return TQuiranXmlLeser(tools, index, kind(tag), bereich);
}

TQuiranXmlLeser TQuiranXmlLeser::element(QLatin1String tag, const t_LocalizedString& eigenerBereich) const {
    return TQuiranXmlLeser(tools, index, kind(tag),
                           std::make_shared<const t_LocalizedString>(eigenerBereich));
}

// True for an element with empty content as well, since the lookup alone counts.
bool TQuiranXmlLeser::hat(QLatin1String tag) const {
    return kind(tag) >= 0;
}

bool TQuiranXmlLeser::leer() const {
    return e < 0 || index->inhalt(e).trimmed().isEmpty();
}

QString TQuiranXmlLeser::alsText() const {
    return e < 0 ? QString() : index->inhalt(e).toString();
}

// The view owns no characters, so copy it to keep the content longer.
QStringView TQuiranXmlLeser::roh(QLatin1String tag) const {
    const int k = kind(tag);
    return k < 0 ? QStringView() : index->inhalt(k);
}

QString TQuiranXmlLeser::text(QLatin1String tag) const {
    const int k = kind(tag);
    return k < 0 ? QString() : index->text(k);
}

// On false, text is left untouched, and callers must not use it.
bool TQuiranXmlLeser::wert(QLatin1String tag, QStringView& text) const {
    const int k = kind(tag);
    if (k < 0)
        return false;
    text = index->inhalt(k);
    return true;
}

// Both values go into one arg call, so a "%1" inside the damaged text is not taken for a place
// marker. The text is cut to 40 characters.
void TQuiranXmlLeser::meldeWert(QAnyStringView tag, QStringView text) const {
    meldeLadeverlust(tools, *bereich,
                     QStringLiteral("Ungültiger Wert in <%1>: \"%2\"").arg(tag.toString(), text.left(40)));
}

double TQuiranXmlLeser::zahl(QLatin1String tag, double vorgabe) const {
    QStringView text;
    if (!wert(tag, text))
        return vorgabe;
    if (const std::optional<double> z = gespeicherteZahl(text))
        return *z;
    meldeWert(tag, text);
    return vorgabe;
}

// The limits also apply to vorgabe: a missing value whose default lies outside them is moved and
// reported too. With limits 0 to 10, a stored 12.5 is reported as moved from 12.5 to 10, and 10 is
// returned. Min must not exceed Max, as std::clamp requires.
double TQuiranXmlLeser::zahl(QLatin1String tag, const t_Wertgrenzen& grenzen, const t_Ladewert& wert,
                             double vorgabe) const {
    const double z = zahl(tag, vorgabe);
    if (!istKleiner(z, grenzen.Min) && !istGroesser(z, grenzen.Max))
        return z;
    const double innen = std::clamp(z, grenzen.Min, grenzen.Max);
    meldeVerschobenenWert(
        tools, tag,
        {.bereich = *bereich, .wert = wert, .gespeichert = z, .neu = innen, .regel = {}, .grenze = innen});
    return innen;
}

// The limits are doubles so that the range is checked before the cast; converting a double outside
// the int range is undefined. The check uses the truncated value: with limits 0 to 3, 3.9 gives 3
// and -0.5 gives 0, while 4.0 is reported and gives vorgabe.
int TQuiranXmlLeser::ganzzahlAus(QAnyStringView tag, QStringView text, double von, double bis,
                                 int vorgabe) const {
    // Past its separator, as the tolerant reader takes it.
    const std::optional<double> z = gespeicherteZahl(text);
    if (z && std::trunc(*z) >= von && std::trunc(*z) <= bis)
        return int(std::trunc(*z));
    meldeWert(tag, text);
    return vorgabe;
}

int TQuiranXmlLeser::ganzzahl(QLatin1String tag, int vorgabe) const {
    QStringView text;
    return wert(tag, text) ? ganzzahlAus(tag, text, INT_MIN, INT_MAX, vorgabe) : vorgabe;
}

int TQuiranXmlLeser::ganzzahl(QLatin1String tag, int von, int bis, int vorgabe) const {
    QStringView text;
    return wert(tag, text) ? ganzzahlAus(tag, text, von, bis, vorgabe) : vorgabe;
}

int TQuiranXmlLeser::alsGanzzahl(int vorgabe) const {
    if (e < 0)
        return vorgabe;
    // There is no child tag here, so the element's own name goes into the report.
    return ganzzahlAus(index->name(e), index->inhalt(e), INT_MIN, INT_MAX, vorgabe);
}

bool TQuiranXmlLeser::wahr(QLatin1String tag, bool vorgabe) const {
    QStringView text;
    if (!wert(tag, text))
        return vorgabe;
    const std::optional<double> z = gespeicherteZahl(text);
    // Nothing is truncated here, unlike the integers: 0.5 is reported instead of being read as 0.
    if (z && (*z == 0.0 || *z == 1.0))
        return *z == 1.0;
    meldeWert(tag, text);
    return vorgabe;
}

void TQuiranXmlLeser::meldeUnbekannte(const QList<QLatin1String>& bekannt) const {
    if (e < 0)
        return;
    // Walks the direct children along their sibling chain, which ends with a negative number.
    // Deeper elements are not checked, and an unknown name that occurs twice is reported twice.
    for (int k = index->element(e).erstesKind; k >= 0; k = index->element(k).naechstes) {
        const bool gekannt = std::any_of(bekannt.begin(), bekannt.end(),
                                         [&](QLatin1String tag) { return index->heisst(k, tag); });
        if (!gekannt)
            meldeLadeverlust(tools, *bereich,
                             QStringLiteral("Unbekanntes Element <%1>").arg(index->name(k).left(40)));
    }
}

QList<TQuiranXmlLeser> TQuiranXmlLeser::eintraege(QLatin1String liste, QLatin1String eintrag) const {
    return eintraege(liste, eintrag, *bereich);
}

QList<TQuiranXmlLeser> TQuiranXmlLeser::eintraege(QLatin1String liste, QLatin1String eintrag,
                                                  const t_LocalizedString& listenBereich) const {
    // A missing list gives an empty result without a report, so callers can't tell it from a list
    // without entries.
    const int l = kind(liste);
    if (l < 0)
        return {};
    // Returns an empty list so that each failing branch can report and leave in one statement.
    const auto melde = [&](const QString& was) {
        meldeLadeverlust(tools, listenBereich, QStringLiteral("XML-Fehler in <%1>: %2").arg(liste, was));
        return QList<TQuiranXmlLeser>();
    };
    // Damage from the list's opening tag up to its closing tag costs the whole list, as a parser finds
    // it. What the program never writes yet a parser reads (a comment, an attribute, a character
    // reference) leaves the list to the index; the load tells it as damage of the part.
    const TVizuruzIndex::Element& el = index->element(l);
    const auto& schaeden = index->schaeden();
    // Finds the first damage at or after the "<" before the tag name; the binary search needs the
    // damages sorted by position. With the name at 101 and bis at 180, damage at 150 leads to the
    // checks below, damage at 180 does not.
    const auto s =
        std::lower_bound(schaeden.begin(), schaeden.end(), el.name - 1,
                         [](const TVizuruzIndex::Schaden& a, qsizetype pos) { return a.pos < pos; });
    if (s != schaeden.end() && s->pos < el.bis) {
        if (s->art == TVizuruzIndex::t_Schadensart::OHNE_SCHLUSS && s->element == l)
            return melde(QStringLiteral("das Element wird nicht geschlossen"));
        // The parsed result is thrown away: what counts is whether the parser throws. If it
        // accepts the list, the entries are still taken from the index below.
        try {
            TVizuruz::contentListOfXmlTag(
                QString(liste), TVizuruz::xmlTag(QString(liste), index->inhalt(l).toString(), false),
                QString(eintrag));
        } catch (const EQuiranXmlFehler& fehler) {
            return melde(QString::fromUtf8(fehler.what()));
        }
    }
    auto bereichDerEintraege = std::make_shared<const t_LocalizedString>(listenBereich);
    QList<TQuiranXmlLeser> res;
    for (int k = el.erstesKind; k >= 0; k = index->element(k).naechstes) {
        // One foreign element discards the entries gathered so far: two good ones followed by a
        // stranger give an empty list, not two.
        if (!index->heisst(k, eintrag))
            return melde(
                QStringLiteral("in der Liste steht ein Element anderer Art (<%1>)").arg(index->name(k)));
        res.append(TQuiranXmlLeser(tools, index, k, bereichDerEintraege));
    }
    return res;
}
