#include "heating/AusdehnungErzeuger.h"

#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungSystem.h"
#include "heating/AusdehnungTemperaturen.h"

#include "foundation/QuiranEinheiten.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"

#include <array>
#include <cmath>

namespace {

struct Erzeugertyp {
    t_LocalizedString name;
    std::array<double, 5> literProKW;
};

// Content per kW by the power bands up to 60, 150, 350, 1500 and above 1500 kW.
const std::array<Erzeugertyp, 8>& erzeugertypen() {
    static const std::array<Erzeugertyp, 8> typen = {{
        {{2128, QStringLiteral("Gusskessel/atm. Brenner")}, {1.0, 1.0, 1.1, 1.1, 2.0}},
        {{2129, QStringLiteral("Gusskessel/Gebläsebrenner")}, {1.8, 1.5, 1.4, 1.4, 2.0}},
        {{2130, QStringLiteral("Stahlkessel/Gebläsebrenner")}, {3.3, 2.7, 2.0, 1.8, 2.0}},
        {{2131, QStringLiteral("Stahlkessel/Festbrennstoff")}, {2.0, 2.0, 2.0, 2.0, 2.0}},
        {{3046, QStringLiteral("Brennwertkessel/wandhäng.")}, {0.15, 0.15, 0.15, 0.15, 0.15}},
        {{2132, QStringLiteral("Wärmeübertrager")}, {0.6, 0.6, 0.6, 0.6, 0.6}},
        {{2133, QStringLiteral("BHKW")}, {0.6, 0.6, 0.6, 0.6, 0.6}},
        {{2134, QStringLiteral("Wärmepumpe")}, {0.6, 0.6, 0.6, 0.6, 0.6}},
    }};
    return typen;
}

struct Federventil {
    const char* typ;
    double flaeche;
};

const std::array<Federventil, 10> FEDERVENTILE = {{
    {"SV20", 0.619},
    {"SV25", 1.0},
    {"SV32", 1.589},
    {"SV40", 2.585},
    {"SV50", 3.995},
    {"SV65", 6.796},
    {"SV80", 10.338},
    {"SV100", 15.982},
    {"SV125", 18.133},
    {"SV150", 29.486},
}};

struct Leistungszeile {
    double p;
    double kwProCm2;
    double sv20;
    double sv25;
};

const std::array<Leistungszeile, 14> LEISTUNGSTABELLE = {{
    {1.5, 228, 7400, 11800},
    {2.0, 278, 8200, 13600},
    {2.5, 323, 9200, 15100},
    {3.0, 367, 10200, 16600},
    {3.5, 411, 11000, 17900},
    {4.0, 451, 11800, 19200},
    {4.5, 492, 12500, 20200},
    {5.0, 533, 13200, 21500},
    {5.5, 574, 13800, 22500},
    {6.0, 612, 14400, 23500},
    {7.0, 690, 15800, 25400},
    {8.0, 769, 16700, 27200},
    {9.0, 847, 17700, 28800},
    {10.0, 920, 18600, 30400},
}};

struct Membranventil {
    const char* typ;
    int bisKW;
};

const std::array<Membranventil, 6> MEMBRANVENTILE = {{
    {"SVH12", 50},
    {"SVH34", 100},
    {"SVH1", 200},
    {"SVH114", 350},
    {"SVH112", 600},
    {"SVH2", 900},
}};

struct Vorschaltgefaess {
    double groesse;
    const char* bis6bar;
    const char* ueber6bar;
};

const std::array<Vorschaltgefaess, 15> VORSCHALTGEFAESSE = {{
    {6, "8403100", "8403100"},
    {12, "8403200", "8403200"},
    {20, "8402000", "8402000"},
    {60, "8402600", "8402600"},
    {200.0, "8701800", "8701800"},
    {300.0, "8701900", "8701900"},
    {350.0, "8702400", "8702400"},
    {500.0, "8852800", ""},
    {750.0, "8851800", ""},
    {1000.0, "8851905", "8400205"},
    {1500.0, "8852305", "8400305"},
    {2000.0, "8852405", "8400405"},
    {3000.0, "8852505", "8400505"},
    {4000.0, "8853405", "8400605"},
    {5000.0, "8854805", "8400705"},
}};

constexpr double VORSCHALTGEFAESS_MAX = 5000.0;
constexpr int ENTSPANNUNGSTOPF_AB_KW = 300;

TAusdehnungBerechnung* heizungsanlage(const TQuiranTools* tools) {
    return tools ? tools->getHeizungsanlage() : nullptr;
}

bool reliefTanksEnabled(const TQuiranTools* tools) {
    return !tools || !tools->getSpracheinstellungen() ||
           tools->getSpracheinstellungen()->isEntspannungstopfEnabled();
}

} // namespace

