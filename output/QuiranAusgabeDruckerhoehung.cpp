// The pressure boosting plant's data section of the text report and its rows of the short overview.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

namespace {

class TDruckerhoehungText : public TTextabschnitt {
public:
    using TTextabschnitt::TTextabschnitt;
    void schreibeDruckerhoehung(const t_Ausgabe_Druckerhoehung& r);
};

class TDruckerhoehungUebersicht : public TKurzuebersichtZeilen {
public:
    using TKurzuebersichtZeilen::TKurzuebersichtZeilen;
    void erstelleDruckerhoehung(const t_Ausgabe_Druckerhoehung& r);
};

void TDruckerhoehungText::schreibeDruckerhoehung(const t_Ausgabe_Druckerhoehung& r) {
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

void TDruckerhoehungUebersicht::erstelleDruckerhoehung(const t_Ausgabe_Druckerhoehung& r) {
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

} // namespace

void textausgabeDruckerhoehung(TQuiranTextausgabe& bericht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.druckerhoehung())
        TDruckerhoehungText(bericht).schreibeDruckerhoehung(*r);
}

void kurzuebersichtDruckerhoehung(TMainKurzuebersicht& uebersicht, TAusdruckQuelle& quelle) {
    if (const auto r = quelle.druckerhoehung())
        TDruckerhoehungUebersicht(uebersicht).erstelleDruckerhoehung(*r);
}
