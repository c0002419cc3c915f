// Vessels and pressure-maintenance stations the product selection asks for.

#include "database/quiranDatabase.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"

#include <algorithm>
#include <cmath>

namespace {

// The ordinal of the multi-pump setting "two connected stations".
constexpr int ZWEI_VERBUNDENE_STATIONEN = 2;
// Upper bound for the passes of the price-list comparison in magAuslegen. Each pass removes a row,
// so the loop ends by itself; the bound matters only for very long lists, whose remaining rows
// then stay as read.
constexpr int MAX_SCHWEIZ_DURCHLAEUFE = 10000;

// A price of zero, within the tolerance of 1e-9, stands for "no price". The sizing uses this one
// test wherever an article must be sellable.
bool preisFehlt(double preis) {
    return istGleich(preis, 0.0, 1e-9);
}

// The vessels of volume je that hold soll: the quotient rounded up; 0 when a vessel has no volume or
// the quotient is not finite.
int gefaesseFuer(double soll, double je) {
    // Written as a negation so that a NaN volume is caught as well as zero and negative ones; "je
    // <= 0" would let NaN through to the division.
    if (!(je > 0.0))
        return 0;
    // Example: 500 litres in vessels of 200 give 2.5, so 3 vessels; 400 litres give exactly 2. A
    // demand of zero gives 0, which magLadeArtikel raises to 1.
    return doubleToIntSafe(std::ceil(soll / je));
}

// Clears the fields that weiseBSDemDSZu writes and keeps the others, such as Kappenventil and
// Sprache_ID, from the given vessel. A field newly assigned there has to be cleared here too, or a
// value of the former vessel survives. The argument is copied first, so a vessel may be replaced
// by its own emptied version.
t_MAG leererMag(const t_MAG& vorlage) {
    t_MAG res = vorlage;
    res.MAG_Art.clear();
    res.Artikel_Nr.clear();
    res.MAG_Art_ID = MAG_ART_ID_LEER;
    res.Anzahl = 0;
    res.Volumen = 0.0;
    res.Preis = 0.0;
    res.Betriebsdruck = 0.0;
    res.Sicherheitsventil = 0.0;
    res.Hoehe = 0.0;
    res.Durchmesser = 0.0;
    res.Vorgaenger.clear();
    res.Nachfolger.clear();
    res.AlternativeIndex = 0;
    res.AlternativenGesamt = 0;
    return res;
}

// A template so that one mapping serves both the filling of the tables and the reading of constant
// ones; the pointer is constant when the tables are. It points into the argument and is valid only
// as long as that lives. For an unknown kind it is null: bsAuslegen drops such a row, and
// weiseBSDemDSZu works with an empty table.
template <class Typen> auto familie(Typen& typen, int magArtId) -> decltype(&typen.Dorviken) {
    switch (magArtId) {
    case 10:
        return &typen.Morvenkast;
    case 12:
        return &typen.Dorviken;
    case 14:
        return &typen.Jurnesk;
    case 27:
        return &typen.Lobrint;
    default:
        return nullptr;
    }
}

// Limits before narrowing: 70000 becomes 65535 instead of wrapping round to 4464, and a negative
// number becomes 0.
quint16 alsWort(int x) {
    return quint16(std::clamp(x, 0, 0xFFFF));
}

} // namespace

