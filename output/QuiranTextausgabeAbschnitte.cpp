// The building blocks of the text report's data sections: the title and the tables the parts share
// (generators, heat pumps, heating surfaces, extraction systems, water reserve, station note and filling
// pressures). The
// parts' own sections live in their output files (QuiranAusgabe<part>.cpp).

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranFeldstellen.h"
#include "output/QuiranTextausgabe.h"
#include "output/QuiranZeilenumbruch.h"

#include "foundation/QuiranTools.h"

#include <algorithm>
#include <functional>

namespace {

// How many entries of the filling-pressure table share one block.
constexpr int FUELLDRUCK_JE_BLOCK = 11;

} // namespace

TTextabschnitt::TTextabschnitt(TQuiranTextausgabe& bericht)
    : bericht(bericht), lineLength(bericht.breite()) {}

void TTextabschnitt::schreibeAbschnitt(const QString& titel) {
    bericht.schreibeAbsatz(QString(), true);
    bericht.schreibeAbsatz(titel, true);
    bericht.schreibeLinie(QLatin1Char('='));
    bericht.schreibeAbsatz(QString(), true);
}

// ---- Shared tables --------------------------------------------------------------------------------

QString TTextabschnitt::rohrzelle(const QString& klein, const QString& gross, const QString& kopf,
                                  int breite) {
    // Each size ends where its length ends in the head above, as every figure of the table ends under its
    // head, where both stand apart so.
    const QString kopfzeile = TQuiranTextausgabe::zentriereUngeradeVorn(kopf, breite);
    const qsizetype kopfAnfang = kopfzeile.indexOf(kopf.trimmed());
    const qsizetype erstesEnde = kopfzeile.indexOf(QLatin1Char(' '), kopfAnfang);
    const qsizetype zweitesEnde = kopfAnfang + kopf.trimmed().size();
    if (kopfAnfang >= 0 && erstesEnde > 0 && erstesEnde < zweitesEnde && zweitesEnde <= breite &&
        erstesEnde >= klein.size() && erstesEnde < zweitesEnde - gross.size()) {
        QString zelle(breite, QLatin1Char(' '));
        zelle.replace(erstesEnde - klein.size(), klein.size(), klein);
        zelle.replace(zweitesEnde - gross.size(), gross.size(), gross);
        return zelle;
    }
    const QString links = TQuiranTextausgabe::zentriereUngeradeVorn(klein, breite / 2);
    const QString rechts = TQuiranTextausgabe::zentriereUngeradeVorn(gross, breite / 2);
    // The two sizes stay apart also where they fill the column; where the blank between them leaves the
    // cell too wide, the padding around them gives way.
    const qsizetype luecke = qMax<qsizetype>(1, breite - links.size() - rechts.size());
    QString zelle = links + QString(luecke, QLatin1Char(' ')) + rechts;
    while (zelle.size() > breite && zelle.endsWith(QLatin1Char(' ')))
        zelle.chop(1);
    while (zelle.size() > breite && zelle.startsWith(QLatin1Char(' ')))
        zelle.remove(0, 1);
    return zelle;
}

QStringList TTextabschnitt::tabellenzeilen(const QStringList& zellen, const QList<int>& breiten,
                                           qsizetype einzug, const QLocale& sprache) {
    // Each cell's lines: a cell wider than its column goes on below in it, the first one under its
    // text behind the row's number.
    QList<QStringList> spalten;
    qsizetype hoehe = 1;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        const QString zelle = zellen.value(i);
        const int b = breiten.at(i);
        QStringList teile{zelle};
        if (zelle.size() > b) {
            const qsizetype vorn = i == 0 && einzug < b ? einzug : 0;
            teile = setzeZelle(zelle.mid(vorn), int(b - vorn), sprache);
            for (qsizetype j = 0; j < teile.size(); ++j)
                teile[j].prepend(j == 0 ? zelle.left(vorn) : QString(vorn, QLatin1Char(' ')));
        }
        hoehe = qMax(hoehe, teile.size());
        spalten.append(teile);
    }
    QStringList zeilen;
    for (qsizetype j = 0; j < hoehe; ++j) {
        QStringList teile;
        for (qsizetype i = 0; i < breiten.size(); ++i) {
            const QString zelle = spalten.at(i).value(j);
            teile.append(i == 0 ? zelle.leftJustified(breiten.at(i)) : zelle.rightJustified(breiten.at(i)));
        }
        zeilen.append(teile.join(QLatin1Char(' ')));
    }
    return zeilen;
}

