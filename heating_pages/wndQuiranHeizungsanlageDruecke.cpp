/*
 * Lays out one row for each of seven pressures of a part and keeps the rows in step with the
 * part's TAusdehnungDruecke. Six rows are bound to the model for input; the evaporation pressure
 * is only displayed. The constructor builds rows and sketch once, and setExpertenmodus asks the
 * model which rows apply, closes the gaps and then places the sketch. That order matters, because
 * the sketch's place and size are worked out from where the visible rows end. While the part has
 * no pressures the rows are hidden and the model is left alone.
 */
#include "heating_pages/wndQuiranHeizungsanlageDruecke.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungDruecke.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>
#include <QPainter>

namespace {

// Row nr starts at OBEN + nr * ZEILE, so row 3 lies at 10 + 3 * 35 = 115. The constructor and
// setExpertenmodus both rely on this formula.
constexpr int OBEN = 10;
constexpr int ZEILE = 35;
// The plant sketch and its panel around it (frame line and margins).
constexpr int SCHEMA_BREITE = 380;
constexpr int SCHEMA_HOEHE = 210;
// The picture sits at (1, 2) in its panel, so these extras leave 2 pixels to its right and 3 below
// it.
constexpr int SCHEMA_RAND_X = 3;
constexpr int SCHEMA_RAND_Y = 5;

// The safety valves sit where the part's circuit takes its heat or cold: at the heat generators, the
// chillers, the heat pumps or the system circuit's heat exchanger.
t_LocalizedString ansprechHilfe(t_enumProgrammteil teil) {
    switch (teil) {
    case KALTWASSERNETZ:
        return {11000,
                QStringLiteral("Der Ansprechdruck der Sicherheitsventile an den Kältemaschinen; er wird "
                               "aus dem Mindestbetriebsdruck vorgeschlagen.")};
    case ERDWAERMEQUELLE:
        return {11001, QStringLiteral("Der Ansprechdruck der Sicherheitsventile an den Wärmepumpen; er wird "
                                      "aus dem Mindestbetriebsdruck vorgeschlagen.")};
    case SYSTEMKREIS:
        return {11002, QStringLiteral("Der Ansprechdruck der Sicherheitsventile am Wärmeübertrager des "
                                      "Systemkreises; er wird aus dem Mindestbetriebsdruck vorgeschlagen.")};
    // Parts without a wording of their own keep the help text that the model's description of the
    // input carries.
    default:
        return TAusdehnungDruecke::eingabewerte().wert(XmlDruecke::ansprech).hilfe;
    }
}

} // namespace

