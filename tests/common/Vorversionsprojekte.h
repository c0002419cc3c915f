#pragma once

// Projects as the previous release saved them, one of every part, each calculated (the solar plant also
// with an evaporation temperature the user typed), kept readable in the folder ordner as
// <number>.adg.xml and <number>.proj.xml.

#include "foundation/QuiranTools.h"
#include "foundation/Vizuruz_Converter.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The numbers of the saved projects, each with the part it holds.
struct t_Vorversionsprojekt {
    const char* nummer;
    t_enumProgrammteil teil;
};
inline constexpr t_Vorversionsprojekt VORVERSIONSPROJEKTE[] = {
    {"Heizung", HEIZUNGSANLAGE},    {"Schnell", SCHNELLAUSLEGUNG},      {"Entgasung", NUR_ENTGASUNG},
    {"Erwaermer", WASSERERWAERMER}, {"Systemkreis", SYSTEMKREIS},       {"Kaltwasser", KALTWASSERNETZ},
    {"Solar", SOLARANLAGE},         {"SolarGetippt", SOLARANLAGE},      {"Druckerhoehung", DRUCKERHOEHUNG},
    {"Erdwaerme", ERDWAERMEQUELLE}, {"Uebertrager", WAERMEUEBERTRAGER},
};

// Puts the project nummer from the folder ordner into the save folder of tools, its files scrambled as
// the previous release wrote them.
inline void legeVorversionsprojekt(TQuiranTools* tools, const QString& ordner, const QString& nummer) {
    const QString ziel = tools->getPathToSaveFolder() + nummer + u'/';
    ASSERT_TRUE(QDir().mkpath(ziel));
    for (const QLatin1String endung : {EXT_TEILE, EXT_PROJEKT}) {
        QFile f(QStringLiteral("%1/%2.%3.xml").arg(ordner, nummer, endung));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        bool fehler = true;
        TVizuruz::saveFile(QString::fromUtf8(f.readAll()), fehler, ziel + nummer + u'.' + endung, true,
                           false);
        ASSERT_FALSE(fehler);
    }
    bool fehler = true;
    TVizuruz::saveFile(TVizuruz::xmlTag(XmlProjekt::xml, nummer, false), fehler,
                       ziel + nummer + u'.' + EXT_STARTER, true, false);
    ASSERT_FALSE(fehler);
}
