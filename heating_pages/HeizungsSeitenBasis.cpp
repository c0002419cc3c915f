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
template <class T> T* partnerDesTeils(t_enumProgrammteil teil) {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? dynamic_cast<T*>(tools->getProgrammteil(teil)) : nullptr;
}
} // namespace

TAusdehnungDruecke* drueckeDesTeils(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE: {
        const TAusdehnungBerechnung* h = heizungsanlage();
        return h ? h->getDruecke() : nullptr;
    }
    case SYSTEMKREIS:
    case KALTWASSERNETZ:
    case ERDWAERMEQUELLE: {
        const TDrueckeTeil* p = partnerDesTeils<TDrueckeTeil>(teil);
        return p ? p->getDruecke() : nullptr;
    }
    default:
        return nullptr;
    }
}

TAusdehnungAnforderungen* anforderungenDesTeils(t_enumProgrammteil teil) {
    switch (teil) {
    case HEIZUNGSANLAGE: {
        const TAusdehnungBerechnung* h = heizungsanlage();
        return h ? h->getAnforderungen() : nullptr;
    }
    case SCHNELLAUSLEGUNG:
    case KALTWASSERNETZ:
    case ERDWAERMEQUELLE: {
        const TAnforderungenTeil* p = partnerDesTeils<TAnforderungenTeil>(teil);
        return p ? p->getAnforderungen() : nullptr;
    }
    default:
        return nullptr;
    }
}

bool setzeNeueAnforderungen(t_enumProgrammteil teil, std::unique_ptr<TAusdehnungAnforderungen> neue) {
    if (!neue)
        return false;
    switch (teil) {
    case HEIZUNGSANLAGE:
        if (TAusdehnungBerechnung* h = heizungsanlage()) {
            h->setNeueAnforderungen(std::move(neue));
            return true;
        }
        return false;
    case SCHNELLAUSLEGUNG:
    case KALTWASSERNETZ:
    case ERDWAERMEQUELLE:
        if (TAnforderungenTeil* p = partnerDesTeils<TAnforderungenTeil>(teil)) {
            p->setNeueAnforderungen(std::move(neue));
            return true;
        }
        return false;
    default:
        return false;
    }
}

TWasservorlageSystem* wasservorlageDesTeils(t_enumProgrammteil teil) {
    if (teil != ERDWAERMEQUELLE)
        return nullptr;
    const TWasservorlageTeil* p = partnerDesTeils<TWasservorlageTeil>(teil);
    return p ? p->getWasservorlageSystem() : nullptr;
}
