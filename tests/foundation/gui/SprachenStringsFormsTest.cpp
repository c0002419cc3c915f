#include "foundation/gui/SprachenStringsForms.h"
#include "foundation/TervaneTestPrint.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class FormularUebersetzung : public ::testing::Test {
protected:
    FormularUebersetzung() {
        form.setObjectName(QStringLiteral("Form1"));
        form.setWindowTitle(QStringLiteral("Titel"));
        const auto benenne = [](QObject* o, const char* name) {
            o->setObjectName(QString::fromLatin1(name));
            return o;
        };
        auto* panel = new QWidget(&form);
        button = new QPushButton(QStringLiteral("Knopf"), panel);
        benenne(button, "Button1");
        label = new QLabel(QStringLiteral("Etikett"), &form);
        benenne(label, "Label1");
        edit = new QLineEdit(&form);
        benenne(edit, "Edit1");
        combo = new QComboBox(&form);
        benenne(combo, "Combo1");
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        memo = new QPlainTextEdit(QStringLiteral("z0\nz1"), &form);
        benenne(memo, "Memo1");
        tabs = new QTabWidget(&form);
        benenne(tabs, "Tabs1");
        tabs->addTab(new QWidget, QStringLiteral("t0"));
        liste = new QTreeWidget(&form);
        benenne(liste, "List1");
        liste->setColumnCount(2);
        aktion = new QAction(QStringLiteral("Datei"), &form);
        benenne(aktion, "Menu1");
        dialog = new QFileDialog(&form);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        benenne(dialog, "Open1");
    }

    void zeile(const char* control, TControlKomponentenArt art, int index, const QString& text,
               const char* formular = "Form1") {
        tabelle.Add(std::make_unique<TSprachenString>(QString::fromLatin1(formular),
                                                      QString::fromLatin1(control), art, index, sprEnglisch,
                                                      text, QStringLiteral("u.dfm")));
    }

    TSprachenStrings tabelle;
    QWidget form;
    QPushButton* button;
    QLabel* label;
    QLineEdit* edit;
    QComboBox* combo;
    QPlainTextEdit* memo;
    QTabWidget* tabs;
    QTreeWidget* liste;
    QAction* aktion;
    QFileDialog* dialog;
};

TEST_F(FormularUebersetzung, AppliesEveryKindToItsWidget) {
    zeile("", ckaCaption, 0, QStringLiteral("Title"));
    zeile("Button1", ckaCaption, 0, QStringLiteral("Button"));
    zeile("Button1", ckaHint, 0, QStringLiteral("Press"));
    zeile("Label1", ckaCaption, 0, QStringLiteral("@@"));
    zeile("Edit1", ckaText, 0, QStringLiteral("typed"));
    zeile("Edit1", ckaPasswordChar, 0, QStringLiteral("*"));
    zeile("Combo1", ckaItemsStrings, 1, QStringLiteral("B"));
    zeile("Combo1", ckaItemsStrings, 5, QStringLiteral("none"));
    zeile("Memo1", ckaLinesStrings, 1, QStringLiteral("line 1"));
    zeile("Memo1", ckaLinesStrings, 2, QStringLiteral("none"));
    zeile("Tabs1", ckaTabHintsStrings, 0, QStringLiteral("tab hint"));
    zeile("List1", ckaColumnCaption, 1, QStringLiteral("Second"));
    zeile("Menu1", ckaCaption, 0, QStringLiteral("File"));
    zeile("Open1", ckaFilter, 0, QStringLiteral("Text files (*.txt)|*.txt|All|*.*"));
    zeile("Open1", ckaDefaultExt, 0, QStringLiteral("txt"));
    zeile("Label1", ckaItemsStrings, 0, QStringLiteral("wrong class"));
    zeile("Missing1", ckaCaption, 0, QStringLiteral("nowhere"));
    zeile("Button1", ckaCaption, 0, QStringLiteral("other form"), "Form2");

    Translate(tabelle, &form, sprEnglisch);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(button->text(), QStringLiteral("Button"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Press"));
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("a"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("B"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("z0\nline 1"));
    EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("tab hint"));
    EXPECT_EQ(liste->headerItem()->text(1), QStringLiteral("Second"));
    EXPECT_EQ(aktion->text(), QStringLiteral("File"));
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Text files (*.txt)", "All (*.*)"}));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(tabelle.Items(1)->Sprache, sprEnglisch);
    EXPECT_EQ(tabelle.Items(17)->Sprache, sprUndefiniert);
}

TEST_F(FormularUebersetzung, NothingChangesWithoutMatchingRows) {
    Translate(tabelle, &form, sprEnglisch);
    zeile("Button1", ckaCaption, 0, QStringLiteral("Button"));
    Translate(tabelle, nullptr, sprEnglisch);
    Translate(tabelle, &form, sprFranzoesisch);
    EXPECT_EQ(button->text(), QStringLiteral("Knopf"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Titel"));
}

} // namespace
