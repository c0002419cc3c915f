#include "output/QuiranGaeb.h"

#include "database/quiranDatabase.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/QuiranZeilenumbruch.h"
#include "shell/QuiranModalForm.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The widest line number the six columns hold.
constexpr int MAX_ZEILENNUMMER = 999999;

// Line ends of any kind become CR LF, the one break that cuts a text into records; every other control
// character becomes a blank.
QString mitCrLf(const QString& text) {
    QString res = text;
    res.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    res.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QChar& c : res)
        if (c != QLatin1Char('\n') && (c.unicode() < 0x20 || c.unicode() == 0x7F))
            c = QLatin1Char(' ');
    res.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return res;
}

} // namespace

TQuiranGaeb::TQuiranGaeb(TQuiranTools* toolsObject, const t_AusdruckOptionen& ausgabeOptionen,
                         bool erstelleLV, const QDateTime& jetzt)
    : ausdruckOptionen(ausgabeOptionen) {
    addObj(toolsObject);
    codepage = dokumentCodepage(tools ? tools->getSpracheinstellungen() : nullptr);
    datenaustauschphase = erstelleLV ? 81 : 82;
    bezeichnung_lv =
        schreibbarInCodepage(t(3150, "Leistungsverzeichnisübergabe aus Quiran"), codepage).left(40);
    datum_lv_version = jetzt;
    bezeichnung_auftraggeber = QStringLiteral("Quiran");
    langfassung = true;

    std::size_t k = 0;
    const auto eintrag = [&](const QString& text) {
        if (k < bezeichnung_projekt.size())
            bezeichnung_projekt[k++] = schreibbarInCodepage(text, codepage).left(60);
    };
    const t_AusdruckOptionen& o = ausdruckOptionen;
    if (!o.nummer.isEmpty())
        eintrag(t(3156, "Nummer   :") + QStringLiteral("   ") + o.nummer);
    if (!o.bezeichnung.isEmpty())
        eintrag(t(3109, "Bezeich. :") + o.bezeichnung);
    if (!o.sachbearbeiter.isEmpty())
        eintrag(t(3171, "Sachbearb:") + o.sachbearbeiter);
    const QStringList bemerkungen = ausgabeZeilen(o.bemerkungen);
    for (qsizetype i = 0; i < qMin<qsizetype>(3, bemerkungen.size()); ++i)
        eintrag(bemerkungen.at(i));
}

TQuiranGaeb::~TQuiranGaeb() = default;

QString TQuiranGaeb::t(int id, const char* vorgabe) const {
    return getLocalizedString(id, QString::fromUtf8(vorgabe));
}

// ---- Numbers --------------------------------------------------------------------------------------

std::optional<qint64> TQuiranGaeb::kleinsteEinheit(double wert, int stellen) {
    if (!std::isfinite(wert))
        return std::nullopt;
    // The fixed-point text with its point left out, as the file's number columns want it.
    QString text = zahlTechnisch(wert, stellen);
    text.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 res = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return res;
}

std::optional<QString> TQuiranGaeb::ziffern(qint64 wert, int breite) {
    if (wert < 0)
        return std::nullopt;
    const QString text = QString::number(wert);
    if (text.size() > breite)
        return std::nullopt;
    return text.rightJustified(breite, QLatin1Char('0'));
}

std::optional<QString> TQuiranGaeb::formatiereZahl(double wert, int breite, int stellen) {
    const std::optional<qint64> einheit = kleinsteEinheit(wert, stellen);
    if (!einheit)
        return std::nullopt;
    return ziffern(*einheit, breite);
}

QString TQuiranGaeb::zuGross(const QString& was, const QString& position, const QString& wert,
                             int breite) const {
    return t(10101,
             "<W> der Position <X> (<Y>) ist zu groß für die <Z> Stellen, die eine GAEB-Datei dafür hat. "
             "Es wurde keine Datei geschrieben.")
        .replace(QStringLiteral("<W>"), was)
        .replace(QStringLiteral("<X>"), position)
        .replace(QStringLiteral("<Y>"), wert)
        .replace(QStringLiteral("<Z>"), QString::number(breite));
}

QString TQuiranGaeb::zahlFeld(double wert, int breite, int stellen, const QString& was,
                              const QString& position) const {
    if (const std::optional<QString> text = formatiereZahl(wert, breite, stellen))
        return *text;
    throw t_Abbruch{zuGross(was, position, zahlAnzeige(wert, stellen, ausgabeLocale(tools)), breite)};
}

