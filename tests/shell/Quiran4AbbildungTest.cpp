/*
 * Checks how the rows of an old project, each a page number, a property name and a text value,
 * become the XML of the program parts, and how a whole project is copied out row by row. Two
 * tables carry most cases: one compares complete part elements, the other looks up a value or
 * section by its path. Both send their rows through one helper, which converts them and strips the
 * outer wrapper before the comparison. The remaining tests cover a page that two parts can claim,
 * the choice and order of the parts, and the raw copy.
 */
#include "shell/Quiran4Abbildung.h"
#include "common/Quiran4Zeilen.h"
#include "common/TestSupport.h"
#include "foundation/Vizuruz_Converter.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The content of the parts element.
QString teile(std::initializer_list<TQuiran4Zeile> z) {
    // quiran4Zeilen expands the short triples into full property rows. The project ID is not part
    // of a triple; the raw copy test at the end shows these rows coming out with ID 7.
    const QString xml = quiran4ProgrammteileXML(quiran4Zeilen(z));
    // The inner call takes off the xml element and the outer one programmteile, so the cases spell
    // out nothing but the parts. The wrapper is therefore not checked by the tables; the part set
    // test compares it in full.
    return contentOfXmlTag(QStringLiteral("programmteile"),
                           contentOfXmlTag(QStringLiteral("xml"), xml, false), false);
}

// Every rule of a part once, in the old program's row order; the whole element is compared.
struct TeilFall {
    // Printed when the comparison fails. All the cases run inside one TEST, so this label is what
    // tells them apart and should stay unique.
    const char* name;
    // The list does not own its rows. Brace-initialising the table directly makes the rows live as
    // long as the table; passing the list through a constructor of this struct instead would leave
    // it pointing at rows that are already gone. Each list also needs its page 45 row, because
    // without it no part is written.
    std::initializer_list<TQuiran4Zeile> zeilen;
    // Compared character by character, so element order, repeated elements and number formats all
    // count. The static pressure "1,5" keeps its comma, Fernleitungen 12.7 is cut to 12, and the
    // result volume 199.5 is rounded to 200. The heating requirements hold
    // anforderungenDasErsteMalGeoeffnet twice, first with 1 and at the end with 0.
    const char* erwartet;
};

