#include "heating_pages/wndQuiranHeizungsanlageErgebnisDS.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/QuiranMainDsAlternativen.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "heating_pages/wndQuiranHeizungsanlageMsrOptionen.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainProduktinfos.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QLabel* neu(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

t_enumMehrpumpenanlage redundanzAusIndex(int index) {
    switch (index) {
    case 1:
        return DOPPELAGGREGAT;
    case 2:
        return ZWEI_VERBUNDENE_STATIONEN;
    default:
        return KEINE;
    }
}

} // namespace

TfrmHeizungsanlageErgebnisDS::TfrmHeizungsanlageErgebnisDS(QWidget* AOwner)
    : TErgebnisTabBasis(AOwner, true, 3) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisDS"));
    lblEmpfehlung = neu(this, "lblEmpfehlung");
    lblErgebnis = neu(this, "lblErgebnis");
    lblErgebnis->setFont(standardSchriftPixel(16, true));
    lblErgebnis->setWordWrap(true);
    lblErgebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblArtikelnrValue = neu(this, "lblArtikelnrValue");
    lblPreisindex = neu(this, "lblPreisindex");
    lblPreisindexVal = neu(this, "lblPreisindexVal");
    lblGrundValue = neu(this, "lblGrundValue");
    lblFolgegefValue = neu(this, "lblFolgegefValue");
    for (QLabel* l : {lblGrundValue, lblFolgegefValue})
        l->setWordWrap(true);
    chkDorviWaermedaemmung = new QCheckBox(this);
    chkDorviWaermedaemmung->setObjectName(QStringLiteral("chkDorviWaermedaemmung"));
    chkGewaehlt = new QCheckBox(pnlAuswahl);
    chkGewaehlt->setObjectName(QStringLiteral("chkGewaehlt"));
    chkGewaehlt->setGeometry(8, 6, 162, 20);
    lblRedundanz = neu(this, "lblRedundanz");
    cboRedundanz = new QComboBox(this);
    cboRedundanz->setObjectName(QStringLiteral("cboRedundanz"));
    lblDruckhaltung = neu(this, "lblDruckhaltung");
    cboDruckhaltung = new QComboBox(this);
    cboDruckhaltung->setObjectName(QStringLiteral("cboDruckhaltung"));

    connect(chkGewaehlt, &QCheckBox::clicked, this, [this] { chkGewaehltClick(chkGewaehlt); });
    connect(chkAlternative, &QCheckBox::clicked, this, [this] { chkGewaehltClick(chkAlternative); });
    connect(chkDorviWaermedaemmung, &QCheckBox::clicked, this, [this] { chkDorviWaermedaemmungClick(); });
    connect(cboRedundanz, &QComboBox::activated, this, [this] { setzeRedundanz(); });
    connect(cboDruckhaltung, &QComboBox::activated, this, [this] { setzeDruckhaltung(); });
    connect(imgMagAlternative, &TBildKnopf::geklickt, this, [this] { btnAlternativeClick(); });
    connect(imgBehaelternutzung, &TBildKnopf::geklickt, this, [this] { btnBehaelternutzungClick(); });
    connect(imgMagMsrOptionen, &TBildKnopf::geklickt, this, [this] { btnMsrOptionenClick(); });
    connect(imgProduktinfo, &TBildKnopf::geklickt, this, [this] { btnProduktinfoClick(); });
    ordneAn();
    initTranslation();
}

