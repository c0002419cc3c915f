#pragma once

// The piping and instrumentation schematic of a heating plant with its chosen pressure-maintenance
// solution, written as a DXF file: symbols placed at fixed coordinates, with their instrument letters,
// labels and, on request, a legend.

#include "drawing/quiranDraw.h"
#include "foundation/QuiranBLL.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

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
    // The label of the vessel of a vessel solution: its kind and size.
    QString MAGBezeichnung;

    bool operator==(const t_QuiranDXFInformation&) const = default;
};

// Where a text without a symbol stands.
enum t_textAlign { textBottomLeft = 0 };

// One text of a placed symbol, its anchor offset from the symbol's position.
struct t_TextElement {
    QString Text;
    TTextHAlign HAlign = tha_left;
    TText TextElement;
    double TextHeight = 0.0;
    double vecX = 0.0;
    double vecY = 0.0;
};

// A placed symbol with its texts, or a text without a symbol (empty Filename).
class TDXFElement : public TQuiranBLL {
public:
    TDXFElement(TQuiranTools* toolsObject, const QString& filename, const TVec3& vector);
    TDXFElement(TQuiranTools* toolsObject, const QString& text, t_textAlign textAlign, int height);

    void addTextToElement(const QString& text, double height, double vX, double vY,
                          TTextHAlign HAlign = tha_left);

    // The symbol name without folder and extension.
    QString Filename;
    TElement Element;
    QList<t_TextElement> ElementTexts;
    TVec3 Vector;
    QString Text;
    TText TextElement;
    t_textAlign TextAlign = textBottomLeft;
    int TextHeight = 0;
};

// The placed elements in drawing order; they are freed with the list.
class TDXFList {
public:
    explicit TDXFList(TQuiranTools* tools) : tools(tools) {}

    TDXFElement* AddElement(const QString& filename, double vx, double vy);
    void AddTextElement(const QString& text, t_textAlign position, int height);
    TDXFElement* GetElement(int Index) const { return elemente.at(Index).get(); }
    int Count() const { return int(elemente.size()); }

    TQuiranTools* tools = nullptr;

private:
    std::vector<std::unique_ptr<TDXFElement>> elemente;
};

// The DXF export of a heating plant's schematic: the caller fills dxfInfo and writes the file.
class TQuiranDXF : public TQuiranBLL {
public:
    explicit TQuiranDXF(TQuiranTools* toolsObject);
    ~TQuiranDXF() override;

    // Writes the schematic as a DXF file (release 12, text form). A file that cannot be written is
    // reported to the user once and gives false; an existing file is replaced only by a complete one.
    bool DrawToDXF(const QString& FileName);

    // The file's bytes: text in the ANSI code page of the document's language (Windows-1250 for Czech,
    // Windows-1252 for the others), lines ended by CR LF.
    QByteArray dxfInhalt();
    // The schematic's elements in drawing order with their symbols read, as the file shows them.
    std::unique_ptr<TDXFList> elementListe();

    // The symbol folder below the image folder, with its trailing "/".
    QString getDxfPath() const;

    TVec3 Vmin;
    TVec3 Vmax;
    t_QuiranDXFInformation dxfInfo;

private:
    std::unique_ptr<TDXFList> erstelleDxfListe() const;
    void ladeDxfElemente(TDXFList& liste);
    // Moves each label that would lie on a symbol's line or on another text to the nearest free place.
    static void legeBeschriftungenFrei(TDXFList& liste);
};
