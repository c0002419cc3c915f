#pragma once

// A small tolerant HTML reader: a flat list of tags with their attribute text and content, helpers
// that strip tags and decode character entities, and a page fetch over HTTP.

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TTag {
public:
    TTag() = default;
    TTag(const QString& aName, const QString& aAttribute, const QString& aInhalt, bool aGeschlossen,
         int aPosition, TTag* aParent);

    bool ContainsFurtherTags() const { return Inhalt.contains(u'<'); }
    bool ContainsFurtherCloseTags() const { return Inhalt.contains(QLatin1String("</")); }

    // The name as written, without "<" and "/".
    QString Name;
    // Everything after the first blank of the trimmed tag text.
    QString Attribute;
    // A matching closing tag was found.
    bool Geschlossen = false;
    // For a closed tag the text between its opening and its closing tag, inner tags included.
    QString Inhalt;
    // The tag opened last before this one in document order (not the enclosing element).
    TTag* Parent = nullptr;
    // 1-based position of the tag's "<" in the parsed text.
    int Position = 0;
};

class THTMLCode {
public:
    THTMLCode() = default;
    ~THTMLCode();
    THTMLCode(const THTMLCode&) = delete;
    THTMLCode& operator=(const THTMLCode&) = delete;

    void SetCode(const QString& Value) { FCode = Value; }
    QString GetCode() const { return FCode; }
    // Rebuilds the tag list; never fails on malformed HTML.
    void Parse(const QString& Value);
    void Parse() { Parse(FCode); }

    int GetTagCount() const { return static_cast<int>(FTags.size()); }
    // Index must lie inside the list (ETervaneRangeError otherwise).
    TTag* GetTags(int Index) const;
    // Takes ownership of Value; the replaced tag stays alive until ClearTags, since later tags may
    // name it as their Parent.
    void SetTags(int Index, TTag* Value);
    // Takes ownership of Value.
    void AddTag(TTag* Value);
    void AddTag(const QString& Name, const QString& Attribute, const QString& Inhalt, bool Geschlossen,
                int Position, TTag* Parent);
    void ClearTags();
    TTag* GetLastOpenTag(const QString& TagName) const;
    // Replaces a tag's content in the tags and in the code.
    void UpdateTagInhalt(int TagIndex, const QString& NeuerInhalt);

    static QString FilterTags(const QString& Code);
    static QString FilterInnerTags(const QString& Code);
    // Decodes the ISO 8859-1 entities of HTML 4, "quot" and, last, "amp"; no numeric references.
    static QString HTMLDecode(const QString& Code);

private:
    // FCode holds other text than the tags were parsed from: the change goes by text.
    void ersetzeImCode(const QString& Vorher, const QString& Nachher);

    QList<TTag*> FTags;
    // The text the tags were parsed from; their positions and contents point into it.
    QString FGeparst;
    // Owns every tag that FTags holds or held.
    std::vector<std::unique_ptr<TTag>> FBesitz;
    QString FCode;
};

class TWebSpider {
public:
    TWebSpider();
    ~TWebSpider();
    TWebSpider(const TWebSpider&) = delete;
    TWebSpider& operator=(const TWebSpider&) = delete;

    // HTTP GET of FURL; the page text goes unparsed into the HTML object and is returned. Raises
    // ETervaneError on connection failures, HTTP error states and after TimeoutMs without an answer.
    QString GetPage();
    QString GetPage(const QString& URL);

    THTMLCode* HTML() const { return FHTML.get(); }
    QString URL() const { return FURL; }

    static constexpr int TimeoutMs = 30000;

private:
    QString FURL;
    std::unique_ptr<THTMLCode> FHTML;
};
