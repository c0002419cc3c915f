// What the heating plant hands to its outputs once it has been calculated: the flat output record,
// the article list, the sketch, the DXF schematic, the pressure diagram and the offer-database record.

#include "heating/AusdehnungBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "drawing/QuiranDXF.h"
#include "drawing/quiranDraw.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"
#include "heating/HeizungsanlageMsrOptionen.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Preset values of the tender texts.
constexpr auto vorgabe = &TQuiranDatabaseAccess::vorgabe;

// Rows of the offer database's heating-circuit summary and the circuit types each sums up.
struct TSystemtypZeile {
    // Number of the localized row title; text is the fallback handed to getLocalizedString
    // together with it.
    int id;
    const char* text;
    // Circuit type numbers whose share, power and content are added up into this one row. The
    // table as a whole names the types 0 to 7 once each, so no circuit is counted twice.
    QList<int> typen;
};
// The order of the rows is a contract with the array kreise in angebotsspalten, which pairs them
// with the database columns by index alone. Moving ventilation from third place here without
// moving it there would write its figures into another type's columns.
const TSystemtypZeile SYSTEMTYP_ZEILEN[] = {
    {885, "Radiatoren", {0, 1}}, {772, "Plattenheizkörper", {2}},      {1480, "Lüftung", {4}},
    {2237, "Konvektoren", {3}},  {1481, "Fußbodenheizung", {5, 6, 7}},
};

// Row count of the generator list in offer form: a plant with two generators still yields nine
// rows, the last seven left at their defaults.
constexpr int PELM_ERZEUGER = 9;
// One slot for each filling temperature from 10 to 120 °C in steps of ten; slot k - 1 belongs to k
// times 10 °C.
constexpr int PELM_MESSPUNKTE = 12;

} // namespace

// ---- The output record ----------------------------------------------------------------------------

