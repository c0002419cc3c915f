/*
 * Turns each output of a calculated project into plain lists of text lines, so that one check can
 * read printouts, reports, tender records, drawings and database rows alike. alleDokumente drives
 * the walk: richteEin builds a case's project in tools and its output page in seite, setzeSprache
 * switches the language, and dokumente then collects the documents for that state. dokumente
 * relies on richteEin having run for the same part, because the offer is stored by clicking a
 * button on seite. The free functions change a project after it is calculated and assert that the
 * change took effect, so a case cannot quietly test the unchanged template.
 */
#include "DokumentRundgang.h"

#include "foundation/Codepages.h"
#include "heating/AusdehnungAuslegung.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungErzeuger.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleWaermepumpen.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/KaltwassernetzTemperaturen.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SolaranlageTemperaturen.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranAusgabeTeile.h"
#include "output/QuiranGaeb.h"
#include "output/QuiranMainKurzuebersicht.h"
#include "output/QuiranTextausgabe.h"
#include "output/printcontrols.h"
#include "output/wndQuiranMainKurzuebersicht.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <tuple>

namespace {

// The texts of a printed page, each with its look, in the order they stand on it.
void texteDerSeite(const TPrintItem& item, QList<t_Dokumentzeile>& zeilen) {
    // The whole text has to be two numbers around one dot: "1.2" and "10.12" match, "1.2.3" and
    // "1." do not. A decimal figure such as "12.5" matches too, which is why the font is compared
    // as well before a text counts as a position number.
    static const QRegularExpression position(QStringLiteral("^\\d+\\.\\d+$"));
    if (const auto* t = dynamic_cast<const TPrintText*>(&item); t && !t->Text.trimmed().isEmpty())
        zeilen.append({t->Text, (t->FontStyle & fsBold) != 0, t->FColor == clRed,
                       t->FontName == QLatin1String("Courier New") && position.match(t->Text).hasMatch()});
    // An item's own text goes in before those of its children, which keeps the order of the page.
    // Items that are no text add nothing themselves but are still descended into.
    for (const auto& kind : item.Items())
        texteDerSeite(*kind, zeilen);
}

// The texts of a DXF file: the values of group code 1, in the code page of its language.
QList<t_Dokumentzeile> texteDerZeichnung(const QByteArray& datei, t_Codepage codepage) {
    QList<t_Dokumentzeile> zeilen;
    // A DXF file alternates a line with the group code and a line with its value, so even indexes
    // hold codes and odd ones values. "  1\r\nDN 25\r\n" splits into "  1", "DN 25" and an empty
    // rest; the pair at 0 gives "DN 25", and the rest has no partner and ends the loop. Stepping
    // by two also keeps a value that happens to be "1" from being read as a code, and the trim is
    // there for padded codes.
    const QStringList teile = fromAnsi(datei, codepage).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        if (teile.at(i).trimmed() == QLatin1String("1") && !teile.at(i + 1).trimmed().isEmpty())
            zeilen.append({teile.at(i + 1)});
    return zeilen;
}

// The texts of the drawing overview's page: what stands between its tags, a line break or a cell apart.
QList<t_Dokumentzeile> texteDerUebersichtsseite(const QString& seite) {
    // Each tag becomes a line break instead of vanishing, so "<td>a</td><td>b</td>" yields "a" and
    // "b" and not "ab". The empty pieces this leaves are dropped below.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<t_Dokumentzeile> zeilen;
    for (QString text : QString(seite).replace(tag, QStringLiteral("\n")).split(u'\n')) {
        // Entities are decoded after the tags are gone, otherwise a text like "&lt;x&gt;" would be
        // removed as a tag. The ampersand has to come last: "&amp;lt;" stands for the text "&lt;"
        // and would turn into "<" if it were decoded first.
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (!text.trimmed().isEmpty())
            zeilen.append({text});
    }
    return zeilen;
}

// The offer database's value rows of the offer numbered nummer, each with the unit its slot stands with in
// the tender text, in the language of the documents ("10 bar", "500 Liter"), in the order of the offer's
// positions.
QList<t_Dokumentzeile> werteDesAngebots(TQuiranTools* tools, const QString& nummer) {
    TQuiranDatabaseAccess* db = tools->getDBAccess();
    // The aliases artikel, platz and inhalt are the keys by which the rows are read below. The
    // offer number is bound as a parameter, and the rows are sorted by position first and by slot
    // within the position.
    const QList<QVariantMap> werte = pelmZeilen(
        db->pelm().verbindung(),
        QStringLiteral("SELECT p.\"ANG_POS_Artikel_Nr\" AS artikel, w.\"AG_Wert_Reihenfolge\" AS platz, "
                       "w.\"AG_Wert_Inhalt\" AS inhalt FROM \"AG_Positionswerte\" w "
                       "JOIN \"AG_Angebotspositionen\" p ON p.\"ANG_POS_ID\" = w.\"AG_Wert_Ang_Position_ID\" "
                       "JOIN \"AG_Angebote\" a ON a.\"Angebots_ID\" = p.\"ANG_POS_Angebots_ID\" "
                       "WHERE a.\"ANG_AngebotsNr\" = ? "
                       "ORDER BY p.\"ANG_POS_Reihenfolge\", w.\"AG_Wert_Reihenfolge\""),
        {nummer});
    // The unit keys of the slots; a litre is the one the languages write apart.
    const auto einheit = [tools](const QString& schluessel) {
        return schluessel == QLatin1String("Liter")
                   ? TQuiranBLL::getLocalizedString(2305, QStringLiteral("Liter"), tools)
                   : schluessel;
    };
    // The slots' units as the catalogue gives them to the tender texts.
    QMap<QString, QMap<int, QString>> einheiten;
    // The catalogue is opened under a connection name of its own, which leaves Qt's default
    // connection alone.
    const QString name = QStringLiteral("dokumentrundgang-einheiten");
    {
        // The inner block ends the life of katalog and of its queries before removeDatabase is
        // called; Qt warns about a connection still in use if a handle outlives that call.
        QSqlDatabase katalog = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        katalog.setDatabaseName(db->DB_CONNECTIONSTRING());
        // Connection options take effect on opening, so they are set before open(). Read-only
        // access keeps the walk from changing the catalogue.
        katalog.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(katalog.open()) << katalog.lastError().text().toStdString();
        for (const QVariantMap& w : werte) {
            const QString artikel = w.value(QStringLiteral("artikel")).toString();
            if (einheiten.contains(artikel))
                continue;
            QSqlQuery q(katalog);
            // The left join keeps slots that have no unit, and coalesce gives them an empty text,
            // so their values are later written without a unit.
            q.prepare(QStringLiteral("SELECT m.Position, coalesce(e.Einheit, '') FROM tblArt_Mass AS m "
                                     "LEFT JOIN tblBas_Einheit AS e ON e.Einheit_ID = m.Einheit_ID "
                                     "WHERE m.Artikel_Nr = ?"));
            q.addBindValue(artikel);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            // The bare access creates the article's entry even if the query returns no row.
            // Without it, contains() would stay false for such an article and the query would run
            // again for each of its values.
            einheiten[artikel];
            while (q.next())
                einheiten[artikel][q.value(0).toInt()] = q.value(1).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    QList<t_Dokumentzeile> zeilen;
    for (const QVariantMap& w : werte) {
        const QString artikel = w.value(QStringLiteral("artikel")).toString();
        const QString inhalt = w.value(QStringLiteral("inhalt")).toString();
        // An article or slot the catalogue does not know falls through both lookups to an empty
        // text, and the value then stands alone: "10" with "bar" becomes "10 bar", without a unit
        // it stays "10". The unit is translated here and not when it is read, so the map holds the
        // catalogue's own keys.
        const QString e = einheit(einheiten.value(artikel).value(w.value(QStringLiteral("platz")).toInt()));
        if (!inhalt.trimmed().isEmpty())
            zeilen.append({e.isEmpty() ? inhalt : inhalt + u' ' + e});
    }
    return zeilen;
}

} // namespace

void DokumentRundgang::SetUp() {
    ModulTest::SetUp();
    registriereAusgabe();
    tools->appPath = QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    // The offer store, whose value rows are a document of the part too.
    tools->pelmVersion = true;
    // The version moves from build to build; it is no figure of a document.
    QCoreApplication::setApplicationVersion(QString());
}

// The page and the heat exchanger's input and library are released first, and the base class
// cleans up last, the reverse of SetUp.
void DokumentRundgang::TearDown() {
    raeumeAusgabeAuf(seite);
    tools->inputWaermeuebertrager.reset();
    TWaermeuebertragerSchnittstelle::DisconnectLibrary(true);
    ModulTest::TearDown();
}

// The new generator is looked up at index 1, behind the template's own at index 0. An ASSERT
// leaves just the function it stands in; richteEin notices the failure through HasFatalFailure.
void heizungMitUebertrager(TQuiranTools* tools) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    ASSERT_TRUE(m);
    m->getErzeuger()->addErzeugerElement(5, 400, -1, 120);
    ASSERT_TRUE(m->berechneAusgabedaten(false).erzeugerDaten.value(1).typ.contains(QStringLiteral("tprim")));
}

// The solution is calculated first, because the sizing whose selection is changed here is fetched
// from the calculated plant.
void heizungMitGefaess(TQuiranTools* tools) {
    TAusdehnungBerechnung* m = tools->getHeizungsanlage();
    m->berechneLoesung(true, false);
    ASSERT_TRUE(m->getHeizungAuslegung(-1));
    m->getHeizungAuslegung(-1)->setDSAusgewaehlt(false, true);
}

// The exchanger has to be added first: heizungMitGefaess calculates the solution, which would
// otherwise be worked out without the second generator.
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
    // The flag selects the side: false is the water cooling from 10 to 6 °C, true the brine
    // warming from -4 to 2 °C. Both sides get the same pressure drop.
    for (const auto& [sekundaer, ein, aus] : {std::tuple{false, 10.0, 6.0}, std::tuple{true, -4.0, 2.0}}) {
        e->setEintrittstemperatur(ein, sekundaer, false);
        e->setAustrittstemperatur(aus, sekundaer, false);
        e->setDruckverlust(50.0, sekundaer);
    }
    e->setLeistung(30.0, false);
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden()) << m->getAlertMessage().toStdString();
    // Guards the point of the case: the entry temperature that reaches the output data must still
    // be below zero.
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
    // A regular solution is calculated before the list is opened; the undersized plate then
    // replaces that choice.
    m->berechneLoesung();
    ASSERT_TRUE(m->isErgebnisVorhanden()) << m->getAlertMessage().toStdString();
    // The smallest plate, taken from the complete list as the user does.
    m->openGesamtliste();
    TWtGesamtliste* g = m->getGesamtliste();
    ASSERT_TRUE(g);
    // The index found in this list is handed back to the same list object below, so it has to be
    // searched in the order ProductList returns. kleinste stays -1 if the name does not occur, and
    // the assertion stops before it is used as an index.
    const TArrWtGesLine zeilen = g->ProductList();
    int kleinste = -1;
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).Bezeichnung == QStringLiteral("brendalux WT 10"))
            kleinste = i;
    ASSERT_GE(kleinste, 0);
    ASSERT_TRUE(g->showInformation(kleinste));
    g->updateEnabledProducts(g->CheckedArray(), kleinste);
    m->closeGesamtliste();
    // A negative area surplus shows that the chosen plate has less area than the duty needs;
    // without it the case would test a fitting exchanger.
    ASSERT_LT(m->berechneAusgabedaten(false).flaechenueberschuss, 0.0);
}

