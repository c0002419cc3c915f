/*
 * Turns binary symbol files into lists of figures, offers the building, moving and colouring steps
 * on such lists, and composes from them the sketch of a heating plant. TQuiranDrawings reads and
 * prepares its symbols once at construction; skizze() then copies, places and connects them with
 * pipes according to DrawingInfo. The DXF export and the painting both start from that list and
 * pass it through a TMultiCanvas. An element's FMin and FMax are cached values: after figures are
 * added or moved they are stale until ProcessExt() runs again.
 */
#include "drawing/quiranDraw.h"

#include "drawing/u_multicanvas.h"
#include "foundation/QuiranBilder.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace {

// Works out the element's extent and widens the drawing's by it; false for an element without figures.
bool nimmAusdehnung(TElement& e, TVec3& Vmin, TVec3& Vmax) {
    e.ProcessExt();
    // ProcessExt() leaves FMin and FMax as they were when there are no figures, so they must not
    // be folded into the drawing's extent.
    if (e.FFiguren.isEmpty())
        return false;
    Vec3CheckExt(e.FMin, Vmin, Vmax);
    Vec3CheckExt(e.FMax, Vmin, Vmax);
    return true;
}

Q_LOGGING_CATEGORY(zeichnungLog, "quiran.zeichnung")

// A symbol that cannot be read is a fault of the installation: it is noted once per file and run, and
// the drawing goes on without it.
void meldeSymbolEinmal(const QString& pfad, const QString& grund) {
    // Both statics are shared by all callers in the process. The key is the path alone, so a
    // second, different reason for the same file stays silent.
    static QMutex sperre;
    static QSet<QString> gemeldet;
    {
        // Lookup and insertion happen under one lock, so two threads cannot both report the same
        // file. The output comes after the lock is released and does not hold up other callers.
        QMutexLocker lock(&sperre);
        if (gemeldet.contains(pfad))
            return;
        gemeldet.insert(pfad);
    }
    const QString text = grund + QStringLiteral(": ") + pfad;
    qCWarning(zeichnungLog).noquote() << text;
    writelnKonsole(text, true);
}

// Reads the little-endian fields of a symbol file; every read checks the bytes that remain.
class TEmsLeser {
public:
    explicit TEmsLeser(const QByteArray& daten) : daten(daten) {}

    qsizetype rest() const { return daten.size() - pos; }
    // With fewer than six bytes left the position stays where it is and the caller gets false;
    // leseEms() treats that as a missing end mark.
    bool tag(QByteArray& t) {
        if (rest() < 6)
            return false;
        t = daten.mid(pos, 6);
        pos += 6;
        return true;
    }
    // The caller has checked that the bytes remain.
    float single() {
        const quint32 roh = qFromLittleEndian<quint32>(daten.constData() + pos);
        pos += 4;
        float f = 0.0f;
        // The byte order is settled on the integer first; copying the bits then gives the float
        // without an aliasing violation.
        std::memcpy(&f, &roh, sizeof f);
        // A bad value only sets the flag and is still returned, so the record is read to its end;
        // leseEms() tests the flag after the record. Exactly 1,000,000 still passes.
        if (!std::isfinite(f) || std::fabs(f) > 1e6f)
            unsinnig = true;
        return f;
    }
    // The same precondition as for single() holds here and for byte() and ueberspringe(): none of
    // them looks at rest().
    qint32 int32() {
        const qint32 v = qFromLittleEndian<qint32>(daten.constData() + pos);
        pos += 4;
        return v;
    }
    quint8 byte() { return static_cast<quint8>(daten.at(pos++)); }
    void ueberspringe(qsizetype n) { pos += n; }
    TVec3 punkt() {
        const float x = single();
        const float y = single();
        return {x, y, 0.0f};
    }

    // A coordinate that is no number or lies far outside any drawing.
    bool unsinnig = false;

private:
    // Held by reference, so the array must outlive the reader.
    const QByteArray& daten;
    qsizetype pos = 0;
};

