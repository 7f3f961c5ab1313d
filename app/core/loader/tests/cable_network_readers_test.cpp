// The cable-network readers on files written by the cable-network library and opened again through
// its flat calls: every table's columns, comment rows and texts, the wind record's two tables with
// the load-factor defaults, and the errors they show.
#include "cable_network_readers.h"
#include "reader_fixture.h"

#include "ladrix_test/temp_dir.h"
#include "virududc/virududc.h"
#include "virudud_test/sample_project.h"

#include <string>

namespace {

using namespace loader_test;

// Writes cable-network files with the library, opens them again and runs the readers on them,
// comparing sheets and shown messages. The flat calls take no handle and work on one current
// object, so each test must open and load its file before a reader runs. Project-wide tables go to
// the general workbook and load-case tables to the book of their load case.
struct CableFile : ReaderWindow {
  ladrix_test::TempDir dir;
  std::string path = dir.file("net.QRV");

  void SetUp() override {
    // The result is not checked, since there may be no object to delete. Starting without one
    // keeps an earlier test's file out of this one.
    VirududC::DeleteObj();
    // Two load-case books exist; the error test relies on there being no third.
    win.bvLCTbls.resize(2);
  }
  void TearDown() override { VirududC::DeleteObj(); }

  void Create() { ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", 0, 0, 0, -1, "I", 0), 0); }
  // Drops the object that wrote the file, so what the readers see comes from the file and not from
  // memory. The fifth and eighth arguments differ from those in Create, and ReadQuarvent then
  // loads the contents.
  void Reopen() {
    ASSERT_EQ(VirududC::DeleteObj(), 0);
    ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", -1, 0, 0, 0, "I", 0), 0);
    ASSERT_EQ(VirududC::ReadQuarvent(), 0);
  }
  // A load-case table: its definition and its sheet "LOAD_C" + lc + "*" + title in the load case's book.
  std::string AddCaseTable(std::int32_t lc, const std::string& title, std::vector<std::int16_t> kinds) {
    // Load cases count from 1 and the vector from 0, so lc must be at least 1 and within the books
    // made in SetUp.
    Workbook& book = win.bvLCTbls[static_cast<std::size_t>(lc - 1)];
    AddTable(title, std::move(kinds), &book);
    const std::string sheet = "LOAD_C" + std::to_string(lc) + "*" + title;
    // The sheet AddTable has just added is the last one, hence NumSheets() as its index. The
    // definition keeps the plain title while the sheet gets the prefixed name, for example
    // "LOAD_C2*LOAD FACTORS".
    book.SetSheetName(book.NumSheets(), sheet);
    return sheet;
  }
  // The pointer goes into the vector and is good only until bvLCTbls is resized.
  Workbook* Case(std::int32_t lc) { return &win.bvLCTbls[static_cast<std::size_t>(lc - 1)]; }
  void AddNetworkTables() {
    AddTable("NETWORK NODES", {kIntegerCol, kRealCol, kRealCol, kRealCol});
    AddTable("NODES ON MAST", {kIntegerCol, kRealCol, kRealCol, kRealCol, kIntegerCol});
    AddTable("NODES AT ANCHORS", {kIntegerCol, kRealCol, kRealCol, kRealCol, kIntegerCol});
    AddTable("CABLE ELEMENTS", {kIntegerCol, kIntegerCol, kIntegerCol, kTextCol, kRealCol, kRealCol, kRealCol});
  }
};

TEST_F(CableFile, NetworkTablesWithCommentRows) {
  ASSERT_EQ(virudud_test::writeSampleProject(path), 0);
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", -1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(VirududC::ReadQuarvent(), 0);
  AddNetworkTables();
  EXPECT_TRUE(ReadNetworkNodesTbl(win));
  // One reader serves both restraint tables, its last argument choosing between them, so both
  // values are run.
  EXPECT_TRUE(ReadNodesRestraintsTbl(win, 1));
  EXPECT_TRUE(ReadNodesRestraintsTbl(win, 2));
  EXPECT_TRUE(ReadCableElementsTbl(win));
  EXPECT_TRUE(prompter.prompts().empty());

  ASSERT_EQ(Rows("NETWORK NODES"), 2);
  EXPECT_EQ(RowCells("NETWORK NODES", 1, 4), (std::vector<CellValue>{7.0, 1.5, -2.25, 30.0}));
  EXPECT_EQ(CommentOf("NETWORK NODES", 2), "lower node");
  EXPECT_FALSE(IsCommentRow("NETWORK NODES", 2));
  EXPECT_EQ(RowCells("NODES ON MAST", 1, 5)[4], CellValue(111.0));
  // The field is a 32-bit real, so the cell holds 0.3f widened to double, about 0.30000001, and a
  // comparison with 0.3 would fail.
  EXPECT_EQ(Number(Cell("NODES ON MAST", 1, 4)), static_cast<double>(0.3f));
  ASSERT_EQ(Rows("NODES AT ANCHORS"), 1);
  EXPECT_TRUE(IsCommentRow("NODES AT ANCHORS", 1));
  EXPECT_EQ(CommentOf("NODES AT ANCHORS", 1), "anchor switched off");
  EXPECT_EQ(RowCells("CABLE ELEMENTS", 1, 5),
            (std::vector<CellValue>{1.0, 3.0, 7.0, std::string("SPIRAL1"), 12.5}));  // text cut to 7
}

TEST_F(CableFile, LoadCaseTablesAndTheWindRecord) {
  ASSERT_EQ(virudud_test::writeSampleProject(path), 0);
  ASSERT_EQ(VirududC::createCVirudud(path.c_str(), "", "", "I", -1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(VirududC::ReadQuarvent(), 0);
  // Indexed by load case, 1 and 2; element 0 stays unused.
  std::string env[3], factors[3];
  // Load case 1 gets its tables too, so its zero rows below come from the absent wind record and
  // not from an absent sheet.
  for (std::int32_t lc = 1; lc <= 2; ++lc) {
    env[lc] = AddCaseTable(lc, "ENVIRONMENTAL LOADS", std::vector<std::int16_t>(6, kRealCol));
    factors[lc] = AddCaseTable(lc, "LOAD FACTORS", std::vector<std::int16_t>(5, kRealCol));
  }
  const std::string nodal = AddCaseTable(2, "EXTRA LOADS ON NODES", {kIntegerCol, kRealCol, kRealCol, kRealCol});
  std::vector<std::int16_t> elementKinds(8, kRealCol);
  elementKinds[0] = kTextCol;
  elementKinds[1] = kIntegerCol;
  const std::string elements = AddCaseTable(2, "EXTRA LOADS ON ELEMENTS", elementKinds);
  std::vector<std::int16_t> displacementKinds(7, kRealCol);
  displacementKinds[0] = kIntegerCol;
  const std::string mast = AddCaseTable(2, "PRESCRIBED DISPLACEMENT OF MAST ANCHORS", displacementKinds);
  const std::string anchors = AddCaseTable(2, "PRESCRIBED DISPLACEMENT OF ANCHORS", displacementKinds);

  // Load case 1 has no wind record: no row in either table.
  EXPECT_TRUE(ReadQuarventWindLoadTbl(win, 1));
  EXPECT_EQ(Rows(env[1], Case(1)), 0);
  EXPECT_EQ(Rows(factors[1], Case(1)), 0);

  EXPECT_TRUE(ReadQuarventWindLoadTbl(win, 2));
  EXPECT_TRUE(ReadExtNodalLoadsTbl(win, 2));
  EXPECT_TRUE(ReadExtElementLoadsTbl(win, 2));
  EXPECT_TRUE(ReadSupportDiplacementTbl(win, 2, 1));
  EXPECT_TRUE(ReadSupportDiplacementTbl(win, 2, 2));
  EXPECT_TRUE(prompter.prompts().empty());

  EXPECT_EQ(RowCells(env[2], 1, 6, Case(2)),
            (std::vector<CellValue>{30.0, 0.5, 0.25, 10.0, 45.0, static_cast<double>(0.85f)}));
  // All five factors were stored as non-zero values and come back unchanged, 1.3 and 0.02
  // included; no default replaces them.
  EXPECT_EQ(RowCells(factors[2], 1, 5, Case(2)),
            (std::vector<CellValue>{static_cast<double>(1.2f), static_cast<double>(0.9f), static_cast<double>(1.1f),
                                    static_cast<double>(1.3f), static_cast<double>(0.02f)}));
  // Both rows carry the wind record's comment.
  EXPECT_EQ(CommentOf(env[2], 1, Case(2)), "storm");
  EXPECT_EQ(CommentOf(factors[2], 1, Case(2)), "storm");
  EXPECT_EQ(RowCells(nodal, 1, 4, Case(2)), (std::vector<CellValue>{7.0, 0.0, 0.0, -5.5}));
  EXPECT_EQ(RowCells(elements, 1, 8, Case(2)),
            (std::vector<CellValue>{std::string("D"), 1.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}));
  // A comment row still has its data cells filled, as the eight cells just compared show.
  EXPECT_TRUE(IsCommentRow(elements, 1, Case(2)));
  EXPECT_EQ(Number(Cell(mast, 1, 7, Case(2))), 0.5);
  EXPECT_EQ(Number(Cell(anchors, 1, 3, Case(2))), static_cast<double>(0.02f));
  EXPECT_EQ(Number(Cell(anchors, 1, 1, Case(2))), 7.0);
}

TEST_F(CableFile, StoredZerosAndCommentTexts) {
  Create();
  ASSERT_EQ(VirududC::SetDataValidate(-1), 0);
  ASSERT_EQ(VirududC::WriteLoadingTitle("calm"), 0);
  ASSERT_EQ(VirududC::WriteWindLoading(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  // The comment mark and the text are written right after the wind record, and both turn up on the
  // rows made from that record.
  ASSERT_EQ(VirududC::WriteRecordComment(), 0);
  // Blanks at the ends are dropped and inner runs shrink to one, giving "no wind".
  ASSERT_EQ(VirududC::WriteComment("  no   wind  "), 0);
  ASSERT_EQ(VirududC::WriteExtElementLoads(1, 4, 0, 0, 0, 0, 0, 0, 0), 0);
  Reopen();
  const std::string env = AddCaseTable(1, "ENVIRONMENTAL LOADS", std::vector<std::int16_t>(6, kRealCol));
  const std::string factors = AddCaseTable(1, "LOAD FACTORS", std::vector<std::int16_t>(5, kRealCol));
  std::vector<std::int16_t> elementKinds(8, kRealCol);
  elementKinds[0] = kTextCol;
  const std::string elements = AddCaseTable(1, "EXTRA LOADS ON ELEMENTS", elementKinds);
  EXPECT_TRUE(ReadQuarventWindLoadTbl(win, 1));
  EXPECT_TRUE(ReadExtElementLoadsTbl(win, 1));
  // Stored zeros stay zero in the first three factors, but the last two become 1 and 0.01. The
  // 0.01 is compared as a double literal, without the float rounding that stored values show.
  EXPECT_EQ(RowCells(factors, 1, 5, Case(1)), (std::vector<CellValue>{0.0, 0.0, 0.0, 1.0, 0.01}));
  EXPECT_EQ(RowCells(env, 1, 6, Case(1)), std::vector<CellValue>(6, 0.0));
  EXPECT_TRUE(IsCommentRow(factors, 1, Case(1)));
  EXPECT_EQ(CommentOf(env, 1, Case(1)), "no wind");
  EXPECT_EQ(Text(elements, 1, 1, Case(1)), "C");
}

TEST_F(CableFile, EmptyTablesAndErrors) {
  Create();
  ASSERT_EQ(VirududC::WriteNetworkNodes(1, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(VirududC::WriteLoadingTitle("one"), 0);
  ASSERT_EQ(VirududC::WriteLoadingTitle("two"), 0);
  ASSERT_EQ(VirududC::WriteLoadingTitle("three"), 0);
  // Load case 3 has a row in the file but no book in the window, which holds two. Without this row
  // the read would end early as an empty table and return true.
  ASSERT_EQ(VirududC::WriteExtNodalLoads(3, 2, 0, 0, 0), 0);
  Reopen();
  AddTable("CABLE ELEMENTS", {kIntegerCol});
  // No rows: true, the sheet untouched, even without a catalogue entry.
  EXPECT_TRUE(ReadCableElementsTbl(win));
  // Neither this table nor the nodal loads has a definition here. The row count comes first, so an
  // empty table returns true before any lookup.
  EXPECT_TRUE(ReadNodesRestraintsTbl(win, 1));
  EXPECT_TRUE(ReadExtNodalLoadsTbl(win, 1));
  EXPECT_EQ(Rows("CABLE ELEMENTS"), 0);
  EXPECT_TRUE(prompter.prompts().empty());
  // Rows but no table of that title: the error names the table.
  EXPECT_FALSE(ReadNetworkNodesTbl(win));
  // A load case the window does not hold.
  EXPECT_FALSE(ReadExtNodalLoadsTbl(win, 3));
  // One message per failed read, in the order of the calls.
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(prompter.texts()[0], "The table is not in the catalogue of this project (NETWORK NODES)");
  // Only the title in brackets is checked, which leaves the wording of this error free.
  EXPECT_NE(prompter.texts()[1].find("(EXTRA LOADS ON NODES)"), std::string::npos);
}

}  // namespace