// --- TAusdehnungErzeugerElement ---------------------------------------------------------------

const TAusdehnungErzeugerElement::Eingabewerte& TAusdehnungErzeugerElement::eingabewerte() {
    namespace X = XmlErzeuger;
    using El = TAusdehnungErzeugerElement;
    using W = t_AusdehnungErzeugerWerte;
    using E = Eingabewerte;
    static const E tabelle{
        E::ganzzahl(&W::nameID, t_Eingabewert(X::typ)),
        E::ganzzahl(
            &W::leistung,
            t_Eingabewert(X::leistung, {607, QStringLiteral("Leistung")}, EINHEIT_KW, {}, {0.0, 30000.0})
                .angezeigt(0),
            [](El& e, double v) { return e.setLeistung(doubleToIntSafe(v), true); }),
        // A content that follows type and power is written as -1; the limit pass checks the one in use.
        E::zahl(&W::inhalt,
                t_Eingabewert(X::inhalt, {1449, QStringLiteral("Inhalt")}, EINHEIT_LITER, {}, {0.0, 99999.0})
                    .angezeigt(0),
                &El::setInhalt)
            .geprueft(&El::getInhalt)
            .geschrieben([](QString& xml, const El& e) {
                if (e.inhaltManuell)
                    TVizuruz::addXML(xml, X::inhalt, e.inhalt, 9);
                else
                    TVizuruz::addXML(xml, X::inhalt, -1);
            }),
        E::abgeleiteterSchalter(X::isEntspannungstopfNoetig,
                                [](const El& e) { return e.isEntspannungstopfNoetig(); }),
        E::zahl(&W::primaerTemperatur,
                t_Eingabewert(X::primaertemperatur, {1353, QStringLiteral("Primärtemperatur")}, EINHEIT_GRAD,
                              {}, {0.0, 233.0})
                    .angezeigt(0),
                &El::setPrimaertemperatur)
            .gespeichert(&El::getPrimaertemperatur),
    };
    return tabelle;
}

TAusdehnungErzeugerElement::TAusdehnungErzeugerElement(TQuiranTools* toolsObject,
                                                       t_enumProgrammteil auslegenFuerWert, int nameIDWert,
                                                       int leistungWert, double inhaltWert,
                                                       double primaertemperatur) {
    addObj(toolsObject);
    auslegenFuer = auslegenFuerWert;
    setNameID(nameIDWert);
    setLeistung(leistungWert, false);
    if (inhaltWert >= 0.0)
        setInhalt(inhaltWert);
    setPrimaertemperatur(primaertemperatur);
}

TAusdehnungErzeugerElement::~TAusdehnungErzeugerElement() = default;

std::unique_ptr<TAusdehnungErzeugerElement>
TAusdehnungErzeugerElement::aus(const t_AusdehnungErzeugerWerte& w, const t_Listeneintrag& e) {
    return std::make_unique<TAusdehnungErzeugerElement>(e.tools, e.teil, w.nameID, w.leistung, w.inhalt,
                                                        w.primaerTemperatur);
}

