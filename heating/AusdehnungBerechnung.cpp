/*
 * Calculates the expansion vessels of a heating plant from its temperatures, pressures,
 * generators, system contents and requirements. The constructor loads these inputs in an order set
 * by their dependencies, and berechneLoesung turns them into volumes and hands them to the shared
 * upkeep of the sizings. The static formulas work on plain numbers, with expansion given partly in
 * percent and partly as a fraction. The filling pressures, water reserves and missing parts are
 * read from the finished sizings, so they stay empty or zero until the plant has been calculated.
 */
#include "heating/AusdehnungBerechnung.h"

#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <cmath>

namespace {

void konsole(const TQuiranTools* tools, const QString& was, double wert) {
    TQuiranBLL::writelnQuiran(tools, QStringLiteral("%1: %2 Liter").arg(was).arg(wert, 0, 'f', 2), false);
}

} // namespace

// The shared base is instantiated here for the heating plant's input types, so that its member
// code is generated in this translation unit.
template class TEinzelabsicherungBerechnung<TAuslegungsteilBerechnung, TAusdehnungTemperaturen,
                                            TAusdehnungErzeuger, TAusdehnungSystem>;

TAusdehnungBerechnung::TAusdehnungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                             const QString& xmlString)
    : TEinzelabsicherungBerechnung(
          toolsObject,
          {.teil = HEIZUNGSANLAGE, .bereich = XmlBereich::heizungsanlage, .leereAuslegungenSchreiben = true},
          XmlHeizung::erzeuger) {
    inputTemperaturen =
        TAusdehnungTemperaturen::loadXML(toolsObject, this, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    // A new plant proposes its minimum pressure above the vapour pressure at its safety temperature; this
    // manager is not yet known to the services, so its temperatures are handed in. A stored minimum pressure
    // is taken as it is.
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE,
                                               starteAnwendung ? inputTemperaturen.get() : nullptr);
    inputErzeuger = TAusdehnungErzeuger::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    // The system is handed the generators and the temperatures, so both must be loaded before it.
    inputSystem = TAusdehnungSystem::loadXML(toolsObject, xmlString, starteAnwendung, inputErzeuger.get(),
                                             inputTemperaturen.get());
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    ladeErgebnisse(xmlString);
}

