#include "shell/QuiranSeitenBasis.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextDocument>

#include <memory>
#include <utility>

// ---------------------------------------------------------------------------------------------------
// Help texts

void zeigeHilfetext(const t_LocalizedString& topic, const t_LocalizedString& text, bool withWarning) {
    if (TfrmMainHilfetext* h = navigationsAnbindung().hilfe)
        h->setHilfetext(topic, text, withWarning);
}

void leereHilfetext() {
    zeigeHilfetext(keinText, keinText, false);
}

void zeigeHilfeDesFokus(const QWidget* seite) {
    leereHilfetext();
    const QWidget* fokus = QApplication::focusWidget();
    if (!seite || !fokus || !seite->isAncestorOf(fokus))
        return;
    for (const QObject* o : seite->findChildren<QObject*>())
        if (const auto* hilfe = dynamic_cast<const THilfetexte*>(o); hilfe && hilfe->zeige(fokus))
            return;
}

THilfetexte::THilfetexte(QObject* parent, bool leeren) : QObject(parent), leeren(leeren) {}

void THilfetexte::setze(std::initializer_list<QWidget*> controls, const THilfeEintrag& eintrag) {
    for (QWidget* c : controls) {
        if (!c)
            continue;
        eintraege.insert(c, eintrag);
        c->removeEventFilter(this);
        c->installEventFilter(this);
    }
}

void THilfetexte::setze(const TEingabeZeile& zeile, const THilfeEintrag& eintrag) {
    setze({zeile.caption, zeile.symbol, zeile.edt, zeile.einheit}, eintrag);
}

void THilfetexte::setze(const TWertZeile& zeile, const THilfeEintrag& eintrag) {
    setze({zeile.caption, zeile.symbol, zeile.wert, zeile.einheit}, eintrag);
}

bool THilfetexte::zeige(const QObject* control) const {
    const auto it = eintraege.constFind(control);
    if (it == eintraege.constEnd())
        return false;
    zeigeHilfetext(it->topic, it->text, it->warnung && it->warnung());
    return true;
}

bool THilfetexte::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::FocusIn:
        zeige(watched);
        break;
    case QEvent::Leave:
        if (leeren && qobject_cast<QLabel*>(watched))
            leereHilfetext();
        break;
    case QEvent::FocusOut:
        if (leeren)
            leereHilfetext();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// Layout

QLabel* neuesLabel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (w > 0) {
        l->setGeometry(x, y, w, h > 0 ? h : 21);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        l->move(x, y);
    }
    return l;
}

TAlignEdit* neueZahl(QWidget* parent, const char* name, const QRect& geometrie, TEditType typ, int stellen) {
    auto* e = new TAlignEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->SetEditType(typ);
    e->SetDecimals(static_cast<quint16>(stellen));
    e->SetEmptyIfZero(false);
    e->SetAlignment(eaRight);
    e->setGeometry(geometrie);
    return e;
}

QWidget* neuesPanel(QWidget* parent, const char* name, const QRect& geometrie) {
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(geometrie);
    return p;
}

namespace {

// A row on its panel: the caption, the symbol where it has one, what baueWert(z, h) puts in the value's
// place, and the unit after it.
template <class Zeile, class BaueWert>
Zeile neueZeile(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie,
                BaueWert&& baueWert) {
    Zeile z;
    const int h = geometrie.height();
    z.panel = neuesPanel(parent, namen.panel, geometrie);
    z.caption = neuesLabel(z.panel, namen.caption, 10, 0, ZEILE_SYMBOL_X - 15, h);
    if (namen.symbol)
        z.symbol = neuesLabel(z.panel, namen.symbol, ZEILE_SYMBOL_X, 0, ZEILE_EDIT_X - ZEILE_SYMBOL_X - 4, h);
    baueWert(z, h);
    z.einheit = neuesLabel(z.panel, namen.einheit, ZEILE_EDIT_X + ZEILE_EDIT_BREITE + 5, 0, 60, h);
    return z;
}

} // namespace

