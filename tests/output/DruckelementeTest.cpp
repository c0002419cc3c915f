// The print items: positions relative to their parents, texts covering and clipped to their boxes,
// corner radii, removing items, pictures by file type, and rich text read as plain text.

#include "output/printcontrols.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A page drawn into a picture one pixel per page unit.
QImage zeichne(TPrintSheet& seite, QSize groesse = QSize(600, 300)) {
    QImage bild(groesse, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white ground must be laid before the page is
    // drawn.
    bild.fill(Qt::white);
    QPainter p(&bild);
    seite.DrawOn(&p);
    return bild;
}

// Whether any pixel in the rectangle is darker than light grey.
bool dunkel(const QImage& bild, const QRect& r) {
    // The rectangle is cut to the picture, because QImage::pixel needs coordinates inside it.
    // QRect's right and bottom are inclusive: left 100 and width 200 scan x from 100 to 299.
    for (int y = qMax(0, r.top()); y <= qMin(bild.height() - 1, r.bottom()); ++y)
        for (int x = qMax(0, r.left()); x <= qMin(bild.width() - 1, r.right()); ++x)
            if (qGray(bild.pixel(x, y)) < 160)
                return true;
    return false;
}

TEST(Druckelemente, ATextWithAnEmptyRectangleCoversItsBoxAndIsClippedToIt) {
    TPrintSheet seite(nullptr, QSize(600, 300));
    TPrintBox* box = seite.AddPrintBox(100, 50, 300, 100, clWhite, 0);
    // The empty TRect asks for the whole box. The 36 letters are far wider than its 200 units, so
    // some of them must be cut off.
    TPrintText* t = box->AddPrintText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), TRect{}, 0, 5,
                                      40, clBlack, QStringLiteral("Arial"), fsBold, clWhite, false, 0);
    // The text's rectangle is relative to the box, 300 - 100 wide and 100 - 50 high; AbsRect adds
    // the box's corner again.
    EXPECT_EQ(t->FRect, (TRect{0, 0, 200, 50}));
    EXPECT_EQ(t->AbsRect(), (TRect{100, 50, 300, 100}));
    const QImage bild = zeichne(seite);
    EXPECT_TRUE(dunkel(bild, QRect(100, 50, 200, 50)));
    // To the right of the box and above it nothing may be dark, although the text would run on far
    // past x = 300.
    EXPECT_FALSE(dunkel(bild, QRect(300, 40, 300, 80)));
    EXPECT_FALSE(dunkel(bild, QRect(0, 0, 600, 50)));
}

TEST(Druckelemente, ARightAlignedTextWiderThanItsBoxStartsLeftOfItAndIsClippedAtItsLeftEdge) {
    TPrintSheet seite(nullptr, QSize(600, 300));
    TPrintBox* box = seite.AddPrintBox(200, 50, 300, 90, clWhite, 0);
    TPrintText* t = box->AddPrintText(QStringLiteral("rechtsbündig und breit"), TRect{}, 0, taRightJustify,
                                      35, clBlack, QStringLiteral("Arial"), 0, clWhite);
    // Right alignment puts the start at box width minus text width. With a text wider than 100
    // units this is negative, so the beginning is what gets clipped, not the end.
    EXPECT_EQ(t->Pos.x(), 100 - t->TextWidth());
    EXPECT_LT(t->Pos.x(), 0);
    const QImage bild = zeichne(seite);
    EXPECT_TRUE(dunkel(bild, QRect(200, 50, 100, 40)));
    EXPECT_FALSE(dunkel(bild, QRect(0, 0, 200, 300)));

    TPrintText* mitte = box->AddPrintText(QStringLiteral("ab"), TRect{}, 0, taCenter, 35, clBlack,
                                          QStringLiteral("Arial"), 0, clWhite);
    // The text width is halved before it is subtracted, which matters for odd widths: 31 gives 50
    // - 15 = 35, whereas (100 - 31) / 2 would give 34.
    EXPECT_EQ(mitte->Pos.x(), 50 - mitte->TextWidth() / 2);
}

