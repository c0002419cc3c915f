/*
 * Steps through a list of articles and keeps the data of the current one ready for the getters.
 * Construction and each successful article step run ladeArtikel, which empties the old state,
 * reads the database and then drops the sketch, photograph and installation pictures whose files
 * are absent. Stepping among the installation examples only picks another entry from the list
 * already loaded. Both kinds of browsing go through blaettere, which moves an index and then calls
 * the method that loads or picks what it points to.
 */
#include "shell/QuiranMainProduktinfos.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The database may keep a drawing's name with one of the formats' extensions; the links add their own.
QString ohneFormatendung(const QString& name) {
    // Each ending here is four characters long, which the fixed cut of 4 relies on; one of another
    // length would need its own cut. Only one ending goes: "a.dxf.pdf" becomes "a.dxf".
    for (const char* endung : {".pdf", ".dxf", ".stp", ".dwg"})
        if (name.endsWith(QLatin1String(endung), Qt::CaseInsensitive))
            return name.left(name.size() - 4);
    return name;
}

} // namespace

TMainProduktinfos::TMainProduktinfos(TQuiranTools* toolsObject,
                                     const t_InnerArrQuiranInputDatanormArtikel& artikel)
    : arrArtikel(artikel) {
    addObj(toolsObject);
    ladeArtikel();
}

TMainProduktinfos::~TMainProduktinfos() = default;

bool TMainProduktinfos::canBack() const {
    return aktuellerIndex != 0;
}

bool TMainProduktinfos::canForward() const {
    return aktuellerIndex < arrArtikel.size() - 1;
}

bool TMainProduktinfos::previous() {
    return blaettere(canBack(), aktuellerIndex, -1, &TMainProduktinfos::oeffneArtikel);
}

bool TMainProduktinfos::next() {
    return blaettere(canForward(), aktuellerIndex, 1, &TMainProduktinfos::oeffneArtikel);
}

bool TMainProduktinfos::canInstallationsBspBack() const {
    return installationsNr > 0;
}

bool TMainProduktinfos::canInstallationsBspForward() const {
    // With no examples this is 0 < -1, as Qt's list sizes are signed, so no step is offered.
    return installationsNr < installationsBspList.size() - 1;
}

bool TMainProduktinfos::previousInstallationsBsp() {
    return blaettere(canInstallationsBspBack(), installationsNr, -1,
                     &TMainProduktinfos::waehleInstallationsBsp);
}

bool TMainProduktinfos::nextInstallationsBsp() {
    return blaettere(canInstallationsBspForward(), installationsNr, 1,
                     &TMainProduktinfos::waehleInstallationsBsp);
}

bool TMainProduktinfos::blaettere(bool moeglich, int& nummer, int schritt,
                                  void (TMainProduktinfos::*zeige)()) {
    if (!moeglich)
        return false;
    // nummer refers to aktuellerIndex or installationsNr itself, so it must change before zeige
    // runs, which reads that member. The caller has already checked the range for a step of one.
    nummer += schritt;
    (this->*zeige)();
    return true;
}

void TMainProduktinfos::oeffneArtikel() {
    // A new article starts again with its first installation example.
    installationsNr = 0;
    ladeArtikel();
}

// Without a long text the dimension text starts at once, with no blank line before it. The long
// text lines "A" and "B" with the dimension line "C" give A, B, an empty line and C.
QString TMainProduktinfos::showDatanormtext() const {
    const QString zeilenende = QStringLiteral("\r\n");
    QString text = datanorm.Langtext.join(zeilenende);
    if (!datanorm.Dimensionstext.isEmpty()) {
        if (!text.isEmpty())
            text += zeilenende + zeilenende;
        text += datanorm.Dimensionstext.join(zeilenende);
    }
    return text;
}

QString TMainProduktinfos::kundenzeichnungenLinkBasis() {
    return TQuiranTools::kundenzeichnungenBasisadresse();
}

// The old ending goes, the wanted one is added and the result is percent-encoded except for "/",
// so that subfolders stay part of the path: "a/b 1#2.DXF" asked for as pdf ends in
// "a/b%201%232.pdf". No drawing gives an empty link.
QString TMainProduktinfos::kundenzeichnungLink(const QString& endung) const {
    if (kundenzeichnungen.isEmpty())
        return QString();
    // A drawing's name may hold blanks or "#": as it stands it would break the link.
    const QString datei = QString::fromLatin1(
        QUrl::toPercentEncoding(ohneFormatendung(kundenzeichnungen) + QLatin1Char('.') + endung, "/"));
    return kundenzeichnungenLinkBasis() + datei;
}

