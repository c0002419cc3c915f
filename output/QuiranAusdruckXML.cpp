// The printout content: its life cycle, header and footer, the shared row builders and sections, and
// the choice of the part's builder. The builders of the parts live in QuiranAusdruck*.cpp.

#include "output/QuiranAusdruckXML.h"
#include "output/QuiranFeldstellen.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "output/QuiranAusgabeTeile.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

// The maker's addresses in the footer: Switzerland has an office of its own.
const QString MAIL_SCHWEIZ = QStringLiteral("info@tervane.ch");
// Applies to every region other than Switzerland, and also when there are no language settings to
// ask.
const QString MAIL_STANDARD = QStringLiteral("info@tervane.de");
const QString INTERNET = QStringLiteral("www.tervane.de");

// Lines of a multi-line text; the letterhead keeps CR LF, the project page's memos a bare LF.
QStringList zeilenVon(const QString& text) {
    // Splitting an empty text would give one empty line; this gives no line at all.
    if (text.isEmpty())
        return {};
    // The pair CR LF has to stand first in the pattern. With the single characters first, "a\r\nb"
    // would split into three lines with an empty one in the middle.
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    return text.split(zeilenende);
}

// Always fills exactly N cells, so callers may leave off trailing texts and alignments. Missing
// texts become empty and missing alignments alUndefined; with N = 3 and two texts the third cell
// is empty. Texts beyond N are dropped.
template <std::size_t N>
std::array<TRecString, N> zellen(const QStringList& texte, const QList<TEnumAlignment>& ausrichtung) {
    std::array<TRecString, N> res;
    for (std::size_t i = 0; i < N; ++i) {
        const qsizetype k = qsizetype(i);
        res[i].value = k < texte.size() ? texte.at(k) : QString();
        res[i].alignment = k < ausrichtung.size() ? ausrichtung.at(k) : alUndefined;
    }
    return res;
}

} // namespace

TAusdruckQuelle::~TAusdruckQuelle() = default;

namespace {

// The returned pointer stays valid for the whole run, as ausdruckTeile() keeps its array in a
// static. Null means that the part has no printout.
const TAusdruckTeil* ausdruckTeil(t_enumProgrammteil teil) {
    for (const TAusdruckTeil& a : ausdruckTeile())
        if (a.teil == teil)
            return &a;
    return nullptr;
}

} // namespace

// The result points into the records of c instead of copying them, so c has to outlive it and must
// not be a temporary.
std::optional<TGedruckterTeil> gedruckterTeil(const TRecPrint& c, t_enumProgrammteil teil) {
    if (const TAusdruckTeil* a = ausdruckTeil(teil))
        return a->abschnitte(c);
    return std::nullopt;
}

// Picture and figures are all taken by the same forDS, so that they describe the same vessels:
// those of a station when it is set, otherwise the pre-pressurised ones.
t_Behaelternutzung behaelternutzung(TAusdehnungAuslegung& auslegung, bool forDS) {
    t_Behaelternutzung res;
    res.bild = QImage(NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the background must be filled before anything is
    // drawn on it.
    res.bild.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the image is handed on.
        QPainter p(&res.bild);
        const QColor weiss(Qt::white);
        const QString schrift = QStringLiteral("Arial");
        if (forDS)
            auslegung.dsNutzungsgradBild(&p, weiss, NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, schrift);
        else
            auslegung.magNutzungsgradBild(&p, weiss, NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, schrift);
    }
    res.vnSoll = forDS ? auslegung.dsVnSoll() : auslegung.magVnSoll();
    // The water of the vessels the picture shows: a station's vessels take the plant's water, the
    // pre-pressurised vessels what they hold up to the final pressure.
    res.wasser = forDS ? auslegung.dsVnWasser() : auslegung.magGWasser();
    res.gesamtvolumen = forDS ? auslegung.dsGVolumen() : auslegung.magGVolumen();
    return res;
}

// The services object is only borrowed: it must outlive this source, which never deletes it.
TAusdruckTeilQuelle::TAusdruckTeilQuelle(TQuiranTools* tools) : tools(tools) {}

