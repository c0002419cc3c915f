// The printout content: its life cycle, header and footer, the shared row builders and sections, and
// the choice of the part's builder. The builders of the parts live in QuiranAusdruck*.cpp.

#include "output/QuiranAusdruckXML.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungErgebnisPartner.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

// The maker's addresses in the footer: Switzerland has an office of its own.
const QString MAIL_SCHWEIZ = QStringLiteral("info@tervane.ch");
const QString MAIL_STANDARD = QStringLiteral("info@tervane.de");
const QString INTERNET = QStringLiteral("www.tervane.de");

// Lines of a multi-line text; the letterhead keeps CR LF, the project page's memos a bare LF.
QStringList zeilenVon(const QString& text) {
    if (text.isEmpty())
        return {};
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    return text.split(zeilenende);
}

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

// Every printed part has its content rows; some add a filling-pressure table, the heating plant and the
// geothermal source their generators and system besides.
template <class R1, class R2> TGedruckterTeil nurInhalt(const R1& r1, const R2& r2) {
    TGedruckterTeil g;
    g.inhalt1 = &r1.content1;
    g.titel = &r2.headline;
    g.zeilen1 = &r2.content1;
    return g;
}

template <class R1, class R2> TGedruckterTeil mitFuelldruck(const R1& r1, const R2& r2) {
    TGedruckterTeil g = nurInhalt(r1, r2);
    g.fuelldruck = &r1.fuelldruck;
    g.fuelldruckTabelle = &r2.fuelldruck;
    return g;
}

TGedruckterTeil mitErzeugern(const TRecHeizungsanlage1& r1, const TRecHeizungsanlage2& r2) {
    TGedruckterTeil g = mitFuelldruck(r1, r2);
    g.erzeuger = &r1.erzeuger;
    g.system = &r1.system;
    g.inhalt2 = &r1.content2;
    g.erzeugerTabelle = &r2.erzeuger;
    g.systemTabelle = &r2.system;
    g.zeilen2 = &r2.content2;
    return g;
}

} // namespace

std::optional<TGedruckterTeil> gedruckterTeil(const TRecPrint& c, t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE:
        return mitErzeugern(c.heizungsanlage1, c.heizungsanlage2);
    case ERDWAERMEQUELLE: {
        TGedruckterTeil g = mitErzeugern(c.erdwaerme1, c.erdwaerme2);
        g.fuelldruckImXml = false;
        return g;
    }
    case KALTWASSERNETZ: {
        TGedruckterTeil g;
        g.inhalt1 = &c.kaltwasser1.content1;
        g.inhalt1MitBild = false;
        g.erzeuger = &c.kaltwasser1.erzeuger;
        g.inhalt2 = &c.kaltwasser1.content2;
        g.fuelldruck = &c.kaltwasser1.fuelldruck;
        g.titel = &c.kaltwasser2.headline;
        g.erzeugerTabelle = &c.kaltwasser2.erzeuger;
        g.zeilen1 = &c.kaltwasser2.content1;
        g.fuelldruckTabelle = &c.kaltwasser2.fuelldruck;
        return g;
    }
    case SOLARANLAGE:
        return mitFuelldruck(c.solaranlage1, c.solaranlage2);
    case SYSTEMKREIS:
        return mitFuelldruck(c.systemkreis1, c.systemkreis2);
    case NUR_ENTGASUNG:
        return nurInhalt(c.entgasung1, c.entgasung2);
    case WASSERERWAERMER:
        return nurInhalt(c.wassererwaermer1, c.wassererwaermer2);
    case DRUCKERHOEHUNG:
        return nurInhalt(c.druckerhoehung1, c.druckerhoehung2);
    case WAERMEUEBERTRAGER: {
        TGedruckterTeil g;
        g.eigenesBlatt = &c.waermeuebertrager;
        return g;
    }
    case AUSWAHL:
    case SCHNELLAUSLEGUNG:
    case PROJEKTVERWALTUNG:
        break;
    }
    return std::nullopt;
}

