/*
 * Runs the page for the requirements on a plant's pressure keeping, together with two small
 * dialogs for the details of degassing and desludging. The page looks up the requirements object
 * by programmteil whenever it needs it, and bindeEingaben ties the controls to that object's
 * getters and setters. After a change zeige fills in the dependent texts, and platziere closes the
 * gaps that hidden choices leave. The dialogs hand back their results differently: degassing
 * writes into the page's object, while desludging works on a copy that replaces the object after
 * OK.
 */
#include "heating_pages/wndQuiranHeizungsanlageAnforderungen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranEinheiten.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

const t_LocalizedString TEXT_DRUCK_HALTEN{320, QStringLiteral("Druck halten und Volumen ausgleichen")};
const t_LocalizedString TEXT_AUTOBETRIEB{
    321, QStringLiteral("automatischer Betrieb mit Nachspeisung und Störmeldung")};
const t_LocalizedString TEXT_ENTGASUNG{323, QStringLiteral("Anlagenentlüftung und Entgasung")};
const t_LocalizedString TEXT_TRINKWASSER{
    324, QStringLiteral("Nachspeisung soll direkt aus Trinkwassernetz erfolgen")};
const t_LocalizedString TEXT_ENTHAERTUNG{
    322, QStringLiteral("Enthärtung des Füll- und Nachspeisewassers (nach VDI 2035 T1)")};
const t_LocalizedString TEXT_ENTSCHLAMMUNG{2584, QStringLiteral("Entschlammung")};
const t_LocalizedString TEXT_GEWAEHLT{481, QStringLiteral("gewählt:")};

// The degassing variants in the order of their numbers; the last one names the plant's generators.
const t_LocalizedString ENTGASUNG_VARIANTEN[] = {
    {2605, QStringLiteral("zentral und automatisch in funktioneller Kombination mit dem Druckhaltesystem.")},
    {2598, QStringLiteral("zentral, jedoch als statischer Abscheider für Gasblasen.")},
};

// The texts of degassing and desludging that name what the part's circuit holds and what its generators
// are: heating water and heat generators, the geothermal source's brine and heat pumps, or the
// chilled-water network's water and chillers.
struct t_KreisTexte {
    // The first two are help texts, attached to the checkboxes in bindeEingaben. The third is a
    // choice text, which getEntgasungText returns for the last degassing variant.
    t_LocalizedString entgasung;
    t_LocalizedString entschlammung;
    t_LocalizedString entgasungJeErzeuger;
};

// Picks the texts by programme part; a part without its own case gets the heating texts. The
// records are returned untranslated, so the language is settled where a text is shown.
t_KreisTexte kreisTexte(t_enumProgrammteil teil) {
    switch (teil) {
    case ERDWAERMEQUELLE:
        return {
            {10552, QStringLiteral("Hilfetext für Entgasung der Sole")},
            {10553, QStringLiteral("Hilfetext Entschlammung der Sole")},
            {10733, QStringLiteral("einzeln kombiniert mit jeder Wärmepumpe als statischer Abscheider für "
                                   "Gasblasen.")}};
    case KALTWASSERNETZ:
        return {{10680, QStringLiteral("Gelöste Gase und Luftblasen werden aus dem Wasser des "
                                       "Kalt-/Kühlwassernetzes entfernt. Die Entgasung braucht einen "
                                       "Mindestbetriebsdruck von 1 bar.")},
                {10681, QStringLiteral("Schlamm und Schmutz werden aus dem Wasser des Kalt-/Kühlwassernetzes "
                                       "abgeschieden, zum Schutz der Anlage, der Kältemaschinen oder beider; "
                                       "wie, wird unter „gewählt“ bestimmt.")},
                {10727, QStringLiteral("einzeln kombiniert mit jeder Kältemaschine als statischer Abscheider "
                                       "für Gasblasen.")}};
    default:
        return {{1092, QStringLiteral("Hilfetext für Entgasung")},
                {2597, QStringLiteral("Hilfetext Entschlammung")},
                {2604, QStringLiteral("einzeln kombiniert mit jedem Wärmeerzeuger als statischer Abscheider "
                                      "für Gasblasen.")}};
    }
}

// The message with which both dialogs' darfSchliessen refuse to close. It is built at each call,
// so its text is looked up at that moment.
t_DialogueForPermission keineWahl() {
    return {true, getLocalizedText(9501, QStringLiteral("Bitte wählen Sie eine der Möglichkeiten.")), true};
}

