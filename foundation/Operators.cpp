/*
 * Computes a calculator's input key by key through linked operator objects. Making an object
 * drives the arithmetic: its constructor compares its priority with that of the calculator's last
 * operator, which either completes or becomes the receiver of the new one's result. A completed
 * operator hands its value up the chain of receivers, and the end value comes back through the
 * same calls to the new operator. Receivers are plain pointers that own nothing, so an operator
 * must outlive those pointing to it or be forgotten by them first. Angle unit, error state and
 * display are reached through the shared TOperatorRechner.
 */
#include "foundation/Operators.h"

#include <cmath>

namespace {

constexpr double gradInRad = 0.017453292519943295;
constexpr double gonInRad = 0.015707963267948967;
constexpr double radInGrad = 57.29577951308232;
constexpr double radInGon = 63.66197723675813;

// A unit other than grad and gon counts as radians and leaves the number as it is. 90 degrees and
// 100 gon both give half of pi.
double winkelInRad(double winkel, int modus) {
    switch (modus) {
    case Winkelmodus::grad:
        return winkel * gradInRad;
    case Winkelmodus::gon:
        return winkel * gonInRad;
    default:
        return winkel;
    }
}

double radInWinkel(double rad, int modus) {
    switch (modus) {
    case Winkelmodus::grad:
        return rad * radInGrad;
    case Winkelmodus::gon:
        return rad * radInGon;
    default:
        return rad;
    }
}

} // namespace

// A code that is neither listed here nor accepted by istFunktion counts as Both, so a new operator
// with a single number has to be entered in one of the two.
OperatorKlasse operatorKlasse(int typ) {
    switch (typ) {
    case OperatorCode::quadrat:
    case OperatorCode::einsdurchx:
    case OperatorCode::fakultaet:
    case OperatorCode::ehochx:
    case OperatorCode::prozent:
        return OperatorKlasse::Left;
    default:
        return istFunktion(typ) ? OperatorKlasse::Right : OperatorKlasse::Both;
    }
}

// Apart from the equals sign the values run from 0 to 2, which is why the constructor adds 3 per
// bracket level: a plus inside one bracket has 0 + 3 = 3 and outranks a power outside it with 2.
int basisPrioritaet(int typ) {
    switch (typ) {
    case OperatorCode::gleich:
        return -1;
    case OperatorCode::plus:
    case OperatorCode::minus:
        return 0;
    case OperatorCode::mal:
    case OperatorCode::geteilt:
        return 1;
    default:
        return 2;
    }
}

// Relies on sin to arccot having consecutive codes, 9 to 19, with the logarithms among them; the
// square root has code 6 and is tested apart.
bool istFunktion(int typ) {
    return typ == OperatorCode::wurzel || (typ >= OperatorCode::sin && typ <= OperatorCode::arccot);
}

