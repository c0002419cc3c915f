#include "output/QuiranTrennausnahmen.h"

#include <algorithm>

namespace {

// German words of the program's texts and catalogue that the patterns part wrongly, each with every
// place a line may end. A word stands by the part that its forms and compounds share where that
// suffices: "druck-er-hö-hung" serves "Druckerhöhungsanlagen", and "tem-pe-ra-tur" every compound
// whose joint the patterns move behind the "s" before it ("Stillstand-stemperatur"). A part stands
// alone only where it begins at a joint in whatever word holds it ("in-halt", "er-zeu-ger"); the
// plurals "tem-pe-ra-tu-ren" and "in-hal-te" keep their last break. The long words of the texts with
// their breaks checked by hand are in tests/output/golden/trennstellen_de.txt.
const char* const DEUTSCH[] = {
    "an-la-gen-end-druck",
    "an-la-gen-ent-lüf-tung",
    "an-la-gen-tei-le",
    "druck-er-hö-hung",
    "druck-hal-te-sta-ti-on",
    "ein-zel-ab-si-che-rung",
    "er-zeu-ger",
    "fremd-strom-an-ode",
    "ge-fäß-be-rech-nung",
    "ge-fäß-durch-mes-ser",
    "ge-samt-an-la-gen",
    "ge-schla-ge-nen",
    "haus-an-schluss",
    "in-hal-te",
    "in-halt",
    "kom-pres-sor",
    "mem-bran-druck",
    "nach-spei-se-netz",
    "nenn-ar-beits",
    "netz-ent-ga-sung",
    "nut-zer-an-for-de-rung",
    "preis-op-ti-miert",
    "quel-len-an-la-ge",
    "rest-wär-me",
    "schlamm-ab-schei-der",
    "schnell-aus-le-gung",
    "schnell-ent-lüf-ter",
    "soft-ware",
    "sprüh-rohr-ent-ga-sung",
    "sys-tem-me-di-ums",
    "tem-pe-ra-tu-ren",
    "tem-pe-ra-tur",
    "was-ser-an-la-ge",
    "was-ser-er-wär-mer",
    "zeit-über-wa-chung",
};

QList<t_Trennausnahme> liste(const char* const* anfang, const char* const* ende) {
    QList<t_Trennausnahme> res;
    for (const char* const* w = anfang; w != ende; ++w)
        res.append(trennausnahme(QString::fromUtf8(*w)));
    // The longest first, so that a longer listed word wins over a shorter one inside it.
    std::stable_sort(res.begin(), res.end(), [](const t_Trennausnahme& a, const t_Trennausnahme& b) {
        return a.wort.size() > b.wort.size();
    });
    return res;
}

} // namespace

t_Trennausnahme trennausnahme(QStringView geschrieben) {
    t_Trennausnahme a;
    for (const QChar c : geschrieben) {
        if (c == QLatin1Char('-'))
            a.stellen.append(a.wort.size());
        else
            a.wort += c.toLower();
    }
    return a;
}

const QList<t_Trennausnahme>& trennausnahmen(const QLocale& sprache) {
    static const QList<t_Trennausnahme> deutsch = liste(std::begin(DEUTSCH), std::end(DEUTSCH));
    static const QList<t_Trennausnahme> keine;
    return sprache.language() == QLocale::German ? deutsch : keine;
}