double TAusdehnungErzeugerElement::standardPrimaertemperatur(int nameID) {
    if (nameID == 5)
        return 180.0;
    return hatPrimaertemperatur(nameID) ? 100.0 : 0.0;
}

double TAusdehnungErzeugerElement::getInhalt() const {
    return inhaltManuell ? inhalt : berechneVolumen(nameID, leistung);
}

double TAusdehnungErzeugerElement::getPrimaertemperatur() const {
    return hatPrimaertemperatur(nameID) ? primaerTemperatur : 0.0;
}

t_LocalizedString TAusdehnungErzeugerElement::getTypDescription() const {
    if (nameID < 0 || nameID > 7)
        return keinText;
    return erzeugertypen().at(static_cast<size_t>(nameID)).name;
}

t_DialogueForPermission TAusdehnungErzeugerElement::setNameID(int value) {
    if (value < 0)
        value = 0;
    const bool hatteKeine = !hatPrimaertemperatur(nameID);
    nameID = value;
    if (hatteKeine && hatPrimaertemperatur(value))
        setPrimaertemperatur(standardPrimaertemperatur(value));
    return keinDialog;
}

t_DialogueForPermission TAusdehnungErzeugerElement::setLeistung(int value, bool permissionIfNecessary) {
    double wert = value;
    t_DialogueForPermission D = pruefeWert(XmlErzeuger::leistung, wert);
    const int neu = rundeZuInteger(wert);
    pruefeEntspannungstopf(neu, permissionIfNecessary, D);
    leistung = neu;
    return D;
}

t_DialogueForPermission TAusdehnungErzeugerElement::setInhalt(double value) {
    const t_DialogueForPermission D = pruefeWert(XmlErzeuger::inhalt, value);
    if (!istGleich(value, inhalt, QUIRAN_EPS) || !inhaltManuell) {
        inhalt = value;
        inhaltManuell = true;
    }
    return D;
}

t_DialogueForPermission TAusdehnungErzeugerElement::setInhaltManuell(bool value) {
    if (value && !inhaltManuell)
        inhalt = berechneVolumen(nameID, leistung);
    inhaltManuell = value;
    return keinDialog;
}

t_DialogueForPermission TAusdehnungErzeugerElement::setPrimaertemperatur(double value) {
    if (!hatPrimaertemperatur(nameID)) {
        return setzeDialog(getLocalizedString(1178, QStringLiteral("Die Primärtemperatur wird nur für "
                                                                   "Wärmeübertrager und BHKW benötigt.")),
                           true);
    }
    const t_DialogueForPermission D = pruefeWert(XmlErzeuger::primaertemperatur, value);
    aendereWert(primaerTemperatur, value);
    return D;
}

double TAusdehnungErzeugerElement::berechneVolumen(int nameID, double leistung) {
    if (nameID < 0 || nameID > 7)
        return 0.0;
    const auto& faktoren = erzeugertypen().at(static_cast<size_t>(nameID)).literProKW;
    size_t band = 4;
    if (istKleinerGleich(leistung, 60.0))
        band = 0;
    else if (istKleinerGleich(leistung, 150.0))
        band = 1;
    else if (istKleinerGleich(leistung, 350.0))
        band = 2;
    else if (istKleinerGleich(leistung, 1500.0))
        band = 3;
    return leistung * faktoren.at(band);
}

bool TAusdehnungErzeugerElement::isPrimaertemperaturZuHoch(double primaertemperatur, double ansprechdruckSV) {
    const double p = ansprechdruckSV;
    return primaertemperatur > ((0.0347 * p - 0.9823) * p + 13.817) * p + 109.23;
}

