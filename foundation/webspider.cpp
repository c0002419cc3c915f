/*
 * Reads HTML into a flat list of tags, exchanges a tag's content and loads pages over the network.
 * TWebSpider decodes the answer and hands the text to its THTMLCode as FCode only; the tag list
 * stays as it was until Parse runs. Parse keeps its own copy of the text in FGeparst, where the
 * tags' positions count, so UpdateTagInhalt has to carry a change through contents, positions,
 * FGeparst and FCode. FTags gives the order of the tags, FBesitz their lifetime.
 */
#include "foundation/webspider.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranNetz.h"
#include "foundation/TervaneClasses.h"

#include <QStringDecoder>
#include <QUrl>

#include <array>

TTag::TTag(const QString& aName, const QString& aAttribute, const QString& aInhalt, bool aGeschlossen,
           int aPosition, TTag* aParent)
    : Name(aName), Attribute(aAttribute), Geschlossen(aGeschlossen), Inhalt(aInhalt), Parent(aParent),
      Position(aPosition) {}

THTMLCode::~THTMLCode() = default;

// The result can be null where SetTags has emptied the slot; a tag stays valid until ClearTags or
// the next Parse.
TTag* THTMLCode::GetTags(int Index) const {
    if (Index < 0 || Index >= FTags.size())
        throw ETervaneRangeError(QStringLiteral("Tag-Index außerhalb der Liste (%1)").arg(Index));
    return FTags[Index];
}

void THTMLCode::SetTags(int Index, TTag* Value) {
    if (Index < 0 || Index >= FTags.size())
        throw ETervaneRangeError(QStringLiteral("Tag-Index außerhalb der Liste (%1)").arg(Index));
    // A null Value only empties the slot. Any other must come from new and not be held here yet,
    // since each entry of FBesitz deletes its tag.
    if (Value)
        FBesitz.emplace_back(Value);
    FTags[Index] = Value;
}

void THTMLCode::AddTag(TTag* Value) {
    if (!Value)
        return;
    FBesitz.emplace_back(Value);
    FTags.append(Value);
}

void THTMLCode::AddTag(const QString& Name, const QString& Attribute, const QString& Inhalt, bool Geschlossen,
                       int Position, TTag* Parent) {
    AddTag(new TTag(Name, Attribute, Inhalt, Geschlossen, Position, Parent));
}

// Tag pointers handed out earlier become invalid here. FCode stays, so Parse can run on it
// afterwards.
void THTMLCode::ClearTags() {
    FTags.clear();
    FBesitz.clear();
    FGeparst.clear();
}

// Searches backwards, so of several open tags with one name the innermost is found. Upper and
// lower case differ.
TTag* THTMLCode::GetLastOpenTag(const QString& TagName) const {
    for (qsizetype i = FTags.size() - 1; i >= 0; --i)
        if (FTags[i] && !FTags[i]->Geschlossen && FTags[i]->Name == TagName)
            return FTags[i];
    return nullptr;
}

// An opening tag is appended as still open; its closing tag finds it through GetLastOpenTag and
// fills in the content. A closing tag without a partner is skipped, and a tag never closed keeps
// an empty Inhalt.
void THTMLCode::Parse(const QString& Value) {
    ClearTags();
    FGeparst = Value;
    TTag* parent = nullptr;
    qsizetype p = Value.indexOf(u'<');
    while (p >= 0) {
        const qsizetype q = Value.indexOf(u'>', p);
        if (q >= 0) {
            if (QStringView(Value).mid(p, 2) != QLatin1String("</")) {
                const QString text = TrimControl(Value.mid(p + 1, q - p - 1));
                const qsizetype blank = text.indexOf(u' ');
                const QString name = blank < 0 ? text : text.left(blank);
                const QString attribut = blank < 0 ? QString() : text.mid(blank + 1);
                auto* tag = new TTag(name, attribut, QString(), false, static_cast<int>(p) + 1, parent);
                AddTag(tag);
                parent = tag;
            } else {
                const QString name = TrimControl(Value.mid(p + 2, q - p - 2));
                if (TTag* tag = GetLastOpenTag(name)) {
                    // Without a ">" the -1 becomes 0, which the next test catches. For a b element
                    // at the very start holding x, ">" lies at 2, so start is 3 and p is 4: one
                    // character of content.
                    const qsizetype start = Value.indexOf(u'>', tag->Position - 1) + 1;
                    // A malformed opening tag may reach past this closing tag; its content is then empty.
                    tag->Inhalt = start > 0 && start < p ? Value.mid(start, p - start) : QString();
                    tag->Geschlossen = true;
                }
            }
        }
        // Goes on right behind this "<", not behind the ">", so a "<" inside a tag's text is read
        // as a tag too.
        p = Value.indexOf(u'<', p + 1);
    }
}

