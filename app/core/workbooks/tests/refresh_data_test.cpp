#include "refresh_data.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

struct PaneWindow : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  void SetUp() override {
    win.bvLCTbls.resize(2);
    win.PrjNOfLC = 2;
    win.PrjCurLoadC = 2;
  }
};

TEST_F(PaneWindow, ProjectWideTabAttachesToThePanesGrid) {
  win.LastClicked = 2;
  win.bkGenSplit.Attach(win.bvGenTbls.Handle());
  win.bvGenTbls.Attach(win.bvTemp.Handle());  // gone astray
  RefreshData(win);
  EXPECT_EQ(win.bvGenTbls.Handle(), win.bkGenSplit.Handle());
  win.LastClicked = 1;
  RefreshData(win);
  EXPECT_EQ(win.bvGenTbls.Handle(), win.bkGenTbls.Handle());
}

TEST_F(PaneWindow, LoadCaseTabAttachesTheCurrentLoadCase) {
  win.tclMain.Tab = 1;
  const WorkbookHandle first = win.bvLCTbls[0].Handle();
  win.bkLCTbls.Attach(first);
  win.bvLCTbls[1].Attach(win.bkLCSplit.Handle());
  RefreshData(win);
  EXPECT_EQ(win.bvLCTbls[1].Handle(), first);
  EXPECT_EQ(win.bvLCTbls[0].Handle(), first);
  EXPECT_NE(win.bvGenTbls.Handle(), first);
  win.PrjNOfLC = 0;
  win.bvLCTbls[1].Attach(win.bvTemp.Handle());
  RefreshData(win);  // no load case: nothing happens
  EXPECT_EQ(win.bvLCTbls[1].Handle(), win.bvTemp.Handle());
}

}  // namespace
