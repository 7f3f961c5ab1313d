#include "property_bag.h"

#include <gtest/gtest.h>

TEST(PropertyBag, DefaultsAreNotStoredAndNamesIgnoreCase) {
  PropertyBag bag;
  bag.writeInt("Interval", 600000, 0);
  bag.writeBool("Enable", false, false);
  bag.write("Caption", "", "");
  EXPECT_FALSE(bag.contains("Enable"));
  EXPECT_FALSE(bag.contains("Caption"));
  EXPECT_EQ(bag.readInt("interval", 0), 600000);
  EXPECT_EQ(bag.readInt("Speed", 6), 6);
  bag.writeInt("INTERVAL", 0, 0);
  EXPECT_FALSE(bag.contains("Interval"));
  bag.writeDouble("AspectRatioValue", 0);
  EXPECT_TRUE(bag.contains("AspectRatioValue"));
  bag.writeBool("Blocks", false, true);
  EXPECT_FALSE(bag.readBool("blocks", true));
}
