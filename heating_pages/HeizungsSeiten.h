#pragma once

#include "shell/QuiranSeitenRegister.h"

#include <QList>

// Registers the input pages of the heating plant, and of the parts that share its pressures and requirements
// pages, with the shell's page register.
void registriereHeizungsanlageSeiten();

// Registers the result pages of every part whose result is a vessel or a station, and the quick sizing's.
void registriereHeizungsanlageErgebnisseiten();

// The rows every sized part's page list ends with: its result and its output.
QList<TSeitenZeile> ergebnisSeitenzeilen();

// Puts the heating plant with its page list into the selection list.
void registriereHeizungsanlageSeitenliste();