TEingabeZeile neueEingabeZeile(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie,
                               TEditType typ, int stellen) {
    TEingabeZeile z = neueZeile<TEingabeZeile>(parent, namen, geometrie, [&](TEingabeZeile& zeile, int h) {
        zeile.edt = neueZahl(zeile.panel, namen.edt, QRect(ZEILE_EDIT_X, (h - 21) / 2, ZEILE_EDIT_BREITE, 21),
                             typ, stellen);
    });
    z.einheit->setWordWrap(false);
    return z;
}

TWertZeile neueWertZeile(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie) {
    return neueZeile<TWertZeile>(parent, namen, geometrie, [&](TWertZeile& zeile, int h) {
        zeile.wert = neuesLabel(zeile.panel, namen.edt, ZEILE_EDIT_X, 0, ZEILE_EDIT_BREITE, h);
        zeile.wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    });
}

TDetailZeile neueDetailZeile(QWidget* pnlDetails, const TDetailZeilenNamen& namen, int y, int editBreite,
                             TEditType typ, int stellen, int einheitBreite) {
    TDetailZeile z;
    z.caption = neuesLabel(pnlDetails, namen.caption, 10, y, DETAIL_EDIT_X - 15, 21);
    z.edt = neueZahl(pnlDetails, namen.edt, QRect(DETAIL_EDIT_X, y, editBreite, 21), typ, stellen);
    z.einheit = neuesLabel(pnlDetails, namen.einheit, DETAIL_EDIT_X + editBreite + 5, y, einheitBreite, 21);
    return z;
}

namespace {
// The whole text of a label that shows it cut to its width.
constexpr const char* VOLLTEXT = "quiranVolltext";
// Where a head-bar label stands in a row of its design width.
constexpr const char* ENTWURF = "quiranEntwurf";
} // namespace

namespace {
// A picture that covers its panel whatever size the panel takes.
class THintergrund : public QLabel {
public:
    explicit THintergrund(QWidget* panel) : QLabel(panel) {
        setObjectName(QStringLiteral("imgHintergrund"));
        setScaledContents(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(innen(panel));
        panel->installEventFilter(this);
        lower();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parent() && e->type() == QEvent::Resize)
            setGeometry(innen(parentWidget()));
        return false;
    }

private:
    // Inside the panel's frame line and its rounded corners.
    static QRect innen(const QWidget* panel) { return panel->rect().adjusted(2, 2, -2, -2); }
};
} // namespace

namespace {
class TKlickWeiter : public QObject {
public:
    TKlickWeiter(QLabel* label, QAbstractButton* box) : QObject(label), box(box) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && box && box->isEnabled()) {
            box->setFocus(Qt::MouseFocusReason);
            box->click();
            return true;
        }
        return false;
    }

private:
    QPointer<QAbstractButton> box;
};
} // namespace

void klickAufLabelKlicktBox(QLabel* label, QAbstractButton* box) {
    if (label && box)
        new TKlickWeiter(label, box);
}

QLabel* hintergrundBild(QWidget* panel, const QString& datei) {
    if (!panel)
        return nullptr;
    auto* bild = new THintergrund(panel);
    bild->setPixmap(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), datei)));
    return bild;
}

void zeichneSeitenbild(const std::function<void(QPainter&, QRect&)>& zeichne) {
    QLabel* img = navigationsAnbindung().imgPagePicture;
    if (!img || img->width() <= 0 || img->height() <= 0)
        return;
    QPixmap bild(img->size());
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setBrush(Qt::white);
    QRect r = bild.rect();
    zeichne(p, r);
    p.end();
    img->setPixmap(bild);
}

QString zahlMitEinheit(double wert, int stellen, const t_LocalizedString& einheit) {
    return zahlAnzeige(wert, stellen) + QLatin1Char(' ') + getLocalizedTextRec(einheit);
}