// Berechnungsarten on page 45 is a sum of bits: 1 heizungsanlage, 2 wassererwaermer, 4
// systemkreis, 8 kaltwassernetz, 16 druckerhoehung, 32 solaranlage, 64 nurEntgasung. Some rows are
// expected to vanish: with Waermeerzeuger 2 the output of 30 on page 11 is dropped, and with
// Konvektoren 0 so is the share on page 52. In the chilled-water case, Leistung 1 and Leistung 6
// become two neighbouring list entries with no gaps, unlike the heating circuits, where an empty
// first place is kept.
const TeilFall TEIL_FAELLE[] = {
    {"heating plant",
     {{45, "Berechnungsarten", "1"},
      {1, "AuslegungNV", "2"},
      {1, "Vorlauftemperatur", "70"},
      {1, "Ruecklauftemperatur", "50"},
      {1, "Reglertemperatur", "75"},
      {1, "Frostschutz", "0"},
      {1, "STB", "110"},
      {43, "TSB", "1"},
      {39, "Statischer Druck", "1,5"},
      {39, "Pumpenzulaufdruck", "0.2"},
      {1, "Mindestbetriebsdruck", "1.8"},
      {39, "Ansprechdruck SV", "3"},
      {1, "Enddruck", "2.5"},
      {39, "Nachspeisenetz", "4"},
      {43, "Waermeerzeuger", "2"},
      {9, "Leistung", "100"},
      {9, "Volumen", "20"},
      {9, "Typ", "4"},
      {9, "Primaertemperatur", "80"},
      {10, "Typ", "7"},
      {10, "Leistung", "50"},
      {11, "Leistung", "30"},
      {43, "Einzelabsicherung", "1"},
      {43, "70%", "1"},
      {43, "ET vermeiden", "0"},
      {43, "Radiatoren", "1"},
      {49, "Typ", "1"},
      {49, "Anteil", "60"},
      {49, "Inhalt", "200"},
      {49, "Vorlauftemperatur", "70"},
      {49, "Ruecklauftemperatur", "55"},
      {43, "Platten", "1"},
      {50, "Anteil", "40"},
      {50, "Inhalt", "100"},
      {50, "Vorlauftemperatur", "65"},
      {43, "Konvektoren", "0"},
      {52, "Anteil", "10"},
      {43, "Lueftung", "1"},
      {51, "Inhalt", "30"},
      {43, "Fussbodenheizung", "1"},
      {40, "Typ", "2"},
      {40, "Vorlauftemperatur", "35"},
      {55, "Fernleitungen", "12.7"},
      {55, "Sonstiges Volumen", "5"},
      {54, "max. Hoehe/Laenge", "2000"},
      {54, "max. Durchmesser", "800"},
      {54, "Haerte", "12"},
      {54, "Entschlammung", "4"},
      {54, "Entgasung", "3"},
      {54, "Anforderung", "21"},
      {54, "Mehrpumpenanlage", "1"},
      {94, "Typ", "N 200 <x> & \"y\""},
      {94, "Volumen", "199.5"},
      {94, "Anzahl", "2"}},
     "<heizungsanlage>"
     "<temperaturen><berechnungsart>1</berechnungsart><vorlauf>70</vorlauf><ruecklauf>50</ruecklauf>"
     "<regler>75</regler><frostschutz>0</frostschutz><stb>110</stb>"
     "<membranschutzGewaehlt>0</membranschutzGewaehlt></temperaturen>"
     "<druecke><statisch>1,5</statisch><zulauf>0.2</zulauf><mindestbetrieb>1.8</mindestbetrieb>"
     "<ansprech>3</ansprech><anlagenend>2.5</anlagenend><nachspeise>4</nachspeise></druecke>"
     "<erzeuger><einzelabsicherung>1</einzelabsicherung><p70Loesung>1</p70Loesung>"
     "<enstpannungstopfVermeiden>0</enstpannungstopfVermeiden><erzeugerListe>"
     "<erzeuger><leistung>100</leistung><inhalt>20</inhalt><typ>5</typ>"
     "<primaertemperatur>80</primaertemperatur></erzeuger>"
     "<erzeuger><typ>4</typ><leistung>50</leistung></erzeuger></erzeugerListe></erzeuger>"
     "<system><fernleitungen>12</fernleitungen><sonstigerInhalt>5</sonstigerInhalt><verbraucherListe>"
     "<verbraucher><typ>1</typ><berechnungUeberAnteil>1</berechnungUeberAnteil><anteil>60</anteil>"
     "<inhaltManuell>1</inhaltManuell><inhalt>200</inhalt><temperaturenManuell>1</temperaturenManuell>"
     "<vorlauf>70</vorlauf><temperaturenManuell>1</temperaturenManuell><ruecklauf>55</ruecklauf></"
     "verbraucher>"
     "<verbraucher><typ>2</typ><berechnungUeberAnteil>1</berechnungUeberAnteil><anteil>40</anteil>"
     "<inhalt>100</inhalt><inhaltManuell>1</inhaltManuell><vorlauf>65</vorlauf>"
     "<temperaturenManuell>1</temperaturenManuell></verbraucher>"
     "<verbraucher><inhalt>30</inhalt><inhaltManuell>1</inhaltManuell></verbraucher>"
     "<verbraucher><typ>7</typ><vorlauf>35</vorlauf><temperaturenManuell>1</temperaturenManuell></"
     "verbraucher>"
     "</verbraucherListe></system>"
     "<anforderungen><hoehe>2000</hoehe><durchmesser>800</durchmesser><entschlammung>1</entschlammung>"
     "<entschlammungSchutzErzeuger>1</entschlammungSchutzErzeuger>"
     "<entschlammungSchutzDurchGewaehlt>1</entschlammungSchutzDurchGewaehlt><entgasung>1</entgasung>"
     "<entgasungManuell>1</entgasungManuell><entgasungGewaehlt>2</entgasungGewaehlt>"
     "<autoBetriebNachspeisungStoermeldung>1</autoBetriebNachspeisungStoermeldung>"
     "<entgasungGewaehlt>-1</entgasungGewaehlt><trinkwassernetz>1</trinkwassernetz>"
     "<anforderungenDasErsteMalGeoeffnet>1</anforderungenDasErsteMalGeoeffnet><mehrPumpen>1</mehrPumpen>"
     "<enthaertung>1</enthaertung><wasserhaerte>12</wasserhaerte>"
     "<anforderungenDasErsteMalGeoeffnet>0</anforderungenDasErsteMalGeoeffnet></anforderungen>"
     "<quiran4Ergebnis><typ>N 200 &lt;x&gt; &amp; &quot;y&quot;</typ><vorhanden>1</vorhanden>"
     "<volumen>200</volumen><anzahl>2</anzahl></quiran4Ergebnis>"
     "</heizungsanlage>"},
    {"chilled-water network",
     {{45, "Berechnungsarten", "8"},
      {47, "Frostschutz", "20"},
      {47, "Vorlauftemperatur", "6"},
      {47, "Ruecklauftemperatur", "12"},
      {47, "MinTemp", "4"},
      {47, "MaxTemp", "30"},
      {47, "Statischer Druck", "2"},
      {47, "Pumpenzulaufdruck", "0.5"},
      {47, "Mindestbetriebsdruck", "2.3"},
      {47, "Ansprechdruck", "6"},
      {47, "Enddruck", "5.5"},
      {47, "Nachspeisenetz", "4"},
      {84, "Anzahl", "9"},
      {84, "Leistung 1", "300"},
      {84, "Inhalt 1", "40"},
      {84, "Leistung 6", "200"},
      {84, "Einzelabsicherung", "1"},
      {48, "Kuehlregister", "100"},
      {48, "Rohrnetz", "500"},
      {48, "Fernleitung", "50"},
      {48, "Sonstiges", "10"},
      {48, "Pufferspeicher", "1000"},
      {47, "Volumenvorlage", "0.5"},
      {83, "Haerte", "8"},
      {83, "Entschlammung", "1"},
      {83, "Entgasung", "2"},
      {83, "Anforderung", "50"},
      {101, "Volumen", "500"}},
     "<kaltwassernetz>"
     "<temperaturen><frostschutz>20</frostschutz><vorlauf>6</vorlauf><ruecklauf>12</ruecklauf>"
     "<systemMin>4</systemMin><systemMax>30</systemMax></temperaturen>"
     "<druecke><statisch>2</statisch><zulauf>0.5</zulauf><mindestbetrieb>2.3</mindestbetrieb>"
     "<ansprech>6</ansprech><anlagenend>5.5</anlagenend><nachspeise>4</nachspeise></druecke>"
     "<erzeuger><einzelabsicherung>1</einzelabsicherung><erzeugerListe>"
     "<erzeuger><leistung>300</leistung><inhalt>40</inhalt></erzeuger>"
     "<erzeuger><leistung>200</leistung></erzeuger></erzeugerListe></erzeuger>"
     "<system><verbraucher>100</verbraucher><rohrnetz>500</rohrnetz><fernleitungen>50</fernleitungen>"
     "<sonstigerInhalt>10</sonstigerInhalt><pufferspeicher>1000</pufferspeicher>"
     "<wasservorlage>0.5</wasservorlage></system>"
     "<anforderungen><wasserhaerte>8</wasserhaerte><entschlammung>1</entschlammung>"
     "<entschlammungSchutzAnlage>1</entschlammungSchutzAnlage>"
     "<entschlammungSchutzDurchGewaehlt>0</entschlammungSchutzDurchGewaehlt><entgasung>1</entgasung>"
     "<entgasungManuell>1</entgasungManuell><entgasungGewaehlt>1</entgasungGewaehlt><entgasung>1</entgasung>"
     "<entschlammung>1</entschlammung><anforderungenDasErsteMalGeoeffnet>1</"
     "anforderungenDasErsteMalGeoeffnet>"
     "<enthaertung>1</enthaertung><anforderungenDasErsteMalGeoeffnet>0</anforderungenDasErsteMalGeoeffnet>"
     "</anforderungen>"
     "<quiran4Ergebnis><volumen>500</volumen></quiran4Ergebnis>"
     "</kaltwassernetz>"},
    {"solar plant",
     {{45, "Berechnungsarten", "32"},
      {82, "Stillstand", "130"},
      {82, "Frostschutz", "40"},
      {82, "Min.Systemtemperatur", "-20"},
      {82, "Verdampfungstemp", "120"},
      {82, "statischer Druck", "1"},
      {82, "Druckdifferenz Pumpe", "0.3"},
      {82, "Mindestbetriebsdruck", "1.5"},
      {82, "Ansprechdruck SV", "6"},
      {82, "Enddruck", "5"},
      {86, "Mindestbetriebsdruck", "1"},
      {86, "Mindestbetriebsdruck", "1.7"},
      {82, "Rohrleitung", "20"},
      {82, "WT", "5"},
      {82, "Kollektorinhalt", "8"},
      {82, "Kollektorflaeche", "12"},
      {82, "TS", "0"},
      {82, "max. Hoehe/Laenge", "1500"},
      {82, "max. Durchmesser", "600"},
      {110, "Typ", "S 25"}},
     "<solaranlage>"
     "<temperaturen><stillstand>130</stillstand><frostschutz>40</frostschutz><minSystemtemp>-20</"
     "minSystemtemp>"
     "<verdampfung>120</verdampfung></temperaturen>"
     "<druecke><statisch>1</statisch><druckdiffUmwaelz>0.3</druckdiffUmwaelz><mindestbetrieb>1.5</"
     "mindestbetrieb>"
     "<ansprech>6</ansprech><anlagenend>5</anlagenend><anlagenendManuell>1</anlagenendManuell>"
     "<mindestbetriebManuell>0</mindestbetriebManuell><mindestbetrieb>1.7</mindestbetrieb></druecke>"
     "<system><rohrleitungsinhalt>20</rohrleitungsinhalt><pufferspeicher>5</pufferspeicher><kollektoren>"
     "<kollektorElement><inhaltManuell>1</inhaltManuell><inhalt>8</inhalt><flaeche>12</flaeche>"
     "</kollektorElement></kollektoren></system>"
     "<anforderungen><membranschutzGewaehlt>1</membranschutzGewaehlt><hoehe>1500</hoehe>"
     "<durchmesser>600</durchmesser></anforderungen>"
     "<quiran4Ergebnis><typ>S 25</typ><vorhanden>1</vorhanden></quiran4Ergebnis>"
     "</solaranlage>"},
    {"water heater",
     {{45, "Berechnungsarten", "2"},
      {32, "Leistung", "40"},
      {32, "Volumen", "300"},
      {32, "Spitzenvolumenstrom", "2"},
      {32, "max. Temperatur", "60"},
      {32, "min. Temperatur", "10"},
      {32, "Ruhedruck", "4"},
      {32, "Ansprechdruck SV", "10"},
      {32, "max. Durchmesser", "500"},
      {32, "max. Hoehe", "900"},
      {108, "Anzahl", "1"}},
     "<wassererwaermer><erwaermer><leistung>40</leistung><inhalt>300</inhalt><volumenstrom>2</volumenstrom>"
     "</erwaermer><temperaturen><wasserMaxTemperatur>60</wasserMaxTemperatur>"
     "<wasserMinTemperatur>10</wasserMinTemperatur></temperaturen>"
     "<druecke><ruhedruck>4</ruhedruck><ansprechdruck>10</ansprechdruck></druecke>"
     "<anforderungen><durchmesser>500</durchmesser><hoehe>900</hoehe></anforderungen>"
     "<quiran4Ergebnis><anzahl>1</anzahl></quiran4Ergebnis></wassererwaermer>"},
    {"separate system circuit",
     {{45, "Berechnungsarten", "4"},
      {30, "Vorlauftemperatur", "80"},
      {30, "Ruecklauftemperatur", "60"},
      {30, "Primaertemperatur", "90"},
      {30, "Frostschutz", "0"},
      {30, "Statischer Druck", "1"},
      {39, "Pumpenzulaufdruck", "0.4"},
      {30, "Mindestbetriebsdruck", "1.3"},
      {30, "Ansprechdruck SV", "3"},
      {30, "Enddruck", "2.7"},
      {30, "Leistung", "200"},
      {30, "Volumen", "1500"},
      {46, "Berechnungsart", "1"},
      {46, "Heizkreis", "100"},
      {46, "Anbindeleitung", "20"},
      {46, "Sonstiges", "5"},
      {46, "Naeherungstyp", "3"},
      {85, "Hdm2", "16"},
      {85, "Hab2", "0.2"},
      {85, "HFl2", "50"},
      {85, "Adm1", "22"},
      {85, "Al1", "10"},
      {109, "Volumen", "80"}},
     "<systemkreis><temperaturen><vorlauf>80</vorlauf><ruecklauf>60</ruecklauf><primaer>90</primaer>"
     "<frostschutz>0</frostschutz></temperaturen>"
     "<druecke><statisch>1</statisch><zulauf>0.4</zulauf><mindestbetriebManuell>1</mindestbetriebManuell>"
     "<mindestbetrieb>1.3</mindestbetrieb><ansprechManuell>1</ansprechManuell><ansprech>3</ansprech>"
     "<anlagenendManuell>1</anlagenendManuell><anlagenend>2.7</anlagenend></druecke>"
     "<wasserinhalte><erzeugerleistung>200</erzeugerleistung><gesamtinhalt>1500</gesamtinhalt>"
     "<volumenbestimmungBekannt>1</volumenbestimmungBekannt><gesamtHkFBH>100</gesamtHkFBH>"
     "<gesamtAnbindeleitung>20</gesamtAnbindeleitung><sonstigerInhalt>5</sonstigerInhalt>"
     "<fbhTypGewaehlt>2</fbhTypGewaehlt>"
     "<anbindeleitungen><leitung><durchmesser>22</durchmesser><laenge>10</laenge></leitung></"
     "anbindeleitungen>"
     // The second circuit stays the second: the empty first place is kept.
     "<heizkreise><heizflaeche></heizflaeche>"
     "<heizflaeche><durchmesser>16</durchmesser><abstand>0.2</abstand><flaeche>50</flaeche>"
     "</heizflaeche></heizkreise></wasserinhalte>"
     "<quiran4Ergebnis><volumen>80</volumen></quiran4Ergebnis></systemkreis>"},
    {"pressure boosting",
     {{45, "Berechnungsarten", "16"},
      {81, "Pumpenanzahl", "2"},
      {81, "Volumenstrom", "12.5"},
      {81, "Schaltungen", "15"},
      {81, "Pumpenbetrieb", "1"},
      {81, "Anschluss", "DN 65"},
      {81, "unmittelbar", "1"},
      {81, "Berechnung", "0"},
      {81, "Volumenvorgabe", "500"},
      {81, "Versorgungsdruck", "2"},
      {81, "Ruhedruck", "4"},
      {81, "Foerderhoehe", "35.5"},
      {81, "Einschaltdruck", "3"},
      {81, "Ausschaltdruck", "5"},
      {81, "Saugseite", "1"},
      {81, "Druckseite", "0"},
      {81, "max. Hoehe/Laenge", "1800"},
      {81, "max. Durchmesser", "700"},
      {111, "Typ", "DE"}},
     "<druckerhoehung><eingabe><pumpenanzahl>2</pumpenanzahl><volumenstrom>12.5</volumenstrom>"
     "<pumpenleistung>1</pumpenleistung><pumpenregelung>1</pumpenregelung>"
     "<anschlussleitungGewaehlt>4</anschlussleitungGewaehlt><zuleitungUnmittelbar>1</zuleitungUnmittelbar>"
     "<berechnungsart>0</berechnungsart><bevorratungsmenge>500</bevorratungsmenge></eingabe>"
     "<druecke><minVersorgung>2</minVersorgung><maxVersorgung>4</maxVersorgung>"
     "<maxFoerderhoehe>36</maxFoerderhoehe><einschalt>3</einschalt><ausschalt>5</ausschalt></druecke>"
     "<anforderungen><anlageNachDin1988>1</anlageNachDin1988><wasserspeicherSaugseite>1</"
     "wasserspeicherSaugseite>"
     "<wasserspeicherDruckseite>0</wasserspeicherDruckseite><hoehe>1800</hoehe><durchmesser>700</durchmesser>"
     "</anforderungen><quiran4Ergebnis><typ>DE</typ><vorhanden>1</vorhanden></quiran4Ergebnis>"
     "</druckerhoehung>"},
    {"degassing only",
     {{45, "Berechnungsarten", "64"},
      {86, "Inhalt", "5000"},
      {86, "Druckhaltesystem", "2"},
      {86, "Ruecklauftemperatur", "50"},
      {86, "Frostschutz", "0"},
      {86, "Mindestbetriebsdruck", "1.5"},
      {86, "Ansprechdruck SV", "3"},
      {86, "Enddruck", "2.5"},
      {86, "Anforderung", "6"}},
     "<nurEntgasung><eingabe><inhalt>5000</inhalt><drucksystemGewaehlt>1</drucksystemGewaehlt>"
     "<ruecklauf>50</ruecklauf><frostschutz>0</frostschutz><mindestbetrieb>1.5</mindestbetrieb>"
     "<ansprech>3</ansprech><anlagenend>2.5</anlagenend><trinkwasser>1</trinkwasser></eingabe></"
     "nurEntgasung>"},
};

