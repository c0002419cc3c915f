// What every printout page shares: the text and line primitives with their page-break rule, the page
// header and footer, and the article table that closes every printout.

#include "output/QuiranAusdruckDaten.h"

#include "database/quiranDatabase.h"
#include "foundation/QuiranBilder.h"
#include "foundation/QuiranTools.h"
#include "output/QuiranZeilenumbruch.h"

#include <algorithm>

namespace {

TAlignment ausrichtungVon(TEnumAlignment a) {
    switch (a) {
    case alCenter:
        return taCenter;
    case alRight:
        return taRightJustify;
    case alLeft:
    case alUndefined:
        break;
    }
    return taLeftJustify;
}

constexpr int ARTIKEL_ZEILE = 35;
constexpr int ARTIKELGRUPPE_KOPF = 45;
// Between two groups of articles on one page.
constexpr int ARTIKELGRUPPE_ABSTAND = 60;
constexpr int FUSS_Y = 2785;
constexpr int FUSS_GROESSE = 30;
constexpr int FUSS_SPALTENABSTAND = 10;
// The project's title in the header: from its value's column to the project number's.
constexpr int PROJEKT_BREITE = 800;

} // namespace

// ---- Text and line primitives ---------------------------------------------------------------------

QStringList TQuiranAusdruckDaten::brecheText(const QString& text, int width, int fontSize,
                                             const QString& fontName, TFontStyles fontStyle,
                                             const QLocale& sprache) {
    return setzeZeilen(
        text,
        [&](const QString& zeile) { return druckTextbreite(zeile, fontName, fontSize, fontStyle) <= width; },
        sprache);
}

int TQuiranAusdruckDaten::einpassGroesse(const QString& text, int width, const QString& fontName,
                                         int fontSize, TFontStyles fontStyle) {
    for (int groesse = fontSize; groesse >= fontSize * 4 / 5 && groesse > 0; --groesse)
        if (druckTextbreite(text, fontName, groesse, fontStyle) <= width)
            return groesse;
    return 0;
}

TQuiranAusdruckDaten::t_Feldtext TQuiranAusdruckDaten::kopfwertImFeld(const QString& text, int width) {
    return wertImFeld(text, width, QStringLiteral("Arial"), DRUCK_TEXTGROESSE, fsBold);
}

TQuiranAusdruckDaten::t_Feldtext TQuiranAusdruckDaten::wertImFeld(const QString& text, int width,
                                                                  const QString& fontName, int fontSize,
                                                                  TFontStyles fontStyle) {
    const auto passt = [&](const QString& t, int groesse) {
        return druckTextbreite(t, fontName, groesse, fontStyle) <= width;
    };
    if (const int groesse = einpassGroesse(text, width, fontName, fontSize, fontStyle))
        return {text, groesse};
    const int kleinste = fontSize * 4 / 5;
    // Cut at the last blank that leaves a fitting text, or within the word when none does.
    const QString ende = QStringLiteral("\u2026");
    QString gekuerzt;
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        const QString kandidat = text.left(n).trimmed() + ende;
        if (!passt(kandidat, kleinste))
            continue;
        if (gekuerzt.isEmpty())
            gekuerzt = kandidat;
        if (text.at(n) == QLatin1Char(' ')) {
            // A cut at a word's end loses at most a few characters more than one within the word.
            if (n * 4 >= gekuerzt.size() * 3)
                gekuerzt = kandidat;
            break;
        }
    }
    return {gekuerzt.isEmpty() ? ende : gekuerzt, kleinste};
}

void TQuiranAusdruckDaten::druckeText(const QString& text, int x, int width, int& y, const t_DruckArt& art) {
    setzeText(text, x, width, y, art);
    // A row ends below the lowest of its cells: a cell beside it may have taken several lines.
    if (art.advance) {
        y = qMax(y, zeileUnten);
        zeileUnten = 0;
    }
}

