/*
 * Runs a modal pocket calculator whose keys, typed or clicked, edit a two-part display of mantissa
 * and exponent. An operator key goes through neuerOperator, which checks it, reads the display,
 * creates an operator object, appends it to operatorListe and extends the calculation strip. The
 * flags operatorEingegeben, neueRechnung, gleichGedrueckt and klammerZuEingegeben carry the state
 * between keys and decide whether the next digit starts a new number and what the strip still
 * lacks. Errors end in handle_error, which locks the dialog until the C key or a new
 * rechnungBeginnen. Accepting stores the display text in ergebnisstring, and every accept or
 * reject passes through done and FormClose.
 */
#include "foundation/gui/Taschenrechner.h"

#include "foundation/SprachenStrings.h"
#include "foundation/gui/SprachenStringsForms.h"
#include "foundation/gui/whandleForms.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <tuple>

namespace {

// The key limits count digits, while the keyboard limits count characters, sign and point
// included. Fourteen digits with sign and point make 16 characters, which still fits the field
// length of 17.
constexpr int speicherPlaetze = 20;
constexpr int mantisseZiffern = 14;
constexpr int exponentZiffern = 2;
constexpr int mantisseTastatur = 16;
constexpr int exponentTastatur = 4;
constexpr int mantisseLaenge = 17;
constexpr int exponentLaenge = 5;
constexpr int maxKlammerEbene = 20;

// Set by instanz() and reset by the destructor, so it does not outlive the object it points to.
Tfrm_calc* rechnerInstanz = nullptr;

// If the dialog has already been destroyed, its destructor has nulled the pointer and the delete
// does nothing. That also makes it harmless when the routine is registered more than once.
void rechnerFreigeben() {
    delete rechnerInstanz;
    rechnerInstanz = nullptr;
}

// True for codes whose number stands before their sign on the strip, as in "5.000+". The range
// test relies on the codes from gleich to quadrat being consecutive.
bool istBinaerCode(int code) {
    return (code >= OperatorCode::gleich && code <= OperatorCode::quadrat) || code == OperatorCode::xhochy ||
           code == OperatorCode::xwurzel || code == OperatorCode::prozent;
}

// True for operators after which the strip already shows a complete operand, so the following
// operator must not write the number again.
bool istSofortCode(int code) {
    return code == OperatorCode::quadrat ||
           (code >= OperatorCode::einsdurchx && code <= OperatorCode::ehochx) ||
           code == OperatorCode::prozent;
}

// Counting digits alone keeps sign and point from using up the entry limit: "-3.14" counts as 3.
int ziffernAnzahl(const QString& text) {
    int n = 0;
    for (QChar c : text)
        if (c.isDigit())
            ++n;
    return n;
}

} // namespace

// The dialog is created on the first call and then reused, so the memory rows and the chosen
// number of decimals survive from one showing to the next.
Tfrm_calc& Tfrm_calc::instanz() {
    if (!rechnerInstanz) {
        rechnerInstanz = new Tfrm_calc();
        // Post routines run while the application object still exists, before its widgets' platform is
        // torn down.
        qAddPostRoutine(rechnerFreigeben);
    }
    return *rechnerInstanz;
}

