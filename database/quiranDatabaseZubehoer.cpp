// Accessories of the sizing: degassing, softening, separators, make-up and measuring options.

#include "database/quiranDatabase.h"
#include "database/quiranErsteZeile.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

namespace {

// A price counts as missing when it is zero within 1e-9, so an article priced at zero is treated
// like one without a price.
bool preisFehlt(double preis) {
    return istGleich(preis, 0.0, 1e-9);
}

// Values expected in the wasserzaehler arguments. Any other value makes nauvrelAuslegen leave its
// set empty, while magNachspeisungAuslegen treats it like the contact meter.
constexpr int WASSERZAEHLER_KONTAKT = 1;
constexpr int WASSERZAEHLER_MIT = 256;
constexpr int WASSERZAEHLER_OHNE = 512;

// The size queries of the accessories answer with the count, article, size and unit price of the best fit.
void leseGroesse(const TQuiranDatenzeile& z, int& anzahl, QString& artikelNr, double& groesse,
                 double& preis) {
    // Columns are fetched by name, so each size query must deliver these four. Without a row this
    // reader never runs, which is why the callers preset their outputs or append only inside the
    // callback.
    anzahl = z.ganzzahl(QStringLiteral("Anzahl"));
    artikelNr = z.text(QStringLiteral("ArtikelNr"));
    groesse = z.zahl(QStringLiteral("Groesse"));
    preis = z.zahl(QStringLiteral("Stueckpreis"));
}

// An article as the notes on a missing price name it.
QString artikelMitNummer(const QString& name, const QString& nummer) {
    return QStringLiteral("%1 (%2)").arg(name, nummer);
}

// A make-up set whose article has no price is marked with type -1 and no article; ohnePreis, where given,
// then names it, and is empty otherwise.
t_Nachspeisung nachspeisung(TQuiranDatabaseAccess& db, int typ, const QString& artikelNr,
                            const QString& artikel, QString* ohnePreis) {
    // One lookup decides both the note and the result, so the two cannot disagree.
    const double preis = db.getArtikelPreis(artikelNr);
    if (ohnePreis)
        *ohnePreis = preisFehlt(preis) ? artikelMitNummer(artikel, artikelNr) : QString();
    // Type -1 is neither 1 nor 2, so nauvrelAuslegen can still add its set after a make-up set
    // that has no price.
    if (preisFehlt(preis))
        return t_Nachspeisung{-1, QString(), QString(), 0.0};
    return t_Nachspeisung{typ, artikelNr, artikel, preis};
}

} // namespace

// Drops the prices remembered under the previous region and has to run whenever the region
// changes. Without it nauvrelPreis would go on returning the old region's prices, since it looks a
// price up only while the matching flag is false.
void TQuiranDatabaseAccess::regionGeaendert() {
    preise.clear();
    _nauvrelPreisBerechnet = false;
    _nauvrelKompaktPreisBerechnet = false;
    _nauvrelKontaktPreisBerechnet = false;
    _berechneterNauvrelPreis = 0.0;
    _berechneterNauvrelKompaktPreis = 0.0;
    _berechneterNauvrelKontaktPreis = 0.0;
}

bool TQuiranDatabaseAccess::sprachAlternativVorhanden(const QString& artikelnummer,
                                                      const QString& listenCode) {
    // Without a list code there is no restriction to check, so the article counts as available and
    // no query is run.
    if (listenCode.isEmpty())
        return true;
    const QString sql = QStringLiteral("SELECT Artikel_Nr, Sprache_ID FROM tblArt_Sprache "
                                       "WHERE Artikel_Nr = :nr AND Sprache_ID = :code LIMIT 1");
    writelnQuiran(QStringLiteral("%1 -- %2, %3").arg(sql, artikelnummer, listenCode));
    bool vorhanden = false;
    const bool ok = leseSql(t_Produktdatei::ARTIKEL_NEU, sql,
                            {{QStringLiteral("@nr"), artikelnummer}, {QStringLiteral("@code"), listenCode}},
                            [&](const TQuiranDatenzeile&) { vorhanden = true; });
    // A failed query counts as not available, so undrolisMitPreis then skips the article instead
    // of offering it unchecked.
    return ok && vorhanden;
}

