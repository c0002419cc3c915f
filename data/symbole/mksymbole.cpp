// quiran_mksymbole <image folder> <source>...: writes the binary plant symbols (".ems" files) from
// their readable sources. The format of the sources is described in README.md beside this file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace {

// A type of its own, so that lies can add the position to errors in the sources and main can
// report them, while other exceptions pass both.
struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One record of a symbol file, its points in the symbol's own coordinates.
struct Satz {
    // Decides how many points emsDatei expects: two for Linie and Rohr, three for Dreieck, four
    // for Viereck, any number for Vieleck. It also decides which of the fields below reach the
    // file; a Rohr is written without colours and flags, a Linie without fuellung.
    enum Art { Linie, Rohr, Dreieck, Viereck, Vieleck } art = Linie;
    QList<QPointF> punkte;
    // Colours hold red in the lowest byte, then green, then blue, so 0x0000FF is red.
    quint32 linie = 0;
    quint32 fuellung = 0xFFFFFF;
    quint8 flags = 0;
    // Written for a Rohr only: true for "vl", false for "rl".
    bool vorlauf = true;
};

// One named drawing. ordner and endung are the values in force when its "symbol" line was read, so
// later changes do not reach it.
struct Symbol {
    QString name;
    QString ordner;
    QString endung;
    QList<Satz> saetze;
};

// The widths of the drawn texts in DejaVu Sans, the font CAD viewers fall back on, in units of the
// text height: the instrument tags measured whole, other texts by an estimate per character.
double textbreite(const QString& text) {
    static const QHash<QString, double> tags = {
        {QStringLiteral("TI"), 1.108},   {QStringLiteral("T"), 0.842},    {QStringLiteral("LAZ-"), 3.077},
        {QStringLiteral("PI"), 1.097},   {QStringLiteral("P"), 0.780},    {QStringLiteral("TIC"), 2.126},
        {QStringLiteral("TAZ+"), 3.613}, {QStringLiteral("1"), 0.746},    {QStringLiteral("2"), 0.735},
        {QStringLiteral("M"), 1.050},    {QStringLiteral("PAZ+"), 3.621}, {QStringLiteral("PAZ-"), 3.022},
        {QStringLiteral("LIS"), 1.963},  {QStringLiteral("LIZ"), 2.047},  {QStringLiteral("PIS"), 2.026},
        {QStringLiteral("V"), 0.927},
    };
    // The lookup takes the whole line of text, so "TIC" is 2.126 * 0.08 = 0.170 wide and not the
    // sum of its letters. The factor 0.08 is the text height.
    if (tags.contains(text))
        return tags.value(text) * 0.08;
    // The estimate for "Ab" is (0.9 + 0.75) * 0.08 = 0.132.
    double w = 0;
    for (QChar c : text)
        w += (c.isLower() ? 0.75 : c.isSpace() ? 0.4 : 0.9) * 0.08;
    return w;
}

// Distance from one text line to the next, slightly more than the text height of 0.08 used in
// textbreite.
constexpr double ZEILENABSTAND = 0.09;

// Reads sources into the shared symbol table: lies cuts each line into words, befehl picks the
// command, and the drawing helpers append records to the open symbol. One Leser has to read all
// sources in turn, because a part must be defined before a symbol uses it, perhaps in an earlier
// file, and because ordner and endung carry over from file to file.
class Leser {
public:
    explicit Leser(QHash<QString, Symbol>& symbole) : symbole(symbole) {}

    void lies(const QString& pfad) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            throw Fehler(("cannot read " + pfad).toStdString());
        quelle = pfad;
        zeilennummer = 0;
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'));
        for (const QString& roh : zeilen) {
            ++zeilennummer;
            const QStringList w = woerter(roh);
            if (w.isEmpty())
                continue;
            // The methods below do not know where their words came from, so file and line are put
            // in front of the message here.
            try {
                befehl(w);
            } catch (const Fehler& f) {
                throw Fehler(
                    QStringLiteral("%1:%2: %3").arg(quelle).arg(zeilennummer).arg(f.what()).toStdString());
            }
        }
        // A symbol cannot run on into the next file; left open, it would collect that file's
        // commands.
        if (aktuell)
            throw Fehler((pfad + ": symbol without \"ende\"").toStdString());
    }

    // Names in the order of their definition, since a QHash has no dependable order to write the
    // files in.
    QStringList reihenfolge;

