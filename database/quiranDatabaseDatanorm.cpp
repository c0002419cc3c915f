// Tender texts of an article and the article list of a result.

#include "database/quiranDatabase.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <QLocale>

#include <cmath>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// One entry of a translation table: wort is the spelling to look for in the data, id the number of
// the program text, and vorgabe the default wording handed over with that number. Both strings are
// read as UTF-8, which the umlauts and unit signs depend on.
struct TWort {
    const char* wort;
    int id;
    const char* vorgabe;
};

// Preset words of the value rows that the program translates.
const TWort WOERTER[] = {
    {"Alukaschiert", 2285, "Alukaschiert"},
    {"am Gefäß", 2286, "am Gefäß"},
    {"Anschraubende", 2287, "Anschraubende"},
    {"aufgesetzt", 2289, "aufgesetzt"},
    {"bar", 2290, "bar"},
    {"bis", 2291, "bis"},
    {"blau", 2292, "blau"},
    {"BoB-Rohr", 2293, "BoB-Rohr"},
    {"Edelstahl", 2294, "Edelstahl"},
    {"Fremdstromanode", 2295, "Fremdstromanode"},
    {"für", 2296, "für"},
    {"grauweiß", 2297, "grauweiß"},
    {"grau", 3415, "grau"},
    {"grün", 2298, "grün"},
    {"individuell", 2299, "individuell"},
    {"Kettenanode", 2301, "Kettenanode"},
    {"kg", 2302, "kg"},
    {"kPa", 2303, "kPa"},
    {"Lötende", 2306, "Lötende"},
    {"Messing", 2308, "Messing"},
    {"nebenst.", 2310, "nebenst."},
    {"nebensteh.", 2311, "nebensteh."},
    {"nebenstehend", 2312, "nebenstehend"},
    {"ohne Kompressor", 2313, "ohne Kompressor"},
    {"orange", 2314, "orange"},
    {"rot", 2315, "rot"},
    {"silber", 2316, "silber"},
    {"Stabanode", 2317, "Stabanode"},
    {"Stahl", 2318, "Stahl"},
    {"Stück", 2319, "Stück"},
    {"V/Hz", 2320, "V/Hz"},
    {"vorgehängt", 2321, "vorgehängt"},
    {"vorhängend", 2322, "vorhängend"},
    {"Wasserschlagdämpfer", 2323, "Wasserschlagdämpfer"},
    {"weiß", 2324, "weiß"},
    {"Stahl lackiert", 2684, "Stahl lackiert"},
    {"Stahl. lackiert", 2684, "Stahl lackiert"},
    {"Stahl, lackiert", 2684, "Stahl lackiert"},
    {"horizontal", 2685, "horizontal"},
    {"vertikal", 2686, "vertikal"},
    {"Flansch", 2687, "Flansch"},
    {"Schweißstutzen", 2688, "Schweißstutzen"},
    {"Gewinde", 2689, "Gewinde"},
    {"Klemmring", 2690, "Klemmring"},
};

// Units have a table of their own, though some entries such as "bar" and "kg" also occur among the
// words and share their text numbers. An entry here changes the displayed unit only; the number of
// decimals is still chosen from the unit as stored.
const TWort EINHEITEN[] = {
    {"Liter", 2305, "Liter"}, {"kW", 2304, "kW"},     {"mm", 2309, "mm"},       {"bar", 2290, "bar"},
    {"DN", 3226, "DN"},       {"ET", 3225, "ET"},     {"l/h", 3224, "l/h"},     {"°C", 743, "°C"},
    {"kg", 2302, "kg"},       {"m³/h", 2307, "m³/h"}, {"Stück", 2319, "Stück"}, {"DN/PN", 361, "DN/PN"},
    {"kPa", 2303, "kPa"},     {"%", 2846, "%"},       {"m²", 777, "m²"},        {"m", 2777, "m"},
    {"A", 3223, "A"},         {"V/Hz", 2320, "V/Hz"}, {"db(A)", 3222, "db(A)"}, {"l °dH", 3221, "l °dH"},
    {"l/Pa.", 3220, "l/Pa."}, {"°dH", 180, "°dH"},
};