t_UndrolisArray TQuiranDatabaseAccess::undrolisAuslegen(bool forMAG, bool Gly, double V, double T, double Pe,
                                                        double P0, double PSV, double VGes) {
    writelnQuiran(QStringLiteral("undrolisAuslegen(pMAG=%1,Gly=%2,V=%3,T=%4,Pe=%5,P0=%6,PSV=%7,VGes=%8)")
                      .arg(forMAG ? 1 : 0)
                      .arg(Gly ? 1 : 0)
                      .arg(zahlTechnisch(V, 2), zahlTechnisch(T, 2), zahlTechnisch(Pe, 2),
                           zahlTechnisch(P0, 2), zahlTechnisch(PSV, 2), zahlTechnisch(VGes, 2)));
    // Written so that a NaN fails every bound.
    using G = t_UndrolisGrenzen;
    // A comparison with NaN is false, so a NaN temperature makes the whole chain false and the
    // negation returns an empty list. Turned round to T < T_MIN || T > T_MAX, the test would let
    // it through. VGes serves only this check and the log line; it is not handed on to the query.
    if (!(VGes > 0 && T >= G::T_MIN && T <= G::T_MAX && P0 >= G::P0_MIN && Pe <= G::PE_MAX &&
          VGes <= G::VGES_MAX))
        return {};
    return undrolisMitPreis(forMAG, Gly, V, T, Pe, P0, PSV, true);
}

// Lists the priced and available articles instead of sizing one. Extreme values of 1e12, positive
// or negative, stand in for the sizing data, and the call goes straight to undrolisMitPreis, past
// the bounds check in undrolisAuslegen. With nurErste false the walk does not stop at the first
// hit.
t_UndrolisArray TQuiranDatabaseAccess::undrolisAngebot(bool forMAG, bool Gly) {
    constexpr double OHNE_GRENZE = 1e12;
    return undrolisMitPreis(forMAG, Gly, 0.0, -OHNE_GRENZE, -OHNE_GRENZE, OHNE_GRENZE, -OHNE_GRENZE, false);
}

t_UndrolisArray TQuiranDatabaseAccess::undrolisMitPreis(bool forMAG, bool Gly, double V, double T, double Pe,
                                                        double P0, double PSV, bool nurErste) {
    t_UndrolisArray res;
    // Region and language alternative are read once up front, so the query and the checks on all
    // candidates use the same values.
    const t_QuiranRegion region = aktuelleRegion();
    const QString alternativ = regionAlternativ();
    t_UndrolisArray kandidaten;
    // Switzerland has a stored query of its own; it takes the same parameters and must return the
    // same columns.
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU,
                            region.id == SWITZERLAND ? QStringLiteral("abf_undrolisAuslegenCH")
                                                     : QStringLiteral("abf_undrolisAuslegen"),
                            {{QStringLiteral("@pMAG"), forMAG},
                             {QStringLiteral("@Gly"), Gly},
                             {QStringLiteral("@V"), V},
                             {QStringLiteral("@T"), T},
                             {QStringLiteral("@Pe"), Pe},
                             {QStringLiteral("@P0"), P0},
                             {QStringLiteral("@PSV"), PSV},
                             {QStringLiteral("@Sprache"), region.dbLanguage},
                             {QStringLiteral("@KundenpreislisteID"), int(region.preisID)}},
                            [&](const TQuiranDatenzeile& z) {
                                t_Undrolis u;
                                u.Typ = z.text(QStringLiteral("Typ"));
                                u.Artikel_Nr = z.text(QStringLiteral("Artikel_Nr"));
                                u.MAG = z.wahr(QStringLiteral("MAG"));
                                u.Glycol = z.wahr(QStringLiteral("Glycol"));
                                u.Anlagenvolumen = z.zahl(QStringLiteral("Anlagenvolumen"));
                                u.Temperatur = z.zahl(QStringLiteral("Temperatur"));
                                u.Enddruck = z.zahl(QStringLiteral("Enddruck"));
                                u.Mindruck = z.zahl(QStringLiteral("Mindruck"));
                                u.zulBetrUeberdr = z.zahl(QStringLiteral("zulBetrUeberdr"));
                                kandidaten.append(u);
                            });
    // The price and availability checks run their own queries, so they come after the walk.
    for (t_Undrolis& u : kandidaten) {
        u.Preis = getArtikelPreis(u.Artikel_Nr);
        // The price is tested first, so an article without one costs no language query. Candidates
        // keep the order of the stored query: with nurErste set, if the first of three has no
        // price and the second passes, the second is returned and the third is never looked up.
        if (preisFehlt(u.Preis) || !sprachAlternativVorhanden(u.Artikel_Nr, alternativ))
            continue;
        res.append(u);
        if (nurErste)
            break;
    }
    return res;
}

