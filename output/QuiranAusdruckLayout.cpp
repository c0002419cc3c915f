// The content layouts of the parts: how each record of the printout content is placed on the pages,
// built only from the page's primitives.

#include "output/QuiranAusdruckDaten.h"

#include "foundation/QuiranBilder.h"
#include "foundation/QuiranTools.h"

#include <QPainter>

namespace {

constexpr int EINZUG = 382;      // indented texts, pictures and rule lines
constexpr int REGEL_ENDE = 1720; // end of the indented rule lines
constexpr int DREI_X[3] = {382, 1237, 1542};
// A section headline of one line: its cell, the line gap and the space below it.
constexpr int UEBERSCHRIFT_HOEHE = 60 + DRUCK_ZEILENABSTAND + 20;

TFontStyles stilVon(bool bold, bool underlined) {
    return (bold ? fsBold : 0) | (underlined ? fsUnderline : 0);
}

t_DruckArt art(int groesse, TFontStyles stil = 0, bool vorruecken = false, bool umbrechen = false,
               TColor farbe = clBlack) {
    t_DruckArt a;
    a.fontSize = groesse;
    a.fontStyle = stil;
    a.advance = vorruecken;
    a.wrap = umbrechen;
    a.color = farbe;
    return a;
}

// A marked row tells of a unit that does not meet its duty.
template <std::size_t N> TColor farbeVon(const TRecZeile<N>& zeile) {
    return zeile.marked ? clRed : clBlack;
}

TRecString zelle(const QString& text, TEnumAlignment ausrichtung = alLeft) {
    return TRecString{text, ausrichtung};
}

} // namespace

void TQuiranAusdruckDaten::haltZusammen(int& y, int k) {
    if (DRUCK_ENDE < y + k)
        y = DRUCK_ENDE;
}

void TQuiranAusdruckDaten::druckeTitel(const TRecHeadline& headline, int& y) {
    druckeRecString(headline.text, DRUCK_LINKS, DRUCK_RECHTS - DRUCK_LINKS, y,
                    art(65, fsBold | fsUnderline, true, true));
    y += 10;
}

void TQuiranAusdruckDaten::druckeUeberschrift(const TRecHeadline& headline, int& y) {
    if (headline.text.alignment == alCenter)
        druckeRecString(headline.text, EINZUG, DRUCK_RECHTS - EINZUG, y, art(70, fsBold, true, true));
    else
        druckeRecString(zelle(headline.text.value), DRUCK_LINKS, DRUCK_RECHTS - DRUCK_LINKS, y,
                        art(60, fsBold, true, true));
    if (headline.underlined)
        druckeLinie(QPoint(DRUCK_LINKS, y - 15), QPoint(DRUCK_RECHTS, y - 15), clBlack, 1, rsecDetail);
    y += 20;
}

void TQuiranAusdruckDaten::druckeElemente(const TArrElements1& elements, bool first, int& y) {
    if (elements.isEmpty())
        return;
    if (first)
        y -= 50;
    // The height of a section with a picture: gap, headline, picture and its rows.
    const auto bildabschnitt = [](const TRecElements1& e) {
        return 50 + UEBERSCHRIFT_HOEHE + NUTZUNGSBILD_HOEHE + 20 +
               int(e.line.size()) * (50 + DRUCK_ZEILENABSTAND);
    };
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const TRecElements1& e = elements.at(i);
        // Sections with pictures in a row (the vessels of a booster's two sides) share a page: where
        // they do not fit together below what stands, they start the next page together.
        if (!e.img64.isEmpty() && i + 1 < elements.size() && !elements.at(i + 1).img64.isEmpty()) {
            const int beide = bildabschnitt(e) + bildabschnitt(elements.at(i + 1));
            if (DRUCK_ENDE < y + beide && DRUCK_START + beide <= DRUCK_ENDE)
                y = DRUCK_ENDE;
        }
        y += 50;
        // A headline never stands alone at the foot of a page: it goes along with its picture or its
        // first two lines.
        int folgt = 2 * (40 + DRUCK_ZEILENABSTAND);
        if (!e.img64.isEmpty())
            folgt = NUTZUNGSBILD_HOEHE + 20;
        haltZusammen(y, UEBERSCHRIFT_HOEHE + folgt);
        druckeUeberschrift(e.headline, y);
        if (!e.img64.isEmpty()) {
            const QImage bild = TQuiranTools::convertBase64ToJpeg(e.img64);
            if (!bild.isNull()) {
                // A picture never runs into the footer: it starts the next page instead.
                if (DRUCK_ENDE < y + bild.height())
                    neueSeite(y);
                const int a = (DRUCK_RECHTS - EINZUG - bild.width()) / 2;
                druckeBild(bild, EINZUG + a, y);
                y += bild.height() + 20;
            }
        }
        druckeZeilen3(e.line, y);
    }
}

