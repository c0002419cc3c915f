#pragma once

// Every document of every part in German, English and Czech, as its reader gets it: the printout in both
// layouts (the texts of its pages), the text report at the narrowest, the usual and the widest line, the
// priced tender file (its text records), the short overview (its rows as its pages show them), the drawing
// overview (the texts of its page), the offer database's value rows (each with the unit of its slot in the
// tender text) and the heating plant's drawing (its texts). Each part comes from the new-project template and
// is calculated as the output page calculates it; the heat exchanger also with a brine side entering below 0
// °C and with a unit taken from the complete list that does not meet its duty, the heating plant also in
// Switzerland, and the parts whose temperatures are typed to a tenth also with such temperatures. The quick
// sizing's documents hold the project's data alone. A check of the documents walks them all through
// alleDokumente.

#include "../modules/ModulAusgabeSupport.h"

#include <QString>
#include <QStringList>

#include <functional>

// One line of a document: a text of a printed page (with its look), a line of the report, a tender
// record's content or a row of the short overview.
struct t_Dokumentzeile {
    QString text;
    bool fett = false;
    bool rot = false;
    // A position number of the printout's article list ("1.2"), a cell of its own.
    bool position = false;
};

struct t_Dokument {
    // What the document is ("printout, data list", "text report 72/8", "tender file", "short overview",
    // "drawing overview", "offer database", "drawing").
    QString name;
    QList<t_Dokumentzeile> zeilen;
    // The number of lines per page where the document has pages of rows (the short overview), else 0.
    int zeilenJeSeite = 0;
};

// A project of one part that the walk builds its documents from.
struct t_Dokumentfall {
    const char* name;
    t_enumProgrammteil teil;
    // Changes the part taken from the template and calculated; nullptr keeps the template's. A failure is
    // a test failure of the walk.
    std::function<void(TQuiranTools* tools)> aendere;
    // The region the project is sized and written in.
    t_enumRegionen region = GERMANY;
};

class DokumentRundgang : public ModulTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every part from the template, and the heat exchanger's special ones.
    static const QList<t_Dokumentfall>& faelle();
    // The non-fitting heat exchanger alone.
    static const t_Dokumentfall& unpassenderWaermeuebertrager();

    // The project of fall, calculated; false (after a test failure) where it cannot be built.
    bool richteEin(const t_Dokumentfall& fall);
    // Every document of the part of the project in the program's current language.
    QList<t_Dokument> dokumente(t_enumProgrammteil teil);

    // Calls pruefe for every document of every case in German, English and Czech; sprache is the
    // language's short name ("de", "en", "cz").
    void alleDokumente(const std::function<void(const t_Dokumentfall& fall, const QString& sprache,
                                                const t_Dokument& dokument)>& pruefe);
    void setzeSprache(int sprache);

    std::unique_ptr<TQuiranStandardForm> seite;
    QTemporaryDir dir;
    // The offers stored so far, each of its own number.
    int angebote = 0;
};

// The heating plant of the project with a heat exchanger of 400 kW and 120 °C primary as its second
// generator.
void heizungMitUebertrager(TQuiranTools* tools);
// The heating plant of the project with a vessel solution chosen as on the result page (in Switzerland the
// template's plant takes a station).
void heizungMitGefaess(TQuiranTools* tools);
// Both: in Switzerland 500 kW take the smallest surcharge, and the volume after Uhlmann can be the larger.
void heizungMitUebertragerUndGefaess(TQuiranTools* tools);
// The heat exchanger of the project heating a brine of 34 % ethylene glycol from -4 to 2 °C with water
// cooling from 10 to 6 °C.
void waermeuebertragerMitSole(TQuiranTools* tools);
// The heat exchanger of the project with the smallest plate of the complete list taken for 100 kW, which it
// cannot meet.
void waermeuebertragerZuKlein(TQuiranTools* tools);
// The water heater of the project with its store between 12.5 and 62.5 °C.
void wassererwaermerMitZehnteln(TQuiranTools* tools);
// The solar plant of the project with a standstill temperature of 132.5 °C and a lowest system temperature
// of -12.5 °C.
void solaranlageMitZehnteln(TQuiranTools* tools);
// The chilled-water network of the project with a flow of 7.5 °C and a return of 12.5 °C.
void kaltwassernetzMitZehnteln(TQuiranTools* tools);
// The geothermal source of the project with its heat pump's output of 10.5 kW.
void erdwaermequelleMitZehnteln(TQuiranTools* tools);