t_Ausgabe_Heizungsanlage TAusdehnungBerechnung::berechneAusgabedaten(bool forPelm) {
    // The five inputs are borrowed from the members and used without a null check, so they must
    // exist before this runs. Only the sizing W may be missing, and each use of it below has a
    // fallback for that.
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungDruecke* D = inputDruecke.get();
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    const TAusdehnungSystem* S = inputSystem.get();
    const TAusdehnungAnforderungen* A = inputAnforderungen.get();
    TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    t_Ausgabe_Heizungsanlage r;

    // The loop runs over the rows wanted, not over the generators present, so the lookup inside
    // has to cope with an index that has no generator.
    const int anzahlErzeuger = forPelm ? PELM_ERZEUGER : E->anzahlElemente();
    for (int i = 0; i < anzahlErzeuger; ++i) {
        t_AusgabeErzeugerdaten zeile;
        if (const TAusdehnungErzeugerElement* e = E->getErzeugerElement(i)) {
            zeile.typ = getLocalizedString(e->getTypDescription());
            // The documents keep the primary temperature with its unit on one line (a blank that does
            // not break); the offer database takes plain text.
            if (e->isPrimaertemperaturVisible())
                zeile.typ =
                    QStringLiteral("%1 / tprim=%2%3%4")
                        .arg(zeile.typ, zahlAnzeige(e->getPrimaertemperatur(), 0, ausgabeLocale(tools)),
                             forPelm ? QStringLiteral(" ") : QString(QChar(0x00A0)),
                             getLocalizedString(743, QStringLiteral("°C")));
            // Power and content are set only for an existing generator. The power is rounded to a
            // whole number for the two width lookups because ausdehnungsleitungen takes an int.
            zeile.leistung = e->getLeistung();
            zeile.inhalt = e->getInhalt();
            zeile.adlKlein = ausdehnungsleitungen(tools, rundeZuInteger(zeile.leistung), false);
            zeile.adlGross = ausdehnungsleitungen(tools, rundeZuInteger(zeile.leistung), true);
        }
        // Appended outside the null check, so that row i stays generator i and the offer form
        // reaches its full number of rows.
        r.erzeugerDaten.append(zeile);
    }
    // The totals are asked of the generator input and not summed from the rows, which makes them
    // independent of the fixed row count of the offer form.
    r.erzeugerGesamt.leistung = E->gesamtLeistung();
    r.erzeugerGesamt.inhalt = E->gesamtInhalt(0, false);
    ausdehnungsleitungenGesamt(r.erzeugerGesamt.adlKlein, r.erzeugerGesamt.adlGross);
    // Must follow ausdehnungsleitungenGesamt, because it copies the plant's widths from the total
    // into the first row. The test uses the generator count of the input and not the length of the
    // list, which is nine in offer form even for a single generator.
    einzigeLeitungWieAnlage(r.erzeugerDaten, E->anzahlElemente() == 1 && !E->getEinzelabsicherung(),
                            r.erzeugerGesamt);

    r.vorlauftemperatur = T->getVorlauf();
    r.ruecklauftemperatur = T->getRuecklauf();
    r.ausdehnungskoeffizient = T->ausdehnung();
    r.frostschutz = T->getFrostschutz();
    r.mindestbetriebsdruck = D->getMindestbetrieb();
    // Settled early because it steers later steps: the water reserve, the filling-pressure table
    // and the switch-off pressure all depend on r.ds. Without a sizing it is false and the plant
    // is reported as a vessel solution.
    r.ds = W && W->getDSAusgewaehlt();
    r.dorvikenKorrektur = W ? W->dsDorvikenKorrektur() : 0;
    r.haerteSOLL = W ? W->getDHSollWirk() : 0.0;
    r.anlagenenddruck = D->getAnlagenend();
    r.stb = T->getSTB();
    r.statischerDruck = D->getStatisch();
    r.ansprechdruckSV = D->getAnsprech();
    r.druckbegrenzerMin = einstelldruckMinimaldruckbegrenzer();
    r.druckbegrenzerMax = einstelldruckSicherheitsdruckbegrenzer();
    r.enthaertung = A->getEnthaertung();
    r.entschlammung = A->getEntschlammung();
    r.trinkwassernetz = A->getTrinkwassernetz();
    r.anforderungen = anforderungenKennzahl();

    const QString trenner = QStringLiteral(" / ");
    // Puts the separator between two texts only, so the string never starts or ends with one,
    // whichever requirements are set.
    const auto haengeAn = [&r, &trenner](const QString& text) {
        r.anforderungenStr = r.anforderungenStr.isEmpty() ? text : r.anforderungenStr + trenner + text;
    };
    // The two branches give the base text, to which softening and sludge removal are added
    // afterwards. Central degassing is named only together with automatic make-up; with all of the
    // first branch the text reads "Druck halten / automatisch Nachspeisen / zentrale automatische
    // Entgasung".
    if (A->getAutoBetriebNachspeisungStoermeldung()) {
        r.anforderungenStr =
            getLocalizedString(730, QStringLiteral("Druck halten / automatisch Nachspeisen"));
        if (A->getEntgasung())
            haengeAn(getLocalizedString(731, QStringLiteral("zentrale automatische Entgasung")));
    } else {
        r.anforderungenStr = getLocalizedString(320, QStringLiteral("Druck halten / Volumen ausgleichen"));
    }
    if (A->getEnthaertung())
        haengeAn(getLocalizedString(322, QStringLiteral("Enthärtung des Füll- und Nachspeisewassers")));
    if (A->getEntschlammung())
        haengeAn(A->getTextFuerEntschlammung());

    r.durchmesserMax = A->getDurchmesser();
    r.aufstellhoeheMax = A->getHoehe();

    // The documents get one row per circuit as entered; the offer form gets the five summary rows,
    // where several circuits of one kind share a row and a kind that is not present still keeps
    // its place.
    if (!forPelm) {
        for (const auto& kreis : S->getSystemElemente())
            r.systemDaten.append({getLocalizedString(kreis->getTypDescription()), kreis->getAnteil(),
                                  double(kreis->getLeistung()), kreis->getInhalt()});
    } else {
        for (const TSystemtypZeile& z : SYSTEMTYP_ZEILEN) {
            t_AusgabeSystemdaten zeile;
            zeile.typ = getLocalizedString(z.id, QString::fromUtf8(z.text));
            for (const int typ : z.typen) {
                // Fresh variables for each type, since the call hands its results back through
                // them and they are then added to the row. Floor heating thus becomes the sum of
                // the types 5, 6 and 7.
                double anteil = 0.0, leistung = 0.0, inhalt = 0.0;
                S->getGesamtValuesOfSystemTyp(typ, anteil, leistung, inhalt);
                zeile.anteil += anteil;
                zeile.leistung += leistung;
                zeile.inhalt += inhalt;
            }
            r.systemDaten.append(zeile);
        }
    }
    r.systemGesamt.anteil = S->gesamtAnteil(0);
    r.systemGesamt.leistung = S->gesamtLeistung();
    r.systemGesamt.inhalt = S->gesamtInhalt(0, false);
    r.fernleitung = S->getFernleitungen();
    r.pufferspeicher = S->getPufferspeicher();
    r.sonstiges = S->getSonstigerInhalt();
    r.anlageninhalt = S->gesamtInhalt(2, true);
    // The water of the circuits plus that of the generators, both queried with the same arguments
    // as the two totals above, so this figure equals systemGesamt.inhalt plus
    // erzeugerGesamt.inhalt.
    r.gesamterInhalt = S->gesamtInhalt(0, false) + E->gesamtInhalt(0, false);
    getWasservorlage(r.wasservorlageGew, r.wasservorlageEff, r.wasservorlageInh, r.ds);
    if (heizungRegion(tools) == SWITZERLAND)
        r.swkiFaktor = TAusdehnungSystemElement::getSWKIZuschlagsfaktor(T->getVorlauf(), E->gesamtLeistung());
    // Needs r.ds from above. The call also replaces the table kept in the object, which is why
    // this method cannot be const.
    r.fuelldrucktabelle = fuelldrucktabelle(r.ds);
    // The pressure of the table's first row stands for the whole plant; an empty table gives 0
    // instead of an access to a missing row.
    r.fuelldruck = r.fuelldrucktabelle.isEmpty() ? 0.0 : r.fuelldrucktabelle.constFirst().fuelldruck;
    r.dsFuelldruckP0 = W ? W->dsP0() : 0.0;
    // For a station the table holds its switch-off pressure alone, so the value just read is that
    // pressure. A vessel solution reports 0 here.
    r.dsFuelldruckPAus = r.ds ? r.fuelldruck : 0.0;

    // The documents take the pressures in table order with as many points as there are rows. The
    // offer form needs fixed positions and therefore places them by temperature.
    if (!forPelm) {
        for (const t_Fuelldruckelement& zeile : r.fuelldrucktabelle)
            r.messpunkte.append(zeile.fuelldruck);
    } else {
        r.messpunkte = QList<double>(PELM_MESSPUNKTE, 0.0);
        // A row at 30 °C goes to index 2. Slots without a matching row stay 0, and a temperature
        // that is not one of the twelve tens is not transferred. The comparison has a tolerance
        // because the temperatures are floating-point values.
        for (const t_Fuelldruckelement& zeile : r.fuelldrucktabelle)
            for (int k = 1; k <= PELM_MESSPUNKTE; ++k)
                if (istGleich(zeile.fuelltemperatur, k * 10.0, QUIRAN_EPS))
                    r.messpunkte[k - 1] = zeile.fuelldruck;
    }

    r.nachspeisedruck = D->getNachspeise();
    r.haerteIST = A->getWasserhaerte(true);
    r.ausdehnungsvolumen = ausdehnungsvolumen();
    r.zulaufdruck = D->getZulauf();
    r.einzelabsicherung = E->getEinzelabsicherung();
    r.einzelabsicherungStr = r.einzelabsicherung ? getLocalizedString(2127, QStringLiteral("Ja"))
                                                 : getLocalizedString(2126, QStringLiteral("Nein"));
    r.berechnungsart = T->getBerechnungsart();
    r.strBerechnungsart = getLocalizedString(T->getLclBerechnungsart());
    uebernimmErgebnistexte(r, W);
    return r;
}

