#pragma once

// What the end-to-end tests of the plant modules share: the part's output page as the navigation computes
// it on entry, the text of a written PDF, the offer database, and a fixture of a template part on its way
// to the outputs.

#include "ModulTestSupport.h"

#include "common/PelmTestSupport.h"
#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAuslegung.h"
#include "output/QuiranAusgabeDialoge.h"
#include "output/wndQuiranMainAusgabe.h"
#include "shell/QuiranSeitenRegister.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The text of a PDF by poppler's pdftotext, which script/setup installs: a failure of the test where
// it is missing or fails, so that no check of a document's text passes unread.
inline QString pdfText(const QString& datei) {
    const QString pfad = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pfad.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (poppler-utils, installed by script/setup)";
        return QString();
    }
    QProcess p;
    p.start(pfad, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << datei.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The part's output page (its last step) held by seite, computed as the navigation computes it on entry.
inline TfrmMainAusgabe* ausgabeseiteDes(t_enumProgrammteil teil,
                                        std::unique_ptr<TQuiranStandardForm>& seite) {
    const TProgrammteilInfo* info = programmteilInfo(teil);
    seite.reset(erzeugeSeite(teil, int(info->seiten.size()) - 1, nullptr));
    auto* s = qobject_cast<TfrmMainAusgabe*>(seite.get());
    EXPECT_TRUE(s);
    if (s) {
        s->resize(466, 560);
        s->aktualisiere();
        s->berechneErgebnis();
    }
    return s;
}

// Reads and writes the offer database the offer store of the program writes into.
struct TPelmAbfrage {
    TQuiranDatabaseAccess* db = nullptr;
    // Whether the offer the store is to find was put into the database.
    bool angelegt = false;
    QList<QVariantMap> operator()(const QString& sql, const QVariantList& werte = {}) const {
        return pelmZeilen(db->pelm().verbindung(), sql, werte);
    }
};

// Turns the offer store on and puts the offer numbered angebotsNr into its database, as the user's
// offer department would have it before the part is stored into it.
inline TPelmAbfrage mitAngebot(TQuiranTools* tools, const QString& angebotsNr) {
    tools->pelmVersion = true;
    TPelmAbfrage zeilen{tools->getDBAccess()};
    zeilen.angelegt = zeilen(QStringLiteral("INSERT INTO \"AG_Angebote\" (\"ANG_AngebotsNr\") VALUES (?) "
                                            "RETURNING \"Angebots_ID\""),
                             {angebotsNr})
                          .size() == 1;
    return zeilen;
}

// The offer number the offer store asks for, answered with nummer until the text dialog is reset.
inline void beantworteAngebotsnummer(const QString& nummer) {
    setTextDialog([nummer](QWidget*, const QString&, const QString&, QString& text) {
        text = nummer;
        return true;
    });
}

// Stores the part into the offer through the page's button, answering the store's two questions yes and
// no: the store says it succeeded.
inline void trageInsAngebotEin(TfrmMainAusgabe* s, TScriptedDialogService* dialoge) {
    dialoge->antworten({mrYes, mrNo});
    s->bbnPelm->click();
    ASSERT_FALSE(dialoge->aufrufe.isEmpty());
    EXPECT_EQ(dialoge->aufrufe.constLast().second, QStringLiteral("Erfolgreich eingetragen!"));
}

// The offer's one header row carries the sizing's area of use, with prices (+128).
inline void pruefeKopfdaten(const TPelmAbfrage& zeilen, int einsatzbereich) {
    const auto kopf = zeilen(QStringLiteral("SELECT * FROM \"Quiran_Kopfdaten\""));
    ASSERT_EQ(kopf.size(), 1);
    EXPECT_EQ(kopf[0]["Berechnungsart"].toInt(), einsatzbereich + 128) << "the area code with prices";
}

// Long texts, dimensions and prices, for the project numbered nummer.
inline t_AusdruckOptionen ausdruckOptionen(const QString& nummer) {
    t_AusdruckOptionen o;
    o.langtext = true;
    o.dimensionstext = true;
    o.preise = true;
    o.nummer = nummer;
    return o;
}

// Prints the part into the PDF file pfad and reads its text back; a fatal failure where the text
// cannot be read or is empty.
inline void druckeInPdf(TQuiranTools* tools, t_enumProgrammteil teil, bool fuerDS, t_AusdruckOptionen o,
                        const QString& pfad, QString& text) {
    TQuiranAusdruckDaten druck(tools);
    druck.erstelleAusdruck(teil, fuerDS, o);
    ASSERT_TRUE(druck.speicherePDF(pfad));
    text = pdfText(pfad);
    ASSERT_FALSE(text.trimmed().isEmpty()) << "no text in " << pfad.toStdString();
}

// Lets go of the output page and of what the output tests installed: the dialogs and the pages.
inline void raeumeAusgabeAuf(std::unique_ptr<TQuiranStandardForm>& seite) {
    seite.reset();
    setTextDialog({});
    setDateiFilterDialog({});
    entferneSeitenFabriken();
}

// The GAEB file the output page writes as <pfad>.d82: its text, its positions (rows 21) and whether one of
// its unit-price rows (22) carries preis, in euros; not gelesen when the page wrote no file.
struct TGaebDatei {
    bool gelesen = false;
    QByteArray inhalt;
    int positionen = 0;
    bool mitPreis = false;
};
inline TGaebDatei schreibeGaeb(TfrmMainAusgabe* s, const QString& pfad, double preis = -1.0) {
    setDateiFilterDialog([pfad](QWidget*, const QString&, const QString&, const QStringList&, int v) {
        return t_Dateiwahl{pfad, v};
    });
    s->cboAusgabe->setCurrentIndex(s->cboGaeb);
    s->btnAusgeben->click();
    TGaebDatei d;
    QFile gaeb(pfad + QStringLiteral(".d82"));
    if (!gaeb.open(QIODevice::ReadOnly))
        return d;
    d.gelesen = true;
    d.inhalt = gaeb.readAll();
    const QByteArray betrag = QByteArray::number(qRound64(preis * 100)).rightJustified(10, '0');
    for (const QByteArray& zeile : d.inhalt.split('\n')) {
        d.positionen += zeile.startsWith("21") ? 1 : 0;
        d.mitPreis = d.mitPreis || (preis >= 0.0 && zeile.startsWith("22") && zeile.contains(betrag));
    }
    return d;
}

// The part of the new-project template in a numbered and named project, with the output pages registered
// and the offer number "4711" answered when the offer store asks for it.
class ModulAusgabeTest : public ModulTest {
protected:
    // firmenkopf empty keeps the standard company header.
    ModulAusgabeTest(t_enumProgrammteil teil, QString nummer, QString bezeichnung, QString firmenkopf = {})
        : teil(teil), nummer(std::move(nummer)), bezeichnung(std::move(bezeichnung)),
          firmenkopf(std::move(firmenkopf)) {}

    void SetUp() override {
        ModulTest::SetUp();
        if (!firmenkopf.isEmpty())
            tools->getSpracheinstellungen()->setStandardFirmenkopf(firmenkopf);
        registriereAusgabe();
        ausVorlage(teil);
        TQuiranProjekt* p = tools->getProjektverwaltung();
        p->setProjektnummer(nummer);
        p->setBezeichnung(bezeichnung);
        beantworteAngebotsnummer(QStringLiteral("4711"));
    }
    void TearDown() override {
        raeumeAusgabeAuf(seite);
        ModulTest::TearDown();
    }
    // The output page, computed as the navigation computes it on entry.
    TfrmMainAusgabe* ausgabeseite() { return ausgabeseiteDes(teil, seite); }
    // Long texts, dimensions and prices, for the project's number.
    t_AusdruckOptionen optionen() const { return ausdruckOptionen(nummer); }
    // Saves the project, opens a new one without the part and loads the project back.
    void speichereUndLadeNeu() { HeizungTest::speichereUndLadeNeu(nummer, teil); }
    // Puts offer "4711" into the offer database and stores the part into it through the output page's
    // button, which shows: the offer gets positions and its header row the part's area of use, and satz
    // is the one row the part wrote into its table.
    void speichereInsAngebot(const QString& tabelle, int einsatzbereich, QVariantMap& satz) {
        const TPelmAbfrage zeilen = mitAngebot(tools, QStringLiteral("4711"));
        ASSERT_TRUE(zeilen.angelegt);
        TfrmMainAusgabe* s = ausgabeseite();
        ASSERT_FALSE(s->bbnPelm->isHidden());
        ASSERT_NO_FATAL_FAILURE(trageInsAngebotEin(s, umgebung.dialoge));

        const auto saetze = zeilen(QStringLiteral("SELECT * FROM \"%1\"").arg(tabelle));
        ASSERT_EQ(saetze.size(), 1);
        satz = saetze[0];
        EXPECT_FALSE(zeilen(QStringLiteral("SELECT * FROM \"AG_Angebotspositionen\"")).isEmpty());
        pruefeKopfdaten(zeilen, einsatzbereich);
    }
    // The output page recalculates on entry and keeps the loaded part n's stored sizing, with the choice
    // pruefeWahl checks, and the result's article artNr; the project stays saved.
    template <class M>
    void pruefeGeladeneAuslegung(M* n, TAusdehnungAuslegung* restauriert,
                                 const std::function<void(TAusdehnungAuslegung&)>& pruefeWahl,
                                 const QString& artNr) {
        TfrmMainAusgabe* s = ausgabeseite();
        EXPECT_EQ(n->getAuslegung(), restauriert);
        pruefeWahl(*restauriert);
        EXPECT_EQ(s->cboAusgabe->count(), 6);
        EXPECT_EQ(n->berechneAusgabedaten(false).ergebnisArtNr, artNr);
        EXPECT_FALSE(tools->hatUngesicherteAenderungen());
    }

    const t_enumProgrammteil teil;
    const QString nummer;
    const QString bezeichnung;
    const QString firmenkopf;
    std::unique_ptr<TQuiranStandardForm> seite;
    QTemporaryDir dir;
};

// The output test of one part, whose manager M the test reaches as m.
template <class M> class TeilAusgabeTest : public ModulAusgabeTest {
protected:
    using ModulAusgabeTest::ModulAusgabeTest;
    void SetUp() override {
        ModulAusgabeTest::SetUp();
        m = dynamic_cast<M*>(tools->getProgrammteil(teil));
        ASSERT_TRUE(m);
    }
    // The last vessel of the sizing chosen, and the result's article with that choice.
    struct TBehaelterWahl {
        int gewaehlt = -1;
        QString artNr;
    };
    void waehleLetztenBehaelter(TBehaelterWahl& wahl) {
        TAusdehnungAuslegung* a = m->getAuslegung();
        ASSERT_TRUE(a);
        ASSERT_GT(a->magArrayErgebnis().size(), 1);
        wahl.gewaehlt = waehleLetztes(*a);
        wahl.artNr = m->berechneAusgabedaten(false).ergebnisArtNr;
    }
    // The reloaded part n keeps its stored sizing with that choice (see pruefeGeladeneAuslegung).
    void pruefeGeladeneWahl(M* n, const TBehaelterWahl& wahl) {
        TAusdehnungAuslegung* restauriert = n->getAuslegung();
        ASSERT_TRUE(restauriert);
        pruefeGeladeneAuslegung(
            n, restauriert, [&](TAusdehnungAuslegung& a) { EXPECT_EQ(a.getMagWahl(), wahl.gewaehlt); },
            wahl.artNr);
    }

    M* m = nullptr;
};
