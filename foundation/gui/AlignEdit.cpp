#include "foundation/gui/AlignEdit.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/gui/Taschenrechner.h"
#include "foundation/whandle.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScopedValueRollback>
#include <QScreen>

#include <cmath>

namespace {

// The control codes of typed characters: Ctrl+A, Ctrl+C, Backspace, Enter, Ctrl+V, Ctrl+X, Ctrl+Z, Escape.
namespace Taste {
constexpr char16_t ctrlA = 1, ctrlC = 3, backspace = 8, enter = 13, ctrlV = 22, ctrlX = 24, ctrlZ = 26,
                   escape = 27;
}

bool istOperatorTaste(char16_t c) {
    return c == u'*' || c == u'+' || c == u'-' || c == u'/';
}

bool istDezimaltrenner(char16_t c) {
    return c == u',' || c == u'.';
}

bool istZiffer(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool istDezimalzahlTaste(char16_t c) {
    switch (c) {
    case Taste::ctrlA:
    case Taste::ctrlC:
    case Taste::backspace:
    case Taste::enter:
    case Taste::ctrlV:
    case Taste::ctrlX:
    case Taste::ctrlZ:
    case Taste::escape:
        return true;
    default:
        return istOperatorTaste(c) || istDezimaltrenner(c) || istZiffer(c);
    }
}

bool istGanzzahlTaste(char16_t c) {
    switch (c) {
    case Taste::ctrlA:
    case Taste::ctrlC:
    case Taste::backspace:
    case Taste::ctrlV:
    case Taste::ctrlX:
    case Taste::ctrlZ:
    case u'-':
        return true;
    default:
        return istZiffer(c);
    }
}

bool istBuchstabe(char16_t c) {
    return c == Taste::backspace || c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           c == 196 || c == 214 || c == 220 || c == 223 || c == 228 || c == 246 || c == 252;
}

QString lokalerDezimaltrenner() {
    return QLocale().decimalPoint();
}

// "," and "." both stand for the decimal separator of the user's locale.
QString trennerVereinheitlichen(QString text) {
    const QString trenner = lokalerDezimaltrenner();
    text.replace(QLatin1Char(','), trenner);
    text.replace(QLatin1Char('.'), trenner);
    return text;
}

// Reads a number whose decimal separator is the locale's; no group separators, nothing that is not a
// finite number.
double lokaleZahl(const QString& text) {
    QString t = text.trimmed();
    const QString trenner = lokalerDezimaltrenner();
    if (trenner != QLatin1String(".")) {
        if (t.contains(QLatin1Char('.')))
            t.clear();
        t.replace(trenner, QLatin1String("."));
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double wert = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(wert))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text).toStdString());
    return wert;
}

QString lokalFormatiert(double wert, int stellen) {
    return QString::number(wert, 'f', stellen).replace(QLatin1Char('.'), lokalerDezimaltrenner());
}

// Round half to even, saturated to the int range.
int rundeHalbGerade(double x) {
    double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        r = 2.0 * std::round(x / 2.0);
    return doubleToIntSafe(r);
}

} // namespace

TAlignEdit::TAlignEdit(QWidget* parent) : QLineEdit(parent) {
    SetAlignment(eaLeft);
}

void TAlignEdit::SetAlignment(TAlign Value) {
    FAlign = Value;
    Qt::Alignment a = Qt::AlignLeft;
    if (Value == eaCenter)
        a = Qt::AlignHCenter;
    else if (Value == eaRight)
        a = Qt::AlignRight;
    setAlignment(a | Qt::AlignVCenter);
}

double TAlignEdit::GetFloat() {
    const QString vereinheitlicht = trennerVereinheitlichen(text());
    if (vereinheitlicht != text())
        setText(vereinheitlicht);
    if (text().isEmpty()) {
        if (!FEmptyIfZero)
            setText(QStringLiteral("0"));
        return 0.0;
    }
    return lokaleZahl(text());
}

void TAlignEdit::SetFloat(double Value) {
    if (FType != etFloat)
        return;
    // A value that is no number leaves the field empty rather than showing a text no reader accepts.
    if ((FEmptyIfZero && Value == 0.0) || !std::isfinite(Value))
        setText(QString());
    else
        setText(lokalFormatiert(Value, FDecPlaces));
}

int TAlignEdit::GetInt() const {
    return text().isEmpty() ? 0 : StrToIntTolerant(text());
}

void TAlignEdit::SetInt(int Value) {
    setText(FEmptyIfZero && Value == 0 ? QString() : QString::number(Value));
}

void TAlignEdit::DoEnter() {
    FOldString = text();
}

void TAlignEdit::DoExit() {
    if (FType != etFloat)
        return;
    QString t = text();
    if (t.size() == 1 && !istZiffer(t.at(0).unicode()))
        t.clear();
    t = trennerVereinheitlichen(t);
    if (t.isEmpty())
        t = QStringLiteral("0");
    const QString formatiert = lokalFormatiert(lokaleZahl(t), FDecPlaces);
    // The number as shown counts: 0.004 with two decimals is shown as zero.
    setText(FEmptyIfZero && lokaleZahl(formatiert) == 0.0 ? QString() : formatiert);
}

void TAlignEdit::exitMitMeldung() {
    try {
        DoExit();
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromStdString(e.what()));
    }
}