// Finds the sizing in two steps: a finder registered in the part's row wins, otherwise the part's
// manager answers with the sizing of its result. Null tells behaelternutzung and nennvolumen to
// report nothing.
TAusdehnungAuslegung* TAusdruckTeilQuelle::auslegung(t_enumProgrammteil teil, t_enumMagArt seite) const {
    const TAusdruckTeil* a = ausdruckTeil(teil);
    // A registered finder gets only the services object, so seite makes no difference for such a
    // part.
    if (a && a->auslegung)
        return a->auslegung(tools);
    // The cast of a null pointer gives null, so a missing services object, a missing manager and a
    // manager that is no TErgebnisTeil all end in the null below. The flag is true for the
    // pressure side and false for any other side.
    if (auto* m = dynamic_cast<TErgebnisTeil*>(tools ? tools->getProgrammteil(teil) : nullptr))
        return m->getErgebnisAuslegung(seite == DRUCKSEITIG);
    return nullptr;
}

std::optional<t_Behaelternutzung> TAusdruckTeilQuelle::behaelternutzung(t_enumProgrammteil teil,
                                                                        t_enumMagArt seite, bool forDS) {
    TAusdehnungAuslegung* a = auslegung(teil, seite);
    if (!a)
        return std::nullopt;
    // The leading colons are needed: inside this method the plain name finds the member function,
    // which hides the free function of the same name.
    return ::behaelternutzung(*a, forDS);
}

std::optional<t_Nennvolumenherleitung>
TAusdruckTeilQuelle::nennvolumen(t_enumProgrammteil teil, t_enumMagArt seite, std::optional<bool> forDS) {
    const TAusdehnungAuslegung* a = auslegung(teil, seite);
    if (!a)
        return std::nullopt;
    // A given false counts as an answer and asks for vessels. Only an empty forDS falls back to
    // the kind the sizing has chosen.
    return a->nennvolumenHerleitung(forDS.value_or(a->getDSAusgewaehlt()));
}

// ---- Life cycle -----------------------------------------------------------------------------------

TAusdruckXML::TAusdruckXML(TQuiranTools* AToolsObject, t_enumProgrammteil AGewaehlt, bool AForDS,
                           const t_AusdruckOptionen& AOptionen, TAusdruckQuelle* quelle)
    : quelle(quelle) {
    addObj(AToolsObject);
    clearContent();
    // These fields must be set before the builders run: the header reads FOptionen, and the shared
    // sections read FGewaehlt, FForDS and FAlternativ.
    FGewaehlt = AGewaehlt;
    FAlternativ = AOptionen.ausdruckAlt;
    FForDS = AForDS;
    FOptionen = AOptionen;
    // Without the services object the content stays empty, header and footer included, even if a
    // source was handed in.
    if (!tools)
        return;
    // The locale has to be known before the first row is built, since n and f format every figure
    // with it.
    locale = ausgabeLocale(tools);
    // The parameter hides the member of the same name, hence this->. A source handed in stays the
    // caller's and must live as long as it is read; only the default one is owned, through
    // eigeneQuelle, while the member quelle merely points at it.
    if (!this->quelle) {
        eigeneQuelle = std::make_unique<TAusdruckTeilQuelle>(tools);
        this->quelle = eigeneQuelle.get();
    }
    baueKopfUndFuss();
    baueInhalt();
}

TAusdruckXML::~TAusdruckXML() {
    clearContent();
}

// Assigning a fresh record resets all sections at once, so a record added to TRecPrint needs no
// line of its own here.
void TAusdruckXML::clearContent() {
    FContent = TRecPrint{};
}

// saveFile reports a failure through its reference argument; the result is the reverse, true when
// the file was written.
bool TAusdruckXML::speichereXML(const QString& dateiname) const {
    bool fehler = false;
    TVizuruz::saveFile(XML(), fehler, dateiname, false, false);
    return !fehler;
}

// ---- Formats and texts ----------------------------------------------------------------------------

QString TAusdruckXML::n(double x, int stellen) const {
    return zahlAnzeige(x, stellen, locale);
}

QString TAusdruckXML::f(double x, int stellen) const {
    return zahlGerundet(x, stellen, locale);
}

