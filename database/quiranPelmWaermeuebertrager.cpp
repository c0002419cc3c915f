// The offer database's record of the heat exchanger.

#include "database/quiranPelmSpalten.h"

t_PelmSpalten TQuiranPelm::spalten(const t_PelmWaermeuebertrager& w) {
    TPelmSpaltenliste s;
    s.t(QStringLiteral("Typ"), w.Typ, 20)
        .t(QStringLiteral("ArtikelNr"), w.ArtikelNr, 7)
        .n(QStringLiteral("Leistung"), w.Leistung, 1)
        .t(QStringLiteral("MediumP"), w.MediumP, 20)
        .i(QStringLiteral("KonzP"), w.KonzP)
        .t(QStringLiteral("ZustandP"), w.ZustandP, 10)
        .n(QStringLiteral("FlowP"), w.FlowP, 1)
        .n(QStringLiteral("TeP"), w.TeP, 1)
        .n(QStringLiteral("TaSP"), w.TaSP, 1)
        .n(QStringLiteral("TaIP"), w.TaIP, 1)
        .n(QStringLiteral("DepSP"), w.DepSP, 1)
        .n(QStringLiteral("DepIP"), w.DepIP, 1)
        .n(QStringLiteral("CpP"), w.CpP, 1)
        .n(QStringLiteral("RhoP"), w.RhoP, 1)
        .n(QStringLiteral("LamP"), w.LamP, 4)
        .n(QStringLiteral("EtaP"), w.EtaP, 4)
        .t(QStringLiteral("MediumS"), w.MediumS, 20)
        .i(QStringLiteral("KonzS"), w.KonzS)
        .t(QStringLiteral("ZustandS"), w.ZustandS, 10)
        .n(QStringLiteral("FlowS"), w.FlowS, 1)
        .n(QStringLiteral("TeS"), w.TeS, 1)
        .n(QStringLiteral("TaSs"), w.TaSs, 1)
        .n(QStringLiteral("TaIS"), w.TaIS, 1)
        .n(QStringLiteral("DepSS"), w.DepSS, 1)
        .n(QStringLiteral("DepIS"), w.DepIS, 1)
        .n(QStringLiteral("CpS"), w.CpS, 1)
        .n(QStringLiteral("RhoS"), w.RhoS, 1)
        .n(QStringLiteral("LamS"), w.LamS, 4)
        .n(QStringLiteral("EtaS"), w.EtaS, 4)
        .n(QStringLiteral("Delta_tm"), w.Delta_tm, 1)
        .n(QStringLiteral("Fist"), w.Fist)
        .n(QStringLiteral("Fsoll"), w.Fsoll)
        .n(QStringLiteral("LeistungI"), w.LeistungI, 1)
        .n(QStringLiteral("LeistungS"), w.LeistungS, 1)
        .n(QStringLiteral("kWert"), w.kWert)
        .n(QStringLiteral("VFaktor"), w.VFaktor)
        .n(QStringLiteral("Flächenüberschuß"), w.Flaechenueberschuss, 1)
        .t(QStringLiteral("SchaltungP"), w.SchaltungP, 10)
        .t(QStringLiteral("SchaltungS"), w.SchaltungS, 10)
        .i(QStringLiteral("Platten"), w.Platten)
        .n(QStringLiteral("Betriebsdruck"), w.Betriebsdruck, 1)
        .n(QStringLiteral("Prüfdruck"), w.Pruefdruck, 1)
        .n(QStringLiteral("Betriebstemperatur"), w.Betriebstemperatur, 1)
        .n(QStringLiteral("Länge"), w.Laenge)
        .n(QStringLiteral("Breite"), w.Breite)
        .n(QStringLiteral("Abstand_b"), w.Abstand_b)
        .n(QStringLiteral("Höhe"), w.Hoehe)
        .n(QStringLiteral("Abstand_h"), w.Abstand_h)
        .n(QStringLiteral("Gewicht"), w.Gewicht)
        .t(QStringLiteral("Anschlüsse"), w.Anschluesse, 50)
        .n(QStringLiteral("InhaltS3S4"), w.InhaltS3S4)
        .n(QStringLiteral("InhaltS1S2"), w.InhaltS1S2)
        .n(QStringLiteral("vAnschlP"), w.vAnschlP)
        .n(QStringLiteral("vAnschlS"), w.vAnschlS)
        .n(QStringLiteral("vPlatteP"), w.vPlatteP)
        .n(QStringLiteral("vPlatteS"), w.vPlatteS)
        .n(QStringLiteral("ReyP"), w.ReyP)
        .n(QStringLiteral("ReyS"), w.ReyS)
        .t(QStringLiteral("Zeichnung"), w.Zeichnung, 50);
    return s.s;
}

bool TQuiranPelm::pelmWaermeuebertrager(int angebotID, int positionsID, const t_PelmWaermeuebertrager& w,
                                        bool ueberschreiben) {
    return pelmTeilsatz(WAERMEUEBERTRAGER, angebotID, positionsID, spalten(w), ueberschreiben);
}