// The nominal volume is the expansion water Ve plus the reserve Vv, scaled by the pressure range.
// For example, 1000 litres at 3 % expansion and a flow of 70 degrees give Ve 30 and, outside
// Switzerland, Vv 5; with pe 2.5 and p0 1.5 the result is 35 * 3.5 / 1.0 = 122.5 litres. A
// negative waermeerzeugerNr means the whole plant, otherwise it is the generator's index.
double TAusdehnungBerechnung::berEMagNennVolumen(const TQuiranTools* tools, int waermeerzeugerNr,
                                                 double anlagenVolumen, double gesamtVolumen,
                                                 bool anpassen70p, double pe, double p0, double antiF,
                                                 double vorlauf, const TAusdehnungErzeuger* erzeuger,
                                                 t_enumBerechnungsart berechnungsart, double ausdehnung,
                                                 bool landIsAustria, int swkiLeistung, bool gesamtIsPumpe,
                                                 double gesamtErzeugerVolumen, t_Wasseranteile* anteile) {
    Q_UNUSED(landIsAustria);
    // Cleared before the first return, so the caller reads zero shares whenever no volume can be
    // traced back to them.
    if (anteile)
        *anteile = {};
    // With the 70 percent solution the whole plant has no vessel volume of its own; only a call
    // for a generator yields one.
    if (waermeerzeugerNr < 0 && anpassen70p)
        return 0.0;
    double Va = 0.0;
    if (waermeerzeugerNr < 0) {
        // Individually protected generators have vessels for their own water, so the plant's
        // vessel covers only the remaining contents.
        Va = (erzeuger && erzeuger->getEinzelabsicherung()) ? anlagenVolumen : gesamtVolumen;
    } else if (anpassen70p) {
        Va = gesamtVolumen;
    } else if (erzeuger && erzeuger->getErzeugerElement(waermeerzeugerNr)) {
        Va = erzeuger->getErzeugerElement(waermeerzeugerNr)->getInhalt();
    }
    konsole(tools, QStringLiteral("Volumen ohne Volumenvorlage: Va"), Va);

    double n = ausdehnung / 100.0;
    // The expansion passed in belongs to the whole plant. When temperatures are given per heating
    // circuit, a generator takes the factor between filling and flow temperature instead, which is
    // already a fraction and needs no division by 100.
    if (waermeerzeugerNr >= 0 && berechnungsart == TEMPERATUREN_IN_DEN_HEIZKREISEN)
        n = TAusdehnungTemperaturen::ausdehnungsfaktor(vorlauf, TAusdehnungTemperaturen::FUELLTEMPERATUR,
                                                       antiF);

    double Vv = 0.0;
    if (heizungRegion(tools) == SWITZERLAND) {
        // In Switzerland a supplement factor enlarges the water volume itself and thereby Ve; Vv
        // stays 0 so that the reserve is not counted twice.
        Va *= TAusdehnungSystemElement::getSWKIZuschlagsfaktor(vorlauf, swkiLeistung);
    } else {
        // The percentage is sized on the plant but applied to Va. With 1000 litres in the plant it
        // is 0.5 %, so a generator holding 40 litres gets 0.2 litres, not the plant's minimum of
        // 3.
        Vv = Va * ermittleVolumenvorlage(erzeuger, vorlauf, gesamtVolumen, anlagenVolumen).Prozent / 100.0;
    }
    konsole(tools, QStringLiteral("Volumen mit Volumenvorlage: Vv"), Vv);

    const double Ve = Va * n;
    konsole(tools, QStringLiteral("Volumen mit Ausdehnung, ohne Vv: Ve"), Ve);

    // A final pressure not above p0 leaves no room for any vessel: there is no nominal volume to give.
    double Vn = 0.0;
    if (istGroesser(pe, p0))
        Vn = (Ve + Vv) * (pe + 1.0) / (pe - p0);
    konsole(tools, QStringLiteral("Volumen mit Drücken: Vn"), Vn);

    // Remembered to tell later whether the lower limit replaced the volume.
    const double ohneUntergrenze = Vn;
    if (waermeerzeugerNr >= 0 && gesamtIsPumpe)
        Vn = begrenzeDimensionBeiPumpeNachUnten(p0, gesamtErzeugerVolumen, Va, Vn);
    // The shares are handed out only when Ve and Vv really make up the volume. A volume raised to
    // the lower limit or cut to 70 percent no longer matches them, and the caller then gets zeros.
    // The exact comparison works because Vn is either untouched or replaced.
    if (anteile && !anpassen70p && Vn == ohneUntergrenze && Vn > 0.0)
        *anteile = {Ve, Vv};
    // The reduction comes after the lower limit, so the result may lie below that limit.
    if (anpassen70p)
        Vn = 0.7 * Vn;
    konsole(tools, QStringLiteral("Endgültiges Nennvolumen: Vn"), Vn);
    return Vn;
}

// Gives the water reserve as a percentage and in litres. It must choose the same volume as the
// whole-plant branch of berEMagNennVolumen, or percentage and litres would refer to different
// contents.
t_VolumenvorlageAusgabe TAusdehnungBerechnung::ermittleVolumenvorlage(const TAusdehnungErzeuger* erzeuger,
                                                                      double vorlauf, double gesamtVolumen,
                                                                      double anlagenVolumen) {
    const double V = (erzeuger && erzeuger->getEinzelabsicherung()) ? anlagenVolumen : gesamtVolumen;
    double p = vorlauf > 100.0 ? 1.0 : 0.5;
    // The reserve is at least 3 litres: 200 litres at 0.5 % would give 1 litre, so the percentage
    // rises to 300 / 200 = 1.5. An empty plant keeps the plain percentage, which avoids a division
    // by zero and gives 0 litres.
    if (V * p / 100.0 < 3.0 && V > 0.0)
        p = 300.0 / V;
    t_VolumenvorlageAusgabe result;
    result.Prozent = p;
    // The litres belong to the volume the percentage was sized on.
    result.Tatsaechlich = p / 100.0 * V;
    return result;
}