// The object names matter beyond this constructor: Translate finds its targets by them, and the
// operator keys get their codes from them. Renaming a widget therefore changes behaviour.
Tfrm_calc::Tfrm_calc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_calc"));
    setWindowTitle(QStringLiteral("Tervane Taschenrechner"));
    setFixedSize(565, 185);
    setModal(true);

    // Error codes start at 1, so handle_error shows entry e - 1; code 1 gives the division text.
    // New messages must keep this order.
    error_message = {QStringLiteral("Division durch Null nicht möglich"),
                     QStringLiteral("Gleitkommaüberlauf"), QStringLiteral("Gleitkommaunterlauf"),
                     QStringLiteral("Argument außerhalb Wertebereichs"),
                     QStringLiteral("Argument außerhalb Definitionsbereich")};
    // Indexed directly by operator code, for example entry 5, "^2", for spb_operator05_quadrat.
    // The entry for hyperbolisch is a suffix that the strip puts behind a trigonometric sign.
    operator_text = {QStringLiteral("="),       QStringLiteral("+"),       QStringLiteral("-"),
                     QStringLiteral("*"),       QStringLiteral("/"),       QStringLiteral("^2"),
                     QStringLiteral(" W"),      QStringLiteral("^"),       QStringLiteral(".W"),
                     QStringLiteral(" sin"),    QStringLiteral(" cos"),    QStringLiteral(" tan"),
                     QStringLiteral(" cot"),    QStringLiteral(" log2"),   QStringLiteral(" log10"),
                     QStringLiteral(" ln"),     QStringLiteral(" arcsin"), QStringLiteral(" arccos"),
                     QStringLiteral(" arctan"), QStringLiteral(" arccot"), QStringLiteral("1/"),
                     QStringLiteral("!"),       QStringLiteral(" e^"),     QStringLiteral("("),
                     QStringLiteral(")"),       QStringLiteral("h"),       QStringLiteral("%")};
    taschenrechner_strings = {QStringLiteral("Anzahl der Nachkommastellen")};
    fehlerAnzeige = QStringLiteral(" E R R O R");
    // The texts built here are German, so FormShow translates nothing until the current language
    // differs from this value.
    angewandteSprache = sprDeutsch;

    struct Operatortaste {
        const char* name;
        const char* text;
        const char* hinweis;
        int left;
        int top;
    };
    const Operatortaste operatorTasten[] = {
        {"spb_operator09_sin", "sin", "", 0, 5},
        {"spb_operator10_cos", "cos", "", 0, 35},
        {"spb_operator11_tan", "tan", "", 0, 65},
        {"spb_operator12_cot", "cot", "", 0, 95},
        {"spb_operator16_arcsin", "asin", "Arcussinus", 30, 5},
        {"spb_operator17_arccos", "acos", "Arcuscosinus", 30, 35},
        {"spb_operator18_arctan", "atan", "Arcustangen", 30, 65},
        {"spb_operator19_arccot", "acot", "Arccotangens", 30, 95},
        {"spb_operator05_quadrat", "x²", "", 60, 5},
        {"spb_operator07_xhochy", "x^y", "x hoch y", 60, 35},
        {"spb_operator13_log2", "log2", "Logarhithmus Basis 2", 60, 65},
        {"spb_operator20_1durchx", "1/x", "", 60, 95},
        {"spb_operator06_wurzel", "√", "Wurzel", 90, 5},
        {"spb_operator08_xwurzel", "x√y", "x. Wurzel", 90, 35},
        {"spb_operator14_log10", "log", "Logarhithmus Basis 10", 90, 65},
        {"spb_operator21_fakultaet", "x!", "", 90, 95},
        {"spb_operator22_ehochx", "e^x", "e hoch x", 120, 35},
        {"spb_operator15_ln", "ln", "", 120, 65},
        {"spb_operator26_prozent", "%", "", 120, 95},
        {"spb_operator00_gleich", "=", "", 403, 151},
        {"spb_operator01_plus", "+", "", 498, 31},
        {"spb_operator02_minus", "-", "", 498, 61},
        {"spb_operator03_mal", "×", "", 498, 91},
        {"spb_operator04_geteilt", "÷", "", 498, 121},
    };
    // The click handler captures the number cut from the name, so adding a key needs no code here
    // beyond a table row whose name carries the two-digit code.
    for (const auto& t : operatorTasten) {
        const QString name = QString::fromLatin1(t.name);
        QToolButton* b = taste(name, QString::fromUtf8(t.text), t.left, t.top,
                               name == QLatin1String("spb_operator00_gleich") ? 60 : 30);
        if (*t.hinweis)
            b->setToolTip(QString::fromUtf8(t.hinweis));
        // The code is the two digits after "spb_operator" in the key's name.
        const int code = name.mid(12, 2).toInt();
        connect(b, &QToolButton::clicked, this, [this, code] { spb_operatorClick(code); });
    }
    taste(QStringLiteral("SpeedButton2"), QString(), 120, 5);

    const struct {
        const char* name;
        char zeichen;
        int left;
        int top;
    } ziffernTasten[] = {
        {"spb_ziffer7", '7', 403, 31},  {"spb_ziffer8", '8', 433, 31}, {"spb_ziffer9", '9', 463, 31},
        {"spb_ziffer4", '4', 403, 61},  {"spb_ziffer5", '5', 433, 61}, {"spb_ziffer6", '6', 463, 61},
        {"spb_ziffer1", '1', 403, 91},  {"spb_ziffer2", '2', 433, 91}, {"spb_ziffer3", '3', 463, 91},
        {"spb_ziffer0", '0', 403, 121}, {"spb_komma", '.', 433, 121}};
    for (const auto& z : ziffernTasten) {
        const QChar zeichen = QLatin1Char(z.zeichen);
        QToolButton* b = taste(QString::fromLatin1(z.name), QString(zeichen), z.left, z.top);
        // The captured character is what gets entered, not the button's caption, so a translated
        // caption does not change the key's effect.
        connect(b, &QToolButton::clicked, this, [this, zeichen] { spb_zifferClick(zeichen); });
    }

    connect(taste(QStringLiteral("spb_hyp"), QStringLiteral("hyp"), 0, 125), &QToolButton::clicked, this,
            &Tfrm_calc::spb_hypClick);
    connect(taste(QStringLiteral("spb_conste"), QStringLiteral("e"), 30, 125), &QToolButton::clicked, this,
            &Tfrm_calc::spb_consteClick);
    for (const auto& [name, text, left] :
         {std::tuple{"spb_klammer0auf", "(", 60}, std::tuple{"spb_klammer1zu", ")", 90}}) {
        const QString n = QString::fromLatin1(name);
        // The character after "spb_klammer" tells the opening bracket (0) from the closing one.
        const bool auf = n.at(11) == QLatin1Char('0');
        connect(taste(n, QString::fromLatin1(text), left, 125), &QToolButton::clicked, this,
                [this, auf] { spb_klammerClick(auf); });
    }
    connect(taste(QStringLiteral("spb_constpi"), QStringLiteral("π"), 120, 125), &QToolButton::clicked, this,
            &Tfrm_calc::spb_constpiClick);
    connect(taste(QStringLiteral("spb_plusminus"), QStringLiteral("+/-"), 463, 121), &QToolButton::clicked,
            this, &Tfrm_calc::spb_plusminusClick);
    connect(taste(QStringLiteral("spb_10hoch"), QStringLiteral("exp"), 463, 151), &QToolButton::clicked, this,
            &Tfrm_calc::spb_10hochClick);
    QToolButton* rueck = taste(QStringLiteral("spb_rueck"), QStringLiteral("←"), 498, 151);
    rueck->setToolTip(QStringLiteral("Backspace"));
    connect(rueck, &QToolButton::clicked, this, &Tfrm_calc::spb_rueckClick);
    spb_fix = taste(QStringLiteral("spb_fix"), QStringLiteral("FIX"), 533, 31);
    // The checked state is itself the flag for "the next digit sets the number of decimals"; both
    // the digit keys and the keyboard handler query it.
    spb_fix->setCheckable(true);
    connect(spb_fix, &QToolButton::clicked, this, &Tfrm_calc::spb_fixClick);

    rbo_deg = new QRadioButton(QStringLiteral("Deg"), this);
    rbo_rad = new QRadioButton(QStringLiteral("Rad"), this);
    rbo_gra = new QRadioButton(QStringLiteral("Gra"), this);
    int radioLeft[] = {0, 50, 101};
    // modus doubles as the index into radioLeft, so the angle modes must run 0, 1, 2 in the order
    // of the three buttons.
    int modus = Winkelmodus::grad;
    for (QRadioButton* r : {rbo_deg, rbo_rad, rbo_gra}) {
        r->setObjectName(modus == 0   ? QStringLiteral("rbo_deg")
                         : modus == 1 ? QStringLiteral("rbo_rad")
                                      : QStringLiteral("rbo_gra"));
        r->setGeometry(radioLeft[modus], 161, 50, 20);
        r->setFocusPolicy(Qt::NoFocus);
        connect(r, &QRadioButton::clicked, this, [this, modus] { winkel_modus = modus; });
        ++modus;
    }
    // Checking a button from code does not emit clicked, so this line leaves winkel_modus as it
    // is.
    rbo_deg->setChecked(true);

    gbo_speicher = new QGroupBox(QStringLiteral("Speicher"), this);
    gbo_speicher->setObjectName(QStringLiteral("gbo_speicher"));
    gbo_speicher->setGeometry(155, -1, 240, 125);
    // As a child of the group box, the table is not a direct child of the dialog. It is locked and
    // released together with the box when an error disables the direct children.
    sgr_memoryblock = new QTableWidget(speicherPlaetze, 2, gbo_speicher);
    sgr_memoryblock->setObjectName(QStringLiteral("sgr_memoryblock"));
    sgr_memoryblock->setGeometry(5, 15, 195, 105);
    sgr_memoryblock->horizontalHeader()->hide();
    sgr_memoryblock->verticalHeader()->hide();
    sgr_memoryblock->verticalHeader()->setDefaultSectionSize(16);
    sgr_memoryblock->setColumnWidth(0, 24);
    sgr_memoryblock->horizontalHeader()->setStretchLastSection(true);
    // Rows are picked by mouse but not edited or focused; the in, out and del keys work on the
    // current row.
    sgr_memoryblock->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgr_memoryblock->setSelectionMode(QAbstractItemView::SingleSelection);
    sgr_memoryblock->setFocusPolicy(Qt::NoFocus);
    const struct {
        const char* name;
        const char* text;
        const char* hinweis;
        int top;
        void (Tfrm_calc::*aktion)();
    } speicherTasten[] = {{"spb_in", "in", "Wert speichern", 15, &Tfrm_calc::spb_inClick},
                          {"spb_out", "out", "gespeicherten Wert nehmen", 50, &Tfrm_calc::spb_outClick},
                          {"spb_clear", "del", "gespeicherten Wert löschen", 85, &Tfrm_calc::spb_clearClick}};
    for (const auto& s : speicherTasten) {
        auto* b = new QToolButton(gbo_speicher);
        b->setObjectName(QString::fromLatin1(s.name));
        b->setText(QString::fromLatin1(s.text));
        b->setToolTip(QString::fromUtf8(s.hinweis));
        b->setGeometry(205, s.top, 30, 30);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, s.aktion);
    }

    edt_result_normal = new QLineEdit(this);
    edt_result_normal->setObjectName(QStringLiteral("edt_result_normal"));
    edt_result_normal->setGeometry(155, 129, 240, 22);
    edt_result_normal->setToolTip(QStringLiteral("Rechenstreifen"));
    // The strip is output only. alleSteuerelementeFreigeben leaves it out so that it stays
    // disabled after an error is cleared.
    edt_result_normal->setEnabled(false);

    edt_result = new QLineEdit(this);
    edt_result->setObjectName(QStringLiteral("edt_result"));
    edt_result->setGeometry(155, 156, 105, 24);
    // QLineEdit cuts longer texts off when they are set, which would falsify a number.
    // zahlMitNachkommastellen therefore uses the same limit to switch to exponent form.
    edt_result->setMaxLength(mantisseLaenge);
    edt_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_10hoch = new QLabel(QStringLiteral("* 10^"), this);
    lbl_10hoch->setObjectName(QStringLiteral("lbl_10hoch"));
    lbl_10hoch->setGeometry(274, 156, 36, 24);
    edt_result10hoch = new QLineEdit(this);
    edt_result10hoch->setObjectName(QStringLiteral("edt_result10hoch"));
    edt_result10hoch->setGeometry(310, 156, 37, 24);
    edt_result10hoch->setMaxLength(exponentLaenge);
    // The filter sees key presses before the fields do, so Tab can act as "=" instead of moving
    // the focus.
    edt_result->installEventFilter(this);
    edt_result10hoch->installEventFilter(this);

    // feld names the member that keeps the button. The C key needs one because handle_error must
    // leave it enabled.
    const struct {
        QPushButton** feld;
        const char* name;
        const char* text;
        const char* hinweis;
        int left;
        int top;
    } knoepfe[] = {{&bbn_clear, "bbn_clear", "C", "Clear", 365, 156},
                   {nullptr, "bbn_help", "?", "Hilfe", 533, 91},
                   {nullptr, "bbn_off", "OFF", "Abbruch", 533, 121},
                   {nullptr, "bbn_ok", "OK", "O.K. - übernimmt Ergebnis aus Eingabefeld", 533, 151}};
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(k.text), this);
        b->setObjectName(QString::fromLatin1(k.name));
        b->setToolTip(QString::fromUtf8(k.hinweis));
        b->setGeometry(k.left, k.top, 30, 29);
        // Enter belongs to the display, where it is the "=" key.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        if (k.feld)
            *k.feld = b;
        const QString name = b->objectName();
        if (name == QLatin1String("bbn_clear"))
            connect(b, &QPushButton::clicked, this, &Tfrm_calc::bbn_clearClick);
        else if (name == QLatin1String("bbn_off"))
            connect(b, &QPushButton::clicked, this, &Tfrm_calc::bbn_OFFClick);
        else if (name == QLatin1String("bbn_ok"))
            connect(b, &QPushButton::clicked, this, &Tfrm_calc::bbn_uebernahmeClick);
    }

    auto* logo = new QLabel(QStringLiteral("Tervane"), this);
    logo->setObjectName(QStringLiteral("pnl_logo"));
    logo->setGeometry(403, 0, 160, 29);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFrameShape(QFrame::Panel);

    // Comes last because it fills the memory table created above.
    FormCreate();
}

