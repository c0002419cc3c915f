#pragma once

#include "foundation/QuiranProgrammteil.h"
#include "output/QuiranAusdruckXML.h"
#include "output/printcontrols.h"
#include "output/tvPDFOnlineReport.h"

#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TQuiranTools;
struct t_Schreibergebnis;
class TQuiranAusdruckGui;

// The pages of one printout as the preview shows them: one item tree per page, drawn onto any painter
// whose coordinates are page units.
using TAusdruckSeiten = std::vector<std::shared_ptr<TPrintSheet>>;

// Positions of a printout page (page units).
inline constexpr int DRUCK_LINKS = 200;       // first column, start of full-width lines
inline constexpr int DRUCK_KOPF_OBEN = 60;    // logo and first letterhead line
inline constexpr int DRUCK_RECHTS = 1970;     // no text box reaches beyond it
inline constexpr int DRUCK_ENDE = 2780;       // a cell ending below it starts a new page
inline constexpr int DRUCK_START = 420;       // the body of every page begins here
inline constexpr int DRUCK_ZEILENABSTAND = 5; // added to the cell when a text advances
inline constexpr int DRUCK_TEXTGROESSE = 35;
inline constexpr int DRUCK_ARTIKELGROESSE = 33;
// The largest logo in the header; a larger picture is scaled down to it.
inline constexpr int DRUCK_LOGO_MAX = 300;

// One column of the article table: its box's left edge and width, and how its texts stand in the box.
struct t_Artikelspalte {
    int x = 0;
    int breite = 0;
    TAlignment ausrichtung = taLeftJustify;
};

// How one text of the layout is set: the cell height (height), the font's size, whether y moves below
// it afterwards, style, background, alignment in its box, font, whether it is broken into lines that
// fit, whether it may start a new page and the band of the report it belongs to.
struct t_DruckArt {
    int fontSize = DRUCK_TEXTGROESSE;
    int height = -1; // -1: the font size
    bool advance = false;
    TFontStyles fontStyle = 0;
    TColor bgColor = clWhite;
    TColor color = clBlack;
    TAlignment alignment = taLeftJustify;
    QString fontName = QStringLiteral("Arial");
    bool wrap = false;
    bool noPageBreak = false;
    TEnumReportSection section = rsecUndefined;

    int zellhoehe() const { return height < 0 ? fontSize : height; }
};

// What a PDF file says about itself.
struct t_PdfAngaben {
    QString titel;
    QString autor;
    QString produzent;
    QString ersteller;
};

// The maker's name in the document information of a PDF.
inline constexpr QLatin1String PDF_HERSTELLER{"Tervane GmbH"};

// The pages as a PDF document: A4 portrait, one PDF page per page, texts as text in the embedded fonts,
// and the given document information. Empty when there is no page.
QByteArray erstellePdf(const TAusdruckSeiten& seiten, const t_PdfAngaben& angaben);
// A page as a picture of width x height pixels on white.
QImage seitenBild(TPrintSheet& seite, QSize groesse);
// Draws the page onto a painter whose device is one page (a printer page, a PDF page).
void zeichneSeite(QPainter& p, TPrintSheet& seite);

// Turns the result of one program part into printed pages. The preview variant lays the pages out as
// print items and shows them in the printout window; the report variant writes the same boxes into a
// report definition instead.
class TQuiranAusdruckDaten : public TQuiranAusdruckBasis {
public:
    explicit TQuiranAusdruckDaten(TQuiranTools* toolsObject, bool oldWsVariant = true);
    ~TQuiranAusdruckDaten() override;

    // Builds the content, lays out all pages and, in the preview variant, shows them in the printout
    // window, which stays open after the call.
    void druckeProjekt(t_enumProgrammteil gewaehlt, bool forDS, t_AusdruckOptionen& optionen) override;
    // The report definition of the last layout run; empty in the preview variant.
    QString druckeXMLProjekt(t_enumProgrammteil gewaehlt, bool forDS, t_AusdruckOptionen& optionen);
    // What druckeProjekt does but the window: the content and every page.
    void erstelleAusdruck(t_enumProgrammteil gewaehlt, bool forDS, const t_AusdruckOptionen& optionen);

    // Replaces the part managers as the source of the content (not owned); nullptr restores them.
    void setQuelle(TAusdruckQuelle* quelle) { FQuelle = quelle; }

    const TAusdruckSeiten& seiten() const { return FSeiten; }
    const TAusdruckXML* inhalt() const { return FXmlData.get(); }
    const TPDFReport* bericht() const { return FXmlReport.get(); }
    TQuiranAusdruckGui* gui() const { return druckGui.get(); }
    int getSeitenAnzahl() const { return seitenAnzahl; }
    int getDruckTop() const { return druckTop; }

    // The outputs of the printout window. Each file is written whole or not at all, so that a failure
    // leaves an earlier file of the name as it was; a failure is reported to the user and gives false.
    // The PDF of the pages.
    bool speicherePDF(const QString& dateiname);
    QByteArray pdfDaten() const;
    // One JPEG picture per page in the project folder, named by seitenbildDateiname: the project number
    // and the part's name, "_", the page number, ".jpg".
    bool speichereJPGs();
    // The report definition ("print.xml") and the compact print XML ("printAlt.xml"), both UTF-16 with
    // byte-order mark; the layout runs a second time for the first.
    bool speichereXML(const QString& dateiname1, const QString& dateiname2);

