// What every document of a part states alike: the antifreeze share named as the glycol the figures
// assume and by volume, the vessel's size limits only where the site sets them, the hardness target only
// where a softening sized it, a station's note on the mains only for a plant made up from them, and the
// heat exchanger's concentration only beside a mixture. The documents are the printout in both layouts,
// the text report and the short overview, built from hand-filled records.

#include "AusdruckTestSupport.h"
#include "AusgabeTestQuelle.h"

#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"

#include <functional>

namespace {

class DokumentAngaben : public AusdruckTest {
protected:
    void SetUp() override {
        AusdruckTest::SetUp();
        // The report writes a part's section only where the project holds the part.
        for (const t_enumProgrammteil teil :
             {HEIZUNGSANLAGE, KALTWASSERNETZ, ERDWAERMEQUELLE, SOLARANLAGE, SYSTEMKREIS, WASSERERWAERMER,
              DRUCKERHOEHUNG, WAERMEUEBERTRAGER})
            *tools->managerFeld(teil) =
                std::make_unique<TFesteArtikelliste>(tools, t_ArrQuiranInputDatanormArtikel{});
    }

    void sprache(int nr) {
        TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
        s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(nr));
    }

    // Every document of a part: the printout's content of each layout (one row a line, each cell in «»),
    // the report's lines and the overview's rows.
    struct t_Dokumente {
        QStringList liste;
        QStringList blatt;
        QStringList bericht;
        t_ArrKurzuebersichtElement uebersicht;
    };
    t_Dokumente dokumente(t_enumProgrammteil teil, bool forDS = false) {
        t_Dokumente d;
        for (const bool alt : {false, true}) {
            t_AusdruckOptionen o = optionen();
            o.ausdruckAlt = alt;
            (alt ? d.blatt : d.liste) = dump(TAusdruckXML(tools, teil, forDS, o, &quelle)).split(u'\n');
        }
        d.bericht = TQuiranTextausgabe(tools, 72, 8, teil, optionen(), &quelle).getLines();
        d.uebersicht = TMainKurzuebersicht(tools, teil, &quelle).getTabelle();
        return d;
    }

    static QStringList mit(const QStringList& zeilen, const QString& text) { return zeilen.filter(text); }
    static QList<t_KurzuebersichtElement>
    mit(const t_ArrKurzuebersichtElement& zeilen,
        const std::function<bool(const t_KurzuebersichtElement&)>& ist) {
        QList<t_KurzuebersichtElement> res;
        for (const t_KurzuebersichtElement& e : zeilen)
            if (ist(e))
                res << e;
        return res;
    }
    static QString zelle(const QString& text) { return QStringLiteral("«%1»").arg(text); }

    TAusgabeTestQuelle quelle;
};

// Every vessel part's documents state the antifreeze share in one way: the label names ethylene glycol,
// the value has one decimal and the unit is the share by volume, in every language.
TEST_F(DokumentAngaben, EveryVesselPartsDocumentsNameTheAntifreezeAndGiveItByVolume) {
    const std::pair<t_enumProgrammteil, std::function<void(TAusgabeTestQuelle&)>> teile[] = {
        {HEIZUNGSANLAGE, [](TAusgabeTestQuelle& q) { q.heizung->frostschutz = 25; }},
        {KALTWASSERNETZ, [](TAusgabeTestQuelle& q) { q.kw->frostschutz = 25; }},
        {ERDWAERMEQUELLE, [](TAusgabeTestQuelle& q) { q.ewq->frostschutz = 25; }},
        {SOLARANLAGE, [](TAusgabeTestQuelle& q) { q.solar->frostschutz = 25; }},
        {SYSTEMKREIS, [](TAusgabeTestQuelle& q) { q.sk->frostschutz = 25; }},
    };
    const struct {
        int sprache;
        const char* label;
        const char* wert;
        const char* einheit;
    } sprachen[] = {
        {1, "Frostschutz (Ethylenglykol)", "25,0", "Vol.-%"},
        {2, "Antifreeze (ethylene glycol)", "25.0", "% vol."},
        {3, "Nemrznoucí směs (etylenglykol)", "25,0", "obj. %"},
    };
    for (const auto& s : sprachen) {
        sprache(s.sprache);
        const QString label = QString::fromUtf8(s.label);
        const QString wert = QString::fromUtf8(s.wert);
        const QString einheit = QString::fromUtf8(s.einheit);
        for (const auto& [teil, setze] : teile) {
            SCOPED_TRACE(QStringLiteral("%1 part %2").arg(label).arg(int(teil)).toStdString());
            setze(quelle);
            const t_Dokumente d = dokumente(teil);
            for (const QStringList* druck : {&d.liste, &d.blatt}) {
                const QStringList z = mit(*druck, zelle(label));
                ASSERT_EQ(z.size(), 1) << druck->join(u'\n').toStdString();
                EXPECT_TRUE(z.first().contains(zelle(wert))) << z.first().toStdString();
                EXPECT_TRUE(z.first().contains(zelle(einheit))) << z.first().toStdString();
            }
            const QStringList bericht = mit(d.bericht, label);
            ASSERT_EQ(bericht.size(), 1) << d.bericht.join(u'\n').toStdString();
            EXPECT_TRUE(bericht.first().trimmed().endsWith(wert + u' ' + einheit))
                << bericht.first().toStdString();
            const auto uebersicht =
                mit(d.uebersicht, [&](const t_KurzuebersichtElement& e) { return e.Bezeichnung == label; });
            ASSERT_EQ(uebersicht.size(), 1);
            EXPECT_EQ(uebersicht.first().Wert, wert);
            EXPECT_EQ(uebersicht.first().Einheit, einheit);
        }
    }
}

