#include "heating/AusdehnungAnforderungen.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <array>

namespace {

namespace X = XmlAnforderungen;

} // namespace

TAnforderungenPartner::~TAnforderungenPartner() = default;

const TAusdehnungAnforderungen::Eingabewerte& TAusdehnungAnforderungen::eingabewerte() {
    using A = TAusdehnungAnforderungen;
    static const Eingabewerte tabelle{
        schalter(&A::anforderungDasErsteMalGeoeffnet, X::anforderungenDasErsteMalGeoeffnet),
        // Written as the part allows it, read as it was chosen.
        schalter(
            &A::autoBetriebNachspeisungStoermeldung, X::autoBetriebNachspeisungStoermeldung,
            [](A& a, double v) { return a.setAutoBetriebNachspeisungStoermeldung(v != 0.0, false, true); })
            .gespeichert([](const A& a) { return a.getAutoBetriebNachspeisungStoermeldung() ? 1.0 : 0.0; }),
        abgeleiteterSchalter(X::entgasung, [](const A& a) { return a.getEntgasung(); }),
        ganzzahl(&A::entgasungGewaehlt, t_Eingabewert(X::entgasungGewaehlt)).gespeichert([](const A& a) {
            return double(a.getEntgasungGewaehlt());
        }),
        schalter(&A::entgasungManuell, X::entgasungManuell),
        schalter(&A::trinkwassernetz, X::trinkwassernetz, &A::setTrinkwassernetz),
        abgeleiteterSchalter(X::enthaertung, [](const A& a) { return a.enthaertung; }),
        // The page shows the standard hardness while there is no softening, which the file stores as -1.
        // The limits hold only with softening: the setter and the check after a load keep them.
        zahl(&A::wasserhaerte,
             t_Eingabewert(X::wasserhaerte, {351, QStringLiteral("Water hardness degree in the region is")},
                           {180, QStringLiteral("°dH")}, {1970, QStringLiteral("Hilfetext Wasserhärte")})
                 .beschriftet({351, QStringLiteral("Die regionale Wasserhärte ist")}),
             &A::setWasserhaerte)
            .gespeichert([](const A& a) { return a.getWasserhaerte(true); })
            .geschrieben([](QString& xml, const A& a) {
                if (a.enthaertung)
                    TVizuruz::addXML(xml, X::wasserhaerte, a.wasserhaerte, 9);
                else
                    TVizuruz::addXML(xml, X::wasserhaerte, -1);
            }),
        abgeleiteterSchalter(X::entschlammung, [](const A& a) { return a.entschlammung; }),
        schalter(&A::entschlSchutzAnlage, X::entschlammungSchutzAnlage, &A::setEntschlSchutzAnlage),
        schalter(&A::entschlSchutzErzeuger, X::entschlammungSchutzErzeuger, &A::setEntschlSchutzErzeuger),
        ganzzahl(&A::entschlSchutzDurchGewaehlt, t_Eingabewert(X::entschlammungSchutzDurchGewaehlt),
                 [](A& a, double v) {
                     a.setEntschlSchutzDurchGewaehlt(int(v));
                     return keinDialog;
                 })
            .gespeichert([](const A& a) { return double(a.getEntschlSchutzDurchGewaehlt()); }),
        ganzzahl(&A::hoehe,
                 abmessungswert(X::hoehe, {521, QStringLiteral("Height")},
                                {2053, QStringLiteral("Hilfetext Höhe")})
                     .beschriftet({521, QStringLiteral("Höhe")}),
                 &A::setHoehe),
        ganzzahl(&A::durchmesser,
                 abmessungswert(X::durchmesser, {391, QStringLiteral("Diameter")},
                                {2053, QStringLiteral("Hilfetext Durchmesser")})
                     .beschriftet({391, QStringLiteral("Durchmesser")}),
                 &A::setDurchmesser),
        auswahl(
            &A::mehrpumpenanlage, X::mehrPumpen,
            [](int ordinal) { return static_cast<t_enumMehrpumpenanlage>(ordinal); },
            [](A& a, double v) {
                a.setMehrpumpenanlage(static_cast<t_enumMehrpumpenanlage>(int(v)));
                return keinDialog;
            })
            .gelesen([](const TQuiranXmlLeser& c) {
                return double(c.ganzzahl(X::mehrPumpen, KEINE, ZWEI_VERBUNDENE_STATIONEN, KEINE));
            }),
        schalter(&A::msrOptElektroKapErmittlungGewaehlt, X::msrOptElektroKapErmittlungGewaehlt,
                 &A::setMsrOptElektroKapErmittlungGewaehlt),
        schalter(&A::expertenmodus, XmlHeizung::expertenmodus, &A::setExpertenmodus),
    };
    return tabelle;
}

