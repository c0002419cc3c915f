// The data sections of the text report, one per program part, and the tables they share: generators,
// heat pumps, heating surfaces, water reserve, station note and filling pressures. Every section writes
// its title, collects its rows and writes them in one pass; tables enter the rows as label-only rows.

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

void TQuiranTextausgabe::schreibeDaten() {
    switch (programmteil) {
    case HEIZUNGSANLAGE:
        if (const auto r = quelle->heizungsanlage())
            schreibeHeizungsanlage(*r);
        break;
    case KALTWASSERNETZ:
        if (const auto r = quelle->kaltwassernetz())
            schreibeKaltwassernetz(*r);
        break;
    case WASSERERWAERMER:
        if (const auto r = quelle->wassererwaermer())
            schreibeWassererwaermer(*r);
        break;
    case SOLARANLAGE:
        if (const auto r = quelle->solaranlage())
            schreibeSolaranlage(*r);
        break;
    case SYSTEMKREIS:
        if (const auto r = quelle->systemkreis())
            schreibeSystemkreis(*r);
        break;
    case DRUCKERHOEHUNG:
        if (const auto r = quelle->druckerhoehung())
            schreibeDruckerhoehung(*r);
        break;
    case ERDWAERMEQUELLE:
        if (const auto r = quelle->erdwaermequelle())
            schreibeErdwaermequelle(*r);
        break;
    case NUR_ENTGASUNG:
        if (const auto r = quelle->nurEntgasung())
            schreibeNurEntgasung(*r);
        break;
    case WAERMEUEBERTRAGER:
        if (const auto r = quelle->waermeuebertrager())
            schreibeWaermeuebertrager(*r);
        break;
    case AUSWAHL:
    case SCHNELLAUSLEGUNG:
    case PROJEKTVERWALTUNG:
        break;
    }
}

