#pragma once

// The printout case of quiran-bench: the full printout of a program part (content, page layout and
// PDF file) as the output page's first print-preview entry makes it.

#include "foundation/QuiranXmlKonstanten.h"

#include <QList>
#include <QString>

class TQuiranTools;

struct TAusdruckMessung {
    QList<double> msJeLauf;       // content, layout and PDF file
    QList<double> msInhaltLayout; // content and layout
    QList<double> msPdf;          // the PDF, built and written
    int seiten = 0;
    qint64 bytes = 0;
    bool geschrieben = true;

    double mittel() const;
    double median() const;
    double minimum() const;
    double medianInhaltLayout() const;
    double medianPdf() const;
};

// Times laeufe printouts of the part the services object holds, after one warm-up. Each run writes its
// PDF to pdfDatei, or to a temporary file when pdfDatei is empty.
TAusdruckMessung messeAusdruck(TQuiranTools* tools, int laeufe, const QString& pdfDatei,
                               t_enumProgrammteil teil = HEIZUNGSANLAGE);