// Formats without the locale, so that running numbers carry no group separators.
QString TAusdruckXML::d(int x) {
    return QString::number(x);
}

// The default texts are UTF-8 literals; the explicit conversion keeps umlauts and signs such as °.
QString TAusdruckXML::t(int id, const char* vorgabe) const {
    return getLocalizedString(id, QString::fromUtf8(vorgabe));
}

// A translation number of 0 stands for no text and gives an empty cell, which is how key rows
// leave out a symbol or a unit.
QString TAusdruckXML::t(const t_TextId& text) const {
    return text.translationID ? getLocalizedString(text) : QString();
}

// ---- Header and footer ----------------------------------------------------------------------------

void TAusdruckXML::baueKopfUndFuss() {
    TRecHeader& h = FContent.header;
    h.logo = tools->getPathToImageFolder() + QStringLiteral("gui/quiranLogoPrint_ci2.jpg");
    h.versionsnr = tools->getAktuelleVersion(true);
    const TQuiranSpracheinstellungen* einstellungen = tools->getSpracheinstellungen();
    // Without language settings the letterhead is an empty text, which zeilenVon turns into no
    // lines.
    h.firmenkopf = zeilenVon(einstellungen ? einstellungen->getStandardFirmenkopf() : QString());
    const auto wert = [](const QString& translation, const QString& value) {
        return TRecValue{translation, value, false, alLeft};
    };
    const QString doppelpunkt = QStringLiteral(":");
    // The project's text is also a column head without colon; the header's labels all end in one.
    QString projekt = t(2909, "Projekt:");
    // Only a missing colon is added: "Projekt" becomes "Projekt:", while "Projekt:" stays as it is
    // and does not end in two.
    if (!projekt.endsWith(doppelpunkt))
        projekt += doppelpunkt;
    h.projekt = wert(projekt, FOptionen.bezeichnung);
    h.projektnr = wert(t(1488, "Projektnummer") + doppelpunkt, FOptionen.nummer);
    h.datum = wert(t(338, "Datum") + doppelpunkt, FOptionen.datum);
    h.sachbearbeiter = wert(t(833, "Sachbearbeiter") + doppelpunkt, FOptionen.sachbearbeiter);
    // The page number is not known while the content is built, so the value carries the marker
    // =PageNumber in place of a figure.
    h.seite = wert(t(834, "Seite") + doppelpunkt, QStringLiteral("=PageNumber"));
    h.bemerkung.translation = t(298, "Bemerkung") + doppelpunkt;
    // A printout has room for two remark lines.
    h.bemerkung.list = zeilenVon(FOptionen.bemerkungen).mid(0, 2);

    const bool schweiz = einstellungen && einstellungen->getRegion().id == SWITZERLAND;
    FContent.footer.mail = {QStringLiteral("E-Mail:"), schweiz ? MAIL_SCHWEIZ : MAIL_STANDARD, true, alLeft};
    FContent.footer.internet = {QStringLiteral("Internet:"), INTERNET, true, alRight};
}

// ---- Row builders ---------------------------------------------------------------------------------

void TAusdruckXML::addContent1(TArrContent1& rows, const QStringList& texte,
                               const QList<TEnumAlignment>& ausrichtung, t_Zeilenstil stil) {
    // No texts, no row. A list with one empty text still adds a row, and the two wider builders
    // below add one even for an empty list.
    if (texte.isEmpty())
        return;
    TRecContent1 zeile{zellen<3>(texte, ausrichtung), stil.bold, stil.underlined, stil.marked};
    // The middle cell holds the value and goes to the right unless the caller gave an alignment. A
    // row of one text has no value there and keeps its alignment untouched.
    if (zeile.cols[1].alignment == alUndefined && !zeile.cols[1].value.isEmpty())
        zeile.cols[1].alignment = alRight;
    rows.append(zeile);
}

// The text goes into the first cell and the other two stay empty, so the right alignment of values
// does not apply to it.
void TAusdruckXML::addEinzelzeile(TArrContent1& rows, const QString& text, TEnumAlignment ausrichtung,
                                  t_Zeilenstil stil) {
    addContent1(rows, {text}, {ausrichtung}, stil);
}

