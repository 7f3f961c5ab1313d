#include "unit_conversion.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_table_host.h"
#include "table_sheet.h"
#include "table_undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A definition of two heading lines with the column kinds and factors given; real columns show
// two decimals.
TblInfo def(const std::string& title, std::vector<std::int16_t> kinds, std::vector<double> factors,
            std::int16_t number = 1, const std::string& heading = "HEADING") {
  // In the kind lists 2 marks a real column and 1 a column that takes no factor. Factors are
  // normally counted over the real columns: kinds {1, 2, 2, 2} with factors {2, 4, 8} give column
  // 2 the 2 and column 4 the 8.
  TblInfo t;
  t.Title = title;
  t.TblNum = number;
  t.NumCols = static_cast<std::int16_t>(kinds.size());
  t.HeadLines = {title, "", heading};
  t.NumHeadLines = 3;
  t.ColKinds = kinds;
  t.ColWidths.assign(kinds.size(), 8);
  for (auto k : kinds) t.ColFormats.push_back(k == kRealCol ? "0.00" : "General");
  t.ConvFactors = std::move(factors);
  t.TblType = -1;
  return t;
}

using Row = std::vector<CellValue>;

// Members are constructed in the order declared. The window needs the prompter and the catalogue,
// and the host needs the pointer to the window's grid, so this order has to stay.
struct Conversion : ::testing::Test {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook* commentGrid = &win.bkGenTbls;
  ScriptedTableHost host{commentGrid};

  // The table's sheet in the workbook with the rows below its heading and the blank last row.
  std::int32_t sheet(Workbook& book, const TblInfo& d, const std::vector<Row>& rows, std::int32_t lc = 0,
                     float elevation = 0) {
    General::AddTblSheet(prompter, book, d, lc, win.prjStandard, elevation, 0);
    // The new sheet is taken to be the last one, and the calls below that name no sheet rely on
    // its being the current one too.
    const std::int32_t s = book.NumSheets();
    const std::int32_t first = book.FixedRows() + 1;
    // One row more than the data: two rows at first and first + 1 leave first + 2 blank.
    book.SetMaxRow(first + static_cast<std::int32_t>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const auto row = first + static_cast<std::int32_t>(r), col = static_cast<std::int32_t>(c + 1);
        // A cell holding neither a number nor a text is left unwritten, which is how the tests get
        // blank cells.
        if (const auto* n = std::get_if<double>(&rows[r][c])) book.SetNumberRC(row, col, *n);
        if (const auto* t = std::get_if<std::string>(&rows[r][c])) book.SetTextRC(row, col, *t);
      }
    return s;
  }
  static CellValue at(const Workbook& book, std::int32_t s, std::int32_t dataRow, std::int32_t col) {
    // The book is passed as const, so the sheet is selected on a probe attached to the same
    // handle.
    Workbook probe;
    probe.Attach(book.Handle());
    probe.SetSheet(s);
    return probe.ValueRC(probe.FixedRows() + dataRow, col);
  }
  static double num(const Workbook& book, std::int32_t s, std::int32_t dataRow, std::int32_t col) {
    // Throws if the cell is blank or holds text, so a lost number fails the test instead of
    // reading as 0.
    return std::get<double>(at(book, s, dataRow, col));
  }
};

const CellValue blank{};

TEST_F(Conversion, SameUnitsSheetOneAndEmptySheetsStayAsTheyAre) {
  win.TblInfoList = {def("GUY GEOMETRY", {1, 2, 2, 2}, {2, 4, 8}), def("LADDER GEOMETRY", {2}, {3})};
  Workbook& book = win.bvGenTbls;
  book.SetNumberRC(1, 1, 5);  // sheet 1
  const auto s = sheet(book, win.TblInfoList[0], {{std::string("A"), 1.0, blank, 1.0}});
  const auto empty = sheet(book, win.TblInfoList[1], {});
  // The units are compared without regard to letter case, so this call has nothing to convert.
  ConvDataInWB(win, book, "m", "M", false);
  EXPECT_EQ(num(book, s, 1, 2), 1);
  ConvDataInWB(win, book, "M", "I", false);
  EXPECT_EQ(book.NumberSRC(1, 1, 1), 5);
  // A blank real cell still takes its factor position: column 4 uses the third factor.
  EXPECT_EQ(num(book, s, 1, 2), 2);
  EXPECT_EQ(at(book, s, 1, 3), blank);
  EXPECT_EQ(num(book, s, 1, 4), 8);
  EXPECT_EQ(at(book, s, 1, 1), CellValue(std::string("A")));
  book.SetSheet(s);
  // The converted column carries the format of its definition; the sheet without data rows still
  // has General, although its column is real too.
  EXPECT_EQ(book.FormatRC(book.FixedRows() + 1, 2).NumberFormat, "0.00");
  book.SetSheet(empty);
  EXPECT_EQ(book.FormatRC(book.FixedRows() + 1, 1).NumberFormat, "General");
}

