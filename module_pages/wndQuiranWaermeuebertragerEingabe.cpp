#include "module_pages/wndQuiranWaermeuebertragerEingabe.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenBasis.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

const t_LocalizedString TEXT_LEISTUNG{607, QStringLiteral("Capacity")};
const t_LocalizedString TEXT_PARALLEL{736, QStringLiteral("Parallel")};
const t_LocalizedString TEXT_REIHE{534, QStringLiteral("in series")};
const t_LocalizedString TEXT_KONZENTRATION{1735, QStringLiteral("Concentration")};
const t_LocalizedString TEXT_EINTRITT{407, QStringLiteral("Inlet temperature")};
const t_LocalizedString TEXT_AUSTRITT{286, QStringLiteral("Outlet temperature")};
const t_LocalizedString TEXT_MEDIUM{638, QStringLiteral("Medium")};
const t_LocalizedString TEXT_DRUCKVERLUST{383, QStringLiteral("Pressure loss")};
const t_LocalizedString TEXT_TEMPERATUREN{966, QStringLiteral("Temperaturen")};
const t_LocalizedString TEXT_SCHALTUNG{910, QStringLiteral("Schaltung")};
const t_LocalizedString TEXT_TEMPERATUR_HILFE{2086, QStringLiteral("Please enter the temperature in °C")};

constexpr int ZEILE = 30;
// The columns of the primary and the secondary side; the unit stands right of the second.
constexpr int SPALTE_S1 = 122;
constexpr int SPALTE_S3 = 244;
constexpr int SPALTE_BREITE = 118;
constexpr int EINHEIT_X = SPALTE_S3 + SPALTE_BREITE + 4;
constexpr int FELD_HOEHE = 21;
constexpr int KOPF_HOEHE = 22;
constexpr int ABSTAND = 10;
constexpr int EINGANG_MIT_DURCHFLUSS = 110;
constexpr int EINGANG_OHNE_DURCHFLUSS = 50;

QLabel* beschriftung(QWidget* panel, const char* name, int y) {
    return neuesLabel(panel, name, 8, y, SPALTE_S1 - 10, FELD_HOEHE);
}
QLabel* einheit(QWidget* panel, const char* name, int x, int y) {
    QLabel* l = neuesLabel(panel, name, x, y, 32, FELD_HOEHE);
    l->setWordWrap(false);
    return l;
}
TAlignEdit* feld(QWidget* panel, const char* name, int x, int y, TEditType typ, int stellen) {
    return neueZahl(panel, name, QRect(x, y, SPALTE_BREITE, FELD_HOEHE), typ, stellen);
}

// The choices of the page read as numbers and names in a column of numbers: right-aligned, 4 pixels
// from the right edge, in the closed box and in its list.
class TRechtsbuendigesElement : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

class TRechtsbuendigeAuswahl : public QComboBox {
public:
    explicit TRechtsbuendigeAuswahl(QWidget* parent) : QComboBox(parent) {
        setItemDelegate(new TRechtsbuendigesElement(this));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QString text = opt.currentText;
        opt.currentText.clear();
        p.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect feld =
            style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        const QRect platz = feld.adjusted(0, 0, -4, 0);
        p.drawItemText(platz, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                       fontMetrics().elidedText(text, Qt::ElideRight, platz.width()), QPalette::ButtonText);
    }
};

// The part whose input the page edits.
const TWaermeuebertragerBerechnung* teil() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getWaermeuebertrager() : nullptr;
}

QComboBox* auswahl(QWidget* panel, const char* name, int x, int y, int breite = SPALTE_BREITE) {
    auto* c = new TRechtsbuendigeAuswahl(panel);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(x, y, breite, FELD_HOEHE);
    return c;
}

} // namespace

