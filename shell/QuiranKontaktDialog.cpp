/*
 * Shows a map with clickable areas, a number field and a read-only memo for the contact found. The
 * layout handed to the constructor brings positions, names and texts as well as pointers to the
 * database methods to search with, so it decides what is looked up. A click on the map goes
 * through eventFilter to onClickGebiet, typed input through the two key handlers; results end in
 * memErgebnis. initFormularGroesse creates the controls and has to run before the other methods
 * use them.
 */
#include "shell/QuiranKontaktDialog.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "foundation/gui/whandleForms.h"
#include "foundation/whandle.h"
#include "shell/QuiranStandardForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

// Name of the dynamic property that carries a label's area number from its creation to the click
// in eventFilter.
const char* const GEBIET = "kartenGebiet";

// Null while there is no tools object; the searches then end without a result or a message.
TQuiranDatabaseAccess* datenbank() {
    const TQuiranTools* tools = getToolsInstance();
    return tools ? tools->getDBAccess() : nullptr;
}

} // namespace

// Only stores the layout; the parameter of the same name is empty after the move. The controls are
// built later from the member.
TQuiranKontaktDialog::TQuiranKontaktDialog(QWidget* AOwner, TKontaktLayout layout)
    : TQuiranModalForm(AOwner, false), layout(std::move(layout)) {}

TQuiranKontaktDialog::~TQuiranKontaktDialog() = default;

void TQuiranKontaktDialog::initFormularGroesse() {
    resize(layout.client);
    imgKarte = new QLabel(this);
    imgKarte->setObjectName(QLatin1String(layout.kartenName));
    imgKarte->setGeometry(layout.karte);
    imgKarte->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QLatin1String(layout.kartenBild))));

    lblBeschrPLZ = NeuesSteuerelement<QLabel>(this, "lblBeschrPLZ", {325, 8, 240, 52});
    lblBeschrPLZ->setWordWrap(true);
    lblBeschrPLZ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    edtPLZ = NeuesSteuerelement<TAlignEdit>(this, "edtPLZ", {328, 64, 121, 24});
    edtPLZ->SetEditType(etInteger);
    edtPLZ->SetAllowCalculator(false);
    edtPLZ->SetAllowNegative(false);
    edtPLZ->SetEmptyIfZero(false);
    edtPLZ->SetJumpOnReturn(false);
    // Five characters is also the length at which edtPLZKeyUp searches without Enter.
    edtPLZ->setMaxLength(5);
    edtPLZ->installEventFilter(this);

    lblErgebnis = new QLabel(this);
    lblErgebnis->setObjectName(QLatin1String(layout.ergebnisName));
    lblErgebnis->setGeometry(layout.ergebnisKopf.adjusted(0, 0, 80, 0));
    lblErgebnis->setFont(standardSchrift(9, true));

    memErgebnis = new QPlainTextEdit(this);
    memErgebnis->setObjectName(QLatin1String(layout.memoName));
    memErgebnis->setGeometry(layout.memo);
    memErgebnis->setReadOnly(true);
    memErgebnis->setFocusPolicy(Qt::ClickFocus);
    memErgebnis->setVerticalScrollBarPolicy(layout.memoMitBalken ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAsNeeded);

    // Created in stacking order: a later label lies on top of an earlier one.
    for (const TKartenGebiet& g : layout.gebiete) {
        // Each label is an empty, see-through hot spot over the map picture. QLabel has no click
        // signal, hence the event filter.
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(g.name));
        l->setGeometry(g.rechteck);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty(GEBIET, g.gebiet);
        l->installEventFilter(this);
        gebietLabels.append(l);
    }
}

void TQuiranKontaktDialog::initFormular() {
    memErgebnis->clear();
    edtPLZ->clear();
    if (layout.memoMitBalken)
        addWheelControl(memErgebnis);
}