void TAusdruckXML::addLeerzeile(TArrContent1& rows) {
    addEinzelzeile(rows, QStringLiteral(" "), alUndefined);
}

void TAusdruckXML::addUnterueberschrift(TArrContent1& rows, const QString& text) {
    addEinzelzeile(rows, text, alCenter, FETT);
}

void TAusdruckXML::addContent2(TArrContent2& rows, const QStringList& texte,
                               const QList<TEnumAlignment>& ausrichtung, t_Zeilenstil stil) {
    TRecContent2 zeile{zellen<4>(texte, ausrichtung), stil.bold, stil.underlined, stil.marked};
    // The cells are label, symbol, value and unit. A value moves to the right only when a unit
    // follows: "120" with "mm" is right-aligned, a plain text without unit is not. A caller who
    // wants the figure column without a unit passes a blank as unit.
    if (zeile.cols[2].alignment == alUndefined && !zeile.cols[3].value.isEmpty())
        zeile.cols[2].alignment = alRight;
    rows.append(zeile);
}

void TAusdruckXML::addContentWt(TArrContentWt& rows, const QStringList& texte,
                                const QList<TEnumAlignment>& ausrichtung, t_Zeilenstil stil) {
    TRecContentWt zeile{zellen<5>(texte, ausrichtung), stil.bold, stil.underlined, stil.marked};
    TRecString& primaer = zeile.cols[3];
    TRecString& sekundaer = zeile.cols[4];
    if (sekundaer.alignment == alUndefined && !sekundaer.value.isEmpty())
        sekundaer.alignment = alRight;
    // A primary value without a secondary one applies to the whole unit and is centred between the
    // two columns. The test is for an empty text, so a blank in the secondary cell counts as a
    // value and keeps the primary one on the right, as the material rows of the heat exchanger use
    // it.
    if (primaer.alignment == alUndefined && !primaer.value.isEmpty())
        primaer.alignment = sekundaer.value.isEmpty() ? alCenter : alRight;
    rows.append(zeile);
}

TRecHeadline TAusdruckXML::headline(const QString& text, TEnumAlignment ausrichtung, bool underlined,
                                    bool hidden) {
    return TRecHeadline{{text, ausrichtung}, underlined, hidden};
}

TRecHeadline TAusdruckXML::abschnitt(const QString& text) {
    return headline(text, alUndefined, true, false);
}

TRecHeadline TAusdruckXML::titel(const QString& text) {
    return headline(text, alCenter, false, false);
}

// ---- Shared sections ------------------------------------------------------------------------------

TRecElements1 TAusdruckXML::behaelternutzungAbschnitt(t_enumMagArt seite, const QString& zusatz) {
    TRecElements1 e;
    const std::optional<t_Behaelternutzung> nutzung = quelle->behaelternutzung(FGewaehlt, seite, FForDS);
    // Without a sizing the section comes back with neither headline nor rows; callers can append
    // it without a test of their own.
    if (!nutzung)
        return e;
    const QString kopf = t(296, "Behälternutzung");
    // Both texts go into one arg call, which replaces the places in a single pass, so a percent
    // sign with a digit in the addition is not taken for a place.
    e.headline = abschnitt(zusatz.isEmpty() ? kopf : QStringLiteral("%1 (%2)").arg(kopf, zusatz));
    e.img64 = TQuiranTools::convertGraphicToBase64(nutzung->bild);
    addLeerzeile(e.line);
    const QString liter = t(615, "Liter");
    // The required volume with the figures it comes from, then the chosen vessels with the water the
    // picture shows them holding, so that its share is that of one vessel.
    if (const std::optional<t_Nennvolumenherleitung> h = quelle->nennvolumen(FGewaehlt, seite, FForDS)) {
        // A factor of 0 means that none applies, and the row is left out.
        if (h->zuschlagsfaktor > 0.0)
            addContent1(e.line, {t(SWKI_ZUSCHLAGSFAKTOR), n(h->zuschlagsfaktor, 1), QStringLiteral(" ")});
        // The usage section names its volumes by their symbols; the result above names the required one
        // in words already.
        t_Kennzeilen k = nennvolumenKennzeilen(*h);
        // Relies on nennvolumenKennzeilen giving at least one row and ending with the required
        // volume: last() must not be called on an empty list, and another last row would get the
        // wrong label.
        k.zeilen.last().label = {1000, "Vnsoll"};
        kennzeilenZeilen(e.line, k);
    } else {
        // Without a derivation only the bare required volume is shown, under the same label as the
        // last row of the derivation.
        addContent1(e.line, {t(1000, "Vnsoll"), n(nutzung->vnSoll, 0), liter});
    }
    // Without a chosen vessel there is no chosen volume nor its water to show.
    if (nutzung->gesamtvolumen <= 0.0) {
        // The headline and the required volume remain; only the picture, already set above, is
        // taken out again.
        e.img64.clear();
        return e;
    }
    addContent1(e.line, {t(999, "Vn gew:"), n(nutzung->gesamtvolumen, 0), liter});
    // A station's vessels hold the plant's water, which the rows above name already.
    if (!FForDS)
        addContent1(e.line, {t(11707, "Wasser der gewählten Gefäße"), n(nutzung->wasser, 0), liter});
    return e;
}

