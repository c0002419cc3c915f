// The building blocks of the text report's data sections: the title and the tables the parts share
// (generators, heat pumps, heating surfaces, water reserve, station note and filling pressures). The
// parts' own sections live in their output files (QuiranAusgabe<part>.cpp).

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranTextausgabe.h"

#include "foundation/QuiranTools.h"

namespace {

// Centred in breite: a blank in front while the length is odd, behind while it is even; a longer
// text stays as it is.
QString zentriereUngeradeVorn(const QString& text, qsizetype breite) {
    QString res = text;
    while (res.size() < breite) {
        if (res.size() % 2 == 1)
            res.prepend(QLatin1Char(' '));
        else
            res.append(QLatin1Char(' '));
    }
    return res;
}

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

QString TTextabschnitt::rohrzelle(const QString& klein, const QString& gross, int breite) {
    const QString links = zentriereUngeradeVorn(klein, breite / 2);
    const QString rechts = zentriereUngeradeVorn(gross, breite / 2);
    // The two sizes stay apart also where they fill the column; the table cuts what is too long.
    const qsizetype luecke = qMax<qsizetype>(1, breite - links.size() - rechts.size());
    return links + QString(luecke, QLatin1Char(' ')) + rechts;
}

QString TTextabschnitt::tabellenzeile(const QStringList& zellen, const QList<int>& breiten) {
    QStringList teile;
    for (qsizetype i = 0; i < breiten.size(); ++i) {
        const QString zelle = zellen.value(i);
        const int b = breiten.at(i);
        teile.append(i == 0 ? zelle.leftJustified(b, QLatin1Char(' '), true)
                            : zelle.rightJustified(b, QLatin1Char(' '), true));
    }
    return teile.join(QLatin1Char(' '));
}

namespace {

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
    const QString nr = t(2779, "No.");
    const qsizetype nrBreite = qMax(nr.size(), QString::number(erzeuger.size()).size()) + 1;
    const QString leitung = t(740, "Expansion pipe");
    const QString leitung2 = zentriereUngeradeVorn(t(3149, "l<=10m 10<l<=30m"), leitung.size());
    const int w = int(qMax(leitung.size(), leitung2.size()));

    QList<QStringList> tabelle;
    tabelle.append({titel, t(1448, "Output"), t(1409, "Water content"), leitung});
    tabelle.append(
        {nr.leftJustified(nrBreite) + t(1774, "Type"), t(3097, "(in kW)"), t(3098, "(in Liter)"), leitung2});
    for (int i = 0; i < erzeuger.size(); ++i) {
        const t_AusgabeErzeugerdaten& e = erzeuger.at(i);
        tabelle.append({QString::number(i + 1).leftJustified(nrBreite) + e.typ, n(e.leistung, 0),
                        n(e.inhalt, 0), rohrzelle(e.adlKlein, e.adlGross, w)});
    }
    tabelle.append({QStringLiteral("%1:").arg(t(954, "Total")), n(gesamt.leistung, 0), n(gesamt.inhalt, 0),
                    rohrzelle(gesamt.adlKlein, gesamt.adlGross, w)});

