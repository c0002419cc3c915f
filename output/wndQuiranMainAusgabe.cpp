#include "output/wndQuiranMainAusgabe.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranPelmKopfdaten.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "output/QuiranAusdruckDaten.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranTextausgabe.h"
#include "output/wndQuiranMainKurzuebersicht.h"
#include "shell/QuiranSeitenRegister.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace {

// Margin of the project page inside its panel.
constexpr int RAND = 2;

struct TCursor {
    explicit TCursor(Qt::CursorShape form) { QApplication::setOverrideCursor(form); }
    ~TCursor() { QApplication::restoreOverrideCursor(); }
    TCursor(const TCursor&) = delete;
    TCursor& operator=(const TCursor&) = delete;
};

// The left edge of a control of the project page in the output page's coordinates.
int linksAufSeite(const QWidget* ctrl, const QWidget* seite) {
    return ctrl->mapTo(seite, QPoint(0, 0)).x();
}

// The date field shows the user's format; a document carries the date in the format of its own
// language, with a four-digit year. A text that is no date goes in as it stands.
QString datumFuerDokument(const QString& anzeige, const QLocale& sprache) {
    const QDate datum = QDate::fromString(TQuiranProjekt::datumFuerDatei(anzeige), Qt::ISODate);
    if (!datum.isValid())
        return anzeige;
    QString format = sprache.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return sprache.toString(datum, format);
}

} // namespace

QList<t_Ausgabeart> ausgabearten(t_enumProgrammteil teil) {
    const t_ProgrammteilZeile* z = programmteilZeile(teil);
    if (!z)
        return {};
    QList<t_Ausgabeart> arten{t_Ausgabeart::DRUCKVORSCHAU_DATENBLATT};
    if (z->datenliste)
        arten.append(t_Ausgabeart::DRUCKVORSCHAU_DATENLISTE);
    arten.append({t_Ausgabeart::KURZUEBERSICHT, t_Ausgabeart::TEXTFORMAT, t_Ausgabeart::GAEB,
                  t_Ausgabeart::ZEICHNUNGSUEBERSICHT});
    if (z->dxf)
        arten.append(t_Ausgabeart::DXF);
    return arten;
}

namespace {

bool nurDatenblatt(t_enumProgrammteil teil) {
    const t_AusgabeTeil* eintrag = ausgabeTeil(teil);
    return eintrag && eintrag->nurDatenblatt;
}

} // namespace

t_PelmEinsatz pelmEinsatz(t_enumProgrammteil teil) {
    const t_ProgrammteilZeile* z = programmteilZeile(teil);
    if (!z || !*z->angebotEinsatz)
        return {};
    return {QString::fromUtf8(z->angebotEinsatz), z->angebotEinsatzbereich};
}

