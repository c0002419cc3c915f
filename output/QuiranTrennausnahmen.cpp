#include "output/QuiranTrennausnahmen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

// German words and members of compounds of the program's texts and catalogue, each with every place a
// line may end, "=" at a joint, and words the patterns part wrongly ("au-ßer-halb", "Va-ri-an-te"). A member
// stands by the form its compounds share where that suffices: "druck=er-hö-hung" serves
// "Druckerhöhungsanlagen", and "tem-pe-ra-tur" every compound whose joint the patterns move behind the "s"
// before it ("Stillstand-stemperatur"). The long words of the texts with their breaks checked by hand are in
// tests/output/golden/trennstellen_de.txt.
const char* const DEUTSCH[] = {
    "ab-lauf",
    "ab-schalt",
    "ab-schei-der",
    "ab-schlamm",
    "ab-si-che-rung",
    "ab-stand",
    "ag-g-re-gat",
    "ak-tu-a-li-sie-rung",
    "ak-tu-a-li-sie-rungs",
    "alu",
    "an-bin-de",
    "an-for-de-run-gen",
    "an-ge-bots",
    "an-la-ge",
    "an-la-gen",
    "an-la-gen=end=druck",
    "an-la-gen=ent-lüf-tung",
    "an-la-gen=tei-le",
    "an-ode",
    "an-schlag",
    "an-schluss",
    "an-schraub",
    "an-schraub=en-de",
    "an-sprech",
    "an-wen-dungs",
    "an-zahl",
    "an-zei-ge",
    "ar-beits",
    "ar-chi-tek-tur",
    "ar-ti-kel",
    "aus-deh-nungs",
    "aus-ga-be",
    "aus-le-gung",
    "aus-le-gungs",
    "aus-schalt",
    "aus-schlag",
    "aus-schrei-bungs",
    "aus-tritts",
    "aus-wahl",
    "au-ßer-halb",
    "bank",
    "be-ar-bei-ter",
    "be-din-gun-gen",
    "be-gren-zer",
    "be-gren-zers",
    "be-häl-ter",
    "bei-be-hal-ten",
    "bei-spiel",
    "be-las-tet",
    "be-las-te-tes",
    "be-nut-zer",
    "be-rech-nung",
    "be-rech-nungs",
    "be-reich",
    "be-schrei-bung",
    "be-stand",
    "be-stim-mung",
    "be-stän-dig",
    "be-trieb",
    "be-triebs",
    "be-zeich-nung",
    "bi-b-lio-thek",
    "bild",
    "bin-di-ger",
    "blatt",
    "bo-den",
    "brei-te",
    "brenn",
    "bren-ner",
    "bruch",
    "buch-sta-ben",
    "da-tei",
    "da-tei-en",
    "da-ten",
    "dau-er-haft",
    "dienst",
    "dif-fer",
    "dif-fe-renz",
    "di-men-si-ons",
    "dop-pel",
    "do-sie-rung",
    "dreh",
    "druck",
    "druck=er-hö-hung",
    "druck=hal-te=sta-ti-on",
    "durch-mes-ser",
    "däm-mung",
    "dämp-fer",
    "edel",
    "ein-bau",
    "ein-ge-hal-ten",
    "ein-griff",
    "ein-heit",
    "ein-rich-tung",
    "ein-schalt",
    "ein-stell",
    "ein-stel-lun-gen",
    "ein-stel-lungs",
    "ein-tritts",
    "ein-zel",
    "ein-zel=ab-si-che-rung",
    "ein-zu-stel-len-der",
    "end",
    "en-de",
    "ent-ga-sung",
    "ent-ga-sungs",
    "ent-här-tungs",
    "ent-lüf-ter",
    "ent-lüf-tung",
    "ent-schlam-mungs",
    "ent-span-nungs",
    "ent-zugs",
    "erd",
    "er-geb-nis",
    "er-gän-zungs",
    "er-hö-hung",
    "er-hö-hungs",
    "er-mitt-lung",
    "er-wei-te-rungs",
    "er-wär-mer",
    "er-wär-mers",
    "er-zeu-ger",
    "er-zeu-gern",
    "er-zeu-gers",
    "ethy-len",
    "fak-tor",
    "fe-der",
    "feh-ler",
    "feld",
    "fel-des",
    "fern",
    "fest",
    "fisch",
    "flach",
    "flansch",
    "flä-che",
    "flä-chen",
    "flüs-sig-keits",
    "form",
    "for-ma-te",
    "fremd",
    "fremd=strom=an-ode",
    "frost",
    "funk-ti-on",
    "fuß",
    "fä-hig-keit",
    "för-der",
    "füll",
    "ge-bend",
    "ge-blä-se",
    "ge-frier",
    "ge-fäss",
    "ge-fäß",
    "ge-fäß=be-rech-nung",
    "ge-fäß=durch-mes-ser",
    "ge-fä-ße",
    "ge-fä-ßen",
    "ge-fä-ßes",
    "ge-misch",
    "ge-re-gelt",
    "ge-re-gel-te",
    "ge-re-gel-ten",
    "ge-richt",
    "ge-samt",
    "ge-samt=an-la-gen",
    "ge-samt=sum-me",
    "ge-schla-ge-nen",
    "ge-schützt",
    "ge-steu-ert",
    "ge-steu-er-te",
    "ge-steu-er-ten",
    "ge-sät-tig-ter",
    "ge-win-nungs",
    "gly-kol",
    "grund",
    "grup-pe",
    "grät",
    "grö-ße",
    "grö-ßen",
    "grün-den",
    "guss",
    "hal-te",
    "hal-te-rung",
    "hal-tung",
    "han-dels",
    "haus",
    "haus=an-schluss",
    "heiz",
    "hei-zung",
    "hei-zun-gen",
    "hei-zungs",
    "her-stel-ler",
    "hoch",
    "hy-d-rau-li-schen",
    "häu-fig-keit",
    "hö-he",
    "im-pres-sum",
    "in-be-trieb",
    "in-for-ma-ti-on",
    "in-for-ma-ti-o-nen",
    "in-halt",
    "in-hal-te",
    "in-halts",
    "in-stal-la-ti-ons",
    "ist=in-halt",
    "ka-bel",
    "kalt",
    "ka-pa-zi-tät",
    "ka-pa-zi-täts",
    "kap-pen",
    "ka-schiert",
    "kas-ka-den",
    "kenn",
    "kennt-nis-se",
    "kes-sel",
    "ket-ten=an-ode",
    "klein",
    "ko-ef-fi-zi-ent",
    "kol-lek-tor",
    "kom-pres-sor",
    "kon-takt",
    "kor-ro-si-ons",
    "kos-ten",
    "kreis",
    "krei-ses",
    "kun-den",
    "kunst",
    "kurz",
    "kur-zen",
    "käl-te",
    "kör-per",
    "kühl",
    "la-ge",
    "lauf",
    "leis-tung",
    "leis-tungs",
    "leit",
    "lei-tung",
    "lei-tun-gen",
    "lei-tungs",
    "lie-fer",
    "lis-te",
    "luft",
    "läu-fe",
    "lö-sung",
    "ma-g-net",
    "man-gel",
    "ma-schi-ne",
    "ma-schi-nen",
    "ma-xi-mal",
    "me-di-ums",
    "mel-der",
    "mem-bran",
    "mem-bran=druck",
    "min-de-rer",
    "min-dest",
    "mi-ni-mal",
    "mi-schungs",
    "mit-tel",
    "mo-dul",
    "mo-dus",
    "mon-ta-ge=set",
    "mä-ßig",
    "mög-li-cher-wei-se",
    "nach-spei-se",
    "nach-spei-se=netz",
    "nah-me",
    "ne-ben",
    "nenn",
    "nenn=ar-beits",
    "netz",
    "netz=ent-ga-sung",
    "net-zes",
    "nicht",
    "not",
    "null",
    "num-mer",
    "num-mern",
    "nut-zer",
    "nut-zer=an-for-de-rung",
    "nut-zung",
    "nä-he-rungs",
    "op-ti-mier-tes",
    "ord-ner",
    "ord-ners",
    "ori-gi-nal",
    "part-ner",
    "pa-t-ro-ne",
    "pfad",
    "pfahl",
    "plat-ten",
    "post",
    "preis",
    "preis=op-ti-miert",
    "pri-mär",
    "pro-dukt",
    "pro-duk-ten",
    "pro-gramm",
    "pro-jekt",
    "pro-py-len",
    "pro-zent",
    "prä-gung",
    "puf-fer",
    "pum-pe",
    "pum-pen",
    "punkt",
    "quel-le",
    "quel-len",
    "quel-len=an-la-ge",
    "ra-di-a-to-ren",
    "re-chen",
    "rech-ner",
    "re-dun-danz",
    "re-geln",
    "re-ge-lung",
    "re-gis-ter",
    "reg-ler",
    "re-ser-ve",
    "rest",
    "rest=wär-me",
    "rohr",
    "röh-ren",
    "rück",
    "sach",
    "saug",
    "schalt",
    "schlag",
    "schlamm",
    "schlamm=ab-schei-der",
    "schnell",
    "schnell=aus-le-gung",
    "schnell=ent-lüf-ter",
    "schnitt",
    "schreib",
    "schrei-bung",
    "schutz",
    "schut-zes",
    "schwan-kun-gen",
    "schweiß",
    "sei-te",
    "sei-ten",
    "se-kun-där",
    "selbst",
    "sen-sor",
    "ser-vice",
    "set",
    "si-cher-heit",
    "si-cher-heits",
    "si-che-rung",
    "soft-ware",
    "so-lar",
    "son-de",
    "spei-cher",
    "spei-chers",
    "spe-zi-fi-sche",
    "spe-zi-fi-schen",
    "spit-zen",
    "sprüh",
    "sprüh=rohr=ent-ga-sung",
    "spül",
    "stab=an-ode",
    "stahl",
    "stand",
    "stan-dard",
    "stands",
    "sta-ti-on",
    "sta-ti-o-nen",
    "ste-hend",
    "stell",
    "stel-le",
    "steu-er",
    "still",
    "stoff",
    "strom",
    "stun-den",
    "stut-zen",
    "sys-tem",
    "sys-te-me",
    "sys-te-men",
    "sys-tem=me-di-ums",
    "sys-tems",
    "tech-nik",
    "tech-nisch",
    "teil",
    "tei-le",
    "temp",
    "tem-pe-ra-tur",
    "tem-pe-ra-tu-ren",
    "text",
    "text=id",
    "topf",
    "tren-ner",
    "tren-nung",
    "trink",
    "trä-gern",
    "trä-gers",
    "tä-ti-ge",
    "töp-fe",
    "um-be-nen-nen",
    "um-ge-bungs",
    "va-ri-an-te",
    "ven-til",
    "ven-ti-le",
    "ven-tils",
    "ver-ar-bei-tung",
    "ver-bin-dungs",
    "ver-damp-fer",
    "ver-damp-fungs",
    "ver-hält-nis",
    "ver-hält-nis-se",
    "ver-le-ge",
    "ver-lust",
    "ver-schnei-de",
    "ver-si-on",
    "ver-sor-gungs",
    "ver-wal-tung",
    "ver-zeich-nis",
    "voll",
    "vo-lu-men",
    "vo-lu-mens",
    "vor-ga-be",
    "vor-gang",
    "vor-ge-schla-gen",
    "vor-ge-schla-ge-nen",
    "vor-la-ge",
    "vor-lauf",
    "vor-schalt",
    "vor-schau",
    "wand",
    "was-ser",
    "was-ser=an-la-ge",
    "was-ser=er-wär-mer",
    "was-sers",
    "wei-se",
    "wei-ter",
    "wert",
    "wie-der-her-stel-len",
    "wäch-ter",
    "wär-me",
    "zahl",
    "zeich-nung",
    "zeich-nungs",
    "zei-len",
    "zeit",
    "zeit=über-wa-chung",
    "zu-gangs",
    "zu-lei-tung",
    "zu-sam-men-stel-lung",
    "zu-satz",
    "zu-schlags",
    "zwangs",
    "zwi-schen",
    "zäh-ler",
    "über",
    "über-ga-be",
    "über-schrei-ben",
    "über-schuss",
    "über-sicht",
    "über-trag",
    "über-tra-ger",
    "über-tra-gern",
    "über-tra-gers",
    "über-tra-gungs",
    "über-wa-chung",
};

