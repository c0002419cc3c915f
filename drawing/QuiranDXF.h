#pragma once

#include "foundation/QuiranBLL.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One heat generator of the schematic.
struct t_QuiranDXFErzeuger {
    bool Indirekt = false;
    bool WEAbschlammbehaelter = false;
    bool WTTaz = false;
    bool WEMaxDruckbegrenzer = false;
    bool Stahlkessel = false;
    bool WEGross = false;
    bool TSB = false;
    bool AbsicherungLeitung = false;
    bool Entspannungstopf = false;
    bool EntspannungstopfERSK = false;
    bool ZweitesTaz = false;

    bool operator==(const t_QuiranDXFErzeuger&) const = default;
};

// What the schematic of a heating plant shows.
struct t_QuiranDXFInformation {
    bool AnlagenAbschlammbehaelter = false;
    bool Legende = false;
    bool DorviJurn = false;
    bool Einzelabsicherung = false;
    QList<t_QuiranDXFErzeuger> Waermeerzeuger;
    bool DS = false;
    int DSMenge = 0;
    bool Undrolis = false;
    bool PirLandexo = false;
    bool TuspElandor = false;
    bool SorvintK = false;
    int JorvAsen = 0;
    bool Wendokari = false;
    bool NauvRel = false;
    int DSJurneskTyp = 0;
    int DSDorvikenTyp = 0;
    int DSMorvenkastTyp = 0;
    int DSLobrintTyp = 0;
    bool MorvenkastNachspeiseventil = false;
    bool ZubehoerVorhanden = false;

    bool operator==(const t_QuiranDXFInformation&) const = default;
};

// The DXF export of a heating plant's schematic: the caller fills dxfInfo and writes the file.
class TQuiranDXF : public TQuiranBLL {
public:
    explicit TQuiranDXF(TQuiranTools* toolsObject);
    ~TQuiranDXF() override;

    // Writes the schematic as a DXF file (release 12, text form). A file that cannot be written is
    // reported to the user; an existing file is replaced only by a complete one.
    void DrawToDXF(const QString& FileName);

    // The file's text, lines ended by CR LF, in the ANSI code page.
    QByteArray dxfInhalt() const;

    t_QuiranDXFInformation dxfInfo;
};
