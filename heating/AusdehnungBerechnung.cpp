#include "heating/AusdehnungBerechnung.h"

#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSystem.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <cmath>

namespace {

void konsole(const TQuiranTools* tools, const QString& was, double wert) {
    TQuiranBLL::writelnQuiran(tools, QStringLiteral("%1: %2 Liter").arg(was).arg(wert, 0, 'f', 2), false);
}

} // namespace

TAusdehnungBerechnung::TAusdehnungBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                             const QString& xmlString) {
    addObj(toolsObject);
    inputTemperaturen =
        TAusdehnungTemperaturen::loadXML(toolsObject, this, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    inputDruecke = TAusdehnungDruecke::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    inputErzeuger = TAusdehnungErzeuger::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    inputSystem = TAusdehnungSystem::loadXML(toolsObject, xmlString, starteAnwendung, inputErzeuger.get(),
                                             inputTemperaturen.get());
    inputAnforderungen =
        TAusdehnungAnforderungen::loadXML(toolsObject, xmlString, starteAnwendung, HEIZUNGSANLAGE);
    for (const QString& tag :
         {QString(XmlQuiran4::quiran4Ergebnis), QString(XmlHeizung::ergebnisAuslegung)}) {
        if (xmlString.contains(QLatin1Char('<') + tag + QLatin1Char('>')))
            gespeicherteErgebnisse +=
                TVizuruz::xmlTag(tag, TVizuruz::contentOfXmlTag(tag, xmlString, false), false);
    }
}

TAusdehnungBerechnung::~TAusdehnungBerechnung() {
    // The inputs look each other up through the manager; each goes before the ones it refers to.
    inputAnforderungen.reset();
    inputSystem.reset();
    inputErzeuger.reset();
    inputDruecke.reset();
    inputTemperaturen.reset();
}

QString TAusdehnungBerechnung::createXML() {
    const QString tag = XmlBereich::heizungsanlage;
    const QString inhalt = inputTemperaturen->createXML() + inputDruecke->createXML() +
                           inputErzeuger->createXML() + inputSystem->createXML() +
                           inputAnforderungen->createXML() + gespeicherteErgebnisse;
    return QLatin1Char('<') + tag + QLatin1Char('>') + inhalt + QLatin1String("</") + tag + QLatin1Char('>');
}

void TAusdehnungBerechnung::setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen) {
    if (!anforderungen || anforderungen.get() == inputAnforderungen.get())
        return;
    inputAnforderungen = std::move(anforderungen);
}