void TQuiranAusdruckDaten::druckeZeilen3(const TArrContent1& lines, int& y) {
    for (const TRecContent1& line : lines) {
        const TRecString& c0 = line.cols[0];
        const TRecString& c1 = line.cols[1];
        const TRecString& c2 = line.cols[2];
        const TFontStyles stil = stilVon(line.bold, false);
        if (!c0.value.isEmpty() && c1.value.isEmpty() && c2.value.isEmpty()) {
            const bool gross = c0.alignment == alCenter || c0.alignment == alRight;
            druckeRecString(c0, EINZUG, DRUCK_RECHTS - EINZUG, y,
                            art(gross ? 50 : 40, stil, true, true, farbeVon(line)));
        } else if (!c0.value.isEmpty() && !c1.value.isEmpty() && c2.value.isEmpty()) {
            druckeRecString(c0, DREI_X[0], 850, y, art(40, stil));
            druckeRecString(c1, DREI_X[1], DRUCK_RECHTS - DREI_X[1], y, art(40, stil, true, true));
        } else {
            druckeRecString(c0, DREI_X[0], 850, y, art(40, stil));
            druckeRecString(c1, DREI_X[1], 300, y, art(40, stil));
            druckeRecString(c2, DREI_X[2], DRUCK_RECHTS - DREI_X[2], y, art(40, stil, true, true));
        }
    }
}

void TQuiranAusdruckDaten::druckeErzeuger(const TRecErzeuger1& block, int& y) {
    // The headline keeps company with the first block, which has its own rule of keeping together.
    const int y0 = y;
    y = y0 + 50;
    const qsizetype bloecke = block.elements.size();
    const int ersterBlock = bloecke == 0 ? 0 : (bloecke == 1 ? 515 : 215);
    if (DRUCK_ENDE < y0 + qMax(465, 50 + UEBERSCHRIFT_HOEHE + ersterBlock))
        y = DRUCK_ENDE;
    druckeUeberschrift(block.headline, y);
    for (qsizetype i = 0; i < block.elements.size(); ++i) {
        const TRecErzeugerElement1& e = block.elements.at(i);
        if (i > 0) {
            y += 5;
            druckeLinie(QPoint(EINZUG, y), QPoint(REGEL_ENDE, y), clBlack, 1, rsecDetail);
            y += 20;
        }
        haltZusammen(y, i == block.elements.size() - 1 ? 515 : 215);
        t_DruckArt nummer = art(50, fsBold);
        nummer.alignment = taRightJustify;
        druckeArialText(e.head[0], EINZUG, 80, y, nummer);
        druckeArialText(e.head[1], 482, DRUCK_RECHTS - 482, y, art(50, fsBold, true));
        druckeLinie(QPoint(EINZUG, y), QPoint(REGEL_ENDE, y), clBlack, 1, rsecDetail);
        y += 20;
        // A row holds an empty first cell, the label, the value and its unit: label, value and unit go
        // to the three columns of the section, so that every value keeps its unit.
        for (const std::array<QString, 4>& zeile : e.lines) {
            druckeArialText(zeile[1], 482, 750, y, art(40));
            t_DruckArt wert = art(40);
            wert.alignment = taRightJustify;
            druckeArialText(zeile[2], DREI_X[1], 300, y, wert);
            druckeArialText(zeile[3], DREI_X[2], DRUCK_RECHTS - DREI_X[2], y, art(40, 0, true));
            // The rows' bar ends at the rule below the block rather than running past it.
            druckeLinie(QPoint(472, y - 130), QPoint(472, y + 5), clBlack, 1, rsecDetail);
        }
    }
    y += 5;
    druckeLinie(QPoint(EINZUG, y), QPoint(REGEL_ENDE, y), clBlack, 8, rsecDetail);
    y += 30;
    druckeZeilen3(block.sub, y);
    const int y1 = y;
    y = y1 + 15;
    if (DRUCK_ENDE < y1 + 430)
        y = DRUCK_ENDE;
}

