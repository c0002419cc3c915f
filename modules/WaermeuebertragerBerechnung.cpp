#include "modules/WaermeuebertragerBerechnung.h"

#include "database/quiranDatabase.h"
#include "database/quiranPelm.h"
#include "foundation/QuiranLadeverluste.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "heating/Angebotssatz.h"
#include "modules/WaermeuebertragerGesamtliste.h"

namespace {

namespace X = XmlWaermeuebertrager;

QByteArray ohneEndLeerzeichen(QByteArray text) {
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\0'))
        text.chop(1);
    return text;
}

// The article presets keep the user's decimal separator.
QString vorgabe(double x) {
    return zahlGerundet(x, 9);
}

} // namespace

TWaermeuebertragerBerechnung::TWaermeuebertragerBerechnung(TQuiranTools* toolsObject, bool starteAnwendung,
                                                           const QString& xmlString) {
    addObj(toolsObject);
    inputSchnittstelle = TWaermeuebertragerSchnittstelle::loadXML(toolsObject, xmlString, starteAnwendung);
    inputEingabe =
        TWaermeuebertragerEingabe_halvix::loadXML(toolsObject, xmlString, starteAnwendung, WAERMEUEBERTRAGER);
    inputPlatten = TWaermeuebertragerPlatten::loadXML(toolsObject, inputSchnittstelle.get(), xmlString,
                                                      starteAnwendung, WAERMEUEBERTRAGER);
    gespeicherteArtNr =
        TQuiranXmlLeser(toolsObject, bereichDesElements(WAERMEUEBERTRAGER, QString(X::gewaehltArtNr)),
                        xmlString)
            .text(X::gewaehltArtNr)
            .trimmed();
    // A template stores no flows: they follow from the value the calculation goes by.
    if (starteAnwendung)
        inputEingabe->berechneFolgewerte(inputEingabe->getBerechnungsart());
}

TWaermeuebertragerBerechnung::~TWaermeuebertragerBerechnung() {
    FGesamtliste.reset();
    inputPlatten.reset();
    inputEingabe.reset();
    if (inputSchnittstelle && !inputSchnittstelle->getStConnect().isEmpty())
        inputSchnittstelle->unloadHalvixLibrary();
    inputSchnittstelle.reset();
}

void TWaermeuebertragerBerechnung::pruefeGeladeneWerte() {
    inputEingabe->pruefeGeladeneWerte(bereichDesElements(WAERMEUEBERTRAGER, QString(X::eingabe)));
}