TRecFuelldruckElem TAusdruckXML::fuelldruckAbschnitt(const t_arrFuelldruck& tabelle,
                                                     const std::optional<t_Netzdruecke>& netz) const {
    TRecFuelldruckElem e;
    // The flag FAlternativ marks the headline as hidden, but its text stays in the record.
    e.headline = headline(t(3067, "Fülldruck"), alUndefined, true, FAlternativ);
    TRecFuelldruck& f = e.table;
    // For a station only the hint in the first line is filled. The table head, its rows and the
    // closing line stay empty, and tabelle is not read.
    if (FForDS) {
        // A station's vessels hold no water before start-up: a table of filling pressures makes no sense.
        f.first[0] = stationshinweis(*this, locale, netz);
        return e;
    }
    f.first[0] = t(787, "Approximate values for the system operating pressure = filling pressure at "
                        "corresponding temperature");
    f.tblHead = {t(871, "max. Systemtemp. in °C"), t(748, "Druck in bar(ü)")};
    // The local reference f hides the formatting method of that name, hence this->f in the loop.
    // An empty tabelle leaves the head standing without rows.
    for (const t_Fuelldruckelement& zeile : tabelle)
        f.tblContent.append({this->f(zeile.fuelltemperatur, 0), n(zeile.fuelldruck, 1)});
    f.last[0] = t(811, "Die Richtigkeit dieser Tabelle ist nur dann gegeben,");
    return e;
}

TAusdruckXML::t_Einheiten TAusdruckXML::einheiten() const {
    // Callers unpack these by position, as in [barUe, grad, prozent, liter, mm]. A changed order
    // would still compile, since they are all texts, and would print wrong units.
    return {t(291, "bar(ü)"), t(743, "°C"), t(2846, "%"), t(615, "Liter"), t(2309, "mm")};
}

void TAusdruckXML::artikelnummerZeile(TArrContent1& rows, const QString& artikelNr) const {
    addContent1(rows, {t(1423, "Artikelnummer"), artikelNr, QStringLiteral(" ")});
}

