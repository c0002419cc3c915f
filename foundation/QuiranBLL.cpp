/*
 * Gives the domain objects their text lookup, limit checks, dialogue records and console output,
 * mostly as static functions taking the tools object, which the member forms call with the stored
 * pointer. That pointer may be null: texts then fall back to their descriptions, sizes stay
 * unscaled and console lines are dropped. The database base class answers with empty results until
 * a subclass overrides it. The run object at the end creates the tools object, publishes it and
 * tears it down in reverse, so it has to outlive whatever holds the pointer.
 */
#include "foundation/QuiranBLL.h"

#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"

#include <QLocale>

#include <cmath>

QLocale ausgabeLocale(const TQuiranTools* tools) {
    return dokumentLocale(tools ? tools->getSpracheinstellungen() : nullptr);
}

TQuiranBLL::~TQuiranBLL() = default;

// Only stores the pointer: an earlier one is overwritten, not deleted, because ownership stays
// with the run.
void TQuiranBLL::addObj(TQuiranTools* toolsObject) {
    tools = toolsObject;
}

QString TQuiranBLL::getLocalizedString(int id, const QString& description) const {
    return getLocalizedString(id, description, tools);
}

QString TQuiranBLL::getLocalizedString(const t_LocalizedString& localized) const {
    return getLocalizedString(localized, tools);
}

// The other lookup overloads all end here, so the description is also the text shown when there is
// no tools object.
QString TQuiranBLL::getLocalizedString(int id, const QString& description, const TQuiranTools* tools) {
    return tools ? tools->getLocalizedString(id, description) : description;
}

QString TQuiranBLL::getLocalizedString(const t_LocalizedString& localized, const TQuiranTools* tools) {
    return getLocalizedString(localized.translationID, localized.translationDescription, tools);
}

QString TQuiranBLL::nameImSatz(const QString& name, bool satzUebersetzt, const TQuiranTools* tools) {
    if (!satzUebersetzt)
        return name;
    const TQuiranSpracheinstellungen* sprache = tools ? tools->getSpracheinstellungen() : nullptr;
    // German capitalises nouns wherever they stand, and the text-id mode shows names as stored: only
    // English and Czech sentences take the small letter.
    const QString db = sprache ? sprache->getSprache().dbLanguage : QString();
    // Without settings the code is empty, so the name comes back unchanged here too.
    if (db != QLatin1String("EN") && db != QLatin1String("CZ"))
        return name;
    // A capital followed by a small letter marks an ordinary word: "Teplota" becomes "teplota",
    // while "STB" fails on its second letter. The size test comes first because at(1) needs a
    // second character.
    if (name.size() < 2 || !name.at(0).isUpper() || !name.at(1).isLower())
        return name;
    return name.at(0).toLower() + name.mid(1);
}

namespace {

QString grenzText(const TQuiranTools* tools, int id, const QString& vorgabe, double grenze, quint8 dezimalen,
                  const t_LocalizedString& wert, const t_LocalizedString& einheit) {
    // The bound with the locale's thousands separator, then its unit.
    const QString x = grenzeMitEinheit(tools, grenze, dezimalen, einheit);
    QString text = TQuiranBLL::getLocalizedString(id, vorgabe, tools);
    // A text that differs from its German default is taken as translated. The comparison is
    // evaluated before replace changes the text; made afterwards, it would find a difference even
    // in the German sentence.
    text.replace(QLatin1String("<W>"),
                 TQuiranBLL::nameImSatz(TQuiranBLL::getLocalizedString(wert, tools), text != vorgabe, tools));
    text.replace(QLatin1String("<X>"), x);
    return text;
}

} // namespace

t_DialogueForPermission TQuiranBLL::checkGrenzen(const TQuiranTools* tools, const t_Wertgrenzen& grenzen,
                                                 double& value, quint8 WithDecimals,
                                                 const t_LocalizedString& localizedStringOfValue,
                                                 const t_LocalizedString& localizedStringOfUnit) {
    // Asked by every setter: a value within its limits is settled by two comparisons (NaN fails both).
    if (value >= grenzen.Min && value <= grenzen.Max)
        return {};
    t_DialogueForPermission result = keinDialog;
    // NaN needs its own test because every comparison with it is false. A value below Min by less
    // than the tolerance passes both checks unchanged and without a message: with Min 10,
    // 9.9999999999 stays, while 9 becomes 10.
    if (std::isnan(value) || istKleiner(value, grenzen.Min)) {
        value = grenzen.Min;
        result =
            setzeDialog(grenzText(tools, 699, QStringLiteral("Der Wert <W> muss mindestens <X> betragen."),
                                  grenzen.Min, WithDecimals, localizedStringOfValue, localizedStringOfUnit),
                        true);
    }
    // Sees the value as the first check left it. Should Min lie above Max by more than the
    // tolerance, Max wins and its message replaces the first.
    if (istGroesser(value, grenzen.Max)) {
        value = grenzen.Max;
        result =
            setzeDialog(grenzText(tools, 333, QStringLiteral("Der Wert <W> darf höchstens <X> betragen."),
                                  grenzen.Max, WithDecimals, localizedStringOfValue, localizedStringOfUnit),
                        true);
    }
    return result;
}

