#pragma once
// Records of the material, lattice structure, member connection and resistance tables.

#include <cstdint>

#include "ladrix/g_structures.h"