// Returns at most one article. An empty list has three causes, which the outputs tell apart: no
// match leaves dhSoll at 0 and the note empty, a missing price leaves dhSoll at 0 and fills the
// note where one is given, and a hardness not above the target still sets dhSoll.
t_JorvAsenArray TQuiranDatabaseAccess::jorvAsenAuslegen(int gesamtheizleistung, int kleinsteKesselleistung,
                                                        double gesamtVolumen, double dh, double& dhSoll,
                                                        QString* ohnePreis) {
    t_JorvAsenArray res;
    if (ohnePreis)
        ohnePreis->clear();
    // Volume per unit of the smallest boiler's output: 1500 over 50 gives 30. An output of zero or
    // less gives 0 instead of a division by zero.
    const double spezVa = kleinsteKesselleistung > 0 ? gesamtVolumen / kleinsteKesselleistung : 0.0;
    dhSoll = 0.0;
    t_JorvAsen kandidat;
    bool gefunden = false;
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_anJorvAsen"),
                            {{QStringLiteral("@qGes"), gesamtheizleistung},
                             {QStringLiteral("@spezVa"), spezVa},
                             {QStringLiteral("@va"), gesamtVolumen},
                             {QStringLiteral("@dHInput"), dh}},
                            ersteZeile([&](const TQuiranDatenzeile& z) {
                                kandidat.Artikelnummer = z.text(QStringLiteral("Artikelnummer"));
                                kandidat.Bezeichnung = z.text(QStringLiteral("Bezeichnung"));
                                kandidat.dHSoll = z.zahl(QStringLiteral("dhSoll"));
                                kandidat.Patronen = z.ganzzahl(QStringLiteral("Patronen"));
                                kandidat.Nachspeisung = z.zahl(QStringLiteral("Nachspeisung"));
                                gefunden = true;
                            }));
    if (!gefunden)
        return res;
    // The price is fetched after the walk has ended, because the lookup runs a query of its own.
    kandidat.Preis = getArtikelPreis(kandidat.Artikelnummer);
    if (preisFehlt(kandidat.Preis)) {
        if (ohnePreis)
            *ohnePreis = artikelMitNummer(kandidat.Bezeichnung, kandidat.Artikelnummer);
        return res;
    }
    // The target is reported before the comparison, so the caller learns it even when no article
    // is needed. With a target of 8, a hardness of 14 adds the article, while 6 returns an empty
    // list with dhSoll at 8.
    dhSoll = kandidat.dHSoll;
    if (istGroesser(dh, kandidat.dHSoll))
        res.append(kandidat);
    return res;
}

// Appends at most one entry to the caller's array and leaves what is already there; without a
// matching row the array stays as it was. The unit price comes with the row, so there is no
// separate lookup and no check for a missing price. Of AProgrammteil only the comparison with
// ERDWAERMEQUELLE reaches the query.
void TQuiranDatabaseAccess::ulmekAuslegen(double vSollIntern, t_UlmekArray& ulmekArray,
                                          t_enumDatanormBereich bereich, int nrIfNeeded,
                                          t_enumProgrammteil AProgrammteil) {
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_anUlmek"),
                            {{QStringLiteral("@KundenpreislisteID"), int(aktuelleRegion().preisID)},
                             {QStringLiteral("@InputVSoll"), vSollIntern},
                             {QStringLiteral("@InputIstEwq"), AProgrammteil == ERDWAERMEQUELLE}},
                            ersteZeile([&](const TQuiranDatenzeile& z) {
                                t_Ulmek u;
                                leseGroesse(z, u.Anzahl, u.Artikelnummer, u.Groesse, u.Preis);
                                u.Bezeichnung = QStringLiteral("mirdel");
                                // Area and generator number play no part in the selection; they
                                // are copied so that the entry can be assigned later.
                                u.Bereich = bereich;
                                u.ErzeugerNrIfNeeded = nrIfNeeded;
                                ulmekArray.append(u);
                            }));
}

// Returns the article number, or an empty string when no size fits. The outputs are zeroed first,
// so a call without a match does not leave the caller with values from an earlier one.
QString TQuiranDatabaseAccess::anAbschlammbehaelter(double vSoll, int& anzahl, double& groesse,
                                                    double& preis) {
    anzahl = 0;
    groesse = 0.0;
    preis = 0.0;
    QString res;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_anAbschlammbehaelter"),
        {{QStringLiteral("@KundenpreislisteID"), int(aktuelleRegion().preisID)},
         {QStringLiteral("@InputVSoll"), vSoll}},
        ersteZeile([&](const TQuiranDatenzeile& z) { leseGroesse(z, anzahl, res, groesse, preis); }));
    return res;
}