// Many stored codes are translated, not copied: generator type 4 becomes 5 and 7 becomes 4, DN 65
// becomes index 4, 15 switchings become pumpenleistung 1, and the delivery head 35.5 is rounded to
// 36. The solar case has two page 86 rows because the value 1 writes mindestbetriebManuell 0,
// while 1.7 is written as a pressure. A new rule needs its row in the case of its part and its
// element at the exact place in the expected text.
TEST(Quiran4Abbildung, EveryRuleOfEveryPartWritesItsElement) {
    // EXPECT_EQ does not end the loop on a mismatch, so one run reports each part that differs.
    for (const TeilFall& f : TEIL_FAELLE)
        EXPECT_EQ(teile(f.zeilen), QString::fromUtf8(f.erwartet)) << f.name;
}

// One value of a part: the content of an element below the part's element (empty when absent).
struct EinzelFall {
    const char* was;
    // These rows also need the page 45 row. Without it no part is written, and a case that expects
    // an empty text would pass without its rule being reached.
    std::initializer_list<TQuiran4Zeile> zeilen;
    // Tag names from the part's element downwards, separated by slashes. The generator paths name
    // erzeuger twice because the list entries sit inside an outer element of the same name. A path
    // that stops at a section, such as heizungsanlage/temperaturen, checks everything written in
    // that section and not just one value.
    const char* pfad;
    // The text as it stands in the XML, still masked: the value <7&0> is expected as
    // "&lt;7&amp;0&gt;". An absent element, an empty one and a mistyped path all give an empty
    // text, so take the tags for an empty expectation from a case that finds something.
    const char* erwartet;
};

