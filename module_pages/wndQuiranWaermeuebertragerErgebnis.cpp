#include "module_pages/wndQuiranWaermeuebertragerErgebnis.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "module_pages/wndQuiranWaermeuebertragerErgebnisProdukt.h"
#include "module_pages/wndQuiranWaermeuebertragerGesamtliste.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/wndQuiranMainProduktinfos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int RAND = 10;
constexpr int BREITE = 440;
constexpr int AUSWAHL_HOEHE = 23;
constexpr int KNOPF_HOEHE = 25;
constexpr int PRODUKT_Y = 58;

} // namespace

TfrmWaermeuebertragerErgebnis::TfrmWaermeuebertragerErgebnis(const TSeitenRahmen& rahmen)
    : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmWaermeuebertragerErgebnis"));
    standardBild = QStringLiteral("waermeuebertrager.bmp");
    resize(463, qMax(height(), 420));

    cboResults = new QComboBox(this);
    cboResults->setObjectName(QStringLiteral("cboResults"));
    cboResults->setGeometry(RAND, RAND, BREITE, AUSWAHL_HOEHE);
    connect(cboResults, &QComboBox::currentIndexChanged, this, [this] { cboResultsChange(); });

    lblNoResult = neuesLabel(this, "lblNoResult", RAND, RAND, BREITE, 60);
    lblNoResult->setAlignment(Qt::AlignCenter);
    lblNoResult->setWordWrap(true);
    lblNoResult->hide();

    pnlResult = neuesPanel(this, "pnlResult", QRect(RAND, RAND + AUSWAHL_HOEHE + 8, BREITE, 380));
    chkGewaehlt = new QCheckBox(pnlResult);
    chkGewaehlt->setObjectName(QStringLiteral("chkGewaehlt"));
    chkGewaehlt->setGeometry(0, 0, BREITE, 22);
    connect(chkGewaehlt, &QCheckBox::clicked, this, [this] { chkGewaehltClick(); });
    btnGesamtliste = new QPushButton(pnlResult);
    btnGesamtliste->setObjectName(QStringLiteral("btnGesamtliste"));
    btnGesamtliste->setGeometry(0, 26, BREITE / 2, KNOPF_HOEHE);
    connect(btnGesamtliste, &QPushButton::clicked, this, [this] { btnGesamtlisteClick(); });
    btnProduktinfo = new QPushButton(pnlResult);
    btnProduktinfo->setObjectName(QStringLiteral("btnProduktinfo"));
    btnProduktinfo->setGeometry(BREITE / 2, 26, BREITE / 2, KNOPF_HOEHE);
    connect(btnProduktinfo, &QPushButton::clicked, this, [this] { btnProduktinfoClick(); });

    pnlProdukt = new QFrame(pnlResult);
    pnlProdukt->setObjectName(QStringLiteral("pnlProdukt"));
    pnlProdukt->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlProdukt->setLineWidth(2);
    frmProdukt = new TfrmWaermeuebertragerErgebnisProdukt(pnlProdukt);
    // The sheet takes the panel's client area and follows its size.
    auto* lay = new QVBoxLayout(pnlProdukt);
    lay->setContentsMargins(pnlProdukt->contentsMargins());
    lay->setSpacing(0);
    lay->addWidget(frmProdukt);
    const int hoehe = frmProdukt->inhaltHoehe() + 2 * pnlProdukt->frameWidth();
    pnlProdukt->setGeometry(0, PRODUKT_Y, BREITE, hoehe);
    pnlResult->resize(BREITE, PRODUKT_Y + hoehe);
    pnlResult->hide();
    cboResults->hide();

    setzeStandardeigenschaften(this);
    initTranslation();
}

TWaermeuebertragerBerechnung* TfrmWaermeuebertragerErgebnis::manager() const {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getWaermeuebertrager() : nullptr;
}

void TfrmWaermeuebertragerErgebnis::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    Q_UNUSED(Sender);
    Q_UNUSED(permissionIfNecessary);
}

void TfrmWaermeuebertragerErgebnis::initTranslation() {
    const QString titel = getLocalizedText(424, QStringLiteral("Ergebnis"));
    setWindowTitle(titel);
    setSchrittHeadline(titel);
    setzeKeinErgebnisText();
    chkGewaehlt->setText(getLocalizedText(481, QStringLiteral("gewählt")));
    btnGesamtliste->setText(getLocalizedText(3281, QStringLiteral("Gesamtliste")));
    btnProduktinfo->setText(getLocalizedText(817, QStringLiteral("Produktinfo")));
    frmProdukt->initTranslation();
    passeProduktHoeheAn();
}

void TfrmWaermeuebertragerErgebnis::berechneErgebnis() {
    // A dialog of the calculation may ask for it again; that request runs after this one.
    neuberechnung.fuehreAus([this] {
        TQuiranStandardForm::berechneErgebnis();
        QString ersatz;
        if (TWaermeuebertragerBerechnung* m = manager()) {
            m->berechneLoesung();
            ersatz = m->nimmErsatzhinweis();
        }
        zeigeErgebnis();
        // The product the project was saved with, where no calculation offers it any more, is named
        // with the one shown in its place.
        if (!ersatz.isEmpty())
            zeigeInformation(ersatz);
    });
}

