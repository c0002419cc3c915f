/*
 * Runs the sizing of a heat exchanger by an external engine and turns the answer into a product
 * list, printable values, article rows and an offer record. The input becomes one text for the
 * engine; its answer is read as units, and each unit is matched with articles of the database. The
 * first product is then chosen, or the one stored with the project. Two indices run through
 * everything: the product shown, whose figures stand in outputErgebnis, and the product chosen.
 * The engine holds one calculation at a time, so unit results of the manager's own calculation are
 * copied before a row of the complete list is calculated. The connection and the media must be
 * ready before a calculation, which bereiteVor sees to.
 */
#include "modules/WaermeuebertragerBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/Codepages.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/Angebotssatz.h"
#include "modules/WaermeuebertragerGesamtliste.h"
#include "modules/WaermeuebertragerMeldungen.h"

#include <array>
#include <tuple>

namespace {

namespace X = XmlWaermeuebertrager;

// Takes the text by value and shortens its own copy, so the engine's answer stays as it was.
// Blanks and NUL bytes may be mixed at the end; those inside the text remain.
QByteArray ohneEndLeerzeichen(QByteArray text) {
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\0'))
        text.chop(1);
    return text;
}

// The article presets keep the user's decimal separator.
QString vorgabe(double x) {
    return zahlGerundet(x, 9);
}

using A = t_Ausgabe_Waermeuebertrager;

// One side's fields of the output record (the pri fields of the primary side, the sek fields of the
// secondary side): the medium, the concentration, and the numbers that the offer record takes as they are,
// in the order of the record.
struct t_AusgabeSeite {
    // Pointers to members, not values: one description serves every output record, and code
    // written once for a side works for both.
    QString A::*medium;
    bool A::*wasser;
    double A::*konzentration;
    double A::*konzentrationMotor;
    // The order is a contract: the array zahlen in berechneAusgabedaten and the two column lists
    // in pelmSatz follow it position by position. A new or moved value must be changed in all of
    // them, since all are doubles and the compiler would not notice a swap.
    std::array<double A::*, 10> zahlen;
};

// Index 0 is the primary side, 1 the secondary side. The table is static, so the returned
// reference stays valid.
const t_AusgabeSeite& ausgabeSeite(bool forS3S4) {
    static const t_AusgabeSeite seiten[] = {
        {&A::priMedium,
         &A::priWasser,
         &A::priKonzentration,
         &A::priKonzentrationMotor,
         {&A::priVolumenstrom, &A::priEintritt, &A::priAustritt, &A::priAustrittIst, &A::priDruckverlustSoll,
          &A::priDruckverlustIst, &A::priSpezWaermekap, &A::priDichte, &A::priWaermeleit,
          &A::priViskositaet}},
        {&A::sekMedium,
         &A::sekWasser,
         &A::sekKonzentration,
         &A::sekKonzentrationMotor,
         {&A::sekVolumenstrom, &A::sekEintritt, &A::sekAustritt, &A::sekAustrittIst, &A::sekDruckverlustSoll,
          &A::sekDruckverlustIst, &A::sekSpezWaermekap, &A::sekDichte, &A::sekWaermeleit,
          &A::sekViskositaet}}};
    return seiten[forS3S4 ? 1 : 0];
}

// The engine's figure of a value the part derives, where it gave one; else the part's own.
double motorwertOderEigener(double motorwert, double eigener) {
    // Zero counts as no figure, as does a negative one: 0.0 from the engine with an own value of
    // 250.0 gives 250.0.
    return motorwert > 0.0 ? motorwert : eigener;
}

} // namespace

TWaermeuebertragerBerechnung::TWaermeuebertragerBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                           const QString& xmlString) {
    // The tools object is registered before anything is loaded.
    addObj(toolsObject);
    // Loaded first, because the plates below are given a plain pointer to it. The manager keeps
    // the ownership.
    inputSchnittstelle = TWaermeuebertragerSchnittstelle::loadXML(toolsObject, xmlString, starteAnwendung);
    inputEingabe =
        TWaermeuebertragerEingabe_halvix::loadXML(toolsObject, xmlString, starteAnwendung, WAERMEUEBERTRAGER);
    inputPlatten = TWaermeuebertragerPlatten::loadXML(toolsObject, inputSchnittstelle.get(), xmlString,
                                                      starteAnwendung, WAERMEUEBERTRAGER);
    // The article chosen when the project was saved. It cannot be selected yet, as no products
    // exist; it waits here until waehleGespeichertesProdukt takes it after the first successful
    // calculation.
    gespeicherteArtNr =
        TQuiranXmlLeser(toolsObject, bereichDesElements(WAERMEUEBERTRAGER, QString(X::gewaehltArtNr)),
                        xmlString)
            .text(X::gewaehltArtNr)
            .trimmed();
    // A template stores no flows: they follow from the value the calculation goes by.
    if (starteAnwendung)
        inputEingabe->berechneFolgewerte(inputEingabe->getBerechnungsart());
}

// The order matters: the complete list was given this manager and the plates were given the
// interface, so both go before what they point to. The engine library is unloaded while the
// interface still exists, and only where a connection was made.
TWaermeuebertragerBerechnung::~TWaermeuebertragerBerechnung() {
    FGesamtliste.reset();
    inputPlatten.reset();
    inputEingabe.reset();
    if (inputSchnittstelle && !inputSchnittstelle->getStConnect().isEmpty())
        inputSchnittstelle->unloadHalvixLibrary();
    inputSchnittstelle.reset();
}

// Messages about corrected values are told under the input element's own area of the project.
void TWaermeuebertragerBerechnung::pruefeGeladeneWerte() {
    inputEingabe->pruefeGeladeneWerte(bereichDesElements(WAERMEUEBERTRAGER, QString(X::eingabe)));
}