void TQuiranBLL::bringeInGrenzen(const t_LocalizedString& bereich, const QList<t_GrenzWert>& werte) const {
    for (const t_GrenzWert& w : werte) {
        const double wert = w.lesen();
        double gebracht = wert;
        // Only the clamped value matters here; the message is discarded, hence no tools, no names
        // and an arbitrary number of decimals.
        checkGrenzen(nullptr, w.grenzen, gebracht, 9, keinText, keinText);
        // Exact comparison suffices, since the check leaves an accepted value untouched. A stored
        // NaN differs from the bound that replaced it and so goes on to the setter.
        if (gebracht == wert)
            continue;
        // The setter gets the value already within the limits: one that keeps an unchanged value (as it
        // does with the stored one) would otherwise leave it outside them for good.
        w.setzen(gebracht);
        // Must follow the setter, because neu is read back to show what it kept. With limits 5 to
        // 90 and 95 stored, the setter gets 90 and the report carries 95, 90 as the limit and
        // whatever lesen then returns.
        meldeVerschobenenWert(tools, w.tag,
                              {.bereich = bereich,
                               .wert = w.wert,
                               .gespeichert = wert,
                               .neu = w.lesen(),
                               .regel = {},
                               .grenze = gebracht});
    }
}

t_DialogueForPermission TQuiranBLL::checkGrenzen(const t_Wertgrenzen& grenzen, double& value,
                                                 quint8 WithDecimals,
                                                 const t_LocalizedString& localizedStringOfValue,
                                                 const t_LocalizedString& localizedStringOfUnit) const {
    return checkGrenzen(tools, grenzen, value, WithDecimals, localizedStringOfValue, localizedStringOfUnit);
}

// Marks the record for display whatever the text, so it is called only once there is something to
// tell or ask.
t_DialogueForPermission TQuiranBLL::setzeDialog(const QString& translation, bool isItJustAMessage) {
    t_DialogueForPermission d;
    d.haveToShow = true;
    d.translation = translation;
    d.isItJustAMessage = isItJustAMessage;
    return d;
}

t_DialogueForPermission TQuiranBLL::setzeZerstoerendeFrage(const QString& translation) {
    t_DialogueForPermission d = setzeDialog(translation, false);
    d.neinZuerst = true;
    return d;
}

void TQuiranBLL::writelnQuiran(const TQuiranTools* tools, const QString& text, bool rechterBereich) {
    if (tools)
        tools->writelnQuiran(text, rechterBereich);
}

void TQuiranBLL::writelnQuiran(const QString& text, bool rechterBereich) const {
    writelnQuiran(tools, text, rechterBereich);
}

QString TQuiranBLL::getLocalizedVerdampfung(const QString& x, const QString& y) const {
    QString text =
        getLocalizedString(2329, QStringLiteral("Evaporation inside the collector between X and Y °C"));
    text.replace(QLatin1String("<X>"), x);
    text.replace(QLatin1String("<Y>"), y);
    return text;
}

int TQuiranBLL::scale(int value) const {
    return tools ? tools->scaleHelper->scale(value) : value;
}

TQuiranDAL::~TQuiranDAL() = default;

t_ArrQuiranTranslation TQuiranDAL::initTranslation(int sprachkuerzel) {
    Q_UNUSED(sprachkuerzel);
    return {};
}

// Empties the caller's list in place from the end, so no remaining entry has to move; an empty
// list passes through.
void TQuiranDAL::destroyTranslations(t_ArrQuiranTranslation& trans) {
    while (!trans.isEmpty())
        trans.removeLast();
}

void TQuiranDAL::clearAll() {}

QString TQuiranDAL::getKundenzeichnung(const QString&) {
    return QString();
}

// Two entries even without a database, so that a caller may index both texts.
QStringList TQuiranDAL::datanormKurztexte(const QString&, const QStringList&) {
    return {QString(), QString()};
}

void TQuiranDAL::regionGeaendert() {}

TPelmKopfdatenSchreiber* TQuiranDAL::pelmKopfdatenSchreiber() {
    return nullptr;
}

TQuiranLauf::TQuiranLauf() : TQuiranLauf(t_QuiranProgrammModi{}) {}

// doAfterCreate comes last, when the tools object can already be reached through globalBLL and the
// registered instance.
TQuiranLauf::TQuiranLauf(const t_QuiranProgrammModi& modi) {
    globalBLL = new TQuiranBLL();
    auto* t = new TQuiranTools(modi);
    globalBLL->addObj(t);
    setToolsInstance(t);
    t->doAfterCreate();
}

TQuiranLauf::~TQuiranLauf() {
    // Kept in a local because both references are cleared before the delete: code running during
    // the destruction then finds null instead of a half-destroyed object. Deleting globalBLL alone
    // would leak the tools, which its destructor does not touch.
    TQuiranTools* t = globalBLL->tools;
    globalBLL->tools = nullptr;
    setToolsInstance(nullptr);
    delete t;
    delete globalBLL;
}

TQuiranTools* TQuiranLauf::tools() const {
    return globalBLL->tools;
}
