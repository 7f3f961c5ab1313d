// The calculated-loads readers over loading files whose result tables are written from the loading
// program's byte layouts, into report workbooks of the shipped catalogue.
#include "loading_readers.h"
#include "report_fixture.h"

#include "add_record.h"
#include "find_tables.h"
#include "reader_fixture.h"
#include "report_sheets.h"
#include "table_lookup.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace {

using namespace loads_test;
using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;

using Reader = loads_report::LoadsReader;

std::string counting(float from, int n) { return Counting(from, n).str(); }

g_structures::MastLoading mastRow(const char* code, float value1) {
  g_structures::MastLoading r{};
  r.value1 = value1;
  std::memcpy(r.kind, code, 2);
  return r;
}

// The values of a column in a sheet's data rows, in order.
std::vector<double> columnValues(const ReportSheet& sheet, std::int32_t column) {
  std::vector<double> values;
  for (std::int32_t r = 1; r < sheet.rows(); ++r) values.push_back(sheet.number(r, column));
  return values;
}

std::vector<std::string> codes(const ReportSheet& sheet) {
  std::vector<std::string> all;
  for (std::int32_t r = 1; r < sheet.rows(); ++r) all.push_back(sheet.text(r, 1));
  return all;
}

constexpr std::string_view kConcentrated = "MAST LOADING CONCENTRATED";
constexpr std::string_view kDistributed = "MAST LOADING DISTRIBUTED";

}  // namespace