bool TAusdehnungErzeugerElement::grenzenUeberschritten(int mitLeistung, double psv) const {
    if (mitLeistung <= ENTSPANNUNGSTOPF_AB_KW)
        return false;
    if (hatPrimaertemperatur(nameID) && getPrimaertemperatur() > 0.0)
        return isPrimaertemperaturZuHoch(getPrimaertemperatur(), psv);
    return true;
}

void TAusdehnungErzeugerElement::pruefeEntspannungstopf(int neueLeistung, bool& permissionIfNecessary,
                                                        t_DialogueForPermission& D) {
    if (heizungRegion(tools) == SWITZERLAND || auslegenFuer != HEIZUNGSANLAGE)
        return;
    TAusdehnungBerechnung* heizung = heizungsanlage(tools);
    if (!heizung || !heizung->getErzeuger() || !heizung->getDruecke())
        return;
    TAusdehnungErzeuger* anlage = heizung->getErzeuger();
    if (!grenzenUeberschritten(neueLeistung, heizung->getDruecke()->getAnsprech()))
        return;
    if (anlage->getVermeideEntspannungstopf())
        return;
    if (!permissionIfNecessary) {
        D = setzeDialog(
            getLocalizedString(1256,
                               QStringLiteral("Nach DIN EN 12828 haben Sie die Möglichkeit auf einen "
                                              "Entspannungstopf zu verzichten. Bedingung dafür ist aber der "
                                              "Einbau eines zusätzlichen STB und eines zusätzlichen "
                                              "(direkte Beheizung) Maximaldruckbegrenzers. Bei indirekter "
                                              "Beheizung wird der zusätzliche STB durch einen "
                                              "Maximaldruckbegrenzer ergänzt. Wollen Sie auf einen "
                                              "Entspannungstopf verzichten?")),
            false);
        anlage->setVermeideEntspannungstopf(false);
    } else {
        anlage->setVermeideEntspannungstopf(true);
        permissionIfNecessary = false;
    }
}

bool TAusdehnungErzeugerElement::isEntspannungstopfNoetig(bool& grenzenUeberschrittenAus) const {
    if (!reliefTanksEnabled(tools))
        return false;
    grenzenUeberschrittenAus = false;
    const TAusdehnungBerechnung* heizung = heizungsanlage(tools);
    if (!heizung || !heizung->getErzeuger() || !heizung->getDruecke())
        return false;
    if (!grenzenUeberschritten(leistung, heizung->getDruecke()->getAnsprech()))
        return false;
    grenzenUeberschrittenAus = true;
    return !heizung->getErzeuger()->getVermeideEntspannungstopf();
}

bool TAusdehnungErzeugerElement::isEntspannungstopfNoetig() const {
    bool grenzen = false;
    return isEntspannungstopfNoetig(grenzen);
}

QString TAusdehnungErzeugerElement::getESVArtNr(double ansprechdruckSV, bool nurQuiranArtikel,
                                                int& anzahlSV) const {
    const bool kleinesVentil =
        hatPrimaertemperatur(nameID) && !isPrimaertemperaturZuHoch(getPrimaertemperatur(), ansprechdruckSV);
    int anzahl = 0;
    QString typ;
    const bool membran =
        (istGleich(ansprechdruckSV, 2.5, QUIRAN_EPS) || istGleich(ansprechdruckSV, 3.0, QUIRAN_EPS)) &&
        leistung <= 900;
    if (membran)
        berechneMembranSV(leistung, ansprechdruckSV, anzahl, typ, nurQuiranArtikel);
    else
        berechneFederSV(leistung, ansprechdruckSV, kleinesVentil, anzahl, typ, nurQuiranArtikel);
    if (anzahl <= 3) {
        anzahlSV = anzahl;
        return typ;
    }
    anzahlSV = 0;
    return QString();
}

