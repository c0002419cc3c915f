/*
 * Builds the input page for the temperatures of the heating installation and keeps it in step with
 * a TAusdehnungTemperaturen reached through heizungsanlage(). The constructor creates the widgets,
 * bindeEingaben ties rows, combo and radio buttons to the model's setters, and zeige writes the
 * values that are shown but not typed. arrBerechnungsarten is the state they share: uebersetze
 * fills it and the combo in the same order, and a combo index is turned into a calculation basis
 * through it, so the two must match entry by entry. setExpertenmodus decides which rows show and
 * lets stapleZeilen close the gaps.
 */
#include "heating_pages/wndQuiranHeizungsanlageTemperaturen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranEinheiten.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

const t_LocalizedString TEXT_AUSDEHNUNG{1412, QStringLiteral("Ausdehnung")};
const t_LocalizedString TEXT_AUSLEGEN_NACH{275, QStringLiteral("Auslegen nach:")};
const t_LocalizedString TEXT_MEMBRANSCHUTZ{915, QStringLiteral("Schutz der Membrane")};

} // namespace

TfrmHeizungsanlageTemperaturen::TfrmHeizungsanlageTemperaturen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, [] {
          // The model is handed over as a lookup, not as a pointer. Without an installation it
          // yields null, so code that uses modell() has to check it first.
          const TAusdehnungBerechnung* h = heizungsanlage();
          return h ? h->getTemperaturen() : nullptr;
      }) {
    // The height is at least 443, because the lowest panel, pnlMembranschutz, reaches down to 361
    // + 68 = 429.
    resize(443, qMax(height(), 443));
    showStandardImg = false;

    pnlBerechnungsart = neuesPanel(this, "pnlBerechnungsart", QRect(10, 11, 400, 50));
    pnlBerMM = neuesPanel(pnlBerechnungsart, "pnlBerMM", QRect(10, 14, 380, 28));
    cboBerechnungsart = new QComboBox(pnlBerMM);
    cboBerechnungsart->setObjectName(QStringLiteral("cboBerechnungsart"));
    cboBerechnungsart->setGeometry(0, 3, 250, 22);
    // The label lies on the same spot as the combo. setExpertenmodus shows exactly one of them:
    // the combo for choosing, the label for reading only.
    lblBerechnungsartAnz = neuesLabel(pnlBerMM, "lblBerechnungsartAnz", 2, 3, 370, 22);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 90, 400, 163));
    // The y values passed below, 9 to 114 in steps of 35, are starting positions only;
    // stapleZeilen moves the visible rows again.
    const auto zeile = [this](const TEingabeZeilenNamen& namen, int y) {
        return neueEingabeZeile(pnlTemperaturen, namen, QRect(0, y, 400, ZEILE_HOEHE), etFloat, 0);
    };
    vorlauf = zeile({"pnlVorlauf", "lblTempeVorlauf", "lblTv", "edtTempeVorlauf", "lblTempeEinhVorlauf"}, 9);
    ruecklauf = zeile(
        {"pnlRuecklauf", "lblTempeRuecklauf", "lblTr", "edtTempeRuecklauf", "lblTempeEinhRuecklauf"}, 44);
    regler = zeile({"pnlSollwert", "lblTempeRegler", "lblTMax", "edtTempeRegler", "lblTempeEinhRegler"}, 79);
    waechter = zeile({"pnlWaechter", "lblTempeSTB", "lblTStb", "edtTempeSTB", "lblTempeEinhSTB"}, 114);
    // The public pointers repeat what the row structs hold. The structs stay as members because
    // uebersetze and bindeEingaben need the whole row, not just its panel and edit.
    pnlVorlauf = vorlauf.panel;
    edtTempeVorlauf = vorlauf.edt;
    pnlRuecklauf = ruecklauf.panel;
    edtTempeRuecklauf = ruecklauf.edt;
    pnlSollwert = regler.panel;
    edtTempeRegler = regler.edt;
    pnlWaechter = waechter.panel;
    edtTempeSTB = waechter.edt;

    pnlFrostschutz = neuesPanel(this, "pnlFrostschutz", QRect(10, 261, 400, 41));
    // The third name, which belongs to the symbol label in the temperature rows, is null for this
    // row, and uebersetze accordingly sets no symbol text for it.
    frostschutz = neueEingabeZeile(
        pnlFrostschutz,
        {"pnlFrostschutzZeile", "lblTempeFrost", nullptr, "edtTempeFrostschutz", "lblTempeEinhFrostschutz"},
        QRect(0, 8, 400, ZEILE_HOEHE), etFloat, 0);
    edtTempeFrostschutz = frostschutz.edt;

    pnlAusdehnung = neuesPanel(this, "pnlAusdehnung", QRect(10, 311, 400, 36));
    hintergrundBild(pnlAusdehnung, QStringLiteral("ergebnisStreifen.jpg"));
    const TWertZeile ausdehnung =
        neueWertZeile(pnlAusdehnung,
                      {"pnlAusdehnungZeile", "lblTempeAusdehnung", "lblEinhAusdehnung",
                       "lblTempeAusdehnungVal", "lblTempeEinhAusdehnung"},
                      QRect(0, 5, 400, ZEILE_HOEHE));
    lblTempeAusdehnung = ausdehnung.caption;
    lblEinhAusdehnung = ausdehnung.symbol;
    lblTempeAusdehnungVal = ausdehnung.wert;
    lblTempeEinhAusdehnung = ausdehnung.einheit;

    pnlMembranschutz = neuesPanel(this, "pnlMembranschutz", QRect(10, 361, 400, 68));
    rboMembrVorschaltgefaess = new QRadioButton(pnlMembranschutz);
    rboMembrVorschaltgefaess->setObjectName(QStringLiteral("rboMembrVorschaltgefaess"));
    rboMembrVorschaltgefaess->setGeometry(15, 14, 370, 20);
    rboMembrAnderes = new QRadioButton(pnlMembranschutz);
    rboMembrAnderes->setObjectName(QStringLiteral("rboMembrAnderes"));
    rboMembrAnderes->setGeometry(15, 38, 370, 20);

    gruppe(pnlBerechnungsart, TEXT_AUSLEGEN_NACH);
    gruppe(pnlMembranschutz, TEXT_MEMBRANSCHUTZ);
    einheitNeben(ausdehnung);
    richteEin({966, QStringLiteral("Temperaturen")}, {pnlTemperaturen, pnlFrostschutz, pnlAusdehnung});
}

