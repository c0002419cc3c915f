#pragma once

// The content of one printout as plain records: every text already looked up and formatted, every
// row styled, pictures as Base64 text, but no page geometry. The page layout, the print preview, the
// compact print XML and the report definition all read the same record.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "output/QuiranAusdruckTeile.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranKennzeilen.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class TAusdehnungAuslegung;

// The sections of teil's record in c (which must outlive the answer); none for a part without printout.
std::optional<TGedruckterTeil> gedruckterTeil(const TRecPrint& c, t_enumProgrammteil teil);

// The usage of a sizing: its picture drawn on white in "Arial" and its volumes; a station's when forDS.
t_Behaelternutzung behaelternutzung(TAusdehnungAuslegung& auslegung, bool forDS);

// How a row of the content is set off; a marked row tells of a unit that does not meet its duty.
struct t_Zeilenstil {
    bool bold = false;
    bool underlined = false;
    bool marked = false;
};
inline constexpr t_Zeilenstil NORMAL{};
inline constexpr t_Zeilenstil FETT{true, false};
inline constexpr t_Zeilenstil UNTERSTRICHEN{false, true};
inline constexpr t_Zeilenstil MANGEL{true, false, true};

// Turns the result of one program part into the content of a printout.
class TAusdruckXML : public TQuiranBLL {
public:
    // Builds the whole content but the article list. Without a services object the content stays empty;
    // a part the project does not hold leaves its record empty. quelle (not owned) replaces the part
    // managers as the source of the records.
    TAusdruckXML(TQuiranTools* AToolsObject, t_enumProgrammteil AGewaehlt, bool AForDS,
                 const t_AusdruckOptionen& AOptionen, TAusdruckQuelle* quelle = nullptr);
    ~TAusdruckXML() override;

    // Builds the article list once: later calls change nothing while it has groups.
    void openDatanorm();
    // The compact print XML of the content.
    QString XML() const;
    // Writes XML() as UTF-16 with byte-order mark, not scrambled, replacing a file only by a complete
    // one. False when it could not be written.
    bool speichereXML(const QString& dateiname) const;

    const TRecPrint& Content() const { return FContent; }

    // Builds the record r of the part in the layout the options chose; nothing without a record.
    template <class R> void baue(const std::optional<R>& r) {
        if (r)
            FAlternativ ? baueBlatt(*r) : baueListe(*r);
    }

    // ---- Row builders: every part's builder uses them ----
    // Appends a data-list row of up to three texts; nothing for no text. A value cell left undefined
    // but holding text is right-aligned.
    static void addContent1(TArrContent1& rows, const QStringList& texte,
                            const QList<TEnumAlignment>& ausrichtung = {}, t_Zeilenstil stil = NORMAL);
    // A one-cell row; a blank row is a single blank, a subheading centred and bold.
    static void addEinzelzeile(TArrContent1& rows, const QString& text, TEnumAlignment ausrichtung,
                               t_Zeilenstil stil = NORMAL);
    static void addLeerzeile(TArrContent1& rows);
    static void addUnterueberschrift(TArrContent1& rows, const QString& text);
    // Appends a datasheet row of up to four texts, also with none. A value cell left undefined is
    // right-aligned when the row has a unit.
    static void addContent2(TArrContent2& rows, const QStringList& texte,
                            const QList<TEnumAlignment>& ausrichtung = {}, t_Zeilenstil stil = NORMAL);
    // Appends a heat-exchanger row of up to five texts: an undefined secondary value with text is
    // right-aligned; an undefined primary value with text is centred when it stands alone, else
    // right-aligned.
    static void addContentWt(TArrContentWt& rows, const QStringList& texte,
                             const QList<TEnumAlignment>& ausrichtung = {}, t_Zeilenstil stil = NORMAL);
    static TRecHeadline headline(const QString& text, TEnumAlignment ausrichtung, bool underlined,
                                 bool hidden);
    // A section headline (undefined alignment, underlined) and a title headline (centred).
    static TRecHeadline abschnitt(const QString& text);
    static TRecHeadline titel(const QString& text);

private:
    void clearContent();
    void baueKopfUndFuss();

    // Numbers as the formats of the content say, in the document's locale: with thousands separators
    // ("%0.Nn"), with the decimal separator only ("%0.Nf"), as an integer ("%d").
    QString n(double x, int stellen) const;
    QString f(double x, int stellen) const;
    static QString d(int x);
    QString t(int id, const char* vorgabe) const;
    // A text of the key figures; none for id 0.
    QString t(const t_TextId& text) const;
    // The units most rows end with, in the document's language.
    struct t_Einheiten {
        QString barUe;
        QString grad;
        QString prozent;
        QString liter;
        QString mm;
    };
    t_Einheiten einheiten() const;