QString TWaermeuebertragerBerechnung::createXML() {
    QString xml = inputEingabe->createXML();
    xml += inputPlatten->createXML();
    xml += inputSchnittstelle->createXml();
    // The chosen product as the user left it; while the complete list is open, the one chosen before.
    QString artNr = gespeicherteArtNr;
    // Without a list and without a result, the number loaded from the project is written back, so
    // saving before the first calculation does not lose the stored choice.
    if (FGesamtliste)
        artNr = FGesamtlisteOldProduct.produkt.ArtNr;
    else if (bErgebnisVorhanden && !outputQuiranProdukte.isEmpty())
        artNr = getErgebnisQuiranProdukt(indexGewaehlt).produkt.ArtNr;
    TVizuruz::addXML(xml, X::gewaehltArtNr, artNr, true);
    return TVizuruz::xmlTag(XmlBereich::waermeuebertrager, xml, false);
}

bool TWaermeuebertragerBerechnung::istKuehlung() const {
    return inputEingabe->getTemperaturSystem() == tsKuehlung;
}

// ---- Calculation ----------------------------------------------------------------------------------

void TWaermeuebertragerBerechnung::berechneLoesung() {
    berechneLoesung(false, 0, 0, outputErgebnis, outputErgebnisList, outputQuiranProdukte);
}

// Calculates for the manager (alternative false) or for one row of the complete list (alternative
// true, with plate count and form given), writing into the records handed in. Two checks save
// work: an unchanged input returns at once for the manager's own calculation, and an unchanged
// engine text is answered from the copies of the last results. Otherwise the values are sent,
// calculated and listed in this order.
void TWaermeuebertragerBerechnung::berechneLoesung(bool alternative, int plattengroesse, int bauformID,
                                                   t_WaermeuebertragerResult& outErgebnis,
                                                   t_ArrWaermeuebertragerResultList& outErgebnisList,
                                                   t_ArrWaermeuebertragerQuiranProdukt& outQuiranProdukte) {
    if (!alternative) {
        // The input's own XML serves as its fingerprint. If it equals that of the last
        // calculation, the results, both indices and the messages stay untouched. An empty
        // oldInputXml means that there is nothing to compare with, so the calculation runs.
        const QString xml = inputEingabe->createXML();
        if (!oldInputXml.isEmpty() && xml.compare(oldInputXml, Qt::CaseInsensitive) == 0)
            return;
        // Noted before the calculation is made; a failure clears it again at the end.
        // isErgebnisDerEingabe compares with the same text later.
        oldInputXml = xml;
    }
    // The engine forgets the units of the manager's own products as soon as it is sent other values:
    // what the manager may still show of them is read now.
    if (alternative)
        sichereEigeneEinheiten();
    // The same streams in heating and in cooling give the engine the same input, but its sides stand the
    // other way round in the record: a result read in the other mode is not taken as this one's.
    if (istKuehlung() != kuehlungDerLetztenRechnung)
        oldInputValues.clear();
    // Kept beyond this call: getAlertMessage names the sides by it, even if the user has switched
    // the mode in the meantime.
    kuehlungDerLetztenRechnung = istKuehlung();
    bool textIstNeu = false;
    // Sends the text if it is new. The result of the sending is a member, because a repeated text
    // returns the earlier outcome without asking the engine.
    settingDataSucceeded = setzeEingabewerte(plattengroesse, bauformID, textIstNeu);
    if (!textIstNeu) {
        // The engine is not asked again; the caller receives the kept copies of the last results.
        outErgebnis = lastCalcErgebnis;
        outErgebnisList = lastCalcErgebnisList;
        outQuiranProdukte = lastCalcQuiranProdukte;
        // The shown product keeps its own result, not that of the first product.
        if (!alternative)
            setIndexAktuell(indexAktuell, outErgebnis, outQuiranProdukte);
        return;
    }
    // Reset for the rows of the complete list as well; closeGesamtliste sets both indices again
    // when the list is done.
    indexGewaehlt = 0;
    indexAktuell = 0;

    // A calculation of the complete list leaves the manager's own result as it is.
    const bool eigenesErgebnis = bErgebnisVorhanden;
    // Success is a value above 0. If the values could not be sent, r stays 0 and the rest of the
    // method treats that like a failed calculation.
    int r = 0;
    alertGrund.clear();
    motorMeldungen.clear();
    showAlertMessage = false;
    // Values the engine did not take would give the result of other inputs.
    if (settingDataSucceeded) {
        r = inputSchnittstelle->calculatePheUnit();
        const t_HalvixAntwort meldungen = inputSchnittstelle->getMessageList();
        if (meldungen.aufgeloest) {
            // The messages are kept for a successful calculation too, but they raise the alert
            // only when it failed.
            motorMeldungen = ohneEndLeerzeichen(meldungen.text).trimmed();
            if (!motorMeldungen.isEmpty())
                writelnQuiran(fromAnsi(motorMeldungen));
            showAlertMessage = r <= 0;
        }
    }
    // A calculation that fails says why, also where the engine gives no message of its own.
    if (r <= 0 && motorMeldungen.isEmpty()) {
        // Two kinds of failure are told apart: the values did not arrive or the calculation itself
        // failed. For the first, a missing connection with a known cause is named before the call,
        // since it explains why the call could not work.
        if (!settingDataSucceeded)
            alertGrund = inputSchnittstelle->getStConnect().isEmpty() &&
                                 !inputSchnittstelle->getFehlergrund().isEmpty()
                             ? inputSchnittstelle->getFehlergrund()
                             : inputSchnittstelle->aufrufgrund("SetValuesToPheUnitMemberRef");
        else
            alertGrund = inputSchnittstelle->aufrufgrund("CalculatePheUnit");
        writelnQuiran(alertGrund);
        showAlertMessage = true;
    }
    // Preliminary: ladeErgebnisliste sets it again according to the products found.
    bErgebnisVorhanden = r > 0;
    if (!alternative) {
        // From here the engine answers questions about units with this calculation, so the copies
        // of units read from an earlier one are dropped.
        motorHaeltEigeneEinheiten = bErgebnisVorhanden;
        eigeneEinheiten.clear();
    }
    if (bErgebnisVorhanden) {
        // Needed before the units are listed, as ladeErgebnisliste matches them with these
        // articles. It is loaded once; while it is empty, each successful calculation tries again.
        if (inputArtikelliste.isEmpty())
            if (TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr)
                inputArtikelliste = db->loadWTArtikelliste();
        ladeErgebnisdaten(*inputSchnittstelle, outErgebnis, -1, istKuehlung());
        // May take the result back: units without a matching product, or a list that cannot be
        // read, set bErgebnisVorhanden to false although the calculation succeeded.
        ladeErgebnisliste(outErgebnisList, outQuiranProdukte);
        setIndexGewaehlt(0);
        // Works on the manager's own products, also during a calculation for the complete list.
        // There the figures come from the copies made by sichereEigeneEinheiten, because the
        // engine already holds the other calculation.
        setIndexAktuell(0);
        if (!alternative && bErgebnisVorhanden)
            waehleGespeichertesProdukt();
    } else {
        outErgebnis = t_WaermeuebertragerResult();
        outErgebnisList.clear();
        outQuiranProdukte.clear();
    }
    // ladeErgebnisliste has overwritten the flag with the outcome of the list's row; the manager's
    // own result is still there or still missing as before.
    if (alternative)
        bErgebnisVorhanden = eigenesErgebnis;
    lastCalcErgebnis = outErgebnis;
    lastCalcErgebnisList = outErgebnisList;
    lastCalcQuiranProdukte = outQuiranProdukte;
    // A failed send or calculation is tried again at the next call, not taken as the answer to these
    // inputs.
    if (!settingDataSucceeded || r <= 0) {
        oldInputValues.clear();
        if (!alternative)
            oldInputXml.clear();
    }
}

