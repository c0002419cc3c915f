// Prices, Swiss article numbers, dimensions and drawings of single articles.

#include "database/quiranDatabase.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

// Reads the region afresh from the language settings on each call. Without tools or without
// settings it gives a value-initialised region, so callers use its fields without a check of their
// own.
t_QuiranRegion TQuiranDatabaseAccess::aktuelleRegion() const {
    if (tools && tools->getSpracheinstellungen())
        return tools->getSpracheinstellungen()->getRegion();
    return t_QuiranRegion{};
}

// An empty string stands for "no alternative". The catalogue queries that take @SP_ID2 turn it
// into a null QVariant before they bind it.
QString TQuiranDatabaseAccess::regionAlternativ() const {
    if (tools && tools->getSpracheinstellungen())
        return tools->getSpracheinstellungen()->getRegionAlternativ();
    return QString();
}

bool TQuiranDatabaseAccess::istSchweiz() const {
    return aktuelleRegion().id == SWITZERLAND;
}

// The currency argument has three outcomes: the stored currency when a price is found, "N/A" for
// an empty number or a failed read, and no change when the read succeeds without a row. A caller
// that must tell the last case apart has to set waehrungskZ before the call.
double TQuiranDatabaseAccess::getArtikelPreis(const QString& Artikel_Nr, QString& waehrungskZ) {
    if (Artikel_Nr.isEmpty()) {
        waehrungskZ = QStringLiteral("N/A");
        return 0.0;
    }
    const int preisliste = int(aktuelleRegion().preisID);
    // Prices are kept in memory only in the PROGRAMM read mode; in any other mode each call runs
    // the query again.
    const bool merken = art == t_Lesart::PROGRAMM;
    if (merken) {
        // The price list is part of the key, so after a change of region the price of the former
        // list is not returned for the same article.
        const auto gemerkt = preise.constFind(qMakePair(preisliste, Artikel_Nr));
        if (gemerkt != preise.constEnd()) {
            // A number without a price is remembered too. Its entry has gefunden false, and the
            // currency stays untouched just as it did on the first request.
            if (gemerkt->gefunden)
                waehrungskZ = gemerkt->waehrung;
            return gemerkt->preis;
        }
    }
    TPreis gelesen;
    const bool ok = leseGespeicherteAbfrage(
        t_Produktdatei::ARTIKEL_NEU, QStringLiteral("abf_Artikelpreis"),
        {{QStringLiteral("@KundenpreislisteID"), preisliste}, {QStringLiteral("@Artikelnummer"), Artikel_Nr}},
        [&](const TQuiranDatenzeile& z) {
            // The first row counts. Later rows for the same article and price list are passed over
            // and cannot replace the price already taken.
            if (gelesen.gefunden)
                return;
            gelesen.preis = z.zahl(QStringLiteral("Preis"));
            gelesen.waehrung = z.text(QStringLiteral("Waehrung_KZ"));
            gelesen.gefunden = true;
        });
    if (!ok) {
        waehrungskZ = QStringLiteral("N/A");
        return 0.0;
    }
    // Only a read that ended well is remembered: a failure reports again on the next request.
    if (merken)
        preise.insert(qMakePair(preisliste, Artikel_Nr), gelesen);
    if (gelesen.gefunden)
        waehrungskZ = gelesen.waehrung;
    return gelesen.preis;
}

// For callers that need the amount alone. The "N/A" mark is dropped with the currency, so a failed
// read looks like a price of 0.0 here.
double TQuiranDatabaseAccess::getArtikelPreis(const QString& Artikel_Nr) {
    QString waehrung;
    return getArtikelPreis(Artikel_Nr, waehrung);
}

// Starts with the given number as the result, so an article without an entry in the table keeps
// its number. If several rows match, each is logged and the last one read is returned.
QString TQuiranDatabaseAccess::getArtikelnummerCH(const QString& Artikel_Nr) {
    QString res = Artikel_Nr;
    leseSql(t_Produktdatei::ARTIKEL_NEU,
            QStringLiteral("SELECT Artikel_Nr_CH FROM tbl_ArtikelnummerCH WHERE Artikel_Nr = :nr"),
            {{QStringLiteral("@nr"), Artikel_Nr}}, [&](const TQuiranDatenzeile& z) {
                res = z.text(QStringLiteral("Artikel_Nr_CH"));
                writelnQuiran(
                    QStringLiteral("%1 %2 %3 %4")
                        .arg(QStringLiteral("ArtNr:"), Artikel_Nr, QStringLiteral("=> ArtNr_CH:"), res));
            });
    return res;
}

