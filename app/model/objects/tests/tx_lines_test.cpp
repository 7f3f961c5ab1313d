#include "scripted_prompter.h"
#include "tower_model.h"
#include "tx_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct LineRun {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  clsTxLines run;
  // A vertical run on the tower axis from 0 to 10, drawn as plain lines (a type that gives no
  // outline), the row of lines along azimuth 0 so that world x and z are the local offsets.
  LineRun() {
    run.units = "I";
    run.txorientation = 0;
    run.botdist = run.topdist = 0;
    run.mtinfo = std::make_shared<const clsMaterialTypes>();
  }
  std::vector<Face3D> faces() {
    run.RefreshCoord(model);
    std::vector<Face3D> out;
    run.GetCoord(out, -99999, 99999);
    return out;
  }
  // The plan position (x, z) of each line's first point, sorted.
  std::vector<std::pair<float, float>> plan() {
    std::vector<std::pair<float, float>> out;
    for (const Face3D& f : faces()) {
      auto r = [](float v) { return std::round(v * 1e4f) / 1e4f + 0.0f; };
      out.emplace_back(r(f.edges.at(0).p1.x), r(f.edges.at(0).p1.z));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
  void section(float bottom, float top, float fwBottom, float fwTop) {
    auto s = std::make_shared<clsMastGeometry>();
    s->bottomelevation = bottom;
    s->topelevation = top;
    s->numoflegs = 3;
    s->fwbottom = fwBottom;
    s->fwTop = fwTop;
    model.colMastGeometry.Add(s);
  }
};

using Plan = std::vector<std::pair<float, float>>;

TEST(TxLines, RowAndDefaults) {
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  clsTxLines run;
  EXPECT_EQ(run.ToStringTitle(nullptr), "TRANSMISSION LINES");
  EXPECT_EQ(run.ToString(nullptr), ",0,10,1,0,180,0,180,90,0 // ");
  // No type and no catalogue entry: nothing to draw.
  run.RefreshCoord(model);
  std::vector<Face3D> faces;
  run.GetCoord(faces, -99999, 99999);
  EXPECT_TRUE(faces.empty());
  run.txtype = "LDF4-50A";
  run.numoflines = 3;
  run.spacing = 1.5f;
  run.COMMENT = "feed";
  EXPECT_EQ(run.ToString(nullptr), "LDF4-50A,0,10,3,0,180,0,180,90,1.5 // feed");
}

TEST(TxLines, LinesSideBySideAtTheSpacing) {
  struct Case { const char* units; int16_t lines; float spacing; Plan want; };
  const Case cases[] = {
      {"I", 1, 12, {{0, 0}}},
      {"I", 3, 12, {{0, -1}, {0, 0}, {0, 1}}},
      {"I", 4, 12, {{0, -1.5f}, {0, -0.5f}, {0, 0.5f}, {0, 1.5f}}},
      {"i", 3, 12, {{0, -0.012f}, {0, 0}, {0, 0.012f}}},
      {"M", 2, 12, {{0, -0.006f}, {0, 0.006f}}},
      {"I", 0, 12, {}},
  };
  for (const Case& c : cases) {
    LineRun t;
    t.run.units = c.units;
    t.run.numoflines = c.lines;
    t.run.spacing = c.spacing;
    EXPECT_EQ(t.plan(), c.want) << c.units << " " << c.lines;
    EXPECT_EQ(t.faces().size(), size_t(c.lines));
  }
}

TEST(TxLines, OrientationTurnsTheRowAndItsSignDoesNotCount) {
  LineRun t;
  t.run.numoflines = 2;
  t.run.spacing = 24;
  t.run.txorientation = 90;
  EXPECT_EQ(t.plan(), (Plan{{-1, 0}, {1, 0}}));
  t.run.txorientation = 30;
  const Plan thirty = t.plan();
  t.run.txorientation = -30;
  EXPECT_EQ(t.plan(), thirty);
  EXPECT_NEAR(thirty.back().first, std::sin(3.14159265f / 6), 1e-4);
}

TEST(TxLines, ZeroSpacingLeavesTheUnfilledLinesAtTheMidpoint) {
  LineRun t;
  t.run.numoflines = 4;
  const auto faces = t.faces();
  ASSERT_EQ(faces.size(), 4u);
  int full = 0, point = 0;
  for (const Face3D& f : faces) {
    const Line3D& e = f.edges.at(0);
    EXPECT_NEAR(e.p1.x, 0, 1e-6);
    if (std::fabs(e.p1.y - e.p2.y) > 9.99f) ++full;
    if (e.p1.y == e.p2.y && std::fabs(e.p1.y - 5) < 1e-5) ++point;
  }
  EXPECT_EQ(full, 2);
  EXPECT_EQ(point, 2);
}

TEST(TxLines, ANegativeCountIsReportedAndDrawsNothing) {
  LineRun t;
  t.run.numoflines = -1;
  EXPECT_TRUE(t.faces().empty());
  ASSERT_EQ(t.prompter.prompts().size(), 1u);
  EXPECT_NE(t.prompter.prompts()[0].text.find("getcoordinates"), std::string::npos);
  EXPECT_NE(t.prompter.prompts()[0].text.find("clsTxLines"), std::string::npos);
}

TEST(TxLines, TheTypeChoosesTheOutline) {
  auto entry = std::make_shared<clsTxLineDB>();
  entry->units = "I";
  entry->DH = 1.98f;
  {
    LineRun t;
    t.run.mtinfo = std::shared_ptr<const clsTxLineDB>(entry);
    t.run.numoflines = 2;
    EXPECT_EQ(t.faces().size(), 20u);  // ten sides a line
  }
  {
    // A "#" type reads the material type of that number; an unknown number draws nothing.
    LineRun t;
    t.run.mtinfo = {};
    t.run.numoflines = 2;
    t.run.txtype = "#7";
    EXPECT_TRUE(t.faces().empty());
    auto type = std::make_shared<clsMaterialTypes>();
    type->MatId = 7;
    type->vertical = 2;  // the default section, a solid round bar
    t.model.colMaterialTypes.Add(type, "7");
    EXPECT_GT(t.faces().size(), 2u);
  }
  {
    // Any other text with no entry draws nothing.
    LineRun t;
    t.run.mtinfo = {};
    t.run.txtype = "LDF4";
    EXPECT_TRUE(t.faces().empty());
  }
}

TEST(TxLines, ClusterPatterns) {
  auto entry = std::make_shared<clsTxLineDB>();  // diameter 0: every side at the line's centre
  entry->units = "I";
  auto cluster = [](int16_t circle, float radius, int16_t perRow, float norm, int16_t rows,
                    float tang) {
    auto c = std::make_shared<clsTxLinesCluster>();
    c->units = "I";
    c->circnumoflines = circle;
    c->circradius = radius;
    c->rectnormnumoflines = perRow;
    c->rectnormcc = norm;
    c->recttangnumoflines = rows;
    c->recttangcc = tang;
    return c;
  };
  LineRun t;
  t.run.mtinfo = {};
  t.run.numoflines = 3;
  t.run.spacing = 12;
  t.run.txtype = "#C5";
  EXPECT_TRUE(t.faces().empty());  // no such cluster

  auto grid = cluster(0, 0, 3, 6, 2, 12);
  t.model.colTxLinesCluster.Add(grid, "5");
  // Without a catalogue entry the run's own spacing is drawn as plain lines.
  EXPECT_EQ(t.plan(), (Plan{{0, -1}, {0, 0}, {0, 1}}));

  grid->mtinfo = entry;
  EXPECT_EQ(t.plan(), (Plan{{-1, 0}, {-1, 0.5f}, {-1, 1}, {0, 0}, {0, 0.5f}, {0, 1}}));
  EXPECT_EQ(t.faces().size(), 6u * 10u);

  auto ring = cluster(4, 24, 0, 0, 0, 0);
  ring->mtinfo = entry;
  t.model.colTxLinesCluster.Add(ring, "6");
  t.run.txtype = "#C6";
  EXPECT_EQ(t.plan(), (Plan{{-2, 0}, {0, -2}, {0, 2}, {2, 0}}));

  auto none = cluster(0, 0, 0, 0, 2, 12);
  none->mtinfo = entry;
  t.model.colTxLinesCluster.Add(none, "7");
  t.run.txtype = "#C7";
  EXPECT_TRUE(t.faces().empty());  // neither a circle nor a row
}

TEST(TxLines, TiltFollowsTheRunsAxis) {
  LineRun t;
  t.run.numoflines = 1;
  t.run.botdist = 4;
  t.run.botazim = 90;
  t.run.topdist = 4;
  t.run.topazim = 90;
  Line3D e = t.faces().at(0).edges.at(0);
  EXPECT_NEAR(e.p1.x, 4, 1e-5);
  EXPECT_NEAR(e.p2.x, 4, 1e-5);  // straight up: not tilted
  // Both ends at one elevation: the line lies level from one end to the other.
  t.run.topelevation = 0;
  t.run.topazim = 270;
  e = t.faces().at(0).edges.at(0);
  EXPECT_NEAR(e.p1.y, 0, 1e-4);
  EXPECT_NEAR(e.p2.y, 0, 1e-4);
  EXPECT_NEAR(std::fabs(e.p1.x - e.p2.x), 8, 1e-4);
}

TEST(TxLines, FaceFollowingRunDerivesItsTopOnce) {
  LineRun t;
  t.section(0, 50, 6, 5);
  t.run.botdist = -2;
  t.run.botazim = -30;
  t.run.topdist = 0;
  t.run.topazim = 0;
  t.run.topelevation = 50;
  t.faces();
  EXPECT_EQ(t.run.botdist, 2);
  EXPECT_EQ(t.run.botazim, 30);
  const double kDeg = 3.14159265358979 / 180;
  const auto outside = [&](float distance, float azimuth, float width) {
    return distance * std::cos((60 - azimuth) * kDeg) - width / (2 * std::sqrt(3.0));
  };
  EXPECT_NEAR(outside(t.run.topdist, t.run.topazim, 5), outside(2, 30, 6), 1e-3);
  EXPECT_LT(t.run.topdist, 2);
  EXPECT_NE(t.run.ToString(nullptr).find(",2,30," + VB::CStr(t.run.topdist)), std::string::npos);

  // A top of its own is kept.
  LineRun kept;
  kept.section(0, 50, 6, 5);
  kept.run.botdist = -2;
  kept.run.botazim = 45;
  kept.run.topdist = 5;
  kept.run.topazim = 0;
  kept.faces();
  EXPECT_EQ(kept.run.botdist, 2);
  EXPECT_EQ(kept.run.topdist, 5);
  EXPECT_EQ(kept.run.topazim, 0);
}

TEST(TxLines, TranslateMovesOnlyTheUnlockedEnd) {
  LineRun t;
  t.run.botdist = t.run.topdist = 3;
  t.run.botazim = t.run.topazim = 90;
  t.run.isTopLocked = true;
  t.run.translate(t.model, 0, 2, 0, 0);
  EXPECT_EQ(t.run.topelevation, 10);
  EXPECT_NEAR(t.run.bottomelevation, 2, 1e-5);
  EXPECT_NEAR(t.run.botdist, 3, 1e-5);
}

TEST(TxLines, CloneTakesTheTableValuesOnly) {
  clsTxLines run;
  run.txtype = "#C2";
  run.numoflines = 4;
  run.spacing = 2;
  run.botlegoffset = 1.5f;
  run.topfaceazim = 60;
  run.COMMENT = "c";
  run.icethickness = 3;
  run.groupnum = 9;
  run.isByOffset = run.isTopLocked = run.isBotLocked = true;
  run.units = "M";
  run.Color = 255;
  run.Selected = true;
  run.mtinfo = std::make_shared<const clsTxLineDB>();
  const auto copy = run.Clone();
  EXPECT_EQ(copy->ToString(nullptr), run.ToString(nullptr));
  EXPECT_EQ(copy->botlegoffset, 1.5f);
  EXPECT_EQ(copy->topfaceazim, 60);
  EXPECT_EQ(copy->icethickness, 3);
  EXPECT_EQ(copy->groupnum, 9);
  EXPECT_FALSE(copy->isByOffset || copy->isTopLocked || copy->isBotLocked || copy->Selected);
  EXPECT_EQ(copy->units, "");
  EXPECT_EQ(copy->Color, 0);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(copy->mtinfo));
}

}  // namespace
