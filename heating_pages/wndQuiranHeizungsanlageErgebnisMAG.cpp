#include "heating_pages/wndQuiranHeizungsanlageErgebnisMAG.h"

#include "shell/QuiranSeitenRegister.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating_pages/HeizungsErgebnisBasis.h"
#include "heating_pages/HeizungsSeitenBasis.h"
#include "heating_pages/QuiranMainMagAlternativen.h"
#include "heating_pages/wndQuiranHeizungsanlageErgebnisMain.h"
#include "heating_pages/wndQuiranHeizungsanlageMsrOptionen.h"
#include "shell/QuiranModalForm.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainProduktinfos.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int INFO_BREITE = 120;
constexpr int ZEILEN_HOEHE = 22;
// The tab ends this far below its accessory table.
constexpr int UNTER_TABELLE = 6;
constexpr int ARTIKEL_BREITE = 105;

const t_LocalizedString TEXT_ARTIKELNUMMER{1423, QStringLiteral("Artikelnummer")};
const t_LocalizedString TEXT_INFO{537, QStringLiteral("Info")};

// Where the article-number column of a row of the given width starts.
int artikelSpalte(int breite) {
    return breite - INFO_BREITE - 6 - ARTIKEL_BREITE - 4;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Accessory rows

TfrmHeizungsanlageErgebnisInfoElement::TfrmHeizungsanlageErgebnisInfoElement(QWidget* AOwner)
    : TfrmQuiranRadGridElement(AOwner) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisInfoElement"));
    resize(420, ZEILEN_HOEHE);
    pnlHead = new QWidget(this);
    pnlHead->setObjectName(QStringLiteral("pnlHead"));
    pnlHead->setGeometry(0, 0, width(), 22);
    imgHeaderBG = new QLabel(pnlHead);
    imgHeaderBG->setObjectName(QStringLiteral("imgHeaderBG"));
    imgHeaderBG->setScaledContents(true);
    imgHeaderBG->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("tabelleKopf.jpg"))));
    imgHeaderBG->setGeometry(0, 0, width(), 22);
    lblNrVal = new QLabel(pnlHead);
    lblNrVal->setObjectName(QStringLiteral("lblNrVal"));
    lblArtikelnummer = new QLabel(pnlHead);
    lblArtikelnummer->setObjectName(QStringLiteral("lblArtikelnummer"));
    lblArtikelnummer->setAlignment(Qt::AlignCenter);
    imgProduktinfo = new TBildKnopf(pnlHead, "imgProduktinfo");
    lblProduktinfo = new QLabel(pnlHead);
    lblProduktinfo->setObjectName(QStringLiteral("lblProduktinfo"));
    lblProduktinfo->setAlignment(Qt::AlignCenter);
    connect(imgProduktinfo, &TBildKnopf::geklickt, this, [this] { lblInfoClick(); });
}

void TfrmHeizungsanlageErgebnisInfoElement::resizeEvent(QResizeEvent* event) {
    TfrmQuiranRadGridElement::resizeEvent(event);
    const int w = width();
    pnlHead->resize(w, pnlHead->height());
    imgHeaderBG->resize(w, pnlHead->height());
    const int artikel = artikelSpalte(w);
    lblNrVal->setGeometry(16, 3, artikel - 20, 16);
    lblArtikelnummer->setGeometry(artikel, 3, ARTIKEL_BREITE, 16);
    imgProduktinfo->move(w - INFO_BREITE - 6, 2);
    lblProduktinfo->setGeometry(w - INFO_BREITE - 6, 3, INFO_BREITE, 16);
    if (getInfo())
        setzeGekuerzt(lblNrVal, QStringLiteral("%1 * %2").arg(getInfo()->anzahl).arg(getInfo()->art));
}

