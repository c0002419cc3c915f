// Every diaphragm vessel of the catalogue leaves the factory at 1.5 bar, as its texts say. Where a part's
// sizing assumes another pre-pressure, every document names the one to set below the vessel: the
// printout's article list, the text report's and the tender's under the vessel's texts, the short overview
// below the suggestion. A vessel whose sizing assumes the factory's pre-pressure carries no such line.

#include "ModulAusgabeSupport.h"

#include "foundation/whandle.h"
#include "heating/AusdehnungDruecke.h"
#include "heating/AusdehnungErzeuger.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "heating/AusdehnungSystem.h"
#include "modules/DruckerhoehungDruecke.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageDruecke.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

#include <functional>
#include <optional>

namespace {

const QString HINWEIS = QStringLiteral("Vordruck einstellen auf:");

struct t_Fall {
    const char* name;
    t_enumProgrammteil teil;
    // Run on the template part before it is calculated; none keeps the template's inputs.
    std::function<void(TQuiranProgrammteilBerechnung&)> vorbereiten;
    // The pre-pressures the sizings then assume, in the German documents' format, one for each
    // diaphragm vessel in the order of the article list.
    QStringList vordrucke;
    // Whether the short overview, which names the whole part's suggestion, names the line; the booster's
    // gives each side's pre-pressure to set as a figure of its own, whatever it is.
    bool uebersicht = true;
    // After the calculation the whole part's sizing takes its station (true) or its vessel (false).
    std::optional<bool> station = std::nullopt;
    // Sized in Austria, whose stations come with a control vessel.
    bool oesterreich = false;
};

void PrintTo(const t_Fall& f, std::ostream* os) {
    *os << f.name;
}

// The minimum operating pressure of a part whose pressures are the shared ones.
void setzeP0(TQuiranProgrammteilBerechnung& m, double p0) {
    auto* teil = dynamic_cast<TDrueckeTeil*>(&m);
    ASSERT_TRUE(teil && teil->getDruecke());
    teil->getDruecke()->setMindestbetrieb(p0, false);
}
void p0AbWerk(TQuiranProgrammteilBerechnung& m) {
    setzeP0(m, TAusdehnungAuslegung::VORDRUCK_AB_WERK);
}

const t_Fall FAELLE[] = {
    {"heizungsanlage", HEIZUNGSANLAGE, nullptr, {QStringLiteral("1,7")}},
    {"heizungsanlage_ab_werk", HEIZUNGSANLAGE, p0AbWerk, {QStringLiteral("1,5")}},
    // A generator protected on its own lists its vessel in its own group, set like the plant.
    {"heizungsanlage_einzelabsicherung",
     HEIZUNGSANLAGE,
     [](TQuiranProgrammteilBerechnung& m) {
         setzeP0(m, 2.0);
         auto& heizung = dynamic_cast<TAusdehnungBerechnung&>(m);
         heizung.getErzeuger()->setEinzelabsicherung(true);
         // With a buffer the plant takes a station, beside which the generator keeps its vessel.
         heizung.getSystem()->setPufferspeicher(3000.0);
     },
     {QStringLiteral("2,0")},
     // The overview names the plant's suggestion, the station, which has no pre-pressure.
     false},
    {"kaltwassernetz", KALTWASSERNETZ, nullptr, {QStringLiteral("1,7")}, true, false},
    {"kaltwassernetz_ab_werk", KALTWASSERNETZ, p0AbWerk, {QStringLiteral("1,5")}, true, false},
    // A station's basic and follow-up vessels hold no gas: only its control vessel has a pre-pressure.
    {"kaltwassernetz_station", KALTWASSERNETZ, nullptr, {}, true, true},
    {"kaltwassernetz_steuergefaess", KALTWASSERNETZ, nullptr, {QStringLiteral("1,7")}, true, true, true},
    {"kaltwassernetz_steuergefaess_ab_werk",
     KALTWASSERNETZ,
     p0AbWerk,
     {QStringLiteral("1,5")},
     true,
     true,
     true},
    {"erdwaermequelle", ERDWAERMEQUELLE, nullptr, {QStringLiteral("1,7")}},
    {"erdwaermequelle_ab_werk", ERDWAERMEQUELLE, p0AbWerk, {QStringLiteral("1,5")}},
    {"systemkreis", SYSTEMKREIS, nullptr, {QStringLiteral("1,7")}},
    {"systemkreis_ab_werk", SYSTEMKREIS, p0AbWerk, {QStringLiteral("1,5")}},
    {"wassererwaermer", WASSERERWAERMER, nullptr, {QStringLiteral("3,8")}},
    // The heater's vessel is set 0.2 bar below the pressure at rest.
    {"wassererwaermer_ab_werk",
     WASSERERWAERMER,
     [](TQuiranProgrammteilBerechnung& m) {
         dynamic_cast<TWassererwaermerBerechnung&>(m).getDruecke()->setRuhedruck(1.7);
     },
     {QStringLiteral("1,5")}},
    {"solaranlage", SOLARANLAGE, nullptr, {QStringLiteral("3,4")}},
    // The solar vessel's pressure stands above the static pressure, the pump's and the fluid's vapour.
    {"solaranlage_ab_werk",
     SOLARANLAGE,
     [](TQuiranProgrammteilBerechnung& m) {
         auto& solar = dynamic_cast<TSolaranlageBerechnung&>(m);
         solar.getTemperaturen()->setVerdampfungstemperatur(100.0);
         TSolaranlageDruecke* d = solar.getDruecke();
         d->setStatisch(0.5);
         d->setDruckDiffUmwaelz(0.5);
         d->setMindestbetrieb(TAusdehnungAuslegung::VORDRUCK_AB_WERK, false, 1);
     },
     {QStringLiteral("1,5")}},
    // Pressure side 0.5 bar below the cut-in pressure, suction side 0.5 bar below the mains' minimum.
    {"druckerhoehung", DRUCKERHOEHUNG, nullptr, {QStringLiteral("3,5"), QStringLiteral("2,0")}, false},
    {"druckerhoehung_saugseite_ab_werk",
     DRUCKERHOEHUNG,
     [](TQuiranProgrammteilBerechnung& m) {
         TDruckerhoehungDruecke* d = dynamic_cast<TDruckerhoehungBerechnung&>(m).getDruecke();
         d->setMinVersorgungsdruck(2.0);
         d->setEinschaltdruck(3.0);
     },
     {QStringLiteral("2,5"), QStringLiteral("1,5")},
     false},
    // Degassing alone sizes no vessel.
    {"nur_entgasung", NUR_ENTGASUNG, nullptr, {}},
};

class VordruckEinstellen : public ModulTest, public ::testing::WithParamInterface<t_Fall> {
protected:
    void SetUp() override {
        ModulTest::SetUp();
        registriereAusgabe();
    }
    void TearDown() override {
        seite.reset();
        entferneSeitenFabriken();
        ModulTest::TearDown();
    }

