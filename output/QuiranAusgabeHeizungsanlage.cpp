// The heating plant's data section of the text report, its rows of the short overview, its result
// on the output page, the sizing its offer record names and its DXF drawing.

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class THeizungsanlageText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeHeizungsanlage(const t_Ausgabe_Heizungsanlage& r);
};

class THeizungsanlageUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleHeizungsanlage(const t_Ausgabe_Heizungsanlage& r);
};

void THeizungsanlageText::schreibeHeizungsanlage(const t_Ausgabe_Heizungsanlage& r) {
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

void THeizungsanlageUebersicht::erstelleHeizungsanlage(const t_Ausgabe_Heizungsanlage& r) {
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

} // namespace

void textausgabeHeizungsanlage(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.heizungsanlage())
        THeizungsanlageText(bericht).schreibeHeizungsanlage(*r);
}

void kurzuebersichtHeizungsanlage(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.heizungsanlage())
        THeizungsanlageUebersicht(uebersicht).erstelleHeizungsanlage(*r);
}

bool ergebnisHeizungsanlage(TQuiranTools& tools) {
    TAusdehnungBerechnung* m = tools.getHeizungsanlage();
    if (!m)
        return false;
    m->berechneLoesung(true, false);
    TAusdehnungAuslegung* auslegung = m->getHeizungAuslegung(-1);
    if (!auslegung)
        return false;
    bool mussNeuBerechnen = false;
    bool erlaubnis = false;
    auslegung->showDSBereich(mussNeuBerechnen, erlaubnis, false);
    return auslegung->isErgebnisVorhanden();
}

const TAusdehnungAuslegung* angebotsauslegungHeizungsanlage(TQuiranTools& tools) {
    return tools.getHeizungsanlage()->getHeizungAuslegung(-1);
}

bool zeichneDXFHeizungsanlage(TQuiranTools& tools, const QString& datei, bool mitLegende) {
    TAusdehnungBerechnung* heizung = tools.getHeizungsanlage();
    return heizung && heizung->zeichneDXF(datei, mitLegende);
}
