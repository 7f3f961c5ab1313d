#include "block_progress.h"

#include <gtest/gtest.h>

TEST(UPB, PropertyBounds) {
  UPB bar;
  bar.setBarWidth(40);
  bar.setSpeed(0);
  EXPECT_EQ(bar.Speed(), 1);
  bar.setSpeed(100);
  EXPECT_EQ(bar.Speed(), 60);
  bar.setBlockSize(2);
  EXPECT_EQ(bar.BlockSize(), 4);
  bar.setBlockSize(20);  // a quarter of the bar at most
  EXPECT_EQ(bar.BlockSize(), 10);
  bar.setBarWidth(200);
  bar.setBlockSize(8);
  bar.setBlockSpace(8);
  EXPECT_EQ(bar.BlockSpace(), 6);
  bar.setBlockSpace(5);
  bar.setBlockSize(4);
  EXPECT_EQ(bar.BlockSpace(), 2);
}

TEST(UPB, OneSweepCycle) {
  UPB bar;
  bar.setBarWidth(100);
  bar.setSpeed(3);
  int steps = 0, drawn = 0;
  do {
    drawn += bar.Step() ? 1 : 0;
    ++steps;
  } while (!(bar.FirstFront <= 0 && bar.SecondFront <= 0 && !bar.Returning) && steps < 1000);
  EXPECT_EQ(steps, 138);
  EXPECT_EQ(drawn, 136);
}

TEST(UPB, SeparatorsOnANarrowBarEnd) {
  UPB bar;
  bar.setBarWidth(1);  // the block size is capped at 0 pixels here
  bar.setBlockSize(4);
  bar.FirstFront = 5;
  const auto xs = bar.Separators();
  EXPECT_EQ(xs.size(), 6u);  // every pixel, and the walk ends
  bar.setBarWidth(100);
  bar.setBlockSize(8);
  bar.FirstFront = 20;
  EXPECT_EQ(bar.Separators(), (std::vector<int32_t>{0, 8, 16}));
  bar.Blocks = false;
  EXPECT_TRUE(bar.Separators().empty());
}

TEST(UPB, StoredProperties) {
  UPB bar;
  PropertyBag bag;
  bag.writeInt("ForeColor", 0, 33023);
  bag.writeInt("Speed", 3, 6);
  bar.ReadProperties(bag);
  EXPECT_EQ(bar.ForeColor, 0);
  EXPECT_EQ(bar.Speed(), 3);
  EXPECT_EQ(bar.FollowColor, 0xFFFFFF);
  PropertyBag out;
  bar.WriteProperties(out);
  EXPECT_TRUE(out.contains("ForeColor"));
  EXPECT_FALSE(out.contains("FollowColor"));
  EXPECT_TRUE(out.contains("FontSize"));  // always written
}
