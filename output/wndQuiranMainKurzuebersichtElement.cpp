#include "output/wndQuiranMainKurzuebersichtElement.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranStandardForm.h"

#include <QLabel>

TKurzuebersichtElementObj::TKurzuebersichtElementObj(const t_KurzuebersichtElement& zeile)
    : bezeichnung(zeile.Bezeichnung), zeichen(zeile.Zeichen), wert(zeile.Wert), einheit(zeile.Einheit),
      isUeberschrift(zeile.IsUeberschrift), isMarkiert(zeile.IsMarkiert) {}

TfrmMainKurzuebersichtElement::TfrmMainKurzuebersichtElement(QWidget* AOwner)
    : TfrmQuiranRadGridElement(AOwner) {
    setObjectName(QStringLiteral("TfrmMainKurzuebersichtElement"));
    resize(800, 20);
    pnlHead = NeuesSteuerelement<QWidget>(this, "pnlHead", {0, 0, 800, 20});
    imgHeaderBG = new QLabel(pnlHead);
    imgHeaderBG->setObjectName(QStringLiteral("imgHeaderBG"));
    imgHeaderBG->setScaledContents(true);
    imgHeaderBG->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("tabelleKopf.jpg"))));
    imgHeaderBG->setGeometry(0, 0, 800, 20);
    const auto label = [this](const char* name, int x, int w, Qt::Alignment ausrichtung) {
        auto* l = new QLabel(pnlHead);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, 2, w, 16);
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        return l;
    };
    const auto linie = [this](const char* name, int x) {
        auto* l = new QWidget(pnlHead);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, 0, 1, 20);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, bgrFarbe(FARBE_RAHMEN));
        l->setPalette(p);
        return l;
    };
    lblBezeichnung = label("lblBezeichnung", 5, 350, Qt::AlignLeft);
    imgBorder1 = linie("imgBorder1", 357);
    lblZeichen = label("lblZeichen", 360, 80, Qt::AlignHCenter);
    imgBorder2 = linie("imgBorder2", 442);
    lblWert = label("lblWert", 445, 285, Qt::AlignRight);
    lblEinheit = label("lblEinheit", 735, 60, Qt::AlignLeft);
}

void TfrmMainKurzuebersichtElement::fillFields(TKurzuebersichtElementObj* elem, int nummer,
                                               t_MChangedPnlHeight hoehe, t_MRefreshGesamtansicht refresh,
                                               TQuiranStandardForm* parentForm) {
    fillStandardFields(
        elem, nummer, false, false, nullptr, pnlHead, imgHeaderBG, nullptr, nullptr, nullptr, nullptr,
        parentForm, false, std::move(refresh), [](int) {}, std::move(hoehe));
}

void TfrmMainKurzuebersichtElement::setElements(QWidget* pnlElementList, const QList<void*>& elements,
                                                t_MChangedPnlHeight MChangePnlHeight,
                                                t_MRefreshGesamtansicht MRefreshGesamtansicht,
                                                int& startWithPage, int elementsPerPage,
                                                TQuiranGarbageCollector* garbageCollector,
                                                bool parentIsStandardForm) {
    TQuiranStandardForm* parentForm = parentIsStandardForm ? getParentStandardForm(pnlElementList) : nullptr;
    setElementsVon<TfrmMainKurzuebersichtElement>(
        pnlElementList, elements, startWithPage, elementsPerPage, garbageCollector,
        [&](TfrmMainKurzuebersichtElement* z, void* e, int nr) {
            z->fillFields(static_cast<TKurzuebersichtElementObj*>(e), nr, MChangePnlHeight,
                          MRefreshGesamtansicht, parentForm);
        });
}

void TfrmMainKurzuebersichtElement::initTranslation() {}

void TfrmMainKurzuebersichtElement::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    Q_UNUSED(Sender);
    Q_UNUSED(permissionIfNecessary);
}

void TfrmMainKurzuebersichtElement::aktualisiere() {
    // Nothing in the table can be clicked into.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pnlHead, lblBezeichnung, lblZeichen, lblWert, lblEinheit})
        w->setCursor(Qt::ArrowCursor);
    const TKurzuebersichtElementObj* z = getZeile();
    imgBorder1->setVisible(z);
    imgBorder2->setVisible(z);
    if (!z) {
        if (!kopfBeschriftet) {
            lblBezeichnung->setText(getLocalizedText(1734, QStringLiteral("Bezeichnung")));
            lblZeichen->clear();
            lblWert->setText(getLocalizedText(1041, QStringLiteral("Wert")));
            lblEinheit->clear();
            kopfBeschriftet = true;
        }
        return;
    }
    for (QLabel* l : {lblBezeichnung, lblZeichen, lblWert, lblEinheit}) {
        QFont schrift = l->font();
        schrift.setBold(z->isUeberschrift || z->isMarkiert);
        l->setFont(schrift);
        // A row is reused for another one on the next page: its colour is set either way.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, z->isMarkiert ? QColor(Qt::red) : bgrFarbe(FARBE_TEXT));
        l->setPalette(p);
    }
    lblBezeichnung->setText(z->bezeichnung);
    lblZeichen->setText(z->zeichen);
    lblWert->setText(z->wert);
    lblEinheit->setText(z->einheit);
}
