#pragma once

// The units shown beside values (pages, limit messages, printouts), as text ids of the program's text
// table, with the text shown where no table is at hand.

#include "foundation/QuiranXmlKonstanten.h"

#include <QString>

inline const t_LocalizedString EINHEIT_BAR{291, QStringLiteral("bar(ü)")};
inline const t_LocalizedString EINHEIT_GRAD{743, QStringLiteral("°C")};
inline const t_LocalizedString EINHEIT_KW{2304, QStringLiteral("kW")};
inline const t_LocalizedString EINHEIT_L{2305, QStringLiteral("l")};
inline const t_LocalizedString EINHEIT_LITER{615, QStringLiteral("Liter")};
inline const t_LocalizedString EINHEIT_M{2777, QStringLiteral("m")};
inline const t_LocalizedString EINHEIT_M2{777, QStringLiteral("m²")};
inline const t_LocalizedString EINHEIT_MM{2309, QStringLiteral("mm")};
// Metres of water column, a pump's head.
inline const t_LocalizedString EINHEIT_MWS{784, QStringLiteral("mWS")};
inline const t_LocalizedString EINHEIT_PROZENT{2846, QStringLiteral("%")};
// The share of a water/glycol mixture: by volume in every part and document.
inline const t_LocalizedString EINHEIT_VOLUMENPROZENT{10433, QStringLiteral("Vol.-%")};
