/*
 * Finds the current project's geothermal source and supplies the translatable texts for its
 * choices. The accessors ask the project again on each call and pass on null when there is no
 * source, so callers must check. The texts keep the order of their tables, so a list index is also
 * a table index.
 */
#include "module_pages/ErdwaermequelleZugang.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "heating/SolaranlageRohrleitungen.h"
#include "modules/ErdwaermequelleBerechnung.h"
#include "modules/ErdwaermequelleSystem.h"
#include "shell/QuiranSeitenBasis.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

TErdwaermequelleBerechnung* erdwaermequelle() {
    return erdwaermequelleDesProjekts(getToolsInstance());
}

TErdwaermequelleWaermepumpen* waermepumpenDerQuelle() {
    const TErdwaermequelleBerechnung* q = erdwaermequelle();
    return q ? q->getWaermepumpen() : nullptr;
}

TErdwaermequelleSystem* systemDerQuelle() {
    const TErdwaermequelleBerechnung* q = erdwaermequelle();
    return q ? q->getSystem() : nullptr;
}

namespace {
template <size_t N>
QList<t_LocalizedString> liste(const std::array<t_LocalizedString, N>& texte, size_t anzahl = N) {
    // A count above N is cut to N, so the copy never runs past the table.
    return QList<t_LocalizedString>(texte.begin(), texte.begin() + qsizetype(std::min(anzahl, N)));
}
} // namespace

QList<t_LocalizedString> kategorieTexte() {
    // Only the first two entries of the table are offered.
    return liste(erdwaermeGewinnungssystemTexte(), 2);
}

QList<t_LocalizedString> sondentypTexte() {
    return liste(erdwaermeSondentypTexte());
}

QList<t_LocalizedString> sondenDNTexte() {
    QList<t_LocalizedString> r;
    for (const t_solaranlageRohrDNs& dn : erdwaermeSondenDNs())
        r.append(dn.translation);
    return r;
}

QList<t_LocalizedString> bodenartTexte() {
    return liste(erdwaermeBodenartTexte());
}

QList<t_LocalizedString> betriebsstundenTexte() {
    return liste(erdwaermeBetriebsstundenTexte());
}
