/*
 * Runs the preview window of a printout and the actions behind its buttons. beginShow builds a
 * fresh window and wires the buttons, then endShow gives it the finished pages and brings it to
 * the front; without a window endShow does nothing. The PDF, JPG and XML output itself is done by
 * the callbacks handed to the constructor, while the methods here settle the target, call them and
 * open the result. The button actions run through sicher, which turns a standard exception into an
 * error message.
 */
#include "output/QuiranAusdruck.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranDokumentVorbereitung.h"
#include "output/prnpreview.h"
#include "shell/QuiranStandardForm.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <exception>

namespace {

// Runs a button's action; no failure crosses the event loop, and one that comes up is shown.
template <class F> void sicher(F&& aktion) {
    try {
        aktion();
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
}

// Shows an override cursor for the lifetime of the object, so it is also taken back when an
// exception leaves the block. Qt stacks these cursors and each set needs exactly one restore; a
// copy would restore twice, hence no copying.
struct TCursor {
    explicit TCursor(Qt::CursorShape form) { QGuiApplication::setOverrideCursor(QCursor(form)); }
    ~TCursor() { QGuiApplication::restoreOverrideCursor(); }
    TCursor(const TCursor&) = delete;
    TCursor& operator=(const TCursor&) = delete;
};

} // namespace

// The parameters carry the names of the members. In the constructor's body those names mean the
// parameters, whose callbacks have already been moved from.
TQuiranAusdruckGui::TQuiranAusdruckGui(TQuiranTools* toolsObject, TProc saveToJPGs, TFuncBool saveToPDF,
                                       TFuncBool2 saveToXml, const t_AusdruckOptionen& optionen,
                                       t_enumProgrammteil teil)
    : saveToJPGs(std::move(saveToJPGs)), saveToPDF(std::move(saveToPDF)), saveToXml(std::move(saveToXml)),
      optionen(optionen), teil(teil) {
    addObj(toolsObject);
}

// Defined here because the header only forward-declares Tfrm_prnpreview, and unique_ptr needs the
// complete type to delete it.
TQuiranAusdruckGui::~TQuiranAusdruckGui() = default;

TPrintPreview* TQuiranAusdruckGui::print_preview() const {
    return frm_prnpreview ? frm_prnpreview->PrintPreview : nullptr;
}

void TQuiranAusdruckGui::beginShow() {
    // The old window goes before the new one is built; assignment alone would let both exist for a
    // moment. The button pointers are set anew below.
    frm_prnpreview.reset();
    frm_prnpreview = std::make_unique<Tfrm_prnpreview>();
    Tfrm_prnpreview* f = frm_prnpreview.get();

    btnBerechnungSchliessen = f->fuegeKnopfHinzu(QStringLiteral("btnBerechnungSchliessen"));
    btnBerechnungSchliessen->setText(getLocalizedString(3210, QStringLiteral("Zurück zur Berechnung")));
    // With f as context object the connections end with the window, so the captured f cannot be
    // used after it is gone.
    QObject::connect(btnBerechnungSchliessen, &QPushButton::clicked, f, [f] { f->close(); });

    // PDF files are written by the program itself, so the button is always offered.
    btnPDFErstellen = f->fuegeKnopfHinzu(QStringLiteral("btnPDFErstellen"));
    btnPDFErstellen->setText(getLocalizedString(3267, QStringLiteral("PDF erstellen")));
    QObject::connect(btnPDFErstellen, &QPushButton::clicked, f, [this] {
        sicher([this] { pdfErstellen(); });
        // pdfErstellen disables the button and enables it again at its end, which an exception
        // would skip. This line covers that case.
        btnPDFErstellen->setEnabled(true);
    });

    // The two in-house buttons are created in either case and merely hidden, so their pointers are
    // valid after beginShow. Without tools they stay hidden.
    const bool hausintern = tools && tools->tervaneVersion;
    btnJPGErstellen = f->fuegeKnopfHinzu(QStringLiteral("btnJPGErstellen"));
    btnJPGErstellen->setText(getLocalizedString(10002, QStringLiteral("JPG erstellen {DEBUG}")));
    btnJPGErstellen->setVisible(hausintern);
    QObject::connect(btnJPGErstellen, &QPushButton::clicked, f,
                     [this] { sicher([this] { jpgErstellen(); }); });
    btnXMLErstellen = f->fuegeKnopfHinzu(QStringLiteral("btnXMLErstellen"));
    btnXMLErstellen->setText(getLocalizedString(10003, QStringLiteral("XML erstellen {DEBUG}")));
    btnXMLErstellen->setVisible(hausintern);
    QObject::connect(btnXMLErstellen, &QPushButton::clicked, f,
                     [this] { sicher([this] { xmlErstellen(); }); });

    f->zeigeDruckpanel(true);
}

void TQuiranAusdruckGui::endShow(const TAusdruckSeiten& seiten) {
    Tfrm_prnpreview* f = frm_prnpreview.get();
    if (!f)
        return;
    f->setSeiten(seiten);
    // As large as the monitor of the main window, over it.
    QWidget* rahmen = hauptRahmen();
    // Without a main window the primary screen is used, and without any screen the window keeps
    // its own geometry.
    QScreen* bildschirm = rahmen ? rahmen->screen() : QGuiApplication::primaryScreen();
    if (bildschirm)
        f->setGeometry(bildschirm->availableGeometry());
    f->show();
    f->raise();
    f->activateWindow();
}

void TQuiranAusdruckGui::pdfErstellen() {
    Tfrm_prnpreview* f = frm_prnpreview.get();
    if (!f || !saveToPDF)
        return;
    btnPDFErstellen->setEnabled(false);
    const QString datei = frageAusgabedatei(f, getLocalizedString(3267, QStringLiteral("PDF erstellen")),
                                            getLocalizedString(3270, QStringLiteral("PDF-Datei (*.pdf)")),
                                            QStringLiteral(".pdf"), optionen.nummer, teil);
    bool gespeichert = false;
    // An empty name means that no file was chosen; nothing is written and the button is simply
    // released.
    if (!datei.isEmpty()) {
        f->pdf_name = datei;
        // The wait cursor covers the writing only: it ends with this block, before the file is
        // opened.
        TCursor warten(Qt::WaitCursor);
        gespeichert = saveToPDF(datei);
    }
    btnPDFErstellen->setEnabled(true);
    // A failed write has told the user why; nothing is opened then.
    if (gespeichert)
        ExecuteShell(datei);
}

void TQuiranAusdruckGui::jpgErstellen() {
    // The last condition already writes the pictures; the message and the folder follow only if
    // that succeeded.
    if (!tools || !saveToJPGs || !saveToJPGs())
        return;
    const QString ordner = QDir(tools->getPathToProjectFolder()).absolutePath();
    zeigeInformation(getLocalizedString(10004, QStringLiteral("JPGs erstellt nach <W>."))
                         .replace(QLatin1String("<W>"), QDir::toNativeSeparators(ordner)));
    ExecuteShell(QUrl::fromLocalFile(ordner).toString());
}

void TQuiranAusdruckGui::xmlErstellen() {
    if (!tools || !saveToXml)
        return;
    const QDir ordner(tools->getPathToProjectFolder());
    // Creates the project folder itself if it does not exist yet.
    ordner.mkpath(QStringLiteral("."));
    const QString print = ordner.filePath(QStringLiteral("print.xml"));
    // The report is laid out anew, in the language in force now.
    bereiteDokumentVor(frm_prnpreview.get(), [this, print, ordner] {
        if (saveToXml(print, ordner.filePath(QStringLiteral("printAlt.xml"))))
            ExecuteShell(print);
    });
}
