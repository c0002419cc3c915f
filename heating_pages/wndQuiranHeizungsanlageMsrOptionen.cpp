#include "heating_pages/wndQuiranHeizungsanlageMsrOptionen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/HeizungsanlageMsrOptionen.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {

struct TBusWahl {
    QRadioButton* TfrmHeizungsanlageMsrOptionen::*knopf;
    int wert;
};
const TBusWahl BUSMODULE[] = {
    {&TfrmHeizungsanlageMsrOptionen::rboBusKeine, MSR_BUSMODUL_KEINS},
    {&TfrmHeizungsanlageMsrOptionen::rboBusLonwDigital, MSR_BUSMODUL_LONWORKS_DIGITAL},
    {&TfrmHeizungsanlageMsrOptionen::rboBusLonw, MSR_BUSMODUL_LONWORKS},
    {&TfrmHeizungsanlageMsrOptionen::rboBusProfibus, MSR_BUSMODUL_PROFIBUS_DP},
    {&TfrmHeizungsanlageMsrOptionen::rboBusEthernet, MSR_BUSMODUL_ETHERNET},
};
const TBusWahl WASSERZAEHLER[] = {
    {&TfrmHeizungsanlageMsrOptionen::rboWassZaehlerOhne, MSR_WASSERZAEHLER_OHNE},
    {&TfrmHeizungsanlageMsrOptionen::rboWassZaehlerMit, MSR_WASSERZAEHLER_MIT},
    {&TfrmHeizungsanlageMsrOptionen::rboWassZaehlerMitKontakt, MSR_WASSERZAEHLER_KONTAKT},
};

QGroupBox* gruppe(QWidget* parent, const char* name, const QRect& r) {
    auto* g = NeuesSteuerelement<QGroupBox>(parent, name, r);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

template <class Knopf> Knopf* auswahl(QWidget* parent, const char* name, int x, int y, int w) {
    auto* k = new Knopf(parent);
    k->setObjectName(QLatin1String(name));
    k->setGeometry(x, y, w, 20);
    QFont f = k->font();
    f.setBold(false);
    k->setFont(f);
    return k;
}

// Checks the one radio button of the group whose value is wert, none when no value matches.
void waehleRadio(const QList<QRadioButton*>& knoepfe, const QList<int>& werte, int wert) {
    for (int i = 0; i < knoepfe.size(); ++i) {
        QRadioButton* k = knoepfe.at(i);
        k->setAutoExclusive(false);
        k->setChecked(werte.at(i) == wert);
        k->setAutoExclusive(true);
    }
}

} // namespace

TfrmHeizungsanlageMsrOptionen::TfrmHeizungsanlageMsrOptionen(QWidget* AOwner)
    : TQuiranModalForm(AOwner, true) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageMsrOptionen"));
}

