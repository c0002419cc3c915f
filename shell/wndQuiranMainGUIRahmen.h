/*
 * Declares the program's outer window, which carries the navigation form as a child and stands in
 * for the system's title bar. The public methods are the actions behind the caption buttons, while
 * the event overrides handle dragging, layout and closing.
 */
#pragma once

// The borderless main window: title strip, caption buttons and the navigation form inside.

#include <QPoint>
#include <QRect>
#include <QWidget>

class THighlightImage;
class TfrmQuiran;
class QLabel;

class TfrmMainGUIRahmen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainGUIRahmen(QWidget* parent = nullptr);
    ~TfrmMainGUIRahmen() override;

    void maximize();
    void minimize();
    void behandleMenuBtn(bool popUpOpened);
    void imgMenuBtnPicClick();
    // Null once a close has been accepted.
    TfrmQuiran* getNavigation() const { return navigation; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    THighlightImage* bild(const QString& name, const QString& datei, QSize groesse);
    void ordneKnoepfeAn();

    TfrmQuiran* navigation = nullptr;
    QLabel* Image1 = nullptr;
    THighlightImage* imgMinimize = nullptr;
    THighlightImage* imgMaximize = nullptr;
    THighlightImage* imgMaximizeHover = nullptr;
    THighlightImage* imgMinimizeHover = nullptr;
    THighlightImage* imgClose = nullptr;
    THighlightImage* imgCloseHover = nullptr;
    THighlightImage* imgMenuBtn = nullptr;
    THighlightImage* imgMenuBtnHover = nullptr;
    THighlightImage* imgMenuBtnActive = nullptr;
    // Press point in window coordinates; it counts only while maus_gedrueckt is set.
    QPoint merk_maus{-1, -1};
    bool maus_gedrueckt = false;
    // Monitor rectangle passed to rahmenZiehen while dragging; valid only if minLeftBekannt is
    // true.
    QRect minLeft;
    bool minLeftBekannt = false;
    // True until the first showEvent has set the monitor.
    bool firstShow = true;
};
