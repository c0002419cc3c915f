// The product selection: construction and the order of its steps, the station and vessel selection,
// prices and ranking, and the plain accessors of the user's choice.

#include "heating/AusdehnungAuslegung.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The make-up of this kind is a plain valve, named by a text of the program rather than by a product.
constexpr int NACHSPEISUNG_VENTIL = 4;

// Decides in two places whether stations are sought: the constructor calls dsLoesungenAuslegen
// just for these parts, and stationenGefragt answers from the same list, so the two stay in step.
// mitMagZubehoer builds on it as well, so a part added here also gets accessories for its vessels.
bool mitStationen(t_enumProgrammteil teil) {
    return teil == HEIZUNGSANLAGE || teil == SCHNELLAUSLEGUNG || teil == KALTWASSERNETZ;
}

// The ground source gets accessories for its vessels although no station is sized for it. For
// parts outside this list magZubehoer stays as magLoesungenLeeren left it, so no extra water for a
// degassing unit enters their vessel volume.
bool mitMagZubehoer(t_enumProgrammteil teil) {
    return mitStationen(teil) || teil == ERDWAERMEQUELLE;
}

// A result's text with the TSB the sizing holds named after it, with their count where there are more.
QString mitTsb(const QString& t, const t_TSB& tsb) {
    if (tsb.Anzahl == 1)
        return QStringLiteral("%1 + %2 %3").arg(t, tsb.Bezeichnung, zahlTechnisch(tsb.Groesse, 0));
    // A count of 1 is left out of the text, from 2 on it stands before the name as "2 * ...". The
    // texts go through one arg call with several arguments, which fills the markers in a single
    // pass, so a "%1" inside a product name is not taken for a marker.
    if (tsb.Anzahl > 1)
        return QStringLiteral("%1 + %2 * %3 %4")
            .arg(t, QString::number(tsb.Anzahl), tsb.Bezeichnung, zahlTechnisch(tsb.Groesse, 0));
    return t;
}

// False for a negative index and for an empty list. The selection indices need this guard because
// they can outlast their lists: dsPumpenLeeren, for example, empties the pump stations and leaves
// dsWahlPumpe as it was.
template <class Liste> bool istIndex(const Liste& liste, int index) {
    return index >= 0 && index < liste.size();
}

} // namespace

// ---- Construction and flow ----------------------------------------------------------------------

TAusdehnungAuslegung::TAusdehnungAuslegung(TQuiranTools* toolsObject) {
    addObj(toolsObject);
    // Both tools and database can still be null after this, which is why the selection methods
    // test database before they ask it. An access that is already there is kept.
    if (!database && tools)
        database = tools->getDBAccess();
}

bool TAusdehnungAuslegung::keinVentil() const {
    // The parts whose final pressure lies between p0 + 0.5 and what the valve allows; the booster and the
    // water heater size on rules of their own.
    switch (auslegenFuer) {
    case HEIZUNGSANLAGE:
    case SCHNELLAUSLEGUNG:
    case NUR_ENTGASUNG:
    case SYSTEMKREIS:
    case KALTWASSERNETZ:
    case SOLARANLAGE:
    case ERDWAERMEQUELLE:
        // A p0 of 0 or less counts as no objection and gives false. The answer rests on
        // auslegenFuer and p0, so both have to be set before the call.
        return p0 > 0.0 && TAusdehnungDruecke::keinVentilFuer(tools, auslegenFuer, p0);
    default:
        return false;
    }
}

// Takes over the input values and then selects in a fixed order: stations, vessels, ranking, copy
// of the vessel list, MSR options. The ranking needs the prices of both kinds and may empty a list
// that is far too dear, so the copy and the options, which depend on what is left, come after it.
TAusdehnungAuslegung::TAusdehnungAuslegung(TQuiranTools* toolsObject, const TAuslegungsWerte& werte)
    : TAusdehnungAuslegung(toolsObject) {
    ergebnisLeeren();

    auslegenFuer = werte.auslegenFuer;
    einsatzbereich = werte.einsatz;
    vSoll = werte.eMagNennVolumen_Vol;
    ve = werte.ausdehnungsvolumen_cVe;
    vv = werte.vorlage_cVv;
    vnpa = werte.vnUhlmann_cVnpa;
    pSoll = werte.ansprechdruckSV_cP;
    hSoll = werte.hoehe_h;
    dmSoll = werte.durchmesser_dm;
    p0 = werte.mindestBetrieb_cP0;
    pnsp = werte.nachspeise_cPnsp;
    pe = werte.anlagenEnd_cPe;
    n = werte.ausdehnung_cN;
    v = werte.berechnungsvolumen_cV;
    vGes = werte.gesamtVolumen_cVges;
    vskw = werte.volumenstrom_cQvskw;
    glycol = werte.frostschutz_cGlycol;
    wz = werte.wz_cWz;
    dhSoll = werte.wasserhaerte_dH;
    pst = werte.statischerDruck_pst;
    tsb = werte.membranschutz_TSB;
    mehrPumpen = werte.mehrPumpen;
    laermschutz = werte.laermschutz;
    enthaertung = werte.enthaertung;
    trinkwassernetz = werte.cTrinkwassernetz;
    qMini = werte.mindestLeistung;
    qGes = werte.erzeugerLeistung;
    entgasungGewaehlt = werte.entgasung;
    autoBetriebNachspStoer = werte.autoBetriebNachspStoer;
    entschlammung = werte.entschlammung;
    entschlSchutzAnlage = werte.entschlSchutzAnlage;
    entschlSchutzErzeuger = werte.entschlSchutzErzeuger;
    entschlSchutzDurchGewaehlt = werte.entschlSchutzDurchGewaehlt;
    swkiFaktor = werte.swkiFaktor;
    dsWithDorvikenSteuergefaess = werte.dsWithDorvikenSteuergefaess;
    bErgebnisAlternative = false;
    dsStandardArrDorvikenSteuergefaess.clear();
    if (tools && tools->getSpracheinstellungen())
        region = tools->getSpracheinstellungen()->getRegion().dbLanguage;

    // A plant without temperature gets no station: the stations' working ranges need one.
    const bool ohneTemperatur = istGleich(werte.temperatur_cTemp, 0.0, QUIRAN_EPS);
    // A temperature within QUIRAN_EPS of 0 is stored as exactly 0 together with stb.
    // stationenGefragt later tests temp in the same way and so repeats the decision made here.
    temp = ohneTemperatur ? 0.0 : werte.temperatur_cTemp;
    stb = ohneTemperatur ? 0.0 : werte.cSTB;

    dsMitDorvikenWaermedaemmung = false;
    // The water a vessel of volume vSoll takes in between p0 and pe; the + 1.0 turns the gauge
    // pressure into an absolute one. With p0 = 1.5, pe = 3 and vSoll = 200 it is 1.5 * 200 / 4 =
    // 75 litres.
    wasserSoll = (pe - p0) * vSoll / (pe + 1.0);

    // Nothing is sized on pressures that no valve of the range serves: fehlteile names the plant.
    const bool ventil = !keinVentil();
    if (ventil && !ohneTemperatur && mitStationen(auslegenFuer)) {
        // Has to be set before the call below, which hands the group on to the database query.
        dsGruppe = STANDARD_DS_GRUPPE;
        dsLoesungenAuslegen(werte.elektroKapazitaetsermittlung);
    }
    if (ventil)
        magLoesungenAuslegen(werte.elektroKapazitaetsermittlung);
    // Runs even when nothing was sized: the ranking starts from the vessels, so besteLoesung and
    // dsAusgewaehlt have a defined value with empty lists too.
    besteLoesungBestimmen();
    merkeMagGrundauswahl();
    erzeugeMsrOptionen(werte.withMSR, werte.elektroKapazitaetsermittlung);
}