QString TQuiranGaeb::betragFeld(qint64 hundertstel, int breite, const QString& was,
                                const QString& position) const {
    if (const std::optional<QString> text = ziffern(hundertstel, breite))
        return *text;
    throw t_Abbruch{
        zuGross(was, position, zahlAnzeige(double(hundertstel) / 100.0, 2, ausgabeLocale(tools)), breite)};
}

// ---- Records --------------------------------------------------------------------------------------

QString TQuiranGaeb::felder(const QStringList& werte, const QList<int>& breiten) {
    QString res;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        QString feld = werte.value(i);
        FixedWidth(feld, breiten.at(i));
        res += feld;
    }
    return res;
}

void TQuiranGaeb::schreibeZeile(const QString& satzart, const QString& inhalt) {
    if (zeilennummer >= MAX_ZEILENNUMMER)
        throw t_Abbruch{
            t(10104, "Die GAEB-Datei hätte mehr als 999999 Zeilen. Es wurde keine Datei geschrieben.")};
    ++zeilennummer;
    // The degree sign stays: the DOS code pages of the tender files hold it (0xF8 in 437, 850 and 852).
    // A text set in its record before it was put in the code page's forms keeps the record's width.
    QString text = schreibbarInCodepage(ohneSteuerzeichen(inhalt), codepage);
    if (text.size() > INHALT_BREITE && inhalt.size() <= INHALT_BREITE)
        text.truncate(INHALT_BREITE);
    output +=
        satzart + text.leftJustified(INHALT_BREITE) + *ziffern(zeilennummer, 6) + QStringLiteral("\r\n");
}

QStringList TQuiranGaeb::textstuecke(const QString& text, int maxZeilen, int breite, const QLocale& sprache) {
    QStringList zeilen = mitCrLf(text).split(QStringLiteral("\r\n"));
    // A line end closing the text starts no further line.
    if (zeilen.constLast().isEmpty())
        zeilen.removeLast();
    QStringList res;
    for (const QString& zeile : zeilen) {
        // A tender program joins the records of a text again: a mark would stay in the word.
        for (const QString& stueck : setzeZeilen(zeile, breite, sprache, t_Schnittmarke::KEINE))
            // An empty line keeps its record.
            res.append(stueck.isEmpty() ? QStringLiteral(" ") : stueck);
        if (maxZeilen > 0 && res.size() >= maxZeilen)
            return res.mid(0, maxZeilen);
    }
    return res;
}

void TQuiranGaeb::schreibeTextzeilen(const QString& satzart, const QString& vorlauf, const QString& text,
                                     int maxZeilen, int breite) {
    // The forms the code page holds before the text is laid out: "≤" takes two places as "<=".
    for (const QString& stueck :
         textstuecke(schreibbarInCodepage(text, codepage), maxZeilen, breite, ausgabeLocale(tools)))
        schreibeZeile(satzart, vorlauf + stueck);
}

