/*
 * Shows a modal dialog with the text, price, pictures and drawing links of one article at a time
 * and lets the user browse a list of them. openProduktinfos hands the list to ladeListe, which
 * builds the form and creates produktinfos; that object holds the position in the list and answers
 * what the current article offers. The buttons go through blaettere, which moves the position and
 * then calls zeigeArtikel or zeigeInstallationsBsp to redraw. Clicks on pictures and links arrive
 * in eventFilter, which opens a large view over the content or a drawing link.
 */
#include "shell/wndQuiranMainProduktinfos.h"

#include "foundation/QuiranBilder.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/QuiranKnopf.h"
#include "shell/QuiranMainProduktinfos.h"
#include "shell/QuiranStandardForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

QLabel* label(QWidget* parent, const char* name, int x, int y, int w = 0, int h = 0) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // A width of 0 sets the position alone and leaves the size as it is; with a width, a height of
    // 0 means 16 pixels.
    if (w > 0)
        l->setGeometry(x, y, w, h > 0 ? h : 16);
    else
        l->move(x, y);
    return l;
}

QLabel* bild(QWidget* parent, const char* name, const QRect& r) {
    QLabel* l = label(parent, name, r.x(), r.y(), r.width(), r.height());
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

bool zeigeBildInLabel(QLabel* label, const QString& pfad) {
    if (!label)
        return false;
    // Cleared first, so that a missing or unreadable picture does not leave the previous one
    // standing.
    label->clear();
    const QImage bild = pfad.isEmpty() ? QImage() : ladeBild(pfad);
    if (bild.isNull())
        return false;
    // Limiting the target to the picture's own size lets it shrink but not grow. In a label of 185
    // by 190, a picture of 800 by 600 comes out 185 wide and 138 high, while one of 100 by 80
    // keeps its size.
    const QSize ziel = bild.size().boundedTo(label->size());
    label->setPixmap(QPixmap::fromImage(bild.scaled(ziel, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return true;
}

TfrmMainProduktinfos::TfrmMainProduktinfos(QWidget* AOwner) : TQuiranModalForm(AOwner, false) {
    setObjectName(QStringLiteral("TfrmMainProduktinfos"));
}

TfrmMainProduktinfos::~TfrmMainProduktinfos() = default;

void TfrmMainProduktinfos::openProduktinfos(const t_InnerArrQuiranInputDatanormArtikel& artikelList,
                                            QWidget* AOwner) {
    if (artikelList.isEmpty())
        return;
    // The dialog lives on the stack for the length of the modal call and must get its list before
    // it is shown.
    TfrmMainProduktinfos dlg(AOwner);
    dlg.ladeListe(artikelList);
    dlg.zeigeModal();
}

void TfrmMainProduktinfos::openProduktinfos(const t_QuiranInputDatanormArtikel& artikel, QWidget* AOwner) {
    openProduktinfos(t_InnerArrQuiranInputDatanormArtikel{artikel}, AOwner);
}

// Creates the controls at fixed positions. Their texts come from initTranslation and their
// contents from zeigeArtikel; both use the controls without a null check, so they must run after
// this.
void TfrmMainProduktinfos::initFormularGroesse() {
    resize(789, 571);
    btnVorherig = NeuesSteuerelement<TQuiranKnopf>(this, "btnVorherig", QRect(19, 10, 108, 25));
    btnNaechstes = NeuesSteuerelement<TQuiranKnopf>(this, "btnNaechstes", QRect(661, 10, 108, 25));
    imgProdBeschrFoto = bild(this, "imgProdBeschrFoto", QRect(19, 54, 185, 190));
    imgProdBeschrFoto->setCursor(Qt::PointingHandCursor);
    lblArtBezeichnung = label(this, "lblArtBezeichnung", 213, 54, 556, 16);
    QFont fett = lblArtBezeichnung->font();
    fett.setBold(true);
    lblArtBezeichnung->setFont(fett);
    lblArtBeschreibung = label(this, "lblArtBeschreibung", 213, 72, 556, 16);
    lblArtNr = label(this, "lblArtNr", 213, 89, 60, 16);
    lblArtNrWert = label(this, "lblArtNrWert", 278, 89, 78, 16);
    lblPreis = label(this, "lblPreis", 213, 106, 60, 16);
    lblPreisVal = label(this, "lblPreisVal", 278, 106, 78, 16);
    lblEinhPreis = label(this, "lblEinhPreis", 360, 106, 60, 16);
    for (QLabel* l : {lblArtNrWert, lblPreisVal})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    gboKundenzeichnungen = NeuesSteuerelement<QGroupBox>(this, "gboKundenzeichnungen", {19, 252, 185, 105});
    int y = 24;
    // The list holds the addresses of the members, so the loop can create the labels and store
    // them. With y going from 24 in steps of 18, the last link starts at 78 and ends at 94, inside
    // the box height of 105. The shared object name is replaced below.
    for (QLabel** l : {&lblKundenPDF, &lblKundenDXF, &lblKundenSTP, &lblKundenDWG}) {
        *l = label(gboKundenzeichnungen, "lblKunden", 8, y, 100, 16);
        (*l)->setCursor(Qt::PointingHandCursor);
        QFont f = (*l)->font();
        f.setUnderline(true);
        (*l)->setFont(f);
        (*l)->installEventFilter(this);
        y += 18;
    }
    lblKundenPDF->setObjectName(QStringLiteral("lblKundenPDF"));
    lblKundenDXF->setObjectName(QStringLiteral("lblKundenDXF"));
    lblKundenSTP->setObjectName(QStringLiteral("lblKundenSTP"));
    lblKundenDWG->setObjectName(QStringLiteral("lblKundenDWG"));

    TExtgeamt = NeuesSteuerelement<QTabWidget>(this, "TExtgeamt", {216, 132, 553, 420});
    // The three pages are made without a parent; addTab below hands them over to TExtgeamt, which
    // then owns them.
    tsAusschreibungstext = new QWidget;
    tsAusschreibungstext->setObjectName(QStringLiteral("tsAusschreibungstext"));
    memLangtext = NeuesSteuerelement<QPlainTextEdit>(tsAusschreibungstext, "memLangtext", {8, 6, 531, 376});
    memLangtext->setReadOnly(true);
    memLangtext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The tender texts align their columns with blanks.
    QFont fest(QStringLiteral("Liberation Mono"));
    fest.setStyleHint(QFont::TypeWriter);
    fest.setPointSize(9);
    memLangtext->setFont(fest);

    tsSkizze = new QWidget;
    tsSkizze->setObjectName(QStringLiteral("tsSkizze"));
    imgProdbeschrSkizze = bild(tsSkizze, "imgProdbeschrSkizze", QRect(16, 16, 517, 300));
    imgProdbeschrSkizze->setCursor(Qt::PointingHandCursor);
    // lblEinhDurchmesser and lblEinhHoehe show the numbers, right-aligned; the unit beside them
    // stands in Label7 and Label4.
    lblProdBeschDurchmesser = label(tsSkizze, "lblProdBeschDurchmesser", 16, 330, 120, 16);
    lblEinhDurchmesser = label(tsSkizze, "lblEinhDurchmesser", 140, 330, 60, 16);
    Label7 = label(tsSkizze, "Label7", 205, 330, 40, 16);
    lblProdBeschHoehe = label(tsSkizze, "lblProdBeschHoehe", 16, 348, 120, 16);
    lblEinhHoehe = label(tsSkizze, "lblEinhHoehe", 140, 348, 60, 16);
    Label4 = label(tsSkizze, "Label4", 205, 348, 40, 16);
    for (QLabel* l : {lblEinhDurchmesser, lblEinhHoehe})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    tsInstallationsbeschreibung = new QWidget;
    tsInstallationsbeschreibung->setObjectName(QStringLiteral("tsInstallationsbeschreibung"));
    btnInstallZuruek = NeuesSteuerelement<TQuiranKnopf>(tsInstallationsbeschreibung, "btnInstallZuruek",
                                                        QRect(40, 20, 81, 33));
    lblInstBspBeschreibung = label(tsInstallationsbeschreibung, "lblInstBspBeschreibung", 131, 12, 285, 49);
    lblInstBspBeschreibung->setAlignment(Qt::AlignCenter);
    lblInstBspBeschreibung->setWordWrap(true);
    btnInstallVor = NeuesSteuerelement<TQuiranKnopf>(tsInstallationsbeschreibung, "btnInstallVor",
                                                     QRect(426, 20, 81, 33));
    imgProdBeschrInstallation =
        bild(tsInstallationsbeschreibung, "imgProdBeschrInstallation", QRect(40, 70, 467, 305));
    imgProdBeschrInstallation->setCursor(Qt::PointingHandCursor);

    TExtgeamt->addTab(tsAusschreibungstext, QString());
    TExtgeamt->addTab(tsSkizze, QString());
    TExtgeamt->addTab(tsInstallationsbeschreibung, QString());

    // A QLabel has no click signal, so eventFilter handles the clicks on these pictures, as it
    // does for the drawing links.
    for (QLabel* l : {imgProdBeschrFoto, imgProdbeschrSkizze, imgProdBeschrInstallation})
        l->installEventFilter(this);
    connect(btnVorherig, &QPushButton::clicked, this, [this] { btnVorherigClick(); });
    connect(btnNaechstes, &QPushButton::clicked, this, [this] { btnNaechstesClick(); });
    connect(btnInstallZuruek, &QPushButton::clicked, this, [this] { btnInstallZuruekClick(); });
    connect(btnInstallVor, &QPushButton::clicked, this, [this] { btnInstallVorClick(); });
}

void TfrmMainProduktinfos::initFormular() {
    addWheelControl(memLangtext);
    // Links look like links whatever palette the dialog's styling hands its labels.
    for (QLabel* l : {lblKundenPDF, lblKundenDXF, lblKundenSTP, lblKundenDWG})
        l->setStyleSheet(QStringLiteral("color: #0000ff;"));
}

void TfrmMainProduktinfos::initTranslation() {
    const QString titel = getLocalizedText(818, QStringLiteral("Produktinformation"));
    setWindowTitle(titel);
    setHeadline(titel);
    // Titles are set by page and not by number, so they do not depend on the order in which the
    // tabs were added.
    TExtgeamt->setTabText(TExtgeamt->indexOf(tsInstallationsbeschreibung),
                          getLocalizedText(543, QStringLiteral("Einbaubeispiel")));
    TExtgeamt->setTabText(TExtgeamt->indexOf(tsSkizze), getLocalizedText(928, QStringLiteral("Skizze")));
    TExtgeamt->setTabText(TExtgeamt->indexOf(tsAusschreibungstext),
                          getLocalizedText(283, QStringLiteral("Ausschreibungstext")));
    lblArtNr->setText(getLocalizedText(256, QStringLiteral("Art.-Nr.")));
    lblProdBeschDurchmesser->setText(getLocalizedText(391, QStringLiteral("Durchmesser")));
    lblProdBeschHoehe->setText(getLocalizedText(521, QStringLiteral("Höhe")));
    lblPreis->setText(getLocalizedText(807, QStringLiteral("Preis")));
    gboKundenzeichnungen->setTitle(getLocalizedText(592, QStringLiteral("Kundenzeichnung")));
    lblKundenPDF->setText(getLocalizedText(3160, QStringLiteral("PDF")));
    lblKundenDXF->setText(getLocalizedText(3128, QStringLiteral("DXF")));
    lblKundenSTP->setText(getLocalizedText(3180, QStringLiteral("STP")));
    lblKundenDWG->setText(getLocalizedText(3127, QStringLiteral("DWG")));
    btnVorherig->setText(QStringLiteral("<< %1").arg(getLocalizedText(2743, QStringLiteral("Zurück"))));
    btnNaechstes->setText(QStringLiteral("%1 >>").arg(getLocalizedText(2745, QStringLiteral("weiter"))));
    btnInstallZuruek->setText(QStringLiteral("<<"));
    btnInstallVor->setText(QStringLiteral(">>"));
    for (QLabel* l : {Label7, Label4})
        l->setText(getLocalizedText(2309, QStringLiteral("mm")));
}

void TfrmMainProduktinfos::ladeListe(const t_InnerArrQuiranInputDatanormArtikel& artikelList) {
    // FormCreate has to come first, since zeigeArtikel writes to the controls of the form.
    FormCreate();
    TSanduhr sanduhr;
    produktinfos = std::make_unique<TMainProduktinfos>(getToolsInstance(), artikelList);
    zeigeArtikel();
}

void TfrmMainProduktinfos::zeigeTab(QWidget* tab, bool sichtbar) {
    // indexOf gives -1 for a page that is not in the tab widget. Hiding a tab keeps its page and
    // index, so it can come back for the next article.
    const int i = TExtgeamt->indexOf(tab);
    if (i >= 0)
        TExtgeamt->setTabVisible(i, sichtbar);
}

// Brings the dialog in line with the current article and must run after each change of article.
// What the new article lacks is cleared or hidden, as it would otherwise still show the data of
// the previous one.
void TfrmMainProduktinfos::zeigeArtikel() {
    if (!produktinfos)
        return;
    TSanduhr sanduhr;
    const TMainProduktinfos& p = *produktinfos;
    // The tender text is the one tab that is not hidden for lack of data, so each article starts
    // there; the tab selected before may vanish below.
    TExtgeamt->setCurrentWidget(tsAusschreibungstext);
    btnVorherig->setVisible(p.canBack());
    btnNaechstes->setVisible(p.canForward());

    const bool preis = p.isPreisVisible();
    lblPreis->setVisible(preis);
    lblPreisVal->setVisible(preis);
    lblEinhPreis->setVisible(preis);
    lblPreisVal->setText(zahlAnzeige(p.getPreis(), 2));
    lblEinhPreis->setText(p.getPreisWaehrung());

    const t_QuiranDatanorm dn = p.getDatanorm();
    lblArtBezeichnung->setText(dn.Kurztext1);
    lblArtBeschreibung->setText(dn.Kurztext2);
    memLangtext->setPlainText(p.showDatanormtext());

    const bool skizze = p.isSkizzeVisible();
    zeigeTab(tsSkizze, skizze);
    imgProdbeschrSkizze->clear();
    if (skizze) {
        zeigeBildInLabel(imgProdbeschrSkizze, p.getSkizzePfad());
        lblEinhHoehe->setText(zahlAnzeige(p.getSkizzeHoehe(), 0));
        lblEinhDurchmesser->setText(zahlAnzeige(p.getSkizzeDurchmesser(), 0));
    }
    // Sizes the database does not know are not shown as 0 mm.
    const bool masse = p.getSkizzeHoehe() > 0.0;
    for (QLabel* l :
         {lblProdBeschDurchmesser, lblEinhDurchmesser, Label7, lblProdBeschHoehe, lblEinhHoehe, Label4})
        l->setVisible(masse);

    const bool foto = p.isProduktbildVisible();
    // Without a photo the label is disabled and loses the hand cursor; imgProdBeschrFotoClick
    // checks the same condition before it opens the large view.
    imgProdBeschrFoto->setEnabled(foto);
    imgProdBeschrFoto->setCursor(foto ? Qt::PointingHandCursor : Qt::ArrowCursor);
    imgProdBeschrFoto->clear();
    if (foto)
        zeigeBildInLabel(imgProdBeschrFoto, p.getProduktbildThumbPfad());

    zeigeInstallationsBsp();
    lblArtNrWert->setText(p.getArtikelnummer());
    // The links lead nowhere without a drawing number.
    gboKundenzeichnungen->setVisible(p.isKundenzeichnungenVisible());
}

// Refreshes the installation tab alone. zeigeArtikel calls it for a new article, and the two
// buttons on that tab reach it through blaettere, so that stepping through the examples does not
// jump back to the tender text.
void TfrmMainProduktinfos::zeigeInstallationsBsp() {
    if (!produktinfos)
        return;
    TSanduhr sanduhr;
    const TMainProduktinfos& p = *produktinfos;
    btnInstallZuruek->setVisible(p.canInstallationsBspBack());
    btnInstallVor->setVisible(p.canInstallationsBspForward());
    const bool sichtbar = p.isInstallationsbildVisible();
    zeigeTab(tsInstallationsbeschreibung, sichtbar);
    lblInstBspBeschreibung->setText(p.getInstallationsBspBeschreibung());
    imgProdBeschrInstallation->clear();
    if (sichtbar)
        zeigeBildInLabel(imgProdBeschrInstallation, p.getInstallationsBspPfad());
}

void TfrmMainProduktinfos::btnVorherigClick() {
    blaettere(&TMainProduktinfos::previous, &TfrmMainProduktinfos::zeigeArtikel);
}

void TfrmMainProduktinfos::btnNaechstesClick() {
    blaettere(&TMainProduktinfos::next, &TfrmMainProduktinfos::zeigeArtikel);
}

void TfrmMainProduktinfos::btnInstallZuruekClick() {
    blaettere(&TMainProduktinfos::previousInstallationsBsp, &TfrmMainProduktinfos::zeigeInstallationsBsp);
}

void TfrmMainProduktinfos::btnInstallVorClick() {
    blaettere(&TMainProduktinfos::nextInstallationsBsp, &TfrmMainProduktinfos::zeigeInstallationsBsp);
}

// Common path of the four buttons: schritt moves the position in produktinfos, and zeige redraws
// what depends on it. btnNaechstesClick, for example, passes next and zeigeArtikel. When schritt
// returns false, nothing is redrawn.
void TfrmMainProduktinfos::blaettere(bool (TMainProduktinfos::*schritt)(),
                                     void (TfrmMainProduktinfos::*zeige)()) {
    TSanduhr sanduhr;
    if (produktinfos && (produktinfos.get()->*schritt)())
        (this->*zeige)();
}

void TfrmMainProduktinfos::imgProdBeschrFotoClick() {
    // The page shows the picture from the thumbnail path, while the large view loads the one from
    // getProduktbildPfad.
    if (produktinfos && produktinfos->isProduktbildVisible())
        zeigeGrossBild(produktinfos->getProduktbildPfad());
}

void TfrmMainProduktinfos::imgProdbeschrSkizzeClick() {
    if (produktinfos)
        zeigeGrossBild(produktinfos->getSkizzePfad());
}

void TfrmMainProduktinfos::imgProdBeschrInstallationClick() {
    if (produktinfos)
        zeigeGrossBild(produktinfos->getInstallationsBspPfad());
}

void TfrmMainProduktinfos::zeigeGrossBild(const QString& pfad) {
    // The panel owns imgbildGross, so deleting it removes both, and both pointers are reset. This
    // also disposes of the panel that schliesseGrossBild has only hidden; on the first call the
    // pointer is null and delete does nothing.
    delete pnlbildHintergrund;
    pnlbildHintergrund = nullptr;
    imgbildGross = nullptr;
    if (pfad.isEmpty())
        return;
    QWidget* inhalt = getPnlContent();
    if (!inhalt)
        return;
    pnlbildHintergrund =
        NeuesSteuerelement<QWidget>(inhalt, "pnlbildHintergrund", {0, 0, inhalt->width(), inhalt->height()});
    QPalette weiss = pnlbildHintergrund->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    pnlbildHintergrund->setPalette(weiss);
    pnlbildHintergrund->setAutoFillBackground(true);
    pnlbildHintergrund->setCursor(Qt::PointingHandCursor);
    // A click on the panel, beside the picture or on it, closes the large view through
    // eventFilter.
    pnlbildHintergrund->installEventFilter(this);
    if (btnOK)
        btnOK->hide();
    imgbildGross = new QLabel(pnlbildHintergrund);
    imgbildGross->setObjectName(QStringLiteral("imgbildGross"));
    imgbildGross->resize(pnlbildHintergrund->size());
    imgbildGross->installEventFilter(this);
    // A child added to a visible parent stays hidden until show is called; raise then puts it
    // above the controls that were there before.
    pnlbildHintergrund->show();
    pnlbildHintergrund->raise();
    // A picture that cannot be drawn leaves the white panel until it is clicked.
    const QImage b = ladeBild(pfad);
    if (b.isNull())
        return;
    // Only a picture that is too large in one direction is scaled. On a panel of 700 by 500, one
    // of 1400 by 500 becomes 700 by 250 and moves to 0, 125; one of 200 by 100 keeps its size and
    // moves to 250, 200.
    const QImage passend =
        b.size().width() > pnlbildHintergrund->width() || b.size().height() > pnlbildHintergrund->height()
            ? b.scaled(pnlbildHintergrund->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : b;
    imgbildGross->setPixmap(QPixmap::fromImage(passend));
    imgbildGross->resize(passend.size());
    imgbildGross->move((pnlbildHintergrund->width() - passend.width()) / 2,
                       (pnlbildHintergrund->height() - passend.height()) / 2);
}

void TfrmMainProduktinfos::schliesseGrossBild() {
    // The panel is only hidden, because eventFilter calls this while the panel or its picture is
    // still receiving the click, and deleting it then would destroy the receiver. The next
    // zeigeGrossBild deletes it.
    if (pnlbildHintergrund)
        pnlbildHintergrund->hide();
    if (btnOK)
        btnOK->show();
}

bool TfrmMainProduktinfos::isGrossBildSichtbar() const {
    // Reads the panel's own flag, so the answer does not depend on whether the dialog itself is on
    // the screen.
    return pnlbildHintergrund && !pnlbildHintergrund->isHidden();
}

void TfrmMainProduktinfos::oeffneKundenzeichnung(int format) {
    if (!produktinfos || !produktinfos->isKundenzeichnungenVisible())
        return;
    // The order PDF, DXF, STP, DWG must match the label list in eventFilter, whose index arrives
    // here as format: 2 opens the STP link, and a number outside 0 to 3 opens nothing.
    const QString links[] = {
        produktinfos->getKundenzeichnungenPDFLink(), produktinfos->getKundenzeichnungenDXFLink(),
        produktinfos->getKundenzeichnungenSTPLink(), produktinfos->getKundenzeichnungenDWGLink()};
    if (format >= 0 && format < 4)
        ExecuteShell(links[format]);
}

bool TfrmMainProduktinfos::eventFilter(QObject* watched, QEvent* event) {
    // The type check comes before the cast, which is valid for mouse events only. Other buttons
    // and other objects fall through to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgProdBeschrFoto) {
            imgProdBeschrFotoClick();
            return true;
        }
        if (watched == imgProdbeschrSkizze) {
            imgProdbeschrSkizzeClick();
            return true;
        }
        if (watched == imgProdBeschrInstallation) {
            imgProdBeschrInstallationClick();
            return true;
        }
        if (pnlbildHintergrund && (watched == pnlbildHintergrund || watched == imgbildGross)) {
            schliesseGrossBild();
            return true;
        }
        const QLabel* links[] = {lblKundenPDF, lblKundenDXF, lblKundenSTP, lblKundenDWG};
        for (int i = 0; i < 4; ++i)
            if (watched == links[i]) {
                oeffneKundenzeichnung(i);
                return true;
            }
    }
    return TQuiranModalForm::eventFilter(watched, event);
}
