/*
 * Times the heat-exchanger engine through the program's binding, from setting the input to reading
 * a result back. The input is one text of "number;value" pairs, built anew for each pass with a
 * slightly different duty. The engine is loaded once, timed apart, and unloaded after the last
 * pass; the first five passes only warm it up. A pass without a result ends the loop early, and
 * the remaining times are sorted for the median and minimum.
 */
#include "BenchWaermeuebertrager.h"

#include "database/bench/BenchUmgebung.h"
#include "foundation/QuiranBLL.h"
#include "foundation/QuiranTools.h"
#include "modules/WaermeuebertragerErgebnis.h"
#include "modules/WaermeuebertragerSchnittstelle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double ZIEL_MS = 1.0;

// Fixed notation with nine decimals and a point whatever the locale: 353.15 becomes
// "353.150000000".
QByteArray zahl(double x) {
    return QByteArray::number(x, 'f', 9);
}

// Water 80 -> 60 °C heating water 50 -> 70 °C; the duty changes a little with every run.
QByteArray eingabe(double leistungKw) {
    // The duty is passed in watts: 500 kW becomes "1500;500000.000000000".
    QByteArray t = "1500;" + zahl(leistungKw * 1000.0) + "||1502;0||1501;" + zahl(0) + "||1503;" + zahl(0);
    // Builds the pairs of one side. Some numbers are offsets from m, so 701 also fills 702 and 704
    // to 708; the others are passed in because they follow no common offset. Temperatures go in as
    // kelvin, 80 °C as 353.15. The leading "||" lets the block be appended directly to what stands
    // before it.
    const auto seite = [&](int m, int ein, int aus, int dp, int par, int reihe, double tEin, double tAus) {
        const QByteArray b = QByteArray::number(m);
        return "||" + b + ";101||" + QByteArray::number(m + 1) + ";||" + QByteArray::number(m + 3) + ";" +
               zahl(1.0) + "||" + QByteArray::number(m + 7) + ";" + zahl(0) + "||" + QByteArray::number(ein) +
               ";" + zahl(tEin + 273.15) + "||" + QByteArray::number(aus) + ";" + zahl(tAus + 273.15) + "||" +
               QByteArray::number(m + 4) + ";1||" + QByteArray::number(m + 6) + ";" + zahl(0) + "||" +
               QByteArray::number(m + 5) + ";" + zahl(0) + "||" + QByteArray::number(dp) + ";" + zahl(50000) +
               "||" + QByteArray::number(par) + ";" + zahl(1) + "||" + QByteArray::number(reihe) + ";" +
               zahl(1);
    };
    t += seite(701, 709, 1100, 1600, 1732, 1731, 80, 60);
    t += seite(901, 909, 1300, 1700, 1736, 1735, 50, 70);
    return t;
}

} // namespace

int benchWaermeuebertrager(int argc, char** argv) {
    QTemporaryDir heim;
    // Set before the application and the tools exist, so that whatever looks up these folders
    // later finds the temporary one.
    qputenv("HOME", heim.path().toUtf8());
    qputenv("XDG_DATA_HOME", (heim.path() + QLatin1String("/share")).toUtf8());
    QCoreApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to one run, as are negative numbers; 200
    // applies only when the argument is absent.
    const int laeufe = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 200;
    const QString programm =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUIRAN_PROGRAMMORDNER "/");
    int rc = 0;
    {
        // Declared before s, which works on its tools, and so destroyed after it.
        TQuiranLauf lauf;
        TQuiranTools* tools = lauf.tools();
        tools->appPath = programm.endsWith(u'/') ? programm : programm + u'/';
        TWaermeuebertragerSchnittstelle s(tools);
        QElapsedTimer laden;
        laden.start();
        if (!s.loadHalvixLibrary()) {
            std::fprintf(stderr, "quiran-bench: the engine cannot be loaded from %s\n",
                         qPrintable(tools->appPath));
            return 1;
        }
        std::printf("engine loaded and connected in %.2f ms\n", laden.nsecsElapsed() / 1e6);
        QList<double> ms;
        QString einheit;
        int einheiten = 0;
        // Five passes more than asked for, as the warm-up.
        for (int i = 0; i < laeufe + 5; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            // The duty steps from 500.0 to 500.6 kW and starts again, so no pass repeats the input
            // of the one before; pass 8 has 500.1 kW.
            s.setValuesToPheUnitMemberRef(eingabe(500.0 + (i % 7) * 0.1));
            einheiten = s.calculatePheUnit();
            s.getMessageList();
            const t_HalvixAntwort liste = s.getResultUnitListMemberRef();
            t_WaermeuebertragerResult r;
            ladeErgebnisdaten(s, r, -1, false);
            // Read before the bookkeeping below, which therefore does not count.
            const double dauer = uhr.nsecsElapsed() / 1e6;
            if (i >= 5)
                ms << dauer;
            einheit = r.PheStdName;
            if (einheiten <= 0 || !liste.erfolg)
                break;
        }
        s.unloadHalvixLibrary();
        // ms is also empty when the list of units failed during the warm-up, so that ends with 1
        // too.
        if (einheiten <= 0 || ms.isEmpty()) {
            std::fprintf(stderr, "quiran-bench: the engine found no unit for 500 kW\n");
            rc = 1;
        } else {
            // The median and ms.first() as the minimum both rely on this order.
            std::sort(ms.begin(), ms.end());
            // An even count takes the mean of the two middle values: for 200 runs those at 99 and
            // 100, for 5 runs the one at 2.
            const double median =
                ms.size() % 2 ? ms.at(ms.size() / 2) : (ms.at(ms.size() / 2 - 1) + ms.at(ms.size() / 2)) / 2;
            std::printf("heat exchanger water/water 500 kW: %d result units, first %s\n", einheiten,
                        qPrintable(einheit));
            std::printf("  %.3f ms per calculation (median of %lld, minimum %.3f; target under %.0f ms)\n",
                        median, static_cast<long long>(ms.size()), ms.first(), ZIEL_MS);
        }
    }
    return rc;
}