TAusdehnungAnforderungen::TAusdehnungAnforderungen(
    TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuerWert, bool anforderungZuerstGeoeffnet,
    bool autoBetriebNachsp, bool trinkwas, int hoeheWert, int durchmesserWert,
    t_enumMehrpumpenanlage mehrpumpenanlageWert, double wasserhaerteWert, int entgasungGewaehltWert,
    bool entschlSchutzAnlageWert, bool entschlSchutzErzeugerWert, int entschlSchutzDurchGewaehltWert,
    bool entgasManuell, bool msrOptElektroKapErmittlungGewaehltWert, bool expertenmodusWert,
    bool ersterAufruf) {
    addObj(toolsObject);
    auslegenFuer = auslegenFuerWert;
    mehrpumpenanlage = mehrpumpenanlageWert;
    msrOptElektroKapErmittlungGewaehlt = msrOptElektroKapErmittlungGewaehltWert;
    expertenmodus = expertenmodusWert;
    anforderungDasErsteMalGeoeffnet = anforderungZuerstGeoeffnet;
    if (ersterAufruf) {
        setAutoBetriebNachspeisungStoermeldung(autoBetriebNachsp, false, false);
        setEntgasungGewaehlt(entgasungGewaehltWert);
        setTrinkwassernetz(trinkwas);
        if (auslegenFuer == KALTWASSERNETZ || wasserhaerteWert <= 0.0) {
            enthaertung = false;
        } else {
            setEnthaertung(true);
            setWasserhaerte(wasserhaerteWert);
        }
        setEntschlammung(entschlSchutzAnlageWert || entschlSchutzErzeugerWert, true, 0);
        setEntschlSchutzAnlage(entschlSchutzAnlageWert);
        setEntschlSchutzErzeuger(entschlSchutzErzeugerWert);
        setEntschlSchutzDurchGewaehlt(entschlSchutzDurchGewaehltWert);
        setHoehe(hoeheWert);
        setDurchmesser(durchmesserWert);
    } else {
        autoBetriebNachspeisungStoermeldung = autoBetriebNachsp;
        trinkwassernetz = trinkwas;
        hoehe = hoeheWert;
        durchmesser = durchmesserWert;
        entgasungGewaehlt = entgasungGewaehltWert;
        entgasung = entgasungGewaehltWert != -1;
        if (wasserhaerteWert <= 0.0) {
            enthaertung = false;
            wasserhaerte = 0.0;
        } else {
            enthaertung = true;
            wasserhaerte = wasserhaerteWert;
        }
        entschlSchutzAnlage = entschlSchutzAnlageWert;
        entschlSchutzErzeuger = entschlSchutzErzeugerWert;
        entschlSchutzDurchGewaehlt = entschlSchutzDurchGewaehltWert;
        entschlammung = entschlSchutzAnlageWert || entschlSchutzErzeugerWert;
    }
    entgasungManuell = entgasManuell;
}

std::unique_ptr<TAusdehnungAnforderungen> TAusdehnungAnforderungen::Copy(const TAusdehnungAnforderungen& a) {
    return std::make_unique<TAusdehnungAnforderungen>(
        a.tools, a.auslegenFuer, a.anforderungDasErsteMalGeoeffnet,
        a.getAutoBetriebNachspeisungStoermeldung(), a.trinkwassernetz, a.hoehe, a.durchmesser,
        a.mehrpumpenanlage, a.enthaertung ? a.getWasserhaerte(false) : -1.0, a.getEntgasungGewaehlt(),
        a.entschlSchutzAnlage, a.entschlSchutzErzeuger, a.getEntschlSchutzDurchGewaehlt(), a.entgasungManuell,
        a.msrOptElektroKapErmittlungGewaehlt, false, false);
}

TAusdehnungAnforderungen::~TAusdehnungAnforderungen() = default;

