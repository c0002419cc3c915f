#include "AusdehnungBerechnungTestSupport.h"

#include "drawing/QuiranDXF.h"
#include "drawing/quiranDraw.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>

namespace {

using Heizungsausgabe = BerechnungDbTest;

QStringList alleNummern(const t_ArrQuiranInputDatanormArtikel& liste) {
    QStringList res;
    for (const auto& g : liste)
        for (const auto& a : g.DatanormBereich)
            res << a.Artikelnummer;
    return res;
}

// A single boiler without a vessel of its own has the plant's expansion line: its row shows the widths
// of the total row (500 kW with a station: those of the station, DN 25 and DN 32, not DN 25 and DN 25 of
// its output). A protected boiler and each of several keep the widths of their own output.
TEST_F(Heizungsausgabe, ASingleBoilersRowShowsThePlantsExpansionLines) {
    struct Fall {
        int kessel;
        bool einzeln;
        bool wieAnlage;
    };
    for (const Fall& f : {Fall{1, false, true}, Fall{1, true, false}, Fall{2, false, false}}) {
        SCOPED_TRACE(testing::Message() << f.kessel << (f.einzeln ? " protected on its own" : ""));
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = 500;
        auto* m = anlage(vorlage);
        if (f.kessel == 2)
            m->getErzeuger()->addErzeugerElement(3, 500, -1, 0);
        m->getErzeuger()->setEinzelabsicherung(f.einzeln);
        m->berechneLoesung(true, false);
        TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
        ASSERT_TRUE(W && W->isErgebnisVorhanden());
        W->setDSAusgewaehlt(true, true);
        ASSERT_TRUE(W->getDSAusgewaehlt());
        const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(false);
        ASSERT_FALSE(r.erzeugerGesamt.adlGross.isEmpty());
        const t_AusgabeErzeugerdaten& zeile = r.erzeugerDaten.constFirst();
        const QString klein = f.wieAnlage ? r.erzeugerGesamt.adlKlein
                                          : TAusdehnungBerechnung::ausdehnungsleitungen(tools, 500, false);
        const QString gross = f.wieAnlage ? r.erzeugerGesamt.adlGross
                                          : TAusdehnungBerechnung::ausdehnungsleitungen(tools, 500, true);
        EXPECT_EQ(zeile.adlKlein, klein);
        EXPECT_EQ(zeile.adlGross, gross);
    }
}

TEST_F(Heizungsausgabe, FixedRowsOfTheOfferDatabase) {
    TAnlagenVorlage vorlage;
    vorlage.erzeugerLeistung = 20;
    auto* m = anlage(vorlage);
    auto* E = m->getErzeuger();
    E->addErzeugerElement(2, 10, -1, 0);
    E->addErzeugerElement(3, 30, -1, 0);
    auto* S = m->getSystem();
    S->getSystemElement(0)->setNameID(0);
    S->getSystemElement(0)->setAnteil(40);
    S->addSystemElementAnt(1, 30, {}, -1);
    S->addSystemElementAnt(6, 30, {}, -1);
    m->berechneLoesung(false, false);

    const t_Ausgabe_Heizungsanlage frei = m->berechneAusgabedaten(false);
    EXPECT_EQ(frei.erzeugerDaten.size(), 3);
    EXPECT_EQ(frei.systemDaten.size(), 3);
    const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(true);
    ASSERT_EQ(r.erzeugerDaten.size(), 9);
    EXPECT_EQ(r.erzeugerDaten.mid(0, 3), frei.erzeugerDaten);
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(r.erzeugerDaten[i], t_AusgabeErzeugerdaten{}) << i;
    EXPECT_DOUBLE_EQ(r.erzeugerDaten[2].leistung, 30);
    EXPECT_EQ(r.erzeugerDaten[2].adlKlein, TAusdehnungBerechnung::ausdehnungsleitungen(tools, 30, false));

    // Two radiator circuits summed, nothing for plates, ventilation and convectors, the underfloor circuit.
    ASSERT_EQ(r.systemDaten.size(), 5);
    const auto kreis = [S](int i) { return S->getSystemElement(i); };
    EXPECT_EQ(r.systemDaten[0].typ, tools->getLocalizedString(885, QStringLiteral("Radiatoren")));
    EXPECT_DOUBLE_EQ(r.systemDaten[0].anteil, 70);
    EXPECT_DOUBLE_EQ(r.systemDaten[0].leistung, kreis(0)->getLeistung() + kreis(1)->getLeistung());
    EXPECT_DOUBLE_EQ(r.systemDaten[0].inhalt, kreis(0)->getInhalt() + kreis(1)->getInhalt());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(r.systemDaten[i].anteil + r.systemDaten[i].leistung + r.systemDaten[i].inhalt, 0)
            << i;
        EXPECT_FALSE(r.systemDaten[i].typ.isEmpty());
    }
    EXPECT_EQ(r.systemDaten[4].typ, tools->getLocalizedString(1481, QStringLiteral("Fußbodenheizung")));
    EXPECT_DOUBLE_EQ(r.systemDaten[4].anteil, 30);
    EXPECT_DOUBLE_EQ(r.systemDaten[4].inhalt, kreis(2)->getInhalt());