// The operators were created with a reference to this dialog, so they are released while its
// widgets still exist. Resetting the shared pointer lets a later instanz() build a new dialog.
Tfrm_calc::~Tfrm_calc() {
    operator1 = nullptr;
    operatorListe.clear();
    if (rechnerInstanz == this)
        rechnerInstanz = nullptr;
}

// Creates a key as a direct child of the dialog, which is what makes handle_error and
// alleSteuerelementeFreigeben reach it.
QToolButton* Tfrm_calc::taste(const QString& name, const QString& text, int left, int top, int breite) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setGeometry(left, top, breite, 30);
    // Keys never take the focus: the display keeps it, and digits go to the field that has it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// ---- Life cycle -----------------------------------------------------------------------------------

void Tfrm_calc::FormCreate() {
    // Both cells of a row need an item from the start, since the memory keys use item(zeile, 1)
    // without a null check. The table owns the items.
    for (int i = 0; i < speicherPlaetze; ++i) {
        sgr_memoryblock->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        sgr_memoryblock->setItem(i, 1, new QTableWidgetItem(QString()));
    }
    // Gives the memory keys a current row before the user has clicked one.
    sgr_memoryblock->setCurrentCell(0, 1);
    // Three decimals to begin with, so 2.5 is shown as "2.500". A negative value means the
    // standard number format.
    fix_wert = 3;
    ergebnis_uebergeben = false;
}

