// Every text id of the outputs has its German, English and Czech row in the sample text table.

#include "common/DatenbankRahmen.h"
#include "common/TestSupport.h"
#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Text lookups with a literal id and their default: t(123, "..."), getLocalizedText(123, ...) and the
// like.
QSet<int> textIdsDerAusgabe() {
    static const QRegularExpression muster(
        QStringLiteral("[({,]\\s*(\\d{3,})\\s*,\\s*(?:QStringLiteral\\(\\s*|QString::fromUtf8\\(\\s*)?\""));
    QSet<int> ids;
    QDirIterator it(QStringLiteral(QUIRAN_QUELLORDNER) + QStringLiteral("/output"), {QStringLiteral("*.cpp")},
                    QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto treffer = muster.globalMatch(QString::fromUtf8(f.readAll()));
        while (treffer.hasNext())
            ids.insert(treffer.next().captured(1).toInt());
    }
    return ids;
}

TEST(Ausgabetexte, EveryIdOfTheOutputsHasAGermanEnglishAndCzechRow) {
    const QSet<int> benutzt = textIdsDerAusgabe();
    ASSERT_GT(benutzt.size(), 200);
    TQuiranTestUmgebung umgebung;
    TQuiranTools* tools = umgebung.starteDienste();
    TQuiranDatabaseAccess db(tools);
    fuerJedeSprache(db, [&](const char* name, const QSet<int>& vorhanden) {
        for (const int id : benutzt)
            EXPECT_TRUE(vorhanden.contains(id)) << "text id " << id << " has no " << name << " row";
    });
}

} // namespace
