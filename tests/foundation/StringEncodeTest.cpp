#include "foundation/StringEncode.h"

#include <gtest/gtest.h>

namespace {

TEST(StringEncode, RoundTrip) {
    const QString texte[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("Quiran"),
        QStringLiteral("Größenänderung über Öl & Wärme: 12,5 °C"),
        QStringLiteral(
            "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=angebote.mdb;Persist Security Info=False"),
        QStringLiteral("tbl_Position\ttbl_Kopf\r\n€ ß ÄÖÜ äöü"),
        QString(700, QChar(u'x')) + QStringLiteral("ende"),
    };
    for (const QString& text : texte) {
        const QByteArray gespeichert = StringEncode(text);
        EXPECT_EQ(gespeichert.size() % 2, 0) << text.toStdString();
        EXPECT_EQ(StringDecode(gespeichert, int(gespeichert.size()) - 1), text) << text.toStdString();
        if (!text.isEmpty()) {
            EXPECT_FALSE(gespeichert.contains(text.toUtf8())) << text.toStdString();
        }
    }
}

TEST(StringEncode, StoredBytesStayReadable) {
    // Bytes made once and kept in the program: any change of the key breaks them.
    const QByteArray gespeichert = QByteArray::fromHex("23df0caa1163120910930ed4166d273608a316d412801229");
    EXPECT_EQ(StringDecode(gespeichert, int(gespeichert.size()) - 1), QStringLiteral("Kältemittel 404"));
}

TEST(StringDecode, EmptyOrBrokenInput) {
    EXPECT_TRUE(StringDecode(QByteArray(), -1).isEmpty());
    EXPECT_TRUE(StringDecode(QByteArray(), 0).isEmpty());
    EXPECT_TRUE(StringDecode(QByteArray("\x01\x02", 2), -5).isEmpty());
    // Only the bytes up to the highest index count; an index beyond the array reads no further.
    const QByteArray gespeichert = StringEncode(QStringLiteral("Passwort"));
    EXPECT_EQ(StringDecode(gespeichert + StringEncode(QStringLiteral("zuviel")), int(gespeichert.size()) - 1),
              QStringLiteral("Passwort"));
    EXPECT_EQ(StringDecode(gespeichert, 1000), QStringLiteral("Passwort"));
    // Bytes that never came from the encoder decode to nothing rather than to garbage of any length.
    EXPECT_TRUE(StringDecode(QByteArray(8, '\xFF'), 7).isEmpty());
}

} // namespace
