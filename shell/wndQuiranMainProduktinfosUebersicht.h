#pragma once

// The article search list of the navigation menu: every article of the maker with its short texts, a search
// over number and short texts that finds the next hit on each repeat, and the product information of the
// selected article.

#include "database/quiranDatabaseRecords.h"
#include "shell/QuiranModalForm.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TAlignEdit;

class TfrmMainProduktinfosUebersicht : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmMainProduktinfosUebersicht(QWidget* AOwner);
    ~TfrmMainProduktinfosUebersicht() override;

    static void openFormular(QWidget* AOwner);

    void btnSuchenClick();
    void btnWeiterClick();
    void btnProduktinfoClick();
    // The index of the selected article; the number of articles when none is selected.
    int gewaehlterArtikel() const;
    int getAktNr() const { return aktNr; }
    const t_ArrQuiranProduktinfoArtikel& getArtikel() const { return arrArtikel; }

    QLabel* lblSuchenNach = nullptr;
    TAlignEdit* edtSuche = nullptr;
    QPushButton* btnSuchen = nullptr;
    QPushButton* btnWeiter = nullptr;
    QPushButton* btnProduktinfo = nullptr;
    QTreeWidget* lviArtikel = nullptr;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;

private:
    void fuelleListe();
    void sucheArtikel(const QString& text);

    t_ArrQuiranProduktinfoArtikel arrArtikel;
    QString aktSuche;
    int aktNr = -1;
};
