#include "modules/WaermeuebertragerErgebnis.h"

#include "foundation/Codepages.h"
#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

using R = t_WaermeuebertragerResult;

// KJ_JE_STUNDE: W/(m K) into kJ/(m h K), the unit the documents print the conductivity in.
enum class t_Umrechnung { KEINE, KELVIN, M3S, TAUSENDSTEL, TAUSENDFACH, KJ_JE_STUNDE };

double umgerechnet(double x, t_Umrechnung u) {
    switch (u) {
    case t_Umrechnung::KELVIN:
        return x - 273.15;
    case t_Umrechnung::M3S:
        return x * 3600.0;
    case t_Umrechnung::TAUSENDSTEL:
        return x / 1000.0;
    case t_Umrechnung::TAUSENDFACH:
        return x * 1000.0;
    case t_Umrechnung::KJ_JE_STUNDE:
        return x * 3.6;
    case t_Umrechnung::KEINE:
        break;
    }
    return x;
}

struct t_Feld {
    int id;
    QString R::*text = nullptr;
    int R::*ganz = nullptr;
    double R::*zahl = nullptr;
    t_Umrechnung umrechnung = t_Umrechnung::KEINE;
};

t_Feld text(int id, QString R::*f) {
    return {id, f, nullptr, nullptr};
}
t_Feld ganz(int id, int R::*f) {
    return {id, nullptr, f, nullptr};
}
t_Feld zahl(int id, double R::*f, t_Umrechnung u = t_Umrechnung::KEINE) {
    return {id, nullptr, nullptr, f, u};
}

// One side's values: the engine's warm side (members 700 and 2000 on) for the primary side, its cold
// side (the same members 200 above) for the secondary side.
QList<t_Feld> seitenFelder(bool forS3S4) {
    using U = t_Umrechnung;
    const t_WaermeuebertragerResultSeite& s = ergebnisSeite(forS3S4);
    const int v = forS3S4 ? 200 : 0;
    return {ganz(2000 + v, s.PassCount),
            ganz(2001 + v, s.GapCount),
            text(700 + v, s.MediaNameSystem),
            zahl(704 + v, s.MediaConc),
            zahl(708 + v, s.PressureIn, U::TAUSENDSTEL),
            zahl(2004 + v, s.TempIn, U::KELVIN),
            zahl(2005 + v, s.TempOutCalc, U::KELVIN),
            zahl(2003 + v, s.Massflow),
            zahl(2002 + v, s.Volumeflow, U::M3S),
            zahl(2007 + v, s.Pd, U::TAUSENDSTEL),
            zahl(2015 + v, s.HeatcapacityMiddle),
            zahl(2014 + v, s.DensityMiddle),
            zahl(2016 + v, s.HeatconductivityMiddle, U::KJ_JE_STUNDE),
            zahl(2018 + v, s.ViscosityOutlet, U::TAUSENDFACH)};
}

// The fields in the order the ids are asked for.
const QList<t_Feld>& felder() {
    using U = t_Umrechnung;
    static const QList<t_Feld> liste = [] {
        QList<t_Feld> l{
            ganz(1801, &R::FrameParCount), text(1504, &R::PlateCombName),    ganz(1802, &R::FrameSerCount),
            text(1800, &R::PlateAmount),   zahl(1803, &R::HeatTransferArea),
        };
        // Both sides' pass and gap counts first, then each side's fluid.
        const QList<t_Feld> pri = seitenFelder(false), sek = seitenFelder(true);
        l += pri.mid(0, 2) + sek.mid(0, 2) + pri.mid(2) + sek.mid(2);
        l += {
            zahl(1804, &R::HeatDutyReq, U::TAUSENDSTEL),
            zahl(1810, &R::KValueReq),
            zahl(1807, &R::FoulingReal),
            zahl(1805, &R::HeatDutyReal, U::TAUSENDSTEL),
            zahl(1811, &R::KValueClean),
            zahl(1806, &R::SurfaceMarginReal),
            zahl(1808, &R::LmtdReq),
            zahl(1809, &R::LmtdReal),
            text(719, &R::ConnSizeNameInPri),
            text(103, &R::PheStdName),
            text(2800, &R::UnitName),
            ganz(104, &R::PheUnitCount),
            zahl(108, &R::UnitBasePriceTotal),
            zahl(110, &R::UnitSalesPriceTotal),
            text(2900, &R::FrameMatName),
            zahl(116, &R::PheTempMaxCalc),
            zahl(117, &R::PheTempMinCalc),
            zahl(118, &R::PhePressureMaxCalc),
            zahl(119, &R::PhePressureMinCalc),
            zahl(120, &R::PheCheckPressureCalc),
        };
        return l;
    }();
    return liste;
}

const t_Feld* feldZu(int id) {
    const auto it = std::ranges::find(felder(), id, &t_Feld::id);
    return it == felder().end() ? nullptr : &*it;
}

QByteArray ohneEndLeerzeichen(QByteArray text) {
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    return text;
}

} // namespace

QByteArray ergebnisMemberIds() {
    QByteArray ids;
    for (const t_Feld& f : felder())
        ids += QByteArray::number(f.id) + ';';
    return ids;
}

