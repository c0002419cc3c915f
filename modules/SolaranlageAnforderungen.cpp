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
        t_Eingabewert w{tag, std::move(name), EINHEIT_MM, {}, GRENZEN_ABMESSUNG};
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
    const t_SolaranlageAnforderungsWerte w = eingabewerte().lade(c);
    return std::make_unique<TSolaranlageAnforderungen>(toolsObject, w.membranschutzGewaehlt, w.hoehe,
                                                       w.durchmesser, starteAnwendung);
}

QString TSolaranlageAnforderungen::createXML() const {
    return TVizuruz::xmlTag(X::anforderungen, eingabewerte().schreibe(*this), false);
}

void TSolaranlageAnforderungen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, eingabewerte().grenzWerte(*this));
}

void TSolaranlageAnforderungen::setMembranschutzGewaehlt(t_enumMembranschutz value) {
    membranschutzGewaehlt = membranschutzAus(value);
}

t_DialogueForPermission TSolaranlageAnforderungen::setHoehe(int value) {
    double v = value;
    const t_DialogueForPermission D = pruefeGrenzen(tools, eingabewerte().wert(X::hoehe), v);
    hoehe = rundeZuInteger(v);
    return D;
}

t_DialogueForPermission TSolaranlageAnforderungen::setDurchmesser(int value) {
    double v = value;
    const t_DialogueForPermission D = pruefeGrenzen(tools, eingabewerte().wert(X::durchmesser), v);
    durchmesser = rundeZuInteger(v);
    return D;
}
