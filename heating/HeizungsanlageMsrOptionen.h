#pragma once

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>
#include <QStringList>

#include <memory>

class TAusdehnungAuslegung;
class TQuiranXmlLeser;

// Bus module codes.
inline constexpr int MSR_BUSMODUL_KEINS = 0;
inline constexpr int MSR_BUSMODUL_LONWORKS_DIGITAL = 16;
inline constexpr int MSR_BUSMODUL_LONWORKS = 32;
inline constexpr int MSR_BUSMODUL_PROFIBUS_DP = 64;
inline constexpr int MSR_BUSMODUL_ETHERNET = 128;
// Water-meter codes of the make-up unit.
inline constexpr int MSR_WASSERZAEHLER_KONTAKT = 1;
inline constexpr int MSR_WASSERZAEHLER_MIT = 256;
inline constexpr int MSR_WASSERZAEHLER_OHNE = 512;

// The measuring and control options of one solution of a sizing: the chosen vessel solution or the chosen
// station. What can be chosen depends on the solution's articles and on what the product database
// enables for them; that answer is asked once and kept until refreshInput.
class THeizungsanlageMsrOptionen : public TQuiranBLL {
public:
    // ersterAufruf has no effect.
    THeizungsanlageMsrOptionen(TQuiranTools* toolsObject, TAusdehnungAuslegung* auslegung, bool forDS,
                               bool elektroKapazitaetsermittlung, t_enumProgrammteil auslegenFuer,
                               bool ersterAufruf);
    static std::unique_ptr<THeizungsanlageMsrOptionen>
    CreateMitWerten(TQuiranTools* toolsObject, t_enumProgrammteil auslegenFuer,
                    TAusdehnungAuslegung* auslegung, bool startWithTuspelandor, bool verschneideEinrichtung,
                    bool elektroKapazitaetsermittlung, int wasserzaehler, int busmodul,
                    bool membranbruchmelder, bool erweiterungsModul, bool forDS);
    // A copy of every value (not of the cache); nullptr for nullptr.
    static std::unique_ptr<THeizungsanlageMsrOptionen> Copy(const THeizungsanlageMsrOptionen* msrOptionen);
    ~THeizungsanlageMsrOptionen() override;

    QString createXML() const;
    // starteAnwendung has no effect.
    static std::unique_ptr<THeizungsanlageMsrOptionen>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung,
            TAusdehnungAuslegung* auslegung, t_enumProgrammteil einsatzbereich);
    // The same from the element xml reads, whose child is the options' element.
    static std::unique_ptr<THeizungsanlageMsrOptionen> loadXML(TQuiranTools* toolsObject,
                                                               const TQuiranXmlLeser& xml,
                                                               TAusdehnungAuslegung* auslegung,
                                                               t_enumProgrammteil einsatzbereich);

    t_DialogueForPermission setBusmodul(int code);
    int getBusmodul();
    t_DialogueForPermission setWasserzaehler(int code);
    int getWasserzaehler(bool mitStart);
    t_DialogueForPermission setErweiterungsModul(bool value);
    bool getErweiterungsModul();
    t_DialogueForPermission setMembranbruchmelder(bool value);
    bool getMembranbruchmelder();
    t_DialogueForPermission setElektroKapazitaetsermittlung(bool value);
    bool getElektroKapazitaetsermittlung();
    t_DialogueForPermission setVerschneideEinrichtung(bool value);
    bool getVerschneideEinrichtung();

    bool isBusmodulEnabled(int code);
    bool isWasserzaehlerEnabled(int code);
    bool isKontaktwasserzaehlerEnabled();
    bool isIoModulEnabled();
    bool isMembranbruchmelderEnabled();
    bool isElektroKapazitaetsermittlungEnabled();
    bool isVerschneideEinrichtungEnabled();
    bool isForDS() const { return forDS; }
    QString getRs485Status();

    // Takes the choices of alt (water meter, bus module, extension module, membrane-break detector, the
    // softening's capacity measurement and blending device) over, whatever this solution offers of them.
    void uebernimmWahl(const THeizungsanlageMsrOptionen& alt);
    // The options chosen that the solution does not offer, and that the getters therefore leave out, each
    // named as the options dialog names it in the user's language; empty where every choice holds.
    QStringList nichtAngeboteneWahl();
    // Re-selects the make-up unit of the sizing for the chosen water meter.
    void changeSettings();
    // Before the options dialog opens: a station's make-up set fixes its water meter.
    void openMsrOptions();
    // Forgets what the database enabled, so the next reading asks again.
    void refreshInput();
    void anhaengenArtikellisteMSROptionen(t_ArrQuiranInputDatanormArtikel& liste, bool nurQuiranArtikel,
                                          t_enumDatanormBereich bereich, int nrIfNeeded);

    TAusdehnungAuslegung* getAuslegung() const { return auslegung; }
    // The sizing that owns these options; the restore and copies set it.
    void setAuslegung(TAusdehnungAuslegung* value) { auslegung = value; }

private:
    friend struct TAuslegungPruefer;

    THeizungsanlageMsrOptionen(TQuiranTools* toolsObject, TAusdehnungAuslegung* auslegung,
                               t_enumProgrammteil auslegenFuer);

    TRecMsrOptions ermittleEnabledValues();
    bool busmoduleVerfuegbar();
    bool istIoModulVerfuegbar();
    bool istWasserzaehlerWaehlbar() const;
    bool istMasterSlave() const;
    // The accessories of the solution these options belong to.
    t_Zubehoer zubehoerDerLoesung() const;

    bool forDS = false;
    bool erweiterungsModul = false;
    bool membranbruchmelder = false;
    int busmodul = MSR_BUSMODUL_KEINS;
    int wasserzaehler = MSR_WASSERZAEHLER_MIT;
    bool elektroKapazitaetsermittlung = false;
    bool verschneideEinrichtung = false;
    bool startWithTuspelandor = false;
    TAusdehnungAuslegung* auslegung = nullptr;
    t_enumProgrammteil auslegenFuer = HEIZUNGSANLAGE;
    std::unique_ptr<QStringList> FMsrReferenceList;
    TRecMsrOptions FEnabledValues;
    bool FEnabledValuesSetted = false;
};
