/*
 * Tests the shapes editor's main window and its add/edit dialog by calling their event handlers.
 * The Editor fixture writes a database built by MaterialDbBytes into a temporary folder and loads
 * the form from it; ScriptedWindows then replaces each child window with a function that plays the
 * user. Handlers such as cmdAdd_Click run that function before they return, so it has to be set
 * first, as do the answers to questions. The results are read from the form's workbook, the file's
 * bytes and the recorded prompts. The AddEditShape tests use the dialog on a workbook of their
 * own, without the form.
 */
#include "material_db_editor.h"

#include "add_edit_shape.h"
#include "clipboard.h"
#include "file_test.h"
#include "material_db_builder.h"
#include "key_filter.h"
#include "ladrix_test/temp_dir.h"
#include "material_db.h"
#include "scripted_prompter.h"
#include "shape_workbook.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace shapes_test;

namespace {

// Each window is a function a test can replace. The defaults do nothing, so a window a test does
// not script returns as if the user had touched nothing.
struct ScriptedWindows : MaterialDBWindows {
  std::function<void(dlgAddEditMaterialDB&)> addEdit = [](dlgAddEditMaterialDB&) {};
  std::function<void(FindDlg&)> find = [](FindDlg&) {};
  void ShowAddEdit(dlgAddEditMaterialDB& dlg) override { addEdit(dlg); }
  void ShowFind(FindDlg& dlg) override { find(dlg); }
  std::function<void(dlgCreateMaterialDBDirectly&)> builder = [](dlgCreateMaterialDBDirectly&) {};
  void ShowBuilder(dlgCreateMaterialDBDirectly& dlg) override { builder(dlg); }
};

struct NoClipboard : Clipboard {
  std::string Text() const override { return {}; }
  void SetText(std::string_view) override {}
};


// The form's initializer uses the members above it, and members are built in the order declared,
// so form stays last.
struct Editor {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  const ShapeArrays tables = shapes_test::Tables();
  ScriptedWindows windows;
  NoClipboard clipboard;
  frmMaterialDB form{prompter, clipboard, platform::FromPath(dir.path()), tables, windows};

  explicit Editor(const ShapesByType& types) {
    dir.write("MaterialI.db", MaterialDbBytes(types));
    form.Form_Load();
  }
  std::string bytes() const { return ladrix_test::readFile(dir.file("MaterialI.db")); }
  // The shape the dialog returns, as the user types it.
  void typed(const Shape& s) {
    // The shape is captured by value because the function runs later, in cmdAdd_Click, when the
    // argument of typed may be gone.
    windows.addEdit = [s](dlgAddEditMaterialDB& d) {
      d.txtImpName = s.us;
      d.txtMetName = s.si;
      d.txtHeight = VB::CStr(s.height);
      d.txtWidth = VB::CStr(s.width);
      d.txtThickness = VB::CStr(s.thickness);
      d.txtFlange = VB::CStr(s.flange);
      // The dialog's own checks run on the typed values, so a shape it refuses fails the test here
      // and not at the sheet.
      EXPECT_TRUE(d.OK_Click());
    };
  }
};

}  // namespace

