#include "HeizungTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

using Druecke = HeizungTest;

TEST_F(Druecke, ProposedSafetyValvePressure) {
    const struct {
        t_enumRegionen region;
        t_enumProgrammteil teil;
        double p0, pst, erwartet;
    } faelle[] = {
        {GERMANY, HEIZUNGSANLAGE, 1.0, 0.5, 2.5},
        {GERMANY, HEIZUNGSANLAGE, 1.5, 1.0, 3.0},      // 2.7 up to half a bar
        {GERMANY, HEIZUNGSANLAGE, 4.9, 4.0, 7.0},      // 6.1 -> 6.5 -> whole bar
        {GERMANY, HEIZUNGSANLAGE, 5.0, 4.0, 7.0},      // 6.2 -> 6.5 -> whole bar
        {GERMANY, HEIZUNGSANLAGE, 8.5, 8.0, 10.0},     // capped
        {SWITZERLAND, HEIZUNGSANLAGE, 1.8, 1.5, 3.0},  // the p0 pst 1.5 gives: the region's lowest valve
        {SWITZERLAND, HEIZUNGSANLAGE, 1.81, 1.5, 3.5}, // psv / 1.3 at least p0 + 0.5: 2.31 * 1.3 = 3.003
        {SWITZERLAND, HEIZUNGSANLAGE, 1.9, 1.5, 3.5},  // no higher than at pst 1.6
        {SWITZERLAND, HEIZUNGSANLAGE, 1.9, 1.6, 3.5},  // 2.4 * 1.3 = 3.12
        {SWITZERLAND, HEIZUNGSANLAGE, 2.0, 1.5, 4.5},  // above any low plant's p0: p0 / 0.6 * 1.3 = 4.33
        {SWITZERLAND, HEIZUNGSANLAGE, 4.5, 1.6, 10.0}, // 9.75, the same as above pst 1.6
        {SWITZERLAND, HEIZUNGSANLAGE, 4.5, 1.7, 10.0},
        {SWITZERLAND, HEIZUNGSANLAGE, 6.0, 1.0, 10.0}, // 13.0, within the valves' range
        {SWITZERLAND, HEIZUNGSANLAGE, 3.5, 3.0, 8.0},  // max(4.94, 7.58) -> 8.0, no whole-bar rounding
        {SWITZERLAND, HEIZUNGSANLAGE, 1.0, 4.0, 6.5},  // (4.0 + 1.0) * 1.3 = 6.5
        {SWITZERLAND, KALTWASSERNETZ, 1.0, 0.5, 2.5},  // the Swiss rule is the heating plant's only
    };
    for (const auto& f : faelle) {
        region(f.region);
        const double psv = TAusdehnungDruecke::checkAnsprechdruck(tools, f.teil, f.p0, f.pst);
        EXPECT_DOUBLE_EQ(psv, f.erwartet) << f.p0 << " " << f.pst << " region " << f.region;
    }
}

// The Swiss proposal over the whole range of p0 and static pressure, with and without a vapour pressure:
// on the half-bar steps within the range, never falling when p0 or pst rises, and with a final pressure
// psv / 1.3 at least 0.5 bar above p0 wherever a valve of the range gives one.
TEST_F(Druecke, TheSwissProposalNeverFallsAndKeepsItsFinalPressureAboveP0) {
    region(SWITZERLAND);
    const auto vorschlag = [this](int p0, int pst, double pd) {
        return TAusdehnungDruecke::checkAnsprechdruck(tools, HEIZUNGSANLAGE, p0 / 100.0, pst / 100.0, pd);
    };
    for (const double pd : {0.0, 0.2, 0.43}) {
        for (int pst = 20; pst <= 830; pst += 5) {
            for (int p0 = 20; p0 <= 850; ++p0) {
                const double psv = vorschlag(p0, pst, pd);
                SCOPED_TRACE(QStringLiteral("p0 %1, pst %2, pd %3 → psv %4")
                                 .arg(p0 / 100.0)
                                 .arg(pst / 100.0)
                                 .arg(pd)
                                 .arg(psv)
                                 .toStdString());
                ASSERT_GE(psv, 3.0);
                ASSERT_LE(psv, 10.0);
                ASSERT_DOUBLE_EQ(psv * 2.0, std::round(psv * 2.0));
                ASSERT_GE(vorschlag(p0 + 1, pst, pd), psv);
                ASSERT_GE(vorschlag(p0, pst + 5, pd), psv);
                if (p0 / 100.0 + 0.5 <= 10.0 / 1.3) {
                    ASSERT_GE(psv / 1.3, p0 / 100.0 + 0.5 - 1e-9);
                }
            }
        }
    }
}

