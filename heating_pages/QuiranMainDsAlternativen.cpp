/*
 * Shows the alternative stations of a sizing and writes the user's choice straight into that
 * sizing. A clicked station or vessel button goes to the model, which passes it to the sizing, and
 * the display is then read back from there. A question of the sizing returns as
 * t_DialogueForPermission, and a change agreed to is repeated with permission. Because edits take
 * effect at once, openDsAlternativen copies the old stations beforehand and writes them back
 * unless the dialog ends with OK. fillInhalt must run before the dialog is shown, since it creates
 * the model.
 */
#include "heating_pages/QuiranMainDsAlternativen.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating_pages/HeizungsErgebnisBasis.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>

// ---------------------------------------------------------------------------------------------------
// Model

TMainDsAlternativen::TMainDsAlternativen(t_enumProgrammteil teil, TAusdehnungAuslegung* a,
                                         const t_quiran4Ergebnis& q4, TQuiranTools* toolsObject)
    : auslegung(a), programmteil(teil), quiran4Ergebnis(q4) {
    addObj(toolsObject);
}

// The flag of dsArrayErgebnis picks the kind of station: true for pumps, false for compressors.
// Valid indices run from 0 to the count less one.
int TMainDsAlternativen::countDSPumpen() const {
    return auslegung ? int(auslegung->dsArrayErgebnis(true).size()) : 0;
}

int TMainDsAlternativen::countDSKompressoren() const {
    return auslegung ? int(auslegung->dsArrayErgebnis(false).size()) : 0;
}

QString TMainDsAlternativen::getDSPumpeBezeichnung(int index) const {
    // The count is 0 without a sizing, so the range test also keeps the null pointer from being
    // used.
    return index >= 0 && index < countDSPumpen() ? auslegung->dsArrayErgebnis(true).at(index).Bezeichnung
                                                 : QString();
}

QString TMainDsAlternativen::getDSKompressorBezeichnung(int index) const {
    return index >= 0 && index < countDSKompressoren()
               ? auslegung->dsArrayErgebnis(false).at(index).Bezeichnung
               : QString();
}

bool TMainDsAlternativen::isDSPumpenVisible() const {
    return auslegung && auslegung->dsPumpenVerfuegbar();
}

bool TMainDsAlternativen::isDSKompressorenVisible() const {
    return auslegung && auslegung->dsKompressorenVerfuegbar();
}

bool TMainDsAlternativen::getCheckedPumpe() const {
    return auslegung && auslegung->getDsTypPumpeAlsStandard();
}

int TMainDsAlternativen::getCheckedIndex() const {
    // The sizing holds a choice per kind of station; this is the one of the kind that is standard
    // now.
    return auslegung ? auslegung->getDsWahl(auslegung->getDsTypPumpeAlsStandard()) : 0;
}

// Takes the kind first, then the station, then checks the limit. A question of the sizing stops
// the work after the first step, and the caller calls again with permission once the user has
// agreed. An index out of range, such as -1 for no marked station, leaves the sizing as it is.
t_DialogueForPermission TMainDsAlternativen::setCheckedIndex(int index, bool pumpe,
                                                             bool permissionIfNecessary) {
    t_DialogueForPermission res = keinDialog;
    if (!auslegung)
        return res;
    const int anzahl = pumpe ? countDSPumpen() : countDSKompressoren();
    if (index >= 0 && index < anzahl) {
        bool muss = false;
        bool erlaubnis = permissionIfNecessary;
        res = auslegung->setDsTypPumpeAlsStandard(pumpe, muss, erlaubnis);
        // Gathered over all calls: once a choice has asked for a new calculation, a later one that
        // needs none does not clear it.
        mussNeuBerechnen = mussNeuBerechnen || muss;
        // A question of the sizing is the user's to answer before the choice is made.
        if (res.haveToShow && !res.isItJustAMessage && !permissionIfNecessary)
            return res;
        // The sizing's own answer is done with; from here on only the limit check below can set a
        // dialog.
        res = keinDialog;
        auslegung->setDsWahl(pumpe, index);
    }
    // The check runs only when the choice differs from the last one, so a second click on the same
    // station does not bring the text again. The station is already set in the sizing at this
    // point and stays set when the check fails.
    if (pumpe != oldWahl.pumpe || index != oldWahl.wahl) {
        const bool ok = index < 0 || index >= anzahl ||
                        (pumpe ? auslegung->check3000DsPumpe(index, NUR_URTEIL)
                               : auslegung->check3000DsKompressor(index, NUR_URTEIL));
        if (!ok)
            res = setzeDialog(
                getLocalizedString(
                    3195, QStringLiteral("Diese Lösung überschreitet das Druckinhaltsprodukt 3000.")),
                true);
    }
    oldWahl = {pumpe, index};
    return res;
}

