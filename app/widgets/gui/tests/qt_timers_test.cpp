#include "qt_system_timers.h"
#include "timers.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

TEST(QtSystemTimers, TwoTimerControlsTickAtTheirOwnPeriods) {
  QtSystemTimers sys;
  TimerX fast(sys), slow(sys);
  int f = 0, s = 0;
  fast.Timer = [&] { ++f; };
  slow.Timer = [&] {
    ++s;
    slow.setEnable(false);  // a handler may stop its own timer
  };
  fast.setInterval(10);
  fast.setEnable(true);
  slow.setInterval(40);
  slow.setEnable(true);
  QTest::qWait(200);
  EXPECT_GE(f, 5);
  EXPECT_EQ(s, 1);
  fast.setEnable(false);
  const int stopped = f;
  QTest::qWait(50);
  EXPECT_EQ(f, stopped);
}
