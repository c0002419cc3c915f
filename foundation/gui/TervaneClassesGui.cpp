/*
 * Copies text cells between a delimited table and a grid widget, and walks QObject trees to switch
 * controls or find ancestors. Both copies go row by row and overwrite their target. The ancestor
 * searches climb the parent chain, and the name-based test relies on the name lookup. No state is
 * kept between calls.
 */
#include "foundation/gui/TervaneClassesGui.h"

#include <QTableWidget>
#include <QWidget>

#include <algorithm>

void LoadFromStringGrid(TCSVFile& CSV, const QTableWidget& StringGrid, int StartLine) {
    CSV.Clear();
    // A negative start counts as row 0; a start past the last row leaves the table empty.
    for (int r = std::max(StartLine, 0); r < StringGrid.rowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < StringGrid.columnCount(); ++c) {
            const QTableWidgetItem* item = StringGrid.item(r, c);
            // A cell without an item still adds an empty text, so later cells keep their column.
            zeile.append(item ? item->text() : QString());
        }
        CSV.AddRow(zeile);
    }
}

void ToStringGrid(const TCSVFile& CSV, QTableWidget& StringGrid, int RowBegin) {
    // With RowBegin 1 and three table rows the grid gets four rows; row 0 stays free for a
    // heading.
    StringGrid.setRowCount(RowBegin + CSV.GetRowCount());
    StringGrid.setColumnCount(CSV.GetColCount());
    for (int r = 0; r < CSV.GetRowCount(); ++r) {
        for (int c = 0; c < CSV.GetColCount(); ++c) {
            QTableWidgetItem* item = StringGrid.item(RowBegin + r, c);
            if (item)
                item->setText(CSV.GetItems(c, r));
            else
                StringGrid.setItem(RowBegin + r, c, new QTableWidgetItem(CSV.GetItems(c, r)));
        }
    }
}

void TSystemToolsGui::ChangeState(QWidget* c, bool Enable) {
    if (!c)
        return;
    // The inner controls first, so that enabling them is not undone by a still disabled parent.
    const QList<QWidget*> innere = c->findChildren<QWidget*>();
    for (QWidget* w : innere)
        w->setEnabled(Enable);
    c->setEnabled(Enable);
}

bool TSystemToolsGui::IsParent(const QObject* Parent, const QObject* Child) {
    if (!Parent || !Child)
        return false;
    // The climb starts at the parent, so an object is not its own ancestor.
    for (const QObject* p = Child->parent(); p; p = p->parent())
        if (p == Parent)
            return true;
    return false;
}

bool TSystemToolsGui::IsParent(const QString& Parent, const QObject* Child) {
    return GetParentByString(Child, Parent) != nullptr;
}

QObject* TSystemToolsGui::GetParentByString(const QObject* Control, const QString& Parentname) {
    if (!Control)
        return nullptr;
    for (QObject* p = Control->parent(); p; p = p->parent())
        if (p->objectName() == Parentname)
            return p;
    return nullptr;
}
