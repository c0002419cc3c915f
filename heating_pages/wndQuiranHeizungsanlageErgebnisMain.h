#pragma once

// The result page of every part whose result is an expansion vessel or a pressure-maintenance station:
// it calculates the part and shows the sizing the part's manager holds on a vessel tab and a station tab
// (for pressure boosting a second vessel tab for the suction side), drawn as tab pictures that mark the
// chosen solution, and, when the generators are protected individually, the protection of each generator.

#include "shell/QuiranNeuberechnung.h"
#include "shell/QuiranStandardForm.h"

class QLabel;
class TAusdehnungAuslegung;
class TErgebnisTabBasis;
class TfrmHeizungsanlageErgebnisDS;
class TfrmHeizungsanlageErgebnisEA;
class TfrmHeizungsanlageErgebnisMAG;

enum TEnumErgSite { siteNone = 0, siteMAG = 1, siteDS = 2, siteEA = 3 };

class TfrmHeizungsanlageErgebnisMain : public TQuiranStandardForm {
    Q_OBJECT
public:
    explicit TfrmHeizungsanlageErgebnisMain(const TSeitenRahmen& rahmen);
    ~TfrmHeizungsanlageErgebnisMain() override;

    // The page of the part while it exists.
    static TfrmHeizungsanlageErgebnisMain* ergebnisSeite(t_enumProgrammteil teil);

    void actionHandling(QObject*, bool) override {}
    void showForm() override;
    void aktualisiere() override {}
    void initTranslation() override;
    // Calculates the part and fills the tabs. A recalculation asked for while it runs follows it, once
    // it has ended, instead of starting inside it.
    void berechneErgebnis() override;
    void drawPageImage() override;

    // A tab asks for the part to be calculated again: through the part's result step of the navigation,
    // or here when there is none; while a calculation runs, after it.
    void fordereNeuberechnung();
    // The generators' own sizings are made again and every tab shows the sizings the part now holds.
    void berechneEinzelabsicherung();
    bool isBerechnungAktiv() const { return neuberechnung.aktiv(); }
    int getAnzahlBerechnungen() const { return anzahlBerechnungen; }

    // The tab pictures.
    void zeichneTabSheets();
    void positioniereTabSheets();
    bool getDsChecked() const { return dsChecked; }
    // The chosen solution as a tab shows it; the tab pictures are drawn again when it changes or when
    // zeichnen asks for it.
    void setzeDsChecked(bool wert, bool zeichnen);

    void imgTsAlternativClick();
    void imgTsMagInactiveHoverClick();
    void imgTsDsInactiveHoverClick();
    void pcErgebnisChange();
    void tsMAGShow();

    TfrmHeizungsanlageErgebnisMAG* getTabMAG() const { return frmHeizungsanlageErgebnisMAG; }
    TfrmHeizungsanlageErgebnisMAG* getTabMAGSaugseitig() const {
        return frmHeizungsanlageErgebnisMAGSaugseitig;
    }
    TfrmHeizungsanlageErgebnisDS* getTabDS() const { return frmHeizungsanlageErgebnisDS; }
    TfrmHeizungsanlageErgebnisEA* getTabEA() const { return frmHeizungsanlageErgebnisEA; }
    TEnumErgSite getAktSite() const { return aktSite; }
    bool isMagEnabled() const { return magEnabled; }
    bool isDsEnabled() const { return dsEnabled; }
    bool isEaEnabled() const { return eaEnabled; }
    QString getCapMAG() const { return capMAG; }
    QString getCapDS() const { return capDS; }
    QString getCapAbsicherung() const { return capAbsicherung; }
    QString getCapEinzelabsicherung() const { return capEinzelabsicherung; }
    // The sizing of the page's part (pressure boosting: druckseitig chooses the side).
    TAusdehnungAuslegung* getAktuelleAuslegung(bool druckseitig) const;

    QLabel* lblKeineLoesung = nullptr;
    // What the part was asked for and found no product for, with why: above the results, or below the
    // no-solution label where there are none.
    QLabel* lblFehlteile = nullptr;
    QWidget* pnlContent = nullptr;
    QLabel* imgTsBig = nullptr;
    QLabel* lblTsBig = nullptr;
    QLabel* imgTsAlternativ = nullptr;
    QLabel* imgTsAlternativHover = nullptr;
    QLabel* lblTsAlternativ = nullptr;
    QWidget* pnlEinzelabsicherung = nullptr;
    QWidget* pnlErgebnis = nullptr;
    QLabel* imgTsMagActive = nullptr;
    QLabel* imgTsMagInactive = nullptr;
    QLabel* imgTsMagInactiveHover = nullptr;
    QLabel* imgTsDsActive = nullptr;
    QLabel* imgTsDsInactive = nullptr;
    QLabel* imgTsDsInactiveHover = nullptr;
    QWidget* imgBorderMarginTop = nullptr;
    QWidget* pnlMag = nullptr;
    QWidget* pnlDs = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rechne();
    void fuelleTabs();
    // The caption of the whole part's protection, by part, with its buffer storage.
    QString absicherungsTitel() const;
    // lblFehlteile with the part's parts asked for that found no product, in the current language.
    void zeigeFehlteile();
    void zeigeSeiteMAG();
    void zeigeSeiteDS();
    void zeigeSeiteEA(bool anzeigen);
    bool zeichneSeitenbild(bool forDS);
    // Sizes the panels to the tab in place and the page to its content.
    void ordneAn();
    void zeichneTabBild(const QString& links, const QString& mitte, const QString& rechts,
                        const QString& icon, QLabel* ziel, const QString& caption, bool fett, int breite);
    TErgebnisTabBasis* tabImDs() const;

    TfrmHeizungsanlageErgebnisMAG* frmHeizungsanlageErgebnisMAG = nullptr;
    TfrmHeizungsanlageErgebnisMAG* frmHeizungsanlageErgebnisMAGSaugseitig = nullptr;
    TfrmHeizungsanlageErgebnisDS* frmHeizungsanlageErgebnisDS = nullptr;
    TfrmHeizungsanlageErgebnisEA* frmHeizungsanlageErgebnisEA = nullptr;
    QList<QWidget*> rahmenlinien;
    bool eaEnabled = false;
    bool magEnabled = false;
    bool dsEnabled = false;
    QString capAbsicherung;
    QString capEinzelabsicherung;
    QString capMAG;
    QString capDS;
    TEnumErgSite aktSite = siteNone;
    bool dsChecked = false;
    TNeuberechnung neuberechnung;
    int anzahlBerechnungen = 0;
};