void TfrmHeizungsanlageMsrOptionen::initFormularGroesse() {
    resize(560, 516);
    GroupBox1 = gruppe(this, "GroupBox1", QRect(10, 8, 540, 295));
    lblRs485 = new QLabel(QStringLiteral("RS-485"), GroupBox1);
    lblRs485->setObjectName(QStringLiteral("lblRs485"));
    lblRs485->setGeometry(10, 24, 85, 18);
    lblRs485Status = new QLabel(GroupBox1);
    lblRs485Status->setObjectName(QStringLiteral("lblRs485Status"));
    lblRs485Status->setGeometry(100, 24, 430, 36);
    lblRs485Status->setWordWrap(true);
    lblRs485Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {lblRs485, lblRs485Status}) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
    chkErweiterungsmodul = auswahl<QCheckBox>(GroupBox1, "chkErweiterungsmodul", 10, 64, 520);
    GroupBox2 = gruppe(GroupBox1, "GroupBox2", QRect(10, 92, 300, 152));
    rboBusKeine = auswahl<QRadioButton>(GroupBox2, "rboBusKeine", 10, 24, 280);
    rboBusLonwDigital = auswahl<QRadioButton>(GroupBox2, "rboBusLonwDigital", 10, 48, 280);
    rboBusLonw = auswahl<QRadioButton>(GroupBox2, "rboBusLonw", 10, 72, 280);
    rboBusProfibus = auswahl<QRadioButton>(GroupBox2, "rboBusProfibus", 10, 96, 280);
    rboBusEthernet = auswahl<QRadioButton>(GroupBox2, "rboBusEthernet", 10, 120, 280);
    chkMembranbruch = auswahl<QCheckBox>(GroupBox1, "chkMembranbruch", 10, 256, 520);

    GroupBox3 = gruppe(this, "GroupBox3", QRect(10, 313, 540, 104));
    rboWassZaehlerOhne = auswahl<QRadioButton>(GroupBox3, "rboWassZaehlerOhne", 10, 24, 520);
    rboWassZaehlerMit = auswahl<QRadioButton>(GroupBox3, "rboWassZaehlerMit", 10, 48, 520);
    rboWassZaehlerMitKontakt = auswahl<QRadioButton>(GroupBox3, "rboWassZaehlerMitKontakt", 10, 72, 520);

    GroupBox4 = gruppe(this, "GroupBox4", QRect(10, 427, 540, 80));
    chkElekKapazitaet = auswahl<QCheckBox>(GroupBox4, "chkElekKapazitaet", 10, 24, 520);
    chkVerschneideeinrichtung = auswahl<QCheckBox>(GroupBox4, "chkVerschneideeinrichtung", 10, 48, 520);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             chkErweiterungsmodul, rboBusKeine, rboBusLonwDigital, rboBusLonw, rboBusProfibus, rboBusEthernet,
             chkMembranbruch, rboWassZaehlerOhne, rboWassZaehlerMit, rboWassZaehlerMitKontakt,
             chkElekKapazitaet, chkVerschneideeinrichtung})
        connect(b, &QAbstractButton::clicked, this, [this, b] { actionMsr(b); });
}

void TfrmHeizungsanlageMsrOptionen::initTranslation() {
    setWindowTitle(QStringLiteral("MSR-Optionen"));
    setHeadline(getLocalizedText(1650, QStringLiteral("MSR-Optionen")));
    GroupBox1->setTitle(getLocalizedText(379, QStringLiteral("Druckhaltung")));
    chkErweiterungsmodul->setText(
        getLocalizedText(428, QStringLiteral("Erweiterungsmodul für Druckhaltesystem")));
    GroupBox2->setTitle(getLocalizedText(55, QStringLiteral("Busmodul")));
    rboBusKeine->setText(getLocalizedText(2300, QStringLiteral("keines")));
    rboBusLonwDigital->setText(getLocalizedText(3213, QStringLiteral("lonworks-digital")));
    rboBusProfibus->setText(getLocalizedText(3212, QStringLiteral("profibus-dp")));
    rboBusLonw->setText(getLocalizedText(3211, QStringLiteral("lonworks")));
    rboBusEthernet->setText(getLocalizedText(435, QStringLiteral("Ethernet")));
    chkMembranbruch->setText(getLocalizedText(644, QStringLiteral("Membranbruchmelder")));
    GroupBox3->setTitle(getLocalizedText(700, QStringLiteral("Nachspeiseeinrichtung")));
    rboWassZaehlerOhne->setText(getLocalizedText(723, QStringLiteral("ohne Wasserzähler")));
    rboWassZaehlerMit->setText(getLocalizedText(660, QStringLiteral("mit Wasserzähler")));
    rboWassZaehlerMitKontakt->setText(getLocalizedText(659, QStringLiteral("mit Kontaktwasserzähler")));
    GroupBox4->setTitle(getLocalizedText(2709, QStringLiteral("Enthärtung")));
    chkElekKapazitaet->setText(
        getLocalizedText(566, QStringLiteral("elektronische Kapazitätsermittlung der Enthärtung")));
    chkVerschneideeinrichtung->setText(
        getLocalizedText(991, QStringLiteral("Verschneideeinrichtung für die Enthärtung")));
}

void TfrmHeizungsanlageMsrOptionen::bindeOptionen(THeizungsanlageMsrOptionen* optionen) {
    FormCreate();
    msrOptionen = optionen;
    zeigeOptionen();
}

