#pragma once

// The one-line input field of every page and dialog: alignment, kind of content, decimals, Enter as a
// move to the next field, filtering of typed characters and the number formatting on leaving. An
// arithmetic operator typed into a non-empty number field opens the pocket calculator.

#include <QLineEdit>
#include <QString>

#include <functional>
#include <stdexcept>

enum TAlign { eaLeft, eaCenter, eaRight };
enum TEditType { etString, etFloat, etInteger, etCharOnly };

// A field text that is not a number where one is required.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TAlignEdit(QWidget* parent = nullptr);

    TAlign Alignment() const { return FAlign; }
    void SetAlignment(TAlign Value);
    TEditType EditType() const { return FType; }
    void SetEditType(TEditType Value) { FType = Value; }
    bool JumpOnReturn() const { return FTabOnReturn; }
    void SetJumpOnReturn(bool Value) { FTabOnReturn = Value; }
    quint16 Decimals() const { return FDecPlaces; }
    void SetDecimals(quint16 Value) { FDecPlaces = Value; }
    bool EmptyIfZero() const { return FEmptyIfZero; }
    void SetEmptyIfZero(bool Value) { FEmptyIfZero = Value; }
    bool AllowCalculator() const { return FAllowCalculator; }
    void SetAllowCalculator(bool Value) { FAllowCalculator = Value; }
    bool AllowNegative() const { return FAllowNegative; }
    void SetAllowNegative(bool Value) { FAllowNegative = Value; }

    // The text differs from the one the field had when it got the focus.
    bool GetContentChanged() const { return text() != FOldString; }
    bool ContentChanged() const { return GetContentChanged(); }

    // The number of the text in the user's locale; throws EConvertError for a text that is none.
    double GetFloat();
    void SetFloat(double Value);
    int GetInt() const;
    void SetInt(int Value);

    // Sees every typed character after the filter and may change it; 0 drops it.
    void setOnKeyPress(std::function<void(QChar&)> handler) { OnKeyPress = std::move(handler); }

    // The field's exit handling: the number formatting of a decimal field. Throws EConvertError.
    void DoExit();
    // The pocket calculator this field opened is showing: the focus it took comes back with the result.
    bool RechnerOffen() const { return FRechnerOffen; }

protected:
    void DoEnter();
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WMChar(QKeyEvent* event);
    bool naechstesFeldWaehlen();
    void rechnerOeffnen(QChar ch);
    void exitMitMeldung();

    TAlign FAlign = eaLeft;
    TEditType FType = etString;
    bool FTabOnReturn = true;
    quint16 FDecPlaces = 2;
    bool FEmptyIfZero = false;
    QString FOldString;
    bool FAllowCalculator = true;
    bool FAllowNegative = true;
    bool FRechnerOffen = false;
    std::function<void(QChar&)> OnKeyPress;
};
