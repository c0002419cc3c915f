#include "heating/HeizungsanlageMsrOptionen.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "heating/AusdehnungAuslegung.h"

namespace {

// Fixed articles of the options.
const QLatin1String ARTNR_BUSMODUL_LONWORKS_DIGITAL{"8860000"};
const QLatin1String ARTNR_BUSMODUL_LONWORKS{"8860100"};
const QLatin1String ARTNR_BUSMODUL_PROFIBUS_DP{"8860200"};
const QLatin1String ARTNR_BUSMODUL_ETHERNET{"8860300"};
const QLatin1String ARTNR_ELEKTRO_KAPAZITAETSERMITTLUNG{"9119193"};
const QLatin1String ARTNR_VERSCHNEIDE_EINRICHTUNG{"9119219"};
const QLatin1String ARTNR_MEMBRANBRUCHMELDER{"7857700"};
// Make-up sets of a station that fix its water meter.
const QLatin1String ARTNR_NAUVREL_MIT_WASSERZAEHLER{"6811105"};
const QLatin1String ARTNR_NAUVREL_OHNE_WASSERZAEHLER{"6811305"};
const QLatin1String ARTNR_NAUVREL_KONTAKTWASSERZAEHLER{"6811205"};

constexpr int POSITION_MODUL = 80;
constexpr int POSITION_ENTHAERTUNG = 54;
constexpr int POSITION_MEMBRANBRUCHMELDER = 85;

// The make-up unit type whose water meter the user chooses.
constexpr int NACHSPEISUNG_TYP_COMPACT = 2;

} // namespace

THeizungsanlageMsrOptionen::THeizungsanlageMsrOptionen(TQuiranTools* toolsObject,
                                                       TAusdehnungAuslegung* auslegung,
                                                       t_enumProgrammteil auslegenFuer) {
    addObj(toolsObject);
    // The list of articles with options is read when the options are first asked for: a sizing makes
    // option objects for every solution, most of which are never looked at.
    this->auslegenFuer = auslegenFuer;
    this->auslegung = auslegung;
}

THeizungsanlageMsrOptionen::THeizungsanlageMsrOptionen(TQuiranTools* toolsObject,
                                                       TAusdehnungAuslegung* auslegung, bool forDS,
                                                       bool elektroKapazitaetsermittlung,
                                                       t_enumProgrammteil auslegenFuer, bool /*ersterAufruf*/)
    : THeizungsanlageMsrOptionen(toolsObject, auslegung, auslegenFuer) {
    this->forDS = forDS;
    this->elektroKapazitaetsermittlung = elektroKapazitaetsermittlung;
    const t_Zubehoer z = zubehoerDerLoesung();
    startWithTuspelandor = z.Nachspeisung.Typ == NACHSPEISUNG_TYP_COMPACT;
    if (startWithTuspelandor || (!z.NachspeisungNauvrel.ArtikelNr.isEmpty() && elektroKapazitaetsermittlung))
        wasserzaehler = MSR_WASSERZAEHLER_OHNE;
    else
        wasserzaehler = MSR_WASSERZAEHLER_MIT;
    busmodul = MSR_BUSMODUL_KEINS;
    erweiterungsModul = false;
    membranbruchmelder = false;
    verschneideEinrichtung = false;
}

std::unique_ptr<THeizungsanlageMsrOptionen> THeizungsanlageMsrOptionen::CreateMitWerten(
    TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer, TAusdehnungAuslegung* auslegung,
    bool startWithTuspelandor, bool verschneideEinrichtung, bool elektroKapazitaetsermittlung,
    int wasserzaehler, int busmodul, bool membranbruchmelder, bool erweiterungsModul, bool forDS) {
    std::unique_ptr<THeizungsanlageMsrOptionen> res(
        new THeizungsanlageMsrOptionen(toolsObject, auslegung, auslegenFuer));
    res->startWithTuspelandor = startWithTuspelandor;
    res->verschneideEinrichtung = verschneideEinrichtung;
    res->elektroKapazitaetsermittlung = elektroKapazitaetsermittlung;
    res->wasserzaehler = wasserzaehler;
    res->busmodul = busmodul;
    res->membranbruchmelder = membranbruchmelder;
    res->erweiterungsModul = erweiterungsModul;
    res->forDS = forDS;
    return res;
}

