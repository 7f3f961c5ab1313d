#include "wait_dialog_view.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(dlgWaitView, OpensWithTheDesignValues) {
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  dlgWaitView dlg(&owner);
  EXPECT_EQ(dlg.window(), nullptr);
  dlg.show();
  ASSERT_NE(dlg.window(), nullptr);
  EXPECT_EQ(dlg.window()->windowTitle(), "Progress Status");
  EXPECT_EQ(dlg.window()->size(), QSize(294, 72));
  EXPECT_EQ(dlg.window()->parentWidget(), &owner);
  EXPECT_FALSE(dlg.window()->isModal());
  EXPECT_EQ(dlg.window()->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Please wait...");
  EXPECT_FALSE(dlg.lblSecondRow()->isVisible());
  EXPECT_TRUE(dlg.prbWait()->isVisible());
  EXPECT_EQ(dlg.prbWait()->minimum(), 0);
  EXPECT_EQ(dlg.prbWait()->maximum(), 1000);
  EXPECT_EQ(dlg.prbWait()->value(), 0);
  EXPECT_EQ(dlg.prbWait()->geometry(), QRect(8, 50, 273, 15));
}

TEST(dlgWaitView, ShowsWhatTheCallerRepaints) {
  dlgWaitView dlg;
  dlg.show();
  QDialog* first = dlg.window();
  dlg.setMessage("Checking Data...");
  dlg.setSecondRowVisible(true);
  dlg.setRange(10, 50);
  dlg.step(10);
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Please wait...");  // nothing changes before a repaint
  dlg.refresh();
  EXPECT_EQ(dlg.lWaitMessage()->text(), "Checking Data...");
  EXPECT_TRUE(dlg.lblSecondRow()->isVisible());
  EXPECT_EQ(dlg.prbWait()->minimum(), 10);
  EXPECT_EQ(dlg.prbWait()->maximum(), 50);
  EXPECT_EQ(dlg.prbWait()->value(), 20);
  dlg.setValue(900);  // beyond the range: drawn full
  dlg.refresh();
  EXPECT_EQ(dlg.prbWait()->value(), 50);
  dlg.show();  // a second opening keeps the one window
  EXPECT_EQ(dlg.window(), first);
  dlg.window()->reject();  // Escape
  dlg.refresh();
  EXPECT_TRUE(dlg.window()->isVisible());
}

TEST(dlgWaitView, SecondRowTellsTheCallersStage) {
  dlgWaitView dlg;
  dlg.show();
  EXPECT_EQ(dlg.lblSecondRow()->text(), "This process can take a few minutes ....");
  const int designWidth = dlg.lblSecondRow()->width();
  dlg.setSecondRowVisible(true);
  dlg.setSecondRow("Generating 12 wind and ice LCs for Serviceability Limit States...");
  dlg.refresh();
  EXPECT_EQ(dlg.lblSecondRow()->text(), "Generating 12 wind and ice LCs for Serviceability Limit States...");
  EXPECT_GE(dlg.lblSecondRow()->width(), dlg.lblSecondRow()->sizeHint().width());
  EXPECT_GE(dlg.lblSecondRow()->width(), designWidth);
  dlg.unload();
  dlg.show();  // the next opening has the design text again
  EXPECT_EQ(dlg.lblSecondRow()->text(), "This process can take a few minutes ....");
}

TEST(dlgWaitView, EveryOpeningStartsAfresh) {
  dlgWaitView dlg;
  dlg.show();
  dlg.setBarVisible(false);
  dlg.setSecondRowVisible(true);
  dlg.setValue(dlg.max());
  dlg.refresh();
  EXPECT_FALSE(dlg.prbWait()->isVisible());
  dlg.unload();
  EXPECT_EQ(dlg.window(), nullptr);
  dlg.refresh();  // closed: nothing to draw
  dlg.show();
  EXPECT_TRUE(dlg.prbWait()->isVisible());
  EXPECT_FALSE(dlg.lblSecondRow()->isVisible());
  EXPECT_EQ(dlg.prbWait()->value(), 0);
  EXPECT_EQ(dlg.prbWait()->maximum(), 1000);
}

// The dialog takes the keyboard while it shows; once closed, the key the user types next must reach
// the box they typed in before, not wait for a window manager to give it back.
TEST(dlgWaitView, ClosingHandsTheKeyboardBackToTheWindowThatHadIt) {
  QWidget owner;
  auto* cell = new QLineEdit(&owner);
  owner.show();
  owner.activateWindow();
  cell->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &owner);
  dlgWaitView dlg(&owner);
  dlg.show();
  dlg.setMessage("Undo...");
  dlg.refresh();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), dlg.window());
  dlg.unload();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  EXPECT_EQ(QApplication::focusWidget(), cell);
}

}  // namespace
