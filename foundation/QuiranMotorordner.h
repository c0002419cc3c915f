#pragma once

// Where the heat-exchanger engine lies: below the program folder, the same for the program, which loads
// the engine from there, and for the uninstall helper, which disables it by renaming its root.

#include <QString>

struct t_MotorPfade {
    QString ordner;      // the folder of the engine's library, with a trailing "/"
    QString wurzel;      // the engine's root, which holds that folder; no trailing "/"
    QString stillgelegt; // the root's name once the uninstall helper has disabled the engine
};

// The engine's folders below programmOrdner (with or without a trailing "/"): "interfaces/halvix/
// halvixServer/bin/", its root "interfaces/halvix" and the disabled root "interfaces/_halvix".
t_MotorPfade motorPfade(const QString& programmOrdner);
