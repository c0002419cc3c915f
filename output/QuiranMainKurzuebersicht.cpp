#include "output/QuiranMainKurzuebersicht.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"

#include <memory>

TMainKurzuebersicht::TMainKurzuebersicht(TQuiranTools* toolsObject, t_enumProgrammteil programmteil,
                                         TAusdruckQuelle* quelle)
    : programmteil(programmteil) {
    addObj(toolsObject);
    arrTabelle.clear();
    if (!tools)
        return;
    locale = ausgabeLocale(tools);
    std::unique_ptr<TAusdruckQuelle> eigene;
    if (!quelle) {
        eigene = std::make_unique<TAusdruckTeilQuelle>(tools);
        quelle = eigene.get();
    }
    switch (programmteil) {
    case HEIZUNGSANLAGE:
        if (const auto r = quelle->heizungsanlage())
            erstelleHeizungsanlage(*r);
        break;
    case KALTWASSERNETZ:
        if (const auto r = quelle->kaltwassernetz())
            erstelleKaltwassernetz(*r);
        break;
    case ERDWAERMEQUELLE:
        if (const auto r = quelle->erdwaermequelle())
            erstelleErdwaermequelle(*r);
        break;
    case NUR_ENTGASUNG:
        if (const auto r = quelle->nurEntgasung())
            erstelleNurEntgasung(*r);
        break;
    case SOLARANLAGE:
        if (const auto r = quelle->solaranlage())
            erstelleSolaranlage(*r);
        break;
    case SYSTEMKREIS:
        if (const auto r = quelle->systemkreis())
            erstelleSystemkreis(*r);
        break;
    case DRUCKERHOEHUNG:
        if (const auto r = quelle->druckerhoehung())
            erstelleDruckerhoehung(*r);
        break;
    case WAERMEUEBERTRAGER:
        if (const auto r = quelle->waermeuebertrager())
            erstelleWaermeuebertrager(*r);
        break;
    case WASSERERWAERMER:
        if (const auto r = quelle->wassererwaermer())
            erstelleWassererwaermer(*r);
        break;
    case AUSWAHL:
    case SCHNELLAUSLEGUNG:
    case PROJEKTVERWALTUNG:
        break;
    }
}

TMainKurzuebersicht::~TMainKurzuebersicht() {
    arrTabelle.clear();
}

QString TMainKurzuebersicht::n(double x, int stellen) const {
    return zahlAnzeige(x, stellen, locale);
}

QString TMainKurzuebersicht::t(int id, const char* vorgabe) const {
    return getLocalizedString(id, QString::fromUtf8(vorgabe));
}

// ---- Rows -----------------------------------------------------------------------------------------

QStringList TMainKurzuebersicht::brecheTextUm(const QString& text, int maxLaenge) {
    QStringList res;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        if (!zeile.isEmpty())
            zeile += QLatin1Char(' ');
        if (zeile.size() + wort.size() > maxLaenge) {
            const QString fertig = zeile.trimmed();
            if (!fertig.isEmpty())
                res.append(fertig);
            zeile.clear();
        }
        zeile += wort;
    }
    if (res.isEmpty() || !zeile.trimmed().isEmpty())
        res.append(zeile);
    return res;
}

void TMainKurzuebersicht::fuegeZeileHinzu(const QString& label, const QString& wert, const QString& einheit,
                                          const QString& symbol, bool ueberschrift) {
    const QStringList teile = brecheTextUm(wert, WERT_MAX);
    arrTabelle.append({label, symbol, teile.value(0), einheit, ueberschrift});
    for (qsizetype i = 1; i < teile.size(); ++i)
        arrTabelle.append({QString(), QString(), teile.at(i), QString(), ueberschrift});
}

void TMainKurzuebersicht::fuegeLeerzeileHinzu() {
    arrTabelle.append(t_KurzuebersichtElement{});
}

