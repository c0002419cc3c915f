/*
 * Paints two kinds of pictures with QPainter: a station characteristic with its operating point
 * marked in red, and a row of vessels filled with blue water to their degree of use. The vessel
 * pictures differ in where count, volume and water come from; both then hand a share to one
 * routine, which asks gefaessLayout for the pixel geometry and draws each symbol from it. All
 * sizes within a symbol derive from one computed width, so the proportions hold at any picture
 * size. The drawing routines save the painter state and restore it before they return.
 */
#include "heating/AusdehnungAuslegungBilder.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"

#include <QLocale>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

// Where the station characteristic sits on the diagram background, and the span it covers.
constexpr int KENNLINIE_X = 31;
constexpr int KENNLINIE_Y = 22;
constexpr int DIAGRAMM_RECHTS = 484;
constexpr int DIAGRAMM_UNTEN = 287;
// These spans turn a value into a fraction of the characteristic's drawn size: 15 MW lies halfway
// across, 2.5 bar a quarter of the way up.
constexpr double LEISTUNG_SPANNE_MW = 30.0;
constexpr double DRUCK_SPANNE_BAR = 10.0;

// Proportions of one vessel symbol.
constexpr double SYMBOL_BREITE = 46.0;
constexpr double SYMBOL_HOEHE = 73.0;
// The 14 units left over from the full height of 73 are the height of each cap ellipse; the
// straight walls start and end at the middle of the caps.
constexpr double KOERPER_HOEHE = 59.0;
constexpr double WAND = 2.0;
constexpr double ROHR_TIEFE = 12.0;
constexpr double ROHR_DICKE = 0.1;
constexpr double MEHRERE_GEFAESSE = 0.75;
constexpr double SCHRUMPFEN = 0.95;
constexpr int GROESSTE_SCHRIFT = 16;

const QColor KOERPER_FARBE(100, 100, 100);
const QColor WASSER_FARBE(0, 0, 255);

// The rectangle from its top-left corner (x1, y1) to the point (x2, y2) just past its bottom-right
// corner: x2 - x1 wide and y2 - y1 high, so the column x2 and the row y2 stay unpainted.
QRect ecken(int x1, int y1, int x2, int y2) {
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// Empty and inverted rectangles are skipped, so callers can pass computed corners without checking
// their order.
void fuelle(QPainter* canvas, const QRect& r, const QColor& farbe) {
    if (r.width() > 0 && r.height() > 0)
        canvas->fillRect(r, farbe);
}

// Leaves the painter without a pen and with the given brush, so callers must save and restore the
// state around it.
void ellipse(QPainter* canvas, const QRect& r, const QColor& farbe) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    canvas->setPen(Qt::NoPen);
    canvas->setBrush(farbe);
    canvas->drawEllipse(r);
}

// The inside of a symbol at x: both inner caps and the straight part between the walls.
void innenraum(QPainter* canvas, int x, const t_GefaessLayout& l, const QColor& farbe) {
    // With hoehe 75, koerper 61 and wand 2 the cap is 14 high: the upper inner ellipse covers rows
    // 2 to 15, the lower one 59 to 72, and the straight part 7 to 67. Shifting the ellipses
    // inwards by the wall leaves a black crescent of the outer caps visible.
    const int kappe = l.hoehe - l.koerper;
    ellipse(canvas, ecken(x, l.wand, x + l.breite, kappe + l.wand), farbe);
    ellipse(canvas, ecken(x, l.hoehe - kappe - l.wand, x + l.breite, l.hoehe - l.wand), farbe);
    fuelle(canvas, ecken(x + l.wand, kappe / 2, x + l.breite - l.wand, l.hoehe - kappe / 2), farbe);
}

