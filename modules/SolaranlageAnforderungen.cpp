#include "modules/SolaranlageAnforderungen.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

namespace {

namespace X = XmlSolaranlage;

const t_LocalizedString EINHEIT_MM{2309, QStringLiteral("mm")};

} // namespace

TSolaranlageAnforderungen::TSolaranlageAnforderungen(TQuiranTools* toolsObject,
                                                     t_enumMembranschutz membranschutzGewaehlt, int hoehe,
                                                     int durchmesser, bool ersterAufruf) {
    addObj(toolsObject);
    if (ersterAufruf) {
        setMembranschutzGewaehlt(membranschutzGewaehlt);
        setHoehe(hoehe);
        setDurchmesser(durchmesser);
        return;
    }
    this->membranschutzGewaehlt = membranschutzAus(membranschutzGewaehlt);
    this->hoehe = hoehe;
    this->durchmesser = durchmesser;
}

t_enumMembranschutz TSolaranlageAnforderungen::membranschutzAus(int ordinal) {
    return ordinal == ANDERE_MASSNAHMEN ? ANDERE_MASSNAHMEN : VORSCHALTGEFAESS;
}

std::unique_ptr<TSolaranlageAnforderungen>
TSolaranlageAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                   t_enumProgrammteil einsatzbereich) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, einsatzbereich, xmlContent, X::anforderungen);
    // The stored ordinal is a byte: its low byte names the kind.
    const int ordinal = c.ganzzahl(X::membranschutzGewaehlt) & 0xFF;
    const int hoehe = c.ganzzahl(X::hoehe);
    return std::make_unique<TSolaranlageAnforderungen>(toolsObject, membranschutzAus(ordinal), hoehe,
                                                       c.ganzzahl(X::durchmesser), starteAnwendung);
}

QString TSolaranlageAnforderungen::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::membranschutzGewaehlt, int(membranschutzGewaehlt));
    TVizuruz::addXML(xml, X::hoehe, hoehe);
    TVizuruz::addXML(xml, X::durchmesser, durchmesser);
    return TVizuruz::xmlTag(X::anforderungen, xml, false);
}

void TSolaranlageAnforderungen::setMembranschutzGewaehlt(t_enumMembranschutz value) {
    membranschutzGewaehlt = membranschutzAus(value);
}

t_DialogueForPermission TSolaranlageAnforderungen::setHoehe(int value) {
    double v = value;
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ABMESSUNG, v, 0, {521, QStringLiteral("Höhe")}, EINHEIT_MM);
    hoehe = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TSolaranlageAnforderungen::setDurchmesser(int value) {
    double v = value;
    const t_DialogueForPermission D =
        checkGrenzen(GRENZEN_ABMESSUNG, v, 0, {391, QStringLiteral("Durchmesser")}, EINHEIT_MM);
    durchmesser = rundeZuInteger(v);
    return D;
}