// ---- The article list -----------------------------------------------------------------------------

void TAusdehnungBerechnung::baueArtikelliste(bool nurQuiranArtikel, t_ArrQuiranInputDatanormArtikel& liste,
                                             bool fuerAlternative) {
    // The sizing of the whole plant leads the list; the sizings of single generators are fetched
    // further down, inside the generator loop.
    TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    // Before the first calculation there is nothing to list.
    if (!W || !db)
        return;
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    const double psv = inputDruecke->getAnsprech();
    const double pst = inputDruecke->getStatisch();
    // Marks the plant-wide articles as belonging to the main solution (0) or to its alternative
    // (1). Articles of a generator carry its number counted from 1 instead.
    const int a = fuerAlternative ? 1 : 0;
    // Shortens the calls below by binding the target list and the article filter. It uses db
    // without a check, which holds because the method has already returned when db is null.
    const auto artikel = [&](const QString& nr, int menge, const QStringList& vorgaben,
                             t_enumDatanormBereich bereich, int nrIfNeeded, int position) {
        db->addDatanormartikel(liste, nr, menge, vorgaben, bereich, nrIfNeeded, position, nurQuiranArtikel,
                               {});
    };

    // A named local object, so it lives until the method returns and spans all the articles added
    // below. As an unnamed temporary it would be destroyed again at the end of this statement.
    const TAlternativeUmschaltung umschaltung(*db, *W, fuerAlternative);
    W->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, a);

    TKappenventile ventile = kappenventile(W);
    // The plant-wide protection is left out for a 70 % solution and for individual protection
    // without plant content. The flag goes to the cap valves and also decides on the whole block
    // below, so in those two cases no generator articles are listed by it either.
    ventile.gesamtAbsichern = !E->getP70Loesung() && !istEinzelabsicherungOhneAnlageninhalt();
    ventile.steuergefaessOhneErzeugerventile = true;
    ventile.nr = a;
    anhaengenKappenventile(tools, *db, liste, nurQuiranArtikel, ventile);

    if (ventile.gesamtAbsichern) {
        // Where the diaphragm needs protection, the user's choice of other measures gives the text
        // article; otherwise the chosen product is listed in its quantity. A quantity of 0 adds
        // nothing. The same rule is repeated per generator under individual protection.
        if (T->isMembranschutzNotwendig()) {
            if (T->getMembranschutzGewaehlt() == ANDERE_MASSNAHMEN)
                artikel(QStringLiteral("TSBALT"), 1, {}, ABSICHERUNG_SYSTEM_NETZ, a, 60);
            else if (W->getTSB().Anzahl > 0)
                artikel(W->getTSB().ArtikelNr, W->getTSB().Anzahl, {}, ABSICHERUNG_SYSTEM_NETZ, a, 60);
        }

        const TQuiranSpracheinstellungen* sprache = tools->getSpracheinstellungen();
        // Missing language settings count as permission, so the restriction takes effect only
        // where settings exist and switch it off.
        const bool topfErlaubt = !sprache || sprache->isEntspannungstopfEnabled();
        const bool schweiz = heizungRegion(tools) == SWITZERLAND;
        const double stb = T->getSTB();
        for (int i = 0; i < E->anzahlElemente(); ++i) {
            const TAusdehnungErzeugerElement* e = E->getErzeugerElement(i);
            const int nr = i + 1;
            const int leistung = e->getLeistung();
            // Collects the quantity of the article S1 for this generator. Two separate conditions
            // below can each add one, so it ends at 0, 1 or 2 and is written as a single line
            // after both.
            int c = 0;
            if (e->getNameID() == 3)
                artikel(QStringLiteral("FESTBR"), 1, {}, ABSICHERUNG_WE_NR, nr, 50);
            // The limit is exclusive: a value of exactly 110 adds no article, 111 does.
            if (stb > 110.0)
                artikel(QStringLiteral("ZUESBP"), 1, {}, ABSICHERUNG_WE_NR, nr, 60);
            if (E->getEinzelabsicherung()) {
                // Sizings are addressed from 0 but their articles are numbered from 1, hence i
                // here and nr in the calls. If this generator has no sizing, only its vessel
                // articles are skipped; valves and limiters below are still listed.
                if (TAusdehnungAuslegung* Wi = getHeizungAuslegung(i)) {
                    Wi->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_WE_NR, nr);
                    if (T->isMembranschutzNotwendig()) {
                        if (T->getMembranschutzGewaehlt() == ANDERE_MASSNAHMEN)
                            artikel(QStringLiteral("TSBALT"), 1, {}, ABSICHERUNG_WE_NR, nr, 60);
                        else if (Wi->getTSB().Anzahl > 0)
                            artikel(Wi->getTSB().ArtikelNr, Wi->getTSB().Anzahl, {}, ABSICHERUNG_WE_NR, nr,
                                    60);
                    }
                }
            }
            int anzahlSV = 0;
            // Also sets anzahlSV, which the expansion pot below reuses as its quantity, so this
            // call has to come first. An empty article number means that no valve is listed.
            const QString sv = e->getESVArtNr(psv, nurQuiranArtikel, anzahlSV);
            if (!sv.isEmpty())
                artikel(sv, anzahlSV, {vorgabe(leistung), vorgabe(psv)}, ABSICHERUNG_WE_NR, nr, 90);
            if (e->isEntspannungstopfNoetig() && !E->getVermeideEntspannungstopf()) {
                // The pot is looked up by the set pressure and by the valve just chosen, and is
                // listed once per valve: two valves give two pots.
                const QString topf = TAusdehnungErzeugerElement::getETArtNr(nurQuiranArtikel, psv, sv);
                if (!topf.isEmpty())
                    artikel(topf, anzahlSV, {}, ABSICHERUNG_WE_NR, nr, 90);
            }
            // The replacement for an avoided pot, from above 300 kW. A generator with a primary
            // temperature gets it only if that temperature is too high for the set pressure; one
            // without a primary temperature gets it in any case. So 300 kW adds nothing, while 301
            // kW without a primary temperature adds the article STB and one S1.
            if (E->getVermeideEntspannungstopf() && leistung > 300 && topfErlaubt &&
                !(e->isPrimaertemperaturEnabled() &&
                  !TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(e->getPrimaertemperatur(), psv))) {
                ++c;
                artikel(QStringLiteral("STB"), 1, {vorgabe(stb)}, ABSICHERUNG_WE_NR, nr, 120);
            }
            if (e->getNameID() != 4)
                artikel(QStringLiteral("9250000"), 1, {}, ABSICHERUNG_WE_NR, nr, 89);
            // Switzerland lists this article only up to a static pressure of 0.4, the limit
            // included; elsewhere the pressure does not matter. Generators with a primary
            // temperature never get it. Exactly 300 kW still takes the smaller WMSN1.
            if ((!schweiz || istKleinerGleich(pst, 0.4)) && !e->isPrimaertemperaturEnabled())
                artikel(leistung > 300 ? QStringLiteral("WMSN2") : QStringLiteral("WMSN1"), 1, {},
                        ABSICHERUNG_WE_NR, nr, 100);
            // The second reason for an S1, independent of the replacement above: the generator
            // requires a maximum pressure limiter of its own at this set pressure.
            if (!istGleich(e->getMaxDruckbegrenzer(psv), 0.0, QUIRAN_EPS))
                ++c;
            // The text names the switching pressure, which lies below the set pressure of the
            // valve by the standard difference: with 3.0 and a difference of 0.2 it would be 2.8.
            if (c > 0)
                artikel(QStringLiteral("S1"), c,
                        {vorgabe(psv - TAusdehnungDruecke::cStandardDifferenz(tools, HEIZUNGSANLAGE))},
                        ABSICHERUNG_WE_NR, nr, 110);
        }
    }

    // Adds the alternative to the same list by one further call. The recursion ends there, because
    // that call has fuerAlternative set and fails this test.
    if (!fuerAlternative && W->isErgebnisAlternative())
        baueArtikelliste(nurQuiranArtikel, liste, true);
}