void TfrmHeizungsanlageMsrOptionen::zeigeOptionen() {
    if (!msrOptionen)
        return;
    nichtsVeraendern = true;
    THeizungsanlageMsrOptionen& o = *msrOptionen;
    lblRs485Status->setText(o.getRs485Status());
    chkErweiterungsmodul->setEnabled(o.isIoModulEnabled());
    chkErweiterungsmodul->setChecked(o.getErweiterungsModul());
    // Each choice's buttons enabled as the options allow it, the stored choice checked.
    const auto zeigeWahl = [this](const auto& wahlen, const auto& moeglich, const auto& gewaehlt) {
        QList<QRadioButton*> knoepfe;
        QList<int> werte;
        for (const TBusWahl& w : wahlen) {
            QRadioButton* k = this->*w.knopf;
            k->setEnabled(moeglich(w.wert));
            knoepfe.append(k);
            werte.append(w.wert);
        }
        waehleRadio(knoepfe, werte, gewaehlt());
    };
    zeigeWahl(
        BUSMODULE, [&o](int w) { return o.isBusmodulEnabled(w); }, [&o] { return o.getBusmodul(); });
    chkMembranbruch->setEnabled(o.isMembranbruchmelderEnabled());
    chkMembranbruch->setChecked(o.getMembranbruchmelder());
    zeigeWahl(
        WASSERZAEHLER, [&o](int w) { return o.isWasserzaehlerEnabled(w); },
        [&o] { return o.getWasserzaehler(false); });
    chkElekKapazitaet->setEnabled(o.isElektroKapazitaetsermittlungEnabled());
    chkElekKapazitaet->setChecked(o.getElektroKapazitaetsermittlung());
    chkVerschneideeinrichtung->setEnabled(o.isVerschneideEinrichtungEnabled());
    chkVerschneideeinrichtung->setChecked(o.getVerschneideEinrichtung());
    nichtsVeraendern = false;
}

void TfrmHeizungsanlageMsrOptionen::actionMsr(QObject* Sender) {
    if (nichtsVeraendern || !msrOptionen)
        return;
    THeizungsanlageMsrOptionen& o = *msrOptionen;
    t_DialogueForPermission d = keinDialog;
    if (Sender == chkErweiterungsmodul)
        d = o.setErweiterungsModul(chkErweiterungsmodul->isChecked());
    else if (Sender == chkMembranbruch)
        d = o.setMembranbruchmelder(chkMembranbruch->isChecked());
    else if (Sender == chkElekKapazitaet)
        d = o.setElektroKapazitaetsermittlung(chkElekKapazitaet->isChecked());
    else if (Sender == chkVerschneideeinrichtung)
        d = o.setVerschneideEinrichtung(chkVerschneideeinrichtung->isChecked());
    for (const TBusWahl& b : BUSMODULE)
        if (Sender == this->*b.knopf)
            d = o.setBusmodul(b.wert);
    for (const TBusWahl& w : WASSERZAEHLER)
        if (Sender == this->*w.knopf)
            d = o.setWasserzaehler(w.wert);
    if (!suppressDialogues)
        TQuiranStandardForm::attrRequiresAuthorization(d);
    // A choice can enable or disable others.
    zeigeOptionen();
}

void TfrmHeizungsanlageMsrOptionen::uebernehmeEingaben() {
    if (msrOptionen)
        msrOptionen->changeSettings();
}

bool TfrmHeizungsanlageMsrOptionen::openMsrOptionen(TAusdehnungAuslegung* auslegung, bool forDS,
                                                    QWidget* AOwner) {
    if (!auslegung)
        return false;
    THeizungsanlageMsrOptionen* optionen = forDS ? auslegung->getMsrDS() : auslegung->getMsrMAG();
    if (!optionen)
        return false;
    std::unique_ptr<THeizungsanlageMsrOptionen> sicherung = THeizungsanlageMsrOptionen::Copy(optionen);
    optionen->openMsrOptions();
    int ergebnis = mrCancel;
    {
        TfrmHeizungsanlageMsrOptionen dlg(AOwner);
        dlg.bindeOptionen(optionen);
        ergebnis = dlg.zeigeModal();
    }
    if (ergebnis == mrOk)
        return true;
    // The edited options leave the sizing and are freed; the copy taken before takes their place.
    if (sicherung)
        auslegung->setMsr(std::move(sicherung));
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Vessel usage

TfrmHeizungsanlageBehaelternutzung::TfrmHeizungsanlageBehaelternutzung(QWidget* AOwner)
    : TQuiranModalForm(AOwner, false) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageBehaelternutzung"));
}

