// The report definition ("print.xml"): its skeleton, the boxes the layout writes into it and the
// printout's report variant.

#include "AusdruckTestSupport.h"
#include "DruckDump.h"

#include "foundation/QuiranProjekt.h"
#include "output/QuiranAusdruck.h"
#include "output/prnpreview.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace {

QDomElement parse(const QString& xml, QDomDocument& doc) {
    const auto ergebnis = doc.setContent(xml);
    EXPECT_TRUE(ergebnis) << xml.left(300).toStdString();
    return doc.documentElement();
}

QList<QDomElement> kinder(const QDomElement& e, const QString& name = QString()) {
    QList<QDomElement> res;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        if (name.isEmpty() || k.tagName() == name)
            res << k;
    return res;
}

// The attribute names of every element of that name, in the order they were written.
QList<QStringList> reihenfolge(const QString& xml, const QString& name) {
    QList<QStringList> res;
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name) {
            QStringList namen;
            for (const QXmlStreamAttribute& a : r.attributes())
                namen << a.qualifiedName().toString();
            res << namen;
        }
    return res;
}

// The Items element of a section of the report.
QDomElement abschnitt(const QDomElement& report, const QString& name) {
    return report.firstChildElement(QStringLiteral("Items"))
        .firstChildElement(name)
        .firstChildElement(QStringLiteral("Items"));
}

TEST(Bericht, TheSkeletonHasTheThreeBandsTheDefaultStyleAndA4WithoutMargins) {
    TAusdruckXMLReport r;
    QDomDocument doc;
    QDomDocument mitNamensraum;
    ASSERT_TRUE(mitNamensraum.setContent(r.GetXML(), true));
    EXPECT_EQ(mitNamensraum.documentElement().namespaceURI(), QString(REPORT_NAMESPACE));
    const QDomElement report = parse(r.GetXML(), doc);
    EXPECT_EQ(report.tagName(), QStringLiteral("Report"));
    EXPECT_EQ(report.attribute(QStringLiteral("Width")), QStringLiteral("210.0mm"));
    EXPECT_EQ(report.attribute(QStringLiteral("DocumentName")), QStringLiteral("Quiran Datasheet"));
    EXPECT_EQ(report.attribute(QStringLiteral("Name")), QStringLiteral("Report"));
    // Written in this order; a parser may report the namespace declaration apart.
    EXPECT_TRUE(
        r.GetXML().startsWith(QStringLiteral("<Report Width=\"210.0mm\" DocumentName=\"Quiran Datasheet\" "
                                             "Name=\"Report\" xmlns=")))
        << r.GetXML().left(200).toStdString();
    const QList<QDomElement> baender = kinder(report.firstChildElement(QStringLiteral("Items")));
    ASSERT_EQ(baender.size(), 3);
    EXPECT_EQ(baender[0].tagName(), QStringLiteral("PageHeaderSection"));
    EXPECT_EQ(baender[0].attribute(QStringLiteral("Height")), QStringLiteral("42.0mm"));
    EXPECT_EQ(baender[1].attribute(QStringLiteral("Name")), QStringLiteral("ContentSection"));
    EXPECT_EQ(baender[1].attribute(QStringLiteral("Height")), QStringLiteral("1mm"));
    EXPECT_EQ(baender[2].attribute(QStringLiteral("Height")), QStringLiteral("19.0mm"));
    const QDomElement font = report.firstChildElement(QStringLiteral("StyleSheet"))
                                 .lastChildElement(QStringLiteral("StyleRule"))
                                 .firstChildElement(QStringLiteral("Style"))
                                 .firstChildElement(QStringLiteral("Font"));
    EXPECT_EQ(font.attribute(QStringLiteral("Name")), QStringLiteral("Arial"));
    EXPECT_EQ(font.attribute(QStringLiteral("Size")), QStringLiteral("2.98mm"));
    const QDomElement seite = report.firstChildElement(QStringLiteral("PageSettings")).firstChildElement();
    EXPECT_EQ(seite.attribute(QStringLiteral("PaperKind")), QStringLiteral("A4"));
    const QDomElement raender = seite.firstChildElement().firstChildElement(QStringLiteral("MarginsU"));
    EXPECT_EQ(reihenfolge(r.GetXML(), QStringLiteral("MarginsU")).value(0),
              (QStringList{"Left", "Right", "Top", "Bottom"}));
    EXPECT_EQ(raender.attribute(QStringLiteral("Top")), QStringLiteral("0.0mm"));
}

TEST(Bericht, NumbersAndColoursInTheReportsFormats) {
    EXPECT_EQ(TPDFReport::laenge(2100), QStringLiteral("210.0mm"));
    EXPECT_EQ(TPDFReport::laenge(35), QStringLiteral("3.5mm"));
    EXPECT_EQ(TPDFReport::schriftgroesse(35), QStringLiteral("2.98mm"));
    EXPECT_EQ(TPDFReport::schriftgroesse(33), QStringLiteral("2.81mm"));
    EXPECT_EQ(TPDFReport::schriftgroesse(65), QStringLiteral("5.53mm"));
    // $BBGGRR values are written red, green, blue.
    EXPECT_EQ(TPDFReport::farbe(0x0000FF), QStringLiteral("255,0,0"));
    EXPECT_EQ(TPDFReport::farbe(0xFF0000), QStringLiteral("0,0,255"));
    EXPECT_EQ(TPDFReport::farbe(0x336699), QStringLiteral("153,102,51"));
    EXPECT_EQ(TPDFReport::farbe(0), QStringLiteral("0,0,0"));
}

