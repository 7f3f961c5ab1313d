/*
 * Draws the wind zone map into an image of the requested size. A first pass gives each pixel
 * inside the outline the zone of its nearest place, and a second pass colours the pixels and
 * darkens those where zones meet. The outline and the sea names are painted last, on top. Both
 * directions of the conversion between degrees and pixels rest on the same four frame limits, so
 * the outline and the zones stay aligned.
 */
#include "wind_zone_picture.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <limits>

#include "wind_zone_map.h"
#include "windows_colour.h"

namespace {

// The map's frame in degrees of longitude and latitude.
constexpr double kWest = 67.5, kEast = 98.0, kNorth = 37.5, kSouth = 5.5;

// The outline of the mainland, clockwise from the north of Kashmir (longitude, latitude).
constexpr double kOutline[][2] = {
    {74.5, 37.0}, {77.8, 35.5}, {79.5, 35.5}, {80.3, 34.5}, {79.3, 32.5}, {78.8, 31.2}, {80.1, 30.0}, {80.0, 28.8},
    {81.5, 27.9}, {83.3, 27.3}, {84.6, 27.0}, {86.0, 26.6}, {88.1, 26.4}, {88.1, 27.9}, {88.6, 28.1}, {88.9, 27.3},
    {89.8, 26.7}, {92.1, 26.8}, {92.0, 27.8}, {94.0, 28.5}, {95.5, 29.3}, {96.6, 29.4}, {97.4, 28.3}, {96.2, 27.3},
    {95.2, 26.6}, {94.6, 25.6}, {94.2, 24.0}, {93.4, 23.0}, {93.1, 22.0}, {92.6, 21.9}, {92.3, 23.7}, {91.9, 24.2},
    {91.3, 24.1}, {91.6, 23.0}, {91.2, 22.9}, {91.0, 23.5}, {91.6, 24.4}, {92.0, 25.1}, {89.8, 25.3}, {89.0, 26.0},
    {88.5, 26.1}, {88.7, 25.2}, {88.1, 24.5}, {88.9, 23.2}, {89.0, 22.0}, {88.9, 21.6}, {87.5, 21.5}, {86.8, 20.8},
    {86.5, 20.0}, {85.2, 19.3}, {84.1, 18.1}, {83.3, 17.6}, {82.3, 16.6}, {81.2, 15.9}, {80.3, 15.6}, {80.1, 13.1},
    {79.8, 11.5}, {79.8, 10.3}, {79.3, 9.3},  {78.3, 8.8},  {77.5, 8.1},  {76.9, 8.6},  {76.3, 9.9},  {75.7, 11.3},
    {74.8, 12.9}, {74.1, 15.0}, {73.3, 17.0}, {72.85, 19.0}, {72.7, 20.5}, {72.9, 21.0}, {72.6, 22.2}, {72.2, 21.6},
    {71.9, 21.0}, {71.0, 20.7}, {70.0, 21.0}, {69.0, 22.3}, {70.0, 22.6}, {69.7, 22.8}, {68.5, 23.5}, {68.2, 23.7},
    {69.0, 24.3}, {70.6, 24.3}, {71.1, 24.6}, {70.3, 25.7}, {69.5, 26.7}, {70.1, 27.9}, {71.9, 27.9}, {72.8, 29.0},
    {73.4, 29.9}, {74.5, 30.9}, {74.6, 31.9}, {75.3, 32.3}, {73.7, 34.0}, {73.0, 35.0}, {74.0, 36.0}};

// Places and their basic wind speed (m/s); each point of the map takes the speed of the nearest.
struct Place {
  double lon, lat;
  int speed;
};
// The speeds go through IndexOfSpeed and the result indexes the zone table, so each one must be
// the speed of a zone there.
constexpr Place kPlaces[] = {
    {77.6, 12.97, 33},  {76.6, 12.3, 33},   {75.9, 13.9, 33},  {77.6, 14.7, 33},  {74.9, 12.9, 39},
    {75.8, 11.25, 39},  {76.3, 9.95, 39},   {76.9, 8.5, 39},   {78.1, 9.9, 39},   {77.0, 11.0, 39},
    {80.27, 13.08, 50}, {79.8, 11.9, 50},   {78.7, 10.8, 47},  {78.5, 17.4, 44},  {83.3, 17.7, 50},
    {80.6, 16.5, 50},   {85.8, 20.3, 50},   {88.36, 22.57, 50}, {85.3, 23.3, 39}, {85.1, 25.6, 47},
    {85.9, 26.15, 55},  {91.7, 26.1, 50},   {91.3, 23.8, 55},  {93.9, 24.8, 47},  {72.88, 19.08, 44},
    {73.86, 18.52, 39}, {79.1, 21.15, 44},  {77.4, 23.26, 39}, {75.9, 22.7, 39},  {79.9, 23.2, 47},
    {81.6, 21.25, 39},  {72.57, 23.02, 39}, {72.83, 21.17, 44}, {70.8, 22.3, 39}, {70.07, 22.47, 50},
    {69.67, 23.25, 50}, {75.8, 26.9, 47},   {73.0, 26.3, 47},  {73.3, 28.0, 47},  {77.2, 28.6, 47},
    {80.95, 26.85, 47}, {83.0, 25.3, 47},   {76.8, 30.7, 47},  {74.9, 31.6, 47},  {77.2, 31.1, 39},
    {74.8, 34.1, 39},   {77.6, 34.2, 39},   {78.0, 30.3, 47},  {73.8, 15.5, 39},  {74.5, 17.0, 39},
    {76.0, 19.5, 39},   {80.0, 19.0, 39},   {83.0, 21.5, 39},  {93.6, 27.1, 44},  {95.0, 27.5, 50},
    {88.6, 27.3, 47}};

// Scales linearly inside the frame; latitude is measured down from the north because pixel rows
// grow downwards. Longitude 82.75 lies 15.25 of 30.5 degrees from the west, so it falls on x = 200
// in an image 400 wide.
QPointF toPixel(double lon, double lat, QSize size) {
  return {(lon - kWest) / (kEast - kWest) * size.width(), (kNorth - lat) / (kNorth - kSouth) * size.height()};
}

int zoneAt(double lon, double lat) {
  // A degree of longitude gets shorter away from the equator, to about 0.87 of a degree of
  // latitude at 30 degrees north. Without this factor, east-west distances would weigh too much in
  // the north.
  const double shrink = std::cos(lat * 3.14159265358979 / 180);
  double best = std::numeric_limits<double>::max();
  int speed = 0;
  for (const Place& p : kPlaces) {
    const double dx = (lon - p.lon) * shrink, dy = lat - p.lat;
    // Squared distances are enough for comparing. On a tie the place listed first keeps the point.
    if (const double d = dx * dx + dy * dy; d < best) {
      best = d;
      speed = p.speed;
    }
  }
  // The result is an index into the zone table, not a speed.
  return dlgIndianMap::IndexOfSpeed(speed);
}

}  // namespace