QString standardZahlText(double wert) {
    if (std::isnan(wert))
        return QStringLiteral("NAN");
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero also compares equal to 0.0, so it is shown without a sign.
    if (wert == 0.0)
        return QStringLiteral("0");
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0.3 and not 0.30000000000000004.
    QString text = QString::number(wert, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // The exponent without "+" and without leading zeros: 1.5E20, 1E-5.
    const int exponent = QStringView(text).mid(e + 1).toInt();
    return text.left(e) + QLatin1Char('E') + QString::number(exponent);
}

// ---------------------------------------------------------------------------------------------------

TOperator::TOperator(TOperatorRechner& rechner, bool art, int num, int typ, int ebene)
    : rechner(rechner), klammer_ebene(ebene), operator_art(art), nummer(num),
      prioritaet(basisPrioritaet(typ) + 3 * ebene), typus(typ) {
    const bool neutralRechts = typ == OperatorCode::mal || typ == OperatorCode::geteilt ||
                               typ == OperatorCode::quadrat || typ == OperatorCode::xwurzel;
    zahl_rechts = neutralRechts ? 1.0 : 0.0;
}

QString TOperator::ergebnis_lesen() const {
    return standardZahlText(ergebnis).trimmed();
}

// Has to be called on every operator that may still point to op before op is freed; otherwise
// weitergeben would call into a dead object.
void TOperator::empfaengerVergessen(const TOperator* op) {
    if (empfang_operator == op)
        empfaengerLoeschen();
}

// Setting ergebnis as well lets an operator that has not computed yet answer ergebnis_holen with
// its left number.
void TOperator::zahlSetzen(double zahl) {
    zahl_links = zahl;
    ergebnis = zahl;
}

// Null leaves an existing receiver in place; only empfaengerLoeschen removes one.
void TOperator::empfaengerSetzen(TOperator* op) {
    if (op) {
        ergebnis_zu_empfang = true;
        empfang_operator = op;
    }
}

void TOperator::empfaengerLoeschen() {
    ergebnis_zu_empfang = false;
    empfang_operator = nullptr;
}

// The computation may run on through the whole chain of receivers before the outcome is written
// back to the sender. In 2 + 3 * 4 the plus receives 12 and computes 14, and the product's
// ergebnis becomes 14 too, so the end value can be read at the nearest link.
void TOperator::rechtsEmpfangen(TOperator* sender, double wert) {
    zahl_rechts = wert;
    doSpecialOperation();
    if (this != sender)
        sender->ergebnis = ergebnis;
}

// The predecessor is passed as its own sender, since its right number comes from the new operator
// and not from a waiting one. In 8 - 3 - 2 the second minus supplies its 3 and goes on with 5 as
// its left number.
void TOperator::vorgaengerAbschliessen(TOperator* vorgaenger) {
    vorgaenger->rechtsEmpfangen(vorgaenger, zahl_links);
    zahlSetzen(vorgaenger->ergebnis);
}

// Passing on comes before showing: the call replaces ergebnis with the chain's end value, so the
// product in 2 + 3 * 4 shows 14 and not 12.
void TOperator::weitergeben() {
    if (rechner.fehlerZustand())
        return;
    if (ergebnis_zu_empfang && empfang_operator)
        empfang_operator->rechtsEmpfangen(this, ergebnis);
    anzeigen();
}

void TOperator::anzeigen() {
    if (!rechner.fehlerZustand())
        rechner.setz_ergebnis(ergebnis_lesen());
}

void TOperator::einordnen(TOperator* vorgaenger, TOperator* neu) {
    // With no predecessor, or after an equals sign outside brackets (priority -1), a new
    // calculation begins and the new operator gets no receiver.
    if (!vorgaenger || vorgaenger->prioritaet < 0)
        return;
    // Equal priority completes as well, which makes chains run from left to right: 2 ^ 3 ^ 2 is 8
    // ^ 2 = 64.
    if (vorgaenger->prioritaet >= neu->prioritaet) {
        // A function directly after a function, such as the root of a sine, must not complete the
        // first one despite equal priority, because no number has reached it yet.
        const bool funktionFolgtFunktion =
            istFunktion(vorgaenger->typus) && neu->typus != OperatorCode::gleich && istFunktion(neu->typus);
        const bool prozentNachSumme =
            neu->typus == OperatorCode::prozent &&
            (vorgaenger->typus == OperatorCode::plus || vorgaenger->typus == OperatorCode::minus);
        if (!funktionFolgtFunktion && !prozentNachSumme) {
            // Everything waiting that binds at least as tightly as the new operator completes now; the
            // first that binds less tightly waits for the new operator instead. Looking only one step
            // up the chain would let a sum complete under a product: 2 + 3 * 4 ^ 5 * 2.
            TOperator* letzter = vorgaenger;
            // In that example the last product walks from the power to the first product and stops
            // before the plus. 4 ^ 5 = 1024 and 3 * 1024 = 3072 complete; later 3072 * 2 = 6144
            // reaches the plus and gives 6146.
            while (letzter->empfang_operator && letzter->empfang_operator->prioritaet >= neu->prioritaet)
                letzter = letzter->empfang_operator;
            // The link has to be cut before the predecessor completes, or 3072 would run on into
            // the plus too early.
            if (letzter->empfang_operator) {
                neu->empfaengerSetzen(letzter->empfang_operator);
                letzter->empfaengerLoeschen();
            }
            neu->vorgaengerAbschliessen(vorgaenger);
            return;
        }
    }
    if (operatorKlasse(vorgaenger->typus) == OperatorKlasse::Left) {
        // A value applied at once is complete and takes no right number: whoever waited for it waits
        // for the new operator now.
        neu->empfaengerSetzen(vorgaenger->empfang_operator);
        vorgaenger->empfaengerLoeschen();
        return;
    }
    // The previous operator, a function that waits for its number among them, waits for the new one.
    neu->empfaengerSetzen(vorgaenger);
}

// The pole flag only picks the error code; a finite value stands even when it is set. ln 0 is
// infinite with the flag set and reports divisionDurchNull, ln -1 is NaN and reports
// definitionsbereich, and 1e200 squared reports ueberlauf. On an error ergebnis keeps its former
// value.
bool TOperator::ergebnisPruefen(double wert, bool polstelle) {
    if (std::isfinite(wert)) {
        ergebnis = wert;
        return true;
    }
    // A value that is not a number must never reach the display, the strip or a number field.
    int fehler = OperatorFehler::ueberlauf;
    if (polstelle)
        fehler = OperatorFehler::divisionDurchNull;
    else if (std::isnan(wert))
        fehler = OperatorFehler::definitionsbereich;
    rechner.handle_error(fehler);
    return false;
}

// ---------------------------------------------------------------------------------------------------

TOperatorBoth::TOperatorBoth(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl)
    : TOperator(rechner, art, num, typ, ebene) {
    // Called from the derived constructor because goOn is still pure virtual while the TOperator
    // part is being built.
    goOn(zahl);
}

// The number must be stored before the placing, since a predecessor that completes takes it from
// zahl_links as its right number.
void TOperatorBoth::goOn(double zahl) {
    zahlSetzen(zahl);
    einordnen(rechner.letzterOperator(), this);
}

void TOperatorBoth::doSpecialOperation() {
    const double l = zahl_links;
    const double r = zahl_rechts;
    double wert = 0.0;
    bool pol = false;
    switch (typus) {
    case OperatorCode::gleich:
        zahl_links = ergebnis;
        zahl_rechts = ergebnis;
        wert = ergebnis;
        break;
    case OperatorCode::plus:
        wert = l + r;
        break;
    case OperatorCode::minus:
        wert = l - r;
        break;
    case OperatorCode::mal:
        wert = l * r;
        break;
    case OperatorCode::geteilt:
        // The quotient is formed even for zero; it is then infinite or NaN, which ergebnisPruefen
        // turns into the error.
        pol = r == 0.0;
        wert = l / r;
        break;
    case OperatorCode::xhochy:
        pol = l == 0.0 && r < 0.0;
        wert = std::pow(l, r);
        break;
    // The left number is the degree and the right one the radicand: 3 and 8 give 8 ^ (1/3) = 2.
    case OperatorCode::xwurzel:
        pol = l == 0.0 || (r == 0.0 && l < 0.0);
        wert = std::pow(r, 1.0 / l);
        break;
    default:
        return;
    }
    if (ergebnisPruefen(wert, pol))
        weitergeben();
}

// ---------------------------------------------------------------------------------------------------

TOperatorLeft::TOperatorLeft(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl)
    : TOperator(rechner, art, num, typ, ebene) {
    goOn(zahl);
}

void TOperatorLeft::goOn(double zahl) {
    zahlSetzen(zahl);
    // Placed first, so that what binds at least as tightly before it completes and becomes its number.
    einordnen(rechner.letzterOperator(), this);
    imGoOn = true;
    const bool ok = berechnen();
    imGoOn = false;
    if (ok)
        anzeigen();
}

// Runs when a later operator completes this one, and computes again from zahl_links, which only
// the percent sign changes. For 3 + 4 squared, 16 was shown at the key press, but only now does
// the plus receive it and give 19.
void TOperatorLeft::doSpecialOperation() {
    if (berechnen())
        weitergeben();
}

bool TOperatorLeft::berechnen() {
    const double l = zahl_links;
    double wert = 0.0;
    bool pol = false;
    switch (typus) {
    case OperatorCode::quadrat:
        wert = l * l;
        break;
    case OperatorCode::einsdurchx:
        pol = l == 0.0;
        wert = 1.0 / l;
        break;
    case OperatorCode::ehochx:
        wert = std::exp(l);
        break;
    // The test is negated so that NaN, for which the comparisons are false, is refused too. 0 and
    // 1 skip the loop and give 1.
    case OperatorCode::fakultaet: {
        // Whole numbers from 0 to 69 only; 69! is the last below 1e100.
        if (!(l >= 0.0 && l < 70.0 && l == std::floor(l))) {
            rechner.handle_error(OperatorFehler::wertebereich);
            return false;
        }
        wert = 1.0;
        for (int i = 2; i <= static_cast<int>(l); ++i)
            wert *= i;
        break;
    }
    case OperatorCode::prozent:
        // The division by 100 happens once, at the key press: 5 becomes 0.05. On completion the
        // right number is taken as it comes; dividing again would give 0.0005. With 0.05 coming
        // in, 200 * 5 % gives 10.
        if (imGoOn) {
            zahl_links = l / 100.0;
            wert = zahl_links;
        } else {
            wert = zahl_rechts;
        }
        break;
    default:
        return false;
    }
    return ergebnisPruefen(wert, pol);
}

// ---------------------------------------------------------------------------------------------------

TOperatorRight::TOperatorRight(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl)
    : TOperator(rechner, art, num, typ, ebene) {
    goOn(zahl);
}

// The number passed in is ignored, because a function works on the one that follows. In 2 * wurzel
// 9 the root only takes the product as its receiver; once the 9 arrives it computes 3, and the
// product gives 6.
void TOperatorRight::goOn(double) {
    einordnen(rechner.letzterOperator(), this);
}

void TOperatorRight::doSpecialOperation() {
    const double r = zahl_rechts;
    // Read when the function computes and not when it is made, so the unit set at that moment
    // counts.
    const int modus = rechner.winkelModus();
    // For the trigonometric codes operator_art selects the hyperbolic form; the angle unit is
    // applied in both forms.
    const bool hyp = operator_art;
    double wert = 0.0;
    bool pol = false;
    switch (typus) {
    case OperatorCode::wurzel:
        wert = std::sqrt(r);
        break;
    case OperatorCode::sin:
        wert = hyp ? std::sinh(winkelInRad(r, modus)) : std::sin(winkelInRad(r, modus));
        break;
    case OperatorCode::cos:
        wert = hyp ? std::cosh(winkelInRad(r, modus)) : std::cos(winkelInRad(r, modus));
        break;
    case OperatorCode::tan:
        wert = hyp ? std::tanh(winkelInRad(r, modus)) : std::tan(winkelInRad(r, modus));
        break;
    case OperatorCode::cot: {
        const double x = winkelInRad(r, modus);
        const double t = hyp ? std::tanh(x) : std::tan(x);
        pol = t == 0.0;
        wert = 1.0 / t;
        break;
    }
    case OperatorCode::log2:
        pol = r == 0.0;
        wert = std::log2(r);
        break;
    case OperatorCode::log10:
        pol = r == 0.0;
        wert = std::log10(r);
        break;
    case OperatorCode::ln:
        pol = r == 0.0;
        wert = std::log(r);
        break;
    case OperatorCode::arcsin:
        wert = radInWinkel(hyp ? std::asinh(r) : std::asin(r), modus);
        break;
    case OperatorCode::arccos:
        wert = radInWinkel(hyp ? std::acosh(r) : std::acos(r), modus);
        break;
    case OperatorCode::arctan:
        pol = hyp && std::fabs(r) == 1.0;
        wert = radInWinkel(hyp ? std::atanh(r) : std::atan(r), modus);
        break;
    // A negative number gives a negative angle: arccot of -1 is -45 degrees, not 135.
    case OperatorCode::arccot:
        // arccot 0 is a right angle: atan of the infinite quotient gives exactly that.
        pol = hyp && std::fabs(r) == 1.0;
        wert = radInWinkel(hyp ? std::atanh(1.0 / r) : std::atan(1.0 / r), modus);
        break;
    default:
        return;
    }
    if (ergebnisPruefen(wert, pol))
        weitergeben();
}

// ---------------------------------------------------------------------------------------------------

std::unique_ptr<TOperator> erzeugeOperator(TOperatorRechner& rechner, bool art, int num, int typ, int ebene,
                                           double zahl) {
    // The codes 23 to 25 lie inside the range, because prozent is 26, and so have to be excluded
    // one by one.
    if (typ < OperatorCode::gleich || typ > OperatorCode::prozent || typ == OperatorCode::klammerAuf ||
        typ == OperatorCode::klammerZu || typ == OperatorCode::hyperbolisch)
        return nullptr;
    // While the constructor runs, letzterOperator must still return the previous operator, so the
    // caller can record the new one only after this returns. By then earlier operators may already
    // have completed and shown a result.
    switch (operatorKlasse(typ)) {
    case OperatorKlasse::Left:
        return std::make_unique<TOperatorLeft>(rechner, art, num, typ, ebene, zahl);
    case OperatorKlasse::Right:
        return std::make_unique<TOperatorRight>(rechner, art, num, typ, ebene, zahl);
    case OperatorKlasse::Both:
        break;
    }
    return std::make_unique<TOperatorBoth>(rechner, art, num, typ, ebene, zahl);
}