const char* const DEUTSCHE_ENDUNGEN[] = {"e", "em", "en", "er", "ern", "es", "n", "s"};

// Czech compounds of the texts: the glycols of the antifreeze.
const char* const TSCHECHISCH[] = {
    "ety-len",
    "gly-kol",
    "pro-py-len",
};

const char* const TSCHECHISCHE_ENDUNGEN[] = {"a", "ech", "em", "u", "ů", "y"};

// The key of the index over a list's words: the first letters of a word.
quint64 schluessel(QStringView wort) {
    quint64 k = 0;
    for (qsizetype i = 0; i < INDEX_BUCHSTABEN; ++i)
        k = (k << 16) | wort.at(i).unicode();
    return k;
}

template <size_t N, size_t M>
t_Trennausnahmen liste(const char* const (&woerter)[N], const char* const (&endungen)[M]) {
    t_Trennausnahmen res;
    for (const char* w : woerter)
        res.woerter.append(trennausnahme(QString::fromUtf8(w)));
    std::stable_sort(
        res.woerter.begin(), res.woerter.end(),
        [](const t_Trennausnahme& a, const t_Trennausnahme& b) { return a.wort.size() > b.wort.size(); });
    for (qsizetype i = 0; i < res.woerter.size(); ++i) {
        Q_ASSERT(res.woerter.at(i).wort.size() >= INDEX_BUCHSTABEN);
        res.index[schluessel(res.woerter.at(i).wort)].append(i);
    }
    for (const char* e : endungen)
        res.endungen.append(QString::fromUtf8(e));
    return res;
}