void TfrmHeizungsanlageErgebnisInfoElement::fillFields(TInfoElementObj* elem, int nummer,
                                                       t_MChangedPnlHeight hoehe) {
    fillStandardFields(elem, nummer, false, false, nullptr, pnlHead, imgHeaderBG, nullptr, nullptr, nullptr,
                       nullptr, getParentStandardForm(parentWidget()), false, {}, {}, std::move(hoehe));
}

void TfrmHeizungsanlageErgebnisInfoElement::setElements(QWidget* pnlElementList, const QList<void*>& elements,
                                                        int& startWithPage, int elementsPerPage,
                                                        TQuiranGarbageCollector* garbageCollector,
                                                        t_MChangedPnlHeight MChangePnlHeight) {
    if (!pnlElementList)
        return;
    elementsPerPage = qMax(1, elementsPerPage);
    setBackground(pnlElementList, false, false, false);
    const int anzahl = int(elements.size());
    startWithPage = korrigiereSeite(startWithPage, elementsPerPage, anzahl);
    const qsizetype erstes = qsizetype(startWithPage) * elementsPerPage;
    QList<TfrmHeizungsanlageErgebnisInfoElement*> zeilen;
    for (QObject* o : pnlElementList->children())
        if (auto* z = qobject_cast<TfrmHeizungsanlageErgebnisInfoElement*>(o))
            zeilen.append(z);
    int i = 0;
    for (TfrmHeizungsanlageErgebnisInfoElement* z : zeilen) {
        const qsizetype index = erstes + i;
        if (i < elementsPerPage && index < anzahl) {
            z->fillFields(static_cast<TInfoElementObj*>(elements.at(index)), int(index), MChangePnlHeight);
            ++i;
        } else if (garbageCollector) {
            garbageCollector->addNewForm(z, elementsPerPage);
        } else {
            z->hide();
            z->setParent(nullptr);
            z->deleteLater();
        }
    }
    for (; i < elementsPerPage && erstes + i < anzahl; ++i) {
        auto* z = new TfrmHeizungsanlageErgebnisInfoElement(pnlElementList);
        z->move(1, z->y());
        z->fillFields(static_cast<TInfoElementObj*>(elements.at(erstes + i)), int(erstes + i),
                      MChangePnlHeight);
        z->show();
    }
    arrangeElements(pnlElementList, true);
    // Without any row the list is only its frame.
    if (anzahl == 0) {
        pnlElementList->resize(pnlElementList->width(), 1);
        if (MChangePnlHeight)
            MChangePnlHeight();
    }
}

void TfrmHeizungsanlageErgebnisInfoElement::aktualisiere() {
    if (isElementAHeader()) {
        lblNrVal->setText(getLocalizedText(1734, QStringLiteral("Bezeichnung")));
        lblArtikelnummer->setText(getLocalizedTextRec(TEXT_ARTIKELNUMMER));
        lblProduktinfo->setText(getLocalizedTextRec(TEXT_INFO));
        lblProduktinfo->show();
        imgProduktinfo->hide();
        return;
    }
    const TInfoElementObj* e = getInfo();
    if (!e)
        return;
    setzeGekuerzt(lblNrVal, QStringLiteral("%1 * %2").arg(e->anzahl).arg(e->art));
    lblArtikelnummer->setText(e->bezeichnung);
    imgProduktinfo->show();
    lblProduktinfo->hide();
}

void TfrmHeizungsanlageErgebnisInfoElement::refreshLayout() {
    imgProduktinfo->setFont(font());
    imgProduktinfo->zeichne(KNOPF_ZEILE, ICON_INFO, getLocalizedTextRec(TEXT_INFO), INFO_BREITE, false);
}

void TfrmHeizungsanlageErgebnisInfoElement::lblInfoClick() {
    const TInfoElementObj* e = getInfo();
    if (isElementAHeader() || nichtsVeraendern || !e || e->dtInfo.isEmpty())
        return;
    for (const t_QuiranInputDatanormArtikel& a : e->dtInfo)
        if (a.Artikelnummer.compare(e->bezeichnung, Qt::CaseInsensitive) == 0) {
            TfrmMainProduktinfos::openProduktinfos(a, window());
            return;
        }
}

