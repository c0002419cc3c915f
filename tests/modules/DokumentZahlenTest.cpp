// The numbers of every part's documents: the printout in both layouts with its article list, the text
// report, the priced GAEB file and the short overview of a template part follow the program's language,
// whatever number format the desktop runs in; each part's GAEB file keeps the letters of its language.

#include "ModulAusgabeSupport.h"

#include "common/GaebPruefung.h"
#include "common/TestSupport.h"
#include "drawing/QuiranDXF.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"
#include "shell/wndQuiranProjektverwaltungProjekt.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The parts with documents.
const t_enumProgrammteil TEILE[] = {HEIZUNGSANLAGE, NUR_ENTGASUNG,     WASSERERWAERMER,
                                    SYSTEMKREIS,    KALTWASSERNETZ,    SOLARANLAGE,
                                    DRUCKERHOEHUNG, WAERMEUEBERTRAGER, ERDWAERMEQUELLE};

// The figures of a German or Czech text written with a decimal point: a number whose digits after a point are
// no group of three, where it stands as a cell of the printout or before a unit. Dates, the version,
// names such as "Jurnesk 1.1", material numbers such as "1.4401" and the positions of the article list
// are no figures.
QStringList punktZahlen(QString text) {
    static const QRegularExpression position(QStringLiteral(R"(<h>\s*<l>\s*<c v="\d+\.\d+"/>)"));
    static const QRegularExpression werkstoff(QStringLiteral(R"((?<![\d.])\d\.\d{4}(?![\d.]))"));
    static const QRegularExpression zelle(QStringLiteral(R"(v="(\d+\.(?:\d{1,2}|\d{4,}))(?![\d.]))"));
    static const QRegularExpression mitEinheit(QStringLiteral(
        R"((?<![\d.])(\d+\.(?:\d{1,2}|\d{4,}))(?![\d.]) ?(?:kg|bar|mm|kW|Liter|%|°C|m³/h|kPa|EUR))"));
    text.remove(position);
    text.remove(werkstoff);
    QStringList gefunden;
    for (const QRegularExpression* muster : {&zelle, &mitEinheit})
        for (auto it = muster->globalMatch(text); it.hasNext();)
            gefunden << it.next().captured(0);
    return gefunden;
}

class DokumentZahlen : public ModulTest {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        registriereAusgabe();
    }
    void TearDown() override {
        seite.reset();
        entferneSeitenFabriken();
        QLocale::setDefault(QLocale::c());
        ModulTest::TearDown();
    }

    // The part from the template, calculated as the navigation calculates it on the output page.
    void berechne(t_enumProgrammteil teil) {
        ASSERT_TRUE(ausVorlage(teil));
        if (teil == WAERMEUEBERTRAGER) {
            tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
            ASSERT_TRUE(bereiteWaermeuebertragerVor(tools));
        }
        ASSERT_TRUE(ausgabeseiteDes(teil, seite));
    }

    // Every document of the part as one text.
    QString dokumente(t_enumProgrammteil teil) {
        t_AusdruckOptionen o;
        o.langtext = o.dimensionstext = o.preise = true;
        o.nummer = QStringLiteral("4711");
        QString text;
        for (const bool datenblatt : {false, true}) {
            o.ausdruckAlt = datenblatt;
            TAusdruckXML ausdruck(tools, teil, false, o);
            ausdruck.openDatanorm();
            // The printout's time of writing moves on between two desktops; it is no figure of the plant.
            static const QRegularExpression zeitpunkt(QStringLiteral(R"(<timestamp v="[^"]*"/>)"));
            text += ausdruck.XML().remove(zeitpunkt) + u'\n';
        }
        text += TQuiranTextausgabe(tools, 72, 8, teil, o).text() + u'\n';
        if (TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil)) {
            TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
            const t_GaebInhalt inhalt = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), teil);
            EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
            text += inhalt.text;
        }
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht(tools, teil).getTabelle())
            text += QStringLiteral("%1 | %2 %3\n").arg(e.Bezeichnung, e.Wert, e.Einheit);
        return text;
    }

    std::unique_ptr<TQuiranStandardForm> seite;
};

