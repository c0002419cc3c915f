#pragma once

#include "shell/QuiranAnzeigeSeite.h"

class QLabel;

// Stands for a page whose library is not part of the program yet: it shows the page's title and
// carries the step and result flags of its row.
class TfrmPlatzhalterSeite : public TQuiranAnzeigeSeite {
    Q_OBJECT
public:
    TfrmPlatzhalterSeite(const TSeitenRahmen& rahmen, const QString& klasse, const t_LocalizedString& titel);

    void initTranslation() override;
    QString getKlasse() const { return klasse; }

private:
    QString klasse;
    t_LocalizedString titel;
    QLabel* lblTitel;
};
