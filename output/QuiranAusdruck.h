#pragma once

// The printout window of one printout request: it shows the pages and offers printing, the PDF file
// and, in the in-house mode, the page pictures and the print XML files.

#include "foundation/QuiranBLL.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "output/QuiranAusdruckDaten.h"

#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class TPrintPreview;
class Tfrm_prnpreview;

// The outputs of the driver that the window offers.
using TProc = std::function<bool()>;
using TFuncBool = std::function<bool(const QString& dateiname)>;
using TFuncBool2 = std::function<bool(const QString& dateiname1, const QString& dateiname2)>;

class TQuiranAusdruckGui : public TQuiranBLL {
public:
    // teil: the printed part, which names the proposed PDF file together with the project number.
    TQuiranAusdruckGui(TQuiranTools* toolsObject, TProc saveToJPGs, TFuncBool saveToPDF, TFuncBool2 saveToXml,
                       const t_AusdruckOptionen& optionen, t_enumProgrammteil teil);
    ~TQuiranAusdruckGui() override;

    // Creates the window with the program's buttons.
    void beginShow();
    // Hands over the finished pages and shows the window, as large as its monitor, over the main window.
    void endShow(const TAusdruckSeiten& seiten);

    TPrintPreview* print_preview() const;
    Tfrm_prnpreview* form() const { return frm_prnpreview.get(); }

    // The buttons' actions.
    void pdfErstellen();
    void jpgErstellen();
    void xmlErstellen();

    QPushButton* btnBerechnungSchliessen = nullptr;
    QPushButton* btnPDFErstellen = nullptr;
    QPushButton* btnJPGErstellen = nullptr;
    QPushButton* btnXMLErstellen = nullptr;

private:
    TProc saveToJPGs;
    TFuncBool saveToPDF;
    TFuncBool2 saveToXml;
    t_AusdruckOptionen optionen;
    t_enumProgrammteil teil = AUSWAHL;
    std::unique_ptr<Tfrm_prnpreview> frm_prnpreview;
};
