#pragma once

// The content of one printout as plain records: every text already looked up and formatted, every
// row styled, pictures as Base64 text, but no page geometry. The page layout, the print preview, the
// compact print XML and the report definition all read the same record.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungBerechnung.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class TAusdehnungAuslegung;

// alUndefined leaves the choice to the page layout.
enum TEnumAlignment : int { alLeft = 0, alCenter = 1, alRight = 2, alUndefined = 3 };

// ---- Element records ------------------------------------------------------------------------------

// A labelled value of the page header or footer.
struct TRecValue {
    QString translation;
    QString value;
    bool italic = false;
    TEnumAlignment alignment = alLeft;

    bool operator==(const TRecValue&) const = default;
};

struct TRecValueList {
    QString translation;
    QStringList list;

    bool operator==(const TRecValueList&) const = default;
};

// One cell.
struct TRecString {
    QString value;
    TEnumAlignment alignment = alLeft;

    bool operator==(const TRecString&) const = default;
};

struct TRecHeadline {
    TRecString text;
    bool underlined = false;
    bool hidden = false;

    bool operator==(const TRecHeadline&) const = default;
};

// Row of the data-list layout: label, value, unit.
struct TRecContent1 {
    std::array<TRecString, 3> cols;
    bool bold = false;
    bool underlined = false;

    bool operator==(const TRecContent1&) const = default;
};
using TArrContent1 = QList<TRecContent1>;

// Row of the datasheet layout: label, formula symbol, value, unit.
struct TRecContent2 {
    std::array<TRecString, 4> cols;
    bool bold = false;
    bool underlined = false;

    bool operator==(const TRecContent2&) const = default;
};
using TArrContent2 = QList<TRecContent2>;

// Row of the heat-exchanger data: label, set/actual tag, unit, primary value, secondary value.
struct TRecContentWt {
    std::array<TRecString, 5> cols;
    bool bold = false;
    bool underlined = false;

    bool operator==(const TRecContentWt&) const = default;
};
using TArrContentWt = QList<TRecContentWt>;

// One section of the data-list layout; img64 holds a JPEG picture as Base64 text in the vessel-usage
// sections only.
struct TRecElements1 {
    TRecHeadline headline;
    QString img64;
    TArrContent1 line;

    bool operator==(const TRecElements1&) const = default;
};
using TArrElements1 = QList<TRecElements1>;

// One block of a generator or circuit table: head = running number, type, two empty cells; each line =
// empty cell, label, value, unit.
struct TRecErzeugerElement1 {
    std::array<QString, 4> head;
    QList<std::array<QString, 4>> lines;

    bool operator==(const TRecErzeugerElement1&) const = default;
};
using TArrErzeugerElement1 = QList<TRecErzeugerElement1>;

// A table of blocks followed by rows (totals and further contents).
struct TRecErzeuger1 {
    TRecHeadline headline;
    TArrErzeugerElement1 elements;
    TArrContent1 sub;

    bool operator==(const TRecErzeuger1&) const = default;
};

struct TRecErzeugerRow2 {
    std::array<QString, 7> col;
    bool bold = false;

    bool operator==(const TRecErzeugerRow2&) const = default;
};
using TArrErzeugerElement2 = QList<TRecErzeugerRow2>;
using TArrErzeugerParts2 = QList<TArrErzeugerElement2>;

struct TRecSystemRow2 {
    std::array<QString, 3> col;
    bool bold = false;

    bool operator==(const TRecSystemRow2&) const = default;
};
using TArrSystemElement2 = QList<TRecSystemRow2>;
using TArrSystemParts2 = QList<TArrSystemElement2>;

// The filling-pressure table: text before, two column heads, rows (temperature, pressure), text after.
struct TRecFuelldruck {
    std::array<QString, 1> first;
    std::array<QString, 2> tblHead;
    QList<std::array<QString, 2>> tblContent;
    std::array<QString, 1> last;

    bool operator==(const TRecFuelldruck&) const = default;
};