QString TMainDsAlternativen::getGrundgefaessBezeichnung() const {
    return auslegung ? auslegung->magErgebnis(1) : QString();
}

QString TMainDsAlternativen::getFolgegefaessBezeichnung() const {
    return auslegung ? auslegung->magErgebnis(2) : QString();
}

bool TMainDsAlternativen::isGefaessAlternative() const {
    // The number of stations is tested first, so that the record is read only when there is a
    // station behind it.
    if (!auslegung || auslegung->dsAnzahlGesamt() == 0)
        return false;
    const t_MAG bsv = auslegung->dsErgebnisRecord().bsv;
    return bsv.AlternativeIndex != 0 && bsv.AlternativenGesamt > 1;
}

QString TMainDsAlternativen::getGefaessAlternative() const {
    if (!isGefaessAlternative())
        return QString();
    // The catalogue counts the sizes of one volume from 1; the button leads to the next one, after the last
    // to the first.
    const t_MAG bsv = auslegung->dsErgebnisRecord().bsv;
    const int n = bsv.AlternativenGesamt;
    // With n = 3, size 1 gives 1 % 3 + 1 = 2 and the text "2 / 3"; size 3 gives 3 % 3 + 1 = 1 and
    // "1 / 3".
    const int k = bsv.AlternativeIndex % n + 1;
    return QStringLiteral("%1 / %2").arg(k).arg(n);
}

t_InnerArrQuiranInputDatanormArtikel TMainDsAlternativen::makeProduktinfoList() const {
    if (!auslegung || auslegung->dsAnzahlGesamt() == 0)
        return {};
    // Kind and index come from the sizing, not from the radio buttons, so the list belongs to the
    // station the sizing really holds.
    const bool pumpe = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsArtikelliste(false, pumpe, auslegung->getDsWahl(pumpe));
}

// This and the following vessel changes act on the station the sizing holds as its choice, so a
// newly marked station must have gone through setCheckedIndex before. The flag ahead of the
// permission gives the direction: false for smaller, true for larger.
t_DialogueForPermission TMainDsAlternativen::setGefaessKleiner(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsGefaessGroesseAendern(p, auslegung->getDsWahl(p), false, permissionIfNecessary);
}

t_DialogueForPermission TMainDsAlternativen::setGefaessGroesser(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsGefaessGroesseAendern(p, auslegung->getDsWahl(p), true, permissionIfNecessary);
}

t_DialogueForPermission TMainDsAlternativen::setGefaessWeniger(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    // Here the same flag steers the number of vessels: false for fewer, true for more.
    return auslegung->dsGefaessAnzahlAendern(p, auslegung->getDsWahl(p), false, permissionIfNecessary);
}

t_DialogueForPermission TMainDsAlternativen::setGefaessMehr(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsGefaessAnzahlAendern(p, auslegung->getDsWahl(p), true, permissionIfNecessary);
}

t_DialogueForPermission TMainDsAlternativen::setGefaessZusaetzlich(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsZusaetzlichesGefaess(p, auslegung->getDsWahl(p), permissionIfNecessary);
}