TfrmWaermeuebertragerEingabe_Halvix::TfrmWaermeuebertragerEingabe_Halvix(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getWaermeuebertrager<>, &TWaermeuebertragerBerechnung::getEingabe) {
    standardBild = QStringLiteral("waermeuebertrager.bmp");
    resize(443, 400);

    // The column heads stand above the panels, over the primary and the secondary column.
    // Right-aligned over their columns; a head may reach a little left of its column.
    constexpr int kopfBreite = SPALTE_BREITE;
    lblPrimaer = neuesLabel(this, "lblPrimaer", 10 + SPALTE_S1 + SPALTE_BREITE - kopfBreite, 4, kopfBreite,
                            KOPF_HOEHE - 4);
    lblSekundaer = neuesLabel(this, "lblSekundaer", 10 + SPALTE_S3 + SPALTE_BREITE - kopfBreite, 4,
                              kopfBreite, KOPF_HOEHE - 4);
    for (QLabel* l : {lblPrimaer, lblSekundaer}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setWordWrap(false);
    }

    pnlEingangsdaten =
        neuesPanel(this, "pnlEingangsdaten", QRect(10, KOPF_HOEHE + 4, PANEL_BREITE, EINGANG_MIT_DURCHFLUSS));
    lblEingLeistung = beschriftung(pnlEingangsdaten, "lblEingLeistung", 14);
    edtEingLeistungVal = feld(pnlEingangsdaten, "edtEingLeistungVal", SPALTE_S1, 14, etFloat, 0);
    lblEinhLeistung = einheit(pnlEingangsdaten, "lblEinhLeistung", SPALTE_S1 + SPALTE_BREITE + 5, 14);
    lblEingDurchfluss = beschriftung(pnlEingangsdaten, "lblEingDurchfluss", 14 + ZEILE);
    edtDurchEingS1 = feld(pnlEingangsdaten, "edtDurchEingS1", SPALTE_S1, 14 + ZEILE, etFloat, 3);
    edtDurchEingS3 = feld(pnlEingangsdaten, "edtDurchEingS3", SPALTE_S3, 14 + ZEILE, etFloat, 3);
    lblEinhDurchS3 = einheit(pnlEingangsdaten, "lblEinhDurchS3", EINHEIT_X, 14 + ZEILE);
    lblBerechnungsgrundlage =
        neuesLabel(pnlEingangsdaten, "lblBerechnungsgrundlage", 10, 14 + 2 * ZEILE, PANEL_BREITE - 20, 32);
    // Duty and flows are left empty while they are 0: nothing was typed or computed yet.
    for (TAlignEdit* e : {edtEingLeistungVal, edtDurchEingS1, edtDurchEingS3})
        e->SetEmptyIfZero(true);

    pnlTemperaturen = neuesPanel(this, "pnlTemperaturen", QRect(10, 0, PANEL_BREITE, 3 * ZEILE + 14));
    lblSystem = beschriftung(pnlTemperaturen, "lblSystem", 10);
    cboSystem = auswahl(pnlTemperaturen, "cboSystem", SPALTE_S1, 10, SPALTE_S3 + SPALTE_BREITE - SPALTE_S1);
    lblEingEintrittstemperatur = beschriftung(pnlTemperaturen, "lblEingEintrittstemperatur", 10 + ZEILE);
    edtEintrittEingS1 = feld(pnlTemperaturen, "edtEintrittEingS1", SPALTE_S1, 10 + ZEILE, etFloat, 1);
    edtEintrittEingS3 = feld(pnlTemperaturen, "edtEintrittEingS3", SPALTE_S3, 10 + ZEILE, etFloat, 1);
    lblEinhEintritts3 = einheit(pnlTemperaturen, "lblEinhEintritts3", EINHEIT_X, 10 + ZEILE);
    lblEingAustrittstemperatur = beschriftung(pnlTemperaturen, "lblEingAustrittstemperatur", 10 + 2 * ZEILE);
    edtAustrittEingS1 = feld(pnlTemperaturen, "edtAustrittEingS1", SPALTE_S1, 10 + 2 * ZEILE, etFloat, 1);
    edtAustrittEingS3 = feld(pnlTemperaturen, "edtAustrittEingS3", SPALTE_S3, 10 + 2 * ZEILE, etFloat, 1);
    lblEinhAustrittS3 = einheit(pnlTemperaturen, "lblEinhAustrittS3", EINHEIT_X, 10 + 2 * ZEILE);

    pnlMedium = neuesPanel(this, "pnlMedium", QRect(10, 0, PANEL_BREITE, 2 * ZEILE + 14));
    cboEingMediumS1Val = auswahl(pnlMedium, "cboEingMediumS1Val", SPALTE_S1, 10);
    cboEingmediumS3Val = auswahl(pnlMedium, "cboEingmediumS3Val", SPALTE_S3, 10);
    lblEingKonzentration = beschriftung(pnlMedium, "lblEingKonzentration", 10 + ZEILE);
    cboKonzentrationS1 = auswahl(pnlMedium, "cboKonzentrationS1", SPALTE_S1, 10 + ZEILE);
    cboKonzentrationS3 = auswahl(pnlMedium, "cboKonzentrationS3", SPALTE_S3, 10 + ZEILE);
    lblEinhKonzentration = einheit(pnlMedium, "lblEinhKonzentration", EINHEIT_X, 10 + ZEILE);

    pnlDruckverlust = neuesPanel(this, "pnlDruckverlust", QRect(10, 0, PANEL_BREITE, ZEILE + 14));
    edtDruckEingS1 = feld(pnlDruckverlust, "edtDruckEingS1", SPALTE_S1, 10, etFloat, 1);
    edtDruckEingS3 = feld(pnlDruckverlust, "edtDruckEingS3", SPALTE_S3, 10, etFloat, 1);
    lblEinhDruckS3 = einheit(pnlDruckverlust, "lblEinhDruckS3", EINHEIT_X, 10);

    pnlSchaltung = neuesPanel(this, "pnlSchaltung", QRect(10, 0, PANEL_BREITE, 2 * ZEILE + 14));
    lblEingParallel = beschriftung(pnlSchaltung, "lblEingParallel", 10);
    edtEingParallelVal = feld(pnlSchaltung, "edtEingParallelVal", SPALTE_S1, 10, etInteger, 0);
    lblEingReihe = beschriftung(pnlSchaltung, "lblEingReihe", 10 + ZEILE);
    edtEingReiheVal = feld(pnlSchaltung, "edtEingReiheVal", SPALTE_S1, 10 + ZEILE, etInteger, 0);

    gruppe(pnlTemperaturen, TEXT_TEMPERATUREN);
    gruppe(pnlMedium, TEXT_MEDIUM);
    gruppe(pnlDruckverlust, TEXT_DRUCKVERLUST);
    gruppe(pnlSchaltung, TEXT_SCHALTUNG);
    // The units stand right of the secondary side's column.
    einheitNeben(edtEingLeistungVal, lblEinhLeistung);
    einheitNeben(edtDurchEingS3, lblEinhDurchS3);
    einheitNeben(edtEintrittEingS3, lblEinhEintritts3);
    einheitNeben(edtAustrittEingS3, lblEinhAustrittS3);
    einheitNeben(cboKonzentrationS3, lblEinhKonzentration);
    einheitNeben(edtDruckEingS3, lblEinhDruckS3);
    richteEin({401, QStringLiteral("Input")}, {pnlEingangsdaten});
    ordneAn();
}

