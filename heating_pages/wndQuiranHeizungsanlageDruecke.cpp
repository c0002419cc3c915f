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

const t_LocalizedString TEXT_STATISCH{948, QStringLiteral("statischer Druck")};
const t_LocalizedString TEXT_ZULAUF{2578, QStringLiteral("min. Zulaufdruck für Umwälzpumpe")};
const t_LocalizedString TEXT_MINDESTBETRIEB{1355, QStringLiteral("Mindestbetriebsdruck")};
const t_LocalizedString TEXT_ANSPRECH{243, QStringLiteral("Ansprechdruck Sicherheitsventil")};
const t_LocalizedString TEXT_NACHSPEISE{1446, QStringLiteral("Nachspeisenetz")};

constexpr int OBEN = 10;
constexpr int ZEILE = 35;
// The plant sketch and its panel around it (frame line and margins).
constexpr int SCHEMA_BREITE = 380;
constexpr int SCHEMA_HOEHE = 210;
constexpr int SCHEMA_RAND_X = 3;
constexpr int SCHEMA_RAND_Y = 5;

} // namespace

TfrmHeizungsanlageDruecke::TfrmHeizungsanlageDruecke(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                                     t_enumProgrammteil programmteil, bool formularIsErgebnis,
                                                     bool withExpertenmodus)
    : TModellSeite(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis, withExpertenmodus) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageDruecke"));
    resize(430, qMax(height(), 449));
    showStandardImg = false;

    const auto zeile = [this](const TEingabeZeilenNamen& namen, int nr) {
        TEingabeZeile z = neueEingabeZeile(this, namen, QRect(10, OBEN + nr * ZEILE, 419, ZEILE), etFloat, 1);
        einheiten.append(z.einheit);
        return z;
    };
    TEingabeZeile z =
        zeile({"pnlDruck", "lblDruckStatisch", "lblPst", "edtDruckStatisch", "lblEinhStatisch"}, 0);
    pnlDruck = z.panel;
    lblDruckStatisch = z.caption;
    lblPst = z.symbol;
    edtDruckStatisch = z.edt;
    z = zeile({"pnlVerdampfung", "lblVerdampfung", "lblPd", "edtVerdampfungVal", "lblEinhVerdampfung"}, 1);
    pnlVerdampfung = z.panel;
    lblVerdampfung = z.caption;
    lblPd = z.symbol;
    edtVerdampfungVal = z.edt;
    edtVerdampfungVal->setEnabled(false);
    z = zeile({"pnlZulaufdruck", "lblDruckZulauf", "lblPz", "edtDruckZulauf", "lblEinhZulauf"}, 2);
    pnlZulaufdruck = z.panel;
    lblDruckZulauf = z.caption;
    lblPz = z.symbol;
    edtDruckZulauf = z.edt;
    z = zeile({"pnlMindestbetriebsdruck", "lblDruckMindestbetrieb", "lblP0", "edtDruckMindestbetrieb",
               "lblEinhMindestbetrieb"},
              3);
    pnlMindestbetriebsdruck = z.panel;
    lblDruckMindestbetrieb = z.caption;
    lblP0 = z.symbol;
    edtDruckMindestbetrieb = z.edt;
    z = zeile({"pnlAnsprechdruck", "lblDruckAnsprech", "lblPsv", "edtDruckAnsprech", "lblEinhAnsprech"}, 4);
    pnlAnsprechdruck = z.panel;
    lblDruckAnsprech = z.caption;
    lblPsv = z.symbol;
    edtDruckAnsprech = z.edt;
    z = zeile(
        {"pnlAnlagenenddruck", "lblDruckAnlagenend", "lblPe", "edtDruckAnlagenend", "lblEinhAnlagenend"}, 5);
    pnlAnlagenenddruck = z.panel;
    lblDruckAnlagenend = z.caption;
    lblPe = z.symbol;
    edtDruckAnlagenend = z.edt;
    z = zeile({"pnlNachspeise", "lblDruckNachspeise", nullptr, "edtDruckNachspeise", "lblEinhNachspeise"}, 6);
    pnlNachspeise = z.panel;
    lblDruckNachspeise = z.caption;
    edtDruckNachspeise = z.edt;
    lblEinhNachspeise = z.einheit;

    pnlStrangschema = neuesPanel(this, "pnlStrangschema",
                                 QRect(10, 260, SCHEMA_BREITE + SCHEMA_RAND_X, SCHEMA_HOEHE + SCHEMA_RAND_Y));
    imgStrangschema = new QLabel(pnlStrangschema);
    imgStrangschema->setObjectName(QStringLiteral("imgStrangschema"));
    imgStrangschema->setGeometry(1, 2, SCHEMA_BREITE, SCHEMA_HOEHE);
    imgStrangschema->setScaledContents(true);
    imgStrangschema->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("pages/"), QStringLiteral("strangschema.jpg"))));

    bindeEingaben();
    setzeHilfetexte();
    setzeStandardeigenschaften(this);
    initTranslation();
    if (programmteil == SYSTEMKREIS || programmteil == ERDWAERMEQUELLE)
        for (QWidget* w :
             {static_cast<QWidget*>(lblDruckNachspeise), static_cast<QWidget*>(edtDruckNachspeise),
              static_cast<QWidget*>(lblEinhNachspeise)})
            w->hide();
    pnlStrangschema->setVisible(programmteil == HEIZUNGSANLAGE);
}