// Runs at each showing. The arrays are translated separately because Translate reaches the widget
// tree, not texts held in members.
void Tfrm_calc::FormShow() {
    closing = false;
    AdjustGridScrollBar(sgr_memoryblock);
    const TSprachen sprache = GetCurrentLanguage();
    // Comparing with the language applied last avoids repeating the work, and it also covers
    // switching back to German later.
    if (sprache != angewandteSprache) {
        angewandteSprache = sprache;
        TSprachenStrings& tabelle = SprachStrings();
        Translate(tabelle, this, sprache);
        tabelle.TranslateArray(error_message, sprache, QStringLiteral("error_message"), QString());
        tabelle.TranslateArray(operator_text, sprache, QStringLiteral("operator_text"), QString());
        tabelle.TranslateArray(taschenrechner_strings, sprache, QStringLiteral("taschenrechner_strings"),
                               QString());
    }
    edt_result->setFocus();
}

// Drops the calculation but leaves the display and ergebnisstring alone. closing is set before the
// window is hidden, so the loss of activation that follows does not reject the dialog again.
void Tfrm_calc::FormClose() {
    edt_result_normal->clear();
    operator1 = nullptr;
    operatorListe.clear();
    closing = true;
    gleichGedrueckt = false;
    LoadSaveFormState(true, this, nullptr, 0, 0, false);
}

// Losing the window focus counts as cancelling. While the dialog is already closing, closing keeps
// this from calling reject a second time.
void Tfrm_calc::FormDeactivate() {
    operator1 = nullptr;
    if (!closing)
        reject();
}

void Tfrm_calc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Forgets the activation of an earlier showing, so that changeEvent waits until this one has
    // really been active.
    warAktiv = false;
    FormShow();
}

void Tfrm_calc::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    // Only a focus this showing had can be lost; a late notice about the previous showing is none.
    if (isActiveWindow())
        warAktiv = true;
    else if (warAktiv)
        FormDeactivate();
}

// QDialog's accept and reject both end here, which makes it the one place for cleaning up before
// the window goes.
void Tfrm_calc::done(int r) {
    FormClose();
    QDialog::done(r);
}

// Starts a calculation with its first number and operator already entered. With "12,5" and "*" at
// three decimals, the strip becomes "12.500*" and the display is left empty for the second number.
// An unreadable number returns false before anything is changed; an empty text counts as 0.
bool Tfrm_calc::rechnungBeginnen(const QString& ersteZahl, QChar operatorZeichen) {
    double wert = 0.0;
    if (!Tfrm_calc::zahlLesen(ersteZahl, wert))
        return false;
    // Whatever a previous use left behind (an error state, open brackets, FIX waiting for its digit)
    // does not belong to this calculation.
    alleSteuerelementeFreigeben();
    spb_fix->setChecked(false);
    rechnerLeeren();
    hyp_pressed = false;
    klammerZuEingegeben = false;
    ergebnis_uebergeben = false;
    // Must precede the operator, because neuerOperator reads its number back from the display.
    setz_ergebnis(ersteZahl);
    int code = -1;
    switch (operatorZeichen.unicode()) {
    case u'*':
        code = OperatorCode::mal;
        break;
    case u'+':
        code = OperatorCode::plus;
        break;
    case u'-':
        code = OperatorCode::minus;
        break;
    case u'/':
        code = OperatorCode::geteilt;
        break;
    default:
        break;
    }
    if (code >= 0)
        spb_operatorClick(code);
    anzeigeLeeren();
    return true;
}

// ---- Display ----------------------------------------------------------------------------------------

