#include "drawing/QuiranDXF.h"

#include "foundation/QuiranDialogService.h"
#include "foundation/Vizuruz_Converter.h"
#include "foundation/whandle.h"

#include <QStringList>

namespace {

// A DXF file is a list of groups, each a code line (right-aligned in three characters) and a value line.
class TDXFGruppen {
public:
    void gruppe(int code, const QString& wert) { zeilen << QStringLiteral("%1").arg(code, 3) << wert; }
    void gruppe(int code, int wert) { gruppe(code, QString::number(wert)); }
    QByteArray datei() const { return toAnsi(zeilen.join(QLatin1String("\r\n")) + QLatin1String("\r\n")); }

private:
    QStringList zeilen;
};

void layer(TDXFGruppen& g, const QString& name) {
    g.gruppe(0, QStringLiteral("LAYER"));
    g.gruppe(2, name);
    g.gruppe(70, 64);
    g.gruppe(62, name == QLatin1String("0") ? 255 : 7);
    g.gruppe(6, QStringLiteral("CONTINUOUS"));
}

} // namespace

TQuiranDXF::TQuiranDXF(TQuiranTools* toolsObject) {
    addObj(toolsObject);
}

TQuiranDXF::~TQuiranDXF() = default;

QByteArray TQuiranDXF::dxfInhalt() const {
    TDXFGruppen g;
    g.gruppe(0, QStringLiteral("SECTION"));
    g.gruppe(2, QStringLiteral("HEADER"));
    g.gruppe(9, QStringLiteral("$ACADVER"));
    g.gruppe(1, QStringLiteral("AC1009"));
    g.gruppe(9, QStringLiteral("$DWGCODEPAGE"));
    g.gruppe(3, QStringLiteral("iso8859-1"));
    g.gruppe(9, QStringLiteral("$HANDLING"));
    g.gruppe(70, 0);
    g.gruppe(0, QStringLiteral("ENDSEC"));

    g.gruppe(0, QStringLiteral("SECTION"));
    g.gruppe(2, QStringLiteral("TABLES"));
    g.gruppe(0, QStringLiteral("TABLE"));
    g.gruppe(2, QStringLiteral("LTYPE"));
    g.gruppe(70, 1);
    g.gruppe(0, QStringLiteral("LTYPE"));
    g.gruppe(2, QStringLiteral("CONTINUOUS"));
    g.gruppe(70, 64);
    g.gruppe(3, QStringLiteral("durchgezogene_Linie"));
    g.gruppe(72, 65);
    g.gruppe(73, 0);
    g.gruppe(40, QStringLiteral("0"));
    g.gruppe(0, QStringLiteral("ENDTAB"));
    // The drawing's lines and its texts each have a layer of their own.
    g.gruppe(0, QStringLiteral("TABLE"));
    g.gruppe(2, QStringLiteral("LAYER"));
    g.gruppe(70, 3);
    for (const char* name : {"0", "ZEICHNUNG", "TEXTE"})
        layer(g, QString::fromLatin1(name));
    g.gruppe(0, QStringLiteral("ENDTAB"));
    g.gruppe(0, QStringLiteral("ENDSEC"));

    g.gruppe(0, QStringLiteral("SECTION"));
    g.gruppe(2, QStringLiteral("ENTITIES"));
    g.gruppe(0, QStringLiteral("ENDSEC"));
    g.gruppe(0, QStringLiteral("EOF"));
    return g.datei();
}

void TQuiranDXF::DrawToDXF(const QString& FileName) {
    if (!schreibeAtomar(FileName, dxfInhalt()).ok())
        zeigeFehler(QStringLiteral("DXF-Datei konnte nicht gespeichert werden. Bitte prüfen Sie, ob die "
                                   "Datei noch von einem anderen Programm verwendet wird."));
}
