/*
 * Turns the engine's message reply into display lines and words how a result falls short of the
 * permitted pressure drops and the required area. A reply is decoded, split into lines and matched
 * by code against one table that fixes the number and kind of fields; a single line that does not
 * fit rejects the whole reply, and halvixAntwortauszug can supply a cleaned excerpt of the raw
 * text. The second half compares a result with the input's limits: mangelangaben collects pairs of
 * label and value, from which erfuellungszeilen builds its lines.
 */
#include "modules/WaermeuebertragerMeldungen.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranRegelmeldung.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerEingabe.h"
#include "modules/WaermeuebertragerErgebnis.h"
#include "modules/WaermeuebertragerMedien.h"
#include "modules/halvix/halvixComClient.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// What a message of the engine says and which figures it brings, as the engine gives them.
enum class t_Wert { SEITE, ZAHL, ZAHL_ODER_LEER, TEXT };

// werte lists the fields in the order the engine sends them, which need not be the order of <X>,
// <Y>, <Z> in vorgabe; meldungstext does the assignment. Its length is also the number of fields a
// message must have.
struct t_Meldungsart {
    int code;
    int textId;
    const char* vorgabe;
    QList<t_Wert> werte;
    // A reason why the unit of the message before does not fit.
    bool grund = false;
};

const QList<t_Meldungsart>& meldungsarten() {
    using W = t_Wert;
    // A new entry with placeholders also needs a case in meldungstext, whose default returns the
    // text with the placeholders unfilled. The list is static, so the pointers handed out by
    // meldungsart stay valid.
    static const QList<t_Meldungsart> arten{
        {HALVIX_MELDUNG_MEDIUM_UNBEKANNT,
         10920,
         "<X>: Das Medium <Y> ist der Rechenbibliothek unbekannt.",
         {W::SEITE, W::ZAHL}},
        {HALVIX_MELDUNG_KEINE_STOFFDATEN,
         10921,
         "<X>: keine Stoffdaten für <Y> bei <Z> °C.",
         {W::SEITE, W::ZAHL, W::ZAHL, W::ZAHL}},
        {HALVIX_MELDUNG_WARM_NICHT_KUEHLER,
         10922,
         "<X>: Die Austrittstemperatur <Y> °C muss unter der Eintrittstemperatur <Z> °C liegen.",
         {W::SEITE, W::ZAHL, W::ZAHL}},
        {HALVIX_MELDUNG_KALT_NICHT_WAERMER,
         10923,
         "<X>: Die Austrittstemperatur <Y> °C muss über der Eintrittstemperatur <Z> °C liegen.",
         {W::SEITE, W::ZAHL, W::ZAHL}},
        {HALVIX_MELDUNG_TEMPERATURKREUZ,
         10924,
         "Die Temperaturen kreuzen sich: Die warme Seite muss an beiden Enden wärmer sein als die kalte.",
         {}},
        {HALVIX_MELDUNG_KEINE_VORGABE, 10925, "Weder Leistung noch Durchfluss angegeben.", {}},
        {HALVIX_MELDUNG_PLATTE_UNBEKANNT,
         10926,
         "Die Platte <X> ist der Rechenbibliothek unbekannt.",
         {W::ZAHL}},
        {HALVIX_MELDUNG_KEIN_KANAL, 10927, "Jede Seite braucht mindestens einen Kanal.", {}},
        {HALVIX_MELDUNG_KEINE_PLATTE, 10928, "Keine Platte entspricht der Auswahl.", {}},
        {HALVIX_MELDUNG_KEINE_EINHEIT, 10929, "Keine passende Einheit gefunden.", {}},
        {HALVIX_MELDUNG_EINHEIT_REICHT_NICHT, 10930, "Die Einheit <X> reicht nicht aus:", {W::TEXT}},
        {HALVIX_MELDUNG_GROESSTE_EINHEIT, 10931, "Auch die größte Einheit <X> reicht nicht aus:", {W::TEXT}},
        {HALVIX_MELDUNG_FLAECHE, 10932, "Fläche <X> m² statt <Y> m²", {W::ZAHL, W::ZAHL_ODER_LEER}, true},
        {HALVIX_MELDUNG_DRUCKVERLUST,
         10933,
         "Druckverlust (<X>) <Y> kPa statt höchstens <Z> kPa",
         {W::SEITE, W::ZAHL, W::ZAHL},
         true},
        {HALVIX_MELDUNG_DRUCK, 10934, "Druck über <X> bar", {W::ZAHL}, true},
        {HALVIX_MELDUNG_TEMPERATUR, 10935, "Temperatur über <X> °C", {W::ZAHL}, true},
    };
    return arten;
}