TAusdehnungDruecke* TfrmHeizungsanlageDruecke::modell() const {
    return drueckeDesTeils(programmteil);
}

void TfrmHeizungsanlageDruecke::bindeEingaben() {
    // The page compares: a value that rounds to the stored one at the edit's decimal calls no setter, so that
    // leaving a field does not turn a derived pressure into a typed one.
    using D = TAusdehnungDruecke;
    const auto wennGeaendert = [this](TAlignEdit* edt, double (D::*getter)() const, auto setter) {
        bindeZahl(edt, getter, setter, TUebernahme::WennGeaendert);
    };
    // The bool of these setters is internCalculate, not a permission: the page's values are the user's.
    wennGeaendert(edtDruckStatisch, &D::getStatisch, [](D& d, double v) { return d.setStatisch(v); });
    wennGeaendert(edtDruckZulauf, &D::getZulauf, [](D& d, double v) { return d.setZulauf(v); });
    wennGeaendert(edtDruckMindestbetrieb, &D::getMindestbetrieb,
                  [](D& d, double v) { return d.setMindestbetrieb(v, false); });
    wennGeaendert(edtDruckAnsprech, &D::getAnsprech, [](D& d, double v) { return d.setAnsprech(v, false); });
    wennGeaendert(edtDruckAnlagenend, &D::getAnlagenend,
                  [](D& d, double v) { return d.setAnlagenend(v, false); });
    wennGeaendert(edtDruckNachspeise, &D::getNachspeise,
                  [](D& d, double v) { return d.setNachspeise(v, false); });
}

void TfrmHeizungsanlageDruecke::setzeHilfetexte() {
    hilfe = new THilfetexte(this, true);
    const auto getter = [this](bool (TAusdehnungDruecke::*manuell)() const) {
        return [this, manuell] {
            const TAusdehnungDruecke* d = modell();
            return d && (d->*manuell)();
        };
    };
    hilfe->setze({lblDruckStatisch, lblPst, edtDruckStatisch, einheiten.at(0)},
                 {TEXT_STATISCH, {2040, QStringLiteral("Hilfetext Statischer Druck")}, {}});
    hilfe->setze({lblDruckZulauf, lblPz, edtDruckZulauf, einheiten.at(2)},
                 {TEXT_ZULAUF, {1937, QStringLiteral("Hilfetext Umwälzpumpe")}, {}});
    hilfe->setze({lblDruckMindestbetrieb, lblP0, edtDruckMindestbetrieb, einheiten.at(3)},
                 {TEXT_MINDESTBETRIEB,
                  {1934, QStringLiteral("Hilfetext Mindestbetriebsdruck")},
                  getter(&TAusdehnungDruecke::isManualMindestbetrieb)});
    hilfe->setze({lblDruckAnsprech, lblPsv, edtDruckAnsprech, einheiten.at(4)},
                 {TEXT_ANSPRECH,
                  {1935, QStringLiteral("Hilfetext für den Ansprechdruck")},
                  getter(&TAusdehnungDruecke::isManualAnsprech)});
    hilfe->setze({lblDruckAnlagenend, lblPe, edtDruckAnlagenend, einheiten.at(5)},
                 {{1359, QStringLiteral("Anlagenenddruck")},
                  {1936, QStringLiteral("Hilfetext Anlagenenddruck")},
                  getter(&TAusdehnungDruecke::isManualAnlagenend)});
    hilfe->setze({lblDruckNachspeise, edtDruckNachspeise, lblEinhNachspeise},
                 {TEXT_NACHSPEISE,
                  {1940, QStringLiteral("Hilfetext Nachspeisenetz")},
                  getter(&TAusdehnungDruecke::isManualNachspeise)});
}