// Finds the vessels that fit the demand. The query does the choosing by volume, water, pressure,
// size and region; this method then drops articles without a price and rows with too many vessels.
// Where a second region applies, it also reduces the list to articles that both price lists
// contain. The order of the result is the order of the query.
void TQuiranDatabaseAccess::magAuslegen(t_MAGArray& MAGs, double Vol, double Wasser, double TV, double p,
                                        double h, double dm, int Einsatzbereich, const QString& SP_ID,
                                        const QString& elrondPfad) {
    Q_UNUSED(elrondPfad);
    // The log shows rounded numbers, while the query below receives the unrounded ones.
    writelnQuiran(
        QStringLiteral("TQuiranTools(tools).getDBAccess.magAuslegen(vol=%1,wasser=%2,tv=%3,p=%4,h=%5,"
                       "dm=%6,einsatz=%7,region=%8);")
            .arg(zahlTechnisch(Vol, 1), zahlTechnisch(Wasser, 1), zahlTechnisch(TV, 1), zahlTechnisch(p, 1),
                 zahlTechnisch(h, 0), zahlTechnisch(dm, 0))
            .arg(Einsatzbereich)
            .arg(SP_ID));
    // Cleared before the check, so that a volume of zero, a negative one or NaN gives an empty
    // list and not the result of the previous call.
    MAGs.clear();
    if (!(Vol > 0))
        return;
    // The second region is both a query parameter and, further down, the switch for comparing the
    // two price lists.
    const QString alternativ = regionAlternativ();
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL, QStringLiteral("qryArt_Auslegung"),
                            {{QStringLiteral("@Vol"), Vol},
                             {QStringLiteral("@Wasser"), Wasser},
                             {QStringLiteral("@TV"), TV},
                             {QStringLiteral("@p"), p},
                             {QStringLiteral("@h"), h},
                             {QStringLiteral("@dm"), dm},
                             {QStringLiteral("@Einsatzbereich"), Einsatzbereich},
                             {QStringLiteral("@SP_ID"), SP_ID},
                             {QStringLiteral("@SP_ID2"), alternativ}},
                            [&](const TQuiranDatenzeile& z) {
                                const QString artikel = z.text(QStringLiteral("Artikel_Nr"));
                                // Looked up once by article number and kept, since it decides
                                // about the row here and goes into the record at the end.
                                const double preis = getArtikelPreis(artikel);
                                if (preisFehlt(preis))
                                    return;
                                const int anzahl = z.ganzzahl(QStringLiteral("Anzahl"));
                                // Rows that would need more vessels than the limit are left out
                                // entirely; the count is not cut down, as fewer vessels would not
                                // hold the volume.
                                if (anzahl > TQuiranDatabaseAccess::MAX_MAG_ANZAHL)
                                    return;
                                t_MAG m;
                                m.Anzahl = anzahl;
                                m.MAG_Art = z.text(QStringLiteral("MAG_Art"));
                                m.Artikel_Nr = artikel;
                                m.Volumen = z.zahl(QStringLiteral("Volumen"));
                                // Without the limit a kind such as 268 would wrap round to 12 and
                                // pass for another vessel.
                                m.MAG_Art_ID =
                                    quint8(std::clamp(z.ganzzahl(QStringLiteral("MAG_Art_ID")), 0, 255));
                                m.VMax = z.wahr(QStringLiteral("VMax"));
                                m.Betriebsdruck = z.zahl(QStringLiteral("Betriebsueberdruck"));
                                m.Hoehe = z.zahl(QStringLiteral("Hoehe"));
                                m.Durchmesser = z.zahl(QStringLiteral("Durchmesser"));
                                m.Vorgaenger = z.text(QStringLiteral("Vorgaenger"));
                                m.Nachfolger = z.text(QStringLiteral("Nachfolger"));
                                m.Turboventil = z.zahl(QStringLiteral("Turboventil"));
                                m.GP = z.zahl(QStringLiteral("GP"));
                                m.GP_Export = z.zahl(QStringLiteral("GP_Export"));
                                m.GV = z.zahl(QStringLiteral("GV"));
                                m.Kappenventil = z.text(QStringLiteral("Kappenventil"));
                                // The query joins the connection of getArtikelDaten.
                                m.Anschlussgroesse = z.text(QStringLiteral("Anschlussgroesse"));
                                m.Sprache_ID = z.text(QStringLiteral("Sprache_ID"));
                                m.Preis = preis;
                                MAGs.append(std::move(m));
                            });
    // With only one region there are no pairs to look for. The comparison below would remove
    // practically the whole list.
    if (alternativ.isEmpty())
        return;
    // Rows of both price lists: an article stays only when both lists have it.
    qsizetype pos = 0;
    // Two neighbouring rows with the same number mean that both lists have the article, so the
    // query has to deliver equal numbers next to each other. Example: A, A, B, C, C. The pair A
    // becomes one row and pos moves to 1; B differs from C and goes; the pair C becomes one row. A
    // and C remain. A last row without a neighbour is removed as well.
    for (int durchlauf = 0; durchlauf < MAX_SCHWEIZ_DURCHLAEUFE && pos < MAGs.size(); ++durchlauf) {
        if (pos + 1 < MAGs.size() &&
            MAGs.at(pos).Artikel_Nr.compare(MAGs.at(pos + 1).Artikel_Nr, Qt::CaseInsensitive) == 0) {
            MAGs.removeAt(pos + 1);
            ++pos;
        } else {
            // The position stays, because the next row has moved into the gap.
            MAGs.removeAt(pos);
        }
    }
}