void TfrmWaermeuebertragerEingabe_Halvix::bindeEingaben() {
    using E = TWaermeuebertragerEingabe_halvix;
    // A value left as it stands calls no setter: a flow left unchanged must not become the value the
    // calculation starts from. Duty and flows are shown as the part shows them (the engine's figures once
    // it has calculated the input as it stands) and compared with that.
    bindeZahl(
        edtEingLeistungVal,
        [](const E& e) {
            const TWaermeuebertragerBerechnung* m = teil();
            return m ? m->gezeigteLeistung() : e.getLeistung();
        },
        [](E& e, double v) { return e.setLeistung(v, false); }, TUebernahme::WennGeaendert);
    for (const bool s3 : {false, true}) {
        bindeZahl(
            s3 ? edtDurchEingS3 : edtDurchEingS1,
            [s3](const E& e) {
                const TWaermeuebertragerBerechnung* m = teil();
                return m ? m->gezeigterDurchfluss(s3) : e.getDurchfluss(s3);
            },
            [s3](E& e, double v) { return e.setDurchfluss(v, s3, false); }, TUebernahme::WennGeaendert);
        bindeZahl(
            s3 ? edtEintrittEingS3 : edtEintrittEingS1,
            [s3](const E& e) { return e.getEintrittstemperatur(s3); },
            [s3](E& e, double v) { return e.setEintrittstemperatur(v, s3, false); },
            TUebernahme::WennGeaendert);
        bindeZahl(
            s3 ? edtAustrittEingS3 : edtAustrittEingS1,
            [s3](const E& e) { return e.getAustrittstemperatur(s3); },
            [s3](E& e, double v) { return e.setAustrittstemperatur(v, s3, false); },
            TUebernahme::WennGeaendert);
        bindeZahl(
            s3 ? edtDruckEingS3 : edtDruckEingS1, [s3](const E& e) { return e.getDruckverlust(s3); },
            [s3](E& e, double v) { return e.setDruckverlust(v, s3); }, TUebernahme::WennGeaendert);
        // Every choice of a medium is taken, also one that names the medium again.
        bindeAuswahl(
            s3 ? cboEingmediumS3Val : cboEingMediumS1Val,
            [s3](const E& e) { return e.medien().searchSubMediumIndex(s3, true); },
            [s3](E& e, int index) { return e.medien().setSubMediumIndex(index, s3, true, false); });
        // The items show the fluid table's concentrations by volume; the model keeps the table's own.
        bindeAuswahl(
            s3 ? cboKonzentrationS3 : cboKonzentrationS1,
            [s3](const E& e) {
                const TIntegerArray konzentrationen = e.medien().makeArrKonzentration(s3);
                for (int i = 0; i < konzentrationen.size(); ++i)
                    if (istGleich(konzentrationen[i], e.getKonzentration(s3), QUIRAN_EPS))
                        return i;
                return 0;
            },
            [s3](E& e, int index) {
                const TIntegerArray konzentrationen = e.medien().makeArrKonzentration(s3);
                if (index < 0 || index >= konzentrationen.size())
                    return keinDialog;
                // The table's concentrations are whole percent; a stored share that rounds to the chosen
                // one stays as it is.
                const double wert = konzentrationen[index];
                if (istGleich(wert, rundeAufStellen(e.getKonzentration(s3), 0), QUIRAN_EPS))
                    return keinDialog;
                return e.setKonzentration(wert, s3);
            });
    }
    bindeGanzzahl(edtEingParallelVal, &E::getParallel, &E::setParallel, TUebernahme::WennGeaendert);
    bindeGanzzahl(edtEingReiheVal, &E::getInReihe, &E::setInReihe, TUebernahme::WennGeaendert);
    bindeAuswahl(
        cboSystem, [](const E& e) { return e.getTemperaturSystem() == tsKuehlung ? 1 : 0; },
        [](E& e, int index) { return e.setTemperaturSystem(index == 1 ? tsKuehlung : tsHeizung); });
    hilfe->setze({lblEingLeistung, edtEingLeistungVal},
                 {TEXT_LEISTUNG, {2084, QStringLiteral("enter the required power in kW.")}, {}});
    hilfe->setze({lblEingParallel, edtEingParallelVal},
                 {TEXT_PARALLEL,
                  {2094, QStringLiteral("Anzahl der Wärmeübertrager, die parallel geschaltet werden.")},
                  {}});
    hilfe->setze({lblEingReihe, edtEingReiheVal},
                 {TEXT_REIHE,
                  {2095, QStringLiteral("Anzahl der Wärmeübertrager, die in Reihe geschaltet werden.")},
                  {}});
    hilfe->setze({cboEingMediumS1Val, cboEingmediumS3Val},
                 {TEXT_MEDIUM, {2103, QStringLiteral("Choose one of the media listed.")}, {}});
    hilfe->setze(
        {cboKonzentrationS1, cboKonzentrationS3},
        {TEXT_KONZENTRATION, {2104, QStringLiteral("Choose one of the concentrations listed.")}, {}});
    hilfe->setze({lblEingEintrittstemperatur, edtEintrittEingS1, edtEintrittEingS3},
                 {TEXT_EINTRITT, TEXT_TEMPERATUR_HILFE, {}});
    hilfe->setze({lblEingAustrittstemperatur, edtAustrittEingS1, edtAustrittEingS3},
                 {TEXT_AUSTRITT, TEXT_TEMPERATUR_HILFE, {}});
    hilfe->setze({pnlDruckverlust, edtDruckEingS1, edtDruckEingS3},
                 {TEXT_DRUCKVERLUST, {2092, QStringLiteral("Enter the pressure loss in kiloPascal.")}, {}});
}

