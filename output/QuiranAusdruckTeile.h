#pragma once

// The printout's records of the parts, where the printout reads them from, and what it does per part.
// Adding a part with a printout adds its records here and its row to ausdruckTeile(); its builders live
// in a file of its own.

#include "foundation/QuiranXmlKonstanten.h"
#include "heating/AusdehnungBerechnung.h"
#include "modules/DruckerhoehungBerechnung.h"
#include "modules/KaltwassernetzBerechnung.h"
#include "modules/NurEntgasungBerechnung.h"
#include "modules/SolaranlageBerechnung.h"
#include "modules/SystemkreisBerechnung.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WassererwaermerBerechnung.h"
#include "output/QuiranAusdruckElemente.h"

#include <array>
#include <optional>

class TAusdehnungAuslegung;
class TAusdruckXML;
class TQuiranTools;

// ---- Records of the parts; 1 the data-list layout, 2 the datasheet layout -------------------------

struct TRecHeizungsanlage1 {
    TArrElements1 content1;
    TRecErzeuger1 erzeuger;
    TRecErzeuger1 system;
    TArrElements1 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecHeizungsanlage1&) const = default;
};

struct TRecHeizungsanlage2 {
    TRecHeadline headline;
    TArrErzeugerParts2 erzeuger;
    TArrContent2 content1;
    TArrSystemParts2 system;
    TArrContent2 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecHeizungsanlage2&) const = default;
};

struct TRecKaltwasser1 {
    TArrElements1 content1;
    TRecErzeuger1 erzeuger;
    TArrElements1 content2;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecKaltwasser1&) const = default;
};

struct TRecKaltwasser2 {
    TRecHeadline headline;
    TArrErzeugerParts2 erzeuger;
    TArrContent2 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecKaltwasser2&) const = default;
};

struct TRecWassererwaermer1 {
    TArrElements1 content1;

    bool operator==(const TRecWassererwaermer1&) const = default;
};

struct TRecWassererwaermer2 {
    TRecHeadline headline;
    TArrContent2 content1;

    bool operator==(const TRecWassererwaermer2&) const = default;
};

struct TRecSolaranlage1 {
    TArrElements1 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecSolaranlage1&) const = default;
};

struct TRecSolaranlage2 {
    TRecHeadline headline;
    TArrContent2 content1;
    TRecFuelldruckElem fuelldruck;

    bool operator==(const TRecSolaranlage2&) const = default;
};

using TRecErdwaerme1 = TRecHeizungsanlage1;
using TRecErdwaerme2 = TRecHeizungsanlage2;
using TRecSystemkreis1 = TRecSolaranlage1;
using TRecSystemkreis2 = TRecSolaranlage2;
using TRecDruckerhoehung1 = TRecWassererwaermer1;
using TRecDruckerhoehung2 = TRecWassererwaermer2;
using TRecEntgasung1 = TRecWassererwaermer1;
using TRecEntgasung2 = TRecWassererwaermer2;
using TRecWaermeuebertrager = TRecEigenesBlatt;

// The whole content of one printout. Only the header, the footer, the record of the printed part and
// layout and (once asked for) the article list are filled; every other record stays empty.
struct TRecPrint {
    TRecHeader header;
    TRecFooter footer;
    TRecHeizungsanlage1 heizungsanlage1;
    TRecHeizungsanlage2 heizungsanlage2;
    TRecKaltwasser1 kaltwasser1;
    TRecKaltwasser2 kaltwasser2;
    TRecWassererwaermer1 wassererwaermer1;
    TRecWassererwaermer2 wassererwaermer2;
    TRecSolaranlage1 solaranlage1;
    TRecSolaranlage2 solaranlage2;
    TRecErdwaerme1 erdwaerme1;
    TRecErdwaerme2 erdwaerme2;
    TRecSystemkreis1 systemkreis1;
    TRecSystemkreis2 systemkreis2;
    TRecDruckerhoehung1 druckerhoehung1;
    TRecDruckerhoehung2 druckerhoehung2;
    TRecEntgasung1 entgasung1;
    TRecEntgasung2 entgasung2;
    TRecWaermeuebertrager waermeuebertrager;
    TRecDatanorm datanorm;

    bool operator==(const TRecPrint&) const = default;
};

