// The table of a class's input values: what it writes, what it reads back, what it tells of elements no
// one declared, and the value with a proposal that a typed one replaces.

#include "foundation/QuiranEingabewert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct t_Werte {
    double druck = 0.0;
    TVorschlagswert ansprech;
    int anzahl = 0;
    bool experte = false;
};

// A part's input class in small: a limited pressure, a proposed response pressure whose flag is written
// apart from it, a count and a flag.
class TProbe : public TQuiranBLL, private t_Werte {
public:
    using Eingabewerte = TEingabewerte<TProbe, t_Werte>;
    static const Eingabewerte& eingabewerte() {
        using E = Eingabewerte;
        static const E tabelle{
            {
                E::zahl(&t_Werte::druck,
                        {QLatin1String("druck"),
                         {948, QStringLiteral("Druck")},
                         {291, QStringLiteral("bar")},
                         {},
                         {0.5, 6.0}},
                        [](TProbe& p, double v) { return p.setDruck(v); }),
                E::vorschlag(&t_Werte::ansprech, {QLatin1String("ansprech"), {}, {}, {}}),
                E::ganzzahl(&t_Werte::anzahl, {QLatin1String("anzahl"), {}, {}, {}}),
                E::schalter(&t_Werte::experte, QLatin1String("experte")),
                E::vonHand(&t_Werte::ansprech, QLatin1String("ansprechManuell")),
                E::abgeleitet(
                    QLatin1String("doppelt"), [](const TProbe& p) { return 2.0 * p.druck; }, 1),
            },
            {QLatin1String("liste")}};
        return tabelle;
    }
    explicit TProbe(const t_Werte& w) : t_Werte(w) {}
    const t_Werte& werte() const { return *this; }
    t_DialogueForPermission setDruck(double v) {
        const t_DialogueForPermission d =
            pruefeGrenzen(tools, eingabewerte().wert(QLatin1String("druck")), v);
        druck = v;
        return d;
    }

private:
    friend Eingabewerte;
};

TEST(Eingabewert, TheTableWritesEachValueInItsOrderAndReadsItBack) {
    t_Werte w;
    w.druck = 2.5;
    w.ansprech.setzeVonHand(4.25);
    w.anzahl = 3;
    w.experte = true;
    const TProbe p(w);
    const QString xml = TProbe::eingabewerte().schreibe(p);
    EXPECT_EQ(xml,
              QStringLiteral("<druck>2.500000000</druck><ansprech>4.250000000</ansprech><anzahl>3</anzahl>"
                             "<experte>1</experte><ansprechManuell>1</ansprechManuell>"
                             "<doppelt>5.0</doppelt>"));
    const t_Werte gelesen = TProbe::eingabewerte().lade(TQuiranXmlLeser(nullptr, {}, xml));
    EXPECT_EQ(gelesen.druck, 2.5);
    EXPECT_EQ(gelesen.ansprech.wert, 4.25);
    EXPECT_TRUE(gelesen.ansprech.manuell);
    EXPECT_EQ(gelesen.anzahl, 3);
    EXPECT_TRUE(gelesen.experte);
    // What a file lacks reads as its declared default.
    const t_Werte leer = TProbe::eingabewerte().lade(TQuiranXmlLeser(nullptr, {}, QString()));
    EXPECT_EQ(leer.druck, 0.0);
    EXPECT_FALSE(leer.ansprech.manuell);
}

TEST(Eingabewert, EveryDeclaredElementAndNoOtherIsKnown) {
    const QList<QLatin1String> bekannt = TProbe::eingabewerte().bekannt();
    for (const char* tag : {"druck", "ansprech", "anzahl", "experte", "ansprechManuell", "doppelt", "liste"})
        EXPECT_TRUE(bekannt.contains(QLatin1String(tag))) << tag;
    EXPECT_FALSE(bekannt.contains(QLatin1String("drück")));
    EXPECT_EQ(bekannt.size(), 7);
}

