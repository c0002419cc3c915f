/*
 * Holds the solar plant's demands on its vessel: the kind of membrane protection and the largest
 * height and diameter. Values come in through loadXML or the setters, and the table in
 * eingabewerte ties each one to its XML name and setter. Whatever the way in, the kind passes
 * through membranschutzAus, so it is always one of the two known kinds.
 */
#include "modules/SolaranlageAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

namespace {

namespace X = XmlSolaranlage;

} // namespace

const TSolaranlageAnforderungen::Eingabewerte& TSolaranlageAnforderungen::eingabewerte() {
    using A = TSolaranlageAnforderungen;
    // Masking with 0xFF drops the higher bytes, so a stored 257 is read as 1.
    static const Eingabewerte tabelle{
        // The stored ordinal is a byte: its low byte names the kind.
        auswahl(
            &A::membranschutzGewaehlt, X::membranschutzGewaehlt,
            [](int ordinal) { return membranschutzAus(ordinal & 0xFF); },
            [](A& a, double v) {
                a.setMembranschutzGewaehlt(membranschutzAus(int(v)));
                return keinDialog;
            }),
        ganzzahl(&A::hoehe, abmessungswert(X::hoehe, {521, QStringLiteral("Höhe")}), &A::setHoehe),
        ganzzahl(&A::durchmesser, abmessungswert(X::durchmesser, {391, QStringLiteral("Durchmesser")}),
                 &A::setDurchmesser),
    };
    return tabelle;
}

TSolaranlageAnforderungen::TSolaranlageAnforderungen(TQuiranTools* toolsObject,
                                                     t_enumMembranschutz membranschutzGewaehlt, int hoehe,
                                                     int durchmesser, bool ersterAufruf) {
    addObj(toolsObject);
    // The kind is normalised here because values of a stored project bypass the setter.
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
    // Unlike the quick sizing's input, this one reads for the programme part handed in, so the
    // caller's choice counts.
    const t_SolaranlageAnforderungsWerte w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TSolaranlageAnforderungen>(toolsObject, w.membranschutzGewaehlt, w.hoehe,
                                                       w.durchmesser, starteAnwendung);
}

// Nothing is refused or reported: an unknown kind silently becomes the pre-vessel, which is why
// the table entry returns keinDialog.
void TSolaranlageAnforderungen::setMembranschutzGewaehlt(t_enumMembranschutz value) {
    membranschutzGewaehlt = membranschutzAus(value);
}