TfrmMainAusgabe::TfrmMainAusgabe(const TSeitenRahmen& rahmen) : TQuiranStandardForm(rahmen) {
    setObjectName(QStringLiteral("TfrmMainAusgabe"));
    resize(466, 493 - 40);

    pnlProjektForm = new QWidget(this);
    pnlProjektForm->setObjectName(QStringLiteral("pnlProjektForm"));
    frmProjekt = new TfrmProjektverwaltungProjekt(
        {.owner = pnlProjektForm, .schrittNr = -1, .programmteil = programmteil});
    frmProjekt->move(RAND, RAND);
    // The project's fields close up, each edit just below the one before.
    int position = 3;
    const TProjektkopfFelder kopf = frmProjekt->kopffelder();
    const QList<QLabel*> labels = kopf.labels();
    const QList<QWidget*> eingaben = kopf.eingaben();
    for (qsizetype i = 0; i < eingaben.size(); ++i) {
        QWidget* edit = eingaben.at(i);
        edit->move(edit->x(), position);
        labels.at(i)->move(labels.at(i)->x(), position - 2 + 3);
        position = edit->geometry().bottom() + 1 + 2;
    }
    // The project's own page shows its folder; here the fields close up above the output's options.
    frmProjekt->lblOrdner->hide();
    frmProjekt->lblOrdnerWert->hide();
    frmProjekt->btnSpeichern->move(frmProjekt->btnSpeichern->x(),
                                   frmProjekt->memAdresse->geometry().bottom() + 1 + 5);
    frmProjekt->resize(frmProjekt->width(), frmProjekt->btnSpeichern->geometry().bottom() + 1 + 5);
    frmProjekt->show();

    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->installEventFilter(this);
        return l;
    };
    lblUmfang = label("lblUmfang");
    cboUmfang = new QComboBox(this);
    cboUmfang->setObjectName(QStringLiteral("cboUmfang"));
    cboUmfang->installEventFilter(this);
    lblPreis = label("lblPreis");
    chkPreise = new QCheckBox(this);
    chkPreise->setObjectName(QStringLiteral("chkPreise"));
    chkPreise->setChecked(true);
    chkPreise->installEventFilter(this);
    lblNurQuiranArtikel = label("lblNurQuiranArtikel");
    lblNurQuiranArtikel->setWordWrap(true);
    chkNurQuiranArtikel = new QCheckBox(this);
    chkNurQuiranArtikel->setObjectName(QStringLiteral("chkNurQuiranArtikel"));
    lblAusgebenAls = label("lblAusgebenAls");
    cboAusgabe = new QComboBox(this);
    cboAusgabe->setObjectName(QStringLiteral("cboAusgabe"));
    cboAusgabe->setMaxVisibleItems(10);
    cboAusgabe->installEventFilter(this);
    btnAusgeben = new QPushButton(this);
    btnAusgeben->setObjectName(QStringLiteral("btnAusgeben"));
    connect(btnAusgeben, &QPushButton::clicked, this, [this] { btnAusgebenClick(); });

    bbnPelm = new QToolButton(this);
    bbnPelm->setObjectName(QStringLiteral("bbnPelm"));
    bbnPelm->setToolTip(QStringLiteral("PELM"));
    bbnPelm->setAutoRaise(true);
    bbnPelm->setIcon(
        QIcon(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("btnPelm.png")))));
    // As tall as the output button beside it: a taller one made the page longer than the view.
    bbnPelm->setIconSize(QSize(28, 24));
    bbnPelm->resize(32, 26);
    connect(bbnPelm, &QToolButton::clicked, this, [this] { bbnPelmClick(); });
    const TQuiranTools* tools = getToolsInstance();
    bbnPelm->setVisible(tools && tools->pelmVersion && !pelmEinsatz(programmteil).einsatz.isEmpty());

    // Outputs are offered once the part has been computed on entering the page.
    cboAusgabe->setEnabled(false);
    btnAusgeben->setEnabled(false);
    bbnPelm->setEnabled(false);

    zeichneDXF = [teil = programmteil](const QString& dateiname, bool mitLegende) {
        TQuiranTools* t = getToolsInstance();
        const t_AusgabeTeil* eintrag = ausgabeTeil(teil);
        return t && eintrag && eintrag->zeichneDXF && eintrag->zeichneDXF(*t, dateiname, mitLegende);
    };

    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmMainAusgabe::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    Q_UNUSED(Sender);
    Q_UNUSED(permissionIfNecessary);
}

bool TfrmMainAusgabe::isPreiseVisible() const {
    const TQuiranTools* tools = getToolsInstance();
    const TQuiranSpracheinstellungen* s = tools ? tools->getSpracheinstellungen() : nullptr;
    return !s || s->isPreiseVisible();
}

