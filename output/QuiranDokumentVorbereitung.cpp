#include "output/QuiranDokumentVorbereitung.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranProgrammende.h"
#include "foundation/QuiranTools.h"
#include "output/QuiranSilbentrennung.h"
#include "shell/QuiranStandardForm.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <exception>
#include <optional>

bool bereiteDokumentVor(QWidget* fenster, const std::function<void()>& auftrag) {
    std::optional<QLocale> ausstehend;
    try {
        const TTrennmusterBedarf bedarf;
        auftrag();
        return true;
    } catch (const t_TrennmusterAusstehend& a) {
        ausstehend = a.sprache;
    }
    TTrennmusterLeser* leser = TTrennmusterLeser::instanz();
    if (!leser)
        return false;
    auto* schleier = new TDokumentVorbereitung(fenster, *ausstehend);
    // A page that goes while its document waits takes the waiting along.
    if (fenster && fenster != schleier->parentWidget())
        QObject::connect(fenster, &QObject::destroyed, schleier, [schleier] { delete schleier; });
    QObject::connect(leser, &TTrennmusterLeser::gelesen, schleier, [schleier, fenster, auftrag] {
        if (!TSilbentrennung::gelesen(schleier->sprache()))
            return;
        // fenster stands: the veil would have gone with it.
        const QPointer<QWidget> seite(fenster);
        const bool mitSeite = fenster != nullptr;
        delete schleier;
        // A document finished while the user is asked whether the program may end waits for the answer,
        // and is not made where the program ends: the close abandons it.
        nachDerSchliessfrage([seite, mitSeite, auftrag] {
            if (mitSeite && !seite)
                return;
            try {
                bereiteDokumentVor(seite, auftrag);
            } catch (const std::exception& e) {
                zeigeFehler(QString::fromLocal8Bit(e.what()));
            }
        });
    });
    return false;
}

TDokumentVorbereitung::TDokumentVorbereitung(QWidget* fenster, const QLocale& sprache)
    : TfrmMainModalTransparency(fenster ? fenster->window() : hauptRahmen()), wartetAuf(sprache) {
    setObjectName(QStringLiteral("frmDokumentVorbereitung"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Nothing waits for an answer here: the window's own buttons stay above the veil, and closing the
    // window stops the reading.
    if (QWidget* unten = parentWidget())
        for (QWidget* w : unten->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->property(FENSTERKNOPF).toBool())
                w->raise();
}

TDokumentVorbereitung::~TDokumentVorbereitung() {
    QApplication::restoreOverrideCursor();
}

void TDokumentVorbereitung::paintEvent(QPaintEvent* event) {
    TfrmMainModalTransparency::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont schrift = font();
    schrift.setPointSize(14);
    schrift.setBold(true);
    p.setFont(schrift);
    const QString text = getLocalizedText(11460, QStringLiteral("Das Dokument wird vorbereitet …"));
    // On a dark field of its own, so that it reads over the brightest page.
    const QRect feld =
        p.fontMetrics()
            .boundingRect(rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap, text)
            .adjusted(-24, -16, 24, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30, 235));
    p.drawRoundedRect(feld, 6, 6);
    p.setPen(Qt::white);
    p.drawText(feld, Qt::AlignCenter | Qt::TextWordWrap, text);
}
