// The contract of every part with stored sizings: a calculation with unchanged inputs keeps each sizing
// (the same object) with the user's choice in it; a change of an input the sizing depends on makes it stale
// until the next calculation, which builds it anew for the new inputs, without the user's choice, and
// leaves the other sizings of the part as they were; a change of a value the sizing does not depend on
// keeps it.

#include "ModulTestSupport.h"
#include "heating/AuslegungTestSupport.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "modules/DruckerhoehungAnforderungen.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzSystem.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageSystem.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using P = TAuslegungPruefer;

// A change of the inputs, and what the rebuilt part shows beyond sizings that fit the new inputs.
template <class M> struct TAenderung {
    TAenderung(const char* was, std::function<void(M&)> aendere,
               std::function<void(M&, TQuiranTools*)> pruefe = nullptr)
        : was(was), aendere(std::move(aendere)), pruefe(std::move(pruefe)) {}

    const char* was;
    std::function<void(M&)> aendere;
    std::function<void(M&, TQuiranTools*)> pruefe;
};

template <class Teil> class AuslegungBleibt : public ModulTest {
public:
    TQuiranProgrammteilBerechnung* vorlage(t_enumProgrammteil teil) { return ausVorlage(teil); }
    TAusdehnungBerechnung* heizung(const TAnlagenVorlage& v) { return anlage(v); }
    TQuiranTools* werkzeuge() const { return tools; }
};

// The choice of a vessel sizing: the last of the vessels found.
QString waehleLetztesGefaess(TAusdehnungAuslegung& a) {
    return QString::number(waehleLetztes(a));
}
QString gefaessWahl(TAusdehnungAuslegung& a) {
    return QString::number(a.getMagWahl());
}

// ---- The parts: how each is built, calculated and changed ----------------------------------------------

struct Heizung {
    using M = TAusdehnungBerechnung;
    static M* anlegen(AuslegungBleibt<Heizung>& f) {
        TAnlagenVorlage v;
        v.erzeugerLeistung = 20;
        return f.heizung(v);
    }
    static void rechne(M& m) { m.berechneLoesung(false, false); }
    static void rechneErneut(M& m) { rechne(m); }
    static QList<TAusdehnungAuslegung*> auslegungen(const M& m) { return {m.getHeizungAuslegung(-1)}; }
    static TAusdehnungAuslegung* ergebnis(const M& m) { return m.getHeizungAuslegung(-1); }
    // The second vessel of the list, with its article.
    static QString waehle(TAusdehnungAuslegung& a) {
        a.setMagWahl(1);
        return wahl(a);
    }
    static QString wahl(TAusdehnungAuslegung& a) {
        return QStringLiteral("%1 %2").arg(a.getMagWahl()).arg(a.magArtikelNr(0));
    }
    static bool passt(const M& m, TAusdehnungAuslegung& a, int) {
        return P::pSoll(a) == m.getDruecke()->getAnsprech();
    }
    static QList<TAenderung<M>> wirksam() {
        // Half a bar more at the safety valve is another plant: a fresh sizing with the best solution.
        return {{"safety valve",
                 [](M& m) { m.getDruecke()->setAnsprech(m.getDruecke()->getAnsprech() + 0.5, false); },
                 [](M& m, TQuiranTools*) { EXPECT_EQ(m.getHeizungAuslegung(-1)->getMagWahl(), 0); }}};
    }
    static QList<TAenderung<M>> unwirksam() { return {}; }
};

// The parts with one sizing, sized on auslegungsWerte and calculated with berechneLoesung().
template <class Teil, class Manager, t_enumProgrammteil TEIL> struct EineAuslegung {
    using M = Manager;
    static M* anlegen(AuslegungBleibt<Teil>& f) { return static_cast<M*>(f.vorlage(TEIL)); }
    static void rechne(M& m) { m.berechneLoesung(); }
    static void rechneErneut(M& m) { m.berechneErgebnis(false); }
    static QList<TAusdehnungAuslegung*> auslegungen(const M& m) { return {m.getAuslegung()}; }
    static TAusdehnungAuslegung* ergebnis(const M& m) { return m.getErgebnisAuslegung(true); }
    static QString waehle(TAusdehnungAuslegung& a) { return waehleLetztesGefaess(a); }
    static QString wahl(TAusdehnungAuslegung& a) { return gefaessWahl(a); }
    static bool passt(const M& m, TAusdehnungAuslegung& a, int) { return a.isIdentic(m.auslegungsWerte()); }
    static QList<TAenderung<M>> unwirksam() { return {}; }
};

