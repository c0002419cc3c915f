#pragma once

#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

#include <functional>

// Writes a part's technical record under the keys of its new position block, inside the store's
// transaction: false undoes the whole store.
using t_PelmTeilsatzSchreiber = std::function<bool(int angebotID, int positionsID)>;

// What a store into an offer of the offer database writes: the header row's columns, the offer it goes
// into and the part whose position block it writes.
struct t_PelmKopfdatenAuftrag {
    // The header row's project columns. Texts are cut to their column (50 characters, 100 for the
    // remark and the address); an empty address is stored as "N/A".
    QString projektnummer;
    QString projektbezeichnung;
    QString sachbearbeiter;
    QString bemerkung;
    QString adresse;
    QString datum;
    // The kind of calculation (the part's area of use, plus 128 with prices), the letterhead, the
    // currency symbol and the flags (1: fax). The user settings' saveInPelm sets them from its own.
    int berechnungsart = 0;
    QString firmenkopf;
    QString waehrungssymbol;
    int flags = 0;
    // The offer number the user typed, and whether the part's block written earlier into that offer is
    // replaced (else the new block is appended).
    QString strProjectID;
    bool ueberschreiben = false;
    // The part's current article list, the pseudo article of its main position line ("A_HEIZ" …) and
    // the part, which chooses the group headings of the list.
    t_ArrQuiranInputDatanormArtikel datanorm;
    QString einsatz;
    t_enumProgrammteil programmteil = AUSWAHL;
    // Writes the part's record in the same transaction; none: only the block and the header row.
    t_PelmTeilsatzSchreiber teilsatz;
};

// How a store into an offer ended. The output page tells the user from it: stored; no connection;
// the offer number is unknown; or the store failed in the statement errorInQuery names.
struct t_PelmKopfdatenErgebnis {
    // The position block, the header row and the part's record were written, all or nothing.
    bool gespeichert = false;
    // The offer lookup ran without a database failure.
    bool connectionSuccess = false;
    // An offer with the typed number exists.
    bool idVorhanden = false;
    // The offer held a header row already.
    bool eintragVorhandenIfNeeded = false;
    // The keys under which the part's record is stored: the offer and its new main position line.
    // 0 while they are not known.
    int angebotID = 0;
    int positionsID = 0;
    // The name of the last statement the store ran, the failing one after a failure.
    QString errorInQuery;
};

// The offer database's writer of a part's position block and header row. The product database access
// hands it out (TQuiranDAL::pelmKopfdatenSchreiber), so that the user settings reach it without knowing
// the database library.
class TPelmKopfdatenSchreiber {
public:
    virtual ~TPelmKopfdatenSchreiber() = default;
    // Looks the offer up by its number and, when it exists, writes the part's position block, the
    // header row and (through auftrag.teilsatz) the part's record in one transaction. Every failure
    // ends in the result, none as an exception.
    virtual t_PelmKopfdatenErgebnis pelmKopfdaten(const t_PelmKopfdatenAuftrag& auftrag) = 0;
};