    // Filling pressures at 10 ... 70 °C fill the first seven measuring points.
    ASSERT_FALSE(r.ds);
    ASSERT_EQ(r.fuelldrucktabelle.size(), 7);
    ASSERT_EQ(r.messpunkte.size(), 12);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(r.messpunkte[k], k < 7 ? r.fuelldrucktabelle[k].fuelldruck : 0.0) << k;
    EXPECT_EQ(frei.messpunkte.size(), 7);
    EXPECT_DOUBLE_EQ(frei.messpunkte[6], r.fuelldrucktabelle[6].fuelldruck);

    // The sketch counts the circuits by kind.
    const auto skizze = m->makeEntwurfszeichnung();
    EXPECT_EQ(skizze->DrawingInfo.iKesselAnzahl, 3);
    EXPECT_EQ(skizze->DrawingInfo.iRaditoren, 2);
    EXPECT_EQ(skizze->DrawingInfo.iFBHeizung, 1);
    EXPECT_EQ(skizze->DrawingInfo.iPlattenHKs + skizze->DrawingInfo.iKonvektoren +
                  skizze->DrawingInfo.iLueftung + skizze->DrawingInfo.iTWE,
              0);
    EXPECT_TRUE(skizze->getEMSFolder().endsWith(QStringLiteral("images/EMSDATA/")));
}

TEST_F(Heizungsausgabe, StationSolutionFillsToItsSwitchOffPressure) {
    auto* m = berechnet(500);
    const TAusdehnungAuslegung* W = m->getHeizungAuslegung(-1);
    ASSERT_TRUE(W->getDSAusgewaehlt());
    const double pAus = W->dsErgebnisRecord().pAus;
    const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(true);
    EXPECT_TRUE(r.ds);
    ASSERT_EQ(r.fuelldrucktabelle.size(), 1);
    EXPECT_DOUBLE_EQ(r.fuelldruck, pAus);
    EXPECT_DOUBLE_EQ(r.dsFuelldruckPAus, pAus);
    EXPECT_DOUBLE_EQ(r.dsFuelldruckP0, W->dsP0());
    EXPECT_DOUBLE_EQ(r.messpunkte[0], pAus);
    EXPECT_EQ(r.ergebnisDsZusatzGG, W->magErgebnis(1));
    EXPECT_EQ(r.einzelabsicherungStr, tools->getLocalizedString(2126, QStringLiteral("Nein")));

    const t_QuiranDXFInformation dxf = m->dxfInformation(true);
    EXPECT_TRUE(dxf.Legende);
    EXPECT_TRUE(dxf.DS);
    EXPECT_TRUE(dxf.DorviJurn);
    EXPECT_EQ(dxf.DSMenge, W->dsErgebnisRecord().bsv.Anzahl + W->dsErgebnisRecord().bs.Anzahl);
    EXPECT_EQ(dxf.DSDorvikenTyp, 1);
    EXPECT_EQ(dxf.DSJurneskTyp + dxf.DSMorvenkastTyp + dxf.DSLobrintTyp, 0);
    ASSERT_EQ(dxf.Waermeerzeuger.size(), 1);
    EXPECT_TRUE(dxf.Waermeerzeuger[0].WEGross);
    EXPECT_TRUE(dxf.Waermeerzeuger[0].Stahlkessel);
}

