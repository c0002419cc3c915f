/*
 * Shows the imprint dialog from an INI file and opens its e-mail, web and logo links. The
 * constructor fills daten through leseImpressum, which reads one group per contact;
 * initFormularGroesse then lays out both blocks in one grid with baueBlock and fits the dialog to
 * the result. baueBlock marks a clickable value with a dynamic property that holds its target. On
 * a click eventFilter looks for that property and passes the text to oeffneEmail or oeffneWeb,
 * which check it before it goes to ExecuteShell.
 */
#include "shell/wndQuiranMainImpressum.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "shell/QuiranStandardForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int BREITE = 540;
const char* const ZIEL_EMAIL = "impressumEmail";
const char* const ZIEL_WEB = "impressumWeb";

QString wert(const QSettings& ini, const QString& schluessel) {
    const QVariant v = ini.value(schluessel);
    // An unquoted value with commas comes back as a list.
    const QString text =
        v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString();
    return text.trimmed();
}

TImpressumBlock leseBlock(QSettings& ini, const QString& gruppe) {
    // The group prefixes the keys until endGroup; without that call the next block would be looked
    // up inside this one.
    ini.beginGroup(gruppe);
    TImpressumBlock b;
    b.name = wert(ini, QStringLiteral("Name"));
    b.adresse = wert(ini, QStringLiteral("Adresse"));
    b.telefon = wert(ini, QStringLiteral("Telefon"));
    b.fax = wert(ini, QStringLiteral("Fax"));
    b.email = wert(ini, QStringLiteral("EMail"));
    b.web = wert(ini, QStringLiteral("Web"));
    b.handelsregister = wert(ini, QStringLiteral("Handelsregister"));
    b.registergericht = wert(ini, QStringLiteral("Registergericht"));
    b.sitz = wert(ini, QStringLiteral("Sitz"));
    b.komplementaer = wert(ini, QStringLiteral("Komplementaer"));
    ini.endGroup();
    return b;
}

QLabel* textLabel(QWidget* parent, const QString& text, bool fett = false) {
    auto* l = new QLabel(text, parent);
    l->setFont(standardSchrift(9, fett));
    l->setWordWrap(true);
    // Plain text, so that angle brackets in the file's values are shown and not taken for markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TImpressumDaten leseImpressum(const QString& datei) {
    TImpressumDaten d;
    QSettings ini(datei, QSettings::IniFormat);
    d.hersteller = leseBlock(ini, QStringLiteral("Hersteller"));
    d.technik = leseBlock(ini, QStringLiteral("Technik"));
    return d;
}

QString impressumWebadresse(const QString& web) {
    QString text = web.trimmed();
    if (text.isEmpty())
        return QString();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    const QUrl url(text, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (schema != QLatin1String("https") && schema != QLatin1String("http")))
        return QString();
    return url.toString();
}

TfrmMainImpressum::TfrmMainImpressum(QWidget* AOwner) : TQuiranModalForm(AOwner, false) {
    // Without the tools instance daten keeps its empty fields, which baueBlock leaves out.
    const TQuiranTools* tools = getToolsInstance();
    if (tools)
        daten = leseImpressum(tools->getPathToDataFolder() + QStringLiteral("impressum.ini"));
}

TfrmMainImpressum::~TfrmMainImpressum() = default;

int TfrmMainImpressum::openFormular(QWidget* AOwner) {
    TfrmMainImpressum dlg(AOwner);
    return dlg.zeigeModal();
}

void TfrmMainImpressum::baueBlock(QGridLayout* raster, const TImpressumBlock& block, const QString& titel,
                                  bool firma) {
    QWidget* parent = raster->parentWidget();
    // An empty QGridLayout already reports one row, so the first block begins at row 1 without a
    // gap. It sets at least that row, so the second block finds a count of 2 or more and begins
    // with a gap of 14 pixels.
    int zeile = raster->rowCount();
    if (zeile > 1)
        raster->setRowMinimumHeight(zeile++, 14);
    if (!titel.isEmpty())
        raster->addWidget(textLabel(parent, titel, true), zeile++, 0, 1, 2);
    if (!block.name.isEmpty())
        raster->addWidget(textLabel(parent, block.name, true), zeile++, 0, 1, 2);
    if (!block.adresse.isEmpty())
        raster->addWidget(textLabel(parent, block.adresse), zeile++, 0, 1, 2);
    raster->setRowMinimumHeight(zeile++, 6);
    // Adds a caption and its value in the same row; zeile moves on with the value only, so an
    // empty field takes no row. It is captured by reference, which keeps the rows in the order of
    // the calls.
    auto feld = [&](int id, const char* vorgabe, const QString& inhalt, const char* ziel = nullptr) {
        if (inhalt.isEmpty())
            return;
        raster->addWidget(
            textLabel(parent, getLocalizedText(id, QString::fromUtf8(vorgabe)) + QLatin1Char(':')), zeile, 0,
            Qt::AlignTop);
        QLabel* w = textLabel(parent, inhalt);
        if (ziel) {
            // The property's name tells the kind of link and its value the target; eventFilter
            // reads both.
            w->setProperty(ziel, inhalt);
            w->setCursor(Qt::PointingHandCursor);
            // A style sheet, so that the dialog's standard text colour does not cover the link colour.
            w->setStyleSheet(QStringLiteral("color: #2a6eb8; text-decoration: underline;"));
            w->installEventFilter(this);
        }
        raster->addWidget(w, zeile++, 1, Qt::AlignTop);
    };
    feld(2922, "Telefon", block.telefon);
    feld(2923, "Fax", block.fax);
    feld(3234, "E-Mail", block.email, ZIEL_EMAIL);
    feld(3233, "Internet", block.web, ZIEL_WEB);
    if (firma) {
        feld(3232, "Handelsregister", block.handelsregister);
        feld(3231, "Registergericht", block.registergericht);
        feld(3230, "Sitz der Gesellschaft", block.sitz);
        feld(3229, "Persönlich haftende Gesellschafterin", block.komplementaer);
    }
    raster->setColumnStretch(1, 1);
}

