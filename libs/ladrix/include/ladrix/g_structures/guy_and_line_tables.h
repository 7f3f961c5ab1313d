#pragma once
// Records of the reference database look-ups, guy tables and linear appurtenance tables.

#include <cstdint>

#include "ladrix/g_structures.h"
