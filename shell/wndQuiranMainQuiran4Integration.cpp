/*
 * Takes projects from an older project database and writes each as a set of project files under a
 * free project number. The user picks the database, btnLadeProjekteClick reads it into projekte,
 * and integriereProjekte passes the entries one by one to integriereProjekt. That method stores
 * renames and failures in the entry itself, and zeigeHinweise builds its report from these flags
 * at the end, so it must run after the loop. File writes go through the replaceable schreiber,
 * whose false result marks the project as failed. One failed project does not stop the others.
 */
#include "shell/wndQuiranMainQuiran4Integration.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/Quiran4Abbildung.h"
#include "shell/QuiranStandardForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

QString txt(int id, const QString& vorgabe) {
    return getLocalizedText(id, vorgabe);
}

// One chooser is shared by all instances of the form. Being a local static, it is created on first
// use, whatever the order in which other globals are set up.
TQuiran4DateiWahl& dateiWahl() {
    static TQuiran4DateiWahl w;
    return w;
}

QString waehleDatei(QWidget* owner, const QString& startDatei, const QString& filter) {
    // An empty std::function counts as false, so the normal file dialog opens until a chooser has
    // been installed.
    if (const TQuiran4DateiWahl& w = dateiWahl())
        return w(owner, startDatei, filter);
    return QFileDialog::getOpenFileName(owner, txt(3199, QStringLiteral("Datenbank auswählen")), startDatei,
                                        filter);
}

// A folder of that name, in any letter case, or anything else that keeps a folder of that name from
// being made, is taken. The project folders are found ignoring case, so "ABC" beside "abc" is taken.
bool nummerBelegt(const QString& basis, const QString& nummer) {
    // An invalid number counts as free, which ends the caller's search for a suffix instead of
    // trying further ones.
    if (!TQuiranTools::istGueltigeProjektnummer(nummer))
        return false;
    const QString ordner = TQuiranTools::projektOrdner(basis, nummer);
    if (ordner.isEmpty())
        return true;
    // cleanPath drops a trailing separator, so that the link test looks at the entry itself and
    // not at what it points to.
    const QFileInfo info(QDir::cleanPath(ordner));
    // exists() follows links and is false for a link whose target is gone. Such a link still
    // occupies the name, hence the second test.
    return info.exists() || info.isSymLink();
}

} // namespace

// Passing an empty function brings back the normal file dialog.
void setQuiran4DateiWahl(TQuiran4DateiWahl wahl) {
    dateiWahl() = std::move(wahl);
}

TfrmMainQuiran4Integration::TfrmMainQuiran4Integration(QWidget* AOwner) : TQuiranModalForm(AOwner, false) {
    setObjectName(QStringLiteral("frmMainQuiran4Integration"));
    // The services object is fetched at each write, not held from construction. Without one the
    // write counts as failed.
    schreiber = [](const QString& xml, const QString& endung, TQuiranProjekt* projekt) {
        TQuiranTools* tools = getToolsInstance();
        return tools && tools->saveFileForProject(xml, endung, projekt);
    };

    lblEinleitung = NeuesSteuerelement<QLabel>(this, "lblEinleitung", {8, 8, 603, 30});
    lblEinleitung->setWordWrap(true);
    lblEinleitung->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    gboDBAuswaehlen = NeuesSteuerelement<QWidget>(this, "gboDBAuswaehlen", {10, 40, 630, 137});
    lblDBAuswaehlen = NeuesSteuerelement<QLabel>(gboDBAuswaehlen, "lblDBAuswaehlen", {10, 24, 610, 41});
    lblDBAuswaehlen->setWordWrap(true);
    lblDBAuswaehlen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnWaehleDatenbank =
        NeuesSteuerelement<QPushButton>(gboDBAuswaehlen, "btnWaehleDatenbank", {184, 72, 209, 25});
    edtProjektpfad = new TAlignEdit(gboDBAuswaehlen);
    edtProjektpfad->setObjectName(QStringLiteral("edtProjektpfad"));
    edtProjektpfad->SetEditType(etString);
    edtProjektpfad->setGeometry(10, 104, 610, 24);
    // The field only displays the path; it is filled by the file choice, and loading reads it from
    // here.
    edtProjektpfad->setEnabled(false);

    btnLadeProjekte = NeuesSteuerelement<QPushButton>(this, "btnLadeProjekte", {192, 184, 209, 25});
    // Stays disabled until a database has been chosen, so loading by the button has a path to work
    // with.
    btnLadeProjekte->setEnabled(false);
    pbLoading = NeuesSteuerelement<QProgressBar>(this, "pbLoading", {10, 224, 630, 17});
    pbLoading->setRange(0, 100);
    pbLoading->setTextVisible(false);
    pbLoading->hide();
    lblFortschritt = NeuesSteuerelement<QLabel>(this, "lblFortschritt", {10, 248, 630, 16});
    lblFortschritt->setAlignment(Qt::AlignCenter);
    memHinweise = NeuesSteuerelement<QPlainTextEdit>(this, "memHinweise", {10, 288, 630, 169});
    memHinweise->setReadOnly(true);
    memHinweise->hide();

    connect(btnWaehleDatenbank, &QPushButton::clicked, this, [this] { btnWaehleDatenbankClick(); });
    connect(btnLadeProjekte, &QPushButton::clicked, this, [this] { btnLadeProjekteClick(); });
}

