/*
 * Finds the input objects behind the pages by asking the part's manager for an interface, so a
 * page needs to know only the part and not its manager's class. Nothing is stored between calls,
 * and the pointers returned stay the manager's own.
 */
#include "heating_pages/HeizungsSeitenBasis.h"

#include "foundation/QuiranTools.h"
#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungBerechnung.h"
#include "heating/AusdehnungSeitenPartner.h"
#include "shell/QuiranStandardForm.h"
#include "shell/wndQuiranMainHilfetext.h"
#include "shell/wndQuiranMainRadGridTable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

TAusdehnungBerechnung* heizungsanlage() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getHeizungsanlage() : nullptr;
}

namespace {
// The cast covers two cases at once: a part the project lacks and a manager without the interface
// T both come back as null.
template <class T> T* partnerDesTeils(t_enumProgrammteil teil) {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? dynamic_cast<T*>(tools->getProgrammteil(teil)) : nullptr;
}
} // namespace

// The managers that offer the shared pages' values say so by their interfaces; any other part has none.
TAusdehnungDruecke* drueckeDesTeils(t_enumProgrammteil teil) {
    const TDrueckeTeil* p = partnerDesTeils<TDrueckeTeil>(teil);
    return p ? p->getDruecke() : nullptr;
}

TAusdehnungAnforderungen* anforderungenDesTeils(t_enumProgrammteil teil) {
    const TAnforderungenTeil* p = partnerDesTeils<TAnforderungenTeil>(teil);
    return p ? p->getAnforderungen() : nullptr;
}

bool setzeNeueAnforderungen(t_enumProgrammteil teil, std::unique_ptr<TAusdehnungAnforderungen> neue) {
    if (!neue)
        return false;
    TAnforderungenTeil* p = partnerDesTeils<TAnforderungenTeil>(teil);
    if (!p)
        return false;
    // Ownership passes to the manager only here; on the earlier returns the parameter still owns
    // the object and frees it. Pointers to the former requirements must not be used after this
    // call.
    p->setNeueAnforderungen(std::move(neue));
    return true;
}

TWasservorlageSystem* wasservorlageDesTeils(t_enumProgrammteil teil) {
    const TWasservorlageTeil* p = partnerDesTeils<TWasservorlageTeil>(teil);
    return p ? p->getWasservorlageSystem() : nullptr;
}