// aktuellerIndex and installationsNr survive, as they say what to load; ladeArtikel sets the
// article number and preisVisible itself.
void TMainProduktinfos::leereArtikel() {
    datanorm = {};
    installationsBspList.clear();
    installationsBspBeschreibungList.clear();
    vorgaben.clear();
    vorgabeStellen.clear();
    skizze.clear();
    skizzePfad.clear();
    produktbild.clear();
    produktbildPfad.clear();
    produktbildThumbPfad.clear();
    installationsBsp.clear();
    installationsBspPfad.clear();
    installationsBspBeschreibung.clear();
    kundenzeichnungen.clear();
    skizzeDurchmesser = skizzeHoehe = skizzeBreite = skizzeLaenge = 0.0;
    preis = 0.0;
    preisWaehrung.clear();
}

QString TMainProduktinfos::bildPfad(const QString& ordner, const QString& datei) const {
    if (datei.isEmpty() || !tools)
        return QString();
    // The parts are joined without a separator, which is why the folder constants end in "/".
    const QString pfad = tools->getPathToImageFolder() + ordner + datei;
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

void TMainProduktinfos::ladeArtikel() {
    leereArtikel();
    if (aktuellerIndex >= 0 && aktuellerIndex < arrArtikel.size()) {
        artikelnummer = arrArtikel.at(aktuellerIndex).Artikelnummer;
        vorgaben = arrArtikel.at(aktuellerIndex).Vorgaben;
        vorgabeStellen = arrArtikel.at(aktuellerIndex).VorgabeStellen;
    } else {
        artikelnummer.clear();
    }
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    const TQuiranSpracheinstellungen* sprache = tools ? tools->getSpracheinstellungen() : nullptr;
    preisVisible = sprache && sprache->isPreiseVisible();
    if (!db)
        return;
    if (preisVisible)
        preis = db->getArtikelPreis(artikelnummer, preisWaehrung);
    datanorm = db->datanorm(artikelnummer, vorgaben, vorgabeStellen);

    db->datanormSkizze(artikelnummer, skizze, produktbild, &installationsBspList,
                       &installationsBspBeschreibungList);
    // Examples whose picture is missing are left out, so that browsing never stops at an empty one.
    for (qsizetype i = installationsBspList.size() - 1; i >= 0; --i)
        if (bildPfad(ORDNER_INSTALLATIONSBEISPIELE, installationsBspList.at(i)).isEmpty()) {
            // Going from the end, a removal moves only entries already checked: dropping index 2
            // of 4 shifts old index 3 and leaves 1 and 0 in place.
            installationsBspList.removeAt(i);
            // The description goes too, to keep both lists paired by index; the description list
            // may be the shorter one.
            if (i < installationsBspBeschreibungList.size())
                installationsBspBeschreibungList.removeAt(i);
        }
    skizzePfad = bildPfad(ORDNER_SKIZZEN, skizze);
    if (skizzePfad.isEmpty())
        skizze.clear();
    if (!db->zeichnungSkizze(artikelnummer, skizzeDurchmesser, skizzeHoehe, skizzeBreite, skizzeLaenge))
        skizzeDurchmesser = skizzeHoehe = skizzeBreite = skizzeLaenge = 0.0;
    // The thumbnail is taken on trust; only the full-size photograph decides whether there is one.
    produktbildPfad = bildPfad(ORDNER_PRODUKTBILDER, produktbild);
    if (produktbildPfad.isEmpty()) {
        produktbild.clear();
    } else {
        produktbildThumbPfad = tools->getPathToImageFolder() + ORDNER_PRODUKTBILDER_THUMBS + produktbild;
    }
    // Must follow the filtering above, since installationsNr counts only the examples whose
    // picture was found.
    waehleInstallationsBsp();
    kundenzeichnungen = db->getKundenzeichnung(artikelnummer);
}

void TMainProduktinfos::waehleInstallationsBsp() {
    const bool imBereich = installationsNr >= 0 && installationsNr < installationsBspList.size();
    installationsBsp = imBereich ? installationsBspList.at(installationsNr) : QString();
    installationsBspBeschreibung =
        imBereich ? installationsBspBeschreibungList.value(installationsNr) : QString();
    installationsBspPfad = bildPfad(ORDNER_INSTALLATIONSBEISPIELE, installationsBsp);
    // The name is cleared along with the path because isInstallationsbildVisible asks the name,
    // not the path.
    if (installationsBspPfad.isEmpty()) {
        installationsBsp.clear();
        installationsBspBeschreibung.clear();
    }
}