// The base receives a lookup instead of a pointer, and the lookup may yield nullptr; aktualisiere
// and setExpertenmodus both handle that case.
TfrmHeizungsanlageDruecke::TfrmHeizungsanlageDruecke(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, [this] { return drueckeDesTeils(programmteil); }) {
    resize(430, qMax(height(), 449));
    showStandardImg = false;

    // The names stand for panel, caption, symbol, edit and unit, in that order; nr is the row
    // counted from 0. Row 6 ends at 10 + 6 * 35 + 35 = 255, just above the sketch's first position
    // at 260.
    const auto zeile = [this](const TEingabeZeilenNamen& namen, int nr) {
        return neueEingabeZeile(this, namen, QRect(10, OBEN + nr * ZEILE, 419, ZEILE), etFloat, 1);
    };
    statisch = zeile({"pnlDruck", "lblDruckStatisch", "lblPst", "edtDruckStatisch", "lblEinhStatisch"}, 0);
    verdampfung =
        zeile({"pnlVerdampfung", "lblVerdampfung", "lblPd", "edtVerdampfungVal", "lblEinhVerdampfung"}, 1);
    zulauf = zeile({"pnlZulaufdruck", "lblDruckZulauf", "lblPz", "edtDruckZulauf", "lblEinhZulauf"}, 2);
    mindestbetrieb = zeile({"pnlMindestbetriebsdruck", "lblDruckMindestbetrieb", "lblP0",
                            "edtDruckMindestbetrieb", "lblEinhMindestbetrieb"},
                           3);
    ansprech =
        zeile({"pnlAnsprechdruck", "lblDruckAnsprech", "lblPsv", "edtDruckAnsprech", "lblEinhAnsprech"}, 4);
    anlagenend = zeile(
        {"pnlAnlagenenddruck", "lblDruckAnlagenend", "lblPe", "edtDruckAnlagenend", "lblEinhAnlagenend"}, 5);
    // This row is created without a symbol name, and uebersetze accordingly sets no symbol for it.
    nachspeise =
        zeile({"pnlNachspeise", "lblDruckNachspeise", nullptr, "edtDruckNachspeise", "lblEinhNachspeise"}, 6);
    pnlDruck = statisch.panel;
    edtDruckStatisch = statisch.edt;
    pnlVerdampfung = verdampfung.panel;
    edtVerdampfungVal = verdampfung.edt;
    // A derived value: zeige fills it and bindeEingaben leaves it out, so the field must not
    // accept typing.
    edtVerdampfungVal->setEnabled(false);
    pnlZulaufdruck = zulauf.panel;
    edtDruckZulauf = zulauf.edt;
    pnlMindestbetriebsdruck = mindestbetrieb.panel;
    edtDruckMindestbetrieb = mindestbetrieb.edt;
    pnlAnsprechdruck = ansprech.panel;
    edtDruckAnsprech = ansprech.edt;
    pnlAnlagenenddruck = anlagenend.panel;
    edtDruckAnlagenend = anlagenend.edt;
    pnlNachspeise = nachspeise.panel;
    edtDruckNachspeise = nachspeise.edt;

    // A starting position only; platziereStrangschema replaces it as soon as the page is resized,
    // shown or switched in mode.
    pnlStrangschema = neuesPanel(this, "pnlStrangschema",
                                 QRect(10, 260, SCHEMA_BREITE + SCHEMA_RAND_X, SCHEMA_HOEHE + SCHEMA_RAND_Y));
    imgStrangschema = new QLabel(pnlStrangschema);
    imgStrangschema->setObjectName(QStringLiteral("imgStrangschema"));
    imgStrangschema->setGeometry(1, 2, SCHEMA_BREITE, SCHEMA_HOEHE);
    imgStrangschema->setScaledContents(true);
    imgStrangschema->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("pages/"), QStringLiteral("strangschema.jpg"))));

    einheitNeben(verdampfung);
    richteEin({365, QStringLiteral("Drücke")}, {pnlStrangschema});
    // The row's contents are hidden instead of its panel, because setExpertenmodus sets the
    // panel's visibility from the model and would bring it back. Qt keeps an explicitly hidden
    // child hidden when its parent is shown.
    if (programmteil == SYSTEMKREIS || programmteil == ERDWAERMEQUELLE)
        for (QWidget* w : {static_cast<QWidget*>(nachspeise.caption), static_cast<QWidget*>(nachspeise.edt),
                           static_cast<QWidget*>(nachspeise.einheit)})
            w->hide();
    pnlStrangschema->setVisible(programmteil == HEIZUNGSANLAGE);
}

void TfrmHeizungsanlageDruecke::bindeEingaben() {
    // The page compares: a value that rounds to the stored one at the edit's decimal calls no setter, so that
    // leaving a field does not turn a derived pressure into a typed one.
    using D = TAusdehnungDruecke;
    namespace X = XmlDruecke;
    const std::pair<const TEingabeZeile&, QLatin1String> zeilen[] = {
        {statisch, X::statisch}, {zulauf, X::zulauf},         {mindestbetrieb, X::mindestbetrieb},
        {ansprech, X::ansprech}, {anlagenend, X::anlagenend}, {nachspeise, X::nachspeise},
    };
    for (const auto& [z, tag] : zeilen) {
        // auto takes a copy, so the part's own help text is set on this page's field description
        // before it is bound.
        auto feld = D::eingabewerte().feld(tag);
        if (tag == X::ansprech)
            feld.wert.hilfe = ansprechHilfe(programmteil);
        bindeZeile(z, feld, TUebernahme::WennGeaendert, hilfe);
    }
}

// Also called by setExpertenmodus when there is no model; the early return below keeps that case
// from reaching the base's refresh.
void TfrmHeizungsanlageDruecke::aktualisiere() {
    if (!modell()) {
        // A part whose manager does not offer its pressures (yet): the page stays empty.
        for (QWidget* zeile : {pnlDruck, pnlVerdampfung, pnlZulaufdruck, pnlMindestbetriebsdruck,
                               pnlAnsprechdruck, pnlAnlagenenddruck, pnlNachspeise})
            zeile->hide();
        return;
    }
    // These two rows have no visibility query in setExpertenmodus, so they must be shown again
    // here once a model exists after the empty state.
    pnlDruck->show();
    pnlAnsprechdruck->show();
    TModellSeite::aktualisiere();
}

// Fills the unbound evaporation field and marks the four pressures that can be either derived or
// typed. Static and supply pressure have no such distinction here.
void TfrmHeizungsanlageDruecke::zeige(const TAusdehnungDruecke& d) {
    edtVerdampfungVal->SetFloat(d.verdampfungsdruck());
    setColorForManualEditField(edtDruckMindestbetrieb, d.isManualMindestbetrieb());
    setColorForManualEditField(edtDruckAnsprech, d.isManualAnsprech());
    setColorForManualEditField(edtDruckAnlagenend, d.isManualAnlagenend());
    setColorForManualEditField(edtDruckNachspeise, d.isManualNachspeise());
}