namespace {

// Overflow is kept apart from malformed text so that anzeigeLesen can report a different error for
// each.
enum class Lesung { Zahl, Ueberlauf, KeineZahl };

// Reads what the user may have left half typed and writes wert only when it returns Zahl. Point
// and comma both count as the decimal sign.
Lesung liesZahl(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // An empty display is the number 0, not an error.
    if (t.isEmpty()) {
        wert = 0.0;
        return Lesung::Zahl;
    }
    const qsizetype e = t.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    QString mantisse = e < 0 ? t : t.left(e);
    QString exponent = e < 0 ? QString() : t.mid(e + 1);
    // A mantissa not yet typed counts as 0, so "-" is read as -0 and "E5" as 0E5, which is 0.
    if (mantisse.isEmpty() || mantisse == QLatin1String("-") || mantisse == QLatin1String("+"))
        mantisse += QLatin1Char('0');
    // An exponent with just its minus sign is treated as absent: "2E-" reads as 2.
    if (exponent == QLatin1String("-"))
        exponent.clear();
    // Digits are required on at least one side of the point, so "5." and ".5" pass while "." and
    // "1.2.3" do not.
    static const QRegularExpression mantisseMuster(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression exponentMuster(QStringLiteral("^[+-]?\\d+$"));
    if (!mantisseMuster.match(mantisse).hasMatch() ||
        (!exponent.isEmpty() && !exponentMuster.match(exponent).hasMatch()))
        return Lesung::KeineZahl;
    if (mantisse.endsWith(QLatin1Char('.')))
        mantisse += QLatin1Char('0');
    if (!exponent.isEmpty())
        mantisse += QLatin1Char('e') + exponent;
    bool ok = false;
    // The C locale keeps the point as decimal sign whatever the system settings are. "1E999" has
    // the right shape but does not fit a double, so it ends as Ueberlauf.
    const double v = QLocale::c().toDouble(mantisse, &ok);
    // The shape is that of a number: only an exponent beyond the range of numbers makes it unreadable.
    if (!ok || !std::isfinite(v))
        return Lesung::Ueberlauf;
    wert = v;
    return Lesung::Zahl;
}

} // namespace

// The silent variant: overflow and malformed text both give false, and no error is shown.
bool Tfrm_calc::zahlLesen(const QString& text, double& wert) {
    return liesZahl(text, wert) == Lesung::Zahl;
}

// On false, handle_error has already locked the dialog and replaced the display, so callers have
// to stop at once.
bool Tfrm_calc::anzeigeLesen(double& wert) {
    switch (liesZahl(anzeigeText(), wert)) {
    case Lesung::Zahl:
        return true;
    case Lesung::Ueberlauf:
        handle_error(OperatorFehler::ueberlauf);
        return false;
    case Lesung::KeineZahl:
        // A pasted text such as "1.2.3" is no number at all; it never counts as 0.
        handle_error(OperatorFehler::definitionsbereich);
        return false;
    }
    return false;
}

QString Tfrm_calc::zahlMitNachkommastellen(double zahl) const {
    if (fix_wert < 0)
        return standardZahlText(zahl);
    // With three decimals, a positive number of 13 integer digits gives exactly 17 characters and
    // still fits; one of 14 digits gives 18 and switches to exponent form.
    const QString fest = QString::number(zahl, 'f', fix_wert);
    // A number too long for the display in fixed notation is shown in exponent form.
    return fest.size() > mantisseLaenge ? standardZahlText(zahl) : fest;
}

// Joins the two fields into one readable text: "1.5" and "3" give "1.5E3". Without an exponent no
// E is added.
QString Tfrm_calc::anzeigeText() const {
    QString text = edt_result->text();
    if (!edt_result10hoch->text().isEmpty())
        text += QLatin1Char('E') + edt_result10hoch->text();
    return text;
}

QString Tfrm_calc::rechenstreifen() const {
    return edt_result_normal->text();
}

void Tfrm_calc::anzeigeLeeren() {
    edt_result->clear();
    edt_result10hoch->clear();
}

// Numbers are formatted to the chosen decimals first, then split at the E between the two fields:
// "1.5E20" puts "1.5" in the mantissa and "20" in the exponent. Text that is no number is shown as
// it is, and an empty text clears both fields.
void Tfrm_calc::setz_ergebnis(const QString& zahlstring) {
    if (zahlstring.isEmpty()) {
        anzeigeLeeren();
        return;
    }
    QString text = zahlstring;
    double wert = 0.0;
    if (zahlLesen(zahlstring, wert))
        text = zahlMitNachkommastellen(wert);
    anzeigeLeeren();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype e = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    edt_result->setText(e < 0 ? text : text.left(e));
    if (e >= 0)
        edt_result10hoch->setText(text.mid(e + 1));
}

QString Tfrm_calc::hol_ergebnis() const {
    return string_to_string(anzeigeText());
}

// Unreadable text comes back unchanged. An empty one is read as 0 and returns "0.000" at three
// decimals.
QString Tfrm_calc::string_to_string(const QString& zahlstring) const {
    double wert = 0.0;
    if (!zahlLesen(zahlstring, wert))
        return zahlstring;
    return zahlMitNachkommastellen(wert);
}

// Anything other than the exponent field having the focus means the mantissa, so the keys have a
// target in every case.
QLineEdit* Tfrm_calc::fokusFeld() const {
    return focusWidget() == edt_result10hoch ? edt_result10hoch : edt_result;
}

void Tfrm_calc::streifenAnhaengen(const QString& text) {
    edt_result_normal->setText(edt_result_normal->text() + text);
}

// ---- Errors and clearing --------------------------------------------------------------------------

void Tfrm_calc::handle_error(int e) {
    // A code outside the message list leaves the strip empty instead of reading past the end.
    edt_result_normal->setText(e >= 1 && e <= error_message.size() ? error_message.at(e - 1) : QString());
    edt_result->setText(fehlerAnzeige);
    edt_result10hoch->clear();
    neueRechnung = true;
    error_goes = true;
    // Direct children are enough, since disabling the memory box also disables what it contains. C
    // stays usable as the way out of the error state.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != bbn_clear)
            w->setEnabled(false);
    }
}

void Tfrm_calc::alleSteuerelementeFreigeben() {
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != edt_result_normal)
            w->setEnabled(true);
    }
}

// Enabling comes first, because setFocus in rechnerLeeren has no effect on a disabled field.
void Tfrm_calc::bbn_clearClick() {
    alleSteuerelementeFreigeben();
    rechnerLeeren();
}