TEST_F(Druecke, FinalPressureStandardMarginAndUserValve) {
    const struct {
        t_enumRegionen region;
        double psv, pe, differenz;
    } faelle[] = {
        {GERMANY, 3.0, 2.5, 0.2},     {GERMANY, 10.0, 9.0, 0.2}, {GERMANY, 5.0, 4.5, 0.2},
        {SWITZERLAND, 3.9, 3.0, 0.3}, {AUSTRIA, 6.0, 5.4, 0.2},
    };
    for (const auto& f : faelle) {
        region(f.region);
        EXPECT_NEAR(TAusdehnungDruecke::eEnddruck(tools, f.psv, HEIZUNGSANLAGE), f.pe, 1e-12) << f.psv;
        EXPECT_DOUBLE_EQ(TAusdehnungDruecke::cStandardDifferenz(tools, HEIZUNGSANLAGE), f.differenz);
    }
    const struct {
        double psv, p0, erwartet;
        bool meldung;
    } ventile[] = {
        {2.0, 1.5, 2.5, true}, {2.0, 5.5, 7.0, true}, {3.0, 1.5, 3.0, false}, {5.7, 4.9, 6.0, true}};
    for (const auto& v : ventile) {
        t_DialogueForPermission dlg = keinDialog;
        EXPECT_DOUBLE_EQ(TAusdehnungDruecke::anpassenAnsprechdruck(tools, HEIZUNGSANLAGE, v.psv, v.p0, dlg),
                         v.erwartet)
            << v.p0;
        EXPECT_EQ(nenntRegel(dlg), v.meldung) << v.p0;
    }
}

TEST(DrueckeKlassenfunktionen, VapourPressure) {
    const struct {
        double t, antiF, erwartet, toleranz;
    } faelle[] = {
        {49.9, 0.0, 0.0, 0.0},
        {230.1, 0.0, 0.0, 0.0},
        {75.0, 0.0, 0.0, 0.0}, // below boiling: no overpressure
        {99.6, 0.0, 0.0, 0.0}, // water boils at 99.64 °C
        {99.6, 0.5, 0.0, 0.0},
        {99.7, 0.0, 0.0020, 3e-4},
        {100.0, 0.0, 0.0129, 5e-4},
        {110.0, 0.0, 0.43, 0.01},
        {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, 0.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(TAusdehnungDruecke::verdampfungsdruck(f.t, f.antiF), f.erwartet, f.toleranz) << f.t;
    // Glycol lowers the vapour pressure.
    EXPECT_LT(TAusdehnungDruecke::verdampfungsdruck(120.0, 0.3),
              TAusdehnungDruecke::verdampfungsdruck(120.0, 0.0));
    // No share lifts it above water's, so below water's boiling point no mixture has any.
    for (double t = 95.0; t <= 130.0; t += 0.05)
        for (double antiF = 0.0; antiF <= 0.5; antiF += 0.01)
            ASSERT_LE(TAusdehnungDruecke::verdampfungsdruck(t, antiF),
                      TAusdehnungDruecke::verdampfungsdruck(t, 0.0))
                << t << " °C, " << antiF;
}

TEST_F(Druecke, ChainProposesFromStaticPressure) {
    auto* d = anlage()->getDruecke();
    EXPECT_DOUBLE_EQ(d->getStatisch(), 1.0);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 1.2);
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 2.5);
    EXPECT_DOUBLE_EQ(d->getAnlagenend(), 2.0);
    EXPECT_DOUBLE_EQ(d->getNachspeise(), 3.5);
    EXPECT_FALSE(d->isManualMindestbetrieb() || d->isManualAnsprech() || d->isManualAnlagenend() ||
                 d->isManualNachspeise());

    EXPECT_FALSE(d->setStatisch(3.0).haveToShow);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 3.2);
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 4.5); // 4.4 up to half a bar
    EXPECT_DOUBLE_EQ(d->getAnlagenend(), 4.0);
    EXPECT_DOUBLE_EQ(d->getNachspeise(), 5.5);

    // A higher inflow pressure becomes the proposed p0.
    d->setZulauf(4.0);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 4.0);
    EXPECT_FALSE(d->isManualMindestbetrieb());
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 5.5);

    const t_DialogueForPermission grenze = d->setStatisch(9.0);
    EXPECT_TRUE(grenze.haveToShow);
    EXPECT_TRUE(grenze.translation.contains(QStringLiteral("statischer Druck")));
    EXPECT_DOUBLE_EQ(d->getStatisch(), 8.3);
}

