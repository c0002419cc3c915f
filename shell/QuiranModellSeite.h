#pragma once

// An input page over one model object of its part: the object is looked up anew at every use (the project
// may be replaced while the page lives), every control is bound through the model binder (bindeZahl,
// bindeAuswahl, ...), and a page whose object draws a level picture shows it as the page picture.

#include "foundation/QuiranXmlKonstanten.h"
#include "shell/QuiranModellBindung.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QList>
#include <QPainter>
#include <QRect>

template <class T> class TModellSeite : public TQuiranStandardForm, public TModellBinder<TModellSeite<T>, T> {
public:
    using TQuiranStandardForm::TQuiranStandardForm;

    // The object the page edits; nullptr when the project does not hold it.
    virtual T* modell() const = 0;

    // A project without the object has nothing the page could change.
    void actionHandling(QObject* Sender, bool permissionIfNecessary) override {
        dlg = keinDialog;
        if (!modell())
            return;
        TQuiranStandardForm::actionHandling(Sender, permissionIfNecessary);
    }

    void drawPageImage() override {
        TQuiranStandardForm::drawPageImage();
        if constexpr (requires(const T& m, QPainter& c, QRect& r) {
                          m.drawImage(c, 8, STANDARD_SCHRIFT, r);
                      }) {
            const T* m = modell();
            if (!m)
                return;
            zeichneSeitenbild(
                [m](QPainter& canvas, QRect& rect) { m->drawImage(canvas, 8, STANDARD_SCHRIFT, rect); });
        }
    }

protected:
    // The panels take the content area's width, also once a scroll bar took its room.
    void resizeEvent(QResizeEvent* event) override {
        TQuiranStandardForm::resizeEvent(event);
        for (QWidget* p : breitePanels)
            this->fitPanelWidth(p);
    }

    QList<QWidget*> breitePanels;
    THilfetexte* hilfe = nullptr;
};
