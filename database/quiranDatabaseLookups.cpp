// Article list of the product information, contacts by map area or postcode, fluid data and the
// heat-exchanger products.

#include "database/quiranDatabase.h"
#include "database/quiranErsteZeile.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

namespace {

// Writes to the log and does nothing else; the caller decides which result stands for the failure.
void meldeSchreibfehler(const TQuiranBLL& bll, const QString& abfrage) {
    bll.writelnQuiran(QStringLiteral("Fehler beim Schreiben in DB <%1>").arg(abfrage));
}

} // namespace

// Reads the whole overview, price included, with one query for the current region and language.
// The outcome of the read is not passed on: after an error the list holds the rows delivered until
// then.
t_ArrQuiranProduktinfoArtikel TQuiranDatabaseAccess::loadArtikelliste(bool nurQuiranProdukte) {
    t_ArrQuiranProduktinfoArtikel res;
    const t_QuiranRegion region = aktuelleRegion();
    const QString alternativ = regionAlternativ();
    const QString sprache = tools && tools->getSpracheinstellungen()
                                ? tools->getSpracheinstellungen()->getSpracheKorrekt()
                                : QString();
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_ProduktinfoUebersicht"),
        {{QStringLiteral("@SP_ID"), region.dbLanguage},
         {QStringLiteral("@SP_ID2"), alternativ.isEmpty() ? QVariant() : QVariant(alternativ)},
         {QStringLiteral("@spracheMe"), sprache},
         {QStringLiteral("@KundenpreislisteID"), int(region.preisID)}},
        [&](const TQuiranDatenzeile& z) {
            t_QuiranProduktinfoArtikel a;
            a.ArtikelNr = z.text(QStringLiteral("Artikel_Nr"));
            // Tested before the other columns are read, so rows with a number that is not numeric
            // cost no further work.
            if (nurQuiranProdukte && !IsNumeric(a.ArtikelNr))
                return;
            a.Preis = z.zahl(QStringLiteral("Preis"));
            a.WaehrungKZ = z.text(QStringLiteral("Waehrung_KZ"));
            // Short texts with fewer than two lines leave the missing fields empty, since value()
            // accepts an index behind the end.
            const QStringList kurz = getLines(z.text(QStringLiteral("Kurztext")), QStringLiteral("\r\n"));
            a.Kurztext1 = kurz.value(0);
            a.Kurztext2 = kurz.value(1);
            a.MaskeID = z.text(QStringLiteral("Maske_ID"));
            a.LangtextID = z.text(QStringLiteral("Langtext_ID"));
            res.append(a);
        });
    return res;
}

// Common core of the four contact searches. Each query must name its key column ID, and the two
// flags must fit its column list: mitName needs Name, and nurIdUndAdresse must be true if InKarte
// is not selected. The key goes into ServicepartnerID for field staff as well. An area without a
// contact gives a default record, a failed read gives ServicepartnerID -1.
t_QuiranStammService TQuiranDatabaseAccess::sucheKontakt(const QString& sql, const QString& abfrageName,
                                                         int inKarte, bool mitName, bool nurIdUndAdresse) {
    writelnQuiran(sql + QStringLiteral(" -- InKarte=%1").arg(inKarte));
    t_QuiranStammService res;
    const bool ok = leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {{QStringLiteral("@inKarte"), inKarte}},
                            ersteZeile([&](const TQuiranDatenzeile& z) {
                                res.ServicepartnerID = z.ganzzahl(QStringLiteral("ID"));
                                res.Adresse = z.text(QStringLiteral("Adresse"));
                                // The short queries select only ID and Adresse, so the columns
                                // below must not be asked for.
                                if (nurIdUndAdresse)
                                    return;
                                if (mitName)
                                    res.Name = z.text(QStringLiteral("Name"));
                                res.InKarte = z.ganzzahl(QStringLiteral("InKarte"));
                            }));
    if (!ok) {
        meldeSchreibfehler(*this, abfrageName);
        // Starts again from an empty record, so that values taken from a row before the error do
        // not appear beside the -1.
        res = t_QuiranStammService{};
        res.ServicepartnerID = -1;
        // InKarte is marked only for the searches that fill it; the short ones leave it at its
        // default.
        if (!nurIdUndAdresse)
            res.InKarte = -1;
    }
    return res;
}

// If an area has several service partners, the one with the lowest Servicepartner_ID is returned,
// so repeated searches agree.
t_QuiranStammService TQuiranDatabaseAccess::sucheStammService(int inKarte) {
    return sucheKontakt(
        QStringLiteral("SELECT Servicepartner_ID AS ID, Name, Adresse, InKarte FROM Servicepartner "
                       "WHERE InKarte = :inKarte ORDER BY Servicepartner_ID ASC LIMIT 1"),
        QStringLiteral("Servicepartner"), inKarte, true, false);
}

