#pragma once

// The arithmetic of the pocket calculator. Every operator key becomes one operator object; the
// objects settle among themselves, by priority, which of them computes now and which waits for the
// result of a later one. Evaluation happens while the user types: there is no parser.

#include <QString>

#include <memory>

class TOperator;

// Operator codes; the calculator's operator keys carry them in their names.
namespace OperatorCode {
inline constexpr int gleich = 0;
inline constexpr int plus = 1;
inline constexpr int minus = 2;
inline constexpr int mal = 3;
inline constexpr int geteilt = 4;
inline constexpr int quadrat = 5;
inline constexpr int wurzel = 6;
inline constexpr int xhochy = 7;
inline constexpr int xwurzel = 8;
inline constexpr int sin = 9;
inline constexpr int cos = 10;
inline constexpr int tan = 11;
inline constexpr int cot = 12;
inline constexpr int log2 = 13;
inline constexpr int log10 = 14;
inline constexpr int ln = 15;
inline constexpr int arcsin = 16;
inline constexpr int arccos = 17;
inline constexpr int arctan = 18;
inline constexpr int arccot = 19;
inline constexpr int einsdurchx = 20;
inline constexpr int fakultaet = 21;
inline constexpr int ehochx = 22;
// Texts of the calculation strip only; no operator object is made for them.
inline constexpr int klammerAuf = 23;
inline constexpr int klammerZu = 24;
inline constexpr int hyperbolisch = 25;
inline constexpr int prozent = 26;
} // namespace OperatorCode

// Error codes handed to the calculator.
namespace OperatorFehler {
inline constexpr int divisionDurchNull = 1;
inline constexpr int ueberlauf = 2;
inline constexpr int unterlauf = 3;
inline constexpr int wertebereich = 4;
inline constexpr int definitionsbereich = 5;
} // namespace OperatorFehler

// Angle units of the trigonometric functions.
namespace Winkelmodus {
inline constexpr int grad = 0;
inline constexpr int rad = 1;
inline constexpr int gon = 2;
} // namespace Winkelmodus

// What the operators need of the calculator that holds them: the operator made last, the angle
// unit and the error state; results and errors go back through it.
class TOperatorRechner {
public:
    virtual ~TOperatorRechner() = default;
    virtual TOperator* letzterOperator() const = 0;
    virtual int winkelModus() const = 0;
    virtual bool fehlerZustand() const = 0;
    virtual void setz_ergebnis(const QString& zahlstring) = 0;
    virtual void handle_error(int e) = 0;
};

// Operators with a left and a right number, applied at once to the number before them, or functions
// applied to the number after them.
enum class OperatorKlasse { Both, Left, Right };

OperatorKlasse operatorKlasse(int typ);
// The base priority of a code; three more per open bracket.
int basisPrioritaet(int typ);
// The functions waiting for the number after them: square root and the trigonometric and
// logarithmic functions.
bool istFunktion(int typ);

// A number in the run time's standard text form: up to 15 significant digits, exponent form ("E")
// when needed, "." as the decimal point.
QString standardZahlText(double wert);

class TOperator {
public:
    virtual ~TOperator() = default;
    TOperator(const TOperator&) = delete;
    TOperator& operator=(const TOperator&) = delete;

    void Close() {}
    QString ergebnis_lesen() const;
    double ergebnis_holen() const { return ergebnis; }
    int nummer_holen() const { return nummer; }
    int typus_holen() const { return typus; }
    int prioritaet_holen() const { return prioritaet; }
    TOperator* empfaenger() const { return empfang_operator; }
    // Lets go of an operator that is being discarded.
    void empfaengerVergessen(const TOperator* op);

protected:
    TOperator(TOperatorRechner& rechner, bool art, int num, int typ, int ebene);

    virtual void doSpecialOperation() = 0;
    virtual void goOn(double zahl) = 0;

    void zahlSetzen(double zahl);
    void empfaengerSetzen(TOperator* op);
    void empfaengerLoeschen();
    void rechtsEmpfangen(TOperator* sender, double wert);
    void vorgaengerAbschliessen(TOperator* vorgaenger);
    void weitergeben();
    static void einordnen(TOperator* vorgaenger, TOperator* neu);
    // Stores a computed value, or reports why there is none; true when the value stands.
    bool ergebnisPruefen(double wert, bool polstelle);
    void anzeigen();

    TOperatorRechner& rechner;
    int klammer_ebene = 0;
    double zahl_links = 0.0;
    double zahl_rechts = 0.0;
    double ergebnis = 0.0;
    bool operator_art = false;
    int nummer = 0;
    int prioritaet = 0;
    bool ergebnis_zu_empfang = false;
    TOperator* empfang_operator = nullptr;
    int typus = 0;
};

class TOperatorBoth final : public TOperator {
public:
    TOperatorBoth(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl);

protected:
    void doSpecialOperation() override;
    void goOn(double zahl) override;
};

class TOperatorLeft final : public TOperator {
public:
    TOperatorLeft(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl);

protected:
    void doSpecialOperation() override;
    void goOn(double zahl) override;

private:
    bool berechnen();
    bool imGoOn = false;
};

class TOperatorRight final : public TOperator {
public:
    TOperatorRight(TOperatorRechner& rechner, bool art, int num, int typ, int ebene, double zahl);

protected:
    void doSpecialOperation() override;
    void goOn(double zahl) override;
};

// Makes the object of the code's class; making it places it relative to the calculator's last
// operator and may compute and show results. Codes without an object give nullptr.
std::unique_ptr<TOperator> erzeugeOperator(TOperatorRechner& rechner, bool art, int num, int typ, int ebene,
                                           double zahl);
