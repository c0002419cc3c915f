// A pump station with a control vessel, as the regions outside Germany size it for the heating plant and
// the chilled-water network: the result names the vessel by its role, and the documents give the
// pre-pressure to set on it below its article, whose catalogue text states the pre-pressure as delivered.
// Both parts' records also tell whether the plant is made up from the drinking-water network, which a
// station's note names.

#include "ModulTestSupport.h"

#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranTextausgabe.h"

#include <QRegularExpression>

namespace {

class Steuergefaess : public ModulTest {
protected:
    // The part's whole-plant sizing with its pump station chosen; nullptr with a test failure.
    TAusdehnungAuslegung* mitStation(t_enumProgrammteil teil) {
        TAusdehnungAuslegung* W = nullptr;
        if (teil == HEIZUNGSANLAGE) {
            TAnlagenVorlage vorlage;
            vorlage.erzeugerLeistung = 300;
            TAusdehnungBerechnung* m = anlage(vorlage);
            m->berechneLoesung(true, false);
            W = m->getHeizungAuslegung(-1);
        } else {
            auto* m = teilAusVorlage<TKaltwassernetzBerechnung>(KALTWASSERNETZ);
            m->getErzeuger()->getErzeugerElement(0)->setLeistung(2000);
            m->getSystem()->setRohrnetz(20000.0);
            m->berechneLoesung(false);
            W = m->getAuslegung(-1);
        }
        EXPECT_TRUE(W && W->dsPumpenVerfuegbar());
        if (!W || !W->dsPumpenVerfuegbar())
            return nullptr;
        if (!W->getDSAusgewaehlt())
            W->setDSAusgewaehlt(true, true);
        return W;
    }

    QString ergebnisBezeichnung(t_enumProgrammteil teil) const {
        return teil == HEIZUNGSANLAGE
                   ? tools->getHeizungsanlage()->berechneAusgabedaten(false).ergebnisBezeichnung
                   : tools->getKaltwassernetz()->berechneAusgabedaten(false).ergebnisBezeichnung;
    }
};

TEST_F(Steuergefaess, TheControlVesselIsNamedByItsRoleAndItsPrePressureToSetStandsBelowIt) {
    region(AUSTRIA);
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ}) {
        SCOPED_TRACE(int(teil));
        TAusdehnungAuslegung* W = mitStation(teil);
        ASSERT_TRUE(W);
        const t_DS station = W->dsErgebnisRecord();
        ASSERT_FALSE(station.arrSteuergefaess.isEmpty()) << station.Bezeichnung.toStdString();
        const t_MAG steuer = station.arrSteuergefaess.first();

        // "Dorviken VS 1 + Steuergefäß Nivro N 35 Liter": beside the basic and follow-up vessels the extra
        // vessel says what it is for.
        const QString text = ergebnisBezeichnung(teil);
        EXPECT_TRUE(text.startsWith(station.Bezeichnung + QStringLiteral(" + Steuergefäß ")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(zahlAnzeige(steuer.Volumen, 0) + QStringLiteral(" Liter")))
            << text.toStdString();

        // The catalogue gives the control vessel's pre-pressure as delivered; the sizing sets it to the
        // minimum operating pressure, as it does for every vessel it hands presets.
        const QString hinweis = QStringLiteral("Vordruck einstellen auf: %1 bar")
                                    .arg(zahlAnzeige(W->getMindestbetrieb(), 1, QLocale(QLocale::German)));
        EXPECT_EQ(artikelZusatztext(tools, teil, ABSICHERUNG_SYSTEM_NETZ, steuer.Artikel_Nr),
                  QStringList{hinweis});
        EXPECT_TRUE(artikelZusatztext(tools, teil, ABSICHERUNG_SYSTEM_NETZ, station.Artikel_NR).isEmpty());
        EXPECT_TRUE(artikelZusatztext(tools, teil, ABSICHERUNG_WE_NR, steuer.Artikel_Nr).isEmpty());

        // In the text report the note follows the control vessel's own texts, before the next article.
        t_AusdruckOptionen o;
        o.langtext = o.dimensionstext = true;
        const QStringList zeilen = TQuiranTextausgabe(tools, 72, 8, teil, o).getLines();
        const auto artikelzeile = [&zeilen](const QString& nummer, qsizetype ab) {
            for (qsizetype i = ab; i < zeilen.size(); ++i)
                if (zeilen.at(i).trimmed().startsWith(nummer + u' '))
                    return i;
            return qsizetype(-1);
        };
        const qsizetype gefaess = artikelzeile(steuer.Artikel_Nr, 0);
        ASSERT_GE(gefaess, 0) << zeilen.join(u'\n').toStdString();
        EXPECT_EQ(zeilen.filter(hinweis).size(), 1);
        // An article's first line holds its number and its count in the columns left of the texts.
        static const QRegularExpression artikelanfang(QStringLiteral(R"(^\s{0,12}\S+\s+\d+\s+\S)"));
        qsizetype naechstes = gefaess + 1;
        while (naechstes < zeilen.size() && !artikelanfang.match(zeilen.at(naechstes)).hasMatch())
            ++naechstes;
        qsizetype notiz = gefaess + 1;
        while (notiz < zeilen.size() && !zeilen.at(notiz).contains(hinweis))
            ++notiz;
        EXPECT_LT(notiz, naechstes) << zeilen.join(u'\n').toStdString();
    }
}

// The station's note names the mains' pressures only for a plant made up from the drinking-water network:
// both parts' records carry the requirement's choice.
TEST_F(Steuergefaess, TheRecordsTellWhetherThePlantIsMadeUpFromTheMains) {
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ}) {
        ASSERT_TRUE(mitStation(teil));
        for (const bool trinkwassernetz : {true, false}) {
            SCOPED_TRACE(QStringLiteral("part %1, from the mains %2")
                             .arg(int(teil))
                             .arg(trinkwassernetz)
                             .toStdString());
            if (teil == HEIZUNGSANLAGE) {
                TAusdehnungBerechnung* m = tools->getHeizungsanlage();
                m->getAnforderungen()->setTrinkwassernetz(trinkwassernetz);
                EXPECT_EQ(m->berechneAusgabedaten(false).trinkwassernetz, trinkwassernetz);
            } else {
                TKaltwassernetzBerechnung* m = tools->getKaltwassernetz();
                m->getAnforderungen()->setTrinkwassernetz(trinkwassernetz);
                EXPECT_EQ(m->berechneAusgabedaten(false).trinkwassernetz, trinkwassernetz);
            }
        }
    }
}

} // namespace