QString TQuiranDatabaseAccess::anPlomik(double vSoll, int& anzahl, double& groesse, double& preis,
                                        QString& AOutZusatzMagnet, double& AOutZusatzMagnetPreis,
                                        t_enumProgrammteil AProgrammteil, bool AMitMagnet) {
    // All outputs are reset before the query, since its callback runs only if there is a row.
    AOutZusatzMagnet.clear();
    AOutZusatzMagnetPreis = 0.0;
    anzahl = 0;
    groesse = 0.0;
    preis = 0.0;
    QString res;
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_anPlomik"),
                            {{QStringLiteral("@IstMagnet"), AMitMagnet},
                             {QStringLiteral("@KundenpreislisteID"), int(aktuelleRegion().preisID)},
                             {QStringLiteral("@InputVSoll"), vSoll},
                             {QStringLiteral("@InputIstEwq"), AProgrammteil == ERDWAERMEQUELLE}},
                            ersteZeile([&](const TQuiranDatenzeile& z) {
                                leseGroesse(z, anzahl, res, groesse, preis);
                                AOutZusatzMagnet = z.text(QStringLiteral("ZusatzMagnet"));
                            }));
    // The additional magnet is a separate article with a price of its own, which is not part of
    // preis. The lookup waits until the row walk is over; with no magnet named, its price stays 0.
    if (!AOutZusatzMagnet.isEmpty())
        AOutZusatzMagnetPreis = getArtikelPreis(AOutZusatzMagnet);
    return res;
}

// Picks the make-up set in a fixed order, the pressure margin first. With p0 at 2.0 and pnsp at
// 3.0, 3.3 exceeds 3.0 and type 1 is taken whatever the other inputs are. With pnsp at 4.0 the
// margin holds, and type 2 follows if p0 is at most 4.2, v is below 6000, there is a drinking
// water network and the meter value is neither with nor without. Everything else gets type 3.
void TQuiranDatabaseAccess::magNachspeisungAuslegen(bool trinkwassernetz, int wasserzaehler, double p0,
                                                    double pnsp, double v, t_Zubehoer& zubehoer,
                                                    QString* ohnePreis) {
    if (p0 + 1.3 > pnsp)
        zubehoer.Nachspeisung =
            nachspeisung(*this, 1, QStringLiteral("8688500"), QStringLiteral("Tuspelandor Auto"), ohnePreis);
    else if (istKleinerGleich(p0, 4.2) && v < 6000 && trinkwassernetz &&
             wasserzaehler != WASSERZAEHLER_OHNE && wasserzaehler != WASSERZAEHLER_MIT)
        zubehoer.Nachspeisung = nachspeisung(*this, 2, QStringLiteral("6811500"),
                                             QStringLiteral("Tuspelandor Plus Compact"), ohnePreis);
    else
        zubehoer.Nachspeisung =
            nachspeisung(*this, 3, QStringLiteral("8812100"), QStringLiteral("Tuspelandor Plus"), ohnePreis);
}

// Applies the same 1.3 margin as magNachspeisungAuslegen, but to ds.pAus, and has only two
// outcomes, type 1 or type 4. The name of type 4 is localized, so a note on its missing price
// carries the localized name as well.
void TQuiranDatabaseAccess::dsNachspeisungAuslegen(const t_DS& ds, double pnsp, t_Zubehoer& zubehoer,
                                                   QString* ohnePreis) {
    if (ds.pAus + 1.3 > pnsp)
        zubehoer.Nachspeisung =
            nachspeisung(*this, 1, QStringLiteral("8688500"), QStringLiteral("Tuspelandor Auto"), ohnePreis);
    else
        zubehoer.Nachspeisung =
            nachspeisung(*this, 4, QStringLiteral("7858300"),
                         getLocalizedString(704, QStringLiteral("Nachspeiseventil")), ohnePreis);
}

// Looks a price up on the first call and afterwards returns the stored one. The article number is
// not compared on later calls, so each pair of price and flag must belong to one article only. A
// missing price is remembered too and is not looked up again until regionGeaendert clears the
// flag.
double TQuiranDatabaseAccess::nauvrelPreis(const QString& artikelnummer, double& preis, bool& berechnet) {
    if (!berechnet) {
        preis = getArtikelPreis(artikelnummer);
        berechnet = true;
    }
    return preis;
}

