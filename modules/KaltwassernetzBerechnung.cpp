// The chilled-water network's manager: its inputs, its sizings of the whole network and of each
// individually protected generator, the filling-pressure table, the expansion lines and the pressure
// picture. Its outputs live in KaltwassernetzAusgabe.cpp.

#include "modules/KaltwassernetzBerechnung.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/KaltwassernetzTemperaturen.h"

#include <QColor>
#include <QPainter>

#include <cmath>

namespace {

// The filling temperatures of ten degrees stop at the highest system temperature's upper limit, so that
// a stored value far beyond it cannot make an endless table.
constexpr double FUELLTEMPERATUR_GRENZE = 70.0;

// The network and a generator's own vessel take the same pressures and the same vessel dimensions.
} // namespace

// Explicit instantiation: the template's members for these four types are generated in this file.
// The types must be complete at this point, which is why their headers are included above.
template class TEinzelabsicherungBerechnung<TErgebnisteilBerechnung, TKaltwassernetzTemperaturen,
                                            TKaltwassernetzErzeuger, TKaltwassernetzSystem>;

// The five inputs are each read from the same XML text, independently of one another. The base
// class gets the part and the name of the generator list before that.
TKaltwassernetzBerechnung::TKaltwassernetzBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                     const QString& xmlString)
    : TEinzelabsicherungBerechnung(toolsObject,
                                   {.teil = KALTWASSERNETZ, .bereich = XmlBereich::kaltwassernetz},
                                   XmlErzeuger::erzeugerListe) {
    inputTemperaturen =
        TKaltwassernetzTemperaturen::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputErzeuger = TKaltwassernetzErzeuger::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputSystem = TKaltwassernetzSystem::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, KALTWASSERNETZ);
    // Comes last, when the five inputs already exist.
    ladeErgebnisse(xmlString);
}

// -1 stands for the whole network, 0 and above for the generator with that index. The result can
// be nullptr as long as nothing has been calculated, and callers have to check for it.
TAusdehnungAuslegung* TKaltwassernetzBerechnung::getAuslegung(int nr) const {
    return anlagenAuslegung(nr);
}

// ---- The sizings ----------------------------------------------------------------------------------

double TKaltwassernetzBerechnung::berEKkNennvolumen(double pe, double p0, double va, double ausdehnung,
                                                    double volumenvorlage) {
    // Expansion and reserve are percentages of the content. With 1000 l, 1 % expansion, 0.5 %
    // reserve, pe 5 and p0 2 this gives 10 l and 5 l, and a nominal volume of 15 * 6 / 3 = 30 l.
    // The + 1.0 turns gauge into absolute pressure.
    const double Ve = va * ausdehnung / 100.0;
    const double Vv = va * volumenvorlage / 100.0;
    // Written as a negated comparison so that a NaN pressure also ends here. Without a usable
    // pressure range the result is 0 instead of a negative or infinite volume.
    if (!(pe - p0 > 0.0))
        return 0.0;
    return (Ve + Vv) * (pe + 1.0) / (pe - p0);
}

// Same formula as for the network, but with a lower limit on the reserve. Without individual
// protection there is no such vessel, and the result is 0.
double TKaltwassernetzBerechnung::berEKkKmNennvolumen(bool einzelabsicherung, double inhalt, double pe,
                                                      double p0, double ausdehnung, double volumenvorlage) {
    if (!einzelabsicherung)
        return 0.0;
    // A small generator keeps a reserve of at least 3 litres. Its vessel is sized from its own content
    // alone, whatever keeps the network's pressure: it protects the generator when its valves are shut.
    const double Vv = std::max(inhalt * volumenvorlage / 100.0, 3.0);
    const double Ve = inhalt * ausdehnung / 100.0;
    if (!(pe - p0 > 0.0))
        return 0.0;
    // A generator of 50 l with 0.5 % reserve would keep 0.25 l, so the 3 l apply. With 1 %
    // expansion, pe 5 and p0 2 the vessel becomes (0.5 + 3) * 6 / 3 = 7 l.
    return (Ve + Vv) * (pe + 1.0) / (pe - p0);
}

