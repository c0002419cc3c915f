#pragma once

// The values a part manager hands to a sizing: tests build sizings from them, change one value at a
// time and take them from an installed heating plant the way its manager does.

#include "AuslegungTestSupport.h"
#include "HeizungTestSupport.h"
#include "common/DatenbankRahmen.h"

#include "database/quiranDatabase.h"
#include "heating/AusdehnungAuslegung.h"

#include <memory>

// A heating-plant run whose services reach the sample product database of the build; the first start
// chooses German, so results read in the texts the tests compare with.
class AuslegungDbTest : public HeizungTest {
protected:
    // A sizing of the given part without any selection, with the region's database key.
    std::unique_ptr<TAusdehnungAuslegung> leer(t_enumProgrammteil teil = HEIZUNGSANLAGE) {
        auto a = TAuslegungPruefer::leer(tools);
        TAuslegungPruefer::auslegenFuer(*a) = teil;
        TAuslegungPruefer::region(*a) = tools->getSpracheinstellungen()->getRegion().dbLanguage;
        return a;
    }
    // A heating-plant sizing with plain pressures and no accessories asked for.
    std::unique_ptr<TAusdehnungAuslegung> heizung() {
        auto a = leer();
        TAuslegungPruefer::einsatzbereich(*a) = EINSATZBEREICH_HEIZUNGSANLAGE;
        TAuslegungPruefer::pe(*a) = 2.5;
        TAuslegungPruefer::p0(*a) = 1.5;
        TAuslegungPruefer::pSoll(*a) = 3.0;
        TAuslegungPruefer::hSoll(*a) = 3000;
        TAuslegungPruefer::dmSoll(*a) = 2000;
        TAuslegungPruefer::entgasungGewaehlt(*a) = -1;
        return a;
    }

    TDatenbankRahmen rahmen;
};

// An empty heating-plant sizing `a`, with numbers and connection sizes written in a German user's format.
class LeereAuslegungTest : public AuslegungDbTest {
protected:
    void SetUp() override {
        AuslegungDbTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        a = leer();
    }

    std::unique_ptr<TAusdehnungAuslegung> a;
};

// The values most sizing tests start from: a 1000-litre heating plant of 100 kW at 70 °C.
inline TAuslegungsWerte testWerte() {
    TAuslegungsWerte w;
    w.auslegenFuer = HEIZUNGSANLAGE;
    w.einsatz = EINSATZBEREICH_HEIZUNGSANLAGE;
    w.eMagNennVolumen_Vol = 100.0;
    w.ansprechdruckSV_cP = 3.0;
    w.hoehe_h = 3000;
    w.durchmesser_dm = 2000;
    w.mindestBetrieb_cP0 = 1.5;
    w.nachspeise_cPnsp = 4.0;
    w.anlagenEnd_cPe = 2.5;
    w.ausdehnung_cN = 2.24;
    w.berechnungsvolumen_cV = 1000.0;
    w.gesamtVolumen_cVges = 1000.0;
    w.volumenstrom_cQvskw = 100.0;
    w.cSTB = 95.0;
    w.temperatur_cTemp = 70.0;
    w.statischerDruck_pst = 1.0;
    w.mindestLeistung = 100;
    w.erzeugerLeistung = 100;
    return w;
}

inline std::unique_ptr<TAusdehnungAuslegung> erzeuge(TQuiranTools* tools, const TAuslegungsWerte& w) {
    return std::make_unique<TAusdehnungAuslegung>(tools, w);
}

// The whole-plant values of an installed heating plant, gathered the way its manager gathers them
// before it makes the sizing (the first calculation also applies the standard requirements).
inline TAuslegungsWerte werteAusHeizung(TQuiranTools* tools, TAusdehnungBerechnung* m) {
    auto* T = m->getTemperaturen();
    auto* D = m->getDruecke();
    auto* E = m->getErzeuger();
    auto* S = m->getSystem();
    auto* A = m->getAnforderungen();
    if (A->getAnforderungenDasErsteMalGeoeffnet())
        A->firstAnforderungenSetting();

    TAuslegungsWerte e = testWerte();
    e.anlagenEnd_cPe = D->getAnlagenend();
    e.mindestBetrieb_cP0 = D->getMindestbetrieb();
    e.ansprechdruckSV_cP = D->getAnsprech();
    e.nachspeise_cPnsp = D->getNachspeise();
    e.statischerDruck_pst = D->getStatisch();
    const double vAnl = S->gesamtInhalt(-1, false);
    e.gesamtVolumen_cVges = vAnl + E->gesamtInhalt(-1, false);
    const int q = E->gesamtLeistung();
    const double antiF = T->getFrostschutz() / 100.0;
    const bool einzel = E->getEinzelabsicherung();
    e.berechnungsvolumen_cV = einzel ? vAnl : e.gesamtVolumen_cVges;
    e.eMagNennVolumen_Vol = TAusdehnungBerechnung::berEMagNennVolumen(
        tools, -1, vAnl, e.gesamtVolumen_cVges, m->berAnpassen70P(), e.anlagenEnd_cPe, e.mindestBetrieb_cP0,
        antiF, T->getVorlauf(), E, T->getBerechnungsart(), T->ausdehnung(), false, q, false, 0);
    e.ausdehnung_cN = m->ausdehnungNachUhlmann(antiF);
    e.vnUhlmann_cVnpa = TAusdehnungBerechnung::berVNUhlmann(e.berechnungsvolumen_cV, e.ausdehnung_cN,
                                                            e.mindestBetrieb_cP0, e.anlagenEnd_cPe);
    e.hoehe_h = A->getHoehe();
    e.durchmesser_dm = A->getDurchmesser();
    e.volumenstrom_cQvskw = q;
    e.cSTB = T->getSTB();
    e.temperatur_cTemp = T->getRuecklauf();
    e.frostschutz_cGlycol = antiF > 0.0;
    e.wz_cWz = 0.0;
    e.wasserhaerte_dH = A->getWasserhaerte(false);
    e.membranschutz_TSB = E->eTSBArtikelnummer(e.ansprechdruckSV_cP, T->isMembranschutzNotwendig(),
                                               T->getMembranschutzGewaehlt());
    e.mehrPumpen = A->getMehrpumpenanlage();
    if (e.mehrPumpen == KEINE && A->eDoppelaggregat(false))
        e.mehrPumpen = DOPPELAGGREGAT;
    e.enthaertung = A->getEnthaertung();
    e.cTrinkwassernetz = A->getTrinkwassernetz();
    e.mindestLeistung = E->mindestLeistung();
    e.erzeugerLeistung = q;
    e.entgasung = static_cast<qint8>(A->getEntgasungGewaehlt());
    e.autoBetriebNachspStoer = A->getAutoBetriebNachspeisungStoermeldung();
    e.entschlammung = A->getEntschlammung();
    e.entschlSchutzAnlage = A->getEntschlSchutzAnlage();
    e.entschlSchutzErzeuger = A->getEntschlSchutzErzeuger();
    e.entschlSchutzDurchGewaehlt = static_cast<qint8>(A->getEntschlSchutzDurchGewaehlt());
    e.withMSR = true;
    e.elektroKapazitaetsermittlung = A->getMsrOptElektroKapErmittlungGewaehlt();
    e.swkiFaktor = TAusdehnungSystemElement::getSWKIZuschlagsfaktor(T->getVorlauf(), q);
    e.dsWithDorvikenSteuergefaess = !einzel && tools->getSpracheinstellungen()->isSteuergefaessBeiDorviken();
    return e;
}