// Loads one given article and works out how many pieces the demand needs. The count is the largest
// of 1, the pieces for the nominal volume and the pieces for the water: 500 litres and 300 of
// water, in vessels of 200 that take 90 of water, give 3 and 4, so 4. The result is an empty
// vessel when the article is not found, has no price or breaks one of the limits, so the caller
// has to check the count.
t_MAG TQuiranDatabaseAccess::magLadeArtikel(const QString& artNr, double magVnSoll, double wasserSoll,
                                            double hSoll, double dmSoll, double pSoll) {
    const t_MAG leer;
    t_MAG res;
    bool fertig = false;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL, QStringLiteral("qryArt_MAG_Daten"), {{QStringLiteral("@Artikel_Nr"), artNr}},
        [&](const TQuiranDatenzeile& z) {
            // The number is checked again, ignoring case, and after the first complete row the
            // others are skipped.
            if (fertig || z.text(QStringLiteral("Artikel_Nr")).compare(artNr, Qt::CaseInsensitive) != 0)
                return;
            res = leer;
            res.MAG_Art = z.text(QStringLiteral("MAG_Art"));
            res.MAG_Art_ID = quint8(std::clamp(z.ganzzahl(QStringLiteral("MAG_Art_ID")), 0, 255));
            res.VMax = z.wahr(QStringLiteral("VMax"));
            res.Artikel_Nr = z.text(QStringLiteral("Artikel_Nr"));
            res.Volumen = z.zahl(QStringLiteral("Volumen"));
            res.Betriebsdruck = z.zahl(QStringLiteral("Betriebsueberdruck"));
            res.Hoehe = z.zahl(QStringLiteral("Hoehe"));
            res.Durchmesser = z.zahl(QStringLiteral("Durchmesser"));
            res.Vorgaenger = z.text(QStringLiteral("Vorgaenger"));
            res.Nachfolger = z.text(QStringLiteral("Nachfolger"));
            res.Turboventil = z.zahl(QStringLiteral("Turboventil"));
            res.Kappenventil = z.text(QStringLiteral("Kappenventil"));
            res.Preis = getArtikelPreis(res.Artikel_Nr);
            res.Anschlussgroesse = getArtikelDaten(res.Artikel_Nr).magAnschluss;
            // The record is already filled here, so it has to be emptied again before leaving.
            // Otherwise an article without a price would be returned with count 0 but with its
            // number and volume.
            if (preisFehlt(res.Preis)) {
                res = leer;
                return;
            }
            // As many vessels as hold the whole nominal volume and the whole water.
            res.Anzahl = std::max({1, gefaesseFuer(magVnSoll, res.Volumen),
                                   gefaesseFuer(wasserSoll, z.zahl(QStringLiteral("Wasserinhalt")))});
            // A vessel exactly as high, as wide or as pressure-resistant as demanded still passes.
            // The height and diameter are upper limits, so passing 0 for them does not mean "no
            // limit" but excludes vessels with real measures.
            if (hSoll < res.Hoehe || dmSoll < res.Durchmesser || res.Betriebsdruck < pSoll)
                res = leer;
            // Also set when the limits refused the vessel, so that a further row cannot bring it
            // back.
            fertig = true;
        });
    return res;
}

