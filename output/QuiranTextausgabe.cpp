// The text report's frame: line and paragraph rules, header, article list, closing lines, the file and
// the export with its dialogs. The parts' data sections live in their output files, found through
// ausgabeTeil.

#include "output/QuiranTextausgabe.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/QuiranZeilenumbruch.h"
#include "shell/QuiranModalForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Gaps in front of the article list's columns 2 to 5.
constexpr int LUECKE[] = {0, 3, 3, 2, 2};
// The narrowest text column beside the prices.
constexpr int TEXTSPALTE_MIN = 30;

// Pads text with blanks to breite, in front while the length's remainder by two is vorn, else behind.
QString zentriertAuf(const QString& text, qsizetype breite, int vorn) {
    QString res = text;
    while (res.size() < breite) {
        if (res.size() % 2 == vorn)
            res.prepend(QLatin1Char(' '));
        else
            res.append(QLatin1Char(' '));
    }
    return res;
}

} // namespace

// ---- Life cycle -----------------------------------------------------------------------------------

TQuiranTextausgabe::TQuiranTextausgabe(TQuiranTools* toolsObject, int lineLength, int leftMargin,
                                       t_enumProgrammteil programmteil, const t_AusdruckOptionen& optionen,
                                       TAusdruckQuelle* quelle)
    : lineLength(qMax(1, lineLength)), leftMargin(qMax(0, leftMargin)), optionen(optionen),
      programmteil(programmteil), quelle(quelle) {
    addObj(toolsObject);
    locale = ausgabeLocale(tools);
    if (!this->quelle) {
        eigeneQuelle = std::make_unique<TAusdruckTeilQuelle>(tools);
        this->quelle = eigeneQuelle.get();
    }

    schreibeAbsatz(QString(), true);
    const auto zeilenVon = [](const QString& wert) { return ausgabeZeilen(wert); };
    schreibeKopf({
        {mitDoppelpunkt(t(2869, "Projektnummer:")), zeilenVon(optionen.nummer)},
        {mitDoppelpunkt(t(2866, "Project title:")), zeilenVon(optionen.bezeichnung)},
        {mitDoppelpunkt(t(833, "Sachbearbeiter:")), zeilenVon(optionen.sachbearbeiter)},
        {mitDoppelpunkt(t(2870, "Remarks:")), zeilenVon(optionen.bemerkungen)},
        {mitDoppelpunkt(t(2867, "Date:")), zeilenVon(optionen.datum)},
    });
    if (const t_AusgabeTeil* teil = ausgabeTeil(programmteil)) {
        TTextabschnitt abschnitt(*this);
        teil->textausgabe(abschnitt, *this->quelle);
    }
    schreibeArtikelliste();
    schreibeAbsatz(QString(), false);
    schreibeLinie(QLatin1Char('='));
    const QString version = tools ? tools->getAktuelleVersion(true) : QString();
    schreibeAbsatz(version.rightJustified(lineLength), false);
}

TQuiranTextausgabe::~TQuiranTextausgabe() = default;

// ---- Lines and paragraphs -------------------------------------------------------------------------

QStringList TQuiranTextausgabe::umbrechen(const QString& text, int lineLength, const QLocale& sprache) {
    if (text.isEmpty())
        return {};
    return setzeZeilen(text, lineLength, sprache);
}

QString TQuiranTextausgabe::zentriere(const QString& text, int breite) {
    return zentriertAuf(text, breite, 0);
}

QString TQuiranTextausgabe::zentriereUngeradeVorn(const QString& text, qsizetype breite) {
    return zentriertAuf(text, breite, 1);
}

void TQuiranTextausgabe::schreibeAbsatz(const QString& text, bool umbrechen) {
    // A line end or tab inside a text would break the fixed-width lines.
    const QString sauber = ohneSteuerzeichen(text);
    const QString rand(leftMargin, QLatin1Char(' '));
    if (!umbrechen || sauber.isEmpty()) {
        lines.append(rand + sauber.leftJustified(lineLength));
        return;
    }
    for (const QString& zeile : TQuiranTextausgabe::umbrechen(sauber, lineLength, locale))
        lines.append(rand + zeile.leftJustified(lineLength));
}

void TQuiranTextausgabe::schreibeLinie(QChar zeichen) {
    schreibeAbsatz(QString(lineLength, zeichen), true);
}

