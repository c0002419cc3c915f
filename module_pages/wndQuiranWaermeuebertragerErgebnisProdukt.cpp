#include "module_pages/wndQuiranWaermeuebertragerErgebnisProdukt.h"

#include "foundation/QuiranTools.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerBerechnung.h"
#include "modules/WaermeuebertragerMeldungen.h"
#include "shell/QuiranSeitenBasis.h"
#include "shell/QuiranStandardForm.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int ZEILE = 24;
// The rows move closer while the sheet shows the note of a unit that does not meet the input, so that
// the note fits where the sheet stands.
constexpr int ZEILE_MIT_MANGEL = 21;
constexpr int OBEN = 6;
constexpr int BESCHRIFTUNG_BREITE = 182;
constexpr int WERT_X = BESCHRIFTUNG_BREITE + 2;
constexpr int SPALTE_BREITE = 90;
constexpr int SPALTE_B_X = WERT_X + SPALTE_BREITE + 4;
constexpr int EINHEIT_X = SPALTE_B_X + SPALTE_BREITE + 4;
constexpr int EINHEIT_BREITE = 54;
constexpr int ZEILEN = 12;
// The smallest font a caption takes to fit its place; below it the text would no longer read well.
constexpr int KLEINSTE_SCHRIFT = 10;
// The note of a unit that does not meet the input: below the rows, its heading and a line for each of
// the surface margin and the two pressure drops, with room for a line that wraps.
constexpr int MANGEL_ABSTAND = 4;
constexpr int MANGEL_ZEILEN = 5;
const QColor FARBE_MANGEL(Qt::red);
// The row of a text or a separator, by which ordneZeilenAn places it.
constexpr char ZEILE_EIGENSCHAFT[] = "zeile";
constexpr char TRENNLINIE_EIGENSCHAFT[] = "trennlinie";

int zeileY(int nr, int hoehe = ZEILE) {
    return OBEN + nr * hoehe;
}

QLabel* text(QWidget* p, const char* name, int x, int nr, int w, Qt::Alignment a) {
    QLabel* l = neuesLabel(p, name, x, zeileY(nr), w, ZEILE - 2);
    l->setWordWrap(false);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setProperty(ZEILE_EIGENSCHAFT, nr);
    return l;
}

QFrame* linie(QWidget* p, const char* name, int nr, bool senkrecht = false) {
    auto* f = new QFrame(p);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(senkrecht ? QFrame::VLine : QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(senkrecht ? QRect(0, OBEN - 2, 2, zeileY(nr) - OBEN)
                             : QRect(0, zeileY(nr) - 2, EINHEIT_X + EINHEIT_BREITE, 2));
    f->setProperty(TRENNLINIE_EIGENSCHAFT, nr);
    return f;
}

void faerbe(QLabel* l, const QColor& farbe) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, farbe);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, farbe);
    l->setPalette(pal);
}

QString zweiTexte(int id1, const char* vorgabe1, int id2, const char* vorgabe2) {
    return QStringLiteral("%1 %2").arg(getLocalizedText(id1, QString::fromUtf8(vorgabe1)),
                                       getLocalizedText(id2, QString::fromUtf8(vorgabe2)));
}

} // namespace