// Compares the whole text, not parts of it, so "grau" does not catch "grauweiß". Case is ignored,
// and several spellings may lead to one text, as "Stahl. lackiert" and "Stahl, lackiert" both do
// with 2684. A text that is not in the table is returned as it is. The table size is deduced, so
// entries can be added without a count to adjust.
template <std::size_t N>
QString uebersetze(const TQuiranBLL& bll, const TWort (&tabelle)[N], const QString& wert) {
    for (const TWort& w : tabelle)
        if (wert.compare(QString::fromUtf8(w.wort), Qt::CaseInsensitive) == 0)
            return bll.getLocalizedString(w.id, QString::fromUtf8(w.vorgabe));
    return wert;
}

// Splitting an empty string would give a list with one empty line. The test makes it an empty
// list, so a missing text adds no line to the output.
QStringList zeilen(const QString& text) {
    return text.isEmpty() ? QStringList() : text.split(CRLF);
}

} // namespace

t_StringArray TQuiranDatabaseAccess::getLines(const QString& content, const QString& seperator) {
    t_StringArray res;
    addLinesToStringList(res, content, seperator);
    return res;
}

// Appends to the list and leaves what is already in it. Empty content adds nothing, but empty
// parts inside or at the end are kept: "a", CRLF, "b", CRLF gives "a", "b" and an empty line.
void TQuiranDatabaseAccess::addLinesToStringList(QStringList& liste, const QString& content,
                                                 const QString& seperator) {
    if (content.isEmpty())
        return;
    // An empty separator would be found at every start position without moving forward, and the
    // loop below would not end. The content is therefore added as one piece.
    if (seperator.isEmpty()) {
        liste.append(content);
        return;
    }
    qsizetype von = 0;
    for (;;) {
        const qsizetype bei = content.indexOf(seperator, von);
        if (bei < 0)
            break;
        liste.append(content.mid(von, bei - von));
        // Continues behind the separator. In "a", CRLF, "b" it is found at 1, "a" is added and the
        // search goes on at 3, where "b" is the remainder.
        von = bei + seperator.size();
    }
    liste.append(content.mid(von));
}