void TfrmHeizungsanlageDruecke::aktualisiere() {
    const TAusdehnungDruecke* d = modell();
    if (!d) {
        // A part whose manager does not offer its pressures (yet): the page stays empty.
        for (QWidget* zeile : {pnlDruck, pnlVerdampfung, pnlZulaufdruck, pnlMindestbetriebsdruck,
                               pnlAnsprechdruck, pnlAnlagenenddruck, pnlNachspeise})
            zeile->hide();
        return;
    }
    pnlDruck->show();
    pnlAnsprechdruck->show();
    zeigeGebundeneWerte();
    edtVerdampfungVal->SetFloat(d->verdampfungsdruck());
    setColorForManualEditField(edtDruckMindestbetrieb, d->isManualMindestbetrieb());
    setColorForManualEditField(edtDruckAnsprech, d->isManualAnsprech());
    setColorForManualEditField(edtDruckAnlagenend, d->isManualAnlagenend());
    setColorForManualEditField(edtDruckNachspeise, d->isManualNachspeise());
    drawPageImage();
}

void TfrmHeizungsanlageDruecke::initTranslation() {
    const QString titel = getLocalizedText(365, QStringLiteral("Drücke"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    lblDruckStatisch->setText(getLocalizedTextRec(TEXT_STATISCH));
    lblPst->setText(getLocalizedText(801, QStringLiteral("pst")));
    lblVerdampfung->setText(getLocalizedText(1636, QStringLiteral("Verdampfungsdruck")));
    lblPd->setText(getLocalizedText(792, QStringLiteral("pd")));
    lblDruckZulauf->setText(getLocalizedTextRec(TEXT_ZULAUF));
    lblPz->setText(getLocalizedText(804, QStringLiteral("pz")));
    lblDruckMindestbetrieb->setText(getLocalizedTextRec(TEXT_MINDESTBETRIEB));
    lblP0->setText(getLocalizedText(798, QStringLiteral("po")));
    lblDruckAnsprech->setText(getLocalizedTextRec(TEXT_ANSPRECH));
    lblPsv->setText(getLocalizedText(802, QStringLiteral("psv")));
    lblDruckAnlagenend->setText(getLocalizedText(231, QStringLiteral("Anlagenenddruck")));
    lblPe->setText(getLocalizedText(793, QStringLiteral("pe")));
    lblDruckNachspeise->setText(getLocalizedTextRec(TEXT_NACHSPEISE));
    for (QLabel* l : einheiten)
        l->setText(getLocalizedTextRec(EINHEIT_BAR));
}

void TfrmHeizungsanlageDruecke::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    TAusdehnungDruecke* d = modell();
    if (!d) {
        aktualisiere();
        return;
    }
    d->setExpertenmodus(aktiv);
    pnlVerdampfung->setVisible(d->isVerdampfungVisible());
    pnlZulaufdruck->setVisible(d->isZulaufVisible());
    pnlMindestbetriebsdruck->setVisible(d->isMindestbetriebVisible());
    pnlAnlagenenddruck->setVisible(d->isAnlagenenddruckVisible());
    pnlNachspeise->setVisible(d->isNachspeiseVisible());
    // Static pressure always first; the rows below it close up over the hidden ones.
    int nr = 1;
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
    for (QWidget* zeile : {pnlDruck, pnlVerdampfung, pnlZulaufdruck, pnlMindestbetriebsdruck,
                           pnlAnsprechdruck, pnlAnlagenenddruck, pnlNachspeise})
        if (!zeile->isHidden())
            unten = qMax(unten, zeile->y() + zeile->height());
    const int frei = sichtbareHoehe(this) - 10;
    int bildHoehe = SCHEMA_HOEHE;
    int oben = frei - bildHoehe - SCHEMA_RAND_Y;
    if (oben < unten + 5) {
        oben = unten + 5;
        bildHoehe = qBound(SCHEMA_HOEHE / 2, frei - oben - SCHEMA_RAND_Y, SCHEMA_HOEHE);
    }
    const int bildBreite = SCHEMA_BREITE * bildHoehe / SCHEMA_HOEHE;
    const int breite = bildBreite + SCHEMA_RAND_X;
    pnlStrangschema->setGeometry((width() - getExpertImageWidth() - breite) / 2, oben, breite,
                                 bildHoehe + SCHEMA_RAND_Y);
    imgStrangschema->setGeometry(1, 2, bildBreite, bildHoehe);
}

void TfrmHeizungsanlageDruecke::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    platziereStrangschema();
}

void TfrmHeizungsanlageDruecke::showForm() {
    TQuiranStandardForm::showForm();
    if (isFirstShow())
        setPanelBackground(pnlStrangschema, FARBE_RAHMEN, true, false, false);
    platziereStrangschema();
    const QList<TAlignEdit*> edits = {edtDruckStatisch,       edtVerdampfungVal, edtDruckZulauf,
                                      edtDruckMindestbetrieb, edtDruckAnsprech,  edtDruckAnlagenend,
                                      edtDruckNachspeise};
    for (int i = 0; i < edits.size() && i < einheiten.size(); ++i)
        ueberpruefeEinheitPos(edits.at(i), einheiten.at(i));
}
