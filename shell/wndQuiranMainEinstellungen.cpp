/*
 * Runs the modal options dialog and carries its choices into the running program. The constructor
 * only builds and connects the controls; initFormular loads the stored values, and initTranslation
 * sets the captions and fills the region and language lists. initTranslation needs the group box
 * labels that initFormular makes, so it has to run after it. While code fills fields,
 * nichtsVeraendern mutes the handlers; gewuenschteSprache and gewaehlterOrdner hold the user's
 * choices until they are applied. uebernehmeEingaben writes everything back: simple options first,
 * then region and language, then the project folder, and finally the navigation's captions.
 */
#include "shell/wndQuiranMainEinstellungen.h"

#include "foundation/QuiranSprachwechsel.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranGUI.h"
#include "shell/wndQuiranProjektverwaltungOrdner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The picker is created at the first call, so it can be set before anything in this dialog has
// run. It is handed out by reference because setOrdnerAuswahl assigns to it; while it is empty,
// waehleOrdner uses the desktop's dialog.
TOrdnerAuswahl& ordnerAuswahl() {
    static TOrdnerAuswahl auswahl;
    return auswahl;
}

// A cancelled dialog gives an empty string, which waehleOrdner takes as no choice.
QString desktopOrdnerAuswahl(QWidget* owner, const QString& titel, const QString& start) {
    return QFileDialog::getExistingDirectory(owner, titel, start, QFileDialog::ShowDirsOnly);
}

// An empty folder stays empty, so a cancelled choice does not turn into "/", the root. "D:/Daten"
// becomes "D:/Daten/", and a folder that already ends in a slash is returned as it is. Both sides
// of the folder comparisons thus get the same form.
QString mitSchraegstrich(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')))
        return ordner;
    return ordner + QLatin1Char('/');
}

// Returns nullptr while there is no tools instance, so callers test the result before using it.
TQuiranSpracheinstellungen* einstellungen() {
    TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getSpracheinstellungen() : nullptr;
}

// The name is appended without a separator, so userDir has to end in a slash. Without tools the
// result is empty, which uebernehmeOrdner treats as no change.
QString standardOrdner() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->userDir + QLatin1String("saves/") : QString();
}

// Finds the folder page by its type, not by its position in the list, so reordering the entries
// does no harm. An entry without a page, or with a page of another type, fails the cast and is
// passed over; nullptr means there is nobody to notify.
TfrmProjektverwaltungOrdner* projektOrdnerSeite() {
    TfrmQuiran* nav = getNavigationsForm();
    if (!nav)
        return nullptr;
    for (const t_NaviPanel& e : nav->liste(PROJEKTVERWALTUNG))
        if (auto* o = dynamic_cast<TfrmProjektverwaltungOrdner*>(e.frmAnzeige))
            return o;
    return nullptr;
}

// From x 16 the line is 430 wide and ends at 446, the same right edge as the input fields (190 +
// 256).
QFrame* trennlinie(QWidget* parent, int y) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(16, y, 430, 2);
    return f;
}

// The main window follows the option at once, not only at the next start.
void wendeProgrammOptionenAn() {
    const TQuiranSpracheinstellungen* s = einstellungen();
    QWidget* rahmen = hauptRahmen();
    if (!s || !rahmen)
        return;
    const bool oben = s->getProgrammOptionen().alwaysStayOnTop;
    // Changing window flags hides the window, so a frame that already has the wanted state is left
    // alone. Before its native window exists nothing can flicker, and the flag is simply set.
    if (rahmen->testAttribute(Qt::WA_WState_Created) &&
        rahmen->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == oben)
        return;
    // Qt hides a widget when its window flags change. The visibility is therefore read first, and
    // only a frame that was visible is shown again.
    const bool sichtbar = rahmen->isVisible();
    rahmen->setWindowFlag(Qt::WindowStaysOnTopHint, oben);
    if (sichtbar)
        rahmen->show();
}

} // namespace

// Passing an empty picker brings back the desktop's folder dialog.
void setOrdnerAuswahl(TOrdnerAuswahl auswahl) {
    ordnerAuswahl() = std::move(auswahl);
}