// A report added to another converts only the sheets it adds: the others were converted already.
TEST_F(Conversion, SheetsBeforeTheFirstOneAskedStayAsTheyAre) {
  win.TblInfoList = {def("GUY GEOMETRY", {1, 2}, {2})};
  Workbook& book = win.bvGenTbls;
  const auto earlier = sheet(book, win.TblInfoList[0], {{std::string("A"), 3.0}});
  const auto added = sheet(book, win.TblInfoList[0], {{std::string("A"), 3.0}});
  // The last argument is the first sheet to convert, so the equal table on the sheet before it
  // keeps its 3.
  ConvDataInWB(win, book, "M", "I", false, 0, {}, added);
  EXPECT_EQ(num(book, earlier, 1, 2), 3);
  EXPECT_EQ(num(book, added, 1, 2), 6);
}

TEST_F(Conversion, TableRulesInBothDirections) {
  win.prjStandard = "C12";
  win.TblInfoList = {
      def("MAST RESTRAINTS AT SUPPORT", {2, 2, 2}, {3, 3, 3}),
      def("WIND LOADING", {2, 2, 2, 2, 2, 1}, {1, 1, 1, 1, 1}),
      def("EXTRA LOADINGS", {1, 2, 2, 2, 2, 2, 2}, {0.3048, 1, 1, 1, 4.448, 2}),
  };
  Workbook& book = win.bvLCTbls.emplace_back();
  const auto restraints = sheet(book, win.TblInfoList[0], {{1.0, 0.0, 2.5}}, 1);
  const auto wind = sheet(book, win.TblInfoList[1],
                          {{blank, blank, blank, blank, blank, std::string("1R150")},
                           {blank, blank, blank, blank, blank, std::string("1R")}}, 1);
  const auto extra = sheet(book, win.TblInfoList[2],
                           {{std::string("D"), 10.0, 0.0, 0.0, 0.0, 100.0, 100.0},
                            {std::string("C"), 10.0, 0.0, 0.0, 0.0, 100.0, 100.0}}, 1);
  ConvDataInWB(win, book, "I", "M", false);
  // In this table 1 and 0 are kept although the factor is 3; 2.5 is divided and becomes 0.833.
  EXPECT_EQ(num(book, restraints, 1, 1), 1);
  EXPECT_EQ(num(book, restraints, 1, 2), 0);
  EXPECT_NEAR(num(book, restraints, 1, 3), 2.5 / 3, 1e-14);
  // The number after the "R" is a length rounded to a whole one: 150 * 0.3048 = 45.72 gives 46.
  // Back again, 46 / 0.3048 = 150.9 gives 151, so this text does not return to its start. Without
  // a number the text stays as it is.
  EXPECT_EQ(at(book, wind, 1, 6), CellValue(std::string("1R46")));
  EXPECT_EQ(at(book, wind, 2, 6), CellValue(std::string("1R")));
  // The length factor is expected in single precision. With the double 0.3048 the first "D" value
  // would be about 8e-8 off, outside the tolerance of 1e-9.
  const double L = static_cast<float>(0.3048);
  EXPECT_NEAR(num(book, extra, 1, 6), 100 / 4.448 * L, 1e-9);  // a "D" row: times L as well
  EXPECT_NEAR(num(book, extra, 2, 6), 100 / 4.448, 1e-9);
  EXPECT_NEAR(num(book, extra, 1, 7), 100 / 2.0 * L, 1e-9);

  ConvDataInWB(win, book, "M", "I", false);
  // Imperial to metric and back: to the last bits.
  EXPECT_NEAR(num(book, restraints, 1, 3), 2.5, 1e-13);
  EXPECT_EQ(at(book, wind, 1, 6), CellValue(std::string("1R151")));
  // Both rows return to 10 in column 2, 0 in columns 3 to 5 and 100 in columns 6 and 7, so the
  // extra length factor of the "D" row is undone as well.
  for (std::int32_t r : {1, 2})
    for (std::int32_t c = 2; c <= 7; ++c) EXPECT_NEAR(num(book, extra, r, c), c < 6 ? (c == 2 ? 10 : 0) : 100, 1e-12);
}

