// The printout driver: one request builds the content, lays out the pages and shows them in the
// printout window, from which they go to the printer, a PDF file, page pictures or the print XML.

#include "output/QuiranAusdruckDaten.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranAusgabeHilfen.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "output/QuiranAusdruck.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>

namespace {

// Runs one print request from content to pages and on to the file outputs. erstelleAusdruck stores
// the request in members, builds TAusdruckXML from the chosen source and has erstelleSeiten turn
// it into FSeiten; druckeProjekt then hands those pages to the window. The PDF and JPEG outputs
// draw the stored FSeiten, so they need a finished layout run, while speichereXML runs a second
// layout in a local object. The guard declared here shows the wait cursor during the long steps
// and gives the old one back when its scope ends.
struct TWarteCursor {
    TWarteCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TWarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would call restoreOverrideCursor a second time for one setOverrideCursor. Qt stacks
    // override cursors, so guards may nest: speichereXML holds one while erstelleAusdruck takes
    // and drops another.
    TWarteCursor(const TWarteCursor&) = delete;
    TWarteCursor& operator=(const TWarteCursor&) = delete;
};

} // namespace

TQuiranAusdruckDaten::TQuiranAusdruckDaten(TQuiranTools* toolsObject, bool oldWsVariant)
    : oldWsVariant(oldWsVariant) {
    addObj(toolsObject);
}

// Defaulted here and not in the header, which only forward-declares TQuiranAusdruckGui: unique_ptr
// needs the complete type to delete it.
TQuiranAusdruckDaten::~TQuiranAusdruckDaten() = default;

void TQuiranAusdruckDaten::druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS,
                                         t_AusdruckOptionen& optionen) {
    // The window of the previous request goes first: its pages are about to be replaced.
    druckGui.reset();
    erstelleAusdruck(gewaehlt, forDS, optionen);
    // The report variant ends here without a window; speichereXML relies on that for its second
    // layout run.
    if (!oldWsVariant)
        return;
    // The outputs are handed over as callbacks that capture this, so this object must stay in
    // place for as long as the window can call them.
    druckGui = std::make_unique<TQuiranAusdruckGui>(
        tools, [this] { return speichereJPGs(); },
        [this](const QString& datei) { return speicherePDF(datei); },
        [this](const QString& datei1, const QString& datei2) { return speichereXML(datei1, datei2); },
        optionen, gewaehlt);
    druckGui->beginShow();
    druckGui->endShow(FSeiten);
}

QString TQuiranAusdruckDaten::druckeXMLProjekt(t_enumProgrammteil gewaehlt, bool forDS,
                                               t_AusdruckOptionen& optionen) {
    Q_UNUSED(gewaehlt);
    Q_UNUSED(forDS);
    Q_UNUSED(optionen);
    return FXmlReport ? FXmlReport->GetXML() : QString();
}

void TQuiranAusdruckDaten::erstelleAusdruck(t_enumProgrammteil gewaehlt, bool forDS,
                                            const t_AusdruckOptionen& optionen) {
    // The request is kept in members because erstelleSeiten takes no arguments and reads optionen,
    // gewaehlt and FXmlData from the object.
    this->optionen = optionen;
    sprache = ausgabeLocale(tools);
    {
        TWarteCursor warten;
        FXmlData.reset();
        FXmlReport.reset();
        FXmlData = std::make_unique<TAusdruckXML>(tools, gewaehlt, forDS, optionen, FQuelle);
        if (!oldWsVariant)
            FXmlReport = std::make_unique<TAusdruckXMLReport>();
        this->gewaehlt = gewaehlt;
        this->forDS = forDS;
        erstelleSeiten();
    }
}

// Lays out all pages anew, with y as the running position that the calls take by reference. The
// choice of layout follows optionen.ausdruckAlt, and a null pointer in g skips a section the part
// lacks.
void TQuiranAusdruckDaten::erstelleSeiten() {
    seitenAnzahl = 0;
    // Cleared before neueSeite, which finishes the page under way: a sheet kept from the previous
    // run could otherwise be taken for one.
    ps.reset();
    FSeiten.clear();
    int y = DRUCK_START;
    neueSeite(y);
    const TRecPrint& c = FXmlData->Content();
    const bool alt = optionen.ausdruckAlt;
    // A part the project does not hold prints its header and footer only.
    if (tools && tools->getProgrammteil(gewaehlt))
        if (const auto g = gedruckterTeil(c, gewaehlt)) {
            // Tested before alt, since such a sheet replaces the sections of either layout. Below,
            // inhalt1, titel and zeilen1 are dereferenced without a test, so a part without its
            // own sheet must set all three, as nurInhalt does.
            if (g->eigenesBlatt) {
                druckeWaermeuebertrager(*g->eigenesBlatt, y);
            } else if (!alt) {
                druckeElemente(*g->inhalt1, g->inhalt1MitBild, y);
                if (g->erzeuger)
                    druckeErzeuger(*g->erzeuger, y);
                if (g->system)
                    druckeErzeuger(*g->system, y);
                if (g->inhalt2)
                    druckeElemente(*g->inhalt2, false, y);
                if (g->fuelldruck)
                    druckeFuelldruck(*g->fuelldruck, y);
            } else {
                druckeTitel(*g->titel, y);
                if (g->erzeugerTabelle)
                    druckeErzeugerTabelle(*g->erzeugerTabelle, y);
                druckeZeilen4(*g->zeilen1, y);
                if (g->systemTabelle) {
                    // The gap of 50 page units belongs to the table, so a part without one gets no
                    // empty space here.
                    y += 50;
                    druckeSystemTabelle(*g->systemTabelle, y);
                }
                if (g->zeilen2)
                    druckeZeilen4(*g->zeilen2, y);
                if (g->fuelldruckTabelle)
                    druckeFuelldruckTabelle(g->fuelldruckTabelle->table, y);
            }
            druckeArtikelliste(y);
        }
    // No further neueSeite call follows to finish the last page, so it is closed here, also when
    // the part printed nothing.
    schliesseSeite();
}

