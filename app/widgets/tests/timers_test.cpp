#include "timers.h"

#include "fake_timers.h"

#include <gtest/gtest.h>

TEST(CTimer, IntervalStartsAndStops) {
  FakeTimers sys;
  CTimer t(sys);
  EXPECT_EQ(t.Interval(), 1000);
  EXPECT_FALSE(t.Enabled());
  int ticks = 0;
  t.Timer = [&] { ++ticks; };
  t.setInterval(50);  // a new positive interval starts it
  EXPECT_TRUE(t.Enabled());
  EXPECT_EQ(sys.period(), 50);
  sys.tickAll();
  EXPECT_EQ(ticks, 1);
  t.setEnabled(false);
  EXPECT_TRUE(sys.running.empty());
  EXPECT_EQ(t.Interval(), 50);
  t.setEnabled(true);
  t.setEnabled(true);
  EXPECT_EQ(sys.running.size(), 1u);
  t.setInterval(-3);  // stops, keeps the interval
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(t.Interval(), 50);
  sys.tickAll();
  EXPECT_EQ(ticks, 1);
}

TEST(TimerX, IntervalZeroStopsWhileEnableStaysTrue) {
  FakeTimers sys;
  TimerX t(sys);
  int ticks = 0;
  t.Timer = [&] { ++ticks; };
  t.setEnable(true);  // Interval 0: nothing runs
  EXPECT_FALSE(t.running());
  t.setInterval(500);  // recorded, nothing starts until Enable is set again
  EXPECT_FALSE(t.running());
  t.setEnable(true);
  t.setEnable(true);
  EXPECT_EQ(sys.starts, 1);
  sys.tickAll();
  EXPECT_EQ(ticks, 1);
  t.setInterval(250);  // restarted with the new period
  EXPECT_EQ(sys.period(), 250);
  t.setInterval(0);
  EXPECT_FALSE(t.running());
  EXPECT_TRUE(t.Enable());
  sys.tickAll();
  EXPECT_EQ(ticks, 1);
  t.setInterval(-5);
  EXPECT_EQ(t.Interval(), 0);
}

TEST(TimerX, TwoControlsTickApartAndPersist) {
  FakeTimers sys;
  TimerX a(sys), b(sys);
  int ta = 0, tb = 0;
  a.Timer = [&] { ++ta; };
  b.Timer = [&] { ++tb; };
  PropertyBag bag;
  bag.writeInt("interval", 600000, 0);
  bag.writeBool("Enable", true, false);
  a.ReadProperties(bag);
  EXPECT_FALSE(a.running());  // reading starts nothing
  EXPECT_EQ(a.Interval(), 600000);
  a.setEnable(true);
  b.setInterval(100);
  b.setEnable(true);
  sys.tickAll();
  a.setEnable(false);
  sys.tickAll();
  EXPECT_EQ(ta, 1);
  EXPECT_EQ(tb, 2);
  PropertyBag out;
  a.WriteProperties(out);
  EXPECT_EQ(out.readInt("Interval", 0), 600000);
  EXPECT_FALSE(out.contains("Enable"));
}