void TMainKurzuebersicht::fuegeErzeugerHinzu(const QString& gruppe, const t_ArrAusgabeErzeugerdaten& erzeuger,
                                             const t_AusgabeErzeugerdaten& gesamt) {
    const auto block = [&](const QString& kopf, const t_AusgabeErzeugerdaten& e, bool mitTyp) {
        fuegeZeileHinzu(gruppe, kopf, QString(), QString(), true);
        if (mitTyp)
            fuegeZeileHinzu(EINRUECKUNG + t(1774, "Type"), e.typ, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1448, "Output"), n(e.leistung, 0), t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(e.inhalt, 0), t(615, "Litre"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(740, "Expansion pipe"), QString(), QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3148, "L <= 10m"), e.adlKlein, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3099, "10 < L <= 30m"), e.adlGross, QString(),
                        QString());
        fuegeLeerzeileHinzu();
    };
    for (int i = 0; i < erzeuger.size(); ++i)
        block(QString::number(i + 1), erzeuger.at(i), true);
    block(t(954, "Total"), gesamt, false);
}

void TMainKurzuebersicht::fuegeWaermepumpenHinzu(const QString& gruppe, const TArrAusgabeWaermepumpen& pumpen,
                                                 const TRecAusgabeWaermepumpen& gesamt) {
    const auto block = [&](const QString& kopf, const TRecAusgabeWaermepumpen& p, bool mitTyp) {
        fuegeZeileHinzu(gruppe, kopf, QString(), QString(), true);
        if (mitTyp)
            fuegeZeileHinzu(EINRUECKUNG + t(1774, "Type"), p.typ, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1448, "Output"), n(p.leistung, 1), t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(3356, "Verdampferleistung"), n(p.verdampferleistung, 1),
                        t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(p.inhalt, 0), t(615, "Litre"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(740, "Expansion pipe"), QString(), QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3148, "L <= 10m"), p.adlKlein, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + t(3099, "10 < L <= 30m"), p.adlGross, QString(),
                        QString());
        fuegeLeerzeileHinzu();
    };
    for (int i = 0; i < pumpen.size(); ++i)
        block(QString::number(i + 1), pumpen.at(i), true);
    block(t(954, "Total"), gesamt, false);
}

