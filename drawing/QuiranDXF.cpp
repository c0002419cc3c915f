#include "drawing/QuiranDXF.h"

#include "drawing/u_multicanvas.h"
#include "foundation/QuiranDialogService.h"
#include "foundation/QuiranSpracheinstellungen.h"
#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QLineF>
#include <QRectF>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The legend of the instrument letters; its lines are aligned in columns.
QString legendeVorgabe() {
    const char* const zeilen[] = {
        "Kennbuchstaben der EMSR-Technik",
        "Gemäß DIN 19227 Teil 1",
        "",
        "T= Temperatur                I= Anzeige     C= selbsttätige Regelung            += oberer Wert  "
        "Time= Zeitüberwachung",
        "P= Druck                     A= Störmeldung S= schalten                         -= unterer Wert",
        "L= Level (Flüssigkeitsstand)                Z= Zwangseingriff, Notstellfunktion",
        "F= Durchfluss",
        "",
        "Beispiele",
        "",
        "TI= Thermometer",
        "PI= Manometer",
        "TAZ+= Sicherheitstemperaturbegrenzer",
        "PAZ- = Minimaldruckbegrenzer",
        "PIS= elektr. Druckanzeige mit Schaltfunktion",
    };
    QString text;
    for (const char* z : zeilen)
        text += QString::fromUtf8(z) + QLatin1String("\r\n");
    return text;
}

// The lines of a text: split at every line break (the text table keeps plain line feeds); an empty
// line becomes one blank, so that it still takes its place.
QStringList textZeilen(const QString& text) {
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    QStringList zeilen = text.split(umbruch);
    for (QString& z : zeilen)
        if (z.isEmpty())
            z = QStringLiteral(" ");
    return zeilen;
}

// The kinds of generator of the schematic.
enum class TErzeugerArt { Waermetauscher, Stahlkessel, Festbrennstoff };

// The width of a character of the file's texts as a CAD program's standard font draws it, in text
// heights, with some room to spare.
constexpr double ZEICHENBREITE = 0.75;

// The box a block of text lines takes in the file, from below the descenders of the last line to above
// the first line's ascenders, with a little room all round.
QRectF textBox(const TVec3& anker, const QStringList& zeilen) {
    const double h = TDXFCanvas::TextHoehe(zeilen);
    qsizetype laengste = 0;
    for (const QString& z : zeilen)
        laengste = std::max(laengste, z.size());
    const double oben = anker.y - (h + 0.01) + h + 0.03;
    const double unten = anker.y - (h + 0.01) * double(zeilen.size()) - 0.3 * h - 0.02;
    return QRectF(QPointF(anker.x - 0.02, unten),
                  QPointF(anker.x + ZEICHENBREITE * h * double(laengste) + 0.02, oben));
}