// The fewest letters of a member the list does not know.
constexpr qsizetype MINDESTENS_FREMD = 4;
// The fewest letters of a listed word that joins the listed word before it where the patterns do not part
// the run.
constexpr qsizetype MINDESTENS_GLIED = 5;

// The kinds of a run's members; ANFANG stands before the first.
enum t_Art { TEIL, FUGE, FREMD, ENDUNG, ANFANG, ARTEN };

// The best row of members found up to a place, ending in a member of one kind.
struct t_Weg {
    int fremd = INT_MAX;
    int glieder = 0;
    // The member's start, the kind in front of it and its listed word.
    qsizetype von = -1;
    int vorher = -1;
    const t_Trennausnahme* wort = nullptr;

    bool erreicht() const { return fremd != INT_MAX; }
    bool besserAls(const t_Weg& w) const {
        return fremd < w.fremd || (fremd == w.fremd && glieder < w.glieder);
    }
};

} // namespace

t_Trennausnahme trennausnahme(QStringView geschrieben) {
    t_Trennausnahme a;
    for (const QChar c : geschrieben) {
        if (c == QLatin1Char('-') || c == QLatin1Char('=')) {
            a.stellen.append(a.wort.size());
            if (c == QLatin1Char('='))
                a.fugen.append(a.wort.size());
        } else {
            a.wort += c.toLower();
        }
    }
    return a;
}

