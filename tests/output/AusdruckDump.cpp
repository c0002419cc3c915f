/*
 * Turns a filled TRecPrint into indented text and compares such text with a stored golden file.
 * ausdruckText visits the records in a fixed order and hands each one to helpers, which append
 * their lines to one shared TDump. The helpers raise and lower its depth in pairs, so each of them
 * leaves the indentation as it found it. Cells, marks and values are formatted by small functions
 * that return strings and know nothing of the dump. vergleicheMitGolden stands apart: it takes
 * finished text and either writes the file or reports the first difference.
 */
#include "AusdruckDump.h"

#include "foundation/QuiranTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

namespace {

// The depth carries over from one helper to the next, so an ein() without its aus() would shift
// everything written after it.
class TDump {
public:
    // The indentation is fixed when the line is added: at depth 2 it gets four spaces, and later
    // ein() or aus() calls leave it alone. A text holding line breaks counts as one entry, so only
    // its first line is indented.
    void zeile(const QString& text) { zeilen << QString(tiefe * 2, QLatin1Char(' ')) + text; }
    void ein() { ++tiefe; }
    void aus() { --tiefe; }
    // The text ends with a line break, even when nothing was added.
    QString text() const { return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    QStringList zeilen;
    int tiefe = 0;
};

QString a(TEnumAlignment x) {
    switch (x) {
    case alLeft:
        return QStringLiteral("L");
    case alCenter:
        return QStringLiteral("C");
    case alRight:
        return QStringLiteral("R");
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added alignment.
    case alUndefined:
        break;
    }
    return QStringLiteral("-");
}

// The quotes make empty texts and outer spaces visible: an empty cell reads «», a trailing space
// shows as «70 ».
QString t(const QString& s) {
    return QStringLiteral("«%1»").arg(s);
}

QString zelle(const TRecString& s) {
    return t(s.value) + a(s.alignment);
}

// Each mark brings its own leading space, so callers append the result without a separator; both
// flags give " B U", none gives nothing.
QString stil(bool fett, bool unterstrichen) {
    return QString(fett ? QStringLiteral(" B") : QString()) +
           (unterstrichen ? QStringLiteral(" U") : QString());
}

template <class Zellen> QString zellen(const Zellen& cols) {
    QStringList res;
    for (const auto& c : cols)
        res << zelle(c);
    return res.join(QLatin1Char(' '));
}

template <class Texte> QString texte(const Texte& cols) {
    QStringList res;
    for (const QString& c : cols)
        res << t(c);
    return res.join(QLatin1Char(' '));
}

void headline(TDump& d, const QString& name, const TRecHeadline& h) {
    // All texts go into one arg call, which replaces the placeholders in a single pass. With
    // chained calls, a "%2" inside a cell's text would be taken for a placeholder.
    d.zeile(QStringLiteral("%1: %2%3%4")
                .arg(name, zelle(h.text), stil(false, h.underlined),
                     h.hidden ? QStringLiteral(" hidden") : QString()));
}

// Records only the picture's size, such as "img64: JPEG 1400x200", so a change of its pixels at
// the same size does not alter the text.
void bild(TDump& d, const QString& img64) {
    if (img64.isEmpty()) {
        d.zeile(QStringLiteral("img64: -"));
        return;
    }
    const QImage b = TQuiranTools::convertBase64ToJpeg(img64);
    d.zeile(b.isNull() ? QStringLiteral("img64: not a JPEG")
                       : QStringLiteral("img64: JPEG %1x%2").arg(b.width()).arg(b.height()));
}

// The name is written even without rows, so an empty list still shows in the text.
template <class Zeilen> void zeilenliste(TDump& d, const QString& name, const Zeilen& rows) {
    d.zeile(name);
    d.ein();
    for (const auto& r : rows)
        d.zeile(QStringLiteral("row %1%2").arg(zellen(r.cols), stil(r.bold, r.underlined)));
    d.aus();
}

void abschnitte(TDump& d, const QString& name, const TArrElements1& sections) {
    d.zeile(name);
    d.ein();
    for (int i = 0; i < sections.size(); ++i) {
        const TRecElements1& s = sections.at(i);
        d.zeile(QStringLiteral("section %1").arg(i));
        d.ein();
        // An empty section keeps its number and a placeholder line, so the sections after it stay
        // at the index they have in the array.
        if (s == TRecElements1{}) {
            d.zeile(QStringLiteral("(empty)"));
        } else {
            headline(d, QStringLiteral("headline"), s.headline);
            bild(d, s.img64);
            zeilenliste(d, QStringLiteral("lines"), s.line);
        }
        d.aus();
    }
    d.aus();
}

// Heads and lines of a block are plain strings and appear without alignment, while the rows of sub
// are full cells with alignment and marks.
void bloecke(TDump& d, const QString& name, const TRecErzeuger1& tab) {
    d.zeile(name);
    d.ein();
    headline(d, QStringLiteral("headline"), tab.headline);
    for (const TRecErzeugerElement1& b : tab.elements) {
        d.zeile(QStringLiteral("block %1").arg(texte(b.head)));
        d.ein();
        for (const auto& z : b.lines)
            d.zeile(QStringLiteral("line %1").arg(texte(z)));
        d.aus();
    }
    zeilenliste(d, QStringLiteral("sub"), tab.sub);
    d.aus();
}

// Each part is itself a list of rows. These rows pass no underline, so B is the only mark they can
// show.
template <class Teile> void teile(TDump& d, const QString& name, const Teile& parts) {
    d.zeile(name);
    d.ein();
    for (int i = 0; i < parts.size(); ++i) {
        d.zeile(QStringLiteral("part %1").arg(i));
        d.ein();
        for (const auto& r : parts.at(i))
            d.zeile(QStringLiteral("row %1%2").arg(texte(r.col), stil(r.bold, false)));
        d.aus();
    }
    d.aus();
}

// Has no check for emptiness of its own: "first", "head" and "last" are written even without
// cells, and an empty tblContent just leaves out the rows between them.
void fuelldruck(TDump& d, const TRecFuelldruckElem& f) {
    d.zeile(QStringLiteral("fuelldruck"));
    d.ein();
    headline(d, QStringLiteral("headline"), f.headline);
    d.zeile(QStringLiteral("first %1").arg(texte(f.table.first)));
    d.zeile(QStringLiteral("head %1").arg(texte(f.table.tblHead)));
    for (const auto& z : f.table.tblContent)
        d.zeile(QStringLiteral("row %1").arg(texte(z)));
    d.zeile(QStringLiteral("last %1").arg(texte(f.table.last)));
    d.aus();
}

// Here the alignment follows the value after a space, unlike in zelle: a right-aligned italic
// value reads "seite: «Seite:» = «1» R I".
void wert(TDump& d, const QString& name, const TRecValue& v) {
    d.zeile(QStringLiteral("%1: %2 = %3 %4%5")
                .arg(name, t(v.translation), t(v.value), a(v.alignment),
                     v.italic ? QStringLiteral(" I") : QString()));
}

// Empty means equal to a default-constructed record, so the type's operator== decides which fields
// count.
template <class R> bool leer(const R& r) {
    return r == R{};
}

// Also serves erdwaerme1; the name passed in is what tells the two apart in the text.
void heizungsart1(TDump& d, const QString& name, const TRecHeizungsanlage1& h) {
    if (leer(h))
        return;
    d.zeile(QStringLiteral("== ") + name);
    abschnitte(d, QStringLiteral("content1"), h.content1);
    bloecke(d, QStringLiteral("erzeuger"), h.erzeuger);
    bloecke(d, QStringLiteral("system"), h.system);
    abschnitte(d, QStringLiteral("content2"), h.content2);
    fuelldruck(d, h.fuelldruck);
}

void heizungsart2(TDump& d, const QString& name, const TRecHeizungsanlage2& h) {
    if (leer(h))
        return;
    d.zeile(QStringLiteral("== ") + name);
    headline(d, QStringLiteral("headline"), h.headline);
    teile(d, QStringLiteral("erzeuger"), h.erzeuger);
    zeilenliste(d, QStringLiteral("content1"), h.content1);
    teile(d, QStringLiteral("system"), h.system);
    zeilenliste(d, QStringLiteral("content2"), h.content2);
    fuelldruck(d, h.fuelldruck);
}

} // namespace

// The order of the records is part of the golden files, so moving a block here changes them. A
// record newly added to TRecPrint needs its own block, or its content never reaches the
// comparison.
QString ausdruckText(const TRecPrint& p) {
    TDump d;
    if (!leer(p.header)) {
        const TRecHeader& h = p.header;
        d.zeile(QStringLiteral("== header"));
        d.zeile(QStringLiteral("logo: ") + t(h.logo));
        d.zeile(QStringLiteral("versionsnr: ") + t(h.versionsnr));
        d.zeile(QStringLiteral("firmenkopf: ") + texte(h.firmenkopf));
        wert(d, QStringLiteral("projekt"), h.projekt);
        wert(d, QStringLiteral("projektnr"), h.projektnr);
        wert(d, QStringLiteral("datum"), h.datum);
        wert(d, QStringLiteral("sachbearbeiter"), h.sachbearbeiter);
        wert(d, QStringLiteral("seite"), h.seite);
        d.zeile(QStringLiteral("bemerkung: %1 %2").arg(t(h.bemerkung.translation), texte(h.bemerkung.list)));
    }
    if (!leer(p.footer)) {
        d.zeile(QStringLiteral("== footer"));
        wert(d, QStringLiteral("mail"), p.footer.mail);
        wert(d, QStringLiteral("internet"), p.footer.internet);
    }
    heizungsart1(d, QStringLiteral("heizungsanlage1"), p.heizungsanlage1);
    heizungsart2(d, QStringLiteral("heizungsanlage2"), p.heizungsanlage2);
    if (!leer(p.kaltwasser1)) {
        d.zeile(QStringLiteral("== kaltwasser1"));
        abschnitte(d, QStringLiteral("content1"), p.kaltwasser1.content1);
        bloecke(d, QStringLiteral("erzeuger"), p.kaltwasser1.erzeuger);
        abschnitte(d, QStringLiteral("content2"), p.kaltwasser1.content2);
        fuelldruck(d, p.kaltwasser1.fuelldruck);
    }
    if (!leer(p.kaltwasser2)) {
        d.zeile(QStringLiteral("== kaltwasser2"));
        headline(d, QStringLiteral("headline"), p.kaltwasser2.headline);
        teile(d, QStringLiteral("erzeuger"), p.kaltwasser2.erzeuger);
        zeilenliste(d, QStringLiteral("content1"), p.kaltwasser2.content1);
        fuelldruck(d, p.kaltwasser2.fuelldruck);
    }
    // These lambdas share d by reference and cover record types used several times: einfach1 and
    // einfach2 write content only, the mitFuelldruck pair adds the filling pressures. The suffix 1
    // stands for sections, 2 for a headline with a list of rows.
    const auto einfach1 = [&d](const QString& name, const TRecWassererwaermer1& r) {
        if (leer(r))
            return;
        d.zeile(QStringLiteral("== ") + name);
        abschnitte(d, QStringLiteral("content1"), r.content1);
    };
    const auto einfach2 = [&d](const QString& name, const TRecWassererwaermer2& r) {
        if (leer(r))
            return;
        d.zeile(QStringLiteral("== ") + name);
        headline(d, QStringLiteral("headline"), r.headline);
        zeilenliste(d, QStringLiteral("content1"), r.content1);
    };
    const auto mitFuelldruck1 = [&d](const QString& name, const TRecSolaranlage1& r) {
        if (leer(r))
            return;
        d.zeile(QStringLiteral("== ") + name);
        abschnitte(d, QStringLiteral("content1"), r.content1);
        fuelldruck(d, r.fuelldruck);
    };
    const auto mitFuelldruck2 = [&d](const QString& name, const TRecSolaranlage2& r) {
        if (leer(r))
            return;
        d.zeile(QStringLiteral("== ") + name);
        headline(d, QStringLiteral("headline"), r.headline);
        zeilenliste(d, QStringLiteral("content1"), r.content1);
        fuelldruck(d, r.fuelldruck);
    };
    einfach1(QStringLiteral("wassererwaermer1"), p.wassererwaermer1);
    einfach2(QStringLiteral("wassererwaermer2"), p.wassererwaermer2);
    mitFuelldruck1(QStringLiteral("solaranlage1"), p.solaranlage1);
    mitFuelldruck2(QStringLiteral("solaranlage2"), p.solaranlage2);
    heizungsart1(d, QStringLiteral("erdwaerme1"), p.erdwaerme1);
    heizungsart2(d, QStringLiteral("erdwaerme2"), p.erdwaerme2);
    mitFuelldruck1(QStringLiteral("systemkreis1"), p.systemkreis1);
    mitFuelldruck2(QStringLiteral("systemkreis2"), p.systemkreis2);
    einfach1(QStringLiteral("druckerhoehung1"), p.druckerhoehung1);
    einfach2(QStringLiteral("druckerhoehung2"), p.druckerhoehung2);
    einfach1(QStringLiteral("entgasung1"), p.entgasung1);
    einfach2(QStringLiteral("entgasung2"), p.entgasung2);
    // cadImg is written as its full string rather than through bild, so any change in it shows.
    if (!leer(p.waermeuebertrager)) {
        const TRecWaermeuebertrager& w = p.waermeuebertrager;
        d.zeile(QStringLiteral("== waermeuebertrager"));
        headline(d, QStringLiteral("headline"), w.headline);
        zeilenliste(d, QStringLiteral("content1"), w.content1);
        headline(d, QStringLiteral("headline2"), w.headline2);
        zeilenliste(d, QStringLiteral("content2"), w.content2);
        zeilenliste(d, QStringLiteral("content3"), w.content3);
        d.zeile(QStringLiteral("cadImg: ") + t(w.cadImg));
    }
    if (!leer(p.datanorm)) {
        const TRecDatanorm& dn = p.datanorm;
        d.zeile(QStringLiteral("== datanorm"));
        d.zeile(QStringLiteral("colNames: ") + texte(dn.colNames));
        for (const TRecDatanormElement& e : dn.elements) {
            d.zeile(QStringLiteral("group ") + t(e.headline));
            d.ein();
            for (const TRecDatanormProduct& pr : e.products) {
                d.zeile(QStringLiteral("product ") + texte(pr.head));
                d.ein();
                // The leading bar keeps empty lines and leading spaces of the product text
                // visible.
                for (const QString& z : pr.text)
                    d.zeile(QStringLiteral("| ") + z);
                d.aus();
            }
            d.aus();
        }
        d.zeile(QStringLiteral("last: ") + t(dn.last));
    }
    return d.text();
}

QString vergleicheMitGolden(const QString& name, const QString& text) {
    // The macro must expand to a string literal, because QStringLiteral takes nothing else.
    const QString datei = QDir(QStringLiteral(QUIRAN_GOLDEN_ORDNER)).filePath(name + QStringLiteral(".txt"));
    // Only the presence of the variable counts, so a value of 0 also writes. This branch returns
    // before any comparison, so a run that writes reports a match whatever the text holds.
    if (qEnvironmentVariableIsSet("QUIRAN_GOLDEN_SCHREIBEN")) {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + datei;
        f.write(text.toUtf8());
        return QString();
    }
    QFile f(datei);
    // A missing file is reported like a difference, so a new case fails until its golden file has
    // been written.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no golden file ") + datei +
               QStringLiteral(" (run with QUIRAN_GOLDEN_SCHREIBEN=1 to write it)");
    // The file is read without newline translation, so it needs bare line feeds: with CRLF each
    // line would keep a carriage return and the first one would already differ.
    const QStringList erwartet = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList ist = text.split(QLatin1Char('\n'));
    // Runs to the longer list. value(i) gives an empty string past the end, so surplus empty lines
    // count as equal: "a" and "a" with a final line break match. Where a surplus line has text,
    // the message shows "<end>" for the side that ran out.
    for (qsizetype i = 0; i < qMax(erwartet.size(), ist.size()); ++i)
        if (erwartet.value(i) != ist.value(i))
            return QStringLiteral("%1, line %2:\n  golden: %3\n  now:    %4")
                .arg(datei)
                .arg(i + 1)
                .arg(erwartet.value(i, QStringLiteral("<end>")), ist.value(i, QStringLiteral("<end>")));
    return QString();
}
