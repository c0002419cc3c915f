#include "DokumentRundgang.h"

#include "foundation/Codepages.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"
#include "output/printcontrols.h"
#include "output/wndQuiranMainKurzuebersicht.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <tuple>

namespace {

// The texts of a printed page, each with its look, in the order they stand on it.
void texteDerSeite(const TPrintItem& item, QList<t_Dokumentzeile>& zeilen) {
    static const QRegularExpression position(QStringLiteral("^\\d+\\.\\d+$"));
    if (const auto* t = dynamic_cast<const TPrintText*>(&item); t && !t->Text.trimmed().isEmpty())
        zeilen.append({t->Text, (t->FontStyle & fsBold) != 0, t->FColor == clRed,
                       t->FontName == QLatin1String("Courier New") && position.match(t->Text).hasMatch()});
    for (const auto& kind : item.Items())
        texteDerSeite(*kind, zeilen);
}

// The texts of a DXF file: the values of group code 1, in the code page of its language.
QList<t_Dokumentzeile> texteDerZeichnung(const QByteArray& datei, t_Codepage codepage) {
    QList<t_Dokumentzeile> zeilen;
    const QStringList teile = fromAnsi(datei, codepage).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        if (teile.at(i).trimmed() == QLatin1String("1") && !teile.at(i + 1).trimmed().isEmpty())
            zeilen.append({teile.at(i + 1)});
    return zeilen;
}

} // namespace

void DokumentRundgang::SetUp() {
    ModulTest::SetUp();
    registriereAusgabe();
    tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    // The version moves from build to build; it is no figure of a document.
    QCoreApplication::setApplicationVersion(QString());
}

void DokumentRundgang::TearDown() {
    raeumeAusgabeAuf(seite);
    tools->inputWaermeuebertrager.reset();
    TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    ModulTest::TearDown();
}

void heizungMitUebertrager(TQuiranTools* tools) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_TRUE(m);
    m->getErzeuger()->addErzeugerElement(5, 400, -1, 120);
    ASSERT_TRUE(m->berechneAusgabedaten(false).erzeugerDaten.value(1).typ.contains(QStringLiteral("tprim")));
}

void heizungMitGefaess(TQuiranTools* tools) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    m->berechneLoesung(true, false);
    ASSERT_TRUE(m->getHeizungAuslegung(-1));
    m->getHeizungAuslegung(-1)->setDSAusgewaehlt(false, true);
}

void heizungMitUebertragerUndGefaess(TQuiranTools* tools) {
    heizungMitUebertrager(tools);
    heizungMitGefaess(tools);
}

void waermeuebertragerMitSole(TQuiranTools* tools) {
    TWaermeuebertragerBerechnung* m = tools->getWaermeuebertrager();
    ASSERT_TRUE(m);
    TWaermeuebertragerEingabe_halvix* e = m->getEingabe();
    e->setTemperaturSystem(tsHeizung);
    e->medien().setSubMediumWert(MEDIUM_ETHYLENGLYKOL, true);
    e->setKonzentration(34.0, true);
    for (const auto& [sekundaer, ein, aus] : {std::tuple{false, 10.0, 6.0}, std::tuple{true, -4.0, 2.0}}) {
        e->setEintrittstemperatur(ein, sekundaer, false);
        e->setAustrittstemperatur(aus, sekundaer, false);
        e->setDruckverlust(50.0, sekundaer);
    }
    e->setLeistung(30.0, false);
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden()) << m->getAlertMessage().toStdString();
    ASSERT_LT(m->berechneAusgabedaten(false).sekEintritt, 0.0);
}

void waermeuebertragerZuKlein(TQuiranTools* tools) {
    TWaermeuebertragerBerechnung* m = tools->getWaermeuebertrager();
    ASSERT_TRUE(m);
    TWaermeuebertragerEingabe_halvix* e = m->getEingabe();
    e->setTemperaturSystem(tsHeizung);
    for (const auto& [sekundaer, ein, aus] : {std::tuple{false, 80.0, 60.0}, std::tuple{true, 50.0, 70.0}}) {
        e->setEintrittstemperatur(ein, sekundaer, false);
        e->setAustrittstemperatur(aus, sekundaer, false);
        e->setDruckverlust(50.0, sekundaer);
    }
    e->setLeistung(100.0, false);
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden()) << m->getAlertMessage().toStdString();
    // The smallest plate, taken from the complete list as the user does.
    m->openGesamtliste();
    TWtGesamtliste* g = m->getGesamtliste();
    ASSERT_TRUE(g);
    const TArrWtGesLine zeilen = g->ProductList();
    int kleinste = -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).Bezeichnung == QStringLiteral("brendalux WT 10"))
            kleinste = i;
    ASSERT_GE(kleinste, 0);
    ASSERT_TRUE(g->showInformation(kleinste));
    g->updateEnabledProducts(g->CheckedArray(), kleinste);
    m->closeGesamtliste();
    ASSERT_LT(m->berechneAusgabedaten(false).flaechenueberschuss, 0.0);
}

const QList<t_Dokumentfall>& DokumentRundgang::faelle() {
    static const QList<t_Dokumentfall> alle = {
        {"heating plant", HEIZUNGSANLAGE, nullptr},
        {"heating plant with a heat exchanger of 120 °C primary", HEIZUNGSANLAGE, heizungMitUebertrager},
        {"Swiss heating plant", HEIZUNGSANLAGE, nullptr, SWITZERLAND},
        {"degassing", NUR_ENTGASUNG, nullptr},
        {"water heater", WASSERERWAERMER, nullptr},
        {"system circuit", SYSTEMKREIS, nullptr},
        {"chilled-water net", KALTWASSERNETZ, nullptr},
        {"solar plant", SOLARANLAGE, nullptr},
        {"pressure booster", DRUCKERHOEHUNG, nullptr},
        {"heat exchanger", WAERMEUEBERTRAGER, nullptr},
        {"heat exchanger with brine below 0 °C", WAERMEUEBERTRAGER, waermeuebertragerMitSole},
        unpassenderWaermeuebertrager(),
        {"geothermal source", ERDWAERMEQUELLE, nullptr},
    };
    return alle;
}