TEST(Druckelemente, CornerRadiiFollowTheBoxWidthForMinusOne) {
    TPrintSheet seite;
    // The expected radii are a thirtieth of the width, with halves going to the even number: 315 /
    // 30 = 10.5 becomes 10 and 345 / 30 = 11.5 becomes 12. Plain rounding up would fail at 315.
    const std::pair<int, int> faelle[] = {{300, 10}, {315, 10}, {345, 12}, {30, 1}};
    for (const auto& [breite, radius] : faelle)
        EXPECT_EQ(seite.AddPrintBox(0, 0, breite, 50, clWhite, -1)->Radius(), radius) << breite;
    EXPECT_EQ(seite.AddPrintBox(0, 0, 300, 50, clWhite, 7)->Radius(), 7);
}

TEST(Druckelemente, RemovingAnItemFreesItAndItsChildren) {
    // Counts its own destruction, which makes the freeing of items visible from outside.
    struct TZaehler : TPrintItem {
        TZaehler(TPrintItem* parent, int& frei) : TPrintItem(parent), frei(frei) {}
        ~TZaehler() override { ++frei; }
        int& frei;
    };
    // Declared before the sheet and so destroyed after it: the counter left on the sheet still
    // increments this variable when the sheet goes.
    int frei = 0;
    TPrintSheet seite;
    TPrintBox* box = seite.AddPrintBox(0, 0, 10, 10, clWhite, 0);
    // The box takes ownership through the unique_ptr; the pointer kept here merely serves to hang
    // a grandchild below it.
    auto* kind = static_cast<TZaehler*>(box->AddItem(std::make_unique<TZaehler>(box, frei)));
    kind->AddItem(std::make_unique<TZaehler>(kind, frei));
    seite.AddItem(std::make_unique<TZaehler>(&seite, frei));
    // Count covers direct children, here the box and the counter beside it, not the two counters
    // inside the box.
    ASSERT_EQ(seite.Count(), 2);
    // After this call box and kind point to freed items and must not be used again. Two counters
    // die with the box, and the third one stays on the sheet.
    box->Remove();
    EXPECT_EQ(frei, 2);
    EXPECT_EQ(seite.Count(), 1);
    EXPECT_TRUE(dynamic_cast<TZaehler*>(seite.GetItems(0)));
}

TEST(Druckelemente, LinesCirclesAndTheCrossArePlacedRelativeToTheirParent) {
    TPrintSheet seite(nullptr, QSize(600, 300));
    TPrintBox* box = seite.AddPrintBox(100, 100, 200, 200, clWhite, 0);
    // Relative to the box at (100,100), the line runs from (110,150) to (190,150). The samples
    // below look for it at x = 150 and for its absence left of x = 105.
    box->AddPrintLine(QPoint(10, 50), QPoint(90, 50), clBlack, 3);
    // TColor has blue in the high byte, so 0xFF0000 is expected as Qt::blue at the circle's
    // centre.
    seite.AddPrintCircle(QPoint(400, 150), 20, 0xFF0000);
    TPrintBox* kreuzbox = seite.AddPrintBox(450, 10, 550, 110, clWhite, 0);
    kreuzbox->AddPrintFullCross(clBlack);
    const QImage bild = zeichne(seite);
    EXPECT_TRUE(dunkel(bild, QRect(150, 149, 1, 2)));
    EXPECT_FALSE(dunkel(bild, QRect(0, 149, 105, 2)));
    EXPECT_EQ(bild.pixelColor(400, 150), QColor(Qt::blue));
    // The box spans 450 to 550 and 10 to 110, so the arms of the cross meet at (500,60). The
    // sample takes one pixel more on each side.
    EXPECT_TRUE(dunkel(bild, QRect(499, 59, 3, 3)));
    EXPECT_FALSE(dunkel(bild, QRect(440, 120, 120, 100)));
}

TEST(Druckelemente, PicturesAreReadByTheirExtensionAndAnyOtherDrawsNothing) {
    QTemporaryDir dir;
    QImage rot(10, 10, QImage::Format_RGB32);
    rot.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("rot.png"));
    const QString tif = dir.filePath(QStringLiteral("rot.tif"));
    ASSERT_TRUE(rot.save(png, "PNG"));
    // The copy still holds PNG data under a .tif name. A reader going by content would draw it
    // red, so a white pixel shows that the extension decides.
    ASSERT_TRUE(QFile::copy(png, tif));
    TPrintSheet seite(nullptr, QSize(300, 100));
    seite.AddPrintImage(png, TRect{10, 10, 60, 60});
    seite.AddPrintImage(tif, TRect{110, 10, 160, 60});
    const QImage bild = zeichne(seite, QSize(300, 100));
    // (35,35) is the middle of the first target rectangle, (135,35) that of the second.
    EXPECT_EQ(bild.pixelColor(35, 35), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(135, 35), QColor(Qt::white));
}