// Ends the running calculation and the error state. Memory, angle mode and the number of decimals
// are kept. It does not enable widgets, so after an error alleSteuerelementeFreigeben has to run
// before it.
void Tfrm_calc::rechnerLeeren() {
    aktuelleKlammerEbene = 0;
    operatorEingegeben = false;
    neueRechnung = true;
    gleichGedrueckt = false;
    error_goes = false;
    anzeigeLeeren();
    operator1 = nullptr;
    operatorListe.clear();
    edt_result->setFocus();
    edt_result_normal->clear();
}

// The slot is emptied but not erased: an operator's number is its index in operatorListe, and
// erasing would shift all later ones. Code that walks the list must therefore expect null entries.
// An invalid or already emptied index is ignored.
void Tfrm_calc::operator_zerstoeren(int num) {
    if (num < 0 || num >= static_cast<int>(operatorListe.size()) || !operatorListe[num])
        return;
    TOperator* weg = operatorListe[num].get();
    // Nobody may keep waiting for an object that is gone.
    for (const auto& op : operatorListe)
        if (op)
            op->empfaengerVergessen(weg);
    if (operator1 == weg)
        operator1 = nullptr;
    // Comes last, after the other operators and operator1 have let go of the object.
    operatorListe[num].reset();
}

// ---- Keys -------------------------------------------------------------------------------------------

void Tfrm_calc::nachkommastellenSetzen(QChar ch) {
    // The point selects the standard format through -1, and a digit gives 0 to 9 decimals. The
    // calculation is then cleared, which also removes the prompt from the strip.
    fix_wert = ch == QLatin1Char('.') ? -1 : ch.digitValue();
    spb_fix->setChecked(false);
    rechnerLeeren();
}

void Tfrm_calc::spb_fixClick() {
    // Clearing empties the strip, so it has to come before the prompt is written. The key is
    // checked explicitly because a second click would otherwise have toggled it off.
    rechnerLeeren();
    spb_fix->setChecked(true);
    edt_result_normal->setText(taschenrechner_strings.value(0));
}

void Tfrm_calc::neueZahlBeginnen() {
    anzeigeLeeren();
    operatorEingegeben = false;
    // A new number starts in the mantissa, even when the exponent of the previous one had the focus.
    edt_result->setFocus();
}

// The order of the checks matters: a pending operator first starts a new number, then FIX may take
// the digit as its setting, and what is left is edited into the focused field.
void Tfrm_calc::spb_zifferClick(QChar ziffer) {
    if (operatorEingegeben)
        neueZahlBeginnen();
    hyp_pressed = false;
    if (spb_fix->isChecked()) {
        nachkommastellenSetzen(ziffer);
        return;
    }
    QLineEdit* feld = fokusFeld();
    const bool exponent = feld == edt_result10hoch;
    const QString text = feld->text();
    // Once the limit is reached the point is refused as well, since this test runs before the
    // point is handled.
    if (ziffernAnzahl(text) >= (exponent ? exponentZiffern : mantisseZiffern))
        return;
    if (ziffer == QLatin1Char('.')) {
        // A second point would make the display unreadable.
        if (exponent || text.contains(QLatin1Char('.')))
            return;
        feld->setText(text.isEmpty() ? QStringLiteral("0.") : text + ziffer);
    } else {
        // A lone "0" is replaced, so 0 followed by 7 shows "7" and not "07".
        feld->setText(text == QLatin1String("0") ? QString(ziffer) : text + ziffer);
    }
    feld->end(false);
}

void Tfrm_calc::spb_operatorClick(int code) {
    neuerOperator(code);
}

// Decides whether a key fits the current state and sets code to -1 to refuse it. b is the type of
// the latest operator; it is 0 when there is none, and also after "=".
void Tfrm_calc::operatorPruefen(int& code) {
    const int b = operator1 ? operator1->typus_holen() : 0;
    if (gleichGedrueckt) {
        if (code == OperatorCode::gleich) {
            // "=" twice in a row hands the result over.
            code = -1;
            bbn_uebernahmeClick();
            return;
        }
        // Digits do not reset this flag; another operator key, clearing or closing does.
        gleichGedrueckt = false;
    } else {
        gleichGedrueckt = code == OperatorCode::gleich;
    }
    // After these types a right-hand number or an argument is still missing. The types in bSofort
    // have already taken theirs.
    const bool bZweistelligOderFunktion = (b >= 1 && b <= 4) || (b >= 6 && b <= 19);
    const bool bSofort = b == OperatorCode::quadrat || (b >= 20 && b <= 22);
    // Here no number has followed the last operator. After "3+", a "*" is refused and the plus
    // stays, while a function such as sin may follow. After x² a "+" is fine, but a function is
    // not, as nothing would link the two.
    if (operatorEingegeben) {
        const bool codeBraucheLinks =
            (code >= 1 && code <= 5) || code == 7 || code == 8 || (code >= 20 && code <= 22);
        if (bZweistelligOderFunktion && codeBraucheLinks)
            code = -1;
        else if (bSofort && istFunktion(code))
            code = -1;
        else if (code == OperatorCode::prozent)
            code = -1;
    } else {
        // Functions are entered before their argument, so "3+5" followed by sin is refused; at the
        // start of a calculation it is accepted. Percent needs an earlier operator to refer to.
        if (istFunktion(code) && !neueRechnung)
            code = -1;
        else if (code == OperatorCode::prozent && b == 0)
            code = -1;
    }
}