namespace {

// The least width at which a text is set into two lines at most; a word too long for any such width
// gives the least that sets it into fewest lines. ohneTrennung: the least such width at which no word
// needs parting, found without the hyphenation patterns, which only a narrower width asks.
int zweizeilig(const QString& text, const QLocale& sprache, bool ohneTrennung) {
    for (int b = ohneTrennung ? qMax(1, laengstesWort(text)) : 1; b < text.size(); ++b)
        if (setzeZeilen(text, b, sprache).size() <= 2)
            return b;
    return int(text.size());
}

// The least width at which a table cell holds the text on two lines at most, without parting a word; the
// text's length where none does.
int zweizeiligeZelle(const QString& text, const QLocale& sprache) {
    for (int b = qMax(1, laengstesWort(text)); b < text.size(); ++b)
        if (setzeZelle(text, b, sprache).size() <= 2)
            return b;
    return int(text.size());
}

// A table's rows: the widths of columns 2 and following as wide as their longest cell.
QList<int> spaltenbreiten(const QList<QStringList>& zeilen, int spalten) {
    QList<int> breiten(spalten, 0);
    for (const QStringList& z : zeilen)
        for (int i = 1; i < spalten; ++i)
            breiten[i] = qMax(breiten[i], int(z.value(i).size()));
    return breiten;
}

} // namespace

void TTextabschnitt::schreibeErzeugertabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                             const t_AusgabeErzeugerdaten& gesamt,
                                             const t_ArrAusgabeErzeugerdaten& erzeuger) const {
    const auto zeile = [&](const t_AusgabeErzeugerdaten& e) {
        return t_Erzeugerzeile{e.typ, {n(e.leistung, 0), n(e.inhalt, 0)}, e.adlKlein, e.adlGross};
    };
    QList<t_Erzeugerzeile> eintraege;
    for (const t_AusgabeErzeugerdaten& e : erzeuger)
        eintraege.append(zeile(e));
    schreibeErzeugerzeilen(zeilen, titel, {t(1448, "Output"), t(1409, "Water content")},
                           {t(3097, "(in kW)"), t(3098, "(in Liter)")}, eintraege, zeile(gesamt));
}

void TTextabschnitt::schreibeWaermepumpentabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                                 const TRecAusgabeWaermepumpen& gesamt,
                                                 const TArrAusgabeWaermepumpen& pumpen) const {
    const int leistung = waermepumpenLeistungStellen();
    const auto zeile = [&](const TRecAusgabeWaermepumpen& p) {
        return t_Erzeugerzeile{p.typ,
                               {n(p.leistung, leistung), n(p.verdampferleistung, leistung), n(p.inhalt, 0)},
                               p.adlKlein,
                               p.adlGross};
    };
    QList<t_Erzeugerzeile> eintraege;
    for (const TRecAusgabeWaermepumpen& p : pumpen)
        eintraege.append(zeile(p));
    const QString kw = t(3097, "(in kW)");
    schreibeErzeugerzeilen(zeilen, titel,
                           {t(1448, "Output"), t(3356, "Verdampferleistung"), t(1409, "Water content")},
                           {kw, kw, t(3098, "(in Liter)")}, eintraege, zeile(gesamt));
}