TEST(Eingabewert, TheLimitCheckUsesTheDeclaredLimitsAndNames) {
    const struct {
        double eingabe;
        double gespeichert;
        bool meldung;
    } faelle[] = {{3.0, 3.0, false}, {0.1, 0.5, true}, {9.0, 6.0, true}, {std::nan(""), 0.5, true}};
    for (const auto& f : faelle) {
        TProbe p({});
        const t_DialogueForPermission d = p.setDruck(f.eingabe);
        EXPECT_EQ(p.werte().druck, f.gespeichert) << f.eingabe;
        EXPECT_EQ(d.haveToShow, f.meldung) << f.eingabe;
        if (f.meldung) {
            EXPECT_TRUE(d.translation.contains(QStringLiteral("Druck"))) << d.translation.toStdString();
        }
    }
    // Only values with limits and a setter take part in the pass after a load.
    TProbe p({});
    const QList<TQuiranBLL::t_GrenzWert> pass = TProbe::eingabewerte().grenzWerte(p);
    ASSERT_EQ(pass.size(), 1);
    EXPECT_EQ(pass.first().tag, QLatin1String("druck"));
    // A value the load moves is told under its declared name and unit.
    EXPECT_EQ(pass.first().wert.name.translationID, 948);
    EXPECT_EQ(pass.first().wert.einheit.translationID, 291);
    pass.first().setzen(7.0);
    EXPECT_EQ(pass.first().lesen(), 6.0);
}

// A class whose list stands between two values, and whose first value's help has a title of its own.
struct t_ListenWerte {
    double vor = 0.0;
    double nach = 0.0;
};

class TListenProbe : public TQuiranBLL, private t_ListenWerte {
public:
    using Eingabewerte = TEingabewerte<TListenProbe, t_ListenWerte>;
    static const Eingabewerte& eingabewerte() {
        using E = Eingabewerte;
        static const E tabelle{
            E::zahl(&t_ListenWerte::vor, t_Eingabewert(QLatin1String("vor"), {1, QStringLiteral("Vor")})
                                             .beschriftet({2, QStringLiteral("Vorher")})
                                             .hilfeUnter({3, QStringLiteral("Zuerst")})),
            E::eingebettet(
                QLatin1String("liste"),
                [](const TListenProbe& p) { return QStringLiteral("<liste><e>%1</e></liste>").arg(p.vor); }),
            E::zahl(&t_ListenWerte::nach, {QLatin1String("nach"), {4, QStringLiteral("Nach")}}),
        };
        return tabelle;
    }
    explicit TListenProbe(const t_ListenWerte& w) : t_ListenWerte(w) {}

private:
    friend Eingabewerte;
};

TEST(Eingabewert, AListIsWrittenWhereItIsDeclaredAndKnownOnLoad) {
    const QString xml = TListenProbe::eingabewerte().schreibe(TListenProbe({1.5, 2.0}));
    EXPECT_EQ(xml, QStringLiteral("<vor>1.500000000</vor><liste><e>1.5</e></liste><nach>2.000000000</nach>"));
    EXPECT_TRUE(TListenProbe::eingabewerte().bekannt().contains(QLatin1String("liste")));
    const t_ListenWerte w = TListenProbe::eingabewerte().lade(TQuiranXmlLeser(nullptr, {}, xml));
    EXPECT_EQ(w.vor, 1.5);
    EXPECT_EQ(w.nach, 2.0);
    // The help is titled apart from the caption where declared so, else by the caption.
    const t_Eingabewert& vor = TListenProbe::eingabewerte().wert(QLatin1String("vor"));
    EXPECT_EQ(vor.zeilenText().translationID, 2);
    EXPECT_EQ(vor.hilfeTitel().translationID, 3);
    EXPECT_EQ(TListenProbe::eingabewerte().wert(QLatin1String("nach")).hilfeTitel().translationID, 4);
}