// Raises a generator's vessel to a lower limit that grows with p0 and with the generator's share
// of all generator water. With p0 1.3 and half of the water the limit is 3.0 / 0.4 * 4.5 * 0.5 =
// 16.875 litres: a volume of 10 is raised to it, one of 20 stays.
double TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(double p0, double gVolumen, double va,
                                                                 double vn) {
    // Without any generator water there is no share to form, so the limit drops to 0 and vn passes
    // unchanged.
    const double a = istGleich(gVolumen, 0.0, QUIRAN_EPS) ? 0.0 : (p0 + 1.7) / 0.4 * 4.5 * va / gVolumen;
    return istKleiner(vn, a) ? a : vn;
}

// Averages the expansion at flow and at return, both counted from the filling temperature, and
// returns percent: factors of 0.02 and 0.01 give 1.5.
double TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(double tv, double tr, double antiF) {
    constexpr double t0 = TAusdehnungTemperaturen::FUELLTEMPERATUR;
    return (TAusdehnungTemperaturen::ausdehnungsfaktor(tv, t0, antiF) +
            TAusdehnungTemperaturen::ausdehnungsfaktor(tr, t0, antiF)) /
           2.0 * 100.0;
}

double TAusdehnungBerechnung::berVNUhlmann(double v, double nUhlmann, double p0, double pe) {
    const double nenner = (p0 + 1.0) * (pe - p0 - 0.25);
    // Without a margin between the pressures the approach gives no volume (and no division by zero).
    if (!istGroesser(nenner, 0.0))
        return 0.0;
    return v * nUhlmann / 100.0 * (p0 + 1.0 + 0.25) * (pe + 1.0) / nenner;
}

double TAusdehnungBerechnung::volumenstrom(double leistung, double tv, double tr) {
    // Equal temperatures would divide by zero. The absolute value below lets flow and return be
    // passed in either order: a power of 100 at 70 and 50 gives about 4.31.
    if (tv == tr)
        return 0.0;
    return leistung * 0.861244 / std::fabs(tv - tr);
}

// Picks the narrowest line whose power limit is not exceeded. The wide variant has the tighter
// limits from DN 25 on, so 2000 gives DN 25 for klein but DN 32 for gross. Without language
// settings the text is empty.
QString TAusdehnungBerechnung::ausdehnungsleitungen(const TQuiranTools* tools, int leistung, bool gross) {
    if (!tools || !tools->getSpracheinstellungen())
        return QString();
    struct Zeile {
        int id;
        const char* text;
        int klein;
        int gross;
    };
    // The search below stops at the first fitting row, so the limits must rise from row to row in
    // both columns.
    static const Zeile zeilen[] = {
        {1885, "DN 20", 350, 350},     {1886, "DN 25", 2100, 1400}, {1887, "DN 32", 3600, 2500},
        {1888, "DN 40", 4800, 3200},   {1889, "DN 50", 7500, 5000}, {1891, "DN 65", 14000, 9500},
        {1892, "DN 80", 19000, 13000},
    };
    for (const Zeile& z : zeilen) {
        if (leistung <= (gross ? z.gross : z.klein))
            return getLocalizedString(z.id, QString::fromLatin1(z.text), tools);
    }
    // Powers above the last row all get the widest line; there is no upper limit.
    return getLocalizedString(1893, QStringLiteral("DN 100"), tools);
}

namespace {

// The expansion lines of a Dorviken station: the widths of the stations whose name contains name, for
// the heating plant and for the chilled-water network. A row with a p0 limit (above 0) is one of the
// largest stations: above the limit its lines are DN 40 and DN 50, else DN 50 and DN 65.
struct TStationsleitung {
    const char* name;
    // The ids and texts of both widths stay empty in a row with a p0 limit, because the lookup
    // then chooses the widths itself and does not read them.
    int kleinId;
    const char* klein;
    int grossId;
    const char* gross;
    double p0Grenze;
    bool heizung;
    bool kaltwasser;
};

// Searched in this order. The chilled-water network knows every "Dorviken VS 2-1" station, the heating
// plant only the three heads it names.
const TStationsleitung STATIONSLEITUNGEN[] = {
    {"Dorviken VS 1", 1886, "DN 25", 1887, "DN 32", 0.0, true, true},
    {"Dorviken VS 2-1/60", 1887, "DN 32", 1888, "DN 40", 0.0, true, false},
    {"Dorviken VS 2-1/75", 1887, "DN 32", 1888, "DN 40", 0.0, true, false},
    {"Dorviken VS 2-1/95", 1887, "DN 32", 1888, "DN 40", 0.0, true, false},
    {"Dorviken VS 2-1", 1887, "DN 32", 1888, "DN 40", 0.0, false, true},
    {"Dorviken VS 2-2/35", 1887, "DN 32", 1888, "DN 40", 0.0, true, true},
    {"Dorviken VS 2-2/60", 0, nullptr, 0, nullptr, 3.5, true, true},
    {"Dorviken VS 2-2/75", 0, nullptr, 0, nullptr, 4.5, true, false},
    {"Dorviken VS 2-2/95", 0, nullptr, 0, nullptr, 6.0, true, false},
};

} // namespace