// ---- Sketch, schematic and pressure diagram -------------------------------------------------------

std::unique_ptr<TQuiranDrawings> TAusdehnungBerechnung::makeEntwurfszeichnung() const {
    // Without tools the folder part is empty and the name stands alone, so the drawing object is
    // created in any case.
    auto zeichnung = std::make_unique<TQuiranDrawings>((tools ? tools->getPathToImageFolder() : QString()) +
                                                       QStringLiteral("EMSDATA"));
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    const TAusdehnungSystem* S = inputSystem.get();
    // A reference into the drawing itself: the counts and flags set below take effect in the
    // returned object without being copied back.
    TQuiranDrawinInformation& info = zeichnung->DrawingInfo;
    info.iKesselAnzahl = E->anzahlElemente();
    info.bEinzelAbsicherung = E->getEinzelabsicherung();
    // The pot appears only where the input offers it and the user has not chosen to avoid it.
    info.bEntspannungstopf = E->isEntspannungstopfVisible() && !E->getVermeideEntspannungstopf();
    // Types 0 and 1 are counted together as radiators, and 5 to 7 below as floor heating, the same
    // grouping as in the offer database's summary rows.
    info.iRaditoren = S->getAnzahlOfSystemTyp(0) + S->getAnzahlOfSystemTyp(1);
    info.iPlattenHKs = S->getAnzahlOfSystemTyp(2);
    info.iKonvektoren = S->getAnzahlOfSystemTyp(3);
    info.iLueftung = S->getAnzahlOfSystemTyp(4);
    info.iFBHeizung = S->getAnzahlOfSystemTyp(5) + S->getAnzahlOfSystemTyp(6) + S->getAnzahlOfSystemTyp(7);
    info.iTWE = 0;
    return zeichnung;
}

