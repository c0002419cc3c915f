#include "module_pages/wndQuiranSolaranlageAnforderungen.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "modules/SolaranlageBerechnung.h"

#include <QLabel>
#include <QRadioButton>

namespace {

const t_LocalizedString TEXT_MEMBRANSCHUTZ{915, QStringLiteral("Schutz der Membrane")};
const t_LocalizedString TEXT_VORSCHALTGEFAESS{967, QStringLiteral("Vorschaltgefäß")};
const t_LocalizedString TEXT_GROESSE{222, QStringLiteral("Anforderungen an die Größe")};
const t_LocalizedString TEXT_HOEHE{521, QStringLiteral("Höhe")};
const t_LocalizedString TEXT_DURCHMESSER{391, QStringLiteral("Durchmesser")};

} // namespace

TfrmSolaranlageAnforderungen::TfrmSolaranlageAnforderungen(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSolaranlage<>, &TSolaranlageBerechnung::getAnforderungen) {
    resize(443, qMax(height(), 300));

    pnlMembranschutz = neuesPanel(this, "pnlMembranschutz", QRect(10, 11, PANEL_BREITE, 68));
    rboMembrVorschaltgefaess = new QRadioButton(pnlMembranschutz);
    rboMembrVorschaltgefaess->setObjectName(QStringLiteral("rboMembrVorschaltgefaess"));
    rboMembrVorschaltgefaess->setGeometry(15, 18, 370, 20);
    rboMembrAnderes = new QRadioButton(pnlMembranschutz);
    rboMembrAnderes->setObjectName(QStringLiteral("rboMembrAnderes"));
    rboMembrAnderes->setGeometry(15, 42, 370, 20);

    pnlGroesse = neuesPanel(this, "pnlGroesse", QRect(10, 95, PANEL_BREITE, 86));
    hoehe = neueEingabeZeile(pnlGroesse, {"pnlHoehe", "lblHoehe", nullptr, "edtHoeheVal", "lblEinhHoehe"},
                             zeilenGeometrie(20), etInteger, 0);
    durchmesser = neueEingabeZeile(
        pnlGroesse, {"pnlDurchmesser", "lblDurchmesser", nullptr, "edtDurchmesserVal", "lblEinhDurchmesser"},
        zeilenGeometrie(53), etInteger, 0);

    gruppe(pnlMembranschutz, TEXT_MEMBRANSCHUTZ);
    gruppe(pnlGroesse, TEXT_GROESSE);
    // The size rows are bound by hand, so their units are placed here.
    einheitNeben(hoehe);
    einheitNeben(durchmesser);
    richteEin({2238, QStringLiteral("Anforderungen")}, {});
}

void TfrmSolaranlageAnforderungen::bindeEingaben() {
    using A = TSolaranlageAnforderungen;
    bindeWahl(rboMembrVorschaltgefaess, &A::getMembranschutzGewaehlt, &A::setMembranschutzGewaehlt,
              VORSCHALTGEFAESS);
    bindeWahl(rboMembrAnderes, &A::getMembranschutzGewaehlt, &A::setMembranschutzGewaehlt, ANDERE_MASSNAHMEN);
    bindeGanzzahl(hoehe.edt, &A::getHoehe, &A::setHoehe, TUebernahme::WennGeaendert);
    bindeGanzzahl(durchmesser.edt, &A::getDurchmesser, &A::setDurchmesser, TUebernahme::WennGeaendert);
    hilfe->setze({rboMembrVorschaltgefaess, rboMembrAnderes},
                 {TEXT_VORSCHALTGEFAESS, {1902, QStringLiteral("Hilfetext Vorschaltgefäß")}, {}});
    hilfe->setze(hoehe, {TEXT_HOEHE, {1852, QStringLiteral("Hilfetext Höhe")}, {}});
    hilfe->setze(durchmesser, {TEXT_DURCHMESSER, {1852, QStringLiteral("Hilfetext Durchmesser")}, {}});
}

void TfrmSolaranlageAnforderungen::uebersetze() {
    rboMembrVorschaltgefaess->setText(getLocalizedTextRec(TEXT_VORSCHALTGEFAESS));
    rboMembrAnderes->setText(getLocalizedText(916, QStringLiteral("Schutz durch andere Maßnahmen")));
    hoehe.caption->setText(getLocalizedTextRec(TEXT_HOEHE));
    durchmesser.caption->setText(getLocalizedTextRec(TEXT_DURCHMESSER));
    for (QLabel* l : {hoehe.einheit, durchmesser.einheit})
        l->setText(getLocalizedText(2309, QStringLiteral("mm")));
}
