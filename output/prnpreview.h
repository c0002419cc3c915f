#pragma once

// The printout window: the pages of a printout with zoom, page thumbnails and page tabs, and a print
// panel whose page selection the program applies itself; the printer dialog only chooses the printer.

#include "output/QuiranAusdruckDaten.h"

#include <QImage>
#include <QList>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTabBar;
class QToolButton;
class QVBoxLayout;

// Which pages the print panel prints.
enum class t_Seitenwahl { ALLES, VON_BIS, AKTUELLE, UNGERADE, GERADE };

struct t_Seitenauswahl {
    t_Seitenwahl wahl = t_Seitenwahl::ALLES;
    int aktuell = 1;
    int von = 1;
    int bis = 1;
};

// The page numbers (from 1) that a selection prints from a printout of seitenzahl pages, in order. A
// range is cut to the printout; a range that ends before it starts prints nothing, and so do the even
// pages of a one-page printout.
QList<int> gewaehlteSeiten(const t_Seitenauswahl& auswahl, int seitenzahl);

// Prints the pages with the given numbers onto the device, each page filling one device page. Nothing
// is begun for an empty list, so that no empty sheet comes out of the printer. Returns the number of
// pages printed, -1 when the device could not be begun.
int druckeSeiten(QPagedPaintDevice& geraet, const TAusdruckSeiten& seiten, const QList<int>& nummern);

// Whether the system has a printer to print to.
bool druckerVorhanden();

// The pages of a printout at a zoom, on a grey desk with paper border and shadow.
class TPrintPreview : public QScrollArea {
    Q_OBJECT
public:
    enum class t_Zoomart { GANZE_SEITE, SEITENBREITE, SEITENHOEHE, PROZENT };

    explicit TPrintPreview(QWidget* parent = nullptr);

    void setSeiten(const TAusdruckSeiten& seiten);
    const TAusdruckSeiten& seiten() const { return FSeiten; }
    int PageCount() const { return int(FSeiten.size()); }
    // From 1; 0 without pages.
    int CurrentPage() const { return FAktuell; }
    void setCurrentPage(int seite);
    // Percent of the page's real size on the screen.
    int Zoom() const { return FZoom; }
    void setZoom(int prozent);
    t_Zoomart ZoomState() const { return FZoomart; }
    void setZoomState(t_Zoomart art);
    // The page as the screen shows it at the zoom.
    QSize seitenGroesse() const;

signals:
    // Pages were set or the current page changed.
    void Change();
    void ZoomChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class TSeitenflaeche;
    friend class TSeitenflaeche;

    void passeZoomAn();
    double punkteJeEinheit() const;

    TAusdruckSeiten FSeiten;
    int FAktuell = 0;
    int FZoom = 100;
    t_Zoomart FZoomart = t_Zoomart::GANZE_SEITE;
    TSeitenflaeche* flaeche = nullptr;
};

class Tfrm_prnpreview : public QWidget {
    Q_OBJECT
public:
    // The entries of the zoom list, in order: four percentages, then the three fitted zooms.
    static constexpr const char* ZOOM_EINTRAEGE[] = {"%50",        "%100",        "%150",      "%200",
                                                     "Page Width", "Page Height", "Whole Page"};
    static constexpr int ZOOM_PROZENTE[] = {50, 100, 150, 200};
    static constexpr int ZOOM_SEITENBREITE = 4;
    static constexpr int ZOOM_SEITENHOEHE = 5;
    static constexpr int ZOOM_GANZE_SEITE = 6;

    explicit Tfrm_prnpreview(QWidget* parent = nullptr);
    ~Tfrm_prnpreview() override;

    void initTranslation();
    // The pages are complete: tabs, thumbnails, page ranges and the print button follow them.
    void setSeiten(const TAusdruckSeiten& seiten);
    // A button of the print panel below the print button (and below those added before).
    QPushButton* fuegeKnopfHinzu(const QString& objektName);
    t_Seitenauswahl seitenauswahl() const;
    void zeigeDruckpanel(bool sichtbar);

    // Prints the selected pages after the printer has been chosen.
    void PrintButtonClick();

    QWidget* Toolbar = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* spbDirectPrint = nullptr;
    // Hidden; it follows the preview's zoom, and choosing in it sets the zoom.
    QLabel* lblZoom = nullptr;
    QComboBox* ZoomComboBox = nullptr;
    QSplitter* splitter = nullptr;
    QListWidget* ThumbnailPreview = nullptr;
    TPrintPreview* PrintPreview = nullptr;
    QTabBar* PageNavigator = nullptr;
    QWidget* pnlDPrint = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QRadioButton* rdbAll = nullptr;
    QRadioButton* rdbAuszug = nullptr;
    QSpinBox* speStartPage = nullptr;
    QLabel* Label3 = nullptr;
    QSpinBox* speEndPage = nullptr;
    QRadioButton* rdbCurrentOnly = nullptr;
    QRadioButton* rdbUngerade = nullptr;
    QRadioButton* rdbGerade = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* spbSaverPDF = nullptr;

    QString PrintJobTitle;
    bool is_printing = false;
    QString pdf_name;

private:
    void seitenGeaendert();
    void aktualisiereDruckknopf();
    void radioGeaendert();
    void zoomGeaendert();
    void zoomGewaehlt(int index);

    QVBoxLayout* knopfLayout = nullptr;
};