TEST(MaterialDbEditor, LoadsImperialAndFollowsAMetricProject) {
  Editor e(ShapesByType{{{kL2, kL3}, {kW8}}});
  Workbook& b = e.form.BookI;
  // False means the window may stay open; a failed load makes the same call return true.
  EXPECT_FALSE(e.form.Form_Activate(nullptr));  // no project window: inches
  EXPECT_EQ(e.form.NameColumnOfUnits(), 1);
  EXPECT_EQ(e.form.SetColumnHeadings()[2], "Height (In)");
  EXPECT_EQ(b.SheetName(b.Sheet()), "ANGLE");
  // The arguments are sheet, row and column: the height of the second angle. The headings above
  // count from 0, so index 2 is column 3.
  EXPECT_EQ(b.NumberSRC(1, 2, 3), 3);
  EXPECT_EQ(b.NumberSRC(1, 1, 5), 0.25);  // through its shortest text, not the single's digits

  const std::string metric = "M";
  e.form.Form_Activate(&metric);
  EXPECT_TRUE(e.form.optMetric);
  EXPECT_EQ(e.form.NameColumnOfUnits(), 2);
  EXPECT_EQ(e.form.SetColumnHeadings()[5], "Flange Thickness (mm)");
  EXPECT_DOUBLE_EQ(b.NumberSRC(1, 2, 3), 3 * 25.3807);
  // The flange thickness on sheet 2 is converted too, 0.435 x 25.3807 = 11.04, though ANGLE is the
  // sheet shown: a change of units covers the whole workbook.
  EXPECT_DOUBLE_EQ(b.NumberSRC(2, 1, 6), 0.435 * 25.3807);

  // Save All in millimetres writes inches and keeps millimetres shown.
  ASSERT_TRUE(e.form.cmdSave_Click());
  // Equal bytes need each millimetre value to come back to the very single it was loaded from, so
  // the trip through metric units may not shift a dimension.
  EXPECT_EQ(e.bytes(), MaterialDbBytes(ShapesByType{{{kL2, kL3}, {kW8}}}));
  EXPECT_DOUBLE_EQ(b.NumberSRC(1, 2, 3), 3 * 25.3807);
  const std::string imperial = "I";
  e.form.Form_Activate(&imperial);
  EXPECT_DOUBLE_EQ(b.NumberSRC(1, 2, 3), 3);
}

// The builder rewrites the file; the editor's own sheets are not read again.
TEST(MaterialDbEditor, TheBuilderWorksOnTheFile) {
  Editor e(ShapesByType{{{kL2}}});
  // This runs inside the editor's Command1_Click. The builder has loaded its own workbook from the
  // file by then, with one angle in it.
  e.windows.builder = [](dlgCreateMaterialDBDirectly& b) {
    EXPECT_TRUE(b.SaveAllEnabled);
    b.txtAdd = "2";
    b.Command1_Click();
    // A name and a height are enough to make the row count as a shape; its other cells stay blank.
    b.Booki.SetTextRC(2, 1, "L3x3x1/4");
    b.Booki.SetNumberRC(2, 3, 3);
    EXPECT_TRUE(b.cmdSave_Click());
  };
  e.form.Command1_Click();
  // The editor still shows its single angle while the file, read again below, holds two.
  EXPECT_EQ(e.form.BookI.MaxRow(), 1);
  std::vector<modMaterialDB::MaterialDBRecord> angles;
  modMaterialDB::MaterialDBFile file;
  ASSERT_EQ(modMaterialDB::OpenMaterialDB(platform::FromPath(e.dir.path()), file, 0), 0);
  ASSERT_EQ(modMaterialDB::ReadTypeShapes(e.tables.ShapeSheetNames, e.tables.ShapeSheetOffsets, file, "ANGLE", angles), 0);
  ASSERT_EQ(angles.size(), 2u);
  EXPECT_EQ(modMaterialDB::DesignationOf(angles[1].USName), "L3x3x1/4");
}

TEST(MaterialDbEditor, APictureShowsItsTypesSheet) {
  Editor e(ShapesByType{});
  // Picture 7 is TUBE but sheet 7 is SROUND, so the picture's number cannot serve as the sheet's.
  e.form.pbMaterialTypes_Click(7);
  EXPECT_EQ(e.form.BookI.Sheet(), 8);
  EXPECT_EQ(e.form.BookI.SheetName(8), "TUBE");
  e.form.pbMaterialTypes_Click(8);
  EXPECT_EQ(e.form.BookI.SheetName(e.form.BookI.Sheet()), "SROUND");
}