// Builds a result that sizes neither vessels nor stations, just the accessories for one of the two
// systems. The values are set one by one instead of through the large constructor, which would
// start the whole selection.
std::unique_ptr<TAusdehnungAuslegung>
TAusdehnungAuslegung::CreateForNurEntgasung(TQuiranTools* toolsObject, bool forMAG, double cPe, double cP0,
                                            double cV, double cTemp, double cPSoll, bool cGlycol,
                                            bool cTrinkwassernetz) {
    std::unique_ptr<TAusdehnungAuslegung> a(new TAusdehnungAuslegung(toolsObject));
    a->ergebnisLeeren();
    a->einsatzbereich = EINSATZBEREICH_NUR_ENTGASUNG;
    a->auslegenFuer = NUR_ENTGASUNG;
    a->pe = cPe;
    a->p0 = cP0;
    a->v = cV;
    a->vGes = cV;
    a->temp = cTemp;
    a->pSoll = cPSoll;
    a->glycol = cGlycol;
    a->trinkwassernetz = cTrinkwassernetz;
    // Asked after auslegenFuer and p0 are set, since it reads both. If no valve fits, no
    // accessories are selected, but the MSR options below are still created.
    if (a->keinVentil()) {
        // No valve of the range serves p0: fehlteile names the degassing with why.
    } else if (forMAG) {
        a->magWahl = 0;
        a->magZubehoerAuslegen(false, false);
    } else {
        a->dsWahlPumpe = 0;
        a->dsTypPumpeAlsStandard = true;
        // A single default station serves as the carrier of the accessories, because
        // dsZubehoerAuslegen writes into a station of the list. It also makes dsAnzahlGesamt 1, so
        // erzeugeMsrOptionen creates station options. The vessel branch needs no such entry: its
        // accessories lie in magZubehoer beside the list.
        a->DSs_Pumpen = t_DSArray{t_DS{}};
        a->dsZubehoerAuslegen(false, a->DSs_Pumpen[0], true, false);
    }
    a->erzeugeMsrOptionen(true, false);
    return a;
}

TAusdehnungAuslegung::~TAusdehnungAuslegung() {
    ergebnisLeeren();
    if (database)
        database->clearAll();
}

// Resets the accessories field by field. magZubehoer is reused from one selection to the next, so
// a field added to t_Zubehoer has to be reset here too, or its old value would be carried into the
// next price and volume.
void TAusdehnungAuslegung::zubehoerLeeren(t_Zubehoer& zubehoer) {
    zubehoer.UndrolisErforderlich = false;
    zubehoer.Undrolis.clear();
    zubehoer.JorvAsen.clear();
    zubehoer.Entlueftung.clear();
    zubehoer.Entschlammung.clear();
    zubehoer.Nachspeisung.Typ = 0;
    zubehoer.Nachspeisung.ArtikelNr.clear();
    zubehoer.Nachspeisung.Artikel.clear();
    zubehoer.Nachspeisung.Preis = 0.0;
    zubehoer.NachspeisungNauvrel.ArtikelNr.clear();
    zubehoer.NachspeisungNauvrel.Artikel.clear();
    zubehoer.NachspeisungNauvrel.Preis = 0.0;
}

// Empties the vessels and their shared accessories but leaves magWahl and magPreis alone; readers
// of the list check the index with istIndex. With the accessories gone, magZusaetzlichesWasser
// falls back to 0.
void TAusdehnungAuslegung::magLoesungenLeeren() {
    zubehoerLeeren(magZubehoer);
    MAGs.clear();
}

// dsWahlPumpe and dsPreisPumpe keep their values here. That is why guenstigsteLoesungBestimmen
// asks whether the list is empty as well as for a price: a leftover price alone must not win the
// ranking.
void TAusdehnungAuslegung::dsPumpenLeeren() {
    for (t_DS& station : DSs_Pumpen)
        zubehoerLeeren(station.zubehoer);
    DSs_Pumpen.clear();
}

void TAusdehnungAuslegung::dsKompressorenLeeren() {
    for (t_DS& station : DSs_Kompressoren)
        zubehoerLeeren(station.zubehoer);
    DSs_Kompressoren.clear();
}

void TAusdehnungAuslegung::dsLoesungenLeeren() {
    dsPumpenLeeren();
    dsKompressorenLeeren();
}

// The MSR options are created with a pointer to this object and describe its solutions, so they
// are dropped together with them.
void TAusdehnungAuslegung::ergebnisLeeren() {
    magLoesungenLeeren();
    dsLoesungenLeeren();
    msrMAG.reset();
    msrDS.reset();
    if (database)
        database->clearAll();
}

int TAusdehnungAuslegung::magAnzahl() const {
    return static_cast<int>(MAGs.size());
}

int TAusdehnungAuslegung::dsAnzahlGesamt() const {
    return static_cast<int>(DSs_Pumpen.size() + DSs_Kompressoren.size());
}

// Leaves out the valve, which the constructor checks as well. True with empty station lists
// therefore means that stations were wanted for this part and none came out, be it for lack of a
// match or of a valve.
bool TAusdehnungAuslegung::stationenGefragt() const {
    return !istGleich(temp, 0.0, QUIRAN_EPS) && mitStationen(auslegenFuer);
}

// Without tools or language settings the answer is false, and the Swiss checks in the ranking and
// in setDSAusgewaehlt are skipped.
bool TAusdehnungAuslegung::istSchweiz() const {
    return tools && tools->getSpracheinstellungen() &&
           tools->getSpracheinstellungen()->getRegion().id == SWITZERLAND;
}

// ---- Stations -----------------------------------------------------------------------------------

double TAusdehnungAuslegung::dsVnSoll() const {
    return nennvolumenHerleitung(true).vnSoll;
}

double TAusdehnungAuslegung::dsMengenFaktor() const {
    return auslegenFuer == KALTWASSERNETZ ? 0.5 : 1.0;
}

// The flow follows from the power in vskw: 500 kW give 500 * 0.68 / 1000 = 0.34, and 0.17 for the
// chilled-water network, whose factor is 0.5. dsLoesungenAuslegen undoes the 0.68 again for its
// second flow value, so both places have to change together.
double TAusdehnungAuslegung::dsKennfeldMenge() const {
    return dsMengenFaktor() * vskw * 0.68 / 1000.0;
}

// Replaces both station lists by a new query and evaluates them. Also called by aendereMehrpumpen,
// so it must not rely on the state the constructor leaves: lists, query flags and selection
// indices are set anew here.
void TAusdehnungAuslegung::dsLoesungenAuslegen(bool elektroKapazitaetsermittlung) {
    dsLoesungenLeeren();
    // A re-selection asks for the shared candidates again instead of keeping an earlier answer.
    standardDSUndrolisAbgefragt = false;
    standardJorvAsenAbgefragt = false;
    standardEntschlammungAbgefragt = false;
    // Written as a negated comparison so that a volume that is not a number ends here too, which a
    // test for <= 0.0 would let through. Both lists are empty by then.
    if (!(dsVnSoll() > 0.0) || !database)
        return;

    const double menge = dsKennfeldMenge();
    // Extended precision, so that a flow of whole litres is not cut to the litre below.
    const long double qmRoh = std::trunc(static_cast<long double>(menge) / 0.68L * 1000.0L);
    // The division by 0.68 brings back the power, so vskw = 500.7 gives 500 after the cut and qm =
    // 0.5. A flow that is infinite or not a number goes into the query as 0.
    const double qm = std::isfinite(static_cast<double>(qmRoh)) ? static_cast<double>(qmRoh) / 1000.0 : 0.0;
    database->dsAuslegen(DSs_Pumpen, DSs_Kompressoren, mehrPumpen, dsGruppe, p0, pe, pSoll, temp, dsVnSoll(),
                         laermschutz, hSoll, dmSoll, region, menge, qm);
    // The indices of an earlier selection mean nothing in the new lists. If the query finds no
    // station, the method returns below with these values in place.
    dsWahlPumpe = KEINE_WAHL;
    dsWahlKompressor = KEINE_WAHL;
    // Has to run before the evaluation, which copies the vessels found here into the matching
    // stations.
    if (dsWithDorvikenSteuergefaess)
        dsSteuergefaesseAuslegen();
    if (DSs_Pumpen.isEmpty() && DSs_Kompressoren.isEmpty())
        return;
    dsLoesungenBewerten(elektroKapazitaetsermittlung);
}