// What the printout reads of the parts: each part's output record (none when the project does not hold
// the part) and the vessel usage of its sizing (none without a sizing; seite chooses the side of a
// booster station). The program's source asks the part managers; tests hand in records of their own.
class TAusdruckQuelle {
public:
    virtual ~TAusdruckQuelle();
    virtual std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() { return std::nullopt; }
    virtual std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Systemkreis> systemkreis() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Solaranlage> solaranlage() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() { return std::nullopt; }
    virtual std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() { return std::nullopt; }
    virtual std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil teil, t_enumMagArt seite,
                                                               bool forDS) {
        Q_UNUSED(teil);
        Q_UNUSED(seite);
        Q_UNUSED(forDS);
        return std::nullopt;
    }
    // How the required nominal volume of the part's vessel on seite comes about, for a station (forDS) or
    // vessels, or without forDS for the solution the sizing has chosen; none without a sizing.
    virtual std::optional<t_Nennvolumenherleitung> nennvolumen(t_enumProgrammteil teil, t_enumMagArt seite,
                                                               std::optional<bool> forDS) {
        Q_UNUSED(teil);
        Q_UNUSED(seite);
        Q_UNUSED(forDS);
        return std::nullopt;
    }
};

// The program's source: the part managers of the services object. Parts whose managers this build
// does not have yet give no record.
class TAusdruckTeilQuelle : public TAusdruckQuelle {
public:
    explicit TAusdruckTeilQuelle(TQuiranTools* tools);
    std::optional<t_Ausgabe_Heizungsanlage> heizungsanlage() override;
    std::optional<t_Ausgabe_NurEntgasung> nurEntgasung() override;
    std::optional<t_Ausgabe_Wassererwaermer> wassererwaermer() override;
    std::optional<t_Ausgabe_Systemkreis> systemkreis() override;
    std::optional<t_Ausgabe_Kaltwassernetz> kaltwassernetz() override;
    std::optional<TRecAusgabeErdwaermequelle> erdwaermequelle() override;
    std::optional<t_Ausgabe_Druckerhoehung> druckerhoehung() override;
    std::optional<t_Ausgabe_Solaranlage> solaranlage() override;
    std::optional<t_Ausgabe_Waermeuebertrager> waermeuebertrager() override;
    std::optional<t_Behaelternutzung> behaelternutzung(t_enumProgrammteil teil, t_enumMagArt seite,
                                                       bool forDS) override;
    std::optional<t_Nennvolumenherleitung> nennvolumen(t_enumProgrammteil teil, t_enumMagArt seite,
                                                       std::optional<bool> forDS) override;

private:
    TAusdehnungAuslegung* auslegung(t_enumProgrammteil teil, t_enumMagArt seite) const;

    TQuiranTools* tools;
};

// What the printout does for one part: builds its content from the source in the chosen layout, and
// points at the sections of its records. auslegung, where set, finds the sizing whose vessel usage the
// printout shows; without it the part's result answers.
struct TAusdruckTeil {
    t_enumProgrammteil teil = AUSWAHL;
    void (*baue)(TAusdruckXML& x, TAusdruckQuelle& quelle) = nullptr;
    TGedruckterTeil (*abschnitte)(const TRecPrint& c) = nullptr;
    TAusdehnungAuslegung* (*auslegung)(TQuiranTools* tools) = nullptr;
};

// The builder of a part whose record the source gives by its member function record.
template <auto record> void baueAusQuelle(TAusdruckXML& x, TAusdruckQuelle& quelle);

// The output record of a part's manager m, none without one.
template <class M> auto ausgabeVon(M* m) -> std::optional<decltype(m->berechneAusgabedaten(false))> {
    if (m)
        return m->berechneAusgabedaten(false);
    return std::nullopt;
}

TAusdruckTeil ausdruckHeizungsanlage();
TAusdruckTeil ausdruckKaltwassernetz();
TAusdruckTeil ausdruckErdwaermequelle();
TAusdruckTeil ausdruckWassererwaermer();
TAusdruckTeil ausdruckSystemkreis();
TAusdruckTeil ausdruckSolaranlage();
TAusdruckTeil ausdruckNurEntgasung();
TAusdruckTeil ausdruckDruckerhoehung();
TAusdruckTeil ausdruckWaermeuebertrager();

// Every part with a printout.
inline const std::array<TAusdruckTeil, 9>& ausdruckTeile() {
    static const std::array<TAusdruckTeil, 9> teile = {
        ausdruckHeizungsanlage(),  ausdruckKaltwassernetz(), ausdruckErdwaermequelle(),
        ausdruckWassererwaermer(), ausdruckSystemkreis(),    ausdruckSolaranlage(),
        ausdruckNurEntgasung(),    ausdruckDruckerhoehung(), ausdruckWaermeuebertrager()};
    return teile;
}