void TfrmHeizungsanlageErgebnisDS::initTranslation() {
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    lblEmpfehlung->setText(getLocalizedText(2774, QStringLiteral("Unsere Empfehlung")));
    lblPreisindex->setText(getLocalizedText(809, QStringLiteral("Preisindex")) + QLatin1Char(':'));
    chkGewaehlt->setText(getLocalizedText(2724, QStringLiteral("gewählt")));
    lblRedundanz->setText(QStringLiteral("%1:").arg(getLocalizedText(2581, QStringLiteral("Redundanz"))));
    lblDruckhaltung->setText(
        QStringLiteral("%1:").arg(getLocalizedText(379, QStringLiteral("Druckhaltung"))));
    {
        const QSignalBlocker sperre(cboRedundanz);
        cboRedundanz->clear();
        cboRedundanz->addItem(getLocalizedText(2580, QStringLiteral("nicht relevant")));
        cboRedundanz->addItem(getLocalizedText(2582, QStringLiteral("durch Doppelaggregat")));
        cboRedundanz->addItem(getLocalizedText(2579, QStringLiteral("durch zwei verbundene Stationen")));
    }
    txtPumpe = getLocalizedText(3092, QStringLiteral("Pumpendruckhaltung"));
    txtKompressor = getLocalizedText(583, QStringLiteral("Kompressordruckhaltung"));
    lblGrdArtNr->setText(getLocalizedText(1423, QStringLiteral("Artikelnummer")));
    chkAlternative->setText(getLocalizedText(3200, QStringLiteral("als Alternative")));
    chkDorviWaermedaemmung->setText(getLocalizedText(3346, QStringLiteral("mit Wärmedämmung")));
    for (QLabel* l : {lblEmpfehlung, lblPreisindex})
        l->adjustSize();
    if (!firstShow)
        zeichneButtons();
    frmRadGridTable->initTranslation();
    nichtsVeraendern = vorher;
    // The accessory rows hold their article texts: a language switch builds them again.
    if (!firstShow) {
        baueZubehoerliste();
        aktualisiere();
    }
}

void TfrmHeizungsanlageErgebnisDS::ordneAn() {
    const int w = width();
    const int links = w - 20 - 190;
    pnlAuswahl->move(w - 184, 8);
    imgProduktinfo->move(w - 184, 68);
    lblEmpfehlung->move(10, 8);
    // The lines follow one another: the station's name takes the lines it needs (two at most), and a line
    // the station does not show leaves no gap, so that the accessories keep as much of the view as can be.
    int y = 26;
    const int ergebnisHoehe = std::clamp(lblErgebnis->heightForWidth(links), 20, 44);
    lblErgebnis->setGeometry(10, y, links, ergebnisHoehe);
    y += ergebnisHoehe + 4;
    if (!lblArtikelnrValue->isHidden()) {
        lblArtikelnrValue->setGeometry(10, y, links, 18);
        y += 20;
    }
    lblPreisindex->move(10, y);
    lblPreisindexVal->setGeometry(lblPreisindex->x() + lblPreisindex->width() + 6, y, 120,
                                  lblPreisindex->height());
    y += 20;
    // The lines of the whole width begin below the choice and its info button.
    y = std::max(y, imgProduktinfo->y() + imgProduktinfo->height() + 4);
    for (QLabel* l : {lblGrundValue, lblFolgegefValue})
        if (!l->isHidden()) {
            l->setGeometry(10, y, w - 20, 18);
            y += 18;
        }
    if (!chkDorviWaermedaemmung->isHidden()) {
        chkDorviWaermedaemmung->setGeometry(10, y + 1, w - 20, 20);
        y += 22;
    }
    y += 2;
    lblRedundanz->setGeometry(10, y, 150, 22);
    cboRedundanz->setGeometry(165, y, w - 175, 22);
    y += 26;
    lblDruckhaltung->setGeometry(10, y, 150, 22);
    cboDruckhaltung->setGeometry(165, y, w - 175, 22);
    const int knopfY = y + 28;
    imgMagAlternative->move(10, knopfY);
    if (!imgMagMsrOptionen->isHidden()) {
        imgBehaelternutzung->move((w - 20) / 3 + 11, knopfY);
        imgMagMsrOptionen->move((2 * w - 40) / 3 + 11, knopfY);
    } else {
        imgBehaelternutzung->move((w - 20) / 2 + 11, knopfY);
    }
    pnlRadGrid->move(pnlRadGrid->x(), knopfY + imgMagAlternative->height() + 8);
}