std::unique_ptr<THeizungsanlageMsrOptionen>
THeizungsanlageMsrOptionen::Copy(const THeizungsanlageMsrOptionen* msrOptionen) {
    if (!msrOptionen)
        return nullptr;
    return CreateMitWerten(msrOptionen->tools, msrOptionen->auslegenFuer, msrOptionen->auslegung,
                           msrOptionen->startWithTuspelandor, msrOptionen->verschneideEinrichtung,
                           msrOptionen->elektroKapazitaetsermittlung, msrOptionen->wasserzaehler,
                           msrOptionen->busmodul, msrOptionen->membranbruchmelder,
                           msrOptionen->erweiterungsModul, msrOptionen->forDS);
}

THeizungsanlageMsrOptionen::~THeizungsanlageMsrOptionen() = default;

QString THeizungsanlageMsrOptionen::createXML() const {
    // The stored choices, not what the getters let through: a later solution may offer them again.
    QString inhalt;
    addXML(inhalt, XmlMsr::forDS, forDS);
    addXML(inhalt, XmlMsr::erweiterungsmodul, erweiterungsModul);
    addXML(inhalt, XmlMsr::membranbruchmelder, membranbruchmelder);
    addXML(inhalt, XmlMsr::busmodul, busmodul);
    addXML(inhalt, XmlMsr::wasserzaehler, wasserzaehler);
    addXML(inhalt, XmlMsr::elektroKapazitaetsermittlung, elektroKapazitaetsermittlung);
    addXML(inhalt, XmlMsr::verschneideEinrichtung, verschneideEinrichtung);
    addXML(inhalt, XmlMsr::startWithTuspelandor, startWithTuspelandor);
    return xmlTag(XmlMsr::msr, inhalt, false);
}

std::unique_ptr<THeizungsanlageMsrOptionen>
THeizungsanlageMsrOptionen::loadXML(TQuiranTools* toolsObject, const QString& xmlContent,
                                    bool /*starteAnwendung*/, TAusdehnungAuslegung* auslegung,
                                    t_enumProgrammteil einsatzbereich) {
    return loadXML(
        toolsObject,
        TQuiranXmlLeser(toolsObject, {9324, QStringLiteral("gespeicherte Auslegungen")}, xmlContent),
        auslegung, einsatzbereich);
}

std::unique_ptr<THeizungsanlageMsrOptionen>
THeizungsanlageMsrOptionen::loadXML(TQuiranTools* toolsObject, const TQuiranXmlLeser& xml,
                                    TAusdehnungAuslegung* auslegung, t_enumProgrammteil einsatzbereich) {
    namespace M = XmlMsr;
    const TQuiranXmlLeser x = xml.element(M::msr);
    const bool tuspelandor = x.wahr(M::startWithTuspelandor);
    const bool verschneide = x.wahr(M::verschneideEinrichtung);
    const bool elektro = x.wahr(M::elektroKapazitaetsermittlung);
    const int wasserzaehler = x.ganzzahl(M::wasserzaehler);
    const int busmodul = x.ganzzahl(M::busmodul);
    const bool membranbruch = x.wahr(M::membranbruchmelder);
    return CreateMitWerten(toolsObject, einsatzbereich, auslegung, tuspelandor, verschneide, elektro,
                           wasserzaehler, busmodul, membranbruch, x.wahr(M::erweiterungsmodul),
                           x.wahr(M::forDS));
}

// ---- Choices ----

t_DialogueForPermission THeizungsanlageMsrOptionen::setBusmodul(int code) {
    busmodul = code;
    return keinDialog;
}

int THeizungsanlageMsrOptionen::getBusmodul() {
    return busmoduleVerfuegbar() ? busmodul : MSR_BUSMODUL_KEINS;
}

t_DialogueForPermission THeizungsanlageMsrOptionen::setWasserzaehler(int code) {
    wasserzaehler = code;
    return keinDialog;
}

int THeizungsanlageMsrOptionen::getWasserzaehler(bool mitStart) {
    if (!istWasserzaehlerWaehlbar())
        return 0;
    if (wasserzaehler == MSR_WASSERZAEHLER_KONTAKT && !isKontaktwasserzaehlerEnabled())
        return MSR_WASSERZAEHLER_MIT;
    // A compact make-up unit comes without water meter anyway: the accessory query must not ask for
    // one.
    if (mitStart && wasserzaehler == MSR_WASSERZAEHLER_OHNE && startWithTuspelandor)
        return 0;
    return wasserzaehler;
}

