#pragma once

// The plain-text report of one program part, for e-mail and archives: fixed-width lines of the user's
// text format (width and left margin) with the project header, the part's data section, the article
// list and the program version. The report is built completely in memory by the constructor and
// written by a separate atomic write, so that its content is tested without files.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/Vizuruz_Converter.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranKennzeilen.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TAusdruckQuelle;

// A row of the report's header: the label and the value's lines.
struct t_QuiranTxtKopf {
    QString left;
    QStringList right;
};
using t_ArrQuiranTxtKopf = QList<t_QuiranTxtKopf>;

// A data row: label, formula symbol, value with its unit. A row with neither symbol nor value is
// written as its label alone; that is how tables enter the row list.
struct t_QuiranTxtContent {
    QString left;
    QString middle;
    QString right;
};
using t_ArrQuiranTxtContent = QList<t_QuiranTxtContent>;

// One cell of the filling-pressure table: temperature above, pressure below.
struct t_QuiranTxtTabelle {
    QString left;
    QString right;
};
using t_ArrQuiranTxtTabelle = QList<t_QuiranTxtTabelle>;

class TQuiranTextausgabe : public TQuiranBLL {
public:
    // The whole export with its dialogs: file, report, write, opening. True when the file was written;
    // a failed write is reported to the user and leaves the previous file as it was. A report that waits
    // for hyphenation patterns (bereiteDokumentVor) is written when they are read, and gives false here.
    static bool save(TQuiranTools* toolsObject, QWidget* AOwner, t_enumProgrammteil programmteil,
                     t_AusdruckOptionen& optionen);

    // Builds the whole report into the lines. quelle (not owned) replaces the part managers as the
    // source of the output records; the article list always comes from the part's manager.
    TQuiranTextausgabe(TQuiranTools* toolsObject, int lineLength, int leftMargin,
                       t_enumProgrammteil programmteil, const t_AusdruckOptionen& optionen,
                       TAusdruckQuelle* quelle = nullptr);
    ~TQuiranTextausgabe() override;

    // The finished lines, each with the margin in front and padded to the width.
    const QStringList& getLines() const { return lines; }
    // The file's text: the lines joined with CR LF, none after the last.
    QString text() const;
    // Writes the text as UTF-16 little-endian with byte-order mark, replacing a file only by a complete
    // one; the cause when it could not be written.
    t_Schreibergebnis saveToFile(const QString& dataname) const;

    // ---- Building blocks of the sections ----
    // The only way a line enters the report. Without wrapping (or for an empty text) one line: the
    // text padded to the width, never cut. With wrapping the text is set into lines of the width (see
    // umbrechen).
    void schreibeAbsatz(const QString& text, bool umbrechen);
    // A line of the width made of one character.
    void schreibeLinie(QChar zeichen);
    // Appends a data row; a label of several lines gives one row per line, the further ones with blank
    // symbol and value of the same lengths.
    static void fuegeZeileHinzu(t_ArrQuiranTxtContent& zeilen, const QString& label, const QString& wert,
                                const QString& symbol);
    // Writes the rows with their values ending at the right edge; symbolRechts right-aligns the symbols.
    // The symbols stand in one column behind the labels where the values leave room for it; a label
    // longer than its column (or, in a row without symbol, than what its value leaves) goes on in further
    // lines below, so that no symbol or value leaves its column.
    void schreibeZeilen(const t_ArrQuiranTxtContent& zeilen, bool symbolRechts);

    // The lines of a wrapped paragraph, without margin and padding, as setzeZeilen sets them to
    // lineLength characters, parting words as the language sprache does: a text that fits stays as it
    // is. An empty text gives no line.
    static QStringList umbrechen(const QString& text, int lineLength, const QLocale& sprache);
    // The lines of the article list's text column, as the printout sets an article's text (see
    // setzeArtikeltext) to breite characters.
    static QStringList textspalte(const QStringList& zeilen, int breite, const QLocale& sprache);
    // Pads text with blanks to breite, alternately in front (even length) and behind (odd length);
    // a longer text stays as it is.
    static QString zentriere(const QString& text, int breite);
    // The same with the blank in front while the length is odd.
    static QString zentriereUngeradeVorn(const QString& text, qsizetype breite);

    // The widths of the label column of data rows and of the value pieces.
    static constexpr int LABEL_MAX = 55;

    // Numbers of the report ("%0.Nn", with the unit behind a blank when there is one) in the locale of
    // the report's language; "%0.Nf" without grouping.
    QString n(double x, int stellen) const;
    QString n(double x, int stellen, const QString& einheit) const;
    QString f(double x, int stellen) const;
    QString t(int id, const char* vorgabe) const;
    // A text of the key figures; none for id 0.
    QString t(const t_TextId& text) const;
    int breite() const { return lineLength; }
    // The number format of the report's language.
    const QLocale& zahlenformat() const { return locale; }

private:
    void schreibeKopf(const t_ArrQuiranTxtKopf& kopf);
    void schreibeArtikelliste();

    QStringList lines;
    int lineLength = 72;
    int leftMargin = 8;
    t_AusdruckOptionen optionen;
    t_enumProgrammteil programmteil = AUSWAHL;
    QLocale locale;
    std::unique_ptr<TAusdruckQuelle> eigeneQuelle;
    TAusdruckQuelle* quelle = nullptr;
};