const TAnforderungenPartner* TAusdehnungAnforderungen::partner() const {
    if (!tools || (auslegenFuer != SCHNELLAUSLEGUNG && auslegenFuer != KALTWASSERNETZ))
        return nullptr;
    return dynamic_cast<const TAnforderungenPartner*>(tools->getProgrammteil(auslegenFuer));
}

bool TAusdehnungAnforderungen::managerVorhanden() const {
    if (auslegenFuer == HEIZUNGSANLAGE)
        return tools && tools->getHeizungsanlage();
    return partner() != nullptr;
}

TAusdehnungDruecke* TAusdehnungAnforderungen::druckeDesTeils() const {
    if (auslegenFuer == HEIZUNGSANLAGE) {
        const TAusdehnungBerechnung* heizung = tools ? tools->getHeizungsanlage() : nullptr;
        return heizung ? heizung->getDruecke() : nullptr;
    }
    const TAnforderungenPartner* p = partner();
    return p ? p->anforderungenDruecke() : nullptr;
}

bool TAusdehnungAnforderungen::mitDruckhaltung() const {
    return auslegenFuer == HEIZUNGSANLAGE || auslegenFuer == SCHNELLAUSLEGUNG ||
           auslegenFuer == KALTWASSERNETZ;
}

bool TAusdehnungAnforderungen::getEntgasung() const {
    if (mitDruckhaltung()) {
        const TAusdehnungDruecke* druecke = druckeDesTeils();
        if (druecke && druecke->getMindestbetrieb() < MIN_DRUCK_ENTGASUNG)
            return false;
    }
    return entgasung;
}

bool TAusdehnungAnforderungen::getAutoBetriebNachspeisungStoermeldung() const {
    return auslegenFuer == ERDWAERMEQUELLE ? false : autoBetriebNachspeisungStoermeldung;
}

double TAusdehnungAnforderungen::getWasserhaerte(bool forAnzeige) const {
    if (enthaertung)
        return wasserhaerte;
    return forAnzeige ? STANDARD_WASSERHAERTE : 0.0;
}

int TAusdehnungAnforderungen::vorschlagEntgasung() const {
    if (!getEntgasung())
        return -1;
    double Q = 0.0;
    double tv = 0.0;
    double tr = 0.0;
    if (auslegenFuer == HEIZUNGSANLAGE) {
        const TAusdehnungBerechnung* heizung = tools ? tools->getHeizungsanlage() : nullptr;
        if (heizung && heizung->getErzeuger() && heizung->getTemperaturen()) {
            Q = heizung->getErzeuger()->gesamtLeistung();
            tv = heizung->getTemperaturen()->getVorlauf();
            tr = heizung->getTemperaturen()->getRuecklauf();
        }
    } else if (auslegenFuer == SCHNELLAUSLEGUNG || auslegenFuer == KALTWASSERNETZ) {
        if (const TAnforderungenPartner* p = partner()) {
            Q = p->anforderungenLeistung();
            tv = p->anforderungenVorlauf();
            tr = p->anforderungenRuecklauf();
            if (auslegenFuer == SCHNELLAUSLEGUNG && tr < 0.0)
                tr = 0.0;
        }
        if (auslegenFuer == KALTWASSERNETZ && tv < 4.0)
            return 1;
    }
    return TAusdehnungBerechnung::volumenstrom(Q, tv, tr) > 2.0 ? 0 : 2;
}

bool TAusdehnungAnforderungen::is_KK_EntgasungZentralAutomatischEnabled() const {
    if (auslegenFuer != KALTWASSERNETZ)
        return true;
    const TAnforderungenPartner* p = partner();
    return p ? p->anforderungenRuecklauf() >= 4.0 : true;
}

int TAusdehnungAnforderungen::getEntgasungGewaehlt() const {
    if (!getEntgasung())
        return -1;
    if (entgasungManuell && !(auslegenFuer == KALTWASSERNETZ && entgasungGewaehlt == 0 &&
                              !is_KK_EntgasungZentralAutomatischEnabled()))
        return entgasungGewaehlt;
    return vorschlagEntgasung();
}

int TAusdehnungAnforderungen::getEntschlSchutzDurchGewaehlt() const {
    if (entschlSchutzDurchGewaehlt == 1 && !isEntschlammungGefaessVisible())
        return 0;
    return entschlSchutzDurchGewaehlt;
}