// A chosen Dorviken station determines the widths by its name, and every other plant by its power.
// Both texts stay empty when there is no sizing.
void TAusdehnungBerechnung::ausdehnungsleitungenAnlage(const TQuiranTools* tools, t_enumProgrammteil teil,
                                                       const TAusdehnungAuslegung* W, double p0, int leistung,
                                                       QString& klein, QString& gross) {
    klein.clear();
    gross.clear();
    if (!W)
        return;
    if (W->getDSAusgewaehlt() && W->dsErgebnisRecord().MAG_Art_ID == MAG_ART_DORVIKEN) {
        const QString name = W->dsErgebnisRecord().Bezeichnung;
        // Shortens the lookup of a localized width text for the station rows.
        const auto dn = [tools](int id, const char* text) {
            return getLocalizedString(id, QString::fromLatin1(text), tools);
        };
        for (const TStationsleitung& z : STATIONSLEITUNGEN) {
            // The first row that applies to the plant part and whose name occurs in the station's
            // name wins. A new row with a longer name must therefore stand before a shorter one
            // contained in it.
            if (!(teil == KALTWASSERNETZ ? z.kaltwasser : z.heizung) || !name.contains(QLatin1String(z.name)))
                continue;
            if (z.p0Grenze > 0.0) {
                // The limit itself still counts as low: a 2-2/60 station gets DN 50 and DN 65 at
                // p0 3.5, and DN 40 and DN 50 at 4.0.
                const bool hoch = istGroesser(p0, z.p0Grenze);
                klein = hoch ? dn(1888, "DN 40") : dn(1889, "DN 50");
                gross = hoch ? dn(1889, "DN 50") : dn(1891, "DN 65");
            } else {
                klein = dn(z.kleinId, z.klein);
                gross = dn(z.grossId, z.gross);
            }
            return;
        }
        // A Dorviken station that no row names leaves both texts empty; it does not fall back to
        // the widths by power.
        return;
    }
    klein = ausdehnungsleitungen(tools, leistung, false);
    gross = ausdehnungsleitungen(tools, leistung, true);
}

// Lists the temperatures of the filling pressure table: the filling temperature first, then steps
// of 10 from 20 up to the flow. A flow of 55 ends at 50, and one below 20 leaves just the first
// row. fuelldruck relies on the filling temperature standing first.
QList<double> TAusdehnungBerechnung::fuelltemperaturen(double vorlauf) {
    // A stored flow temperature is not clamped on loading: the rows stop at the flow's upper limit.
    const double grenze = std::min(vorlauf, TAusdehnungTemperaturen::GRENZEN_VORLAUF.Max);
    QList<double> zeilen{TAusdehnungTemperaturen::FUELLTEMPERATUR};
    for (double T = 20.0; grenze >= T; T += 10.0)
        zeilen.append(T);
    return zeilen;
}

bool TAusdehnungBerechnung::berAnpassen70P() const {
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    if (!E)
        return false;
    if (E->anzahlElemente() == 2 || E->getEinzelabsicherung() || !E->getP70Loesung())
        return false;
    return true;
}

// In this case the plant has no water outside its generators, so the filling pressure and the
// water reserve are read from generator 0's sizing instead of the whole plant's.
bool TAusdehnungBerechnung::istEinzelabsicherungOhneAnlageninhalt() const {
    return inputErzeuger && inputSystem && inputErzeuger->getEinzelabsicherung() &&
           istGleich(inputSystem->gesamtInhalt(-1, false), 0.0, QUIRAN_EPS);
}

double TAusdehnungBerechnung::ausdehnungNachUhlmann(double antiF) const {
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    if (T->getBerechnungsart() == TEMPERATUREN_IN_DEN_HEIZKREISEN)
        return (T->ausdehnungsfaktorBeiHeizkreisen(false) + T->ausdehnungsfaktorBeiHeizkreisen(true)) / 2.0;
    return berNUhlmannNICHTHeizkreise(T->getVorlauf(), T->getRuecklauf(), antiF);
}