// Loads the texts of one article with a fallback over languages. For a code such as "FR" the order
// is FR, EN, D; for EN it is EN, D; for D there is no further step. An empty sprache means the
// language of the settings. A failed read and an unknown article differ for the caller: the first
// gives an empty result, the second the not-found message.
t_QuiranPreDatanorm TQuiranDatabaseAccess::ladeDatanormTexte(const QString& artikelnummer,
                                                             const QString& sprache) {
    QString code = sprache;
    if (code.isEmpty() && tools && tools->getSpracheinstellungen())
        code = tools->getSpracheinstellungen()->getSpracheKorrekt();
    // An empty number goes to the query as a single blank. If no row matches it, the call ends in
    // the not-found message like any other unknown number.
    const QString nummer = artikelnummer.isEmpty() ? QStringLiteral(" ") : artikelnummer;
    const t_QuiranRegion region = aktuelleRegion();
    const QString alternativ = regionAlternativ();

    // Each language is tried once; the chain ends in German and then in the not-found text.
    QSet<QString> versucht;
    for (;;) {
        versucht.insert(code);
        t_QuiranPreDatanorm res;
        bool gefunden = false;
        const bool ok = leseGespeicherteAbfrage(
            t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_Produktinfo"),
            {{QStringLiteral("@SP_ID"), region.dbLanguage},
             {QStringLiteral("@SP_ID2"), alternativ.isEmpty() ? QVariant() : QVariant(alternativ)},
             {QStringLiteral("@spracheMe"), code},
             {QStringLiteral("@KundenpreislisteID"), int(region.preisID)},
             {QStringLiteral("@ArtNr"), nummer}},
            [&](const TQuiranDatenzeile& z) {
                // Keeps the first row and passes over the rest, so the texts and the Maske_ID come
                // from the same row.
                if (gefunden)
                    return;
                gefunden = true;
                // value() gives an empty string for a line that does not exist, so a short text of
                // one line leaves Kurztext2 empty. Lines from the third on are not taken over.
                const QStringList kurz = zeilen(z.text(QStringLiteral("Kurztext")));
                res.DtTexte.Kurztext1 = kurz.value(0);
                res.DtTexte.Kurztext2 = kurz.value(1);
                res.DtTexte.Langtext = zeilen(z.text(QStringLiteral("Langtext")));
                res.DtTexte.Dimensionstext = zeilen(z.text(QStringLiteral("Dimensionstext")));
                res.DimTextID = z.text(QStringLiteral("Maske_ID"));
            });
        // Another language is tried only when the read worked and found nothing. After an error
        // the loop stops at once, so that a database problem is not shown as an unknown article.
        if (!ok)
            return t_QuiranPreDatanorm{};
        if (gefunden)
            return res;
        QString naechste;
        if (code == QLatin1String("EN"))
            naechste = QStringLiteral("D");
        else if (code != QLatin1String("D"))
            naechste = QStringLiteral("EN");
        // An empty next code means that German has been tried and the chain is at its end.
        if (naechste.isEmpty() || versucht.contains(naechste))
            break;
        code = naechste;
    }

    t_QuiranPreDatanorm res;
    // The message is cut into words to be spread over the two short text lines. Empty parts are
    // skipped, so double blanks in a translation do not disturb the wrapping.
    const QStringList woerter =
        (QStringLiteral("<<< ") +
         getLocalizedString(1147, QStringLiteral("Keinen entsprechenden Artikel gefunden!")) +
         QStringLiteral(" >>>"))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList umbrochen;
    QString zeile;
    for (const QString& wort : woerter) {
        if (zeile.isEmpty())
            zeile = wort;
        else if (zeile.size() + 1 + wort.size() > 40) {
            // Starts a new line when the word and its blank would bring the line above 40
            // characters. With the default wording, "<<< Keinen entsprechenden Artikel" has 33;
            // "gefunden!" would make it 43, so it opens the second line, followed by ">>>". A word
            // longer than 40 is not cut.
            umbrochen.append(zeile);
            zeile = wort;
        } else
            zeile += QLatin1Char(' ') + wort;
    }
    if (!zeile.isEmpty())
        umbrochen.append(zeile);
    // Only the first two wrapped lines are used; a translation that needs a third loses it.
    res.DtTexte.Kurztext1 = umbrochen.value(0);
    res.DtTexte.Kurztext2 = umbrochen.value(1);
    return res;
}

// Without presets, each characteristic value of the dimension text appears as "-".
t_QuiranDatanorm TQuiranDatabaseAccess::datanorm(const QString& Artikelnummer) {
    return datanorm(Artikelnummer, t_StringArray());
}