void TTextabschnitt::schreibeErzeugerzeilen(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                            const QStringList& koepfe, const QStringList& einheiten,
                                            const QList<t_Erzeugerzeile>& erzeuger,
                                            const t_Erzeugerzeile& gesamt) const {
    const QString nr = t(2779, "No.");
    const qsizetype nrBreite = qMax(nr.size(), QString::number(erzeuger.size()).size()) + 1;
    const QString leitung = t(740, "Expansion pipe");
    const QString laengen = t(3149, "l<=10m 10<l<=30m");

    // The rows below the heads: units, one numbered row per generator, the total.
    QList<QStringList> tabelle;
    tabelle.append(QStringList{nr.leftJustified(nrBreite) + t(1774, "Type")} + einheiten);
    for (int i = 0; i < erzeuger.size(); ++i) {
        const t_Erzeugerzeile& e = erzeuger.at(i);
        tabelle.append(QStringList{QString::number(i + 1).leftJustified(nrBreite) + e.typ} + e.werte);
    }
    tabelle.append(QStringList{QStringLiteral("%1:").arg(t(954, "Total"))} + gesamt.werte);

    // Every column as wide as its cells, the type column at least as wide as its head of the rows and its
    // total; one blank between columns. The room the line leaves is given out three times, each time to
    // the heads that need least first, so that most of them get what they ask: first so that no head takes
    // more than two lines (a compound parted at a joint: "Verdampfer-/leistung"), then so that every head
    // breaks between its words only, then so that a head of a value stands on one line. After the first
    // the type column gets room for every word of the generators' types on two lines at most, after the
    // second for their longest word and then for every type on two lines at most ("Cast-iron boiler/",
    // "atmospheric burner"), and it takes what is left. Only a word that does not fit even so is parted; a
    // type of several words wraps between them.
    const int spalten = int(koepfe.size()) + 1;
    const QStringList koepfeMitTitel = QStringList{titel} + koepfe + QStringList{leitung};
    const QLocale& sprache = bericht.zahlenformat();
    QList<int> breiten;
    // Whether every head and the type column got all they asked in every round.
    bool ungekappt = true;
    const auto frei = [&] {
        int f = lineLength - spalten;
        for (const int b : std::as_const(breiten))
            f -= b;
        return f;
    };
    const auto gib = [&](int& breite, int ziel) {
        const int mehr = qBound(0, ziel - breite, qMax(0, frei()));
        ungekappt = ungekappt && breite + mehr >= ziel;
        breite += mehr;
    };
    const auto verteile = [&](int von, const std::function<int(int)>& ziel) {
        // Each head's aim found once, not at every comparison of the sort.
        QList<int> ziele(spalten + 1, 0);
        QList<int> reihe;
        for (int i = von; i <= spalten; ++i) {
            ziele[i] = ziel(i);
            reihe.append(i);
        }
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            return ziele.at(a) - breiten.at(a) < ziele.at(b) - breiten.at(b);
        });
        for (const int i : reihe)
            gib(breiten[i], ziele.at(i));
    };
    const auto typspalte = [&](const std::function<int(const QString&)>& ziel) {
        int typ = 0;
        for (const t_Erzeugerzeile& e : erzeuger)
            for (const QString& wort : e.typ.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                typ = qMax(typ, ziel(wort));
        gib(breiten[0], int(nrBreite) + typ);
    };
    const auto setzeBreiten = [&](bool ohneTrennung) {
        breiten = spaltenbreiten(tabelle, spalten);
        breiten[0] = int(
            qMax<qsizetype>(7, qMax(tabelle.constFirst().at(0).size(), tabelle.constLast().at(0).size())));
        int rohr = int(laengen.size());
        for (const t_Erzeugerzeile& e : erzeuger + QList<t_Erzeugerzeile>{gesamt})
            rohr = int(qMax<qsizetype>(rohr, 2 * qMax(e.adlKlein.size(), e.adlGross.size()) + 1));
        breiten.append(rohr);
        ungekappt = true;
        verteile(0, [&](int i) { return zweizeilig(koepfeMitTitel.at(i), sprache, ohneTrennung); });
        typspalte([&](const QString& wort) { return zweizeilig(wort, sprache, ohneTrennung); });
        verteile(0, [&](int i) { return laengstesWort(koepfeMitTitel.at(i)); });
        typspalte([](const QString& wort) { return laengstesWort(wort); });
        // Then every type on two lines at most, as its cell sets it, before a head stands whole.
        int typ = 0;
        for (const t_Erzeugerzeile& e : erzeuger)
            typ = qMax(typ, zweizeiligeZelle(e.typ, sprache));
        gib(breiten[0], int(nrBreite) + typ);
        verteile(1, [&](int i) { return int(koepfeMitTitel.at(i).size()); });
        breiten[0] += qMax(0, frei());
    };
    // Where the line has room for every head on one line and for every word of the types, the widths
    // are those that parting would give, since no round holds a head back; the patterns are asked only
    // where the room is short.
    setzeBreiten(true);
    if (!ungekappt)
        setzeBreiten(false);

    const int w = breiten.constLast();
    const auto zeile = [&](const QStringList& z, qsizetype einzug = 0) {
        for (const QString& teil : tabellenzeilen(z, breiten, einzug, bericht.zahlenformat()))
            fuegeZeileHinzu(zeilen, teil, {}, {});
    };
    zeile(koepfeMitTitel);
    zeile(tabelle.at(0) + QStringList{TQuiranTextausgabe::zentriereUngeradeVorn(laengen, w)});
    const QString regel(lineLength, QLatin1Char('-'));
    fuegeZeileHinzu(zeilen, regel, {}, {});
    for (int i = 0; i < erzeuger.size(); ++i)
        zeile(tabelle.at(i + 1) +
                  QStringList{rohrzelle(erzeuger.at(i).adlKlein, erzeuger.at(i).adlGross, laengen, w)},
              nrBreite);
    fuegeZeileHinzu(zeilen, regel, {}, {});
    zeile(tabelle.constLast() + QStringList{rohrzelle(gesamt.adlKlein, gesamt.adlGross, laengen, w)});
    fuegeZeileHinzu(zeilen, QString(), {}, {});
}

