#include "shell/QuiranProjektkopfFelder.h"

#include "foundation/QuiranProjekt.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "shell/QuiranEingabeBindung.h"
#include "shell/QuiranModellBindung.h"

#include <QLabel>
#include <QPlainTextEdit>

QList<QLabel*> TProjektkopfFelder::labels() const {
    QList<QLabel*> res{lblProjektnummer, lblProjektname, lblBearbeiter, lblBeschreibung, lblDatum};
    if (lblAdresse)
        res.append(lblAdresse);
    return res;
}

QList<QWidget*> TProjektkopfFelder::eingaben() const {
    QList<QWidget*> res{edtProjektnummer, edtProjektname, edtBearbeiter, memBeschreibung, edtDatum};
    if (memAdresse)
        res.append(memAdresse);
    return res;
}

void TProjektkopfFelder::uebersetze() const {
    lblProjektnummer->setText(
        QStringLiteral("%1:").arg(getLocalizedText(829, QStringLiteral("Projektnummer"))));
    lblProjektname->setText(getLocalizedText(2866, QStringLiteral("Project title")));
    lblBearbeiter->setText(getLocalizedText(2868, QStringLiteral("Sachbearbeiter")));
    lblBeschreibung->setText(getLocalizedText(2870, QStringLiteral("Remarks")));
    lblDatum->setText(getLocalizedText(2867, QStringLiteral("Date")));
    if (lblAdresse)
        lblAdresse->setText(getLocalizedText(3104, QStringLiteral("Auslegen für")));
}

void TProjektkopfFelder::richteEingabenAus(int eingabeLinks, int eingabeRechts) const {
    int rechts = 0;
    for (QLabel* l : labels()) {
        l->adjustSize();
        rechts = qMax(rechts, l->x() + l->width());
    }
    const int links = qMax(eingabeLinks, rechts + 6);
    for (QWidget* e : eingaben())
        e->setGeometry(links, e->y(), eingabeRechts - links, e->height());
}

void TProjektkopfFelder::binde(const TModellBindung<TQuiranProjekt>& feld) const {
    feld.bindeText(edtProjektnummer, &TQuiranProjekt::getProjektnummer, &TQuiranProjekt::setProjektnummer);
    feld.bindeText(edtProjektname, &TQuiranProjekt::getBezeichnung, &TQuiranProjekt::setBezeichnung);
    feld.bindeText(edtBearbeiter, &TQuiranProjekt::getBearbeiter, &TQuiranProjekt::setBearbeiter);
    feld.bindeText(memBeschreibung, &TQuiranProjekt::getBeschreibung, &TQuiranProjekt::setBeschreibung);
    feld.bindeText(edtDatum, &TQuiranProjekt::getDatum, &TQuiranProjekt::setDatum);
    if (memAdresse)
        feld.bindeText(memAdresse, &TQuiranProjekt::getAdresse, &TQuiranProjekt::setAdresse);
}

void TProjektkopfFelder::uebernimmAlle(TQuiranEingabeBindungen& bindungen) const {
    for (QWidget* eingabe : eingaben()) {
        t_DialogueForPermission d;
        bindungen.uebernimm(eingabe, false, d);
    }
}
