#pragma once

// The input block of an extraction field sized approximately from the heat pumps: soil, operating hours,
// laying distance or probe type and size, the extraction power and required length that follow, the
// numbers of probes to choose from with their depth, and the content. The field's row embeds it.

#include "foundation/QuiranXmlKonstanten.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class TAlignEdit;
class TErdwaermequelleSystemElement;
class TQuiranEingabeBindungen;

class TfrmErdwaermequelleSystemSondenlaenge : public QWidget {
    Q_OBJECT
public:
    explicit TfrmErdwaermequelleSystemSondenlaenge(QWidget* AOwner);
    ~TfrmErdwaermequelleSystemSondenlaenge() override;

    // Binds the form to the field that ort gives at each use (the row's field, nullptr while it has none
    // in the project in force) and shows it.
    void setElement(std::function<TErdwaermequelleSystemElement*()> ort);
    TErdwaermequelleSystemElement* getElement() const;
    void initTranslation();
    // The field's values and the layout that its kind asks for; nothing without a field.
    void zeige();
    TQuiranEingabeBindungen& bindungen() const { return *eingaben; }
    // Called after an input of the form has reached the field and the form shows it again, so that what
    // shows the field around the form (the row's head bar, the page's totals) follows.
    std::function<void()> beiAenderung;

    TAlignEdit* edtVerlegungVal = nullptr;
    QComboBox* cboSondentyp = nullptr;
    QComboBox* cboDimension = nullptr;
    QLabel* lblVerdampferleistungVal = nullptr;
    QComboBox* cboBodenart = nullptr;
    QComboBox* cboBetriebsstunden = nullptr;
    QLabel* lblKollektorflaecheVal = nullptr;
    QLabel* lblEntzugsleistungVal = nullptr;
    QLabel* lblEntzugsleistungEinh = nullptr;
    QLabel* lblLaengeErfordVal = nullptr;
    QComboBox* cboAnzahl = nullptr;
    QLabel* lblEinzellaenge = nullptr;
    QLabel* lblEinzellaengeVal = nullptr;
    TAlignEdit* edtInhaltVal = nullptr;
    QCheckBox* chkInhaltBekannt = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindeEingaben();
    // The input road of one control: its setter, an agreed question once more with permission, a message
    // with the focus back on the control; only the outermost pass shows the field again.
    void actionHandle(QObject* control);
    void durchgang(QObject* control, bool erlaubnis, int tiefe);
    void ordneErgebnis();

    std::function<TErdwaermequelleSystemElement*()> elementOrt;
    bool isFirstShow = true;
    bool nichtsVeraendern = false;
    TQuiranEingabeBindungen* eingaben = nullptr;

    QLabel* lblVdiInfo = nullptr;
    QLabel* lblVerlegung = nullptr;
    QLabel* lblVerlegungEinh = nullptr;
    QWidget* pnlSonde = nullptr;
    QLabel* lblSondentyp = nullptr;
    QLabel* lblDimension = nullptr;
    QLabel* lblVerdampferleistung = nullptr;
    QLabel* lblVerdampferleistungEinh = nullptr;
    QLabel* lblBodenart = nullptr;
    QLabel* lblBetriebsstunden = nullptr;
    QLabel* lblKollektorflaeche = nullptr;
    QLabel* lblKollektorflaecheEinh = nullptr;
    QWidget* pnlErgebnis = nullptr;
    QLabel* lblEntzugsleistung = nullptr;
    QLabel* lblLaengeErford = nullptr;
    QLabel* lblLaengeErfordEinh = nullptr;
    QLabel* lblAnzahl = nullptr;
    QLabel* lblEinzellaengeEinh = nullptr;
    QLabel* lblInhalt = nullptr;
    QLabel* lblEinhInhalt = nullptr;
};