TfrmWaermeuebertragerErgebnisProdukt::TfrmWaermeuebertragerErgebnisProdukt(QWidget* AOwner)
    : QWidget(AOwner) {
    setObjectName(QStringLiteral("TfrmWaermeuebertragerErgebnisProdukt"));
    const auto beschriftung = [this](const char* name, int nr) {
        return text(this, name, 8, nr, BESCHRIFTUNG_BREITE - 8, Qt::AlignLeft);
    };
    const auto einzeln = [this](const char* name, int nr) {
        return text(this, name, WERT_X, nr, 2 * SPALTE_BREITE + 4, Qt::AlignHCenter);
    };
    const auto spalteA = [this](const char* name, int nr) {
        return text(this, name, WERT_X, nr, SPALTE_BREITE, Qt::AlignRight);
    };
    const auto spalteB = [this](const char* name, int nr) {
        return text(this, name, SPALTE_B_X, nr, SPALTE_BREITE, Qt::AlignRight);
    };
    const auto einheit = [this](const char* name, int nr) {
        return text(this, name, EINHEIT_X, nr, EINHEIT_BREITE, Qt::AlignLeft);
    };

    lblTyp = beschriftung("lblTyp", 0);
    lblTypVal = einzeln("lblTypVal", 0);
    lblUeberschuss = beschriftung("lblUeberschuss", 1);
    lblUeberschussVal = einzeln("lblUeberschussVal", 1);
    lblEinhFlaechenueberschuss = einheit("lblEinhFlaechenueberschuss", 1);
    lblFlaeche = beschriftung("lblFlaeche", 2);
    lblFlaecheIst = einzeln("lblFlaecheIst", 2);
    lblEinhFlaeche = einheit("lblEinhFlaeche", 2);
    lblPrimaer = spalteA("lblPrimaer", 3);
    lblSekundaer = spalteB("lblSekundaer", 3);
    lblLeistung = beschriftung("lblLeistung", 4);
    lblLeistungS1Val = einzeln("lblLeistungS1Val", 4);
    lblEinhLeistung = einheit("lblEinhLeistung", 4);
    lblDurchfluss = beschriftung("lblDurchfluss", 5);
    lblADurchflussVal = spalteA("lblADurchflussVal", 5);
    lblBDurchflussVal = spalteB("lblBDurchflussVal", 5);
    lblEinhDurchfluss = einheit("lblEinhDurchfluss", 5);
    lblEintritt = beschriftung("lblEintritt", 6);
    lblAEintrittVal = spalteA("lblAEintrittVal", 6);
    lblBEintrittVal = spalteB("lblBEintrittVal", 6);
    lblEinhEintritt = einheit("lblEinhEintritt", 6);
    lblAustritt = beschriftung("lblAustritt", 7);
    lblAAustrittVal = spalteA("lblAAustrittVal", 7);
    lblBAustrittVal = spalteB("lblBAustrittVal", 7);
    lblEinhAustritt = einheit("lblEinhAustritt", 7);
    lblTemperaturdiffer = beschriftung("lblTemperaturdiffer", 8);
    lblTemperaturdifferVal = einzeln("lblTemperaturdifferVal", 8);
    lblEinhTemperaturdiff = einheit("lblEinhTemperaturdiff", 8);
    lblKZahl = beschriftung("lblKZahl", 9);
    lblKZahlIst = einzeln("lblKZahlIst", 9);
    lblEinhKZahl = einheit("lblEinhKZahl", 9);
    lblDruckverlustIst = beschriftung("lblDruckverlustIst", 10);
    lblADruckverlustIstVal = spalteA("lblADruckverlustIstVal", 10);
    lblBDruckverlustIstVal = spalteB("lblBDruckverlustIstVal", 10);
    lblEinhDruckverlustIst = einheit("lblEinhDruckverlustIst", 10);
    lblSchaltung = beschriftung("lblSchaltung", 11);
    lblSchaltungVal = einzeln("lblSchaltungVal", 11);

    lblMangel = new QLabel(this);
    lblMangel->setObjectName(QStringLiteral("lblMangel"));
    lblMangel->setTextFormat(Qt::PlainText);
    lblMangel->setWordWrap(true);
    lblMangel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fett = lblMangel->font();
    fett.setBold(true);
    lblMangel->setFont(fett);
    lblMangel->setGeometry(8, zeileY(ZEILEN) + MANGEL_ABSTAND, EINHEIT_X + EINHEIT_BREITE - 8,
                           MANGEL_ZEILEN * QFontMetrics(lblMangel->font()).lineSpacing());
    lblMangel->hide();

    for (int nr = 1; nr < ZEILEN; ++nr)
        linie(this, "bvlZeile", nr);
    Bevel16 = linie(this, "Bevel16", ZEILEN);
    bvlLinks = linie(this, "bvlLinks", ZEILEN, true);
    updateFormular({}, {});
    initTranslation();
}

int TfrmWaermeuebertragerErgebnisProdukt::inhaltHoehe() const {
    if (lblMangel->isHidden())
        return zeileY(ZEILEN) + 2;
    return lblMangel->y() + lblMangel->height() + 2;
}

int TfrmWaermeuebertragerErgebnisProdukt::hoechsteInhaltHoehe() const {
    return std::max(zeileY(ZEILEN) + 2, zeileY(ZEILEN, ZEILE_MIT_MANGEL) + MANGEL_ABSTAND +
                                            MANGEL_ZEILEN * QFontMetrics(lblMangel->font()).lineSpacing() +
                                            QFontMetrics(lblMangel->font()).descent() + 2);
}

