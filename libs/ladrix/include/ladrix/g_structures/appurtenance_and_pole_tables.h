#pragma once
// Records of the discrete appurtenance and pole tables.

#include <cstdint>

#include "ladrix/g_structures.h"
