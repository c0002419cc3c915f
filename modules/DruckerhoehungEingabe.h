#pragma once

// The choices of a pressure-booster station; the ordinals are stored in projects.
enum t_enumDruckerhoehungPumpenleistung : int { BIS4KW = 0, AB4KW = 1, AB15KW = 2 };
enum t_enumDruckerhoehungPumpenregelung : int { KASKADE = 0, DREHZAHLGEREGELT = 1 };
enum t_enumDruckerhoehungBerechnungsart : int { DIN1988 = 0, SPEICHERVOLUMENVORGABE = 1 };