// Labels get only a position here; their text and size follow in initTranslation, as both depend
// on the language.
TfrmMainEinstellungen::TfrmMainEinstellungen(QWidget* AOwner) : TQuiranModalForm(AOwner, true) {
    auto label = [this](QWidget* parent, const char* name, int x, int y) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->move(x, y);
        return l;
    };
    lblSprache = label(this, "lblSprache", 16, 18);
    cboSprache = NeuesSteuerelement<QComboBox>(this, "cboSprache", {190, 14, 256, 24});
    lblRegion = label(this, "lblRegion", 16, 50);
    cboRegion = NeuesSteuerelement<QComboBox>(this, "cboRegion", {190, 46, 256, 24});
    connect(cboRegion, &QComboBox::currentIndexChanged, this, [this] { cboRegionChange(); });
    // The choice is kept as a language ID, not as a row, because the rows change with the region.
    // The range test covers row -1, which the box reports when it has no selection.
    connect(cboSprache, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (!nichtsVeraendern && zeile >= 0 && zeile < sprachen.size())
            gewuenschteSprache = sprachen.at(zeile).windowsID;
    });
    trennlinie(this, 80);

    lblFirmenkopfDescr = label(this, "lblFirmenkopfDescr", 16, 94);
    memFirmenkopf = NeuesSteuerelement<QPlainTextEdit>(this, "memFirmenkopf", {190, 90, 256, 72});
    // Tab moves on to the next field instead of being typed into the letterhead.
    memFirmenkopf->setTabChangesFocus(true);
    lblSachbearbeiter = label(this, "lblSachbearbeiter", 16, 176);
    edtSachbearbeiter = new TAlignEdit(this);
    edtSachbearbeiter->setObjectName(QStringLiteral("edtSachbearbeiter"));
    edtSachbearbeiter->SetEditType(etString);
    edtSachbearbeiter->setMaxLength(50);
    edtSachbearbeiter->setGeometry(190, 172, 256, 22);
    trennlinie(this, 204);

    pnlBottom = NeuesSteuerelement<QWidget>(this, "pnlBottom", {16, 214, 430, 92});
    rboWinKompatibel = NeuesSteuerelement<QRadioButton>(pnlBottom, "rboWinKompatibel", {12, 10, 406, 20});
    rboSelbstGew = NeuesSteuerelement<QRadioButton>(pnlBottom, "rboSelbstGew", {12, 34, 406, 20});
    edtDirPfad = new QLineEdit(pnlBottom);
    edtDirPfad->setObjectName(QStringLiteral("edtDirPfad"));
    edtDirPfad->setReadOnly(true);
    edtDirPfad->setGeometry(12, 60, 374, 22);
    // The field is read-only; the filter makes a click on it open the folder choice, as the button
    // does.
    edtDirPfad->installEventFilter(this);
    btnSaveDirectory = new QPushButton(QStringLiteral("..."), pnlBottom);
    btnSaveDirectory->setObjectName(QStringLiteral("btnSaveDirectory"));
    // Without this, Enter in another field of the dialog could press the button and open the
    // folder choice.
    btnSaveDirectory->setAutoDefault(false);
    btnSaveDirectory->setGeometry(390, 59, 28, 24);
    // clicked comes only from the user, whereas toggled would also fire for the setChecked calls
    // in initFormular.
    for (QRadioButton* r : {rboWinKompatibel, rboSelbstGew})
        connect(r, &QRadioButton::clicked, this, [this, r] { aendereProjektpfad(r); });
    connect(btnSaveDirectory, &QPushButton::clicked, this, [this] { btnSaveDirectoryClick(); });

    pnlTextformat = NeuesSteuerelement<QWidget>(this, "pnlTextformat", {16, 324, 430, 70});
    lblTxtSeitenlaenge = label(pnlTextformat, "lblTxtSeitenlaenge", 12, 14);
    lblTxtLinkerRand = label(pnlTextformat, "lblTxtLinkerRand", 12, 42);
    // Both number fields share these limits: whole numbers without a sign and at most four
    // characters, so 9999 is the largest entry.
    auto zahl = [this](const char* name, int y) {
        auto* e = new TAlignEdit(pnlTextformat);
        e->setObjectName(QLatin1String(name));
        e->SetEditType(etInteger);
        e->SetAlignment(eaRight);
        e->SetAllowCalculator(false);
        e->SetAllowNegative(false);
        e->setMaxLength(4);
        e->setGeometry(174, y, 60, 22);
        // editingFinished comes on Enter or on leaving the field, so a half-typed number is not
        // checked and rewritten under the user's hands.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { txtFormatAction(e); });
        return e;
    };
    edtTxtSeitenlaenge = zahl("edtTxtSeitenlaenge", 10);
    edtTxtLinkerRand = zahl("edtTxtLinkerRand", 38);

    pnlWeitereOptionen = NeuesSteuerelement<QWidget>(this, "pnlWeitereOptionen", {16, 412, 430, 62});
    chkStayOnTop = NeuesSteuerelement<QCheckBox>(pnlWeitereOptionen, "chkStayOnTop", {12, 10, 406, 20});
    chkDetailsImmerAktiviert =
        NeuesSteuerelement<QCheckBox>(pnlWeitereOptionen, "chkDetailsImmerAktiviert", {12, 34, 406, 20});
}

