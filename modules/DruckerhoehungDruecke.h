#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "modules/DruckerhoehungEingabe.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

// The stored pressures: the cut-out is proposed from the cut-in and the control until typed by hand.
struct t_DruckerhoehungDruckWerte {
    double minVersorgungsdruck = 0.0;
    double maxVersorgungsdruck = 0.0;
    int maxFoerderhoehe = 0;
    double einschaltdruck = 0.0;
    TVorschlagswert ausschaltdruck;
};

// The pressures of a booster station in bar gauge: the water mains' minimum (flow) and maximum (static)
// pressure, the station's cut-in and cut-out pressure, and the pumps' maximum head in mWS (10 mWS count
// as 1 bar). The cut-in stays at least 1 bar above the mains' minimum; the cut-out follows the control
// of the station (objEingabe): speed-controlled 0.2 to 0.8 bar above the cut-in, cascade at least 0.5 bar
// above it, and never above the mains' maximum plus the pumps' head.
class TDruckerhoehungDruecke : public TEingabeklasse<TDruckerhoehungDruecke, t_DruckerhoehungDruckWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlDruckerhoehung::druecke;
    static const Eingabewerte& eingabewerte();

    // objEingabe: the station of the same part, not owned, may be nullptr. From the template
    // (ersterAufruf) the values pass through the setters, from a stored project they stand as stored.
    TDruckerhoehungDruecke(TQuiranTools* toolsObject, double minVersorgungsdruck, double maxVersorgungsdruck,
                           int maxFoerderhoehe, double einschaltdruck, double ausschaltdruck,
                           bool manualAusschaltdruck, bool ersterAufruf, TDruckerhoehungEingabe* objEingabe);
    // Reads the element "druecke" inside the part's content; missing values read as 0.
    static std::unique_ptr<TDruckerhoehungDruecke>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            TDruckerhoehungEingabe* objEingabe, t_enumProgrammteil einsatzbereich = DRUCKERHOEHUNG);

    double getMinVersorgungsdruck() const { return minVersorgungsdruck; }
    double getMaxVersorgungsdruck() const { return maxVersorgungsdruck; }
    int getMaxFoerderhoehe() const { return maxFoerderhoehe; }
    double getEinschaltdruck() const { return einschaltdruck; }
    double getAusschaltdruck() const { return ausschaltdruck; }
    // The cut-out differs from the default of the current control.
    bool isManualAusschaltdruck() const { return ausschaltdruck.manuell; }
    // The default cut-out for a control: cut-in + 0.5 bar speed-controlled, cut-in + 2 bar in cascade.
    double standardAusschaltdruck(t_enumDruckerhoehungPumpenregelung regelung) const;
    // The response pressure of the pressure-side vessel's safety valve: 90 % of the mains' maximum plus
    // the pumps' head.
    double ansprechdruckDruckseite() const;
    // The highest cut-out: what the pumps reach (the mains' maximum plus the head), and never above the
    // pressure-side valve; never below the lowest cut-out the value allows.
    double maxAusschaltdruck() const;

    // The maximum and the cut-in are checked again against a changed minimum; every pressure that moves
    // is told.
    t_DialogueForPermission setMinVersorgungsdruck(double value);
    // A lower maximum or head that brings the highest cut-out below the cut-out lowers it; a cut-out
    // typed by hand is told with the valve's rule and its new figure.
    t_DialogueForPermission setMaxVersorgungsdruck(double value);
    t_DialogueForPermission setMaxFoerderhoehe(int value);
    // A changed cut-in sets the cut-out again: a cut-out entered by hand is only raised to the default,
    // else it takes the default.
    t_DialogueForPermission setEinschaltdruck(double value);
    // internCalculate: raised to the current control's default without a message; otherwise checked
    // against the control's band around the cut-in, with a message on a correction.
    t_DialogueForPermission setAusschaltdruck(double value, bool internCalculate);
    // The station's control changed from alt: a cut-out at alt's default takes the new default.
    void folgeRegelung(t_enumDruckerhoehungPumpenregelung alt);

    // The picture of the four pressures as stacked level bars.
    struct t_Druckwert {
        double wert = 0.0;
        QColor farbe;
        t_LocalizedString text;
    };
    // The bars from the bottom: the lowest value, then the steps to the next higher ones, each labelled
    // with its upper value.
    QList<t_Druckwert> bildBalken() const;
    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

private:
    // The cut-out is lowered to maxAusschaltdruck when it stands above it.
    void pruefeAusschaltdruckUnterGrenze();
    // Watches the pressures typed by hand other than eigener (the element being set), which the rules
    // between them may move.
    TWertwaechter beobachteFolgen(QLatin1String eigener) const;
    // setAusschaltdruck; folge: the cut-out typed before is checked again against a lowered valve, and a
    // move onto the valve's limit is told as such.
    t_DialogueForPermission setzeAusschaltdruck(double value, bool internCalculate, bool folge);

    t_enumDruckerhoehungPumpenregelung regelung() const;
    // value clamped into unten .. oben with the message that names the rule it broke (regelUnten or
    // regelOben, as "pE ≥ PminV + 1,0") and that limit in bar, or in einheit with dezimalen decimals; D
    // where it lay inside.
    struct t_Grenzregeln {
        QString unten;
        QString oben;
        t_LocalizedString einheit;
        quint8 dezimalen = 1;
    };
    t_DialogueForPermission begrenzt(double& value, double unten, double oben,
                                     const t_DialogueForPermission& D, const t_Grenzregeln& regeln) const;

    TDruckerhoehungEingabe* objEingabe = nullptr;
};