TEST(MaterialDbEditor, AddFillsTheBlankRowElseAppends) {
  Editor e(ShapesByType{{{kL2}}});
  Workbook& b = e.form.BookI;
  e.form.pbMaterialTypes_Click(2);  // WIDEFLANGE: one blank row
  e.typed(kW8);
  e.form.cmdAdd_Click();
  // The blank row that stands for an empty type takes the first shape, so the count stays at 1. On
  // ANGLE, whose row is in use, the new shape becomes row 2.
  EXPECT_EQ(b.MaxRow(), 1);
  EXPECT_EQ(b.TextRC(1, 1), "W8x31");
  EXPECT_TRUE(e.form.ModifiedFlag);
  e.form.pbMaterialTypes_Click(1);
  e.typed(kL3);
  e.form.cmdAdd_Click();
  EXPECT_EQ(b.MaxRow(), 2);
  EXPECT_EQ(b.TextRC(2, 2), "L76.14x76.14x6.35");
  EXPECT_EQ(b.NumberRC(2, 3), 3);

  // Cancelled: nothing changes.
  e.windows.addEdit = [](dlgAddEditMaterialDB& d) { d.Cancel_Click(); };
  e.form.cmdAdd_Click();
  EXPECT_EQ(b.MaxRow(), 2);
}

TEST(MaterialDbEditor, DeleteTakesEveryTouchedRow) {
  Editor e(ShapesByType{{{kL2, kL3, kL2, kL3, kL2, kL3}}});
  Workbook& b = e.form.BookI;
  // The six rows repeat two shapes, so each gets a name of its own to show which ones are left.
  for (std::int32_t r = 1; r <= 6; ++r) b.SetTextRC(r, 1, "row" + std::to_string(r));
  // The selection is cells 1 to 3 of row 2 and a single cell of row 5. Touching a row is enough to
  // delete it whole, and removing row 2 must not shift the second deletion onto the old row 6.
  b.SetSelection(2, 1, 2, 3);
  b.AddSelection(5, 2, 5, 2);
  e.prompter.answerQuestion(PromptAnswer::Yes);
  e.form.cmdDelete_Click();
  EXPECT_EQ(b.MaxRow(), 4);
  for (auto [r, want] : {std::pair{1, "row1"}, {2, "row3"}, {3, "row4"}, {4, "row6"}}) EXPECT_EQ(b.TextRC(r, 1), want);

  e.prompter.answerQuestion(PromptAnswer::No);
  // After the No this selection stays, so the second click deletes the same four rows.
  b.SetSelection(1, 1, 4, 6);
  e.form.cmdDelete_Click();
  EXPECT_EQ(b.MaxRow(), 4);
  e.prompter.answerQuestion(PromptAnswer::Yes);
  e.form.cmdDelete_Click();
  // Deleting every row leaves one blank row, the same state as a type loaded without shapes.
  EXPECT_EQ(b.MaxRow(), 1);
  EXPECT_TRUE(modMaterialDB::IsRowEmpty(b, 1, 1));
  EXPECT_EQ(e.prompter.prompts().back().text, "Are you sure you want to delete the selected rows?");
}

TEST(MaterialDbEditor, AMissingFileClosesTheWindowAtActivation) {
  Editor e(ShapesByType{});
  // The fixture's first load succeeded; the file is removed so that the second one fails.
  // Form_Load just reports it, and the true from Form_Activate is what closes the window.
  std::filesystem::remove(e.dir.file("MaterialI.db"));
  e.form.Form_Load();
  ASSERT_FALSE(e.prompter.prompts().empty());
  EXPECT_EQ(e.prompter.prompts().back().text,
            "Material DB file cannot be found.\r\nPlease contact the vendor for assistance.");
  EXPECT_TRUE(e.form.Form_Activate(nullptr));
}