// Narrows the text by one level for each tag. For "nurEntgasung/eingabe/trinkwasser" it holds the
// content of nurEntgasung, then that of eingabe, and finally "0".
QString wertIn(const QString& xml, const QString& pfad) {
    QString inhalt = xml;
    // Once a tag is missing, inhalt is empty and the remaining tags are searched in an empty text,
    // so a broken path ends in an empty result and not in a match from another section.
    for (const QString& tag : pfad.split(QLatin1Char('/')))
        inhalt = contentOfXmlTag(tag, inhalt, false);
    return inhalt;
}

// Most cases sit at the edge of a rule. AuslegungNV is written as its value minus one, so 5 gives
// 4, while 0 and 6 write nothing; Druckhaltesystem behaves alike, with 1 giving 0 and both 0 and 3
// writing nothing. Schaltungen is rounded first: 19.6 counts as 20 and gives 0, 10 gives 2, and 12
// matches no step and is left out. The generator type differs: the unknown code 8 and a plain text
// are written as 0 instead of being dropped.
const EinzelFall EINZEL_FAELLE[] = {
    // A stored index of 0 is out of range: no -1 reaches the loaders.
    {"calculation kind 0",
     {{45, "Berechnungsarten", "1"}, {1, "AuslegungNV", "0"}},
     "heizungsanlage/temperaturen",
     ""},
    {"calculation kind 6",
     {{45, "Berechnungsarten", "1"}, {1, "AuslegungNV", "6"}},
     "heizungsanlage/temperaturen",
     ""},
    {"calculation kind 5",
     {{45, "Berechnungsarten", "1"}, {1, "AuslegungNV", "5"}},
     "heizungsanlage/temperaturen/berechnungsart",
     "4"},
    {"pressure system 0",
     {{45, "Berechnungsarten", "64"}, {86, "Druckhaltesystem", "0"}},
     "nurEntgasung/eingabe",
     ""},
    {"pressure system 3",
     {{45, "Berechnungsarten", "64"}, {86, "Druckhaltesystem", "3"}},
     "nurEntgasung/eingabe",
     ""},
    {"pressure system 1",
     {{45, "Berechnungsarten", "64"}, {86, "Druckhaltesystem", "1"}},
     "nurEntgasung/eingabe/drucksystemGewaehlt",
     "0"},
    {"no hot-water demand",
     {{45, "Berechnungsarten", "64"}, {86, "Anforderung", "5"}},
     "nurEntgasung/eingabe/trinkwasser",
     "0"},
    // The deliberate -1 of the degassing choice stays.
    {"requirements without degassing",
     {{45, "Berechnungsarten", "1"}, {54, "Anforderung", "256"}},
     "heizungsanlage/anforderungen",
     "<entgasungGewaehlt>-1</entgasungGewaehlt><anforderungenDasErsteMalGeoeffnet>1</"
     "anforderungenDasErsteMalGeoeffnet><anforderungenDasErsteMalGeoeffnet>0</"
     "anforderungenDasErsteMalGeoeffnet>"},
    {"heating hardness without softening",
     {{45, "Berechnungsarten", "1"}, {54, "Haerte", "14"}, {54, "Anforderung", "2"}},
     "heizungsanlage/anforderungen/wasserhaerte",
     ""},
    {"chilled-water hardness without softening",
     {{45, "Berechnungsarten", "8"}, {83, "Haerte", "14"}},
     "kaltwassernetz/anforderungen/wasserhaerte",
     "14"},
    {"desludging code 5",
     {{45, "Berechnungsarten", "1"}, {54, "Entschlammung", "5"}, {54, "Entgasung", "1"}},
     "heizungsanlage/anforderungen",
     "<anforderungenDasErsteMalGeoeffnet>0</anforderungenDasErsteMalGeoeffnet>"},
    {"switchings 12",
     {{45, "Berechnungsarten", "16"}, {81, "Schaltungen", "12"}},
     "druckerhoehung/eingabe",
     ""},
    {"switchings 20",
     {{45, "Berechnungsarten", "16"}, {81, "Schaltungen", "19.6"}},
     "druckerhoehung/eingabe/pumpenleistung",
     "0"},
    {"switchings 10",
     {{45, "Berechnungsarten", "16"}, {81, "Schaltungen", "10"}},
     "druckerhoehung/eingabe/pumpenleistung",
     "2"},
    {"pump operation 0",
     {{45, "Berechnungsarten", "16"}, {81, "Pumpenbetrieb", "0"}},
     "druckerhoehung/eingabe/pumpenregelung",
     "0"},
    {"pump operation 2",
     {{45, "Berechnungsarten", "16"}, {81, "Pumpenbetrieb", "2"}},
     "druckerhoehung/eingabe",
     ""},
    {"connection without blank",
     {{45, "Berechnungsarten", "16"}, {81, "Anschluss", "DN65"}},
     "druckerhoehung/eingabe",
     ""},
    {"connection DN 250",
     {{45, "Berechnungsarten", "16"}, {81, "Anschluss", "DN 250"}},
     "druckerhoehung/eingabe/anschlussleitungGewaehlt",
     "10"},
    {"radiator type 2",
     {{45, "Berechnungsarten", "1"}, {43, "Radiatoren", "1"}, {49, "Typ", "2"}},
     "heizungsanlage/system/verbraucherListe",
     ""},
    {"underfloor type 0",
     {{45, "Berechnungsarten", "1"}, {43, "Fussbodenheizung", "1"}, {40, "Typ", "0"}},
     "heizungsanlage/system/verbraucherListe/verbraucher/typ",
     "5"},
    {"consumer rows before their switch",
     {{45, "Berechnungsarten", "1"}, {52, "Inhalt", "9"}, {43, "Konvektoren", "1"}},
     "heizungsanlage/system/verbraucherListe/verbraucher",
     "<inhaltManuell>1</inhaltManuell><inhalt>9</inhalt>"},
    {"generator type 1",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "1"}, {9, "Typ", "1"}},
     "heizungsanlage/erzeuger/erzeugerListe/erzeuger/typ",
     "1"},
    {"generator type 5",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "1"}, {9, "Typ", "5"}},
     "heizungsanlage/erzeuger/erzeugerListe/erzeuger/typ",
     "6"},
    {"generator type 8",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "1"}, {9, "Typ", "8"}},
     "heizungsanlage/erzeuger/erzeugerListe/erzeuger/typ",
     "0"},
    {"generator type text",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "1"}, {9, "Typ", "Kessel"}},
     "heizungsanlage/erzeuger/erzeugerListe/erzeuger/typ",
     "0"},
    {"sixth generator",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "6"}, {79, "Leistung", "66"}},
     "heizungsanlage/erzeuger/erzeugerListe/erzeuger/leistung",
     "66"},
    {"no generators",
     {{45, "Berechnungsarten", "1"}, {43, "Waermeerzeuger", "-3"}, {9, "Leistung", "66"}},
     "heizungsanlage/erzeuger/erzeugerListe",
     ""},
    {"membrane protection other",
     {{45, "Berechnungsarten", "1"}, {43, "TSB", "2"}},
     "heizungsanlage/temperaturen/membranschutzGewaehlt",
     "1"},
    {"solar membrane protection 1",
     {{45, "Berechnungsarten", "32"}, {82, "TS", "1"}},
     "solaranlage/anforderungen/membranschutzGewaehlt",
     "0"},
    {"solar membrane protection 2",
     {{45, "Berechnungsarten", "32"}, {82, "TS", "2"}},
     "solaranlage/anforderungen",
     ""},
    {"solar without collector rows",
     {{45, "Berechnungsarten", "32"}},
     "solaranlage/system",
     "<kollektoren><kollektorElement></kollektorElement></kollektoren>"},
    {"circuit approximation 4",
     {{45, "Berechnungsarten", "4"}, {46, "Naeherungstyp", "4"}},
     "systemkreis/wasserinhalte",
     "<anbindeleitungen></anbindeleitungen><heizkreise></heizkreise>"},
    {"names ignore case",
     {{45, "Berechnungsarten", "1"}, {1, "VORLAUFTEMPERATUR", "71"}},
     "heizungsanlage/temperaturen/vorlauf",
     "71"},
    {"unknown page",
     {{45, "Berechnungsarten", "1"}, {2, "Vorlauftemperatur", "71"}},
     "heizungsanlage/temperaturen",
     ""},
    {"masked text",
     {{45, "Berechnungsarten", "1"}, {1, "Vorlauftemperatur", "<7&0>"}},
     "heizungsanlage/temperaturen/vorlauf",
     "&lt;7&amp;0&gt;"},
};

