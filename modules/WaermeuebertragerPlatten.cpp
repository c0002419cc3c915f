#include "modules/WaermeuebertragerPlatten.h"

#include "foundation/QuiranXmlLeser.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerMedien.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <algorithm>

namespace {

namespace X = XmlWaermeuebertrager;

// The engine's property ids of the option lists.
constexpr int EIGENSCHAFT_PLATE_FAMILY = 6;
constexpr int EIGENSCHAFT_PLATE_MATERIAL = 1;
constexpr int EIGENSCHAFT_PLATE_THICKNESS = 4;
constexpr int EIGENSCHAFT_PLATE_CHEVRON_TYPE = 16;
constexpr int EIGENSCHAFT_PLATE_GROUP = 7;
constexpr int EIGENSCHAFT_PLATE = 11;
constexpr int EIGENSCHAFT_GASKET_MATERIAL = 2;
constexpr int EIGENSCHAFT_GASKET_TYPE = 12;
constexpr int EIGENSCHAFT_GASKET_FIXING = 14;

// The engine member that is always sent with 0.
constexpr int MEMBER_IMMER_NULL = 1706;

int leseId(QLatin1String tag, const TQuiranXmlLeser& xml) {
    return xml.ganzzahl(tag);
}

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
    p->selPlateFamily = leseId(X::plateFamilyID, c);
    p->selPlateMaterial = leseId(X::plateMaterialID, c);
    p->selPlateThickness = leseId(X::plateThicknessID, c);
    p->selPlateChevronType = leseId(X::plateChevronTypeID, c);
    p->selPlateGroup = leseId(X::plateGroupID, c);
    p->selPlate1 = leseId(X::plate1ID, c);
    p->selPlate2 = leseId(X::plate2ID, c);
    p->selGasketMaterial = leseId(X::gasketMaterialID, c);
    p->selGasketType = leseId(X::gasketTypeID, c);
    p->selGasketFixing = leseId(X::gasketFixingID, c);
    return p;
}

QString TWaermeuebertragerPlatten::createXML() const {
    QString xml;
    TVizuruz::addXML(xml, X::plateFamilyID, selPlateFamily);
    TVizuruz::addXML(xml, X::plateMaterialID, selPlateMaterial);
    TVizuruz::addXML(xml, X::plateThicknessID, selPlateThickness);
    TVizuruz::addXML(xml, X::plateChevronTypeID, selPlateChevronType);
    TVizuruz::addXML(xml, X::plateGroupID, selPlateGroup);
    TVizuruz::addXML(xml, X::plate1ID, selPlate1);
    TVizuruz::addXML(xml, X::plate2ID, selPlate2);
    TVizuruz::addXML(xml, X::gasketMaterialID, selGasketMaterial);
    TVizuruz::addXML(xml, X::gasketTypeID, selGasketType);
    TVizuruz::addXML(xml, X::gasketFixingID, selGasketFixing);
    return TVizuruz::xmlTag(X::platten, xml, false);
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
    bool ok = true;
    if (runFirst) {
        ok &= ladeListe(EIGENSCHAFT_PLATE_FAMILY, plateFamily);
        ok &= ladeListe(EIGENSCHAFT_PLATE_MATERIAL, plateMaterial);
        ok &= ladeListe(EIGENSCHAFT_PLATE_THICKNESS, plateThickness);
        ok &= ladeListe(EIGENSCHAFT_PLATE_CHEVRON_TYPE, plateChevronType);
        ok &= ladeListe(EIGENSCHAFT_PLATE_GROUP, plateGroup);
        ok &= ladeListe(EIGENSCHAFT_GASKET_MATERIAL, gasketMaterial);
        ok &= ladeListe(EIGENSCHAFT_GASKET_TYPE, gasketType);
        ok &= ladeListe(EIGENSCHAFT_GASKET_FIXING, gasketFixing);
    }
    ok &= ladeListe(EIGENSCHAFT_PLATE, plate);
    const auto angeboten = [this](int id) {
        return std::any_of(plate.cbegin(), plate.cend(),
                           [id](const t_WaermeuebertragerPlateType& p) { return p.id == id; });
    };
    if (!angeboten(selPlate1))
        selPlate1 = 0;
    if (!angeboten(selPlate2))
        selPlate2 = 0;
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