void TAusdehnungBerechnung::zeichneEntwurf(QPainter* canvas, QRect& clientRect) const {
    if (!canvas)
        return;
    // The background has to come first, since it covers the whole rectangle. Its colour is
    // whatever brush the caller has set on the painter.
    canvas->fillRect(clientRect, canvas->brush());
    makeEntwurfszeichnung()->Draw(canvas, clientRect);
}

t_QuiranDXFInformation TAusdehnungBerechnung::dxfInformation(bool mitLegende) const {
    t_QuiranDXFInformation info;
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    const double psv = inputDruecke->getAnsprech();
    const double stb = T->getSTB();
    info.Legende = mitLegende;
    info.Einzelabsicherung = E->getEinzelabsicherung();
    // Without a calculated plant the schematic shows the generators alone.
    const TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    // One entry per generator in input order. Flags that depend on the sizing fall back to false
    // when there is none.
    for (const auto& e : E->getErzeugerElemente()) {
        t_QuiranDXFErzeuger g;
        g.Indirekt = e->isPrimaertemperaturEnabled();
        g.WEAbschlammbehaelter = W && W->getEntschlammungSchutzErzeuger();
        // True only for an indirectly heated generator whose primary temperature lies above the
        // limiter's value: with a limiter at 100, a primary temperature of 110 sets it and one of
        // 90 does not.
        g.WTTaz = g.Indirekt && istKleiner(stb, e->getPrimaertemperatur());
        g.WEMaxDruckbegrenzer = istGroesser(e->getMaxDruckbegrenzer(psv), 0.0);
        // Only the solid-fuel boiler has the firebox and the thermal discharge device of its drawing.
        g.Stahlkessel = e->getNameID() != TAusdehnungErzeugerElement::FESTBRENNSTOFF;
        g.WEGross = e->getLeistung() > 100;
        // A property of the flow and return temperatures and not of the single generator, so the
        // entries all carry the same value.
        g.TSB = T->isMembranschutzNotwendig();
        g.AbsicherungLeitung = g.TSB;
        g.Entspannungstopf = e->isEntspannungstopfNoetig();
        g.ZweitesTaz = g.Entspannungstopf;
        // Excluded where the pot itself is drawn and for indirect heating. Otherwise it needs more
        // than 300 kW and a limiter of at most 100: 350 kW at 100 qualifies, the same generator at
        // 110 does not.
        g.EntspannungstopfERSK =
            !g.Entspannungstopf && !g.Indirekt && e->getLeistung() > 300 && istKleinerGleich(stb, 100.0);
        info.Waermeerzeuger.append(g);
    }
    // The fields that follow all read the sizing, so they keep their initial values here.
    if (!W)
        return info;

    const bool ds = W->getDSAusgewaehlt();
    const t_DS station = W->dsErgebnisRecord();
    // The accessories come from the solution in force, station or vessel, and the flags further
    // down are read from this one copy.
    const t_Zubehoer Z = ds ? station.zubehoer : W->getMagZubehoer();
    const quint8 art = station.MAG_Art_ID;
    info.AnlagenAbschlammbehaelter = W->getEntschlammungSchutzAnlage();
    if (!ds) {
        // The label takes a quantity only above one, and the volume is rounded: two vessels of an
        // art X with 499.6 litres become "2 x X 500". Without an art the label stays empty.
        const t_MAG mag = W->magErgebnisRecord();
        if (!mag.MAG_Art.isEmpty())
            info.MAGBezeichnung = (mag.Anzahl > 1 ? QStringLiteral("%1 x ").arg(mag.Anzahl) : QString()) +
                                  QStringLiteral("%1 %2").arg(mag.MAG_Art).arg(qRound(mag.Volumen));
    }
    info.DorviJurn = ds && (art == MAG_ART_DORVIKEN || art == MAG_ART_JURNESK);
    info.DS = ds;
    info.DSMenge = station.bsv.Anzahl + station.bs.Anzahl;
    info.Undrolis = !Z.Undrolis.isEmpty();
    // The four make-up flags compare the same type number with different values, so at most one of
    // them is set; any other number leaves them all false.
    info.PirLandexo = Z.Nachspeisung.Typ == 3;
    info.TuspElandor = Z.Nachspeisung.Typ == 2;
    info.SorvintK = Z.Nachspeisung.Typ == 1;
    info.MorvenkastNachspeiseventil = Z.Nachspeisung.Typ == 4;
    // Only the first entry decides: one particular article number gives 2, any other gives 1. An
    // empty list leaves the initial value.
    if (!Z.JorvAsen.isEmpty()) {
        const QString nr = Z.JorvAsen.constFirst().Artikelnummer;
        info.JorvAsen = nr.compare(QLatin1String("6811700"), Qt::CaseInsensitive) == 0 ? 2 : 1;
    }
    // Station and vessel keep separate control options, and the pointer is checked because either
    // may have none.
    THeizungsanlageMsrOptionen* msr = ds ? W->getMsrDS() : W->getMsrMAG();
    info.Wendokari = msr && msr->getElektroKapazitaetsermittlung();
    info.NauvRel = !Z.NachspeisungNauvrel.ArtikelNr.isEmpty();
    {
        // A reference into the local copy of the station record, valid because that copy lives
        // until the end of the method.
        const QString& name = station.Bezeichnung;
        info.DSJurneskTyp = art == MAG_ART_JURNESK ? 1 : 0;
        // Matched as a part of the name, so "Dorviken VS 1-2" gives 1 and a longer name starting
        // with "Dorviken VS 2-2" gives 3. A name that matches none of them is drawn as type 1.
        if (art == MAG_ART_DORVIKEN)
            info.DSDorvikenTyp = name.contains(QLatin1String("Dorviken VS 1"))     ? 1
                                 : name.contains(QLatin1String("Dorviken VS 2-1")) ? 2
                                 : name.contains(QLatin1String("Dorviken VS 2-2")) ? 3
                                                                                   : 1;
        // Type 2 requires "/2" in the name without "/1"; a name containing both, or neither, is
        // type 1.
        if (art == MAG_ART_MORVENKAST)
            info.DSMorvenkastTyp =
                name.contains(QLatin1String("/2")) && !name.contains(QLatin1String("/1")) ? 2 : 1;
        info.DSLobrintTyp = art == MAG_ART_LOBRINT ? 1 : 0;
    }
    info.ZubehoerVorhanden = !W->getZubehoerListe(ds).isEmpty();
    return info;
}