// Paints in layers, so the order matters: background, black outer caps, grey inside, water, then
// the side walls. The share must not be NaN, because std::clamp would pass it on to the rounding.
void zeichneGefaess(QPainter* canvas, int x, const t_GefaessLayout& l, double anteil,
                    const QColor& hintergrund) {
    const int kappe = l.hoehe - l.koerper;
    fuelle(canvas, ecken(x, 0, x + l.breite, l.hoehe), hintergrund);
    ellipse(canvas, ecken(x, 0, x + l.breite, kappe), Qt::black);
    ellipse(canvas, ecken(x, l.hoehe - kappe, x + l.breite, l.hoehe), Qt::black);
    innenraum(canvas, x, l, KOERPER_FARBE);

    // The water fills the inside from the bottom of the lower cap up to its share.
    const int innenOben = l.wand;
    const int innenUnten = l.hoehe - l.wand;
    const double fuellung = std::clamp(anteil, 0.0, 1.0);
    // Rows count downwards, so the level is measured up from the inner bottom. With hoehe 75, wand
    // 2 and a share of 0.6, 71 inner rows give 43 rows of water and a level at row 30.
    const int pegel = innenUnten - rundeZuInteger((innenUnten - innenOben) * fuellung);
    canvas->save();
    // The whole inside is painted again in blue, and the clip cuts it off at the level, so the
    // water follows the curve of the caps. Without the restore afterwards, the walls and later
    // symbols would be clipped too.
    canvas->setClipRect(ecken(x, pegel, x + l.breite, l.hoehe));
    innenraum(canvas, x, l, WASSER_FARBE);
    canvas->restore();

    // The walls come last because the inner ellipses span the full symbol width and would
    // otherwise cover them.
    fuelle(canvas, ecken(x, kappe / 2, x + l.wand, l.hoehe - kappe / 2), Qt::black);
    fuelle(canvas, ecken(x + l.breite - l.wand, kappe / 2, x + l.breite, l.hoehe - kappe / 2), Qt::black);
}

// The largest font size of 1 to 16 at which text fits the box; 0 when none does.
int passendeSchrift(QPainter* canvas, const QString& text, const QString& fontName, int breite, int hoehe) {
    int passend = 0;
    for (int groesse = 1; groesse <= GROESSTE_SCHRIFT; ++groesse) {
        int w = 0;
        int h = 0;
        TQuiranTools::getTextSizeInCanvas(canvas, text, groesse, fontName, fsBold, w, h);
        if (w <= breite && h <= hoehe)
            passend = groesse;
    }
    return passend;
}

// Shared by both vessel pictures. The share may exceed 1: the fill stops at the top of the vessel,
// while the text still shows the real percentage.
void zeichneNutzungsgrad(QPainter* canvas, const QColor& hintergrund, int imgWidth, int imgHeight,
                         const QString& fontName, int anzahl, double anteil, const QString& prozent) {
    canvas->save();
    canvas->setPen(hintergrund);
    canvas->setBrush(hintergrund);
    fuelle(canvas, ecken(0, 0, imgWidth, imgHeight), hintergrund);
    const t_GefaessLayout l = gefaessLayout(anzahl, imgWidth, imgHeight);
    // The background is already painted here, so a layout without any extent leaves a blank
    // picture.
    if (l.breite <= 0 || l.hoehe <= 0) {
        canvas->restore();
        return;
    }
    if (!std::isfinite(anteil))
        anteil = 0.0;
    const QString text = nutzungsgradText(anteil, prozent);

    // One size serves all symbols, since they share the same text and the same box.
    const int schrift = passendeSchrift(canvas, text, fontName, l.breite, l.hoehe);
    int xVorher = 0;
    for (int i = 0; i < anzahl; ++i) {
        const int x = l.x0 + i * l.zelle;
        zeichneGefaess(canvas, x, l, anteil, hintergrund);
        // A text that fits at no size would only cover the symbol.
        if (schrift > 0)
            TQuiranTools::drawText(canvas, QPoint(x, 0), QPoint(x + l.breite, l.hoehe), text, false, schrift,
                                   Qt::white, fontName, fsBold, true, false);
        // From the second vessel on, a U-shaped pipe joins it to the one before: two risers from
        // the bottom centres and a bar along the lowest rows. For symbols 47 wide at x 45 and 108,
        // the risers stand at 68 and 131.
        if (i > 0) {
            const int xp = xVorher + l.breite / 2;
            const int xc = x + l.breite / 2;
            const int halb = l.rohrDicke / 2;
            const int unten = l.hoehe + l.rohrTiefe;
            fuelle(canvas, ecken(xp - halb, l.hoehe, xp - halb + l.rohrDicke, unten), Qt::black);
            fuelle(canvas, ecken(xc - halb, l.hoehe, xc - halb + l.rohrDicke, unten), Qt::black);
            fuelle(canvas, ecken(xp - halb, unten - l.rohrDicke, xc - halb + l.rohrDicke, unten), Qt::black);
        }
        xVorher = x;
    }
    canvas->restore();
}

} // namespace

