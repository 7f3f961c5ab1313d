#include "output_catalogues.h"

#include "catalogue_fixtures.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fixtures::entry;

// Entries 4 and 14 only: the other records fail in the definer and keep their identity.
HeaderFile outputFile() {
  return fixtures::file(hed::Variant::Output,
                        {entry(4, {2, 2, 2}, {"MAST LOADING"}, "(3f8.2)"),
                         entry(14, {2, 2, 2, 2, 2}, {"ANTENNA ROTATIONS"}, "(5f8.2)")});
}

std::vector<TblInfo> filled(size_t n) {
  std::vector<TblInfo> list(n);
  for (auto& r : list) r.Title = "OLD", r.ColWidths = {1, 2, 3};
  return list;
}

const TblInfo& byTitle(const std::vector<TblInfo>& list, std::string_view title) {
  return *std::find_if(list.begin(), list.end(), [&](const TblInfo& t) { return t.Title == title; });
}

TEST(OutputCatalogues, PoleListReplacesAnyEarlierList) {
  ScriptedPrompter prompter;
  const HeaderFile file = outputFile();
  auto list = filled(60);
  General::GetVANDRELLOutTableInfo(prompter, list, file);
  ASSERT_EQ(list.size(), 43u);
  EXPECT_EQ(list[1].Title, "POLE_GEOMETRY");
  EXPECT_EQ(list[1].TblNum, 17);
  EXPECT_EQ(list[2].Title, "POLE GEOMETRY");
  EXPECT_EQ(list[2].TblNum, 69);
  EXPECT_EQ(list[22].Title, "LOADS ONTO FOUNDATION(w.r.t. wind direction)");
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].PerLoadCase, i >= 10) << i;
    EXPECT_TRUE(list[i].HasAttachCol);
    EXPECT_FALSE(list[i].PerTRLevel);
    EXPECT_EQ(list[i].RepType, 1);
    EXPECT_NE(list[i].Title, "OLD");
  }
  // The pole layout of the rotations, not the header entry's five columns.
  EXPECT_EQ(byTitle(list, "ANTENNA ROTATIONS").NumCols, 7);
  EXPECT_TRUE(prompter.texts().empty());
}

TEST(OutputCatalogues, GuyedMastListFlagsThePerLevelTables) {
  ScriptedPrompter prompter;
  const HeaderFile file = outputFile();
  auto list = filled(2);
  General::GetTORVALEOutTableInfo(prompter, list, file);
  ASSERT_EQ(list.size(), 38u);
  for (size_t i = 0; i < list.size(); ++i) {
    const bool effects = list[i].Title.starts_with("EFFECTS IN") || list[i].Title.starts_with("MAXIMUM EFFECTS IN");
    EXPECT_EQ(list[i].PerTRLevel, effects) << list[i].Title;
    EXPECT_EQ(list[i].PerTRLevel, i >= 26) << i;
    EXPECT_EQ(list[i].PerLoadCase, i >= 4) << i;
  }
  EXPECT_EQ(list[13].Title, "LEG  LOADS");
  // Both loading tables read entry 4; the first is found by number.
  EXPECT_EQ(list[4].TblNum, 4);
  EXPECT_EQ(list[5].TblNum, 4);
  EXPECT_EQ(list[4].Title, "TVQ MAST LOADING CONCENTRATED");
  EXPECT_EQ(byTitle(list, "ANTENNA ROTATIONS").NumCols, 5);
  const auto again = list;
  General::GetTORVALEOutTableInfo(prompter, list, file);
  ASSERT_EQ(list.size(), again.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].ColWidths, again[i].ColWidths) << i;
}

TEST(OutputCatalogues, CableNetworkListHasFourteenTables) {
  ScriptedPrompter prompter;
  const HeaderFile file = outputFile();
  auto list = filled(20);
  General::Quarvnt_GetTableInfo(prompter, list, file);
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list[2].Title, "NODES AT ANCHORS");
  EXPECT_EQ(list[2].TblNum, 24);
  EXPECT_EQ(list[8].Title, "ENVIRONMENTAL LOADS");
  EXPECT_EQ(list[9].TblNum, 20);
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].HasAttachCol, i < 4) << i;
    EXPECT_TRUE(list[i].PerLoadCase);
    EXPECT_EQ(list[i].TblType, -1);
    EXPECT_EQ(list[i].RepType, 1);
  }
  for (size_t i = 4; i < 8; ++i) {
    EXPECT_EQ(list[i].Title, list[i + 6].Title);
    EXPECT_EQ(list[i].TblNum, list[i + 6].TblNum);
  }
}

TEST(OutputCatalogues, MastListFromAMastHeaderFile) {
  ScriptedPrompter prompter;
  const HeaderFile file = fixtures::file(hed::Variant::Mast, {entry(1, {2, 2, 2, 3}, {"MAST GEOMETRY"}, "(3f8.2,i4)")});
  auto list = filled(30);
  General::GetMASTTableInfo(prompter, list, file);
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list[0].Title, "MAST GEOMETRY");
  EXPECT_EQ(list[0].NumCols, 4);
  EXPECT_EQ(list[0].RepType, 2);
  EXPECT_EQ(byTitle(list, "ANTENNA ROTATIONS").TblNum, 13);
  EXPECT_EQ(list[24].Title, "FORCE/RESISTANCE RATIO IN INTERNAL BRACING");
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].PerLoadCase, i >= 3) << i;
  // The entries the file lacks are reported by the mast definer; the builder goes on.
  EXPECT_FALSE(prompter.texts().empty());
}

}  // namespace
