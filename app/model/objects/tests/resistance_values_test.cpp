#include "resistance_values.h"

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
  EXPECT_EQ(records.mCol.keyAt(2), "");
  int walked = 0;
  for (const auto& r : records) walked += r != nullptr;
  EXPECT_EQ(walked, 2);
  records.Remove(1);
  EXPECT_EQ(records.item(1), unkeyed);
  EXPECT_THROW(records.Remove("0-10-Leg"), VB::Error);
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
