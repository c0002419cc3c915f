#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class TAusdehnungTemperaturen;

// The safety valve's declared range; a Swiss heating plant's valve starts higher.
inline constexpr t_Wertgrenzen GRENZEN_ANSPRECH{1.0, 10.0};
inline constexpr t_Wertgrenzen GRENZEN_ANSPRECH_SCHWEIZ{3.0, 10.0};

// The stored values of the pressures: p0, psv, pe and the make-up pressure are proposed from the ones
// before them until typed by hand.
struct t_AusdehnungDruckWerte {
    double statisch = 0.0;
    double zulauf = 0.0;
    TVorschlagswert mindestbetrieb;
    TVorschlagswert ansprech;
    TVorschlagswert anlagenend;
    TVorschlagswert nachspeise;
    bool expertenmodus = false;
};

// The pressures of a closed water circuit in bar gauge. They form the chain pst -> p0 -> psv -> pe ->
// make-up pressure: every setter clamps its value, checks it against the one before it and then re-sets
// the next one, either re-checking a value the user entered or proposing the standard value.
class TAusdehnungDruecke : public TEingabeklasse<TAusdehnungDruecke, t_AusdehnungDruckWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::druecke;
    static const Eingabewerte& eingabewerte();

    TAusdehnungDruecke(TQuiranTools* toolsObject, t_enumProgrammteil programmteil, double statisch,
                       double zulauf, double mindestbetrieb, double ansprech, double anlagenend,
                       double nachspeise, bool manualMindestbetrieb, bool manualAnsprech,
                       bool manualAnlagenend, bool manualNachspeise, bool expertenmodus, bool ersterAufruf,
                       double geodHoehe, const TAusdehnungTemperaturen* temperaturen = nullptr);
    ~TAusdehnungDruecke() override;

    // temperaturen: the heating plant's temperatures while its manager is being built and cannot be found
    // through the services yet; a new plant's pressures need their vapour pressure.
    static std::unique_ptr<TAusdehnungDruecke> loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                                       bool starteAnwendung,
                                                       t_enumProgrammteil einsatzbereich,
                                                       const TAusdehnungTemperaturen* temperaturen = nullptr);

    double getStatisch() const { return statisch; }
    double getZulauf() const { return zulauf; }
    double getMindestbetrieb() const { return mindestbetrieb; }
    double getAnsprech() const { return ansprech; }
    double getAnlagenend() const { return anlagenend; }
    double getNachspeise() const { return nachspeise; }
    bool isManualMindestbetrieb() const { return mindestbetrieb.manuell; }
    bool isManualAnsprech() const { return ansprech.manuell; }
    bool isManualAnlagenend() const { return anlagenend.manuell; }
    bool isManualNachspeise() const { return nachspeise.manuell; }
    bool getExpertenmodus() const { return expertenmodus; }

    t_DialogueForPermission setStatisch(double value);
    t_DialogueForPermission setZulauf(double value);
    t_DialogueForPermission setMindestbetrieb(double value, bool internCalculate);
    t_DialogueForPermission setAnsprech(double value, bool internCalculate);
    t_DialogueForPermission setAnlagenend(double value, bool internCalculate);
    t_DialogueForPermission setNachspeise(double value, bool internCalculate);
    t_DialogueForPermission setExpertenmodus(bool value) {
        return setzeWert(XmlHeizung::expertenmodus, value);
    }

    // Proposed response pressure of the safety valve, on the region's valve steps within its range, never
    // below the least valve for p0 (regelAnsprech of the part). A Swiss heating plant's lowest valve serves
    // a plant up to 1.6 bar of static pressure whose p0 lies no higher than such a plant's (1.6 bar, the
    // vapour pressure dampf and the standard margin); above either, p0 stays at most 60 % of the final
    // pressure psv / 1.3. The proposal never falls when p0 or the static pressure rises.
    static double checkAnsprechdruck(const TQuiranTools* tools, t_enumProgrammteil programmteil,
                                     double mindestbetrieb, double statisch, double dampf = 0.0);
    // The same with the rule of the term that gives its figure, as written with the symbols ("psv ≥ (po +
    // 0,7) / 0,9"); the highest valve where the terms reach it.
    static t_Regel regelVorschlagAnsprech(const TQuiranTools* tools, t_enumProgrammteil programmteil,
                                          double mindestbetrieb, double statisch, double dampf = 0.0);
    // A response pressure rounded up onto the valve steps of the part's region: half bars, outside the
    // Swiss heating plant whole bars from 6 bar.
    static double aufVentilstufe(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                 double ansprechdruckSV);
    // The range of the safety valve in the part's region.
    static const t_Wertgrenzen& ansprechGrenzen(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer);
    // A response pressure the user typed, raised to the least valve for p0 (regelAnsprech of the part) on
    // the region's valve steps (aufVentilstufe), with dlg naming that rule; never above what the program
    // proposes.
    static double anpassenAnsprechdruck(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                        double value, double mindestbetrieb, t_DialogueForPermission& dlg);
    // Proposed final pressure for a response pressure: the highest one the valve allows, a Swiss heating
    // plant's psv / 1.3.
    static double eEnddruck(const TQuiranTools* tools, double ansprechdruckSV,
                            t_enumProgrammteil auslegenFuer);
    // The highest final pressure a safety valve of response pressure ansprechdruckSV allows, in every part
    // whose final pressure follows its valve: psv − 0.5 up to psv 5 bar, 0.9 × psv above.
    static double hoechsterAnlagenend(double ansprechdruckSV);
    // The least response pressure whose highest final pressure is anlagenend: the rule read backwards,
    // pe + 0.5 up to pe 4.5 bar, pe / 0.9 above.
    static double kleinsterAnsprech(double anlagenend);
    // The least response pressure whose proposed final pressure (eEnddruck) is anlagenend: a Swiss heating
    // plant's pe × 1.3, the others' kleinsterAnsprech.
    static double kleinsterAnsprech(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                    double anlagenend);
    // That rule as written for ansprechdruckSV with the comparison vergleich ("≤", or "≥" where the final
    // pressure is held on it): "pe ≤ psv − 0,5", "pe ≤ 0,9 × psv", numbers in the interface's format.
    static QString anlagenendRegel(double ansprechdruckSV, const QString& vergleich);

    // The rules between the pressures, each with the limit it gives the value it bounds:
    // p0 ≥ pz.
    static t_Regel regelMindestbetriebZulauf(double zulauf);
    // p0 above the static pressure and this plant's vapour pressure: p0 ≥ pst + pd; mitZuschlag: as a
    // moved p0 is set, with the standard margin on top ("po ≥ pst + pd + 0,2").
    t_Regel regelMindestbetriebDampf(bool mitZuschlag) const;
    // The least valve for p0 (kleinsterAnsprech of the least final pressure above p0, before rounding
    // onto the valve steps), written as ansprechRegel.
    static t_Regel regelAnsprech(double mindestbetrieb);
    // The least valve for p0 in the part: a Swiss heating plant's final pressure psv / 1.3 lies at least
    // 0.5 bar above p0, so its valve is at least 1.3 × (p0 + 0.5), told with the Swiss rule's words;
    // every other part's is regelAnsprech(mindestbetrieb).
    static t_Regel regelAnsprech(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                 double mindestbetrieb);
    // regel, or where its limit lies above the highest valve of the range, that valve with a rule that
    // its figure keeps.
    static t_Regel hoechstensHoechstesVentil(const t_Regel& regel, const TQuiranTools* tools);
    // The highest final pressure the highest valve of the part's region allows (eEnddruck of it).
    static double hoechsterAnlagenendDerRegion(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer);
    // Whether no valve of the range serves p0: the least final pressure p0 + 0.5 lies above the highest
    // one the highest valve allows. Nothing is sized on such pressures.
    static bool keinVentilFuer(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                               double mindestbetrieb);
    bool keinVentil() const { return keinVentilFuer(tools, auslegenFuer, mindestbetrieb); }
    // Why, in figures, and what the user can change, as sentences in the user's language.
    static QStringList keinVentilGrund(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                       double mindestbetrieb);
    // Their limits alone, for a check that writes no text.
    static double kleinsterAnsprechFuer(double mindestbetrieb);
    static double kleinsterAnsprechFuer(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                        double mindestbetrieb);
    // pe ≥ p0 + 0.5: the volume formulas divide by pe − p0.
    static t_Regel regelAnlagenendUeberMindestbetrieb(double mindestbetrieb);
    // pe ≤ psv − 0.5: the valve's margin above the final pressure, which no consent to a final pressure
    // beyond the valve's share rule passes.
    static t_Regel regelAnlagenendUnterAnsprech(double ansprechdruckSV);
    // pe ≤ the highest final pressure the valve allows (hoechsterAnlagenend), written as anlagenendRegel;
    // gehalten: the final pressure is held on that limit ("≥").
    static t_Regel regelAnlagenendVentil(double ansprechdruckSV, bool gehalten = false);
    // Watches the pressures typed by hand other than eigener (the element of the value being set), which a
    // change of pst, pz, p0, psv or of the plant's limiter may move.
    void beobachteFolgen(TWertwaechter& w, QLatin1String eigener) const;
    // A final pressure above the highest one ansprechdruckSV allows becomes that one, and dlg names the rule
    // and its limit in bar: as the refusal of a typed value, or (angepasst) as a value that followed its
    // valve onto the limit. Whether value moved; a value that is no number stays and moves nothing.
    // untereGrenze: the final pressure's lower bound; a limit set onto the field's step stays at or above it.
    static bool begrenzeAnlagenend(const TQuiranTools* tools, double ansprechdruckSV, double& value,
                                   t_DialogueForPermission& dlg, bool angepasst = false,
                                   double untereGrenze = 0.0);
    // The rule that anpassenAnsprechdruck raises a response pressure by for p0 mindestbetrieb, as written
    // with the symbols: "psv ≥ po + 1,0", where the final pressure passes 4.5 bar "psv ≥ (po + 0,5) /
    // 0,9", above a p0 of 5 bar with 0,6.
    static QString ansprechRegel(double mindestbetrieb);
    // The pressures as the load tells them moved: their symbols, as their rules are written with them.
    static inline const t_Ladewert LADEWERT_PSV{{802, QStringLiteral("psv")}, EINHEIT_BAR, 1};
    static inline const t_Ladewert LADEWERT_PE{{793, QStringLiteral("pe")}, EINHEIT_BAR, 1};
    // What a moved final pressure that only followed its moved valve is told with: "folgt psv".
    static QString folgtAnsprech(const TQuiranTools* tools);
    // A stored valve that a load raised by its rule, with the final pressure that followed it.
    struct t_GehobenesVentil {
        double psvGespeichert = 0.0;
        double peGespeichert = 0.0;
        double psv = 0.0;
        double pe = 0.0;
        QString regel; // the rule that raised the valve, as written with the symbols
    };
    // Tells v under bereich: the valve moved by its rule, the final pressure as following it.
    static void meldeGehobenesVentil(const TQuiranTools* tools, const t_LocalizedString& bereich,
                                     const t_GehobenesVentil& v);
    // What the load check of a part's valve and final pressure asks of the part.
    struct t_GeladeneVentildruecke {
        // Brings the part's stored values within their declared limits: all but the final pressure
        // (nurAnlagenend false), or the final pressure alone.
        std::function<void(bool nurAnlagenend)> grenzen;
        // The valve and final pressure as they stand.
        std::function<double()> ansprech;
        std::function<double()> anlagenend;
        // The least valve the part takes for its p0, on its valve steps and within its range, with the
        // rule that gives it; a valve at or above it may stand for it.
        std::function<t_Regel()> kleinsterAnsprech;
        // Raises a typed valve to psv, and gives a derived one the part's proposal, which lies at or above
        // psv; the final pressure follows as the part's setter has it.
        std::function<void(double psv)> hebeAnsprech;
        // Sets the final pressure to pe as a typed one; the figure kept.
        std::function<double(double pe)> setzeAnlagenend;
        // Where a final pressure above the highest one its valve allows may stand (the user consented
        // to it); none unless given.
        std::function<bool()> zugestimmt = {};
        // Whether no valve of the range serves the part's p0: its valve and final pressure then stand as
        // stored, without a word, and the part names the plant as having none. None unless given.
        std::function<bool()> keinVentil = {};
        // A derived valve's proposal, with the rule of the term that gives its figure; none for a typed
        // valve. A derived valve that the file holds above or below it is set to it. None unless given.
        std::function<std::optional<t_Regel>()> vorschlag = {};
    };
    // The load check every part with a valve and a final pressure shares, under bereich: the values'
    // limits but the final pressure's, then a valve below the least one its p0 asks for raised (told with
    // the final pressure that followed it), then a final pressure above the highest one its valve allows
    // set to that one, unless consented to (told by its rule, from the figure the file held), then the
    // final pressure's own limits.
    static void pruefeGeladeneVentildruecke(const TQuiranTools* tools, const t_LocalizedString& bereich,
                                            const t_GeladeneVentildruecke& teil);
    // That check for a part whose valve and final pressure are typed through setAnsprech(v, false) and
    // setAnlagenend(v, false), whose least valve is the one a load takes for its p0
    // (kleinsterGeladenerAnsprech) and whose final pressure is written as anlagenendTag: the heating plant
    // and the degassing part.
    template <class Teil>
    static void pruefeGeladeneVentildrueckeVon(Teil& teil, t_enumProgrammteil auslegenFuer,
                                               const t_LocalizedString& bereich, QLatin1String anlagenendTag);
    // The least valve a load takes for p0 in the heating plant and the degassing part: a stored valve
    // ansprechdruckSV at or above the least one for p0 (regelAnsprech of the part), else that one on the
    // valve steps, within the valves' range.
    static t_Regel kleinsterGeladenerAnsprech(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer,
                                              double ansprechdruckSV, double mindestbetrieb);
    // Standard margin in bar.
    static double cStandardDifferenz(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer);
    // Vapour pressure of water or water/glycol in bar gauge.
    static double verdampfungsdruck(double t, double antiF);
    static bool istSchweizerHeizungsanlage(const TQuiranTools* tools, t_enumProgrammteil auslegenFuer);

    // The vapour pressure of this plant at its safety limiter setting.
    double verdampfungsdruck() const;
    double standardNachspeisedruck() const;
    bool istHeizungsanlage() const { return auslegenFuer == HEIZUNGSANLAGE; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }
    // The least valve for this plant's p0 (regelAnsprech of its part).
    t_Regel regelAnsprechDerAnlage() const { return regelAnsprech(tools, auslegenFuer, mindestbetrieb); }
    // The proposed response pressure of this plant (checkAnsprechdruck with its vapour pressure).
    double vorschlagAnsprech() const;
    // The same with the rule of the term that gives its figure (regelVorschlagAnsprech).
    t_Regel regelVorschlag() const;
    // The proposed final pressure: eEnddruck, but never closer to p0 than the rule's 0.5 bar.
    double vorschlagAnlagenend() const;

    bool isZulaufVisible() const { return expertenmodus; }
    bool isMindestbetriebVisible() const { return expertenmodus; }
    bool isAnlagenenddruckVisible() const { return expertenmodus; }
    bool isNachspeiseVisible() const { return expertenmodus; }
    bool isVerdampfungVisible() const { return expertenmodus && istHeizungsanlage(); }

    void drawImage(QPainter& canvas, int fontSize, const QString& fontName, QRect& clientRect) const;

    // One bar of a pressure diagram: its height in bar, colour and label.
    struct t_Druckbalken {
        double dp = 0.0;
        QColor farbe;
        t_LocalizedString text;
    };
    // The pressure diagram of the pressure page and of the heating result: a scale of whole bars up to
    // oben and the bars stacked from the bottom; a bar of no positive height is left out.
    static void zeichneDruckdiagramm(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                     const QString& fontName, const QRect& clientRect, double oben,
                                     const QList<t_Druckbalken>& balken);

    // The divisions of a level picture's scale: the value of its bottom line, the value of one division
    // and their number.
    struct t_Skalenteilung {
        double unten = 0.0;
        double schritt = 1.0;
        int n = 0;
    };
    // A picture never has more divisions than its height holds at this many pixels each.
    static constexpr int MIN_STUFENHOEHE = 10;
    // The number of divisions of a scale up to oben: trunc((oben - d) / schritt) + 1; 0 for a value that
    // is no number or a step that is not positive.
    static int anzahlStufen(double oben, double schritt, double d);
    // The scale from 0 up to oben (see anzahlStufen), reaching down in whole steps below unten when that is
    // below 0. Where that gives more than maxStufen divisions the step grows to 2, 5, 10, 20, 50, …
    // times schritt until they fit, so that no value, however large, costs more divisions than the picture
    // holds. No divisions for a top or step that is no number; an unten that is no number counts as 0.
    static t_Skalenteilung skalenteilung(double unten, double oben, double schritt, double d, int maxStufen);
    // The frame of a level picture: the page's picture file, the unit text and its x.
    struct t_Pegelrahmen {
        QString bild;
        QString einheit;
        int einheitX = 0;
    };
    // The frame of the level diagrams of the input pages and of the heating result: white ground, the
    // page's picture, the unit text and, for n > 0, the scale's divisions labelled with their values (every
    // second one where the divisions are lower than a line of text); the painter is left in grey. The
    // height of one division, none without a scale.
    static std::optional<int> zeichneSkala(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                           const QString& fontName, const QRect& clientRect,
                                           const t_Pegelrahmen& rahmen, const t_Skalenteilung& skala);

    // One bar of a level picture: its value in the unit of the scale, colour, label and the label's
    // vertical offset from the bar's top.
    struct t_Pegelbalken {
        double wert = 0.0;
        QColor farbe;
        QString text;
        int versatz = 0;
    };
    // What a level picture shows besides its bars: its frame, the top value of the scale and the value of
    // one division.
    struct t_Pegelskala {
        t_Pegelrahmen rahmen;
        double oben = 0.0;
        double schritt = 1.0;

        // The amount by which a top value just on a division stays below it: a tenth of a division (1 K on
        // the temperature pictures, 0.1 bar on the pressure pictures).
        double d() const { return schritt / 10.0; }
        // The number of divisions up to oben (see anzahlStufen).
        int stufen() const;
    };
    // The scales of the temperature pictures (whole 10 °C) and of the pressure pictures (whole bars) up to
    // oben.
    static t_Pegelskala temperaturskala(const TQuiranTools* tools, double oben);
    static t_Pegelskala druckskala(const TQuiranTools* tools, double oben);
    // The colours of the level pictures' bars.
    static inline const QColor PEGEL_BLAU{17, 91, 176};
    static inline const QColor PEGEL_GRUEN{136, 186, 20};
    static inline const QColor PEGEL_ROT{200, 3, 0};
    // The level bars stacked from the bottom line of the scale, whose value is unten, each height rounded
    // to whole pixels: the first bar reaches from there to its value, a negative bar reaches down from the
    // top of the one below it and the next one stacks from its lower end. A bar of 0 (within 1e-9) draws no
    // label, a value that is no number neither bar nor label. A label that would run into another one
    // moves clear of it, within the picture where there is room.
    static void zeichnePegelbalken(QPainter& canvas, const QRect& clientRect, int stufenhoehe, double schritt,
                                   const QList<t_Pegelbalken>& balken, double unten = 0.0);
    // Frame, scale and bars of a level picture; the frame alone when the picture is too low for a scale.
    // The scale reaches below 0 when a bar's level does and above the top when one does.
    static void zeichnePegelbild(QPainter& canvas, const TQuiranTools* tools, int fontSize,
                                 const QString& fontName, const QRect& clientRect, const t_Pegelskala& skala,
                                 const QList<t_Pegelbalken>& balken);

    // After a load, beyond the declared limits: a psv below the minimum its p0 asks for, and a final
    // pressure above the highest one its valve allows, are brought within them and told as moved under
    // bereich, with a final pressure that followed the raised valve.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich);
    // The declared limits of the values (TEingabeklasse's), but a derived p0 above the field's top that
    // the static and vapour pressures give stays: it is the figure a new plant has.
    void pruefeGeladeneWerte(const t_LocalizedString& bereich, QLatin1String tag, bool nurDieser);

