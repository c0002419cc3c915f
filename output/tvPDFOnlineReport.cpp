#include "output/tvPDFOnlineReport.h"

#include "foundation/whandle.h"

#include <QBuffer>
#include <QPainter>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace {

constexpr int PAPIER_BREITE = 2100;
constexpr int PAPIER_HOEHE = 2970;
// Text sizes are cell heights; the report wants the size of the font's characters.
constexpr double SCHRIFTFAKTOR = 0.8514285714285714;

QString wahr(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QString TPDFReport::laenge(int units) {
    return zahlTechnisch(units / 10.0, 1) + QStringLiteral("mm");
}

QString TPDFReport::schriftgroesse(int units) {
    return zahlTechnisch(units * SCHRIFTFAKTOR / 10.0, 2) + QStringLiteral("mm");
}

QString TPDFReport::farbe(TColor color) {
    return QStringLiteral("%1,%2,%3").arg(color & 0xFF).arg((color >> 8) & 0xFF).arg((color >> 16) & 0xFF);
}

QString TPDFReport::sizingName(TEnumPictureSizing sizing) {
    switch (sizing) {
    case psScaleProportional:
        return QStringLiteral("ScaleProportional");
    case psCenter:
        return QStringLiteral("Center");
    case psNormal:
        return QStringLiteral("Normal");
    case psStretch:
        return QStringLiteral("Stretch");
    case psAutoSize:
        return QStringLiteral("AutoSize");
    }
    return QString();
}

TPDFReport::TPDFReport(const t_ReportSeite& seite) : FSeite(seite) {}

TPDFReport::~TPDFReport() = default;

void TPDFReport::addPage() {
    if (FPage < 65535)
        ++FPage;
}

std::vector<TPDFReport::TKnoten>* TPDFReport::ziel(TEnumReportSection section) {
    switch (section) {
    case rsecHeader:
        return &FNodeHeader;
    case rsecFooter:
        return &FNodeFooter;
    case rsecUndefined:
    case rsecDetail:
        return &FNodeDetail;
    }
    return nullptr;
}

int TPDFReport::platziereY(TEnumReportSection section, int y) const {
    if (section == rsecHeader || section == rsecFooter)
        return y;
    const int detailJeSeite =
        PAPIER_HOEHE - FSeite.headerHeight - FSeite.footerHeight - FSeite.marginTop - FSeite.marginBottom;
    return y + detailJeSeite * (FPage - 1);
}

void TPDFReport::addKasten(const t_ReportText& t, int height) {
    std::vector<TKnoten>* items = ziel(t.section);
    if (!items)
        return;
    QString text = t.text;
    text.replace(QLatin1Char('{'), QLatin1Char('(')).replace(QLatin1Char('}'), QLatin1Char(')'));
    TKnoten box{QStringLiteral("TextBox"),
                {{QStringLiteral("Width"), laenge(t.width)},
                 {QStringLiteral("Height"), laenge(height)},
                 {QStringLiteral("Left"), laenge(t.x)},
                 {QStringLiteral("Top"), laenge(platziereY(t.section, t.y))},
                 {QStringLiteral("Value"), text},
                 {QStringLiteral("Multiline"), wahr(false)},
                 {QStringLiteral("StyleName"), QStringLiteral("DefaultTxt")}},
                {}};
    // Only what differs from the default text style is written.
    TKnoten style{QStringLiteral("Style"), {}, {}};
    if (t.textAlign == taRightJustify)
        style.attribute.append({QStringLiteral("TextAlign"), QStringLiteral("Right")});
    else if (t.textAlign == taCenter)
        style.attribute.append({QStringLiteral("TextAlign"), QStringLiteral("Center")});
    if (t.bgColor != clWhite)
        style.attribute.append({QStringLiteral("BackgroundColor"), farbe(t.bgColor)});
    if (t.color != clBlack)
        style.attribute.append({QStringLiteral("Color"), farbe(t.color)});
    TKnoten font{QStringLiteral("Font"), {}, {}};
    if (t.fontName.compare(FSeite.defaultFontName, Qt::CaseInsensitive) != 0)
        font.attribute.append({QStringLiteral("Name"), t.fontName});
    if (t.fontSize != FSeite.defaultFontSize)
        font.attribute.append({QStringLiteral("Size"), schriftgroesse(t.fontSize)});
    if (t.fontStyles & fsBold)
        font.attribute.append({QStringLiteral("Bold"), wahr(true)});
    if (t.fontStyles & fsItalic)
        font.attribute.append({QStringLiteral("Italic"), wahr(true)});
    if (t.fontStyles & fsUnderline)
        font.attribute.append({QStringLiteral("Underline"), wahr(true)});
    if (!style.attribute.isEmpty() || !font.attribute.isEmpty()) {
        if (!font.attribute.isEmpty())
            style.kinder.push_back(std::move(font));
        box.kinder.push_back(std::move(style));
    }
    items->push_back(std::move(box));
}

void TPDFReport::addTextBox(const t_ReportText& t) {
    addKasten(t, t.fontSize);
}

void TPDFReport::addPictureBox(const QString& ABase64, TRect box, TEnumReportSection ASection,
                               TEnumPictureSizing ASizingType) {
    std::vector<TKnoten>* items = ziel(ASection);
    if (!items)
        return;
    const QString jpeg = QStringLiteral("image/jpeg");
    TKnoten bild{QStringLiteral("PictureBox"),
                 {{QStringLiteral("Value"), ABase64},
                  {QStringLiteral("Left"), laenge(box.Left)},
                  {QStringLiteral("Top"), laenge(platziereY(ASection, box.Top))},
                  {QStringLiteral("Width"), laenge(box.width())},
                  {QStringLiteral("Height"), laenge(box.height())},
                  {QStringLiteral("MimeType"), jpeg},
                  {QStringLiteral("Sizing"), sizingName(ASizingType)}},
                 {}};
    TKnoten hintergrund{
        QStringLiteral("BackgroundImage"),
        {{QStringLiteral("Repeat"), QStringLiteral("NoRepeat")}, {QStringLiteral("MimeType"), jpeg}},
        {}};
    TKnoten style{QStringLiteral("Style"), {{QStringLiteral("TextAlign"), QStringLiteral("Right")}}, {}};
    style.kinder.push_back(std::move(hintergrund));
    bild.kinder.push_back(std::move(style));
    items->push_back(std::move(bild));
}

void TPDFReport::addPictureBox(const QImage& AImage, int ALeft, int ATop, TEnumReportSection ASection,
                               TEnumPictureSizing ASizingType) {
    // JPEG has no transparency: what is transparent becomes white, as on paper.
    QImage weiss(AImage.size(), QImage::Format_RGB32);
    weiss.fill(Qt::white);
    if (!AImage.isNull()) {
        QPainter p(&weiss);
        p.drawImage(0, 0, AImage);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!weiss.isNull())
        weiss.save(&puffer, "JPEG");
    addPictureBox(QString::fromLatin1(daten.toBase64()),
                  TRect{ALeft, ATop, ALeft + AImage.width(), ATop + AImage.height()}, ASection, ASizingType);
}

void TPDFReport::addPrintLine(QPoint APointA, QPoint APointB, TColor AColor, quint16 ASize,
                              TEnumReportSection ASection) {
    t_ReportText kasten;
    kasten.fontSize = ASize;
    kasten.section = ASection;
    kasten.bgColor = AColor;
    kasten.fontName = QStringLiteral("Arial");
    if (APointA.y() == APointB.y()) {
        kasten.x = qMin(APointA.x(), APointB.x());
        kasten.width = std::abs(APointA.x() - APointB.x());
        kasten.y = APointA.y();
        addKasten(kasten, ASize);
        return;
    }
    if (APointA.x() == APointB.x()) {
        kasten.x = APointA.x();
        kasten.width = ASize;
        kasten.y = qMin(APointA.y(), APointB.y());
        addKasten(kasten, std::abs(APointA.y() - APointB.y()));
        return;
    }
    std::vector<TKnoten>* items = ziel(ASection);
    if (!items)
        return;
    if (APointB.x() < APointA.x())
        std::swap(APointA, APointB);
    const bool steigend = APointB.y() < APointA.y();
    TKnoten form{QStringLiteral("Shape"),
                 {{QStringLiteral("Width"), laenge(APointB.x() - APointA.x())},
                  {QStringLiteral("Height"), laenge(std::abs(APointB.y() - APointA.y()))},
                  {QStringLiteral("Left"), laenge(APointA.x())},
                  {QStringLiteral("Top"), laenge(platziereY(ASection, qMin(APointA.y(), APointB.y())))}},
                 {}};
    form.kinder.push_back(
        TKnoten{QStringLiteral("Style"),
                {{QStringLiteral("LineWidth"), laenge(ASize)}, {QStringLiteral("LineColor"), farbe(AColor)}},
                {}});
    TKnoten typ{QStringLiteral("ShapeType"), {}, {}};
    typ.kinder.push_back(
        TKnoten{QStringLiteral("LineShape"),
                {{QStringLiteral("Direction"), steigend ? QStringLiteral("NESW") : QStringLiteral("NWSE")}},
                {}});
    form.kinder.push_back(std::move(typ));
    items->push_back(std::move(form));
}

void TPDFReport::schreibe(QXmlStreamWriter& w, const TKnoten& k) {
    if (k.name.isEmpty())
        return;
    w.writeStartElement(k.name);
    for (const auto& [name, wert] : k.attribute)
        if (!name.isEmpty())
            w.writeAttribute(name, wert);
    for (const TKnoten& kind : k.kinder)
        schreibe(w, kind);
    w.writeEndElement();
}

QString TPDFReport::GetXML() const {
    const auto abschnitt = [](const QString& name, int hoehe, const QString& bezeichnung,
                              const std::vector<TKnoten>& items, bool hoeheAlsLaenge) {
        TKnoten k{name,
                  {{QStringLiteral("Height"), hoeheAlsLaenge ? laenge(hoehe) : QStringLiteral("1mm")},
                   {QStringLiteral("Name"), bezeichnung}},
                  {}};
        k.kinder.push_back(TKnoten{QStringLiteral("Style"), {}, {}});
        k.kinder.push_back(TKnoten{QStringLiteral("Items"), {}, items});
        return k;
    };
    TKnoten report{QStringLiteral("Report"),
                   {{QStringLiteral("Width"), laenge(PAPIER_BREITE - FSeite.marginLeft - FSeite.marginRight)},
                    {QStringLiteral("DocumentName"), FSeite.documentName},
                    {QStringLiteral("Name"), QStringLiteral("Report")},
                    {QStringLiteral("xmlns"), REPORT_NAMESPACE}},
                   {}};
    report.kinder.push_back(
        TKnoten{QStringLiteral("Style"), {{QStringLiteral("BackgroundColor"), QStringLiteral("White")}}, {}});
    TKnoten items{QStringLiteral("Items"), {}, {}};
    items.kinder.push_back(abschnitt(QStringLiteral("PageHeaderSection"), FSeite.headerHeight,
                                     QStringLiteral("HeaderSection"), FNodeHeader, true));
    items.kinder.push_back(
        abschnitt(QStringLiteral("DetailSection"), 0, QStringLiteral("ContentSection"), FNodeDetail, false));
    items.kinder.push_back(abschnitt(QStringLiteral("PageFooterSection"), FSeite.footerHeight,
                                     QStringLiteral("FooterSection"), FNodeFooter, true));
    report.kinder.push_back(std::move(items));

    TKnoten regel1{QStringLiteral("StyleRule"), {}, {}};
    {
        TKnoten style{QStringLiteral("Style"), {}, {}};
        style.kinder.push_back(
            TKnoten{QStringLiteral("Padding"),
                    {{QStringLiteral("Left"), laenge(0)}, {QStringLiteral("Right"), laenge(0)}},
                    {}});
        TKnoten selektoren{QStringLiteral("Selectors"), {}, {}};
        for (const QString& typ : {QStringLiteral("TextItemBase"), QStringLiteral("HtmlTextBox")})
            selektoren.kinder.push_back(
                TKnoten{QStringLiteral("TypeSelector"), {{QStringLiteral("Type"), typ}}, {}});
        regel1.kinder.push_back(std::move(style));
        regel1.kinder.push_back(std::move(selektoren));
    }
    TKnoten regel2{QStringLiteral("StyleRule"), {}, {}};
    {
        TKnoten style{
            QStringLiteral("Style"),
            {{QStringLiteral("Visible"), wahr(true)}, {QStringLiteral("TextAlign"), QStringLiteral("Left")}},
            {}};
        style.kinder.push_back(TKnoten{QStringLiteral("Font"),
                                       {{QStringLiteral("Name"), FSeite.defaultFontName},
                                        {QStringLiteral("Size"), schriftgroesse(FSeite.defaultFontSize)},
                                        {QStringLiteral("Bold"), wahr(false)},
                                        {QStringLiteral("Italic"), wahr(false)},
                                        {QStringLiteral("Underline"), wahr(false)}},
                                       {}});
        TKnoten selektoren{QStringLiteral("Selectors"), {}, {}};
        selektoren.kinder.push_back(TKnoten{QStringLiteral("StyleSelector"),
                                            {{QStringLiteral("Type"), QStringLiteral("ReportItemBase")},
                                             {QStringLiteral("StyleName"), QStringLiteral("DefaultTxt")}},
                                            {}});
        regel2.kinder.push_back(std::move(style));
        regel2.kinder.push_back(std::move(selektoren));
    }
    TKnoten styleSheet{QStringLiteral("StyleSheet"), {}, {}};
    styleSheet.kinder.push_back(std::move(regel1));
    styleSheet.kinder.push_back(std::move(regel2));
    report.kinder.push_back(std::move(styleSheet));

    TKnoten raender{QStringLiteral("MarginsU"),
                    {{QStringLiteral("Left"), laenge(FSeite.marginLeft)},
                     {QStringLiteral("Right"), laenge(FSeite.marginRight)},
                     {QStringLiteral("Top"), laenge(FSeite.marginTop)},
                     {QStringLiteral("Bottom"), laenge(FSeite.marginBottom)}},
                    {}};
    TKnoten margins{QStringLiteral("Margins"), {}, {}};
    margins.kinder.push_back(std::move(raender));
    TKnoten seite{QStringLiteral("PageSettings"), {{QStringLiteral("PaperKind"), QStringLiteral("A4")}}, {}};
    seite.kinder.push_back(std::move(margins));
    TKnoten einstellungen{QStringLiteral("PageSettings"), {}, {}};
    einstellungen.kinder.push_back(std::move(seite));
    report.kinder.push_back(std::move(einstellungen));

    QString text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    schreibe(w, report);
    // The writer starts its formatted output with a line break.
    return text.trimmed();
}

TAusdruckXMLReport::TAusdruckXMLReport()
    : TPDFReport(t_ReportSeite{QStringLiteral("Quiran Datasheet"), 0, 0, 0, 0, 420, 2970 - 2780,
                               QStringLiteral("Arial"), 35}) {}