// False as soon as the user edits the input after a calculation, and true again when the old
// values are restored, because the texts are compared and no change is recorded.
bool TWaermeuebertragerBerechnung::isErgebnisDerEingabe() const {
    return bErgebnisVorhanden && !oldInputXml.isEmpty() &&
           inputEingabe->createXML().compare(oldInputXml, Qt::CaseInsensitive) == 0;
}

// The heat output to display. If the user entered it, the entered value stands; if it was derived,
// the engine's figure replaces it, but only while the result belongs to the present input.
double TWaermeuebertragerBerechnung::gezeigteLeistung() const {
    const double eigene = inputEingabe->getLeistung();
    if (inputEingabe->getBerechnungsart() == wtbLeistung || !isErgebnisDerEingabe())
        return eigene;
    return motorwertOderEigener(outputErgebnis.HeatDutyReq, eigene);
}

// The same rule as for the heat output, applied to the flow of one side: the flow that the
// calculation goes by is shown as entered, the other one as the engine gives it.
double TWaermeuebertragerBerechnung::gezeigterDurchfluss(bool forS3S4) const {
    const double eigener = inputEingabe->getDurchfluss(forS3S4);
    const TEnumWTBerechnungsart eingegeben = forS3S4 ? wtbDurchflussSekundaer : wtbDurchflussPrimaer;
    if (inputEingabe->getBerechnungsart() == eingegeben || !isErgebnisDerEingabe())
        return eigener;
    return motorwertOderEigener(outputErgebnis.*ergebnisSeite(forS3S4).Volumeflow, eigener);
}

// Returns whether the engine has taken the values; textIstNeu tells whether they were sent in this
// call. The caller calculates only for a new text.
bool TWaermeuebertragerBerechnung::setzeEingabewerte(int plattengroesse, int bauformID, bool& textIstNeu) {
    const QByteArray text = halvixEingabetext(*inputEingabe, plattengroesse, bauformID);
    // An empty oldInputValues never matches. Clearing it is therefore the way to force the next
    // sending, as refreshComplete and a changed mode do.
    if (!oldInputValues.isEmpty() && qstricmp(oldInputValues.constData(), text.constData()) == 0) {
        textIstNeu = false;
        return settingDataSucceeded;
    }
    inputPlatten->loadHalvixValues(true);
    // Remembered before the answer is known. If the sending fails, berechneLoesung clears it, so
    // that the next call sends again.
    oldInputValues = text;
    textIstNeu = true;
    const t_HalvixAntwort a = inputSchnittstelle->setValuesToPheUnitMemberRef(text);
    if (a.erfolg)
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef succeeded. String:\r\n") + fromAnsi(text));
    else
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef failed."));
    return a.erfolg;
}

// Fills both lists anew from one answer in which the unit names are separated by "||". On any
// failure both stay empty, the reason is logged and the alert is raised.
void TWaermeuebertragerBerechnung::ladeErgebnisliste(t_ArrWaermeuebertragerResultList& list,
                                                     t_ArrWaermeuebertragerQuiranProdukt& products) {
    list.clear();
    products.clear();
    const t_HalvixAntwort a = inputSchnittstelle->getResultUnitListMemberRef();
    const QByteArray text = ohneEndLeerzeichen(a.text);
    if (a.erfolg)
        writelnQuiran(QStringLiteral("GetResultUnitListMemberRef succeeded. Result: \r\n") + fromAnsi(text));
    else
        writelnQuiran(QStringLiteral("GetResultUnitListMemberRef failed."));
    // A calculation whose units cannot be listed says why, as one the engine could not make.
    QString grund;
    // A failed call is distinguished from an answer that came but is cut off or is no readable
    // list. Both end without products, but with a different explanation.
    if (!a.erfolg)
        grund = inputSchnittstelle->aufrufgrund("GetResultUnitListMemberRef");
    else if (a.abgeschnitten || !istLesbareEinheitenliste(fromAnsi(text)))
        grund = inputSchnittstelle->antwortgrund("GetResultUnitListMemberRef", text);
    if (grund.isEmpty()) {
        const QStringList namen = fromAnsi(text).split(QStringLiteral("||"));
        // The position of the name is the unit's index at the engine, so no entry may be skipped:
        // of "A||B", A is unit 0 and B is unit 1. A unit can bring several products or none, hence
        // the separate lists.
        for (int i = 0; i < namen.size(); ++i) {
            list.append({namen.at(i)});
            products += ordneProdukteZu(namen.at(i), i, inputArtikelliste);
        }
    } else {
        writelnQuiran(grund);
        // The newer reason goes first, and an earlier one follows on its own line.
        alertGrund = alertGrund.isEmpty() ? grund : grund + QStringLiteral("\r\n") + alertGrund;
        showAlertMessage = true;
    }
    // The products decide, not the units: units that match no article leave nothing to choose and
    // count as no result.
    bErgebnisVorhanden = !products.isEmpty();
}