TEST_F(Heizungsausgabe, OnlyTheSolidFuelBoilerIsDrawnWithItsFirebox) {
    struct Fall {
        int typ;
        const char* symbol;
        double begrenzenX;
    };
    const Fall faelle[] = {
        {0, "Kessel", 0.7},   {1, "Kessel", 0.7}, {2, "Kessel", 0.7},
        {3, "festkess", 0.3}, {4, "Kessel", 0.7}, {5, "WT", -1.0},
    };
    auto* m = berechnet(500);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        m->getErzeuger()->getErzeugerElemente().front()->setNameID(f.typ);
        TQuiranDXF dxf(tools);
        dxf.dxfInfo = m->dxfInformation(false);
        ASSERT_EQ(dxf.dxfInfo.Waermeerzeuger.size(), 1);
        EXPECT_EQ(dxf.dxfInfo.Waermeerzeuger[0].Stahlkessel, f.typ != 3);
        const auto liste = dxf.elementListe();
        QStringList symbole;
        double begrenzenX = -1.0;
        for (int i = 0; i < liste->Count(); ++i) {
            const TDXFElement* e = liste->GetElement(i);
            symbole << e->Filename;
            if (e->Filename == QLatin1String(f.symbol))
                for (const t_TextElement& t : e->ElementTexts)
                    if (t.Text == QLatin1String("begrenzen"))
                        begrenzenX = t.vecX;
        }
        EXPECT_TRUE(symbole.contains(QLatin1String(f.symbol))) << symbole.join(u' ').toStdString();
        // No other generator drawing beside the generator's own.
        const QStringList erzeuger{QStringLiteral("Kessel"), QStringLiteral("festkess"),
                                   QStringLiteral("WT")};
        for (const QString& s : erzeuger) {
            if (s != QLatin1String(f.symbol)) {
                EXPECT_FALSE(symbole.contains(s)) << s.toStdString();
            }
        }
        EXPECT_DOUBLE_EQ(begrenzenX, f.begrenzenX);
    }
}

// The texts and lines of a written schematic, read back from its DXF groups.
struct t_Schema {
    struct Text {
        QString text;
        QRectF box;
        int block = 0;
    };
    QList<QLineF> linien;
    QList<Text> texte;
};

// A text's box as a CAD program draws it with its standard font: up to 0.7 of the height per
// character, from below the descenders to the cap height. The lines of one text form a block.
t_Schema leseSchema(const QByteArray& datei) {
    QList<QByteArray> z = datei.split('\n');
    for (QByteArray& zeile : z)
        zeile = zeile.trimmed();
    t_Schema s;
    int block = 0;
    QPointF letzter(1e9, 1e9);
    for (qsizetype i = 0; i + 1 < z.size(); i += 2) {
        if (z[i] != "0" || (z[i + 1] != "LINE" && z[i + 1] != "TEXT"))
            continue;
        QHash<int, QByteArray> g;
        for (qsizetype k = i + 2; k + 1 < z.size() && z[k] != "0"; k += 2)
            g.insert(z[k].toInt(), z[k + 1]);
        if (z[i + 1] == "LINE") {
            s.linien << QLineF(g[10].toDouble(), g[20].toDouble(), g[11].toDouble(), g[21].toDouble());
            continue;
        }
        const double h = g[40].toDouble();
        const QPointF ort(g[10].toDouble(), g[20].toDouble());
        const QString text = QString::fromLatin1(g[1]);
        // The next line of the same text stands one line pitch lower.
        if (!(qFuzzyCompare(ort.x() + 1, letzter.x() + 1) &&
              std::abs(letzter.y() - ort.y() - h - 0.01) < 1e-6))
            ++block;
        letzter = ort;
        if (text.trimmed().isEmpty())
            continue;
        s.texte.append({text,
                        QRectF(QPointF(ort.x(), ort.y() - 0.25 * h),
                               QPointF(ort.x() + 0.7 * h * text.size(), ort.y() + 0.85 * h)),
                        block});
    }
    return s;
}