// The expansion is in percent: 1200 litres at 3 % expand by 36. Generator water is included even
// when the generators are protected individually.
double TAusdehnungBerechnung::ausdehnungsvolumen() const {
    return (inputSystem->gesamtInhalt(-1, false) + inputErzeuger->gesamtInhalt(-1, false)) *
           inputTemperaturen->ausdehnung() / 100.0;
}

// Returns the set pressure of the safety pressure limiter, a standard difference below the safety
// valve's pressure, or 0 when no generator calls for one.
double TAusdehnungBerechnung::einstelldruckSicherheitsdruckbegrenzer() const {
    const double psv = inputDruecke->getAnsprech();
    int anzahl = 0;
    for (const auto& e : inputErzeuger->getErzeugerElemente()) {
        if (e->getMaxDruckbegrenzer(psv) != 0.0)
            ++anzahl;
    }
    // Without language settings the expansion trap counts as permitted, so the wish to avoid it
    // still takes effect.
    const bool topfErlaubt = !tools || !tools->getSpracheinstellungen() ||
                             tools->getSpracheinstellungen()->isEntspannungstopfEnabled();
    if (inputErzeuger->getVermeideEntspannungstopf() && topfErlaubt) {
        for (const auto& e : inputErzeuger->getErzeugerElemente()) {
            // A generator counted in the first loop may be counted here again. That does no harm,
            // since only a count above zero matters.
            if (e->getLeistung() > 300)
                ++anzahl;
        }
    }
    if (anzahl > 0)
        return psv - TAusdehnungDruecke::cStandardDifferenz(tools, HEIZUNGSANLAGE);
    return 0.0;
}

int TAusdehnungBerechnung::anforderungenKennzahl() const {
    return istKleiner(inputDruecke->getMindestbetrieb(), 1.0) ? 5 : 7;
}

// ---- The sizings ----------------------------------------------------------------------------------

QList<t_Fehlteil> TAusdehnungBerechnung::fehlendeTeile() const {
    // An uncalculated plant reports no missing parts, so an empty list alone does not prove that
    // the solution is complete.
    const TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    return W ? W->fehlteile() : QList<t_Fehlteil>();
}

// -1 stands for the whole plant and 0 for the first generator; callers must expect a null pointer
// before the first calculation.
TAusdehnungAuslegung* TAusdehnungBerechnung::getHeizungAuslegung(int nr) const {
    return anlagenAuslegung(nr);
}

