/*
 * Gives pictures a hover counterpart and shows a help text, optionally under a warning.
 * THighlightImage turns enter, leave and click events into signals, and verbindeHover joins two
 * such pictures through one shared state. TfrmMainHilfetext keeps the current texts in actTopic
 * and actContent: setHilfetext stores them, bauetext joins them into one string and
 * layoutMitWarnung places the labels. initTranslation rebuilds the labels from the stored values,
 * so both must be set before it runs.
 */
#include "shell/wndQuiranMainHilfetext.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/whandleForms.h"
#include "shell/QuiranStandardForm.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

THighlightImage::THighlightImage(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
}

void THighlightImage::uebernehmeEigenschaftVonImage(QLabel* img) {
    if (!img)
        return;
    // The parent comes first because geometry is relative to it and because setParent hides the
    // widget, so the visibility has to be set again afterwards.
    setParent(img->parentWidget());
    setGeometry(img->geometry());
    setPixmap(img->pixmap());
    // isHidden reads img's own flag, which stays false while merely a parent is not shown yet. It
    // must be read before img is hidden below.
    setVisible(!img->isHidden());
    img->hide();
}

void THighlightImage::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mausHinein(this);
}

void THighlightImage::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mausHeraus(this);
}

void THighlightImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the mouse has left it, so the
    // position is checked: dragging off the picture cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit geklickt(this);
}

void verbindeHover(THighlightImage* normal, THighlightImage* hover, std::function<void(bool)> gezeigt) {
    if (!normal || !hover)
        return;
    // Swapping the two pictures under the mouse makes Qt send a leave to the one that is hidden, and the
    // real leave may later go to either of them: a leave counts only when the mouse is off the pair.
    struct TPaar {
        // Weak pointers, since either picture may be destroyed while the other one's connections
        // still hold this state.
        QPointer<THighlightImage> normal, hover;
        bool tauscht = false;
        std::function<void(bool)> gezeigt;
    };
    auto paar = std::make_shared<TPaar>();
    paar->normal = normal;
    paar->hover = hover;
    paar->gezeigt = std::move(gezeigt);
    auto setze = [paar](bool an) {
        if (paar->tauscht || !paar->normal || !paar->hover)
            return;
        // Showing and hiding can deliver enter and leave events at once; while the flag is set,
        // both handlers ignore them. The present state is not compared, so gezeigt can get the
        // same value twice in a row.
        paar->tauscht = true;
        paar->hover->setVisible(an);
        paar->normal->setVisible(!an);
        paar->tauscht = false;
        if (paar->gezeigt)
            paar->gezeigt(an);
    };
    auto herein = [setze] { setze(true); };
    auto heraus = [paar, setze] {
        if (paar->tauscht || !paar->normal || !paar->hover)
            return;
        // Geometry is relative to the parent, so the pair needs a common one. With both pictures
        // at 10, 10 and 20 by 20 in size, a leave with the mouse at 15, 15 is ignored, and one at
        // 40, 15 brings back the normal picture.
        const QRect feld = paar->normal->geometry().united(paar->hover->geometry());
        QWidget* eltern = paar->hover->parentWidget();
        const QPoint maus = eltern ? eltern->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
        if (!eltern || !feld.contains(maus) || !eltern->isVisible())
            setze(false);
    };
    for (THighlightImage* b : {normal, hover}) {
        QObject::connect(b, &THighlightImage::mausHinein, b, herein);
        QObject::connect(b, &THighlightImage::mausHeraus, b, heraus);
    }
}

namespace {
const t_LocalizedString leererText{-999, QString()};
t_LocalizedString standardHilfe() {
    return {3088,
            QStringLiteral("Fahren Sie mit dem Mauszeiger über die Texte, um mehr Informationen über den "
                           "jeweiligen Bereich zu erhalten.")};
}
} // namespace

