/*
 * Tests the requirements page of the heating plant and its related parts, from the controls it
 * shows to the values it writes and the help it gives. A test builds the page for one part, clicks
 * or types in it and reads the result back from that part's requirements; a part other than the
 * heating plant must be set up before its page. The list of setter calls keeps growing through a
 * test and is cleared where only later calls matter. Handlers for the dialogs are registered
 * before the page opens them, and OK in the desludging dialog replaces the requirements object, so
 * it has to be fetched again.
 */
#include "SeitenTestSupport.h"
#include "common/DatenbankRahmen.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using AnforderungenSeite = SeitenTest;

// The controls whose visibility is compared. Each case names those it expects to see, and the rest
// of this list has to be hidden, so a control whose visibility is to be tested must stand here
// too.
const QStringList TEILE = {QStringLiteral("pnlFunktion"),    QStringLiteral("chkAnfAutoBetrieb"),
                           QStringLiteral("pnlEntgDetails"), QStringLiteral("chkAnfTrinkwasser"),
                           QStringLiteral("pnlEnthaertung"), QStringLiteral("pnlEntschlammung"),
                           QStringLiteral("pnlGroesse"),     QStringLiteral("pnlVv")};

// Expert mode adds controls, but not the same ones for each part: the heating plant gains the
// degassing details, the cold water network does not, and the water reserve appears only for the
// geothermal source. Without a manager the page shows none of the listed controls, even in expert
// mode.
TEST_F(AnforderungenSeite, TheControlsFollowThePartItsManagerAndTheExpertMode) {
    const QList<TSichtbarkeit> faelle = {
        {HEIZUNGSANLAGE, Manager::Heizung, false, {"pnlFunktion", "chkAnfAutoBetrieb", "pnlEnthaertung"}},
        {HEIZUNGSANLAGE,
         Manager::Heizung,
         true,
         {"pnlFunktion", "chkAnfAutoBetrieb", "pnlEntgDetails", "chkAnfTrinkwasser", "pnlEnthaertung",
          "pnlEntschlammung", "pnlGroesse"}},
        {SCHNELLAUSLEGUNG, Manager::Partner, false, {"pnlFunktion", "chkAnfAutoBetrieb", "pnlEnthaertung"}},
        {KALTWASSERNETZ,
         Manager::Partner,
         true,
         {"pnlFunktion", "chkAnfAutoBetrieb", "chkAnfTrinkwasser", "pnlEntschlammung", "pnlGroesse"}},
        {ERDWAERMEQUELLE, Manager::Partner, false, {"pnlFunktion"}},
        {ERDWAERMEQUELLE, Manager::Partner, true, {"pnlFunktion", "pnlEntschlammung", "pnlGroesse", "pnlVv"}},
        {KALTWASSERNETZ, Manager::Keiner, true, {}},
        {SCHNELLAUSLEGUNG, Manager::Keiner, false, {}},
    };
    pruefeSichtbarkeit<TfrmHeizungsanlageAnforderungen>(
        faelle, TEILE, [this](TfrmHeizungsanlageAnforderungen* s, const TSichtbarkeit& f) {
            if (f.manager == Manager::Keiner) {
                // Without a manager there are no requirements to write to, so the click has to end
                // without a setter call.
                klicke(s->chkAnfTrinkwasser);
                EXPECT_TRUE(setter.isEmpty());
            }
        });
}

TEST_F(AnforderungenSeite, TheFirstShowAppliesTheFirstOpeningDefaultsOnce) {
    TAusdehnungAnforderungen* a = tools->getHeizungsanlage()->getAnforderungen();
    // Both conditions are needed for the test to mean something: the defaults must still be
    // pending, and automatic operation must be off, or its later being on would prove nothing.
    ASSERT_TRUE(a->getAnforderungenDasErsteMalGeoeffnet());
    ASSERT_FALSE(a->getAutoBetriebNachspeisungStoermeldung());
    auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
    EXPECT_TRUE(a->getAutoBetriebNachspeisungStoermeldung());
    EXPECT_TRUE(s->chkAnfAutoBetrieb->isChecked());
    EXPECT_TRUE(s->chkAnfEntgasung->isChecked());
    s->imgExpertModeClick(true);
    // This click switches drinking water off. Hiding and showing the page again must leave that
    // choice alone; running the opening defaults at each show would overwrite what the user has
    // set.
    klicke(s->chkAnfTrinkwasser);
    s->hide();
    s->show();
    EXPECT_FALSE(a->getTrinkwassernetz());
    EXPECT_FALSE(s->chkAnfTrinkwasser->isChecked());
}