// Collects the inputs once, works out the plant's volumes and leaves it to pflegeAuslegungen which
// sizings are kept or rebuilt. Nothing changes while the inputs are incomplete.
// berechneNurEinzelabsicherung leaves an existing plant sizing untouched, but takes effect only
// with individual protection.
void TAusdehnungBerechnung::berechneLoesung(bool withMAGBerechnung, bool berechneNurEinzelabsicherung) {
    Q_UNUSED(withMAGBerechnung);
    if (!eingabenBereit())
        return;
    TAusdehnungTemperaturen* T = inputTemperaturen.get();
    TAusdehnungDruecke* D = inputDruecke.get();
    TAusdehnungErzeuger* E = inputErzeuger.get();
    TAusdehnungSystem* S = inputSystem.get();
    TAusdehnungAnforderungen* A = inputAnforderungen.get();

    const bool einzelabsicherung = E->getEinzelabsicherung();
    const double pe = D->getAnlagenend();
    const double p0 = D->getMindestbetrieb();
    const double psv = D->getAnsprech();
    const double pnsp = D->getNachspeise();
    const double pst = D->getStatisch();
    const double vAnl = S->gesamtInhalt(-1, false);
    const double vGes = vAnl + E->gesamtInhalt(-1, false);
    const bool anpassen70p = berAnpassen70P();
    const int Q = E->gesamtLeistung();
    const int qMin = E->mindestLeistung();
    const double antiF = T->getFrostschutz() / 100.0;
    const double tr = T->getRuecklauf();
    const double tv = T->getVorlauf();
    const double nT = T->ausdehnung();
    const t_enumBerechnungsart berechnungsart = T->getBerechnungsart();
    t_enumMehrpumpenanlage mehrPumpen = A->getMehrpumpenanlage();
    // A double unit from the requirements fills in only where no multi-pump plant was chosen; an
    // explicit choice has priority.
    if (mehrPumpen == KEINE && A->eDoppelaggregat(false))
        mehrPumpen = DOPPELAGGREGAT;
    const bool membranschutzNotwendig = T->isMembranschutzNotwendig();
    const t_enumMembranschutz membranschutz = T->getMembranschutzGewaehlt();
    const TQuiranSpracheinstellungen* sprache = tools ? tools->getSpracheinstellungen() : nullptr;
    // Control vessels for a Dorviken station are considered only when the generators are not
    // protected individually.
    const bool dsWithDorvikenSteuergefaess =
        !einzelabsicherung && sprache && sprache->isSteuergefaessBeiDorviken();
    // The volume after Uhlmann must rest on the same water as the nominal volume, so this choice
    // mirrors the one in berEMagNennVolumen.
    const double vBer = einzelabsicherung ? vAnl : vGes;

    t_Wasseranteile anteile;
    // The plant's own volume is passed no pump station, so the lower limit for generators does not
    // touch it. The shares land in anteile for the plant's values below.
    const double vn = berEMagNennVolumen(tools, -1, vAnl, vGes, anpassen70p, pe, p0, antiF, tv, E,
                                         berechnungsart, nT, false, Q, false, 0.0, &anteile);
    const double nUhlmann = ausdehnungNachUhlmann(antiF);
    const double vnUhlmann = berVNUhlmann(vBer, nUhlmann, p0, pe);

    // Holds what the plant and its generators have in common. Each set of values starts as a copy,
    // so changes for one sizing do not reach another.
    TAuslegungsWerte gemeinsam;
    gemeinsam.auslegenFuer = HEIZUNGSANLAGE;
    gemeinsam.einsatz = EINSATZBEREICH_HEIZUNGSANLAGE;
    gemeinsam.ansprechdruckSV_cP = psv;
    gemeinsam.hoehe_h = A->getHoehe();
    gemeinsam.durchmesser_dm = A->getDurchmesser();
    gemeinsam.mindestBetrieb_cP0 = p0;
    gemeinsam.nachspeise_cPnsp = pnsp;
    gemeinsam.anlagenEnd_cPe = pe;
    gemeinsam.gesamtVolumen_cVges = vGes;
    gemeinsam.statischerDruck_pst = pst;
    gemeinsam.dsWithDorvikenSteuergefaess = dsWithDorvikenSteuergefaess;

    TAuslegungenPflege pflege;
    pflege.einzelabsicherung = einzelabsicherung;
    pflege.nurEinzelabsicherung = berechneNurEinzelabsicherung;
    pflege.anzahlErzeuger = E->anzahlElemente();
    // Both functions refer to local variables of this method. They may run only during the call of
    // pflegeAuslegungen below and must not be stored beyond it.
    pflege.gesamt = [&] {
        TAuslegungsWerte w = gemeinsam;
        w.eMagNennVolumen_Vol = vn;
        // Both shares are zero when the 70 percent solution gives the plant no volume of its own.
        w.ausdehnungsvolumen_cVe = anteile.ausdehnung;
        w.vorlage_cVv = anteile.vorlage;
        w.vnUhlmann_cVnpa = vnUhlmann;
        // The water reserve and the filling pressure take the expansion at the plant's highest
        // temperature, as the nominal volume does: a vessel filled at the printed pressure then stays at
        // or below the final pressure when the water is hot. The mean expansion of flow and return is
        // for the volume after Uhlmann alone.
        w.ausdehnung_cN = nT;
        w.berechnungsvolumen_cV = vBer;
        w.volumenstrom_cQvskw = Q;
        w.cSTB = T->getSTB();
        w.temperatur_cTemp = tr;
        w.frostschutz_cGlycol = antiF > 0.0;
        w.wasserhaerte_dH = A->getWasserhaerte(false);
        w.membranschutz_TSB = E->eTSBArtikelnummer(psv, membranschutzNotwendig, membranschutz);
        w.mehrPumpen = mehrPumpen;
        w.enthaertung = A->getEnthaertung();
        w.cTrinkwassernetz = A->getTrinkwassernetz();
        w.mindestLeistung = qMin;
        w.erzeugerLeistung = Q;
        uebernimmStationsoptionen(w, *A);
        // The factor depends on the power, so the plant uses the total and each generator below
        // its own.
        w.swkiFaktor = TAusdehnungSystemElement::getSWKIZuschlagsfaktor(tv, Q);
        return w;
    };
    // Individually protected generators: one vessel sizing each, never a station.
    pflege.erzeuger = [&](int i, const TAusdehnungAuslegung* gesamt) {
        // This reads the plant's sizing after it was kept or rebuilt. A pump station chosen there
        // brings in the lower limit for the generators' vessels, so the plant must be settled
        // first.
        const bool gesamtIsPumpe = gesamt && gesamt->getDSAusgewaehlt() && gesamt->dsErgebnisRecord().isPumpe;
        // The total generator water serves the lower limit alone and stays 0 without a pump
        // station.
        double gesamtErzeugerVolumen = 0.0;
        if (gesamtIsPumpe)
            for (const auto& e : E->getErzeugerElemente())
                gesamtErzeugerVolumen += e->getInhalt();
        // The index runs from 0 to anzahlElemente() - 1, which is why the element is used without
        // a null check.
        const TAusdehnungErzeugerElement* erzeuger = E->getErzeugerElement(i);
        TAuslegungsWerte w = gemeinsam;
        t_Wasseranteile anteileErzeuger;
        w.eMagNennVolumen_Vol = berEMagNennVolumen(tools, i, vAnl, vGes, anpassen70p, pe, p0, antiF, tv, E,
                                                   berechnungsart, nT, false, erzeuger->getLeistung(),
                                                   gesamtIsPumpe, gesamtErzeugerVolumen, &anteileErzeuger);
        w.ausdehnungsvolumen_cVe = anteileErzeuger.ausdehnung;
        w.vorlage_cVv = anteileErzeuger.vorlage;
        w.ausdehnung_cN = T->ausdehnung();
        w.berechnungsvolumen_cV = anpassen70p ? vGes : erzeuger->getInhalt();
        w.membranschutz_TSB = erzeuger->eTSBArtikelnummer(psv, membranschutzNotwendig, membranschutz);
        w.swkiFaktor = TAusdehnungSystemElement::getSWKIZuschlagsfaktor(tv, erzeuger->getLeistung());
        return w;
    };
    pflegeAuslegungen(tools, auslegungHeizung, pflege);
}