QString klartextTipp(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void setzeGekuerzt(QLabel* label, const QString& text) {
    if (!label)
        return;
    label->setProperty(VOLLTEXT, text);
    label->setTextFormat(Qt::PlainText);
    const QString kurz = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(kurz);
    label->setToolTip(kurz == text ? QString() : klartextTipp(text));
}

void zeigePfad(QLabel* label, const QString& pfad) {
    if (!label)
        return;
    label->setProperty(PFAD_EIGENSCHAFT, true);
    // A folder may be named like markup: it shows as it is called.
    label->setTextFormat(Qt::PlainText);
    const QString ganz = QDir::toNativeSeparators(QDir::cleanPath(pfad));
    const QString kurz = label->fontMetrics().elidedText(ganz, Qt::ElideMiddle, label->width());
    label->setText(kurz);
    label->setToolTip(kurz == ganz ? QString() : klartextTipp(ganz));
}

int sichtbareHoehe(const QWidget* seite) {
    for (const QWidget* w = seite->parentWidget(); w; w = w->parentWidget())
        if (const auto* bereich = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            bereich && bereich->viewport() == w)
            return qMin(seite->height(), w->height());
    return seite->height();
}

TSummenZeile neueSummenZeile(QWidget* panel, const char* caption, const char* wert, const char* einheit,
                             int y) {
    TSummenZeile z;
    z.caption = neuesLabel(panel, caption, 10, y, 200, 20);
    z.wert = neuesLabel(panel, wert, 215, y, 90, 20);
    z.wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    z.einheit = neuesLabel(panel, einheit, 310, y, 60, 20);
    return z;
}

TQuiranEingabeBindungen* dialogBindungen(QObject* dialog, std::function<void()> danach) {
    // The handler reaches the bindings it belongs to, which exist only once it is made.
    auto eingaben = std::make_shared<TQuiranEingabeBindungen*>(nullptr);
    *eingaben = new TQuiranEingabeBindungen(dialog, [eingaben, danach = std::move(danach)](QObject* control) {
        t_DialogueForPermission d;
        if ((*eingaben)->uebernimm(control, false, d)) {
            TQuiranStandardForm::attrRequiresAuthorization(d);
            if (d.isItJustAMessage)
                TQuiranStandardForm::setFocusOnObject(control);
        }
        danach();
    });
    return *eingaben;
}

TEingabeZeile neuesSummenFeld(QWidget* parent, const TEingabeZeilenNamen& namen, const QRect& geometrie,
                              TEditType typ, int stellen) {
    TEingabeZeile z;
    z.panel = neuesPanel(parent, namen.panel, geometrie);
    z.caption = neuesLabel(z.panel, namen.caption, 10, 7, 200, 21);
    z.edt = neueZahl(z.panel, namen.edt, QRect(215, 7, 90, 21), typ, stellen);
    z.einheit = neuesLabel(z.panel, namen.einheit, 310, 7, 60, 21);
    return z;
}

void fuelleAuswahl(QComboBox* cbo, const QList<t_LocalizedString>& texte) {
    const QSignalBlocker sperre(cbo);
    cbo->clear();
    for (const t_LocalizedString& t : texte)
        cbo->addItem(getLocalizedTextRec(t));
}

void folgeSeitenbreite(QWidget* seite, QWidget* pnlRadGrid, const QList<QWidget*>& teile) {
    const int w = seite->width() - 2 * pnlRadGrid->x();
    pnlRadGrid->resize(w, pnlRadGrid->height());
    for (QWidget* p : teile)
        p->resize(w, p->height());
}

void folgeTabellenhoehe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid) {
    tabelle->changedPnlHeight();
    pnlRadGrid->resize(pnlRadGrid->width(), tabelle->height());
}

void endeSeiteUnter(QWidget* seite, const QWidget* letztes) {
    const int hoehe = letztes->y() + letztes->height() + 10;
    if (seite->height() != hoehe)
        seite->resize(seite->width(), hoehe);
}

void stelleUnterListe(TfrmMainRadGridTable* tabelle, QWidget* pnlRadGrid, QWidget* pnlGesamt) {
    folgeTabellenhoehe(tabelle, pnlRadGrid);
    pnlGesamt->move(pnlGesamt->x(), pnlRadGrid->y() + pnlRadGrid->height() + 10);
    if (QWidget* inhalt = pnlGesamt->parentWidget())
        inhalt->resize(inhalt->width(), qMax(inhalt->height(), pnlGesamt->y() + pnlGesamt->height() + 10));
}