// Moves a vessel choice to the neighbouring count of the same kind, up or down. It relies on the
// query delivering the rows by ascending count, since it goes by position relative to the present
// count. Example: rows with 1, 2, 3 and 5 pieces and a present count of 3 give 5 for more and 2
// for fewer. It returns true only when mag was changed.
bool TQuiranDatabaseAccess::magAnzahlMagArt(double vnSoll, double wasserSoll, double pSoll, double hSoll,
                                            double dmSoll, double Vskw, bool mehr, t_MAG& mag) {
    const int n = mag.Anzahl;
    bool gesehen = false;
    bool geaendert = false;
    // Works on a copy, so mag stays as it was when the query fails or no neighbour exists. Fields
    // that are not set below keep the values of the present vessel.
    t_MAG neu = mag;
    const bool ok = leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL, QStringLiteral("qryArt_Anzahl_MAGArt"),
                                            {{QStringLiteral("@Vol"), vnSoll},
                                             {QStringLiteral("@Wasser"), wasserSoll},
                                             {QStringLiteral("@p"), pSoll},
                                             {QStringLiteral("@Art"), int(mag.MAG_Art_ID)},
                                             {QStringLiteral("@h"), hSoll},
                                             {QStringLiteral("@dm"), dmSoll},
                                             {QStringLiteral("@tv"), Vskw}},
                                            [&](const TQuiranDatenzeile& z) {
                                                const int anzahl = z.ganzzahl(QStringLiteral("Anzahl"));
                                                // A row with the present count is only a mark in the
                                                // sequence and is never taken itself.
                                                if (anzahl == n) {
                                                    gesehen = true;
                                                    return;
                                                }
                                                // For fewer, each row before the mark overwrites the
                                                // one before, so the last of them stays, which is
                                                // the nearest. For more, the first row after the
                                                // mark is taken and geaendert blocks the rest. If
                                                // the present count does not occur, "more" finds
                                                // nothing, while "fewer" ends with the last row.
                                                if ((!mehr && !gesehen) || (mehr && gesehen && !geaendert)) {
                                                    neu.Anzahl = anzahl;
                                                    neu.Artikel_Nr = z.text(QStringLiteral("Artikel_Nr"));
                                                    neu.Volumen = z.zahl(QStringLiteral("Volumen"));
                                                    geaendert = true;
                                                }
                                            });
    // A failed query may have delivered some rows already; what they set in the copy is thrown
    // away.
    if (!ok)
        return false;
    if (geaendert) {
        // Asked for once, after the rows, and not for each candidate that is later overwritten.
        neu.Preis = getArtikelPreis(neu.Artikel_Nr);
        mag = neu;
    }
    return geaendert;
}