void TTextabschnitt::schreibeHeizflaechentabelle(t_ArrQuiranTxtContent& zeilen,
                                                 const t_ArrAusgabeSystemdaten& flaechen) const {
    const qsizetype nrBreite = QStringLiteral("%1.").arg(flaechen.size()).size() + 1;
    QList<QStringList> tabelle;
    tabelle.append({t(492, "Type of heating surface"), t(248, "Share in kW"), t(766, "Content in litre")});
    for (int i = 0; i < flaechen.size(); ++i) {
        const t_AusgabeSystemdaten& s = flaechen.at(i);
        tabelle.append(
            {QString::number(i + 1).leftJustified(nrBreite) + s.typ, n(s.leistung, 0), n(s.inhalt, 0)});
    }
    QList<int> breiten = spaltenbreiten(tabelle, 3);
    breiten[0] = qMax(7, lineLength - breiten[1] - breiten[2] - 2);
    for (qsizetype i = 0; i < tabelle.size(); ++i)
        for (const QString& teil :
             tabellenzeilen(tabelle.at(i), breiten, i == 0 ? 0 : nrBreite, bericht.zahlenformat()))
            fuegeZeileHinzu(zeilen, teil, {}, {});
}

void TTextabschnitt::schreibeGewinnsystemtabelle(t_ArrQuiranTxtContent& zeilen,
                                                 const TRecAusgabeGewinnsystem& gesamt,
                                                 const TArrAusgabeGewinnsystem& systeme) const {
    const QString nr = t(2779, "No.");
    const qsizetype nrBreite = qMax(nr.size(), QString::number(systeme.size()).size()) + 1;
    QList<QStringList> tabelle;
    tabelle.append({t(3360, "Gewinnungssysteme"), t(3359, "Rohrlänge"), t(1409, "Water content")});
    tabelle.append({nr.leftJustified(nrBreite) + t(1774, "Type"), t(11040, "(in m)"), t(3098, "(in Liter)")});
    for (int i = 0; i < systeme.size(); ++i) {
        const TRecAusgabeGewinnsystem& s = systeme.at(i);
        tabelle.append(
            {QString::number(i + 1).leftJustified(nrBreite) + s.typ, n(s.rohrlaenge, 0), n(s.inhalt, 0)});
    }
    tabelle.append(
        {QStringLiteral("%1:").arg(t(954, "Total")), n(gesamt.rohrlaenge, 0), n(gesamt.inhalt, 0)});
    QList<int> breiten = spaltenbreiten(tabelle, 3);
    breiten[0] = qMax(7, lineLength - breiten[1] - breiten[2] - 2);
    const QString regel(lineLength, QLatin1Char('-'));
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        // The rules set the systems apart from the heads and from the total.
        if (i == 2 || i == tabelle.size() - 1)
            fuegeZeileHinzu(zeilen, regel, {}, {});
        const bool system = i >= 2 && i < tabelle.size() - 1;
        for (const QString& teil :
             tabellenzeilen(tabelle.at(i), breiten, system ? nrBreite : 0, bericht.zahlenformat()))
            fuegeZeileHinzu(zeilen, teil, {}, {});
    }
    fuegeZeileHinzu(zeilen, QString(), {}, {});
}

