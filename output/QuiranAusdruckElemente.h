#pragma once

// The pieces a printout's content is made of: cells, rows, sections and tables, every text already
// looked up and formatted, pictures as Base64 text, but no page geometry.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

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

// A row of formatted cells; a marked row (a unit that does not meet its duty) is printed in red.
template <std::size_t N> struct TRecZeile {
    std::array<TRecString, N> cols;
    bool bold = false;
    bool underlined = false;
    bool marked = false;

    bool operator==(const TRecZeile&) const = default;
};

// Row of the data-list layout: label, value, unit.
using TRecContent1 = TRecZeile<3>;
using TArrContent1 = QList<TRecContent1>;

// Row of the datasheet layout: label, formula symbol, value, unit.
using TRecContent2 = TRecZeile<4>;
using TArrContent2 = QList<TRecContent2>;

// Row of the heat-exchanger data: label, set/actual tag, unit, primary value, secondary value.
using TRecContentWt = TRecZeile<5>;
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

// A row of a table of the datasheet layout; a heading or total row is bold.
template <std::size_t N> struct TRecTabellenzeile {
    std::array<QString, N> col;
    bool bold = false;

    bool operator==(const TRecTabellenzeile&) const = default;
};

using TRecErzeugerRow2 = TRecTabellenzeile<7>;
using TArrErzeugerElement2 = QList<TRecErzeugerRow2>;
using TArrErzeugerParts2 = QList<TArrErzeugerElement2>;

using TRecSystemRow2 = TRecTabellenzeile<3>;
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

// One article: position, article number, quantity, empty, price, total price; its text lines, and the
// lines of the mark of a unit that does not meet its duty, printed in red and bold above them.
struct TRecDatanormProduct {
    std::array<QString, 6> head;
    QStringList text;
    QStringList mangel;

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

// A sheet of its own: two headlines, the rows of both sides, further rows and a drawing as Base64 text.
struct TRecEigenesBlatt {
    TRecHeadline headline;
    TRecHeadline headline2;
    TArrContentWt content1;
    TArrContentWt content2;
    TArrContent2 content3;
    QString cadImg;

    bool operator==(const TRecEigenesBlatt&) const = default;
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
    const TRecEigenesBlatt* eigenesBlatt = nullptr;
    // The compact print XML leaves the filling pressure out for some parts.
    bool fuelldruckImXml = true;
};

// The sections of a printed part by the shape of its records: every part has its content rows; some add
// a filling-pressure table, a part with generators its generators and system besides.
template <class R1, class R2> TGedruckterTeil nurInhalt(const R1& r1, const R2& r2) {
    TGedruckterTeil g;
    g.inhalt1 = &r1.content1;
    g.titel = &r2.headline;
    g.zeilen1 = &r2.content1;
    return g;
}

template <class R1, class R2> TGedruckterTeil mitFuelldruck(const R1& r1, const R2& r2) {
    TGedruckterTeil g = nurInhalt(r1, r2);
    g.fuelldruck = &r1.fuelldruck;
    g.fuelldruckTabelle = &r2.fuelldruck;
    return g;
}

template <class R1, class R2> TGedruckterTeil mitErzeugern(const R1& r1, const R2& r2) {
    TGedruckterTeil g = mitFuelldruck(r1, r2);
    g.erzeuger = &r1.erzeuger;
    g.system = &r1.system;
    g.inhalt2 = &r1.content2;
    g.erzeugerTabelle = &r2.erzeuger;
    g.systemTabelle = &r2.system;
    g.zeilen2 = &r2.content2;
    return g;
}

// The usage picture of a sizing's chosen vessel solution or station, and its three volumes (litres).
// The chosen vessels or station: the picture of their usage, the required nominal volume they were chosen
// for, their own volume and the water they take in (litres).
struct t_Behaelternutzung {
    QImage bild;
    double vnSoll = 0.0;
    double wasser = 0.0;
    double gesamtvolumen = 0.0;
};

// Size of the usage picture in a printout.
inline constexpr int NUTZUNGSBILD_BREITE = 1400;
inline constexpr int NUTZUNGSBILD_HOEHE = 200;
