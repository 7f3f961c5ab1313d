#include "antenna_position.h"
#include "discrete_app.h"
#include "face_position.h"
#include "pick_lists_fixture.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = 180 / std::numbers::pi;

// A vertical pipe of the mount's entry, in feet: its end point at the elevation, rising by its length.
clsDiscreteApp Pipe(float elevation, float distance, float azimuth, float length) {
  clsDiscreteApp pipe;
  pipe.elevation = elevation;
  pipe.distance = distance;
  pipe.azimuth = azimuth;
  pipe.Length = length;
  pipe.vertorient = 90;
  return pipe;
}

g_structures::AntennaMounts Mount(float elevation, float distance, float azimuth, float o1 = 0) {
  g_structures::AntennaMounts m{};
  m.values[0] = elevation;
  m.values[1] = distance;
  m.values[2] = azimuth;
  m.values[3] = o1;
  return m;
}

// A project window with one antenna row (its pipe cell current) and the model the picker read.
struct Placement : GridFixture {
  TowerModel model{prompter};

  Workbook& Row(const std::string& table, double elevation, std::array<double, 5> position = {}) {
    AddTable(table, {{1.0, elevation, std::string("DISH"), position[0], position[1], position[2], position[3],
                      position[4]}},
             14);
    return Select(table, 2, 10);
  }
  void Place(Workbook& grid, clsDiscreteApp pipe, float section, const g_structures::AntennaMounts& mount) {
    CalcAntennaPositionToMount(win, model, grid, pipe, section, mount);
  }
};

struct Polar {
  double distance, azimuth;
};

// The plan position (east x, north z) as azimuth clockwise from north and distance.
Polar Plan(double x, double z) {
  double az = std::atan2(x, z) * kDeg;
  if (az < 0) az += 360;
  return {std::hypot(x, z), az};
}

TEST(AntennaPosition, ThePipeIsCarriedByTheMountsPlaceTurnAndSection) {
  struct Case {
    const char* what;
    float section, mountDistance, mountAzimuth, o1;
    Polar expected;
  };
  // The pipe stands 3 ft east of the mount's origin. A turn about the vertical moves it clockwise;
  // half the section's depth moves it south in the mount's axes.
  const Case cases[] = {
      {"mount on the axis, no turn", 0, 0, 0, 0, Plan(3, 0)},
      {"turned 90 about the vertical", 0, 0, 0, 90, Plan(0, -3)},
      {"half a 1 ft section back", 1, 0, 0, 0, Plan(3, -0.5)},
      {"mount 10 ft north", 0, 10, 0, 0, Plan(3, 10)},
      {"mount 10 ft west", 0, 10, 270, 0, Plan(-7, 0)},
  };
  for (const Case& c : cases) {
    Placement p;
    Workbook& g = p.Row("ANTENNAS", 102);
    p.Place(g, Pipe(0, 3, 90, 4), c.section, Mount(100, c.mountDistance, c.mountAzimuth, c.o1));
    EXPECT_NEAR(g.NumberRC(2, 4), c.expected.distance, 1e-4) << c.what;
    EXPECT_NEAR(std::fmod(g.NumberRC(2, 5), 360), c.expected.azimuth, 1e-3) << c.what;
    EXPECT_EQ(g.NumberRC(2, 6), c.o1) << c.what;
    EXPECT_TRUE(p.prompter.texts().empty()) << c.what;
  }
}