    // ---- Primitives of the page (also for the content layouts) ----
    // The one text primitive; y is the running position. A text wider than its cell is set smaller (see
    // einpassGroesse) or, where that does not fit either, on lines of the cell's width below each other
    // (in the page's header and footer cut as wertImFeld does); a cell that advances ends its row below
    // the lowest line of the row's other cells.
    void druckeText(const QString& text, int x, int width, int& y, const t_DruckArt& art);
    // druckeText in Arial on white, the cell as high as the font.
    void druckeArialText(const QString& text, int x, int width, int& y, t_DruckArt art);
    // druckeArialText aligned as the cell says.
    void druckeRecString(const TRecString& value, int x, int width, int& y, t_DruckArt art);
    void druckeLinie(QPoint pointA, QPoint pointB, TColor color, int width, TEnumReportSection section);
    // The text set into lines no wider than width in that font, as setzeZeilen sets them in the
    // language sprache: an empty text is one empty line.
    static QStringList brecheText(const QString& text, int width, int fontSize, const QString& fontName,
                                  TFontStyles fontStyle, const QLocale& sprache);
    int abschnittY(TEnumReportSection section, int y) const;
    // A value of the page header in its field of that width, in bold Arial: whole at the header's size
    // when it fits, else at the largest smaller size down to four fifths of it at which it fits, else
    // cut at that size and ended with "…". Never wider than the field.
    struct t_Feldtext {
        QString text;
        int fontSize = DRUCK_TEXTGROESSE;
    };
    static t_Feldtext kopfwertImFeld(const QString& text, int width);
    // The same for any text in its font.
    static t_Feldtext wertImFeld(const QString& text, int width, const QString& fontName, int fontSize,
                                 TFontStyles fontStyle);
    // The largest type size from fontSize down to four fifths of it at which the text fits the width; 0
    // when it fits at none.
    static int einpassGroesse(const QString& text, int width, const QString& fontName, int fontSize,
                              TFontStyles fontStyle);
    // Finishes the page under way and starts the next with its header and footer; y becomes the body's
    // start.
    void neueSeite(int& y);
    void schliesseSeite();
    // The article table, on a new page.
    void druckeArtikelliste(int& y);
    // Whether an article of n text lines starts a new page when the table stands at y: where few lines
    // remain, an article that would nearly fit or nearly fill them goes to the next page.
    static bool artikelAufNeueSeite(int y, int n);
    // The columns of the article table: position, article number, quantity, article text, price and
    // total price. Without prices the text column runs to the page's right edge.
    static std::array<t_Artikelspalte, 6> artikelspalten(bool preise);
    // The lines of an article's text as the table prints them in a text column of that width, so that
    // no tender text is cut off or runs under the prices (see setzeArtikeltext).
    static QStringList artikelzeilen(const QStringList& text, int breite, const QLocale& sprache,
                                     TFontStyles stil = 0);
    // The lines of an article: the mark of a unit that does not meet its duty (in bold), then its texts.
    static QStringList artikelzeilen(const TRecDatanormProduct& produkt, int breite, const QLocale& sprache,
                                     qsizetype& mangelzeilen);
    // The height a group of the article table takes with its headline and column heads, its articles'
    // texts in a text column of that width.
    static int artikelgruppeHoehe(const TRecDatanormElement& gruppe, int textbreite, const QLocale& sprache);
    // The type size of an article cell that must stand whole in its column (a price): the table's size,
    // or the largest smaller one at which the text fits the width.
    static int artikelSchriftgroesse(const QString& text, int width);

private:
    // druckeText without closing the row.
    void setzeText(const QString& text, int x, int width, int& y, const t_DruckArt& art);
    void erstelleSeiten();
    void druckeKopf(int& y);
    void druckeFuss();
    void druckeArtikelzelle(const QString& text, const t_Artikelspalte& spalte, int& y, bool advance,
                            bool einpassen = false, bool mangel = false);
    // The column heads of the article table at y; y moves below them.
    void druckeArtikelkoepfe(int& y);
    void druckeBild(const QImage& bild, int x, int y);

    // The content layouts of the parts.
    void druckeElemente(const TArrElements1& elements, bool first, int& y);
    void druckeUeberschrift(const TRecHeadline& headline, int& y);
    void druckeTitel(const TRecHeadline& headline, int& y);
    void druckeZeilen3(const TArrContent1& lines, int& y);
    void druckeErzeuger(const TRecErzeuger1& block, int& y);
    void druckeFuelldruck(const TRecFuelldruckElem& element, int& y);
    void druckeZeile4(const TRecContent2& row, int& y);
    void druckeZeilen4(const TArrContent2& rows, int& y);
    void druckeErzeugerTabelle(const TArrErzeugerParts2& parts, int& y);
    void druckeSystemTabelle(const TArrSystemParts2& parts, int& y);
    void druckeFuelldruckTabelle(const TRecFuelldruck& table, int& y);
    void druckeWaermeuebertrager(const TRecWaermeuebertrager& wt, int& y);
    void druckeZeileWt(const TRecContentWt& row, int& y);
    void druckeZeileWt4(const TRecContent2& row, int& y);
    void haltZusammen(int& y, int k);

    void meldeSchreibfehler(const QString& datei, const t_Schreibergebnis& ergebnis) const;
    t_PdfAngaben pdfAngaben() const;

    int seitenAnzahl = 0;
    int druckTop = DRUCK_START;
    // Where the lowest cell of the row under way ends when one took several lines, else 0.
    int zeileUnten = 0;
    t_AusdruckOptionen optionen;
    t_enumProgrammteil gewaehlt = AUSWAHL;
    bool forDS = false;
    std::shared_ptr<TPrintSheet> ps;
    std::unique_ptr<TAusdruckXML> FXmlData;
    std::unique_ptr<TPDFReport> FXmlReport;
    std::unique_ptr<TQuiranAusdruckGui> druckGui;
    bool oldWsVariant = true;
    TAusdruckSeiten FSeiten;
    TAusdruckQuelle* FQuelle = nullptr;
    // The language of the content, which parts its words.
    QLocale sprache;
};
