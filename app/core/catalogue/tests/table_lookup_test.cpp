#include "table_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using General::FindTblIndex;
using General::FindTblIndexByNum;
using General::FindTblIndexForLoad;
using General::TitlesMatch;

namespace {

TblInfo record(const std::string& title, int32_t repType = 0, int16_t number = 1, bool attach = false) {
  TblInfo t;
  t.Title = title;
  t.RepType = repType;
  t.TblNum = number;
  t.HasAttachCol = attach;
  return t;
}

int16_t lastOf(const std::vector<TblInfo>& list) { return static_cast<int16_t>(list.size() - 1); }

const std::vector<TblInfo> kList = {
    record("GUY GEOMETRY", 1, 23, true),
    record("GUY GEOMETRY", 2, 23),
    record("GUY GEOMETRY CALCULATED", 2, 23),
    record("LADDER GEOMETRY", 0, 4),
    record("LADDER GEOMETRY", 0, 5),
    record("[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", 0, 16),
    record("ITEM 3*3", 0, 30),
};

}  // namespace

TEST(TitlesMatch, WordByWordContainment) {
  EXPECT_TRUE(TitlesMatch("GUY GEOMETRY", "guy geom"));
  EXPECT_TRUE(TitlesMatch("GUY  GEOMETRY", "  GUY \t GEOMETRY "));
  EXPECT_FALSE(TitlesMatch("GUY GEOMETRY CALCULATED", "GUY GEOMETRY"));
  EXPECT_FALSE(TitlesMatch("GUY GEOMETRY", "GEOMETRY GUY"));
  EXPECT_FALSE(TitlesMatch("GUY GEOM", "GUY GEOMETRY"));
}

TEST(FindTblIndex, FirstMatchByWordsValuesAndReportKind) {
  struct Case {
    const char* title;
    int16_t repType;
    int16_t want;
  };
  const Case cases[] = {
      {"guy geometry", -1, 0},
      {"GUY GEOM", -1, 0},
      {"GUY GEOMETRY", 2, 1},  // the record of kind 1 is passed over
      {"GUY GEOMETRY", 3, -1},
      {"GUY GEOMETRY CALCULATED", -1, 2},
      {"GUY", -1, -1},
      {"  LADDER   GEOMETRY ", -1, 3},  // the first of two records wins
      {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", -1, 5},
      {"ITEM *3", -1, -1},  // the words match, but the title reads as other values
      {"ITEM 3*3", -1, 6},
      {"", -1, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindTblIndex(c.title, kList, lastOf(kList), c.repType), c.want) << c.title;
  EXPECT_TRUE(TitlesMatch(kList[6].Title, "ITEM *3"));
}

TEST(FindTblIndex, SearchesOnlyUpToTheLastIndex) {
  EXPECT_EQ(FindTblIndex("LADDER GEOMETRY", kList, 2), -1);
  EXPECT_EQ(FindTblIndex("LADDER GEOMETRY", kList, 3), 3);
  EXPECT_EQ(FindTblIndex("LADDER GEOMETRY", kList, 200), 3);
  EXPECT_EQ(FindTblIndex("LADDER GEOMETRY", {}, -1), -1);
}

TEST(FindTblIndexForLoad, ExposureFactorsGoToTheFirstExposureTable) {
  const std::vector<TblInfo> list = {record("WIND LOADING"), record("EXPOSURE FACTORS(Type=7)"),
                                     record("EXPOSURE FACTORS(Type=4)"), record("ITEM 3*3")};
  struct Case {
    const char* title;
    int16_t want;
  };
  const Case cases[] = {{"EXPOSURE FACTORS", 1}, {"exposure factors", 1}, {"EXPO FACT", 1},
                        {"EXPOSURE FACTORS(Type=4)", 2}, {"WIND LOAD", 0}, {"ITEM *3", 3},
                        {"EXPOSURE", -1}};
  for (const Case& c : cases) EXPECT_EQ(FindTblIndexForLoad(c.title, list, lastOf(list)), c.want) << c.title;
}

TEST(FindTblIndexByNum, StopsAtTheFirstUnfilledRecord) {
  const std::vector<TblInfo> list = {record("A", 0, 12), record("B", 0, 5), record("C", 0, 0), record("D", 0, 7)};
  EXPECT_EQ(FindTblIndexByNum(5, list, 4), 1);
  EXPECT_EQ(FindTblIndexByNum(7, list, 4), -1);
  EXPECT_EQ(FindTblIndexByNum(99, list, 4), -1);
  EXPECT_EQ(FindTblIndexByNum(5, list, 1), -1);
  EXPECT_EQ(FindTblIndexByNum(12, list, 40), 0);
}

TEST(TblHasComments, AttachmentFlagOfTheFoundTable) {
  EXPECT_TRUE(CommonFunctions::TblHasComments("guy geometry", kList));
  EXPECT_FALSE(CommonFunctions::TblHasComments("GUY GEOMETRY CALCULATED", kList));
  EXPECT_FALSE(CommonFunctions::TblHasComments("NO SUCH TABLE", kList));
  EXPECT_FALSE(CommonFunctions::TblHasComments("GUY GEOMETRY", {}));
}

TEST(TblInfo, SheetHiddenAndCalculatedColumns) {
  TblInfo t;
  EXPECT_FALSE(t.HasSheet());
  for (int32_t type : {-1, 1, 2}) {
    t.TblType = type;
    EXPECT_TRUE(t.HasSheet()) << type;
  }
  t.FirstHiddenCol = 3;
  EXPECT_FALSE(t.IsHiddenCol(3));
  t.LastHiddenCol = 5;
  EXPECT_FALSE(t.IsHiddenCol(2));
  EXPECT_TRUE(t.IsHiddenCol(3));
  EXPECT_TRUE(t.IsHiddenCol(5));
  EXPECT_FALSE(t.IsHiddenCol(6));
  t.FirstHiddenCol = 0;
  EXPECT_FALSE(t.IsHiddenCol(4));

  t.CalcCols = {0};
  EXPECT_FALSE(t.IsCalcCol(0));
  EXPECT_FALSE(t.IsCalcCol(1));
  t.CalcCols = {4, 6};
  EXPECT_TRUE(t.IsCalcCol(6));
  EXPECT_FALSE(t.IsCalcCol(5));
}

TEST(TblInfo, CopiesOwnTheirLists) {
  TblInfo source = record("GUY GEOMETRY");
  source.ColKinds = {2, 3};
  source.UpLimits.emplace_back(100.0);
  source.UpLimits.emplace_back(std::string("X"));
  std::vector<TblInfo> catalogue{source};
  std::vector<TblInfo> window = catalogue;
  window[0].ColKinds[0] = 1;
  window[0].UpLimits[1] = 1.0;
  window[0].Title = "CHANGED";
  EXPECT_EQ(catalogue[0].ColKinds, (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(catalogue[0].UpLimits[1], LimitValue(std::string("X")));
  EXPECT_EQ(catalogue[0].Title, "GUY GEOMETRY");
}