TfrmMainEinstellungen::~TfrmMainEinstellungen() = default;

int TfrmMainEinstellungen::openFormular(QWidget* AOwner) {
    int ergebnis = mrCancel;
    {
        // The inner block destroys the dialog before the frame's window flags change, so no dialog
        // is open while the frame is hidden and shown again.
        TfrmMainEinstellungen dlg(AOwner);
        ergebnis = dlg.zeigeModal();
    }
    if (ergebnis == mrOk)
        wendeProgrammOptionenAn();
    return ergebnis;
}

// The width is the 430 of the panels plus 16 on each side. The last panel ends at 412 + 62 = 474,
// which leaves 20 below it.
void TfrmMainEinstellungen::initFormularGroesse() {
    resize(462, 494);
}

void TfrmMainEinstellungen::initFormular() {
    const TQuiranTools* tools = getToolsInstance();
    const TQuiranSpracheinstellungen* s = einstellungen();
    nichtsVeraendern = true;
    sprachen.clear();
    if (s) {
        memFirmenkopf->setPlainText(s->getStandardFirmenkopf());
        edtSachbearbeiter->setText(s->getStandardSachbearbeiter());
        const t_QuiranTextformat f = s->getTxtFormat();
        edtTxtSeitenlaenge->SetInt(f.seitenlaenge);
        edtTxtLinkerRand->SetInt(f.linkerRand);
        const t_QuiranProgrammOptionen o = s->getProgrammOptionen();
        chkStayOnTop->setChecked(o.alwaysStayOnTop);
        chkDetailsImmerAktiviert->setChecked(o.detailsImmerAktiviert);
    }
    // Without tools the standard folder counts as chosen, so exactly one of the two buttons is
    // checked in either case.
    const bool kompatibel = !tools || tools->isSaveDirWinKompatible();
    rboWinKompatibel->setChecked(kompatibel);
    rboSelbstGew->setChecked(!kompatibel);
    gewaehlterOrdner = tools ? tools->getPathToSaveFolder() : QString();
    zeigeOrdner();
    // The boxes are made without a caption; initTranslation sets it through the labels kept here.
    lblBottom = TQuiranStandardForm::makeGroupBoxWithPanel(pnlBottom, QString(), FARBE_RAHMEN, false);
    lblTextformat = TQuiranStandardForm::makeGroupBoxWithPanel(pnlTextformat, QString(), FARBE_RAHMEN, false);
    lblWeitereOptionen =
        TQuiranStandardForm::makeGroupBoxWithPanel(pnlWeitereOptionen, QString(), FARBE_RAHMEN, false);
    nichtsVeraendern = false;
}