void TfrmWaermeuebertragerEingabe_Halvix::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    dlg = keinDialog;
    if (!modell())
        return;
    {
        // A value may recalculate duty and flows with the fluid properties.
        TSanduhr sanduhr;
        if (!bindungen().uebernimm(Sender, permissionIfNecessary, dlg))
            return;
    }
    handleDialogueForPermission(Sender);
}

void TfrmWaermeuebertragerEingabe_Halvix::fuelleKonzentrationen(QComboBox* cbo, bool forS3S4) {
    const TWaermeuebertragerEingabe_halvix* e = modell();
    if (!e)
        return;
    const QSignalBlocker sperre(cbo);
    cbo->clear();
    int gewaehlt = 0;
    const TIntegerArray konzentrationen = e->medien().makeArrKonzentration(forS3S4);
    const int medium = e->medien().getMedium(forS3S4);
    for (int i = 0; i < konzentrationen.size(); ++i) {
        // The glycols by volume in tenths; water and the engine's other media as the table has them.
        const double prozent = 100.0 * volumenanteilDerKonzentration(medium, konzentrationen[i] / 100.0);
        const bool glykol = medium == MEDIUM_ETHYLENGLYKOL || medium == MEDIUM_PROPYLENGLYKOL;
        cbo->addItem(zahlAnzeige(prozent, glykol ? 1 : 0));
        if (istGleich(konzentrationen[i], e->getKonzentration(forS3S4), QUIRAN_EPS))
            gewaehlt = i;
    }
    cbo->setCurrentIndex(cbo->count() > 0 ? gewaehlt : -1);
    cbo->setEnabled(cbo->count() > 1);
    cbo->setVisible(e->medien().getMedium(forS3S4) != MEDIUM_WASSER);
}

