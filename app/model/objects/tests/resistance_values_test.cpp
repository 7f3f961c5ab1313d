#include "resistance_values.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ResistanceValues, KeyedRecords) {
  clsResistValuesCollect records;
  clsResistanceValues first;
  first.mCr = 12.5f;
  records.Add(first, "0-10-Leg");
  clsResistanceValues second;
  second.mCr = 99;
  try {
    records.Add(second, "0-10-LEG");
    FAIL() << "a repeated key was taken";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 457);
  }
  ASSERT_EQ(records.Count(), 1);
  EXPECT_EQ(records.item("0-10-leg")->mCr, 12.5f);
  const auto unkeyed = records.Add(second, "");
  EXPECT_EQ(records.item(2), unkeyed);
  EXPECT_EQ(records.keyAt(2), "");
  int walked = 0;
  for (const auto& r : records) walked += r != nullptr;
  EXPECT_EQ(walked, 2);
  records.Remove(1);
  EXPECT_EQ(records.item(1), unkeyed);
  EXPECT_THROW(records.Remove("0-10-Leg"), VB::Error);
  EXPECT_EQ(records.Find("0-10-Leg"), nullptr);
}

// A removed key may be used again; the keys still match without regard to case.
TEST(ResistanceValues, RemovedKeysAreFreeAgain) {
  clsResistValuesCollect records;
  clsResistanceValues r;
  r.CR = 1;
  records.Add(r, "10-20-Diagonal");
  r.CR = 2;
  records.Add(r, "20-30-Diagonal");
  records.Remove("10-20-DIAGONAL");
  ASSERT_EQ(records.Count(), 1);
  EXPECT_EQ(records.keyAt(1), "20-30-Diagonal");
  r.CR = 3;
  records.Add(r, "10-20-diagonal");
  ASSERT_NE(records.Find("10-20-Diagonal"), nullptr);
  EXPECT_EQ(records.Find("10-20-Diagonal")->CR, 3);
  records.Clear();
  EXPECT_EQ(records.Count(), 0);
  EXPECT_EQ(records.Find("20-30-Diagonal"), nullptr);
  EXPECT_NO_THROW(records.Add(r, "20-30-Diagonal"));
}

TEST(ResistanceValues, EachValueIsItsOwn) {
  clsResistanceValues r;
  r.Anv = 5;
  r.Agv = 7;
  EXPECT_EQ(r.Anv, 5);
  EXPECT_EQ(r.Agv, 7);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r.fu()));
  r.fu(36.5);
  EXPECT_EQ(std::get<double>(r.fu()), 36.5);
  const auto object = std::make_shared<int>(3);
  r.fu(object);
  EXPECT_EQ(std::get<std::shared_ptr<void>>(r.fu()), object);
}

}  // namespace