void TQuiranTextausgabe::schreibeKopf(const t_ArrQuiranTxtKopf& kopf) {
    // One blank keeps the values off the longest label.
    qsizetype breite = 0;
    for (const t_QuiranTxtKopf& k : kopf)
        breite = qMax(breite, k.left.size() + 1);
    for (const t_QuiranTxtKopf& k : kopf) {
        const QString label = k.left.leftJustified(breite);
        if (k.right.isEmpty()) {
            schreibeAbsatz(label, true);
            continue;
        }
        // A long value continues under its first line, not under the label.
        const QString einzug(breite, QLatin1Char(' '));
        bool erste = true;
        for (const QString& wert : k.right)
            for (const QString& zeile :
                 setzeZeilen(ohneSteuerzeichen(wert), int(qMax<qsizetype>(1, lineLength - breite)), locale)) {
                schreibeAbsatz((erste ? label : einzug) + zeile, false);
                erste = false;
            }
    }
}

// ---- Data rows ------------------------------------------------------------------------------------

void TQuiranTextausgabe::fuegeZeileHinzu(t_ArrQuiranTxtContent& zeilen, const QString& label,
                                         const QString& wert, const QString& symbol) {
    const QStringList teile = ausgabeZeilen(label);
    zeilen.append({teile.value(0), symbol, wert});
    for (qsizetype i = 1; i < teile.size(); ++i)
        zeilen.append(
            {teile.at(i), QString(symbol.size(), QLatin1Char(' ')), QString(wert.size(), QLatin1Char(' '))});
}

void TQuiranTextausgabe::schreibeZeilen(const t_ArrQuiranTxtContent& zeilen, bool symbolRechts) {
    qsizetype a = 0;
    for (const t_QuiranTxtContent& z : zeilen)
        a = qMax(a, z.middle.size());
    const auto symbolVon = [&](const t_QuiranTxtContent& z) {
        return symbolRechts ? z.middle.rightJustified(a) : z.middle;
    };
    // The room a row's label has beside its symbol and value, each with a blank in front.
    const auto platz = [&](const t_QuiranTxtContent& z) {
        return z.middle.isEmpty() ? lineLength - 1 - z.right.size()
                                  : lineLength - 2 - symbolVon(z).size() - z.right.size();
    };
    // The symbols stand in one column behind the labels, as far left as the longest label allows and
    // never so far right that a row's value would not fit, but never narrower than a label's longest
    // word up to the widest column, so that no word of a label is parted.
    qsizetype b = 0;
    qsizetype bMax = LABEL_MAX;
    qsizetype bWort = 0;
    for (const t_QuiranTxtContent& z : zeilen)
        if (!z.middle.isEmpty()) {
            b = qMax(b, z.left.size());
            bMax = qMin(bMax, platz(z));
            bWort = qMax<qsizetype>(bWort, laengstesWort(z.left));
        }
    b = qMax(qMin(b, bMax), qMin<qsizetype>(bWort, LABEL_MAX));
    for (const t_QuiranTxtContent& z : zeilen) {
        if (z.middle.isEmpty() && z.right.isEmpty()) {
            schreibeAbsatz(z.left, true);
            continue;
        }
        // A label too long for its column takes several lines, so that its symbol and value stand in
        // theirs on the first. Where the value leaves the label less than its longest word, the value
        // goes below the label, at the line's end as every value.
        const bool wert = !z.right.trimmed().isEmpty();
        const bool wertDarunter =
            wert && (z.middle.isEmpty() ? platz(z) < laengstesWort(z.left) : platz(z) < b);
        const qsizetype raum =
            qMax<qsizetype>(1, z.middle.isEmpty() ? (wertDarunter ? lineLength : platz(z)) : b);
        const QStringList label =
            z.left.size() <= raum ? QStringList{z.left} : setzeZeilen(z.left, int(raum), locale);
        QString zeile = z.middle.isEmpty() ? label.constFirst() : label.constFirst().leftJustified(b);
        if (wertDarunter) {
            if (!z.middle.isEmpty())
                zeile += QLatin1Char(' ') + symbolVon(z);
            schreibeAbsatz(zeile, true);
            for (qsizetype i = 1; i < label.size(); ++i)
                schreibeAbsatz(label.at(i), false);
            for (const QString& teil : setzeZeilen(z.right.trimmed(), lineLength, locale))
                schreibeAbsatz(teil.rightJustified(lineLength), false);
            continue;
        }
        zeile += QLatin1Char(' ');
        zeile += symbolVon(z);
        // A label too long for the width still keeps its value apart from the symbol.
        const qsizetype mindestens = z.right.size() + (zeile.endsWith(QLatin1Char(' ')) ? 0 : 1);
        zeile += z.right.rightJustified(qMax(mindestens, lineLength - zeile.size()));
        schreibeAbsatz(zeile, true);
        for (qsizetype i = 1; i < label.size(); ++i)
            schreibeAbsatz(label.at(i), false);
    }
}