TEST(Bericht, TextBoxesLinesAndPicturesAsTheLayoutWritesThem) {
    TAusdruckXMLReport r;
    // A detail text at page y 500 on the third page.
    r.addPage();
    r.addPage();
    t_ReportText detail;
    detail.text = QStringLiteral("Wert {a} =PageNumber");
    detail.fontSize = 35;
    detail.x = 200;
    detail.width = 500;
    detail.y = 500 - 420;
    detail.section = rsecDetail;
    detail.fontName = QStringLiteral("arial");
    r.addTextBox(detail);
    t_ReportText kopf = detail;
    kopf.text = QStringLiteral("=PageNumber");
    kopf.section = rsecHeader;
    kopf.y = 320;
    r.addTextBox(kopf);
    t_ReportText artikel = detail;
    artikel.fontName = QStringLiteral("Courier New");
    artikel.fontSize = 33;
    artikel.textAlign = taRightJustify;
    artikel.fontStyles = fsBold | fsUnderline;
    r.addTextBox(artikel);
    r.addPrintLine(QPoint(200, 100), QPoint(1970, 100), clBlack, 1, rsecDetail);
    r.addPrintLine(QPoint(472, 50), QPoint(472, 210), 0x0000FF, 1, rsecDetail);
    r.addPrintLine(QPoint(300, 400), QPoint(100, 200), clBlack, 2, rsecFooter);
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    r.addPictureBox(bild, 1670, 60, rsecHeader, psScaleProportional);

    QDomDocument doc;
    const QDomElement report = parse(r.GetXML(), doc);
    const QList<QDomElement> details = kinder(abschnitt(report, QStringLiteral("DetailSection")));
    ASSERT_EQ(details.size(), 4);
    const QDomElement& text = details[0];
    const QString xml = r.GetXML();
    EXPECT_EQ(reihenfolge(xml, QStringLiteral("TextBox")).value(1),
              (QStringList{"Width", "Height", "Left", "Top", "Value", "Multiline", "StyleName"}));
    EXPECT_EQ(text.attribute(QStringLiteral("Top")), QStringLiteral("480.0mm"));
    EXPECT_EQ(text.attribute(QStringLiteral("Height")), QStringLiteral("3.5mm"));
    EXPECT_EQ(text.attribute(QStringLiteral("Value")), QStringLiteral("Wert (a) =PageNumber"));
    EXPECT_EQ(text.attribute(QStringLiteral("Multiline")), QStringLiteral("False"));
    // Arial 35, left on white: the default style, nothing written.
    EXPECT_TRUE(text.firstChildElement().isNull());

    const QDomElement stil = details[1].firstChildElement(QStringLiteral("Style"));
    EXPECT_EQ(stil.attribute(QStringLiteral("TextAlign")), QStringLiteral("Right"));
    const QDomElement font = stil.firstChildElement(QStringLiteral("Font"));
    EXPECT_EQ(reihenfolge(xml, QStringLiteral("Font")).value(0),
              (QStringList{"Name", "Size", "Bold", "Underline"}));
    EXPECT_EQ(font.attribute(QStringLiteral("Name")), QStringLiteral("Courier New"));
    EXPECT_EQ(font.attribute(QStringLiteral("Size")), QStringLiteral("2.81mm"));
    EXPECT_EQ(font.attribute(QStringLiteral("Bold")), QStringLiteral("True"));

    // A black horizontal line: a text box 177.0 mm wide and 0.1 mm high, filled black.
    const QDomElement linie = details[2];
    EXPECT_EQ(linie.attribute(QStringLiteral("Width")), QStringLiteral("177.0mm"));
    EXPECT_EQ(linie.attribute(QStringLiteral("Height")), QStringLiteral("0.1mm"));
    EXPECT_EQ(linie.attribute(QStringLiteral("Top")), QStringLiteral("482.0mm"));
    EXPECT_EQ(linie.firstChildElement().attribute(QStringLiteral("BackgroundColor")),
              QStringLiteral("0,0,0"));
    const QDomElement senkrecht = details[3];
    EXPECT_EQ(senkrecht.attribute(QStringLiteral("Width")), QStringLiteral("0.1mm"));
    EXPECT_EQ(senkrecht.attribute(QStringLiteral("Height")), QStringLiteral("16.0mm"));
    EXPECT_EQ(senkrecht.firstChildElement().attribute(QStringLiteral("BackgroundColor")),
              QStringLiteral("255,0,0"));

    const QList<QDomElement> koepfe = kinder(abschnitt(report, QStringLiteral("PageHeaderSection")));
    ASSERT_EQ(koepfe.size(), 2);
    EXPECT_EQ(koepfe[0].attribute(QStringLiteral("Value")), QStringLiteral("=PageNumber"));
    EXPECT_EQ(koepfe[0].attribute(QStringLiteral("Top")), QStringLiteral("32.0mm"));
    const QDomElement picture = koepfe[1];
    EXPECT_EQ(picture.tagName(), QStringLiteral("PictureBox"));
    EXPECT_EQ(reihenfolge(xml, QStringLiteral("PictureBox")).value(0),
              (QStringList{"Value", "Left", "Top", "Width", "Height", "MimeType", "Sizing"}));
    EXPECT_EQ(picture.attribute(QStringLiteral("Width")), QStringLiteral("4.0mm"));
    EXPECT_EQ(picture.attribute(QStringLiteral("Sizing")), QStringLiteral("ScaleProportional"));
    const QImage zurueck = QImage::fromData(
        QByteArray::fromBase64(picture.attribute(QStringLiteral("Value")).toLatin1()), "JPEG");
    EXPECT_EQ(zurueck.size(), QSize(40, 20));
    EXPECT_EQ(picture.firstChildElement(QStringLiteral("Style")).firstChildElement().tagName(),
              QStringLiteral("BackgroundImage"));

    const QDomElement form = kinder(abschnitt(report, QStringLiteral("PageFooterSection"))).value(0);
    EXPECT_EQ(form.tagName(), QStringLiteral("Shape"));
    EXPECT_EQ(form.attribute(QStringLiteral("Left")), QStringLiteral("10.0mm"));
    EXPECT_EQ(form.attribute(QStringLiteral("Top")), QStringLiteral("20.0mm"));
    EXPECT_EQ(form.firstChildElement(QStringLiteral("Style")).attribute(QStringLiteral("LineWidth")),
              QStringLiteral("0.2mm"));
    EXPECT_EQ(form.firstChildElement(QStringLiteral("ShapeType"))
                  .firstChildElement()
                  .attribute(QStringLiteral("Direction")),
              QStringLiteral("NWSE"));
}