int klemmeIndex(int index, int anzahl) {
    if (anzahl <= 0)
        return -1;
    return qBound(0, index, anzahl - 1);
}

// ---------------------------------------------------------------------------------------------------
// Rows

TQuiranZeile::TQuiranZeile(QWidget* AOwner, int breite, int detailHoehe)
    : TfrmQuiranRadGridElement(AOwner), entwurfBreite(breite) {
    resize(breite, 25 + detailHoehe + 5);
    pnlHead = neuesPanel(this, "pnlHead", QRect(0, 0, breite, 20));
    pnlHead->setCursor(Qt::PointingHandCursor);
    imgHeaderBG = new QLabel(pnlHead);
    imgHeaderBG->setObjectName(QStringLiteral("imgHeaderBG"));
    imgHeaderBG->setScaledContents(true);
    imgHeaderBG->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("tabelleKopf.jpg"))));
    imgHeaderBG->setGeometry(0, 0, breite, 20);
    pnlEditPlace = neuesPanel(pnlHead, "pnlEdit", QRect(4, 4, 12, 12));
    imgEditPlace = new QLabel(pnlEditPlace);
    imgEditPlace->setObjectName(QStringLiteral("imgEditPlace"));
    imgEditPlace->setGeometry(0, 0, 12, 12);
    pnlDeletePlace = neuesPanel(pnlHead, "pnlDelete", QRect(breite - 18, 4, 12, 12));
    imgDeletePlace = new QLabel(pnlDeletePlace);
    imgDeletePlace->setObjectName(QStringLiteral("imgDeletePlace"));
    imgDeletePlace->setGeometry(0, 0, 12, 12);
    imgDeletePlace->setCursor(Qt::PointingHandCursor);
    pnlDetails = neuesPanel(this, "pnlDetails", QRect(8, 25, breite - 16, detailHoehe));
    lblDetails = TQuiranStandardForm::makeGroupBoxWithPanel(
        pnlDetails, getLocalizedText(3347, QStringLiteral("Details")), FARBE_RAHMEN, true);
    eingaben = new TQuiranEingabeBindungen(this, [this](QObject* control) { actionElements(control); });
    hilfe = new THilfetexte(this, true);
}

TQuiranZeile::~TQuiranZeile() {
    delete eingaben;
    eingaben = nullptr;
}

void TQuiranZeile::binde(void* elem, int nummer, bool modal, bool modalWennKlick,
                         TQuiranStandardForm* parentForm, bool withDeleteImg, t_MRefreshGesamtansicht refresh,
                         t_MDeleteElement del, t_MChangedPnlHeight hoehe) {
    fillStandardFields(elem, nummer, modal, modalWennKlick, pnlDetails, pnlHead, imgHeaderBG, imgDeletePlace,
                       imgEditPlace, pnlDeletePlace, pnlEditPlace, parentForm, withDeleteImg,
                       std::move(refresh), std::move(del), std::move(hoehe));
}

bool TQuiranZeile::zeigeKopfTitel() {
    if (!isElementAHeader())
        return false;
    for (QLabel* l : kopfLabels)
        l->setText(getLocalizedTextRec(kopfTitel.value(l)));
    return true;
}

QLabel* TQuiranZeile::kopfLabel(const char* name, int x, int w, const t_LocalizedString& titel) {
    auto* l = new QLabel(pnlHead);
    l->setObjectName(QLatin1String(name));
    // A row's head shows the user's names and numbers as they are typed, never as markup.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, 2, w, 16);
    l->setProperty(ENTWURF, l->geometry());
    l->installEventFilter(this);
    kopfLabels.append(l);
    kopfTitel.insert(l, titel);
    return l;
}

void TQuiranZeile::resizeEvent(QResizeEvent* event) {
    TfrmQuiranRadGridElement::resizeEvent(event);
    const int w = width();
    pnlHead->resize(w, pnlHead->height());
    imgHeaderBG->resize(w, pnlHead->height());
    pnlDeletePlace->move(w - 18, pnlDeletePlace->y());
    pnlDetails->resize(w - 2 * pnlDetails->x(), pnlDetails->height());
    ordneKopfLabels();
}