// The building blocks of a part's data section in the text report: the part's section writes its title,
// collects its rows (tables enter them as label-only rows) and writes them in one pass. The shared
// tables live in QuiranTextausgabeAbschnitte.cpp.
class TTextabschnitt {
public:
    explicit TTextabschnitt(TQuiranTextausgabe& bericht);

    // A blank line, the title, a rule of '=' and a blank line.
    void schreibeAbschnitt(const QString& titel);
    void schreibeZeilen(const t_ArrQuiranTxtContent& zeilen, bool symbolRechts) {
        bericht.schreibeZeilen(zeilen, symbolRechts);
    }
    static void fuegeZeileHinzu(t_ArrQuiranTxtContent& zeilen, const QString& label, const QString& wert,
                                const QString& symbol) {
        TQuiranTextausgabe::fuegeZeileHinzu(zeilen, label, wert, symbol);
    }
    static QString zentriere(const QString& text, int breite) {
        return TQuiranTextausgabe::zentriere(text, breite);
    }

    void schreibeErzeugertabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                 const t_AusgabeErzeugerdaten& gesamt,
                                 const t_ArrAusgabeErzeugerdaten& erzeuger) const;
    void schreibeWaermepumpentabelle(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                     const TRecAusgabeWaermepumpen& gesamt,
                                     const TArrAusgabeWaermepumpen& pumpen) const;
    void schreibeHeizflaechentabelle(t_ArrQuiranTxtContent& zeilen,
                                     const t_ArrAusgabeSystemdaten& flaechen) const;
    // The extraction systems of a ground source: the heads with their units, a rule, one numbered row
    // per system (type, pipe length, content), a rule, the total row and a blank row.
    void schreibeGewinnsystemtabelle(t_ArrQuiranTxtContent& zeilen, const TRecAusgabeGewinnsystem& gesamt,
                                     const TArrAusgabeGewinnsystem& systeme) const;
    // The water reserve, then for a station (only the chosen reserve) its note, with the network's
    // pressures netz where the plant is made up from the drinking-water network, else the
    // filling-pressure table.
    void schreibeDruckhaltung(t_ArrQuiranTxtContent& zeilen, const t_AusgabeWasservorlage& w,
                              const t_arrFuelldruck& tabelle,
                              const std::optional<t_Netzdruecke>& netz = std::nullopt) const;
    void schreibeFuelldrucktabelle(t_ArrQuiranTxtContent& zeilen, const t_arrFuelldruck& tabelle) const;
    // The part's key figures, each row in the report's language.
    void fuegeKennzeilenHinzu(t_ArrQuiranTxtContent& z, const t_Kennzeilen& kennzeilen) const;
    // A section of the key figures alone.
    void schreibeKennzeilen(const QString& titel, const t_Kennzeilen& kennzeilen);

    QString n(double x, int stellen) const { return bericht.n(x, stellen); }
    QString n(double x, int stellen, const QString& einheit) const { return bericht.n(x, stellen, einheit); }
    QString f(double x, int stellen) const { return bericht.f(x, stellen); }
    QString t(int id, const char* vorgabe) const { return bericht.t(id, vorgabe); }
    QString t(const t_TextId& text) const { return bericht.t(text); }
    // The report's line width.
    int breite() const { return lineLength; }
    // The report's texts and number format, for the notes a part words itself.
    const TQuiranBLL& texte() const { return bericht; }
    const QLocale& zahlenformat() const { return bericht.zahlenformat(); }

private:
    TQuiranTextausgabe& bericht;
    const int lineLength;

    void schreibeWasservorlage(t_ArrQuiranTxtContent& zeilen, const t_AusgabeWasservorlage& w) const;
    void schreibeStationshinweis(t_ArrQuiranTxtContent& zeilen,
                                 const std::optional<t_Netzdruecke>& netz) const;
    // The cell of the expansion pipe under its head of the two lengths (centred in the column): each size
    // ends where its length ends, as the other figures end under their heads; where they would not stand
    // apart so, both are centred in half the column and spread to its width.
    static QString rohrzelle(const QString& klein, const QString& gross, const QString& kopf, int breite);
    // The lines of a table row: the first cell padded behind, the others in front, one blank between
    // them. A cell wider than its column goes on in further lines of it, between its words or behind the
    // slash or hyphen of a compound where that saves a line (setzeZelle; a word wider than the column
    // parted as the language sprache parts it, with a hyphen that marks the cut), the first cell's further
    // lines indented by einzug, the width of the row's number.
    static QStringList tabellenzeilen(const QStringList& zellen, const QList<int>& breiten, qsizetype einzug,
                                      const QLocale& sprache);
    // A row of a generator table: the type and the cells between it and the expansion pipe's sizes.
    struct t_Erzeugerzeile {
        QString typ;
        QStringList werte;
        QString adlKlein;
        QString adlGross;
    };
    // A generator table: two heading rows (the columns' titles and units between the type and the
    // expansion pipe), a rule, one numbered row per generator, a rule, the total row and a blank row.
    void schreibeErzeugerzeilen(t_ArrQuiranTxtContent& zeilen, const QString& titel,
                                const QStringList& koepfe, const QStringList& einheiten,
                                const QList<t_Erzeugerzeile>& erzeuger, const t_Erzeugerzeile& gesamt) const;
};