struct Solaranlage : EineAuslegung<Solaranlage, TSolaranlageBerechnung, SOLARANLAGE> {
    static QList<TAenderung<M>> wirksam() {
        return {
            {"exchanger content", [](M& s) { s.getSystem()->setUebertragerinhalt(40.0); }},
            {"collector area", [](M& s) { s.getSystem()->getKollektorElement(0)->setFlaeche(20.0); }},
            {"evaporation temperature", [](M& s) { s.getTemperaturen()->setVerdampfungstemperatur(120.0); }},
            {"lowest system temperature", [](M& s) { s.getTemperaturen()->setMinSystemtemperatur(0.0); }},
            {"static pressure", [](M& s) { s.getDruecke()->setStatisch(2.0); }},
            {"safety valve", [](M& s) { s.getDruecke()->setAnsprech(8.0, false); }},
            {"height", [](M& s) { s.getAnforderungen()->setHoehe(1500); }},
            {"membrane protection",
             [](M& s) { s.getAnforderungen()->setMembranschutzGewaehlt(ANDERE_MASSNAHMEN); }},
        };
    }
};

struct Systemkreis : EineAuslegung<Systemkreis, TSystemkreisBerechnung, SYSTEMKREIS> {
    static QList<TAenderung<M>> wirksam() {
        return {
            {"glycol", [](M& k) { k.getTemperaturen()->setFrostschutz(30.0); }},
            {"flow", [](M& k) { k.getTemperaturen()->setVorlauf(60.0); }},
            {"content", [](M& k) { k.getWasserinhalte()->setGesamtinhalt(3000.0); }},
            {"static pressure", [](M& k) { k.getDruecke()->setStatisch(2.5); }},
        };
    }
    // The primary side and the output alone are no values of the sizing (the estimated content that the
    // output moves is set back).
    static QList<TAenderung<M>> unwirksam() {
        return {{"primary side and output", [](M& k) {
                     const double inhalt = k.getWasserinhalte()->getGesamtinhalt();
                     k.getTemperaturen()->setPrimaer(120.0);
                     k.getWasserinhalte()->setErzeugerleistung(70);
                     k.getWasserinhalte()->setGesamtinhalt(inhalt);
                 }}};
    }
};

struct Wassererwaermer : EineAuslegung<Wassererwaermer, TWassererwaermerBerechnung, WASSERERWAERMER> {
    static void rechne(M& m) { m.berechneLoesung(true); }
    static QList<TAenderung<M>> wirksam() {
        return {
            {"flow rate", [](M& w) { w.getErwaermer()->setVolumenstrom(4.0); }},
            {"heater content", [](M& w) { w.getErwaermer()->setInhalt(400.0); }},
            {"highest water temperature", [](M& w) { w.getTemperaturen()->setWasserMaxTemperatur(70.0); }},
            {"lowest water temperature", [](M& w) { w.getTemperaturen()->setWasserMinTemperatur(15.0); }},
            {"rest pressure", [](M& w) { w.getDruecke()->setRuhedruck(3.0); }},
            {"safety valve", [](M& w) { w.getDruecke()->setAnsprechdruck(8.0); }},
            {"height", [](M& w) { w.getAnforderungen()->setHoehe(2000); }},
            {"diameter", [](M& w) { w.getAnforderungen()->setDurchmesser(2000); }},
        };
    }
    // The heating output only picks the safety valve.
    static QList<TAenderung<M>> unwirksam() {
        return {{"heating output", [](M& w) { w.getErwaermer()->setLeistung(20); }}};
    }
};

struct Erdwaermequelle : EineAuslegung<Erdwaermequelle, TErdwaermequelleBerechnung, ERDWAERMEQUELLE> {
    static M* anlegen(AuslegungBleibt<Erdwaermequelle>& f) {
        f.vorlage(ERDWAERMEQUELLE);
        return erdwaermequelleDesProjekts(f.werkzeuge());
    }
    static QList<TAenderung<M>> wirksam() {
        return {
            {"heating output", [](M& q) { q.getWaermepumpen()->getElement(0)->setHeizleistung(25.0); }},
            {"other content", [](M& q) { q.getSystem()->setSonstigerInhalt(400.0); }},
        };
    }
};

