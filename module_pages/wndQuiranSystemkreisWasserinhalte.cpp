#include "module_pages/wndQuiranSystemkreisWasserinhalte.h"

#include "foundation/QuiranTools.h"
#include "foundation/gui/AlignEdit.h"
#include "heating_pages/wndQuiranHeizungsanlageHeizflaechenFBH.h"
#include "module_pages/wndQuiranSystemkreisAnbindeleitungen.h"
#include "shell/QuiranEinheiten.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const t_LocalizedString TEXT_VOLUMENBESTIMMUNG{1002, QStringLiteral("Volumenbestimmung")};
const t_LocalizedString TEXT_FBH{978, QStringLiteral("Typ der Fußbodenheizung")};

// The rows of the three parts leave room for their details buttons.
constexpr int TEIL_EDIT_X = 235;
constexpr int TEIL_BUTTON_X = 345;
constexpr int TEIL_BUTTON_BREITE = 70;
constexpr int GRUPPE_INHALT_Y = 68;

} // namespace

TfrmSystemkreisWasserinhalte::TfrmSystemkreisWasserinhalte(const TSeitenRahmen& rahmen)
    : TModellSeite(rahmen, &TQuiranTools::getSystemkreis<>, &TSystemkreisBerechnung::getWasserinhalte) {
    resize(443, qMax(height(), 443));

    pnlWaermeleistung = neuesPanel(this, "pnlWaermeleistung", QRect(10, 11, PANEL_BREITE, 41));
    waermeleistung = neueEingabeZeile(pnlWaermeleistung,
                                      {"pnlWaermeleistungZeile", "lblWaermeleistung", nullptr,
                                       "edtWaermeleistungVal", "lblEinhWaermeleistung"},
                                      zeilenGeometrie(8), etInteger, 0);
    pnlWasserinhalt = neuesPanel(this, "pnlWasserinhalt", QRect(10, 62, PANEL_BREITE, 41));
    wasserinhalt = neueEingabeZeile(
        pnlWasserinhalt,
        {"pnlWasserinhaltZeile", "lblWasserinhalt", nullptr, "edtWasserinhaltVal", "lblEinhWasserinhalt"},
        zeilenGeometrie(8), etFloat, 0);

    pnlVolumenbestimmung = neuesPanel(this, "pnlVolumenbestimmung", QRect(10, 113, PANEL_BREITE, 190));
    rboVolBestBekannt = new QRadioButton(pnlVolumenbestimmung);
    rboVolBestBekannt->setObjectName(QStringLiteral("rboVolBestBekannt"));
    rboVolBestBekannt->setGeometry(15, 18, 370, 20);
    rboVolBestNaeherung = new QRadioButton(pnlVolumenbestimmung);
    rboVolBestNaeherung->setObjectName(QStringLiteral("rboVolBestNaeherung"));
    rboVolBestNaeherung->setGeometry(15, 42, 370, 20);

    pnlVolBekannt =
        neuesPanel(pnlVolumenbestimmung, "pnlVolBekannt", QRect(5, GRUPPE_INHALT_Y, PANEL_BREITE - 10, 110));
    const auto teil = [this](const TEingabeZeilenNamen& namen, int y) {
        // As wide as the button reaches; the parts panel shows what its group's width leaves of it.
        TEingabeZeile z =
            neueEingabeZeile(pnlVolBekannt, namen,
                             QRect(0, y, TEIL_BUTTON_X + TEIL_BUTTON_BREITE + 5, ZEILE_HOEHE), etFloat, 0);
        z.caption->resize(TEIL_EDIT_X - 15, z.caption->height());
        z.edt->move(TEIL_EDIT_X, z.edt->y());
        return z;
    };
    bekHkFBH = teil({"pnlBekHkFBH", "lblBekHkFBH", nullptr, "edtBekHkFBHVal", "lblEinhBekHkFBH"}, 4);
    bekAnbind = teil({"pnlBekAnbind", "lblBekAnbind", nullptr, "edtBekAnbindVal", "lblEinhBekAnbind"}, 39);
    bekSonstiges = teil(
        {"pnlBekSonstiges", "lblBekSonstiges", nullptr, "edtBekSonstigesVal", "lblEinhBekSonstiges"}, 74);
    const auto details = [](TEingabeZeile& z, const char* name) {
        auto* b = new QPushButton(z.panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(TEIL_BUTTON_X, (ZEILE_HOEHE - 23) / 2, TEIL_BUTTON_BREITE, 23);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnHeizflaechen = details(bekHkFBH, "btnHeizflaechen");
    btnAnbindeleitungen = details(bekAnbind, "btnAnbindeleitungen");
    connect(btnHeizflaechen, &QPushButton::clicked, this, [this] { btnHeizflaechenClick(); });
    connect(btnAnbindeleitungen, &QPushButton::clicked, this, [this] { btnAnbindeleitungenClick(); });

    pnlFBH = neuesPanel(pnlVolumenbestimmung, "pnlFBH", QRect(5, GRUPPE_INHALT_Y, PANEL_BREITE - 10, 110));
    const auto typ = [this](const char* name, int y) {
        auto* r = new QRadioButton(pnlFBH);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(15, y, 355, 20);
        return r;
    };
    rboFBHKunstFBH = typ("rboFBHKunstFBH", 22);
    rboFBHKunstKlima = typ("rboFBHKunstKlima", 48);
    rboFBHKupferFBH = typ("rboFBHKupferFBH", 74);

    gruppe(pnlVolumenbestimmung, TEXT_VOLUMENBESTIMMUNG);
    gruppe(pnlFBH, TEXT_FBH);
    richteEin({1035, QStringLiteral("Wasserinhalte")}, {pnlWaermeleistung, pnlWasserinhalt});
}

void TfrmSystemkreisWasserinhalte::bindeEingaben() {
    using W = TSystemkreisWasserinhalte;
    namespace X = XmlSystemkreis;
    for (const auto& [zeile, tag] : {std::pair{&waermeleistung, X::erzeugerleistung},
                                     {&wasserinhalt, X::gesamtinhalt},
                                     {&bekHkFBH, X::gesamtHkFBH},
                                     {&bekAnbind, X::gesamtAnbindeleitung},
                                     {&bekSonstiges, X::sonstigerInhalt}})
        bindeZeile(*zeile, W::eingabewerte().feld(tag), TUebernahme::WennGeaendert);
    bindeWahl(rboVolBestBekannt, &W::getVolumenbestimmungBekannt, &W::setVolumenbestimmungBekannt, true);
    bindeWahl(rboVolBestNaeherung, &W::getVolumenbestimmungBekannt, &W::setVolumenbestimmungBekannt, false);
    bindeWahl(rboFBHKunstFBH, &W::getFBHTyp, &W::setFBHTyp, KUNSTSTOFF_FBH);
    bindeWahl(rboFBHKunstKlima, &W::getFBHTyp, &W::setFBHTyp, KUNSTSTOFF_KLIMABODEN);
    bindeWahl(rboFBHKupferFBH, &W::getFBHTyp, &W::setFBHTyp, KUPFER_FBH);
    const t_LocalizedString typWaehlen{1922,
                                       QStringLiteral("Choose the system technique of the floor heating.")};
    for (QRadioButton* r : {rboFBHKunstFBH, rboFBHKunstKlima, rboFBHKupferFBH})
        hilfe->setze({r}, {{-999, QString()}, typWaehlen, {}});
}

void TfrmSystemkreisWasserinhalte::btnHeizflaechenClick() {
    using W = TSystemkreisWasserinhalte;
    bearbeiteListe(&W::getArrHeizflaechenFBH, &TfrmHeizungsanlageHeizflaechenFBH::openFormular,
                   [](W& w, const t_arrAusdehnungHeizflaechenFBH& zeilen, double inhalt) {
                       w.setArrHeizflaechenFBH(zeilen);
                       w.setGesamtHeizkreisFBH(inhalt);
                   });
}

void TfrmSystemkreisWasserinhalte::btnAnbindeleitungenClick() {
    using W = TSystemkreisWasserinhalte;
    bearbeiteListe(&W::getArrAnbindeleitungen, &TfrmSystemkreisAnbindeleitungen::openFormular,
                   [](W& w, const t_arrSystemkreisAnbindeleitungen& leitungen, double inhalt) {
                       w.setArrAnbindeleitungen(leitungen);
                       // The dialog held a typed total to the part's limits already.
                       w.setGesamtAnbindeleitung(inhalt);
                   });
}

void TfrmSystemkreisWasserinhalte::resizeEvent(QResizeEvent* event) {
    TModellSeite::resizeEvent(event);
    // The parts and the underfloor types take the width of their group.
    for (QWidget* p : {pnlVolBekannt, pnlFBH})
        p->resize(pnlVolumenbestimmung->width() - 10, p->height());
}

void TfrmSystemkreisWasserinhalte::zeige(const TSystemkreisWasserinhalte& w) {
    pnlVolBekannt->setVisible(w.getVolumenbestimmungBekannt());
    pnlFBH->setVisible(!w.getVolumenbestimmungBekannt());
}

void TfrmSystemkreisWasserinhalte::uebersetze() {
    rboVolBestBekannt->setText(getLocalizedText(2925, QStringLiteral("bekannt")));
    rboVolBestNaeherung->setText(getLocalizedText(705, QStringLiteral("näherungsweise")));
    for (QPushButton* b : {btnHeizflaechen, btnAnbindeleitungen})
        b->setText(getLocalizedText(3347, QStringLiteral("Details")));
    rboFBHKunstFBH->setText(getLocalizedText(597, QStringLiteral("Kunststoff-Warmwasser-Fußbodenheizung")));
    rboFBHKunstKlima->setText(getLocalizedText(598, QStringLiteral("Kunststoff-Warmwasser-Klimaboden")));
    rboFBHKupferFBH->setText(getLocalizedText(599, QStringLiteral("Kupfer-Warmwasser-Fußbodenheizung")));
}