bool schneidet(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF seiten[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& s : seiten)
        if (l.intersects(s, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

TEST_F(Heizungsausgabe, NoLabelOfTheSchematicCrossesASymbolOrAnotherText) {
    const struct {
        int leistung;
        double ansprech;
    } anlagen[] = {{20, 0.0}, {500, 0.0}, {5000, 6.0}};
    for (const auto& a : anlagen) {
        SCOPED_TRACE(a.leistung);
        auto* m = berechnet(a.leistung, a.ansprech);
        TQuiranDXF dxf(tools);
        dxf.dxfInfo = m->dxfInformation(true);
        const t_Schema s = leseSchema(dxf.dxfInhalt());
        ASSERT_GT(s.linien.size(), 100);
        ASSERT_GT(s.texte.size(), 10);
        for (qsizetype i = 0; i < s.texte.size(); ++i) {
            const t_Schema::Text& t = s.texte[i];
            // A label is written in words; instrument letters stand inside their circles.
            const bool beschriftung =
                std::any_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isLower(); });
            if (beschriftung) {
                for (const QLineF& l : s.linien) {
                    EXPECT_FALSE(schneidet(l, t.box))
                        << t.text.toStdString() << " crosses a line from (" << l.x1() << ", " << l.y1()
                        << ") to (" << l.x2() << ", " << l.y2() << ")";
                }
            }
            for (qsizetype k = i + 1; k < s.texte.size(); ++k) {
                if (s.texte[k].block != t.block) {
                    EXPECT_FALSE(t.box.intersects(s.texte[k].box))
                        << t.text.toStdString() << " / " << s.texte[k].text.toStdString();
                }
            }
        }
        // A vessel solution names its vessel.
        if (!dxf.dxfInfo.DS) {
            const t_MAG vessel = m->getHeizungAuslegung(-1)->magErgebnisRecord();
            const bool genannt =
                std::any_of(s.texte.begin(), s.texte.end(),
                            [&vessel](const t_Schema::Text& t) { return t.text.contains(vessel.MAG_Art); });
            EXPECT_TRUE(genannt) << vessel.MAG_Art.toStdString();
        }
    }
}

TEST_F(Heizungsausgabe, RequirementTextsInTheirOrder) {
    auto* m = anlage();
    auto* A = m->getAnforderungen();
    const QString t320 = tools->getLocalizedString(320, QStringLiteral("Druck halten / Volumen ausgleichen"));
    A->setAutoBetriebNachspeisungStoermeldung(false, true, true);
    EXPECT_EQ(m->berechneAusgabedaten(false).anforderungenStr, t320);

    A->setAutoBetriebNachspeisungStoermeldung(true, true, true);
    A->setEntgasung(true, true);
    A->setEnthaertung(true);
    A->setEntschlammung(true, false, 0);
    ASSERT_TRUE(A->getEntgasung());
    const QString erwartet =
        QStringList{
            tools->getLocalizedString(730, QStringLiteral("Druck halten / automatisch Nachspeisen")),
            tools->getLocalizedString(731, QStringLiteral("zentrale automatische Entgasung")),
            tools->getLocalizedString(322, QStringLiteral("Enthärtung des Füll- und Nachspeisewassers")),
            tools->getLocalizedString(2603, QStringLiteral("System protection by dirt separator"))}
            .join(QStringLiteral(" / "));
    const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(false);
    EXPECT_EQ(r.anforderungenStr, erwartet);
    EXPECT_TRUE(r.enthaertung);
    EXPECT_TRUE(r.entschlammung);
}

TEST_F(Heizungsausgabe, SwissStaticPressureDecidesTheSafetyDevice) {
    region(SWITZERLAND);
    const struct {
        double statisch;
        bool meldung;
    } faelle[] = {{0.5, false}, {0.4, true}};
    for (const auto& f : faelle) {
        TAnlagenVorlage vorlage;
        vorlage.erzeugerLeistung = 250;
        vorlage.statisch = f.statisch;
        auto* m = anlage(vorlage);
        ASSERT_DOUBLE_EQ(m->getDruecke()->getStatisch(), f.statisch);
        m->berechneLoesung(false, false);
        const QStringList nummern = alleNummern(m->aktuelleArtikelliste(false));
        EXPECT_EQ(nummern.contains(QStringLiteral("WMSN1")), f.meldung) << f.statisch;
        EXPECT_FALSE(nummern.contains(QStringLiteral("WMSN2")));
    }
    // Elsewhere every generator gets it.
    region(GERMANY);
    TAnlagenVorlage vorlage;
    vorlage.erzeugerLeistung = 250;
    vorlage.statisch = 0.5;
    auto* m = anlage(vorlage);
    m->berechneLoesung(false, false);
    EXPECT_TRUE(alleNummern(m->aktuelleArtikelliste(false)).contains(QStringLiteral("WMSN1")));
}

TEST_F(Heizungsausgabe, SeventyPercentOptionListsOnlyTheSizingsAndCapValves) {
    auto* m = anlage();
    auto* E = m->getErzeuger();
    E->addErzeugerElement(2, 100, -1, 0);
    E->setEinzelabsicherung(true);
    m->berechneLoesung(false, false);
    const QStringList ohne = alleNummern(m->aktuelleArtikelliste(false));
    EXPECT_EQ(ohne.count(QStringLiteral("9250000")), 2);

    E->setP70Loesung(true);
    ASSERT_TRUE(E->getP70Loesung());
    m->berechneLoesung(false, false);
    const t_ArrQuiranInputDatanormArtikel liste = m->aktuelleArtikelliste(false);
    const QStringList mit = alleNummern(liste);
    for (const char* nr : {"9250000", "WMSN1", "WMSN2", "S1", "TSBALT", "STB"})
        EXPECT_FALSE(mit.contains(QString::fromLatin1(nr))) << nr;
    for (const auto& g : liste)
        for (const auto& a : g.DatanormBereich)
            EXPECT_FALSE(a.AnzeigePosition == 90) << a.Artikelnummer.toStdString();
    EXPECT_EQ(liste.value(0).DatanormBereich.value(0).Artikelnummer,
              m->getHeizungAuslegung(-1)->getDSAusgewaehlt() ? m->getHeizungAuslegung(-1)->dsArtikelNr()
                                                             : m->getHeizungAuslegung(-1)->magArtikelNr(0));
}

TEST_F(Heizungsausgabe, UncalculatedPlantAnswersEmpty) {
    auto* m = anlage();
    m->getErzeuger()->addErzeugerElement(5, 400, -1, 120);
    EXPECT_TRUE(m->aktuelleArtikelliste(false).isEmpty());
    EXPECT_TRUE(tools->zeichnungsuebersichtArtikel(HEIZUNGSANLAGE, true).isEmpty());

    const t_Ausgabe_Heizungsanlage r = m->berechneAusgabedaten(true);
    EXPECT_FALSE(r.ds);
    EXPECT_TRUE(r.ergebnisBezeichnung.isEmpty());
    EXPECT_TRUE(r.ergebnisArtNr.isEmpty());
    EXPECT_TRUE(r.fuelldrucktabelle.isEmpty());
    EXPECT_DOUBLE_EQ(r.fuelldruck + r.dsFuelldruckP0 + r.dsFuelldruckPAus + r.haerteSOLL, 0.0);
    EXPECT_EQ(r.messpunkte, QList<double>(12, 0.0));
    EXPECT_DOUBLE_EQ(r.vorlauftemperatur, 70.0);
    // A heat exchanger shows its primary temperature.
    EXPECT_TRUE(r.erzeugerDaten[1].typ.contains(QStringLiteral(" / tprim=120 ")));

    const t_QuiranDXFInformation dxf = m->dxfInformation(false);
    EXPECT_FALSE(dxf.DS);
    EXPECT_EQ(dxf.DSMenge, 0);
    EXPECT_FALSE(dxf.Undrolis || dxf.NauvRel || dxf.ZubehoerVorhanden || dxf.DorviJurn);
    ASSERT_EQ(dxf.Waermeerzeuger.size(), 2);
    EXPECT_TRUE(dxf.Waermeerzeuger[1].Indirekt);
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("anlage.dxf"));
    EXPECT_TRUE(m->zeichneDXF(datei, false));
    EXPECT_TRUE(QFile::exists(datei));
    // A file that cannot be written is reported once, and the caller learns of it.
    const qsizetype meldungen = umgebung.dialoge->aufrufe.size();
    EXPECT_FALSE(m->zeichneDXF(dir.path(), false));
    ASSERT_EQ(umgebung.dialoge->aufrufe.size(), meldungen + 1);
    EXPECT_EQ(umgebung.dialoge->aufrufe.last().first, QStringLiteral("fehler"));

    EXPECT_FALSE(m->saveInPelm(1, 2, QString(), true, false));
}

TEST_F(Heizungsausgabe, PressureDiagramStacksItsBars) {
    for (const bool berechnen : {false, true}) {
        for (const bool forDS : {false, true}) {
            SCOPED_TRACE(testing::Message() << "calculated " << berechnen << ", station " << forDS);
            auto* m = berechnen ? berechnet(500) : anlage();
            QImage bild(300, 250, QImage::Format_ARGB32);
            bild.fill(Qt::black);
            QRect rect = bild.rect();
            {
                QPainter p(&bild);
                m->drawImage(&p, 8, QStringLiteral("Arial"), rect, forDS);
            }
            // p0 is the blue bar at the bottom, also before the first calculation.
            EXPECT_EQ(bild.pixelColor(177, 243), QColor(17, 91, 176));
            EXPECT_EQ(bild.pixelColor(5, 5), QColor(Qt::white));
        }
    }
    anlage()->drawImage(nullptr, 8, QStringLiteral("Arial"), *std::make_unique<QRect>(0, 0, 10, 10), false);
}

} // namespace