// Similar rules differ between parts and cannot simply be merged. Hardness 14 is left out of the
// heating plant when softening is not required, but the chilled-water network writes it without
// any requirement row. Membrane protection 2 gives 1 for heating and nothing for solar. Row order
// must not matter for switches: the convector content 9 comes before the Konvektoren row and is
// still written. A negative generator count such as -3 acts like none.
TEST(Quiran4Abbildung, RulesLeaveOutWhatHasNoMeaningHere) {
    // Each case converts its own rows from scratch, so cases can be added, moved or removed
    // without touching the others.
    for (const EinzelFall& f : EINZEL_FAELLE)
        EXPECT_EQ(wertIn(teile(f.zeilen), QString::fromUtf8(f.pfad)), QString::fromUtf8(f.erwartet)) << f.was;
}

// The degassing page's minimum operating pressure belongs to the degassing part when the project has one:
// the solar plant keeps its own, whichever row the old program wrote first (its readers take the first
// element).
TEST(Quiran4Abbildung, SolarPlantAndDegassingEachKeepTheirOwnMinimumPressure) {
    // Each of these projects has the part set 96 = 32 + 64, solar plant and degassing together.
    // The last case puts the page 45 row at the end, so the part set has to be known from all the
    // rows before a page 86 row can be assigned to a part.
    const struct {
        const char* was;
        std::initializer_list<TQuiran4Zeile> zeilen;
        // Expected in the degassing part only. The solar value is 1.2 in all the cases and is
        // therefore written out in the loop.
        const char* entgasung;
    } faelle[] = {
        {"degassing row first",
         {{45, "Berechnungsarten", "96"},
          {86, "Mindestbetriebsdruck", "2.5"},
          {82, "Mindestbetriebsdruck", "1.2"}},
         "2.5"},
        {"solar row first",
         {{45, "Berechnungsarten", "96"},
          {82, "Mindestbetriebsdruck", "1.2"},
          {86, "Mindestbetriebsdruck", "2.5"}},
         "2.5"},
        {"degassing at 1 bar",
         {{86, "Mindestbetriebsdruck", "1"},
          {82, "Mindestbetriebsdruck", "1.2"},
          {45, "Berechnungsarten", "96"}},
         "1"},
    };
    for (const auto& f : faelle) {
        // Both checks read the same conversion, so a page 86 row that reached both parts, or
        // neither, would show up.
        const QString xml = teile(f.zeilen);
        // Compares the whole druecke section and not just mindestbetrieb, so an extra element from
        // page 86 fails too. The value 1 matters most here: in a project with solar but no
        // degassing it writes mindestbetriebManuell 0, while here it must leave no trace in the
        // solar part.
        EXPECT_EQ(wertIn(xml, QStringLiteral("solaranlage/druecke")),
                  QStringLiteral("<mindestbetrieb>1.2</mindestbetrieb>"))
            << f.was;
        // With a degassing part present, 1 is an ordinary pressure and is written as "1", not
        // turned into a flag.
        EXPECT_EQ(wertIn(xml, QStringLiteral("nurEntgasung/eingabe/mindestbetrieb")),
                  QString::fromLatin1(f.entgasung))
            << f.was;
    }
    // Without a degassing part the rows of that page stay the solar plant's, behind its own.
    EXPECT_EQ(wertIn(teile({{45, "Berechnungsarten", "32"},
                            {86, "Mindestbetriebsdruck", "2.5"},
                            {82, "Mindestbetriebsdruck", "1.2"}}),
                     QStringLiteral("solaranlage/druecke")),
              QStringLiteral("<mindestbetrieb>1.2</mindestbetrieb><mindestbetrieb>2.5</mindestbetrieb>"));
}

