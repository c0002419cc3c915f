// The compact print XML: the printout content with one- and two-letter element and attribute names.

#include "output/QuiranAusdruckXML.h"

#include <QDateTime>
#include <QXmlStreamWriter>

namespace {

// Element names.
const QString C = QStringLiteral("c");
const QString E = QStringLiteral("e");
const QString H = QStringLiteral("h");
const QString L = QStringLiteral("l");
const QString P = QStringLiteral("p");
const QString R = QStringLiteral("r");
const QString T = QStringLiteral("t");
// Attribute names.
const QString A_AUSRICHTUNG = QStringLiteral("a");
const QString A_FETT = QStringLiteral("b");
const QString A_VERSTECKT = QStringLiteral("h");
const QString A_KURSIV = QStringLiteral("i");
const QString A_MANGEL = QStringLiteral("m");
const QString A_NR = QStringLiteral("nr");
const QString A_TEXT = QStringLiteral("t");
const QString A_UNTERSTRICHEN = QStringLiteral("u");
const QString A_WERT = QStringLiteral("v");

class TKompaktXml {
public:
    explicit TKompaktXml(QString* ziel) : w(ziel) { w.setAutoFormatting(true); }

    void auf(const QString& name) { w.writeStartElement(name); }
    void zu() { w.writeEndElement(); }
    void flag(const QString& name, bool gesetzt) {
        if (gesetzt)
            w.writeAttribute(name, QStringLiteral("1"));
    }
    void ausrichtung(TEnumAlignment a) {
        if (a == alCenter || a == alRight)
            w.writeAttribute(A_AUSRICHTUNG, QString::number(int(a)));
    }
    void nr(int n) { w.writeAttribute(A_NR, QString::number(n)); }

    // An element whose value is its attribute v, written also when empty.
    void wert(const QString& name, const QString& v) {
        w.writeEmptyElement(name);
        w.writeAttribute(A_WERT, v);
    }
    void zelle(const QString& v) { wert(C, v); }
    void zelle(const TRecString& s) {
        w.writeEmptyElement(C);
        w.writeAttribute(A_WERT, s.value);
        ausrichtung(s.alignment);
    }
    template <class Zellen> void zeile(const Zellen& zellen) {
        auf(L);
        for (const auto& z : zellen)
            zelle(z);
        zu();
    }
    template <class Zellen>
    void zeile(const Zellen& zellen, bool fett, bool unterstrichen, bool markiert = false) {
        auf(L);
        flag(A_FETT, fett);
        flag(A_UNTERSTRICHEN, unterstrichen);
        flag(A_MANGEL, markiert);
        for (const auto& z : zellen)
            zelle(z);
        zu();
    }
    void einzeiler(const QString& name, const QString& v) {
        auf(name);
        zeile(std::array<QString, 1>{v});
        zu();
    }
    void beschriftet(const QString& name, const TRecValue& v) {
        w.writeEmptyElement(name);
        w.writeAttribute(A_TEXT, v.translation);
        w.writeAttribute(A_WERT, v.value);
        flag(A_KURSIV, v.italic);
        if (v.alignment != alLeft)
            w.writeAttribute(A_AUSRICHTUNG, QString::number(int(v.alignment)));
    }
    void headline(const TRecHeadline& h) {
        w.writeEmptyElement(QStringLiteral("headline"));
        w.writeAttribute(A_WERT, h.text.value);
        ausrichtung(h.text.alignment);
        flag(A_UNTERSTRICHEN, h.underlined);
        flag(A_VERSTECKT, h.hidden);
    }
    template <class Zeilen> void zeilen(const QString& name, const Zeilen& rows) {
        auf(name);
        for (const auto& z : rows)
            zeile(z.cols, z.bold, z.underlined, z.marked);
        zu();
    }
    template <class Zeilen> void teil(int n, const Zeilen& rows) {
        auf(QStringLiteral("part"));
        nr(n);
        for (const auto& z : rows)
            zeile(z.cols, z.bold, z.underlined, z.marked);
        zu();
    }
    void abschnitte(int n, const TArrElements1& sections) {
        auf(QStringLiteral("part"));
        nr(n);
        for (const TRecElements1& s : sections) {
            auf(E);
            headline(s.headline);
            wert(QStringLiteral("img64"), s.img64);
            zeilen(T, s.line);
            zu();
        }
        zu();
    }
    void tabelle(int n, const TRecErzeuger1& tab) {
        auf(QStringLiteral("table"));
        nr(n);
        headline(tab.headline);
        auf(QStringLiteral("tbl"));
        for (const TRecErzeugerElement1& block : tab.elements) {
            auf(E);
            auf(H);
            zeile(block.head);
            zu();
            auf(R);
            for (const auto& z : block.lines)
                zeile(z);
            zu();
            zu();
        }
        zu();
        zeilen(QStringLiteral("contentSub"), tab.sub);
        zu();
    }
    template <class Teile> void spaltenTabelle(const QString& name, const Teile& teile) {
        auf(name);
        for (const auto& t : teile) {
            auf(E);
            for (const auto& z : t) {
                auf(L);
                flag(A_FETT, z.bold);
                for (const QString& c : z.col)
                    zelle(c);
                zu();
            }
            zu();
        }
        zu();
    }
    void fuelldruck(const TRecFuelldruckElem& f) {
        auf(QStringLiteral("fuelldruckElem"));
        headline(f.headline);
        auf(QStringLiteral("fuelldruck"));
        auf(QStringLiteral("firstLine"));
        zeile(f.table.first);
        zu();
        auf(QStringLiteral("tblHead"));
        zeile(f.table.tblHead);
        zu();
        auf(QStringLiteral("tblContent"));
        for (const auto& z : f.table.tblContent)
            zeile(z);
        zu();
        auf(QStringLiteral("lastLine"));
        zeile(f.table.last);
        zu();
        zu();
        zu();
    }