// A document's numbers are those of its language on every desktop: a German or a Czech one holds no
// figure with a decimal point, and each is the same as on a desktop of its own language.
TEST_F(DokumentZahlen, EveryDocumentHasTheNumbersOfItsLanguageOnEveryDesktop) {
    const QLocale desktops[] = {QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const int sprache : {1, 3, 2}) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        const bool komma = sprachen->getSprache().sprachbezeichnung != QLatin1String("en");
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        for (const t_enumProgrammteil teil : TEILE) {
            SCOPED_TRACE(programmteilInfo(teil)->key.toStdString());
            QString erstes;
            for (const QLocale& desktop : desktops) {
                SCOPED_TRACE(desktop.name().toStdString());
                QLocale::setDefault(desktop);
                berechne(teil);
                const QString text = dokumente(teil);
                if (komma) {
                    EXPECT_EQ(punktZahlen(text), QStringList());
                }
                // The desktop's locale decides nothing.
                if (erstes.isEmpty()) {
                    erstes = text;
                } else {
                    EXPECT_EQ(text, erstes);
                }
            }
        }
    }
}

// The output page's date field shows the desktop's format; the documents carry the date in their
// language's, and a text that is no date as it stands.
TEST_F(DokumentZahlen, TheDateOfTheDocumentsIsWrittenInTheirLanguage) {
    const QLocale desktops[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c(),
                                QLocale(QLocale::German, QLocale::Germany)};
    const std::pair<int, const char*> sprachenUndDatum[] = {
        {1, "13.12.2026"}, {2, "13/12/2026"}, {3, "13.12.2026"}};
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const auto& [sprache, datum] : sprachenUndDatum) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(sprache));
        for (const QLocale& desktop : desktops) {
            SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString() + " on " +
                         desktop.name().toStdString());
            QLocale::setDefault(desktop);
            ASSERT_TRUE(ausVorlage(KALTWASSERNETZ));
            TfrmMainAusgabe* s = ausgabeseiteDes(KALTWASSERNETZ, seite);
            ASSERT_TRUE(s && s->frmProjekt);
            s->frmProjekt->edtDatum->setText(TQuiranProjekt::datumAnzeige(QDate(2026, 12, 13)));
            EXPECT_EQ(s->ermittleAusgabeOptionen().datum, QString::fromLatin1(datum));
            s->frmProjekt->edtDatum->setText(QStringLiteral("Mitte Dezember"));
            EXPECT_EQ(s->ermittleAusgabeOptionen().datum, QStringLiteral("Mitte Dezember"));
        }
    }
}

// Each part's tender file read back through the DOS code page of its language's systems is the text
// that was built, letter for letter (a superscript the page lacks as its digit): a Czech one in code page 852
// with its háčeks, a German or English one in code page 850 as before. The records keep their 80 columns.
TEST_F(DokumentZahlen, EveryPartsGaebFileReadsBackWithTheLettersOfItsLanguage) {
    const struct {
        int sprache;
        t_Codepage codepage;
        const char* buchstaben; // letters of the language, at least one of which the file holds
    } faelle[] = {
        {3, t_Codepage::MITTELEUROPAEISCH, "čďěňřšťůžČĎĚŇŘŠŤŮŽ"},
        {1, t_Codepage::WESTEUROPAEISCH, "äöüßÄÖÜ"},
        {2, t_Codepage::WESTEUROPAEISCH, ""},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    QTemporaryDir dir;
    t_AusdruckOptionen o;
    o.langtext = o.dimensionstext = o.kurztext = o.preise = true;
    o.nummer = QStringLiteral("4711");
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        SCOPED_TRACE(sprachen->getSprache().sprachbezeichnung.toStdString());
        const QString buchstaben = QString::fromUtf8(f.buchstaben);
        for (const t_enumProgrammteil teil : TEILE) {
            SCOPED_TRACE(programmteilInfo(teil)->key.toStdString());
            berechne(teil);
            TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil);
            ASSERT_TRUE(m);
            const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(true);
            TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
            const t_GaebInhalt inhalt = gaeb.erstelleInhalt(liste, teil);
            ASSERT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
            const QString datei = dir.filePath(QStringLiteral("lv.d82"));
            ASSERT_EQ(gaeb.saveToFile(datei, liste, teil), QString());
            const QByteArray bytes = liesDatei(datei);
            EXPECT_EQ(pruefeGaeb(bytes).fehler, QString());
            const QString gelesen = fromOem(bytes, f.codepage);
            // Code page 852 has no superscripts: "m³" is written "m3".
            QString erwartet = inhalt.text;
            if (f.codepage == t_Codepage::MITTELEUROPAEISCH)
                erwartet.replace(QChar(0x00B3), QLatin1Char('3')).replace(QChar(0x00B2), QLatin1Char('2'));
            EXPECT_EQ(gelesen, erwartet);
            if (!buchstaben.isEmpty()) {
                EXPECT_TRUE(std::any_of(buchstaben.cbegin(), buchstaben.cend(),
                                        [&](QChar c) { return gelesen.contains(c); }));
            }
        }
    }
}