// The parts follow from the bits in Berechnungsarten alone; rows with values neither add a part
// nor are needed for one.
TEST(Quiran4Abbildung, ThePartSetDecidesWhichPartsAreWrittenAndInWhichOrder) {
    // Calls the converter directly, because teile would strip the wrapper and hide whether it was
    // written. No page 45 row means no part, so the flow temperature of page 1 has nowhere to go,
    // yet the empty programmteile element remains.
    EXPECT_EQ(quiran4ProgrammteileXML(quiran4Zeilen({{1, "Vorlauftemperatur", "70"}})),
              QStringLiteral("<xml><programmteile></programmteile></xml>"));
    // 9 = 1 + 8, heating plant and chilled-water network. There are no value rows, so both
    // elements have to appear for the bits alone.
    const QString neun = teile({{45, "Berechnungsarten", "9"}});
    EXPECT_TRUE(neun.startsWith(QStringLiteral("<heizungsanlage>")));
    // Measured against the closing tag, so the chilled-water network must follow the heating plant
    // and not lie inside it. If it is missing, indexOf returns -1 and the comparison fails as
    // well.
    EXPECT_GT(neun.indexOf(QStringLiteral("<kaltwassernetz>")),
              neun.indexOf(QStringLiteral("</heizungsanlage>")));
    // 127 = 1 + 2 + 4 + 8 + 16 + 32 + 64, all seven parts at once.
    const QString alle = teile({{45, "Berechnungsarten", "127"}});
    QList<qsizetype> lagen;
    // The tags stand in the expected order of output, which is not the order of the bits:
    // solaranlage with 32 comes before wassererwaermer with 2. A further part needs its place in
    // this list and its bit in the sum above.
    for (const char* t : {"<heizungsanlage>", "<kaltwassernetz>", "<solaranlage>", "<wassererwaermer>",
                          "<systemkreis>", "<druckerhoehung>", "<nurEntgasung>"})
        lagen << alle.indexOf(QLatin1String(t));
    for (qsizetype i = 0; i < lagen.size(); ++i) {
        // A missing tag has position -1. Without this check a missing first part would go
        // unnoticed, since -1 is smaller than the position of the next one.
        EXPECT_GE(lagen[i], 0) << i;
        // The first position has no predecessor, and lagen[i - 1] would reach outside the list.
        if (i > 0) {
            EXPECT_GT(lagen[i], lagen[i - 1]) << i;
        }
    }
    // A part without result rows carries no result element.
    EXPECT_FALSE(alle.contains(QStringLiteral("quiran4Ergebnis")));
}