// ---------------------------------------------------------------------------------------------------
// What both tabs share

TErgebnisTabBasis::TErgebnisTabBasis(QWidget* AOwner, bool mitDS, int zeilen)
    : QWidget(AOwner), forDS(mitDS), zeilenJeSeite(zeilen) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFont(standardSchriftPixel(13));
    resize(436, 400);

    pnlAuswahl = new QWidget(this);
    pnlAuswahl->setObjectName(QStringLiteral("pnlAuswahl"));
    pnlAuswahl->resize(174, 54);
    chkAlternative = new QCheckBox(pnlAuswahl);
    chkAlternative->setObjectName(QStringLiteral("chkAlternative"));
    chkAlternative->setGeometry(8, 30, 162, 20);

    imgProduktinfo = new TBildKnopf(this, "imgProduktinfo");
    imgMagAlternative = new TBildKnopf(this, "imgMagAlternative");
    imgBehaelternutzung = new TBildKnopf(this, "imgBehaelternutzung");
    imgMagMsrOptionen = new TBildKnopf(this, "imgMagMsrOptionen");

    pnlRadGrid = new QWidget(this);
    pnlRadGrid->setObjectName(QStringLiteral("pnlRadGrid"));
    pnlRadGrid->setGeometry(8, 180, width() - 16, 100);
    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setGeometry(8, 285, width() - 16, 5);

    frmRadGridTable = new TfrmMainRadGridTable(pnlRadGrid);
    frmRadGridTable->fillFields(
        pnlRadGrid, {3087, QStringLiteral("Zubehör")}, {-999, QString()}, zeilenJeSeite,
        [this] { aktualisiere(); }, [this] { zeigeZubehoer(); }, {}, false, false);
    lblGrdArtNr = new QLabel(frmRadGridTable->getLblElemHeadline()->parentWidget());
    lblGrdArtNr->setObjectName(QStringLiteral("lblGrdArtNr"));
    lblGrdArtNr->setAlignment(Qt::AlignCenter);
    lblGrdArtNr->setAttribute(Qt::WA_TranslucentBackground);
}

TErgebnisTabBasis::~TErgebnisTabBasis() = default;

void TErgebnisTabBasis::setzeAuswahlPanel(QWidget* pnl) {
    TQuiranStandardForm::setPanelBackground(pnl, 0x505050, false, false, false);
}

TAusdehnungAuslegung* TErgebnisTabBasis::getAuslegung() const {
    if (!tmpAuslegung)
        return nullptr;
    // A project loaded or a part calculated elsewhere frees the sizing this tab was given.
    const TErgebnisTeil* teil = ergebnisTeil(programmteil);
    if (!teil || teil->getErgebnisAuslegung(druckseitig) != tmpAuslegung)
        return nullptr;
    return tmpAuslegung;
}

const TInfoElementObj* TErgebnisTabBasis::getZubehoer(int i) const {
    return i >= 0 && i < int(contentListe.size()) ? contentListe.at(size_t(i)).get() : nullptr;
}

TfrmHeizungsanlageErgebnisMain* TErgebnisTabBasis::ergebnisseite() const {
    return TfrmHeizungsanlageErgebnisMain::ergebnisSeite(programmteil);
}

void TErgebnisTabBasis::fillInhalt(TAusdehnungAuslegung* auslegung, t_enumProgrammteil teil, bool seite) {
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    tmpAuslegung = auslegung;
    programmteil = teil;
    druckseitig = seite;
    baueZubehoerliste();
    nichtsVeraendern = vorher;
    aktualisiere();
}

void TErgebnisTabBasis::aktualisiere() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (!a) {
        zeigeZubehoer();
        return;
    }
    TSanduhr sanduhr;
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    zeigeAuslegung(*a);
    chkAlternative->setEnabled(forDS ? a->isAlternativeDSVisible() : a->isAlternativeMAGVisible());
    chkAlternative->setChecked(chkAlternative->isEnabled() && a->isErgebnisAlternative());
    zeigeZubehoer();
    nichtsVeraendern = vorher;
}