// A save that fails keeps the old file and the changes marked.
TEST(MaterialDbEditor, AFailedSaveAllKeepsTheChangesMarked) {
  Editor e(ShapesByType{{{kL2}}});
  const std::string before = e.bytes();
  e.typed(kL3);
  e.form.cmdAdd_Click();
  // The save writes to this name beside the database before replacing it. A directory there stops
  // that first step, so the old file is never touched.
  std::filesystem::create_directory(e.dir.file("MaterialI.db.new"));
  EXPECT_FALSE(e.form.cmdSave_Click());
  EXPECT_TRUE(e.form.ModifiedFlag);
  EXPECT_EQ(e.bytes(), before);
  // With the directory gone the same change can be saved, which shows the failed attempt lost
  // nothing from the sheets.
  std::filesystem::remove(e.dir.file("MaterialI.db.new"));
  e.prompter.answerQuestion(PromptAnswer::Yes);
  e.form.Cancel_Click();  // Exit: asked, saved
  EXPECT_FALSE(e.form.ModifiedFlag);
  EXPECT_EQ(e.bytes(), MaterialDbBytes(ShapesByType{{{kL2, kL3}}}));
}

TEST(MaterialDbEditor, FindGoesThroughTheSheet) {
  Editor e(ShapesByType{{{kL2, {"L2-1/2x2-1/2x3/16", "L63.45x63.45x4.76", 2.5f, 2.5f, 0.1875f, 0}}}});
  Workbook& b = e.form.BookI;
  // The function runs within the form's cmdFind_Click, while the find window works on the editor's
  // sheet and moves its current cell.
  e.windows.find = [&](FindDlg& f) {
    ASSERT_NE(dynamic_cast<frmFindMaterialDB*>(&f), nullptr) << "the editor's own find window";
    // A number is matched by value: the text 2.50 finds the cell holding 2.5. Row 2 has it as
    // height and as width, and the height in column 3 comes first. The change handler is called
    // after each new text, as typing would do.
    f.txtFindWh = "2.50";
    f.txtFindWh_Change();
    f.cmdFind_Click();
    EXPECT_EQ(b.Row(), 2);
    EXPECT_EQ(b.Col(), 3);
    f.txtFindWh = "L2x2x1/4";  // a text as typed, found from the top
    f.txtFindWh_Change();
    f.cmdFind_Click();
    EXPECT_EQ(b.Row(), 1);
    EXPECT_EQ(b.Col(), 1);
    // By columns from the sheet's last cell: on from the top of column 1, column by column, so
    // row 2 of column 3 comes before row 1 of column 4.
    b.SetNumberRC(1, 4, 9);
    b.SetNumberRC(2, 3, 9);
    f.cbSearchBy = 1;
    // Row 2, column 6 is the last cell, so the search has to wrap round to find anything.
    b.SetRow(2);
    b.SetCol(6);
    f.txtFindWh = "9";
    f.txtFindWh_Change();
    f.cmdFind_Click();
    EXPECT_EQ(b.Row(), 2);
    EXPECT_EQ(b.Col(), 3);
    // The sheet holds angles alone, so this search ends with the message checked after the window
    // closes.
    f.txtFindWh = "W8";
    f.txtFindWh_Change();
    f.cmdFind_Click();
  };
  e.form.cmdFind_Click();
  EXPECT_EQ(e.prompter.prompts().back().text, "Cannot find matching data!");
}

