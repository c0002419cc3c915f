#pragma once

// The plate heat-exchanger engine halvix: a client library the program loads at run time from its
// engine folder. It runs inside the calling process; there is no server and it keeps no settings.
//
// Every function returns nonzero for success. Texts are 8-bit (Windows-1252) and NUL-terminated.
// `info` is the connection info that ConnectToPheUnit wrote. An output buffer comes pre-filled: its
// length (up to its NUL) is what the engine may write, the NUL included; the engine never writes past
// the buffer's own NUL. A reply that does not fit is not written: the buffer becomes empty and the
// call fails. Numbers go with "." as decimal separator whatever the locale; lists are entries joined
// by "||", a list entry an id, a semicolon and a name; a value list holds one value per entry.
//
// Member ids name the engine's values. Input members (set with SetValuesToPheUnitMemberRef as pairs
// "id;value" joined by "||"): 1500 duty in W (0: from a flow), 1501 surface margin in %, 1502 fouling
// factor on (1/0), 1503 fouling factor in m²K/W; the warm side 701 medium code, 704 concentration as a
// fraction, 708 inlet pressure in Pa, 709 inlet and 1100 outlet temperature in K, 705 1 when the flow
// is a volume flow, 706 volume flow in m³/s, 707 mass flow in kg/s, 1600 permitted pressure drop in Pa,
// 1732 units in parallel, 1731 units in series; the cold side the same with 901, 904, 908, 909, 1300,
// 905, 906, 907, 1700, 1736, 1735. A given unit: 1601/1701 passes and 1602/1703 channels of the warm
// and of the cold side, 1707 the plate (option list 11); the other plate options 1705, 1706,
// 1708 to 1715 choose among the option lists (0: any).
// Result members of a unit: 103 standard name ("<designation> / <plates> Pl."), 2800 designation,
// 104 number of units, 108 and 110 base and sales price, 1800 plates per unit, 1801 units in parallel,
// 1802 in series, 1803 area of all units in m², 1504 plate combination, 1804 required and 1805 real
// duty in W, 1806 surface margin in %, 1807 fouling reserve in m²K/W, 1808 required and 1809 real
// logarithmic mean temperature difference in K, 1810 required and 1811 clean heat-transfer coefficient
// in W/m²K, 719 connection, 2900 plate material, 116/117 highest and lowest temperature in °C, 118/119
// highest and lowest pressure and 120 test pressure in bar; the warm side 700 medium, 704
// concentration, 708 inlet pressure in Pa, 2000 passes, 2001 channels, 2002 volume flow in m³/s, 2003
// mass flow in kg/s, 2004 inlet and 2005 real outlet temperature in K, 2007 pressure drop in Pa (channels
// and ports), 2014 density in kg/m³, 2015 heat capacity in J/(kg K), 2016 thermal conductivity in W/(m K),
// 2018 dynamic viscosity in Pa s, the four at the side's mean temperature; the cold side the same with
// 900, 904, 908 and 2200 to 2218. 1811, the clean coefficient, follows from both sides' film coefficients
// and the plate wall (modules/halvix/HalvixKanal.h).