struct TRecFuelldruckElem {
    TRecHeadline headline;
    TRecFuelldruck table;

    bool operator==(const TRecFuelldruckElem&) const = default;
};

// One article: position, article number, quantity, empty, price, total price; its text lines.
struct TRecDatanormProduct {
    std::array<QString, 6> head;
    QStringList text;

    bool operator==(const TRecDatanormProduct&) const = default;
};

struct TRecDatanormElement {
    QString headline;
    QList<TRecDatanormProduct> products;

    bool operator==(const TRecDatanormElement&) const = default;
};

struct TRecDatanorm {
    std::array<QString, 6> colNames;
    QList<TRecDatanormElement> elements;
    QString last;

    bool operator==(const TRecDatanorm&) const = default;
};

struct TRecHeader {
    QString logo;
    QString versionsnr;
    QStringList firmenkopf;
    TRecValue projekt;
    TRecValue projektnr;
    TRecValue datum;
    TRecValue sachbearbeiter;
    TRecValue seite;
    TRecValueList bemerkung;

    bool operator==(const TRecHeader&) const = default;
};

struct TRecFooter {
    TRecValue mail;
    TRecValue internet;

    bool operator==(const TRecFooter&) const = default;
};

// ---- Records of the parts; 1 the data-list layout, 2 the datasheet layout -------------------------

struct TRecHeizungsanlage1 {
    TArrElements1 content1;
    TRecErzeuger1 erzeuger;
    TRecErzeuger1 system;
    TArrElements1 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecHeizungsanlage1&) const = default;
};

struct TRecHeizungsanlage2 {
    TRecHeadline headline;
    TArrErzeugerParts2 erzeuger;
    TArrContent2 content1;
    TArrSystemParts2 system;
    TArrContent2 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecHeizungsanlage2&) const = default;
};

struct TRecKaltwasser1 {
    TArrElements1 content1;
    TRecErzeuger1 erzeuger;
    TArrElements1 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecKaltwasser1&) const = default;
};

struct TRecKaltwasser2 {
    TRecHeadline headline;
    TArrErzeugerParts2 erzeuger;
    TArrContent2 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecKaltwasser2&) const = default;
};

struct TRecWassererwaermer1 {
    TArrElements1 content1;

    bool operator==(const TRecWassererwaermer1&) const = default;
};

struct TRecWassererwaermer2 {
    TRecHeadline headline;
    TArrContent2 content1;

    bool operator==(const TRecWassererwaermer2&) const = default;
};

struct TRecSolaranlage1 {
    TArrElements1 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecSolaranlage1&) const = default;
};

struct TRecSolaranlage2 {
    TRecHeadline headline;
    TArrContent2 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecSolaranlage2&) const = default;
};

using TRecErdwaerme1 = TRecHeizungsanlage1;
using TRecErdwaerme2 = TRecHeizungsanlage2;
using TRecSystemkreis1 = TRecSolaranlage1;
using TRecSystemkreis2 = TRecSolaranlage2;
using TRecDruckerhoehung1 = TRecWassererwaermer1;
using TRecDruckerhoehung2 = TRecWassererwaermer2;
using TRecEntgasung1 = TRecWassererwaermer1;
using TRecEntgasung2 = TRecWassererwaermer2;

struct TRecWaermeuebertrager {
    TRecHeadline headline;
    TRecHeadline headline2;
    TArrContentWt content1;
    TArrContentWt content2;
    TArrContent2 content3;
    QString cadImg;

    bool operator==(const TRecWaermeuebertrager&) const = default;
};