void TfrmWaermeuebertragerErgebnis::setzeKeinErgebnisText() {
    QString text = getLocalizedText(3335, QStringLiteral("Für diese Parameter wurde keine Lösung gefunden."));
    const TWaermeuebertragerBerechnung* m = manager();
    if (m && m->isAlertMessage() && !m->getAlertMessage().trimmed().isEmpty())
        text += QStringLiteral("\n\n") +
                m->getAlertMessage().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lblNoResult->setText(text);
    lblNoResult->resize(lblNoResult->width(),
                        std::max(60, lblNoResult->heightForWidth(lblNoResult->width())));
}

void TfrmWaermeuebertragerErgebnis::zeigeErgebnis() {
    const TWaermeuebertragerBerechnung* m = manager();
    const bool ergebnis = m && m->isErgebnisVorhanden() && !m->getErgebnisQuiranList().isEmpty();
    if (!ergebnis)
        setzeKeinErgebnisText();
    lblNoResult->setVisible(!ergebnis);
    pnlResult->setVisible(ergebnis);
    cboResults->setVisible(ergebnis);
    if (ergebnis) {
        fuelleErgebnisse();
        zeigeProdukt();
    }
}

void TfrmWaermeuebertragerErgebnis::fuelleErgebnisse() {
    TWaermeuebertragerBerechnung* m = manager();
    const QSignalBlocker sperre(cboResults);
    cboResults->clear();
    if (!m)
        return;
    for (const t_WaermeuebertragerQuiranProdukt& p : m->getErgebnisQuiranList())
        cboResults->addItem(p.produkt.BezeichnungQuiran);
    cboResults->setCurrentIndex(m->getIndexGewaehlt(true));
}

void TfrmWaermeuebertragerErgebnis::zeigeProdukt() {
    const TWaermeuebertragerBerechnung* m = manager();
    if (!m)
        return;
    {
        const QSignalBlocker sperre(chkGewaehlt);
        chkGewaehlt->setChecked(m->isAktuellGewaehltesProdukt());
    }
    frmProdukt->updateFormular(m->getErgebnisQuiranProdukt(m->getIndexAktuell()).produkt, m->getErgebnis());
    passeProduktHoeheAn();
}

void TfrmWaermeuebertragerErgebnis::passeProduktHoeheAn() {
    // The sheet grows by the note of a chosen unit that does not meet the input.
    const int hoehe = frmProdukt->inhaltHoehe() + 2 * pnlProdukt->frameWidth();
    pnlProdukt->resize(pnlProdukt->width(), hoehe);
    pnlResult->resize(pnlResult->width(), PRODUKT_Y + hoehe);
}

void TfrmWaermeuebertragerErgebnis::cboResultsChange() {
    TWaermeuebertragerBerechnung* m = manager();
    if (!m || cboResults->currentIndex() < 0)
        return;
    {
        // Another unit's result may have to be read from the engine. The product picked from the list is
        // the chosen one at once.
        TSanduhr sanduhr;
        m->waehleProdukt(cboResults->currentIndex());
    }
    zeigeProdukt();
}

void TfrmWaermeuebertragerErgebnis::chkGewaehltClick() {
    TWaermeuebertragerBerechnung* m = manager();
    if (!m)
        return;
    // The shown product becomes the chosen one; the chosen one cannot be unchosen, so its box is ticked
    // again at once.
    m->setIndexGewaehlt(m->getIndexAktuell());
    zeigeProdukt();
}

void TfrmWaermeuebertragerErgebnis::btnProduktinfoClick() {
    if (TWaermeuebertragerBerechnung* m = manager())
        TfrmMainProduktinfos::openProduktinfos(m->wTArtikelliste(), this);
}

void TfrmWaermeuebertragerErgebnis::btnGesamtlisteClick() {
    TWaermeuebertragerBerechnung* m = manager();
    if (!m)
        return;
    TfrmWaermeuebertragerGesamtliste::openFormular(this);
    TSanduhr sanduhr;
    fuelleErgebnisse();
    {
        const QSignalBlocker sperre(cboResults);
        cboResults->setCurrentIndex(m->getIndexAktuell());
    }
    aktualisiere();
    cboResultsChange();
}

void TfrmWaermeuebertragerErgebnis::showForm() {
    TQuiranStandardForm::showForm();
    ordneAn();
}

void TfrmWaermeuebertragerErgebnis::ordneAn() {
    fitPanelWidth(pnlResult);
    fitPanelWidth(lblNoResult);
    cboResults->resize(pnlResult->width(), cboResults->height());
    const int w = (pnlResult->width() - 2 * btnGesamtliste->x()) / 2;
    btnGesamtliste->resize(w, btnGesamtliste->height());
    btnProduktinfo->setGeometry(btnGesamtliste->x() + w, btnProduktinfo->y(), w, btnProduktinfo->height());
    pnlProdukt->resize(pnlResult->width(), pnlProdukt->height());
}

void TfrmWaermeuebertragerErgebnis::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    ordneAn();
}
