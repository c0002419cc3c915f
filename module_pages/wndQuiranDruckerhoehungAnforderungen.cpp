/*
 * Lets the user state which vessels are wanted, whether DIN 1988 applies and how large a vessel
 * may be, and passes these to the requirements object of the pressure-boosting calculation. The
 * constructor builds the widgets, bindeEingaben ties them to the object's getters and setters,
 * zeige greys out what the object does not allow at present, and uebersetze sets the texts. The
 * binding and the texts use the widgets directly, so the constructor has to create every one of
 * them first.
 */
#include "module_pages/wndQuiranDruckerhoehungAnforderungen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/DruckerhoehungBerechnung.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// Serves both as the box's text and as the heading of its help, so the two stay alike in every
// language.
const t_LocalizedString TEXT_DIN1988{228, QStringLiteral("Anlage unterliegt DIN 1988")};
const t_LocalizedString TEXT_GROESSE{222, QStringLiteral("Anforderungen an die Größe")};
const t_LocalizedString TEXT_HOEHE{521, QStringLiteral("Höhe")};
const t_LocalizedString TEXT_DURCHMESSER{391, QStringLiteral("Durchmesser")};
// One help text for height and diameter, as both limits come from the same question of getting the
// vessel into the room.
const t_LocalizedString TEXT_ABMESSUNGEN{
    2047, QStringLiteral("Geben Sie die maximalen Abmessungen an (z. B. Raumhöhe, Türbreiten), damit die zu "
                         "wählende Anlage ohne Schwierigkeiten eingebracht werden kann.")};

// A box is 20 wide and so ends at 35, which leaves 3 pixels before the text at 38.
constexpr int BOX_X = 15;
constexpr int TEXT_X = 38;
// Two lines of the page's font.
constexpr int BOX_ZEILE = 34;

} // namespace

// The two member pointers describe the way to the page's object: from the tools to the
// calculation, and from there to its requirements.
TfrmDruckerhoehungAnforderungen::TfrmDruckerhoehungAnforderungen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getDruckerhoehung<>, &TDruckerhoehungBerechnung::getAnforderungen) {
    // Keeps a greater height set by the base and raises a smaller one to 443.
    resize(443, qMax(height(), 443));

    // Three rows of 34 with gaps of 8 start at 8, 50 and 92; the last ends at 126, and the height
    // of 138 leaves 12 below it.
    pnlCheckboxen = neuesPanel(this, "pnlCheckboxen", QRect(10, 11, PANEL_BREITE, 3 * (BOX_ZEILE + 8) + 12));
    int y = 8;
    // Places one box with its text and moves y on by 42, so the order of the calls is the order on
    // the page. The box is centred on the two-line text: with y at 8 it sits at 15. The text is a
    // separate label and would ignore clicks, hence the link that passes them to the box.
    const auto schalter = [this, &y](const char* chk, const char* lbl, QCheckBox*& box, QLabel*& text) {
        box = new QCheckBox(pnlCheckboxen);
        box->setObjectName(QLatin1String(chk));
        box->setGeometry(BOX_X, y + (BOX_ZEILE - 20) / 2, 20, 20);
        text = neuesLabel(pnlCheckboxen, lbl, TEXT_X, y, PANEL_BREITE - TEXT_X - 10, BOX_ZEILE);
        klickAufLabelKlicktBox(text, box);
        y += BOX_ZEILE + 8;
    };
    schalter("chkWasserspeicherDruckseite", "lblWasserspeicherDruckseite", chkWasserspeicherDruckseite,
             lblWasserspeicherDruckseite);
    schalter("chkWasserspeicherSaugseite", "lblWasserspeicherSaugseite", chkWasserspeicherSaugseite,
             lblWasserspeicherSaugseite);
    schalter("chkAnlageNachDin1988", "lblAnlageNachDin1988", chkAnlageNachDin1988, lblAnlageNachDin1988);

    // QRect's bottom is the last row inside the panel, here 11 + 138 - 1 = 148. The next panel
    // thus starts at 159, with 10 free rows between them.
    const int groesseY = pnlCheckboxen->geometry().bottom() + 11;
    pnlGroesse = neuesPanel(this, "pnlGroesse", QRect(10, groesseY, PANEL_BREITE, 86));
    hoehe = neueEingabeZeile(pnlGroesse, {"pnlHoehe", "lblHoehe", nullptr, "edtHoeheVal", "lblEinhHoehe"},
                             zeilenGeometrie(20), etInteger, 0);
    durchmesser = neueEingabeZeile(
        pnlGroesse, {"pnlDurchmesser", "lblDurchmesser", nullptr, "edtDurchmesserVal", "lblEinhDurchmesser"},
        zeilenGeometrie(52), etInteger, 0);
    gruppe(pnlGroesse, TEXT_GROESSE);
    // The size rows are bound by hand, so their units are placed here.
    einheitNeben(hoehe);
    einheitNeben(durchmesser);
    // Only the panel without a title is listed; pnlGroesse already went through gruppe.
    richteEin({2238, QStringLiteral("Anforderungen")}, {pnlCheckboxen});
}

