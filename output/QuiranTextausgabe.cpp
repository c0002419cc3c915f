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
#include "shell/QuiranModalForm.h"

#include <cmath>

namespace {

// Gaps in front of the article list's columns 2 to 5.
constexpr int LUECKE[] = {0, 3, 3, 2, 2};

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
        {mitDoppelpunkt(t(2868, "Sachbearbeiter:")), zeilenVon(optionen.sachbearbeiter)},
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

QStringList TQuiranTextausgabe::umbrechen(const QString& text, int lineLength) {
    QStringList res;
    QString zeile;
    bool begonnen = false;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        if (!zeile.isEmpty() &&
            (zeile.size() + 1 + wort.size() > lineLength || wort.size() >= lineLength - 1)) {
            res.append(zeile);
            zeile.clear();
            begonnen = false;
        }
        if (!begonnen) {
            zeile = wort;
            begonnen = true;
        } else {
            zeile += QLatin1Char(' ') + wort;
        }
    }
    if (!zeile.isEmpty())
        res.append(zeile);
    return res;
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
    for (const QString& zeile : TQuiranTextausgabe::umbrechen(sauber, lineLength))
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
        for (int i = 0; i < k.right.size(); ++i)
            schreibeAbsatz((i == 0 ? label : QString(breite, QLatin1Char(' '))) + k.right.at(i), true);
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
    qsizetype b = 0;
    for (const t_QuiranTxtContent& z : zeilen) {
        a = qMax(a, z.middle.size());
        if (!z.middle.isEmpty())
            b = qMax(b, z.left.size());
    }
    b = qMin<qsizetype>(b, LABEL_MAX);
    for (const t_QuiranTxtContent& z : zeilen) {
        if (z.middle.isEmpty() && z.right.isEmpty()) {
            schreibeAbsatz(z.left, true);
            continue;
        }
        QString zeile = z.middle.isEmpty() ? z.left : z.left.leftJustified(b);
        zeile += QLatin1Char(' ');
        zeile += symbolRechts ? z.middle.rightJustified(a) : z.middle;
        // A label too long for the width still keeps its value apart from the symbol.
        const qsizetype mindestens = z.right.size() + (zeile.endsWith(QLatin1Char(' ')) ? 0 : 1);
        zeile += z.right.rightJustified(qMax(mindestens, lineLength - zeile.size()));
        schreibeAbsatz(zeile, true);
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

    const QString kopfNummer = t(258, "Artikel-Nr");
    const QString kopfMenge = t(2936, "Menge");
    const QString kopfText = t(737, "Artikeltext");
    const QString kopfPreis = optionen.preise ? t(807, "Preis") : QString();
    const QString kopfGesamt = optionen.preise ? t(763, "Gesamtpreis") : QString();
    // The amounts of the list, so that the price columns are as wide as the widest of them: an amount
    // wider than its column would push the total and every cell behind it out of line.
    const auto betrag = [&](double wert, const QString& waehrung) {
        return QStringLiteral("%1 %2").arg(n(wert, 2), waehrung);
    };
    qsizetype breitesterPreis = 0, breitesteSumme = 0;
    if (optionen.preise && db) {
        for (const t_InnerArrQuiranInputDatanorm& gruppe : liste)
            for (const t_QuiranInputDatanormArtikel& artikel : gruppe.DatanormBereich) {
                QString waehrung;
                const double preis = db->getArtikelPreis(artikel.Artikelnummer, waehrung);
                if (!std::isfinite(preis) || std::fabs(preis) < QUIRAN_EPS)
                    continue;
                breitesterPreis = qMax(breitesterPreis, betrag(preis, waehrung).size());
                breitesteSumme = qMax(breitesteSumme, betrag(double(artikel.Menge) * preis, waehrung).size());
            }
    }
    const int breiten[] = {
        int(qMax<qsizetype>(kopfNummer.size(), 7)),
        int(qMax<qsizetype>(kopfMenge.size(), 1)),
        int(qMax<qsizetype>(kopfText.size(), 40)),
        optionen.preise ? int(qMax<qsizetype>(qMax<qsizetype>(kopfPreis.size(), 9), breitesterPreis)) : 0,
        optionen.preise ? int(qMax<qsizetype>(qMax<qsizetype>(kopfGesamt.size(), 9), breitesteSumme)) : 0,
    };
    // Cells are centred, the text column padded behind unless told otherwise; nothing is cut.
    const auto zeile = [&](const QStringList& zellen, bool textZentriert = false) {
        QString res;
        for (int i = 0; i < 5; ++i) {
            const QString zelle = zellen.value(i);
            res += QString(LUECKE[i], QLatin1Char(' '));
            res += i == 2 && !textZentriert ? zelle.leftJustified(breiten[i]) : zentriere(zelle, breiten[i]);
        }
        // Blanks behind the last cell are no content: a row wider than the line ends with its text.
        while (res.size() > lineLength && res.endsWith(QLatin1Char(' ')))
            res.chop(1);
        return res.leftJustified(lineLength);
    };
    const QString kopf = zeile({kopfNummer, kopfMenge, kopfText, kopfPreis, kopfGesamt});
    schreibeAbsatz(kopf, false);
    schreibeAbsatz(QString(kopf.size(), QLatin1Char('=')), false);
    if (liste.isEmpty() || !db)
        return;

    const QString fremd = t(437, "T H I R D  PARTY  P R O D U C T");
    for (const t_InnerArrQuiranInputDatanorm& gruppe : liste) {
        schreibeAbsatz(zeile({db->getDatanormteilBezeichnung(gruppe.Bereich, gruppe.NrIfNeeded, programmteil)
                                  .bezeichnung}),
                       false);
        for (const t_QuiranInputDatanormArtikel& artikel : gruppe.DatanormBereich) {
            const t_QuiranDatanorm texte = db->datanorm(artikel.Artikelnummer, artikel.Vorgaben);
            QStringList textzeilen;
            if (optionen.kurztext)
                textzeilen << texte.Kurztext1 << texte.Kurztext2;
            if (optionen.langtext)
                textzeilen << texte.Langtext;
            if (optionen.dimensionstext)
                textzeilen << texte.Dimensionstext;
            if (!optionen.kurztext && (optionen.langtext || optionen.dimensionstext) && textzeilen.isEmpty())
                textzeilen << texte.Kurztext1 << texte.Kurztext2;
            while (textzeilen.size() >= 2 && textzeilen.constLast().isEmpty())
                textzeilen.removeLast();
            textzeilen << artikelZusatztext(tools, programmteil, gruppe.Bereich, artikel.Artikelnummer);
            // A line longer than the text column continues in rows of its own, so that the prices
            // beside it keep their columns.
            textzeilen = textspalte(textzeilen, breiten[2]);
            // An article is listed with its number and quantity even when no text was asked for.
            if (textzeilen.isEmpty())
                textzeilen.append(QString());

            QString waehrung;
            double preis = db->getArtikelPreis(artikel.Artikelnummer, waehrung);
            if (!std::isfinite(preis))
                preis = 0.0;
            const bool hatPreis = std::fabs(preis) >= QUIRAN_EPS;
            const bool nummerZeigen = zeigeArtikelnummer(artikel.Artikelnummer, hatPreis, texte);
            QStringList erste{nummerZeigen ? artikel.Artikelnummer : QString(),
                              QString::number(artikel.Menge), textzeilen.constFirst()};
            if (optionen.preise) {
                if (!nummerZeigen || !hatPreis) {
                    erste << QString(breiten[3], QLatin1Char('.')) << QString(breiten[4], QLatin1Char('.'));
                } else {
                    erste << betrag(preis, waehrung) << betrag(double(artikel.Menge) * preis, waehrung);
                }
            }
            schreibeAbsatz(zeile(erste), false);
            for (qsizetype i = 1; i < textzeilen.size(); ++i)
                schreibeAbsatz(zeile({QString(), QString(), textzeilen.at(i)}), false);
            if (artikel.Fremdfabrikat)
                schreibeAbsatz(zeile({QString(), QString(), fremd}, true), false);
            schreibeAbsatz(QString(), false);
        }
    }
}

QStringList TQuiranTextausgabe::textspalte(const QStringList& zeilen, int breite) {
    QStringList res;
    for (const QString& zeile : zeilen) {
        if (zeile.size() <= breite) {
            res << zeile;
            continue;
        }
        // Broken at blanks; a word longer than the column stays whole on a row of its own. The leading
        // blanks of an indented line (a dimension row) stay with its first word.
        QString aktuell;
        qsizetype i = 0;
        while (i < zeile.size() && zeile.at(i) == QLatin1Char(' '))
            ++i;
        aktuell = zeile.left(i);
        bool leer = true;
        for (const QString& wort : zeile.mid(i).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!leer && aktuell.size() + 1 + wort.size() > breite) {
                res << aktuell;
                aktuell.clear();
                leer = true;
            }
            if (!leer)
                aktuell += QLatin1Char(' ');
            aktuell += wort;
            leer = false;
        }
        res << aktuell;
    }
    return res;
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
    t_Schreibergebnis ergebnis;
    {
        TSanduhr sanduhr;
        t_QuiranTextformat format{72, 8};
        if (const TQuiranSpracheinstellungen* s = toolsObject->getSpracheinstellungen())
            format = s->getTxtFormat();
        const TQuiranTextausgabe bericht(toolsObject, format.seitenlaenge, format.linkerRand, programmteil,
                                         optionen);
        ergebnis = bericht.saveToFile(datei);
    }
    if (!ergebnis.ok()) {
        zeigeFehler(schreibfehlerMeldung(toolsObject, datei, ergebnis));
        return false;
    }
    ExecuteShell(datei);
    return true;
}