// The label of a detail choice: it opens its dialog.
void alsVerweis(QLabel* l) {
    // Sets the look alone. The click is caught in eventFilter, which the constructor installs on
    // the same two labels.
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x2A, 0x6E, 0xB8));
    l->setPalette(p);
}

} // namespace

// The base receives a function instead of a pointer, so the requirements are looked up by
// programmteil when it is called. A stored pointer would go stale once oeffneEntschlammung puts a
// new object in place of the old one.
TfrmHeizungsanlageAnforderungen::TfrmHeizungsanlageAnforderungen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, [this] { return anforderungenDesTeils(programmteil); }) {
    resize(400, qMax(height(), 443));

    pnlFunktion = neuesPanel(this, "pnlFunktion", QRect(10, 10, 400, 260));
    const auto box = [](QWidget* parent, const char* name, const QRect& r) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(r);
        return c;
    };
    chkDruckHalten = box(pnlFunktion, "chkDruckHalten", QRect(10, 18, 380, 20));
    // Pressure keeping is a fixed requirement: the box is checked, cannot be changed and has no
    // binding to the model, just a help text.
    chkDruckHalten->setChecked(true);
    chkDruckHalten->setEnabled(false);
    chkAnfAutoBetrieb = box(pnlFunktion, "chkAnfAutoBetrieb", QRect(10, 48, 380, 20));
    pnlEntgasung = neuesPanel(pnlFunktion, "pnlEntgasung", QRect(10, 78, 380, 60));
    chkAnfEntgasung = box(pnlEntgasung, "chkAnfEntgasung", QRect(0, 0, 370, 20));
    pnlEntgDetails = neuesPanel(pnlEntgasung, "pnlEntgDetails", QRect(20, 22, 355, 36));
    lblEntgWahl = neuesLabel(pnlEntgDetails, "lblEntgWahl", 0, 0, 70, 18);
    lblEntgDetails = neuesLabel(pnlEntgDetails, "lblEntgDetails", 72, 0, 283, 36);
    lblEntgDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkAnfTrinkwasser = box(pnlFunktion, "chkAnfTrinkwasser", QRect(10, 148, 380, 20));
    pnlEnthaertung = neuesPanel(pnlFunktion, "pnlEnthaertung", QRect(10, 178, 380, 48));
    chkAnfEnthaertung = box(pnlEnthaertung, "chkAnfEnthaertung", QRect(0, 0, 375, 20));
    wasserhaerte.caption = neuesLabel(pnlEnthaertung, "lblAnfWasserhaerte", 20, 25, 215, 21);
    wasserhaerte.edt = neueZahl(pnlEnthaertung, "edtAnfWasserhaerte", QRect(240, 25, 60, 21), etFloat, 1);
    wasserhaerte.einheit = neuesLabel(pnlEnthaertung, "lblAnfEinhWasserhaerte", 305, 25, 50, 21);
    edtAnfWasserhaerte = wasserhaerte.edt;
    pnlEntschlammung = neuesPanel(pnlFunktion, "pnlEntschlammung", QRect(10, 236, 380, 60));
    chkAnfEntschlammung = box(pnlEntschlammung, "chkAnfEntschlammung", QRect(0, 0, 370, 20));
    pnlAnfEntschlDetails = neuesPanel(pnlEntschlammung, "pnlAnfEntschlDetails", QRect(20, 22, 355, 36));
    lblwahl = neuesLabel(pnlAnfEntschlDetails, "lblwahl", 0, 0, 70, 18);
    lblAnfEntschlDetails = neuesLabel(pnlAnfEntschlDetails, "lblAnfEntschlDetails", 72, 0, 283, 36);
    lblAnfEntschlDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The two detail labels have no click signal of their own, so the page watches their mouse
    // events in eventFilter.
    for (QLabel* l : {lblEntgDetails, lblAnfEntschlDetails})
        l->installEventFilter(this);

    pnlGroesse = neuesPanel(this, "pnlGroesse", QRect(10, 280, 400, 66));
    hoehe.caption = neuesLabel(pnlGroesse, "lblAnfHoehe", 10, 14, 200, 21);
    hoehe.edt = neueZahl(pnlGroesse, "edtAnfHoehe", QRect(215, 14, 70, 21), etInteger, 0);
    hoehe.einheit = neuesLabel(pnlGroesse, "lblAnfEinhHoehe", 290, 14, 50, 21);
    durchmesser.caption = neuesLabel(pnlGroesse, "lblAnfDurchmesser", 10, 40, 200, 21);
    durchmesser.edt = neueZahl(pnlGroesse, "edtAnfDurchmesser", QRect(215, 40, 70, 21), etInteger, 0);
    durchmesser.einheit = neuesLabel(pnlGroesse, "lblAnfEinhDurchmesser", 290, 40, 50, 21);
    edtAnfHoehe = hoehe.edt;
    edtAnfDurchmesser = durchmesser.edt;

    pnlVv = neuesPanel(this, "pnlVv", QRect(10, 356, 400, 35));
    lblVolumenvorlage = neuesLabel(pnlVv, "lblVolumenvorlage", 10, 7, 200, 21);
    edtVolumenvorlageVal = neueZahl(pnlVv, "edtVolumenvorlageVal", QRect(215, 7, 70, 21), etFloat, 1);
    lblVolumenvorlageEinh = neuesLabel(pnlVv, "lblVolumenvorlageEinh", 290, 7, 40, 21);
    chkVolumenvorlageBekannt = box(pnlVv, "chkVolumenvorlageBekannt", QRect(330, 7, 65, 21));
    chkVolumenvorlageBekannt->hide();

    gruppe(pnlFunktion, {221, QStringLiteral("Anforderungen an die Funktion")});
    gruppe(pnlGroesse, {222, QStringLiteral("Anforderungen an die Größe")});
    einheitNeben(edtVolumenvorlageVal, lblVolumenvorlageEinh);
    // The page keeps the standard picture, whatever its values.
    bildFolgtWerten = false;
    richteEin({2238, QStringLiteral("Anforderungen")}, {pnlVv});
    alsVerweis(lblEntgDetails);
    alsVerweis(lblAnfEntschlDetails);
    // What a programme part does not offer must be hidden before platziere runs at the end,
    // because platziere leaves out hidden boxes and moves the following ones up.
    if (programmteil == ERDWAERMEQUELLE)
        chkAnfAutoBetrieb->hide();
    pnlVv->setVisible(programmteil == ERDWAERMEQUELLE);
    if (programmteil == KALTWASSERNETZ || programmteil == ERDWAERMEQUELLE)
        pnlEnthaertung->hide();
    platziere();
}

