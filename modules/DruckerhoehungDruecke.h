#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "modules/DruckerhoehungEingabe.h"
#include "modules/Wertregel.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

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
// above it. The pumps must reach the cut-out from the mains' minimum at zero flow (pA ≤ PminV + H / 10),
// and the cut-out, the final pressure of the pressure-side vessel, stays below that vessel's valve
// (0.9 × the mains' maximum plus the pumps' head) by the margin of every vessel (psv − 0.5 up to 5 bar,
// 0.9 × psv above). So that these always leave room for the cut-out, the head is at least what lifts both
// to the cut-in's least cut-out and at most what keeps the house below 17.6 bar, and the cut-in at most
// what the highest head leaves room for. A typed value is kept within the rules of the values it follows
// (mains' minimum, maximum, cut-in, head, cut-out in this order); those that follow it are moved, and each
// value of the user's that moves is told.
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
    // The highest cut-out: what the pumps reach from the mains' minimum at zero flow, and the highest final
    // pressure the pressure-side valve allows, whichever is lower.
    double maxAusschaltdruck() const;
    // The pressure-side valve as the rules write it ("0,9 × PmaxV + H / 10").
    static QString ansprechdruckText();
    // What keeps the pressure-side valve at or below psv where the other value stays: the highest mains
    // maximum on the page's 0.1 bar, and the highest head in whole metres. Either may break a rule of its
    // own (the caller checks); a head below 0 where no head keeps it.
    double maxVersorgungsdruckBisAnsprech(double psv) const;
    int foerderhoeheBisAnsprech(double psv) const;

    // Every setter keeps its value within its limits and the rules of the values it follows, and moves
    // those that follow it, telling each value of the user's that moved.
    t_DialogueForPermission setMinVersorgungsdruck(double value);
    t_DialogueForPermission setMaxVersorgungsdruck(double value);
    t_DialogueForPermission setMaxFoerderhoehe(int value);
    // A changed cut-in sets the cut-out again: a cut-out entered by hand is only raised to the proposal,
    // else it takes the proposal.
    t_DialogueForPermission setEinschaltdruck(double value);
    // internCalculate: raised to the current control's proposal, and kept within the rules without a
    // message; otherwise kept within the control's band and under the valve, with a message on a
    // correction.
    t_DialogueForPermission setAusschaltdruck(double value, bool internCalculate);
    // The station's control changed: a proposed cut-out takes the new one's proposal; one typed by hand
    // stays typed where the new band and the head allow. Each value of the user's that moved is told.
    t_DialogueForPermission folgeRegelung();

    // The rules between the pressures, each its limit and its text; where two bound a value on one side,
    // the one that binds.
    t_Wertregel maxVersorgungRegel() const; // PmaxV ≥ PminV
    t_Wertregel einschaltRegel() const;     // pE ≥ PminV + 1
    // pE ≤ the highest cut-out of the highest head less the least band
    t_Wertregel einschaltObenRegel() const;
    t_Wertregel foerderhoeheObenRegel() const; // H ≤ (17.6 − PmaxV) × 10
    // H ≥ (pE + least band − PminV) × 10, and the valve that allows the final pressure pE + least band
    t_Wertregel foerderhoeheUntenRegel() const;
    // H ≥ (pA − PminV) × 10, and the valve that allows the final pressure pA: what keeps the cut-out typed
    t_Wertregel foerderhoeheAusschaltRegel() const;
    t_Wertregel ausschaltUntenRegel() const; // pA ≥ pE + least band
    t_Wertregel ausschaltObenRegel() const;  // pA ≤ pE + greatest band (none in cascade)
    // pA ≤ PminV + H / 10, and pA ≤ the highest final pressure of the valve 0.9 × PmaxV + H / 10
    t_Wertregel ausschaltHoechstRegel() const;
    // The proposal a typed cut-out is raised to when the cut-in changes.
    t_Wertregel ausschaltStandardRegel() const;

    // For pressures read from a project file: those outside their limits are brought within them, then
    // those that break a rule between them are moved by it, each move told under bereich.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);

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
    // The values the rules bind, in the order they follow each other.
    enum class t_Folgewert { KEINER, MIN_VERSORGUNG, MAX_VERSORGUNG, EINSCHALT, FOERDERHOEHE, AUSSCHALT };
    static QLatin1String tagVon(t_Folgewert wert);
    // Moves every value but eigener (the one being set) that breaks a rule, in the order they follow each
    // other, and hands each move of a value of the user's to melde(tag, regel, vorher, nachher);
    // einschaltGeaendert: the cut-in changed, so that a typed cut-out is raised to its proposal. melde is
    // a plain callable, that nothing is built where nothing moves.
    template <class Melde> void halteRegeln(t_Folgewert eigener, bool einschaltGeaendert, const Melde& melde);
    // halteRegeln after eigener was set: the sentences of the values moved follow D.
    void meldeFolgen(t_DialogueForPermission& D, t_Folgewert eigener, bool einschaltGeaendert);
    // A cut-out within its rules; gebrochen: the rule that moved it, if one did.
    double ausschaltInRegeln(double value, std::optional<t_Wertregel>& gebrochen) const;
    // value kept on its side of regel's limit (at least it where mindestens, else at most); where it was
    // not, D becomes the refusal that names the rule and the limit with dezimalen decimals and einheit.
    void begrenzt(double& value, const t_Wertregel& regel, bool mindestens, t_DialogueForPermission& D,
                  quint8 dezimalen, const t_LocalizedString& einheit) const;

    t_enumDruckerhoehungPumpenregelung regelung() const;
    // The pressure-side valve with a head of hoehe mWS.
    double ansprechdruckBei(double hoehe) const;
    // The highest head: the house's rule's, or the head's own limit where that is lower.
    double hoechsteFoerderhoehe() const;
    // The least head whose pumps and valve reach the cut-out ausschalt; getippt: the rule names the cut-out
    // typed (pA), else the cut-in and its band.
    t_Wertregel foerderhoeheBis(double ausschalt, double band, bool getippt) const;
    // A typed cut-out raised towards the proposal that hoechst (ausschaltHoechstRegel) holds below it:
    // pA = min(pE + standard band; hoechst's bound).
    t_Wertregel angehobenBis(const t_Wertregel& hoechst) const;

    TDruckerhoehungEingabe* objEingabe = nullptr;
};
