#pragma once

// Builds the columns of a part record of the offer database, in insert order with the values as stored.

#include "database/quiranPelm.h"

class TPelmSpaltenliste {
public:
    TPelmSpaltenliste& i(const QString& name, int wert) {
        s.append({name, QVariant(wert)});
        return *this;
    }
    TPelmSpaltenliste& n(const QString& name, double wert, int stellen = 2) {
        s.append({name, floatToSql(stellen, wert)});
        return *this;
    }
    TPelmSpaltenliste& t(const QString& name, QString wert, int laenge, bool keepEmpty = false) {
        textToSql(wert, keepEmpty, laenge);
        s.append({name, QVariant(wert.isNull() ? QLatin1String("") : wert)});
        return *this;
    }
    // Written as the manager passes it.
    TPelmSpaltenliste& roh(const QString& name, const QString& wert) {
        s.append({name, QVariant(wert.isNull() ? QLatin1String("") : wert)});
        return *this;
    }
    // The pressures of the filling-pressure table, named by their temperature in tens.
    template <std::size_t N> TPelmSpaltenliste& messpunkte(const std::array<double, N>& werte) {
        for (std::size_t k = 0; k < N; ++k)
            n(QStringLiteral("Messpunkt%1").arg((k + 1) * 10), werte[k]);
        return *this;
    }
    // A generator's or the total's expansion pipe: its size up to 10 m and up to 30 m.
    TPelmSpaltenliste& adl(const QString& nach, const QString& klein, const QString& gross) {
        return t(QLatin1String("ADLklein") + nach, klein, 6).t(QStringLiteral("ADLgroß") + nach, gross, 6);
    }
    TPelmSpaltenliste& b(const QString& name, bool wert) {
        s.append({name, QVariant(wert ? 1 : 0)});
        return *this;
    }
    t_PelmSpalten s;
};
