#include "modules/SolaranlageAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString EINHEIT_MM{2309, QStringLiteral("mm")};

} // namespace

const TSolaranlageAnforderungen::Eingabewerte& TSolaranlageAnforderungen::eingabewerte() {
    using A = TSolaranlageAnforderungen;
    using W = t_SolaranlageAnforderungsWerte;
    using E = Eingabewerte;
    const auto abmessung = [](QLatin1String tag, t_LocalizedString name) {
        t_Eingabewert w{tag, std::move(name), EINHEIT_MM, {}, {350.0, 10000.0}};
        w.anzeige = 0;
        return w;
    };
    static const E tabelle{
        // The stored ordinal is a byte: its low byte names the kind.
        E::auswahl(
            &W::membranschutzGewaehlt, X::membranschutzGewaehlt,
            [](int ordinal) { return membranschutzAus(ordinal & 0xFF); },
            [](A& a, double v) {
                a.setMembranschutzGewaehlt(membranschutzAus(int(v)));
                return keinDialog;
            }),
        E::ganzzahl(&W::hoehe, abmessung(X::hoehe, {521, QStringLiteral("Höhe")}),
                    [](A& a, double v) { return a.setHoehe(doubleToIntSafe(v)); }),
        E::ganzzahl(&W::durchmesser, abmessung(X::durchmesser, {391, QStringLiteral("Durchmesser")}),
                    [](A& a, double v) { return a.setDurchmesser(doubleToIntSafe(v)); }),
    };
    return tabelle;
}

TSolaranlageAnforderungen::TSolaranlageAnforderungen(TQuiranTools* toolsObject,
                                                     t_enumMembranschutz membranschutzGewaehlt, int hoehe,
                                                     int durchmesser, bool ersterAufruf) {
    addObj(toolsObject);
    uebernimm({.membranschutzGewaehlt = membranschutzAus(membranschutzGewaehlt),
               .hoehe = hoehe,
               .durchmesser = durchmesser},
              ersterAufruf);
}

t_enumMembranschutz TSolaranlageAnforderungen::membranschutzAus(int ordinal) {
    return ordinal == ANDERE_MASSNAHMEN ? ANDERE_MASSNAHMEN : VORSCHALTGEFAESS;
}

std::unique_ptr<TSolaranlageAnforderungen>
TSolaranlageAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                   t_enumProgrammteil einsatzbereich) {
    const t_SolaranlageAnforderungsWerte w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TSolaranlageAnforderungen>(toolsObject, w.membranschutzGewaehlt, w.hoehe,
                                                       w.durchmesser, starteAnwendung);
}

void TSolaranlageAnforderungen::setMembranschutzGewaehlt(t_enumMembranschutz value) {
    membranschutzGewaehlt = membranschutzAus(value);
}
