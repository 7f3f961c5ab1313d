// The schematic map of India's basic wind speed zones: every point of a zone in the zone's own
// colour, the borders, the outline and the area outside India in other colours, so that the
// colour under the mouse names the zone.
#pragma once

#include <QImage>
#include <QSize>

QImage DrawWindZoneMap(QSize size);