// Gathers what the sizing of the whole network needs, reading the inputs afresh on each call. It
// changes nothing in the manager.
TAuslegungsWerte TKaltwassernetzBerechnung::auslegungsWerteNetz() const {
    const TKaltwassernetzTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungDruecke* D = inputDruecke.get();
    const TKaltwassernetzErzeuger* E = inputErzeuger.get();
    const TKaltwassernetzSystem* S = inputSystem.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    const bool einzelabsicherung = E->getEinzelabsicherung();
    const double V = S->gesamterInhalt(-1);
    // With individual protection the generators' contents count a second time in the plant's whole
    // volume, as the network's sizing has always been given it.
    double Vges = V;
    // Only gesamtVolumen_cVges takes the enlarged figure. With 1000 l and two generators of 50 l
    // it becomes 1100 l, while nominal volume, expansion and reserve are still worked out from
    // 1000 l.
    if (einzelabsicherung)
        for (int i = 0; i < E->anzahlElemente(); ++i)
            Vges += E->getErzeugerElement(i)->getInhalt();
    t_enumMehrpumpenanlage mehrPumpen = A->getMehrpumpenanlage();
    // A multi-pump arrangement chosen in the requirements takes precedence; the double unit is
    // only put in where none was chosen.
    if (mehrPumpen == KEINE && A->eDoppelaggregat(false))
        mehrPumpen = DOPPELAGGREGAT;
    const TQuiranSpracheinstellungen* sprache = tools ? tools->getSpracheinstellungen() : nullptr;

    TAuslegungsWerte w;
    w.auslegenFuer = KALTWASSERNETZ;
    w.einsatz = EINSATZBEREICH_KALTWASSERNETZ;
    w.eMagNennVolumen_Vol = berEKkNennvolumen(D->getAnlagenend(), D->getMindestbetrieb(), V, T->ausdehnung(),
                                              S->getWasservorlage());
    // Expansion and reserve repeat the terms inside berEKkNennvolumen and have to stay in step
    // with it. They are filled even when the pressures give no nominal volume.
    w.ausdehnungsvolumen_cVe = V * T->ausdehnung() / 100.0;
    w.vorlage_cVv = V * S->getWasservorlage() / 100.0;
    uebernimmDruecke(w, *D, *A);
    w.ausdehnung_cN = T->ausdehnung();
    w.berechnungsvolumen_cV = V;
    w.gesamtVolumen_cVges = Vges;
    w.volumenstrom_cQvskw = E->gesamtLeistung();
    w.cSTB = 90.0;
    w.temperatur_cTemp = T->getRuecklauf();
    // Any antifreeze share above 0 counts as glycol; the percentage itself is not handed over in
    // this field.
    w.frostschutz_cGlycol = istGroesser(T->getFrostschutz(), 0.0);
    w.mehrPumpen = mehrPumpen;
    w.cTrinkwassernetz = A->getTrinkwassernetz();
    w.mindestLeistung = E->mindestLeistung();
    w.erzeugerLeistung = E->gesamtLeistung();
    uebernimmStationsoptionen(w, *A);
    // The setting only counts without individual protection. Without tools there are no settings
    // to ask, and the option stays off.
    w.dsWithDorvikenSteuergefaess = !einzelabsicherung && sprache && sprache->isSteuergefaessBeiDorviken();
    return w;
}