// Works in three passes whose order matters: accessories for each station, removal of unusable
// stations, choice of the cheapest. The removal looks at the accessories, their prices are part of
// the station's price, and the chosen index holds just for the list after the removal.
void TAusdehnungAuslegung::dsLoesungenBewerten(bool elektroKapazitaetsermittlung) {
    for (int i = 0; i < DSs_Pumpen.size(); ++i) {
        dsZubehoerAuslegen(elektroKapazitaetsermittlung, DSs_Pumpen[i], i == 0, false);
        // Stations of this vessel kind carry a copy of the control vessels. When none were
        // requested the copied list is empty, and dsErgebnis then names no such vessel.
        if (DSs_Pumpen[i].MAG_Art_ID == MAG_ART_DORVIKEN)
            DSs_Pumpen[i].arrSteuergefaess = dsStandardArrDorvikenSteuergefaess;
    }
    for (int i = 0; i < DSs_Kompressoren.size(); ++i)
        dsZubehoerAuslegen(elektroKapazitaetsermittlung, DSs_Kompressoren[i], i == 0, false);

    // A station drops out if it needs a degassing unit and none was found, or if the safety valve
    // value of its basic vessel lies below pSoll. With pSoll = 3 a value of 2.5 is out and 3
    // stays; 0 counts as no statement and does not exclude the station.
    const auto unbrauchbar = [this](const t_DS& station) {
        if (station.zubehoer.UndrolisErforderlich && station.zubehoer.Undrolis.isEmpty())
            return true;
        return istGroesser(station.bsv.Sicherheitsventil, 0.0) &&
               istKleiner(station.bsv.Sicherheitsventil, pSoll);
    };
    for (t_DSArray* liste : {&DSs_Pumpen, &DSs_Kompressoren}) {
        int i = 0;
        while (i < liste->size()) {
            // After a removal the next station moves to index i, so i advances just when the
            // station stays.
            if (unbrauchbar(liste->at(i)))
                dsEntfernen(*liste, i);
            else
                ++i;
        }
    }

    if (!DSs_Pumpen.isEmpty())
        dsWahlPumpe = dsGuenstigsteStation(DSs_Pumpen, dsPreisPumpe);
    if (!DSs_Kompressoren.isEmpty())
        dsWahlKompressor = dsGuenstigsteStation(DSs_Kompressoren, dsPreisKompressor);
}

// Returns the index and hands the price out through preis. Prices of 0, 4200 and 3900 give index 2
// and 3900; of equal prices the first stays. If no station has a price the result is index 0 with
// price 0, for an empty list KEINE_WAHL.
int TAusdehnungAuslegung::dsGuenstigsteStation(const t_DSArray& liste, double& preis) const {
    // Among the stations with a price only: a station without one would otherwise stand for its whole
    // kind with the price 0, which the ranking never takes.
    int wahl = liste.isEmpty() ? KEINE_WAHL : 0;
    preis = 0.0;
    bool gefunden = false;
    for (int i = 0; i < liste.size(); ++i) {
        const double p = dsPreis(liste[i]);
        if (!istGroesser(p, 0.0))
            continue;
        if (!gefunden || p < preis) {
            wahl = i;
            preis = p;
            gefunden = true;
        }
    }
    return wahl;
}

void TAusdehnungAuslegung::dsSteuergefaesseAuslegen() {
    if (!database)
        return;
    // This lower limit serves as the vessel volume itself: with no water to add,
    // nennvolumenAusWasser hands it back, and wasserAusNennvolumen turns it into the water that
    // goes with it. If the final pressure equals p0, both come out as 0.
    const double unten = TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(p0, 1.0, 1.0, 0.0);
    database->magAuslegen(dsStandardArrDorvikenSteuergefaess, nennvolumenAusWasser(unten, 0.0, 0.0),
                          wasserAusNennvolumen(unten, 0.0), vskw, pSoll, hSoll, dmSoll, einsatzbereich,
                          region, QString());
}

void TAusdehnungAuslegung::dsEntfernen(t_DSArray& liste, int index) {
    if (istIndex(liste, index))
        liste.removeAt(index);
}

// Counts the kind that is currently shown, whereas dsAnzahlGesamt adds up both. The texts and
// volumes use this one, since they describe the station from dsErgebnisRecord.
int TAusdehnungAuslegung::dsAnzahl() const {
    return static_cast<int>(getDsTypPumpeAlsStandard() ? DSs_Pumpen.size() : DSs_Kompressoren.size());
}

// Returns a copy, and a default station when there is no valid choice, so callers can read its
// fields without checking first. Changes to the copy do not reach the list.
t_DS TAusdehnungAuslegung::dsErgebnisRecord() const {
    if (dsAnzahlGesamt() <= 0)
        return t_DS{};
    if (getDsTypPumpeAlsStandard())
        return istIndex(DSs_Pumpen, dsWahlPumpe) ? DSs_Pumpen[dsWahlPumpe] : t_DS{};
    return istIndex(DSs_Kompressoren, dsWahlKompressor) ? DSs_Kompressoren[dsWahlKompressor] : t_DS{};
}

QString TAusdehnungAuslegung::dsArtikelNr() const {
    if (getDsTypPumpeAlsStandard())
        return istIndex(DSs_Pumpen, dsWahlPumpe) ? DSs_Pumpen[dsWahlPumpe].Artikel_NR : QString();
    return istIndex(DSs_Kompressoren, dsWahlKompressor) ? DSs_Kompressoren[dsWahlKompressor].Artikel_NR
                                                        : QString();
}

double TAusdehnungAuslegung::dsGVolumen() const {
    if (dsAnzahl() <= 0)
        return 0.0;
    const t_DS station = dsErgebnisRecord();
    // The basic vessel enters once and the follow-up vessel times its count: 400 litres and two of
    // 400 make 1200, and 2400 for two connected stations.
    const double volumen = station.bsv.Volumen + station.bs.Anzahl * station.bs.Volumen;
    return mehrPumpen == ZWEI_VERBUNDENE_STATIONEN ? 2.0 * volumen : volumen;
}

double TAusdehnungAuslegung::dsWasservorlageInh() {
    // For a Swiss heating plant a factor still at 0 becomes 1 and stays so in the object; this is
    // why the method is not const. The sum below does not use the factor.
    if (auslegenFuer == HEIZUNGSANLAGE && istSchweiz() && swkiFaktor == 0.0)
        swkiFaktor = 1.0;
    // A station's vessels are not pre-pressurised: they take in the usable share that the station's
    // volume rule counts on, with no gas cushion to subtract. A reserve below the expansion stays
    // negative, so that it is shown as missing.
    return DS_NUTZANTEIL * dsGVolumen() - n * v / 100.0 - wz;
}