void TQuiranAusdruckDaten::setzeText(const QString& text, int x, int width, int& y, const t_DruckArt& art) {
    QString zeichnen = text;
    const bool seitenzahl = text.compare(QLatin1String("=PageNumber"), Qt::CaseInsensitive) == 0;
    if (seitenzahl)
        zeichnen = QString::number(seitenAnzahl);
    zeichnen = TQuiranDatabaseAccess::rehandleString(zeichnen);
    int right = x + width;
    if (right > DRUCK_RECHTS) {
        right = DRUCK_RECHTS;
        width = DRUCK_RECHTS - x;
    }
    const int hoehe = art.zellhoehe();
    // The lines of a text set below each other from lokal, each a cell of its own; a row's cell that
    // takes several lines leaves its end to the row's last cell.
    const auto zeilenweise = [&](const QStringList& zeilen, int lokal, bool absatz) {
        t_DruckArt zeile = art;
        zeile.advance = true;
        zeile.wrap = false;
        // A paragraph's lines may go on to the next page; a cell's lines were kept together before.
        zeile.noPageBreak = !absatz;
        if (absatz)
            zeile.section = rsecUndefined;
        for (const QString& z : zeilen)
            setzeText(z, x, width, lokal, zeile);
        if (art.advance)
            y = lokal;
        else
            zeileUnten = qMax(zeileUnten, lokal);
    };

    if (art.wrap) {
        if (DRUCK_ENDE < y + hoehe && !art.noPageBreak)
            neueSeite(y);
        zeilenweise(brecheText(zeichnen, right - x, art.fontSize, art.fontName, art.fontStyle, sprache), y,
                    true);
        return;
    }

    // A text wider than its cell never runs into its neighbour's: it is set smaller, down to four fifths
    // of its size, standing on the row's line; else on several lines, which stay on one page. The page's
    // header and footer have no room for more lines: there it is cut at that size.
    if (!seitenzahl && right > x &&
        druckTextbreite(zeichnen, art.fontName, art.fontSize, art.fontStyle) > right - x) {
        const bool band = art.section == rsecHeader || art.section == rsecFooter;
        int groesse = einpassGroesse(zeichnen, right - x, art.fontName, art.fontSize, art.fontStyle);
        if (groesse == 0 && band) {
            const t_Feldtext feld =
                wertImFeld(zeichnen, right - x, art.fontName, art.fontSize, art.fontStyle);
            zeichnen = feld.text;
            groesse = feld.fontSize;
        }
        if (groesse > 0) {
            if (DRUCK_ENDE < y + hoehe && !art.noPageBreak)
                neueSeite(y);
            t_DruckArt kleiner = art;
            kleiner.fontSize = groesse;
            kleiner.height = hoehe - (art.fontSize - groesse);
            kleiner.advance = false;
            kleiner.noPageBreak = true;
            int tiefer = y + art.fontSize - groesse;
            setzeText(zeichnen, x, right - x, tiefer, kleiner);
            if (art.advance)
                y += hoehe + DRUCK_ZEILENABSTAND;
            return;
        }
        const QStringList zeilen =
            brecheText(zeichnen, right - x, art.fontSize, art.fontName, art.fontStyle, sprache);
        const int block = int(zeilen.size()) * (hoehe + DRUCK_ZEILENABSTAND) - DRUCK_ZEILENABSTAND;
        if (DRUCK_ENDE < y + block && !art.noPageBreak)
            neueSeite(y);
        zeilenweise(zeilen, y, false);
        return;
    }

    if (DRUCK_ENDE < y + hoehe && !art.noPageBreak)
        neueSeite(y);
    if (oldWsVariant) {
        if (ps) {
            TPrintBox* kasten = ps->AddPrintBox(x, y, right, y + hoehe, art.bgColor, 0);
            kasten->AddPrintText(zeichnen, TRect{}, 0, art.alignment, art.fontSize, art.color, art.fontName,
                                 art.fontStyle, art.bgColor);
        }
    } else if (FXmlReport &&
               !((art.section == rsecHeader || art.section == rsecFooter) && seitenAnzahl > 1)) {
        // Header and footer bands repeat on every page of the report: their texts are written once. The
        // page number stays an expression that the report fills in.
        t_ReportText t;
        t.text = seitenzahl ? QStringLiteral("=PageNumber") : zeichnen;
        t.fontSize = art.fontSize;
        t.x = x;
        t.width = right - x;
        t.y = abschnittY(art.section, y);
        t.fontStyles = art.fontStyle;
        t.wordWrap = false;
        t.section = art.section;
        t.textAlign = art.alignment;
        t.bgColor = art.bgColor;
        t.fontName = art.fontName;
        t.color = art.color;
        FXmlReport->addTextBox(t);
    }
    if (art.advance)
        y += hoehe + DRUCK_ZEILENABSTAND;
}