void TQuiranZeile::setzeKopfZeiger() {
    const Qt::CursorShape zeiger = isElementAHeader() ? Qt::ArrowCursor : Qt::PointingHandCursor;
    pnlHead->setCursor(zeiger);
    for (QLabel* l : kopfLabels)
        l->setCursor(zeiger);
}

void TQuiranZeile::ordneKopfLabels() {
    // The columns after the number share the room between it and the delete image, so that a row narrowed
    // by the page's scroll bar keeps its last column clear of that image and in line with the header row;
    // ABSTAND keeps the last column's text a little off the image.
    constexpr int LINKS = 50;
    constexpr int RECHTS = 22;
    constexpr int ABSTAND = 6;
    if (width() <= LINKS + RECHTS + ABSTAND || entwurfBreite <= LINKS + RECHTS)
        return;
    const double faktor = double(width() - LINKS - RECHTS - ABSTAND) / double(entwurfBreite - LINKS - RECHTS);
    for (QLabel* l : kopfLabels) {
        const QRect r = l->property(ENTWURF).toRect();
        if (r.x() < LINKS)
            continue;
        const int links = LINKS + qRound((r.x() - LINKS) * faktor);
        const int rechts = LINKS + qRound((r.x() + r.width() - LINKS) * faktor);
        l->setGeometry(links, r.y(), rechts - links, r.height());
        if (const QVariant voll = l->property(VOLLTEXT); voll.isValid())
            setzeGekuerzt(l, voll.toString());
    }
}

bool TQuiranZeile::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        kopfLabels.contains(static_cast<QLabel*>(watched))) {
        if (!isElementAHeader())
            kopfGeklickt(watched);
        return true;
    }
    return TfrmQuiranRadGridElement::eventFilter(watched, event);
}

void TQuiranZeile::kopfGeklickt(QObject* label) {
    QWidget* ziel = kopfZiele.value(label);
    imgEditClick();
    if (ziel && isActivated())
        ziel->setFocus();
}

void TQuiranZeile::fokusBeiKlick(std::initializer_list<std::pair<QLabel*, QWidget*>> ziele) {
    for (const auto& [kopf, ziel] : ziele)
        kopfZiele.insert(kopf, ziel);
}

void TQuiranZeile::actionElements(QObject* Sender) {
    if (nichtsVeraendern)
        return;
    QPointer<TQuiranZeile> selbst(this);
    actionHandling(Sender, false);
    if (!selbst)
        return;
    aktualisiere();
    if (MRefreshGesamtansicht)
        MRefreshGesamtansicht();
    if (qobject_cast<QLineEdit*>(Sender))
        leereHilfetext();
}

void TQuiranZeile::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    t_DialogueForPermission d;
    if (!eingaben->uebernimm(Sender, permissionIfNecessary, d) || suppressDialogues)
        return;
    if (permissionIfNecessary && d.haveToShow && !d.isItJustAMessage) {
        // The setter had permission and still asks: a fault of the setter, not a question to repeat.
        writelnQuiran(QStringLiteral("Setter fragt trotz Erlaubnis erneut: %1").arg(d.translation));
        return;
    }
    if (TQuiranStandardForm::attrRequiresAuthorization(d))
        actionHandling(Sender, true);
    else if (d.isItJustAMessage)
        TQuiranStandardForm::setFocusOnObject(Sender);
}

void TQuiranZeile::changedColor() {
    QPalette p = pnlDetails->palette();
    p.setColor(QPalette::Window, getFarbe());
    pnlDetails->setPalette(p);
    pnlDetails->setAutoFillBackground(true);
    for (QWidget* k : pnlDetails->findChildren<QWidget*>(QStringLiteral("pnlGruppenKopf")))
        k->setPalette(p);
}

void TQuiranListenSeite::actionHandling(QObject* Sender, bool) {
    dlg = keinDialog;
    if (!hatModell() || !bindungen().uebernimm(Sender, false, dlg))
        return;
    aktualisiereSeite(false);
    if (!suppressDialogues)
        attrRequiresAuthorization(dlg);
}

