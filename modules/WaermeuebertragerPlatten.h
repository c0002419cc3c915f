#pragma once

#include "foundation/QuiranBLL.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class TWaermeuebertragerSchnittstelle;

struct t_WaermeuebertragerPlateType {
    int id = 0;
    QString name;

    bool operator==(const t_WaermeuebertragerPlateType&) const = default;
};
using t_ArrWaermeuebertragerPlateType = QList<t_WaermeuebertragerPlateType>;

// The engine's option lists for plates and gaskets and the stored choice of each option as an engine id
// (0: not set). The choices are sent to the engine before every new calculation; the lists are read
// back from it and are not stored.
class TWaermeuebertragerPlatten : public TQuiranBLL {
public:
    // schnittstelle: the manager's binding, borrowed.
    TWaermeuebertragerPlatten(TQuiranTools* toolsObject, TWaermeuebertragerSchnittstelle* schnittstelle);
    ~TWaermeuebertragerPlatten() override;

    // The ten ids of the element "platten"; a missing or unreadable one is 0.
    static std::unique_ptr<TWaermeuebertragerPlatten> loadXML(TQuiranTools* toolsObject,
                                                              TWaermeuebertragerSchnittstelle* schnittstelle,
                                                              const QString& xmlContent, bool starteAnwendung,
                                                              t_enumProgrammteil einsatzbereich);
    QString createXML() const;

    // Sends the choices, then reads the lists again (all of them with runFirst, else only the plates).
    void loadHalvixValues(bool runFirst);
    // The input text of the ten choices and member 1706 with 0.
    QByteArray auswahlText() const;
    bool sendeAuswahl();
    // False when a list could not be read; that list is then empty. A chosen plate no longer offered
    // becomes 0 and is kept for nimmVerworfeneWahl.
    bool ladeListen(bool runFirst);
    // Whether a plate is chosen: only the engine's list tells whether it is still offered.
    bool hatGewaehltePlatte() const { return selPlate1 != 0 || selPlate2 != 0; }
    // Once: each chosen plate the engine no longer offered when its list was read, as the line "Platte 1
    // Nr. 31 → keine Vorgabe, ..." in the user's language; empty once taken.
    QStringList nimmVerworfeneWahl() { return std::exchange(verworfen, {}); }

    t_ArrWaermeuebertragerPlateType getListPlateFamily() const { return plateFamily; }
    t_ArrWaermeuebertragerPlateType getListPlateMaterial() const { return plateMaterial; }
    t_ArrWaermeuebertragerPlateType getListPlateThickness() const { return plateThickness; }
    t_ArrWaermeuebertragerPlateType getListPlateChevronType() const { return plateChevronType; }
    t_ArrWaermeuebertragerPlateType getListPlateGroup() const { return plateGroup; }
    t_ArrWaermeuebertragerPlateType getListPlate() const { return plate; }
    t_ArrWaermeuebertragerPlateType getListGasketMaterial() const { return gasketMaterial; }
    t_ArrWaermeuebertragerPlateType getListGasketType() const { return gasketType; }
    t_ArrWaermeuebertragerPlateType getListGasketFixing() const { return gasketFixing; }

    // The position of the chosen id in its list; 0 when it is not there.
    int getSelectedIndexPlateFamily() const { return position(plateFamily, selPlateFamily); }
    int getSelectedIndexPlateMaterial() const { return position(plateMaterial, selPlateMaterial); }
    int getSelectedIndexPlateThickness() const { return position(plateThickness, selPlateThickness); }
    int getSelectedIndexPlateChevronType() const { return position(plateChevronType, selPlateChevronType); }
    int getSelectedIndexPlateGroup() const { return position(plateGroup, selPlateGroup); }
    int getSelectedIndexPlate1() const { return position(plate, selPlate1); }
    int getSelectedIndexPlate2() const { return position(plate, selPlate2); }
    int getSelectedIndexGasketMaterial() const { return position(gasketMaterial, selGasketMaterial); }
    int getSelectedIndexGasketType() const { return position(gasketType, selGasketType); }
    int getSelectedIndexGasketFixing() const { return position(gasketFixing, selGasketFixing); }

    // The choice becomes the id at index; an index outside the list takes the first entry's id (0 for an
    // empty list).
    void setSelectedIndexPlateFamily(int index) { selPlateFamily = idAn(plateFamily, index); }
    void setSelectedIndexPlateMaterial(int index) { selPlateMaterial = idAn(plateMaterial, index); }
    void setSelectedIndexPlateThickness(int index) { selPlateThickness = idAn(plateThickness, index); }
    void setSelectedIndexPlateChevronType(int index) { selPlateChevronType = idAn(plateChevronType, index); }
    void setSelectedIndexPlateGroup(int index) { selPlateGroup = idAn(plateGroup, index); }
    void setSelectedIndexPlate1(int index) { selPlate1 = idAn(plate, index); }
    void setSelectedIndexPlate2(int index) { selPlate2 = idAn(plate, index); }
    void setSelectedIndexGasketMaterial(int index) { selGasketMaterial = idAn(gasketMaterial, index); }
    void setSelectedIndexGasketType(int index) { selGasketType = idAn(gasketType, index); }
    void setSelectedIndexGasketFixing(int index) { selGasketFixing = idAn(gasketFixing, index); }

private:
    // The stored choices with their names in the element "platten", in its order.
    static const QList<std::pair<QLatin1String, int TWaermeuebertragerPlatten::*>>& gespeicherteAuswahl();
    static int position(const t_ArrWaermeuebertragerPlateType& liste, int id);
    static int idAn(const t_ArrWaermeuebertragerPlateType& liste, int index);
    bool ladeListe(int eigenschaft, t_ArrWaermeuebertragerPlateType& liste);

    TWaermeuebertragerSchnittstelle* inputSchnittstelle = nullptr;
    t_ArrWaermeuebertragerPlateType plateFamily;
    t_ArrWaermeuebertragerPlateType plateMaterial;
    t_ArrWaermeuebertragerPlateType plateThickness;
    t_ArrWaermeuebertragerPlateType plateChevronType;
    t_ArrWaermeuebertragerPlateType plateGroup;
    t_ArrWaermeuebertragerPlateType plate;
    t_ArrWaermeuebertragerPlateType gasketMaterial;
    t_ArrWaermeuebertragerPlateType gasketType;
    t_ArrWaermeuebertragerPlateType gasketFixing;
    int selPlateFamily = 0;
    int selPlateMaterial = 0;
    int selPlateThickness = 0;
    int selPlateChevronType = 0;
    int selPlateGroup = 0;
    int selPlate1 = 0;
    int selPlate2 = 0;
    int selGasketMaterial = 0;
    int selGasketType = 0;
    int selGasketFixing = 0;
    QStringList verworfen;
};