// May be null, and each caller on this page checks for that: readers then give 0 or false, and
// writers do nothing.
TWasservorlageSystem* TfrmHeizungsanlageAnforderungen::getErdwaermequelleSystem() const {
    return wasservorlageDesTeils(programmteil);
}

void TfrmHeizungsanlageAnforderungen::bindeEingaben() {
    using A = TAusdehnungAnforderungen;
    namespace X = XmlAnforderungen;
    // The two setters that may ask: an agreed question repeats the click with permission.
    bindeSchalter(chkAnfAutoBetrieb, &A::getAutoBetriebNachspeisungStoermeldung,
                  [](A& a, bool an, bool erlaubnis) {
                      // The expert mode is passed from the object itself, which setExpertenmodus
                      // has to keep in step with the page.
                      return a.setAutoBetriebNachspeisungStoermeldung(an, a.getExpertenmodus(), erlaubnis);
                  });
    bindeSchalter(chkAnfEntgasung, &A::getEntgasung, &A::setEntgasung);
    bindeSchalter(chkAnfTrinkwasser, &A::getTrinkwassernetz, &A::setTrinkwassernetz);
    bindeSchalter(chkAnfEnthaertung, &A::getEnthaertung, &A::setEnthaertung);
    bindeSchalter(chkAnfEntschlammung, &A::getEntschlammung,
                  [](A& a, bool an) { a.setEntschlammung(an, true, 0); });
    bindeZeile(wasserhaerte, A::eingabewerte().feld(X::wasserhaerte), TUebernahme::Immer, hilfe);
    bindeZeile(hoehe, A::eingabewerte().feld(X::hoehe), TUebernahme::Immer, hilfe);
    bindeZeile(durchmesser, A::eingabewerte().feld(X::durchmesser), TUebernahme::Immer, hilfe);
    TQuiranEingabeBindungen& b = bindungen();
    // The water reserve belongs to the separate system object and not to the requirements, so it
    // cannot use the member-function bindings above. The system is fetched anew at each read and
    // write.
    b.bindeZahl(
        edtVolumenvorlageVal,
        [this] {
            const TWasservorlageSystem* s = getErdwaermequelleSystem();
            return s ? s->getWasservorlage() : 0.0;
        },
        [this](double p, bool) {
            TWasservorlageSystem* s = getErdwaermequelleSystem();
            return s ? s->setWasservorlage(p) : keinDialog;
        },
        TUebernahme::WennGeaendert);
    b.bindeSchalter(
        chkVolumenvorlageBekannt,
        [this] {
            const TWasservorlageSystem* s = getErdwaermequelleSystem();
            return s && s->isWasservorlageBekannt();
        },
        [this](bool bekannt, bool) {
            if (TWasservorlageSystem* s = getErdwaermequelleSystem())
                s->setWasservorlageBekannt(bekannt);
            return keinDialog;
        });
    hilfe->setze({chkDruckHalten},
                 {TEXT_DRUCK_HALTEN, {2726, QStringLiteral("Hilfetext zu Druck halten")}, {}});
    hilfe->setze({chkAnfAutoBetrieb},
                 {TEXT_AUTOBETRIEB, {1090, QStringLiteral("Hilfetext zu Nachspeisung und Störmeldung")}, {}});
    // The circuit's help texts are chosen here from programmteil, so the brine and chilled-water
    // pages explain their own medium under the same checkbox captions.
    const t_KreisTexte kreis = kreisTexte(programmteil);
    hilfe->setze({chkAnfEntgasung}, {TEXT_ENTGASUNG, kreis.entgasung, {}});
    hilfe->setze({chkAnfTrinkwasser},
                 {TEXT_TRINKWASSER, {1093, QStringLiteral("Hilfetext Nachspeiseeinrichtung")}, {}});
    hilfe->setze({chkAnfEnthaertung},
                 {TEXT_ENTHAERTUNG, {1091, QStringLiteral("Enthärtung des Füll-Nachspeise")}, {}});
    hilfe->setze({chkAnfEntschlammung}, {TEXT_ENTSCHLAMMUNG, kreis.entschlammung, {}});
}