// Picks the same partner as sucheStammService for the same area, but returns the key and address
// alone.
t_QuiranStammService TQuiranDatabaseAccess::sucheServiceInKarte(int InKarte) {
    return sucheKontakt(QStringLiteral("SELECT Servicepartner_ID AS ID, Adresse FROM Servicepartner "
                                       "WHERE InKarte = :inKarte ORDER BY Servicepartner_ID LIMIT 1"),
                        QStringLiteral("Servicepartner"), InKarte, false, true);
}

// The query has no Name column, so mitName is false and the name in the result stays at its
// default.
t_QuiranStammService TQuiranDatabaseAccess::sucheAussendienst(int inKarte) {
    return sucheKontakt(QStringLiteral("SELECT Aussendienst_ID AS ID, Adresse, InKarte FROM Aussendienst "
                                       "WHERE InKarte = :inKarte ORDER BY Aussendienst_ID ASC LIMIT 1"),
                        QStringLiteral("Aussendienst"), inKarte, false, false);
}

// Short form of sucheAussendienst with the same choice of row. InKarte is not filled.
t_QuiranStammService TQuiranDatabaseAccess::sucheAussendienstInKarte(int InKarte) {
    return sucheKontakt(QStringLiteral("SELECT Aussendienst_ID AS ID, Adresse FROM Aussendienst "
                                       "WHERE InKarte = :inKarte ORDER BY Aussendienst_ID ASC LIMIT 1"),
                        QStringLiteral("Aussendienst"), InKarte, false, true);
}

// Finds the map area whose postcode range holds plz, both ends included. Where ranges overlap, the
// one that starts lowest wins, then the one that ends first: 12345 in 10000 to 19999 and in 12000
// to 12999 gets the area of the first. The result is -1 both for no match and for a failed read.
int TQuiranDatabaseAccess::suchePlzGebiet(const QString& sicht, const QString& spalte, const QString& plz) {
    // The view and column names are the program's own constants; only the postcode comes from the user.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE PLZ_Von <= :plz AND PLZ_Bis >= :plz "
                                       "ORDER BY PLZ_Von ASC, PLZ_Bis ASC LIMIT 1")
                            .arg(spalte, sicht);
    writelnQuiran(sql + QStringLiteral(" -- PLZ=") + plz);
    // Remains -1 if no row is delivered, which keeps a postcode outside all ranges apart from an
    // area numbered 0.
    int gebiet = -1;
    const bool ok = leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {{QStringLiteral("@plz"), plz}},
                            ersteZeile([&](const TQuiranDatenzeile& z) { gebiet = z.ganzzahl(spalte); }));
    if (!ok) {
        meldeSchreibfehler(*this, sicht);
        return -1;
    }
    return gebiet;
}

// Works in two steps, from postcode to map area and from area to partner. An unknown postcode
// still runs the second query, with -1 as the area.
t_QuiranStammService TQuiranDatabaseAccess::sucheStammServicePLZ(const QString& plz) {
    return sucheStammService(
        suchePlzGebiet(QStringLiteral("qry_PLZ_Service"), QStringLiteral("InKarte"), plz));
}

// Same two steps for field staff, with their own view of postcode ranges, so one postcode may lead
// to different areas for service and sales.
t_QuiranStammService TQuiranDatabaseAccess::sucheStammFachberaterPLZ(const QString& plz) {
    return sucheAussendienst(
        suchePlzGebiet(QStringLiteral("qry_PLZ_Aussendienst"), QStringLiteral("inKarte"), plz));
}

// The sort order is part of the result: the rows of one medium stand together, ordered by konz and
// within that by temp. After a failed read the error is logged and the rows read so far are
// returned, so the caller cannot tell from the list alone that it is incomplete.
t_ArrQuiranWTStoffdaten TQuiranDatabaseAccess::loadStoffdaten() {
    const QString sql =
        QStringLiteral("SELECT med, Fremdsprache, konz, temp, dich, wkap, visk, wlei, epi, dru, dida, "
                       "System FROM WT_tblSt_Stoffdaten ORDER BY med ASC, konz ASC, temp ASC");
    writelnQuiran(sql);
    t_ArrQuiranWTStoffdaten res;
    const bool ok = leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {}, [&](const TQuiranDatenzeile& z) {
        t_QuiranWTStoffdaten s;
        s.Med = z.text(QStringLiteral("med"));
        s.Fremdsprache = z.text(QStringLiteral("Fremdsprache"));
        s.Konz = z.ganzzahl(QStringLiteral("konz"));
        s.Temp = z.ganzzahl(QStringLiteral("temp"));
        s.Dich = z.zahl(QStringLiteral("dich"));
        s.Wkap = z.zahl(QStringLiteral("wkap"));
        s.Visk = z.zahl(QStringLiteral("visk"));
        s.Wlei = z.zahl(QStringLiteral("wlei"));
        s.Epi = z.zahl(QStringLiteral("epi"));
        s.Dru = z.zahl(QStringLiteral("dru"));
        s.Dida = z.zahl(QStringLiteral("dida"));
        s.System = z.wahr(QStringLiteral("System"));
        res.append(s);
    });
    if (!ok)
        meldeSchreibfehler(*this, QStringLiteral("WT_tblSt_Stoffdaten"));
    return res;
}