// Values ending in .5 are exact in binary, so they can be compared with ASSERT_EQ without a
// tolerance. Reading them back catches a setter that rounds to whole degrees or refuses the value.
void wassererwaermerMitZehnteln(TQuiranTools* tools) {
    TWassererwaermerBerechnung* m = tools->getWassererwaermer();
    ASSERT_TRUE(m);
    m->getTemperaturen()->setWasserMaxTemperatur(62.5);
    m->getTemperaturen()->setWasserMinTemperatur(12.5);
    ASSERT_EQ(m->getTemperaturen()->getWasserMaxTemperatur(), 62.5);
    ASSERT_EQ(m->getTemperaturen()->getWasserMinTemperatur(), 12.5);
}

void solaranlageMitZehnteln(TQuiranTools* tools) {
    TSolaranlageBerechnung* m = tools->getSolaranlage();
    ASSERT_TRUE(m);
    m->getTemperaturen()->setStillstand(132.5);
    m->getTemperaturen()->setMinSystemtemperatur(-12.5);
    ASSERT_EQ(m->getTemperaturen()->getStillstand(), 132.5);
    ASSERT_EQ(m->getTemperaturen()->getMinSystemtemperatur(), -12.5);
}

void kaltwassernetzMitZehnteln(TQuiranTools* tools) {
    TKaltwassernetzBerechnung* m = tools->getKaltwassernetz();
    ASSERT_TRUE(m);
    m->getTemperaturen()->setVorlauf(7.5);
    m->getTemperaturen()->setRuecklauf(12.5);
    ASSERT_EQ(m->getTemperaturen()->getVorlauf(), 7.5);
    ASSERT_EQ(m->getTemperaturen()->getRuecklauf(), 12.5);
}