t_DialogueForPermission THeizungsanlageMsrOptionen::setErweiterungsModul(bool value) {
    erweiterungsModul = value;
    return keinDialog;
}

bool THeizungsanlageMsrOptionen::getErweiterungsModul() {
    if (!istIoModulVerfuegbar())
        return false;
    return erweiterungsModul || ermittleEnabledValues().IoModulReadOnly;
}

t_DialogueForPermission THeizungsanlageMsrOptionen::setMembranbruchmelder(bool value) {
    membranbruchmelder = value;
    return keinDialog;
}

bool THeizungsanlageMsrOptionen::getMembranbruchmelder() {
    return membranbruchmelder && isMembranbruchmelderEnabled();
}

t_DialogueForPermission THeizungsanlageMsrOptionen::setElektroKapazitaetsermittlung(bool value) {
    elektroKapazitaetsermittlung = value;
    return keinDialog;
}

bool THeizungsanlageMsrOptionen::getElektroKapazitaetsermittlung() {
    return elektroKapazitaetsermittlung && isElektroKapazitaetsermittlungEnabled();
}

t_DialogueForPermission THeizungsanlageMsrOptionen::setVerschneideEinrichtung(bool value) {
    verschneideEinrichtung = value;
    return keinDialog;
}

bool THeizungsanlageMsrOptionen::getVerschneideEinrichtung() {
    return verschneideEinrichtung && isVerschneideEinrichtungEnabled();
}

// ---- Availability ----

bool THeizungsanlageMsrOptionen::isBusmodulEnabled(int /*code*/) {
    return busmoduleVerfuegbar();
}

bool THeizungsanlageMsrOptionen::isWasserzaehlerEnabled(int code) {
    return istWasserzaehlerWaehlbar() &&
           (code != MSR_WASSERZAEHLER_KONTAKT || isKontaktwasserzaehlerEnabled());
}

bool THeizungsanlageMsrOptionen::isKontaktwasserzaehlerEnabled() {
    return ermittleEnabledValues().Kontaktwasserzaehler;
}

bool THeizungsanlageMsrOptionen::isIoModulEnabled() {
    return istIoModulVerfuegbar() && !ermittleEnabledValues().IoModulReadOnly;
}

bool THeizungsanlageMsrOptionen::isMembranbruchmelderEnabled() {
    return !forDS && auslegung && auslegung->magMBMmoeglich();
}

bool THeizungsanlageMsrOptionen::isElektroKapazitaetsermittlungEnabled() {
    return !zubehoerDerLoesung().JorvAsen.isEmpty();
}

bool THeizungsanlageMsrOptionen::isVerschneideEinrichtungEnabled() {
    return auslegung && auslegung->getDHSoll() > 8.0;
}

QString THeizungsanlageMsrOptionen::getRs485Status() {
    if (busmoduleVerfuegbar()) {
        if (getBusmodul() != MSR_BUSMODUL_KEINS)
            return getLocalizedString(
                3413, QStringLiteral("Die RS-485 - Schnittstelle kann nicht verwendet werden, "
                                     "da die Schnittstelle bereits durch ein Busmodul belegt "
                                     "ist."));
        return getLocalizedString(3414,
                                  QStringLiteral("Die RS-485 - Schnittstelle kann frei verwendet werden."));
    }
    if (istMasterSlave())
        return getLocalizedString(3411,
                                  QStringLiteral("Die RS-485 - Schnittstelle kann nicht verwendet werden, "
                                                 "da die Schnittstelle bereits durch ein Master/Slave "
                                                 "belegt ist."));
    return getLocalizedString(
        3412, QStringLiteral("Die RS-485 - Schnittstelle steht für dieses Produkt nicht zur Verfügung."));
}

// ---- Operations on the sizing ----

void THeizungsanlageMsrOptionen::uebernimmWahl(const THeizungsanlageMsrOptionen& alt) {
    wasserzaehler = alt.wasserzaehler;
    busmodul = alt.busmodul;
    erweiterungsModul = alt.erweiterungsModul;
    membranbruchmelder = alt.membranbruchmelder;
    elektroKapazitaetsermittlung = alt.elektroKapazitaetsermittlung;
    verschneideEinrichtung = alt.verschneideEinrichtung;
}