    QList<int> breiten = spaltenbreiten(tabelle, 3);
    breiten.append(w);
    breiten[0] = qMax(7, lineLength - breiten[1] - breiten[2] - w - 3);
    schreibeErzeugerzeilen(zeilen, tabelle, breiten);
}

void TTextabschnitt::schreibeErzeugerzeilen(t_ArrQuiranTxtContent& zeilen, const QList<QStringList>& tabelle,
                                            const QList<int>& breiten) const {
    const QString regel(lineLength, QLatin1Char('-'));
    const auto zeile = [&](const QStringList& z) {
        fuegeZeileHinzu(zeilen, tabellenzeile(z, breiten), {}, {});
    };
    zeile(tabelle.at(0));
    zeile(tabelle.at(1));
    fuegeZeileHinzu(zeilen, regel, {}, {});
    for (qsizetype i = 2; i + 1 < tabelle.size(); ++i)
        zeile(tabelle.at(i));
    fuegeZeileHinzu(zeilen, regel, {}, {});
    zeile(tabelle.constLast());
    fuegeZeileHinzu(zeilen, QString(), {}, {});
}

void TTextabschnitt::schreibeWaermepumpentabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                                 const TRecAusgabeWaermepumpen& gesamt,
                                                 const TArrAusgabeWaermepumpen& pumpen) const {
    const QString nr = t(2779, "No.");
    const qsizetype nrBreite = qMax(nr.size(), QString::number(pumpen.size()).size()) + 1;
    const QString leitung = t(740, "Expansion pipe");
    const QString leitung2 = zentriereUngeradeVorn(t(3149, "l<=10m 10<l<=30m"), leitung.size());
    const int w = int(qMax(leitung.size(), leitung2.size()));
    const QString kw = t(3097, "(in kW)");

    QList<QStringList> tabelle;
    tabelle.append(
        {titel, t(1448, "Output"), t(3356, "Verdampferleistung"), t(1409, "Water content"), leitung});
    tabelle.append({nr.leftJustified(nrBreite) + t(1774, "Type"), kw, kw, t(3098, "(in Liter)"), leitung2});
    for (int i = 0; i < pumpen.size(); ++i) {
        const TRecAusgabeWaermepumpen& p = pumpen.at(i);
        tabelle.append({QString::number(i + 1).leftJustified(nrBreite) + p.typ, n(p.leistung, 1),
                        n(p.verdampferleistung, 1), n(p.inhalt, 0), rohrzelle(p.adlKlein, p.adlGross, w)});
    }
    tabelle.append({QStringLiteral("%1:").arg(t(954, "Total")), n(gesamt.leistung, 1),
                    n(gesamt.verdampferleistung, 1), n(gesamt.inhalt, 0),
                    rohrzelle(gesamt.adlKlein, gesamt.adlGross, w)});

    QList<int> breiten = spaltenbreiten(tabelle, 4);
    breiten.append(w);
    breiten[0] = qMax(7, lineLength - breiten[1] - breiten[2] - breiten[3] - w - 4);
    schreibeErzeugerzeilen(zeilen, tabelle, breiten);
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
    for (const QStringList& z : tabelle)
        fuegeZeileHinzu(zeilen, tabellenzeile(z, breiten), {}, {});
}

void TTextabschnitt::schreibeWasservorlage(t_ArrQuiranTxtContent& zeilen, const t_Wasservorlage& w) const {
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString oder = t(789, "oder");
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen, t(877, "Selected water reserve"), n(w.gewProzent, 1, prozent), t(3188, "Vv"));
    fuegeZeileHinzu(zeilen, QString(), n(w.gewLiter, 0, liter), oder);
    if (w.ds)
        return;
    fuegeZeileHinzu(zeilen, QStringLiteral("    %1").arg(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter")), {},
                    {});
    fuegeZeileHinzu(zeilen, t(878, "Real water reserve"), n(w.effProzent, 1, prozent), QString());
    fuegeZeileHinzu(zeilen, QString(), n(w.effLiter, 0, liter), oder);
}

void TTextabschnitt::schreibeStationshinweis(t_ArrQuiranTxtContent& zeilen, double erster,
                                             double zweiter) const {
    fuegeZeileHinzu(zeilen, QString(), {}, {});
    fuegeZeileHinzu(zeilen,
                    QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(t(760, "Supply pressure of the mains is"), f(erster, 1),
                             t(761, "bar (ü). The actual cut off pressure when using a pressure booster is"),
                             f(zweiter, 1),
                             t(762, "bar(ü). Die Ausdehnungsgefäße der Druckhaltestation dürfen vor der "
                                    "Inbetriebnahme nicht mit Wasser vorgefüllt sein.")),
                    {}, {});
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
    for (qsizetype anfang = 0; anfang < tabelle.size(); anfang += FUELLDRUCK_JE_BLOCK) {
        const qsizetype ende = qMin(anfang + FUELLDRUCK_JE_BLOCK, tabelle.size());
        QString temperaturen;
        QString druecke;
        for (qsizetype i = anfang; i < ende; ++i) {
            const QString oben = n(tabelle.at(i).fuelltemperatur, 0);
            const QString unten = n(tabelle.at(i).fuelldruck, 1);
            const qsizetype breite = qMax(oben.size(), unten.size()) + 1;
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
