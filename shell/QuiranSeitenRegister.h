#pragma once

// The program parts, their page lists and the factories that build the pages. The page libraries put
// their parts with their page lists into the selection list and register a factory for their rows; a
// row without one gets a placeholder page, so that the navigation never names a part or a page class of
// a later library.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TQuiranStandardForm;
struct TSeitenRahmen;

struct TSeitenZeile {
    QString klasse;
    t_LocalizedString titel; // the page's caption by text id
    bool experte = false;
    bool ergebnis = false;
};

// How the vessel tab of a part's result page works.
struct t_MagSeite {
    // How choosing or dropping the vessel sets the station choice of the result page.
    enum class t_Spiegel {
        KEINER,
        // The station is chosen exactly when the vessel is not.
        ENTWEDER,
        // The station stays chosen; the vessel on the suction side follows the vessel's choice.
        SAUGSEITE,
        // Dropping the vessel swaps the station's two choices; choosing it drops both.
        WECHSEL,
    };
    // The tab offers the vessel alternatives.
    bool auswahl = true;
    t_Spiegel spiegel = t_Spiegel::KEINER;
};

struct TProgrammteilInfo {
    t_enumProgrammteil teil = AUSWAHL;
    int textId = 0;
    QString text;
    QString key; // XML area key; empty for the project pages
    bool versteckt = false;
    QList<TSeitenZeile> seiten;
    // Shown when the part's preparation fails, after which the user goes back to the selection; a
    // part without its own message gets the general one and stays.
    t_LocalizedString nichtVorbereitet{};
    t_MagSeite magSeite{};
};

// The part's row with the vessel tab of its result page.
inline TProgrammteilInfo mitMagSeite(TProgrammteilInfo info, t_MagSeite magSeite) {
    info.magSeite = magSeite;
    return info;
}

// A row of a page list.
inline TSeitenZeile seitenZeile(const char* klasse, int textId, const char* titel, bool experte = false,
                                bool ergebnis = false) {
    return {QString::fromLatin1(klasse), {textId, QString::fromUtf8(titel)}, experte, ergebnis};
}

// Puts the part's row, with its page list, at position of the selection list (0 holds the project pages);
// a part registered again takes its new row. The libraries that hold a part's pages register it before
// their pages; the rows stay for the program's life.
void registriereProgrammteil(int position, TProgrammteilInfo info);
// The selection list in its order (index 0 the project pages, 6 the quick sizing; both hidden).
const QList<TProgrammteilInfo>& programmteilTabelle();
const TProgrammteilInfo* programmteilInfo(t_enumProgrammteil teil);
// Position in the selection list; -1 for AUSWAHL.
int auswahlIndex(t_enumProgrammteil teil);
// The part's text in the current language.
QString programmteilText(t_enumProgrammteil teil);

using TSeitenFabrik = std::function<TQuiranStandardForm*(const TSeitenRahmen& rahmen)>;
void registriereSeite(t_enumProgrammteil teil, int zeile, TSeitenFabrik fabrik);
// Registers the factory for every row of every part whose page list names the class; false when no list
// names it (a misspelt name would otherwise leave placeholders unnoticed).
bool registriereSeitenKlasse(const QString& klasse, const TSeitenFabrik& fabrik);
template <class Seite> bool registriereSeitenKlasse(const char* klasse) {
    return registriereSeitenKlasse(
        QString::fromLatin1(klasse),
        [](const TSeitenRahmen& rahmen) -> TQuiranStandardForm* { return new Seite(rahmen); });
}
// Makes a part ready before one of its pages is shown (the heat exchanger reaches its outside engine
// here): bereit false when the part cannot go on, with grund telling the user why (in the user's
// language; empty when there is nothing to add). The library that owns the part's manager registers it.
struct TVorbereitung {
    bool bereit = true;
    QString grund;
};
using TSeitenVorbereitung = std::function<TVorbereitung()>;
void registriereSeitenVorbereitung(t_enumProgrammteil teil, TSeitenVorbereitung vorbereitung);
// Ready when the part has no preparation or its preparation succeeded; a preparation that throws is not
// ready, with the exception's text as its reason.
TVorbereitung bereiteProgrammteilVor(t_enumProgrammteil teil);
// Puts what the parts keep in the language of the texts (their results' program texts) into the language
// just chosen, before the pages take their texts anew. The library that owns such results registers it.
using TSprachfolge = std::function<void()>;
void registriereSprachfolge(TSprachfolge folge);
void folgeSprache();
// Forgets every page factory, preparation and language follower.
void entferneSeitenFabriken();
// The page of row zeile of the part, from its factory or as a placeholder.
TQuiranStandardForm* erzeugeSeite(t_enumProgrammteil teil, int zeile, QWidget* owner);