void TQuiranAusdruckDaten::druckeFuelldruck(const TRecFuelldruckElem& element, int& y) {
    const TRecFuelldruck& t = element.table;
    const int y0 = y;
    y = y0 + 50;
    if (DRUCK_ENDE < y0 + 945)
        y = DRUCK_ENDE;
    druckeUeberschrift(element.headline, y);
    druckeArialText(t.first[0], EINZUG, DRUCK_RECHTS - EINZUG, y, art(40, 0, true, true));
    if (!t.tblContent.isEmpty()) {
        y += 30;
        const auto zeile = [&](const QString& a, const QString& b) {
            druckeArialText(a, 482, 734, y, art(40));
            druckeArialText(b, 1221, 734, y, art(40, 0, true));
        };
        zeile(t.tblHead[0], t.tblHead[1]);
        druckeLinie(QPoint(472, y), QPoint(REGEL_ENDE, y), clBlack, 8, rsecDetail);
        y += 5;
        for (const std::array<QString, 2>& r : t.tblContent) {
            haltZusammen(y, 50);
            y += 5;
            zeile(r[0], r[1]);
            druckeLinie(QPoint(472, y), QPoint(REGEL_ENDE, y), clBlack, 1, rsecDetail);
            y += 5;
        }
        y += 30;
    }
    druckeArialText(t.last[0], EINZUG, DRUCK_RECHTS - EINZUG, y, art(40, 0, true, true));
}

void TQuiranAusdruckDaten::druckeZeile4(const TRecContent2& row, int& y) {
    const TRecString* c = row.cols.data();
    const bool v1 = !c[1].value.isEmpty();
    const bool v2 = !c[2].value.isEmpty();
    const bool v3 = !c[3].value.isEmpty();
    const TFontStyles stil = stilVon(row.bold, row.underlined);
    const auto spalte = [&](const TRecString& z, int x, int breite, bool letzte) {
        druckeRecString(z, x, breite, y, art(DRUCK_TEXTGROESSE, stil, letzte, letzte, farbeVon(row)));
    };
    const bool c0Letzte = !v1 && !v2 && !v3;
    spalte(c[0], 200, c0Letzte ? 1770 : (v1 ? 695 : 895), c0Letzte);
    if (v1)
        spalte(c[1], 900, 195, !v2 && !v3);
    if (v2)
        spalte(c[2], 1100, v3 ? 305 : DRUCK_RECHTS - 1100, !v3);
    if (v3)
        spalte(c[3], 1410, 560, true);
}

void TQuiranAusdruckDaten::druckeZeilen4(const TArrContent2& rows, int& y) {
    for (const TRecContent2& r : rows)
        druckeZeile4(r, y);
}

