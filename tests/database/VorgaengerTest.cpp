/*
 * Follows the projects of a predecessor database from exported CSV text through rows to the
 * finished project list. A stub reader serves fixed CSV in place of the external export program,
 * so the loading can be tested without a real Access file. The last test hands readers to the
 * database access, which has to turn each failure into an empty list and a reason. It goes from
 * refused paths over a successful load to a throwing reader and ends with the real one.
 */
#include "DatenbankTestSupport.h"

#include "database/quiranVorgaenger.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Output of mdb-export as it comes for the two tables, with a quoted comma, a doubled quote and a
// line break inside a field.
const QByteArray PROJEKTE_CSV =
    "Projekt_ID,Projektnummer,Projektbezeichnung,Sachbearbeiter,Bemerkung,Datum,Adresse\n"
    "7,\"P-7\",\"Halle, Nord\",\"Meier\",\"Zeile 1\nZeile 2\",\"2003-05-17 00:00:00\",\"\"\n"
    "2,\"P-2\",\"Schule \"\"Am Berg\"\"\",\"\",\"\",\"2001-01-02 00:00:00\",\"Hauptstr. 1\"\n";
// Uses CR LF where the project table has plain LF, so both line ends are read. Project 9 does not
// exist, so its row must not turn up in any project.
const QByteArray EIGENSCHAFTEN_CSV = "Projekt_ID,Teil_ID,Eigenschaft,Wert\r\n"
                                     "2,1,\"Vorlauf\",\"70\"\r\n"
                                     "9,1,\"Waise\",\"x\"\r\n"
                                     "2,3,\"Ruecklauf\",\"50\"\r\n";

// Answers from the constants above and ignores the path. The counter rises before the possible
// throw, so failed calls count too.
class TCsvLeser : public TQuiran4Leser {
public:
    t_Quiran4Zeilen leseTabelle(const QString&, const QString& tabelle) override {
        ++aufrufe;
        if (fehler)
            throw TQuiran4Fehler(QStringLiteral("kaputt"));
        return leseMdbExportCsv(tabelle == QLatin1String("tbl_Projekt") ? PROJEKTE_CSV : EIGENSCHAFTEN_CSV);
    }
    int aufrufe = 0;
    bool fehler = false;
};

TEST(Vorgaengerdatenbank, CsvOfMdbExport) {
    // The rows keep the order of the file, project 7 before project 2; sorting comes later, when
    // projects are built.
    const t_Quiran4Zeilen z = leseMdbExportCsv(PROJEKTE_CSV);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].value("Projektbezeichnung"), "Halle, Nord");
    EXPECT_EQ(z[0].value("Bemerkung"), "Zeile 1\nZeile 2");
    EXPECT_EQ(z[1].value("Projektbezeichnung"), "Schule \"Am Berg\"");
    // Empty input and a header alone are valid and give no rows. A row with more fields than the
    // header, or a quote left open, throws.
    EXPECT_TRUE(leseMdbExportCsv("").isEmpty());
    EXPECT_TRUE(leseMdbExportCsv("a,b\n").isEmpty());
    EXPECT_THROW(leseMdbExportCsv("a,b\n1,2,3\n"), TQuiran4Fehler);
    EXPECT_THROW(leseMdbExportCsv("a,b\n\"1,2\n"), TQuiran4Fehler);
}

