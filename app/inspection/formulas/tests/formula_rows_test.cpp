/*
 * Tests the formulas as rows of a workbook sheet: cells are read, converted by the table's unit
 * factors, calculated and written back into the result columns. The worked examples go through
 * both row calculations in both unit systems. Other tests cover which results are kept or cleared
 * when a row is incomplete or refused, how table titles are recognised, and how a guy's geometry
 * row is found. A test sets up its sheet first, then enters the inputs as text and calculates one
 * row.
 */
#include "formula_rows.h"
#include "formula_tables.h"
#include "guy_geometry_lookup.h"
#include "two_part_titles.h"

#include "fixed_catalogue.h"
#include "guy_geometry_sheet.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "table_info.h"
#include "vb_rules.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace FormulaSheet;

namespace {

constexpr int kRow = 3;  // the first data row below two heading rows

// A formula table's definition: column 1 text, every other column real with the factor 2 (metric
// values are half the imperial ones, exactly), the last columns the results.
TblInfo Definition(std::string_view title, int columns, int results) {
  // The result columns are the last ones: 14 columns with 2 results give 13 and 14. There is one
  // factor fewer than columns because the first has no unit.
  TblInfo info;
  info.Title = title;
  info.ColWidths.assign(size_t(columns), 8);
  info.ColKinds.assign(size_t(columns), 2);
  info.ColKinds[0] = 1;
  info.ConvFactors.assign(size_t(columns - 1), 2.0);
  for (int c = columns - results + 1; c <= columns; ++c) info.CalcCols.push_back(c);
  return info;
}

// Empty and non-numeric entries pass through unchanged. Seventeen digits bring the same double
// back when the text is read, so doubling it restores the input exactly.
std::string Half(const std::string& text) {
  if (text.empty() || !VB::IsNumeric(text)) return text;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", VB::CDbl(text) / 2);
  return buf;
}

// The inputs and results together fill the table's columns; an example whose counts do not add up
// would be checked in the wrong cells.
struct Example {
  const char* title;
  int columns;
  std::vector<std::string> inputs;  // from column 1
  std::vector<double> want;         // the result columns
  double tolerance = 0;             // for the examples given rounded
};

// The worked examples of the formula tables, each entered in its table's row.
const std::vector<Example>& Examples() {
  static const std::vector<Example> kExamples = {
      {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 7, {"G", "100", "500", "400", "1", "10"},
       {9.852030247619016}},
      {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", 7,
       {"G", "100", "500", "400", "1", "9.852030247619016"}, {10.000030453667915}},
      {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", 7, {"G", "100", "500", "400", "1", "10"},
       {10.151970252123476}},
      {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", 8,
       {"G", "100", "500", "400", "1", "3", "5.289105364821348"}, {9.852030247619016}},
      {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", 7,
       {"G", "100", "500", "400", "1", "12.5"}, {9.852030247619016}},
      {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", 7,
       {"G", "100", "500", "400", "1", "9.852030247619016"}, {12.5}},
      {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", 19,
       {"3", "0", "0", "10", "1", "1", "1", "2", "2", "3", "3", "0", "0"},
       {-0.57735026918962584, 1, -0.57735026918962584, 1, 1.1547005383792517, 20.268}, 1e-3},
      {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", 8,
       {"G", "100", "500", "400", "1", "3", "9.852030247619016"}, {5.289105364821348}},
      {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", 14,
       {"T", "1", "3", "0", "200", "100", "5", "5", "30", "15", "0", "5"},
       {326.1050807568883, 8.397459621556038}},
      {"[5_10] GUY LENGTH BY TRANSIT", 8, {"G", "1", "326.1", "8.4", "5", "200", "0.58"}, {375.72436705649005}},
      {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", 17,
       {"G", "1", "100", "0.5", "1.0", "50", "0.25", "0.6", "29000", "0.0000065", "20000", "0.000007"},
       {150, 0.30612244897959184, 0.8666666666666667, 29000, 0.0000066666666666666666}, 1e-15},
      {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", 6, {"G", "100", "1", "1000", "1"}, {-1.2}},
  };
  return kExamples;
}

struct FormulaRows : ::testing::Test {
  ScriptedPrompter prompter;
  Workbook book;
  void Sheet(int columns) {
    // A new workbook drops the results, selection and validation rules left by an earlier row.
    book = Workbook();
    book.SetNumSheets(1);
    book.SetSheet(1);
    book.SetFixedRows(2);
    book.SetMaxCol(columns);
    book.SetMaxRow(kRow);
  }
  // Cells beyond the given inputs keep their content, so a test that needs an old result in a
  // result column must enter it too.
  void Enter(const std::vector<std::string>& inputs) {
    for (size_t c = 0; c < inputs.size(); ++c) book.SetTextSRC(1, kRow, int(c + 1), inputs[c]);
  }
  double Result(int col) { return book.NumberSRC(1, kRow, col); }
};

TEST_F(FormulaRows, ExamplesInImperialAndMetricRowsOnBothCalculations) {
  for (const auto& e : Examples()) {
    const TblInfo info = Definition(e.title, e.columns, int(e.want.size()));
    const int firstResult = e.columns - int(e.want.size()) + 1;
    for (const char* units : {"I", "M"}) {
      std::vector<std::string> row = e.inputs;
      if (std::string(units) == "M")
        for (size_t c = 1; c < row.size(); ++c) row[c] = Half(row[c]);  // column 1 has no unit
      for (bool onView : {true, false}) {
        // Built again for each calculation; otherwise the second could pass on the results of the
        // first.
        Sheet(e.columns);
        Enter(row);
        const int16_t code = onView ? CalcFormulaRowBV(prompter, book, 1, kRow, e.columns, "", info, units)
                                    : CalcFormulaRow(prompter, book, 1, kRow, info, units);
        EXPECT_EQ(code, 0) << e.title << units;
        for (size_t k = 0; k < e.want.size(); ++k) {
          // The results are converted as well: halved inputs are doubled on reading, and the
          // result is halved on writing.
          const double want = std::string(units) == "M" ? e.want[k] / 2 : e.want[k];
          if (e.tolerance > 0)
            EXPECT_NEAR(Result(firstResult + int(k)), want, e.tolerance) << e.title << units << k;
          else
            EXPECT_EQ(Result(firstResult + int(k)), want) << e.title << units << k;
        }
      }
    }
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(FormulaRows, EmptyRowsKeepAndFailedRowsClearTheirResults) {
  const TblInfo info = Definition("[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 7, 1);
  Sheet(7);
  // A row without any entries is no error and gives 0.
  EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 3, "", info, "I"), 0);
  Enter({"G", "100", "500", "400", "1", "10", "4.5"});
  // An earlier result stays while an input column is below the first input column.
  EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 2, "", info, "I"), 0);
  EXPECT_EQ(Result(7), 4.5);
  for (const char* bad : {"", "ten"}) {
    // The old result 4.5 is entered again on each pass, so that its clearing is seen both for an
    // empty and for a non-numeric input.
    Enter({"G", "100", "500", "400", "1", bad, "4.5"});
    EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 3, "", info, "M"), 1);
    EXPECT_EQ(book.TextSRC(1, kRow, 7), "");
  }
  // A guy of 300 with a horizontal distance of 400 is refused by the formula itself, and the old
  // result goes as well.
  Enter({"G", "100", "300", "400", "1", "10", "4.5"});
  EXPECT_EQ(CalcFormulaRow(prompter, book, 1, kRow, info, "I"), -1);
  EXPECT_EQ(book.TextSRC(1, kRow, 7), "");
  // A faulty input cell stops the reading: the cells after it are not read.
  Enter({"G", "100", "500", "400", "1", "10", "4.5"});
  // The rule applies to the selected cell, so the selection must come before it.
  book.SetSelection(kRow, 4, kRow, 4);
  book.SetValidationRule("1", "Value out of range");
  EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 5, "", info, "I"), -1000);
  EXPECT_EQ(book.TextSRC(1, kRow, 7), "");
  EXPECT_EQ(book.Col(), 4);
  // A composite guy without a first modulus has its total length, but the row is cleared.
  const TblInfo composite = Definition("[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", 17, 5);
  Sheet(17);
  Enter({"G", "1", "100", "0.5", "1.0", "50", "0.25", "0.6", "0", "0.0000065", "20000", "0.000007", "7"});
  EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 3, "", composite, "I"), -1);
  EXPECT_EQ(book.TextSRC(1, kRow, 13), "");
  // A twist with no angle leaves its cell empty and the others written.
  const TblInfo mast = Definition("[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 19, 6);
  Sheet(19);
  // A height of 1 makes the twist's sine 3.46. The old 9 in column 19 must go, while column 15,
  // the second result, is still written.
  Enter({"3", "0", "0", "1", "1", "1", "1", "2", "2", "3", "3", "0", "0", "", "", "", "", "", "9"});
  EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 1, "", mast, "I"), 0);
  EXPECT_EQ(book.TextSRC(1, kRow, 19), "");
  EXPECT_EQ(Result(15), 1);
}