const t_Trennausnahmen& trennausnahmen(const QLocale& sprache) {
    static const t_Trennausnahmen deutsch = liste(DEUTSCH, DEUTSCHE_ENDUNGEN);
    static const t_Trennausnahmen tschechisch = liste(TSCHECHISCH, TSCHECHISCHE_ENDUNGEN);
    static const t_Trennausnahmen keine;
    switch (sprache.language()) {
    case QLocale::German:
        return deutsch;
    case QLocale::Czech:
        return tschechisch;
    default:
        return keine;
    }
}

t_Trennung trenneMitAusnahmen(QStringView klein, const QList<qsizetype>& muster,
                              const t_Trennausnahmen& liste) {
    const qsizetype n = klein.size();
    // The listed words that start at each place, found through the index by their first letters.
    std::vector<QList<const t_Trennausnahme*>> ab(size_t(n + 1));
    bool eines = false;
    if (!liste.index.isEmpty())
        for (qsizetype p = 0; p + INDEX_BUCHSTABEN <= n; ++p) {
            const auto treffer = liste.index.constFind(schluessel(klein.mid(p)));
            if (treffer == liste.index.cend())
                continue;
            for (const qsizetype i : *treffer) {
                const t_Trennausnahme& a = liste.woerter.at(i);
                if (klein.mid(p).startsWith(a.wort)) {
                    ab[size_t(p)].append(&a);
                    eines = true;
                }
            }
        }
    if (!eines)
        return {muster, {}};

    std::vector<bool> teilbar(size_t(n + 2), false);
    for (const qsizetype k : muster)
        if (k >= 0 && k <= n)
            teilbar[size_t(k)] = true;
    std::vector<std::array<t_Weg, ARTEN>> weg(size_t(n + 1));
    weg[0][ANFANG].fremd = 0;
    const auto nimm = [&](qsizetype bis, int art, const t_Weg& neu) {
        t_Weg& alt = weg[size_t(bis)][art];
        if (neu.besserAls(alt))
            alt = neu;
    };
    for (qsizetype i = 0; i <= n; ++i)
        for (const int vorher : {TEIL, FUGE, FREMD, ANFANG}) {
            const t_Weg& bisher = weg[size_t(i)][vorher];
            if (!bisher.erreicht())
                continue;
            // A listed word is a member only where the patterns part the run at its start, behind a
            // joining "s" also where they part it before the "s" ("Stillstand-stemperatur"). A listed
            // word long enough not to be a syllable of a longer word is also one where the patterns miss
            // the joint beside a vowel: behind a listed word ("Kälte|erzeuger") or one place before it
            // ("Verteile-rinhalt"). A short listed word inside an unknown one is rather a syllable than a
            // member ("wäh-rend", "pas-sen-de", "lau-fen-de"); a compound the patterns part wrongly there
            // is listed whole ("ist=in-halt").
            // Behind an unknown stretch and a joining "s", a short listed word is rather a syllable
            // ("entga-s-enden").
            const bool hinterFremdemS = vorher == FUGE && bisher.vorher == FREMD;
            const bool teilbarHier = vorher == ANFANG || teilbar[size_t(i)] ||
                                     (vorher == FUGE && teilbar[size_t(i - 1)] && !hinterFremdemS);
            const bool langGenug = vorher == TEIL ||
                                   (vorher == FUGE && (!hinterFremdemS || teilbar[size_t(i - 1)])) ||
                                   (vorher == FREMD && teilbar[size_t(i - 1)]);
            for (const t_Trennausnahme* a : ab[size_t(i)])
                if (teilbarHier || (langGenug && a->wort.size() >= MINDESTENS_GLIED))
                    nimm(i + a->wort.size(), TEIL, {bisher.fremd, bisher.glieder + 1, i, vorher, a});
            if (i == n)
                continue;
            // A joining "s" behind a listed word, or behind a word the list does not know where the
            // patterns part before it ("Bereitschaft-stemperatur").
            if (klein.at(i) == QLatin1Char('s') &&
                (vorher == TEIL || (vorher == FREMD && teilbar[size_t(i)])))
                nimm(i + 1, FUGE, {bisher.fremd, bisher.glieder, i, vorher, nullptr});
            if (vorher == TEIL)
                for (const QString& e : liste.endungen)
                    if (klein.mid(i) == e)
                        nimm(n, ENDUNG, {bisher.fremd, bisher.glieder, i, vorher, nullptr});
            // A stretch of fewer letters than a word beside a listed one is rather a prefix ("be", "ge",
            // "zu", "ver") or a joining letter than a member; the whole run may be one.
            if (vorher != FREMD && (vorher == ANFANG || teilbar[size_t(i)]))
                for (qsizetype j = i + 1; j <= n; ++j)
                    if (j - i >= MINDESTENS_FREMD || (i == 0 && j == n))
                        nimm(j, FREMD, {bisher.fremd + int(j - i), bisher.glieder + 1, i, vorher, nullptr});
        }

    int art = TEIL;
    for (const int a : {FREMD, ENDUNG})
        if (weg[size_t(n)][a].besserAls(weg[size_t(n)][art]))
            art = a;
    struct t_Glied {
        qsizetype von;
        qsizetype bis;
        int art;
        const t_Trennausnahme* wort;
    };
    QList<t_Glied> glieder;
    for (qsizetype bis = n; art != ANFANG;) {
        const t_Weg& w = weg[size_t(bis)][art];
        glieder.prepend({w.von, bis, art, w.wort});
        bis = w.von;
        art = w.vorher;
    }
    if (std::none_of(glieder.cbegin(), glieder.cend(), [](const t_Glied& g) { return g.art == TEIL; }))
        return {muster, {}};

    t_Trennung res;
    // Where in each listed word the patterns decide: a word with an ending at the run's end keeps the
    // patterns' places in its last syllable, which the ending changes ("Stel-len", "Leis-tun-gen",
    // "Prei-se").
    std::vector<qsizetype> eigeneStellenAb(size_t(glieder.size()), -1);
    for (qsizetype g = 0; g < glieder.size(); ++g) {
        const t_Glied& glied = glieder.at(g);
        // A word the list does not know joins the listed one before it where that one is not the run's
        // first: a first listed word followed by an unknown one is as often a prefix ("Über-schreiben",
        // "weiter-arbeiten") as the first word of a compound.
        if (glied.von > 0 &&
            (glied.art == TEIL || (glied.art == FREMD && g > 0 && glieder.at(g - 1).von > 0)))
            res.fugen.append(glied.von);
        if (glied.art == TEIL) {
            for (const qsizetype s : glied.wort->stellen)
                res.stellen.append(glied.von + s);
            for (const qsizetype f : glied.wort->fugen)
                res.fugen.append(glied.von + f);
            // An ending of a consonant alone ("s", "n") adds no syllable.
            if (g + 1 < glieder.size() && glieder.at(g + 1).art == ENDUNG &&
                QStringLiteral("aeiouäöüy").contains(klein.at(glied.bis)))
                eigeneStellenAb[size_t(g)] =
                    glied.von + (glied.wort->stellen.isEmpty() ? 0 : glied.wort->stellen.constLast());
        }
    }
    for (const qsizetype k : muster) {
        bool imWort = false;
        for (qsizetype g = 0; g < glieder.size() && !imWort; ++g) {
            const t_Glied& glied = glieder.at(g);
            imWort = glied.art == TEIL && k > glied.von && k < glied.bis &&
                     !(eigeneStellenAb[size_t(g)] >= 0 && k > eigeneStellenAb[size_t(g)]);
        }
        const bool nebenFuge = std::any_of(res.fugen.cbegin(), res.fugen.cend(),
                                           [&](qsizetype f) { return k == f - 1 || k == f + 1; });
        if (!imWort && !nebenFuge)
            res.stellen.append(k);
    }
    res.stellen += res.fugen;
    for (QList<qsizetype>* l : {&res.stellen, &res.fugen}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    return res;
}