// A refused pressure names the rule that refused it and its limit, with the locale's decimal separator.
TEST_F(Druecke, ARefusedPressureNamesItsRuleAndLimit) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto ungueltig = [](const char* regel) {
        return QStringLiteral("Ungültiger Wert. Zulässig ist ") + QString::fromUtf8(regel) + QLatin1Char('.');
    };
    auto* d = anlage()->getDruecke();
    // pst 1.0 bar without vapour pressure.
    // A p0 below pst + pd stands the standard margin above it, as the message says.
    EXPECT_EQ(d->setMindestbetrieb(0.9, false).translation,
              QStringLiteral("Der Wert Mindestbetriebsdruck wurde nach der Regel po ≥ pst + pd + 0,2 auf 1,2 "
                             "bar(ü) gesetzt."));
    d->setMindestbetrieb(2.0, false);
    EXPECT_EQ(d->setAnsprech(2.5, false).translation, ungueltig("psv ≥ po + 1,0 = 3,0 bar(ü)"));
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 3.0);
    d->setAnsprech(5.0, false);
    EXPECT_EQ(d->setAnlagenend(2.2, false).translation, ungueltig("pe ≥ po + 0,5 = 2,5 bar(ü)"));
    EXPECT_EQ(d->setAnlagenend(4.8, false).translation, ungueltig("pe ≤ psv − 0,5 = 4,5 bar(ü)"));
    d->setZulauf(2.5);
    EXPECT_EQ(d->setMindestbetrieb(2.2, false).translation, ungueltig("po ≥ pz = 2,5 bar(ü)"));
    // Above po 5 bar the valve's minimum is a quotient, which the valve steps round up: the message names
    // the step that stands.
    t_DialogueForPermission dlg = keinDialog;
    TAusdehnungDruecke::anpassenAnsprechdruck(tools, HEIZUNGSANLAGE, 2.0, 5.5, dlg);
    EXPECT_EQ(dlg.translation,
              QStringLiteral("Der Wert Ansprechdruck Sicherheitsventil wurde nach der Regel psv "
                             "≥ (po + 0,6) / 0,9 auf 7,0 bar(ü) gesetzt."));
}

TEST_F(Druecke, UserValuesStayManualAndAreRechecked) {
    auto* d = anlage()->getDruecke();
    // p0 below pst + margin is raised with "Ungültiger Wert".
    EXPECT_TRUE(nenntRegel(d->setMindestbetrieb(0.9, false)));
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 1.2);
    // A typed value may lie exactly on pst + vapour pressure.
    EXPECT_FALSE(d->setMindestbetrieb(1.0, false).haveToShow);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 1.0);
    EXPECT_TRUE(d->isManualMindestbetrieb());

    EXPECT_FALSE(d->setMindestbetrieb(2.0, false).haveToShow);
    EXPECT_TRUE(d->isManualMindestbetrieb());
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 3.5);
    // A manual p0 survives a change of pst.
    d->setStatisch(1.5);
    EXPECT_DOUBLE_EQ(d->getMindestbetrieb(), 2.0);

    // pe below p0 + 0.5 becomes p0 + 0.5, above psv - 0.5 becomes psv - 0.5: a refusal sets its limit.
    d->setAnsprech(5.0, false);
    EXPECT_TRUE(d->isManualAnsprech());
    EXPECT_TRUE(nenntRegel(d->setAnlagenend(2.2, false)));
    EXPECT_DOUBLE_EQ(d->getAnlagenend(), 2.5);
    // A typed value that a rule moved stays the user's.
    EXPECT_TRUE(d->isManualAnlagenend());
    EXPECT_TRUE(nenntRegel(d->setAnlagenend(4.8, false)));
    EXPECT_DOUBLE_EQ(d->getAnlagenend(), 4.5);
    EXPECT_FALSE(d->setAnlagenend(3.0, false).haveToShow);
    EXPECT_TRUE(d->isManualAnlagenend());
    EXPECT_DOUBLE_EQ(d->getNachspeise(), 4.5);

    // Make-up: a proposed value is stored unclamped, a typed one is clamped.
    EXPECT_FALSE(d->setNachspeise(12.0, true).haveToShow);
    EXPECT_DOUBLE_EQ(d->getNachspeise(), 12.0);
    EXPECT_TRUE(d->setNachspeise(12.5, false).haveToShow);
    EXPECT_DOUBLE_EQ(d->getNachspeise(), 10.0);
    EXPECT_TRUE(d->isManualNachspeise());
}