private:
    // Splits at white space, which also removes a trailing "\r". Quotes keep spaces and "#" as
    // text and may touch other characters: a"b c" is the one word ab c.
    static QStringList woerter(const QString& zeile) {
        QStringList res;
        QString wort;
        bool inAnfuehrung = false;
        // Kept apart from wort so that "" counts as an empty word instead of vanishing.
        bool hatWort = false;
        for (QChar c : zeile) {
            if (inAnfuehrung) {
                if (c == QLatin1Char('"'))
                    inAnfuehrung = false;
                else
                    wort += c;
                continue;
            }
            // Outside quotes a "#" ends the line even in the middle of a word: abc#x gives abc.
            if (c == QLatin1Char('#'))
                break;
            if (c == QLatin1Char('"')) {
                inAnfuehrung = true;
                hatWort = true;
            } else if (c.isSpace()) {
                if (hatWort)
                    res << wort;
                wort.clear();
                hatWort = false;
            } else {
                wort += c;
                hatWort = true;
            }
        }
        if (inAnfuehrung)
            throw Fehler("unterminated quote");
        if (hatWort)
            res << wort;
        return res;
    }

    static double zahl(const QString& w) {
        bool ok = false;
        const double v = w.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw Fehler(("not a number: " + w).toStdString());
        return v;
    }

    // A colour by name, or by its red, green and blue values (0 to 255).
    static quint32 farbe(const QStringList& w) {
        static const QHash<QString, quint32> namen = {
            {QStringLiteral("schwarz"), 0x000000}, {QStringLiteral("weiss"), 0xFFFFFF},
            {QStringLiteral("rot"), 0x0000FF},     {QStringLiteral("blau"), 0xFF0000},
            {QStringLiteral("gruen"), 0x00A000},   {QStringLiteral("cyan"), 0xC0C000},
            {QStringLiteral("grau"), 0x808080},    {QStringLiteral("hellgrau"), 0xD0D0D0},
            {QStringLiteral("braun"), 0x00408A},   {QStringLiteral("magenta"), 0xFF00FF},
            {QStringLiteral("gelb"), 0x00FFFF},    {QStringLiteral("orange"), 0x0080FF},
        };
        // w[0] is the command itself, so two words mean a name and four mean three colour values.
        if (w.size() == 2 && namen.contains(w[1]))
            return namen.value(w[1]);
        if (w.size() == 4) {
            quint32 tcolor = 0;
            for (int i = 0; i < 3; ++i) {
                const double v = zahl(w[i + 1]);
                if (v < 0 || v > 255)
                    throw Fehler("colour values run from 0 to 255");
                // Red goes to the lowest byte and fractions are cut off: "0 128 255" gives
                // 0xFF8000.
                tcolor |= quint32(v) << (8 * i);
            }
            return tcolor;
        }
        throw Fehler(("unknown colour: " + w.mid(1).join(QLatin1Char(' '))).toStdString());
    }

    // Reads the words i and i + 1. After "anlage" the origin is taken off: with "ursprung 10 5"
    // the point 10.5 5.25 becomes 0.5 0.25. Points read before a change of origin or mode keep
    // their values.
    QPointF punkt(const QStringList& w, qsizetype i) const {
        if (i + 1 >= w.size())
            throw Fehler("a point needs two numbers");
        const QPointF p(zahl(w[i]), zahl(w[i + 1]));
        return anlageKoordinaten ? p - ursprung : p;
    }

    // Takes the words from ab up to, but not including, bis. The parity check comes first so that
    // a stray number is reported as such and not as a missing point.
    QList<QPointF> punkte(const QStringList& w, qsizetype ab, qsizetype bis) const {
        if ((bis - ab) % 2 != 0)
            throw Fehler("odd number of coordinates");
        QList<QPointF> res;
        for (qsizetype i = ab; i < bis; i += 2)
            res << punkt(w, i);
        return res;
    }

    // Copies the current colours and flags into the record, so a later "farbe" affects new records
    // only. Needs an open symbol, which befehl checks before any drawing command.
    void satz(Satz::Art art, const QList<QPointF>& p) {
        Satz s;
        s.art = art;
        s.punkte = p;
        s.linie = linienfarbe;
        s.fuellung = fuellfarbe;
        s.flags = flags;
        aktuell->saetze << s;
    }

    // Joins neighbouring points, so n points give n - 1 records and a single point gives none. The
    // path is not closed.
    void linien(const QList<QPointF>& p) {
        for (qsizetype i = 0; i + 1 < p.size(); ++i)
            satz(Satz::Linie, {p[i], p[i + 1]});
    }

    // A polygon of n points, counter-clockwise from the rightmost one. The start is not repeated
    // at the end.
    void kreis(const QPointF& m, double rx, double ry, int n) {
        QList<QPointF> p;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * std::numbers::pi * k / n;
            p << m + QPointF(rx * std::cos(a), ry * std::sin(a));
        }
        satz(Satz::Vieleck, p);
    }

    // A bubble (circle or oval) around a text anchored at a: the text's lines hang below the anchor.
    // The frame around a text anchored at a: its lines hang below the anchor, each 0.09 lower.
    enum class Form { Rund, Kreis, Kasten };
    // Describes a frame by its middle and half sizes; umriss turns it into points. For Kreis,
    // textRahmen gives a and b the same value.
    struct Rahmen {
        QPointF mitte;
        double a = 0; // half width
        double b = 0; // half height
        // Corner radius; 0 stands for square corners.
        double ecke = 0;
        Form form = Form::Rund;
    };
    // "|" separates the lines and the widest one sets the width. One line reaches from 0.003 to
    // 0.09 below the anchor, so it is 0.087 high with its middle 0.0465 down; two lines are 0.177
    // high. The anchor is the text's left edge, hence the shift by half the width.
    static Rahmen textRahmen(const QPointF& anker, const QString& text, Form form, double rand) {
        const QStringList zeilen = text.split(QLatin1Char('|'));
        double breite = 0;
        for (const QString& z : zeilen)
            breite = std::max(breite, textbreite(z));
        const double oben = anker.y() - 0.003;
        const double unten = anker.y() - ZEILENABSTAND * zeilen.size();
        Rahmen r;
        r.form = form;
        r.mitte = QPointF(anker.x() + breite / 2, (oben + unten) / 2);
        const double halbeHoehe = (oben - unten) / 2;
        // The radius reaches the corners of the text box, then adds the margin. "M" is 0.084 wide,
        // so hypot(0.042, 0.0435) + 0.012 is about 0.0725.
        if (form == Form::Kreis) {
            r.a = r.b = std::hypot(breite / 2, halbeHoehe) + rand;
        } else {
            // "TI" is about 0.0886 wide, which with a margin of 0.012 gives a = 0.0563 and, for
            // Rund, b = 0.0575. The corner limit follows from the text's corner lying rand in from
            // both sides: a margin of 0.012 would allow 0.041, so 0.025 holds, while a margin of
            // 0.006 brings the radius down to about 0.0205.
            r.a = breite / 2 + rand;
            r.b = halbeHoehe + rand + (form == Form::Rund ? 0.002 : 0.0);
            // A corner no rounder than keeps the text's corner inside the frame.
            r.ecke = form == Form::Rund ? std::min({0.025, r.b, rand / (1 - std::sqrt(0.5))}) : 0.0;
        }
        return r;
    }

    // Returns the outline as an open list of points; anschluss supplies the closing edge itself.
    QList<QPointF> umriss(const Rahmen& r) const {
        QList<QPointF> p;
        if (r.form == Form::Kreis) {
            for (int k = 0; k < 28; ++k) {
                const double w = 2 * std::numbers::pi * k / 28;
                p << r.mitte + QPointF(r.a * std::cos(w), r.b * std::sin(w));
            }
            return p;
        }
        const double e = r.ecke;
        // The exact comparison works because square frames get a literal 0.0. Four points are
        // enough then, where the arcs below would put four equal ones on each corner.
        if (e == 0) {
            p << r.mitte + QPointF(r.a, r.b) << r.mitte + QPointF(-r.a, r.b) << r.mitte + QPointF(-r.a, -r.b)
              << r.mitte + QPointF(r.a, -r.b);
            return p;
        }
        // Rounded corners, counter-clockwise from the upper right one.
        const QPointF mitten[4] = {QPointF(r.a - e, r.b - e), QPointF(-r.a + e, r.b - e),
                                   QPointF(-r.a + e, -r.b + e), QPointF(r.a - e, -r.b + e)};
        // Corner i covers the angles from 90 * i to 90 * i + 90 in steps of 30 degrees, giving 16
        // points. The straight sides arise between the last point of one corner and the first of
        // the next.
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k <= 3; ++k) {
                const double w = (90.0 * i + 30.0 * k) * std::numbers::pi / 180;
                p << r.mitte + mitten[i] + QPointF(e * std::cos(w), e * std::sin(w));
            }
        return p;
    }

    // The line from the frame's edge to an outside point: where the ray from the middle leaves it.
    void anschluss(const Rahmen& r, const QPointF& ziel) {
        const QList<QPointF> u = umriss(r);
        const QPointF m = r.mitte;
        const QPointF d = ziel - m;
        // t runs from 0 at the middle to 1 at ziel. If no edge is crossed before 1, ziel lies in
        // or on the frame and no line is drawn.
        double tBest = 1.0;
        for (qsizetype i = 0; i < u.size(); ++i) {
            const QPointF a = u[i];
            const QPointF b = u[(i + 1) % u.size()];
            const QPointF e = b - a;
            // Solves m + t * d = a + s * e for each edge by Cramer's rule. A determinant near zero
            // means that the edge is parallel to the ray, or that ziel is the middle itself.
            const double det = d.x() * (-e.y()) - d.y() * (-e.x());
            if (std::fabs(det) < 1e-12)
                continue;
            const QPointF ab = a - m;
            const double t = (ab.x() * (-e.y()) - ab.y() * (-e.x())) / det;
            const double s = (d.x() * ab.y() - d.y() * ab.x()) / det;
            // The slack on s keeps a ray through a corner from slipping between two edges. With a
            // box of half width 0.1 and ziel 0.4 to the right of the middle, t is 0.25 and the
            // line starts at the box's side.
            if (t > 0 && s >= -1e-9 && s <= 1 + 1e-9)
                tBest = std::min(tBest, t);
        }
        if (tBest < 1.0)
            linien({m + d * tBest, ziel});
    }

    // Draws the frame and, after "nach", a line to that point. The text serves to measure the
    // frame and is not itself stored in the symbol.
    void blase(const QStringList& w, Form form) {
        if (w.size() < 4)
            throw Fehler("frame: x y \"text\" [rand m] [nach x y]");
        const QPointF anker = punkt(w, 1);
        double rand = form == Form::Kasten ? 0.015 : 0.012;
        std::optional<QPointF> ziel;
        // "rand" and "nach" may come in either order, as the frame is computed after the loop.
        for (qsizetype i = 4; i < w.size();) {
            if (w[i] == QLatin1String("nach")) {
                ziel = punkt(w, i + 1);
                i += 3;
            } else if (w[i] == QLatin1String("rand")) {
                rand = zahl(w.value(i + 1));
                i += 2;
            } else {
                throw Fehler(("unknown word: " + w[i]).toStdString());
            }
        }
        const Rahmen r = textRahmen(anker, w[3], form, rand);
        satz(Satz::Vieleck, umriss(r));
        if (ziel)
            anschluss(r, *ziel);
    }

    // Copies the records of a symbol that is already defined into the open one. They keep their
    // own colours and flags; the current ones do not apply.
    void teil(const QStringList& w) {
        if (w.size() < 4)
            throw Fehler("teil NAME x y [winkel w] [skala sx [sy]]");
        if (!symbole.contains(w[1]))
            throw Fehler(("unknown part: " + w[1]).toStdString());
        const QPointF ort = punkt(w, 2);
        double winkel = 0;
        double sx = 1;
        double sy = 1;
        for (qsizetype i = 4; i < w.size();) {
            if (w[i] == QLatin1String("winkel")) {
                winkel = zahl(w.value(i + 1));
                i += 2;
            } else if (w[i] == QLatin1String("skala")) {
                sx = sy = zahl(w.value(i + 1));
                i += 2;
                // A word after sx that is not "winkel" must be sy. Without it sy equals sx.
                if (i < w.size() && w[i] != QLatin1String("winkel")) {
                    sy = zahl(w[i]);
                    ++i;
                }
            } else {
                throw Fehler(("unknown word: " + w[i]).toStdString());
            }
        }
        const double a = winkel * std::numbers::pi / 180.0;
        const double c = std::cos(a);
        const double s = std::sin(a);
        // value returns a copy, so the loop stays valid while records are appended, even if a
        // symbol names itself and so repeats what it holds so far.
        for (Satz satz : symbole.value(w[1]).saetze) {
            for (QPointF& p : satz.punkte) {
                // Scales first, then turns counter-clockwise, then moves. The point 0.1 0 with
                // "winkel 90 skala 2" at 1 1 goes to 0.2 0, then 0 0.2, and ends at 1 1.2.
                const QPointF q(p.x() * sx, p.y() * sy);
                p = ort + QPointF(q.x() * c - q.y() * s, q.x() * s + q.y() * c);
            }
            aktuell->saetze << satz;
        }
    }

    // Each dash is a line record of its own. A length of 0.2 gives dashes at 0 to 0.05, 0.08 to
    // 0.13 and 0.16 to 0.2, the last one cut at the end point.
    void strich(const QPointF& a, const QPointF& b) {
        const QPointF d = b - a;
        const double laenge = std::hypot(d.x(), d.y());
        // Equal points have no direction, and the division by laenge below needs a length.
        if (laenge == 0)
            return;
        const double strichLaenge = 0.05;
        const double luecke = 0.03;
        for (double s = 0; s < laenge; s += strichLaenge + luecke)
            linien({a + d * (s / laenge), a + d * (std::min(laenge, s + strichLaenge) / laenge)});
    }

    // Runs one command, whose name is w[0]. "ordner", "endung" and "symbol" come before the check
    // for an open symbol; everything after it may use aktuell.
    void befehl(const QStringList& w) {
        const QString& b = w[0];
        if (b == QLatin1String("ordner")) {
            ordner = w.value(1);
            return;
        }
        if (b == QLatin1String("endung")) {
            endung = w.value(1);
            return;
        }
        if (b == QLatin1String("symbol")) {
            if (aktuell)
                throw Fehler("symbol inside a symbol");
            if (w.size() != 2 || w[1].isEmpty())
                throw Fehler("symbol NAME");
            if (symbole.contains(w[1]))
                throw Fehler(("symbol defined twice: " + w[1]).toStdString());
            // A pointer into the hash stays valid only while nothing is inserted. This is the one
            // place that inserts, and it is not reached while a symbol is open.
            aktuell = &symbole[w[1]];
            aktuell->name = w[1];
            aktuell->ordner = ordner;
            aktuell->endung = endung;
            reihenfolge << w[1];
            // Each symbol starts with fresh drawing settings, so its look does not depend on the
            // one before. ordner and endung stay as they are.
            ursprung = {};
            anlageKoordinaten = false;
            linienfarbe = 0;
            fuellfarbe = 0xFFFFFF;
            flags = 0;
            return;
        }
        if (!aktuell)
            throw Fehler(("outside a symbol: " + b).toStdString());
        if (b == QLatin1String("ende")) {
            aktuell = nullptr;
        } else if (b == QLatin1String("ursprung")) {
            // Read as plain numbers, so "anlage" does not shift the origin itself.
            ursprung = QPointF(zahl(w.value(1)), zahl(w.value(2)));
        } else if (b == QLatin1String("anlage")) {
            anlageKoordinaten = true;
        } else if (b == QLatin1String("lokal")) {
            anlageKoordinaten = false;
        } else if (b == QLatin1String("farbe")) {
            linienfarbe = farbe(w);
        } else if (b == QLatin1String("fuellung")) {
            fuellfarbe = farbe(w);
        } else if (b == QLatin1String("flags")) {
            flags = static_cast<quint8>(zahl(w.value(1)));
        } else if (b == QLatin1String("linie")) {
            if (w.size() < 5)
                throw Fehler("linie needs two points");
            linien(punkte(w, 1, w.size()));
        } else if (b == QLatin1String("rohr")) {
            if (w.size() != 6 || (w[1] != QLatin1String("vl") && w[1] != QLatin1String("rl")))
                throw Fehler("rohr vl|rl x1 y1 x2 y2");
            // Built by hand and not through satz, because a pipe carries its vl or rl mark in
            // place of colours.
            Satz s;
            s.art = Satz::Rohr;
            s.punkte = punkte(w, 2, 6);
            s.vorlauf = w[1] == QLatin1String("vl");
            aktuell->saetze << s;
        } else if (b == QLatin1String("dreieck")) {
            if (w.size() != 7)
                throw Fehler("dreieck needs three points");
            satz(Satz::Dreieck, punkte(w, 1, 7));
        } else if (b == QLatin1String("viereck")) {
            if (w.size() != 9)
                throw Fehler("viereck needs four points");
            satz(Satz::Viereck, punkte(w, 1, 9));
        } else if (b == QLatin1String("rechteck")) {
            if (w.size() != 5)
                throw Fehler("rechteck x1 y1 x2 y2");
            const QPointF a = punkt(w, 1);
            const QPointF c = punkt(w, 3);
            // The corners go round the rectangle; listing them in another order would make the
            // sides cross.
            satz(Satz::Viereck, {a, QPointF(c.x(), a.y()), c, QPointF(a.x(), c.y())});
        } else if (b == QLatin1String("vieleck")) {
            if (w.size() < 3)
                throw Fehler("vieleck needs points");
            satz(Satz::Vieleck, punkte(w, 1, w.size()));
        } else if (b == QLatin1String("rundrechteck")) {
            if (w.size() != 6)
                throw Fehler("rundrechteck x1 y1 x2 y2 r");
            const QPointF a = punkt(w, 1);
            const QPointF c = punkt(w, 3);
            // Uses the default form Rund, whose outline umriss draws with rounded corners. The
            // absolute values allow any two opposite corners.
            Rahmen r;
            r.mitte = (a + c) / 2;
            r.a = std::fabs(c.x() - a.x()) / 2;
            r.b = std::fabs(c.y() - a.y()) / 2;
            // Limited to half of each side, so opposite arcs cannot overlap: 0 0 0.4 0.1 with r
            // 0.08 gets 0.05 and round ends.
            r.ecke = std::min({zahl(w[5]), r.a, r.b});
            satz(Satz::Vieleck, umriss(r));
        } else if (b == QLatin1String("kreis")) {
            if (w.size() < 4)
                throw Fehler("kreis x y r [n]");
            kreis(punkt(w, 1), zahl(w[3]), zahl(w[3]), w.size() > 4 ? int(zahl(w[4])) : 24);
        } else if (b == QLatin1String("oval")) {
            if (w.size() < 5)
                throw Fehler("oval x y rx ry [n]");
            kreis(punkt(w, 1), zahl(w[3]), zahl(w[4]), w.size() > 5 ? int(zahl(w[5])) : 28);
        } else if (b == QLatin1String("bogen")) {
            if (w.size() < 6)
                throw Fehler("bogen x y r a0 a1 [n]");
            const QPointF m = punkt(w, 1);
            const double r = zahl(w[3]);
            const double a0 = zahl(w[4]) * std::numbers::pi / 180;
            const double a1 = zahl(w[5]) * std::numbers::pi / 180;
            const int n = w.size() > 6 ? int(zahl(w[6])) : 12;
            QList<QPointF> p;
            // Includes both ends, so n chords need n + 1 points. From 0 to 90 degrees with the
            // default 12, each step is 7.5 degrees; a1 below a0 runs clockwise.
            for (int k = 0; k <= n; ++k) {
                const double a = a0 + (a1 - a0) * k / n;
                p << m + QPointF(r * std::cos(a), r * std::sin(a));
            }
            linien(p);
        } else if (b == QLatin1String("strich")) {
            // The dash pattern starts anew at each corner of the path.
            const QList<QPointF> p = punkte(w, 1, w.size());
            for (qsizetype i = 0; i + 1 < p.size(); ++i)
                strich(p[i], p[i + 1]);
        } else if (b == QLatin1String("punkt")) {
            // A junction dot: filled on screen, and filled with chords where only lines are drawn.
            const QPointF m = punkt(w, 1);
            const double r = 0.02;
            // kreis takes its fill from the current settings, so the line colour is lent to it and
            // the old fill put back for later commands.
            const quint32 alt = fuellfarbe;
            fuellfarbe = linienfarbe;
            kreis(m, r, r, 12);
            fuellfarbe = alt;
            // Heights of the chords. Each must stay below r = 0.02 in size for the square root; at
            // 0.014 the half chord is about 0.0143.
            for (const double y : {-0.014, -0.007, 0.0, 0.007, 0.014}) {
                const double x = std::sqrt(r * r - y * y);
                linien({m + QPointF(-x, y), m + QPointF(x, y)});
            }
        } else if (b == QLatin1String("blase")) {
            blase(w, Form::Rund);
        } else if (b == QLatin1String("motor")) {
            blase(w, Form::Kreis);
        } else if (b == QLatin1String("kasten")) {
            blase(w, Form::Kasten);
        } else if (b == QLatin1String("teil")) {
            teil(w);
        } else {
            throw Fehler(("unknown command: " + b).toStdString());
        }
    }

    QHash<QString, Symbol>& symbole;
    // The symbol between "symbol" and "ende", otherwise null. It points into symbole and does not
    // own anything.
    Symbol* aktuell = nullptr;
    QString quelle;
    int zeilennummer = 0;
    // Folder and extension for the symbols that follow; not reset by a new symbol or a new file.
    QString ordner;
    QString endung = QStringLiteral(".ems");
    // From here on the settings belong to the open symbol, and "symbol" resets them.
    QPointF ursprung;
    bool anlageKoordinaten = false;
    quint32 linienfarbe = 0;
    quint32 fuellfarbe = 0xFFFFFF;
    quint8 flags = 0;
};