void TfrmHeizungsanlageBehaelternutzung::initFormularGroesse() {
    resize(340, 236);
    const auto zeile = [this](const char* name, const char* wert, const char* einheit, int y, QLabel*& l,
                              QLabel*& w, QLabel*& e) {
        l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(10, y, 210, 18);
        w = new QLabel(this);
        w->setObjectName(QLatin1String(wert));
        w->setGeometry(226, y, 60, 18);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e = new QLabel(this);
        e->setObjectName(QLatin1String(einheit));
        e->setGeometry(292, y, 45, 18);
    };
    zeile("lblVWasser", "lblVWasserVal", "lblEinhVWasser", 10, lblVWasser, lblVWasserVal, lblEinhVWasser);
    zeile("lblNennvolumen", "lblNennvolumenVal", "lblEinhNennvolumen", 35, lblNennvolumen, lblNennvolumenVal,
          lblEinhNennvolumen);
    zeile("lblVolumen", "lblVolumenVal", "lblEinhVolumen", 60, lblVolumen, lblVolumenVal, lblEinhVolumen);
    imgBehaelter = new QLabel(this);
    imgBehaelter->setObjectName(QStringLiteral("imgBehaelter"));
    imgBehaelter->setGeometry(10, 82, 320, 146);
}

void TfrmHeizungsanlageBehaelternutzung::initTranslation() {
    const QString titel = getLocalizedText(296, QStringLiteral("Behälternutzung"));
    setWindowTitle(titel);
    setHeadline(titel);
    lblVWasser->setText(getLocalizedText(1012, QStringLiteral("VWasser")));
    lblNennvolumen->setText(getLocalizedText(1000, QStringLiteral("Vnsoll")));
    lblVolumen->setText(getLocalizedText(999, QStringLiteral("Vn gew.:")));
    for (QLabel* l : {lblEinhVWasser, lblEinhNennvolumen, lblEinhVolumen})
        l->setText(getLocalizedText(615, QStringLiteral("Liter")));
}

void TfrmHeizungsanlageBehaelternutzung::fuelle(bool forDS, TAusdehnungAuslegung& a) {
    FormCreate();
    lblNennvolumenVal->setText(zahlMitEinheit(forDS ? a.dsVnSoll() : a.magVnSoll(), 0, QString()));
    // The water of the vessels the picture shows, against their own volume.
    lblVWasserVal->setText(zahlMitEinheit(forDS ? a.dsVnWasser() : a.magGWasser(), 0, QString()));
    lblVolumenVal->setText(zahlMitEinheit(forDS ? a.dsGVolumen() : a.magGVolumen(), 0, QString()));
    QPixmap bild(imgBehaelter->size());
    const QColor grund = Qt::white;
    bild.fill(grund);
    QPainter p(&bild);
    const QString schrift = QString(STANDARD_SCHRIFT);
    if (forDS)
        a.dsNutzungsgradBild(&p, grund, bild.width(), bild.height(), schrift);
    else
        a.magNutzungsgradBild(&p, grund, bild.width(), bild.height(), schrift);
    p.end();
    imgBehaelter->setPixmap(bild);
}

void TfrmHeizungsanlageBehaelternutzung::openFormular(bool forDS, TAusdehnungAuslegung* auslegung,
                                                      QWidget* AOwner) {
    if (!auslegung)
        return;
    TfrmHeizungsanlageBehaelternutzung dlg(AOwner);
    dlg.fuelle(forDS, *auslegung);
    dlg.zeigeModal();
}