void TErgebnisTabBasis::baueZubehoerliste() {
    TSanduhr sanduhr;
    std::vector<std::unique_ptr<TInfoElementObj>> neu;
    if (TAusdehnungAuslegung* a = getAuslegung()) {
        const t_InnerArrQuiranInputDatanormArtikel artikel =
            forDS ? a->dsArtikelliste(true, true, -1) : a->magArtikelliste(true, -1);
        for (const t_zubehoerElem& z : a->getZubehoerListe(forDS))
            neu.push_back(
                std::make_unique<TInfoElementObj>(TInfoElementObj{z.anzahl, z.art, z.bez, artikel}));
    }
    // The rows still point at the former elements until they are filled again.
    contentListe.swap(neu);
    zeigeZubehoer();
}

void TErgebnisTabBasis::setVerfuegbareHoehe(int hoehe) {
    if (verfuegbareHoehe == hoehe)
        return;
    verfuegbareHoehe = hoehe;
    ordneTabelle();
}

int TErgebnisTabBasis::zeilenProSeite() const {
    if (verfuegbareHoehe <= 0)
        return zeilenJeSeite;
    const int frei = verfuegbareHoehe - pnlRadGrid->y() - frmRadGridTable->hoeheOhneZeilen() - UNTER_TABELLE;
    return std::clamp(frei / ZEILEN_HOEHE, 1, zeilenJeSeite);
}

void TErgebnisTabBasis::zeigeZubehoer() {
    QList<void*> liste;
    for (const auto& e : contentListe)
        liste.append(e.get());
    const int proSeite = zeilenProSeite();
    frmRadGridTable->setMaxElementsPerPage(proSeite);
    TfrmHeizungsanlageErgebnisInfoElement::setElements(frmRadGridTable->getPnlElementlist(), liste,
                                                       frmRadGridTable->aktElemPage(), proSeite,
                                                       frmRadGridTable->getGarbageCollector(), [this] {
                                                           frmRadGridTable->changedPnlHeight();
                                                           ordneTabelle();
                                                       });
    frmRadGridTable->refreshList(int(liste.size()));
    ordneTabelle();
}

void TErgebnisTabBasis::ordneTabelle() {
    // The table moved or the room changed: a page of rows that no longer fits (or one that may show more)
    // is laid out anew, which comes back here.
    if (!pnlRadGrid->isHidden() && zeilenProSeite() != frmRadGridTable->getMaxElementsPerPage()) {
        zeigeZubehoer();
        return;
    }
    folgeTabellenhoehe(frmRadGridTable, pnlRadGrid);
    pnlBottom->setGeometry(pnlBottom->x(), pnlRadGrid->y() + pnlRadGrid->height(), pnlBottom->width(),
                           UNTER_TABELLE);
    if (pnlRadGrid->isHidden())
        endeSeiteUnter(this, imgMagAlternative);
    else if (height() != pnlBottom->y() + pnlBottom->height())
        resize(width(), pnlBottom->y() + pnlBottom->height());
    // The head names the article-number column where the rows show it.
    lblGrdArtNr->setGeometry(artikelSpalte(frmRadGridTable->width() - 2) + 1, 10, ARTIKEL_BREITE, 16);
    lblGrdArtNr->raise();
}

void TErgebnisTabBasis::FormShow() {
    if (firstShow) {
        TQuiranStandardForm::setzeStandardeigenschaften(this);
        setzeAuswahlPanel(pnlAuswahl);
        frmRadGridTable->move(0, 0);
    }
    aktualisiere();
    if (firstShow) {
        firstShow = false;
        zeichneButtons();
    }
}