void TAlignEdit::focusInEvent(QFocusEvent* event) {
    // Returning to the window is no entry into the field: the text before the calculator or another
    // program took the focus still counts as the old one.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        DoEnter();
    QLineEdit::focusInEvent(event);
}

void TAlignEdit::focusOutEvent(QFocusEvent* event) {
    // The field's own menu takes the focus only for a moment, and the calculator it opened hands its result
    // back; any other window (a question, a dialog, another program) leaves the field as another control
    // does, so the number is taken as it is shown.
    if (event->reason() != Qt::PopupFocusReason && !FRechnerOffen)
        exitMitMeldung();
    QLineEdit::focusOutEvent(event);
}

void TAlignEdit::keyPressEvent(QKeyEvent* event) {
    try {
        WMChar(event);
    } catch (const std::exception& e) {
        event->accept();
        zeigeFehler(QString::fromStdString(e.what()));
    }
}

bool TAlignEdit::naechstesFeldWaehlen() {
    // The focus chain of a window is a ring through the window itself: reaching the window again means
    // this field is the last one.
    QWidget* const fenster = window();
    for (QWidget* w = nextInFocusChain(); w && w != this && w != fenster; w = w->nextInFocusChain()) {
        if (w->window() == fenster && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void TAlignEdit::WMChar(QKeyEvent* event) {
    char16_t ch = 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ch = Taste::enter;
    else if (event->key() == Qt::Key_Escape)
        ch = Taste::escape;
    else if (event->key() == Qt::Key_Backspace)
        ch = Taste::backspace;
    else if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event->key() >= Qt::Key_A &&
             event->key() <= Qt::Key_Z)
        ch = static_cast<char16_t>(event->key() - Qt::Key_A + 1);
    else if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20)
        ch = event->text().at(0).unicode();
    if (ch == 0) {
        // Keys without a character (arrows, Delete, Home, ...) are never filtered.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char16_t original = ch;

    if (FTabOnReturn && ch == Taste::enter) {
        if (!naechstesFeldWaehlen())
            DoExit();
        event->accept();
        return;
    }

    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool rechnerErlaubt = FAllowCalculator && istOperatorTaste(ch) && !text().isEmpty() && caret > 0;
    switch (FType) {
    case etFloat:
        if (rechnerErlaubt) {
            rechnerOeffnen(QChar(ch));
            ch = 0;
        }
        if (!istDezimalzahlTaste(ch))
            ch = 0;
        if (ch == u'-' && !FAllowNegative)
            ch = 0;
        if (istDezimaltrenner(ch) && (text().contains(QLatin1Char(',')) || text().contains(QLatin1Char('.'))))
            ch = 0;
        break;
    case etInteger:
        if (rechnerErlaubt) {
            rechnerOeffnen(QChar(ch));
            ch = 0;
        }
        if (ch == u'-' && !FAllowNegative)
            ch = 0;
        if (!istGanzzahlTaste(ch))
            ch = 0;
        break;
    case etCharOnly:
        if (!istBuchstabe(ch))
            ch = 0;
        break;
    case etString:
        break;
    }
    if (original == Taste::enter || original == Taste::escape)
        ch = original;

    QChar zeichen(ch);
    if (OnKeyPress)
        OnKeyPress(zeichen);

    if (zeichen.unicode() == 0) {
        event->accept();
    } else if (zeichen.unicode() == original) {
        QLineEdit::keyPressEvent(event);
    } else if (zeichen.unicode() >= 0x20) {
        insert(QString(zeichen));
        event->accept();
    } else {
        event->accept();
    }
}

void TAlignEdit::rechnerOeffnen(QChar ch) {
    QString t = text();
    Tfrm_calc& rechner = Tfrm_calc::instanz();

    // Under the field, or above it when the screen ends below; never beyond the screen's edges.
    const QPoint unten = mapToGlobal(QPoint(0, height()));
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect bild = s ? s->geometry() : QRect(0, 0, 1024, 768);
    int x = unten.x();
    int y = unten.y();
    if (rechner.height() + y >= bild.bottom() + 1 - 35)
        y = y - rechner.height() - height();
    x = std::max(bild.left(), std::min(x, bild.right() + 1 - rechner.width()));
    y = std::max(bild.top(), std::min(y, bild.bottom() + 1 - rechner.height()));
    rechner.move(x, y);

    // A text that is no number opens nothing: the key is dropped like any other operator key here.
    if (!rechner.rechnungBeginnen(t, ch))
        return;
    {
        const QScopedValueRollback offen(FRechnerOffen, true);
        rechner.exec();
    }
    if (rechner.ergebnisUebergeben())
        t = rechner.hol_ergebnis();

    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('+'));
    t.remove(QLatin1Char('/'));
    t.remove(QLatin1Char(' '));
    // Signs go unless the field takes negative numbers and the number itself is negative; the sign of
    // an exponent always stays.
    const bool negativBehalten = FAllowNegative && t.startsWith(QLatin1Char('-'));
    QString ohneZeichen;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const bool exponentZeichen =
            i > 0 && (t.at(i - 1) == QLatin1Char('E') || t.at(i - 1) == QLatin1Char('e'));
        if (t.at(i) == QLatin1Char('-') && !negativBehalten && !exponentZeichen)
            continue;
        ohneZeichen += t.at(i);
    }
    t = ohneZeichen;

    if (FType == etInteger)
        t = QString::number(rundeHalbGerade(lokaleZahl(trennerVereinheitlichen(t))));
    setText(t);
    DoExit();
}
