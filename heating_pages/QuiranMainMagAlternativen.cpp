#include "heating_pages/QuiranMainMagAlternativen.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating_pages/HeizungsErgebnisBasis.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <iterator>

namespace {

const t_LocalizedString EINHEIT_LITER{2305, QStringLiteral("l")};
// The list's columns: chosen, article number, product, price index, required and actual content,
// operating pressure, height, diameter, connection.
constexpr int SPALTEN_BREITEN[] = {60, 75, 165, 75, 105, 95, 100, 80, 85, 80};
constexpr int SPALTE_PRODUKT = 2;
constexpr int PRODUKT_MINDESTBREITE = 130;

t_DialogueForPermission druckinhaltsproduktMeldung(const TQuiranBLL& bll) {
    return bll.setzeDialog(
        bll.getLocalizedString(3195,
                               QStringLiteral("Diese Lösung überschreitet das Druckinhaltsprodukt 3000.")),
        true);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Model

TMainMagAlternativen::TMainMagAlternativen(TQuiranTools* toolsObject, TAusdehnungAuslegung* a,
                                           const t_quiran4Ergebnis& q4)
    : auslegung(a), quiran4Ergebnis(q4) {
    addObj(toolsObject);
    if (auslegung) {
        aktChecked = auslegung->getMagWahl();
        setGewaehltIndex(aktChecked, true);
    }
}

int TMainMagAlternativen::countMAGs() const {
    return auslegung ? auslegung->magAnzahl() : 0;
}

bool TMainMagAlternativen::hatLoesung(int index) const {
    return auslegung && index >= 0 && index < auslegung->magArrayErgebnis().size();
}

void TMainMagAlternativen::setGewaehltIndex(int value, bool selected) {
    if (!selected && value == aktGewaehlt) {
        selected = true;
        value = 0;
    }
    if (!selected)
        return;
    // A sizing without solutions keeps the line 0, which the list does not have.
    aktGewaehlt = qBound(0, value, qMax(0, countMAGs() - 1));
}

t_DialogueForPermission TMainMagAlternativen::setCheckedIndex(int value, bool checked) {
    t_DialogueForPermission res = keinDialog;
    if (!checked && value == aktChecked) {
        checked = true;
        value = 0;
    }
    if (!checked || !hatLoesung(value))
        return res;
    if (value != aktChecked && !auslegung->check3000Mag(value, NUR_URTEIL))
        res = druckinhaltsproduktMeldung(*this);
    aktChecked = value;
    return res;
}

QString TMainMagAlternativen::getGewaehltArtikelnr() const {
    return hatLoesung(aktGewaehlt) ? auslegung->magArrayErgebnis().at(aktGewaehlt).Artikel_Nr : QString();
}

t_QuiranMagDetails TMainMagAlternativen::getMagElement(int index) const {
    t_QuiranMagDetails d;
    if (!hatLoesung(index))
        return d;
    const t_MAG& m = auslegung->magArrayErgebnis().at(index);
    d.Gewaehlt = index == aktChecked;
    d.Anzahl = m.Anzahl;
    d.Typ = m.MAG_Art;
    d.ArtikelNr = m.Artikel_Nr;
    d.PreisIndex = auslegung->magPreisIndex(index);
    d.SollInhalt = auslegung->magVnSoll();
    d.IstInhalt = m.Volumen * m.Anzahl;
    d.Betriebsdruck = m.Betriebsdruck;
    d.Hoehe = m.Hoehe;
    d.Durchmesser = m.Durchmesser;
    d.Produkt = QStringLiteral("%1 * %2 %3")
                    .arg(m.Anzahl)
                    .arg(m.MAG_Art, zahlMitEinheit(m.Volumen, 0, getLocalizedString(EINHEIT_LITER)));
    d.Anschluss = m.Anschlussgroesse;
    return d;
}

t_InnerArrQuiranInputDatanormArtikel TMainMagAlternativen::makeProduktinfoList() const {
    return hatLoesung(aktGewaehlt) ? auslegung->magArtikelliste(false, aktGewaehlt)
                                   : t_InnerArrQuiranInputDatanormArtikel{};
}

t_DialogueForPermission TMainMagAlternativen::setGefaessKleiner(bool permissionIfNecessary) {
    return hatLoesung(aktGewaehlt)
               ? auslegung->magGefaessGroesseAendern(aktGewaehlt, false, permissionIfNecessary)
               : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::setGefaessGroesser(bool permissionIfNecessary) {
    return hatLoesung(aktGewaehlt)
               ? auslegung->magGefaessGroesseAendern(aktGewaehlt, true, permissionIfNecessary)
               : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::setGefaessWeniger(bool permissionIfNecessary) {
    return hatLoesung(aktGewaehlt)
               ? auslegung->magGefaessAnzahlAendern(aktGewaehlt, false, permissionIfNecessary)
               : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::setGefaessMehr(bool permissionIfNecessary) {
    return hatLoesung(aktGewaehlt)
               ? auslegung->magGefaessAnzahlAendern(aktGewaehlt, true, permissionIfNecessary)
               : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::setGefaessZuesaetzlich() {
    return hatLoesung(aktGewaehlt) ? auslegung->magZusaetzlichesGefaess(aktGewaehlt) : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::setGefaessGrundauswahl() {
    return hatLoesung(aktGewaehlt) ? auslegung->magGrundauswahl(aktGewaehlt) : keinDialog;
}

t_DialogueForPermission TMainMagAlternativen::closeWithOK() {
    if (!auslegung)
        return keinDialog;
    if (quiran4Auslegen)
        return auslegung->checkQuiran4Wahl(quiran4Ergebnis);
    auslegung->setMagWahl(aktChecked);
    return keinDialog;
}

// ---------------------------------------------------------------------------------------------------
// Dialog

TfrmMainMAGAlternative::TfrmMainMAGAlternative(QWidget* AOwner) : TAlternativenDialog(AOwner) {
    setObjectName(QStringLiteral("TfrmMainMAGAlternative"));
}

TfrmMainMAGAlternative::~TfrmMainMAGAlternative() = default;

void TfrmMainMAGAlternative::initFormularGroesse() {
    resize(980, 354);
    lviMAGs = new QTreeWidget(this);
    lviMAGs->setObjectName(QStringLiteral("lviMAGs"));
    lviMAGs->setGeometry(10, 10, 960, 214);
    lviMAGs->setColumnCount(10);
    lviMAGs->setRootIsDecorated(false);
    lviMAGs->setUniformRowHeights(true);
    lviMAGs->setAllColumnsShowFocus(true);
    lviMAGs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lviMAGs->setSelectionMode(QAbstractItemView::SingleSelection);
    lviMAGs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < 10; ++i)
        lviMAGs->header()->resizeSection(i, SPALTEN_BREITEN[i]);
    lviMAGs->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    lviMAGs->setAlternatingRowColors(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 232, 330, 114);
    btnMagKleiner = knopf(GroupBox1, "btnMagKleiner", QRect(10, 22, 150, 25));
    btnMagGroesser = knopf(GroupBox1, "btnMagGroesser", QRect(170, 22, 150, 25));
    btnWeniger = knopf(GroupBox1, "btnWeniger", QRect(10, 52, 150, 25));
    btnMehr = knopf(GroupBox1, "btnMehr", QRect(170, 52, 150, 25));
    btnZusaetzlich = knopf(GroupBox1, "btnZusaetzlich", QRect(10, 82, 310, 25));
    btnGrundauswahl = knopf(this, "btnGrundauswahl", QRect(356, 240, 150, 32));
    btnProduktinfo = knopf(this, "btnProduktinfo", QRect(356, 280, 150, 32));
    btnQuiran4Ergebnis = knopf(this, "btnQuiran4Ergebnis", QRect(770, 240, 200, 50));

    using M = TMainMagAlternativen;
    gefaessKnopf(btnMagKleiner, &M::setGefaessKleiner);
    gefaessKnopf(btnMagGroesser, &M::setGefaessGroesser);
    gefaessKnopf(btnWeniger, &M::setGefaessWeniger);
    gefaessKnopf(btnMehr, &M::setGefaessMehr);
    gefaessKnopf(btnZusaetzlich, [](M& m, bool) { return m.setGefaessZuesaetzlich(); });
    gefaessKnopf(btnGrundauswahl, [](M& m, bool) { return m.setGefaessGrundauswahl(); });
    verbindeKnoepfe();
    connect(lviMAGs, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int spalte) {
        if (spalte == 0)
            lviMAGsChange(item);
    });
    connect(lviMAGs, &QTreeWidget::itemSelectionChanged, this, [this] { lviMAGsSelectItem(); });
}

void TfrmMainMAGAlternative::initTranslation() {
    const QString titel =
        getLocalizedText(215, QStringLiteral("Alternative Lösungen für Membranausdehnungsgefäße"));
    setWindowTitle(titel);
    setHeadline(titel);
    lviMAGs->setHeaderLabels({getLocalizedText(481, QStringLiteral("gewählt")),
                              getLocalizedText(258, QStringLiteral("Artikel-Nr")),
                              getLocalizedText(3161, QStringLiteral("Produkt")),
                              getLocalizedText(809, QStringLiteral("Preisindex")),
                              getLocalizedText(935, QStringLiteral("Sollinhalt")),
                              getLocalizedText(554, QStringLiteral("Istinhalt")),
                              getLocalizedText(310, QStringLiteral("Betriebsdruck")),
                              getLocalizedText(521, QStringLiteral("Höhe")),
                              getLocalizedText(391, QStringLiteral("Durchmesser")),
                              getLocalizedText(1609, QStringLiteral("Anschluss"))});
    // A column is at least as wide as its head in the chosen language, so that no head is cut; the
    // product column, whose names leave room, gives back what the list would otherwise scroll for.
    QHeaderView* kopf = lviMAGs->header();
    int summe = 0;
    for (int i = 0; i < int(std::size(SPALTEN_BREITEN)); ++i) {
        kopf->resizeSection(i, qMax(SPALTEN_BREITEN[i], kopf->sectionSizeHint(i)));
        summe += kopf->sectionSize(i);
    }
    const int platz =
        lviMAGs->width() - 2 * lviMAGs->frameWidth() - lviMAGs->verticalScrollBar()->sizeHint().width();
    if (summe > platz)
        kopf->resizeSection(SPALTE_PRODUKT,
                            qMax(PRODUKT_MINDESTBREITE, kopf->sectionSize(SPALTE_PRODUKT) - (summe - platz)));
    uebersetzeKnoepfe();
    GroupBox1->setTitle(getLocalizedText(207, QStringLiteral("Markierte Lösung ändern")));
    if (modell)
        fuelleListe();
}

void TfrmMainMAGAlternative::fillInhalt(TAusdehnungAuslegung* auslegung, const t_quiran4Ergebnis& q4) {
    FormCreate();
    modell = std::make_unique<TMainMagAlternativen>(getToolsInstance(), auslegung, q4);
    btnQuiran4Ergebnis->setVisible(modell->canQuiran4Ergebnis());
    changeHaken = true;
    nichtsVeraendern = true;
    fuelleListe();
    if (QTreeWidgetItem* z = lviMAGs->topLevelItem(modell->getGewaehltIndex())) {
        lviMAGs->setCurrentItem(z);
        z->setSelected(true);
    }
    nichtsVeraendern = false;
    addWheelControl(lviMAGs);
}

void TfrmMainMAGAlternative::fuelleListe() {
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    const int gewaehlt = lviMAGs->currentItem() ? lviMAGs->indexOfTopLevelItem(lviMAGs->currentItem()) : -1;
    lviMAGs->clear();
    for (int i = 0; i < modell->countMAGs(); ++i) {
        auto* z = new QTreeWidgetItem(lviMAGs);
        z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
        schreibeZeile(i);
    }
    if (QTreeWidgetItem* z = lviMAGs->topLevelItem(gewaehlt)) {
        lviMAGs->setCurrentItem(z);
        z->setSelected(true);
    }
    nichtsVeraendern = vorher;
}

void TfrmMainMAGAlternative::schreibeZeile(int i) {
    QTreeWidgetItem* z = lviMAGs->topLevelItem(i);
    if (!z || !modell)
        return;
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    const t_QuiranMagDetails d = modell->getMagElement(i);
    const QString liter = getLocalizedText(2305, QStringLiteral("l"));
    const QString mm = getLocalizedText(2309, QStringLiteral("mm"));
    z->setCheckState(0, d.Gewaehlt ? Qt::Checked : Qt::Unchecked);
    z->setText(1, d.ArtikelNr);
    z->setText(2, d.Produkt);
    z->setText(3, zahlMitEinheit(d.PreisIndex, 0, getLocalizedText(2846, QStringLiteral("%"))));
    z->setText(4, zahlMitEinheit(d.SollInhalt, 0, liter));
    z->setText(5, zahlMitEinheit(d.IstInhalt, 0, liter));
    z->setText(6, zahlMitEinheit(d.Betriebsdruck, 0, getLocalizedText(291, QStringLiteral("bar (ü)"))));
    z->setText(7, zahlMitEinheit(d.Hoehe, 0, mm));
    z->setText(8, zahlMitEinheit(d.Durchmesser, 0, mm));
    z->setText(9, d.Anschluss);
    for (int s = 3; s <= 8; ++s)
        z->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
    nichtsVeraendern = vorher;
}

void TfrmMainMAGAlternative::lviMAGsSelectItem() {
    if (nichtsVeraendern || !modell)
        return;
    const QList<QTreeWidgetItem*> gewaehlt = lviMAGs->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    const int index = lviMAGs->indexOfTopLevelItem(gewaehlt.first());
    modell->setGewaehltIndex(index, true);
    if (!changeHaken && gewaehlt.first()->checkState(0) != Qt::Checked)
        gewaehlt.first()->setCheckState(0, Qt::Checked);
}

void TfrmMainMAGAlternative::lviMAGsChange(QTreeWidgetItem* item) {
    if (nichtsVeraendern || !modell || !item)
        return;
    nichtsVeraendern = true;
    if (item->checkState(0) == Qt::Checked) {
        for (int i = 0; i < lviMAGs->topLevelItemCount(); ++i)
            if (QTreeWidgetItem* z = lviMAGs->topLevelItem(i); z != item)
                z->setCheckState(0, Qt::Unchecked);
        if (changeHaken) {
            lviMAGs->setCurrentItem(item);
            item->setSelected(true);
            modell->setGewaehltIndex(lviMAGs->indexOfTopLevelItem(item), true);
        }
    } else {
        // One line is always the chosen one.
        bool einer = false;
        for (int i = 0; i < lviMAGs->topLevelItemCount(); ++i)
            einer = einer || lviMAGs->topLevelItem(i)->checkState(0) == Qt::Checked;
        if (!einer)
            item->setCheckState(0, Qt::Checked);
    }
    int erster = -1;
    for (int i = 0; i < lviMAGs->topLevelItemCount() && erster < 0; ++i)
        if (lviMAGs->topLevelItem(i)->checkState(0) == Qt::Checked)
            erster = i;
    t_DialogueForPermission d = modell->setCheckedIndex(erster, true);
    nichtsVeraendern = false;
    if (!suppressDialogues)
        TQuiranStandardForm::attrRequiresAuthorization(d);
}

void TfrmMainMAGAlternative::zeigeGeaenderteGefaesse() {
    for (int i = 0; i < lviMAGs->topLevelItemCount(); ++i)
        schreibeZeile(i);
    if (lviMAGs->isEnabled() && lviMAGs->isVisible())
        lviMAGs->setFocus();
}

bool TfrmMainMAGAlternative::openMagAlternativen(TAusdehnungAuslegung* auslegung,
                                                 const t_quiran4Ergebnis& quiran4Ergebnis, QWidget* AOwner) {
    if (!auslegung)
        return false;
    const t_MAGArray kopie = auslegung->magArrayErgebnis();
    int ergebnis = mrCancel;
    {
        TfrmMainMAGAlternative dlg(AOwner);
        dlg.fillInhalt(auslegung, quiran4Ergebnis);
        ergebnis = dlg.zeigeModal();
    }
    if (ergebnis == mrOk)
        return true;
    auslegung->ueberschreibeMagArrayErgebnis(kopie);
    return false;
}