void TAusdehnungErzeugerElement::berechneMembranSV(int kw, double psv, int& anzahl, QString& artikelNr,
                                                   bool nurQuiranArtikel) {
    Q_UNUSED(psv);
    Q_UNUSED(nurQuiranArtikel);
    anzahl = doubleToIntSafe(std::trunc(kw / 900.000001)) + 1;
    const int q = rundeZuInteger(static_cast<double>(kw) / anzahl);
    artikelNr.clear();
    for (const Membranventil& v : MEMBRANVENTILE) {
        if (q <= v.bisKW) {
            artikelNr = QString::fromLatin1(v.typ);
            return;
        }
    }
}

void TAusdehnungErzeugerElement::berechneFederSV(double kw, double psv, bool kleinesVentil, int& anzahl,
                                                 QString& artikelNr, bool nurQuiranArtikel) {
    Q_UNUSED(nurQuiranArtikel);
    anzahl = 0;
    artikelNr.clear();
    const Leistungszeile* zeile = nullptr;
    for (const Leistungszeile& z : LEISTUNGSTABELLE) {
        if (istKleinerGleich(psv, z.p)) {
            zeile = &z;
            break;
        }
    }
    if (!zeile)
        return;
    if (kleinesVentil) {
        // The smaller valve wherever it needs no more valves than the larger one.
        const int anzahl20 = doubleToIntSafe(std::trunc(kw / (zeile->sv20 + 1e-6) + 1.0));
        const int anzahl25 = doubleToIntSafe(std::trunc(kw / (zeile->sv25 + 1e-6) + 1.0));
        if (anzahl20 <= anzahl25) {
            anzahl = anzahl20;
            artikelNr = QStringLiteral("SV20");
        } else {
            anzahl = anzahl25;
            artikelNr = QStringLiteral("SV25");
        }
        return;
    }
    const double e = zeile->kwProCm2;
    const double teiler = 29.486 * e + 1e-5;
    anzahl = teiler == 0.0 ? 0 : doubleToIntSafe(std::trunc(kw / teiler)) + 1;
    double A = (anzahl * e == 0.0) ? 0.0 : kw / (anzahl * e);
    if (0.4 * kw > A * e && e != 0.0)
        A = rundeZuInteger(0.4 * kw / e);
    for (const Federventil& v : FEDERVENTILE) {
        if (!istKleiner(v.flaeche, A)) {
            artikelNr = QString::fromLatin1(v.typ);
            return;
        }
    }
    anzahl = 4;
}

QString TAusdehnungErzeugerElement::sicherheitsventilZuEntspannungstopf(const QString& svArtNr, double psv) {
    const bool niedrig = istKleinerGleich(psv, 5.0);
    const QString sv = svArtNr.toUpper();
    if (sv == QLatin1String("SV20") || sv == QLatin1String("SV25"))
        return QStringLiteral("et/50");
    if (sv == QLatin1String("SV32"))
        return niedrig ? QStringLiteral("et/50") : QStringLiteral("et/65");
    if (sv == QLatin1String("SV40"))
        return niedrig ? QStringLiteral("et/65") : QStringLiteral("et/80");
    if (sv == QLatin1String("SV50"))
        return niedrig ? QStringLiteral("et/80") : QStringLiteral("et/125");
    if (sv == QLatin1String("SV65"))
        return QStringLiteral("et/125");
    if (sv == QLatin1String("SV80"))
        return niedrig ? QStringLiteral("et/125") : QStringLiteral("et/150");
    if (sv == QLatin1String("SV100"))
        return niedrig ? QStringLiteral("et/150") : QStringLiteral("et/300");
    if (sv == QLatin1String("SV125") || sv == QLatin1String("SV150") || sv == QLatin1String("SV200"))
        return QStringLiteral("et/300");
    if (sv == QLatin1String("SVH1") || sv == QLatin1String("SVH114"))
        return QStringLiteral("et/65");
    if (sv == QLatin1String("SVH112"))
        return QStringLiteral("et/80");
    if (sv == QLatin1String("SVH2"))
        return QStringLiteral("et/125");
    return QString();
}