void TQuiranKontaktDialog::initTranslation() {
    const QString titel = getLocalizedTextRec(layout.titel);
    setWindowTitle(titel);
    setHeadline(titel);
    lblBeschrPLZ->setText(getLocalizedText(
        468, QStringLiteral("Klicken Sie auf eine gebietszahl oder geben Sie Ihre Postleizhal ein.")));
    lblErgebnis->setText(getLocalizedTextRec(layout.ergebnisText));
}

void TQuiranKontaktDialog::kindOnShow() {
    if (isFirstShow())
        edtPLZ->setFocus(Qt::OtherFocusReason);
}

// Compares with the names given in the layout and returns null if none fits.
QLabel* TQuiranKontaktDialog::getGebietLabel(const QString& name) const {
    for (QLabel* l : gebietLabels)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

void TQuiranKontaktDialog::onClickGebiet(int gebiet) {
    TQuiranDatabaseAccess* db = datenbank();
    if (!db)
        return;
    // The layout holds a pointer to a member function, so it is called on db with ->*. Writing the
    // number into the field below starts no second search, because searches hang on key events
    // only.
    const t_QuiranStammService kontakt = (db->*layout.sucheGebiet)(gebiet);
    memErgebnis->setPlainText(kontakt.Adresse);
    // A failed lookup reports -1; the field shows 0 as for an area without contact.
    edtPLZ->SetInt(std::max(kontakt.InKarte, 0));
}

// Runs on each key release, so the search starts as soon as the fifth character stands, without
// Enter.
void TQuiranKontaktDialog::edtPLZKeyUp() {
    if (edtPLZ->text().size() == 5)
        suchePostleitzahl();
}

// Five characters are taken as a postal code, up to two as an area number. Three or four do
// nothing, so a half-typed postal code is not looked up.
void TQuiranKontaktDialog::edtPLZKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const qsizetype laenge = edtPLZ->text().size();
    if (laenge == 5)
        suchePostleitzahl();
    else if (laenge <= 2)
        sucheGebietsnummer();
}

void TQuiranKontaktDialog::meldeFalscheEingabe() {
    zeigeInformation(getLocalizedText(
        layout.meldungID, QStringLiteral("Geben Sie eine PLZ ein oder eine Nummer von der Karte")));
    edtPLZ->clear();
}

// Checks the text before the database, so the message for wrong input appears even without one.
// The field keeps what was typed, unlike after a click on the map.
void TQuiranKontaktDialog::sucheEingabe(bool postleitzahl) {
    const QString text = edtPLZ->text();
    TQuiranDatabaseAccess* db = datenbank();
    if (!TQuiranDatabaseAccess::IsNumeric(text)) {
        meldeFalscheEingabe();
        return;
    }
    if (!db)
        return;
    // The postal code stays text because a number would lose a leading zero: "01067" would become
    // 1067. The area number is passed as an integer.
    const t_QuiranStammService kontakt =
        postleitzahl ? (db->*layout.suchePLZ)(text) : (db->*layout.sucheNummer)(StrToIntTolerant(text));
    memErgebnis->setPlainText(kontakt.Adresse);
}

bool TQuiranKontaktDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtPLZ) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                edtPLZKeyDown(key);
                // Swallows Enter, so that neither the field nor the dialog reacts to it; other key
                // presses go on to the base class.
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            // Handled here once; the field itself has nothing to do on a release.
            edtPLZKeyUp();
            return true;
        }
        return TQuiranModalForm::eventFilter(watched, event);
    }
    // The base watches the whole application: only this dialog's own labels count.
    auto* label = qobject_cast<QLabel*>(watched);
    // The order of the tests matters: the cast to QMouseEvent is valid only once the event type
    // has been checked.
    if (event->type() == QEvent::MouseButtonRelease && label && gebietLabels.contains(label) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        onClickGebiet(label->property(GEBIET).toInt());
        return true;
    }
    return TQuiranModalForm::eventFilter(watched, event);
}