QStringList THeizungsanlageMsrOptionen::nichtAngeboteneWahl() {
    QStringList namen;
    if (erweiterungsModul && !istIoModulVerfuegbar())
        namen << getLocalizedString(428, QStringLiteral("Erweiterungsmodul für Druckhaltesystem"));
    if (busmodul != MSR_BUSMODUL_KEINS && !busmoduleVerfuegbar())
        namen << getLocalizedString(55, QStringLiteral("Busmodul"));
    if (membranbruchmelder && !isMembranbruchmelderEnabled())
        namen << getLocalizedString(644, QStringLiteral("Membranbruchmelder"));
    if (wasserzaehler == MSR_WASSERZAEHLER_KONTAKT && istWasserzaehlerWaehlbar() &&
        !isKontaktwasserzaehlerEnabled())
        namen << getLocalizedString(659, QStringLiteral("mit Kontaktwasserzähler"));
    // A make-up without the choice of a water meter comes with its own.
    if (wasserzaehler == MSR_WASSERZAEHLER_OHNE && !istWasserzaehlerWaehlbar())
        namen << getLocalizedString(723, QStringLiteral("ohne Wasserzähler"));
    if (elektroKapazitaetsermittlung && !isElektroKapazitaetsermittlungEnabled())
        namen << getLocalizedString(566, QStringLiteral("elektronische Kapazitätsermittlung der Enthärtung"));
    if (verschneideEinrichtung && !isVerschneideEinrichtungEnabled())
        namen << getLocalizedString(991, QStringLiteral("Verschneideeinrichtung für die Enthärtung"));
    return namen;
}

void THeizungsanlageMsrOptionen::changeSettings() {
    const int code = getWasserzaehler(false);
    if (auslegung && isWasserzaehlerEnabled(code))
        auslegung->changeNachspeisung(code, forDS);
}

void THeizungsanlageMsrOptionen::openMsrOptions() {
    if (!forDS || !auslegung)
        return;
    const QString artikel = auslegung->dsErgebnisRecord().zubehoer.NachspeisungNauvrel.ArtikelNr;
    if (artikel.compare(ARTNR_NAUVREL_MIT_WASSERZAEHLER, Qt::CaseInsensitive) == 0)
        setWasserzaehler(MSR_WASSERZAEHLER_MIT);
    else if (artikel.compare(ARTNR_NAUVREL_OHNE_WASSERZAEHLER, Qt::CaseInsensitive) == 0)
        setWasserzaehler(MSR_WASSERZAEHLER_OHNE);
    else if (artikel.compare(ARTNR_NAUVREL_KONTAKTWASSERZAEHLER, Qt::CaseInsensitive) == 0)
        setWasserzaehler(MSR_WASSERZAEHLER_KONTAKT);
}

void THeizungsanlageMsrOptionen::refreshInput() {
    FEnabledValues = TRecMsrOptions();
    FEnabledValuesSetted = false;
}

void THeizungsanlageMsrOptionen::anhaengenArtikellisteMSROptionen(t_ArrQuiranInputDatanormArtikel& liste,
                                                                  bool nurQuiranArtikel,
                                                                  t_enumDatanormBereich bereich,
                                                                  int nrIfNeeded) {
    TQuiranDatabaseAccess* db = tools ? tools->getDBAccess() : nullptr;
    if (!db)
        return;
    const auto anhaengen = [&](const QString& artikel, int menge, int position) {
        db->addDatanormartikel(liste, artikel, menge, QStringList(), bereich, nrIfNeeded, position,
                               nurQuiranArtikel, TReplaceArray());
    };
    const int k = istMasterSlave() ? 2 : 1;
    if (getErweiterungsModul())
        anhaengen(ermittleEnabledValues().IoModul, 1, POSITION_MODUL);
    switch (getBusmodul()) {
    case MSR_BUSMODUL_LONWORKS_DIGITAL:
        anhaengen(ARTNR_BUSMODUL_LONWORKS_DIGITAL, k, POSITION_MODUL);
        break;
    case MSR_BUSMODUL_LONWORKS:
        anhaengen(ARTNR_BUSMODUL_LONWORKS, k, POSITION_MODUL);
        break;
    case MSR_BUSMODUL_PROFIBUS_DP:
        anhaengen(ARTNR_BUSMODUL_PROFIBUS_DP, k, POSITION_MODUL);
        break;
    case MSR_BUSMODUL_ETHERNET:
        anhaengen(ARTNR_BUSMODUL_ETHERNET, k, POSITION_MODUL);
        break;
    default:
        break;
    }
    if (getElektroKapazitaetsermittlung())
        anhaengen(ARTNR_ELEKTRO_KAPAZITAETSERMITTLUNG, k, POSITION_ENTHAERTUNG);
    if (getVerschneideEinrichtung())
        anhaengen(ARTNR_VERSCHNEIDE_EINRICHTUNG, k, POSITION_ENTHAERTUNG);
    if (!forDS && getMembranbruchmelder() && auslegung)
        anhaengen(ARTNR_MEMBRANBRUCHMELDER, auslegung->magErgebnisRecord().Anzahl,
                  POSITION_MEMBRANBRUCHMELDER);
}