void TfrmWaermeuebertragerErgebnisProdukt::ordneZeilenAn() {
    const int hoehe = lblMangel->isHidden() ? ZEILE : ZEILE_MIT_MANGEL;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool ok = false;
        if (const int nr = w->property(ZEILE_EIGENSCHAFT).toInt(&ok); ok)
            w->setGeometry(w->x(), zeileY(nr, hoehe), w->width(), hoehe - 2);
        else if (const int linie = w->property(TRENNLINIE_EIGENSCHAFT).toInt(&ok); ok && w != bvlLinks)
            w->move(w->x(), zeileY(linie, hoehe) - 2);
    }
    bvlLinks->resize(bvlLinks->width(), zeileY(ZEILEN, hoehe) - OBEN);
    // The painted lines take a little more than the label reckons with: the last one keeps its descent.
    lblMangel->setGeometry(lblMangel->x(), zeileY(ZEILEN, hoehe) + MANGEL_ABSTAND, lblMangel->width(),
                           lblMangel->heightForWidth(lblMangel->width()) +
                               QFontMetrics(lblMangel->font()).descent());
}

void TfrmWaermeuebertragerErgebnisProdukt::updateFormular(const t_QuiranWtProdukt& produkt,
                                                          const t_WaermeuebertragerResult& ergebnis) {
    this->produkt = produkt;
    this->ergebnis = ergebnis;
    zeigeWerte();
}

void TfrmWaermeuebertragerErgebnisProdukt::zeigeWerte() {
    const auto& r = ergebnis;
    const TQuiranTools* tools = getToolsInstance();
    const TWaermeuebertragerBerechnung* m = tools ? tools->getWaermeuebertrager() : nullptr;
    const TWaermeuebertragerEingabe_halvix* e = m ? m->getEingabe() : nullptr;
    const t_WaermeuebertragerErfuellung f = erfuellung();
    lblTypVal->setText(produkt.BezeichnungQuiran);
    // The figures of the note stand in the rows as the note writes them.
    lblUeberschussVal->setText(flaechenueberschussText(r.HeatTransferAreaSurplus, 2, QLocale()));
    lblFlaecheIst->setText(zahlAnzeige(r.HeatTransferWholeArea, 2));
    lblLeistungS1Val->setText(zahlAnzeige(r.HeatDutyReq, 0));
    lblADurchflussVal->setText(zahlAnzeige(r.Pri_Volumeflow, 3));
    lblBDurchflussVal->setText(zahlAnzeige(r.Sek_Volumeflow, 3));
    lblAEintrittVal->setText(zahlAnzeige(r.Pri_TempIn, 1));
    lblBEintrittVal->setText(zahlAnzeige(r.Sek_TempIn, 1));
    lblAAustrittVal->setText(zahlAnzeige(e ? e->getAustrittstemperatur(false) : 0.0, 1));
    lblBAustrittVal->setText(zahlAnzeige(e ? e->getAustrittstemperatur(true) : 0.0, 1));
    lblTemperaturdifferVal->setText(zahlAnzeige(r.LmtdReq, 1));
    lblKZahlIst->setText(zahlAnzeige(r.KValueClean, 1));
    lblADruckverlustIstVal->setText(druckverlustText({r.Pri_Pd, f.primaer.erlaubt}, QLocale()));
    lblBDruckverlustIstVal->setText(druckverlustText({r.Sek_Pd, f.sekundaer.erlaubt}, QLocale()));
    zeigeSchaltung();
    zeigeMangel();
}

t_WaermeuebertragerErfuellung TfrmWaermeuebertragerErgebnisProdukt::erfuellung() const {
    const TQuiranTools* tools = getToolsInstance();
    const TWaermeuebertragerBerechnung* m = tools ? tools->getWaermeuebertrager() : nullptr;
    const TWaermeuebertragerEingabe_halvix* e = m ? m->getEingabe() : nullptr;
    if (!e || ergebnis.PheStdName.isEmpty())
        return {};
    return erfuellungDes(ergebnis, *e);
}

void TfrmWaermeuebertragerErgebnisProdukt::zeigeMangel() {
    const TQuiranTools* tools = getToolsInstance();
    const TWaermeuebertragerBerechnung* m = tools ? tools->getWaermeuebertrager() : nullptr;
    const t_WaermeuebertragerErfuellung erfuellung = this->erfuellung();
    const QStringList zeilen = m ? erfuellungszeilen(*m, erfuellung, QLocale(), 2) : QStringList();
    lblMangel->setText(zeilen.join(QLatin1Char('\n')));
    lblMangel->setVisible(!zeilen.isEmpty());
    ordneZeilenAn();
    const QColor text = bgrFarbe(FARBE_TEXT);
    faerbe(lblMangel, FARBE_MANGEL);
    faerbe(lblUeberschussVal, erfuellung.flaecheZuKlein() ? FARBE_MANGEL : text);
    faerbe(lblADruckverlustIstVal, erfuellung.primaer.zuHoch() ? FARBE_MANGEL : text);
    faerbe(lblBDruckverlustIstVal, erfuellung.sekundaer.zuHoch() ? FARBE_MANGEL : text);
}

