#pragma once

// A record checker of GAEB DA 1990 files, with the rules an outside reader applies.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// What a record checker sees in a GAEB file.
struct t_GaebPruefung {
    QString fehler;
    QStringList satzarten;
    // The totals of record 22 of the positions that count, and of the alternative ones.
    qint64 summePositionen = 0;
    qint64 summeAlternativen = 0;
    QString summe;
    int positionen = 0;
    // The ordinal numbers of the alternative positions.
    QStringList alternativen;
};

// Every line 80 characters before CR LF, line numbers from 000001 without gap, known record types, a
// known position kind in column 12 of record 21 ("N" normal, "A" alternative), and the total and the
// number of positions of record 99 equal to those of the positions. A reader takes an alternative
// position's prices but leaves its total out of the file's total.
inline t_GaebPruefung pruefeGaeb(const QByteArray& datei) {
    static const QSet<QString> satzarten{"00", "01", "02", "08", "11", "12",
                                         "21", "22", "25", "26", "31", "99"};
    t_GaebPruefung p;
    if (!datei.endsWith("\r\n")) {
        p.fehler = QStringLiteral("no CR LF at the end");
        return p;
    }
    const QList<QByteArray> zeilen = datei.left(datei.size() - 1).split('\n');
    bool alternative = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QByteArray& z = zeilen.at(i);
        const QString wo = QStringLiteral("line %1: ").arg(i + 1);
        if (z.size() != 81 || z.indexOf('\r') != 80) {
            p.fehler = wo + QStringLiteral("not 80 characters before CR LF");
            return p;
        }
        const QString art = QString::fromLatin1(z.left(2));
        if (!satzarten.contains(art)) {
            p.fehler = wo + QStringLiteral("record type ") + art;
            return p;
        }
        if (z.mid(74, 6) != QByteArray::number(i + 1).rightJustified(6, '0')) {
            p.fehler = wo + QStringLiteral("line number ") + QString::fromLatin1(z.mid(74, 6));
            return p;
        }
        p.satzarten << art;
        if (art == QLatin1String("21")) {
            ++p.positionen;
            const char positionsart = z.at(2 + 9);
            if (positionsart != 'N' && positionsart != 'A') {
                p.fehler = wo + QStringLiteral("position kind ") + QLatin1Char(positionsart);
                return p;
            }
            alternative = positionsart == 'A';
            if (alternative)
                p.alternativen << QString::fromLatin1(z.mid(2, 9)).trimmed();
        }
        if (art == QLatin1String("22")) {
            const qint64 gesamt = z.mid(2 + 9 + 1 + 11 + 1, 12).toLongLong();
            (alternative ? p.summeAlternativen : p.summePositionen) +=
                z.at(2 + 9 + 1 + 11) == '-' ? -gesamt : gesamt;
        }
        if (art == QLatin1String("99")) {
            p.summe = QString::fromLatin1(z.mid(2, 12));
            if (z.mid(2 + 67, 5).toInt() != p.positionen)
                p.fehler = wo + QStringLiteral("positions ") + QString::fromLatin1(z.mid(2 + 67, 5));
        }
    }
    return p;
}