// The counterpart of auslegungsWerteNetz for one generator. An index without a generator is
// treated as a content of 0 l.
TAuslegungsWerte TKaltwassernetzBerechnung::auslegungsWerteErzeuger(int i) const {
    const TAusdehnungDruecke* D = inputDruecke.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    const TKaltwassernetzErzeugerElement* e = inputErzeuger->getErzeugerElement(i);
    const double inhalt = e ? e->getInhalt() : 0.0;
    const double ausdehnung = inputTemperaturen->ausdehnung();
    TAuslegungsWerte w;
    w.auslegenFuer = KALTWASSERNETZ;
    w.einsatz = EINSATZBEREICH_KALTWASSERNETZ;
    w.eMagNennVolumen_Vol = berEKkKmNennvolumen(true, inhalt, D->getAnlagenend(), D->getMindestbetrieb(),
                                                ausdehnung, inputSystem->getWasservorlage());
    // Expansion and reserve are only entered when there is a nominal volume. The 3 l minimum must
    // match the one in berEKkKmNennvolumen, or the reserve recorded would differ from the one the
    // vessel was sized with.
    if (w.eMagNennVolumen_Vol > 0.0) {
        w.ausdehnungsvolumen_cVe = inhalt * ausdehnung / 100.0;
        w.vorlage_cVv = std::max(inhalt * inputSystem->getWasservorlage() / 100.0, 3.0);
    }
    uebernimmDruecke(w, *D, *A);
    w.ausdehnung_cN = ausdehnung;
    w.berechnungsvolumen_cV = inhalt;
    w.gesamtVolumen_cVges = inhalt;
    // A generator's own vessel gets no station: no temperature, no degassing, no options.
    return w;
}

// Hands over the inputs' state and two functions that build the values, so network and generator
// values are only worked out for the sizings that ask for them. Nothing happens while the inputs
// are not ready.
void TKaltwassernetzBerechnung::berechneLoesung(bool berechneNurEinzelabsicherung) {
    if (!eingabenBereit())
        return;
    const TKaltwassernetzErzeuger* E = inputErzeuger.get();
    TAuslegungenPflege pflege;
    pflege.einzelabsicherung = E->getEinzelabsicherung();
    pflege.nurEinzelabsicherung = berechneNurEinzelabsicherung;
    pflege.anzahlErzeuger = E->anzahlElemente();
    pflege.gesamt = [this] { return auslegungsWerteNetz(); };
    // The second argument is ignored because a generator's values depend on the inputs alone, not
    // on a sizing it may already have.
    pflege.erzeuger = [this](int i, const TAusdehnungAuslegung*) { return auslegungsWerteErzeuger(i); };
    pflegeAuslegungen(tools, auslegungList, pflege);
}

// ---- Rules that read the sizings ----------------------------------------------------------------

t_arrFuelldruck TKaltwassernetzBerechnung::fuelldrucktabelleMag(double minTemperature, double maxTemperature,
                                                                double frostschutz, double p0,
                                                                double zusWasser, double vIst, double v,
                                                                double vv) {
    // Non-finite limits give an empty table. Otherwise at least the row at a is written, and the
    // access to the last row further down relies on that.
    t_arrFuelldruck tabelle;
    if (!std::isfinite(minTemperature) || !std::isfinite(maxTemperature))
        return tabelle;
    // A stored lowest temperature is not clamped on loading: the rows start no lower than its lower limit.
    minTemperature = std::max(minTemperature, TKaltwassernetzTemperaturen::GRENZEN_SYSTEM_MIN.Min);
    const double antiF = frostschutz / 100.0;
    const auto zeile = [&](double T) {
        // The factor covers the expansion from the lowest temperature up to T and is a fraction
        // here, unlike the percentages of the sizings. The antifreeze share is passed as a
        // fraction too, 0.3 for 30 %.
        const double n = TAusdehnungTemperaturen::ausdehnungsfaktor(T, minTemperature, antiF);
        // G is the gas space left in the vessel after expansion, reserve and additional water. The
        // pressure follows from absolute pressure times volume staying constant: with p0 1, a
        // vessel of 100 l and G = 80 l it is 2 * 100 / 80 - 1 = 1.5.
        const double G = vIst - v * n - vv - zusWasser;
        double druck = 0.0;
        // A gas space of exactly 0 would divide by zero, so the row shows 0. A negative one makes
        // the quotient negative, and the lower limit turns that into 0 as well.
        if (G != 0.0)
            druck = std::max((p0 + 1.0) * vIst / G - 1.0, 0.0);
        // + 0.0 turns the -0 of a minimum between -10 and 0 into the 0 a row shows.
        tabelle.append({T + 0.0, druck});
    };
    // The next multiple of ten at or above the minimum. A range from -5 to 25 gives a = 0 and the
    // rows -5, 0, 10, 20 and 25: the two ends get rows of their own, the tens lie between them.
    const double a = std::round(std::ceil(minTemperature / 10.0) * 10.0);
    // Whole degrees are compared, so a minimum that already is a multiple of ten does not appear
    // twice.
    if (std::trunc(a) > std::trunc(minTemperature))
        zeile(minTemperature);
    zeile(a);
    for (double T = a + 10.0; T <= maxTemperature && T <= FUELLTEMPERATUR_GRENZE; T += 10.0)
        zeile(T);
    // The maximum gets its row even above the limit of the tens: with 80 °C the rows run to 70 and
    // then 80. At 70.4 °C no row is added, because only whole degrees count.
    if (std::trunc(tabelle.constLast().fuelltemperatur) < std::trunc(maxTemperature))
        zeile(maxTemperature);
    return tabelle;
}