TEST_F(AnforderungenSeite, SwitchingOffAutomaticOperationAsksOnceAndRepeatsWithPermissionOnYes) {
    auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    TAusdehnungAnforderungen* a = tools->getHeizungsanlage()->getAnforderungen();
    ASSERT_EQ(a->getEntgasungGewaehlt(), 0);

    // With No, the setter is called once and changes nothing. The check box has already flipped
    // through the click, so the page has to set it back to match the requirements.
    umgebung.dialoge->antworten({mrNo});
    klicke(s->chkAnfAutoBetrieb);
    EXPECT_EQ(setter, QStringList{QStringLiteral("chkAnfAutoBetrieb")});
    EXPECT_TRUE(a->getAutoBetriebNachspeisungStoermeldung());
    EXPECT_TRUE(s->chkAnfAutoBetrieb->isChecked());

    // Drops the entry of the refused attempt, so the list compared below holds the second click
    // alone.
    setter.clear();
    umgebung.dialoge->antworten({mrYes});
    klicke(s->chkAnfAutoBetrieb);
    // The plain entry is the attempt that leads to the question. The one with the exclamation mark
    // is the same setter called again with permission, after Yes.
    EXPECT_EQ(setter,
              (QStringList{QStringLiteral("chkAnfAutoBetrieb"), QStringLiteral("chkAnfAutoBetrieb!")}));
    EXPECT_FALSE(a->getAutoBetriebNachspeisungStoermeldung());
    // Switching off automatic operation also moves the degassing choice from 0 to 2, and the
    // page's text has to follow although nobody opened the degassing dialog.
    EXPECT_EQ(a->getEntgasungGewaehlt(), 2);
    EXPECT_EQ(s->lblEntgDetails->text(),
              TfrmHeizungsanlageAnforderungen::getEntgasungText(2, HEIZUNGSANLAGE));
    // One question for each of the two clicks: the repeated call with permission must not ask
    // again.
    EXPECT_EQ(umgebung.dialoge->aufrufe.size(), 2);
}

