#pragma once

// What the pages of the geothermal source share: its objects from the project's manager, each nullptr
// while the project holds no such manager (also while the manager is being rebuilt on a load), their
// texts and the lists to choose from.

#include "foundation/QuiranXmlKonstanten.h"
#include "modules/ErdwaermequelleSystem.h"
#include "shell/QuiranEinheiten.h"
#include "shell/QuiranSeitenBasis.h"

#include <QList>
#include <QString>

class QComboBox;
class QWidget;
class TErdwaermequelleBerechnung;
class TErdwaermequelleSystem;
class TErdwaermequelleWaermepumpen;

TErdwaermequelleBerechnung* erdwaermequelle();
TErdwaermequelleWaermepumpen* waermepumpenDerQuelle();
TErdwaermequelleSystem* systemDerQuelle();

// The entries of the lists, in the order of the values they stand for.
QList<t_LocalizedString> kategorieTexte(); // probe and collector; a pile is shown as collector
QList<t_LocalizedString> sondentypTexte();
QList<t_LocalizedString> sondenDNTexte();
QList<t_LocalizedString> bodenartTexte();
QList<t_LocalizedString> betriebsstundenTexte();

inline const t_LocalizedString TEXT_VERDAMPFERLEISTUNG{3356, QStringLiteral("Verdampferleistung")};
inline const t_LocalizedString TEXT_SONDENTIEFE{3402, QStringLiteral("Sondentiefe")};
inline const t_LocalizedString TEXT_SONDENZAHL{3384, QStringLiteral("Sondenzahl")};
inline const t_LocalizedString TEXT_SONDENTYP{3386, QStringLiteral("Sondentyp")};
inline const t_LocalizedString TEXT_DIMENSION{3387, QStringLiteral("Dimension")};
inline const t_LocalizedString TEXT_INHALT{1449, QStringLiteral("Inhalt")};
inline const t_LocalizedString TEXT_BEKANNT{297, QStringLiteral("bekannt")};
inline const t_LocalizedString TEXT_NR{2884, QStringLiteral("Nr")};