// Unlike the part conversion, the raw copy drops, translates and rounds nothing: header fields and
// rows keep their values, and only characters with a meaning in XML are masked.
TEST(Quiran4Abbildung, TheRawCopyHoldsTheHeaderAndEveryRowMasked) {
    t_Quiran4_Projekt p;
    // The header has ID 12 while the rows come out with 7. Each projektID is written from its own
    // record, so using the header's ID for the rows would be noticed.
    p.Projektkopf.Projekt_ID = 12;
    // The slash must reach projektNummer unchanged, as it needs no masking.
    p.Projektkopf.Projektnummer = QStringLiteral("A/B 1");
    // Quotation marks and the ampersand are masked, while the umlaut stays as it is.
    p.Projektkopf.Bezeichnung = QStringLiteral("Halle \"Nord\" & Süd");
    p.Projektkopf.Sachbearbeiter = QStringLiteral("Meier");
    p.Projektkopf.Bemerkung = QStringLiteral("<b>");
    // Expected back as the same text, time included, with no conversion to another date format.
    p.Projektkopf.Datum = QStringLiteral("2003-05-17 00:00:00");
    p.Projektkopf.Adresse = QStringLiteral("Hauptstr. 1");
    // The flag is written as the number 1, not as the word true.
    p.Projektkopf.NamenaenderungVorgenommen = true;
    // The rows are expected in the order given here, the page 45 row included, which here is plain
    // data and selects nothing. The value 7<0 has to come out as "7&lt;0", so masking covers the
    // rows as well as the header.
    p.Eigenschaften = quiran4Zeilen({{1, "Vorlauftemperatur", "7<0"}, {45, "Berechnungsarten", "1"}});
    // The second argument ends up in projektBezeichnungNeu, the last header element, and is masked
    // like the others: "A_B_1&" becomes "A_B_1&amp;". The header's own Bezeichnung is still
    // written beside it, not replaced.
    EXPECT_EQ(
        quiran4DateiXML(p, QStringLiteral("A_B_1&")),
        QStringLiteral(
            "<xml><projektkopf><projektID>12</projektID><projektNummer>A/B 1</projektNummer>"
            "<projektBezeichnung>Halle &quot;Nord&quot; &amp; Süd</projektBezeichnung>"
            "<sachbearbeiter>Meier</sachbearbeiter><bemerkung>&lt;b&gt;</bemerkung>"
            "<datum>2003-05-17 00:00:00</datum><adresse>Hauptstr. 1</adresse>"
            "<namenaenderungVorgenommen>1</namenaenderungVorgenommen>"
            "<projektBezeichnungNeu>A_B_1&amp;</projektBezeichnungNeu></projektkopf><eigenschaften>"
            "<element><projektID>7</projektID><teilID>1</teilID><eigenschaft>Vorlauftemperatur</eigenschaft>"
            "<wert>7&lt;0</wert></element>"
            "<element><projektID>7</projektID><teilID>45</teilID><eigenschaft>Berechnungsarten</eigenschaft>"
            "<wert>1</wert></element></eigenschaften></xml>"));
}

} // namespace
