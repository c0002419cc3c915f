/*
 * Holds a plant part's inputs and sizings and carries them through loading, sizing anew, saving
 * and the article list. The record art steers the shared code: a feste above 0 gives the sizings a
 * fixed number of places, 0 a list of varying length. A place can be null, so the code tests each
 * before use. The inputs are walked in the order of eingaben for checking and saving.
 */
#include "heating/AuslegungsteilBerechnung.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/Angebotssatz.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungAuslegungen.h"
#include "heating/AusdehnungDruecke.h"

#include <algorithm>

// Fixed places exist from the start, as null entries, so a reference to one stays valid as long as
// the list is not resized.
TAuslegungsteilBerechnung::TAuslegungsteilBerechnung(TQuiranTools* toolsObject, const TAuslegungsteilArt& art)
    : art(art) {
    addObj(toolsObject);
    if (art.feste > 0)
        auslegungen.resize(size_t(art.feste));
}

// The sizings go before the inputs, and the inputs in reverse order of their entry. Each sizing is
// reset in its place, so the list keeps its length meanwhile.
TAuslegungsteilBerechnung::~TAuslegungsteilBerechnung() {
    for (auto& auslegung : auslegungen)
        auslegung.reset();
    for (auto it = eingaben.rbegin(); it != eingaben.rend(); ++it)
        (*it)->freigeben();
}

void TAuslegungsteilBerechnung::pruefeGeladeneWerte() {
    for (const auto& eingabe : eingaben)
        eingabe->pruefe(bereich(eingabe->element));
}

// Sizes the part anew and carries the earlier choice over, returning one line for each choice that
// could not be kept as it was.
QStringList TAuslegungsteilBerechnung::legeMitGespeicherterWahlNeuAus() {
    // Element by element: a manager holds its fixed places by reference.
    TAuslegungListe vorher;
    for (auto& auslegung : auslegungen)
        vorher.push_back(std::move(auslegung));
    // Moving out leaves null entries. Fixed places keep them for legeAus to fill; a free list has
    // to drop them, or they would shift the positions compared below.
    if (art.feste == 0)
        auslegungen.clear();
    legeAus();
    QStringList zeilen;
    // Old and new sizings are matched by position alone. If two were held and legeAus yields one,
    // the second has no partner and, where it showed a solution, is reported as dropped.
    for (size_t i = 0; i < vorher.size(); ++i) {
        if (!vorher[i])
            continue;
        QList<t_Wahlersatz> ersetzt;
        if (i < auslegungen.size() && auslegungen[i])
            ersetzt = auslegungen[i]->uebernimmWahl(*vorher[i]);
        else if (const QString gezeigt = vorher[i]->gezeigteLoesung(); !gezeigt.isEmpty())
            ersetzt.append({gezeigt, getLocalizedString(11302, QStringLiteral("entfällt"))});
        const QString ort = auslegungsort(int(i));
        for (const t_Wahlersatz& e : std::as_const(ersetzt))
            zeilen.append((ort.isEmpty() ? QString() : ort + QStringLiteral(": ")) + e.gewaehlt +
                          QStringLiteral(" → ") + e.ersatz);
    }
    return zeilen;
}

// Fills only the pressures and the vessel's size limits; auslegenFuer and einsatz remain for the
// caller to set.
void TAuslegungsteilBerechnung::uebernimmDruecke(TAuslegungsWerte& w, const TAusdehnungDruecke& D,
                                                 const TAusdehnungAnforderungen& A) {
    w.ansprechdruckSV_cP = D.getAnsprech();
    w.hoehe_h = A.getHoehe();
    w.durchmesser_dm = A.getDurchmesser();
    w.mindestBetrieb_cP0 = D.getMindestbetrieb();
    w.nachspeise_cPnsp = D.getNachspeise();
    w.anlagenEnd_cPe = D.getAnlagenend();
    w.statischerDruck_pst = D.getStatisch();
}

// withMSR is switched on for every part that calls this, whatever the requirements hold.
void TAuslegungsteilBerechnung::uebernimmStationsoptionen(TAuslegungsWerte& w,
                                                          const TAusdehnungAnforderungen& A) {
    w.entgasung = static_cast<qint8>(A.getEntgasungGewaehlt());
    w.autoBetriebNachspStoer = A.getAutoBetriebNachspeisungStoermeldung();
    w.entschlammung = A.getEntschlammung();
    w.entschlSchutzAnlage = A.getEntschlSchutzAnlage();
    w.entschlSchutzErzeuger = A.getEntschlSchutzErzeuger();
    w.entschlSchutzDurchGewaehlt = static_cast<qint8>(A.getEntschlSchutzDurchGewaehlt());
    w.withMSR = true;
    w.elektroKapazitaetsermittlung = A.getMsrOptElektroKapErmittlungGewaehlt();
}

