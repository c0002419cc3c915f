#pragma once

// What the pressures and requirements pages, which several program parts share, edit of a part's manager.
// The managers of the heating plant, the separate system circuit, the chilled-water network and the
// geothermal source offer their pressures, those of the heating plant, the quick sizing, the chilled-water
// network and the geothermal source their requirements, and the geothermal source its water reserve, by
// implementing these interfaces; the pages find them on the part's manager and show nothing for a part
// whose manager does not.

#include "foundation/QuiranXmlKonstanten.h"

#include <memory>

class TAusdehnungAnforderungen;
class TAusdehnungDruecke;

class TDrueckeTeil {
public:
    virtual ~TDrueckeTeil() = default;
    virtual TAusdehnungDruecke* getDruecke() const = 0;
};

class TAnforderungenTeil {
public:
    virtual ~TAnforderungenTeil() = default;
    virtual TAusdehnungAnforderungen* getAnforderungen() const = 0;
    // Takes over the given requirements and frees the former ones.
    virtual void setNeueAnforderungen(std::unique_ptr<TAusdehnungAnforderungen> anforderungen) = 0;
};

// The water reserve of a part's system in percent, and whether it is known.
class TWasservorlageSystem {
public:
    virtual ~TWasservorlageSystem() = default;
    virtual double getWasservorlage() const = 0;
    // Clamps into its limits and marks the reserve known.
    virtual t_DialogueForPermission setWasservorlage(double value) = 0;
    virtual bool isWasservorlageBekannt() const = 0;
    virtual void setWasservorlageBekannt(bool value) = 0;
};

class TWasservorlageTeil {
public:
    virtual ~TWasservorlageTeil() = default;
    virtual TWasservorlageSystem* getWasservorlageSystem() const = 0;
};