t_DialogueForPermission TMainDsAlternativen::setGefeassAlternativeGroesse(bool permissionIfNecessary) {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsGefaessAlternativeGroesse(p, auslegung->getDsWahl(p), permissionIfNecessary);
}

// Takes no permission, unlike the other vessel changes.
t_DialogueForPermission TMainDsAlternativen::setGefaessGrundauswahl() {
    if (!auslegung)
        return keinDialog;
    const bool p = auslegung->getDsTypPumpeAlsStandard();
    return auslegung->dsGrundauswahl(p, auslegung->getDsWahl(p));
}

t_DialogueForPermission TMainDsAlternativen::closeWithOK() {
    // An ordinary OK has nothing left to hand over, because the choices were written to the sizing
    // as they were made. Only the wish for the predecessor's result still has to be passed on.
    if (!auslegung || !quiran4Auslegen)
        return keinDialog;
    return auslegung->checkQuiran4Wahl(quiran4Ergebnis);
}

bool TMainDsAlternativen::setzeKennlinienWMF(QPainter* canvas, const QColor& color, int width, int height,
                                             const QString& fontName, const QColor& fontColor) {
    // Without a station nothing is painted, and the canvas keeps the background the caller gave
    // it.
    if (!auslegung || auslegung->dsAnzahlGesamt() == 0)
        return false;
    return auslegung->dsKennlinienBild(canvas, color, width, height, fontName, fontColor,
                                       programmteil == KALTWASSERNETZ, 12, 10);
}

// ---------------------------------------------------------------------------------------------------
// Dialog

TfrmMainDSAlternative::TfrmMainDSAlternative(QWidget* AOwner) : TAlternativenDialog(AOwner) {
    setObjectName(QStringLiteral("TfrmMainDSAlternative"));
}

TfrmMainDSAlternative::~TfrmMainDSAlternative() = default;