// The new-project template's largest height and diameter set no limit: no document prints them. A limit
// the user set is printed, the other one still not.
TEST_F(DokumentAngaben, TheVesselsSizeLimitsArePrintedOnlyWhereTheUserSetThem) {
    using Setze = std::function<void(TAusgabeTestQuelle&, double durchmesser, double hoehe)>;
    const std::pair<t_enumProgrammteil, Setze> teile[] = {
        {HEIZUNGSANLAGE,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.heizung->durchmesserMax = d;
             q.heizung->aufstellhoeheMax = h;
         }},
        {KALTWASSERNETZ,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.kw->durchmesserMax = d;
             q.kw->aufstellhoeheMax = h;
         }},
        {ERDWAERMEQUELLE,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.ewq->durchmesserMax = d;
             q.ewq->aufstellhoeheMax = h;
         }},
        {SOLARANLAGE,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.solar->durchmesser = d;
             q.solar->hoehe = h;
         }},
        {WASSERERWAERMER,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.ww->durchmesserMax = d;
             q.ww->aufstellhoeheMax = h;
         }},
        {DRUCKERHOEHUNG,
         [](TAusgabeTestQuelle& q, double d, double h) {
             q.dea->durchmesserMax = d;
             q.dea->aufstellhoeheMax = h;
         }},
    };
    const struct {
        const char* fall;
        double durchmesser;
        double hoehe;
        int zeilen; // rows in mm, each the diameter's
    } faelle[] = {
        {"the template's room", 10000, 10000, 0},
        {"a diameter set", 900, 10000, 1},
    };
    const QString mm = QStringLiteral("mm");
    for (const auto& f : faelle) {
        for (const auto& [teil, setze] : teile) {
            SCOPED_TRACE(
                QStringLiteral("%1, part %2").arg(QLatin1String(f.fall)).arg(int(teil)).toStdString());
            setze(quelle, f.durchmesser, f.hoehe);
            const t_Dokumente d = dokumente(teil);
            const auto pruefe = [&](const QStringList& zeilen, const QString& alle) {
                ASSERT_EQ(zeilen.size(), f.zeilen) << alle.toStdString();
                for (const QString& z : zeilen) {
                    EXPECT_TRUE(z.contains(QStringLiteral("urchmesser"))) << z.toStdString();
                    EXPECT_TRUE(z.contains(QStringLiteral("900"))) << z.toStdString();
                }
                // Without a limit the size requirements' subheading goes too.
                if (f.zeilen == 0) {
                    EXPECT_FALSE(alle.contains(QStringLiteral("Anforderungen an die Größe")));
                }
            };
            pruefe(mit(d.liste, zelle(mm)), d.liste.join(u'\n'));
            pruefe(mit(d.blatt, zelle(mm)), d.blatt.join(u'\n'));
            QStringList bericht;
            for (const QString& z : d.bericht)
                if (z.trimmed().endsWith(QStringLiteral(" mm")))
                    bericht << z;
            pruefe(bericht, d.bericht.join(u'\n'));
            QStringList uebersicht;
            for (const auto& e :
                 mit(d.uebersicht, [&](const t_KurzuebersichtElement& e) { return e.Einheit == mm; }))
                uebersicht << e.Bezeichnung + u' ' + e.Wert;
            pruefe(uebersicht, uebersicht.join(u'\n'));
        }
    }
}

