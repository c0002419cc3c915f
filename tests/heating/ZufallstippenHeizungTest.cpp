#include "HeizungTestSupport.h"

#include "DrueckeTippen.h"
#include "common/StehendeFigur.h"

#include <QHash>
#include <QStringList>

namespace zt = zufallstippen;

namespace {

using D = TAusdehnungDruecke;
using T = TAusdehnungTemperaturen;

// The project's heating plant, made from the template in the region and kind of calculation of the
// plan, with the expert mode as the plan has it.
struct THeizung {
    TAusdehnungBerechnung* anlage = nullptr;
    T& t() const { return *anlage->getTemperaturen(); }
    D& d() const { return *anlage->getDruecke(); }
};

using drueckeTippen::meldung;

// Every rule between the heating plant's values, each broken one with its figures.
QString heizungsregeln(const THeizung& h, bool schweiz) {
    const T& t = h.t();
    QStringList gebrochen;
    const auto pruefe = [&gebrochen](bool gilt, const QString& text) {
        if (!gilt)
            gebrochen.append(text);
    };
    const double eps = 1e-6;
    pruefe(t.getRuecklauf() < t.getVorlauf(),
           QStringLiteral("tr %1 < tv %2").arg(t.getRuecklauf()).arg(t.getVorlauf()));
    pruefe(t.getRegler() >= t.getVorlauf() - eps,
           QStringLiteral("tmax %1 ≥ tv %2").arg(t.getRegler()).arg(t.getVorlauf()));
    pruefe(t.getSTB() >= t.getRegler() + 5.0 - eps,
           QStringLiteral("tSTB %1 ≥ tmax + 5 (%2)").arg(t.getSTB()).arg(t.getRegler()));
    pruefe(t.getFrostschutz() == 0.0 || t.getFrostschutz() >= 25.0 - eps,
           QStringLiteral("antifreeze %1: 0 or ≥ 25").arg(t.getFrostschutz()));
    drueckeTippen::regeln(h.d(), schweiz, gebrochen);
    return gebrochen.join(QStringLiteral("; "));
}

// The values the sizing is made from.
QString heizungsentwurf(const THeizung& h) {
    const T& t = h.t();
    return (QStringList{QString::number(t.getBerechnungsart()), QString::number(t.getVorlauf(), 'f', 3),
                        QString::number(t.getRuecklauf(), 'f', 3), QString::number(t.getRegler(), 'f', 3),
                        QString::number(t.getSTB(), 'f', 3), QString::number(t.getFrostschutz(), 'f', 3)} +
            drueckeTippen::entwurf(h.d()))
        .join(QLatin1Char(' '));
}

// A region, the expert mode (where the kind of calculation is an input among the others) or a kind of
// calculation without it, and the seed of its sequences.
struct t_Heizungsplan {
    t_enumRegionen region;
    bool expertenmodus;
    t_enumBerechnungsart art;
    quint32 seed;
};

class ZufallstippenHeizung : public HeizungTest, public ::testing::WithParamInterface<t_Heizungsplan> {
protected:
    zt::t_Tippteil<THeizung> teil(const t_Heizungsplan& plan) {
        const bool expertenmodus = plan.expertenmodus;
        zt::t_Tippteil<THeizung> p;
        p.name = QStringLiteral("heating");
        TAnlagenVorlage vorlage;
        vorlage.berechnungsart = plan.art;
        p.neu = [this, vorlage] {
            tools->inputHeizungsanlage.reset();
            return std::make_unique<THeizung>(THeizung{anlage(vorlage)});
        };
        p.vorbereiten = [expertenmodus](THeizung& h) {
            h.t().setExpertenmodus(expertenmodus);
            h.d().setExpertenmodus(expertenmodus);
        };
        using W = zt::t_Tippteil<THeizung>::t_Wert;
        const auto temperatur = [](const char* name, auto setze, auto lies, double min, double max) {
            return W{QLatin1String(name), zt::werteUm(min, max, 5.0),
                     [setze](THeizung& h, double v) { return meldung(setze(h.t(), v)); },
                     [lies](const THeizung& h) { return lies(h.t()); }, 0};
        };
        const bool schweiz = heizungRegion(tools) == SWITZERLAND;
        // The inputs the pages show, in the order they show them: the temperatures the kind of calculation
        // shows, all of them in the expert mode, where the kind is typed in between.
        const std::unique_ptr<THeizung> muster = p.neu();
        p.vorbereiten(*muster);
        if (expertenmodus && !schweiz)
            p.eingaben.append(W{QStringLiteral("kind"), {0, 1, 2, 3}, [](THeizung& h, double v) {
                                    return meldung(h.t().setBerechnungsart(t_enumBerechnungsart(int(v))));
                                }});
        if (muster->t().isVorlaufVisible())
            p.eingaben.append(temperatur(
                "tv", [](T& t, double v) { return t.setVorlauf(v, true); },
                [](const T& t) { return t.getVorlauf(); }, 30.0, 105.0));
        if (muster->t().isRuecklaufVisible())
            p.eingaben.append(temperatur(
                "tr", [](T& t, double v) { return t.setRuecklauf(v, true); },
                [](const T& t) { return t.getRuecklauf(); }, 25.0, 100.0));
        if (muster->t().isReglerVisible())
            p.eingaben.append(temperatur(
                "tmax", [](T& t, double v) { return t.setRegler(v); },
                [](const T& t) { return t.getRegler(); }, 30.0, 105.0));
        if (expertenmodus) {
            auto stb = temperatur(
                "tSTB", [](T& t, double v) { return t.setSTB(v); }, [](const T& t) { return t.getSTB(); },
                40.0, 120.0);
            stb.getippt = [](const THeizung& h) { return h.t().isManualSTB(); };
            p.eingaben.append(stb);
            p.eingaben.append(W{QStringLiteral("antifreeze"),
                                {0.0, 10.0, 25.0, 40.0, 50.0, 55.0},
                                [](THeizung& h, double v) { return meldung(h.t().setFrostschutz(v)); },
                                [](const THeizung& h) { return h.t().getFrostschutz(); },
                                0});
        }
        drueckeTippen::eingaben<THeizung>(
            p, [](const THeizung& h) -> D& { return h.d(); }, expertenmodus);
        // The names the messages give the values, as declared: a call that moves a typed one names it.
        const auto& tw = T::eingabewerte();
        const auto& dw = D::eingabewerte();
        const QHash<QString, t_LocalizedString> namen{
            {QStringLiteral("tv"), tw.wert(XmlTemperaturen::vorlauf).name},
            {QStringLiteral("tr"), tw.wert(XmlTemperaturen::ruecklauf).name},
            {QStringLiteral("tmax"), tw.wert(XmlTemperaturen::regler).name},
            {QStringLiteral("tSTB"), tw.wert(XmlTemperaturen::stb).name},
            {QStringLiteral("po"), dw.wert(XmlDruecke::mindestbetrieb).name},
            {QStringLiteral("psv"), dw.wert(XmlDruecke::ansprech).name},
            {QStringLiteral("pe"), dw.wert(XmlDruecke::anlagenend).name},
        };
        for (auto& w : p.eingaben)
            if (namen.contains(w.name))
                w.nennt = TQuiranBLL::getLocalizedString(namen.value(w.name), tools);
        p.regeln = [schweiz](const THeizung& h) { return heizungsregeln(h, schweiz); };
        p.entwurf = heizungsentwurf;
        return p;
    }
};

// Every region, with and without the expert mode, every kind of calculation typed in between: after every
// input every rule holds, a typed value the program moved is told, and the design is the one of the final
// values typed on a fresh plant unless a message said why not.
TEST_P(ZufallstippenHeizung, EveryRuleHoldsAfterEveryInput) {
    region(GetParam().region);
    const QString bericht =
        zt::tippprobe(mitStehenderFigur(teil(GetParam()), HEIZUNGSDRUECKE_OHNE_GRENZANZEIGE),
                      {.seed = GetParam().seed, .folgen = 100, .laenge = 12});
    EXPECT_TRUE(bericht.isEmpty()) << bericht.toStdString();
}

std::vector<t_Heizungsplan> heizungsplaene() {
    std::vector<t_Heizungsplan> plaene;
    quint32 seed = 1000;
    for (const t_enumRegionen r :
         {INTERNATIONAL, GERMANY, AUSTRIA, LUXEMBOURG, SWITZERLAND, POLAND, CZECHIA}) {
        plaene.push_back({r, true, EN12828, seed += 1000});
        // A Swiss plant knows one kind of calculation.
        for (const t_enumBerechnungsart art :
             {EN12828, VORLAUFTEMPERATUR, MITTLERE_ANLAGENTEMPERATUR, TEMPERATUREN_IN_DEN_HEIZKREISEN})
            if (r != SWITZERLAND || art == EN12828)
                plaene.push_back({r, false, art, seed += 1000});
    }
    return plaene;
}

INSTANTIATE_TEST_SUITE_P(, ZufallstippenHeizung, ::testing::ValuesIn(heizungsplaene()),
                         [](const ::testing::TestParamInfo<t_Heizungsplan>& info) {
                             return QStringLiteral("Region%1%2")
                                 .arg(info.param.region)
                                 .arg(info.param.expertenmodus ? QStringLiteral("Expert")
                                                               : QStringLiteral("Kind%1").arg(info.param.art))
                                 .toStdString();
                         });

} // namespace