TRecElements1 TAusdruckXML::empfehlungAbschnitt(const QString& ueberschrift, const QString& bezeichnung,
                                                const QString& artikelNr,
                                                const std::function<void(TArrContent1&)>& weitere) const {
    TRecElements1 ergebnis;
    ergebnis.headline = titel(ueberschrift);
    // The manager is asked for missing units only if the part's row does not say that it names
    // them itself. Without a manager the list is empty.
    const TQuiranProgrammteilBerechnung* m = tools ? tools->getProgrammteil(FGewaehlt) : nullptr;
    const t_AusgabeTeil* teil = ausgabeTeil(FGewaehlt);
    const QList<t_Fehlteil> fehlteile =
        m && !(teil && teil->nenntFehlteile) ? m->fehlendeTeile() : QList<t_Fehlteil>();
    const bool produkt = !artikelNr.isEmpty();
    // The heading appears with a product, or when nothing is missing. An empty article number with
    // missing units therefore leaves only the marked lines below; an empty one without missing
    // units still shows the heading and bezeichnung, but no article row.
    if (produkt || fehlteile.isEmpty()) {
        addUnterueberschrift(ergebnis.line, t(2774, "Unsere Empfehlung:"));
        addUnterueberschrift(ergebnis.line, bezeichnung);
    }
    if (produkt) {
        artikelnummerZeile(ergebnis.line, artikelNr);
        // The callback is optional and must be tested, as calling an empty std::function throws.
        // It runs only for a found product, after the article number.
        if (weitere)
            weitere(ergebnis.line);
    }
    // Each unit asked for that no product fits stands marked below the recommendation, with why.
    for (const t_Fehlteil& f : fehlteile) {
        // The blank line separates an entry from what stands above it, so the first missing unit
        // gets none when there is no recommendation.
        if (!ergebnis.line.isEmpty())
            addLeerzeile(ergebnis.line);
        addEinzelzeile(ergebnis.line, QStringLiteral("%1: %2").arg(f.was, t(572, "Keine Lösung gefunden")),
                       alUndefined, MANGEL);
        addEinzelzeile(ergebnis.line, f.mitRat(), alUndefined, MANGEL);
    }
    return ergebnis;
}

void TAusdruckXML::gefaessZeilen(TArrContent1& rows, const QString& grundgefaess, const QString& folgegefaess,
                                 const t_Gefaessdruecke& p) const {
    // A station is described by its basic and follow-up vessels; the pressures in p are not read
    // then.
    if (FForDS) {
        addContent1(rows, {t(485, "Grundgefäß"), grundgefaess});
        addContent1(rows, {t(458, "Folgegefäß"), folgegefaess});
        return;
    }
    const QString bar = t(291, "bar");
    addContent1(rows, {t(1415, "Vordruck"), n(p.vordruck, druckStellen(p.vordruck)), bar});
    // The filling pressure is optional; the row is left out when there is none, rather than
    // showing a 0.
    if (p.fuelldruck)
        addContent1(rows, {t(3067, "Filling pressure"), n(*p.fuelldruck, 1), bar});
    addContent1(rows, {t(1510, "Enddruck"), n(p.enddruck, druckStellen(p.enddruck)), bar});
}

void TAusdruckXML::groessenZeilen(TArrContent1& rows, double hoehe, double durchmesser) const {
    // The subheading must not stand alone, so nothing is written without a limit. The same tests
    // follow per row because one limit may be set without the other.
    if (!begrenztGefaess(hoehe) && !begrenztGefaess(durchmesser))
        return;
    const QString mm = t(EINHEIT_MM);
    addUnterueberschrift(rows, t(222, "Anforderungen an die Größe"));
    if (begrenztGefaess(hoehe))
        addContent1(rows, {t(629, "max Höhe"), n(hoehe, 0), mm});
    if (begrenztGefaess(durchmesser))
        addContent1(rows, {t(627, "max Durchmesser"), n(durchmesser, 0), mm});
}

TRecElements1 TAusdruckXML::vorgabenAbschnitt(const t_Vorgaben& v) const {
    const QString grad = t(743, "°C");
    const QString prozent = t(2846, "%");
    TRecElements1 vorgaben;
    vorgaben.headline = abschnitt(t(3063, "Vorgaben"));
    TArrContent1& rows = vorgaben.line;
    addUnterueberschrift(rows, t(966, "Temperaturen"));
    addUnterueberschrift(rows, v.auslegung);
    addContent1(rows, {t(1010, "Vorlauftemperatur"), n(v.vorlauf, v.temperaturStellen), grad});
    addContent1(rows, {t(1318, "Rücklauftemperatur"), n(v.ruecklauf, v.temperaturStellen), grad});
    // Without a limiter the row is missing altogether; the dereference below depends on this test.
    if (v.begrenzer)
        addContent1(rows, {t(3045, "Begrenzer/Wächter"), n(*v.begrenzer, v.temperaturStellen), grad});
    kennzeilenZeilen(rows, t_Kennzeilen().frostschutz(v.frostschutz));
    addContent1(rows, {t(1338, "Ausdehnung"), n(v.ausdehnung, 1), prozent});
    addLeerzeile(rows);
    const t_Druckvorgaben& p = v.druck;
    const QString barUe = t(291, "bar(ü)");
    addUnterueberschrift(rows, t(2224, "Drücke"));
    addContent1(rows, {t(948, "statischer Druck"), n(p.statisch, 1), barUe});
    addContent1(rows, {t(2578, "Min. Zulaufdruck für Umwälzpumpe(n)"), n(p.zulauf, 1), barUe});
    addContent1(rows,
                {t(651, "Mindestbetriebsdruck"), n(p.mindestbetrieb, druckStellen(p.mindestbetrieb)), barUe});
    addContent1(rows, {t(242, "Ansprechdruck Sicherheitsventil"), n(p.ansprechSV, 1), barUe});
    addContent1(rows, {t(231, "Installation end pressure"), n(p.enddruck, druckStellen(p.enddruck)), barUe});
    return vorgaben;
}