// The heating plant's hardness: the actual value is named once (the overview's symbol column says which
// value a row holds), and the target stands only where a softening sized it.
TEST_F(DokumentAngaben, TheHardnessTargetStandsOnlyWhereASofteningSizedIt) {
    const struct {
        int sprache;
        const char* label;
        const char* ist;
        const char* soll;
    } sprachen[] = {
        {1, "Härte des Füll- bzw. Ergänzungswassers", "IST", "SOLL"},
        {2, "Hardness of the filling or make-up water", "ACTUAL", "REQUIRED"},
        {3, "Tvrdost plnicí nebo doplňovací vody", "SKUT.", "POŽ."},
    };
    for (const auto& s : sprachen) {
        sprache(s.sprache);
        const QString label = QString::fromUtf8(s.label);
        const QString ist = QString::fromUtf8(s.ist);
        const QString soll = QString::fromUtf8(s.soll);
        for (const bool enthaertung : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, softening %2").arg(ist).arg(enthaertung).toStdString());
            quelle.heizung->enthaertung = enthaertung;
            const t_Dokumente d = dokumente(HEIZUNGSANLAGE);

            const t_ArrKurzuebersichtElement& u = d.uebersicht;
            qsizetype i = 0;
            while (i < u.size() && !u.at(i).Bezeichnung.startsWith(label))
                ++i;
            ASSERT_LT(i + 1, u.size());
            EXPECT_EQ(u.at(i).Bezeichnung, label);
            EXPECT_EQ(u.at(i).Zeichen, ist);
            // With the decimal the printout and the report give the hardness.
            const QChar komma = s.sprache == 2 ? u'.' : u',';
            EXPECT_EQ(u.at(i).Wert, QStringLiteral("14") + komma + u'0');
            EXPECT_EQ(u.at(i + 1).Zeichen == soll, enthaertung);
            EXPECT_EQ(u.at(i + 1).Wert == QStringLiteral("8") + komma + u'4', enthaertung);

            qsizetype b = 0;
            while (b < d.bericht.size() && !d.bericht.at(b).contains(label))
                ++b;
            ASSERT_LT(b + 1, d.bericht.size());
            EXPECT_EQ(d.bericht.at(b).count(ist), 1) << d.bericht.at(b).toStdString();
            EXPECT_EQ(d.bericht.at(b + 1).contains(soll), enthaertung) << d.bericht.at(b + 1).toStdString();
            EXPECT_EQ(d.blatt.join(u'\n').contains(soll + QStringLiteral(" 8")), enthaertung);
        }
    }
}

// A station's documents name the mains' pressures only for a plant made up directly from the
// drinking-water network; the warning not to pre-fill the station's vessels stands in every case.
TEST_F(DokumentAngaben, AStationsNoteNamesTheMainsOnlyForAPlantMadeUpFromThem) {
    quelle.heizung->ds = true;
    quelle.kw->ds = true;
    const QString netz = QStringLiteral("Versorgungsdruck des Netzes");
    const QString vorgefuellt = QStringLiteral("nicht mit Wasser vorgefüllt");
    for (const t_enumProgrammteil teil : {HEIZUNGSANLAGE, KALTWASSERNETZ}) {
        for (const bool trinkwassernetz : {false, true}) {
            SCOPED_TRACE(QStringLiteral("part %1, from the mains %2")
                             .arg(int(teil))
                             .arg(trinkwassernetz)
                             .toStdString());
            quelle.heizung->trinkwassernetz = trinkwassernetz;
            quelle.kw->trinkwassernetz = trinkwassernetz;
            const t_Dokumente d = dokumente(teil, true);
            // The report wraps its paragraph: the words are looked for in its joined lines.
            QStringList bericht;
            for (const QString& z : d.bericht)
                bericht << z.trimmed();
            for (const QString& text : {d.liste.join(u' '), d.blatt.join(u' '), bericht.join(u' ')}) {
                EXPECT_EQ(text.contains(netz), trinkwassernetz);
                EXPECT_EQ(text.count(vorgefuellt), 1);
            }
        }
    }
}

// The heat exchanger states a concentration only for a side holding a mixture, in each document.
TEST_F(DokumentAngaben, TheHeatExchangersConcentrationStandsOnlyBesideAMixture) {
    const struct {
        const char* fall;
        bool sekWasser;
        int zeilen;
    } faelle[] = {{"water and glycol", false, 1}, {"water on both sides", true, 0}};
    const QString konzentration = QStringLiteral("Konzentration");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        quelle.wt->sekWasser = f.sekWasser;
        const t_Dokumente d = dokumente(WAERMEUEBERTRAGER);
        EXPECT_EQ(mit(d.liste, zelle(konzentration)).size(), f.zeilen);
        EXPECT_EQ(mit(d.bericht, konzentration).size(), f.zeilen);
        const auto uebersicht = mit(
            d.uebersicht, [&](const t_KurzuebersichtElement& e) { return e.Bezeichnung == konzentration; });
        ASSERT_EQ(uebersicht.size(), f.zeilen);
        for (const t_KurzuebersichtElement& e : uebersicht) {
            EXPECT_EQ(e.Wert, QStringLiteral("30,0"));
            EXPECT_EQ(e.Einheit, QStringLiteral("Vol.-%"));
        }
    }
}

} // namespace
