#include "SeitenTestSupport.h"

#include "heating/AusdehnungAnforderungen.h"
#include "heating/AusdehnungDruecke.h"
#include "shell/QuiranModalForm.h"

TFremderTeil::TFremderTeil(TQuiranTools* tools, t_enumProgrammteil teil) {
    addObj(tools);
    druecke = std::make_unique<TAusdehnungDruecke>(tools, teil, 1.5, 0.0, 0.0, 0.0, 0.0, 0.0, false, false,
                                                   false, false, false, true, 0.0);
    anforderungen =
        std::make_unique<TAusdehnungAnforderungen>(tools, teil, true, false, false, 2000, 1000, KEINE, 12.0,
                                                   -1, false, false, -1, false, false, false, false);
}

t_DialogueForPermission TFremderTeil::setWasservorlage(double value) {
    // The value is stored and counts as known whatever the check answers; the answer only goes
    // back to the caller.
    const t_DialogueForPermission d = checkGrenzen(
        tools, {0.5, 100.0}, value, 1, {1037, QStringLiteral("Wasservorlage")}, {2846, QStringLiteral("%")});
    vorlage = value;
    bekannt = true;
    return d;
}

void SeitenTest::SetUp() {
    HeizungTest::SetUp();
    anlage();
    navigationsAnbindung().hilfe = &hilfe;
}

void SeitenTest::TearDown() {
    // The help window is a member of the fixture and dies with it, so the navigation has to let go
    // of it first.
    navigationsAnbindung().hilfe = nullptr;
    suppressDialogues = false;
    HeizungTest::TearDown();
}

TFremderTeil* SeitenTest::fremderTeil(t_enumProgrammteil teil) {
    auto m = std::make_unique<TFremderTeil>(tools, teil);
    // Taken before the move, which empties m. The slot owns the manager, so the returned pointer
    // is good only until the slot is refilled or cleared, as pruefeSichtbarkeit does after a case.
    TFremderTeil* r = m.get();
    *tools->managerFeld(teil) = std::move(m);
    return r;
}

void SeitenTest::teilOhneManager(t_enumProgrammteil teil) {
    *tools->managerFeld(teil) = std::make_unique<TQuiranRohProgrammteil>(
        tools, QStringLiteral("kaltwassernetz"), QStringLiteral("<x/>"));
}

void SeitenTest::tippe(TAlignEdit* e, const QString& text) {
    e->setFocus();
    // With the old text selected, the first key replaces it instead of adding to it.
    e->selectAll();
    QTest::keyClicks(e, text);
    e->clearFocus();
}

void SeitenTest::fuegeEin(TAlignEdit* e, const QString& text) {
    e->setFocus();
    e->setText(text);
    e->clearFocus();
}

void SeitenTest::zeige(QWidget* w) {
    QEvent hinein(QEvent::Enter);
    QCoreApplication::sendEvent(w, &hinein);
}

void SeitenTest::klicke(QAbstractButton* box) {
    // Without a position the click would land in the centre, which on a wide box can lie beyond
    // its label and toggle nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QStringList SeitenTest::sichtbar(const QWidget* seite, const QStringList& namen) {
    // The result keeps the order of namen, so expected lists must follow it too. A name that is
    // not found is left out just like a hidden one.
    QStringList r;
    for (const QString& n : namen)
        if (const QWidget* w = seite->findChild<QWidget*>(n); w && w->isVisibleTo(seite))
            r.append(n);
    return r;
}

void SeitenTest::beimDialog(const std::function<void(QWidget*)>& findet) {
    // The timer fires once an event loop runs, normally that of the dialog itself, which is why it
    // is armed beforehand. It captures a copy of findet because the caller's function may be gone
    // by then. It fires once, so each dialog needs its own call.
    QTimer::singleShot(0, [findet] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TQuiranModalForm*>(w); d && d->isVisible()) {
                findet(d);
                return;
            }
    });
}

QStringList SeitenTest::meldungen() const {
    QStringList r;
    for (const auto& a : umgebung.dialoge->aufrufe)
        r.append(a.second);
    return r;
}