TEST_F(Conversion, MastLoadingTakesItsFactorsRowByRow) {
  // Input tables of the same numbers come first in the window's list; the report kind decides.
  win.TblInfoList = {def("WIND LOADING", {2, 2}, {7, 7}, 9), def("LADDER GEOMETRY", {2, 2}, {7, 7}, 11),
                     def("MAST LOADING CONCENTRATED", {1, 2, 2}, {1, 1}, 70),
                     def("CONCENTRATED LOADS", {2, 2}, {10, 20}, 9),
                     def("DISTRIBUTED LOADS", {2, 2}, {100, 200}, 11)};
  // The numbers 9 and 11 now occur twice in the list, and the report kind 2 is what tells the
  // later entries from the input tables with factor 7.
  for (std::size_t i = 2; i < 5; ++i) win.TblInfoList[i].RepType = 2;
  Workbook& book = win.bvRepTbls;
  const auto s = sheet(book, win.TblInfoList[2], {{std::string("C"), 1.0, 1.0}, {std::string("X"), 1.0, 1.0}});
  ConvDataInWB(win, book, "M", "I", false, 2);
  // The table's own factors of 1 are not used: the "C" row takes 10 and 20 from the concentrated
  // loads, the other row 100 and 200 from the distributed loads.
  EXPECT_EQ(num(book, s, 1, 2), 10);
  EXPECT_EQ(num(book, s, 1, 3), 20);
  EXPECT_EQ(num(book, s, 2, 2), 100);
  EXPECT_EQ(num(book, s, 2, 3), 200);
}

TEST_F(Conversion, LoadingTablesComeBackExactly) {
  win.TblInfoList = {def("TORVALE LOADING DISTRIBUTED", {1, 2, 2, 2}, {0.3048, 3.28084, 14.5939, 0.224809}),
                     def("TVQ MAST LOADING DISTRIBUTED", {1, 2, 2, 2}, {0.3048, 3.28084, 14.5939, 0.224809})};
  Workbook& book = win.bvGenTbls;
  std::vector<std::int32_t> sheets;
  for (const auto& d : win.TblInfoList)
    sheets.push_back(sheet(book, d, {{std::string("D"), 1.7, 2.3, 9.1}, {std::string("P"), 1.7, 2.3, 9.1}}));
  ConvDataInWB(win, book, "M", "I", false);
  // By its own definition a column takes the factor of its position; a "D" row is divided by the
  // first (length) factor from column 3 on.
  EXPECT_NEAR(num(book, sheets[0], 1, 3), 2.3 * 3.28084 / 0.3048, 1e-9);
  EXPECT_NEAR(num(book, sheets[0], 2, 3), 2.3 * 3.28084, 1e-9);
  EXPECT_NEAR(num(book, sheets[0], 2, 2), 1.7 * 0.3048, 1e-9);
  // The values must come back bit for bit here, unlike the other tables, whose round trip is
  // checked with a tolerance.
  ConvDataInWB(win, book, "I", "M", false);
  for (const auto s : sheets)
    for (std::int32_t r : {1, 2}) {
      EXPECT_EQ(num(book, s, r, 2), 1.7);
      EXPECT_EQ(num(book, s, r, 3), 2.3);
      EXPECT_EQ(num(book, s, r, 4), 9.1);
    }
}

