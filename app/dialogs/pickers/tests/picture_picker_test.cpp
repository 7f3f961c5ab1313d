/*
 * Checks the shared picker engine through several specs and derived dialogs: which code a
 * double-click stores and enters, which grid receives it, and that a plain click changes only the
 * look. RecordingHost starts both grids with row 4, column 1 active, which is where the expected
 * cells come from.
 */
#include "picture_picker.h"

#include "recording_host.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const PickerSpec* spec;
  std::int16_t index;
  const char* written;
};
// Panel codes are entered bare, antenna codes are filled to 6 characters and material codes to 12,
// so GRID gains two blanks and WF ten.
const Case kCodes[] = {
    {&kPanelTypesSpec, 1, "A"},      {&kPanelTypesSpec, 2, "V"},       {&kPanelTypesSpec, 3, "X"},
    {&kPanelTypesSpec, 6, "C"},      {&kPanelTypesSpec, 7, "D"},       {&kAntTypesSpec, 1, "GRID  "},
    {&kAntTypesSpec, 4, "STD+R "},   {&kAntTypesSpec, 6, "KS    "},    {&kMaterialTypesSpec, 2, "WF          "},
    {&kMaterialTypesSpec, 7, "RHS         "},
};

TEST(PicturePicker, DoubleClickEntersThePaddedCodeThroughTheEndOfEdit) {
  for (const auto& c : kCodes) {
    RecordingHost host;
    PicturePicker picker(*c.spec);
    EXPECT_EQ(picker.code(), "");
    picker.DblClick(c.index, host);
    EXPECT_EQ(picker.code(), c.written) << c.spec->caption << " " << c.index;
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].editText, c.written);
    EXPECT_EQ(host.calls[0].cellText, c.written);
    EXPECT_EQ(host.calls[0].row, 4);
    EXPECT_EQ(host.calls[0].col, 1);
  }
}

TEST(PicturePicker, PanelPicturesStandInDesignOrderWithCodesByIndex) {
  std::string order;
  for (const auto& p : kPanelTypesSpec.pictures) order += p.code;
  EXPECT_EQ(order, "AVXSZDC");
  // Position and control index part ways here: D with index 7 stands before C with index 6, so a
  // lookup by position would enter the wrong code.
  EXPECT_EQ(kPanelTypesSpec.pictures[5].index, 7);
  EXPECT_EQ(kPanelTypesSpec.pictures[6].index, 6);
}

TEST(PicturePicker, TheGridFollowsThePaneClickedLast) {
  RecordingHost host;
  dlgPanelTypes picker;
  // 2 selects the split grid and 1 the main one; changing it between two double-clicks shows that
  // the grid is chosen anew each time.
  host.win.LastClicked = 2;
  picker.DblClick(3, host);
  host.win.LastClicked = 1;
  picker.DblClick(4, host);
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].grid, &host.win.bkGenSplit);
  EXPECT_EQ(host.calls[1].grid, &host.win.bkGenTbls);
  EXPECT_EQ(host.win.bkGenSplit.TextRC(4, 1), "X");
  EXPECT_EQ(picker.panelType(), "S");
}

TEST(PicturePicker, NoProjectWindowKeepsTheCodeAndWritesNothing) {
  RecordingHost host;
  host.open = false;
  dlgAntTypes picker;
  picker.DblClick(2, host);
  // The code is kept, padding included, although no grid receives it.
  EXPECT_EQ(picker.AntennaType(), "HP    ");
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(host.win.bkGenTbls.TextRC(4, 1), "");
}

TEST(PicturePicker, ClickHighlightsOnePictureAndWritesNothing) {
  RecordingHost host;
  dlgPanelTypes picker;
  EXPECT_FALSE(picker.look(1).raised);
  picker.Click(5);
  EXPECT_TRUE(picker.look(5).raised);
  EXPECT_EQ(picker.look(5).backColor, 0);
  EXPECT_EQ(picker.look(5).fillStyle, 2);
  EXPECT_FALSE(picker.look(1).raised);
  EXPECT_EQ(picker.look(1).backColor, 0xFFFFFF);
  EXPECT_EQ(picker.look(1).fillStyle, 1);
  EXPECT_EQ(picker.code(), "");
  picker.Click(9);  // no such picture
  // An index without a picture leaves the earlier highlight standing instead of clearing it.
  EXPECT_EQ(picker.highlighted(), 5);
}

}  // namespace