// The condition checks the chain from left to right and stops at the first null pointer, so
// getPumpe(0) is reached just when the part and its heat pumps exist.
void erdwaermequelleMitZehnteln(TQuiranTools* tools) {
    TErdwaermequelleBerechnung* m = tools->getErdwaermequelle();
    ASSERT_TRUE(m && m->getWaermepumpen() && m->getWaermepumpen()->getPumpe(0));
    m->getWaermepumpen()->getPumpe(0)->setHeizleistung(10.5);
    ASSERT_EQ(m->getWaermepumpen()->getPumpe(0)->getHeizleistung(), 10.5);
}

// The list is built once, on the first call, and references to its entries stay valid for the rest
// of the run. A nullptr makes an empty aendere, which richteEin skips, and an entry without a
// fourth value takes the default region GERMANY. The exchanger that misses its duty is copied in
// from unpassenderWaermeuebertrager, so its definition exists once.
const QList<t_Dokumentfall>& DokumentRundgang::faelle() {
    static const QList<t_Dokumentfall> alle = {
        {"heating plant", HEIZUNGSANLAGE, nullptr},
        {"heating plant with a heat exchanger of 120 °C primary", HEIZUNGSANLAGE, heizungMitUebertrager},
        {"Swiss heating plant", HEIZUNGSANLAGE, nullptr, SWITZERLAND},
        {"degassing", NUR_ENTGASUNG, nullptr},
        {"quick sizing", SCHNELLAUSLEGUNG, nullptr},
        {"water heater", WASSERERWAERMER, nullptr},
        {"water heater with temperatures typed to a tenth", WASSERERWAERMER, wassererwaermerMitZehnteln},
        {"system circuit", SYSTEMKREIS, nullptr},
        {"chilled-water net", KALTWASSERNETZ, nullptr},
        {"chilled-water net with temperatures typed to a tenth", KALTWASSERNETZ, kaltwassernetzMitZehnteln},
        {"solar plant", SOLARANLAGE, nullptr},
        {"solar plant with temperatures typed to a tenth", SOLARANLAGE, solaranlageMitZehnteln},
        {"pressure booster", DRUCKERHOEHUNG, nullptr},
        {"heat exchanger", WAERMEUEBERTRAGER, nullptr},
        {"heat exchanger with brine below 0 °C", WAERMEUEBERTRAGER, waermeuebertragerMitSole},
        unpassenderWaermeuebertrager(),
        {"geothermal source", ERDWAERMEQUELLE, nullptr},
        {"geothermal source with a heat pump's output typed to a tenth", ERDWAERMEQUELLE,
         erdwaermequelleMitZehnteln},
    };
    return alle;
}