#if defined(__GNUC__)
#define HALVIX_API __attribute__((visibility("default")))
#else
#define HALVIX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The messages of GetMessageList, one a line (lines parted by CR LF): the message's code, then each of
// its figures after a ";". Numbers are in fixed notation with "."; a side is "W" (the warm side, members
// 701 on) or "K" (the cold side, 901 on); a unit is named by its designation (member 2800). The engine
// words nothing: the caller tells the messages in its user's language. The figures of each code:
enum HalvixMeldung {
    HALVIX_MELDUNG_MEDIUM_UNBEKANNT = 1,      // side; medium code
    HALVIX_MELDUNG_KEINE_STOFFDATEN = 2,      // side; medium code; concentration (fraction); temperature °C
    HALVIX_MELDUNG_WARM_NICHT_KUEHLER = 3,    // side; inlet; outlet in °C: the warm side must cool down
    HALVIX_MELDUNG_KALT_NICHT_WAERMER = 4,    // side; inlet; outlet in °C: the cold side must warm up
    HALVIX_MELDUNG_TEMPERATURKREUZ = 5,       // none: the warm side is not warmer at both ends
    HALVIX_MELDUNG_KEINE_VORGABE = 6,         // none: neither duty nor flow
    HALVIX_MELDUNG_PLATTE_UNBEKANNT = 7,      // plate (option list 11)
    HALVIX_MELDUNG_KEIN_KANAL = 8,            // none: a given unit without channels on a side
    HALVIX_MELDUNG_KEINE_PLATTE = 9,          // none: no plate of the chosen options
    HALVIX_MELDUNG_KEINE_EINHEIT = 10,        // none: no unit of the catalogue fits
    HALVIX_MELDUNG_EINHEIT_REICHT_NICHT = 11, // designation: the given unit, rated all the same
    HALVIX_MELDUNG_GROESSTE_EINHEIT = 12,     // designation: the largest unit rated does not fit either
    // Why the unit of the line before (11 or 12) does not fit, one line each:
    HALVIX_MELDUNG_FLAECHE = 20,      // area; area needed in m² (empty where no area would do)
    HALVIX_MELDUNG_DRUCKVERLUST = 21, // side; pressure drop; permitted pressure drop in Pa
    HALVIX_MELDUNG_DRUCK = 22,        // the plate's highest pressure in bar
    HALVIX_MELDUNG_TEMPERATUR = 23    // the highest temperature in °C
};

// login: seven fields joined by ";". info: a buffer of blanks that receives the connection info.
HALVIX_API int ConnectToPheUnit(const char* login, char* info);
HALVIX_API int DisonnectToPheUnit(char* info);
// Ends the connection: its info is no longer answered.
HALVIX_API int CloseSession(char* info);
// The medium classes ("id;name||...").
HALVIX_API int GetMediaClassList(char* info, char* buffer);
// The media of one class, class id as decimal text.
HALVIX_API int GetMediaListToClass(char* info, const char* classId, char* buffer);
// One option list: 1 plate material, 2 gasket material, 4 plate thickness, 6 plate family, 7 plate
// group, 11 plate, 12 gasket type, 14 gasket fixing, 16 chevron type.
HALVIX_API int GetAppPropertyTypeItemList(char* info, const char* propertyId, char* buffer);
// One entry "id;name" of an option list.
HALVIX_API int GetAppPropertyTypeItemInfo(char* info, const char* propertyId, long itemId, char* buffer);
HALVIX_API int SetValuesToPheUnitMemberRef(char* info, const char* values, const char* reserved);
// Whether the inputs set so far allow a calculation; the reasons go to the message list.
HALVIX_API int ValidatePheUnitInputValues(char* info);
// The number of result units; 0 when none fits (the reasons are in the message list).
HALVIX_API int CalculatePheUnit(char* info);
// The messages of the last calculation, one a line (HalvixMeldung above).
HALVIX_API int GetMessageList(char* info, char* buffer);
// buffer: member ids, each followed by ";", then blanks. The reply: a value list of the first member,
// one value per result unit.
HALVIX_API int GetResultUnitListMemberRef(char* info, char* buffer);
// The same ids: "id;type" per id, type S (text), I (integer) or D (number), joined by "||".
HALVIX_API int GetDataTypeInfoPheUnitMemberRef(char* info, char* buffer);
// The values of the ids in the buffer for the result unit unitIndex (decimal text), in id order.
HALVIX_API int GetResultUnitDataMemberRef(char* info, const char* unitIndex, char* buffer,
                                          const char* reserved);
// The same for the current unit: the first result unit; before a calculation the input values.
HALVIX_API int GetValuesPheUnitMemberRef(char* info, char* buffer, const char* reserved);

#ifdef __cplusplus
}
#endif
