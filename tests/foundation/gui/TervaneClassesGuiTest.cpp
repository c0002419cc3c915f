#include "foundation/gui/TervaneClassesGui.h"
#include "foundation/TervaneTestPrint.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(CSVFileGrid, ExchangeWithStringGrid) {
    TCSVFile csv;
    csv.AddRow({"a", "b"});
    csv.AddRow({"c", "d"});
    QTableWidget grid;
    ToStringGrid(csv, grid, 1);
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.item(0, 0), nullptr);
    EXPECT_EQ(grid.item(2, 1)->text(), QStringLiteral("d"));

    TCSVFile zurueck;
    zurueck.SetItems(4, 4, QStringLiteral("alt"));
    LoadFromStringGrid(zurueck, grid, 1);
    EXPECT_EQ(zurueck.AsString(QString(), QStringLiteral(";")), QStringLiteral("a;b\r\nc;d"));
    LoadFromStringGrid(zurueck, grid, 0);
    EXPECT_EQ(zurueck.AsString(QString(), QStringLiteral(";")), QStringLiteral(";\r\na;b\r\nc;d"));
}

TEST(SystemToolsGui, ChangeStateAndAncestors) {
    QWidget form;
    form.setObjectName(QStringLiteral("Form1"));
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("Edit1"));
    auto* daneben = new QLineEdit(&form);

    TSystemToolsGui::ChangeState(panel, false);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(daneben->isEnabled());
    TSystemToolsGui::ChangeState(panel, true);
    EXPECT_TRUE(edit->isEnabled());

    EXPECT_TRUE(TSystemToolsGui::IsParent(&form, edit));
    EXPECT_FALSE(TSystemToolsGui::IsParent(edit, &form));
    EXPECT_FALSE(TSystemToolsGui::IsParent(panel, daneben));
    EXPECT_TRUE(TSystemToolsGui::IsParent(QStringLiteral("Form1"), edit));
    EXPECT_FALSE(TSystemToolsGui::IsParent(QStringLiteral("Edit1"), edit));
    EXPECT_EQ(TSystemToolsGui::GetParentByString(edit, QStringLiteral("Panel1")), panel);
    EXPECT_EQ(TSystemToolsGui::GetParentByString(edit, QStringLiteral("Nix")), nullptr);
}

} // namespace