// A Swiss heating plant has one rule set for its valve: the least valve its p0 needs, 1.3 × (p0 + 0.5) on
// the region's half-bar steps so that the final pressure psv / 1.3 lies 0.5 bar above p0, is what a typed
// valve below it is raised to and what a load raises a stored one to; neither passes the program's
// proposal, whose final pressure is psv / 1.3 as well. The messages give the Swiss rule, not the EN
// margins.
TEST_F(Druecke, SwissValvesFollowOneRuleSetInProposalTypingAndLoad) {
    region(SWITZERLAND);
    const struct {
        double pz, getippt, gehoben;
    } faelle[] = {
        {3.0, 3.5, 5.0}, // 1.3 * 3.5 = 4.55
        {4.0, 4.5, 6.0}, // 5.85
        {5.0, 6.0, 7.5}, // 7.15: the next half bar, not the next whole one
        {5.5, 6.0, 8.0}, // 7.8
        {6.0, 7.0, 8.5}, // 8.45
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pz);
        auto* d = anlage()->getDruecke();
        d->setExpertenmodus(true);
        d->setZulauf(f.pz);
        const double vorschlag = d->getAnsprech();
        EXPECT_FALSE(d->isManualAnsprech());
        EXPECT_DOUBLE_EQ(vorschlag, d->vorschlagAnsprech());
        EXPECT_NEAR(d->getAnlagenend(), vorschlag / 1.3, 1e-9);
        EXPECT_GE(d->getAnlagenend(), f.pz + 0.5 - 1e-9);
        // Typed below the least valve: raised onto its step, told with the figure that stands.
        const t_DialogueForPermission dlg = d->setAnsprech(f.getippt, false);
        EXPECT_DOUBLE_EQ(d->getAnsprech(), f.gehoben);
        EXPECT_NEAR(d->getAnlagenend(), f.gehoben / 1.3, 1e-9);
        EXPECT_LE(d->getAnsprech(), vorschlag);
        EXPECT_TRUE(d->isManualAnsprech());
        EXPECT_TRUE(nenntRegel(dlg)) << dlg.translation.toStdString();
        EXPECT_TRUE(dlg.translation.contains(QString::number(f.gehoben, 'f', 1)))
            << dlg.translation.toStdString();
        EXPECT_TRUE(dlg.translation.contains(QStringLiteral("Schweizer Regel")))
            << dlg.translation.toStdString();
        EXPECT_FALSE(dlg.translation.contains(QStringLiteral("0.9"))) << dlg.translation.toStdString();
        // Stored so by an older version: the load raises it to the same valve.
        TAusdehnungDruecke geladen(tools, HEIZUNGSANLAGE, 1.0, f.pz, f.pz, f.getippt, f.pz + 0.5, f.pz + 2.0,
                                   false, true, false, false, true, false, 0.0);
        geladen.pruefeGeladeneWerte({0, QStringLiteral("Drücke")});
        EXPECT_DOUBLE_EQ(geladen.getAnsprech(), f.gehoben);
        EXPECT_NEAR(geladen.getAnlagenend(), f.gehoben / 1.3, 1e-9);
        EXPECT_TRUE(geladen.isManualAnsprech());
    }
}