void TQuiranGaeb::schreibeKopf() {
    const QString phase = QString::number(datenaustauschphase);
    schreibeZeile(
        QStringLiteral("00"),
        felder({QString(), phase, QStringLiteral("L"), vergabenummer_auftraggeber, dv_nr_auftraggeber,
                IntToTextOrEmpty(bieternummer_auftraggeber), vergabenummer_auftragnehmer, dv_nr_auftragnehmer,
                QStringLiteral("11PPPP000"), QStringLiteral("90"), QStringLiteral(" ")},
               {8, 2, 1, 15, 8, 3, 15, 8, 9, 2, 1}));
    schreibeZeile(
        QStringLiteral("01"),
        felder({bezeichnung_lv, datum_lv_version.toString(QStringLiteral("dd.MM.yy")), QString(), QString(),
                QString(), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")},
               {40, 8, 8, 5, 8, 1, 1, 1}));
    int letzter = -1;
    for (int i = 0; i < int(bezeichnung_projekt.size()); ++i)
        if (!bezeichnung_projekt.at(std::size_t(i)).isEmpty())
            letzter = i;
    for (int i = 0; i <= letzter; ++i)
        schreibeZeile(QStringLiteral("02"), bezeichnung_projekt.at(std::size_t(i)));
    if (datenaustauschphase == 82) {
        const TQuiranSpracheinstellungen* s = tools ? tools->getSpracheinstellungen() : nullptr;
        const bool schweiz = s && s->getRegion().id == SWITZERLAND;
        schreibeZeile(QStringLiteral("08"),
                      schweiz ? QStringLiteral("CHF    CHF") : QStringLiteral("EUR   Euro"));
    }
}

void TQuiranGaeb::schreibePosition(const t_QuiranInputDatanormArtikel& artikel, int abschnitt, int position,
                                   bool alternative, const t_Positionstexte& positionstexte) {
    const QString& rolle = positionstexte.rolle;
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    const QString ordnungszahl = *ziffern(abschnitt, 2) + *ziffern(0, 2) + *ziffern(position, 2);
    const QString wo = QStringLiteral("%1.%2").arg(abschnitt).arg(position);
    if (artikel.Menge < 0)
        throw t_Abbruch{t(10100,
                          "Die Menge <W> der Position <X> ist negativ; eine GAEB-Datei nimmt nur Mengen ab 0 "
                          "auf. Es wurde keine Datei geschrieben.")
                            .replace(QStringLiteral("<W>"), QString::number(artikel.Menge))
                            .replace(QStringLiteral("<X>"), wo)};
    const QString menge = zahlFeld(artikel.Menge, 11, 3, t(2936, "Menge"), wo);
    // The first position kind marks an alternative ("A"), which a reader prices but leaves out of the
    // total, as against a normal position ("N").
    const QString art = alternative ? QStringLiteral("A") : QStringLiteral("N");
    schreibeZeile(QStringLiteral("21"),
                  felder({ordnungszahl, art, QStringLiteral("N"), QStringLiteral("N"), QString(), QString(),
                          QString(), QString(), QString(), QString(), menge, t(3179, "STK"), QString(),
                          QString(), QString(), QStringLiteral(" "), QString(), QString(), QString()},
                         {9, 1, 1, 1, 4, 1, 1, 1, 1, 1, 11, 4, 3, 1, 1, 1, 17, 1, 1}));

    if (datenaustauschphase == 82) {
        const double preis = db ? db->getArtikelPreis(artikel.Artikelnummer) : 0.0;
        const QString einzel = zahlFeld(std::fabs(preis), 10, 2, t(807, "Preis"), wo);
        // The position's total is the unit price as written times the quantity, in whole hundredths, so
        // that the file's total is the sum of its positions to the cent. Both factors are bounded by
        // their columns, so the product stays far inside 64 bits.
        const qint64 summe = einzel.toLongLong() * qint64(artikel.Menge);
        const QString gesamt = betragFeld(summe, 12, t(763, "Gesamtpreis"), wo);
        // Each amount carries its own sign: a credit line of quantity 0 is still a credit per piece,
        // while its total of 0 (and a price that rounds to 0) has no sign.
        const bool einzelNegativ = preis < 0.0 && einzel.toLongLong() != 0;
        const bool summeNegativ = preis < 0.0 && summe != 0;
        const QString minus = QStringLiteral("-");
        schreibeZeile(QStringLiteral("22"),
                      felder({ordnungszahl, einzelNegativ ? minus : QString(), einzel,
                              summeNegativ ? minus : QString(), gesamt, QString(), QString()},
                             {9, 1, 11, 1, 12, 1, 11}));
        if (!alternative)
            gesamtsumme += summeNegativ ? -summe : summe;
    }

    if (db) {
        const t_QuiranDatanorm texte = db->datanorm(artikel);
        if (ausdruckOptionen.kurztext) {
            schreibeTextzeilen(QStringLiteral("25"), QString(), texte.Kurztext1, 9, 70);
            schreibeTextzeilen(QStringLiteral("25"), QString(), texte.Kurztext2, 9, 70);
        }
        // The long text opens with the mark of a unit that does not meet its duty, then the role, the
        // short text keeping the catalogue's two lines.
        for (const QString& zeile : positionstexte.mangel)
            schreibeTextzeilen(QStringLiteral("26"), QStringLiteral("   "), zeile, 0, 55);
        if (!rolle.isEmpty())
            schreibeTextzeilen(QStringLiteral("26"), QStringLiteral("   "), rolle, 0, 55);
        // The catalogue's lines as the printout and the report set them, so that no record ends with a
        // one-letter preposition that belongs to the next one's first word.
        const auto katalogzeilen = [this](const QStringList& text) {
            return setzeArtikeltext(
                text, [](const QString& zeile) { return zeile.size() <= 55; }, ausgabeLocale(tools));
        };
        if (ausdruckOptionen.langtext)
            for (const QString& zeile : katalogzeilen(texte.Langtext))
                schreibeTextzeilen(QStringLiteral("26"), QStringLiteral("   "), zeile, 0, 55);
        if (ausdruckOptionen.dimensionstext)
            for (const QString& zeile : katalogzeilen(texte.Dimensionstext))
                schreibeTextzeilen(QStringLiteral("26"), QStringLiteral("   "), zeile, 0, 55);
        for (const QString& zeile : positionstexte.zusatztext)
            schreibeTextzeilen(QStringLiteral("26"), QStringLiteral("   "), zeile, 0, 55);
    }
    ++anzahl_pos;
}

t_GaebInhalt TQuiranGaeb::erstelleInhalt(const t_ArrQuiranInputDatanormArtikel& datanorm,
                                         t_enumProgrammteil programmteil) {
    output.clear();
    zeilennummer = 0;
    gesamtsumme = 0;
    anzahl_pos = 0;
    try {
        // A unit asked for that no product fits is named, and why, in the text of the section its
        // positions would stand in: a tender never leaves it out without a word. A section would hold no
        // position, which a tender program reads as a fault: the unit then stands, named, in the next
        // section that holds positions (the one before where none follows), unless none does.
        QList<t_Listengruppe> abschnitte = listengruppen(tools, programmteil, datanorm);
        struct t_Genannt {
            t_Fehlteil teil;
            bool unterTitel = true;
        };
        QList<QList<t_Genannt>> genannt(abschnitte.size());
        const auto mitPositionen = [&abschnitte](qsizetype i) {
            return !abschnitte.at(i).gruppe.DatanormBereich.isEmpty();
        };
        const bool irgendeine =
            std::any_of(abschnitte.cbegin(), abschnitte.cend(),
                        [](const t_Listengruppe& a) { return !a.gruppe.DatanormBereich.isEmpty(); });
        for (qsizetype i = 0; i < abschnitte.size(); ++i) {
            if (mitPositionen(i) || !irgendeine) {
                for (const t_Fehlteil& f : abschnitte.at(i).fehlteile)
                    genannt[i].append({f, true});
                continue;
            }
            qsizetype ziel = i + 1;
            while (ziel < abschnitte.size() && !mitPositionen(ziel))
                ++ziel;
            if (ziel >= abschnitte.size()) {
                ziel = i - 1;
                while (ziel >= 0 && !mitPositionen(ziel))
                    --ziel;
            }
            for (const t_Fehlteil& f : abschnitte.at(i).fehlteile)
                genannt[ziel].append({f, false});
        }
        for (qsizetype i = abschnitte.size() - 1; i >= 0 && irgendeine; --i)
            if (!mitPositionen(i)) {
                abschnitte.removeAt(i);
                genannt.removeAt(i);
            }
        qsizetype meistePositionen = 0;
        for (const t_Listengruppe& abschnitt : abschnitte)
            meistePositionen = qMax(meistePositionen, abschnitt.gruppe.DatanormBereich.size());
        // The ordinal numbers have two digits per level: a hundredth section or position would read as
        // another one.
        if (abschnitte.size() > MAX_ORDNUNGSZAHL || meistePositionen > MAX_ORDNUNGSZAHL)
            throw t_Abbruch{t(10103,
                              "Eine GAEB-Datei kann höchstens 99 Abschnitte mit je höchstens 99 Positionen "
                              "aufnehmen; diese Artikelliste hat <W> Abschnitte mit bis zu <X> Positionen. "
                              "Es wurde keine Datei geschrieben.")
                                .replace(QStringLiteral("<W>"), QString::number(abschnitte.size()))
                                .replace(QStringLiteral("<X>"), QString::number(meistePositionen))};
        schreibeKopf();
        TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
        for (int s = 1; s <= int(abschnitte.size()); ++s) {
            const t_InnerArrQuiranInputDatanorm& abschnitt = abschnitte.at(s - 1).gruppe;
            schreibeZeile(QStringLiteral("11"), ziffern(s, 2)->leftJustified(9) + QStringLiteral("N"));
            // The section of an alternative solution holds alternative positions only.
            bool alternative = false;
            if (db) {
                const t_DatanormTeilBezeichnung teil =
                    db->getDatanormteilBezeichnung(abschnitt.Bereich, abschnitt.NrIfNeeded, programmteil);
                alternative = teil.isAlternative;
                schreibeTextzeilen(QStringLiteral("12"), QString(), teil.bezeichnung, 0, 70);
            }
            for (const t_Genannt& g : genannt.at(s - 1))
                for (const QString& zeile :
                     fehlteilZeilen(*this, g.teil, t_Fehlteilleser::BIETER, g.unterTitel))
                    schreibeTextzeilen(QStringLiteral("12"), QString(), zeile, 0, 70);
            for (int p = 1; p <= int(abschnitt.DatanormBereich.size()); ++p) {
                const QString& nummer = abschnitt.DatanormBereich.at(p - 1).Artikelnummer;
                schreibePosition(
                    abschnitt.DatanormBereich.at(p - 1), s, p, alternative,
                    {.mangel = artikelMangel(tools, *this, programmteil, nummer, ausgabeLocale(tools)),
                     .rolle = artikelRolle(tools, programmteil, abschnitt.Bereich, nummer),
                     .zusatztext = artikelZusatztext(tools, programmteil, abschnitt.Bereich, nummer,
                                                     abschnitt.NrIfNeeded)});
            }
            schreibeZeile(QStringLiteral("31"), *ziffern(s, 2));
        }
        QString summe;
        if (datenaustauschphase == 82) {
            const std::optional<QString> ziffernSumme = ziffern(gesamtsumme, 12);
            if (!ziffernSumme)
                throw t_Abbruch{
                    t(10102, "Die Gesamtsumme <Y> passt nicht in die <Z> Stellen, die eine GAEB-Datei "
                             "dafür hat; negative Summen nimmt sie nicht auf. Es wurde keine Datei "
                             "geschrieben.")
                        .replace(QStringLiteral("<Y>"),
                                 zahlAnzeige(double(gesamtsumme) / 100.0, 2, ausgabeLocale(tools)))
                        .replace(QStringLiteral("<Z>"), QStringLiteral("12"))};
            summe = *ziffernSumme;
        }
        schreibeZeile(QStringLiteral("99"),
                      felder({summe, QString(), QString(), QString(), QString(), QString(), QString(),
                              QString(), QString(), QString(), *ziffern(anzahl_pos, 5)},
                             {12, 7, 4, 12, 1, 12, 1, 12, 4, 2, 5}));
    } catch (const t_Abbruch& abbruch) {
        output.clear();
        return {QString(), abbruch.meldung};
    }
    return {output, QString()};
}

// ---- File -----------------------------------------------------------------------------------------

QByteArray TQuiranGaeb::dateiInhalt(const QString& text, t_Codepage codepage) {
    return StrToOem(text, codepage);
}

QString TQuiranGaeb::saveToFile(const QString& filename, const t_ArrQuiranInputDatanormArtikel& datanorm,
                                t_enumProgrammteil programmteil) {
    const t_GaebInhalt inhalt = erstelleInhalt(datanorm, programmteil);
    if (!inhalt.ok())
        return inhalt.fehler;
    // A reader on a system set up for the document's language reads the file in its DOS code page.
    const t_Codepage codepage = dokumentCodepage(tools ? tools->getSpracheinstellungen() : nullptr);
    const t_Schreibergebnis ergebnis = schreibeAtomar(filename, dateiInhalt(inhalt.text, codepage));
    return ergebnis.ok() ? QString() : schreibfehlerMeldung(tools, filename, ergebnis);
}

bool TQuiranGaeb::save(TQuiranTools* tools, QWidget* AOwner, t_enumProgrammteil programmteil,
                       t_AusdruckOptionen& optionen) {
    if (!tools)
        return false;
    // A tender lists the own make's articles only, whatever the page's check box says.
    optionen.nurQuiranArtikel = true;
    const auto text = [tools](int id, const char* vorgabe) {
        return getLocalizedString(id, QString::fromUtf8(vorgabe), tools);
    };
    QStringList filter{text(3140, "GAEB-Leistungsverzeichnis (*.d81)")};
    QStringList endungen{QStringLiteral(".d81")};
    if (optionen.preise) {
        filter << text(3139, "GAEB-Kostenanschlag (*.d82)");
        endungen << QStringLiteral(".d82");
    }
    const t_Dateiwahl wahl = frageAusgabedatei(AOwner, text(467, "GAEB-Datei"), filter, endungen,
                                               optionen.preise ? 1 : 0, programmteil);
    if (wahl.datei.isEmpty())
        return false;
    // Set by the run that writes, which may come later than this call.
    const auto geschrieben = std::make_shared<bool>(false);
    bereiteDokumentVor(AOwner, [tools, programmteil, optionen, wahl, text, geschrieben] {
        QString fehler;
        {
            TSanduhr sanduhr;
            t_ArrQuiranInputDatanormArtikel liste;
            if (teilHatArtikelliste(programmteil))
                if (TQuiranProgrammteilBerechnung* manager = tools->getProgrammteil(programmteil))
                    liste = manager->aktuelleArtikelliste(optionen.nurQuiranArtikel);
            TQuiranGaeb gaeb(tools, optionen, wahl.filter == 0);
            fehler = gaeb.saveToFile(wahl.datei, liste, programmteil);
        }
        if (!fehler.isEmpty()) {
            zeigeFehler(fehler);
            return;
        }
        *geschrieben = true;
        zeigeInformation(text(3138, "GAEB erfolgreich gespeichert."));
    });
    return *geschrieben;
}