QString TAusdehnungErzeugerElement::getETArtNr(bool nurQuiranArtikel, double ansprechdruckSV,
                                               const QString& svArtNr) {
    Q_UNUSED(nurQuiranArtikel);
    const QString topf = sicherheitsventilZuEntspannungstopf(svArtNr, ansprechdruckSV);
    if (topf == QLatin1String("et/50"))
        return QStringLiteral("8680000");
    if (topf == QLatin1String("et/65"))
        return QStringLiteral("8681000");
    if (topf == QLatin1String("et/80"))
        return QStringLiteral("8682000");
    if (topf == QLatin1String("et/125"))
        return QStringLiteral("8683000");
    if (topf == QLatin1String("et/150"))
        return QStringLiteral("8684000");
    if (topf == QLatin1String("et/300"))
        return QStringLiteral("ET");
    return QString();
}

QString TAusdehnungErzeugerElement::getTSBArtikelnr(double vn, double psv, int& anzahl, double& groesse) {
    const double x = vn / VORSCHALTGEFAESS_MAX + 0.9999;
    anzahl = doubleToIntSafe(std::trunc(x));
    if (anzahl == 0 && x > 0.5)
        anzahl = 1;
    // Rounding up by adding 0.9999 leaves a volume just above a multiple of 5000 l one vessel short,
    // whose share would then fit no size at all.
    if (anzahl > 0 && anzahl * VORSCHALTGEFAESS_MAX < vn)
        anzahl = doubleToIntSafe(std::ceil(vn / VORSCHALTGEFAESS_MAX));
    if (anzahl == 0)
        return QStringLiteral("8403100");
    const double c = vn / anzahl;
    const bool niedrig = istKleinerGleich(psv, 6.0);
    for (const Vorschaltgefaess& g : VORSCHALTGEFAESSE) {
        const char* nummer = niedrig ? g.bis6bar : g.ueber6bar;
        if (nummer[0] != '\0' && c <= g.groesse) {
            groesse = g.groesse;
            return QString::fromLatin1(nummer);
        }
    }
    groesse = 0.0;
    return QString();
}

double TAusdehnungErzeugerElement::berechneVorschaltVolumen() const {
    if (auslegenFuer != HEIZUNGSANLAGE)
        return 0.0;
    const TAusdehnungBerechnung* heizung = heizungsanlage(tools);
    if (!heizung || !heizung->getTemperaturen())
        return 0.0;
    const TAusdehnungTemperaturen* t = heizung->getTemperaturen();
    return TAusdehnungTemperaturen::ausdehnungsfaktor(t->getRuecklauf(), 70.0, t->getFrostschutz() / 100.0) *
           getInhalt();
}

t_TSB TAusdehnungErzeugerElement::eTSBArtikelnummer(double psv, bool membranschutzNotwendig,
                                                    t_enumMembranschutz membranschutz) const {
    t_TSB tsb;
    if (!membranschutzNotwendig || membranschutz != VORSCHALTGEFAESS)
        return tsb;
    tsb.ArtikelNr = getTSBArtikelnr(berechneVorschaltVolumen(), psv, tsb.Anzahl, tsb.Groesse);
    tsb.Bezeichnung = QStringLiteral("%1 %2").arg(getLocalizedString(1011, QStringLiteral("Vorschaltgefäß")),
                                                  QStringLiteral("V"));
    return tsb;
}

double TAusdehnungErzeugerElement::getMaxDruckbegrenzer(double ansprechdruckSV) const {
    if (nameID >= 0 && nameID <= 4 && leistung > ENTSPANNUNGSTOPF_AB_KW)
        return ansprechdruckSV - TAusdehnungDruecke::cStandardDifferenz(tools, auslegenFuer);
    return 0.0;
}

// --- TAusdehnungErzeuger ----------------------------------------------------------------------

