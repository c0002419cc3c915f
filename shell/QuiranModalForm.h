#pragma once

// The base of every dialog: the dark overlay over the main window, the header band by which the dialog
// is dragged, the scrolling content area and the OK footer, and the dialog's calling protocol.

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class THighlightImage;

// Shows the hourglass while it lives and restores the previous cursor.
class TSanduhr {
public:
    TSanduhr();
    ~TSanduhr();
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;
};

// The property that marks a control of the window itself (minimize, maximize, close): a veil that waits
// for no answer leaves it above itself, so that a click on it is never lost.
inline constexpr char FENSTERKNOPF[] = "quiranFensterknopf";

// Black at 192 of 255 over the whole main window, as a child of it so that no compositor is needed.
// While it exists no key reaches the window below.
class TfrmMainModalTransparency : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainModalTransparency(QWidget* rahmen);
    ~TfrmMainModalTransparency() override;

    std::function<void(Qt::MouseButton)> beiDruck;
    static constexpr int ALPHA = 192;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Where a header drag moves the dialog (now at dialog) that wants to go to neu: inside the overlay,
// snapping to the first edge that the move would cross.
QPoint begrenzeKopfZug(const QRect& overlay, const QRect& dialog, const QPoint& neu);

class TQuiranModalForm : public QDialog {
    Q_OBJECT
public:
    TQuiranModalForm(QWidget* AOwner, bool canCancel);
    ~TQuiranModalForm() override;

    // Builds the frame around the controls that the dialog class placed on the dialog; runs once.
    void FormCreate();
    // Shows the dialog modally and answers its modal result (1 OK, 2 Cancel).
    int zeigeModal();

    void setHeadline(const QString& text);
    QString getHeadline() const;
    bool isFirstShow() const { return firstShow; }
    void addWheelControl(QWidget* ctrl);
    bool canCancelDialog() const { return canCancel; }

    void btnOKClick();
    void btnAbbrechenClick();
    void imgClosePicClick() { btnAbbrechenClick(); }
    void overlayPress(Qt::MouseButton button);
    void reject() override { btnAbbrechenClick(); }

    QPushButton* getBtnOK() const { return btnOK; }
    QWidget* getPnlContent() const { return pnlContent; }
    QScrollArea* getScxContent() const { return scxContent; }
    QLabel* getImgHeadBG() const { return imgHeadBG; }
    TfrmMainModalTransparency* getTransparency() const { return frmTransparency; }

    static constexpr int RAHMEN = 1;
    static constexpr int KOPF_HOEHE = 30;
    static constexpr int OK_HOEHE = 25;
    static constexpr int FUSS_RAND = 5;
    static constexpr int BALKEN_PLATZ = 20;

    bool nichtsVeraendern = false;

protected:
    virtual void initFormularGroesse() {}
    virtual void initFormular() {}
    virtual void initTranslation() = 0;
    // Most dialogs only show or act at once: they have no inputs to take over on OK.
    virtual void uebernehmeEingaben() {}
    virtual bool darfSchliessen() { return true; }
    // The dialog class's own show step, run after the base's.
    virtual void kindOnShow() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPushButton* btnOK = nullptr;
    QWidget* pnlFooter = nullptr;
    QLabel* lblHeadline = nullptr;
    QScrollArea* scxContent = nullptr;
    QWidget* pnlContent = nullptr;

private:
    void ordneAn();
    void passeAnBildschirmAn();
    bool behandleRad(QWheelEvent* event);

    QPoint merk_maus;
    bool maus_gedrueckt = false;
    bool canCancel;
    bool pufferVertSetted = false;
    bool pufferHorzSetted = false;
    QList<QPointer<QWidget>> lstWheelControlling;
    QPointer<TfrmMainModalTransparency> frmTransparency;
    THighlightImage* imgClose = nullptr;
    THighlightImage* imgCloseHover = nullptr;
    QLabel* imgHeadBG = nullptr;
    bool firstShow = true;
    bool gebaut = false;
    QSize inhaltGroesse;
};