class AusdruckBericht : public AusdruckTest {};

TEST_F(AusdruckBericht, TheReportVariantWritesHeaderAndFooterOnceAndTheBodyPageAfterPage) {
    tools->getProjektverwaltung()->setProjektnummer(QStringLiteral("A_B_C_1"));
    auto* m = anlage();
    m->berechneLoesung(true, false);
    t_AusdruckOptionen o = optionen();
    TQuiranAusdruckDaten vorschau(tools);
    vorschau.druckeProjekt(HEIZUNGSANLAGE, false, o);
    EXPECT_TRUE(vorschau.druckeXMLProjekt(HEIZUNGSANLAGE, false, o).isEmpty());
    vorschau.gui()->form()->close();

    TQuiranAusdruckDaten bericht(tools, false);
    bericht.druckeProjekt(HEIZUNGSANLAGE, false, o);
    EXPECT_TRUE(bericht.seiten().empty());
    EXPECT_EQ(bericht.getSeitenAnzahl(), int(vorschau.seiten().size()));
    EXPECT_EQ(bericht.bericht()->page(), bericht.getSeitenAnzahl());
    QDomDocument doc;
    const QDomElement report = parse(bericht.druckeXMLProjekt(HEIZUNGSANLAGE, false, o), doc);
    const QList<QDomElement> kopf = kinder(abschnitt(report, QStringLiteral("PageHeaderSection")));
    int projekt = 0;
    int bilder = 0;
    for (const QDomElement& e : kopf) {
        projekt += e.attribute(QStringLiteral("Value")) == QStringLiteral("Projekt:");
        bilder += e.tagName() == QStringLiteral("PictureBox");
    }
    EXPECT_EQ(projekt, 1);
    EXPECT_EQ(bilder, 1);
    const QList<QDomElement> fuss = kinder(abschnitt(report, QStringLiteral("PageFooterSection")));
    ASSERT_EQ(fuss.size(), 2);
    EXPECT_EQ(fuss[0].attribute(QStringLiteral("Top")), QStringLiteral("0.5mm"));
    // The article table's first head lies in the body of the page on which the preview shows it.
    std::size_t seite = 0;
    while (seite < vorschau.seiten().size() &&
           !seitenText({vorschau.seiten().at(seite)}).contains(QStringLiteral("«Artikeltext»")))
        ++seite;
    ASSERT_LT(seite, vorschau.seiten().size());
    int artikeltext = -1;
    for (const QDomElement& e : kinder(abschnitt(report, QStringLiteral("DetailSection"))))
        if (e.attribute(QStringLiteral("Value")) == QStringLiteral("Artikeltext") && artikeltext < 0)
            artikeltext = int(e.attribute(QStringLiteral("Top")).chopped(2).toDouble() * 10);
    EXPECT_GE(artikeltext, int(seite) * 2360);
    EXPECT_LT(artikeltext, int(seite + 1) * 2360);
}

} // namespace