struct Kaltwassernetz {
    using M = TKaltwassernetzBerechnung;
    static M* anlegen(AuslegungBleibt<Kaltwassernetz>& f) {
        f.vorlage(KALTWASSERNETZ);
        return f.werkzeuge()->getKaltwassernetz();
    }
    static void rechne(M& m) { m.berechneLoesung(false); }
    static void rechneErneut(M& m) { m.berechneErgebnis(false); }
    static QList<TAusdehnungAuslegung*> auslegungen(const M& m) { return {m.getAuslegung(-1)}; }
    static TAusdehnungAuslegung* ergebnis(const M& m) { return m.getErgebnisAuslegung(true); }
    static QString waehle(TAusdehnungAuslegung& a) { return waehleLetztesGefaess(a); }
    static QString wahl(TAusdehnungAuslegung& a) { return gefaessWahl(a); }
    static bool passt(const M& m, TAusdehnungAuslegung& a, int) {
        return a.isIdentic(m.auslegungsWerteNetz());
    }
    static QList<TAenderung<M>> wirksam() {
        return {{"pipe network", [](M& m) { m.getSystem()->setRohrnetz(4000.0); }}};
    }
    static QList<TAenderung<M>> unwirksam() { return {}; }
};

struct NurEntgasung : EineAuslegung<NurEntgasung, TNurEntgasungBerechnung, NUR_ENTGASUNG> {
    // The measuring and control options of the unit.
    static QString waehle(TAusdehnungAuslegung& a) { return ::waehle(a); }
    static QString wahl(TAusdehnungAuslegung& a) { return ::wahl(a); }
    static bool passt(const M& m, TAusdehnungAuslegung& a, int) {
        const TNurEntgasungEingabe& e = *m.getEingabe();
        return a.isNurEntgasungIdentic(e.isUndrolisFuerMag(), e.getAnlagenend(), e.getMindestbetrieb(),
                                       e.getInhalt(), e.getRuecklauf(), e.getAnsprech(),
                                       e.getFrostschutz() > 0.0, e.getTrinkwassernetz());
    }
    static QList<TAenderung<M>> wirksam() {
        return {
            {"content", [](M& m) { m.getEingabe()->setInhalt(6000.0); }},
            {"pressure maintenance",
             [](M& m) { m.getEingabe()->setDruckhaltungGewaehlt(DRUCKHALTUNG_STATION); }},
            {"return", [](M& m) { m.getEingabe()->setRuecklauf(60.0); }},
            {"glycol", [](M& m) { m.getEingabe()->setFrostschutz(30.0); }},
            {"lowest pressure", [](M& m) { m.getEingabe()->setMindestbetrieb(2.0); }},
            // The final pressure follows the safety valve: a typed one is held to the valve's limit, which
            // is the derived one.
            {"safety valve", [](M& m) { m.getEingabe()->setAnsprech(6.0, false); }},
            {"drinking-water network", [](M& m) { m.getEingabe()->setTrinkwassernetz(true); }},
        };
    }
};

struct Schnellauslegung : EineAuslegung<Schnellauslegung, TSchnellauslegungBerechnung, SCHNELLAUSLEGUNG> {
    // The station instead of the proposed vessel.
    static QString waehle(TAusdehnungAuslegung& a) {
        if (a.dsPumpenVerfuegbar() || a.dsKompressorenVerfuegbar())
            a.setDSAusgewaehlt(true, true);
        return wahl(a);
    }
    static QString wahl(TAusdehnungAuslegung& a) {
        return a.getDSAusgewaehlt() ? QStringLiteral("station") : QStringLiteral("vessel");
    }
    static QList<TAenderung<M>> wirksam() {
        // The user's choice gives way to the proposal of a fresh sizing.
        return {{"plant content", [](M& m) { m.getSonstigerInput()->setAnlageninhalt(1500.0); },
                 [](M& m, TQuiranTools* tools) {
                     const TAusdehnungAuslegung frisch(tools, m.auslegungsWerte());
                     EXPECT_FALSE(frisch.getDSAusgewaehlt());
                     EXPECT_DOUBLE_EQ(m.auslegungsWerte().berechnungsvolumen_cV, 1500.0);
                 }}};
    }
};

