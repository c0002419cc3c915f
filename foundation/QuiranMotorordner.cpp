/*
 * Joins the engine's paths as text without touching the disk; an empty program folder means the
 * working folder.
 */
#include "foundation/QuiranMotorordner.h"

#include <QDir>

t_MotorPfade motorPfade(const QString& programmOrdner) {
    // "/opt/q/" becomes "/opt/q", avoiding doubled slashes.
    const QString basis = QDir::cleanPath(programmOrdner.isEmpty() ? QStringLiteral(".") : programmOrdner);
    t_MotorPfade m;
    m.wurzel = basis + QLatin1String("/interfaces/halvix");
    m.ordner = m.wurzel + QLatin1String("/halvixServer/bin/");
    m.stillgelegt = basis + QLatin1String("/interfaces/_halvix");
    return m;
}
