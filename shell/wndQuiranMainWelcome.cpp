#include "shell/wndQuiranMainWelcome.h"

#include "foundation/QuiranTools.h"

#include <QLabel>

TfrmMainWelcome::TfrmMainWelcome(QWidget* AOwner) : TQuiranAnzeigeSeite({.owner = AOwner}) {
    setObjectName(QStringLiteral("frmMainWelcome"));
    lblTitel = new QLabel(QStringLiteral("Quiran Pro"), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setFont(standardSchriftPixel(16, true));
    lblTitel->move(20, 20);
    lblTitel->adjustSize();
    lblContent = new QLabel(this);
    lblContent->setObjectName(QStringLiteral("lblContent"));
    lblContent->setFont(standardSchriftPixel(13));
    lblContent->setWordWrap(true);
    lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblContent->setTextFormat(Qt::PlainText);
    richteEin();
}

void TfrmMainWelcome::initTranslation() {
    const QString vorgabe = QStringLiteral(
        "Auslegungssoftware für Druckhalte-, Nachspeise- und Entgasungssysteme für verschiedene Bereiche der "
        "Gebäude- und Versorgungstechnik. Bei der Anwendung von quiran pro sind keine herstellerspezifischen "
        "Produktkenntnisse erforderlich. Quiran pro liefert unter Berücksichtigung der einschlägigen "
        "Regelwerke "
        "ein den Nutzeranforderungen entsprechendes preisoptimiertes Ergebnis in Angebotsform.\r\n\r\n"
        "Im Einzelnen:\r\n\r\n"
        "- Größenbestimmung und Auswahl von Membran-Druckausdehnungsgefäßen, Druckhaltestationen und dem "
        "sicherheitstechnisch relevanten Zubehör.\r\n"
        "- Auswahl von Nachspeise- und Entgasungssystemen bis hin zu Enthärtungsanlagen für Füll- "
        "Ergänzungswasser.\r\n"
        "- Chronologisch aufgeführte Produktzusammenstellung mit techn. Produktdaten und Datenblatt des "
        "betrachteten Systems. Verschiedene Ausgabeformate zur Weiterverarbeitung in anderen "
        "Softwareprodukten.");
    QString text = getLocalizedText(3094, vorgabe);
    text.remove(QLatin1Char('\t'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lblContent->setText(text);
}

void TfrmMainWelcome::showForm() {
    TQuiranStandardForm::showForm();
    if (parentWidget())
        resize(parentWidget()->width() - 10, height());
}

void TfrmMainWelcome::resizeEvent(QResizeEvent* event) {
    TQuiranStandardForm::resizeEvent(event);
    lblContent->setGeometry(20, 56, qMax(50, width() - 40), qMax(50, height() - 66));
}