TfrmMainQuiran4Integration::~TfrmMainQuiran4Integration() = default;

int TfrmMainQuiran4Integration::openFormular(QWidget* AOwner) {
    TfrmMainQuiran4Integration dlg(AOwner);
    return dlg.zeigeModal();
}

// The controls already exist from the constructor; only the growth of the group is worked out
// here. If it grows by 8, the load button moves from y 184 to 192 and the form becomes 478 high.
// The moves start from the current positions, so they are meant for a single run.
void TfrmMainQuiran4Integration::initFormularGroesse() {
    // The caption on the frame line makes the group taller; what follows it keeps its distance.
    const int vorher = gboDBAuswaehlen->height();
    lblGruppe = TQuiranStandardForm::makeGroupBoxWithPanel(
        gboDBAuswaehlen, txt(3199, QStringLiteral("Datenbank auswählen")), FARBE_RAHMEN, false);
    const int zuwachs = gboDBAuswaehlen->height() - vorher;
    // The casts give the braced list one element type; with different pointer types the compiler
    // could not deduce it.
    for (QWidget* w : {static_cast<QWidget*>(btnLadeProjekte), static_cast<QWidget*>(pbLoading),
                       static_cast<QWidget*>(lblFortschritt), static_cast<QWidget*>(memHinweise)})
        w->move(w->x(), w->y() + zuwachs);
    resize(650, 470 + zuwachs);
}

void TfrmMainQuiran4Integration::initFormular() {
    pbLoading->setValue(0);
    memHinweise->clear();
}

void TfrmMainQuiran4Integration::initTranslation() {
    const QString titel = txt(3254, QStringLiteral("Quiran4 Integrations-Assistent"));
    setWindowTitle(titel);
    setHeadline(titel);
    // Needs lblGruppe, which initFormularGroesse sets, so the sizes have to be done before the
    // texts.
    TQuiranStandardForm::changeGroupBoxText(gboDBAuswaehlen, lblGruppe,
                                            txt(3199, QStringLiteral("Datenbank auswählen")));
    lblDBAuswaehlen->setText(
        txt(3198, QStringLiteral("Bitte wählen Sie zunächst die Projektdatenbank aus. Diese "
                                 "befindet sich in der Regel im Installationspfad von "
                                 "Quiran4 im Ordner \"Projekt\".")));
    btnWaehleDatenbank->setText(txt(3199, QStringLiteral("Datenbank auswählen")));
    btnLadeProjekte->setText(txt(3197, QStringLiteral("Projekte laden")));
    lblEinleitung->setText(
        txt(3196, QStringLiteral("Dieser Assistent hilft Ihnen bei dem Integrieren der "
                                 "Quiran4-Projektdaten in die 'quiran pro win'-Version.")));
}

