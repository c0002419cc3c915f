// What a reader checks in every document of every part in German, English and Czech: every figure is
// formatted in the document's language, and a unit that does not meet its duty is marked where the client
// reads, in red and bold where the document has colours.

#include "DokumentRundgang.h"

#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "heating/AusdehnungTemperaturen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranTextausgabe.h"
#include "output/wndQuiranMainKurzuebersicht.h"
#include "output/wndQuiranMainKurzuebersichtElement.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QLabel>
#include <QMap>
#include <QTest>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The figures of a line that a reader would not take as formatted in the language: more than three
// decimals, a decimal point in German or Czech (a point followed by other than a group of three digits),
// a decimal comma in English, and a zero with a minus. A date ("12.12.2026", "09.03.26"), a material number
// ("1.4401") and an article's position in its list ("1.2" in front of the article's number) are no figures.
QStringList unformatierteZahlen(const QString& zeile, const QString& sprache) {
    static const QRegularExpression zahl(
        QStringLiteral("(?<![\\p{L}\\d.,/])-?\\d+(?:[.,\u00a0\u202f]\\d+)*(?![\\p{L}\\d])"));
    static const QRegularExpression datum(QStringLiteral("^\\d{1,2}\\.\\d{1,2}\\.(?:\\d{2}){1,2}$"));
    static const QRegularExpression werkstoff(QStringLiteral("^1\\.4\\d{3}$"));
    static const QRegularExpression position(QStringLiteral("^\\s*\\d{1,2}\\.\\d{1,2}\\s+\\d{5,}"));
    static const QRegularExpression vieleStellen(QStringLiteral("[.,]\\d{4,}$"));
    static const QRegularExpression punktKeineGruppe(QStringLiteral("\\.(?!\\d{3}(?:\\D|$))"));
    static const QRegularExpression kommaKeineGruppe(QStringLiteral(",(?!\\d{3}(?:\\D|$))"));
    static const QRegularExpression minusNull(QStringLiteral("^-0(?:[.,]0+)?$"));
    const bool englisch = sprache == QLatin1String("en");
    const bool positionszeile = position.match(zeile).hasMatch();
    QStringList res;
    for (const QRegularExpressionMatch& m : zahl.globalMatch(zeile)) {
        const QString z = m.captured(0);
        if (datum.match(z).hasMatch() || werkstoff.match(z).hasMatch() ||
            (positionszeile &&
             m.capturedStart() < zeile.indexOf(QRegularExpression(QStringLiteral("\\s\\d{5,}")))))
            continue;
        if (vieleStellen.match(z).hasMatch() || minusNull.match(z).hasMatch() ||
            (!englisch && punktKeineGruppe.match(z).hasMatch()) ||
            (englisch && kommaKeineGruppe.match(z).hasMatch()))
            res << z;
    }
    return res;
}