TEST(Druckelemente, RichTextIsReadAsItsPlainText) {
    // A \' escape takes exactly two hex digits, so \'dfe is ß followed by the letter e. The font
    // table must leave no text behind, and escaped braces are text, not groups.
    EXPECT_EQ(
        rtfAlsText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Gr\\'f6\\'dfe\\par zweite \\{Zeile\\}}"),
        QStringLiteral("Größe\nzweite {Zeile}"));
    // Input without an RTF header comes back unchanged.
    EXPECT_EQ(rtfAlsText("schlicht"), QStringLiteral("schlicht"));
}

TEST(Druckelemente, RichTextKeepsItsTypeSizeWeightSlantColourAndAlignment) {
    // \fs counts half points, so fs20 is 10 points and fs48 is 24. The colour table opens with an
    // empty entry for the default colour, which makes \cf1 the red one. Bold, italic and red end
    // with the braces around them.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\f0\\fs20 normal {\\b fett} {\\i\\cf1 rot}\\par"
                           "\\pard\\qc\\f1\\fs48 mitte\\par}";
    QTextDocument dokument;
    rtfInDokument(rtf, dokument);
    // The closing \par must not open a third, empty paragraph, or lastBlock below would not be the
    // centred line.
    ASSERT_EQ(dokument.blockCount(), 2);
    EXPECT_EQ(dokument.firstBlock().text(), QStringLiteral("normal fett rot"));
    EXPECT_EQ(dokument.lastBlock().text(), QStringLiteral("mitte"));
    EXPECT_EQ(dokument.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    struct Stueck {
        QString text;
        bool fett;
        bool kursiv;
        QColor farbe;
        int pixel;
        QString familie;
    };
    QList<Stueck> stuecke;
    // Walks the fragments of the paragraphs, which are runs of equal character format, so
    // differently formatted words arrive as separate pieces.
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            stuecke.append({it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(),
                            f.foreground().color(), f.font().pixelSize(), f.font().family()});
        }
    // Compares trimmed text, because the blanks between words belong to one run or the other.
    // Without a match it records a failure and returns an empty piece, so the remaining checks
    // still run.
    const auto finde = [&](const QString& text) {
        for (const Stueck& s : stuecke)
            if (s.text.trimmed() == text)
                return s;
        ADD_FAILURE() << text.toStdString();
        return Stueck{};
    };
    // 10 points are 35 page units, 24 points 85.
    EXPECT_FALSE(finde(QStringLiteral("normal")).fett);
    EXPECT_EQ(finde(QStringLiteral("normal")).pixel, 35);
    EXPECT_EQ(finde(QStringLiteral("normal")).familie, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(finde(QStringLiteral("fett")).fett);
    EXPECT_TRUE(finde(QStringLiteral("rot")).kursiv);
    EXPECT_FALSE(finde(QStringLiteral("rot")).fett);
    EXPECT_EQ(finde(QStringLiteral("rot")).farbe, QColor(Qt::red));
    // Not 35 times 2.4, which would be 84: a size has to be converted from its points, not scaled
    // from another rounded size.
    EXPECT_EQ(finde(QStringLiteral("mitte")).pixel, 85);
    EXPECT_EQ(finde(QStringLiteral("mitte")).familie, QStringLiteral("Liberation Mono"));

    // Drawn from its file: the red word shows red, the centred line stands in the middle.
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("text.rtf"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    // Closing writes the buffered bytes out, so that the item finds the complete file.
    f.close();
    TPrintSheet seite(nullptr, QSize(600, 300));
    TPrintTextRTF* item = seite.AddPrintTextRTF(datei, TRect{20, 20, 580, 280}, 0, 0);
    EXPECT_EQ(item->Text, QStringLiteral("normal fett rot\nmitte"));
    const QImage bild = zeichne(seite);
    int rot = 0;
    int mitteLinks = 600;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Loose limits rather than pure red, since smoothed letter edges mix the red with the
            // white ground.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++rot;
            // The first line starts at y = 20 and is about 35 high, so below 70 the dark pixels
            // belong to the second line. Its leftmost one would lie near x = 20 if the line were
            // not centred.
            if (y > 70 && qGray(c.rgb()) < 128)
                mitteLinks = qMin(mitteLinks, x);
        }
    EXPECT_GT(rot, 20);
    EXPECT_GT(mitteLinks, 150);
}

// The recolouring item changes the pixels that the items before it drew, on a picture in place and on
// any other device (preview, PDF, printer) through a picture of its rectangle; items after it stay.
TEST(Druckelemente, RecolouringWorksOnEveryDeviceForWhatWasDrawnBeforeIt) {
    for (const bool ueberBild : {false, true}) {
        SCOPED_TRACE(ueberBild ? "picture device" : "preview device");
        TPrintSheet seite(nullptr, QSize(400, 200));
        seite.AddPrintBox(20, 20, 200, 180, 0xFF0000 /* blue */, 0);
        seite.AddPrintText(QStringLiteral("blau"), TRect{220, 20, 380, 80}, 220, 20, 40, 0xFF0000,
                           QStringLiteral("Arial"), fsBold, clNone, false, 0);
        // Turns blue pixels into red within its rectangle. It must come after the first box and
        // the text and before the small box, because the order of adding is the order of drawing.
        seite.AddPrintFilledBox(10, 10, 390, 190, 0x0000FF /* red */, 0xFF0000, true);
        seite.AddPrintBox(50, 50, 80, 80, 0xFF0000, 0);
        QImage bild(400, 200, QImage::Format_RGB32);
        bild.fill(Qt::white);
        if (ueberBild) {
            QPainter p(&bild);
            seite.DrawOn(&p);
        } else {
            // The preview's device: no picture whose pixels the item could reach.
            QPixmap flaeche(400, 200);
            flaeche.fill(Qt::white);
            {
                // The painter must end before the pixmap is converted below, hence the inner
                // block.
                QPainter p(&flaeche);
                seite.DrawOn(&p);
            }
            bild = flaeche.toImage().convertToFormat(QImage::Format_RGB32);
        }
        // (150,150) lies in the first box but outside the small one, so it was blue before and
        // must now be red. (60,60) lies in the box added later and keeps its blue, and (300,150)
        // was white and stays white.
        EXPECT_EQ(bild.pixelColor(150, 150), QColor(Qt::red));
        EXPECT_EQ(bild.pixelColor(60, 60), QColor(Qt::blue));
        EXPECT_EQ(bild.pixelColor(300, 150), QColor(Qt::white));
        int textRot = 0;
        int textBlau = 0;
        for (int y = 20; y < 80; ++y)
            for (int x = 220; x < 380; ++x) {
                // Counts exact colours, a true comparison adding 1. Smoothed edge pixels match
                // neither, so the letters' full cores are what is counted.
                textRot += bild.pixelColor(x, y) == QColor(Qt::red);
                textBlau += bild.pixelColor(x, y) == QColor(Qt::blue);
            }
        EXPECT_GT(textRot, 100);
        EXPECT_EQ(textBlau, 0);
    }
}

TEST(Druckelemente, TheFontCellComesCloseToTheAskedHeightAndArialAndCourierAreTheLiberationFaces) {
    for (const int groesse : {25, 33, 35, 45, 65}) {
        const QFont arial = druckSchrift(QStringLiteral("Arial"), groesse, 0);
        EXPECT_EQ(arial.family(), QStringLiteral("Liberation Sans"));
        // The asked size is the height of the font's cell, ascent plus descent, and not its em
        // size. The tolerance of 1.5 leaves room for rounding.
        EXPECT_NEAR(QFontMetricsF(arial).height(), groesse, 1.5) << groesse;
    }
    EXPECT_EQ(druckSchrift(QStringLiteral("Courier New"), 33, fsBold).family(),
              QStringLiteral("Liberation Mono"));
    // The replacement face must still carry the style bits given with the request.
    EXPECT_TRUE(druckSchrift(QStringLiteral("Courier New"), 33, fsBold).bold());
}

} // namespace