void TTextabschnitt::schreibeWasservorlage(t_ArrQuiranTxtContent& zeilen,
                                           const t_AusgabeWasservorlage& w) const {
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString oder = t(789, "oder");
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    if (w.swkiFaktor) {
        fuegeZeileHinzu(zeilen, t(SWKI_ZUSCHLAGSFAKTOR), n(*w.swkiFaktor, 1), QString());
    } else {
        fuegeZeileHinzu(zeilen, t(877, "Selected water reserve"), n(w.gewProzent, 1, prozent), t(3188, "Vv"));
        fuegeZeileHinzu(zeilen, QString(), n(w.gewLiter, literStellen(w.gewLiter), liter), oder);
    }
    if (w.nurGewaehlte)
        return;
    if (!w.swkiFaktor)
        fuegeZeileHinzu(zeilen, QStringLiteral("    %1").arg(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter")),
                        {}, {});
    fuegeZeileHinzu(zeilen, t(878, "Real water reserve"), n(w.effProzent, 1, prozent), QString());
    fuegeZeileHinzu(zeilen, QString(), n(w.effLiter, 0, liter), oder);
}

void TTextabschnitt::schreibeKennzeilen(const QString& titel, const t_Kennzeilen& kennzeilen) {
    schreibeAbschnitt(titel);
    t_ArrQuiranTxtContent z;
    fuegeKennzeilenHinzu(z, kennzeilen);
    schreibeZeilen(z, false);
}

void TTextabschnitt::fuegeKennzeilenHinzu(t_ArrQuiranTxtContent& z, const t_Kennzeilen& kennzeilen) const {
    for (const t_Kennzeile& k : kennzeilen.zeilen) {
        const bool mitEinheit = k.einheit.translationID && k.einheitImBericht;
        const QString symbol = k.symbolImBericht ? t(k.symbol) : QString();
        switch (k.art) {
        case t_Kennzeile::ZAHL:
            fuegeZeileHinzu(z, t(k.label),
                            mitEinheit ? n(k.zahl, k.stellen, t(k.einheit)) : n(k.zahl, k.stellen), symbol);
            break;
        case t_Kennzeile::TEXT:
            fuegeZeileHinzu(z, t(k.label),
                            mitEinheit ? QStringLiteral("%1 %2").arg(k.text, t(k.einheit)) : k.text, symbol);
            break;
        case t_Kennzeile::ANFORDERUNG:
            fuegeZeileHinzu(z, QStringLiteral("%1: %2").arg(t(k.label), k.text), QString(), QString());
            break;
        case t_Kennzeile::UEBERSCHRIFT:
            fuegeZeileHinzu(z, t(k.label), QString(), QString());
            break;
        case t_Kennzeile::LEERZEILE:
            fuegeZeileHinzu(z, QString(), QString(), QString());
            break;
        case t_Kennzeile::ABSATZ:
            break;
        }
    }
}

void TTextabschnitt::schreibeDruckhaltung(t_ArrQuiranTxtContent& zeilen, const t_AusgabeWasservorlage& w,
                                          const t_arrFuelldruck& tabelle,
                                          const std::optional<t_Netzdruecke>& netz) const {
    schreibeWasservorlage(zeilen, w);
    if (w.nurGewaehlte)
        schreibeStationshinweis(zeilen, netz);
    else
        schreibeFuelldrucktabelle(zeilen, tabelle);
}

void TTextabschnitt::schreibeStationshinweis(t_ArrQuiranTxtContent& zeilen,
                                             const std::optional<t_Netzdruecke>& netz) const {
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen, stationshinweis(bericht, bericht.zahlenformat(), netz), {}, {});
}

void TTextabschnitt::schreibeFuelldrucktabelle(t_ArrQuiranTxtContent& zeilen,
                                               const t_arrFuelldruck& tabelle) const {
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen,
                    t(787, "Näherungswerte für den Anlagen-Arbeitsdruck = Fülldruck bei entspr. Temperatur"),
                    {}, {});
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    const QString kopfTemperatur = QStringLiteral("  %1 ").arg(t(871, "max. Systemtemp. in °C"));
    const QString kopfDruck = QStringLiteral("  %1 ").arg(t(748, "Druck in bar(ü)"));
    // A block holds as many entries as fit beside the heads, at least one.
    const qsizetype kopfBreite = qMax(kopfTemperatur.size(), kopfDruck.size());
    for (qsizetype anfang = 0, ende = 0; anfang < tabelle.size(); anfang = ende) {
        QString temperaturen;
        QString druecke;
        for (ende = anfang; ende < tabelle.size() && ende - anfang < FUELLDRUCK_JE_BLOCK; ++ende) {
            const QString oben = n(tabelle.at(ende).fuelltemperatur, 0);
            const QString unten = n(tabelle.at(ende).fuelldruck, 1);
            const qsizetype breite = qMax(oben.size(), unten.size()) + 1;
            if (ende > anfang && kopfBreite + temperaturen.size() + breite > lineLength)
                break;
            temperaturen += oben.leftJustified(breite);
            druecke += unten.leftJustified(breite);
        }
        if (ende - 1 != 0)
            fuegeZeileHinzu(zeilen, QString(), {}, {});
        fuegeZeileHinzu(zeilen, kopfTemperatur.leftJustified(lineLength - temperaturen.size()) + temperaturen,
                        {}, {});
        fuegeZeileHinzu(zeilen, kopfDruck.leftJustified(lineLength - druecke.size()) + druecke, {}, {});
    }
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen,
                    t(811, "Die Richtigkeit dieser Tabelle ist nur dann gegeben, wenn die Anlagendaten den "
                           "Berechnungsgrundlagen entsprechen (z.B. Wasserinhalt der Anlage und Vordruck)"),
                    {}, {});
}