// Appends the value as a four-byte float, lowest byte first. The bits go through an integer so
// that the byte order is the same on each machine.
void single(QByteArray& out, double v) {
    const float f = static_cast<float>(v);
    quint32 roh = 0;
    std::memcpy(&roh, &f, sizeof roh);
    char b[4];
    qToLittleEndian(roh, b);
    out.append(b, 4);
}

void int32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Writes the records in drawing order. Each starts with a six-character tag, followed by binary
// values without padding or a length, so a reader has to know the exact size of each kind.
QByteArray emsDatei(const Symbol& s) {
    QByteArray out;
    for (const Satz& satz : s.saetze) {
        const auto& p = satz.punkte;
        switch (satz.art) {
        case Satz::Linie:
            out += "[LINE]";
            // Both x values come before both y values here, unlike the x y pairs of the other
            // records. A line takes 6 + 16 + 4 + 1 = 27 bytes.
            single(out, p[0].x());
            single(out, p[1].x());
            single(out, p[0].y());
            single(out, p[1].y());
            int32(out, satz.linie);
            out += char(satz.flags);
            break;
        case Satz::Rohr:
            out += "[PIPE]";
            for (const QPointF& q : p) {
                single(out, q.x());
                single(out, q.y());
            }
            out += char(satz.vorlauf ? 1 : 0);
            break;
        case Satz::Dreieck:
        case Satz::Viereck:
        case Satz::Vieleck:
            // The space in "[TRI ]" keeps that tag as long as the others.
            out += satz.art == Satz::Dreieck ? "[TRI ]" : satz.art == Satz::Viereck ? "[QUAD]" : "[POLY]";
            // Only Vieleck has a varying number of points and so needs a count. A circle of 24
            // points takes 6 + 4 + 192 + 9 = 211 bytes.
            if (satz.art == Satz::Vieleck)
                int32(out, quint32(p.size()));
            for (const QPointF& q : p) {
                single(out, q.x());
                single(out, q.y());
            }
            int32(out, satz.linie);
            int32(out, satz.fuellung);
            out += char(satz.flags);
            break;
        }
    }
    // Closes each file, so a symbol without records still gives these six bytes.
    out += "[ENDE]";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quiran_mksymbole <image folder> <source>...\n");
        return 2;
    }
    try {
        // All sources are read before the first file is written, so an error in a source leaves
        // the image folder untouched. An error while writing leaves the files finished before it
        // in place.
        QHash<QString, Symbol> symbole;
        Leser leser(symbole);
        for (const QString& quelle : args.mid(1))
            leser.lies(quelle);
        for (const QString& name : leser.reihenfolge) {
            const Symbol& s = symbole.value(name);
            // Parts are drawn into other symbols only.
            if (name.startsWith(QLatin1Char('_')))
                continue;
            if (s.ordner.isEmpty())
                throw Fehler(("symbol without folder: " + name).toStdString());
            const QDir ziel(QDir(args[0]).filePath(s.ordner));
            if (!QDir().mkpath(ziel.path()))
                throw Fehler(("cannot create " + ziel.path()).toStdString());
            // QSaveFile replaces the old file on commit, so a failed write leaves the previous
            // symbol as it was.
            QSaveFile datei(ziel.filePath(name + s.endung));
            const QByteArray inhalt = emsDatei(s);
            if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit())
                throw Fehler(("cannot write " + datei.fileName()).toStdString());
        }
    } catch (const Fehler& f) {
        std::fprintf(stderr, "quiran_mksymbole: %s\n", f.what());
        return 1;
    }
    return 0;
}