void TQuiranAusdruckDaten::druckeErzeugerTabelle(const TArrErzeugerParts2& parts, int& y) {
    for (qsizetype p = 0; p < parts.size(); ++p) {
        for (const TRecErzeugerRow2& row : parts.at(p)) {
            const std::array<QString, 7>& c = row.col;
            const TFontStyles stil = row.bold ? fsBold : 0;
            const auto zelle = [&](int i, int x, int breite, TAlignment ausrichtung, bool letzte) {
                t_DruckArt a = art(DRUCK_TEXTGROESSE, stil, letzte);
                a.alignment = ausrichtung;
                druckeArialText(c[std::size_t(i)], x, breite, y, a);
            };
            const bool mit2 = !c[2].isEmpty();
            const bool mit6 = !c[6].isEmpty();
            // The row's cells all stand on one page: a break before the first cell takes the others along.
            int top = y;
            if (DRUCK_ENDE < y + DRUCK_TEXTGROESSE) {
                neueSeite(y);
                top = y;
            }
            zelle(0, 200, 65, taRightJustify, false);
            zelle(1, 275, mit2 ? 335 : 565, taLeftJustify, false);
            if (mit2)
                zelle(2, 620, 220, taCenter, false);
            zelle(3, 850, 315, taCenter, false);
            zelle(4, 1175, 315, taCenter, false);
            zelle(5, 1500, mit6 ? 230 : DRUCK_RECHTS - 1500, taCenter, !mit6);
            if (mit6)
                zelle(6, 1740, 230, taCenter, true);
            for (const int x : {270, 615, 845, 1170, 1495, 1735}) {
                if ((x == 615 && !mit2) || (x == 1735 && !mit6))
                    continue;
                druckeLinie(QPoint(x, top), QPoint(x, y + 5), clBlack, 1, rsecDetail);
            }
        }
        if (p < parts.size() - 1) {
            druckeLinie(QPoint(DRUCK_LINKS, y), QPoint(DRUCK_RECHTS, y), clBlack, 1, rsecDetail);
            y += 5;
        }
    }
    y += 30;
}

void TQuiranAusdruckDaten::druckeSystemTabelle(const TArrSystemParts2& parts, int& y) {
    for (const TArrSystemElement2& teil : parts) {
        for (const TRecSystemRow2& row : teil) {
            const std::array<QString, 3>& c = row.col;
            const TFontStyles stil = row.bold ? fsBold : 0;
            const bool mit1 = !c[1].isEmpty();
            int top = y;
            if (DRUCK_ENDE < y + DRUCK_TEXTGROESSE) {
                neueSeite(y);
                top = y;
            }
            druckeArialText(c[0], 200, mit1 ? 550 : 1010, y, art(DRUCK_TEXTGROESSE, stil));
            t_DruckArt mitte = art(DRUCK_TEXTGROESSE, stil);
            mitte.alignment = taCenter;
            if (mit1)
                druckeArialText(c[1], 760, 450, y, mitte);
            mitte.advance = true;
            druckeArialText(c[2], 1220, 450, y, mitte);
            if (mit1)
                druckeLinie(QPoint(755, top - 5), QPoint(755, y), clBlack, 1, rsecDetail);
            druckeLinie(QPoint(1215, top - 5), QPoint(1215, y), clBlack, 1, rsecDetail);
            y += 5;
        }
        druckeLinie(QPoint(200, y - 5), QPoint(1670, y - 5), clBlack, 1, rsecDetail);
    }
    y += 10;
}

void TQuiranAusdruckDaten::druckeFuelldruckTabelle(const TRecFuelldruck& table, int& y) {
    y += 20;
    druckeZeile4(TRecContent2{{zelle(table.first[0])}, false, false}, y);
    if (!table.tblContent.isEmpty()) {
        y += 30;
        int blockTop = y;
        const auto linie = [this](int x1, int y1, int x2, int y2) {
            druckeLinie(QPoint(x1, y1), QPoint(x2, y2), clBlack, 1, rsecDetail);
        };
        for (qsizetype i = 0; i < table.tblContent.size(); ++i) {
            const int spalte = int(i % 10);
            if (spalte == 0) {
                if (i > 0)
                    blockTop += 150;
                // A block of the table stays on one page.
                if (DRUCK_ENDE < blockTop + 85) {
                    neueSeite(y);
                    blockTop = y;
                }
                y = blockTop;
                druckeArialText(table.tblHead[0], 205, 420, y, art(DRUCK_TEXTGROESSE));
                y = blockTop + 40;
                druckeArialText(table.tblHead[1], 205, 420, y, art(DRUCK_TEXTGROESSE));
                linie(200, blockTop - 5, 200, blockTop + 80);
                linie(630, blockTop - 5, 630, blockTop + 80);
                for (const int h : {blockTop - 5, blockTop - 5 + 42, blockTop + 80})
                    linie(200, h, 630, h);
            }
            const int x = 635 + 130 * spalte;
            t_DruckArt mitte = art(DRUCK_TEXTGROESSE);
            mitte.alignment = taCenter;
            y = blockTop;
            druckeArialText(table.tblContent.at(i)[0], x, 120, y, mitte);
            y = blockTop + 40;
            druckeArialText(table.tblContent.at(i)[1], x, 120, y, mitte);
            linie(x + 125, blockTop - 5, x + 125, blockTop + 80);
            for (const int h : {blockTop - 5, blockTop + 37, blockTop + 80})
                linie(x - 5, h, x + 125, h);
            y = blockTop;
        }
        y = blockTop + 115;
    }
    druckeZeile4(TRecContent2{{zelle(table.last[0])}, false, false}, y);
}