TEST_F(Conversion, CalculatedLoadsDefinitionShiftsTheFactors) {
  // The calculated-loads definition (table 10) carries one factor more than the table's columns.
  win.TblInfoList = {def("GUY GEOMETRY", {2}, {1}, 1), def("SUPPRESS PRINTING - LOADING CALCULATIONS", {1}, {}, 10),
                     def("TORVALE LOADING CONCENTRATED", {1, 2, 2, 2}, {}, 60),
                     def("CALCULATED LOADS", {2, 2, 2, 2}, {2, 3, 5, 7}, 10)};
  // The other entry numbered 10 comes first and has no factors, so the lookup must go by report
  // kind as well as by number.
  win.TblInfoList[2].RepType = win.TblInfoList[3].RepType = 2;
  Workbook& book = win.bvRepTbls;
  const auto s = sheet(book, win.TblInfoList[2], {{std::string("D"), 1.0, 1.0, 1.0}, {std::string("P"), 1.0, 1.0, 1.0}});
  ConvDataInWB(win, book, "M", "I", false, 2);
  // Column 2 takes the first factor, 2, and column 3 the third, 5. The second factor, 3, is the
  // length that divides column 3 in the "D" row, giving 5 / 3.
  EXPECT_EQ(num(book, s, 1, 2), 2);
  EXPECT_EQ(num(book, s, 1, 3), 5.0 / 3);
  EXPECT_EQ(num(book, s, 2, 3), 5);
  EXPECT_EQ(num(book, s, 2, 4), 1);  // one column less is converted
  ConvDataInWB(win, book, "I", "M", false, 2);
  for (std::int32_t r : {1, 2})
    for (std::int32_t c : {2, 3, 4}) EXPECT_EQ(num(book, s, r, c), 1);
}

TEST_F(Conversion, ReportTablesTakeTheDefinitionOfTheirReportKind) {
  TblInfo input = def("POLE SECTIONS", {2}, {3});
  TblInfo output = def("POLE SECTIONS", {2}, {5});
  // Title and number are the same in both definitions, so the report kind alone picks factor 5
  // over factor 3.
  output.RepType = 1;
  win.TblInfoList = {input, output};
  const auto s = sheet(win.bvRepTbls, output, {{1.0}});
  ConvDataInWB(win, win.bvRepTbls, "M", "I", false, 1);
  EXPECT_EQ(num(win.bvRepTbls, s, 1, 1), 5);
}

TEST_F(Conversion, LineNamesFollowTheUnitsUnlessWritingTheLoadingFile) {
  win.TblInfoList = {def("TRANSMISSION LINES", {1, 2}, {1})};
  Workbook& book = win.bvGenTbls;
  const auto s = sheet(book, win.TblInfoList[0], {{std::string("QRS4"), 1.0}, {blank, 2.0}});
  // With the flag for the loading file set the name is kept, so the next call, in the same
  // direction, starts from the same text. The factor of 1 leaves the second column alone in both
  // calls.
  ConvDataInWB(win, book, "I", "M", true);
  EXPECT_EQ(at(book, s, 1, 1), CellValue(std::string("QRS4")));
  // The name is converted even though the path given does not exist; a blank name stays blank.
  ConvDataInWB(win, book, "I", "M", false, 0, "/nonexistent");
  EXPECT_EQ(at(book, s, 1, 1), CellValue(std::string("QRS101.5228")));
  EXPECT_EQ(at(book, s, 2, 1), blank);
}

// The project in imperial units: one project-wide table and one of load case 1, with a
// per-elevation copy.
struct ChangeOfUnits : Conversion {
  void SetUp() override {
    win.prjStandard = "U";
    win.PrjTowerType = 1;
    win.prjUnits = "I";
    // Both lists carry the same factors and differ in the third heading line, which shows whether
    // a heading was rebuilt from the new list.
    for (const char* units : {"I", "M"}) {
      const std::string heading = std::string("UNITS ") + units;
      catalogue.lists[std::string("TblInfoLstU_") + units] = {
          def("GUY GEOMETRY", {1, 2}, {0.3048}, 1, heading), def("WIND LOADING", {2, 2}, {0.5, 4}, 2, heading)};
    }
    win.TblInfoList = catalogue.lists["TblInfoLstU_I"];
    sheet(win.bvGenTbls, win.TblInfoList[0], {{std::string("G1"), 10.0}});
    // A sheet other than the first is selected so that the test can tell whether the selection
    // outlasts the change.
    win.bkGenTbls.SetSheet(2);
    win.PrjNOfLC = 1;
    win.bvLCTbls.resize(1);
    sheet(win.bvLCTbls[0], win.TblInfoList[1], {{2.0, 8.0}}, 1);
    sheet(win.bvLCTbls[0], win.TblInfoList[1], {{2.0, 8.0}}, 1, 10);
    win.bkLCTbls.Attach(win.bvLCTbls[0].Handle());
  }
};