void TQuiranListenSeite::aktualisiere() {
    aktualisiereSeite(false);
}

void TQuiranListenSeite::projektErsetzt() {
    if (!frmRadGridTable)
        return;
    TfrmQuiranRadGridElement::entferneZeilen(frmRadGridTable->getPnlElementlist(),
                                             frmRadGridTable->getGarbageCollector());
    if (isVisible())
        aktualisiereSeite(true);
}

void TQuiranListenSeite::zeichneBild(QPainter&, QRect&) {}

void TQuiranListenSeite::drawPageImage() {
    TQuiranStandardForm::drawPageImage();
    if (showStandardImg || !hatModell())
        return;
    zeichneSeitenbild([this](QPainter& canvas, QRect& rect) { zeichneBild(canvas, rect); });
}

void TQuiranListenSeite::zeigeElemente() {
    if (!hatModell() || !frmRadGridTable)
        return;
    const QList<void*> liste = listenElemente();
    setzeZeilen(
        liste, [this] { aenderePanelHoehe(); }, [this](int nr) { loescheElement(nr); },
        [this] { aktualisiereSeite(false); });
    frmRadGridTable->refreshList(int(liste.size()));
}

void TQuiranListenSeite::uebersetzeTabelle() {
    if (!frmRadGridTable)
        return;
    frmRadGridTable->initTranslation();
    if (!isFirstShow())
        aktualisiereSeite(true);
}

void TQuiranListenSeite::neuesElement(bool zeileOeffnen) {
    if (!hatModell() || !frmRadGridTable)
        return;
    hinweisNachHinzufuegen = keinDialog;
    const int anzahl = fuegeElementHinzu();
    QPointer<TQuiranListenSeite> selbst(this);
    TfrmQuiranRadGridElement* zeile = frmRadGridTable->addElement(anzahl, zeileOeffnen);
    if (zeileOeffnen && zeile)
        zeile->imgEditClick();
    if (!selbst || !hinweisNachHinzufuegen.haveToShow)
        return;
    t_DialogueForPermission d = std::exchange(hinweisNachHinzufuegen, keinDialog);
    aktualisiereSeite(false);
    if (!suppressDialogues)
        attrRequiresAuthorization(d);
}

void TQuiranListenSeite::loescheElement(int nr) {
    if (!hatModell())
        return;
    if (loeschSchutz == TLoeschSchutz::LetztesBleibt && (nr < 0 || listenElemente().size() <= 1))
        return;
    entferneElement(nr);
    aktualisiereSeite(true);
}

void TQuiranListenSeite::aenderePanelHoehe() {
    if (!frmRadGridTable || !pnlRadGrid)
        return;
    folgeTabellenhoehe(frmRadGridTable, pnlRadGrid);
    folgeListenhoehe();
}

void TQuiranListenSeite::folgeListenhoehe() {
    if (!pnlBottom || !pnlRadGrid)
        return;
    const int hoehe = pnlLetztes ? pnlLetztes->y() + pnlLetztes->height() + 1 : pnlBottom->height();
    pnlBottom->setGeometry(pnlBottom->x(), pnlRadGrid->y() + pnlRadGrid->height() + 5, pnlBottom->width(),
                           hoehe);
    endeSeiteUnter(this, pnlBottom);
}

void TQuiranListenSeite::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    if (pnlRadGrid)
        folgeSeitenbreite(this, pnlRadGrid, breitenTeile);
}

bool TQuiranListenSeite::darfVerlassenNachFrage(
    const std::function<t_DialogueForPermission(bool& darfVerlassen, bool erlaubnis)>& frage) {
    if (suppressDialogues)
        return true;
    TQuiranStandardForm::darfSeiteVerlassen();
    if (!frage)
        return true;
    bool darfVerlassen = true;
    bool erlaubnis = false;
    for (int runde = 0; runde < 2; ++runde) {
        t_DialogueForPermission d = frage(darfVerlassen, erlaubnis);
        if (darfVerlassen || !attrRequiresAuthorization(d))
            break;
        erlaubnis = true;
    }
    return darfVerlassen;
}