// Besides building the text it writes the shown kind's stations with their prices to the program's
// output. The text grows from left to right: station, control vessel, TSB.
QString TAusdehnungAuslegung::dsErgebnis(bool ohneFaktor) const {
    if (dsAnzahl() == 0)
        return getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"));

    const bool pumpe = getDsTypPumpeAlsStandard();
    const t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
    writelnQuiran(QString(), false);
    writelnQuiran(QStringLiteral("%1 %2")
                      .arg(pumpe ? QStringLiteral("Pumpenanzahl") : QStringLiteral("Kompressoranzahl"))
                      .arg(liste.size()),
                  false);
    for (const t_DS& station : liste)
        writelnQuiran(QStringLiteral("%1, %2 EUR").arg(station.Bezeichnung, zahlAnzeige(dsPreis(station), 2)),
                      false);

    const t_DS station = dsErgebnisRecord();
    QString t = station.Bezeichnung;
    // The factor is put before the station's name ahead of the other parts, so it reads as
    // belonging to the station: "2 * station + vessel". With ohneFaktor the caller gets the text
    // of a single station.
    if (mehrPumpen == ZWEI_VERBUNDENE_STATIONEN && !ohneFaktor)
        t = QStringLiteral("%1 * %2").arg(2).arg(t);
    if (!station.arrSteuergefaess.isEmpty()) {
        // Beside the basic and follow-up vessels the extra vessel is named by its role.
        const t_MAG& c = station.arrSteuergefaess.first();
        const QString name =
            QStringLiteral("%1 %2").arg(getLocalizedString(10623, QStringLiteral("Steuergefäß")),
                                        magTypBezeichnung(c.MAG_Art_ID, c.MAG_Art));
        const QString liter = getLocalizedString(2305, QStringLiteral("Liter"));
        // The result's text goes into the documents: its numbers follow the program's language.
        const QString volumen = zahlAnzeige(c.Volumen, 0, ausgabeLocale(tools));
        if (c.Anzahl == 1)
            t = QStringLiteral("%1 + %2 %3 %4").arg(t, name, volumen, liter);
        else
            t = QStringLiteral("%1 + %2 %3 %4 %5 %6")
                    .arg(t, QString::number(c.Anzahl), QStringLiteral("*"), name, volumen, liter);
    }
    return mitTsb(t, tsb);
}

// Selects the stations anew just when the value really changes, but asks showDSBereich in both
// cases. If the stations are not chosen after that and there is an alternative result, it is asked
// a second time with its last argument true, and that answer is returned.
t_DialogueForPermission TAusdehnungAuslegung::aendereMehrpumpen(t_enumMehrpumpenanlage value,
                                                                bool& mussNeuBerechnen,
                                                                bool& permissionIfNecessary) {
    if (value != mehrPumpen) {
        mehrPumpen = value;
        // The setting for the electrical capacity is read from the existing station options;
        // without options it counts as off. The options object itself is kept and refreshed
        // afterwards to follow the new stations.
        dsLoesungenAuslegen(msrDS && msrDS->getElektroKapazitaetsermittlung());
        if (msrDS)
            msrDS->refreshInput();
    }
    t_DialogueForPermission res = showDSBereich(mussNeuBerechnen, permissionIfNecessary, false);
    if (!getDSAusgewaehlt() && isErgebnisAlternative())
        res = showDSBereich(mussNeuBerechnen, permissionIfNecessary, true);
    return res;
}

// ---- Vessels ------------------------------------------------------------------------------------

double TAusdehnungAuslegung::peStrich() const {
    // A pe of 0 stands for no final pressure given; it is then derived from the valve's pressure
    // pSoll. The two conversions between volume and water below both use this value, as they would
    // no longer be each other's inverse with different pressures.
    if (istGleich(pe, 0.0, QUIRAN_EPS))
        return TAusdehnungDruecke::eEnddruck(tools, pSoll, auslegenFuer);
    return pe;
}

// The nominal volume that holds vn plus the given water. With p0 = 1.5 and a final pressure of 3,
// 75 litres need 75 * 4 / 1.5 = 200 litres of vessel. A final pressure below p0 makes the added
// part negative; vMin then bounds the result from below.
double TAusdehnungAuslegung::nennvolumenAusWasser(double vn, double wasser, double vMin) const {
    const double peS = peStrich();
    // A final pressure equal to p0 leaves no room for water: the lower limit stands.
    const double e = istGleich(peS - p0, 0.0, QUIRAN_EPS) ? 0.0 : vn + wasser * (peS + 1.0) / (peS - p0);
    return e > vMin ? e : vMin;
}

// A degassing unit in the vessel system takes 5 litres of water. magZubehoer must therefore be
// filled before a volume is derived from this value.
double TAusdehnungAuslegung::magZusaetzlichesWasser() const {
    return magZubehoer.Undrolis.isEmpty() ? 0.0 : 5.0;
}

double TAusdehnungAuslegung::magVnSoll() const {
    return nennvolumenHerleitung(false).vnSoll;
}

// The way back from volume to water. With p0 = 1.5 and a final pressure of 3, 200 litres hold 75.
// With a degassing unit the volume first grows by 5 * 4 / 1.5 = 13.3 litres, and the result is 80,
// so the unit's 5 litres are included.
double TAusdehnungAuslegung::wasserAusNennvolumen(double vn, double vMin) const {
    const double peS = peStrich();
    return nennvolumenAusWasser(vn, magZusaetzlichesWasser(), vMin) * (peS - p0) / (peS + 1.0);
}

double TAusdehnungAuslegung::magGVolumen() const {
    if (magWahl == KEINE_WAHL || !istIndex(MAGs, magWahl))
        return 0.0;
    return MAGs[magWahl].Anzahl * MAGs[magWahl].Volumen;
}

double TAusdehnungAuslegung::magWasservorlageInh() {
    if (auslegenFuer == HEIZUNGSANLAGE && istSchweiz() && swkiFaktor == 0.0)
        swkiFaktor = 1.0;
    // What the chosen vessels take in, less expansion, wz and the degassing unit's water. 200
    // litres between 1.5 and 3 hold 75; an expansion of 50, no wz and 5 for the unit leave 20. A
    // negative result stays negative and shows the missing reserve.
    return magGVolumen() * (pe - p0) / (pe + 1.0) - n * v / 100.0 - wz - magZusaetzlichesWasser();
}

// Goes from accessories to volume, query, order and choice. An empty result at the end leaves
// magPreis at 0, so in the ranking a priced station takes over.
void TAusdehnungAuslegung::magLoesungenAuslegen(bool elektroKapazitaetsermittlung) {
    magLoesungenLeeren();
    // The accessories come first: a degassing unit in the vessel system needs room in the vessels.
    if (mitMagZubehoer(auslegenFuer))
        magZubehoerAuslegen(elektroKapazitaetsermittlung, false);
    // Every solution holds the whole required nominal volume and water: a vessel a little below it
    // would keep less than the minimum water reserve and end above pe.
    const double vol = magVnSoll();
    const double wasser = wasserAusNennvolumen(vSoll, vnpa);
    // The ground source uses the vessels of the system circuit. magFehlgrund maps the area of use
    // in the same way and must keep doing so, or it would explain the failure with vessels that
    // were not searched.
    const int bereich =
        einsatzbereich == EINSATZBEREICH_ERDWAERMEQUELLE ? EINSATZBEREICH_SYSTEMKREIS : einsatzbereich;
    magPreis = 0.0;
    // A volume of 0 means that no vessel is needed. magErgebnis uses the same test to tell this
    // case from a search without a result.
    if (vSoll == 0.0) {
        magWahl = KEINE_WAHL;
        return;
    }
    if (database)
        database->magAuslegen(MAGs, vol, wasser, vskw, pSoll, hSoll, dmSoll, bereich, region, QString());
    // Without a degassing unit that is required and could not be found the vessels are no
    // solution, so they are discarded along with the accessories.
    if (mitMagZubehoer(auslegenFuer) && magZubehoer.UndrolisErforderlich && magZubehoer.Undrolis.isEmpty())
        magLoesungenLeeren();
    if (MAGs.isEmpty())
        return;
    magLoesungenOrdnen();
    // The first entry after ordering is the suggestion. It is the one with the fewest vessels and
    // not necessarily the cheapest, unless magArt6Zurueckstellen has put another in front.
    magWahl = 0;
    magPreis = magLoesungPreis(0);
}