const t_Meldungsart* meldungsart(int code) {
    for (const t_Meldungsart& a : meldungsarten())
        if (a.code == code)
            return &a;
    return nullptr;
}

std::optional<double> zahl(const QString& text) {
    bool ok = false;
    const double x = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

QString grossAnfang(QString text) {
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString seitenwort(const TQuiranBLL& texte, bool primaer) {
    return primaer ? texte.getLocalizedString(813, QStringLiteral("primäre Seite"))
                   : texte.getLocalizedString(919, QStringLiteral("sekundäre Seite"));
}

// A whole number without decimals, any other with one.
QString ganzOderZehntel(double x, const QLocale& locale) {
    // The tolerance lets 24.9999999999 still count as the whole number 25.
    return zahlAnzeige(x, std::fabs(x - std::round(x)) < 1e-9 ? 0 : 1, locale);
}

QString ersetze(QString text, const QStringList& werte) {
    static const QString platzhalter[] = {QStringLiteral("<X>"), QStringLiteral("<Y>"),
                                          QStringLiteral("<Z>")};
    for (int i = 0; i < werte.size() && i < 3; ++i)
        text.replace(platzhalter[i], werte.at(i));
    return text;
}

// One message in words; nullopt when its figures do not fit its code.
std::optional<QString> meldungstext(const TQuiranBLL& texte, const t_Meldungsart& art,
                                    const QStringList& felder, bool kuehlung, const QLocale& locale) {
    // The fixed indexes further down rely on this count and on the loop adding one entry to seiten
    // or zahlen for each side or number field.
    if (felder.size() != art.werte.size())
        return std::nullopt;
    QList<double> zahlen;
    QStringList seiten;
    for (int i = 0; i < felder.size(); ++i) {
        const QString f = felder.at(i).trimmed();
        switch (art.werte.at(i)) {
        // In cooling the sides swap: with kuehlung set, W becomes the secondary side and K the
        // primary one.
        case t_Wert::SEITE:
            if (f != QLatin1String("W") && f != QLatin1String("K"))
                return std::nullopt;
            // The warm side is the primary one in heating.
            seiten << seitenwort(texte, (f == QLatin1String("W")) != kuehlung);
            break;
        case t_Wert::ZAHL_ODER_LEER:
            if (f.isEmpty()) {
                // NaN keeps the place of the missing figure, so the indexes stay right; it is
                // printed as "?". A field that is not empty falls through and must be a number.
                zahlen << qQNaN();
                break;
            }
            [[fallthrough]];
        case t_Wert::ZAHL: {
            const auto x = zahl(f);
            if (!x)
                return std::nullopt;
            zahlen << *x;
            break;
        }
        case t_Wert::TEXT:
            if (f.isEmpty())
                return std::nullopt;
            break;
        }
    }
    const QString vorlage = texte.getLocalizedString(art.textId, QString::fromUtf8(art.vorgabe));
    const auto n = [&locale](double x, int stellen) {
        return std::isnan(x) ? QStringLiteral("?") : zahlAnzeige(x, stellen, locale);
    };
    // The drops arrive in Pa and are worded in kPa: 25300 becomes 25.3.
    const auto kpa = [&n](double pa) { return n(pa / 1000.0, 1); };
    switch (art.code) {
    case HALVIX_MELDUNG_MEDIUM_UNBEKANNT:
        return ersetze(vorlage, {seiten.at(0), QString::number(qRound(zahlen.at(0)))});
    case HALVIX_MELDUNG_KEINE_STOFFDATEN: {
        const int code = qRound(zahlen.at(0));
        QString medium = texte.getLocalizedString(mediumText(code, QString()));
        if (medium.isEmpty())
            medium = QString::number(code);
        // Water is named without a concentration. For other media the share is printed as a
        // percentage, 0.34 as 34 %.
        if (code != MEDIUM_WASSER)
            medium += QStringLiteral(" %1 %").arg(zahlGerundet(zahlen.at(1) * 100.0, 0, locale));
        return ersetze(vorlage, {seiten.at(0), medium, n(zahlen.at(2), 1)});
    }
    case HALVIX_MELDUNG_WARM_NICHT_KUEHLER:
    case HALVIX_MELDUNG_KALT_NICHT_WAERMER:
        // The inlet temperature comes first in the message, but the template names the outlet
        // first, so the two are swapped: the fields W;70;75 put 75 in <Y> and 70 in <Z>.
        return ersetze(vorlage, {seiten.at(0), n(zahlen.at(1), 1), n(zahlen.at(0), 1)});
    case HALVIX_MELDUNG_PLATTE_UNBEKANNT:
        return ersetze(vorlage, {QString::number(qRound(zahlen.at(0)))});
    case HALVIX_MELDUNG_EINHEIT_REICHT_NICHT:
    case HALVIX_MELDUNG_GROESSTE_EINHEIT:
        return ersetze(vorlage, {felder.at(0).trimmed()});
    case HALVIX_MELDUNG_FLAECHE:
        return ersetze(vorlage, {n(zahlen.at(0), 2), n(zahlen.at(1), 2)});
    case HALVIX_MELDUNG_DRUCKVERLUST:
        return ersetze(vorlage, {seiten.at(0), kpa(zahlen.at(0)), kpa(zahlen.at(1))});
    case HALVIX_MELDUNG_DRUCK:
    case HALVIX_MELDUNG_TEMPERATUR:
        return ersetze(vorlage, {ganzOderZehntel(zahlen.at(0), locale)});
    default:
        return vorlage;
    }
}

} // namespace

// An empty reply gives an empty list, while nullopt means that some line has an unknown code or
// unfitting fields; no partial result is returned.
std::optional<QStringList> halvixMeldungstexte(const TQuiranBLL& texte, const QByteArray& antwort,
                                               bool kuehlung, const QLocale& locale) {
    QStringList zeilen;
    // The reasons of the unit named last, which its line takes.
    QStringList gruende;
    bool unterEinheit = false;
    // Finishes the line of the last unit with its reasons, for example "Die Einheit A reicht nicht
    // aus: Druck über 16 bar; Temperatur über 90 °C." The state is reset even when there was
    // nothing to add, so reasons cannot drift to a later unit.
    const auto schliesseEinheit = [&] {
        if (unterEinheit && !zeilen.isEmpty() && !gruende.isEmpty())
            zeilen.last() += QLatin1Char(' ') + gruende.join(QStringLiteral("; ")) + QLatin1Char('.');
        gruende.clear();
        unterEinheit = false;
    };
    for (const QString& zeile : fromAnsi(antwort).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        // A closing line break would otherwise leave an empty code and reject the whole reply.
        if (zeile.trimmed().isEmpty())
            continue;
        // The split keeps empty fields and they count, which lets the second figure of the area
        // message be left blank: "1.2;" after the code gives two fields.
        QStringList felder = zeile.split(u';');
        const QString codeText = felder.takeFirst().trimmed();
        bool ok = false;
        const int code = codeText.toInt(&ok);
        const t_Meldungsart* art = ok ? meldungsart(code) : nullptr;
        if (!art)
            return std::nullopt;
        const std::optional<QString> text = meldungstext(texte, *art, felder, kuehlung, locale);
        if (!text)
            return std::nullopt;
        if (art->grund && unterEinheit) {
            gruende << *text;
            continue;
        }
        // Must run before the new line is appended, as it writes to the last line, which has to be
        // that of the unit.
        schliesseEinheit();
        zeilen << grossAnfang(*text);
        unterEinheit = code == HALVIX_MELDUNG_EINHEIT_REICHT_NICHT || code == HALVIX_MELDUNG_GROESSTE_EINHEIT;
    }
    // The last unit has no message after it to close it.
    schliesseEinheit();
    return zeilen;
}

QString halvixAntwortauszug(const QByteArray& antwort) {
    QString text = fromAnsi(antwort);
    // Control characters such as 0x01 are no white space for simplified(), so they are turned into
    // spaces first.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    text = text.simplified();
    // The text is trimmed again after the cut so that no space precedes the ellipsis, which comes
    // on top of the limit.
    if (text.size() > HALVIX_AUSZUG_ZEICHEN)
        text = text.left(HALVIX_AUSZUG_ZEICHEN).trimmed() + QChar(0x2026);
    return text;
}

// A permitted drop of 0 or less means that there is no limit. At 20 permitted the threshold is
// 20.00000002, so the factor absorbs rounding only.
bool t_WtDruckverlust::zuHoch() const {
    // The engine's own limit: any drop above the permitted one, not only one that shows at a decimal.
    return erlaubt > 0.0 && ist > erlaubt * (1.0 + 1e-9);
}

t_WaermeuebertragerErfuellung erfuellungDes(const t_WaermeuebertragerResult& ergebnis,
                                            const TWaermeuebertragerEingabe_halvix& eingabe) {
    return {.flaechenueberschuss = ergebnis.HeatTransferAreaSurplus,
            .primaer = {ergebnis.Pri_Pd, eingabe.getDruckverlust(false)},
            .sekundaer = {ergebnis.Sek_Pd, eingabe.getDruckverlust(true)}};
}

t_Zahlform druckverlustForm(const t_WtDruckverlust& druckverlust) {
    return druckverlust.zuHoch() ? ueberschreitungForm(druckverlust.ist, druckverlust.erlaubt, true, 1)
                                 : t_Zahlform{druckverlust.ist, 1};
}

t_Zahlform flaechenueberschussForm(double flaechenueberschuss, int stellen) {
    // A negative count would wrap around in the unsigned byte, -1 to 255, so it is raised to 0
    // first.
    const quint8 d = quint8(std::max(stellen, 0));
    // Here 0 is the lower bound and a shortfall is a negative surplus, the reverse of the pressure
    // drop; hence false where druckverlustForm passes true.
    return flaechenueberschuss < 0.0 ? ueberschreitungForm(flaechenueberschuss, 0.0, false, d)
                                     : t_Zahlform{flaechenueberschuss, d};
}

QString druckverlustText(const t_WtDruckverlust& druckverlust, const QLocale& locale) {
    const t_Zahlform f = druckverlustForm(druckverlust);
    return zahlAnzeige(f.wert, f.stellen, locale);
}

QString flaechenueberschussText(double flaechenueberschuss, int stellen, const QLocale& locale) {
    const t_Zahlform f = flaechenueberschussForm(flaechenueberschuss, stellen);
    return zahlAnzeige(f.wert, f.stellen, locale);
}

QList<t_Mangelangabe> mangelangaben(const TQuiranBLL& texte, const t_WaermeuebertragerErfuellung& erfuellung,
                                    const QLocale& locale, int flaecheStellen) {
    // Stays empty when nothing falls short; the order is area, primary side, secondary side.
    QList<t_Mangelangabe> angaben;
    if (erfuellung.flaecheZuKlein())
        angaben.append(
            {texte.getLocalizedString(452, QStringLiteral("Flächenüberschuss")),
             texte.getLocalizedString(10937, QStringLiteral("<X> % statt mindestens 0 %"))
                 .replace(QLatin1String("<X>"),
                          flaechenueberschussText(erfuellung.flaechenueberschuss, flaecheStellen, locale))});
    for (const bool primaer : {true, false}) {
        const t_WtDruckverlust& d = primaer ? erfuellung.primaer : erfuellung.sekundaer;
        if (d.zuHoch())
            angaben.append(
                {QStringLiteral("%1 (%2)").arg(texte.getLocalizedString(383, QStringLiteral("Druckverlust")),
                                               seitenwort(texte, primaer)),
                 ersetze(texte.getLocalizedString(10939, QStringLiteral("<X> kPa statt höchstens <Y> kPa")),
                         {druckverlustText(d, locale),
                          zahlAnzeige(d.erlaubt, genaueStellen(d.erlaubt, 1), locale)})});
    }
    return angaben;
}

// An empty list tells the caller that nothing falls short; the heading appears only with at least
// one line below it.
QStringList erfuellungszeilen(const TQuiranBLL& texte, const t_WaermeuebertragerErfuellung& erfuellung,
                              const QLocale& locale, int flaecheStellen) {
    const QList<t_Mangelangabe> angaben = mangelangaben(texte, erfuellung, locale, flaecheStellen);
    if (angaben.isEmpty())
        return {};
    QStringList zeilen{texte.getLocalizedString(
        10936, QStringLiteral("Der gewählte Wärmeübertrager erfüllt die Anforderungen nicht:"))};
    for (const t_Mangelangabe& a : angaben)
        zeilen << grossAnfang(a.was) + QLatin1Char(' ') + a.wert;
    return zeilen;
}

QString mangelueberschriftKurz(const TQuiranBLL& texte) {
    return texte.getLocalizedString(10940, QStringLiteral("Anforderungen nicht erfüllt"));
}
