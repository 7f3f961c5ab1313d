/*
 * Drives the material picker's drop-down arrow with a scripted shape list and a recording host,
 * and checks where the list is placed, what reaches the grid and that the list is unloaded.
 * ScriptedList returns the status and pick a test sets and keeps the arguments it was called with.
 * The last test covers the arrows' visibility, which depends on a file in the folder.
 */
#include "material_picker.h"

#include "file_test.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct ScriptedList : ShapeListDialog {
  std::int32_t status = 0;
  std::int32_t width = 3000;
  Pick pick;
  std::string askedShape, askedUnits;
  // These stay at -1 until ShowModal runs, which tells a list never shown from one shown at 0.
  std::int32_t shownLeft = -1, shownTop = -1;
  int unloads = 0;
  std::int32_t LoadEntireDB(std::string_view shapeName, std::string_view units) override {
    askedShape = shapeName;
    askedUnits = units;
    return status;
  }
  std::int32_t Width() const override { return width; }
  Pick ShowModal(std::int32_t left, std::int32_t top) override {
    shownLeft = left;
    shownTop = top;
    return pick;
  }
  void Unload() override { ++unloads; }
};

// The expected place follows from these numbers: 2220 + 1000 gives left 3220, and 1650 + 1275
// gives top 2925.
const DropDownPlace kPlace{2220, 1650, 1275, 1000, 15000};

TEST(MaterialDropDown, ConfirmedPickEntersTheBareCodeAndFourDimensions) {
  RecordingHost host;
  host.win.prjUnits = "M";
  ScriptedList list;
  list.pick = {true, " W8x31 ", {203.0f, 203.5f, 7.2f, 11.0f}};
  dlgMaterialTypes picker;
  picker.DropDownClick(2, host, list, kPlace);
  EXPECT_EQ(list.askedShape, "WIDEFLANGE");
  EXPECT_EQ(list.askedUnits, "M");
  EXPECT_EQ(list.shownLeft, 3220);
  EXPECT_EQ(list.shownTop, 2925);
  ASSERT_EQ(host.calls.size(), 5u);
  // The arrow enters the bare code, without the padding to 12 characters that a double-click adds.
  EXPECT_EQ(host.calls[0].editText, "WF");
  EXPECT_EQ(host.calls[0].col, 1);
  const char* dims[] = {"203", "203.5", "7.2", "11"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(host.calls[1 + k].col, 5 + k);
    EXPECT_EQ(host.calls[1 + k].editText, dims[k]);
    EXPECT_DOUBLE_EQ(host.win.bkGenTbls.NumberRC(4, 5 + k), std::stod(dims[k]));
  }
  // The dimensions went to columns 5 to 8, so the active column has to be set back to 1
  // afterwards.
  EXPECT_EQ(host.win.bkGenTbls.Col(), 1);
  EXPECT_FALSE(host.win.forseKeepDlg);
  EXPECT_EQ(list.unloads, 1);
  EXPECT_EQ(picker.MatType(), "");  // the arrow sets no code of its own
}

TEST(MaterialDropDown, ListBeyondTheScreenStandsLeftOfTheArrow) {
  RecordingHost host;
  ScriptedList list;
  list.width = 14000;
  dlgMaterialTypes picker;
  picker.DropDownClick(1, host, list, kPlace);
  // 3220 + 14000 is 17220, past the limit of 15000, so the list ends at 3220 instead of starting
  // there.
  EXPECT_EQ(list.shownLeft, 3220 - 14000);
}

TEST(MaterialDropDown, UnreadableDatabaseCancelOrBlankDesignationWriteNothing) {
  struct Variant {
    std::int32_t status;
    ShapeListDialog::Pick pick;
  };
  // One variant for each reason to write nothing: a nonzero load status, an unconfirmed pick, a
  // designation of blanks. The first must also keep the list from being shown, yet all three
  // expect one unload.
  const Variant variants[] = {{3, {true, "L2x2", {1, 1, 1, 1}}},
                              {0, {false, "L2x2", {1, 1, 1, 1}}},
                              {0, {true, "   ", {1, 1, 1, 1}}}};
  for (const auto& v : variants) {
    RecordingHost host;
    ScriptedList list;
    list.status = v.status;
    list.pick = v.pick;
    dlgMaterialTypes picker;
    picker.DropDownClick(1, host, list, kPlace);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(list.unloads, 1);
    if (v.status != 0) {
      EXPECT_EQ(list.shownLeft, -1);
    }
  }
}

TEST(MaterialDropDown, ArrowsFollowTheShapesDatabaseFile) {
  const auto dir = std::filesystem::temp_directory_path() / "pickers_shapes_db";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_FALSE(MaterialArrowsVisible(platform::FromPath(dir)));
  std::ofstream(dir / "MaterialI.db") << "x";
  EXPECT_TRUE(MaterialArrowsVisible(platform::FromPath(dir)));
  std::filesystem::remove_all(dir);
}

}  // namespace