void TfrmMainAusgabe::initTranslation() {
    frmProjekt->initTranslation();
    const QString titel = getLocalizedText(262, QStringLiteral("Ausgabe"));
    setWindowTitle(titel);
    if (schrittNr > 0)
        setSchrittHeadline(titel);
    else
        setHeadline(titel);
    const QString kurztext = getLocalizedText(601, QStringLiteral("Kurztext"));
    const QString dimensionstext = getLocalizedText(357, QStringLiteral("Dimensionstext"));
    const QString langtext = getLocalizedText(606, QStringLiteral("Langtext"));
    cboUmfang->clear();
    cboUmfang->addItem(kurztext);
    cboUmfang->addItem(QStringLiteral("%1 + %2").arg(kurztext, dimensionstext));
    cboUmfang->addItem(QStringLiteral("%1 + %2").arg(langtext, dimensionstext));
    cboUmfang->setCurrentIndex(2);
    const auto mitDoppelpunkt = [](int id, const char* vorgabe) {
        return QStringLiteral("%1:").arg(getLocalizedText(id, QString::fromUtf8(vorgabe)));
    };
    lblPreis->setText(mitDoppelpunkt(808, "Preise"));
    lblNurQuiranArtikel->setText(mitDoppelpunkt(721, "Nur Quiran"));
    lblAusgebenAls->setText(mitDoppelpunkt(268, "Ausgabeart"));
    lblUmfang->setText(mitDoppelpunkt(3340, "Produktbeschreibung"));
    btnAusgeben->setText(getLocalizedText(252, QStringLiteral("anzeigen")));
    const bool preise = isPreiseVisible();
    chkPreise->setVisible(preise);
    lblPreis->setVisible(preise);
    // The entries of the output list are texts too.
    if (cboAusgabe->count() > 0)
        fuelleAusgabearten();
    showForm();
}

void TfrmMainAusgabe::showForm() {
    const int breite = qMax(width(), 300);
    pnlProjektForm->move(10, RAND);
    if (frmProjekt->pos() != QPoint(RAND, RAND))
        frmProjekt->move(RAND, RAND);
    pnlProjektForm->resize(breite - 20, 2 * RAND + frmProjekt->height());
    frmProjekt->resize(pnlProjektForm->width() - 2 * RAND, frmProjekt->height());
    if (isFirstShow())
        setPanelBackground(pnlProjektForm, 0x6E6E6E, true, false, false);

    // The project's inputs and the options below them form one column, right of the longest label of
    // either, and reach to the panel's right edge.
    const TProjektkopfFelder kopf = frmProjekt->kopffelder();
    int laengsterLabel = 0;
    for (QLabel* l : kopf.labels() + QList<QLabel*>{lblUmfang, lblPreis, lblAusgebenAls})
        laengsterLabel = qMax(laengsterLabel, l->sizeHint().width());
    const int eingabeLinks = frmProjekt->lblProjektname->x() + laengsterLabel + 10;
    const int eingabeBreite = qMax(100, frmProjekt->width() - eingabeLinks - 10);
    for (QWidget* e : kopf.eingaben())
        e->setGeometry(eingabeLinks, e->y(), eingabeBreite, e->height());
    frmProjekt->btnSpeichern->setGeometry(eingabeLinks, frmProjekt->btnSpeichern->y(), eingabeBreite,
                                          frmProjekt->btnSpeichern->height());

    const int labelLinks = linksAufSeite(frmProjekt->lblProjektname, this);
    const int feldLinks = linksAufSeite(frmProjekt->memBeschreibung, this);
    const int labelBreite = feldLinks - labelLinks - 6;
    const int feldBreite = frmProjekt->memBeschreibung->width();
    int y = pnlProjektForm->geometry().bottom() + 1 + 12;
    const auto zeile = [&](QLabel* l, QWidget* feld, int hoehe, int abstand) {
        l->setGeometry(labelLinks, y + 3, labelBreite, qMax(hoehe - 3, l->sizeHint().height()));
        feld->setGeometry(feldLinks, y, feld == chkPreise || feld == chkNurQuiranArtikel ? 20 : feldBreite,
                          22);
        y += abstand;
    };
    zeile(lblUmfang, cboUmfang, 22, 30);
    if (!chkPreise->isHidden())
        zeile(lblPreis, chkPreise, 22, 26);
    lblNurQuiranArtikel->setGeometry(labelLinks, y + 3, labelBreite,
                                     qMax(32, lblNurQuiranArtikel->heightForWidth(labelBreite)));
    chkNurQuiranArtikel->setGeometry(feldLinks, y, 20, 22);
    y += qMax(36, lblNurQuiranArtikel->height() + 4);
    zeile(lblAusgebenAls, cboAusgabe, 22, 32);
    btnAusgeben->setGeometry(feldLinks, y, feldBreite, 26);
    bbnPelm->move(labelLinks, y);
    // The offer button counts only where it is shown.
    int unten = btnAusgeben->geometry().bottom();
    if (!bbnPelm->isHidden())
        unten = qMax(unten, bbnPelm->geometry().bottom());
    setMinimumHeight(unten + 12);
}

