// A pump station with a control vessel, as the regions outside Germany size it for the heating plant and
// the chilled-water network: the result names the vessel by its role, and the documents give the
// pre-pressure to set on it below its article, whose catalogue text states the pre-pressure as delivered.
// Every document names each vessel of the station by its role in every language. Both parts' records also
// tell whether the plant is made up from the drinking-water network, which a station's note names.

#include "ModulTestSupport.h"

#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/whandle.h"
#include "heating/AusdehnungAuslegung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzErzeuger.h"
#include "modules/KaltwassernetzSystem.h"
#include "output/QuiranAusdruckXML.h"
#include "output/QuiranAusgabeHilfen.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranTextausgabe.h"

#include <QRegularExpression>

namespace {

class Steuergefaess : public ModulTest {
protected:
    // The part's whole-plant sizing with its pump station chosen; nullptr with a test failure. leistung
    // (kW) and rohrnetz (litres of the chilled-water network) size the plant.
    TAusdehnungAuslegung* mitStation(t_enumProgrammteil teil, int leistung = 0, double rohrnetz = 20000.0) {
        TAusdehnungAuslegung* W = nullptr;
        if (teil == HEIZUNGSANLAGE) {
            TAnlagenVorlage vorlage;
            vorlage.erzeugerLeistung = leistung > 0 ? leistung : 300;
            TAusdehnungBerechnung* m = anlage(vorlage);
            m->berechneLoesung(true, false);
            W = m->getHeizungAuslegung(-1);
        } else {
            auto* m = teilAusVorlage<TKaltwassernetzBerechnung>(KALTWASSERNETZ);
            m->getErzeuger()->getErzeugerElement(0)->setLeistung(leistung > 0 ? leistung : 2000);
            m->getSystem()->setRohrnetz(rohrnetz);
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

// Each document lists the station's vessels under names that say what they serve, in every language: the
// basic and follow-up vessels by their catalogue texts, the control vessel, a plain vessel of the catalogue,
// by the role the sizing gives it, before its catalogue texts.
TEST_F(Steuergefaess, EveryDocumentNamesEachVesselOfTheStationByItsRoleInEveryLanguage) {
    struct t_Sprache {
        int nr; // in quiranSprachen()
        const char* steuergefaess;
        const char* grundgefaess;
        const char* folgegefaess;
    };
    const t_Sprache sprachen[] = {
        {1, "Steuergefäß", "Grundgefäß", "Folgegefäß"},
        {2, "Control vessel", "Basic vessel", "Follow-up vessel"},
        {3, "Řídicí nádoba", "Základní nádoba", "Následná nádoba"},
    };
    struct t_Anlage {
        t_enumProgrammteil teil;
        int leistung;
        double rohrnetz;
    };
    // The station of the 5 MW plant has follow-up vessels.
    const t_Anlage anlagen[] = {
        {HEIZUNGSANLAGE, 300, 0.0},
        {HEIZUNGSANLAGE, 5000, 0.0},
        {KALTWASSERNETZ, 2000, 20000.0},
    };
    t_AusdruckOptionen o;
    o.langtext = o.dimensionstext = true;
    bool folgegefaessGesehen = false;
    for (const t_Sprache& sp : sprachen) {
        tools->getSpracheinstellungen()->aendereRegionUndSprache(
            TQuiranSpracheinstellungen::sucheRegion(CZECHIA), quiranSprachen().at(sp.nr));
        for (const t_Anlage& a : anlagen) {
            SCOPED_TRACE(QStringLiteral("%1, part %2, %3 kW, %4 l")
                             .arg(QString::fromUtf8(sp.steuergefaess))
                             .arg(int(a.teil))
                             .arg(a.leistung)
                             .arg(a.rohrnetz)
                             .toStdString());
            const TAusdehnungAuslegung* W = mitStation(a.teil, a.leistung, a.rohrnetz);
            ASSERT_TRUE(W);
            const t_DS station = W->dsErgebnisRecord();
            ASSERT_FALSE(station.arrSteuergefaess.isEmpty()) << station.Bezeichnung.toStdString();
            QList<std::pair<QString, QString>> gefaesse{
                {station.arrSteuergefaess.first().Artikel_Nr, QString::fromUtf8(sp.steuergefaess)},
                {station.bsv.Artikel_Nr, QString::fromUtf8(sp.grundgefaess)}};
            if (station.bs.Anzahl > 0) {
                gefaesse.append({station.bs.Artikel_Nr, QString::fromUtf8(sp.folgegefaess)});
                folgegefaessGesehen = true;
            }

            // The printout in both layouts: the texts of the article's row.
            for (const bool datenblatt : {false, true}) {
                t_AusdruckOptionen d = o;
                d.ausdruckAlt = datenblatt;
                TAusdruckXML x(tools, a.teil, true, d);
                x.openDatanorm();
                for (const auto& [nummer, rolle] : gefaesse) {
                    QStringList texte;
                    for (const TRecDatanormElement& gruppe : x.Content().datanorm.elements)
                        for (const TRecDatanormProduct& p : gruppe.products)
                            if (p.head[1] == nummer)
                                texte << p.text;
                    ASSERT_FALSE(texte.isEmpty()) << nummer.toStdString();
                    EXPECT_TRUE(texte.join(u' ').contains(rolle))
                        << datenblatt << " " << texte.join(u'|').toStdString();
                }
            }

            // The text report: the lines from the article's number to the next article.
            const QStringList zeilen = TQuiranTextausgabe(tools, 72, 8, a.teil, o).getLines();
            static const QRegularExpression artikelanfang(QStringLiteral(R"(^\s{0,12}\S+\s+\d+\s+\S)"));
            for (const auto& [nummer, rolle] : gefaesse) {
                qsizetype i = 0;
                while (i < zeilen.size() && !zeilen.at(i).trimmed().startsWith(nummer + u' '))
                    ++i;
                ASSERT_LT(i, zeilen.size()) << nummer.toStdString();
                QStringList block{zeilen.at(i)};
                while (++i < zeilen.size() && !artikelanfang.match(zeilen.at(i)).hasMatch())
                    block << zeilen.at(i);
                EXPECT_TRUE(block.join(u' ').simplified().contains(rolle)) << block.join(u'\n').toStdString();
            }

            // The tender: each position's texts, in the order of the article list.
            const t_ArrQuiranInputDatanormArtikel liste =
                tools->getProgrammteil(a.teil)->aktuelleArtikelliste(false);
            const t_GaebInhalt gaeb = TQuiranGaeb(tools, o, true, QDateTime(QDate(2026, 3, 9), QTime(14, 30)))
                                          .erstelleInhalt(liste, a.teil);
            ASSERT_TRUE(gaeb.ok()) << gaeb.fehler.toStdString();
            QList<QStringList> positionen;
            for (const QString& z : gaeb.text.split(QStringLiteral("\r\n")))
                if (z.startsWith(QLatin1String("21")))
                    positionen.append(QStringList());
                else if ((z.startsWith(QLatin1String("25")) || z.startsWith(QLatin1String("26"))) &&
                         !positionen.isEmpty())
                    positionen.last() << z.mid(2, TQuiranGaeb::INHALT_BREITE).trimmed();
            QStringList nummern;
            for (const t_InnerArrQuiranInputDatanorm& abschnitt : liste)
                for (const t_QuiranInputDatanormArtikel& artikel : abschnitt.DatanormBereich)
                    nummern << artikel.Artikelnummer;
            ASSERT_EQ(positionen.size(), nummern.size());
            for (const auto& [nummer, rolle] : gefaesse) {
                const qsizetype k = nummern.indexOf(nummer);
                ASSERT_GE(k, 0) << nummer.toStdString();
                EXPECT_TRUE(positionen.at(k).join(u' ').contains(rolle))
                    << positionen.at(k).join(u'|').toStdString();
            }
        }
    }
    EXPECT_TRUE(folgegefaessGesehen);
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