// The first existing file wins, so the order of the candidates matters. The virtual store comes
// first because Windows redirects there what older programs write below the program folder, which
// makes that copy the one holding the user's changes.
QString TfrmMainQuiran4Integration::sucheStandardDatenbank() {
    QStringList kandidaten;
    const QString store = getPathToVirtualStore();
    if (!store.isEmpty())
        listUnterordner(store, kandidaten);
    const QString programme = getPathToProgramFiles();
    if (!programme.isEmpty())
        kandidaten.append(programme);
    for (const QString& ordner : kandidaten) {
        const QString pfad = QDir(ordner).filePath(QStringLiteral("Quiran/Projekt/Projekt.mdb"));
        if (QFileInfo(pfad).isFile())
            return pfad;
    }
    return QString();
}

void TfrmMainQuiran4Integration::btnWaehleDatenbankClick() {
    const QString filter = txt(3170, QStringLiteral("Quiran4-Projektdatei (Projekt.mdb)"));
    const QString datei = waehleDatei(this, sucheStandardDatenbank(), filter);
    // A cancel keeps an earlier path and the state of the load button.
    if (datei.isEmpty())
        return;
    edtProjektpfad->setText(datei);
    btnLadeProjekte->setEnabled(true);
}

void TfrmMainQuiran4Integration::btnLadeProjekteClick() {
    if (zeigeBestaetigung(
            txt(3125, QStringLiteral("Dieser Vorgang kann einige Minuten dauern. Möchten Sie den "
                                     "Vorgang wirklich fortsetzen?")),
            false) != mrYes)
        return;
    TQuiranTools* tools = getToolsInstance();
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    QString fehler;
    {
        // The block ends the life of this object before any of the messages below is shown.
        TSanduhr sanduhr;
        projekte = db ? db->loadQuiran4Projekte(edtProjektpfad->text(), fehler) : t_Arr_Quiran4_Projekte();
    }
    if (!fehler.isEmpty()) {
        // A database that cannot be read is not one without projects: the user learns why.
        zeigeFehler(txt(10250, QStringLiteral("Die Projektdatenbank konnte nicht gelesen werden:")) +
                    QStringLiteral("\r\n") + fehler);
        return;
    }
    if (projekte.isEmpty()) {
        zeigeInformation(txt(3144, QStringLiteral("In der Datenbank sind keine Projekte hinterlegt.")));
        return;
    }
    zeigeFortschritt(0);
    integriereProjekte();
}

// Shows for example "Projekte integriert: 3 von 12". The total includes failed projects, so the
// count stays below it when one fails.
void TfrmMainQuiran4Integration::zeigeFortschritt(int anzahl) {
    lblFortschritt->setText(QStringLiteral("%1: %2 %3 %4")
                                .arg(txt(3166, QStringLiteral("Projekte integriert")))
                                .arg(anzahl)
                                .arg(txt(2744, QStringLiteral("von")))
                                .arg(projekte.size()));
    lblFortschritt->repaint();
}

void TfrmMainQuiran4Integration::integriereProjekte() {
    TQuiranTools* tools = getToolsInstance();
    pbLoading->setValue(0);
    pbLoading->show();
    const qsizetype n = projekte.size();
    int integriert = 0;
    for (qsizetype i = 0; i < n; ++i) {
        t_Quiran4_Projekt& p = projekte[i];
        integriereProjekt(tools, p);
        // The bar counts every project handled, failed ones too, so it reaches 100 in the end:
        // project 3 of 4 gives 75. The label below counts successes only.
        pbLoading->setValue(rundeZuInteger(double(i + 1) / double(n) * 100.0));
        // The loop does not return to the event loop, so the bar has to be painted at once to show
        // any progress.
        pbLoading->repaint();
        if (!p.FehlerAufgetreten) {
            ++integriert;
            zeigeFortschritt(integriert);
        }
    }
    zeigeHinweise();
    zeigeInformation(txt(3124, QStringLiteral("Die Projekte wurden integriert.")));
}

