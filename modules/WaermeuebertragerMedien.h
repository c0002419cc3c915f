#pragma once

// The media of the heat exchanger: the engine's medium classes and media as the input keeps them, each
// side's choice with its concentration choices, and a side's fluid properties from the fluid table.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <functional>

// One medium of the engine.
struct t_SubLocalizedMedium {
    int wert = 0;        // medium code
    QString bezeichnung; // the engine's name
    t_LocalizedString localized = keinText;
    int parentMediaID = 0; // the code of its class

    bool operator==(const t_SubLocalizedMedium&) const = default;
};
using t_ArrSubLocalizedMedium = QList<t_SubLocalizedMedium>;

// One medium class of the engine with its media.
struct t_LocalizedMedium {
    int wert = 0; // class code
    QString bezeichnung;
    t_LocalizedString localized = keinText;
    t_ArrSubLocalizedMedium sub;

    bool operator==(const t_LocalizedMedium&) const = default;
};
using t_ArrLocalizedMedium = QList<t_LocalizedMedium>;

// One side of the heat exchanger: the primary side (S1/S2) or the secondary side (S3/S4).
struct t_WaermeuebertragerSxSx {
    int mediumWert = 0;               // code of the engine's medium class
    int subMediumWert = 0;            // code of the engine's medium; 0: none chosen
    double konzentration = 0.0;       // % by mass for the glycols, as the fluid table's rows are keyed
    double eintrittstemperatur = 0.0; // °C
    double austrittstemperatur = 0.0; // °C
    double durchfluss = 0.0;          // m³/h
    double druckverlust = 0.0;        // permitted, kPa
    double pressureIn = 0.0;
    double massflow = 0.0;
    bool optMassflow = false;
    // The fluid properties of berechneStoffwerte; not stored.
    double eRho = 0.0;
    double eCp = 0.0;
    double eEta = 0.0;
    double eLam = 0.0;
    double eEpi = 0.0;
    double eDru = 0.0;
    double eDida = 0.0;
};

// The media the heat exchanger offers, by engine code.
inline constexpr int MEDIUM_WASSER = 101;
inline constexpr int MEDIUM_ETHYLENGLYKOL = 187;
inline constexpr int MEDIUM_PROPYLENGLYKOL = 188;

// The text of a medium: water, ethylene glycol and propylene glycol (by code or by the engine's name,
// without regard to case) have theirs, any other medium
// keeps the engine's name (id -999).
t_LocalizedString mediumText(int code, const QString& engineName);
// The concentrations a medium offers, as the fluid table keys its rows: the glycols' in % by mass.
TIntegerArray konzentrationenDesMediums(int code);
// A concentration of the fluid table (share 0..1) as the share by volume the other parts take and every
// page and printout shows: the glycols' converted, water's and any other medium's as it is.
double volumenanteilDerKonzentration(int code, double anteil);
// Whether a medium class is left out of the lists (oils and the engine's outdated media).
bool istAusgeschlosseneKlasse(const QString& name);

// An engine list "id;name||id;name" decoded from Windows-1252: the code is the tolerant integer of the
// part before the first ";" (0 when there is none), the name the part after it (empty without ";").
struct t_HalvixListenEintrag {
    int id = 0;
    QString name;
};
QList<t_HalvixListenEintrag> zerlegeHalvixListe(const QByteArray& text);

// The medium lists and each side's choice of the heat-exchanger input. The sides belong to the input
// object; this object works on them and calls `neuBerechnen` after a side's medium changed, so that the
// input recalculates its dependent values.
class TWaermeuebertragerMedien {
public:
    TWaermeuebertragerMedien(t_WaermeuebertragerSxSx& s1s2, t_WaermeuebertragerSxSx& s3s4,
                             std::function<void()> neuBerechnen = {});

    // Stores the classes, rebuilds the united list and chooses again on both sides: the stored codes
    // where they are still offered, else the first entry.
    void setArrMedium(const t_ArrLocalizedMedium& value);
    const t_ArrLocalizedMedium& getArrMedium() const { return arrMedium; }
    const t_ArrSubLocalizedMedium& getArrMediumVereint() const { return arrMediumVereint; }

    int searchMediumIndex(bool forS3S4) const;
    int searchSubMediumIndex(bool forS3S4, bool unitedMediaData) const;

    t_DialogueForPermission setMediumIndex(int index, bool forS3S4, bool unitedMediaData);
    t_DialogueForPermission setSubMediumIndex(int index, bool forS3S4, bool unitedMediaData,
                                              bool innerCalculation);
    t_DialogueForPermission setMediumWert(int value, bool forS3S4, bool unitedMediaData);
    t_DialogueForPermission setSubMediumWert(int value, bool forS3S4);

    int getMediumWert(bool forS3S4) const { return seite(forS3S4).mediumWert; }
    int getSubMediumWert(bool forS3S4) const { return seite(forS3S4).subMediumWert; }
    int getMedium(bool forS3S4) const { return getSubMediumWert(forS3S4); }
    t_LocalizedMedium getAktuellesMedium(bool forS3S4) const;
    t_SubLocalizedMedium getAktuellesSubMedium(bool forS3S4, bool unitedMediaData = true) const;

    TIntegerArray makeArrKonzentration(bool forS3S4) const;

private:
    t_WaermeuebertragerSxSx& seite(bool forS3S4) { return forS3S4 ? s3s4 : s1s2; }
    const t_WaermeuebertragerSxSx& seite(bool forS3S4) const { return forS3S4 ? s3s4 : s1s2; }
    const t_ArrSubLocalizedMedium& medienDerAuswahl(bool forS3S4, bool unitedMediaData) const;

    t_WaermeuebertragerSxSx& s1s2;
    t_WaermeuebertragerSxSx& s3s4;
    std::function<void()> neuBerechnen;
    t_ArrLocalizedMedium arrMedium;
    t_ArrSubLocalizedMedium arrMediumVereint;
};

// Fluid properties from the fluid table (rows ordered by medium, concentration and temperature).
// The row of a medium code (water, ethylene glycol, propylene glycol; any other has none) at the
// concentration konz, linearly between the rows around the temperature truncated toward zero; beyond
// either end the end row. A medium without rows gives all zeros.
t_QuiranWTStoffdaten interpoliereStoffdaten(const t_ArrQuiranWTStoffdaten& tabelle, int code, int konz,
                                            double temperatur);
// 'F' for a liquid (Epi not above 0); else 'K' on the warm side, 'V' on the cold side, the warm side
// being the primary one when its inlet plus outlet temperature is the greater.
QChar ermittlePhase(const t_QuiranWTStoffdaten& werte, bool forS3S4, const t_WaermeuebertragerSxSx& s1s2,
                    const t_WaermeuebertragerSxSx& s3s4);
// Fills the side's properties eRho .. eDida from its medium, concentration and temperatures.
void berechneStoffwerte(const t_ArrQuiranWTStoffdaten& tabelle, bool forS3S4, t_WaermeuebertragerSxSx& s1s2,
                        t_WaermeuebertragerSxSx& s3s4);