TAusdehnungErzeuger::TAusdehnungErzeuger(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuerWert,
                                         bool einzelabsicherungWert, bool p70LoesungWert,
                                         bool vermeideEntspannungstopfWert, bool dachzentraleWert,
                                         bool ersterAufruf) {
    Q_UNUSED(ersterAufruf);
    addObj(toolsObject);
    auslegenFuer = auslegenFuerWert;
    setEinzelabsicherung(einzelabsicherungWert);
    setP70Loesung(p70LoesungWert);
    setVermeideEntspannungstopf(vermeideEntspannungstopfWert);
    setDachzentrale(dachzentraleWert);
}

TAusdehnungErzeuger::~TAusdehnungErzeuger() = default;

void TAusdehnungErzeuger::addErzeugerElement(int nameID, int leistung, double inhalt,
                                             double primaertemperatur) {
    erzeugerListe.push_back(std::make_unique<TAusdehnungErzeugerElement>(
        tools, auslegenFuer, nameID, leistung, inhalt, primaertemperatur));
}

t_DialogueForPermission TAusdehnungErzeuger::addErzeugerElement() {
    addErzeugerElement(2, 0, -1.0, 0.0);
    if (anzahlElemente() != 2 || einzelabsicherung || heizungRegion(tools) != GERMANY)
        return keinDialog;
    einzelabsicherung = true;
    return setzeDialog(getLocalizedString(10550, QStringLiteral("Mit dem zweiten Wärmeerzeuger ist die "
                                                                "Einzelabsicherung eingeschaltet worden: "
                                                                "jeder Wärmeerzeuger wird für sich "
                                                                "abgesichert. Sie können sie wieder "
                                                                "ausschalten.")),
                       true);
}

void TAusdehnungErzeuger::deleteErzeugerElement(int nr) {
    if (anzahlElemente() < 2)
        return;
    if (nr < 0 || nr >= anzahlElemente())
        nr = anzahlElemente() - 1;
    erzeugerListe.erase(erzeugerListe.begin() + nr);
}

void TAusdehnungErzeuger::pruefeGeladeneWerte(const t_LocalizedString& bereich) {
    TAusdehnungErzeugerElement::pruefeListe(erzeugerListe, bereich);
}

TAusdehnungErzeugerElement* TAusdehnungErzeuger::getErzeugerElement(int index) const {
    return TAusdehnungErzeugerElement::element(erzeugerListe, index);
}

int TAusdehnungErzeuger::gesamtLeistung() const {
    return TAusdehnungErzeugerElement::summe(erzeugerListe, &TAusdehnungErzeugerElement::getLeistung);
}

double TAusdehnungErzeuger::gesamtInhalt(int rundeAufDecimals, bool fakeInhalt) const {
    Q_UNUSED(fakeInhalt);
    return TAusdehnungErzeugerElement::summe(erzeugerListe, &TAusdehnungErzeugerElement::getInhalt,
                                             rundeAufDecimals);
}

int TAusdehnungErzeuger::mindestLeistung() const {
    return TAusdehnungErzeugerElement::kleinster(erzeugerListe, &TAusdehnungErzeugerElement::getLeistung);
}

bool TAusdehnungErzeuger::isP70LoesungMoeglich() const {
    return einzelabsicherung && anzahlElemente() == 2;
}

bool TAusdehnungErzeuger::getP70Loesung() const {
    return isP70LoesungMoeglich() && p70Loesung;
}

bool TAusdehnungErzeuger::getVermeideEntspannungstopf() const {
    return reliefTanksEnabled(tools) ? vermeideEntspannungstopf : true;
}

bool TAusdehnungErzeuger::isEntspannungstopfVisible() const {
    if (!reliefTanksEnabled(tools))
        return false;
    for (const auto& e : erzeugerListe) {
        bool grenzen = false;
        e->isEntspannungstopfNoetig(grenzen);
        if (grenzen)
            return true;
    }
    return false;
}