void TfrmHeizungsanlageErgebnisDS::zeichneButtons() {
    const int w = width();
    imgProduktinfo->zeichne(KNOPF_KLEIN, ICON_INFO, getLocalizedText(537, QStringLiteral("Info")),
                            pnlAuswahl->width(), false);
    const int b = imgMagMsrOptionen->isHidden() ? (w - 20) / 2 - 2 : (w - 20) / 3 - 2;
    imgMagAlternative->zeichne(KNOPF_GROSS, QString(),
                               getLocalizedText(218, QStringLiteral("andere Druckhaltestation")), b, true);
    imgBehaelternutzung->zeichne(KNOPF_GROSS, QString(),
                                 getLocalizedText(296, QStringLiteral("Behälternutzung")), b, true);
    imgMagMsrOptionen->zeichne(KNOPF_GROSS, QString(), getLocalizedText(698, QStringLiteral("MSR-Optionen")),
                               b, true);
    ordneAn();
}

void TfrmHeizungsanlageErgebnisDS::FormShow() {
    TErgebnisTabBasis::FormShow();
    zeichneButtons();
    ordneTabelle();
}

void TfrmHeizungsanlageErgebnisDS::zeigeAuslegung(TAusdehnungAuslegung& a) {
    lblPreisindexVal->setText(
        zahlMitEinheit(a.dsPreisIndex(), 0, getLocalizedText(2846, QStringLiteral("%"))));
    chkGewaehlt->setChecked(a.getDSAusgewaehlt());
    const QString artikel = a.dsArtikelNr();
    lblArtikelnrValue->setText(mitBeschriftung(1423, QStringLiteral("Artikelnummer"), artikel));
    lblArtikelnrValue->setVisible(!artikel.isEmpty());
    lblErgebnis->setText(a.dsErgebnis(false));
    const QString grund = a.magErgebnis(1);
    const QString folge = a.magErgebnis(2);
    setzeGekuerzt(lblGrundValue, mitBeschriftung(485, QStringLiteral("Grundgefäß"), grund));
    setzeGekuerzt(lblFolgegefValue, mitBeschriftung(458, QStringLiteral("Folgegefäß"), folge));
    lblGrundValue->setVisible(!grund.isEmpty());
    lblFolgegefValue->setVisible(!folge.isEmpty());
    const bool msr = a.isMsrDSMoeglich();
    if (imgMagMsrOptionen->isHidden() == msr) {
        imgMagMsrOptionen->setVisible(msr);
        if (!firstShow)
            zeichneButtons();
    }
    chkDorviWaermedaemmung->setVisible(a.dsIsWaermedaemmungMoeglich());
    chkDorviWaermedaemmung->setChecked(a.getDsDorviWaermedaemmung());
    {
        const QSignalBlocker sperre(cboDruckhaltung);
        cboDruckhaltung->clear();
        dhPumpe = -1;
        dhKompressor = -1;
        if (a.dsPumpenVerfuegbar()) {
            cboDruckhaltung->addItem(txtPumpe);
            dhPumpe = cboDruckhaltung->count() - 1;
        }
        if (a.dsKompressorenVerfuegbar()) {
            cboDruckhaltung->addItem(txtKompressor);
            dhKompressor = cboDruckhaltung->count() - 1;
        }
        if (a.getDsTypPumpeAlsStandard() && dhPumpe >= 0)
            cboDruckhaltung->setCurrentIndex(dhPumpe);
        else if (!a.getDsTypPumpeAlsStandard() && dhKompressor >= 0)
            cboDruckhaltung->setCurrentIndex(dhKompressor);
    }
    {
        const QSignalBlocker sperre(cboRedundanz);
        const int r = int(a.getMehrpumpen());
        cboRedundanz->setCurrentIndex(r >= 0 && r <= 2 ? r : 0);
    }
    ordneAn();
    if (programmteil == HEIZUNGSANLAGE || programmteil == KALTWASSERNETZ)
        if (TfrmHeizungsanlageErgebnisMain* seite = ergebnisseite())
            seite->setzeDsChecked(chkGewaehlt->isChecked(), false);
}