// Region names depend on the language, so the region list is rebuilt here too. The selection is
// taken from the stored settings: running this again drops a region or language that was chosen
// but not yet applied.
void TfrmMainEinstellungen::initTranslation() {
    const QString titel = getLocalizedText(724, QStringLiteral("Options"));
    setWindowTitle(titel);
    setHeadline(titel);
    lblSprache->setText(QStringLiteral("%1:").arg(getLocalizedText(2732, QStringLiteral("Choose language"))));
    lblRegion->setText(getLocalizedText(3240, QStringLiteral("Region")));
    lblFirmenkopfDescr->setText(getLocalizedText(447, QStringLiteral("Firmenkopf")));
    lblSachbearbeiter->setText(getLocalizedText(906, QStringLiteral("Sachbearbeiter")));
    lblTxtSeitenlaenge->setText(getLocalizedText(918, QStringLiteral("Zeilenbreite")));
    lblTxtLinkerRand->setText(getLocalizedText(613, QStringLiteral("linker Rand")));
    rboWinKompatibel->setText(
        getLocalizedText(3336, QStringLiteral("kompatibel zu Windows-Zugriffsrechten")));
    rboSelbstGew->setText(getLocalizedText(3337, QStringLiteral("selbst gewählt")));
    chkStayOnTop->setText(getLocalizedText(3239, QStringLiteral("Programm immer im Vordergrund")));
    chkDetailsImmerAktiviert->setText(
        getLocalizedText(3238, QStringLiteral("Details standardmäßig aktiviert")));
    // The labels were only moved when they were made, so they must grow to their new text or it
    // would be cut off.
    for (QLabel* l :
         {lblSprache, lblRegion, lblFirmenkopfDescr, lblSachbearbeiter, lblTxtSeitenlaenge, lblTxtLinkerRand})
        l->adjustSize();

    const TQuiranSpracheinstellungen* s = einstellungen();
    // Clearing and filling the box reports index changes, each of which would refill the languages
    // for a half-built list. fuelleSprachen returns at once while the flag is set, so the flag
    // must be cleared before the one call below.
    nichtsVeraendern = true;
    cboRegion->clear();
    const auto& regionen = quiranRegionen();
    // The first region is shown when the stored one is not in the list.
    int gewaehlt = 0;
    for (int i = 0; i < regionen.size(); ++i) {
        cboRegion->addItem(getLocalizedTextRec(regionen.at(i).translation));
        if (s && regionen.at(i).id == s->getRegion().id)
            gewaehlt = i;
    }
    cboRegion->setCurrentIndex(gewaehlt);
    oldRegion = regionen.isEmpty() ? NONE : regionen.at(gewaehlt).id;
    oldSprache = s ? s->getSprache().windowsID : 0;
    gewuenschteSprache = oldSprache;
    nichtsVeraendern = false;
    fuelleSprachen();

    TQuiranStandardForm::changeGroupBoxText(pnlBottom, lblBottom,
                                            getLocalizedText(3169, QStringLiteral("Projektordner")));
    TQuiranStandardForm::changeGroupBoxText(pnlTextformat, lblTextformat,
                                            getLocalizedText(266, QStringLiteral("Ausgabe im Textformat")));
    TQuiranStandardForm::changeGroupBoxText(pnlWeitereOptionen, lblWeitereOptionen,
                                            getLocalizedText(3190, QStringLiteral("weitere Optionen")));
}

void TfrmMainEinstellungen::cboRegionChange() {
    fuelleSprachen();
}

// Lists the languages of the region shown and selects the wanted one if the region offers it,
// otherwise the first. gewuenschteSprache is not touched: a user who picks a language, looks at a
// region without it and comes back finds it selected again.
void TfrmMainEinstellungen::fuelleSprachen() {
    if (nichtsVeraendern)
        return;
    TSanduhr sanduhr;
    const TQuiranSpracheinstellungen* s = einstellungen();
    // Filling the box would otherwise report its first row as a choice and overwrite
    // gewuenschteSprache before the loop compares with it.
    QSignalBlocker sperre(cboSprache);
    cboSprache->clear();
    sprachen.clear();
    const auto& regionen = quiranRegionen();
    const int zeile = cboRegion->currentIndex();
    if (s && zeile >= 0 && zeile < regionen.size())
        s->ermittleSprachenZuRegion(regionen.at(zeile).id, sprachen);
    int gewaehlt = 0;
    for (int i = 0; i < sprachen.size(); ++i) {
        cboSprache->addItem(getLocalizedTextRec(sprachen.at(i).translation));
        if (sprachen.at(i).windowsID == gewuenschteSprache)
            gewaehlt = i;
    }
    cboSprache->setCurrentIndex(sprachen.isEmpty() ? -1 : gewaehlt);
}