// Sets the fixed captions, which share their text records with the help entries. The two detail
// labels are left out because their texts depend on the chosen values; zeige fills them.
void TfrmHeizungsanlageAnforderungen::uebersetze() {
    chkDruckHalten->setText(getLocalizedTextRec(TEXT_DRUCK_HALTEN));
    chkAnfAutoBetrieb->setText(getLocalizedTextRec(TEXT_AUTOBETRIEB));
    chkAnfEntgasung->setText(getLocalizedTextRec(TEXT_ENTGASUNG));
    chkAnfTrinkwasser->setText(getLocalizedTextRec(TEXT_TRINKWASSER));
    chkAnfEnthaertung->setText(getLocalizedTextRec(TEXT_ENTHAERTUNG));
    chkAnfEntschlammung->setText(getLocalizedTextRec(TEXT_ENTSCHLAMMUNG));
    lblEntgWahl->setText(getLocalizedTextRec(TEXT_GEWAEHLT));
    lblwahl->setText(getLocalizedTextRec(TEXT_GEWAEHLT));
    lblVolumenvorlage->setText(getLocalizedText(1037, QStringLiteral("Wasservorlage")));
    lblVolumenvorlageEinh->setText(getLocalizedText(2846, QStringLiteral("%")));
    chkVolumenvorlageBekannt->setText(getLocalizedText(297, QStringLiteral("bekannt")));
}

// Turns a variant number into its text, for the label on the page as well as for the degassing
// dialog. The table holds two entries, so 0 and 1 are read from it, while 2 equals anzahl and
// takes the text naming the circuit's generators. Any other number, such as -1 or 3, gives an
// empty string. The comparison with anzahl has to come before the table access, since index 2
// would lie past its end.
QString TfrmHeizungsanlageAnforderungen::getEntgasungText(int variante, t_enumProgrammteil teil) {
    const int anzahl = int(std::size(ENTGASUNG_VARIANTEN));
    if (variante == anzahl)
        return getLocalizedTextRec(kreisTexte(teil).entgasungJeErzeuger);
    if (variante < 0 || variante > anzahl)
        return QString();
    return getLocalizedTextRec(ENTGASUNG_VARIANTEN[variante]);
}

void TfrmHeizungsanlageAnforderungen::aktualisiere() {
    // Without requirements the three panels disappear. With them just the function panel is shown
    // again here, because the visibility of the size and water reserve panels also depends on the
    // expert mode and is set in setExpertenmodus.
    const bool vorhanden = modell() != nullptr;
    pnlFunktion->setVisible(vorhanden);
    if (!vorhanden) {
        pnlGroesse->hide();
        pnlVv->hide();
    }
    TModellSeite::aktualisiere();
}

