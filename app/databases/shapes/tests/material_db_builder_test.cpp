/*
 * Drives the database builder's dialog through its event handlers, on a database file in a
 * temporary folder. The starting file comes from MaterialDbBytes, which lays out the bytes apart
 * from the code under test, so a save can be compared byte for byte. A test picks a sheet by its
 * picture, changes rows or the clipboard, and then looks at the workbook, the file or the last
 * prompt. The handlers act on the sheet shown, so the picture click has to come before them.
 */
#include "material_db_builder.h"

#include "file_test.h"
#include "held_clipboard.h"
#include "ladrix_test/temp_dir.h"
#include "material_db.h"
#include "scripted_prompter.h"
#include "shape_workbook.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace shapes_test;

namespace {

// The members above dlg are used in its initializer and are built in the order declared, so dlg
// has to stay last.
struct Builder {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  HeldClipboard clipboard;
  const ShapeArrays tables = Tables();
  dlgCreateMaterialDBDirectly dlg{prompter, clipboard, platform::FromPath(dir.path()), tables};

  explicit Builder(const ShapesByType& types) {
    // The file is written before Form_Load, which reads it.
    dir.write("MaterialI.db", MaterialDbBytes(types));
    dlg.Form_Load();
  }
  std::string bytes() const { return ladrix_test::readFile(dir.file("MaterialI.db")); }
};

const Shape kPipe{"PIPE8x0.5", "PIPE203.05x12.69", 8, 8, 0.5f, 0};
// The list is at index 7, TUBE in sheet order, and its records take slots 8 to 10. The first pipe
// comes twice, so a load or save that merged equal shapes would be noticed.
const ShapesByType kTubes{{{}, {}, {}, {}, {}, {}, {}, {kPipe, {"PIPE4x0.226", "PIPE101.52x5.74", 4, 4, 0.226f, 0}, kPipe}}};

}  // namespace

TEST(MaterialDbBuilder, LoadsAsStoredAndSavesTheSameBytes) {
  Builder b(kTubes);
  ASSERT_TRUE(b.dlg.SaveAllEnabled);
  Workbook& g = b.dlg.Booki;
  EXPECT_EQ(g.SheetName(g.Sheet()), "ANGLE");
  b.dlg.pbMaterialTypes_Click(7);
  EXPECT_EQ(g.SheetName(g.Sheet()), "TUBE");
  EXPECT_EQ(g.MaxRow(), 3);
  EXPECT_EQ(g.TextRC(1, 1), "PIPE8x0.5           ");  // the stored field, blanks and all
  // The file holds the single 0.226f, which widened to a double is 0.22599999..., so equality here
  // needs the load to recover the short decimal.
  EXPECT_EQ(g.NumberRC(2, 5), 0.226);
  b.dlg.pbMaterialTypes_Click(8);
  EXPECT_EQ(g.SheetName(g.Sheet()), "SROUND");
  // A type with no shapes still gets one blank row.
  EXPECT_EQ(g.MaxRow(), 1);
  EXPECT_TRUE(modMaterialDB::IsRowEmpty(g, g.Sheet(), 1));
  const std::string before = b.bytes();
  ASSERT_TRUE(b.dlg.cmdSave_Click());
  EXPECT_EQ(b.bytes(), before);
  EXPECT_EQ(g.SheetName(g.Sheet()), "SROUND");  // the sheet shown stays
}

TEST(MaterialDbBuilder, AddedRowsAreBlankAndNotSaved) {
  Builder b(kTubes);
  b.dlg.pbMaterialTypes_Click(7);
  // The number is the sheet's new row count, not the rows to add: 3 rows become 5.
  b.dlg.txtAdd = "5";
  b.dlg.Command1_Click();
  EXPECT_EQ(b.dlg.Booki.MaxRow(), 5);
  EXPECT_TRUE(modMaterialDB::IsRowEmpty(b.dlg.Booki, 8, 4));
  b.dlg.txtAdd = "0";
  b.dlg.Command1_Click();  // no sheet below one row
  EXPECT_EQ(b.dlg.Booki.MaxRow(), 5);
  ASSERT_TRUE(b.dlg.cmdSave_Click());
  EXPECT_EQ(b.bytes(), MaterialDbBytes(kTubes));
}