void TQuiranAusdruckDaten::druckeArialText(const QString& text, int x, int width, int& y, t_DruckArt art) {
    art.fontName = QStringLiteral("Arial");
    art.bgColor = clWhite;
    art.height = art.fontSize;
    druckeText(text, x, width, y, art);
}

void TQuiranAusdruckDaten::druckeRecString(const TRecString& value, int x, int width, int& y,
                                           t_DruckArt art) {
    art.alignment = ausrichtungVon(value.alignment);
    druckeArialText(value.value, x, width, y, art);
}

void TQuiranAusdruckDaten::druckeLinie(QPoint pointA, QPoint pointB, TColor color, int width,
                                       TEnumReportSection section) {
    if (oldWsVariant) {
        if (ps)
            ps->AddPrintLine(pointA, pointB, color, width);
        return;
    }
    if (FXmlReport)
        FXmlReport->addPrintLine(QPoint(pointA.x(), abschnittY(section, pointA.y())),
                                 QPoint(pointB.x(), abschnittY(section, pointB.y())), color, quint16(width),
                                 section);
}

int TQuiranAusdruckDaten::abschnittY(TEnumReportSection section, int y) const {
    switch (section) {
    case rsecHeader:
        return y;
    case rsecFooter:
        return y - DRUCK_ENDE;
    case rsecUndefined:
    case rsecDetail:
        break;
    }
    return y - druckTop;
}

void TQuiranAusdruckDaten::druckeBild(const QImage& bild, int x, int y) {
    if (bild.isNull())
        return;
    if (oldWsVariant) {
        if (ps)
            ps->AddPrintBild(bild, TRect{x, y, x + bild.width(), y + bild.height()});
        return;
    }
    if (FXmlReport)
        FXmlReport->addPictureBox(bild, x, abschnittY(rsecDetail, y), rsecDetail, psScaleProportional);
}

// ---- Page frame -----------------------------------------------------------------------------------

void TQuiranAusdruckDaten::neueSeite(int& y) {
    if (oldWsVariant) {
        if (ps)
            schliesseSeite();
        ps = std::make_shared<TPrintSheet>();
    } else if (seitenAnzahl > 0 && FXmlReport) {
        FXmlReport->addPage();
    }
    zeileUnten = 0;
    druckeKopf(y);
    druckeFuss();
    zeileUnten = 0;
}

void TQuiranAusdruckDaten::schliesseSeite() {
    if (oldWsVariant && ps)
        FSeiten.push_back(ps);
    ps.reset();
}

