#pragma once

// The pages take the units the domain declares its values in.

#include "foundation/QuiranEinheiten.h"