void TfrmMainAusgabe::aktualisiere() {
    frmProjekt->aktualisiere();
}

bool TfrmMainAusgabe::eventFilter(QObject* watched, QEvent* event) {
    const bool gebunden = watched == lblUmfang || watched == lblPreis || watched == lblNurQuiranArtikel ||
                          watched == lblAusgebenAls || watched == cboUmfang || watched == cboAusgabe ||
                          watched == chkPreise;
    if (gebunden) {
        const QEvent::Type typ = event->type();
        const bool hinein = typ == QEvent::Enter || (watched == chkPreise && typ == QEvent::FocusIn);
        const bool hinaus = typ == QEvent::Leave || (watched == chkPreise && typ == QEvent::FocusOut);
        if (hinein && (watched == lblUmfang || watched == cboUmfang))
            setHilfetext({262, QStringLiteral("Ausgabe")}, {1095, QStringLiteral("Hilfetext zur Ausgabeart")},
                         false);
        else if (hinaus)
            setHilfetext();
    }
    return TQuiranStandardForm::eventFilter(watched, event);
}

// ---- Result and output kinds ----------------------------------------------------------------------

bool TfrmMainAusgabe::berechneTeil() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return false;
    // A part without outputs of its own (the quick sizing, though its result page shows a sizing) has
    // none to offer.
    const t_AusgabeTeil* eintrag = ausgabeTeil(programmteil);
    if (!eintrag)
        return false;
    if (eintrag->ergebnis)
        return eintrag->ergebnis(*tools);
    auto* teil = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(programmteil));
    if (!teil)
        return false;
    teil->berechneErgebnis(false);
    // A booster plant has a result when either side has one, its pressure side first.
    for (const bool druckseitig : {true, false})
        if (const TAusdehnungAuslegung* a = teil->getErgebnisAuslegung(druckseitig))
            if (a->isErgebnisVorhanden())
                return true;
    return false;
}

void TfrmMainAusgabe::berechneErgebnis() {
    TQuiranStandardForm::berechneErgebnis();
    ergebnisVorhanden = berechneTeil();
    fuelleAusgabearten();
}

void TfrmMainAusgabe::fuelleAusgabearten() {
    const QSignalBlocker sperre(cboAusgabe);
    cboAusgabe->clear();
    for (int* feld : {&cboAusdruck, &cboAusdruckAlternativ, &cboKurzuebersicht, &cboTextformat, &cboGaeb,
                      &cboZeichnungsuebersicht, &cboDXF})
        *feld = -1;
    if (ergebnisVorhanden) {
        const QString vorschau = getLocalizedText(3343, QStringLiteral("Druckvorschau"));
        for (const t_Ausgabeart art : ausgabearten(programmteil)) {
            const int index = cboAusgabe->count();
            switch (art) {
            case t_Ausgabeart::DRUCKVORSCHAU_DATENBLATT:
                cboAusgabe->addItem(
                    nurDatenblatt(programmteil)
                        ? vorschau
                        : QStringLiteral("%1 %2").arg(
                              vorschau, getLocalizedText(3341, QStringLiteral("Datenblatt u. LV"))));
                cboAusdruck = index;
                break;
            case t_Ausgabeart::DRUCKVORSCHAU_DATENLISTE:
                cboAusgabe->addItem(QStringLiteral("%1 %2").arg(
                    vorschau, getLocalizedText(3342, QStringLiteral("Datenliste u. LV"))));
                cboAusdruckAlternativ = index;
                break;
            case t_Ausgabeart::KURZUEBERSICHT:
                cboAusgabe->addItem(getLocalizedText(3208, QStringLiteral("Kurzübersicht")));
                cboKurzuebersicht = index;
                break;
            case t_Ausgabeart::TEXTFORMAT:
                cboAusgabe->addItem(getLocalizedText(266, QStringLiteral("Ausgabe im Textformat")));
                cboTextformat = index;
                break;
            case t_Ausgabeart::GAEB:
                cboAusgabe->addItem(getLocalizedText(467, QStringLiteral("GAEB-Datei")));
                cboGaeb = index;
                break;
            case t_Ausgabeart::ZEICHNUNGSUEBERSICHT:
                cboAusgabe->addItem(getLocalizedText(594, QStringLiteral("Zeichnungsübersicht")));
                cboZeichnungsuebersicht = index;
                break;
            case t_Ausgabeart::DXF:
                cboAusgabe->addItem(getLocalizedText(1046, QStringLiteral("Zeichnung im DXF-Format")));
                cboDXF = index;
                break;
            }
        }
    }
    const bool angeboten = cboAusgabe->count() > 0;
    cboAusgabe->setEnabled(angeboten);
    if (angeboten)
        cboAusgabe->setCurrentIndex(0);
    btnAusgeben->setEnabled(angeboten);
    // Nothing to store before there is a result.
    bbnPelm->setEnabled(ergebnisVorhanden);
}