// ---- Article list ---------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeArtikelliste() {
    for (int i = 0; i < 6; ++i)
        schreibeAbsatz(QString(), false);

    t_ArrQuiranInputDatanormArtikel liste;
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (teilHatArtikelliste(programmteil) && db)
        if (TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(programmteil))
            liste = manager->aktuelleArtikelliste(optionen.nurQuiranArtikel);

    // Each article's cells as the list shows them.
    struct t_Artikel {
        QString nummer;
        QString menge;
        // The kinds of text one after another, each set to the column on its own.
        QList<QStringList> texte;
        QString preis;
        QString gesamt;
        bool fremd = false;
        // A part asked for that no product fits: it has no price to fill with dots.
        bool fehlt = false;
    };
    struct t_Gruppe {
        QString titel;
        QList<t_Artikel> artikel;
    };
    QList<t_Gruppe> gruppen;
    const auto betrag = [&](double wert, const QString& waehrung) {
        return QStringLiteral("%1 %2").arg(n(wert, 2), waehrung);
    };
    for (const t_Listengruppe& listengruppe : listengruppen(tools, programmteil, liste)) {
        if (!db)
            break;
        const t_InnerArrQuiranInputDatanorm& gruppe = listengruppe.gruppe;
        t_Gruppe g;
        g.titel = db->getDatanormteilBezeichnung(gruppe.Bereich, gruppe.NrIfNeeded, programmteil).bezeichnung;
        for (const t_QuiranInputDatanormArtikel& artikel : gruppe.DatanormBereich) {
            const t_QuiranDatanorm texte = db->datanorm(artikel);
            t_Artikel a;
            if (optionen.kurztext)
                a.texte << QStringList{texte.Kurztext1, texte.Kurztext2};
            if (optionen.langtext)
                a.texte << texte.Langtext;
            if (optionen.dimensionstext)
                a.texte << texte.Dimensionstext;
            const auto leer = [](const QStringList& t) { return t.isEmpty(); };
            if (!optionen.kurztext && (optionen.langtext || optionen.dimensionstext) &&
                std::all_of(a.texte.cbegin(), a.texte.cend(), leer))
                a.texte = {QStringList{texte.Kurztext1, texte.Kurztext2}};
            a.texte.removeIf(leer);
            if (!a.texte.isEmpty())
                while (a.texte.constLast().size() >= 2 && a.texte.constLast().constLast().isEmpty())
                    a.texte.last().removeLast();
            const QString rolle = artikelRolle(tools, programmteil, gruppe.Bereich, artikel.Artikelnummer);
            if (!rolle.isEmpty())
                a.texte.prepend(QStringList{rolle});
            // A unit that does not meet its duty says so first, where a reader of the offer sees it, each
            // line of the mark on its own.
            const QStringList mangel =
                artikelMangel(tools, *this, programmteil, artikel.Artikelnummer, locale);
            for (auto zeile = mangel.crbegin(); zeile != mangel.crend(); ++zeile)
                a.texte.prepend(QStringList{*zeile});
            a.texte << artikelZusatztext(tools, programmteil, gruppe.Bereich, artikel.Artikelnummer,
                                         gruppe.NrIfNeeded);

            QString waehrung;
            double preis = db->getArtikelPreis(artikel.Artikelnummer, waehrung);
            if (!std::isfinite(preis))
                preis = 0.0;
            const bool hatPreis = std::fabs(preis) >= QUIRAN_EPS;
            const bool nummerZeigen = zeigeArtikelnummer(artikel.Artikelnummer, hatPreis, texte);
            a.nummer = nummerZeigen ? artikel.Artikelnummer : QString();
            a.menge = QString::number(artikel.Menge);
            // Without a price its columns are filled with dots.
            if (nummerZeigen && hatPreis) {
                a.preis = betrag(preis, waehrung);
                a.gesamt = betrag(double(artikel.Menge) * preis, waehrung);
            }
            a.fremd = artikel.Fremdfabrikat;
            g.artikel.append(a);
        }
        // A unit asked for that no product fits is named in the group its articles would stand in,
        // after the group's articles, without a number or quantity.
        for (const t_Fehlteil& f : listengruppe.fehlteile) {
            t_Artikel a;
            a.fehlt = true;
            for (const QString& zeile : fehlteilZeilen(*this, f, t_Fehlteilleser::PLANER))
                a.texte << QStringList{zeile};
            g.artikel.append(a);
        }
        gruppen.append(g);
    }

    const QString kopfNummer = t(258, "Artikel-Nr");
    const QString kopfMenge = t(2936, "Menge");
    const QString kopfText = t(737, "Artikeltext");
    const QString kopfPreis = t(807, "Preis");
    const QString kopfGesamt = t(763, "Gesamtpreis");
    // The columns as wide as their heads and cells; an amount wider than its column would push the
    // total and every cell behind it out of line.
    int breiten[] = {int(qMax<qsizetype>(kopfNummer.size(), 7)), int(qMax<qsizetype>(kopfMenge.size(), 1)), 0,
                     int(qMax<qsizetype>(kopfPreis.size(), 9)), int(qMax<qsizetype>(kopfGesamt.size(), 9))};
    for (const t_Gruppe& g : gruppen)
        for (const t_Artikel& a : g.artikel) {
            breiten[0] = int(qMax<qsizetype>(breiten[0], a.nummer.size()));
            breiten[1] = int(qMax<qsizetype>(breiten[1], a.menge.size()));
            breiten[3] = int(qMax<qsizetype>(breiten[3], a.preis.size()));
            breiten[4] = int(qMax<qsizetype>(breiten[4], a.gesamt.size()));
        }
    const int vorText = breiten[0] + LUECKE[1] + breiten[1] + LUECKE[2];
    const int preisspalten = optionen.preise ? LUECKE[3] + breiten[3] + LUECKE[4] + breiten[4] : 0;
    // The text column takes what the line leaves. Where that is too little for a tender text beside the
    // prices, the prices stand on a line of their own below the article's text, at the line's end.
    const bool preiseDarunter = optionen.preise && lineLength - vorText - preisspalten < TEXTSPALTE_MIN;
    breiten[2] = qMax(1, lineLength - vorText - (preiseDarunter ? 0 : preisspalten));
    const bool preiseDaneben = optionen.preise && !preiseDarunter;

    // The number and the text stand at their columns' left edge, quantities and amounts at their right
    // edge, so that figures of any length stay in line with their heads; another make's mark is centred
    // in the text column. Nothing is cut.
    const auto zeile = [&](const QStringList& zellen, bool textZentriert = false) {
        QString res;
        for (int i = 0; i < (preiseDaneben ? 5 : 3); ++i) {
            const QString zelle = zellen.value(i);
            res += QString(LUECKE[i], QLatin1Char(' '));
            if (i == 2 && textZentriert)
                res += zentriere(zelle, breiten[i]);
            else if (i == 0 || i == 2)
                res += zelle.leftJustified(breiten[i]);
            else
                res += zelle.rightJustified(breiten[i]);
        }
        return res;
    };
    const auto preiszeile = [&](const QString& preis, const QString& gesamt) {
        return QString(lineLength - preisspalten + LUECKE[3], QLatin1Char(' ')) +
               preis.rightJustified(breiten[3]) + QString(LUECKE[4], QLatin1Char(' ')) +
               gesamt.rightJustified(breiten[4]);
    };
    schreibeAbsatz(zeile({kopfNummer, kopfMenge, kopfText, kopfPreis, kopfGesamt}), false);
    if (preiseDarunter)
        schreibeAbsatz(preiszeile(kopfPreis, kopfGesamt), false);
    schreibeLinie(QLatin1Char('='));

    const QString fremd = t(437, "T H I R D  PARTY  P R O D U C T");
    for (const t_Gruppe& g : gruppen) {
        schreibeAbsatz(g.titel, true);
        for (const t_Artikel& a : g.artikel) {
            // A line longer than the text column continues in rows of its own, so that the prices
            // beside it keep their columns.
            QStringList text;
            for (const QStringList& t : a.texte)
                text << textspalte(t, breiten[2], locale);
            // An article is listed with its number and quantity even when no text was asked for.
            if (text.isEmpty())
                text.append(QString());
            const QString preis =
                a.preis.isEmpty() && !a.fehlt ? QString(breiten[3], QLatin1Char('.')) : a.preis;
            const QString gesamt =
                a.gesamt.isEmpty() && !a.fehlt ? QString(breiten[4], QLatin1Char('.')) : a.gesamt;
            schreibeAbsatz(zeile({a.nummer, a.menge, text.constFirst(), preis, gesamt}), false);
            for (qsizetype i = 1; i < text.size(); ++i)
                schreibeAbsatz(zeile({QString(), QString(), text.at(i)}), false);
            // Another make's mark stands in the text column, or across the line where it is wider.
            if (a.fremd) {
                if (fremd.size() <= breiten[2])
                    schreibeAbsatz(zeile({QString(), QString(), fremd}, true), false);
                else
                    for (const QString& z : setzeZeilen(fremd, lineLength, locale))
                        schreibeAbsatz(zentriere(z, lineLength), false);
            }
            if (preiseDarunter)
                schreibeAbsatz(preiszeile(preis, gesamt), false);
            schreibeAbsatz(QString(), false);
        }
    }
}