double TAusdehnungBerechnung::berEMagNennVolumen(const TQuiranTools* tools, int waermeerzeugerNr,
                                                 double anlagenVolumen, double gesamtVolumen,
                                                 bool anpassen70p, double pe, double p0, double antiF,
                                                 double vorlauf, const TAusdehnungErzeuger* erzeuger,
                                                 t_enumBerechnungsart berechnungsart, double ausdehnung,
                                                 bool landIsAustria, int swkiLeistung, bool gesamtIsPumpe,
                                                 double gesamtErzeugerVolumen) {
    Q_UNUSED(landIsAustria);
    if (waermeerzeugerNr < 0 && anpassen70p)
        return 0.0;
    double Va = 0.0;
    if (waermeerzeugerNr < 0) {
        Va = (erzeuger && erzeuger->getEinzelabsicherung()) ? anlagenVolumen : gesamtVolumen;
    } else if (anpassen70p) {
        Va = gesamtVolumen;
    } else if (erzeuger && erzeuger->getErzeugerElement(waermeerzeugerNr)) {
        Va = erzeuger->getErzeugerElement(waermeerzeugerNr)->getInhalt();
    }
    konsole(tools, QStringLiteral("Volumen ohne Volumenvorlage: Va"), Va);

    double n = ausdehnung / 100.0;
    if (waermeerzeugerNr >= 0 && berechnungsart == TEMPERATUREN_IN_DEN_HEIZKREISEN)
        n = TAusdehnungTemperaturen::ausdehnungsfaktor(vorlauf, TAusdehnungTemperaturen::FUELLTEMPERATUR,
                                                       antiF);

    double Vv = 0.0;
    if (heizungRegion(tools) == SWITZERLAND) {
        Va *= TAusdehnungSystemElement::getSWKIZuschlagsfaktor(vorlauf, swkiLeistung);
    } else {
        Vv = Va * ermittleVolumenvorlage(erzeuger, vorlauf, gesamtVolumen, anlagenVolumen).Prozent / 100.0;
    }
    konsole(tools, QStringLiteral("Volumen mit Volumenvorlage: Vv"), Vv);

    const double Ve = Va * n;
    konsole(tools, QStringLiteral("Volumen mit Ausdehnung, ohne Vv: Ve"), Ve);

    // A final pressure not above p0 leaves no room for any vessel: there is no nominal volume to give.
    double Vn = 0.0;
    if (istGroesser(pe, p0))
        Vn = (Ve + Vv) * (pe + 1.0) / (pe - p0);
    konsole(tools, QStringLiteral("Volumen mit Drücken: Vn"), Vn);

    if (waermeerzeugerNr >= 0 && gesamtIsPumpe)
        Vn = begrenzeDimensionBeiPumpeNachUnten(p0, gesamtErzeugerVolumen, Va, Vn);
    if (anpassen70p)
        Vn = 0.7 * Vn;
    konsole(tools, QStringLiteral("Endgültiges Nennvolumen: Vn"), Vn);
    return Vn;
}

t_VolumenvorlageAusgabe TAusdehnungBerechnung::ermittleVolumenvorlage(const TAusdehnungErzeuger* erzeuger,
                                                                      double vorlauf, double gesamtVolumen,
                                                                      double anlagenVolumen) {
    const double V = (erzeuger && erzeuger->getEinzelabsicherung()) ? anlagenVolumen : gesamtVolumen;
    double p = vorlauf > 100.0 ? 1.0 : 0.5;
    if (V * p / 100.0 < 3.0 && V > 0.0)
        p = 300.0 / V;
    t_VolumenvorlageAusgabe result;
    result.Prozent = p;
    // The litres belong to the volume the percentage was sized on.
    result.Tatsaechlich = p / 100.0 * V;
    return result;
}

double TAusdehnungBerechnung::begrenzeDimensionBeiPumpeNachUnten(double p0, double gVolumen, double va,
                                                                 double vn) {
    const double a = istGleich(gVolumen, 0.0, QUIRAN_EPS) ? 0.0 : (p0 + 1.7) / 0.4 * 4.5 * va / gVolumen;
    return istKleiner(vn, a) ? a : vn;
}

double TAusdehnungBerechnung::berNUhlmannNICHTHeizkreise(double tv, double tr, double antiF) {
    constexpr double t0 = TAusdehnungTemperaturen::FUELLTEMPERATUR;
    return (TAusdehnungTemperaturen::ausdehnungsfaktor(tv, t0, antiF) +
            TAusdehnungTemperaturen::ausdehnungsfaktor(tr, t0, antiF)) /
           2.0 * 100.0;
}

double TAusdehnungBerechnung::berVNUhlmann(double v, double nUhlmann, double p0, double pe) {
    const double nenner = (p0 + 1.0) * (pe - p0 - 0.25);
    // Without a margin between the pressures the approach gives no volume (and no division by zero).
    if (!istGroesser(nenner, 0.0))
        return 0.0;
    return v * nUhlmann / 100.0 * (p0 + 1.0 + 0.25) * (pe + 1.0) / nenner;
}

double TAusdehnungBerechnung::volumenstrom(double leistung, double tv, double tr) {
    if (tv == tr)
        return 0.0;
    return leistung * 0.861244 / std::fabs(tv - tr);
}