// ---- Options and dispatch -------------------------------------------------------------------------

t_AusdruckOptionen TfrmMainAusgabe::ermittleAusgabeOptionen() const {
    t_AusdruckOptionen o;
    const int umfang = cboUmfang->currentIndex();
    o.nurQuiranArtikel = chkNurQuiranArtikel->isChecked();
    o.kurztext = umfang == 0 || umfang == 1;
    o.langtext = umfang == 2;
    o.dimensionstext = umfang == 1 || umfang == 2;
    o.ausdruckAlt = !(cboAusdruckAlternativ > 0 && cboAusgabe->currentIndex() == cboAusdruckAlternativ);
    o.preise = isPreiseVisible() && chkPreise->isChecked();
    o.nummer = frmProjekt->edtProjektnummer->text();
    o.bezeichnung = frmProjekt->edtProjektname->text();
    o.datum = datumFuerDokument(frmProjekt->edtDatum->text(), ausgabeLocale(getToolsInstance()));
    o.sachbearbeiter = frmProjekt->edtBearbeiter->text();
    o.bemerkungen = frmProjekt->memBeschreibung->toPlainText();
    o.adresse = frmProjekt->memAdresse->toPlainText();
    return o;
}

void TfrmMainAusgabe::btnAusgebenClick() {
    const int gewaehlt = cboAusgabe->currentIndex();
    if (gewaehlt < 0)
        return;
    try {
        if (gewaehlt == cboAusdruck || gewaehlt == cboAusdruckAlternativ)
            btnPrintClick();
        else if (gewaehlt == cboKurzuebersicht)
            btnKurzuebersichtClick();
        else if (gewaehlt == cboTextformat)
            btnTextformatClick();
        else if (gewaehlt == cboGaeb)
            btnGaebClick();
        else if (gewaehlt == cboZeichnungsuebersicht)
            btnZeichnungsuebersichtClick();
        else if (gewaehlt == cboDXF)
            btnDXFFormatClick();
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
}

void TfrmMainAusgabe::btnPrintClick() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    bereiteDokumentVor(this, [this, tools, optionen = ermittleAusgabeOptionen()]() mutable {
        tools->druckeAusdruck(programmteil, optionen);
    });
}

void TfrmMainAusgabe::btnKurzuebersichtClick() {
    bereiteDokumentVor(this, [this] { TfrmMainKurzuebersicht::openFormular(programmteil, this); });
}

void TfrmMainAusgabe::btnTextformatClick() {
    t_AusdruckOptionen optionen = ermittleAusgabeOptionen();
    TQuiranTextausgabe::save(getToolsInstance(), this, programmteil, optionen);
}

void TfrmMainAusgabe::btnGaebClick() {
    t_AusdruckOptionen optionen = ermittleAusgabeOptionen();
    TQuiranGaeb::save(getToolsInstance(), this, programmteil, optionen);
}

