// Small flags of the four countries whose standards the program offers, drawn in a rectangle.
#pragma once

#include <QRect>

class QPainter;

enum class FlagCountry { UnitedStates, Canada, Australia, India };

void DrawCountryFlag(QPainter& painter, const QRect& area, FlagCountry country);
