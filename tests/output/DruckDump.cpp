/*
 * Writes print items as lines of text and reports texts on a page that overlap or leave their box.
 * seitenText walks the pages and hands their top items to schreibe, which writes a line, indents
 * it by depth and calls itself for the children; itemText chooses the wording by the item's
 * dynamic type. ueberschneidungen walks the item tree by itself, measuring the texts first and
 * comparing them afterwards. Nothing is kept between calls: the dump grows in a string passed by
 * reference.
 */
#include "DruckDump.h"

namespace {

QString rechteck(const TRect& r) {
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

QString punkt(QPoint p) {
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString farbe(TColor c) {
    // The digits are TColor's own value, which has blue in the high byte: blue is 0xFF0000 and is
    // written #ff0000.
    return c == clNone ? QStringLiteral("none") : QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0'));
}

// The leading blank belongs to the result, so that a text without style gets no stray blank after
// its font name: bold and italic give " BI", no style gives an empty string.
QString stil(TFontStyles s) {
    QString res;
    if (s & fsBold)
        res += QLatin1Char('B');
    if (s & fsItalic)
        res += QLatin1Char('I');
    if (s & fsUnderline)
        res += QLatin1Char('U');
    return res.isEmpty() ? QString() : QLatin1Char(' ') + res;
}

// Colours only where they differ from black text on white.
QString textArt(const TPrintText& t) {
    QString s = QStringLiteral("«%1» +%2,%3 %4 %5%6")
                    .arg(t.Text)
                    .arg(t.Pos.x())
                    .arg(t.Pos.y())
                    .arg(t.FontSize)
                    .arg(t.FontName, stil(t.FontStyle));
    if (t.FColor != clBlack)
        s += QStringLiteral(" colour ") + farbe(t.FColor);
    if (t.BgColor != clWhite)
        s += QStringLiteral(" bg ") + farbe(t.BgColor);
    if (t.WordWrap)
        s += QStringLiteral(" wrap");
    if (t.Escapement != 0)
        s += QStringLiteral(" turned %1").arg(t.Escapement);
    return s;
}

void schreibe(const TPrintItem& item, int tiefe, QString& out) {
    const QString einzug(2 * tiefe, QLatin1Char(' '));
    const auto* box = dynamic_cast<const TPrintBox*>(&item);
    // The typeid comparison demands the exact class. A derived box would pass the dynamic_cast
    // too, and whatever it adds would vanish from the short form.
    if (box && typeid(item) == typeid(TPrintBox) && item.Count() == 1 && box->Rounding == 0) {
        const auto* t = dynamic_cast<const TPrintText*>(item.GetItems(0));
        // The text must fill the box and share its background, so that one rectangle and one
        // colour describe both: a box (100,50)-(300,100) needs a text at (0,0)-(200,50).
        if (t && typeid(*t) == typeid(TPrintText) && t->Count() == 0 &&
            t->FRect == TRect{0, 0, box->ReadWidth(), box->ReadHeight()} && t->BgColor == box->Color) {
            out += einzug + QStringLiteral("text ") + rechteck(box->FRect) + QLatin1Char(' ') + textArt(*t) +
                   QLatin1Char('\n');
            return;
        }
    }
    out += einzug + itemText(item) + QLatin1Char('\n');
    for (const auto& kind : item.Items())
        schreibe(*kind, tiefe + 1, out);
}

} // namespace

QString itemText(const TPrintItem& item) {
    // Rich text passes this cast as well, so the second cast inside tells "rtf" from "label".
    if (const auto* t = dynamic_cast<const TPrintText*>(&item))
        return QStringLiteral("%1 %2 %3")
            .arg(dynamic_cast<const TPrintTextRTF*>(&item) ? QStringLiteral("rtf") : QStringLiteral("label"),
                 rechteck(item.FRect), textArt(*t));
    if (const auto* l = dynamic_cast<const TPrintLine*>(&item))
        return QStringLiteral("line %1-%2 width %3%4")
            .arg(punkt(l->FPointA), punkt(l->FPointB))
            .arg(l->FWidth)
            .arg(l->Color == clBlack ? QString() : QLatin1Char(' ') + farbe(l->Color));
    if (const auto* b = dynamic_cast<const TPrintBild*>(&item))
        return QStringLiteral("picture %1 %2x%3")
            .arg(rechteck(item.FRect))
            .arg(b->Bild.width())
            .arg(b->Bild.height());
    if (const auto* i = dynamic_cast<const TPrintImage*>(&item))
        return QStringLiteral("image %1 «%2»").arg(rechteck(item.FRect), i->ImageFile);
    // Asked before the plain box, so that a bordered box keeps its border in the dump.
    if (const auto* b = dynamic_cast<const TPrintBoxBorder*>(&item))
        return QStringLiteral("bordered box %1 %2 border %3 width %4 r%5")
            .arg(rechteck(item.FRect), farbe(b->Color), farbe(b->BorderColor))
            .arg(b->BorderWidth)
            .arg(b->Rounding);
    if (const auto* b = dynamic_cast<const TPrintBox*>(&item))
        return QStringLiteral("box %1 %2 r%3").arg(rechteck(item.FRect), farbe(b->Color)).arg(b->Rounding);
    if (dynamic_cast<const TPrintSheet*>(&item))
        return QStringLiteral("sheet %1").arg(rechteck(item.FRect));
    return QStringLiteral("item %1").arg(rechteck(item.FRect));
}

QString seitenText(const TAusdruckSeiten& seiten) {
    QString out;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        out += QStringLiteral("== page %1\n").arg(i + 1);
        for (const auto& item : seiten[i]->Items())
            schreibe(*item, 0, out);
    }
    return out;
}

QStringList ueberschneidungen(const TPrintSheet& seite) {
    struct t_Tinte {
        QString text;
        QRect rect;
    };
    QList<t_Tinte> texte;
    QStringList fehler;
    // A lambda cannot name itself, so it receives itself as its first argument. The return type is
    // spelled out because it could not be deduced while the body already calls it.
    const auto sammle = [&](const auto& selbst, const TPrintItem& item) -> void {
        const auto* t = dynamic_cast<const TPrintText*>(&item);
        // Blank texts leave no ink, and for turned or wrapped ones a single level line is the
        // wrong shape. They are not measured, but their children are still visited.
        if (t && !t->Text.trimmed().isEmpty() && t->Escapement == 0 && !t->WordWrap) {
            const TRect box = item.AbsRect();
            TRect eltern;
            if (item.Parent)
                item.Parent->CalcAbsRect(eltern);
            const int links = eltern.Left + t->Pos.x();
            const int oben = eltern.Top + t->Pos.y();
            const int breite = druckTextbreite(t->Text, t->FontName, t->FontSize, t->FontStyle);
            // QRect takes a width and counts its right edge inclusively: left 10 and width 30 give
            // right() 39. The message therefore adds the width to the left edge and prints 40.
            const QRect tinte(links, oben, breite, t->FontSize);
            const QString wo = QStringLiteral("«%1» (%2,%3)-(%4,%5)")
                                   .arg(t->Text)
                                   .arg(tinte.left())
                                   .arg(tinte.top())
                                   .arg(tinte.left() + tinte.width())
                                   .arg(tinte.top() + tinte.height());
            // A box of no width shows nothing (a text right of the page's edge).
            if (box.width() > 0 && (links < box.Left || links + breite > box.Right))
                fehler
                    << QStringLiteral("%1 runs out of its box (%2..%3)").arg(wo).arg(box.Left).arg(box.Right);
            texte.append({wo, tinte});
        }
        for (const auto& kind : item.Items())
            selbst(selbst, *kind);
    };
    sammle(sammle, seite);
    // Starting at i + 1 reports a pair once and keeps a text from meeting itself. Rectangles that
    // merely touch do not intersect: 0 to 9 and 10 to 19 are clear of each other.
    for (qsizetype i = 0; i < texte.size(); ++i)
        for (qsizetype j = i + 1; j < texte.size(); ++j)
            if (texte.at(i).rect.intersects(texte.at(j).rect))
                fehler << QStringLiteral("%1 runs into %2").arg(texte.at(i).text, texte.at(j).text);
    return fehler;
}
