/*
 * Builds the texts and dialogs that tell a user a figure broke a limit or was moved by a rule. The
 * dialog builders take a translated sentence template, put the rule, the limit and its unit in for
 * placeholders such as <R> and <X>, and wrap the result as a dialog to show. The number helpers
 * choose how many decimals a figure needs so that the sentence does not contradict itself.
 * TWertwaechter works in two phases: beobachte records typed values before a calculation, and
 * hinweis reads them again afterwards and writes one sentence for each that visibly moved.
 * mitHinweis joins such a note to a dialog that may already be pending.
 */
#include "foundation/QuiranRegelmeldung.h"

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/whandle.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// With two decimals the threshold is 0.005, so -0.004 is written as zero without a minus sign,
// while -0.006 still rounds to -0.01.
QString zahlText(double wert, quint8 dezimalen) {
    // A figure that rounds to -0 is written as 0.
    const double w = std::abs(wert) < 0.5 * std::pow(10.0, -int(dezimalen)) ? 0.0 : wert;
    return QLocale().toString(w, 'f', dezimalen);
}

// Adds decimals until the scaled figure is whole within 1e-6, at most up to three: 0.125 asked for
// with one decimal gets three, 0.5 keeps one. A dezimalen above three comes back unchanged.
quint8 genaueStellen(double wert, quint8 dezimalen) {
    quint8 d = dezimalen;
    while (d < 3 && std::abs(wert * std::pow(10.0, d) - std::round(wert * std::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

// Finds the fewest decimals at which the rounded value still lies beyond the limit, so that a
// refused value is not shown as equal to it. For a maximum of 10 and one decimal, 10.04 rounds to
// 10.0, so two decimals are used.
t_Zahlform ueberschreitungForm(double wert, double grenze, bool hoechstens, quint8 dezimalen) {
    const auto jenseits = [&](double x) { return hoechstens ? x > grenze : x < grenze; };
    for (int d = dezimalen; d <= std::max(int(dezimalen), 3); ++d)
        if (jenseits(rundeAufStellen(wert, d)))
            return {wert, quint8(d)};
    // NaN compares false with the limit at every number of decimals and ends up here; it is passed
    // on as it is, since scaling and rounding cannot help it.
    if (!std::isfinite(wert))
        return {wert, dezimalen};
    const quint8 d = std::max(dezimalen, quint8(3));
    const double faktor = std::pow(10.0, d);
    // Even three decimals hide the excess, so the value is rounded away from the limit: 10.0002
    // over a maximum of 10 becomes 10.001.
    return {hoechstens ? std::ceil(wert * faktor) / faktor : std::floor(wert * faktor) / faktor, d};
}

QString ueberschreitungText(double wert, double grenze, bool hoechstens, quint8 dezimalen,
                            const QLocale& locale) {
    const t_Zahlform f = ueberschreitungForm(wert, grenze, hoechstens, dezimalen);
    return zahlAnzeige(f.wert, f.stellen, locale);
}

// An empty unit adds no blank either, so the text does not end in a space.
QString grenzeMitEinheit(const TQuiranTools* tools, double grenze, quint8 dezimalen,
                         const t_LocalizedString& einheit) {
    const QString e = TQuiranBLL::getLocalizedString(einheit, tools);
    return e.isEmpty() ? zahlText(grenze, dezimalen) : zahlText(grenze, dezimalen) + QLatin1Char(' ') + e;
}

void setzeWertEin(QString& text, QLatin1String platz, const QString& wert) {
    // A value that ends with the full stop of an abbreviation ("m v. sl.") closes a sentence that
    // ends with it: the sentence's own full stop would stand twice.
    const bool mitPunkt = wert.endsWith(QLatin1Char('.'));
    // The search goes on behind the inserted value, so a placeholder that occurs inside the value
    // is not replaced again and the loop ends.
    for (qsizetype i = text.indexOf(platz); i >= 0; i = text.indexOf(platz, i + wert.size())) {
        qsizetype laenge = platz.size();
        if (mitPunkt && text.mid(i + laenge, 1) == QLatin1String("."))
            ++laenge;
        text.replace(i, laenge, wert);
    }
}

// The values go in one after the other in the order given, so a later placeholder is also found
// inside a value inserted earlier.
QString textMitWerten(const TQuiranBLL& texte, int id, const QString& vorgabe,
                      std::initializer_list<std::pair<QLatin1String, QString>> werte) {
    QString text = texte.getLocalizedString(id, vorgabe);
    for (const auto& [platz, wert] : werte)
        setzeWertEin(text, platz, wert);
    return text;
}

t_DialogueForPermission regelDialog(const TQuiranTools* tools, const QString& regel, double grenze,
                                    quint8 dezimalen, const t_LocalizedString& einheit, bool angepasst) {
    QString text = angepasst
                       ? TQuiranBLL::getLocalizedString(
                             10431, QStringLiteral("Der Wert wurde auf die Grenze <R> = <X> gesetzt."), tools)
                       : TQuiranBLL::getLocalizedString(
                             10430, QStringLiteral("Ungültiger Wert. Zulässig ist <R> = <X>."), tools);
    // A refusing limit finer than dezimalen keeps the decimals that make it exact; a value moved onto its
    // limit is shown as the page shows it.
    const quint8 d = angepasst ? dezimalen : genaueStellen(grenze, dezimalen);
    setzeWertEin(text, QLatin1String("<R>"), regel);
    setzeWertEin(text, QLatin1String("<X>"), grenzeMitEinheit(tools, grenze, d, einheit));
    return TQuiranBLL::setzeDialog(text, true);
}

// Returns true when the value was moved onto its limit. dlg may be null, and is written only in
// that case.
bool hebeAufGrenze(const TQuiranTools* tools, const t_Regel& regel, double& value,
                   t_DialogueForPermission* dlg, quint8 dezimalen, const t_LocalizedString& einheit) {
    if (!regel.gebrochen(value, true))
        return false;
    value = regel.grenze;
    if (dlg)
        *dlg = regelDialog(tools, regel, dezimalen, einheit);
    return true;
}

t_DialogueForPermission abgewiesenDialog(const TQuiranTools* tools, const t_Eingabewert& wert,
                                         const t_Regel& regel, double stehend, quint8 dezimalen) {
    // A value standing on the limit is explained by the limit alone; one standing elsewhere needs
    // the sentence that names the field and the figure it was set to.
    if (istGleich(stehend, regel.grenze, QUIRAN_EPS))
        return regelDialog(tools, regel, dezimalen, wert.einheit);
    return TQuiranBLL::setzeDialog(
        verschobenText(tools, wert.name, regel.text(), stehend, wert.eingabeStellen(), wert.einheit), true);
}

// The comparison sign comes with symbolUndVergleich, as the template holds none, unlike the "=" in
// regelDialog. The limit is shown with exactly the decimals given.
t_DialogueForPermission grenzDialog(const TQuiranTools* tools, const QString& symbolUndVergleich,
                                    double grenze, quint8 dezimalen, const t_LocalizedString& einheit) {
    QString text = TQuiranBLL::getLocalizedString(
        10600, QStringLiteral("Ungültiger Wert. Zulässig ist <R> <X>."), tools);
    text.replace(QLatin1String("<R>"), symbolUndVergleich);
    text.replace(QLatin1String("<X>"), grenzeMitEinheit(tools, grenze, dezimalen, einheit));
    return TQuiranBLL::setzeDialog(text, true);
}

QString verschobenText(const TQuiranTools* tools, const t_LocalizedString& name, const QString& regel,
                       double wert, quint8 dezimalen, const t_LocalizedString& einheit) {
    return verschobenText(tools, TQuiranBLL::getLocalizedString(name, tools), regel, wert, dezimalen,
                          einheit);
}

QString verschobenText(const TQuiranTools* tools, const QString& name, const QString& regel, double wert,
                       quint8 dezimalen, const t_LocalizedString& einheit) {
    const QString vorgabe = QStringLiteral("Der Wert <W> wurde nach der Regel <R> auf <X> gesetzt.");
    QString text = TQuiranBLL::getLocalizedString(10880, vorgabe, tools);
    // nameImSatz is told whether the sentence differs from the built-in German one.
    text.replace(QLatin1String("<W>"), TQuiranBLL::nameImSatz(name, text != vorgabe, tools));
    text.replace(QLatin1String("<R>"), regel);
    text.replace(QLatin1String("<X>"), grenzeMitEinheit(tools, wert, dezimalen, einheit));
    return text;
}

t_DialogueForPermission mitHinweis(const t_DialogueForPermission& eigene, const QString& hinweis) {
    if (hinweis.isEmpty())
        return eigene;
    if (!eigene.haveToShow)
        return TQuiranBLL::setzeDialog(hinweis, true);
    // Copied so that the other fields of the pending dialog survive; only its text grows, by a
    // blank line and the note.
    t_DialogueForPermission d = eigene;
    d.translation += QStringLiteral("\n\n") + hinweis;
    return d;
}

// Call this before the calculation that may move the value, because the figure to compare with is
// read here. lesen is kept and called again by hinweis, so whatever it refers to must live until
// then.
void TWertwaechter::beobachte(bool getippt, t_LocalizedString name, std::function<double()> lesen,
                              quint8 dezimalen, t_LocalizedString einheit, Regel regel) {
    if (!getippt)
        return;
    // Must be read before lesen is moved into the entry below.
    const double vorher = lesen();
    werte.append({std::move(name), QString(), std::move(lesen), dezimalen, std::move(einheit),
                  std::move(regel), vorher});
}

void TWertwaechter::beobachte(bool getippt, const t_Eingabewert& wert, std::function<double()> lesen,
                              Regel regel) {
    if (getippt)
        beobachte(true, wert.name, std::move(lesen), wert.eingabeStellen(), wert.einheit, std::move(regel));
}

// For a name that is already finished text: the localized name stays empty, and hinweis uses the
// text instead.
void TWertwaechter::beobachte(bool getippt, const QString& name, std::function<double()> lesen,
                              quint8 dezimalen, t_LocalizedString einheit, Regel regel) {
    if (!getippt)
        return;
    const double vorher = lesen();
    werte.append({t_LocalizedString{}, name, std::move(lesen), dezimalen, std::move(einheit),
                  std::move(regel), vorher});
}

// Compares with the figure passed in instead of the one read by beobachte. It changes the entry
// added last, so it belongs directly after the beobachte it refers to; without entries it does
// nothing.
void TWertwaechter::abEingabe(double eingabe) {
    if (!werte.isEmpty())
        werte.last().vorher = eingabe;
}

// Lets the last entry show its new value with up to three decimals where the page's own would
// round it.
void TWertwaechter::genau() {
    if (!werte.isEmpty())
        werte.last().genau = true;
}

// Empty when nothing visibly moved. With two decimals, 2.004 becoming 2.001 stays silent because
// both read 2.00. The entries are kept, so a further call reads the values afresh.
QString TWertwaechter::hinweis() const {
    QString saetze;
    for (const t_Wert& w : werte) {
        const double nachher = w.lesen();
        // Compared as the page shows them: a move below the shown decimals is none the user could see. A
        // figure that stayed as it was is that without writing it.
        if (nachher == w.vorher || zahlText(w.vorher, w.dezimalen) == zahlText(nachher, w.dezimalen))
            continue;
        const QString name =
            w.nameText.isEmpty() ? TQuiranBLL::getLocalizedString(w.name, tools) : w.nameText;
        if (!saetze.isEmpty())
            saetze += QLatin1Char('\n');
        // The extra decimals serve only the sentence; whether a value moved was decided above with
        // the page's decimals.
        const quint8 stellen = w.genau ? genaueStellen(nachher, w.dezimalen) : w.dezimalen;
        saetze += verschobenText(tools, name, w.regel(w.vorher, nachher), nachher, stellen, w.einheit);
    }
    return saetze;
}