// Selects the article stored with the project after the manager's first successful calculation.
// Searched are the engine's own proposals first, then the complete list; if neither has it, the
// first product stays and the replacement is noted.
void TWaermeuebertragerBerechnung::waehleGespeichertesProdukt() {
    // Taken out at once, so it applies a single time. Later calculations with other inputs start
    // from the first product.
    const QString artNr = std::exchange(gespeicherteArtNr, {});
    if (artNr.isEmpty())
        return;
    int nr = -1;
    for (int i = 0; i < outputQuiranProdukte.size() && nr < 0; ++i)
        if (outputQuiranProdukte.at(i).produkt.ArtNr.compare(artNr, Qt::CaseInsensitive) == 0)
            nr = i;
    // A unit the user took from the complete list is not among the engine's own: it is calculated again
    // with its plates, as the list did.
    if (nr < 0)
        nr = nimmProduktAusGesamtliste(artNr);
    if (nr >= 0) {
        // This overload also reads the product's figures into outputErgebnis and moves both
        // indices together.
        setIndexGewaehlt(nr, outputErgebnis, outputQuiranProdukte);
        return;
    }
    // The article number serves as the name if the article list does not have the article or has
    // no designation for it.
    QString name = artNr;
    for (const t_QuiranWtProdukt& p : std::as_const(inputArtikelliste))
        if (p.ArtNr.compare(artNr, Qt::CaseInsensitive) == 0 && !p.BezeichnungQuiran.isEmpty())
            name = p.BezeichnungQuiran;
    // Only noted here. nimmErsatzhinweis or legeMitGespeicherterWahlNeuAus tells it, whichever
    // comes first, and clears it by doing so.
    ersatzFuer = name;
    ersatzDurch = getErgebnisQuiranProdukt(indexGewaehlt).produkt.BezeichnungQuiran;
}

// Hands out the notice and forgets it: a second call returns an empty text until something is
// replaced again. A replaced product and discarded plate choices share one message, separated by
// an empty line.
QString TWaermeuebertragerBerechnung::nimmErsatzhinweis() {
    QString hinweis;
    if (!ersatzFuer.isEmpty()) {
        const QString fuer = std::exchange(ersatzFuer, {});
        const QString durch = std::exchange(ersatzDurch, {});
        hinweis =
            getLocalizedString(11304, QStringLiteral("Der gewählte Wärmeübertrager <X> passt nicht mehr "
                                                     "zu den Eingaben; gewählt ist nun <Y>. Einen "
                                                     "anderen wählen Sie in der Ergebnisliste oder der "
                                                     "Gesamtliste."))
                .replace(QLatin1String("<X>"), fuer)
                .replace(QLatin1String("<Y>"), durch);
    }
    const QStringList platten = inputPlatten->nimmVerworfeneWahl();
    if (!platten.isEmpty()) {
        if (!hinweis.isEmpty())
            hinweis += QStringLiteral("\r\n\r\n");
        hinweis += getLocalizedString(11316, QStringLiteral("Was Sie gewählt hatten, wird nicht mehr "
                                                            "angeboten und wurde deshalb ersetzt:"));
        for (const QString& zeile : platten)
            hinweis += QStringLiteral("\r\n- ") + zeile;
    }
    return hinweis;
}

// Looks at the plate choice alone; a stored article number does not count here, whereas
// legeMitGespeicherterWahlNeuAus acts on either.
bool TWaermeuebertragerBerechnung::prueftWahlBeimOeffnen() const {
    return inputPlatten->hatGewaehltePlatte();
}

QStringList TWaermeuebertragerBerechnung::legeMitGespeicherterWahlNeuAus() {
    // The choice is examined before the engine is prepared. A project that has none does not cause
    // a connection to the engine.
    if ((gespeicherteArtNr.isEmpty() && !inputPlatten->hatGewaehltePlatte()) || !bereiteVor())
        return {};
    berechneLoesung();
    // Told here, nothing of it is told again on the result page.
    QStringList zeilen = inputPlatten->nimmVerworfeneWahl();
    if (!ersatzFuer.isEmpty())
        zeilen << std::exchange(ersatzFuer, {}) + QStringLiteral(" → ") + std::exchange(ersatzDurch, {});
    return zeilen;
}

// Calculates the article's own plate count and form and, if the engine confirms the article,
// appends it to the manager's products. Returns its place there or -1.
int TWaermeuebertragerBerechnung::nimmProduktAusGesamtliste(const QString& artNr) {
    // Points into inputArtikelliste. That stays valid during the calculation below, which loads
    // the list only if it is empty, and a found article proves that it is not.
    const t_QuiranWtProdukt* produkt = nullptr;
    for (const t_QuiranWtProdukt& p : std::as_const(inputArtikelliste))
        if (p.ArtNr.compare(artNr, Qt::CaseInsensitive) == 0)
            produkt = &p;
    // Fewer plates fix none: the list calculates no such row.
    if (!produkt || produkt->Platten < 2)
        return -1;
    // The calculation of the row leaves the state of the manager's own calculation as it was.
    const bool gesendet = settingDataSucceeded;
    const QString grund = alertGrund;
    const QByteArray meldungen = motorMeldungen;
    const bool hinweis = showAlertMessage;
    // Local records take the row's results, so the products already found are not overwritten.
    t_WaermeuebertragerResult ergebnis;
    t_ArrWaermeuebertragerResultList einheiten;
    t_ArrWaermeuebertragerQuiranProdukt produkte;
    // This call comes from within the manager's own calculation. With alternative true it does not
    // reach waehleGespeichertesProdukt again.
    berechneLoesung(true, produkt->Platten, produkt->BauformID, ergebnis, einheiten, produkte);
    settingDataSucceeded = gesendet;
    alertGrund = grund;
    motorMeldungen = meldungen;
    showAlertMessage = hinweis;
    for (const t_WaermeuebertragerQuiranProdukt& p : std::as_const(produkte))
        if (p.produkt.ArtNr.compare(artNr, Qt::CaseInsensitive) == 0) {
            // The complete result is stored with the product, because the engine's units will not
            // be asked for it later. With three products present it is appended at index 3, which
            // is the value returned.
            outputQuiranProdukte.append({int(outputQuiranProdukte.size()), p.produkt, ergebnis, true});
            return int(outputQuiranProdukte.size()) - 1;
        }
    return -1;
}