void TQuiranAusdruckDaten::druckeKopf(int& y) {
    const TRecHeader& h = FXmlData->Content().header;

    // The logo at the right edge, one picture pixel a page unit; a larger picture than the header has
    // room for is scaled down rather than cut off.
    QImage logo = h.logo.isEmpty() ? QImage() : ladeBild(h.logo);
    if (!logo.isNull() && (logo.width() > DRUCK_LOGO_MAX || logo.height() > DRUCK_LOGO_MAX))
        logo = logo.scaled(DRUCK_LOGO_MAX, DRUCK_LOGO_MAX, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!logo.isNull()) {
        const int links = DRUCK_RECHTS - logo.width();
        if (oldWsVariant) {
            if (ps)
                ps->AddPrintBild(
                    logo, TRect{links, DRUCK_KOPF_OBEN, DRUCK_RECHTS, DRUCK_KOPF_OBEN + logo.height()});
        } else if (FXmlReport && seitenAnzahl == 0) {
            FXmlReport->addPictureBox(logo, links, DRUCK_KOPF_OBEN, rsecHeader, psScaleProportional);
        }
    }
    ++seitenAnzahl;

    t_DruckArt kopf;
    kopf.fontSize = DRUCK_TEXTGROESSE;
    kopf.fontStyle = fsBold;
    kopf.section = rsecHeader;
    kopf.noPageBreak = true;
    t_DruckArt weiter = kopf;
    weiter.advance = true;

    t_DruckArt briefkopf = weiter;
    briefkopf.fontStyle = 0;
    y = DRUCK_KOPF_OBEN;
    for (const QString& zeile : h.firmenkopf)
        druckeArialText(zeile, DRUCK_LINKS, 1400, y, briefkopf);

    t_DruckArt version = kopf;
    version.fontSize = 25;
    version.alignment = taRightJustify;
    y = 190;
    druckeArialText(h.versionsnr, 1635, 550, y, version);

    y = 240;
    druckeArialText(h.projekt.translation, 200, 200, y, kopf);
    // A long title is set smaller or cut within its field, so that it never runs into the project number.
    {
        const t_Feldtext titel = kopfwertImFeld(h.projekt.value, PROJEKT_BREITE);
        t_DruckArt art = kopf;
        art.fontSize = titel.fontSize;
        // On the line of its neighbours: a smaller type stands lower in the cell by the difference.
        int titelY = y + DRUCK_TEXTGROESSE - titel.fontSize;
        druckeArialText(titel.text, 405, PROJEKT_BREITE, titelY, art);
    }
    druckeArialText(h.projektnr.translation + QLatin1Char(' ') + h.projektnr.value, 1210, 1000, y, weiter);

    t_DruckArt rechts = kopf;
    rechts.alignment = taRightJustify;
    druckeArialText(h.datum.translation, 200, 200, y, kopf);
    druckeArialText(h.datum.value, 405, 180, y, kopf);
    druckeArialText(h.sachbearbeiter.translation, 590, 300, y, rechts);
    druckeArialText(h.sachbearbeiter.value, 895, 1200, y, weiter);

    const bool mitBemerkung = !optionen.bemerkungen.isEmpty();
    druckeArialText(h.seite.translation, 200, 200, y, kopf);
    druckeArialText(h.seite.value, 405, 180, y, mitBemerkung ? kopf : weiter);
    if (mitBemerkung) {
        druckeArialText(h.bemerkung.translation, 590, 300, y, rechts);
        const QStringList& zeilen = h.bemerkung.list;
        if (zeilen.size() == 1) {
            druckeArialText(zeilen.at(0), 895, 1200, y, kopf);
        } else if (zeilen.size() >= 2) {
            druckeArialText(zeilen.at(0), 895, 1200, y, weiter);
            druckeArialText(zeilen.at(1), 895, 1200, y, kopf);
        }
    }
    y = DRUCK_START;
    druckTop = DRUCK_START;
}

void TQuiranAusdruckDaten::druckeFuss() {
    const TRecFooter& f = FXmlData->Content().footer;
    const int breite = (DRUCK_RECHTS - DRUCK_LINKS - FUSS_SPALTENABSTAND) / 2;
    const auto spalte = [&](const TRecValue& wert, int x) {
        t_DruckArt art;
        art.fontSize = FUSS_GROESSE;
        art.section = rsecFooter;
        art.noPageBreak = true;
        art.fontStyle = wert.italic ? fsItalic : 0;
        art.alignment = ausrichtungVon(wert.alignment);
        int y = FUSS_Y;
        druckeArialText(wert.translation + QLatin1Char(' ') + wert.value, x, breite, y, art);
    };
    spalte(f.mail, DRUCK_LINKS);
    spalte(f.internet, DRUCK_LINKS + breite + FUSS_SPALTENABSTAND);
}

// ---- Article table --------------------------------------------------------------------------------

bool TQuiranAusdruckDaten::artikelAufNeueSeite(int y, int n) {
    const int rest = (DRUCK_ENDE - y) / ARTIKEL_ZEILE;
    if (rest >= 50)
        return false;
    return (n < 4 && n > rest) || rest < 4 || std::abs(n - rest) < 4;
}