void TfrmMainDSAlternative::initFormularGroesse() {
    resize(880, 488);
    const auto gruppe = [this](const char* name, const QRect& r) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(r);
        return g;
    };
    gboDSTypen = gruppe("gboDSTypen", QRect(8, 8, 353, 231));
    scxDsListe = new QScrollArea(gboDSTypen);
    scxDsListe->setObjectName(QStringLiteral("scxDsListe"));
    scxDsListe->setGeometry(6, 20, 341, 205);
    scxDsListe->setFrameShape(QFrame::NoFrame);
    scxDsListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel keeps its own size inside the scroll box; baueStationsliste sets its height to fit
    // the stations.
    scxDsListe->setWidgetResizable(false);
    pnlListe = new QWidget;
    pnlListe->setObjectName(QStringLiteral("pnlListe"));
    pnlListe->resize(321, 10);
    // The scroll area takes ownership of the panel, which is why it was created without a parent.
    scxDsListe->setWidget(pnlListe);

    gboGefaesse = gruppe("gboGefaesse", QRect(8, 246, 353, 89));
    lblGrundgefaess = new QLabel(gboGefaesse);
    lblGrundgefaess->setObjectName(QStringLiteral("lblGrundgefaess"));
    lblGrundgefaess->setGeometry(10, 24, 333, 28);
    lblFolgegefaess = new QLabel(gboGefaesse);
    lblFolgegefaess->setObjectName(QStringLiteral("lblFolgegefaess"));
    lblFolgegefaess->setGeometry(10, 54, 333, 28);
    for (QLabel* l : {lblGrundgefaess, lblFolgegefaess}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    auto* pnlKennfeld = new QWidget(this);
    pnlKennfeld->setObjectName(QStringLiteral("pnlKennfeld"));
    pnlKennfeld->setGeometry(376, 8, 493, 327);
    imgKennfeld = new QLabel(pnlKennfeld);
    imgKennfeld->setObjectName(QStringLiteral("imgKennfeld"));
    imgKennfeld->setGeometry(0, 0, 493, 327);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 345, 500, 135);
    btnMagKleiner = knopf(Panel1, "btnMagKleiner", QRect(0, 0, 150, 25));
    btnMagGroesser = knopf(Panel1, "btnMagGroesser", QRect(160, 0, 150, 25));
    btnWeniger = knopf(Panel1, "btnWeniger", QRect(0, 32, 150, 25));
    btnMehr = knopf(Panel1, "btnMehr", QRect(160, 32, 150, 25));
    btnZusaetzlich = knopf(Panel1, "btnZusaetzlich", QRect(0, 64, 310, 25));
    btnMagAlternativgroesse = knopf(Panel1, "btnMagAlternativgroesse", QRect(0, 96, 310, 25));
    btnGrundauswahl = knopf(Panel1, "btnGrundauswahl", QRect(330, 0, 150, 32));
    btnProduktinfo = knopf(Panel1, "btnProduktinfo", QRect(330, 40, 150, 32));
    btnQuiran4Ergebnis = knopf(this, "btnQuiran4Ergebnis", QRect(693, 345, 176, 50));

    using M = TMainDsAlternativen;
    // Each button is stored with its change; aendereGefaesse looks the change up by button and may
    // run it twice, first without and then with permission.
    gefaessKnopf(btnMagKleiner, &M::setGefaessKleiner);
    gefaessKnopf(btnMagGroesser, &M::setGefaessGroesser);
    gefaessKnopf(btnWeniger, &M::setGefaessWeniger);
    gefaessKnopf(btnMehr, &M::setGefaessMehr);
    gefaessKnopf(btnZusaetzlich, &M::setGefaessZusaetzlich);
    gefaessKnopf(btnMagAlternativgroesse, &M::setGefeassAlternativeGroesse);
    // The lambda drops the permission, which this change does not take, to fit the common
    // signature.
    gefaessKnopf(btnGrundauswahl, [](M& m, bool) { return m.setGefaessGrundauswahl(); });
    // Connects the product information and restore buttons, so both must have been created by now.
    verbindeKnoepfe();
}

void TfrmMainDSAlternative::initTranslation() {
    const QString titel =
        getLocalizedText(214, QStringLiteral("Alternative Lösungen für Druckhaltestationen"));
    setWindowTitle(titel);
    setHeadline(titel);
    gboDSTypen->setTitle(getLocalizedText(1774, QStringLiteral("Typ")));
    uebersetzeKnoepfe();
    gboGefaesse->setTitle(getLocalizedText(3214, QStringLiteral("Gefäße")));
    // The headings are part of the station list, so a new language means building it again; the
    // curves are not redrawn. Without a model only the fixed texts are set.
    if (modell) {
        baueStationsliste();
        aktualisiereAnzeige(false);
    }
}

void TfrmMainDSAlternative::fillInhalt(t_enumProgrammteil programmteil, TAusdehnungAuslegung* auslegung,
                                       const t_quiran4Ergebnis& q4) {
    // Has to come first: the lines below already use the scroll box and the buttons.
    FormCreate();
    modell = std::make_unique<TMainDsAlternativen>(programmteil, auslegung, q4, getToolsInstance());
    addWheelControl(scxDsListe);
    btnQuiran4Ergebnis->setVisible(modell->canQuiran4Ergebnis());
    nichtsVeraendern = true;
    baueStationsliste();
    waehleStationAusModell();
    nichtsVeraendern = false;
    aktualisiereAnzeige(true);
}

