// The water heater from end to end on the sample database: the template's part is sized with a priced
// vessel and its safety valve, the output page offers its outputs, the PDF and the text report show the
// part's section, the GAEB file prices the vessel, the offer store writes the part's record, and saving and
// reopening the project keeps the chosen vessel and the predecessor's result.

#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/QuiranTextausgabe.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class WassererwaermerAusgabe : public TeilAusgabeTest<TWassererwaermerBerechnung> {
protected:
    WassererwaermerAusgabe()
        : TeilAusgabeTest(WASSERERWAERMER, QStringLiteral("Speicher-1"), QStringLiteral("Hallenbad Süd"),
                          QStringLiteral("Wärme Nord GmbH")) {}
};

TEST_F(WassererwaermerAusgabe, TheTemplatePartReachesEveryOutput) {
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(m->getAuslegung());
    ASSERT_TRUE(m->getAuslegung()->isErgebnisVorhanden());
    EXPECT_GT(m->getAuslegung()->magErgebnisRecord().Preis, 0.0);
    const t_Ausgabe_Wassererwaermer r = m->berechneAusgabedaten(false);
    ASSERT_FALSE(r.ergebnisArtNr.isEmpty());

    // Every kind of the part but a drawing.
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    EXPECT_TRUE(s->btnAusgeben->isEnabled());
    EXPECT_EQ(s->cboDXF, -1);
    ASSERT_GE(s->cboGaeb, 0);

    // The text report carries the part's data and the vessel.
    const TQuiranTextausgabe bericht(tools, 72, 8, WASSERERWAERMER, optionen());
    const QString zeilen = bericht.getLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Daten des Wassererwärmers"))) << zeilen.toStdString();
    EXPECT_TRUE(zeilen.contains(r.ergebnisArtNr)) << zeilen.toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("SVW34"))) << zeilen.toStdString();

    // The PDF shows the part's section and the vessel's article number as text.
    QString text;
    ASSERT_NO_FATAL_FAILURE(druckeInPdf(tools, WASSERERWAERMER, m->druckFuerDS(), optionen(),
                                        dir.filePath(QStringLiteral("speicher.pdf")), text));
    EXPECT_TRUE(text.contains(QStringLiteral("Wassererwärmer")));
    EXPECT_TRUE(text.contains(QStringLiteral("Daten des Wassererwärmers")));
    EXPECT_TRUE(text.contains(r.ergebnisArtNr)) << r.ergebnisArtNr.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SVW34")));

    // The GAEB file of the page has positions, the vessel's with its price.
    const TGaebDatei gaeb = schreibeGaeb(s, dir.filePath(QStringLiteral("speicher")),
                                         m->getAuslegung()->magErgebnisRecord().Preis);
    ASSERT_TRUE(gaeb.gelesen);
    // The safety valve is another maker's product, which the GAEB file of the maker's articles leaves out.
    EXPECT_EQ(gaeb.positionen, 1);
    EXPECT_TRUE(gaeb.mitPreis) << gaeb.inhalt.toStdString();
}

TEST_F(WassererwaermerAusgabe, TheOfferStoreWritesThePartsRecordOnSqlite) {
    QVariantMap satz;
    speichereInsAngebot(QStringLiteral("Quiran_Wassererwaermer"), EINSATZBEREICH_WASSERERWAERMER, satz);
}

TEST_F(WassererwaermerAusgabe, SavingAndReopeningKeepTheChosenVesselAndThePredecessorsResult) {
    // A converted project's part: its values and the predecessor's vessel.
    const QString gespeichert =
        TVizuruz::contentOfXmlTag(XmlBereich::wassererwaermer, m->createXML(), false)
            .replace(QRegularExpression(QStringLiteral("<quiran4Ergebnis>.*</quiran4Ergebnis>")),
                     quiran4ErgebnisXml("N 25", 25));
    ASSERT_TRUE(gespeichert.contains(QStringLiteral("<typ>N 25</typ>")));
    tools->inputWassererwaermer = std::make_unique<TWassererwaermerBerechnung>(tools, false, gespeichert);
    m = tools->getWassererwaermer();
    m->getDruecke()->setRuhedruck(5.0);
    m->berechneLoesung(true);
    TBehaelterWahl wahl;
    ASSERT_NO_FATAL_FAILURE(waehleLetztenBehaelter(wahl));

    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu());
    TWassererwaermerBerechnung* n = tools->getWassererwaermer();
    EXPECT_DOUBLE_EQ(n->getDruecke()->getRuhedruck(), 5.0);
    EXPECT_DOUBLE_EQ(n->getDruecke()->getAnsprechdruck(), 8.0);
    pruefeQuiran4Ergebnis(n->getQuiran4Ergebnis(), "N 25", 25);
    pruefeGeladeneWahl(n, wahl);
}

} // namespace
