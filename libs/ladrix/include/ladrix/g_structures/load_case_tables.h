#pragma once
// Records of the load-case values, load-case row tables and calculated-load tables.

#include <cstdint>

#include "ladrix/g_structures.h"