// Finds out why the vessel list is empty by testing in turn pressure, dimensions and count. The
// first cause that applies ends the search, so later fields of the result keep their start values.
// With vessels found, no vessel needed or no database there is nothing to explain.
TAusdehnungAuslegung::t_MagFehlgrund TAusdehnungAuslegung::magFehlgrund() const {
    t_MagFehlgrund g;
    if (!MAGs.isEmpty() || vSoll == 0.0 || !database)
        return g;
    // Every vessel of the area of use once: a volume that one vessel holds, no pressure and no room to keep.
    constexpr double EIN_LITER = 1.0;
    constexpr double OHNE_GRENZE = 1e9;
    t_MAGArray alle;
    const int bereich =
        einsatzbereich == EINSATZBEREICH_ERDWAERMEQUELLE ? EINSATZBEREICH_SYSTEMKREIS : einsatzbereich;
    database->magAuslegen(alle, EIN_LITER, 0.0, vskw, 0.0, OHNE_GRENZE, OHNE_GRENZE, bereich, region,
                          QString());
    if (alle.isEmpty())
        return g;
    const auto stehtDruck = [this](const t_MAG& m) { return !istKleiner(m.Betriebsdruck, pSoll); };
    const auto hoehePasst = [this](const t_MAG& m) { return !istGroesser(m.Hoehe, hSoll); };
    const auto durchmesserPasst = [this](const t_MAG& m) { return !istGroesser(m.Durchmesser, dmSoll); };
    const auto passt = [&](const t_MAG& m) { return hoehePasst(m) && durchmesserPasst(m); };
    for (const t_MAG& m : std::as_const(alle))
        g.hoechsterDruck = std::max(g.hoechsterDruck, m.Betriebsdruck);
    // With pSoll = 10 and a highest operating pressure of 6 no vessel can stand the pressure, and
    // its dimensions no longer matter. Past this point at least one vessel stands it, so the
    // minima below are taken from real vessels.
    if (istGroesser(pSoll, g.hoechsterDruck)) {
        g.art = t_MagFehlgrund::DRUCK;
        return g;
    }
    g.kleinsteHoehe = OHNE_GRENZE;
    g.kleinsterDurchmesser = OHNE_GRENZE;
    for (const t_MAG& m : std::as_const(alle)) {
        if (!stehtDruck(m))
            continue;
        // Height and diameter are minimised separately and may come from two different vessels. A
        // room that meets both minima can therefore still hold no vessel; passt tests the two
        // together on one vessel.
        g.kleinsteHoehe = std::min(g.kleinsteHoehe, m.Hoehe);
        g.kleinsterDurchmesser = std::min(g.kleinsterDurchmesser, m.Durchmesser);
        if (passt(m))
            g.groesstesVolumen = std::max(g.groesstesVolumen, m.Volumen);
    }
    if (g.groesstesVolumen <= 0.0) {
        g.art = t_MagFehlgrund::MASSE;
        return g;
    }
    // Single vessels do fit here, so what remains as the cause is the number of them that the
    // database access allows in one solution.
    g.art = t_MagFehlgrund::ANZAHL;
    g.hoechstAnzahl = TQuiranDatabaseAccess::MAX_MAG_ANZAHL;
    // A larger vessel that stands the pressure and is kept out by one limit only: that limit binds.
    for (const t_MAG& m : std::as_const(alle)) {
        if (!stehtDruck(m) || !istGroesser(m.Volumen, g.groesstesVolumen))
            continue;
        if (hoehePasst(m) && !durchmesserPasst(m))
            g.durchmesserBindet = true;
        if (!hoehePasst(m) && durchmesserPasst(m))
            g.hoeheBindet = true;
        // Keeps the smallest of the larger vessels, the next step up for the user. If 600 litres
        // fit, 800 is too high and 1000 too wide, then both limits are marked as binding and the
        // 800 litre vessel is the one named.
        if (g.groesseresVolumen <= 0.0 || m.Volumen < g.groesseresVolumen) {
            g.groesseresVolumen = m.Volumen;
            g.groesseresHoehe = m.Hoehe;
            g.groesseresDurchmesser = m.Durchmesser;
        }
    }
    // Kept out by both limits at once: both bind.
    if (g.groesseresVolumen > 0.0 && !g.masseBinden()) {
        g.hoeheBindet = true;
        g.durchmesserBindet = true;
    }
    return g;
}

void TAusdehnungAuslegung::magLoesungenOrdnen() {
    // Fewer vessels first, then the cheaper solution; equal totals keep the order of the query.
    const auto gesamt = [](const t_MAG& m) { return m.Anzahl * m.Preis; };
    // Neighbours are swapped just when the left one is strictly worse, which keeps equal solutions
    // in their order. A pass without a swap ends the sort early.
    for (qsizetype ende = MAGs.size() - 1; ende > 0; --ende) {
        bool getauscht = false;
        for (qsizetype i = 0; i < ende; ++i) {
            const t_MAG& a = MAGs[i];
            const t_MAG& b = MAGs[i + 1];
            if (a.Anzahl > b.Anzahl || (a.Anzahl == b.Anzahl && istGroesser(gesamt(a), gesamt(b)))) {
                MAGs.swapItemsAt(i, i + 1);
                getauscht = true;
            }
        }
        if (!getauscht)
            break;
    }

    // Removes solutions that differ in price or article alone. Since the list is sorted by price
    // within a count, the one that stays is not the dearer one. Just neighbours are compared, and
    // i stands still after a removal so that three alike in a row shrink to one.
    qsizetype i = 0;
    while (i + 1 < MAGs.size()) {
        const t_MAG& a = MAGs[i];
        const t_MAG& b = MAGs[i + 1];
        if (a.Anzahl == b.Anzahl && a.MAG_Art_ID == b.MAG_Art_ID &&
            istGleich(a.Volumen, b.Volumen, QUIRAN_EPS) && istGleich(a.Hoehe, b.Hoehe, QUIRAN_EPS) &&
            istGleich(a.Durchmesser, b.Durchmesser, QUIRAN_EPS))
            MAGs.removeAt(i + 1);
        else
            ++i;
    }

    // Comes after the duplicates are gone, because it looks no further than the third entry.
    magArt6Zurueckstellen();
}

void TAusdehnungAuslegung::magArt6Zurueckstellen() {
    if (MAGs.size() < 2 || MAGs[0].MAG_Art_ID != 6)
        return;
    // A vessel of another kind among the next two comes to the front, the vessels of kind 6 before it
    // keep their order behind it. Without one the order stays: a swap within kind 6 would only put a
    // dearer, larger vessel first.
    const qsizetype kandidat =
        MAGs[1].MAG_Art_ID != 6 ? 1 : (MAGs.size() >= 3 && MAGs[2].MAG_Art_ID != 6 ? 2 : -1);
    // With the kinds 6, 6, 7 the third solution moves to the front and the list reads 7, 6, 6. A
    // candidate of more than four vessels stays where it is.
    if (kandidat > 0 && MAGs[kandidat].Anzahl <= 4)
        MAGs.move(kandidat, 0);
}

