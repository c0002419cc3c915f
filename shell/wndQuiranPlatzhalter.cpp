#include "shell/wndQuiranPlatzhalter.h"

#include "foundation/QuiranTools.h"

#include <QLabel>

TfrmPlatzhalterSeite::TfrmPlatzhalterSeite(QWidget* AOwner, int schrittNr, int gesamtAnzahl,
                                           t_enumProgrammteil programmteil, bool formularIsErgebnis,
                                           bool withExpertenmodus, const QString& klasse,
                                           const QString& titel)
    : TQuiranStandardForm(AOwner, schrittNr, gesamtAnzahl, programmteil, formularIsErgebnis,
                          withExpertenmodus),
      klasse(klasse), titel(titel) {
    setObjectName(klasse);
    lblTitel = new QLabel(this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(standardSchriftPixel(16, true));
    lblTitel->move(20, 20);
    lblHinweis = new QLabel(this);
    lblHinweis->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis->setFont(standardSchriftPixel(13));
    lblHinweis->setWordWrap(true);
    lblHinweis->setGeometry(20, 56, 400, 60);
    setzeStandardeigenschaften(this);
    initTranslation();
}

void TfrmPlatzhalterSeite::actionHandling(QObject* Sender, bool permissionIfNecessary) {
    Q_UNUSED(Sender);
    Q_UNUSED(permissionIfNecessary);
}

void TfrmPlatzhalterSeite::initTranslation() {
    setWindowTitle(titel);
    if (schrittNr > 0)
        setSchrittHeadline(titel);
    else
        setHeadline(titel);
    lblTitel->setText(titel);
    lblTitel->adjustSize();
    lblHinweis->setText(QStringLiteral("%1 (%2)").arg(
        getLocalizedText(9101,
                         QStringLiteral("Die Eingaben dieser Seite folgen in einer späteren Ausbaustufe.")),
        klasse));
}