TEST_F(AnforderungenSeite, WithoutSofteningTheHardnessIsShownButCannotBeTyped) {
    auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
    TAusdehnungAnforderungen* a = tools->getHeizungsanlage()->getAnforderungen();
    // Set in the requirements and not through the page, so the page has to be refreshed before the
    // hardness can be typed.
    a->setEnthaertung(true);
    s->aktualisiere();
    tippe(s->edtAnfWasserhaerte, QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(a->getWasserhaerte(false), 15.0);
    klicke(s->chkAnfEnthaertung);
    EXPECT_FALSE(a->getEnthaertung());
    EXPECT_FALSE(s->edtAnfWasserhaerte->isEnabled());
    // The field does not keep the 15 typed before: with softening off it shows 12.0 and is locked.
    EXPECT_EQ(s->edtAnfWasserhaerte->text(), QStringLiteral("12.0"));
}

TEST_F(AnforderungenSeite, DesludgingOkReplacesTheRequirementsAndCancelKeepsThem) {
    auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    TAusdehnungAnforderungen* alt = tools->getHeizungsanlage()->getAnforderungen();
    ASSERT_FALSE(alt->getEntschlammung());

    beimDialog([](QWidget* d) {
        // The cast is not checked at run time, so the handler must be written for the very dialog
        // that the following call opens.
        auto* e = static_cast<TfrmHeizungsanlageAnfEntschlammung*>(d);
        klicke(e->chkSchutzAnlage);
        e->btnAbbrechenClick();
    });
    s->oeffneEntschlammung();
    // Cancel leaves the same object in place, and unchanged: the click in the dialog did not reach
    // the requirements.
    EXPECT_EQ(tools->getHeizungsanlage()->getAnforderungen(), alt);
    EXPECT_FALSE(alt->getEntschlammung());

    beimDialog([](QWidget* d) {
        auto* e = static_cast<TfrmHeizungsanlageAnfEntschlammung*>(d);
        klicke(e->chkSchutzAnlage);
        klicke(e->rboWahlGefaess);
        e->btnOKClick();
    });
    s->oeffneEntschlammung();
    // Fetched anew, because OK has put another object in place of the old one. From here on the
    // old pointer serves only for the comparison of addresses and must not be followed.
    const TAusdehnungAnforderungen* neu = tools->getHeizungsanlage()->getAnforderungen();
    EXPECT_NE(neu, alt);
    EXPECT_TRUE(neu->getEntschlSchutzAnlage());
    // The value 1 belongs to the vessel choice clicked in the dialog.
    EXPECT_EQ(neu->getEntschlSchutzDurchGewaehlt(), 1);
    // Expert mode was switched on at the page, not in the dialog. The new object has to carry it
    // over, or confirming the dialog would throw the user out of that mode.
    EXPECT_TRUE(neu->getExpertenmodus());
    EXPECT_TRUE(s->chkAnfEntschlammung->isChecked());
    EXPECT_EQ(s->lblAnfEntschlDetails->text(), neu->getTextFuerEntschlammung());
}

// Uses the degassing dialog by itself, without a page and without running it modally, so that it
// can be looked at between two presses of OK.
TEST_F(AnforderungenSeite, ADialogWithoutAChoiceCannotBeConfirmed) {
    TAusdehnungAnforderungen* a = tools->getHeizungsanlage()->getAnforderungen();
    TfrmHeizungsanlageAnfEntgasung d(nullptr);
    d.zeige(*a);
    // The value -1 means that no variant is selected. The test depends on this start, since
    // otherwise the first OK would simply close the dialog.
    ASSERT_EQ(d.gewaehlt(), -1);
    d.show();
    d.btnOKClick();
    // The refused OK shows its message and leaves the dialog open, so the user can choose and
    // confirm again, as happens next.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Bitte wählen Sie eine der Möglichkeiten.")});
    d.rboAnfEntgZentralStatisch->setChecked(true);
    d.btnOKClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), mrOk);
}

TEST_F(AnforderungenSeite, TheDegassingVariantChosenInTheDialogIsTheRequirements) {
    auto s = seite<TfrmHeizungsanlageAnforderungen>(HEIZUNGSANLAGE, true);
    s->imgExpertModeClick(true);
    beimDialog([](QWidget* d) {
        auto* e = static_cast<TfrmHeizungsanlageAnfEntgasung*>(d);
        e->rboAnfEntgStatisch->setChecked(true);
        e->btnOKClick();
    });
    s->oeffneEntgasung();
    // The static variant is stored as 2, the same value that switching off automatic operation
    // sets.
    EXPECT_EQ(tools->getHeizungsanlage()->getAnforderungen()->getEntgasungGewaehlt(), 2);
    EXPECT_EQ(s->lblEntgDetails->text(),
              TfrmHeizungsanlageAnforderungen::getEntgasungText(2, HEIZUNGSANLAGE));
    // A number without a variant gives an empty text and no error.
    EXPECT_TRUE(TfrmHeizungsanlageAnforderungen::getEntgasungText(3, HEIZUNGSANLAGE).isEmpty());
}