void TQuiranAusdruckDaten::druckeZeileWt(const TRecContentWt& row, int& y) {
    const TRecString* c = row.cols.data();
    const bool v[5] = {!c[0].value.isEmpty(), !c[1].value.isEmpty(), !c[2].value.isEmpty(),
                       !c[3].value.isEmpty(), !c[4].value.isEmpty()};
    const TFontStyles stil = stilVon(row.bold, row.underlined);
    const auto spalte = [&](const TRecString& z, int x, int breite, bool letzte) {
        druckeRecString(z, x, breite, y, art(DRUCK_TEXTGROESSE, stil, letzte, letzte, farbeVon(row)));
    };
    const bool ab1 = v[1] || v[2] || v[3] || v[4];
    const bool ab2 = v[2] || v[3] || v[4];
    const bool ab3 = v[3] || v[4];
    spalte(c[0], 200, ab1 ? 450 : 1555, !ab1);
    if (ab1)
        spalte(c[1], 655, 190, !ab2);
    if (ab2)
        spalte(c[2], 850, 195, !ab3);
    if (ab3) {
        if (v[4])
            spalte(c[3], 1050, 350, false);
        else
            spalte(c[3], 1285, 470, true);
    }
    if (v[4])
        spalte(c[4], 1405, 350, true);
}

void TQuiranAusdruckDaten::druckeZeileWt4(const TRecContent2& row, int& y) {
    const TRecString* c = row.cols.data();
    const bool v1 = !c[1].value.isEmpty();
    const bool v3 = !c[3].value.isEmpty();
    const TFontStyles stil = stilVon(row.bold, row.underlined);
    druckeRecString(c[0], 200, v1 ? 250 : 395, y, art(DRUCK_TEXTGROESSE, stil));
    if (v1)
        druckeRecString(c[1], 455, 140, y, art(DRUCK_TEXTGROESSE, stil));
    druckeRecString(c[2], 600, v3 ? 200 : 405, y, art(DRUCK_TEXTGROESSE, stil));
    if (v3)
        druckeRecString(c[3], 805, 200, y, art(DRUCK_TEXTGROESSE, stil, true, true));
}

void TQuiranAusdruckDaten::druckeWaermeuebertrager(const TRecWaermeuebertrager& wt, int& y) {
    druckeTitel(wt.headline, y);
    for (const TRecContentWt& r : wt.content1)
        druckeZeileWt(r, y);
    y += 50;
    druckeTitel(wt.headline2, y);
    for (const TRecContentWt& r : wt.content2)
        druckeZeileWt(r, y);
    const int bildTop = y + 50;
    y += 100;
    for (const TRecContent2& r : wt.content3)
        druckeZeileWt4(r, y);

    // The drawing of the exchanger beside the dimensions, its right edge at 1555; it is made smaller
    // where it would run into the footer.
    QImage zeichnung = wt.cadImg.isEmpty() ? QImage() : ladeBild(wt.cadImg);
    if (zeichnung.isNull())
        return;
    int breite = 500;
    int hoehe = oldWsVariant ? 1184 : 592;
    const int platz = DRUCK_ENDE - bildTop;
    if (hoehe > platz && platz > 0) {
        breite = breite * platz / hoehe;
        hoehe = platz;
    }
    if (breite <= 0 || hoehe <= 0)
        return;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, breite, hoehe), zeichnung);
    }
    druckeBild(bild, 1555 - breite, bildTop);
}