    // Shared sections.
    TRecElements1 behaelternutzungAbschnitt(t_enumMagArt seite, const QString& zusatz);
    // The filling-pressure table of a vessel solution; a station's note in its place, with the network's
    // pressures netz where the plant is made up from the drinking-water network.
    TRecFuelldruckElem fuelldruckAbschnitt(const t_arrFuelldruck& tabelle,
                                           const std::optional<t_Netzdruecke>& netz) const;
    void artikelnummerZeile(TArrContent1& rows, const QString& artikelNr) const;
    struct t_Wasservorlage {
        double prozent = 0.0;
        double liter = 0.0;
        double eff = 0.0;
        double inhalt = 0.0;
        // The surcharge factor of SWKI 93-1 that stands in place of a chosen reserve.
        std::optional<double> swkiFaktor;
    };
    // The datasheet rows of a part's key figures: label, symbol, value and unit; a blank row is a blank.
    void kennzeilenZeilen(TArrContent2& rows, const t_Kennzeilen& kennzeilen) const;
    // The same rows in the data list, which has no column for the symbols: label, value and unit; a
    // heading is a subheading.
    void kennzeilenZeilen(TArrContent1& rows, const t_Kennzeilen& kennzeilen) const;
    // The datasheet's water-reserve rows, the chosen reserve first (or the factor of SWKI 93-1 in its place);
    // a station shows the chosen reserve alone.
    void wasservorlageZeilen(TArrContent2& rows, bool ds, const t_Wasservorlage& w) const;
    // The heading of the recommended product: the part's title, the product and its article number, then
    // the rows weitere adds to it (a vessel's pressures), and last, marked, each unit asked for that no
    // product fits, so that no note stands inside the recommendation. Without a product (no article
    // number) the block holds neither an empty number nor weitere's rows; where a unit is named missing it
    // says so in place of the recommendation.
    TRecElements1 empfehlungAbschnitt(const QString& ueberschrift, const QString& bezeichnung,
                                      const QString& artikelNr,
                                      const std::function<void(TArrContent1&)>& weitere = {}) const;
    struct t_Druckvorgaben {
        double statisch = 0.0;
        double zulauf = 0.0;
        double mindestbetrieb = 0.0;
        double ansprechSV = 0.0;
        double enddruck = 0.0;
    };
    struct t_Gefaessdruecke {
        double vordruck = 0.0;
        std::optional<double> fuelldruck;
        double enddruck = 0.0;
    };
    // Below the recommended product of the heating plant and the chilled-water network: a station's base
    // and follow-up vessel, or a vessel's pressures.
    void gefaessZeilen(TArrContent1& rows, const QString& grundgefaess, const QString& folgegefaess,
                       const t_Gefaessdruecke& p) const;
    // The data list's size requirements of the heating plant and the chilled-water network: those that
    // keep the vessel smaller than the largest there is, under their subheading; nothing without one.
    void groessenZeilen(TArrContent1& rows, double hoehe, double durchmesser) const;
    // The data list's design values of the heating plant and the chilled-water network: the temperatures
    // (the heating plant's limiter among them), then the pressures.
    struct t_Vorgaben {
        QString auslegung;
        double vorlauf = 0.0;
        double ruecklauf = 0.0;
        std::optional<double> begrenzer;
        double frostschutz = 0.0;
        double ausdehnung = 0.0;
        t_Druckvorgaben druck;
        // The decimals of the temperatures: those of their fields (QuiranFeldstellen.h).
        int temperaturStellen = 0;
    };
    TRecElements1 vorgabenAbschnitt(const t_Vorgaben& v) const;
    // The data list's generators (boilers or chillers) with their totals; the parts name the total
    // content differently.
    TRecErzeuger1 erzeugerAbschnitt1(const QString& ueberschrift, const QString& inhaltGesamt,
                                     const t_ArrAusgabeErzeugerdaten& daten,
                                     const t_AusgabeErzeugerdaten& gesamt,
                                     const QString& einzelabsicherung) const;
    // The datasheet's generator table (boilers or chillers): the heading rows, one numbered row per
    // generator and the total in bold.
    TArrErzeugerParts2 erzeugerTabelle2(const TArrErzeugerElement2& kopf,
                                        const t_ArrAusgabeErzeugerdaten& daten,
                                        const t_AusgabeErzeugerdaten& gesamt) const;
    template <class R> void kaeltekreisZeilen2(TArrContent2& c, const R& r) const;

    // The builders of a part's record R in the data-list layout and in the datasheet layout, each
    // defined in the part's own file.
    template <class R> void baueListe(const R& r);
    template <class R> void baueBlatt(const R& r);
    void baueInhalt();

    TRecPrint FContent;
    t_enumProgrammteil FGewaehlt = AUSWAHL;
    t_AusdruckOptionen FOptionen;
    bool FAlternativ = false;
    bool FForDS = false;
    QLocale locale;
    std::unique_ptr<TAusdruckQuelle> eigeneQuelle;
    TAusdruckQuelle* quelle = nullptr;
};

template <auto record> void baueAusQuelle(TAusdruckXML& x, TAusdruckQuelle& quelle) {
    x.baue((quelle.*record)());
}