// Returns head rows, one row per generator and a single bold total. The total is taken from gesamt
// and not added up here, so the caller has to keep it in step with daten.
TArrErzeugerParts2 TAusdruckXML::erzeugerTabelle2(const TArrErzeugerElement2& kopf,
                                                  const t_ArrAusgabeErzeugerdaten& daten,
                                                  const t_AusgabeErzeugerdaten& gesamt) const {
    // Generator rows and the total share this layout of seven cells, the third of them empty. The
    // head rows handed in as kopf have to match it column by column.
    const auto zeile = [this](const QString& nummer, const QString& typ, const t_AusgabeErzeugerdaten& e,
                              bool fett) -> TRecErzeugerRow2 {
        return {{nummer, typ, QString(), n(e.leistung, 0), n(e.inhalt, 0), e.adlKlein, e.adlGross}, fett};
    };
    TArrErzeugerElement2 erzeuger;
    // Generators are numbered from 1 in the order of daten; the total row carries no number.
    for (int i = 0; i < daten.size(); ++i)
        erzeuger.append(zeile(d(i + 1), daten.at(i).typ, daten.at(i), false));
    return {kopf, erzeuger, {zeile(QString(), t(954, "Total"), gesamt, true)}};
}

// The data-list counterpart of erzeugerTabelle2: instead of a table row, each generator gets a
// title line and two detail lines. Here too the totals come ready from gesamt and are not summed.
TRecErzeuger1 TAusdruckXML::erzeugerAbschnitt1(const QString& ueberschrift, const QString& inhaltGesamt,
                                               const t_ArrAusgabeErzeugerdaten& daten,
                                               const t_AusgabeErzeugerdaten& gesamt,
                                               const QString& einzelabsicherung) const {
    const QString kw = t(2304, "kW");
    const QString l = t(2305, "l");
    TRecErzeuger1 erzeuger;
    erzeuger.headline = abschnitt(ueberschrift);
    for (int i = 0; i < daten.size(); ++i) {
        const t_AusgabeErzeugerdaten& e = daten.at(i);
        // The first inner list is the title with number and type. The detail lines leave their
        // first cell empty, so they stand indented below the type.
        erzeuger.elements.append({{d(i + 1), e.typ, QString(), QString()},
                                  {{QString(), t(1500, "Leistung"), n(e.leistung, 0), kw},
                                   {QString(), t(540, "Inhalt"), n(e.inhalt, 0), l}}});
    }
    addUnterueberschrift(erzeuger.sub, t(3064, "Gesamt"));
    addContent1(erzeuger.sub, {t(607, "Leistung"), n(gesamt.leistung, 0), kw}, {}, FETT);
    addContent1(erzeuger.sub, {inhaltGesamt, n(gesamt.inhalt, 0), l}, {}, FETT);
    addContent1(erzeuger.sub, {t(1476, "Einzelabsicherung"), einzelabsicherung, QStringLiteral(" ")});
    return erzeuger;
}