TEST(Vorgaengerdatenbank, RowsBecomeProjectsInAscendingIdWithTheirProperties) {
    const t_Arr_Quiran4_Projekte p =
        quiran4ProjekteAusZeilen(leseMdbExportCsv(PROJEKTE_CSV), leseMdbExportCsv(EIGENSCHAFTEN_CSV));
    // Two projects come out although the properties name a third id.
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Projektkopf.Projekt_ID, 2);
    EXPECT_EQ(p[0].Projektkopf.Projektnummer, "P-2");
    // The new number starts out as a copy of the old one.
    EXPECT_EQ(p[0].Projektkopf.ProjektnummerNeu, "P-2");
    EXPECT_EQ(p[0].Projektkopf.Adresse, "Hauptstr. 1");
    EXPECT_EQ(p[0].Projektkopf.Datum, "2001-01-02 00:00:00");
    EXPECT_FALSE(p[0].Projektkopf.NamenaenderungVorgenommen);
    EXPECT_FALSE(p[0].FehlerAufgetreten);
    ASSERT_EQ(p[0].Eigenschaften.size(), 2);
    EXPECT_EQ(p[0].Eigenschaften[0].Eigenschaft, "Vorlauf");
    EXPECT_EQ(p[0].Eigenschaften[1].Teil_ID, 3);
    EXPECT_EQ(p[0].Eigenschaften[1].Wert, "50");
    EXPECT_EQ(p[1].Projektkopf.Bezeichnung, "Halle, Nord");
    EXPECT_TRUE(p[1].Eigenschaften.isEmpty());
    // A row without the other columns is an error and is not filled up with empty values.
    EXPECT_THROW(quiran4ProjekteAusZeilen(leseMdbExportCsv("Projekt_ID\n1\n"), {}), TQuiran4Fehler);
}

// No file, a folder, a missing file and an unreadable one each give no projects and say why; only a
// database without projects gives none without a word.
TEST(Vorgaengerdatenbank, MissingOrUnreadableFilesGiveAnEmptyListAndTheirReason) {
    TProduktdatenbankUmgebung u;
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Projekt.mdb"));
    ASSERT_TRUE(schreibeDatei(datei, "kein Jet"));

    // Ownership passes to the database access. The raw pointer stays for reading the counter and
    // switching on the failure, and must not be used once another reader is set further down.
    auto* leser = new TCsvLeser;
    u.db().setQuiran4Leser(std::unique_ptr<TQuiran4Leser>(leser));
    QString fehler;
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.mdb"));
    const struct {
        QString pfad;
        QString grund;
    } ohneDatei[] = {
        {QString(), QStringLiteral("Es ist keine Projektdatenbank gewählt.")},
        {dir.path(), QStringLiteral("\"%1\" ist ein Ordner, keine Projektdatenbank.").arg(dir.path())},
        {fehlt, QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(fehlt)},
        {QStringLiteral("/dev/null"), QStringLiteral("Die Datei ist keine lesbare Access-Datenbank.")},
    };
    for (const auto& fall : ohneDatei) {
        EXPECT_TRUE(u.db().loadQuiran4Projekte(fall.pfad, fehler).isEmpty());
        EXPECT_EQ(fehler, fall.grund);
    }
    // The four paths were refused before the reader was asked, /dev/null included, which exists
    // but is no regular file.
    EXPECT_EQ(leser->aufrufe, 0);
    // The file holds no database, yet loading succeeds: judging the content is left to the reader.
    EXPECT_EQ(u.db().loadQuiran4Projekte(datei, fehler).size(), 2);
    leser->fehler = true;
    EXPECT_TRUE(u.db().loadQuiran4Projekte(datei, fehler).isEmpty());
    // The reader's exception does not leave the call; its text becomes the reason.
    EXPECT_EQ(fehler, "kaputt");

    // The real reader: without mdbtools, and on a file that is no Jet database.
    u.db().setQuiran4Leser(std::make_unique<TMdbExportLeser>(QStringLiteral("/nicht/da/mdb-export")));
    EXPECT_TRUE(u.db().loadQuiran4Projekte(datei, fehler).isEmpty());
    EXPECT_TRUE(fehler.contains(QLatin1String("mdbtools"))) << fehler.toStdString();
    // Fails with mdbtools installed or without, so the test asks just for some reason and not for
    // its wording.
    u.db().setQuiran4Leser(std::make_unique<TMdbExportLeser>());
    EXPECT_TRUE(u.db().loadQuiran4Projekte(datei, fehler).isEmpty());
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