// The whole content of one printout. Only the header, the footer, the record of the printed part and
// layout and (once asked for) the article list are filled; every other record stays empty.
struct TRecPrint {
    TRecHeader header;
    TRecFooter footer;
    TRecHeizungsanlage1 heizungsanlage1;
    TRecHeizungsanlage2 heizungsanlage2;
    TRecKaltwasser1 kaltwasser1;
    TRecKaltwasser2 kaltwasser2;
    TRecWassererwaermer1 wassererwaermer1;
    TRecWassererwaermer2 wassererwaermer2;
    TRecSolaranlage1 solaranlage1;
    TRecSolaranlage2 solaranlage2;
    TRecErdwaerme1 erdwaerme1;
    TRecErdwaerme2 erdwaerme2;
    TRecSystemkreis1 systemkreis1;
    TRecSystemkreis2 systemkreis2;
    TRecDruckerhoehung1 druckerhoehung1;
    TRecDruckerhoehung2 druckerhoehung2;
    TRecEntgasung1 entgasung1;
    TRecEntgasung2 entgasung2;
    TRecWaermeuebertrager waermeuebertrager;
    TRecDatanorm datanorm;

    bool operator==(const TRecPrint&) const = default;
};

// The printed part's sections in the order both layouts lay them out, pointing into a TRecPrint; a
// section the part's record lacks stays null. Several parts share a record's shape, so the layouts
// follow the shape, not the part.
struct TGedruckterTeil {
    // The data-list layout; inhalt1MitBild tells whether its sections carry the usage picture.
    const TArrElements1* inhalt1 = nullptr;
    bool inhalt1MitBild = true;
    const TRecErzeuger1* erzeuger = nullptr;
    const TRecErzeuger1* system = nullptr;
    const TArrElements1* inhalt2 = nullptr;
    const TRecFuelldruckElem* fuelldruck = nullptr;
    // The datasheet layout.
    const TRecHeadline* titel = nullptr;
    const TArrErzeugerParts2* erzeugerTabelle = nullptr;
    const TArrContent2* zeilen1 = nullptr;
    const TArrSystemParts2* systemTabelle = nullptr;
    const TArrContent2* zeilen2 = nullptr;
    const TRecFuelldruckElem* fuelldruckTabelle = nullptr;
    // A part with a sheet of its own prints only that, in both layouts.
    const TRecWaermeuebertrager* eigenesBlatt = nullptr;
    // The compact print XML leaves the filling pressure out for some parts.
    bool fuelldruckImXml = true;
};

// The sections of teil's record in c (which must outlive the answer); none for a part without printout.
std::optional<TGedruckterTeil> gedruckterTeil(const TRecPrint& c, t_enumProgrammteil teil);

// ---- Where the content comes from -----------------------------------------------------------------

// The usage picture of a sizing's chosen vessel solution or station, and its three volumes (litres).
struct t_Behaelternutzung {
    QImage bild;
    double vnSoll = 0.0;
    double wasser = 0.0;
    double gesamtvolumen = 0.0;
};

// Size of the usage picture in a printout.
inline constexpr int NUTZUNGSBILD_BREITE = 1400;
inline constexpr int NUTZUNGSBILD_HOEHE = 200;

// The usage of a sizing: its picture drawn on white in "Arial" and its volumes; a station's when forDS.
t_Behaelternutzung behaelternutzung(TAusdehnungAuslegung& auslegung, bool forDS);

// What the printout reads of the parts: each part's output record (none when the project does not hold
// the part) and the vessel usage of its sizing (none without a sizing; seite chooses the side of a
// booster station). The program's source asks the part managers; tests hand in records of their own.
class TAusdruckQuelle {
public:
    virtual ~TAusdruckQuelle();
    virtual std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() { return std::nullopt; }
    virtual std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Systemkreis> systemkreis() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Solaranlage> solaranlage() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() { return std::nullopt; }
    virtual std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil teil, t_enumMagArt seite,
                                                               bool forDS) {
        Q_UNUSED(teil);
        Q_UNUSED(seite);
        Q_UNUSED(forDS);
        return std::nullopt;
    }
};

