/*
 * Turns the plain values of a plant template into the XML text from which HeizungTest::anlage
 * builds a TAusdehnungBerechnung. The text has five sections in a row: temperatures, pressures,
 * generators, system and requirements. The template's fields fill some of the elements, and the
 * rest are fixed here, so a test that needs another value there must pass its own XML to
 * installiere.
 */
#include "HeizungTestSupport.h"

// Each section is a literal with its own arg calls, which bind before the +, so the place markers
// start again at %1 in each. The root element opens in the first literal and closes in the last,
// so neither can be dropped alone. In the first section, arg(berechnungsart) takes %1 and the call
// with five strings then fills %2 to %6 in order. zahl writes nine fixed decimals with a point
// whatever the locale, so 70.0 becomes 70.000000000 and an amount below 5e-10 is written as zero.
QString TAnlagenVorlage::xml() const {
    const auto zahl = [](double x) { return QString::number(x, 'f', 9); };
    return QStringLiteral(
               "<heizungsanlage><temperaturen><berechnungsart>%1</berechnungsart><vorlauf>%2</vorlauf>"
               "<ruecklauf>%3</ruecklauf><regler>%4</regler><stb>%5</stb><frostschutz>%6</frostschutz>"
               "<membranschutzGewaehlt>1</membranschutzGewaehlt><stbManuell>0</stbManuell>"
               "<expertenmodus>0</expertenmodus></temperaturen>")
               .arg(berechnungsart)
               .arg(zahl(vorlauf), zahl(ruecklauf), zahl(regler), zahl(stb), zahl(frostschutz)) +
           QStringLiteral(
               "<druecke><statisch>%1</statisch><zulauf>0</zulauf><mindestbetrieb>%2</mindestbetrieb>"
               "<ansprech>%3</ansprech><anlagenend>0</anlagenend><nachspeise>0</nachspeise>"
               "<expertenmodus>0</expertenmodus></druecke>")
               .arg(zahl(statisch), zahl(mindestbetrieb), zahl(ansprech)) +
           QStringLiteral(
               "<erzeuger><einzelabsicherung>%1</einzelabsicherung><p70Loesung>0</p70Loesung>"
               "<enstpannungstopfVermeiden>0</enstpannungstopfVermeiden><dachzentrale>0</dachzentrale>"
               "<erzeugerListe><erzeuger><typ>%2</typ><leistung>%3</leistung><inhalt>-1</inhalt>"
               "<primaertemperatur>0</primaertemperatur></erzeuger></erzeugerListe></erzeuger>")
               .arg(einzelabsicherung ? 1 : 0)
               .arg(erzeugerTyp)
               .arg(erzeugerLeistung) +
           QStringLiteral("<system><verbraucherListe><verbraucher><typ>2</typ>"
                          "<berechnungUeberAnteil>1</berechnungUeberAnteil><anteil>100</anteil>"
                          "<leistung>0</leistung><inhaltManuell>0</inhaltManuell><inhalt>0</inhalt>"
                          "<temperaturenManuell>0</temperaturenManuell></verbraucher></verbraucherListe>"
                          "<sonstigerInhalt>%1</sonstigerInhalt><pufferspeicher>0</pufferspeicher>"
                          "<fernleitungen>0</fernleitungen></system>")
               .arg(zahl(sonstigerInhalt)) +
           QStringLiteral(
               "<anforderungen><anforderungenDasErsteMalGeoeffnet>1</anforderungenDasErsteMalGeoeffnet>"
               "<autoBetriebNachspeisungStoermeldung>0</autoBetriebNachspeisungStoermeldung>"
               "<entgasungGewaehlt>-1</entgasungGewaehlt><entgasungManuell>0</entgasungManuell>"
               "<trinkwassernetz>0</trinkwassernetz><wasserhaerte>-1</wasserhaerte>"
               "<entschlammungSchutzAnlage>0</entschlammungSchutzAnlage>"
               "<entschlammungSchutzErzeuger>0</entschlammungSchutzErzeuger>"
               "<entschlammungSchutzDurchGewaehlt>-1</entschlammungSchutzDurchGewaehlt>"
               "<hoehe>2000</hoehe><durchmesser>1000</durchmesser><mehrPumpen>0</mehrPumpen>"
               "<msrOptElektroKapErmittlungGewaehlt>0</msrOptElektroKapErmittlungGewaehlt>"
               "<expertenmodus>0</expertenmodus></anforderungen></heizungsanlage>");
}