// bsTyp selects what is meant: 0 the chosen solution of the vessel system, 1 the basic vessel of
// the shown station, 2 its follow-up vessel, 3 both numbers joined by " + ". Other values give an
// empty text. magErgebnis uses the same codes.
QString TAusdehnungAuslegung::magArtikelNr(int bsTyp) const {
    if (bsTyp == 0)
        return istIndex(MAGs, magWahl) ? MAGs[magWahl].Artikel_Nr : QString();
    if (bsTyp < 1 || bsTyp > 3 || dsAnzahl() == 0)
        return QString();
    const t_DS station = dsErgebnisRecord();
    if (bsTyp == 1)
        return station.bsv.Artikel_Nr;
    if (bsTyp == 2)
        return station.bs.Artikel_Nr;
    return station.bsv.Artikel_Nr + QStringLiteral(" + ") + station.bs.Artikel_Nr;
}

QString TAusdehnungAuslegung::magErgebnis(int bsTyp) const {
    const QString liter = getLocalizedString(2305, QStringLiteral("Liter"));
    // The result's text goes into the documents: its numbers follow the program's language.
    const QLocale sprache = ausgabeLocale(tools);
    const bool zweiStationen = mehrPumpen == ZWEI_VERBUNDENE_STATIONEN;
    // An empty list has two meanings: with a required volume nothing suitable was found, with
    // vSoll = 0 no vessel is needed.
    if (bsTyp == 0 && MAGs.isEmpty()) {
        if (vSoll != 0.0)
            return getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"));
        return getLocalizedString(433, QStringLiteral("Es wird kein MAG benötigt"));
    }

    t_MAG m;
    switch (bsTyp) {
    case 0: {
        writelnQuiran(QString::number(MAGs.size()), false);
        const double zubehoer = zubehoerPreis(magZubehoer);
        for (const t_MAG& s : MAGs)
            writelnQuiran(QStringLiteral("%1 x %2 %3 Liter %4 EUR")
                              .arg(QString::number(s.Anzahl), s.MAG_Art, zahlAnzeige(s.Volumen, 0),
                                   zahlTechnisch(zubehoer + s.Anzahl * s.Preis, 2)),
                          false);
        if (!istIndex(MAGs, magWahl))
            return getLocalizedString(572, QStringLiteral("Keine Lösung gefunden"));
        m = MAGs[magWahl];
        break;
    }
    case 1:
    case 2:
        if (dsAnzahl() < 1)
            return QString();
        m = bsTyp == 1 ? dsErgebnisRecord().bsv : dsErgebnisRecord().bs;
        if (m.Anzahl == 0)
            return bsTyp == 1 ? getLocalizedString(486, QStringLiteral("Grundgefäß nicht erforderlich"))
                              : getLocalizedString(459, QStringLiteral("Folgegefäß nicht erforderlich"));
        break;
    case 3: {
        if (dsAnzahl() < 1)
            return QString();
        const t_DS station = dsErgebnisRecord();
        // Basic and follow-up vessels are counted together: one basic vessel of 400 litres and two
        // follow-up vessels read as 3 vessels of 400 litres. The singular has a text of its own
        // that already contains the 1.
        const int k = station.bsv.Anzahl + station.bs.Anzahl;
        QString t;
        if (k == 0)
            t = getLocalizedString(570, QStringLiteral("Keine Gefäße erforderlich"));
        else if (k == 1)
            t = QStringLiteral("%1 %2 %3")
                    .arg(getLocalizedString(185, QStringLiteral("1 Gefäß a")),
                         zahlAnzeige(station.bsv.Volumen, 0, sprache), liter);
        else
            t = QStringLiteral("%1 %2 %3 %4")
                    .arg(QString::number(k), getLocalizedString(427, QStringLiteral("Gefäße a")),
                         zahlAnzeige(station.bsv.Volumen, 0, sprache), liter);
        if (zweiStationen)
            t = QStringLiteral("%1 * %2").arg(QString::number(2), t);
        return t;
    }
    default:
        return QString();
    }

    QString t = QStringLiteral("%1 * %2 %3 %4")
                    .arg(QString::number(m.Anzahl), magTypBezeichnung(m.MAG_Art_ID, m.MAG_Art),
                         zahlAnzeige(m.Volumen, 0, sprache), liter);
    if (zweiStationen)
        t = QStringLiteral("%1 * %2").arg(QString::number(2), t);
    // The TSB is named with the vessel system; for the vessels of a station dsErgebnis has already
    // put it into the station's text.
    return bsTyp == 0 ? mitTsb(t, tsb) : t;
}

bool TAusdehnungAuslegung::magMBMmoeglich() const {
    return magAnzahl() >= 1 && magWahl >= 1 && istIndex(MAGs, magWahl) && MAGs[magWahl].MAG_Art_ID == 23;
}

// ---- Prices and ranking -------------------------------------------------------------------------

double TAusdehnungAuslegung::zubehoerPreis(const t_Zubehoer& zubehoer) {
    double preis = 0.0;
    if (!zubehoer.Undrolis.isEmpty())
        preis += zubehoer.Undrolis.first().Preis;
    if (!zubehoer.JorvAsen.isEmpty())
        preis += zubehoer.JorvAsen.first().Preis;
    if (!zubehoer.Nachspeisung.ArtikelNr.isEmpty())
        preis += zubehoer.Nachspeisung.Preis;
    if (!zubehoer.NachspeisungNauvrel.ArtikelNr.isEmpty())
        preis += zubehoer.NachspeisungNauvrel.Preis;
    for (const t_Ulmek& u : zubehoer.Entlueftung)
        preis += u.Anzahl * u.Preis;
    // The magnet goes once onto a separator line, whatever its count.
    for (const t_Entschlammung& e : zubehoer.Entschlammung)
        preis += e.Anzahl * e.Preis + e.ZusatzMagnetPreis;
    return preis;
}

// For two connected stations the factor applies to the vessels, while the station's price and the
// accessories enter once. A station at 5000 with vessels at 800 and twice 700 costs 5000 + 2200 *
// 2 = 9400 before accessories.
double TAusdehnungAuslegung::dsPreis(const t_DS& station) const {
    const double f = mehrPumpen == ZWEI_VERBUNDENE_STATIONEN ? 2.0 : 1.0;
    return station.Preis +
           (station.bsv.Anzahl * station.bsv.Preis + station.bs.Anzahl * station.bs.Preis) * f +
           zubehoerPreis(station.zubehoer);
}

// Base price, kind and the choice between vessels and station have to change together, since the
// price indices are taken from the first and the display from the others. The three setters share
// one signature so that the ranking can hold them as member pointers.
void TAusdehnungAuslegung::setzeBesteLoesungMag() {
    grundpreis = magPreis;
    besteLoesung = MAG;
    dsAusgewaehlt = false;
}

void TAusdehnungAuslegung::setzeBesteLoesungPumpe() {
    grundpreis = dsPreisPumpe;
    besteLoesung = DS_PUMPE;
    dsAusgewaehlt = true;
}

void TAusdehnungAuslegung::setzeBesteLoesungKompressor() {
    grundpreis = dsPreisKompressor;
    besteLoesung = DS_KOMPRESSOR;
    dsAusgewaehlt = true;
}

// Vessels are the starting point, and a station replaces them just when strictly cheaper, so a tie
// keeps the earlier kind. A base price of 0 means no price and gives way to a priced station:
// vessels at 0, pumps at 9000 and compressors at 8500 end with the compressors.
void TAusdehnungAuslegung::guenstigsteLoesungBestimmen() {
    setzeBesteLoesungMag();
    if (!DSs_Pumpen.isEmpty() && dsPreisPumpe > 0.0 && (dsPreisPumpe < grundpreis || grundpreis == 0.0))
        setzeBesteLoesungPumpe();
    if (!DSs_Kompressoren.isEmpty() && dsPreisKompressor > 0.0 &&
        (dsPreisKompressor < grundpreis || grundpreis == 0.0))
        setzeBesteLoesungKompressor();
}

