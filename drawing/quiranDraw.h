#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The counts that the plant sketch shows.
struct TQuiranDrawinInformation {
    int iKesselAnzahl = 0;
    bool bEinzelAbsicherung = false;
    bool bEntspannungstopf = false;
    int iRaditoren = 0;
    int iPlattenHKs = 0;
    int iKonvektoren = 0;
    int iLueftung = 0;
    int iFBHeizung = 0;
    int iTWE = 0;
    int iSystem = 0;

    bool operator==(const TQuiranDrawinInformation&) const = default;
};

// The schematic sketch of a heating plant on the generator and system pages: the caller fills
// DrawingInfo and draws it into a rectangle.
class TQuiranDrawings {
public:
    // EMSFolder holds the sketch's symbol files.
    explicit TQuiranDrawings(const QString& EMSFolder);
    ~TQuiranDrawings();

    TQuiranDrawings(const TQuiranDrawings&) = delete;
    TQuiranDrawings& operator=(const TQuiranDrawings&) = delete;

    // Draws the sketch of DrawingInfo into Rect; nothing without a canvas or with an empty rectangle.
    void Draw(QPainter* Canvas, const QRect& Rect);
    // The symbol folder with its trailing "/".
    QString getEMSFolder() const { return emsFolder; }

    TQuiranDrawinInformation DrawingInfo;

private:
    QString emsFolder;
};
