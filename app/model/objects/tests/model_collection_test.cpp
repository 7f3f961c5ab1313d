#include "collection_functions.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::shared_ptr<clsMastGeometry> section(float bottom, float top, const char* risaType = "X") {
  auto s = std::make_shared<clsMastGeometry>();
  s->bottomelevation = bottom;
  s->topelevation = top;
  s->risa_paneltype(risaType);
  return s;
}

TEST(ModelCollection, PositionsFromOneAndKeysWithoutRegardToCase) {
  ModelCollection<clsMastGeometry> sections;
  const auto first = section(0, 10), second = section(10, 20);
  sections.Add(first, "ABC");
  sections.Add(second);
  EXPECT_EQ(sections.Count(), 2);
  EXPECT_EQ(sections.item(1), first);
  EXPECT_EQ(sections.item("abc"), first);
  EXPECT_EQ(modCollectionFunc::GetIndexByKey(sections, "abc"), 1);
  EXPECT_EQ(modCollectionFunc::GetIndexByKey(sections, ""), 0);
  EXPECT_EQ(modCollectionFunc::GetIndexByKey(sections, "xyz"), 0);
  EXPECT_TRUE(modCollectionFunc::isItemExist(sections, "Abc"));
  EXPECT_FALSE(modCollectionFunc::isItemExist(sections, "xyz"));
  EXPECT_THROW(sections.item(3), VB::Error);
  EXPECT_THROW(sections.item(0), VB::Error);
  try {
    sections.Add(second, "aBc");
    FAIL() << "a repeated key was taken";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 457);
  }
  EXPECT_EQ(sections.Count(), 2);
  EXPECT_EQ(sections.item("ABC"), first);
  sections.Remove("abc");
  EXPECT_EQ(sections.item(1), second);
}

// After each change, every key (asked in another case) finds the position where it now stands.
TEST(ModelCollection, KeysFollowTheirObjectsThroughInsertionsAndRemovalsBeforeThem) {
  ModelCollection<clsMastGeometry> sections;
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    for (int32_t i = 1; i <= sections.Count(); ++i) {
      if (!sections.keyAt(i).empty()) {
        EXPECT_EQ(sections.findKey(VB::LCase(sections.keyAt(i))), i);
      }
    }
  };
  for (const char* key : {"A", "B", "C", "D"}) sections.Add(section(0, 0), key);
  check("added");
  sections.Insert(2, section(0, 0), "X");
  check("inserted second");
  sections.Remove(1);
  check("first removed");
  sections.Insert(1, section(0, 0));  // no key
  sections.Remove("c");
  sections.Insert(3, section(0, 0), "Y");
  check("several changes before one lookup");
  sections.Add(section(0, 0), "E");
  check("appended");
  EXPECT_EQ(sections.findKey("a"), 0);
  EXPECT_EQ(sections.findKey("c"), 0);
  sections.Clear();
  sections.Add(section(0, 0), "B");
  EXPECT_EQ(sections.findKey("b"), 1);
}

std::vector<float> bottoms(const ModelCollection<clsMastGeometry>& sections) {
  std::vector<float> out;
  for (const auto& s : sections) out.push_back(s->bottomelevation);
  return out;
}

TEST(SortCollectionByProperty, NumericOrdersAndEqualValuesKeepOrderAndKeys) {
  ModelCollection<clsMastGeometry> sections;
  sections.Add(section(10, 1), "a");
  sections.Add(section(9, 2), "b");
  sections.Add(section(100, 3), "c");
  sections.Add(section(9, 4), "d");  // equal to b: both kept, in source order
  const auto up = modCollectionFunc::SortCollectionByProperty(sections, "BottomElevation", true, false);
  EXPECT_EQ(bottoms(up), (std::vector<float>{9, 9, 10, 100}));
  EXPECT_EQ(up.item(1)->topelevation, 2);
  EXPECT_EQ(up.item(2)->topelevation, 4);
  EXPECT_EQ(up.item("d")->topelevation, 4);
  EXPECT_EQ(up.keyAt(4), "c");
  const auto down = modCollectionFunc::SortCollectionByProperty(sections, "bottomelevation", true, true);
  EXPECT_EQ(bottoms(down), (std::vector<float>{100, 10, 9, 9}));
  EXPECT_EQ(sections.Count(), 4);  // the source is left as it was
  EXPECT_EQ(modCollectionFunc::SortCollectionByProperty(ModelCollection<clsMastGeometry>{},
                                                        "bottomelevation", true, false)
                .Count(),
            0);
}

