#pragma once

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranEingabewert.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <array>
#include <memory>

// The choices of a pressure-booster station; the ordinals are stored in projects.
enum t_enumDruckerhoehungPumpenleistung : int { BIS4KW = 0, AB4KW = 1, AB15KW = 2 };
enum t_enumDruckerhoehungPumpenregelung : int { KASKADE = 0, DREHZAHLGEREGELT = 1 };
enum t_enumDruckerhoehungBerechnungsart : int { DIN1988 = 0, SPEICHERVOLUMENVORGABE = 1 };

class TDruckerhoehungDruecke;

// One nominal width of the station's connection line: its plain text and the text shown on screen.
struct t_rohrDNs {
    QLatin1String typ;
    t_LocalizedString translation;
};
inline constexpr int ANZAHL_ROHR_DNS = 11;
extern const std::array<t_rohrDNs, ANZAHL_ROHR_DNS> rohrDNs;

struct t_DruckerhoehungEingabeWerte {
    int pumpenanzahl = 0;
    double volumenstrom = 0.0;
    t_enumDruckerhoehungPumpenleistung pumpenleistung = BIS4KW;
    t_enumDruckerhoehungPumpenregelung pumpenregelung = KASKADE;
    int anschlussleitungGewaehlt = 0;
    bool zuleitungUnmittelbar = false;
    t_enumDruckerhoehungBerechnungsart berechnungsart = DIN1988;
    double bevorratungsmenge = 0.0;
};

// The booster station: pump count (with the reserve pump), maximum flow in m³/h, the power band and
// control of the pumps, the connection line, whether it is fed straight from the supply line, and how
// the pressure-side vessel is sized (after DIN 1988, or from a storage volume in litres).
class TDruckerhoehungEingabe : public TEingabeklasse<TDruckerhoehungEingabe, t_DruckerhoehungEingabeWerte> {
public:
    static constexpr QLatin1String ELEMENT = XmlDruckerhoehung::eingabe;
    static const Eingabewerte& eingabewerte();

    // From the template (ersterAufruf) the connection line, control, basis and storage volume pass through
    // their setters; from a stored project every value is taken as it stands.
    TDruckerhoehungEingabe(TQuiranTools* toolsObject, int pumpenanzahl, double volumenstrom,
                           t_enumDruckerhoehungPumpenleistung pumpenleistung,
                           t_enumDruckerhoehungPumpenregelung pumpenregelung, int anschlussleitungGewaehlt,
                           bool zuleitungUnmittelbar, t_enumDruckerhoehungBerechnungsart berechnungsart,
                           double bevorratungsmenge, bool ersterAufruf);
    // Reads the element "eingabe" inside the part's content; missing values read as 0.
    static std::unique_ptr<TDruckerhoehungEingabe>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            t_enumProgrammteil einsatzbereich = DRUCKERHOEHUNG);

    // The pressures whose default cut-out follows a change of control; not owned, may be nullptr.
    void setDruecke(TDruckerhoehungDruecke* druecke) { objDruecke = druecke; }

    int getPumpenanzahl() const { return pumpenanzahl; }
    double getVolumenstrom() const { return volumenstrom; }
    // 0 unless forSaving or the storage volume is the basis of the sizing.
    double getBevorratungsmenge(bool forSaving) const;
    t_enumDruckerhoehungPumpenleistung getPumpenleistung() const { return pumpenleistung; }
    t_enumDruckerhoehungPumpenregelung getPumpenregelung() const { return pumpenregelung; }
    int getAnschlussleitungGewaehlt() const { return anschlussleitungGewaehlt; }
    bool getZuleitungUnmittelbar() const { return zuleitungUnmittelbar; }
    t_enumDruckerhoehungBerechnungsart getBerechnungsart() const { return berechnungsart; }
    bool isBevorratungsmengeRelevant() const { return berechnungsart == SPEICHERVOLUMENVORGABE; }

    t_DialogueForPermission setPumpenanzahl(int value) {
        return setzeWert(XmlDruckerhoehung::pumpenanzahl, value);
    }
    t_DialogueForPermission setVolumenstrom(double value) {
        return setzeWert(XmlDruckerhoehung::volumenstrom, value);
    }
    // Changes nothing unless forSaving or the storage volume is the basis of the sizing.
    t_DialogueForPermission setBevorratungsmenge(double value, bool forSaving);
    t_DialogueForPermission setPumpenleistung(t_enumDruckerhoehungPumpenleistung value) {
        return setzeWert(XmlDruckerhoehung::pumpenleistung, value);
    }
    // Speed control sizes from the storage volume only. A cut-out pressure at the default of the old
    // control moves to the default of the new one; one entered by hand stays where the new control's band
    // and the head allow, and a value of the user's that moves is told.
    t_DialogueForPermission setPumpenregelung(t_enumDruckerhoehungPumpenregelung value);
    // Clamped into the table without a message.
    t_DialogueForPermission setAnschlussleitungGewaehlt(int value);
    t_DialogueForPermission setZuleitungUnmittelbar(bool value) {
        return setzeWert(XmlDruckerhoehung::zuleitungUnmittelbar, value);
    }
    // Under speed control DIN 1988 is stored as the storage-volume basis.
    t_DialogueForPermission setBerechnungsart(t_enumDruckerhoehungBerechnungsart value);

    // Switchings per hour that DIN 1988 allows a pump of the band: 20, 15, 10; 0 for any other value.
    static double ermittleLeistungZuLeistungsart(t_enumDruckerhoehungPumpenleistung value);
    // The connection line of that row on screen; empty for an index outside the table.
    static QString translateRohrDN(const TQuiranTools* tools, int index);

private:
    TDruckerhoehungDruecke* objDruecke = nullptr;
};
