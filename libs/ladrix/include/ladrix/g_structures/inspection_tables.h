#pragma once
// Records of the inspection formula and measurement tables.

#include <cstdint>

#include "ladrix/g_structures.h"