// ---- Heating plant --------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeHeizungsanlage(const t_Ausgabe_Heizungsanlage& r) {
    schreibeAbschnitt(t(852, "Data of the heating system"));
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    schreibeErzeugertabelle(z, t(1475, "Heat generator"), r.erzeugerGesamt, r.erzeugerDaten);
    fuegeZeileHinzu(z, t(275, "Auslegen nach"), r.strBerechnungsart, QString());
    fuegeZeileHinzu(z, t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0, grad), t(847, "tv"));
    fuegeZeileHinzu(z, t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0, grad), t(844, "tr"));
    fuegeZeileHinzu(z, t(1338, "Expansion"), n(r.ausdehnungskoeffizient, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(1334, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(837, "Setpoint safety temperature limiter (-controller)"), n(r.stb, 0, grad),
                    QString());
    fuegeZeileHinzu(z, t(948, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(2968, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1, bar), t(2966, "pe"));
    // A limiter that the solution does not need has no setting to show.
    const auto begrenzer = [&](double einstellung) {
        return istGleich(einstellung, 0.0, QUIRAN_EPS) ? OHNE_EINSTELLUNG : n(einstellung, 1, bar);
    };
    fuegeZeileHinzu(z, t(781, "Setpoint value minimum pressure limiter"), begrenzer(r.druckbegrenzerMin),
                    QString());
    fuegeZeileHinzu(z, t(835, "Setpoint safety pressure limiter"), begrenzer(r.druckbegrenzerMax), QString());
    fuegeZeileHinzu(
        z, QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
        QString(), QString());
    fuegeZeileHinzu(z, t(786, "Water make-up supply pressure"), n(r.nachspeisedruck, 1, bar), t(797, "pn"));
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    fuegeZeileHinzu(z, QString(), QString(), QString());
    schreibeHeizflaechentabelle(z, r.systemDaten);
    fuegeZeileHinzu(z, t(865, "Content of the long distance pipelines"), n(r.fernleitung, 0), QString());
    fuegeZeileHinzu(z, t(874, "Content of other equipment"), n(r.sonstiges, 0), QString());
    fuegeZeileHinzu(z, t(876, "System/circuit content"), n(r.anlageninhalt, 0), QString());
    fuegeZeileHinzu(z, t(879, "Content heat generator Vk"), n(r.erzeugerGesamt.inhalt, 0), QString());
    fuegeZeileHinzu(z, t(1520, "Buffer tank"), n(r.pufferspeicher, 0), QString());
    fuegeZeileHinzu(z, t(866, "Total system content Va"), n(r.gesamterInhalt, 0), QString());
    fuegeZeileHinzu(z, QString(), QString(), QString());
    const QString dh = t(180, "°dH");
    fuegeZeileHinzu(z, t(765, "Härte des Füll- bzw. Ergänzungswassers"),
                    QStringLiteral("%1: %2").arg(t(547, "Ist"), n(r.haerteIST, 0, dh)), QString());
    fuegeZeileHinzu(z, QString(), QStringLiteral("%1: %2").arg(t(934, "Soll"), n(r.haerteSOLL, 0, dh)),
                    QString());
    schreibeWasservorlage(z, {r.ds, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                              r.wasservorlageEff, r.wasservorlageInh});
    if (r.ds)
        schreibeStationshinweis(z, r.dsFuelldruckP0, r.dsFuelldruckPAus);
    else
        schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

// ---- Shared tables --------------------------------------------------------------------------------

QString TQuiranTextausgabe::rohrzelle(const QString& klein, const QString& gross, int breite) {
    const QString links = zentriereUngeradeVorn(klein, breite / 2);
    const QString rechts = zentriereUngeradeVorn(gross, breite / 2);
    // The two sizes stay apart also where they fill the column; the table cuts what is too long.
    const qsizetype luecke = qMax<qsizetype>(1, breite - links.size() - rechts.size());
    return links + QString(luecke, QLatin1Char(' ')) + rechts;
}

QString TQuiranTextausgabe::tabellenzeile(const QStringList& zellen, const QList<int>& breiten) {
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

void TQuiranTextausgabe::schreibeErzeugertabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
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

void TQuiranTextausgabe::schreibeErzeugerzeilen(t_ArrQuiranTxtContent& zeilen,
                                                const QList<QStringList>& tabelle,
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

void TQuiranTextausgabe::schreibeWaermepumpentabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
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

void TQuiranTextausgabe::schreibeHeizflaechentabelle(t_ArrQuiranTxtContent& zeilen,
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

void TQuiranTextausgabe::schreibeWasservorlage(t_ArrQuiranTxtContent& zeilen,
                                               const t_Wasservorlage& w) const {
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

void TQuiranTextausgabe::schreibeStationshinweis(t_ArrQuiranTxtContent& zeilen, double erster,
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

void TQuiranTextausgabe::schreibeFuelldrucktabelle(t_ArrQuiranTxtContent& zeilen,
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

// ---- Chilled-water network ------------------------------------------------------------------------

// The rows a cooling circuit and a ground heat source share, from flow temperature to the vessel's
// size and a blank row; R is either part's result, which name these values alike.
template <class R> void TQuiranTextausgabe::schreibeKaeltekreis(t_ArrQuiranTxtContent& z, const R& r) const {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(z, t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0, grad), t(847, "tv"));
    fuegeZeileHinzu(z, t(898, "Return flow temperature"), n(r.ruecklauftemperatur, 0, grad), t(844, "tr"));
    fuegeZeileHinzu(z, t(782, "Minimum system temperature"), n(r.minTemp, 0, grad), t(846, "tsmin"));
    fuegeZeileHinzu(z, t(841, "Maximum system temperature"), n(r.maxTemp, 0, grad), t(845, "tsmax"));
    fuegeZeileHinzu(z, t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(1334, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(1507, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(648, "Min. supply pressure for circulation pump"), n(r.zulaufdruck, 1, bar),
                    t(804, "pz"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(2968, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1, bar), t(2966, "pe"));
    fuegeZeileHinzu(
        z, QStringLiteral("%1: %2").arg(t(221, "Requirements regarding functioning"), r.anforderungenStr),
        QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    fuegeZeileHinzu(z, QString(), QString(), QString());
}

void TQuiranTextausgabe::schreibeKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r) {
    schreibeAbschnitt(t(853, "Data of the chilled/cooling water system"));
    const QString liter = t(615, "Liter");
    t_ArrQuiranTxtContent z;
    schreibeErzeugertabelle(z, t(565, "Cooling machine/Cooling tower no."), r.erzeugerGesamt,
                            r.erzeugerDaten);
    schreibeKaeltekreis(z, r);
    fuegeZeileHinzu(z, t(1035, "Water contents"), QString(), QString());
    fuegeZeileHinzu(z, t(589, "Fan coil/ Consumer"), n(r.kuehlregister, 0, liter), QString());
    fuegeZeileHinzu(z, t(894, "Pipe circuit"), n(r.rohrnetz, 0, liter), QString());
    fuegeZeileHinzu(z, t(1550, "Pipelines"), n(r.fernleitungen, 0, liter), QString());
    fuegeZeileHinzu(z, t(1520, "Buffer tank"), n(r.pufferspeicher, 0, liter), QString());
    fuegeZeileHinzu(z, t(1519, "Other"), n(r.sonstiges, 0, liter), QString());
    fuegeZeileHinzu(z, t(733, "System water content (incl. cooling machines)"), n(r.gesamtinhalt, 0, liter),
                    QString());
    fuegeZeileHinzu(z, t(741, "Expansion volume"), n(r.ausdehnungsvolumen, 0, liter), QString());
    schreibeWasservorlage(
        z, {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    if (r.ds)
        schreibeStationshinweis(z, r.dsFuelldruck, r.anlagenenddruck);
    else
        schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

// ---- Water heater ---------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeWassererwaermer(const t_Ausgabe_Wassererwaermer& r) {
    schreibeAbschnitt(t(855, "Daten der Wassererwärmungsanlage"));
    const QString grad = t(743, "°C");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(496, "Heat capacity"), n(r.leistung, 0, t(2304, "kW")), t(806, "Qsp"));
    fuegeZeileHinzu(z, t(767, "Content hot water-heating system"), n(r.volumen, 0, t(615, "Liter")),
                    t(875, "Vsp"));
    fuegeZeileHinzu(z, t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0, grad), t(848, "tww"));
    fuegeZeileHinzu(z, t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0, grad),
                    t(843, "tkw"));
    fuegeZeileHinzu(z, t(1338, "Expansion"), n(r.ausdehnungsfaktor, 1, t(2846, "%")), t(785, "n"));
    fuegeZeileHinzu(z, t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1, bar),
                    t(790, "pa"));
    fuegeZeileHinzu(z, t(623, "DEV - W precharge pressure"), n(r.vordruck, 1, bar), t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1, t(2307, "m³/h")), t(873, "Vs"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    schreibeZeilen(z, false);
}

// ---- Solar plant ----------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeSolaranlage(const t_Ausgabe_Solaranlage& r) {
    schreibeAbschnitt(t(854, "Daten der Solaranlage"));
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString liter = t(615, "Liter");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(581, "Collector content"), n(r.kollektorinhalt, 0, liter), t(997, "Vk"));
    fuegeZeileHinzu(z, t(1644, "collector surface"), n(r.kollektorflaeche, 1, t(777, "m²")), t(728, "Ak"));
    fuegeZeileHinzu(z, t(893, "Content of pipelines"), n(r.rohrleitung, 0, liter), t(872, "Vr"));
    fuegeZeileHinzu(z, t(883, "Content of the heat exchanger or buffer tank"),
                    n(r.waermeuebertragerUndPuffer, 0, liter), t(880, "Vwt"));
    fuegeZeileHinzu(z, t(233, "Installation contents"), n(r.anlagevolumen, 0, liter), t(860, "Va"));
    fuegeZeileHinzu(z, t(950, "Max. collector temp. at system standstill"), n(r.stillstand, 0, grad),
                    QString());
    fuegeZeileHinzu(z, t(782, "Minimum system temperature"), n(r.minTemp, 0, grad), t(846, "tsmin"));
    fuegeZeileHinzu(z, t(463, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(1635, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(864, "Evaporation temperature"), n(r.verdampfungstemp, 0, grad), t(840, "td"));
    fuegeZeileHinzu(z, t(1636, "Evaporation pressure"), n(r.verdampfungsdruck, 1, bar), t(792, "pd"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(2968, "po"));
    fuegeZeileHinzu(z, t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(231, "Installation end pressure"), n(r.enddruck, 1, bar), t(793, "pe"));
    fuegeZeileHinzu(z, t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1, bar),
                    t(795, "pF"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesser, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.hoehe, 0, mm), QString());
    // Centred with the blank behind while the length is odd, as the article list centres.
    fuegeZeileHinzu(z, zentriere(r.verdampfungsart, lineLength), QString(), QString());
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

// ---- Separate system circuit ----------------------------------------------------------------------

void TQuiranTextausgabe::schreibeSystemkreis(const t_Ausgabe_Systemkreis& r) {
    schreibeAbschnitt(t(856, "Daten des getrennten Systemkreises"));
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(1306, "Output"), n(r.leistung, 0, t(2304, "kW")), t(805, "Q"));
    fuegeZeileHinzu(z, t(1350, "Water content"), n(r.inhalt, 0, t(615, "Liter")), t(860, "Va"));
    fuegeZeileHinzu(z, t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0, grad), t(847, "tv"));
    fuegeZeileHinzu(z, t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0, grad), t(844, "tr"));
    fuegeZeileHinzu(z, t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1, prozent), t(785, "n"));
    fuegeZeileHinzu(z, t(463, "Antifreeze"), n(r.frostschutz, 1, prozent), QString());
    fuegeZeileHinzu(z, t(838, "Setpoint safety thermostat"), n(r.stw, 1, grad), QString());
    fuegeZeileHinzu(z, t(948, "Static pressure"), n(r.statischerDruck, 1, bar), t(801, "pst"));
    fuegeZeileHinzu(z, t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1, bar), t(793, "pe"));
    fuegeZeileHinzu(z, t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1, bar),
                    t(795, "pF"));
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    schreibeWasservorlage(z, {false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                              r.wasservorlageEff, r.wasservorlageInh});
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

// ---- Pressure boosting ----------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeDruckerhoehung(const t_Ausgabe_Druckerhoehung& r) {
    schreibeAbschnitt(t(850, "Daten der Druckerhöhungsanlage"));
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(803, "Pump number (incl. stand by pump)"), QString::number(r.pumpenanzahl),
                    QString());
    fuegeZeileHinzu(z, t(636, "Maximum volume flow of PBS"), n(r.foerderhoehe, 1, t(2307, "m³/h")),
                    t(868, "Vmax"));
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    fuegeZeileHinzu(z, t(9600, "Schalthäufigkeit"),
                    QStringLiteral("%1 %2").arg(r.schaltungen).arg(t(726, "1/h")), t(832, "s"));
    fuegeZeileHinzu(z, t(1608, "Pump operation"), r.pumpenbetrieb, QString());
    fuegeZeileHinzu(z, t(237, "Connector pipe nominal diameter"), r.anschluss, QString());
    fuegeZeileHinzu(z, t(1054, "Supply pipe as direct connection"), r.dreckwasser, QString());
    fuegeZeileHinzu(z, t(302, "Calculation according to"), r.berechnung, QString());
    fuegeZeileHinzu(z, t(312, "Buffer volume"), n(r.volumenvorgabe, 1, t(615, "Liter")), t(873, "Vs"));
    fuegeZeileHinzu(z, t(650, "Min. pressure water mains"), n(r.versorgungsdruck, 1, bar), t(783, "PminV"));
    fuegeZeileHinzu(z, t(633, "Max. pressure water mains"), n(r.ruhedruck, 1, bar), t(780, "PmaxV"));
    fuegeZeileHinzu(z, t(779, "Maximum pump head PBSs"),
                    QStringLiteral("%1 %2").arg(r.maxFoerderhoehe).arg(t(784, "mWS")), QString());
    fuegeZeileHinzu(z, t(404, "Cut-in pressure"), n(r.einschaltdruck, 1, bar), t(794, "pE"));
    fuegeZeileHinzu(z, t(282, "Pumps cut off pressure"), n(r.ausschaltdruck, 1, bar), t(791, "pA"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0, mm), QString());
    fuegeZeileHinzu(z, t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0, mm), QString());
    schreibeZeilen(z, false);
}

// ---- Geothermal source ----------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeErdwaermequelle(const TRecAusgabeErdwaermequelle& r) {
    schreibeAbschnitt(t(3357, "Daten der Erdwärmequellenanlage"));
    t_ArrQuiranTxtContent z;
    schreibeWaermepumpentabelle(z, t(3358, "Wärmepumpen"), r.erzeugerGesamt, r.erzeugerDaten);
    schreibeKaeltekreis(z, r);
    schreibeWasservorlage(
        z, {false, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    schreibeFuelldrucktabelle(z, r.fuelldrucktabelle);
    schreibeZeilen(z, false);
}

// ---- Degassing only -------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeNurEntgasung(const t_Ausgabe_NurEntgasung& r) {
    schreibeAbschnitt(t(851, "Daten des zu entgasenden Systems"));
    const QString bar = t(291, "bar(ü)");
    t_ArrQuiranTxtContent z;
    fuegeZeileHinzu(z, t(767, "Content hot water-heating system"), n(r.inhalt, 0, t(615, "Liter")),
                    t(860, "Va"));
    fuegeZeileHinzu(z, t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString());
    fuegeZeileHinzu(z, t(1707, "Minimum operating pressure"), n(r.mindestbetriebsdruck, 1, bar),
                    t(798, "po"));
    fuegeZeileHinzu(z, t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1, bar), t(802, "psv"));
    fuegeZeileHinzu(z, t(1359, "Maximum system pressure"), n(r.enddruck, 1, bar), t(2966, "pe"));
    fuegeZeileHinzu(z, QString(), QString(), QString());
    fuegeZeileHinzu(z, t(1710, "Anforderung:"), r.anforderungen, QString());
    schreibeZeilen(z, false);
}

// ---- Heat exchanger -------------------------------------------------------------------------------

void TQuiranTextausgabe::schreibeWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r) {
    schreibeAbschnitt(t(849, "Technische Daten für brendalux Wärmeübertrager"));
    const auto mitEinheit = [](const QString& text, const QString& einheit) {
        return QStringLiteral("%1 (%2)").arg(text, einheit);
    };
    const auto eingerueckt = [](const QString& text, const QString& einheit) {
        return QStringLiteral("   %1 (%2)").arg(text, einheit);
    };
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    const QString grad = t(743, "°C");
    t_ArrQuiranTxtContent z;
    // The symbol column holds the primary side, the value column the secondary side.
    fuegeZeileHinzu(z, t(910, "Schaltung"), r.schaltung, QString());
    fuegeZeileHinzu(z, mitEinheit(t(607, "Leistung"), t(2304, "kW")), n(r.leistungIst, 1), QString());
    fuegeZeileHinzu(z, QString(), t(919, "sekundäre Seite"), t(813, "primäre Seite"));
    fuegeZeileHinzu(z, t(638, "Medium"), r.sekMedium, r.priMedium);
    fuegeZeileHinzu(z, mitEinheit(t(588, "Konzentration"), t(2846, "%")), n(100.0 * r.sekKonzentration, 0),
                    n(100.0 * r.priKonzentration, 0));
    fuegeZeileHinzu(z, mitEinheit(t(1606, "Volumenstrom"), t(2307, "m³/h")), n(r.sekVolumenstrom, 1),
                    n(r.priVolumenstrom, 1));
    fuegeZeileHinzu(z, t(407, "Eintritt"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(soll, grad), n(r.sekEintritt, 1), n(r.priEintritt, 1));
    fuegeZeileHinzu(z, t(286, "Austritt"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(soll, grad), n(r.sekAustritt, 1), n(r.priAustritt, 1));
    fuegeZeileHinzu(z, t(383, "Druckverlust"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(ist, t(769, "kPa")), n(r.sekDruckverlustIst, 2),
                    n(r.priDruckverlustIst, 2));
    fuegeZeileHinzu(z, mitEinheit(t(836, "Spezifische Wärmekapazität"), t(751, "J/kg*K")),
                    n(r.sekSpezWaermekap, 0), n(r.priSpezWaermekap, 0));
    fuegeZeileHinzu(z, mitEinheit(t(1737, "Dichte"), t(749, "kg/m³")), n(r.sekDichte, 1), n(r.priDichte, 1));
    fuegeZeileHinzu(z, mitEinheit(t(882, "Wärmeleitfähigkeit"), t(753, "kJ/m*K*h")), n(r.sekWaermeleit, 2),
                    n(r.priWaermeleit, 2));
    fuegeZeileHinzu(z, mitEinheit(t(995, "Viskosität"), t(752, "mPa*s")), n(r.sekViskositaet, 2),
                    n(r.priViskositaet, 2));
    fuegeZeileHinzu(z, mitEinheit(t(744, "Delta tm ln"), t(768, "K")), n(r.deltaTmLn, 1), QString());
    fuegeZeileHinzu(z, mitEinheit(t(771, "K-Wert"), t(750, "W/m²*K")), n(r.kWert, 2), QString());
    fuegeZeileHinzu(z, t(3279, "Wärmeübertrag.-fläche"), QString(), QString());
    fuegeZeileHinzu(z, eingerueckt(ist, t(777, "m²")), n(r.waermeflaecheIst, 2), QString());
    fuegeZeileHinzu(z, mitEinheit(t(3280, "Plattenanzahl"), t(2319, "Stück")), n(r.plattenzahl, 0),
                    QString());
    fuegeZeileHinzu(z, t(2235, "Platten"), r.matPlatten, QString());
    fuegeZeileHinzu(z, t(776, "Lot"), r.matLot, QString());
    fuegeZeileHinzu(z, t(734, "Anschlüsse"), r.matAnschluesse, QString());
    schreibeZeilen(z, true);
}
