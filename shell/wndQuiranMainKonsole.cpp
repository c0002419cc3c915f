/*
 * Collects messages in two read-only text fields. The constructor registers schreibe as the
 * console writer and the destructor takes it back. schreibe adds a line on the left, or on the
 * right a text not yet written there, and scrolls to the end while the window is visible;
 * showEvent makes up for the scrolling of text written earlier. platziereForm moves the window
 * away from the main frame's screen.
 */
#include "shell/wndQuiranMainKonsole.h"

#include "foundation/QuiranDialogService.h"
#include "shell/QuiranStandardForm.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace {
QPlainTextEdit* neuesMemo(QWidget* parent, const QString& name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = m->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    m->setPalette(pal);
    return m;
}

void ansEnde(QPlainTextEdit* m) {
    m->verticalScrollBar()->setValue(m->verticalScrollBar()->maximum());
}
} // namespace

TfrmMainKonsole::TfrmMainKonsole(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmMainKonsole"));
    setWindowTitle(QStringLiteral("Console"));
    resize(816, 367);
    setFont(standardSchriftPixel(13));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    memConsole = neuesMemo(this, QStringLiteral("memConsole"));
    memTexte = neuesMemo(this, QStringLiteral("memTexte"));
    l->addWidget(memConsole);
    l->addWidget(memTexte);
    setKonsolenSchreiber([this](const QString& text, bool rechts) { schreibe(text, rechts); });
}

TfrmMainKonsole::~TfrmMainKonsole() {
    // The registered writer captures this, so it has to be replaced by an empty one; otherwise a
    // later message would reach a destroyed window.
    setKonsolenSchreiber({});
}

void TfrmMainKonsole::schreibe(const QString& text, bool rechterBereich) {
    QPlainTextEdit* ziel = memConsole;
    if (!rechterBereich) {
        QString neu = memConsole->toPlainText();
        if (!neu.isEmpty())
            neu += QLatin1Char('\n');
        memConsole->setPlainText(neu + text);
    } else {
        // Case does not count: after "Error", a later "error" is dropped and the field stays as it
        // is.
        for (const QString& t : geschriebeneTexte)
            if (t.compare(text, Qt::CaseInsensitive) == 0)
                return;
        geschriebeneTexte.append(text);
        QString neu = memTexte->toPlainText();
        if (!neu.isEmpty())
            neu += QLatin1Char('\n') + QString(46, QLatin1Char('-')) + QLatin1Char('\n');
        memTexte->setPlainText(neu + text);
        ziel = memTexte;
    }
    if (isVisible())
        ansEnde(ziel);
}

void TfrmMainKonsole::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    firstShow = false;
    ansEnde(memConsole);
    ansEnde(memTexte);
}

void TfrmMainKonsole::platziereForm() {
    QWidget* rahmen = hauptRahmen();
    if (!rahmen)
        return;
    const QList<QScreen*> schirme = QGuiApplication::screens();
    // Searches from the last screen down and skips the one that holds the main frame; with a
    // single screen the window stays where it is. The geometry comes before the maximized state,
    // so that the window is maximized on the chosen screen.
    for (qsizetype i = schirme.size() - 1; i >= 0; --i) {
        if (schirme.at(i) == rahmen->screen())
            continue;
        setGeometry(schirme.at(i)->geometry());
        setWindowState(Qt::WindowMaximized);
        return;
    }
}

QString TfrmMainKonsole::linkerText() const {
    return memConsole->toPlainText();
}

QString TfrmMainKonsole::rechterText() const {
    return memTexte->toPlainText();
}