// Fills in what the bindings do not cover: the texts of the chosen variants, and the hardness
// edit, which can be used while softening is on. The call of platziere comes last because
// switching degassing or desludging on or off changes the height of its panel.
void TfrmHeizungsanlageAnforderungen::zeige(const TAusdehnungAnforderungen& a) {
    lblEntgDetails->setText(getEntgasungText(a.getEntgasungGewaehlt(), programmteil));
    edtAnfWasserhaerte->setEnabled(a.getEnthaertung());
    lblAnfEntschlDetails->setText(a.getTextFuerEntschlammung());
    if (!getErdwaermequelleSystem()) {
        edtVolumenvorlageVal->SetFloat(0.0);
        chkVolumenvorlageBekannt->setChecked(false);
    }
    platziere();
}

void TfrmHeizungsanlageAnforderungen::showForm() {
    TModellSeite::showForm();
    // The base has already run its own showForm at this point, so when firstAnforderungenSetting
    // answers true the page is refreshed once more to show the object's current values.
    if (TAusdehnungAnforderungen* a = getAnforderungenDesTeils(); a && a->firstAnforderungenSetting())
        aktualisiere();
}

// Stores the mode in the requirements first and then asks them what is visible, so that their
// answers can take the new mode into account. The water reserve panel needs both the geothermal
// source and the expert mode. Without requirements aktualisiere just hides the panels. The layout
// has to follow the visibility changes.
void TfrmHeizungsanlageAnforderungen::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    TAusdehnungAnforderungen* a = getAnforderungenDesTeils();
    if (!a) {
        aktualisiere();
        return;
    }
    a->setExpertenmodus(aktiv);
    pnlEnthaertung->setVisible(a->isEnthaertungVisible());
    chkAnfTrinkwasser->setVisible(a->isTrinkwassernetzVisible());
    pnlEntschlammung->setVisible(a->isEntschlammungVisible());
    pnlGroesse->setVisible(a->isGroessenVisible());
    pnlVv->setVisible(programmteil == ERDWAERMEQUELLE && a->getExpertenmodus());
    platziere();
}

void TfrmHeizungsanlageAnforderungen::platziere() {
    const TAusdehnungAnforderungen* a = getAnforderungenDesTeils();
    // The details of a choice show while the choice is on, so that the list never shows an empty line.
    const bool entgasung = a && a->isEntgasungDetailsVisible() && a->getEntgasung();
    pnlEntgDetails->setVisible(entgasung);
    // The panel shrinks to the checkbox when the details are closed. With the sizes from the
    // constructor its height is 22 + 36 = 58 with details and 20 without.
    pnlEntgasung->resize(pnlEntgasung->width(), entgasung ? pnlEntgDetails->y() + pnlEntgDetails->height()
                                                          : chkAnfEntgasung->height());
    const bool entschlammung = a && a->getEntschlammung();
    pnlAnfEntschlDetails->setVisible(entschlammung);
    pnlEntschlammung->resize(pnlEntschlammung->width(),
                             entschlammung ? pnlAnfEntschlDetails->y() + pnlAnfEntschlDetails->height()
                                           : chkAnfEntschlammung->height());
    // Stacks the choices below the fixed first box with a gap of 10. That box ends at 18 + 20 =
    // 38, so the first visible choice starts at 48. If it is 20 high, the next one starts at 78;
    // if it is hidden, the next one takes 48 itself. The order of the list is the order on the
    // screen.
    int y = chkDruckHalten->y() + chkDruckHalten->height() + 10;
    for (QWidget* w : {static_cast<QWidget*>(chkAnfAutoBetrieb), pnlEntgasung,
                       static_cast<QWidget*>(chkAnfTrinkwasser), pnlEnthaertung, pnlEntschlammung})
        if (!w->isHidden()) {
            // The test uses isHidden and not isVisible because the constructor lays out the page
            // before it is on the screen. At that time isVisible would be false for every box and
            // none would be placed.
            w->move(w->x(), y);
            y += w->height() + 10;
        }
    // Here y already includes the gap below the last choice. With all five choices shown and both
    // details closed it ends at 226. From a panel top of 10 the size panel then moves to 10 + 226
    // + 10 = 246.
    pnlFunktion->resize(pnlFunktion->width(), y);
    y = pnlFunktion->y() + pnlFunktion->height() + 10;
    pnlGroesse->move(pnlGroesse->x(), y);
    y = pnlGroesse->y() + pnlGroesse->height() + 10;
    pnlVv->move(pnlVv->x(), y);
}