// Fills the dimension text of an article. The text is a template in which every "$" marks the
// place of a value. The values come from the catalogue, except for the characteristic ones, which
// are taken in order from vorgaben. vorgabeStellen runs parallel to vorgaben and may be shorter; a
// missing entry counts as 0.
t_QuiranDatanorm TQuiranDatabaseAccess::datanorm(const QString& Artikelnummer, const t_StringArray& vorgaben,
                                                 const QList<quint8>& vorgabeStellen) {
    const t_QuiranPreDatanorm pre = ladeDatanormTexte(Artikelnummer, QString());
    t_QuiranDatanorm res = pre.DtTexte;

    bool maskeVorhanden = false;
    leseSql(t_Produktdatei::ARTIKEL,
            QStringLiteral("SELECT * FROM tblArt_Maske WHERE Maske_ID = :maske LIMIT 1"),
            {{QStringLiteral("@maske"), pre.DimTextID}},
            [&](const TQuiranDatenzeile&) { maskeVorhanden = true; });
    // Without a mask row the template is dropped, since its "$" signs would otherwise reach the
    // reader. Short text and long text are still returned.
    if (!maskeVorhanden) {
        res.Dimensionstext.clear();
        return res;
    }

    // Widths and values are matched by position: the first width in Feld order belongs to the
    // first value the query delivers, and so on. A changed order in either query would pad values
    // to the wrong columns.
    QList<int> breiten;
    leseSql(t_Produktdatei::ARTIKEL,
            QStringLiteral("SELECT * FROM qryBas_MaxFeldaenge WHERE Maske_ID = :maske ORDER BY Feld"),
            {{QStringLiteral("@maske"), pre.DimTextID}},
            [&](const TQuiranDatenzeile& z) { breiten.append(z.ganzzahl(QStringLiteral("MaxFeldlaenge"))); });

    // One value row as read. stelligkeit stays text because an empty one has a meaning of its own:
    // the value is then shown without number formatting.
    struct Wert {
        bool charakteristisch = false;
        QString vorgabe;
        QString stelligkeit;
        QString einheit;
    };
    QList<Wert> werte;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL, QStringLiteral("qryBAS_WerteEinheiten"),
        {{QStringLiteral("@ArtNr"), Artikelnummer}}, [&](const TQuiranDatenzeile& z) {
            werte.append({z.wahr(QStringLiteral("Charakteristisch")), z.text(QStringLiteral("Vorgabe")),
                          z.text(QStringLiteral("Stelligkeit")), z.text(QStringLiteral("Einheit"))});
        });

    // pos is the next unused preset and moves only at characteristic values. r is the template
    // line being filled and never goes back, so the values fill the text from top to bottom.
    qsizetype pos = 0;
    qsizetype r = 0;
    // Presets and catalogue values are numbers with "."; the text shows them in the number format of its
    // language, as the rest of the document does, whatever locale the desktop runs in.
    const QLocale sprache = ausgabeLocale(tools);
    // Ends with the shorter of the two lists, so breiten.at(i) is valid below.
    for (qsizetype i = 0; i < werte.size() && i < breiten.size(); ++i) {
        const Wert& w = werte.at(i);
        QString wert;
        int mindestens = 0;
        if (w.charakteristisch) {
            // Has to be read before the next line moves pos on, or the number of decimals would
            // belong to the following preset.
            mindestens = vorgabeStellen.value(pos);
            wert = pos < vorgaben.size() ? vorgaben.at(pos++) : QStringLiteral("-");
        } else
            wert = uebersetze(*this, WOERTER, w.vorgabe);
        // Keeps the translated unit apart from w.einheit, because wertStellen below is given the
        // unit in its stored form.
        const QString einheit = w.einheit.isEmpty() ? QString() : uebersetze(*this, EINHEITEN, w.einheit);
        // Texts such as "blau" skip this step and stay as translated. A number without stelligkeit
        // also keeps its original form.
        if (IsZahlwert(wert) && !w.stelligkeit.isEmpty()) {
            const double zahl = StrToFloatTolerant(wert);
            wert = zahlAnzeige(
                zahl, wertStellen(zahl, w.stelligkeit, w.charakteristisch, w.einheit, mindestens), sprache);
        }
        if (!einheit.isEmpty())
            wert += QLatin1Char(' ') + einheit;
        // Pads on the left, with the unit included, so that values line up at their right edge:
        // "12 mm" in a width of 8 gets three blanks in front. A longer value is not cut and pushes
        // the rest of its line to the right.
        wert = wert.rightJustified(breiten.at(i), QLatin1Char(' '));
        // Moves on only when the current line has no "$" left. A line with two placeholders
        // therefore takes two values, from left to right.
        while (r < res.Dimensionstext.size() && !res.Dimensionstext.at(r).contains(QLatin1Char('$')))
            ++r;
        // Once all placeholders are used up, the remaining values are passed over.
        if (r < res.Dimensionstext.size()) {
            QString& zeile = res.Dimensionstext[r];
            zeile.replace(zeile.indexOf(QLatin1Char('$')), 1, wert);
        }
    }
    return res;
}

// Keeps the list sorted by AnzeigePosition and puts the new article behind those with an equal
// position. With positions 1, 2, 2, 3 a new 2 is inserted at index 3. gruppe must be a valid index
// into ArtikelList.
void TQuiranDatabaseAccess::fuegeDatanormartikelEin(t_ArrQuiranInputDatanormArtikel& ArtikelList, int gruppe,
                                                    const t_QuiranInputDatanormArtikel& artikel) {
    t_InnerArrQuiranInputDatanormArtikel& liste = ArtikelList[gruppe].DatanormBereich;
    qsizetype bei = liste.size();
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).AnzeigePosition > artikel.AnzeigePosition) {
            bei = i;
            break;
        }
    liste.insert(bei, artikel);
}