TEST(UnformatierteZahlen, WhatAReaderTakesForARawFigureInEachLanguage) {
    struct Fall {
        const char* zeile;
        const char* sprache;
        QStringList zahlen;
    };
    const Fall faelle[] = {
        {"Sekundär Ein/Aus: -4,000000000 °C / 2,0 °C", "de", {"-4,000000000"}},
        {"Flächenreserve: -67.309136105 %", "de", {"-67.309136105"}},
        {"Flächenreserve: -49,8 %", "de", {}},
        {"Volumenstrom 1.234,5 m³/h", "de", {}},
        {"Volumenstrom 4.5 m³/h", "de", {"4.5"}},
        {"Objem 1 234,5 l", "cz", {}},
        {"Objem 4.25 l", "cz", {"4.25"}},
        {"Flow 1,234.5 m³/h", "en", {}},
        {"Flow 4,5 m³/h", "en", {"4,5"}},
        {"Flow 4.5 m³/h and 12.3456 kPa", "en", {"12.3456"}},
        {"Flächenüberschuss -0,0 % statt mindestens 0 %", "de", {"-0,0"}},
        {"Datum: 12.12.2026, Werkstoff 1.4401", "de", {}},
        {"Leistungsverzeichnis aus Quiran  09.03.26", "de", {}},
        {"1.2    8906005      1  brendalux WT 25", "de", {}},
        {"DN 20, R 1/2, Jurnesk 1.1, 3/4\"", "de", {"1.1"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(unformatierteZahlen(QString::fromUtf8(f.zeile), QString::fromLatin1(f.sprache)), f.zahlen)
            << f.zeile;
}

// The units a figure of the documents stands with, in the three languages.
const QStringList& einheitenDerDokumente() {
    static const QStringList einheiten{
        QStringLiteral("kPa"),      QStringLiteral("m³/h"),   QStringLiteral("°C"),
        QStringLiteral("kW"),       QStringLiteral("%"),      QStringLiteral("Vol.-%"),
        QStringLiteral("bar(ü)"),   QStringLiteral("bar(g)"), QStringLiteral("bar(p)"),
        QStringLiteral("bar"),      QStringLiteral("Liter"),  QStringLiteral("litres"),
        QStringLiteral("litrů"),    QStringLiteral("litry"),  QStringLiteral("kg"),
        QStringLiteral("mm"),       QStringLiteral("m²"),     QStringLiteral("K"),
        QStringLiteral("W/m²*K"),   QStringLiteral("J/kg*K"), QStringLiteral("kg/m³"),
        QStringLiteral("kJ/m*K*h"), QStringLiteral("mPa*s"),  QStringLiteral("°dH"),
        QStringLiteral("EUR"),      QStringLiteral("CHF")};
    return einheiten;
}

// A figure of a document with its unit, its value and its decimals as written.
struct t_Groesse {
    QString text;
    QString einheit;
    double wert = 0.0;
    int stellen = 0;
};

// The figures of a document's lines that stand with a unit: the unit right after the figure ("105,2 kPa",
// "105,2|kPa"), in brackets in front of the figures of a report's row ("IST (kPa)   105,21   160,40"), or
// in a cell of its own in front of a printout's value cells. Without a unit a figure is none of them.
QList<t_Groesse> groessenMitEinheit(const QStringList& zeilen, const QString& sprache) {
    const QLocale locale = sprache == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                           : sprache == QLatin1String("cz") ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                                                            : QLocale(QLocale::German, QLocale::Germany);
    static const QRegularExpression zahl(
        QStringLiteral("(?<![\\p{L}\\d.,/])-?\\d+(?:[.,\u00a0\u202f]\\d+)*(?![\\p{L}\\d])"));
    const QStringList& einheiten = einheitenDerDokumente();
    const auto einheitAm = [&einheiten](QStringView rest) {
        for (const QString& e : einheiten)
            if (rest.startsWith(e) && (rest.size() == e.size() || !rest.at(e.size()).isLetterOrNumber()))
                return e;
        return QString();
    };
    QList<t_Groesse> res;
    QString zelleneinheit;
    for (const QString& zeile : zeilen) {
        const QString z = zeile.trimmed();
        if (einheiten.contains(z)) {
            zelleneinheit = z;
            continue;
        }
        QString klammereinheit;
        for (const QString& e : einheiten)
            if (z.contains(u'(' + e + u')'))
                klammereinheit = e;
        bool zahlen = false;
        for (const QRegularExpressionMatch& m : zahl.globalMatch(z)) {
            QStringView rest = QStringView(z).mid(m.capturedEnd());
            while (!rest.isEmpty() &&
                   (rest.front() == u' ' || rest.front() == u'|' || rest.front() == u'\u00a0'))
                rest = rest.mid(1);
            QString einheit = einheitAm(rest);
            if (einheit.isEmpty() && m.capturedStart() > z.indexOf(u'(' + klammereinheit + u')'))
                einheit = klammereinheit;
            if (einheit.isEmpty() && z == m.captured(0))
                einheit = zelleneinheit;
            zahlen = true;
            bool ok = false;
            const QString text = m.captured(0);
            const double wert = locale.toDouble(text, &ok);
            if (einheit.isEmpty() || !ok)
                continue;
            const qsizetype komma = text.lastIndexOf(locale.decimalPoint());
            res.append({text, einheit, wert, komma < 0 ? 0 : int(text.size() - komma - 1)});
        }
        if (!zahlen)
            zelleneinheit.clear();
    }
    return res;
}

// The figures a document writes in two forms: a figure with a unit and, with the same unit, the same figure
// with fewer decimals ("105,21 kPa" and "105,2 kPa"), or a whole figure beside itself with zeros after the
// decimal ("385 Liter" and "385,0 Liter", "70 °C" and "70,0 °C"), each pair once. A whole figure beside a
// decimal one that rounds to it ("3 bar", "2,5 bar") is most often another figure, and so is a pressure of
// one decimal beside one the documents give off the tenths' step with all its decimals wherever it stands
// (a filling pressure of 2,3 bar beside a Swiss final pressure of 2,308 bar).
QStringList zweiFormen(const QList<t_Groesse>& groessen) {
    QStringList res;
    for (const t_Groesse& kurz : groessen)
        for (const t_Groesse& lang : groessen) {
            if (kurz.einheit != lang.einheit || lang.stellen <= kurz.stellen)
                continue;
            if (kurz.einheit.startsWith(QLatin1String("bar")) && kurz.stellen == 1)
                continue;
            const double faktor = std::pow(10.0, kurz.stellen);
            const bool gerundet = std::abs(std::round(lang.wert * faktor) / faktor - kurz.wert) < 1e-9;
            const bool gleich = std::abs(lang.wert - kurz.wert) < 1e-9;
            if (kurz.stellen == 0 && !gleich)
                continue;
            const QString paar = QStringLiteral("%1 %3 / %2 %3").arg(kurz.text, lang.text, kurz.einheit);
            if (gerundet && !res.contains(paar))
                res << paar;
        }
    return res;
}

QStringList zweiFormen(const QStringList& zeilen, const QString& sprache) {
    return zweiFormen(groessenMitEinheit(zeilen, sprache));
}

TEST(ZweiFormen, AFigureWithFewerDecimalsBesideItselfWithTheSameUnit) {
    const struct {
        QStringList zeilen;
        const char* sprache;
        QStringList paare;
    } faelle[] = {
        {{"Druckverlust (primäre Seite)||105,2 kPa statt höchstens 50,0 kPa", "Druckverlust|IST|105,21|kPa"},
         "de",
         {"105,2 kPa / 105,21 kPa"}},
        {{"   IST (kPa)     105,21     160,40", "Druckverlust:  105,2 kPa /  160,4 kPa"},
         "de",
         {"105,2 kPa / 105,21 kPa", "160,4 kPa / 160,40 kPa"}},
        {{"Volumenstrom", "m³/h", "4,4", "4,4", "Volumenstrom: 4,39 m³/h / 4,37 m³/h"},
         "de",
         {"4,4 m³/h / 4,39 m³/h", "4,4 m³/h / 4,37 m³/h"}},
        {{"Volume flow: 4.39 m³/h", "Flow (m³/h) 4.4"}, "en", {"4.4 m³/h / 4.39 m³/h"}},
        {{"Objem 1\u00a0234,5 litrů", "1\u00a0234,52 litrů"},
         "cz",
         {"1\u00a0234,5 litrů / 1\u00a0234,52 litrů"}},
        // A whole figure beside itself with a decimal, and one that a decimal rounds to.
        {{"Membran-Ausdehnungsgefäß Nivro DT 200 Liter, 10 bar, mit", "Zul. Betriebsüberdruck:   10,0 bar"},
         "de",
         {"10 bar / 10,0 bar"}},
        {{"Erforderliches Nennvolumen 385 Liter", "Vn soll|385,0|Liter"}, "de", {"385 Liter / 385,0 Liter"}},
        {{"Leistung 10 kW", "Leistung 10,0 kW"}, "de", {"10 kW / 10,0 kW"}},
        {{"tv 70 °C", "Vorlauftemperatur|tv|70,0|°C"}, "de", {"70 °C / 70,0 °C"}},
        // Other units, other figures, or a whole figure beside a decimal one are no two forms.
        {{"Volumenstrom||4,8|m³/h", "Viskosität||4,83|mPa*s"}, "de", {}},
        {{"Druckverlust|IST|105,2|kPa", "Druckverlust|IST|105,3|kPa"}, "de", {}},
        {{"Wasserinhalt 6 Liter", "Vv 5,7 Liter"}, "de", {}},
        {{"Ansprechdruck 3 bar", "Anlagenenddruck 2,5 bar"}, "de", {}},
        {{"Fülldruck 2,3 bar(ü)", "Anlagenenddruck pe 2,308 bar(ü)"}, "de", {}},
        {{"Flächenüberschuss", "%", "-67,3", "Flächenüberschuss -67,3 % statt mindestens 0 %"}, "de", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(zweiFormen(f.zeilen, QString::fromLatin1(f.sprache)), f.paare)
            << f.zeilen.join(u'\n').toStdString();
}

// A figure has one form in a document: where it stands twice, in its table, in the mark of a unit that
// does not meet its duty or in the catalogue text, it has the same decimals.
TEST_F(DokumentRundgang, EveryFigureHasOneFormInItsDocument) {
    alleDokumente([&](const t_Dokumentfall&, const QString& sprache, const t_Dokument& d) {
        QStringList zeilen;
        for (const t_Dokumentzeile& z : d.zeilen)
            zeilen << z.text;
        EXPECT_EQ(zweiFormen(zeilen, sprache), QStringList());
    });
}

// Across the documents of one project a figure has one form too: a reader who holds the printout beside the
// report, the short overview and the tender file finds each figure written as in the others.
TEST_F(DokumentRundgang, EveryFigureHasOneFormAcrossTheDocumentsOfAProject) {
    QMap<QString, QStringList> projekte;
    QMap<QString, QString> sprachen;
    alleDokumente([&](const t_Dokumentfall& fall, const QString& sprache, const t_Dokument& d) {
        const QString projekt = QStringLiteral("%1, %2").arg(QString::fromUtf8(fall.name), sprache);
        sprachen[projekt] = sprache;
        for (const t_Dokumentzeile& z : d.zeilen)
            projekte[projekt] << z.text;
    });
    EXPECT_EQ(projekte.size(), 18 * 3);
    for (auto p = projekte.cbegin(); p != projekte.cend(); ++p) {
        const QStringList paare = zweiFormen(p.value(), sprachen.value(p.key()));
        EXPECT_EQ(paare, QStringList()) << p.key().toStdString();
        // The lines that write a figure of a pair, so that a failure says where each form stands.
        for (const QString& paar : paare)
            for (const QString& form : paar.split(QStringLiteral(" / ")))
                for (const QString& zeile : p.value())
                    if (zeile.contains(form.section(u' ', 0, 0)) && zeile.contains(form.section(u' ', 1)))
                        ADD_FAILURE() << form.toStdString() << " in: " << zeile.toStdString();
    }
}

// A figure typed to a tenth stands as its field shows it in every document of its project, the tender
// text and the offer database's value rows included: "62,5 °C", never rounded to "63 °C" in one of them, as
// the water heater's and the solar plant's temperatures were in all of them.
TEST_F(DokumentRundgang, AFigureTypedToATenthStandsAsItsFieldShowsIt) {
    const struct {
        const char* fall;
        const char* einheit;
        QList<double> werte;
    } faelle[] = {
        {"water heater with temperatures typed to a tenth", "°C", {62.5, 12.5}},
        {"solar plant with temperatures typed to a tenth", "°C", {132.5, -12.5}},
        {"chilled-water net with temperatures typed to a tenth", "°C", {7.5, 12.5}},
        {"geothermal source with a heat pump's output typed to a tenth", "kW", {10.5}},
    };
    QMap<QString, int> gesehen;
    alleDokumente([&](const t_Dokumentfall& fall, const QString& sprache, const t_Dokument& d) {
        const auto f = std::find_if(std::begin(faelle), std::end(faelle),
                                    [&fall](const auto& f) { return qstrcmp(f.fall, fall.name) == 0; });
        if (f == std::end(faelle))
            return;
        QStringList zeilen;
        for (const t_Dokumentzeile& z : d.zeilen)
            zeilen << z.text;
        const QLocale locale = dokumentLocale(tools->getSpracheinstellungen());
        for (const t_Groesse& g : groessenMitEinheit(zeilen, sprache)) {
            if (g.einheit != QString::fromUtf8(f->einheit))
                continue;
            for (const double wert : f->werte)
                if (std::abs(g.wert - wert) <= 0.5) {
                    ++gesehen[QStringLiteral("%1 %2, %3, %4")
                                  .arg(wert)
                                  .arg(g.einheit, QString::fromUtf8(fall.name), sprache)];
                    EXPECT_EQ(g.text, zahlAnzeige(wert, 1, locale));
                }
        }
    });
    // Each figure in each language in the reports and the overview at least.
    EXPECT_EQ(gesehen.size(), 7 * 3);
    for (auto g = gesehen.cbegin(); g != gesehen.cend(); ++g)
        EXPECT_GE(g.value(), 4) << g.key().toStdString();
}

TEST_F(DokumentRundgang, EveryFigureOfEveryDocumentIsFormattedInItsLanguage) {
    int dokumente = 0;
    alleDokumente([&](const t_Dokumentfall&, const QString& sprache, const t_Dokument& d) {
        ++dokumente;
        EXPECT_FALSE(d.zeilen.isEmpty());
        for (const t_Dokumentzeile& z : d.zeilen) {
            if (z.position)
                continue;
            const QStringList zahlen = unformatierteZahlen(z.text, sprache);
            EXPECT_TRUE(zahlen.isEmpty())
                << zahlen.join(u' ').toStdString() << " in: " << z.text.toStdString();
        }
    });
    // Eighteen projects in three languages, each with its printouts, reports, tender file and drawing
    // overview, all but the quick sizing with a short overview and the offer database's value rows.
    EXPECT_GE(dokumente, 18 * 3 * 6 + 17 * 3 * 2);
}

// A unit that does not meet its duty: the printout's data sheet marks it below its figures and on its
// offer position, in red and bold; the report and the tender file give the mark on its position, the
// report also below its figures; the short overview names the model with the mark on its first page, in
// red. The figures of the mark show the breach.
TEST_F(DokumentRundgang, AUnitThatDoesNotMeetItsDutyIsMarkedInRedAndBoldInEveryDocument) {
    const t_Dokumentfall& fall = unpassenderWaermeuebertrager();
    ASSERT_TRUE(richteEin(fall));
    TWaermeuebertragerBerechnung* m = tools->getWaermeuebertrager();
    const t_Ausgabe_Waermeuebertrager a = m->berechneAusgabedaten(false);
    const struct {
        int sprache;
        const char* kopf;
        const char* flaeche;
        const char* kurz;
    } sprachen[] = {
        {1, "Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:",
         "Flächenüberschuss %1 % statt mindestens 0 %", "Anforderungen nicht erfüllt"},
        {2, "The chosen heat exchanger does not meet the requirements:",
         "Surface surplus %1 % instead of at least 0 %", "Requirements not met"},
        {3, "Zvolený výměník tepla nesplňuje požadavky:", "Přebytek plochy %1 % místo nejméně 0 %",
         "Požadavky nesplněny"},
    };
    for (const auto& s : sprachen) {
        setzeSprache(s.sprache);
        const QString sprache = tools->getSpracheinstellungen()->getSprache().sprachbezeichnung;
        SCOPED_TRACE(sprache.toStdString());
        const QString kopf = QString::fromUtf8(s.kopf);
        const QString flaeche = QString::fromUtf8(s.flaeche).arg(
            zahlAnzeige(a.flaechenueberschuss, 1, dokumentLocale(tools->getSpracheinstellungen())));
        for (const t_Dokument& d : dokumente(WAERMEUEBERTRAGER)) {
            SCOPED_TRACE(d.name.toStdString());
            const auto zeilenMit = [&d](const QString& text) {
                QList<t_Dokumentzeile> res;
                for (const t_Dokumentzeile& z : d.zeilen)
                    if (z.text.simplified().contains(text))
                        res << z;
                return res;
            };
            if (d.name.startsWith(QLatin1String("printout"))) {
                // Below the figures and on the offer position (where its lines may break), in red and
                // bold; nothing else is red.
                QString markiert;
                for (const t_Dokumentzeile& z : d.zeilen)
                    if (z.rot) {
                        EXPECT_TRUE(z.fett) << z.text.toStdString();
                        markiert += u' ' + z.text;
                    }
                markiert = markiert.simplified();
                EXPECT_EQ(markiert.count(kopf), 2) << markiert.toStdString();
                EXPECT_EQ(markiert.count(flaeche), 2) << markiert.toStdString();
                EXPECT_EQ(zeilenMit(kopf).size(), 1);
            } else if (d.name.startsWith(QLatin1String("text report"))) {
                EXPECT_EQ(zeilenMit(kopf.left(20)).size(), 2);
            } else if (d.name == QLatin1String("tender file")) {
                EXPECT_GE(zeilenMit(kopf.left(20)).size(), 1);
            } else if (d.name == QLatin1String("short overview")) {
                // On the first page: the model, the short heading and the figures, each in red.
                const QList<t_Dokumentzeile> ersteSeite = d.zeilen.mid(0, d.zeilenJeSeite);
                QStringList rot;
                for (const t_Dokumentzeile& z : ersteSeite)
                    if (z.rot)
                        rot << z.text;
                ASSERT_GE(rot.size(), 3) << rot.join(u'\n').toStdString();
                EXPECT_TRUE(rot.at(0).contains(a.bezeichnung)) << rot.at(0).toStdString();
                EXPECT_TRUE(rot.at(1).startsWith(QString::fromUtf8(s.kurz)));
                EXPECT_TRUE(rot.at(2).contains(flaeche.mid(flaeche.indexOf(
                    zahlAnzeige(a.flaechenueberschuss, 1, dokumentLocale(tools->getSpracheinstellungen()))))))
                    << rot.at(2).toStdString();
            }
        }
    }
    // A unit that meets its duty carries no mark in any document.
    const auto passend = std::find_if(faelle().begin(), faelle().end(), [](const t_Dokumentfall& f) {
        return f.teil == WAERMEUEBERTRAGER && !f.aendere;
    });
    ASSERT_NE(passend, faelle().end());
    ASSERT_TRUE(richteEin(*passend));
    setzeSprache(1);
    for (const t_Dokument& d : dokumente(WAERMEUEBERTRAGER))
        for (const t_Dokumentzeile& z : d.zeilen) {
            EXPECT_FALSE(z.rot) << d.name.toStdString() << ": " << z.text.toStdString();
            EXPECT_FALSE(z.text.contains(QStringLiteral("Anforderungen nicht"))) << d.name.toStdString();
        }
}

// The heat exchanger's surface surplus has one name in each document: the mark of a unit that does not
// meet its duty and the catalogue text of its offer position call it alike, in every language.
TEST_F(DokumentRundgang, TheSurfaceSurplusHasOneNameInEveryDocument) {
    ASSERT_TRUE(richteEin(unpassenderWaermeuebertrager()));
    const struct {
        int sprache;
        const char* name;
    } sprachen[] = {{1, "Flächenüberschuss"}, {2, "Surface surplus"}, {3, "Přebytek plochy"}};
    static const QRegularExpression andereNamen(
        QStringLiteral("Flächenreserve|[Ss]urface reserve|[Rr]ezerva plochy"));
    for (const auto& s : sprachen) {
        setzeSprache(s.sprache);
        SCOPED_TRACE(s.name);
        const QString katalog = QString::fromUtf8(s.name) + u':';
        for (const t_Dokument& d : dokumente(WAERMEUEBERTRAGER)) {
            // The offer database's value rows are figures without names; the drawing overview gives the
            // articles' short texts.
            if (d.name == QLatin1String("offer database") || d.name == QLatin1String("drawing overview"))
                continue;
            SCOPED_TRACE(d.name.toStdString());
            QString text;
            for (const t_Dokumentzeile& z : d.zeilen)
                text += z.text.simplified() + u'\n';
            EXPECT_FALSE(text.contains(andereNamen)) << text.toStdString();
            // The catalogue text stands in every document with the offer positions.
            if (d.name != QLatin1String("short overview")) {
                EXPECT_TRUE(text.contains(katalog)) << text.toStdString();
            }
            EXPECT_TRUE(text.contains(QString::fromUtf8(s.name) + u' ') ||
                        text.contains(QString::fromUtf8(s.name) + u'|'))
                << text.toStdString();
        }
    }
}

// One chiller is named in the singular where the documents give its type: in its row of the generators,
// in the printout's cell and in the short overview's row, in every language.
TEST_F(DokumentRundgang, OneChillerIsNamedInTheSingular) {
    ASSERT_TRUE(richteEin({"chilled-water net", KALTWASSERNETZ, nullptr}));
    ASSERT_EQ(tools->getKaltwassernetz()->berechneAusgabedaten(false).erzeugerDaten.size(), 1);
    const struct {
        int sprache;
        const char* einzahl;
        const char* mehrzahl;
    } sprachen[] = {{1, "Kältemaschine", "Kältemaschinen"},
                    {2, "Chiller", "Chillers|Cooling machines"},
                    {3, "Chladicí stroj", "Chladicí stroje"}};
    for (const auto& s : sprachen) {
        setzeSprache(s.sprache);
        SCOPED_TRACE(s.einzahl);
        // The type as a cell of its own, after the row's number or in the overview's value column.
        const auto typ = [](const QString& name) {
            return QRegularExpression(QStringLiteral("^(?:1 )?(?:%1)(?: \\d|$)|\\|(?:%1)\\|").arg(name));
        };
        const QRegularExpression einzahl = typ(QRegularExpression::escape(QString::fromUtf8(s.einzahl)));
        const QRegularExpression mehrzahl = typ(QString::fromUtf8(s.mehrzahl));
        for (const t_Dokument& d : dokumente(KALTWASSERNETZ)) {
            if (d.name == QLatin1String("tender file") || d.name == QLatin1String("offer database") ||
                d.name == QLatin1String("drawing overview"))
                continue;
            SCOPED_TRACE(d.name.toStdString());
            int genannt = 0;
            for (const t_Dokumentzeile& z : d.zeilen) {
                const QString zeile = z.text.simplified();
                genannt += zeile.contains(einzahl);
                EXPECT_FALSE(zeile.contains(mehrzahl)) << zeile.toStdString();
            }
            EXPECT_GE(genannt, 1);
        }
    }
}

// Every numbered row between the two rules of a table in the text report (generators, chillers, heat
// pumps, extraction systems) takes two lines at most, with the catalogue's types in each language at every
// line width the settings allow (60 to 80 characters, with margins from none to ten): the Czech heating
// plant's "Ocelový kotel/přetlakový hořák" took three at 60 characters.
TEST_F(DokumentRundgang, EveryRowOfATableInTheTextReportTakesTwoLinesAtMost) {
    static const QRegularExpression regel(QStringLiteral("^ *-{20,}$"));
    static const QRegularExpression nummer(QStringLiteral("^ *\\d+ "));
    int zeilen = 0;
    const auto pruefe = [&](const QStringList& bericht) {
        bool inTabelle = false;
        QStringList zeile;
        const auto schliesse = [&] {
            EXPECT_LE(zeile.size(), 2) << zeile.join(u'\n').toStdString();
            zeile.clear();
        };
        for (const QString& z : bericht) {
            if (z.contains(regel)) {
                schliesse();
                inTabelle = !inTabelle;
                continue;
            }
            if (!inTabelle)
                continue;
            if (z.contains(nummer)) {
                schliesse();
                ++zeilen;
            }
            zeile << z;
        }
        EXPECT_FALSE(inTabelle);
    };
    t_AusdruckOptionen o = ausdruckOptionen(QStringLiteral("4711"));
    o.kurztext = true;
    for (const t_Dokumentfall& fall : faelle()) {
        SCOPED_TRACE(fall.name);
        if (!richteEin(fall))
            continue;
        for (const int sprache : {1, 2, 3}) {
            setzeSprache(sprache);
            SCOPED_TRACE(sprache);
            for (int breite = 60; breite <= 80; ++breite) {
                SCOPED_TRACE(breite);
                pruefe(TQuiranTextausgabe(tools, breite, (breite - 60) / 2, fall.teil, o).getLines());
            }
        }
        setzeSprache(1);
    }
    // Of eighteen projects, those with a table of generators or extraction systems, in three languages
    // at 21 widths.
    EXPECT_GE(zeilen, 7 * 3 * 21);
}

// A generator's primary temperature stands with its unit in every document that gives it: the report
// parts a long type at any width, never between the figure and "°C".
TEST_F(DokumentRundgang, AGeneratorsPrimaryTemperatureKeepsItsUnit) {
    ASSERT_TRUE(richteEin({"heating plant with a heat exchanger", HEIZUNGSANLAGE, heizungMitUebertrager}));
    static const QRegularExpression mitEinheit(QStringLiteral("tprim=120[ \u00a0]°C"));
    for (const int sprache : {1, 2, 3}) {
        setzeSprache(sprache);
        SCOPED_TRACE(sprache);
        for (const t_Dokument& d : dokumente(HEIZUNGSANLAGE)) {
            if (d.name == QLatin1String("drawing") || d.name == QLatin1String("tender file") ||
                d.name == QLatin1String("offer database") || d.name == QLatin1String("drawing overview"))
                continue;
            SCOPED_TRACE(d.name.toStdString());
            int genannt = 0;
            for (const t_Dokumentzeile& z : d.zeilen)
                if (z.text.contains(QStringLiteral("tprim"))) {
                    ++genannt;
                    EXPECT_TRUE(mitEinheit.match(z.text).hasMatch()) << z.text.toStdString();
                }
            EXPECT_GE(genannt, 1);
        }
    }
}
// The Swiss sizing takes the surcharge of SWKI 93-1 on the water content instead of a water reserve: a
// Swiss heating plant's documents give that factor where the German plant's give the chosen reserve and
// its rule, and the real reserve of a vessel solution as they do. 100 kW at 70 °C take a factor of 2.
TEST_F(DokumentRundgang, ASwissHeatingPlantGivesTheSwkiSurchargeInPlaceOfAWaterReserve) {
    const struct {
        int sprache;
        const char* swki;
        const char* faktor;
        const char* gewaehlt;
        const char* vorlage;
        const char* tatsaechlich;
    } sprachen[] = {
        {1, "Zuschlagsfaktor nach SWKI 93-1", "2,0", "Gewählte Wasservorlage", "Wasservorlage",
         "Tatsächliche Wasservorlage"},
        {2, "Surcharge factor according to SWKI 93-1", "2.0", "Selected water reserve", "Water reserve",
         "Real water reserve"},
        {3, "Přirážkový součinitel podle SWKI 93-1", "2,0", "Zvolená zásoba vody", "Zásoba vody",
         "Skutečná zásoba vody"},
    };
    // The documents that give a water reserve in Germany, by language and name.
    QSet<QString> mitVorlage;
    const t_Dokumentfall faelle[] = {
        {"German heating plant", HEIZUNGSANLAGE, nullptr, GERMANY},
        {"Swiss heating plant", HEIZUNGSANLAGE, nullptr, SWITZERLAND},
        {"Swiss heating plant with a vessel", HEIZUNGSANLAGE, heizungMitGefaess, SWITZERLAND}};
    QList<bool> gefaesse;
    for (const t_Dokumentfall& fall : faelle) {
        const bool schweiz = fall.region == SWITZERLAND;
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(richteEin(fall));
        const bool gefaess = !tools->getHeizungsanlage()->berechneAusgabedaten(false).ds;
        gefaesse << gefaess;
        for (const auto& s : sprachen) {
            setzeSprache(s.sprache);
            SCOPED_TRACE(s.sprache);
            const QRegularExpression mitFaktor(
                QRegularExpression::escape(QString::fromUtf8(s.swki)) + QStringLiteral("[\\s|]+") +
                QRegularExpression::escape(QString::fromUtf8(s.faktor)) + QStringLiteral("(?![\\d.,])"));
            for (const t_Dokument& d : dokumente(HEIZUNGSANLAGE)) {
                SCOPED_TRACE(d.name.toStdString());
                QStringList zeilen;
                for (const t_Dokumentzeile& z : d.zeilen)
                    zeilen << z.text.simplified();
                const QString text = zeilen.join(u'\n');
                const auto zeilenMit = [&zeilen](const char* label) {
                    const QString l = QString::fromUtf8(label);
                    return std::count_if(zeilen.cbegin(), zeilen.cend(), [&l](const QString& z) {
                        return z == l || z.startsWith(l + u' ') || z.startsWith(l + u'|');
                    });
                };
                const bool vorlage = zeilenMit(s.gewaehlt) + zeilenMit(s.vorlage) > 0;
                const QString schluessel = QString::number(s.sprache) + d.name;
                if (!schweiz) {
                    if (vorlage)
                        mitVorlage.insert(schluessel);
                    EXPECT_FALSE(mitFaktor.match(text).hasMatch()) << text.toStdString();
                    continue;
                }
                EXPECT_FALSE(vorlage) << text.toStdString();
                EXPECT_FALSE(text.contains(QStringLiteral("DIN 4807"))) << text.toStdString();
                // The data list gives no reserve, but the factor stands with the required volume it sets.
                EXPECT_EQ(mitFaktor.match(text).hasMatch(),
                          mitVorlage.contains(schluessel) || d.name == QLatin1String("printout, data list"))
                    << text.toStdString();
                // The data list gives the chosen reserve only where it enters the required volume.
                EXPECT_EQ(zeilenMit(s.tatsaechlich), gefaess && mitVorlage.contains(schluessel) &&
                                                         d.name != QLatin1String("printout, data list"))
                    << text.toStdString();
            }
        }
    }
    // The printouts' data sheet and data list, the reports and the overview give the reserve in every
    // language; the Swiss plant is seen with a station and with a vessel.
    EXPECT_EQ(mitVorlage.size(), 3 * 6);
    EXPECT_EQ(gefaesse, (QList<bool>{true, false, true}));
}

// The short overview's window shows the mark in red and bold on its first page as it opens, and again after
// paging on and back; the other rows keep the text colour.
TEST_F(DokumentRundgang, TheShortOverviewShowsTheMarkInRedOnItsFirstPage) {
    ASSERT_TRUE(richteEin(unpassenderWaermeuebertrager()));
    TfrmMainKurzuebersicht dlg(nullptr, false, WAERMEUEBERTRAGER);
    dlg.ladeInhalt(nullptr);
    dlg.show();
    QCoreApplication::processEvents();
    TfrmMainRadGridTable* tabelle = dlg.getTable();
    const auto pruefe = [&](const char* wann) {
        SCOPED_TRACE(wann);
        int rot = 0;
        for (QObject* o : tabelle->getPnlElementlist()->children()) {
            auto* z = qobject_cast<TfrmMainKurzuebersichtElement*>(o);
            if (!z || !z->parentWidget() || !z->isVisible() || z->isElementAHeader())
                continue;
            const bool markiert = z->lblWert->text().contains(QStringLiteral("statt")) ||
                                  z->lblWert->text().contains(QStringLiteral("WT 10")) ||
                                  z->lblBezeichnung->text() == QStringLiteral("Anforderungen nicht erfüllt");
            for (const QLabel* l : {z->lblBezeichnung, z->lblWert}) {
                const QColor farbe = l->palette().color(QPalette::Active, QPalette::WindowText);
                EXPECT_EQ(farbe == QColor(Qt::red), markiert) << l->text().toStdString();
                if (markiert) {
                    EXPECT_TRUE(l->font().bold()) << l->text().toStdString();
                }
            }
            rot += markiert;
        }
        EXPECT_EQ(rot, 5);
    };
    pruefe("as it opens");
    ASSERT_TRUE(tabelle->getPnlElemVor()->isVisibleTo(tabelle));
    QTest::mouseClick(tabelle->getPnlElemVor(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(tabelle->getPnlElemZurueck(), Qt::LeftButton, {}, QPoint(5, 5));
    pruefe("after paging on and back");
}

} // namespace

namespace {

// The figure a document gives in the row of label: the first number after the label in its line or, where
// the document gives the value a cell of its own, in the two lines after it; nullopt without the row.
std::optional<double> zahlDerZeile(const QList<t_Dokumentzeile>& zeilen, const QString& label,
                                   const QLocale& locale) {
    static const QRegularExpression zahl(
        QStringLiteral("(?<![\\p{L}\\d.,/])-?\\d+(?:[.,\u00a0\u202f]\\d+)*(?![\\p{L}\\d])"));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // The label's cell: up to a column gap or a cell mark; a narrow report breaks a long label, and its
        // value stands beside the first part.
        static const QRegularExpression zellenende(QStringLiteral("\\s{2,}|\\|"));
        const QString z = zeilen.at(i).text.trimmed();
        const QString kopf = z.section(zellenende, 0, 0).trimmed();
        const bool ganz = kopf.startsWith(label) &&
                          (kopf.size() == label.size() || !kopf.at(label.size()).isLetterOrNumber());
        if (!ganz && !(kopf.size() >= 12 && label.startsWith(kopf)))
            continue;
        for (qsizetype k = i; k < qMin(i + 3, zeilen.size()); ++k) {
            const QString rest = k == i ? z.mid(kopf.size()) : zeilen.at(k).text;
            const QRegularExpressionMatch m = zahl.match(rest);
            bool ok = false;
            const double wert = m.hasMatch() ? locale.toDouble(m.captured(0), &ok) : 0.0;
            if (ok)
                return wert;
        }
    }
    return std::nullopt;
}

} // namespace

// Where a document gives the required nominal volume, it gives the figures that lead to it: a station's
// water and the usable share of its vessels, or a vessel solution's own volume, what the degasser in the
// vessel adds and the volume after Uhlmann, whichever is larger, and in Switzerland the surcharge factor;
// the plant's own volume follows from the expansion, the reserve (or the factor) and the pressures. The
// figures are read as printed, so each check allows for their rounding.
TEST_F(DokumentRundgang, TheRequiredVolumeFollowsFromTheFiguresTheDocumentsPrint) {
    const struct {
        t_Dokumentfall fall;
        // The rule that must have set the volume in this project: 'S' station, 'E' the degasser in the
        // vessel, 'U' the volume after Uhlmann, ' ' the plant's own volume; '-' for a part without one.
        char regel;
    } faelle[] = {
        {{"heating plant", HEIZUNGSANLAGE, nullptr}, 'E'},
        {{"Swiss heating plant", HEIZUNGSANLAGE, nullptr, SWITZERLAND}, 'S'},
        {{"Swiss heating plant with a vessel", HEIZUNGSANLAGE, heizungMitGefaess, SWITZERLAND}, 'E'},
        {{"Swiss heating plant of 500 kW with a vessel", HEIZUNGSANLAGE, heizungMitUebertragerUndGefaess,
          SWITZERLAND},
         'U'},
        {{"degassing", NUR_ENTGASUNG, nullptr}, '-'},
        {{"water heater", WASSERERWAERMER, nullptr}, ' '},
        {{"system circuit", SYSTEMKREIS, nullptr}, ' '},
        {{"chilled-water net", KALTWASSERNETZ, nullptr}, 'S'},
        {{"solar plant", SOLARANLAGE, nullptr}, ' '},
        {{"geothermal source", ERDWAERMEQUELLE, nullptr}, ' '},
    };
    const auto t = [this](int id) { return TQuiranBLL::getLocalizedString(id, QString(), tools); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall.name);
        ASSERT_TRUE(richteEin(f.fall));
        const auto* teil = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(f.fall.teil));
        const TAusdehnungAuslegung* a = f.fall.teil == HEIZUNGSANLAGE
                                            ? tools->getHeizungsanlage()->getHeizungAuslegung(-1)
                                        : teil ? teil->getErgebnisAuslegung(true)
                                               : nullptr;
        ASSERT_TRUE(a || f.regel == '-');
        for (const int sprache : {1, 2, 3}) {
            setzeSprache(sprache);
            SCOPED_TRACE(sprache);
            const QLocale locale = sprache == 2   ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                   : sprache == 3 ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                                                  : QLocale(QLocale::German, QLocale::Germany);
            int geprueft = 0;
            for (const t_Dokument& d : dokumente(f.fall.teil)) {
                const bool mitVolumen = d.name == QLatin1String("printout, data list") ||
                                        d.name == QLatin1String("short overview") ||
                                        d.name.startsWith(QLatin1String("text report"));
                if (!mitVolumen)
                    continue;
                SCOPED_TRACE(d.name.toStdString());
                const auto zahl = [&](int id) { return zahlDerZeile(d.zeilen, t(id), locale); };
                // The printout's usage section names the required volume by its symbol.
                const std::optional<double> soll =
                    zahl(d.name.startsWith(QLatin1String("printout")) ? 1000 : 10501);
                if (f.regel == '-') {
                    EXPECT_FALSE(soll);
                    continue;
                }
                ASSERT_TRUE(soll);
                ++geprueft;
                const std::optional<double> anlage = zahl(11700);
                const std::optional<double> entgaser = zahl(11702);
                const std::optional<double> uhlmann = zahl(11704);
                const std::optional<double> wasser = zahl(1012);
                const std::optional<double> anteil = zahl(11706);
                EXPECT_EQ(f.regel == 'S', wasser && anteil);
                if (wasser && anteil) {
                    EXPECT_NEAR(*soll, *wasser / (*anteil / 100.0), 0.5 + 0.5 / (*anteil / 100.0));
                    continue;
                }
                // Without a row of its own the volume is the plant's own, which nothing raised.
                EXPECT_EQ(f.regel == 'E' || f.regel == 'U', anlage.has_value());
                if (!anlage)
                    continue;
                const double mitEntgaser = *anlage + entgaser.value_or(0.0);
                EXPECT_NEAR(*soll, std::max(mitEntgaser, uhlmann.value_or(0.0)), 1.0);
                EXPECT_EQ(f.regel == 'E', entgaser && mitEntgaser > uhlmann.value_or(0.0));
                EXPECT_EQ(f.regel == 'U', uhlmann && *uhlmann > mitEntgaser);
                // The degasser's water at the vessel's pressures, and the volume after Uhlmann from the
                // plant's content and the mean expansion.
                const double p0 = a->getMindestbetrieb();
                const double pe = a->getAnlagenend();
                if (entgaser) {
                    const std::optional<double> wasser = zahl(11701);
                    ASSERT_TRUE(wasser);
                    EXPECT_NEAR(*entgaser, *wasser * (pe + 1.0) / (pe - p0), 0.5);
                }
                if (uhlmann) {
                    const std::optional<double> n = zahl(11703);
                    ASSERT_TRUE(n);
                    const double va = a->getBerechnungsvolumen();
                    EXPECT_NEAR(*uhlmann,
                                va * *n / 100.0 * (p0 + 1.25) * (pe + 1.0) / ((p0 + 1.0) * (pe - p0 - 0.25)),
                                0.5 + *uhlmann * 0.005 / *n);
                }
            }
            if (f.regel != '-') {
                EXPECT_EQ(geprueft, 5);
            }
        }
    }
}

namespace {

// The heating plant of the project at a flow of 105 °C: its minimum pressure follows the evaporation off the
// tenths' step of its field; at a return of 70 °C a vessel fits.
void heizungHeiss(TQuiranTools* tools, double ruecklauf) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_TRUE(m);
    m->getTemperaturen()->setVorlauf(105.0, false);
    m->getTemperaturen()->setRuecklauf(ruecklauf, false);
    heizungMitGefaess(tools);
    const double p0 = m->getDruecke()->getMindestbetrieb();
    ASSERT_GT(std::abs(p0 * 10.0 - std::round(p0 * 10.0)), 1e-6);
}

void heizungHeiss70MitGefaess(TQuiranTools* tools) {
    heizungHeiss(tools, 70.0);
}

// At a return of 95 °C no vessel or station of the template fits; the documents still derive the required
// volume, from a p0 off the tenths' step.
void heizungHeiss95(TQuiranTools* tools) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_TRUE(m);
    m->getTemperaturen()->setVorlauf(105.0, false);
    m->getTemperaturen()->setRuecklauf(95.0, false);
    m->berechneLoesung(true, false);
    const double p0 = m->getDruecke()->getMindestbetrieb();
    ASSERT_GT(std::abs(p0 * 10.0 - std::round(p0 * 10.0)), 1e-6);
}

// The chilled-water network of the project with the vessel solution in place of its station.
void kaltwasserMitGefaess(TQuiranTools* tools) {
    auto* teil = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(KALTWASSERNETZ));
    ASSERT_TRUE(teil);
    teil->berechneErgebnis(false);
    TAusdehnungAuslegung* a = teil->getErgebnisAuslegung(true);
    ASSERT_TRUE(a);
    a->setDSAusgewaehlt(false, true);
}

} // namespace