std::array<t_Artikelspalte, 6> TQuiranAusdruckDaten::artikelspalten(bool preise) {
    // An amount of seven places with its currency ("1.234.567,00 EUR", sixteen characters) stands whole
    // in a price column, right-aligned, with a gutter to its neighbour; the text column holds the
    // catalogue's short texts of up to 39 characters. Without prices the text takes their place.
    constexpr int PREIS_BREITE = 285;
    constexpr int GESAMT_X = DRUCK_RECHTS - PREIS_BREITE;
    constexpr int PREIS_X = GESAMT_X - 30 - PREIS_BREITE;
    constexpr int TEXT_X = 660;
    const int textBreite = preise ? PREIS_X - 20 - TEXT_X : DRUCK_RECHTS - TEXT_X;
    return {{{DRUCK_LINKS, 125, taLeftJustify},
             {340, 160, taLeftJustify},
             {515, 130, taLeftJustify},
             {TEXT_X, textBreite, taLeftJustify},
             {PREIS_X, PREIS_BREITE, taRightJustify},
             {GESAMT_X, PREIS_BREITE, taRightJustify}}};
}

QStringList TQuiranAusdruckDaten::artikelzeilen(const QStringList& text, int breite, const QLocale& sprache,
                                                TFontStyles stil) {
    return setzeArtikeltext(
        text,
        [breite, stil](const QString& zeile) {
            return druckTextbreite(zeile, QStringLiteral("Courier New"), DRUCK_ARTIKELGROESSE, stil) <=
                   breite;
        },
        sprache);
}

QStringList TQuiranAusdruckDaten::artikelzeilen(const TRecDatanormProduct& produkt, int breite,
                                                const QLocale& sprache, qsizetype& mangelzeilen) {
    // Each line of the mark stands on its own, as the data sheet gives it.
    QStringList zeilen;
    for (const QString& zeile : produkt.mangel)
        zeilen << artikelzeilen(QStringList{zeile}, breite, sprache, fsBold);
    mangelzeilen = zeilen.size();
    return zeilen + artikelzeilen(produkt.text, breite, sprache);
}

int TQuiranAusdruckDaten::artikelgruppeHoehe(const TRecDatanormElement& gruppe, int textbreite,
                                             const QLocale& sprache) {
    const int kopfzeilen = int(brecheText(gruppe.headline, DRUCK_RECHTS - DRUCK_LINKS, ARTIKELGRUPPE_KOPF,
                                          QStringLiteral("Arial"), fsBold, sprache)
                                   .size());
    // Headline, rule and column heads as druckeArtikelliste sets them, then each article's lines.
    int hoehe = kopfzeilen * (ARTIKELGRUPPE_KOPF + DRUCK_ZEILENABSTAND) + 10 + DRUCK_ARTIKELGROESSE +
                DRUCK_ZEILENABSTAND - 5;
    qsizetype mangel = 0;
    for (const TRecDatanormProduct& produkt : gruppe.products)
        hoehe += int(artikelzeilen(produkt, textbreite, sprache, mangel).size()) * DRUCK_ARTIKELGROESSE +
                 ARTIKEL_ZEILE;
    return hoehe;
}

void TQuiranAusdruckDaten::druckeArtikelkoepfe(int& y) {
    const std::array<t_Artikelspalte, 6> spalten = artikelspalten(optionen.preise);
    // Without prices their columns stay out, so that nothing covers the text running below them.
    const std::size_t anzahl = optionen.preise ? spalten.size() : 4;
    for (std::size_t i = 0; i < anzahl; ++i) {
        t_DruckArt kopf;
        kopf.fontSize = DRUCK_ARTIKELGROESSE;
        kopf.fontStyle = fsBold;
        kopf.advance = i == anzahl - 1;
        kopf.alignment = spalten[i].ausrichtung;
        druckeArialText(FXmlData->Content().datanorm.colNames[i], spalten[i].x, spalten[i].breite, y, kopf);
    }
}

