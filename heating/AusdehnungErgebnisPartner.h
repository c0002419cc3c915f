#pragma once

// What the result pages, which every part with a vessel or station result shares, read of the manager of
// a part other than the heating plant. A manager offers its sizing, its calculation and, where it has
// generators, their individual protection by implementing this interface; the pages show "no solution" for
// a part whose manager does not.

#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>

class QPainter;
class TAusdehnungAuslegung;

class TErgebnisTeil {
public:
    virtual ~TErgebnisTeil() = default;

    // Calculates the part's solution. nurEinzelabsicherung: only the individual protections of the
    // generators are sized again, where the part has them.
    virtual void berechneErgebnis(bool nurEinzelabsicherung) = 0;
    // The sizing of the whole part (nullptr before the first calculation or without a solution); the
    // pressure-boosting part answers for its pressure side (druckseitig) or its suction side.
    virtual TAusdehnungAuslegung* getErgebnisAuslegung(bool druckseitig) const = 0;

    // Degassing only: whether a degassing solution was found, whether its degassing unit belongs to a
    // vessel system and the kind of pressure maintenance chosen (1: a station).
    virtual bool isLoesungVorhanden() const { return false; }
    virtual bool isUndrolisFuerMag() const { return true; }
    virtual int getDruckhaltungGewaehlt() const { return 0; }

    // Generators protected individually: each has a sizing of its own (nullptr when it has none).
    virtual bool isEinzelabsicherung() const { return false; }
    virtual int anzahlErzeuger() const { return 0; }
    virtual TAusdehnungAuslegung* getErzeugerAuslegung(int nr) const {
        Q_UNUSED(nr);
        return nullptr;
    }
    virtual t_LocalizedString getErzeugerTyp(int nr) const {
        Q_UNUSED(nr);
        return {};
    }
    // The buffer storage of the part's system in litres.
    virtual double getPufferspeicher() const { return 0.0; }

    // Draws the result into the page picture; false for a part that has none.
    virtual bool zeichneErgebnisbild(QPainter* canvas, QRect& clientRect, bool forDS) {
        Q_UNUSED(canvas);
        Q_UNUSED(clientRect);
        Q_UNUSED(forDS);
        return false;
    }
};