// Opens a detail dialog when the left button is released on its label. The event type is tested
// before the cast, since other events are not mouse events. Returning true ends the handling of
// the click; everything else goes on to the standard form.
bool TfrmHeizungsanlageAnforderungen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblEntgDetails) {
            oeffneEntgasung();
            return true;
        }
        if (watched == lblAnfEntschlDetails) {
            oeffneEntschlammung();
            return true;
        }
    }
    return TQuiranStandardForm::eventFilter(watched, event);
}

// The dialog changes the requirements in place and does so after OK, so a cancelled dialog needs
// no refresh.
void TfrmHeizungsanlageAnforderungen::oeffneEntgasung() {
    if (TAusdehnungAnforderungen* a = getAnforderungenDesTeils();
        a && TfrmHeizungsanlageAnfEntgasung::openFormular(*a, this))
        aktualisiere();
}

void TfrmHeizungsanlageAnforderungen::oeffneEntschlammung() {
    const TAusdehnungAnforderungen* a = getAnforderungenDesTeils();
    if (!a)
        return;
    std::unique_ptr<TAusdehnungAnforderungen> neue;
    if (TfrmHeizungsanlageAnfEntschlammung::openFormular(*a, neue, this)) {
        // The dialog worked on a copy without the page's expert mode; the new object carries it on.
        neue->setExpertenmodus(a->getExpertenmodus());
        // Hands over ownership of the new object. The pointer a must not be used after this call,
        // as the old object may be gone; aktualisiere looks the requirements up again.
        setzeNeueAnforderungen(programmteil, std::move(neue));
    }
    aktualisiere();
}

// ---------------------------------------------------------------------------------------------------
// Desludging dialog

TfrmHeizungsanlageAnfEntschlammung::TfrmHeizungsanlageAnfEntschlammung(QWidget* AOwner)
    : TQuiranModalForm(AOwner, true) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageAnfEntschlammung"));
}

TfrmHeizungsanlageAnfEntschlammung::~TfrmHeizungsanlageAnfEntschlammung() = default;

void TfrmHeizungsanlageAnfEntschlammung::initFormularGroesse() {
    resize(340, 160);
    chkSchutzAnlage = new QCheckBox(this);
    chkSchutzAnlage->setObjectName(QStringLiteral("chkSchutzAnlage"));
    chkSchutzAnlage->setGeometry(10, 10, 320, 20);
    chkSchutzErzeuger = new QCheckBox(this);
    chkSchutzErzeuger->setObjectName(QStringLiteral("chkSchutzErzeuger"));
    chkSchutzErzeuger->setGeometry(10, 34, 320, 20);
    gboWahl = neuesPanel(this, "gboWahl", QRect(10, 60, 320, 86));
    const auto radio = [this](const char* name, int y) {
        auto* r = new QRadioButton(gboWahl);
        r->setObjectName(QLatin1String(name));
        r->setGeometry(15, y, 295, 20);
        return r;
    };
    rboWahlAbscheider = radio("rboWahlAbscheider", 14);
    rboWahlAbscheiderMagnet = radio("rboWahlAbscheiderMagnet", 38);
    rboWahlGefaess = radio("rboWahlGefaess", 62);
    lblWahl = TQuiranStandardForm::makeGroupBoxWithPanel(gboWahl, QString(), FARBE_RAHMEN, false);

    // Every click goes straight to the dialog's copy, which is then shown again.
    eingaben = new TQuiranEingabeBindungen(this, [this](QObject* control) {
        // The copy is shown again after each click, whether or not a message came up, because the
        // copy also decides which of the radio buttons are offered.
        t_DialogueForPermission d;
        if (eingaben->uebernimm(control, false, d))
            TQuiranStandardForm::attrRequiresAuthorization(d);
        zeigeKopie();
    });
    // The readers accept a missing copy, but the writers use it unchecked. fillFields therefore
    // has to create the copy before the user can click anything.
    eingaben->bindeSchalter(
        chkSchutzAnlage, [this] { return kopie && kopie->getEntschlSchutzAnlage(); },
        [this](bool an, bool) {
            kopie->setEntschlSchutzAnlage(an);
            return keinDialog;
        });
    eingaben->bindeSchalter(
        chkSchutzErzeuger, [this] { return kopie && kopie->getEntschlSchutzErzeuger(); },
        [this](bool an, bool) {
            kopie->setEntschlSchutzErzeuger(an);
            return keinDialog;
        });
    // Ties a radio button to the number stored for its choice. A button that is switched off
    // writes nothing, as otherwise it could overwrite the number of the one just chosen.
    const auto wahl = [this](QRadioButton* rbo, int nummer) {
        eingaben->bindeSchalter(
            rbo, [this, nummer] { return kopie && kopie->getEntschlSchutzDurchGewaehlt() == nummer; },
            [this, nummer](bool an, bool) {
                if (an)
                    kopie->setEntschlSchutzDurchGewaehlt(nummer);
                return keinDialog;
            });
    };
    // The numbers do not follow the order on the screen: the magnetic separator stands second but
    // is stored as 2, and the vessel stands third but is stored as 1. They have to match the
    // numbers the requirements use.
    wahl(rboWahlAbscheider, 0);
    wahl(rboWahlAbscheiderMagnet, 2);
    wahl(rboWahlGefaess, 1);
}