TEST_F(ChangeOfUnits, RebuildsHeadingsAndConvertsEveryWorkbook) {
  SelectUndoBuffer(win, host, "GUY GEOMETRY");
  // Puts a snapshot into the current buffer, as a count of 0 after the change would otherwise
  // prove nothing.
  AddDataToUndoBuffer(win, host);
  host.viewTags[3] = "1";
  ASSERT_TRUE(ChangeUnits(win, host, "M"));
  EXPECT_EQ(win.prjUnits, "M");
  EXPECT_NEAR(num(win.bvGenTbls, 2, 1, 2), 10 / 0.3048, 1e-12);
  EXPECT_EQ(win.bvGenTbls.TextSRC(2, 3, 1), "UNITS M");
  // 2 / 0.5 = 4 and 8 / 4 = 2.
  EXPECT_EQ(num(win.bvLCTbls[0], 2, 1, 1), 4);
  EXPECT_EQ(num(win.bvLCTbls[0], 2, 1, 2), 2);
  EXPECT_EQ(win.bvLCTbls[0].TextSRC(2, 3, 1), "UNITS M");
  // The per-elevation copy keeps its heading block; its numbers are converted.
  EXPECT_EQ(win.bvLCTbls[0].SheetName(3), "LOAD_C1*WIND LOADING @10");
  EXPECT_EQ(win.bvLCTbls[0].TextSRC(3, 3, 1), "UNITS I");
  EXPECT_EQ(num(win.bvLCTbls[0], 3, 1, 2), 2);
  EXPECT_EQ(win.bkGenTbls.Sheet(), 2);
  EXPECT_EQ(win.clsUndo->Count(), 0);
  EXPECT_EQ(host.fullChecks, 1);
  EXPECT_EQ(host.reselected, (std::vector<std::int16_t>{3}));

  ASSERT_TRUE(ChangeUnits(win, host, "I"));
  EXPECT_NEAR(num(win.bvGenTbls, 2, 1, 2), 10, 1e-13);
  EXPECT_EQ(num(win.bvLCTbls[0], 2, 1, 2), 8);
  EXPECT_EQ(win.bvGenTbls.TextSRC(2, 3, 1), "UNITS I");
}

TEST_F(ChangeOfUnits, AMissingOrZeroFactorConvertsNothing) {
  // The wind table has two real columns: the first list lacks the factor for the second, the other
  // gives it as 0.
  for (std::vector<double> bad : {std::vector<double>{0.5}, std::vector<double>{0.5, 0}}) {
    catalogue.lists["TblInfoLstU_M"][1].ConvFactors = bad;
    catalogue.lists["TblInfoLstU_I"][1].ConvFactors = bad;
    EXPECT_FALSE(ChangeUnits(win, host, "M"));
    EXPECT_EQ(win.prjUnits, "I");
    EXPECT_EQ(win.TblInfoList[1].ConvFactors, (std::vector<double>{0.5, 4}));
    // The faulty table is the second definition, yet the first table is unconverted too, so the
    // factors are checked before anything is written. That also lets the second round start from
    // the same project.
    EXPECT_EQ(num(win.bvGenTbls, 2, 1, 2), 10);
    EXPECT_EQ(win.bvGenTbls.TextSRC(2, 3, 1), "UNITS I");
    EXPECT_EQ(num(win.bvLCTbls[0], 2, 1, 1), 2);
    EXPECT_EQ(host.fullChecks, 0);
  }
  // One message for each of the two rounds.
  ASSERT_EQ(prompter.prompts().size(), 2u);
  EXPECT_NE(prompter.prompts()[0].text.find("in procedure ChangeUnits of Form frmPelmora"), std::string::npos);
}

TEST_F(ChangeOfUnits, SameUnitsDoNothing) {
  // Nothing to do counts as success, and the full check is not run.
  EXPECT_TRUE(ChangeUnits(win, host, "I"));
  EXPECT_EQ(num(win.bvGenTbls, 2, 1, 2), 10);
  EXPECT_EQ(host.fullChecks, 0);
}

}  // namespace
