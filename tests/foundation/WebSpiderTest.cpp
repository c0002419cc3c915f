#include "foundation/webspider.h"
#include "TervaneTestPrint.h"
#include "foundation/TervaneClasses.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(HTMLCodeParse, TagsContentsAndParents) {
    THTMLCode html;
    html.Parse(QStringLiteral("<p class=x>Hi <b>there</b></p>"));
    ASSERT_EQ(html.GetTagCount(), 2);
    const TTag* p = html.GetTags(0);
    const TTag* b = html.GetTags(1);
    EXPECT_EQ(p->Name, QStringLiteral("p"));
    EXPECT_EQ(p->Attribute, QStringLiteral("class=x"));
    EXPECT_EQ(p->Inhalt, QStringLiteral("Hi <b>there</b>"));
    EXPECT_TRUE(p->Geschlossen);
    EXPECT_EQ(p->Parent, nullptr);
    EXPECT_EQ(p->Position, 1);
    EXPECT_TRUE(p->ContainsFurtherTags());
    EXPECT_TRUE(p->ContainsFurtherCloseTags());
    EXPECT_EQ(b->Inhalt, QStringLiteral("there"));
    EXPECT_EQ(b->Parent, p);
    EXPECT_EQ(b->Position, 15);
    EXPECT_FALSE(b->ContainsFurtherTags());
}

TEST(HTMLCodeParse, PairingRules) {
    const struct {
        const char* code;
        const char* erwartet; // name:closed:content per tag
    } faelle[] = {
        {"<a><a>x</a>", "a:0: | a:1:x"},
        {"</x>", ""},
        {"<br><p>x</p>", "br:0: | p:1:x"},
        {"<!-- c --><P>y</p>", "!--:0: | P:0:"},
        {"<p>x</ p >", "p:1:x"},
        {"<a </a>", "a:1:"},
        {"a > b < c", ""},
        {"<td>1</td><td>2</td>", "td:1:1 | td:1:2"},
    };
    for (const auto& f : faelle) {
        THTMLCode html;
        html.Parse(QString::fromLatin1(f.code));
        QStringList teile;
        for (int i = 0; i < html.GetTagCount(); ++i) {
            const TTag* t = html.GetTags(i);
            teile.append(QStringLiteral("%1:%2:%3").arg(t->Name).arg(t->Geschlossen ? 1 : 0).arg(t->Inhalt));
        }
        EXPECT_EQ(teile.join(QLatin1String(" | ")), QString::fromLatin1(f.erwartet)) << f.code;
    }
    THTMLCode html;
    EXPECT_THROW(html.GetTags(0), ETervaneRangeError);
}

TEST(HTMLCodeParse, MalformedTextNeverFails) {
    std::mt19937 zufall(4711);
    const QString alphabet = QStringLiteral("<>/ab &;=\"\r\n");
    for (int lauf = 0; lauf < 3000; ++lauf) {
        QString code;
        const int laenge = static_cast<int>(zufall() % 24);
        for (int i = 0; i < laenge; ++i)
            code += alphabet[static_cast<int>(zufall() % alphabet.size())];
        THTMLCode html;
        html.SetCode(code);
        html.Parse();
        for (int i = 0; i < html.GetTagCount(); ++i)
            html.UpdateTagInhalt(i, QStringLiteral("x<y>"));
        THTMLCode::FilterTags(code);
        THTMLCode::FilterInnerTags(code);
        THTMLCode::HTMLDecode(code);
    }
}

TEST(HTMLCodeText, FilterAndDecode) {
    const struct {
        const char* text;
        const char* tags;
        const char* inner;
    } filter[] = {
        {"1 > 0 <b>x</b>", "1 > 0 x", "1 > 0 "},
        {"Hello <b>World</b>!", "Hello World!", "Hello !"},
        {"a <i>b</i> c <u>d</u>", "a b c d", "a  c "},
        {"<b>a<i>b</i>c</b>", "abc", ""},
        {"a < b", "a < b", "a < b"},
        {"<b>offen", "offen", "<b>offen"},
        {"x</b>", "x", "x</b>"},
    };
    for (const auto& f : filter) {
        EXPECT_EQ(THTMLCode::FilterTags(QString::fromLatin1(f.text)), QString::fromLatin1(f.tags)) << f.text;
        EXPECT_EQ(THTMLCode::FilterInnerTags(QString::fromLatin1(f.text)), QString::fromLatin1(f.inner))
            << f.text;
    }
    const struct {
        const char* text;
        QString erwartet;
    } entities[] = {
        {"Gr&ouml;&szlig;e &amp; Ma&szlig;", QStringLiteral("Größe & Maß")},
        {"&lt;&gt;&#65;", QStringLiteral("&lt;&gt;&#65;")},
        {"&nbsp;", QStringLiteral(" ")},
        {"&amp;quot;", QStringLiteral("&quot;")},
        {"&amp;amp;", QStringLiteral("&")},
        {"&Auml;&auml;&AUML;", QStringLiteral("Ää&AUML;")},
        {"&iexcl;&yuml;&times;&quot;", QStringLiteral("¡ÿ×\"")},
        {"&amp", QStringLiteral("&amp")},
    };
    for (const auto& f : entities)
        EXPECT_EQ(THTMLCode::HTMLDecode(QString::fromLatin1(f.text)), f.erwartet) << f.text;
}