void TfrmHeizungsanlageAnfEntschlammung::initTranslation() {
    const QString titel = getLocalizedText(2584, QStringLiteral("Entschlammung"));
    setWindowTitle(titel);
    setHeadline(titel);
    chkSchutzAnlage->setText(getLocalizedText(2589, QStringLiteral("Schutz der Anlage")));
    chkSchutzErzeuger->setText(kopie ? kopie->getTextFuerSchutzErzeuger()
                                     : getLocalizedText(2583, QStringLiteral("Schutz der Wärmeerzeuger")));
    TQuiranStandardForm::changeGroupBoxText(gboWahl, lblWahl,
                                            getLocalizedText(2596, QStringLiteral("durch")));
    rboWahlAbscheider->setText(getLocalizedText(2575, QStringLiteral("Schmutzfänger")));
    rboWahlAbscheiderMagnet->setText(
        getLocalizedText(3420, QStringLiteral("magnetischer Schlammabscheider")));
    rboWahlGefaess->setText(getLocalizedText(2576, QStringLiteral("Entschlammungsgefäß(e)")));
}

void TfrmHeizungsanlageAnfEntschlammung::fillFields(const TAusdehnungAnforderungen& anforderungen) {
    // The captions name the plant's generators, which the copy knows before the dialog is built.
    kopie = TAusdehnungAnforderungen::Copy(anforderungen);
    // The controls come into being here, so zeigeKopie must wait until afterwards. All later
    // changes go to the copy, and the caller's object stays as it was if the dialog is cancelled.
    FormCreate();
    zeigeKopie();
}

