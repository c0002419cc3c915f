#include "common/DatenbankRahmen.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Text lookups with a literal id: getLocalizedString(123, ...), getLocalizedText(123, ...), and an id
// of three or more digits followed by its default text ({123, "..."} records, helpers that pass an id
// with its default on).
QSet<int> textIdsIn(const QString& quelltext) {
    static const QRegularExpression aufruf(
        QStringLiteral("\\bgetLocalized(?:String|Text)\\(\\s*(\\d+)\\s*,"));
    static const QRegularExpression mitVorgabe(
        QStringLiteral("[({,]\\s*(\\d{3,})\\s*,\\s*(?:QStringLiteral\\(\\s*|QLatin1String\\(\\s*|u)?\""));
    QSet<int> ids;
    for (const auto* muster : {&aufruf, &mitVorgabe}) {
        auto it = muster->globalMatch(quelltext);
        while (it.hasNext())
            ids.insert(it.next().captured(1).toInt());
    }
    return ids;
}

// Where in the sources each id is used, for the failure message.
QMap<int, QString> textIdsDerQuellen() {
    QMap<int, QString> res;
    const QString wurzel = QStringLiteral(QUIRAN_QUELLORDNER);
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = pfad.mid(wurzel.size() + 1);
        // Tests make up their own ids; build trees hold copies.
        if (relativ.startsWith(QLatin1String("tests/")) || relativ.startsWith(QLatin1String("build")) ||
            relativ.startsWith(QLatin1Char('.')))
            continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const int id : textIdsIn(QString::fromUtf8(f.readAll())))
            if (!res.contains(id))
                res.insert(id, relativ);
    }
    return res;
}

TEST(Texttabelle, ScannerFindsTheFormsOfTextLookups) {
    const std::pair<const char*, QSet<int>> faelle[] = {
        {"getLocalizedString(396, QStringLiteral(\"Ein Fehler\"))", {396}},
        {"getLocalizedText( 2127 , QStringLiteral(\"Ja\"))", {2127}},
        {"getLocalizedString(12, x)", {12}},
        {"{3247, \"International\"}, {-1, \"\", \"D\", 999, {3248, \"IDs\"}, 1}", {3247, 3248}},
        {"grenzText(tools, 699, QStringLiteral(\"Der Wert\"), x)", {699}},
        {"{7, \"de\", \"D\", 0}, QString::number(1234), f(100, x)", {}},
    };
    for (const auto& [text, ids] : faelle)
        EXPECT_EQ(textIdsIn(QString::fromUtf8(text)), ids) << text;
}

// Every text id the program uses has its German source text, its English and its Czech text in the
// shipped product database.
TEST(Texttabelle, EveryTextIdOfTheSourcesHasAGermanEnglishAndCzechRow) {
    const QMap<int, QString> benutzt = textIdsDerQuellen();
    ASSERT_GE(benutzt.size(), 10) << "the scan found almost no text lookups";

    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = umgebung.starteDienste();
    tools->appPath = QStringLiteral(QUIRAN_DATEN_AUSGABE) + QLatin1Char('/');
    TQuiranDatabaseAccess db(tools);
    fuerJedeSprache(db, [&](const char* name, const QSet<int>& vorhanden) {
        for (auto it = benutzt.cbegin(); it != benutzt.cend(); ++it)
            EXPECT_TRUE(vorhanden.contains(it.key()))
                << "text id " << it.key() << " (used in " << it.value().toStdString() << ") has no " << name
                << " row in data/productdb/ARTIKEL_NEU/tabellen";
    });
    EXPECT_TRUE(umgebung.dialoge->aufrufe.isEmpty());
}

// Every article of the sample catalogue has its German, Swiss, English and Czech texts; each language
// writes decimals with its own separator and the gauge pressure in its own spelling, in the article
// texts and in the program's texts alike.
TEST(Artikeltexte, EveryArticleHasItsTextsInEveryLanguageWithTheLanguagesNumbersAndUnits) {
    const QString verbindung = QStringLiteral("artikeltexte");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(QStringLiteral(QUIRAN_DATEN_AUSGABE) + QStringLiteral("/data/ARTIKEL_NEU.sqlite"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open());
        // Decimals before a unit; a model name such as "Jurnesk 1.1" has none behind it.
        const QRegularExpression punkt(QStringLiteral("\\d\\.\\d+\\s*(bar|kW|°C|mm|kg|l\\b|Liter|litr)"));
        const QRegularExpression komma(QStringLiteral("\\d,\\d+\\s*(bar|kW|°C|mm|kg|l\\b|litres)"));
        const QMap<QString, QStringList> fremdeEinheiten = {
            {QStringLiteral("D"), {"bar(g)", "bar(p)"}},
            {QStringLiteral("CH"), {"bar(g)", "bar(p)"}},
            {QStringLiteral("EN"), {"bar(ü)", "bar(p)"}},
            {QStringLiteral("CZ"), {"bar(ü)", "bar(g)"}},
        };
        const auto pruefe = [&](const QString& sprache, const QString& text, const QString& wo) {
            const QRegularExpression& falsch = sprache == QLatin1String("EN") ? komma : punkt;
            EXPECT_FALSE(falsch.match(text).hasMatch()) << wo.toStdString() << ": " << text.toStdString();
            for (const QString& einheit : fremdeEinheiten.value(sprache))
                EXPECT_FALSE(text.contains(einheit)) << wo.toStdString() << ": " << text.toStdString();
        };

        QMap<QString, QSet<QString>> sprachen;
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "SELECT Artikel_Nr, Sprache, Kurztext, Langtext, Dimensionstext FROM tbl_Artikeltexte")));
        while (q.next()) {
            const QString nr = q.value(0).toString();
            const QString sprache = q.value(1).toString();
            sprachen[nr].insert(sprache);
            const QString text = q.value(2).toString() + QLatin1Char('\n') + q.value(3).toString() +
                                 QLatin1Char('\n') + q.value(4).toString();
            EXPECT_FALSE(q.value(2).toString().trimmed().isEmpty())
                << nr.toStdString() << " " << sprache.toStdString();
            pruefe(sprache, text, nr + QLatin1Char('/') + sprache);
        }
        ASSERT_GT(sprachen.size(), 400);
        for (auto it = sprachen.cbegin(); it != sprachen.cend(); ++it)
            for (const char* sprache : {"D", "CH", "EN", "CZ"})
                EXPECT_TRUE(it.value().contains(QLatin1String(sprache)))
                    << it.key().toStdString() << " has no " << sprache << " text";

        ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID, Originaltext FROM dbo_tbl_Uebersetzungen_Original")));
        while (q.next())
            pruefe(QStringLiteral("D"), q.value(1).toString(),
                   QStringLiteral("text ") + q.value(0).toString());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID_Original, Sprache, Uebersetzung FROM "
                                          "dbo_tbl_Uebersetzungen_Sprachen")));
        while (q.next())
            pruefe(q.value(1).toString(), q.value(2).toString(),
                   QStringLiteral("text ") + q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(verbindung);
}

} // namespace
