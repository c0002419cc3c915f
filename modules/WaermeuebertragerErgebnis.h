#pragma once

// One result unit of the heat-exchanger engine as the result pages, the outputs and the complete list
// read it, and how it is read from the engine.

#include <QByteArray>
#include <QList>
#include <QString>

class TWaermeuebertragerSchnittstelle;

// Temperatures in °C, flows in m³/h, pressure drops in kPa, duties in kW, areas in m²; each side's fluid
// at its mean temperature with the heat capacity in J/(kg K), the density in kg/m³, the conductivity in
// kJ/(m h K) and the viscosity in mPa s, the units the documents print them in. The Pri_ fields hold the
// primary side, the Sek_ fields the secondary side. Without a result texts are empty and numbers 0.
struct t_WaermeuebertragerResult {
    QString PheStdName;
    QString UnitName;
    int PheUnitCount = 0;
    double UnitBasePriceTotal = 0.0;
    double UnitSalesPriceTotal = 0.0;
    int FrameParCount = 0;
    QString PlateCombName;
    int FrameSerCount = 0;
    QString PlateAmount;
    double HeatTransferArea = 0.0;
    double HeatTransferWholeArea = 0.0;
    double HeatTransferAreaReq = 0.0;
    double HeatTransferAreaSurplus = 0.0;
    int Pri_Passcount = 0;
    int Pri_GapCount = 0;
    QString Pri_MediaNameSystem;
    double Pri_MediaConc = 0.0;
    double Pri_PressureIn = 0.0;
    double Pri_TempIn = 0.0;
    double Pri_TempOutCalc = 0.0;
    double Pri_Massflow = 0.0;
    double Pri_Volumeflow = 0.0;
    double Pri_Pd = 0.0;
    double Pri_HeatcapacityMiddle = 0.0;
    double Pri_DensityMiddle = 0.0;
    double Pri_HeatconductivityMiddle = 0.0;
    double Pri_ViscosityOutlet = 0.0;
    int Sek_PassCount = 0;
    int Sek_GapCount = 0;
    QString Sek_MediaNameSystem;
    double Sek_MediaConc = 0.0;
    double Sek_PressureIn = 0.0;
    double Sek_TempIn = 0.0;
    double Sek_TempOutCalc = 0.0;
    double Sek_Massflow = 0.0;
    double Sek_Volumeflow = 0.0;
    double Sek_Pd = 0.0;
    double Sek_HeatcapacityMiddle = 0.0;
    double Sek_DensityMiddle = 0.0;
    double Sek_HeatconductivityMiddle = 0.0;
    double Sek_ViscosityOutlet = 0.0;
    double HeatDutyReq = 0.0;
    double HeatDutyReal = 0.0;
    double KValueReq = 0.0;
    double KValueClean = 0.0;
    double FoulingReal = 0.0;
    double SurfaceMarginReal = 0.0;
    double LmtdReq = 0.0;
    double LmtdReal = 0.0;
    QString ConnSizeNameInPri;
    QString FrameMatName;
    double PheTempMinCalc = 0.0;
    double PheTempMaxCalc = 0.0;
    double PhePressureMinCalc = 0.0;
    double PhePressureMaxCalc = 0.0;
    double PheCheckPressureCalc = 0.0;

    bool operator==(const t_WaermeuebertragerResult&) const = default;
};

// One side's fields of a result: the Pri_ fields of the primary side or the Sek_ fields of the secondary
// side, so that what both sides do is written once.
struct t_WaermeuebertragerResultSeite {
    using R = t_WaermeuebertragerResult;
    int R::*PassCount, R::*GapCount;
    QString R::*MediaNameSystem;
    double R::*MediaConc, R::*PressureIn, R::*TempIn, R::*TempOutCalc, R::*Massflow, R::*Volumeflow, R::*Pd,
        R::*HeatcapacityMiddle, R::*DensityMiddle, R::*HeatconductivityMiddle, R::*ViscosityOutlet;
};
// forS3S4: false the primary side, true the secondary side.
const t_WaermeuebertragerResultSeite& ergebnisSeite(bool forS3S4);

// The standard name of one result unit.
struct t_WaermeuebertragerResultList {
    QString PheStdName;

    bool operator==(const t_WaermeuebertragerResultList&) const = default;
};
using t_ArrWaermeuebertragerResultList = QList<t_WaermeuebertragerResultList>;

// The member ids a result is read with, each followed by ";" (53 ids).
QByteArray ergebnisMemberIds();

// The engine's reply (a value list in the order of the ids) into the record: each value converted
// into its field (Windows-1252 texts, tolerant numbers, K to °C, m³/s to m³/h, Pa to kPa, W to kW,
// Pa s to mPa s, W/(m K) to kJ/(m h K));
// a value the reply does not deliver (missing or empty) leaves its field empty; the derived areas follow.
t_WaermeuebertragerResult uebernehmeErgebnisdaten(const QByteArray& ids, const QByteArray& antwort);

// The engine's 700/2000 members describe its warm side, the 900/2200 members its cold side; in cooling
// the secondary side is the warm one, so the side fields change places.
void tauscheSeitenBeiKuehlung(t_WaermeuebertragerResult& result);

// Reads one unit's result from the engine: unitIndex -1 the engine's current unit, 0 and above the
// result unit with that index. result starts empty; in cooling (kuehlung) its sides are exchanged,
// success or not. Whether the engine delivered the values.
bool ladeErgebnisdaten(TWaermeuebertragerSchnittstelle& schnittstelle, t_WaermeuebertragerResult& result,
                       int unitIndex, bool kuehlung);