// The heating plant's DXF drawing declares the Windows code page of its language and writes its texts in
// it: the Czech legend with its háčeks in Windows-1250, the German one in Windows-1252.
TEST_F(DokumentZahlen, TheDrawingIsWrittenInTheCodePageOfItsLanguage) {
    const struct {
        int sprache;
        t_Codepage codepage;
        const char* kennung;
        const char* legende;
    } faelle[] = {
        {3, t_Codepage::MITTELEUROPAEISCH, "ANSI_1250", "Identifikační písmena měření a regulace"},
        {1, t_Codepage::WESTEUROPAEISCH, "ANSI_1252", "Kennbuchstaben der EMSR-Technik"},
    };
    TQuiranSpracheinstellungen* sprachen = tools->getSpracheinstellungen();
    for (const auto& f : faelle) {
        sprachen->aendereRegionUndSprache(sprachen->getRegion(), quiranSprachen().at(f.sprache));
        SCOPED_TRACE(f.kennung);
        TQuiranDXF dxf(tools);
        dxf.dxfInfo.Legende = true;
        dxf.dxfInfo.Waermeerzeuger = {t_QuiranDXFErzeuger{}};
        dxf.dxfInfo.Waermeerzeuger[0].Stahlkessel = true;
        const QByteArray datei = dxf.dxfInhalt();
        EXPECT_TRUE(datei.contains(QByteArray("$DWGCODEPAGE\r\n  3\r\n") + f.kennung + "\r\n"));
        const QByteArray legende = toAnsi(QString::fromUtf8(f.legende), f.codepage);
        EXPECT_FALSE(legende.contains('?'));
        EXPECT_TRUE(datei.contains("\r\n  1\r\n" + legende + "\r\n")) << f.legende;
        EXPECT_EQ(fromAnsi(datei, f.codepage).count(u'?'), 0);
    }
}

// Every part's printout explains the other-make mark under its article list exactly when the list shows
// a marked article.
TEST_F(DokumentZahlen, TheOtherMakeNoteStandsUnderAPartsArticlesExactlyWhenOneIsMarked) {
    t_AusdruckOptionen o;
    o.kurztext = o.preise = true;
    o.nurQuiranArtikel = false;
    for (const t_enumProgrammteil teil : TEILE) {
        SCOPED_TRACE(programmteilInfo(teil)->key.toStdString());
        berechne(teil);
        TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil);
        ASSERT_TRUE(m);
        bool markiert = false;
        for (const t_InnerArrQuiranInputDatanorm& gruppe : m->aktuelleArtikelliste(false))
            for (const t_QuiranInputDatanormArtikel& a : gruppe.DatanormBereich)
                markiert = markiert || a.Fremdfabrikat;
        TAusdruckXML ausdruck(tools, teil, false, o);
        ausdruck.openDatanorm();
        EXPECT_EQ(!ausdruck.Content().datanorm.last.isEmpty(), markiert);
    }
}

// The check itself finds what a desktop's number format brings into a German document, and passes the
// German forms and what only looks like a figure.
TEST(PunktZahlen, FindFiguresWithADecimalPointOnly) {
    const struct {
        const char* text;
        QStringList gefunden;
    } faelle[] = {
        {"Gewicht:    77.3 kg", {"77.3 kg"}},
        {"Ansprechdruck: 6.000000000 bar", {"6.000000000 bar"}},
        {"Lot 99.9% Cu", {"99.9%"}},
        {"<c v=\"0.6\"/><c v=\"%\"/>", {"v=\"0.6"}},
        {"Gewicht:    77,3 kg 1.000 Liter 1.234.567,00 EUR <c v=\"1.000\"/>", {}},
        {"Datum: 12.12.2026 Version 1.0.0 Jurnesk 1.1 <c v=\"1.4401\"/> <h>\n <l>\n  <c v=\"1.2\"/>", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(punktZahlen(QString::fromUtf8(f.text)), f.gefunden) << f.text;
}

} // namespace