t_LocalizedString TAuslegungsteilBerechnung::bereich(QLatin1String tag) const {
    return bereichDesElements(art.teil, QString(tag));
}

// A free list is replaced even by an empty result. With fixed places only the first stored sizing
// is taken, into place 0, and an empty result leaves that place as it is.
void TAuslegungsteilBerechnung::ladeErgebnisse(const QString& xmlString) {
    if (art.vorgaengerErgebnis)
        inputQuiran4Ergebnis = TAusdehnungAuslegung::loadQuiran4ErgebnisXML(xmlString, tools);
    TAuslegungListe gespeichert = TAusdehnungAuslegung::loadXml(tools, xmlString, true, art.teil);
    if (art.feste == 0)
        auslegungen = std::move(gespeichert);
    else if (!gespeichert.empty())
        auslegungen.front() = std::move(gespeichert.front());
}

QString TAuslegungsteilBerechnung::auslegungenXML() const {
    const bool vorhanden =
        std::any_of(auslegungen.begin(), auslegungen.end(), [](const auto& a) { return a != nullptr; });
    // A list of nothing but null places counts as empty here.
    if (!vorhanden && !art.leereAuslegungenSchreiben)
        return {};
    return TAusdehnungAuslegung::createXmlFromList(auslegungen);
}

QString TAuslegungsteilBerechnung::createXML() {
    QStringList teile;
    // The two extra places are for the predecessor's result and the sizings.
    teile.reserve(qsizetype(eingaben.size()) + 2);
    for (const auto& eingabe : eingaben)
        teile.append(eingabe->xml());
    if (art.vorgaengerErgebnis)
        teile.append(TAusdehnungAuslegung::createQuiran4ErgebnisXML(inputQuiran4Ergebnis));
    teile.append(auslegungenXML());
    // Put together in one piece of memory of its final size: the sizings are large.
    qsizetype laenge = 2 * art.bereich.size() + 5;
    // The starting figure covers the enclosing tags: a name of 8 characters needs 2 · 8 + 5 = 21,
    // the 5 being the brackets and the slash.
    for (const QString& teil : std::as_const(teile))
        laenge += teil.size();
    QString xml;
    xml.reserve(laenge);
    TVizuruz::oeffneXML(xml, art.bereich);
    for (const QString& teil : std::as_const(teile))
        xml += teil;
    TVizuruz::schliesseXML(xml, art.bereich);
    return xml;
}

// Parts without art.angebotssatz report false and write nothing. The columns are passed as a
// function, so they are worked out only when it is called.
bool TAuslegungsteilBerechnung::saveInPelm(int angebotID, int positionsID, const QString& projektbezeichnung,
                                           bool nurQuiranArtikel, bool ueberschreiben) {
    Q_UNUSED(projektbezeichnung);
    Q_UNUSED(nurQuiranArtikel);
    if (!art.angebotssatz)
        return false;
    return speichereAngebotssatz(tools, art.teil, angebotID, positionsID, ueberschreiben,
                                 [this] { return angebotsspalten(); });
}

// The same sizing comes back for either value of druckseitig.
TAusdehnungAuslegung* TErgebnisteilBerechnung::getErgebnisAuslegung(bool druckseitig) const {
    Q_UNUSED(druckseitig);
    return auslegungNr(auslegungsliste(), -1);
}

// An empty list can also mean that there is no sizing yet.
QList<t_Fehlteil> TErgebnisteilBerechnung::fehlendeTeile() const {
    const TAusdehnungAuslegung* W = getErgebnisAuslegung(true);
    return W ? W->fehlteile() : QList<t_Fehlteil>();
}

// The sizing's own articles come first, then those zusatz adds. Without a sizing or database
// access the list stays empty and zusatz is not called.
t_ArrQuiranInputDatanormArtikel
TErgebnisteilBerechnung::artikelDerAuslegung(bool nurQuiranArtikel, const Artikelzusatz& zusatz) const {
    t_ArrQuiranInputDatanormArtikel liste;
    TAusdehnungAuslegung* W = getErgebnisAuslegung(false);
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (!W || !db)
        return liste;
    W->anhaengenArtikelliste(liste, nurQuiranArtikel, ABSICHERUNG_SYSTEM_NETZ, 0);
    zusatz(liste, *db);
    return liste;
}
