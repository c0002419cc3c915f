#include "shell/wndQuiranMainServiceBerater.h"

#include "database/quiranDatabase.h"

TKontaktLayout TfrmMainServiceBerater::kontaktLayout() {
    return {QSize(580, 430),
            "imgServiceMap",
            QRect(0, 40, 273, 337),
            "karteServicepartner.png",
            "lblServicedienst",
            QRect(325, 152, 149, 17),
            "memServiceDienst",
            QRect(325, 176, 219, 197),
            false,
            {{"lblGebiet1", 1, QRect(88, 48, 73, 41)},
             {"lblGebiet2", 2, QRect(56, 96, 65, 41)},
             {"lblGebiet3", 3, QRect(120, 88, 33, 33)},
             {"lblGebiet4", 4, QRect(152, 64, 89, 49)},
             {"lblGebiet5", 5, QRect(176, 112, 81, 57)},
             {"lblgebiet6_1", 6, QRect(112, 128, 73, 81)},
             {"lblGebiet6_2", 6, QRect(48, 144, 73, 97)},
             {"lblGebiet8", 8, QRect(40, 240, 57, 41)},
             {"lblGebiet9", 9, QRect(128, 224, 65, 57)},
             {"lblGebiet7", 7, QRect(192, 176, 73, 49)},
             {"lblGebiet10", 10, QRect(184, 256, 57, 41)},
             {"lblGebiet13", 13, QRect(72, 304, 41, 41)},
             {"lblGebiet11", 11, QRect(112, 280, 41, 57)},
             {"lblGebiet12", 12, QRect(152, 296, 65, 49)}},
            {922, QStringLiteral("Servicepartner")},
            {527, QStringLiteral("Ihr Servicedienst:")},
            3142,
            &TQuiranDatabaseAccess::sucheStammService,
            &TQuiranDatabaseAccess::sucheStammServicePLZ,
            &TQuiranDatabaseAccess::sucheServiceInKarte};
}

TfrmMainServiceBerater::TfrmMainServiceBerater(QWidget* AOwner)
    : TQuiranKontaktDialog(AOwner, kontaktLayout()) {}

int TfrmMainServiceBerater::openFormular(QWidget* AOwner) {
    TfrmMainServiceBerater dlg(AOwner);
    return dlg.zeigeModal();
}
