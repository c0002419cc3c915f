// The engine's C interface: connections, the lists, the member values and the buffers.

#include "modules/halvix/halvixComClient.h"

#include "modules/halvix/HalvixRechnung.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace halvix;

namespace {

// What one connection keeps between calls: the inputs set so far and the outcome of the last check
// or calculation. ergebnis always belongs to the current eingabe, because
// SetValuesToPheUnitMemberRef empties it whenever inputs are set.
struct Sitzung {
    Werte eingabe;
    Ergebnis ergebnis;
    bool gerechnet = false;
};

// One mutex guards the session map, the sessions in it and the counter. It is not recursive, so
// the exported functions take it and the helpers must not lock it again.
struct Zustand {
    std::mutex sperre;
    std::map<std::string, Sitzung> sitzungen;
    long long naechste = 1;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

// What a caller's buffer may take: its text up to the NUL.
std::size_t platz(const char* puffer) {
    return puffer ? std::strlen(puffer) : 0;
}

// Writes text and its NUL into the buffer without passing the buffer's own NUL. A text that does not
// fit leaves the buffer empty.
bool schreibe(char* puffer, const std::string& text) {
    if (!puffer)
        return false;
    // The room is measured before anything is written, since strlen finds the end only while the
    // filler stands. After a reply of 5 characters the same buffer has room for 5, so a caller has
    // to refill it before using it again.
    const std::size_t n = platz(puffer);
    // A text of exactly n characters still fits: its NUL lands on the buffer's own NUL.
    if (text.size() > n) {
        puffer[0] = '\0';
        return false;
    }
    std::memcpy(puffer, text.data(), text.size());
    puffer[text.size()] = '\0';
    return true;
}

std::string text(const char* c) {
    return c ? std::string(c) : std::string();
}

// Callers pad buffers with blanks, so only ' ' is cut; tabs and line ends stay. For "  12 " the
// first kept index is 2 and the last 3, which gives a length of 2.
std::string ohneRandLeerzeichen(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Empty parts are kept, so the result has one entry more than there are separators: "a;b;" gives
// "a", "b" and "", and an empty text gives one empty part. trenner must not be empty, or anfang
// would not advance and the loop would not end.
std::vector<std::string> teile(const std::string& s, const std::string& trenner) {
    std::vector<std::string> ergebnis;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t bei = s.find(trenner, anfang);
        ergebnis.push_back(s.substr(anfang, bei == std::string::npos ? std::string::npos : bei - anfang));
        if (bei == std::string::npos)
            return ergebnis;
        anfang = bei + trenner.size();
    }
}

std::string verbinde(const std::vector<std::string>& liste) {
    std::string s;
    for (std::size_t i = 0; i < liste.size(); ++i)
        s += (i ? "||" : "") + liste[i];
    return s;
}

// Accepts blanks around an optional "-" and digits, nothing else: " 42 " gives 42, while "+5",
// "1.5" and "-" give nothing. The limit of 12 characters keeps std::stoll within range, so it
// cannot throw here.
std::optional<long long> ganzzahl(const std::string& s) {
    const std::string t = ohneRandLeerzeichen(s);
    if (t.empty() || t.size() > 12)
        return std::nullopt;
    std::size_t i = t[0] == '-' ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9')
            return std::nullopt;
    return std::stoll(t);
}

// The member ids at the start of a buffer: decimal numbers, each followed by ";", then blanks.
std::optional<std::vector<int>> memberIds(const char* puffer) {
    std::vector<int> ids;
    // "103;104;   " is trimmed to "103;104;" and splits into "103", "104" and "". The empty part
    // is skipped, so the closing ";" adds no id. One bad id rejects the whole buffer, while a
    // blank or null buffer gives an empty list.
    for (const std::string& teil : teile(ohneRandLeerzeichen(text(puffer)), ";")) {
        if (ohneRandLeerzeichen(teil).empty())
            continue;
        const auto id = ganzzahl(teil);
        if (!id || *id < 0 || *id > 100000)
            return std::nullopt;
        ids.push_back(int(*id));
    }
    return ids;
}

// The caller must hold the lock, and may use the pointer only as long as it does: CloseSession on
// another thread could otherwise erase the session. A null info is looked up as an empty text,
// which no session has as its key.
Sitzung* finde(const char* info) {
    const auto it = zustand().sitzungen.find(text(info));
    return it == zustand().sitzungen.end() ? nullptr : &it->second;
}

struct Eintrag {
    int id;
    const char* name;
};
struct Optionsliste {
    int eigenschaft;
    std::vector<Eintrag> eintraege;
};

// Names are Windows-1252 bytes, written as hex escapes so that the source encoding does not
// matter. An escape swallows every hex digit that follows, so a name with 0-9 or a-f right after
// one needs its literal split there.
const std::vector<Optionsliste>& optionslisten() {
    static const std::vector<Optionsliste> listen{
        {1, {{1, "1.4401 (AISI 316)"}, {2, "1.4301 (AISI 304)"}}},
        {2, {{1, "Kupfer"}, {2, "Nickel"}}},
        {4, {{1, "0.4 mm"}, {2, "0.5 mm"}}},
        {6, {{1, "BX"}}},
        {7, {{1, "klein"}, {2, "mittel"}, {3, "gro\xdf"}}},
        {11, {{1, "BX 1"}, {2, "BX 2"}, {3, "BX 3"}}},
        {12, {{1, "gel\xf6tet"}}},
        {14, {{1, "ohne"}}},
        {16, {{1, "H (steil)"}, {2, "L (flach)"}, {3, "M (gemischt)"}}},
    };
    return listen;
}

const Optionsliste* findeListe(const char* eigenschaft) {
    const auto id = ganzzahl(text(eigenschaft));
    for (const Optionsliste& l : optionslisten())
        if (id && l.eigenschaft == *id)
            return &l;
    return nullptr;
}

struct Klasse {
    int id;
    const char* name;
};
constexpr Klasse KLASSEN[] = {{1, "Wasser"}, {2, "W\xe4ssrige Glykoll\xf6sungen"}};

// Ids not listed here, unknown ones included, count as numbers: 1500 is answered with "1500;D".
char typ(int id) {
    switch (id) {
    case 103:
    case 2800:
    case 1504:
    case 1800:
    case 700:
    case 900:
    case 719:
    case 2900:
    case 702:
    case 902:
        return 'S';
    case 104:
    case 1801:
    case 1802:
    case 2000:
    case 2001:
    case 2200:
    case 2201:
    case 701:
    case 901:
        return 'I';
    default:
        return 'D';
    }
}

std::string wert(const Werte& werte, int id) {
    const auto it = werte.find(id);
    return it == werte.end() ? std::string() : it->second;
}

// Each id yields one entry, an empty one where neither map knows it, so the reply stays aligned
// with the request. A value present in werte wins even when it is empty; ersatz is asked only if
// the id is missing there.
std::string werteliste(const std::vector<int>& ids, const Werte& werte, const Werte& ersatz) {
    std::vector<std::string> liste;
    for (int id : ids)
        liste.push_back(werte.count(id) ? wert(werte, id) : wert(ersatz, id));
    return verbinde(liste);
}

} // namespace

extern "C" {

int ConnectToPheUnit(const char* login, char* info) {
    // Seven fields mean exactly six semicolons; what the fields contain is not examined.
    if (teile(text(login), ";").size() != 7)
        return 0;
    Zustand& z = zustand();
    const std::lock_guard lock(z.sperre);
    const std::string kennung = "HLX;" + std::to_string(z.naechste);
    if (!schreibe(info, kennung))
        return 0;
    // The number is used up and the session created only after the info has reached the caller. A
    // buffer too short for "HLX;1" therefore leaves no session behind that nobody could name.
    ++z.naechste;
    z.sitzungen[kennung] = Sitzung();
    return 1;
}

int DisonnectToPheUnit(char* info) {
    const std::lock_guard lock(zustand().sperre);
    // Only confirms that the session exists; it keeps its inputs and results until CloseSession
    // erases it.
    return finde(info) ? 1 : 0;
}

int CloseSession(char* info) {
    const std::lock_guard lock(zustand().sperre);
    return zustand().sitzungen.erase(text(info)) ? 1 : 0;
}

int GetMediaClassList(char* info, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    if (!finde(info))
        return 0;
    std::vector<std::string> liste;
    for (const Klasse& k : KLASSEN)
        liste.push_back(std::to_string(k.id) + ";" + k.name);
    return schreibe(buffer, verbinde(liste)) ? 1 : 0;
}

int GetMediaListToClass(char* info, const char* classId, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    const auto klasse = ganzzahl(text(classId));
    if (!finde(info) || !klasse)
        return 0;
    std::vector<std::string> liste;
    for (const Medium& m : medien())
        if (m.klasse == *klasse)
            liste.push_back(std::to_string(m.code) + ";" + m.name);
    // An unknown class and one without media both fail here, and the buffer keeps its filler.
    if (liste.empty())
        return 0;
    return schreibe(buffer, verbinde(liste)) ? 1 : 0;
}

int GetAppPropertyTypeItemList(char* info, const char* propertyId, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    const Optionsliste* l = findeListe(propertyId);
    if (!finde(info) || !l)
        return 0;
    std::vector<std::string> liste;
    for (const Eintrag& e : l->eintraege)
        liste.push_back(std::to_string(e.id) + ";" + e.name);
    return schreibe(buffer, verbinde(liste)) ? 1 : 0;
}

int GetAppPropertyTypeItemInfo(char* info, const char* propertyId, long itemId, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    const Optionsliste* l = findeListe(propertyId);
    if (!finde(info) || !l)
        return 0;
    for (const Eintrag& e : l->eintraege)
        if (e.id == itemId)
            return schreibe(buffer, std::to_string(e.id) + ";" + e.name) ? 1 : 0;
    return 0;
}

int SetValuesToPheUnitMemberRef(char* info, const char* values, const char* /*reserved*/) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    if (!s)
        return 0;
    // The pairs are collected first, so a malformed one fails the call without changing any input.
    // If an id comes twice, the later pair wins.
    Werte neu;
    for (const std::string& paar : teile(text(values), "||")) {
        if (ohneRandLeerzeichen(paar).empty())
            continue;
        // Only the first ";" separates, so a value may itself contain semicolons. "709;353.15"
        // becomes id 709 with the text "353.15"; "709;" stores an empty text.
        const std::size_t trenner = paar.find(';');
        const auto id = ganzzahl(paar.substr(0, trenner));
        if (trenner == std::string::npos || !id || *id < 0 || *id > 100000)
            return 0;
        neu[int(*id)] = ohneRandLeerzeichen(paar.substr(trenner + 1));
    }
    // New values are laid over the old ones: ids not named in this call keep what they had.
    for (auto& [id, w] : neu)
        s->eingabe[id] = w;
    s->gerechnet = false;
    // Results of the former inputs must not be read as results of the new ones. Until the next
    // calculation GetValuesPheUnitMemberRef answers from the inputs alone.
    s->ergebnis = Ergebnis();
    return 1;
}

int ValidatePheUnitInputValues(char* info) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    if (!s)
        return 0;
    // pruefe fills the list afresh, so messages of an earlier check do not pile up. Units already
    // calculated stay.
    s->ergebnis.meldungen.clear();
    return pruefe(s->eingabe, s->ergebnis.meldungen) ? 1 : 0;
}