// ---- Rules that read the sizings ----------------------------------------------------------------

t_arrFuelldruck TAusdehnungBerechnung::fuelldrucktabelle(bool forDS) {
    // The table is a member that is refilled on every call, so rows from an earlier calculation
    // cannot remain when one of the early returns is taken.
    arrFuelldrucktabelle.clear();
    TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    if (!W)
        return arrFuelldrucktabelle;
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    const TAusdehnungSystem* S = inputSystem.get();
    const double pe = inputDruecke->getAnlagenend();
    const double p0 = inputDruecke->getMindestbetrieb();
    const double nT = T->ausdehnung();

    double G = 0.0;
    double Wv = 0.0;
    double V = 0.0;
    if (E->getP70Loesung() || istEinzelabsicherungOhneAnlageninhalt()) {
        // These read generator 0's own sizing; without it (no generator, or not yet calculated) there
        // is no table to give.
        TAusdehnungAuslegung* W0 = getHeizungAuslegung(0);
        const TAusdehnungErzeugerElement* erzeuger0 = E->getErzeugerElement(0);
        if (!W0 || !erzeuger0)
            return arrFuelldrucktabelle;
        if (E->getP70Loesung()) {
            // The 70 percent solution counts two vessels of generator 0's size.
            G = 2.0 * W0->magGVolumen();
            V = E->gesamtInhalt(-1, false) + S->gesamtInhalt(-1, false);
            // The reserve is the water the vessels take between p0 and pe, less the expansion.
            // With G 200, p0 1.0, pe 2.5, V 1000 and nT 3 that is 85.7 - 30 = 55.7 litres.
            Wv = (pe - p0) * G / (pe + 1.0) - nT * V / 100.0;
        } else {
            G = W0->magGVolumen();
            Wv = W0->magWasservorlageInh();
            V = erzeuger0->getInhalt();
        }
    } else {
        G = forDS ? W->dsGVolumen() : W->magGVolumen();
        Wv = W->magWasservorlageInh();
        // The same rule as for the nominal volume: with individual protection the generators'
        // water does not count towards the plant's vessel.
        V = E->getEinzelabsicherung() ? S->gesamtInhalt(-1, false)
                                      : S->gesamtInhalt(-1, false) + E->gesamtInhalt(-1, false);
    }

    if (forDS) {
        // A station gets a single row with its pAus at the filling temperature; no pressure curve
        // is calculated for it.
        arrFuelldrucktabelle.append({TAusdehnungTemperaturen::FUELLTEMPERATUR, W->dsErgebnisRecord().pAus});
        return arrFuelldrucktabelle;
    }
    const double antiF = T->getFrostschutz() / 100.0;
    const double zusaetzlich = W->magZusaetzlichesWasser();
    // Each row is the pressure of the whole plant at the row's temperature, as its heading says: a
    // return cooler than the row would show less than the plant reaches when it stands warm throughout.
    for (const double temperatur : fuelltemperaturen(T->getVorlauf())) {
        const double n = TAusdehnungTemperaturen::ausdehnungsfaktor(
            temperatur, TAusdehnungTemperaturen::FUELLTEMPERATUR, antiF);
        // X is what remains of the vessel volume after expansion, reserve and additional water; n
        // is a fraction here, unlike nT. With G 100, p0 1.0, V 1000, n 0.02, Wv 5 and no
        // additional water, X is 75 and the pressure 2.0 * 100 / 75 - 1 = 1.67.
        const double X = G - V * n - Wv - zusaetzlich;
        double druck = 0.0;
        // Zero would divide by zero, and a negative X, with more water than the vessel holds,
        // would give a negative pressure. Both end as 0 in the table.
        if (X != 0.0)
            druck = std::max((p0 + 1.0) * G / X - 1.0, 0.0);
        arrFuelldrucktabelle.append({temperatur, druck});
    }
    return arrFuelldrucktabelle;
}