bool TAusdehnungBerechnung::zeichneDXF(const QString& fileName, bool mitLegende) {
    TQuiranDXF dxf(tools);
    dxf.dxfInfo = dxfInformation(mitLegende);
    return dxf.DrawToDXF(fileName);
}

void TAusdehnungBerechnung::drawImage(QPainter* canvas, int fontSize, const QString& fontName,
                                      QRect& clientRect, bool forDS) {
    if (!canvas)
        return;
    const TAusdehnungAuslegung* W = getHeizungAuslegung(-1);
    const double p0 = inputDruecke->getMindestbetrieb();
    // The top and middle pressures change roles with the solution. For a station they are its
    // switch-off pressure and its own p0, for a vessel the plant's end pressure and the filling
    // pressure.
    const double P = forDS ? fuelldruck(true) : inputDruecke->getAnlagenend();
    const double M = forDS ? (W ? W->dsP0() : 0.0) : fuelldruck(false);
    // The bars stack: a middle value below p0 (none yet without a sizing) adds no bar.
    const double mitte = std::max(M, p0);
    // Raised to the middle value if necessary, so none of the differences passed on is negative.
    // With p0 1.0, M 1.5 and P 2.5 the bars are 1.0, 0.5 and 1.0; with M 0 they are 1.0, 0 and
    // 1.5.
    const double oben = std::max(P, mitte);
    TAusdehnungDruecke::zeichneDruckdiagramm(
        *canvas, tools, fontSize, fontName, clientRect, P,
        {{p0, QColor(17, 91, 176), {798, QStringLiteral("po")}},
         {mitte - p0, QColor(136, 186, 20), {795, QStringLiteral("pf")}},
         {oben - mitte, QColor(200, 3, 0), {793, QStringLiteral("pe")}}});
}

