#pragma once

// The widget side of the utility library: a delimited text table exchanged with a string grid, and
// the helpers that walk a tree of controls.
//
// A string grid is a QTableWidget (row and column counts, one QTableWidgetItem per cell); a
// control's component name is its QObject objectName, its parent chain the QObject parent chain.

#include "foundation/TervaneClasses.h"

#include <QString>

class QObject;
class QTableWidget;
class QWidget;

// Clears the table and appends the grid rows from StartLine to the last one, cells in column order.
void LoadFromStringGrid(TCSVFile& CSV, const QTableWidget& StringGrid, int StartLine);
// Sizes the grid to RowBegin + the table's rows and to its columns, then copies every cell to the
// grid row RowBegin + r.
void ToStringGrid(const TCSVFile& CSV, QTableWidget& StringGrid, int RowBegin);

class TSystemToolsGui {
public:
    TSystemToolsGui() = delete;

    // Enables or disables c and every control inside it, at any depth.
    static void ChangeState(QWidget* c, bool Enable);
    // Parent is Child's parent or a more distant ancestor.
    static bool IsParent(const QObject* Parent, const QObject* Child);
    // An ancestor of Child carries the name Parent.
    static bool IsParent(const QString& Parent, const QObject* Child);
    // The nearest ancestor named Parentname, nullptr when there is none.
    static QObject* GetParentByString(const QObject* Control, const QString& Parentname);
};
