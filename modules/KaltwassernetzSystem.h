#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/SolaranlageRohrleitungen.h"
#include "modules/Wertregel.h"

#include <QString>

#include <memory>

// The stored contents in litres and the water reserve in %.
struct t_KaltwassernetzInhaltsWerte {
    double verbraucher = 0.0;
    double rohrnetz = 0.0;
    double fernleitungen = 0.0;
    double pufferspeicher = 0.0;
    double sonstigerInhalt = 0.0;
    double wasservorlage = 0.0;
};

// The water contents of a chilled-water network apart from its generators, in litres: consumers, pipe
// net, long-distance pipes (typed, or computed from pipe lengths per DN), buffer storage and other
// content, and the water reserve in % that the vessel sizing adds. Every change of a content proposes the
// water reserve anew, so a reserve typed by the user lasts until the next change of a content.
class TKaltwassernetzSystem : public TEingabeklasse<TKaltwassernetzSystem, t_KaltwassernetzInhaltsWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlHeizung::system;
    static const Eingabewerte& eingabewerte();
    static constexpr t_Wertgrenzen GRENZEN_INHALT = GRENZEN_INHALT_LITER;
    static constexpr t_Wertgrenzen GRENZEN_WASSERVORLAGE{0.5, 100.0};
    // The water reserve in % that the vessel sizing adds, 0.5 .. 100 %, as the chilled-water network and
    // the geothermal source store it.
    static t_Eingabewert wasservorlagewert(t_LocalizedString name, t_LocalizedString hilfe = {});

    // The lengths are copied unchecked. With ersterAufruf the six values pass through their setters in
    // field order, so the water reserve ends as the one given, clamped; otherwise they are kept as stored.
    TKaltwassernetzSystem(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer, double verbraucher,
                          double rohrnetz, double fernleitungen, double pufferspeicher,
                          double sonstigerInhalt, double wasservorlage,
                          const t_arrDNLaengen& arrLaengenBeiDNs, bool ersterAufruf);
    ~TKaltwassernetzSystem() override;

    // Reads the element "system" of the part's content; a missing value reads 0.
    static std::unique_ptr<TKaltwassernetzSystem> loadXML(TQuiranTools* toolsObject,
                                                          const QString& xmlContent, bool starteAnwendung,
                                                          t_enumProgrammteil einsatzbereich);

    double getVerbraucher() const { return verbraucher; }
    double getRohrnetz() const { return rohrnetz; }
    double getFernleitungen() const { return fernleitungen; }
    double getPufferspeicher() const { return pufferspeicher; }
    double getSonstigerInhalt() const { return sonstigerInhalt; }
    double getWasservorlage() const { return wasservorlage; }
    t_arrDNLaengen getArrLaengenBeiDNs() const { return arrLaengenBeiDNs; }
    t_enumProgrammteil getAuslegenFuer() const { return auslegenFuer; }

    // Clamped to 0 .. 1,000,000 l; a change proposes the water reserve anew.
    t_DialogueForPermission setVerbraucher(double value);
    t_DialogueForPermission setRohrnetz(double value);
    t_DialogueForPermission setPufferspeicher(double value);
    t_DialogueForPermission setSonstigerInhalt(double value);
    // As the other contents, except that a content computed from the pipe lengths beyond the upper limit
    // stays as the pipe list set it when the page hands it back unchanged.
    t_DialogueForPermission setFernleitungen(double value);
    // Clamped to 0.5 .. 100 %; always stored.
    t_DialogueForPermission setWasservorlage(double value) {
        return setzeWert(XmlKaltwassernetz::wasservorlage, value);
    }
    // The lengths of the pipe list and the content computed from them, taken without a limit check; a new
    // content proposes the water reserve anew, and a typed one it replaces is told.
    t_DialogueForPermission setArrLaengenBeiDNs(const t_arrDNLaengen& value, double rohrleitungsinhalt);

    // Consumers + pipe net + long-distance pipes + other content (+ buffer unless fakeInhalt), each rounded
    // half away from zero to rundeAufDecimals decimals first; -1 leaves them unrounded.
    double anlageninhalt(int rundeAufDecimals, bool fakeInhalt) const;
    // anlageninhalt with the buffer, plus the generators' contents of the chilled-water network.
    double gesamterInhalt(int rundeAufDecimals) const;

    // The proposed water reserve in % for a volume in litres: 0.5 %, but at least 3 litres.
    static double berEKKVolumenvorlage(const TQuiranTools* tools, double volumen);

    // The rule of the proposed water reserve for a total content in litres: the reserve it proposes and
    // the rule as a message writes it.
    static t_Wertregel vorlageRegel(const TQuiranTools* tools, double gesamtinhalt);

    // Takes the reserve the contents propose after they grew by zuwachs litres, a generator's among them;
    // a typed one it replaces is told in D.
    void schlageWasservorlageVor(double zuwachs, t_DialogueForPermission& D);

private:
    // Stores a content, written as tag, that differs from the stored one and proposes the water reserve
    // anew.
    t_DialogueForPermission setzeInhalt(double& feld, double value, QLatin1String tag);
    // The reserve the contents propose, within its limits.
    double vorgeschlageneWasservorlage(double gesamtinhalt) const;

    t_arrDNLaengen arrLaengenBeiDNs{};
    t_enumProgrammteil auslegenFuer = KALTWASSERNETZ;
};