void TErgebnisTabBasis::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->oldSize().width() == width())
        return;
    folgeSeitenbreite(this, pnlRadGrid, {frmRadGridTable, pnlBottom});
    if (!firstShow) {
        zeichneButtons();
        // The buttons may have taken another height, and the table with them another place.
        ordneTabelle();
    }
    lblGrdArtNr->move(artikelSpalte(frmRadGridTable->width() - 2) + 1, lblGrdArtNr->y());
}

void TErgebnisTabBasis::springeZurErgebnisseite() {
    if (TfrmHeizungsanlageErgebnisMain* s = ergebnisseite())
        s->fordereNeuberechnung();
}

void TErgebnisTabBasis::pruefeDsBereich(bool alsAlternative, bool permissionIfNecessary) {
    TAusdehnungAuslegung* a = getAuslegung();
    if (!a)
        return;
    bool mussNeuBerechnen = false;
    bool erlaubnis = permissionIfNecessary;
    t_DialogueForPermission d = a->showDSBereich(mussNeuBerechnen, erlaubnis, alsAlternative);
    if (mussNeuBerechnen) {
        springeZurErgebnisseite();
        return;
    }
    if (suppressDialogues)
        return;
    if (d.haveToShow && !d.isItJustAMessage && !permissionIfNecessary) {
        if (TQuiranStandardForm::attrRequiresAuthorization(d)) {
            pruefeDsBereich(alsAlternative, true);
            return;
        }
        // Refused: the sizing shows the solution it chose in the station's place.
        springeZurErgebnisseite();
        return;
    }
    if (d.haveToShow) {
        TQuiranStandardForm::attrRequiresAuthorization(d);
        springeZurErgebnisseite();
        return;
    }
    aktualisiere();
}

void TErgebnisTabBasis::berechneEinzelabsicherungWennNoetig() {
    if (!einzelabsicherungDesTeils(programmteil))
        return;
    TAusdehnungAuslegung* a = getAuslegung();
    if (!a || a->dsAnzahlGesamt() == 0 || !a->dsErgebnisRecord().isPumpe)
        return;
    TSanduhr sanduhr;
    if (TfrmHeizungsanlageErgebnisMain* s = ergebnisseite())
        s->berechneEinzelabsicherung();
    else if (TErgebnisTeil* teil = ergebnisTeil(programmteil))
        teil->berechneErgebnis(true);
}

// ---------------------------------------------------------------------------------------------------
// Vessel tab

TfrmHeizungsanlageErgebnisMAG::TfrmHeizungsanlageErgebnisMAG(QWidget* AOwner)
    : TErgebnisTabBasis(AOwner, false, 8) {
    setObjectName(QStringLiteral("TfrmHeizungsanlageErgebnisMAG"));
    lblMagEmpfehlung = new QLabel(this);
    lblMagEmpfehlung->setObjectName(QStringLiteral("lblMagEmpfehlung"));
    lblMagErgebnis = new QLabel(this);
    lblMagErgebnis->setObjectName(QStringLiteral("lblMagErgebnis"));
    lblMagErgebnis->setFont(standardSchriftPixel(16, true));
    lblMagErgebnis->setWordWrap(true);
    lblMagErgebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMagArtikelnrValue = new QLabel(this);
    lblMagArtikelnrValue->setObjectName(QStringLiteral("lblMagArtikelnrValue"));
    lblMagPreisindex = new QLabel(this);
    lblMagPreisindex->setObjectName(QStringLiteral("lblMagPreisindex"));
    lblMagPreisindexVal = new QLabel(this);
    lblMagPreisindexVal->setObjectName(QStringLiteral("lblMagPreisindexVal"));
    lblNennvolumen = new QLabel(this);
    lblNennvolumen->setObjectName(QStringLiteral("lblNennvolumen"));
    lblVordruck = new QLabel(this);
    lblVordruck->setObjectName(QStringLiteral("lblVordruck"));
    for (QLabel* l : {lblNennvolumen, lblVordruck})
        l->hide();
    chkMagGewaehlt = new QCheckBox(pnlAuswahl);
    chkMagGewaehlt->setObjectName(QStringLiteral("chkMagGewaehlt"));
    chkMagGewaehlt->setGeometry(8, 6, 162, 20);

    connect(chkMagGewaehlt, &QCheckBox::clicked, this, [this] { chkMagGewaehltClick(); });
    connect(chkAlternative, &QCheckBox::clicked, this, [this] { chkAlternativeClick(); });
    connect(imgMagAlternative, &TBildKnopf::geklickt, this, [this] { btnMagAlternativeClick(); });
    connect(imgBehaelternutzung, &TBildKnopf::geklickt, this, [this] { btnBehaelternutzungClick(); });
    connect(imgMagMsrOptionen, &TBildKnopf::geklickt, this, [this] { btnMagMsrOptionenClick(); });
    connect(imgProduktinfo, &TBildKnopf::geklickt, this, [this] { btnMagProduktinfoClick(); });
    ordneButtons();
    initTranslation();
}