void TfrmHeizungsanlageErgebnisDS::aendereStation(QObject* Sender, bool permissionIfNecessary) {
    TAusdehnungAuslegung* a = getAuslegung();
    if (!a)
        return;
    QPointer<TfrmHeizungsanlageErgebnisDS> selbst(this);
    t_DialogueForPermission d = keinDialog;
    bool mussNeuBerechnen = false;
    bool erlaubnis = permissionIfNecessary;
    if (Sender == cboDruckhaltung) {
        d = a->setDsTypPumpeAlsStandard(cboDruckhaltung->currentIndex() != dhKompressor, mussNeuBerechnen,
                                        erlaubnis);
        if (mussNeuBerechnen || !d.haveToShow) {
            baueZubehoerliste();
            aktualisiere();
        }
    } else if (Sender == cboRedundanz) {
        const t_enumMehrpumpenanlage wert = redundanzAusIndex(cboRedundanz->currentIndex());
        TSanduhr sanduhr;
        d = a->aendereMehrpumpen(wert, mussNeuBerechnen, erlaubnis);
        // The plant keeps the redundancy only once the sizing took it: a recalculation starts from there.
        if (a->getMehrpumpen() == wert)
            if (TAusdehnungAnforderungen* anf = anforderungenDesTeils(programmteil))
                anf->setMehrpumpenanlage(wert);
        baueZubehoerliste();
        aktualisiere();
    } else if (Sender == chkGewaehlt || Sender == chkAlternative) {
        if (Sender == chkGewaehlt)
            d = a->setDSAusgewaehlt(chkGewaehlt->isChecked(), permissionIfNecessary);
        else if (a->isAlternativeDSVisible())
            a->setErgebnisAlternative(chkAlternative->isChecked());
        if (!d.haveToShow) {
            pruefeDsBereich(Sender == chkAlternative, false);
            if (!selbst)
                return;
            berechneEinzelabsicherungWennNoetig();
        }
    } else if (Sender == chkDorviWaermedaemmung) {
        a->setDsDorviWaermedaemmung(chkDorviWaermedaemmung->isChecked());
    }
    if (mussNeuBerechnen) {
        springeZurErgebnisseite();
        return;
    }
    if (suppressDialogues || !selbst)
        return;
    if (d.haveToShow && !d.isItJustAMessage && !permissionIfNecessary) {
        if (TQuiranStandardForm::attrRequiresAuthorization(d))
            aendereStation(Sender, true);
    } else if (d.haveToShow) {
        TQuiranStandardForm::attrRequiresAuthorization(d);
        TQuiranStandardForm::setFocusOnObject(Sender);
    }
}

void TfrmHeizungsanlageErgebnisDS::setzeRedundanz() {
    if (nichtsVeraendern)
        return;
    aendereStation(cboRedundanz, false);
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisDS::setzeDruckhaltung() {
    if (nichtsVeraendern)
        return;
    TSanduhr sanduhr;
    aendereStation(cboDruckhaltung, false);
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisDS::chkGewaehltClick(QObject* Sender) {
    if (nichtsVeraendern)
        return;
    aendereStation(Sender, false);
    // The boxes show what the sizing holds now.
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisDS::chkDorviWaermedaemmungClick() {
    if (nichtsVeraendern)
        return;
    TSanduhr sanduhr;
    aendereStation(chkDorviWaermedaemmung, false);
    baueZubehoerliste();
}

void TfrmHeizungsanlageErgebnisDS::btnAlternativeClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    bool mussNeuBerechnen = false;
    TfrmMainDSAlternative::openDsAlternativen(programmteil, a, quiran4ErgebnisDesTeils(programmteil), this,
                                              &mussNeuBerechnen);
    if (mussNeuBerechnen) {
        springeZurErgebnisseite();
        return;
    }
    // After OK the station is another one; after Cancel the lists were put back: either way the rows follow.
    baueZubehoerliste();
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisDS::btnMsrOptionenClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    if (TfrmHeizungsanlageMsrOptionen::openMsrOptionen(a, true, this))
        baueZubehoerliste();
}

void TfrmHeizungsanlageErgebnisDS::btnProduktinfoClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    TfrmMainProduktinfos::openProduktinfos(a->dsArtikelliste(true, true, -1), this);
}

void TfrmHeizungsanlageErgebnisDS::btnBehaelternutzungClick() {
    if (nichtsVeraendern)
        return;
    TfrmHeizungsanlageBehaelternutzung::openFormular(true, getAuslegung(), this);
}
