// The desktop's system colours, taken from the Qt palette.
#pragma once

#include "colour_arithmetic.h"

#include <QPalette>

SystemColours SystemColoursFrom(const QPalette& palette);