bool schneidet(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF seiten[] = {{r.topLeft(), r.topRight()},
                             {r.topRight(), r.bottomRight()},
                             {r.bottomRight(), r.bottomLeft()},
                             {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& s : seiten)
        if (l.intersects(s, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// A label is written in words; instrument letters stand inside their circles and keep their place.
bool istBeschriftung(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

} // namespace

// ---- TDXFElement and TDXFList ------------------------------------------------------------------

TDXFElement::TDXFElement(TQuiranTools* toolsObject, const QString& filename, const TVec3& vector)
    : Filename(filename), Vector(vector) {
    addObj(toolsObject);
}

TDXFElement::TDXFElement(TQuiranTools* toolsObject, const QString& text, t_textAlign textAlign, int height)
    : Text(text), TextAlign(textAlign), TextHeight(height) {
    addObj(toolsObject);
}

void TDXFElement::addTextToElement(const QString& text, double height, double vX, double vY,
                                   TTextHAlign HAlign) {
    t_TextElement t;
    t.Text = text;
    t.HAlign = HAlign;
    t.TextHeight = height;
    t.vecX = vX;
    t.vecY = vY;
    ElementTexts << t;
}

TDXFElement* TDXFList::AddElement(const QString& filename, double vx, double vy) {
    elemente.push_back(std::make_unique<TDXFElement>(tools, filename, MakeVec3(vx, vy, 0)));
    return elemente.back().get();
}

void TDXFList::AddTextElement(const QString& text, t_textAlign position, int height) {
    elemente.push_back(std::make_unique<TDXFElement>(tools, text, position, height));
}

// ---- TQuiranDXF --------------------------------------------------------------------------------

TQuiranDXF::TQuiranDXF(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TQuiranDXF::~TQuiranDXF() = default;

QString TQuiranDXF::getDxfPath() const {
    return (tools ? tools->getPathToImageFolder() : QString()) + QStringLiteral("DXFDATA/");
}

std::unique_ptr<TDXFList> TQuiranDXF::erstelleDxfListe() const {
    auto liste = std::make_unique<TDXFList>(tools);
    const t_QuiranDXFInformation& info = dxfInfo;
    const auto T = [this](int id, const char* vorgabe) {
        return getLocalizedString(id, QString::fromUtf8(vorgabe));
    };
    // Every text of the schematic is written the same height; it acts on a screen canvas only.
    constexpr double H = 1.0;

    // 1. The plant's desludging tank, or the plain connection of the consumers.
    if (info.AnlagenAbschlammbehaelter)
        liste->AddElement(QStringLiteral("Verbras"), 0.3395743, -0.41517540371)
            ->addTextToElement(T(3282, "EB"), H, 3.49, 0.39);
    else
        liste->AddElement(QStringLiteral("Verbr"), 0, 0);

    // 2. The generators side by side to the left of the origin.
    double p = 0.0;
    const qsizetype anzahl = info.Waermeerzeuger.size();
    for (qsizetype i = 0; i < anzahl; ++i) {
        const t_QuiranDXFErzeuger& g = info.Waermeerzeuger[i];
        const double u = -3.0 * double(i + 1);
        const TErzeugerArt art = g.Indirekt      ? TErzeugerArt::Waermetauscher
                                 : g.Stahlkessel ? TErzeugerArt::Stahlkessel
                                                 : TErzeugerArt::Festbrennstoff;
        const bool tank = g.WEAbschlammbehaelter;
        // One generator and its number, whatever its kind: "Heat generator 2".
        const QString label = QStringLiteral("%1 %2").arg(T(1475, "Wärmeerzeuger")).arg(i + 1);
        TDXFElement* e = nullptr;
        switch (art) {
        case TErzeugerArt::Waermetauscher:
            e = liste->AddElement(tank ? QStringLiteral("WTAS") : QStringLiteral("WT"), u + 0.042845880961766,
                                  -0.0217973985021678);
            e->addTextToElement(T(3284, "TI"), H, 2.085, tank ? 0.75 : 0.64);
            e->addTextToElement(label, H, 1.02, 3.91);
            e->addTextToElement(T(3285, "regeln"), H, 0.55, 3.25);
            e->addTextToElement(T(3286, "M"), H, 0.28, 1.155);
            e->addTextToElement(T(3287, "PI"), H, 1.442, 2.86);
            e->addTextToElement(T(3288, "P"), H, 1.6, 2.76);
            e->addTextToElement(T(3289, "TIC"), H, 2.125, 1.905);
            e->addTextToElement(T(3284, "TI"), H, 2.125, 2.65);
            e->addTextToElement(T(3290, "T"), H, 2.126, 2.845);
            break;
        case TErzeugerArt::Stahlkessel:
            e = liste->AddElement(tank ? QStringLiteral("KesselAS") : QStringLiteral("Kessel"), u, 0);
            e->addTextToElement(T(3291, "begrenzen"), H, 0.7, 3.1);
            e->addTextToElement(T(3285, "regeln"), H, 0.6, 2.4);
            e->addTextToElement(T(3289, "TIC"), H, 0.77, 2.24);
            e->addTextToElement(T(3292, "TAZ+\r\n1"), H, 1.05, 2.25);
            e->addTextToElement(T(3284, "TI"), H, 1.808, 0.628);
            e->addTextToElement(T(3284, "TI"), H, 1.83, 2.185);
            e->addTextToElement(T(3290, "T"), H, 1.84, 2.39);
            e->addTextToElement(T(3294, "LAZ-"), H, 1.84, 2.84);
            e->addTextToElement(T(3287, "PI"), H, 2.15, 2.83);
            e->addTextToElement(T(3288, "P"), H, 2.31, 2.73);
            if (tank)
                e->addTextToElement(T(3283, "EB"), H, 2.03, 0.23);
            e->addTextToElement(label, H, 0.92, 3.89);
            break;
        case TErzeugerArt::Festbrennstoff:
            e = liste->AddElement(tank ? QStringLiteral("festk_AS") : QStringLiteral("festkess"),
                                  u + 0.33551438707, -0.02238864801);
            e->addTextToElement(T(3291, "begrenzen"), H, 0.3, 3.1);
            e->addTextToElement(T(3285, "regeln"), H, 0.25, 2.4);
            e->addTextToElement(T(3289, "TIC"), H, 0.43, 2.26);
            e->addTextToElement(T(3296, "TAZ+"), H, 0.73, 2.25);
            e->addTextToElement(T(3284, "TI"), H, 1.47, tank ? 0.75 : 0.645);
            e->addTextToElement(T(3284, "TI"), H, 1.49, 2.2);
            e->addTextToElement(T(3290, "T"), H, 1.5, 2.41);
            e->addTextToElement(T(3294, "LAZ-"), H, 1.5, 2.86);
            e->addTextToElement(T(3287, "PI"), H, 1.81, 2.85);
            e->addTextToElement(T(3288, "P"), H, 1.965, 2.75);
            if (tank)
                e->addTextToElement(T(3283, "EB"), H, 1.7, 0.25);
            e->addTextToElement(label, H, 0.58, 3.91);
            break;
        }
        // The expansion side of a single boiler lines up with the boiler's return.
        if (i == 0 && !g.Indirekt && !info.Einzelabsicherung)
            p = -0.31864407;

        const bool tauscher = art == TErzeugerArt::Waermetauscher;
        const double eaX = tauscher ? 0.9421363 : 0.6234923;
        const double tsX = tauscher ? 1.25589225379 : p + 1.2560504;
        const double adlX = tauscher ? 1.6357902 : 1.3171462;
        const double adlBase = tauscher ? 0.0 : p;
        const double etX = tauscher ? 0.0 : -0.31864407;

        if (tauscher && g.WTTaz) {
            e = liste->AddElement(QStringLiteral("WT_TAZ"), u + 0.394442254631455, 1.1058730784391);
            e->addTextToElement(T(3291, "begrenzen"), H, 0.235, 1.935);
            e->addTextToElement(T(3292, "TAZ+\r\n1"), H, 1.79, 1.05);
        }
        if (tauscher && g.WEMaxDruckbegrenzer)
            liste->AddElement(QStringLiteral("DBGWT"), u + 0.90823808, 2.5292865)
                ->addTextToElement(T(3293, "PAZ+\r\n1"), H, 0.13, 0.34);
        if (art == TErzeugerArt::Festbrennstoff) {
            if (g.WEGross)
                liste->AddElement(QStringLiteral("fK_g100"), u + 1.24521087899, 0.80855340954);
            else
                liste->AddElement(QStringLiteral("fK_k100"), u + 0.04915254237, 1.59199842333);
        }
        if (!tauscher && g.WEMaxDruckbegrenzer)
            liste->AddElement(QStringLiteral("DBGK"), u + 1.83441072, 2.5305478)
                ->addTextToElement(T(3293, "PAZ+\r\n1"), H, 0.72, 0.32);

        // The protection line.
        const double tiefeLeitung = -0.8612929;
        if (info.Einzelabsicherung) {
            if (g.TSB)
                liste->AddElement(QStringLiteral("EATS"), u + eaX, 0.06665382128)
                    ->addTextToElement(T(3297, "V"), H, 0.5, 0.5);
            else
                liste->AddElement(QStringLiteral("EA"), u + eaX, 0.13125737029);
            if (i == 0 && !info.DorviJurn) {
                if (g.AbsicherungLeitung)
                    liste->AddElement(QStringLiteral("ts"), tsX, tiefeLeitung)
                        ->addTextToElement(T(3297, "V"), H, 0.26, 0.32);
                else
                    liste->AddElement(QStringLiteral("ADL"), 1.30201011998, tiefeLeitung);
            }
        } else if (i > 0) {
            liste->AddElement(i == anzahl - 1 ? QStringLiteral("ADLL") : QStringLiteral("ADLN"), u + adlX,
                              -0.2538826);
        } else if (anzahl > 1) {
            liste->AddElement(g.AbsicherungLeitung ? QStringLiteral("ADL1ts") : QStringLiteral("ADL1"),
                              u + adlX, tiefeLeitung);
        } else if (!info.DorviJurn) {
            if (g.AbsicherungLeitung)
                liste->AddElement(QStringLiteral("ts"), tsX, tiefeLeitung)
                    ->addTextToElement(T(3297, "V"), H, 0.26, 0.32);
            else
                liste->AddElement(QStringLiteral("ADL"), adlBase + 1.30204953662, tiefeLeitung);
        }

        // The relief tank.
        if (g.Entspannungstopf) {
            liste->AddElement(QStringLiteral("ET"), u + 2.23564 + etX, 3.0762);
        } else {
            if (g.EntspannungstopfERSK) {
                e = liste->AddElement(QStringLiteral("ETERSK"), u + 1.228981, 1.9665401);
                e->addTextToElement(T(3298, "TAZ+\r\n2"), H, 0.14, 0.3);
                e->addTextToElement(T(3299, "PAZ+\r\n2"), H, 1.63, 0.91);
            }
            if (g.ZweitesTaz) {
                liste->AddElement(QStringLiteral("WT_TAZ2"), u + 1.99274733937722, 2.17378793851005)
                    ->addTextToElement(T(3298, "TAZ+\r\n2"), H, 0.195, 0.2);
                liste->AddElement(QStringLiteral("WT_PAZ"), u + 1.99274733937722, 2.38005518328735)
                    ->addTextToElement(T(3300, "PAZ+"), H, 0.19, 0.12);
            }
        }
    }

    // 3. to 6. The station with its accessories, or the vessel with its accessories.
    double cx = 0.0;
    double cy = 0.0;
    const int jorvAsen = std::min(info.JorvAsen, 2);
    const auto enthaertung = [&](double dx, double dy) {
        if (jorvAsen == 1) {
            liste->AddElement(QStringLiteral("Jorvasen"), cx + dx, cy + dy);
            cx += 0.37122585731;
        } else if (jorvAsen == 2) {
            liste->AddElement(QStringLiteral("Jorvasen2"), cx + dx, cy + dy);
            cx += 0.55995270004;
        }
    };
    // The meter's symbol is named by the product, never by a translated text.
    const auto zaehler = [&](double dx, double dy) {
        if (!info.Wendokari)
            return;
        TDXFElement* e = liste->AddElement(QStringLiteral("Wendokari"), cx + dx, cy + dy);
        e->addTextToElement(QStringLiteral("000"), H, 0.19, 0.25);
        e->addTextToElement(T(3307, "m³"), H, 0.21, 0.13);
        cx += 0.43941663382;
    };
    // The last five accessories of a station without its own connection and of a vessel.
    const auto restlichesZubehoer = [&] {
        enthaertung(0.0, 0.0186834844304303);
        zaehler(0.00480882932597612, 0.285691761923532);
        if (info.NauvRel) {
            liste->AddElement(QStringLiteral("Nauvrel"), cx, cy)
                ->addTextToElement(T(3308, "Nauvrel"), H, 0.32, 0.3);
            cx += 0.6997635002;
        }
        if (info.ZubehoerVorhanden)
            liste->AddElement(QStringLiteral("Wasser"), cx, cy + 0.31426882144)
                ->addTextToElement(T(3309, "Nachspeise-\r\nwasser"), H, 0.24, 0.06);
    };

    if (info.DS) {
        const int dorviken = std::min(info.DSDorvikenTyp, 3);
        const int morvenkast = std::min(info.DSMorvenkastTyp, 2);
        const bool folge = info.DSMenge > 1;
        TDXFElement* e = nullptr;
        if (info.DSJurneskTyp >= 1) {
            if (info.DSMenge < 2) {
                e = liste->AddElement(QStringLiteral("jurn"), -1.33973156949, -2.57047697623);
                e->addTextToElement(T(3310, "'Dorviken Jurn GF'"), H, 0.4, 0.15);
                e->addTextToElement(T(3312, "'Dorviken Jurn GH'"), H, 1.7, 0.15);
                e->addTextToElement(T(3313, "'Dorviken Jurn GS'"), H, 2.78, 0.15);
                e->addTextToElement(T(9700, "LIZ"), H, 0.036, 0.607);
                e->addTextToElement(T(3287, "PI"), H, 1.275, 1.035);
                e->addTextToElement(T(3286, "M"), H, 1.728, 1.71);
                e->addTextToElement(T(3286, "M"), H, 1.728, 2.0);
                e->addTextToElement(T(3303, "PIS"), H, 2.793, 1.99);
                e->addTextToElement(T(3315, "PAZ-"), H, 2.653, 1.61);
            } else {
                e = liste->AddElement(QStringLiteral("jurn_f"), -1.99436302397, -2.57047697623);
                e->addTextToElement(T(3310, "'Dorviken Jurn GF'"), H, 0.2, 0.15);
                e->addTextToElement(T(3311, "'Dorviken Jurn GG'"), H, 1.1, 0.15);
                e->addTextToElement(T(3312, "'Dorviken Jurn GH'"), H, 2.4, 0.15);
                e->addTextToElement(T(3313, "'Dorviken Jurn GS'"), H, 3.48, 0.15);
                e->addTextToElement(T(9700, "LIZ"), H, 0.693, 0.607);
                e->addTextToElement(T(3287, "PI"), H, 1.932, 1.035);
                e->addTextToElement(T(3286, "M"), H, 2.385, 1.71);
                e->addTextToElement(T(3286, "M"), H, 2.385, 2.0);
                e->addTextToElement(T(3303, "PIS"), H, 3.45, 1.99);
                e->addTextToElement(T(3315, "PAZ-"), H, 3.31, 1.61);
            }
            liste->AddElement(info.Undrolis ? QStringLiteral("jurn_anschl_g70")
                                            : QStringLiteral("jurn_anschl"),
                              1.04860070949941, -2.03646038628301);
        } else if (dorviken == 1) {
            e = liste->AddElement(QStringLiteral("D1"), 0, -1.8973591);
            e->addTextToElement(T(3316, "DG-\r\nGrundgefäß"), H, 0.3, 1.21);
            e->addTextToElement(T(3317, "Dorviken VS 1"), H, 1.3, 0.1);
            if (folge)
                liste->AddElement(QStringLiteral("BSV"), -0.7124163, -1.5150178)
                    ->addTextToElement(T(3318, "DF-\r\nFolgegefäß"), H, 0.305, 0.84);
        } else if (dorviken == 2) {
            if (info.DSMenge < 2) {
                e = liste->AddElement(QStringLiteral("d21"), -0.10137958218, -1.89692551703);
                e->addTextToElement(T(3320, "DG-\r\nGrundgefäß"), H, 0.29, 1.2);
                e->addTextToElement(T(3314, "LIS"), H, 0.04, 0.47);
                e->addTextToElement(T(3303, "PIS"), H, 1.0, 0.96);
                e->addTextToElement(T(3286, "M"), H, 1.485, 0.62);
                e->addTextToElement(T(3322, "'Dorviken VS 1' / 2/1"), H, 1.11, 0.15);
            } else {
                e = liste->AddElement(QStringLiteral("D21F"), -0.93649980291, -1.8942057693);
                e->addTextToElement(T(3319, "DF Folge-\r\ngefäß"), H, 0.3, 1.2);
                e->addTextToElement(T(3320, "DG-\r\nGrundgefäß"), H, 1.12, 1.2);
                e->addTextToElement(T(3314, "LIS"), H, 0.87, 0.47);
                e->addTextToElement(T(3303, "PIS"), H, 1.83, 0.96);
                e->addTextToElement(T(3286, "M"), H, 2.315, 0.62);
                e->addTextToElement(T(3322, "'Dorviken VS 1' / 2/1"), H, 1.94, 0.15);
            }
        } else if (dorviken == 3) {
            if (info.DSMenge < 2) {
                e = liste->AddElement(QStringLiteral("D22"), -0.27930626724, -1.75356721983);
                e->addTextToElement(T(3320, "DG-\r\nGrundgefäß"), H, 0.26, 1.08);
                e->addTextToElement(T(3314, "LIS"), H, 0.475, 0.475);
                e->addTextToElement(T(3303, "PIS"), H, 0.693, 1.555);
                e->addTextToElement(T(3286, "M"), H, 1.01, 0.76);
                e->addTextToElement(T(3286, "M"), H, 1.863, 0.76);
                e->addTextToElement(T(3323, "'Dorviken VS 1' / 2/2"), H, 1.11, 0.15);
            } else {
                e = liste->AddElement(QStringLiteral("D22F"), -0.99231375641, -1.75356721983);
                e->addTextToElement(T(3319, "DF Folge-\r\ngefäß"), H, 0.27, 1.08);
                e->addTextToElement(T(3320, "DG-\r\nGrundgefäß"), H, 0.971, 1.08);
                e->addTextToElement(T(3314, "LIS"), H, 1.186, 0.475);
                e->addTextToElement(T(3303, "PIS"), H, 1.404, 1.555);
                e->addTextToElement(T(3286, "M"), H, 1.721, 0.76);
                e->addTextToElement(T(3286, "M"), H, 2.574, 0.76);
                e->addTextToElement(T(3323, "'Dorviken VS 1' / 2/2"), H, 1.821, 0.15);
            }
            cx = 0.0957037;
            cy = 0.0121009;
        } else if (morvenkast >= 1) {
            e = liste->AddElement(morvenkast == 1 ? QStringLiteral("morv1") : QStringLiteral("morv2"),
                                  p + 1.33200630666, -2.59258967284);
            e->addTextToElement(morvenkast == 1 ? T(3324, "MG Grund-\r\ngefäß")
                                                : T(3327, "MG Grund-\r\ngefäß"),
                                H, 0.41, 1.12);
            e->addTextToElement(T(3314, "LIS"), H, 0.59, 0.505);
            e->addTextToElement(T(3303, "PIS"), H, 0.915, 1.26);
            e->addTextToElement(T(3325, "Morvenkast"), H, 1.1, 0.2);
            if (folge)
                liste->AddElement(QStringLiteral("morvFolgegefaess"), p + 0.6730784391, -2.59258967284)
                    ->addTextToElement(T(3326, "MF Folge-\r\ngefäß"), H, 0.28, 1.12);
        } else if (info.DSLobrintTyp > 0) {
            e = liste->AddElement(QStringLiteral("Morvenkast Compact"), p + 1.33200630666, -2.59258967284);
            e->addTextToElement(T(3327, "MG Grund-\r\ngefäß"), H, 0.4, 1.15);
            e->addTextToElement(T(3314, "LIS"), H, 0.59, 0.51);
            e->addTextToElement(T(3303, "PIS"), H, 0.92, 1.26);
            e->addTextToElement(T(3325, "Morvenkast"), H, 1.1, 0.2);
        }

        if (info.DorviJurn) {
            if (info.Undrolis) {
                liste->AddElement(QStringLiteral("UTAMBR"), 3.22053615089, -2.43713046441)
                    ->addTextToElement(T(3328, "undrolis tambrosinket"), H, 0.65, 0.1);
                cx = 2.7175798186801;
                cy = -0.387426093811687;
            }
            enthaertung(1.89779262554, -0.96223892877);
            zaehler(1.90264091447, -0.69586125345);
            if (info.NauvRel) {
                e = liste->AddElement(QStringLiteral("DFUELLS"), cx + 1.848443, cy - 0.79747739941);
                e->addTextToElement(T(3308, "Nauvrel"), H, 0.36, 0.13);
                e->addTextToElement(T(3329, "Trinkwasser"), H, 1.08, 0.17);
            }
        } else {
            if (info.Undrolis) {
                liste->AddElement(QStringLiteral("UTAMBR"), 3.22053615089, -2.43713046441)
                    ->addTextToElement(T(3328, "undrolis tambrosinket"), H, 0.65, 0.1);
                liste->AddElement(QStringLiteral("verb_r_s"), 2.40193141506, -1.47122585731);
                cx += 4.6222309814708;
                cy -= 1.3700433582973;
            } else if (info.ZubehoerVorhanden) {
                liste->AddElement(QStringLiteral("AnbinZubDS"), 2.2252660622783, -0.4184469846262);
                cx += 2.3189594008672;
                cy -= 0.822506897911;
            }
            if (info.MorvenkastNachspeiseventil) {
                liste->AddElement(QStringLiteral("MV"), cx - 0.1314938904218, cy - 0.6636578636184)
                    ->addTextToElement(T(3330, "MV mit\r\nKugelhahn"), H, 0.07, 1.0, tha_left);
                cx += 0.2773354355538;
                cy -= 0.0035869136776;
            }
            if (info.SorvintK) {
                e = liste->AddElement(QStringLiteral("Sorv_ds"), cx - 0.1478517934568, cy - 0.6687177769018);
                e->addTextToElement(T(3305, "Tuspelandor Auto"), H, 0.928, 0.5);
                e->addTextToElement(T(3303, "PIS"), H, 0.58, 1.14);
                cx += 1.5785179345684;
                cy += 0.1881355932203;
            }
            restlichesZubehoer();
        }
    } else {
        TDXFElement* mag = liste->AddElement(QStringLiteral("MAG"), p + 1.13318883682, -1.5155696);
        // The vessel's name stands at the left of its body, half way up.
        if (!info.MAGBezeichnung.isEmpty())
            mag->addTextToElement(info.MAGBezeichnung, H,
                                  -0.2 - ZEICHENBREITE * 0.08 * double(info.MAGBezeichnung.size()), 0.1);
        if (info.Undrolis) {
            liste->AddElement(QStringLiteral("UPir"), 2, -2.74099329452)
                ->addTextToElement(T(3301, "undrolis pirlandexo"), H, 0.56, 0.2);
            cx += 3.34162396531;
            cy -= 1.63188805676;
        } else if (info.ZubehoerVorhanden) {
            liste->AddElement(QStringLiteral("AnbinZub"), 2, -1.2703192747326);
            cx += 2.0981474182105;
            cy -= 1.6705557745369;
        }
        TDXFElement* e = nullptr;
        if (info.PirLandexo) {
            e = liste->AddElement(QStringLiteral("PL"), cx, cy - 0.0414662987781);
            e->addTextToElement(T(3302, "Tuspelandor Plus"), H, 0.18, 0.15);
            e->addTextToElement(T(3303, "PIS"), H, 0.19, 0.64);
            cx += 0.4541190382341;
            cy += 0.004808829326;
        }
        if (info.TuspElandor) {
            e = liste->AddElement(QStringLiteral("Tuspelandor Plus Compact"), cx, cy - 0.0877414268821);
            e->addTextToElement(T(3304, "Tuspelandor Plus Compact"), H, 0.45, 0.23);
            e->addTextToElement(T(3303, "PIS"), H, 0.175, 0.69);
            e->addTextToElement(T(3286, "M"), H, 0.365, 0.67);
            cx += 1.0898305084775;
            cy += 0.0116673236106;
        }
        if (info.SorvintK) {
            e = liste->AddElement(QStringLiteral("sorvintk"), cx - 0.0011036657469, cy + 0.4058730784391);
            e->addTextToElement(T(3305, "Tuspelandor Auto"), H, 1.15, -0.1);
            e->addTextToElement(T(3306, "Abwasser\r\nbauseits"), H, 1.22, 0.36, tha_left);
            cx += 2.0135987386678;
            cy += 0.708947575877;
        }
        restlichesZubehoer();
    }

    // 7. The legend of the instrument letters.
    if (info.Legende)
        liste->AddTextElement(getLocalizedString(3331, legendeVorgabe()), textBottomLeft, 100);
    return liste;
}

void TQuiranDXF::ladeDxfElemente(TDXFList& liste) {
    Vmin = Vmax = TVec3{};
    const QString ordner = getDxfPath();
    bool ersterMitText = true;
    const auto textObjekt = [](const TVec3& anker, double hoehe, TTextHAlign ausrichtung,
                               const QString& text) {
        TText t(anker, hoehe);
        t.FontName = QStringLiteral("Courier New");
        t.Rot = 0;
        t.HAlign = ausrichtung;
        t.Lines = textZeilen(text);
        return t;
    };
    for (int i = 0; i < liste.Count(); ++i) {
        TDXFElement* e = liste.GetElement(i);
        if (e->Filename.isEmpty())
            continue;
        const QString dateiname = e->Filename + QStringLiteral(".EMS");
        const QString pfad = findeSymbolDatei(ordner, dateiname);
        e->Element = TElement::CreateFromEMS(pfad.isEmpty() ? ordner + dateiname : pfad);
        e->Element.Translate(e->Vector);
        e->Element.ProcessExt();
        if (!e->Element.FFiguren.isEmpty()) {
            Vec3CheckExt(e->Element.FMin, Vmin, Vmax);
            Vec3CheckExt(e->Element.FMax, Vmin, Vmax);
        }
        if (ersterMitText && !e->ElementTexts.isEmpty()) {
            ersterMitText = false;
            t_TextElement leer;
            leer.Text = QString();
            leer.TextHeight = 1;
            e->ElementTexts.prepend(leer);
        }
        for (t_TextElement& t : e->ElementTexts)
            t.TextElement = textObjekt(MakeVec3(e->Vector.x + t.vecX, e->Vector.y + t.vecY, 0), t.TextHeight,
                                       t.HAlign, t.Text);
    }
    legeBeschriftungenFrei(liste);
    for (int i = 0; i < liste.Count(); ++i) {
        TDXFElement* e = liste.GetElement(i);
        if (!e->Filename.isEmpty() || e->Text.isEmpty() || e->TextAlign != textBottomLeft)
            continue;
        e->Vector = MakeVec3(Vmin.x, Vmin.y, 0);
        e->TextElement = textObjekt(e->Vector, e->TextHeight, tha_left, e->Text);
    }
}

void TQuiranDXF::legeBeschriftungenFrei(TDXFList& liste) {
    // The symbols' lines as the file writes them.
    QList<QLineF> linien;
    for (int i = 0; i < liste.Count(); ++i)
        for (const TFigur& f : std::as_const(liste.GetElement(i)->Element.FFiguren)) {
            if (!f.visible || f.p.size() < 2)
                continue;
            for (qsizetype k = 1; k < f.p.size(); ++k)
                linien << QLineF(f.p[k - 1].x, f.p[k - 1].y, f.p[k].x, f.p[k].y);
            if (f.figurtyp == ft_polygon)
                linien << QLineF(f.p.last().x, f.p.last().y, f.p.first().x, f.p.first().y);
        }
    struct Platz {
        t_TextElement* text;
        QRectF box;
    };
    QList<Platz> texte;
    for (int i = 0; i < liste.Count(); ++i)
        for (t_TextElement& t : liste.GetElement(i)->ElementTexts)
            if (!t.Text.trimmed().isEmpty())
                texte.append({&t, textBox(t.TextElement.Anchor, t.TextElement.Lines)});
    const auto frei = [&](const QRectF& box, qsizetype selbst) {
        for (const QLineF& l : std::as_const(linien))
            if (schneidet(l, box))
                return false;
        for (qsizetype k = 0; k < texte.size(); ++k)
            if (k != selbst && texte[k].box.intersects(box))
                return false;
        return true;
    };
    // A label on a line or on another text moves to the nearest free place, in steps of 0.02 units:
    // up or down first, then to the sides.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        Platz& p = texte[i];
        if (!istBeschriftung(p.text->Text) || frei(p.box, i))
            continue;
        bool gefunden = false;
        for (int r = 1; r <= 40 && !gefunden; ++r) {
            const double d = 0.02 * r;
            const QPointF schritte[] = {{0, -d}, {0, d}, {-d, 0}, {d, 0}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
            for (const QPointF& s : schritte) {
                const QRectF box = p.box.translated(s);
                if (!frei(box, i))
                    continue;
                p.box = box;
                p.text->vecX += s.x();
                p.text->vecY += s.y();
                p.text->TextElement.Anchor.x += s.x();
                p.text->TextElement.Anchor.y += s.y();
                gefunden = true;
                break;
            }
        }
    }
}

std::unique_ptr<TDXFList> TQuiranDXF::elementListe() {
    std::unique_ptr<TDXFList> liste = erstelleDxfListe();
    ladeDxfElemente(*liste);
    return liste;
}

QByteArray TQuiranDXF::dxfInhalt() {
    TMultiCanvas mc(nullptr, QRect());
    // A drawing in Czech needs the Central European code page for its letters.
    auto canvas = std::make_unique<TDXFCanvas>(
        mc.projektion(), dokumentCodepage(tools ? tools->getSpracheinstellungen() : nullptr));
    canvas->Force2D = false;
    canvas->EnableText = true;
    TDXFCanvas* dxf = canvas.get();
    mc.setCanvas(std::move(canvas));

    const std::unique_ptr<TDXFList> liste = elementListe();
    for (int i = 0; i < liste->Count(); ++i) {
        TDXFElement* e = liste->GetElement(i);
        if (!e->Element.FFiguren.isEmpty())
            e->Element.Draw(mc);
        for (t_TextElement& t : e->ElementTexts)
            t.TextElement.Draw(mc, 0, false);
        if (!e->TextElement.Lines.isEmpty())
            e->TextElement.Draw(mc, 0, false);
    }
    return dxf->Writer().Inhalt();
}

bool TQuiranDXF::DrawToDXF(const QString& FileName) {
    t_Schreibergebnis ergebnis{t_Schreibfehler::ANDERER, QString()};
    try {
        const QByteArray inhalt = dxfInhalt();
        if (!FileName.isEmpty())
            ergebnis = schreibeAtomar(FileName, inhalt);
    } catch (const EZeichnungFehler& f) {
        writelnQuiran(f.text(), false);
    }
    if (!ergebnis.ok())
        zeigeFehler(schreibfehlerMeldung(
            getLocalizedString(9346, QStringLiteral("DXF-Datei konnte nicht gespeichert werden.")), FileName,
            ergebnis));
    return ergebnis.ok();
}