void TfrmHeizungsanlageErgebnisMAG::initTranslation() {
    lblMagEmpfehlung->setText(getLocalizedText(2774, QStringLiteral("Unsere Empfehlung")));
    lblMagPreisindex->setText(getLocalizedText(809, QStringLiteral("Preisindex")) + QLatin1Char(':'));
    chkMagGewaehlt->setText(getLocalizedText(2724, QStringLiteral("gewählt")));
    lblGrdArtNr->setText(getLocalizedText(1423, QStringLiteral("Artikelnummer")));
    chkAlternative->setText(getLocalizedText(3200, QStringLiteral("als Alternative")));
    for (QLabel* l : {lblMagEmpfehlung, lblMagPreisindex})
        l->adjustSize();
    if (!firstShow)
        zeichneButtons();
    frmRadGridTable->initTranslation();
    // The accessory rows hold their article texts: a language switch builds them again.
    if (!firstShow) {
        baueZubehoerliste();
        aktualisiere();
    }
}

bool TfrmHeizungsanlageErgebnisMAG::mitAuswahl() const {
    return magSeite().auswahl;
}

t_MagSeite TfrmHeizungsanlageErgebnisMAG::magSeite() const {
    const TProgrammteilInfo* info = programmteilInfo(programmteil);
    return info ? info->magSeite : t_MagSeite{};
}

void TfrmHeizungsanlageErgebnisMAG::ordneButtons() {
    const int w = width();
    pnlAuswahl->move(w - 184, 8);
    imgProduktinfo->move(w - 184, 68);
    lblMagEmpfehlung->move(10, 8);
    lblMagErgebnis->setGeometry(10, 26, w - 20 - 190, 44);
    lblMagArtikelnrValue->setGeometry(10, 74, w - 20 - 190, 18);
    lblMagPreisindex->move(10, 96);
    lblMagPreisindexVal->setGeometry(lblMagPreisindex->x() + lblMagPreisindex->width() + 6, 96, 120,
                                     lblMagPreisindex->height());
    lblNennvolumen->setGeometry(10, 118, w - 20, 18);
    lblVordruck->setGeometry(10, 138, w - 20, 18);
    // The vessel's values stand between the price index and the buttons, which move down for them.
    const int knopfY = lblNennvolumen->isHidden() ? 124 : 164;
    const TAusdehnungAuslegung* a = getAuslegung();
    const int drittel = (w - 20) / 3 + 11;
    imgMagAlternative->move(10, knopfY);
    imgBehaelternutzung->move(!a || a->isMsrMAGMoeglich() ? drittel : (w - 20) / 2 + 11, knopfY);
    imgMagMsrOptionen->move(programmteil == NUR_ENTGASUNG ? 10 : (2 * w - 40) / 3 + 11, knopfY);
    pnlRadGrid->move(pnlRadGrid->x(), knopfY + 56);
}