// Settles the project number first, because the files are written for the number held in kopf.
// Then it writes the files, and after any failure it removes the folder again.
void TfrmMainQuiran4Integration::integriereProjekt(TQuiranTools* tools, t_Quiran4_Projekt& projekt) {
    t_Quiran4_Projektdaten& k = projekt.Projektkopf;
    if (!tools) {
        projekt.FehlerAufgetreten = true;
        return;
    }
    TQuiranProjekt kopf(tools, k.Bezeichnung, k.Datum, k.Bemerkung, k.Sachbearbeiter, k.Adresse,
                        k.Projektnummer, false, true);
    const QString basis = tools->getPathToSaveFolder();
    const QString nummer = kopf.getProjektnummer();
    // The suffix is always added to the original number, so the attempts run X, X_1, X_2 and not
    // X, X_1, X_1_2. The check is repeated for each project, so it also sees folders written
    // earlier in the same run.
    for (int i = 1; nummerBelegt(basis, kopf.getProjektnummer()); ++i)
        kopf.setProjektnummer(QStringLiteral("%1_%2").arg(nummer).arg(i));
    const QString neu = kopf.getProjektnummer();
    // Compares with the number from the database, so a change made while building kopf is reported
    // as well as a suffix. A difference in case alone is no rename, since project folders are
    // found ignoring case.
    if (neu.compare(k.Projektnummer, Qt::CaseInsensitive) != 0) {
        k.NamenaenderungVorgenommen = true;
        k.ProjektnummerNeu = neu;
    }

    // The project header comes first; if it cannot be written, the other files are not tried.
    // After that each file is attempted even when the one before it failed, and a single failure
    // is enough to mark the project.
    if (!schreiber(kopf.createXML(true), EXT_PROJEKT, &kopf)) {
        projekt.FehlerAufgetreten = true;
    } else {
        if (!schreibeQuiran4Datei(&kopf, projekt))
            projekt.FehlerAufgetreten = true;
        if (!schreibeProgrammteile(&kopf, projekt.Eigenschaften))
            projekt.FehlerAufgetreten = true;
        if (!schreiber(xmlTag(XmlProjekt::xml, neu, false), EXT_STARTER, &kopf))
            projekt.FehlerAufgetreten = true;
    }
    // A half-written project would be listed and opened like a whole one; the folder was free before.
    if (projekt.FehlerAufgetreten) {
        const QString ordner = TQuiranTools::projektOrdner(basis, neu);
        // When the very first write failed there may be no folder at all, and an empty path must
        // not reach the deletion.
        if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
            DeleteDirectoryTree(ordner);
    }
}

bool TfrmMainQuiran4Integration::schreibeQuiran4Datei(TQuiranProjekt* kopf,
                                                      const t_Quiran4_Projekt& projekt) {
    // The file gets the number from kopf, which may carry a suffix, and not the old one still held
    // in projekt.
    return schreiber(quiran4DateiXML(projekt, kopf->getProjektnummer()), EXT_QUIRAN4, kopf);
}

bool TfrmMainQuiran4Integration::schreibeProgrammteile(TQuiranProjekt* kopf,
                                                       const t_Arr_Quiran4_Eigenschaften& eigenschaften) {
    return schreiber(quiran4ProgrammteileXML(eigenschaften), EXT_TEILE, kopf);
}

// Lists renamed projects first and failed ones after them, with the second heading only if there
// are any. The old and new number go into one arg() call, which replaces both in a single pass: in
// two calls, an old number such as "A%3" would have its "%3" replaced by the new number.
void TfrmMainQuiran4Integration::zeigeHinweise() {
    memHinweise->show();
    const QString crlf = QStringLiteral("\r\n");
    QString text = txt(3134, QStringLiteral("Folgende Projekte mussten aufgrund gleicher oder ungültiger "
                                            "Projektbezeichnung umbenannt werden:")) +
                   crlf;
    QString fehlgeschlagen;
    for (const t_Quiran4_Projekt& p : std::as_const(projekte)) {
        const t_Quiran4_Projektdaten& k = p.Projektkopf;
        // The two tests are independent: the rename is noted before anything is written, so a
        // renamed project that then failed appears in both lists.
        if (k.NamenaenderungVorgenommen)
            text +=
                crlf +
                QStringLiteral("%1: %2 --> %3").arg(k.Projekt_ID).arg(k.Projektnummer, k.ProjektnummerNeu);
        if (p.FehlerAufgetreten)
            fehlgeschlagen += crlf + QStringLiteral("%1: %2").arg(k.Projekt_ID).arg(k.Projektnummer);
    }
    if (!fehlgeschlagen.isEmpty())
        text += crlf + crlf +
                txt(3133, QStringLiteral("Folgende Projekte konnten leider nicht abgespeichert werden:")) +
                crlf + fehlgeschlagen;
    memHinweise->setPlainText(text);
}