// Hands the outcome of the read to the caller through ok. The list may hold rows even when ok is
// false, so its size says nothing about success.
t_tblUmschluesselnCH TQuiranDatabaseAccess::ladeUmschluesselnCH(bool& ok) {
    t_tblUmschluesselnCH res;
    ok = leseSql(
        t_Produktdatei::ARTIKEL_NEU,
        QStringLiteral("SELECT Artikel_Nr, Artikel_Nr_CH FROM tbl_ArtikelnummerCH"), {},
        [&](const TQuiranDatenzeile& z) {
            res.append({z.text(QStringLiteral("Artikel_Nr")), z.text(QStringLiteral("Artikel_Nr_CH"))});
        });
    return res;
}

// Builds the way back from Swiss to general numbers. Keys are case-folded, so umschluesselnAusCH
// has to fold its number in the same way. When two rows share a Swiss number the first one read
// wins: with (100, ab1) and then (200, AB1), the key "ab1" leads to 100.
QHash<QString, QString> TQuiranDatabaseAccess::umschluesselungNachAllgemein() {
    // Once the map has been stored, it is returned as a copy and the table is not read again here.
    if (nachAllgemeinCH)
        return *nachAllgemeinCH;
    bool ok = false;
    QHash<QString, QString> res;
    // The range expression runs once, before the first pass, so ok already has its final value
    // when the loop ends.
    for (const t_colUmschluesselnCH& paar : ladeUmschluesselnCH(ok)) {
        const QString schweiz = paar.Artikel_Nr_CH.toCaseFolded();
        if (!res.contains(schweiz))
            res.insert(schweiz, paar.Artikel_Nr);
    }
    // A failed read serves this call with the rows read before and is tried again by the next one.
    if (ok && art == t_Lesart::PROGRAMM)
        nachAllgemeinCH = res;
    return res;
}

// Takes the map as an argument, so a caller can convert many numbers after fetching it once. A
// number without an entry comes back unchanged and is not logged.
QString TQuiranDatabaseAccess::umschluesselnAusCH(const QString& nummer,
                                                  const QHash<QString, QString>& nachAllgemein) const {
    const auto gefunden = nachAllgemein.constFind(nummer.toCaseFolded());
    if (gefunden == nachAllgemein.constEnd())
        return nummer;
    writelnQuiran(
        QStringLiteral("%1 %2 %3 %4")
            .arg(QStringLiteral("ArtNr_CH:"), nummer, QStringLiteral("=> ArtNr:"), gefunden.value()));
    return gefunden.value();
}

// Uses the row with the lowest Zusatz_ID. The second drawing is taken only if the first is empty
// in that same row; other rows are not consulted. Without a row the result is empty.
QString TQuiranDatabaseAccess::getKundenzeichnung(const QString& Artikel_Nr) {
    const QString sql = QStringLiteral("SELECT Kundenzeichnung, Kundenzeichnung2 FROM tblArt_Zusatzinfo "
                                       "WHERE Artikel_Nr = :nr ORDER BY Zusatz_ID LIMIT 1");
    writelnQuiran(sql + QStringLiteral(" -- ") + Artikel_Nr);
    QString res;
    leseSql(t_Produktdatei::ARTIKEL, sql, {{QStringLiteral("@nr"), Artikel_Nr}},
            [&](const TQuiranDatenzeile& z) {
                res = z.text(QStringLiteral("Kundenzeichnung"));
                if (res.isEmpty())
                    res = z.text(QStringLiteral("Kundenzeichnung2"));
            });
    return res;
}

// Treats its outputs in two ways. With several rows, skizze and foto end up with the values of the
// last one, while the two lists gain one entry per row. The lists are not cleared, so entries the
// caller already has stay in front. Either list pointer may be null.
void TQuiranDatabaseAccess::datanormSkizze(const QString& Artikelnummer, QString& skizze, QString& foto,
                                           QStringList* instDateiname, QStringList* instBeschreibung) {
    // Cleared before the read, so that an article without a row does not leave the values of an
    // earlier call in the caller's variables.
    skizze.clear();
    foto.clear();
    leseGespeicherteAbfrage(t_Produktdatei::ARTIKEL, QStringLiteral("qryArt_Zusatzinfo"),
                            {{QStringLiteral("@ArtNr"), Artikelnummer}}, [&](const TQuiranDatenzeile& z) {
                                skizze = z.text(QStringLiteral("Zeichnung"));
                                foto = z.text(QStringLiteral("Foto"));
                                // Both lists or neither, so that they stay parallel.
                                const QString beschreibung = z.text(QStringLiteral("InstBeschreibung"));
                                const QString datei = z.text(QStringLiteral("InstDateiname"));
                                if (instBeschreibung)
                                    instBeschreibung->append(beschreibung);
                                if (instDateiname)
                                    instDateiname->append(datei);
                            });
}

