#include "table_definitions.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<TblInfo> listOf(std::initializer_list<const char*> titles) {
  std::vector<TblInfo> list;
  for (const char* t : titles) list.emplace_back().Title = t;
  return list;
}

std::vector<std::string> titles(const std::vector<TblInfo>& list) {
  std::vector<std::string> out;
  for (const auto& t : list) out.push_back(t.Title);
  return out;
}

FixedCatalogue catalogueFor(std::int16_t edition) {
  FixedCatalogue c(edition);
  c.lists["TblInfoLstG_M"] = listOf({"G1", "G2"});
  c.lists["TblInfoLstG_I"] = listOf({"GI"});
  c.lists["TblInfoLstUPole_I"] = listOf({"UP"});
  c.lists["TblInfoLstA_I"] = listOf({"A"});
  c.lists["TblInfoLstSelvaq_M"] = listOf({"S"});
  c.lists["TblInfoLstTorvale_M"] = listOf({"T"});
  c.lists["TblInfoLstTorvale_I"] = listOf({"TI"});
  c.lists["TblInfoLstVandrell_I"] = listOf({"VI"});
  c.lists["TblInfoLstQuarvent_M"] = listOf({"Q"});
  return c;
}

TEST(GetTblInfoLst, BaseListThenTheTowerTypesOutputLists) {
  struct Case {
    std::int16_t edition;
    const char* standard;
    std::int16_t tower;
    const char* units;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {0, "G", 2, "M", {"G1", "G2", "S", "T"}},
      {1, "H", 1, "M", {"G1", "G2", "T"}},
      {0, "G", 1, "I", {"GI", "TI"}},
      {0, "U", 3, "I", {"UP", "VI"}},
      {0, "A", 4, "I", {"A", "VI"}},
      {0, "G", 2, "i", {"G1", "G2", "S", "T"}},  // only "I" is imperial
      {2, "G", 2, "M", {"Q"}},                   // cable-network: nothing appended
      {0, "Z", 1, "I", {"old", "TI"}},           // no list: the old one stays, outputs appended
  };
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    const FixedCatalogue catalogue = catalogueFor(c.edition);
    frmPelmora win(prompter, catalogue);
    win.TblInfoList = listOf({"old"});
    GetTblInfoLst(win, c.standard, c.tower, c.units);
    EXPECT_EQ(titles(win.TblInfoList), c.want) << c.edition << " " << c.standard << " " << c.tower;
  }
}

TEST(AppendTblInfoList, AfterTheLastRecord) {
  auto target = listOf({"a"});
  AppendTblInfoList(listOf({"b", "c"}), target);
  AppendTblInfoList({}, target);
  EXPECT_EQ(titles(target), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(IsValueInRange, LimitsAndTheBlankMark) {
  TblInfo def;
  def.LowLimits = {std::string("!"), 0.0, std::string("A"), std::monostate{}};
  def.UpLimits = {std::string("!"), 10.0, std::string("M"), 5.0};
  struct Case {
    CellValue value;
    std::int32_t column;
    bool want;
  };
  const Case cases[] = {
      {std::string("  "), 1, true},   // blank under "!"
      {std::monostate{}, 1, true},
      {std::string(""), 2, false},    // a blank elsewhere is tested: "" is no number in 0..10
      {std::monostate{}, 2, true},    // empty reads as 0
      {5.0, 2, true},
      {10.0, 2, true},
      {10.5, 2, false},
      {-1.0, 2, false},
      {std::string("B"), 3, true},
      {std::string("N"), 3, false},
      {3.0, 3, false},                // a number lies below any text
      {3.0, 4, true},                 // no lower limit: 0
      {-1.0, 4, false},
      {0.0, 2, true},                 // at the lower limit
      {-0.0, 2, true},                // -0 is 0
      {10.000000000000002, 2, false}, // just above the upper limit
      {std::nan(""), 2, true},        // a NaN is neither below nor above a number
  };
  // ColumnRanges holds column 2's limits as numbers; the other columns take IsValueInRange's way.
  const ColumnRanges ranges(def);
  for (const auto& c : cases) {
    EXPECT_EQ(IsValueInRange(c.value, c.column, def), c.want) << c.column;
    EXPECT_EQ(ranges.InRange(c.value, c.column), c.want) << c.column;
  }
  EXPECT_THROW(IsValueInRange(1.0, 5, def), std::out_of_range);
  for (const std::int32_t column : {0, 5}) EXPECT_THROW(ranges.InRange(1.0, column), std::out_of_range) << column;
}

}  // namespace