// A checking engineer follows the required volume down the lines the document prints, with the figures
// as printed and nothing else: the water the plant's vessel takes (expansion, reserve, a solar plant's
// steam), the pressures, the plant's own volume, what a vessel degasser adds and the sum that is set
// against the volume after Uhlmann, or the water a station's vessels take into their usable share. Every
// product lands on the printed figure within the rounding of its printed factors, every sum adds up
// exactly, and the result is the printed litre.
TEST_F(DokumentRundgang, TheRequiredVolumeIsWorkedOutFromThePrintedLinesAlone) {
    const struct {
        t_Dokumentfall fall;
        // 'S' station, 'E' the plant's own volume with the degasser decides against the volume after
        // Uhlmann, 'U' Uhlmann's decides, ' ' the plant's own volume alone, '-' no required volume.
        char regel;
    } faelle[] = {
        {{"heating plant", HEIZUNGSANLAGE, nullptr}, 'E'},
        {{"heating plant at 105/70 with a vessel", HEIZUNGSANLAGE, heizungHeiss70MitGefaess}, 'E'},
        {{"heating plant at 105/95", HEIZUNGSANLAGE, heizungHeiss95}, 'U'},
        {{"Swiss heating plant", HEIZUNGSANLAGE, nullptr, SWITZERLAND}, 'S'},
        {{"Swiss heating plant with a vessel degasser", HEIZUNGSANLAGE, heizungMitGefaess, SWITZERLAND}, 'E'},
        {{"Swiss heating plant of 500 kW with a vessel", HEIZUNGSANLAGE, heizungMitUebertragerUndGefaess,
          SWITZERLAND},
         'U'},
        {{"Austrian heating plant with a vessel", HEIZUNGSANLAGE, heizungMitGefaess, AUSTRIA}, 'E'},
        {{"water heater", WASSERERWAERMER, nullptr}, ' '},
        {{"system circuit", SYSTEMKREIS, nullptr}, ' '},
        {{"chilled-water station", KALTWASSERNETZ, nullptr}, 'S'},
        {{"chilled-water net with a vessel", KALTWASSERNETZ, kaltwasserMitGefaess}, 'E'},
        {{"solar plant", SOLARANLAGE, nullptr}, ' '},
        {{"geothermal source", ERDWAERMEQUELLE, nullptr}, ' '},
        {{"degassing", NUR_ENTGASUNG, nullptr}, '-'},
    };
    const auto t = [this](int id) { return TQuiranBLL::getLocalizedString(id, QString(), tools); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall.name);
        ASSERT_TRUE(richteEin(f.fall));
        for (const int sprache : {1, 2, 3}) {
            setzeSprache(sprache);
            SCOPED_TRACE(sprache);
            const QLocale locale = sprache == 2   ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                   : sprache == 3 ? QLocale(QLocale::Czech, QLocale::CzechRepublic)
                                                  : QLocale(QLocale::German, QLocale::Germany);
            int geprueft = 0;
            for (const t_Dokument& d : dokumente(f.fall.teil)) {
                const bool ausdruck = d.name == QLatin1String("printout, data list");
                if (!ausdruck && d.name != QLatin1String("short overview") &&
                    !d.name.startsWith(QLatin1String("text report")))
                    continue;
                SCOPED_TRACE(d.name.toStdString());
                // The printout's usage section names the required volume by its symbol.
                const QString sollLabel = t(ausdruck ? 1000 : 10501);
                if (f.regel == '-') {
                    EXPECT_FALSE(zahlDerZeile(d.zeilen, sollLabel, locale));
                    continue;
                }
                // The derivation starts at the last expansion volume above the required one: the data
                // above give their own figures in their own form.
                qsizetype beginn = -1;
                for (qsizetype i = 0; i < d.zeilen.size(); ++i) {
                    const QString z = d.zeilen.at(i).text.trimmed();
                    if (z.startsWith(sollLabel))
                        break;
                    if (z.startsWith(t(741)))
                        beginn = i;
                }
                ASSERT_GE(beginn, 0) << "no expansion volume above the required one";
                const QList<t_Dokumentzeile> block = d.zeilen.mid(beginn);
                const auto zahl = [&](int id) { return zahlDerZeile(block, t(id), locale); };
                const auto steht = [&](int id) {
                    return std::any_of(block.cbegin(), block.cend(),
                                       [&](const t_Dokumentzeile& z) { return z.text.contains(t(id)); });
                };
                const std::optional<double> soll = zahl(ausdruck ? 1000 : 10501);
                ASSERT_TRUE(soll);
                ++geprueft;
                // A Swiss plant's surcharge factor raises the expanding water; the document names it.
                if (f.fall.region == SWITZERLAND) {
                    EXPECT_TRUE(zahlDerZeile(d.zeilen, t(SWKI_ZUSCHLAGSFAKTOR.translationID), locale));
                }
                // The water in tenths: each share printed is off by 0.05 at most.
                int anteile = 0;
                double wasser = 0.0;
                for (const int id : {741, 870, 11740})
                    if (const std::optional<double> w = zahl(id)) {
                        wasser += *w;
                        ++anteile;
                    }
                if (f.fall.teil == SOLARANLAGE) {
                    // The reserve of a small collector circuit.
                    EXPECT_GE(zahl(870).value_or(0.0), 3.0);
                }
                const std::optional<double> vw = zahl(1012);
                const std::optional<double> anteil = zahl(11706);
                ASSERT_EQ(f.regel == 'S', vw && anteil);
                if (f.regel == 'S') {
                    EXPECT_NEAR(*vw, wasser, 1e-6);
                    EXPECT_LE(std::abs(*soll - *vw / (*anteil / 100.0)), 0.5 + 1e-6);
                    continue;
                }
                const std::optional<double> p0 = f.fall.teil == WASSERERWAERMER ? zahl(869) : zahl(651);
                const std::optional<double> pe = zahl(1359);
                const std::optional<double> psv = zahl(242);
                ASSERT_TRUE(p0);
                ASSERT_TRUE(f.fall.teil == WASSERERWAERMER ? psv : pe);
                const double faktor = f.fall.teil == WASSERERWAERMER
                                          ? (*psv + 0.5) * (*p0 + 1.2) / ((*psv - *p0 - 0.7) * (*p0 + 1.0))
                                          : (*pe + 1.0) / (*pe - *p0);
                const std::optional<double> anlageZeile = zahl(11700);
                const double anlage = anlageZeile.value_or(*soll);
                const double gerundet = anlageZeile ? 0.05 : 0.5;
                EXPECT_LE(std::abs(anlage - wasser * faktor), gerundet + 0.05 * anteile * faktor + 1e-6);
                const std::optional<double> entgaser = zahl(11702);
                const std::optional<double> uhlmann = zahl(11704);
                EXPECT_EQ(anlageZeile.has_value(), entgaser || uhlmann);
                double verglichen = anlage;
                if (entgaser) {
                    const std::optional<double> entgaserWasser = zahl(11701);
                    const std::optional<double> summe = zahl(11708);
                    ASSERT_TRUE(entgaserWasser && summe);
                    EXPECT_LE(std::abs(*entgaser - *entgaserWasser * (*pe + 1.0) / (*pe - *p0)), 0.05 + 1e-6);
                    EXPECT_NEAR(*summe, anlage + *entgaser, 1e-6);
                    verglichen = *summe;
                }
                // The sentence that the larger applies stands where the volume after Uhlmann decides.
                EXPECT_EQ(steht(11705), uhlmann && *uhlmann > verglichen);
                if (uhlmann) {
                    const std::optional<double> n = zahl(11703);
                    // The plant's whole content: the report's row, the printout's last content row (under
                    // the consumers' total).
                    std::optional<double> va = zahlDerZeile(d.zeilen, t(866), locale);
                    for (qsizetype i = 0; ausdruck && i < d.zeilen.size(); ++i)
                        if (d.zeilen.at(i).text.trimmed() == t(1704))
                            va = zahlDerZeile(d.zeilen.mid(i), t(1704), locale);
                    ASSERT_TRUE(n);
                    ASSERT_TRUE(va);
                    const double uhlmannFaktor =
                        (*p0 + 1.25) * (*pe + 1.0) / ((*p0 + 1.0) * (*pe - *p0 - 0.25));
                    EXPECT_LE(std::abs(*uhlmann - *va * *n / 100.0 * uhlmannFaktor),
                              0.05 + (0.5 * *n / 100.0 + *va * 0.0005 / 100.0) * uhlmannFaktor + 1e-6);
                }
                // The result is the larger volume to the litre.
                EXPECT_LE(std::abs(*soll - std::max(verglichen, uhlmann.value_or(0.0))), 0.5 + 1e-6);
                EXPECT_EQ(f.regel == 'E', entgaser && verglichen >= uhlmann.value_or(0.0));
                EXPECT_EQ(f.regel == 'U', uhlmann && *uhlmann > verglichen);
            }
            if (f.regel != '-') {
                EXPECT_EQ(geprueft, 5);
            }
        }
    }
}
