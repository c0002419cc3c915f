// Degassing only from end to end on the sample database: the template's part is sized with a priced
// unit, the output page offers its outputs, the PDF shows the part's section and the article, the GAEB
// file has positions, the offer store writes the part's record on SQLite, and saving and reopening the
// project keeps the choice.

#include "ModulAusgabeSupport.h"
#include "ModulTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "heating/AusdehnungAuslegung.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/wndQuiranMainAusgabe.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class NurEntgasungAusgabe : public ModulAusgabeTest {
protected:
    NurEntgasungAusgabe()
        : ModulAusgabeTest(NUR_ENTGASUNG, QStringLiteral("Entgasung-1"), QStringLiteral("Schule Nord"),
                           QStringLiteral("Wärme Nord GmbH")) {}
    void SetUp() override {
        ModulAusgabeTest::SetUp();
        m = tools->getNurEntgasung();
        ASSERT_TRUE(m);
    }

    TNurEntgasungBerechnung* m = nullptr;
};

TEST_F(NurEntgasungAusgabe, TheTemplatePartReachesEveryOutput) {
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_TRUE(m->getAuslegung());
    ASSERT_TRUE(m->isLoesungVorhanden());
    const t_Ausgabe_NurEntgasung r = m->berechneAusgabedaten(false);
    ASSERT_FALSE(r.ergebnisArtNr.isEmpty());

    // Every kind of the part but a drawing.
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    EXPECT_TRUE(s->cboAusgabe->isEnabled());
    EXPECT_TRUE(s->btnAusgeben->isEnabled());
    EXPECT_EQ(s->cboDXF, -1);
    EXPECT_GE(s->cboGaeb, 0);

    // The PDF shows the part's section and the unit's article number as text.
    TQuiranAusdruckDaten druck(tools);
    t_AusdruckOptionen o = optionen();
    druck.erstelleAusdruck(NUR_ENTGASUNG, m->druckFuerDS(), o);
    const QString pdf = dir.filePath(QStringLiteral("entgasung.pdf"));
    ASSERT_TRUE(druck.speicherePDF(pdf));
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Nur Entgasung")));
    EXPECT_TRUE(text.contains(QStringLiteral("Daten des zu entgasenden Systems")));
    EXPECT_TRUE(text.contains(r.ergebnisArtNr)) << r.ergebnisArtNr.toStdString();

    // The GAEB file of the page has positions, the unit's with its price (the file holds no article
    // numbers).
    const TGaebDatei gaeb = schreibeGaeb(s, dir.filePath(QStringLiteral("entgasung")),
                                         m->getAuslegung()->magUndrolisErgebnis().Preis);
    ASSERT_TRUE(gaeb.gelesen);
    EXPECT_GT(gaeb.positionen, 0);
    EXPECT_TRUE(gaeb.mitPreis) << gaeb.inhalt.toStdString();
}

TEST_F(NurEntgasungAusgabe, TheOfferStoreWritesThePartsRecordOnSqlite) {
    const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
    ASSERT_TRUE(zeilen.angelegt);
    TfrmMainAusgabe* s = ausgabeseite();
    ASSERT_FALSE(s->bbnPelm->isHidden());
    umgebung.dialoge->antworten({mrYes, mrNo});
    s->bbnPelm->click();
    ASSERT_FALSE(umgebung.dialoge->aufrufe.isEmpty());
    EXPECT_EQ(umgebung.dialoge->aufrufe.constLast().second, QStringLiteral("Erfolgreich eingetragen!"));

    const auto satz = zeilen(QStringLiteral("SELECT * FROM \"Quiran_NurEntgasung\""));
    ASSERT_EQ(satz.size(), 1);
    EXPECT_DOUBLE_EQ(satz[0]["Inhalt"].toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(satz[0]["Mindestbetriebsdruck"].toDouble(), 1.5);
    EXPECT_EQ(satz[0]["Druckhaltesystem"].toString(), QStringLiteral("Membranausdehnungsgefäß (MAG)"));
    EXPECT_FALSE(zeilen(QStringLiteral("SELECT * FROM \"AG_Angebotspositionen\"")).isEmpty());
    // The header carries the sizing's area of use (with prices).
    const auto kopf = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\""));
    ASSERT_EQ(kopf.size(), 1);
    EXPECT_EQ(kopf[0]["Berechnungsart"].toInt(), EINSATZBEREICH_NUR_ENTGASUNG + 128);
}

TEST_F(NurEntgasungAusgabe, SavingAndReopeningKeepTheChoice) {
    m->getEingabe()->setDruckhaltungGewaehlt(DRUCKHALTUNG_STATION);
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    const QString gewaehlt = waehle(*m->getAuslegung());
    const QString artNr = m->berechneAusgabedaten(false).ergebnisArtNr;
    bool erlaubnis = false;
    ASSERT_TRUE(tools->saveProject(erlaubnis, false).isItJustAMessage);
    tools->neuesProjekt();
    ASSERT_FALSE(tools->getNurEntgasung());
    ASSERT_TRUE(tools->ladeProjekt(QStringLiteral("Entgasung-1"), QString()));
    TNurEntgasungBerechnung* n = tools->getNurEntgasung();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->getDruckhaltungGewaehlt(), DRUCKHALTUNG_STATION);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    // The output page recalculates on entry and keeps the stored sizing.
    TfrmMainAusgabe* s = ausgabeseite();
    EXPECT_EQ(n->getAuslegung(), restauriert);
    EXPECT_EQ(wahl(*restauriert), gewaehlt);
    EXPECT_EQ(s->cboAusgabe->count(), 6);
    EXPECT_EQ(n->berechneAusgabedaten(false).ergebnisArtNr, artNr);
    EXPECT_FALSE(tools->hatUngesicherteAenderungen());
}

} // namespace