t_Behaelternutzung behaelternutzung(TAusdehnungAuslegung& auslegung, bool forDS) {
    t_Behaelternutzung res;
    res.bild = QImage(NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, QImage::Format_RGB32);
    res.bild.fill(Qt::white);
    {
        QPainter p(&res.bild);
        const QColor weiss(Qt::white);
        const QString schrift = QStringLiteral("Arial");
        if (forDS)
            auslegung.dsNutzungsgradBild(&p, weiss, NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, schrift);
        else
            auslegung.magNutzungsgradBild(&p, weiss, NUTZUNGSBILD_BREITE, NUTZUNGSBILD_HOEHE, schrift);
    }
    res.vnSoll = forDS ? auslegung.dsVnSoll() : auslegung.magVnSoll();
    res.wasser = forDS ? auslegung.dsVnWasser() : auslegung.magWasser();
    res.gesamtvolumen = forDS ? auslegung.dsGVolumen() : auslegung.magGVolumen();
    return res;
}

TAusdruckTeilQuelle::TAusdruckTeilQuelle(TQuiranTools* tools) : tools(tools) {}

std::optional<t_Ausgabe_Heizungsanlage> TAusdruckTeilQuelle::heizungsanlage() {
    if (TAusdehnungBerechnung* m = tools ? tools->getHeizungsanlage() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_NurEntgasung> TAusdruckTeilQuelle::nurEntgasung() {
    // A project of a build without the part's manager carries the part as it was stored.
    if (auto* m = tools ? tools->getNurEntgasung() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Wassererwaermer> TAusdruckTeilQuelle::wassererwaermer() {
    if (auto* m = tools ? tools->getWassererwaermer() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Systemkreis> TAusdruckTeilQuelle::systemkreis() {
    if (auto* m = tools ? tools->getSystemkreis() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Kaltwassernetz> TAusdruckTeilQuelle::kaltwassernetz() {
    if (auto* m = tools ? tools->getKaltwassernetz() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<TRecAusgabeErdwaermequelle> TAusdruckTeilQuelle::erdwaermequelle() {
    if (const TErdwaermequelleBerechnung* m = erdwaermequelleDesProjekts(tools))
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Druckerhoehung> TAusdruckTeilQuelle::druckerhoehung() {
    if (auto* m = tools ? tools->getDruckerhoehung() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Solaranlage> TAusdruckTeilQuelle::solaranlage() {
    if (auto* m = tools ? tools->getSolaranlage() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Ausgabe_Waermeuebertrager> TAusdruckTeilQuelle::waermeuebertrager() {
    if (auto* m = tools ? tools->getWaermeuebertrager() : nullptr)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

std::optional<t_Behaelternutzung> TAusdruckTeilQuelle::behaelternutzung(t_enumProgrammteil teil,
                                                                        t_enumMagArt seite, bool forDS) {
    TAusdehnungAuslegung* auslegung = nullptr;
    if (teil == HEIZUNGSANLAGE) {
        if (TAusdehnungBerechnung* m = tools ? tools->getHeizungsanlage() : nullptr)
            auslegung = m->getHeizungAuslegung(-1);
    } else if (auto* m = dynamic_cast<TErgebnisTeil*>(tools ? tools->getProgrammteil(teil) : nullptr)) {
        auslegung = m->getErgebnisAuslegung(seite == DRUCKSEITIG);
    }
    if (!auslegung)
        return std::nullopt;
    return ::behaelternutzung(*auslegung, forDS);
}

// ---- Life cycle -----------------------------------------------------------------------------------

TAusdruckXML::TAusdruckXML(TQuiranTools* AToolsObject, t_enumProgrammteil AGewaehlt, bool AForDS,
                           const t_AusdruckOptionen& AOptionen, TAusdruckQuelle* quelle)
    : quelle(quelle) {
    addObj(AToolsObject);
    clearContent();
    FGewaehlt = AGewaehlt;
    FAlternativ = AOptionen.ausdruckAlt;
    FForDS = AForDS;
    FOptionen = AOptionen;
    if (!tools)
        return;
    locale = ausgabeLocale(tools);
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

void TAusdruckXML::clearContent() {
    FContent = TRecPrint{};
}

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

QString TAusdruckXML::d(int x) {
    return QString::number(x);
}

QString TAusdruckXML::t(int id, const char* vorgabe) const {
    return getLocalizedString(id, QString::fromUtf8(vorgabe));
}

// ---- Header and footer ----------------------------------------------------------------------------

void TAusdruckXML::baueKopfUndFuss() {
    TRecHeader& h = FContent.header;
    h.logo = tools->getPathToImageFolder() + QStringLiteral("gui/quiranLogoPrint_ci2.jpg");
    h.versionsnr = tools->getAktuelleVersion(true);
    const TQuiranSpracheinstellungen* einstellungen = tools->getSpracheinstellungen();
    h.firmenkopf = zeilenVon(einstellungen ? einstellungen->getStandardFirmenkopf() : QString());
    const auto wert = [](const QString& translation, const QString& value) {
        return TRecValue{translation, value, false, alLeft};
    };
    const QString doppelpunkt = QStringLiteral(":");
    // The project's text is also a column head without colon; the header's labels all end in one.
    QString projekt = t(2909, "Projekt:");
    if (!projekt.endsWith(doppelpunkt))
        projekt += doppelpunkt;
    h.projekt = wert(projekt, FOptionen.bezeichnung);
    h.projektnr = wert(t(1488, "Projektnummer") + doppelpunkt, FOptionen.nummer);
    h.datum = wert(t(338, "Datum") + doppelpunkt, FOptionen.datum);
    h.sachbearbeiter = wert(t(833, "Sachbearbeiter") + doppelpunkt, FOptionen.sachbearbeiter);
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
    if (texte.isEmpty())
        return;
    TRecContent1 zeile{zellen<3>(texte, ausrichtung), stil.bold, stil.underlined};
    if (zeile.cols[1].alignment == alUndefined && !zeile.cols[1].value.isEmpty())
        zeile.cols[1].alignment = alRight;
    rows.append(zeile);
}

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
    TRecContent2 zeile{zellen<4>(texte, ausrichtung), stil.bold, stil.underlined};
    if (zeile.cols[2].alignment == alUndefined && !zeile.cols[3].value.isEmpty())
        zeile.cols[2].alignment = alRight;
    rows.append(zeile);
}

void TAusdruckXML::addContentWt(TArrContentWt& rows, const QStringList& texte,
                                const QList<TEnumAlignment>& ausrichtung, t_Zeilenstil stil) {
    TRecContentWt zeile{zellen<5>(texte, ausrichtung), stil.bold, stil.underlined};
    TRecString& primaer = zeile.cols[3];
    TRecString& sekundaer = zeile.cols[4];
    if (sekundaer.alignment == alUndefined && !sekundaer.value.isEmpty())
        sekundaer.alignment = alRight;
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
    if (!nutzung)
        return e;
    const QString kopf = t(296, "Behälternutzung");
    e.headline = abschnitt(zusatz.isEmpty() ? kopf : QStringLiteral("%1 (%2)").arg(kopf, zusatz));
    e.img64 = TQuiranTools::convertGraphicToBase64(nutzung->bild);
    addLeerzeile(e.line);
    const QString liter = t(615, "Liter");
    addContent1(e.line, {t(1000, "Vnsoll"), n(nutzung->vnSoll, 1), liter});
    addContent1(e.line, {t(1012, "VWasser"), n(nutzung->wasser, 1), liter});
    addContent1(e.line, {t(999, "Vn gew:"), n(nutzung->gesamtvolumen, 1), liter});
    return e;
}

TRecFuelldruckElem TAusdruckXML::fuelldruckAbschnitt(const t_arrFuelldruck& tabelle, double x,
                                                     double y) const {
    TRecFuelldruckElem e;
    e.headline = headline(t(3067, "Fülldruck"), alUndefined, true, FAlternativ);
    TRecFuelldruck& f = e.table;
    if (FForDS) {
        // A station's vessels hold no water before start-up: a table of filling pressures makes no sense.
        f.first[0] = QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(t(760, "Supply pressure of the mains is"), this->f(x, 1),
                              t(761, "bar (ü). The actual cut off pressure when using a pressure booster is"),
                              this->f(y, 1),
                              t(762, "bar(ü). Die Ausdehnungsgefäße der Druckhaltestation dürfen vor der "
                                     "Inbetriebnahme nicht mit Wasser vorgefüllt sein."));
        return e;
    }
    f.first[0] = t(787, "Approximate values for the system operating pressure = filling pressure at "
                        "corresponding temperature");
    f.tblHead = {t(871, "max. Systemtemp. in °C"), t(748, "Druck in bar(ü)")};
    for (const t_Fuelldruckelement& zeile : tabelle)
        f.tblContent.append({this->f(zeile.fuelltemperatur, 0), n(zeile.fuelldruck, 1)});
    f.last[0] = t(811, "Die Richtigkeit dieser Tabelle ist nur dann gegeben,");
    return e;
}

void TAusdruckXML::artikelnummerZeile(TArrContent1& rows, const QString& artikelNr) const {
    addContent1(rows, {t(1423, "Artikelnummer"), artikelNr, QStringLiteral(" ")});
}

TRecElements1 TAusdruckXML::empfehlungAbschnitt(const QString& ueberschrift, const QString& bezeichnung,
                                                const QString& artikelNr) const {
    TRecElements1 ergebnis;
    ergebnis.headline = titel(ueberschrift);
    addUnterueberschrift(ergebnis.line, t(2774, "Unsere Empfehlung:"));
    addUnterueberschrift(ergebnis.line, bezeichnung);
    artikelnummerZeile(ergebnis.line, artikelNr);
    return ergebnis;
}

void TAusdruckXML::druckvorgabenZeilen(TArrContent1& rows, const t_Druckvorgaben& p) const {
    const QString barUe = t(291, "bar(ü)");
    addUnterueberschrift(rows, t(2224, "Drücke"));
    addContent1(rows, {t(948, "statischer Druck"), n(p.statisch, 1), barUe});
    addContent1(rows, {t(2578, "Min. Zulaufdruck für Umwälzpumpe(n)"), n(p.zulauf, 1), barUe});
    addContent1(rows, {t(651, "Mindestbetriebsdruck"), n(p.mindestbetrieb, 1), barUe});
    addContent1(rows, {t(242, "Ansprechdruck Sicherheitsventil"), n(p.ansprechSV, 1), barUe});
    addContent1(rows, {t(231, "Installation end pressure"), n(p.enddruck, 1), barUe});
}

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

void TAusdruckXML::wasservorlageZeilen(TArrContent2& rows, bool ds, const t_Wasservorlage& w) const {
    const QString oder = t(789, "oder");
    const QString liter = t(2305, "Liter");
    if (ds) {
        addContent2(rows, {QString(), oder, n(w.liter, 0), liter});
        return;
    }
    addContent2(rows, {QStringLiteral("     %1").arg(t(746, "DIN 4807: mind. 0,5 % oder 3 Liter")), oder,
                       n(w.liter, 0), liter});
    addContent2(rows, {t(878, "Real water reserve"), QString(), n(w.eff, 1), t(2846, "%")});
    addContent2(rows, {QString(), oder, n(w.inhalt, 0), liter});
}

// ---- The part's builder ---------------------------------------------------------------------------

void TAusdruckXML::baueInhalt() {
    switch (FGewaehlt) {
    case HEIZUNGSANLAGE:
        if (const auto r = quelle->heizungsanlage())
            FAlternativ ? baueHeizungsanlage2(*r) : baueHeizungsanlage1(*r);
        break;
    case NUR_ENTGASUNG:
        if (const auto r = quelle->nurEntgasung())
            FAlternativ ? baueEntgasung2(*r) : baueEntgasung1(*r);
        break;
    case WASSERERWAERMER:
        if (const auto r = quelle->wassererwaermer())
            FAlternativ ? baueWassererwaermer2(*r) : baueWassererwaermer1(*r);
        break;
    case SYSTEMKREIS:
        if (const auto r = quelle->systemkreis())
            FAlternativ ? baueSystemkreis2(*r) : baueSystemkreis1(*r);
        break;
    case KALTWASSERNETZ:
        if (const auto r = quelle->kaltwassernetz())
            FAlternativ ? baueKaltwasser2(*r) : baueKaltwasser1(*r);
        break;
    case SOLARANLAGE:
        if (const auto r = quelle->solaranlage())
            FAlternativ ? baueSolaranlage2(*r) : baueSolaranlage1(*r);
        break;
    case DRUCKERHOEHUNG:
        if (const auto r = quelle->druckerhoehung())
            FAlternativ ? baueDruckerhoehung2(*r) : baueDruckerhoehung1(*r);
        break;
    case WAERMEUEBERTRAGER:
        // One layout for both settings.
        if (const auto r = quelle->waermeuebertrager())
            baueWaermeuebertrager(*r);
        break;
    case ERDWAERMEQUELLE:
        if (const auto r = quelle->erdwaermequelle())
            FAlternativ ? baueErdwaerme2(*r) : baueErdwaerme1(*r);
        break;
    case AUSWAHL:
    case SCHNELLAUSLEGUNG:
    case PROJEKTVERWALTUNG:
        // Header and footer only.
        break;
    }
}
