// The article list of a printout: the articles of the chosen solution in their groups, each with
// position, number, quantity, prices and tender texts.

#include "output/QuiranAusdruckXML.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "output/QuiranAusgabeHilfen.h"

#include <algorithm>
#include <cmath>

namespace {

// Price cells of an article that has no price to show.
const QString OHNE_PREIS = QStringLiteral("...........  ");

} // namespace

void TAusdruckXML::openDatanorm() {
    TRecDatanorm& dn = FContent.datanorm;
    if (!tools || !dn.elements.isEmpty() || !teilHatArtikelliste(FGewaehlt))
        return;
    TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(FGewaehlt);
    TQuiranDatabaseAccess* db = tools->getDBAccess();
    if (!manager || !db)
        return;
    if (!FOptionen.kurztext && !FOptionen.langtext && !FOptionen.dimensionstext)
        return;
    const t_ArrQuiranInputDatanormArtikel liste = manager->aktuelleArtikelliste(FOptionen.nurQuiranArtikel);

    const QString fremd = t(437, "T H I R D  PARTY  P R O D U C T");
    const QString fremdZeile = QString(qMax<qsizetype>(0, (40 - fremd.size()) / 2), QLatin1Char(' ')) + fremd;
    dn.colNames = {t(799, "Position"),
                   t(258, "Artikel-Nr"),
                   t(2936, "Menge"),
                   t(737, "Artikeltext"),
                   FOptionen.preise ? t(807, "Preis") : QString(),
                   FOptionen.preise ? t(763, "Gesamtpreis") : QString()};

    bool fremdGelistet = false;
    const QList<t_Listengruppe> gruppen = listengruppen(tools, FGewaehlt, liste);
    for (int g = 0; g < gruppen.size(); ++g) {
        const t_InnerArrQuiranInputDatanorm& gruppe = gruppen.at(g).gruppe;
        TRecDatanormElement element;
        element.headline = QStringLiteral("%1. %2").arg(g + 1).arg(
            db->getDatanormteilBezeichnung(gruppe.Bereich, gruppe.NrIfNeeded, FGewaehlt).bezeichnung);
        for (int a = 0; a < gruppe.DatanormBereich.size(); ++a) {
            const t_QuiranInputDatanormArtikel& artikel = gruppe.DatanormBereich.at(a);
            const t_QuiranDatanorm texte = db->datanorm(artikel);
            QString waehrung;
            const double preis = db->getArtikelPreis(artikel.Artikelnummer, waehrung);
            const bool hatPreis = std::isfinite(preis) && std::fabs(preis) >= QUIRAN_EPS;
            // A placeholder of the manager has neither price nor text and shows no number; a coded
            // article of the catalogue ("FKDN65") has both and is listed like any other.
            const bool nummerZeigen = TQuiranDatabaseAccess::IsNumeric(artikel.Artikelnummer) ||
                                      (hatPreis && !texte.Kurztext1.isEmpty());
            TRecDatanormProduct produkt;
            produkt.head[0] = QStringLiteral("%1.%2").arg(g + 1).arg(a + 1);
            produkt.head[1] = nummerZeigen ? artikel.Artikelnummer : QString();
            produkt.head[2] = d(artikel.Menge);
            if (FOptionen.preise) {
                if (produkt.head[1].isEmpty() || !hatPreis) {
                    produkt.head[4] = OHNE_PREIS;
                    produkt.head[5] = OHNE_PREIS;
                } else {
                    produkt.head[4] = QStringLiteral("%1 %2").arg(n(preis, 2), waehrung);
                    produkt.head[5] = QStringLiteral("%1 %2").arg(n(artikel.Menge * preis, 2), waehrung);
                }
            }

            QStringList zeilen;
            bool erster = true;
            const auto block = [&zeilen, &erster](const QStringList& teil) {
                if (!erster)
                    zeilen.append(QString());
                zeilen.append(teil);
                erster = false;
            };
            if (FOptionen.kurztext)
                block({texte.Kurztext1, texte.Kurztext2});
            if (FOptionen.langtext)
                block(texte.Langtext);
            if (FOptionen.dimensionstext)
                block(texte.Dimensionstext);
            // Without the short texts an article whose other texts are missing still says what it is.
            const bool nichtsGesammelt =
                std::all_of(zeilen.cbegin(), zeilen.cend(), [](const QString& z) { return z.isEmpty(); });
            if (!FOptionen.kurztext && nichtsGesammelt)
                zeilen = {texte.Kurztext1, texte.Kurztext2};
            while (zeilen.size() >= 2 && zeilen.constLast().isEmpty())
                zeilen.removeLast();
            const QString rolle = artikelRolle(tools, FGewaehlt, gruppe.Bereich, artikel.Artikelnummer);
            if (!rolle.isEmpty()) {
                if (zeilen.size() == 1 && zeilen.constFirst().isEmpty())
                    zeilen.clear();
                zeilen.prepend(rolle);
            }
            const QStringList zusatz =
                artikelZusatztext(tools, FGewaehlt, gruppe.Bereich, artikel.Artikelnummer, gruppe.NrIfNeeded);
            if (!zusatz.isEmpty()) {
                if (zeilen.size() == 1 && zeilen.constFirst().isEmpty())
                    zeilen.clear();
                else if (!zeilen.isEmpty())
                    zeilen.append(QString());
                zeilen << zusatz;
            }
            if (zeilen.isEmpty())
                zeilen.append(QString());
            if (artikel.Fremdfabrikat) {
                zeilen << fremdZeile << QString();
                fremdGelistet = true;
            }
            produkt.text = zeilen;
            produkt.mangel = artikelMangel(tools, *this, FGewaehlt, artikel.Artikelnummer, locale);
            element.products.append(produkt);
        }
        // A unit asked for that no product fits stands marked in the group its articles would stand in,
        // without a position of its own; the offer names it and why, the advice is for the engineer.
        for (const t_Fehlteil& f : gruppen.at(g).fehlteile) {
            TRecDatanormProduct zeile;
            zeile.mangel = fehlteilZeilen(*this, f, t_Fehlteilleser::BIETER);
            element.products.append(zeile);
        }
        dn.elements.append(element);
    }
    // The note explains the mark, so it stands only under a list of all makes that shows a marked article.
    dn.last = fremdGelistet && !FOptionen.nurQuiranArtikel
                  ? t(755, "Als Fremdprodukt gekennzeichnete Artikel gehören nicht zum Quiran "
                           "Lieferprogramm.")
                  : QString();
}