private:
    // setMindestbetrieb and setAnsprech without telling the typed values they move: the setter that calls
    // them tells what moved across all of it.
    t_DialogueForPermission setzeMindestbetrieb(double value, bool internCalculate);
    // folge: the valve typed before, checked again after p0 changed.
    t_DialogueForPermission setzeAnsprech(double value, bool internCalculate, bool folge = false);
    void pruefeAnlagenendUeberMindestbetrieb();
    // setAnlagenend; folge: the final pressure typed before is checked again against a changed valve, and
    // a move onto its limit is told as such.
    t_DialogueForPermission setzeAnlagenend(double value, bool internCalculate, bool folge);

    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
    // The plant's temperatures when its manager handed them in; not owned.
    const TAusdehnungTemperaturen* temperaturenDerAnlage = nullptr;
};

template <class Teil>
void TAusdehnungDruecke::pruefeGeladeneVentildrueckeVon(Teil& teil, t_enumProgrammteil auslegenFuer,
                                                        const t_LocalizedString& bereich,
                                                        QLatin1String anlagenendTag) {
    Teil* t = &teil;
    const TQuiranTools* tools = teil.tools;
    pruefeGeladeneVentildruecke(
        tools, bereich,
        {.grenzen =
             [t, &bereich, anlagenendTag](bool nurAnlagenend) {
                 t->pruefeGeladeneWerte(bereich, anlagenendTag, nurAnlagenend);
             },
         .ansprech = [t] { return t->getAnsprech(); },
         .anlagenend = [t] { return t->getAnlagenend(); },
         .kleinsterAnsprech =
             [t, tools, auslegenFuer] {
                 return kleinsterGeladenerAnsprech(tools, auslegenFuer, t->getAnsprech(),
                                                   t->getMindestbetrieb());
             },
         .hebeAnsprech =
             [t](double psv) {
                 // A derived valve stays derived: it follows its inputs from then
                 // on as on a new plant.
                 if (t->isManualAnsprech())
                     t->setAnsprech(psv, false);
                 else
                     t->setAnsprech(0.0, true);
             },
         .setzeAnlagenend =
             [t](double pe) {
                 t->setAnlagenend(pe, false);
                 return t->getAnlagenend();
             },
         .keinVentil = [t, tools,
                        auslegenFuer] { return keinVentilFuer(tools, auslegenFuer, t->getMindestbetrieb()); },
         // Only the Swiss proposal moved between builds; elsewhere a derived valve keeps its stored
         // figure unless it lies below the least one.
         .vorschlag = [t, tools, auslegenFuer]() -> std::optional<t_Regel> {
             if (t->isManualAnsprech())
                 return std::nullopt;
             return t->regelVorschlag();
         }});
}