void TfrmHeizungsanlageAnfEntschlammung::zeigeKopie() {
    if (!kopie)
        return;
    // Radio buttons without a choice would keep the last checked one: the group is cleared first.
    for (QRadioButton* r : {rboWahlAbscheider, rboWahlAbscheiderMagnet, rboWahlGefaess}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment of clearing.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    eingaben->zeigeWerte();
    // The dirt trap and the magnetic separator share one condition; the vessel has its own. A
    // button hidden here may still be checked, which darfSchliessen takes into account.
    rboWahlAbscheider->setVisible(kopie->isEntschlammungAbscheiderVisible());
    rboWahlAbscheiderMagnet->setVisible(kopie->isEntschlammungAbscheiderVisible());
    rboWahlGefaess->setVisible(kopie->isEntschlammungGefaessVisible());
}

// A protection goal needs a means, so the dialog stays open while a goal is ticked without a
// visible choice. If the stored number is 1 but the vessel is not offered, its button is checked
// yet hidden and does not count. Without any goal the dialog may close with no choice made.
bool TfrmHeizungsanlageAnfEntschlammung::darfSchliessen() {
    if (!kopie)
        return false;
    const bool schutz = kopie->getEntschlSchutzAnlage() || kopie->getEntschlSchutzErzeuger();
    bool gewaehlt = false;
    for (QRadioButton* r : {rboWahlAbscheider, rboWahlAbscheiderMagnet, rboWahlGefaess})
        gewaehlt = gewaehlt || (r->isChecked() && !r->isHidden());
    if (schutz && !gewaehlt) {
        t_DialogueForPermission d = keineWahl();
        TQuiranStandardForm::attrRequiresAuthorization(d);
        return false;
    }
    return true;
}

// Runs the dialog and, after OK, moves its copy out to the caller, who then owns it. After a
// cancel the result is emptied, so a pointer left over from before cannot be mistaken for a new
// one. True means that the result is not null.
bool TfrmHeizungsanlageAnfEntschlammung::openFormular(
    const TAusdehnungAnforderungen& anforderungen,
    std::unique_ptr<TAusdehnungAnforderungen>& resultNeueAnforderungen, QWidget* AOwner) {
    TfrmHeizungsanlageAnfEntschlammung dlg(AOwner);
    dlg.fillFields(anforderungen);
    if (dlg.zeigeModal() != mrOk) {
        resultNeueAnforderungen.reset();
        return false;
    }
    resultNeueAnforderungen = std::move(dlg.kopie);
    return resultNeueAnforderungen != nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Degassing dialog

TfrmHeizungsanlageAnfEntgasung::TfrmHeizungsanlageAnfEntgasung(QWidget* AOwner)
    : TQuiranModalForm(AOwner, true) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageAnfEntgasung"));
}

void TfrmHeizungsanlageAnfEntgasung::initFormularGroesse() {
    resize(420, 136);
    const auto variante = [this](const char* name, int y) {
        auto* r = new QRadioButton(this);
        r->setObjectName(QLatin1String(name));
        // The three buttons share the dialog as parent, which in Qt makes them exclude one another
        // without a separate group.
        r->setGeometry(10, y, 20, 20);
        // The variants' texts are sentences: they wrap in a label beside the button.
        QLabel* text = neuesLabel(this, "lblVariante", 32, y + 1, 378, 36);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        klickAufLabelKlicktBox(text, r);
        texte.append(text);
        return r;
    };
    // The order of these calls matters: each one appends its label to texte, and initTranslation
    // uses the position there as the variant number. The same numbers 0, 1 and 2 appear in zeige
    // and gewaehlt.
    rboAnfEntgZentralAutomatisch = variante("rboAnfEntgZentralAutomatisch", 10);
    rboAnfEntgZentralStatisch = variante("rboAnfEntgZentralStatisch", 52);
    rboAnfEntgStatisch = variante("rboAnfEntgStatisch", 94);
}

void TfrmHeizungsanlageAnfEntgasung::initTranslation() {
    const QString titel = getLocalizedTextRec(TEXT_ENTGASUNG);
    setWindowTitle(titel);
    setHeadline(titel);
    for (int i = 0; i < texte.size(); ++i)
        texte.at(i)->setText(TfrmHeizungsanlageAnforderungen::getEntgasungText(i, teil));
}

void TfrmHeizungsanlageAnfEntgasung::zeige(const TAusdehnungAnforderungen& anforderungen) {
    // The variant at each generator names the plant's, known before the dialog is built.
    teil = anforderungen.getAuslegenFuer();
    FormCreate();
    // A stored number outside 0 to 2 leaves all three buttons unchecked; gewaehlt then gives -1
    // and the user has to choose before the dialog may close.
    const int v = anforderungen.getEntgasungGewaehlt();
    rboAnfEntgZentralAutomatisch->setChecked(v == 0);
    rboAnfEntgZentralStatisch->setChecked(v == 1);
    rboAnfEntgStatisch->setChecked(v == 2);
    const bool automatisch = anforderungen.is_KK_EntgasungZentralAutomatischEnabled();
    rboAnfEntgZentralAutomatisch->setEnabled(automatisch);
    // The first label belongs to variant 0 and is enabled or greyed together with its button, as
    // the text is a separate widget.
    if (!texte.isEmpty())
        texte.first()->setEnabled(automatisch);
}

// The reverse of zeige: turns the checked button back into the variant number, or -1 when none is
// checked.
int TfrmHeizungsanlageAnfEntgasung::gewaehlt() const {
    if (rboAnfEntgZentralAutomatisch->isChecked())
        return 0;
    if (rboAnfEntgZentralStatisch->isChecked())
        return 1;
    if (rboAnfEntgStatisch->isChecked())
        return 2;
    return -1;
}

// Unlike the desludging dialog, this one demands a choice in every case, because it is about how
// to degas and not whether to.
bool TfrmHeizungsanlageAnfEntgasung::darfSchliessen() {
    if (gewaehlt() >= 0)
        return true;
    t_DialogueForPermission d = keineWahl();
    TQuiranStandardForm::attrRequiresAuthorization(d);
    return false;
}

// Writes the chosen number straight into the caller's object after OK and leaves it untouched
// otherwise. The number is read from the buttons, so this has to happen while dlg still exists.
bool TfrmHeizungsanlageAnfEntgasung::openFormular(TAusdehnungAnforderungen& anforderungen, QWidget* AOwner) {
    TfrmHeizungsanlageAnfEntgasung dlg(AOwner);
    dlg.zeige(anforderungen);
    if (dlg.zeigeModal() != mrOk)
        return false;
    anforderungen.setEntgasungGewaehlt(dlg.gewaehlt());
    return true;
}