// Translates key rows into the four columns of the datasheet. Its twin below does the same for the
// data list, so one t_Kennzeilen can feed both layouts. Neither switch has a default: a new kind
// of row writes nothing until both get a case.
void TAusdruckXML::kennzeilenZeilen(TArrContent2& rows, const t_Kennzeilen& kennzeilen) const {
    for (const t_Kennzeile& k : kennzeilen.zeilen) {
        switch (k.art) {
        case t_Kennzeile::ZAHL:
            addContent2(rows, {t(k.label), t(k.symbol), n(k.zahl, k.stellen), t(k.einheit)});
            break;
        case t_Kennzeile::TEXT:
            addContent2(rows, {t(k.label), t(k.symbol), k.text, t(k.einheit)});
            break;
        case t_Kennzeile::ANFORDERUNG:
            // A requirement fills only the first cell, with label and text joined, so it takes no
            // part in the columns of figures.
            addContent2(rows, {QStringLiteral("%1: %2").arg(t(k.label), k.text)});
            break;
        case t_Kennzeile::UEBERSCHRIFT:
            addContent2(rows, {t(k.label), QString(), QString(), QString()}, {}, UNTERSTRICHEN);
            break;
        case t_Kennzeile::LEERZEILE:
            addContent2(rows, {QStringLiteral(" "), QString(), QString(), QString()});
            break;
        // A paragraph mark writes no row in either layout; the case is there so that the kind is
        // handled on purpose.
        case t_Kennzeile::ABSATZ:
            break;
        }
    }
}

// The data list has no symbol column, so k.symbol is dropped here. Headings become centred bold
// lines instead of underlined ones.
void TAusdruckXML::kennzeilenZeilen(TArrContent1& rows, const t_Kennzeilen& kennzeilen) const {
    for (const t_Kennzeile& k : kennzeilen.zeilen) {
        switch (k.art) {
        case t_Kennzeile::ZAHL:
            addContent1(rows, {t(k.label), n(k.zahl, k.stellen), t(k.einheit)});
            break;
        case t_Kennzeile::TEXT:
            addContent1(rows, {t(k.label), k.text, t(k.einheit)});
            break;
        case t_Kennzeile::ANFORDERUNG:
            addEinzelzeile(rows, QStringLiteral("%1: %2").arg(t(k.label), k.text), alUndefined);
            break;
        case t_Kennzeile::UEBERSCHRIFT:
            addUnterueberschrift(rows, t(k.label));
            break;
        case t_Kennzeile::LEERZEILE:
            addLeerzeile(rows);
            break;
        case t_Kennzeile::ABSATZ:
            break;
        }
    }
}

// The number of rows depends on two choices. A station gets two rows, or one with a factor;
// vessels get four, or three with a factor.
void TAusdruckXML::wasservorlageZeilen(TArrContent2& rows, bool ds, const t_Wasservorlage& w) const {
    const QString oder = t(789, "oder");
    const QString liter = t(2305, "Liter");
    // A factor takes the place of the percentage, and the row with the same reserve in litres is
    // left out as well.
    if (w.swkiFaktor)
        // A factor has no unit; the blank in its place keeps it in the column of the figures above.
        addContent2(rows, {t(SWKI_ZUSCHLAGSFAKTOR), QString(), n(*w.swkiFaktor, 1), QStringLiteral(" ")});
    else
        addContent2(rows, {t(870, "Water reserve"), QString(), n(w.prozent, 1), t(2846, "%")});
    // A station stops here: the rows for the real water reserve further down are for vessels only.
    if (ds) {
        if (!w.swkiFaktor)
            addContent2(rows, {QString(), oder, n(w.liter, literStellen(w.liter)), liter});
        return;
    }
    if (!w.swkiFaktor)
        addContent2(rows, {QStringLiteral("     %1").arg(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter")), oder,
                           n(w.liter, literStellen(w.liter)), liter});
    addContent2(rows, {t(878, "Real water reserve"), QString(), n(w.eff, 1), t(2846, "%")});
    addContent2(rows, {QString(), oder, n(w.inhalt, 0), liter});
}

// ---- The part's builder ---------------------------------------------------------------------------

void TAusdruckXML::baueInhalt() {
    // A selection without a printed part gets header and footer only.
    if (const TAusdruckTeil* a = ausdruckTeil(FGewaehlt))
        a->baue(*this, *quelle);
}
