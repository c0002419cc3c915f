// The pages of a printout as a PDF document and as pictures.

#include "output/QuiranAusdruckDaten.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

// The PDF's resolution: one device pixel is one page unit (0.1 mm).
constexpr int PDF_AUFLOESUNG = 254;

// Writes a PDF text string as hexadecimal UTF-16 behind the byte order mark, so brackets and
// backslashes need no escaping. "ä" becomes <FEFF00E4>.
QByteArray pdfText(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// Qt's writer knows title and creator only: the document information is replaced by an incremental
// update at the end of the file, which leaves every byte Qt wrote where it is.
QByteArray mitDokumentinfo(QByteArray pdf, const t_PdfAngaben& angaben) {
    // The last trailer is the valid one. If it or one of its required entries is not found, the
    // document is returned unchanged.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    if (trailer < 0)
        return pdf;
    const QString rest = QString::fromLatin1(pdf.mid(trailer));
    static const QRegularExpression groesse(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression wurzel(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression info(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    static const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)"));
    const auto g = groesse.match(rest);
    const auto w = wurzel.match(rest);
    const auto s = startxref.match(rest);
    if (!g.hasMatch() || !w.hasMatch() || !s.hasMatch())
        return pdf;
    const auto i = info.match(rest);
    const int anzahl = g.captured(1).toInt();
    // An existing information object keeps its number and is overridden. Otherwise /Size gives the
    // first free number: with /Size 12 the new object is 12 and the size becomes 13.
    const int infoObjekt = i.hasMatch() ? i.captured(1).toInt() : anzahl;
    const int neueGroesse = qMax(anzahl, infoObjekt + 1);

    if (!pdf.endsWith('\n'))
        pdf += '\n';
    // Taken before the object is appended, because the cross-reference table needs the byte
    // position of its start.
    const qsizetype objekt = pdf.size();
    pdf += QByteArray::number(infoObjekt) + " 0 obj\n<<\n";
    pdf += "/Title " + pdfText(angaben.titel) + "\n";
    pdf += "/Author " + pdfText(angaben.autor) + "\n";
    pdf += "/Creator " + pdfText(angaben.ersteller) + "\n";
    pdf += "/Producer " + pdfText(angaben.produzent) + "\n";
    pdf += "/CreationDate (D:" +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)\n";
    pdf += ">>\nendobj\n";
    const qsizetype xref = pdf.size();
    // Each entry must be exactly 20 bytes long, including the blank before the line feed.
    pdf += "xref\n0 1\n0000000000 65535 f \n";
    pdf += QByteArray::number(infoObjekt) + " 1\n";
    pdf += QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads back to Qt's table, through which all other objects are still found.
    pdf += "trailer\n<<\n/Size " + QByteArray::number(neueGroesse) + "\n/Info " +
           QByteArray::number(infoObjekt) + " 0 R\n/Root " + w.captured(1).toLatin1() + "\n/Prev " +
           s.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

void zeichneSeite(QPainter& p, TPrintSheet& seite) {
    p.save();
    // Maps page units to the whole device, so the same drawing code serves PDF and picture;
    // restore undoes this for the next page.
    p.setViewport(0, 0, p.device()->width(), p.device()->height());
    p.setWindow(0, 0, SEITE_BREITE, SEITE_HOEHE);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    seite.DrawOn(&p);
    p.restore();
}

QImage seitenBild(TPrintSheet& seite, QSize groesse) {
    // A size with other proportions than the page would distort the drawing.
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    zeichneSeite(p, seite);
    return bild;
}

QByteArray erstellePdf(const TAusdruckSeiten& seiten, const t_PdfAngaben& angaben) {
    if (seiten.empty())
        return {};
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        // Zero margins let the page units cover the entire sheet.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(PDF_AUFLOESUNG);
        pdf.setTitle(angaben.titel);
        pdf.setCreator(angaben.ersteller);
        QPainter p;
        if (!p.begin(&pdf))
            return {};
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            // begin has already opened the first page, so a new one is needed only from the second
            // on.
            if (i > 0)
                pdf.newPage();
            zeichneSeite(p, *seiten[i]);
        }
        p.end();
    }
    // Reached after painter, writer and buffer are closed, when daten holds the finished document.
    return mitDokumentinfo(daten, angaben);
}