    // The part calculated as the output page calculates it on entry.
    void berechne() { ASSERT_TRUE(ausgabeseiteDes(GetParam().teil, seite)); }

    // The line below each vessel in every document: the articles of the printout's list whose texts hold
    // it, as "article: line", and the lines of the report, the tender and the short overview that hold it.
    struct t_Zeilen {
        QStringList ausdruck;
        QStringList bericht;
        QStringList gaeb;
        QStringList uebersicht;
    };
    t_Zeilen zeilen() {
        const t_enumProgrammteil teil = GetParam().teil;
        t_AusdruckOptionen o = ausdruckOptionen(QStringLiteral("4711"));
        o.kurztext = true;
        t_Zeilen z;
        TAusdruckXML ausdruck(tools, teil, false, o);
        ausdruck.openDatanorm();
        for (const TRecDatanormElement& gruppe : ausdruck.Content().datanorm.elements)
            for (const TRecDatanormProduct& p : gruppe.products)
                for (const QString& zeile : p.text.filter(HINWEIS)) {
                    z.ausdruck << QStringLiteral("%1: %2").arg(p.head[1], zeile);
                    // The catalogue's text above it names the factory's pre-pressure.
                    EXPECT_TRUE(p.text.join(u' ').contains(QStringLiteral("mit Vordruck 1,5 bar")))
                        << p.text.join(u'\n').toStdString();
                }
        for (const QString& zeile : TQuiranTextausgabe(tools, 72, 8, teil, o).getLines().filter(HINWEIS))
            z.bericht << zeile.trimmed();
        TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil);
        TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt inhalt = gaeb.erstelleInhalt(m->aktuelleArtikelliste(false), teil);
        EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        z.gaeb = inhalt.text.split(u'\n').filter(HINWEIS);
        const t_ArrKurzuebersichtElement tabelle = TMainKurzuebersicht(tools, teil).getTabelle();
        for (qsizetype i = 0; i < tabelle.size(); ++i) {
            const t_KurzuebersichtElement& e = tabelle.at(i);
            if (e.Bezeichnung != HINWEIS)
                continue;
            z.uebersicht << QStringLiteral("%1 %2 %3").arg(e.Zeichen, e.Wert, e.Einheit);
            // Below the suggestion it is set on.
            EXPECT_EQ(tabelle.value(i - 1).Bezeichnung, QStringLiteral("Unsere Empfehlung:"));
            EXPECT_FALSE(tabelle.value(i - 1).Wert.isEmpty());
        }
        return z;
    }

