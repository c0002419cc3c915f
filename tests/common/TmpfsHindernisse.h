#pragma once

// A full and a read-only small tmpfs: the two ways it refuses writes, each with the cause the program's
// messages name.

#include "common/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

// Fills the tmpfs with the file "fueller" until no block fits any more.
inline void fuelle(const TKleinesTmpfs& tmpfs) {
    QFile fueller(tmpfs.pfad() + QStringLiteral("fueller"));
    ASSERT_TRUE(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (fueller.write(block) > 0) {
    }
}

// The cause a write names where the user may not write or the disk is read-only.
inline QString keinSchreibrecht() {
    return QStringLiteral("Es fehlen die Rechte zum Schreiben, oder der Datenträger ist schreibgeschützt.");
}

struct TTmpfsHindernis {
    const char* fall;
    std::function<void()> setzen;
    std::function<void()> aufheben;
    QString ursache;
};

inline QList<TTmpfsHindernis> tmpfsHindernisse(TKleinesTmpfs& tmpfs) {
    return {
        {"a full disk", [&tmpfs] { fuelle(tmpfs); },
         [&tmpfs] { QFile::remove(tmpfs.pfad() + QStringLiteral("fueller")); },
         QStringLiteral("Der Datenträger ist voll.")},
        {"a read-only disk", [&tmpfs] { ASSERT_TRUE(tmpfs.nurLesen(true)); },
         [&tmpfs] { ASSERT_TRUE(tmpfs.nurLesen(false)); }, keinSchreibrecht()},
    };
}