QString TAusdehnungBerechnung::ausdehnungsleitungen(const TQuiranTools* tools, int leistung, bool gross) {
    if (!tools || !tools->getSpracheinstellungen())
        return QString();
    struct Zeile {
        int id;
        const char* text;
        int klein;
        int gross;
    };
    static const Zeile zeilen[] = {
        {1885, "DN 20", 350, 350},     {1886, "DN 25", 2100, 1400}, {1887, "DN 32", 3600, 2500},
        {1888, "DN 40", 4800, 3200},   {1889, "DN 50", 7500, 5000}, {1891, "DN 65", 14000, 9500},
        {1892, "DN 80", 19000, 13000},
    };
    for (const Zeile& z : zeilen) {
        if (leistung <= (gross ? z.gross : z.klein))
            return getLocalizedString(z.id, QString::fromLatin1(z.text), tools);
    }
    return getLocalizedString(1893, QStringLiteral("DN 100"), tools);
}

QList<double> TAusdehnungBerechnung::fuelltemperaturen(double vorlauf) {
    // A stored flow temperature is not clamped on loading: the rows stop at the flow's upper limit.
    const double grenze = std::min(vorlauf, TAusdehnungTemperaturen::GRENZEN_VORLAUF.Max);
    QList<double> zeilen{TAusdehnungTemperaturen::FUELLTEMPERATUR};
    for (double T = 20.0; grenze >= T; T += 10.0)
        zeilen.append(T);
    return zeilen;
}

bool TAusdehnungBerechnung::berAnpassen70P() const {
    const TAusdehnungErzeuger* E = inputErzeuger.get();
    if (!E)
        return false;
    if (E->anzahlElemente() == 2 || E->getEinzelabsicherung() || !E->getP70Loesung())
        return false;
    return true;
}

bool TAusdehnungBerechnung::istEinzelabsicherungOhneAnlageninhalt() const {
    return inputErzeuger && inputSystem && inputErzeuger->getEinzelabsicherung() &&
           istGleich(inputSystem->gesamtInhalt(-1, false), 0.0, QUIRAN_EPS);
}

double TAusdehnungBerechnung::ausdehnungNachUhlmann(double antiF) const {
    const TAusdehnungTemperaturen* T = inputTemperaturen.get();
    if (T->getBerechnungsart() == TEMPERATUREN_IN_DEN_HEIZKREISEN)
        return (T->ausdehnungsfaktorBeiHeizkreisen(false) + T->ausdehnungsfaktorBeiHeizkreisen(true)) / 2.0;
    return berNUhlmannNICHTHeizkreise(T->getVorlauf(), T->getRuecklauf(), antiF);
}

double TAusdehnungBerechnung::ausdehnungsvolumen() const {
    return (inputSystem->gesamtInhalt(-1, false) + inputErzeuger->gesamtInhalt(-1, false)) *
           inputTemperaturen->ausdehnung() / 100.0;
}

double TAusdehnungBerechnung::einstelldruckSicherheitsdruckbegrenzer() const {
    const double psv = inputDruecke->getAnsprech();
    int anzahl = 0;
    for (const auto& e : inputErzeuger->getErzeugerElemente()) {
        if (e->getMaxDruckbegrenzer(psv) != 0.0)
            ++anzahl;
    }
    const bool topfErlaubt = !tools || !tools->getSpracheinstellungen() ||
                             tools->getSpracheinstellungen()->isEntspannungstopfEnabled();
    if (inputErzeuger->getVermeideEntspannungstopf() && topfErlaubt) {
        for (const auto& e : inputErzeuger->getErzeugerElemente()) {
            if (e->getLeistung() > 300)
                ++anzahl;
        }
    }
    if (anzahl > 0)
        return psv - TAusdehnungDruecke::cStandardDifferenz(tools, HEIZUNGSANLAGE);
    return 0.0;
}

int TAusdehnungBerechnung::anforderungenKennzahl() const {
    return istKleiner(inputDruecke->getMindestbetrieb(), 1.0) ? 5 : 7;
}
