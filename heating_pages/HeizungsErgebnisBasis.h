#pragma once

// What the result pages, their tabs and dialogs share: the result of a part (its sizing, looked up anew
// at every use, its calculation and its generators' protection), the jump to a part's result step, the
// predecessor's result, the picture buttons and number texts of the result pages.

#include "database/quiranDatabaseRecords.h"
#include "foundation/QuiranProgrammteil.h"
#include "foundation/QuiranXmlKonstanten.h"

#include <QLabel>
#include <QPixmap>

class TAusdehnungAuslegung;
class TErgebnisTeil;

// ---- The result of a part

// The heating plant's manager as a result source, and the managers of other parts that offer one; nullptr
// when the project does not hold the part or its manager offers no result.
TErgebnisTeil* ergebnisTeil(t_enumProgrammteil teil);
// The sizing of the whole part (of pressure boosting: its pressure side or its suction side).
TAusdehnungAuslegung* auslegungDesTeils(t_enumProgrammteil teil, bool druckseitig = true);
// Every sizing of every part in the project (whole parts, both sides, each generator) shows its stored
// texts of the program in the current language.
void folgeSpracheDerErgebnisse();
// What the part was asked for that its last calculation found no product for (t_Fehlteil); empty where the
// project does not hold the part.
QList<t_Fehlteil> fehlendeTeileDesTeils(t_enumProgrammteil teil);
// Each of them as the result page names it: what it is, that no solution was found, and why.
QString fehlteileText(const QList<t_Fehlteil>& teile);
// The label of a result page that names them: red, as the printout marks them, bold, wrapped, hidden
// until there is something to name. Its colour is its own and stays through the page's standard colours.
QLabel* neuesFehlteileLabel(QWidget* parent);
// The label shows the part's missing units (fehlteileText) in the current language, and only where there
// are any.
void zeigeFehlteile(QLabel& label, t_enumProgrammteil teil);
// Whether the generators of the part are protected individually.
bool einzelabsicherungDesTeils(t_enumProgrammteil teil);
// The result that the predecessor program generation had stored for the part.
t_quiran4Ergebnis quiran4ErgebnisDesTeils(t_enumProgrammteil teil);
// Clicks the part's result step in the navigation, which calculates the part again; false when the
// navigation shows no such step.
bool springeZurErgebnisseite(t_enumProgrammteil teil);

// ---- Texts

// "%0.0n %s" and the like: the number in the user's format with separators and the unit behind it.
QString zahlMitEinheit(double wert, int stellen, const QString& einheit);
// The text id's text followed by ": " and the value.
QString mitBeschriftung(int textId, const QString& vorgabe, const QString& wert);

// ---- Picture buttons

// The folders and pieces of the result pages' buttons.
inline constexpr QLatin1String ORDNER_BTN_MODERN{"gui/btnModern/"};
inline constexpr QLatin1String KNOPF_KLEIN{"btn_modern"};
inline constexpr QLatin1String KNOPF_GROSS{"btn_modern_46"};
inline constexpr QLatin1String KNOPF_ZEILE{"btn_modern_18"};
inline constexpr QLatin1String ICON_INFO{"information_green_16.png"};

// A picture button drawn from three pieces of the buttons' folder, with a second picture drawn from the
// "_hover" pieces that shows while the mouse is over it.
class TBildKnopf : public QLabel {
    Q_OBJECT
public:
    TBildKnopf(QWidget* parent, const char* name);

    // stuecke: the name of the pieces without "_l.jpg" and the like; icon empty for none.
    void zeichne(const QString& stuecke, const QString& icon, const QString& text, int breite, bool wordWrap);
    bool zeigtHover() const { return ueber; }
    QString getText() const { return text; }

signals:
    void geklickt();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap normal;
    QPixmap hover;
    QString text;
    // What the pictures were drawn from; the same request draws nothing anew.
    QString gezeichnetAus;
    bool ueber = false;
};

// The page of a tab (the nearest page among its parents).
class TQuiranStandardForm;
TQuiranStandardForm* seiteVon(QWidget* w);
