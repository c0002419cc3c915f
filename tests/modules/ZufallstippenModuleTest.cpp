#include "ModulTestSupport.h"
#include "common/StehendeFigur.h"

#include "heating/DrueckeTippen.h"
#include "modules/SchnellauslegungBerechnung.h"
#include "modules/SystemkreisBerechnung.h"

#include <QStringList>

namespace zt = zufallstippen;
namespace dt = drueckeTippen;

namespace {

using D = TAusdehnungDruecke;

// A part's manager as the project holds it: made from the template, one at a time.
template <class M> struct TTeil { M* m = nullptr; };

QString zahlen(const QStringList& werte) {
    return werte.join(QLatin1Char(' '));
}

// In every region, with the expert mode of the pressure page and without: the plans of a part.
struct t_Modulplan {
    t_enumRegionen region;
    bool expertenmodus;
    quint32 seed;
};

std::vector<t_Modulplan> modulplaene() {
    std::vector<t_Modulplan> plaene;
    quint32 seed = 500;
    for (const t_enumRegionen r : {INTERNATIONAL, GERMANY, AUSTRIA, LUXEMBOURG, SWITZERLAND, POLAND, CZECHIA})
        for (const bool experte : {false, true})
            plaene.push_back({r, experte, seed += 100});
    return plaene;
}

std::string planname(const ::testing::TestParamInfo<t_Modulplan>& info) {
    return QStringLiteral("Region%1%2")
        .arg(info.param.region)
        .arg(info.param.expertenmodus ? QStringLiteral("Expert") : QString())
        .toStdString();
}

class ZufallstippenModule : public ModulTest, public ::testing::WithParamInterface<t_Modulplan> {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        region(GetParam().region);
    }
    template <class M> std::function<std::unique_ptr<TTeil<M>>()> neu(t_enumProgrammteil teil) {
        return [this, teil] { return std::make_unique<TTeil<M>>(TTeil<M>{teilAusVorlage<M>(teil)}); };
    }
    zt::t_Plan plan() const { return {.seed = GetParam().seed, .folgen = 100, .laenge = 12}; }
};

// The degassing-only part: its content, return temperature, antifreeze and the pressures of the pressure
// maintenance in place; pe is held on the highest final pressure its valve allows.
TEST_P(ZufallstippenModule, DegassingOnly) {
    using E = TNurEntgasungEingabe;
    using A = TTeil<TNurEntgasungBerechnung>;
    using W = zt::t_Tippteil<A>::t_Wert;
    zt::t_Tippteil<A> p;
    p.name = QStringLiteral("degassing only");
    p.neu = neu<TNurEntgasungBerechnung>(NUR_ENTGASUNG);
    const auto wert =
        [](const char* name, QList<double> werte, std::function<t_DialogueForPermission(E&, double)> setze,
           std::function<double(const E&)> lies, int stellen, std::function<bool(const E&)> getippt = {}) {
            W w{QLatin1String(name), std::move(werte),
                [setze](A& a, double v) { return dt::meldung(setze(*a.m->getEingabe(), v)); },
                [lies](const A& a) { return lies(*a.m->getEingabe()); }, stellen};
            if (getippt)
                w.getippt = [getippt](const A& a) { return getippt(*a.m->getEingabe()); };
            return w;
        };
    p.eingaben = {
        wert(
            "content", {-1.0, 0.0, 500.0, 5000.0, 2000000.0, 2000001.0},
            [](E& e, double v) { return e.setInhalt(v); }, [](const E& e) { return e.getInhalt(); }, 0),
        wert(
            "station", {0.0, 1.0}, [](E& e, double v) { return e.setDruckhaltungGewaehlt(qint8(v)); },
            [](const E& e) { return double(e.getDruckhaltungGewaehlt()); }, 0),
        wert(
            "tr", zt::werteUm(25.0, 90.0, 5.0), [](E& e, double v) { return e.setRuecklauf(v); },
            [](const E& e) { return e.getRuecklauf(); }, 0),
        wert(
            "antifreeze", {0.0, 10.0, 25.0, 40.0, 50.0, 55.0},
            [](E& e, double v) { return e.setFrostschutz(v); }, [](const E& e) { return e.getFrostschutz(); },
            0),
        wert(
            "po", {0.5, 1.0, 2.0, 3.0, 4.5, 5.0, 5.5, 7.0, 8.2, 8.5},
            [](E& e, double v) { return e.setMindestbetrieb(v); },
            [](const E& e) { return e.getMindestbetrieb(); }, 1),
        wert(
            "psv", {1.0, 1.5, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 10.5},
            [](E& e, double v) { return e.setAnsprech(v, false); },
            [](const E& e) { return e.getAnsprech(); }, 1, [](const E& e) { return e.isManualAnsprech(); }),
        wert(
            "pe", {0.5, 1.0, 2.0, 3.0, 4.5, 5.4, 6.3, 7.2, 9.0, 9.5},
            [](E& e, double v) { return e.setAnlagenend(v, false); },
            [](const E& e) { return e.getAnlagenend(); }, 1,
            [](const E& e) { return e.isManualAnlagenend(); }),
    };
    p.regeln = [](const A& a) {
        const E& e = *a.m->getEingabe();
        QStringList gebrochen;
        const double eps = 1e-6;
        const double kleinster = std::min(D::regelAnsprech(e.getMindestbetrieb()).grenze, 10.0);
        if (e.getAnsprech() < kleinster - eps)
            gebrochen.append(QStringLiteral("psv %1 ≥ least valve %2").arg(e.getAnsprech()).arg(kleinster));
        if (std::abs(e.getAnlagenend() - D::hoechsterAnlagenend(e.getAnsprech())) > eps)
            gebrochen.append(
                QStringLiteral("pe %1 = highest for psv %2").arg(e.getAnlagenend()).arg(e.getAnsprech()));
        if (e.getFrostschutz() != 0.0 && e.getFrostschutz() < 25.0 - eps)
            gebrochen.append(QStringLiteral("antifreeze %1").arg(e.getFrostschutz()));
        return gebrochen.join(QStringLiteral("; "));
    };
    p.entwurf = [](const A& a) {
        const E& e = *a.m->getEingabe();
        return zahlen({QString::number(e.getInhalt(), 'f', 3), QString::number(e.getDruckhaltungGewaehlt()),
                       QString::number(e.getRuecklauf(), 'f', 3), QString::number(e.getFrostschutz(), 'f', 3),
                       QString::number(e.getMindestbetrieb(), 'f', 3),
                       QString::number(e.getAnsprech(), 'f', 3), QString::number(e.getAnlagenend(), 'f', 3)});
    };
    // The part has no expert mode: its plans of either mode type the same.
    const QString bericht = zt::tippprobe(mitStehenderFigur(std::move(p)), plan());
    EXPECT_TRUE(bericht.isEmpty()) << bericht.toStdString();
}