// Adds the sub-articles of an article and, by calling itself, their sub-articles too. Each gets
// the quantity and position of the listed article, so the insertion rule for equal positions keeps
// them behind it. If A has B and C, and B has D, they are added as B, D, C.
void TQuiranDatabaseAccess::fuegeZusatzartikelEin(t_ArrQuiranInputDatanormArtikel& ArtikelList, int gruppe,
                                                  const QString& artikelnr, int Menge, int position,
                                                  bool nurQuiranArtikel, const TReplaceArray& AReplaceArray,
                                                  QSet<QString>& kette) {
    // kette holds the articles whose sub-articles are being added, from the listed article down. A
    // sub-article already in it would start the same chain again without end: data in which an article
    // is its own sub-article, directly or through others, lists it once. An article that two others
    // share is no cycle and is listed under each of them.
    const QString schluessel = artikelnr.toCaseFolded();
    kette.insert(schluessel);
    QStringList zusatz;
    leseSql(t_Produktdatei::ARTIKEL,
            QStringLiteral("SELECT Zusatzarttikel_Nr FROM tblArt_Zusatzartikel WHERE Artikel_Nr = :nr "
                           "ORDER BY Reihenfolge, Zusatzarttikel_Nr"),
            {{QStringLiteral("@nr"), artikelnr}},
            [&](const TQuiranDatenzeile& z) { zusatz.append(z.text(QStringLiteral("Zusatzarttikel_Nr"))); });
    // The number is copied because it may be exchanged below. The first matching pair applies and
    // its result is not looked up again: with 100 to 200 and 200 to 300 in the list, 100 becomes
    // 200.
    for (QString nummer : zusatz) {
        for (const auto& paar : AReplaceArray)
            if (paar[0].compare(nummer, Qt::CaseInsensitive) == 0) {
                nummer = paar[1];
                break;
            }
        // Tested after the exchange, so the number that would be listed decides. An article left
        // out here takes its own sub-articles with it.
        if (nurQuiranArtikel && !IsNumeric(nummer))
            continue;
        if (kette.contains(nummer.toCaseFolded()))
            continue;
        t_QuiranInputDatanormArtikel a;
        a.Artikelnummer = nummer;
        a.Menge = Menge;
        a.AnzeigePosition = position;
        a.Fremdfabrikat = false;
        fuegeDatanormartikelEin(ArtikelList, gruppe, a);
        fuegeZusatzartikelEin(ArtikelList, gruppe, nummer, Menge, position, nurQuiranArtikel, AReplaceArray,
                              kette);
    }
    // Removed on the way back, so that the set again holds just the path to the caller's article.
    // Without this, an article shared by two others would be missing under the second.
    kette.remove(schluessel);
}

QString TQuiranDatabaseAccess::vorgabe(double x) {
    return zahlTechnisch(x, 9);
}

