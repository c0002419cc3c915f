#pragma once

// What the heat-exchanger part tells the user in its own words: the engine's messages, which the engine
// gives as codes with their figures, a short piece of an engine answer that cannot be read, and whether a
// unit's result meets what the input asks for.

#include "foundation/QuiranRegelmeldung.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class TQuiranBLL;
class TWaermeuebertragerEingabe_halvix;
struct t_WaermeuebertragerResult;

// The engine's messages of one calculation (the answer of GetMessageList: one a line, each a code and
// its figures after ";"), each a line in the texts' language with its numbers in locale. The engine's warm
// side is the primary side in heating and the secondary side in cooling (kuehlung, the system the
// calculation was sent in); the reasons why a unit does not fit stand in the line that names the unit.
// Blank lines are skipped; no message gives an empty list. nullopt when a line is none of the engine's
// messages (an unknown code, a missing figure or one that is no number or side): the answer cannot be
// read, and none of it is worded.
std::optional<QStringList> halvixMeldungstexte(const TQuiranBLL& texte, const QByteArray& antwort,
                                               bool kuehlung, const QLocale& locale = QLocale());

// The most characters of an engine answer that a message quotes.
inline constexpr int HALVIX_AUSZUG_ZEICHEN = 40;
// The start of an engine answer to quote in a message: Windows-1252, control characters and runs of
// blanks as one blank, at most HALVIX_AUSZUG_ZEICHEN characters and "…" where it is cut. Empty for an
// answer of nothing but blanks.
QString halvixAntwortauszug(const QByteArray& antwort);

// A side's pressure drop against the one the input permits, kPa; a permitted drop of 0 sets no limit.
struct t_WtDruckverlust {
    double ist = 0.0;
    double erlaubt = 0.0;

    bool zuHoch() const;
};

// What a unit's result shows against the input: its surface margin (%), which must not be below 0, and each
// side's pressure drop. A result without figures (zeros) meets it.
struct t_WaermeuebertragerErfuellung {
    double flaechenueberschuss = 0.0;
    t_WtDruckverlust primaer;
    t_WtDruckverlust sekundaer;

    bool flaecheZuKlein() const { return flaechenueberschuss < 0.0; }
    bool erfuellt() const { return !flaecheZuKlein() && !primaer.zuHoch() && !sekundaer.zuHoch(); }
};

// The result's figures against the permitted pressure drops of the input.
t_WaermeuebertragerErfuellung erfuellungDes(const t_WaermeuebertragerResult& ergebnis,
                                            const TWaermeuebertragerEingabe_halvix& eingabe);

// A side's pressure drop as the part writes it wherever it shows it (the documents' tables, the mark of a
// unit that does not meet the input, the result page), so that a figure has one form in each: in kPa
// with one decimal, as the catalogue text gives it, or with as many more as a breach needs to show.
QString druckverlustText(const t_WtDruckverlust& druckverlust, const QLocale& locale);
// The surface margin (%) likewise, with stellen decimals or more where a margin below 0 needs them.
QString flaechenueberschussText(double flaechenueberschuss, int stellen, const QLocale& locale);
// The forms those texts write the figures in, for a text that is written elsewhere (the catalogue's
// value rows of the unit).
t_Zahlform druckverlustForm(const t_WtDruckverlust& druckverlust);
t_Zahlform flaechenueberschussForm(double flaechenueberschuss, int stellen);

// One figure that misses: what it is ("Flächenüberschuss", "Druckverlust (primäre Seite)") and how it
// stands against its limit ("-67,31 % statt mindestens 0 %").
struct t_Mangelangabe {
    QString was;
    QString wert;
};
// The figures that miss, the surface margin with flaecheStellen decimals and the pressure drops, each as
// druckverlustText and flaechenueberschussText write them, in the texts' language and the numbers in
// locale.
// Empty for a unit that meets the input.
QList<t_Mangelangabe> mangelangaben(const TQuiranBLL& texte, const t_WaermeuebertragerErfuellung& erfuellung,
                                    const QLocale& locale, int flaecheStellen);
// The words that mark a chosen unit that does not meet the input: a heading, then a line for each figure
// that misses. Empty for a unit that meets it.
QStringList erfuellungszeilen(const TQuiranBLL& texte, const t_WaermeuebertragerErfuellung& erfuellung,
                              const QLocale& locale, int flaecheStellen);
// The short heading of the figures where a table has room for few words.
QString mangelueberschriftKurz(const TQuiranBLL& texte);