    QXmlStreamWriter w;
};

void notationen(TKompaktXml& x) {
    x.auf(QStringLiteral("notationen"));
    x.wert(QStringLiteral("timestamp"),
           QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    x.wert(QStringLiteral("info"), QStringLiteral("Info zu Tag- und Attributbezeichnungen"));
    const std::pair<const char*, const char*> tags[] = {{"c", "col"},  {"e", "element"}, {"h", "head"},
                                                        {"l", "line"}, {"p", "product"}, {"r", "row"},
                                                        {"t", "text"}};
    for (const auto& [kurz, lang] : tags)
        x.wert(QStringLiteral("tag"),
               QStringLiteral("<%1> means <%2>").arg(QLatin1String(kurz), QLatin1String(lang)));
    const std::pair<const char*, const char*> attribute[] = {
        {"a", "alignment"},   {"b", "bold"},        {"h", "hidden"},     {"i", "italic"}, {"m", "marked"},
        {"nr", "index / nr"}, {"t", "translation"}, {"u", "underlined"}, {"v", "value"}};
    for (const auto& [kurz, lang] : attribute)
        x.wert(QStringLiteral("attribute"),
               QStringLiteral("\"%1\" means \"%2\"").arg(QLatin1String(kurz), QLatin1String(lang)));
    x.zu();
}

} // namespace

QString TAusdruckXML::XML() const {
    QString text;
    TKompaktXml x(&text);
    const TRecPrint& c = FContent;
    x.auf(QStringLiteral("xml"));
    notationen(x);

    x.w.writeEmptyElement(QStringLiteral("programmteil"));
    x.w.writeAttribute(A_WERT, QString::number(int(FGewaehlt)));
    x.w.writeAttribute(QStringLiteral("alternativ"), FAlternativ ? QStringLiteral("1") : QStringLiteral("0"));

    x.auf(QStringLiteral("header"));
    x.wert(QStringLiteral("logo"), c.header.logo);
    x.auf(QStringLiteral("firmenkopf"));
    for (const QString& zeile : c.header.firmenkopf)
        x.zeile(std::array<QString, 1>{zeile});
    x.zu();
    x.wert(QStringLiteral("versionsnr"), c.header.versionsnr);
    x.beschriftet(QStringLiteral("projekt"), c.header.projekt);
    x.beschriftet(QStringLiteral("projektnr"), c.header.projektnr);
    x.beschriftet(QStringLiteral("datum"), c.header.datum);
    x.beschriftet(QStringLiteral("sachbearbeiter"), c.header.sachbearbeiter);
    x.beschriftet(QStringLiteral("seite"), c.header.seite);
    x.auf(QStringLiteral("bemerkung"));
    x.w.writeAttribute(A_TEXT, c.header.bemerkung.translation);
    for (const QString& zeile : c.header.bemerkung.list)
        x.zeile(std::array<QString, 1>{zeile});
    x.zu();
    x.zu();

    x.auf(QStringLiteral("footer"));
    x.beschriftet(QStringLiteral("mail"), c.footer.mail);
    x.beschriftet(QStringLiteral("internet"), c.footer.internet);
    x.zu();

    x.auf(QStringLiteral("content"));
    const QString erzeuger = QStringLiteral("erzeuger");
    const QString system = QStringLiteral("system");
    if (const auto g = gedruckterTeil(c, FGewaehlt)) {
        if (const auto* blatt = g->eigenesBlatt) {
            x.headline(blatt->headline);
            x.teil(0, blatt->content1);
            x.headline(blatt->headline2);
            x.teil(1, blatt->content2);
            x.teil(2, blatt->content3);
        } else if (!FAlternativ) {
            x.abschnitte(0, *g->inhalt1);
            if (g->erzeuger)
                x.tabelle(0, *g->erzeuger);
            if (g->system)
                x.tabelle(1, *g->system);
            if (g->inhalt2)
                x.abschnitte(1, *g->inhalt2);
            if (g->fuelldruck && g->fuelldruckImXml)
                x.fuelldruck(*g->fuelldruck);
        } else {
            x.headline(*g->titel);
            if (g->erzeugerTabelle)
                x.spaltenTabelle(erzeuger, *g->erzeugerTabelle);
            x.teil(0, *g->zeilen1);
            if (g->systemTabelle)
                x.spaltenTabelle(system, *g->systemTabelle);
            if (g->zeilen2)
                x.teil(1, *g->zeilen2);
            if (g->fuelldruckTabelle && g->fuelldruckImXml)
                x.fuelldruck(*g->fuelldruckTabelle);
        }
    }
    x.zu();

    x.auf(QStringLiteral("datanorm"));
    x.auf(QStringLiteral("colNames"));
    x.zeile(c.datanorm.colNames);
    x.zu();
    x.auf(QStringLiteral("elements"));
    for (const TRecDatanormElement& gruppe : c.datanorm.elements) {
        x.auf(E);
        x.wert(QStringLiteral("headline"), gruppe.headline);
        x.auf(QStringLiteral("products"));
        for (const TRecDatanormProduct& p : gruppe.products) {
            x.auf(P);
            x.auf(H);
            x.zeile(p.head);
            x.zu();
            x.auf(T);
            x.zeile(p.text);
            x.zu();
            // The mark of a unit that does not meet its duty, printed above the texts in red and bold.
            if (!p.mangel.isEmpty()) {
                x.auf(QStringLiteral("mark"));
                x.zeile(p.mangel, true, false, true);
                x.zu();
            }
            x.zu();
        }
        x.zu();
        x.zu();
    }
    x.zu();
    x.wert(QStringLiteral("lastLine"), c.datanorm.last);
    x.zu();

    x.zu();
    // The writer's indentation starts with a line end.
    return text.trimmed();
}