// Puts an article into the group for its area and number, creates the group if needed, and then
// adds the sub-articles. The groups stay sorted by area and then by number, which the search below
// relies on. An empty article number adds nothing.
void TQuiranDatabaseAccess::addDatanormartikel(t_ArrQuiranInputDatanormArtikel& ArtikelList,
                                               const QString& Artikelnr, int Menge,
                                               const QStringList& Vorgaben, t_enumDatanormBereich bereich,
                                               int nrIfNeeded, int position, bool nurQuiranArtikel,
                                               const TReplaceArray& AReplaceArray,
                                               const QList<quint8>& vorgabeStellen) {
    if (Artikelnr.isEmpty())
        return;
    int nummer = nrIfNeeded;
    // When an alternative is printed, articles of ABSICHERUNG_WE_NR are left out and those of
    // ABSICHERUNG_SYSTEM_NETZ are grouped under the number of the alternative. A number above 0
    // then leads getDatanormteilBezeichnung to mark the title as an alternative. Other areas keep
    // nrIfNeeded.
    if (iAusdruckAlternative > 0) {
        if (bereich == ABSICHERUNG_WE_NR)
            return;
        if (bereich == ABSICHERUNG_SYSTEM_NETZ)
            nummer = iAusdruckAlternative;
    }
    // A number that is not numeric counts as another maker's product. With nurQuiranArtikel it is
    // dropped before a group is created, so no empty group is left behind.
    const bool fremd = !IsNumeric(Artikelnr);
    if (fremd && nurQuiranArtikel)
        return;

    qsizetype gruppe = ArtikelList.size();
    for (qsizetype i = 0; i < ArtikelList.size(); ++i) {
        const t_InnerArrQuiranInputDatanorm& g = ArtikelList.at(i);
        // Finds the first group that is not smaller than the one wanted. With groups (1,0), (1,2),
        // (3,0), the key (1,2) finds index 1 and is reused; (1,1) also stops at index 1, but does
        // not match and is inserted there.
        if (std::pair(int(g.Bereich), g.NrIfNeeded) >= std::pair(int(bereich), nummer)) {
            gruppe = i;
            break;
        }
    }
    // The comparison with the size comes first, because at() must not be called with an index
    // behind the last group.
    if (gruppe == ArtikelList.size() || ArtikelList.at(gruppe).Bereich != bereich ||
        ArtikelList.at(gruppe).NrIfNeeded != nummer) {
        t_InnerArrQuiranInputDatanorm neu;
        neu.Bereich = bereich;
        neu.NrIfNeeded = nummer;
        ArtikelList.insert(gruppe, neu);
    }

    t_QuiranInputDatanormArtikel a;
    a.Artikelnummer = Artikelnr;
    a.Menge = Menge;
    a.Vorgaben = Vorgaben;
    a.VorgabeStellen = vorgabeStellen;
    a.AnzeigePosition = position;
    a.Fremdfabrikat = fremd;
    // The article goes in before its sub-articles; they share its position and would otherwise
    // stand in front of it.
    fuegeDatanormartikelEin(ArtikelList, int(gruppe), a);

    // Each listed article starts with an empty chain, so sub-articles already added for another
    // article do not suppress anything here.
    QSet<QString> kette;
    fuegeZusatzartikelEin(ArtikelList, int(gruppe), Artikelnr, Menge, position, nurQuiranArtikel,
                          AReplaceArray, kette);
}

// Chooses the title of a group from the table of programme parts. The title stays empty if the
// part has no row or no text for the kind of area asked for.
t_DatanormTeilBezeichnung TQuiranDatabaseAccess::getDatanormteilBezeichnung(t_enumDatanormBereich bereich,
                                                                            int nrIfNeeded,
                                                                            t_enumProgrammteil programmteil) {
    t_DatanormTeilBezeichnung res;
    const bool system = bereich == ABSICHERUNG_SYSTEM_NETZ;
    const auto mitNummer = [&](int id, const char* vorgabe) {
        return QStringLiteral("%1 %2")
            .arg(getLocalizedString(id, QString::fromUtf8(vorgabe)))
            .arg(nrIfNeeded);
    };
    // Adds the word for "Alternative" only for numbers above 0 and sets the flag in the same step.
    // The number itself does not appear in the title.
    const auto mitAlternative = [&](int id, const char* vorgabe) {
        QString text = getLocalizedString(id, QString::fromUtf8(vorgabe));
        if (nrIfNeeded > 0) {
            text =
                QStringLiteral("%1 - %2").arg(text, getLocalizedString(3219, QStringLiteral("Alternative")));
            res.isAlternative = true;
        }
        return text;
    };
    const t_ProgrammteilZeile* z = programmteilZeile(programmteil);
    if (!z)
        return res;
    const t_Textvorgabe& text = system ? z->absicherungSystem : z->absicherungErzeuger;
    // A text number of 0 marks a programme part without a title for this kind of area.
    if (text.id == 0)
        return res;
    // Parts that are not numbered get the plain text, whatever nrIfNeeded holds. For numbered ones
    // the system area gets the alternative form and the others get the number appended, such as
    // "text 2".
    if (!z->nummeriert)
        res.bezeichnung = getLocalizedString(text.id, QString::fromUtf8(text.vorgabe));
    else
        res.bezeichnung = system ? mitAlternative(text.id, text.vorgabe) : mitNummer(text.id, text.vorgabe);
    return res;
}