// Suction and pressure side each have a sizing of their own.
struct Druckerhoehung : EineAuslegung<Druckerhoehung, TDruckerhoehungBerechnung, DRUCKERHOEHUNG> {
    static QList<TAusdehnungAuslegung*> auslegungen(const M& m) {
        return {m.getAuslegung(SAUGSEITIG), m.getAuslegung(DRUCKSEITIG)};
    }
    static bool passt(const M& m, TAusdehnungAuslegung& a, int seite) {
        const std::optional<TAuslegungsWerte> w = m.auslegungsWerte(seite == 0 ? SAUGSEITIG : DRUCKSEITIG);
        return w && a.isIdentic(*w);
    }
    static void rechneErneut(M& m) { m.berechneLoesung(); }
    static QList<TAenderung<M>> wirksam() {
        // A change on the pressure side only rebuilds that side.
        return {{"cut-out pressure", [](M& m) { m.getDruecke()->setAusschaltdruck(7.0, false); }}};
    }
};

using Teile = ::testing::Types<Heizung, Kaltwassernetz, Solaranlage, Erdwaermequelle, Systemkreis,
                               Wassererwaermer, NurEntgasung, Schnellauslegung, Druckerhoehung>;
TYPED_TEST_SUITE(AuslegungBleibt, Teile);

TYPED_TEST(AuslegungBleibt, UnchangedInputsKeepTheSizingAndItsChoiceAChangeRebuildsIt) {
    using T = TypeParam;
    typename T::M* m = T::anlegen(*this);
    ASSERT_TRUE(m);
    T::rechne(*m);
    QList<TAusdehnungAuslegung*> erste = T::auslegungen(*m);
    QStringList gewaehlt;
    for (int i = 0; i < erste.size(); ++i) {
        ASSERT_TRUE(erste[i]) << i;
        EXPECT_TRUE(T::passt(*m, *erste[i], i)) << i;
        const QString vorschlag = T::wahl(*erste[i]);
        gewaehlt << T::waehle(*erste[i]);
        ASSERT_NE(gewaehlt[i], vorschlag) << i;
    }
    EXPECT_EQ(T::ergebnis(*m), erste.last());

    // Unchanged inputs: the result page's calculation and the sizing's own keep every sizing and choice.
    const auto bleibt = [&](const char* was) {
        SCOPED_TRACE(was);
        const QList<TAusdehnungAuslegung*> jetzt = T::auslegungen(*m);
        ASSERT_EQ(jetzt, erste);
        for (int i = 0; i < jetzt.size(); ++i)
            EXPECT_EQ(T::wahl(*jetzt[i]), gewaehlt[i]) << i;
        EXPECT_EQ(T::ergebnis(*m), erste.last());
    };
    T::rechneErneut(*m);
    bleibt("result calculation");
    T::rechne(*m);
    bleibt("sizing calculation");
    for (const auto& a : T::unwirksam()) {
        a.aendere(*m);
        T::rechne(*m);
        bleibt(a.was);
    }

    // Each input the sizing depends on rebuilds the sizings it makes stale, and only those.
    for (const auto& a : T::wirksam()) {
        SCOPED_TRACE(a.was);
        for (int i = 0; i < erste.size(); ++i)
            gewaehlt[i] = T::waehle(*erste[i]);
        a.aendere(*m);
        QList<bool> veraltet;
        for (int i = 0; i < erste.size(); ++i)
            veraltet << !T::passt(*m, *erste[i], i);
        EXPECT_TRUE(veraltet.contains(true)) << "the change makes no sizing stale";
        T::rechne(*m);
        const QList<TAusdehnungAuslegung*> neu = T::auslegungen(*m);
        for (int i = 0; i < neu.size(); ++i) {
            ASSERT_TRUE(neu[i]) << i;
            EXPECT_TRUE(T::passt(*m, *neu[i], i)) << i;
            if (veraltet[i]) {
                EXPECT_NE(T::wahl(*neu[i]), gewaehlt[i]) << i;
            } else {
                EXPECT_EQ(neu[i], erste[i]) << i;
                EXPECT_EQ(T::wahl(*neu[i]), gewaehlt[i]) << i;
            }
        }
        if (a.pruefe)
            a.pruefe(*m, this->werkzeuge());
        erste = neu;
    }
}

} // namespace