// Builds the basic-vessel tables for the four families from one query. Rows of equal volume that
// follow each other become numbered alternatives, and among them those whose basic vessel has no
// price are sorted out. A volume with a single row is not checked for a price here; weiseBSDemDSZu
// does that when it assigns the row.
t_BS_Typen TQuiranDatabaseAccess::bsAuslegen(int mehrPumpen, double psoll, double dsWasser, int hoehe,
                                             int durchmesser, const QString& sprachenID, t_enumBSArt art) {
    Q_UNUSED(art);
    t_BS_Typen res;
    // Outside Switzerland a Swiss number becomes the general one; the first pair of a number counts.
    QHash<QString, QString> tabelle = umschluesselungNachAllgemein();
    // In Switzerland the Swiss numbers are the wanted ones, so the translation below gets no pairs
    // to work with.
    if (istSchweiz())
        tabelle.clear();
    // Two connected stations share the water, so the search is for half of it: 1000 litres become
    // 500 for each station.
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL, QStringLiteral("abf_bsAuslegen"),
        {{QStringLiteral("@Vol"), mehrPumpen == ZWEI_VERBUNDENE_STATIONEN ? dsWasser / 2 : dsWasser},
         {QStringLiteral("@SP_ID"), sprachenID},
         {QStringLiteral("@SP_ID2"), regionAlternativ()},
         {QStringLiteral("@Psv"), psoll},
         {QStringLiteral("@h"), hoehe},
         {QStringLiteral("@dm"), durchmesser}},
        [&](const TQuiranDatenzeile& z) {
            t_BS bs;
            bs.BSAnzahl = z.ganzzahl(QStringLiteral("BSAnzahl"));
            bs.Betriebsueberdruck = z.text(QStringLiteral("Betriebsueberdruck"));
            bs.Sicherheitsventil = z.zahl(QStringLiteral("Sicherheitsventil"));
            bs.Volumen = z.zahl(QStringLiteral("Volumen"));
            bs.MAGArtID = quint8(std::clamp(z.ganzzahl(QStringLiteral("MAG_Art_ID")), 0, 255));
            bs.MAGArt = z.text(QStringLiteral("MAG_Art"));
            bs.Grundgefaess = z.text(QStringLiteral("Grundgefaess"));
            bs.DSFolgegefaess = umschluesselnAusCH(z.text(QStringLiteral("DSFolgegefaess")), tabelle);
            bs.Hoehe = z.zahl(QStringLiteral("Hoehe"));
            bs.Durchmesser = z.zahl(QStringLiteral("Durchmesser"));
            bs.Vorgaenger = umschluesselnAusCH(z.text(QStringLiteral("Vorgaenger")), tabelle);
            bs.Nachfolger = umschluesselnAusCH(z.text(QStringLiteral("Nachfolger")), tabelle);
            // The kind has to be read before the row is moved into the list. Rows of another kind
            // are dropped without a message.
            t_BSArray* tabelleDerFamilie = familie(res, bs.MAGArtID);
            if (!tabelleDerFamilie)
                return;
            t_BSArray& t = *tabelleDerFamilie;
            t.append(std::move(bs));
            if (t.size() == 1)
                return;
            // Both references point into the list and hold only until it grows or shrinks. After
            // removeLast the method therefore returns at once.
            t_BS& neu = t.last();
            t_BS& vorher = t[t.size() - 2];
            // Only the direct predecessor is compared, so the query has to deliver equal volumes
            // one after the other.
            if (!istGleich(neu.Volumen, vorher.Volumen, 1e-9))
                return;
            // The newcomer cannot be sold, so the row already present stays and keeps its number.
            if (neu.Grundgefaess.isEmpty() || preisFehlt(getArtikelPreis(neu.Grundgefaess))) {
                t.removeLast();
                return;
            }
            // The predecessor turns out to be unsellable and is overwritten by the new row, which
            // then counts as the first of its volume. This check is made only now because a first
            // row is taken in without one.
            if (vorher.Grundgefaess.isEmpty() || preisFehlt(getArtikelPreis(vorher.Grundgefaess))) {
                vorher = neu;
                t.removeLast();
                return;
            }
            // The first row gets its number only when a second one proves that there is a choice.
            // Three rows thus go from 0 to 1 and 2, and then to 1, 2 and 3.
            if (vorher.AlternativeIndex == 0)
                vorher.AlternativeIndex = 1;
            neu.AlternativeIndex = vorher.AlternativeIndex + 1;
            // The new index is also the size of the group so far, and the group occupies the last
            // k places of the list. Its total is rewritten with each new row: after the second row
            // both hold 2, after the third all three hold 3.
            const int k = neu.AlternativeIndex;
            for (qsizetype i = std::max<qsizetype>(0, t.size() - k); i < t.size(); ++i)
                t[i].AlternativenGesamt = alsWort(k);
        });
    return res;
}

