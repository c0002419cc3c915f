#pragma once

// A document asked for on the GUI thread whose words need hyphenation patterns that are not read yet is
// built again once a thread of the program's TTrennmusterLeser has read them; the window meanwhile
// answers and shows that the document is being prepared.

#include "shell/QuiranModalForm.h"

#include <QLocale>

#include <functional>

class QWidget;

// Runs auftrag, which builds a document and then writes or shows it, inside a TTrennmusterBedarf. Where
// the document needs the patterns of a language that are not read yet, auftrag stops before it writes or
// shows anything, the program's reader reads them on a thread of their own, and the window of fenster
// shows a TDokumentVorbereitung until they are read; then auftrag runs again (later calls while one waits
// each wait for their own language). Without a reader (tests, tools) auftrag runs once and reads what it
// needs itself. What auftrag throws now reaches the caller; what its later run throws is shown to the user.
// True when auftrag ran to its end now, false when it waits.
bool bereiteDokumentVor(QWidget* fenster, const std::function<void()>& auftrag);

// The veil over a window while a document waits for its patterns: the dark overlay of a dialog with the
// words "Das Dokument wird vorbereitet …" and the busy cursor. The window below stays responsive (it paints
// and moves) but takes no input, except through its own buttons (FENSTERKNOPF), which stay above it.
class TDokumentVorbereitung : public TfrmMainModalTransparency {
    Q_OBJECT
public:
    TDokumentVorbereitung(QWidget* fenster, const QLocale& sprache);
    ~TDokumentVorbereitung() override;

    // The language whose patterns the document waits for.
    QLocale sprache() const { return wartetAuf; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLocale wartetAuf;
};