// Swiss pressures an older version stored, which today's rule rejects: a typed valve is raised to the
// least one for p0 and stays the user's; a derived one becomes the proposal of a new plant, above the stored
// one or below it, and stays derived, so that no later change of pst moves it without a word. Either is
// named in the opening information with the rule that gives its figure, and the final pressure follows as
// psv / 1.3.
TEST_F(Druecke, StoredSwissValvesBelowTheSwissRuleAreRaisedAndNamed) {
    region(SWITZERLAND);
    anlage();
    const struct {
        double pst, pz, p0, psv, pe;
        bool getippt;
        double erwartet;
        const char* regel;
    } faelle[] = {
        // The proposal then for pst 1.6; least 6.5, the share of p0 gives 9.75.
        {1.6, 4.5, 4.5, 6.0, 5.0, false, 10.0, "psv ≥ 1.3 × po / 0.6"},
        // 2.5 / 0.6 * 1.3 = 5.42; least 3.9.
        {1.0, 2.5, 2.5, 3.5, 3.0, false, 5.5, "psv ≥ 1.3 × po / 0.6"},
        // The region's lowest valve then; least 3.12.
        {1.6, 0.0, 1.9, 3.0, 2.4, false, 3.5, "psv ≥ 1.3 × (po + 0.5) (Schweizer Regel"},
        // The valve leap of the build before, above today's proposal 1.3 × 2.31 = 3.003 on its step.
        {1.5, 1.81, 1.81, 4.0, 3.08, false, 3.5, "psv ≥ 1.3 × (po + 0.5) (Schweizer Regel"},
        {2.5, 3.3, 3.3, 4.5, 3.8, true, 5.0, "psv ≥ 1.3 × (po + 0.5) (Schweizer Regel"}, // 1.3 * 3.8 = 4.94
        // The raise of the build before.
        {1.0, 5.0, 5.0, 6.5, 5.5, true, 7.5, "psv ≥ 1.3 × (po + 0.5) (Schweizer Regel"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("pst %1, pz %2, psv %3").arg(f.pst).arg(f.pz).arg(f.psv).toStdString());
        tools->getLadeverluste().leere();
        TAusdehnungDruecke geladen(tools, HEIZUNGSANLAGE, f.pst, f.pz, f.p0, f.psv, f.pe, f.pe + 1.5, false,
                                   f.getippt, false, false, true, false, 0.0);
        geladen.pruefeGeladeneWerte({0, QStringLiteral("Drücke")});
        EXPECT_DOUBLE_EQ(geladen.getAnsprech(), f.erwartet);
        EXPECT_EQ(geladen.isManualAnsprech(), f.getippt);
        EXPECT_NEAR(geladen.getAnlagenend(), f.erwartet / 1.3, 1e-9);
        EXPECT_FALSE(geladen.isManualAnlagenend());
        if (!f.getippt) {
            EXPECT_DOUBLE_EQ(geladen.getAnsprech(), geladen.vorschlagAnsprech());
        }
        QStringList gemeldet;
        for (const t_Ladeanpassung& a : tools->getLadeverluste().anpassungen())
            gemeldet.append(anpassungText(tools, a).replace(QChar(0x00A0), QLatin1Char(' ')));
        const QString text = gemeldet.join(u'|');
        EXPECT_TRUE(text.contains(QStringLiteral("psv %1 → %2 bar(ü), %3")
                                      .arg(f.psv, 0, 'f', 1)
                                      .arg(f.erwartet, 0, 'f', 1)
                                      .arg(QString::fromUtf8(f.regel))))
            << text.toStdString();
        // Every figure in its field's form; a final pressure whose figure stays so is not named.
        const QString peVorher = QString::number(f.pe, 'f', 1);
        const QString peNachher = QString::number(f.erwartet / 1.3, 'f', 1);
        EXPECT_EQ(text.contains(QStringLiteral("pe %1 → %2 bar(ü)").arg(peVorher, peNachher)),
                  peVorher != peNachher)
            << text.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("pe [0-9.]+ → [0-9]+\\.[0-9]{2}"))))
            << text.toStdString();
        // Changing pst and back moves nothing.
        const double psv = geladen.getAnsprech();
        const double pe = geladen.getAnlagenend();
        geladen.setStatisch(f.pst + 0.5);
        geladen.setStatisch(f.pst);
        EXPECT_DOUBLE_EQ(geladen.getAnsprech(), psv);
        EXPECT_DOUBLE_EQ(geladen.getAnlagenend(), pe);
    }
}