void TfrmHeizungsanlageErgebnisMAG::zeichneButtons() {
    const int w = width();
    imgProduktinfo->zeichne(KNOPF_KLEIN, ICON_INFO, getLocalizedText(537, QStringLiteral("Info")),
                            pnlAuswahl->width(), false);
    const TAusdehnungAuslegung* a = getAuslegung();
    int b = (w - 20) / 3 - 2;
    if (programmteil == NUR_ENTGASUNG)
        b = w - 20;
    else if (a && !a->isMsrMAGMoeglich())
        b = (w - 20) / 2 - 2;
    imgMagAlternative->zeichne(KNOPF_GROSS, QString(), getLocalizedText(219, QStringLiteral("andere Gefäße")),
                               b, true);
    imgBehaelternutzung->zeichne(KNOPF_GROSS, QString(),
                                 getLocalizedText(296, QStringLiteral("Behälternutzung")), b, true);
    imgMagMsrOptionen->zeichne(KNOPF_GROSS, QString(), getLocalizedText(698, QStringLiteral("MSR-Optionen")),
                               b, true);
    ordneButtons();
}

void TfrmHeizungsanlageErgebnisMAG::FormShow() {
    const bool auswahl = mitAuswahl();
    pnlAuswahl->setVisible(auswahl);
    pnlRadGrid->setVisible(auswahl);
    pnlBottom->setVisible(auswahl);
    const bool preis = programmteil != NUR_ENTGASUNG;
    lblMagPreisindex->setVisible(preis);
    lblMagPreisindexVal->setVisible(preis);
    TErgebnisTabBasis::FormShow();
    zeichneButtons();
    ordneTabelle();
}

void TfrmHeizungsanlageErgebnisMAG::zeigeAuslegung(TAusdehnungAuslegung& a) {
    lblMagPreisindexVal->setText(
        zahlMitEinheit(a.magPreisIndex(a.getMagWahl()), 0, getLocalizedText(2846, QStringLiteral("%"))));
    QString ergebnis;
    QString artikel;
    if (programmteil != NUR_ENTGASUNG) {
        ergebnis = a.magErgebnis(0);
        artikel = a.magArtikelNr(0);
    } else if (const TErgebnisTeil* teil = ergebnisTeil(programmteil)) {
        const bool ds = !teil->isUndrolisFuerMag();
        ergebnis = a.getOutputZubehoer(ds);
        artikel = a.getUndrolisArtNr(ds);
    }
    lblMagErgebnis->setText(ergebnis);
    lblMagArtikelnrValue->setText(mitBeschriftung(1423, QStringLiteral("Artikelnummer"), artikel));
    lblMagArtikelnrValue->setVisible(!artikel.isEmpty());
    chkMagGewaehlt->setChecked(!a.getDSAusgewaehlt());
    imgMagMsrOptionen->setVisible(a.isMsrMAGMoeglich());
    imgMagAlternative->setVisible(programmteil != NUR_ENTGASUNG);
    imgBehaelternutzung->setVisible(programmteil != NUR_ENTGASUNG);
    const TErgebnisTeil* teil = ergebnisTeil(programmteil);
    const std::optional<t_Gefaessvorgabe> vorgabe =
        teil ? teil->getGefaessvorgabe(druckseitig) : std::nullopt;
    if (vorgabe) {
        lblNennvolumen->setText(mitBeschriftung(
            10501, QStringLiteral("Erforderliches Nennvolumen"),
            zahlMitEinheit(vorgabe->nennvolumen, 0, getLocalizedText(615, QStringLiteral("Liter")))));
        lblVordruck->setText(mitBeschriftung(
            10502, QStringLiteral("Einzustellender Vordruck"),
            zahlMitEinheit(vorgabe->vordruck, 1, getLocalizedText(291, QStringLiteral("bar(ü)")))));
    }
    for (QLabel* l : {lblNennvolumen, lblVordruck})
        l->setVisible(vorgabe.has_value());
    ordneButtons();
    spiegleAufSeite();
}

