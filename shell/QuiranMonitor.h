#pragma once

// Placement rules of the main windows, as pure functions of rectangles so that they hold on every
// platform and can be checked without a desktop.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Where a window goes on the monitors: centred on the monitor under the mouse (with volleBreite
// covering its size), never left of or above that monitor. With one monitor it is centred on that
// one whatever the mouse. Nothing when no monitor holds the mouse. konsole receives the log line.
std::optional<QRect> monitorPlatzierung(const QList<QRect>& monitore, QPoint maus, const QRect& fenster,
                                        bool volleBreite, QString* konsole = nullptr);

// Index of the monitor with the smallest left edge (ties: smallest top edge); -1 without monitors.
int minLeftMonitor(const QList<QRect>& monitore);

// The frame's new top-left while it is dragged: it snaps into the top-left corner of minLeft when it
// is within 20 pixels of it and the mouse moved left or up, else it follows the mouse.
QPoint rahmenZiehen(QPoint rahmenPos, QPoint merkMaus, QPoint maus, const QRect& minLeft);

// A form centred on the frame (rounded toward zero).
QPoint zentriereAufRahmen(const QRect& rahmen, QSize form);

// The resize border of the in-house mode: which edges a point of the frame's client area grabs, given
// the navigation form's rectangle inside it. No edges outside the margins.
Qt::Edges rahmenKante(const QRect& navigation, QSize client, QPoint p);
