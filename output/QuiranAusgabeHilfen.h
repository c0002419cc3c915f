#pragma once

// What the text report, the GAEB export and the short overview share: how texts of the project and the
// product database are cut into lines, the water reserve's values, which parts have an article list, when an
// article shows its number, and the message of a failed write.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/Vizuruz_Converter.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TQuiranBLL;
class TQuiranTools;

// The lines of a text, split at every line end (CR LF, and the bare LF of the project page's memos or
// a bare CR); an empty text gives one empty line.
QStringList ausgabeZeilen(const QString& text);
// The text with every control character (line ends, tabs) replaced by a blank, so that it cannot break
// a fixed-width line or record.
QString ohneSteuerzeichen(const QString& text);
// A label that ends in a colon: the text table keeps some of them without one.
QString mitDoppelpunkt(const QString& label);
// The value of a setting that the solution does not have (a limiter it does not need): a dash and no unit,
// so that nobody sets a device to 0.
inline const QString OHNE_EINSTELLUNG = QStringLiteral("\u2013");
// The water reserve of a part's data: the one chosen and, unless only that is shown (a station has no
// real reserve of its own), the real one, each in percent and in litres. Where the sizing takes the
// surcharge of SWKI 93-1 on the water content instead of a reserve (a Swiss heating plant), its factor
// stands in place of the chosen reserve and its rule.
struct t_AusgabeWasservorlage {
    bool nurGewaehlte = false;
    double gewProzent = 0.0;
    double gewLiter = 0.0;
    double effProzent = 0.0;
    double effLiter = 0.0;
    std::optional<double> swkiFaktor;
};
// The label of the surcharge factor of SWKI 93-1.
inline const t_LocalizedString SWKI_ZUSCHLAGSFAKTOR{11540, QStringLiteral("Zuschlagsfaktor nach SWKI 93-1")};
// The pressures of the drinking-water network that a station's note names for a plant made up directly
// from it: the network's supply pressure and the cut-off pressure of a booster, in bar gauge.
struct t_Netzdruecke {
    double versorgung = 0.0;
    double ausschalt = 0.0;
};
// The network's pressures where the plant is made up directly from the drinking-water network; none
// otherwise, since the network's pressure then says nothing about the plant.
inline std::optional<t_Netzdruecke> netzdruecke(bool trinkwassernetz, double versorgung, double ausschalt) {
    if (!trinkwassernetz)
        return std::nullopt;
    return t_Netzdruecke{versorgung, ausschalt};
}
// The note a station's documents give in place of the filling-pressure table: its vessels are not to be
// pre-filled with water, after the network's pressures where there are any (one decimal in locale, no
// grouping). texte looks the texts up in the document's language.
QString stationshinweis(const TQuiranBLL& texte, const QLocale& locale,
                        const std::optional<t_Netzdruecke>& netz);
// The parts whose managers list articles for the outputs.
bool teilHatArtikelliste(t_enumProgrammteil teil);
// A group of a document's article list: one of the part's, with the units asked for that no product fits
// (fehlteile) whose articles would have stood in it, each once; a group of the area that holds no
// article lists the missing units only.
struct t_Listengruppe {
    t_InnerArrQuiranInputDatanorm gruppe;
    QList<t_Fehlteil> fehlteile;
};
// The groups of liste in their order, with each unit that the manager of teil names as missing
// (fehlendeTeile) in the group of its area, or, where the list has none, in one group of that area
// before the first group of a later area.
QList<t_Listengruppe> listengruppen(TQuiranTools* tools, t_enumProgrammteil teil,
                                    const t_ArrQuiranInputDatanormArtikel& liste);
// Who reads a missing unit's lines: the engineer (printout, text report) is told what to change, the
// bidder (tender, offer) only what is missing and why.
enum class t_Fehlteilleser : quint8 { PLANER, BIETER };
// A missing unit's lines in an article list: that no solution was found (after what it is, unless the
// group's title names it: unterTitel and eigeneGruppe), then why.
QStringList fehlteilZeilen(const TQuiranBLL& texte, const t_Fehlteil& fehlteil, t_Fehlteilleser leser,
                           bool unterTitel = true);
// Whether an article's number is shown: a numeric one always; a coded article of the catalogue
// ("FKDN65") when it has a price and a text. A placeholder of a manager has neither and stays without.
bool zeigeArtikelnummer(const QString& nummer, bool hatPreis, const t_QuiranDatanorm& texte);
// The lines a part's sizing adds below an article's catalogue texts in the printout, the report and the
// tender: what the article needs on site that the catalogue cannot know (the pre-pressure to set on a
// vessel, or on a station's control vessel, that leaves the factory with another). bereich and gruppenNr
// name the article's group of the list. Empty for most articles.
QStringList artikelZusatztext(TQuiranTools* tools, t_enumProgrammteil teil, t_enumDatanormBereich bereich,
                              const QString& artikelnummer, int gruppenNr = 0);
// The mark of an article that is a unit not meeting its duty (the chosen heat exchanger whose surface or
// pressure drops miss the input), as the printout (in red and bold), the report and the tender write it
// above the article's texts: the heading and each figure that misses, in the texts' language and the
// numbers in locale. Empty for every other article.
QStringList artikelMangel(TQuiranTools* tools, const TQuiranBLL& texte, t_enumProgrammteil teil,
                          const QString& artikelnummer, const QLocale& locale);
// The role a part's station gives an article whose catalogue text cannot name it (the control vessel beside
// the basic and follow-up vessels), as the printout, the report and the tender write it before the
// article's texts ("Steuergefäß:"). Empty for every other article.
QString artikelRolle(TQuiranTools* tools, t_enumProgrammteil teil, t_enumDatanormBereich bereich,
                     const QString& artikelnummer);
// The message of a file that could not be written: the program's text, the file and the cause.
QString schreibfehlerMeldung(const TQuiranTools* tools, const QString& datei,
                             const t_Schreibergebnis& ergebnis);
// The heading of a product's data sheet: the heading's text followed by the product's catalogue name,
// whose leading brand is left out when the heading names it already ("… brendalux heat exchanger
// WT 60", not "… brendalux heat exchanger brendalux WT 60").
QString datenblattTitel(const QString& ueberschrift, const QString& bezeichnung);