TEST_F(AnforderungenSeite, TheGeothermalWaterReserveIsComparedWithinItsDecimal) {
    // The part has to exist before the page is built for it, and the returned pointer lets the
    // test read what the page has written.
    TFremderTeil* teil = fremderTeil(ERDWAERMEQUELLE);
    auto s = seite<TfrmHeizungsanlageAnforderungen>(ERDWAERMEQUELLE, true);
    s->imgExpertModeClick(true);
    // At the one decimal the field works with, 0.54 is 0.5 and counts as no change, so no setter
    // runs. The 3 typed next does differ and is stored.
    tippe(s->edtVolumenvorlageVal, QStringLiteral("0.54"));
    EXPECT_TRUE(setter.isEmpty());
    tippe(s->edtVolumenvorlageVal, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(teil->getWasservorlage(), 3.0);
    EXPECT_TRUE(teil->isWasservorlageBekannt());
    // Typing a value marks the reserve as known in the part, yet the box for it stays hidden on
    // this page.
    EXPECT_FALSE(s->chkVolumenvorlageBekannt->isVisibleTo(s.get()));
}

// The page with the texts of the product database.
class AnforderungenHilfe : public SeitenTest {
protected:
    // As a member, it is there before SetUp builds anything and goes only after TearDown, so the
    // pages can read their texts during the whole test.
    TDatenbankRahmen rahmen;
};

// Degassing and desludging help name what the part's circuit holds and what they protect: heating water
// and heat generators only where there are such.
TEST_F(AnforderungenHilfe, TheDegassingAndDesludgingHelpSpeaksOfThePartsOwnPlant) {
    const struct {
        t_enumProgrammteil teil;
        const char* wasser;
        const char* erzeuger; // what desludging protects besides the system
    } faelle[] = {
        {HEIZUNGSANLAGE, "aus dem Heizungswasser", "der Wärmeerzeuger"},
        {SCHNELLAUSLEGUNG, "aus dem Heizungswasser", "der Wärmeerzeuger"},
        {KALTWASSERNETZ, "aus dem Wasser des Kalt-/Kühlwassernetzes", "der Kältemaschinen"},
        {ERDWAERMEQUELLE, "aus der Sole des Erdwärmekreises", "der Wärmepumpen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.teil));
        // The heating plant already has its manager; the other parts have to be put in place
        // before their page is built.
        if (f.teil != HEIZUNGSANLAGE)
            fremderTeil(f.teil);
        auto s = seite<TfrmHeizungsanlageAnforderungen>(f.teil, true);
        s->imgExpertModeClick(true);
        zeige(s->chkAnfEntgasung);
        // Each request replaces the help shown before, so the degassing text is kept before the
        // desludging text is called up.
        const QString entgasung = hilfe.getAngezeigterText();
        EXPECT_TRUE(entgasung.contains(QString::fromUtf8(f.wasser))) << entgasung.toStdString();
        zeige(s->chkAnfEntschlammung);
        const QString entschlammung = hilfe.getAngezeigterText();
        EXPECT_TRUE(entschlammung.contains(QString::fromUtf8(f.wasser))) << entschlammung.toStdString();
        EXPECT_TRUE(entschlammung.contains(QString::fromUtf8(f.erzeuger))) << entschlammung.toStdString();
        // Finding the right words is not enough for these two parts, since a text could name both
        // plants. The heating words must be missing from both help texts as well.
        if (f.teil == KALTWASSERNETZ || f.teil == ERDWAERMEQUELLE) {
            for (const QString& text : {entgasung, entschlammung}) {
                EXPECT_FALSE(text.contains(QStringLiteral("Heizungswasser"))) << text.toStdString();
                EXPECT_FALSE(text.contains(QStringLiteral("Wärmeerzeuger"))) << text.toStdString();
            }
        }
        // Takes the part out of the tools again, so it is not left there during the cases that
        // follow.
        if (f.teil != HEIZUNGSANLAGE)
            *tools->managerFeld(f.teil) = nullptr;
    }
}

// The desludging dialog's caption of the generators' protection, the chosen protection the page shows after
// it and the degassing dialog's variant at each generator name the part's own generators, in every
// language.
TEST_F(AnforderungenHilfe, TheDesludgingAndDegassingChoicesNameThePartsOwnGenerators) {
    const struct {
        t_enumProgrammteil teil;
        // Partly word stems, such as "tepeln", so that the comparison also holds for inflected
        // forms. Language 1 reads entry 0, language 3 entry 2.
        const char* erzeuger[3]; // German, English, Czech
    } faelle[] = {
        {HEIZUNGSANLAGE, {"Wärmeerzeuger", "heat generator", "zdroj"}},
        {SCHNELLAUSLEGUNG, {"Wärmeerzeuger", "heat generator", "zdroj"}},
        {KALTWASSERNETZ, {"Kältemaschine", "chiller", "chladicí"}},
        {ERDWAERMEQUELLE, {"Wärmepumpe", "heat pump", "tepeln"}},
    };
    TQuiranSpracheinstellungen* sp = tools->getSpracheinstellungen();
    // Language and region are noted together because the loop changes both, and both are set back
    // at the end.
    const t_SpracheZuID vorher = sp->getSprache();
    const t_QuiranRegion regionVorher = sp->getRegion();
    for (const auto& f : faelle) {
        if (f.teil != HEIZUNGSANLAGE)
            fremderTeil(f.teil);
        auto s = seite<TfrmHeizungsanlageAnforderungen>(f.teil, true);
        s->imgExpertModeClick(true);
        for (int sprache = 1; sprache <= 3; ++sprache) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(f.teil)).arg(sprache).toStdString());
            sp->aendereRegionUndSprache(
                TQuiranSpracheinstellungen::sucheRegion(sprache == 3 ? CZECHIA : GERMANY),
                quiranSprachen().at(sprache));
            // The page was built in an earlier language and has to be translated in place. The
            // dialogs are opened only after this.
            s->initTranslation();
            const QString erzeuger = QString::fromUtf8(f.erzeuger[sprache - 1]);
            // Filled in a fixed order: the caption at 0, the page's text at 1, then the dialog's
            // three variants from 2 to 4. The checks below pick their texts by these positions.
            QStringList texte;
            // Both protections by a dirt separator; each choice anew, so that the page shows its text.
            beimDialog([&texte](QWidget* d) {
                auto* e = static_cast<TfrmHeizungsanlageAnfEntschlammung*>(d);
                texte << e->chkSchutzErzeuger->text();
                // A click toggles the box. From the second language on, the protection is still
                // set from the OK before, and an unconditional click would switch it off.
                if (!e->chkSchutzAnlage->isChecked())
                    klicke(e->chkSchutzAnlage);
                if (!e->chkSchutzErzeuger->isChecked())
                    klicke(e->chkSchutzErzeuger);
                klicke(e->rboWahlAbscheider);
                e->btnOKClick();
            });
            s->oeffneEntschlammung();
            texte << s->lblAnfEntschlDetails->text();
            beimDialog([&texte](QWidget* d) {
                auto* e = static_cast<TfrmHeizungsanlageAnfEntgasung*>(d);
                for (const QLabel* l : e->findChildren<QLabel*>(QStringLiteral("lblVariante")))
                    texte << l->text();
                // The labels are only read here, so the dialog is cancelled and the degassing
                // choice stays as it was.
                e->btnAbbrechenClick();
            });
            s->oeffneEntgasung();
            // Has to stop the test if the count is wrong, since the texts are read by index next,
            // up to position 4.
            ASSERT_EQ(texte.size(), 5);
            // The caption, the protection chosen and the variant at each generator.
            for (const QString& t : {texte[0], texte[1], texte[4]}) {
                // The texts at 2 and 3 are left out, because only the last variant speaks of the
                // generator.
                EXPECT_TRUE(t.contains(erzeuger, Qt::CaseInsensitive)) << t.toStdString();
                if (f.teil == KALTWASSERNETZ || f.teil == ERDWAERMEQUELLE) {
                    // Asked only of the cold water network and the geothermal source; for the
                    // other two parts these words are the right ones. All three languages are
                    // tried each time, so a caption left untranslated is found too.
                    for (const char* fremd : {"Wärmeerzeuger", "heat generator", "zdroj"})
                        EXPECT_FALSE(t.contains(QString::fromUtf8(fremd), Qt::CaseInsensitive))
                            << t.toStdString();
                }
            }
        }
        if (f.teil != HEIZUNGSANLAGE)
            *tools->managerFeld(f.teil) = nullptr;
    }
    sp->aendereRegionUndSprache(regionVorher, vorher);
}

} // namespace