// ---- Offer database -------------------------------------------------------------------------------

t_PelmSpalten TAusdehnungBerechnung::angebotsspalten() {
    using P = t_PelmHeizungsanlage;
    using A = t_Ausgabe_Heizungsanlage;
    // Pairs each database field with its source in the output record by member pointer, so a
    // renamed or removed member fails to compile. The names may differ, as with anlageninhaltGS
    // and gesamterInhalt. Lists, totals and the water reserve do not fit this one-to-one form and
    // are assigned below.
    static constexpr auto felder = std::tuple{feld(&P::vorlauftemperatur, &A::vorlauftemperatur),
                                              feld(&P::ruecklauftemperatur, &A::ruecklauftemperatur),
                                              feld(&P::ausdehnungskoeffizient, &A::ausdehnungskoeffizient),
                                              feld(&P::frostschutz, &A::frostschutz),
                                              feld(&P::mindestbetriebsdruck, &A::mindestbetriebsdruck),
                                              feld(&P::dorvikenKorrektur, &A::dorvikenKorrektur),
                                              feld(&P::anlagenenddruck, &A::anlagenenddruck),
                                              feld(&P::stb, &A::stb),
                                              feld(&P::statischerDruck, &A::statischerDruck),
                                              feld(&P::ansprechdruckSV, &A::ansprechdruckSV),
                                              feld(&P::druckbegrenzerMin, &A::druckbegrenzerMin),
                                              feld(&P::druckbegrenzerMax, &A::druckbegrenzerMax),
                                              feld(&P::anforderungen, &A::anforderungen),
                                              feld(&P::funktionsanforderungen, &A::anforderungenStr),
                                              feld(&P::durchmesserMax, &A::durchmesserMax),
                                              feld(&P::aufstellhoeheMax, &A::aufstellhoeheMax),
                                              feld(&P::fernleitung, &A::fernleitung),
                                              feld(&P::sonstiges, &A::sonstiges),
                                              feld(&P::anlageninhalt, &A::anlageninhalt),
                                              feld(&P::pufferspeicher, &A::pufferspeicher),
                                              feld(&P::anlageninhaltGS, &A::gesamterInhalt),
                                              feld(&P::ausdehnungsvolumen, &A::ausdehnungsvolumen),
                                              feld(&P::wasservorlageEff, &A::wasservorlageEff),
                                              feld(&P::wasservorlageInh, &A::wasservorlageInh),
                                              feld(&P::ds, &A::ds),
                                              feld(&P::nachspeisedruck, &A::nachspeisedruck),
                                              feld(&P::haerteIST, &A::haerteIST),
                                              feld(&P::haerteSOLL, &A::haerteSOLL)};
    // Requested in offer form, because the steps below rely on its fixed rows and positions.
    const A R = berechneAusgabedaten(true);
    P w = angebotssatzAus(R, felder);
    // Fills the generator rows; the totals after it come from the record's separate total and are
    // not derived from these rows.
    uebernimmZeilen(w.waermeerzeuger, R.erzeugerDaten);
    w.adlKleinGesamt = R.erzeugerGesamt.adlKlein;
    w.adlGrossGesamt = R.erzeugerGesamt.adlGross;
    w.waermeerzeugerInhalt = R.erzeugerGesamt.inhalt;
    w.wasservorlageP = R.wasservorlageGew.Prozent;
    w.wasservorlageL = R.wasservorlageGew.Tatsaechlich;
    uebernimmZeilen(w.messpunkt, R.messpunkte);
    // The circuit types by their rows: radiators, panels, ventilation, convectors, floor heating; the
    // pipe network has no row of its own.
    const std::array<std::array<double*, 3>, 5> kreise{{
        {&w.radiatorenKW, &w.radiatorenP, &w.radiatorenInh},
        {&w.plattenKW, &w.plattenP, &w.plattenInh},
        {&w.lueftungKW, &w.lueftungP, &w.lueftungInh},
        {&w.konvektorenKW, &w.konvektorenP, &w.konvektorenInh},
        {&w.fussbodenheizungKW, &w.fussbodenheizungP, &w.fussbodenheizungInh},
    }};
    // The pointers in kreise lead directly into w, which must therefore stay in place until the
    // loop is done. Their order within a row is power, share, content. A missing row would read as
    // a default one and write zeros instead of accessing beyond the list.
    for (int i = 0; i < int(kreise.size()); ++i) {
        const t_AusgabeSystemdaten zeile = R.systemDaten.value(i);
        *kreise[size_t(i)][0] = zeile.leistung;
        *kreise[size_t(i)][1] = zeile.anteil;
        *kreise[size_t(i)][2] = zeile.inhalt;
    }
    // Comes last, as the columns are produced from the completed record; a field set after this
    // call would not reach the result.
    return TQuiranPelm::spalten(w);
}