void TfrmMainAusgabe::btnZeichnungsuebersichtClick() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    const QString datei =
        frageAusgabedatei(this, getLocalizedText(594, QStringLiteral("Zeichnungsübersicht")),
                          QStringLiteral("HTML (*.htm)"), QStringLiteral(".htm"), programmteil);
    if (datei.isEmpty())
        return;
    t_AusdruckOptionen optionen = ermittleAusgabeOptionen();
    optionen.nurQuiranArtikel = true;
    TCursor warten(Qt::WaitCursor);
    const t_ArrQuiranInputDatanormArtikel artikel = tools->zeichnungsuebersichtArtikel(programmteil, true);
    // A failed write has been reported by the overview itself.
    if (tools->saveZeichnungsuebersichtHtml(datei, optionen, artikel))
        ExecuteShell(datei);
}

void TfrmMainAusgabe::btnDXFFormatClick() {
    const QString datei =
        frageAusgabedatei(this, getLocalizedText(1046, QStringLiteral("Zeichnung im DXF-Format")),
                          getLocalizedText(3114, QStringLiteral("CAD-Zeichnung (*.dxf)")),
                          QStringLiteral(".dxf"), programmteil);
    if (datei.isEmpty())
        return;
    const bool ohneLegende =
        zeigeBestaetigung(
            getLocalizedText(1264, QStringLiteral("Damit die Zeichnung besser auf eine DIN-A4-Seite "
                                                  "passt, können Sie auf die Legende "
                                                  "verzichten.\r\nWollen Sie auf die Legende "
                                                  "verzichten?")),
            false) == mrYes;
    const t_ProgrammteilZeile* zeile = programmteilZeile(programmteil);
    if (!zeile || !zeile->dxf || !zeichneDXF) {
        zeigeFehler(getLocalizedText(3121, QStringLiteral("Datei konnte nicht gespeichert werden.")));
        return;
    }
    bool geschrieben = false;
    {
        TCursor warten(Qt::WaitCursor);
        geschrieben = zeichneDXF(datei, !ohneLegende);
    }
    // A failed drawing has told the user why; a second message would only repeat it.
    if (geschrieben)
        zeigeInformation(getLocalizedText(3120, QStringLiteral("Datei gespeichert.")));
}

// ---- Offer database -------------------------------------------------------------------------------

void TfrmMainAusgabe::bbnPelmClick() {
    if (zeigeBestaetigung(
            getLocalizedText(3192, QStringLiteral("Sollen die Daten an PELM übermittelt werden?")), false) !=
        mrYes)
        return;
    QString strProjectID;
    if (!frageText(this, getLocalizedText(3167, QStringLiteral("ProjektID eingeben")),
                   getLocalizedText(3110, QStringLiteral("Bitte geben Sie eine Angebots-ID ein.")),
                   strProjectID))
        return;
    // An offer is found by its number; without one the store could only fail or hit the wrong offer.
    if (strProjectID.trimmed().isEmpty()) {
        zeigeFehler(
            getLocalizedText(9605, QStringLiteral("Ohne Angebots-ID werden keine Daten übermittelt.")));
        return;
    }
    const int antwort = zeigeBestaetigung(
        getLocalizedText(3207,
                         QStringLiteral("Sollen die Daten aus dem Angebot - falls vorhanden - überschrieben "
                                        "werden? Bei Ablehnung wird dieses Ergebnis angehängt.")),
        true);
    if (antwort != mrYes && antwort != mrNo)
        return;
    speichereInAngebot(strProjectID, antwort == mrYes);
}