// Where the bounds of a final pressure lie within one step of its field (p0 4.45: pe ≥ 4.95; psv 5.5:
// pe ≤ 0.9 × 5.5 = 4.95), the figure kept meets both, and the message names it, in whichever order the
// values are typed.
TEST_F(Druecke, AFinalPressureWhoseBoundsLieWithinOneStepKeepsBoth) {
    const struct {
        const char* folge;
        double pe;
        bool peZuletzt;
        const char* genannt;
    } faelle[] = {
        {"psv 5.5; pe 4; p0 4.45", 4.0, false, "auf 4.95 bar(ü)"},
        {"psv 5.5; p0 4.45; pe 5.2", 5.2, true, "pe ≤ 0.9 × psv = 4.95 bar(ü)"},
        {"psv 5.5; p0 4.45; pe 4.9", 4.9, true, "pe ≥ po + 0.5 = 4.95 bar(ü)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.folge);
        auto* d = anlage()->getDruecke();
        d->setExpertenmodus(true);
        d->setAnsprech(5.5, false);
        t_DialogueForPermission dlg;
        if (f.peZuletzt) {
            d->setMindestbetrieb(4.45, false);
            dlg = d->setAnlagenend(f.pe, false);
        } else {
            d->setAnlagenend(f.pe, false);
            dlg = d->setMindestbetrieb(4.45, false);
        }
        EXPECT_DOUBLE_EQ(d->getAnsprech(), 5.5);
        EXPECT_NEAR(d->getAnlagenend(), 4.95, 1e-9);
        EXPECT_GE(d->getAnlagenend(), d->getMindestbetrieb() + 0.5 - 1e-9);
        EXPECT_LE(d->getAnlagenend(), TAusdehnungDruecke::hoechsterAnlagenend(5.5) + 1e-9);
        EXPECT_TRUE(dlg.translation.contains(QString::fromUtf8(f.genannt))) << dlg.translation.toStdString();
        EXPECT_FALSE(dlg.translation.contains(QStringLiteral("4.9 bar"))) << dlg.translation.toStdString();
        EXPECT_FALSE(dlg.translation.contains(QStringLiteral("5.0 bar"))) << dlg.translation.toStdString();
    }
}

TEST_F(Druecke, SwissLimitsOfTheSafetyValve) {
    region(SWITZERLAND);
    auto* d = anlage()->getDruecke();
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 3.0);
    const t_DialogueForPermission dlg = d->setAnsprech(2.8, false);
    EXPECT_TRUE(dlg.translation.contains(QStringLiteral("mindestens")));
    EXPECT_DOUBLE_EQ(d->getAnsprech(), 3.0);
}

// The final pressure never reaches p0: the nominal-volume formulas divide by pe - p0.
TEST_F(Druecke, FinalPressureStaysAboveMinimumPressure) {
    region(SWITZERLAND);
    auto* d = anlage()->getDruecke();
    d->setStatisch(3.0);
    d->setMindestbetrieb(3.5, false);
    // A Swiss valve whose psv / 1.3 would give 3.46 is raised to 1.3 × (3.5 + 0.5) = 5.2 on its step.
    d->setAnsprech(4.5, false);
    ASSERT_DOUBLE_EQ(d->getAnsprech(), 5.5);
    EXPECT_GE(d->getAnlagenend(), d->getMindestbetrieb() + 0.5 - 1e-9);
    EXPECT_NEAR(d->getAnlagenend(), 5.5 / 1.3, 1e-9);

    // Elsewhere a raised p0 under an unchanged manual valve re-checks a manual pe.
    region(GERMANY);
    auto* g = anlage()->getDruecke();
    g->setAnsprech(6.0, false);
    g->setAnlagenend(3.0, false);
    ASSERT_TRUE(g->isManualAnlagenend());
    g->setMindestbetrieb(4.0, false);
    EXPECT_DOUBLE_EQ(g->getAnsprech(), 6.0);
    EXPECT_DOUBLE_EQ(g->getAnlagenend(), 4.5); // raised onto p0 + 0.5, as a refusal sets its limit
    const double vn = TAusdehnungBerechnung::berEMagNennVolumen(
        tools, -1, 1000, 1000, false, g->getAnlagenend(), g->getMindestbetrieb(), 0, 70, nullptr, EN12828,
        2.24, false, 100, false, 0);
    EXPECT_TRUE(std::isfinite(vn));
    EXPECT_GT(vn, 0.0);
}

