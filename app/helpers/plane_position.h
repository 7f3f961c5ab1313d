// Polar positions (azimuth in degrees clockwise from north, distance) and plan coordinates
// (x or east, y or north), and the centre and end positions of a discrete appurtenance.
#pragma once

namespace General {

// x = distance sin(azimuth), y = distance cos(azimuth).
void AzRadToXY(float azimuth, double distance, double& x, double& y);

// Azimuth (0 to 360) and distance of a plan point; (0, 0) gives 0 and 0.
void XYtoAzRad(float x, float y, float& azimuth, float& distance);

}  // namespace General

namespace DiscreteApp {

// The position of a discrete appurtenance: distance from the tower axis, elevation, azimuth, plan
// orientation and tilt (degrees).
struct Position {
  float radius = 0;
  float elevation = 0;
  float azimuth = 0;
  float planOrientation = 0;
  float tilt = 0;
};

// Azimuth and distance of an east and north value; a point on the east-west line has azimuth 90
// or 270, the origin 90.
void XYToAzimuthDistance(float east, float north, float& azimuth, float& distance);

// The position of the end point of an appurtenance of the given length from its centre, and back.
Position CenterToEndPosition(const Position& centre, double length);
Position EndToCenterPosition(const Position& end, double length);

}  // namespace DiscreteApp