// Both numbers are checked together, whichever field was left. Afterwards they are written back,
// so text that is no clean number gives way to the value it was read as. The second argument is
// false here and true only in uebernehmeEingaben, when the dialog's entries are applied.
void TfrmMainEinstellungen::txtFormatAction(QObject* Sender) {
    Q_UNUSED(Sender);
    TQuiranSpracheinstellungen* s = einstellungen();
    if (nichtsVeraendern || !s)
        return;
    t_QuiranTextformat f;
    f.seitenlaenge = StrToIntTolerant(edtTxtSeitenlaenge->text());
    f.linkerRand = StrToIntTolerant(edtTxtLinkerRand->text());
    t_DialogueForPermission d = s->checkTextformat(f, false);
    nichtsVeraendern = true;
    edtTxtSeitenlaenge->SetInt(f.seitenlaenge);
    edtTxtLinkerRand->SetInt(f.linkerRand);
    nichtsVeraendern = false;
    TQuiranStandardForm::attrRequiresAuthorization(d);
}

// The field only displays the folder, with the platform's separators, and its text is never read
// back. gewaehlterOrdner keeps forward slashes and is what the comparisons and uebernehmeOrdner
// use.
void TfrmMainEinstellungen::zeigeOrdner() {
    edtDirPfad->setEnabled(!rboWinKompatibel->isChecked());
    btnSaveDirectory->setEnabled(!rboWinKompatibel->isChecked());
    edtDirPfad->setText(
        QDir::toNativeSeparators(rboWinKompatibel->isChecked() ? standardOrdner() : gewaehlterOrdner));
    // A long path does not fit the field; its tip shows the whole.
    edtDirPfad->setToolTip(klartextTipp(edtDirPfad->text()));
}

void TfrmMainEinstellungen::aendereProjektpfad(QObject* Sender) {
    if (nichtsVeraendern)
        return;
    if (Sender == rboWinKompatibel) {
        // This replaces a folder chosen earlier: going back to the other button then shows the
        // standard folder, not the former choice.
        gewaehlterOrdner = standardOrdner();
        zeigeOrdner();
    } else if (Sender == rboSelbstGew) {
        // Nothing changes until a folder is chosen.
        zeigeOrdner();
    } else if (Sender == edtDirPfad && edtDirPfad->isEnabled()) {
        // The event filter also sees clicks on a disabled field, hence the test for isEnabled
        // before the choice opens.
        waehleOrdner();
    }
}

void TfrmMainEinstellungen::btnSaveDirectoryClick() {
    if (!nichtsVeraendern)
        waehleOrdner();
}

void TfrmMainEinstellungen::waehleOrdner() {
    const TQuiranTools* tools = getToolsInstance();
    // The current project folder is created if needed, so that the dialog can start in it.
    if (tools)
        QDir().mkpath(tools->getPathToSaveFolder());
    const QString start =
        gewaehlterOrdner.isEmpty() && tools ? tools->getPathToSaveFolder() : gewaehlterOrdner;
    const TOrdnerAuswahl& auswahl = ordnerAuswahl();
    const QString titel = getLocalizedText(3111, QStringLiteral("Bitte Ordner auswählen"));
    // On Windows, "D:\Daten" becomes "D:/Daten/", the form in which gewaehlterOrdner is compared.
    const QString ordner = mitSchraegstrich(QDir::fromNativeSeparators(
        auswahl ? auswahl(this, titel, start) : desktopOrdnerAuswahl(this, titel, start)));
    if (ordner.isEmpty())
        return;
    // A folder that differs only in letter case keeps the spelling already held.
    if (ordner.compare(gewaehlterOrdner, Qt::CaseInsensitive) != 0)
        gewaehlterOrdner = ordner;
    zeigeOrdner();
}

// A left click on the path field ends here, even when the field is disabled and aendereProjektpfad
// does nothing; other events go on to the base class.
bool TfrmMainEinstellungen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtDirPfad && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        aendereProjektpfad(edtDirPfad);
        return true;
    }
    return TQuiranModalForm::eventFilter(watched, event);
}