t_arrFuelldruck TKaltwassernetzBerechnung::fuelldrucktabelle(bool manualDsGewaehlt,
                                                             bool dsAusgewaehlt) const {
    // manualDsGewaehlt decides who chooses between vessel and station: if set, the caller's
    // dsAusgewaehlt applies, otherwise the selection stored in the sizing. Without a network
    // sizing the table is empty.
    TAusdehnungAuslegung* W = getAuslegung(-1);
    if (!W)
        return {};
    const bool ds = manualDsGewaehlt ? dsAusgewaehlt : W->getDSAusgewaehlt();
    const TKaltwassernetzTemperaturen* T = inputTemperaturen.get();
    const TKaltwassernetzErzeuger* E = inputErzeuger.get();
    const TKaltwassernetzSystem* S = inputSystem.get();
    const bool einzelabsicherung = E->getEinzelabsicherung();
    const double anlageninhalt = S->anlageninhalt(-1, false);

    double vIst = 0.0;
    double vv = 0.0;
    double v = 0.0;
    // Compared with a tolerance, since the content is a floating-point sum. This is the case of
    // individual protection in a plant whose own content is nothing.
    if (einzelabsicherung && istGleich(anlageninhalt, 0.0, QUIRAN_EPS)) {
        // The table belongs to generator 0 and its own sizing; without them (not yet calculated) there is
        // no table to give.
        TAusdehnungAuslegung* W0 = getAuslegung(0);
        const TKaltwassernetzErzeugerElement* e0 = E->getErzeugerElement(0);
        if (!W0 || !e0)
            return {};
        vIst = W0->magGVolumen();
        vv = W0->magWasservorlageInh();
        v = e0->getInhalt();
    } else {
        vIst = ds ? W->dsGVolumen() : W->magGVolumen();
        vv = W->magWasservorlageInh();
        v = einzelabsicherung ? anlageninhalt : S->gesamterInhalt(-1);
    }
    // A station fills at one pressure, so a single row at the fixed filling temperature replaces
    // the calculated table.
    if (ds)
        return {{TAusdehnungTemperaturen::FUELLTEMPERATUR, W->dsErgebnisRecord().pAus}};
    return fuelldrucktabelleMag(T->getSystemMin(), T->getSystemMax(), T->getFrostschutz(),
                                inputDruecke->getMindestbetrieb(), W->magZusaetzlichesWasser(), vIst, v, vv);
}

// Forces the kind asked for, whatever the sizing has selected. For a vessel the first row is the
// one at the lowest temperature; 0 means that there is no table yet.
double TKaltwassernetzBerechnung::fuelldruck(bool forDS) const {
    const t_arrFuelldruck tabelle = fuelldrucktabelle(true, forDS);
    return tabelle.isEmpty() ? 0.0 : tabelle.constFirst().fuelldruck;
}

void TKaltwassernetzBerechnung::ausdehnungsleitungenGesamt(QString& klein, QString& gross) const {
    // The lines of a vessel solution carry half the network's capacity.
    TAusdehnungBerechnung::ausdehnungsleitungenAnlage(tools, KALTWASSERNETZ, getAuslegung(-1),
                                                      inputDruecke->getMindestbetrieb(),
                                                      inputErzeuger->gesamtLeistung() / 2, klein, gross);
}

