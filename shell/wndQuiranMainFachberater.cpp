/*
 * Supplies the data that turns the general contact dialog into the field-advisor lookup.
 * kontaktLayout packs the window size, the map with its clickable areas, the captions and three
 * database searches into one TKontaktLayout. The constructor hands that to TQuiranKontaktDialog,
 * which does the rest, and openFormular runs the dialog modally.
 */
#include "shell/wndQuiranMainFachberater.h"

#include "database/quiranDatabase.h"

// Static because the constructor calls it before the base class exists. The area entries are not
// in numeric order, so each carries its own number: the second entry is area 7, not 2.
TKontaktLayout TfrmMainFachberater::kontaktLayout() {
    return {QSize(580, 438),
            "imgFachberater",
            QRect(16, 40, 273, 337),
            "karteFachberater.png",
            "lblFachberater",
            QRect(325, 144, 149, 17),
            "memFachberater",
            QRect(325, 176, 247, 254),
            true,
            {{"lblGebiet1", 1, QRect(88, 48, 81, 73)},
             {"lblGebiet7", 7, QRect(176, 64, 81, 49)},
             {"lblGebiet2", 2, QRect(56, 128, 65, 49)},
             {"lblGebiet6", 6, QRect(120, 120, 41, 81)},
             {"lblGebiet8", 8, QRect(168, 120, 33, 49)},
             {"lblGebiet9", 9, QRect(200, 112, 65, 57)},
             {"lblGebiet10", 10, QRect(152, 176, 49, 49)},
             {"lblGebiet11", 11, QRect(200, 176, 73, 49)},
             {"lblGebiet13", 13, QRect(136, 224, 105, 49)},
             {"lblGebiet15", 15, QRect(152, 288, 73, 49)},
             {"lblGebiet14", 14, QRect(96, 272, 49, 73)},
             {"lblGebiet5", 5, QRect(56, 232, 41, 49)},
             {"lblGebiet12", 12, QRect(96, 208, 49, 49)},
             {"lblGebiet4", 4, QRect(40, 192, 49, 41)},
             {"lblGebiet3", 3, QRect(80, 176, 41, 33)}},
            {438, QStringLiteral("Fachberater")},
            {526, QStringLiteral("Ihr Fachberater")},
            1150,
            &TQuiranDatabaseAccess::sucheAussendienst,
            &TQuiranDatabaseAccess::sucheStammFachberaterPLZ,
            &TQuiranDatabaseAccess::sucheAussendienstInKarte};
}

TfrmMainFachberater::TfrmMainFachberater(QWidget* AOwner) : TQuiranKontaktDialog(AOwner, kontaktLayout()) {}

// The dialog lives on the stack and is gone when the modal result is returned.
int TfrmMainFachberater::openFormular(QWidget* AOwner) {
    TfrmMainFachberater dlg(AOwner);
    return dlg.zeigeModal();
}