// klemmeIndex gives a negative result only for an empty list, so the fallback is taken there
// alone. With three entries, index -1 reads entry 0 and index 7 reads entry 2.
t_enumBerechnungsart
TfrmHeizungsanlageTemperaturen::getBerechnungsartForItemIndex(const t_arrBerechnungsarten& arten, int index) {
    const int i = klemmeIndex(index, int(arten.size()));
    return i < 0 ? EN12828 : arten.at(i).berechnungsart;
}

void TfrmHeizungsanlageTemperaturen::bindeEingaben() {
    using T = TAusdehnungTemperaturen;
    namespace X = XmlTemperaturen;
    const T::Eingabewerte& werte = T::eingabewerte();
    // Every change calls its setter, also a value typed as it stands: the setters couple the temperatures.
    // Flow, return and setpoint take the user's permission and follow the expert mode.
    bindeZeile(vorlauf, werte.feld(X::vorlauf), &T::setVorlauf, TUebernahme::Immer, hilfe);
    bindeZeile(ruecklauf, werte.feld(X::ruecklauf), &T::setRuecklauf, TUebernahme::Immer, hilfe);
    bindeZeile(regler, werte.feld(X::regler), &T::setRegler, TUebernahme::Immer, hilfe);
    // Limiter and antifreeze pass no setter of their own; the field description from eingabewerte
    // is all that the binding gets for them.
    bindeZeile(waechter, werte.feld(X::stb), TUebernahme::Immer, hilfe);
    bindeZeile(frostschutz, werte.feld(X::frostschutz), TUebernahme::Immer, hilfe);
    // Both directions go through arrBerechnungsarten: the first function turns the model's basis
    // into an index, the second an index into a basis. They read the member at call time, so a
    // list replaced by uebersetze takes effect without binding again.
    bindeAuswahl(
        cboBerechnungsart,
        [this](const T& t) {
            return klemmeIndex(t.getItemIndexForBerechnungsart(arrBerechnungsarten),
                               int(arrBerechnungsarten.size()));
        },
        [this](T& t, int index) {
            return t.setBerechnungsart(getBerechnungsartForItemIndex(arrBerechnungsarten, index));
        });
    // The choice of the protection is stored and answers nothing worth showing.
    const auto schutz = [](T& t, t_enumMembranschutz wert) { t.setMembranschutzGewaehlt(wert); };
    // Both buttons share getter and setter and differ only in the enum value each one stands for.
    bindeWahl(rboMembrVorschaltgefaess, &T::getMembranschutzGewaehlt, schutz, VORSCHALTGEFAESS);
    bindeWahl(rboMembrAnderes, &T::getMembranschutzGewaehlt, schutz, ANDERE_MASSNAHMEN);
    hilfe->setze({pnlBerechnungsart, pnlBerMM, cboBerechnungsart},
                 {TEXT_AUSLEGEN_NACH, {1786, QStringLiteral("Hilfetext zu Auslegung nach:")}, {}});
    hilfe->setze({lblTempeAusdehnung, lblEinhAusdehnung, lblTempeAusdehnungVal, lblTempeEinhAusdehnung},
                 {TEXT_AUSDEHNUNG, {1789, QStringLiteral("Hilfetext Ausdehnung")}, {}});
    hilfe->setze({rboMembrVorschaltgefaess, rboMembrAnderes},
                 {TEXT_MEMBRANSCHUTZ, {1902, QStringLiteral("Hilfetext Membranschutz")}, {}});
}

