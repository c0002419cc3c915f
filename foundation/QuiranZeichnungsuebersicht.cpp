// The drawing overview: an XHTML page that links the customer drawings of a part's articles on the
// maker's web server.

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QSettings>
#include <QUrl>

namespace {

// One row of the page: an article that has a customer drawing.
struct TZeichnungsuebersichtZeile {
    // The texts are kept unescaped and are escaped when the row is written. Dateiname is stored
    // without its format extension.
    QString ArtikelNr;
    QString Kurztext1;
    QString Kurztext2;
    QString Dateiname;
};

// Double quotes are escaped too, which the attribute values below rely on; single quotes are not,
// so attributes must stay in double quotes.
QString html(const QString& text) {
    return text.toHtmlEscaped();
}

// Lines of a multi-line option, each escaped, joined by line breaks.
QString htmlZeilen(const QString& text) {
    // Only a carriage return with line feed splits; a lone line feed stays inside its line. Each
    // line is escaped before joining, as the inserted breaks would otherwise show up as text.
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    for (QString& z : zeilen)
        z = html(z);
    return zeilen.join(QStringLiteral("<br/>"));
}

// The database may keep a drawing's name with one of the formats' extensions; the links add their own.
QString ohneFormatendung(const QString& name) {
    // Each ending must be four characters long, because that many are cut off. "Plan.PDF" becomes
    // "Plan"; a single ending is removed, so "Plan.pdf.dxf" becomes "Plan.pdf".
    for (const char* endung : {".pdf", ".dxf", ".stp", ".dwg"}) {
        if (name.endsWith(QLatin1String(endung), Qt::CaseInsensitive))
            return name.left(name.size() - 4);
    }
    return name;
}

} // namespace

QString TQuiranTools::kundenzeichnungenBasisadresse() {
    const QSettings einstellungen(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"),
                                  QStringLiteral("Quiran pro"));
    QString adresse = einstellungen
                          .value(QStringLiteral("Zeichnungsuebersicht/Kundenzeichnungen"),
                                 QStringLiteral("https://www.tervane.de/ausschreibung/KundenZ/"))
                          .toString()
                          .trimmed();
    // Callers append the file name directly, so the slash must be there. A setting that is present
    // but blank stays empty and does not fall back to the default; the links then hold the bare
    // file name.
    if (!adresse.isEmpty() && !adresse.endsWith(QLatin1Char('/')))
        adresse += QLatin1Char('/');
    return adresse;
}

t_ArrQuiranInputDatanormArtikel TQuiranTools::zeichnungsuebersichtArtikel(t_enumProgrammteil programmteil,
                                                                          bool nurQuiranArtikel) const {
    // A part that is unknown, or whose row has no article list, gives an empty result, as does one
    // for which no calculation object is found.
    const t_ProgrammteilZeile* z = programmteilZeile(programmteil);
    if (!z || !z->artikelliste)
        return {};
    if (TQuiranProgrammteilBerechnung* m = getProgrammteil(programmteil))
        return m->aktuelleArtikelliste(nurQuiranArtikel);
    return {};
}

