#pragma once

// The maker's helpers for forms and controls: mouse test, grid scroll bar, the per-form window-state
// file, placement and the fitting of a form onto the monitors.

#include <QLatin1String>
#include <QList>
#include <QRect>
#include <QWidget>

class QAbstractItemView;

// A new control on Parent with its object name and geometry: the forms build their controls in code.
template <class W> W* NeuesSteuerelement(QWidget* Parent, const char* Name, const QRect& Geometrie) {
    auto* w = new W(Parent);
    w->setObjectName(QLatin1String(Name));
    w->setGeometry(Geometrie);
    return w;
}

// True when the mouse cursor lies on the control, edges included; false for nullptr.
bool IsMouseOverControl(const QWidget* Control);

// Makes the thumb of the grid's vertical scroll bar show the visible share of its rows.
void AdjustGridScrollBar(QAbstractItemView* Grid);

// Save: writes SettingsDir() + the form's objectName + ".CSR". Restore: applies position, size (unless
// KeepSize) and window state from that file when it was written at the same pixels per inch; otherwise
// the form is placed relative to Reference. Either way it is fitted onto the monitors. File errors
// are silent: nothing is saved or restored.
void LoadSaveFormState(bool Save, QWidget* Form, const QWidget* Reference = nullptr, int TopOffset = 0,
                       int LeftOffset = 0, bool KeepSize = false);

// Qt scales forms by itself, so size constraints stay as designed.
void ScaleFormConstraints(QWidget* Form);

// Moves the form to the offsets from Reference (or from the screen origin), then fits it onto the monitors.
void PlaceFormRelative(QWidget* Form, const QWidget* Reference, int TopOffset, int LeftOffset);

// Where a form of rectangle Form belongs, given the work areas of the monitors in the desktop's order:
// unchanged when maximized or when every corner lies on some monitor, else moved (and shrunk where
// needed) onto the monitor that holds most of its corners.
QRect FitFormRect(const QRect& Form, const QList<QRect>& WorkAreas, bool Maximized);

// FitFormRect on the form's outer rectangle and the available geometry of every screen; the form ends
// in the normal window state unless it was maximized.
void FitFormToMonitors(QWidget* Form);

// How long a hint stays visible for every widget that sets no duration of its own. Called once at start.
void InstallHintHidePause(int msec = 6000);
