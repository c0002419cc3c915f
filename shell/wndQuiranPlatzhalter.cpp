#include "shell/wndQuiranPlatzhalter.h"

#include "foundation/QuiranTools.h"

#include <QLabel>

TfrmPlatzhalterSeite::TfrmPlatzhalterSeite(const TSeitenRahmen& rahmen, const QString& klasse,
                                           const t_LocalizedString& titel)
    : TQuiranAnzeigeSeite(rahmen), klasse(klasse), titel(titel) {
    setObjectName(klasse);
    lblTitel = new QLabel(this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(standardSchriftPixel(16, true));
    lblTitel->move(20, 20);
    richteEin();
}

void TfrmPlatzhalterSeite::initTranslation() {
    const QString text = getLocalizedTextRec(titel);
    setWindowTitle(text);
    if (schrittNr > 0)
        setSchrittHeadline(text);
    else
        setHeadline(text);
    lblTitel->setText(text);
    lblTitel->adjustSize();
}