// The points must be in place before CalcCenter() runs. Figures built here bypass AddFigur(),
// which would otherwise do that step.
TFigur figurAusSatz(TFigurtyp typ, const TVecArray& punkte, qint32 linie, qint32 fuellung, quint8 flags) {
    TFigur f(typ);
    f.p = punkte;
    f.setPenColor(tColorZuQColor(static_cast<quint32>(linie)));
    f.setBrushColor(tColorZuQColor(static_cast<quint32>(fuellung)));
    f.dt = flags;
    f.CalcCenter();
    return f;
}

} // namespace

// Tries the exact name first and scans the folder only if that fails, so that a name in other
// capitals is found on a case-sensitive file system too. If several names differ only in case, the
// first one listed wins; no match gives an empty string.
QString findeSymbolDatei(const QString& ordner, const QString& dateiname) {
    const QDir dir(ordner);
    const QString genau = dir.filePath(dateiname);
    if (QFileInfo(genau).isFile())
        return genau;
    const QStringList eintraege = dir.entryList(QDir::Files);
    for (const QString& e : eintraege)
        if (e.compare(dateiname, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

// ---- TElement ----------------------------------------------------------------------------------

bool TElement::leseEms(const QByteArray& daten, TElement& element, QString* fehler) {
    // A symbol file is a chain of six-byte tags, some followed by a record of fixed or counted
    // length. Everything is collected in a local element and handed over only at [ENDE], so the
    // caller gets a whole symbol or an empty one, not half of one. Bytes after [ENDE] are not
    // looked at.
    TEmsLeser l(daten);
    TElement e;
    // Returns false itself, so that each error exit can empty the result, store the reason and
    // leave in one statement.
    const auto scheitern = [&](const QString& grund) {
        element = TElement();
        if (fehler)
            *fehler = grund;
        return false;
    };
    const QString abgebrochen = QStringLiteral("Symboldatei endet mitten in einem Satz");
    QByteArray tag;
    for (;;) {
        if (!l.tag(tag))
            return scheitern(QStringLiteral("Symboldatei endet ohne [ENDE]"));
        if (tag == "[ENDE]")
            break;
        if (tag == "[LINE]") {
            // 21 bytes: four coordinates of 4, a colour of 4 and one flag byte.
            if (l.rest() < 21)
                return scheitern(abgebrochen);
            // This record stores both x values before both y values, unlike the others, whose
            // points are x, y pairs read by punkt().
            const float x1 = l.single();
            const float x2 = l.single();
            const float y1 = l.single();
            const float y2 = l.single();
            const qint32 farbe = l.int32();
            const quint8 flags = l.byte();
            if (flags & DT_ROHR) {
                // A line flagged as a pipe takes its colour and width from AddEinRohr(), not from
                // the record. Its points are already shifted there, and the drawVersatz mark that
                // comes with the shift is taken back.
                e.AddEinRohr({x1, y1, 0}, {x2, y2, 0}, true, true);
                e.FFiguren.last().drawVersatz = vt_none;
            } else {
                e.FFiguren << figurAusSatz(ft_polyline, {{x1, y1, 0}, {x2, y2, 0}}, farbe, 0xFFFFFF, flags);
            }
        } else if (tag == "[PIPE]") {
            if (l.rest() < 17)
                return scheitern(abgebrochen);
            const TVec3 a = l.punkt();
            const TVec3 b = l.punkt();
            // The flag byte follows the two points; any value but 0 makes it a flow pipe.
            e.AddEinRohr(a, b, l.byte() != 0, true);
        } else if (tag == "[TRI ]" || tag == "[QUAD]") {
            const int ecken = tag == "[TRI ]" ? 3 : 4;
            // Each corner takes 8 bytes, the two colours and the flag byte 9 more: 33 bytes for a
            // triangle, 41 for a quad.
            if (l.rest() < ecken * 8 + 9)
                return scheitern(abgebrochen);
            TVecArray punkte;
            for (int i = 0; i < ecken; ++i)
                punkte << l.punkt();
            // The colours go into variables first because C++ does not fix the order in which
            // arguments are evaluated. Only one field, the flag byte, may be read inside the call
            // itself.
            const qint32 linie = l.int32();
            const qint32 fuellung = l.int32();
            e.FFiguren << figurAusSatz(ft_polygon, punkte, linie, fuellung, l.byte());
        } else if (tag == "[POLY]") {
            if (l.rest() < 4)
                return scheitern(abgebrochen);
            const qint64 n = l.int32();
            // The count must fit the bytes that remain: a damaged count never sizes a list.
            if (n < 1)
                return scheitern(QStringLiteral("Symboldatei hat ein Vieleck ohne Punkte"));
            // Dividing the remaining bytes instead of multiplying the count rules out an overflow.
            // With 40 bytes left, (40 - 9) / 8 gives 3, so a count of 4 is refused; with fewer
            // than 9 left the limit is 0 or below and every count fails.
            if (n > (l.rest() - 9) / 8)
                return scheitern(abgebrochen);
            TVecArray punkte;
            punkte.reserve(n);
            for (qint64 i = 0; i < n; ++i)
                punkte << l.punkt();
            const qint32 linie = l.int32();
            const qint32 fuellung = l.int32();
            e.FFiguren << figurAusSatz(ft_polygon, punkte, linie, fuellung, l.byte());
        } else if (tag == "[ E1 ]" || tag == "[ E2 ]" || tag == "[TTRR]") {
            // These records add no figure, but their bytes must be stepped over, or the next tag
            // would be read from the middle of their data.
            const qsizetype laenge = tag == "[TTRR]" ? 16 : 8;
            if (l.rest() < laenge)
                return scheitern(abgebrochen);
            l.ueberspringe(laenge);
        }
        // Any other tag carries nothing: the next six bytes are the next tag.
        if (l.unsinnig)
            return scheitern(QStringLiteral("Symboldatei hat eine ungültige Koordinate"));
    }
    // Reached only through [ENDE]. The error text is cleared as well, so a message from an earlier
    // call does not survive a success.
    element = std::move(e);
    if (fehler)
        fehler->clear();
    return true;
}

// Every failure is reported once and ends in an empty element, which the drawing code passes over;
// callers need no error path of their own.
TElement TElement::CreateFromEMS(const QString& FileName) {
    TElement e;
    QFile datei(FileName);
    if (!QFileInfo(FileName).isFile() || !datei.open(QIODevice::ReadOnly)) {
        meldeSymbolEinmal(FileName, QStringLiteral("not found"));
        return e;
    }
    // The shipped symbols are a few kilobytes; a file beyond any symbol is not read into memory.
    constexpr qint64 groessteDatei = 16 * 1024 * 1024;
    // Checked before readAll(), which would take the whole file into memory. A file of exactly
    // 16,777,216 bytes is still read.
    if (datei.size() > groessteDatei) {
        meldeSymbolEinmal(FileName, QStringLiteral("Symboldatei ist zu groß"));
        return e;
    }
    QString fehler;
    if (!leseEms(datei.readAll(), e, &fehler))
        meldeSymbolEinmal(FileName, fehler);
    return e;
}

// The two pipes are shifted in opposite directions, so they lie side by side around the given
// line, 2 * ROHR_VERSATZ apart in x and in y.
TElement TElement::CreateZweiRohr(const TVec3& StartPoint, const TVec3& EndPoint) {
    TElement e;
    e.AddEinRohr(StartPoint, EndPoint, false, true);
    e.AddEinRohr(StartPoint, EndPoint, true, true);
    return e;
}

// The points stay on the given line; which side the pipe belongs to is recorded in drawVersatz,
// which AddEinRohr() leaves alone when it is called without an offset.
TElement TElement::CreateSimEinRohr(const TVec3& StartPoint, const TVec3& EndPoint, bool Vorlauf) {
    TElement e;
    e.AddEinRohr(StartPoint, EndPoint, true, false);
    TFigur& f = e.FFiguren.last();
    f.drawVersatz = Vorlauf ? vt_vorlauf : vt_ruecklauf;
    f.dt |= DT_ROHR;
    return e;
}

// The centre is worked out on the stored copy, so the caller's figure stays unchanged. The other
// Add methods that build a figure end here.
void TElement::AddFigur(const TFigur& figur) {
    FFiguren << figur;
    FFiguren.last().CalcCenter();
}

void TElement::AddLine(const TVec3& v1, const TVec3& v2) {
    TFigur f(ft_polyline);
    f.p = {v1, v2};
    AddFigur(f);
}

void TElement::AddTriangle(const TVec3& v1, const TVec3& v2, const TVec3& v3) {
    TFigur f(ft_polygon);
    f.p = {v1, v2, v3};
    AddFigur(f);
}

void TElement::AddQuad(const TVec3& v1, const TVec3& v2, const TVec3& v3, const TVec3& v4) {
    TFigur f(ft_polygon);
    f.p = {v1, v2, v3, v4};
    AddFigur(f);
}

// Approximates the circle by a polygon that starts at the right and runs anticlockwise. The first
// corner is not repeated at the end: with 4 points the corners lie at 0, 90, 180 and 270 degrees.
// A count of 0 adds a figure without points.
void TElement::AddCircle(const TVec3& pos, double Radius, int PointCount) {
    TFigur f(ft_polygon);
    for (int k = 0; k < PointCount; ++k) {
        const double a = k * 2 * std::numbers::pi / PointCount;
        f.p << MakeVec3(pos.x + Radius * std::cos(a), pos.y + Radius * std::sin(a), pos.z);
    }
    AddFigur(f);
}

void TElement::AddEinRohr(const TVec3& StartPoint, const TVec3& EndPoint, bool Vorlauf, bool Versatz) {
    TVec3 a = StartPoint;
    TVec3 b = EndPoint;
    // The shift is the same in x and y, whatever the pipe's direction. That keeps corners closed:
    // a horizontal and a vertical pipe that start at (0, 0) both start at (d, d) after the shift.
    if (Versatz) {
        const double d = Vorlauf ? ROHR_VERSATZ : -ROHR_VERSATZ;
        a = MakeVec3(a.x + d, a.y + d, a.z);
        b = MakeVec3(b.x + d, b.y + d, b.z);
    }
    TFigur f(ft_polyline);
    f.p = {a, b};
    f.setPenWidth(2);
    f.setPenColor(Vorlauf ? QColor(255, 0, 0) : QColor(0, 0, 255));
    if (Versatz)
        f.drawVersatz = Vorlauf ? vt_vorlauf : vt_ruecklauf;
    AddFigur(f);
}

// Appends copies in their present state, so the source can be changed and added again, as the
// constructor does with the fan blade.
void TElement::AddFromElement(const TElement& Element) {
    FFiguren += Element.FFiguren;
}

// The angle is in degrees, here and in RotateY() and RotateZ().
void TElement::RotateX(const TVec3& Pivot, double Value) {
    const TWinkel w(Value, deg);
    for (TFigur& f : FFiguren)
        f.rotateX(Pivot, w);
}

void TElement::RotateY(const TVec3& Pivot, double Value) {
    const TWinkel w(Value, deg);
    for (TFigur& f : FFiguren)
        f.rotateY(Pivot, w);
}

void TElement::RotateZ(const TVec3& Pivot, double Value) {
    const TWinkel w(Value, deg);
    for (TFigur& f : FFiguren)
        f.rotateZ(Pivot, w);
}

// A negative factor mirrors the element at the pivot; skizze() uses that on the y axis to turn the
// expansion vessel over.
void TElement::ScaleX(const TVec3& Pivot, double Value) {
    for (TFigur& f : FFiguren)
        f.scaleX(Pivot, Value);
}

void TElement::ScaleY(const TVec3& Pivot, double Value) {
    for (TFigur& f : FFiguren)
        f.scaleY(Pivot, Value);
}

void TElement::ScaleZ(const TVec3& Pivot, double Value) {
    for (TFigur& f : FFiguren)
        f.scaleZ(Pivot, Value);
}

void TElement::Translate(double x, double y, double z) {
    const TVec3 v = MakeVec3(x, y, z);
    for (TFigur& f : FFiguren)
        f.translate(v);
}

void TElement::ProcessExt() {
    if (FFiguren.isEmpty())
        return;
    // Starting from the first figure and not from zero keeps the origin out of the box of an
    // element that lies elsewhere.
    FMin = FFiguren.first().min;
    FMax = FFiguren.first().max;
    for (const TFigur& f : FFiguren) {
        Vec3CheckExt(f.min, FMin, FMax);
        Vec3CheckExt(f.max, FMin, FMax);
    }
}

// Figures whose flags fix the line colour keep their own. For symbols these flags come from the
// file's records; ColorizeBrush() does the same with the fill flag.
void TElement::ColorizePen(const QColor& Color) {
    for (TFigur& f : FFiguren)
        if (!(f.dt & DT_LINIENFARBE_FEST))
            f.setPenColor(Color);
}

void TElement::ColorizeBrush(const QColor& Color) {
    for (TFigur& f : FFiguren)
        if (!(f.dt & DT_FUELLFARBE_FEST))
            f.setBrushColor(Color);
}

void TElement::Colorize(const QColor& Color) {
    ColorizePen(Color);
    ColorizeBrush(Color);
}

void TElement::Draw(TMultiCanvas& C) const {
    TTVCanvas* canvas = C.Canvas();
    // Tested before the canvas, so an empty element is reported even when there is nothing to draw
    // on. The drawing loops in TQuiranDrawings skip such elements beforehand.
    if (FFiguren.isEmpty()) {
        writelnKonsole(QStringLiteral("keine Figuren im Element"), true);
        return;
    }
    if (!canvas)
        return;
    // Drawn from last to first, so figures added earlier end up on top. Elements are therefore
    // built from front to back: the fan's hub is added first and is painted over blades and disc.
    for (auto it = FFiguren.crbegin(); it != FFiguren.crend(); ++it)
        it->Draw(*canvas);
}

// Unites the figures' own boxes and so does not depend on ProcessExt() having run. Without figures
// the result is a null rectangle.
QRect TElement::GetExtends(const TMultiCanvas& C) const {
    QRect r;
    for (const TFigur& f : FFiguren) {
        const QRect b = C.GetRect(f.min, f.max, true);
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

// ---- TQuiranDrawings ---------------------------------------------------------------------------

namespace {

// Moves an element so that the lower left corner of its extent lies at the origin.
void zumUrsprung(TElement& e) {
    // The first call finds the corner to move, the second brings FMin and FMax up to date. A lower
    // left corner at (-0.1, 0.1), for example, is moved by 0.1 and -0.1.
    e.ProcessExt();
    e.Translate(-e.FMin.x, -e.FMin.y, 0);
    e.ProcessExt();
}

TVec3 v2(double x, double y) {
    return MakeVec3(x, y, 0.0);
}

} // namespace

TQuiranDrawings::TQuiranDrawings(const QString& EMSFolder) : emsFolder(EMSFolder) {
    // An empty folder stays empty; with a slash added, the symbol names would point to the root of
    // the file system.
    if (!emsFolder.isEmpty() && !emsFolder.endsWith(QLatin1Char('/')))
        emsFolder += QLatin1Char('/');

    BaseHK = lade(QStringLiteral("kopf.ems"));
    // Scaled before it is moved, so the offset is not shrunk too, and before hk.ems is added,
    // which keeps its size. Standing first in the list, the head is painted over the rest.
    BaseHK.ScaleX(0.2);
    BaseHK.ScaleY(0.2);
    BaseHK.Translate(0.03, 0.6, 0);
    BaseHK.AddFromElement(lade(QStringLiteral("hk.ems")));

    BaseRadiator = lade(QStringLiteral("Radiator.ems"));
    BaseKonvektor = lade(QStringLiteral("konvektor.ems"));
    BaseKessel = lade(QStringLiteral("kessel.ems"));
    BaseVentil = lade(QStringLiteral("FbSicherheitsventil.ems"));
    BaseTopf = lade(QStringLiteral("topf.ems"));
    BaseAusdehnung = lade(QStringLiteral("Ausdehnungsgefaess.ems"));

    // The fan: a hub, ten blades, a disc shaded from blue at the bottom to red at the top, its rim and
    // a foot.
    BaseLueftung.AddCircle({}, 0.03, 32);
    TElement fluegel = lade(QStringLiteral("Luefter.ems"));
    for (int i = 0; i < 10; ++i) {
        // The rotation accumulates: the copies stand at 36, 72 and so on up to 360 degrees, one
        // full turn in ten steps.
        fluegel.RotateZ(36);
        BaseLueftung.AddFromElement(fluegel);
    }
    // 21 horizontal chords of a circle of radius 0.09, at angles from -90 to 90 degrees in steps
    // of 9. At i = 0 the chord is 0.18 wide with the colour (85, 0, 85); at i = -10 it shrinks to
    // a point in (0, 0, 255), at i = 10 in (255, 0, 0). The colour parts stay within 0 to 255 for
    // exactly this range of i.
    for (int i = -10; i <= 10; ++i) {
        const double w = 9.0 * i * std::numbers::pi / 180.0;
        const double y = 0.09 * std::sin(w);
        const double x = -0.09 * std::cos(w);
        TFigur linie(ft_polyline);
        linie.p = {v2(x, y), v2(-x, y)};
        linie.setPenWidth(2);
        linie.setPenColor(QColor(std::max(0, (i + 5) * 17), 0, std::max(0, (5 - i) * 17)));
        BaseLueftung.AddFigur(linie);
    }
    BaseLueftung.AddCircle({}, 0.1, 32);
    BaseLueftung.AddQuad(v2(-0.1, 0), v2(0.1, 0), v2(0.1, -0.1), v2(-0.1, -0.1));
    BaseLueftung.ScaleX(3.5);
    BaseLueftung.ScaleY(3.5);
    BaseLueftung.Translate(0, 0.35, 0);
    zumUrsprung(BaseLueftung);

    BaseFB.AddQuad(v2(-0.1, 0.2), v2(0.1, 0.2), v2(0.1, 0.1), v2(-0.1, 0.1));
    TElement fb = lade(QStringLiteral("fb.ems"));
    for (TFigur& f : fb.FFiguren)
        f.setPenWidth(2);
    fb.Translate(0.025, 0, 0);
    BaseFB.AddFromElement(fb);
    zumUrsprung(BaseFB);

    BaseVerbraucher = lade(QStringLiteral("Waermeverbraucher_allg.ems"));
    BaseVerbraucher.ScaleY(1.5);
    BaseVerbraucher.ScaleX(1.5);

    BaseTWE = lade(QStringLiteral("TWE.ems"));
    BaseTWE.ScaleX(3);
    BaseTWE.ScaleY(3);
    zumUrsprung(BaseTWE);

    // skizze() takes widths from FMin and FMax, so they must match the finished symbols, including
    // those that did not go through zumUrsprung().
    for (TElement* e : {&BaseHK, &BaseKessel, &BaseKonvektor, &BaseAusdehnung, &BaseRadiator, &BaseLueftung,
                        &BaseFB, &BaseVerbraucher, &BaseVentil, &BaseTopf, &BaseTWE})
        e->ProcessExt();
}

TQuiranDrawings::~TQuiranDrawings() = default;

TElement TQuiranDrawings::lade(const QString& name) const {
    const QString pfad = findeSymbolDatei(emsFolder, name);
    // When nothing was found, the plain path is passed on all the same, so that CreateFromEMS()
    // reports the missing file under that name.
    return TElement::CreateFromEMS(pfad.isEmpty() ? emsFolder + name : pfad);
}

// Builds the list with two moving points: S walks along the generators, C along the consumers. The
// prepared symbols are copied before they are placed, so repeated calls start from the same state.
// The list is drawn from front to back, so later entries cover earlier ones.
QList<TElement> TQuiranDrawings::skizze() const {
    QList<TElement> liste;
    const auto rohrpaar = [&liste](const TVec3& a, const TVec3& b) {
        liste << TElement::CreateZweiRohr(a, b);
    };
    const auto plus = [](const TVec3& a, double dx, double dy) { return MakeVec3(a.x + dx, a.y + dy, a.z); };

    // Generator side: down from the origin, the vessel, then the boilers to the right.
    rohrpaar(v2(0, 0), v2(0, -0.5));
    rohrpaar(v2(0, -0.5), v2(1, -0.5));
    TVec3 S = v2(1, -0.5);
    {
        TElement gefaess = BaseAusdehnung;
        gefaess.ScaleX(0.3);
        gefaess.ScaleY(-0.3);
        gefaess.Translate(plus(S, 0, -0.1));
        // Added after the vessel is in place, hence in drawing coordinates. It is not shifted, so
        // its start is set ROHR_VERSATZ below S, on the return pipe of the pair.
        gefaess.AddEinRohr(plus(S, 0, -ROHR_VERSATZ), plus(S, 0, -0.3), false, false);
        liste << gefaess;
    }
    // At least one boiler is drawn, even for a count of 0 or less; the consumer loops below draw
    // nothing in that case.
    const int kessel = std::max(1, DrawingInfo.iKesselAnzahl);
    for (int i = 0; i < kessel; ++i) {
        // Each boiler takes one unit to the right and hangs one unit below the main. With S at (1,
        // -0.5) at first, two boilers branch off at x = 2 and x = 3, and their symbols are placed
        // at (2.2, -1.5) and (3.2, -1.5).
        rohrpaar(S, plus(S, 1, 0));
        S = plus(S, 1, 0);
        rohrpaar(S, plus(S, 0, -1));
        TElement k = BaseKessel;
        k.Translate(plus(S, 0.2, -1));
        liste << k;
        if (DrawingInfo.bEinzelAbsicherung) {
            TElement gefaess = BaseAusdehnung;
            gefaess.ScaleX(0.25);
            gefaess.ScaleY(-0.25);
            gefaess.Translate(plus(S, -0.35, -0.3));
            // The vessel's pipe rises to 0.2 below the main and then runs right to x = S.x -
            // ROHR_VERSATZ, where the boiler's return pipe comes down.
            gefaess.AddEinRohr(plus(S, -0.35, -0.5), plus(S, -0.35, -0.2), false, false);
            gefaess.AddEinRohr(plus(S, -0.35, -0.2), plus(S, -ROHR_VERSATZ, -0.2), false, false);
            liste << gefaess;
        }
        TElement ventil = BaseVentil;
        ventil.ScaleX(0.25);
        ventil.ScaleY(0.25);
        // The lines are added between scaling and moving: they keep their full length and still
        // travel with the valve. The one to the pot ends at 0.15 + 0.1 = 0.25 from S, which is
        // where the pot is placed.
        ventil.AddLine(v2(0, -0.2), v2(0, 0));
        if (DrawingInfo.bEntspannungstopf)
            ventil.AddLine(v2(0, 0), v2(0.1, 0));
        ventil.Translate(plus(S, 0.15, -0.55));
        // Put at the front of the list, the valve is drawn before the pipes and so lies beneath
        // them; the pot, prepended after it, lies beneath the valve.
        liste.prepend(ventil);
        if (DrawingInfo.bEntspannungstopf) {
            TElement topf = BaseTopf;
            topf.ScaleX(0.35);
            topf.ScaleY(0.35);
            topf.Translate(plus(S, 0.25, -0.55));
            liste.prepend(topf);
        }
    }

    // Consumer side: to the right along the origin's height.
    rohrpaar(v2(0, 0), v2(0.5, 0));
    TVec3 C = v2(0.5, 0);
    // Draws the main from C to the next branch and moves C there, so it has to come after the
    // consumer that stands at the present C.
    const auto weiter = [&](double schritt) {
        rohrpaar(C, plus(C, schritt, 0));
        C = plus(C, schritt, 0);
    };
    const auto steigrohre = [](TElement& e, double x, double hoeheRuecklauf, double hoeheVorlauf) {
        e.AddEinRohr(v2(x, 0), v2(x, hoeheRuecklauf), false, true);
        e.AddEinRohr(v2(x, 0), v2(x, hoeheVorlauf), true, true);
    };
    for (int i = 0; i < DrawingInfo.iRaditoren; ++i) {
        TElement radiator = BaseRadiator;
        radiator.Translate(plus(C, 0.15, 0.1));
        liste << radiator;
        TElement rohre;
        rohre.AddEinRohr(v2(0, 0), v2(0, 0.3), false, true);
        // The branches are not shifted, so they start at the x the shifted risers have:
        // -ROHR_VERSATZ for the return, +ROHR_VERSATZ for the flow.
        rohre.AddEinRohr(v2(-ROHR_VERSATZ, 0.248), v2(0.16, 0.248), false, false);
        rohre.AddEinRohr(v2(0, 0), v2(0, 0.5), true, true);
        rohre.AddEinRohr(v2(ROHR_VERSATZ, 0.552), v2(0.16, 0.552), true, false);
        rohre.Translate(C);
        liste << rohre;
        weiter(1.6);
    }
    for (int i = 0; i < DrawingInfo.iPlattenHKs; ++i) {
        TElement hk = BaseHK;
        hk.Translate(-0.15, 0.1, 0);
        // The risers are added after the first move, so they start on the branch point; the second
        // move then takes symbol and pipes to C together.
        steigrohre(hk, 0, 0.2, 0.2);
        hk.Translate(C);
        liste << hk;
        weiter(1.2);
    }
    const auto verbraucher = [&](const TElement& basis, int anzahl, double dy, double hoeheRuecklauf,
                                 double hoeheVorlauf, bool festeSteigrohre) {
        // For a symbol whose extent starts at x = 0, the risers meet its middle, as it is moved
        // 0.05 to the right. A width of 0.7 puts them at x = 0.4 and moves C on by 0.8. A symbol
        // that could not be read has no width, but its risers are still drawn.
        const double w = basis.FMax.x - basis.FMin.x;
        const double x = festeSteigrohre ? 0.225 : w / 2 + 0.05;
        for (int i = 0; i < anzahl; ++i) {
            TElement e = basis;
            e.Translate(0.05, dy, 0);
            steigrohre(e, x, hoeheRuecklauf, hoeheVorlauf);
            e.Translate(C);
            liste << e;
            weiter(w + 0.1);
        }
    };
    verbraucher(BaseLueftung, DrawingInfo.iLueftung, 0.1, 0.2, 0.2, false);
    verbraucher(BaseKonvektor, DrawingInfo.iKonvektoren, 0.3, 0.35, 0.35, false);
    verbraucher(BaseFB, DrawingInfo.iFBHeizung, 0.1, 0.15, 0.1, false);
    verbraucher(BaseTWE, DrawingInfo.iTWE, 0.1, 0.15, 0.1, true);

    // Not tied to a count: the general consumer closes the main at whatever point C has reached.
    TElement allgemein = BaseVerbraucher;
    allgemein.AddEinRohr(v2(0, 0), v2(0.2, 0), true, true);
    allgemein.AddEinRohr(v2(0, 0), v2(0.2, 0), false, true);
    allgemein.Translate(C);
    liste << allgemein;
    return liste;
}

QByteArray TQuiranDrawings::dxfInhalt() {
    QList<TElement> liste = skizze();
    // Reset on each call, so the extent of an earlier sketch does not linger. Both members hold
    // this drawing's extent afterwards.
    Vmin = Vmax = TVec3{};
    TMultiCanvas mc(nullptr, QRect());
    auto canvas = std::make_unique<TDXFCanvas>(mc.projektion());
    // World points go to the file unchanged: a CAD program zooms for itself.
    canvas->Force2D = false;
    // Ownership of the canvas passes to mc, so the pointer is taken beforehand; it is valid as
    // long as mc lives and keeps this canvas.
    const TDXFCanvas* dxf = canvas.get();
    mc.setCanvas(std::move(canvas));
    for (TElement& e : liste)
        if (nimmAusdehnung(e, Vmin, Vmax))
            e.Draw(mc);
    return dxf->Writer().Inhalt();
}

bool TQuiranDrawings::DrawToDXF(const QString& FileName) {
    const QByteArray inhalt = dxfInhalt();
    if (FileName.isEmpty())
        return false;
    // Starts as true, so a save that leaves the flag untouched counts as failed.
    bool fehler = true;
    TVizuruz::saveAnsiFile(inhalt, fehler, FileName, false);
    return !fehler;
}

void TQuiranDrawings::Draw(QPainter* Canvas, const QRect& Rect) {
    if (!Canvas || !Canvas->isActive() || Rect.isEmpty())
        return;
    QList<TElement> liste = skizze();
    Vmin = Vmax = TVec3{};
    // Unlike in dxfInhalt(), the extent of the whole sketch is needed before the first stroke,
    // because the zoom depends on it; hence two passes.
    for (TElement& e : liste)
        nimmAusdehnung(e, Vmin, Vmax);
    TMultiCanvas mc(Canvas, Rect);
    if (!mc.ZoomToRect(Rect, Vmin, Vmax, false))
        return;
    // Saved only once the zoom has succeeded, so the early returns above leave no unmatched save()
    // on the caller's painter.
    Canvas->save();
    Canvas->setRenderHint(QPainter::Antialiasing);
    for (const TElement& e : liste)
        if (!e.FFiguren.isEmpty())
            e.Draw(mc);
    Canvas->restore();
}