TEST_F(LoadsReport, MastLoadingRowsGoToTheTableOfTheirCleanedCode) {
  struct Case {
    std::vector<const char*> codes;
    std::vector<double> concentrated, distributed;  // the rows by their value 1
    std::vector<std::string> firstCells;            // concentrated, then distributed
  };
  const Case cases[] = {
      {{"C ", "D ", "D ", "C "}, {1, 4}, {2, 3}, {"C", "C", "D", "D"}},
      // A blank before the C still reads "C"; a lower-case c is no C (the cell is written upper-cased).
      {{" C", "c ", "CC"}, {1}, {2, 3}, {"C", "C", "CC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes.front());
    Window("G", 1, 1);
    shaded.clear();
    std::vector<std::optional<g_structures::MastLoading>> rows;
    for (std::size_t i = 0; i < c.codes.size(); ++i) rows.push_back(mastRow(c.codes[i], static_cast<float>(i + 1)));
    rows.push_back(std::nullopt);  // a row whose copy fails is skipped
    EXPECT_TRUE(loads_report::ReadLoadsTable(*win, loads_report::kMastLoadingTable,
                                             loader_test::FedRows<g_structures::MastLoading>(rows), 1, shade));
    EXPECT_TRUE(prompter.texts().empty());
    const ReportSheet con = Sheet(1, kConcentrated), dis = Sheet(1, kDistributed);
    EXPECT_EQ(columnValues(con, 2), c.concentrated);
    EXPECT_EQ(columnValues(dis, 2), c.distributed);
    std::vector<std::string> cells = codes(con);
    for (const std::string& d : codes(dis)) cells.push_back(d);
    EXPECT_EQ(cells, c.firstCells);
    EXPECT_EQ(shaded, (std::vector<Shading>{Bands(1, kConcentrated), Bands(1, kDistributed)}));
  }
}

// Every reader the report fill calls, on a row of its table written twice as the loading program lays
// it out (a table of two rows to a record would read a zero row behind one): the sheet it lands in and
// its first cells (azimuths stay as written with a true tower azimuth of 0).
TEST_F(LoadsReport, EveryFillReaderCopiesItsTableFromTheFile) {
  struct Case {
    Reader reader;
    LoadingOutput output;
    std::string row;
    std::string_view title;
    std::vector<CellValue> first;  // columns 1 to 3
  };
  const Case cases[] = {
      {loads_report::ReadMastLoadingTbl, LoadingOutput::MastDistributed, counting(1, 8), kDistributed, {"D", 1.0, 2.0}},
      // Concentrated: value 2 is the ninth real of the row.
      {loads_report::ReadMastLoadingTbl, LoadingOutput::MastConcentrated, counting(1, 10), kConcentrated, {"C", 1.0, 9.0}},
      {loads_report::ReadTorvaleLoadingTbl, LoadingOutput::TorvaleDistributed, counting(1.5f, 7), "TORVALE LOADING DISTRIBUTED",
       {"D", 1.5, 2.5}},
      {loads_report::ReadTorvaleLoadingTbl, LoadingOutput::TorvaleConcentrated, counting(3, 9), "TORVALE LOADING CONCENTRATED",
       {"C", 3.0, 4.0}},
      {loads_report::ReadDueToTxLinesTbl, LoadingOutput::DueToTxLines, counting(5, 8), "LOADS DUE TO TRANSMISSION LINES",
       {"D", 5.0, 6.0}},
      {loads_report::ReadDueToLaddersTbl, LoadingOutput::DueToLadders, counting(0.1f, 8), "LOADS DUE TO LADDER", {"D", 0.1, 1.1}},
      {loads_report::ReadDueToShroudsTbl, LoadingOutput::DueToShrouds, counting(7, 8), "LOADS DUE TO SHROUDS", {"D", 7.0, 8.0}},
      {loads_report::ReadLoadsPanelPointsTbl, LoadingOutput::PanelPoints, counting(2, 7), "LOADS AT PANEL POINTS", {"C", 2.0, 3.0}},
      {loads_report::ReadPanelLoadingTbl, LoadingOutput::PanelLoading, counting(4, 8), "PANEL LOADING", {"C", 4.0, 5.0}},
      {loads_report::ReadDueToOMTbl, LoadingOutput::DueToOtherMountings, counting(1, 10), "LOADS DUE TO DISCRETE APPURTENANCES",
       {"C", 1.0, 9.0}},
      // The antenna's name, then the real behind it, then the row's first real.
      {loads_report::ReadDueToAntenna, LoadingOutput::DueToAntennas, counting(1, 10) + Bytes().text("hp 6", 6).str() + counting(11, 4),
       "LOADS DUE TO ANTENNAS", {"HP 6", 11.0, 1.0}},
      {loads_report::ReadOntoReflector, LoadingOutput::OntoReflectors, counting(1, 11), "LOADS ONTO REFLECTORS", {1.0, 2.0, 3.0}},
      {loads_report::ReadDueReflector, LoadingOutput::DueToReflectors, counting(6, 18), "LOADS DUE TO REFLECTORS", {6.0, 7.0, 8.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TearDown();
    file = {};
    blocks.clear();
    File(kG, 1);
    Output(1, c.output, {c.row, c.row});
    Open();
    Window("G", 1, 1);
    shaded.clear();
    EXPECT_TRUE(c.reader(*win, 1, shade));
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    const ReportSheet sheet = Sheet(1, c.title);
    ASSERT_EQ(sheet.rows(), 3);  // the rows and the spare one
    EXPECT_EQ((std::vector<CellValue>{sheet.cell(1, 1), sheet.cell(1, 2), sheet.cell(1, 3)}), c.first);
    EXPECT_NE(std::find(shaded.begin(), shaded.end(), Bands(1, c.title)), shaded.end());
  }
}

TEST_F(LoadsReport, PolesFillTheSegmentTablesAndLatticeTowersThePanelTables) {
  struct Case {
    std::int16_t towerType;
    std::string_view points, loading;
  };
  const Case cases[] = {{1, "LOADS AT PANEL POINTS", "PANEL LOADING"},
                        {2, "LOADS AT PANEL POINTS", "PANEL LOADING"},
                        {3, "LOADS AT SEGMENT POINTS", "SEGMENT LOADING"},
                        {4, "LOADS AT SEGMENT POINTS", "SEGMENT LOADING"}};
  File(kG, 1);
  Output(1, LoadingOutput::PanelPoints, {counting(10, 7), counting(20, 7)});
  Output(1, LoadingOutput::PanelLoading, {counting(30, 8)});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.towerType);
    Window("G", c.towerType, 1);
    shaded.clear();
    EXPECT_TRUE(loads_report::ReadLoadsPanelPointsTbl(*win, 1, shade));
    EXPECT_TRUE(loads_report::ReadPanelLoadingTbl(*win, 1, shade));
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    EXPECT_EQ(columnValues(Sheet(1, c.points), 2), (std::vector<double>{10, 20}));
    EXPECT_EQ(columnValues(Sheet(1, c.loading), 2), (std::vector<double>{30}));
    EXPECT_EQ(shaded, (std::vector<Shading>{Bands(1, c.points), Bands(1, c.loading)}));
  }
}

TEST_F(LoadsReport, TorvaleTablesEndInAWholeNumberAndShadeTheDistributedFirst) {
  File(kU, 1);
  Output(1, LoadingOutput::TorvaleDistributed, {counting(1, 7), counting(11, 7)});
  Output(1, LoadingOutput::TorvaleConcentrated, {counting(1.25f, 9)});
  Open();
  Window("U", 1, 1);
  EXPECT_TRUE(loads_report::ReadTorvaleLoadingTbl(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  for (const auto& [title, last] : {std::pair<std::string_view, double>{"TORVALE LOADING DISTRIBUTED", 0.0},
                                    {"TORVALE LOADING CONCENTRATED", 8.25}}) {
    SCOPED_TRACE(title);
    const ReportSheet sheet = Sheet(1, title);
    const std::int16_t columns = win->TblInfoList[static_cast<std::size_t>(
        General::FindTblIndex(title, win->TblInfoList, static_cast<std::int16_t>(win->TblInfoList.size() - 1)))].NumCols;
    ASSERT_GE(sheet.rows(), 2);
    EXPECT_EQ(sheet.cell(1, columns), CellValue(last));
    EXPECT_EQ(sheet.format(1, columns), "#");
    EXPECT_NE(sheet.format(1, columns - 1), "#");
  }
  EXPECT_EQ(shaded, (std::vector<Shading>{Bands(1, "TORVALE LOADING DISTRIBUTED"), Bands(1, "TORVALE LOADING CONCENTRATED")}));
}

// A load case without calculated loads: every table the fill reads keeps its one empty row, shaded,
// in the fill's order of readers.
TEST_F(LoadsReport, TablesWithoutRowsKeepTheirSpareRowAndAreShaded) {
  File(kG, 1);
  Open();
  Window("G", 1, 1);
  const Reader readers[] = {loads_report::ReadMastLoadingTbl,      loads_report::ReadTorvaleLoadingTbl, loads_report::ReadDueToTxLinesTbl, loads_report::ReadDueToLaddersTbl,
                            loads_report::ReadDueToShroudsTbl,     loads_report::ReadLoadsPanelPointsTbl, loads_report::ReadPanelLoadingTbl, loads_report::ReadDueToOMTbl,
                            loads_report::ReadDueToAntenna,        loads_report::ReadOntoReflector,     loads_report::ReadDueReflector};
  for (const Reader reader : readers) EXPECT_TRUE(reader(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const std::vector<std::string_view> titles = {
      kConcentrated, kDistributed, "TORVALE LOADING DISTRIBUTED", "TORVALE LOADING CONCENTRATED",
      "LOADS DUE TO TRANSMISSION LINES", "LOADS DUE TO LADDER", "LOADS DUE TO SHROUDS", "LOADS AT PANEL POINTS",
      "PANEL LOADING", "LOADS DUE TO DISCRETE APPURTENANCES", "LOADS DUE TO ANTENNAS", "LOADS ONTO REFLECTORS",
      "LOADS DUE TO REFLECTORS"};
  std::vector<Shading> want;
  for (const std::string_view t : titles) {
    want.push_back(Bands(1, t));
    EXPECT_EQ(Sheet(1, t).rows(), 1) << t;
  }
  EXPECT_EQ(shaded, want);
}

TEST_F(LoadsReport, ErrorsAreToldWithTheReadersTitleAndShadeNothing) {
  struct Case {
    const char* what;
    std::string standard;
    std::function<bool(LoadsReport&)> read;
    std::string message;
  };
  const Case cases[] = {
      {"a load case without report workbook", "G",
       [](LoadsReport& t) { return loads_report::ReadMastLoadingTbl(*t.win, 2, t.shade); },
       "Subscript out of range: no report workbook of load case 2 (MAST LOADING)"},
      // A lattice tower's catalogue has no segment tables.
      {"a title the catalogue lacks", "G",
       [](LoadsReport& t) {
         t.win->PrjTowerType = 3;
         return loads_report::ReadLoadsPanelPointsTbl(*t.win, 1, t.shade);
       },
       "The table is not in the catalogue of this project (LOADS AT PANEL POINTS)"},
      // "U" reports no shrouds, whatever the file holds.
      {"shrouds under U", "U", [](LoadsReport& t) { return loads_report::ReadDueToShroudsTbl(*t.win, 1, t.shade); },
       "The table is not in the catalogue of this project (LOADS DUE TO SHROUDS)"},
      {"no row shading", "G", [](LoadsReport& t) { return loads_report::ReadDueToLaddersTbl(*t.win, 1, {}); },
       "The report gave no row shading (LOADS DUE TO LADDER)"},
      // Row counts are 16-bit.
      {"too many rows", "G",
       [](LoadsReport& t) {
         const loader_test::FedRows<g_structures::MastLoading> rows({mastRow("C ", 1)}, 32768);
         return loads_report::ReadLoadsTable(*t.win, loads_report::kMastLoadingTable, rows, 1, t.shade);
       },
       "Overflow: 32768 rows (MAST LOADING)"},
  };
  File(kG, 1);
  Output(1, LoadingOutput::MastDistributed, {counting(1, 8)});
  Output(1, LoadingOutput::PanelPoints, {counting(1, 7)});
  Output(1, LoadingOutput::DueToShrouds, {counting(1, 8)});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window(c.standard, 1, 1);
    const std::size_t before = prompter.texts().size();
    shaded.clear();
    EXPECT_FALSE(c.read(*this));
    EXPECT_EQ(ToldSince(before), std::vector<std::string>{c.message});
    EXPECT_TRUE(shaded.empty());
  }
}

TEST_F(LoadsReport, RowsBeforeAnErrorStayUnshaded) {
  Window("G", 1, 1);
  Workbook& book = win->bvLCRepTbls[0];
  book.SetSheetName(FindTblInWBook(book, kDistributed), "LOAD_C1*ELSEWHERE");
  const loader_test::FedRows<g_structures::MastLoading> rows({mastRow("C ", 1), mastRow("D ", 2), mastRow("C ", 3)});
  EXPECT_FALSE(loads_report::ReadLoadsTable(*win, loads_report::kMastLoadingTable, rows, 1, shade));
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The row could not be added to the table's sheet (MAST LOADING)"});
  EXPECT_EQ(columnValues(Sheet(1, kConcentrated), 2), std::vector<double>{1});
  EXPECT_TRUE(shaded.empty());
}

// A read appends a table's rows in one run, the later rows of a shape taking the formats of the first:
// every cell ends as appending its row alone (the same values, one AddRecordToTbl a row, into a fresh
// window) writes it, rows of the two tables interleaved and a failed copy among them.
TEST_F(LoadsReport, ATableReadInOneRunIsWrittenAsItsRowsAppendedOneByOne) {
  Window("G", 1, 1);
  std::vector<std::optional<g_structures::MastLoading>> rows;
  const char* kinds[] = {"C ", "D ", "D ", "C ", "X ", "C ", "D ", "C "};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    g_structures::MastLoading row = mastRow(kinds[i], 1.5f * static_cast<float>(i) - 2);
    row.value8 = 0.125f * static_cast<float>(i);
    rows.push_back(row);
  }
  rows.insert(rows.begin() + 3, std::nullopt);
  ASSERT_TRUE(loads_report::ReadLoadsTable(*win, loads_report::kMastLoadingTable,
                                           loader_test::FedRows<g_structures::MastLoading>(rows), 1, shade));
  const std::unique_ptr<frmPelmora> read = std::move(win);
  Window("G", 1, 1);
  for (const std::string_view title : {kConcentrated, kDistributed}) {
    SCOPED_TRACE(title);
    Workbook& got = read->bvLCRepTbls[0];
    Workbook& alone = win->bvLCRepTbls[0];
    got.SetSheet(FindTblInWBook(got, title));
    const TblInfo& def = loader::TableDefinition(*win, title, -1);
    for (std::int32_t r = got.FixedRows() + 1; r < got.MaxRow(); ++r) {
      std::vector<CellValue> cells;
      for (std::int32_t c = 1; c <= got.MaxCol(); ++c) cells.push_back(got.ValueRC(r, c));
      ASSERT_EQ(AddRecordToTbl(*win, alone, 1, cells, "", def, false, true, 0, 0.0f), 0);
    }
    alone.SetSheet(FindTblInWBook(alone, title));
    ASSERT_EQ(got.MaxRow(), alone.MaxRow());
    ASSERT_EQ(got.MaxCol(), alone.MaxCol());
    EXPECT_GT(got.MaxRow(), got.FixedRows() + 2);  // two rows or more
    for (std::int32_t r = 1; r <= got.MaxRow(); ++r)
      for (std::int32_t c = 1; c <= got.MaxCol(); ++c) {
        EXPECT_EQ(got.ValueRC(r, c), alone.ValueRC(r, c)) << r << "," << c;
        EXPECT_EQ(got.FormatRC(r, c), alone.FormatRC(r, c)) << r << "," << c;
      }
    EXPECT_EQ(got.GetSelection(1), alone.GetSelection(1));
    EXPECT_EQ(got.SelectionCount(), alone.SelectionCount());
  }
}

namespace {

// A loading file of one load case with its wind loading, written through the flat interface and
// opened again with the wind loading read.
void writeWindLoading(const std::string& path, const std::string& folder, std::int32_t standardNumber) {
  ASSERT_EQ(createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", 0, standardNumber, 1, 0, "I", 0), 0);
  SetDataValidate(1);
  ASSERT_EQ(WriteFileVersion(700), 0);
  ASSERT_EQ(WriteProjType(0), 0);
  ASSERT_EQ(WriteLoadingTitle("WIND"), 0);
  ASSERT_EQ(WriteWindLoading(45, 90, 1.5f, 0.5f, 56, 3, 7, 21, 1.6f, 1.2f, 1.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  ASSERT_EQ(DeleteObj(), 0);
  ASSERT_EQ(createCLadrix(path.c_str(), folder.c_str(), folder.c_str(), "I", -1, 0, 0, 0, "I", 0), 0);
  ASSERT_EQ(ReadWindLoading(1), 0);
}

}  // namespace

TEST_F(LoadsReport, WindLoadingPutsTheLongBeforeTheSecondShortForAAndA1170) {
  struct Case {
    const char* standard;
    std::int32_t number;
    const char* definitionList;  // the list whose WIND LOADING the window takes; none: its own
    std::vector<CellValue> columns6To11;
  };
  const Case cases[] = {
      {"A", 4, nullptr, {3.0, 21.0, 7.0, 1.6, 1.2, 1.1}},
      // The A1170 table shows six values; with the A table's columns it shows its order.
      {"A1170", 8, "TblInfoLstA_I", {3.0, 21.0, 7.0, 1.6, 1.2, 1.1}},
      {"A1170", 8, nullptr, {3.0}},
      {"U", 1, nullptr, {3.0, 7.0, 21.0, 1.6, 1.2, 1.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.standard) + (c.definitionList ? " with A's table" : ""));
    TearDown();
    writeWindLoading(dir.file(std::string(c.standard) + ".plm"), refs.text(), c.number);
    Window(c.standard, 1, 0);
    if (c.definitionList) {
      const auto& list = win->catalogue().List(c.definitionList);
      const auto wind = [](const TblInfo& t) { return t.Title == "WIND LOADING"; };
      *std::find_if(win->TblInfoList.begin(), win->TblInfoList.end(), wind) = *std::find_if(list.begin(), list.end(), wind);
    }
    for (std::int16_t lc = 1; lc <= 2; ++lc) AddLoadCaseToLoadsRep(*win, 0, lc, c.standard, 1, "I", false);
    std::int16_t short1 = -9;
    EXPECT_TRUE(loads_report::ReadOutWindLoadTbl(*win, 1, short1));
    EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
    EXPECT_EQ(short1, 3);
    const ReportSheet sheet = Sheet(1, "WIND LOADING");
    ASSERT_EQ(sheet.rows(), 2);
    EXPECT_EQ(sheet.cell(1, 1), CellValue(45.0));
    std::vector<CellValue> columns;
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(c.columns6To11.size()); ++k) columns.push_back(sheet.cell(1, 6 + k));
    EXPECT_EQ(columns, c.columns6To11);
    // The record's unfilled comment flag makes no comment row.
    sheet.book.SetSheet(sheet.sheet);
    EXPECT_NE(sheet.book.FormatRC(sheet.book.FixedRows() + 1, 1).Font.Color, WorkbookColor::Comment);
    // A load case the file lacks leaves its sheet and the short as they were.
    short1 = -9;
    EXPECT_TRUE(loads_report::ReadOutWindLoadTbl(*win, 2, short1));
    EXPECT_EQ(short1, -9);
    EXPECT_EQ(Sheet(2, "WIND LOADING").rows(), 1);
    EXPECT_TRUE(shaded.empty());
  }
}

TEST_F(LoadsReport, IndividualElementLoadsKeepTheNameTrimmed) {
  File(kU, 1);
  Output(1, LoadingOutput::IndividualElements,
         {Bytes().i32(17).text("  LEG  A2", 12).f32(1.5f).f32(2.5f).f32(3.5f).f32(4.5f).str()});
  Open();
  Window("U", 1, 0);
  // No shipped catalogue holds the table: a definition of a number, a text and four reals.
  TblInfo def = win->TblInfoList[static_cast<std::size_t>(
      General::FindTblIndex(kConcentrated, win->TblInfoList, static_cast<std::int16_t>(win->TblInfoList.size() - 1)))];
  def.Title = "INDIVIDUAL ELEMENT LOADS";
  def.ColKinds[0] = 3;
  def.ColKinds[1] = 1;
  win->TblInfoList.push_back(def);
  AddLoadCaseToLoadsRep(*win, 0, 1, "U", 1, "I", false);
  EXPECT_TRUE(loads_report::ReadIndivElemLoadsTbl(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const ReportSheet sheet = Sheet(1, "INDIVIDUAL ELEMENT LOADS");
  ASSERT_EQ(sheet.rows(), 2);
  EXPECT_EQ((std::vector<CellValue>{sheet.cell(1, 1), sheet.cell(1, 2), sheet.cell(1, 3), sheet.cell(1, 6)}),
            (std::vector<CellValue>{17.0, "LEG  A2", 1.5, 4.5}));
  EXPECT_EQ(shaded, std::vector<Shading>{Bands(1, "INDIVIDUAL ELEMENT LOADS")});
}

TEST_F(LoadsReport, SpecialFactorsOfAGStandardFile) {
  File(kG, 1);
  // The special factors are a chain of the load case's block, values 1 to 8 first.
  file.appendToChain(blocks[0] + 5, 0, counting(0.5f, 8));
  file.appendToChain(blocks[0] + 5, 0, counting(10, 8));
  Open();
  Window("G", 1, 1);
  EXPECT_TRUE(loads_report::ReadOutSpecialFactorTbl(*win, 1, shade));
  EXPECT_TRUE(prompter.texts().empty()) << prompter.texts().front();
  const ReportSheet sheet = Sheet(1, "SPECIAL  FACTORS");
  EXPECT_EQ(columnValues(sheet, 1), (std::vector<double>{0.5, 10}));
  EXPECT_EQ(columnValues(sheet, 8), (std::vector<double>{7.5, 17}));
  EXPECT_EQ(shaded, std::vector<Shading>{Bands(1, "SPECIAL  FACTORS")});
}
