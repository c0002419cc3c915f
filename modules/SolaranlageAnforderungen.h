#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungTemperaturen.h"

#include <QString>

#include <memory>

struct t_SolaranlageAnforderungsWerte {
    t_enumMembranschutz membranschutzGewaehlt = VORSCHALTGEFAESS;
    int hoehe = 0;
    int durchmesser = 0;
};

// What the solar plant asks of its vessel: how the membrane is kept from the hot fluid (a pre-vessel, or
// other measures), and the largest height and diameter in mm that fit the plant room.
class TSolaranlageAnforderungen
    : public TEingabeklasse<TSolaranlageAnforderungen, t_SolaranlageAnforderungsWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlSolaranlage::anforderungen;
    static const Eingabewerte& eingabewerte();

    // From the template (ersterAufruf) the values pass through the setters; from a stored project they
    // are taken as they stand.
    TSolaranlageAnforderungen(TQuiranTools* toolsObject, t_enumMembranschutz membranschutzGewaehlt, int hoehe,
                              int durchmesser, bool ersterAufruf);
    // Reads the element "anforderungen"; a protection other than the two kinds becomes the pre-vessel.
    static std::unique_ptr<TSolaranlageAnforderungen>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = SOLARANLAGE);

    t_enumMembranschutz getMembranschutzGewaehlt() const { return membranschutzGewaehlt; }
    int getHoehe() const { return hoehe; }
    int getDurchmesser() const { return durchmesser; }

    void setMembranschutzGewaehlt(t_enumMembranschutz value);
    t_DialogueForPermission setHoehe(int value) { return setzeWert(XmlSolaranlage::hoehe, value); }
    t_DialogueForPermission setDurchmesser(int value) {
        return setzeWert(XmlSolaranlage::durchmesser, value);
    }

    // The kind of protection of a stored ordinal: the pre-vessel for any number but the two kinds.
    static t_enumMembranschutz membranschutzAus(int ordinal);
};