void TKaltwassernetzBerechnung::drawImage(QPainter* canvas, int fontSize, const QString& fontName,
                                          QRect& clientRect, bool forDS) {
    if (!canvas)
        return;
    const TAusdehnungAuslegung* W = getAuslegung(-1);
    const double p0 = inputDruecke->getMindestbetrieb();
    // The second level is the filling pressure for a vessel and dsP0 for a station, where it is 0
    // without a sizing. For a station the filling pressure forms the top instead of the final
    // pressure.
    const double F = forDS ? (W ? W->dsP0() : 0.0) : fuelldruck(false);
    const double oben = forDS ? fuelldruck(true) : inputDruecke->getAnlagenend();
    // Each band is given as its height above the one below, so the three add up to oben. With p0
    // 1.0, F 1.5 and a top of 3.0 the bands are 1.0, 0.5 and 1.5.
    TAusdehnungDruecke::zeichneDruckdiagramm(
        *canvas, tools, fontSize, fontName, clientRect, oben,
        {{p0, TAusdehnungDruecke::PEGEL_BLAU, {798, QStringLiteral("po")}},
         {F - p0, TAusdehnungDruecke::PEGEL_GRUEN, {795, QStringLiteral("pf")}},
         {oben - F, TAusdehnungDruecke::PEGEL_ROT, {793, QStringLiteral("pe")}}});
}

// ---- The shared result pages ----------------------------------------------------------------------

bool TKaltwassernetzBerechnung::isEinzelabsicherung() const {
    return inputErzeuger && inputErzeuger->getEinzelabsicherung();
}

int TKaltwassernetzBerechnung::anzahlErzeuger() const {
    return inputErzeuger ? inputErzeuger->anzahlElemente() : 0;
}

// Shuts out negative numbers, because getAuslegung would answer -1 with the sizing of the whole
// network.
TAusdehnungAuslegung* TKaltwassernetzBerechnung::getErzeugerAuslegung(int nr) const {
    return nr >= 0 ? getAuslegung(nr) : nullptr;
}

// A missing input and an index without a generator both lead to keinText, so a result page can ask
// for a row that does not exist.
t_LocalizedString TKaltwassernetzBerechnung::getErzeugerTyp(int nr) const {
    const TKaltwassernetzErzeugerElement* e = inputErzeuger ? inputErzeuger->getErzeugerElement(nr) : nullptr;
    return e ? kaltwasserErzeugertypText(e->getTyp()) : keinText;
}

double TKaltwassernetzBerechnung::getPufferspeicher() const {
    return inputSystem ? inputSystem->getPufferspeicher() : 0.0;
}

// Reports true even when there is no canvas and drawImage has returned without drawing.
bool TKaltwassernetzBerechnung::zeichneErgebnisbild(QPainter* canvas, QRect& clientRect, bool forDS) {
    drawImage(canvas, 8, QStringLiteral("Arial"), clientRect, forDS);
    return true;
}

// ---- What the requirements read of the part -------------------------------------------------------

int TKaltwassernetzBerechnung::anforderungenLeistung() const {
    // In this and the two temperature queries below, 0 also stands for an input that is not there,
    // so callers cannot tell it from an entered 0.
    return inputErzeuger ? inputErzeuger->gesamtLeistung() : 0;
}

double TKaltwassernetzBerechnung::anforderungenVorlauf() const {
    return inputTemperaturen ? inputTemperaturen->getVorlauf() : 0.0;
}

double TKaltwassernetzBerechnung::anforderungenRuecklauf() const {
    return inputTemperaturen ? inputTemperaturen->getRuecklauf() : 0.0;
}

// Gives nullptr without tools, so callers have to check the result before using it.
TKaltwassernetzBerechnung* kaltwassernetzDesProjekts(const TQuiranTools* tools) {
    return tools ? tools->getKaltwassernetz() : nullptr;
}