// Works out one geometry for all symbols. Without vessels it returns the untouched layout before
// the count is used as a divisor.
t_GefaessLayout gefaessLayout(int anzahl, int bildBreite, int bildHoehe) {
    t_GefaessLayout l;
    if (anzahl <= 0)
        return l;
    const bool mehrere = anzahl > 1;
    int b = bildBreite;
    int t = bildHoehe;
    // Each further pass tries a picture 5 percent smaller until the pipe fits under the symbols or
    // a symbol side is down to 5 pixels.
    for (;;) {
        // Two vessels in 200 x 100: the column of 100 is too wide for the height, so the cell
        // becomes 63. Three quarters of that give a symbol 47 wide and 75 high with a pipe 11
        // deep, which fits into the 25 rows left.
        const int spalte = b / anzahl;
        // The symbol is as wide as its column unless the height limits it first.
        if (t > 0 && SYMBOL_BREITE / SYMBOL_HOEHE >= static_cast<double>(spalte) / t)
            l.breite = spalte;
        else
            l.breite = rundeZuInteger(t * SYMBOL_BREITE / SYMBOL_HOEHE);
        // The cell keeps the width from before the reduction, so neighbouring symbols stand apart
        // by the remaining quarter.
        l.zelle = l.breite;
        if (mehrere)
            l.breite = doubleToIntSafe(l.breite * MEHRERE_GEFAESSE);
        l.hoehe = rundeZuInteger(SYMBOL_HOEHE / SYMBOL_BREITE * l.breite);
        l.rohrTiefe = mehrere ? rundeZuInteger(ROHR_TIEFE / (SYMBOL_HOEHE + ROHR_TIEFE) * l.hoehe) : 0;
        // The pipe below the symbols must fit into the picture.
        if (mehrere && t - l.hoehe < l.rohrTiefe && l.breite > 5 && l.hoehe > 5) {
            b = doubleToIntSafe(b * SCHRUMPFEN);
            t = doubleToIntSafe(t * SCHRUMPFEN);
            continue;
        }
        break;
    }
    // Rounding can bring the thickness down to 0, so several vessels get at least one pixel of
    // pipe; a single vessel keeps 0.
    l.rohrDicke = rundeZuInteger(l.rohrTiefe * ROHR_DICKE);
    if (mehrere)
        l.rohrDicke = std::max(l.rohrDicke, 1);
    l.koerper = rundeZuInteger(KOERPER_HOEHE / SYMBOL_HOEHE * l.hoehe);
    l.wand = std::max(rundeZuInteger(WAND / SYMBOL_BREITE * l.breite), 1);
    // Centres the row in the full picture width, not the shrunken one, then the symbol in its
    // cell. For the example of 200 x 100 that is 37 + 8 = 45.
    l.x0 = (bildBreite - l.zelle * anzahl) / 2 + (l.zelle - l.breite) / 2;
    return l;
}

// Rounds to whole percent in the default locale's format: 0.634 with "%" becomes "63 %".
QString nutzungsgradText(double anteil, const QString& prozent) {
    return QStringLiteral("%1 %2").arg(QLocale().toString(rundeAufStellen(anteil * 100.0, 0), 'f', 0),
                                       prozent);
}

