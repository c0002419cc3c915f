#pragma once

// The binding of the heat-exchanger engine: its library, loaded once per program run from the engine
// folder below the program folder, its fifteen functions, and the connection of one heat-exchanger
// manager. Every step is written to the console of the in-house mode; why the engine cannot be used is
// kept for the user's message (getFehlergrund).

#include "foundation/QuiranBLL.h"
#include "modules/WaermeuebertragerMedien.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <memory>

// The engine's library in its folder (motorPfade, foundation/QuiranMotorordner.h).
inline constexpr QLatin1String HALVIX_BIBLIOTHEK("libhalvixComClient.so");
// The login the engine is connected with: seven fields joined by ";".
inline constexpr char HALVIX_ANMELDUNG[] = "3;pxp;ehsoe;6;7;5375;02";
inline constexpr int HALVIX_VERBINDUNGSVERSUCHE = 5;
inline constexpr int HALVIX_SERVER_WARTEN_MS = 500;
// The XML element of the binding; it carries nothing.
inline constexpr QLatin1String HALVIX_XML_SCHNITTSTELLE("schnittst");

// The blanks each call hands the engine.
inline constexpr int HALVIX_PUFFER_VERBINDUNG = 255;
inline constexpr int HALVIX_PUFFER_MEDIEN = 10000;
inline constexpr int HALVIX_PUFFER_OPTIONEN = 4000;
inline constexpr int HALVIX_PUFFER_MELDUNGEN = 4000;
inline constexpr int HALVIX_PUFFER_EINHEITEN = 4000;
inline constexpr int HALVIX_PUFFER_WERTE = 5000;

// The answer of one engine call. A function the library does not export is never called: the call
// then counts as failed with aufgeloest false. text is what the engine left in the buffer, up to its
// NUL and never beyond the buffer; abgeschnitten where it fills the buffer to its end, so that more
// of it may have been lost.
struct t_HalvixAntwort {
    bool aufgeloest = false;
    bool erfolg = false;
    QByteArray text;
    bool abgeschnitten = false;
};

class TWaermeuebertragerSchnittstelle : public TQuiranBLL {
public:
    explicit TWaermeuebertragerSchnittstelle(TQuiranTools* toolsObject);

    // The element carries nothing: every project gets a binding without connection.
    static std::unique_ptr<TWaermeuebertragerSchnittstelle>
    loadXML(TQuiranTools* toolsObject, const QString& xmlContent, bool starteAnwendung);
    QString createXml() const;

    // The connection info of the open connection; empty while none is open.
    const QByteArray& getStConnect() const { return stConnect; }

    // Loads the library from the folder path and resolves its functions; true at once when it is loaded
    // already (once per run). False, with the reason logged and kept, when the folder or the library is
    // missing, when a folder has the library's name, when the file is no shared library of this machine
    // or is cut short (it is then never handed to the loader, pruefeBibliothek), when loading fails or
    // when the library lacks the connect function; other missing functions are logged and stay
    // unresolved. The search path of the process is left as it is.
    bool ConnectToLibrary(const QString& path);
    // fromFinalization false: nothing, true (the library stays for the run). True: forgets the
    // functions and unloads the library; whether unloading succeeded.
    static bool DisconnectLibrary(bool fromFinalization);
    // Whether the library of this run is loaded.
    static bool istBibliothekGeladen();

    // The engine runs inside the program: there is no server to look for or to start.
    bool isServerStarted() const { return true; }
    bool startHalvixServer() { return isServerStarted(); }

    // Opens the connection: loads the library when needed and connects (up to five tries). True at once
    // when a connection is open.
    bool loadHalvixLibrary();
    // Closes the connection; the library stays loaded, a later loadHalvixLibrary connects again.
    bool unloadHalvixLibrary();
    // Before the heat-exchanger pages: waits for the server, opens the connection and loads the medium
    // classes into medien. Whether the classes came from the engine.
    bool loadHalvixData(TWaermeuebertragerMedien& medien);

    // The medium classes kept (oils and outdated media dropped), each with its media; erfolg tells
    // whether the engine answered.
    t_ArrLocalizedMedium ladeMedienklassen(bool& erfolg);
    // Loads them into medien (also an empty list); whether the engine answered.
    bool ladeMedienklassen(TWaermeuebertragerMedien& medien);
    // The media of one class that the heat exchanger offers (water, ethylene and propylene glycol), in
    // the engine's order.
    t_ArrSubLocalizedMedium ladeMedienDerKlasse(int classCode);

    // The engine's calls on the open connection, each with the buffer the engine expects.
    t_HalvixAntwort getMediaClassList();
    t_HalvixAntwort getMediaListToClass(int classCode);
    t_HalvixAntwort getAppPropertyTypeItemList(int propertyId);
    t_HalvixAntwort setValuesToPheUnitMemberRef(const QByteArray& werte);
    // The number of result units; 0 when the function is missing.
    int calculatePheUnit();
    t_HalvixAntwort getMessageList();
    // The value list of member 103, one name per result unit.
    t_HalvixAntwort getResultUnitListMemberRef();
    // ids: member ids, each followed by ";".
    t_HalvixAntwort getDataTypeInfoPheUnitMemberRef(const QByteArray& ids);
    t_HalvixAntwort getResultUnitDataMemberRef(int unitIndex, const QByteArray& ids);
    t_HalvixAntwort getValuesPheUnitMemberRef(const QByteArray& ids);

    // Why the last connection, load or medium list failed, in the user's language: the library missing,
    // unreadable, no library or damaged, of another architecture, lacking functions, or a call failing.
    // Empty after a success.
    const QString& getFehlergrund() const { return fehlergrund; }
    // The reason a failing call of the engine function gives: the library lacks it, or it answered with
    // a failure.
    QString aufrufgrund(const char* funktion) const;
    // The reason an answer of the engine function that cannot be read gives, quoting no more of the
    // answer than its start (halvixAntwortauszug); the whole answer belongs in the console.
    QString antwortgrund(const char* funktion, const QByteArray& antwort) const;

private:
    // Keeps the reason; false.
    bool scheitere(const QString& text);

    QByteArray stConnect;
    QString fehlergrund;
};