// Turns an accepted key into an operator object. The level passed along is how brackets take
// effect: in "2*(3+4)" the "*" gets level 0 and the "+" level 1.
void Tfrm_calc::neuerOperator(int code) {
    operatorPruefen(code);
    if (code < 0)
        return;
    // From here on the next digit replaces the display instead of extending it.
    operatorEingegeben = true;
    double zahl = 0.0;
    if (!anzeigeLesen(zahl))
        return;
    // "=" closes every open bracket; it always ends the whole calculation.
    const int ebene = code == OperatorCode::gleich ? 0 : aktuelleKlammerEbene;
    // The number handed over is the list size before the append, which is the index the operator
    // will occupy.
    auto op = erzeugeOperator(*this, istFunktion(code) && hyp_pressed, static_cast<int>(operatorListe.size()),
                              code, ebene, zahl);
    if (!op)
        return;
    // operator1 merely points at the newest entry; operatorListe owns it, and moving the smart
    // pointer does not move the object.
    operator1 = op.get();
    operatorListe.push_back(std::move(op));
    // If an error was raised on the way, the strip already holds its message and must not be
    // extended.
    if (!error_goes)
        rechenstreifenErgaenzen(code, zahl);
    hyp_pressed = false;
    // Has to follow the strip update, which still needs the old bracket level to add missing
    // brackets and itself sets neueRechnung to false.
    if (code == OperatorCode::gleich) {
        neueRechnung = true;
        aktuelleKlammerEbene = 0;
    }
}

// Appends to the strip whatever the new key adds: the number before the sign if it is not there
// yet, then the sign, then a number or result behind it. It relies on operator1 already being the
// new operator, except for brackets, which create none.
void Tfrm_calc::rechenstreifenErgaenzen(int code, double zahl) {
    const QString n = zahlMitNachkommastellen(zahl);
    // After a closing bracket the number is already on the strip, so neither an operator nor a
    // second closing bracket writes it again.
    if (!klammerZuEingegeben) {
        if (code == OperatorCode::klammerZu) {
            streifenAnhaengen(n);
        } else if (operator1) {
            const TOperator* l = operator1;
            if (l == operatorListe.front().get()) {
                // These signs stand before their number. For 1/x with 4 in the display nothing is
                // written here; the sign and the number follow below and give "1/4.000".
                const bool zahlFolgt =
                    code == 6 || (code >= 9 && code <= 20) || code == 22 || code == 23 || code == 25;
                if (!zahlFolgt)
                    streifenAnhaengen(n);
            } else {
                const int nr = l->nummer_holen();
                // The preceding slot may have been emptied by operator_zerstoeren, hence the null
                // check.
                const TOperator* davor = nr > 0 ? operatorListe[nr - 1].get() : nullptr;
                const int p = davor ? davor->typus_holen() : 0;
                if (p == OperatorCode::gleich && neueRechnung) {
                    // Continuing from a result starts a new strip: from the number for an operator that
                    // takes it, empty for a function that waits for its number.
                    if (istBinaerCode(code) || code == OperatorCode::fakultaet)
                        edt_result_normal->setText(n);
                    else
                        edt_result_normal->clear();
                } else if (istBinaerCode(code) && !istSofortCode(p)) {
                    // Skipped after an operator whose operand is complete: 5, x² and "+" give
                    // "5.000^2+", without the intermediate result 25 in between.
                    streifenAnhaengen(n);
                }
            }
        }
    }
    // Closes on the strip what the user left open, so "2*(3+4" gets its ")" before the "=".
    if (code == OperatorCode::gleich)
        streifenAnhaengen(QString(aktuelleKlammerEbene, QLatin1Char(')')));
    neueRechnung = false;
    klammerZuEingegeben = false;
    streifenAnhaengen(operator_text.value(code));
    const bool trigonometrisch = (code >= 9 && code <= 12) || (code >= 16 && code <= 19);
    // Produces signs such as " sinh"; logarithms and roots ignore the hyp key.
    if (hyp_pressed && trigonometrisch)
        streifenAnhaengen(operator_text.value(OperatorCode::hyperbolisch));
    hyp_pressed = false;
    if (code == OperatorCode::einsdurchx || code == OperatorCode::ehochx)
        streifenAnhaengen(n);
    // operator1 is the "=" operator at this point, so its result is the one the strip ends with.
    if (code == OperatorCode::gleich && operator1)
        streifenAnhaengen(zahlMitNachkommastellen(operator1->ergebnis_holen()));
    edt_result_normal->end(false);
}

// Brackets create no operator; they change the level that the next operators receive and leave
// their mark on the strip.
void Tfrm_calc::spb_klammerClick(bool auf) {
    if (auf) {
        // A bracket directly after a number, as in "3+5(", is refused; no multiplication is
        // implied.
        if (!operatorEingegeben && !neueRechnung)
            return;
        if (neueRechnung)
            edt_result_normal->clear();
        ++aktuelleKlammerEbene;
        if (aktuelleKlammerEbene <= maxKlammerEbene) {
            rechenstreifenErgaenzen(OperatorCode::klammerAuf, 0.0);
            // Like an operator, an opening bracket is followed by a new number or a further bracket.
            operatorEingegeben = true;
        } else {
            // Beyond the maximum depth the key is ignored: the level goes back to 20 and the strip
            // gets no bracket.
            aktuelleKlammerEbene = maxKlammerEbene;
        }
    } else {
        // Refuses "()" and "(3+)", where a number is missing, as well as a closing bracket without
        // an open one.
        if (operatorEingegeben || aktuelleKlammerEbene == 0)
            return;
        --aktuelleKlammerEbene;
        double zahl = 0.0;
        zahlLesen(hol_ergebnis(), zahl);
        rechenstreifenErgaenzen(OperatorCode::klammerZu, zahl);
        // Set after the strip update, because that call resets the flag to false.
        klammerZuEingegeben = true;
    }
}

// Works on the focused field, so it also changes the sign of an exponent. In an empty field the
// minus may come first, and liesZahl accepts it standing alone.
void Tfrm_calc::spb_plusminusClick() {
    QLineEdit* feld = fokusFeld();
    const QString text = feld->text();
    if (text.isEmpty())
        feld->setText(QStringLiteral("-"));
    else if (text.startsWith(QLatin1Char('-')))
        feld->setText(text.mid(1));
    else
        feld->setText(QLatin1Char('-') + text);
}

