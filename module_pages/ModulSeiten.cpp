#include "module_pages/ModulSeiten.h"

#include "shell/QuiranSeitenRegister.h"

void registriereModulSeiten() {}