const t_Dokumentfall& DokumentRundgang::unpassenderWaermeuebertrager() {
    static const t_Dokumentfall fall{"heat exchanger that does not meet its duty", WAERMEUEBERTRAGER,
                                     waermeuebertragerZuKlein};
    return fall;
}

// What the previous case left behind, its page and the heat exchanger's input, is cleared before
// the new part is built. The region is set before the template is loaded, and the case's own
// change comes after the calculation, since some of the changes start from a calculated result.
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
        // An ASSERT inside aendere returns from that function alone, so the failure has to be
        // asked for here to keep a half-changed project from being documented.
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    // The page is kept in the member seite because dokumente later presses its store button.
    return ausgabeseiteDes(fall.teil, seite) != nullptr;
}

// The number is an index into quiranSprachen() and has to lie inside that list. The region is
// passed on unchanged, so the Swiss case stays Swiss in each language.
void DokumentRundgang::setzeSprache(int sprache) {
    TQuiranSpracheinstellungen* s = tools->getSpracheinstellungen();
    s->aendereRegionUndSprache(s->getRegion(), quiranSprachen().at(sprache));
}

QList<t_Dokument> DokumentRundgang::dokumente(t_enumProgrammteil teil) {
    QList<t_Dokument> res;
    // Number, title and date are fixed, so the documents do not change with the day of the run.
    t_AusdruckOptionen o = ausdruckOptionen(QStringLiteral("4711"));
    o.kurztext = true;
    o.bezeichnung = QStringLiteral("Schule Nord");
    o.datum = QStringLiteral("12.12.2026");
    // The station or the vessels, as the program prints the part.
    const TQuiranProgrammteilBerechnung* teilBerechnung = tools->getProgrammteil(teil);
    const bool fuerDS = teilBerechnung && teilBerechnung->druckFuerDS();

    const t_AusgabeTeil* ausgabe = ausgabeTeil(teil);
    // A part flagged nurDatenblatt is printed once, in the pass with ausdruckAlt off. The options
    // object is shared with the documents further down, which therefore see the value of the last
    // pass that ran; moving this loop would change what they are given.
    for (const bool datenblatt : {false, true}) {
        if (datenblatt && ausgabe && ausgabe->nurDatenblatt)
            continue;
        o.ausdruckAlt = datenblatt;
        TQuiranAusdruckDaten druck(tools);
        druck.erstelleAusdruck(teil, fuerDS, o);
        t_Dokument d{
            datenblatt ? QStringLiteral("printout, data sheet") : QStringLiteral("printout, data list"), {}};
        // This seite is a page of the printout and hides the member of the same name, which holds
        // the output page, for the length of the loop.
        for (const auto& seite : druck.seiten())
            texteDerSeite(*seite, d.zeilen);
        res.append(d);
    }

    // Each pair is the line width and the margin, and the document is named after it, as in "text
    // report 72/8".
    for (const auto& [breite, rand] : {std::pair{60, 0}, std::pair{72, 8}, std::pair{80, 10}}) {
        t_Dokument d{QStringLiteral("text report %1/%2").arg(breite).arg(rand), {}};
        const TQuiranTextausgabe bericht(tools, breite, rand, teil, o);
        for (const QString& zeile : bericht.getLines())
            d.zeilen.append({zeile});
        res.append(d);
    }

    if (TQuiranProgrammteilBerechnung* m = tools->getProgrammteil(teil)) {
        // A fixed timestamp keeps the tender file the same from run to run.
        TQuiranGaeb gaeb(tools, o, false, QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        const t_GaebInhalt inhalt = gaeb.erstelleInhalt(m->aktuelleArtikelliste(true), teil);
        EXPECT_TRUE(inhalt.ok()) << inhalt.fehler.toStdString();
        // The records of texts; the others hold fields of digits in fixed columns.
        t_Dokument d{QStringLiteral("tender file"), {}};
        // The first two characters give the record type. The line keeps what follows them, at most
        // INHALT_BREITE characters, so the type and anything behind the content never reach a
        // check. An empty piece after the last line break matches no type and drops out.
        for (const QString& satz : inhalt.text.split(QStringLiteral("\r\n")))
            if (QStringList{"01", "02", "11", "12", "25", "26"}.contains(satz.left(2)))
                d.zeilen.append({satz.mid(2, TQuiranGaeb::INHALT_BREITE)});
        res.append(d);
    }

    // The drawing overview of the articles the output page hands it.
    res.append({QStringLiteral("drawing overview"), texteDerUebersichtsseite(tools->zeichnungsuebersichtHtml(
                                                        o, tools->zeichnungsuebersichtArtikel(teil, true)))});

    // The quick sizing's overview has no rows.
    if (ausgabe) {
        // The rows are taken after seitenweise has spread them over pages, and the page length is
        // stored with them so that a check can find the page limits. The four columns are joined
        // by "|", and an empty column keeps its place, as in "a||b|". Headings and marked rows
        // count as bold, marked rows as red too.
        t_Dokument uebersicht{QStringLiteral("short overview"), {}, TfrmMainKurzuebersicht::ZEILEN_JE_SEITE};
        for (const t_KurzuebersichtElement& e : TMainKurzuebersicht::seitenweise(
                 TMainKurzuebersicht(tools, teil).getTabelle(), TfrmMainKurzuebersicht::ZEILEN_JE_SEITE))
            uebersicht.zeilen.append({QStringList{e.Bezeichnung, e.Zeichen, e.Wert, e.Einheit}.join(u'|'),
                                      e.IsUeberschrift || e.IsMarkiert, e.IsMarkiert});
        res.append(uebersicht);
    }

    // The part stored by the output page's button into an offer of its own, from a desktop in the
    // documents' language (the value rows take the desktop's number format). A part without any result
    // offers no store.
    auto* s = qobject_cast<TfrmMainAusgabe*>(seite.get());
    // isHidden() asks whether the button was hidden on purpose; isVisible() would also be false
    // merely because the page is not shown on a screen.
    if (s && !s->bbnPelm->isHidden() && s->bbnPelm->isEnabled()) {
        // The numbers run 4711, 4712 and so on, one for each store across cases and languages, so
        // werteDesAngebots finds the rows of this store alone.
        const QString nummer = QString::number(4711 + angebote++);
        if (!mitAngebot(tools, nummer).angelegt) {
            ADD_FAILURE() << "no offer in the offer database";
            return res;
        }
        // The answers to the dialogs have to be lined up before the click, because click() runs
        // the whole store before it returns.
        beantworteAngebotsnummer(nummer);
        // A default-constructed QLocale copies the current default, which is put back right after
        // the click so that the documents' number format does not leak into later steps.
        const QLocale desktop;
        QLocale::setDefault(dokumentLocale(tools->getSpracheinstellungen()));
        umgebung.dialoge->antworten({mrYes, mrNo});
        s->bbnPelm->click();
        QLocale::setDefault(desktop);
        // The success message is looked up in the current language and must be the last dialog
        // shown. The emptiness test comes first because constLast() needs at least one entry.
        const QString erfolg = TQuiranBLL::getLocalizedString(3206, QString(), tools);
        EXPECT_TRUE(!umgebung.dialoge->aufrufe.isEmpty() &&
                    umgebung.dialoge->aufrufe.constLast().second == erfolg)
            << "the store did not succeed";
        // Forgetting the recorded dialogs keeps the success message of this store from vouching
        // for the next one.
        umgebung.dialoge->aufrufe.clear();
        res.append({QStringLiteral("offer database"), werteDesAngebots(tools, nummer)});
    }

    if (ausgabe && ausgabe->zeichneDXF) {
        const QString datei = dir.filePath(QStringLiteral("anlage.dxf"));
        // The file name is the same on each call, so the old drawing is deleted first; otherwise a
        // drawing that was not written could be hidden by the one of the previous language.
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

// A case that cannot be built is skipped after its failure, and the walk goes on with the next.
// The project is built once per case and just the documents are made anew for each language. The
// traces add case, language and document name to a failure reported by pruefe.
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
        // Back to German, so that the next case is built in the same language whatever the last
        // one of this loop was.
        setzeSprache(1);
    }
}
