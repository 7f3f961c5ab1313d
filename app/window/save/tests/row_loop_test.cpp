// The row loop: which rows reach the writer, comments and comment marks (read back through the
// loader's readers), the answers that stop a save, progress, extra rows and the project XML.
#include "build_paths.h"
#include "file_test.h"
#include "save_fixture.h"

#include "ladrixc/ladrixc.h"
#include "material_readers.h"
#include "save_xml.h"
#include "weld_and_outrigger_writers.h"

#include <filesystem>
#include <fstream>

namespace save_test {
namespace {

using save::RunRowLoop;
using save::WriterError;

struct RowLoop : SaveWindow {
  void SetUp() override {
    AddTable("WELD LINES", {kIntegerCol, kTextCol, kRealCol, kRealCol, kRealCol, kRealCol});
    AddTable("WELD GROUPS", {kIntegerCol, kIntegerCol, kRealCol, kRealCol, kRealCol, kRealCol, kIntegerCol,
                             kIntegerCol, kIntegerCol});
    PutRow("WELD LINES", 1, {1.0, std::string("E70XX"), 0.25, 0.5, 1.0, 2.0}, "first");
    // data row 2 stays blank
    PutRow("WELD LINES", 3, {3.0, std::string("E60"), 0.1, 0.2, 0.3, 0.4}, "set aside", true);
    PutRow("WELD LINES", 4, {4.0, std::string("LONGNAME"), 1.0, 1.0, 1.0, 1.0});
  }
  // A loop that only records which positions reached the writer and answers from a list.
  std::vector<std::int32_t> seen;
  save::RowWriter Answering(std::vector<std::int32_t> codes) {
    return [this, codes](const save::RowCells& c) {
      seen.push_back(c.Position());
      return codes[seen.size() - 1];
    };
  }
};

TEST_F(RowLoop, ProjectSaveKeepsIgnoredRowsAsCommentRecords) {
  Create(2, 1);
  save::WriteWeldTables(Run(true, true));
  Reopen();
  ClearRows("WELD LINES");
  ASSERT_TRUE(ReadWeldLinesTbl(win));
  ASSERT_EQ(Rows("WELD LINES"), 3);  // the blank row is gone, the ignored one kept
  EXPECT_EQ(CommentOf("WELD LINES", 1), "first");
  EXPECT_FALSE(IsCommentRow("WELD LINES", 1));
  EXPECT_EQ(Text("WELD LINES", 2, 2), "E60");
  EXPECT_EQ(CommentOf("WELD LINES", 2), "set aside");
  EXPECT_TRUE(IsCommentRow("WELD LINES", 2));
  EXPECT_EQ(Text("WELD LINES", 3, 2), "LONGNA");  // the library keeps 6 characters
  EXPECT_FLOAT_EQ(static_cast<float>(loader_test::Number(Cell("WELD LINES", 3, 6))), 1.0f);
}

TEST_F(RowLoop, LoadingFileLeavesIgnoredRowsAndCommentsOut) {
  Create(2, 1, true, false);
  save::WriteWeldTables(Run(false, false));
  Reopen();
  ClearRows("WELD LINES");
  ASSERT_TRUE(ReadWeldLinesTbl(win));
  ASSERT_EQ(Rows("WELD LINES"), 2);
  EXPECT_EQ(loader_test::Number(Cell("WELD LINES", 2, 1)), 4);
  EXPECT_EQ(CommentOf("WELD LINES", 1), "");
}

// A table without comment fields cannot mark an ignored row: a project save passes over it
// instead of storing it as an active row; a loading file leaves it out as always.
TEST_F(RowLoop, IgnoredRowsOfTablesWithoutCommentFieldsAreNotStored) {
  save::LoopOptions options = save::ProjectTableLoop();
  options.comments = false;
  for (const bool projectSave : {true, false}) {
    SCOPED_TRACE(projectSave);
    seen.clear();
    RunRowLoop(Run(projectSave, projectSave), win.bvGenTbls, "WELD LINES", options, Answering({0, 0, 0}));
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 4}));
  }
  seen.clear();
  Create(2, 1);  // the comments need a file
  RunRowLoop(Run(true, true), win.bvGenTbls, "WELD LINES", save::ProjectTableLoop(), Answering({0, 0, 0}));
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 3, 4}));  // with comment fields it is kept, marked
}

TEST_F(RowLoop, WholeNumbersRoundHalvesToEven) {
  PutRow("WELD GROUPS", 1, {1.0, 2.0, 1.0, 1.0, 1.0, 1.0, 2.5, 3.5, -2.5});
  Create(2, 1);
  save::WriteWeldTables(Run(false, false));
  Reopen();
  ClearRows("WELD GROUPS");
  ASSERT_TRUE(ReadWeldGroupsTbl(win));
  EXPECT_EQ(loader_test::Number(Cell("WELD GROUPS", 1, 7)), 2);
  EXPECT_EQ(loader_test::Number(Cell("WELD GROUPS", 1, 8)), 4);
  EXPECT_EQ(loader_test::Number(Cell("WELD GROUPS", 1, 9)), -2);
}