TEST_F(Druecke, StoredProjectKeepsValuesAndProposesMissingOnes) {
    anlage();
    auto gespeichert = std::make_unique<TAusdehnungDruecke>(
        tools, HEIZUNGSANLAGE, 2.0, 0.0, 0.0, 6.0, 0.0, 0.0, false, false, false, false, false, false, 0.0);
    EXPECT_DOUBLE_EQ(gespeichert->getMindestbetrieb(), 2.2);
    EXPECT_DOUBLE_EQ(gespeichert->getAnsprech(), 3.5); // re-proposed from p0
    EXPECT_DOUBLE_EQ(gespeichert->getAnlagenend(), 3.0);
    EXPECT_DOUBLE_EQ(gespeichert->getNachspeise(), 4.5);

    // Values not 0 are taken as they are, without checks.
    auto roh = std::make_unique<TAusdehnungDruecke>(tools, HEIZUNGSANLAGE, 2.0, 0.5, 2.5, 4.0, 3.5, 5.0, true,
                                                    true, true, true, true, false, 0.0);
    EXPECT_DOUBLE_EQ(roh->getMindestbetrieb(), 2.5);
    EXPECT_DOUBLE_EQ(roh->getAnsprech(), 4.0);
    EXPECT_DOUBLE_EQ(roh->getAnlagenend(), 3.5);
    EXPECT_DOUBLE_EQ(roh->getNachspeise(), 5.0);
    EXPECT_TRUE(roh->isManualAnsprech());
}

// The template's plant is built before its manager is known to the services: its minimum pressure must
// still lie above the vapour pressure at its safety temperature.
TEST_F(Druecke, ANewPlantAboveBoilingGetsItsMinimumPressureWithTheVapourPressure) {
    TAnlagenVorlage heiss;
    heiss.vorlauf = 90.0;
    heiss.regler = 95.0;
    heiss.stb = 110.0;
    const double pd = TAusdehnungDruecke::verdampfungsdruck(110.0, 0.0);
    ASSERT_GT(pd, 0.4);
    const TAusdehnungBerechnung* neu = anlage(heiss);
    EXPECT_NEAR(neu->getDruecke()->verdampfungsdruck(), std::trunc(pd * 100.0) / 100.0, 1e-9);
    EXPECT_NEAR(neu->getDruecke()->getMindestbetrieb(), 1.0 + std::trunc(pd * 100.0) / 100.0 + 0.2, 1e-9);
    EXPECT_FALSE(neu->getDruecke()->isManualMindestbetrieb());

    // A stored plant keeps the minimum pressure it was saved with, whatever its temperatures.
    heiss.mindestbetrieb = 1.2;
    heiss.ansprech = 2.5;
    const TAusdehnungBerechnung* geladen = installiere(heiss.xml(), false);
    EXPECT_DOUBLE_EQ(geladen->getDruecke()->getMindestbetrieb(), 1.2);
}

} // namespace

namespace {

TEST_F(Druecke, DiagramStacksTheFourBars) {
    auto* d = anlage()->getDruecke(); // pst 1.0, p0 1.2, pe 2.0, psv 2.5
    QImage bild(300, 405, QImage::Format_ARGB32);
    QPainter p(&bild);
    QRect r(0, 0, 300, 405);
    d->drawImage(p, 8, QStringLiteral("DejaVu Sans"), r);
    p.end();
    // Three steps of (405 - 10) / 3 = 131 px per bar from y = 400: pst red, p0 blue, pe green, psv red.
    EXPECT_EQ(bild.pixelColor(177, 399), QColor(200, 3, 0));
    EXPECT_EQ(bild.pixelColor(177, 400 - 131 - 10), QColor(17, 91, 176));
    EXPECT_EQ(bild.pixelColor(177, 400 - 157 - 50), QColor(136, 186, 20));
    EXPECT_EQ(bild.pixelColor(177, 400 - 262 - 30), QColor(200, 3, 0));
}

} // namespace
