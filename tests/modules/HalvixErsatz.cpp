// A stand-in for the heat-exchanger engine: it answers what the test tells it, so that the binding meets
// replies the real engine never gives. Built without CloseSession as a second library
// (HALVIX_ERSATZ_OHNE_CLOSESESSION) for a library that lacks a function.

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#define ERSATZ_API extern "C" __attribute__((visibility("default")))

namespace {

std::map<std::string, std::string>& antworten() {
    static std::map<std::string, std::string> a;
    return a;
}
std::map<std::string, int>& aufrufe() {
    static std::map<std::string, int> a;
    return a;
}

// The reply set for key; a key without reply fails the call.
int antworte(const std::string& schluessel, char* puffer) {
    ++aufrufe()[schluessel];
    const auto it = antworten().find(schluessel);
    if (it == antworten().end())
        return 0;
    if (puffer) {
        const std::size_t platz = std::strlen(puffer);
        const std::size_t n = std::min(platz, it->second.size());
        std::memcpy(puffer, it->second.data(), n);
        puffer[n] = '\0';
    }
    return 1;
}

std::string text(const char* c) {
    return c ? c : "";
}

} // namespace

// Sets the reply to a call ("GetMediaClassList", "GetMediaListToClass:<class>", ...); a null reply
// removes it. Clears everything, calls counted included, for a null key.
ERSATZ_API void halvixErsatzAntwort(const char* schluessel, const char* antwort) {
    if (!schluessel) {
        antworten().clear();
        aufrufe().clear();
    } else if (!antwort)
        antworten().erase(schluessel);
    else
        antworten()[schluessel] = antwort;
}

ERSATZ_API int halvixErsatzAufrufe(const char* schluessel) {
    return aufrufe()[text(schluessel)];
}

ERSATZ_API int ConnectToPheUnit(const char*, char* info) {
    return antworte("ConnectToPheUnit", info);
}
ERSATZ_API int DisonnectToPheUnit(char*) {
    return antworte("DisonnectToPheUnit", nullptr);
}
#ifndef HALVIX_ERSATZ_OHNE_CLOSESESSION
ERSATZ_API int CloseSession(char*) {
    return antworte("CloseSession", nullptr);
}
#endif
ERSATZ_API int GetMediaClassList(char*, char* puffer) {
    return antworte("GetMediaClassList", puffer);
}
ERSATZ_API int GetMediaListToClass(char*, const char* klasse, char* puffer) {
    return antworte("GetMediaListToClass:" + text(klasse), puffer);
}
ERSATZ_API int GetAppPropertyTypeItemList(char*, const char* eigenschaft, char* puffer) {
    return antworte("GetAppPropertyTypeItemList:" + text(eigenschaft), puffer);
}
ERSATZ_API int GetAppPropertyTypeItemInfo(char*, const char*, long, char* puffer) {
    return antworte("GetAppPropertyTypeItemInfo", puffer);
}
ERSATZ_API int ValidatePheUnitInputValues(char*) {
    return antworte("ValidatePheUnitInputValues", nullptr);
}
ERSATZ_API int CalculatePheUnit(char*) {
    return antworte("CalculatePheUnit", nullptr);
}
ERSATZ_API int GetMessageList(char*, char* puffer) {
    return antworte("GetMessageList", puffer);
}
ERSATZ_API int SetValuesToPheUnitMemberRef(char*, const char*, const char*) {
    return antworte("SetValuesToPheUnitMemberRef", nullptr);
}
ERSATZ_API int GetValuesPheUnitMemberRef(char*, char* puffer, const char*) {
    return antworte("GetValuesPheUnitMemberRef", puffer);
}
ERSATZ_API int GetDataTypeInfoPheUnitMemberRef(char*, char* puffer) {
    return antworte("GetDataTypeInfoPheUnitMemberRef", puffer);
}
ERSATZ_API int GetResultUnitListMemberRef(char*, char* puffer) {
    return antworte("GetResultUnitListMemberRef", puffer);
}
ERSATZ_API int GetResultUnitDataMemberRef(char*, const char* einheit, char* puffer, const char*) {
    return antworte("GetResultUnitDataMemberRef:" + text(einheit), puffer);
}
