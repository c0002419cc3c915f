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
    TPelmSpaltenliste& b(const QString& name, bool wert) {
        s.append({name, QVariant(wert ? 1 : 0)});
        return *this;
    }
    t_PelmSpalten s;
};