// ---- Outputs --------------------------------------------------------------------------------------

void TQuiranAusdruckDaten::meldeSchreibfehler(const QString& datei, const t_Schreibergebnis& ergebnis) const {
    zeigeFehler(schreibfehlerMeldung(tools, datei, ergebnis));
}

t_PdfAngaben TQuiranAusdruckDaten::pdfAngaben() const {
    t_PdfAngaben a;
    const QString titel = getLocalizedString(3103, QStringLiteral("Ausdruck Quiran"));
    const QString nummer = optionen.nummer.trimmed();
    // The two-argument arg fills both places in one pass, so a "%2" inside the title would stay as
    // it is. With the title "Ausdruck Quiran" and the number " 4711 " the result is "Ausdruck
    // Quiran 4711"; a number of blanks alone leaves just the title.
    a.titel = nummer.isEmpty() ? titel : QStringLiteral("%1 %2").arg(titel, nummer);
    a.autor = PDF_HERSTELLER;
    a.produzent = PDF_HERSTELLER;
    a.ersteller = QStringLiteral("Quiran Pro");
    if (tools) {
        const QString version = tools->getAktuelleVersion(false);
        if (!version.isEmpty())
            a.ersteller += QLatin1Char(' ') + version;
    }
    return a;
}

QByteArray TQuiranAusdruckDaten::pdfDaten() const {
    return erstellePdf(FSeiten, pdfAngaben());
}

bool TQuiranAusdruckDaten::speicherePDF(const QString& dateiname) {
    QByteArray daten;
    {
        // The inner block ends the wait cursor before an error message can open.
        TWarteCursor warten;
        daten = pdfDaten();
    }
    // Without a page there is no data; nothing is written then, and the message goes out with a
    // default result.
    if (daten.isEmpty()) {
        meldeSchreibfehler(dateiname, {});
        return false;
    }
    const t_Schreibergebnis ergebnis = schreibeAtomar(dateiname, daten);
    if (!ergebnis.ok()) {
        meldeSchreibfehler(dateiname, ergebnis);
        return false;
    }
    return true;
}

bool TQuiranAusdruckDaten::speichereJPGs() {
    if (!tools)
        return false;
    const QString ordner = tools->getPathToProjectFolder();
    // A project that was never saved has no folder yet.
    QDir().mkpath(ordner);
    bool alle = true;
    TWarteCursor warten;
    // Pages count from 0 here but from 1 in the file names. Without pages the loop does not run
    // and the result is true.
    for (std::size_t i = 0; i < FSeiten.size(); ++i) {
        // The number shown on the output page names the pictures, also before it is saved.
        const QString datei =
            QDir(ordner).filePath(seitenbildDateiname(optionen.nummer, gewaehlt, int(i) + 1));
        QByteArray daten;
        // The picture is encoded in memory first, so a failed encoding never reaches the file.
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        const bool kodiert = seitenBild(*FSeiten[i], QSize(SEITE_BREITE, SEITE_HOEHE)).save(&puffer, "JPEG");
        const t_Schreibergebnis ergebnis = kodiert ? schreibeAtomar(datei, daten) : t_Schreibergebnis{};
        // Pictures written before the failure stay in the folder: if page 3 of 5 fails, those of
        // pages 1 and 2 remain.
        if (!kodiert || !ergebnis.ok()) {
            meldeSchreibfehler(datei, ergebnis);
            alle = false;
            // The pages after a failed one would fail alike; one message is enough.
            break;
        }
    }
    return alle;
}

bool TQuiranAusdruckDaten::speichereXML(const QString& dateiname1, const QString& dateiname2) {
    TWarteCursor warten;
    // A separate object does this layout, so FSeiten and the open window stay as they are. It gets
    // the same source, part and options, the options as a copy because druckeProjekt takes them by
    // non-const reference.
    TQuiranAusdruckDaten bericht(tools, false);
    bericht.setQuelle(FQuelle);
    t_AusdruckOptionen o = optionen;
    bericht.druckeProjekt(gewaehlt, forDS, o);
    // Each file is checked on its own, so that a failed first write is not hidden by a good second one.
    QStringList fehlgeschlagen;
    // Starts as true so that a missing document counts as a failed file; only the saveFile call
    // can clear it.
    bool fehler = true;
    if (bericht.bericht())
        TVizuruz::saveFile(bericht.bericht()->GetXML(), fehler, dateiname1, false, false);
    if (fehler)
        fehlgeschlagen << dateiname1;
    // Set again, or the success of the first file would stand in for a missing second document.
    fehler = true;
    if (bericht.inhalt())
        TVizuruz::saveFile(bericht.inhalt()->XML(), fehler, dateiname2, false, false);
    if (fehler)
        fehlgeschlagen << dateiname2;
    if (fehlgeschlagen.isEmpty())
        return true;
    QStringList namen;
    for (const QString& d : fehlgeschlagen)
        namen << QDir::toNativeSeparators(d);
    // One message names the failed files, each on its own line.
    meldeSchreibfehler(namen.join(QStringLiteral("\r\n")), {});
    return false;
}