void TfrmDruckerhoehungAnforderungen::bindeEingaben() {
    using A = TDruckerhoehungAnforderungen;
    bindeSchalter(chkWasserspeicherDruckseite, &A::getWasserspeicherDruckseite,
                  &A::setWasserspeicherDruckseite);
    // The getter takes an argument, so its address does not fit where a getter without parameters
    // is expected; the lambda supplies false.
    bindeSchalter(
        chkWasserspeicherSaugseite, [](const A& a) { return a.getWasserspeicherSaugseite(false); },
        &A::setWasserspeicherSaugseite);
    bindeSchalter(chkAnlageNachDin1988, &A::getAnlageNachDin1988, &A::setAnlageNachDin1988);
    bindeGanzzahl(hoehe.edt, &A::getHoehe, &A::setHoehe, TUebernahme::WennGeaendert);
    bindeGanzzahl(durchmesser.edt, &A::getDurchmesser, &A::setDurchmesser, TUebernahme::WennGeaendert);
    // Help is set for box and label together, since the label is a widget of its own and covers
    // most of the row.
    hilfe->setze({chkWasserspeicherDruckseite, lblWasserspeicherDruckseite},
                 {WUNSCH_DRUCKSEITE,
                  {2024, QStringLiteral("Sie möchten die Schalthäufigkeit der Pumpen durch ein "
                                        "Membranausdehnungsgefäß auf der Druckseite der Druckerhöhungsanlage "
                                        "verringern.")},
                  {}});
    hilfe->setze({chkWasserspeicherSaugseite, lblWasserspeicherSaugseite},
                 {WUNSCH_SAUGSEITE,
                  {2025, QStringLiteral("Sie möchten Druckschwankungen in der Hausanschlussleitung beim "
                                        "Einschalten und im Betrieb der Druckerhöhungsanlage durch ein "
                                        "Membranausdehnungsgefäß auf der Saugseite verringern.")},
                  {}});
    hilfe->setze({chkAnlageNachDin1988, lblAnlageNachDin1988},
                 {TEXT_DIN1988,
                  {2028, QStringLiteral("Für Anlagen, die nicht der DIN 1988 unterliegen, können günstigere, "
                                        "nicht durchströmte Behälter in die Auslegung einbezogen werden.")},
                  {}});
    hilfe->setze(hoehe, {TEXT_HOEHE, TEXT_ABMESSUNGEN, {}});
    hilfe->setze(durchmesser, {TEXT_DURCHMESSER, TEXT_ABMESSUNGEN, {}});
}

// Box and label are switched separately because the label is not a child of the box. The tick is
// left as it is; only the access to it changes.
void TfrmDruckerhoehungAnforderungen::zeige(const TDruckerhoehungAnforderungen& a) {
    const bool saugseite = a.isWasserspeicherSaugseiteEnabled();
    chkWasserspeicherSaugseite->setEnabled(saugseite);
    lblWasserspeicherSaugseite->setEnabled(saugseite);
}

// Captions and units of the two size rows are set here because these rows are bound by getter and
// setter, not through a field table as on the pressures page.
void TfrmDruckerhoehungAnforderungen::uebersetze() {
    lblWasserspeicherDruckseite->setText(getLocalizedTextRec(WUNSCH_DRUCKSEITE));
    lblWasserspeicherSaugseite->setText(getLocalizedTextRec(WUNSCH_SAUGSEITE));
    lblAnlageNachDin1988->setText(getLocalizedTextRec(TEXT_DIN1988));
    hoehe.caption->setText(getLocalizedTextRec(TEXT_HOEHE));
    durchmesser.caption->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    for (const TEingabeZeile* z : {&hoehe, &durchmesser})
        z->einheit->setText(getLocalizedText(2309, QStringLiteral("mm")));
}
