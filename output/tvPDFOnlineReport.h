#pragma once

// A report definition in the XML format of Telerik Reporting, schema 2012/3: a page header, one long
// detail band and a page footer, holding text boxes, picture boxes and lines at absolute positions
// given in page units (0.1 mm). The printout writes the boxes of its layout into one ("print.xml");
// nothing reads it back.

#include "output/printcontrols.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

#include <vector>

enum TEnumReportSection : int { rsecUndefined = 0, rsecHeader = 1, rsecDetail = 2, rsecFooter = 3 };

enum TEnumPictureSizing : int {
    psScaleProportional = 0,
    psCenter = 1,
    psNormal = 2,
    psStretch = 3,
    psAutoSize = 4
};

// The page of a report: its name, margins, band heights (page units) and default text style.
struct t_ReportSeite {
    QString documentName;
    quint16 marginLeft = 0;
    quint16 marginTop = 0;
    quint16 marginRight = 0;
    quint16 marginBottom = 0;
    quint16 headerHeight = 0;
    quint16 footerHeight = 0;
    QString defaultFontName;
    quint16 defaultFontSize = 0;
};

// One text box; y is relative to its section's band as the layout computed it.
struct t_ReportText {
    QString text;
    int fontSize = 0;
    int x = 0;
    int width = 0;
    int y = 0;
    TFontStyles fontStyles = 0;
    bool wordWrap = false;
    TEnumReportSection section = rsecUndefined;
    TAlignment textAlign = taLeftJustify;
    TColor bgColor = clWhite;
    QString fontName;
    TColor color = clBlack;
};

// The namespace the report definition declares.
inline constexpr QLatin1String REPORT_NAMESPACE{"http://schemas.telerik.com/reporting/2012/3"};

class TPDFReport {
public:
    explicit TPDFReport(const t_ReportSeite& seite);
    virtual ~TPDFReport();

    // The detail band of the next page follows below the previous one.
    void addPage();
    void addTextBox(const t_ReportText& t);
    // A JPEG picture as Base64 text in the box (page units).
    void addPictureBox(const QString& ABase64, TRect box, TEnumReportSection ASection,
                       TEnumPictureSizing ASizingType);
    // A picture saved as JPEG, one pixel being one page unit.
    void addPictureBox(const QImage& AImage, int ALeft, int ATop, TEnumReportSection ASection,
                       TEnumPictureSizing ASizingType);
    // Horizontal and vertical lines become filled text boxes, any other line a line shape.
    void addPrintLine(QPoint APointA, QPoint APointB, TColor AColor, quint16 ASize,
                      TEnumReportSection ASection);

    // The Report element with its content, without XML declaration.
    QString GetXML() const;

    int page() const { return FPage; }

    // The report's number formats: a length of page units as millimetres with one decimal ("35" gives
    // "3.5mm"), a text size as millimetres of its font ("35" gives "2.98mm"), a $BBGGRR colour as its
    // red, green and blue values ("255,0,0" for red).
    static QString laenge(int units);
    static QString schriftgroesse(int units);
    static QString farbe(TColor color);
    static QString sizingName(TEnumPictureSizing sizing);

private:
    struct TKnoten {
        QString name;
        QList<QPair<QString, QString>> attribute;
        std::vector<TKnoten> kinder;
    };

    std::vector<TKnoten>* ziel(TEnumReportSection section);
    // y within the section's band: the detail band runs on over the pages.
    int platziereY(TEnumReportSection section, int y) const;
    static void schreibe(class QXmlStreamWriter& w, const TKnoten& k);
    void addKasten(const t_ReportText& t, int height);

    t_ReportSeite FSeite;
    std::vector<TKnoten> FNodeHeader;
    std::vector<TKnoten> FNodeDetail;
    std::vector<TKnoten> FNodeFooter;
    int FPage = 1;
};

// The printout's report: A4 without margins, a header band down to the body's start (420) and a footer
// band below the body's end (2780), Arial 35 as the default text.
class TAusdruckXMLReport : public TPDFReport {
public:
    TAusdruckXMLReport();
};