// Each type's factors: an angle's second leg stays a length and its thickness is kept. At 25.4 mm an
// inch 2.5 in is 63.5 mm and 3/16 in 4.7625 -> 4.76; 8 in is 203.2 mm, 31 lb/ft x 1.488 = 46.128 kg/m.
TEST(MaterialDbBuilder, ConvertsEveryRowWithTheTypesFactors) {
  Builder b(ShapesByType{{{{"L2-1/2x2-1/2x3/16", "old", 2.5f, 2.5f, 0.1875f, 0}}, {{"W8x31", "", 8, 8, 0.285f, 0.435f}}}});
  // The sheet shown after the load is ANGLE. The SI name already in the row is replaced, not kept.
  b.dlg.cmdConvert_Click();
  EXPECT_EQ(b.dlg.Booki.TextRC(1, 2), "L63.5x63.5x4.76");
  b.dlg.pbMaterialTypes_Click(2);
  b.dlg.cmdConvert_Click();
  EXPECT_EQ(b.dlg.Booki.TextRC(1, 2), "W203.2x46.13");
}

TEST(MaterialDbBuilder, CopyAndPasteWholeRows) {
  Builder b(kTubes);
  Workbook& g = b.dlg.Booki;
  b.dlg.pbMaterialTypes_Click(7);
  g.SetSelection(1, 1, 2, 6);
  b.dlg.Command3_Click();
  // The copied name keeps the blanks of its stored field, so a blank follows its nine characters.
  EXPECT_EQ(b.clipboard.text.substr(0, 10), "PIPE8x0.5 ");
  b.dlg.pbMaterialTypes_Click(8);  // SROUND, one blank row
  g.SetSelection(1, 1, 1, 1);
  // Two lines pasted at the one blank row make the sheet grow to two rows; the line end after the
  // last one adds no third.
  b.clipboard.text = "SR1/4\tSR6.35\t0.25\t0.25\t0\t0\r\nSR1/2\tSR12.69\t0.5\t0.5\t0\t0\r\n";
  b.dlg.Command2_Click();
  EXPECT_EQ(g.MaxRow(), 2);
  EXPECT_EQ(g.TextRC(2, 1), "SR1/2");
  EXPECT_EQ(g.NumberRC(2, 3), 0.5);
}

// After a failed load the sheets hold a part of the database: Save All is not offered.
TEST(MaterialDbBuilder, NoSaveAllAfterAFailedLoad) {
  Builder b(kTubes);
  std::string damaged = MaterialDbBytes(kTubes);
  // The middle tube's next link, at byte 8 x 80 + 4 = 644, is turned back to slot 8, so the chain
  // runs in a circle and the load has to fail.
  Put<std::int32_t>(damaged, SlotAt(9) + 4, 8);
  b.dir.write("MaterialI.db", damaged);
  b.dlg.Form_Load();
  EXPECT_FALSE(b.dlg.SaveAllEnabled);
  EXPECT_EQ(b.prompter.prompts().back().text, "Material DB file cannot be loaded\r\nPlease contact the vendor for assistance.");
  // The save handler refuses by itself, even when called without the button, so the damaged file
  // is not overwritten by a partial one.
  EXPECT_FALSE(b.dlg.cmdSave_Click());
  EXPECT_EQ(b.bytes(), damaged);

  std::filesystem::remove(b.dir.file("MaterialI.db"));
  b.dlg.Form_Load();
  EXPECT_EQ(b.prompter.prompts().back().text, "Material DB file cannot be found.\r\nPlease contact the vendor for assistance.");
  EXPECT_FALSE(b.dlg.SaveAllEnabled);
}