// The folder is switched first and the question about moving comes after it. Answering No
// therefore keeps the new folder and leaves the existing projects in the old one.
void TfrmMainEinstellungen::uebernehmeOrdner() {
    TQuiranTools* tools = getToolsInstance();
    if (!tools)
        return;
    // The old path must be read before the switch, because afterwards getPathToSaveFolder names
    // the target of the move.
    const QString alt = tools->getPathToSaveFolder();
    const QString neu = rboWinKompatibel->isChecked() ? standardOrdner() : gewaehlterOrdner;
    // The same folder in another letter case is no change: it asks nothing and moves nothing.
    if (neu.isEmpty() || neu.compare(alt, Qt::CaseInsensitive) == 0)
        return;
    if (rboWinKompatibel->isChecked())
        tools->setSaveDirToWinKompatible(true);
    else
        tools->setSaveDir(neu, true);
    if (zeigeBestaetigung(getLocalizedText(3237, QStringLiteral("Projekte in neuen Ordner verschieben?")),
                          false) == mrYes) {
        const TQuiranTools::t_Ordnerumzug umzug =
            TQuiranTools::verschiebeProjektordner(alt, tools->getPathToSaveFolder());
        tools->nachSpeicherordnerUmzug();
        // Links that stayed are no failure of the move, but the user is told where they are.
        if (!umzug.ok())
            zeigeFehler(getLocalizedText(10200, QStringLiteral("Einige Projekte konnten nicht in den neuen "
                                                               "Ordner verschoben werden.")) +
                        QStringLiteral("\r\n\r\n") + umzug.bericht());
        else if (!umzug.verknuepfungen.isEmpty())
            zeigeInformation(umzug.bericht());
    }
    // The page is told even when no projects were moved, since the folder it shows is another one
    // now.
    if (TfrmProjektverwaltungOrdner* seite = projektOrdnerSeite())
        seite->directoryChanged();
}

// Applies the dialog's entries to the settings. Without a settings object nothing is applied, the
// project folder included.
void TfrmMainEinstellungen::uebernehmeEingaben() {
    TQuiranSpracheinstellungen* s = einstellungen();
    if (!s)
        return;
    const auto& regionen = quiranRegionen();
    int regionZeile = cboRegion->currentIndex();
    if (regionZeile < 0 || regionZeile >= regionen.size())
        regionZeile = 0;
    int sprachZeile = cboSprache->currentIndex();
    if (sprachZeile < 0 || sprachZeile >= sprachen.size())
        sprachZeile = 0;
    s->setStandardFirmenkopf(memFirmenkopf->toPlainText());
    // The standard clerk also becomes the open project's: only a clerk changed here may replace the
    // one a project holds.
    if (edtSachbearbeiter->text() != s->getStandardSachbearbeiter())
        s->setStandardSachbearbeiter(edtSachbearbeiter->text());
    // The fields are read again here, so the result does not rely on txtFormatAction having run
    // before.
    t_QuiranTextformat f;
    f.seitenlaenge = StrToIntTolerant(edtTxtSeitenlaenge->text());
    f.linkerRand = StrToIntTolerant(edtTxtLinkerRand->text());
    s->checkTextformat(f, true);
    s->setProgrammOptionen({chkStayOnTop->isChecked(), chkDetailsImmerAktiviert->isChecked()});

    const t_QuiranRegion region = regionen.at(regionZeile);
    // A region without languages keeps the current language instead of reading from an empty list.
    const t_SpracheZuID sprache = sprachen.isEmpty() ? s->getSprache() : sprachen.at(sprachZeile);
    const bool wechsel = region.id != oldRegion || sprache.windowsID != oldSprache;
    // This has to be asked before the language changes, as nachSprachwechsel needs the answer from
    // that moment. It is asked only for a real change; otherwise the value is false.
    const bool ohneAenderung = wechsel && ohneAenderungVorSprachwechsel(getToolsInstance());
    // The texts are loaded again only for another region or language; the settings file is written
    // either way.
    if (region.id != s->getRegion().id || sprache.windowsID != s->getSprache().windowsID)
        s->aendereRegionUndSprache(region, sprache);
    else
        s->saveSettings();
    // The folder follows the language, so its question and messages already appear in the language
    // just chosen.
    uebernehmeOrdner();

    // This compares what is set now, not what was requested, with the state at opening. The
    // navigation is relabelled only if the switch really took place.
    if (s->getSprache().windowsID != oldSprache || s->getRegion().id != oldRegion)
        if (TfrmQuiran* nav = getNavigationsForm())
            nav->aendereSprache(AUSWAHL, false);
    nachSprachwechsel(getToolsInstance(), ohneAenderung);
}
