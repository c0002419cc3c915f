/*
 * Holds the registers from which the shell builds its pages: the program parts with their page
 * lists, the page factories, the preparations and the language followers. Each lives in a
 * function-local static, so it exists at its first use even when a library registers during static
 * initialisation. A part must be registered before registriereSeitenKlasse, since that call
 * searches the page lists for the class name. erzeugeSeite then joins both sides and turns a row
 * into a page.
 */
#include "shell/QuiranSeitenRegister.h"

#include "foundation/QuiranTools.h"
#include "shell/wndQuiranPlatzhalter.h"

#include <QMap>
#include <QPair>

#include <exception>

namespace {

// The selection list by position; the project pages, the shell's own, stand first.
QMap<int, TProgrammteilInfo>& teileNachPosition() {
    static QMap<int, TProgrammteilInfo> t = {
        {0,
         {PROJEKTVERWALTUNG,
          3090,
          QStringLiteral("Projektverwaltung"),
          QString(),
          true,
          {seitenZeile("TfrmProjektverwaltungProjekt", 2229, "Project"),
           seitenZeile("TfrmProjektverwaltungOrdner", 3169, "Projektordner")}}}};
    return t;
}

// The map's values in ascending position, kept as a list so that the selection can be read by
// index. registriereProgrammteil has to renew it after each change of the map.
QList<TProgrammteilInfo>& tabelle() {
    static QList<TProgrammteilInfo> t = teileNachPosition().values();
    return t;
}

// The key is the part's number with the row of its page list, counted from 0.
QMap<QPair<int, int>, TSeitenFabrik>& fabriken() {
    static QMap<QPair<int, int>, TSeitenFabrik> f;
    return f;
}

QMap<int, TSeitenVorbereitung>& vorbereitungen() {
    static QMap<int, TSeitenVorbereitung> v;
    return v;
}

QList<TSprachfolge>& sprachfolgen() {
    static QList<TSprachfolge> f;
    return f;
}

} // namespace

void registriereProgrammteil(int position, TProgrammteilInfo info) {
    QMap<int, TProgrammteilInfo>& teile = teileNachPosition();
    // The part's earlier row goes first, whatever its position: registered at 3 and then at 5, it
    // stands only at 5. Another part already standing at the new position is replaced by the
    // insert.
    for (auto it = teile.begin(); it != teile.end();)
        it = it->teil == info.teil ? teile.erase(it) : std::next(it);
    teile.insert(position, std::move(info));
    tabelle() = teile.values();
}

const QList<TProgrammteilInfo>& programmteilTabelle() {
    return tabelle();
}

// The pointer leads into the shared list and is valid only until the next registriereProgrammteil,
// which assigns that list anew.
const TProgrammteilInfo* programmteilInfo(t_enumProgrammteil teil) {
    for (const auto& i : programmteilTabelle())
        if (i.teil == teil)
            return &i;
    return nullptr;
}

// Counts places in the list, not registered positions: parts at positions 0, 2 and 5 have the
// indexes 0, 1 and 2.
int auswahlIndex(t_enumProgrammteil teil) {
    const auto& t = programmteilTabelle();
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i).teil == teil)
            return i;
    return -1;
}

QString programmteilText(t_enumProgrammteil teil) {
    if (const auto* i = programmteilInfo(teil))
        return getLocalizedText(i->textId, i->text);
    return getLocalizedText(824, QStringLiteral("Programmteile"));
}

void registriereSeite(t_enumProgrammteil teil, int zeile, TSeitenFabrik fabrik) {
    fabriken().insert({int(teil), zeile}, std::move(fabrik));
}

bool registriereSeitenKlasse(const QString& klasse, const TSeitenFabrik& fabrik) {
    bool genannt = false;
    for (const TProgrammteilInfo& info : programmteilTabelle())
        for (int zeile = 0; zeile < info.seiten.size(); ++zeile)
            if (info.seiten.at(zeile).klasse == klasse) {
                // No break follows, because several parts may name the same class and each such
                // row needs the factory.
                registriereSeite(info.teil, zeile, fabrik);
                genannt = true;
            }
    if (!genannt)
        writelnQuiran(QStringLiteral("Keine Seitenliste nennt %1").arg(klasse));
    return genannt;
}

void registriereSeitenVorbereitung(t_enumProgrammteil teil, TSeitenVorbereitung vorbereitung) {
    vorbereitungen().insert(int(teil), std::move(vorbereitung));
}

TVorbereitung bereiteProgrammteilVor(t_enumProgrammteil teil) {
    const auto it = vorbereitungen().constFind(int(teil));
    if (it == vorbereitungen().constEnd() || !*it)
        return {};
    try {
        // Only exceptions derived from std::exception become a reason; others pass on to the
        // caller.
        return (*it)();
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        writelnQuiran(text);
        return {false, text};
    }
}

void registriereSprachfolge(TSprachfolge folge) {
    if (folge)
        sprachfolgen().append(std::move(folge));
}

void folgeSprache() {
    // A text that stays in the earlier language is no reason to keep the others from following.
    for (const TSprachfolge& f : std::as_const(sprachfolgen())) {
        try {
            f();
        } catch (const std::exception& e) {
            writelnQuiran(QString::fromLocal8Bit(e.what()));
        }
    }
}

// The selection list stays, so that erzeugeSeite still answers afterwards, with placeholders.
void entferneSeitenFabriken() {
    fabriken().clear();
    vorbereitungen().clear();
    sprachfolgen().clear();
}

TQuiranStandardForm* erzeugeSeite(t_enumProgrammteil teil, int zeile, QWidget* owner) {
    const TProgrammteilInfo* info = programmteilInfo(teil);
    if (!info || zeile < 0 || zeile >= info->seiten.size())
        return nullptr;
    const TSeitenZeile& s = info->seiten.at(zeile);
    // Project pages are not steps of a calculation: their -1 makes getSchritteStr return an empty
    // text. In another part with five rows, row 0 becomes step 1 of 5.
    const bool projekt = teil == PROJEKTVERWALTUNG;
    const TSeitenRahmen rahmen{.owner = owner,
                               .schrittNr = projekt ? -1 : zeile + 1,
                               .gesamtAnzahl = projekt ? -1 : int(info->seiten.size()),
                               .programmteil = teil,
                               .formularIsErgebnis = s.ergebnis,
                               .withExpertenmodus = s.experte};
    const auto it = fabriken().constFind({int(teil), zeile});
    if (it != fabriken().constEnd() && *it)
        return (*it)(rahmen);
    return new TfrmPlatzhalterSeite(rahmen, s.klasse, s.titel);
}