TfrmMainHilfetext::TfrmMainHilfetext(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMainHilfetext"));
    resize(400, 200);
    setFont(standardSchriftPixel(13));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgrFarbe(FARBE_SEITE));
    setPalette(pal);

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    lblHeader->setFont(f);
    lblHeader->move(8, 10);

    lblHilfetext = new QLabel(this);
    lblHilfetext->setObjectName(QStringLiteral("lblHilfetext"));
    lblHilfetext->setWordWrap(true);
    lblHilfetext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHilfetext->setTextFormat(Qt::PlainText);

    imgWarning = NeuesSteuerelement<QLabel>(this, "imgWarning", {16, 16, 16, 16});
    imgWarning->setPixmap(
        QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("warning.png"))));
    imgWarning->setScaledContents(true);

    lblWarning = new QLabel(this);
    lblWarning->setObjectName(QStringLiteral("lblWarning"));
    QFont fw = font();
    fw.setBold(true);
    lblWarning->setFont(fw);
    QPalette wp = lblWarning->palette();
    wp.setColor(QPalette::WindowText, Qt::red);
    lblWarning->setPalette(wp);
    lblWarning->setWordWrap(true);
    lblWarning->setGeometry(40, 10, 350, 35);

    TQuiranStandardForm::setzeStandardeigenschaften(this);
    actTopic = leererText;
    actContent = standardHilfe();
    imgWarning->hide();
    lblWarning->hide();
    layoutMitWarnung(false);
    initTranslation();
}

// The warning pushes the text down and shortens it: on a panel of 400 by 200 the text gets 380 by
// 155 from y 35 without the warning and 380 by 105 from y 85 with it. The lower bounds keep the
// sizes from going negative on a very small panel.
void TfrmMainHilfetext::layoutMitWarnung(bool mitWarnung) {
    lblHeader->move(8, mitWarnung ? 60 : 10);
    lblHeader->adjustSize();
    const int top = mitWarnung ? 85 : 35;
    lblHilfetext->setGeometry(10, top, qMax(10, width() - 20), qMax(0, height() - top - 10));
    lblWarning->resize(qMax(10, width() - 50), 35);
    if (imgWarning->isHidden() == mitWarnung)
        imgWarning->setVisible(mitWarnung);
    if (lblWarning->isHidden() == mitWarnung)
        lblWarning->setVisible(mitWarnung);
}

QString TfrmMainHilfetext::bauetext() const {
    // An id below -1 means that there is no topic, so the content stands alone; an id of -1 still
    // gets the "topic: content" form.
    const QString inhalt = getLocalizedTextRec(actContent);
    if (actTopic.translationID < -1)
        return inhalt;
    return QStringLiteral("%1: %2").arg(getLocalizedTextRec(actTopic), inhalt);
}

void TfrmMainHilfetext::setHilfetext(const t_LocalizedString& topic, const t_LocalizedString& content,
                                     bool withWarning) {
    // Done before the comparison below, because the warning can change while the texts stay the
    // same.
    layoutMitWarnung(withWarning);
    // Texts with the same id may differ (one id carries different defaults at different places).
    const bool gleich = topic.translationID == actTopic.translationID &&
                        content.translationID == actContent.translationID &&
                        topic.translationDescription == actTopic.translationDescription &&
                        content.translationDescription == actContent.translationDescription;
    if (gleich)
        return;
    actTopic = topic;
    // The standard help replaces the content only when both texts are missing. It is also what
    // gets stored, so a repeated call with two missing texts passes the comparison above and is
    // stopped by the text comparison below.
    actContent = (topic.translationID < -1 && content.translationID < -1) ? standardHilfe() : content;
    const QString text = bauetext();
    if (text.compare(lblHilfetext->text(), Qt::CaseInsensitive) != 0)
        lblHilfetext->setText(text);
}

void TfrmMainHilfetext::initTranslation() {
    lblHeader->setText(getLocalizedText(3061, QStringLiteral("Hilfe")));
    lblHeader->adjustSize();
    lblHilfetext->setText(bauetext());
    lblWarning->setText(getLocalizedText(3861, QStringLiteral("Wert weicht von Berechnungen ab!")));
}

QString TfrmMainHilfetext::getAngezeigterText() const {
    return lblHilfetext->text();
}

bool TfrmMainHilfetext::isWarnungSichtbar() const {
    return !lblWarning->isHidden();
}

void TfrmMainHilfetext::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Passes on the present state, so a change of size moves the labels without switching the
    // warning.
    layoutMitWarnung(!lblWarning->isHidden());
}