// What a refused row does, by mode: WriteError excuses only the value checks' codes.
struct Refusal {
  bool writeError;
  bool testResult;
  std::int32_t code;
  bool raises;
};
const Refusal kRefusals[] = {
    {false, true, -105, true},  {true, true, -105, false},  {true, true, -48, false},
    {true, true, -1, true},     {true, true, -100, true},   {true, true, -200, true},
    {true, true, -1000, true},  {false, false, -105, false}, {false, false, -1, true},
};

TEST_F(RowLoop, RefusedRowsByMode) {
  Create(2, 1);
  for (const auto& r : kRefusals) {
    seen.clear();
    auto options = save::ProjectTableLoop();
    options.testResult = r.testResult;
    try {
      RunRowLoop(Run(false, r.writeError), win.bvGenTbls, "WELD LINES", options, Answering({0, r.code, 0}));
      EXPECT_FALSE(r.raises) << r.code;
      EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 4})) << r.code;  // row 3 is ignored in a loading file
    } catch (const WriterError& e) {
      EXPECT_TRUE(r.raises) << r.code;
      EXPECT_EQ(e.number(), 666);
      EXPECT_EQ(e.source(), "4");  // the position counts the blank and the ignored rows
      EXPECT_EQ(e.code(), r.code);
      EXPECT_EQ(e.description(), "");
    }
  }
}

TEST_F(RowLoop, FamiliesDifferInErrorTextProgressAndStop) {
  Create(2, 1);
  try {
    RunRowLoop(Run(true, false), win.bvGenTbls, "WELD LINES", save::ModuleTableLoop(), Answering({0, -105, 0}));
    ADD_FAILURE() << "no error";
  } catch (const WriterError& e) {
    EXPECT_EQ(e.source(), "3");
    EXPECT_EQ(e.description(), "WELD LINES");
  }
  seen.clear();
  const auto stopped =
      RunRowLoop(Run(true, false), win.bvGenTbls, "WELD LINES", save::InspectionTableLoop(false), Answering({0, -7, 0}));
  EXPECT_EQ(stopped.code, -7);
  EXPECT_EQ(stopped.refusedAt, 3);
  EXPECT_EQ(seen.size(), 2u);

  // Progress: a project table steps even without its sheet, a load-case table only with it.
  const std::int32_t before = wait.value();
  RunRowLoop(Run(false, false), win.bvGenTbls, "NO SUCH TABLE", save::ProjectTableLoop(), Answering({}));
  EXPECT_EQ(wait.value(), before + 1);
  RunRowLoop(Run(false, false), win.bvGenTbls, "NO SUCH TABLE", save::LoadCaseTableLoop(), Answering({}));
  RunRowLoop(Run(false, false), win.bvGenTbls, "WELD GROUPS", save::ModuleTableLoop(), Answering({}));
  EXPECT_EQ(wait.value(), before + 1);
  RunRowLoop(Run(false, false), win.bvGenTbls, "WELD GROUPS", save::LoadCaseTableLoop(), Answering({}));
  EXPECT_EQ(wait.value(), before + 2);
}

// A project save leaves the first cell of the last row whose comment mark it wrote selected on the
// table's sheet, however the loop ends; the sheet active at its end is the one the rows left.
// Data rows 1, 3 (ignored, so marked) and 4 are written; row 2 is blank.
TEST_F(RowLoop, TheLastMarkedRowIsLeftSelected) {
  Create(2, 1);
  Workbook& book = win.bvGenTbls;
  const std::int32_t lines = Sheet("WELD LINES"), groups = Sheet("WELD GROUPS");
  const auto selected = [&] {
    const std::int32_t active = book.Sheet();
    book.SetSheet(lines);
    const CellRange r = book.GetSelection(1);
    const std::int32_t count = book.SelectionCount();
    book.SetSheet(active);
    return std::vector<std::int32_t>{count, r.Row1, r.Col1, r.Row2, r.Col2};
  };
  const auto single = [](std::int32_t dataRow) {
    return std::vector<std::int32_t>{1, kHeadRows + dataRow, 1, kHeadRows + dataRow, 1};
  };
  const auto startAway = [&] {  // a selection no row gives, and another sheet active
    book.SetSheet(lines);
    book.SetSelection(kHeadRows + 2, 3, kHeadRows + 2, 4);
    book.SetSheet(groups);
  };

  startAway();
  seen.clear();
  RunRowLoop(Run(true, true), book, "WELD LINES", save::ProjectTableLoop(), Answering({0, 0, 0}));
  EXPECT_EQ(selected(), single(4));
  EXPECT_EQ(book.Sheet(), lines);

  // The row written at position 4 throws after it has made another sheet active: row 3 stays
  // selected and that sheet stays active.
  startAway();
  seen.clear();
  const auto throwing = [&](const save::RowCells& c) -> std::int32_t {
    seen.push_back(c.Position());
    if (c.Position() < 4) return 0;
    book.SetSheet(groups);
    throw std::runtime_error("writer failed");
  };
  EXPECT_THROW(RunRowLoop(Run(true, true), book, "WELD LINES", save::ProjectTableLoop(), throwing), std::runtime_error);
  EXPECT_EQ(selected(), single(3));
  EXPECT_EQ(book.Sheet(), groups);

  // A refused row stops an inspection table: it wrote no mark, the row before it stays selected.
  startAway();
  seen.clear();
  const auto stopped =
      RunRowLoop(Run(true, false), book, "WELD LINES", save::InspectionTableLoop(false), Answering({0, -105, 0}));
  EXPECT_EQ(stopped.refusedAt, 3);
  EXPECT_EQ(selected(), single(1));
  EXPECT_EQ(book.Sheet(), lines);

  // A loading file writes no marks: the selection is the ignored-row check's, at the last row read.
  startAway();
  seen.clear();
  RunRowLoop(Run(false, false), book, "WELD LINES", save::ProjectTableLoop(), Answering({0, 0, 0}));
  EXPECT_EQ(selected(), single(4));
}