void Tfrm_calc::spb_rueckClick() {
    QLineEdit* feld = fokusFeld();
    // chopped must not be asked for more characters than the text has, so an empty field removes
    // 0.
    feld->setText(feld->text().chopped(feld->text().isEmpty() ? 0 : 1));
}

void Tfrm_calc::spb_10hochClick() {
    edt_result10hoch->setFocus();
}

void Tfrm_calc::spb_constpiClick() {
    // A constant counts as an entered number, so the next digit extends it and the next operator
    // takes it. At three decimals the display shows 3.142.
    operatorEingegeben = false;
    setz_ergebnis(QStringLiteral("3.1415926535897932385"));
}

void Tfrm_calc::spb_consteClick() {
    operatorEingegeben = false;
    setz_ergebnis(standardZahlText(std::exp(1.0)));
}

void Tfrm_calc::spb_hypClick() {
    // Lasts for one step: the next digit, a typed key or an accepted operator resets it.
    hyp_pressed = true;
}

void Tfrm_calc::spb_inClick() {
    const int zeile = sgr_memoryblock->currentRow();
    // Stores the formatted number, so an empty display is saved as "0.000" at three decimals.
    if (zeile >= 0)
        sgr_memoryblock->item(zeile, 1)->setText(hol_ergebnis());
}

void Tfrm_calc::spb_outClick() {
    const int zeile = sgr_memoryblock->currentRow();
    if (zeile < 0)
        return;
    // An emptied row clears the display. The recalled value then counts as an entered number, just
    // like a constant.
    setz_ergebnis(sgr_memoryblock->item(zeile, 1)->text());
    operatorEingegeben = false;
}

void Tfrm_calc::spb_clearClick() {
    const int zeile = sgr_memoryblock->currentRow();
    if (zeile >= 0)
        sgr_memoryblock->item(zeile, 1)->setText(QString());
}

void Tfrm_calc::bbn_OFFClick() {
    reject();
}

void Tfrm_calc::bbn_uebernahmeClick() {
    // A display that is no number is nothing a field could take.
    double wert = 0.0;
    if (!anzeigeLesen(wert))
        return;
    // Hands over the text exactly as displayed, exponent included. Text and flag are set before
    // accept, since the caller may continue as soon as that closes the dialog.
    ergebnisstring = anzeigeText();
    ergebnis_uebergeben = true;
    accept();
}

// ---- Keyboard of the display ----------------------------------------------------------------------

bool Tfrm_calc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == edt_result || watched == edt_result10hoch))
        return edt_resultsKeyPress(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Returning true consumes the key, so the field does not process it again; false leaves it to
// QLineEdit. Other printable characters such as letters are consumed without effect.
bool Tfrm_calc::edt_resultsKeyPress(QLineEdit* feld, QKeyEvent* event) {
    char16_t ch = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // Tab counts as Enter.
        ch = u'\r';
        break;
    case Qt::Key_Backspace:
        ch = u'\b';
        break;
    case Qt::Key_Escape:
        ch = 27;
        break;
    default:
        // Control characters stay at 0 and so reach the field, which keeps shortcuts that deliver
        // such a character, for example for pasting, working.
        if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20)
            ch = event->text().at(0).unicode();
        break;
    }
    // Keys without a character (arrows, Delete, Home, ...) work as in any field.
    if (ch == 0)
        return false;
    try {
        // A typed minus is the operator, not a sign; negative numbers are entered with the +/-
        // key.
        const bool operatorTaste = ch == u'*' || ch == u'+' || ch == u'-' || ch == u'/';
        if (operatorEingegeben && ch != u'\r' && !operatorTaste) {
            neueZahlBeginnen();
            // neueZahlBeginnen has moved the focus to the mantissa, so the key must go there even
            // if it was pressed in the exponent.
            feld = edt_result;
        }
        hyp_pressed = false;
        // Typing over a selected display replaces it; an operator key still takes the number shown.
        if (ch != u'\r' && !operatorTaste && feld->hasSelectedText() && feld->selectedText() == feld->text())
            feld->clear();
        const bool exponent = feld == edt_result10hoch;
        // Enter and the operators add no character and Backspace removes one, so a full field does
        // not stop them.
        if (feld->text().size() >= (exponent ? exponentTastatur : mantisseTastatur) && ch != u'\b' &&
            ch != u'\r' && !operatorTaste) {
            return true;
        }
        // The exponent is a whole number and takes no decimal sign.
        if (exponent && (ch == u',' || ch == u'.'))
            return true;
        if (ch == u',')
            ch = u'.';
        const bool fix = spb_fix->isChecked();
        switch (ch) {
        case u'\b':
            feld->backspace();
            break;
        case u'\r':
            spb_operatorClick(OperatorCode::gleich);
            break;
        case u'*':
            spb_operatorClick(OperatorCode::mal);
            break;
        case u'+':
            spb_operatorClick(OperatorCode::plus);
            break;
        case u'-':
            spb_operatorClick(OperatorCode::minus);
            break;
        case u'/':
            spb_operatorClick(OperatorCode::geteilt);
            break;
        case 27:
            rechnerLeeren();
            break;
        case u'.':
            if (fix) {
                nachkommastellenSetzen(QLatin1Char('.'));
            } else if (!feld->text().contains(QLatin1Char('.'))) {
                // A leading point becomes "0.", the same as with the point key.
                if (feld->text().isEmpty())
                    feld->setText(QStringLiteral("0"));
                feld->end(false);
                feld->insert(QStringLiteral("."));
            }
            break;
        default:
            if (ch >= u'0' && ch <= u'9') {
                if (fix)
                    nachkommastellenSetzen(QChar(ch));
                else if (feld->text() == QLatin1String("0"))
                    feld->setText(QString(QChar(ch)));
                else
                    feld->insert(QString(QChar(ch)));
            }
            break;
        }
        feld->end(false);
    } catch (const std::exception&) {
        // Nothing below throws on purpose; a failure must not leave the event loop.
    }
    return true;
}
