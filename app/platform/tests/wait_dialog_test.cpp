/*
 * Takes a wait dialog through opening, changes, repaints and closing, and reads what each refresh
 * showed from a list of repaints. What is set while it is open holds until unload, and the next
 * show starts from the design values again. A show on an open dialog changes nothing.
 */
#include "scripted_wait_dialog.h"

#include <gtest/gtest.h>

TEST(dlgWait, EachOpeningStartsFromTheDesignValues) {
  ScriptedWaitDialog dlg;
  dlg.show();
  dlg.setMessage("Checking Data...");
  dlg.setSecondRowVisible(true);
  dlg.setBarVisible(false);
  dlg.setRange(10, 220);
  dlg.step(10);
  dlg.refresh();
  dlg.unload();
  dlg.show();
  dlg.refresh();
  ASSERT_EQ(dlg.repaints().size(), 2u);
  const auto& before = dlg.repaints()[0];
  EXPECT_EQ(before.message, "Checking Data...");
  EXPECT_TRUE(before.secondRowVisible);
  EXPECT_FALSE(before.barVisible);
  // setRange(10, 220) leaves the value at its minimum of 10, and step(10) adds 10.
  EXPECT_EQ(before.value, 20);
  const auto& after = dlg.repaints()[1];
  EXPECT_EQ(after.message, "Please wait...");
  EXPECT_FALSE(after.secondRowVisible);
  EXPECT_TRUE(after.barVisible);
  EXPECT_EQ(after.min, 0);
  EXPECT_EQ(after.max, 1000);
  EXPECT_EQ(after.value, 0);
}

TEST(dlgWait, ASecondOpeningKeepsTheWindowAndItsState) {
  ScriptedWaitDialog dlg;
  dlg.show();
  dlg.setMessage("Loading Project...");
  dlg.setValue(40);
  dlg.show();
  EXPECT_EQ(dlg.openings(), 1);
  EXPECT_EQ(dlg.message(), "Loading Project...");
  EXPECT_EQ(dlg.value(), 40);
}

TEST(dlgWait, AClosedDialogShowsNothing) {
  ScriptedWaitDialog dlg;
  dlg.refresh();
  dlg.unload();
  EXPECT_TRUE(dlg.repaints().empty());
  // Without a show before it, an unload does not count as a closing.
  EXPECT_EQ(dlg.closings(), 0);
  dlg.show();
  dlg.setValue(dlg.max());
  dlg.unload();
  EXPECT_FALSE(dlg.isOpen());
  EXPECT_EQ(dlg.closings(), 1);
}