TEST(AntennaPosition, EitherEndOfThePipeIsAcceptedAndJustOutsideIsRefused) {
  struct Case {
    double elevation;
    bool accepted;
  };
  // The pipe spans 100 to 104 on the tower.
  for (const Case c : {Case{100, true}, Case{104, true}, Case{99.99, false}, Case{104.01, false}}) {
    Placement p;
    Workbook& g = p.Row("ANTENNAS", c.elevation);
    p.Place(g, Pipe(0, 3, 90, 4), 0, Mount(100, 0, 0, 30));
    if (c.accepted) {
      EXPECT_NEAR(g.NumberRC(2, 4), 3, 1e-4) << c.elevation;
      EXPECT_NEAR(g.NumberRC(2, 5), 120, 1e-3) << c.elevation;
      EXPECT_TRUE(p.prompter.texts().empty()) << c.elevation;
      continue;
    }
    for (int col = 4; col <= 8; ++col) EXPECT_EQ(g.NumberRC(2, col), 0) << c.elevation << " col " << col;
    ASSERT_EQ(p.prompter.prompts().size(), 1u) << c.elevation;
    EXPECT_EQ(p.prompter.prompts()[0].text, "Antenna elevation is outside of the mounting pipe!");
    EXPECT_EQ(p.prompter.prompts()[0].icon, PromptIcon::Exclamation);
  }
}

TEST(AntennaPosition, ARowWithAPositionKeepsIt) {
  for (int col = 4; col <= 6; ++col) {
    Placement p;
    std::array<double, 5> position{};
    position[col - 4] = 7.5;
    Workbook& g = p.Row("ANTENNAS", 102, position);
    p.Place(g, Pipe(0, 3, 90, 4), 0, Mount(100, 0, 0, 45));
    for (int c = 4; c <= 6; ++c) EXPECT_EQ(g.NumberRC(2, c), c == col ? 7.5 : 0) << "set " << col << " read " << c;
  }
}

TEST(AntennaPosition, AMetricProjectBringsTheFeetOfTheEntryToMetres) {
  // The 4 ft pipe on a mount at 30 m spans 30 to 31.2192 m.
  for (const double elevation : {31.2, 31.3}) {
    Placement p;
    p.win.prjUnits = "M";
    Workbook& g = p.Row("ANTENNAS", elevation);
    p.Place(g, Pipe(0, 3, 90, 4), 1, Mount(30, 0, 0));
    if (elevation < 31.2192) {
      const Polar e = Plan(3 * 0.3048, -0.5 * 0.3048);
      EXPECT_NEAR(g.NumberRC(2, 4), e.distance, 1e-4);
      EXPECT_NEAR(g.NumberRC(2, 5), e.azimuth, 1e-3);
      EXPECT_TRUE(p.prompter.texts().empty());
    } else {
      EXPECT_EQ(g.NumberRC(2, 4), 0);
      EXPECT_EQ(p.prompter.texts().size(), 1u);
    }
  }
}

TEST(AntennaPosition, AnOffsetProjectWritesTheFaceOffsetsAtTheAntennasFaceWidth) {
  Placement p;
  p.win.PrjIsAppOffset = true;
  p.win.PrjTowerType = 0;
  p.win.PrjTrueAzim = 10;
  // Legs, bottom, top, widths: 6 ft wide up to 100, then narrowing to 4 ft at 120 (5 ft at 110).
  p.AddTable("LATTICE PANEL GEOMETRY",
             {{1.0, 3.0, 0.0, 0.0, 100.0, 6.0, 6.0}, {2.0, 3.0, 0.0, 100.0, 120.0, 6.0, 4.0}}, 10);
  Workbook& g = p.Row("ANTENNAS OFFSET", 110);
  p.Place(g, Pipe(0, 3, 90, 20), 0, Mount(100, 10, 0, 25));
  // The mount turns the pipe 25 degrees clockwise about its origin: to azimuth 115.
  const double turned = 115 / kDeg;
  const Polar e = Plan(3 * std::sin(turned), 10 + 3 * std::cos(turned));
  float fa = 0, fo = 0, la = 0, lo = 0;
  CommonFunctions::ConvPolarToFaceOffset(10, 0, float(e.distance), float(e.azimuth), 3, 5.0f, fa, fo, la, lo);
  const double want[] = {fa, fo, la, lo, 25};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(g.NumberRC(2, 4 + k), want[k], 1e-3) << "col " << 4 + k;
  EXPECT_TRUE(p.prompter.texts().empty());
}

}  // namespace