QStringList TQuiranTextausgabe::textspalte(const QStringList& zeilen, int breite, const QLocale& sprache) {
    return setzeArtikeltext(
        zeilen, [breite](const QString& zeile) { return zeile.size() <= breite; }, sprache);
}

// ---- Numbers and texts ----------------------------------------------------------------------------

QString TQuiranTextausgabe::n(double x, int stellen) const {
    return zahlAnzeige(x, stellen, locale);
}

QString TQuiranTextausgabe::n(double x, int stellen, const QString& einheit) const {
    return QStringLiteral("%1 %2").arg(n(x, stellen), einheit);
}

QString TQuiranTextausgabe::f(double x, int stellen) const {
    return zahlGerundet(x, stellen, locale);
}

QString TQuiranTextausgabe::t(int id, const char* vorgabe) const {
    return getLocalizedString(id, QString::fromUtf8(vorgabe));
}

QString TQuiranTextausgabe::t(const t_TextId& text) const {
    return text.translationID ? getLocalizedString(text) : QString();
}

// ---- File -----------------------------------------------------------------------------------------

QString TQuiranTextausgabe::text() const {
    return lines.join(QStringLiteral("\r\n"));
}

t_Schreibergebnis TQuiranTextausgabe::saveToFile(const QString& dataname) const {
    return TVizuruz::schreibeDatei(text(), dataname, false);
}

