#include "modules/WaermeuebertragerErgebnis.h"

#include "foundation/QuiranXmlKonstanten.h"
#include "foundation/whandle.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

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

// The fields in the order the ids are asked for.
const QList<t_Feld>& felder() {
    using U = t_Umrechnung;
    static const QList<t_Feld> liste{
        ganz(1801, &R::FrameParCount),
        text(1504, &R::PlateCombName),
        ganz(1802, &R::FrameSerCount),
        text(1800, &R::PlateAmount),
        zahl(1803, &R::HeatTransferArea),
        ganz(2000, &R::Pri_Passcount),
        ganz(2001, &R::Pri_GapCount),
        ganz(2200, &R::Sek_PassCount),
        ganz(2201, &R::Sek_GapCount),
        text(700, &R::Pri_MediaNameSystem),
        zahl(704, &R::Pri_MediaConc),
        zahl(708, &R::Pri_PressureIn, U::TAUSENDSTEL),
        zahl(2004, &R::Pri_TempIn, U::KELVIN),
        zahl(2005, &R::Pri_TempOutCalc, U::KELVIN),
        zahl(2003, &R::Pri_Massflow),
        zahl(2002, &R::Pri_Volumeflow, U::M3S),
        zahl(2007, &R::Pri_Pd, U::TAUSENDSTEL),
        zahl(2015, &R::Pri_HeatcapacityMiddle),
        zahl(2014, &R::Pri_DensityMiddle),
        zahl(2016, &R::Pri_HeatconductivityMiddle, U::KJ_JE_STUNDE),
        zahl(2018, &R::Pri_ViscosityOutlet, U::TAUSENDFACH),
        text(900, &R::Sek_MediaNameSystem),
        zahl(904, &R::Sek_MediaConc),
        zahl(908, &R::Sek_PressureIn, U::TAUSENDSTEL),
        zahl(2204, &R::Sek_TempIn, U::KELVIN),
        zahl(2205, &R::Sek_TempOutCalc, U::KELVIN),
        zahl(2203, &R::Sek_Massflow),
        zahl(2202, &R::Sek_Volumeflow, U::M3S),
        zahl(2207, &R::Sek_Pd, U::TAUSENDSTEL),
        zahl(2215, &R::Sek_HeatcapacityMiddle),
        zahl(2214, &R::Sek_DensityMiddle),
        zahl(2216, &R::Sek_HeatconductivityMiddle, U::KJ_JE_STUNDE),
        zahl(2218, &R::Sek_ViscosityOutlet, U::TAUSENDFACH),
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
    return liste;
}

const t_Feld* feldZu(int id) {
    for (const t_Feld& f : felder())
        if (f.id == id)
            return &f;
    return nullptr;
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

void tauscheSeitenBeiKuehlung(t_WaermeuebertragerResult& r) {
    std::swap(r.Pri_Passcount, r.Sek_PassCount);
    std::swap(r.Pri_GapCount, r.Sek_GapCount);
    std::swap(r.Pri_MediaNameSystem, r.Sek_MediaNameSystem);
    std::swap(r.Pri_MediaConc, r.Sek_MediaConc);
    std::swap(r.Pri_PressureIn, r.Sek_PressureIn);
    std::swap(r.Pri_TempIn, r.Sek_TempIn);
    std::swap(r.Pri_TempOutCalc, r.Sek_TempOutCalc);
    std::swap(r.Pri_Massflow, r.Sek_Massflow);
    std::swap(r.Pri_Volumeflow, r.Sek_Volumeflow);
    std::swap(r.Pri_Pd, r.Sek_Pd);
    std::swap(r.Pri_HeatcapacityMiddle, r.Sek_HeatcapacityMiddle);
    std::swap(r.Pri_DensityMiddle, r.Sek_DensityMiddle);
    std::swap(r.Pri_HeatconductivityMiddle, r.Sek_HeatconductivityMiddle);
    std::swap(r.Pri_ViscosityOutlet, r.Sek_ViscosityOutlet);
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
