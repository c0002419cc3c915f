// The offer database's record of the geothermal source.

#include "database/quiranPelmSpalten.h"

// Flattens a geothermal source, whose generators and collector systems come as lists, into one
// table row of fixed width. Both lists are spread over nine numbered column groups, with the
// plant's single values between and after them. pelmTeilsatz then writes the row. Because an empty
// record lays out the table, the number of columns must not follow the length of the lists.
t_PelmSpalten TQuiranPelm::spalten(const TRecAusgabeErdwaermequelle& w) {
    TPelmSpaltenliste s;
    for (int k = 0; k < 9; ++k) {
        // Missing entries are filled with default records. With three generators, k = 0 to 2 take
        // real data and k = 3 to 8 the defaults; a tenth would be left out. An update thus also
        // replaces the values of generators that are no longer there.
        const TRecAusgabeWaermepumpen e =
            k < w.erzeugerDaten.size() ? w.erzeugerDaten.at(k) : TRecAusgabeWaermepumpen{};
        const QString n = QString::number(k + 1);
        s.t(QLatin1String("TypWE") + n, e.typ, 40)
            .n(QLatin1String("LeistungWE") + n, e.leistung)
            .n(QLatin1String("VLeistungWE") + n, e.verdampferleistung)
            .n(QLatin1String("InhaltWE") + n, e.inhalt)
            .t(QLatin1String("ADLklein") + n, e.adlKlein, 6)
            .t(QLatin1String("ADLgross") + n, e.adlGross, 6);
    }
    s.t(QStringLiteral("ADLkleinGesamt"), w.erzeugerGesamt.adlKlein, 6)
        .t(QStringLiteral("ADLgrossGesamt"), w.erzeugerGesamt.adlGross, 6)
        .n(QStringLiteral("Vorlauftemperatur"), w.vorlauftemperatur)
        .n(QStringLiteral("Ruecklauftemperatur"), w.ruecklauftemperatur)
        .n(QStringLiteral("MinSystemperatur"), w.minTemp)
        .n(QStringLiteral("MaxSystemperatur"), w.maxTemp)
        .n(QStringLiteral("Ausdehnungsfaktor"), w.ausdehnungskoeffizient)
        .n(QStringLiteral("Frostschutz"), w.frostschutz)
        .n(QStringLiteral("StatischerDruck"), w.statischerDruck)
        .n(QStringLiteral("MinZulaufdruck"), w.zulaufdruck)
        .n(QStringLiteral("Mindestbetriebsdruck"), w.mindestbetriebsdruck)
        .n(QStringLiteral("AnsprechdruckSv"), w.ansprechdruckSV)
        .n(QStringLiteral("Anlagenenddruck"), w.anlagenenddruck)
        .t(QStringLiteral("Anforderungen"), w.anforderungenStr, 255)
        .n(QStringLiteral("DurchmesserMax"), w.durchmesserMax)
        .n(QStringLiteral("AufstellhoeheMax"), w.aufstellhoeheMax);
    for (int k = 0; k < 9; ++k) {
        // The same padding as for the generators: without it an empty record would give no VB
        // columns and the table would be created without them.
        const TRecAusgabeGewinnsystem v =
            k < w.verbraucherDaten.size() ? w.verbraucherDaten.at(k) : TRecAusgabeGewinnsystem{};
        const QString n = QString::number(k + 1);
        s.t(QLatin1String("TypVB") + n, v.typ, 40)
            .n(QLatin1String("LaengeVB") + n, v.rohrlaenge)
            .n(QLatin1String("InhaltVB") + n, v.inhalt);
    }
    // Column and field names part here: wasservorlageEff goes to WasservorlageEffP and
    // wasservorlageInh to WasservorlageEffL.
    s.n(QStringLiteral("SonstigerInhalt"), w.sonstiges)
        .n(QStringLiteral("WasservorlageGewP"), w.wasservorlageGewP)
        .n(QStringLiteral("WasservorlageGewL"), w.wasservorlageGewL)
        .n(QStringLiteral("WasservorlageEffP"), w.wasservorlageEff)
        .n(QStringLiteral("WasservorlageEffL"), w.wasservorlageInh);
    return s.s;
}

bool TQuiranPelm::pelmErdwaermequelle(int angebotID, int positionsID, const TRecAusgabeErdwaermequelle& AData,
                                      bool ueberschreiben) {
    return pelmTeilsatz(ERDWAERMEQUELLE, angebotID, positionsID, spalten(AData), ueberschreiben);
}
