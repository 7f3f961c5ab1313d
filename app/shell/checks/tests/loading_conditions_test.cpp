/*
 * Checks the load combinations built from a set of wind and ice figures, and the suppression title
 * picked by tower type. The groups come back in a fixed order that the tests index: ultimate
 * without ice, ultimate with ice, then the same pair for serviceability when it is asked for. Rows
 * are compared as exact doubles, so a changed factor or an added rounding step fails here.
 */
#include "loading_conditions.h"

#include <gtest/gtest.h>

namespace {

using Row = std::vector<double>;

TEST(StandardCombinations, GroupsAndTheirRows) {
  const WindAndIce strengthOnly{90, 0, 1.5, 0, 0, 0};
  const auto ultimate = StandardCombinationGroups(strengthOnly, "U", "I");
  // The size counts groups, not conditions: 24 conditions in two groups make 12 a group.
  ASSERT_EQ(ultimate.size(), 2u);  // 24 conditions
  EXPECT_EQ(ultimate[0].WindLoading, (Row{0, 90, 0, 0, 56.1852, 1, 10}));
  EXPECT_FALSE(ultimate[0].LoadFactors);
  EXPECT_FALSE(ultimate[0].Suppression);
  EXPECT_EQ(ultimate[1].WindLoading, (Row{0, 90, 0, 1.5, 56.1852, 1, 10}));
  EXPECT_EQ(ultimate[1].LoadFactors, (Row{1.0, 1.25, 1.5, 1, 1, 0.01}));
  EXPECT_FALSE(ultimate[1].Suppression);

  // A service velocity pressure alone asks for the serviceability set.
  const WindAndIce withService{40, 1.2f, 2, 0, 0.5f, 1};
  const auto all = StandardCombinationGroups(withService, "A1170", "M");
  ASSERT_EQ(all.size(), 4u);  // 48 conditions
  EXPECT_EQ(all[0].WindLoading[4], 900.0);
  EXPECT_EQ(all[1].LoadFactors, (Row{1.0, 1.25, 1.5, 1, 1, 0.01}));
  EXPECT_EQ(all[0].Suppression, (Row{0, 1, 1, 1, 0, 1, 0, 0}));
  // 0.5f is exact in binary, so it still equals the double it is widened to; a figure like 1.2f
  // would not match a literal 1.2.
  EXPECT_EQ(all[2].WindLoading, (Row{0, 0, 0.5f, 0, 900, 1, 10}));
  EXPECT_EQ(all[3].WindLoading, (Row{0, 0, 0.5f, 1, 900, 1, 10}));
  EXPECT_EQ(all[2].LoadFactors, (Row{1, 1, 1, 1, 1, 0.01}));
  EXPECT_EQ(all[3].Suppression, (Row{0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(all[3].Stage, "Generating 12 wind and ice LCs for Serviceability Limit States...");
}

TEST(StandardCombinations, UltimateIceFactorsByStandard) {
  const std::pair<const char*, Row> cases[] = {
      {"G", {0.7, 1.2, 1.0, 1, 1, 0.01}},   {"H", {0.7, 1.2, 1.0, 1, 1, 0.01}},
      {"C12", {0.7, 1.25, 1.45, 1, 1, 0.01}}, {"C18", {0.7, 1.25, 1.45, 1, 1, 0.01}},
      {"U", {1.0, 1.25, 1.5, 1, 1, 0.01}},  {"I", {1.0, 1.25, 1.5, 1, 1, 0.01}},
  };
  // Index 1 is the iced ultimate group, which must exist even when the wind and ice figures are
  // all zero.
  for (const auto& [standard, factors] : cases)
    EXPECT_EQ(StandardCombinationGroups({}, standard, "I")[1].LoadFactors, factors) << standard;
}

TEST(StandardCombinations, SuppressionTableByTowerType) {
  EXPECT_EQ(SuppressionTable(1), "SUPPRESS PRINTING - GUYED");
  EXPECT_EQ(SuppressionTable(2), "SUPPRESS PRINTING - SELF SUPPORTING");
  EXPECT_EQ(SuppressionTable(3), "SUPPRESS PRINTING - ANALYSIS");
  // Type 4 and the unlisted type 0 end at the same title, so it also serves as the fallback.
  EXPECT_EQ(SuppressionTable(4), "SUPPRESS PRINTING - LOADING CALCULATIONS");
  EXPECT_EQ(SuppressionTable(0), "SUPPRESS PRINTING - LOADING CALCULATIONS");
}

}  // namespace