void TfrmHeizungsanlageErgebnisMAG::spiegleAufSeite() {
    TfrmHeizungsanlageErgebnisMain* seite = ergebnisseite();
    if (!seite)
        return;
    const bool gewaehlt = chkMagGewaehlt->isChecked();
    using S = t_MagSeite::t_Spiegel;
    switch (magSeite().spiegel) {
    case S::ENTWEDER:
        seite->setzeDsChecked(!gewaehlt, false);
        break;
    case S::SAUGSEITE:
        seite->setzeDsChecked(true, !gewaehlt);
        break;
    case S::WECHSEL:
        if (gewaehlt)
            seite->setzeDsChecked(false, false);
        else
            seite->setzeDsChecked(seite->getDsChecked(), !seite->getDsChecked());
        break;
    case S::KEINER:
        break;
    }
}

void TfrmHeizungsanlageErgebnisMAG::chkMagGewaehltClick() {
    if (nichtsVeraendern || !getAuslegung())
        return;
    aendereAuswahl(chkMagGewaehlt, false);
}

void TfrmHeizungsanlageErgebnisMAG::aendereAuswahl(QObject* Sender, bool permissionIfNecessary) {
    TAusdehnungAuslegung* a = getAuslegung();
    if (!a)
        return;
    QPointer<TfrmHeizungsanlageErgebnisMAG> selbst(this);
    t_DialogueForPermission d = a->setDSAusgewaehlt(!chkMagGewaehlt->isChecked(), permissionIfNecessary);
    if (d.haveToShow && !suppressDialogues) {
        // The question is answered before anything else runs, so the choice is never dropped.
        if (!d.isItJustAMessage && !permissionIfNecessary) {
            if (TQuiranStandardForm::attrRequiresAuthorization(d)) {
                aendereAuswahl(Sender, true);
                return;
            }
        } else {
            TQuiranStandardForm::attrRequiresAuthorization(d);
            TQuiranStandardForm::setFocusOnObject(Sender);
        }
    } else if (!d.haveToShow) {
        pruefeDsBereich(Sender == chkAlternative, false);
    }
    if (!selbst)
        return;
    berechneEinzelabsicherungWennNoetig();
    // The boxes show what the sizing holds now.
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisMAG::chkAlternativeClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    if (a->isAlternativeMAGVisible())
        a->setErgebnisAlternative(chkAlternative->isChecked());
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisMAG::btnMagAlternativeClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    TfrmMainMAGAlternative::openMagAlternativen(a, quiran4ErgebnisDesTeils(programmteil), this);
    // Another vessel brings other accessories.
    baueZubehoerliste();
    aktualisiere();
}

void TfrmHeizungsanlageErgebnisMAG::btnBehaelternutzungClick() {
    if (nichtsVeraendern)
        return;
    TfrmHeizungsanlageBehaelternutzung::openFormular(false, getAuslegung(), this);
}

void TfrmHeizungsanlageErgebnisMAG::btnMagMsrOptionenClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    const TErgebnisTeil* teil = ergebnisTeil(programmteil);
    const bool ds = programmteil == NUR_ENTGASUNG && teil && teil->getDruckhaltungGewaehlt() == 1;
    if (TfrmHeizungsanlageMsrOptionen::openMsrOptionen(a, ds, this))
        baueZubehoerliste();
}

void TfrmHeizungsanlageErgebnisMAG::btnMagProduktinfoClick() {
    TAusdehnungAuslegung* a = getAuslegung();
    if (nichtsVeraendern || !a)
        return;
    const TErgebnisTeil* teil = ergebnisTeil(programmteil);
    const bool ds = programmteil == NUR_ENTGASUNG && teil && teil->getDruckhaltungGewaehlt() == 1;
    TfrmMainProduktinfos::openProduktinfos(
        ds ? a->dsArtikelliste(true, true, -1) : a->magArtikelliste(true, -1), this);
}
