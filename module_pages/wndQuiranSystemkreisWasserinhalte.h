#pragma once

// The third page of the separate system circuit: its heat output and water content, and how the content is
// determined: estimated from the output and the kind of underfloor heating, or known as the sum of the
// underfloor circuits, the connecting pipes and other content, the first two with their details dialogs.

#include "modules/SystemkreisBerechnung.h"
#include "shell/QuiranModellSeite.h"
#include "shell/QuiranSeitenBasis.h"

class QPushButton;
class QRadioButton;

class TfrmSystemkreisWasserinhalte : public TModellSeite<TSystemkreisWasserinhalte> {
    Q_OBJECT
public:
    explicit TfrmSystemkreisWasserinhalte(const TSeitenRahmen& rahmen);

    void btnHeizflaechenClick();
    void btnAnbindeleitungenClick();

    QWidget* pnlWaermeleistung = nullptr;
    QWidget* pnlWasserinhalt = nullptr;
    QWidget* pnlVolumenbestimmung = nullptr;
    QWidget* pnlVolBekannt = nullptr;
    QWidget* pnlFBH = nullptr;
    TEingabeZeile waermeleistung;
    TEingabeZeile wasserinhalt;
    TEingabeZeile bekHkFBH;
    TEingabeZeile bekAnbind;
    TEingabeZeile bekSonstiges;
    QRadioButton* rboVolBestBekannt = nullptr;
    QRadioButton* rboVolBestNaeherung = nullptr;
    QPushButton* btnHeizflaechen = nullptr;
    QPushButton* btnAnbindeleitungen = nullptr;
    QRadioButton* rboFBHKunstFBH = nullptr;
    QRadioButton* rboFBHKunstKlima = nullptr;
    QRadioButton* rboFBHKupferFBH = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

protected:
    void zeige(const TSystemkreisWasserinhalte& w) override;
    void uebersetze() override;
    void bindeEingaben() override;
};