void TAusdehnungAuslegung::besteLoesungBestimmen() {
    guenstigsteLoesungBestimmen();

    if (!istGleich(grundpreis, 0.0, QUIRAN_EPS)) {
        // A kind dearer than five times the best one is dropped from the offer: with a base price
        // of 1000, 5200 goes and 5000 stays. The best kind cannot be hit, as its own price is the
        // base.
        const double grenze = 5.0 * grundpreis;
        if (magPreis > grenze)
            magLoesungenLeeren();
        if (dsPreisPumpe > grenze)
            dsPumpenLeeren();
        if (dsPreisKompressor > grenze)
            dsKompressorenLeeren();
    }

    // The pump station is shown when it is strictly cheaper by the rounded indices, or when the
    // compressor stations have no price at all.
    if (!DSs_Kompressoren.isEmpty()) {
        // Equal rounded indices leave the compressor in front: a pump station at 10020 and a
        // compressor station at 10030 both have the index 100.
        const double pumpe = dsPumpePreisIndex();
        const double kompressor = dsKompressorPreisIndex();
        dsTypPumpeAlsStandard = pumpe > 0.0 && (kompressor > pumpe || kompressor == 0.0);
    } else {
        dsTypPumpeAlsStandard = true;
    }

    if (!istSchweiz())
        return;
    const bool cm = check3000Mag(magWahl, 0);
    const bool cp = check3000DsPumpe(dsWahlPumpe, 0);
    const bool ck = check3000DsKompressor(dsWahlKompressor, 0);

    // The prices are taken again from the current choice after the three checks and the ranking is
    // repeated, so that the comparison below rests on the stations and vessels now chosen. A
    // choice outside its list has the price 0.
    magPreis = magLoesungPreis(magWahl);
    dsPreisPumpe = istIndex(DSs_Pumpen, dsWahlPumpe) ? dsPreis(DSs_Pumpen[dsWahlPumpe]) : 0.0;
    dsPreisKompressor =
        istIndex(DSs_Kompressoren, dsWahlKompressor) ? dsPreis(DSs_Kompressoren[dsWahlKompressor]) : 0.0;
    guenstigsteLoesungBestimmen();

    // If no kind keeps the product, a replacement would gain nothing and the cheapest solution
    // stays.
    if (!(cm || cp || ck))
        return;
    // A kind of solution may stand in for the best one when it has solutions that keep the product.
    struct Ersatzloesung {
        bool moeglich;
        double preis;
        void (TAusdehnungAuslegung::*setze)();
    };
    const Ersatzloesung mag{!MAGs.isEmpty() && cm, magPreis, &TAusdehnungAuslegung::setzeBesteLoesungMag};
    const Ersatzloesung pumpe{!DSs_Pumpen.isEmpty() && cp, dsPreisPumpe,
                              &TAusdehnungAuslegung::setzeBesteLoesungPumpe};
    const Ersatzloesung kompressor{ck, dsPreisKompressor, &TAusdehnungAuslegung::setzeBesteLoesungKompressor};
    // The first stands in when the second may not or when it is cheaper; otherwise the second, if it may.
    const auto ersetzen = [this](const Ersatzloesung& erste, const Ersatzloesung& zweite) {
        // With both allowed, the first at 9000 and the second at 8000 the second is taken, as it
        // is for equal prices or a first one without a price. If neither is allowed the best
        // solution stays as it was.
        if (erste.moeglich && (!zweite.moeglich || (erste.preis > 0.0 && erste.preis < zweite.preis)))
            (this->*erste.setze)();
        else if (zweite.moeglich)
            (this->*zweite.setze)();
    };
    switch (besteLoesung) {
    case MAG:
        if (!cm)
            ersetzen(pumpe, kompressor);
        break;
    case DS_PUMPE:
        if (!cp)
            ersetzen(mag, kompressor);
        break;
    case DS_KOMPRESSOR:
        if (!ck)
            ersetzen(mag, pumpe);
        break;
    }
}

double TAusdehnungAuslegung::magLoesungPreis(int index) const {
    if (!istIndex(MAGs, index))
        return 0.0;
    return zubehoerPreis(magZubehoer) + MAGs[index].Anzahl * MAGs[index].Preis;
}

// The price in percent of the base price, rounded: 12500 against 10000 gives 125. A result of 0
// means that there is no station or no base price to compare with, so callers must not read it as
// cheap.
double TAusdehnungAuslegung::dsPumpePreisIndex() const {
    if (DSs_Pumpen.isEmpty() || grundpreis == 0.0)
        return 0.0;
    return rundeZuInteger(dsPreisPumpe / grundpreis * 100.0);
}

double TAusdehnungAuslegung::dsKompressorPreisIndex() const {
    if (DSs_Kompressoren.isEmpty() || grundpreis == 0.0)
        return 0.0;
    return rundeZuInteger(dsPreisKompressor / grundpreis * 100.0);
}

// A negative magNr asks for the stored price of the selection, any other value for the solution at
// that position, whose price is worked out here from the shared accessories and its vessels.
double TAusdehnungAuslegung::magPreisIndex(int magNr) const {
    if (grundpreis == 0.0)
        return 0.0;
    double preis = 0.0;
    if (magNr < 0) {
        if (MAGs.isEmpty())
            return 0.0;
        preis = magPreis;
    } else {
        if (magNr >= MAGs.size())
            return 0.0;
        preis = zubehoerPreis(magZubehoer) + MAGs[magNr].Anzahl * MAGs[magNr].Preis;
    }
    return rundeZuInteger(preis / grundpreis * 100.0);
}

double TAusdehnungAuslegung::dsPreisIndex() const {
    const double index = getDsTypPumpeAlsStandard() ? dsPumpePreisIndex() : dsKompressorPreisIndex();
    return mehrPumpen == ZWEI_VERBUNDENE_STATIONEN ? 2.0 * index : index;
}

// Brings the texts kept in the results into the current language after a switch. This touches just
// the texts that come from the program's own table; each field names the ids its text can stem
// from.
void TAusdehnungAuslegung::folgeSprache() {
    const auto nachspeisung = [this](t_Zubehoer& z) {
        if (z.Nachspeisung.Typ == NACHSPEISUNG_VENTIL)
            z.Nachspeisung.Artikel = textInSprache(z.Nachspeisung.Artikel, {704});
    };
    nachspeisung(magZubehoer);
    for (t_DSArray* liste : {&DSs_Pumpen, &DSs_Kompressoren})
        for (t_DS& station : *liste) {
            station.bsv.MAG_Art = textInSprache(station.bsv.MAG_Art, {485});
            station.bs.MAG_Art = textInSprache(station.bs.MAG_Art, {458});
            nachspeisung(station.zubehoer);
        }
    // "<vessel> V": the pre-vessels of the heating plant and the solar plant, the intermediate vessel of the
    // chillers.
    const QString endung = QStringLiteral(" V");
    // The ending is not part of the translated text, so it is cut off for the comparison and put
    // back afterwards. With it still attached no translation would match.
    if (tsb.Bezeichnung.endsWith(endung))
        tsb.Bezeichnung = textInSprache(tsb.Bezeichnung.chopped(endung.size()), {967, 1011, 2219}) + endung;
}

QString TAusdehnungAuslegung::textInSprache(const QString& text, std::initializer_list<int> ids) const {
    if (text.isEmpty())
        return text;
    // A text that already is in the current language is returned before the database is asked,
    // which also makes a repeated call harmless.
    for (const int id : ids)
        if (getLocalizedString(id, QString()) == text)
            return text;
    // Another language's text: the one of its id in the current language. A text of no such id (written by
    // another program) stays as it is.
    if (!database)
        return text;
    for (const int id : ids)
        for (const t_QuiranTranslation& t : database->searchPossibleTranslations(id))
            if (t.uebersetzung.Uebersetzung == text)
                return getLocalizedString(id, text);
    return text;
}