// The quick sizing: set point, output and content, and the heating plant's pressure page.
TEST_P(ZufallstippenModule, QuickSizing) {
    using S = TSchnellauslegungSonstigerInput;
    using A = TTeil<TSchnellauslegungBerechnung>;
    using W = zt::t_Tippteil<A>::t_Wert;
    zt::t_Tippteil<A> p;
    p.name = QStringLiteral("quick sizing");
    p.neu = neu<TSchnellauslegungBerechnung>(SCHNELLAUSLEGUNG);
    const bool expertenmodus = GetParam().expertenmodus;
    p.vorbereiten = [expertenmodus](A& a) { a.m->getDruecke()->setExpertenmodus(expertenmodus); };
    p.eingaben = {
        W{QStringLiteral("tmax"), zt::werteUm(30.0, 105.0, 5.0),
          [](A& a, double v) { return dt::meldung(a.m->getSonstigerInput()->setRegler(v)); },
          [](const A& a) { return a.m->getSonstigerInput()->getRegler(); }, 0},
        // The output takes no message, and sets the content to the smallest one for it, which the rules
        // check. A content typed before is replaced by that one without a word, as declared: the content
        // is no input of these sequences.
        W{QStringLiteral("output"),
          {-1.0, 0.0, 20.0, 100.0, 1000.0},
          [](A& a, double v) {
              a.m->getSonstigerInput()->setErzeugerleistung(int(v));
              return QString();
          }},
    };
    dt::eingaben<A>(
        p, [](const A& a) -> D& { return *a.m->getDruecke(); }, expertenmodus);
    p.regeln = [](const A& a) {
        const S& s = *a.m->getSonstigerInput();
        QStringList gebrochen;
        if (s.getAnlageninhalt() < S::mindestinhalt(s.getErzeugerleistung()) - 1e-6)
            gebrochen.append(QStringLiteral("content %1 ≥ least for output %2")
                                 .arg(s.getAnlageninhalt())
                                 .arg(s.getErzeugerleistung()));
        dt::regeln(*a.m->getDruecke(), false, gebrochen);
        return gebrochen.join(QStringLiteral("; "));
    };
    p.entwurf = [](const A& a) {
        const S& s = *a.m->getSonstigerInput();
        return zahlen(QStringList{QString::number(s.getRegler(), 'f', 3),
                                  QString::number(s.getErzeugerleistung()),
                                  QString::number(s.getAnlageninhalt(), 'f', 3)} +
                      dt::entwurf(*a.m->getDruecke()));
    };
    const QString bericht =
        zt::tippprobe(mitStehenderFigur(std::move(p), HEIZUNGSDRUECKE_OHNE_GRENZANZEIGE), plan());
    EXPECT_TRUE(bericht.isEmpty()) << bericht.toStdString();
}