TEST_F(RowLoop, ExtraRowsFollowTheSheetAndCountOn) {
  Create(2, 1);
  std::vector<std::int32_t> extras;
  auto options = save::ModuleTableLoop();
  options.extraRows = 2;
  const auto writer = Answering({0, 0, 0});
  try {
    RunRowLoop(Run(true, false), win.bvGenTbls, "WELD LINES", "WELD LINES", options, writer,
               [&](std::int32_t k) {
                 extras.push_back(k);
                 return k == 2 ? -105 : 0;
               });
    ADD_FAILURE() << "no error";
  } catch (const WriterError& e) {
    // Sheet rows below the headings up to the last row (4 data rows and the blank last row) + 2.
    EXPECT_EQ(e.source(), "7");
  }
  EXPECT_EQ(extras, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(RowLoop, ProjectXmlKeysNotesByTheRowTheLoaderGivesBack) {
  const std::filesystem::path workspace = dir.file("ws");
  win.PrjWorkspace = platform::FromPath(workspace);
  win.prjName = "Mast";
  win.cmdPrjAttach.Tag = "a.jpg;";
  std::filesystem::create_directories(workspace / "Mast_pic");
  // The first data row is empty: the table's element comes with the first written row.
  ClearRows("WELD LINES");
  PutRow("WELD LINES", 2, {2.0, std::string("A"), 1.0, 1.0, 1.0, 1.0});
  PutRow("WELD LINES", 3, {3.0, std::string("B"), 1.0, 1.0, 1.0, 1.0});
  Workbook& book = win.bvGenTbls;
  book.SetSheet(Sheet("WELD LINES"));
  book.SetSelection(kHeadRows + 3, book.MaxCol() - 1, kHeadRows + 3, book.MaxCol() - 1);
  book.SetValidationRule("1", "p1.jpg");

  save::SaveXml xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_TRUE(xml.Prepare(win));
  Create(2, 1);
  auto run = Run(true, true);
  run.xml = &xml;
  save::WriteWeldTables(run);
  ASSERT_TRUE(xml.ready());
  ASSERT_TRUE(xml.Finish());
  clsXML back(prompter, XML_TEMPLATE_DIR);
  ASSERT_NE(back.Initialize(99), 0);
  ASSERT_TRUE(back.OpenFromFile(platform::FromPath(workspace / "Mast_pic" / "Mast.XML"), false, true));
  EXPECT_EQ(back.ReadNode("/structure/ProjectImages").value_or("?"), "a.jpg;");
  EXPECT_EQ(back.NodeCount("/structure/WELD_LINES/row3"), 1);  // a row without a note: one blank
  EXPECT_EQ(back.ReadNode("/structure/WELD_LINES/row4").value_or("?"), "p1.jpg");
  EXPECT_EQ(back.NodeCount("/structure/WELD_LINES/row5"), 0);
}

// A load case's table is the sheet "LOAD_C" + the case's number + "*" + the table's title.
TEST(LoadCaseSheets, NameTheCaseAndTheTitle) {
  EXPECT_EQ(save::LoadCaseSheet(1, "EXTRA LOADINGS"), "LOAD_C1*EXTRA LOADINGS");
  EXPECT_EQ(save::LoadCaseSheet(800, "SPECIAL  FACTORS"), "LOAD_C800*SPECIAL  FACTORS");
  EXPECT_EQ(save::LoadCaseSheet(2147483647, ""), "LOAD_C2147483647*");
}

TEST_F(RowLoop, NoPicturesFolderNoProjectXml) {
  win.PrjWorkspace = InDir("ws2");
  win.prjName = "Mast";
  save::SaveXml xml(prompter, XML_TEMPLATE_DIR);
  EXPECT_FALSE(xml.Prepare(win));
  EXPECT_FALSE(xml.Finish());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.file("ws2")) / "Mast_pic"));
}

}  // namespace
}  // namespace save_test