    // The diaphragm vessels of the part's article list, in its order: the articles whose catalogue text
    // names the factory's pre-pressure.
    QStringList membrangefaesse() {
        QStringList res;
        for (const t_InnerArrQuiranInputDatanorm& gruppe :
             tools->getProgrammteil(GetParam().teil)->aktuelleArtikelliste(false))
            for (const t_QuiranInputDatanormArtikel& a : gruppe.DatanormBereich)
                if (tools->getDBAccess()
                        ->datanorm(a.Artikelnummer)
                        .Langtext.join(u' ')
                        .contains(QStringLiteral("mit Vordruck 1,5 bar")))
                    res << a.Artikelnummer;
        return res;
    }

    // The sizing of the whole part (the booster's pressure side).
    TAusdehnungAuslegung* ganzeAuslegung(bool druckseitig = true) {
        if (GetParam().teil == HEIZUNGSANLAGE)
            return tools->getHeizungsanlage()->getHeizungAuslegung(-1);
        auto* e = dynamic_cast<TErgebnisTeil*>(tools->getProgrammteil(GetParam().teil));
        return e ? e->getErgebnisAuslegung(druckseitig) : nullptr;
    }

    // The pre-pressures the sizings of the whole part assume, the booster's pressure side first, in the
    // German documents' format.
    QStringList vordruckeDerAuslegungen() {
        QList<const TAusdehnungAuslegung*> auslegungen;
        for (const bool druckseitig : {true, false})
            if (const TAusdehnungAuslegung* a = ganzeAuslegung(druckseitig); a && !auslegungen.contains(a))
                auslegungen << a;
        QStringList res;
        for (const TAusdehnungAuslegung* a : std::as_const(auslegungen))
            res << zahlAnzeige(a->getMindestbetrieb(), 1, QLocale(QLocale::German));
        return res;
    }

    std::unique_ptr<TQuiranStandardForm> seite;
};

// The template part, and the part whose inputs bring one vessel or all to the factory's pre-pressure: a
// vessel carries the line exactly where its sizing assumes another.
TEST_P(VordruckEinstellen, AVesselCarriesThePrePressureToSetInEveryDocumentWhereTheFactorysDiffers) {
    const t_Fall& f = GetParam();
    if (f.oesterreich)
        region(AUSTRIA);
    TQuiranProgrammteilBerechnung* m = ausVorlage(f.teil);
    ASSERT_TRUE(m);
    if (f.vorbereiten) {
        ASSERT_NO_FATAL_FAILURE(f.vorbereiten(*m));
    }
    ASSERT_NO_FATAL_FAILURE(berechne());
    if (f.station) {
        TAusdehnungAuslegung* W = ganzeAuslegung();
        ASSERT_TRUE(W);
        ASSERT_TRUE(*f.station ? W->dsAnzahl() > 0 : W->magAnzahl() > 0);
        W->setDSAusgewaehlt(*f.station, false);
        ASSERT_EQ(W->getDSAusgewaehlt(), *f.station);
    }
    const QStringList gefaesse = membrangefaesse();
    ASSERT_EQ(gefaesse.size(), f.vordrucke.size())
        << gefaesse.join(u' ').toStdString() << " of "
        << artikelnummern(tools->getProgrammteil(f.teil)->aktuelleArtikelliste(false))
               .join(u' ')
               .toStdString();
    if (!gefaesse.isEmpty()) {
        QStringList verschiedene = f.vordrucke;
        verschiedene.removeDuplicates();
        ASSERT_EQ(vordruckeDerAuslegungen(), verschiedene);
    }

    QStringList ausdruck;
    QStringList texte;
    QStringList uebersicht;
    for (qsizetype i = 0; i < gefaesse.size(); ++i) {
        const QString& vordruck = f.vordrucke.at(i);
        if (vordruck == QStringLiteral("1,5"))
            continue;
        const QString text = QStringLiteral("%1 %2 bar").arg(HINWEIS, vordruck);
        ausdruck << QStringLiteral("%1: %2").arg(gefaesse.at(i), text);
        texte << text;
        if (f.uebersicht && !uebersicht.contains(QStringLiteral("po %1 bar(ü)").arg(vordruck)))
            uebersicht << QStringLiteral("po %1 bar(ü)").arg(vordruck);
    }
    const t_Zeilen z = zeilen();
    EXPECT_EQ(z.ausdruck, ausdruck);
    EXPECT_EQ(z.bericht, texte);
    EXPECT_EQ(z.gaeb.size(), texte.size()) << z.gaeb.join(u'\n').toStdString();
    for (const QString& text : std::as_const(texte))
        EXPECT_EQ(z.gaeb.filter(text).size(), texte.count(text)) << text.toStdString();
    EXPECT_EQ(z.uebersicht, uebersicht);
}

INSTANTIATE_TEST_SUITE_P(Teile, VordruckEinstellen, ::testing::ValuesIn(FAELLE),
                         [](const ::testing::TestParamInfo<t_Fall>& info) { return info.param.name; });

} // namespace
