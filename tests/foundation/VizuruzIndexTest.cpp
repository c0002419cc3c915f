// The tag index reads what the text search of TVizuruz reads, on whatever text it is given.

#include "foundation/VizuruzIndex.h"
#include "foundation/Vizuruz_Converter.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace {

using A = TVizuruzIndex::Ausschnitt;

const QString TAGS[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("ab")};

// The entries of a list as contentListOfXmlTag gives them, or nothing when it throws.
std::optional<QStringList> listeNachVizuruz(const QString& liste, const QString& text,
                                            const QString& eintrag) {
    try {
        return TVizuruz::contentListOfXmlTag(liste, text, eintrag);
    } catch (const EQuiranXmlFehler&) {
        return std::nullopt;
    }
}

std::optional<QStringList> listeNachIndex(const TVizuruzIndex& index, const QString& liste, A a,
                                          const QString& eintrag) {
    try {
        QStringList res;
        for (const A& e : index.eintraege(liste, a, eintrag))
            res.append(index.text(e));
        return res;
    } catch (const EQuiranXmlFehler&) {
        return std::nullopt;
    }
}

// Compares every read of the index in the stretch a with TVizuruz on the stretch's text, and goes on
// into the content of each element found.
void vergleiche(const TVizuruzIndex& index, A a, int tiefe) {
    const QString text = index.text(a);
    for (const QString& tag : TAGS) {
        const A inhalt = index.inhalt(tag, a);
        ASSERT_EQ(index.text(inhalt), TVizuruz::contentOfXmlTag(tag, text, false))
            << "tag " << tag.toStdString() << " in: " << text.toStdString();
        // The program's own texts take the index's list reader; any other text takes the parser.
        if (index.schlicht(a)) {
            for (const QString& eintrag : TAGS)
                ASSERT_EQ(listeNachIndex(index, tag, a, eintrag), listeNachVizuruz(tag, text, eintrag))
                    << "list " << tag.toStdString() << " of " << eintrag.toStdString()
                    << " in: " << text.toStdString();
        }
        if (tiefe > 0 && inhalt.bis > inhalt.von)
            vergleiche(index, inhalt, tiefe - 1);
    }
}

TEST(VizuruzIndex, ReadsWhatTheTextSearchReadsInAnyText) {
    // Pieces of what the program writes, with its elements in and out of balance, and of what it
    // never writes.
    const QStringList schlichteStuecke = {"<a>", "</a>", "<b>",   "</b>", "<ab>",   "</ab>", "x",
                                          "1.5", " ",    "&amp;", "&lt;", "&quot;", "\r\n"};
    const QStringList andereStuecke = {"&foo;",
                                       "&#65;",
                                       "&",
                                       "<",
                                       ">",
                                       "</",
                                       "<a x=\"1\">",
                                       "<a >",
                                       "<b/>",
                                       "<!-- <a> -->",
                                       "<![CDATA[</b>]]>",
                                       "\x01",
                                       "<?pi a?>",
                                       "<a<b>",
                                       "</a >",
                                       "<>",
                                       "<1>"};
    QRandomGenerator zufall(4711);
    for (int fall = 0; fall < 6000; ++fall) {
        QString text;
        const int laenge = int(zufall.bounded(1, 24));
        for (int i = 0; i < laenge; ++i) {
            // Most texts are the program's own; some have a piece of anything else.
            const bool anders = fall % 3 == 0 && zufall.bounded(4) == 0;
            const QStringList& stuecke = anders ? andereStuecke : schlichteStuecke;
            text += stuecke.at(int(zufall.bounded(stuecke.size())));
        }
        // Half of them stand among whole elements, as the program writes them.
        if (fall % 2 == 0)
            text = QStringLiteral("<a><b>%1</b><ab><a>2</a><a>%1</a></ab></a><b>3</b>").arg(text);
        const TVizuruzIndex index(text);
        vergleiche(index, index.ganz(), 3);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(VizuruzIndex, ProgramTextsAreSchlichtOthersAreNot) {
    const auto schlicht = [](const QString& text) {
        const TVizuruzIndex index(text);
        return index.schlicht(index.ganz());
    };
    EXPECT_TRUE(
        schlicht(TVizuruz::xmlTag(QStringLiteral("a"), QStringLiteral("x<y & \"z\" 'w'\r\n\t"), true)));
    EXPECT_TRUE(schlicht(QStringLiteral("<a><b>1</b></a>")));
    // Unbalanced elements are left to the list reader.
    EXPECT_TRUE(schlicht(QStringLiteral("<a><b>1</a>")));
    for (const char* anders : {"<a x=\"1\">1</a>", "<a/>", "<!-- x -->", "<![CDATA[x]]>", "&#65;", "&foo;",
                               "a > b", "<?pi?>", "\x01", "<a >1</a>"})
        EXPECT_FALSE(schlicht(QString::fromUtf8(anders))) << anders;
    EXPECT_FALSE(schlicht(QString(QChar(0xD800))));
    // Stretches are judged on their own.
    const TVizuruzIndex index(QStringLiteral("<a>1</a><!-- x --><b>2</b>"));
    EXPECT_TRUE(index.schlicht(index.inhalt(QStringLiteral("a"), index.ganz())));
    EXPECT_FALSE(index.schlicht(index.ganz()));
}

} // namespace

namespace {

// A list that opens and never closes is damage, which both readers report; an empty list and one
// that is not there at all read as empty.
TEST(VizuruzIndex, AnUnclosedListIsDamageNotAnEmptyList) {
    const struct {
        const char* text;
        bool beschaedigt;
    } faelle[] = {
        {"<x><b>1</b></x>", false},
        {"<x><a></a><b>1</b></x>", false},
        {"<x><a><b>1</b><b>2</b></a></x>", false},
        {"<x><a><b>1</b><b>2</b></x>", true},
        {"<x><a></x>", true},
        {"<x><a><a><b>1</b></a></x>", true},
        {"<x><a><b>1</b></a><a><b>2</b></x>", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromLatin1(f.text);
        const TVizuruzIndex index(text);
        const auto nachIndex = listeNachIndex(index, QStringLiteral("a"), index.ganz(), QStringLiteral("b"));
        const auto nachVizuruz = listeNachVizuruz(QStringLiteral("a"), text, QStringLiteral("b"));
        EXPECT_EQ(nachIndex.has_value(), !f.beschaedigt);
        EXPECT_EQ(nachIndex, nachVizuruz);
    }
}

} // namespace