void TfrmHeizungsanlageTemperaturen::zeige(const TAusdehnungTemperaturen& t) {
    // The label's text comes from the combo's current index and not from t, so it is right only
    // once the combo shows the model's basis. An empty list gives a negative index and an empty
    // text.
    const int index = klemmeIndex(cboBerechnungsart->currentIndex(), int(arrBerechnungsarten.size()));
    lblBerechnungsartAnz->setText(index < 0 ? QString()
                                            : getLocalizedTextRec(arrBerechnungsarten.at(index).translation));
    lblTempeAusdehnungVal->setText(zahlAnzeige(t.ausdehnung(), 1));
    // Decided anew on each display, since a changed input can make the protection necessary or
    // superfluous.
    pnlMembranschutz->setVisible(isExpertenmodus() && t.isMembranschutzNotwendig());
    setColorForManualEditField(edtTempeSTB, t.isManualSTB());
}

void TfrmHeizungsanlageTemperaturen::uebersetze() {
    // This has to come before the combo is refilled from the list below. Without a model the
    // previous list stays and is merely translated again.
    if (const TAusdehnungTemperaturen* t = modell())
        arrBerechnungsarten = t->getArrBerechnungsarten();
    vorlauf.symbol->setText(getLocalizedText(847, QStringLiteral("tv")));
    ruecklauf.symbol->setText(getLocalizedText(844, QStringLiteral("tr")));
    regler.symbol->setText(getLocalizedText(2852, QStringLiteral("tmax")));
    waechter.symbol->setText(getLocalizedText(2883, QStringLiteral("tSTB")));
    lblTempeAusdehnung->setText(getLocalizedTextRec(TEXT_AUSDEHNUNG));
    lblEinhAusdehnung->setText(getLocalizedText(785, QStringLiteral("n")) + QLatin1Char(':'));
    lblTempeEinhAusdehnung->setText(getLocalizedTextRec(EINHEIT_PROZENT));
    rboMembrVorschaltgefaess->setText(getLocalizedText(967, QStringLiteral("Vorschaltgefäß")));
    rboMembrAnderes->setText(getLocalizedText(916, QStringLiteral("Schutz durch andere Maßnahmen")));
    // Refilled without a change handler: the list is the region's, the index the one shown before.
    const QSignalBlocker sperre(cboBerechnungsart);
    // Read before clear(), which resets the current index to -1.
    const int index = cboBerechnungsart->currentIndex();
    cboBerechnungsart->clear();
    for (const t_berechnungsartElement& e : arrBerechnungsarten)
        cboBerechnungsart->addItem(getLocalizedTextRec(e.translation));
    // If entry 3 was chosen and the new list has two entries, entry 1 is selected. On the first
    // fill the index -1 becomes 0; an empty list leaves nothing selected.
    cboBerechnungsart->setCurrentIndex(klemmeIndex(index, cboBerechnungsart->count()));
}

// Passes the mode to the base class and the model and then takes each row's visibility from the
// model. Without a model the page keeps the visibilities it had.
void TfrmHeizungsanlageTemperaturen::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    TAusdehnungTemperaturen* t = modell();
    if (!t)
        return;
    t->setExpertenmodus(aktiv);
    // Asked back from the model instead of reusing aktiv, so that combo and label follow the mode
    // the model really holds.
    const bool experte = t->getExpertenmodus();
    cboBerechnungsart->setVisible(experte);
    lblBerechnungsartAnz->setVisible(!experte);
    pnlVorlauf->setVisible(t->isVorlaufVisible());
    pnlRuecklauf->setVisible(t->isRuecklaufVisible());
    pnlSollwert->setVisible(t->isReglerVisible());
    pnlWaechter->setVisible(t->isSTBVisible());
    pnlFrostschutz->setVisible(t->isFrostschutzVisible());
    pnlMembranschutz->setVisible(t->isMembranschutzVisible());
    // Must come last, because the stacking depends on which panels were hidden just above.
    stapleZeilen();
}

// Places the visible rows without gaps inside pnlTemperaturen, then the panels below it.
// isHidden() is asked rather than isVisible(), which would be false for every row while the page
// itself is not on screen.
void TfrmHeizungsanlageTemperaturen::stapleZeilen() {
    int y = 8;
    for (QWidget* zeile : {pnlVorlauf, pnlRuecklauf, pnlSollwert, pnlWaechter})
        if (!zeile->isHidden()) {
            zeile->move(zeile->x(), y);
            y += zeile->height() + 10;
        }
    // With pnlBerechnungsart at y 11 and 50 high, the next panel starts at 71.
    int Y = pnlBerechnungsart->y() + pnlBerechnungsart->height() + 10;
    // y still at its start value means that no row is visible, so the empty frame is hidden and
    // takes no space. Otherwise y is also the frame's height: one row of height h gives 8 + h +
    // 10.
    if (y == 8) {
        pnlTemperaturen->hide();
    } else {
        pnlTemperaturen->setGeometry(pnlTemperaturen->x(), Y, pnlTemperaturen->width(), y);
        pnlTemperaturen->show();
        Y += pnlTemperaturen->height() + 10;
    }
    if (!pnlFrostschutz->isHidden()) {
        pnlFrostschutz->move(pnlFrostschutz->x(), Y);
        Y += pnlFrostschutz->height() + 10;
    }
    pnlAusdehnung->move(pnlAusdehnung->x(), Y);
}