void TfrmMainDSAlternative::baueStationsliste() {
    // Deletes the radio buttons at once, so this must not be reached from a radio button's own
    // click, which would destroy the sender while it is still signalling. actionAuswahlDS only
    // moves the mark for that reason.
    qDeleteAll(lstRboDssPumpe);
    qDeleteAll(lstRboDssKompressor);
    qDeleteAll(lstLblDss);
    lstRboDssPumpe.clear();
    lstRboDssKompressor.clear();
    lstLblDss.clear();
    if (!modell)
        return;
    // The former state is kept and put back at the end, so a call from fillInhalt, which has
    // already set the flag, does not lift it too early.
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    // The list is built before the dialog is laid out: its width follows the scroll box, less its bar.
    const int breite = scxDsListe->width() - 20 - 12;
    int y = 5;
    const auto ueberschrift = [&](const QString& text) {
        auto* l = new QLabel(text, pnlListe);
        l->setObjectName(QStringLiteral("lblDsGruppe"));
        QFont f = l->font();
        f.setBold(true);
        f.setUnderline(true);
        l->setFont(f);
        l->setWordWrap(true);
        l->setGeometry(5, y, breite, l->heightForWidth(breite));
        l->show();
        lstLblDss.append(l);
        // bottom() is the last row inside the widget: a heading at y = 5 that is 16 high ends at
        // 20, and the next entry starts at 25.
        y = l->geometry().bottom() + 5;
    };
    const auto station = [&](const QString& text, QList<QRadioButton*>& liste) {
        auto* r = new QRadioButton(text, pnlListe);
        r->setObjectName(QStringLiteral("rboDs"));
        r->setGeometry(10, y, breite - 5, r->sizeHint().height());
        r->show();
        // clicked, not toggled, because setChecked from the code does not raise it; a mark set
        // from the model thus does not come back as a choice.
        connect(r, &QRadioButton::clicked, this, [this] { actionAuswahlDS(); });
        liste.append(r);
        y = r->geometry().bottom() + 5;
    };
    // A kind that is not available gets neither heading nor buttons. Within a kind the buttons are
    // added in the sizing's order, so a button's place in its list is the station's index.
    if (modell->isDSPumpenVisible()) {
        ueberschrift(getLocalizedText(3092, QStringLiteral("Pumpendruckhaltung")));
        for (int i = 0; i < modell->countDSPumpen(); ++i)
            station(modell->getDSPumpeBezeichnung(i), lstRboDssPumpe);
    }
    if (modell->isDSKompressorenVisible()) {
        ueberschrift(getLocalizedText(583, QStringLiteral("Kompressordruckhaltung")));
        for (int i = 0; i < modell->countDSKompressoren(); ++i)
            station(modell->getDSKompressorBezeichnung(i), lstRboDssKompressor);
    }
    pnlListe->resize(scxDsListe->width() - 20, y);
    waehleStationAusModell();
    nichtsVeraendern = vorher;
}

void TfrmMainDSAlternative::waehleStationAusModell() {
    if (!modell)
        return;
    const bool vorher = nichtsVeraendern;
    nichtsVeraendern = true;
    const QList<QRadioButton*>& liste = modell->getCheckedPumpe() ? lstRboDssPumpe : lstRboDssKompressor;
    const int i = modell->getCheckedIndex();
    // All stations share one parent, so marking one clears the former mark, even across the two
    // kinds. An index outside the list leaves the marks as they are.
    if (i >= 0 && i < liste.size())
        liste.at(i)->setChecked(true);
    nichtsVeraendern = vorher;
}

void TfrmMainDSAlternative::aktualisiereAnzeige(bool mitBild) {
    if (!modell)
        return;
    lblGrundgefaess->setText(modell->getGrundgefaessBezeichnung());
    lblFolgegefaess->setText(modell->getFolgegefaessBezeichnung());
    if (mitBild) {
        // The picture starts white and stays so when the model has no curves to paint.
        QPixmap bild(imgKennfeld->size());
        bild.fill(Qt::white);
        QPainter p(&bild);
        modell->setzeKennlinienWMF(&p, Qt::white, bild.width(), bild.height(), QString(STANDARD_SCHRIFT),
                                   Qt::black);
        // The painter must let go of the pixmap before the label takes it.
        p.end();
        imgKennfeld->setPixmap(bild);
    }
    const QString text = getLocalizedText(3266, QStringLiteral("alternative Gefäßgröße"));
    const bool alternative = modell->isGefaessAlternative();
    btnMagAlternativgroesse->setEnabled(alternative);
    // With a further size the button names its target, such as "alternative Gefäßgröße (2 / 3)";
    // otherwise it is disabled and shows the bare text.
    btnMagAlternativgroesse->setText(
        alternative ? QStringLiteral("%1 (%2)").arg(text, modell->getGefaessAlternative()) : text);
}