// Picks a row of the table that belongs to the station's kind and writes it into the station's
// basic and follow-on vessels. The choice starts from the vessels the station has at present, so
// all ways except cBSNormal and cBSVol need an earlier assignment. On false the station stays as
// it was, except that cBSNormal empties the basic vessel. True does not promise follow-on vessels:
// they are emptied when none are needed or they have no price.
bool TQuiranDatabaseAccess::weiseBSDemDSZu(t_enumBSArt art, t_DS& forDS, const t_BS_Typen& BSTypen,
                                           double groesseIfNecessary) {
    const t_BSArray* gefunden = familie(BSTypen, forDS.MAG_Art_ID);
    const t_BSArray leer;
    const t_BSArray& t = gefunden ? *gefunden : leer;
    // These are references into forDS and show the new values once the station is written to. They
    // may be used only for picking the row.
    const t_MAG& bsv = forDS.bsv;
    const t_MAG& bs = forDS.bs;

    // Gives the first matching place in table order, or -1. Where several rows match, the order of
    // the query decides.
    auto erste = [&t](const std::function<bool(const t_BS&)>& passt) -> qsizetype {
        for (qsizetype i = 0; i < t.size(); ++i)
            if (passt(t.at(i)))
                return i;
        return -1;
    };

    qsizetype pos = 0;
    bool erfolg = true;
    switch (art) {
    case cBSNormal:
        pos = 0;
        break;
    // The exact comparison works because the station's volume was copied unchanged from such a
    // table row.
    case cBSAnderePumpe:
        pos = erste([&](const t_BS& r) { return r.Volumen == bsv.Volumen; });
        break;
    case cBSGroesser:
    case cBSKleiner: {
        // The link is an article number. Without one the present vessel is already the largest or
        // smallest, and the choice fails.
        const QString ziel = art == cBSGroesser ? bsv.Nachfolger : bsv.Vorgaenger;
        if (ziel.isEmpty() || t.isEmpty())
            erfolg = false;
        else
            pos =
                erste([&](const t_BS& r) { return r.Grundgefaess.compare(ziel, Qt::CaseInsensitive) == 0; });
        break;
    }
    // Takes the first row with a higher count than now, not the one closest to it, and it must
    // name a follow-on article.
    case cBSMehr:
        pos = erste([&](const t_BS& r) { return !r.DSFolgegefaess.isEmpty() && r.BSAnzahl > bs.Anzahl; });
        break;
    // A row without follow-on vessels qualifies too, so this way can lead down to none.
    case cBSWeniger:
        pos = erste([&](const t_BS& r) { return r.BSAnzahl < bs.Anzahl; });
        break;
    // Looks for the present volume and a follow-on article. The count in the row plays no part; it
    // is raised by one further down.
    case cBSZusaetzlich:
        pos = erste([&](const t_BS& r) { return !r.DSFolgegefaess.isEmpty() && r.Volumen == bsv.Volumen; });
        break;
    // Compared exactly, so the caller has to hand over a volume as it stands in the tables.
    case cBSVol:
        pos = erste([&](const t_BS& r) { return r.Volumen == groesseIfNecessary; });
        break;
    // First finds the present row by volume and index, then goes on to the next index. After the
    // last alternative it walks back to index 1. Example: for indexes 1, 2, 3 the steps are 1 to
    // 2, 2 to 3 and 3 to 1. The end of a group shows by the next row having no higher index.
    case cBSAlternative: {
        const qsizetype i = erste([&](const t_BS& r) {
            return istGleich(r.Volumen, bsv.Volumen, 1e-9) && r.AlternativeIndex == bsv.AlternativeIndex;
        });
        // Index 0 means that the volume has just this one row, so there is nothing to switch to.
        if (i < 0 || t.at(i).AlternativeIndex == 0) {
            erfolg = false;
        } else if (i + 1 < t.size() && t.at(i + 1).AlternativeIndex > t.at(i).AlternativeIndex) {
            pos = i + 1;
        } else if (i == 0) {
            erfolg = false;
        } else {
            // Starts from "not found", so that the choice fails if no row with index 1 comes
            // before.
            pos = -1;
            for (qsizetype j = i - 1; j >= 0; --j)
                if (t.at(j).AlternativeIndex == 1) {
                    pos = j;
                    break;
                }
        }
        break;
    }
    }
    if (pos < 0)
        erfolg = false;

    // A row must name a follow-on article or need none. A count of 2 without an article is
    // refused, a count of 0 without one is accepted, and an additional vessel always needs the
    // article. The test for an empty table comes before the access, since cBSNormal picks place 0
    // without looking.
    const bool angenommen =
        erfolg && !t.isEmpty() && pos < t.size() &&
        (!t.at(pos).DSFolgegefaess.isEmpty() || (t.at(pos).BSAnzahl <= 0 && art != cBSZusaetzlich));
    if (!angenommen) {
        // For the first assignment an emptied basic vessel tells dsAuslegen that nothing fits. The
        // other ways are changes to an existing solution, which must survive a failed attempt.
        if (art == cBSNormal)
            forDS.bsv = leererMag(forDS.bsv);
        return false;
    }
    const t_BS& zeile = t.at(pos);

    const double grundPreis = zeile.Grundgefaess.isEmpty() ? 0.0 : getArtikelPreis(zeile.Grundgefaess);
    // Without a price for the basic vessel, bsv keeps its present content and the method goes on
    // with the follow-on vessels.
    if (!preisFehlt(grundPreis)) {
        t_MAG& v = forDS.bsv;
        v.MAG_Art = getLocalizedString(485, QStringLiteral("Grundgefäß"));
        v.MAG_Art_ID = zeile.MAGArtID;
        v.Anzahl = 1;
        v.Volumen = zeile.Volumen;
        v.Artikel_Nr = zeile.Grundgefaess;
        v.Preis = grundPreis;
        v.Betriebsdruck = 0.0;
        v.Sicherheitsventil = zeile.Sicherheitsventil;
        v.Hoehe = zeile.Hoehe;
        v.Durchmesser = zeile.Durchmesser;
        v.Vorgaenger = zeile.Vorgaenger;
        v.Nachfolger = zeile.Nachfolger;
        v.AlternativeIndex = zeile.AlternativeIndex;
        v.AlternativenGesamt = zeile.AlternativenGesamt;
    }

    // The station manages with its basic vessel. Follow-on vessels of an earlier choice have to
    // go, and the assignment still counts as successful.
    if (zeile.BSAnzahl <= 0 && art != cBSZusaetzlich) {
        forDS.bs = leererMag(forDS.bs);
        return true;
    }
    t_MAG& f = forDS.bs;
    f.MAG_Art = getLocalizedString(458, QStringLiteral("Folgegefäß"));
    f.MAG_Art_ID = zeile.MAGArtID;
    // An additional vessel raises the present count, so 2 become 3 whatever the row says.
    // Otherwise the count of the row applies.
    f.Anzahl = art == cBSZusaetzlich ? std::max(f.Anzahl, 0) + 1 : zeile.BSAnzahl;
    const double folgePreis = zeile.DSFolgegefaess.isEmpty() ? 0.0 : getArtikelPreis(zeile.DSFolgegefaess);
    // Emptying also undoes the name, kind and count set just above, so no half-filled vessel
    // remains.
    if (preisFehlt(folgePreis)) {
        forDS.bs = leererMag(forDS.bs);
        return true;
    }
    f.Volumen = zeile.Volumen;
    f.Artikel_Nr = zeile.DSFolgegefaess;
    f.Preis = folgePreis;
    f.Betriebsdruck = 0.0;
    f.Sicherheitsventil = zeile.Sicherheitsventil;
    f.Hoehe = zeile.Hoehe;
    f.Durchmesser = zeile.Durchmesser;
    f.Vorgaenger = zeile.Vorgaenger;
    f.Nachfolger = zeile.Nachfolger;
    f.AlternativeIndex = zeile.AlternativeIndex;
    f.AlternativenGesamt = zeile.AlternativenGesamt;
    return true;
}