// Takes the first row, which is the one at the filling temperature, and gives 0 without a table.
// The call also refills the stored table for the chosen kind.
double TAusdehnungBerechnung::fuelldruck(bool forDS) {
    const t_arrFuelldruck tabelle = fuelldrucktabelle(forDS);
    return tabelle.isEmpty() ? 0.0 : tabelle.constFirst().fuelldruck;
}

void TAusdehnungBerechnung::getWasservorlage(t_VolumenvorlageAusgabe& wasservorlage, double& wasservorlageEff,
                                             double& wasservorlageInh, bool ds) {
    // All three outputs are reset first, so a plant without a sizing does not hand back the
    // caller's old values.
    wasservorlage = {};
    wasservorlageEff = 0.0;
    wasservorlageInh = 0.0;
    TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    if (!W)
        return;
    const double vAnl = inputSystem->gesamtInhalt(-1, false);
    const double vGes = vAnl + inputErzeuger->gesamtInhalt(-1, false);
    // The required reserve comes from the inputs alone, while the two values below come from the
    // chosen vessel or station.
    wasservorlage = ermittleVolumenvorlage(inputErzeuger.get(), inputTemperaturen->getVorlauf(), vGes, vAnl);
    if (istEinzelabsicherungOhneAnlageninhalt()) {
        // Without a sizing for generator 0 both vessel values stay 0, though the required reserve
        // is already set.
        if (TAusdehnungAuslegung* W0 = getHeizungAuslegung(0)) {
            wasservorlageInh = W0->magWasservorlageInh();
            wasservorlageEff = W0->magWasservorlageEff();
        }
    } else if (ds) {
        wasservorlageInh = W->dsWasservorlageInh();
        wasservorlageEff = W->dsWasservorlageEff();
    } else {
        wasservorlageInh = W->magWasservorlageInh();
        wasservorlageEff = W->magWasservorlageEff();
    }
}

// Passes on the current plant sizing, which may be null before the first calculation; both texts
// are then empty.
void TAusdehnungBerechnung::ausdehnungsleitungenGesamt(QString& klein, QString& gross) const {
    ausdehnungsleitungenAnlage(tools, HEIZUNGSANLAGE, getHeizungAuslegung(-1),
                               inputDruecke->getMindestbetrieb(), inputSystem->gesamtLeistung(), klein,
                               gross);
}