const t_Dokumentfall& DokumentRundgang::unpassenderWaermeuebertrager() {
    static const t_Dokumentfall fall{"heat exchanger that does not meet its duty", WAERMEUEBERTRAGER,
                                     waermeuebertragerZuKlein};
    return fall;
}

bool DokumentRundgang::richteEin(const t_Dokumentfall& fall) {
    raeumeAusgabeAuf(seite);
    registriereAusgabe();
    tools->inputWaermeuebertrager.reset();
    region(fall.region);
    if (!ausVorlage(fall.teil)) {
        ADD_FAILURE() << "no part from the template: " << fall.name;
        return false;
    }
    if (fall.teil == WAERMEUEBERTRAGER) {
        QString grund;
        if (!bereiteWaermeuebertragerVor(tools, &grund)) {
            ADD_FAILURE() << grund.toStdString();
            return false;
        }
    }
    if (fall.aendere) {
        fall.aendere(tools);
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return ausgabeseiteDes(fall.teil, seite) != nullptr;
}

void DokumentRundgang::setzeSprache(int sprache) {
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
}

QList<t_Dokument> DokumentRundgang::dokumente(t_enumProgrammteil teil) {
    QList<t_Dokument> res;
    t_AusdruckOptionen o = ausdruckOptionen(QStringLiteral("4711"));
    o.kurztext = true;
    o.bezeichnung = QStringLiteral("Schule Nord");
    o.datum = QStringLiteral("12.12.2026");
    // The station or the vessels, as the program prints the part.
    const TQuiranProgrammteilBerechnung* teilBerechnung = tools->getProgrammteil(teil);
    const bool fuerDS = teilBerechnung && teilBerechnung->druckFuerDS();

    const t_AusgabeTeil* ausgabe = ausgabeTeil(teil);
    for (const bool datenblatt : {false, true}) {
        if (datenblatt && ausgabe && ausgabe->nurDatenblatt)
            continue;
        o.ausdruckAlt = datenblatt;
        TQuiranAusdruckDaten druck(tools);
        druck.erstelleAusdruck(teil, fuerDS, o);
        t_Dokument d{
            datenblatt ? QStringLiteral("printout, data sheet") : QStringLiteral("printout, data list"), {}};
        for (const auto& seite : druck.seiten())
            texteDerSeite(*seite, d.zeilen);
        res.append(d);
    }

    for (const auto& [breite, rand] : {std::pair{60, 0}, std::pair{72, 8}, std::pair{80, 10}}) {
        t_Dokument d{QStringLiteral("text report %1/%2").arg(breite).arg(rand), {}};
        const TQuiranTextausgabe bericht(tools, breite, rand, teil, o);
        for (const QString& zeile : bericht.getLines())
            d.zeilen.append({zeile});
        res.append(d);
    }

    if (TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil)) {
        TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt inhalt = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), teil);
        EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        // The records of texts; the others hold fields of digits in fixed columns.
        t_Dokument d{QStringLiteral("tender file"), {}};
        for (const QString& satz : inhalt.text.split(QStringLiteral("\r\n")))
            if (QStringList{"01", "02", "11", "12", "25", "26"}.contains(satz.left(2)))
                d.zeilen.append({satz.mid(2, TQuiranGaeb::INHALT_BREITE)});
        res.append(d);
    }

    t_Dokument uebersicht{QStringLiteral("short overview"), {}, TfrmMainKurzuebersicht::ZEILEN_JE_SEITE};
    for (const t_KurzuebersichtElement& e : TMainKurzuebersicht::seitenweise(
             TMainKurzuebersicht(tools, teil).getTabelle(), TfrmMainKurzuebersicht::ZEILEN_JE_SEITE))
        uebersicht.zeilen.append({QStringList{e.Bezeichnung, e.Zeichen, e.Wert, e.Einheit}.join(u'|'),
                                  e.IsUeberschrift || e.IsMarkiert, e.IsMarkiert});
    res.append(uebersicht);

    if (ausgabe && ausgabe->zeichneDXF) {
        const QString datei = dir.filePath(QStringLiteral("anlage.dxf"));
        QFile::remove(datei);
        if (ausgabe->zeichneDXF(*tools, datei, true)) {
            QFile f(datei);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            res.append({QStringLiteral("drawing"),
                        texteDerZeichnung(f.readAll(), dokumentCodepage(tools->getSpracheinstellungen()))});
        } else {
            ADD_FAILURE() << "no drawing";
        }
    }
    return res;
}

void DokumentRundgang::alleDokumente(
    const std::function<void(const t_Dokumentfall&, const QString&, const t_Dokument&)>& pruefe) {
    for (const t_Dokumentfall& fall : faelle()) {
        SCOPED_TRACE(fall.name);
        if (!richteEin(fall))
            continue;
        for (const int sprache : {1, 2, 3}) {
            setzeSprache(sprache);
            const QString kurz = tools->getSpracheinstellungen()->getSprache().sprachbezeichnung;
            SCOPED_TRACE(kurz.toStdString());
            for (const t_Dokument& d : dokumente(fall.teil)) {
                SCOPED_TRACE(d.name.toStdString());
                pruefe(fall, kurz, d);
            }
        }
        setzeSprache(1);
    }
}