// ---- Private ----

TRecMsrOptions THeizungsanlageMsrOptionen::ermittleEnabledValues() {
    if (FEnabledValuesSetted || !tools)
        return FEnabledValues;
    TQuiranDatabaseAccess* db = tools->getDBAccess();
    if (!db)
        return FEnabledValues;
    FEnabledValuesSetted = true;
    const bool masterSlave = istMasterSlave();

    QStringList kandidaten;
    const auto kandidat = [&kandidaten](const QString& artikel) {
        if (!artikel.isEmpty())
            kandidaten.append(artikel);
    };
    if (auslegung) {
        if (forDS) {
            const t_DS st = auslegung->dsErgebnisRecord();
            kandidat(st.zubehoer.Nachspeisung.ArtikelNr);
            kandidat(st.zubehoer.NachspeisungNauvrel.ArtikelNr);
            if (!st.zubehoer.Undrolis.isEmpty())
                kandidat(st.zubehoer.Undrolis.first().Artikel_Nr);
            kandidat(st.Artikel_NR);
        } else {
            const t_Zubehoer z = auslegung->getMagZubehoer();
            kandidat(z.Nachspeisung.ArtikelNr);
            kandidat(z.NachspeisungNauvrel.ArtikelNr);
            if (!z.Undrolis.isEmpty())
                kandidat(z.Undrolis.first().Artikel_Nr);
        }
    }

    if (!FMsrReferenceList)
        FMsrReferenceList = std::make_unique<QStringList>(db->msrListRelevantArtNr());
    QString referenz;
    if (FMsrReferenceList) {
        for (const QString& k : std::as_const(kandidaten)) {
            if (FMsrReferenceList->contains(k, Qt::CaseInsensitive)) {
                referenz = k;
                break;
            }
        }
    }
    FEnabledValues = db->msrGetEnabledOptions(referenz, masterSlave);
    return FEnabledValues;
}

bool THeizungsanlageMsrOptionen::busmoduleVerfuegbar() {
    const TRecMsrOptions o = ermittleEnabledValues();
    return o.BusmodulLongworksDigital || o.BusmodulLongworks || o.BusmodulProfibusDp || o.BusmodulEthernet;
}

bool THeizungsanlageMsrOptionen::istIoModulVerfuegbar() {
    const TRecMsrOptions o = ermittleEnabledValues();
    return o.Rs485 && !o.IoModul.isEmpty();
}

bool THeizungsanlageMsrOptionen::istWasserzaehlerWaehlbar() const {
    const t_Zubehoer z = zubehoerDerLoesung();
    return z.Nachspeisung.Typ == NACHSPEISUNG_TYP_COMPACT || !z.NachspeisungNauvrel.ArtikelNr.isEmpty();
}

bool THeizungsanlageMsrOptionen::istMasterSlave() const {
    return forDS && auslegung && auslegung->getMehrpumpen() == ZWEI_VERBUNDENE_STATIONEN;
}

t_Zubehoer THeizungsanlageMsrOptionen::zubehoerDerLoesung() const {
    if (!auslegung)
        return t_Zubehoer();
    return forDS ? auslegung->dsErgebnisRecord().zubehoer : auslegung->getMagZubehoer();
}