// Adds the set that goes with a make-up set, so zubehoer.Nachspeisung must already be chosen when
// this runs: its type decides whether a set is added at all.
void TQuiranDatabaseAccess::nauvrelAuslegen(int wasserzaehler, bool trinkwassernetz, bool kompakt,
                                            t_Zubehoer& zubehoer) {
    t_Nauvrel& set = zubehoer.NachspeisungNauvrel;
    // Cleared before any exit, so each early return leaves an empty set and not the one from an
    // earlier sizing.
    set = t_Nauvrel{};
    // Types 1 and 2 get no set; types 3, 4 and the -1 of a missing price carry on.
    if (!trinkwassernetz || zubehoer.Nachspeisung.Typ == 1 || zubehoer.Nachspeisung.Typ == 2)
        return;
    // In the compact case a request for 256 becomes 512 and so ends at article 6811305. A contact
    // meter is not changed and still gets 6811205.
    if (kompakt && wasserzaehler == WASSERZAEHLER_MIT)
        wasserzaehler = WASSERZAEHLER_OHNE;
    double preis = 0.0;
    switch (wasserzaehler) {
    case WASSERZAEHLER_KONTAKT:
        set.ArtikelNr = QStringLiteral("6811205");
        set.Artikel = QStringLiteral("Nauvrel Impuls");
        preis = nauvrelPreis(set.ArtikelNr, _berechneterNauvrelKontaktPreis, _nauvrelKontaktPreisBerechnet);
        break;
    case WASSERZAEHLER_MIT:
        set.ArtikelNr = QStringLiteral("6811105");
        set.Artikel = QStringLiteral("Nauvrel");
        preis = nauvrelPreis(set.ArtikelNr, _berechneterNauvrelPreis, _nauvrelPreisBerechnet);
        break;
    case WASSERZAEHLER_OHNE:
        set.ArtikelNr = QStringLiteral("6811305");
        set.Artikel = QStringLiteral("Nauvrel Compact");
        preis = nauvrelPreis(set.ArtikelNr, _berechneterNauvrelKompaktPreis, _nauvrelKompaktPreisBerechnet);
        break;
    default:
        return;
    }
    if (preisFehlt(preis)) {
        // Number and name were filled in before the price was known; resetting the whole set keeps
        // an article without a price from being offered.
        set = t_Nauvrel{};
        return;
    }
    set.Preis = preis;
}

// Returns the options of one article from the first row of the query. An empty article number or a
// query without rows gives the default record, so a caller can recognise a hit by a filled
// ArtikelNr.
TRecMsrOptions TQuiranDatabaseAccess::msrGetEnabledOptions(const QString& AArtikelNr, bool AForMasterSlave) {
    TRecMsrOptions res;
    if (AArtikelNr.isEmpty())
        return res;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_msrOptionen"),
        {{QStringLiteral("@forMasterSlave"), AForMasterSlave}, {QStringLiteral("@ArtNr"), AArtikelNr}},
        ersteZeile([&](const TQuiranDatenzeile& z) {
            // A NULL column becomes an empty string; other values are converted by QVariant itself
            // instead of going through z.text.
            const auto roh = [&z](const char* spalte) {
                const QVariant v = z.wert(QLatin1String(spalte));
                return v.isNull() ? QString() : v.toString();
            };
            res.ArtikelNr = roh("Artikel_Nr");
            res.IoModul = roh("IO_Modul");
            res.IoModulReadOnly = z.wahr(QStringLiteral("IO_Modul_ReadOnly"));
            // The bus module columns are read as numbers and reduced to yes or no: anything above
            // zero enables the option, zero does not.
            res.BusmodulLongworksDigital = z.zahl(QStringLiteral("Busmodul_Lw_Digital")) > 0;
            res.BusmodulLongworks = z.zahl(QStringLiteral("Busmodul_Lw")) > 0;
            res.BusmodulProfibusDp = z.zahl(QStringLiteral("Busmodul_Profibus_Dp")) > 0;
            res.BusmodulEthernet = z.zahl(QStringLiteral("Busmodul_Ethernet")) > 0;
            res.MasterSlave = roh("Masterslave");
            res.Kontaktwasserzaehler = z.wahr(QStringLiteral("Kontaktwasserzaehler"));
            res.Rs485 = z.wahr(QStringLiteral("Rs485"));
        }));
    return res;
}

// Collects the article number of every row in query order; unlike the sizing queries it needs all
// rows, so the reader is not wrapped in ersteZeile.
QStringList TQuiranDatabaseAccess::msrListRelevantArtNr() {
    QStringList res;
    leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_msrOptionenArtikelList"), {},
        [&](const TQuiranDatenzeile& z) { res.append(z.text(QStringLiteral("Artikel_Nr"))); });
    return res;
}