void TfrmMainDSAlternative::actionAuswahlDS(bool permissionIfNecessary) {
    if (nichtsVeraendern || !modell)
        return;
    // Pumps are searched first, compressors only if no pump is marked. With the third compressor
    // marked, the first loop leaves -1 and the second gives index 2 with pumpe false. With no mark
    // at all, -1 goes to the model.
    int index = -1;
    bool pumpe = true;
    for (int i = 0; i < lstRboDssPumpe.size() && index < 0; ++i)
        if (lstRboDssPumpe.at(i)->isChecked())
            index = i;
    if (index < 0) {
        pumpe = false;
        for (int i = 0; i < lstRboDssKompressor.size() && index < 0; ++i)
            if (lstRboDssKompressor.at(i)->isChecked())
                index = i;
    }
    t_DialogueForPermission d = modell->setCheckedIndex(index, pumpe, permissionIfNecessary);
    if (d.haveToShow && !d.isItJustAMessage) {
        // Asked before the station is taken: with the answer, taken or left as the sizing holds it.
        if (!suppressDialogues && TQuiranStandardForm::attrRequiresAuthorization(d)) {
            // The repeat runs the whole choice again, this time with permission, so the model no
            // longer stops at the sizing's question. It also refreshes the display, hence the
            // return.
            actionAuswahlDS(true);
            return;
        }
        // A question that was declined must not come up a second time at the end.
        d = keinDialog;
    }
    // The sizing may keep its kind of station; the list shows what it holds.
    waehleStationAusModell();
    // Refreshed before the message, so the dialog already shows the station the message is about.
    aktualisiereAnzeige(true);
    if (!suppressDialogues)
        TQuiranStandardForm::attrRequiresAuthorization(d);
}

bool TfrmMainDSAlternative::openDsAlternativen(t_enumProgrammteil programmteil,
                                               TAusdehnungAuslegung* auslegung,
                                               const t_quiran4Ergebnis& quiran4Ergebnis, QWidget* AOwner,
                                               bool* mussNeuBerechnen) {
    // This return leaves *mussNeuBerechnen untouched, so the caller has to give it a starting
    // value.
    if (!auslegung)
        return false;
    // Copies by value, taken before the dialog can change the sizing; they are what a cancelled
    // dialog is rolled back to.
    const t_DSArray pumpen = auslegung->dsArrayErgebnis(true);
    const t_DSArray kompressoren = auslegung->dsArrayErgebnis(false);
    const bool pumpe = auslegung->getDsTypPumpeAlsStandard();
    const int wahl = auslegung->getDsWahl(pumpe);
    int ergebnis = mrCancel;
    {
        TfrmMainDSAlternative dlg(AOwner);
        dlg.fillInhalt(programmteil, auslegung, quiran4Ergebnis);
        ergebnis = dlg.zeigeModal();
        // Read while the dialog still exists, as the model goes with it, and reported whichever
        // way the dialog was closed.
        if (mussNeuBerechnen)
            *mussNeuBerechnen = dlg.getModell() && dlg.getModell()->isNeuberechnungNoetig();
    }
    if (ergebnis == mrOk)
        return true;
    // Every ending other than OK undoes the edits: both station lists, the kind and the chosen
    // index return to their state before the dialog.
    auslegung->ueberschreibeDsArrayErgebnis(pumpen, kompressoren, pumpe, wahl);
    return false;
}
