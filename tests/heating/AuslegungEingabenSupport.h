#pragma once

// The values a part manager hands to a sizing, as one record: tests build sizings from them, change
// one value at a time and take them from an installed heating plant the way its manager does.

#include "AuslegungTestSupport.h"
#include "HeizungTestSupport.h"

#include "database/quiranDatabase.h"
#include "heating/AusdehnungAuslegung.h"

#include <memory>

// A heating-plant run whose services reach the sample product database of the build; the first start
// chooses German, so results read in the texts the tests compare with.
class AuslegungDbTest : public HeizungTest {
protected:
    AuslegungDbTest() {
        TQuiranSpracheinstellungen::setSystemLocale(QLocale(QLocale::German, QLocale::Germany));
        TQuiranFabriken fabriken;
        fabriken.database = [](TQuiranTools* t) { return std::make_unique<TQuiranDatabaseAccess>(t); };
        setQuiranFabriken(std::move(fabriken));
    }
    ~AuslegungDbTest() override {
        setQuiranFabriken({});
        TQuiranSpracheinstellungen::setSystemLocale(std::nullopt);
    }

    // A sizing of the given part without any selection, with the region's database key.
    std::unique_ptr<TAusdehnungAuslegung> leer(t_enumProgrammteil teil = HEIZUNGSANLAGE) {
        auto a = TAuslegungPruefer::leer(tools);
        TAuslegungPruefer::auslegenFuer(*a) = teil;
        TAuslegungPruefer::region(*a) = tools->getSpracheinstellungen()->getRegion().dbLanguage;
        return a;
    }
};

struct TAuslegungEingaben {
    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
    qint8 einsatz = EINSATZBEREICH_HEIZUNGSANLAGE;
    double vn = 100.0;
    double vnUhlmann = 0.0;
    double psv = 3.0;
    int hoehe = 3000;
    int durchmesser = 2000;
    double p0 = 1.5;
    double pnsp = 4.0;
    double pe = 2.5;
    double n = 2.24;
    double v = 1000.0;
    double vGes = 1000.0;
    double vskw = 100.0;
    double stb = 95.0;
    double temp = 70.0;
    bool glycol = false;
    double wz = 0.0;
    double dh = 0.0;
    double pst = 1.0;
    t_TSB tsb;
    t_enumMehrpumpenanlage mehrPumpen = KEINE;
    bool laermschutz = false;
    bool enthaertung = false;
    bool trinkwassernetz = false;
    int qMini = 100;
    int qGes = 100;
    qint8 entgasung = -1;
    bool autoBetrieb = false;
    bool entschlammung = false;
    bool entschlSchutzAnlage = false;
    bool entschlSchutzErzeuger = false;
    qint8 entschlSchutzDurch = -1;
    bool withMSR = false;
    bool elektroKap = false;
    double swki = 0.0;
    bool dsSteuergefaess = false;

    std::unique_ptr<TAusdehnungAuslegung> erzeuge(TQuiranTools* tools) const {
        return std::make_unique<TAusdehnungAuslegung>(
            tools, auslegenFuer, einsatz, vn, vnUhlmann, psv, hoehe, durchmesser, p0, pnsp, pe, n, v, vGes,
            vskw, stb, temp, glycol, wz, dh, pst, tsb, mehrPumpen, laermschutz, enthaertung, trinkwassernetz,
            qMini, qGes, entgasung, autoBetrieb, entschlammung, entschlSchutzAnlage, entschlSchutzErzeuger,
            entschlSchutzDurch, withMSR, elektroKap, swki, dsSteuergefaess);
    }

    bool identisch(const TAusdehnungAuslegung& a) const {
        return a.isIdentic(auslegenFuer, einsatz, vn, vnUhlmann, psv, hoehe, durchmesser, p0, pnsp, pe, n, v,
                           vGes, vskw, stb, temp, glycol, wz, dh, pst, tsb, mehrPumpen, laermschutz,
                           enthaertung, trinkwassernetz, qMini, qGes, entgasung, autoBetrieb, entschlammung,
                           entschlSchutzAnlage, entschlSchutzErzeuger, entschlSchutzDurch, withMSR,
                           elektroKap, swki, dsSteuergefaess);
    }

    // The whole-plant values of an installed heating plant, gathered the way its manager gathers them
    // before it makes the sizing (the first calculation also applies the standard requirements).
    static TAuslegungEingaben ausHeizung(TQuiranTools* tools, TAusdehnungBerechnung* m) {
        auto* T = m->getTemperaturen();
        auto* D = m->getDruecke();
        auto* E = m->getErzeuger();
        auto* S = m->getSystem();
        auto* A = m->getAnforderungen();
        if (A->getAnforderungenDasErsteMalGeoeffnet())
            A->firstAnforderungenSetting();

        TAuslegungEingaben e;
        e.pe = D->getAnlagenend();
        e.p0 = D->getMindestbetrieb();
        e.psv = D->getAnsprech();
        e.pnsp = D->getNachspeise();
        e.pst = D->getStatisch();
        const double vAnl = S->gesamtInhalt(-1, false);
        e.vGes = vAnl + E->gesamtInhalt(-1, false);
        const int q = E->gesamtLeistung();
        const double antiF = T->getFrostschutz() / 100.0;
        const bool einzel = E->getEinzelabsicherung();
        e.v = einzel ? vAnl : e.vGes;
        e.vn = TAusdehnungBerechnung::berEMagNennVolumen(
            tools, -1, vAnl, e.vGes, m->berAnpassen70P(), e.pe, e.p0, antiF, T->getVorlauf(), E,
            T->getBerechnungsart(), T->ausdehnung(), false, q, false, 0);
        e.n = m->ausdehnungNachUhlmann(antiF);
        e.vnUhlmann = TAusdehnungBerechnung::berVNUhlmann(e.v, e.n, e.p0, e.pe);
        e.hoehe = A->getHoehe();
        e.durchmesser = A->getDurchmesser();
        e.vskw = q;
        e.stb = T->getSTB();
        e.temp = T->getRuecklauf();
        e.glycol = antiF > 0.0;
        e.wz = 0.0;
        e.dh = A->getWasserhaerte(false);
        e.tsb = E->eTSBArtikelnummer(e.psv, T->isMembranschutzNotwendig(), T->getMembranschutzGewaehlt());
        e.mehrPumpen = A->getMehrpumpenanlage();
        if (e.mehrPumpen == KEINE && A->eDoppelaggregat(false))
            e.mehrPumpen = DOPPELAGGREGAT;
        e.enthaertung = A->getEnthaertung();
        e.trinkwassernetz = A->getTrinkwassernetz();
        e.qMini = E->mindestLeistung();
        e.qGes = q;
        e.entgasung = static_cast<qint8>(A->getEntgasungGewaehlt());
        e.autoBetrieb = A->getAutoBetriebNachspeisungStoermeldung();
        e.entschlammung = A->getEntschlammung();
        e.entschlSchutzAnlage = A->getEntschlSchutzAnlage();
        e.entschlSchutzErzeuger = A->getEntschlSchutzErzeuger();
        e.entschlSchutzDurch = static_cast<qint8>(A->getEntschlSchutzDurchGewaehlt());
        e.withMSR = true;
        e.elektroKap = A->getMsrOptElektroKapErmittlungGewaehlt();
        e.swki = TAusdehnungSystemElement::getSWKIZuschlagsfaktor(T->getVorlauf(), q);
        e.dsSteuergefaess = !einzel && tools->getSpracheinstellungen()->isSteuergefaessBeiDorviken();
        return e;
    }
};