QImage DrawWindZoneMap(QSize size) {
  const QRgb sea = qRgb(214, 234, 248), border = qRgb(64, 64, 64);
  QImage image(size, QImage::Format_RGB32);
  image.fill(sea);
  QPolygonF outline;
  for (const auto& p : kOutline) outline << toPixel(p[0], p[1], size);

  // -1 marks a pixel outside the outline. The whole grid is filled before any colouring, because
  // the edge test below looks at neighbours to the right and underneath.
  std::vector<int> zones(size_t(size.width()) * size_t(size.height()), -1);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      // The middle of the pixel is tested, not its corner, and the same point is turned back into
      // degrees.
      const QPointF centre(x + 0.5, y + 0.5);
      if (!outline.containsPoint(centre, Qt::OddEvenFill)) continue;
      // The inverse of toPixel: in an image 305 wide, pixel 152 has its centre at 152.5, which
      // gives 67.5 + 0.5 * 30.5 = 82.75.
      const double lon = kWest + centre.x() / size.width() * (kEast - kWest);
      const double lat = kNorth - centre.y() / size.height() * (kNorth - kSouth);
      zones[size_t(y) * size.width() + x] = zoneAt(lon, lat);
    }
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const int zone = zones[size_t(y) * size.width() + x];
      if (zone < 0) continue;
      // Comparing only with the right and lower neighbours keeps a border one pixel wide, since
      // just one side of it is darkened. A neighbour outside the outline holds -1 and so counts as
      // different too. The size checks stop the test from reading past the last column or row.
      const bool edge = (x + 1 < size.width() && zones[size_t(y) * size.width() + x + 1] != zone) ||
                        (y + 1 < size.height() && zones[size_t(y + 1) * size.width() + x] != zone);
      image.setPixel(x, y, edge ? border : RgbColour(dlgIndianMap::Zones[zone].MapColour).rgb());
    }

  // Outline and lettering without smoothing: no blend of two colours can pass for a zone's.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(border), 1));
  // The painter has no brush by default, so the polygon adds its line and leaves the zones inside
  // uncovered.
  painter.drawPolygon(outline);
  QFont font = painter.font();
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPointSize(8);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The rectangle runs from its north-west to its south-east corner. The larger latitude comes
  // first, so that the height is positive in pixels.
  painter.drawText(QRectF(toPixel(68.0, 12.0, size), toPixel(73.5, 10.5, size)), Qt::AlignCenter, "Arabian Sea");
  painter.drawText(QRectF(toPixel(85.5, 19.5, size), toPixel(93.0, 18.0, size)), Qt::AlignLeft | Qt::AlignVCenter, "Bay of Bengal");
  return image;
}
