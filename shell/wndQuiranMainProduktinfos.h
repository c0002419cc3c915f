#pragma once

// The product-information dialog: tender text, price, photograph, dimensioned sketch, installation
// examples and customer-drawing links of one article or of a list of articles, with back and forward
// buttons for a list.

#include "foundation/QuiranArtikelliste.h"
#include "shell/QuiranModalForm.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TMainProduktinfos;

class TfrmMainProduktinfos : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmMainProduktinfos(QWidget* AOwner);
    ~TfrmMainProduktinfos() override;

    // Shows the articles of the list, nothing for an empty list.
    static void openProduktinfos(const t_InnerArrQuiranInputDatanormArtikel& artikelList, QWidget* AOwner);
    static void openProduktinfos(const t_QuiranInputDatanormArtikel& artikel, QWidget* AOwner);

    void ladeListe(const t_InnerArrQuiranInputDatanormArtikel& artikelList);
    TMainProduktinfos* getProduktinfos() const { return produktinfos.get(); }

    void btnVorherigClick();
    void btnNaechstesClick();
    void btnInstallZuruekClick();
    void btnInstallVorClick();
    void imgProdBeschrFotoClick();
    void imgProdbeschrSkizzeClick();
    void imgProdBeschrInstallationClick();
    void schliesseGrossBild();
    // Opens the customer drawing in the format (0 PDF, 1 DXF, 2 STP, 3 DWG) when the article has one.
    void oeffneKundenzeichnung(int format);
    bool isGrossBildSichtbar() const;

    QPushButton* btnVorherig = nullptr;
    QPushButton* btnNaechstes = nullptr;
    QLabel* imgProdBeschrFoto = nullptr;
    QLabel* lblArtBezeichnung = nullptr;
    QLabel* lblArtBeschreibung = nullptr;
    QLabel* lblArtNr = nullptr;
    QLabel* lblArtNrWert = nullptr;
    QLabel* lblPreis = nullptr;
    QLabel* lblPreisVal = nullptr;
    QLabel* lblEinhPreis = nullptr;
    QGroupBox* gboKundenzeichnungen = nullptr;
    QLabel* lblKundenPDF = nullptr;
    QLabel* lblKundenDXF = nullptr;
    QLabel* lblKundenSTP = nullptr;
    QLabel* lblKundenDWG = nullptr;
    QTabWidget* TExtgeamt = nullptr;
    QWidget* tsAusschreibungstext = nullptr;
    QWidget* tsSkizze = nullptr;
    QWidget* tsInstallationsbeschreibung = nullptr;
    QPlainTextEdit* memLangtext = nullptr;
    QLabel* imgProdbeschrSkizze = nullptr;
    QLabel* lblProdBeschDurchmesser = nullptr;
    QLabel* lblEinhDurchmesser = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblProdBeschHoehe = nullptr;
    QLabel* lblEinhHoehe = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* btnInstallZuruek = nullptr;
    QLabel* lblInstBspBeschreibung = nullptr;
    QPushButton* btnInstallVor = nullptr;
    QLabel* imgProdBeschrInstallation = nullptr;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A step of the product data and, when it was possible, what it shows.
    void blaettere(bool (TMainProduktinfos::*schritt)(), void (TfrmMainProduktinfos::*zeige)());
    void zeigeArtikel();
    void zeigeInstallationsBsp();
    void zeigeGrossBild(const QString& pfad);
    void zeigeTab(QWidget* tab, bool sichtbar);

    std::unique_ptr<TMainProduktinfos> produktinfos;
    QWidget* pnlbildHintergrund = nullptr;
    QLabel* imgbildGross = nullptr;
};

// A picture file shown in the label, scaled down in proportion to fit it; the label is cleared when the
// file cannot be read. False then.
bool zeigeBildInLabel(QLabel* label, const QString& pfad);