void TfrmMainAusgabe::speichereInAngebot(const QString& strProjectID, bool ueberschreiben) {
    TQuiranTools* tools = getToolsInstance();
    TQuiranSpracheinstellungen* einstellungen = tools ? tools->getSpracheinstellungen() : nullptr;
    TQuiranProgrammteilBerechnung* manager = tools ? tools->getProgrammteil(programmteil) : nullptr;
    if (!einstellungen || !manager)
        return;
    const bool nurQuiranArtikel = chkNurQuiranArtikel->isChecked();
    const QString projektname = frmProjekt->edtProjektname->text();

    // The part's record is written by its manager inside the store's one transaction, so that an offer
    // never holds the articles of a result without its record.
    t_PelmEinsatz einsatz = pelmEinsatz(programmteil);
    // A part without its manager in this build has no record to write.
    if (einsatz.einsatz.isEmpty() || dynamic_cast<const TQuiranRohProgrammteil*>(manager)) {
        zeigeFehler(QStringLiteral("%1 %2").arg(
            getLocalizedText(3203, QStringLiteral("Konnte nicht in DB speichern:")),
            getLocalizedText(9606,
                             QStringLiteral("Dieser Programmteil kann noch nicht in die Angebotsdatenbank "
                                            "übertragen werden."))));
        return;
    }
    // The area of use is the one the part's sizing was made for; a booster plant's suction side counts
    // first.
    const TAusdehnungAuslegung* auslegung = nullptr;
    const t_AusgabeTeil* eintrag = ausgabeTeil(programmteil);
    if (eintrag && eintrag->angebotsauslegung) {
        auslegung = eintrag->angebotsauslegung(*tools);
    } else if (const auto* teil = dynamic_cast<const TErgebnisTeil*>(manager)) {
        auslegung = teil->getErgebnisAuslegung(false);
        if (!auslegung)
            auslegung = teil->getErgebnisAuslegung(true);
    }
    if (auslegung)
        einsatz.einsatzbereich = auslegung->getEinsatzbereich();
    const t_PelmTeilsatzSchreiber teilsatz = [manager, projektname, nurQuiranArtikel,
                                              ueberschreiben](int angebotID, int positionsID) {
        return manager->saveInPelm(angebotID, positionsID, projektname, nurQuiranArtikel, ueberschreiben);
    };

    t_PelmKopfdatenAuftrag auftrag;
    auftrag.projektnummer = frmProjekt->edtProjektnummer->text();
    auftrag.projektbezeichnung = projektname;
    auftrag.sachbearbeiter = frmProjekt->edtBearbeiter->text();
    auftrag.bemerkung = frmProjekt->memBeschreibung->toPlainText();
    auftrag.adresse = frmProjekt->memAdresse->toPlainText();
    auftrag.datum = frmProjekt->edtDatum->text();
    auftrag.strProjectID = strProjectID;
    auftrag.ueberschreiben = ueberschreiben;
    auftrag.einsatz = einsatz.einsatz;
    auftrag.programmteil = programmteil;
    auftrag.teilsatz = teilsatz;
    t_PelmKopfdatenErgebnis ergebnis;
    {
        TCursor warten(Qt::WaitCursor);
        try {
            auftrag.datanorm = manager->aktuelleArtikelliste(nurQuiranArtikel);
            ergebnis = einstellungen->saveInPelm(auftrag, chkPreise->isChecked(), einsatz.einsatzbereich);
        } catch (const std::exception& e) {
            ergebnis.gespeichert = false;
            if (ergebnis.errorInQuery.isEmpty())
                ergebnis.errorInQuery = QString::fromLocal8Bit(e.what());
        }
    }
    const bool erfolg = ergebnis.gespeichert && ergebnis.angebotID >= 0;
    if (erfolg && ergebnis.connectionSuccess)
        zeigeInformation(getLocalizedText(3206, QStringLiteral("Erfolgreich eingetragen!")));
    else if (!ergebnis.connectionSuccess)
        zeigeFehler(
            getLocalizedText(3205, QStringLiteral("Die Verbindung konnte nicht hergestellt werden.\r\n"
                                                  "Möglicherweise sind falsche Zugangsdaten hinterlegt.")));
    else if (ergebnis.idVorhanden)
        zeigeFehler(getLocalizedText(3203, QStringLiteral("Konnte nicht in DB speichern:")) +
                    QLatin1Char(' ') + ergebnis.errorInQuery);
    else
        zeigeFehler(getLocalizedText(3204, QStringLiteral("ID in Datenbank nicht gefunden!")));
}

// ---- Registration ---------------------------------------------------------------------------------

void registriereAusgabe() {
    registriereSeitenKlasse<TfrmMainAusgabe>("TfrmMainAusgabe");
}