void TfrmMainImpressum::initFormularGroesse() {
    auto* inhalt = new QWidget(this);
    inhalt->setObjectName(QStringLiteral("pnlImpressum"));
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(16, 12, 16, 12);
    spalte->setSpacing(14);

    imgLogo = new QLabel(inhalt);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(ladeBild(QStringLiteral("gui/"), QStringLiteral("logo.png"))));
    imgLogo->setCursor(Qt::PointingHandCursor);
    imgLogo->installEventFilter(this);
    spalte->addWidget(imgLogo, 0, Qt::AlignLeft);

    // One grid for both blocks, so that their field names and values share the columns.
    pnlKontakte = new QWidget(inhalt);
    pnlKontakte->setObjectName(QStringLiteral("pnlKontakte"));
    auto* raster = new QGridLayout(pnlKontakte);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(3);
    spalte->addWidget(pnlKontakte);
    baueBlock(raster, daten.hersteller, QString(), true);
    baueBlock(raster, daten.technik, getLocalizedText(3235, QStringLiteral("Technischer Ansprechpartner")),
              false);
    spalte->addStretch(1);

    // The word-wrapping labels make the height depend on the width, so it is worked out for the
    // fixed BREITE, margins included, and only after both blocks are in the grid.
    const int hoehe =
        spalte->hasHeightForWidth() ? spalte->totalHeightForWidth(BREITE) : spalte->totalSizeHint().height();
    inhalt->setGeometry(0, 0, BREITE, hoehe);
    resize(BREITE, hoehe);
}

void TfrmMainImpressum::initTranslation() {
    const QString titel = getLocalizedText(3052, QStringLiteral("Impressum"));
    setWindowTitle(titel);
    setHeadline(titel);
}

void TfrmMainImpressum::oeffneEmail(const QString& adresse) {
    const QString a = adresse.trimmed();
    // Only a plain address: nothing that could add recipients or a prepared text.
    if (a.isEmpty() || a.contains(QRegularExpression(QStringLiteral("[\\s?&,;:/]"))) ||
        !a.contains(QLatin1Char('@')))
        return;
    ExecuteShell(QStringLiteral("mailto:") + a);
}

void TfrmMainImpressum::oeffneWeb(const QString& adresse) {
    const QString url = impressumWebadresse(adresse);
    if (!url.isEmpty())
        ExecuteShell(url);
}

void TfrmMainImpressum::imgLogoClick() {
    oeffneWeb(daten.hersteller.web);
}

bool TfrmMainImpressum::eventFilter(QObject* watched, QEvent* event) {
    // The base watches the whole application: only this dialog's own entries count.
    auto* w = qobject_cast<QWidget*>(watched);
    // The type is checked first because only then is the cast to QMouseEvent valid. isAncestorOf
    // is false for the dialog itself and for widgets of other windows, so their clicks go on to
    // the base.
    if (event->type() == QEvent::MouseButtonRelease && w && isAncestorOf(w) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgLogo) {
            // Returning true after a handled click ends its delivery, so the target opens once
            // even though the label also has this dialog as its own filter.
            imgLogoClick();
            return true;
        }
        if (const QVariant v = watched->property(ZIEL_EMAIL); v.isValid()) {
            oeffneEmail(v.toString());
            return true;
        }
        if (const QVariant v = watched->property(ZIEL_WEB); v.isValid()) {
            oeffneWeb(v.toString());
            return true;
        }
    }
    return TQuiranModalForm::eventFilter(watched, event);
}