void TfrmWaermeuebertragerErgebnisProdukt::zeigeSchaltung() {
    lblSchaltungVal->setText(QStringLiteral("%1 * %2, %3 * %4")
                                 .arg(ergebnis.FrameParCount)
                                 .arg(getLocalizedText(1723, QStringLiteral("Parallel")))
                                 .arg(ergebnis.FrameSerCount)
                                 .arg(getLocalizedText(1724, QStringLiteral("in Reihe"))));
}

void TfrmWaermeuebertragerErgebnisProdukt::initTranslation() {
    lblTyp->setText(getLocalizedText(1302, QStringLiteral("Type")));
    lblUeberschuss->setText(getLocalizedText(452, QStringLiteral("Flächenüberschuss")));
    lblEinhFlaechenueberschuss->setText(getLocalizedText(2846, QStringLiteral("%")));
    lblFlaeche->setText(zweiTexte(448, "Fläche", 547, "IST"));
    lblEinhFlaeche->setText(getLocalizedText(777, QStringLiteral("m²")));
    lblPrimaer->setText(getLocalizedText(813, QStringLiteral("primäre Seite")));
    lblSekundaer->setText(getLocalizedText(919, QStringLiteral("sekundäre Seite")));
    lblLeistung->setText(getLocalizedText(607, QStringLiteral("Leistung")));
    lblEinhLeistung->setText(getLocalizedText(2304, QStringLiteral("kW")));
    lblDurchfluss->setText(getLocalizedText(388, QStringLiteral("Flow-through")));
    lblEinhDurchfluss->setText(getLocalizedText(2307, QStringLiteral("m³/h")));
    lblEintritt->setText(getLocalizedText(407, QStringLiteral("Eintrittstemperatur")));
    lblEinhEintritt->setText(getLocalizedText(743, QStringLiteral("°C")));
    lblAustritt->setText(zweiTexte(286, "Austrittstemperatur", 934, "SOLL"));
    lblEinhAustritt->setText(getLocalizedText(743, QStringLiteral("°C")));
    lblTemperaturdiffer->setText(getLocalizedText(616, QStringLiteral("log. Temperaturdiffer.")));
    lblEinhTemperaturdiff->setText(getLocalizedText(768, QStringLiteral("K")));
    lblKZahl->setText(zweiTexte(771, "K-Wert", 547, "IST"));
    lblEinhKZahl->setText(getLocalizedText(750, QStringLiteral("W/m²*K")));
    lblDruckverlustIst->setText(zweiTexte(383, "Druckverlust", 547, "IST"));
    lblEinhDruckverlustIst->setText(getLocalizedText(769, QStringLiteral("kPa")));
    lblSchaltung->setText(getLocalizedText(910, QStringLiteral("Schaltung")));
    // The figures follow the language's number format; the arrangement's words are texts too, and so is
    // the note of a unit that does not meet the input.
    zeigeWerte();
    passeSchriftenAn();
}

void TfrmWaermeuebertragerErgebnisProdukt::passeSchriftenAn() {
    const QFont basis = font();
    const int groesste = basis.pixelSize() > 0 ? basis.pixelSize() : QFontInfo(basis).pixelSize();
    // The largest pixel size at which the label's place holds its text.
    const auto passend = [&](const QLabel* l) {
        QFont f = basis;
        int px = groesste;
        for (; px > KLEINSTE_SCHRIFT; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(l->text()) <= l->contentsRect().width())
                break;
        }
        return px;
    };
    const auto setze = [&](QLabel* l, int px) {
        if (px >= groesste) {
            // The sheet's font, followed again when it changes.
            l->setFont(QFont());
            return;
        }
        QFont f = basis;
        f.setPixelSize(px);
        l->setFont(f);
    };
    for (QLabel* l : {lblTyp, lblUeberschuss, lblFlaeche, lblLeistung, lblDurchfluss, lblEintritt,
                      lblAustritt, lblTemperaturdiffer, lblKZahl, lblDruckverlustIst, lblSchaltung})
        setze(l, passend(l));
    const int kopf = std::min(passend(lblPrimaer), passend(lblSekundaer));
    for (QLabel* l : {lblPrimaer, lblSekundaer})
        setze(l, kopf);
}

void TfrmWaermeuebertragerErgebnisProdukt::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstShow) {
        firstShow = false;
        TQuiranStandardForm::setzeStandardeigenschaften(this);
        // The standard look makes every text black.
        zeigeMangel();
    }
    passeSchriftenAn();
}

void TfrmWaermeuebertragerErgebnisProdukt::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Placed into a page or dialog, the sheet takes its font.
    if (event->type() == QEvent::FontChange) {
        passeSchriftenAn();
        ordneZeilenAn();
    }
}