bool TAusdehnungAnforderungen::eDoppelaggregat(bool forTKK) const {
    Q_UNUSED(forTKK);
    switch (auslegenFuer) {
    case HEIZUNGSANLAGE: {
        const TAusdehnungBerechnung* heizung = tools ? tools->getHeizungsanlage() : nullptr;
        return heizung && heizung->getErzeuger() && heizung->getErzeuger()->gesamtLeistung() > 4000;
    }
    case SCHNELLAUSLEGUNG: {
        const TAnforderungenPartner* p = partner();
        return p && p->anforderungenLeistung() > 4000;
    }
    case KALTWASSERNETZ: {
        const TAnforderungenPartner* p = partner();
        return p && rundeZuInteger(p->anforderungenLeistung() / 2.0) > 4000;
    }
    default:
        return false;
    }
}

void TAusdehnungAnforderungen::setEnthaertung(bool value) {
    if (value && !enthaertung)
        wasserhaerte = STANDARD_WASSERHAERTE;
    enthaertung = value;
    if (value)
        msrOptElektroKapErmittlungGewaehlt = true;
}

t_DialogueForPermission TAusdehnungAnforderungen::setWasserhaerte(double value) {
    t_Eingabewert grenzen = eingabewerte().wert(X::wasserhaerte);
    grenzen.grenzen = GRENZEN_WASSERHAERTE;
    const t_DialogueForPermission D = pruefeGrenzen(tools, grenzen, value);
    if (!enthaertung)
        setEnthaertung(true);
    aendereWert(wasserhaerte, value);
    return D;
}

void TAusdehnungAnforderungen::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    bringeInGrenzen(bereich, eingabewerte().grenzWerte(*this));
    // Without softening the hardness is not stored.
    if (enthaertung) {
        const t_Eingabewert& w = eingabewerte().wert(X::wasserhaerte);
        bringeInGrenzen(bereich, {{X::wasserhaerte,
                                   [this] { return wasserhaerte; },
                                   GRENZEN_WASSERHAERTE,
                                   [this](double v) { setWasserhaerte(v); },
                                   {w.name, w.einheit, w.anzeige}}});
    }
}

t_DialogueForPermission
TAusdehnungAnforderungen::setAutoBetriebNachspeisungStoermeldung(bool value, bool expertenModus,
                                                                 bool permissionIfNecessary) {
    if (!value && getEntgasung() && getEntgasungGewaehlt() == 0) {
        if (expertenModus && !permissionIfNecessary) {
            return setzeDialog(
                getLocalizedString(
                    3350,
                    QStringLiteral("Die Option „automatischer Betrieb mit Nachspeisung und Störmeldung“ "
                                   "kann nicht deaktiviert werden, wenn die Anlagenentlüftung und "
                                   "Entgasung in der Variante „zentral und automatisch in funktioneller "
                                   "Kombination mit dem Druckhaltesystem“ aktiviert ist. Durch die "
                                   "Deaktivierung wird eine Anpassung der Entgasung vorgenommen. Möchten "
                                   "Sie die Option „automatischer Betrieb mit Nachspeisung und "
                                   "Störmeldung“ wirklich deaktivieren?")),
                false);
        }
        setEntgasungGewaehlt(2);
    }
    autoBetriebNachspeisungStoermeldung = value;
    if (value || !expertenModus)
        trinkwassernetz = value;
    return keinDialog;
}

void TAusdehnungAnforderungen::setEntgasungGewaehlt(int value) {
    if (auslegenFuer == KALTWASSERNETZ && value == 0 && !is_KK_EntgasungZentralAutomatischEnabled())
        return;
    if (value == getEntgasungGewaehlt())
        return;
    if (value == 0 && !autoBetriebNachspeisungStoermeldung)
        setAutoBetriebNachspeisungStoermeldung(true, true, true);
    entgasungGewaehlt = value;
    entgasungManuell = true;
}