bool TQuiranTextausgabe::save(TQuiranTools* toolsObject, QWidget* AOwner, t_enumProgrammteil programmteil,
                              t_AusdruckOptionen& optionen) {
    if (!toolsObject)
        return false;
    const QString datei = frageAusgabedatei(
        AOwner, getLocalizedString(266, QStringLiteral("Ausgabe im Textformat"), toolsObject),
        getLocalizedString(969, QStringLiteral("Text-Datei (*.txt)"), toolsObject), QStringLiteral(".txt"),
        programmteil);
    if (datei.isEmpty())
        return false;
    // Set by the run that writes, which may come later than this call.
    const auto geschrieben = std::make_shared<bool>(false);
    bereiteDokumentVor(AOwner, [toolsObject, programmteil, optionen, datei, geschrieben] {
        t_Schreibergebnis ergebnis;
        {
            TSanduhr sanduhr;
            t_QuiranTextformat format{72, 8};
            if (const TQuiranSpracheinstellungen* s = toolsObject->getSpracheinstellungen())
                format = s->getTxtFormat();
            const TQuiranTextausgabe bericht(toolsObject, format.seitenlaenge, format.linkerRand,
                                             programmteil, optionen);
            ergebnis = bericht.saveToFile(datei);
        }
        if (!ergebnis.ok()) {
            zeigeFehler(schreibfehlerMeldung(toolsObject, datei, ergebnis));
            return;
        }
        *geschrieben = true;
        ExecuteShell(datei);
    });
    return *geschrieben;
}