void THTMLCode::ersetzeImCode(const QString& Vorher, const QString& Nachher) {
    // QString::replace with an empty search text would insert Nachher around every character.
    if (Vorher.isEmpty())
        return;
    FCode.replace(Vorher, Nachher);
}

void THTMLCode::UpdateTagInhalt(int TagIndex, const QString& NeuerInhalt) {
    TTag* tag = GetTags(TagIndex);
    const QString alt = tag->Inhalt;
    const int differenz = static_cast<int>(NeuerInhalt.size() - alt.size());

    // Where the tags came from this very text, the change is made at the tag's own place, so that
    // equal texts elsewhere in the page stay as they are.
    const auto inhaltsStart = [this](const TTag* t) -> qsizetype {
        if (t->Position < 1 || t->Position > FGeparst.size())
            return -1;
        const qsizetype q = FGeparst.indexOf(u'>', t->Position - 1);
        return q < 0 ? -1 : q + 1;
    };
    const qsizetype start = inhaltsStart(tag);
    const bool amOrt = tag->Geschlossen && start >= 0 && QStringView(FGeparst).mid(start, alt.size()) == alt;

    QString vorher;
    QString nachher;
    bool mitVorfahr = false;
    if (amOrt) {
        // The Parent chain also runs through tags that do not enclose this one, so only a content
        // that spans the whole old text is changed. Example: a p element at the very start holds x
        // and then a b element with another x. For the b, start is 7 and s is 3, so the character
        // at offset 4 changes and the first x stays. The last hit remains in vorher and nachher
        // for the replacement in FCode.
        for (TTag* a = tag->Parent; a; a = a->Parent) {
            if (!a->Geschlossen)
                continue;
            const qsizetype s = inhaltsStart(a);
            if (s < 0 || s > start || start + alt.size() > s + a->Inhalt.size())
                continue;
            vorher = a->Inhalt;
            a->Inhalt.replace(start - s, alt.size(), NeuerInhalt);
            nachher = a->Inhalt;
            mitVorfahr = true;
        }
        // Must be compared before FGeparst changes, as the two would differ afterwards in any case
        // where the text does.
        const bool codeIstGeparst = FCode == FGeparst;
        FGeparst.replace(start, alt.size(), NeuerInhalt);
        if (codeIstGeparst)
            FCode = FGeparst;
        else if (mitVorfahr)
            ersetzeImCode(vorher, nachher);
        else
            ersetzeImCode(alt, NeuerInhalt);
    } else {
        QString altTeil = alt;
        QString neuTeil = NeuerInhalt;
        // Without a usable place the first occurrence in each closed ancestor is taken. After a
        // hit that ancestor's whole old content is the search text for the next level, which makes
        // a chance match less likely.
        for (TTag* a = tag->Parent; a && !altTeil.isEmpty(); a = a->Parent) {
            if (!a->Geschlossen)
                continue;
            const qsizetype i = a->Inhalt.indexOf(altTeil);
            if (i < 0)
                continue;
            vorher = a->Inhalt;
            a->Inhalt.replace(i, altTeil.size(), neuTeil);
            nachher = a->Inhalt;
            altTeil = vorher;
            neuTeil = nachher;
            mitVorfahr = true;
        }
        if (mitVorfahr)
            ersetzeImCode(vorher, nachher);
        else
            ersetzeImCode(alt, NeuerInhalt);
    }

    const int position = tag->Position;
    // Later tags move by the change in length: x replaced by yy adds 1.
    for (TTag* t : std::as_const(FTags))
        if (t && t->Position > position)
            t->Position += differenz;
    tag->Inhalt = NeuerInhalt;
}

// Drops the tags and keeps the text between them. A "<" with no ">" after it counts as text, so "1
// < 2" comes back unchanged.
QString THTMLCode::FilterTags(const QString& Code) {
    QString result;
    result.reserve(Code.size());
    qsizetype i = 0;
    while (i < Code.size()) {
        if (Code[i] == u'<') {
            const qsizetype ende = Code.indexOf(u'>', i + 1);
            if (ende < 0) {
                result += QStringView(Code).mid(i);
                break;
            }
            i = ende + 1;
        } else {
            result += Code[i++];
        }
    }
    return result;
}