// Caption and unit are set just for the evaporation row, which has no binding; the other rows with
// a symbol get that symbol alone.
void TfrmHeizungsanlageDruecke::uebersetze() {
    statisch.symbol->setText(getLocalizedText(801, QStringLiteral("pst")));
    verdampfung.caption->setText(getLocalizedText(1636, QStringLiteral("Verdampfungsdruck")));
    verdampfung.symbol->setText(getLocalizedText(792, QStringLiteral("pd")));
    verdampfung.einheit->setText(getLocalizedTextRec(EINHEIT_BAR));
    zulauf.symbol->setText(getLocalizedText(804, QStringLiteral("pz")));
    mindestbetrieb.symbol->setText(getLocalizedText(798, QStringLiteral("po")));
    ansprech.symbol->setText(getLocalizedText(802, QStringLiteral("psv")));
    anlagenend.symbol->setText(getLocalizedText(793, QStringLiteral("pe")));
}

void TfrmHeizungsanlageDruecke::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    TAusdehnungDruecke* d = modell();
    // Without a model aktualisiere hides the rows and returns, so nothing below may run.
    if (!d) {
        aktualisiere();
        return;
    }
    // The model has to know the mode before it is asked which rows are visible.
    d->setExpertenmodus(aktiv);
    pnlVerdampfung->setVisible(d->isVerdampfungVisible());
    pnlZulaufdruck->setVisible(d->isZulaufVisible());
    pnlMindestbetriebsdruck->setVisible(d->isMindestbetriebVisible());
    pnlAnlagenenddruck->setVisible(d->isAnlagenenddruckVisible());
    pnlNachspeise->setVisible(d->isNachspeiseVisible());
    // Static pressure always first; the rows below it close up over the hidden ones.
    int nr = 1;
    // isHidden reads the row's own flag, whereas isVisible would be false for every row while the
    // page itself is not on screen. With evaporation and supply pressure hidden, the minimum
    // operating pressure moves to 10 + 35 = 45 and the response pressure to 80.
    for (QWidget* zeile : {pnlVerdampfung, pnlZulaufdruck, pnlMindestbetriebsdruck, pnlAnsprechdruck,
                           pnlAnlagenenddruck, pnlNachspeise})
        if (!zeile->isHidden())
            zeile->move(zeile->x(), OBEN + ZEILE * nr++);
    platziereStrangschema();
}

void TfrmHeizungsanlageDruecke::platziereStrangschema() {
    // The sketch stands at the foot of what the content area shows. Below the expert mode's rows that room
    // is smaller than the sketch: it then shrinks, keeping its proportions, rather than being cut off.
    int unten = 0;
    // Finds the lower edge of the lowest shown row; with no row shown it stays 0.
    for (QWidget* zeile : {pnlDruck, pnlVerdampfung, pnlZulaufdruck, pnlMindestbetriebsdruck,
                           pnlAnsprechdruck, pnlAnlagenenddruck, pnlNachspeise})
        if (!zeile->isHidden())
            unten = qMax(unten, zeile->y() + zeile->height());
    const int frei = sichtbareHoehe(this) - 10;
    int bildHoehe = SCHEMA_HOEHE;
    // Seven rows end at 255. If frei is 400, oben would be 185, so the sketch starts at 260
    // instead and its height becomes 400 - 260 - 5 = 135. It never goes below half size, 105, even
    // if it then reaches past the foot.
    int oben = frei - bildHoehe - SCHEMA_RAND_Y;
    if (oben < unten + 5) {
        oben = unten + 5;
        bildHoehe = qBound(SCHEMA_HOEHE / 2, frei - oben - SCHEMA_RAND_Y, SCHEMA_HOEHE);
    }
    // Multiplied before dividing, as 380 / 210 alone would be cut to 1 in integers. A height of
    // 135 gives a width of 244.
    const int bildBreite = SCHEMA_BREITE * bildHoehe / SCHEMA_HOEHE;
    const int breite = bildBreite + SCHEMA_RAND_X;
    // Centred in the width that remains beside the expert image.
    pnlStrangschema->setGeometry((width() - getExpertImageWidth() - breite) / 2, oben, breite,
                                 bildHoehe + SCHEMA_RAND_Y);
    // The label scales its contents, so resizing it is enough to resize the picture.
    imgStrangschema->setGeometry(1, 2, bildBreite, bildHoehe);
}

// The sketch depends on the page's width and visible height, so its place is worked out again
// after each resize.
void TfrmHeizungsanlageDruecke::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    platziereStrangschema();
}

void TfrmHeizungsanlageDruecke::showForm() {
    TModellSeite::showForm();
    platziereStrangschema();
}