TEST_F(FormulaRows, BothPartsOfATwoPartTableCalculateAlike) {
  const std::vector<std::string> row = {"T", "1", "4", "1", "200", "100", "6", "8", "30", "15", "2", "5"};
  std::vector<double> got;
  for (const char* title : {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", "[5_9] ANCHOR LOCATION BY TRANSIT (part 2)"}) {
    EXPECT_TRUE(IsTwoPartFormulaTbl(title));
    Sheet(14);
    Enter(row);
    EXPECT_EQ(CalcFormulaRowBV(prompter, book, 1, kRow, 3, "", Definition(title, 14, 2), "I"), 0);
    got.push_back(Result(13));
  }
  // The same readings give this radius when the formula is called directly, so the value ties both
  // parts to the formula and not just to each other.
  EXPECT_EQ(got[0], 323.33905535310384);
  EXPECT_EQ(got[1], got[0]);
  EXPECT_FALSE(IsTwoPartFormulaTbl("[5_9] ANCHOR LOCATION BY TRANSIT"));
}

TEST(FormulaTitles, FirstInputColumnsAreOfExactTitlesOnly) {
  // The match is exact in spacing and case: the first title has two blanks after GUY, and with one
  // blank it is unknown. An unknown title gives 0.
  struct Case { const char* title; int32_t first; };
  const Case cases[] = {{"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 3},
                        {"[5_1] GUY TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 0},
                        {"[5_12] mast alignment by transit (part 1)", 0},
                        {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", 1},
                        {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", 2},
                        {"GUY GEOMETRY", 0}};
  for (const auto& c : cases) EXPECT_EQ(GetFirstInputCol(c.title), c.first) << c.title;
}

// GUY GEOMETRY rows: 3 and 4 at 100 / 120, row 3 ignored; 5 at 0.1 / 0; 6 at 200 / 0.01.
struct GuyLookup : ::testing::Test {
  // The order of these members matters: the window takes the prompter and the catalogue, and the
  // reference to its workbook needs the window.
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  Workbook& book = win.bvGenTbls;
  void SetUp() override {
    const std::vector<std::vector<const char*>> rows = {
        {"100", "120", "EHS", "0.5", "90", "80", "1", "120", "3"},
        {"100", "120", "LONGTYPE9", "0.375", "95", "85", "2", "121", "4"},
        {"0.1", "0", "EHS", "0.5", "90", "80", "1", "0", "3"},
        {"200", "0.01", "EHS", "0.5", "90", "80", "1", "240", "3"}};
    book.SetNumSheets(2);
    FillGuyGeometrySheet(book, 2, rows, kRow);
    // Makes sheet 1 current, so a lookup that simply read the current sheet would not find the
    // rows on sheet 2.
    book.SetSheet(1);
  }
};

TEST_F(GuyLookup, FirstLiveRowWithinTheLimits) {
  g_structures::Guy guy{};
  // Set beforehand to show that the lookup leaves this member alone.
  guy.spare_int = 77;
  // Row 3 has the same elevation and azimuth but is ignored; its diameter of 0.5 would show if it
  // were taken.
  ASSERT_TRUE(findGuyGeometryInfo(win, 100.05f, 120.005f, guy));
  EXPECT_EQ(guy.diameter, 0.375f);
  EXPECT_EQ(guy.attachedazimuth, 121.0f);
  // The type name is cut to seven characters, and the comparison reads just those, so it needs no
  // terminator.
  EXPECT_EQ(std::string(guy.guytype, 7), "LONGTYP");
  EXPECT_EQ(guy.spare_int, 77);
  // The limits are exclusive: a guy exactly 0.1 away in elevation or 0.01 in azimuth is not found.
  EXPECT_FALSE(findGuyGeometryInfo(win, 0.0f, 0.0f, guy));    // 0.1 away
  EXPECT_FALSE(findGuyGeometryInfo(win, 200.0f, 0.0f, guy));  // 0.01 away
  // Half the azimuth limit away, so row 6 is found this time.
  EXPECT_EQ(FindGuyGeometryRow(book, 2, 200.0f, 0.005f), 6);
  // Without a sheet the lookup gives row 0 and shows no message.
  EXPECT_EQ(FindGuyGeometryRow(book, 0, 100.0f, 120.0f), 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
