#include "tower_positions.h"

#include "mast_geometry.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace modReadRisaInput;

namespace {

PanelWidths panels(std::initializer_list<std::array<float, 4>> rows) {
  ModelCollection<clsMastGeometry> result;
  for (const auto& [top, bottom, fwTop, fwBottom] : rows) {
    auto panel = std::make_shared<clsMastGeometry>();
    panel->topelevation = top;
    panel->bottomelevation = bottom;
    panel->fwTop = fwTop;
    panel->fwbottom = fwBottom;
    result.Add(panel);
  }
  return PanelWidths(result);
}

TEST(GetFWFromRisaMG, InsideOnABoundaryAboveAndBelow) {
  ScriptedPrompter prompter;
  const auto tower = panels({{100, 80, 4, 6}, {80, 60, 5, 9}});
  struct Case {
    float elevation, width;
  };
  const Case cases[] = {{90, 5}, {80, 6}, {70, 7}, {120, 4}, {50, 9}, {60, 9}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GetFWFromRisaMG(prompter, tower, c.elevation), c.width) << c.elevation;
  EXPECT_EQ(GetFWFromRisaMG(prompter, {}, 10), 0);
  EXPECT_EQ(GetFWFromRisaMG(prompter, panels({{50, 50, 3, 3}}), 50), 0);
  EXPECT_EQ(prompter.texts(),
            std::vector<std::string>{"Error 11 (Division by zero) in procedure GetFWFromRisaMG of Module modCommon"});
}

TEST(RisaFaceLegToTorvale, AzimuthsOfFacesAndLegs) {
  EXPECT_EQ(RisaFaceLegToTorvale(3, 1, "LEG"), 120);
  EXPECT_EQ(RisaFaceLegToTorvale(3, 0, "FACEORIENTATION"), 270);
  EXPECT_EQ(RisaFaceLegToTorvale(4, 3, "FACE"), 270);
  EXPECT_EQ(RisaFaceLegToTorvale(4, 0, "LEGORIENTATION"), 45);
  EXPECT_EQ(RisaFaceLegToTorvale(5, 0, "FACE"), 0);
  EXPECT_EQ(RisaFaceLegToTorvale(3, 3, "FACE"), 0);
  EXPECT_EQ(RisaFaceLegToTorvale(3, 0, "face"), 0);
}

TEST(XYfromRisaOffset, PlanPointsOfTheOffsetKinds) {
  const double c30 = std::cos(M_PI / 6);
  struct Case {
    const char* kind;
    int16_t face, legs;
    float d, l, w;
    double x, y;
  };
  const Case cases[] = {
      {"Centroid", 2, 3, 5, 1.5, 6, 1.5, 0},
      {"From Face", 0, 1, 5, 1.5, 6, 1.5, 0},  // a pole
      {"From Face", 7, 3, 5, 1.5, 6, 1.5, 0},  // no such face
      {"From Face", 0, 3, 1, 0, 6, 0, -std::sqrt(3.0) - 1},
      {"From Leg", 2, 4, 0, 0, 4, 2, 2},
      {"From Centroid-Face", 1, 4, 3, 0.5, 9, 3, -0.5},
      {"From Face", 2, 3, 2, 1, 6, -c30 * std::sqrt(3.0) - 2 * c30 - 0.5, 0.5 * std::sqrt(3.0) + 1 - c30},
      {"From Centroid-Leg", 2, 3, 2, 0, 6, 0, 2},
  };
  for (const Case& c : cases) {
    float x = 99, y = 99;
    XYfromRisaOffset(c.face, c.d, c.l, c.kind, c.legs, c.w, x, y);
    EXPECT_NEAR(x, c.x, 1e-5) << c.kind << " face " << c.face;
    EXPECT_NEAR(y, c.y, 1e-5) << c.kind << " face " << c.face;
  }
}

// Panels one below the other are searched by halving, others panel by panel: both give the first
// panel from the top holding the elevation, else the first panel's top width above it and the
// last panel's bottom width below it (the bottom width when both hold).
TEST(GetFWFromRisaMG, StackedPanelsWithGapsAndPanelsOutOfOrder) {
  ScriptedPrompter prompter;
  struct Case {
    float elevation, width;
  };
  // A gap from 80 down to 70 and a panel of no height at 60 under the one ending there.
  const auto gapped = panels({{100, 80, 4, 6}, {70, 60, 5, 9}, {60, 60, 1, 1}, {60, 40, 2, 4}});
  const Case stacked[] = {
      {100, 4}, {90, 5}, {80, 6}, {75, 0},  // in the gap: neither above nor below the panels
      {70, 5},  {65, 7},                    // 5 + (9 - 5) * (65 - 70) / (60 - 70)
      {60, 9},                              // the upper panel holds it first
      {50, 3},  {101, 4}, {39, 4}};
  for (const Case& c : stacked) EXPECT_FLOAT_EQ(GetFWFromRisaMG(prompter, gapped, c.elevation), c.width) << c.elevation;
  // The upper panel is listed second.
  const auto unordered = panels({{60, 40, 1, 3}, {100, 80, 4, 6}});
  const Case outOfOrder[] = {
      {50, 2},   // 3 + (1 - 3) * (50 - 40) / (60 - 40)
      {90, 5},   // the second panel
      {120, 1},  // above the first panel's top, not below the last one's bottom
      {70, 6},   // above the first panel's top and below the last one's bottom: the bottom width
      {30, 6}};
  for (const Case& c : outOfOrder)
    EXPECT_FLOAT_EQ(GetFWFromRisaMG(prompter, unordered, c.elevation), c.width) << c.elevation;
  EXPECT_TRUE(prompter.texts().empty());
  // The first panel holding 85 has no height, found by halving as panel by panel.
  EXPECT_EQ(GetFWFromRisaMG(prompter, panels({{100, 90, 4, 6}, {85, 85, 3, 3}, {80, 60, 5, 9}}), 85), 0);
  EXPECT_EQ(GetFWFromRisaMG(prompter, panels({{85, 85, 3, 3}, {100, 90, 4, 6}}), 85), 0);
  EXPECT_EQ(prompter.texts(), std::vector<std::string>(2, "Error 11 (Division by zero) in procedure GetFWFromRisaMG of Module modCommon"));
}

TEST(RisaPositionOf, PolarAndFacePositionsFromInches) {
  ScriptedPrompter prompter;
  const auto tower = panels({{100, 0, 6, 6}});
  const RisaPosition face = RisaPositionOf(prompter, tower, 3, 50, 0, 12, 0, "From Face");
  EXPECT_NEAR(face.azimuth, 180, 1e-3);
  EXPECT_NEAR(face.distance, 2.732, 1e-3);
  const RisaPosition leg = RisaPositionOf(prompter, panels({{100, 0, 4, 4}}), 4, 50, 2, 0, 0, "From Leg");
  EXPECT_NEAR(leg.azimuth, 45, 1e-3);
  EXPECT_NEAR(leg.distance, std::sqrt(8.0), 1e-4);
  EXPECT_NEAR(leg.legOffset, 0, 1e-4);
  const RisaPosition centre = RisaPositionOf(prompter, tower, 3, 50, 0, 0, 0, "Centroid");
  EXPECT_EQ(centre.distance, 0);
  EXPECT_EQ(centre.azimuth, 0);
  EXPECT_TRUE(prompter.texts().empty());
}

}  // namespace