TEST(AddEditShape, OkChecksFieldsAndDuplicates) {
  ScriptedPrompter prompter;
  Workbook grid;
  shapes_test::FillShapeWorkbook(grid, ShapesByType{{{kL2, kL3}}});
  dlgAddEditMaterialDB d(prompter, grid);
  // Nothing is filled in yet, so one message names all the missing fields together, and the tag
  // stays 0 to tell the caller that no shape was accepted.
  EXPECT_FALSE(d.OK_Click());
  EXPECT_EQ(prompter.prompts().back().text,
            "Please Enter:\r\nShape Designation\r\nHeight\r\nFlange Thickness\r\nWidth\r\nThickness\r\n");
  EXPECT_EQ(d.Tag, "0");

  d.txtMetName = "L40x40x5";  // the SI name alone is enough; zero is a value
  d.txtHeight = d.txtWidth = d.txtThickness = d.txtFlange = "0";
  EXPECT_TRUE(d.OK_Click());
  EXPECT_EQ(d.Tag, "1");

  dlgAddEditMaterialDB dup(prompter, grid);
  dup.txtMetName = "l76.14x76.14x6.35";  // another row's SI name, case aside
  // The dimensions are filled in so that the duplicate name is the one reason left to refuse.
  dup.txtHeight = dup.txtWidth = dup.txtThickness = dup.txtFlange = "1";
  EXPECT_FALSE(dup.OK_Click());
  EXPECT_EQ(prompter.prompts().back().text, "SI Shape Designation with the same name already axists.");

  // Editing row 2 with its own names: no duplicate; row 1's name is one.
  grid.SetRow(2);
  // Mode 2 edits the grid's current row, which is left out of the duplicate search; otherwise a
  // shape could not be saved under its own name. The row has to be set before OK_Click.
  dup.statusAddEdit = 2;
  dup.txtImpName = "L3x3x1/4";
  dup.txtMetName = "L76.14x76.14x6.35";
  EXPECT_TRUE(dup.OK_Click());
  dup.txtImpName = "L2x2x1/4";
  EXPECT_FALSE(dup.OK_Click());
  EXPECT_EQ(prompter.prompts().back().text, "US Shape Designation with the same name already axists.");

  // A sheet of one blank row, add and edit alike.
  grid.SetSheet(2);
  grid.SetRow(1);
  // The SI name is left empty, as it is in the blank row. Two empty names may not count as
  // duplicates, or the first shape of a type could never be added.
  for (std::int16_t mode : {1, 2}) {
    dlgAddEditMaterialDB w(prompter, grid);
    w.statusAddEdit = mode;
    w.txtImpName = "W8x31";
    w.txtHeight = w.txtWidth = w.txtThickness = w.txtFlange = "8";
    EXPECT_TRUE(w.OK_Click()) << mode;
  }
}

TEST(AddEditShape, KeysAndConversionOfTheSheetsType) {
  std::string typed;
  for (char c : std::string("w8 X31")) {
    // The handler changes the key in place and sets it to 0 to swallow it. Here w becomes W, the
    // blank is dropped and X becomes x.
    std::int16_t k = c;
    dlgAddEditMaterialDB::NameKeyPress(k);
    if (k) typed += static_cast<char>(k);
  }
  EXPECT_EQ(typed, "W8x31");
  std::int16_t third = '5';
  // The caret is behind 2.25, so the 5 would be a third decimal and is swallowed.
  dlgAddEditMaterialDB::DimensionKeyPress({"2.25", 4, 0}, third);
  EXPECT_EQ(third, 0);
  std::int16_t minus = '-';
  dlgAddEditMaterialDB::DimensionKeyPress({"", 0, 0}, minus);
  EXPECT_EQ(minus, 0);

  ScriptedPrompter prompter;
  Workbook grid;
  shapes_test::FillShapeWorkbook(grid, {});
  grid.SetSheet(2);  // WIDEFLANGE
  dlgAddEditMaterialDB d(prompter, grid);
  // Activation takes the type from the grid's current sheet, so the sheet is chosen first; the
  // example designation shows which type was found.
  d.Form_Activate();
  EXPECT_EQ(d.lblExample, "W44x335");
  d.txtImpName = " W8x31 ";
  d.txtMetName = "kept";
  d.CmdImpToMet_Click();
  EXPECT_EQ(d.txtImpName, "W8x31");
  EXPECT_EQ(d.txtMetName, "W203.2x46.13");  // 8 x 25.4, 31 x 1.488
  // The US name is cleared so that the one below must come from the SI name: 203.2 / 25.4 = 8 and
  // 46.13 / 1.488 = 31.001, which rounds back to 31.
  d.txtImpName = "";
  d.cmdMetToImp_Click();
  EXPECT_EQ(d.txtImpName, "W8x31");
  d.txtImpName = "   ";
  d.txtMetName = "kept";
  d.CmdImpToMet_Click();  // blanks only: emptied, the target kept
  EXPECT_EQ(d.txtImpName, "");
  EXPECT_EQ(d.txtMetName, "kept");
}