// Removes elements together with their content, unlike FilterTags: a, then a b element holding x,
// then c gives "ac". The first closing tag is paired with the nearest opening tag before it, so
// inner elements go first. A closing tag without a partner ends the work and leaves the rest in
// place.
QString THTMLCode::FilterInnerTags(const QString& Code) {
    QString text = Code;
    for (;;) {
        const qsizetype schliessen = text.indexOf(QLatin1String("</"));
        if (schliessen < 0)
            return text;
        const qsizetype ende = text.indexOf(u'>', schliessen);
        if (ende < 0)
            return text;
        const QString name = text.mid(schliessen + 2, ende - schliessen - 2);
        // A start position of -1 would make lastIndexOf search from the end of the text.
        if (schliessen == 0)
            return text;
        // The blank or ">" behind the name keeps b from matching body. The larger index is the
        // nearer tag, and a missing one counts as -1.
        const qsizetype mitBlank = text.lastIndexOf(u'<' + name + u' ', schliessen - 1);
        const qsizetype mitEnde = text.lastIndexOf(u'<' + name + u'>', schliessen - 1);
        const qsizetype anfang = std::max(mitBlank, mitEnde);
        if (anfang < 0)
            return text;
        text.remove(anfang, ende - anfang + 1);
    }
}

QString THTMLCode::HTMLDecode(const QString& Code) {
    // The order carries the meaning: entry i stands for the character 0xA0 + i, so auml at index
    // 68 gives 0xE4. Moving or inserting an entry shifts those behind it.
    static const std::array<const char*, 96> latin1 = {
        "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
        "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
        "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
        "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
        "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
        "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
        "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
        "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
        "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
        "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
    QString text = Code;
    const auto ersetze = [&text](const QString& entity, QChar zeichen) {
        // From the start again after every replacement, so that a decoded "&" can form a new entity.
        qsizetype p;
        while ((p = text.indexOf(entity)) >= 0)
            text.replace(p, entity.size(), zeichen);
    };
    for (size_t i = 0; i < latin1.size(); ++i) {
        // nbsp becomes an ordinary blank, not the character 0xA0.
        const QChar zeichen = i == 0 ? QChar(u' ') : QChar(static_cast<char16_t>(0xA0 + i));
        ersetze(u'&' + QString::fromLatin1(latin1[i]) + u';', zeichen);
    }
    ersetze(QStringLiteral("&quot;"), u'"');
    ersetze(QStringLiteral("&amp;"), u'&');
    return text;
}

TWebSpider::TWebSpider() : FHTML(std::make_unique<THTMLCode>()) {}

TWebSpider::~TWebSpider() = default;

QString TWebSpider::GetPage(const QString& URL) {
    FURL = URL;
    return GetPage();
}

QString TWebSpider::GetPage() {
    TNetzAnfrage anfrage;
    anfrage.adresse = QUrl(FURL);
    anfrage.zeitlimitMs = TimeoutMs;
    const TNetzAntwort antwort = netzAbruf(anfrage);
    // Thrown before SetCode, so the HTML object keeps its earlier text although FURL may already
    // name the new page.
    if (antwort.fehler)
        throw ETervaneError(
            QStringLiteral("Seite %1 kann nicht geladen werden: %2").arg(FURL, antwort.fehlerText));
    const QByteArray& bytes = antwort.daten;

    // The page's own charset where it names one, else what the page says of itself, else UTF-8.
    std::optional<QStringConverter::Encoding> kodierung;
    const QString& typ = antwort.inhaltsTyp;
    const qsizetype cs = typ.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    // Skips the 8 characters of "charset=" and cuts off further parameters: "text/html;
    // charset=UTF-8; a=b" gives "utf-8".
    const QString zeichensatz = cs >= 0 ? typ.mid(cs + 8).section(u';', 0, 0).trimmed().toLower() : QString();
    QString text;
    if (zeichensatz.contains(QLatin1String("1252")) || zeichensatz.contains(QLatin1String("8859-1"))) {
        text = fromAnsi(bytes);
    } else {
        // An unknown name gives no encoding, and the page's own bytes are asked next.
        if (!zeichensatz.isEmpty())
            kodierung = QStringConverter::encodingForName(zeichensatz.toLatin1());
        if (!kodierung)
            kodierung = QStringConverter::encodingForHtml(bytes);
        QStringDecoder decoder(kodierung.value_or(QStringConverter::Utf8));
        text = decoder.decode(bytes);
    }
    FHTML->SetCode(text);
    return text;
}
