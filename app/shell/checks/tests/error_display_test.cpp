/*
 * Checks how an error list is shown for a project: the strip gets a title, its grid is emptied,
 * the matching log is loaded, and the strip remembers whose window it speaks for. DisplayErrors
 * drives a RecordingStrip, which notes the loads instead of reading logs. Two project windows
 * share one strip, so the tests also follow who owns it when a second project takes over or a
 * window unloads.
 */
#include "error_display.h"

#include "check_error_logs.h"
#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A strip that records what the display asked of it; its loaders note the log they were given
// and whether the strip was hidden while it filled.
class RecordingStrip : public ErrorStrip {
public:
  RecordingStrip() {
    // The sheet has to exist before it can be made the current one.
    grid.SetNumSheets(1);
    grid.SetSheet(1);
    grid.SetMaxCol(5);
  }
  void SetStripVisible(bool v) override { visible = v; }
  void SetStripTitle(std::string_view t) override { title = std::string(t); }
  Workbook& ErrorGrid() override { return grid; }
  void LoadErrorsBin(const std::string& path) override { loads.push_back(Note("bin ", path)); }
  void LoadErrPelmora(const std::string& path) override { loads.push_back(Note("err ", path)); }

  // Adds " (shown)" if the strip is visible at the moment of loading, so a note without it means
  // the strip was hidden while it filled.
  std::string Note(const std::string& kind, const std::string& path) const {
    return kind + path + (visible ? " (shown)" : "");
  }

  bool visible = false;
  std::string title = "old title";
  Workbook grid;
  std::vector<std::string> loads;
};

class ErrorDisplayTest : public ::testing::Test {
protected:
  // Both windows are built on the same prompter and catalogue, which are declared above them and
  // so are ready first. The blanks around Site A are there to be trimmed in the strip's title.
  ErrorDisplayTest() : a(prompter, catalogue), b(prompter, catalogue) {
    a.prjName = "Alpha";
    a.txtPrjTitle = "  Site A ";
    b.prjName = "Beta";
    b.txtPrjTitle = "Site B";
  }
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora a, b;
  RecordingStrip strip;
};

TEST_F(ErrorDisplayTest, KindsSetTitleAndLoadTheirLogWhileHidden) {
  struct Case {
    std::int16_t kind;
    const char* title;
    const char* load;
  };
  const Case cases[] = {
      {1, "Errors in Data->Project: Site A[Alpha]", "bin /edition/KRXBINERR.LOG"},
      {2, "Load Calculations Warnings and Errors->Project: Site A[Alpha]", "err /user/ERR.LOG"},
  };
  // In the second pass the strip is still shown from the first, so a note without " (shown)" then
  // means that the call itself hid it.
  for (const auto& c : cases) {
    strip.loads.clear();
    // The recording loaders add no lines, so the single empty row left afterwards comes from the
    // display's own clearing, not from a load.
    strip.grid.SetMaxRow(7);
    strip.grid.SetTextRC(3, 1, "stale line");
    // The folders are passed user first, edition second: kind 1 takes its log from the edition
    // folder, kind 2 from the user folder.
    DisplayErrors(a, c.kind, strip, "/user", "/edition");
    EXPECT_EQ(strip.title, c.title);
    ASSERT_EQ(strip.loads, std::vector<std::string>{c.load});
    EXPECT_TRUE(strip.visible);
    EXPECT_EQ(strip.ErrListForm(), &a);
    EXPECT_EQ(strip.grid.MaxRow(), 1);
    EXPECT_EQ(strip.grid.TextRC(3, 1), "");
  }
}

TEST_F(ErrorDisplayTest, UnknownKindKeepsTitleAndShowsOneEmptyRow) {
  strip.grid.SetMaxRow(4);
  strip.grid.SetTextRC(1, 1, "ERROR: old");
  // A kind without a title or log still empties the grid, shows the strip and takes it over for
  // the window.
  DisplayErrors(a, 3, strip, "/user", "/edition");
  EXPECT_EQ(strip.title, "old title");
  EXPECT_TRUE(strip.loads.empty());
  EXPECT_EQ(strip.grid.MaxRow(), 1);
  EXPECT_EQ(strip.grid.TextRC(1, 1), "");
  EXPECT_TRUE(strip.visible);
  EXPECT_EQ(strip.ErrListForm(), &a);
}

TEST_F(ErrorDisplayTest, LaterProjectTakesTheStripOver) {
  DisplayErrors(a, kShowCheckErrors, strip, "/user", "/edition");
  DisplayErrors(b, kShowCheckErrors, strip, "/user", "/edition");
  EXPECT_EQ(strip.ErrListForm(), &b);
  EXPECT_EQ(strip.title, "Errors in Data->Project: Site B[Beta]");
  EXPECT_EQ(strip.loads.back(), "bin /edition/KRXBINERR.LOG");  // one pair for every project
}

TEST_F(ErrorDisplayTest, OnlyTheWindowShownClosesTheStripWhenItUnloads) {
  DisplayErrors(a, kShowCheckErrors, strip, "/user", "/edition");
  // Beta does not own the strip, so its unloading changes nothing; when Alpha unloads, the strip
  // is hidden and its owner forgotten, so no pointer to a closed window stays behind.
  strip.ProjectWindowUnloading(b);
  EXPECT_TRUE(strip.visible);
  EXPECT_EQ(strip.ErrListForm(), &a);
  strip.ProjectWindowUnloading(a);
  EXPECT_FALSE(strip.visible);
  EXPECT_EQ(strip.ErrListForm(), nullptr);
  DisplayErrors(b, kShowLoadErrors, strip, "/user", "/edition");
  // Closing the strip by hand drops the owner just as the unloading does.
  strip.CloseStrip();
  EXPECT_FALSE(strip.visible);
  EXPECT_EQ(strip.ErrListForm(), nullptr);
}

TEST_F(ErrorDisplayTest, BlankTitleLeavesBracketRightAfterTheHead) {
  a.txtPrjTitle = "   ";
  // The title is trimmed to nothing, and the one blank before the bracket belongs to the fixed
  // head.
  EXPECT_EQ(ErrorStripTitle(a, kShowCheckErrors), "Errors in Data->Project: [Alpha]");
}

}  // namespace