TEST(SortCollectionByProperty, TextOrderIsByCharacterCodeAndAlwaysAscending) {
  ModelCollection<clsMastGeometry> sections;
  for (const char* name : {"b", "B", "10", "9", "100", "a"}) sections.Add(section(0, 0, name));
  for (bool descending : {false, true}) {
    const auto sorted =
        modCollectionFunc::SortCollectionByProperty(sections, "risa_paneltype", false, descending);
    std::vector<std::string> names;
    for (const auto& s : sorted) names.push_back(s->risa_paneltype());
    EXPECT_EQ(names, (std::vector<std::string>{"10", "100", "9", "B", "a", "b"}));
  }
  EXPECT_THROW(modCollectionFunc::SortCollectionByProperty(sections, "nosuch", false, false),
               VB::Error);
}

TEST(MergeEqual, NeighboursOfEqualShapeBecomeOneSection) {
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  for (float top : {30.0f, 20.0f, 10.0f}) model.colMastGeometry.Add(section(top - 10, top));
  model.colMastGeometry.Add(section(-10, 0, "Z"));
  model.MergeEqualMastGeometry();
  ASSERT_EQ(model.colMastGeometry.Count(), 2);
  EXPECT_EQ(model.colMastGeometry.item(1)->topelevation, 30);
  EXPECT_EQ(model.colMastGeometry.item(1)->bottomelevation, 0);
  EXPECT_EQ(model.colMastGeometry.item(2)->panelType(), "Z");

  for (int16_t leg : {1, 1, 2}) {
    auto set = std::make_shared<clsMastMaterials>();
    set->legmaterialID = leg;
    set->topelevation = float(model.colMastMaterials.Count() + 1) * 10;
    model.colMastMaterials.Add(set);
  }
  model.MergeEqualMastMaterials();
  ASSERT_EQ(model.colMastMaterials.Count(), 2);
  EXPECT_EQ(model.colMastMaterials.item(1)->topelevation, 10);
}

TEST(MergeEqual, RunsMergeAsTheWalkFromTheEndGoes) {
  // Legs 1 1 2 2 2 1 with tops 10..60. From the end: (1,60)/(2,50) differ; (2,50)/(2,40) merge
  // to 2:40; that with (2,30) to 2:30; 2:30/(1,20) differ; (1,20)/(1,10) merge to 1:10.
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  for (int16_t leg : {1, 1, 2, 2, 2, 1}) {
    auto set = std::make_shared<clsMastMaterials>();
    set->legmaterialID = leg;
    set->topelevation = float(model.colMastMaterials.Count() + 1) * 10;
    model.colMastMaterials.Add(set, "s" + std::to_string(model.colMastMaterials.Count() + 1));
  }
  model.MergeEqualMastMaterials();
  std::vector<std::pair<int16_t, float>> left;
  for (const auto& set : model.colMastMaterials) left.emplace_back(set->legmaterialID, set->topelevation);
  EXPECT_EQ(left, (std::vector<std::pair<int16_t, float>>{{1, 10.0f}, {2, 30.0f}, {1, 60.0f}}));
  // The later entry of each run stays, under its own key; the merged ones' keys go with them.
  std::vector<int32_t> positions;
  for (const char* key : {"s1", "s2", "s3", "s4", "s5", "s6"}) positions.push_back(model.colMastMaterials.findKey(key));
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 0, 0, 2, 3}));
}

TEST(WriteTable, TitleOnceThenEveryRowInOrder) {
  ModelCollection<clsMastMaterials> sets;
  std::ostringstream empty;
  modCollectionFunc::WriteTable(sets, empty);
  EXPECT_EQ(empty.str(), "");
  sets.Add(std::make_shared<clsMastMaterials>());
  sets.Add(std::make_shared<clsMastMaterials>());
  sets.item(2)->legmaterialID = 4;
  std::ostringstream file;
  modCollectionFunc::WriteTable(sets, file);
  EXPECT_EQ(file.str(), "LATTICE MAST MATERIALS\r\n0,0,0,0,0,0,0,0,0\r\n0,0,4,0,0,0,0,0,0\r\n");
}

}  // namespace