t_WaermeuebertragerResult uebernehmeErgebnisdaten(const QByteArray& ids, const QByteArray& antwort) {
    R r;
    QList<QByteArray> idListe = ids.split(';');
    QList<QByteArray> liste;
    for (qsizetype anfang = 0;;) {
        const qsizetype bei = antwort.indexOf("||", anfang);
        liste.append(antwort.mid(anfang, bei < 0 ? -1 : bei - anfang));
        if (bei < 0)
            break;
        anfang = bei + 2;
    }
    while (liste.size() < idListe.size())
        liste.append(QByteArray());
    while (idListe.size() < liste.size())
        idListe.append(QByteArray());
    for (qsizetype i = 0; i < idListe.size(); ++i) {
        if (idListe.at(i).trimmed().isEmpty())
            continue;
        const t_Feld* f = feldZu(StrToIntTolerant(QString::fromLatin1(idListe.at(i))));
        if (!f)
            continue;
        const QString wert = fromAnsi(liste.at(i));
        // A value the reply does not deliver leaves its field empty: 0 K is no -273.15 °C.
        if (wert.trimmed().isEmpty())
            continue;
        if (f->text)
            r.*(f->text) = wert;
        else if (f->ganz)
            r.*(f->ganz) = StrToIntTolerant(wert);
        else
            r.*(f->zahl) = umgerechnet(StrToFloatTolerant(wert), f->umrechnung);
    }
    r.HeatTransferWholeArea = r.HeatTransferArea;
    r.HeatTransferAreaReq = istGleich(r.KValueClean, 0.0, QUIRAN_EPS)
                                ? 0.0
                                : r.KValueReq / r.KValueClean * r.HeatTransferWholeArea;
    r.HeatTransferAreaSurplus = istGleich(r.HeatTransferAreaReq, 0.0, QUIRAN_EPS)
                                    ? 0.0
                                    : (r.HeatTransferWholeArea / r.HeatTransferAreaReq - 1.0) * 100.0;
    return r;
}

const t_WaermeuebertragerResultSeite& ergebnisSeite(bool forS3S4) {
    static const t_WaermeuebertragerResultSeite seiten[] = {
        {&R::Pri_Passcount, &R::Pri_GapCount, &R::Pri_MediaNameSystem, &R::Pri_MediaConc, &R::Pri_PressureIn,
         &R::Pri_TempIn, &R::Pri_TempOutCalc, &R::Pri_Massflow, &R::Pri_Volumeflow, &R::Pri_Pd,
         &R::Pri_HeatcapacityMiddle, &R::Pri_DensityMiddle, &R::Pri_HeatconductivityMiddle,
         &R::Pri_ViscosityOutlet},
        {&R::Sek_PassCount, &R::Sek_GapCount, &R::Sek_MediaNameSystem, &R::Sek_MediaConc, &R::Sek_PressureIn,
         &R::Sek_TempIn, &R::Sek_TempOutCalc, &R::Sek_Massflow, &R::Sek_Volumeflow, &R::Sek_Pd,
         &R::Sek_HeatcapacityMiddle, &R::Sek_DensityMiddle, &R::Sek_HeatconductivityMiddle,
         &R::Sek_ViscosityOutlet}};
    return seiten[forS3S4 ? 1 : 0];
}

void tauscheSeitenBeiKuehlung(t_WaermeuebertragerResult& r) {
    const QList<t_Feld> pri = seitenFelder(false), sek = seitenFelder(true);
    for (qsizetype i = 0; i < pri.size(); ++i) {
        const t_Feld &p = pri.at(i), &s = sek.at(i);
        if (p.text)
            std::swap(r.*p.text, r.*s.text);
        else if (p.ganz)
            std::swap(r.*p.ganz, r.*s.ganz);
        else
            std::swap(r.*p.zahl, r.*s.zahl);
    }
}

bool ladeErgebnisdaten(TWaermeuebertragerSchnittstelle& schnittstelle, t_WaermeuebertragerResult& result,
                       int unitIndex, bool kuehlung) {
    result = t_WaermeuebertragerResult();
    const QByteArray ids = ergebnisMemberIds();
    const t_HalvixAntwort typen = schnittstelle.getDataTypeInfoPheUnitMemberRef(ids);
    if (typen.erfolg)
        schnittstelle.writelnQuiran(
            QStringLiteral("GetDataTypeInfoPheUnitMemberRef succeeded, Result: \r\n") +
            fromAnsi(ohneEndLeerzeichen(typen.text)));
    else
        schnittstelle.writelnQuiran(QStringLiteral("GetDataTypeInfoPheUnitMemberRef failed!"));
    const t_HalvixAntwort antwort = unitIndex == -1
                                        ? schnittstelle.getValuesPheUnitMemberRef(ids)
                                        : schnittstelle.getResultUnitDataMemberRef(unitIndex, ids);
    const QByteArray werte = ohneEndLeerzeichen(antwort.text);
    if (antwort.erfolg) {
        schnittstelle.writelnQuiran(QStringLiteral("GetResultUnitDataMemberRef succeeeded. Input:\r\n") +
                                    QString::fromLatin1(ids));
        schnittstelle.writelnQuiran(QStringLiteral("GetResultUnitDataMemberRef succeeeded. Result:\r\n") +
                                    fromAnsi(werte));
        result = uebernehmeErgebnisdaten(ids, werte);
    } else {
        schnittstelle.writelnQuiran(QStringLiteral("GetResultUnitDataMemberRef failed!"));
    }
    if (kuehlung)
        tauscheSeitenBeiKuehlung(result);
    return antwort.erfolg;
}
