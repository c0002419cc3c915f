#include "shell/QuiranMonitor.h"

namespace {

QRect zentriert(const QRect& monitor, QSize groesse) {
    return QRect(QPoint(monitor.left() + (monitor.width() - groesse.width()) / 2,
                        monitor.top() + (monitor.height() - groesse.height()) / 2),
                 groesse);
}

} // namespace

std::optional<QRect> monitorPlatzierung(const QList<QRect>& monitore, QPoint maus, const QRect& fenster,
                                        bool volleBreite, QString* konsole) {
    auto log = [konsole](const QString& s) {
        if (konsole)
            *konsole = s;
    };
    if (monitore.isEmpty()) {
        log(QStringLiteral("Kein Monitor vorhanden."));
        return std::nullopt;
    }
    if (monitore.size() == 1) {
        log(QStringLiteral("Nur ein Monitor."));
        if (volleBreite)
            return monitore.first();
        return zentriert(monitore.first(), fenster.size());
    }
    for (qsizetype i = monitore.size() - 1; i >= 0; --i) {
        const QRect& m = monitore.at(i);
        if (!m.contains(maus))
            continue;
        log(QStringLiteral("Monitor %1").arg(i + 1));
        const QSize groesse = volleBreite ? m.size() : fenster.size();
        QRect r = zentriert(m, groesse);
        if (r.left() < m.left())
            r.moveLeft(m.left());
        if (r.top() < m.top())
            r.moveTop(m.top());
        return r;
    }
    return std::nullopt;
}

int minLeftMonitor(const QList<QRect>& monitore) {
    int best = -1;
    for (int i = 0; i < monitore.size(); ++i) {
        const QRect& m = monitore.at(i);
        if (best < 0 || m.left() < monitore.at(best).left() ||
            (m.left() == monitore.at(best).left() && m.top() < monitore.at(best).top()))
            best = i;
    }
    return best;
}

QPoint rahmenZiehen(QPoint rahmenPos, QPoint merkMaus, QPoint maus, const QRect& minLeft) {
    const QPoint versatz = maus - merkMaus;
    if (rahmenPos.x() < minLeft.left() + 20 && rahmenPos.y() < minLeft.top() + 20 &&
        (versatz.x() <= 0 || versatz.y() <= 0))
        return minLeft.topLeft();
    return rahmenPos + versatz;
}

QPoint zentriereAufRahmen(const QRect& rahmen, QSize form) {
    return QPoint(rahmen.left() + (rahmen.width() - form.width()) / 2,
                  rahmen.top() + (rahmen.height() - form.height()) / 2);
}

Qt::Edges rahmenKante(const QRect& navigation, QSize client, QPoint p) {
    const int L = navigation.left(), T = navigation.top(), W = navigation.width(), H = navigation.height();
    const int CW = client.width(), CH = client.height();
    // Right and bottom edges of each rectangle are outside it.
    auto in = [p](int l, int t, int r, int b) { return p.x() >= l && p.x() < r && p.y() >= t && p.y() < b; };
    if (in(0, T + H, L, CH))
        return Qt::BottomEdge | Qt::LeftEdge;
    if (in(L + W, T + H, CW, CH))
        return Qt::BottomEdge | Qt::RightEdge;
    if (in(0, 0, L, CH - H - T))
        return Qt::TopEdge | Qt::LeftEdge;
    if (in(L + W, 0, CW, CH - H - T))
        return Qt::TopEdge | Qt::RightEdge;
    if (in(0, 0, CW, CH - T - H))
        return Qt::TopEdge;
    if (in(0, T, L, T + H))
        return Qt::LeftEdge;
    if (in(L, T + H, L + W, CH))
        return Qt::BottomEdge;
    if (in(L + W, T, CW, T + H))
        return Qt::RightEdge;
    return {};
}