QString TQuiranTools::zeichnungsuebersichtHtml(const t_AusdruckOptionen& optionen,
                                               const t_ArrQuiranInputDatanormArtikel& arrDatanorm) const {
    QList<TZeichnungsuebersichtZeile> zeilen;
    // Without a database the page is still built, with its heading and a table that has no article
    // rows.
    if (database) {
        for (const t_InnerArrQuiranInputDatanorm& gruppe : arrDatanorm) {
            for (const t_QuiranInputDatanormArtikel& artikel : gruppe.DatanormBereich) {
                // Articles without a drawing are left out. Nothing merges duplicates, so an
                // article listed in two groups gets two rows.
                const QString zeichnung = database->getKundenzeichnung(artikel.Artikelnummer);
                if (zeichnung.isEmpty())
                    continue;
                const QStringList kurztexte =
                    database->datanormKurztexte(artikel.Artikelnummer, artikel.Vorgaben);
                // value() gives an empty string where the list is too short, so an article with
                // fewer than two short texts needs no check. The order must match the fields of
                // the struct.
                zeilen.append({artikel.Artikelnummer, kurztexte.value(0), kurztexte.value(1),
                               ohneFormatendung(zeichnung)});
            }
        }
    }

    const QString titel = getLocalizedString(594, QStringLiteral("Zeichnungsübersicht"));
    QString s = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
                               "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    s += QStringLiteral("<head><title>Quiran-%1</title></head>").arg(html(titel));
    s += QStringLiteral("<body><font face=\"Arial\"><table border=\"0\" width=\"800px\">");
    // The logo is linked as a local file, not embedded, so it shows only where that folder can be
    // reached.
    const QString logo =
        QUrl::fromLocalFile(getPathToImageFolder() + QStringLiteral("gui/quiranLogoHtml_ci2.jpg")).toString();
    s += QStringLiteral("<tr><td></td><td></td><td align=\"right\"><img src=\"%1\" border=\"0\" alt=\"\"/>"
                        "</td></tr>")
             .arg(html(logo));
    // Escapes the label but inserts the value as it is: callers must pass finished HTML, or stray
    // markup gets into the page.
    const auto kopfzeile = [&s](const QString& label, const QString& wertHtml) {
        s += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                 .arg(html(label), wertHtml);
    };
    kopfzeile(getLocalizedString(2869, QStringLiteral("Projektnummer:")), html(optionen.nummer));
    kopfzeile(getLocalizedString(2866, QStringLiteral("Project title:")), html(optionen.bezeichnung));
    kopfzeile(getLocalizedString(833, QStringLiteral("Sachbearbeiter:")), html(optionen.sachbearbeiter));
    kopfzeile(getLocalizedString(2867, QStringLiteral("Date:")), html(optionen.datum));
    // Remarks and address may span several lines, so these two keep their line breaks.
    kopfzeile(getLocalizedString(2870, QStringLiteral("Remarks")), htmlZeilen(optionen.bemerkungen));
    kopfzeile(getLocalizedString(3104, QStringLiteral("Auslegen für")), htmlZeilen(optionen.adresse));
    s += QStringLiteral("</table><br/><br/><br/><h2>%1</h2><br/>").arg(html(titel));
    s += QStringLiteral("<table border=\"1\" cellpadding=\"5\" cellspacing=\"0\">");
    // The span of four columns must match the number of formats in the row loop below.
    s += QStringLiteral("<tr><th>%1</th><th>%2</th><th colspan=\"4\">%3</th></tr>")
             .arg(html(getLocalizedString(258, QStringLiteral("Artikel-Nr"))),
                  html(getLocalizedString(257, QStringLiteral("Artikel"))),
                  html(getLocalizedString(592, QStringLiteral("Kundenzeichnung"))));
    // Fetched once, before the loop, since each call opens the settings again.
    const QString basis = kundenzeichnungenBasisadresse();
    for (const TZeichnungsuebersichtZeile& z : zeilen) {
        QString artikel = html(z.Kurztext1);
        if (!z.Kurztext2.isEmpty())
            artikel += QStringLiteral("<br/>") + html(z.Kurztext2);
        s += QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(html(z.ArtikelNr), artikel);
        // Each row gets all four links; whether such a file exists on the server is not checked.
        for (const char* format : {"PDF", "DXF", "STP", "DWG"}) {
            const QString text = QString::fromLatin1(format);
            // A drawing's name may hold blanks or "#": as it stands it would break the link.
            const QString datei = QString::fromLatin1(
                QUrl::toPercentEncoding(z.Dateiname + QLatin1Char('.') + text.toLower(), "/"));
            // The address and the label must go into a single arg call: with chained calls, a
            // "%20" in the encoded name could be taken for a place marker. Escaping again covers
            // characters such as "&" in the configurable base address.
            s += QStringLiteral("<td><a href=\"%1\" target=\"_blank\">%2</a></td>")
                     .arg(html(basis + datei), text);
        }
        s += QStringLiteral("</tr>");
    }
    s += QStringLiteral("</table></font></body></html>");
    return s;
}

bool TQuiranTools::saveZeichnungsuebersichtHtml(const QString& dateiname, const t_AusdruckOptionen& optionen,
                                                const t_ArrQuiranInputDatanormArtikel& arrDatanorm) {
    // The page is complete in memory before writing starts. On failure the user has already been
    // shown the message when false comes back, so callers need not show another.
    const t_Schreibergebnis ergebnis =
        TVizuruz::schreibeDatei(zeichnungsuebersichtHtml(optionen, arrDatanorm), dateiname, false);
    if (!ergebnis.ok())
        zeigeFehler(schreibfehlerMeldung(
            getLocalizedString(3121, QStringLiteral("Datei konnte nicht gespeichert werden.")), dateiname,
            ergebnis));
    return ergebnis.ok();
}