// The program's source: the part managers of the services object. Parts whose managers this build
// does not have yet give no record.
class TAusdruckTeilQuelle : public TAusdruckQuelle {
public:
    explicit TAusdruckTeilQuelle(TQuiranTools* tools);
    std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() override;
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override;
    std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() override;
    std::optional<t_Ausgabe_Systemkreis> systemkreis() override;
    std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() override;
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override;
    std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() override;
    std::optional<t_Ausgabe_Solaranlage> solaranlage() override;
    std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() override;
    std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil teil, t_enumMagArt seite,
                                                       bool forDS) override;

private:
    TQuiranTools* tools;
};

// How a row of the content is set off.
struct t_Zeilenstil {
    bool bold = false;
    bool underlined = false;
};
inline constexpr t_Zeilenstil NORMAL{};
inline constexpr t_Zeilenstil FETT{true, false};
inline constexpr t_Zeilenstil UNTERSTRICHEN{false, true};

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

    // Shared sections.
    TRecElements1 behaelternutzungAbschnitt(t_enumMagArt seite, const QString& zusatz);
    TRecFuelldruckElem fuelldruckAbschnitt(const t_arrFuelldruck& tabelle, double x, double y) const;
    void artikelnummerZeile(TArrContent1& rows, const QString& artikelNr) const;
    struct t_Wasservorlage {
        double prozent = 0.0;
        double liter = 0.0;
        double eff = 0.0;
        double inhalt = 0.0;
    };
    // The datasheet's water-reserve rows; a station shows the required reserve alone.
    void wasservorlageZeilen(TArrContent2& rows, bool ds, const t_Wasservorlage& w) const;
    // The heading of the recommended product: the part's title, the product and its article number.
    TRecElements1 empfehlungAbschnitt(const QString& ueberschrift, const QString& bezeichnung,
                                      const QString& artikelNr) const;
    struct t_Druckvorgaben {
        double statisch = 0.0;
        double zulauf = 0.0;
        double mindestbetrieb = 0.0;
        double ansprechSV = 0.0;
        double enddruck = 0.0;
    };
    // The data list's pressures, as the heating plant and the chilled-water network give them.
    void druckvorgabenZeilen(TArrContent1& rows, const t_Druckvorgaben& p) const;
    // The data list's generators (boilers or chillers) with their totals; the parts name the total
    // content differently.
    TRecErzeuger1 erzeugerAbschnitt1(const QString& ueberschrift, const QString& inhaltGesamt,
                                     const t_ArrAusgabeErzeugerdaten& daten,
                                     const t_AusgabeErzeugerdaten& gesamt,
                                     const QString& einzelabsicherung) const;
    template <class R> void kaeltekreisZeilen2(TArrContent2& c, const R& r) const;

    // The builders of the parts (one file per group of parts).
    void baueHeizungsanlage1(const t_Ausgabe_Heizungsanlage& r);
    void baueHeizungsanlage2(const t_Ausgabe_Heizungsanlage& r);
    void baueKaltwasser1(const t_Ausgabe_Kaltwassernetz& r);
    void baueKaltwasser2(const t_Ausgabe_Kaltwassernetz& r);
    void baueErdwaerme1(const TRecAusgabeErdwaermequelle& r);
    void baueErdwaerme2(const TRecAusgabeErdwaermequelle& r);
    void baueWassererwaermer1(const t_Ausgabe_Wassererwaermer& r);
    void baueWassererwaermer2(const t_Ausgabe_Wassererwaermer& r);
    void baueSystemkreis1(const t_Ausgabe_Systemkreis& r);
    void baueSystemkreis2(const t_Ausgabe_Systemkreis& r);
    void baueSolaranlage1(const t_Ausgabe_Solaranlage& r);
    void baueSolaranlage2(const t_Ausgabe_Solaranlage& r);
    void baueEntgasung1(const t_Ausgabe_NurEntgasung& r);
    void baueEntgasung2(const t_Ausgabe_NurEntgasung& r);
    void baueDruckerhoehung1(const t_Ausgabe_Druckerhoehung& r);
    void baueDruckerhoehung2(const t_Ausgabe_Druckerhoehung& r);
    void baueWaermeuebertrager(const t_Ausgabe_Waermeuebertrager& r);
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