int CalculatePheUnit(char* info) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    if (!s)
        return 0;
    // The lock is held throughout the calculation, so calls from other threads wait, those of
    // other sessions too.
    s->ergebnis = berechne(s->eingabe);
    s->gerechnet = true;
    return int(s->ergebnis.einheiten.size());
}

int GetMessageList(char* info, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    if (!s)
        return 0;
    // This local hides the helper text() for the rest of the function. Without messages the reply
    // is an empty text and the call still succeeds.
    std::string text;
    for (const Meldung& m : s->ergebnis.meldungen)
        text += (text.empty() ? "" : "\r\n") + m.zeile();
    return schreibe(buffer, text) ? 1 : 0;
}

int GetResultUnitListMemberRef(char* info, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    // The buffer carries the request and later the reply, so the ids have to be read before
    // schreibe overwrites them.
    const auto ids = memberIds(buffer);
    if (!s || !ids || ids->empty() || s->ergebnis.einheiten.empty())
        return 0;
    std::vector<std::string> liste;
    // A unit lacking the member gives an empty entry, so position i in the reply remains unit i.
    for (const Einheit& e : s->ergebnis.einheiten)
        liste.push_back(wert(e.werte, ids->front()));
    return schreibe(buffer, verbinde(liste)) ? 1 : 0;
}

