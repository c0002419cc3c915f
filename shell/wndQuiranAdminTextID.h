#pragma once

// The in-house text search: finds the text ids of the product database's translation tables by a
// piece of text or by id and lists every hit with its language. It changes nothing.

#include "foundation/QuiranBLL.h"
#include "shell/QuiranModalForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAlignEdit;

class TfrmAdminTextID : public TQuiranModalForm {
    Q_OBJECT
public:
    explicit TfrmAdminTextID(QWidget* AOwner);
    ~TfrmAdminTextID() override;

    static void openFormular(QWidget* AOwner);

    void btnSucheTextClick();
    void btnSucheIDClick();
    void lviResultsDblClick();
    // The selected hits as lines of id, tab and text, each ended with CR LF.
    QString markierteZeilen() const;

    TAlignEdit* edtText = nullptr;
    QCheckBox* chkDifferentIds = nullptr;
    QPushButton* btnSucheText = nullptr;
    QPushButton* btnSucheID = nullptr;
    QTreeWidget* lviResults = nullptr;

    // The two groups of the list: direct and indirect hits.
    QTreeWidgetItem* gruppe(int nr) const;

protected:
    void initFormularGroesse() override;
    void initFormular() override;
    void initTranslation() override;
    void kindOnShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sucheText(const QString& text);
    void sucheID(int id);
    void fuelleListe();
    void FormResize();

    QLabel* lblText = nullptr;
    t_ArrQuiranTranslation results;
    bool idGesucht = false;
    QString oldSearch;
    QString oldSearchText;
};
