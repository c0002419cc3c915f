#pragma once

// The system page of the heating plant: the paged list of heating circuits (edited one at a time in the row
// editor), the installed power against the generators' power, the long-distance pipes, other content and
// the plant's water contents; and the list row of one heating circuit.

#include "heating_pages/HeizungsSeitenBasis.h"
#include "shell/QuiranModellZeile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TAusdehnungSystem;
class TAusdehnungSystemElement;

// Every consumer can be deleted, the last one too.
class TfrmHeizungsanlageSystemElement
    : public TModellZeile<TfrmHeizungsanlageSystemElement, TAusdehnungSystemElement,
                          TZeilenOeffnung::ImEditor> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageSystemElement(QWidget* AOwner);

    void initTranslation() override;
    void refreshLayout() override;
    t_LocalizedString getModalHeadline() const override { return {3275, QStringLiteral("Details")}; }
    t_LocalizedString getModalTableHeadline() const override { return {3276, QStringLiteral("Verbraucher")}; }

    TAusdehnungSystemElement* getVerbraucher() const { return modell(); }
    // The underfloor circuits of the consumer in their dialog; on OK the circuits and their pipe content
    // become the consumer's.
    void btnHeizflaechenClick();

    QLabel* lblTypVal = nullptr;
    QLabel* lblAnteilVal = nullptr;
    QLabel* lblLeistungVal = nullptr;
    QLabel* lblInhaltVal = nullptr;
    QComboBox* cboTyp = nullptr;
    TAlignEdit* edtAnteilVal = nullptr;
    TAlignEdit* edtLeistungVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;
    QPushButton* btnHeizflaechen = nullptr;
    TAlignEdit* edtVorlaufVal = nullptr;
    TAlignEdit* edtRuecklaufVal = nullptr;

protected:
    void zeigeElement(const TAusdehnungSystemElement& v) override;

private:
    QLabel* lblTyp = nullptr;
    QLabel* lblAnteil = nullptr;
    QLabel* lblEinhAnteil = nullptr;
    QLabel* lblLeistung = nullptr;
    QLabel* lblEinhLeistung = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
    QLabel* lblVorlauf = nullptr;
    QLabel* lblEinhVorlauf = nullptr;
    QLabel* lblRuecklauf = nullptr;
    QLabel* lblEinhRuecklauf = nullptr;
};

class TfrmHeizungsanlageSystem
    : public THalterListenSeite<TfrmHeizungsanlageSystemElement, TAusdehnungSystem> {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageSystem(const TSeitenRahmen& rahmen);

    void showForm() override;
    void initTranslation() override;
    // The long-distance pipes per nominal size in their dialog; on OK the lengths and their content become
    // the plant's.
    void btnFernleitungenClick();

    static constexpr int ELEMENTE_JE_SEITE = 10;
    // The colour of the remaining-power field: grey at 0, green when the generators suffice, red otherwise.
    static QColor restwaermeFarbe(int restwaerme, bool inOrdnung);

    TAlignEdit* edtFernleitungenVal = nullptr;
    TAlignEdit* edtSystSonstInhalt = nullptr;
    QPushButton* btnFernleitungen = nullptr;
    QLabel* lblHeizflaechenleistungVal = nullptr;
    QLabel* lblRestwaermeVal = nullptr;
    QLabel* imgRestwaerme = nullptr;
    QLabel* lblAnlageninhaltVal = nullptr;
    QLabel* lblWaermeerzeugerinhalteVal = nullptr;
    QLabel* lblPufferspeicherVal = nullptr;
    QLabel* lblGesamtinhaltVal = nullptr;

private:
    void zeichneBild(QPainter& canvas, QRect& clientRect) override;
    void aktualisiereSeite(bool mitListe) override;

    QWidget* pnlHeiz = nullptr;
    QWidget* pnlRestwaerme = nullptr;
    QWidget* pnlInput = nullptr;
    QLabel* lblHeizflaechenleistung = nullptr;
    QLabel* lblEinhHeizflaechenleistung = nullptr;
    QLabel* lblRestwaerme = nullptr;
    QLabel* lblEinhRestwaerme = nullptr;
    QLabel* lblFernleitung = nullptr;
    QLabel* lblEinhFernleitungen = nullptr;
    QLabel* lblSystSonstInhalt = nullptr;
    QLabel* lblSystEinhSonstInhalt = nullptr;
    QLabel* lblAnlageninhalt = nullptr;
    QLabel* lblEinhAnlageninhalt = nullptr;
    QLabel* lblWaermeerzeugerinhalte = nullptr;
    QLabel* lblEinhWaermeerzeugerinhalte = nullptr;
    QLabel* lblPufferspeicher = nullptr;
    QLabel* lblPufferspeicherEinh = nullptr;
    QLabel* lblGesamtinhalt = nullptr;
    QLabel* lblEinhGesamtinhalt = nullptr;
};
