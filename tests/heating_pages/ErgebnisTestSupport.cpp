/*
 * Builds the sizings that result page tests run on. SetUp calculates a 500 kW plant once per test
 * and keeps it as XML; beispielAuslegung loads a fresh, trimmed sizing from that text on each
 * call, so SetUp must have run first. fakeTeil puts a fake manager holding such sizings into the
 * project, while heizung calculates a real plant instead.
 */
#include "ErgebnisTestSupport.h"

#include "../heating/AuslegungTestSupport.h"

#include "database/quiranDatabase.h"
#include "heating/AusdehnungAnforderungen.h"
#include "modules/ModulFabriken.h"

using P = TAuslegungPruefer;

TFakeErgebnisTeil::TFakeErgebnisTeil(TQuiranTools* tools, t_enumProgrammteil teil) {
    addObj(tools);
    anforderungen =
        std::make_unique<TAusdehnungAnforderungen>(tools, teil, true, false, false, 2000, 1000, KEINE, 12.0,
                                                   -1, false, false, -1, false, false, false, false);
}

void TFakeErgebnisTeil::berechneErgebnis(bool) {
    ++berechnungen;
    ++tiefe;
    // A calculation started from within another raises the peak to 2; calculations run one after
    // the other leave it at 1.
    groessteTiefe = std::max(groessteTiefe, tiefe);
    // Replacing a sizing destroys the old object, so pointers from getErzeugerAuslegung dangle
    // afterwards; null entries stay null.
    if (erzeugerNeuBeiBerechnung && neueAuslegung)
        for (auto& e : erzeuger)
            if (e)
                e = neueAuslegung();
    // Runs before the depth drops, so a calculation started by this callback counts as nested.
    if (waehrendBerechnung)
        waehrendBerechnung();
    --tiefe;
}

void ErgebnisTest::SetUp() {
    SeitenTest::SetUp();
    TAnlagenVorlage v;
    v.erzeugerLeistung = 500;
    TAusdehnungBerechnung* h = anlage(v);
    h->berechneLoesung(true, false);
    beispielXml = h->createXML();
    const TAusdehnungAuslegung* a = h->getHeizungAuslegung(-1);
    ASSERT_TRUE(a);
    // beispielAuslegung cuts the lists down with resize, which would pad a shorter one with empty
    // entries.
    ASSERT_GE(a->magAnzahl(), 2);
    ASSERT_TRUE(a->dsPumpenVerfuegbar());
    ASSERT_TRUE(a->dsKompressorenVerfuegbar());
    anlage();
}

std::unique_ptr<TAusdehnungAuslegung> ErgebnisTest::beispielAuslegung(t_enumProgrammteil teil) {
    TAuslegungListe liste = TAusdehnungAuslegung::loadXml(tools, beispielXml, true, teil);
    if (liste.empty())
        return nullptr;
    std::unique_ptr<TAusdehnungAuslegung> a = std::move(liste.front());
    P::MAGs(*a).resize(2);
    // Copied after the cut, so both lists hold the same two vessels.
    P::standardMAGs(*a) = P::MAGs(*a);
    P::DSs_Pumpen(*a).resize(1);
    P::DSs_Kompressoren(*a).resize(1);
    P::magWahl(*a) = 0;
    P::dsWahlPumpe(*a) = 0;
    P::dsWahlKompressor(*a) = 0;
    P::auslegenFuer(*a) = teil;
    // The vessel is the chosen solution, whatever the sample chose.
    P::dsAusgewaehlt(*a) = false;
    return a;
}

TFakeErgebnisTeil* ErgebnisTest::fakeTeil(t_enumProgrammteil teil) {
    auto m = std::make_unique<TFakeErgebnisTeil>(tools, teil);
    // Taken before the move below, which hands ownership to the project's tools.
    TFakeErgebnisTeil* r = m.get();
    r->neueAuslegung = [this, teil] { return beispielAuslegung(teil); };
    r->auslegung = beispielAuslegung(teil);
    if (teil == DRUCKERHOEHUNG)
        r->saugseitig = beispielAuslegung(teil);
    *tools->managerFeld(teil) = std::move(m);
    return r;
}

TAusdehnungBerechnung* ErgebnisTest::heizung(int leistung, bool einzelabsicherung, int erzeugerAnzahl) {
    TAnlagenVorlage v;
    v.erzeugerLeistung = leistung;
    v.einzelabsicherung = einzelabsicherung;
    QString xml = v.xml();
    const QString eins = QStringLiteral("<erzeuger><typ>%1</typ><leistung>%2</leistung><inhalt>-1</inhalt>"
                                        "<primaertemperatur>0</primaertemperatur></erzeuger>")
                             .arg(v.erzeugerTyp)
                             .arg(leistung);
    // The template already holds one generator, so erzeugerAnzahl 3 inserts two more.
    for (int i = 1; i < erzeugerAnzahl; ++i)
        xml.replace(QStringLiteral("</erzeugerListe>"), eins + QStringLiteral("</erzeugerListe>"));
    TAusdehnungBerechnung* h = installiere(xml, true);
    h->berechneLoesung(true, false);
    return h;
}