void TMainKurzuebersicht::fuegeSystemeHinzu(const QString& gruppe, const t_ArrAusgabeSystemdaten& systeme,
                                            const t_AusgabeSystemdaten& gesamt) {
    const auto block = [&](const QString& kopf, const t_AusgabeSystemdaten& s, bool mitTyp) {
        fuegeZeileHinzu(gruppe, kopf, QString(), QString(), true);
        if (mitTyp)
            fuegeZeileHinzu(EINRUECKUNG + t(492, "Type of heating surface"), s.typ, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(246, "Anteil"), n(s.anteil, 0), t(2846, "%"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(607, "Leistung"), n(s.leistung, 0), t(2304, "kW"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1449, "Inhalt"), n(s.inhalt, 0), t(615, "Litre"), QString());
        fuegeLeerzeileHinzu();
    };
    for (int i = 0; i < systeme.size(); ++i)
        block(QString::number(i + 1), systeme.at(i), true);
    block(t(954, "Total"), gesamt, false);
}

void TMainKurzuebersicht::fuegeGewinnsystemeHinzu(const QString& gruppe,
                                                  const TArrAusgabeGewinnsystem& systeme,
                                                  const TRecAusgabeGewinnsystem& gesamt) {
    const auto block = [&](const QString& kopf, const TRecAusgabeGewinnsystem& s, bool mitTyp) {
        fuegeZeileHinzu(gruppe, kopf, QString(), QString(), true);
        if (mitTyp)
            fuegeZeileHinzu(EINRUECKUNG + t(1774, "Type"), s.typ, QString(), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(3359, "Rohrlänge"), n(s.rohrlaenge, 0), t(2777, "m"), QString());
        fuegeZeileHinzu(EINRUECKUNG + t(1409, "Water content"), n(s.inhalt, 0), t(615, "Litre"), QString());
        fuegeLeerzeileHinzu();
    };
    for (int i = 0; i < systeme.size(); ++i)
        block(QString::number(i + 1), systeme.at(i), true);
    block(t(954, "Total"), gesamt, false);
}

void TMainKurzuebersicht::fuegeWasservorlageHinzu(const t_Wasservorlage& w) {
    const QString prozent = t(2846, "%");
    const QString liter = t(615, "Liter");
    const QString oder = t(789, "oder");
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(877, "Selected water reserve"), n(w.gewProzent, 1), prozent, t(3188, "Vv"));
    fuegeZeileHinzu(EINRUECKUNG + oder, n(w.gewLiter, 0), liter, QString());
    if (w.nurGewaehlte)
        return;
    fuegeZeileHinzu(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter"), QString(), QString(), QString());
    fuegeZeileHinzu(EINRUECKUNG + t(878, "Real water reserve"), n(w.effProzent, 1), prozent, QString());
    fuegeZeileHinzu(EINRUECKUNG + EINRUECKUNG + oder, n(w.effLiter, 0), liter, QString());
}

// The rows a cooling circuit and a ground heat source share, from flow temperature to the
// vessel's size; R is either part's result, which name these values alike.
template <class R> void TMainKurzuebersicht::fuegeKaeltekreisHinzu(const R& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0), grad, t(847, "tv"));
    fuegeZeileHinzu(t(898, "Return flow temperature"), n(r.ruecklauftemperatur, 0), grad, t(844, "tr"));
    fuegeZeileHinzu(t(782, "Minimum system temperature"), n(r.minTemp, 0), grad, t(846, "tsmin"));
    fuegeZeileHinzu(t(841, "Maximum system temperature"), n(r.maxTemp, 0), grad, t(845, "tsmax"));
    fuegeZeileHinzu(t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(1334, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(1507, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(648, "Min. supply pressure for circulation pump"), n(r.zulaufdruck, 1), bar,
                    t(804, "pz"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(2968, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), bar, t(2966, "pe"));
    fuegeZeileHinzu(t(221, "Requirements regarding functioning"), r.anforderungenStr, QString(), QString());
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
    fuegeLeerzeileHinzu();
}

void TMainKurzuebersicht::fuegeErstenFuelldruckHinzu(const t_arrFuelldruck& tabelle) {
    if (!tabelle.isEmpty())
        fuegeZeileHinzu(t(3067, "Fülldruck"), n(tabelle.constFirst().fuelldruck, 1), t(291, "bar(ü)"),
                        QString());
}

// ---- Parts ----------------------------------------------------------------------------------------

void TMainKurzuebersicht::erstelleHeizungsanlage(const t_Ausgabe_Heizungsanlage& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString litre = t(615, "Litre");
    fuegeErzeugerHinzu(t(1475, "Heat generator"), r.erzeugerDaten, r.erzeugerGesamt);
    fuegeZeileHinzu(t(275, "Auslegen nach"), r.strBerechnungsart, QString(), QString());
    fuegeZeileHinzu(t(1503, "Flow temperature"), n(r.vorlauftemperatur, 0), grad, t(847, "tv"));
    fuegeZeileHinzu(t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0), grad, t(844, "tr"));
    fuegeZeileHinzu(t(1338, "Expansion"), n(r.ausdehnungskoeffizient, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(1334, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(837, "Setpoint safety temperature limiter (-controller)"), n(r.stb, 0), grad,
                    t(2883, "tSTB"));
    fuegeZeileHinzu(t(948, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(2968, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), bar, t(2966, "pe"));
    // A limiter that the solution does not need has no setting to show.
    const auto begrenzer = [&](const QString& label, double einstellung) {
        if (istGleich(einstellung, 0.0, QUIRAN_EPS))
            fuegeZeileHinzu(label, OHNE_EINSTELLUNG, QString(), QString());
        else
            fuegeZeileHinzu(label, n(einstellung, 1), bar, QString());
    };
    begrenzer(t(781, "Setpoint value minimum pressure limiter"), r.druckbegrenzerMin);
    begrenzer(t(835, "Setpoint safety pressure limiter"), r.druckbegrenzerMax);
    fuegeZeileHinzu(t(221, "Requirements regarding functioning"), r.anforderungenStr, QString(), QString());
    fuegeZeileHinzu(t(786, "Water make-up supply pressure"), n(r.nachspeisedruck, 1), bar, t(797, "pn"));
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
    fuegeLeerzeileHinzu();
    fuegeSystemeHinzu(t(3085, "Verbraucher"), r.systemDaten, r.systemGesamt);
    fuegeZeileHinzu(t(865, "Content of the long distance pipelines"), n(r.fernleitung, 0), litre, QString());
    fuegeZeileHinzu(t(874, "Content of other equipment"), n(r.sonstiges, 0), litre, QString());
    fuegeZeileHinzu(t(876, "System/circuit content"), n(r.anlageninhalt, 0), litre, QString());
    fuegeZeileHinzu(t(879, "Content heat generator Vk"), n(r.erzeugerGesamt.inhalt, 0), litre, QString());
    fuegeZeileHinzu(t(1520, "Buffer tank"), n(r.pufferspeicher, 0), litre, QString());
    fuegeZeileHinzu(t(866, "Total system content Va"), n(r.gesamterInhalt, 0), litre, QString());
    fuegeLeerzeileHinzu();
    const QString dh = t(180, "°dH");
    fuegeZeileHinzu(t(765, "Härte des Füll- bzw. Ergänzungswassers"), n(r.haerteIST, 0), dh, t(547, "Ist"));
    fuegeZeileHinzu(QString(), n(r.haerteSOLL, 0), dh, t(934, "Soll"));
    fuegeWasservorlageHinzu({r.ds, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                             r.wasservorlageEff, r.wasservorlageInh});
    fuegeZeileHinzu(t(3067, "Fülldruck"), n(r.fuelldruck, 1), bar, QString());
}

void TMainKurzuebersicht::erstelleKaltwassernetz(const t_Ausgabe_Kaltwassernetz& r) {
    const QString liter = t(615, "Liter");
    fuegeErzeugerHinzu(t(565, "Cooling machine/Cooling tower no."), r.erzeugerDaten, r.erzeugerGesamt);
    fuegeKaeltekreisHinzu(r);
    fuegeZeileHinzu(t(1035, "Water contents"), QString(), QString(), QString(), true);
    fuegeZeileHinzu(t(589, "Fan coil/ Consumer"), n(r.kuehlregister, 0), liter, QString());
    fuegeZeileHinzu(t(894, "Pipe circuit"), n(r.rohrnetz, 0), liter, QString());
    fuegeZeileHinzu(t(1550, "Pipelines"), n(r.fernleitungen, 0), liter, QString());
    fuegeZeileHinzu(t(1520, "Buffer tank"), n(r.pufferspeicher, 0), liter, QString());
    fuegeZeileHinzu(t(1519, "Other"), n(r.sonstiges, 0), liter, QString());
    fuegeZeileHinzu(t(733, "System water content (incl. cooling machines)"), n(r.gesamtinhalt, 0), liter,
                    QString());
    fuegeZeileHinzu(t(741, "Expansion volume"), n(r.ausdehnungsvolumen, 0), liter, QString());
    fuegeWasservorlageHinzu(
        {r.ds, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
}

void TMainKurzuebersicht::erstelleErdwaermequelle(const TRecAusgabeErdwaermequelle& r) {
    const QString litre = t(615, "Litre");
    fuegeWaermepumpenHinzu(t(3358, "Wärmepumpen"), r.erzeugerDaten, r.erzeugerGesamt);
    fuegeKaeltekreisHinzu(r);
    fuegeGewinnsystemeHinzu(t(3360, "Gewinnungssysteme"), r.verbraucherDaten, r.verbraucherGesamt);
    fuegeZeileHinzu(t(937, "Other"), n(r.sonstiges, 0), litre, QString());
    fuegeZeileHinzu(t(233, "Installation contents"), n(r.anlageninhalt, 0), litre, QString(), true);
    fuegeZeileHinzu(t(3361, "Wärmepumpeninhalte"), n(r.erzeugerGesamt.inhalt, 0), litre, QString(), true);
    fuegeZeileHinzu(t(475, "Total content"), n(r.gesamtinhalt, 0), litre, QString(), true);
    fuegeWasservorlageHinzu(
        {false, r.wasservorlageGewP, r.wasservorlageGewL, r.wasservorlageEff, r.wasservorlageInh});
    fuegeErstenFuelldruckHinzu(r.fuelldrucktabelle);
}

void TMainKurzuebersicht::erstelleNurEntgasung(const t_Ausgabe_NurEntgasung& r) {
    const QString bar = t(291, "bar(ü)");
    fuegeZeileHinzu(t(767, "Content hot water-heating system"), n(r.inhalt, 0), t(615, "Liter"),
                    t(860, "Va"));
    fuegeZeileHinzu(t(1705, "Druckhaltesystem"), r.druckhaltesystem, QString(), QString());
    fuegeZeileHinzu(t(1707, "Minimum operating pressure"), n(r.mindestbetriebsdruck, 1), bar, t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.enddruck, 1), bar, t(2966, "pe"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(1710, "Anforderung:"), r.anforderungen, QString(), QString());
}

void TMainKurzuebersicht::erstelleSolaranlage(const t_Ausgabe_Solaranlage& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    const QString liter = t(615, "Liter");
    fuegeZeileHinzu(t(581, "Collector content"), n(r.kollektorinhalt, 0), liter, t(997, "Vk"));
    fuegeZeileHinzu(t(1644, "collector surface"), n(r.kollektorflaeche, 1), t(777, "m²"), t(728, "Ak"));
    fuegeZeileHinzu(t(893, "Content of pipelines"), n(r.rohrleitung, 0), liter, t(872, "Vr"));
    fuegeZeileHinzu(t(883, "Content of the heat exchanger or buffer tank"),
                    n(r.waermeuebertragerUndPuffer, 0), liter, t(880, "Vwt"));
    fuegeZeileHinzu(t(233, "Installation contents"), n(r.anlagevolumen, 0), liter, t(860, "Va"));
    fuegeZeileHinzu(t(950, "Max. collector temp. at system standstill"), n(r.stillstand, 0), grad, QString());
    fuegeZeileHinzu(t(782, "Minimum system temperature"), n(r.minTemp, 0), grad, t(846, "tsmin"));
    fuegeZeileHinzu(t(463, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(1628, "Expansion"), n(r.ausdehnungsfaktor, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(1635, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(864, "Evaporation temperature"), n(r.verdampfungstemp, 0), grad, t(840, "td"));
    fuegeZeileHinzu(t(1636, "Evaporation pressure"), n(r.verdampfungsdruck, 1), bar, t(792, "pd"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(2968, "po"));
    fuegeZeileHinzu(t(243, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(231, "Installation end pressure"), n(r.enddruck, 1), bar, t(793, "pe"));
    fuegeZeileHinzu(t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), bar,
                    t(795, "pF"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesser, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.hoehe, 0), mm, QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(QString(), r.verdampfungsart, QString(), QString());
}

void TMainKurzuebersicht::erstelleSystemkreis(const t_Ausgabe_Systemkreis& r) {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(1306, "Output"), n(r.leistung, 0), t(2304, "kW"), t(805, "Q"));
    fuegeZeileHinzu(t(1350, "Water content"), n(r.inhalt, 0), t(615, "Liter"), t(860, "Va"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(1395, "Flow temperature"), n(r.vorlauftemperatur, 0), grad, t(847, "tv"));
    fuegeZeileHinzu(t(1396, "Return temperature"), n(r.ruecklauftemperatur, 0), grad, t(844, "tr"));
    fuegeZeileHinzu(t(739, "Expansion coefficient"), n(r.ausdehnungskoeffizient, 1), prozent, t(785, "n"));
    fuegeZeileHinzu(t(463, "Antifreeze"), n(r.frostschutz, 1), prozent, QString());
    fuegeZeileHinzu(t(838, "Setpoint safety thermostat"), n(r.stw, 1), grad, QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(948, "Static pressure"), n(r.statischerDruck, 1), bar, t(801, "pst"));
    fuegeZeileHinzu(t(869, "Minimum operation-/precharge pressure"), n(r.mindestbetriebsdruck, 1), bar,
                    t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(1359, "Maximum system pressure"), n(r.anlagenenddruck, 1), bar, t(793, "pe"));
    fuegeZeileHinzu(t(759, "System filling pressure (10°C filling temp.)"), n(r.fuelldruck, 1), bar,
                    t(795, "pF"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
    fuegeWasservorlageHinzu({false, r.wasservorlageGew.Prozent, r.wasservorlageGew.Tatsaechlich,
                             r.wasservorlageEff, r.wasservorlageInh});
}

void TMainKurzuebersicht::erstelleDruckerhoehung(const t_Ausgabe_Druckerhoehung& r) {
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(803, "Pump number (incl. stand by pump)"), QString::number(r.pumpenanzahl), QString(),
                    QString());
    fuegeZeileHinzu(t(636, "Maximum volume flow of PBS"), n(r.foerderhoehe, 1), t(2307, "m³/h"),
                    t(868, "Vmax"));
    // Switchings per hour; the text of the heat exchanger's arrangement is another.
    fuegeZeileHinzu(t(9600, "Schalthäufigkeit"), QString::number(r.schaltungen), t(726, "1/h"), t(832, "s"));
    fuegeZeileHinzu(t(1608, "Pump operation"), r.pumpenbetrieb, QString(), QString());
    fuegeZeileHinzu(t(237, "Connector pipe nominal diameter"), r.anschluss, QString(), QString());
    fuegeZeileHinzu(t(1054, "Supply pipe as direct connection"), r.dreckwasser, QString(), QString());
    fuegeZeileHinzu(t(302, "Calculation according to"), r.berechnung, QString(), QString());
    fuegeZeileHinzu(t(312, "Buffer volume"), n(r.volumenvorgabe, 1), t(615, "Liter"), t(873, "Vs"));
    fuegeZeileHinzu(t(650, "Min. pressure water mains"), n(r.versorgungsdruck, 1), bar, t(783, "PminV"));
    fuegeZeileHinzu(t(633, "Max. pressure water mains"), n(r.ruhedruck, 1), bar, t(780, "PmaxV"));
    fuegeZeileHinzu(t(779, "Maximum pump head PBSs"), QString::number(r.maxFoerderhoehe), t(784, "mWS"),
                    QString());
    fuegeZeileHinzu(t(404, "Cut-in pressure"), n(r.einschaltdruck, 1), bar, t(794, "pE"));
    fuegeZeileHinzu(t(282, "Pumps cut off pressure"), n(r.ausschaltdruck, 1), bar, t(791, "pA"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
}

void TMainKurzuebersicht::erstelleWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r) {
    const QString grad = t(743, "°C");
    const QString soll = t(934, "SOLL");
    const QString ist = t(547, "IST");
    fuegeZeileHinzu(t(910, "Schaltung"), r.schaltung, QString(), QString());
    fuegeZeileHinzu(t(607, "Leistung"), n(r.leistungIst, 1), t(2304, "kW"), QString());
    fuegeLeerzeileHinzu();
    struct t_Seite {
        int ueberschrift;
        const char* vorgabe;
        QString medium;
        double konzentration, volumenstrom, eintritt, austritt, druckverlust, waermekap, dichte, waermeleit,
            viskositaet;
    };
    const t_Seite seiten[] = {
        {813, "primäre Seite", r.priMedium, r.priKonzentration, r.priVolumenstrom, r.priEintritt,
         r.priAustritt, r.priDruckverlustIst, r.priSpezWaermekap, r.priDichte, r.priWaermeleit,
         r.priViskositaet},
        {919, "sekundäre Seite", r.sekMedium, r.sekKonzentration, r.sekVolumenstrom, r.sekEintritt,
         r.sekAustritt, r.sekDruckverlustIst, r.sekSpezWaermekap, r.sekDichte, r.sekWaermeleit,
         r.sekViskositaet},
    };
    for (const t_Seite& s : seiten) {
        fuegeZeileHinzu(getLocalizedString(s.ueberschrift, QString::fromUtf8(s.vorgabe)), QString(),
                        QString(), QString(), true);
        fuegeZeileHinzu(t(638, "Medium"), s.medium, QString(), QString());
        fuegeZeileHinzu(t(588, "Konzentration"), n(s.konzentration * 100.0, 0), t(2846, "%"), QString());
        fuegeZeileHinzu(t(1606, "Volumenstrom"), n(s.volumenstrom, 1), t(2307, "m³/h"), QString());
        fuegeZeileHinzu(t(407, "Eintritt"), n(s.eintritt, 1), grad, soll);
        fuegeZeileHinzu(t(286, "Austritt"), n(s.austritt, 1), grad, soll);
        fuegeZeileHinzu(t(383, "Druckverlust"), n(s.druckverlust, 2), t(769, "kPa"), ist);
        fuegeZeileHinzu(t(836, "Spezifische Wärmekapazität"), n(s.waermekap, 0), t(751, "J/kg*K"), QString());
        fuegeZeileHinzu(t(1737, "Dichte"), n(s.dichte, 1), t(749, "kg/m³"), QString());
        fuegeZeileHinzu(t(882, "Wärmeleitfähigkeit"), n(s.waermeleit, 2), t(753, "kJ/m*K*h"), QString());
        fuegeZeileHinzu(t(995, "Viskosität"), n(s.viskositaet, 2), t(752, "mPa*s"), QString());
        fuegeLeerzeileHinzu();
    }
    fuegeZeileHinzu(t(744, "Delta tm ln"), n(r.deltaTmLn, 1), t(768, "K"), QString());
    fuegeZeileHinzu(t(771, "K-Wert"), n(r.kWert, 2), t(750, "W/m²*K"), QString());
    fuegeZeileHinzu(t(3279, "Wärmeübertrag.-fläche"), n(r.waermeflaecheIst, 2), t(777, "m²"), ist);
    fuegeZeileHinzu(t(3280, "Plattenanzahl"), n(r.plattenzahl, 0), t(2319, "Stück"), QString());
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(778, "Material"), QString(), QString(), QString(), true);
    fuegeZeileHinzu(t(2235, "Platten"), r.matPlatten, QString(), QString());
    fuegeZeileHinzu(t(776, "Lot"), r.matLot, QString(), QString());
    fuegeZeileHinzu(t(734, "Anschlüsse"), r.matAnschluesse, QString(), QString());
}

void TMainKurzuebersicht::erstelleWassererwaermer(const t_Ausgabe_Wassererwaermer& r) {
    const QString grad = t(743, "°C");
    const QString bar = t(291, "bar(ü)");
    const QString mm = t(2309, "mm");
    fuegeZeileHinzu(t(496, "Heat capacity"), n(r.leistung, 0), t(2304, "kW"), t(806, "Qsp"));
    fuegeZeileHinzu(t(767, "Content hot water-heating system"), n(r.volumen, 0), t(615, "Liter"),
                    t(875, "Vsp"));
    fuegeZeileHinzu(t(632, "Max. water temperature buffer"), n(r.maxTemperatur, 0), grad, t(848, "tww"));
    fuegeZeileHinzu(t(647, "min. water temperature in buffer tank"), n(r.minTemperatur, 0), grad,
                    t(843, "tkw"));
    fuegeZeileHinzu(t(1338, "Expansion"), n(r.ausdehnungsfaktor, 1), t(2846, "%"), t(785, "n"));
    fuegeZeileHinzu(t(831, "Pressure at rest (e.g. after the pressure reducer)"), n(r.ruhedruck, 1), bar,
                    t(790, "pa"));
    fuegeZeileHinzu(t(623, "DEV - W precharge pressure"), n(r.vordruck, 1), bar, t(798, "po"));
    fuegeZeileHinzu(t(242, "Safety valve opening pressure"), n(r.ansprechdruckSV, 1), bar, t(802, "psv"));
    fuegeZeileHinzu(t(942, "Peak flow"), n(r.spitzenvolumenstrom, 1), t(2307, "m³/h"), t(873, "Vs"));
    fuegeLeerzeileHinzu();
    fuegeZeileHinzu(t(747, "Maximum vessel diameter"), n(r.durchmesserMax, 0), mm, QString());
    fuegeZeileHinzu(t(764, "Maximum vessel height"), n(r.aufstellhoeheMax, 0), mm, QString());
}