int TQuiranAusdruckDaten::artikelSchriftgroesse(const QString& text, int width) {
    const QString schrift = QStringLiteral("Courier New");
    int groesse = DRUCK_ARTIKELGROESSE;
    // Only an amount of seven places and more needs it; a smaller type keeps it whole in its column.
    while (groesse > 1 && druckTextbreite(text, schrift, groesse, 0) > width)
        --groesse;
    return groesse;
}

void TQuiranAusdruckDaten::druckeArtikelzelle(const QString& text, const t_Artikelspalte& spalte, int& y,
                                              bool advance, bool einpassen, bool mangel) {
    if (DRUCK_ENDE < y + DRUCK_ARTIKELGROESSE) {
        neueSeite(y);
        y = DRUCK_START;
        druckeArtikelkoepfe(y);
    }
    t_DruckArt art;
    art.fontSize = einpassen ? artikelSchriftgroesse(text, spalte.breite) : DRUCK_ARTIKELGROESSE;
    art.fontName = QStringLiteral("Courier New");
    art.bgColor = clWhite;
    art.alignment = spalte.ausrichtung;
    if (mangel) {
        art.fontStyle = fsBold;
        art.color = clRed;
    }
    druckeText(text, spalte.x, spalte.breite, y, art);
    if (advance)
        y += DRUCK_ARTIKELGROESSE;
}

void TQuiranAusdruckDaten::druckeArtikelliste(int& y) {
    neueSeite(y);
    FXmlData->openDatanorm();
    const TRecDatanorm& dn = FXmlData->Content().datanorm;
    if (dn.elements.isEmpty())
        return;
    const std::array<t_Artikelspalte, 6> spalten = artikelspalten(optionen.preise);
    // The vessels of the booster's two sides belong to one plant: the second follows the first on its
    // page where it fits whole. Elsewhere a group is a solution or a protection of its own and begins
    // a page.
    const bool gruppenFolgen = gewaehlt == DRUCKERHOEHUNG;
    for (qsizetype g = 0; g < dn.elements.size(); ++g) {
        const TRecDatanormElement& gruppe = dn.elements.at(g);
        if (g > 0) {
            if (gruppenFolgen &&
                y + ARTIKELGRUPPE_ABSTAND + artikelgruppeHoehe(gruppe, spalten[3].breite, sprache) <=
                    DRUCK_ENDE)
                y += ARTIKELGRUPPE_ABSTAND;
            else
                neueSeite(y);
        }
        t_DruckArt kopf;
        kopf.fontSize = ARTIKELGRUPPE_KOPF;
        kopf.fontStyle = fsBold;
        kopf.wrap = true;
        kopf.advance = true;
        druckeArialText(gruppe.headline, DRUCK_LINKS, DRUCK_RECHTS - DRUCK_LINKS, y, kopf);
        druckeLinie(QPoint(DRUCK_LINKS, y), QPoint(DRUCK_RECHTS, y), clBlack, 1, rsecDetail);
        y += 10;
        druckeArtikelkoepfe(y);
        y -= 5;
        for (const TRecDatanormProduct& produkt : gruppe.products) {
            qsizetype mangel = 0;
            const QStringList text = artikelzeilen(produkt, spalten[3].breite, sprache, mangel);
            if (artikelAufNeueSeite(y, int(text.size())))
                y = DRUCK_ENDE;
            // The position of a unit that does not meet its duty is marked as its mark is.
            for (const std::size_t spalte : {0, 1, 2, 4, 5})
                if (spalte < 4 || optionen.preise)
                    druckeArtikelzelle(produkt.head[spalte], spalten[spalte], y, false, spalte >= 4,
                                       mangel > 0 && spalte == 0);
            for (qsizetype i = 0; i < text.size(); ++i)
                druckeArtikelzelle(text.at(i), spalten[3], y, true, false, i < mangel);
            y += ARTIKEL_ZEILE;
        }
    }
    t_DruckArt schluss;
    druckeArialText(dn.last, DRUCK_LINKS, DRUCK_RECHTS - DRUCK_LINKS, y, schluss);
}