void TfrmWaermeuebertragerEingabe_Halvix::aktualisiere() {
    if (!modell())
        return;
    fuelleKonzentrationen(cboKonzentrationS1, false);
    fuelleKonzentrationen(cboKonzentrationS3, true);
    zeigeGebundeneWerte();
    const bool konzentration = !cboKonzentrationS1->isHidden() || !cboKonzentrationS3->isHidden();
    lblEingKonzentration->setVisible(konzentration);
    lblEinhKonzentration->setVisible(konzentration);
}

void TfrmWaermeuebertragerEingabe_Halvix::fuelleMedien() {
    const TWaermeuebertragerEingabe_halvix* e = modell();
    for (QComboBox* cbo : {cboEingMediumS1Val, cboEingmediumS3Val}) {
        const QSignalBlocker sperre(cbo);
        cbo->clear();
        if (e)
            for (const t_SubLocalizedMedium& m : e->medien().getArrMediumVereint())
                cbo->addItem(getLocalizedTextRec(m.localized));
    }
    if (e) {
        bindungen().zeigeWert(cboEingMediumS1Val);
        bindungen().zeigeWert(cboEingmediumS3Val);
    }
}

void TfrmWaermeuebertragerEingabe_Halvix::uebersetze() {
    lblEingLeistung->setText(getLocalizedTextRec(TEXT_LEISTUNG));
    lblEingParallel->setText(QStringLiteral("* %1").arg(getLocalizedTextRec(TEXT_PARALLEL)));
    lblEingReihe->setText(QStringLiteral("* %1").arg(getLocalizedTextRec(TEXT_REIHE)));
    lblEingKonzentration->setText(getLocalizedTextRec(TEXT_KONZENTRATION));
    lblEingEintrittstemperatur->setText(getLocalizedTextRec(TEXT_EINTRITT));
    lblEingAustrittstemperatur->setText(getLocalizedTextRec(TEXT_AUSTRITT));
    lblEingDurchfluss->setText(getLocalizedText(388, QStringLiteral("Flow-through")));
    lblEinhEintritts3->setText(getLocalizedText(743, QStringLiteral("°C")));
    lblEinhAustrittS3->setText(getLocalizedText(743, QStringLiteral("°C")));
    lblEinhLeistung->setText(getLocalizedText(2304, QStringLiteral("kW")));
    lblEinhKonzentration->setText(getLocalizedTextRec(EINHEIT_VOLUMENPROZENT));
    lblEinhDurchS3->setText(getLocalizedText(2307, QStringLiteral("m³/h")));
    lblEinhDruckS3->setText(getLocalizedText(769, QStringLiteral("kPa")));
    lblPrimaer->setText(getLocalizedText(813, QStringLiteral("primäre Seite")));
    lblSekundaer->setText(getLocalizedText(919, QStringLiteral("sekundäre Seite")));
    lblBerechnungsgrundlage->setText(getLocalizedText(
        3344, QStringLiteral("Der letzte eingegebene Wert ist ausschlaggebend für die Berechnung.")));
    lblSystem->setText(getLocalizedText(955, QStringLiteral("System")));
    {
        const QSignalBlocker sperre(cboSystem);
        cboSystem->clear();
        cboSystem->addItem(getLocalizedText(497, QStringLiteral("Heating system")));
        cboSystem->addItem(getLocalizedText(559, QStringLiteral("Chilled/cooling water system")));
    }
    if (cboEingMediumS1Val->count() > 0)
        fuelleMedien();
    if (modell())
        bindungen().zeigeWert(cboSystem);
}