t_DialogueForPermission TAusdehnungAnforderungen::setEntgasung(bool value, bool permissionIfNecessary) {
    if (mitDruckhaltung() && managerVorhanden()) {
        TAusdehnungDruecke* druecke = druckeDesTeils();
        if (druecke && druecke->getMindestbetrieb() < MIN_DRUCK_ENTGASUNG) {
            if (!permissionIfNecessary) {
                return setzeDialog(
                    getLocalizedString(1274, QStringLiteral("Es wird min. 1,0 bar(ü) "
                                                            "Mindestbetriebsdruck für die Entgasung "
                                                            "benötigt. Soll Druck geändert "
                                                            "werden?")),
                    false);
            }
            druecke->setMindestbetrieb(MIN_DRUCK_ENTGASUNG, false);
        }
    }
    entgasung = value;
    if (value) {
        entgasungGewaehlt = vorschlagEntgasung();
        if (entgasungGewaehlt == -1)
            return setEntgasung(false, permissionIfNecessary);
        entgasungManuell = false;
        if (!autoBetriebNachspeisungStoermeldung)
            setAutoBetriebNachspeisungStoermeldung(true, false, false);
        return keinDialog;
    }
    entgasungManuell = false;
    entgasungGewaehlt = -1;
    return keinDialog;
}

void TAusdehnungAnforderungen::setEntschlammung(bool value, bool erzeugerBeiStart, int entschlammungswahl) {
    entschlammung = value;
    if (value) {
        if (erzeugerBeiStart)
            setEntschlSchutzErzeuger(true);
        else
            setEntschlSchutzAnlage(true);
        setEntschlSchutzDurchGewaehlt(entschlammungswahl);
        return;
    }
    if (entschlSchutzAnlage)
        setEntschlSchutzAnlage(false);
    if (entschlSchutzErzeuger)
        setEntschlSchutzErzeuger(false);
    if (entschlSchutzDurchGewaehlt != -1)
        entschlSchutzDurchGewaehlt = -1;
}

void TAusdehnungAnforderungen::setEntschlSchutzAnlage(bool value) {
    entschlSchutzAnlage = value;
    folgeEntschlSchutz(value, false);
}

void TAusdehnungAnforderungen::setEntschlSchutzErzeuger(bool value) {
    entschlSchutzErzeuger = value;
    folgeEntschlSchutz(value, true);
}

void TAusdehnungAnforderungen::folgeEntschlSchutz(bool value, bool erzeuger) {
    if (value && !entschlammung)
        setEntschlammung(true, erzeuger, 0);
    if (!entschlSchutzAnlage && !entschlSchutzErzeuger)
        setEntschlammung(false, true, 0);
}

void TAusdehnungAnforderungen::setEntschlSchutzDurchGewaehlt(int value) {
    entschlSchutzDurchGewaehlt = value;
    if (entschlammung && getEntschlSchutzDurchGewaehlt() == -1)
        setEntschlammung(false, true, 0);
    else if (!entschlammung && getEntschlSchutzDurchGewaehlt() != -1)
        setEntschlammung(true, true, value);
}

