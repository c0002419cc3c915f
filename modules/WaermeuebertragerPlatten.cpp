#include "modules/WaermeuebertragerPlatten.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerMedien.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <algorithm>

namespace {

namespace X = XmlWaermeuebertrager;

// The engine's property id of the plate list.
constexpr int EIGENSCHAFT_PLATE = 11;

// The engine member that is always sent with 0.
constexpr int MEMBER_IMMER_NULL = 1706;

} // namespace

TWaermeuebertragerPlatten::TWaermeuebertragerPlatten(TQuiranTools* toolsObject,
                                                     TWaermeuebertragerSchnittstelle* schnittstelle)
    : inputSchnittstelle(schnittstelle) {
    addObj(toolsObject);
}

TWaermeuebertragerPlatten::~TWaermeuebertragerPlatten() = default;

std::unique_ptr<TWaermeuebertragerPlatten>
TWaermeuebertragerPlatten::loadXML(TQuiranTools* toolsObject, TWaermeuebertragerSchnittstelle* schnittstelle,
                                   const QString& xmlContent, bool /*starteAnwendung*/,
                                   t_enumProgrammteil /*einsatzbereich*/) {
    auto p = std::make_unique<TWaermeuebertragerPlatten>(toolsObject, schnittstelle);
    const TQuiranXmlLeser c =
        TQuiranXmlLeser::teilbereich(toolsObject, WAERMEUEBERTRAGER, xmlContent, X::platten);
    for (const auto& [tag, auswahl] : gespeicherteAuswahl())
        (*p).*auswahl = c.ganzzahl(tag);
    return p;
}

QString TWaermeuebertragerPlatten::createXML() const {
    QString xml;
    for (const auto& [tag, auswahl] : gespeicherteAuswahl())
        TVizuruz::addXML(xml, tag, this->*auswahl);
    return TVizuruz::xmlTag(X::platten, xml, false);
}

const QList<std::pair<QLatin1String, int TWaermeuebertragerPlatten::*>>&
TWaermeuebertragerPlatten::gespeicherteAuswahl() {
    using P = TWaermeuebertragerPlatten;
    static const QList<std::pair<QLatin1String, int P::*>> liste{
        {X::plateFamilyID, &P::selPlateFamily},
        {X::plateMaterialID, &P::selPlateMaterial},
        {X::plateThicknessID, &P::selPlateThickness},
        {X::plateChevronTypeID, &P::selPlateChevronType},
        {X::plateGroupID, &P::selPlateGroup},
        {X::plate1ID, &P::selPlate1},
        {X::plate2ID, &P::selPlate2},
        {X::gasketMaterialID, &P::selGasketMaterial},
        {X::gasketTypeID, &P::selGasketType},
        {X::gasketFixingID, &P::selGasketFixing},
    };
    return liste;
}

void TWaermeuebertragerPlatten::loadHalvixValues(bool runFirst) {
    sendeAuswahl();
    ladeListen(runFirst);
}

QByteArray TWaermeuebertragerPlatten::auswahlText() const {
    const std::pair<int, int> paare[] = {
        {1712, selPlateFamily},      {1705, selPlateGroup},    {1707, selPlate1},
        {1708, selPlate2},           {1709, selPlateMaterial}, {1710, selGasketMaterial},
        {1711, selPlateThickness},   {1713, selGasketType},    {1714, selGasketFixing},
        {1715, selPlateChevronType}, {MEMBER_IMMER_NULL, 0},
    };
    QList<QByteArray> teile;
    for (const auto& [member, id] : paare)
        teile << QByteArray::number(member) + ';' + QByteArray::number(id);
    return teile.join("||");
}

bool TWaermeuebertragerPlatten::sendeAuswahl() {
    if (!inputSchnittstelle)
        return false;
    const QByteArray text = auswahlText();
    const t_HalvixAntwort a = inputSchnittstelle->setValuesToPheUnitMemberRef(text);
    if (!a.aufgeloest)
        return false;
    if (a.erfolg)
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef succeeded. String:\r\n") +
                      QString::fromLatin1(text));
    else
        writelnQuiran(QStringLiteral("SetDataToPheUnitMemberRef failed."));
    return a.erfolg;
}

bool TWaermeuebertragerPlatten::ladeListe(int eigenschaft, t_ArrWaermeuebertragerPlateType& liste) {
    liste.clear();
    const t_HalvixAntwort a =
        inputSchnittstelle ? inputSchnittstelle->getAppPropertyTypeItemList(eigenschaft) : t_HalvixAntwort{};
    if (!a.erfolg)
        return false;
    liste.append({0, QStringLiteral("<not setted>")});
    const QByteArray text = a.text.trimmed();
    if (text.isEmpty())
        return true;
    for (const t_HalvixListenEintrag& e : zerlegeHalvixListe(text))
        liste.append({e.id, e.name});
    return true;
}

bool TWaermeuebertragerPlatten::ladeListen(bool runFirst) {
    // The engine's property id of each of the other option lists.
    const std::pair<int, t_ArrWaermeuebertragerPlateType*> listen[] = {
        {6, &plateFamily}, {1, &plateMaterial},  {4, &plateThickness}, {16, &plateChevronType},
        {7, &plateGroup},  {2, &gasketMaterial}, {12, &gasketType},    {14, &gasketFixing},
    };
    bool ok = true;
    if (runFirst)
        for (const auto& [eigenschaft, liste] : listen)
            ok &= ladeListe(eigenschaft, *liste);
    ok &= ladeListe(EIGENSCHAFT_PLATE, plate);
    const auto angeboten = [this](int id) {
        return std::any_of(plate.cbegin(), plate.cend(),
                           [id](const t_WaermeuebertragerPlateType& p) { return p.id == id; });
    };
    // A plate the engine no longer offers cannot be sent: the engine then chooses the plate itself, and
    // the user is told which of the chosen ones went. Without the list nothing is known to be gone.
    if (!plate.isEmpty())
        for (const auto& [nr, auswahl] : {std::pair{1, &selPlate1}, std::pair{2, &selPlate2}})
            if (*auswahl != 0 && !angeboten(*auswahl)) {
                verworfen << getLocalizedString(11313, QStringLiteral("Platte <N> Nr. <X>"))
                                     .replace(QLatin1String("<N>"), QString::number(nr))
                                     .replace(QLatin1String("<X>"), QString::number(*auswahl)) +
                                 QStringLiteral(" → ") +
                                 getLocalizedString(11314, QStringLiteral("keine Vorgabe, die Berechnung "
                                                                          "wählt die Platte"));
                *auswahl = 0;
            }
    return ok;
}

int TWaermeuebertragerPlatten::position(const t_ArrWaermeuebertragerPlateType& liste, int id) {
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).id == id)
            return int(i);
    return 0;
}

int TWaermeuebertragerPlatten::idAn(const t_ArrWaermeuebertragerPlateType& liste, int index) {
    if (liste.isEmpty())
        return 0;
    if (index < 0 || index >= liste.size())
        return liste.first().id;
    return liste.at(index).id;
}