// Returns true only if the characteristic itself was drawn. Without one, the background, diagram
// image and labels are still painted.
bool TAusdehnungAuslegung::dsKennlinienBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth,
                                            int imgHeight, const QString& fontName, const QColor& fontColor,
                                            bool forKaltwasser, int headerSize, int descriptionSize) {
    if (!canvas || !tools)
        return false;
    canvas->save();
    canvas->setPen(backgroundColor);
    canvas->setBrush(backgroundColor);
    fuelle(canvas, ecken(0, 0, imgWidth, imgHeight), backgroundColor);
    QFont schrift(fontName);
    schrift.setBold(true);
    canvas->setFont(schrift);
    canvas->setPen(fontColor);

    const QString grafiken = tools->getPathToImageFolder() + QLatin1String("Grafiken/");
    int w = 0;
    int h = 0;
    tools->drawImageInCanvas(canvas, grafiken,
                             forKaltwasser ? QStringLiteral("Pumpenk.wmf") : QStringLiteral("Pumpen.wmf"), 0,
                             0, w, h, false, 0, 0, 0, 0);

    const t_DS st = dsErgebnisRecord();
    int kennlinieBreite = 0;
    int kennlinieHoehe = 0;
    bool gezeichnet = false;
    if (!st.KennlinienWMF.isEmpty())
        gezeichnet =
            tools->drawImageInCanvas(canvas, grafiken, st.KennlinienWMF + QLatin1String(".wmf"), KENNLINIE_X,
                                     KENNLINIE_Y, kennlinieBreite, kennlinieHoehe, false, 0, 0, 0, 0);

    // The characteristic's own right edge would double the diagram frame.
    canvas->setPen(backgroundColor);
    // Has to follow the characteristic, which would otherwise paint over it.
    canvas->drawLine(DIAGRAMM_RECHTS, KENNLINIE_Y, DIAGRAMM_RECHTS, DIAGRAMM_UNTEN);

    TQuiranTools::drawText(canvas, QPoint(scale(31), scale(0)), QPoint(scale(484), scale(22)),
                           getLocalizedString(2330, QStringLiteral("Anlagenkennfeld")), false, headerSize,
                           Qt::black, fontName, fsBold, false, false);
    TQuiranTools::drawText(
        canvas, QPoint(0, 32), QPoint(scale(15), scale(277)),
        QStringLiteral("%1 %2").arg(QStringLiteral("p0"), getLocalizedString(291, QStringLiteral("bar(ü)"))),
        true, descriptionSize, Qt::black, fontName, fsBold, false, false);
    TQuiranTools::drawText(canvas, QPoint(31, 306), QPoint(scale(484), scale(327)),
                           getLocalizedString(2331, QStringLiteral("Wärmeleistung in MW")), false,
                           descriptionSize, Qt::black, fontName, fsBold, false, false);

    // The plant's operating point: its heat output across, the station's minimum pressure upwards.
    const int x =
        doubleToIntSafe(dsKennfeldMenge() / 0.68 / LEISTUNG_SPANNE_MW * kennlinieBreite) + KENNLINIE_X;
    // The pressure is subtracted from the height because rows count downwards: 4 bar on a height
    // of 260 gives 156, plus the offset of 22 makes row 178.
    const int y = rundeZuInteger(kennlinieHoehe - st.p0 / DRUCK_SPANNE_BAR * kennlinieHoehe) + KENNLINIE_Y;
    // The two lines, each two pixels thick, run from the left edge to the operating point and from
    // there down to the bottom edge. If the drawn width and height are still 0, both rectangles
    // are empty and nothing is marked.
    fuelle(canvas, ecken(KENNLINIE_X, y - 1, x, y + 1), Qt::red);
    fuelle(canvas, ecken(x - 1, y, x + 1, KENNLINIE_Y + kennlinieHoehe), Qt::red);
    canvas->restore();
    return gezeichnet;
}

void TAusdehnungAuslegung::dsNutzungsgradBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth,
                                              int imgHeight, const QString& fontName) {
    if (!canvas)
        return;
    const t_DS st = dsErgebnisRecord();
    // The count decides only how many symbols appear, not how full they are: 1 and 2 vessels give
    // three symbols, or six for two linked stations.
    int anzahl = st.bsv.Anzahl + st.bs.Anzahl;
    if (mehrPumpen == ZWEI_VERBUNDENE_STATIONEN)
        anzahl *= 2;
    const double volumen = dsGVolumen();
    // Without a vessel volume there is nothing to fill.
    const double anteil = volumen > QUIRAN_EPS ? dsVnWasser() / volumen : 0.0;
    zeichneNutzungsgrad(canvas, backgroundColor, imgWidth, imgHeight, fontName, anzahl, anteil,
                        getLocalizedString(2846, QStringLiteral("%")));
}

// Differs from the picture above in its sources: the count comes from a single record and is never
// doubled. A water content of 300 in a volume of 500 fills each symbol to 0.6.
void TAusdehnungAuslegung::magNutzungsgradBild(QPainter* canvas, const QColor& backgroundColor, int imgWidth,
                                               int imgHeight, const QString& fontName) {
    if (!canvas)
        return;
    const int anzahl = magErgebnisRecord().Anzahl;
    const double volumen = magGVolumen();
    // The chosen vessels against their own volume: the water they take in up to the final pressure, not the
    // water of the smaller required volume.
    const double anteil = volumen > QUIRAN_EPS ? magGWasser() / volumen : 0.0;
    zeichneNutzungsgrad(canvas, backgroundColor, imgWidth, imgHeight, fontName, anzahl, anteil,
                        getLocalizedString(2846, QStringLiteral("%")));
}