namespace {

// What desludging protects besides the system, named as the plant has it: heat generators, the chilled-water
// network's chillers or the geothermal source's heat pumps. The devices are indexed by their number: dirt
// separator, dirt collector, magnetic dirt separator.
struct t_SchutzTexte {
    t_LocalizedString erzeuger;
    std::array<t_LocalizedString, 3> mitAnlage;
    std::array<t_LocalizedString, 3> allein;
};

const t_SchutzTexte& schutzTexte(t_enumProgrammteil teil) {
    static const t_SchutzTexte heizung{
        {2583, QStringLiteral("Schutz der Wärmeerzeuger")},
        {{{2599, QStringLiteral("Heat generator and system protection by a dirt separator.")},
          {2607, QStringLiteral("Heat generator and system protection by dirt collectors.")},
          {3417,
           QStringLiteral("Schutz der Anlage und der Erzeuger durch magnetischen Schlammabscheider.")}}},
        {{{2601, QStringLiteral("Protecting the heat-generators with dirt collectors.")},
          {2600, QStringLiteral("Heat generator protection by dirt collector(s)")},
          {3419, QStringLiteral("Schutz der Erzeuger durch magnetischen Schlammabscheider")}}}};
    static const t_SchutzTexte kaltwasser{
        {10720, QStringLiteral("Schutz der Kältemaschinen")},
        {{{10721, QStringLiteral("Schutz der Kältemaschinen und der Anlage durch Schlammabscheider.")},
          {10722, QStringLiteral("Schutz der Kältemaschinen und der Anlage durch Entschlammungsgefäße.")},
          {10723, QStringLiteral(
                      "Schutz der Anlage und der Kältemaschinen durch magnetischen Schlammabscheider.")}}},
        {{{10724, QStringLiteral("Schutz der Kältemaschinen durch Schlammabscheider.")},
          {10725, QStringLiteral("Schutz der Kältemaschinen durch Entschlammungsgefäß(e)")},
          {10726, QStringLiteral("Schutz der Kältemaschinen durch magnetischen Schlammabscheider")}}}};
    // The geothermal source has no dirt collectors: its choice of one is read as a dirt separator.
    static const t_SchutzTexte erdwaerme{
        {10728, QStringLiteral("Schutz der Wärmepumpen")},
        {{{10729, QStringLiteral("Schutz der Wärmepumpen und der Anlage durch Schlammabscheider.")},
          {10729, QStringLiteral("Schutz der Wärmepumpen und der Anlage durch Schlammabscheider.")},
          {10730,
           QStringLiteral("Schutz der Anlage und der Wärmepumpen durch magnetischen Schlammabscheider.")}}},
        {{{10731, QStringLiteral("Schutz der Wärmepumpen durch Schlammabscheider.")},
          {10731, QStringLiteral("Schutz der Wärmepumpen durch Schlammabscheider.")},
          {10732, QStringLiteral("Schutz der Wärmepumpen durch magnetischen Schlammabscheider")}}}};
    switch (teil) {
    case KALTWASSERNETZ:
        return kaltwasser;
    case ERDWAERMEQUELLE:
        return erdwaerme;
    default:
        return heizung;
    }
}

} // namespace

QString TAusdehnungAnforderungen::getTextFuerSchutzErzeuger() const {
    return getLocalizedString(schutzTexte(auslegenFuer).erzeuger);
}

QString TAusdehnungAnforderungen::getTextFuerEntschlammung() const {
    const bool A = entschlSchutzAnlage;
    const bool E = entschlSchutzErzeuger;
    const int D = getEntschlSchutzDurchGewaehlt();
    if (D < 0 || D > 2 || (!A && !E))
        return QString();
    if (E) {
        const t_SchutzTexte& t = schutzTexte(auslegenFuer);
        return getLocalizedString(A ? t.mitAnlage[D] : t.allein[D]);
    }
    const t_LocalizedString anlage[] = {
        {2603, QStringLiteral("System protection by dirt separator")},
        {2602, QStringLiteral("System protection by dirt collector")},
        {3418, QStringLiteral("Schutz der Anlage durch magnetischen Schlammabscheider")},
    };
    return getLocalizedString(anlage[D]);
}

bool TAusdehnungAnforderungen::firstAnforderungenSetting() {
    if (!anforderungDasErsteMalGeoeffnet)
        return false;
    setAutoBetriebNachspeisungStoermeldung(true, false, false);
    trinkwassernetz = true;
    const TAusdehnungDruecke* druecke = mitDruckhaltung() ? druckeDesTeils() : nullptr;
    const double p0 = druecke ? druecke->getMindestbetrieb() : 0.0;
    if (p0 >= MIN_DRUCK_ENTGASUNG)
        setEntgasung(true, false);
    anforderungDasErsteMalGeoeffnet = false;
    return true;
}

std::unique_ptr<TAusdehnungAnforderungen>
TAusdehnungAnforderungen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
                                  t_enumProgrammteil einsatzbereich) {
    const auto w = ladeWerte(toolsObject, einsatzbereich, xmlContent);
    return std::make_unique<TAusdehnungAnforderungen>(
        toolsObject, einsatzbereich, w.anforderungDasErsteMalGeoeffnet, w.autoBetriebNachspeisungStoermeldung,
        w.trinkwassernetz, w.hoehe, w.durchmesser, w.mehrpumpenanlage, w.wasserhaerte, w.entgasungGewaehlt,
        w.entschlSchutzAnlage, w.entschlSchutzErzeuger, w.entschlSchutzDurchGewaehlt, w.entgasungManuell,
        w.msrOptElektroKapErmittlungGewaehlt, w.expertenmodus, starteAnwendung);
}