// For these kinds the name comes from the program's texts and follows the language; for the others
// the given text is passed through unchanged.
QString TAusdehnungAuslegung::magTypBezeichnung(quint8 magArtId, const QString& text) const {
    switch (magArtId) {
    case 7:
        return getLocalizedString(53, QStringLiteral("Nivro DT"));
    case 8:
        return getLocalizedString(47, QStringLiteral("nivro DD"));
    case 22:
        return getLocalizedString(52, QStringLiteral("nivro DT5 Junior"));
    case 23:
        return getLocalizedString(49, QStringLiteral("nivro DIT5"));
    case 24:
        return getLocalizedString(42, QStringLiteral("Nivro DE"));
    default:
        return text;
    }
}

t_MAG TAusdehnungAuslegung::magErgebnisRecord() const {
    return istIndex(MAGs, magWahl) ? MAGs[magWahl] : t_MAG{};
}

// A softening unit in the chosen solution brings its own target hardness, which takes precedence
// over the one from the input. The first candidate counts, as in zubehoerPreis.
double TAusdehnungAuslegung::getDHSoll() const {
    const t_JorvAsenArray enthaertung =
        dsAusgewaehlt ? dsErgebnisRecord().zubehoer.JorvAsen : magZubehoer.JorvAsen;
    return enthaertung.isEmpty() ? dhSoll : enthaertung.first().dHSoll;
}

// ---- User choices -------------------------------------------------------------------------------

bool TAusdehnungAuslegung::getDsTypPumpeAlsStandard() const {
    // The stored preference matters just while both kinds have stations. With one kind left that
    // kind is the answer whatever the flag says, so emptying a list needs no update of the flag;
    // with none the result is false.
    if (!DSs_Pumpen.isEmpty() && !DSs_Kompressoren.isEmpty())
        return dsTypPumpeAlsStandard;
    return !DSs_Pumpen.isEmpty();
}

void TAusdehnungAuslegung::ueberschreibeMagArrayErgebnis(const t_MAGArray& oldErgebnis) {
    MAGs = oldErgebnis;
}

void TAusdehnungAuslegung::setMagWahl(int magNr) {
    if (magNr < 0 || magNr >= magAnzahl())
        return;
    magWahl = magNr;
    aktualisiereMsrMAG();
}

void TAusdehnungAuslegung::ueberschreibeDsArrayErgebnis(const t_DSArray& oldErgebnisPumpe,
                                                        const t_DSArray& oldErgebnisKompressor,
                                                        bool pumpeGewaehlt, int dsWahl) {
    // The lists have to be in place before the kind and the index are set, because setDsWahl
    // checks the index against them and ignores one that does not fit.
    DSs_Pumpen = oldErgebnisPumpe;
    DSs_Kompressoren = oldErgebnisKompressor;
    bool mussNeuBerechnen = false;
    bool permissionIfNecessary = false;
    setDsTypPumpeAlsStandard(pumpeGewaehlt, mussNeuBerechnen, permissionIfNecessary);
    setDsWahl(pumpeGewaehlt, dsWahl);
}

void TAusdehnungAuslegung::setDsWahl(bool pumpe, int magNr) {
    const t_DSArray& liste = pumpe ? DSs_Pumpen : DSs_Kompressoren;
    if (!istIndex(liste, magNr))
        return;
    // The stored price follows the choice, while the base price stays: choosing a station at 11000
    // with a base of 10000 raises its index to 110. The options are refreshed afterwards, when
    // index and price already match.
    if (pumpe) {
        dsWahlPumpe = magNr;
        dsPreisPumpe = dsPreis(liste[magNr]);
    } else {
        dsWahlKompressor = magNr;
        dsPreisKompressor = dsPreis(liste[magNr]);
    }
    aktualisiereMsrDS();
}

bool TAusdehnungAuslegung::dsIsWaermedaemmungMoeglich() const {
    return (auslegenFuer == HEIZUNGSANLAGE || auslegenFuer == SCHNELLAUSLEGUNG) &&
           dsErgebnisRecord().MAG_Art_ID == MAG_ART_DORVIKEN;
}

// The wish for insulation stays stored when a station without that possibility is chosen, and
// takes effect again once a suitable one is back.
bool TAusdehnungAuslegung::getDsDorviWaermedaemmung() const {
    return dsIsWaermedaemmungMoeglich() && dsMitDorvikenWaermedaemmung;
}

// Puts the new options in place and returns the former ones of the same kind, whose ownership
// passes to the caller. The kind comes from the object itself, so a null pointer goes to the
// vessel side and takes out msrMAG.
std::unique_ptr<THeizungsanlageMsrOptionen>
TAusdehnungAuslegung::setMsr(std::unique_ptr<THeizungsanlageMsrOptionen> value) {
    if (value && value->isForDS()) {
        std::swap(msrDS, value);
    } else {
        std::swap(msrMAG, value);
    }
    return value;
}

t_DialogueForPermission TAusdehnungAuslegung::setDSAusgewaehlt(bool ds, bool permissionIfNecessary) {
    t_DialogueForPermission res = keinDialog;
    // A request for a kind without solutions turns into the other kind. The second test is an else
    // branch, so a request already turned round is not turned back.
    if (ds && dsAnzahl() == 0)
        ds = false;
    else if (!ds && magAnzahl() == 0)
        ds = true;

    if (!istSchweiz()) {
        dsAusgewaehlt = ds;
        return res;
    }
    bool ok = true;
    // The product is judged just when the kind really changes. If it fails, the choice stays and
    // the question for the user is returned; a second call with permissionIfNecessary set then
    // carries out the change.
    if (ds && !dsAusgewaehlt)
        ok = getDsTypPumpeAlsStandard() ? check3000DsPumpe(dsWahlPumpe, NUR_URTEIL)
                                        : check3000DsKompressor(dsWahlKompressor, NUR_URTEIL);
    else if (!ds && dsAusgewaehlt)
        ok = check3000Mag(magWahl, NUR_URTEIL);
    if (ok || permissionIfNecessary)
        dsAusgewaehlt = ds;
    else
        res = frageUeberDruckinhaltsprodukt(tools);
    return res;
}

void TAusdehnungAuslegung::merkeMagGrundauswahl() {
    standardMAGs = MAGs;
}

void TAusdehnungAuslegung::erzeugeMsrOptionen(bool withMSR, bool elektroKapazitaetsermittlung) {
    msrMAG.reset();
    msrDS.reset();
    if (!withMSR)
        return;
    // Degassing alone has no vessel list, so the options are created there regardless of the
    // count. Otherwise a kind without solutions gets none and its pointer stays null, which the
    // callers of refreshInput check for.
    if (magAnzahl() > 0 || auslegenFuer == NUR_ENTGASUNG)
        msrMAG = std::make_unique<THeizungsanlageMsrOptionen>(
            tools, this, false, elektroKapazitaetsermittlung, auslegenFuer, true);
    if (dsAnzahlGesamt() > 0)
        msrDS = std::make_unique<THeizungsanlageMsrOptionen>(tools, this, true, elektroKapazitaetsermittlung,
                                                             auslegenFuer, true);
}

void TAusdehnungAuslegung::setzeMsrOptionen(std::unique_ptr<THeizungsanlageMsrOptionen> optionenMAG,
                                            std::unique_ptr<THeizungsanlageMsrOptionen> optionenDS) {
    msrMAG.reset();
    msrDS.reset();
    msrMAG = std::move(optionenMAG);
    msrDS = std::move(optionenDS);
}

void TAusdehnungAuslegung::aktualisiereMsrDS() {
    if (msrDS)
        msrDS->refreshInput();
}

void TAusdehnungAuslegung::aktualisiereMsrMAG() {
    if (msrMAG)
        msrMAG->refreshInput();
}
