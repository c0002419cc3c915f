#pragma once

// The vessel tab of the result page: the chosen expansion-vessel solution of a sizing with its article
// number and price index, the boxes for the chosen solution and the alternative, the buttons for other
// vessels, vessel usage, measuring and control options and product information, and the paged table of the
// solution's accessories. What the station tab shares with it (the accessory rows and table, the buttons,
// the checks after a change of the choice) is its base.

#include "foundation/QuiranArtikelliste.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranRadGridElement.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class TAusdehnungAuslegung;
class TBildKnopf;
struct t_MagSeite;
class TfrmHeizungsanlageErgebnisMain;
class TfrmMainRadGridTable;

// One accessory row: count, kind, the accessory's article number and the article list of the whole
// solution, from which the product information of the one article is taken.
struct TInfoElementObj {
    int anzahl = 0;
    QString art;
    QString bezeichnung;
    t_InnerArrQuiranInputDatanormArtikel dtInfo;
};

class TfrmHeizungsanlageErgebnisInfoElement : public TfrmQuiranRadGridElement {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisInfoElement(QWidget* AOwner);

    void initTranslation() override {}
    void aktualisiere() override;
    void actionHandling(QObject*, bool) override {}
    void refreshLayout() override;

    void fillFields(TInfoElementObj* element, int nr, t_MChangedPnlHeight MChangePnlHeight);
    // The rows of one page, without a header row: the table's head names the columns.
    static void setElements(QWidget* pnlElementList, const QList<void*>& elements, int& startWithPage,
                            int elementsPerPage, TQuiranGarbageCollector* garbageCollector,
                            t_MChangedPnlHeight MChangePnlHeight);
    void lblInfoClick();
    TInfoElementObj* getInfo() const { return static_cast<TInfoElementObj*>(element); }

    QLabel* lblNrVal = nullptr;
    QLabel* lblArtikelnummer = nullptr;
    TBildKnopf* imgProduktinfo = nullptr;
    QLabel* lblProduktinfo = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* pnlHead = nullptr;
    QLabel* imgHeaderBG = nullptr;
};

// What the vessel and the station tab share.
class TErgebnisTabBasis : public QWidget {
    Q_OBJECT
public:
    TErgebnisTabBasis(QWidget* AOwner, bool forDS, int zeilenJeSeite);
    ~TErgebnisTabBasis() override;

    // Shows the sizing (nullptr: nothing to show) of the part; druckseitig tells which sizing of the
    // pressure-boosting part it is.
    void fillInhalt(TAusdehnungAuslegung* auslegung, t_enumProgrammteil programmteil,
                    bool druckseitig = true);
    // The sizing's values (no change handler answers meanwhile), the alternative's box and the accessories;
    // only the accessories while there is no sizing.
    void aktualisiere();
    virtual void initTranslation() = 0;
    virtual void FormShow();

    // The shown sizing while it is still one the part's manager holds, else nullptr.
    TAusdehnungAuslegung* getAuslegung() const;
    t_enumProgrammteil getProgrammteil() const { return programmteil; }
    TfrmMainRadGridTable* getTable() const { return frmRadGridTable; }
    // The height the tab may take in its page's view; 0: as tall as its rows make it. Where the design's
    // rows of accessories would not fit, the table pages fewer of them, at least one.
    void setVerfuegbareHoehe(int hoehe);
    // The accessory rows a page of the table shows.
    int zeilenProSeite() const;
    int anzahlZubehoer() const { return int(contentListe.size()); }
    const TInfoElementObj* getZubehoer(int i) const;

    TBildKnopf* imgProduktinfo = nullptr;
    TBildKnopf* imgMagAlternative = nullptr;
    TBildKnopf* imgBehaelternutzung = nullptr;
    TBildKnopf* imgMagMsrOptionen = nullptr;
    QCheckBox* chkAlternative = nullptr;
    bool nichtsVeraendern = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // What the tab shows of the sizing above its alternative's box.
    virtual void zeigeAuslegung(TAusdehnungAuslegung& a) = 0;
    virtual void zeichneButtons() = 0;
    void baueZubehoerliste();
    void zeigeZubehoer();
    // The checks of the sizing after the chosen solution changed; a recalculation they need is asked of
    // the result page.
    void pruefeDsBereich(bool alsAlternative, bool permissionIfNecessary);
    void springeZurErgebnisseite();
    // A pump station needs individually protected generators: their sizings are made again.
    void berechneEinzelabsicherungWennNoetig();
    TfrmHeizungsanlageErgebnisMain* ergebnisseite() const;
    void setzeAuswahlPanel(QWidget* pnl);
    // Places the table panel at y and the bottom panel below it; the tab grows with them.
    void ordneTabelle();

    TAusdehnungAuslegung* tmpAuslegung = nullptr;
    t_enumProgrammteil programmteil = AUSWAHL;
    bool druckseitig = true;
    bool forDS = false;
    bool firstShow = true;
    TfrmMainRadGridTable* frmRadGridTable = nullptr;
    QWidget* pnlRadGrid = nullptr;
    QWidget* pnlBottom = nullptr;
    QWidget* pnlAuswahl = nullptr;
    QLabel* lblGrdArtNr = nullptr;
    std::vector<std::unique_ptr<TInfoElementObj>> contentListe;
    // The design's rows a page.
    int zeilenJeSeite = 8;
    int verfuegbareHoehe = 0;
};

class TfrmHeizungsanlageErgebnisMAG : public TErgebnisTabBasis {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisMAG(QWidget* AOwner);

    void initTranslation() override;
    void FormShow() override;

    void chkMagGewaehltClick();
    void chkAlternativeClick();
    void btnMagAlternativeClick();
    void btnBehaelternutzungClick();
    void btnMagMsrOptionenClick();
    void btnMagProduktinfoClick();

    QLabel* lblMagEmpfehlung = nullptr;
    QLabel* lblMagErgebnis = nullptr;
    QLabel* lblMagPreisindex = nullptr;
    QLabel* lblMagPreisindexVal = nullptr;
    QLabel* lblMagArtikelnrValue = nullptr;
    // The required nominal volume and the pre-pressure to set, where the part's documents give them.
    QLabel* lblNennvolumen = nullptr;
    QLabel* lblVordruck = nullptr;
    QCheckBox* chkMagGewaehlt = nullptr;

protected:
    void zeigeAuslegung(TAusdehnungAuslegung& a) override;
    void zeichneButtons() override;

private:
    void aendereAuswahl(QObject* Sender, bool permissionIfNecessary);
    void spiegleAufSeite();
    void ordneButtons();
    bool mitAuswahl() const;
    // How the part's vessel tab works, as the part registered it.
    t_MagSeite magSeite() const;
};