TEST(Vorschlagswert, AProposalIsFollowedUntilAValueIsTypedByHand) {
    TVorschlagswert v;
    v.schlageVor(3.0);
    EXPECT_EQ(double(v), 3.0);
    EXPECT_FALSE(v.manuell);
    v.setzeVonHand(4.5);
    v.schlageVor(5.0);
    EXPECT_EQ(double(v), 4.5);
    EXPECT_TRUE(v.manuell);
    // Storing a value keeps the flag as it stands.
    v = 6.0;
    EXPECT_TRUE(v.manuell);
    v.manuell = false;
    v.schlageVor(7.0);
    EXPECT_EQ(double(v), 7.0);
}

// A setter stores a value only where it moves beyond the tolerance, so that its follow-ups run only then;
// a proposed value so stored counts as typed by hand unless it is the proposal.
TEST(Vorschlagswert, OnlyAChangeBeyondTheToleranceIsStored) {
    const struct {
        double neu;
        double vorschlag;
        bool geaendert;
        bool manuell;
    } faelle[] = {
        {2.0 + 1e-12, 7.0, false, true}, // within the tolerance: value and flag stay
        {3.0, 3.0 + 1e-12, true, false}, // the proposal
        {3.0, 4.0, true, true},
    };
    for (const auto& f : faelle) {
        TVorschlagswert v;
        v.setzeVonHand(2.0);
        EXPECT_EQ(v.aendere(f.neu, f.vorschlag), f.geaendert) << f.neu;
        EXPECT_EQ(double(v), f.geaendert ? f.neu : 2.0) << f.neu;
        EXPECT_EQ(v.manuell, f.manuell) << f.neu;
        double wert = 2.0;
        EXPECT_EQ(aendereWert(wert, f.neu), f.geaendert) << f.neu;
        EXPECT_EQ(wert, f.geaendert ? f.neu : 2.0) << f.neu;
    }
    int anzahl = 3;
    EXPECT_FALSE(aendereWert(anzahl, 3));
    EXPECT_TRUE(aendereWert(anzahl, 4));
    EXPECT_EQ(anzahl, 4);
}

// A setter applies what follows from a value only when the value really changed: a difference within
// the tolerance is none, a NaN always is one.
TEST(Eingabewert, AValueIsStoredOnlyWhereItDiffers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double feld;
        double wert;
        bool geaendert;
        double danach;
    } faelle[] = {
        {1.0, 1.0, false, 1.0},
        {1.0, 1.0 + QUIRAN_EPS / 2.0, false, 1.0},
        {1.0, 1.0 + 2.0 * QUIRAN_EPS, true, 1.0 + 2.0 * QUIRAN_EPS},
        {1.0, -1.0, true, -1.0},
    };
    for (const auto& f : faelle) {
        double feld = f.feld;
        EXPECT_EQ(aendereWert(feld, f.wert), f.geaendert) << f.wert;
        EXPECT_EQ(feld, f.danach) << f.wert;
    }
    double feld = 1.0;
    EXPECT_TRUE(aendereWert(feld, nan));
    EXPECT_TRUE(std::isnan(feld));
    EXPECT_TRUE(aendereWert(feld, nan));
    EXPECT_TRUE(aendereWert(feld, 2.0));
    EXPECT_EQ(feld, 2.0);
}

TEST(Eingabewert, AContentIsWholeLitresUpToAMillion) {
    const t_Eingabewert w = inhaltswert(QLatin1String("inhalt"), {540, QStringLiteral("Inhalt")});
    EXPECT_EQ(w.grenzen.Min, 0.0);
    EXPECT_EQ(w.grenzen.Max, 1000000.0);
    EXPECT_EQ(w.anzeige, 0);
    EXPECT_EQ(w.name.translationID, 540);
    double zuViel = 2000000.0;
    pruefeGrenzen(nullptr, w, zuViel);
    EXPECT_EQ(zuViel, 1000000.0);
}

} // namespace
