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

class NurEntgasungAusgabe : public TeilAusgabeTest<TNurEntgasungBerechnung> {
protected:
    NurEntgasungAusgabe()
        : TeilAusgabeTest(NUR_ENTGASUNG, QStringLiteral("Entgasung-1"), QStringLiteral("Schule Nord"),
                          QStringLiteral("Wärme Nord GmbH")) {}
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
    QString text;
    ASSERT_NO_FATAL_FAILURE(druckeInPdf(tools, NUR_ENTGASUNG, m->druckFuerDS(), optionen(),
                                        dir.filePath(QStringLiteral("entgasung.pdf")), text));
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
    QVariantMap satz;
    ASSERT_NO_FATAL_FAILURE(
        speichereInsAngebot(QStringLiteral("Quiran_NurEntgasung"), EINSATZBEREICH_NUR_ENTGASUNG, satz));
    EXPECT_DOUBLE_EQ(satz["Inhalt"].toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(satz["Mindestbetriebsdruck"].toDouble(), 1.5);
    EXPECT_EQ(satz["Druckhaltesystem"].toString(), QStringLiteral("Membranausdehnungsgefäß (MAG)"));
}

TEST_F(NurEntgasungAusgabe, SavingAndReopeningKeepTheChoice) {
    m->getEingabe()->setDruckhaltungGewaehlt(DRUCKHALTUNG_STATION);
    m->berechneLoesung();
    ASSERT_TRUE(m->getAuslegung());
    const QString gewaehlt = waehle(*m->getAuslegung());
    const QString artNr = m->berechneAusgabedaten(false).ergebnisArtNr;
    ASSERT_NO_FATAL_FAILURE(speichereUndLadeNeu());
    TNurEntgasungBerechnung* n = tools->getNurEntgasung();
    EXPECT_EQ(n->getDruckhaltungGewaehlt(), DRUCKHALTUNG_STATION);
    TAusdehnungAuslegung* restauriert = n->getAuslegung();
    ASSERT_TRUE(restauriert);
    pruefeGeladeneAuslegung(
        n, restauriert, [&](TAusdehnungAuslegung& a) { EXPECT_EQ(wahl(a), gewaehlt); }, artNr);
}

} // namespace