TEST(HTMLCodeUpdate, ChangesOnlyTheTagsOwnPlace) {
    const QString code = QStringLiteral("<div><p>Ja</p><p>Ja</p></div>");
    THTMLCode html;
    html.SetCode(code);
    html.Parse();
    html.UpdateTagInhalt(1, QStringLiteral("Nein"));
    EXPECT_EQ(html.GetCode(), QStringLiteral("<div><p>Nein</p><p>Ja</p></div>"));
    EXPECT_EQ(html.GetTags(0)->Inhalt, QStringLiteral("<p>Nein</p><p>Ja</p>"));
    EXPECT_EQ(html.GetTags(1)->Inhalt, QStringLiteral("Nein"));
    EXPECT_EQ(html.GetTags(2)->Position, 17);
    html.UpdateTagInhalt(2, QStringLiteral("Doch"));
    EXPECT_EQ(html.GetCode(), QStringLiteral("<div><p>Nein</p><p>Doch</p></div>"));
    EXPECT_EQ(html.GetTags(0)->Inhalt, QStringLiteral("<p>Nein</p><p>Doch</p>"));

    THTMLCode nested;
    nested.SetCode(QStringLiteral("<a><b><c>x</c></b></a>"));
    nested.Parse();
    nested.UpdateTagInhalt(2, QStringLiteral("yy"));
    EXPECT_EQ(nested.GetCode(), QStringLiteral("<a><b><c>yy</c></b></a>"));
    EXPECT_EQ(nested.GetTags(0)->Inhalt, QStringLiteral("<b><c>yy</c></b>"));
    EXPECT_EQ(nested.GetTags(1)->Inhalt, QStringLiteral("<c>yy</c>"));
}

TEST(HTMLCodeTags, AddSetAndClear) {
    THTMLCode html;
    html.AddTag(QStringLiteral("x"), QString(), QStringLiteral("i"), true, 1, nullptr);
    html.AddTag(QStringLiteral("y"), QString(), QString(), false, 5, html.GetTags(0));
    html.SetTags(0, new TTag(QStringLiteral("z"), QString(), QString(), false, 1, nullptr));
    EXPECT_EQ(html.GetTags(0)->Name, QStringLiteral("z"));
    EXPECT_EQ(html.GetTags(1)->Parent->Name, QStringLiteral("x"));
    EXPECT_EQ(html.GetLastOpenTag(QStringLiteral("y")), html.GetTags(1));
    EXPECT_EQ(html.GetLastOpenTag(QStringLiteral("x")), nullptr);
    EXPECT_THROW(html.SetTags(2, nullptr), ETervaneRangeError);
    html.ClearTags();
    EXPECT_EQ(html.GetTagCount(), 0);
}

TEST(WebSpider, FetchesPageTextUnparsedAndRaisesOnFailure) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.html"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><p>Größe</p></html>").toUtf8());
    }
    TWebSpider spider;
    const QString text = spider.GetPage(QUrl::fromLocalFile(datei).toString());
    EXPECT_EQ(text, QStringLiteral("<html><p>Größe</p></html>"));
    EXPECT_EQ(spider.HTML()->GetCode(), text);
    EXPECT_EQ(spider.HTML()->GetTagCount(), 0);
    EXPECT_THROW(spider.GetPage(QUrl::fromLocalFile(dir.filePath(QStringLiteral("fehlt.html"))).toString()),
                 ETervaneError);
    EXPECT_THROW(spider.GetPage(QStringLiteral("http://127.0.0.1:1/")), ETervaneError);
}

} // namespace