// The order by Position and then Mass_ID matters to getArtikelDaten, which takes the first row of
// each name.
t_ZeichnungDatenArray TQuiranDatabaseAccess::zeichnungLaden(const QString& ArtikelNr) {
    t_ZeichnungDatenArray res;
    leseSql(t_Produktdatei::ARTIKEL,
            QStringLiteral("SELECT * FROM tblArt_Mass WHERE Artikel_Nr = :nr ORDER BY Position, Mass_ID"),
            {{QStringLiteral("@nr"), ArtikelNr}}, [&](const TQuiranDatenzeile& z) {
                t_ZeichnungDaten d;
                d.Mass_ID = z.ganzzahl(QStringLiteral("Mass_ID"));
                d.ArtikelNr = z.text(QStringLiteral("Artikel_Nr"));
                d.Bezeichnung = z.text(QStringLiteral("Bezeichnung"));
                d.Vorgabe = z.text(QStringLiteral("Vorgabe"));
                d.Einheit_ID = z.ganzzahl(QStringLiteral("Einheit_ID"));
                d.Position = z.ganzzahl(QStringLiteral("Position"));
                d.Stelligkeit = z.ganzzahl(QStringLiteral("Stelligkeit"));
                d.Charakteristisch = z.wahr(QStringLiteral("Charakteristisch"));
                res.append(d);
            });
    return res;
}

// Turns the free list of dimension rows into fixed fields by comparing their names, ignoring case.
// A field whose name does not occur keeps the default of t_QuiranArtikelDaten.
t_QuiranArtikelDaten TQuiranDatabaseAccess::getArtikelDaten(const QString& ArtikelNr) {
    t_QuiranArtikelDaten res;
    // The enumerators are indexes into namen and gesetzt, so their order must match the order of
    // the names. ANZAHL stays last because it gives the size of both arrays. A new dimension needs
    // an enumerator, a name at the same place and a case in the switch.
    enum { DURCHMESSER, HOEHE, BREITE, LAENGE, GEWICHT, ANSCHLUESSE, ANSCHLUSS, ANZAHL };
    static const std::array<QString, ANZAHL> namen = {
        QStringLiteral("Durchmesser"), QStringLiteral("Höhe"),    QStringLiteral("Breite"),
        QStringLiteral("Länge"),       QStringLiteral("Gewicht"), QStringLiteral("Anschluesse"),
        QStringLiteral("Anschluß")};
    std::array<bool, ANZAHL> gesetzt{};
    for (const t_ZeichnungDaten& d : zeichnungLaden(ArtikelNr)) {
        QStringView name = d.Bezeichnung;
        // One closing colon is ignored, so "Breite:" and "Breite" fill the same field. The view is
        // shortened, not the row's text.
        if (name.endsWith(u':'))
            name.chop(1);
        for (int i = 0; i < ANZAHL; ++i) {
            // Names of different lengths never match, whatever their case; the length is the cheap test.
            if (gesetzt[i] || name.size() != namen[i].size() ||
                name.compare(namen[i], Qt::CaseInsensitive) != 0)
                continue;
            // Marks the name as used before the value is converted. With "Breite" 600 at position
            // 1 and "Breite" 800 at position 2, the field keeps 600.
            gesetzt[i] = true;
            switch (i) {
            case DURCHMESSER:
                res.durchmesser = StrToFloatTolerant(d.Vorgabe);
                break;
            case HOEHE:
                res.hoehe = StrToFloatTolerant(d.Vorgabe);
                break;
            case BREITE:
                res.breite = StrToFloatTolerant(d.Vorgabe);
                break;
            case LAENGE:
                res.laenge = StrToFloatTolerant(d.Vorgabe);
                break;
            case GEWICHT:
                res.gewicht = StrToFloatTolerant(d.Vorgabe);
                break;
            case ANSCHLUESSE:
                res.anschluesse = d.Vorgabe;
                // The unit is added to the text only for this Einheit_ID: "4" becomes "4 DN/PN" if
                // the default wording applies. With another unit the value stands alone.
                if (d.Einheit_ID == EINHEIT_ID_ANSCHLUSS)
                    res.anschluesse += QLatin1Char(' ') + getLocalizedString(361, QStringLiteral("DN/PN"));
                break;
            case ANSCHLUSS:
                res.magAnschluss = d.Vorgabe;
                break;
            }
        }
    }
    return res;
}

// Returns true only if none of the four dimensions counts as zero. The output values are written
// in either case, so after false they still show which dimensions were there.
bool TQuiranDatabaseAccess::zeichnungSkizze(const QString& ArtikelNr, double& durchmesser, double& hoehe,
                                            double& breite, double& laenge) {
    const t_QuiranArtikelDaten d = getArtikelDaten(ArtikelNr);
    durchmesser = d.durchmesser;
    hoehe = d.hoehe;
    breite = d.breite;
    laenge = d.laenge;
    for (double x : {durchmesser, hoehe, breite, laenge})
        if (istGleich(x, 0.0, 1e-9))
            return false;
    return true;
}