// The separate system circuit: its temperatures and the heating plant's pressure page.
TEST_P(ZufallstippenModule, SeparateSystemCircuit) {
    using T = TSystemkreisTemperaturen;
    using A = TTeil<TSystemkreisBerechnung>;
    using W = zt::t_Tippteil<A>::t_Wert;
    zt::t_Tippteil<A> p;
    p.name = QStringLiteral("system circuit");
    p.neu = neu<TSystemkreisBerechnung>(SYSTEMKREIS);
    const bool expertenmodus = GetParam().expertenmodus;
    p.vorbereiten = [expertenmodus](A& a) { a.m->getDruecke()->setExpertenmodus(expertenmodus); };
    const auto temperatur = [](const char* name, QList<double> werte,
                               std::function<t_DialogueForPermission(T&, double)> setze,
                               std::function<double(const T&)> lies) {
        return W{QLatin1String(name), std::move(werte),
                 [setze](A& a, double v) { return dt::meldung(setze(*a.m->getTemperaturen(), v)); },
                 [lies](const A& a) { return lies(*a.m->getTemperaturen()); }, 0};
    };
    p.eingaben = {
        temperatur(
            "tv", zt::werteUm(30.0, 70.0, 5.0), [](T& t, double v) { return t.setVorlauf(v); },
            [](const T& t) { return t.getVorlauf(); }),
        temperatur(
            "tr", zt::werteUm(10.0, 65.0, 5.0), [](T& t, double v) { return t.setRuecklauf(v); },
            [](const T& t) { return t.getRuecklauf(); }),
        temperatur(
            "tpr", zt::werteUm(30.0, 135.0, 5.0), [](T& t, double v) { return t.setPrimaer(v); },
            [](const T& t) { return t.getPrimaer(); }),
        temperatur(
            "antifreeze", {0.0, 10.0, 25.0, 40.0, 50.0, 55.0},
            [](T& t, double v) { return t.setFrostschutz(v); },
            [](const T& t) { return t.getFrostschutz(); }),
    };
    dt::eingaben<A>(
        p, [](const A& a) -> D& { return *a.m->getDruecke(); }, expertenmodus);
    p.regeln = [](const A& a) {
        const T& t = *a.m->getTemperaturen();
        QStringList gebrochen;
        if (!(t.getRuecklauf() < t.getVorlauf()))
            gebrochen.append(QStringLiteral("tr %1 < tv %2").arg(t.getRuecklauf()).arg(t.getVorlauf()));
        if (t.getPrimaer() < t.getVorlauf() - 1e-6)
            gebrochen.append(QStringLiteral("tpr %1 ≥ tv %2").arg(t.getPrimaer()).arg(t.getVorlauf()));
        if (t.getFrostschutz() != 0.0 && t.getFrostschutz() < 25.0 - 1e-6)
            gebrochen.append(QStringLiteral("antifreeze %1").arg(t.getFrostschutz()));
        dt::regeln(*a.m->getDruecke(), false, gebrochen);
        return gebrochen.join(QStringLiteral("; "));
    };
    p.entwurf = [](const A& a) {
        const T& t = *a.m->getTemperaturen();
        return zahlen(QStringList{QString::number(t.getVorlauf(), 'f', 3),
                                  QString::number(t.getRuecklauf(), 'f', 3),
                                  QString::number(t.getPrimaer(), 'f', 3),
                                  QString::number(t.getFrostschutz(), 'f', 3)} +
                      dt::entwurf(*a.m->getDruecke()));
    };
    const QString bericht =
        zt::tippprobe(mitStehenderFigur(std::move(p), HEIZUNGSDRUECKE_OHNE_GRENZANZEIGE), plan());
    EXPECT_TRUE(bericht.isEmpty()) << bericht.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ZufallstippenModule, ::testing::ValuesIn(modulplaene()), planname);

} // namespace