double TAusdehnungErzeuger::berechneVorschaltVolumen() const {
    if (auslegenFuer != HEIZUNGSANLAGE)
        return 0.0;
    const TAusdehnungBerechnung* heizung = heizungsanlage(tools);
    if (!heizung || !heizung->getTemperaturen() || !heizung->getSystem())
        return 0.0;
    double V = heizung->getSystem()->gesamtInhalt(-1, false);
    if (!einzelabsicherung)
        V += gesamtInhalt(-1, false);
    const TAusdehnungTemperaturen* t = heizung->getTemperaturen();
    return TAusdehnungTemperaturen::ausdehnungsfaktor(t->getRuecklauf(), 70.0, t->getFrostschutz() / 100.0) *
           V;
}

t_TSB TAusdehnungErzeuger::eTSBArtikelnummer(double psv, bool membranschutzNotwendig,
                                             t_enumMembranschutz membranschutz) const {
    t_TSB tsb;
    if (!membranschutzNotwendig || membranschutz != VORSCHALTGEFAESS)
        return tsb;
    tsb.ArtikelNr =
        TAusdehnungErzeugerElement::getTSBArtikelnr(berechneVorschaltVolumen(), psv, tsb.Anzahl, tsb.Groesse);
    tsb.Bezeichnung = QStringLiteral("%1 %2").arg(getLocalizedString(967, QStringLiteral("Vorschaltgefäß")),
                                                  QStringLiteral("V"));
    return tsb;
}

t_DialogueForPermission TAusdehnungErzeuger::darfBereichVerlassen(bool& darfVerlassen,
                                                                  bool& permissionIfNecessary) const {
    return TAusdehnungErzeugerElement::frageVorVerlassen(
        erzeugerListe, [](const TAusdehnungErzeugerElement& e) { return e.getLeistung() <= 0; },
        getLocalizedString(1286, QStringLiteral("Mindestens ein Wärmeerzeuger hat keine "
                                                "Leistung. Wollen Sie trotzdem weitermachen?")),
        darfVerlassen, permissionIfNecessary);
}

// --- XML --------------------------------------------------------------------------------------

QString TAusdehnungErzeuger::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, XmlErzeuger::einzelabsicherung, einzelabsicherung);
    TVizuruz::addXML(xml, XmlErzeuger::p70Loesung, getP70Loesung());
    TVizuruz::addXML(xml, XmlErzeuger::enstpannungstopfVermeiden, getVermeideEntspannungstopf());
    TVizuruz::addXML(xml, XmlErzeuger::dachzentrale, false);
    xml += TAusdehnungErzeugerElement::listenXML(erzeugerListe);
    TVizuruz::addXML(xml, XmlErzeuger::gesamtleistung, gesamtLeistung());
    TVizuruz::addXML(xml, XmlErzeuger::gesamtinhalt, gesamtInhalt(-1, false), 9);
    return TVizuruz::xmlTag(XmlErzeuger::erzeuger, xml, false);
}

std::unique_ptr<TAusdehnungErzeuger> TAusdehnungErzeuger::loadXML(TQuiranTools* toolsObject,
                                                                  const QString& xmlContent,
                                                                  bool starteAnwendung,
                                                                  t_enumProgrammteil programmteil) {
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, programmteil, xmlContent, XmlErzeuger::erzeuger);
    auto erzeuger = std::make_unique<TAusdehnungErzeuger>(
        toolsObject, programmteil, c.wahr(XmlErzeuger::einzelabsicherung), c.wahr(XmlErzeuger::p70Loesung),
        c.wahr(XmlErzeuger::enstpannungstopfVermeiden), c.wahr(XmlErzeuger::dachzentrale), starteAnwendung);
    // An unreadable list loads as a plant without generators rather than failing the project.
    erzeuger->erzeugerListe =
        TAusdehnungErzeugerElement::loadXMLList(toolsObject, c, starteAnwendung, programmteil);
    return erzeuger;
}