void TfrmWaermeuebertragerEingabe_Halvix::showForm() {
    TModellSeite::showForm();
    if (isFirstShow())
        for (QWidget* p : {pnlEingangsdaten, pnlTemperaturen, pnlMedium, pnlDruckverlust, pnlSchaltung})
            fitPanelWidth(p);
    if (isFirstShow() || cboEingMediumS1Val->count() == 0) {
        fuelleMedien();
        // A part whose preparation failed is disabled and reported by the navigation: one message.
        if (cboEingMediumS1Val->count() == 0 && isEnabled())
            zeigeFehler(getLocalizedText(3401, QStringLiteral("Der Wärmeübertrager-Programmteil konnte nicht "
                                                              "geladen werden. Sollte der Fehler weiterhin "
                                                              "auftreten, starten Sie bitte Ihren PC neu und "
                                                              "versuchen Sie es erneut.")));
    }
    ordneAn();
}

bool TfrmWaermeuebertragerEingabe_Halvix::experte() const {
    const TWaermeuebertragerEingabe_halvix* e = modell();
    return e ? e->getExpertenmodus() : isExpertenmodus();
}

void TfrmWaermeuebertragerEingabe_Halvix::setExpertenmodus(bool aktiv) {
    TModellSeite::setExpertenmodus(aktiv);
    if (TWaermeuebertragerEingabe_halvix* e = modell())
        e->setExpertenmodus(aktiv);
    ordneAn();
}

void TfrmWaermeuebertragerEingabe_Halvix::ordneAn() {
    const bool mitDurchfluss = experte();
    for (QWidget* w : {static_cast<QWidget*>(lblEingDurchfluss), static_cast<QWidget*>(edtDurchEingS1),
                       static_cast<QWidget*>(edtDurchEingS3), static_cast<QWidget*>(lblEinhDurchS3),
                       static_cast<QWidget*>(lblBerechnungsgrundlage), pnlSchaltung})
        w->setVisible(mitDurchfluss);
    pnlEingangsdaten->resize(pnlEingangsdaten->width(),
                             mitDurchfluss ? EINGANG_MIT_DURCHFLUSS : EINGANG_OHNE_DURCHFLUSS);
    QWidget* vorher = pnlEingangsdaten;
    for (QWidget* p : {pnlTemperaturen, pnlMedium, pnlDruckverlust, pnlSchaltung}) {
        p->move(p->x(), vorher->y() + vorher->height() + ABSTAND);
        vorher = p;
    }
    // The page ends below its last group, so that it scrolls only when the groups need it.
    const QWidget* letztes = mitDurchfluss ? pnlSchaltung : pnlDruckverlust;
    resize(width(), letztes->y() + letztes->height() + ABSTAND);
}
