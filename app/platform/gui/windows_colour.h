// Windows colour values on screen: 0x80 in the top byte names a system colour by its index in the
// low byte, taken from the widget's palette; any other value is 0x..BBGGRR.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

QColor WindowsColour(std::int32_t colour, const QPalette& palette);
// A plain 0x..BBGGRR value (red in the low byte) as a Qt colour.
QColor RgbColour(std::int32_t bgr);