// Lists the heat exchangers that have a price, cheapest first. The order of the query matters only
// among equal prices, where it is kept.
t_ArrQuiranWtProdukt TQuiranDatabaseAccess::loadWTArtikelliste() {
    const QString sql = QStringLiteral(
        "SELECT ArtNr, BezeichnungQuiran, BezeichnungBrevak, Platten, BauformID, SKB_C1, SKB_C2, SKB_E1, "
        "SKB_E2, "
        "SKB_F1, SKB_F2, SKB_LM1, SKB_LM2, SKB_TB1, SKB_TB2, SKB_SC1, SKB_SC2, SKB_LG1, SKB_LG2, SKB_THA1, "
        "SKB_THA2 "
        "FROM tbl_WT_Umschluesseln ORDER BY BezeichnungBrevak ASC, BezeichnungQuiran ASC, ArtNr ASC");
    writelnQuiran(sql);
    // The rows are read first: the price of each needs a query of its own.
    t_ArrQuiranWtProdukt zeilen;
    leseSql(t_Produktdatei::ARTIKEL_NEU, sql, {}, [&](const TQuiranDatenzeile& z) {
        t_QuiranWtProdukt p;
        p.ArtNr = z.text(QStringLiteral("ArtNr"));
        p.BezeichnungQuiran = z.text(QStringLiteral("BezeichnungQuiran"));
        // Blanks are removed after the read, so the database has already sorted by the name in its
        // stored form.
        p.BezeichnungBrevak = z.text(QStringLiteral("BezeichnungBrevak")).remove(QLatin1Char(' '));
        p.Platten = z.ganzzahl(QStringLiteral("Platten"));
        p.BauformID = z.ganzzahl(QStringLiteral("BauformID"));
        // The two arrays belong together by index: each pointer leads to the field of p that the
        // column name at the same place fills. A new flag has to be added to both at the same
        // place and to the SELECT above. The pointers refer to the local p, so they are used
        // before it is appended.
        bool* flags[] = {&p.SKB_C1,  &p.SKB_C2,  &p.SKB_E1,   &p.SKB_E2,  &p.SKB_F1,  &p.SKB_F2,
                         &p.SKB_LM1, &p.SKB_LM2, &p.SKB_TB1,  &p.SKB_TB2, &p.SKB_SC1, &p.SKB_SC2,
                         &p.SKB_LG1, &p.SKB_LG2, &p.SKB_THA1, &p.SKB_THA2};
        const char* spalten[] = {"SKB_C1",  "SKB_C2",  "SKB_E1",   "SKB_E2",  "SKB_F1",  "SKB_F2",
                                 "SKB_LM1", "SKB_LM2", "SKB_TB1",  "SKB_TB2", "SKB_SC1", "SKB_SC2",
                                 "SKB_LG1", "SKB_LG2", "SKB_THA1", "SKB_THA2"};
        for (std::size_t i = 0; i < std::size(flags); ++i)
            *flags[i] = z.wahr(QLatin1String(spalten[i]));
        zeilen.append(p);
    });
    t_ArrQuiranWtProdukt res;
    for (t_QuiranWtProdukt& p : zeilen) {
        // Goes through the price lookup of single articles, so it uses the price list of the
        // current region and the prices already remembered. The same call fills the currency.
        p.Preis = getArtikelPreis(p.ArtNr, p.Waehrung);
        // Leaves out products without a price above 0. This includes those whose price could not
        // be read, as that lookup returns 0.0.
        if (!istGroesser(p.Preis, 0.0))
            continue;
        // Inserts in front of the first dearer product, or at the end if there is none. Prices of
        // 300, 100 and 300 give 100, then the first 300, then the second.
        qsizetype bei = res.size();
        for (qsizetype i = 0; i < res.size(); ++i)
            if (istGroesser(res.at(i).Preis, p.Preis)) {
                bei = i;
                break;
            }
        res.insert(bei, p);
    }
    return res;
}