QString TWaermeuebertragerBerechnung::createXML() {
    QString xml = inputEingabe->createXML();
    xml += inputPlatten->createXML();
    xml += inputSchnittstelle->createXml();
    // The chosen product as the user left it; while the complete list is open, the one chosen before.
    QString artNr = gespeicherteArtNr;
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

void TWaermeuebertragerBerechnung::berechneLoesung(bool alternative, int plattengroesse, int bauformID,
                                                   t_WaermeuebertragerResult& outErgebnis,
                                                   t_ArrWaermeuebertragerResultList& outErgebnisList,
                                                   t_ArrWaermeuebertragerQuiranProdukt& outQuiranProdukte) {
    if (!alternative) {
        const QString xml = inputEingabe->createXML();
        if (!oldInputXml.isEmpty() && xml.compare(oldInputXml, Qt::CaseInsensitive) == 0)
            return;
        oldInputXml = xml;
    }
    // The engine forgets the units of the manager's own products as soon as it is sent other values:
    // what the manager may still show of them is read now.
    if (alternative)
        sichereEigeneEinheiten();
    bool textIstNeu = false;
    settingDataSucceeded = setzeEingabewerte(plattengroesse, bauformID, textIstNeu);
    if (!textIstNeu) {
        outErgebnis = lastCalcErgebnis;
        outErgebnisList = lastCalcErgebnisList;
        outQuiranProdukte = lastCalcQuiranProdukte;
        // The shown product keeps its own result, not that of the first product.
        if (!alternative)
            setIndexAktuell(indexAktuell, outErgebnis, outQuiranProdukte);
        return;
    }
    indexGewaehlt = 0;
    indexAktuell = 0;

    // A calculation of the complete list leaves the manager's own result as it is.
    const bool eigenesErgebnis = bErgebnisVorhanden;
    int r = 0;
    alertMessage.clear();
    showAlertMessage = false;
    // Values the engine did not take would give the result of other inputs.
    if (settingDataSucceeded) {
        r = inputSchnittstelle->calculatePheUnit();
        const t_HalvixAntwort meldungen = inputSchnittstelle->getMessageList();
        if (meldungen.aufgeloest) {
            const QString text = fromAnsi(ohneEndLeerzeichen(meldungen.text));
            if (!text.isEmpty())
                writelnQuiran(text);
            alertMessage = text;
            showAlertMessage = r <= 0;
        }
    }
    // A calculation that fails says why, also where the engine gives no message of its own.
    if (r <= 0 && alertMessage.isEmpty()) {
        if (!settingDataSucceeded)
            alertMessage = inputSchnittstelle->getStConnect().isEmpty() &&
                                   !inputSchnittstelle->getFehlergrund().isEmpty()
                               ? inputSchnittstelle->getFehlergrund()
                               : inputSchnittstelle->aufrufgrund("SetValuesToPheUnitMemberRef");
        else
            alertMessage = inputSchnittstelle->aufrufgrund("CalculatePheUnit");
        writelnQuiran(alertMessage);
        showAlertMessage = true;
    }
    bErgebnisVorhanden = r > 0;
    if (!alternative) {
        motorHaeltEigeneEinheiten = bErgebnisVorhanden;
        eigeneEinheiten.clear();
    }
    if (bErgebnisVorhanden) {
        if (inputArtikelliste.isEmpty())
            if (TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr)
                inputArtikelliste = db->loadWTArtikelliste();
        ladeErgebnisdaten(*inputSchnittstelle, outErgebnis, -1, istKuehlung());
        ladeErgebnisliste(outErgebnisList, outQuiranProdukte);
        setIndexGewaehlt(0);
        setIndexAktuell(0);
        if (!alternative && bErgebnisVorhanden)
            waehleGespeichertesProdukt();
    } else {
        outErgebnis = t_WaermeuebertragerResult();
        outErgebnisList.clear();
        outQuiranProdukte.clear();
    }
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

bool TWaermeuebertragerBerechnung::setzeEingabewerte(int plattengroesse, int bauformID, bool& textIstNeu) {
    const QByteArray text = halvixEingabetext(*inputEingabe, plattengroesse, bauformID);
    if (!oldInputValues.isEmpty() && qstricmp(oldInputValues.constData(), text.constData()) == 0) {
        textIstNeu = false;
        return settingDataSucceeded;
    }
    inputPlatten->loadHalvixValues(true);
    oldInputValues = text;
    textIstNeu = true;
    const t_HalvixAntwort a = inputSchnittstelle->setValuesToPheUnitMemberRef(text);
    if (a.erfolg)
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef succeeded. String:\r\n") + fromAnsi(text));
    else
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef failed."));
    return a.erfolg;
}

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
    if (a.erfolg) {
        const QStringList namen = fromAnsi(text).split(QStringLiteral("||"));
        for (int i = 0; i < namen.size(); ++i) {
            list.append({namen.at(i)});
            products += ordneProdukteZu(namen.at(i), i, inputArtikelliste);
        }
    }
    bErgebnisVorhanden = !products.isEmpty();
}

void TWaermeuebertragerBerechnung::waehleGespeichertesProdukt() {
    if (gespeicherteArtNr.isEmpty())
        return;
    for (int i = 0; i < outputQuiranProdukte.size(); ++i)
        if (outputQuiranProdukte.at(i).produkt.ArtNr.compare(gespeicherteArtNr, Qt::CaseInsensitive) == 0) {
            setIndexGewaehlt(i, outputErgebnis, outputQuiranProdukte);
            break;
        }
    gespeicherteArtNr.clear();
}

// ---- Unit results ---------------------------------------------------------------------------------

t_WaermeuebertragerResult TWaermeuebertragerBerechnung::ergebnisDerEinheit(int unitIndex) {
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
    if (list.isEmpty())
        return;
    outputQuiranProdukte = list;
    bErgebnisVorhanden = true;
}

t_WaermeuebertragerQuiranProdukt TWaermeuebertragerBerechnung::getErgebnisQuiranProdukt(int index) const {
    if (outputQuiranProdukte.isEmpty())
        return {};
    return outputQuiranProdukte.at(qBound(0, index, int(outputQuiranProdukte.size()) - 1));
}

void TWaermeuebertragerBerechnung::setIndexAktuell(int index) {
    setIndexAktuell(index, outputErgebnis, outputQuiranProdukte);
}

void TWaermeuebertragerBerechnung::setIndexAktuell(int index, t_WaermeuebertragerResult& outErgebnis,
                                                   const t_ArrWaermeuebertragerQuiranProdukt& list) {
    index = list.isEmpty() ? 0 : qBound(0, index, int(list.size()) - 1);
    indexAktuell = index;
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

int TWaermeuebertragerBerechnung::getRealIndex(int comboIndex,
                                               const t_ArrWaermeuebertragerQuiranProdukt& list) {
    if (comboIndex < 0 || list.isEmpty())
        return -1;
    return list.at(qMin(comboIndex, int(list.size()) - 1)).resultIndex;
}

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

void TWaermeuebertragerBerechnung::setIndexGewaehlt(int index, t_WaermeuebertragerResult& outErgebnis,
                                                    const t_ArrWaermeuebertragerQuiranProdukt& list) {
    setIndexAktuell(index, outErgebnis, list);
    indexGewaehlt = indexAktuell;
}

void TWaermeuebertragerBerechnung::refreshComplete(int index) {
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
    closeGesamtliste();
    FGesamtlisteOldIndex = getIndexGewaehlt(true);
    FGesamtlisteOldProduct = getErgebnisQuiranProdukt(FGesamtlisteOldIndex);
    const double preis =
        bErgebnisVorhanden ? getErgebnisQuiranProdukt(getIndexGewaehlt(false)).produkt.Preis : 0.0;
    if (inputArtikelliste.isEmpty())
        if (TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr)
            inputArtikelliste = db->loadWTArtikelliste();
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
    if (FGesamtliste) {
        FGesamtlisteOldIndex = 0;
        for (int i = 0; i < outputQuiranProdukte.size(); ++i)
            if (outputQuiranProdukte.at(i).produkt.ArtNr == FGesamtlisteOldProduct.produkt.ArtNr) {
                FGesamtlisteOldIndex = i;
                break;
            }
        setIndexGewaehlt(FGesamtlisteOldIndex, outputErgebnis, outputQuiranProdukte);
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
    const t_WaermeuebertragerResult& r = outputErgebnis;
    const t_QuiranWtProdukt p = getErgebnisQuiranProdukt(indexAktuell).produkt;
    const double faktor = forPelm ? 1000.0 : 1.0;
    const auto medium = [this](bool forS3S4) {
        const t_SubLocalizedMedium m = inputEingabe->medien().getAktuellesSubMedium(forS3S4);
        // Without the engine's lists the medium is named by its code.
        const t_LocalizedString text =
            m.wert != 0 ? m.localized : mediumText(inputEingabe->getSxSx(forS3S4).subMediumWert, QString());
        return getLocalizedString(text);
    };
    a.schaltung = QStringLiteral("%1 %2 * %3 %4")
                      .arg(getLocalizedString(1723, QStringLiteral("Parallel")))
                      .arg(r.FrameParCount)
                      .arg(getLocalizedString(1724, QStringLiteral("in Reihe")))
                      .arg(r.FrameSerCount);
    a.leistungSoll = r.HeatDutyReq * faktor;
    a.priMedium = medium(false);
    a.priKonzentration = r.Pri_MediaConc;
    a.priVolumenstrom = r.Pri_Volumeflow;
    a.priEintritt = r.Pri_TempIn;
    a.priAustritt = inputEingabe->getAustrittstemperatur(false);
    a.priAustrittIst = r.Pri_TempOutCalc;
    a.priDruckverlustSoll = inputEingabe->getDruckverlust(false);
    a.priDruckverlustIst = r.Pri_Pd;
    a.priSpezWaermekap = r.Pri_HeatcapacityMiddle;
    a.priDichte = r.Pri_DensityMiddle;
    a.priWaermeleit = r.Pri_HeatconductivityMiddle;
    a.priViskositaet = r.Pri_ViscosityOutlet;
    a.sekMedium = medium(true);
    a.sekKonzentration = r.Sek_MediaConc;
    a.sekVolumenstrom = r.Sek_Volumeflow;
    a.sekEintritt = r.Sek_TempIn;
    a.sekAustritt = inputEingabe->getAustrittstemperatur(true);
    a.sekAustrittIst = r.Sek_TempOutCalc;
    a.sekDruckverlustSoll = inputEingabe->getDruckverlust(true);
    a.sekDruckverlustIst = r.Sek_Pd;
    a.sekSpezWaermekap = r.Sek_HeatcapacityMiddle;
    a.sekDichte = r.Sek_DensityMiddle;
    a.sekWaermeleit = r.Sek_HeatconductivityMiddle;
    a.sekViskositaet = r.Sek_ViscosityOutlet;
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

t_ArrQuiranInputDatanormArtikel TWaermeuebertragerBerechnung::aktuelleArtikelliste(bool nurQuiranArtikel) {
    t_ArrQuiranInputDatanormArtikel liste;
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (!bErgebnisVorhanden || !db)
        return liste;
    t_InnerArrQuiranInputDatanorm gruppe;
    gruppe.Bereich = ABSICHERUNG_SYSTEM_NETZ;
    gruppe.NrIfNeeded = 0;
    liste.append(gruppe);
    const t_WaermeuebertragerResult& r = outputErgebnis;
    const QStringList vorgaben{vorgabe(r.HeatDutyReq),
                               vorgabe(r.Pri_TempIn),
                               vorgabe(inputEingabe->getAustrittstemperatur(false)),
                               vorgabe(r.Sek_TempIn),
                               vorgabe(inputEingabe->getAustrittstemperatur(true)),
                               vorgabe(r.Pri_Volumeflow),
                               vorgabe(r.Sek_Volumeflow),
                               vorgabe(r.Pri_Pd),
                               vorgabe(r.Sek_Pd),
                               vorgabe(r.HeatTransferAreaSurplus)};
    db->addDatanormartikel(liste, getErgebnisQuiranProdukt(indexAktuell).produkt.ArtNr, r.PheUnitCount,
                           vorgaben, ABSICHERUNG_SYSTEM_NETZ, 0, 10, nurQuiranArtikel, {});
    return liste;
}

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
    return speichereAngebotssatz(tools, WAERMEUEBERTRAGER, angebotID, positionsID, ueberschreiben, [this] {
        return TQuiranPelm::spalten(pelmSatz(berechneAusgabedaten(true)));
    });
}

t_PelmWaermeuebertrager pelmSatz(const t_Ausgabe_Waermeuebertrager& a) {
    const auto prozent = [](double anteil) { return quint8(qBound(0, rundeZuInteger(anteil * 100.0), 255)); };
    t_PelmWaermeuebertrager w;
    w.Typ = a.bezeichnung;
    w.ArtikelNr = a.artikelNr;
    w.Leistung = a.leistungSoll / 1000.0;
    w.MediumP = a.priMedium;
    w.KonzP = prozent(a.priKonzentration);
    w.FlowP = a.priVolumenstrom;
    w.TeP = a.priEintritt;
    w.TaSP = a.priAustritt;
    w.TaIP = a.priAustrittIst;
    w.DepSP = a.priDruckverlustSoll;
    w.DepIP = a.priDruckverlustIst;
    w.CpP = a.priSpezWaermekap;
    w.RhoP = a.priDichte;
    w.LamP = a.priWaermeleit;
    w.EtaP = a.priViskositaet;
    w.MediumS = a.sekMedium;
    w.KonzS = prozent(a.sekKonzentration);
    w.FlowS = a.sekVolumenstrom;
    w.TeS = a.sekEintritt;
    w.TaSs = a.sekAustritt;
    w.TaIS = a.sekAustrittIst;
    w.DepSS = a.sekDruckverlustSoll;
    w.DepIS = a.sekDruckverlustIst;
    w.CpS = a.sekSpezWaermekap;
    w.RhoS = a.sekDichte;
    w.LamS = a.sekWaermeleit;
    w.EtaS = a.sekViskositaet;
    w.Delta_tm = a.deltaTmLn;
    w.Fist = a.waermeflaecheIst;
    w.Fsoll = a.waermeflaecheSoll;
    w.LeistungI = a.leistungIst;
    w.LeistungS = a.leistungSoll;
    w.kWert = a.kWert;
    w.VFaktor = a.vFaktor;
    w.Flaechenueberschuss = a.flaechenueberschuss;
    w.SchaltungP = QString::number(a.schaltungParallel);
    w.SchaltungS = QString::number(a.schaltungReihe);
    w.Platten = a.plattenzahl;
    // The offer database takes the minimum operating pressure as the operating pressure.
    w.Betriebsdruck = a.minBetriebsdruck / 10.0;
    w.Pruefdruck = a.pruefdruck / 10.0;
    w.Betriebstemperatur = a.maxBetriebstemp;
    w.Laenge = a.skizzeLaenge;
    w.Breite = a.skizzeBreite;
    w.Hoehe = a.skizzeHoehe;
    w.Gewicht = a.skizzeGewicht;
    w.Anschluesse = a.anschluesse;
    w.Zeichnung = a.skizzeName;
    return w;
}

bool bereiteWaermeuebertragerVor(TQuiranTools* tools, QString* grund) {
    TWaermeuebertragerBerechnung* m = tools ? tools->getWaermeuebertrager() : nullptr;
    if (!m || m->bereiteVor())
        return true;
    if (grund)
        *grund = m->getFehlergrund();
    return false;
}
