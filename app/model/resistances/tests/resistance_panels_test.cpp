// The panels of a section, the panel type above them, the leg splice and the face shear.
#include "resistance_panels.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

std::vector<std::pair<float, float>> Spans(float bottom, float top, float height) {
  std::vector<std::pair<float, float>> out;
  for (const PanelSpan& p : PanelsOfSection(bottom, top, height)) out.emplace_back(p.bottom, p.top);
  return out;
}

TEST(ResistancePanels, SectionCutIntoPanels) {
  using Spans_ = std::vector<std::pair<float, float>>;
  EXPECT_EQ(Spans(0, 30, 10), (Spans_{{0, 10}, {10, 20}, {20, 30}}));
  EXPECT_EQ(Spans(0, 25, 10), (Spans_{{0, 10}, {10, 20}}));
  EXPECT_EQ(Spans(0, 5, 10), (Spans_{{0, 10}}));
  // A height that never climbs gives no panel instead of a loop without end.
  EXPECT_TRUE(Spans(0, 30, 0).empty());
  EXPECT_TRUE(Spans(0, 30, -3).empty());
  EXPECT_EQ(Spans(1e8f, 2e8f, 1).size(), 1u);
}

TEST(ResistancePanels, PanelTypeAbove) {
  const std::optional<std::string> nextZ = "Z", nextEmpty = "", last;
  EXPECT_EQ(PanelTypeAbove(10, 20, 30, "X ", nextZ), "Z");
  EXPECT_EQ(PanelTypeAbove(10, 20, 30, "X ", last), "X");
  EXPECT_EQ(PanelTypeAbove(10, 20, 30, "X ", nextEmpty), "");
  EXPECT_EQ(PanelTypeAbove(10, 0, 30, " K ", nextZ), "K");
  EXPECT_EQ(PanelTypeAbove(10, 10, 30, "K ", nextZ), "K");
}

TEST(ResistancePanels, LegSpliceReachesEveryOtherPanel) {
  LegSplice splice;
  std::vector<float> reached;
  for (const PanelSpan& p : PanelsOfSection(0, 30, 3)) {
    splice.Start(p.bottom, 6);
    if (splice.Reaches(p.bottom, p.top)) reached.push_back(p.bottom);
  }
  EXPECT_EQ(reached, (std::vector<float>{3, 9, 15, 21, 27}));
}

TEST(ResistancePanels, FaceShear) {
  // No horizontal, diagonal Cr 10 and Tr 12 over 120 in, top face width 5 ft.
  EXPECT_FLOAT_EQ(FaceShear("X", 5, 120, 0, 10, 12, 0, 0, 1), 10);
  EXPECT_FLOAT_EQ(FaceShear("C", 5, 120, 0, 10, 12, 0, 0, 1), 5);
  // A horizontal weaker than the diagonal governs an "X" panel, not a "C" one.
  EXPECT_FLOAT_EQ(FaceShear("X ", 5, 120, 60, 10, 12, 3, 4, 1), 6);
  EXPECT_FLOAT_EQ(FaceShear("C", 5, 120, 60, 10, 12, 3, 4, 1), 5);
  // Without a usable diagonal the placeholder is scaled by the unit factor.
  EXPECT_FLOAT_EQ(FaceShear("C", 5, 0, 0, 10, 12, 0, 0, 4.4482216f), 99999 * 4.4482216f);
  EXPECT_FLOAT_EQ(FaceShear("V", 5, 120, 0, 0, 12, 0, 0, 1), 2 * 99999.0f);
}

}  // namespace
}  // namespace resistances_test