// The manager's own reason comes first, then the engine's messages as readable texts. Messages
// that cannot be put into texts are replaced by a reason saying so; without either, the result is
// empty.
QString TWaermeuebertragerBerechnung::getAlertMessage() const {
    QStringList zeilen;
    if (!alertGrund.isEmpty())
        zeilen << alertGrund;
    if (!motorMeldungen.isEmpty()) {
        // The sides as the calculation was sent, whatever the input says since.
        const std::optional<QStringList> texte =
            halvixMeldungstexte(*this, motorMeldungen, kuehlungDerLetztenRechnung);
        if (texte)
            zeilen += *texte;
        else
            zeilen << inputSchnittstelle->antwortgrund("GetMessageList", motorMeldungen);
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

// ---- Unit results ---------------------------------------------------------------------------------

t_WaermeuebertragerResult TWaermeuebertragerBerechnung::ergebnisDerEinheit(int unitIndex) {
    // A unit read once is answered from the copy. An unknown unit is asked for only while the
    // engine still holds the manager's own calculation; otherwise the record stays empty instead
    // of showing figures of another calculation. Failed readings are not kept, so they are tried
    // again.
    const auto it = eigeneEinheiten.constFind(unitIndex);
    if (it != eigeneEinheiten.constEnd())
        return *it;
    t_WaermeuebertragerResult r;
    if (!motorHaeltEigeneEinheiten)
        return r;
    if (ladeErgebnisdaten(*inputSchnittstelle, r, unitIndex, istKuehlung()))
        eigeneEinheiten.insert(unitIndex, r);
    return r;
}

// Must run before other values are sent. Products that carry their own result need no reading; for
// the others the call is made for its side effect, the copy in eigeneEinheiten. Once the flag is
// false, further calls do nothing until the manager calculates again.
void TWaermeuebertragerBerechnung::sichereEigeneEinheiten() {
    if (!motorHaeltEigeneEinheiten)
        return;
    for (const t_WaermeuebertragerQuiranProdukt& p : std::as_const(outputQuiranProdukte))
        if (p.ergebnis.PheStdName.isEmpty())
            ergebnisDerEinheit(p.resultIndex);
    motorHaeltEigeneEinheiten = false;
}

// ---- Current and chosen product -------------------------------------------------------------------

void TWaermeuebertragerBerechnung::updateErgebnisQuiranList(const t_ArrWaermeuebertragerQuiranProdukt& list) {
    // An empty list does not erase anything: the present products and the result flag stay.
    if (list.isEmpty())
        return;
    outputQuiranProdukte = list;
    bErgebnisVorhanden = true;
}

// Tolerates any index: with three products, 7 gives the last one and -1 the first. Without
// products an empty record is returned, so its article number is empty.
t_WaermeuebertragerQuiranProdukt TWaermeuebertragerBerechnung::getErgebnisQuiranProdukt(int index) const {
    if (outputQuiranProdukte.isEmpty())
        return {};
    return outputQuiranProdukte.at(qBound(0, index, int(outputQuiranProdukte.size()) - 1));
}

void TWaermeuebertragerBerechnung::setIndexAktuell(int index) {
    setIndexAktuell(index, outputErgebnis, outputQuiranProdukte);
}

// Shows the product at index, bounded to the list, and brings its figures into outErgebnis. They
// come from the product itself if it carries them, else from the unit behind it.
void TWaermeuebertragerBerechnung::setIndexAktuell(int index, t_WaermeuebertragerResult& outErgebnis,
                                                   const t_ArrWaermeuebertragerQuiranProdukt& list) {
    index = list.isEmpty() ? 0 : qBound(0, index, int(list.size()) - 1);
    indexAktuell = index;
    // A filled PheStdName marks a product that brings its complete result with it, such as one
    // taken from the complete list.
    if (!list.isEmpty() && !list.at(index).ergebnis.PheStdName.isEmpty()) {
        outErgebnis = list.at(index).ergebnis;
        return;
    }
    const int unit = getRealIndex(list.isEmpty() ? -1 : index, list);
    // The manager's own products may belong to a calculation the engine no longer holds.
    if (&list == &outputQuiranProdukte)
        outErgebnis = ergebnisDerEinheit(unit);
    else
        ladeErgebnisdaten(*inputSchnittstelle, outErgebnis, unit, istKuehlung());
}

// Translates a place in the product list into the engine's unit index. The two differ as soon as a
// unit has several products or none. A negative place or an empty list gives -1, and a place
// beyond the end gives the last product's unit.
int TWaermeuebertragerBerechnung::getRealIndex(int comboIndex,
                                               const t_ArrWaermeuebertragerQuiranProdukt& list) {
    if (comboIndex < 0 || list.isEmpty())
        return -1;
    return list.at(qMin(comboIndex, int(list.size()) - 1)).resultIndex;
}

// With aendereIndexAktuell this is more than a query: the display returns to the chosen product
// and outputErgebnis is filled with its figures.
int TWaermeuebertragerBerechnung::getIndexGewaehlt(bool aendereIndexAktuell) {
    if (aendereIndexAktuell && indexGewaehlt != indexAktuell)
        setIndexAktuell(indexGewaehlt);
    return indexGewaehlt;
}

void TWaermeuebertragerBerechnung::setIndexGewaehlt(int index) {
    if (indexGewaehlt == indexAktuell)
        return;
    setIndexAktuell(index);
    indexGewaehlt = indexAktuell;
}

// The chosen index is taken from the shown one afterwards, because setIndexAktuell may have
// bounded it to the list.
void TWaermeuebertragerBerechnung::setIndexGewaehlt(int index, t_WaermeuebertragerResult& outErgebnis,
                                                    const t_ArrWaermeuebertragerQuiranProdukt& list) {
    setIndexAktuell(index, outErgebnis, list);
    indexGewaehlt = indexAktuell;
}

void TWaermeuebertragerBerechnung::refreshComplete(int index) {
    // Forgets the text last sent, so the next one goes to the engine even if it is the same.
    oldInputValues.clear();
    setIndexGewaehlt(index);
}

// ---- Engine connection ----------------------------------------------------------------------------

bool TWaermeuebertragerBerechnung::loadHalvixLibrary() {
    return inputSchnittstelle->loadHalvixLibrary();
}

bool TWaermeuebertragerBerechnung::unloadHalvixLibrary() {
    return inputSchnittstelle->unloadHalvixLibrary();
}

bool TWaermeuebertragerBerechnung::loadHalvixData() {
    return inputSchnittstelle->loadHalvixData(inputEingabe->medien());
}

bool TWaermeuebertragerBerechnung::ladeMedienklassen() {
    return inputSchnittstelle->ladeMedienklassen(inputEingabe->medien());
}

QString TWaermeuebertragerBerechnung::getFehlergrund() const {
    return inputSchnittstelle->getFehlergrund();
}

// Makes the engine ready for a calculation: first the connection, then the media, which are
// delivered through it. What is already there is not loaded again, so repeated calls cost little.
// The result false leaves the cause to getFehlergrund.
bool TWaermeuebertragerBerechnung::bereiteVor() {
    if (inputSchnittstelle->getStConnect().isEmpty() && !loadHalvixLibrary()) {
        writelnQuiran(QStringLiteral("The heat-exchanger engine cannot be reached: no connection."));
        return false;
    }
    if (inputEingabe->medien().getArrMedium().isEmpty()) {
        if (!ladeMedienklassen()) {
            writelnQuiran(QStringLiteral("The heat-exchanger engine delivered no media."));
            return false;
        }
    }
    return true;
}

// ---- Complete list --------------------------------------------------------------------------------

void TWaermeuebertragerBerechnung::openGesamtliste() {
    // A list still open is closed first, which settles its chosen product before the present
    // choice is noted below.
    closeGesamtliste();
    FGesamtlisteOldIndex = getIndexGewaehlt(true);
    // Kept as a copy, not just as an index, since the products may be replaced while the list is
    // open. createXML saves this product in the meantime, and closeGesamtliste returns to it.
    FGesamtlisteOldProduct = getErgebnisQuiranProdukt(FGesamtlisteOldIndex);
    const double preis =
        bErgebnisVorhanden ? getErgebnisQuiranProdukt(getIndexGewaehlt(false)).produkt.Preis : 0.0;
    if (inputArtikelliste.isEmpty())
        if (TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr)
            inputArtikelliste = db->loadWTArtikelliste();
    // The list is given this manager and calls back into it, so it must not outlive it. Without a
    // result it starts with no products and a price of 0.
    FGesamtliste = std::make_unique<TWtGesamtliste>(
        tools, this, inputArtikelliste,
        bErgebnisVorhanden ? outputQuiranProdukte : t_ArrWaermeuebertragerQuiranProdukt(), preis);
}

TWtGesamtliste* TWaermeuebertragerBerechnung::getGesamtliste() {
    if (!FGesamtliste)
        openGesamtliste();
    return FGesamtliste.get();
}

void TWaermeuebertragerBerechnung::closeGesamtliste() {
    // Without an open list there is no choice to settle, so openGesamtliste can call this at any
    // time.
    if (FGesamtliste) {
        // The product the user took over from the list, else the one chosen before it opened.
        QString artNr = FGesamtliste->UebernommenArtNr();
        if (artNr.isEmpty())
            artNr = FGesamtlisteOldProduct.produkt.ArtNr;
        // Searched by article number, because the products may have changed and the old index may
        // now mean another one. If the article is gone, the first product is chosen.
        FGesamtlisteOldIndex = 0;
        for (int i = 0; i < outputQuiranProdukte.size(); ++i)
            if (outputQuiranProdukte.at(i).produkt.ArtNr == artNr) {
                FGesamtlisteOldIndex = i;
                break;
            }
        setIndexGewaehlt(FGesamtlisteOldIndex, outputErgebnis, outputQuiranProdukte);
        // The rows of the list may have been the last thing sent to the engine; the remembered
        // text is therefore dropped.
        refreshComplete(FGesamtlisteOldIndex);
    }
    FGesamtliste.reset();
    FGesamtlisteOldIndex = -1;
}

// ---- Outputs --------------------------------------------------------------------------------------

t_Ausgabe_Waermeuebertrager TWaermeuebertragerBerechnung::berechneAusgabedaten(bool forPelm) {
    t_Ausgabe_Waermeuebertrager a;
    if (!bErgebnisVorhanden)
        return a;
    // Both follow the shown product: outputErgebnis holds the figures of indexAktuell, and the
    // article is read at the same index. Using the chosen index here could mix two products.
    const t_WaermeuebertragerResult& r = outputErgebnis;
    const t_QuiranWtProdukt p = getErgebnisQuiranProdukt(indexAktuell).produkt;
    // The offer record takes the heat outputs a thousand times larger than the documents do: 250
    // becomes 250000. pelmSatz divides one of its columns back.
    const double faktor = forPelm ? 1000.0 : 1.0;
    a.schaltung = QStringLiteral("%1 %2 * %3 %4")
                      .arg(getLocalizedString(1723, QStringLiteral("Parallel")))
                      .arg(r.FrameParCount)
                      .arg(getLocalizedString(1724, QStringLiteral("in Reihe")))
                      .arg(r.FrameSerCount);
    a.leistungSoll = r.HeatDutyReq * faktor;
    for (const bool forS3S4 : {false, true}) {
        const t_WaermeuebertragerResultSeite& e = ergebnisSeite(forS3S4);
        const t_AusgabeSeite& s = ausgabeSeite(forS3S4);
        const t_SubLocalizedMedium m = inputEingabe->medien().getAktuellesSubMedium(forS3S4);
        // Without the engine's lists the medium is named by its code.
        a.*s.medium = getLocalizedString(
            m.wert != 0 ? m.localized : mediumText(inputEingabe->getSxSx(forS3S4).subMediumWert, QString()));
        const int code = m.wert != 0 ? m.wert : inputEingabe->getSxSx(forS3S4).subMediumWert;
        // Water is recognised by its text, not by its code, so several codes with the same
        // designation all count as water.
        a.*s.wasser = mediumText(code, m.bezeichnung).translationID ==
                      mediumText(MEDIUM_WASSER, QString()).translationID;
        // The engine counts the glycols by mass, as its fluid table; every printout shows them by volume.
        a.*s.konzentrationMotor = r.*e.MediaConc;
        a.*s.konzentration =
            volumenanteilDerKonzentration(inputEingabe->getSxSx(forS3S4).subMediumWert, r.*e.MediaConc);
        // In the order of zahlen in ausgabeSeite. The required outlet temperature and pressure
        // drop come from the input, each placed before the engine's actual value.
        const double zahlen[] = {r.*e.Volumeflow,
                                 r.*e.TempIn,
                                 inputEingabe->getAustrittstemperatur(forS3S4),
                                 r.*e.TempOutCalc,
                                 inputEingabe->getDruckverlust(forS3S4),
                                 r.*e.Pd,
                                 r.*e.HeatcapacityMiddle,
                                 r.*e.DensityMiddle,
                                 r.*e.HeatconductivityMiddle,
                                 r.*e.ViscosityOutlet};
        for (std::size_t i = 0; i < s.zahlen.size(); ++i)
            a.*s.zahlen[i] = zahlen[i];
    }
    a.deltaTmLn = r.LmtdReq;
    a.kWert = r.KValueClean;
    a.plattenzahl = StrToIntTolerant(r.PlateAmount);
    // No plate count (a text that is no number) gives no area per plate.
    a.waermeflaecheSoll = a.plattenzahl > 0 ? r.HeatTransferAreaReq / a.plattenzahl : 0.0;
    a.waermeflaecheIst = r.HeatTransferArea;
    a.flaechenueberschuss = r.HeatTransferAreaSurplus;
    a.matPlatten = r.FrameMatName;
    // A text of the documents: its number follows the documents' language, not the desktop.
    a.matLot = QStringLiteral("%1%2 Cu").arg(
        zahlAnzeige(99.9, 1, dokumentLocale(tools ? tools->getSpracheinstellungen() : nullptr)),
        getLocalizedString(2846, QStringLiteral("%")));
    a.matAnschluesse = a.matPlatten;
    // Drawing and dimensions belong to the article; without an article number or a database they
    // keep their default values.
    if (TQuiranDatabaseAccess* db = tools && !p.ArtNr.isEmpty() ? tools->getDBAccess() : nullptr) {
        QString foto;
        db->datanormSkizze(p.ArtNr, a.skizzeName, foto, nullptr, nullptr);
        const t_QuiranArtikelDaten d = db->getArtikelDaten(p.ArtNr);
        a.skizzeDurchmesser = d.durchmesser;
        a.skizzeHoehe = d.hoehe;
        a.skizzeBreite = d.breite;
        a.skizzeLaenge = d.laenge;
        a.skizzeGewicht = d.gewicht;
        a.anschluesse = d.anschluesse;
    }
    a.bezeichnung = p.BezeichnungQuiran;
    a.artikelNr = p.ArtNr;
    a.leistungIst = r.HeatDutyReq * faktor;
    a.vFaktor = r.FoulingReal;
    a.schaltungParallel = r.FrameParCount;
    a.schaltungReihe = r.FrameSerCount;
    a.minBetriebstemp = r.PheTempMinCalc;
    a.maxBetriebstemp = r.PheTempMaxCalc;
    a.minBetriebsdruck = r.PhePressureMinCalc;
    a.maxBetriebsdruck = r.PhePressureMaxCalc;
    a.pruefdruck = r.PheCheckPressureCalc;
    return a;
}

// Builds one group with the shown product and its value rows; without a result or a database the
// list is empty.
t_ArrQuiranInputDatanormArtikel TWaermeuebertragerBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (!bErgebnisVorhanden || !db)
        return {};
    t_ArrQuiranInputDatanormArtikel liste{
        {.DatanormBereich = {}, .Bereich = ABSICHERUNG_SYSTEM_NETZ, .NrIfNeeded = 0}};
    const t_WaermeuebertragerResult& r = outputErgebnis;
    // The pressure drops and the surface margin stand in the value rows as the documents' mark writes them
    // beside their limits ("1,71 kPa statt höchstens 1,7 kPa"): a figure just beyond its limit gets the
    // decimals that show it, and a figure the mark rounds away from its limit is handed as it is rounded.
    const t_WaermeuebertragerErfuellung erfuellung = erfuellungDes(r, *inputEingabe);
    const t_Zahlform grenzwerte[] = {druckverlustForm(erfuellung.primaer),
                                     druckverlustForm(erfuellung.sekundaer),
                                     flaechenueberschussForm(erfuellung.flaechenueberschuss, 1)};
    // Two parallel lists, one entry each per value: seven plain values with 0, then the three
    // limit values with the decimals their form asks for. The order is that of the article's value
    // rows, so an insertion shifts all that follow.
    QStringList vorgaben;
    QList<quint8> stellen;
    for (const double wert :
         {r.HeatDutyReq, r.Pri_TempIn, inputEingabe->getAustrittstemperatur(false), r.Sek_TempIn,
          inputEingabe->getAustrittstemperatur(true), r.Pri_Volumeflow, r.Sek_Volumeflow}) {
        vorgaben << vorgabe(wert);
        stellen << 0;
    }
    for (const t_Zahlform& f : grenzwerte) {
        vorgaben << vorgabe(f.wert);
        stellen << f.stellen;
    }
    db->addDatanormartikel(liste, getErgebnisQuiranProdukt(indexAktuell).produkt.ArtNr, r.PheUnitCount,
                           vorgaben, ABSICHERUNG_SYSTEM_NETZ, 0, 10, nurQuiranArtikel, {}, stellen);
    return liste;
}

// The groups are dissolved into one flat list, in their order.
t_InnerArrQuiranInputDatanormArtikel TWaermeuebertragerBerechnung::wTArtikelliste() {
    t_InnerArrQuiranInputDatanormArtikel alle;
    for (const t_InnerArrQuiranInputDatanorm& gruppe : aktuelleArtikelliste(false))
        alle += gruppe.DatanormBereich;
    return alle;
}

bool TWaermeuebertragerBerechnung::saveInPelm(int angebotID, int positionsID,
                                              const QString& projektbezeichnung, bool nurQuiranArtikel,
                                              bool ueberschreiben) {
    Q_UNUSED(projektbezeichnung);
    Q_UNUSED(nurQuiranArtikel);
    // The record is built inside the function handed over, so the output values are computed only
    // when the saving asks for them. They must be the offer variant, hence true.
    return speichereAngebotssatz(tools, WAERMEUEBERTRAGER, angebotID, positionsID, ueberschreiben, [this] {
        return TQuiranPelm::spalten(pelmSatz(berechneAusgabedaten(true)));
    });
}

// Brings the output record into the same form that erfuellungDes gives for an engine result, so
// documents and article rows can be judged by the same rules. In each pair the actual pressure
// drop comes before the permitted one.
t_WaermeuebertragerErfuellung erfuellungDerAusgabe(const t_Ausgabe_Waermeuebertrager& a) {
    return {.flaechenueberschuss = a.flaechenueberschuss,
            .primaer = {a.priDruckverlustIst, a.priDruckverlustSoll},
            .sekundaer = {a.sekDruckverlustIst, a.sekDruckverlustSoll}};
}

// Expects a record made with forPelm true, as the heat outputs are converted on that assumption.
t_PelmWaermeuebertrager pelmSatz(const t_Ausgabe_Waermeuebertrager& a) {
    using P = t_PelmWaermeuebertrager;
    // Pairs of a column and its output field that are copied without conversion. Values that need
    // a conversion or depend on the side are set below.
    static constexpr auto felder = std::tuple{
        feld(&P::Typ, &A::bezeichnung),         feld(&P::ArtikelNr, &A::artikelNr),
        feld(&P::Delta_tm, &A::deltaTmLn),      feld(&P::Fist, &A::waermeflaecheIst),
        feld(&P::Fsoll, &A::waermeflaecheSoll), feld(&P::LeistungI, &A::leistungIst),
        feld(&P::LeistungS, &A::leistungSoll),  feld(&P::kWert, &A::kWert),
        feld(&P::VFaktor, &A::vFaktor),         feld(&P::Flaechenueberschuss, &A::flaechenueberschuss),
        feld(&P::Platten, &A::plattenzahl),     feld(&P::Betriebstemperatur, &A::maxBetriebstemp),
        feld(&P::Laenge, &A::skizzeLaenge),     feld(&P::Breite, &A::skizzeBreite),
        feld(&P::Hoehe, &A::skizzeHoehe),       feld(&P::Gewicht, &A::skizzeGewicht),
        feld(&P::Anschluesse, &A::anschluesse), feld(&P::Zeichnung, &A::skizzeName)};
    P w = angebotssatzAus(a, felder);
    // Undoes the factor of the offer variant for this column: 250000 in leistungSoll gives 250
    // here, while LeistungS keeps 250000.
    w.Leistung = a.leistungSoll / 1000.0;
    // Fills the columns of one side. The column list must have the order of zahlen in
    // ausgabeSeite, because the loop pairs the two by position.
    const auto seite = [&a, &w](bool forS3S4, QString P::*medium, quint8 P::*konzentration,
                                const std::array<double P::*, 10>& spalten) {
        const t_AusgabeSeite& s = ausgabeSeite(forS3S4);
        w.*medium = a.*s.medium;
        // The quotation system reads the engine's concentration in whole percent, whatever the
        // documents print.
        w.*konzentration = quint8(qBound(0, rundeZuInteger(a.*s.konzentrationMotor * 100.0), 255));
        for (std::size_t i = 0; i < spalten.size(); ++i)
            w.*spalten[i] = a.*s.zahlen[i];
    };
    seite(false, &P::MediumP, &P::KonzP,
          {&P::FlowP, &P::TeP, &P::TaSP, &P::TaIP, &P::DepSP, &P::DepIP, &P::CpP, &P::RhoP, &P::LamP,
           &P::EtaP});
    seite(true, &P::MediumS, &P::KonzS,
          {&P::FlowS, &P::TeS, &P::TaSs, &P::TaIS, &P::DepSS, &P::DepIS, &P::CpS, &P::RhoS, &P::LamS,
           &P::EtaS});
    w.SchaltungP = QString::number(a.schaltungParallel);
    w.SchaltungS = QString::number(a.schaltungReihe);
    // The offer database takes the minimum operating pressure as the operating pressure.
    w.Betriebsdruck = a.minBetriebsdruck / 10.0;
    // Both pressures are stored as a tenth of the engine's figure, so 16 becomes 1.6.
    w.Pruefdruck = a.pruefdruck / 10.0;
    return w;
}

// Without a heat exchanger manager there is nothing to prepare, and that counts as success. The
// reason is written only on failure, and grund may be null if the caller does not want it.
bool bereiteWaermeuebertragerVor(TQuiranTools* tools, QString* grund) {
    TWaermeuebertragerBerechnung* m = tools ? tools->getWaermeuebertrager() : nullptr;
    if (!m || m->bereiteVor())
        return true;
    if (grund)
        *grund = m->getFehlergrund();
    return false;
}