int GetDataTypeInfoPheUnitMemberRef(char* info, char* buffer) {
    const std::lock_guard lock(zustand().sperre);
    const auto ids = memberIds(buffer);
    if (!finde(info) || !ids)
        return 0;
    std::vector<std::string> liste;
    for (int id : *ids)
        liste.push_back(std::to_string(id) + ";" + typ(id));
    return schreibe(buffer, verbinde(liste)) ? 1 : 0;
}

int GetResultUnitDataMemberRef(char* info, const char* unitIndex, char* buffer, const char* /*reserved*/) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    const auto ids = memberIds(buffer);
    const auto index = ganzzahl(text(unitIndex));
    // The index counts from 0: with three units 0 to 2 are valid, and without a calculation none
    // is.
    if (!s || !ids || !index || *index < 0 || *index >= (long long)s->ergebnis.einheiten.size())
        return 0;
    return schreibe(buffer, werteliste(*ids, s->ergebnis.einheiten[std::size_t(*index)].werte, s->eingabe))
               ? 1
               : 0;
}

int GetValuesPheUnitMemberRef(char* info, char* buffer, const char* /*reserved*/) {
    const std::lock_guard lock(zustand().sperre);
    Sitzung* s = finde(info);
    const auto ids = memberIds(buffer);
    if (!s || !ids)
        return 0;
    static const Werte leer;
    // With no result unit the empty map makes werteliste take every value from the inputs.
    const Werte& einheit = s->ergebnis.einheiten.empty() ? leer : s->ergebnis.einheiten.front().werte;
    return schreibe(buffer, werteliste(*ids, einheit, s->eingabe)) ? 1 : 0;
}

} // extern "C"