// Finds the stations for the demand, gives each its vessels, control unit and price, and sorts
// them into pumps and compressors. The basic-vessel tables are built once and serve all stations.
// Both output lists are replaced, and they stay empty when nothing fits.
void TQuiranDatabaseAccess::dsAuslegen(t_DSArray& DSs_Pumpen, t_DSArray& DSs_Kompressoren, int mehrPumpen,
                                       int dsGruppe, double p0, double pe, double psoll, double temp,
                                       double dsWasser, bool laermschutz, int hoehe, int durchmesser,
                                       const QString& sprachenID, double menge, double qm) {
    DSs_Pumpen.clear();
    DSs_Kompressoren.clear();
    const t_BS_Typen typen =
        bsAuslegen(mehrPumpen, psoll, dsWasser, hoehe, durchmesser, sprachenID, cBSNormal);
    writelnQuiran(
        QStringLiteral("dsAuslegen(mehrPumpen=%1,dsGruppe=%2,p0=%3,pe=%4,psoll=%5,temp=%6,dsWasser=%7,")
            .arg(mehrPumpen)
            .arg(dsGruppe)
            .arg(zahlAnzeige(p0, 1), zahlAnzeige(pe, 1), zahlAnzeige(psoll, 1), zahlAnzeige(temp, 1),
                 zahlAnzeige(dsWasser, 1)));
    writelnQuiran(QStringLiteral("laermschutz=%1,hoehe=%2,durchmesser=%3,sprachenID=%4,menge=%5,qm=%6);")
                      .arg(laermschutz ? 1 : 0)
                      .arg(hoehe)
                      .arg(durchmesser)
                      .arg(sprachenID, zahlAnzeige(menge, 1), zahlAnzeige(qm, 1)));
    // The rows are read first: the vessels and control unit of each station need queries of their own.
    t_DSArray stationen;
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_dsAuslegen"),
                            {{QStringLiteral("@p0"), p0},
                             {QStringLiteral("@mehrPumpen"), mehrPumpen},
                             {QStringLiteral("@pe"), pe},
                             {QStringLiteral("@temp"), temp},
                             {QStringLiteral("@psoll"), psoll},
                             {QStringLiteral("@dsWasser"), dsWasser},
                             {QStringLiteral("@laermschutz"), laermschutz},
                             {QStringLiteral("@dsGruppe"), dsGruppe},
                             {QStringLiteral("@qm"), qm},
                             {QStringLiteral("@menge"), menge}},
                            [&](const TQuiranDatenzeile& z) {
                                t_DS ds;
                                // The kind has to be set before the vessels are assigned, because
                                // it selects the table.
                                ds.MAG_Art_ID =
                                    quint8(std::clamp(z.ganzzahl(QStringLiteral("MAG_Art_ID")), 0, 255));
                                ds.Bezeichnung = z.text(QStringLiteral("Bezeichnung"));
                                ds.BezeichnungFuerBS = z.text(QStringLiteral("BezeichnungFuerBS"));
                                ds.ANR_ID = z.ganzzahl(QStringLiteral("ANR"));
                                ds.p0 = z.zahl(QStringLiteral("Druck_p0"));
                                ds.pAus = z.zahl(QStringLiteral("Druck_pAus"));
                                ds.Pumpengruppe = z.ganzzahl(QStringLiteral("Pumpengruppe"));
                                ds.isPumpe = z.wahr(QStringLiteral("isPumpe"));
                                ds.Druckanstieg = z.zahl(QStringLiteral("Druckanstieg"));
                                ds.KennlinienWMF = z.text(QStringLiteral("KennlinienWMF"));
                                stationen.append(ds);
                            });
    // The order of the steps is fixed: the control unit is searched by the volume of the basic
    // vessel, and the price by the number of the control unit.
    for (t_DS& ds : stationen) {
        // The result need not be looked at, since a station without a fitting row keeps both
        // counts at 0 and is left out below.
        weiseBSDemDSZu(cBSNormal, ds, typen, 0.0);
        ds.Artikel_NR = anDHAuslegen(ds.ANR_ID, ds.bsv.Volumen, psoll);
        ds.Preis = getArtikelPreis(ds.Artikel_NR);
        ds.arrSteuergefaess.clear();
        // One of the two is enough: a station stays in when it has a basic vessel or follow-on
        // vessels.
        if (ds.bsv.Anzahl == 0 && ds.bs.Anzahl == 0)
            continue;
        // Leaves out a station whose control unit is known but has no price. One for which no
        // control unit was found has an empty number and stays in the result.
        if (preisFehlt(ds.Preis) && !ds.Artikel_NR.isEmpty())
            continue;
        (ds.isPumpe ? DSs_Pumpen : DSs_Kompressoren).append(ds);
    }
}

// Searches the control unit for a station by its key, the volume of its basic vessel and the
// pressure. Where several fit, the first row counts, so the order of the query decides. An empty
// text means that there is none.
QString TQuiranDatabaseAccess::anDHAuslegen(int ANR_ID, double inhalt, double psv) {
    QStringList nummern;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_anDHSteuerung"),
        {{QStringLiteral("@inhalt"), inhalt},
         {QStringLiteral("@psv"), psv},
         {QStringLiteral("@ANR_ID"), ANR_ID}},
        [&](const TQuiranDatenzeile& z) { nummern.append(z.text(QStringLiteral("Artikelnummer"))); });
    // Checked first because first() must not be called on an empty list.
    if (nummern.isEmpty())
        return QString();
    // The query result is turned into the Swiss number in Switzerland only, so the caller's price
    // lookup uses the number valid there.
    return istSchweiz() ? getArtikelnummerCH(nummern.first()) : nummern.first();
}
