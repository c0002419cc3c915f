#pragma once

// The help-text panel beside the pages and the picture that swaps to its hover picture.

#include "foundation/QuiranXmlKonstanten.h"

#include <QLabel>
#include <QWidget>

#include <functional>

// A picture with enter, leave and click events; the caption buttons and navigation buttons use it.
class THighlightImage : public QLabel {
    Q_OBJECT
public:
    explicit THighlightImage(QWidget* parent = nullptr);
    // Takes over place, size, picture and visibility of img, which is hidden.
    void uebernehmeEigenschaftVonImage(QLabel* img);

signals:
    void mausHinein(THighlightImage* bild);
    void mausHeraus(THighlightImage* bild);
    void geklickt(THighlightImage* bild);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Pairs a picture with its hover picture: the mouse over either shows the hover picture, leaving them
// shows the normal one again. gezeigt, when given, is told of every swap.
void verbindeHover(THighlightImage* normal, THighlightImage* hover,
                   std::function<void(bool hoverSichtbar)> gezeigt = {});

class TfrmMainHilfetext : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainHilfetext(QWidget* parent = nullptr);

    void setHilfetext(const t_LocalizedString& topic, const t_LocalizedString& content, bool withWarning);
    void initTranslation();

    QString getAngezeigterText() const;
    bool isWarnungSichtbar() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutMitWarnung(bool mitWarnung);
    QString bauetext() const;

    QLabel* lblHilfetext;
    QLabel* lblHeader;
    QLabel* imgWarning;
    QLabel* lblWarning;
    t_LocalizedString actTopic;
    t_LocalizedString actContent;
};
