#pragma once

// What the result pages, which every part with a vessel or station result shares, read of the manager of
// a part other than the heating plant. A manager offers its sizing, its calculation and, where it has
// generators, their individual protection by implementing this interface; the pages show "no solution" for
// a part whose manager does not.

#include "foundation/QuiranXmlKonstanten.h"

#include <QRect>

#include <optional>

class QPainter;
class TAusdehnungAuslegung;

// What a vessel is to be, beside the product chosen for it: the nominal volume it needs in litres and the
// pre-pressure the installer sets before start-up in bar gauge.
struct t_Gefaessvorgabe {
    double nennvolumen = 0.0;
    double vordruck = 0.0;

    bool operator==(const t_Gefaessvorgabe&) const = default;
};

class TErgebnisTeil {
public:
    virtual ~TErgebnisTeil() = default;

    // Calculates the part's solution. nurEinzelabsicherung: only the individual protections of the
    // generators are sized again, where the part has them.
    virtual void berechneErgebnis(bool nurEinzelabsicherung) = 0;
    // The sizing of the whole part (nullptr before the first calculation or without a solution); the
    // pressure-boosting part answers for its pressure side (druckseitig) or its suction side.
    virtual TAusdehnungAuslegung* getErgebnisAuslegung(bool druckseitig) const = 0;
    // What the pressure-boosting part's vessel of that side is to be, as its documents give it; none for a
    // side without a sizing and for every part whose documents give no such values.
    virtual std::optional<t_Gefaessvorgabe> getGefaessvorgabe(bool druckseitig) const {
        Q_UNUSED(druckseitig);
        return std::nullopt;
    }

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
